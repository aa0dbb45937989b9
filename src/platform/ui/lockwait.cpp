#include "lockwait.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>

namespace plat {
namespace {
constexpr const char* kNoticeName = "lblLockWait";

// The notice is a notification to a screen reader, which says it as it shows.
QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object && object->objectName() == QLatin1String(kNoticeName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// Painted and heard meanwhile; no key, click or timer is taken while the thread waits.
void keepAnswering() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers); }
} // namespace

QString LockWaitShowing::text() {
    return QStringLiteral("Waiting for another copy of the suite to let go of a file (up to ten seconds)");
}

LockWaitShowing::LockWaitShowing() : m_watch([this](bool waiting) { show(waiting); }, keepAnswering) {
    static const bool installed = (QAccessible::installFactory(noticeFactory), true);
    Q_UNUSED(installed);
}

LockWaitShowing::~LockWaitShowing() { delete m_notice; }

void LockWaitShowing::show(bool waiting) {
    if (!waiting) {
        if (m_notice) m_notice->deleteLater();
        m_notice = nullptr;
        return;
    }
    QWidget* over = QApplication::activeWindow();
    if (!over || m_notice) return;
    // Named before it has a text: a text set asks the accessibility tree for the label, which
    // then keeps what it was told at that moment.
    auto* notice = new QLabel(over);
    notice->setObjectName(QLatin1String(kNoticeName));
    notice->setText(text());
    notice->setAccessibleName(text());
    notice->setWordWrap(true);
    notice->setAutoFillBackground(true);
    QPalette p = notice->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    p.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(p);
    notice->setMargin(4);
    const int height = notice->heightForWidth(over->width()) > 0 ? notice->heightForWidth(over->width()) : notice->sizeHint().height();
    notice->setGeometry(0, std::max(0, over->height() - height), over->width(), height);
    notice->show();
    notice->raise();
    m_notice = notice;
    keepAnswering();
}
} // namespace plat
