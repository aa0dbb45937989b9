#include "fixture.h"
#include "platform/recordfile.h"

#include <csignal>
#include <sys/resource.h>

using namespace plat;

class RecordFileTest : public SuiteTest {};

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndReadsZeros) {
    makeDirs("C:\\data");
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\new.dat", 10));
    EXPECT_EQ(f.recordCount(), 0);
    EXPECT_EQ(f.read(3), QByteArray(10, '\0'));
    f.close();
    EXPECT_TRUE(QFileInfo::exists(host("C:\\data\\new.dat")));
    EXPECT_EQ(fileBytes("C:\\data\\new.dat").size(), 0);
}

TEST_F(RecordFileTest, WritingRecordNPlacesItAtItsOffsetAndFillsTheGap) {
    makeDirs("C:\\data");
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\r.dat", 4));
    ASSERT_TRUE(f.write(3, QByteArray("abcdEXTRA")));
    ASSERT_TRUE(f.write(1, QByteArray("x")));
    f.close();
    EXPECT_EQ(fileBytes("C:\\data\\r.dat"), QByteArray("x\0\0\0\0\0\0\0abcd", 12));
}

TEST_F(RecordFileTest, OpenFailsWithoutFolderOrOnAFolder) {
    RecordFile f;
    EXPECT_FALSE(f.open("C:\\nofolder\\x.dat", 10));
    makeDirs("C:\\data\\dir.dat");
    EXPECT_FALSE(f.open("C:\\data\\dir.dat", 10));
    EXPECT_FALSE(f.open("C:\\data\\..\\..\\x.dat", 10));
}

TEST_F(RecordFileTest, RecordLengthsOutsideOneTo32767AreRefused) {
    makeDirs("C:\\data");
    RecordFile f;
    for (int len : {0, -1, 32768, 1000000000, 2147483647}) {
        EXPECT_FALSE(f.open("C:\\data\\r.dat", len)) << len;
        EXPECT_FALSE(f.error().isEmpty()) << len;
    }
    EXPECT_TRUE(f.open("C:\\data\\r.dat", 32767));
    EXPECT_EQ(f.read(2).size(), 32767);
}

TEST(RecordFields, NumbersAreLittleEndianAndTextsBlankPadded) {
    QByteArray r(16, '\0');
    putI16(r, 0, -2);
    putI32(r, 2, 0x01020304);
    putText(r, 6, 5, "ab");
    putText(r, 11, 3, "abcdef");
    EXPECT_EQ(r.left(14), QByteArray("\xFE\xFF\x04\x03\x02\x01" "ab   abc", 14));
    EXPECT_EQ(getI16(r, 0), -2);
    EXPECT_EQ(getI32(r, 2), 0x01020304);
    EXPECT_EQ(getText(r, 6, 5), "ab   ");
    EXPECT_EQ(getI32(r, 14), 0);  // reading past the end gives zeros
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    QByteArray rec(300, ' ');
    putText(rec, 10, 256, getText(all, 0, 256));
    EXPECT_EQ(rec.mid(10, 256), all);
}

// A disk that fills part-way: every point at which a write can stop, for an update in place, a
// record past the end and a whole-file rewrite.
TEST_F(RecordFileTest, AFullDiskLeavesTheFileAsItWasBeyondTheRecordBeingWritten) {
    makeDirs("C:\\data");
    const QByteArray before("aaaabbbbcccc");
    for (int64_t free = 0; free < 4; ++free) {
        SCOPED_TRACE(free);
        writeFile("C:\\data\\r.dat", before);
        RecordFile f;
        ASSERT_TRUE(f.open("C:\\data\\r.dat", 4));
        setFreeDiskBytes(free);
        EXPECT_FALSE(f.write(5, QByteArray("eeee")));  // past the end, with a gap
        EXPECT_EQ(f.error(), "No space left on device");
        EXPECT_EQ(fileBytes("C:\\data\\r.dat"), before);
        setFreeDiskBytes(free);
        EXPECT_FALSE(f.write(2, QByteArray("BBBB")));  // in place: only that record is touched
        EXPECT_EQ(fileBytes("C:\\data\\r.dat").left(4), "aaaa");
        EXPECT_EQ(fileBytes("C:\\data\\r.dat").mid(8), "cccc");
        setFreeDiskBytes(-1);
    }
}

// A write the system refuses (the file would pass its size limit) is not sent out later, by the
// next write or the close, at another record's place.
TEST_F(RecordFileTest, ARefusedWriteLeavesNothingForTheNextWrite) {
    makeDirs("C:\\data");
    writeFile("C:\\data\\r.dat", "aaaabbbbcccc");
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\r.dat", 4));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limit = old;
    limit.rlim_cur = 12;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool refused = !f.write(4, QByteArray("dddd"));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(f.write(1, QByteArray("AAAA")));
    f.close();
    EXPECT_EQ(fileBytes("C:\\data\\r.dat"), "AAAAbbbbcccc");
}

