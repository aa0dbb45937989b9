#pragma once
// The media player seam: the hidden players of the reader and the word grid set a file
// address, play, stop, set the rate and poll whether the player is free for the next file.
// The program installs players on Qt Multimedia (platform/media/); tests install doubles whose
// state they drive. Nothing here needs widgets.
#include "platform/libraryfile.h"

#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace plat {
class MediaPlayer {
public:
    // Busy while a file is opening or playing; Error after a file it could not open or play;
    // NoSound when the machine has no sound output, so that a player of sound alone plays nothing.
    enum class State { Idle, Busy, Error, NoSound };

    virtual ~MediaPlayer() = default;
    // The file's address as the program holds it (a Windows path). Every file reaches a player
    // here, through the library gate: a place where no regular file stands (a pipe, which the
    // backend would wait on for ever, a folder, a link out of the drive) is never handed on, and
    // the player stands in Error with the refusal as its errorText until another file is set.
    void setSource(const QString& windowsPath);
    QString source() const { return m_source; }
    // What stands where the file set should be, which the player was not handed; empty when a
    // file or nothing is there.
    QString refusal() const { return m_refusal; }
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    State state() const { return m_refusal.isEmpty() ? playerState() : State::Error; }
    // Why the state is Error or NoSound, in words a user reads; empty otherwise.
    QString errorText() const { return m_refusal.isEmpty() ? playerError() : m_refusal; }
    // False when the machine has no sound output: pictures may still play, without sound.
    virtual bool canSound() const { return true; }
    // Where a video is drawn (a QVideoWidget, say); players without pictures ignore it.
    virtual void setVideoOutput(QObject* sink) { (void)sink; }

protected:
    // The file the player is to open: its libraryPath() is what a backend may be handed (empty
    // when no regular file stands there).
    virtual void open(const LibraryFile& file) = 0;
    virtual State playerState() const = 0;
    virtual QString playerError() const { return {}; }

private:
    QString m_source, m_refusal;
};

// Free for the next file: a file that could not be played must not hold up a run of files.
inline bool isIdle(MediaPlayer::State s) { return s != MediaPlayer::State::Busy; }

using MediaPlayerMaker = std::function<std::unique_ptr<MediaPlayer>()>;

// A new player from the maker in force (Services::mediaPlayers); a window keeps one for its life.
std::unique_ptr<MediaPlayer> makeMediaPlayer();
// The default maker: players that keep what they are told, play nothing and are always idle.
MediaPlayerMaker silentMediaPlayers();
} // namespace plat
