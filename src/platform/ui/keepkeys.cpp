#include "keepkeys.h"
#include "forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace plat {
namespace {
constexpr int kSoonMs = 1000;

class KeyboardKeeper : public QObject {
public:
    explicit KeyboardKeeper(QWidget* typing) : QObject(typing), m_typing(typing) {
        m_since.start();
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyboardKeeper::activated);
        qApp->installEventFilter(this);
        QTimer::singleShot(kSoonMs, this, [this] { deleteLater(); });
    }
    ~KeyboardKeeper() override { qApp->removeEventFilter(this); }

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
        if (!m_userChose && m_since.elapsed() < kSoonMs) m_typing->window()->activateWindow();
        disconnect(qApp, nullptr, this, nullptr);
        deleteLater();
    }

    QPointer<QWidget> m_typing;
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
void present(QObject* asker, bool over, QWidget* w, QWidget* typing) {
    if (typing && typing != w->window()) keepKeyboardWith(typing);
    if (over) Forms::showOverAsker(asker, w);
    else Forms::showForm(w);
    // A box up now keeps the front, and its window takes it back when the box goes: this window
    // is brought to the front again then.
    if (QWidget* box = QApplication::activeModalWidget(); box && box->window() != w->window()) shownUnderBox() = w->window();
}
} // namespace

void presentInFront(QWidget* w, QWidget* typing) { present(nullptr, false, w, typing); }
void presentOver(QObject* asker, QWidget* w, QWidget* typing) { present(asker, true, w, typing); }

QWidget* takeShownUnderBox() {
    QWidget* w = shownUnderBox();
    shownUnderBox() = nullptr;
    return w;
}
} // namespace plat
