/*
 * Computes where the viewer windows' controls stand, in twips, from the screen's metrics and size;
 * nothing here touches a widget. Each form's layout centres the window first, then places controls
 * one from another, so a rectangle must be set before those that read it. PictureZoomTick works on
 * kept state instead: its caller hands the same zoom, boxes and image back at each tick.
 */
#include "viewerlayouts.h"

#include "platform/vbtext.h"

#include <algorithm>
#include <cmath>

using namespace plat;
using namespace viewerdesign;

namespace {
// The count-down's column at the left edge: label, box under it, unit under the box.
CountdownPlace countdownColumn(double wu) {
    CountdownPlace c;
    // With wu 100 the label's top is 100, the box's 100 + 255 + 200 = 555 and the unit's 555 + 315
    // + 200 = 1070.
    c.lblremtime = {3 * wu, wu, kLabelWidth, kLabelHeight};
    c.txtorv = {3 * wu, c.lblremtime.top + kLabelHeight + 2 * wu, kMinutesWidth, kMinutesHeight};
    c.lblmin = {3 * wu, c.txtorv.top + kMinutesHeight + 2 * wu, kLabelWidth, kLabelHeight};
    return c;
}

double rounded(double v) { return roundToInt32(v); }

bool inRange(const PictureZoom& z, double side) { return z.ZoomMin <= side && side <= z.ZoomMax; }
} // namespace

PictureFormLayout LayoutPictureForm(const ScreenMetrics& sm, const QSizeF& screen) {
    PictureFormLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.window = centredIn(screen, W, H);
    L.countdown = countdownColumn(wu);
    const TwipsRect& label = L.countdown.lblremtime;
    L.cmbpic = {label.left + label.width + 2 * wu, wu, 70 * wu, kListHeight};
    L.cmbspeed = {L.cmbpic.width + 22 * wu, wu, 15 * wu, kListHeight};
    L.imgpic = {L.cmbpic.left, wu + kListHeight + wu, W - 20 * wu, H - 20 * hu};
    // The bars' left and top read their designed thickness before it is replaced.
    L.vsc = {L.window.left + L.window.width - 1.35 * kBarThickness, 0, rounded(3.5 * wu), rounded(L.window.top + 0.8 * H)};
    L.hsc = {L.window.left, L.window.height - 3 * kBarThickness, rounded(L.window.left + 0.8 * W), 3 * hu};
    // The bar's maximum is a 16-bit value.
    L.vscMax = int(std::min(2 * L.window.height, 32767.0));
    return L;
}

TwipsRect PictureOwnSizePlace(const PictureFormLayout& L, const QSizeF& own, double windowWidth) {
    // In a window 12000 wide, a picture of 4000 starts at 4000 if the list starts further left;
    // one of 14000 would start at -1000 and takes the list's left instead.
    const double centred = (windowWidth - own.width()) / 2;
    return {std::max(centred, L.imgpic.left), L.cmbpic.top + 2 * L.cmbpic.height, own.width(), own.height()};
}

double ScrollPictureV(const ScreenMetrics& sm, double windowHeight, int value) {
    return std::floor((sm.Height + 9.0 * sm.HeightUnit - windowHeight) / 2) - value;
}

double ScrollPictureH(const ScreenMetrics& sm, int value) { return 10.0 * sm.WidthUnit - value; }

void PictureZoomTick(PictureZoom& z, ZoomBoxes& b, TwipsRect& image, const QSizeF& window, double wu) {
    // A txtsize of 0 asks for a restart: the sizes, window, limits and step are taken anew.
    // Otherwise the state runs on from the tick before.
    z.ZoomStarted = int16_t(b.txtsize);
    if (z.ZoomStarted == 0) {
        z.ZoomHeight = b.txth;
        z.ZoomWidth = b.txtw;
        z.ZoomWindowHeight = window.height();
        z.ZoomWindowWidth = window.width();
        z.ZoomMin = 1000;
        z.ZoomMax = 14000;
        z.ZoomStep = 5 * wu;
        b.txtsize = 1;
    }
    z.ZoomStarted = 1;
    switch (b.mode) {
    // Modes 2 and 3 move both sides by the step; 4 to 7 move one side, write it to its box and set
    // txtsize to 0, so that the next tick starts again from the boxes.
    case 2: z.ZoomHeight += z.ZoomStep; z.ZoomWidth += z.ZoomStep; break;
    case 3: z.ZoomHeight -= z.ZoomStep; z.ZoomWidth -= z.ZoomStep; break;
    case 4: z.ZoomWidth += 5 * wu; b.txtw = z.ZoomWidth; b.txtsize = 0; break;
    case 5: z.ZoomWidth = b.txtw - 5 * wu; b.txtw = z.ZoomWidth; b.txtsize = 0; break;
    case 6: z.ZoomHeight = b.txth + 5 * wu; b.txth = z.ZoomHeight; b.txtsize = 0; break;
    case 7: z.ZoomHeight = b.txth - 5 * wu; b.txth = z.ZoomHeight; b.txtsize = 0; break;
    default: break;
    }
    // A side outside 1000 to 14000 leaves the image's side as it was. With wu 100, mode 2 takes a
    // height of 4000 to 4500, and in a window 9000 high the top becomes 2250.
    if (inRange(z, z.ZoomHeight)) {
        image.height = z.ZoomHeight;
        image.top = (z.ZoomWindowHeight - z.ZoomHeight) / 2;
        b.txth = z.ZoomHeight;
    }
    if (inRange(z, z.ZoomWidth)) {
        image.width = z.ZoomWidth;
        image.left = (z.ZoomWindowWidth - z.ZoomWidth) / 2;
        b.txtw = z.ZoomWidth;
    }
}

