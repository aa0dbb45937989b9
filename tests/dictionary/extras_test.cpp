// The dictionary's side routines without windows: the regional languages file, the language
// menu operations, the grammar text, the pronunciation keys and the side screens' layouts.
#include "dictionary/extralayouts.h"
#include "dictionary/grammartext.h"
#include "dictionary/m0605sit.h"
#include "dictionary/m0602com.h"
#include "dictionary/m0609lan.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "fixture.h"
#include "lists/listrecords.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// Copies the two bytes as they lie in memory, so on a little-endian machine 52 gives the bytes 34
// 00 in hex, the order the expected records are built in.
QByteArray le16(int16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); }
// The last argument cuts text longer than the width, so the result is exactly width bytes:
// padded("Tamil", 30) is five letters and 25 spaces.
QByteArray padded(const QByteArray& t, int width) { return t.leftJustified(width, ' ', true); }

// The rows of a languages form, as plain strings.
struct Rows : ListRowsView {
    // Slot 0 stays unused, so row n is index n and 52 rows need 53 slots. The edits play the text
    // boxes a save reads names from, the captions the check boxes that a load and a save fill.
    QString captions[53], edits[53];
    bool editShown[53] = {};
    int rowCount() const override { return 52; }
    QString caption(int r) const override { return captions[r]; }
    void setCaption(int r, const QString& t) override { captions[r] = t; }
    void setToolTip(int, const QString&) override {}
    // No row counts as ticked, so nothing these tests see can depend on a tick.
    int checkValue(int) const override { return 0; }
    QString editText(int r) const override { return edits[r]; }
    void setEditText(int r, const QString& t) override { edits[r] = t; }
    void setEditVisible(int r, bool v) override { editShown[r] = v; }
};

// The media roots under C:\quenbar that get folders for a language. The tests check them one by
// one, since a root is dealt with separately from the others.
const char* const kRoots[] = {"1Audios", "2Docs", "3Pictures", "5Videos", "3Audios"};

// The Regional items as a fresh E-DICTIONARY has them.
struct FreshDictionary : DictWordModel {
    // Items count from 1, like the languages. Both flags start false, and the placeholder caption
    // "&Regional1" is how the tests recognise an item that no language has taken.
    FreshDictionary() {
        for (int k = 1; k <= kRegional; ++k) mnuregi[size_t(k)] = {QStringLiteral("&Regional%1").arg(k), false, false};
    }
};
} // namespace

