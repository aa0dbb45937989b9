/*
 * Tests the file catalog, the file primitives and the password record of the settings file, using
 * Windows-style paths that host() turns into real ones. PopFileData turns a catalog index into a
 * path and record length, and MasterTest hands that same FileInfo to ReadMasterRecord and
 * WriteMasterField. FilesTest and MasterTest each lay their own files or folders on top of
 * SuiteTest's set-up, and the dialogs and popup recorders show whether a failure was announced or
 * only returned. Results run 0 for success and 1 for failure; for PopFileData and FileMissing, 0
 * means the file is there.
 */
#include "fixture.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace plat;

namespace {
const char* kSettings = "C:\\quenbar\\dba\\fat\\lumq1620.dat";
constexpr int kLen = 300;

// A settings file of n records whose every byte is known and none is a blank.
QByteArray patternedFile(int records) {
    QByteArray b(records * kLen, '\0');
    // 7 and 26 share no factor, so the pattern runs through all the letters A to Z before it
    // repeats and neighbouring bytes differ. A write that lands one byte off therefore changes the
    // file visibly.
    for (int i = 0; i < b.size(); ++i) b[i] = char('A' + (i * 7) % 26);
    // A sound password record starts with its own number.
    if (records >= 78) b.replace(77 * kLen, 2, QByteArray("\x4e\x00", 2));
    return b;
}
} // namespace

// ---- the catalog ------------------------------------------------------------

TEST_F(SuiteTest, CatalogGivesEachIndexItsPathAndRecordLength) {
    // Indexes 3, 4, 16 and 20 lie within the accepted range but have no file. They must still
    // overwrite the record, with an empty path and length 0, and not leave the old values
    // standing.
    const struct { int16_t index; const char* path; int32_t len; } rows[] = {
        {0, "C:\\quenbar\\dba\\fat\\classv1.dat", 100},
        {1, "C:\\quenbar\\dba\\fat\\lumq1620.dat", 300},
        {2, "C:\\quenbar\\dba\\fat\\drvsfile.dat", 100},
        {3, "", 0},
        {4, "", 0},
        {5, "C:\\quenbar\\dba\\fat\\resetpwd.dat", 100},
        {6, "C:\\quenbar\\dba\\dic\\tdic", 7200},
        {7, "\\dic", 4000},
        {8, "c:\\quenbar\\dba\\fat\\master\\web2000.dat", 2000},
        {9, "C:\\quenbar\\dba\\fat\\subjecv1.dat", 100},
        {10, "C:\\quenbar\\dba\\fat\\lessonv1.dat", 100},
        {11, "C:\\quenbar\\dba\\fat\\qsmenuv1.dat", 100},
        {12, "C:\\quenbar\\dba\\fat\\errrepv0.dat", 150},
        {13, "\\quenbar\\dba\\cls", 100},
        {14, "\\quenbar\\dba\\cls", 2000},
        {15, "C:\\quenbar\\dba\\fat\\actc0001.dat", 100},
        {16, "", 0},
        {20, "", 0},
    };
    // Nothing exists yet (index 12 at the first message of a run): path filled, result 1.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        FileInfo fi;
        fi.CatalogIndex = r.index;
        // Stale values go in first, so a row that expects "" and 0 fails if PopFileData merely
        // leaves the record alone.
        fi.FullPath = "old";
        fi.RecordLength = 99;
        EXPECT_EQ(PopFileData(fi), 1);
        EXPECT_EQ(fi.FullPath, QString::fromLatin1(r.path));
        EXPECT_EQ(fi.RecordLength, r.len);
    }
    // An unused index such as 3 is not an error: the result is 1, as for a missing file, but no
    // box is shown.
    EXPECT_TRUE(dialogs->asked.empty());
}

// -1 and 21 are the nearest values outside the range, and the other two are the limits of int16_t.
// The result 1 is the same as for a missing file, so only the box and the untouched record tell a
// bad index from an absent file.
TEST_F(SuiteTest, CatalogIndexOutside0To20ShowsTheErrorBoxAndKeepsTheRecord) {
    for (int16_t index : {int16_t(-1), int16_t(21), int16_t(-32768), int16_t(32767)}) {
        SCOPED_TRACE(index);
        FileInfo fi;
        fi.CatalogIndex = index;
        fi.FullPath = "C:\\kept.dat";
        fi.RecordLength = 77;
        EXPECT_EQ(PopFileData(fi), 1);
        EXPECT_EQ(fi.FullPath, "C:\\kept.dat");
        EXPECT_EQ(fi.RecordLength, 77);
    }
    EXPECT_EQ(dialogs->messages(), QStringList(4, "POP_FILE_DATA:ERROR"));
    EXPECT_EQ(dialogs->asked.at(0).buttons, Buttons::OK);
}

