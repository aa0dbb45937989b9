#include "suite/mcommod1.h"
#include "teaching/f1311orj.h"
#include "teachingsupport.h"

#include <gtest/gtest.h>

using plat::TwipsRect;

class TimeTableLayoutTest : public SuiteTest {
protected:
    TimeTableLayout layout(int scroll = 0, const TimeTableHeights& h = {}) {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        return LayoutTimeTableForm(sm, screen, h, scroll);
    }
};

namespace {
struct Named {
    std::string name;
    TwipsRect r;
};

bool overlap(const TwipsRect& a, const TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Every control the editor shows, by name.
std::vector<Named> shownControls(const TimeTableLayout& l) {
    std::vector<Named> out;
    for (int i = 0; i < 27; ++i) out.push_back({"lbl(" + std::to_string(i) + ")", l.lbl[size_t(i)]});
    const std::pair<const char*, TwipsRect> named[] = {
        {"txttitle", l.txttitle}, {"txttime", l.txttime}, {"vsc", l.vsc},       {"cmbclass1", l.cmbclass1},
        {"cmbdno", l.cmbdno},     {"cmbauto", l.cmbauto}, {"cmbclass", l.cmbclass}, {"cmbsub", l.cmbsub},
        {"cmbuno", l.cmbuno},     {"cmbmenu", l.cmbmenu}, {"cmbpno", l.cmbpno}};
    for (const auto& [name, r] : named) out.push_back({name, r});
    for (int c = 1; c <= 9; ++c)
        for (int k = 1; k <= 50; ++k)
            out.push_back({"txt" + std::to_string(c) + "(" + std::to_string(k) + ")", l.txt[size_t(c)][size_t(k)]});
    return out;
}
} // namespace

// The test screen and a larger one, with the boxes' heights as designed and as a desktop's
// fonts make them: no two controls share a twip, and nothing lies beyond the window's width.
TEST_F(TimeTableLayoutTest, NoTwoControlsOverlapAndAllLieInTheWindow) {
    const struct { QSizeF screen; TimeTableHeights h; } cases[] = {
        {{15360, 11520}, {}},
        {{15360, 11520}, {390, 420}},
        {{24000, 15000}, {390, 420}},
        {{24000, 15000}, {300, 300}},
        {{19200, 16200}, {450, 480}},
    };
    for (const auto& c : cases) {
        setScreenTwips(c.screen.width(), c.screen.height());
        const TimeTableLayout l = layout(0, c.h);
        const std::vector<Named> all = shownControls(l);
        const std::string where = std::to_string(int(c.screen.width())) + " x " + std::to_string(int(c.screen.height())) +
                                  ", combos " + std::to_string(int(c.h.combo));
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_GE(all[i].r.left, 0) << all[i].name << " " << where;
            EXPECT_LE(all[i].r.left + all[i].r.width, l.window.width) << all[i].name << " " << where;
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(all[i].r, all[j].r)) << all[i].name << " and " << all[j].name << " " << where;
        }
    }
}

// A 1024 x 768 display: hu 115, wu 77, combos 345 twips high as designed.
TEST_F(TimeTableLayoutTest, RowsOnATestScreen) {
    const TimeTableLayout l = layout();
    const struct { const char* row; std::vector<TwipsRect> controls; double top; } rows[] = {
        {"A", {l.lbl[26], l.cmbclass1, l.lbl[0], l.lbl[1], l.cmbclass}, 115},
        {"B", {l.lbl[4], l.cmbdno, l.lbl[3], l.cmbsub}, 518},
        {"C", {l.lbl[2], l.cmbauto, l.lbl[19], l.cmbuno, l.txttitle}, 920},
        {"D", {l.lbl[20], l.cmbmenu}, 1322},
        {"E", {l.lbl[21], l.cmbpno}, 1724},
        {"clock", {l.txttime}, 1840},  // under the info box, 920 + 862.5, and half a unit
        {"headings", {l.lbl[5], l.lbl[11], l.lbl[12], l.lbl[18], l.lbl[22], l.lbl[25]}, 2358},
    };
    for (const auto& r : rows)
        for (const TwipsRect& c : r.controls) EXPECT_EQ(c.top, r.top) << r.row;
    for (int j = 1; j <= 25; ++j) {
        for (int c = 1; c <= 9; ++c) {
            EXPECT_EQ(l.txt[size_t(c)][size_t(j)].top, 2358 + 518 * j) << c << " " << j;
            EXPECT_EQ(l.txt[size_t(c)][size_t(j + 25)].top, 2358 + 518 * j) << c << " " << j;
        }
    }
    EXPECT_EQ(l.txt[1][1].height, 460);
    EXPECT_EQ(l.lbl[26].height, 345);
    // The captions are as high as their boxes: 345 and the Status box's 375.
    EXPECT_EQ(l.lbl[21].height, 345);
    EXPECT_EQ(l.lbl[2].height, 375);
    EXPECT_EQ(l.window, TwipsRect(7.5, 6, 15345, 11508));
}

