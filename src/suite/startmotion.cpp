/*
 * Computes label and window places from the screen size, in units rounded to whole twips before
 * they are multiplied, so that places stay in step with each other.
 */
#include "startmotion.h"

#include "platform/vbtext.h"

#include <cmath>

using plat::roundToInt32;

StartLayout LayoutStartScreen(const ScreenMetrics& sm, const QSizeF& screen) {
    StartLayout out;
    const int height = sm.Height, width = sm.Width;
    out.window = plat::centredIn(screen, width, height);
    const int h = roundToInt32(height / 100.0), w = roundToInt32(width / 100.0);
    out.lblsta[0] = {3 * w, 10 * h, 50 * w, 13 * h};
    out.lblsta[1] = {3 * w, 75 * h, 50 * w, 13 * h};
    out.lblsta[2] = {roundToInt32((width - 50.0 * w) / 2.0), roundToInt32((height - 18.0 * h) / 2.0), 50 * w, 18 * h};
    return out;
}

// At width 28800, k is 101 and u is 800: step 0 gives 800 and 28000, step 10 gives 3830 and 24970.
std::pair<int, int> SlideLefts(double screenWidth, int n) {
    const int k = roundToInt32(screenWidth / 284.0), u = roundToInt32(screenWidth / 36.0);
    return {u + 3 * k * n, 35 * u - 3 * k * n};
}

QPoint CirclePosition(double screenWidth, double screenHeight, double angle) {
    const int a = roundToInt32(screenWidth / 100.0), b = roundToInt32(screenHeight / 100.0);
    const int r = 12 * a;
    // Both offsets are subtracted, so angle 0 is the circle's leftmost point and a quarter turn
    // its top.
    const int dx = roundToInt32(r * std::cos(angle)), dy = roundToInt32(r * std::sin(angle));
    return {24 * a - dx, 40 * b - dy};
}
