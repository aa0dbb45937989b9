#include "windowkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QComboBox>
#include <QHashFunctions>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSet>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

// The controls of one array ("txt3(5)", a grid's column) share their handler: one of them
// stands for all; with `anyIndex` also the arrays that differ only by a number ("txt3(5)" and
// "txt4(0)", a grid's columns), which share their Tab. A control of no array is its own kind.
QString kindOf(const QWidget* w, bool anyIndex) {
    QString name = w->objectName();
    const qsizetype open = name.lastIndexOf(u'(');
    if (open <= 0 || !name.endsWith(u')')) return QString::number(quintptr(w));
    name.truncate(open);
    if (anyIndex) name.remove(QRegularExpression(QStringLiteral("[0-9]")));
    return QLatin1String(w->metaObject()->className()) + u' ' + name;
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
    // The window's key stops in Tab order.
    QList<QWidget*> stops;
    int guard = 0;
    for (QWidget* w = window->nextInFocusChain(); w && w != window && ++guard < 100000; w = w->nextInFocusChain())
        if (inside(window, w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && showing(w)) stops << w;
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (stops.isEmpty()) {
        // A screen with no control (a splash) has the keys on itself: in front, its shortcuts work.
        EXPECT_TRUE(window->window()->isActiveWindow() && (!start || start == sub || inside(window, start)) &&
                    (!sub || sub->mdiArea()->activeSubWindow() == sub))
            << title << " opens behind, with the keys at " << keysAt().toStdString();
        return;
    }
    ASSERT_TRUE(inside(window, start) && window->window()->isActiveWindow())
        << title << " opens with the keys at " << keysAt().toStdString();
    // Tab and Shift+Tab from where the window opened, round its ends (the last stop's Tab, the
    // first's Shift+Tab), and from one stop of each kind (a grid's first box stands for it): a
    // walk over every box of a big grid costs more time than a run has.
    QList<std::pair<QPointer<QWidget>, bool>> tries{{start, false}, {start, true}, {stops.last(), false}, {stops.first(), true}};
    QSet<QString> kinds;
    for (QWidget* w : stops)
        if (!kinds.contains(kindOf(w, true))) {
            kinds.insert(kindOf(w, true));
            tries << std::pair{QPointer(w), false} << std::pair{QPointer(w), true};
        }
    const QPointer<QWidget> kept(window);
    for (const auto& [at, back] : tries) {
        if (!at || !showing(at) || !at->isEnabled()) continue;
        if (QApplication::focusWidget() != at) {
            at->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        ASSERT_TRUE(kept && inside(window, QApplication::focusWidget()) && window->window()->isActiveWindow())
            << title << ": " << (back ? "Shift+Tab" : "Tab") << " from " << nameOf(at) << " takes the keys to " << keysAt().toStdString();
        if (sub) {
            ASSERT_EQ(sub->mdiArea()->activeSubWindow(), sub) << title << ": Tab from " << nameOf(at) << " brings another window to the front";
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

// What the user sees, as one fingerprint: the boxes and notices shown so far, the windows up and
// the one in front, and the texts of the window's controls (of `typing` only where a click made
// it change, not the keys it takes as text).
size_t seen(const QList<QPointer<QWidget>>& texts, const QWidget* typing, const ShownCount& shown) {
    size_t h = qHash(shown());
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        h = qHashMulti(h, top->windowTitle());
        for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>())
            if (sub->isVisible()) h = qHashMulti(h, sub->windowTitle(), 1);
    }
    h = qHashMulti(h, QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString());
    for (const QPointer<QWidget>& w : texts)
        if (w && w != typing) h = qHashMulti(h, textOf(w));
    return h;
}

} // namespace

void expectClicksHaveKeys(QWidget* window, const std::string& title, const ShownCount& shown) {
    QList<QPointer<QWidget>> controls, texts;
    QSet<QString> kinds;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window->window()) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
            texts << w;
        // A box one types into is reached by a click or Tab alike and answers the keys typed:
        // probing each of a big grid's boxes costs more time than a run has.
        if (showing(w) && w->isEnabled() && !keyedByQt(w, window) && !w->inherits("ClickLabel") && !typesText(w) &&
            !kinds.contains(kindOf(w, false))) {
            kinds.insert(kindOf(w, false));
            controls << w;
        }
    }
    const QPointer<QWidget> kept(window);
    for (const QPointer<QWidget>& c : controls) {
        if (!kept) return;  // a click closed it: what answered was a key stop of Qt's own
        if (!c || !showing(c) || !c->isEnabled()) continue;
        const bool keyed = (c->focusPolicy() & Qt::TabFocus) != 0;
        if (keyed) {
            c->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const size_t before = seen(texts, typesText(c) ? c.data() : nullptr, shown);
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
                if (c) QTest::keyClick(c, key);
                QApplication::processEvents();
            }
            if (!kept) return;
            if (!c || seen(texts, typesText(c) ? c.data() : nullptr, shown) != before) continue;
        }
        const size_t before = seen(texts, nullptr, shown);
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->rect().center());
        QApplication::processEvents();
        if (!kept) return;
        if (seen(texts, nullptr, shown) != before)
            ADD_FAILURE() << title << ": " << nameOf(c) << " answers a click, but "
                          << (keyed ? "neither Enter nor Space when it has the keys" : "no key reaches it");
    }
}

