// Both windows' layouts on the test screen (15360 x 11520 twips: hu 115, wu 77) and the bank's
// scrolling on a large one.
#include "fixture.h"

#include "qbank/qablayouts.h"
#include "suite/mcommod1.h"

using plat::TwipsRect;

class QabLayoutTest : public SuiteTest {
protected:
    ScreenMetrics metrics() {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        return sm;
    }
};

TEST_F(QabLayoutTest, PreparationControlsStandOnTheWorkedPlaces) {
    PreparationSizes z;
    z.txtdspDesign = {0, 100, 500, 200};
    const PreparationLayout l = LayoutPreparationForm(metrics(), screen, z);
    EXPECT_EQ(l.window, TwipsRect(7.5, 0, 15345, 11508));
    EXPECT_EQ(l.txtmsg, TwipsRect(2387, 462, 11319, 805));
    EXPECT_EQ(l.chkrevision, TwipsRect(13860, 462, 1095, 375));
    EXPECT_EQ(l.chkimp, TwipsRect(13860, 991, 1095, 375));
    EXPECT_EQ(l.chkmenuq, TwipsRect(13860, 1520, 1215, 375));
    EXPECT_EQ(l.Shape1, TwipsRect(13860, 2203, 1260, 1050));
    EXPECT_EQ(l.txttest, TwipsRect(14014, 2434, 825, 330));
    EXPECT_EQ(l.lblnext, TwipsRect(14014, 3484, 855, 375));
    EXPECT_EQ(l.txtmsg1[0], TwipsRect(2387, 1344, 11319, 1150));
    EXPECT_EQ(l.txtmsg1[1], TwipsRect(2387, 2571, 11319, 1725));
    EXPECT_EQ(l.txtmsg1[3], TwipsRect(2387, 6175, 11319, 1725));
    // The lesson lists one above the other, as wide as the menu list, so a lesson's name shows.
    EXPECT_EQ(l.cmbuno, TwipsRect(308, 462, 1925, 315));
    EXPECT_EQ(l.cmbuno2, TwipsRect(308, 854, 1925, 315));
    EXPECT_EQ(l.cmbmenu, TwipsRect(308, 1246, 1925, 315));
    EXPECT_EQ(l.cmbqno, TwipsRect(308, 1638, 1925, 315));
    EXPECT_EQ(l.picright, TwipsRect(462, l.txtmsg1[2].top, 1215, 1095));
    // The title row: above the question box by a name box and a gap, as wide as it plus three
    // gaps of 2 wu.
    EXPECT_EQ(l.lblles, TwipsRect(2387, 55, 943.25, 375));
    EXPECT_EQ(l.txtcuruno.left, 2387 + 943.25 + 154);
    EXPECT_EQ(l.txtcurmenu.left + l.txtcurmenu.width, 2387 + 11319 + 6 * 77);
    EXPECT_EQ(l.cmbans, TwipsRect(2387, 7977, 11319, 360));
    EXPECT_EQ(l.txtdsp, TwipsRect(2387, 8414, 11319, 575));
    // The spare boxes: below where txtdsp stood, 12 pt high plus 3 hu.
    EXPECT_EQ(l.txt[0], TwipsRect(2387, 377, 2079, 357));
    EXPECT_EQ(l.txt[4].left, 2387 + 4 * 28 * 77);
}

TEST_F(QabLayoutTest, BankRowsAndColumnsFollowTheirPitch) {
    const QuestionBankLayout l = LayoutQuestionBank(metrics(), screen);
    EXPECT_EQ(l.window, TwipsRect(7.5, 6, 15345, 11508));
    // The menu column 1 wu from the edge and 30 wu wide (2310 twips, 154 pixels here), so that
    // "25. SelfAssessment" at 10 points fits beside its tick box.
    for (int r : {0, 1, 52}) EXPECT_EQ(l.chk1[size_t(r)], TwipsRect(77, 460 + 575 * r, 2310, 460)) << r;
    EXPECT_EQ(l.chk1[52].top, 264 * 115);
    EXPECT_EQ(l.lbl[26], TwipsRect(77, 269 * 115, 2310, 460));
    EXPECT_EQ(l.lbl[0], TwipsRect(77, 274 * 115, 2310, 460));
    // 5.5 wu is 423.5, which rounds to the even 424; the columns stand 0.75 wu (57.75) apart,
    // the fifth column's gap adds 1.5 wu (4874 + 115.5 rounds to the even 4990).
    const struct {
        int column;
        double left;
    } columns[] = {{1, 2464}, {2, 2946}, {5, 4392}, {6, 4990}, {11, 7516}, {16, 10042}, {21, 12568}, {25, 14496}};
    for (const auto& c : columns) {
        EXPECT_EQ(l.lbl[size_t(c.column)], TwipsRect(c.left, 460, 424, 460)) << c.column;
        EXPECT_EQ(l.txt[size_t(c.column)][3], TwipsRect(c.left, 460 + 575 * 3, 424, 460)) << c.column;
        EXPECT_EQ(l.txt[size_t(c.column)][0].top, 269 * 115) << c.column;
    }
    EXPECT_EQ(l.txtgtot, TwipsRect(4392, 274 * 115, 4 * 424, 460));
    EXPECT_EQ(l.vsc.left, 7.5 + 15345 - 1.5 * 270);
    EXPECT_LT(l.lbl[25].left + l.lbl[25].width, l.vsc.left);  // the last column short of the scroll bar
    EXPECT_EQ(l.vsc.height, 6 + 9206);
    const bool peach[] = {true, true, true, true, true, false, false, false, false, false, true};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(PeachBankColumn(c), peach[c - 1]) << c;
    EXPECT_FALSE(PeachBankColumn(20));
    EXPECT_TRUE(PeachBankColumn(25));
}

TEST_F(QabLayoutTest, ScrollingMovesEveryRowUpAndReachesTheGrandTotal) {
    const QuestionBankLayout still = LayoutQuestionBank(metrics(), screen);
    QuestionBankLayout moved = still;
    ScrollQuestionBank(moved, metrics(), 1000);
    EXPECT_EQ(moved.chk1[7].top, still.chk1[7].top - 1000);
    EXPECT_EQ(moved.lbl[13].top, still.lbl[13].top - 1000);
    EXPECT_EQ(moved.txt[9][52].top, still.txt[9][52].top - 1000);
    EXPECT_EQ(moved.txt[9][0].top, still.txt[9][0].top - 1000);
    EXPECT_EQ(moved.txtgtot.top, still.txtgtot.top - 1000);
    EXPECT_EQ(moved.txt[9][52].left, still.txt[9][52].left);

    setScreenTwips(38400, 21600);
    const ScreenMetrics big = metrics();
    const double view = big.Height - 300;
    const int max = QuestionBankScrollMaximum(big, view);
    EXPECT_GT(max, 32767);
    QuestionBankLayout l = LayoutQuestionBank(big, screen);
    ScrollQuestionBank(l, big, max);
    EXPECT_GE(l.txtgtot.top, 0);
    EXPECT_LE(l.txtgtot.top + l.txtgtot.height, view);
    EXPECT_LE(l.lbl[0].top + l.lbl[0].height, view);
}
