#pragma once
// Layouts are computed in twips (platform/twips.h); only here do they become device-independent
// pixels.
#include "platform/twips.h"

#include <QRect>
#include <QScrollBar>
#include <QWidget>

namespace plat {
// Each value rounded to the nearest whole twip (halves to even), then to pixels.
QRect toPixels(const TwipsRect& r);
void placeTwips(QWidget* w, const TwipsRect& r);
// A window of its own placed at a rectangle laid out to the screen: moved inside the screen's
// work area when its frame would cross the edge, and maximised, keeping its frame, when it is
// larger than the work area less a title bar (a window designed to fill the whole screen).
void placeWindowTwips(QWidget* window, const TwipsRect& r);
// A scroll bar laid out a fixed height runs down beside the rows it scrolls: from then on,
// wherever it is placed, its bottom stays at its parent's, as the window is resized too.
void keepToParentBottom(QWidget* w);
// The rows a bar scrolls, laid out by hand in `area`, follow the user as a scrolled view does:
// the wheel over them turns the bar, and a control that takes the focus out of view is brought
// into it. `unitsPerPixel` is how far the bar's value moves the rows by one pixel.
void scrollWithBar(QWidget* area, QScrollBar* bar, double unitsPerPixel);
// The rectangle of a widget back in twips (15 per pixel), for tests and read-backs.
TwipsRect twipsOf(const QWidget* w);
}
