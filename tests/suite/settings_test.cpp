/*
 * Checks how format records and the configuration tables behave against a settings file on the
 * test's disk. A format record is set to its defaults, given a number and a change kind, and
 * passed to an update; the tests then compare the file's bytes with the copy held in `before`.
 * Record 78 is the special case: it also holds the password and the protection flag, which a
 * format write must leave alone. Row 28 of the file table gives the path and record length used,
 * so tests change that row to reach a missing file or other lengths.
 */
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "settingsfile.h"
#include "suite/mcomdba.h"
#include "suite/mconfig.h"
#include "suite/msettings.h"
#include "suite/appcontext.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>

using namespace plat;

class SettingsTest : public FormatsTest {
protected:
    // A format write of record 78 whose text is 200 'z's.
    int16_t writeTextIntoMasterRecord() {
        FormatRecord p;
        InitFormatRecord(p);
        p.RecNo = 78;
        p.ChangeKind = fcText;
        // The text field runs from byte 22 to 221, so 200 characters would reach the password at
        // 172 if they were all stored.
        p.Text = QString(200, 'z');
        return UpdateFormatRecord(context->fileAidTable(), p);
    }
};

TEST_F(SettingsTest, FormatRecordFieldsLieAtTheirOffsets) {
    FormatRecord r;
    InitFormatRecord(r);
    r.RecNo = 92;
    r.Text = "Lesson title";
    r.FontName = "Arial";
    r.FontSize = 16;
    r.Bold = -1;
    r.Underline = -1;
    r.ForeColor = 0x000000FF;  // red in the lowest byte
    r.BackColor = 0x00FFFFFF;
    r.ColorKind = 2;
    r.Visible = -1;
    r.Border = 1;
    ASSERT_EQ(WriteFormatRecord(context->fileAidTable(), r), 0);
    // The bytes are read straight from the file at literal offsets, so a mistake shared by the
    // record's writing and reading can't hide.
    const QByteArray rec = record(kSettingsFile, 300, 92);
    EXPECT_EQ(getI16(rec, 0), 92);
    EXPECT_EQ(rec.mid(2, 20), QByteArray(20, ' '));  // a fresh record's unused text is blank
    EXPECT_EQ(rec.mid(22, 200), QByteArray("Lesson title").leftJustified(200, ' '));
    EXPECT_EQ(rec.mid(222, 30), QByteArray("Arial").leftJustified(30, ' '));
    EXPECT_EQ(getF32(rec, 252), 16.0f);
    EXPECT_EQ(getI16(rec, 256), -1);
    // The flag between Bold and Underline was not set, so it must stay 0 while its neighbours hold
    // -1.
    EXPECT_EQ(getI16(rec, 258), 0);
    EXPECT_EQ(getI16(rec, 260), -1);
    EXPECT_EQ(rec.mid(262, 4), QByteArray("\xFF\0\0\0", 4));
    EXPECT_EQ(getI32(rec, 266), 0x00FFFFFF);
    EXPECT_EQ(getI16(rec, 270), 2);
    EXPECT_EQ(getI16(rec, 273), 92);  // the record's own number stands where the change kind was
    EXPECT_EQ(getI16(rec, 275), -1);
    EXPECT_EQ(getI16(rec, 279), 1);
    EXPECT_EQ(rec.mid(281, 14), QByteArray(14, '\0'));
    EXPECT_EQ(rec.mid(295, 5), QByteArray(5, ' '));

    FormatRecord back;
    // The number has to be set before the read, since it selects which record is fetched.
    back.RecNo = 92;
    ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), back), 0);
    EXPECT_EQ(trimBlanks(back.Text), "Lesson title");
    EXPECT_EQ(trimBlanks(back.FontName), "Arial");
    EXPECT_EQ(back.FontSize, 16.0f);
    EXPECT_EQ(back.ForeColor, 0xFF);
    // Encoding what was read must give the same 300 bytes, so a read followed by a write loses
    // nothing.
    EXPECT_EQ(back.encode(), rec);
}

