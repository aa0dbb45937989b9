// The QUESTION BANK window on its own: its rows and scrolling, clearing, ticking all rows, and
// the totals menus.
#include "qbanksupport.h"
#include "widgettools.h"

#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "qbank/f1201act.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"

#include <QAccessible>
#include <QMenuBar>
#include <QStyleOptionButton>

using namespace plat;

class BankFormTest : public QbankTest {
protected:
    static QString readName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
};

TEST_F(BankFormTest, RowsStandOnTheirPitchAndScrollingReachesTheGrandTotal) {
    f1201act* bank = Forms::showOver<f1201act>(openerWindow());
    EXPECT_EQ(bank->windowTitle(), "QUESTION BANK");
    for (int r : {0, 1, 30, 52}) EXPECT_NEAR(twipsOf(bank->chk1[size_t(r)]).top, 460 + 575 * r, 8) << r;
    EXPECT_NEAR(twipsOf(bank->txt[25][52]).top, 460 + 575 * 52, 8);
    EXPECT_EQ(bank->lbl[26]->text(), "Totals:");
    EXPECT_EQ(bank->chk1[0]->text(), "Menu");
    EXPECT_EQ(bank->chk1[1]->text(), "");
    Forms::unload(bank);
    processEvents();

    setScreenTwips(38400, 21600);
    bank = Forms::showOver<f1201act>(openerWindow());
    bank->vsc->setValue(bank->vsc->maximum());
    EXPECT_GT(bank->vsc->maximum(), 32767);
    const QRect total = bank->txtgtot->geometry();
    EXPECT_GE(total.top(), 0);
    EXPECT_LE(total.bottom(), bank->body->height());
    EXPECT_EQ(bank->lbl[0]->geometry().top(), total.top());
}

TEST_F(BankFormTest, ClearingEmptiesTicksCountsAndTotalsButKeepsTheCaptions) {
    f1201act* bank = Forms::showOver<f1201act>(openerWindow());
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
    f1201act* bank = Forms::showOver<f1201act>(openerWindow());
    bank->mnuallw->trigger();
    for (int r = 1; r <= 52; ++r) EXPECT_EQ(bank->chk1[size_t(r)]->isChecked(), r <= 18) << r;
    EXPECT_EQ(popup->shown, QStringList{"Total are not loaded"});
    bank->mnustotals->trigger();
    EXPECT_EQ(popup->shown.size(), 1);
    bank->mnuclose->trigger();
    EXPECT_FALSE(Forms::isLoaded<f1201act>());
}

// On the test screen (1024 x 768 pixels) every standard menu's caption shows whole beside its
// tick box, the rows below the first screenful too.
TEST_F(BankFormTest, EveryStandardMenuCaptionFitsItsRow) {
    f1201act* bank = Forms::showOver<f1201act>(openerWindow());
    for (int r = 1; r <= 52; ++r) {
        QString code, name;
        GetMenuName(int16_t(r), code, name);
        bank->grid().setRowCaption(r, QStringLiteral("%1. %2").arg(r).arg(name));
        QCheckBox* row = bank->chk1[size_t(r)];
        QStyleOptionButton opt;
        opt.initFrom(row);
        opt.text = row->text();
        const int room = row->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, row).width();
        EXPECT_LE(row->fontMetrics().horizontalAdvance(row->text()), room) << row->text().toStdString();
    }
    EXPECT_LT(bank->txt[25][1]->geometry().right(), bank->vsc->geometry().left());
}

// A count box is read by its lesson column and menu row, and follows the captions as they are
// written; the totals and the grand total by their captions.
TEST_F(BankFormTest, CountBoxesAreNamedByLessonAndMenu) {
    f1201act* bank = Forms::showOver<f1201act>(openerWindow());
    EXPECT_EQ(readName(bank->txt[2][5]), "Lesson 2, Menu 5");
    EXPECT_EQ(readName(bank->chk1[5]), "Menu 5");
    EXPECT_EQ(readName(bank->txt[7][0]), "Lesson 7, Totals");
    EXPECT_EQ(readName(bank->txtgtot), "Grand Total");
    bank->grid().setRowCaption(5, "5. Nouns");
    bank->grid().setRowCaption(19, "19.");  // a row without a menu
    bank->setLessonHeader(2, "4", "4. Animals");
    EXPECT_EQ(readName(bank->txt[2][5]), "Lesson 4, 5. Nouns");
    EXPECT_EQ(readName(bank->txt[25][5]), "Lesson 25, 5. Nouns");
    EXPECT_EQ(readName(bank->chk1[5]), "5. Nouns");
    EXPECT_EQ(readName(bank->txt[2][19]), "Lesson 4, Menu 19");
    EXPECT_EQ(readName(bank->chk1[19]), "Menu 19");
    EXPECT_EQ(readName(bank->txt[2][0]), "Lesson 4, Totals");
    EXPECT_EQ(bank->lbl[2]->text(), "4");
    EXPECT_EQ(bank->lbl[2]->toolTip(), "4. Animals");
    // A count written into a box leaves its name as it was.
    bank->txt[2][5]->setText("3");
    EXPECT_EQ(readName(bank->txt[2][5]), "Lesson 4, 5. Nouns");
}