namespace {
// The letter an entry's caption marks with '&', upper case; none for a caption without one.
QChar letterOf(const QAction* a) {
    const QString text = a->text();
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2))
        if (text[i + 1] != u'&') return text[i + 1].toUpper();
    return {};
}

QString captionOf(const QAction* a) { return a ? QString(a->text()).remove(u'&') : QStringLiteral("nothing"); }

// Esc until no menu is open and no menu bar holds the keys.
void leaveMenus() {
    for (int tries = 0; tries < 6 && QApplication::activePopupWidget(); ++tries) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        QTest::keyClick(bar, Qt::Key_Escape);
        QApplication::processEvents();
    }
}
} // namespace

namespace {
bool inSight(const QAction* a) { return a->isVisible() && a->isEnabled() && !a->isSeparator(); }

// Opens a menu with the keys the user presses to reach it; the open menu, or none (reported).
using MenuOpener = std::function<QMenu*()>;

// In an open menu, `entry` by its letter as a user goes to it: the letter pressed (again while it
// is shared and another entry of it is current), then Enter on the entry current. Whether the
// entry ran (`ran` told by the menu) or its own menu opened; the entries' own work is held back.
bool takeByLetter(QMenuBar* bar, QMenu* open, QAction* entry, const std::string& said) {
    const QChar letter = letterOf(entry);
    qsizetype sharing = 0;
    for (const QAction* a : open->actions())
        if (inSight(a) && letterOf(a) == letter) ++sharing;
    QList<QAction*> ran;
    // The bar says which entry its menus ran, while the entries' own signals are held back.
    const QMetaObject::Connection seen = QObject::connect(bar, &QMenuBar::triggered, bar, [&ran](QAction* a) { ran << a; });
    QList<std::pair<QAction*, bool>> checks;
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QAction* a : open->actions()) {
        checks.append({a, a->isChecked()});
        quiet.push_back(std::make_unique<QSignalBlocker>(a));
    }
    const auto reached = [&] { return ran.contains(entry) || (entry->menu() && QApplication::activePopupWidget() == entry->menu()); };
    for (qsizetype press = 0; press <= sharing && !reached() && ran.isEmpty(); ++press) {
        if (QApplication::activePopupWidget() != open) break;
        if (open->activeAction() == entry && press > 0) {
            QTest::keyClick(open, Qt::Key_Return);
            QApplication::processEvents();
            break;
        }
        QTest::keyClick(open, Qt::Key(letter.unicode()));
        QApplication::processEvents();
    }
    if (!reached() && ran.isEmpty() && QApplication::activePopupWidget() == open && open->activeAction() == entry) {
        QTest::keyClick(open, Qt::Key_Return);
        QApplication::processEvents();
    }
    const bool ok = reached();
    quiet.clear();
    for (const auto& [a, checked] : checks) a->setChecked(checked);
    QObject::disconnect(seen);
    QStringList ranNames;
    for (const QAction* a : ran) ranNames << captionOf(a);
    EXPECT_TRUE(ok) << said << ": " << captionOf(entry).toStdString() << " is not reached by its letter " << QString(letter).toStdString()
                    << " and Enter (" << (ranNames.isEmpty() ? std::string("nothing ran") : "ran " + ranNames.join(u", ").toStdString())
                    << ", " << captionOf(open->activeAction()).toStdString() << " current)";
    return ok;
}

