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

TEST_F(PasswordJourney, ASettingsFileCutInsideThePasswordRecordSaysSoAndKeepsTheDoorShut) {
    const QString settings = QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat");
    // Protection on with a password, then the file cut inside its password: the flag is gone.
    QByteArray bytes = fileBytes(settings);
    ASSERT_GE(bytes.size(), 78 * 300);
    bytes.replace(77 * 300 + 172, 24, QByteArray("Class-Room9").leftJustified(24, ' '));
    bytes[77 * 300 + 274] = '1';
    writeFile(settings, bytes.left(77 * 300 + 180));

    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Menu|&Start"));
    const QString damage = QStringLiteral("The settings file ") + settings;
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages().first().startsWith(damage)) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().first().contains(QStringLiteral("tornquil")));
    ASSERT_NE(passSplash(QStringLiteral("PASSWORD")), nullptr);
    EXPECT_FALSE(windowShowing(QStringLiteral("HOME")));
    // No password to check against: none gets in, and the file stays as it is.
    for (const char* typed : {"", "Class-Room9"}) {
        dialogs->asked.clear();
        type(QLatin1String(typed));
        press(Qt::Key_Return);
        EXPECT_TRUE(dialogs->messages().value(0).startsWith(damage)) << typed;
        EXPECT_FALSE(windowShowing(QStringLiteral("HOME"))) << typed;
    }
    EXPECT_EQ(fileBytes(settings), bytes.left(77 * 300 + 180));
    press(Qt::Key_Escape);
    ASSERT_FALSE(windowShowing(QStringLiteral("PASSWORD")));

    // The utility's ResetPassword mends it: the next start asks for the new password.
    Forms::show<fpwdlog>();
    ASSERT_NE(bringToFront(QStringLiteral("PASSWORD")), nullptr);
    menu(QStringLiteral("&ResetPassword"));
    type(QStringLiteral("Lion-Gate42"));
    click(QStringLiteral("&Change"));
    menu(QStringLiteral("&File|&Exit"));
    EXPECT_EQ(fileBytes(settings).mid(77 * 300 + 274, 1), "1");
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    dialogs->asked.clear();
    menu(QStringLiteral("&Menu|&Start"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    ASSERT_NE(passSplash(QStringLiteral("PASSWORD")), nullptr);
    type(QStringLiteral("Lion-Gate42"));
    press(Qt::Key_Return);
    EXPECT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
}
