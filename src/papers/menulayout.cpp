/*
 * Computes the positions and sizes, in twips, of the controls of the paper menu and the headings
 * form from the screen's units and a list height. For the paper menu, LayoutPaperMenu sets the
 * sizes first, ScrollPaperMenu then derives the tops from the heights, and PlacePaperMenuCols
 * derives the left edges from the widths. That order matters, because each position is a running
 * sum over sizes already set. LayoutHeadingsForm stands alone and fills its layout in one pass.
 */
#include "menulayout.h"

#include <algorithm>

#include "platform/vbtext.h"

using plat::roundHalfEven;
using plat::TwipsRect;

namespace {
// Halves go to the even neighbour: 472.5 becomes 472, 473.5 becomes 474.
double rnd(double v) { return roundHalfEven(v); }

// Design sizes (width, height) of the labels and check boxes the layout does not size.
constexpr double kDesignLbl[22][2] = {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                      {900, 345}, {1080, 360}, {1170, 405}, {1095, 420}, {1095, 420}};
constexpr double kDesignChk[5][2] = {{1065, 330}, {825, 330}, {1065, 330}, {1065, 330}, {825, 330}};

// Moves a control sideways only; its top and size stay as set elsewhere.
void place(TwipsRect& r, double left) { r.left = left; }
} // namespace

PaperMenuLayout LayoutPaperMenu(const ScreenMetrics& sm, const QSizeF& screen, double combo, int scroll) {
    PaperMenuLayout l;
    const double hu = sm.HeightUnit, wu = sm.WidthUnit;
    l.window = {(screen.width() - sm.Width) / 2.0, (screen.height() - sm.Height) / 2.0, sm.Width, sm.Height};
    l.vsc = {l.window.left + l.window.width - 1.5 * sm.ScrollBarWidth, 0, sm.ScrollBarWidth,
             l.window.top + sm.ScrollBarHeight};
    l.lbl1[0] = {0, 0, 14 * wu, 4 * hu};
    l.lbl1[1] = l.lbl1[2] = l.lbl1[0];
    l.lbl1[3] = {0, 0, 11 * wu, 4 * hu};
    l.lbl1[4] = {0, 0, 9 * wu, 4 * hu};
    l.lbl1[5] = l.lbl1[4];
    // "Exam Date:" and "Duration:" at 11.25 points need more than their units on a small screen.
    l.lbl1[3].width = std::max(l.lbl1[3].width, 1095.0);
    l.lbl1[4].width = std::max(l.lbl1[4].width, 885.0);
    l.lbl1[6] = {0, 0, 1200, 345};
    l.lbl1[7] = {0, 0, 1200, 225};
    for (TwipsRect* c : {&l.cmbclass1, &l.cmbsub1, &l.cmbetype, &l.cmbeset, &l.cmbeno}) *c = {0, 0, 22 * wu, combo};
    for (TwipsRect* c : {&l.cmbdte, &l.cmbdur, &l.cmbmar, &l.cmbclass, &l.cmbsub, &l.cmbuno, &l.cmbmenu, &l.cmbpno})
        *c = {0, 0, 20 * wu, combo};
    // The date and duration lists give up what their captions took, so the row ends where designed.
    l.cmbdte.width -= l.lbl1[3].width - 11 * wu;
    l.cmbdur.width -= l.lbl1[4].width - 9 * wu;
    l.lbl1[2].width = std::max(l.lbl1[2].width, 1215.0);  // "Exam Name:"
    l.txthdr0 = {0, 0, 98 * wu, 8 * hu};
    l.lblhdr1 = {0, 0, l.txthdr0.width, 1.5 * 4 * hu};
    for (int k = 0; k <= 16; ++k) {
        l.lbl[size_t(k)] = {0, 0, 9 * wu, 5 * hu - 1.5 * hu};
        l.txtord[size_t(k)] = {0, 0, 9 * wu, 5 * hu};
    }
    for (int k = 17; k <= 21; ++k) l.lbl[size_t(k)] = {0, 0, kDesignLbl[k][0], kDesignLbl[k][1]};
    for (int i = 0; i < 5; ++i) l.chksno[size_t(i)] = {0, 0, kDesignChk[i][0], kDesignChk[i][1]};
    // The grid's rows step by a list's height: where the height unit outgrows it (1280 x 1024,
    // 1920 x 1080), a cell ends where the next row begins instead of lying over it.
    const double cell = std::min(rnd(3.5 * hu), rnd(combo) + int16_t(wu));
    for (int c = 1; c <= 18; ++c)
        for (int r = 0; r <= 25; ++r) l.txt[size_t(c)][size_t(r)] = {0, 0, 9 * wu, cell};
    // Must come before the two height limits below, which compare tops. Both tops shift by the
    // same scroll value, so the limits come out the same at any scroll position.
    ScrollPaperMenu(l, sm, scroll);
    // Where the height unit outgrows the list rows (1280 x 1024, 1920 x 1080), the heading and
    // the exam's name box end where the box and the row under them begin, not over them.
    l.lblhdr1.height = std::min(l.lblhdr1.height, l.txthdr0.top - l.lblhdr1.top);
    l.txthdr0.height = std::min(l.txthdr0.height, l.cmbeno.top - l.txthdr0.top);
    PlacePaperMenuCols(l, sm);
    return l;
}

