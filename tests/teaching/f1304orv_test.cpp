// The teaching screen driven as a teacher drives it, its 20-second tick called directly with
// the test clock set to the minute wanted.
#include "books/bookmedia.h"
#include "lists/classtree.h"
#include "lists/listedit.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"
#include "teaching/f1302sta.h"
#include "teaching/f1304orv.h"
#include "teaching/f1311orj.h"
#include "teachsupport.h"
#include "waitsoon.h"
#include "widgettools.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;

namespace {
constexpr int kToday = 76;  // 16 March, in a year that is not a leap year
const QString kSettings = QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat");
}

class TeachScreenTest : public TeachTest {
protected:
    void SetUp() override {
        TeachTest::SetUp();
        at(9, 0);
        writeQuestions(index1, {{1, 1, "Verbs", "What is a verb?", "A doing word."},
                                {2, 1, "Nouns", "What is a noun?", "A naming word."},
                                {3, 1, "Tenses", "Name three tenses.", "Past, present, future."}});
    }
    void at(int h, int m, int s = 0) { clock->t = QDateTime(QDate(2023, 3, 16), QTime(h, m, s)); }
    static f1304orv* open() { return Forms::show<f1304orv>(AppContext::current()); }
    // The class chosen and Start: Auto mode runs today's day.
    f1304orv* running() {
        f1304orv* f = open();
        choose(f->cmbclass, cls7);
        f->mnutavrin[1]->trigger();
        return f;
    }
    static void ticks(f1304orv* f, int n) {
        for (int i = 0; i < n; ++i) fireTimer(f->Timer1);
    }
    // The period timer's tick, when it is running, as the timer would.
    static void fire(f1304orv* f) {
        fireTimer(f->Timer1);
    }
    // The clock goes on in the timer's steps up to t, the timer ticking at each.
    void runUntil(f1304orv* f, const QTime& t) {
        while (clock->t.time().addSecs(f1304orv::kTickMs / 1000) <= t) {
            clock->t = clock->t.addMSecs(f1304orv::kTickMs);
            fire(f);
        }
    }
    int readerShowings() const { return int(requested.count(AppContext::Application::Reader)); }
    static QString shown(const f1304orv* f, int i) { return f->txt[size_t(i)]->text(); }
};

