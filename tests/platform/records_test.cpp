#include "fixture.h"
#include "immutablefile.h"
#include "othercopy.h"
#include "waitsoon.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/ui/printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <QTimerEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest-spi.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sys/resource.h>

using namespace plat;

class RecordFileTest : public SuiteTest {};

namespace {
// Runs the call with files limited to `bytes` (a write past it fails as a full disk would).
void withFileSizeLimit(rlim_t bytes, const std::function<void()>& call) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limit = old;
    limit.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    call();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
}
} // namespace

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
    ASSERT_TRUE(f.open("C:\\data\\r.dat", 4) && f.lock());
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, 3, QByteArray("abcdEXTRA")));
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, 1, QByteArray("x")));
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
        ASSERT_TRUE(f.open("C:\\data\\r.dat", 4) && f.lock());
        setFreeDiskBytes(free);
        EXPECT_FALSE(f.write(plat::Unshown::Afresh, 5, QByteArray("eeee")));  // past the end, with a gap
        EXPECT_EQ(f.error(), "No space left on device");
        EXPECT_EQ(fileBytes("C:\\data\\r.dat"), before);
        setFreeDiskBytes(free);
        EXPECT_FALSE(f.write(plat::Unshown::Afresh, 2, QByteArray("BBBB")));  // in place: only that record is touched
        EXPECT_EQ(fileBytes("C:\\data\\r.dat").left(4), "aaaa");
        EXPECT_EQ(fileBytes("C:\\data\\r.dat").mid(8), "cccc");
        setFreeDiskBytes(-1);
    }
}

// A run of records goes in whole, the last padded to a whole record, or not at all: on a full
// disk the records it covered keep their bytes and the file its length.
TEST_F(RecordFileTest, ARunOfRecordsGoesInWholeOrLeavesTheFileAsItWas) {
    makeDirs("C:\\data");
    const QByteArray before("aaaabbbbcccc");
    for (int64_t free = 0; free < 14; free += 3) {
        SCOPED_TRACE(free);
        writeFile("C:\\data\\r.dat", before);
        RecordFile f;
        ASSERT_TRUE(f.open("C:\\data\\r.dat", 4) && f.lock());
        setFreeDiskBytes(free);
        EXPECT_FALSE(f.writeRun(plat::Unshown::Afresh, 2, QByteArray("BBBBCCCCDDDDEE")));
        EXPECT_EQ(f.error(), "No space left on device");
        EXPECT_EQ(fileBytes("C:\\data\\r.dat"), before);
        setFreeDiskBytes(-1);
    }
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\r.dat", 4) && f.lock());
    ASSERT_TRUE(f.writeRun(plat::Unshown::Afresh, 2, QByteArray("BBBBCCCCDDDDEE")));
    EXPECT_EQ(fileBytes("C:\\data\\r.dat"), QByteArray("aaaaBBBBCCCCDDDDEE\0\0", 20));
}

// A write the system refuses (the file would pass its size limit) is not sent out later, by the
// next write or the close, at another record's place.
TEST_F(RecordFileTest, ARefusedWriteLeavesNothingForTheNextWrite) {
    makeDirs("C:\\data");
    writeFile("C:\\data\\r.dat", "aaaabbbbcccc");
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\r.dat", 4) && f.lock());
    bool refused = false;
    withFileSizeLimit(12, [&] { refused = !f.write(plat::Unshown::Afresh, 4, QByteArray("dddd")); });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(f.write(plat::Unshown::Afresh, 1, QByteArray("AAAA")));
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
        EXPECT_FALSE(writeRecordsWhole(plat::Unshown::WholeFile, "C:\\data\\w.dat", 5, records, &why));
        EXPECT_EQ(why, "No space left on device");
        EXPECT_EQ(fileBytes("C:\\data\\w.dat"), old);
        EXPECT_EQ(QDir(host("C:\\data")).entryList(QDir::Files), QStringList{"w.dat"});  // no temporary left
    }
    setFreeDiskBytes(15);
    ASSERT_TRUE(writeRecordsWhole(plat::Unshown::WholeFile, "C:\\data\\w.dat", 5, records));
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
            const bool staged = p.write(plat::Unshown::WholeFile, "C:\\data\\p.dat", "newer");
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

// A write killed part way leaves its temporary beside the file (a print or a recording always,
// any whole-file write on a file system that names temporaries from the start): the next write
// of that file, of whichever kind, takes it away, and leaves alone the temporary of a writer still
// at work on the same file.
TEST_F(RecordFileTest, AWriteKilledPartWayLeavesNothingOnceTheFileIsNextWritten) {
    makeDirs("C:\\data");
    const QString target = host("C:\\data\\w.pdf");
    const std::pair<const char*, std::function<bool()>> nextWrites[] = {
        {"whole file", [] { return writeWholeFile(plat::Unshown::WholeFile, "C:\\data\\w.pdf", "new"); }},
        {"records", [] { return writeRecordsWhole(plat::Unshown::WholeFile, "C:\\data\\w.pdf", 3, {"new"}); }},
        {"pending file", [] {
             PendingFile p;
             return p.write(plat::Unshown::WholeFile, "C:\\data\\w.pdf", "new") && p.commit();
         }},
        {"beside file", [&target] {
             BesideFile b(target);
             QFile w(b.path());
             return w.open(QIODevice::WriteOnly) && w.write("new") == 3 && (w.close(), b.finish());
         }},
    };
    const auto left = [this] { return QDir(host("C:\\data")).entryList(QDir::Files | QDir::Hidden).join(u'|'); };
    for (const auto& [kind, nextWrite] : nextWrites) {
        SCOPED_TRACE(kind);
        writeFile("C:\\data\\w.pdf", "old");
        // A copy of the program killed while it wrote beside the file.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            BesideFile b(target);
            QFile w(b.path());
            if (w.open(QIODevice::WriteOnly)) w.write("half");
            w.close();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(left().count(u'|'), 1) << left().toStdString();

        BesideFile busy(target);
        ASSERT_TRUE(nextWrite());
        EXPECT_EQ(fileBytes("C:\\data\\w.pdf"), QByteArray("new"));
        EXPECT_EQ(left(), QFileInfo(busy.path()).fileName() + QStringLiteral("|w.pdf"));
        busy.cancel();
        EXPECT_EQ(left(), QStringLiteral("w.pdf"));
    }
}

