/*
 * Counts a period down as a text of minutes. The first tick turns the text into seconds, each tick
 * rewrites it with the time left, and the tick that leaves nothing stops the timer and asks the
 * window to unload. startPeriod clears the started state, so its own minutes are read afresh at
 * the next tick.
 */
#include "periodcountdown.h"

#include "platform/seams.h"
#include "platform/vbtext.h"

PeriodCountdown::PeriodCountdown(bool running, QObject* parent) : QObject(parent) {
    // In the owner's object tree, where whoever looks at the window's timers finds it.
    Timerorv.setParent(this);
    Timerorv.setInterval(kIntervalMs);
    connect(&Timerorv, &QTimer::timeout, this, &PeriodCountdown::Timerorv_Timer);
    if (running) Timerorv.start();
}

void PeriodCountdown::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    emit changed();
}

// Emits nothing, unlike setText; once counting has started, the next tick overwrites what is
// stored here.
void PeriodCountdown::setTxtorv(const QString& text) { m_text = text; }

void PeriodCountdown::startPeriod(const QString& minutes, bool timerOn) {
    m_started = false;
    m_ended = false;
    m_elapsed = 0;
    m_total = 0;
    m_visible = true;
    setText(minutes);
    if (timerOn) Timerorv.start();
    else Timerorv.stop();
}

void PeriodCountdown::mnucdown_Click(int16_t index) {
    if (index == 1) Timerorv.start();
    else Timerorv.stop();
    m_back = index == 1 ? kOnColour : kOffColour;
    emit changed();
}

void PeriodCountdown::end() {
    Timerorv.stop();
    m_ended = true;
    emit unloadRequested();
}

void PeriodCountdown::Timerorv_Timer() {
    if (!m_started) {
        m_total = plat::Val(m_text) * 60;
        if (m_total == 0) {
            // Said once in the pop-up, not in a box: a timer never takes the keys of a user
            // typing elsewhere.
            Timerorv.stop();
            if (const auto& popup = plat::services().popup) popup->show(QStringLiteral("READER:Duration is Nil"));
            m_visible = false;
            m_text = QStringLiteral("0");
            emit changed();
            end();
            return;
        }
        m_started = true;
        m_elapsed = 0;
    }
    // Adds the interval, not clock time. From "5" the total is 300 seconds: the first tick leaves
    // 280 and shows "4.666" (cut, not rounded), the fifteenth leaves 0 and ends the period.
    m_elapsed += Timerorv.interval() / 1000.0;
    const double remaining = (m_total - m_elapsed) / 60;
    if (remaining > 0) {
        setText(QString::number(remaining, 'g', 15).left(5));
        return;
    }
    setText(QStringLiteral("0"));
    end();
}
