// The media format lists, the table text readers, subject folders and the viewers' layouts.
#include "writtencount.h"
#include "settingsfile.h"
#include "immutablefile.h"

#include "media/doclayouts.h"
#include "media/mformatlists.h"
#include "suite/subjectfolder.h"
#include "media/mtabletext.h"
#include "platform/recordfile.h"
#include "othercopy.h"

#include <functional>

using namespace plat;

namespace {
// load() passes just the bare name dformat1.dat with kind 2; the loader builds the folder part
// itself, and the path it builds has to be this one for writeList, record and load to work on the
// same file.
const QString kDocList = QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\dformat1.dat");

// Builds one list record byte for byte, apart from the code under test: record number at 0, a
// ten-character name at 4, count at 14 and twelve reserved bytes at 18, so 4 + 10 + 4 + 12 = 30.
QByteArray entryBytes(int32_t recNo, const char* name, int32_t count, QByteArray reserved = QByteArray(12, '\0')) {
    QByteArray b(30, '\0');
    putI32(b, 0, recNo);
    putText(b, 4, 10, QLatin1String(name));
    putI32(b, 14, count);
    // The replacement has to be twelve bytes long as well; any other length would change the
    // record's 30 bytes and shift each record after it in a list.
    b.replace(18, 12, reserved);
    return b;
}

class FormatListsTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        // Stops at the parent folder on purpose: the formats folder below it is left for
        // LoadFormatList to make, and writeList makes it for the tests that start from a ready
        // list.
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));
    }
    // A documents list of the given names, count in record 1.
    void writeList(const QList<const char*>& names) {
        QByteArray all;
        // Three names give the count fields 3, 2, 3: record 1 carries the length of the list,
        // while each later record repeats its own number there.
        for (int i = 0; i < names.size(); ++i)
            all += entryBytes(i + 1, names[i], i == 0 ? int32_t(names.size()) : i + 1);
        makeDirs(QStringLiteral("c:\\quenbar\\dba\\fat\\formats"));
        writeFile(kDocList, all);
    }
    // Reads the list as a window would show it. The loader puts "New" after the stored names, so
    // the result is one longer than the list in the file.
    QStringList load() {
        QString path;
        QStringList names;
        EXPECT_EQ(LoadFormatList(2, QStringLiteral("dformat1.dat"), path, names), 0);
        return names;
    }
    int32_t count() { return getI32(record(kDocList, 30, 1), 14); }
};
} // namespace

TEST(FormatListRecordTest, BytesRoundTripWithReservedCarried) {
    const QByteArray bytes = entryBytes(3, ".mp3", 3, patternedBytes(12));
    const FormatListRecord r = FormatListRecord::decode(bytes);
    EXPECT_EQ(r.RecNo, 3);
    // The name comes back at its full ten characters, here four of text and six blanks; code that
    // compares or shows it has to trim it first.
    EXPECT_EQ(r.Name, QStringLiteral(".mp3      "));
    EXPECT_EQ(writtenCount(r, FormatListRecord::oCount, 4), 3);
    EXPECT_EQ(r.encode(), bytes);
}

