/*
 * Checks how Windows-style paths turn into host paths under one root, with a folder for each drive
 * letter. hostPath gives the result as a string, while resolve also reports ok and an error text,
 * which lets the refusal tests look at both. Tests of letter case and wildcards first put real
 * folders and files on disk, because the expected results depend on what stands there. Current
 * drive and folder are state kept between calls, so the order of steps in the first test matters.
 */
#include "fixture.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"

#include <QDir>
#include <QFile>

using namespace plat;

class DrivePathTest : public SuiteTest {};

TEST_F(DrivePathTest, DriveLetterMapsToAFolderUnderTheRoot) {
    const QString root = drivesRoot();
    EXPECT_EQ(hostPath("C:\\quenbar\\dba\\fat\\classv1.dat"), root + "/c/quenbar/dba/fat/classv1.dat");
    EXPECT_EQ(hostPath("d:/x/y.dat"), root + "/d/x/y.dat");
    EXPECT_EQ(hostPath("\\quenbar\\dba\\cls"), root + "/c/quenbar/dba/cls");  // current drive
    setCurrentDrive("E:");
    EXPECT_EQ(hostPath("\\quenbar"), root + "/e/quenbar");
    // The folder brings its own drive: the relative path below lands under c although E: was set
    // just before.
    setCurrentFolder("C:\\quenbar\\dba");
    EXPECT_EQ(hostPath("fat\\a.dat"), root + "/c/quenbar/dba/fat/a.dat");
}

TEST_F(DrivePathTest, ExistingNamesMatchWithoutRegardToCase) {
    makeDirs("C:\\Quenbar\\DBA");
    writeFile("C:\\Quenbar\\DBA\\ClassV1.DAT", "x");
    EXPECT_EQ(hostPath("c:\\quenbar\\dba\\classv1.dat"), drivesRoot() + "/c/Quenbar/DBA/ClassV1.DAT");
    // New names keep the case given.
    EXPECT_EQ(hostPath("C:\\QUENBAR\\New\\Made.dat"), drivesRoot() + "/c/Quenbar/New/Made.dat");
}

TEST_F(DrivePathTest, PathsResolveAlikeWhetherOrNotWrittenInTheirOwnCase) {
    makeDirs("C:\\Quenbar\\DBA");
    writeFile("C:\\Quenbar\\DBA\\ClassV1.DAT", "x");
    // Parts found on disk take the disk's case, "." parts drop out, and a part with a wildcard
    // stays as written: "dba\Class?1.dat" gives "DBA/Class?1.dat", not the name of the file it
    // would match.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Quenbar\\DBA\\ClassV1.DAT", "/c/Quenbar/DBA/ClassV1.DAT"},
        {"C:\\Quenbar\\.\\DBA\\.\\ClassV1.DAT", "/c/Quenbar/DBA/ClassV1.DAT"},
        {"C:\\Quenbar\\dba\\classv1.dat", "/c/Quenbar/DBA/ClassV1.DAT"},
        {"C:\\Quenbar\\DBA\\.", "/c/Quenbar/DBA"},
        {"C:\\", "/c"},
        {"C:\\Quenbar\\DBA\\*.dat", "/c/Quenbar/DBA/*.dat"},
        {"C:\\quenbar\\dba\\Class?1.dat", "/c/Quenbar/DBA/Class?1.dat"},
        {"C:\\Quenbar\\DBA\\.\\*", "/c/Quenbar/DBA/*"},
        {"C:\\quenbar\\*\\.", "/c/Quenbar/*"},
        {"C:\\Quenbar\\DBA\\New.dat", "/c/Quenbar/DBA/New.dat"},
    };
    for (const auto& [windows, host] : cases) EXPECT_EQ(hostPath(QLatin1String(windows)), drivesRoot() + QLatin1String(host)) << windows;
}

TEST_F(DrivePathTest, PathsThatWouldLeaveTheirDriveAreRefused) {
    // The second path climbs two levels from a depth of one, so it would end above the drive's
    // folder. Spaces around ".." do not hide it, and a colon is refused past the drive letter.
    for (const char* p : {"C:\\..\\x", "C:\\quenbar\\..\\..\\etc", "..\\x", "C:\\a\\ .. \\b", "C:\\a:b"}) {
        const HostPath r = resolve(QString::fromLatin1(p));
        EXPECT_FALSE(r.ok) << p;
        EXPECT_FALSE(r.error.isEmpty()) << p;
    }
    EXPECT_FALSE(resolve("").ok);
}

// NUL and the other codes below 32 are no part of a name: the host would end the name at a NUL
// ("a<NUL>b.dat" would write "a"), and a line break makes a name no one can type.
TEST_F(DrivePathTest, ControlCharactersInAPathOrNameAreRefused) {
    // The folder must exist, or the empty listing checked below would prove nothing.
    makeDirs("C:\\data");
    for (const char16_t code : {u'\0', u'\t', u'\n', u'\r', u'\x1b', u'\x1f'}) {
        const QString name = QStringLiteral("a") + QChar(code) + QStringLiteral("b.dat");
        SCOPED_TRACE(int(code));
        EXPECT_FALSE(isSafeName(name));
        const HostPath r = resolve(QStringLiteral("C:\\data\\") + name);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, QStringLiteral("The path holds a control character: C:\\data\\a?b.dat"));
        // The code sits in a folder's name here, so checking just the last part would not be
        // enough.
        EXPECT_FALSE(resolve(QStringLiteral("C:\\da") + QChar(code) + QStringLiteral("ta\\x.dat")).ok);
        RecordFile f;
        EXPECT_FALSE(f.open(QStringLiteral("C:\\data\\") + name, 4));
        EXPECT_FALSE(writeWholeFile(plat::Unshown::WholeFile, QStringLiteral("C:\\data\\") + name, "x"));
        EXPECT_EQ(QDir(host("C:\\data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
    EXPECT_TRUE(isSafeName(QStringLiteral("a b~!.dat")));
}

TEST(SafeNames, SeparatorsAndDotsAreRefused) {
    for (const char* n : {"1st Class", "Class-A", "x.y"}) EXPECT_TRUE(isSafeName(n)) << n;
    for (const char* n : {"", "  ", ".", "..", "Class/ExamName", "Suject\\Topic", "c:x"}) EXPECT_FALSE(isSafeName(n)) << n;
    EXPECT_EQ(normalDrive("d"), "D:");
    EXPECT_EQ(normalDrive("e:\\"), "E:");
    EXPECT_EQ(normalDrive("CD:"), "");
    EXPECT_EQ(normalDrive("1:"), "");
}

TEST_F(DrivePathTest, WildcardsMatchNormalFilesOnly) {
    makeDirs("C:\\w\\sub.dat");
    writeFile("C:\\w\\a1.DAT", "x");
    writeFile("C:\\w\\a2.dat", "x");
    writeFile("C:\\w\\b1.dat", "x");
    writeFile("C:\\w\\.hidden.dat", "x");
    EXPECT_EQ(matchingFiles("C:\\w\\a*.dat").size(), 2);
    // Counts a1.DAT and b1.dat: "?" stands for one character, and the extension matches in either
    // case.
    EXPECT_EQ(matchingFiles("C:\\w\\?1.dat").size(), 2);
    EXPECT_EQ(matchingFiles("C:\\w\\*.dat").size(), 3);  // not the folder, not the hidden file
    // An exact name without wildcards still finds no folder.
    EXPECT_EQ(matchingFiles("C:\\w\\sub.dat").size(), 0);
}
