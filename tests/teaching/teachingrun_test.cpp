// The period clock's rules, without the screen: what a tick presents, for how long, what comes
// next, and what the day passes over.
#include "teaching/teachingrun.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {
using Step = TeachingRun::Step;
using State = TeachingRun::PeriodState;
constexpr int kOver = TeachingRun::kDayOver;

struct Row {
    const char* time;
    int minutes;
    const char* status = "Y";
};

DayRecord dayOf(std::initializer_list<Row> rows) {
    DayRecord d;
    ClearDayRecord(d);
    int k = 0;
    for (const Row& r : rows) {
        TimeTableSlot& s = d.slot(++k);
        s.StartTime = QLatin1String(r.time);
        s.Minutes = int16_t(r.minutes);
        s.SlotStatus = QLatin1String(r.status);
        s.QuestionNo = k;
    }
    return d;
}

TeachingRun running(const DayRecord& d) {
    TeachingRun run;
    run.load(d);
    return run;
}

// Ticks until the running period has run out; how many ticks that took.
int runOut(TeachingRun& run, const QTime& now) {
    int n = 0;
    while (run.periodRunning()) {
        EXPECT_EQ(run.tick(now).step, Step::Running);
        ++n;
    }
    return n;
}
} // namespace

TEST(TeachingRun, AFreshRunPresentsTheDuePeriodForTheMinutesItHasLeft) {
    const DayRecord d = dayOf({{"09:05AM", 25}, {"09:10AM", 25, "N"}, {"09:40AM", 10}, {"AVAILBL", 25},
                               {"01:00PM", 0}});
    const struct { QTime now; Step step; int period, seconds, next; } cases[] = {
        {QTime(8, 0), Step::Waiting, 0, 0, kOver},
        {QTime(9, 5), Step::Present, 1, 25 * 60, 3},     // at its start: all its minutes
        {QTime(9, 5, 59), Step::Present, 1, 24 * 60 + 1, 3},  // late in its start minute: until its end
        {QTime(9, 20), Step::Present, 1, 10 * 60, 3},    // started late: the minutes left, not a fresh 25
        {QTime(9, 29), Step::Present, 1, 60, 3},
        {QTime(9, 30), Step::Waiting, 0, 0, kOver},      // 09:05 is over, 09:40 not yet due
        {QTime(9, 45), Step::Present, 3, 5 * 60, 5},     // the inactive 09:10 and the free row are passed
        {QTime(13, 0), Step::Present, 5, 0, kOver},      // a period of no minutes has its start minute
        {QTime(13, 0, 40), Step::Present, 5, 0, kOver},
        {QTime(13, 1), Step::DayOver, 0, 0, kOver},
        {QTime(16, 14), Step::DayOver, 0, 0, kOver},     // hours after the last one ended: nothing
    };
    for (const auto& c : cases) {
        TeachingRun run = running(d);
        const TeachingRun::Tick t = run.tick(c.now);
        const std::string at = c.now.toString().toStdString();
        EXPECT_EQ(t.step, c.step) << at;
        EXPECT_EQ(t.period, c.period) << at;
        EXPECT_EQ(t.seconds, c.seconds) << at;
        if (c.step == Step::Present) { EXPECT_EQ(t.next, c.next) << at; }
        EXPECT_FALSE(t.demanded) << at;
        EXPECT_FALSE(t.clearDemand) << at;
    }
}

