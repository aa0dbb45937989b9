// The access password from the password utility to the suite's front door.
#include "platform/ui/forms.h"
#include "pwdutil/fpwdlog.h"
#include "userhand.h"

#include <QApplication>
#include <QTest>

using namespace plat;

namespace {
class PasswordJourney : public JourneyTest {};
} // namespace

TEST_F(PasswordJourney, APasswordSetInTheUtilityIsAskedForAndAccepted) {
    // The utility starts as its own main() starts it, on the same drives root.
    Forms::show<fpwdlog>();
    QWidget* utility = bringToFront(QStringLiteral("PASSWORD"));
    ASSERT_NE(utility, nullptr);
    menu(QStringLiteral("&ResetPassword"));
    type(QStringLiteral("Class-Room9"));
    click(QStringLiteral("&Change"));
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("Password Changed Successfully"))) << dialogs->messages().join(u'|').toStdString();
    menu(QStringLiteral("&ShowPassword"));
    EXPECT_EQ(readText(utility, QStringLiteral("txtspwd")), QStringLiteral("Class-Room9"));  // from its first letter
    menu(QStringLiteral("&File|&Exit"));
    EXPECT_FALSE(windowShowing(QStringLiteral("PASSWORD")));

    // The suite: protection on asks for the password first.
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Passwod Protection|&On"));
    QWidget* login = waitForWindow(QStringLiteral("PASSWORD"));
    ASSERT_NE(login, nullptr);
    type(QStringLiteral("Class-Room9"));
    press(Qt::Key_Return);
    ASSERT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);

    // The next start asks for it: a wrong one is refused, the right one opens the home screen.
    menu(QStringLiteral("&File|&Back"));
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(QStringLiteral("PASSWORD")), nullptr);
    type(QStringLiteral("class-room9"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Invalid Password, try again."));
    EXPECT_FALSE(windowShowing(QStringLiteral("HOME")));
    type(QStringLiteral("Class-Room9"));
    press(Qt::Key_Return);
    EXPECT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
}
