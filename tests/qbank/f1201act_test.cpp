// The QUESTION BANK window on its own: its rows and scrolling, clearing, ticking all rows, and
// the totals menus.
#include "qbanksupport.h"

#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "qbank/f1201act.h"
#include "suite/mcommod1.h"

#include <QMenuBar>

using namespace plat;

class BankFormTest : public QbankTest {};

TEST_F(BankFormTest, RowsStandOnTheirPitchAndScrollingReachesTheGrandTotal) {
    f1201act* bank = Forms::show<f1201act>();
    EXPECT_EQ(bank->windowTitle(), "QUESTION BANK");
    for (int r : {0, 1, 30, 52}) EXPECT_NEAR(twipsOf(bank->chk1[size_t(r)]).top, 460 + 575 * r, 8) << r;
    EXPECT_NEAR(twipsOf(bank->txt[25][52]).top, 460 + 575 * 52, 8);
    EXPECT_EQ(bank->lbl[26]->text(), "Totals:");
    EXPECT_EQ(bank->chk1[0]->text(), "Menu");
    EXPECT_EQ(bank->chk1[1]->text(), "");
    Forms::unload(bank);
    processEvents();

    setScreenTwips(38400, 21600);
    bank = Forms::show<f1201act>();
    bank->vsc->setValue(bank->vsc->maximum());
    EXPECT_GT(bank->vsc->maximum(), 32767);
    const QRect total = bank->txtgtot->geometry();
    EXPECT_GE(total.top(), 0);
    EXPECT_LE(total.bottom(), bank->body->height());
    EXPECT_EQ(bank->lbl[0]->geometry().top(), total.top());
}

TEST_F(BankFormTest, ClearingEmptiesTicksCountsAndTotalsButKeepsTheCaptions) {
    f1201act* bank = Forms::show<f1201act>();
    bank->grid().setRowCaption(2, "2. Nouns");
    bank->txt[3][2]->setText("4");
    bank->txt[3][0]->setText("4");
    bank->txtgtot->setText("4");
    bank->chk1[0]->click();
    for (int r = 1; r <= 52; ++r) EXPECT_TRUE(bank->chk1[size_t(r)]->isChecked()) << r;
    bank->mnuclr->trigger();
    for (int r = 0; r <= 52; ++r) EXPECT_FALSE(bank->chk1[size_t(r)]->isChecked()) << r;
    EXPECT_EQ(bank->txt[3][2]->text(), "");
    EXPECT_EQ(bank->txt[3][0]->text(), "");
    EXPECT_EQ(bank->txtgtot->text(), "");
    EXPECT_EQ(bank->chk1[2]->text(), "2. Nouns");
}

TEST_F(BankFormTest, AllTotalsTicksItsRowsAndSaysTheTotalsAreNotLoaded) {
    f1201act* bank = Forms::show<f1201act>();
    bank->mnuallw->trigger();
    for (int r = 1; r <= 52; ++r) EXPECT_EQ(bank->chk1[size_t(r)]->isChecked(), r <= 18) << r;
    EXPECT_EQ(popup->shown, QStringList{"Total are not loaded"});
    bank->mnustotals->trigger();
    EXPECT_EQ(popup->shown.size(), 1);
    bank->mnuclose->trigger();
    EXPECT_FALSE(Forms::isLoaded<f1201act>());
}