TEST_F(FormatListsTest, MissingListIsMadeWithItsFirstEntry) {
    // The kind is used directly as the index into kFormatKinds, so the table's entries 1 to 5 are
    // the ones in play.
    for (int16_t kind = 1; kind <= 5; ++kind) {
        QString path;
        QStringList names;
        // Two blanks follow the file name here and the path expected below has none, so the loader
        // must trim the name before it builds the path.
        ASSERT_EQ(LoadFormatList(kind, QString::fromLatin1(kFormatKinds[size_t(kind)].file) + "  ", path, names), 0);
        EXPECT_EQ(path, QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\") + kFormatKinds[size_t(kind)].file);
        EXPECT_EQ(names, QStringList({kFormatKinds[size_t(kind)].first, "New"}));
        // "New" belongs to the shown list alone: the file made holds a single record with a count
        // of 1.
        EXPECT_EQ(fileBytes(path), entryBytes(1, kFormatKinds[size_t(kind)].first, 1));
    }
}

using FormatListsWithoutFolder = SuiteTest;

// The loader makes the formats folder but not the folder above it. Without that one it returns 1,
// shows one popup and leaves the caller's names as they were, which the entry "kept" proves.
TEST_F(FormatListsWithoutFolder, ListWithoutItsParentFolderIsReported) {
    QString path;
    QStringList names{"kept"};
    EXPECT_EQ(LoadFormatList(1, QStringLiteral("aformat1.dat"), path, names), 1);
    EXPECT_EQ(names, QStringList{"kept"});
    EXPECT_EQ(popup->shown.size(), 1);
}

TEST_F(FormatListsTest, AddRenameAndRefusals) {
    writeList({".pdf", ".doc", ".txt"});
    FormatSaveOutcome out;
    // Added at the end; the list shows the name whole, the file keeps ten characters.
    ASSERT_EQ(SaveFormatEntry(kDocList, "New", ".longername", out), 0);
    EXPECT_EQ(out.added, QStringLiteral(".longername"));
    EXPECT_EQ(record(kDocList, 30, 4), entryBytes(4, ".longernam", 4));
    // Adding touches two records: the new one at the end, and record 1, whose count goes from 3 to
    // 4. Without the second write the added entry would not be listed.
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(load(), QStringList({".pdf", ".doc", ".txt", ".longernam", "New"}));

    // A result of 0 does not mean that something was saved. A missing name gives 1, while a
    // duplicate or a vanished entry gives 0 with a box, so a caller has to look at the outcome's
    // fields to know whether the list changed.
    struct Case { const char* entry; const char* format; int16_t result; const char* said; };
    // The prompt text "Enter New Format..." counts as no name at all, just like an empty or blank
    // one; otherwise pressing save straight away would store the prompt as a format.
    const Case refused[] = {
        {"New", "", 1, "Type A Format Name, Such As .mp3"},
        {"New", "Enter New Format...", 1, "Type A Format Name, Such As .mp3"},
        {".doc", "   ", 1, "Type A Format Name, Such As .mp3"},
        {"New", ".txt", 0, "Already Existed"},
        {".doc", ".txt", 0, "Already Existed"},     // a rename onto a listed name
        {".doc", ".pdf", 0, "Already Existed"},
        {".none", ".rtf", 0, "Format Not Saved: .none is no longer in the list; open the list again"},
    };
    const QByteArray before = fileBytes(kDocList);
    for (const Case& c : refused) {
        dialogs->asked.clear();
        EXPECT_EQ(SaveFormatEntry(kDocList, c.entry, c.format, out), c.result) << c.entry << " " << c.format;
        EXPECT_EQ(dialogs->messages(), c.said ? QStringList{c.said} : QStringList()) << c.format;
        // The same outcome object still held ".longername" from the save above, so each call has
        // to clear it before it refuses; a stale value would make a window add an entry that was
        // not saved.
        EXPECT_FALSE(out.added || out.renamedList);
    }
    EXPECT_EQ(fileBytes(kDocList), before);

    ASSERT_EQ(SaveFormatEntry(kDocList, ".doc", ".docx", out), 0);
    // This list holds the stored names without "New". The long name shows its ten stored
    // characters here, because the list is read from the file and not from what was typed.
    EXPECT_EQ(out.renamedList, QStringList({".pdf", ".docx", ".txt", ".longernam"}));
    EXPECT_EQ(record(kDocList, 30, 2), entryBytes(2, ".docx", 2));
    // The first entry is renamed like the others; its record keeps the list's count.
    ASSERT_EQ(SaveFormatEntry(kDocList, ".pdf", ".rtf", out), 0);
    EXPECT_EQ(out.renamedList, QStringList({".rtf", ".docx", ".txt", ".longernam"}));
    // The count stays 4 and does not become 1: a rename that rebuilt record 1 like the others,
    // with its own number in the count field, would cut the list to one entry.
    EXPECT_EQ(record(kDocList, 30, 1), entryBytes(1, ".rtf", 4));
}

TEST_F(FormatListsTest, RemovingMovesLaterEntriesDown) {
    writeList({".pdf", ".doc", ".txt", ".rtf"});
    // The first entry can't be removed, since its record carries the count. "New" and an unlisted
    // name are refused with the same result, 1, and none of the three may change the list.
    EXPECT_EQ(RemoveFormatEntry(kDocList, ".pdf"), 1);
    EXPECT_EQ(RemoveFormatEntry(kDocList, "New"), 1);
    EXPECT_EQ(RemoveFormatEntry(kDocList, ".none"), 1);
    // The blanks around the name are trimmed before the look-up, so a padded name still finds its
    // record.
    EXPECT_EQ(RemoveFormatEntry(kDocList, " .doc "), 0);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(load(), QStringList({".pdf", ".txt", ".rtf", "New"}));
    // Moved records are renumbered as well: .txt goes from place 3 to place 2 and both its number
    // and its count field become 2.
    EXPECT_EQ(record(kDocList, 30, 2), entryBytes(2, ".txt", 2));
    EXPECT_EQ(record(kDocList, 30, 3), entryBytes(3, ".rtf", 3));

    writeList({".pdf"});
    // The only entry is also the first one, so removal can't empty a list.
    EXPECT_EQ(RemoveFormatEntry(kDocList, ".pdf"), 1);
    EXPECT_EQ(count(), 1);
}

// A format list is changed one entry at a time, found by its name under the lock: what another
// copy changed since the list was shown stays beside our change, and an entry both changed is
// named in a box, with nothing of theirs lost.
TEST_F(FormatListsTest, AnotherCopysChangeStaysAndAnEntryBothChangedIsNamed) {
    // Gives back an action to run later. The names are captured by value because the outer call's
    // parameters are gone by then; the pointers stay good as they point to string literals.
    const auto rename = [](const char* from, const char* to) {
        return [=] {
            FormatSaveOutcome out;
            return SaveFormatEntry(kDocList, QLatin1String(from), QLatin1String(to), out);
        };
    };
    const auto remove = [](const char* name) { return [=] { return RemoveFormatEntry(kDocList, QLatin1String(name)); }; };
    // The other copy is played by running its action between our load and ours. In the second case
    // .txt has moved from record 3 to 2 by the time we rename it, so a save by remembered position
    // would miss it; the look-up by name does not.
    const struct Case {
        const char* what;
        std::function<int16_t()> theirs, ours;
        int16_t result;
        QStringList listed;
        QString said;
    } cases[] = {
        {"they rename one, we another", rename(".doc", ".docx"), rename(".txt", ".text"), 0,
         {".pdf", ".docx", ".text", "New"}, {}},
        {"they remove one, we rename a later one", remove(".doc"), rename(".txt", ".text"), 0,
         {".pdf", ".text", "New"}, {}},
        {"they rename one, we remove another", rename(".txt", ".text"), remove(".doc"), 0, {".pdf", ".text", "New"}, {}},
        {"both add", rename("New", ".odt"), rename("New", ".rtf"), 0, {".pdf", ".doc", ".txt", ".odt", ".rtf", "New"}, {}},
        {"both add the same", rename("New", ".rtf"), rename("New", ".rtf"), 0, {".pdf", ".doc", ".txt", ".rtf", "New"},
         "Already Existed"},
        {"they add the name we rename to", rename("New", ".rtf"), rename(".txt", ".rtf"), 0,
         {".pdf", ".doc", ".txt", ".rtf", "New"}, "Already Existed"},
        {"both rename one", rename(".doc", ".docx"), rename(".doc", ".dot"), 0, {".pdf", ".docx", ".txt", "New"},
         "Format Not Saved: .doc is no longer in the list; open the list again"},
        {"they remove the one we rename", remove(".doc"), rename(".doc", ".dot"), 0, {".pdf", ".txt", "New"},
         "Format Not Saved: .doc is no longer in the list; open the list again"},
        {"both remove one", remove(".doc"), remove(".doc"), 1, {".pdf", ".txt", "New"},
         "Format Not Removed: .doc is no longer in the list; open the list again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeList({".pdf", ".doc", ".txt"});
        ASSERT_EQ(load(), QStringList({".pdf", ".doc", ".txt", "New"}));  // shown in our copy
        ASSERT_EQ(c.theirs(), 0);                                         // saved by the other
        // Drops whatever the other copy's action said, so that the boxes compared below come from
        // our action alone.
        dialogs->asked.clear();
        EXPECT_EQ(c.ours(), c.result);
        EXPECT_EQ(dialogs->messages(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
        EXPECT_EQ(load(), c.listed);
        // One less than the shown names, as "New" is not a record.
        EXPECT_EQ(count(), c.listed.size() - 1);
    }
}

// Every save and remove writes the list under its lock; one that cannot (the list held by
// another copy past the wait) writes nothing and says why in a box.
TEST_F(FormatListsTest, SavesAndRemovesWriteUnderTheLockOrSayWhyNot) {
    const struct {
        const char* way;
        std::function<int16_t()> act;
        QString said;
    } ways[] = {
        {"add", [] { FormatSaveOutcome out; return SaveFormatEntry(kDocList, "New", ".mkv", out); }, "Format Not Saved"},
        {"rename", [] { FormatSaveOutcome out; return SaveFormatEntry(kDocList, ".doc", ".docx", out); }, "Format Not Saved"},
        {"remove", [] { return RemoveFormatEntry(kDocList, ".doc"); }, "Format Not Removed"},
    };
    // A failed ASSERT returns from the test at once; the destructor still puts the lock wait back,
    // so the short wait can't spill over into later tests.
    struct Restore {
        ~Restore() { setLockWait(-1); }
    } restore;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        writeList({".pdf", ".doc", ".txt"});
        const QByteArray before = fileBytes(kDocList);
        dialogs->asked.clear();
        {
            // The other copy's lock lives in this block alone. It has to be gone before the same
            // action is run again below and expected to succeed.
            OtherCopyLock other;
            ASSERT_TRUE(other.lock(host(kDocList)));
            setLockWait(30);
            // All three ways answer 1 when the lock can't be had, unlike a save refused for a
            // duplicate name, which answers 0.
            EXPECT_EQ(w.act(), 1);
            setLockWait(-1);
        }
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].startsWith(w.said + ": ")) << dialogs->messages()[0].toStdString();
        EXPECT_TRUE(dialogs->messages()[0].endsWith("is in use by another copy of the suite; try again"))
            << dialogs->messages()[0].toStdString();
        EXPECT_EQ(fileBytes(kDocList), before);
        // Free, it is written, and every write under the lock.
        dialogs->asked.clear();
        EXPECT_EQ(w.act(), 0);
        EXPECT_NE(fileBytes(kDocList), before);
        EXPECT_TRUE(dialogs->asked.empty());

        // A list that can be read but not written: the same box, with the system's cause.
        writeList({".pdf", ".doc", ".txt"});
        const QByteArray readOnly = fileBytes(kDocList);
        // The list was written afresh first, because the action just run had changed it. This
        // object ends with the loop's turn, which lets the next turn's writeList write the file
        // again.
        ImmutableFile immutable(host(kDocList));
        if (!immutable.on()) continue;  // a file system that can't make a file read-only
        dialogs->asked.clear();
        EXPECT_EQ(w.act(), 1);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].startsWith(w.said + ": ")) << dialogs->messages()[0].toStdString();
        EXPECT_TRUE(dialogs->messages()[0].endsWith("can't be opened for writing: Operation not permitted"))
            << dialogs->messages()[0].toStdString();
        EXPECT_EQ(fileBytes(kDocList), readOnly);
    }
}