VideoFormLayout LayoutVideoForm(const ScreenMetrics& sm, const QSizeF& screen) {
    VideoFormLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.window = centredIn(screen, W, H);
    L.countdown = countdownColumn(wu);
    const TwipsRect& label = L.countdown.lblremtime;
    L.cmbavi = {label.left + label.width + 2 * wu, wu, 70 * wu, kListHeight};
    // Two width units short of the window's right edge: a screen's width less 20 units runs past
    // a small screen's edge from where the player starts.
    L.player = {L.cmbavi.left, std::floor(L.cmbavi.top + kListHeight + wu), std::floor(W - L.cmbavi.left - 2 * wu), H - 12 * hu};
    L.defaultPlayer = L.player;
    L.defaultPlayer.height -= 10 * hu;
    return L;
}

TwipsRect VideoScreenSize(int index, const TwipsRect& player, const QSizeF& window, const TwipsRect& defaultPlayer) {
    static constexpr double kScale[] = {0, 0.25, 0.5, 1, 2};
    if (index <= 0 || index > 4) return defaultPlayer;
    TwipsRect r = player;
    // The scale applies to the window, not to the player's present size, so repeated choices do
    // not add up. In a window 12000 wide, index 2 gives a width of 6000 and a left of 3000; index
    // 4 gives 24000 and -6000, past both edges.
    r.height = window.height() * kScale[index];
    r.width = window.width() * kScale[index];
    r.left = (window.width() - r.width) / 2;
    return r;
}

PdfFormLayout SizePdfForm(const ScreenMetrics& sm, const QSizeF& screen) {
    PdfFormLayout L;
    const double H = sm.Height, W = sm.Width, HU = sm.HeightUnit, WU = sm.WidthUnit;
    L.window = centredIn(screen, W, H);
    CountdownPlace& c = L.countdown;
    c.lblremtime = {4 * WU, 2 * WU, kLabelWidth, kLabelHeight};
    c.txtorv = {4 * WU, c.lblremtime.top + kLabelHeight + 2 * WU, kMinutesWidth, kMinutesHeight};
    c.lblmin = {c.txtorv.left + kMinutesWidth + 2 * WU, c.txtorv.top, kLabelWidth, kLabelHeight};
    // The label and the document below take this left and width, so a change here moves all three.
    // At W 10000 the left is 1520.
    L.cmbpdf = {(W - rounded(W * 3.48 / 5)) / 2, 2 * WU, rounded(L.window.width * 6.2 / 10), kListHeight};
    L.lbl2 = {L.cmbpdf.left, rounded(L.cmbpdf.top + kListHeight + 2 * HU), L.cmbpdf.width, 1.5 * kListHeight};
    L.olepdf = {L.cmbpdf.left, rounded(L.lbl2.top + L.lbl2.height + 2 * HU), L.cmbpdf.width, rounded(H / 2)};
    return L;
}

ExplorerLayout SizeExplorerForm(const ScreenMetrics& sm, const QSizeF& screen) {
    ExplorerLayout L;
    const double H = sm.Height, W = sm.Width, HU = sm.HeightUnit, WU = sm.WidthUnit;
    L.window = centredIn(screen, W, H);
    // The file list and the drive box take their places and widths from this rectangle.
    L.dirdir = {5 * WU, 2 * HU, 50 * WU, 40 * HU};
    L.filelist = {L.dirdir.left + L.dirdir.width + 2 * WU, 2 * HU, rounded(L.dirdir.width), rounded(L.dirdir.height)};
    L.drvdir = {L.dirdir.left, rounded(L.dirdir.top + L.dirdir.height + 2 * HU), rounded(L.dirdir.width), kListHeight};
    return L;
}
