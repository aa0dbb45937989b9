/*
 * Checks the positions computed for the question paper, the answer paper and the print window
 * against numbers worked out by hand for one screen size. The layout functions take the screen
 * metrics, the screen size and, where needed, a scroll offset or a combo height, and return plain
 * rectangles, so no window is opened. All sizes are twips. Most expected values are multiples of
 * the height unit HU or the width unit WU, so a change to either moves nearly all of them.
 */
#include "fixture.h"
#include "papers/paperlayouts.h"
#include "suite/mcommod1.h"

#include <gtest/gtest.h>

using plat::TwipsRect;

// The test screen of 15360 x 11520 twips: H 11508, W 15345, HU 115, WU 77, H80 9206, BW 270.
class PaperLayoutTest : public SuiteTest {
protected:
    // Reads the metrics of the screen set at that moment, so a test that changes the screen size
    // must call it again afterwards.
    ScreenMetrics metrics() {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        return sm;
    }
};

TEST_F(PaperLayoutTest, TheQuestionPaperStandsAsTheWorkedNumbersSay) {
    const ScreenMetrics sm = metrics();
    // The units are checked first and stop the test if wrong, since the numbers below are built
    // from them.
    ASSERT_EQ(sm.HeightUnit, 115);
    ASSERT_EQ(sm.WidthUnit, 77);
    const PaperLayout l = LayoutQuestionPaper(sm, screen);
    // The window is centred: (15360 - 15345) / 2 = 7.5 and (11520 - 11508) / 2 = 6.
    EXPECT_EQ(l.window, TwipsRect(7.5, 6, 15345, 11508));
    EXPECT_EQ(l.vsc, TwipsRect(7.5 + 15345 - 405, 0, 270, 6 + 9206));
    EXPECT_EQ(l.vscMax, 32000);
    EXPECT_EQ(l.title, TwipsRect(2860, 77, 9625, 1725));
    const double checkTops[4] = {77, 407, 737, 1067};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(l.chkprint[i].left, 2860 + 9625 + 231);
        EXPECT_EQ(l.chkprint[i].top, checkTops[i]);
    }
    // Rows step by 422, a box of 3 HU = 345 plus a gap of 1 WU = 77. Columns step by 3311, a box
    // of 40 WU = 3080 plus 3 WU = 231. The boxes are numbered down each column, so column 1, row 4
    // is txthdr[9].
    const double rows[5] = {1879, 2301, 2723, 3145, 3567}, cols[4] = {1128, 4439, 7750, 11061};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 5; ++r) EXPECT_EQ(l.txthdr[size_t(5 * c + r)], TwipsRect(cols[c], rows[r], 3080, 345)) << c << r;
    EXPECT_EQ(l.instructions, TwipsRect(1128, 3989, 13090, 1495));
    // Each block starts 77 below the one above: 3989 + 1495 + 77 = 5561.
    EXPECT_EQ(l.txt1, TwipsRect(1128, 5561, 13090, 10350));
}

TEST_F(PaperLayoutTest, TheAnswerPaperDiffersInItsTitleTextAndScrollRange) {
    const PaperLayout l = LayoutAnswerPaper(metrics(), screen);
    EXPECT_EQ(l.title, TwipsRect(3052, 77, 9240, 1265));
    EXPECT_EQ(l.txthdr[0].top, 1419);
    EXPECT_EQ(l.txthdr[4].top, 3107);
    // With no instructions box, the text follows the last row directly: 3107 + 345 + 77 = 3529.
    EXPECT_EQ(l.txt1, TwipsRect(1128, 3529, 13090, 10350));
    // 2.5 times the height of 11508.
    EXPECT_EQ(l.vscMax, 28770);

    // 2.5 H fits the 16-bit scroll bar up to H = 13,106; above, the bar keeps its largest value.
    struct Case {
        double screenHeight;
        int max;
    } cases[] = {{13119, 32765}, {14400, 32767}};
    for (const Case& c : cases) {
        // The size must be set before metrics() is called in the next statement. For the first
        // case H is 13106 and 2.5 x 13106 = 32765 still fits; the second goes past 32767 and is
        // held there.
        setScreenTwips(15360, c.screenHeight);
        const PaperLayout big = LayoutAnswerPaper(metrics(), QSizeF(15360, c.screenHeight));
        EXPECT_EQ(big.vscMax, c.max);
        EXPECT_GT(big.txt1.top, 0);  // the rest of the layout is done
    }
}

