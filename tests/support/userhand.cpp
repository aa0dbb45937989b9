#include "userhand.h"
#include "widgettools.h"

#include "app/applications.h"
#include "platform/ui/forms.h"
#include "platform/ui/qtdialogs.h"
#include "shell/startup.h"
#include "suite/minstall.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QString plain(QString caption) { return caption.remove(u'&').trimmed(); }

bool reallyShowing(const QWidget* w) {
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) return false;
    // A control inside an MDI window shows only while that window does.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return true;
}

QString captionOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return plain(b->text());
    if (auto* l = qobject_cast<const QLabel*>(w)) return plain(l->text());
    return {};
}

// Where a user clicks to open a drop-down list: anywhere on a plain one, on the arrow of one
// that takes typing (a click on its text only places the cursor).
QPoint opensAt(const QWidget* w) {
    auto* c = qobject_cast<const QComboBox*>(w);
    if (!c || !c->isEditable()) return w->rect().center();
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c).center();
}

// A drop-down list with no entries does not open at all.
std::string emptyNote(const QWidget* w) {
    auto* c = qobject_cast<const QComboBox*>(w);
    return c && c->count() == 0 ? std::string(": it has no entries") : std::string();
}

// A box as the program shows one: a window of its own that takes the activation while it is up,
// and the program's own way of giving the focus back when it goes.
class BoxStandIn {
public:
    BoxStandIn() {
        m_box.setWindowTitle(QStringLiteral("box"));
        m_box.setWindowModality(Qt::ApplicationModal);
        m_box.resize(200, 80);
        m_box.show();
        m_box.activateWindow();
        (void)QTest::qWaitForWindowActive(&m_box, JourneyTest::kWindowSystemMs);
    }
    ~BoxStandIn() {
        m_box.hide();
        QCoreApplication::processEvents();
    }

private:
    plat::FocusComesBack m_back;  // declared first: it acts once the box has gone
    QWidget m_box{nullptr, Qt::Dialog};
};

// The window a control stands in: its work-area window's frame, or its own window.
QWidget* frameOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p)) return p;
    return w;
}

// The window the user works in: the work-area window holding the keys, else the active window.
QWidget* workingWindow() {
    QWidget* active = QApplication::activeWindow();
    QWidget* keys = QApplication::focusWidget();
    if (keys && active && keys->window() == active) return frameOf(keys);
    return active;
}

QString titleOf(const QWidget* w) {
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w->parentWidget())) return sub->windowTitle();
    return w->windowTitle();
}

// Whether a window of its own is on the screen yet. A window manager maps a window a while after
// it is shown, seconds on a busy machine, and Qt asks the activation a shown window wants only
// then: a window brought to the front before that loses the keys to it again.
bool onScreenYet(const QWidget* top) {
    const QWindow* handle = top->windowHandle();
    if (!handle || !top->isVisible() || top->isMinimized() || top->testAttribute(Qt::WA_DontShowOnScreen)) return true;
    if (handle->type() == Qt::Popup || handle->type() == Qt::ToolTip) return true;
    return handle->isExposed();
}

// Until the window system has done what the last steps asked of it, as a user sees it: every
// window of its own being shown is on the screen, and the keys of a window gone have been handed
// on by the window manager (which, come late, would take them from a window brought to the front
// meanwhile).
void untilWindowSystemSettled() {
    (void)QTest::qWaitFor(
        [] {
            const QWindow* keys = QGuiApplication::focusWindow();
            const QList<QWidget*> tops = QApplication::topLevelWidgets();
            return (!keys || keys->isVisible()) && std::all_of(tops.begin(), tops.end(), onScreenYet);
        },
        JourneyTest::kWindowSystemMs);
}
} // namespace

void JourneyTest::boxesTakeTheFocus() {
    dialogs->whileUp = [] { return std::make_shared<BoxStandIn>(); };
}

