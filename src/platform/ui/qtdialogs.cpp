#include "qtdialogs.h"
#include "focusback.h"
#include "keepkeys.h"
#include "platform/savequestion.h"

#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>

namespace plat {
namespace {
QList<QPointer<QWidget>>& workStack() {
    static QList<QPointer<QWidget>> s;
    return s;
}

QString titleOfWork(const QWidget* w) {
    if (const QString t = w->windowTitle().trimmed(); !t.isEmpty()) return t;
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w->parentWidget())) return sub->windowTitle().trimmed();
    return {};
}

bool holdsFocus(const QWidget* w, const QWidget* f) { return f && (f == w || w->isAncestorOf(f)); }

// Before a question about its work: the window stands in front, its frame the active one in the
// main window's work area, and has the keys.
QString bringWorkToFront() {
    QWidget* w = workAskedAbout();
    if (!w) return {};
    QWidget* top = w->window();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    top->raise();
    if (!top->isActiveWindow()) top->activateWindow();
    if (!holdsFocus(w, top->focusWidget())) focusFirstInput(w);
    return titleOfWork(w);
}

QPointer<QWidget>& justShown() {
    static QPointer<QWidget> w;
    return w;
}

// The window shown with the keys in this turn of the event loop, still showing; else none.
QWidget* shownNow() {
    QWidget* w = justShown();
    return w && w->isVisible() ? w : nullptr;
}

// The window a box is asked from: the one whose work it asks about, else one just shown with the
// keys, else the active one. Just after another box closed, a window manager may not have given
// the activation back yet: the window the last box was asked from, still showing, stands.
QWidget* parentWindow() {
    if (QWidget* w = workAskedAbout()) return w->window();
    static QPointer<QWidget> last;
    if (QWidget* w = shownNow()) return (last = w->window()).data();
    if (QWidget* w = QApplication::activeWindow()) last = w;
    return last && last->isVisible() ? last.data() : nullptr;
}
}

void shownWithTheKeys(QWidget* w) {
    justShown() = w;
    if (!w) return;
    // Once the event loop turns, the window system's activation is the word again.
    QTimer::singleShot(0, w, [shown = QPointer<QWidget>(w)] {
        if (justShown() == shown) justShown() = nullptr;
    });
}

AskingAbout::AskingAbout(QWidget* work) {
    static const bool hooked = [] {
        setWorkWindowFront(bringWorkToFront);
        return true;
    }();
    (void)hooked;
    workStack().append(work);
}

AskingAbout::~AskingAbout() { workStack().removeLast(); }

QWidget* workAskedAbout() {
    if (workStack().isEmpty()) return nullptr;
    QWidget* w = workStack().last();
    return w && w->isVisible() ? w : nullptr;
}

QString BoxTitle(const QString& given) {
    if (!given.isEmpty()) return given;
    if (QWidget* w = workAskedAbout())
        if (const QString t = titleOfWork(w); !t.isEmpty()) return t;
    if (QWidget* w = shownNow())
        if (const QString t = titleOfWork(w); !t.isEmpty()) return t;
    QWidget* w = parentWindow();
    if (!w) return QStringLiteral("kolvatra");
    if (auto* area = w->findChild<QMdiArea*>(); area && area->activeSubWindow() && area->activeSubWindow()->isVisible())
        if (const QString t = area->activeSubWindow()->windowTitle().trimmed(); !t.isEmpty()) return t;
    const QString t = w->windowTitle().trimmed();
    return t.isEmpty() ? QStringLiteral("kolvatra") : t;
}

FocusComesBack::FocusComesBack() : m_focus(userControl()), m_window(m_focus ? m_focus->window() : nullptr) {
    // Keys left in a menu bar by the entry that asked would sit there unseen, and the next
    // Alt+letter would only take the bar out of its keyboard mode.
    if (qobject_cast<QMenuBar*>(m_focus.data()) || qobject_cast<QMenu*>(m_focus.data())) {
        QWidget* bar = m_focus;
        while (bar && qobject_cast<QMenu*>(bar)) bar = bar->parentWidget();
        m_window = bar ? bar->window() : nullptr;
        m_focus = nullptr;
    }
    // A question about a window's work leaves the keys in that window, though its activation
    // may still be on its way.
    // So does a box asked as a window was just shown with the keys: that window keeps them.
    QWidget* work = workAskedAbout();
    if (!work) work = shownNow();
    if (work && !holdsFocus(work, m_focus)) {
        m_window = work->window();
        QWidget* f = m_window->focusWidget();
        m_focus = holdsFocus(work, f) ? f : nullptr;
    }
}

FocusComesBack::~FocusComesBack() {
    giveBack();
    // A window a timer put up while the box was up (a period's) stands in front once the last
    // box is gone, not under the window the box goes back to.
    if (QApplication::activeModalWidget()) return;
    if (QWidget* shown = takeShownUnderBox(); shown && shown->isVisible()) {
        shown->raise();
        shown->activateWindow();
    }
}

void FocusComesBack::giveBack() {
    // The answer may have closed its window: then another has come to the front.
    if (!m_window || !m_window->isVisible()) return;
    // A period may have taken the window asked from as the class's, which takes no keys: they go
    // where the teacher works beside it, or nothing would have them.
    if (m_window == classWindow()) {
        m_window = keysBesideTheClass();
        m_focus = nullptr;
        if (!m_window) return;
    }
    if (!m_window->isActiveWindow()) m_window->activateWindow();
    // The answer may have removed, hidden or disabled the control: then its window chooses anew.
    if (QWidget* w = m_focus.data(); w && w->window() == m_window && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::ActiveWindowFocusReason);
    else if (QWidget* f = m_window->focusWidget(); !f || qobject_cast<QMenuBar*>(f))
        focusFirstInput(m_window);
}

int16_t QtDialogs::showMessage(const QString& text, Buttons buttons, const QString& title) {
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::OK: b = QMessageBox::Ok; break;
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo: b = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::OKCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    const FocusComesBack back;
    QMessageBox box(buttons == Buttons::OK ? QMessageBox::Information : QMessageBox::Question, BoxTitle(title), text, b, parentWindow());
    if (buttons == Buttons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    default: return vbOK;
    }
}

std::optional<QString> QtDialogs::showInput(const QString& prompt, const QString& title, const QString& proposed) {
    const FocusComesBack back;
    bool ok = false;
    const QString s = QInputDialog::getText(parentWindow(), BoxTitle(title), prompt, QLineEdit::Normal, proposed, &ok);
    if (!ok) return std::nullopt;
    return s;
}

std::optional<QString> QtDialogs::showPassword(const QString& prompt, const QString& title) {
    const FocusComesBack back;
    bool ok = false;
    const QString s = QInputDialog::getText(parentWindow(), BoxTitle(title), prompt, QLineEdit::Password, {}, &ok);
    if (!ok) return std::nullopt;
    return s;
}

bool QtDialogs::showPrint(QPrinter& printer, const QString& title) {
    const FocusComesBack back;
    // Over the window that prints: a window manager keeps it above that window, not above all.
    (void)title;  // the job's name is the printer's document name already
    QPrintDialog dialog(&printer, parentWindow());
    return dialog.exec() == QDialog::Accepted;
}
}
