#include "forms.h"
#include "controls.h"
#include "focusback.h"
#include "keepkeys.h"
#include "mdiaccessible.h"
#include "qtdialogs.h"
#include "platform/leaving.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

namespace plat {
namespace {
struct Entry {
    std::type_index type;
    QPointer<QWidget> widget;
    bool mdiChild;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
QPointer<QMdiArea>& area() {
    static QPointer<QMdiArea> a;
    return a;
}
void prune() {
    auto& e = entries();
    std::erase_if(e, [](const Entry& x) { return x.widget.isNull(); });
}

// A work-area window wholly under another has its controls hidden while it is covered: shown,
// its menu bar would still take a plain Alt and a screen reader would read them as showing. Its
// frame stays, so that the window is still there to be brought to the front.
constexpr const char* kCovered = "kvCoveredInWorkArea";

bool coveredFrame(const QWidget* sub) { return sub->property(kCovered).toBool(); }

class CoverWatch : public QObject {
public:
    explicit CoverWatch(QMdiSubWindow* sub) : QObject(sub) {
        setObjectName(QStringLiteral("kvCoverWatch"));
        sub->installEventFilter(this);
    }
    static void update(QMdiArea* a) {
        static bool busy = false;
        if (busy || !a) return;
        busy = true;
        const QList<QMdiSubWindow*> order = a->subWindowList(QMdiArea::StackingOrder);
        for (qsizetype i = 0; i < order.size(); ++i) {
            QMdiSubWindow* s = order[i];
            auto* watch = s->findChild<CoverWatch*>(QStringLiteral("kvCoverWatch"), Qt::FindDirectChildrenOnly);
            if (!watch) continue;
            bool covered = false;
            for (qsizetype j = i + 1; j < order.size() && !covered && s->isVisible(); ++j)
                covered = order[j]->isVisible() && order[j]->geometry().contains(s->geometry());
            watch->cover(s, covered);
        }
        busy = false;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
        case QEvent::WindowStateChange:
            update(static_cast<QMdiSubWindow*>(o)->mdiArea());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void cover(QMdiSubWindow* sub, bool covered) {
        if (covered == coveredFrame(sub)) return;
        sub->setProperty(kCovered, covered);
        if (covered) {
            QWidget* form = sub->widget();
            if (!form) return;
            for (QWidget* c : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!c->isWindow() && !c->isHidden()) {
                    m_hidden << c;
                    c->hide();
                }
        } else {
            for (const QPointer<QWidget>& c : std::as_const(m_hidden))
                if (c) c->show();
            m_hidden.clear();
        }
    }
    QList<QPointer<QWidget>> m_hidden;
};

// Whether the control's window is covered in the work area.
bool inCoveredFrame(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p)) return coveredFrame(p);
    return false;
}
} // namespace

void Forms::setMdiArea(QMdiArea* a) {
    installWorkAreaAccessibility();
    area() = a;
}
QMdiArea* Forms::mdiArea() { return area(); }

QWidget* Forms::lookup(std::type_index t) {
    // Before a window is made: its controls are known to the accessibility tree as ours from the start.
    installControlAccessibility();
    prune();
    for (const Entry& e : entries())
        if (e.type == t) return e.widget;
    return nullptr;
}

void Forms::add(std::type_index t, QWidget* w, bool mdiChild) {
    installControlAccessibility();
    entries().push_back({t, w, mdiChild});
    if (mdiChild && area()) {
        QMdiSubWindow* sub = area()->addSubWindow(w, Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->setAttribute(Qt::WA_DeleteOnClose);
        sub->hide();
        new CoverWatch(sub);
        // A window that closes itself takes its frame with it.
        QObject::connect(w, &QObject::destroyed, sub, [sub] { sub->close(); });
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
}

namespace {
constexpr const char* kKeptWithOpener = "kvKeptWithOpener";
constexpr const char* kOwnerWatch = "kvOwnerWatch";

std::function<void(const QString&)>& openerWatch() {
    static std::function<void(const QString&)> watch;
    return watch;
}

// The window a control is in: a window of its own, or a window in the main window's work area.
QWidget* formOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p->parentWidget())) return p;
    return w;
}

// The window that holds the work area: its close closes every window (unloadAll, which asks all
// first), and the windows over the work area's windows stand over it.
bool holdsTheWorkArea(const QWidget* w) { return area() && area()->window() == w; }

bool listed(const QWidget* w) {
    return std::any_of(entries().begin(), entries().end(), [w](const Entry& e) { return e.widget == w; });
}

// Its opener gone or hidden by the suite without its close: the window over it goes unasked (a
// destructor or a hide is no place for a question). Work it still had to ask about is a fault of
// the way its opener went, which the tests hear.
void closeLeftBehind(QWidget* w) {
    if (!listed(w) && !w->isVisible()) return;
    const QString what = QStringLiteral("%1 (%2)").arg(w->windowTitle(), w->objectName());
    const int before = AskedAlready::answeredUnasked();
    {
        const AskedAlready unasked;
        Forms::unload(w);
    }
    if (AskedAlready::answeredUnasked() != before && openerWatch())
        openerWatch()(QStringLiteral("%1 was closed with its work unasked: its opener went without its close").arg(what));
}

// The window a pop-up (a menu, a submenu, a list's drop-down) drops from.
QWidget* popupWindow(QWidget* popup) {
    QWidget* from = popup->parentWidget();
    while (from && from->window()->windowType() == Qt::Popup) from = from->window()->parentWidget();
    return from ? from->window() : nullptr;
}

QWidget* frontFor(const QWidget* owner);

// Beside a window shown over another: which window that is, and which was shown over it last.
// The opener's close closes it first, asked by its own close; Cancel there keeps the opener too.
// It goes unasked when its opener goes without a close or is hidden by the suite, not when the
// user minimises it (a hide the window system makes): left behind, it would stand out of sight
// under the main window, and a later opener would find it there. Its opener activated (the
// window list, a click on a part in sight) hands the keys to the window in front over it.
class OwnerWatch : public QObject {
public:
    OwnerWatch(QWidget* w, QWidget* opener, QWidget* owner)
        : QObject(w), owner(owner), opener(opener), form(formOf(opener)) {
        setObjectName(QLatin1String(kOwnerWatch));
        const auto go = [w] { closeLeftBehind(w); };
        connect(owner, &QObject::destroyed, this, go);
        connect(opener, &QObject::destroyed, this, go);
        for (QObject* o : watched()) o->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &OwnerWatch::focusMoved);
    }
    ~OwnerWatch() override {
        for (QObject* o : watched())
            if (o) o->removeEventFilter(this);
    }
    QPointer<QWidget> owner;  // the window the window manager is told (the opener's, as a rule)
    QPointer<QWidget> opener;
    QPointer<QWidget> form;  // the opener's window, or its window in the work area
    quint64 shown = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* kept = static_cast<QWidget*>(parent());
        if (o == form && e->type() == QEvent::Close && !holdsTheWorkArea(form) && !Forms::closeKeptOver(form)) {
            e->ignore();
            return true;
        }
        // Over a window in the work area, the main window's activation is the keys' too: the
        // window in front of the work area's then is known once the activation is through.
        if (o == owner && e->type() == QEvent::WindowActivate && (holdsTheWorkArea(owner) || Forms::frontOver(owner) == kept))
            QMetaObject::invokeMethod(this, [this] { keysToFront(); }, Qt::QueuedConnection);
        if (o == opener && e->type() == QEvent::Hide && !e->spontaneous())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Covered in the work area, the opener is still open.
                    if (opener && !opener->isVisible() && !inCoveredFrame(opener)) closeLeftBehind(static_cast<QWidget*>(parent()));
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QList<QPointer<QObject>> watched() const { return {opener.data(), form.data(), owner.data()}; }
    // Its own menu left open as its opener came to the front: the menu goes, so that the keys
    // can come back to it. A menu of the opener's is the user's way there: left alone (false).
    bool closeOwnMenu() {
        auto* kept = static_cast<QWidget*>(parent());
        while (QWidget* open = QApplication::activePopupWidget()) {
            if (popupWindow(open) != kept) return false;
            open->close();
        }
        return true;
    }
    // While a menu is open, the suite hears of no activation: the window system's keys gone to
    // the opener, out of sight under this window, are handed to this window once its menu goes.
    void focusMoved(QWindow* now) {
        auto* kept = static_cast<QWidget*>(parent());
        QWidget* open = QApplication::activePopupWidget();
        if (!owner || !now || now != owner->windowHandle() || !open || popupWindow(open) != kept || frontFor(owner) != kept)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, kept] {
                if (!owner || frontFor(owner) != kept || isNotice(kept) || !closeOwnMenu()) return;
                kept->raise();
                kept->activateWindow();
            },
            Qt::QueuedConnection);
    }
    // The opener, out of sight under the window kept over it, never keeps the keys; a box asked
    // meanwhile keeps them, and a notice is brought over any window by the user.
    void keysToFront() {
        auto* kept = static_cast<QWidget*>(parent());
        if (!owner || !owner->isActiveWindow() || frontFor(owner) != kept || isNotice(kept) || QApplication::activeModalWidget())
            return;
        if (QApplication::activePopupWidget() && !closeOwnMenu()) return;
        if (kept->isMinimized()) kept->setWindowState(kept->windowState() & ~Qt::WindowMinimized);
        kept->raise();
        kept->activateWindow();
    }
};

