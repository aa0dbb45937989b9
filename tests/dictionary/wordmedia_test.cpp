// A word's media files as its rows open them, the reading durations, and the word page export.
#include "dictionary/m0602com.h"
#include "openerwatch.h"
#include "dictsupport.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "settingsfile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The window that asks for a viewer, which it is to stand over.
QObject askerObject;
// Built after askerObject because the two are declared in that order in one source file; the other
// way round it would be made from an object not yet constructed.
const plat::Opener asker = plat::OpenerStandIn::of(askerObject);
} // namespace

using namespace plat;

namespace {
// apple as the form shows it: two meanings and its audio file.
void showApple(DictWordModel& form) {
    form.txtalp = "A";
    form.rows[4].txt2 = "noun";
    // The trailing blank matters to the page test, whose line ends right after "fruit".
    form.rows[4].txt3 = "a sweet fruit ";
    form.rows[5].txt2 = "";
    form.rows[5].txt3 = "a tree";
    // i - 21 picks the label, so row 22 gets "Document:". Just row 21 gets a file name below,
    // which is why the page lists audio lines alone.
    for (int i = 21; i <= 24; ++i) form.rows[size_t(i)].txt2 = QStringList{"Audio :", "Document:", "Picture :", "Video :"}[i - 21];
    form.rows[21].txt3 = "apple.wav";
}
} // namespace

// A viewer asked for, as the viewers would take it.
struct Asked {
    AppContext::Viewer viewer;
    QString path, minutes;
    bool keepCountdown;
};

class WordMedia : public SettingsFileTest {
protected:
    DictWordModel form;
    QList<Asked> requests;
    void SetUp() override {
        SettingsFileTest::SetUp();
        // The context is both sender and receiver, so the connection ends with it. The lambda runs
        // inside the emitting call, so requests is already filled when an opener returns.
        QObject::connect(context.get(), &AppContext::viewerRequested, context.get(),
                         [this](AppContext::Viewer v, const QString& path, const QString& minutes, bool keep) {
                             requests << Asked{v, path, minutes, keep};
                         });
        showApple(form);
    }
};

// The folder comes from the form's letter and the file name from the row: "A" gives awords and row
// 21 gives apple.wav.
TEST_F(WordMedia, EnglishAndRegionalPathsOfAMediaRow) {
    EXPECT_EQ(EnglishMediaPath(form, 21), "C:\\quenbar\\1Audios\\Dictionary\\English\\awords\\apple.wav");
    EXPECT_EQ(TickedRegionalLanguage(form), std::nullopt);
    form.mnuregi[2] = {"3. Telugu", true, true};  // item 2 carries language 3
    ASSERT_EQ(TickedRegionalLanguage(form), 3);
    EXPECT_EQ(RegionalMediaPath(form, 21, 3), "C:\\quenbar\\1Audios\\Dictionary\\Regional3\\awords\\apple.wav");
    // The item stays ticked and just its caption changes. The language is the number the caption
    // starts with, so the 2 at the end of this one does not count.
    form.mnuregi[2].caption = "&Regional2";
    EXPECT_EQ(TickedRegionalLanguage(form), std::nullopt);
}

TEST_F(WordMedia, APronunciationCodeWithoutAPictureShowsTheBlank) {
    writeFile("c:\\quenbar\\dba\\dic\\pdic\\pron\\p12.jpg", "jpg");
    // The code is trimmed and cut to three characters, so " p123" looks for p12.jpg. p99 has no
    // picture and yields p58.jpg, though the test writes no such file.
    EXPECT_EQ(LoadPronunciationPicture(" p123"), "c:\\quenbar\\dba\\dic\\pdic\\pron\\p12.jpg");
    EXPECT_EQ(LoadPronunciationPicture("p99"), "c:\\quenbar\\dba\\dic\\pdic\\pron\\p58.jpg");
}

