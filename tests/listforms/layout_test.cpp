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
    // The title 4800 wide (60 wu are 4620 here) to show the longest title whole.
    EXPECT_EQ(L.lblLabels[1].left, 5272);
    EXPECT_EQ(L.lblLabels[1].top, 115);
    EXPECT_EQ(L.lblLabels[1].width, 4800);
    EXPECT_EQ(L.lblLabels[3].left, 10064);
    EXPECT_EQ(L.lblLabels[3].top, 690);
    EXPECT_EQ(L.cmbpno.left, 10187);
    // A row's caption runs on under its edit box, to 2662 + 1579.
    EXPECT_EQ(L.chk1[1], (plat::TwipsRect{853, 1075, 3388, 415}));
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
    // The designed 12 points would cut the names on this screen (RowFontKeepsTheNamesWhole).
    EXPECT_EQ(L.rowFontSize, 8);
    // The subjects and lessons forms share the scheme.
    EXPECT_EQ(LayoutSubjectList(example(), kScreen).chk1[52], L.chk1[52]);
    EXPECT_EQ(LayoutLessonList(example(), kScreen).txtwcnt[0], L.txtwcnt[0]);
}

TEST(ListLayout, OtherFormsWorkedExamples) {
    const ListFormLayout menu = LayoutMenuList(example(), kScreen);
    EXPECT_EQ(menu.chk1[1].left, 808);
    EXPECT_EQ(menu.chk1[1].width, 2540 + 1617 - 808);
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
    EXPECT_EQ(weekly.txtclass, (plat::TwipsRect{5272, 620, 4800, 330}));
    EXPECT_EQ(weekly.txtsub, (plat::TwipsRect{5272, 1065, 4800, 330}));
    EXPECT_EQ(weekly.chk1[1].top, 1510);

    const ListFormLayout monthly = LayoutMonthlyTestList(example(), kScreen);
    EXPECT_EQ(monthly.rows, 48);
    EXPECT_EQ(monthly.chk1[13].left, 4356);
    EXPECT_EQ(monthly.chk1[13].top, 1195);
    EXPECT_EQ(monthly.chk1[48].left, 11362);
    EXPECT_EQ(monthly.chk1[48].top, 7025);
    EXPECT_EQ(monthly.lblLabels[0].top, 4375);
    EXPECT_EQ(monthly.rowFontSize, 8);
    EXPECT_EQ(monthly.labelFontSize, 12);

    const ListFormLayout abbr = LayoutAbbreviationList(example(), kScreen);
    EXPECT_EQ(abbr.cmbpno.left, 616);
    EXPECT_EQ(abbr.opt1[1].left, 2662);
    EXPECT_EQ(abbr.opt1[1].top, 1295);
    EXPECT_EQ(abbr.chk1[60].top, 8615);
    EXPECT_EQ(abbr.lblLabels[0].top, 2785);
}

TEST(ListLayout, GridIsNotFittedToASmallScreen) {
    const ScreenMetrics sm{7193, 9590, 72, 48};  // height, width and their units
    const ListFormLayout abbr = LayoutAbbreviationList(sm, QSizeF(9600, 7200));
    EXPECT_EQ(abbr.form, (plat::TwipsRect{5, 3.5, 9590, 7193}));
    // Rows 444 apart from 894: row 15 ends at 7482, below the window's 7193.
    EXPECT_EQ(abbr.chk1[1], (plat::TwipsRect{533, 894, 1056, 372}));
    EXPECT_EQ(abbr.chk1[15], (plat::TwipsRect{533, 7110, 1056, 372}));
    EXPECT_EQ(abbr.chk1[15].top + abbr.chk1[15].height, 7482);
    EXPECT_EQ(abbr.txtwcnt[15], (plat::TwipsRect{1661, 7110, 984, 372}));
    EXPECT_EQ(abbr.chk1[16], (plat::TwipsRect{2717, 894, 1056, 372}));
}

