#include "shellform.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPalette>
#include <QVBoxLayout>

namespace {
QColor systemColour(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0x05: return p.color(QPalette::Base);            // window background
    case 0x08: return p.color(QPalette::Text);            // window text
    case 0x0C: return p.color(QPalette::Dark);            // application workspace
    case 0x0F: return p.color(QPalette::Button);          // button face
    case 0x12: return p.color(QPalette::ButtonText);      // button text
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    default: return p.color(QPalette::Window);
    }
}
}

QColor VbColor(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    if (v & 0x80000000u) return systemColour(int(v & 0xFF));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

namespace {
// Boxes paint their text area with Base and Text; labels and windows with Window and WindowText.
bool isBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w);
}
}

void SetBackColor(QWidget* w, int32_t value) {
    QPalette p = w->palette();
    p.setColor(isBox(w) ? QPalette::Base : QPalette::Window, VbColor(value));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetForeColor(QWidget* w, int32_t value) {
    QPalette p = w->palette();
    p.setColor(isBox(w) ? QPalette::Text : QPalette::WindowText, VbColor(value));
    w->setPalette(p);
}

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

void ShellForm::setBackColor(int32_t value) { SetBackColor(this, value); }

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
