/*
 * Drives the start screen through its menus, a mouse click, key presses and its animation ticks,
 * and checks which windows follow and which bytes of the settings file change. A test that needs
 * settings writes them before the screen loads, because the load sets the protection marks from
 * the flag. A menu choice opens the splash, which carries the next step in next(). Firing the
 * splash's timer then opens the password window in that mode, or the home screen when next() is
 * empty. Label steps are called by hand, so positions don't depend on elapsed time.
 */
#include "platform/drivepaths.h"
#include "shell/f10010mdi.h"
#include "shell/fcomdba.h"
#include "shellfixture.h"
#include "suite/mcommod1.h"
#include "suite/appcontext.h"

#include <QDir>
#include <QMdiSubWindow>

using namespace plat;

// Tests that follow windows and menus use start(). Those comparing label positions use
// stillStart(), where nothing moves unless the test calls a tick itself.
class StartScreenTest : public ShellUiTest {
protected:
    // The start screen with its animation held where the load left it.
    f10011sta* stillStart() {
        // Unlike start(), no events are processed between the load and the two stops, so no tick
        // can move a label first.
        StartKolvatra(*context);
        f10011sta* s = Forms::find<f10011sta>();
        s->tmr1->stop();
        s->tmr2->stop();
        return s;
    }
};

TEST_F(StartScreenTest, MainWindowOpensMaximisedWithTheStartScreenFillingIt) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    ASSERT_NE(s, nullptr);
    auto* main = Forms::find<f10010mdi>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), " WELCOME TO TAVRIN");
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    // A widget placed in an MDI area has a QMdiSubWindow as its parent, and the maximised and
    // frameless states belong to that wrapper rather than to the form.
    auto* sub = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), main->area());
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(sub->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(s->tmr1->isActive());
    EXPECT_TRUE(s->tmr2->isActive());
    // At 50 ms a step the sliding labels take 171 * 50 = 8550 ms for one pass.
    EXPECT_EQ(s->tmr1->interval(), 50);
    EXPECT_EQ(s->tmr2->interval(), 300);
    EXPECT_EQ(currentDrive(), "C:");
    EXPECT_EQ(currentFolder(), "C:\\");
    EXPECT_EQ(Forms::openForms().first(), main);  // closed last
}

TEST_F(StartScreenTest, LabelsStandWhereTheLayoutPutsThem) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const StartLayout lay = LayoutStartScreen(sm, screen);
    // h = 11508 / 100 -> 115, w = 15345 / 100 -> 153
    EXPECT_EQ(lay.lblsta[0], (TwipsRect{459, 1150, 7650, 1495}));
    // In units of w = 153 and h = 115: left 3 * 153 = 459, top 75 * 115 = 8625, width 50 * 153 =
    // 7650, height 13 * 115 = 1495.
    EXPECT_EQ(lay.lblsta[1], (TwipsRect{459, 8625, 7650, 1495}));
    EXPECT_EQ(lay.lblsta[2], (TwipsRect{3848, 4719, 7650, 2070}));  // 3847.5 to the even neighbour
    // The window is centred on 15360 x 11520: (15360 - 15345) / 2 = 7.5 goes to the even 8, and
    // (11520 - 11508) / 2 = 6.
    EXPECT_EQ(lay.window, (TwipsRect{8, 6, 15345, 11508}));

    writeSettings("secret", '0');
    f10011sta* s = stillStart();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->lblsta[i]->geometry(), toPixels(lay.lblsta[i])) << i;
        EXPECT_EQ(s->lblsta[i]->objectName(), QStringLiteral("lblsta(%1)").arg(i));
    }
    EXPECT_EQ(s->lblsta[0]->text(), "Welcome to ");
    EXPECT_EQ(s->lblsta[1]->text(), "Online System ");
    EXPECT_EQ(s->lblsta[2]->text(), "QUENBAR");
    EXPECT_EQ(s->lblsta[2]->font().pointSize(), 48);
    EXPECT_TRUE(s->lblsta[0]->font().bold() && s->lblsta[0]->font().italic());
}