TEST_F(RecordFileTest, AWholeFileWriteReplacesALinkAndLeavesItsTarget) {
    makeDirs("C:\\data");
    makeDirs("C:\\other");
    writeFile("C:\\other\\theirs.dat", "theirs");
    ASSERT_TRUE(QFile::link(host("C:\\other\\theirs.dat"), host("C:\\data") + "/w.dat"));
    ASSERT_TRUE(QFile::link(host("C:\\other") + "/none.dat", host("C:\\data") + "/dangling.dat"));
    for (const char* path : {"C:\\data\\w.dat", "C:\\data\\dangling.dat"}) {
        ASSERT_TRUE(writeWholeFile(plat::Unshown::WholeFile, path, "ours")) << path;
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
    EXPECT_FALSE(writeWholeFile(plat::Unshown::WholeFile, "C:\\data\\dir.dat", "x", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(writeWholeFile(plat::Unshown::WholeFile, "C:\\nofolder\\x.dat", "x", &why));
    EXPECT_FALSE(writeWholeFile(plat::Unshown::WholeFile, "C:\\data\\..\\..\\x.dat", "x", &why));
    EXPECT_FALSE(writeWholeFile(plat::Unshown::WholeFile, "C:\\data\\none.dat", "x", &why, RecordFile::NoCreate));
    EXPECT_FALSE(QFileInfo::exists(host("C:\\data\\none.dat")));
    ASSERT_TRUE(writeWholeFile(plat::Unshown::WholeFile, "C:\\data\\own.dat", "secret", &why, RecordFile::OwnerOnly));
    EXPECT_EQ(QFileInfo(host("C:\\data\\own.dat")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
}

// A file that can be read but not written still reads; its write fails with a message and
// leaves it whole.
TEST_F(RecordFileTest, AnImmutableFileReadsAndRefusesOnlyTheWrite) {
    makeDirs("C:\\data");
    const QByteArray bytes = patternedBytes(30);
    writeFile("C:\\data\\locked.dat", bytes);
    const ImmutableFile lock(host("C:\\data\\locked.dat"));
    if (!lock.on()) GTEST_SKIP() << "this file system can't make a file immutable";
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\locked.dat", 10, RecordFile::NoCreate)) << qPrintable(f.error());
    EXPECT_EQ(f.read(2), bytes.mid(10, 10));
    EXPECT_FALSE(f.write(plat::Unshown::Afresh, 2, "new"));
    EXPECT_TRUE(f.error().contains("can't be opened for writing")) << qPrintable(f.error());
    EXPECT_EQ(f.read(3), bytes.mid(20, 10)) << "still readable after the refused write";
    EXPECT_FALSE(f.clear(plat::Unshown::NewFile));
    f.close();
    EXPECT_EQ(fileBytes("C:\\data\\locked.dat"), bytes);
}

// A record the file holds only in part is damage, reported with the file's name; one wholly
// past the end is an empty record.
TEST_F(RecordFileTest, ARecordCutShortIsDamageAndOnePastTheEndIsEmpty) {
    makeDirs("C:\\data");
    const QByteArray bytes = patternedBytes(25);  // records 1 and 2 whole, 5 bytes of record 3
    writeFile("C:\\data\\cut.dat", bytes);
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\cut.dat", 10));
    const struct { int n; bool ok; QByteArray want; } rows[] = {
        {1, true, bytes.left(10)},
        {2, true, bytes.mid(10, 10)},
        {3, false, bytes.mid(20) + QByteArray(5, '\0')},
        {4, true, QByteArray(10, '\0')},
        {400, true, QByteArray(10, '\0')},
        {0, false, QByteArray(10, '\0')},
    };
    for (const auto& r : rows) {
        QByteArray got;
        EXPECT_EQ(f.read(r.n, got), r.ok) << r.n;
        EXPECT_EQ(got, r.want) << r.n;
        if (!r.ok && r.n > 0) {
            EXPECT_TRUE(f.error().contains("Damaged: C:\\data\\cut.dat")) << qPrintable(f.error());
        }
    }
    QByteArray held;
    EXPECT_TRUE(f.readHeld(3, held));
    EXPECT_EQ(held, bytes.mid(20) + QByteArray(5, '\0'));
    EXPECT_EQ(fileBytes("C:\\data\\cut.dat"), bytes);
}

// A path whose real place, links followed, leaves its drive is refused for reading and writing
// with a message naming it, and nothing outside changes; links that stay inside are followed,
// and a drive folder that is itself a link to another disk is that drive.
TEST_F(RecordFileTest, APathWhoseLinksLeadOutOfItsDriveIsRefused) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath("victim.dat");
    {
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("outside");
    }
    makeDirs("C:\\data");
    makeDirs("C:\\other");
    writeFile("C:\\other\\inside.dat", "inside");
    const QString data = host("C:\\data");
    ASSERT_TRUE(QFile::link(victim, data + "/out.dat"));
    ASSERT_TRUE(QFile::link(outside.filePath("new.dat"), data + "/dangling.dat"));
    ASSERT_TRUE(QFile::link(outside.path(), data + "/outdir"));
    ASSERT_TRUE(QFile::link("../other/inside.dat", data + "/in.dat"));
    ASSERT_TRUE(QFile::link(host("C:\\other"), data + "/indir"));
    ASSERT_TRUE(QFile::link("../../d", data + "/updrive"));  // into drive D's folder
    ASSERT_TRUE(QDir().mkpath(QDir(drivesRoot()).filePath("d")));

    const struct { const char* path; bool inside; } rows[] = {
        {"C:\\data\\out.dat", false},        {"C:\\data\\dangling.dat", false}, {"C:\\data\\outdir\\victim.dat", false},
        {"C:\\data\\outdir\\made.dat", false}, {"C:\\data\\updrive\\x.dat", false}, {"C:\\data\\in.dat", true},
        {"C:\\data\\indir\\inside.dat", true}, {"C:\\data\\indir\\made.dat", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        const QString path = QString::fromLatin1(r.path);
        const HostPath hp = resolve(path);
        EXPECT_EQ(hp.ok, r.inside);
        RecordFile f;
        EXPECT_EQ(f.open(path, 4), r.inside);
        QString why;
        EXPECT_EQ(writeWholeFile(plat::Unshown::WholeFile, path, "ours", &why), r.inside);
        if (!r.inside) {
            EXPECT_EQ(hp.error, QStringLiteral("The path leads outside its drive: %1").arg(path));
            EXPECT_EQ(f.error(), hp.error);
            EXPECT_EQ(why, hp.error);
        }
    }
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), QByteArray("outside"));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"victim.dat"});
    EXPECT_EQ(fileBytes("C:\\other\\inside.dat"), QByteArray("ours"));

    // Drive E's folder is a link to another place: its files are its own.
    QTemporaryDir disk;
    ASSERT_TRUE(QFile::link(disk.path(), QDir(drivesRoot()).filePath("e")));
    EXPECT_TRUE(writeWholeFile(plat::Unshown::WholeFile, "E:\\on-e.dat", "e"));
    RecordFile e;
    EXPECT_TRUE(e.open("E:\\on-e.dat", 1, RecordFile::NoCreate));
    EXPECT_TRUE(QFileInfo::exists(QDir(disk.path()).filePath("on-e.dat")));
}

// A header of 10-byte records: its own number at 0, its count at 4.
constexpr HeaderLayout kTenByteHeader{HeaderKind::MediaIndex, 10, 4, 4, 0, 4};

TEST(CheckedCount, ACountOutsideWhatTheFileHoldsIsDamageNamingTheFile) {
    const struct { int64_t stated, held; bool ok; } rows[] = {
        {0, 0, true}, {3, 3, true}, {2, 3, true}, {4, 3, false}, {-5, 3, false}, {0, 3, false},
        {2147483647, 10, false}, {-2147483648LL, 10, false}, {2000000, 1999999, false}, {9, 1, false},
    };
    for (const auto& r : rows) {
        QByteArray first = blankRecord(10);
        putI32(first, 0, r.held > 0 ? 1 : 0);
        putI32(first, 4, int32_t(r.stated));
        const HeaderRead got = checkHeader(QStringLiteral("C:\\f.dat"), r.held * 10, first, kTenByteHeader);
        EXPECT_EQ(got.ok(), r.ok) << r.stated;
        if (r.ok) {
            EXPECT_EQ(got.header()->count(), r.stated);
            EXPECT_TRUE(got.damage().isEmpty());
        } else {
            const QString records = r.held == 1 ? QStringLiteral("record") : QStringLiteral("records");
            EXPECT_EQ(got.damage(), QStringLiteral("Damaged: C:\\f.dat holds %1 %2, its header says %3").arg(r.held).arg(records).arg(r.stated));
        }
    }
}

// A file cut inside a record holds only its whole records: a count that reaches into the cut one
// is damage; a part of a record past the counted ones is another copy's add under way (its record
// goes in before its count), no damage, and the count stands.
TEST_F(RecordFileTest, ACountReachingIntoARecordHeldOnlyInPartIsDamageAPartPastTheCountIsNot) {
    makeDirs("C:\\data");
    QByteArray bytes = patternedBytes(25);  // records 1 and 2 whole, 5 bytes of record 3
    putI32(bytes, 0, 1);
    for (const int32_t count : {2, 3}) {
        putI32(bytes, 4, count);
        writeFile("C:\\data\\cut.dat", bytes);
        RecordFile f;
        ASSERT_TRUE(f.open("C:\\data\\cut.dat", 10));
        EXPECT_EQ(f.wholeRecords(), 2);
        EXPECT_EQ(f.cutDamage(), "Damaged: C:\\data\\cut.dat ends inside record 3");
        const HeaderRead head = readHeader(f, kTenByteHeader);
        if (count == 3) {
            EXPECT_EQ(head.damage(), f.cutDamage());
        } else {
            ASSERT_TRUE(head.ok()) << head.damage().toStdString();
            EXPECT_EQ(head.header()->count(), 2);
            EXPECT_EQ(head.header()->held(), 2);
        }
    }
    // Record 1 itself cut: no header to read.
    writeFile("C:\\data\\cut.dat", bytes.left(7));
    RecordFile cut1;
    ASSERT_TRUE(cut1.open("C:\\data\\cut.dat", 10));
    EXPECT_EQ(readHeader(cut1, kTenByteHeader).damage(), "Damaged: C:\\data\\cut.dat ends inside record 1");
    writeFile("C:\\data\\whole.dat", bytes + patternedBytes(5));
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\whole.dat", 10));
    const HeaderRead head = readHeader(f, kTenByteHeader);
    ASSERT_TRUE(head.ok()) << head.damage().toStdString();
    EXPECT_EQ(head.header()->count(), 3);
    EXPECT_EQ(f.cutDamage(), "");
}

// A pipe, socket, device or folder where a record file should be is refused at once, by every
// way a file is opened, with a message naming what stands there: nothing ever waits on a pipe.
TEST_F(RecordFileTest, OnlyARegularFileIsOpenedAndNothingWaitsOnAPipe) {
    makeDirs("C:\\data");
    const QString dir = host("C:\\data");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "/pipe.dat").constData(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray sockPath = QFile::encodeName(dir + "/sock.dat");
    ASSERT_LT(size_t(sockPath.size()), sizeof(addr.sun_path));
    std::memcpy(addr.sun_path, sockPath.constData(), size_t(sockPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    makeDirs("C:\\data\\dir.dat");
    ASSERT_TRUE(QFile::link("/dev/null", dir + "/device.dat"));  // outside the drive: host paths only
    const struct { const char* name; const char* stands; bool windows; } rows[] = {
        {"pipe.dat", "A pipe stands at %1", true},
        {"sock.dat", "A socket stands at %1", true},
        {"dir.dat", "A folder stands at %1", true},
        {"device.dat", "A device stands at %1", false},
    };
    const QString pipe = dir + "/pipe.dat";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QString at = dir + u'/' + QString::fromLatin1(r.name);
        const QString windows = QStringLiteral("C:\\data\\") + QString::fromLatin1(r.name);
        const QString stands = QString::fromLatin1(r.stands).arg(at);
        std::vector<std::pair<const char*, std::function<QString()>>> ways = {
            {"open to read", [&] {
                 RecordFile f;
                 return f.openHost(at, 10, RecordFile::NoCreate) ? QStringLiteral("opened") : f.error();
             }},
            {"lock", [&] {
                 FileLock lock;
                 return lock.lock(at) ? QStringLiteral("locked") : lock.error();
             }},
            {"open a QFile", [&] {
                 QFile f;
                 QString why;
                 return openRegularFile(f, at, QIODevice::ReadWrite, &why) ? QStringLiteral("opened") : why;
             }},
        };
        if (r.windows) {
            ways.push_back({"open to add", [&] {
                                RecordFile f;
                                QByteArray b;
                                return f.open(windows, 10) && f.lock() && f.read(1, b) && f.write(plat::Unshown::Afresh, 2, "x")
                                           ? QStringLiteral("written")
                                           : f.error();
                            }});
            ways.push_back({"whole rewrite", [&] {
                                QString why;
                                return writeWholeFile(plat::Unshown::WholeFile, windows, "x", &why) ? QStringLiteral("written") : why;
                            }});
            ways.push_back({"leading records", [&] {
                                QString why;
                                return writeLeadingRecords(plat::Unshown::WholeFile, windows, 4, {"x"}, &why) ? QStringLiteral("written") : why;
                            }});
        }
        for (const auto& [way, call] : ways) {
            SCOPED_TRACE(way);
            QString said;
            EXPECT_TRUE(doneSoon([&, &run = call] { said = run(); }, pipe)) << "waited on the pipe";
            // A record file opened by its Windows path is named so; the host path never shows.
            const QString want = QByteArray(way) == "open to add" ? QString::fromLatin1(r.stands).arg(windows) : stands;
            EXPECT_EQ(said.toStdString(), want.toStdString());
        }
    }
    EXPECT_EQ(QFileInfo(pipe).isFile(), false);
    EXPECT_TRUE(QFileInfo(dir + "/dir.dat").isDir());
    ::close(sock);
}

// A write the disk or the file's size limit cuts short part way is told in the system's words,
// not as an unknown error, and leaves the file as it was.
TEST_F(RecordFileTest, AWriteCutShortPartWaySaysWhyInTheSystemsWords) {
    makeDirs("C:\\data");
    writeFile("C:\\data\\r.dat", "aaaabbbbcccc");
    RecordFile f;
    ASSERT_TRUE(f.open("C:\\data\\r.dat", 4) && f.lock());
    bool added = true, whole = true;
    QString addError, wholeError;
    withFileSizeLimit(14, [&] {  // two bytes of record 4 go in, then the limit
        added = f.write(plat::Unshown::Afresh, 4, QByteArray("dddd"));
        addError = f.error();
        whole = writeWholeFile(plat::Unshown::WholeFile, "C:\\data\\w.dat", QByteArray(20, 'w'), &wholeError);
    });
    EXPECT_FALSE(added);
    EXPECT_EQ(addError, "File too large");
    EXPECT_FALSE(whole);
    EXPECT_EQ(wholeError, "File too large");
    f.close();
    EXPECT_EQ(fileBytes("C:\\data\\r.dat"), "aaaabbbbcccc");
    EXPECT_EQ(QDir(host("C:\\data")).entryList(QDir::Files | QDir::Hidden), QStringList{"r.dat"});
}

namespace {
// One update as the adds make it: the count in record 1 read under the lock, the record
// written, the count raised.
bool addCounted(const QString& path, int32_t tag) {
    RecordFile f;
    QByteArray first;
    if (!f.open(path, 8) || !f.lock() || !f.read(1, first)) return false;
    const int32_t count = getI32(first, 0);
    QByteArray rec(8, '\0');
    putI32(rec, 0, count + 1);
    putI32(rec, 4, tag);
    if (!f.write(plat::Unshown::Afresh, count + 2, rec)) return false;
    putI32(first, 0, count + 1);
    return f.write(plat::Unshown::Afresh, 1, first);
}
} // namespace

// Two writers with their own handles, each adding 300 records: all 600 are there and counted,
// also while a third rewrites the whole file now and then.
TEST_F(RecordFileTest, TwoWritersAddingUnderTheLockLoseNoRecord) {
    makeDirs("C:\\data");
    writeFile("C:\\data\\count.dat", QByteArray(8, '\0'));
    const QString path = "C:\\data\\count.dat";
    std::atomic<int> failures = 0;
    const auto adder = [&](int32_t tag) {
        for (int i = 0; i < 300; ++i)
            if (!addCounted(path, tag)) ++failures;
    };
    std::thread a(adder, 1), b(adder, 2);
    std::thread c([&] {
        for (int i = 0; i < 20; ++i) {
            QString why;
            if (!writeLeadingRecords(plat::Unshown::WholeFile, path, 8, {}, &why)) ++failures;  // the same bytes, a new file
        }
    });
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(failures, 0);
    const QByteArray all = fileBytes(path);
    ASSERT_EQ(all.size(), 601 * 8);
    EXPECT_EQ(getI32(all, 0), 600);
    int byTag[3] = {};
    for (int n = 2; n <= 601; ++n) {
        EXPECT_EQ(getI32(all.mid((n - 1) * 8, 8), 0), n - 1);
        ++byTag[getI32(all.mid((n - 1) * 8, 8), 4)];
    }
    EXPECT_EQ(byTag[1], 300);
    EXPECT_EQ(byTag[2], 300);
}

// A job that writes beside its target: the target changes only when the job ends well, and a
// link there is replaced, never written through.
TEST_F(RecordFileTest, AFileWrittenBesideReplacesItsTargetOnlyWhenFinished) {
    makeDirs("C:\\out");
    makeDirs("C:\\other");
    writeFile("C:\\other\\theirs.pdf", "theirs");
    const struct { const char* target; const char* old; bool link; QByteArray written; bool finish; bool moved; } rows[] = {
        {"C:\\out\\new.pdf", nullptr, false, "pdf", true, true},
        {"C:\\out\\old.pdf", "old", false, "pdf", true, true},
        {"C:\\out\\kept.pdf", "old", false, "pdf", false, false},
        {"C:\\out\\empty.pdf", "old", false, "", true, false},
        {"C:\\out\\link.pdf", nullptr, true, "pdf", true, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.target);
        const QString target = host(QString::fromLatin1(r.target));
        if (r.old) writeFile(QString::fromLatin1(r.target), r.old);
        if (r.link) {
            ASSERT_TRUE(QFile::link(host("C:\\other\\theirs.pdf"), target));
        }
        {
            BesideFile b(target);
            ASSERT_FALSE(b.path().isEmpty());
            EXPECT_EQ(QFileInfo(b.path()).dir(), QFileInfo(target).dir());
            EXPECT_TRUE(b.path().endsWith(".pdf"));
            QFile w(b.path());
            ASSERT_TRUE(w.open(QIODevice::WriteOnly));
            w.write(r.written);
            w.close();
            if (r.finish) {
                EXPECT_EQ(b.finish(), r.moved);
            }
        }
        EXPECT_FALSE(QFileInfo(target).isSymLink());
        EXPECT_EQ(fileBytes(QString::fromLatin1(r.target)), r.moved ? r.written : QByteArray(r.old));
    }
    EXPECT_EQ(fileBytes("C:\\other\\theirs.pdf"), QByteArray("theirs"));
    // Nothing left beside them.
    EXPECT_EQ(QDir(host("C:\\out")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"empty.pdf", "kept.pdf", "link.pdf", "new.pdf", "old.pdf"}));
}

// The "PDF file" printer writes beside the file named and puts it in place when the job ends:
// an existing PDF is replaced whole, and a link there is replaced, never written through.
TEST_F(RecordFileTest, ThePdfFilePrinterReplacesAFileOnlyWhenTheJobEndsWell) {
    makeDirs("C:\\quenbar\\11Papers");
    makeDirs("C:\\other");
    writeFile("C:\\other\\theirs.pdf", "theirs");
    const QString folder = host("C:\\quenbar\\11Papers");
    ASSERT_TRUE(QFile::link(host("C:\\other\\theirs.pdf"), folder + "/linked.pdf"));
    writeFile("C:\\quenbar\\11Papers\\done.pdf", "old");
    DialogPrinter printers;
    const int pdf = int(printers.names().indexOf(QString::fromLatin1(kPdfPrinterName)));
    ASSERT_GE(pdf, 0);
    const struct { const char* name; bool cancel; bool replaced; } rows[] = {
        {"done", false, true}, {"linked", false, true}, {"new", false, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QString file = folder + u'/' + QString::fromLatin1(r.name) + ".pdf";
        const QByteArray before = QFileInfo::exists(file) ? fileBytes(QStringLiteral("C:\\quenbar\\11Papers\\%1.pdf").arg(r.name)) : QByteArray();
        dialogs->type(QString::fromLatin1(r.name));
        // A file there is replaced only when the user says Yes.
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink()) dialogs->answer(plat::vbYes);
        {
            std::unique_ptr<QPrinter> p = printers.open(pdf, "Paper");
            ASSERT_NE(p, nullptr);
            QPainter painter;
            ASSERT_TRUE(painter.begin(p.get()));
            painter.drawText(100, 100, "page one");
            if (r.cancel) {
                p->abort();
            }
            painter.end();
        }
        const QByteArray after = fileBytes(QStringLiteral("C:\\quenbar\\11Papers\\%1.pdf").arg(r.name));
        if (r.replaced) {
            EXPECT_TRUE(after.startsWith("%PDF")) << after.left(20).toStdString();
            EXPECT_FALSE(QFileInfo(file).isSymLink());
        } else {
            EXPECT_EQ(after, before);
        }
    }
    EXPECT_EQ(fileBytes("C:\\other\\theirs.pdf"), QByteArray("theirs"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList({"done.pdf", "linked.pdf", "new.pdf"}));
}

namespace {
// Another copy of the suite holding a file's lock until this goes out of scope.
class OtherCopyHolds {
public:
    explicit OtherCopyHolds(const QString& hostPath) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_release) != 0) return;
        const QByteArray path = QFile::encodeName(hostPath);
        m_child = fork();
        if (m_child == 0) {
            ::close(m_release[1]);
            const int fd = ::open(path.constData(), O_RDONLY);
            char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
            if (::write(ready[1], &c, 1) != 1) ::_exit(1);
            while (::read(m_release[0], &c, 1) > 0) {}
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_release[0]);
        char c = 0;
        m_holding = ::read(ready[0], &c, 1) == 1 && c == 1;
        ::close(ready[0]);
    }
    ~OtherCopyHolds() {
        ::close(m_release[1]);
        if (m_child > 0) ::waitpid(m_child, nullptr, 0);
    }
    bool holding() const { return m_holding; }

private:
    pid_t m_child = -1;
    int m_release[2] = {-1, -1};
    bool m_holding = false;
};
} // namespace

