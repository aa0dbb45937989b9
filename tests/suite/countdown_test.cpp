/*
 * Drives PeriodCountdown by calling its tick handler directly, so minutes of counting are checked
 * without waiting for real time. The run helper ticks a window until it asks to unload, collects
 * the text after each tick, and checks that the request came once and the timer stopped. The tests
 * compare those texts with the expected ones, and step by hand through starting, pausing and
 * restarting. Each tick counts as 20 seconds.
 */
#include "fixture.h"

#include "suite/periodcountdown.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// A message box that notes whether the count-down's timer still ran while it was up.
class TimerWatchingDialogs : public ScriptedDialogs {
public:
    explicit TimerWatchingDialogs(const QTimer& t) : timer(t) {}
    const QTimer& timer;
    bool timerRanDuringBox = false;

protected:
    int16_t showMessage(const QString& text, plat::Buttons b, const QString& title) override {
        timerRanDuringBox = timerRanDuringBox || timer.isActive();
        return ScriptedDialogs::showMessage(text, b, title);
    }
};
} // namespace

class Countdown : public SuiteTest {
protected:
    // The box's text after each tick until the count-down asks to unload (at most 40 ticks).
    QStringList run(PeriodCountdown& cd) {
        // The spy must exist before the first tick: a signal sent earlier would not be counted,
        // and the loop below would run on to its limit.
        QSignalSpy unload(&cd, &PeriodCountdown::unloadRequested);
        QStringList shown;
        // 40 ticks cover 800 s, well over the 15 ticks of the longest case, and end the loop if
        // the request does not come.
        for (int tick = 0; tick < 40 && unload.isEmpty(); ++tick) {
            cd.Timerorv_Timer();
            shown << cd.txtorv();
        }
        EXPECT_EQ(unload.count(), 1);
        EXPECT_FALSE(cd.Timerorv.isActive());
        return shown;
    }
};

TEST_F(Countdown, MinutesCountDownInTwentySecondStepsAndTheWindowUnloadsAtTheEnd) {
    struct Case { QString minutes; int ticks; QStringList first; QString beforeLast; };
    // Ticks are the seconds divided by 20, rounded up, and the text is the minutes left, cut and
    // not rounded to three decimals. For 2.5, 150 s take 8 ticks: the first leaves 130 / 60, shown
    // as 2.166, the seventh 10 / 60, shown as 0.166, and the eighth stops at 0 instead of going
    // negative.
    const Case cases[] = {
        {"5", 15, {"4.666", "4.333", "4", "3.666"}, "0.333"},
        {"2.5", 8, {"2.166", "1.833"}, "0.166"},
        {" 1 min", 3, {"0.666", "0.333", "0"}, "0.333"},   // blanks skipped, the rest ignored
        {"0.25", 1, {"0"}, {}},
        {"-3", 1, {"0"}, {}},
    };
    for (const Case& c : cases) {
        PeriodCountdown cd(true);
        cd.setTxtorv(c.minutes);
        const QStringList shown = run(cd);
        EXPECT_EQ(shown.size(), c.ticks) << c.minutes.toStdString();
        EXPECT_EQ(shown.mid(0, c.first.size()), c.first) << c.minutes.toStdString();
        EXPECT_EQ(shown.last(), "0") << c.minutes.toStdString();
        // 0.25 and -3 give a single text, so there is no entry before the last to read.
        if (!c.beforeLast.isEmpty()) {
            EXPECT_EQ(shown.at(shown.size() - 2), c.beforeLast) << c.minutes.toStdString();
        }
        EXPECT_TRUE(cd.txtorvVisible());
    }
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(Countdown, NoMinutesAtTheFirstTickSayDurationIsNilOnceInThePopUpWithTheTimerOff) {
    for (const QString minutes : {"abc", "", "0", " "}) {
        PeriodCountdown cd(true);
        auto boxes = std::make_shared<TimerWatchingDialogs>(cd.Timerorv);
        plat::services().dialogs = boxes;
        popup->shown.clear();
        cd.setTxtorv(minutes);
        EXPECT_EQ(run(cd), QStringList{"0"}) << minutes.toStdString();
        // No box takes the keys of a user typing in another window.
        EXPECT_TRUE(boxes->messages().isEmpty()) << minutes.toStdString();
        EXPECT_EQ(popup->shown, QStringList{"READER:Duration is Nil"}) << minutes.toStdString();
        EXPECT_FALSE(cd.Timerorv.isActive());
        EXPECT_FALSE(cd.txtorvVisible());
    }
}

TEST_F(Countdown, TheReaderWaitsForOnAndOffPausesWhereTheCountStood) {
    PeriodCountdown viewer(true), reader(false);
    EXPECT_TRUE(viewer.Timerorv.isActive());
    EXPECT_EQ(viewer.Timerorv.interval(), 20000);
    EXPECT_FALSE(reader.Timerorv.isActive());
    EXPECT_EQ(reader.txtorv(), "5");
    EXPECT_EQ(reader.txtorvBack(), std::nullopt);

    reader.mnucdown_Click(1);
    EXPECT_TRUE(reader.Timerorv.isActive());
    EXPECT_EQ(reader.txtorvBack(), 0xFFFF00u);
    for (int i = 0; i < 3; ++i) reader.Timerorv_Timer();
    EXPECT_EQ(reader.txtorv(), "4");
    reader.mnucdown_Click(2);
    EXPECT_FALSE(reader.Timerorv.isActive());
    EXPECT_EQ(reader.txtorvBack(), 0xFFFFFFu);
    EXPECT_EQ(reader.txtorv(), "4");
    // The pause keeps these three ticks, so the next one leaves 300 - 80 = 220 s, shown as 3.666.
    EXPECT_EQ(reader.elapsedSeconds(), 60);
    reader.mnucdown_Click(1);
    reader.Timerorv_Timer();
    EXPECT_EQ(reader.txtorv(), "3.666");
}

TEST_F(Countdown, TypedMinutesCountBeforeTheFirstTickAndAnOpenersMinutesRestartTheCount) {
    PeriodCountdown cd(true);
    QSignalSpy changed(&cd, &PeriodCountdown::changed);
    cd.setTxtorv(QStringLiteral("1"));
    cd.Timerorv_Timer();
    EXPECT_EQ(cd.txtorv(), "0.666");
    // Typed while counting: only the display, which the next tick overwrites.
    cd.setTxtorv(QStringLiteral("9"));
    // 40 of the original 60 s are gone, hence 0.333; counting from the typed 9 would show far
    // more.
    cd.Timerorv_Timer();
    EXPECT_EQ(cd.txtorv(), "0.333");

    // A second period opened on the same window counts its own minutes from the start.
    cd.startPeriod(QStringLiteral("2"));
    EXPECT_FALSE(cd.started());
    EXPECT_EQ(cd.txtorv(), "2");
    cd.Timerorv_Timer();
    EXPECT_EQ(cd.txtorv(), "1.666");
    EXPECT_GE(changed.count(), 3);

    // An opener for browsing leaves the count-down off, showing its minutes.
    cd.startPeriod(QStringLiteral("7"), false);
    // The timer was running for the period before, so startPeriod has to stop it here, not just
    // leave it unstarted.
    EXPECT_FALSE(cd.Timerorv.isActive());
    EXPECT_EQ(cd.txtorv(), "7");
}