// The result depends on a normal file standing at the path. Index 8 is found although its catalog
// path has a small drive letter; indexes 6 and 13 give 1 although their paths exist, because
// folders stand there; index 0 gives 1 because nothing was written for it.
TEST_F(SuiteTest, CatalogResultTellsWhetherTheFileExists) {
    writeFile("C:\\quenbar\\dba\\fat\\lumq1620.dat", QByteArray(300, 'x'));
    writeFile("C:\\quenbar\\dba\\fat\\master\\web2000.dat", "w");  // catalog writes "c:"
    makeDirs("C:\\quenbar\\dba\\dic\\tdic");
    makeDirs("C:\\quenbar\\dba\\cls");
    const struct { int16_t index; int16_t result; } rows[] = {{1, 0}, {8, 0}, {0, 1}, {6, 1}, {13, 1}};
    for (const auto& r : rows) {
        FileInfo fi;
        fi.CatalogIndex = r.index;
        EXPECT_EQ(PopFileData(fi), r.result) << r.index;
    }
}

// ---- file primitives --------------------------------------------------------

class FilesTest : public SuiteTest {
protected:
    void SetUp() override {
        // This override replaces the base set-up, so SuiteTest's must be called by hand, and
        // before the files are laid out.
        SuiteTest::SetUp();
        writeFile("C:\\data\\one.dat", "1");
        writeFile("C:\\data\\two.dat", "2");
        writeFile("C:\\data\\notes.txt", "n");
        writeFile("C:\\data\\.hidden", "h");
        writeFile("C:\\data\\README", "r");
        writeFile("C:\\data\\[b].txt", "b");
        // These two folders have names that file patterns match: sub.dat falls under *.dat and
        // sfolder under sf*. They catch a routine that takes a folder for a file.
        makeDirs("C:\\data\\sub.dat");
        makeDirs("C:\\data\\sfolder");
    }
    // True for folders as well as files, so tests that care which one is there ask isDir() or
    // isFile() themselves.
    bool exists(const QString& w) const { return QFileInfo::exists(host(w)); }
};

// A result of 0 means found. Outer blanks and letter case are ignored, "/" works like "\", and *
// and ? are wildcards. Hidden files and folders count as missing, and so does a path with "..",
// even one that leads back into the same folder.
TEST_F(FilesTest, FileMissingMatchesNormalFilesAtTheTrimmedPath) {
    const struct { const char* path; int16_t result; } rows[] = {
        {"C:\\data\\one.dat", 0},
        {"   C:\\data\\one.dat   ", 0},
        {"C:\\DATA\\ONE.DAT", 0},
        {"\\data\\one.dat", 0},           // the current drive
        {"C:/data/two.dat", 0},
        {"C:\\data\\*.dat", 0},
        {"C:\\data\\t?o.dat", 0},
        {"C:\\data\\*.DAT", 0},
        {"C:\\data\\READ*.*", 0},         // "*.*" also matches a name without extension
        {"C:\\data\\[b]*", 0},            // "[" is an ordinary character
        {"C:\\data\\[ot]*", 1},
        {"C:\\data\\none.dat", 1},
        {"C:\\data\\*.xyz", 1},
        {"C:\\data\\sub.dat", 1},         // a folder
        {"C:\\data\\sf*", 1},             // only a folder matches
        {"C:\\data\\.hidden", 1},
        {"C:\\data", 1},
        {"C:\\nowhere\\*.dat", 1},
        {"C:\\data\\..\\data\\one.dat", 1},
        {"", 1},
        {"   ", 1},
    };
    for (const auto& r : rows) {
        const QString path = QString::fromLatin1(r.path);
        EXPECT_EQ(FileMissing(path), r.result) << r.path;
    }
}

