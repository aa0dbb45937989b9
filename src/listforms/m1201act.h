#pragma once
// Layouts of the eight check-list screens: the window fills the usable screen, the title sits
// at the top and the rows (a check box with an edit box beside it) stand in four columns.
// Pure functions from the screen metrics to twips; the windows only place what they return.
// Fractions are kept where the arithmetic gives them (a totals box 808.5 wide).
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>
#include <vector>

enum class ListLayoutKind { Menu, Class, Subject, Lesson, Exam, WeeklyTest, MonthlyTest, Abbreviation };

// The sizes a form's design gives and the layout reads back.
struct ListFormDesign {
    int boxes = 52;            // check boxes and edit boxes on the form (chk1(1..boxes))
    double chkHeight = 300;    // check box 1
    double lbl1Height = 390;   // lblLabels(1)
    double lbl2Height = 270;   // lblLabels(2), also lblLabels(3)
    double lbl0Height = 300;   // totals label before the layout sets it
    double txtclassHeight = 330;  // txtclass and txtsub (weekly tests)
    plat::TwipsRect cmbpno{0, 0, 1215, 315};
    plat::TwipsRect opt1{0, 0, 255, 255};
    bool hasPageCombo = true;
    bool hasClassBoxes = false;
    bool hasOptionButtons = false;
};
ListFormDesign DesignOf(ListLayoutKind kind);

struct ListFormLayout {
    static constexpr double kTitleWidth = 4800;  // the longest title whole
    ListLayoutKind kind = ListLayoutKind::Class;
    plat::TwipsRect form;
    std::array<plat::TwipsRect, 4> lblLabels{};
    bool hasPageCombo = true;
    plat::TwipsRect cmbpno;            // only its left and top come from the layout
    int rows = 52;              // rows shown (N)
    int rowsPerColumn = 13;     // R
    int boxes = 52;             // rows rows+1..boxes are hidden
    std::vector<plat::TwipsRect> chk1;     // index 1..boxes (0 unused)
    std::vector<plat::TwipsRect> txtwcnt;  // index 0 (totals box) ..boxes
    std::vector<plat::TwipsRect> opt1;     // abbreviations: index 1..60
    bool hasClassBoxes = false;
    plat::TwipsRect txtclass, txtsub;
    int rowFontSize = 12;
    int labelFontSize = 12;
};

// The caption and error-location code of each form the layouts serve.
const char* ListFormCaption(ListLayoutKind kind);
const char* ListLayoutCode(ListLayoutKind kind);

// screen: the full screen in twips (for centring); sm: GetScreenMetrics' record.
ListFormLayout LayoutListForm(ListLayoutKind kind, const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutMenuList(const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutClassList(const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutSubjectList(const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutLessonList(const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutExamList(const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutWeeklyTestList(const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutMonthlyTestList(const ScreenMetrics& sm, QSizeF screen);
ListFormLayout LayoutAbbreviationList(const ScreenMetrics& sm, QSizeF screen);

// The ADD / REMOVE pop-up: centred on the usable screen, its three labels in a row.
struct AddRemoveLayout {
    plat::TwipsRect form;
    std::array<plat::TwipsRect, 3> lbl1{};
};
AddRemoveLayout LayoutAddRemove(const ScreenMetrics& sm);
