#include "mediaplayer.h"

#include "seams.h"

namespace plat {
namespace {
// Keeps what it is told and plays nothing: the stand-in until a program installs real players.
class SilentPlayer : public MediaPlayer {
public:
    void setSource(const QString& path) override { m_source = path; }
    QString source() const override { return m_source; }
    void play() override {}
    void stop() override {}
    void setRate(double rate) override { m_rate = rate; }
    double rate() const override { return m_rate; }
    State state() const override { return State::Idle; }

private:
    QString m_source;
    double m_rate = 1.0;
};

} // namespace

MediaPlayerMaker silentMediaPlayers() {
    return [] { return std::unique_ptr<MediaPlayer>(std::make_unique<SilentPlayer>()); };
}

std::unique_ptr<MediaPlayer> makeMediaPlayer() { return services().mediaPlayers(); }
} // namespace plat
