#include "keepkeys.h"
#include "qtdialogs.h"
#include "forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace plat {
void noteNotice(QWidget* w);

namespace {
constexpr int kSoonMs = 1000;

// The window whose menu bar a menu (or a submenu of one) drops from, else none.
QWidget* menuBarWindow(QObject* o) {
    if (!qobject_cast<QMenu*>(o)) return nullptr;
    QWidget* from = static_cast<QWidget*>(o)->parentWidget();
    while (qobject_cast<QMenu*>(from)) from = from->parentWidget();
    return qobject_cast<QMenuBar*>(from) ? from->window() : nullptr;
}

// The window with the keys, under a window put up over it: the first menu opened from its menu bar
// brings it to the front, so that the menu drops over it and not over the other window.
class MenuBringsToFront : public QObject {
public:
    MenuBringsToFront(QWidget* typing, QWidget* shown) : QObject(shown), m_typing(typing) { qApp->installEventFilter(this); }
    ~MenuBringsToFront() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !m_typing) return false;
        if (QWidget* from = menuBarWindow(o); from && from == m_typing->window()) {
            m_typing->window()->raise();
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_typing;
};

class KeyboardKeeper : public QObject {
public:
    explicit KeyboardKeeper(QWidget* typing) : QObject(typing), m_typing(typing) {
        latest() = this;
        m_since.start();
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyboardKeeper::activated);
        qApp->installEventFilter(this);
        QTimer::singleShot(kSoonMs, this, [this] { deleteLater(); });
    }
    ~KeyboardKeeper() override { qApp->removeEventFilter(this); }
    // The keeper made last, while it waits for the activation it undoes.
    static QPointer<KeyboardKeeper>& latest() {
        static QPointer<KeyboardKeeper> k;
        return k;
    }
    // The window put up whose activation is undone: it stays in front of the typing window.
    void setShown(QWidget* w) {
        if (!m_shown) m_shown = w->window();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A click in another window is the user's own choice of where to type.
        if (e->type() == QEvent::MouseButtonPress && o->isWidgetType() && m_typing &&
            static_cast<QWidget*>(o)->window() != m_typing->window())
            m_userChose = true;
        return false;
    }

private:
    void activated(QWindow* now) {
        if (!m_typing || !now || now == m_typing->window()->windowHandle()) return;
        // A window put up over the typing window itself (the period's viewer over TAVRIN) covers
        // it for good: the keys go with the window in front, where its Alt letters are seen.
        const bool coversTyping = m_shown && m_shown->windowHandle() &&
                                  m_shown->windowHandle()->transientParent() == m_typing->window()->windowHandle();
        if (!m_userChose && !coversTyping && m_since.elapsed() < kSoonMs) {
            m_typing->window()->activateWindow();
            // A window manager raises the window it activates: the window put up is raised over it
            // again, so that it is seen while the keys stay where they are typed.
            if (m_shown && m_shown->isVisible()) {
                m_shown->raise();
                new MenuBringsToFront(m_typing->window(), m_shown);
            }
        }
        disconnect(qApp, nullptr, this, nullptr);
        deleteLater();
    }

    QPointer<QWidget> m_typing;
    QPointer<QWidget> m_shown;
    QElapsedTimer m_since;
    bool m_userChose = false;
};
} // namespace

void keepKeyboardWith(QWidget* typing) {
    if (typing) new KeyboardKeeper(typing);
}

QWidget* typingWindow() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->testAttribute(Qt::WA_InputMethodEnabled)) return nullptr;
    return focus->window();
}

namespace {
QPointer<QWidget>& shownUnderBox() {
    static QPointer<QWidget> w;
    return w;
}
} // namespace

namespace {
int& forTheClassDepth() {
    static int depth = 0;
    return depth;
}

// How many questions the class's window stands behind (AskedInFrontOfTheClass).
int& askedInFront() {
    static int depth = 0;
    return depth;
}

// How deep in presentOver: what shows then is put up by the suite itself, not opened by the teacher.
int& presenting() {
    static int depth = 0;
    return depth;
}

PuttingUpANotice*& noticeBeingPutUp() {
    static PuttingUpANotice* p = nullptr;
    return p;
}

// Beside a window put up as a notice, until it is hidden or put up as something else.
class NoticeMark : public QObject {
public:
    explicit NoticeMark(QWidget* w) : QObject(w), m_window(w) {
        setObjectName(QLatin1String(kName));
        w->installEventFilter(this);
    }
    static NoticeMark* of(const QWidget* w) {
        auto* m = w->findChild<NoticeMark*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
        return m && !m->m_gone ? m : nullptr;
    }
    static void forget(const QWidget* w) {
        if (NoticeMark* m = of(w)) {
            m->m_gone = true;
            m->deleteLater();
        }
    }
    bool up() const { return m_window->isVisible() && !m_window->isMinimized(); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide && !m_window->isVisible()) forget(m_window);
        return false;
    }

private:
    static constexpr const char* kName = "kvNotice";
    QWidget* m_window;
    bool m_gone = false;
};