TEST_F(SettingsTest, UpdateChangesOnlyTheChosenAttribute) {
    FormatRecord stored;
    stored.RecNo = 92;
    ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), stored), 0);
    // Each row gives a change kind, its sub-choice and the bytes that kind may alter. For a
    // colour, sub-choice 2 stores the background at 266 to 269 and the choice itself at 270.
    const struct { int16_t kind, sub; QList<int> extra; } cases[] = {
        {fcFontName, 0, range(222, 30)},
        {fcStyle, 1, range(256, 2)},        // bold only; ColorKind keeps its stored value
        {fcSize, 0, range(252, 4)},
        {fcColour, 2, range(266, 4) + range(270, 2)},
        {fcBorder, 0, range(279, 2)},
        {fcVisible, 0, range(275, 2)},
        {7, 0, {}},                          // an unknown kind changes nothing
    };
    for (const auto& c : cases) {
        // Each kind starts from the original file; otherwise bytes changed by an earlier case
        // would be counted again.
        writeFile(kSettingsFile, before);
        FormatRecord p;
        InitFormatRecord(p);
        p.RecNo = 92;
        p.ChangeKind = c.kind;
        p.ColorKind = c.sub;
        p.Text = QStringLiteral("A text the screen shows");  // not written by a look change
        p.FontName = "Courier New";
        p.FontSize = 16;
        p.Bold = -1;
        p.BackColor = 0x00FF0000;
        p.Border = 1;
        p.Visible = -1;
        ASSERT_EQ(UpdateFormatRecord(context->fileAidTable(), p), 0) << c.kind;
        // The record number and the change-kind bytes always take the record's number.
        QList<int> want = range(0, 2) + range(273, 2) + c.extra;
        QList<int> got = changedOffsets(92);
        // The ranges are joined out of order: for the font name, 273 and 274 come before 222 to
        // 251. The list must be sorted before it can be compared with the ascending offsets found.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "kind " << c.kind;
        EXPECT_EQ(p.Text, stored.Text) << "kind " << c.kind;  // handed back as stored
    }
}

TEST_F(SettingsTest, ALookChangeWithoutATextKeepsTheStoredText) {
    const QByteArray text = record(kSettingsFile, 300, 92).mid(22, 200);
    // If the stored text were blank, overwriting it with the blank text of a fresh record would go
    // unnoticed and the last check would prove nothing.
    ASSERT_NE(text, QByteArray(200, ' '));
    FormatRecord p;
    InitFormatRecord(p);
    p.RecNo = 92;
    p.ChangeKind = fcSize;
    p.FontSize = 16;
    ASSERT_EQ(UpdateFormatRecord(context->fileAidTable(), p), 0);
    EXPECT_EQ(record(kSettingsFile, 300, 92).mid(22, 200), text);
}

TEST_F(SettingsTest, FormatWritesNeverTouchThePasswordFields) {
    ASSERT_EQ(writeTextIntoMasterRecord(), 0);
    const QByteArray rec = record(kSettingsFile, 300, 78);
    // Records count from 1, so record 78 starts at 77 * 300 = 23100.
    const QByteArray old = before.mid(77 * 300, 300);
    EXPECT_EQ(rec.mid(172, 24), old.mid(172, 24));
    // In other records, bytes 273 and 274 take the record's number. Here 78 would be stored as 4E
    // 00, and its zero high byte would clear the protection flag at 274.
    EXPECT_EQ(rec[274], old[274]);
    // Only 150 of the 200 characters are stored, filling bytes 22 to 171 and stopping where the
    // password begins.
    EXPECT_EQ(rec.mid(22, 150), QByteArray(150, 'z'));
}

TEST_F(SettingsTest, MissingSettingsFileIsReportedAndNotCreated) {
    // The name carries the backslash that joins it to the folder. The three calls below return 1
    // for failure, where success is 0.
    AppContext::current().fileAidTable().setTxtfilename(28, "\\nothere.dat");
    FormatRecord r;
    r.RecNo = 79;
    EXPECT_EQ(ReadFormatRecord(context->fileAidTable(), r), 1);
    EXPECT_EQ(WriteFormatRecord(context->fileAidTable(), r), 1);
    EXPECT_EQ(UpdateFormatRecord(context->fileAidTable(), r), 1);
    EXPECT_EQ(popup->shown.first(), "File ( C:\\quenbar\\dba\\fat\\nothere.dat ) Not Found");
    EXPECT_TRUE(popup->shown.contains("Title Not Found"));
    EXPECT_FALSE(QFileInfo::exists(host("C:\\quenbar\\dba\\fat\\nothere.dat")));
    // The same must hold when the caller names the file itself instead of going through the table.
    FileInfo fi;
    fi.FullPath = "C:\\quenbar\\dba\\fat\\nothere.dat";
    fi.RecordLength = 300;
    EXPECT_EQ(ReadFormatRecordFrom(fi, r), 1);
    EXPECT_FALSE(QFileInfo::exists(host(fi.FullPath)));
}

