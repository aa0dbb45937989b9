/*
 * Lets code that records sound run without a microphone: `works` decides whether start() succeeds
 * and what error() says, and RecorderScope keeps a recorder installed for its own lifetime.
 */
#pragma once
// The sound recorder double: remembers what it was asked to record and whether it runs.
#include "platform/recorder.h"

#include <QStringList>

class FakeRecorder : public plat::SoundRecorder {
public:
    bool start(const QString& hostFile) override {
        // Noted before the outcome is known, so failed starts are listed too.
        started << hostFile;
        m_on = works;
        return works;
    }
    void stop() override {
        ++stops;
        m_on = false;
    }
    bool isRecording() const override { return m_on; }
    QString error() const override { return works ? QString() : QStringLiteral("No microphone"); }

    bool works = true;
    QStringList started;
    int stops = 0;

private:
    bool m_on = false;
};

struct RecorderScope {
    explicit RecorderScope(std::shared_ptr<plat::SoundRecorder> r) { plat::installSoundRecorder(std::move(r)); }
    ~RecorderScope() { plat::installSoundRecorder(nullptr); }
};
