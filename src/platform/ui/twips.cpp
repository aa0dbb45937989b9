#include "twips.h"

#include "platform/seams.h"

#include <cmath>

namespace plat {
QRect toPixels(const TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}
void placeTwips(QWidget* w, const TwipsRect& r) { w->setGeometry(toPixels(r)); }
void placeTwips(QWidget* w, double l, double t, double wd, double h) {
    placeTwips(w, TwipsRect{int(std::nearbyint(l)), int(std::nearbyint(t)), int(std::nearbyint(wd)), int(std::nearbyint(h))});
}
TwipsRect twipsOf(const QWidget* w) {
    const QRect g = w->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel};
}
}
