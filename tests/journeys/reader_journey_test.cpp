// A stored question spoken by the READER: the word the dictionary has an audio file for is
// played, the one it lacks is listed as unfounded, and the count-down typed in closes the window.
#include "dictionary/dictsupport.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdicstore.h"
#include "fakemedia.h"
#include "screenshotkit.h"
#include "userhand.h"

#include <QLineEdit>
#include <QMultiMap>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {
const QString kGoodAudio = QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\English\\gwords\\good.wav");

class ReaderJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: a class in use with one question, and a word
        // recorded in the dictionary.
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Good"), QStringLiteral("good zqx"), QStringLiteral("yes")}});
        writeFile(letterFile(u'g'), letterFileBytes({storedWord(QStringLiteral("good"), {QStringLiteral("good.wav")}, QStringLiteral("fine"))}));
        writeFile(kGoodAudio, "RIFF");
    }
    // The player that has played anything: the READER's.
    const FakeMedia* speaking() const {
        for (const auto& m : media->made)
            if (!m->played.isEmpty()) return m.get();
        return nullptr;
    }
    // From the start screen to the READER with question 1, and its Speak until something plays.
    void speakQuestionOne() {
        ASSERT_NO_FATAL_FAILURE(readQuestionOne());
        menu(QStringLiteral("&Dictionary|&Audios|&Speak"));
        QDeadlineTimer deadline(5000);
        while (!speaking() && !deadline.hasExpired()) QTest::qWait(100);
        ASSERT_NE(speaking(), nullptr) << "nothing was played";
    }
    // From the start screen to the READER with question 1, in front.
    void readQuestionOne() {
        ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
        choose(QStringLiteral("Class"), sample.cls);
        choose(QStringLiteral("Subject"), sample.sub);
        choose(QStringLiteral("Lesson"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        choose(QStringLiteral("Question No."), QStringLiteral("1"));
        menu(QStringLiteral("&Reader|&Questions Only"));
        ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);
        bringToFront(QStringLiteral("READER"));
    }
    SampleClass sample;
};

// A Spanish question: one of its accented words is recorded, the others are not.
class SpanishReaderJourney : public ReaderJourney {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("P\u00e1gina"), QStringLiteral("el ni\u00f1o comi\u00f3"),
                                                     QStringLiteral("s\u00ed")}});
        writeFile(letterFile(u'n'), letterFileBytes({storedWord(QStringLiteral("ni\u00f1o"), {QStringLiteral("ni\u00f1o.wav")},
                                                                QStringLiteral("boy"))}));
        writeFile(kNinoAudio, "RIFF");
    }
    const QString kNinoAudio = QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\English\\nwords\\ni\u00f1o.wav");
};
} // namespace

TEST_F(ReaderJourney, SpeakingAQuestionPlaysTheKnownWordAndListsTheUnknownOne) {
    ASSERT_NO_FATAL_FAILURE(speakQuestionOne());
    EXPECT_EQ(speaking()->played, QStringList{kGoodAudio});

    menu(QStringLiteral("&UnfoundedWords"));
    const QStringList missed = entries(QStringLiteral("Missed Words"));
    EXPECT_TRUE(missed.contains(QStringLiteral("zqx:Word NotFound"))) << missed.join(u'|').toStdString();
    for (const QString& m : missed) EXPECT_FALSE(m.startsWith(QStringLiteral("good"), Qt::CaseInsensitive)) << m.toStdString();

    // A third of a minute typed as the period: the count-down's first tick ends it.
    click(QStringLiteral("Period minutes"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("0.3"));
    menu(QStringLiteral("&CountDown|&On"));
    EXPECT_TRUE(windowShowing(QStringLiteral("READER")));
    letTimePass(20);
    EXPECT_FALSE(windowShowing(QStringLiteral("READER")));
}

// The READER stands over the window it was opened from and goes with it: E-BOOKS or E-DICTIONARY
// closed by its frame's close button takes the READER along, with the word grid over it, rather
// than leaving it out of sight under the main window.
TEST_F(ReaderJourney, TheReaderGoesWithTheWindowItWasOpenedFrom) {
    ASSERT_NO_FATAL_FAILURE(readQuestionOne());
    menu(QStringLiteral("&Dictionary|&Audios|&Words"));
    ASSERT_NE(waitForWindow(QStringLiteral("AUDIO FILES OF WORDS")), nullptr);
    const struct {
        const char* opener;
        std::function<void()> open;
    } openers[] = {{"E-BOOKS", [] {}},
                   {"E-DICTIONARY", [this] {
                        ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
                        menu(QStringLiteral("&GWords"));
                    }}};
    for (const auto& o : openers) {
        const QString opener = QLatin1String(o.opener);
        ASSERT_NO_FATAL_FAILURE(o.open());
        QWidget* reader = waitForWindow(QStringLiteral("READER"));
        QWidget* by = waitForWindow(opener);
        ASSERT_TRUE(reader && by) << o.opener;
        EXPECT_EQ(reader->window()->windowHandle()->transientParent(), by->window()->windowHandle()) << o.opener;
        closeFromTitleBar(opener);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !windowShowing(QStringLiteral("READER")); }, 2000)) << o.opener;
        EXPECT_FALSE(windowShowing(QStringLiteral("AUDIO FILES OF WORDS"))) << o.opener;
        EXPECT_FALSE(windowShowing(opener));
        // The keys come back to HOME, the main window's.
        QWidget* home = waitForWindow(QStringLiteral("HOME"));
        ASSERT_NE(home, nullptr) << o.opener;
        EXPECT_TRUE(QTest::qWaitFor([this, home] { return activeWindow() == home->window(); }, 2000))
            << o.opener << ": the keys are in " << (activeWindow() ? activeWindow()->windowTitle().toStdString() : std::string("none"));
    }
    EXPECT_TRUE(dialogs->asked.empty()) << dialogs->asked.front().text.toStdString();
}

