#pragma once
// The viewers on Qt Multimedia and QtPdf (pictures, video, PDF, explorer), the media players
// and the sound recorder are built into a module the program loads when a window first wants
// one, so that the start to the home screen loads neither library nor GStreamer. The module
// uses the program's own context, window registry and services (the program exports them and
// the module links none of them); these are its only entry points.
#include "platform/mediaplayer.h"
#include "platform/recorder.h"
#include "suite/appcontext.h"

#include <memory>

struct MediaModule {
    void (*openViewer)(AppContext& ctx, plat::Opener opener, AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown);
    std::unique_ptr<plat::MediaPlayer> (*makePlayer)();
    std::unique_ptr<plat::SoundRecorder> (*makeRecorder)();
};

// The module's one exported symbol; it chooses the media backend before anything is made.
extern "C" const MediaModule* kolvatraMediaModule();
inline constexpr char kMediaModuleEntry[] = "kolvatraMediaModule";

// The program's side (medialoader.cpp). The module loaded once, from beside the program or from
// where the build put it; null with the reason when it cannot be.
const MediaModule* LoadMediaModule(QString* why = nullptr);
// Players and a recorder that load the module when the first is made or started.
void InstallModuleMedia();