void JourneyTest::SetUp() {
    SuiteTest::SetUp();
    // The screen the windows are laid out for is the one they show on, as in the program.
    if (const QScreen* sc = QGuiApplication::primaryScreen())
        setScreenTwips(sc->geometry().width() * 15.0, sc->geometry().height() * 15.0);
    // The first-run step, as run.sh does it on a fresh drives root.
    const InstallReport made = InstallData();
    ASSERT_TRUE(made.ok) << made.problems.join(u'\n').toStdString();
    ConnectApplications(*context);
    StartKolvatra(*context);
    processEvents();
}

QString JourneyTest::focusedName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return {};
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    return w->property("text").toString().remove(u'&').trimmed();
}

bool JourneyTest::tabTo(const QString& name, int tabs) {
    for (int i = 0; i < tabs; ++i) {
        if (focusedName() == name) return true;
        press(Qt::Key_Tab);
    }
    return focusedName() == name;
}

QWidget* JourneyTest::openByKeys(const QString& picture, const QString& title) {
    menu(QStringLiteral("&Menu|&Start"));
    if (!passSplash()) return nullptr;
    if (!tabTo(picture)) {
        ADD_FAILURE() << "no Tab reached " << picture.toStdString() << "; focus stayed on " << focusedName().toStdString();
        return nullptr;
    }
    press(Qt::Key_Return);
    return waitForWindow(title);
}

QWidget* JourneyTest::activeWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void JourneyTest::startAgain() {
    ASSERT_NE(endedWith, -1000) << "the program was not ended before it was started again";
    // What the end of main() does, then main() once more.
    plat::Forms::unloadAll();
    processEvents();
    context.reset();
    context = std::make_unique<AppContext>();
    endedWith = -1000;
    ConnectApplications(*context);
    StartKolvatra(*context);
    processEvents();
}

void JourneyTest::type(const QString& text) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has focus to type " << text.toStdString() << " into";
    for (const QChar c : text) {
        // A letter beyond ASCII (ñ, é) comes from a keyboard layout that has it: a key that
        // carries the letter as its text.
        if (c.unicode() < 0x80) QTest::keyClicks(w, QString(c));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    processEvents();
}

void JourneyTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* w = QApplication::focusWidget();
    if (!w) w = activeWindow();
    ASSERT_NE(w, nullptr) << "no window to press a key in";
    QTest::keyClick(w, key, modifiers);
    processEvents();
}

QWidget* JourneyTest::findVisible(const QString& caption, bool listsOnly) const {
    const QString want = plain(caption);
    QList<QWidget*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.prepend(top);
        for (QWidget* w : all) {
            // A window of its own among the children (a form's small box) is visited as a top.
            if (w->window() != top) continue;
            // The edit part of a drop-down list reads by the list's name; the list is the control.
            if (!reallyShowing(w) || (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))) continue;
            if (listsOnly && !qobject_cast<QComboBox*>(w)) continue;
            if (captionOf(w) == want || (!w->accessibleName().isEmpty() && w->accessibleName() == want))
                found << w;
        }
    }
    if (found.size() > 1) {
        // The same caption in two windows: the one the user is working in.
        QList<QWidget*> inFront;
        for (QWidget* w : found)
            if (w->window() == QApplication::activeWindow()) inFront << w;
        if (inFront.size() == 1) found = inFront;
    }
    if (found.size() != 1) {
        ADD_FAILURE() << (found.isEmpty() ? "no visible control shows " : "more than one visible control shows ")
                      << want.toStdString();
        return nullptr;
    }
    return found.front();
}

void JourneyTest::click(const QString& caption) {
    QWidget* w = findVisible(caption);
    if (!w) return;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, clickedAt(w));
    processEvents();
}

void JourneyTest::doubleClick(const QString& caption) {
    QWidget* w = findVisible(caption);
    if (!w) return;
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, clickedAt(w));
    processEvents();
}