// A period taken up after its start (the program ended mid-period and was started again, the
// period before ran past its start, or the tick came some seconds into its start minute) ends at
// its scheduled end to the second, not up to a minute or more later: the next period is taken up
// by the first tick of its own start minute, until its own end.
TEST(TeachingRun, APeriodTakenUpLateEndsAtItsScheduledEnd) {
    struct Presented {
        QTime at;
        int period, seconds;
        bool operator==(const Presented&) const = default;
    };
    const struct {
        const char* what;
        DayRecord day;
        QTime first;  // the run's first tick; then one every 20 seconds
        std::vector<Presented> presented;
    } cases[] = {
        {"started again a minute into it", dayOf({{"01:00PM", 2}, {"01:02PM", 2}}), QTime(13, 1),
         {{QTime(13, 1), 1, 60}, {QTime(13, 2), 2, 120}}},
        {"started again 80 seconds into it", dayOf({{"01:00PM", 2}, {"01:02PM", 2}}), QTime(13, 1, 20),
         {{QTime(13, 1, 20), 1, 40}, {QTime(13, 2), 2, 120}}},
        {"started again a second before its end", dayOf({{"01:00PM", 2}, {"01:02PM", 2}}), QTime(13, 1, 59),
         {{QTime(13, 1, 59), 1, 1}, {QTime(13, 2, 19), 2, 101}}},
        {"started again in its start minute", dayOf({{"01:08PM", 1}, {"01:09PM", 1}}), QTime(13, 8, 21),
         {{QTime(13, 8, 21), 1, 39}, {QTime(13, 9, 1), 2, 59}}},
        // The one after a period taken up past its own start minute ends at its scheduled end too.
        {"the one before ran past its start", dayOf({{"09:00AM", 10}, {"09:05AM", 10}, {"09:15AM", 5}}), QTime(9, 0, 30),
         {{QTime(9, 0, 30), 1, 570}, {QTime(9, 10, 10), 2, 290}, {QTime(9, 15, 10), 3, 290}}},
    };
    for (const auto& c : cases) {
        TeachingRun run = running(c.day);
        std::vector<Presented> presented;
        for (QTime t = c.first; t < c.first.addSecs(30 * 60); t = t.addSecs(TeachingRun::kTickSeconds)) {
            const TeachingRun::Tick tick = run.tick(t);
            if (tick.step == Step::Present) presented.push_back({t, tick.period, tick.seconds});
        }
        ASSERT_EQ(presented.size(), c.presented.size()) << c.what;
        for (size_t i = 0; i < presented.size(); ++i) {
            EXPECT_EQ(presented[i].at, c.presented[i].at) << c.what << " #" << i;
            EXPECT_EQ(presented[i].period, c.presented[i].period) << c.what << " #" << i;
            EXPECT_EQ(presented[i].seconds, c.presented[i].seconds) << c.what << " #" << i;
        }
    }
}

TEST(TeachingRun, WhatIsPassedOverIsNeverPresentedAfterwards) {
    TeachingRun run = running(dayOf({{"09:05AM", 25}, {"09:40AM", 10}}));
    EXPECT_EQ(run.tick(QTime(9, 35)).step, Step::Waiting);
    EXPECT_EQ(run.state(1), State::PassedOver);
    EXPECT_EQ(run.state(2), State::Waiting);
    EXPECT_EQ(run.state(3), State::Inactive);
    EXPECT_EQ(run.lastPresented(), 0);
    const TeachingRun::Tick t = run.tick(QTime(9, 40));
    EXPECT_EQ(t.period, 2);
    EXPECT_EQ(t.next, kOver);
    EXPECT_EQ(run.lastPresented(), 2);
    EXPECT_EQ(run.state(2), State::Presented);
}