// Every entry in sight of the menu `open` opens, and of its menus, reached by its letter.
void expectEntriesByTheirLetters(QMenuBar* bar, const MenuOpener& open, QMenu* menu, const std::string& said) {
    QList<QAction*> entries;
    for (QAction* a : menu->actions())
        if (inSight(a) && !letterOf(a).isNull()) entries << a;
    for (QAction* entry : entries) {
        QMenu* m = open();
        if (!m) return;
        const std::string at = said + " > " + captionOf(entry).toStdString();
        const bool ok = takeByLetter(bar, m, entry, said);
        leaveMenus();
        if (!ok || !entry->menu()) continue;
        expectEntriesByTheirLetters(
            bar,
            [bar, open, entry, at]() -> QMenu* {
                QMenu* m = open();
                if (!m || !takeByLetter(bar, m, entry, at)) return nullptr;
                return entry->menu();
            },
            entry->menu(), at);
    }
}
} // namespace

void expectMenusOpenByTheirLetters(QWidget* window, const std::string& title) {
    QWidget* top = window->window();
    QApplication::processEvents();
    const QPointer<QWidget> had = QApplication::focusWidget();
    QList<QMenuBar*> bars;
    // The window's own bars, and the main window's: a bar of another window of the work area
    // answers only while that window is the active one.
    const auto inOtherFrame = [window](const QWidget* b) {
        for (const QWidget* p = b; p; p = p->parentWidget())
            if (p == window) return false;
            else if (qobject_cast<const QMdiSubWindow*>(p)) return true;
        return false;
    };
    for (QMenuBar* b : top->findChildren<QMenuBar*>())
        if (showing(b) && !inOtherFrame(b)) bars << b;
    // The entries in sight by their letters, over every bar of the window (they share the window's keys).
    QList<QChar> letters;
    QHash<QChar, QList<QAction*>> sharing;
    for (QMenuBar* b : bars)
        for (QAction* a : b->actions()) {
            const QChar letter = letterOf(a);
            if (!a->isVisible() || letter.isNull()) continue;
            if (!letters.contains(letter)) letters << letter;
            sharing[letter] << a;
        }
    for (const QChar letter : letters) {
        const QList<QAction*>& entries = sharing[letter];
        // A letter of an entry that acts at once (no menu) would run it: its window has its own checks.
        if (std::any_of(entries.begin(), entries.end(), [](const QAction* a) { return !a->menu() || !a->isEnabled(); })) continue;
        const std::string said = title + ": Alt+" + QString(letter).toStdString();
        // The letter pressed where the keys are; the menu it opened, with its enabled entries.
        QList<QAction*> enabled;
        const auto openByLetter = [&]() -> QMenu* {
            QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : top;
            QTest::keyClick(keys, Qt::Key(letter.unicode()), Qt::AltModifier);
            QApplication::processEvents();
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!open || std::none_of(entries.begin(), entries.end(), [open](const QAction* a) { return a->menu() == open; })) {
                QWidget* up = QApplication::activePopupWidget();
                ADD_FAILURE() << said << " opens no menu of " << captionOf(entries.first()).toStdString() << " ("
                              << (up ? nameOf(up) + " " + captionOf(qobject_cast<QMenu*>(up) ? qobject_cast<QMenu*>(up)->menuAction() : nullptr).toStdString()
                                     : std::string("nothing"))
                              << " open, the keys at " << keysAt().toStdString() << ")";
                leaveMenus();
                return nullptr;
            }
            enabled.clear();
            for (QAction* a : open->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) enabled << a;
            return open;
        };
        QMenu* open = openByLetter();
        if (!open) continue;
        QAction* first = enabled.isEmpty() ? nullptr : enabled.first();
        EXPECT_EQ(open->activeAction(), first) << said << " opens " << captionOf(open->menuAction()).toStdString() << " with "
                                               << captionOf(open->activeAction()).toStdString() << " current, not its first entry "
                                               << captionOf(first).toStdString();
        if (first && first->menu()) {
            QTest::keyClick(open, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activePopupWidget(), first->menu()) << said << ", Enter does not open " << captionOf(first).toStdString();
        } else if (first) {
            // The bar says which entry its menu ran; the entry's own signals, which its work
            // hangs on, are held back meanwhile.
            QMenuBar* bar = nullptr;
            for (QMenuBar* b : bars)
                for (const QAction* a : b->actions())
                    if (a->menu() == open) bar = b;
            QList<QAction*> ran;
            const QMetaObject::Connection seen = QObject::connect(bar, &QMenuBar::triggered, bar, [&ran](QAction* a) { ran << a; });
            const bool checked = first->isChecked();
            {
                const QSignalBlocker quiet(first);
                QTest::keyClick(open, Qt::Key_Return);
                QApplication::processEvents();
                first->setChecked(checked);
            }
            QObject::disconnect(seen);
            QStringList ranNames;
            for (const QAction* a : ran) ranNames << captionOf(a);
            EXPECT_EQ(ran, QList<QAction*>{first}) << said << ", Enter does not run " << captionOf(first).toStdString() << " but ["
                                                   << ranNames.join(u", ").toStdString() << "]";
        }
        leaveMenus();
        if (enabled.size() < 2 || !(open = openByLetter())) continue;
        if (enabled.size() > 1) {
            QTest::keyClick(open, Qt::Key_Down);
            EXPECT_EQ(open->activeAction(), enabled[1]) << said << ", Down: " << captionOf(open->activeAction()).toStdString()
                                                        << " current, not the second entry " << captionOf(enabled[1]).toStdString();
        }
        leaveMenus();
    }
    // A letter the bars share goes to their entries in turn: pressed once more for each entry
    // before it, it opens that entry's menu, or highlights an entry that acts (Enter runs it).
    const auto altLetter = [top](QChar letter, qsizetype times) {
        for (qsizetype i = 0; i < times; ++i) {
            QWidget* keys = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : (QApplication::focusWidget() ? QApplication::focusWidget() : top);
            QTest::keyClick(keys, Qt::Key(letter.unicode()), Qt::AltModifier);
            QApplication::processEvents();
        }
    };
    for (const QChar letter : letters) {
        QList<QAction*> inSightWithIt;
        for (QAction* a : sharing[letter])
            if (a->isVisible() && a->isEnabled()) inSightWithIt << a;
        if (inSightWithIt.size() < 2) continue;
        for (qsizetype i = 0; i < inSightWithIt.size(); ++i) {
            QAction* entry = inSightWithIt[i];
            const std::string said = title + ": Alt+" + QString(letter).toStdString() + " pressed " + std::to_string(i + 1) + " times";
            altLetter(letter, i + 1);
            QMenuBar* bar = nullptr;
            for (QMenuBar* b : bars)
                if (b->actions().contains(entry)) bar = b;
            if (entry->menu()) {
                EXPECT_EQ(QApplication::activePopupWidget(), entry->menu())
                    << said << " opens no menu of " << captionOf(entry).toStdString() << " ("
                    << captionOf(bar ? bar->activeAction() : nullptr).toStdString() << " current, the keys at " << keysAt().toStdString() << ")";
                leaveMenus();
                if (bar)
                    expectEntriesByTheirLetters(
                        bar,
                        [altLetter, letter, i, entry, said]() -> QMenu* {
                            altLetter(letter, i + 1);
                            if (QApplication::activePopupWidget() == entry->menu()) return entry->menu();
                            ADD_FAILURE() << said << " opens no menu of " << captionOf(entry).toStdString();
                            leaveMenus();
                            return nullptr;
                        },
                        entry->menu(), said);
            } else {
                EXPECT_TRUE(bar && bar->activeAction() == entry && !QApplication::activePopupWidget())
                    << said << " does not highlight " << captionOf(entry).toStdString() << " ("
                    << captionOf(bar ? bar->activeAction() : nullptr).toStdString() << " current)";
                leaveMenus();
            }
            if (had && QApplication::focusWidget() != had && showing(had)) {
                had->window()->activateWindow();
                had->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
            }
        }
    }
    // Every entry of every menu by its letter (pressed again where it is shared) and Enter.
    for (const QChar letter : letters) {
        const QList<QAction*>& entries = sharing[letter];
        if (entries.size() != 1 || !entries.first()->menu() || !entries.first()->isEnabled()) continue;
        QAction* head = entries.first();
        QMenuBar* bar = nullptr;
        for (QMenuBar* b : bars)
            if (b->actions().contains(head)) bar = b;
        const std::string said = title + ": Alt+" + QString(letter).toStdString();
        expectEntriesByTheirLetters(
            bar,
            [top, head, said]() -> QMenu* {
                QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : top;
                QTest::keyClick(keys, Qt::Key(letterOf(head).unicode()), Qt::AltModifier);
                QApplication::processEvents();
                if (QApplication::activePopupWidget() == head->menu()) return head->menu();
                ADD_FAILURE() << said << " opens no menu of " << captionOf(head).toStdString();
                leaveMenus();
                return nullptr;
            },
            head->menu(), said);
    }
    if (had && QApplication::focusWidget() != had && showing(had)) {
        had->window()->activateWindow();
        had->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
}

