// VIDEO CLIPS: the layout, the screen sizes, playing from the list and from an opener, speed,
// Back and the close request.
#include "viewersupport.h"

#include "media/f1207vid.h"
#include "platform/ui/forms.h"
#include "widgettools.h"

#include <QVideoWidget>

using namespace plat;

// Both player rectangles share left, top and width, and the default one is 1150 twips shorter
// (10128 - 8978). The window comes out 15 twips narrower and 12 lower than the area passed in.
TEST(VideoLayout, WorkedNumbers) {
    const VideoFormLayout L = LayoutVideoForm(fixtureMetrics(), QSizeF(15360, 11520));
    EXPECT_EQ(L.window, TwipsRect(8, 6, 15345, 11508));
    EXPECT_EQ(L.countdown.txtorv, TwipsRect(231, 486, 855, 315));
    EXPECT_EQ(L.cmbavi, TwipsRect(1750, 77, 5390, 315));
    EXPECT_EQ(L.player, TwipsRect(1750, 469, 13441, 10128));
    EXPECT_EQ(L.defaultPlayer, TwipsRect(1750, 469, 13441, 8978));
}

// A window 12000 twips high and 20000 wide, the player at top 469.
TEST(VideoLayout, ScreenSizes) {
    // These two differ only in height, so the row for index 0 shows which of them the function
    // hands back.
    const TwipsRect player(1750, 469, 13820, 10128), byDefault(1750, 469, 13820, 8978);
    const QSizeF window(20000, 12000);
    struct Case { int index; TwipsRect want; };
    // Each size scales the whole window and centres it across, while the top stays at the player's
    // 469. Index 1 is a quarter: 20000 / 4 = 5000 wide, left (20000 - 5000) / 2 = 7500. Index 4
    // doubles it, so the left goes negative: (20000 - 40000) / 2 = -10000.
    const Case cases[] = {
        {1, {7500, 469, 5000, 3000}},
        {2, {5000, 469, 10000, 6000}},
        {3, {0, 469, 20000, 12000}},
        {4, {-10000, 469, 40000, 24000}},
        {0, byDefault},
    };
    for (const Case& c : cases) EXPECT_EQ(VideoScreenSize(c.index, player, window, byDefault), c.want) << c.index;
}

class VideoTest : public ViewerTest {
protected:
    f1207vid* open() {
        f1207vid* w = Forms::showOver<f1207vid>(openerWindow(), *context);
        // Stopped so that the countdown can't act on the form while a test runs events; a test of
        // the countdown itself must not open the form this way.
        w->countdown.Timerorv.stop();
        return w;
    }
    // The newest player made, so a form must have been opened first; after a second opening this
    // is no longer the first form's player.
    FakeMedia& player() { return *media->made.back(); }
};

TEST_F(VideoTest, LoadsStoppedWithItsDefaultRectangleAndMenus) {
    f1207vid* w = open();
    EXPECT_EQ(w->windowTitle(), "VIDEO CLIPS");
    EXPECT_EQ(player().stops, 1);
    EXPECT_EQ(w->txtssize, (plat::TwipsRect{1750, 469, 13441, 8978}));
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(w->Timer1.interval(), 9000);
    EXPECT_EQ(w->cd.lblremtime->text(), "P.TIME ");
    EXPECT_EQ(w->WindowsMediaPlayer1->objectName(), "WindowsMediaPlayer1");
    QStringList speeds;
    for (QAction* a : w->findChildren<QAction*>())
        if (a->objectName().startsWith("mnuspd(")) speeds << a->text();
    // Steps of 0.1 from 0.1 to 2.0 would make 20, but 0.4 is left out. The indexes keep the gap,
    // so item n still stands for n / 10.
    EXPECT_EQ(speeds.size(), 19);
    EXPECT_FALSE(speeds.contains("0.4"));
    EXPECT_EQ(menuItem(w, "mnuspd(1)")->text(), "0.1");
    EXPECT_EQ(menuItem(w, "mnuspd(20)")->text(), "2.0");
    EXPECT_EQ(menuItem(w, "mnudsize(1)")->text(), "&1/4");
}

