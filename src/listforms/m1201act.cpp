#include "m1201act.h"

#include "platform/vbtext.h"

#include <algorithm>

using plat::roundHalfEven;
using plat::TwipsRect;

namespace {
struct Scheme {
    double w1 = 0, w2 = 0, cw = 0, tw = 0;
    double x0Divisor = 16;
    int rows = 52, perColumn = 13;
    int rowFont = 12;
};

// The largest row font, in points, at which a name such as "Class/ExamName" shows whole left
// of its edit box while renaming and one such as "Grado Séptimo" whole in the box, in a wide
// face; never below 8. captionPart and box in twips.
int fittingRowFont(double captionPart, double box) {
    constexpr double kCheckMark = 300;   // the check mark and its spacing, 20 pixels
    constexpr double kBoxMargins = 120;  // the box's frame and margins, 8 pixels
    constexpr double kCaptionEms = 8.8, kBoxEms = 7.6;
    const double em = std::min((captionPart - kCheckMark) / kCaptionEms, (box - kBoxMargins) / kBoxEms);
    return std::max(8, int(em / 20));  // 20 twips a point
}
} // namespace

ListFormDesign DesignOf(ListLayoutKind kind) {
    ListFormDesign d;
    switch (kind) {
    case ListLayoutKind::Exam:
        d.lbl2Height = 390;
        d.hasPageCombo = false;
        break;
    case ListLayoutKind::MonthlyTest:
        d.lbl2Height = 390;
        break;
    case ListLayoutKind::Abbreviation:
        d.lbl2Height = 390;
        d.boxes = 60;
        d.hasOptionButtons = true;
        break;
    case ListLayoutKind::WeeklyTest:
        d.hasClassBoxes = true;
        break;
    default:
        break;
    }
    return d;
}

const char* ListFormCaption(ListLayoutKind kind) {
    switch (kind) {
    case ListLayoutKind::Menu: return "MENU";
    case ListLayoutKind::Class: return "CLASSES MENU";
    case ListLayoutKind::Subject: return "SUBJECTS MENU";
    case ListLayoutKind::Lesson: return "LESSONS MENU";
    case ListLayoutKind::Exam: return "EXAMINATIONS ";
    case ListLayoutKind::WeeklyTest: return "WEEKLY TESTS";
    case ListLayoutKind::MonthlyTest: return "MONTHLY TESTS";
    case ListLayoutKind::Abbreviation: return "ABBREVIATIONS";
    }
    return "";
}

const char* ListLayoutCode(ListLayoutKind kind) {
    switch (kind) {
    case ListLayoutKind::Menu: return "1201:21";
    case ListLayoutKind::Lesson: return "1215:01";
    default: return "1211:01";
    }
}

