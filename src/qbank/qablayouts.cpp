/*
 * Works out where the controls of two windows stand and touches no widget. The preparation layout
 * is a chain in which rectangles are derived from ones already filled in, so the order of the
 * assignments matters. The question bank layout first fixes the lefts, widths and heights of its
 * grid, then leaves the row tops to ScrollQuestionBank, which it calls with scroll 0 and which can
 * run again for a new scroll value. QuestionBankScrollMaximum repeats the row arithmetic in closed
 * form, so a changed row height must be changed there too.
 */
#include "qablayouts.h"

#include "platform/vbtext.h"

using plat::TwipsRect;

namespace {
double rnd(double v) { return plat::roundHalfEven(v); }
double right(const TwipsRect& r) { return r.left + r.width; }
double bottom(const TwipsRect& r) { return r.top + r.height; }
} // namespace

PreparationLayout LayoutPreparationForm(const ScreenMetrics& sm, const QSizeF& screen, const PreparationSizes& z) {
    PreparationLayout l;
    const double g = sm.WidthUnit, hu = sm.HeightUnit;
    l.window = {(screen.width() - sm.Width) / 2.0, 0, sm.Width, sm.Height};
    l.txtmsg = {31 * g, 6 * g, 147 * g, 7 * hu};
    l.chkrevision = {right(l.txtmsg) + 2 * g, l.txtmsg.top, 1095, 375};
    l.chkimp = {l.chkrevision.left, bottom(l.chkrevision) + 2 * g, 1095, 375};
    l.chkmenuq = {l.chkrevision.left, bottom(l.chkimp) + 2 * g, 1215, 375};
    l.Shape1 = {l.chkrevision.left, bottom(l.chkmenuq) + 4 * g, 1260, 1050};
    l.txttest = {l.chkrevision.left + 2 * g, l.Shape1.top + 3 * g, 825, 330};
    l.lblnext = {l.chkrevision.left + 2 * g, bottom(l.Shape1) + 3 * g, 855, 375};
    l.txtmsg1[0] = {l.txtmsg.left, bottom(l.txtmsg) + g, 147 * g, 10 * hu};
    for (size_t i = 1; i < 4; ++i) l.txtmsg1[i] = {l.txtmsg.left, bottom(l.txtmsg1[i - 1]) + g, 147 * g, 15 * hu};
    // The top comes from the old place of txtdsp, passed in with the sizes; l.txtdsp itself is not
    // assigned until the end of the function.
    const double txtTop = bottom(z.txtdspDesign) + g, txtHeight = rnd(z.txtFontPoints + 3 * hu);
    for (size_t i = 0; i < 5; ++i)
        l.txt[i] = {i == 0 ? l.txtmsg1[1].left : l.txt[i - 1].left + 28 * g, txtTop, 27 * g, txtHeight};
    // The lesson lists stand one above the other, each as wide as the menu list: side by side,
    // half as wide, they showed only the start of a lesson's name.
    l.cmbuno = {4 * g, l.txtmsg.top, 25 * g, z.cmbuno};
    l.cmbuno2 = {l.cmbuno.left, bottom(l.cmbuno) + g, l.cmbuno.width, z.cmbuno2};
    l.cmbmenu = {4 * g, bottom(l.cmbuno2) + g, 25 * g, z.cmbmenu};
    l.cmbqno = {l.cmbmenu.left, bottom(l.cmbmenu) + g, l.cmbmenu.width, z.cmbqno};
    l.cmbqbindx = {l.cmbmenu.left, bottom(l.cmbqno) + g, l.cmbmenu.width, z.cmbqbindx};
    l.picright = {l.cmbqno.left + 2 * g, l.txtmsg1[2].top, 1215, 1095};
    // A label and its name box share half of txtmsg's width as 1 to 5: of 73.5 g the label takes
    // 12.25 g and the name 61.25 g.
    const double titleTop = l.txtmsg.top - 330 - g, nameWidth = l.txtmsg.width * 0.5 * 5 / 6;
    l.lblles = {l.txtmsg.left, titleTop, l.txtmsg.width * 0.5 / 6, 375};
    l.txtcuruno = {right(l.lblles) + 2 * g, titleTop, nameWidth, 330};
    l.lblmenu = {right(l.txtcuruno) + 2 * g, titleTop, l.lblles.width, 375};
    l.txtcurmenu = {right(l.lblmenu) + 2 * g, l.txtcuruno.top, nameWidth, 330};
    l.cmbans = {l.txtmsg.left, bottom(l.txtmsg1[3]) + g, l.txtmsg.width, z.cmbans};
    l.txtdsp = {l.txtmsg.left, bottom(l.cmbans) + g, l.txtmsg.width, 5 * hu};
    return l;
}

