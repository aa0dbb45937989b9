/*
 * Holds the one recorder the whole program shares, at first one that refuses every start, so that
 * callers of soundRecorder() need no null check.
 */
#include "recorder.h"

namespace plat {
namespace {
class NoRecorder : public SoundRecorder {
public:
    bool start(const QString&) override { return false; }
    void stop() override {}
    bool isRecording() const override { return false; }
    QString error() const override { return QStringLiteral("No sound recorder"); }
};

std::shared_ptr<SoundRecorder>& installedRecorder() {
    static std::shared_ptr<SoundRecorder> r = std::make_shared<NoRecorder>();
    return r;
}
} // namespace

SoundRecorder& soundRecorder() { return *installedRecorder(); }
// A null puts NoRecorder back; references handed out earlier don't keep the replaced recorder
// alive.
void installSoundRecorder(std::shared_ptr<SoundRecorder> r) { installedRecorder() = r ? std::move(r) : std::make_shared<NoRecorder>(); }
}