TEST_F(WordMedia, OpenersAskForTheirViewerWithThePath) {
    writeFile("C:\\quenbar\\b.wav", "RIFF");
    // A blank path gives 1, a message and no request. A path to a missing file still gives 0 and a
    // request, as C:\a.wav shows, with empty minutes and the countdown kept by default.
    EXPECT_EQ(PlayDictMedia(*context, asker, "  "), 1);
    EXPECT_EQ(PlayDictMedia(*context, asker, " C:\\quenbar\\b.wav ", "4", false), 0);
    EXPECT_EQ(PlayDictMedia(*context, asker, "C:\\a.wav"), 0);
    QString pdf = "C:\\d\\x.PDF", pdfMixed = "C:\\d\\x.Pdf", picture = " C:\\p\\x.jpg ";
    OpenDictDocument(*context, asker, pdf);
    // The spelling of the extension decides the viewer: PDF goes to Pdf, while Pdf goes to
    // Documents.
    OpenDictDocument(*context, asker, pdfMixed, "2");
    OpenDictPicture(*context, asker, picture, "7");
    // A missing clip or picture is said to be not found by its viewer, once.
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter File Name"});
    using V = AppContext::Viewer;
    struct Want {
        V viewer;
        QString path, minutes;
        bool keep;
    } want[] = {{V::Video, "C:\\quenbar\\b.wav", "4", false},
                {V::Video, "C:\\a.wav", "", true},
                {V::Pdf, "C:\\d\\x.PDF", "", false},
                {V::Documents, "C:\\d\\x.Pdf", "2", false},
                {V::Pictures, "C:\\p\\x.jpg", "7", false}};
    // Stops the test on a wrong count, since the loop below indexes five requests.
    ASSERT_EQ(requests.size(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(requests[k].viewer, want[k].viewer) << k;
        EXPECT_EQ(requests[k].path, want[k].path) << k;
        EXPECT_EQ(requests[k].minutes, want[k].minutes) << k;
        EXPECT_EQ(requests[k].keepCountdown, want[k].keep) << k;
    }
}

// A bad first answer settles both: after "x" each duration becomes 3 and the "9" is not used. A
// bad second answer keeps the first. A blank answer, or none, falls back to 3 without a message.
TEST_F(WordMedia, ReadingDurationsAskEnglishThenRegional) {
    struct Case {
        std::optional<QString> first, second;
        QString english, regional;
        QStringList messages;
    } cases[] = {
        {"5", "abc", "5", "3", {"Enter Valid number"}},
        {"", std::nullopt, "3", "3", {}},
        {" 2.5 ", "4", "2.5", "4", {}},
        {"x", "9", "3", "3", {"Enter Valid number"}},
        {"5", "1,000", "5", "3", {"Enter Valid number"}},  // a grouping comma: no number
    };
    for (const Case& c : cases) {
        // A new script for each case drops answers left unused, such as the "9" after "x", and
        // starts with no messages. It must be installed before the call that asks.
        dialogs = std::make_shared<ScriptedDialogs>();
        Services s = services();
        s.dialogs = dialogs;
        installServices(s);
        dialogs->type(c.first);
        dialogs->type(c.second);
        QString english = "old", regional = "old";
        EXPECT_EQ(AskReadingDurations(english, regional, 2), 0);
        EXPECT_EQ(english, c.english);
        EXPECT_EQ(regional, c.regional);
        EXPECT_EQ(dialogs->messages(), c.messages);
        EXPECT_EQ(dialogs->asked.front().title, "English Language");
        EXPECT_EQ(dialogs->asked.front().proposed, "3");
    }
    QString english = "old", regional = "old";
    EXPECT_EQ(AskReadingDurations(english, regional, 1), 1);
    EXPECT_EQ(english, "old");
    EXPECT_EQ(DurationsTip("12345678", "4"), "12345678      :      4");
    // The English part comes back as its first five characters, 12345 out of 12345678, while the
    // regional part is what follows the colon.
    EXPECT_EQ(EnglishMinutes("12345678      :      4"), "12345");
    EXPECT_EQ(RegionalMinutes("5      :      1.25"), "1.25");
}

TEST_F(WordMedia, TheWordPageOfApple) {
    // Four lines are fixed, each meaning adds a rule and a text line, and the audio file adds two
    // paths: 4 + 2 * 2 + 2 = 10. A meaning with an empty txt2 starts at the arrow.
    const QStringList want = {
        " [ apple ]",
        "",
        "*--------------------------------------------*",
        "noun  <==>  a sweet fruit",
        "*--------------------------------------------*",
        "<==>  a tree",
        "*-----------------Media Files-----------------*",
        "Audio :(English)C:\\quenbar\\1Audios\\Dictionary\\English\\apple.wav",
        "Audio :(Regional)C:\\quenbar\\1Audios\\Dictionary\\Regional\\apple.wav",
        "*-----------------  - 0 -  -----------------*",
    };
    EXPECT_EQ(WordPageLines(form, " apple "), want);

    DictWordModel empty;
    EXPECT_EQ(WordPageLines(empty, "x").size(), 4);
}

TEST_F(WordMedia, ExportWritesTheWordPageAndReplacesItTheNextTime) {
    makeDirs("C:\\quenbar\\2Docs\\Dictionary");
    const QString file = "C:\\quenbar\\2Docs\\Dictionary\\apple.dat";
    EXPECT_EQ(WordPageToDocument(form, " apple ", context->fileAidTable()), 0);
    const QByteArray first = fileBytes(file);
    EXPECT_EQ(first, WordPageLines(form, "apple").join("\r\n").toLatin1() + "\r\n");
    // An emptied meaning drops out of the page, so the second export is shorter. Bytes left over
    // from the first one would show up in the comparisons below.
    form.rows[5].txt3.clear();
    WordPageToDocument(form, "apple", context->fileAidTable());
    EXPECT_EQ(fileBytes(file), WordPageLines(form, "apple").join("\r\n").toLatin1() + "\r\n");
    EXPECT_LT(fileBytes(file).size(), first.size());
    EXPECT_EQ(dialogs->messages().last(), "apple is printed.Refer:C:\\quenbar\\2Docs\\Dictionary\\apple.dat");
}

TEST_F(WordMedia, ExportTakesOnlyAPlainWordAndAnExistingFolder) {
    writeSettingsFile(patternedSettings());
    makeDirs("C:\\quenbar\\2Docs\\Dictionary");
    // From 2Docs\Dictionary the first word would climb to C:\quenbar\dba\fat. A refusal returns 0
    // just as a finished export does, so the test looks at the messages and the settings file
    // instead.
    for (const QString word : {"..\\..\\dba\\fat\\lumq1620", "a/b", "*"}) {
        EXPECT_EQ(WordPageToDocument(form, word, context->fileAidTable()), 0);
        EXPECT_TRUE(changedOffsets().isEmpty()) << word.toStdString();
    }
    EXPECT_EQ(dialogs->messages().size(), 3);
    EXPECT_FALSE(dialogs->messages().contains(QStringLiteral("Enter Word to be printed:")));

    WordPageToDocument(form, "  ", context->fileAidTable());
    EXPECT_EQ(dialogs->messages().last(), "Enter Word to be printed:");

    // Entry 31 supplies the export folder, closing backslash included. The folder is not created
    // on demand, and the failure is reported through popup, not through dialogs.
    context->fileAidTable().setTxt(31, "C:\\nowhere\\");
    WordPageToDocument(form, "apple", context->fileAidTable());
    EXPECT_TRUE(popup->shown.last().startsWith("C:\\nowhere\\apple.dat File Not Found: ")) << popup->shown.last().toStdString();
    EXPECT_FALSE(popup->shown.last().contains(plat::drivesRoot()));  // the C: path, never the host folder
    EXPECT_FALSE(QFile::exists(host("C:\\nowhere\\apple.dat")));
}
