// The entry point of the media module (see mediamodule.h).
#include "app/mediamodule.h"
#include "media/installviewers.h"
#include "platform/media/qtmediaplayer.h"
#include "platform/media/qtrecorder.h"

namespace {
std::unique_ptr<plat::MediaPlayer> makePlayer() { return std::make_unique<plat::QtMediaPlayer>(); }
std::unique_ptr<plat::SoundRecorder> makeRecorder() { return std::make_unique<plat::QtSoundRecorder>(); }
// The table has static storage, so the pointer handed out stays good while the module is loaded;
// its initialisers must follow the order of MediaModule's fields, since they are matched by
// position.
constexpr MediaModule kModule{OpenPictureViewer, makePlayer, makeRecorder};
} // namespace

extern "C" Q_DECL_EXPORT const MediaModule* kolvatraMediaModule() {
    plat::chooseMediaBackend();
    return &kModule;
}