// DeleteFile takes its argument by reference and writes the trimmed path back, so the caller's
// variable changes. The second attempt gives 1 because deleting a file that is no longer there is
// a failure.
TEST_F(FilesTest, DeleteFileTrimsTheCallersTextAndDeletesOnlyThatFile) {
    QString path = "  C:\\data\\one.dat  ";
    EXPECT_EQ(DeleteFile(path), 0);
    EXPECT_EQ(path, "C:\\data\\one.dat");
    EXPECT_FALSE(exists("C:\\data\\one.dat"));
    EXPECT_TRUE(exists("C:\\data\\two.dat"));

    QString again = path;
    EXPECT_EQ(KillFile(again), 1);  // gone now
}

// The pattern also matches the folder sub.dat. It is passed over without turning the result into
// 1, unlike the next test, where that folder is named directly and nothing can be deleted.
TEST_F(FilesTest, DeleteFileWithWildcardsDeletesEveryMatchingFileButNoFolder) {
    QString path = "C:\\data\\*.dat";
    EXPECT_EQ(DeleteFile(path), 0);
    EXPECT_FALSE(exists("C:\\data\\one.dat"));
    EXPECT_FALSE(exists("C:\\data\\two.dat"));
    EXPECT_TRUE(exists("C:\\data\\notes.txt"));
    EXPECT_TRUE(QFileInfo(host("C:\\data\\sub.dat")).isDir());
}

TEST_F(FilesTest, DeleteFileFailuresGiveOneAndDeleteNothing) {
    const char* paths[] = {"C:\\data\\none.dat", "C:\\data\\sub.dat", "C:\\data\\*.xyz", "C:\\data\\.hidden", "", "C:"};
    for (const char* p : paths) {
        QString path = QString::fromLatin1(p);
        EXPECT_EQ(KillFile(path), 1) << p;
    }
    EXPECT_TRUE(exists("C:\\data\\one.dat"));
    EXPECT_TRUE(exists("C:\\data\\.hidden"));
    EXPECT_TRUE(QFileInfo(host("C:\\data\\sub.dat")).isDir());
}

TEST_F(FilesTest, DeleteFileNeverReachesOutsideTheDrivesRoot) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath("victim.dat");
    const QString atRoot = QDir(drivesRoot()).filePath("root.dat");
    for (const QString& f : {victim, atRoot}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // One link points at a file and one at a folder, both outside the drives. Following either
    // would let a path that looks local reach victim.dat.
    ASSERT_TRUE(QFile::link(victim, host("C:\\data\\link.dat")));
    ASSERT_TRUE(QFile::link(outside.path(), host("C:\\data\\linkdir")));

    const char* paths[] = {
        "C:\\..\\root.dat", "C:\\data\\..\\..\\*.dat", "C:\\data\\link.dat", "C:\\data\\linkdir\\*",
        "C:\\data\\linkdir\\victim.dat",
    };
    for (const char* p : paths) {
        QString path = QString::fromLatin1(p);
        EXPECT_EQ(DeleteFile(path), 1) << p;
    }
    // The result 1 alone would not prove much, since a file could be deleted and the failure still
    // returned. Both targets must therefore still exist.
    EXPECT_TRUE(QFileInfo::exists(victim));
    EXPECT_TRUE(QFileInfo::exists(atRoot));

    // A pattern that matches a link among normal files deletes the files and reports the link.
    QString mixed = "C:\\data\\*.dat";
    // Here 1 does not mean that nothing happened: one.dat and two.dat are gone, and the 1 comes
    // from link.dat. A caller can't take a failed wildcard delete as having left the folder
    // unchanged.
    EXPECT_EQ(DeleteFile(mixed), 1);
    EXPECT_FALSE(exists("C:\\data\\one.dat"));
    EXPECT_FALSE(exists("C:\\data\\two.dat"));
    EXPECT_TRUE(QFileInfo::exists(victim));
}

