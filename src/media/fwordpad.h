#pragma once
// DOCUMENTS: a list of document paths; picking one shows it in olewpad, where it can be read
// and edited; "&Save" keeps what is shown in one fixed file. Carries the period count-down.
#include "platform/leaving.h"
#include "countdownpanel.h"
#include "doclayouts.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <array>

class fwordpad : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    static constexpr const char* kSaveFile = "C:\\e-folder\\Formats\\dummyrtf2.rtf";
    fwordpad();

    QWidget* body;
    CountdownPanel* cd;
    QComboBox* cmbdoc;
    std::array<QLabel*, 3> lbl{};  // lbl(2)
    QTextEdit* olewpad;
    QAction* mnusave;
    QAction* mnuback;

    void cmbdoc_Click();
    void mnusave_Click();
    void mnuback_Click();

    // Shows the document file in olewpad: 0 when it is on show; otherwise the pane is emptied
    // and says why, and a box over the window says it too.
    int16_t OpenDocFile(const QString& path);
    // The same read without a box or a change on failure: empty when the document is on show,
    // else why not in the words OpenDocFile says. `cause` gets the cause alone.
    QString LoadDocFile(const QString& path, QString* cause = nullptr);
    // A period's document: listed, picked and shown only once it is read; else why not (nothing
    // said, the window as it was).
    QString presentDocument(const QString& path, QString* cause = nullptr);
    int16_t SaveDocument(const QString& path);
    void SizeDocForm(ScreenMetrics& sm);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override;

private:
    void Form_Load();
    void showDesignDocument();
    void showNoDocument(const QString& why);
    // Typed changes are saved or dropped as the user answers; false: Cancel, stay.
    bool leaveDocument();
    int m_shownDocument = -1;
    bool m_periodSaveFailed = false;  // the period's end could not save: the ways out ask again  // the list entry on show, put back when a pick is cancelled
};