TEST(ListLayout, AddRemovePopUpIsCentredWithItsLabelsInARow) {
    const ScreenMetrics small{8991, 11988, 90, 60};  // a 12000 x 9000 twips screen
    const struct {
        ScreenMetrics sm;
        plat::TwipsRect form;
        std::array<plat::TwipsRect, 3> lbl1;
    } cases[] = {
        {example(),
         {6138, 5230.91, 3069, 1046.18},
         {{{306.9, 348.73, 682, 326.93}, {1065.9, 348.73, 836, 326.93}, {1978.9, 348.73, 836, 326.93}}}},
        {small,
         {4795.2, 4086.82, 2397.6, 817.36},
         {{{239.76, 272.45, 532.8, 255.43}, {832.56, 272.45, 652.8, 255.43}, {1545.36, 272.45, 652.8, 255.43}}}},
    };
    const auto expectNear = [](const plat::TwipsRect& got, const plat::TwipsRect& want, const std::string& what) {
        EXPECT_NEAR(got.left, want.left, 0.01) << what;
        EXPECT_NEAR(got.top, want.top, 0.01) << what;
        EXPECT_NEAR(got.width, want.width, 0.01) << what;
        EXPECT_NEAR(got.height, want.height, 0.01) << what;
    };
    for (const auto& c : cases) {
        const AddRemoveLayout L = LayoutAddRemove(c.sm);
        const std::string screen = std::to_string(c.sm.Width) + " wide: ";
        expectNear(L.form, c.form, screen + "form");
        for (int i = 0; i < 3; ++i) expectNear(L.lbl1[size_t(i)], c.lbl1[size_t(i)], screen + "lbl1(" + std::to_string(i) + ")");
    }
}

// The rows take their designed font where it shows a name such as "Class/ExamName" whole left of
// its edit box while renaming, and "Grado Séptimo" whole in the box; on a smaller screen the
// largest size that does, never below 8 points. The caption part is 22 wu and a height unit,
// the box 22 wu less one (21 wu each for the menus).
TEST(ListLayout, RowFontKeepsTheNamesWhole) {
    const ScreenMetrics s1280{15348, 19185, 153, 96};
    const ScreenMetrics s1920{16188, 28785, 162, 144};
    const ScreenMetrics tiny{7193, 9590, 72, 48};
    const struct {
        const char* screen;
        ScreenMetrics sm;
        ListLayoutKind kind;
        int font;
    } cases[] = {
        // (1809 - 300) / 8.8 / 20 = 8.6; the box's (1579 - 120) / 7.6 / 20 = 9.6
        {"1024", example(), ListLayoutKind::Class, 8},
        {"1024", example(), ListLayoutKind::Menu, 8},
        {"1024", example(), ListLayoutKind::WeeklyTest, 8},
        {"1024", example(), ListLayoutKind::Exam, 8},
        {"1024", example(), ListLayoutKind::MonthlyTest, 8},
        // The check boxes of the abbreviations have their column to themselves.
        {"1024", example(), ListLayoutKind::Abbreviation, 11},
        // (2265 - 300) / 8.8 / 20 = 11.2
        {"1280", s1280, ListLayoutKind::Class, 11},
        {"1280", s1280, ListLayoutKind::MonthlyTest, 11},
        {"1920", s1920, ListLayoutKind::Class, 12},
        {"1920", s1920, ListLayoutKind::Menu, 12},
        {"1920", s1920, ListLayoutKind::MonthlyTest, 11},
        {"tiny", tiny, ListLayoutKind::Class, 8},
    };
    for (const auto& c : cases) {
        const ListFormLayout L = LayoutListForm(c.kind, c.sm, QSizeF(c.sm.Width, c.sm.Height));
        EXPECT_EQ(L.rowFontSize, c.font) << c.screen << " " << ListFormCaption(c.kind);
        // Only the font changes: the rows keep their places.
        EXPECT_EQ(L.txtwcnt[1].left - L.chk1[1].left, (c.kind == ListLayoutKind::Menu ? 21 : 22) * c.sm.WidthUnit + c.sm.HeightUnit)
            << c.screen << " " << ListFormCaption(c.kind);
    }
}
