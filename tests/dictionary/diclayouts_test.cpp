// The dictionary screens' layouts against their worked numbers.
#include "dictionary/diclayouts.h"
#include "fixture.h"
#include "suite/mcommod1.h"

#include <gtest/gtest.h>

using plat::TwipsRect;

namespace {
ScreenMetrics metricsOf(double width, double height) {
    plat::Services s = plat::services();
    s.screenTwips = [=] { return QSizeF(width, height); };
    plat::installServices(s);
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    return sm;
}
// The units the worked numbers start from.
void expectUnits(const ScreenMetrics& sm, int32_t H, int32_t W, int32_t hu, int32_t wu) {
    EXPECT_EQ(sm.Height, H);
    EXPECT_EQ(sm.Width, W);
    EXPECT_EQ(sm.HeightUnit, hu);
    EXPECT_EQ(sm.WidthUnit, wu);
}
}

class DictLayouts : public SuiteTest {};

TEST_F(DictLayouts, TheDictionaryFormOnA1024By768Screen) {
    const ScreenMetrics sm = metricsOf(15360, 11520);
    expectUnits(sm, 11508, 15345, 115, 77);
    const DictFormLayout L = LayoutDictForm(sm, {15360, 11520}, 450);
    EXPECT_EQ(L.window, TwipsRect(7.5, 6, 15345, 11508));
    EXPECT_EQ(L.vsc.width, 270);
    EXPECT_EQ(L.B, 506);
    EXPECT_EQ(L.G, 308);
    const DictRowRects& r = L.rows[7];
    const TwipsRect row[] = {r.txt0, r.txt1, r.txt2, r.txt3, r.opt1, r.chkline};
    // The caption boxes 26 units (not 25) to show "Part of speech/Etc" whole, the row boxes 130 (not
    // 133) so that the last column ends before the scroll bar at 14940.
    const double lefts[] = {77, 539, 1617, 3773, 13937, 14476}, widths[] = {385, 924, 2002, 10010, 385, 385};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(row[k].left, lefts[k]) << k;
        EXPECT_EQ(row[k].width, widths[k]) << k;
    }
    EXPECT_EQ(L.txtexe.top, 345);
    EXPECT_EQ(L.txtalp, TwipsRect(7095, 345, 1155, 506));
    // Auto Save's note between the record button (2464) and the letter, in the header's height.
    EXPECT_EQ(L.lblasave, TwipsRect(2464 + 77, 345, 7095 - 2464 - 2 * 77, 506));
    // The search line: box where row 1's text would be, then Search and the learned box G apart.
    EXPECT_EQ(L.cmbword.left, 3773);
    EXPECT_EQ(L.lblsearch.left, 3773 + 6930 + 308);
    EXPECT_EQ(L.txtyes.left, L.lblsearch.left + 1540 + 308);
    EXPECT_EQ(L.rows[3].txt3.width, 10010 - 2 * 810 - 50);
    EXPECT_EQ(L.picrarrow.left, 3773 + 8340 + 25);
    // "Total Words:" and "Auto Save" take the least widths that show them whole.
    EXPECT_EQ(L.lbl1.width, 1300);
    EXPECT_EQ(L.chkasave.width, 1200);
    // The picture strip (30 of 400 with gaps of 54) would run to 17262: it narrows by 11113 / 13566
    // to pictures of 327 with gaps of 44 and ends before the scroll bar.
    EXPECT_EQ(L.p[1], TwipsRect(3773, L.p[1].top, 327, 495));
    EXPECT_EQ(L.p[30].left + L.p[30].width, 3773 + 30 * 327 + 29 * 44);
    EXPECT_LT(L.p[30].left + L.p[30].width, L.vsc.left - L.window.left);
}

