#pragma once
// The viewers' layouts and the pictures window's zoom steps: pure functions from the screen
// metrics (H by W, units hu and wu) and the controls' designed sizes to twips rectangles.
#include "countdownplace.h"
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>

// Designed sizes of the controls whose height or width the layouts keep.
namespace viewerdesign {
inline constexpr double kLabelWidth = 1365, kLabelHeight = 255;    // lblremtime, lblmin
inline constexpr double kMinutesWidth = 855, kMinutesHeight = 315;  // txtorv
inline constexpr double kListHeight = 315;                          // the combo boxes
inline constexpr double kBarThickness = 255;                        // vsc's width, hsc's height
}

struct PictureFormLayout {
    plat::TwipsRect window;
    CountdownPlace countdown;
    plat::TwipsRect cmbpic, cmbspeed, imgpic, vsc, hsc;
    int vscMax = 0;
};
PictureFormLayout LayoutPictureForm(const ScreenMetrics& sm, const QSizeF& screenTwips);

// A picture at its own size (twips): centred across the window below the list, but never left of
// the list, so that the count-down's column beside it stays clear, however wide the picture.
plat::TwipsRect PictureOwnSizePlace(const PictureFormLayout& L, const QSizeF& own, double windowWidth);

// The image's top for the vertical bar's value, and its left for the horizontal one's.
double ScrollPictureV(const ScreenMetrics& sm, double windowHeight, int value);
double ScrollPictureH(const ScreenMetrics& sm, int value);

// The zoom animation of the pictures window; cleared at each load.
struct PictureZoom {
    double ZoomStep = 0;
    double ZoomHeight = 0, ZoomWidth = 0;
    double ZoomMax = 0, ZoomMin = 0;
    double ZoomWindowHeight = 0, ZoomWindowWidth = 0;
    int16_t ZoomStarted = 0;
};

// What one tick reads and writes besides the zoom state: the hidden boxes txtindx, txth,
// txtw and txtsize as numbers, and the image's rectangle, of which only the sides in range move.
struct ZoomBoxes {
    int mode = 0;          // txtindx: 2 to 7
    double txth = 0, txtw = 0;
    int txtsize = 0;       // 0: restart at this tick
};
void PictureZoomTick(PictureZoom& z, ZoomBoxes& boxes, plat::TwipsRect& image, const QSizeF& window, double wu);

struct VideoFormLayout {
    plat::TwipsRect window;
    CountdownPlace countdown;
    plat::TwipsRect cmbavi, player;
    plat::TwipsRect defaultPlayer;  // what txtssize(0..3) keep: height 10 hu less
};
VideoFormLayout LayoutVideoForm(const ScreenMetrics& sm, const QSizeF& screenTwips);

// The player's rectangle for mnudsize(index): 0 the default rectangle, 1 a quarter, 2 half,
// 3 the window, 4 double the window, centred sideways with its top unchanged.
plat::TwipsRect VideoScreenSize(int index, const plat::TwipsRect& player, const QSizeF& window,
                                const plat::TwipsRect& defaultPlayer);

struct PdfFormLayout {
    plat::TwipsRect window;
    CountdownPlace countdown;
    plat::TwipsRect cmbpdf, lbl2, olepdf;
};
PdfFormLayout SizePdfForm(const ScreenMetrics& sm, const QSizeF& screenTwips);

struct ExplorerLayout {
    plat::TwipsRect window, dirdir, filelist, drvdir;
};
ExplorerLayout SizeExplorerForm(const ScreenMetrics& sm, const QSizeF& screenTwips);