// Every period the day passes over on its own is named by the tick that passes it, once; the
// teacher's end of the day passes over nothing.
TEST(TeachingRun, ATickNamesThePeriodsItPassesOver) {
    // 09:00 runs to 09:25: 09:10 (5 minutes) is over before its turn; 09:20 has minutes left.
    const DayRecord d = dayOf({{"09:00AM", 25}, {"09:10AM", 5}, {"09:20AM", 10}, {"09:15AM", 0}, {"11:00AM", 5}});
    TeachingRun run = running(d);
    TeachingRun::Tick t = run.tick(QTime(9, 5));
    EXPECT_EQ(t.period, 1);
    EXPECT_TRUE(t.passedOver.empty());
    while (run.periodRunning()) EXPECT_TRUE(run.tick(QTime(9, 10)).passedOver.empty());
    t = run.tick(QTime(9, 25));
    EXPECT_EQ(t.step, Step::Present);
    EXPECT_EQ(t.period, 3);  // late, for what is left of it
    EXPECT_EQ(t.seconds, 5 * 60);
    EXPECT_EQ(t.passedOver, (std::vector<int>{2, 4}));  // in time order
    runOut(run, QTime(9, 25));
    EXPECT_TRUE(run.tick(QTime(9, 31)).passedOver.empty());
    // Started after a period's time: it is named too.
    TeachingRun late = running(d);
    EXPECT_EQ(late.tick(QTime(10, 0)).passedOver, (std::vector<int>{1, 2, 4, 3}));
    // Demanding a later period passes over those before it: named.
    TeachingRun demanded = running(d);
    demanded.demand(5);
    EXPECT_EQ(demanded.tick(QTime(8, 0), QStringLiteral("11:00AM")).passedOver, (std::vector<int>{1, 2, 4, 3}));
    // The teacher's end of the day: nothing is said to be passed over.
    TeachingRun ended = running(d);
    ended.demand(kOver);
    const TeachingRun::Tick over = ended.tick(QTime(8, 0), QStringLiteral("Have A Good Day"));
    EXPECT_EQ(over.step, Step::DayOver);
    EXPECT_TRUE(over.passedOver.empty());
}

TEST(TeachingRun, RowsOutOfTimeOrderArePresentedEarliestFirstAndNoneIsDropped) {
    // Row 1 starts after row 2; opened at 01:13PM, both are due.
    TeachingRun run = running(dayOf({{"01:12PM", 25}, {"01:00PM", 25}, {"02:00PM", 5}}));
    EXPECT_EQ(run.timeOrder(), (std::vector<int>{2, 1, 3}));
    TeachingRun::Tick t = run.tick(QTime(13, 13));
    EXPECT_EQ(t.step, Step::Present);
    EXPECT_EQ(t.period, 2);
    EXPECT_EQ(t.seconds, 12 * 60);  // until 01:25PM
    EXPECT_EQ(t.next, 1);
    EXPECT_EQ(runOut(run, QTime(13, 13)), 35);  // 12 minutes are 36 ticks, the first included
    t = run.tick(QTime(13, 25));
    EXPECT_EQ(t.period, 1);
    EXPECT_EQ(t.seconds, 12 * 60);  // until 01:37PM
    EXPECT_EQ(t.next, 3);
    runOut(run, QTime(13, 25));
    EXPECT_EQ(run.tick(QTime(13, 40)).step, Step::Waiting);
    EXPECT_EQ(run.tick(QTime(14, 0)).period, 3);
    runOut(run, QTime(14, 0));
    EXPECT_EQ(run.tick(QTime(14, 5)).step, Step::DayOver);
}

TEST(TeachingRun, APeriodPresentedAtItsStartRunsThreeTicksAMinute) {
    // n minutes due on tick t run through tick t + 3n - 1; tick t + 3n tests the next period.
    for (int minutes : {0, 1, 25}) {
        TeachingRun run = running(dayOf({{"09:05AM", minutes}, {"09:05AM", 5}}));
        ASSERT_EQ(run.tick(QTime(9, 5)).period, 1) << minutes;
        EXPECT_EQ(runOut(run, QTime(9, 5)), qMax(3 * minutes - 1, 0)) << minutes;
        // The same start in a later row comes after it, for what is left of its minutes.
        const TeachingRun::Tick t = run.tick(QTime(9, 5).addSecs(60 * minutes));
        EXPECT_EQ(t.period, minutes < 5 ? 2 : 0) << minutes;
    }
}