TEST_F(VideoTest, AListItemPlaysAndAMissingOneIsSaidAndNotPlayed) {
    // Four bytes are enough, as the player is a fake; gone.avi is deliberately never written.
    writeFile("C:\\clips\\river.avi", "RIFF");
    f1207vid* w = open();
    w->cmbavi->addItem("C:\\clips\\river.avi");
    w->cmbavi->addItem("C:\\clips\\gone.avi");

    choose(w->cmbavi, "C:\\clips\\river.avi");
    EXPECT_FALSE(w->cmbavi->isVisible());
    EXPECT_EQ(player().played, QStringList{"C:\\clips\\river.avi"});
    EXPECT_TRUE(dialogs->asked.empty());
    // Choosing a clip hid the list, so it is brought back before the next choice.
    menuItem(w, "mnulist")->trigger();
    EXPECT_TRUE(w->cmbavi->isVisible());

    choose(w->cmbavi, "C:\\clips\\gone.avi");
    EXPECT_EQ(dialogs->messages(), QStringList{notFound("C:\\clips\\gone.avi")});
    // Still one entry: the missing file was refused before it reached the player.
    EXPECT_EQ(player().played, QStringList{"C:\\clips\\river.avi"});
    EXPECT_EQ(w->lblnotice->text(), "Can Not Play ( C:\\clips\\gone.avi ): File Not Found");
    EXPECT_TRUE(Forms::isLoaded<f1207vid>());

    menuItem(w, "mnustop")->trigger();
    EXPECT_EQ(player().state, FakeMedia::State::Idle);
}

TEST_F(VideoTest, SpeedReachesThePlayer) {
    f1207vid* w = open();
    menuItem(w, "mnuspd(5)")->trigger();
    // Exact comparison holds here because 0.5, 1.0 and 2.0 have exact binary values.
    EXPECT_EQ(player().rate, 0.5);
    menuItem(w, "mnuspd(10)")->trigger();
    EXPECT_EQ(player().rate, 1.0);
    menuItem(w, "mnuspd(20)")->trigger();
    EXPECT_EQ(player().rate, 2.0);
}

TEST_F(VideoTest, ScreenSizesFollowTheWindowAndDefaultBringsBackTheLoadRectangle) {
    f1207vid* w = open();
    // Widget sizes are in pixels and playerRect() is in twips, 15 to the pixel.
    const double width = w->width() * 15.0, height = w->height() * 15.0;
    menuItem(w, "mnudsize(1)")->trigger();
    EXPECT_EQ(w->playerRect(), TwipsRect((width - width / 4) / 2, 469, width / 4, height / 4));
    menuItem(w, "mnudsize(4)")->trigger();
    EXPECT_EQ(w->playerRect(), TwipsRect(-width / 2, 469, 2 * width, 2 * height));
    menuItem(w, "mnudsize(0)")->trigger();
    EXPECT_EQ(w->playerRect(), TwipsRect(1750, 469, 13441, 8978));
}

TEST_F(VideoTest, BackStopsThePlayingAndReturnsToTheRecordedOpener) {
    QList<int32_t> returned;
    QObject::connect(context.get(), &AppContext::returnRequested, context.get(), [&](int32_t f) { returned << f; });
    f1207vid* w = open();
    w->PlayVideoFile("C:\\clips\\river.avi");
    // Keeps the fake alive past its form, so its state can still be read after the unload.
    std::shared_ptr<FakeMedia> played = media->made.back();
    context->setOpener(f1207vid::kFormNo, 1205);  // as the e-books form records itself
    menuItem(w, "mnuback")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1207vid>());
    EXPECT_EQ(played->state, FakeMedia::State::Idle);
    EXPECT_EQ(returned, QList<int32_t>{1205});

    // Closed at a tick it forgets the opener; opened by nobody recorded, Back only closes.
    returned.clear();
    w = open();
    context->setOpener(f1207vid::kFormNo, 1205);
    // Closing by the tick must drop the 1205 just recorded; if it stayed, Back on the next form
    // would report it and the final check would fail.
    w->closeAsked = true;
    fireTimer(&w->Timer1);
    processEvents();
    ASSERT_FALSE(Forms::isLoaded<f1207vid>());
    w = open();
    menuItem(w, "mnuback")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1207vid>());
    EXPECT_TRUE(returned.isEmpty());
}

TEST_F(VideoTest, ACloseRequestClosesAtTheNextTick) {
    f1207vid* w = open();
    // A tick without the request leaves the form open, so the later close is due to the flag and
    // not to the timer alone.
    fireTimer(&w->Timer1);
    EXPECT_TRUE(Forms::isLoaded<f1207vid>());
    w->closeAsked = true;
    fireTimer(&w->Timer1);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1207vid>());
}

TEST_F(VideoTest, AnOpenerListsShowsAndPlaysWithoutCountDownOrSelfClosing) {
    writeFile("C:\\clips\\river.avi", "RIFF");
    // Goes through the context instead of open(), which stops the countdown itself and would make
    // the last check pass for nothing.
    context->requestViewer(openerWindow(), AppContext::Viewer::Video, "C:\\clips\\river.avi");
    f1207vid* w = Forms::find<f1207vid>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(itemsOf(w->cmbavi), QStringList{"C:\\clips\\river.avi"});
    EXPECT_EQ(player().played, QStringList{"C:\\clips\\river.avi"});
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->countdown.Timerorv.isActive());
}