TEST_F(FormatListsTest, MissingListFileIsNamed) {
    const QString gone = QStringLiteral("c:\\quenbar\\dba\\fat\\formats\\vformat1.dat");
    FormatSaveOutcome out;
    EXPECT_EQ(SaveFormatEntry(gone, "New", ".mkv", out), 1);
    // Unlike the loader, saving and removing do not make a missing list: both answer 1 and name
    // the path. The boxes are not cleared between the two calls, hence the same message twice.
    EXPECT_EQ(RemoveFormatEntry(gone, ".mkv"), 1);
    EXPECT_EQ(dialogs->messages(), QStringList(2, QStringLiteral("File Not Found(") + gone + ")"));
    EXPECT_TRUE(fileBytes(gone).isEmpty());
}

TEST(TableText, CsvAndTabbed) {
    // Covers the quoting rules in one text: a comma, a doubled quote and a line break inside
    // quotes belong to the cell, a comma at the line's end leaves an empty last cell, and the
    // final line break starts no further row.
    EXPECT_EQ(parseCsv("Name,Marks\r\n\"Ravi, K\",\"say \"\"hi\"\"\"\n\"two\nlines\",\n"),
              TableRows({{"Name", "Marks"}, {"Ravi, K", "say \"hi\""}, {"two\nlines", ""}}));
    EXPECT_EQ(parseCsv("a,b"), TableRows({{"a", "b"}}));
    // Rows keep their own lengths: the second has two cells beside the first one's three, so code
    // that fills a grid can't take the first row's width for granted.
    EXPECT_EQ(parseTabbed("a\tb\tc\r\n\t2\n"), TableRows({{"a", "b", "c"}, {"", "2"}}));
    // The literal is split after the mark because the letters c, a and f are hex digits and would
    // be taken into the escape before them.
    EXPECT_EQ(decodeDocumentText(QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9")), QStringLiteral("café"));
    // A lone E9 byte is not valid UTF-8, so the reader has to fall back to a one-byte code page,
    // where it is é.
    EXPECT_EQ(decodeDocumentText(QByteArray("caf\xE9")), QStringLiteral("café"));
}

class SubjectFolderTest : public SettingsFileTest {};

TEST_F(SubjectFolderTest, NamesFromRecord96) {
    writeSettingsFile(patternedSettings());
    // Subject n sits in the fifteen characters from (n - 1) x 15. The two blank runs fill subject
    // 4 and subjects 7 to 12, which puts History at 180 as subject 13.
    QString names = QStringLiteral("Mathematics    Science        ../up          ") + blanks(15) +
                    QStringLiteral("Cien?as        Arte*          ") + blanks(15 * 6) + QStringLiteral("History        ");
    putRecord(96, sampleRecord(96, names));
    struct Case { int16_t subject; int16_t result; const char* name; };
    const Case cases[] = {
        {1, 0, "Mathematics    "}, {2, 0, "Science        "}, {13, 0, "History        "},
        {0, 1, "was"}, {14, 1, "was"},
        {3, 1, "was"},  // a way out of the folder is no folder name
        {4, 1, "was"},  // nor is a blank name
        {5, 1, "was"},  // nor one a look-up would take for a wildcard
        {6, 1, "was"},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so that "was" afterwards proves a refusal left the caller's name
        // alone. A good name comes back with its blanks up to fifteen characters.
        QString name = QStringLiteral("was");
        EXPECT_EQ(GetSubjectFolder(context->fileAidTable(), name, c.subject), c.result) << c.subject;
        EXPECT_EQ(name, QLatin1String(c.name)) << c.subject;
    }
}

TEST_F(SubjectFolderTest, UnreadableSettingsSayNothingButFail) {
    QString name = QStringLiteral("was");
    // No settings file was written for this test, so the record can't be read; the caller gets 1
    // and keeps its old name.
    EXPECT_EQ(GetSubjectFolder(context->fileAidTable(), name, 1), 1);
    EXPECT_EQ(name, QStringLiteral("was"));
    EXPECT_FALSE(popup->shown.isEmpty());
}

// H 9000, W 12000, HU 90, WU 60 on a 12000 x 9600 screen; a list 315 high.
TEST(DocViewerLayouts, WorkedNumbers) {
    ScreenMetrics sm;
    sm.Height = 9000;
    sm.Width = 12000;
    sm.HeightUnit = 90;
    sm.WidthUnit = 60;
    // The screen is 600 higher than the layout's 9000, and half of that is the window's top of 300
    // expected below.
    const QSizeF screen(12000, 9600);
    const CountdownSizes sizes{QSizeF(1200, 195), QSizeF(900, 285), QSizeF(450, 195)};

    const DocFormLayout D = LayoutDocForm(sm, screen, sizes, 315);
    EXPECT_EQ(D.window, TwipsRect(0, 300, 12000, 9000));
    EXPECT_EQ(D.countdown.lblremtime, TwipsRect(240, 120, 1200, 195));
    // Each part starts where the one before ends plus 120: the box's top is 120 + 195 + 120 = 435,
    // and the label to its right starts at 240 + 900 + 120 = 1260.
    EXPECT_EQ(D.countdown.txtorv, TwipsRect(240, 435, 900, 285));
    EXPECT_EQ(D.countdown.lblmin, TwipsRect(1260, 435, 450, 195));
    EXPECT_EQ(D.cmbdoc, TwipsRect(1824, 120, 7440, 315));
    // The list's end and 2 HU: 120 + 315 + 180 = 615. The pane under the label follows by the same
    // step, 615 + 472.5 + 180 = 1267.5.
    EXPECT_EQ(D.lbl2, TwipsRect(1824, 615, 7440, 472.5));
    EXPECT_EQ(D.olewpad, TwipsRect(1824, 1268, 7440, 4500));  // 1267.5 to the even neighbour

    const TableFormLayout T = LayoutTableForm(sm, screen, sizes, 315);
    EXPECT_EQ(T.cmbexel, TwipsRect(1824, 120, 7440, 315));
    // With no label between them, the grid takes the place the label has in the other window, 2 HU
    // below the list.
    EXPECT_EQ(T.oleexel, TwipsRect(1824, 615, 8352, 7200));

    const FormatsHelpLayout F = LayoutFormatsHelp(sm, screen, 315);
    // The title and the heading are centred on the width: (12000 - 2940) / 2 = 4530 and (12000 -
    // 5880) / 2 = 3060.
    EXPECT_EQ(F.txthelp, TwipsRect(4530, 120, 2940, 90));
    EXPECT_EQ(F.txthdr, TwipsRect(3060, 390, 5880, 225));
    EXPECT_EQ(F.cmbact, TwipsRect(3060, 705, 2940, 315));
    // Boxes on this row stand 3 WU apart: 3060 + 2940 + 180 = 6180, then 6180 + 2760 + 180 = 9120.
    EXPECT_EQ(F.txtfmt, TwipsRect(6180, 705, 2760, 270));
    EXPECT_EQ(F.lblremove, TwipsRect(9120, 705, 600, 270));
    EXPECT_EQ(F.txtlang[7].left, 3060);
    EXPECT_EQ(F.txtlang[8].left, 4860);
    EXPECT_EQ(F.txtmat.width, 10800);
    // A title taller than 1 HU keeps its text's height and moves what is below it down.
    const FormatsHelpLayout tall = LayoutFormatsHelp(sm, screen, 315, 240);
    EXPECT_EQ(tall.txthelp, TwipsRect(4530, 120, 2940, 240));
    // Title top, its height and 2 HU: 120 + 240 + 180 = 540, against 390 with the title at 1 HU.
    EXPECT_EQ(tall.txthdr.top, 540);
    // A heading whose box needs more than 2.5 HU (14-point bold, framed) keeps that height and
    // moves the list and the boxes beside it down: 390 + 300 + 1 HU.
    const FormatsHelpLayout heading = LayoutFormatsHelp(sm, screen, 315, 0, 300);
    // The 0 passed for the title's height leaves it at 1 HU, which is why the heading still starts
    // at 390.
    EXPECT_EQ(heading.txthdr, TwipsRect(3060, 390, 5880, 300));
    EXPECT_EQ(heading.cmbact.top, 780);
    EXPECT_EQ(heading.lblremove.top, 780);
}
