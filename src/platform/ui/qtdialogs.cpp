#include "qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>

namespace plat {
namespace {
// The window a box is asked from. Just after another box closed, a window manager may not have
// given the activation back yet: the window the last box was asked from, still showing, stands.
QWidget* parentWindow() {
    static QPointer<QWidget> last;
    if (QWidget* w = QApplication::activeWindow()) last = w;
    return last && last->isVisible() ? last.data() : nullptr;
}
}

QString BoxTitle(const QString& given) {
    if (!given.isEmpty()) return given;
    QWidget* w = parentWindow();
    if (!w) return QStringLiteral("kolvatra");
    if (auto* area = w->findChild<QMdiArea*>(); area && area->activeSubWindow() && area->activeSubWindow()->isVisible())
        if (const QString t = area->activeSubWindow()->windowTitle().trimmed(); !t.isEmpty()) return t;
    const QString t = w->windowTitle().trimmed();
    return t.isEmpty() ? QStringLiteral("kolvatra") : t;
}

FocusComesBack::FocusComesBack() : m_focus(QApplication::focusWidget()), m_window(m_focus ? m_focus->window() : nullptr) {}

FocusComesBack::~FocusComesBack() {
    // The answer may have closed its window: then another has come to the front.
    if (!m_window || !m_window->isVisible()) return;
    if (!m_window->isActiveWindow()) m_window->activateWindow();
    // The answer may have removed, hidden or disabled the control: then its window chooses anew.
    if (QWidget* w = m_focus.data(); w && w->window() == m_window && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::ActiveWindowFocusReason);
}

int16_t QtDialogs::messageBox(const QString& text, Buttons buttons, const QString& title) {
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::OK: b = QMessageBox::Ok; break;
    case Buttons::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::OKCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    const FocusComesBack back;
    QMessageBox box(buttons == Buttons::OK ? QMessageBox::Information : QMessageBox::Question, BoxTitle(title), text, b, parentWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    default: return vbOK;
    }
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
    const FocusComesBack back;
    bool ok = false;
    const QString s = QInputDialog::getText(parentWindow(), BoxTitle(title), prompt, QLineEdit::Normal, proposed, &ok);
    if (!ok) return std::nullopt;
    return s;
}

std::optional<QString> QtDialogs::passwordBox(const QString& prompt, const QString& title) {
    const FocusComesBack back;
    bool ok = false;
    const QString s = QInputDialog::getText(parentWindow(), BoxTitle(title), prompt, QLineEdit::Password, {}, &ok);
    if (!ok) return std::nullopt;
    return s;
}
}
