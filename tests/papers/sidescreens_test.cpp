// The papers' start, password and saved screens: no screen of the program opens them, so they
// are driven here directly.
#include "papers/f0902sta.h"
#include "widgettools.h"
#include "papers/f0903log.h"
#include "papers/f0904mnu.h"
#include "papers/f0907sav.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "settingsfile.h"
#include "suite/mcomdba.h"

#include <QTest>
#include <gtest/gtest.h>

using plat::Forms;

// Puts a known password into the settings file before each test, so that a test can both type it
// and tell from the changed bytes what a screen wrote.
class SideScreensTest : public FormatsTest {
protected:
    void SetUp() override {
        FormatsTest::SetUp();
        QByteArray all = fileBytes(kSettingsFile);
        MasterRecord mr;
        // Record 78 starts after 77 others. It is cut out, changed through its setters and put
        // back in the same place, which leaves the other records as they were.
        mr.bytes = all.mid(77 * kRecordLength, kRecordLength);
        mr.setAccessPassword(QStringLiteral("secret"));
        mr.setProtectionFlag(QStringLiteral("1"));  // a sound flag: the password's change writes nothing else
        all.replace(77 * kRecordLength, kRecordLength, mr.bytes);
        writeSettingsFile(all);
    }
    f0903log* password(const QString& typed) {
        f0903log* p = Forms::show<f0903log>(*context);
        p->txtPwd->setText(typed);
        return p;
    }
};

TEST_F(SideScreensTest, TheStartScreenSlidesCirclesAndLeadsToTheMenu) {
    f0902sta* s = Forms::show<f0902sta>(*context);
    EXPECT_TRUE(s->tmr1->isActive());
    EXPECT_TRUE(s->tmr2->isActive());
    EXPECT_EQ(s->lblsta[2]->text(), QStringLiteral("D-AZIRAD"));
    // The handlers are called directly. No events run inside these loops, so the active timers
    // can't add ticks of their own.
    for (int i = 0; i < 171; ++i) s->tmr1_Timer();
    EXPECT_EQ(s->slideCounter(), 0);
    // Each tick moves the label 3 * 54 = 162, so 171 ticks add 27,702 to 427. The counter has
    // returned to 0 by then, but the position has not.
    EXPECT_EQ(s->labelRect(0).left, 427 + 3 * 54 * 171);
    // The loop includes 360, so it takes 361 ticks to bring the angle back to 0.
    for (int i = 0; i <= 360; ++i) s->tmr2_Timer();
    EXPECT_EQ(s->circleAngle(), 0);
    s->mnustart->trigger();
    EXPECT_TRUE(Forms::isLoaded<f0904mnu>());
    // Opening the menu leaves the start screen loaded; the menu's own Back then closes both.
    EXPECT_TRUE(Forms::isLoaded<f0902sta>());
    Forms::get<f0904mnu>(*context)->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0902sta>());
    EXPECT_FALSE(Forms::isLoaded<f0904mnu>());

    // Back closes this screen only; the program goes on.
    Forms::show<f0904mnu>(*context);
    // Here the menu is open first, so that closing the start screen can be seen to leave it alone.
    s = Forms::show<f0902sta>(*context);
    EXPECT_EQ(s->mnuexit->text(), QStringLiteral("&Back"));
    s->mnuexit->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0902sta>());
    EXPECT_TRUE(Forms::isLoaded<f0904mnu>());
    EXPECT_EQ(endedWith, -1000);
}

