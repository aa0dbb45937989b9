#pragma once
// Layouts are computed in twips; only here do they become device-independent pixels.
#include <QRect>
#include <QWidget>

namespace plat {
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipsRect&) const = default;
};
QRect toPixels(const TwipsRect& r);
void placeTwips(QWidget* w, const TwipsRect& r);
void placeTwips(QWidget* w, double left, double top, double width, double height);
// The rectangle of a widget back in twips (15 per pixel), for tests and read-backs.
TwipsRect twipsOf(const QWidget* w);
}
