#include "keyboard.h"
#include "controls.h"
#include "keepkeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>

namespace plat {
// Keys reach a button before its window, so the filter sits on the application.
KeyboardConventions::KeyboardConventions(QObject* owner) : QObject(owner) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardConventions::~KeyboardConventions() { QCoreApplication::instance()->removeEventFilter(this); }

namespace {
// Alt and a letter is a command key; where no shortcut took it, the box it reaches would type
// the letter. AltGr (Ctrl+Alt on some systems) still types the characters it gives.
bool unusedAltLetter(QObject* watched, const QKeyEvent* k) {
    if (!(k->modifiers() & Qt::AltModifier) || (k->modifiers() & Qt::ControlModifier) || k->text().isEmpty() ||
        !k->text().at(0).isPrint())
        return false;
    return qobject_cast<QLineEdit*>(watched) || qobject_cast<QTextEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched) ||
           qobject_cast<QAbstractSpinBox*>(watched) || qobject_cast<QComboBox*>(watched);
}
// The window a control stands in: its work-area window, or its own window.
QWidget* frameOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p)) return p;
    return nullptr;
}

// The menu bar on show in this window (not one of a window inside it).
QMenuBar* shownBarOf(QWidget* window) {
    if (!window) return nullptr;
    for (QMenuBar* b : window->findChildren<QMenuBar*>())
        if (b->isVisible() && b->isEnabled() && frameOf(b) == window) return b;
    return nullptr;
}

bool hasEntryInSight(const QMenuBar* bar, const QKeySequence& alt) {
    for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == alt) return true;
    return false;
}

// Handed on as the bar's own letter shared with another entry would reach it: the bar's entries
// in sight decide (one opened or run, several highlighted in turn).
void letterTo(QMenuBar* bar, const QKeySequence& alt) {
    hiddenEntriesTakeNoLetter(bar);
    QShortcutEvent handed(alt, 0, true);
    QCoreApplication::sendEvent(bar, &handed);
}

// Whether `over` is a window of the suite stacked above `top` for certain: one kept over it (its
// opener chain reaches `top`). The class's period window is not counted: the teacher works on
// under it by the menus of TAVRIN and the time table (Stop, Back), which drop over it.
bool stacksAbove(const QWidget* over, const QWidget* top) {
    if (over == classWindow()) return false;
    const QWindow* mine = top->windowHandle();
    for (const QWindow* w = over->windowHandle(); w && mine; w = w->transientParent())
        if (w->transientParent() == mine) return true;
    return false;
}

// A plain Alt is the bar's too: Qt's bar takes it on its way up to the window.
bool plainAlt(const QKeyEvent& k) {
    return (k.key() == Qt::Key_Alt || k.key() == Qt::Key_Meta) && !(k.modifiers() & ~(Qt::AltModifier | Qt::MetaModifier));
}

QKeySequence altLetter(const QKeyEvent& k) {
    const int key = k.key();
    const bool letter = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    if (!letter || (k.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier)) || !(k.modifiers() & Qt::AltModifier))
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
}
} // namespace

bool KeyboardConventions::barOutOfSight(const QWidget* window) {
    const QWidget* top = window ? window->window() : nullptr;
    if (!top || !top->isVisible()) return false;
    QRect bar = top->rect();
    if (auto* main = qobject_cast<const QMainWindow*>(top); main && main->menuWidget() && main->menuWidget()->isVisible())
        bar = main->menuWidget()->geometry();
    bar.moveTopLeft(top->mapToGlobal(bar.topLeft()));
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == top || !w->isVisible() || w->isMinimized()) continue;
        const Qt::WindowType t = w->windowType();
        if (t == Qt::Popup || t == Qt::ToolTip || t == Qt::Desktop) continue;
        if (stacksAbove(w, top) && w->frameGeometry().contains(bar)) return true;
    }
    return false;
}

QWidget* KeyboardConventions::workingWindow() {
    QWidget* active = QApplication::activeWindow();
    if (!active) return nullptr;
    QWidget* keys = QApplication::focusWidget();
    if (keys && keys->window() == active) {
        QWidget* frame = frameOf(keys);
        if (frame != active) return frame;
    }
    // The keys on the work area itself, or on no control: its active window is the one in front.
    for (QMdiArea* area : active->findChildren<QMdiArea*>())
        if (area->isVisible() && area->activeSubWindow() && area->activeSubWindow()->isVisible()) return area->activeSubWindow();
    return active;
}

bool KeyboardConventions::eventFilter(QObject* watched, QEvent* e) {
    // A bar's letter is a shortcut of the whole top-level window: the bars of the work area's
    // windows would all take it. Only the bar of the window the user works in does; another
    // window's (under it or beside it) hands it to that bar.
    if (e->type() == QEvent::Shortcut) {
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (!bar) return false;
        hiddenEntriesTakeNoLetter(bar);
        // A bar out of the user's sight under another window of the suite takes no letter.
        if (barOutOfSight(bar)) return true;
        QWidget* working = workingWindow();
        if (!working || frameOf(bar) == working) return false;
        const QKeySequence alt = static_cast<QShortcutEvent*>(e)->key();
        if (QMenuBar* own = shownBarOf(working); own && own != bar && hasEntryInSight(own, alt)) letterTo(own, alt);
        return true;
    }
    // Alt alone on a window whose bar is out of sight under another window of the suite: no bar
    // the user cannot see takes the keys.
    if ((e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        watched->isWidgetType() && plainAlt(*static_cast<QKeyEvent*>(e)) && !QApplication::activePopupWidget() &&
        barOutOfSight(static_cast<QWidget*>(watched)))
        return true;
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // The keys on none of the work area's windows (on the area itself): the letter reached no bar,
    // and goes to that of the window in front.
    if (const QKeySequence alt = altLetter(*k); !alt.isEmpty() && watched->isWidgetType() && !qobject_cast<QMenu*>(watched) &&
                                                !qobject_cast<QMenuBar*>(watched) && !QApplication::activePopupWidget()) {
        QWidget* working = workingWindow();
        QWidget* keys = QApplication::focusWidget();
        if (working && qobject_cast<QMdiSubWindow*>(working) && !(keys && working->isAncestorOf(keys)) && keys != working)
            if (QMenuBar* own = shownBarOf(working); own && hasEntryInSight(own, alt)) {
                letterTo(own, alt);
                return true;
            }
    }
    if (unusedAltLetter(watched, k)) return true;
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier)) return false;
    auto* b = qobject_cast<QAbstractButton*>(watched);
    // A check box or option takes Space; Enter there belongs to the window. A round button
    // that is never marked is a push button.
    if (!b || !b->hasFocus() || !b->isEnabled() ||
        ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isCheckable()))
        return false;
    // Qt presses these itself.
    if (auto* p = qobject_cast<QPushButton*>(b); p && (p->autoDefault() || p->isDefault())) return false;
    b->click();
    return true;
}
} // namespace plat
