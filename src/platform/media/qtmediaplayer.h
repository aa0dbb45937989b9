#pragma once
// The media player seam on Qt Multimedia: a QMediaPlayer with its QAudioOutput, on the
// GStreamer backend.
#include "platform/mediaplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace plat {
class QtMediaPlayer : public MediaPlayer {
public:
    QtMediaPlayer();
    void play() override;
    void stop() override;
    void setRate(double rate) override;
    double rate() const override;
    bool canSound() const override;
    void setVideoOutput(QObject* sink) override {
        m_pictures = sink != nullptr;
        m_player.setVideoOutput(sink);
    }

protected:
    void open(const LibraryFile& file) override;
    State playerState() const override;
    QString playerError() const override;

private:
    // Sound alone with nowhere to play it: nothing is played.
    bool nothingToPlay() const { return !m_pictures && !canSound(); }
    bool m_absent = false;  // the file set is not there: nothing was handed to the backend
    bool m_pictures = false;
    QMediaPlayer m_player;
    QAudioOutput m_output;
};

// Chooses the GStreamer backend unless QT_MEDIA_BACKEND names another; before Qt Multimedia
// is first used.
void chooseMediaBackend();
// Makes the program's players QtMediaPlayers. Call before the first player is made: the
// backend is chosen then, and stays.
void installQtMediaPlayers();
} // namespace plat