// Every way a record file is written takes the file's lock when its caller holds none: while
// another copy holds it the write waits, then fails as in use and leaves the file as it was;
// the test seam hears of each such write. Under the caller's own lock, or another handle's of
// the same thread, nothing is heard and nothing waits.
TEST_F(RecordFileTest, AWriteWithNoLockHeldTakesTheFilesLockForItself) {
    makeDirs("C:\\data");
    const QString name = "C:\\data\\list.dat";
    const QByteArray original = QByteArray("aaaaaaaaaabbbbbbbbbbcccccccccc");
    const struct {
        const char* way;
        std::function<bool(RecordFile&)> write;
    } ways[] = {
        {"write", [](RecordFile& f) { return f.write(plat::Unshown::Afresh, 2, "x"); }},
        {"write past the end", [](RecordFile& f) { return f.write(plat::Unshown::Afresh, 5, "x"); }},
        {"writeRun", [](RecordFile& f) { return f.writeRun(plat::Unshown::Afresh, 1, QByteArray(20, 'r')); }},
        {"clear", [](RecordFile& f) { return f.clear(plat::Unshown::NewFile); }},
        {"replaceWhole", [](RecordFile& f) { return f.replaceWhole(plat::Unshown::WholeFile, "whole"); }},
        {"restore", [](RecordFile& f) { return f.restore(plat::Unshown::Undo, 20); }},
    };
    QStringList heard;
    struct Restore {
        ~Restore() {
            setUnlockedWriteWatch(nullptr);
            setLockWait(-1);
        }
    } restore;
    setUnlockedWriteWatch([&](const QString& file) { heard << file; });
    setLockWait(30);
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        writeFile(name, original);
        heard.clear();
        {
            OtherCopyHolds other(host(name));
            ASSERT_TRUE(other.holding());
            RecordFile f;
            ASSERT_TRUE(f.open(name, 10));
            EXPECT_FALSE(w.write(f));
            EXPECT_EQ(f.error(), name + " is in use by another copy of the suite; try again");
            EXPECT_EQ(fileBytes(name), original);
            EXPECT_EQ(heard, QStringList{name});
        }
        // The other copy let go: the same write goes through, and is heard as one without a lock.
        {
            RecordFile f;
            ASSERT_TRUE(f.open(name, 10));
            EXPECT_TRUE(w.write(f)) << f.error().toStdString();
            EXPECT_NE(fileBytes(name), original);
            EXPECT_EQ(heard, (QStringList{name, name}));
        }
        // Under the caller's lock, or the lock another handle of this thread holds: not heard.
        writeFile(name, original);
        heard.clear();
        {
            RecordFile f;
            ASSERT_TRUE(f.open(name, 10));
            ASSERT_TRUE(f.lock());
            EXPECT_TRUE(w.write(f)) << f.error().toStdString();
        }
        writeFile(name, original);
        {
            FileLock outer;
            ASSERT_TRUE(outer.lock(host(name)));
            RecordFile f;
            ASSERT_TRUE(f.open(name, 10));
            EXPECT_TRUE(w.write(f)) << f.error().toStdString();
        }
        EXPECT_TRUE(heard.isEmpty()) << heard.join('|').toStdString();
    }
}

