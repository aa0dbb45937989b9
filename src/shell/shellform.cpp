#include "shellform.h"

#include "platform/ui/look.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPalette>
#include <QVBoxLayout>

ShellForm::ShellForm(const QString& name, const QString& caption) {
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    lay->addWidget(m_client);
}

QMenuBar* ShellForm::menuBar() {
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setObjectName(QStringLiteral("menuBar"));
        m_menuBar->setNativeMenuBar(false);
        // The menu bar keeps the desktop's colours whatever the window's back colour is.
        m_menuBar->setAutoFillBackground(true);
        const QPalette app = QApplication::palette();
        QPalette p = m_menuBar->palette();
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText, QPalette::Base, QPalette::Text})
            p.setColor(role, app.color(role));
        m_menuBar->setPalette(p);
        layout()->setMenuBar(m_menuBar);
    }
    return m_menuBar;
}

void ShellForm::setBackColor(int32_t value) { plat::setBackColor(this, value); }

void ShellForm::setFormRect(const plat::TwipsRect& r) {
    m_rect = r;
    applyPlacement();
}

void ShellForm::setMaximised(bool on) {
    m_maximised = on;
    applyPlacement();
}

void ShellForm::setFrame(Frame f) {
    m_frame = f;
    applyFrame();
}

bool ShellForm::event(QEvent* e) {
    // The work area wraps the window in a frame of its own when it takes the window in;
    // that frame is still hidden then, so its look can change without flicker.
    if (e->type() == QEvent::ParentChange) applyFrame();
    return QWidget::event(e);
}

void ShellForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    applyPlacement();
}

void ShellForm::applyFrame() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    const Qt::WindowFlags want = m_frame == Frame::FixedSingle
        ? (Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
        : (Qt::SubWindow | Qt::FramelessWindowHint);
    if (sub->windowFlags() != want) {
        const bool wasVisible = sub->isVisible();
        sub->setWindowFlags(want);
        if (wasVisible) sub->show();
    }
    sub->setWindowTitle(windowTitle());
    // No system menu: its Close would take a screen away behind the program's back.
    if (sub->systemMenu()) sub->setSystemMenu(nullptr);
    if (m_frame == Frame::FixedSingle) sub->setOption(QMdiSubWindow::RubberBandResize, false);
}

void ShellForm::applyPlacement() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* frame = sub ? static_cast<QWidget*>(sub) : static_cast<QWidget*>(this);
    // A size fixed while the window stood alone (its load runs before the work area takes it
    // in) would push it past its frame, which then loses its right and bottom edges.
    if (sub) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (m_maximised) {
        if (!frame->isVisible()) return;  // placed when shown
        if (!(frame->windowState() & Qt::WindowMaximized)) {
            if (sub) sub->showMaximized();
            else setWindowState(windowState() | Qt::WindowMaximized);
        }
        return;
    }
    if (!m_rect) return;
    const QRect px = plat::toPixels(*m_rect);
    frame->setGeometry(px);
    if (m_frame == Frame::FixedSingle) frame->setFixedSize(px.size());
}
