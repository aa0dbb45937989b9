/*
 * Calls back when a window becomes active again, through an event filter that the window owns. The
 * activation only queues the call, and whether it may run is decided when its turn comes. What the
 * callback's boxes said is collected and shown after it returns.
 */
#include "comingback.h"

#include "platform/quietboxes.h"
#include "platform/seams.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace plat {
namespace {
class ComingBack : public QObject {
public:
    ComingBack(QWidget* window, std::function<void()> lookAgain) : QObject(window), m_window(window), m_lookAgain(std::move(lookAgain)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_window && e->type() == QEvent::WindowActivate && !m_queued) {
            // Further activations before the queued call runs add no second one.
            m_queued = true;
            QMetaObject::invokeMethod(this, [this] { lookAgainNow(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void lookAgainNow() {
        // Cleared before the checks, so a look that is skipped does not block the next activation.
        m_queued = false;
        // A box or an open list that came up meanwhile holds the keys: the next return looks again.
        if (!m_window || !m_window->isActiveWindow() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return;
        QStringList said;
        {
            // Ends with this block, before the pop-up is shown, so its messages are copied out
            // first.
            QuietBoxes quiet;
            m_lookAgain();
            said = quiet.said();
        }
        if (!said.isEmpty())
            if (const auto& popup = services().popup) popup->show(said.first());
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_lookAgain;
    bool m_queued = false;
};
} // namespace

void lookAgainWhenBack(QWidget* window, std::function<void()> lookAgain) { new ComingBack(window, std::move(lookAgain)); }
} // namespace plat
