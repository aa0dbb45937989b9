#pragma once
// The period clock of one teaching day: given the day's periods and the time, which period to
// present, which comes next, and which the day passes over. The teaching screen shows what a
// tick says and hands on the ticks and the teacher's choices; nothing here knows a window.
//
// A period owns the minutes from its start time for its duration. Due periods are presented
// in time order (rows with the same start in row order), each for the time of its own that is
// left: whenever it is taken up (by the first tick of its start minute, or later: the one before
// ran past its start, or the run began after it) it ends at its scheduled end, to the second. So
// rows entered out of order lose nothing, and a period never runs into the next one's time; a
// period whose minutes are over before its turn comes is passed over.
#include "dayrecord.h"

#include <QString>
#include <QTime>
#include <optional>
#include <vector>

class TeachingRun {
public:
    static constexpr int kDayOver = DayRecord::kPeriods + 1;  // the period after the last
    static constexpr int kTickSeconds = 20;

    enum class Mode { Auto, Custom };
    enum class PeriodState { Inactive, Waiting, Presented, PassedOver };

    enum class Step {
        Waiting,   // a period was tested; none is due
        Present,   // the tick presents `period`
        Running,   // a presented period is still counting down
        DayOver,   // no period is left (or the end of the day was demanded)
    };
    struct Tick {
        Step step = Step::Waiting;
        int period = 0;          // Present: the period
        int seconds = 0;         // Present: its count-down, until its scheduled end (a demanded one: its minutes)
        int next = kDayOver;     // Present: the period that follows it in time order
        bool demanded = false;   // Present: the teacher demanded it
        bool clearDemand = false;  // the demand was used or names no period: empty its box
        // Periods this tick passed over, their own minutes over before their turn came (the one
        // before ran past their start, or the run began after them), in time order: never dropped
        // without a word. The teacher's end of the day is no passing over.
        std::vector<int> passedOver = {};
    };

    // The teacher's choice of date.
    Mode mode() const { return m_mode; }
    void setMode(Mode m) { m_mode = m; }
    int dayNo() const { return m_dayNo; }
    void setDayNo(int day) { m_dayNo = day; }

    // Forgets the day: the next tick of the screen loads the chosen one afresh.
    void restart();
    bool loaded() const { return m_loaded; }
    // The day to run from its first period (an empty day when it could not be read).
    void load(const DayRecord& d);
    const DayRecord& day() const { return m_day; }
    // The day as its table stores it now, taken into the run that goes on: a period left as it
    // was keeps its turn; a period changed, moved or added waits for its time (now its own);
    // a period no longer active is never presented. The period last presented, when changed,
    // is no longer the current one and stops counting. False when no period changed.
    bool follow(const DayRecord& d);

    // The teacher demands period k (1..50), or the end of the day (kDayOver: every period still
    // waiting is passed over). Used by the next tick that is not inside a running period.
    void demand(int k);
    std::optional<int> demanded() const { return m_demand; }

    // One tick at `now`. demandText is what the demand box shows: empty drops the demand, and
    // a text that is not the demanded period's start time cancels it.
    Tick tick(const QTime& now, const QString& demandText = {});

    // What the screen's two boxes show: the current period (0: none), the next one in time
    // order (kDayOver: the day has nothing more) or a demanded current period.
    struct Board {
        int current = 0;
        int next = kDayOver;
        bool demanded = false;
    };
    Board board() const;

    // Whether the day has a period still to present: one waiting or demanded, or the day not read
    // yet (a run started afresh).
    bool periodsToCome() const;

    PeriodState state(int k) const;
    // The period last presented; 0 before the first.
    int lastPresented() const { return m_lastPresented; }
    bool periodRunning() const { return m_running; }
    int secondsLeft() const { return m_secondsLeft; }
    // The day's active periods in the order the day presents them.
    std::vector<int> timeOrder() const;

private:
    Tick present(int k, int seconds, bool demanded);
    Tick timeTick(const QTime& now, const QString& demandText);
    void countDown();
    int firstWaiting() const;

    Mode m_mode = Mode::Auto;
    int m_dayNo = 0;
    bool m_loaded = false;
    DayRecord m_day;
    std::vector<PeriodState> m_states = std::vector<PeriodState>(DayRecord::kPeriods + 1, PeriodState::Inactive);
    std::optional<int> m_demand;
    int m_lastPresented = 0;
    bool m_lastDemanded = false;
    bool m_endedByTeacher = false;  // this tick ended the day on the teacher's demand
    bool m_running = false;
    int m_secondsLeft = 0;
};