TEST_F(SpanishReaderJourney, AccentedWordsAreSpokenAndListedWhole) {
    ASSERT_NO_FATAL_FAILURE(speakQuestionOne());
    EXPECT_EQ(speaking()->played, QStringList{kNinoAudio});

    menu(QStringLiteral("&UnfoundedWords"));
    const QStringList missed = entries(QStringLiteral("Missed Words"));
    for (const char* whole : {"el:Word NotFound", "comi\u00f3:Word NotFound"})
        EXPECT_TRUE(missed.contains(QString::fromUtf8(whole))) << whole << " in " << missed.join(u'|').toStdString();
    for (const QString& m : missed)
        for (const char* piece : {"ni:", "o:", "comi:", "gina:", "p:"})
            EXPECT_FALSE(m.startsWith(QLatin1String(piece))) << m.toStdString();
}

// A letter file whose header is damaged: the READER's Meanings, as every menu of its Dictionary,
// shows the damage in the cells of its words (never "Word Not Found") and says it once in a box,
// with the way on; a click on such a cell says it again and plays nothing.
TEST_F(ReaderJourney, ADamagedLetterFileIsSaidInTheWordGridAndAgainOnAClick) {
    QByteArray g = fileBytes(letterFile(u'g'));
    plat::putI32(g, DictWordRecord::oWordCount, 300000);
    writeFile(letterFile(u'g'), g);
    const QString damage = plat::checkHeaderBytes(letterFile(u'g'), g, kLetterFileHeader).damage();
    ASSERT_TRUE(damage.startsWith(QStringLiteral("Damaged: ")));
    ASSERT_NO_FATAL_FAILURE(readQuestionOne());
    const qsizetype before = dialogs->messages().size();
    menu(QStringLiteral("&Dictionary|&Meanings"));
    QWidget* grid = waitForWindow(QStringLiteral("AUDIO FILES OF WORDS"));
    ASSERT_NE(grid, nullptr);
    // The cells of the question's words: "Good" and "good" of the damaged file, "zqx" of none.
    QMultiMap<QString, QLineEdit*> cells;
    for (QLineEdit* t : grid->findChildren<QLineEdit*>())
        if (!t->text().isEmpty() && t->objectName().startsWith(QStringLiteral("txt("))) cells.insert(t->text().toLower(), t);
    ASSERT_EQ(cells.values(QStringLiteral("good")).size(), 2);
    for (const QLineEdit* t : cells.values(QStringLiteral("good"))) EXPECT_EQ(t->toolTip(), damage);
    ASSERT_TRUE(cells.contains(QStringLiteral("zqx")));
    EXPECT_EQ(cells.value(QStringLiteral("zqx"))->toolTip(), QStringLiteral("Update Dictionary:zqx : Word Not Found"));
    EXPECT_EQ(dialogs->messages().mid(before), QStringList{LetterDamageWayOn(damage)});

    click(cells.value(QStringLiteral("good"))->accessibleName());
    EXPECT_EQ(dialogs->messages().mid(before), QStringList({LetterDamageWayOn(damage), LetterDamageWayOn(damage)}));
    for (const auto& m : media->made) EXPECT_TRUE(m->played.isEmpty()) << m->played.join(u'|').toStdString();
    EXPECT_EQ(fileBytes(letterFile(u'g')), g);
}