void JourneyTest::choose(const QString& listName, const QString& entry) {
    QWidget* w = findVisible(listName, true);
    if (!w) return;
    ASSERT_TRUE(w->isEnabled()) << listName.toStdString() << " cannot be opened";
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, opensAt(w));
    processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << listName.toStdString() << " did not open" << emptyNote(w);
    auto* view = popup->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    const auto shows = [&entry](const QString& text) {
        return text == entry || (text.startsWith(entry) && text.mid(entry.size()).startsWith(u"  "));
    };
    QStringList seen;
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step <= view->model()->rowCount(); ++step) {
        const QString text = view->currentIndex().data().toString();
        if (shows(text)) {
            QTest::keyClick(view, Qt::Key_Return);
            processEvents();
            return;
        }
        seen << text.trimmed();
        QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Escape);
    processEvents();
    ADD_FAILURE() << listName.toStdString() << " has no entry " << entry.toStdString() << "; it shows "
                  << seen.join(u" | ").toStdString();
}

QStringList JourneyTest::entries(const QString& listName) {
    QWidget* w = findVisible(listName);
    if (!w) return {};
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, opensAt(w));
    processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    auto* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
    if (!view) {
        ADD_FAILURE() << listName.toStdString() << " did not open" << emptyNote(w);
        return {};
    }
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r) out << view->model()->index(r, 0).data().toString();
    QTest::keyClick(view, Qt::Key_Escape);
    processEvents();
    return out;
}

void JourneyTest::menu(const QString& path) {
    const QStringList steps = path.split(u'|');
    for (int i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        const qsizetype amp = step.indexOf(u'&');
        ASSERT_TRUE(amp >= 0 && amp + 1 < step.size()) << step.toStdString() << " has no marked letter";
        const QChar letter = step[amp + 1].toUpper();
        const auto key = Qt::Key(letter.unicode());
        if (i == 0) {
            QWidget* w = QApplication::activeWindow();
            ASSERT_NE(w, nullptr) << "no active window for the menu " << path.toStdString();
            // The window the user works in: the one of the work area that has the keys, else the
            // window of its own in front. Its bar alone takes the letter.
            QWidget* working = workingWindow();
            QMenuBar* bar = nullptr;
            QAction* meant = nullptr;
            for (QMenuBar* b : working->findChildren<QMenuBar*>()) {
                if (!reallyShowing(b) || frameOf(b) != working) continue;
                for (QAction* a : b->actions())
                    if (a->isVisible() && a->text() == step) bar = b, meant = a;
            }
            // A path the window has no such entry for is a test's slip, never a quiet nothing.
            if (!meant) {
                ADD_FAILURE() << "no menu " << step.toStdString() << " in the bar of " << working->windowTitle().toStdString();
                return;
            }
            // What each bar had highlighted before (a bar entry that acts stays so for a moment).
            QHash<QMenuBar*, QAction*> before;
            for (QWidget* top : QApplication::topLevelWidgets())
                for (QMenuBar* b : top->findChildren<QMenuBar*>()) before.insert(b, b->activeAction());
            QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QTest::keyClick(keys, key, Qt::AltModifier);
            // Entries sharing the letter take it in turn: pressed again (in the menu it opened, or
            // in the bar that holds the keys) until the one meant is current; an entry that acts
            // is then taken with Enter.
            const auto keysAt = [w] {
                if (QWidget* open = QApplication::activePopupWidget()) return open;
                return QApplication::focusWidget() ? QApplication::focusWidget() : w;
            };
            for (int tries = 0; tries < 8 && bar->activeAction() && bar->activeAction() != meant; ++tries)
                QTest::keyClick(keysAt(), key, Qt::AltModifier);
            if (bar->activeAction() == meant && !meant->menu() && bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Return);
            // The keys reached this window's bar and no other.
            for (QWidget* top : QApplication::topLevelWidgets())
                for (QMenuBar* other : top->findChildren<QMenuBar*>())
                    if (other != bar && other->activeAction() && other->activeAction() != before.value(other))
                        ADD_FAILURE() << "Alt+" << QString(letter).toStdString() << " in " << working->windowTitle().toStdString()
                                      << " reached the bar of " << frameOf(other)->windowTitle().toStdString() << " ("
                                      << other->activeAction()->text().toStdString() << ")";
            if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget()); open && meant->menu() && open != meant->menu())
                ADD_FAILURE() << "Alt+" << QString(letter).toStdString() << " in " << working->windowTitle().toStdString() << " opened "
                              << open->title().toStdString() << ", not " << step.toStdString();
        } else {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << "the menu did not open before " << step.toStdString() << " in "
                                      << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "no window");
            if (auto* opened = qobject_cast<QMenu*>(popup)) {
                bool there = false;
                for (QAction* a : opened->actions()) there = there || (a->isVisible() && a->text() == step);
                if (!there) {
                    ADD_FAILURE() << "no entry " << step.toStdString() << " in the menu for " << path.toStdString();
                    while (QWidget* open = QApplication::activePopupWidget()) open->close();
                    return;
                }
            }
            QTest::keyClick(popup, key);
            // Entries sharing a marked letter ("&On", "&Off") are stepped through by pressing it
            // again, and the highlighted one is taken with Enter.
            for (int tries = 0; tries < 8; ++tries) {
                auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // A submenu opens on its letter at once: the one meant, or one sharing the letter,
                // closed again with Escape before the letter is pressed once more.
                if (open && open != popup) {
                    if (open->menuAction() && open->menuAction()->text() == step) break;
                    QTest::keyClick(open, Qt::Key_Escape);
                    QTest::keyClick(popup, key);
                    continue;
                }
                if (open != popup) break;
                // A disabled entry sharing the letter leaves nothing highlighted: the arrow key
                // steps to an enabled one, and the letter goes on from there.
                if (!open->activeAction()) {
                    QTest::keyClick(open, Qt::Key_Down);
                    continue;
                }
                if (open->activeAction()->text() == step) {
                    QTest::keyClick(open, Qt::Key_Return);
                    break;
                }
                QTest::keyClick(open, key);
            }
        }
        processEvents();
    }
}

