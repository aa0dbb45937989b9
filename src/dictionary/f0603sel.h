#pragma once
// TOTAL WORDS IN THE DICTIONARY form: the word count of each letter, the total of the ticked
// letters, and a letter's word list in the DATA viewer.
#include "lettercount.h"
#include "platform/filestamp.h"

#include <QAction>
#include <QList>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <array>

class f0603sel : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    f0603sel();

    QWidget* body;
    // Letters 1 to 26, and 27 (kOtherLetters) the letters outside a to z together ("Others").
    std::array<QCheckBox*, 28> chk1{};
    std::array<QLineEdit*, 28> txtwcnt{};     // 0 the total
    std::array<QRadioButton*, 27> opt1{};     // the DATA viewer's letters 1 to 26
    std::array<QLabel*, 4> lblLabels{};
    QCheckBox* chkall;
    // The guard against clicks raised by code: a tick's click counts only while Open; AllRaised
    // lets the one click of "All Totals" unticked by Clear pass without counting.
    enum class ClickGuard { Held, Open, AllRaised };
    ClickGuard clickGuard() const { return m_guard; }
    QAction* mnuback;
    QAction* mnulow1;
    QAction* mnuclear;

    void chk1_Click(int letter);
    void chkall_Click();
    void mnuclear_Click();
    void mnulow1_Click();
    void opt1_Click(int letter);
    void mnuback_Click();

private:
    void Form_Load();
    // CountWordsByLetter on the count boxes; the files counted are stamped. `asked`: the user
    // ticked it, so a count to set is offered.
    void count(int16_t letter, bool asked = true);
    // The sum of the ticked lines into the total, shown while any line is ticked.
    void showTickedTotal();
    // When the user comes back: each ticked line whose files another copy of the suite changed
    // is counted again, and the total with it. Nothing while a count box holds typing.
    void countAgainWhatChanged();
    std::array<QList<plat::FileStamp>, 28> m_countedFrom;
    LetterCountOffers m_countOffers;
    ClickGuard m_guard = ClickGuard::Open;
};