quint64 nextShown() {
    static quint64 n = 0;
    return ++n;
}

OwnerWatch* watchOf(const QWidget* w) {
    return w->findChild<OwnerWatch*>(QLatin1String(kOwnerWatch), Qt::FindDirectChildrenOnly);
}

// The window in front over `owner`, which the keys go to when `owner` is activated. Over the
// main window, that is the one in front over the work area's window in front: a window over
// another in the work area stands over the main window, and the window under it is out of sight.
QWidget* frontFor(const QWidget* owner) {
    if (!holdsTheWorkArea(owner)) return Forms::frontOver(owner);
    const QMdiSubWindow* sub = area()->currentSubWindow();
    if (!sub || !sub->widget() || !sub->isVisible()) return nullptr;
    QWidget* front = nullptr;
    quint64 last = 0;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        const OwnerWatch* watch = watchOf(other);
        if (!watch || watch->owner != owner || watch->form != sub->widget() || !other->isVisible() || other == classWindow() ||
            other->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            continue;
        if (watch->shown > last) front = other, last = watch->shown;
    }
    return front;
}

// Stood over the opener's window (its transient), a window manager keeps it above that window, in
// front only with it, and takes it along when that window is minimised. Not its child: the
// opener's own shortcuts (its Esc) must not reach through it.
void keepAboveOpener(QWidget* w, QWidget& opener, QWidget* standsOver) {
    QWidget* owner = standsOver ? standsOver->window() : opener.window();
    if (owner == w || owner->windowType() == Qt::Popup || owner->windowType() == Qt::ToolTip) return;
    owner->winId();
    // X11 is told the opener (WM_TRANSIENT_FOR) only of a dialog, a tool window or a pop-up: a
    // plain window's is kept inside Qt, and a click into the opener then covers it.
    const bool plain = w->windowType() == Qt::Window;
    QWindow* over = owner->windowHandle();
    if (!over) return;
    if (plain || !w->windowHandle() || w->windowHandle()->transientParent() != over) {
        // A window system takes the stacking and the kind at showing.
        if (w->isVisible()) w->hide();
        if (plain) w->setWindowFlags((w->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        w->winId();
        QWindow* small = w->windowHandle();
        if (!small) return;
        small->setTransientParent(over);
    }
    OwnerWatch* watch = watchOf(w);
    if (!watch || watch->opener != &opener || watch->owner != owner) {
        delete watch;
        watch = new OwnerWatch(w, &opener, owner);
    }
    watch->shown = nextShown();
}

// A window minimised (with what stands over it: a window manager minimises them together) comes
// back with those; the keys go to the one on top, last shown.
void restore(QWidget* top) {
    if (!top->isMinimized()) return;
    top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    for (QWidget* other : QApplication::topLevelWidgets()) {
        const OwnerWatch* watch = watchOf(other);
        if (watch && watch->owner == top && other->isVisible() && other->isMinimized())
            other->setWindowState(other->windowState() & ~Qt::WindowMinimized);
    }
    QWidget* front = Forms::frontOver(top);
    if (!front) return;
    QTimer::singleShot(0, front, [front] {
        front->raise();
        front->activateWindow();
    });
}
} // namespace

bool Forms::belongsToOpener(const QWidget* w) {
    return w->isWindow() && (w->windowType() == Qt::Tool || w->property(kKeptWithOpener).toBool() ||
                             announcedAsDialog(w));
}

QWidget* Forms::frontOver(const QWidget* window) {
    QWidget* front = nullptr;
    quint64 last = 0;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        const OwnerWatch* watch = watchOf(other);
        if (!watch || watch->owner != window || !other->isVisible() || other == classWindow() ||
            other->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            continue;
        if (watch->shown > last) front = other, last = watch->shown;
    }
    return front;
}

bool Forms::closeKeptOver(const QWidget* window) {
    std::vector<std::pair<quint64, QPointer<QWidget>>> over;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        const OwnerWatch* watch = watchOf(other);
        // The class's window on show holds no work and is the day's: the opener's own question
        // about the day comes first, and its No keeps the period in front of the class.
        if (other == classWindow()) continue;
        if (watch && watch->form == window && (listed(other) || other->isVisible())) over.emplace_back(watch->shown, other);
    }
    std::sort(over.begin(), over.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [shown, w] : over)
        if (w && !unload(w)) return false;
    return true;
}

