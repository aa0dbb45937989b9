/*
 * Checks what InstallData leaves on disk and in its report for a fresh root, an existing
 * installation and blocked paths, then runs the set-up program as a separate process. The
 * fresh-root test reads the settings back through the suite's own readers, so what is written and
 * what is read must agree. The report keeps apart what was made, what was kept and what went
 * wrong, and the tests compare it with the disk.
 */
#include "fixture.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mconfig.h"
#include "suite/mdatafile.h"
#include "suite/minstall.h"
#include "suite/msettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace plat;

namespace {
const QString kSettings = "C:\\quenbar\\dba\\fat\\lumq1620.dat";
}

class InstallTest : public SuiteTest {
protected:
    // RecNo selects the record, and the call fills the same structure. The check is an EXPECT
    // because GoogleTest's fatal ASSERT macros can't be used in a function that returns a value.
    FormatRecord read(int n) {
        FormatRecord r;
        r.RecNo = static_cast<int16_t>(n);
        EXPECT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
        return r;
    }
};

TEST_F(InstallTest, FreshRootGetsFoldersAndTheSettingsFile) {
    const InstallReport rep = InstallData();
    EXPECT_TRUE(rep.ok) << rep.problems.join("; ").toStdString();
    for (const QString& f : InstalledFolders()) EXPECT_TRUE(QFileInfo(host(f)).isDir()) << f.toStdString();
    EXPECT_TRUE(rep.made.contains(kSettings));
    const QFileInfo info(host(kSettings));
    EXPECT_EQ(info.size(), kSettingsRecords * 300);
    // The mask picks the read and write bits of group and others, all of which must be off; the
    // owner's bits are not tested.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_EQ(QDir(info.path()).entryList(QDir::Files), QStringList{info.fileName()});  // nothing written aside left

    // Protection off, no password.
    FileInfo fi;
    fi.CatalogIndex = 1;
    // This has to succeed first, because ReadMasterRecord is given the FileInfo it prepares.
    ASSERT_EQ(PopFileData(fi), 0);
    MasterRecord mr;
    ASSERT_EQ(ReadMasterRecord(fi, mr), 0);
    EXPECT_FALSE(mr.protectionOn());
    EXPECT_EQ(mr.ProtectionFlag(), "0");
    EXPECT_EQ(mr.AccessPassword(), QString(24, ' '));

    // Every record holds its own number, at the defaults unless a screen's design says otherwise.
    for (int n : {2, 50, 80, 91, 95, 97, 111}) {
        const FormatRecord r = read(n);
        EXPECT_EQ(r.RecNo, n);
        EXPECT_EQ(r.ChangeKind, n);
        EXPECT_EQ(r.Text, QString(200, ' '));
        EXPECT_EQ(trimBlanks(r.FontName), "Times New Roman");
        EXPECT_EQ(r.FontSize, 12.0f);
        EXPECT_EQ(r.ForeColor, 0);
        EXPECT_EQ(r.BackColor, 0x00FFFFFF);
    }
    // The book subjects, each in its 15-character slot.
    EXPECT_EQ(read(96).Text, QString("01. English    02. Telugu     03. Hindi      04. Mathematics05. Science    "
                                     "06. Social     07. Subjec0    08. Subjec1    09. Subjec2    10. Subjec3    "
                                     "11. Subjec4    12. Subjec5    13. Messages        "));
    // These records differ from the defaults checked above. Sizes such as 15.75 and 14.25 are
    // exact in binary, so plain equality works on the floats; -1 is Visual Basic's True.
    const struct { int n; const char* text; float size; int16_t bold; int32_t fore, back; } looks[] = {
        {79, "STUDENTS", 18.0f, -1, 0x00008000, 0x00FFFFFF},
        {81, "", 12.0f, 0, 0, 0x00FFFF00},
        {82, "?", 12.0f, 0, 0x000000FF, 0x00FFFFFF},
        {121, "NAME OF THE EXAM", 15.75f, 0, 0, 0x00FFFFFF},
        {122, "", 14.25f, 0, 0x00FF0000, 0x00FFFFFF},
        {123, "", 14.25f, -1, 0x00FFFFFF, 0x00FF0000},
    };
    for (const auto& l : looks) {
        const FormatRecord r = read(l.n);
        EXPECT_EQ(trimBlanks(r.Text), l.text) << l.n;
        EXPECT_EQ(r.FontSize, l.size) << l.n;
        EXPECT_EQ(r.Bold, l.bold) << l.n;
        EXPECT_EQ(r.ForeColor, l.fore) << l.n;
        EXPECT_EQ(r.BackColor, l.back) << l.n;
    }

    // The books are found under the installed prefix.
    FileInfo book;
    book.FileKind = "p";
    book.SubjectIndex = 1;
    book.FolderCode = "c01";
    EXPECT_EQ(ResolveDataFile({context->fileAidTable(), context->ebooksTable()}, book), 0);
    EXPECT_EQ(book.FullPath, "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(InstallTest, RunningAgainChangesNothingThatExists) {
    // The names differ from the installer's only in case. As on Windows, they must be found, not
    // joined by a second, lower-case tree.
    makeDirs("C:\\QUENBAR\\DBA\\FAT");
    writeFile("C:\\QUENBAR\\DBA\\FAT\\LUMQ1620.DAT", "the school's own settings");
    InstallReport rep = InstallData();
    EXPECT_TRUE(rep.ok);
    EXPECT_EQ(rep.kept, QStringList{kSettings});
    EXPECT_EQ(fileBytes(kSettings), "the school's own settings");
    // Tested by the real path, since a C: path would find the upper-case folder as well.
    EXPECT_FALSE(QFileInfo::exists(m_dir->path() + "/c/quenbar"));  // the existing folders were used

    rep = InstallData();
    EXPECT_TRUE(rep.made.isEmpty());
}

TEST_F(InstallTest, FolderInTheWayIsReportedNotReplaced) {
    makeDirs(kSettings);
    const InstallReport rep = InstallData();
    EXPECT_FALSE(rep.ok);
    // Stops the test if the list is empty, before problems[0] is read.
    ASSERT_EQ(rep.problems.size(), 1);
    EXPECT_TRUE(rep.problems[0].contains("A folder stands"));
    EXPECT_TRUE(QFileInfo(host(kSettings)).isDir());
}

TEST_F(InstallTest, AFolderThatCannotBeMadeIsNamedOnceByItsRealPlace) {
    // A file where the data folder belongs: every folder below it fails for the same reason.
    writeFile("C:\\quenbar", "not a folder");
    const InstallReport rep = InstallData();
    EXPECT_FALSE(rep.ok);
    const QString quenbar = host("C:\\quenbar");
    ASSERT_GE(rep.problems.size(), 1);
    EXPECT_EQ(rep.problems[0], "Cannot make the folder " + quenbar + ": a file stands there");
    for (const QString& p : rep.problems) {
        EXPECT_FALSE(p.contains("C:\\")) << p.toStdString();       // the real place, not the Windows one
        EXPECT_TRUE(p.contains(m_dir->path())) << p.toStdString();
    }
    EXPECT_LE(rep.problems.size(), 2);  // the folders once, and the settings file it could not write
    EXPECT_EQ(fileBytes("C:\\quenbar"), "not a folder");
}

TEST_F(InstallTest, SetupProgramPreparesTheGivenDrivesRoot) {
    // A root of its own, apart from the fixture's, lets the last check show that the program
    // worked only where --drives pointed.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QProcess p;
    p.start(QStringLiteral(KOLVATRA_SETUP_EXE), {"--drives", root.path()});
    // False if the program didn't start or ran past 30 seconds; its exit code would then mean
    // nothing, so the test ends here.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Drive C: is the folder c under the given root. The path is spelled out because host looks in
    // the fixture's root.
    EXPECT_EQ(QFileInfo(root.path() + "/c/quenbar/dba/fat/lumq1620.dat").size(), kSettingsRecords * 300);
    EXPECT_TRUE(QFileInfo(root.path() + "/c/quenbar/e-dba/fat").isDir());
    // Nothing was made in the fixture's root.
    EXPECT_FALSE(QFileInfo::exists(host(kSettings)));
}
