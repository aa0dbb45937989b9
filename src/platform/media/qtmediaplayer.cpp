#include "qtmediaplayer.h"

#include "platform/drivepaths.h"
#include "platform/seams.h"

#include <QUrl>

namespace plat {
QtMediaPlayer::QtMediaPlayer() { m_player.setAudioOutput(&m_output); }

void QtMediaPlayer::setSource(const QString& windowsPath) {
    m_source = windowsPath;
    const QString host = hostPath(windowsPath);
    m_player.setSource(host.isEmpty() ? QUrl() : QUrl::fromLocalFile(host));
}

void QtMediaPlayer::play() { m_player.play(); }
void QtMediaPlayer::stop() { m_player.stop(); }
void QtMediaPlayer::setRate(double rate) { m_player.setPlaybackRate(rate); }
double QtMediaPlayer::rate() const { return m_player.playbackRate(); }

MediaPlayer::State QtMediaPlayer::state() const {
    if (m_player.error() != QMediaPlayer::NoError || m_player.mediaStatus() == QMediaPlayer::InvalidMedia)
        return State::Error;
    if (m_player.playbackState() == QMediaPlayer::PlayingState || m_player.mediaStatus() == QMediaPlayer::LoadingMedia)
        return State::Busy;
    return State::Idle;
}

void chooseMediaBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void installQtMediaPlayers() {
    chooseMediaBackend();
    Services s = services();
    s.mediaPlayers = [] { return std::unique_ptr<MediaPlayer>(std::make_unique<QtMediaPlayer>()); };
    installServices(s);
}
} // namespace plat
