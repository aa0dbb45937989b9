// What a screen reader is told of the windows on screen: every window a user sees is showing,
// under its own title.
#include "userhand.h"

#include <QAccessible>
#include <QApplication>
#include <QMdiSubWindow>

namespace {
class AccessibleJourney : public JourneyTest {
protected:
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
    ASSERT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
    expectEveryWindowShowing("home");

    click(QStringLiteral("EXAM PAPERS"));
    ASSERT_NE(waitForWindow(QStringLiteral("EXAM PAPER MENU")), nullptr);
    expectEveryWindowShowing("exam papers");

    bringToFront(QStringLiteral("HOME"));
    click(QStringLiteral("DICTIONARY"));
    ASSERT_NE(waitForWindow(QStringLiteral("E-DICTIONARY")), nullptr);
    expectEveryWindowShowing("dictionary");
}
