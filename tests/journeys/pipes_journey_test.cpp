// A named pipe where a record file should be (a mistake of a copy tool, or mischief): the window
// goes on answering the user's keys and, when the word is saved, says what stands there, instead
// of freezing for ever on the first key typed. The same where a picture, a recording, a clip or a
// document should be: a pipe, a folder or a link out of the drive is said, naming the file, and
// nothing waits on it.
#include "dictionary/dictsupport.h"
#include "platform/drivepaths.h"
#include "userhand.h"
#include "waitsoon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

using namespace plat;

namespace {
class PipesJourney : public JourneyTest {
protected:
    std::vector<NotAFile> oddities() {
        const QString outside = m_outside.filePath(QStringLiteral("theirs.jpg"));
        QImage theirs(8, 8, QImage::Format_RGB32);
        theirs.fill(Qt::red);
        EXPECT_TRUE(theirs.save(outside, "JPG"));
        return notAFile(outside);
    }
    // Whether what was said names the oddity at the file, as the user knows the file, and never
    // calls it a file not found.
    void toldOf(const QString& said, const QString& windowsPath) {
        QStringList told = popup->shown;
        told += dialogs->messages();
        const QString all = told.join(u'|');
        EXPECT_TRUE(all.contains(said + windowsPath, Qt::CaseInsensitive)) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("Not Found"), Qt::CaseInsensitive)) << all.toStdString();
        EXPECT_FALSE(all.contains(drivesRoot())) << all.toStdString();
    }
    QTemporaryDir m_outside;
};
} // namespace

