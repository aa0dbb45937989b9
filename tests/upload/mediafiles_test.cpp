// The common clips, symbols and activity codes files through the SpecialData menus.
#include "writtencount.h"
#include "activitycodes.h"
#include "uploadsupport.h"

#include "platform/vbtext.h"
#include "suite/suiterecords.h"
#include "upload/activitycodes.h"
#include "upload/mediafiles.h"
#include "upload/muploadd.h"

using namespace plat;

namespace {
const char* kActivity = "C:\\quenbar\\dba\\fat\\actc0001.dat";
}

class MediaFilesTest : public UploadTest {
protected:
    // Decodes record n, counted from 1, from the bytes on disk, so checks see what was stored and
    // not what the form holds.
    MediaIndexRecord entry(const char* file, int n) const {
        return MediaIndexRecord::decode(record(QString::fromLatin1(file), MediaIndexRecord::kLength, n));
    }
};

// Menu item 1 lists the file in the editor, making it first if there is none, and item 2 stores
// the edited list. The 02XX line is a placeholder to type over, not an entry, so the new file
// holds a single 100-byte record.
TEST_F(MediaFilesTest, ANewClipsFileIsMadeWithItsFirstEntryAndComesBackUnchanged) {
    handlers->mnusft3_Click(1);
    EXPECT_EQ(UploadLines(form->txtmsg),
              QStringList({"#Start#", "/---Common Clips (Max.74 Characters)---/", "01XX New File#",
                           "02XX newclip(s).XXX#", "#End#"}));
    EXPECT_EQ(form->toPage, 1);
    const QByteArray made = fileBytes(kClipsFile);
    ASSERT_EQ(made.size(), 100);
    const MediaIndexRecord first = entry(kClipsFile, 1);
    EXPECT_EQ(first.EntryNo, 1);
    EXPECT_EQ(writtenCount(first, MediaIndexRecord::oEntryTotal, 4), 1);
    EXPECT_EQ(first.EntryCode, "01XX01");
    EXPECT_EQ(trimField(first.EntryName), "01XX New File");
    EXPECT_EQ(made.mid(4, 2), QByteArray(2, '\0'));

    handlers->mnusft3_Click(2);
    // Storing an untouched listing must give back the same bytes: the placeholder adds no entry
    // and the count stays 1.
    EXPECT_EQ(fileBytes(kClipsFile), made);
    EXPECT_TRUE(form->txtmsg.isEmpty());
    EXPECT_EQ(popup->shown, QStringList({"     Saved "}));
}

