#include "qtrecorder.h"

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
    Parts() {
        session.setAudioInput(&input);
        session.setRecorder(&recorder);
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
    m->recorder.setOutputLocation(QUrl::fromLocalFile(hostFile));
    m->recorder.record();
    if (m->recorder.error() != QMediaRecorder::NoError) {
        m->error = m->recorder.errorString();
        return false;
    }
    return true;
}

void QtSoundRecorder::stop() {
    if (m) m->recorder.stop();
}

bool QtSoundRecorder::isRecording() const { return m && m->recorder.recorderState() == QMediaRecorder::RecordingState; }

QString QtSoundRecorder::error() const {
    if (QMediaDevices::audioInputs().isEmpty()) return QStringLiteral("No microphone");
    return m ? m->error : QString();
}
}