// A lock tried once never waits: while another copy holds the file it is refused at once as in
// use, with no wait shown; free, it is got as lock() gets it; on no file, it fails as lock() does.
TEST_F(RecordFileTest, ALockTriedOnceIsRefusedAtOnceWhileAnotherCopyHoldsTheFile) {
    makeDirs("C:\\data");
    const QString name = "C:\\data\\list.dat";
    writeFile(name, "aaaaaaaaaa");
    QList<bool> waits;
    const LockWaitWatch watch([&waits](bool waiting) { waits << waiting; });
    struct Restore {
        ~Restore() { setLockWait(-1); }
    } restore;
    setLockWait(50);  // a lock that waited would be heard waiting
    {
        OtherCopyHolds other(host(name));
        ASSERT_TRUE(other.holding());
        RecordFile f;
        ASSERT_TRUE(f.open(name, 10));
        EXPECT_EQ(f.tryLock(), RecordFile::TryLock::HeldElsewhere);
        EXPECT_FALSE(f.isLocked());
        EXPECT_EQ(f.error(), name + " is in use by another copy of the suite; try again");
    }
    EXPECT_TRUE(waits.isEmpty());
    // Let go: got, and held until close.
    RecordFile f;
    ASSERT_TRUE(f.open(name, 10));
    ASSERT_EQ(f.tryLock(), RecordFile::TryLock::Got);
    EXPECT_TRUE(f.isLocked());
    EXPECT_TRUE(f.write(plat::Unshown::Afresh, 1, "bbbbbbbbbb"));
    EXPECT_EQ(fileBytes(name), QByteArray("bbbbbbbbbb"));
    RecordFile closed;
    EXPECT_EQ(closed.tryLock(), RecordFile::TryLock::Failed);
    EXPECT_TRUE(waits.isEmpty());
}

