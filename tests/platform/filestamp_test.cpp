// A list file's stamp against each way another copy of the suite can change it. The times are
// set, never waited for: two changes in one second (or one millisecond) still count.
#include "fixture.h"
#include "platform/drivepaths.h"
#include "platform/filestamp.h"

#include <QDateTime>
#include <QFile>
#include <functional>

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
};
} // namespace

TEST_F(FileStampTest, TellsEachChangeAnotherCopyMakes) {
    struct Case {
        const char* name;
        bool before;  // the list stands there when stamped
        std::function<void()> change;
        bool changed;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(host(kList));
        if (c.before) put("abcd", kListed);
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

TEST_F(FileStampTest, APathRefusedStampsNothingAndNeverChanges) {
    const FileStamp refused = FileStamp::of(QStringLiteral("C:\\quenbar\\..\\..\\etc\\passwd"));
    EXPECT_TRUE(refused.hostPath.isEmpty());
    EXPECT_FALSE(refused.exists);
    EXPECT_FALSE(changedSince(refused));
    EXPECT_FALSE(changedSince(FileStamp{}));
}