// A clips file whose count it can't hold takes the list in the editor whole, after a Yes: its
// damaged bytes are kept beside it, the placeholder is left out and the entries are numbered
// anew. No leaves both as they were.
TEST_F(MediaFilesTest, ADamagedClipsFileIsReplacedWholeOnlyAfterAYes) {
    handlers->mnusft3_Click(1);
    MediaIndexRecord head = entry(kClipsFile, 1);
    head.EntryTotal = 9;
    // The file now holds one record under a header that claims nine, which is the mismatch the
    // question reports.
    writeFile(kClipsFile, head.encode());
    const QByteArray damaged = fileBytes(kClipsFile);
    // The numbers typed here are out of order on purpose: 77XX is the placeholder and is left out,
    // and 00PI is stored as 03PI because it is the third entry.
    form->txtmsg.replace("02XX newclip(s).XXX#", "02AU Morning song#\r\n77XX newclip(s).XXX#\r\n00PI Map#");
    const QString copy = QString::fromLatin1(kClipsFile) + ".damaged";
    const QString asked = QStringLiteral("Damaged: %1 holds 1 record, its header says 9.\r\nReplace the whole file with the 3 "
                                         "entries in the editor? The damaged file is kept as %2.")
                              .arg(QString::fromLatin1(kClipsFile), copy);
    const QString typed = form->txtmsg;

    // The No comes first, because a Yes would clear the editor; after the No, the text stays and
    // the same list can be uploaded again.
    dialogs->answer(vbNo);
    handlers->mnusft3_Click(2);
    EXPECT_EQ(dialogs->messages(),
              (QStringList{asked, QStringLiteral("Damaged: %1 holds 1 record, its header says 9: nothing was written")
                                      .arg(QString::fromLatin1(kClipsFile))}));
    EXPECT_EQ(fileBytes(kClipsFile), damaged);
    EXPECT_TRUE(fileBytes(copy).isEmpty());
    EXPECT_EQ(form->txtmsg, typed);

    dialogs->asked.clear();
    dialogs->answer(vbYes);
    handlers->mnusft3_Click(2);
    EXPECT_EQ(dialogs->messages(), QStringList{asked});
    EXPECT_EQ(popup->shown.last(), "     Saved ");
    EXPECT_EQ(fileBytes(copy), damaged);
    ASSERT_EQ(fileBytes(kClipsFile).size(), 3 * MediaIndexRecord::kLength);
    // Record 1 holds the count of the whole file, while records 2 and 3 hold their own numbers. A
    // code is the entry number, the two letters and 01, as in 02AU01.
    const struct {
        int32_t total;
        const char* code;
        const char* name;
    } want[] = {{3, "01XX01", "01XX New File"}, {2, "02AU01", "02AU Morning song"}, {3, "03PI01", "03PI Map"}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const MediaIndexRecord r = entry(kClipsFile, n);
        EXPECT_EQ(r.EntryNo, n);
        EXPECT_EQ(writtenCount(r, MediaIndexRecord::oEntryTotal, 4), want[n - 1].total);
        EXPECT_EQ(r.EntryCode, want[n - 1].code);
        EXPECT_EQ(trimField(r.EntryName), want[n - 1].name);
    }
    EXPECT_TRUE(form->txtmsg.isEmpty());

    // Damaged again and mended again: the first copy stays, the second goes beside it.
    handlers->mnusft3_Click(1);
    head = entry(kClipsFile, 1);
    head.EntryTotal = 7;
    writeFile(kClipsFile, head.encode());
    const QByteArray again = fileBytes(kClipsFile);
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    handlers->mnusft3_Click(2);
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    // The name of the first copy is taken, so the second copy's name gets a 2 at its end and the
    // earlier one keeps its bytes.
    EXPECT_TRUE(dialogs->messages().first().endsWith(QStringLiteral("The damaged file is kept as %1.").arg(copy + u'2')))
        << dialogs->messages().first().toStdString();
    EXPECT_EQ(fileBytes(copy), damaged);
    EXPECT_EQ(fileBytes(copy + u'2'), again);
}

// Entries are numbered by their place in the list, not by the digits typed: the skipped 77XX line
// uses up no number, so 00PI becomes 03PI.
TEST_F(MediaFilesTest, APlaceholderGivenACodeBecomesTheNextEntry) {
    handlers->mnusft3_Click(1);
    form->txtmsg.replace("02XX newclip(s).XXX#", "02AU Morning song#\r\n77XX newclip(s).XXX#\r\n00PI Map#");
    handlers->mnusft3_Click(2);
    const MediaIndexRecord head = entry(kClipsFile, 1), second = entry(kClipsFile, 2), third = entry(kClipsFile, 3);
    EXPECT_EQ(writtenCount(head, MediaIndexRecord::oEntryTotal, 4), 3);
    EXPECT_EQ(trimField(second.EntryName), "02AU Morning song");
    EXPECT_EQ(second.EntryCode, "02AU01");
    EXPECT_EQ(second.ActCode, "AU");
    EXPECT_EQ(trimField(third.EntryName), "03PI Map");
    // A second upload needs the block opened again.
    form->txtmsg = "#Start#\r\n/---Common Clips (Max.74 Characters)---/\r\n01XX Other#\r\n#End#\r\n";
    handlers->mnusft3_Click(2);
    // Had the second upload been taken, entry 1 would now read 01XX Other.
    EXPECT_EQ(trimField(entry(kClipsFile, 1).EntryName), "01XX New File");
}

