#pragma once
// The media player double: each player the code makes shares its state with the test, which
// reads what was set and played and drives the state (a file ends, a file fails).
#include "platform/mediaplayer.h"

#include <QStringList>
#include <memory>
#include <vector>

struct FakeMedia {
    using State = plat::MediaPlayer::State;
    QString source;
    double rate = 1.0;
    State state = State::Idle;
    QStringList played;   // the source at each play, in order
    int stops = 0;
    QString error;          // why a file failed, as the player words it
    bool noSound = false;   // the machine has no sound output
    bool pictures = false;  // a window gave the player somewhere to draw

    void finish() { state = State::Idle; }
    void fail(const QString& why = QStringLiteral("Not A Playable File")) {
        state = State::Error;
        error = why;
    }
    // As the real player: sound alone with nowhere to play it is not played.
    bool nothingToPlay() const { return noSound && !pictures; }
};

class FakeMediaPlayer : public plat::MediaPlayer {
public:
    explicit FakeMediaPlayer(std::shared_ptr<FakeMedia> m) : m_media(std::move(m)) {}
    // Plays until the test finishes or fails the file.
    void play() override {
        if (m_media->nothingToPlay()) return;
        m_media->played << m_media->source;
        m_media->state = State::Busy;
    }
    void stop() override {
        ++m_media->stops;
        m_media->state = State::Idle;
    }
    void setRate(double rate) override { m_media->rate = rate; }
    double rate() const override { return m_media->rate; }
    bool canSound() const override { return !m_media->noSound; }
    void setVideoOutput(QObject* sink) override { m_media->pictures = sink != nullptr; }

protected:
    // What the gate let through: the path set, or nothing where no file may be handed on.
    void open(const plat::LibraryFile& file) override {
        m_media->source = file.refusal().isEmpty() ? file.windowsPath() : QString();
    }
    State playerState() const override { return m_media->nothingToPlay() ? State::NoSound : m_media->state; }
    QString playerError() const override {
        if (m_media->nothingToPlay()) return QStringLiteral("No Sound Output Device");
        return m_media->state == State::Error ? m_media->error : QString();
    }

private:
    std::shared_ptr<FakeMedia> m_media;
};

// The players made during a test, in the order they were made; they outlive their windows.
class FakeMediaPlayers {
public:
    plat::MediaPlayerMaker maker() {
        return [this] {
            made.push_back(std::make_shared<FakeMedia>());
            made.back()->noSound = noSound;
            return std::unique_ptr<plat::MediaPlayer>(std::make_unique<FakeMediaPlayer>(made.back()));
        };
    }
    std::vector<std::shared_ptr<FakeMedia>> made;
    // Players made from now on find no sound output.
    bool noSound = false;
};
