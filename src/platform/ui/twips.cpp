#include "twips.h"

#include "platform/vbtext.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace plat {
namespace {
int pixels(double twips) { return twipsToPixels(roundHalfEven(twips)); }

class BottomKeeper : public QObject {
public:
    explicit BottomKeeper(QWidget* w) : QObject(w), m_w(w) {
        w->installEventFilter(this);
        w->parentWidget()->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move) fit();
        return false;
    }

private:
    void fit() {
        const int bottom = m_w->parentWidget()->height();
        if (m_w->geometry().bottom() + 1 != bottom) m_w->resize(m_w->width(), std::max(0, bottom - m_w->y()));
    }
    QWidget* m_w;
};
} // namespace

void keepToParentBottom(QWidget* w) { new BottomKeeper(w); }

QRect toPixels(const TwipsRect& r) { return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)); }
void placeTwips(QWidget* w, const TwipsRect& r) { w->setGeometry(toPixels(r)); }
void placeWindowTwips(QWidget* w, const TwipsRect& r) {
    QRect px = toPixels(r);
    const QScreen* sc = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!sc) return w->setGeometry(px);
    // The frame the window has, or before it has one, at least a title bar and a border.
    QMargins frame(1, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w), 1, 1);
    if (const QWindow* h = w->windowHandle()) {
        const QMargins f = h->frameMargins();
        frame = QMargins(std::max(frame.left(), f.left()), std::max(frame.top(), f.top()), std::max(frame.right(), f.right()),
                         std::max(frame.bottom(), f.bottom()));
    }
    const QRect room = sc->availableGeometry().marginsRemoved(frame);
    if (px.width() > room.width() || px.height() > room.height()) {
        w->setGeometry(room);  // its place when it is restored
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
        return;
    }
    px.moveLeft(std::clamp(px.left(), room.left(), room.right() + 1 - px.width()));
    px.moveTop(std::clamp(px.top(), room.top(), room.bottom() + 1 - px.height()));
    w->setGeometry(px);
}

TwipsRect twipsOf(const QWidget* w) {
    const QRect g = w->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel};
}
}
