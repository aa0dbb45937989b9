#pragma once
// The count-down of a teaching period, as the viewers and the reader carry it: the minutes box
// txtorv, the 20-second timer Timerorv and the CountDown menu's On and Off. Held without
// widgets; a window shows the box from it, hands it what the user types and unloads itself
// when it asks. Tests call Timerorv_Timer() for each tick.
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>

class PeriodCountdown : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 20000;
    static constexpr uint32_t kOnColour = 0xFFFF00, kOffColour = 0xFFFFFF;  // #RRGGBB

    // running: whether Timerorv runs from the window's load (the viewers) or waits for On or
    // an opener (the reader).
    explicit PeriodCountdown(bool running, QObject* parent = nullptr);

    QTimer Timerorv;

    QString txtorv() const { return m_text; }
    bool txtorvVisible() const { return m_visible; }
    // The box's back colour once On or Off was chosen; the window's own before.
    std::optional<uint32_t> txtorvBack() const { return m_back; }
    bool started() const { return m_started; }
    double elapsedSeconds() const { return m_elapsed; }
    // The period ran out, and no new one has started since.
    bool ended() const { return m_ended; }

    // What the user types into the box: it counts only while the count-down has not started.
    void setTxtorv(const QString& text);
    // An opener's period: the minutes written and the count started again from them, so a
    // period opened on a window that is still counting gets its own minutes.
    void startPeriod(const QString& minutes, bool timerOn = true);
    // 1 On (timer on, box yellow), any other Off (timer off, box white); the count stays.
    void mnucdown_Click(int16_t index);
    void Timerorv_Timer();

signals:
    void changed();            // text, visibility or colour of the box
    void unloadRequested();    // the period is over: the window unloads itself

private:
    void setText(const QString& text);
    void end();

    QString m_text = QStringLiteral("5");
    bool m_visible = true;
    std::optional<uint32_t> m_back;
    double m_total = 0;
    double m_elapsed = 0;
    bool m_started = false;
    bool m_ended = false;
};
