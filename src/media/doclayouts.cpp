/*
 * Works out control rectangles in twips by plain arithmetic on the screen metrics and on sizes
 * measured from the controls, without touching a widget. Each form's layout centres the window,
 * then goes down the page, deriving later rectangles from ones already filled in, so the order of
 * the assignments matters. The documents and tables layouts share PlaceCountdown and the same rule
 * for the left edge.
 */
#include "doclayouts.h"

#include "platform/vbtext.h"

#include <algorithm>

using plat::roundToInt32;
using plat::TwipsRect;

CountdownPlace PlaceCountdown(const ScreenMetrics& sm, const CountdownSizes& s) {
    const double wu = sm.WidthUnit;
    CountdownPlace p;
    p.lblremtime = {4 * wu, 2 * wu, s.lblremtime.width(), s.lblremtime.height()};
    // With wu 100 and a heading 200 high, the box starts at 200 + 200 + 200 = 600.
    p.txtorv = {4 * wu, p.lblremtime.top + s.lblremtime.height() + 2 * wu, s.txtorv.width(), s.txtorv.height()};
    p.lblmin = {p.txtorv.left + s.txtorv.width() + 2 * wu, p.txtorv.top, s.lblmin.width(), s.lblmin.height()};
    return p;
}

namespace {
// The list's left edge: centred as a box of 0.696 W would be.
double listLeft(double W) { return (W - roundToInt32(W * 3.48 / 5)) / 2; }
} // namespace

DocFormLayout LayoutDocForm(const ScreenMetrics& sm, const QSizeF& screen, const CountdownSizes& sizes,
                            double cmbdocHeight) {
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    DocFormLayout L;
    L.window = plat::centredIn(screen, W, H);
    L.countdown = PlaceCountdown(sm, sizes);
    // The list is narrower than the box that sets its left edge, so it sits left of centre: for W
    // 12000, left is (12000 - 8352) / 2 = 1824 and width 7440, which leaves 2736 on the right.
    L.cmbdoc = {listLeft(W), 2 * wu, roundToInt32(W * 6.2 / 10), cmbdocHeight};
    L.lbl2 = {L.cmbdoc.left, roundToInt32(L.cmbdoc.top + roundToInt32(cmbdocHeight) + 2 * hu), L.cmbdoc.width,
              1.5 * cmbdocHeight};
    L.olewpad = {L.cmbdoc.left, roundToInt32(L.lbl2.top + L.lbl2.height + 2 * hu), L.cmbdoc.width,
                 roundToInt32(H / 2)};
    return L;
}

TableFormLayout LayoutTableForm(const ScreenMetrics& sm, const QSizeF& screen, const CountdownSizes& sizes,
                                double cmbexelHeight) {
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    const double C = roundToInt32(W * 3.48 / 5);
    TableFormLayout L;
    L.window = plat::centredIn(screen, W, H);
    L.countdown = PlaceCountdown(sm, sizes);
    L.cmbexel = {(W - C) / 2, 2 * wu, roundToInt32(W * 6.2 / 10), cmbexelHeight};
    // Takes the full C as its width, so it is truly centred, unlike cmbexel, which shares its left
    // edge.
    L.oleexel = {(W - C) / 2, L.cmbexel.top + roundToInt32(cmbexelHeight) + 2 * hu, C, roundToInt32(H * 4 / 5)};
    return L;
}

FormatsHelpLayout LayoutFormatsHelp(const ScreenMetrics& sm, const QSizeF& screen, double cmbactHeight,
                                    double txthelpTextHeight, double txthdrHeight) {
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    FormatsHelpLayout L;
    L.window = plat::centredIn(screen, W, H);
    L.txthelp = {(W - 49 * wu) / 2, 2 * wu, 49 * wu, std::max<double>(hu, txthelpTextHeight)};
    L.txthdr = {(W - 98 * wu) / 2, L.txthelp.top + L.txthelp.height + 3 * wu, 98 * wu, std::max(2.5 * hu, txthdrHeight)};
    L.cmbact = {L.txthdr.left, L.txthdr.top + L.txthdr.height + hu, 49 * wu, cmbactHeight};
    L.cmbccode = {L.cmbact.left + L.cmbact.width + wu, L.cmbact.top, 13 * wu, cmbactHeight};
    L.cmbscrlan = {L.cmbccode.left + L.cmbccode.width + wu, L.cmbact.top, 40 * wu, cmbactHeight};
    L.cmbcom = {L.cmbscrlan.left + L.cmbscrlan.width + wu, L.cmbact.top, 74 * wu, cmbactHeight};
    // Takes what is left of the heading's width, 98 - 49 - 3 = 46 wu, and so ends flush with
    // txthdr. Its rectangle overlaps those of cmbccode and cmbscrlan.
    L.txtfmt = {L.cmbact.left + L.cmbact.width + 3 * wu, L.cmbact.top, L.txthdr.width - L.cmbact.width - 3 * wu, 3 * hu};
    L.lblremove = {L.txtfmt.left + L.txtfmt.width + 3 * wu, L.cmbact.top, 10 * wu, 3 * hu};
    const double rows = L.cmbact.top + 3 * hu + hu;
    for (int i = 1; i <= 23; ++i) {
        // Six to a row, counted from 1: i = 7 gives row 1, col 0, and i = 23 gives row 3, col 4.
        const int row = (i - 1) / 6, col = (i - 1) % 6;
        L.txtlang[size_t(i)] = {L.cmbact.left + col * 30 * wu, rows + row * 4 * hu, 29 * wu, 3 * hu};
    }
    // Four rows of 4 hu clear the grid, whose last boxes end at rows + 15 hu; a fifth row would
    // run into this box.
    L.txtmat = {L.cmbact.left, rows + 4 * 4 * hu, W - 20 * wu, 36 * hu};
    return L;
}