// A file this thread holds is never waited on by this thread: a second handle's lock and every
// whole-file writer go on under the lock held (at once, with no word of another copy), and the
// lock then holds the new file a whole rewrite put in its place, so another copy still waits.
TEST_F(RecordFileTest, ALockThisThreadHoldsIsJoinedNeverWaitedOn) {
    makeDirs("C:\\data");
    const QString name = "C:\\data\\list.dat";
    const struct {
        const char* way;
        std::function<bool(QString&)> write;
        QByteArray after;
    } ways[] = {
        {"second handle's lock and write", [&](QString& why) {
             RecordFile f;
             const bool ok = f.open(name, 10) && f.lock() && f.write(plat::Unshown::Afresh, 2, "second");
             why = f.error();
             return ok;
         }, QByteArray("aaaaaaaaaasecond\0\0\0\0", 20)},
        {"writeWholeFile", [&](QString& why) { return writeWholeFile(plat::Unshown::WholeFile, name, "whole", &why); }, "whole"},
        {"writeWholeHostFile", [&](QString& why) { return writeWholeHostFile(plat::Unshown::WholeFile, host(name), "host", &why); }, "host"},
        {"writeRecordsWhole", [&](QString& why) { return writeRecordsWhole(plat::Unshown::WholeFile, name, 10, {"one", "two"}, &why); },
         QByteArray("one\0\0\0\0\0\0\0two\0\0\0\0\0\0\0", 20)},
        {"writeLeadingRecords", [&](QString& why) { return writeLeadingRecords(plat::Unshown::WholeFile, name, 10, {"lead"}, &why); },
         QByteArray("lead\0\0\0\0\0\0bbbbbbbbbb", 20)},
        {"replaceWhole by another handle", [&](QString& why) {
             RecordFile f;
             const bool ok = f.open(name, 10) && f.replaceWhole(plat::Unshown::WholeFile, "replaced");
             why = f.error();
             return ok;
         }, "replaced"},
    };
    setLockWait(200);  // were it waited on, the write would fail after this
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        writeFile(name, "aaaaaaaaaabbbbbbbbbb");
        RecordFile held;
        ASSERT_TRUE(held.open(name, 10) && held.lock());
        QString why;
        EXPECT_TRUE(w.write(why)) << why.toStdString();
        EXPECT_EQ(fileBytes(name), w.after);
        // The handle that holds the lock reads the file there now.
        QByteArray one, two;
        ASSERT_TRUE(held.readHeld(1, one) && held.readHeld(2, two));
        EXPECT_EQ((one + two).left(w.after.size()), w.after);
        // The file at the path now is held still: another copy waits, then is told it is in use.
        OtherCopyLock other;
        EXPECT_FALSE(other.lock(host(name)));
        EXPECT_TRUE(other.error().endsWith("is in use by another copy of the suite; try again")) << other.error().toStdString();
        held.close();
        EXPECT_TRUE(other.lock(host(name))) << other.error().toStdString();
    }
}

