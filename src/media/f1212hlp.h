#pragma once
// Formats help (caption "l"): opens one of the five media format lists, adds to it, renames
// and removes its entries. Also keeps the hidden help text and language boxes others write.
#include "doclayouts.h"
#include "platform/filestamp.h"
#include "platform/leaving.h"
#include "platform/ui/clicklabel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStringList>
#include <array>
#include <optional>

class f1212hlp : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    // Over the window that opens it, and gone with it (Forms::showOver).
    static constexpr bool kOverOpener = true;
    f1212hlp();

    QWidget* body;
    QLineEdit* txthelp;
    QLineEdit* txthdr;
    QComboBox* cmbact;
    QLineEdit* txtfmt;
    ClickLabel* lblremove;
    QString txtpath;  // hidden: the list file last opened
    std::optional<int> txtpcnt;  // hidden: the list position of the last choice
    std::array<QLineEdit*, 24> txtlang{};  // txtlang(1) to txtlang(23), hidden
    QComboBox* cmbcom;
    QComboBox* cmbccode;
    QComboBox* cmbscrlan;
    QPlainTextEdit* txtmat;
    std::array<QAction*, 6> nmuformat{};  // nmuformat(1) to nmuformat(5)
    QAction* mnuallsave;
    QAction* mnuback;

    void nmuformat_Click(int16_t index);
    void cmbact_Click();
    void mnuallsave_Click();
    void lblremove_Click();
    void mnuback_Click();
    void LayoutFormatsHelp();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool mayLeave() override { return leaveTypedFormat(); }

private:
    void Form_Load();
    void addSorted(const QString& item);
    void addAllSorted(QStringList items);
    // A format name typed and not saved yet.
    bool typedUnsaved() const;
    // Saves the typed name into the open list; true when the list took it.
    bool saveTyped();
    // A typed name is saved or dropped as the user answers; false: Cancel, stay.
    bool leaveTypedFormat();
    // The open list's entries into the box, sorted; 0 when the list was read.
    int16_t listFormats(int16_t kind);
    // When the user comes back: the open list listed again if another copy of the suite changed
    // it, the entry chosen kept where it still is. Nothing while a typed name is unsaved.
    void listAgainIfChanged();
    int16_t m_openKind = 0;  // the list open (1 to 5), 0 for none
    plat::FileStamp m_listedFrom;
};