// MakeFolder gives 1 for a folder that already exists, so a caller can't read 1 as "the folder is
// not there". Blanks are trimmed for the new folder's name only; unlike DeleteFile, it leaves the
// caller's text as it was.
TEST_F(FilesTest, MakeFolderMakesOneLevelUnderAnExistingParent) {
    const struct { const char* path; int16_t result; const char* made; } rows[] = {
        {"C:\\data\\new", 0, "C:\\data\\new"},
        {"  C:\\data\\padded  ", 0, "C:\\data\\padded"},
        {"C:\\data\\sfolder", 1, nullptr},          // exists
        {"C:\\DATA\\SFOLDER", 1, nullptr},          // exists, other case
        {"C:\\data\\one.dat", 1, nullptr},          // a file stands there
        {"C:\\data\\missing\\child", 1, nullptr},   // parent missing
        {"C:\\data\\..\\..\\escaped", 1, nullptr},
        {"C:\\data\\wild*", 1, nullptr},
        {"", 1, nullptr},
    };
    for (const auto& r : rows) {
        const QString path = QString::fromLatin1(r.path);
        EXPECT_EQ(MakeFolder(path), r.result) << r.path;
        EXPECT_EQ(path, QString::fromLatin1(r.path));
        // Rows that must fail have a null name here, as there is no new folder to look for.
        if (r.made) {
            EXPECT_TRUE(QFileInfo(host(r.made)).isDir()) << r.made;
        }
    }
    // A missing parent is not made on the way, and the file one.dat is not replaced by a folder of
    // its name.
    EXPECT_FALSE(exists("C:\\data\\missing"));
    EXPECT_FALSE(QFileInfo::exists(QDir(drivesRoot()).filePath("../escaped")));
    EXPECT_TRUE(QFileInfo(host("C:\\data\\one.dat")).isFile());
}

TEST_F(SuiteTest, FileListKeepsAtMost41Items) {
    FileList list;  // any list its owner hands down; the context's is one of them
    // 40 items leave room for exactly one more, so the next two calls fall on either side of the
    // limit.
    for (int i = 1; i <= 40; ++i) list.add(QString::number(i));

    FileInfo fi;
    fi.FullPath = "  Menu Not Found(C:\\x)  ";
    EXPECT_EQ(AddToFileList(list, fi), 0);
    EXPECT_EQ(list.count(), 41);
    EXPECT_EQ(list.items().first(), "1");
    EXPECT_EQ(list.items().last(), "Menu Not Found(C:\\x)");

    // The list already holds 41 items, so this add empties it first and the new text is left alone
    // in it. The oldest item is not simply dropped to make room.
    fi.FullPath = "Not made Folder(C:\\y";
    EXPECT_EQ(AddToFileList(list, fi), 0);
    EXPECT_EQ(list.items(), QStringList{"Not made Folder(C:\\y"});
}

// ---- the master record ------------------------------------------------------

class MasterTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs("C:\\quenbar\\dba\\fat");
        fi.CatalogIndex = 1;
        // The result is ignored on purpose: it is 1, because no settings file exists yet, but the
        // path and the length 300 are filled in all the same.
        PopFileData(fi);
    }
    // The caller's record: every byte differs from the file's, so a stray copy shows.
    static MasterRecord callers(const QString& pw, const QString& flag) {
        MasterRecord mr;
        // patternedFile writes capital letters and the record number, so a 'z' found in the file
        // can only have come from this record.
        mr.bytes = QByteArray(kLen, 'z');
        mr.setAccessPassword(pw);
        mr.setProtectionFlag(flag);
        return mr;
    }
    FileInfo fi;
};

// Selector 1 stores the protection flag, one byte at offset 274. Selectors 0 and 2 store the
// password, 24 bytes at offset 172, padded with blanks or cut: the 30 characters of longPw end at
// "x". Record 78 starts at 77 * 300 = 23100, so the password begins at byte 23272 and the flag is
// byte 23374.
TEST_F(MasterTest, WriteMasterFieldChangesOnlyTheChosenField) {
    const QString longPw = "abcdefghijklmnopqrstuvwxyz0123";
    const struct { int16_t selector; QString pw; int offset; QByteArray stored; } rows[] = {
        {1, "secret", 274, "1"},
        {0, "secret", 172, QByteArray("secret").leftJustified(24, ' ')},
        {2, "pw", 172, QByteArray("pw").leftJustified(24, ' ')},
        {0, longPw, 172, "abcdefghijklmnopqrstuvwx"},
        {0, "", 172, QByteArray(24, ' ')},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.selector);
        const QByteArray before = patternedFile(80);
        // The file is written afresh for each row, so that no row starts from the changes of the
        // one before.
        writeFile(kSettings, before);
        EXPECT_EQ(WriteMasterField(fi, callers(r.pw, "1"), r.selector), 0);
        QByteArray want = before;
        want.replace(77 * kLen + r.offset, r.stored.size(), r.stored);
        // The patterned flag byte is neither on nor off: damage, so a password write turns
        // protection on rather than leave it to be read as off.
        if (r.selector != 1) want[77 * kLen + 274] = '1';
        // Comparing the whole file also catches a changed length and writes to the neighbouring
        // records.
        EXPECT_EQ(fileBytes(kSettings), want);
    }
}