TEST_F(DictLayouts, RowsFollowTheScrollValueAndKeepTheirSlots) {
    const ScreenMetrics sm = metricsOf(15360, 11520);
    DictFormLayout L = LayoutDictForm(sm, {15360, 11520}, 450);
    const double D = L.D;
    EXPECT_EQ(D, 576);
    EXPECT_EQ(L.rows[1].txt3.top, 345 + 2 * D);
    EXPECT_EQ(L.rows[21].txt2.top - L.rows[4].txt2.top, 17 * D);
    EXPECT_EQ(L.rows[4].opt1.top, L.rows[4].txt3.top + 115);
    EXPECT_EQ(L.p[9].top, L.rows[2].txt3.top);
    EXPECT_EQ(L.picdarrow.top, L.rows[3].txt2.top);
    ScrollDictRows(L, sm, 450, 1);
    const DictFormLayout atOne = L;
    ScrollDictRows(L, sm, 450, 30000);
    EXPECT_EQ(atOne.txtalp.top - L.txtalp.top, 29999);
    EXPECT_EQ(atOne.rows[24].chkline.top - L.rows[24].chkline.top, 29999);
    EXPECT_EQ(atOne.chkvid.top - L.chkvid.top, 29999);
}

TEST_F(DictLayouts, TotalWordsAndHelpOn12000By16000) {
    const ScreenMetrics sm = metricsOf(16000, 12000);
    expectUnits(sm, 11988, 15984, 120, 80);
    const TotalWordsLayout T = LayoutTotalWordsForm(sm, {16000, 12000});
    EXPECT_EQ(T.lblLabels[1], TwipsRect(5326, 360, 4800, 390));
    EXPECT_EQ(T.chk1[1].left, 2841);
    EXPECT_EQ(T.chk1[1].top, 1420);
    EXPECT_EQ(T.chk1[2].top - T.chk1[1].top, 560);
    EXPECT_EQ(T.chk1[14].top, T.chk1[1].top);       // N stands level with A
    EXPECT_EQ(T.chk1[14].left, 2841 + 67 * 80);
    EXPECT_EQ(T.txtwcnt[1].left, 2841 + 41 * 80);
    EXPECT_EQ(T.opt1[26], TwipsRect(2841 + 129 * 80, 1420 + 12 * 560, 320, 480));
    EXPECT_EQ(T.lblLabels[3].left, T.txtwcnt[14].left);
    EXPECT_EQ(T.txtwcnt[0], TwipsRect(T.txtwcnt[1].left, 1420 + 12 * 560 + 480 + 160, 3200, 480));
    // The letters outside a to z: level with the total, between its box and Z's count column.
    EXPECT_EQ(T.txtwcnt[27], TwipsRect(T.txtwcnt[14].left, T.txtwcnt[0].top, 1600, 480));
    EXPECT_EQ(T.chk1[27].top, T.txtwcnt[0].top);
    EXPECT_EQ(T.chk1[27].left, T.txtwcnt[0].left + 3200 + 80);
    EXPECT_EQ(T.chk1[27].left + T.chk1[27].width, T.txtwcnt[14].left - 80);

    const DictHelpLayout Hl = LayoutDictHelpForm(sm, {16000, 12000});
    EXPECT_EQ(Hl.txthdr, TwipsRect(6832, 120, 2320, 480));
    EXPECT_EQ(Hl.txtabbr, TwipsRect(800, 720, 5600, 9600));
    EXPECT_EQ(Hl.picdic, TwipsRect(6800, 720, 11200, 7680));
}

TEST_F(DictLayouts, TheDataViewerKeepsItsArrowsBesideTheTitle) {
    const ScreenMetrics sm = metricsOf(15360, 11520);
    const DataFormLayout L = LayoutDataForm(sm, {15360, 11520});
    EXPECT_EQ(L.window, TwipsRect(7.5, 0, 15345, 11508));
    EXPECT_EQ(L.txttitle, TwipsRect(770, 460, 15345 - 1540 - 810 - 230, 1155));
    EXPECT_EQ(L.txtmsg, TwipsRect(770, 460 + 1155 + 230, 15345 - 1540, 11508 - 3450));
    EXPECT_EQ(L.picuarrow, TwipsRect(770 + L.txttitle.width + 154, 460, 810, 520));
    EXPECT_EQ(L.picdarrow, TwipsRect(L.picuarrow.left, 460 + 520 + 115, 810, 520));
}
