#pragma once
// The sound recorder seam: records from the default microphone into a file until stopped.
// The program records with Qt Multimedia; tests install a double.
#include <QString>
#include <memory>

namespace plat {
class SoundRecorder {
public:
    virtual ~SoundRecorder() = default;
    // Starts recording for the host file, which the recording replaces once it has ended well
    // (an existing file stays until then, and for good when it fails); false, with error(),
    // when it cannot start.
    virtual bool start(const QString& hostFile) = 0;
    virtual void stop() = 0;
    virtual bool isRecording() const = 0;
    virtual QString error() const = 0;
};

// The recorder in force; without one installed every start fails.
SoundRecorder& soundRecorder();
void installSoundRecorder(std::shared_ptr<SoundRecorder> r);
}
