#include "teachingrun.h"

#include "m1304orv.h"
#include "platform/vbtext.h"

#include <algorithm>

namespace {
int secondOfDay(const QTime& t) { return (t.hour() * 60 + t.minute()) * 60 + t.second(); }

// The same period for the run: both inactive, or the same start, minutes and item. Blanks and
// padding that a save may change are not a change.
bool samePeriod(const TimeTableSlot& a, const TimeTableSlot& b) {
    const bool active = SlotIsActive(a);
    if (active != SlotIsActive(b)) return false;
    if (!active) return true;
    return StartMinute(a.StartTime) == StartMinute(b.StartTime) && a.Minutes == b.Minutes &&
           a.QuestionNo == b.QuestionNo && a.ClassSet == b.ClassSet && a.ClassRow == b.ClassRow &&
           a.SubjectSet == b.SubjectSet && a.SubjectRow == b.SubjectRow && a.LessonSet == b.LessonSet &&
           a.LessonRow == b.LessonRow && a.MenuSet == b.MenuSet && a.MenuRow == b.MenuRow;
}
} // namespace

void TeachingRun::restart() {
    m_loaded = false;
    m_day = DayRecord{};
    std::fill(m_states.begin(), m_states.end(), PeriodState::Inactive);
    m_demand.reset();
    m_lastPresented = 0;
    m_lastDemanded = false;
    m_running = false;
    m_secondsLeft = 0;
}

void TeachingRun::load(const DayRecord& d) {
    restart();
    m_loaded = true;
    m_day = d;
    for (int k = 1; k <= DayRecord::kPeriods; ++k)
        if (SlotIsActive(d.slot(k))) m_states[size_t(k)] = PeriodState::Waiting;
}

bool TeachingRun::follow(const DayRecord& d) {
    if (!m_loaded) return false;
    bool changed = false;
    for (int k = 1; k <= DayRecord::kPeriods; ++k) {
        if (samePeriod(m_day.slot(k), d.slot(k))) continue;
        changed = true;
        m_states[size_t(k)] = SlotIsActive(d.slot(k)) ? PeriodState::Waiting : PeriodState::Inactive;
        if (k == m_lastPresented) {
            m_lastPresented = 0;
            m_lastDemanded = false;
            m_running = false;
            m_secondsLeft = 0;
        }
    }
    m_day = d;
    return changed;
}

TeachingRun::Board TeachingRun::board() const {
    return {.current = m_lastPresented, .next = firstWaiting(), .demanded = m_lastPresented != 0 && m_lastDemanded};
}

void TeachingRun::demand(int k) {
    if (k >= 1 && k <= kDayOver) m_demand = k;
}

bool TeachingRun::periodsToCome() const {
    return !m_loaded || firstWaiting() != kDayOver || (m_demand && *m_demand < kDayOver);
}

TeachingRun::PeriodState TeachingRun::state(int k) const {
    return k >= 1 && k <= DayRecord::kPeriods ? m_states[size_t(k)] : PeriodState::Inactive;
}

std::vector<int> TeachingRun::timeOrder() const {
    std::vector<int> order;
    for (int k = 1; k <= DayRecord::kPeriods; ++k)
        if (SlotIsActive(m_day.slot(k))) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return *StartMinute(m_day.slot(a).StartTime) < *StartMinute(m_day.slot(b).StartTime);
    });
    return order;
}

int TeachingRun::firstWaiting() const {
    for (int k : timeOrder())
        if (m_states[size_t(k)] == PeriodState::Waiting) return k;
    return kDayOver;
}

void TeachingRun::countDown() {
    m_secondsLeft -= kTickSeconds;
    if (m_secondsLeft <= 0) m_running = false;
}

TeachingRun::Tick TeachingRun::present(int k, int seconds, bool demanded) {
    // Whatever came before it in the day's order has had its turn.
    for (int n : timeOrder()) {
        if (n == k) break;
        if (m_states[size_t(n)] == PeriodState::Waiting) m_states[size_t(n)] = PeriodState::PassedOver;
    }
    // Shown or not (a missing item is reported once), the period takes its turn.
    m_states[size_t(k)] = PeriodState::Presented;
    m_lastPresented = k;
    m_lastDemanded = demanded;
    m_running = true;
    m_secondsLeft = seconds;
    countDown();
    Tick t;
    t.step = Step::Present;
    t.period = k;
    t.seconds = seconds;
    t.next = firstWaiting();
    t.demanded = demanded;
    return t;
}

TeachingRun::Tick TeachingRun::tick(const QTime& now, const QString& demandText) {
    const std::vector<PeriodState> before = m_states;
    m_endedByTeacher = false;
    Tick t = timeTick(now, demandText);
    if (m_endedByTeacher) return t;
    for (int k : timeOrder())
        if (before[size_t(k)] == PeriodState::Waiting && m_states[size_t(k)] == PeriodState::PassedOver) t.passedOver.push_back(k);
    return t;
}

TeachingRun::Tick TeachingRun::timeTick(const QTime& now, const QString& demandText) {
    if (m_running) {
        countDown();
        return {.step = Step::Running};
    }
    bool clearDemand = false;
    const QString typed = plat::trimBlanks(demandText);
    if (typed.isEmpty()) {
        m_demand.reset();
    } else if (!m_demand) {
        // Typed text names no period until one is chosen from the list.
        clearDemand = true;
    } else if (*m_demand >= kDayOver) {
        // The day ends here: what still waits is not presented, but a period saved afterwards is.
        m_demand.reset();
        m_endedByTeacher = true;
        for (int k = 1; k <= DayRecord::kPeriods; ++k)
            if (m_states[size_t(k)] == PeriodState::Waiting) m_states[size_t(k)] = PeriodState::PassedOver;
        return {.step = Step::DayOver, .clearDemand = true};
    } else {
        const int k = *m_demand;
        const TimeTableSlot& s = m_day.slot(k);
        // An inactive period is never due: the demand stays until another is chosen.
        if (!SlotIsActive(s)) return {.step = Step::Waiting};
        m_demand.reset();
        if (StartMinute(typed) != StartMinute(s.StartTime)) return {.step = Step::Waiting, .clearDemand = true};
        Tick t = present(k, qMax<int>(s.Minutes, 0) * 60, true);
        t.clearDemand = true;
        return t;
    }

    const int second = secondOfDay(now), minute = second / 60;
    for (int k : timeOrder()) {
        if (m_states[size_t(k)] != PeriodState::Waiting) continue;
        const TimeTableSlot& s = m_day.slot(k);
        const int start = *StartMinute(s.StartTime), end = start + qMax<int>(s.Minutes, 0);
        if (start > minute) break;  // the earliest waiting period is not due yet
        // Its own minutes are over (a period of no minutes has its start minute).
        if (minute > start && minute >= end) {
            m_states[size_t(k)] = PeriodState::PassedOver;
            continue;
        }
        // It ends at its scheduled end, whatever second of its minutes the tick takes it up at.
        Tick t = present(k, qMax(end * 60 - second, 0), false);
        t.clearDemand = clearDemand;
        return t;
    }
    return {.step = firstWaiting() == kDayOver ? Step::DayOver : Step::Waiting, .clearDemand = clearDemand};
}