TEST_F(PaperLayoutTest, ScrollingMovesEveryContentControlAndNothingElse) {
    const ScreenMetrics sm = metrics();
    for (bool answer : {false, true}) {
        const PaperLayout at0 = answer ? LayoutAnswerPaper(sm, screen) : LayoutQuestionPaper(sm, screen);
        // The offset is applied as given: 32000 is beyond the answer paper's own maximum of 28770,
        // and the layout does not limit it.
        const PaperLayout at = answer ? LayoutAnswerPaper(sm, screen, 32000) : LayoutQuestionPaper(sm, screen, 32000);
        EXPECT_EQ(at.title.top, at0.title.top - 32000);
        EXPECT_EQ(at.txt1.top, at0.txt1.top - 32000);
        // The answer paper has no instructions box, so its rectangle stays at 0 and is not
        // shifted.
        EXPECT_EQ(at.instructions.top, answer ? 0 : at0.instructions.top - 32000);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(at.chkprint[i].top, at0.chkprint[i].top - 32000);
        for (size_t i = 0; i < 20; ++i) EXPECT_EQ(at.txthdr[i].top, at0.txthdr[i].top - 32000);
        EXPECT_EQ(at.vsc, at0.vsc);
        EXPECT_EQ(at.txt1.left, at0.txt1.left);
    }
}

TEST_F(PaperLayoutTest, ThePrintWindowsRowsFollowTheComboHeight) {
    const ScreenMetrics sm = metrics();
    const PrintFormLayout l = LayoutPrintForm(sm, screen, 315);
    // Half the width and height of the full window, centred: (15360 - 7672.5) / 2 = 3843.75.
    EXPECT_EQ(l.window, TwipsRect(3843.75, 2883, 7672.5, 5754));
    // Labels 31 WU wide from 14 WU; the value column 0.7 WU + 2 HU after them: 45.7 x 77 + 230.
    const double t = 3749;
    EXPECT_EQ(l.lbl[0], TwipsRect(1078, 575, 2387, 315));
    EXPECT_EQ(l.cmb[0], TwipsRect(t, 575, 2425.5, 315));
    // A row is the combo height plus 2 HU: 315 + 230 = 545.
    EXPECT_EQ(l.cmb[1].top, 575 + 545);
    EXPECT_EQ(l.optpage[0], TwipsRect(1078, 575 + 2 * 545, 2387, 315));
    EXPECT_EQ(l.txtpnos, TwipsRect(t, 575 + 3 * 545, 2425.5, 315));
    EXPECT_EQ(l.lbl[2].top, 575 + 4 * 545);
    const double marginLefts[4] = {t, t + 539 + 115, t + 2 * 654, t + 3 * 654};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(l.cmb[3 + i], TwipsRect(marginLefts[i], 575 + 5 * 545, 539, 315));
    EXPECT_DOUBLE_EQ(l.cmd.width, 1131.9);
    EXPECT_EQ(l.cmd.top, 575 + 6 * 545);
    // Close starts half a value column, 2425.5 / 2 = 1212.75, plus 1 HU to the right of t.
    EXPECT_DOUBLE_EQ(l.cmdclose.left, t + 1212.75 + 115);

    // A taller combo box moves row i down by i times the difference.
    const PrintFormLayout taller = LayoutPrintForm(sm, screen, 345);
    // The buttons stand in row 6, so 30 twips more of combo height move them down by 180.
    EXPECT_EQ(taller.cmd.top - l.cmd.top, 6 * 30);
}