TEST_F(TeachScreenTest, AFreshScreenWaitsForAClass) {
    f1304orv* f = open();
    EXPECT_EQ(f->windowTitle(), "TAVRIN");
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(f->Timercolor->isActive());
    EXPECT_EQ(f->Timer1->interval(), 20000);
    EXPECT_EQ(f->Timercolor->interval(), 100);
    EXPECT_FALSE(f->cmbmode->isEnabled());
    EXPECT_FALSE(f->cmbdno->isEnabled());
    EXPECT_TRUE(f->cmbslots->isHidden());
    EXPECT_TRUE(f->cmbatime->isHidden());
    EXPECT_FALSE(f->mnutime->isEnabled());
    EXPECT_EQ(f->run().lastPresented(), 0);
    EXPECT_EQ(f->run().mode(), TeachingRun::Mode::Auto);
    EXPECT_EQ(shown(f, 5), "00:00AM");
    EXPECT_EQ(shown(f, 6), "00:00AM");
    EXPECT_EQ(shown(f, 1), "TodayStartingTime: 16-03-2023 09:00:00 AM");
    EXPECT_EQ(shown(f, 2), "CurrentTime: 09:00:00 AM   ");
    EXPECT_EQ(f->cmbdno->count(), 366);
    EXPECT_EQ(f->cmbdno->itemText(kToday - 1), "16-March");
    EXPECT_EQ(f->run().dayNo(), 76);
    EXPECT_EQ(f->cmbdno->toolTip(), "Date:DD-MM");
    EXPECT_EQ(f->cmbatime->toolTip(), "Demand Period");
    // No hidden boxes beside the seven and the notice, which shows only what it says: the run
    // keeps the screen's state.
    EXPECT_EQ(f->body->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 8);
    EXPECT_TRUE(f->txtnotice->isHidden());
    EXPECT_EQ(itemsOf(f->cmbmode), (QStringList{"Auto", "Custom"}));
    EXPECT_TRUE(itemsOf(f->cmbclass).contains(cls7));
    EXPECT_FALSE(f->mnuformat->menuAction()->isVisible());
    EXPECT_FALSE(f->mnuwebsites->isVisible());
    EXPECT_FALSE(f->mnuhelp->isVisible());
    QStringList menus;
    for (QAction* a : f->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Format", "&Tavrin", "&Demand", "&NoticeBoard", "&Websites", "&Help"}));
}

TEST_F(TeachScreenTest, LayoutMatchesTheWorkedFigures) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const TeachLayout l = LayoutTeachWindow(sm, screen, 360);
    EXPECT_EQ(l.window, TwipsRect(7.5, 4, 15345, 11508));
    EXPECT_EQ(l.cmbslots, TwipsRect(924, 154, 2002, 360));
    EXPECT_EQ(l.cmbatime, TwipsRect(3080, 154, 2002, 360));
    const double rows[] = {622, 1090, 1558};
    const TwipsRect combos[] = {l.cmbclass, l.cmbmode, l.cmbdno};
    for (int i = 0; i < 3; ++i) {
        // The captions 2300 wide (26 wu are 2002 here) for "Select Mode of Date   :", ending where designed.
        EXPECT_EQ(l.lbl[size_t(i)], TwipsRect(924 + 2002 - 2300, rows[i], 2300, 360)) << i;
        EXPECT_EQ(combos[i], TwipsRect(3080, rows[i], 2002, 360)) << i;
    }
    EXPECT_EQ(l.imgpic, TwipsRect(924, 2558, 12012, 4370));
    const TwipsRect boxes[] = {{5852, 154, 7007, 1008}, {5852, 1155, 4312, 504}, {10279, 1155, 2618, 504},
                               {924, 7273, 5698, 540},  {7238, 7273, 5698, 540}, {924, 7928, 5698, 1080},
                               {7238, 7928, 5698, 1080}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(l.txt[size_t(i)], boxes[i]) << i;
    // A taller combo moves the rows and the lower boxes down, never the top row's places.
    const TeachLayout tall = LayoutTeachWindow(sm, screen, 450);
    EXPECT_GT(tall.imgpic.top, l.imgpic.top);
    EXPECT_GT(tall.txt[5].top, l.txt[5].top);
    EXPECT_EQ(tall.txt[0].left, l.txt[0].left);
    EXPECT_EQ(tall.txt[1].top, l.txt[1].top);
}

TEST_F(TeachScreenTest, AnAutoDayShowsEachPeriodWhenItsTimeComesThenEnds) {
    storeDay(kToday, {period("09:05AM", 1, 1), period("01:00PM", 2, 1)});
    f1304orv* f = running();
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_TRUE(f->Timercolor->isActive());
    EXPECT_EQ(f->cmbdno->currentText(), "16-March");
    EXPECT_FALSE(f->cmbdno->isEnabled());
    EXPECT_TRUE(f->mnutavrin[1]->isChecked());

    fireTimer(f->Timer1);  // 09:00: the day is listed, nothing is due
    EXPECT_EQ(f->cmbslots->count(), 51);
    EXPECT_EQ(f->cmbslots->itemText(50), "Have A Good Day");
    EXPECT_TRUE(f->mnutime->isEnabled());
    EXPECT_EQ(readerShowings(), 0);

    at(9, 5, 10);
    fireTimer(f->Timer1);
    ASSERT_EQ(readerShowings(), 1);
    const ReaderModel& r = context->reader();
    EXPECT_EQ(r.title(), "Verbs");
    EXPECT_EQ(r.text(), "Q.1 : What is a verb?\r\n");
    EXPECT_EQ(r.answer(), "A.1 : A doing word.");
    EXPECT_EQ(r.countdownMinutes(), "0.833");  // taken up 10 seconds into its minute: until 09:06
    EXPECT_TRUE(r.countdownOn());
    EXPECT_EQ(shown(f, 5), "09:05AM");
    EXPECT_EQ(shown(f, 6), "01:00PM");
    EXPECT_EQ(shown(f, 2), "CurrentTime: 09:05:10 AM   ");
    EXPECT_EQ(f->run().lastPresented(), 1);

    ticks(f, 2);  // its 50 seconds run out
    at(9, 6);
    ticks(f, 3);
    at(12, 59, 59);
    fireTimer(f->Timer1);
    EXPECT_EQ(readerShowings(), 1);
    at(13, 0);
    fireTimer(f->Timer1);
    ASSERT_EQ(readerShowings(), 2);
    EXPECT_EQ(r.title(), "Nouns");
    EXPECT_EQ(shown(f, 5), "01:00PM");
    EXPECT_EQ(shown(f, 6), "Have A Good Day");
    ticks(f, 2);
    EXPECT_TRUE(f->Timer1->isActive());
    fireTimer(f->Timer1);
    // The day is over; the run still ticks, for a period saved later today.
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_TRUE(f->Timercolor->isActive());
    EXPECT_EQ(shown(f, 6), "Have A Good Day");
    EXPECT_EQ(readerShowings(), 2);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(TeachScreenTest, ALateStartShowsTheRunningPeriodForWhatIsLeftOfItAndPassesOverInactiveOnes) {
    storeDay(kToday, {period("09:05AM", 1, 25), period("09:10AM", 2, 1, 1, 1, "N"), period("10:00AM", 3, 1)});
    at(9, 20);
    f1304orv* f = running();
    fire(f);
    ASSERT_EQ(readerShowings(), 1);
    EXPECT_EQ(context->reader().countdownMinutes(), "10");  // until 09:30, not a fresh 25
    EXPECT_EQ(shown(f, 5), "09:05AM");
    EXPECT_EQ(shown(f, 6), "10:00AM");
    runUntil(f, QTime(9, 59, 59));
    EXPECT_EQ(readerShowings(), 1);
    runUntil(f, QTime(10, 0));
    ASSERT_EQ(readerShowings(), 2);
    EXPECT_EQ(context->reader().title(), "Tenses");
    EXPECT_EQ(f->run().lastPresented(), 3);
}

// The program started again 80 seconds into a two-minute period: the READER counts down the 40
// seconds left, and the next period comes at its own time, not a minute late.
TEST_F(TeachScreenTest, APeriodTakenUpLateCountsDownToItsScheduledEnd) {
    storeDay(kToday, {period("01:00PM", 1, 2), period("01:02PM", 2, 2)});
    at(13, 1);
    f1304orv* f = running();
    runUntil(f, QTime(13, 1, 20));
    ASSERT_EQ(readerShowings(), 1);
    EXPECT_EQ(context->reader().countdownMinutes(), "0.666");
    EXPECT_EQ(shown(f, 5), "01:00PM");
    runUntil(f, QTime(13, 2));
    ASSERT_EQ(readerShowings(), 2);
    EXPECT_EQ(context->reader().title(), "Nouns");
    EXPECT_EQ(context->reader().countdownMinutes(), "2");
    EXPECT_EQ(shown(f, 5), "01:02PM");
}

TEST_F(TeachScreenTest, RowsOutOfTimeOrderAreAllPresentedEarliestFirst) {
    // Row 1 at 01:12PM, row 2 at 01:00PM, the screen started at 01:13PM: both are due.
    storeDay(kToday, {period("01:12PM", 1, 25), period("01:00PM", 2, 25)});
    at(13, 13);
    f1304orv* f = running();
    fire(f);
    ASSERT_EQ(readerShowings(), 1);
    EXPECT_EQ(context->reader().title(), "Nouns");
    EXPECT_EQ(context->reader().countdownMinutes(), "12");
    EXPECT_EQ(shown(f, 5), "01:00PM");
    EXPECT_EQ(shown(f, 6), "01:12PM");  // one is left: not "Have A Good Day"
    runUntil(f, QTime(13, 24, 59));
    EXPECT_EQ(readerShowings(), 1);
    runUntil(f, QTime(13, 25));
    ASSERT_EQ(readerShowings(), 2);
    EXPECT_EQ(context->reader().title(), "Verbs");
    EXPECT_EQ(context->reader().countdownMinutes(), "12");
    EXPECT_EQ(shown(f, 5), "01:12PM");
    EXPECT_EQ(shown(f, 6), "Have A Good Day");
    runUntil(f, QTime(13, 40));
    EXPECT_EQ(shown(f, 6), "Have A Good Day");
    EXPECT_EQ(readerShowings(), 2);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(TeachScreenTest, APeriodWhoseMinutesAreOverIsPassedOver) {
    // Started at 04:14PM: the 01:00PM period of 25 minutes ended hours ago. The board shows the
    // next period at once, not after it has come.
    const struct { QList<TimeTableSlot> periods; bool dayGoesOn; const char* next; } cases[] = {
        {{period("01:00PM", 1, 25)}, false, "Have A Good Day"},
        {{period("01:00PM", 1, 25), period("04:30PM", 2, 5)}, true, "04:30PM"},
        {{period("01:00PM", 1, 25), period("02:00PM", 3, 5), period("04:30PM", 2, 5)}, true, "04:30PM"},
    };
    for (const auto& c : cases) {
        storeDay(kToday, c.periods);
        requested.clear();
        at(16, 14);
        f1304orv* f = running();
        fire(f);
        EXPECT_EQ(readerShowings(), 0);
        EXPECT_EQ(shown(f, 5), "");  // no period is current
        EXPECT_EQ(f->run().lastPresented(), 0);
        EXPECT_EQ(f->run().state(1), TeachingRun::PeriodState::PassedOver);
        EXPECT_TRUE(f->Timer1->isActive());
        EXPECT_EQ(shown(f, 6), c.next);
        if (c.dayGoesOn) {
            runUntil(f, QTime(16, 30));
            EXPECT_EQ(readerShowings(), 1);
            EXPECT_EQ(context->reader().title(), "Nouns");
            EXPECT_EQ(context->reader().countdownMinutes(), "5");
        }
        Forms::unload(f);
        processEvents();
    }
}

TEST_F(TeachScreenTest, AMissingIndexNamesThePeriodTheClassTheLessonAndThePath) {
    storeDay(kToday, {period("09:05AM", 1, 1)});
    QFile::remove(host(index1));
    at(9, 5);
    f1304orv* f = running();
    popup->shown.clear();
    fire(f);
    // Said in the pop-up: a tick never puts a box before a user typing in another window.
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(popup->shown.contains(QStringLiteral("Question Index Not Found( ") + index1 +
                                      QStringLiteral(" ): period 1 at 09:05AM, class 1. ") + className +
                                      QStringLiteral(", lesson 1. ") + lessonName))
        << popup->shown.join(u'|').toStdString();
    EXPECT_EQ(readerShowings(), 0);
}

// Dialogs that note whether the period tick was running while a box waited for its answer.
struct TickProbe : ScriptedDialogs {
    int16_t showMessage(const QString& text, Buttons buttons, const QString& title) override {
        if (timer) tickingWhileAsked << timer->isActive();
        return ScriptedDialogs::showMessage(text, buttons, title);
    }
    QTimer* timer = nullptr;
    QList<bool> tickingWhileAsked;
};

TEST_F(TeachScreenTest, AMissingQuestionIsSaidOnceAndTheDayGoesOn) {
    storeDay(kToday, {period("09:05AM", 99, 1), period("09:06AM", 2, 1)});
    at(9, 5);
    f1304orv* f = running();
    auto probe = std::make_shared<TickProbe>();
    probe->timer = f->Timer1;
    services().dialogs = probe;
    dialogs = probe;
    popup->shown.clear();
    fireTimer(f->Timer1);
    // Said once in the pop-up, never in a box.
    EXPECT_TRUE(probe->tickingWhileAsked.isEmpty());
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(popup->shown.count("Question No.:99 Not Found"), 1) << popup->shown.join(u'|').toStdString();
    EXPECT_TRUE(context->fileList().items().contains("Question No:99Not Found()"));
    EXPECT_EQ(f->run().lastPresented(), 1);
    EXPECT_EQ(readerShowings(), 0);
    at(9, 6);
    ticks(f, 3);
    EXPECT_EQ(readerShowings(), 1);
    EXPECT_EQ(context->reader().title(), "Nouns");
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(popup->shown.count("Question No.:99 Not Found"), 1);
}

TEST_F(TeachScreenTest, ADemandedPeriodRunsOnTheNextFreeTick) {
    storeDay(kToday, {period("09:05AM", 1, 1), period("11:00AM", 2, 1), period("12:00PM", 3, 1)});
    f1304orv* f = running();
    fireTimer(f->Timer1);
    f->mnustime[1]->trigger();
    EXPECT_TRUE(f->cmbslots->isVisible() || !f->cmbslots->isHidden());
    choose(f->cmbslots, "11:00AM");
    EXPECT_TRUE(f->cmbslots->isHidden());
    EXPECT_EQ(f->cmbatime->currentText(), "11:00AM");
    EXPECT_EQ(f->run().demanded(), 2);
    fireTimer(f->Timer1);
    ASSERT_EQ(readerShowings(), 1);
    EXPECT_EQ(context->reader().title(), "Nouns");
    EXPECT_EQ(shown(f, 5), "11:00AM");
    EXPECT_EQ(shown(f, 6), "Demand Period");
    EXPECT_TRUE(f->cmbatime->currentText().isEmpty());
    EXPECT_TRUE(f->cmbatime->isHidden());
    // Afterwards the day goes on after the demanded period: 12:00PM, not 09:05AM.
    ticks(f, 2);
    at(9, 30);
    fireTimer(f->Timer1);
    EXPECT_EQ(readerShowings(), 1);
    // Text typed into the demand box names no period and is passed by.
    f->mnustime[1]->trigger();
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->cmbatime, Qt::LeftButton, {}, f->cmbatime->rect().center() - QPoint(10, 0));
    ASSERT_EQ(QApplication::focusWidget(), f->cmbatime);
    QTest::keyClicks(QApplication::focusWidget(), "09:05AM");
    EXPECT_EQ(f->cmbatime->currentText(), "09:05AM");
    EXPECT_FALSE(f->run().demanded());
    at(12, 0);
    fireTimer(f->Timer1);
    ASSERT_EQ(readerShowings(), 2);
    EXPECT_EQ(context->reader().title(), "Tenses");
    EXPECT_EQ(shown(f, 6), "Have A Good Day");
    // "Have A Good Day" demanded ends the day on the next free tick.
    ticks(f, 2);
    f->mnustime[1]->trigger();
    choose(f->cmbslots, "Have A Good Day");
    EXPECT_EQ(f->run().demanded(), 51);
    fireTimer(f->Timer1);
    EXPECT_EQ(shown(f, 6), "Have A Good Day");
    EXPECT_EQ(readerShowings(), 2);
}

TEST_F(TeachScreenTest, AnotherDateOrClassRunsItsOwnDay) {
    storeDay(kToday, {period("09:05AM", 1, 1)});
    storeDay(kToday + 1, {period("09:00AM", 3, 25)});
    at(9, 5);
    f1304orv* f = running();
    fireTimer(f->Timer1);
    EXPECT_EQ(context->reader().title(), "Verbs");
    // Custom, then tomorrow: asked, answered Yes, run from tomorrow's first period.
    choose(f->cmbclass, cls7);
    f->cmbmode->setEnabled(true);
    choose(f->cmbmode, "Custom");
    EXPECT_EQ(f->run().mode(), TeachingRun::Mode::Custom);
    dialogs->answer(vbYes);
    choose(f->cmbdno, "17-March");
    EXPECT_EQ(dialogs->asked.back().text, "Today is not 17-March. Do you want to Continue?");
    EXPECT_EQ(f->run().dayNo(), 77);
    fireTimer(f->Timer1);
    ASSERT_EQ(readerShowings(), 2);
    EXPECT_EQ(context->reader().title(), "Tenses");
    EXPECT_EQ(f->run().lastPresented(), 1);
}

// A keyboard user goes through the mode, date and period boxes by their arrows: passing over an
// entry starts no day, asks nothing and demands no period; Enter chooses the entry shown.
TEST_F(TeachScreenTest, TheModeDateAndPeriodAreChosenByEnterNotWhileTheArrowsPassOverThem) {
    storeDay(kToday, {period("09:05AM", 1, 1), period("11:00AM", 2, 1)});
    f1304orv* f = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    choose(f->cmbclass, cls7);
    const auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    f->cmbmode->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(f->cmbmode->currentText(), "Auto");
    EXPECT_FALSE(f->Timer1->isActive());  // no day started by passing over Auto
    press(Qt::Key_Down);
    EXPECT_EQ(f->cmbmode->currentText(), "Custom");
    EXPECT_FALSE(f->cmbdno->isEnabled());
    press(Qt::Key_Return);
    EXPECT_EQ(f->run().mode(), TeachingRun::Mode::Custom);
    ASSERT_TRUE(f->cmbdno->isEnabled());

    f->cmbdno->setFocus();
    const QString before = f->cmbdno->currentText();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_NE(f->cmbdno->currentText(), before);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(f->Timer1->isActive());
    dialogs->answer(vbYes);
    press(Qt::Key_Return);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages().first(), "Today is not " + f->cmbdno->currentText() + ". Do you want to Continue?");
    EXPECT_EQ(f->run().dayNo(), f->cmbdno->currentIndex() + 1);
    EXPECT_TRUE(f->Timer1->isActive());

    // Today's day, its period demanded by the keys.
    Forms::unload(f);
    processEvents();
    f = running();
    fireTimer(f->Timer1);
    f->mnustime[1]->trigger();
    ASSERT_FALSE(f->cmbslots->isHidden());
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->cmbslots->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_FALSE(f->run().demanded());
    EXPECT_FALSE(f->cmbslots->isHidden());
    const int shownPeriod = f->cmbslots->currentIndex() + 1;
    press(Qt::Key_Return);
    EXPECT_EQ(f->run().demanded(), shownPeriod);
    EXPECT_TRUE(f->cmbslots->isHidden());
}

// Two classes in use and 7th Class's day running: the arrows passing over the other class only
// show it, and the day goes on (its period comes, the mode box stays off); the keys gone elsewhere,
// the box shows the running class again. Chosen by Enter, the other class asks first: No keeps the
// class and its day, Yes stops the day for the class chosen.
TEST_F(TeachScreenTest, AnotherClassStopsTheRunningDayOnlyWhenChosenAndAskedAbout) {
    QString firstName;
    ASSERT_EQ(GetClassName(1, firstName), 0);
    ASSERT_EQ(AddClass(*context, 1, firstName, 0), 0);
    context->fileList().clear();
    dialogs->asked.clear();
    storeDay(kToday, {period("09:05AM", 1, 1), period("11:00AM", 2, 1), period("01:00PM", 3, 1)});
    at(9, 3);
    f1304orv* f = running();
    fire(f);
    ASSERT_EQ(f->cmbclass->count(), 2);
    const QString other = f->cmbclass->itemText(f->cmbclass->currentIndex() == 0 ? 1 : 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const auto press = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    const Qt::Key toOther = f->cmbclass->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up;
    f->cmbclass->setFocus();
    for (Qt::Key k : {toOther, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp, toOther}) press(k);
    ASSERT_EQ(f->cmbclass->currentText(), other);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(f->cmbmode->isEnabled());
    at(9, 5);
    fire(f);
    ASSERT_EQ(readerShowings(), 1);
    EXPECT_EQ(context->reader().title(), "Verbs");
    EXPECT_TRUE(f->Timer1->isActive());
    f->cmbmode->setEnabled(true);  // a control the Tab order reaches
    f->cmbmode->setFocus();
    EXPECT_EQ(f->cmbclass->currentText(), cls7);
    f->cmbmode->setEnabled(false);

    // Chosen by Enter: asked, and No keeps the class and its day.
    f->cmbclass->setFocus();
    press(toOther);
    dialogs->answer(vbNo);
    press(Qt::Key_Return);
    ASSERT_EQ(dialogs->messages(), QStringList{"The Day's Periods Stop When The Class Changes. Change The Class?"});
    EXPECT_EQ(f->cmbclass->currentText(), cls7);
    EXPECT_FALSE(f->cmbmode->isEnabled());
    runUntil(f, QTime(11, 0));
    ASSERT_EQ(readerShowings(), 2);
    EXPECT_EQ(context->reader().title(), "Nouns");

    // Yes: the day stops, and the mode box starts the class chosen.
    press(toOther);
    dialogs->answer(vbYes);
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs->messages().size(), 2);
    EXPECT_EQ(f->cmbclass->currentText(), other);
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_TRUE(f->cmbmode->isEnabled());
}

// A period whose picture is missing stays on the screen as not presented, as a missing question
// does; the next period, its file there, goes to the viewer.
TEST_F(TeachScreenTest, AMediaPeriodGoesToItsViewer) {
    writeQuestions(questionIndex, {{1, 1, "", "", "", "map.jpg"}});
    const TimeTableSlot media = period("09:05AM", 1, 3, 50, 2);
    storeDay(kToday, {media, period("09:10AM", 1, 3, 50, 2)});
    const SelectionRecord where = SlotSelection(cls7, media);
    QString cls = cls7, sub = where.Subject, les = where.Lesson, folder;
    ASSERT_EQ(MediaFolderPath(context->fileList(), 50, cls, sub, les, folder), 0);
    at(9, 5);
    f1304orv* f = running();
    fireTimer(f->Timer1);
    EXPECT_TRUE(viewers.isEmpty());
    EXPECT_FALSE(f->txtnotice->isHidden());
    const QString notice = f->txtnotice->text();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Not presented: period 1 at 09:05AM"))) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(QStringLiteral("Media File Not Found( ") + folder + QStringLiteral("map.jpg )"))) << notice.toStdString();

    writeFile(folder + QStringLiteral("map.jpg"), "picture");
    runUntil(f, QTime(9, 11));
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0].viewer, AppContext::Viewer::Pictures);
    EXPECT_TRUE(viewers[0].path.endsWith("\\map.jpg"));
    EXPECT_EQ(viewers[0].minutes, "3");
    EXPECT_TRUE(viewers[0].keepCountdown);
    EXPECT_EQ(readerShowings(), 0);
}

