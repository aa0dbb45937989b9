#include "mediaplayer.h"

#include "seams.h"

namespace plat {
namespace {
// Keeps what it is told and plays nothing: the stand-in until a program installs real players.
class SilentPlayer : public MediaPlayer {
public:
    void play() override {}
    void stop() override {}
    void setRate(double rate) override { m_rate = rate; }
    double rate() const override { return m_rate; }

protected:
    void open(const LibraryFile&) override {}
    State playerState() const override { return State::Idle; }

private:
    double m_rate = 1.0;
};

} // namespace

void MediaPlayer::setSource(const QString& windowsPath) {
    const LibraryFile file(windowsPath);
    m_source = windowsPath;
    m_refusal = file.refusal();
    open(file);
}

MediaPlayerMaker silentMediaPlayers() {
    return [] { return std::unique_ptr<MediaPlayer>(std::make_unique<SilentPlayer>()); };
}

std::unique_ptr<MediaPlayer> makeMediaPlayer() { return services().mediaPlayers(); }
} // namespace plat