// Sets each top afresh from the heights and the scroll value instead of moving it from where it
// was, so repeated calls do not add up. Tops become negative for what is scrolled out above.
void ScrollPaperMenu(PaperMenuLayout& l, const ScreenMetrics& sm, int scroll) {
    // The gap is the width unit cut to a whole number, 60 for 60.7, while widths elsewhere use the
    // full fraction.
    const double a = int16_t(sm.WidthUnit), v = scroll;
    auto& lbl = l.lbl;
    const double y1 = a;
    // Each row starts one gap below the list of the row before. With a gap of 60 and lists 315
    // high, the rows start at 60, 435, 810, 1185 and 1560, and the PO labels, after a double gap,
    // at 1995.
    const double y2 = rnd(y1 + l.cmbclass1.height + a);
    const double y3 = rnd(y2 + l.cmbsub1.height + a);
    const double y4 = rnd(y3 + l.cmbetype.height + a);
    const double y5 = rnd(y4 + l.cmbeset.height + a);
    const double yPO = rnd(y5 + l.cmbeno.height + 2 * a);
    const double yCode = rnd(yPO + lbl[0].height + 2 * a);
    const double g0 = rnd(yCode + l.txtord[0].height + a);
    for (TwipsRect* r : {&l.lbl1[0], &l.cmbclass1, &l.lblhdr1, &lbl[17], &l.cmbclass, &lbl[19], &l.cmbuno}) r->top = y1 - v;
    for (TwipsRect* r : {&l.lbl1[1], &l.cmbsub1, &lbl[18], &l.cmbsub, &lbl[20], &l.cmbmenu}) r->top = y2 - v;
    for (TwipsRect* r : {&l.lbl1[6], &l.cmbetype, &lbl[21], &l.cmbpno}) r->top = y3 - v;
    // One gap higher than its row, so the box begins right at the lower edge of cmbsub1.
    l.txthdr0.top = y3 - a - v;
    for (TwipsRect* r : {&l.lbl1[7], &l.cmbeset, &l.chksno[0], &l.chksno[1]}) r->top = y4 - v;
    for (TwipsRect* r : {&l.lbl1[2], &l.cmbeno, &l.lbl1[3], &l.cmbdte, &l.lbl1[4], &l.cmbdur, &l.lbl1[5], &l.cmbmar,
                         &l.chksno[2], &l.chksno[3], &l.chksno[4]})
        r->top = y5 - v;
    for (int k = 0; k <= 16; ++k) {
        lbl[size_t(k)].top = yPO - v;
        l.txtord[size_t(k)].top = yCode - v;
    }
    const double q = rnd(l.cmbclass1.height);
    double g = g0;
    for (int r = 0; r <= 25; ++r) {
        for (int c = 1; c <= 18; ++c) l.txt[size_t(c)][size_t(r)].top = g - v;
        // Row 0 is set off by a triple gap, and a double gap follows every fifth row. With a gap
        // of 60 and a list height of 315 the step is 495 after row 0, 375 after row 1 and 435
        // after row 5.
        const double gap = r == 0 ? 3 * a : (r % 5 == 0 ? 2 * a : a);
        g = rnd(g + q + gap);
    }
}