QuestionBankLayout LayoutQuestionBank(const ScreenMetrics& sm, const QSizeF& screen) {
    QuestionBankLayout l;
    const double hu = sm.HeightUnit, wu = sm.WidthUnit;
    l.window = {(screen.width() - sm.Width) / 2.0, (screen.height() - sm.Height) / 2.0, sm.Width, sm.Height};
    const double vw = sm.ScrollBarWidth;
    l.vsc = {l.window.left + l.window.width - 1.5 * vw, 0, vw, l.window.top + sm.ScrollBarHeight};
    // The menu column is wide enough for the longest standard menu's caption at 10 points
    // ("25. SelfAssessment") on a 1024-pixel screen: it starts 1 wu from the edge and the lesson
    // columns stand 0.75 wu apart, so the grid still ends short of the scroll bar.
    for (size_t i = 0; i <= 52; ++i) l.chk1[i] = {wu, 0, 30 * wu, 4 * hu};
    const double h = l.chk1[0].height, w = rnd(5.5 * wu);
    double x = right(l.chk1[0]) + wu;
    // With wu = 100 a column is 550 wide and the first five start at 3200, 3825, 4450, 5075 and
    // 5700. The sixth starts at 6475, not 6325, because of the extra 1.5 wu after columns 5, 10,
    // 15 and 20. Slot 26 also gets a place here, but is then moved under the menu column.
    for (int i = 1; i <= 26; ++i) {
        l.lbl[size_t(i)] = {x, 0, w, h};
        x = rnd(w + x + 0.75 * wu);
        if (i % 5 == 0 && i <= 20) x = rnd(1.5 * wu + x);
    }
    l.lbl[26].left = l.chk1[52].left;
    l.lbl[26].width = l.chk1[52].width;
    l.lbl[0] = {l.chk1[52].left, 0, l.chk1[52].width, l.chk1[52].height};
    for (size_t c = 1; c <= 25; ++c)
        for (size_t k = 0; k <= 52; ++k) l.txt[c][k] = {l.lbl[c].left, 0, rnd(l.lbl[1].width), rnd(h)};
    l.txtgtot = {l.lbl[5].left, 0, 4 * l.txt[1][52].width, l.txt[1][52].height};
    ScrollQuestionBank(l, sm, 0);
    return l;
}

void ScrollQuestionBank(QuestionBankLayout& l, const ScreenMetrics& sm, int scroll) {
    // With a height unit of 60 and no scroll, t is 240 and the row pitch p is 300: row 1 stands at
    // 540, the totals at 16140 and the grand total at 16440. Tops are computed afresh from scroll,
    // so repeated calls do not add up.
    const double u = sm.HeightUnit, t = 4 * u - scroll, p = rnd(l.chk1[0].height) + u;
    for (size_t k = 0; k <= 52; ++k) l.chk1[k].top = t + double(k) * p;
    for (size_t i = 1; i <= 25; ++i) l.lbl[i].top = l.chk1[0].top;
    l.lbl[26].top = t + 53 * p;
    const double first = rnd(l.chk1[1].top);
    for (size_t c = 1; c <= 25; ++c) {
        for (size_t r = 1; r <= 52; ++r) l.txt[c][r].top = first + double(r - 1) * p;
        l.txt[c][0].top = first + 52 * p;
    }
    l.lbl[0].top = bottom(l.lbl[26]) + u;
    l.txtgtot.top = l.lbl[0].top;
}

int QuestionBankScrollMaximum(const ScreenMetrics& sm, double viewHeight) {
    // One height unit below the grand total, as above the header row.
    const double end = 4.0 * sm.HeightUnit + 54.0 * 5 * sm.HeightUnit + 5.0 * sm.HeightUnit;
    return qMax(0, plat::roundToInt32(end - viewHeight));
}

// Integer division makes blocks of five: column 7 gives 6 / 5 = 1, odd, so false; column 12 gives
// 11 / 5 = 2, even, so true.
bool PeachBankColumn(int column) { return ((column - 1) / 5) % 2 == 0; }