// A notice the class sees: the class's window is not raised over it.
bool aNoticeIsUp() {
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(), [](const QWidget* w) {
        const NoticeMark* m = NoticeMark::of(w);
        return m && m->up();
    });
}

void raiseNotices() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (const NoticeMark* m = NoticeMark::of(w); m && m->up()) w->raise();
}

// Who the class's window now put up tells when it fails later, and when it went unseen.
std::function<void(const QString&)>& failedLaterTold() {
    static std::function<void(const QString&)> told;
    return told;
}
std::function<void()>& unseenTold() {
    static std::function<void()> told;
    return told;
}
// Which putting up for the class (one ForTheClass, one period) a window is put up for.
int& forTheClassRound() {
    static int round = 0;
    return round;
}

// A window of its own the user sees as one (not a menu, a list's drop-down or a tip).
bool isOwnWindow(const QObject* o) {
    if (!o->isWidgetType()) return false;
    const auto* w = static_cast<const QWidget*>(o);
    const Qt::WindowType t = w->windowType();
    return w->isWindow() && t != Qt::Popup && t != Qt::ToolTip && t != Qt::SplashScreen && t != Qt::Desktop;
}

// The class's window (see ForTheClass): raised over every other window of the suite as it shows,
// and its activation handed back to the window the teacher works in.
class ClassFront : public QObject {
public:
    explicit ClassFront(QWidget* shown)
        : QObject(qApp), m_shown(shown), m_failedLater(failedLaterTold()), m_unseen(unseenTold()), m_round(forTheClassRound()) {
        if (ClassFront* was = current(); was && was != this) {
            // The same window put up again for the same period: seen is seen, and the period's
            // end is this one's to tell.
            if (was->m_shown == shown && was->m_round == m_round) {
                m_seen = was->m_seen;
                was->m_unseen = nullptr;
            }
            delete was;
        }
        current() = this;
        if (QWindow* f = QGuiApplication::focusWindow(); f && f != shown->windowHandle()) m_keys = f;
        // Not even a window manager's click gives it the keys: the teacher types elsewhere.
        shown->setAttribute(Qt::WA_ShowWithoutActivating);
        // A hidden window takes the hint as it is shown; one on the screen is told at once.
        if (!shown->isVisible()) shown->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
        keepFromKeys();
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &ClassFront::focusMoved);
        raiseSoon();
    }
    ~ClassFront() override {
        qApp->removeEventFilter(this);
        if (current() == this) current() = nullptr;
        if (!m_seen && m_unseen) m_unseen();
        if (!m_shown) return;
        m_shown->setAttribute(Qt::WA_ShowWithoutActivating, false);
        if (!m_shown->isVisible()) m_shown->setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
        else if (QWindow* h = m_shown->windowHandle()) h->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    }
    // The window system told that the window takes no keys (again after its flags were set anew).
    void keepFromKeys() {
        if (QWindow* h = m_shown ? m_shown->windowHandle() : nullptr; h && m_shown->isVisible())
            h->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    }
    static QPointer<ClassFront>& current() {
        static QPointer<ClassFront> c;
        return c;
    }
    QWidget* shown() const { return m_shown && m_shown->isVisible() ? m_shown.data() : nullptr; }
    // The window the teacher works in beside it, else the one it was put up over.
    QWidget* keysBeside() const {
        if (m_keys && m_keys->isVisible())
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == m_keys && w->isVisible()) return w;
        return m_opener && m_opener->isVisible() ? m_opener->window() : nullptr;
    }
    QWidget* window() const { return m_shown; }
    // Shown over `opener`: a window on show over another opener is hidden to be stood over this
    // one, and that hide is no end of its period.
    void showOver(Opener opener) {
        m_standing = true;
        m_opener = opener.window().window();
        // Over the main window, as a notice: a window manager keeps a window over the one it is
        // told (TAVRIN's own menus could never bring TAVRIN over it), and it goes with TAVRIN.
        QWidget* main = Forms::mdiArea() ? Forms::mdiArea()->window() : nullptr;
        Forms::showOver(opener, m_shown, main && main->isVisible() ? main : nullptr);
        m_standing = false;
        keepFromKeys();
        if (!aNoticeIsUp()) m_seen = true;
    }
    void failed(const QString& why) {
        // Told once: the window may say it again as it is played again.
        if (const auto tell = std::exchange(m_failedLater, {})) tell(why);
    }
    // In front again, unless something is to stand before it.
    void raiseSoon() {
        QTimer::singleShot(0, this, [this] {
            if (QWidget* w = shown(); w && !w->isMinimized() && !aNoticeIsUp() && askedInFront() == 0 && !openersMenuOpen() &&
                                      !teachersWindowUp()) {
                w->raise();
                m_seen = true;
            }
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!m_shown) {
            deleteLater();
            return false;
        }
        if (e->type() == QEvent::Expose && o == m_shown->windowHandle()) {
            // Mapped after the raise that followed its show, a window the window manager stacks
            // under the active one: raised again once it is on the screen.
            raiseSoon();
            return false;
        }
        if (e->type() == QEvent::Expose && o->isWindowType() && QApplication::activeModalWidget() &&
            static_cast<QWindow*>(o)->type() != Qt::Popup && static_cast<QWindow*>(o)->type() != Qt::ToolTip) {
            // While a box waits, a click on the class's window has the window system hand the
            // activation on to the box, and a window manager raises the box with the window it
            // was asked from: that window, coming into sight, puts the class's over it again.
            raiseSoon();
            return false;
        }
        if (o == m_shown) {
            // Its period is over (a minimised window still counts as shown).
            if (e->type() == QEvent::Hide && !m_shown->isVisible() && !m_standing) deleteLater();
            return false;
        }
        if (m_opener && o->isWindowType() && o == m_opener->windowHandle() && e->type() == QEvent::Expose) {
            // A click into the window it stands over has the window manager raise that window.
            raiseSoon();
            return false;
        }
        if (m_opener && menuBarWindow(o) == m_opener) {
            // A menu of the window it stands over drops over that window, brought to the front so
            // that the class never takes the menu for its own window's; the class's window comes
            // to the front again once the menu is gone.
            if (e->type() == QEvent::Show) m_opener->raise();
            if (e->type() == QEvent::Hide) raiseSoon();
            return false;
        }
        // A menu of another window of the teacher's opens only from a bar in sight
        // (KeyboardConventions): it drops where it is, and the class's window stays in front.
        if (!isOwnWindow(o)) return false;
        if (e->type() == QEvent::WindowStateChange && opened(o)) {
            // Minimised, it stands in front of nothing: the class's window comes back.
            raiseSoon();
            return false;
        }
        if (e->type() == QEvent::Show && !e->spontaneous() && opensInFront(static_cast<QWidget*>(o))) {
            // Opened by the teacher while the period shows: in front of the class's window while
            // it is open, where the teacher reads it and clicks its buttons.
            auto* opened = static_cast<QWidget*>(o);
            m_teachers << opened;
            QTimer::singleShot(0, opened, [opened] {
                if (opened->isVisible()) opened->raise();
            });
            return false;
        }
        if (e->type() == QEvent::Show && askedInFront() > 0) {
            // The question the class's window stands behind, in front of it.
            auto* box = static_cast<QWidget*>(o);
            QTimer::singleShot(0, box, [box] { box->raise(); });
        }
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
            // A box or window shown, or one gone: the window manager stacks the window it maps or
            // activates then on top; the class's window goes over it, and again at that activation.
            m_raiseAtActivation = true;
            raiseSoon();
        }
        return false;
    }

