/*
 * Records the audio input into a temporary file beside the target and renames it over the target
 * when the recorder stops without error. start() prepares that file and begins; stop() only asks
 * the recorder to end, and the signal handlers in Parts settle the file. Parts, made at the first
 * start that finds an input, carries the session, the file and the last error text between calls.
 */
#include "qtrecorder.h"

#include "platform/recordfile.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

namespace plat {
struct QtSoundRecorder::Parts {
    QMediaCaptureSession session;
    QAudioInput input;
    QMediaRecorder recorder;
    QString error;
    // The sound goes beside the word's file and replaces it only once the recording has ended
    // well: a failed one leaves the old sound.
    std::unique_ptr<BesideFile> file;
    Parts() {
        session.setAudioInput(&input);
        session.setRecorder(&recorder);
        QObject::connect(&recorder, &QMediaRecorder::recorderStateChanged, [this](QMediaRecorder::RecorderState st) {
            // No file here means a failure has dropped it already, so this stop has nothing to put
            // in place.
            if (st != QMediaRecorder::StoppedState || !file) return;
            if (recorder.error() == QMediaRecorder::NoError) file->finish(&error);
            file.reset();
        });
        QObject::connect(&recorder, &QMediaRecorder::errorOccurred, [this](QMediaRecorder::Error, const QString& why) {
            error = why;
            // Dropping the BesideFile deletes the partial sound; a stop reported afterwards then
            // leaves the target alone.
            file.reset();
        });
    }
};

QtSoundRecorder::QtSoundRecorder() = default;
QtSoundRecorder::~QtSoundRecorder() = default;

bool QtSoundRecorder::start(const QString& hostFile) {
    if (QMediaDevices::audioInputs().isEmpty()) return false;
    if (!m) m = std::make_unique<Parts>();  // made at first use: no device is opened before
    m->error.clear();
    QMediaFormat format(QMediaFormat::Wave);
    format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    m->recorder.setMediaFormat(format);
    m->file = std::make_unique<BesideFile>(hostFile);
    if (m->file->path().isEmpty()) {
        m->error = QStringLiteral("The folder of %1 can't take a recording").arg(hostFile);
        m->file.reset();
        return false;
    }
    m->recorder.setOutputLocation(QUrl::fromLocalFile(m->file->path()));
    m->recorder.record();
    if (m->recorder.error() != QMediaRecorder::NoError) {
        m->error = m->recorder.errorString();
        m->file.reset();
        return false;
    }
    return true;
}

void QtSoundRecorder::stop() {
    if (m) m->recorder.stop();
}

bool QtSoundRecorder::isRecording() const { return m && m->recorder.recorderState() == QMediaRecorder::RecordingState; }

QString QtSoundRecorder::error() const {
    // Asked afresh on each call and before the kept text, so a missing microphone hides an older
    // error.
    if (QMediaDevices::audioInputs().isEmpty()) return QStringLiteral("No microphone");
    return m ? m->error : QString();
}
}
