#include "twips.h"

#include "platform/vbtext.h"

namespace plat {
namespace {
int pixels(double twips) { return twipsToPixels(roundHalfEven(twips)); }
}

QRect toPixels(const TwipsRect& r) { return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)); }
void placeTwips(QWidget* w, const TwipsRect& r) { w->setGeometry(toPixels(r)); }
TwipsRect twipsOf(const QWidget* w) {
    const QRect g = w->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel};
}
}