TEST_F(TimeTableLayoutTest, ColumnsOfTheTwoBlocks) {
    const TimeTableLayout l = layout();
    const int left[] = {4, 17, 30, 43, 56, 69, 76, 83, 88};
    const int right[] = {99, 112, 125, 138, 151, 164, 171, 178, 183};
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
    EXPECT_EQ(l.txt[9][1].width, 8 * 77);
    EXPECT_EQ(l.txt[6][1].width, 6 * 77);
    EXPECT_EQ(l.lbl[26].left, 308);
    EXPECT_EQ(l.cmbclass1.left, 308 + 1495 + 77);
    EXPECT_EQ(l.cmbdno.left, l.cmbclass1.left);
    // The scroll bar 1.5 of its widths (270) from the right edge of the 15345-twip window;
    // the selectors a width unit clear of it, their captions a unit before them.
    EXPECT_EQ(l.vsc.left, 15345 - 405);
    EXPECT_EQ(l.cmbpno.width, 17 * 115);
    EXPECT_EQ(l.cmbpno.left, 14940 - 77 - 1955);
    EXPECT_EQ(l.lbl[1].left, 12908 - 77 - 1495);
    // The title and the info box fill the room between 3835 + 154 and 11336 - 154, the clock
    // centred under them.
    EXPECT_EQ(l.lbl[0].left, 3989);
    EXPECT_EQ(l.lbl[0].width, 11182 - 3989);
    EXPECT_EQ(l.txttitle.left, l.lbl[0].left);
    EXPECT_EQ(l.txttitle.width, l.lbl[0].width);
    EXPECT_EQ(l.txttime.left, 6430);  // 3989 + (7193 - 2310) / 2 = 6430.5, halves to the even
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

// An AC cell as wide as a whole page code needs (1800 twips, 120 pixels): the four name columns
// give it the room, both blocks still clear of the scroll bar; a code that fits the designed
// width leaves every column as designed.
TEST_F(TimeTableLayoutTest, TheACColumnTakesAWholeCodeFromTheNameColumns) {
    TimeTableHeights h;
    h.code = 1800;
    const TimeTableLayout l = layout(0, h);
    EXPECT_EQ(l.txt[9][1].width, 1800);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(l.txt[size_t(c)][1].width, 647) << c;  // (7162 - 616 - 3956) / 4, down
    const double left[] = {308, 1309, 2033, 2757, 3481, 4205, 4744, 5283, 5668};
    for (int c = 1; c <= 9; ++c) {
        EXPECT_EQ(l.txt[size_t(c)][1].left, left[c - 1]) << c;
        EXPECT_EQ(l.txt[size_t(c)][26].left, left[c - 1] + 7468 + 231 - 308) << c;
    }
    EXPECT_EQ(l.lbl[24].left, 5668);
    EXPECT_EQ(l.lbl[6].width, 647 + 77);
    EXPECT_LE(l.txt[9][26].left + l.txt[9][26].width, l.vsc.left - 77);
    EXPECT_FALSE(l.oneBlock);
    // On this 1024 screen a whole code in the cell's font (2175 twips) beside two blocks would
    // leave the name columns (553) narrower than their headings need (765 with the gap): the
    // 50 periods stand in one block, the code whole, the names twice their designed width.
    h.code = 2175;
    h.heading = 765;
    const TimeTableLayout narrow = layout(0, h);
    EXPECT_TRUE(narrow.oneBlock);
    EXPECT_EQ(narrow.txt[9][1].width, 2175);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(narrow.txt[size_t(c)][1].width, 24 * 77) << c;
    for (int k = 1; k <= 50; ++k) {
        EXPECT_EQ(narrow.txt[1][size_t(k)].left, 308) << k;
        EXPECT_EQ(narrow.txt[9][size_t(k)].top, 2358 + 518 * k) << k;
        EXPECT_EQ(narrow.txt[9][size_t(k)].left, narrow.txt[9][1].left) << k;
    }
    EXPECT_LE(narrow.txt[9][1].left + narrow.txt[9][1].width, narrow.vsc.left - 77);
    // The whole grid is reached by the scroll bar's range.
    EXPECT_LT(layout(32000, h).txt[1][50].top + 460, 0);
    std::vector<Named> shown;
    for (const Named& n : shownControls(narrow)) {
        const bool rightHeading = n.name == "lbl(23)" || n.name == "lbl(25)" ||
                                  (n.name >= "lbl(12)" && n.name <= "lbl(18)" && n.name.size() == 7);
        if (!rightHeading) shown.push_back(n);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_LE(shown[i].r.left + shown[i].r.width, narrow.window.width) << shown[i].name;
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(overlap(shown[i].r, shown[j].r)) << shown[i].name << " and " << shown[j].name << " in one block";
    }
    h.heading = 0;
    // A code that fits the designed width moves nothing.
    h.code = 500;
    const TimeTableLayout designed = layout(0, h);
    EXPECT_EQ(designed.txt[9][1].width, 8 * 77);
    EXPECT_EQ(designed.txt[2][1].width, 12 * 77);

    // Wider screens and taller fonts: nothing overlaps, nothing runs past the window.
    const struct { QSizeF screen; double code; } cases[] = {
        {{15360, 11520}, 1800}, {{15360, 11520}, 2100}, {{19200, 15360}, 1800}, {{28800, 16200}, 2400}};
    for (const auto& c : cases) {
        setScreenTwips(c.screen.width(), c.screen.height());
        TimeTableHeights hc;
        hc.code = c.code;
        const TimeTableLayout lc = layout(0, hc);
        const std::string where = std::to_string(int(c.screen.width())) + " code " + std::to_string(int(c.code));
        EXPECT_EQ(lc.txt[9][1].width, c.code) << where;
        const std::vector<Named> all = shownControls(lc);
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_LE(all[i].r.left + all[i].r.width, lc.window.width) << all[i].name << " " << where;
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(all[i].r, all[j].r)) << all[i].name << " and " << all[j].name << " " << where;
        }
    }
}
