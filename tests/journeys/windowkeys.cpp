#include "windowkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
bool inside(const QWidget* window, const QWidget* w) { return w && (w == window || window->isAncestorOf(w)); }

bool showing(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return w->width() > 0 && w->height() > 0;
}

std::string nameOf(const QWidget* w) {
    if (!w) return "nothing";
    QString s = QLatin1String(w->metaObject()->className()) + u' ' + w->objectName();
    if (!w->accessibleName().isEmpty()) s += QStringLiteral(" \"") + w->accessibleName() + u'"';
    if (w->window() != w) s += QStringLiteral(" in ") + w->window()->windowTitle();
    return s.toStdString();
}

// Where the keys go now: the focused control, its window in front, and inside the main window
// its frame the active one.
QString keysAt() {
    QWidget* f = QApplication::focusWidget();
    const QWindow* focusWindow = QGuiApplication::focusWindow();
    return QString::fromStdString(nameOf(f)) + QStringLiteral(" / ") +
           (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString()) + QStringLiteral(" / ") +
           (focusWindow ? QLatin1String(focusWindow->metaObject()->className()) + u' ' + focusWindow->objectName() : QString());
}
} // namespace

void expectKeysKeptInside(QWidget* window, const std::string& title) {
    QApplication::processEvents();
    QWidget* start = QApplication::focusWidget();
    int stops = 0;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && showing(w)) ++stops;
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (stops == 0) {
        // A screen with no control (a splash) has the keys on itself: in front, its shortcuts work.
        EXPECT_TRUE(window->window()->isActiveWindow() && (!start || start == sub || inside(window, start)) &&
                    (!sub || sub->mdiArea()->activeSubWindow() == sub))
            << title << " opens behind, with the keys at " << keysAt().toStdString();
        return;
    }
    ASSERT_TRUE(inside(window, start) && window->window()->isActiveWindow())
        << title << " opens with the keys at " << keysAt().toStdString();
    stops += 2;
    const QPointer<QWidget> kept(window);
    for (const bool back : {false, true}) {
        QWidget* at = QApplication::focusWidget();
        for (int i = 0; i < stops; ++i) {
            QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            QApplication::processEvents();
            QWidget* now = QApplication::focusWidget();
            ASSERT_TRUE(kept && inside(window, now) && window->window()->isActiveWindow())
                << title << ": " << (back ? "Shift+Tab" : "Tab") << " from " << nameOf(at) << " takes the keys to "
                << keysAt().toStdString();
            if (sub) {
                ASSERT_EQ(sub->mdiArea()->activeSubWindow(), sub) << title << ": Tab from " << nameOf(at) << " brings another window to the front";
            }
            if (now == start || now == at) break;
            at = now;
        }
    }
}

namespace {
// A kind of control Qt gives its own keys: a button (Space), a drop-down list, a bar, a spin
// box, a list or table (the arrows and Enter), a menu bar; and the parts inside them.
bool keyedByQt(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractButton*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSlider*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
}

QString textOf(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return {};
}

bool typesText(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    return false;
}

// What the user sees: the boxes and notices shown so far, the windows up and the one in front,
// and the texts of the window's controls (of `typing` only where a click made it change, not
// the keys it takes as text).
QStringList seen(const QList<QPointer<QWidget>>& texts, const QWidget* typing, const ShownCount& shown) {
    QStringList out{QString::number(shown())};
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        out << top->windowTitle();
        for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>())
            if (sub->isVisible()) out << QStringLiteral("mdi:") + sub->windowTitle();
    }
    out << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString());
    for (const QPointer<QWidget>& w : texts)
        if (w && w != typing) out << textOf(w);
    return out;
}
} // namespace

void expectClicksHaveKeys(QWidget* window, const std::string& title, const ShownCount& shown) {
    QList<QPointer<QWidget>> controls, texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window->window()) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
            texts << w;
        // A box one types into is reached by a click or Tab alike and answers the keys typed:
        // probing each of a big grid's boxes costs more time than a run has.
        if (showing(w) && w->isEnabled() && !keyedByQt(w, window) && !w->inherits("ClickLabel") && !typesText(w)) controls << w;
    }
    const QPointer<QWidget> kept(window);
    for (const QPointer<QWidget>& c : controls) {
        if (!kept) return;  // a click closed it: what answered was a key stop of Qt's own
        if (!c || !showing(c) || !c->isEnabled()) continue;
        const bool keyed = (c->focusPolicy() & Qt::TabFocus) != 0;
        if (keyed) {
            c->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QStringList before = seen(texts, typesText(c) ? c.data() : nullptr, shown);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                if (c) QTest::keyClick(c, key);
                QApplication::processEvents();
            }
            if (!kept) return;
            if (!c || seen(texts, typesText(c) ? c.data() : nullptr, shown) != before) continue;
        }
        const QStringList before = seen(texts, nullptr, shown);
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->rect().center());
        QApplication::processEvents();
        if (!kept) return;
        if (seen(texts, nullptr, shown) != before)
            ADD_FAILURE() << title << ": " << nameOf(c) << " answers a click, but "
                          << (keyed ? "neither Enter nor Space when it has the keys" : "no key reaches it");
    }
}