TEST_F(StartScreenTest, SlidingLabelsMoveInOppositeDirectionsAndStartAgainAfter171Steps) {
    // Each step moves 3 * 54 = 162 twips. The first label goes right from 427, to 427 + 162 = 589;
    // the second goes left from 35 * 427 = 14945, to 14945 - 162 = 14783.
    EXPECT_EQ(SlideLefts(15360, 1), std::make_pair(589, 14783));  // k = 54, u = 427
    EXPECT_EQ(SlideLefts(15360, 2).first - SlideLefts(15360, 1).first, 162);
    EXPECT_EQ(SlideLefts(15360, 1).second - SlideLefts(15360, 2).second, 162);

    writeSettings("secret", '0');
    f10011sta* s = stillStart();
    s->tmr1_Timer();
    EXPECT_EQ(s->lblsta[0]->geometry().topLeft(), toPixels(TwipsRect{589, 1150, 0, 0}).topLeft());
    EXPECT_EQ(s->lblsta[1]->geometry().topLeft(), toPixels(TwipsRect{14783, 8625, 0, 0}).topLeft());
    // Step 1 was taken above, so this loop ends on step 171. That step still places the label, at
    // 427 + 162 * 171 = 28129 twips, and only the counter returns to 0; the jump back to 589 comes
    // with the next tick.
    for (int i = 2; i <= 171; ++i) s->tmr1_Timer();
    EXPECT_EQ(s->slideCounter(), 0);
    EXPECT_EQ(s->lblsta[0]->geometry().x(), twipsToPixels(427 + 162 * 171));
    s->tmr1_Timer();
    EXPECT_EQ(s->slideCounter(), 1);
    EXPECT_EQ(s->lblsta[0]->geometry().x(), twipsToPixels(589));
}

TEST_F(StartScreenTest, CirclingLabelTurnsOneRadianAStepAroundItsCentre) {
    // The centre is (3696, 4600) and the radius 1848. Angle 0 gives 3696 - 1848 = 1848; angle 1
    // subtracts 1848 * cos 1 = 998 from the left and 1848 * sin 1 = 1555 from the top.
    EXPECT_EQ(CirclePosition(15360, 11520, 0), QPoint(1848, 4600));
    EXPECT_EQ(CirclePosition(15360, 11520, 1), QPoint(3696 - 998, 4600 - 1555));

    writeSettings("secret", '0');
    f10011sta* s = stillStart();
    // A tick places the label at the current angle and then advances it, so the first one shows
    // angle 0 and leaves 1.
    s->tmr2_Timer();
    EXPECT_EQ(s->lblsta[2]->geometry().topLeft(), toPixels(TwipsRect{1848, 4600, 0, 0}).topLeft());
    EXPECT_EQ(s->circleAngle(), 1.0);
    // With the tick above this makes 361 ticks, the last of which shows angle 360, passes to 361
    // and so wraps to 0.
    for (int i = 2; i <= 361; ++i) s->tmr2_Timer();
    EXPECT_EQ(s->circleAngle(), 0.0);  // above 360 starts again
}

TEST_F(StartScreenTest, CheckMarkFollowsTheProtectionFlag) {
    // A flag byte that is neither on nor off is damage, shown as on (the password is asked).
    const struct { char flag; bool on; } cases[] = {{'1', true}, {'0', false}, {' ', false}, {'x', true}, {'\0', true}, {'\xE9', true}};
    for (const auto& c : cases) {
        writeSettings("secret", c.flag);
        f10011sta* s = start();
        EXPECT_EQ(s->mnupp[1]->isChecked(), c.on) << int(c.flag);
        EXPECT_EQ(s->mnupp[2]->isChecked(), !c.on) << int(c.flag);
        EXPECT_TRUE(s->mnupp1->isEnabled());
        EXPECT_EQ(s->mnupp1->title(), "&Passwod Protection");
        // Even a damaged flag byte brings no message while the screen loads.
        EXPECT_TRUE(dialogs->asked.empty());
        // Each case needs a newly loaded screen, so that its marks come from this case's flag and
        // not from the previous one's.
        Forms::unloadAll();
        processEvents();
    }
}