// A whole file put in place by the handle that holds its lock stays held by it: the lock goes
// with the new file, so another copy never writes it in between.
TEST_F(RecordFileTest, ReplacingAWholeFileUnderItsLockHoldsTheNewFile) {
    makeDirs("C:\\data");
    const QString name = "C:\\data\\list.dat";
    writeFile(name, "old contents");
    setLockWait(30);
    RecordFile f;
    ASSERT_TRUE(f.open(name, 4) && f.lock());
    ASSERT_TRUE(f.replaceWhole(plat::Unshown::WholeFile, "new contents"));
    EXPECT_TRUE(f.isLocked());
    {
        const AsAnotherCopy other;
        RecordFile theirs;
        ASSERT_TRUE(theirs.open(name, 4));
        EXPECT_FALSE(theirs.lock());
        EXPECT_EQ(theirs.error(), name + " is in use by another copy of the suite; try again");
    }
    EXPECT_TRUE(f.write(plat::Unshown::Afresh, 1, "NEW "));
    f.close();
    EXPECT_EQ(fileBytes(name), "NEW contents");
    OtherCopyLock after;
    EXPECT_TRUE(after.lock(host(name)));
}

// A bare lock awaited on a file this thread holds would wait on itself: it fails at once as the
// programming error it is, never as "another copy", and the lock-rule watch hears of it.
TEST_F(RecordFileTest, ALockAwaitedOnItselfIsAProgrammingErrorNotAnotherCopy) {
    makeDirs("C:\\data");
    writeFile("C:\\data\\list.dat", "record");
    QStringList heard;
    setLockRuleWatch([&](const QString& what) { heard << what; });
    FileLock first, second;
    ASSERT_TRUE(first.lock(host("C:\\data\\list.dat")));
    EXPECT_FALSE(second.lock(host("C:\\data\\list.dat")));
    EXPECT_EQ(second.error(), host("C:\\data\\list.dat") +
                                  " is locked by this copy of the suite already: a second lock on it would wait on itself");
    EXPECT_EQ(heard, QStringList{second.error()});
    first.unlock();
    EXPECT_TRUE(second.lock(host("C:\\data\\list.dat")));
}