TEST_F(SettingsTest, InitFormatRecordGivesTheDefaultLook) {
    FormatRecord r;
    // Visible and Border are set beforehand to show that the defaults pass over them; a caller who
    // needs particular values must set them itself.
    r.Visible = -1;
    r.Border = 1;
    InitFormatRecord(r);
    EXPECT_EQ(trimBlanks(r.FontName), "Times New Roman");
    EXPECT_EQ(r.FontSize, 12.0f);
    EXPECT_EQ(r.ForeColor, 0);
    EXPECT_EQ(r.BackColor, 0x00FFFFFF);
    EXPECT_EQ(r.Visible, -1);  // left as it was
    EXPECT_EQ(r.Border, 1);
}

TEST_F(SettingsTest, ConfigurationRowsReadAsTheirDefaults) {
    FileAidTable& t = AppContext::current().fileAidTable();
    EXPECT_EQ(t.path(28), "C:\\quenbar\\dba\\fat\\lumq1620.dat");
    EXPECT_EQ(t.recordLength(28), 300);
    EXPECT_EQ(t.path(0) + QString(), "C:\\quenbar\\dba\\fat\\errrep16.dat");
    // Row 0 holds the folder and row 4 only a file name, so a full path is the two joined once
    // their padding is trimmed.
    EXPECT_EQ(trimBlanks(t.txt(0)) + trimBlanks(t.txtfilename(4)), "C:\\quenbar\\dba\\fat\\classv1.dat");
    EXPECT_EQ(t.recordLength(9), 300);
    EXPECT_EQ(t.recordLength(29), 12);
    EXPECT_EQ(t.recordLength(30), 7200);
    EXPECT_EQ(t.recordLength(34), 70);
    EXPECT_EQ(t.recordLength(2), 0);  // blank
    EXPECT_EQ(t.txt(26), "C:\\quenbar\\3Pictures\\logo_brevanix.jpg");
    EXPECT_EQ(t.txt(31), "C:\\quenbar\\2Docs\\Dictionary\\");
    // Lengths are kept as text and turned into numbers when asked for, so blanks around the digits
    // must not matter. The reset then brings back the row's default.
    t.setTxtrecl(9, " 400  ");
    EXPECT_EQ(t.recordLength(9), 400);
    t.reset();
    EXPECT_EQ(t.recordLength(9), 300);
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfpath(5), "\\cls");
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfrecl(7), "4500");
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfrecl(8), "1400");
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfrecl(9), "6000");
    EXPECT_EQ(AppContext::current().foldersTable().txt(9), "C:\\quenbar\\books\\pic\\");
    EXPECT_EQ(AppContext::current().foldersTable().txt(26), "C:");
    EXPECT_EQ(AppContext::current().foldersTable().txt(40), "\\quenbar\\e-dba\\");
}

// The lengths are chosen around the protected bytes: 280 includes the password and the flag, 200
// includes the password but ends before the flag, and 100 ends before both.
TEST_F(SettingsTest, MasterRecordKeepsItsFieldsWhateverTheConfiguredRecordLength) {
    // Row 28 may carry any length once a path file was opened; the settings file is then read
    // and written in records of that length.
    for (const char* length : {"200", "280", "100"}) {
        SCOPED_TRACE(length);
        writeFile(kSettingsFile, before);
        AppContext::current().fileAidTable().setTxtrecl(28, length);
        const int len = QByteArray(length).toInt();
        ASSERT_EQ(writeTextIntoMasterRecord(), 0);
        const QByteArray now = fileBytes(kSettingsFile);
        ASSERT_EQ(now.size(), before.size());
        // The record's place moves with the length: 77 * 280 = 21560, but 77 * 100 = 7700.
        const int start = 77 * len;
        // Only record 78 of that length changed, and its password and flag bytes did not.
        EXPECT_EQ(now.left(start), before.left(start));
        EXPECT_EQ(now.mid(start + len), before.mid(start + len));
        // For length 100 this loop doesn't run, as the record ends before byte 172.
        for (int off = 172; off < std::min(len, 196); ++off) EXPECT_EQ(now[start + off], before[start + off]) << off;
        if (len > 274) {
            EXPECT_EQ(now[start + 274], before[start + 274]);
        }
        // The text stops at the password or at the record's end, whichever comes first: 150
        // characters for lengths 200 and 280, but 100 - 22 = 78 for length 100.
        const int text = std::min(150, len - 22);
        EXPECT_EQ(now.mid(start + 22, text), QByteArray(text, 'z'));
    }
}

