#pragma once
// The welcome screens' animation, shared by the suite's start screen and the e-books one: the
// window at the usable screen size with its three labels, the two labels that slide towards
// each other, and the title that jumps around a circle. All in twips.
#include "platform/twips.h"
#include "suite/types.h"

#include <QPoint>
#include <QSizeF>
#include <array>
#include <utility>

struct StartLayout {
    plat::TwipsRect window;
    std::array<plat::TwipsRect, 3> lblsta;
};
// The window at the usable screen size, centred on the full screen, and its three labels.
StartLayout LayoutStartScreen(const ScreenMetrics& sm, const QSizeF& screenTwips);
// Lefts of lblsta(0) and lblsta(1) at slide step n on a screen screenWidth twips wide.
std::pair<int, int> SlideLefts(double screenWidth, int n);
// Left and top of lblsta(2) at the given angle (radians).
QPoint CirclePosition(double screenWidth, double screenHeight, double angle);