namespace {
// What the window system does for a frame's close button: a close request to the window.
void askToClose(QWidget* top) {
    QWindow* handle = top ? top->windowHandle() : nullptr;
    ASSERT_NE(handle, nullptr) << "no window to close";
    handle->close();
}
} // namespace

void JourneyTest::closeFromTitleBar(const QString& title) {
    QWidget* w = waitForWindow(title);
    if (!w) return;
    askToClose(w->window());
    processEvents();
}

void JourneyTest::pressAltF4() {
    askToClose(QApplication::activeWindow());
    processEvents();
}

void JourneyTest::willAnswer(const QString& button) {
    static const QMap<QString, int16_t> answers = {
        {QStringLiteral("OK"), plat::vbOK}, {QStringLiteral("Yes"), plat::vbYes}, {QStringLiteral("No"), plat::vbNo},
        {QStringLiteral("Cancel"), plat::vbCancel}};
    ASSERT_TRUE(answers.contains(button)) << button.toStdString();
    dialogs->answer(answers.value(button));
}

void JourneyTest::willType(const std::optional<QString>& text) { dialogs->type(text); }

namespace {
// The window showing under this title, top-level or inside the work area.
QWidget* shownWindow(const QString& title) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.prepend(top);
        for (QWidget* w : all)
            if ((w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) && reallyShowing(w) &&
                titleOf(w) == title)
                return w;
    }
    return nullptr;
}
} // namespace

bool JourneyTest::windowShowing(const QString& title) const { return shownWindow(title) != nullptr; }

