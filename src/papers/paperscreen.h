#pragma once
// What the QUESTION PAPER and ANSWER PAPER windows share: the title box, the print choices,
// the pupil-information grid, the paper text and the one scroll bar that moves them all.
#include "paperlayouts.h"
#include "paperprint.h"
#include "platform/leaving.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <array>

class AppContext;
class FileAidTable;
class FormTable;

class PaperScreen : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;

    QWidget* body;
    std::array<QCheckBox*, 4> chkprint{};
    std::array<QLineEdit*, 20> txthdr{};
    QPlainTextEdit* txt1;
    QScrollBar* vsc;
    QAction* mnuback;

    // The exam's name the question paper was made for; printing proposes its file under it.
    void setExamPath(const QString& path) { m_examPath = path; }
    QString examPath() const { return m_examPath; }

    // The heading box (txthdr1(1) of the question paper, txthdr1 of the answer paper).
    virtual QTextEdit* titleBox() const = 0;
    // The paper text as the window keeps it: cut at 50,000 characters.
    void setPaperText(const QString& text);
    // The choices, title and pupil boxes as the printed header reads them.
    PaperPrintSource printSource() const;
    // Where the layout put the window, the frame of a child of the main window included.
    void placeWindow(const plat::TwipsRect& r);
    // "&Close": the other paper, then this one; the question paper's typed title and
    // instructions are asked about first, and Cancel keeps both.
    void mnuback_Click();
    // Typed texts not yet stored: "Do You Want To Save?"; false (Cancel, a failed store) keeps
    // the window open.
    virtual bool leaveEdits() { return true; }
    bool mayLeave() override { return leaveEdits(); }
    void vsc_Change();
    // "&PrintForm": the window's image on a printer chosen in the print dialog.
    void printForm();

protected:
    PaperScreen(AppContext& ctx, const QString& name, const QString& caption, int formNo);
    // Builds the shared controls; the window adds its own before laying out.
    void build();
    QLineEdit* hiddenBox(const QString& name, const QString& text);
    // Places every control for the scroll value; the window only at load.
    void layOut(bool window);
    // Layout, title record, print choices ticked.
    void load(const char* locationCode, const FormTable& forms, const FileAidTable& aid);
    // The scroll bar stays at the right edge of whatever size the window is given, so all of
    // the paper can be scrolled to; the wheel anywhere on the window turns it.
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keepScrollBarInside();
    // The screen's metrics, narrowed to the window's own width once it is given one: a window
    // inside the work area is narrower than the screen, and the paper is to show across it.
    ScreenMetrics metrics() const;
    virtual PaperLayout layoutFor(int v) const = 0;
    virtual void placeOwn(const PaperLayout& l) = 0;
    // False when the other window refused to close.
    virtual bool unloadOther() = 0;

    AppContext& m_ctx;
    int m_formNo;
    bool m_loaded = false;
    QString m_examPath;
    double m_fitWidth = 0;  // twips; 0 until the window has a size of its own
};