// A picture that is there but that its viewer could not load is said on the screen as not
// presented, with the viewer's cause.
TEST_F(TeachScreenTest, AMediaPeriodItsViewerRefusesStaysOnTheScreenAsNotPresented) {
    writeQuestions(questionIndex, {{1, 1, "", "", "", "map.jpg"}});
    const TimeTableSlot media = period("09:05AM", 1, 3, 50, 2);
    storeDay(kToday, {media});
    const SelectionRecord where = SlotSelection(cls7, media);
    QString cls = cls7, sub = where.Subject, les = where.Lesson, folder;
    ASSERT_EQ(MediaFolderPath(context->fileList(), 50, cls, sub, les, folder), 0);
    writeFile(folder + QStringLiteral("map.jpg"), "a text, not a picture");
    QObject::connect(context.get(), &AppContext::viewerRequested, context.get(),
                     [this] { context->refuseViewerRequest(QStringLiteral("the file is not a picture")); });
    at(9, 5);
    f1304orv* f = running();
    fireTimer(f->Timer1);
    ASSERT_EQ(viewers.size(), 1);
    const QString notice = f->txtnotice->text();
    EXPECT_FALSE(f->txtnotice->isHidden());
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Not presented: period 1 at 09:05AM"))) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(QStringLiteral("Media File Cannot Be Read( ") + folder + QStringLiteral("map.jpg ): the file is not a picture")))
        << notice.toStdString();
}