TEST(TeachingRun, ADemandedPeriodRunsWhateverTheClockSaysAndTheDayGoesOnAfterIt) {
    const DayRecord d = dayOf({{"09:05AM", 1}, {"11:00AM", 10}, {"12:00PM", 1}, {"12:30PM", 1, "N"}});
    TeachingRun run = running(d);
    run.demand(2);
    TeachingRun::Tick t = run.tick(QTime(9, 0), QStringLiteral("11:00AM"));
    EXPECT_EQ(t.step, Step::Present);
    EXPECT_EQ(t.period, 2);
    EXPECT_EQ(t.seconds, 10 * 60);
    EXPECT_TRUE(t.demanded);
    EXPECT_TRUE(t.clearDemand);
    EXPECT_FALSE(run.demanded());
    // What came before it in the day has had its turn.
    EXPECT_EQ(run.state(1), State::PassedOver);
    runOut(run, QTime(9, 0));
    EXPECT_EQ(run.tick(QTime(9, 30)).step, Step::Waiting);

    // Each demand box text against the demanded period.
    const struct { int demanded; const char* text; Step step; int period; bool clear; bool kept; } cases[] = {
        {3, "12:00PM", Step::Present, 3, true, false},
        {3, " 12:00PM ", Step::Present, 3, true, false},
        {3, "11:00AM", Step::Waiting, 0, true, false},    // typed over: the demand is cancelled
        {4, "12:30PM", Step::Waiting, 0, false, true},    // inactive: never due, the demand waits
        {0, "12:00PM", Step::Waiting, 0, true, false},    // typed without a choice: names nothing
        {kOver, "Have A Good Day", Step::DayOver, 0, true, false},
        {3, "", Step::Waiting, 0, false, false},         // an emptied box drops the demand
    };
    for (const auto& c : cases) {
        TeachingRun r = running(d);
        r.demand(c.demanded);
        t = r.tick(QTime(9, 0), QLatin1String(c.text));
        EXPECT_EQ(t.step, c.step) << c.demanded << " " << c.text;
        EXPECT_EQ(t.period, c.period) << c.demanded << " " << c.text;
        EXPECT_EQ(t.clearDemand, c.clear) << c.demanded << " " << c.text;
        EXPECT_EQ(r.demanded().has_value(), c.kept) << c.demanded << " " << c.text;
    }

    // The end of the day demanded: what still waits is never presented, a period saved later is.
    TeachingRun ended = running(d);
    ended.demand(kOver);
    EXPECT_EQ(ended.tick(QTime(9, 0), QStringLiteral("Have A Good Day")).step, Step::DayOver);
    for (const QTime at : {QTime(9, 5), QTime(11, 0), QTime(12, 0)}) {
        EXPECT_EQ(ended.tick(at).step, Step::DayOver) << at.toString().toStdString();
        EXPECT_EQ(ended.board().next, kOver);
    }
    DayRecord later = d;
    later.slot(5).StartTime = QStringLiteral("01:00PM");
    later.slot(5).SlotStatus = QStringLiteral("Y");
    later.slot(5).Minutes = 10;
    EXPECT_TRUE(ended.follow(later));
    EXPECT_EQ(ended.board().next, 5);
    EXPECT_EQ(ended.tick(QTime(12, 59)).step, Step::Waiting);
    EXPECT_EQ(ended.tick(QTime(13, 0)).period, 5);
}

TEST(TeachingRun, ADemandWaitsForTheRunningPeriod) {
    TeachingRun run = running(dayOf({{"09:05AM", 1}, {"11:00AM", 10}}));
    ASSERT_EQ(run.tick(QTime(9, 5)).period, 1);
    run.demand(2);
    EXPECT_EQ(run.tick(QTime(9, 5), QStringLiteral("11:00AM")).step, Step::Running);
    EXPECT_EQ(run.tick(QTime(9, 5), QStringLiteral("11:00AM")).step, Step::Running);
    const TeachingRun::Tick t = run.tick(QTime(9, 6), QStringLiteral("11:00AM"));
    EXPECT_EQ(t.period, 2);
    EXPECT_TRUE(t.demanded);
}

TEST(TeachingRun, ADayThatCouldNotBeReadIsOverAndRestartForgetsTheDay) {
    TeachingRun run;
    EXPECT_FALSE(run.loaded());
    run.load(DayRecord{});
    EXPECT_TRUE(run.loaded());
    EXPECT_EQ(run.tick(QTime(9, 0)).step, Step::DayOver);

    run.load(dayOf({{"09:05AM", 25}}));
    run.setMode(TeachingRun::Mode::Custom);
    run.setDayNo(77);
    ASSERT_EQ(run.tick(QTime(9, 5)).period, 1);
    run.restart();
    EXPECT_FALSE(run.loaded());
    EXPECT_FALSE(run.periodRunning());
    EXPECT_EQ(run.lastPresented(), 0);
    // The teacher's choice of date is not the day's: it stays.
    EXPECT_EQ(run.mode(), TeachingRun::Mode::Custom);
    EXPECT_EQ(run.dayNo(), 77);
}