private:
    bool openersMenuOpen() const { return m_opener && menuBarWindow(QApplication::activePopupWidget()) == m_opener; }
    // A window or box of the teacher's shown now: not one the suite puts up by itself (a period's,
    // one kept over the class's window, which it carries, a notice), nor a question the day asks
    // in front of it anyway.
    bool opensInFront(const QWidget* w) const {
        if (!m_shown || w == m_shown || forTheClassDepth() > 0 || presenting() > 0 || NoticeMark::of(w) || askedInFront() > 0)
            return false;
        const QWindow* h = w->windowHandle();
        return !(h && h->transientParent() && h->transientParent() == m_shown->windowHandle());
    }
    bool opened(const QObject* o) const {
        return std::any_of(m_teachers.begin(), m_teachers.end(), [o](const QPointer<QWidget>& w) { return w == o; });
    }
    // One of them still open: the class's window waits behind it.
    bool teachersWindowUp() {
        m_teachers.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
        return std::any_of(m_teachers.begin(), m_teachers.end(),
                           [](const QPointer<QWidget>& w) { return w->isVisible() && !w->isMinimized(); });
    }
    void focusMoved(QWindow* now) {
        if (!now || !m_shown) return;
        if (now != m_shown->windowHandle()) {
            if (now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
            m_keys = now;
            if (m_raiseAtActivation) raiseSoon();
            m_raiseAtActivation = false;
            return;
        }
        // Where the window system activates it all the same, the keys go back.
        if (m_keys && m_keys->isVisible()) m_keys->requestActivate();
        raiseSoon();
    }
    QPointer<QWidget> m_shown;
    QPointer<QWindow> m_keys;  // the window the teacher works in
    QPointer<QWidget> m_opener;  // the window it was put up over (TAVRIN), which it goes with
    QList<QPointer<QWidget>> m_teachers;  // windows and boxes the teacher opened while it stood
    bool m_raiseAtActivation = false;
    bool m_standing = false;
    std::function<void(const QString&)> m_failedLater;
    std::function<void()> m_unseen;
    bool m_seen = false;  // in front of the class once, no notice before it
    int m_round;
};

} // namespace