class Languages : public SuiteTest {
protected:
    // Only the Dictionary folders are made here and none for a language, so a regional folder
    // found later was made by the code under test, unless the test made it itself.
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs("C:\\quenbar\\dba\\fat");
        for (const char* root : kRoots) makeDirs(QStringLiteral("C:\\quenbar\\") + root + QStringLiteral("\\Dictionary"));
    }
    // Records count from 1 and are 100 bytes long: record 5 is bytes 400 to 499 of the file.
    QByteArray languageRecord(int n) const { return record(lang::kFile, lang::kRecordLength, n); }
    // Sorted by name, so the result can be compared directly with a list from a to z. A folder
    // that does not exist gives an empty list too, which is how the tests see that nothing was
    // made.
    QStringList letterFolders(const char* root, int language) const {
        QString folder = DictMediaFolder(QString::fromLatin1(root), language);
        return QDir(host(folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(Languages, TheDefaultFileHoldsFiftyTwoRecordsAtTheirOffsets) {
    ASSERT_EQ(MakeDefaultLanguages(), 0);
    // 52 records of 100 bytes, with no header before them and nothing after.
    ASSERT_EQ(fileBytes(lang::kFile).size(), 5200);
    struct Case { int n; QByteArray name, folder; };
    for (const Case& c : {Case{7, "7. Regional07", "regio07"}, Case{12, "12. Regional12", "regio12"}, Case{52, "52. Regional52", "regio52"}}) {
        SCOPED_TRACE(c.n);
        // The fields add up to 100 bytes: the number at offset 0, the name at 2, "C:" at 50, the
        // folder code at 68 and 22 zero bytes from 78. The later tests cut the name out with
        // mid(2, 30) and the code with mid(68, 10), so a field of another size would shift them.
        QByteArray expected = le16(int16_t(c.n)) + padded(c.name, 30) + le16(int16_t(c.n)) + le16(1) + le16(1) + le16(0) +
                              le16(1) + le16(0) + le16(1) + le16(0) + le16(0) + "C:" + le16(52) + QByteArray(10, ' ') +
                              le16(0) + le16(1) + padded(c.folder, 10) + QByteArray(22, '\0');
        EXPECT_EQ(languageRecord(c.n), expected);
    }
}

TEST_F(Languages, DefaultNamesCarryTwoDigits) {
    struct Case { int16_t i; const char* code; const char* name; };
    // The numbers on either side of the range, 0 and 53, return 0 like the good ones. What marks
    // them is the bare code "regio" and the empty name, so a caller can't tell them by the result.
    for (const Case& c : {Case{1, "regio01", "Regional01"}, Case{7, "regio07", "Regional07"}, Case{12, "regio12", "Regional12"},
                          Case{52, "regio52", "Regional52"}, Case{0, "regio", ""}, Case{53, "regio", ""}}) {
        QString code, name;
        EXPECT_EQ(DefaultLanguageName(c.i, code, name), 0);
        EXPECT_EQ(code, c.code) << c.i;
        EXPECT_EQ(name, c.name) << c.i;
    }
}

TEST_F(Languages, ARenamedLanguageKeepsItsOtherFields) {
    MakeDefaultLanguages();
    Rows rows;
    FileInfo fi;
    fi.FullPath = lang::kFile;
    ASSERT_EQ(LoadLanguages(fi, rows), 0);
    // A default name carries its number: the check box shows it once.
    EXPECT_EQ(rows.captions[7], "7. Regional07");
    EXPECT_EQ(rows.captions[12], "12. Regional12");
    EXPECT_EQ(rows.edits[1], "1. Regional01");
    // Taken after the load and before the save, so any difference found below was made by the
    // save.
    const QByteArray before = fileBytes(lang::kFile);
    rows.edits[5] = "Tamil";
    rows.edits[6] = "";
    // The boxes are opened by hand because the form double starts with them hidden; otherwise the
    // check that saving closes box 5 would prove nothing.
    for (int i = 1; i <= 52; ++i) rows.editShown[i] = true;
    ASSERT_EQ(SaveLanguages(fi, rows), plat::ShownSave::Saved);
    const QByteArray after = fileBytes(lang::kFile);
    EXPECT_EQ(languageRecord(5).mid(2, 30), padded("Tamil", 30));
    EXPECT_EQ(languageRecord(6).mid(2, 30), QByteArray(30, ' '));
    QList<int> changed;
    // Byte k belongs to record k / 100 + 1: a change at offset 402, the first letter of record 5's
    // name, gives 4 and passes, while one at 700 gives 7 and fails.
    for (int k = 0; k < after.size(); ++k)
        if (after[k] != before[k]) changed << k;
    for (int k : changed) EXPECT_TRUE(k / 100 == 4 || k / 100 == 5) << "offset " << k;  // names of records 5 and 6 only
    // The folder code keeps the number and does not follow the new name, so media already stored
    // for language 5 stay where they are looked for.
    EXPECT_EQ(languageRecord(5).mid(68, 10), padded("regio05", 10));
    EXPECT_EQ(rows.captions[5], "5. Tamil");
    // Straight after a save an empty name leaves the space behind the point. Loading the same
    // record from the file gives "6." without it, as checked at the end.
    EXPECT_EQ(rows.captions[6], "6. ");
    EXPECT_EQ(rows.captions[7], "7. Regional07");  // saved as it stood
    EXPECT_FALSE(rows.editShown[5]);
    LoadLanguages(fi, rows);
    EXPECT_EQ(rows.captions[6], "6.");
}

// A save the disk can't take says why and keeps the typed name open to be saved again.
TEST_F(Languages, ASaveTheDiskCantTakeSaysWhyAndKeepsTheTypedName) {
    MakeDefaultLanguages();
    Rows rows;
    FileInfo fi;
    fi.FullPath = lang::kFile;
    ASSERT_EQ(LoadLanguages(fi, rows), 0);
    const QByteArray before = fileBytes(lang::kFile);
    rows.edits[5] = "Tamil";
    rows.editShown[5] = true;
    // Drops what was asked so far, so the list compared below holds the messages of this save
    // alone.
    dialogs->asked.clear();
    // A free space of zero makes the write fail. It is put back with -1 before the checks, because
    // the second save below has to succeed in the same test.
    plat::setFreeDiskBytes(0);
    const plat::ShownSave saved = SaveLanguages(fi, rows);
    plat::setFreeDiskBytes(-1);
    EXPECT_EQ(saved, plat::ShownSave::Failed);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Error:Save: No space left on device")});
    // The stored list must be untouched byte for byte: a failed save may not leave it half
    // written.
    EXPECT_EQ(fileBytes(lang::kFile), before);
    EXPECT_TRUE(rows.editShown[5]);
    EXPECT_EQ(rows.edits[5], "Tamil");
    // The second save uses the text still standing in the box; nothing is typed again in between.
    EXPECT_EQ(SaveLanguages(fi, rows), plat::ShownSave::Saved);
    EXPECT_EQ(languageRecord(5).mid(2, 30), padded("Tamil", 30));
}

// The number shows once whether the name carries it or not; only its own number counts.
TEST_F(Languages, ACheckBoxShowsItsNumberOnce) {
    MakeDefaultLanguages();
    FileInfo fi;
    fi.FullPath = lang::kFile;
    struct Case { int row; const char* name; const char* caption; };
    // The point has to be part of the comparison. "12. Tamil" in row 1 begins with the digit 1 but
    // not with "1.", so it becomes "1. 12. Tamil"; "7. Regional07" in row 7 does begin with "7."
    // and stays as it is.
    const Case cases[] = {{5, "Tamil", "5. Tamil"}, {7, "7. Regional07", "7. Regional07"}, {3, "3. Hindi", "3. Hindi"},
                          {1, "12. Tamil", "1. 12. Tamil"}, {12, "1. Urdu", "12. 1. Urdu"}};
    Rows rows;
    for (const Case& c : cases) rows.edits[c.row] = c.name;
    ASSERT_EQ(SaveLanguages(fi, rows), plat::ShownSave::Saved);
    for (const Case& c : cases) {
        EXPECT_EQ(languageRecord(c.row).mid(2, 30), padded(c.name, 30)) << c.row;  // the name as typed
        EXPECT_EQ(rows.captions[c.row], c.caption) << c.row;
    }
    // A second, empty form, so these captions can come only from the file and not from what the
    // save above set.
    Rows loaded;
    ASSERT_EQ(LoadLanguages(fi, loaded), 0);
    for (const Case& c : cases) EXPECT_EQ(loaded.captions[c.row], c.caption) << c.row;
}

// Two copies on one drives root show the languages; the other renames one and saves first.
// Ours then saves its own renaming of the same row: asked, naming it. No writes ours over theirs;
// Yes keeps and shows theirs and writes nothing; a save with nobody else's in between asks
// nothing, and a renaming of another row keeps theirs and asks nothing.
TEST_F(Languages, AnotherCopysSavedNamesAreNeverWrittenOverUnasked) {
    const struct {
        const char* what;
        int ourRow;                     // the row we rename ("Hindi")
        std::optional<int16_t> answer;  // none: nothing asked
        const char* stored5;            // record 5's name afterwards
        const char* stored7;            // record 7's
        const char* caption5;           // our check box 5
        plat::ShownSave result;
    } cases[] = {
        {"No writes ours", 5, plat::vbNo, "Hindi", "7. Regional07", "5. Hindi", plat::ShownSave::Saved},
        {"Yes keeps theirs", 5, plat::vbYes, "Tamil", "7. Regional07", "5. Tamil", plat::ShownSave::TheirsShown},
        {"another row keeps theirs", 7, std::nullopt, "Tamil", "Hindi", "5. Tamil", plat::ShownSave::Saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the default names again. Otherwise the names saved by the case
        // before would appear in the question, which must quote "5. Regional05".
        MakeDefaultLanguages();
        FileInfo fi;
        fi.FullPath = lang::kFile;
        Rows ours;
        // Ours has to load before the other copy saves: that makes the names it holds out of date
        // by the time it saves its own.
        ASSERT_EQ(LoadLanguages(fi, ours), 0);
        {
            // While this block runs, whatever the suite keeps in its installed context belongs to
            // the second copy, so its load and save leave ours none the wiser.
            AppContext other;
            plat::setInstalledContext(&other);
            Rows theirs;
            FileInfo ofi;
            ofi.FullPath = lang::kFile;
            LoadLanguages(ofi, theirs);
            theirs.edits[5] = QStringLiteral("Tamil");
            const plat::ShownSave saved = SaveLanguages(ofi, theirs);
            // Our context is put back before the result is checked. A failing ASSERT leaves the
            // test at once, and the installed pointer would then still point to the destroyed
            // local context.
            plat::setInstalledContext(context.get());
            ASSERT_EQ(saved, plat::ShownSave::Saved);
        }
        dialogs->asked.clear();
        ours.edits[size_t(c.ourRow)] = QStringLiteral("Hindi");
        // The answer has to be waiting before the save, since the question comes up in the middle
        // of it.
        if (c.answer) dialogs->answer(*c.answer);
        EXPECT_EQ(SaveLanguages(fi, ours), c.result);
        // The question quotes the row as ours loaded it, "5. Regional05", and neither the other
        // copy's "Tamil" nor the newly typed "Hindi".
        EXPECT_EQ(dialogs->messages(),
                  c.answer ? QStringList{plat::changedQuestion(QStringLiteral("Row 5 (5. Regional05) of the list of regional languages"))}
                           : QStringList());
        EXPECT_EQ(languageRecord(5).mid(2, 30), padded(c.stored5, 30));
        EXPECT_EQ(languageRecord(7).mid(2, 30), padded(c.stored7, 30));
        EXPECT_EQ(ours.captions[5], c.caption5);
        // The box closes in all three cases, also where Yes dropped what was typed; only a failed
        // save keeps it open.
        EXPECT_FALSE(ours.editShown[size_t(c.ourRow)]);

        // Neither copy has touched row 9. This save going through without a question shows that
        // the first one settled the conflict, whichever answer was given, and that it does not
        // come back with the next change.
        dialogs->asked.clear();
        ours.edits[9] = QStringLiteral("Urdu");
        EXPECT_EQ(SaveLanguages(fi, ours), plat::ShownSave::Saved);
        EXPECT_TRUE(dialogs->messages().isEmpty());
        EXPECT_EQ(languageRecord(9).mid(2, 30), padded("Urdu", 30));
    }
}

TEST_F(Languages, SavingWithoutTheFileWritesNothing) {
    Rows rows;
    // The path stays empty, as when no languages file was picked. The result is still Saved, so
    // only the message tells the user that nothing was written.
    FileInfo fi;
    EXPECT_EQ(SaveLanguages(fi, rows), plat::ShownSave::Saved);
    EXPECT_EQ(dialogs->messages(), QStringList{"Regional Languages File Not Found."});
    EXPECT_TRUE(fileBytes(lang::kFile).isEmpty());
}

TEST_F(Languages, AddPutsALanguageOnTheFirstUnusedItemAndMakesItsFolders) {
    FreshDictionary dic;
    // The two numbers differ on purpose: language 5 goes on item 1, the first free one, while the
    // folders are named after the language, Regional5.
    ASSERT_EQ(AddLanguageMenu(dic, 5, "5. Regional05"), 0);
    EXPECT_EQ(dic.mnuregi[1].caption, "5. Regional05");
    EXPECT_TRUE(dic.mnuregi[1].visible);
    EXPECT_FALSE(dic.mnuregi[1].checked);
    EXPECT_EQ(dic.mnuregi[2].caption, "&Regional2");
    // The folders run from awords to zwords, 26 under each of the five roots.
    QStringList letters;
    for (char c = 'a'; c <= 'z'; ++c) letters << QStringLiteral("%1words").arg(QChar(c));
    for (const char* root : kRoots) EXPECT_EQ(letterFolders(root, 5), letters) << root;

    // A file put by hand into the new folders is where the dictionary's ticked item reads.
    dic.mnuregi[1].checked = true;
    dic.txtalp = "A";
    dic.rows[21].txt3 = "apple.wav";
    // The answer is the number of the language, 5, and not the place of the ticked item, which is
    // 1. Mixing them up would lead to the folders of another language.
    const std::optional<int> language = TickedRegionalLanguage(dic);
    ASSERT_EQ(language, 5);
    const QString path = RegionalMediaPath(dic, 21, *language);
    // The path is put together from row 21's root, 1Audios, the language's folder, the letter in
    // txtalp made small ("A" gives awords) and the file name in txt3.
    EXPECT_EQ(path, "C:\\quenbar\\1Audios\\Dictionary\\Regional5\\awords\\apple.wav");
    writeFile(path, "RIFF");
    EXPECT_EQ(FileMissing(path), 0);
}

TEST_F(Languages, AddReusesAHiddenItemOfTheSameLanguage) {
    FreshDictionary dic;
    AddLanguageMenu(dic, 5, "5. Tamil");
    AddLanguageMenu(dic, 7, "7. Hindi");
    // Removing only hides the item. Its caption stays, and that is what lets the next add find the
    // same item again instead of using up another one.
    ASSERT_EQ(RemoveLanguageMenu(dic, 5, "5. Tamil"), 0);
    EXPECT_FALSE(dic.mnuregi[1].visible);
    EXPECT_EQ(dic.mnuregi[1].caption, "5. Tamil");
    AddLanguageMenu(dic, 5, "5. Tamil");
    EXPECT_TRUE(dic.mnuregi[1].visible);
    // The language went back to item 1, so the first free item, 3, still has its placeholder.
    EXPECT_EQ(dic.mnuregi[3].caption, "&Regional3");
    // On a visible item already: it goes on a further item as well.
    AddLanguageMenu(dic, 5, "5. Tamil");
    EXPECT_EQ(dic.mnuregi[3].caption, "5. Tamil");
    EXPECT_TRUE(dic.mnuregi[3].visible);
}

TEST_F(Languages, AFullMenuOrAnEmptyNameChangesNothing) {
    FreshDictionary dic;
    // Both %1 markers take the same number, so item 3 reads "3. L3". With all 20 items visible
    // there is none left to take.
    for (int k = 1; k <= 20; ++k) dic.mnuregi[size_t(k)] = {QStringLiteral("%1. L%1").arg(k), false, true};
    const auto before = dic.mnuregi;
    // A full menu returns 0 and gives a message, while an empty name further down returns 1. In
    // both cases no folders may be made, or the disk would hold folders for a language that is on
    // no menu.
    EXPECT_EQ(AddLanguageMenu(dic, 30, "30. Urdu"), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{"This Menu Holds 20 Languages Only"});
    EXPECT_TRUE(letterFolders("1Audios", 30).isEmpty());
    FreshDictionary fresh;
    // "9." is the caption a language with an empty name has after a load: a number and a point
    // with nothing behind them.
    EXPECT_EQ(AddLanguageMenu(fresh, 9, "9."), 1);
    EXPECT_EQ(fresh.mnuregi[1].caption, "&Regional1");
    EXPECT_TRUE(letterFolders("1Audios", 9).isEmpty());
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(dic.mnuregi[size_t(k)].caption, before[size_t(k)].caption);
}

TEST_F(Languages, AnExistingLanguageFolderIsNotFilledAgain) {
    // The folder is made by hand and left empty. It must stay empty, while 3Audios, which has none
    // yet, gets its 26: whether the folder exists is looked at root by root.
    makeDirs("C:\\quenbar\\2Docs\\Dictionary\\Regional4");
    FreshDictionary dic;
    AddLanguageMenu(dic, 4, "4. Bengali");
    EXPECT_TRUE(letterFolders("2Docs", 4).isEmpty());
    EXPECT_EQ(letterFolders("3Audios", 4).size(), 26);
}

TEST_F(Languages, LibraryMatchesTheCaptionsFirstTwoCharacters) {
    struct Case { const char* onMenu; const char* given; bool hidden; };
    // Two characters are enough to tell the numbers 1 to 52 apart, since a single digit brings its
    // point along: "1." differs from "12". Comparing one character would hide "12. Telugu" when
    // "1. Tamil" is removed.
    for (const Case& c : {Case{"1. Tamil", "12. Telugu", false}, Case{"12. Telugu", "12. Telugu", true},
                          Case{"1. Tamil", "1. Tamil", true}, Case{"12. Telugu", "1. Tamil", false}}) {
        SCOPED_TRACE(std::string(c.onMenu) + " / " + c.given);
        FreshDictionary dic;
        dic.mnuregi[1] = {c.onMenu, true, true};
        dialogs->asked.clear();
        // The number passed is 0 throughout, so the match can rest only on the caption.
        RemoveLanguageMenu(dic, 0, c.given);
        EXPECT_EQ(!dic.mnuregi[1].visible, c.hidden);
        // Hiding an item does not clear its tick.
        EXPECT_TRUE(dic.mnuregi[1].checked);
        EXPECT_EQ(dialogs->messages(), c.hidden ? QStringList{} : QStringList{QString(c.given) + " Not Found."});
    }
}

TEST_F(Languages, TheReaderItemTicksUnticksAndTakesAnotherLanguage) {
    ReaderModel& reader = context->reader();
    struct Step { int16_t n; const char* caption; const char* shown; bool ticked; };
    // The steps share one reader and build on each other: the same language a second time unticks
    // the item but leaves its caption, and another language replaces the caption and ticks it. The
    // spaces around " 7. Hindi " are trimmed away.
    for (const Step& s : {Step{5, "5. Tamil", "5. Tamil", true}, Step{5, "5. Tamil", "5. Tamil", false},
                          Step{7, " 7. Hindi ", "7. Hindi", true}, Step{12, "12. Urdu", "12. Urdu", true},
                          Step{12, "12. Urdu", "12. Urdu", false}}) {
        EXPECT_EQ(SetReaderLanguage(reader, s.n, s.caption), 0);
        EXPECT_EQ(reader.regionalCaption(), s.shown) << s.n;
        EXPECT_EQ(reader.regionalTicked(), s.ticked) << s.n;
    }
}

TEST(GrammarText, FortyLinesInTopicOrderWithTheSeparatorTwentieth) {
    const QString text = GrammarText();
    ASSERT_TRUE(text.endsWith("\r\n"));
    const QStringList lines = text.chopped(2).split("\r\n");
    ASSERT_EQ(lines.size(), 40);
    // After splitting at the pairs no single CR or LF may be left, so the text uses one kind of
    // line break throughout.
    for (const QString& l : lines) EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r'));
    EXPECT_EQ(lines[19], "*" + QString(64, u'-') + "*");
    // The number is how many lines a topic takes. The counts add up to 39, and the separator makes
    // 40.
    const std::pair<const char*, int> topics[] = {
        {"Parts of speech", 1}, {"Nouns", 2}, {"Adjectives", 3}, {"Pronouns", 2}, {"Verbs", 4}, {"Adverbs", 1},
        {"Preposition", 2}, {"Conjunction", 2}, {"Interjection", 2}, {"Sentences", 2}, {"Phrase/Clause", 1},
        {"Idioms", 2}, {"Punctuation", 2}, {"Capital Letters", 2}, {"Spelling Rules", 1}, {"Formation of words", 3},
        {"Figures of speech", 3}, {"Structures", 2}, {"Composition", 2}};
    int at = 0;
    for (const auto& [heading, count] : topics) {
        // The first nine topics take 19 lines (1+2+3+2+4+1+2+2+2), so index 19 is the separator.
        // It belongs to no topic and is stepped over.
        if (at == 19) ++at;
        SCOPED_TRACE(heading);
        ASSERT_TRUE(lines[at].startsWith(heading));
        EXPECT_TRUE(lines[at].contains(":-"));
        // The further lines of a topic are indented by 13 spaces, which tells them from a line
        // with a new heading.
        for (int k = 1; k < count; ++k) EXPECT_TRUE(lines[at + k].startsWith(QString(13, u' ')));
        at += count;
    }
    EXPECT_EQ(at, 40);
}

TEST(PronunciationKeys, SymbolsMoveOnAndTheBackSpaceBlanksTheSlotBefore) {
    DictWordModel dic;
    // The slot is the one the next symbol goes into, and the click returns its new value. The
    // caller has to pass that value to the next click: keys 5 and 12 fill slots 1 and 2 and leave
    // 3.
    int slot = 1;
    slot = PronunciationKeyClick(dic, slot, 5);
    slot = PronunciationKeyClick(dic, slot, 12);
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(dic.txtpicno[1], "p05");
    EXPECT_EQ(dic.txtpicno[2], "p12");
    // The back-space works on the slot before the current one: from 3 it puts the blank "p58" in
    // slot 2 and returns 2, so the next symbol replaces the blank.
    slot = PronunciationKeyClick(dic, slot, kBackSpaceKey);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(dic.txtpicno[2], "p58");
    EXPECT_EQ(dic.txtpicno[1], "p05");
    EXPECT_EQ(dic.p[2], PronunciationPicture("p58"));

    // Only slots 1 to 30 are written.
    const auto before = dic.txtpicno;
    // At slot 1 there is nothing before to blank, so the slot must not drop to 0.
    EXPECT_EQ(PronunciationKeyClick(dic, 1, kBackSpaceKey), 1);
    EXPECT_EQ(PronunciationKeyClick(dic, 31, 7), 31);
    EXPECT_EQ(PronunciationKeyClick(dic, 0, 7), 0);
    EXPECT_EQ(dic.txtpicno, before);
    // 31 means full: slot 30 is still written and the slot moves on to 31, where further symbols
    // change nothing. The back-space works from there and blanks slot 30.
    EXPECT_EQ(PronunciationKeyClick(dic, 30, 9), 31);
    EXPECT_EQ(dic.txtpicno[30], "p09");
    EXPECT_EQ(PronunciationKeyClick(dic, 31, kBackSpaceKey), 30);
    EXPECT_EQ(dic.txtpicno[30], "p58");
}

TEST(ExtraLayouts, KeysStandInThreeRowsWithTheBackSpaceWide) {
    const auto keys = LayoutPronunciationKeys();
    struct Case { int k; plat::TwipsRect r; };
    // Keys stand 470 apart and rows 545. Key 26 is at 600 + 25 x 470 = 12350 and ends the first
    // row; key 53 starts the third, and key 66 is at 600 + 13 x 470 = 6710. Key 67 is the
    // back-space, with a size of its own.
    for (const Case& c : {Case{1, {600, 545, 420, 500}}, Case{26, {12350, 545, 420, 500}}, Case{27, {600, 1090, 420, 500}},
                          Case{51, {11880, 1090, 420, 500}}, Case{53, {600, 1635, 420, 500}}, Case{66, {6710, 1635, 420, 500}},
                          Case{67, {12100, 1635, 650, 470}}}) {
        EXPECT_EQ(keys[size_t(c.k)], c.r) << c.k;
    }
}

// On a window narrower than the designed rows the keys wrap: 10230 twips (682 pixels) hold
// (10230 - 2 x 600 - 420) / 470 + 1 = 19 keys to a row, so 66 keys take four rows (19, 19, 19, 9)
// and the back-space stands after the short last row, 220 right of column 18's left.
// 11500 twips hold 22 keys a row: three full rows, and the back-space on a row of its own.
TEST(ExtraLayouts, KeysWrapToANarrowWindow) {
    EXPECT_EQ(LayoutPronunciationKeys(kPronunciationKeysWidth), LayoutPronunciationKeys());
    EXPECT_EQ(PronunciationKeysHeight(LayoutPronunciationKeys()), 1635 + 500 + 545);
    struct Case { double width; int k; plat::TwipsRect r; };
    // At 10230, key 66 is the ninth in the fourth row: 600 + 8 x 470 = 4360. The case of 20000
    // shows that a wider window does not lengthen the rows: key 27 still starts the second one.
    for (const Case& c : {Case{10230, 19, {9060, 545, 420, 500}}, Case{10230, 20, {600, 1090, 420, 500}},
                          Case{10230, 66, {4360, 2180, 420, 500}}, Case{10230, 67, {8810, 2180, 650, 470}},
                          Case{11500, 66, {10470, 1635, 420, 500}}, Case{11500, 67, {600, 2180, 650, 470}},
                          Case{20000, 27, {600, 1090, 420, 500}}}) {
        const auto keys = LayoutPronunciationKeys(c.width);
        EXPECT_EQ(keys[size_t(c.k)], c.r) << c.width << " " << c.k;
        // The margin of 600 on the right must stay free for all 67 keys, the wide back-space
        // included.
        for (size_t k = 1; k <= 67; ++k) EXPECT_LE(keys[k].left + keys[k].width + 600, c.width) << c.width << " " << k;
    }
    // The height is the lowest bottom edge plus 545. At 10230 the last row holds symbol keys 500
    // high; at 11500 the back-space stands there alone, so its 470 counts.
    EXPECT_EQ(PronunciationKeysHeight(LayoutPronunciationKeys(10230)), 2180 + 500 + 545);
    EXPECT_EQ(PronunciationKeysHeight(LayoutPronunciationKeys(11500)), 2180 + 470 + 545);
}

TEST(ExtraLayouts, LanguagesMenuAndItsPopup) {
    ScreenMetrics sm;
    sm.Width = 15360;
    sm.Height = 10800;
    sm.WidthUnit = 150;
    sm.HeightUnit = 100;
    // The form is centred in the 11520 high area, which gives the top of (11520 - 10800) / 2 =
    // 360. The title, 9000 wide, is centred too: (15360 - 9000) / 2 = 3180.
    const LanguagesLayout L = ArrangeLanguagesForm(sm, QSizeF(15360, 11520));
    EXPECT_EQ(L.form, plat::TwipsRect(0, 360, 15360, 10800));
    EXPECT_EQ(L.title, plat::TwipsRect(3180, 100, 9000, 390));
    // First column left (15360 - 3300) / 16 = 753.75 -> 754; rows 400 high, 500 apart.
    EXPECT_EQ(L.chk1[1], plat::TwipsRect(754, 970, 3300, 400));
    // A text box starts 100 after its check box, 754 + 3300 + 100 = 4154, and the next column 100
    // after that box, at 7454. Columns are therefore 6700 apart and hold 13 rows, so row 14 starts
    // the second and row 52 ends the fourth.
    EXPECT_EQ(L.txtwcnt[1], plat::TwipsRect(4154, 970, 3200, 400));
    EXPECT_EQ(L.chk1[13], plat::TwipsRect(754, 6970, 3300, 400));
    EXPECT_EQ(L.chk1[14], plat::TwipsRect(7454, 970, 3300, 400));
    EXPECT_EQ(L.chk1[52], plat::TwipsRect(754 + 3 * 6700, 6970, 3300, 400));

    // The popup is a fifth of the screen's width and an eleventh of its height, centred both ways.
    // Its measures keep their fractions, while the check boxes' left edge above is rounded to
    // whole twips.
    const LanguagePopupLayout P = LayoutLanguagePopup(sm);
    EXPECT_EQ(P.form, plat::TwipsRect(6144, (10800 - 10800.0 / 11) / 2, 3072, 10800.0 / 11));
    EXPECT_DOUBLE_EQ(P.lbl1[0].left, 307.2);
    EXPECT_DOUBLE_EQ(P.lbl1[0].width, 3072 / 4.5);
    EXPECT_DOUBLE_EQ(P.lbl1[1].left, 307.2 + 3072 / 4.5 + 150);
    EXPECT_DOUBLE_EQ(P.lbl1[1].width, 3072 / 4.5 + 300);
    EXPECT_DOUBLE_EQ(P.lbl1[2].left, P.lbl1[1].left + P.lbl1[1].width + 150);
    EXPECT_DOUBLE_EQ(P.lbl1[2].width, P.lbl1[1].width);
    EXPECT_DOUBLE_EQ(P.lbl1[2].top, 10800.0 / 11 / 3);
}

// A languages file cut inside its last record: the names that can be read are shown and the
// damage said; Save after a Yes keeps the damaged file beside it and writes the list whole.
TEST_F(Languages, ADamagedListShowsWhatCanBeReadAndIsWrittenAnewAfterAYes) {
    MakeDefaultLanguages();
    const QByteArray whole = fileBytes(lang::kFile);
    // 5150 bytes are 51 whole records and the first half of record 52.
    writeFile(lang::kFile, whole.left(5150));
    Rows rows;
    FileInfo fi;
    fi.FullPath = lang::kFile;
    // Damage does not make the load fail: it returns 0, and the message is the only sign of it.
    ASSERT_EQ(LoadLanguages(fi, rows), 0);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Damaged: %1 ends inside record 52").arg(lang::kFile)));
    EXPECT_EQ(rows.captions[51], "51. Regional51");
    rows.edits[52] = "Konkani";
    dialogs->answer(plat::vbYes);
    ASSERT_EQ(SaveLanguages(fi, rows), plat::ShownSave::Saved);
    // The copy must hold the damaged bytes exactly as they were, so that whatever they still
    // contain is not lost with the rewrite.
    EXPECT_EQ(fileBytes(QString::fromLatin1(lang::kFile) + ".damaged"), whole.left(5150));
    ASSERT_EQ(fileBytes(lang::kFile).size(), 5200);
    EXPECT_EQ(languageRecord(52).mid(2, 30), padded("Konkani", 30));
    // The 51 records that could be read, 5100 bytes, come back unchanged; only the last one is
    // built anew.
    EXPECT_EQ(fileBytes(lang::kFile).left(5100), whole.left(5100));
    EXPECT_EQ(rows.captions[52], "52. Konkani");
}
