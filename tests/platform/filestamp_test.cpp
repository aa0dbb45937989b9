// A list file's stamp against each way another copy of the suite can change it. The times are
// set, never waited for: two changes in one second, one millisecond or one tick of the file
// system's clock still count.
#include "fixture.h"
#include "platform/drivepaths.h"
#include "platform/filestamp.h"

#include <QDateTime>
#include <QFile>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>

using namespace plat;

namespace {
const QString kList = QStringLiteral("C:\\quenbar\\dba\\fat\\formats\\audio.dat");
const QDateTime kListed = QDateTime(QDate(2024, 6, 3), QTime(9, 0, 0, 250), Qt::UTC);

class FileStampTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat\\formats"));
    }
    void put(const QByteArray& bytes, const QDateTime& modified) const {
        writeFile(kList, bytes);
        touch(modified);
    }
    void touch(const QDateTime& modified) const {
        QFile f(host(kList));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QDateTime m_listedAt;
};
} // namespace

TEST_F(FileStampTest, TellsEachChangeAnotherCopyMakes) {
    struct Case {
        const char* name;
        bool before;  // the list stands there when stamped
        std::function<void()> change;
        bool changed;
        bool recent = false;  // written just before it was stamped (else long before)
    };
    const Case cases[] = {
        {"unchanged", true, [] {}, false},
        {"read again and left alone", true, [this] { (void)fileBytes(kList); }, false},
        {"rewritten, same size, a millisecond later", true,
         [this] { put("ABCD", kListed.addMSecs(1)); }, true},
        {"replaced whole, same size and time", true,
         [this] {
             put("ABCD", kListed);
             const QString beside = host(kList) + QStringLiteral(".new");
             ASSERT_TRUE(QFile::copy(host(kList), beside));
             QFile f(beside);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(kListed, QFileDevice::FileModificationTime));
             f.close();
             ASSERT_TRUE(QFile::remove(host(kList)));
             ASSERT_TRUE(QFile::rename(beside, host(kList)));
         },
         true},
        {"grown, time set back", true, [this] { put("abcdefgh", kListed); }, true},
        {"removed", true, [] { ASSERT_TRUE(QFile::remove(hostPath(kList))); }, true},
        {"removed and made again", true,
         [this] {
             ASSERT_TRUE(QFile::remove(hostPath(kList)));
             writeFile(kList, "abcd");
         },
         true},
        {"missing, still missing", false, [] {}, false},
        {"missing, then made", false, [this] { put("abcd", kListed); }, true},
        // Written in the tick of the file system's clock it was stamped in: same size and time.
        {"just written, rewritten in the same tick", true, [this] { put("ABCD", m_listedAt); }, true, true},
        {"just written, left alone", true, [] {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(host(kList));
        m_listedAt = c.recent ? QDateTime::currentDateTimeUtc() : kListed;
        if (c.before) put("abcd", m_listedAt);
        const FileStamp stamp = FileStamp::of(kList);
        EXPECT_EQ(stamp.exists, c.before);
        EXPECT_EQ(stamp.hostPath, hostPath(kList));
        c.change();
        EXPECT_EQ(changedSince(stamp), c.changed);
        EXPECT_EQ(anyChangedSince({FileStamp::of(QStringLiteral("C:\\quenbar\\dba\\fat\\formats")), stamp}), c.changed);
        // Stamped again, it is as it is now.
        EXPECT_FALSE(changedSince(FileStamp::of(kList)));
    }
}

// A folder (the letter files of the dictionary's other letters) changes with the names it holds,
// a file made in it in the same tick as its last change too.
TEST_F(FileStampTest, AFolderChangesWithTheFilesInIt) {
    const QString folder = QStringLiteral("C:\\quenbar\\dba\\fat\\formats");
    writeFile(kList, "abcd");
    const FileStamp stamp = FileStamp::of(folder);
    ASSERT_TRUE(stamp.exists);
    EXPECT_FALSE(changedSince(stamp));
    put("abcdefgh", kListed);  // a file's content is not the folder's
    EXPECT_FALSE(changedSince(stamp));
    writeFile(QStringLiteral("C:\\quenbar\\dba\\fat\\formats\\vformat1.dat"), "abcd");
    // The folder's time set back to the stamp's, as in the same tick of the clock.
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(stamp.mtimeNs / 1'000'000'000), long(stamp.mtimeNs % 1'000'000'000)}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(host(folder)).constData(), times, 0), 0);
    EXPECT_TRUE(changedSince(stamp));
}

TEST_F(FileStampTest, APathRefusedStampsNothingAndNeverChanges) {
    const FileStamp refused = FileStamp::of(QStringLiteral("C:\\quenbar\\..\\..\\etc\\passwd"));
    EXPECT_TRUE(refused.hostPath.isEmpty());
    EXPECT_FALSE(refused.exists);
    EXPECT_FALSE(changedSince(refused));
    EXPECT_FALSE(changedSince(FileStamp{}));
}