void presentOver(Opener opener, QWidget* w, QWidget* typing) {
    const struct Presenting {
        Presenting() { ++presenting(); }
        ~Presenting() { --presenting(); }
    } presentingNow;
    // What was a notice and is put up again as anything else is a notice no more.
    NoticeMark::forget(w->window());
    if (forTheClassDepth() > 0) {
        // The class's window: kept in front, the keys where they are (ClassFront), behind a
        // notice that shows.
        (new ClassFront(w->window()))->showOver(opener);
        raiseNotices();
        if (QWidget* box = QApplication::activeModalWidget(); box && askedInFront() > 0) box->raise();
        return;
    }
    // The class's window put up as a notice is the teacher's now, with the keys.
    if (noticeBeingPutUp())
        if (ClassFront* c = ClassFront::current(); c && c->window() == w->window()) delete c;
    if (typing && typing != w->window()) keepKeyboardWith(typing);
    // The keys kept away from it, by this call or by the request that led to it.
    if (KeyboardKeeper* k = KeyboardKeeper::latest()) k->setShown(w);
    Forms::showOver(opener, w);
    // The keys go back to the window typed in: a box now goes back there too.
    if (typing && typing != w->window()) shownWithTheKeys(nullptr);
    // A box up now keeps the front, and its window takes it back when the box goes: this window
    // is brought to the front again then.
    if (QWidget* box = QApplication::activeModalWidget(); box && box->window() != w->window()) shownUnderBox() = w->window();
    if (noticeBeingPutUp()) noteNotice(w->window());
}

void noteNotice(QWidget* w) {
    PuttingUpANotice* putting = noticeBeingPutUp();
    if (!putting) return;
    if (!NoticeMark::of(w)) new NoticeMark(w);
    if (!putting->m_shown.contains(w)) putting->m_shown << w;
}

PuttingUpANotice::PuttingUpANotice() : m_outer(noticeBeingPutUp()) { noticeBeingPutUp() = this; }
PuttingUpANotice::~PuttingUpANotice() { noticeBeingPutUp() = m_outer; }

bool isNotice(const QWidget* w) { return w && NoticeMark::of(w->window()); }

ForTheClass::ForTheClass(std::function<void(const QString&)> failedLater, std::function<void()> unseen) {
    if (forTheClassDepth()++ == 0) ++forTheClassRound();
    failedLaterTold() = std::move(failedLater);
    unseenTold() = std::move(unseen);
}
ForTheClass::~ForTheClass() {
    if (--forTheClassDepth() > 0) return;
    failedLaterTold() = nullptr;
    unseenTold() = nullptr;
}

void classWindowFailed(const QWidget* w, const QString& why) {
    ClassFront* c = ClassFront::current();
    if (c && w && c->shown() == w->window()) c->failed(why);
}

QWidget* classWindow() {
    ClassFront* c = ClassFront::current();
    return c ? c->shown() : nullptr;
}

QWidget* keysBesideTheClass() {
    ClassFront* c = ClassFront::current();
    return c && c->shown() ? c->keysBeside() : nullptr;
}

AskedInFrontOfTheClass::AskedInFrontOfTheClass() { ++askedInFront(); }
AskedInFrontOfTheClass::~AskedInFrontOfTheClass() {
    if (--askedInFront() > 0) return;
    if (ClassFront* c = ClassFront::current()) c->raiseSoon();
}

QWidget* takeShownUnderBox() {
    QWidget* w = shownUnderBox();
    shownUnderBox() = nullptr;
    return w;
}
} // namespace plat