ListFormLayout LayoutListForm(ListLayoutKind kind, const ScreenMetrics& sm, QSizeF screen) {
    const ListFormDesign d = DesignOf(kind);
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;

    Scheme s;
    s.w1 = 60 * wu;
    s.w2 = 20 * wu;
    s.cw = 22 * wu;
    s.tw = s.cw - hu;
    switch (kind) {
    case ListLayoutKind::Menu:
        s.cw = 21 * wu;
        s.tw = s.cw;
        s.x0Divisor = 17;
        break;
    case ListLayoutKind::Exam:
        s.w1 = s.w2 = 67 * wu;
        break;
    case ListLayoutKind::MonthlyTest:
        s.rows = 48;
        s.perColumn = 12;
        s.rowFont = 11;
        break;
    case ListLayoutKind::Abbreviation:
        s.rows = 60;
        s.perColumn = 15;
        s.rowFont = 11;
        break;
    default:
        break;
    }

    // A small screen takes a smaller row font rather than cutting the names; where option
    // buttons stand in the edit boxes' place the caption has its column to itself.
    if (!d.hasOptionButtons) s.rowFont = std::min(s.rowFont, fittingRowFont(s.cw + hu, s.tw));

    ListFormLayout L;
    L.kind = kind;
    L.rows = s.rows;
    L.rowsPerColumn = s.perColumn;
    L.boxes = d.boxes;
    L.rowFontSize = s.rowFont;
    L.hasPageCombo = d.hasPageCombo;
    L.hasClassBoxes = d.hasClassBoxes;

    // The window fills the usable screen, centred on the full one.
    L.form.height = H;
    L.form.width = W;
    L.form.left = (screen.width() - W) / 2;
    L.form.top = (screen.height() - H) / 2;

    // Title and the two hidden labels; the title at least as wide as "SOME IMPORTANT ABBREVIATIONS"
    // needs at its 14 points.
    s.w1 = std::max(s.w1, ListFormLayout::kTitleWidth);
    const double L1 = roundHalfEven((W - s.w1) / 2);
    L.lblLabels[0] = {0, 0, 0, d.lbl0Height};
    L.lblLabels[1] = {L1, hu, s.w1, d.lbl1Height};
    L.lblLabels[2] = {L1, 6 * hu, s.w2, d.lbl2Height};
    L.lblLabels[3] = {roundHalfEven(L1 + 3 * s.w2 + 1.5 * hu), 6 * hu, s.w2, d.lbl2Height};

    double firstRowTop = roundHalfEven(L.lblLabels[2].top + L.lblLabels[2].height + hu);
    if (kind == ListLayoutKind::WeeklyTest) {
        const TwipsRect& t = L.lblLabels[1];
        L.txtclass = {t.left, t.top + t.height + hu, t.width, d.txtclassHeight};
        L.txtsub = {L.txtclass.left, L.txtclass.top + L.txtclass.height + hu, t.width, d.txtclassHeight};
        firstRowTop = roundHalfEven(L.txtsub.top + L.txtsub.height + hu);
    }

    if (d.hasPageCombo) {
        L.cmbpno = d.cmbpno;
        L.cmbpno.top = L.lblLabels[1].top;
        L.cmbpno.left = kind == ListLayoutKind::Abbreviation ? 8 * wu
                                                             : L.lblLabels[1].left + L.lblLabels[1].width + hu;
    }

    // The grid, column by column.
    const double x0 = roundHalfEven((W - s.cw) / s.x0Divisor);
    const double rh = roundHalfEven(d.chkHeight + hu);
    L.chk1.assign(d.boxes + 1, TwipsRect{});
    L.txtwcnt.assign(d.boxes + 1, TwipsRect{});
    if (d.hasOptionButtons) L.opt1.assign(d.boxes + 1, TwipsRect{});
    double x = x0, y = firstRowTop, tx = x0 + s.cw + hu;
    for (int j = 1; j <= s.rows; ++j) {
        // A row's caption runs on under its edit box, which shows above it only while renaming:
        // a name such as "Environmental Science" is wider than the box's column on a small screen.
        // Where option buttons stand in the edit box's place, it keeps its column.
        L.chk1[j] = {x, y, d.hasOptionButtons ? s.cw : tx + s.tw - x, rh};
        L.txtwcnt[j] = {tx, y, s.tw, rh};
        if (d.hasOptionButtons) L.opt1[j] = {tx, y + 100, d.opt1.width, d.opt1.height};
        y = roundHalfEven(L.chk1[j].height + y + hu);
        if (j % s.perColumn == 0 && j < s.rows) {
            const TwipsRect& firstEdit = L.txtwcnt[j - s.perColumn + 1];
            y = roundHalfEven(L.chk1[1].top);
            x = roundHalfEven(firstEdit.left + firstEdit.width + hu);
            tx = s.cw + x + hu;
        }
    }
    // Rows the list does not use (monthly tests 49 to 52) keep their designed places.
    for (int j = s.rows + 1; j <= d.boxes; ++j) {
        L.chk1[j] = {0, 0, s.cw, d.chkHeight};
        L.txtwcnt[j] = {0, 0, s.tw, d.chkHeight};
    }

    // Totals row, where row 19 would stand.
    const double yT = roundHalfEven(L.chk1[18].top + rh + hu);
    L.lblLabels[0] = {roundHalfEven(L.chk1[10].left), yT, s.cw, rh};
    L.txtwcnt[0] = {roundHalfEven(L.txtwcnt[10].left), yT, s.cw / 2, rh};

    if (kind == ListLayoutKind::Exam) {
        L.lblLabels[1].left = L.chk1[14].left;
        L.lblLabels[2].left = L.lblLabels[1].left;
    }
    return L;
}

ListFormLayout LayoutMenuList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::Menu, sm, s); }
ListFormLayout LayoutClassList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::Class, sm, s); }
ListFormLayout LayoutSubjectList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::Subject, sm, s); }
ListFormLayout LayoutLessonList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::Lesson, sm, s); }
ListFormLayout LayoutExamList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::Exam, sm, s); }
ListFormLayout LayoutWeeklyTestList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::WeeklyTest, sm, s); }
ListFormLayout LayoutMonthlyTestList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::MonthlyTest, sm, s); }
ListFormLayout LayoutAbbreviationList(const ScreenMetrics& sm, QSizeF s) { return LayoutListForm(ListLayoutKind::Abbreviation, sm, s); }

AddRemoveLayout LayoutAddRemove(const ScreenMetrics& sm) {
    AddRemoveLayout L;
    const double W = sm.Width, H = sm.Height, wu = sm.WidthUnit;
    L.form.width = W / 5;
    L.form.height = H / 11;
    L.form.left = (W - L.form.width) / 2;
    L.form.top = (H - L.form.height) / 2;
    TwipsRect& a = L.lbl1[0];
    a = {L.form.width / 10, L.form.height / 3, L.form.width / 4.5, L.form.height / 3.2};
    TwipsRect& b = L.lbl1[1];
    b = {a.left + a.width + wu, a.top, a.width + 2 * wu, a.height};
    L.lbl1[2] = {b.left + b.width + wu, a.top, b.width, a.height};
    return L;
}