// A day saved while the run goes on: each change to the running day and what the run does next.
TEST(TeachingRun, TheRunFollowsItsDayAsTheTableNowStoresIt) {
    // Period 1 presented at 09:05 and running; 2 and 3 wait for 09:30 and 10:00.
    const DayRecord before = dayOf({{"09:05AM", 25}, {"09:30AM", 10}, {"10:00AM", 10}});
    struct Change {
        const char* what;
        std::function<void(DayRecord&)> edit;
        bool changed;
        bool stillRunning;   // period 1 goes on counting
        int current, next;   // the board after it
        QTime at;            // the first minute a period is due afterwards
        int presented;       // and the period presented then (0: the day is over)
    };
    const Change cases[] = {
        {"nothing", [](DayRecord&) {}, false, true, 1, 2, QTime(9, 30), 2},
        {"the day's info only", [](DayRecord& d) { d.DayInfo = QStringLiteral("x"); }, false, true, 1, 2, QTime(9, 30), 2},
        {"a later period freed", [](DayRecord& d) { d.slot(2).StartTime = QStringLiteral("AVAILBL"); },
         true, true, 1, 3, QTime(10, 0), 3},
        {"a later period switched off", [](DayRecord& d) { d.slot(2).SlotStatus = QStringLiteral("N"); },
         true, true, 1, 3, QTime(10, 0), 3},
        {"a later period moved later", [](DayRecord& d) { d.slot(2).StartTime = QStringLiteral("10:30AM"); },
         true, true, 1, 3, QTime(10, 0), 3},
        {"a later period moved earlier", [](DayRecord& d) { d.slot(3).StartTime = QStringLiteral("09:25AM"); },
         true, true, 1, 3, QTime(9, 30), 3},
        {"the running period freed", [](DayRecord& d) { d.slot(1).StartTime = QStringLiteral("AVAILBL"); },
         true, false, 0, 2, QTime(9, 30), 2},
        {"the running period moved later", [](DayRecord& d) { d.slot(1).StartTime = QStringLiteral("11:00AM"); },
         true, false, 0, 2, QTime(9, 30), 2},
        {"the running period given another question", [](DayRecord& d) { d.slot(1).QuestionNo = 9; },
         true, false, 0, 1, QTime(9, 10), 1},
        {"every period freed", [](DayRecord& d) { ClearDayRecord(d); }, true, false, 0, kOver, QTime(9, 10), 0},
        {"a period added", [](DayRecord& d) { d.slot(7) = dayOf({{"09:15AM", 5}}).slot(1); },
         true, true, 1, 7, QTime(9, 30), 2},
    };
    for (const Change& c : cases) {
        TeachingRun run = running(before);
        ASSERT_EQ(run.tick(QTime(9, 5)).period, 1) << c.what;
        DayRecord now = before;
        c.edit(now);
        EXPECT_EQ(run.follow(now), c.changed) << c.what;
        EXPECT_EQ(run.periodRunning(), c.stillRunning) << c.what;
        EXPECT_EQ(run.board().current, c.current) << c.what;
        EXPECT_EQ(run.board().next, c.next) << c.what;
        EXPECT_FALSE(run.board().demanded) << c.what;
        EXPECT_EQ(run.day().slot(1).StartTime, now.slot(1).StartTime) << c.what;
        // The clock goes on; the first period presented is the one the stored day now names.
        int presented = 0;
        for (QTime t = QTime(9, 5, 20); t <= c.at && !presented; t = t.addSecs(20)) {
            const TeachingRun::Tick tick = run.tick(t);
            if (tick.step == Step::Present) presented = tick.period;
            if (tick.step == Step::DayOver) break;
        }
        EXPECT_EQ(presented, c.presented) << c.what;
    }
}

