#include "listforms/m1201act.h"
#include "suite/mcommod1.h"

#include <gtest/gtest.h>

namespace {
// The worked example's screen: 15360 x 11520 twips.
ScreenMetrics example() {
    ScreenMetrics sm;
    sm.Height = 11508;
    sm.Width = 15345;
    sm.HeightUnit = 115;
    sm.WidthUnit = 77;
    sm.ScaleMode = 1;
    return sm;
}
const QSizeF kScreen(15360, 11520);
} // namespace

TEST(ListLayout, ClassesMenuWorkedExample) {
    const ListFormLayout L = LayoutClassList(example(), kScreen);
    EXPECT_EQ(L.form, (plat::TwipsRect{7.5, 6, 15345, 11508}));
    EXPECT_EQ(L.lblLabels[1].left, 5362);
    EXPECT_EQ(L.lblLabels[1].top, 115);
    EXPECT_EQ(L.lblLabels[1].width, 4620);
    EXPECT_EQ(L.lblLabels[3].left, 10154);
    EXPECT_EQ(L.lblLabels[3].top, 690);
    EXPECT_EQ(L.cmbpno.left, 10097);
    EXPECT_EQ(L.chk1[1], (plat::TwipsRect{853, 1075, 1694, 415}));
    EXPECT_EQ(L.txtwcnt[1].left, 2662);
    EXPECT_EQ(L.txtwcnt[1].width, 1579);
    EXPECT_EQ(L.chk1[2].top, 1605);
    EXPECT_EQ(L.chk1[14].left, 4356);
    EXPECT_EQ(L.chk1[14].top, 1075);
    EXPECT_EQ(L.chk1[52].left, 11362);
    EXPECT_EQ(L.chk1[52].top, 7435);
    EXPECT_EQ(L.txtwcnt[52].left, 13171);
    EXPECT_EQ(L.lblLabels[0].top, 3725);
    EXPECT_EQ(L.txtwcnt[0].top, 3725);
    EXPECT_EQ(L.txtwcnt[0].left, 2662);
    EXPECT_EQ(L.txtwcnt[0].width, 847);
    EXPECT_EQ(L.rowFontSize, 12);
    // The subjects and lessons forms share the scheme.
    EXPECT_EQ(LayoutSubjectList(example(), kScreen).chk1[52], L.chk1[52]);
    EXPECT_EQ(LayoutLessonList(example(), kScreen).txtwcnt[0], L.txtwcnt[0]);
}

TEST(ListLayout, OtherFormsWorkedExamples) {
    const ListFormLayout menu = LayoutMenuList(example(), kScreen);
    EXPECT_EQ(menu.chk1[1].left, 808);
    EXPECT_EQ(menu.chk1[1].width, 1617);
    EXPECT_EQ(menu.txtwcnt[1].left, 2540);
    EXPECT_EQ(menu.txtwcnt[1].width, 1617);
    EXPECT_EQ(menu.chk1[14].left, 4272);
    EXPECT_EQ(menu.txtwcnt[0].width, 808.5);

    const ListFormLayout exam = LayoutExamList(example(), kScreen);
    EXPECT_EQ(exam.chk1[1].top, 1195);
    EXPECT_EQ(exam.lblLabels[1].width, 5159);
    EXPECT_EQ(exam.lblLabels[1].left, 4356);
    EXPECT_EQ(exam.lblLabels[2].left, 4356);
    EXPECT_FALSE(exam.hasPageCombo);

    const ListFormLayout weekly = LayoutWeeklyTestList(example(), kScreen);
    EXPECT_EQ(weekly.txtclass, (plat::TwipsRect{5362, 620, 4620, 330}));
    EXPECT_EQ(weekly.txtsub, (plat::TwipsRect{5362, 1065, 4620, 330}));
    EXPECT_EQ(weekly.chk1[1].top, 1510);

    const ListFormLayout monthly = LayoutMonthlyTestList(example(), kScreen);
    EXPECT_EQ(monthly.rows, 48);
    EXPECT_EQ(monthly.chk1[13].left, 4356);
    EXPECT_EQ(monthly.chk1[13].top, 1195);
    EXPECT_EQ(monthly.chk1[48].left, 11362);
    EXPECT_EQ(monthly.chk1[48].top, 7025);
    EXPECT_EQ(monthly.lblLabels[0].top, 4375);
    EXPECT_EQ(monthly.rowFontSize, 11);
    EXPECT_EQ(monthly.labelFontSize, 12);

    const ListFormLayout abbr = LayoutAbbreviationList(example(), kScreen);
    EXPECT_EQ(abbr.cmbpno.left, 616);
    EXPECT_EQ(abbr.opt1[1].left, 2662);
    EXPECT_EQ(abbr.opt1[1].top, 1295);
    EXPECT_EQ(abbr.chk1[60].top, 8615);
    EXPECT_EQ(abbr.lblLabels[0].top, 2785);
}

TEST(ListLayout, GridIsNotFittedToASmallScreen) {
    ScreenMetrics sm;
    sm.Height = 7193;
    sm.Width = 9590;
    sm.HeightUnit = 72;
    sm.WidthUnit = 48;
    const ListFormLayout abbr = LayoutAbbreviationList(sm, QSizeF(9600, 7200));
    EXPECT_GT(abbr.chk1[15].top + abbr.chk1[15].height, sm.Height);
}

TEST(ListLayout, AddRemovePopUpIsCentred) {
    const AddRemoveLayout L = LayoutAddRemove(example());
    EXPECT_DOUBLE_EQ(L.form.width, 15345 / 5.0);
    EXPECT_DOUBLE_EQ(L.form.height, 11508 / 11.0);
    EXPECT_DOUBLE_EQ(L.form.left, (15345 - 15345 / 5.0) / 2);
    EXPECT_DOUBLE_EQ(L.lbl1[0].left, L.form.width / 10);
    EXPECT_DOUBLE_EQ(L.lbl1[1].left, L.lbl1[0].left + L.lbl1[0].width + 77);
    EXPECT_DOUBLE_EQ(L.lbl1[1].width, L.lbl1[0].width + 154);
    EXPECT_DOUBLE_EQ(L.lbl1[2].left, L.lbl1[1].left + L.lbl1[1].width + 77);
    EXPECT_DOUBLE_EQ(L.lbl1[2].top, L.lbl1[0].top);
}
