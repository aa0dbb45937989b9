#include "qtmediaplayer.h"

#include "platform/seams.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace plat {
QtMediaPlayer::QtMediaPlayer() { m_player.setAudioOutput(&m_output); }

void QtMediaPlayer::open(const LibraryFile& file) {
    m_absent = file.missing() && !file.windowsPath().isEmpty();
    m_player.setSource(file.isFile() ? QUrl::fromLocalFile(file.libraryPath()) : QUrl());
}

// Without a sound output the backend may "play" a sound file silently for its whole length,
// or wait for a device for ever: such a file is not started.
void QtMediaPlayer::play() {
    if (!nothingToPlay()) m_player.play();
}
void QtMediaPlayer::stop() { m_player.stop(); }
void QtMediaPlayer::setRate(double rate) { m_player.setPlaybackRate(rate); }
double QtMediaPlayer::rate() const { return m_player.playbackRate(); }

bool QtMediaPlayer::canSound() const { return !QMediaDevices::audioOutputs().isEmpty(); }

MediaPlayer::State QtMediaPlayer::playerState() const {
    if (nothingToPlay()) return State::NoSound;
    if (m_absent) return State::Error;
    if (m_player.error() != QMediaPlayer::NoError || m_player.mediaStatus() == QMediaPlayer::InvalidMedia)
        return State::Error;
    if (m_player.playbackState() == QMediaPlayer::PlayingState || m_player.mediaStatus() == QMediaPlayer::LoadingMedia)
        return State::Busy;
    return State::Idle;
}

// In the user's words: the backend's own ("GStreamer error: state change failed") names its
// insides, not what is wrong with the file.
QString QtMediaPlayer::playerError() const {
    if (nothingToPlay()) return QStringLiteral("No Sound Output Device");
    if (m_absent) return QStringLiteral("File Not Found");
    switch (m_player.error()) {
    case QMediaPlayer::NoError: break;
    case QMediaPlayer::AccessDeniedError: return QStringLiteral("The File Can Not Be Opened");
    case QMediaPlayer::FormatError:
    case QMediaPlayer::ResourceError: return QStringLiteral("Not A Playable File");
    default: return QStringLiteral("The File Can Not Be Played");
    }
    if (m_player.mediaStatus() == QMediaPlayer::InvalidMedia) return QStringLiteral("Not A Playable File");
    return {};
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