class OpenedOver::Watch : public QObject {
public:
    Watch() { qApp->installEventFilter(this); }
    ~Watch() override { qApp->removeEventFilter(this); }
    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> over;  // the window, the one it was opened over
    QPointer<QWidget> userIn;  // the window the user was last in: no box, no menu
    bool overMainWindow = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        const bool ownWindow = w->isWindow() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
        if (e->type() == QEvent::WindowActivate && ownWindow && w->windowModality() == Qt::NonModal) userIn = w;
        if (e->type() != QEvent::Show || !ownWindow) return false;
        QWidget* by = userIn && userIn->isVisible() ? userIn.data() : QApplication::activeWindow();
        if (overMainWindow && w->windowModality() == Qt::NonModal) {
            overMainWindow = false;  // the next window only
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("f10010mdi")) by = top;
        }
        if (!by || by == w || std::any_of(over.begin(), over.end(), [w](const auto& p) { return p.first == w; })) return false;
        over.append({QPointer(w), QPointer(by)});
        return false;
    }
};

OpenedOver::OpenedOver() : m_watch(new Watch) {}
void OpenedOver::nextOverTheMainWindow() { m_watch->overMainWindow = true; }
OpenedOver::~OpenedOver() { delete m_watch; }

void OpenedOver::expectEachOverItsOpener(const QStringList& ownWindows, const std::string& route) const {
    QApplication::processEvents();
    for (const auto& [w, by] : m_watch->over) {
        if (!w || !by || !w->isVisible() || ownWindows.contains(w->objectName())) continue;
        const QWindow* handle = w->windowHandle();
        const QWindow* parent = handle ? handle->transientParent() : nullptr;
        QString parentTitle = QStringLiteral("none");
        for (QWidget* other : QApplication::topLevelWidgets())
            if (parent && other->windowHandle() == parent) parentTitle = other->windowTitle();
        EXPECT_TRUE(parent && parent == by->windowHandle())
            << route << ": " << w->windowTitle().toStdString() << " (" << w->objectName().toStdString() << "), opened over "
            << by->windowTitle().toStdString() << ", stands over " << parentTitle.toStdString()
            << ": a click into its opener hides it";
        // X11 is told the window it stands over (WM_TRANSIENT_FOR) only for these kinds of window.
        const Qt::WindowType kind = w->windowType();
        EXPECT_TRUE(kind == Qt::Dialog || kind == Qt::Tool || kind == Qt::Sheet || kind == Qt::Drawer)
            << route << ": " << w->windowTitle().toStdString() << " (" << w->objectName().toStdString()
            << ") is a plain window, whose window manager is never told the window it stands over";
    }
}