// E-DICTIONARY's media rows: each row's viewer (or the video window for a sound) says what stands
// where the file typed into the row should be, and the suite goes on answering.
TEST_F(PipesJourney, APipeFolderOrLinkWhereADictionaryRowsFileShouldBeIsSaidAndNothingWaits) {
    const QString folder = QStringLiteral("C:\\quenbar\\%1\\Dictionary\\English\\awords\\");
    for (const char* kind : {"1Audios", "2Docs", "3Pictures", "5Videos"}) makeDirs(folder.arg(QLatin1String(kind)));
    ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
    ASSERT_NE(bringToFront(QStringLiteral("E-DICTIONARY")), nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    click(QStringLiteral("Show Media"));
    const struct {
        const char* box;
        const char* name;
        const char* kind;
        const char* open;
        const char* viewer;
        const char* list;  // DOCUMENTS only lists the file: it opens when picked in its list
    } rows[] = {
        {"Audio file", "clip.wav", "1Audios", "Open audio, row 21", "VIDEO CLIPS", nullptr},
        {"Document file", "notes.pdf", "2Docs", "Open document, row 22", "PDF Documents", nullptr},
        {"Document file", "notes.rtf", "2Docs", "Open document, row 22", "DOCUMENTS", "Documents"},
        {"Picture file", "apple.jpg", "3Pictures", "Open picture, row 23", "PICTURES", nullptr},
        {"Video file", "clip.mp4", "5Videos", "Open video, row 24", "VIDEO CLIPS", nullptr},
    };
    for (const auto& row : rows) {
        const QString path = folder.arg(QLatin1String(row.kind)) + QLatin1String(row.name);
        for (const NotAFile& odd : oddities()) {
            SCOPED_TRACE(std::string(row.open) + ", " + row.name + ", " + odd.name);
            const QString at = host(path);
            takeAway(at);
            ASSERT_TRUE(odd.put(at));
            popup->shown.clear();
            dialogs->asked.clear();
            ASSERT_NE(bringToFront(QStringLiteral("E-DICTIONARY")), nullptr);
            click(QLatin1String(row.box));
            press(Qt::Key_A, Qt::ControlModifier);
            type(QLatin1String(row.name));
            {
                const PipeWatch watch(at);
                click(QLatin1String(row.open));
                if (row.list && bringToFront(QLatin1String(row.viewer))) choose(QLatin1String(row.list), path);
                EXPECT_FALSE(watch.released()) << "the suite waited on the pipe";
            }
            toldOf(QLatin1String(odd.said), path);
            for (const auto& player : media->made) EXPECT_NE(player->source, path) << "handed to a player";
            if (windowShowing(QLatin1String(row.viewer))) {
                bringToFront(QLatin1String(row.viewer));
                press(Qt::Key_Escape);
            }
            takeAway(at);
        }
    }
}

// Pictures the suite loads as a window opens: E-DICTIONARY's pronunciation pictures, the PHONETIC
// SYMBOLS' keys and TAVRIN's picture. The window opens, and says what stands there.
TEST_F(PipesJourney, APipeFolderOrLinkWhereAWindowsPictureShouldBeIsSaidAsItOpens) {
    const QString pron = QStringLiteral("C:\\quenbar\\dba\\dic\\pdic\\pron\\p%1.jpg");
    makeDirs(QStringLiteral("C:\\quenbar\\dba\\dic\\pdic\\pron"));
    makeDirs(QStringLiteral("C:\\quenbar\\3Pictures"));
    QImage key(28, 33, QImage::Format_RGB32);
    key.fill(Qt::white);
    for (int k = 1; k <= 67; ++k) ASSERT_TRUE(key.save(host(pron.arg(k, 2, 10, QLatin1Char('0'))), "JPG"));
    const struct {
        const char* place;
        QString path;
        std::function<void()> open;
        const char* window;
    } places[] = {
        {"E-DICTIONARY's pronunciation picture", pron.arg(58),
         [this] { openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")); }, "E-DICTIONARY"},
        {"the PHONETIC SYMBOLS' key", pron.arg(67),
         [this] {
             if (!openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"))) return;
             click(QStringLiteral("Pronunciation 1: empty"));
             waitForWindow(QStringLiteral("PHONETIC SYMBOLS"));
         },
         "PHONETIC SYMBOLS"},
        {"TAVRIN's picture", QStringLiteral("C:\\quenbar\\3Pictures\\logo_brevanix.jpg"),
         [this] { openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN")); }, "TAVRIN"},
    };
    for (const auto& place : places) {
        for (const NotAFile& odd : oddities()) {
            SCOPED_TRACE(std::string(place.place) + ", " + odd.name);
            const QString at = host(place.path);
            const std::optional<QByteArray> was = QFileInfo::exists(at) ? std::optional(fileBytes(place.path)) : std::nullopt;
            takeAway(at);
            ASSERT_TRUE(odd.put(at));
            popup->shown.clear();
            dialogs->asked.clear();
            {
                const PipeWatch watch(at);
                place.open();
                EXPECT_FALSE(watch.released()) << "the suite waited on the pipe";
            }
            EXPECT_TRUE(windowShowing(QLatin1String(place.window)));
            toldOf(QLatin1String(odd.said), place.path);
            for (const char* title : {"PHONETIC SYMBOLS", "E-DICTIONARY", "TAVRIN"})
                if (windowShowing(QLatin1String(title))) closeWindow(QLatin1String(title));
            takeAway(at);
            if (was) writeFile(place.path, *was);
        }
    }
}

TEST_F(PipesJourney, APipeWhereTheDictionarysLetterFileShouldBeIsToldAndTheWindowKeepsAnswering) {
    const QString pipe = hostPath(letterFile(u'e'));
    ASSERT_FALSE(pipe.isEmpty());
    makeDirs(kLetterFolder);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(), nullptr);
    click(QStringLiteral("DICTIONARY"));
    QWidget* dic = bringToFront(QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    {
        const PipeWatch watch(pipe);
        click(QStringLiteral("Headword"));
        type(QStringLiteral("egg"));
        willAnswer(QStringLiteral("Yes"));  // save the word not found
        click(QStringLiteral("Search"));
        EXPECT_FALSE(watch.released()) << "the window waited on the pipe";
    }
    QStringList told = popup->shown;
    told += dialogs->messages();
    // Named as the user knows the file, never by the machine's own folder.
    EXPECT_TRUE(told.join(u'|').contains(QStringLiteral("A pipe stands at %1").arg(letterFile(u'e')))) << told.join(u'|').toStdString();
    EXPECT_FALSE(told.join(u'|').contains(pipe)) << told.join(u'|').toStdString();
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("egg"));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";
}
