// What a screen reader is told of the windows on screen: every window a user sees is showing,
// under its own title.
#include "userhand.h"

#include <gtest/gtest-spi.h>

#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

namespace {
class AccessibleJourney : public JourneyTest {
protected:
    static bool coveredWhole(QWidget* w) {
        auto* sub = qobject_cast<QMdiSubWindow*>(w);
        if (!sub || !sub->mdiArea()) return false;
        const QList<QMdiSubWindow*> order = sub->mdiArea()->subWindowList(QMdiArea::StackingOrder);
        for (qsizetype i = order.indexOf(sub) + 1; i < order.size(); ++i)
            if (order[i]->isVisible() && order[i]->geometry().contains(sub->geometry())) return true;
        return false;
    }

    // Each window on screen, top-level or inside the main window, as the accessibility tree has it.
    void expectEveryWindowShowing(const char* where) {
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->inherits("QMenu")) continue;
            QList<QWidget*> frames{top};
            for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>())
                if (sub->isVisible()) frames << sub;
            for (QWidget* w : frames) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                ASSERT_NE(a, nullptr);
                const QAccessible::State s = a->state();
                const std::string title = w->windowTitle().toStdString();
                // A window under another that covers it whole is not read as showing.
                if (coveredWhole(w)) {
                    EXPECT_TRUE(s.offscreen) << where << ": " << title << " reported showing under another window";
                    continue;
                }
                EXPECT_FALSE(s.invisible) << where << ": " << title << " reported invisible";
                EXPECT_FALSE(s.offscreen) << where << ": " << title << " reported off the screen "
                                          << w->geometry().x() << "," << w->geometry().y() << " " << w->width() << "x"
                                          << w->height() << " in " << (w->parentWidget() ? w->parentWidget()->contentsRect().width() : 0)
                                          << "x" << (w->parentWidget() ? w->parentWidget()->contentsRect().height() : 0);
                EXPECT_EQ(a->text(QAccessible::Name), w->windowTitle()) << where;
                ++windows;
            }
        }
        EXPECT_GT(windows, 1) << where;
    }
};
} // namespace

TEST_F(AccessibleJourney, TheHomeScreenAndTwoApplicationsAreShowingUnderTheirTitles) {
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(), nullptr);
    expectEveryWindowShowing("home");
    // The start screen stays open under HOME, out of sight.
    for (QMdiSubWindow* sub : activeWindow()->window()->findChildren<QMdiSubWindow*>()) {
        if (sub->isVisible() && sub->windowTitle() == QStringLiteral("WELCOME")) {
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(sub)->state().offscreen) << "the start screen reads as showing under HOME";
        }
    }

    click(QStringLiteral("EXAM PAPERS"));
    ASSERT_NE(waitForWindow(QStringLiteral("EXAM PAPER MENU")), nullptr);
    expectEveryWindowShowing("exam papers");

    bringToFront(QStringLiteral("HOME"));
    click(QStringLiteral("DICTIONARY"));
    ASSERT_NE(waitForWindow(QStringLiteral("E-DICTIONARY")), nullptr);
    expectEveryWindowShowing("dictionary");
}

namespace {
QMdiSubWindow* frameTitled(const QString& title) {
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>())
            if (sub->windowTitle() == title) return sub;
    return nullptr;
}
// Whether the menu bar of this work-area window is on show (and so takes a plain Alt).
bool barShowing(const QString& title) {
    QMdiSubWindow* sub = frameTitled(title);
    if (!sub) return false;
    const QList<QMenuBar*> bars = sub->findChildren<QMenuBar*>();
    return std::any_of(bars.begin(), bars.end(), [](const QMenuBar* b) { return b->isVisible(); });
}

// The window a control stands in: its frame's title in the work area, or its own window's.
QString windowOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w)) return sub->windowTitle();
        else if (w->isWindow()) return w->windowTitle();
    return {};
}

// A window the user reached, and the work-area windows it covers whole.
struct CoverCase {
    const char* name;
    const char* picture;  // on HOME; none: HOME itself
    const char* title;
    QStringList covered;
};

class CoveredWindowsJourney : public AccessibleJourney, public ::testing::WithParamInterface<CoverCase> {
protected:
    void reach() {
        const CoverCase& c = GetParam();
        ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
        menu(QStringLiteral("&Menu|&Start"));
        ASSERT_NE(passSplash(), nullptr);
        if (c.picture) click(QString::fromLatin1(c.picture));
        ASSERT_NE(waitForWindow(QString::fromLatin1(c.title)), nullptr);
    }
};
} // namespace

// A plain Alt opens the menu bar of the window on show; the windows under it stay out of sight.
TEST_P(CoveredWindowsJourney, APlainAltOpensTheShownWindowsOwnMenuBar) {
    const CoverCase& c = GetParam();
    reach();
    const QString title = QString::fromLatin1(c.title);
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_Down);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "Alt and Down opened no menu";
    EXPECT_EQ(windowOf(open->parentWidget()), title);
    for (const QString& under : c.covered) EXPECT_FALSE(barShowing(under)) << under.toStdString() << "'s menu bar is on show";
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(windowShowing(title));
    for (const QString& under : c.covered) EXPECT_FALSE(barShowing(under)) << under.toStdString() << "'s menu bar is on show";
}