void OpenedOver::expectNoneLeftBehindItsOpener(const QStringList& ownWindows, const std::string& route) const {
    const auto settle = [] {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    settle();
    const auto shown = [](const QWidget* w) { return w && w->isVisible(); };
    QList<QPointer<QWidget>> openers;
    for (const auto& [w, by] : m_watch->over)
        if (shown(w) && shown(by) && by->objectName() != QLatin1String("f10010mdi") && !openers.contains(by)) openers << by;
    QSet<const QWidget*> told;
    for (const QPointer<QWidget>& opener : openers) {
        if (!shown(opener) || !opener->windowHandle()) continue;  // gone with one closed before
        const std::string closed = opener->windowTitle().toStdString();
        opener->windowHandle()->close();
        settle();
        for (const auto& [w, by] : m_watch->over) {
            if (!shown(w) || ownWindows.contains(w->objectName()) || told.contains(w)) continue;
            const QWindow* parent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
            const QList<QWidget*> tops = QApplication::topLevelWidgets();
            const bool inSight = parent && std::any_of(tops.begin(), tops.end(), [parent](const QWidget* t) {
                                     return t->windowHandle() == parent && t->isVisible();
                                 });
            if (!inSight) told.insert(w);
            EXPECT_TRUE(inSight) << route << ": " << closed << " closed, " << w->windowTitle().toStdString() << " ("
                                 << w->objectName().toStdString() << "), opened over " << (by ? by->windowTitle().toStdString() : "a window closed since")
                                 << ", stays with no window it stands over: out of sight under the main window";
        }
    }
}

void expectListsCloseByEscAlone(QWidget* window, const std::string& title) {
    const QPointer<QWidget> top = window->window();  // a window gone back may be gone for good
    QSet<QString> kinds;
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!showing(list) || !list->isEnabled() || list->count() == 0) continue;
        const QString kind = kindOf(list, true);
        if (kinds.contains(kind)) continue;
        kinds.insert(kind);
        // The arrow: an editable list opens there, any other anywhere.
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(list->width() - 6, list->height() / 2));
        QApplication::processEvents();
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) continue;  // a list whose click asks or opens something else first
        // While a list is open its keys go to it, as Qt sends them.
        QWidget* keys = popup->focusWidget();
        QTest::keyClick(keys ? keys : popup, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << title << ": " << nameOf(list) << " stays open after Esc";
        const bool stays = top && showing(top);
        EXPECT_TRUE(stays) << title << ": Esc in an open list left the window";
        if (!stays) return;
    }
}

