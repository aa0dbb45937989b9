/*
 * Checks the rectangles LayoutEBooks works out for the e-books form against fixed numbers, without
 * opening a window. The metrics helper fills a ScreenMetrics, each case pairs one with a screen
 * size and the expected rectangles, and a single loop compares them. The two screens differ in
 * both units, so a position tied to one screen fails on the other.
 */
#include "books/f1205bks.h"

#include <gtest/gtest.h>

using plat::TwipsRect;

namespace {
ScreenMetrics metrics(int32_t height, int32_t width, int32_t heightUnit, int32_t widthUnit) {
    ScreenMetrics sm;
    sm.Height = height;
    sm.Width = width;
    sm.HeightUnit = heightUnit;
    sm.WidthUnit = widthUnit;
    sm.ScaleMode = 1;
    return sm;
}
} // namespace

// Worked by hand from the form's design; the band tops are rounded with halves to even.
TEST(EBooksLayout, WorkedExamples) {
    // The window is centred: (15360 - 15345) / 2 = 7.5. From the third row on, a top is the
    // rounded one above plus 3.5 height units: 479 + 402.5 = 881.5 gives 882, then 1284.5 gives
    // 1284, which rounding halves up would miss.
    struct Case {
        const char* screen;
        ScreenMetrics sm;
        QSizeF twips;
        TwipsRect window;
        double bandTops[5];  // the choice column's rows, after the scroll bar's 200
        TwipsRect lbl, combo, chk1;  // left, width and height of the column's pieces
        TwipsRect txtsol, opt, chk1Last, chkasave, chkdel, cmbllen;
    } cases[] = {
        {"15360 x 11520", metrics(11508, 15345, 115, 77), QSizeF(15360, 11520), {7.5, 6, 15345, 11508},
         {88, 479, 882, 1284, 1686}, {462, 0, 1078, 345}, {1925, 0, 1848, 315}, {12235, 0, 1540, 255},
         {4081, 709.5, 7392, 1437.5}, {11781, 0, 300, 255}, {13706, 479, 1078, 255}, {13706, 2261, 1078, 255},
         {13706, 3986, 1078, 255}, {1925, 4561, 7392, 315}},
        {"19200 x 15360", metrics(15345, 19181, 153, 96), QSizeF(19200, 15360), {9.5, 7.5, 19181, 15345},
         {182, 702, 1238, 1774, 2310}, {576, 0, 1344, 459}, {2400, 0, 2304, 315}, {15180, 0, 1920, 255},
         {5088, 1008.5, 9216, 1912.5}, {14688, 0, 300, 255}, {17088, 702, 1344, 255}, {17088, 3075, 1344, 255},
         {17088, 5370, 1344, 255}, {2400, 6135, 9216, 315}},
    };
    for (const Case& c : cases) {
        const EBooksLayout L = LayoutEBooks(c.sm, c.twips);
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(L.window, c.window);
        for (int i = 0; i < 5; ++i) {
            // The label, combo and check box of a row share this top, so the 0 in their expected
            // rectangles is never compared.
            const double top = c.bandTops[i];
            EXPECT_EQ(L.lbl[i], (TwipsRect{c.lbl.left, top, c.lbl.width, c.lbl.height})) << i;
            EXPECT_EQ(L.combo[i], (TwipsRect{c.combo.left, top, c.combo.width, c.combo.height})) << i;
            EXPECT_EQ(L.chk1[i], (TwipsRect{c.chk1.left, top, c.chk1.width, c.chk1.height})) << i;
        }
        // The selectors stand level with the lesson, menu and question rows.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(L.opt[i], (TwipsRect{c.opt.left, c.bandTops[i + 2], c.opt.width, c.opt.height})) << i;
        // The half is kept here: 882 - 1.5 * 115 = 709.5.
        EXPECT_EQ(L.txtsol, c.txtsol);
        EXPECT_EQ(L.chk1[5], c.chk1Last);
        EXPECT_EQ(L.chkasave, c.chkasave);
        EXPECT_EQ(L.chkdel, c.chkdel);
        EXPECT_EQ(L.cmbllen, c.cmbllen);
    }
}
