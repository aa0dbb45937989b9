/*
 * Works out, in twips, where the controls of the two paper windows and the print dialog go,
 * without touching a widget. Both papers share one path: window and sizes first, then the scroll
 * step derives the tops from those sizes, then the column step derives the lefts. Either step can
 * be run again later on the same layout, because it starts from sizes and the answer flag, not
 * from where the controls stood before. The print dialog is laid out in one pass, row by row.
 */
#include "paperlayouts.h"

#include "platform/vbtext.h"

#include <cstdint>

using namespace plat;

namespace {
double rnd(double v) { return roundHalfEven(v); }

// The sizes must be set before the scroll and column calls at the end, which read them. The answer
// paper's scroll limit is capped while still a double: a Height of 15360 gives 38400, held to
// 32767. The question paper keeps the record's default of 32000.
PaperLayout layOutPaper(bool answer, const ScreenMetrics& sm, const QSizeF& screen, int v, const PaperControlSizes& s) {
    PaperLayout l;
    l.answer = answer;
    const double hu = sm.HeightUnit, wu = sm.WidthUnit;
    l.window = {(screen.width() - sm.Width) / 2.0, (screen.height() - sm.Height) / 2.0, sm.Width, sm.Height};
    l.vsc = {l.window.left + l.window.width - 1.5 * sm.ScrollBarWidth, 0, sm.ScrollBarWidth,
             l.window.top + sm.ScrollBarHeight};
    // The 16-bit scroll bar holds at most 32767.
    if (answer) l.vscMax = int(qMin(roundHalfEven(2.5 * sm.Height), 32767.0));
    l.title = answer ? TwipsRect(0, 0, 120 * wu, 11 * hu) : TwipsRect(0, 0, 125 * wu, 15 * hu);
    if (!answer) l.instructions = {0, 0, 170 * wu, 13 * hu};
    for (TwipsRect& r : l.txthdr) r = {0, 0, 40 * wu, 3 * hu};
    l.txt1 = {0, 0, 170 * wu, 90 * hu};
    for (size_t i = 0; i < 4; ++i) l.chkprint[i] = {0, 0, s.checkWidth[i], s.checkHeight};
    if (answer) {
        ScrollAnswerPaper(l, sm, v);
        PlaceAnswerPaperCols(l, sm);
    } else {
        ScrollQuestionPaper(l, sm, v);
        PlaceQuestionPaperCols(l, sm);
    }
    return l;
}

void scrollPaper(PaperLayout& l, const ScreenMetrics& sm, int v) {
    const double wu = sm.WidthUnit;
    // v comes off positions worked out afresh, so repeated calls do not add up, and v = 0 brings
    // the paper back to its start.
    l.title.top = l.chkprint[0].top = wu - v;
    for (size_t k = 1; k < 4; ++k) l.chkprint[k].top = l.chkprint[k - 1].top + l.chkprint[k - 1].height;
    // y stays unscrolled and is rounded at every row; v comes off only as a top is stored.
    double y = rnd(l.title.height + 2 * wu);
    for (int r = 0; r < 5; ++r) {
        if (r > 0) y = rnd(y + l.txthdr[0].height + wu);
        // The grid is stored column by column, five rows to a column: column 2, row 3 is box 13.
        for (int c = 0; c < 4; ++c) l.txthdr[size_t(5 * c + r)].top = y - v;
    }
    if (l.answer) {
        l.txt1.top = rnd(y + l.txthdr[0].height + wu) - v;
        return;
    }
    const double yi = rnd(y + l.txthdr[4].height + wu);
    l.instructions.top = yi - v;
    l.txt1.top = rnd(yi + l.instructions.height + wu) - v;
}

void placePaperCols(PaperLayout& l, const ScreenMetrics& sm) {
    // The cast drops the fraction: a WidthUnit of 153.6 gives 460.8, so a gap of 460.
    const int16_t g = int16_t(3 * sm.WidthUnit);
    const double w = sm.Width;
    l.title.left = rnd((w - l.title.width) / 2);
    for (TwipsRect& c : l.chkprint) c.left = l.title.left + l.title.width + g;
    // The grid starts at the text's left edge. Four boxes of 40 width units and three gaps of at
    // most 3 make 169, just inside the text's 170.
    double x = rnd((w - l.txt1.width) / 2);
    l.txt1.left = x;
    if (!l.answer) l.instructions.left = x;
    for (int c = 0; c < 4; ++c) {
        if (c > 0) x = rnd(x + l.txthdr[0].width + g);
        for (int r = 0; r < 5; ++r) l.txthdr[size_t(5 * c + r)].left = x;
    }
}
} // namespace

PaperLayout LayoutQuestionPaper(const ScreenMetrics& sm, const QSizeF& screen, int v, const PaperControlSizes& s) {
    return layOutPaper(false, sm, screen, v, s);
}
PaperLayout LayoutAnswerPaper(const ScreenMetrics& sm, const QSizeF& screen, int v, const PaperControlSizes& s) {
    return layOutPaper(true, sm, screen, v, s);
}
void ScrollQuestionPaper(PaperLayout& l, const ScreenMetrics& sm, int v) { scrollPaper(l, sm, v); }
void ScrollAnswerPaper(PaperLayout& l, const ScreenMetrics& sm, int v) { scrollPaper(l, sm, v); }
void PlaceQuestionPaperCols(PaperLayout& l, const ScreenMetrics& sm) { placePaperCols(l, sm); }
void PlaceAnswerPaperCols(PaperLayout& l, const ScreenMetrics& sm) { placePaperCols(l, sm); }

PrintFormLayout LayoutPrintForm(const ScreenMetrics& sm, const QSizeF& screen, double comboHeight) {
    PrintFormLayout l;
    const double hu = sm.HeightUnit, wu = sm.WidthUnit;
    const double w = sm.Width / 2.0, h = sm.Height / 2.0;
    l.window = {(screen.width() - w) / 2, (screen.height() - h) / 2, w, h};
    // The label column is wider than the value column's unit a: at 1024 x 768 a is narrower
    // than "Number Of Copies:" and "Page Numbers, Ranges"; the value column keeps its gap to it.
    const double g = rnd(comboHeight), a = 21 * wu, b = 14 * wu, la = 31 * wu, t = rnd(b + la + 0.7 * wu + 2 * hu);
    double y = 5 * hu;
    for (int row = 0; row <= 6; ++row) {
        const TwipsRect label(b, y, la, g), value(t, y, 1.5 * a, g);
        switch (row) {
        case 0:
        case 1:
            l.lbl[size_t(row)] = label;
            l.cmb[size_t(row)] = value;
            break;
        case 2: l.optpage[0] = label; break;
        case 3:
            l.optpage[1] = label;
            l.txtpnos = value;
            break;
        case 4:
            l.lbl[2] = label;
            l.cmb[2] = value;
            break;
        case 5:
            // Four narrow boxes share this row, a third of a wide and hu apart: with a = 2100 and
            // hu = 100 they start at t, t + 800, t + 1600 and t + 2400.
            l.lbl[3] = label;
            l.cmb[3] = {t, y, a / 3, g};
            for (size_t i = 4; i <= 6; ++i) l.cmb[i] = {l.cmb[i - 1].left + hu + a / 3, y, a / 3, g};
            break;
        default:
            l.cmd = {t, y, 0.7 * a, g};
            l.cmdclose = {l.cmd.left + 0.75 * a + hu, l.cmd.top, l.cmd.width, g};
            break;
        }
        y += g + 2 * hu;
    }
    return l;
}