// Every step of a period that can fail says why and names its file, on TAVRIN's list and in the
// error report (the reason on lines of its own, whole): one case a period of the day, the files
// set right again before each.
TEST_F(TeachScreenTest, EachFailingStepOfAPeriodIsListedAndReportedWithItsReasonAndItsFile) {
    const QString report = QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat");
    const auto reportLines = [&] {
        QStringList out;
        RecordFile f;
        if (!f.open(report, ErrorReportRecord::kLength, RecordFile::NoCreate)) return out;
        for (int64_t n = 1; n <= f.wholeRecords(); ++n) out << trimField(ErrorReportRecord::decode(f.read(n)).Message);
        return out;
    };
    const QString text1 = textFileOf(index1, 1);
    const SelectionRecord pictures = SlotSelection(cls7, period("09:05AM", 1, 1, 50, 2));
    QString cls = cls7, sub = pictures.Subject, les = pictures.Lesson, folder;
    ASSERT_EQ(MediaFolderPath(context->fileList(), 50, cls, sub, les, folder), 0);
    const QString inFolder = folder.chopped(1);
    const auto setRight = [&] {
        for (const QString& p : {index1, text1}) QDir(host(p)).removeRecursively();  // a folder in a file's place
        writeQuestions(index1, {{1, 1, "Verbs", "What is a verb?", "A doing word."}});
        writeQuestions(questionIndex, {{1, 1, "", "", "", "map.jpg"}});
        makeDirs(folder);
        QFile::remove(host(folder + QStringLiteral("map.jpg")));
    };
    const auto indexWith = [&](const std::function<void(QuestionIndexRecord&)>& change) {
        QuestionIndexRecord r = QuestionIndexRecord::decode(fileBytes(index1));
        change(r);
        writeFile(index1, r.encode());
    };
    setRight();
    const qint64 wholeText = QFileInfo(host(text1)).size();
    const QString table = trimBlanks(timeTableFile().FullPath);
    const auto namesNo = [&](int k, const char* what, int set, int row) {
        return QStringLiteral("the time table %1, period %2 names no %3 (set %4, row %5)").arg(table).arg(k).arg(QLatin1String(what)).arg(set).arg(row);
    };
    const struct {
        const char* step;
        int question, menuRow, menuSet;
        std::function<void()> make;
        QString reason;
        // A period written by hand: its sets and rows as changed here, its lesson as the note names it.
        std::function<void(TimeTableSlot&)> written = {};
        QString lesson = {};
    } cases[] = {
        {"index a folder", 1, 1, 1, [&] { QFile::remove(host(index1)); makeDirs(index1); },
         QStringLiteral("Question Index Cannot Be Read: A folder stands at ") + index1},
        {"index cut", 1, 1, 1, [&] { writeFile(index1, fileBytes(index1).left(150)); },
         QStringLiteral("Damaged: ") + index1 + QStringLiteral(" ends inside record 1")},
        {"text length 0", 1, 1, 1, [&] { indexWith([](QuestionIndexRecord& r) { r.TotalLen = 0; }); },
         QStringLiteral("Damaged: ") + index1 + QStringLiteral(" gives question 1 a text length of 0 bytes")},
        {"text length too long", 1, 1, 1, [&] { indexWith([](QuestionIndexRecord& r) { r.TotalLen = 40000; }); },
         QStringLiteral("Damaged: ") + index1 + QStringLiteral(" gives question 1 a text length of 40000 bytes")},
        {"number not in the index", 7, 1, 1, [] {}, QStringLiteral("Question No.:7 Not Found( ") + index1 + QStringLiteral(" )")},
        {"text missing", 1, 1, 1, [&] { QFile::remove(host(text1)); },
         QStringLiteral("Question No.:1 Not Found( ") + text1 + QStringLiteral(" )")},
        {"text a folder", 1, 1, 1, [&] { QFile::remove(host(text1)); makeDirs(text1); },
         QStringLiteral("Question Text Cannot Be Read: A folder stands at ") + text1},
        {"text cut", 1, 1, 1, [&] { writeFile(text1, fileBytes(text1).left(10)); },
         QStringLiteral("Damaged: %1 holds 10 bytes of its %2").arg(text1).arg(wholeText)},
        {"no media file named", 1, 50, 2, [&] { writeQuestions(questionIndex, {{1, 1, "", "", "", ""}}); },
         QStringLiteral("Question No.:1 Names No Media File( ") + questionIndex + QStringLiteral(" )")},
        {"media folder missing", 1, 50, 2, [&] { QDir(host(inFolder)).removeRecursively(); },
         QStringLiteral("Media Folder Not Found( ") + inFolder + QStringLiteral(" )")},
        {"media file missing", 1, 50, 2, [] {}, QStringLiteral("Media File Not Found( ") + folder + QStringLiteral("map.jpg )")},
        // Periods 12 to 14: sets and rows no list has are the time table's, never a file looked for.
        {"lesson set and row 0", 1, 1, 1, [] {}, namesNo(12, "lesson", 0, 0),
         [](TimeTableSlot& p) { p.LessonSet = p.LessonRow = 0; }, QStringLiteral("row 0 of set 0")},
        {"menu set 0", 1, 1, 0, [] {}, namesNo(13, "menu", 0, 1)},
        {"menu row past the list", 1, 60, 1, [] {}, namesNo(14, "menu", 1, 60)},
    };
    QList<TimeTableSlot> day;
    QStringList times;
    for (int k = 0; k < int(std::size(cases)); ++k) {
        times << QStringLiteral("09:%1AM").arg(5 + k, 2, 10, QLatin1Char('0'));
        const QByteArray time = times.last().toLatin1();
        day << period(time.constData(), cases[k].question, 1, cases[k].menuRow, cases[k].menuSet);
        if (cases[k].written) cases[k].written(day.last());
    }
    storeDay(kToday, day);
    at(9, 5);
    f1304orv* f = running();
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const auto& c = cases[k];
        setRight();
        c.make();
        at(9, 5 + k);
        const qsizetype reported = reportLines().size();
        const qsizetype listed = f->txtnotice->text().count(QStringLiteral("Not presented"));
        for (int tick = 0; tick < 3 && f->txtnotice->text().count(QStringLiteral("Not presented")) == listed; ++tick) fire(f);
        const QString note = QStringLiteral("period %1 at %2, class 1. ").arg(k + 1).arg(times[k]) + className +
                             QStringLiteral(", lesson ") + (c.lesson.isEmpty() ? QStringLiteral("1. ") + lessonName : c.lesson);
        const QString line = f->txtnotice->text().split(QStringLiteral("  |  ")).last();
        EXPECT_EQ(line.toStdString(), (QStringLiteral("Not presented: ") + note + QStringLiteral(": ") + c.reason).toStdString())
            << c.step;
        const QStringList lines = reportLines().mid(reported);
        EXPECT_EQ(lines.value(0).toStdString(), (QStringLiteral("Not presented: ") + note).toStdString()) << c.step;
        EXPECT_EQ(lines.mid(1).join(QString()).toStdString(), c.reason.toStdString()) << c.step << ": " << lines.join(u'|').toStdString();
        for (const QString& l : lines) EXPECT_LE(l.size(), ErrorReportRecord::wMessage) << c.step;
    }
    EXPECT_TRUE(viewers.isEmpty());
    EXPECT_EQ(readerShowings(), 0);
    const QString all = f->txtnotice->text();
    EXPECT_FALSE(all.contains(QStringLiteral("nothing could be shown"))) << all.toStdString();
    EXPECT_FALSE(reportLines().join(u'|').contains(QStringLiteral("NotResponding")));
}

