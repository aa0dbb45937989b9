// The program's side of the media module: it is loaded on the first viewer, player or recording,
// never at the start.
#include "app/mediamodule.h"
#include "media/installviewers.h"
#include "platform/seams.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <dlfcn.h>

namespace {
struct Loaded {
    const MediaModule* module = nullptr;
    QString why;
};

Loaded load() {
    Loaded r;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/" KOLVATRA_MEDIA_MODULE_NAME);
    const QString file = QFileInfo::exists(beside) ? beside : QStringLiteral(KOLVATRA_MEDIA_MODULE_BUILT);
    // Bound now: a symbol the program does not export fails here, not in the middle of a window.
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        r.why = QString::fromLocal8Bit(dlerror());
        return r;
    }
    auto entry = reinterpret_cast<const MediaModule* (*)()>(dlsym(handle, kMediaModuleEntry));
    if (!entry) {
        r.why = QString::fromLocal8Bit(dlerror());
        return r;
    }
    r.module = entry();  // stays loaded: its windows and players live until the program ends
    return r;
}

class ModuleRecorder : public plat::SoundRecorder {
public:
    bool start(const QString& hostFile) override {
        if (!m_real) {
            const MediaModule* m = LoadMediaModule(&m_error);
            if (!m) return false;
            m_real = m->makeRecorder();
        }
        return m_real->start(hostFile);
    }
    void stop() override {
        if (m_real) m_real->stop();
    }
    bool isRecording() const override { return m_real && m_real->isRecording(); }
    QString error() const override { return m_real ? m_real->error() : m_error; }

private:
    std::unique_ptr<plat::SoundRecorder> m_real;
    QString m_error;
};
} // namespace

const MediaModule* LoadMediaModule(QString* why) {
    static const Loaded loaded = load();
    if (why) *why = loaded.why;
    return loaded.module;
}

void InstallModuleMedia() {
    plat::Services s = plat::services();
    s.mediaPlayers = [] {
        QString why;
        if (const MediaModule* m = LoadMediaModule(&why)) return m->makePlayer();
        qWarning("no media players: %s", qPrintable(why));
        return plat::silentMediaPlayers()();
    };
    plat::installServices(s);
    plat::installSoundRecorder(std::make_shared<ModuleRecorder>());
}

// The program's stand-in for the viewers' own InstallPictureViewers (kv_media_forms, which the
// tests link): the same requests, answered by the module's windows.
void InstallPictureViewers(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::viewerRequested, &ctx,
                     [&ctx](AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown, plat::Opener opener) {
                         if (!IsPictureViewer(v)) return;
                         QString why;
                         if (const MediaModule* m = LoadMediaModule(&why)) m->openViewer(ctx, opener, v, path, minutes, keepCountdown);
                         else plat::say(QStringLiteral("The viewers could not be loaded: ") + why);
                     });
}
