/*
 * Turns rectangles laid out in twips into widget and window geometry in pixels, and back again.
 * Two event filters keep layouts placed by hand in step afterwards: one stretches a widget to its
 * parent's bottom edge, the other turns wheel and focus changes into moves of a scroll bar. Each
 * filter is a QObject child of the widget it serves, so Qt deletes it with that widget and its
 * creator keeps no pointer.
 */
#include "twips.h"

#include "platform/vbtext.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace plat {
namespace {
int pixels(double twips) { return twipsToPixels(roundHalfEven(twips)); }

// The widget must already have its parent when this is made, because the constructor puts the
// filter on that parent as well as on the widget.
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
    // QRect's bottom() is the last row inside, hence the + 1. With a parent 400 high and the
    // widget at y 100 the height becomes 300. That resize comes back through the filter, finds the
    // bottom already in place and stops.
    void fit() {
        const int bottom = m_w->parentWidget()->height();
        if (m_w->geometry().bottom() + 1 != bottom) m_w->resize(m_w->width(), std::max(0, bottom - m_w->y()));
    }
    QWidget* m_w;
};

class BarFollower : public QObject {
public:
    BarFollower(QWidget* area, QScrollBar* bar, double unitsPerPixel)
        : QObject(area), m_area(area), m_bar(bar), m_unitsPerPixel(unitsPerPixel) {
        area->installEventFilter(this);
        for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) watch(w);
        // The signal covers the whole application, so bringIntoView sorts out the widgets that lie
        // outside the area.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { bringIntoView(now); });
    }

protected:
    // A wheel turned over the rows turns the bar of its direction, unless what it is over
    // scrolls itself.
    bool eventFilter(QObject* o, QEvent* e) override {
        // Polished, a child is whole: what kind it is can be told.
        if (o == m_area && e->type() == QEvent::ChildPolished)
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) watch(w);
        if (e->type() != QEvent::Wheel || !m_bar->isVisible() || !m_bar->isEnabled()) return false;
        const QPoint turn = static_cast<QWheelEvent*>(e)->angleDelta();
        // A diagonal turn counts as vertical; only one with no vertical part goes to a horizontal
        // bar.
        const bool sideways = turn.x() != 0 && turn.y() == 0;
        if (sideways != (m_bar->orientation() == Qt::Horizontal)) return false;
        QCoreApplication::sendEvent(m_bar, e);
        return true;
    }

private:
    // These kinds use the wheel themselves. A scroll bar is a slider too, so it gets no filter and
    // the event sent on to it does not come back here.
    void watch(QWidget* w) {
        if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return;
        w->installEventFilter(this);  // once, however often asked
    }
    // The area less the strips its own scroll bars take at its edges.
    QRect openView() const {
        QRect v = m_area->rect();
        for (const QScrollBar* b : m_area->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (!b->isVisible()) continue;
            const QRect g = b->geometry();
            if (b->orientation() == Qt::Horizontal) {
                // The half of the area a bar's centre lies in tells which edge it covers. In an
                // area 300 wide, a vertical bar starting at x 284 leaves 283 as the last open
                // column.
                if (g.center().y() < v.center().y()) v.setTop(std::max(v.top(), g.bottom() + 1));
                else v.setBottom(std::min(v.bottom(), g.top() - 1));
            } else if (g.center().x() > v.center().x()) {
                v.setRight(std::min(v.right(), g.left() - 1));
            } else {
                v.setLeft(std::max(v.left(), g.right() + 1));
            }
        }
        return v;
    }
    void bringIntoView(QWidget* now) {
        if (!now || qobject_cast<QScrollBar*>(now) || !m_area->isAncestorOf(now) || !now->isVisible()) return;
        const QRect r(now->mapTo(m_area, QPoint(0, 0)), now->size()), v = openView();
        const bool across = m_bar->orientation() == Qt::Horizontal;
        // Negative lo means the control starts before the view, positive hi that it ends past it.
        const int lo = across ? r.left() - v.left() : r.top() - v.top();
        const int hi = across ? r.right() - v.right() : r.bottom() - v.bottom();
        int shift = 0;  // pixels the rows move back
        // The smaller of lo and hi keeps a control longer than the view from losing its start. In
        // a view of 0 to 199, a control at 180 to 229 shifts by 30, while one at 50 to 299 shifts
        // by 50, not 100.
        if (lo < 0) shift = lo;
        else if (hi > 0) shift = std::min(lo, hi);
        if (shift != 0) m_bar->setValue(m_bar->value() + int(std::lround(shift * m_unitsPerPixel)));
    }
    QWidget* m_area;
    QScrollBar* m_bar;
    double m_unitsPerPixel;
};
} // namespace

void keepToParentBottom(QWidget* w) { new BottomKeeper(w); }

void scrollWithBar(QWidget* area, QScrollBar* bar, double unitsPerPixel) { new BarFollower(area, bar, unitsPerPixel); }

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
        // The larger value on each side is taken, so a window whose frame is not yet reported
        // still leaves space for a title bar.
        frame = QMargins(std::max(frame.left(), f.left()), std::max(frame.top(), f.top()), std::max(frame.right(), f.right()),
                         std::max(frame.bottom(), f.bottom()));
    }
    const QRect room = sc->availableGeometry().marginsRemoved(frame);
    if (px.width() > room.width() || px.height() > room.height()) {
        w->setGeometry(room);  // its place when it is restored
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
        return;
    }
    // The size test above keeps each upper bound from falling below its lower one, as std::clamp
    // requires. With room from 1 to 1918, a window 400 wide may have its left at 1 to 1519.
    px.moveLeft(std::clamp(px.left(), room.left(), room.right() + 1 - px.width()));
    px.moveTop(std::clamp(px.top(), room.top(), room.bottom() + 1 - px.height()));
    w->setGeometry(px);
}

// Sizes and places come back as whole multiples of a pixel's twips, so a rectangle that fell
// between pixels does not return exactly.
TwipsRect twipsOf(const QWidget* w) {
    const QRect g = w->geometry();
    return {g.x() * kTwipsPerPixel, g.y() * kTwipsPerPixel, g.width() * kTwipsPerPixel, g.height() * kTwipsPerPixel};
}
}