TEST_F(StartScreenTest, WithProtectionOnStartShowsPasswordOnInRedAndLeadsToThePasswordWindow) {
    writeSettings("secret", '1');
    // Old content has to be there first, or the empty report below would prove nothing.
    writeFile(kReport, QByteArray(450, 'r'));
    f10011sta* s = start();
    s->mnustart->trigger();
    EXPECT_TRUE(fileBytes(kReport).isEmpty());  // each run's report starts afresh
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(splash()->windowTitle(), "LOAD APPS");
    EXPECT_EQ(splash()->lbl1->text(), "Password On.");
    EXPECT_EQ(splash()->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(splash()->next(), PasswordMode::LogIn);
    EXPECT_EQ(splash()->Timer1->interval(), 2000);
    EXPECT_TRUE(splash()->Timer1->isActive());
    EXPECT_EQ(log(), nullptr);
    fireSplash();
    EXPECT_EQ(splash(), nullptr);
    ASSERT_NE(log(), nullptr);
    EXPECT_EQ(log()->mode(), PasswordMode::LogIn);
    EXPECT_EQ(home(), nullptr);
    EXPECT_TRUE(changedOffsets().isEmpty());
}

TEST_F(StartScreenTest, WithProtectionOffStartShowsPasswordOffInBlueAndLeadsHome) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    s->mnustart->trigger();
    EXPECT_EQ(splash()->lbl1->text(), "Password Off.");
    EXPECT_EQ(splash()->palette().color(QPalette::Window), QColor(0, 0, 255));
    // No mode means no password window: the splash hands over to the home screen.
    EXPECT_EQ(splash()->next(), std::nullopt);
    const TwipsRect r = *splash()->formRect();
    // Centred with whole-number division: 11865 / 2 gives 5932 and 10500 / 2 gives 5250.
    EXPECT_EQ(r, (TwipsRect{(15360 - 3495) / 2, (11520 - 1020) / 2, 3495, 1020}));
    fireSplash();
    EXPECT_NE(home(), nullptr);
    EXPECT_EQ(log(), nullptr);
}

TEST_F(StartScreenTest, AnUnpreparedDrivesRootSaysWhereItLookedAndWhatPreparesIt) {
    QDir(host("C:\\quenbar")).removeRecursively();  // a drives root kolvatra-setup never saw
    start();
    ASSERT_EQ(dialogs->messages().size(), 1);
    const QString said = dialogs->messages()[0];
    EXPECT_TRUE(said.startsWith("Master File Not Found\n\n")) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(host("C:\\quenbar")))) << said.toStdString();
    EXPECT_TRUE(said.contains("kolvatra-setup --drives " + plat::drivesRoot())) << said.toStdString();
}

TEST_F(StartScreenTest, MissingSettingsFileIsReportedAndStartLeadsStraightHome) {
    // The folder alone decides between the two messages: with it present, the advice to run the
    // set-up is left out.
    makeDirs("C:\\quenbar\\dba\\fat");  // prepared once, the settings file lost since
    f10011sta* s = start();
    EXPECT_EQ(dialogs->messages(), QStringList{"Master File Not Found"});
    EXPECT_FALSE(s->mnupp[1]->isChecked());
    EXPECT_FALSE(s->mnupp[2]->isChecked());
    EXPECT_FALSE(s->mnupp1->isEnabled());
    s->mnustart->trigger();
    // A missing file leads home, whereas a file cut short counts as damaged and leads to the
    // password window.
    EXPECT_EQ(splash()->lbl1->text(), "Password Off.");
    fireSplash();
    EXPECT_NE(home(), nullptr);
    EXPECT_FALSE(settingsExist());
}

TEST_F(StartScreenTest, ClickOnTheScreenActsAsStart) {
    writeSettings("secret", '1');
    f10011sta* s = start();
    QTest::mouseClick(s->client(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(splash()->lbl1->text(), "Password On.");
}

TEST_F(StartScreenTest, StartTwiceWithinTwoSecondsGivesOneSplashAndOneHandOver) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    s->mnustart->trigger();
    f10014sav* first = splash();
    s->mnustart->trigger();
    // The second Start keeps the pending splash instead of opening another, which would hand over
    // a second time.
    EXPECT_EQ(splash(), first);
    fireSplash();
    EXPECT_EQ(splash(), nullptr);
    int homes = 0;
    // Forms::find gives a single window, so a duplicate home screen shows only by counting the
    // open forms.
    for (QWidget* w : Forms::openForms()) homes += qobject_cast<f10013hom*>(w) != nullptr;
    EXPECT_EQ(homes, 1);
}

// A cancelled or refused password window must leave protection where the file has it.
TEST_F(StartScreenTest, CancellingTheOffSwitchKeepsProtectionOn) {
    writeSettings("secret", '1');
    f10011sta* s = start();
    s->mnupp[2]->trigger();
    EXPECT_TRUE(s->mnupp[1]->isChecked());  // the mark waits for the password
    EXPECT_FALSE(s->mnupp[2]->isChecked());
    EXPECT_EQ(splash()->next(), PasswordMode::ProtectionOff);
    EXPECT_EQ(splash()->lbl1->text(), "     Loading... ");
    fireSplash();
    ASSERT_NE(log(), nullptr);
    EXPECT_EQ(log()->mode(), PasswordMode::ProtectionOff);
    log()->cmdcancel->click();
    processEvents();
    EXPECT_EQ(log(), nullptr);
    EXPECT_TRUE(s->mnupp[1]->isChecked());
    EXPECT_TRUE(changedOffsets().isEmpty());

    // The cancelled switch must leave no mode behind: the next Start asks for the log-in password,
    // not for the one to turn protection off.
    s->mnustart->trigger();
    EXPECT_EQ(splash()->lbl1->text(), "Password On.");
    fireSplash();
    ASSERT_NE(log(), nullptr);
    EXPECT_EQ(log()->mode(), PasswordMode::LogIn);
    EXPECT_EQ(home(), nullptr);
}

TEST_F(StartScreenTest, RefusedOnSwitchLeavesTheMarkAndTheFileAsTheyWere) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    s->mnupp[1]->trigger();
    // Qt ticks a checkable action when it is triggered, so the screen itself has to keep the old
    // mark standing until the password is accepted.
    EXPECT_TRUE(s->mnupp[2]->isChecked());
    fireSplash();
    type(log()->txtpassw, "guess");
    log()->cmdok->click();
    // This relies on a wrong password leaving the window open, as log() is looked up again here
    // and would be null after a close.
    log()->cmdcancel->click();
    processEvents();
    EXPECT_TRUE(s->mnupp[2]->isChecked());
    EXPECT_FALSE(s->mnupp[1]->isChecked());
    EXPECT_TRUE(changedOffsets().isEmpty());
}