TEST(TeachingRun, APeriodFreedIsNeverPresentedAndAMovedOneComesAtItsNewTime) {
    TeachingRun run = running(dayOf({{"09:05AM", 5}, {"09:30AM", 10}, {"10:00AM", 10}}));
    ASSERT_EQ(run.tick(QTime(9, 5)).period, 1);
    runOut(run, QTime(9, 5));
    // Period 1, over, moved to 11:00: its turn comes again at its new time; 2 is freed.
    DayRecord d = run.day();
    d.slot(1).StartTime = QStringLiteral("11:00AM");
    d.slot(2).StartTime = QStringLiteral("AVAILBL");
    ASSERT_TRUE(run.follow(d));
    EXPECT_EQ(run.state(1), State::Waiting);
    EXPECT_EQ(run.state(2), State::Inactive);
    EXPECT_EQ(run.timeOrder(), (std::vector<int>{3, 1}));
    EXPECT_EQ(run.tick(QTime(9, 30)).step, Step::Waiting);
    TeachingRun::Tick t = run.tick(QTime(10, 0));
    EXPECT_EQ(t.period, 3);
    EXPECT_EQ(t.next, 1);
    runOut(run, QTime(10, 0));
    EXPECT_EQ(run.tick(QTime(10, 30)).step, Step::Waiting);
    t = run.tick(QTime(11, 0));
    EXPECT_EQ(t.period, 1);
    EXPECT_EQ(t.next, kOver);
    EXPECT_EQ(run.board().current, 1);
    EXPECT_EQ(run.board().next, kOver);

    // A run that has not loaded its day yet takes nothing: its first tick reads the day whole.
    TeachingRun fresh;
    EXPECT_FALSE(fresh.follow(d));
    EXPECT_FALSE(fresh.loaded());
}

TEST(TeachingRun, TheBoardShowsTheCurrentAndTheNextPeriod) {
    TeachingRun run = running(dayOf({{"09:05AM", 1}, {"11:00AM", 10}}));
    EXPECT_EQ(run.board().current, 0);
    EXPECT_EQ(run.board().next, 1);
    run.tick(QTime(9, 5));
    EXPECT_EQ(run.board().current, 1);
    EXPECT_EQ(run.board().next, 2);
    runOut(run, QTime(9, 5));
    run.demand(2);
    run.tick(QTime(9, 6), QStringLiteral("11:00AM"));
    EXPECT_EQ(run.board().current, 2);
    EXPECT_TRUE(run.board().demanded);
    EXPECT_EQ(run.board().next, kOver);

    TeachingRun empty = running(dayOf({}));
    EXPECT_EQ(empty.board().current, 0);
    EXPECT_EQ(empty.board().next, kOver);
    EXPECT_EQ(empty.tick(QTime(9, 0)).step, Step::DayOver);
}

// Whether the day still has a period for the class: the screen asks before stopping such a day.
TEST(TeachingRun, PeriodsAreToComeUntilNoneWaitsOrIsDemanded) {
    TeachingRun run;
    EXPECT_TRUE(run.periodsToCome());  // a run started afresh, its day not read yet
    run = running(dayOf({{"09:05AM", 1}, {"09:30AM", 1}}));
    EXPECT_TRUE(run.periodsToCome());
    EXPECT_EQ(run.tick(QTime(9, 5)).step, Step::Present);
    EXPECT_TRUE(run.periodsToCome());
    runOut(run, QTime(9, 5, 40));
    EXPECT_EQ(run.tick(QTime(9, 30)).step, Step::Present);
    EXPECT_FALSE(run.periodsToCome());  // the last one presented: what is on show is the screen's to say
    run.demand(1);
    EXPECT_TRUE(run.periodsToCome());
    run.demand(kOver);
    EXPECT_FALSE(run.periodsToCome());
    EXPECT_FALSE(running(dayOf({})).periodsToCome());
}