// A letter file holding the word past its count (an add cut off after writing it): the READER's
// Speak says so and offers to count it before it looks the word up; after a Yes the word is
// counted and spoken.
TEST_F(ReaderJourney, AWordPastItsLetterFilesCountIsOfferedAndSpokenOnceCounted) {
    QByteArray g = letterFileBytes({storedWord(QStringLiteral("gate")),
                                    storedWord(QStringLiteral("good"), {QStringLiteral("good.wav")}, QStringLiteral("fine"))});
    plat::putI32(g, DictWordRecord::oWordCount, 1);
    writeFile(letterFile(u'g'), g);
    ASSERT_NO_FATAL_FAILURE(readQuestionOne());
    const qsizetype before = dialogs->messages().size();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Dictionary|&Audios|&Speak"));
    QDeadlineTimer deadline(5000);
    while (!speaking() && !deadline.hasExpired()) QTest::qWait(100);
    ASSERT_NE(speaking(), nullptr) << "nothing was played";
    EXPECT_EQ(speaking()->played.value(0), kGoodAudio);
    EXPECT_EQ(dialogs->messages().mid(before),
              QStringList{letterFile(u'g') + QStringLiteral(" holds a word past its count: record 2, \"good\", is not counted "
                                                            "(its header says 1); no new word is saved over it, nor until "
                                                            "it is counted.\r\nSet its count to 2 now?")});
    plat::putI32(g, DictWordRecord::oWordCount, 2);
    EXPECT_EQ(fileBytes(letterFile(u'g')), g);
}

TEST_F(ReaderJourney, WithNoSoundOutputSpeakingSaysSoOnceAndEnds) {
    media->noSound = true;
    ASSERT_NO_FATAL_FAILURE(readQuestionOne());
    const QStringList saidAndEnded{QStringLiteral("Speaking..."), QStringLiteral("Can Not Play Sound: No Sound Output Device"),
                                   QStringLiteral("Speaking Ended.")};
    for (int run = 1; run <= 2; ++run) {
        // A second Speak is a run of its own, which ends the same way.
        popup->shown.clear();
        menu(QStringLiteral("&Dictionary|&Audios|&Speak"));
        letTimePass(1);
        letTimePass(1);
        EXPECT_EQ(popup->shown, saidAndEnded) << run;
        letTimePass(1);
        EXPECT_EQ(popup->shown, saidAndEnded) << run;
        // The pop-up's second is over; the READER still says why nothing was heard.
        QWidget* reader = waitForWindow(QStringLiteral("READER"));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(readText(reader, QStringLiteral("lblnotice")), QStringLiteral("Can Not Play Sound: No Sound Output Device")) << run;
    }
    EXPECT_EQ(speaking(), nullptr);
}

// A word's video in VIDEO CLIPS that cannot be played, or plays where no sound can be heard:
// the window says so where the pictures would be.
struct VideoCase {
    const char* name;
    bool noSound;
    const char* failure;  // what the player says of the file; none: it plays
    const char* notice;
};
void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

class VideoNoticeJourney : public JourneyTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoNoticeJourney, TheWindowSaysWhyTheClipIsNotSeenOrHeard) {
    const VideoCase& c = GetParam();
    const QString clip = QStringLiteral("C:\\quenbar\\5Videos\\Dictionary\\English\\awords\\apple.avi");
    writeFile(clip, "RIFF");
    media->noSound = c.noSound;
    ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    click(QStringLiteral("Show Media"));
    click(QStringLiteral("Open video, row 24"));
    QWidget* video = waitForWindow(QStringLiteral("VIDEO CLIPS"));
    ASSERT_NE(video, nullptr);
    FakeMedia& player = *media->made.back();
    EXPECT_EQ(player.source, clip);
    if (c.failure) player.fail(QLatin1String(c.failure));
    letTimePass(1);
    EXPECT_EQ(readText(video, QStringLiteral("lblnotice")), QString::fromLatin1(c.notice).arg(clip));
}

INSTANTIATE_TEST_SUITE_P(
    Clips, VideoNoticeJourney,
    ::testing::Values(VideoCase{"Unplayable", false, "Could not demultiplex stream.",
                                "Can Not Play ( %1 ): Could not demultiplex stream."},
                      VideoCase{"NoSoundOutput", true, nullptr, "No Sound Output Device: ( %1 ) Plays Without Sound"},
                      VideoCase{"Plays", false, nullptr, ""}),
    [](const ::testing::TestParamInfo<VideoCase>& i) { return std::string(i.param.name); });