// A day that can't be read presents none of its periods: the screen lists why, naming the
// class's time table, and the error report has it, rather than a day that is over at once.
TEST_F(TeachScreenTest, ADayThatCannotBeReadIsListedWithItsReasonAndItsFile) {
    const QString table = trimBlanks(timeTableFile().FullPath);
    const struct {
        const char* what;
        std::function<void()> make;
        QString reason;
    } cases[] = {
        {"missing", [&] { QFile::remove(host(table)); }, QStringLiteral("Tavrin Table Not Found.( ") + table + QStringLiteral(" )")},
        {"cut inside the day", [&] { writeFile(table, fileBytes(table).left((kToday - 1) * DayRecord::kLength + 10)); },
         QStringLiteral("Tavrin Table Cannot Be Read: Damaged: ") + table +
             QStringLiteral(" ends inside record %1").arg(kToday)},
    };
    for (const auto& c : cases) {
        storeDay(kToday, {period("09:05AM", 1, 1)});
        c.make();
        at(9, 5);
        f1304orv* f = running();
        fire(f);
        const QString line = f->txtnotice->text();
        EXPECT_EQ(line.toStdString(), (QStringLiteral("Not presented: the periods of 16-March, class 1. ") + className +
                                       QStringLiteral(": ") + c.reason).toStdString())
            << c.what;
        EXPECT_TRUE(fileBytes(QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat")).contains(table.left(60).toLatin1())) << c.what;
        EXPECT_EQ(readerShowings(), 0) << c.what;
        Forms::unload(f);
    }
}

TEST_F(TeachScreenTest, StartPauseAndStopSayWhatIsMissing) {
    f1304orv* f = open();
    for (int i = 1; i <= 3; ++i) f->mnutavrin[size_t(i)]->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList(3, "Enter Tavrin Class"));
    EXPECT_FALSE(f->mnutavrin[1]->isChecked());
    dialogs->asked.clear();
    choose(f->cmbclass, cls7);
    f->mnutavrin[3]->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Start Tavrin"});

    storeDay(kToday, {period("11:00AM", 1, 1)});
    f = running();
    fire(f);
    f->mnutavrin[2]->trigger();
    EXPECT_TRUE(f->mnutavrin[2]->isChecked());
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(f->cmbclass->isEnabled());
    // Paused, the day's 11:00 period is still to come: leaving asks, and No keeps the day.
    dialogs->asked.clear();
    dialogs->answer(vbNo);
    f->mnuback->trigger();
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?"});
    ASSERT_EQ(Forms::find<f1304orv>(), f);
    f->mnutavrin[2]->trigger();
    EXPECT_FALSE(f->mnutavrin[2]->isChecked());
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_TRUE(f->Timercolor->isActive());

    // Restart asks first.
    dialogs->asked.clear();
    f->mnutavrin[1]->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Restart?"});
    EXPECT_FALSE(f->pictureStretched());

    f->mnutavrin[3]->trigger();
    processEvents();
    f1304orv* again = Forms::find<f1304orv>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Timer1->isActive());
    EXPECT_TRUE(again->pictureStretched());
    EXPECT_TRUE(again->cmbclass->currentText().isEmpty());
}