// A screen reader reads no control of a covered window as showing.
TEST_P(CoveredWindowsJourney, ACoveredWindowsControlsAreNotShowing) {
    reach();
    for (const QString& under : GetParam().covered) {
        QMdiSubWindow* sub = frameTitled(under);
        ASSERT_NE(sub, nullptr) << under.toStdString() << " is not open";
        int controls = 0;
        for (QWidget* w : sub->widget()->findChildren<QWidget*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (!a) continue;
            ++controls;
            EXPECT_TRUE(a->state().invisible) << under.toStdString() << ": " << w->objectName().toStdString() << " reads as showing";
        }
        EXPECT_GT(controls, 0) << under.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CoveredWindowsJourney,
    ::testing::Values(CoverCase{"Home", nullptr, "HOME", {QStringLiteral("WELCOME")}},
                      CoverCase{"ExamMenu", "EXAM PAPERS", "EXAM PAPER MENU", {QStringLiteral("WELCOME"), QStringLiteral("HOME")}}),
    [](const ::testing::TestParamInfo<CoverCase>& i) { return std::string(i.param.name); });

// HOME's Back, after the plain Alt, brings the start screen back with its menu bar taking Alt.
TEST_F(AccessibleJourney, HomesBackByAPlainAltBringsTheStartScreenBack) {
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(), nullptr);
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_Down);
    // The open menu has the keys, as the window system gives them to it.
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);  // File > Back
    processEvents();
    EXPECT_FALSE(windowShowing(QStringLiteral("HOME")));
    ASSERT_TRUE(windowShowing(QStringLiteral("WELCOME")));
    EXPECT_TRUE(barShowing(QStringLiteral("WELCOME")));
    expectEveryWindowShowing("back from home");
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_Down);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "Alt and Down opened no menu";
    EXPECT_EQ(windowOf(open->parentWidget()), QStringLiteral("WELCOME"));
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
}

// Minimised, a window is read by its caption.
TEST_F(AccessibleJourney, AMinimisedWindowIsReadByItsCaption) {
    QWidget* dictionary = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dictionary, nullptr);
    QWidget* main = waitForWindow(QStringLiteral("HOME"))->window();
    for (QWidget* w : {dictionary->window(), main}) {
        const QString caption = w->windowTitle();
        w->showMinimized();
        processEvents();
        ASSERT_TRUE(w->isMinimized());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), caption);
    }
}

// The start screen's Drive menu is out of sight, and nothing shows it: its letter opens nothing,
// and the keys stay where they were.
TEST_F(AccessibleJourney, TheStartScreensHiddenDriveMenuTakesNoLetter) {
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    QWidget* keys = QApplication::focusWidget();
    press(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+D opened " << windowOf(QApplication::activePopupWidget()).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), keys);
    EXPECT_FALSE(windowShowing(QStringLiteral("FILE AID")));
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
}

// The kit's menu() fails the test when the window has no such entry, in its bar or in a menu,
// so that a journey never passes by doing nothing.
class MenuKitJourney : public AccessibleJourney {
public:
    using JourneyTest::menu;
};

TEST_F(MenuKitJourney, AMenuPathTheWindowLacksFailsTheTest) {
    static MenuKitJourney* self;
    self = this;
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    EXPECT_NONFATAL_FAILURE(self->menu(QStringLiteral("&Nothing|&Start")), "no menu &Nothing in the bar of");
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    EXPECT_NONFATAL_FAILURE(self->menu(QStringLiteral("&Menu|&Nowhere")), "no entry &Nowhere in the menu for &Menu|&Nowhere");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// LANGUAGES MENU stands over E-DICTIONARY and covers it. E-DICTIONARY brought to the front (its
// taskbar button) hands the keys on to LANGUAGES MENU: a plain Alt then Down, or Alt and a
// letter, opens none of E-DICTIONARY's menus out of sight (Back or Exit there would act on a
// window the user cannot see). LANGUAGES MENU's own bar answers Alt.
TEST_F(AccessibleJourney, AWindowUnderAnotherWindowOfTheSuiteTakesNoAlt) {
    QWidget* dic = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    menu(QStringLiteral("&Language|Add/&Library"));
    QWidget* languages = waitForWindow(QStringLiteral("LANGUAGES MENU"));
    ASSERT_NE(languages, nullptr);
    ASSERT_NE(bringToFront(QStringLiteral("E-DICTIONARY")), nullptr);
    ASSERT_TRUE(windowShowing(QStringLiteral("LANGUAGES MENU")));
    EXPECT_TRUE(QTest::qWaitForWindowActive(languages->window())) << "the keys stay in E-DICTIONARY, out of sight";
    const auto dropsOverIt = [] {
        const auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return open && windowOf(open->parentWidget()) == QStringLiteral("E-DICTIONARY");
    };
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_Down);
    EXPECT_FALSE(dropsOverIt()) << "a menu of E-DICTIONARY dropped over LANGUAGES MENU";
    while (QApplication::activePopupWidget()) press(Qt::Key_Escape);
    ASSERT_TRUE(windowShowing(QStringLiteral("LANGUAGES MENU")));
    press(Qt::Key_M, Qt::AltModifier);
    EXPECT_FALSE(dropsOverIt()) << "Alt+M opened E-DICTIONARY's Menu over LANGUAGES MENU";
    while (QApplication::activePopupWidget()) press(Qt::Key_Escape);
    EXPECT_TRUE(windowShowing(QStringLiteral("E-DICTIONARY")));
    EXPECT_TRUE(windowShowing(QStringLiteral("LANGUAGES MENU")));

    ASSERT_NE(bringToFront(QStringLiteral("LANGUAGES MENU")), nullptr);
    press(Qt::Key_Alt, Qt::AltModifier);
    press(Qt::Key_Down);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "Alt and Down opened no menu";
    EXPECT_EQ(windowOf(open->parentWidget()), QStringLiteral("LANGUAGES MENU"));
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
}
