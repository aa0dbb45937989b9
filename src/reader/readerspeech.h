#pragma once
// The READER's speaking: its hidden player and the one-second step that starts the play list's
// next file whenever the player is free, at the rate txtrate holds when the file starts.
#include "platform/mediaplayer.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <memory>

class ReaderSpeech : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;

    // playList: the READER's play list, read at every step. The parent is the READER, whose
    // timers the step's timer is among.
    explicit ReaderSpeech(const QStringList& playList, QObject* parent = nullptr);
    ~ReaderSpeech() override;

    QTimer Timer1;
    QString txtrate = QStringLiteral("1.0");
    // WindowsMediaPlayer2: hidden; plays the words one after another.
    std::unique_ptr<plat::MediaPlayer> player;

    // ReaderSpeakState
    int16_t NextIndex = 0;
    int32_t LastIndex = 0;
    bool Started = false;

    // A new run from the play list's first file ("Speaking..."); a run under way starts again.
    void start();
    void Timer1_Timer();
    // Playing stops with the window.
    void stop();

signals:
    // A run that cannot be heard at all (no sound output), with why; empty when a new run starts.
    void cannotBeHeard(const QString& why);

private:
    // A player that could not play: said once a run; with no sound output the run ends.
    bool handleFailure(plat::MediaPlayer::State s);
    const QStringList& m_playList;
    bool m_failureTold = false;
    bool m_noSound = false;
};