TEST_F(RecordFileTest, AWholeFileRewriteReplacesTheFileOnlyWhenComplete) {
    makeDirs("C:\\data");
    const QByteArray old("old contents");
    const QList<QByteArray> records{"one", "two", "three"};
    for (int64_t free : {0, 1, 9, 14}) {
        SCOPED_TRACE(free);
        writeFile("C:\\data\\w.dat", old);
        setFreeDiskBytes(free);
        QString why;
        EXPECT_FALSE(writeRecordsWhole("C:\\data\\w.dat", 5, records, &why));
        EXPECT_EQ(why, "No space left on device");
        EXPECT_EQ(fileBytes("C:\\data\\w.dat"), old);
        EXPECT_EQ(QDir(host("C:\\data")).entryList(QDir::Files), QStringList{"w.dat"});  // no temporary left
    }
    setFreeDiskBytes(15);
    ASSERT_TRUE(writeRecordsWhole("C:\\data\\w.dat", 5, records));
    EXPECT_EQ(fileBytes("C:\\data\\w.dat"), QByteArray("one\0\0two\0\0three", 15));
}

// A pending file replaces the old one on commit only; dropped, or cut short by a full disk, it
// leaves the old file and nothing beside it.
TEST_F(RecordFileTest, APendingFileReplacesTheOldOneOnlyWhenCommitted) {
    makeDirs("C:\\data");
    const struct {
        int64_t free;
        bool commit;
        bool written;
    } cases[] = {{-1, true, true}, {-1, false, false}, {0, true, false}, {3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + (c.commit ? " committed" : " dropped"));
        writeFile("C:\\data\\p.dat", "old");
        {
            PendingFile p;
            setFreeDiskBytes(c.free);
            const bool staged = p.write("C:\\data\\p.dat", "newer");
            setFreeDiskBytes(-1);
            EXPECT_EQ(staged, c.free < 0);
            EXPECT_EQ(fileBytes("C:\\data\\p.dat"), QByteArray("old"));  // not yet
            if (c.commit) {
                EXPECT_EQ(p.commit(), c.written);
            }
        }
        EXPECT_EQ(fileBytes("C:\\data\\p.dat"), QByteArray(c.written ? "newer" : "old"));
        EXPECT_EQ(QDir(host("C:\\data")).entryList(QDir::Files | QDir::Hidden), QStringList{"p.dat"});
    }
}

TEST_F(RecordFileTest, AWholeFileWriteReplacesALinkAndLeavesItsTarget) {
    makeDirs("C:\\data");
    makeDirs("C:\\other");
    writeFile("C:\\other\\theirs.dat", "theirs");
    ASSERT_TRUE(QFile::link(host("C:\\other\\theirs.dat"), host("C:\\data") + "/w.dat"));
    ASSERT_TRUE(QFile::link(host("C:\\other") + "/none.dat", host("C:\\data") + "/dangling.dat"));
    for (const char* path : {"C:\\data\\w.dat", "C:\\data\\dangling.dat"}) {
        ASSERT_TRUE(writeWholeFile(path, "ours")) << path;
        EXPECT_FALSE(QFileInfo(host(path)).isSymLink()) << path;
        EXPECT_EQ(fileBytes(path), QByteArray("ours")) << path;
    }
    EXPECT_EQ(fileBytes("C:\\other\\theirs.dat"), QByteArray("theirs"));
    EXPECT_FALSE(QFileInfo::exists(host("C:\\other") + "/none.dat"));
    EXPECT_EQ(QDir(host("C:\\data")).entryList(QDir::Files | QDir::Hidden), QStringList({"dangling.dat", "w.dat"}));
}

TEST_F(RecordFileTest, AWholeFileWriteRefusesAFolderAndAMissingFolderAndKeepsOwnerOnly) {
    makeDirs("C:\\data\\dir.dat");
    QString why;
    EXPECT_FALSE(writeWholeFile("C:\\data\\dir.dat", "x", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(writeWholeFile("C:\\nofolder\\x.dat", "x", &why));
    EXPECT_FALSE(writeWholeFile("C:\\data\\..\\..\\x.dat", "x", &why));
    EXPECT_FALSE(writeWholeFile("C:\\data\\none.dat", "x", &why, RecordFile::NoCreate));
    EXPECT_FALSE(QFileInfo::exists(host("C:\\data\\none.dat")));
    ASSERT_TRUE(writeWholeFile("C:\\data\\own.dat", "secret", &why, RecordFile::OwnerOnly));
    EXPECT_EQ(QFileInfo(host("C:\\data\\own.dat")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}
