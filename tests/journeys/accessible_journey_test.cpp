// What a screen reader is told of the windows on screen: every window a user sees is showing,
// under its own title.
#include "userhand.h"

#include <gtest/gtest-spi.h>

#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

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