// Works from left to right, each edge resting on the one before. It expects widths fresh from
// LayoutPaperMenu: where a caption is too wide, the lists after it are narrowed at the end, and a
// second run would narrow them again.
void PlacePaperMenuCols(PaperMenuLayout& l, const ScreenMetrics& sm) {
    const double a = int16_t(sm.WidthUnit);
    const double x0 = 5 * a;
    for (int i : {0, 1, 6, 7, 2}) place(l.lbl1[size_t(i)], x0);
    const double xC = rnd(x0 + l.lbl1[0].width + a);
    for (TwipsRect* r : {&l.cmbclass1, &l.cmbsub1, &l.cmbetype, &l.cmbeset, &l.cmbeno}) place(*r, xC);
    const double xT = rnd(xC + l.cmbclass1.width + 4 * a);
    for (TwipsRect* r : {&l.txthdr0, &l.lblhdr1, &l.lbl1[3]}) place(*r, xT);
    place(l.cmbdte, rnd(xT + l.lbl1[3].width + a));
    place(l.lbl1[4], rnd(l.cmbdte.left + l.cmbdte.width + 3 * a));
    place(l.cmbdur, rnd(l.lbl1[4].left + l.lbl1[4].width + a));
    place(l.lbl1[5], rnd(l.cmbdur.left + l.cmbdur.width + 3 * a));
    place(l.cmbmar, rnd(l.lbl1[5].left + l.lbl1[5].width + a));
    const double xR = rnd(l.txthdr0.left + l.txthdr0.width + 4 * a);
    for (int k = 17; k <= 21; ++k) place(l.lbl[size_t(k)], xR);
    place(l.chksno[0], xR);
    place(l.chksno[2], xR);
    const double xQ = rnd(xR + l.lbl[17].width + a);
    for (TwipsRect* r : {&l.cmbclass, &l.cmbsub, &l.cmbuno, &l.cmbmenu, &l.cmbpno, &l.chksno[1], &l.chksno[3]}) place(*r, xQ);

    const double p = rnd(l.lbl[0].width);
    // Columns followed by a double gap, counted from 0, so they are grid columns 1, 5, 10 and 15.
    auto wide = [](int index) { return index == 0 || index == 4 || index == 9 || index == 14; };
    double x = x0;
    // Labels and order boxes have 17 columns and the grid 18, numbered from 1, so grid column k +
    // 1 stands under label k and the last one has no label. With a unit of 60 the first three
    // columns start at 300, 960 and 1560.
    for (int k = 0; k <= 17; ++k) {
        if (k <= 16) {
            place(l.lbl[size_t(k)], x);
            place(l.txtord[size_t(k)], x);
        }
        for (int r = 0; r <= 25; ++r) place(l.txt[size_t(k + 1)][size_t(r)], x);
        x = rnd(x + p + (wide(k) ? 2 * a : a));
    }
    place(l.chksno[4], l.lbl[16].left);
    // Where a caption is wider than its units (a small screen), the list after it starts later and
    // keeps its right edge.
    auto after = [a](TwipsRect& box, const TwipsRect& caption, double textWidth) {
        const double right = box.left + box.width;
        // With a unit of 60, cmbeno would start at 1200 and end at 2520. Its caption of 1215 from
        // 300 pushes the start to 1575, and the width becomes 945, so the right edge stays at
        // 2520.
        box.left = std::max(box.left, rnd(caption.left + textWidth + a));
        box.width = right - box.left;
    };
    after(l.cmbeno, l.lbl1[2], l.lbl1[2].width);
    // The caption's text is given as 1230, more than the 1200 of its label box, so the list clears
    // the text and not just the box.
    after(l.cmbeset, l.lbl1[7], 1230.0);
    // "QTs" after "Small" whole.
    l.chksno[4].left = std::max(l.chksno[4].left, rnd(l.chksno[3].left + l.chksno[3].width + a));
}

// Seven label and list rows stand on the left, the code and heading fields on the right, both on
// the same row steps so that they line up across the form.
HeadingsLayout LayoutHeadingsForm(const ScreenMetrics& sm, const QSizeF& screen, double h) {
    HeadingsLayout l;
    const double hu = sm.HeightUnit, wu = sm.WidthUnit;
    // The row step is rounded but the label height below is not: a list height of 315 gives a step
    // of 472 and labels 472.5 high.
    const double R = rnd(1.5 * h);
    l.window = plat::centredIn(screen, sm.Width, sm.Height);
    // Tall enough for its large bold title; the rows below start lower still.
    l.txthdr = {rnd((sm.Width - 55 * wu) / 2), 2 * wu, 55 * wu, 4 * hu};
    const double t0 = rnd(2 * wu + R + 3 * hu);
    auto row = [&](int k) { return t0 + k * R; };
    const double label = 1.5 * h;
    for (int k = 1; k <= 7; ++k) {
        l.lbl[size_t(k)] = {4 * wu, row(k), 12 * wu, label};
        l.cmb1[size_t(k)] = {16 * wu + 3 * hu, row(k), 36 * wu, h};
    }
    // Left edges of the right-hand block, each built on the one before. The small fields at x3 end
    // 96.04 width units after x1, almost level with the right edge of the 96 units wide txthdg.
    const double x0 = 52 * wu + 7 * hu, x1 = x0 + 18 * wu + 3 * hu, x2 = x1 + 68 * wu, x3 = x2 + 15.2 * wu;
    l.lbl[0] = {x0, row(0), 12 * wu, label};
    l.lbl[9] = {x0, row(1), 18 * wu, label};
    l.lbl[10] = {x0, row(2), 18 * wu, label};
    l.cmb1[0] = {x1, row(0), 60 * wu, h};
    l.txtacode = {x1, row(1), 60 * wu, 1.2 * h};
    l.txthdg = {x1, row(2), 96 * wu, 8 * h};
    l.lbl[8] = {x2, row(0), 18 * wu, label};
    l.lbl[11] = {x2, row(1), 13.2 * wu, label};
    l.cmbfsize = {x3, row(0), 12.84 * wu, h};
    l.txtcmbno = {x3, row(1), 12.84 * wu, 1.2 * h};
    l.chkok = {x1, l.txthdg.top + l.txthdg.height + 2 * hu, 18 * wu, label};
    // Three further rows start below row 7 with an extra space of two height units, using the same
    // columns as the rows above.
    const double hidden = rnd(row(7) + R + 2 * hu);
    for (int i = 0; i < 3; ++i) {
        l.lbl[size_t(12 + i)] = {4 * wu, hidden + i * R, 14.4 * wu, label};
        l.cmb1[size_t(8 + i)] = {16 * wu + 3 * hu, hidden + i * R, 36 * wu, h};
    }
    return l;
}