// Every box the dialog seam opens (message, question, input, password) while this copy holds a
// file's lock is told to the lock-rule watch; another copy's lock, or none, is no breach.
TEST_F(RecordFileTest, ABoxOpenedWhileThisCopyHoldsALockIsABreach) {
    makeDirs("C:\\data");
    writeFile("C:\\data\\list.dat", "record");
    QStringList heard;
    setLockRuleWatch([&](const QString& what) { heard << what; });
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"say", [] { say("Saved"); }},
        {"question", [] { askYesNo("Save?"); }},
        {"input", [] { plat::dialogs().inputBox("Name", {}, {}); }},
        {"password", [] { plat::dialogs().passwordBox("Password", {}); }},
    };
    for (const auto& [kind, open] : boxes) {
        SCOPED_TRACE(kind);
        heard.clear();
        {
            RecordFile f;
            ASSERT_TRUE(f.open("C:\\data\\list.dat", 6) && f.lock());
            EXPECT_EQ(heldFileLocks(), 1);
            open();
        }
        ASSERT_EQ(heard.size(), 1);
        EXPECT_TRUE(heard[0].startsWith("A box opened while this copy holds a file's lock")) << heard[0].toStdString();
        EXPECT_EQ(heldFileLocks(), 0);
        open();
        OtherCopyLock other;
        ASSERT_TRUE(other.lock(host("C:\\data\\list.dat")));
        EXPECT_EQ(heldFileLocks(), 0);
        open();
        EXPECT_EQ(heard.size(), 1);
    }
}