TEST_F(TeachScreenTest, TheTitleBlinksWhileARunIsOnAndAClickSwitchesIt) {
    f1304orv* f = running();
    // Only the blinks fired here count: a busy machine must not let the real one in between.
    f->Timercolor->setInterval(3600 * 1000);
    fireTimer(f->Timercolor);
    EXPECT_EQ(backColor(f->txt[0]), 0x00FF0000);
    EXPECT_EQ(foreColor(f->txt[0]), 0x00FFFFFF);
    fireTimer(f->Timercolor);
    EXPECT_EQ(backColor(f->txt[0]), 0x00FFFFFF);
    EXPECT_EQ(foreColor(f->txt[0]), 0x00FF0000);
    QTest::mouseClick(f->txt[0], Qt::LeftButton);
    EXPECT_FALSE(f->Timercolor->isActive());
    QTest::mouseClick(f->txt[1], Qt::LeftButton);
    EXPECT_FALSE(f->Timercolor->isActive());
    QTest::mouseClick(f->txt[0], Qt::LeftButton);
    EXPECT_TRUE(f->Timercolor->isActive());
}

// A pipe, a folder or a link out of the drive at the picture typed: said, naming it, never read
// (a pipe would hold the window for ever) and nothing stored.
TEST_F(TeachScreenTest, APipeFolderOrLinkAtThePictureTypedIsSaidAndNothingIsStored) {
    f1304orv* f = open();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString theirs = outside.filePath(QStringLiteral("theirs.png"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    ASSERT_TRUE(img.save(theirs));
    makeDirs(QStringLiteral("C:\\quenbar\\books\\pic"));
    const QString path = QStringLiteral("C:\\quenbar\\books\\pic\\odd.png");
    const QString at = host(path);
    const QByteArray before = fileBytes(kSettings);
    for (const NotAFile& odd : notAFile(theirs)) {
        SCOPED_TRACE(odd.name);
        takeAway(at);
        ASSERT_TRUE(odd.put(at));
        dialogs->asked.clear();
        dialogs->type(QStringLiteral("odd.png"));
        {
            const PipeWatch watch(at);
            f->mnupicture->trigger();
            EXPECT_FALSE(watch.released()) << "the window waited on the pipe";
        }
        EXPECT_EQ(dialogs->messages(), QStringList{QLatin1String(odd.said) + path});
        EXPECT_EQ(fileBytes(kSettings), before);
        takeAway(at);
    }
}

TEST_F(TeachScreenTest, ThePictureMenuStoresOnlyRecord111AndTheNextLoadShowsIt) {
    f1304orv* f = open();
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    ASSERT_TRUE(img.save(host("C:\\quenbar\\books\\pic\\class.png")));
    dialogs->type(QStringLiteral("nothere.bmp"));
    f->mnupicture->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Picture (C:\\quenbar\\books\\pic\\nothere.bmp) Not Found"});

    const QByteArray before = fileBytes(kSettings);
    dialogs->type(QStringLiteral("class.png"));
    dialogs->type(QStringLiteral("4"));
    dialogs->type(QStringLiteral("8"));
    f->mnupicture->trigger();
    EXPECT_EQ(popup->shown.last(), "saved");
    const QByteArray after = fileBytes(kSettings);
    ASSERT_EQ(after.size(), before.size());
    const QList<int> changed = differences(before, after);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GE(changed.first(), 110 * 300);
    EXPECT_LT(changed.last(), 111 * 300);
    const QByteArray r111 = record(kSettings, 300, 111);
    EXPECT_EQ(getI16(r111, 0), 111);
    EXPECT_EQ(r111.mid(22, 9), "class.png");
    EXPECT_EQ(getI16(r111, 283), 2268);
    EXPECT_EQ(getI16(r111, 285), 4536);

    Forms::unload(f);
    processEvents();
    f = open();
    EXPECT_EQ(f->imgpic->pixmap().size(), QSize(40, 20));
    const QRect g = f->imgpic->geometry();
    EXPECT_EQ(g.size(), toPixels({0, 0, 4536, 2268}).size());
    EXPECT_LE(std::abs((f->body->width() - g.width()) / 2 - g.left()), 1);
}

// Another copy chose its picture since this screen showed the stored one: Format > Picture asks
// once, with the settings file free. Yes shows theirs, No stores ours, Cancel stores nothing and
// leaves ours on show.
TEST_F(TeachScreenTest, APictureAnotherCopyChoseSinceItWasShownIsAskedAboutOnce) {
    for (const auto& [name, size] : {std::pair{"class.png", QSize(40, 20)}, std::pair{"theirs.png", QSize(10, 30)}}) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        ASSERT_TRUE(img.save(host(QStringLiteral("C:\\quenbar\\books\\pic\\") + QLatin1String(name))));
    }
    const QByteArray asFound = fileBytes(kSettings);
    for (int16_t answer : {vbYes, vbNo, vbCancel}) {
        SCOPED_TRACE(answer);
        writeFile(kSettings, asFound);
        f1304orv* f = open();
        const TeachPicture theirs{QStringLiteral("theirs.png"), 900, 300};
        ASSERT_EQ(WriteTeachPicture(context->fileAidTable(), theirs), ShownSave::Saved);
        const QByteArray theirRecord = record(kSettings, 300, 111);
        popup->shown.clear();
        dialogs->asked.clear();
        dialogs->type(QStringLiteral("class.png"));
        dialogs->type(QStringLiteral("4"));
        dialogs->type(QStringLiteral("8"));
        dialogs->answer(answer);
        f->mnupicture->trigger();
        const QString question = changedQuestion(QStringLiteral("The picture"));
        EXPECT_EQ(dialogs->messages().count(question), 1) << dialogs->messages().join(u'|').toStdString();
        if (answer == vbNo) {
            EXPECT_EQ(record(kSettings, 300, 111).mid(22, 9), "class.png");
            EXPECT_EQ(popup->shown, QStringList{"saved"});
        } else {
            EXPECT_EQ(record(kSettings, 300, 111), theirRecord);
            EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();
        }
        EXPECT_EQ(f->imgpic->pixmap().size(), answer == vbYes ? QSize(10, 30) : QSize(40, 20));
        Forms::unload(f);
        processEvents();
    }
}

TEST_F(TeachScreenTest, TheApplicationsOpenItAndTheBookReturnsToIt) {
    InstallTeaching(*context);
    context->request(AppContext::Application::Teaching);
    f1304orv* f = Forms::find<f1304orv>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    f->mnuopen->trigger();
    EXPECT_TRUE(Forms::isLoaded<f1311orj>());
    EXPECT_TRUE(f->isVisible());

    storeDay(kToday, {period("11:00AM", 1, 1)});
    choose(f->cmbclass, cls7);
    f->mnutavrin[1]->trigger();
    EXPECT_TRUE(f->Timer1->isActive());
    // The day's 11:00 period is still to come: the teacher agrees to stop it.
    dialogs->answer(vbYes);
    f->mnuopenbook->trigger();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?"));
    EXPECT_FALSE(f->Timer1->isActive());
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1304orv>());
    EXPECT_EQ(requested.last(), AppContext::Application::Books);
    // The e-books form is told nothing: the context knows who opened it, and its Back asks
    // for that window.
    EXPECT_EQ(context->opener(1205), 1304);
    EXPECT_TRUE(context->requestReturn(1205));
    processEvents();
    f = Forms::find<f1304orv>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->run().lastPresented(), 0);
    EXPECT_FALSE(f->run().loaded());

    f->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1304orv>());
}