void JourneyTest::closeWindow(const QString& title) {
    QWidget* w = shownWindow(title);
    ASSERT_NE(w, nullptr) << "no window titled " << title.toStdString() << " to close";
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->close();
    } else {
        ASSERT_NE(w->windowHandle(), nullptr);
        // The window's own close goes through the platform, as a click on the frame's button does.
        w->windowHandle()->close();
    }
    processEvents();
}

QWidget* JourneyTest::openFromHome(const QString& picture, const QString& title) {
    if (!bringToFront(QStringLiteral("WELCOME"))) {
        ADD_FAILURE() << "the start screen is not showing";
        return nullptr;
    }
    menu(QStringLiteral("&Menu|&Start"));
    if (!passSplash()) return nullptr;
    click(picture);
    QWidget* w = waitForWindow(title);
    // Under a window manager the window takes the keys a moment after it shows: the user waits
    // for it as they see it come to the front.
    if (w) (void)QTest::qWaitForWindowActive(w->window(), kWindowSystemMs);
    return w;
}

QWidget* JourneyTest::passSplash(const QString& next) {
    letTimePass(2);
    return waitForWindow(next);
}

void JourneyTest::clickMenu(QWidget* window, const QString& path) {
    const QStringList steps = path.split(u'|');
    QMenuBar* bar = nullptr;
    for (QMenuBar* b : window->findChildren<QMenuBar*>())
        if (frameOf(b) == frameOf(window)) bar = b;
    ASSERT_NE(bar, nullptr) << "no menu bar in " << window->windowTitle().toStdString();
    QAction* first = nullptr;
    for (QAction* a : bar->actions())
        if (a->isVisible() && a->text() == steps.value(0)) first = a;
    ASSERT_NE(first, nullptr) << "no menu " << steps.value(0).toStdString() << " in the bar of " << window->windowTitle().toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(first).center());
    for (qsizetype i = 1; i < steps.size(); ++i) {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << "the click opened no menu before " << steps[i].toStdString();
        QAction* entry = nullptr;
        for (QAction* a : open->actions())
            if (a->isVisible() && a->text() == steps[i]) entry = a;
        ASSERT_NE(entry, nullptr) << "no entry " << steps[i].toStdString() << " in the menu for " << path.toStdString();
        QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(entry).center());
    }
    processEvents();
}

QWidget* JourneyTest::bringToFront(const QString& title) {
    QWidget* w = waitForWindow(title);
    if (!w) return nullptr;
    QWidget* top = w->window();
    // A window still on its way to the screen, or the keys of one gone, would be handed to it late.
    untilWindowSystemSettled();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top, kWindowSystemMs)) ADD_FAILURE() << title.toStdString() << " did not come to the front";
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->mdiArea()->setActiveSubWindow(sub);
    processEvents();
    return w;
}

QWidget* JourneyTest::waitForWindow(const QString& title, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    do {
        // A window of its own has come once it is on the screen.
        if (QWidget* w = shownWindow(title); w && (onScreenYet(w->window()) || deadline.hasExpired())) return w;
        QTest::qWait(20);
    } while (!deadline.hasExpired());
    if (QWidget* w = shownWindow(title)) return w;
    QStringList shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) shown << top->objectName() + u':' + top->windowTitle();
    for (QMdiSubWindow* sub : QApplication::activeWindow() ? QApplication::activeWindow()->findChildren<QMdiSubWindow*>()
                                                           : QList<QMdiSubWindow*>{})
        if (sub->isVisible()) shown << u"mdi:"_s + sub->windowTitle();
    ADD_FAILURE() << "no window titled " << title.toStdString() << " came; showing: " << shown.join(u", ").toStdString();
    return nullptr;
}

QString JourneyTest::readText(QWidget* window, const QString& name) const {
    if (!window) return {};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!reallyShowing(w) || (w->objectName() != name && w->accessibleName() != name)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText();
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    }
    return {};
}

void JourneyTest::letTimePass(int seconds) { ::letTimePass(*clock, seconds); }