void Forms::setOpenerWatch(std::function<void(const QString&)> watch) { openerWatch() = std::move(watch); }

void Forms::keepWithOpener(QWidget* w, KeptWith kind) {
    w->setProperty(kKeptWithOpener, true);
    if (kind != KeptWith::OwnWindow) return;
    // Made a dialog to stand over its opener, it keeps the buttons of a window of its own; hints
    // the window chose itself stay.
    constexpr Qt::WindowFlags kHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                       Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (!(w->windowFlags() & kHints)) w->setWindowFlags(w->windowFlags() | (kHints & ~Qt::CustomizeWindowHint));
}

void Forms::showOver(Opener opener, QWidget* w, QWidget* standsOver) {
    keepAboveOpener(w, opener.window(), standsOver);
    showWindow(w);
}

void Forms::showForm(QWidget* w) {
    if (belongsToOpener(w) && openerWatch())
        openerWatch()(QStringLiteral("%1 (%2) is shown with no opener named").arg(w->windowTitle(), w->objectName()));
    showWindow(w);
}

void Forms::showWindow(QWidget* w) {
    if (auto* main = qobject_cast<QMainWindow*>(w); main && main->menuWidget()) hiddenEntriesTakeNoLetter(main->menuWidget());
    focusBackOnClose(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (sub) {
        sub->show();
        if (sub->isMinimized()) sub->setWindowState(sub->windowState() & ~Qt::WindowMinimized);
        sub->raise();
        if (area()) area()->setActiveSubWindow(sub);
    }
    w->show();
    restore(w->window());
    w->raise();
    // A window shown for others to see (a period's) leaves the keys where they are.
    if (!w->window()->testAttribute(Qt::WA_ShowWithoutActivating)) {
        w->activateWindow();
        shownWithTheKeys(w);
    }
    // Inside the work area the frame keeps the keys itself when the control that last had them
    // is hidden now (the print window's printer list, printing to a file): Tab would then leave
    // for the window behind. Its first control takes them, as a window of its own gives them.
    if (sub && !w->isAncestorOf(w->window()->focusWidget()))
        for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
            if (w->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(w) && c->isEnabled() && !c->focusProxy()) {
                c->setFocus(Qt::TabFocusReason);
                break;
            }
}

bool Forms::unload(QWidget* w) {
    if (!w) return true;
    const QPointer<QWidget> alive(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    // Its own close first: it may keep itself open (unsaved edits, the question cancelled). A
    // question it asks is about its own work, wherever the way out was taken.
    {
        const AskingAbout about(w);
        if (!w->close()) return false;
    }
    // Nothing of a closed window runs on until it is deleted.
    for (QTimer* t : w->findChildren<QTimer*>()) t->stop();
    std::erase_if(entries(), [w](const Entry& x) { return x.widget == w; });
    if (sub) {
        sub->hide();
        sub->deleteLater();
    } else if (alive) {
        alive->deleteLater();
    }
    return true;
}

bool Forms::unloadAll(const QWidget* keep) {
    // Rounds, so that a window opened by another's close goes too; bounded, so that a window
    // that opens itself again cannot hold the program.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        prune();
        QList<QPointer<QWidget>> open;
        for (auto e = entries().rbegin(); e != entries().rend(); ++e)
            if (e->widget && e->widget != keep) open << e->widget;
        if (open.isEmpty()) return true;
        // Every window's work asked about before any window goes: a Cancel leaves them all.
        QList<QPointer<QWidget>> asked;
        for (const QPointer<QWidget>& w : open) {
            auto* work = dynamic_cast<AsksBeforeLeaving*>(w.data());
            if (!work) continue;
            const AskingAbout about(w);
            // A No drops the work only once every window has been asked (and goes then, below).
            const NoWaitsForAll no;
            if (!work->mayLeave() && !no.answeredNo()) return false;
            asked << w;
        }
        for (const QPointer<QWidget>& w : open) {
            if (!w) continue;
            std::optional<AskedAlready> once;
            if (asked.contains(w)) once.emplace();
            if (!unload(w)) return false;
        }
    }
    prune();
    return std::none_of(entries().begin(), entries().end(), [keep](const Entry& e) { return e.widget != keep; });
}

QList<QWidget*> Forms::openForms() {
    prune();
    QList<QWidget*> out;
    for (const Entry& e : entries()) out << e.widget.data();
    return out;
}
}