// Only the line the listing ends with, as it was put there, is passed over: a clip whose code
// holds "XX" is an entry like any other, stored as the next one, never dropped under "Saved".
TEST_F(MediaFilesTest, OnlyThePlaceholderLineAsListedIsPassedOver) {
    // The first case types a real clip under XX, which takes the next number, 02. The second moves
    // the placeholder down to 03, where it is still passed over. In the third, the .avi ending
    // makes the line an entry, and it becomes 02 because the placeholder before it takes no
    // number.
    const struct {
        const char* typed;  // in place of the placeholder line
        QStringList stored;  // the names after the first, in order
    } cases[] = {
        {"04XX Aula cuatro.avi#", {"02XX Aula cuatro.avi"}},
        {"02AU Song#\r\n03XX newclip(s).XXX#", {"02AU Song"}},
        {"02XX newclip(s).XXX#\r\n05XX newclip(s).avi#", {"02XX newclip(s).avi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case needs a new file with its one first entry, or the entries stored by the case
        // before would shift the numbers.
        QFile::remove(host(QString::fromLatin1(kClipsFile)));
        popup->shown.clear();
        handlers->mnusft3_Click(1);
        form->txtmsg.replace("02XX newclip(s).XXX#", QString::fromUtf8(c.typed));
        handlers->mnusft3_Click(2);
        EXPECT_EQ(popup->shown, QStringList{"     Saved "}) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(writtenCount(entry(kClipsFile, 1), MediaIndexRecord::oEntryTotal, 4), 1 + c.stored.size());
        // Record 1 is the New File entry, so the first stored name, n = 0, is in record 2.
        for (int n = 0; n < c.stored.size(); ++n) EXPECT_EQ(trimField(entry(kClipsFile, n + 2).EntryName), c.stored.at(n));
    }
}

TEST_F(MediaFilesTest, ALongNameIsRefusedAndNothingIsWritten) {
    handlers->mnusft3_Click(1);
    const QByteArray made = fileBytes(kClipsFile);
    form->txtmsg.replace("01XX New File#", "01XX " + QString(70, u'x') + "#");
    handlers->mnusft3_Click(2);
    EXPECT_EQ(fileBytes(kClipsFile), made);
    EXPECT_TRUE(dialogs->messages().last().startsWith("Line 3 is longer than 74 characters"));
    EXPECT_TRUE(popup->shown.isEmpty());
}

// For symbols, item 4 copies the file to its backup and item 3 copies the backup over the file.
TEST_F(MediaFilesTest, ANewSymbolsFileAndItsBackup) {
    handlers->mnusft4_Click(1);
    EXPECT_EQ(UploadLines(form->txtmsg), QStringList({"#Start:Symbol#", "/---Symbols Data (Max.74 Characters)---/",
                                                      "01.-dot#", "#End:Symbol#"}));
    EXPECT_EQ(entry(kSymbolsFile, 1).EntryCode, "01xx  ");
    // Blanks before the start mark must not keep the block from being recognised.
    form->txtmsg = "   " + form->txtmsg;
    form->txtmsg.replace("#End:Symbol#", "00,- comma#\r\n#End:Symbol#");
    handlers->mnusft4_Click(2);
    EXPECT_EQ(trimField(entry(kSymbolsFile, 2).EntryName), "02,- comma");
    EXPECT_EQ(trimField(entry(kSymbolsFile, 2).EntryCode), "02,-");

    // A missing backup restores nothing.
    const QByteArray symbols = fileBytes(kSymbolsFile);
    handlers->mnusft4_Click(3);
    EXPECT_EQ(fileBytes(kSymbolsFile), symbols);
    EXPECT_FALSE(popup->shown.contains("Copied Successfully"));

    handlers->mnusft4_Click(4);
    EXPECT_EQ(popup->shown.last(), "Backup Updated Successfully");
    EXPECT_EQ(fileBytes(kSymbolsBackup), symbols);
    // The junk is longer than the two stored records, so the restore has to replace the whole
    // file; the two records named in the messages are those of the backup.
    writeFile(kSymbolsFile, QByteArray(300, 'z'));
    dialogs->asked.clear();
    handlers->mnusft4_Click(3);
    EXPECT_EQ(dialogs->messages(), QStringList({"recs:2", "recno:1", "recno:2"}));
    EXPECT_EQ(popup->shown.last(), "Copied Successfully");
    EXPECT_EQ(fileBytes(kSymbolsFile), symbols);
}

TEST_F(MediaFilesTest, ActivityCodesRoundTripAndFewerLinesLowerTheCount) {
    // Unlike the clips and symbols, a missing activity codes file is not made by listing it; the
    // user just gets a message.
    handlers->mnusft5_Click(1);
    EXPECT_EQ(dialogs->messages(), QStringList({"ActivityCodes File Not Found"}));
    EXPECT_TRUE(form->txtmsg.isEmpty());

    ActivityCodeRecord added;
    // The built-in table has 47 codes, so 48 is the next free record, and storing it brings the
    // count in record 1 to 48.
    added.RecNo = 48;
    added.Code = "ZZ";
    added.CodeText = "ZZ:Zebra";
    ASSERT_TRUE(putActivityCode(added));
    ActivityCodeRecord first;
    first.RecNo = 1;
    ASSERT_EQ(ReadActivityCode(first), 0);
    EXPECT_EQ(writtenCount(first, ActivityCodeRecord::oCount, 4), 48);
    EXPECT_EQ(trimField(first.CodeText), "AD:Add");
    const QByteArray made = fileBytes(kActivity);

    handlers->mnusft5_Click(1);
    const QStringList lines = UploadLines(form->txtmsg);
    // Two lines stand before the 48 codes and one after them, so code n is at index n + 1: XX, the
    // 44th, is at 45 and ZZ, the 48th, at 49.
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines.at(45), "XX:Dummy/Skip#");
    EXPECT_EQ(lines.at(49), "ZZ:Zebra#");
    handlers->mnusft5_Click(2);
    EXPECT_EQ(fileBytes(kActivity), made);
    EXPECT_TRUE(form->txtmsg.isEmpty());

    handlers->mnusft5_Click(1);
    QStringList fewer = UploadLines(form->txtmsg);
    // Removes indexes 27 to 49, which are codes 26 to 48, and keeps the closing line; 25 codes
    // remain.
    fewer.erase(fewer.begin() + 27, fewer.begin() + 50);
    form->txtmsg = fewer.join("\r\n") + "\r\n";
    handlers->mnusft5_Click(2);
    ASSERT_EQ(ReadActivityCode(first), 0);
    EXPECT_EQ(writtenCount(first, ActivityCodeRecord::oCount, 4), 25);
    QStringList items;
    // The loader must go by the lowered count, so codes taken out of the list are no longer
    // offered.
    ASSERT_EQ(LoadActivityCodes(items), 0);
    EXPECT_EQ(items.size(), 25);

    // A code of the caption's 77 characters goes in; one more is refused by the same number.
    handlers->mnusft5_Click(1);
    const QString caption = UploadLines(form->txtmsg).at(1);
    EXPECT_TRUE(caption.contains("(Max.77 Characters)")) << caption.toStdString();
    // The refused length has to come first: a refusal leaves the text in the editor for the next
    // pass to edit, while a successful upload clears it.
    for (const int length : {78, 77}) {
        SCOPED_TRACE(length);
        QStringList codes = UploadLines(form->txtmsg);
        // The three characters of "AD:" count towards the limit but the closing # does not: 74
        // letters make 77 and 75 make 78.
        codes[2] = "AD:" + QString(length - 3, u'a') + "#";
        form->txtmsg = codes.join("\r\n") + "\r\n";
        // Marks the listing item as chosen by hand, since the text is put together here without
        // listing the file again.
        form->mark("mnusft5(1)", true);
        dialogs->asked.clear();
        const QByteArray before = fileBytes(kActivity);
        handlers->mnusft5_Click(2);
        if (length == 78) {
            ASSERT_EQ(dialogs->messages().size(), 1);
            EXPECT_TRUE(dialogs->messages().first().startsWith("Line 3 is longer than 77 characters"))
                << dialogs->messages().first().toStdString();
            EXPECT_EQ(fileBytes(kActivity), before);
        } else {
            EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join("|").toStdString();
            ASSERT_EQ(ReadActivityCode(first), 0);
            EXPECT_EQ(trimField(first.CodeText), "AD:" + QString(74, u'a'));
        }
    }
}

// A code's place in the table gives its record number, so index 43 is record 44. Inserting a code
// would shift those after it and upset the line positions checked in the round trip test.
TEST(ActivityCodeTable, HoldsTheFortySevenBuiltInCodes) {
    const QStringList& t = ActivityCodeTable();
    ASSERT_EQ(t.size(), 47);
    EXPECT_EQ(t.first(), fixedWidth("AD:Add", 30));
    EXPECT_EQ(t.at(43), fixedWidth("XX:Dummy/Skip ", 30));
    EXPECT_EQ(t.last(), fixedWidth("NC:NewCode", 30));
}