TEST_F(SideScreensTest, ThePasswordIsRefusedThenAcceptedAndTheMenuOpens) {
    Forms::show<f0902sta>(*context);
    f0903log* p = password(QStringLiteral("wrong"));
    // The expected width is 6,138 twips; a pixel is 15 twips, hence the tolerance.
    EXPECT_NEAR(plat::twipsOf(p).width, 15345 / 5.0 * 2, 15);  // to the nearest pixel
    p->cmdOK->click();
    EXPECT_EQ(popup->shown.last(), QStringLiteral("Invalid Password, try again."));
    EXPECT_TRUE(Forms::isLoaded<f0903log>());
    // Blanks around the typed password are ignored.
    p->txtPwd->setText(QStringLiteral("  secret "));
    p->cmdOK->click();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0903log>());
    EXPECT_FALSE(Forms::isLoaded<f0902sta>());
    EXPECT_TRUE(Forms::isLoaded<f0904mnu>());
    // Logging in only reads the settings file: no byte differs afterwards, even after the refused
    // try.
    EXPECT_EQ(changedOffsets(), QList<int>{});
}

TEST_F(SideScreensTest, WithoutTheSettingsFileNoPasswordOpens) {
    // With the file gone there is no stored password to compare with, so OK must leave this screen
    // up and not open the menu.
    ASSERT_TRUE(QFile::remove(host(kSettingsFile)));
    f0903log* p = password(QString());
    p->cmdOK->click();
    EXPECT_TRUE(Forms::isLoaded<f0903log>());
    EXPECT_FALSE(Forms::isLoaded<f0904mnu>());
}

TEST_F(SideScreensTest, EditChangesThePasswordFieldOnly) {
    f0903log* p = password(QStringLiteral("secret"));
    // The right password is already typed, so Enter leads on to the new password, and OK gives way
    // to the second box.
    QTest::keyClick(p->txtPwd, Qt::Key_Return);  // Enter presses Edit
    EXPECT_EQ(p->mode(), f0903log::Mode::NewPassword);
    EXPECT_TRUE(p->cmdOK->isHidden());
    EXPECT_FALSE(p->txtnpwd->isHidden());

    // Refused in turn are a wrong old password, an empty new one and one of 25 characters, one
    // more than the field's 24. The accepted change comes last because it leaves the new-password
    // mode the others are tried in.
    const struct {
        const char* typed;
        const char* newPassword;
        bool changes;
    } cases[] = {{"wrong", "fresh", false}, {"secret", "", false}, {"secret", "twenty-five characters xx", false},
                 {"secret", "fresh", true}};
    for (const auto& c : cases) {
        p->txtPwd->setText(QLatin1String(c.typed));
        p->txtnpwd->setText(QLatin1String(c.newPassword));
        p->cmdupwd->click();
        EXPECT_EQ(p->mode(), c.changes ? f0903log::Mode::OpenMenu : f0903log::Mode::NewPassword) << c.typed << c.newPassword;
        EXPECT_EQ(changedOffsets().isEmpty(), !c.changes) << c.typed << c.newPassword;
    }
    // "secret" becomes "fresh" and a blank, which differ in all six places. The blanks after them
    // stay the same, so just bytes 172 to 177 of the record change.
    EXPECT_EQ(changedOffsets(78), range(172, 6));
    MasterRecord mr;
    mr.bytes = storedBytes(78);
    EXPECT_EQ(mr.AccessPassword(), QStringLiteral("fresh").leftJustified(24));
    EXPECT_FALSE(p->cmdOK->isHidden());
    EXPECT_TRUE(popup->shown.contains(QStringLiteral("Invalid Password, try again")));

    QTest::keyClick(p, Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0903log>());
}

// The tick is called by hand, so the test needn't wait the 1.8 seconds of the timer.
TEST_F(SideScreensTest, TheSavedNoticeGoesAtItsTick) {
    f0907sav* s = Forms::showOver<f0907sav>(openerWindow());
    EXPECT_EQ(s->Timer1->interval(), 1800);
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_EQ(s->lbl1->text(), QStringLiteral("     Data Saved... "));
    // Centred: the notice is 3,480 wide on a width of 15,360, which leaves 5,940 on either side.
    EXPECT_EQ(plat::twipsOf(s).left, (15360 - 3480) / 2);
    s->Timer1_Timer();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0907sav>());
}