TEST_F(MasterTest, MasterRoutinesNeverCreateAMissingSettingsFile) {
    // The settings file comes with the installed data; a reader or writer must not leave an empty one behind.
    EXPECT_EQ(WriteMasterField(fi, callers("pw", "1"), 1), 1);
    MasterRecord mr;
    EXPECT_EQ(ReadMasterRecord(fi, mr), 1);
    EXPECT_FALSE(QFileInfo::exists(host(kSettings)));
}

// Both failures are told by the result alone, without a box or a pop-up, so reporting them is left
// to the caller. The missing parent folder isn't made either.
TEST_F(MasterTest, WriteMasterFieldFailsWithoutTouchingAnything) {
    FileInfo noFolder = fi;
    noFolder.FullPath = "C:\\quenbar\\missing\\lumq1620.dat";
    EXPECT_EQ(WriteMasterField(noFolder, callers("pw", "1"), 0), 1);
    EXPECT_FALSE(QFileInfo::exists(host("C:\\quenbar\\missing")));

    makeDirs(kSettings);  // a folder where the file should be
    EXPECT_EQ(WriteMasterField(fi, callers("pw", "1"), 0), 1);
    EXPECT_TRUE(QFileInfo(host(kSettings)).isDir());
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(MasterTest, ReadMasterRecordReadsRecord78Whole) {
    QByteArray file = patternedFile(80);
    // The replacement is exactly as long as the field, 24 bytes, so the bytes after it keep their
    // offsets. The flag must be set too, as the patterned 'A' does not stand for on.
    file.replace(77 * kLen + 172, 24, QByteArray("letmein").leftJustified(24, ' '));
    file[77 * kLen + 274] = '1';
    writeFile(kSettings, file);

    MasterRecord mr;
    EXPECT_EQ(ReadMasterRecord(fi, mr), 0);
    EXPECT_EQ(mr.bytes, file.mid(77 * kLen, kLen));
    EXPECT_EQ(trimBlanks(mr.AccessPassword()), "letmein");
    EXPECT_TRUE(mr.protectionOn());

    // What WriteMasterField stores reads back.
    EXPECT_EQ(WriteMasterField(fi, callers("other", "0"), 0), 0);
    // This record carries an empty password, yet "other" is read back below: a flag write leaves
    // the stored password alone.
    EXPECT_EQ(WriteMasterField(fi, callers("", "0"), 1), 0);
    EXPECT_EQ(ReadMasterRecord(fi, mr), 0);
    EXPECT_EQ(trimBlanks(mr.AccessPassword()), "other");
    EXPECT_FALSE(mr.protectionOn());
}

TEST_F(MasterTest, ReadMasterRecordOfAShortFileIsDamageAndAFailureKeepsTheRecord) {
    // A file that ends before the password record holds nothing the log-in can check: damage,
    // never a record of zeros whose protection reads as off.
    writeFile(kSettings, patternedFile(3));
    // Three records make 900 bytes, while record 78 would end at byte 23400. The read fails and
    // passwordHeld() is false, which tells this state from a real record with its protection off.
    MasterRecord mr;
    EXPECT_EQ(ReadMasterRecord(fi, mr), 1);
    EXPECT_EQ(mr.bytes, QByteArray(kLen, '\0'));
    EXPECT_FALSE(mr.passwordHeld());

    // With no file to read at all, the caller's earlier password must survive the failed call.
    MasterRecord kept = callers("keep", "1");
    FileInfo noFolder = fi;
    noFolder.FullPath = "C:\\quenbar\\missing\\lumq1620.dat";
    EXPECT_EQ(ReadMasterRecord(noFolder, kept), 1);
    EXPECT_EQ(trimBlanks(kept.AccessPassword()), "keep");
    EXPECT_TRUE(dialogs->asked.empty());
}
