// The e-books start screen: no screen of the suite opens it, so the tests open it themselves
// and drive its timers' handlers instead of waiting for them.
#include "listsupport.h"

#include "books/f1202sta.h"
#include "books/f1205bks.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "suite/mcommod1.h"
#include "suite/minstall.h"
#include "suite/startmotion.h"

#include <QMenuBar>
#include <QTest>

using namespace plat;

// Gives the tests a loaded start screen whose captions move only when a test calls a timer handler
// itself.
class EBooksStartTest : public ListsTest {
protected:
    // The screen with its animation held where the load left it.
    f1202sta* still() {
        f1202sta* s = Forms::show<f1202sta>(*context);
        // Both timers stop before the event loop can run again, so no real tick adds to the
        // counters or positions the tests compare exactly.
        s->tmr1->stop();
        s->tmr2->stop();
        return s;
    }
};

// Does not use still(), which would stop the two timers this test expects to find running.
TEST_F(EBooksStartTest, LoadsWithItsCaptionsMenuAndRunningTimers) {
    f1202sta* s = Forms::get<f1202sta>(*context);
    EXPECT_TRUE(s->tmr1->isActive());
    EXPECT_TRUE(s->tmr2->isActive());
    EXPECT_EQ(s->tmr1->interval(), 50);
    EXPECT_EQ(s->tmr2->interval(), 300);
    const char* captions[] = {"Welcome to ", "Online System ", "E-BOOKS"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->lblsta[size_t(i)]->text(), captions[i]) << i;
        EXPECT_EQ(s->lblsta[size_t(i)]->objectName(), controlName("lblsta", i));
        EXPECT_TRUE(s->lblsta[size_t(i)]->font().bold() && s->lblsta[size_t(i)]->font().italic()) << i;
    }
    EXPECT_EQ(s->mnumenu->title(), "&Menu");
    EXPECT_EQ(s->mnustart->text(), "&Start");
    EXPECT_EQ(s->mnuexit->text(), "&Exit");
    EXPECT_TRUE(s->windowState() & Qt::WindowMaximized);

    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const StartLayout lay = LayoutStartScreen(sm, screen);
    // The expected places come from LayoutStartScreen itself, so this checks that the form applies
    // the layout, in twips and then in pixels, not that the layout's numbers are right.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s->labelRect(i), lay.lblsta[size_t(i)]) << i;
        EXPECT_EQ(s->lblsta[size_t(i)]->geometry(), toPixels(lay.lblsta[size_t(i)])) << i;
    }
}

// The first tick puts the welcome at 589 and each later one adds 162, so tick 171 reaches 589 +
// 170 * 162 = 28129. The counter is back at 0 by then, but the caption returns to 589 only on the
// tick after.
TEST_F(EBooksStartTest, TheWelcomeSlidesAcrossAndStartsOverAfter171Ticks) {
    f1202sta* s = still();
    const double top = s->labelRect(0).top;
    s->tmr1_Timer();
    EXPECT_EQ(s->labelRect(0).left, 589);
    EXPECT_EQ(s->labelRect(1).left, 14783);
    EXPECT_EQ(s->lblsta[0]->geometry(), toPixels(s->labelRect(0)));
    for (int tick = 2; tick <= 171; ++tick) {
        const double before = s->labelRect(0).left;
        s->tmr1_Timer();
        ASSERT_EQ(s->labelRect(0).left - before, 162) << tick;
    }
    EXPECT_EQ(s->labelRect(0).left, 28129);
    EXPECT_EQ(s->slideCounter(), 0);
    s->tmr1_Timer();
    EXPECT_EQ(s->labelRect(0).left, 589);
    EXPECT_EQ(s->labelRect(0).top, top);
}

// A tick places the title with the current angle and then adds one. The first uses 0 and lands a
// full radius left of the centre; the second uses 1, where 1848 * cos 1 is about 998 and 1848 *
// sin 1 about 1555.
TEST_F(EBooksStartTest, TheTitleJumpsRoundItsCircleARadianATick) {
    f1202sta* s = still();
    s->tmr2_Timer();
    // a = 154, b = 115: radius 1848 about (3696, 4600).
    EXPECT_EQ(s->labelRect(2).left, 3696 - 1848);
    EXPECT_EQ(s->labelRect(2).top, 4600);
    s->tmr2_Timer();
    EXPECT_EQ(s->labelRect(2).left, 3696 - 998);
    EXPECT_EQ(s->labelRect(2).top, 4600 - 1555);
    EXPECT_EQ(s->circleAngle(), 2);
}

// One tick of each timer makes both counters non-zero first, otherwise zeros after the second load
// would prove nothing.
TEST_F(EBooksStartTest, ALoadAgainStartsTheCountersFromZero) {
    f1202sta* s = still();
    s->tmr1_Timer();
    s->tmr2_Timer();
    Forms::unload(s);
    s = still();
    EXPECT_EQ(s->slideCounter(), 0);
    EXPECT_EQ(s->circleAngle(), 0);
}

TEST_F(EBooksStartTest, StartAndAClickShowTheOneEBooksFormAndTheScreenStays) {
    // The e-books form reads its looks from the settings file, which an installed suite has.
    ASSERT_TRUE(InstallData().ok);
    f1202sta* s = still();
    s->mnustart->trigger();
    f1205bks* books = Forms::find<f1205bks>();
    ASSERT_NE(books, nullptr);
    EXPECT_TRUE(books->isVisible());
    // The form is already open from the menu, so the click must find that same one; the pointer
    // comparison would catch a second form.
    QTest::mouseClick(s->body, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Forms::find<f1205bks>(), books);
    EXPECT_TRUE(Forms::isLoaded<f1202sta>());
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(EBooksStartTest, ExitClosesEveryWindowAndEndsTheProgram) {
    f1202sta* s = still();
    // Opens the e-books form too, so that exit has more than the start screen to close.
    s->mnustart->trigger();
    s->mnuexit->trigger();
    processEvents();
    EXPECT_TRUE(Forms::openForms().isEmpty());
    EXPECT_EQ(endedWith, 0);
}
