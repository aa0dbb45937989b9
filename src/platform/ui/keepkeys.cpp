#include "keepkeys.h"
#include "forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace plat {
namespace {
constexpr int kSoonMs = 1000;

// The window with the keys, under a window put up over it: the first menu opened from its menu bar
// brings it to the front, so that the menu drops over it and not over the other window.
class MenuBringsToFront : public QObject {
public:
    MenuBringsToFront(QWidget* typing, QWidget* shown) : QObject(shown), m_typing(typing) { qApp->installEventFilter(this); }
    ~MenuBringsToFront() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !m_typing || !qobject_cast<QMenu*>(o)) return false;
        QWidget* from = static_cast<QWidget*>(o)->parentWidget();
        while (qobject_cast<QMenu*>(from)) from = from->parentWidget();
        if (qobject_cast<QMenuBar*>(from) && from->window() == m_typing->window()) {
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
void present(const Opener* opener, QWidget* w, QWidget* typing) {
    if (typing && typing != w->window()) keepKeyboardWith(typing);
    // The keys kept away from it, by this call or by the request that led to it.
    if (KeyboardKeeper* k = KeyboardKeeper::latest()) k->setShown(w);
    if (opener) Forms::showOver(*opener, w);
    else Forms::showForm(w);
    // A box up now keeps the front, and its window takes it back when the box goes: this window
    // is brought to the front again then.
    if (QWidget* box = QApplication::activeModalWidget(); box && box->window() != w->window()) shownUnderBox() = w->window();
}
} // namespace

void presentInFront(QWidget* w, QWidget* typing) { present(nullptr, w, typing); }
void presentOver(Opener opener, QWidget* w, QWidget* typing) { present(&opener, w, typing); }

QWidget* takeShownUnderBox() {
    QWidget* w = shownUnderBox();
    shownUnderBox() = nullptr;
    return w;
}
} // namespace plat