namespace {
// Every file under root, by path, with its bytes.
QHash<QString, QByteArray> filesUnder(const QString& root) {
    QHash<QString, QByteArray> out;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        out.insert(f.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)"));
    }
    return out;
}

QList<QWidget*> windowsShowing() {
    QList<QWidget*> out;
    // A list's own open list is no window of its own.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QComboBoxPrivateContainer")) out << w;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->isVisible()) out << sub;
    std::sort(out.begin(), out.end());
    return out;
}

bool hasKeys(const QComboBox* list) {
    QWidget* f = QApplication::focusWidget();
    return f && (f == list || list->isAncestorOf(f));
}
} // namespace

QStringList expectListsActOnlyWhenChosen(QWidget* window, const std::string& title, const ShownCount& shown, const QString& root) {
    QStringList stepped;
    const QPointer<QWidget> top = window->window();
    const QHash<QString, QByteArray> files = filesUnder(root);
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!top || !showing(list) || !list->isEnabled() || list->count() == 0) continue;
        if (list->count() == 1 && list->currentIndex() == 0) continue;  // nothing to step onto
        // A list whose entries only show as they are stepped onto (plat::onChosen) shows its chosen one
        // again once the keys leave it.
        const bool showsChosen = list->findChild<QObject*>(QStringLiteral("kvChosenNotStepped"), Qt::FindDirectChildrenOnly);
        // Reached by Tab, as a keyboard user goes.
        for (int tabs = 0; tabs < 200 && !hasKeys(list) && QApplication::focusWidget(); ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
        if (!hasKeys(list)) continue;  // out of the Tab order: the Tab check says so
        const std::string name = nameOf(list);
        stepped << QString::fromStdString(name);
        const qsizetype said = shown();
        const QList<QWidget*> windows = windowsShowing();
        const int at = list->currentIndex();
        QString letter;
        for (int i = list->count() - 1; i >= 0 && letter.isEmpty(); --i)
            if (const QString t = list->itemText(i).trimmed(); !t.isEmpty() && t.at(0).isLetterOrNumber() && i != at) letter = t.left(1);
        const QList<Qt::Key> keys = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home};
        for (Qt::Key k : keys) {
            if (!hasKeys(list)) break;  // said below
            QTest::keyClick(QApplication::focusWidget(), k);
            QApplication::processEvents();
        }
        if (!letter.isEmpty() && hasKeys(list)) QTest::keyClicks(QApplication::focusWidget(), letter);
        QApplication::processEvents();
        // A list the keys open (FORMAT's, where the arrows open it rather than step) closes by Esc.
        if (QWidget* open = QApplication::activePopupWidget()) {
            QTest::keyClick(open->focusWidget() ? open->focusWidget() : open, Qt::Key_Escape);
            QApplication::processEvents();
        }
        EXPECT_EQ(shown(), said) << title << ": stepping over " << name << " asked or said something";
        EXPECT_EQ(windowsShowing(), windows) << title << ": stepping over " << name << " opened or closed a window";
        EXPECT_TRUE(hasKeys(list)) << title << ": stepping over " << name << " took the keys away";
        if (!hasKeys(list)) continue;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        if (showsChosen && !list->isEditable()) { EXPECT_EQ(list->currentIndex(), at) << title << ": " << name << " left showing an entry not chosen"; }
    }
    EXPECT_TRUE(filesUnder(root) == files) << title << ": stepping over its lists changed a file";
    return stepped;
}