TEST_F(SettingsTest, ALookForADataRecordStoresNothingButItsOwnTextIsStored) {
    // These records hold data such as a folder path, so a look change has to succeed yet leave the
    // whole file as it was, even the number bytes it writes in other records.
    for (int16_t recNo : {1, 96, 97, 98, 111}) {
        for (int16_t kind : std::initializer_list<int16_t>{fcFontName, fcStyle, fcSize, fcColour, fcBorder, fcVisible, 7}) {
            FormatRecord p;
            InitFormatRecord(p);  // a blank text, as a dialog with no screen hands it
            p.RecNo = recNo;
            p.ChangeKind = kind;
            p.ColorKind = 1;
            EXPECT_EQ(UpdateFormatRecord(context->fileAidTable(), p), 0) << recNo << " kind " << kind;
        }
        EXPECT_EQ(fileBytes(kSettingsFile), before) << recNo;
    }
    // The text itself, asked for, is stored.
    FormatRecord p;
    InitFormatRecord(p);
    p.RecNo = 1;
    p.ChangeKind = fcText;
    p.Text = QStringLiteral("D:\\school\\dba");
    ASSERT_EQ(UpdateFormatRecord(context->fileAidTable(), p), 0);
    EXPECT_EQ(rtrimBlanks(stored(1).Text), "D:\\school\\dba");
}

// Every format write reads and writes the settings file under its lock; one into a file that
// ends before its password record is whole (cut while the suite runs) is refused, saying why,
// and the file keeps its length: written past its end, the record's missing tail, the
// protection flag among it, would read as zeros, protection off.
TEST_F(SettingsTest, FormatWritesAreLockedAndRefuseAFileCutBeforeItsPasswordRecordIsWhole) {
    const FileAidTable& aid = context->fileAidTable();
    const struct {
        const char* way;
        std::function<int16_t()> write;
    } ways[] = {
        {"write", [&] {
             // Record 2 lies at bytes 300 to 599, whole in every cut below, so a refusal here can
             // only come from the check on the password record.
             FormatRecord r = sampleRecord(2, QStringLiteral("Written"));
             return WriteFormatRecord(aid, r);
         }},
        {"update", [&] {
             FormatRecord p;
             InitFormatRecord(p);
             p.RecNo = 2;
             p.ChangeKind = fcSize;
             p.FontSize = 21;
             return UpdateFormatRecord(aid, p);
         }},
        {"update record 78", [&] { return writeTextIntoMasterRecord(); }},
    };
    const QByteArray whole = patternedSettings();
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        writeSettingsFile(whole);
        EXPECT_EQ(w.write(), 0);
        // The write must be seen to change the whole file first; without that, finding no change
        // in a cut file would mean little.
        EXPECT_FALSE(changedOffsets().isEmpty());
        // Record 78 covers bytes 23100 to 23399, with its password ending at 23295 and its flag at
        // 23374. A length of 23374 therefore just misses the flag, and 23375 just includes it.
        const struct {
            int length;
            QString cause;
        } cuts[] = {
            {23000, "it ends before its password record"},
            {23300, "it ends inside its password record, after the password and before the protection setting"},
            {23374, "it ends inside its password record, after the password and before the protection setting"},
            {23375, "it ends inside its password record, after the protection setting"},
        };
        for (const auto& c : cuts) {
            SCOPED_TRACE(c.length);
            writeSettingsFile(whole.left(c.length));
            popup->shown.clear();
            EXPECT_EQ(w.write(), 1);
            EXPECT_TRUE(changedOffsets().isEmpty());
            const QString said = popup->shown.join('|');
            // At 23000 nothing of record 78 is left, so that cut still gets the general message;
            // the longer cuts leave part of it.
            if (QLatin1String(w.way) == u"update record 78" && c.length > 23100) {
                // Its read stops first: the record it would change is cut.
                EXPECT_TRUE(said.contains("ends inside record 78")) << said.toStdString();
                continue;
            }
            EXPECT_TRUE(said.contains(c.cause)) << said.toStdString();
            EXPECT_TRUE(said.contains("Nothing was written to it.")) << said.toStdString();
        }
    }
}
