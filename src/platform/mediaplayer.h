#pragma once
// The media player seam: the hidden players of the reader and the word grid set a file
// address, play, stop, set the rate and poll whether the player is free for the next file.
// The program installs players on Qt Multimedia (platform/media/); tests install doubles whose
// state they drive. Nothing here needs widgets.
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
    // The file's address as the program holds it (a Windows path); the player finds the file.
    virtual void setSource(const QString& windowsPath) = 0;
    virtual QString source() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    virtual State state() const = 0;
    // Why the state is Error or NoSound, in words a user reads; empty otherwise.
    virtual QString errorText() const { return {}; }
    // False when the machine has no sound output: pictures may still play, without sound.
    virtual bool canSound() const { return true; }
    // Where a video is drawn (a QVideoWidget, say); players without pictures ignore it.
    virtual void setVideoOutput(QObject* sink) { (void)sink; }
};

// Free for the next file: a file that could not be played must not hold up a run of files.
inline bool isIdle(MediaPlayer::State s) { return s != MediaPlayer::State::Busy; }

using MediaPlayerMaker = std::function<std::unique_ptr<MediaPlayer>()>;

// A new player from the maker in force (Services::mediaPlayers); a window keeps one for its life.
std::unique_ptr<MediaPlayer> makeMediaPlayer();
// The default maker: players that keep what they are told, play nothing and are always idle.
MediaPlayerMaker silentMediaPlayers();
} // namespace plat
