#include "suite/mcommod1.h"
#include "teaching/f1311orj.h"
#include "teachingsupport.h"

#include <gtest/gtest.h>

using plat::TwipsRect;

class TimeTableLayoutTest : public SuiteTest {
protected:
    TimeTableLayout layout(int scroll = 0) {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        return LayoutTimeTableForm(sm, screen, TimeTableHeights{}, scroll);
    }
};

// A 1024 x 768 display: hu 115, wu 77, combos 345 twips high as designed.
TEST_F(TimeTableLayoutTest, RowsOnATestScreen) {
    const TimeTableLayout l = layout();
    const struct { const char* row; std::vector<TwipsRect> controls; double top; } rows[] = {
        {"A", {l.lbl[26], l.cmbclass1, l.lbl[0], l.lbl[1], l.cmbclass}, 115},
        {"B", {l.lbl[4], l.cmbdno, l.lbl[3], l.cmbsub}, 518},
        {"C", {l.lbl[2], l.cmbauto, l.lbl[19], l.cmbuno, l.txttitle}, 920},
        {"D", {l.lbl[20], l.cmbmenu}, 1322},
        {"E", {l.lbl[21], l.cmbpno}, 1724},
        {"clock", {l.txttime}, 1839},
        {"headings", {l.lbl[5], l.lbl[11], l.lbl[12], l.lbl[18], l.lbl[22], l.lbl[25]}, 2472},
    };
    for (const auto& r : rows)
        for (const TwipsRect& c : r.controls) EXPECT_EQ(c.top, r.top) << r.row;
    for (int j = 1; j <= 25; ++j) {
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(l.txt[size_t(c)][size_t(j)].top, 2472 + 518 * j) << c << " " << j;
            EXPECT_EQ(l.txt[size_t(c)][size_t(j + 25)].top, 2472 + 518 * j) << c << " " << j;
        }
    }
    EXPECT_EQ(l.txt[1][1].height, 460);
    EXPECT_EQ(l.lbl[26].height, 345);
    EXPECT_EQ(l.window, TwipsRect(7.5, 6, 15345, 11508));
}

TEST_F(TimeTableLayoutTest, ColumnsOfTheTwoBlocks) {
    const TimeTableLayout l = layout();
    const int left[] = {4, 17, 30, 43, 56, 69, 78, 87, 92};
    const int right[] = {99, 112, 125, 138, 151, 164, 173, 182, 187};
    const int heading[2][9] = {{5, 6, 7, 8, 9, 10, 11, 22, 24}, {12, 13, 14, 15, 16, 17, 18, 23, 25}};
    for (int c = 1; c <= 9; ++c) {
        for (int k = 1; k <= 25; ++k) {
            EXPECT_EQ(l.txt[size_t(c)][size_t(k)].left, 77 * left[c - 1]) << c << " " << k;
            EXPECT_EQ(l.txt[size_t(c)][size_t(k + 25)].left, 77 * right[c - 1]) << c << " " << k;
        }
        EXPECT_EQ(l.lbl[size_t(heading[0][c - 1])].left, 77 * left[c - 1]);
        EXPECT_EQ(l.lbl[size_t(heading[1][c - 1])].left, 77 * right[c - 1]);
    }
    EXPECT_EQ(l.txt[9][26].left + l.txt[9][26].width, 77 * 191);
    EXPECT_EQ(l.txt[9][1].width, 4 * 77);
    EXPECT_EQ(l.lbl[26].left, 308);
    EXPECT_EQ(l.cmbclass1.left, 308 + 1495 + 77);
    EXPECT_EQ(l.cmbdno.left, l.cmbclass1.left);
    EXPECT_NEAR(l.lbl[0].left, (15360 - 7700) / 2.1, 1e-9);
    EXPECT_EQ(l.lbl[1].left, 11579);
    EXPECT_EQ(l.cmbpno.left, 11579 + 1495 + 77);
    EXPECT_EQ(l.cmbpno.width, 17 * 115);
}

TEST_F(TimeTableLayoutTest, ScrollingMovesEverythingButTheScrollBar) {
    const TimeTableLayout still = layout(0);
    for (int v : {100, 2000, 32000}) {
        const TimeTableLayout moved = layout(v);
        EXPECT_EQ(moved.lbl[0].top, still.lbl[0].top - v);
        EXPECT_EQ(moved.cmbpno.top, still.cmbpno.top - v);
        EXPECT_EQ(moved.txt[9][50].top, still.txt[9][50].top - v);
        EXPECT_EQ(moved.vsc, still.vsc);
    }
    EXPECT_LT(layout(32000).txt[1][25].top + 460, 0);
}
