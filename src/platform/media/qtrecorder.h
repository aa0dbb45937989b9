#pragma once
// The sound recorder of the desktop: the default audio input into a wave file.
#include "platform/recorder.h"

#include <memory>

namespace plat {
class QtSoundRecorder : public SoundRecorder {
public:
    QtSoundRecorder();
    ~QtSoundRecorder() override;
    bool start(const QString& hostFile) override;
    void stop() override;
    bool isRecording() const override;
    QString error() const override;

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};
}
