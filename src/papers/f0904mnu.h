#pragma once
// EXAM PAPER MENU: the paper chain that chooses a paper, the question chain that places
// question numbers into its grid, the PO columns, copy and paste, the exam name, save and the
// hand-over to the question and answer papers.
#include "platform/leaving.h"
#include "menuplacing.h"
#include "paperfiles.h"
#include "papergrid.h"
#include "paperviews.h"
#include "suite/appcontext.h"
#include "suite/selection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <array>
#include <memory>
#include <optional>

namespace fmtui {
class WidgetTitleBox;
}

class f0904mnu : public QMainWindow, public PaperGridObserver, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    explicit f0904mnu(AppContext& ctx);
    ~f0904mnu() override;

    QWidget* body;
    std::array<QLabel*, 2> lblhdr{};   // lblhdr(1)
    std::array<QLabel*, 8> lbl1{};
    std::array<QLabel*, 22> lbl{};     // lbl(1..16), the PO columns' numbers, are ClickLabels
    std::array<QLabel*, 1> txthdr{};   // the exam name box, a ClickLabel: pressed, it edits it
    QComboBox *cmbclass1, *cmbsub1, *cmbetype, *cmbeset, *cmbeno, *cmbdte, *cmbdur, *cmbmar;
    QComboBox *cmbclass, *cmbsub, *cmbuno, *cmbmenu, *cmbpno;
    std::array<QCheckBox*, 5> chksno{};
    std::array<QCheckBox*, 1> chklt{};
    std::array<QLineEdit*, 17> txtord{};
    std::array<std::array<QLineEdit*, 26>, 19> txt{};  // txt[grid column 1..18][row 0..25]
    QPlainTextEdit* txtmqas;
    QScrollBar* vsc;
    QAction *mnuopen, *mnusave, *mnuback, *mnuexit, *mnuupload, *mnupapersq, *mnupapers, *mnuqpapers, *mnuapapers,
        *mnuboth, *mnumissed, *mnuhelp;
    std::array<QAction*, 3> mnucnp{};  // 1 Copy, 2 Paste

    void cmbclass1_Click();
    void cmbsub1_Click();
    void cmbetype_Click();
    void cmbeset_Click();
    void cmbeno_Click();
    void cmbuno_Click();
    void cmbmenu_Click();
    void cmbpno_Click();
    void lbl_Click(int index);
    void txthdr_Click(int index);
    void txtord_Click(int index);
    void mnucnp_Click(int index);
    void mnusave_Click();
    void mnuupload_Click();
    void mnupapers_Click();
    void mnuboth_Click();
    void mnumissed_Click();
    void mnuback_Click();
    void mnuexit_Click();
    void mnuopen_Click();
    void mnuqpapers_Click();
    void mnuapapers_Click();
    void mnuhelp_Click();
    void vsc_Change();

    PaperGrid& grid() { return m_grid; }
    PaperChainView& chain() const { return *m_chain; }
    // Chooses an entry as a user would, raising the box's Click.
    void choose(QComboBox* box, int index);

    void boxChanged(const QString& control) override;

    // Save into the shown paper, over the paper as shown (another copy's save since asks);
    // true when it was saved. File > Save and the save asked for on the way out.
    bool saveShown();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Unsaved edits are asked about; Cancel keeps the window open.
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return offerSave(); }

private:
    void Form_Load();
    void layOut();
    void orderKeyStops();
    // The paper m_shown chose, read onto the grid as it stands in its files; false when it
    // cannot be read.
    bool showPaper();
    // Unsaved edits: "Do You Want To Save?" (Yes, No, Cancel); false on Cancel or when a save
    // was wanted and failed, so the user stays with the edits.
    bool offerSave();
    QWidget* widgetOf(const QString& control) const;
    void showBox(const QString& control);

    AppContext& m_ctx;
    PaperGrid m_grid;
    std::unique_ptr<PaperChainView> m_chain;
    // The chain as it stood when the grid's paper was shown: Save writes into that paper.
    std::unique_ptr<PaperChainView> m_shown;
    SelectionRecord m_saveSelection;
    // Its files' bytes as shown or last saved: a save over another copy's asks first.
    PaperAsShown m_asShown;
    // The grid as last shown or saved; none before a paper is shown.
    std::optional<QStringList> m_savedTexts;
    // The PO columns' headings of the last Copy, which Paste gives the exam shown.
    QStringList m_copiedHeadings;
    std::unique_ptr<fmtui::WidgetTitleBox> m_title;
    QHash<QString, QWidget*> m_boxes;
};

// Empties the lesson, menu and question lists and switches them off (when "Lessons:" is
// enabled) or on. 0; a failure goes to the caller.
int16_t ResetPaperCombos(f0904mnu& form);

// Shows the exam paper menu when the home screen asks for the papers.
void InstallPapers(AppContext& ctx);
