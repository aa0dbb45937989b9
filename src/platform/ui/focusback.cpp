#include "focusback.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace plat {
namespace {
bool isMenu(const QWidget* w) { return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w); }

// The last control that had the keys and was not a menu: a menu bar pressed by its letter keeps
// the focus while its entry opens a window, and the user's control is the one before it.
QPointer<QWidget>& lastControl() {
    static QPointer<QWidget> w;
    return w;
}
void followFocus() {
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now && !isMenu(now)) lastControl() = now;
    });
    if (QWidget* now = QApplication::focusWidget(); now && !isMenu(now)) lastControl() = now;
}

// The window a control is in: its frame in the main window's work area, or its own window.
const QWidget* frameHolding(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p) || p->isWindow()) return p;
    return nullptr;
}

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled() && w->window()->isVisible(); }

void focusFirstIn(QWidget* window);

void giveBack(QWidget* opener) {
    QWidget* top = opener->window();
    if (!top->isActiveWindow()) top->activateWindow();
    for (QWidget* p = opener->parentWidget(); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    if (!opener->isWindow()) opener->setFocus(Qt::ActiveWindowFocusReason);
    else if (const QWidget* f = opener->focusWidget(); !f || isMenu(f)) focusFirstIn(opener);
}

// The keys given back once the closed window has gone, unless another window took them on
// purpose. A window that goes with the closed one (one shown over it, unloaded after it) may still
// hold them for a moment: it is looked at again a few turns later.
void settleKeys(QPointer<QWidget> opened, QPointer<QWidget> opener, int turnsLeft) {
    if (opened && opened->isVisible()) return;  // shown again
    if (!usable(opener)) return;
    QWidget* now = QApplication::focusWidget();
    // Another window that has the keys took them on purpose (one the close opened).
    if (now && frameHolding(now) != frameHolding(opener) && (!opened || frameHolding(now) != frameHolding(opened))) {
        if (turnsLeft > 0 && Forms::belongsToOpener(now->window()))
            QTimer::singleShot(0, qApp, [opened, opener, turnsLeft] { settleKeys(opened, opener, turnsLeft - 1); });
        return;
    }
    if (now == opener) return;
    giveBack(opener);
}

class FocusBack : public QObject {
public:
    static constexpr const char* kName = "focusBack";
    FocusBack(QWidget* opened, QWidget* opener) : QObject(opened), m_opened(opened), m_opener(opener) {
        setObjectName(QLatin1String(kName));
        opened->installEventFilter(this);
    }
    void setOpener(QWidget* opener) { m_opener = opener; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_opened && e->type() == QEvent::Hide) {
            // After the window system and the closing window have had their say.
            QTimer::singleShot(0, qApp, [opened = m_opened, opener = m_opener] { settleKeys(opened, opener, 3); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    QPointer<QWidget> m_opened;
    QPointer<QWidget> m_opener;
};

bool takesInput(QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<QTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) return !e->isReadOnly();
    return qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
}
} // namespace

QWidget* userControl() {
    followFocus();
    QWidget* now = QApplication::focusWidget();
    if (!isMenu(now)) return now;
    // A menu is a window of its own: the window of the bar (or menu) it opened from counts.
    const QWidget* bar = now;
    while (bar && qobject_cast<const QMenu*>(bar)) bar = bar->parentWidget();
    if (!bar) return now;
    if (lastControl() && lastControl()->window() == bar->window()) return lastControl();
    return now;
}

void focusBackOnClose(QWidget* opened) {
    QWidget* now = userControl();
    // Gone straight to the menu bar, the user had no control of the window's own: the window
    // takes the keys back, into its first control, rather than its bar keeping them unseen.
    if (isMenu(now)) {
        QWidget* bar = now;
        while (bar && qobject_cast<QMenu*>(bar)) bar = bar->parentWidget();
        now = bar ? bar->window() : nullptr;
    }
    if (!now || isMenu(now) || now == opened || opened->isAncestorOf(now)) return;
    if (auto* back = opened->findChild<QObject*>(QLatin1String(FocusBack::kName), Qt::FindDirectChildrenOnly))
        static_cast<FocusBack*>(back)->setOpener(now);
    else new FocusBack(opened, now);
}

void sayAbout(QWidget* box, const QString& text) {
    const QPointer<QWidget> named(box);
    say(text);
    if (!named || !usable(named)) return;
    giveBack(named);
}

namespace {
void focusFirstIn(QWidget* window) {
    const QWidget* had = QApplication::focusWidget();
    focusFirstInput(window);
    if (QApplication::focusWidget() == had && had && isMenu(had)) window->setFocus(Qt::ActiveWindowFocusReason);
}
} // namespace

void focusFirstInput(QWidget* window) {
    QWidget* start = window;
    QWidget* w = start->nextInFocusChain();
    for (; w && w != start; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w)) continue;
        // The edit part of a drop-down list is reached through its list.
        QWidget* control = w->focusProxy() ? w->focusProxy() : w;
        if (takesInput(control, window)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
}