// --- the start screen -------------------------------------------------------------------

class TeachStartTest : public TeachTest {
protected:
    f1302sta* still() {
        f1302sta* s = Forms::show<f1302sta>(*context);
        s->tmr1->stop();
        s->tmr2->stop();
        return s;
    }
};

TEST_F(TeachStartTest, TheWelcomeSlidesAndTheTitleCircles) {
    f1302sta* s = still();
    EXPECT_EQ(s->windowTitle(), f1302sta::kCaption);
    EXPECT_EQ(s->lblsta[2]->text(), "TAVRIN");
    EXPECT_EQ(foreColor(s->lblsta[0]), 0x00000080);
    EXPECT_EQ(foreColor(s->lblsta[2]), 0x000000C0);
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const StartLayout lay = LayoutTeachStart(sm, screen);
    // ru 115, cu 153: the captions 13 rows high, the title centred.
    EXPECT_EQ(lay.lblsta[0], TwipsRect(459, 1150, 7650, 1495));
    EXPECT_EQ(lay.lblsta[1], TwipsRect(459, 8625, 7650, 1495));
    EXPECT_EQ(lay.lblsta[2], TwipsRect(3848, 4719, 7650, 2070));
    // s = 54, b = 427 on a 15360-twip screen.
    const struct { int tick; double left0, left1; } slides[] = {{1, 589, 14783}, {171, 28129, -12757}, {172, 589, 14783}};
    int done = 0;
    for (const auto& c : slides) {
        for (; done < c.tick; ++done) s->tmr1_Timer();
        EXPECT_EQ(s->labelRect(0).left, c.left0) << c.tick;
        EXPECT_EQ(s->labelRect(1).left, c.left1) << c.tick;
        EXPECT_EQ(s->labelRect(0).top, 1150) << c.tick;
    }
    // a = 154, c = 115: radius 1848 about (3696, 4600).
    s->tmr2_Timer();
    EXPECT_EQ(s->labelRect(2).left, 3696 - 1848);
    EXPECT_EQ(s->labelRect(2).top, 4600);
    s->tmr2_Timer();
    EXPECT_EQ(s->labelRect(2).left, 3696 - 998);
    EXPECT_EQ(s->labelRect(2).top, 4600 - 1555);
}

TEST_F(TeachStartTest, StartOpensTheEditorAndTheTeachingScreenAndExitEndsTheProgram) {
    f1302sta* s = still();
    s->mnustart->trigger();
    ASSERT_TRUE(Forms::isLoaded<f1311orj>());
    ASSERT_TRUE(Forms::isLoaded<f1304orv>());
    const QList<QWidget*> open = Forms::openForms();
    EXPECT_LT(open.indexOf(Forms::find<f1311orj>()), open.indexOf(Forms::find<f1304orv>()));
    Forms::unload<f1304orv>();
    processEvents();
    QTest::mouseClick(s->body, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Forms::isLoaded<f1304orv>());
    EXPECT_TRUE(Forms::isLoaded<f1302sta>());
    s->mnuexit->trigger();
    processEvents();
    EXPECT_TRUE(Forms::openForms().isEmpty());
    EXPECT_EQ(endedWith, 0);
}