TEST_F(StartScreenTest, AcceptedSwitchMovesTheMark) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    s->mnupp[1]->trigger();
    fireSplash();
    type(log()->txtpassw, "secret");
    log()->cmdok->click();
    processEvents();
    EXPECT_TRUE(s->mnupp[1]->isChecked());
    EXPECT_FALSE(s->mnupp[2]->isChecked());
    // Only the flag byte in record 78 may change, at offset 77 * 300 + 274 = 23374; the password
    // beside it stays as written.
    EXPECT_EQ(changedOffsets(), QList<int>{77 * 300 + 274});
}

TEST_F(StartScreenTest, HiddenDriveMenuPutsTheDriveIntoFileAid) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    EXPECT_FALSE(s->mnudrvs->menuAction()->isVisible());
    QStringList captions, disabled;
    // The index counts from 1 for A:, so 4 is D: and 20 is T:.
    for (int i = 1; i <= 20; ++i) {
        QAction* a = s->findChild<QAction*>(QStringLiteral("mnudrv(%1)").arg(i));
        ASSERT_NE(a, nullptr) << i;
        captions << a->text();
        if (!a->isEnabled()) disabled << a->text();
    }
    EXPECT_EQ(captions.first(), "A:");
    EXPECT_EQ(captions.last(), "T:");
    EXPECT_EQ(disabled, (QStringList{"J:", "L:", "P:"}));
    s->findChild<QAction*>("mnudrv(4)")->trigger();
    // The choice must reach both the context's file-aid table and the text box of the fcomdba
    // form.
    EXPECT_EQ(AppContext::current().fileAidTable().txtnewdrv(), "D:");
    ASSERT_NE(Forms::find<fcomdba>(), nullptr);
    EXPECT_EQ(Forms::find<fcomdba>()->txtnewdrv->text(), "D:");
}

TEST_F(StartScreenTest, ExitClosesEveryWindowAndEndsTheProgram) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    startAndHandOver(s);
    ASSERT_NE(home(), nullptr);
    s->mnustart->trigger();  // a splash on top as well
    // The main window, the start screen, the home screen and the new splash: the start screen
    // stays open after the hand-over.
    EXPECT_EQ(Forms::openForms().size(), 4);
    s->mnuexit->trigger();
    processEvents();
    EXPECT_TRUE(Forms::openForms().isEmpty());
    EXPECT_EQ(endedWith, 0);
}

TEST_F(StartScreenTest, WorkAreaShortcutsDoNotCloseTheScreens) {
    writeSettings("secret", '0');
    f10011sta* s = start();
    // Qt gives an MDI subwindow's system menu a Close action with the platform's standard close
    // keys, so without a guard such a key could close the start screen and leave the main window
    // empty.
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)}) {
        QTest::keySequence(s->client(), k);
        processEvents();
        EXPECT_EQ(Forms::find<f10011sta>(), s) << k.toString().toStdString();
    }
}
