#include "fixture.h"
#include "waitsoon.h"

#include "platform/media/qtmediaplayer.h"
#include "platform/seams.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoSink>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using plat::MediaPlayer;
using State = MediaPlayer::State;

namespace {
// A mono 16-bit PCM WAV file of a 440 Hz tone.
QByteArray toneWav(double seconds) {
    const int rate = 8000, samples = int(rate * seconds);
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    QByteArray h;
    auto u32 = [&h](quint32 v) { h.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&h](quint16 v) { h.append(reinterpret_cast<const char*>(&v), 2); };
    h += "RIFF";
    u32(quint32(36 + pcm.size()));
    h += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    h += "data";
    u32(quint32(pcm.size()));
    return h + pcm;
}
} // namespace

class MediaSeam : public SuiteTest {};

TEST_F(MediaSeam, OnlyABusyPlayerHoldsUpTheNextFile) {
    EXPECT_TRUE(plat::isIdle(State::Idle));
    EXPECT_FALSE(plat::isIdle(State::Busy));
    EXPECT_TRUE(plat::isIdle(State::Error));
    EXPECT_TRUE(plat::isIdle(State::NoSound));
}

TEST_F(MediaSeam, WindowsGetTheInstalledPlayersAndSilentOnesWithoutThem) {
    auto p = plat::makeMediaPlayer();
    p->setSource(QStringLiteral("C:\\a.wav"));
    p->play();
    ASSERT_EQ(media->made.size(), 1u);
    EXPECT_EQ(media->made[0]->played, QStringList{"C:\\a.wav"});

    plat::resetServices();
    auto silent = plat::makeMediaPlayer();
    EXPECT_EQ(media->made.size(), 1u);
    silent->setSource(QStringLiteral("C:\\b.wav"));
    silent->setRate(0.5);
    silent->play();
    EXPECT_EQ(silent->source(), "C:\\b.wav");
    EXPECT_EQ(silent->rate(), 0.5);
    EXPECT_EQ(silent->state(), State::Idle);
}

// The real player, where the machine has somewhere to play to.
class QtPlayer : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        plat::chooseMediaBackend();
        if (QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "no audio output here";
    }
    // Waits for the player to leave Busy; a stuck player fails the test instead of hanging it.
    static bool settles(const MediaPlayer& p) {
        return QTest::qWaitFor([&] { return p.state() != State::Busy; }, 10000);
    }
};

TEST_F(QtPlayer, PlaysAShortWavToItsEnd) {
    writeFile(QStringLiteral("C:\\quenbar\\1Audios\\tone.wav"), toneWav(0.2));
    plat::QtMediaPlayer p;
    p.setSource(QStringLiteral("C:\\quenbar\\1Audios\\tone.wav"));
    p.setRate(1.0);
    p.play();
    EXPECT_EQ(p.state(), State::Busy);
    ASSERT_TRUE(settles(p));
    EXPECT_EQ(p.state(), State::Idle);
    EXPECT_EQ(p.source(), "C:\\quenbar\\1Audios\\tone.wav");
}

TEST_F(QtPlayer, ASoundItCannotPlayEndsInError) {
    writeFile(QStringLiteral("C:\\quenbar\\1Audios\\bad.wav"), "not a sound");
    plat::QtMediaPlayer p;
    p.setSource(QStringLiteral("C:\\quenbar\\1Audios\\bad.wav"));
    p.play();
    ASSERT_TRUE(settles(p));
    EXPECT_EQ(p.state(), State::Error);
    EXPECT_TRUE(plat::isIdle(p.state()));
    EXPECT_EQ(p.errorText(), "Not A Playable File");
}

// A clip (a player with pictures, which plays with or without a sound output) that cannot be
// played is told in the user's words, not the backend's ("GStreamer error: ...").
TEST_F(SuiteTest, TheRealPlayersClipItCannotPlayIsToldInTheUsersWords) {
    plat::chooseMediaBackend();
    writeFile(QStringLiteral("C:\\quenbar\\5Videos\\bad.avi"), "RIFF");
    QVideoSink pictures;
    plat::QtMediaPlayer p;
    p.setVideoOutput(&pictures);
    p.setSource(QStringLiteral("C:\\quenbar\\5Videos\\bad.avi"));
    p.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() != State::Busy; }, 10000));
    EXPECT_EQ(p.state(), State::Error);
    EXPECT_EQ(p.errorText(), "Not A Playable File");
}

// The real player is handed no file where none can be played: a pipe (which its backend would
// open and wait on for ever), a folder, a link out of the drive. It answers at once, in Error, with
// what stands there, naming the file; a file not there is "File Not Found" and is not handed on.
TEST_F(SuiteTest, TheRealPlayerIsHandedNoPipeFolderOrLinkOutOfTheDrive) {
    plat::chooseMediaBackend();
    makeDirs(QStringLiteral("C:\\quenbar\\5Videos"));
    const QTemporaryDir outside;
    const QString theirs = writtenOutside(outside, QStringLiteral("theirs.avi"), "RIFF");
    ASSERT_FALSE(theirs.isEmpty());
    const QString path = QStringLiteral("C:\\quenbar\\5Videos\\clip.mp4");
    const QString at = host(path);
    std::vector<NotAFile> cases = notAFile(theirs);
    cases.push_back({"nothing", [](const QString&) { return true; }, "File Not Found"});
    QVideoSink pictures;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.put(at));
        plat::QtMediaPlayer p;
        p.setVideoOutput(&pictures);
        {
            const PipeWatch watch(at);
            p.setSource(path);
            p.play();
            EXPECT_FALSE(watch.released()) << "the player waited on the pipe";
        }
        EXPECT_EQ(p.source(), path);
        EXPECT_EQ(p.state(), State::Error);
        const bool nothing = QLatin1String(c.said) == QLatin1String("File Not Found");
        EXPECT_EQ(p.errorText(), nothing ? QLatin1String(c.said) : QLatin1String(c.said) + path);
        takeAway(at);
    }
}

// The real player where the machine has no sound output (a classroom PC without a sound card,
// a headless box): a sound file is not played at all, and the player says why at once.
class QtPlayerWithoutSound : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        plat::chooseMediaBackend();
        if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has an audio output";
    }
};

TEST_F(QtPlayerWithoutSound, ASoundFileIsNotPlayedAndThePlayerSaysWhy) {
    writeFile(QStringLiteral("C:\\quenbar\\1Audios\\tone.wav"), toneWav(2));
    plat::QtMediaPlayer p;
    p.setSource(QStringLiteral("C:\\quenbar\\1Audios\\tone.wav"));
    p.play();
    // Free for the next file at once: a run of words is not held up by files nobody hears.
    EXPECT_TRUE(plat::isIdle(p.state()));
    EXPECT_EQ(p.state(), State::NoSound);
    EXPECT_EQ(p.errorText(), "No Sound Output Device");
    EXPECT_FALSE(p.canSound());
    QTest::qWait(200);
    EXPECT_EQ(p.state(), State::NoSound);
}