// Every test is watched, not only those on the suite's fixture: the tests' main() puts the
// watches in before each test, so a plain test's unlocked write or box under a lock fails it.
namespace {
void writeWithNoLockHeld() {
    RecordFile f;
    if (f.open("C:\\watched.dat", 4)) { EXPECT_TRUE(f.write(plat::Unshown::Afresh, 1, "data")); }
}
void boxUnderThisCopysLock() {
    FileLock held;
    if (held.lock(plat::hostPath("C:\\watched.dat"))) boxOpening("Saved");
}
} // namespace

TEST(LockRuleWatches, HoldEveryTestNotOnlyTheSuitesFixture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = plat::drivesRoot();
    plat::setDrivesRoot(dir.path());
    QDir(dir.path()).mkpath("c");
    EXPECT_NONFATAL_FAILURE(writeWithNoLockHeld(), "written with no lock held: ");
    EXPECT_NONFATAL_FAILURE(boxUnderThisCopysLock(), "A box opened while this copy holds a file's lock");
    plat::setDrivesRoot(before);
}

// A timer's tick that waits for another copy's lock holds its window for the whole wait: the
// shared watch fails such a test as it fails a box under a lock. Under LocksTriedOnce (every
// automatic save's tick) the lock is tried once and fails at once as in use; a wait outside a
// tick (a save the user asked for, with its wait shown) is no breach.
namespace {
QString g_tickedFile, g_tickError;
void tickTakingTheLock(bool triedOnce) {
    QTimer timer;
    timer.start(20000);
    QObject::connect(&timer, &QTimer::timeout, [triedOnce] {
        std::optional<LocksTriedOnce> once;
        if (triedOnce) once.emplace();
        FileLock l;
        if (!l.lock(g_tickedFile)) g_tickError = l.error();
    });
    QTimerEvent tick(timer.timerId());  // as the event loop delivers it
    QCoreApplication::sendEvent(&timer, &tick);
}
} // namespace

TEST(LockRuleWatches, AWaitForAnotherCopysLockInATimersTickFailsTheTest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = plat::drivesRoot();
    plat::setDrivesRoot(dir.path());
    QDir(dir.path()).mkpath("c");
    g_tickedFile = plat::hostPath("C:\\ticked.dat");
    {
        QFile made(g_tickedFile);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    OtherCopyLock other;
    ASSERT_TRUE(other.lock(g_tickedFile));
    setLockWait(20);
    EXPECT_NONFATAL_FAILURE(tickTakingTheLock(false), "waited for another copy's lock in a timer's tick");
    g_tickError.clear();
    int waits = 0;
    {
        const LockWaitWatch heard([&waits](bool waiting) { waits += waiting ? 1 : 0; });
        tickTakingTheLock(true);
    }
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(g_tickError.endsWith("is in use by another copy of the suite; try again")) << g_tickError.toStdString();
    FileLock asked;
    EXPECT_FALSE(asked.lock(g_tickedFile));
    setLockWait(-1);
    plat::setDrivesRoot(before);
}

// Another copy's lock is tried for again and again until the wait's end, gently: soon at first
// for a write about to end, then at most every 40 ms, never past the end.
TEST(LockRetry, TriesSoonThenGentlyAndEndsAtTheLimit) {
    int tries = 0;
    qint64 left = 10000;
    int longest = 0;
    while (left > 0) {
        const int ms = lockRetryMs(tries++, left);
        ASSERT_GT(ms, 0);
        longest = qMax(longest, ms);
        left -= ms;
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(lockRetryMs(0, 10000), 1);
    EXPECT_EQ(longest, 40);
    EXPECT_LE(tries, 260);  // not thousands of tries in ten seconds
    EXPECT_EQ(lockRetryMs(20, 7), 7);
}

// A mark this copy holds is in use to every other lock of this copy at once (no wait shown),
// whatever the file system's locks would let a second handle of the same process do; let go,
// it is free again.
TEST_F(RecordFileTest, AMarkThisCopyHoldsIsInUseToItsOtherLocks) {
    makeDirs(QStringLiteral("C:\\data"));
    writeFile(QStringLiteral("C:\\data\\viewer.own"), "");
    const QString mark = host(QStringLiteral("C:\\data\\viewer.own"));
    QList<bool> waits;
    const LockWaitWatch watch([&waits](bool waiting) { waits << waiting; });
    FileLock owner;
    ASSERT_TRUE(owner.lockAsMark(mark));
    FileLock other;
    EXPECT_FALSE(other.lock(mark));
    EXPECT_TRUE(other.error().endsWith(QStringLiteral("is in use by another copy of the suite; try again"))) << other.error().toStdString();
    RecordFile held;
    ASSERT_TRUE(held.openHost(mark, 1, RecordFile::NoCreate));
    EXPECT_EQ(held.tryLock(), RecordFile::TryLock::HeldElsewhere);
    EXPECT_TRUE(waits.isEmpty());
    owner.unlock();
    EXPECT_EQ(held.tryLock(), RecordFile::TryLock::Got);
}
