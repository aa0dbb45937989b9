// The routines that open the suite's record files, against files cut short, folders in the
// way and a disk that fills up. One table per fault; each row is one routine.
#include "papersupport.h"

#include "books/bookpages.h"
#include "lists/classtree.h"
#include "papers/paperfiles.h"
#include "platform/recordfile.h"
#include "suite/mcommod1.h"
#include "suite/minstall.h"
#include "suite/suiterecords.h"
#include "teaching/dayrecord.h"

#include <QDir>
#include <functional>

using namespace plat;

namespace {
const QString kBook = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");
const QString kReport = QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat");
const QString kDays = QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07\\01c07orj.dat");

class BlankDay : public DayGridView {
public:
    QString cell(int, int) const override { return {}; }
    QString info() const override { return QStringLiteral("saved"); }
    QString dayStatus() const override { return QStringLiteral("Y"); }
    QString dateText() const override { return {}; }
};

// n records of patterned bytes, each told apart by its first byte.
QByteArray patternedRecords(int length, int n) {
    QByteArray all;
    for (int i = 1; i <= n; ++i) {
        QByteArray r = patternedBytes(length);
        r[0] = char(i);
        all += r;
    }
    return all;
}
// Where a record is cut: every byte of its first fields and of its end, and every 199th between
// (a long record reads the same way all along; the loops stay quick under the sanitizers).
std::vector<int> cutsOf(int length) {
    std::vector<int> cuts;
    for (int cut = 0; cut <= length; cut += cut < 16 || cut >= length - 8 ? 1 : 199) cuts.push_back(cut);
    return cuts;
}
} // namespace

class FileFaultsTest : public PapersTest {
protected:
    void SetUp() override {
        PapersTest::SetUp();
        ASSERT_TRUE(InstallData().ok);
        subjectInUse();  // 1st Class (row 6) with its folder c01
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07"));
    }
    void TearDown() override {
        setFreeDiskBytes(-1);
        PapersTest::TearDown();
    }
    // Something told the user: a pop-up or a message box.
    bool told() const { return !popup->shown.isEmpty() || dialogs->messages().size() > m_boxes; }
    void forget() {
        popup->shown.clear();
        m_boxes = dialogs->messages().size();
    }
    qsizetype m_boxes = 0;

    static BookPageRecord page(int32_t n) {
        BookPageRecord r;
        r.SubjectNo = 1;
        r.ClassFolder = QStringLiteral("c01");
        r.PageNo = n;
        return r;
    }
    static PaperRecord paper(int16_t n) {
        PaperRecord r;
        r.ClassNo = 6;
        r.SubjectNo = 1;
        r.PaperNo = n;
        return r;
    }
    static FileInfo days() {
        FileInfo fi;
        fi.FullPath = kDays;
        fi.RecordLength = DayRecord::kLength;
        return fi;
    }
    static int16_t logLine(const QString& text) {
        MessageRecord m;
        m.MessageText = text;
        return LogMessage(m);
    }

    // One routine that opens a record file: the file, its record length, what it holds (records
    // 1 to `record`, the cut falls inside the last) and the record it works on.
    struct Routine {
        const char* name;
        QString file;
        int length;
        int record;
        std::function<QByteArray()> contents;
        // Calls the routine; 0 when it reports success. `given`: the record it handed back or wrote.
        std::function<int16_t(QByteArray& given)> call;
        // Failures are told by the result alone (the caller shows no "saved" and goes on).
        bool silent = false;
        // What a reader gives for the record as the file holds it.
        std::function<QByteArray(const QByteArray& held)> want = [](const QByteArray& held) { return held; };
    };
    QByteArray paperFile() {
        PaperRecord p;
        NewPaperRecord(p, grid);
        p.ClassNo = 6;
        p.SubjectNo = 1;
        QByteArray all;
        for (int16_t n = 1; n <= 3; ++n) {
            p.PaperNo = n;
            p.Cell(1, 2) = QString::number(100 + n);
            all += p.encode();
        }
        return all;
    }
    QByteArray dayFile() {
        EXPECT_EQ(CreateTimeTableFile(days()), 0);
        return fileBytes(kDays).left(3 * DayRecord::kLength);
    }
    std::vector<Routine> readers() {
        return {
            {"ReadBookPage", kBook, BookPageRecord::kLength, 2, [] { return patternedRecords(BookPageRecord::kLength, 2); },
             [](QByteArray& given) {
                 BookPageRecord r = page(2);
                 const int16_t result = ReadBookPage(r);
                 given = r.encode();
                 return result;
             }},
            {"ReadPaper", qpaFile(), PaperRecord::kLength, 2, [this] { return paperFile().left(2 * PaperRecord::kLength); },
             [](QByteArray& given) {
                 PaperRecord r = paper(2);
                 const uint8_t result = ReadPaper(r);
                 given = r.encode();
                 return int16_t(result);
             }},
            {"ReadDayPage", kDays, DayRecord::kLength, 2, [this] { return dayFile().left(2 * DayRecord::kLength); },
             [](QByteArray& given) {
                 DayRecord d;
                 d.DayNo = 2;
                 const int16_t result = ReadDayPage(days(), d);
                 given = d.encode();
                 return result;
             },
             true,
             // The day asked for stays that day, whatever the file held of it.
             [](const QByteArray& held) {
                 DayRecord d = DayRecord::decode(held);
                 d.DayNo = 2;
                 return d.encode();
             }},
            {"GetClassName", QString::fromLatin1(kClassList), ListRecord::kLength, 2,
             [this] { return fileBytes(QString::fromLatin1(kClassList)).left(2 * ListRecord::kLength); },
             [](QByteArray& given) {
                 QString name;
                 const int16_t result = GetClassName(2, name);
                 given = name.toLatin1();
                 return result;
             },
             true, [](const QByteArray& held) { return trimField(ListRecord::decode(held).Name).toLatin1(); }},
        };
    }
    QByteArray reportFile() {
        for (const char* line : {"one", "two", "three"}) EXPECT_EQ(logLine(QString::fromLatin1(line)), 0);
        return fileBytes(kReport);
    }
    // Writers over a file of three records, in place and past the end.
    std::vector<Routine> writers() {
        const auto writePaper = [](int16_t n) {
            return [n](QByteArray& given) {
                PaperRecord r = paper(n);
                r.Cell(2, 3) = QStringLiteral("777");
                given = r.encode();
                return int16_t(WritePaper(r));
            };
        };
        const auto saveDay = [](int16_t n) {
            return [n](QByteArray& given) {
                DayRecord d;
                d.DayNo = n;
                const int16_t result = SaveDayRecord(days(), d, BlankDay());
                if (result == 0) {
                    EXPECT_EQ(d.DayNo, n) << "the day saved is the day asked for";
                }
                given = d.encode();
                return result;
            };
        };
        return {
            {"WritePaper", qpaFile(), PaperRecord::kLength, 2, [this] { return paperFile(); }, writePaper(2)},
            {"WritePaper", qpaFile(), PaperRecord::kLength, 4, [this] { return paperFile(); }, writePaper(4)},
            {"SaveDayRecord", kDays, DayRecord::kLength, 2, [this] { return dayFile(); }, saveDay(2), true},
            {"SaveDayRecord", kDays, DayRecord::kLength, 5, [this] { return dayFile(); }, saveDay(5), true},
            {"LogMessage", kReport, ErrorReportRecord::kLength, 4, [this] { return reportFile(); },
             [](QByteArray& given) {
                 given.clear();
                 return logLine(QStringLiteral("four"));
             }},
        };
    }
    // Puts a folder or a file where the path stood, for the length of one call; what stood
    // there is moved aside and comes back afterwards.
    void replacedBy(const QString& path, bool folder, const std::function<void()>& call) {
        const QString at = host(path), kept = at + QStringLiteral(".kept");
        const bool existed = QFileInfo::exists(at);
        if (existed) {
            ASSERT_TRUE(QDir().rename(at, kept));
        }
        if (folder) makeDirs(path);
        else writeFile(path, "not a folder");
        call();
        if (folder) QDir(at).removeRecursively();
        else QFile::remove(at);
        if (existed) {
            ASSERT_TRUE(QDir().rename(kept, at));
        }
    }
    static QString parentOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('\\'))); }
};

// Every cut of a record: the routine gives the record as far as the file holds it and zeros
// after (or refuses with a message), never reads past the end and leaves the file alone.
TEST_F(FileFaultsTest, AReaderOfARecordCutAtAnyByteGivesWhatTheFileHolds) {
    for (const Routine& r : readers()) {
        const QByteArray whole = r.contents();
        ASSERT_EQ(whole.size(), r.record * r.length) << r.name;
        const int head = (r.record - 1) * r.length;
        for (const int cut : cutsOf(r.length)) {
            writeFile(r.file, whole.left(head + cut));
            forget();
            QByteArray given;
            if (r.call(given) != 0) {
                EXPECT_TRUE(r.silent || told()) << r.name << " cut " << cut;
                continue;
            }
            EXPECT_EQ(given, r.want(fitted(whole.mid(head, cut), r.length))) << r.name << " cut " << cut;
            EXPECT_EQ(fileBytes(r.file), whole.left(head + cut)) << r.name << " cut " << cut;
        }
    }
}

// A folder where the file should be, or a file where its folder should be: the routine fails
// (a reader gives nothing, a writer saves nothing) and what stands there stays.
TEST_F(FileFaultsTest, AFolderWhereTheFileShouldBeOrAFileWhereItsFolderShouldBeIsRefused) {
    std::vector<Routine> all = readers();
    for (Routine& w : writers()) all.push_back(w);
    for (const Routine& r : all) {
        const QString place[] = {r.file, parentOf(r.file)};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::string(r.name) + (k == 0 ? ": folder at the file" : ": file at the folder"));
            forget();
            replacedBy(place[k], k == 0, [&] {
                QByteArray given;
                // A reader may give the empty record instead, as it does for a missing file.
                if (r.call(given) == 0) {
                    EXPECT_EQ(given, r.want(blankRecord(r.length)));
                }
                EXPECT_TRUE(r.silent || told());
                EXPECT_EQ(QFileInfo(host(place[k])).isDir(), k == 0);
                if (k == 1) {
                    EXPECT_EQ(fileBytes(place[k]), QByteArray("not a folder"));
                }
            });
        }
    }
}

// The disk fills part way through the record: the write is reported failed, the file is no
// longer than before and every other record is as it was; with room again the next write goes in.
TEST_F(FileFaultsTest, AWriterOnAFullDiskSavesNothingAndKeepsEveryOtherRecord) {
    for (const Routine& w : writers()) {
        for (const int free : {0, 1, w.length / 2, w.length - 1}) {
            SCOPED_TRACE(std::string(w.name) + " record " + std::to_string(w.record) + " free " + std::to_string(free));
            QFile::remove(host(w.file));
            const QByteArray before = w.contents();
            writeFile(w.file, before);
            setFreeDiskBytes(free);
            QByteArray given;
            EXPECT_NE(w.call(given), 0);
            setFreeDiskBytes(-1);
            const QByteArray after = fileBytes(w.file);
            EXPECT_EQ(after.size(), before.size());
            for (int n = 1; n <= before.size() / w.length; ++n)
                if (n != w.record) {
                    EXPECT_EQ(after.mid((n - 1) * w.length, w.length), before.mid((n - 1) * w.length, w.length)) << n;
                }

            // Room again: the same write goes in beside the records kept.
            ASSERT_EQ(w.call(given), 0);
            const QByteArray again = fileBytes(w.file);
            EXPECT_EQ(again.size(), qMax(before.size(), w.record * w.length));
            if (!given.isEmpty()) {
                EXPECT_EQ(again.mid((w.record - 1) * w.length, w.length), given);
            }
            for (int n = 2; n <= before.size() / w.length; ++n)
                if (n != w.record) {
                    EXPECT_EQ(again.mid((n - 1) * w.length, w.length), before.mid((n - 1) * w.length, w.length)) << n;
                }
        }
    }
}

// A writer over a file cut inside its record: the record goes in whole (or is refused with a
// message), the file ends with it and every record before it is as it was.
TEST_F(FileFaultsTest, AWriterOverARecordCutAtAnyByteWritesItWhole) {
    for (const Routine& w : writers()) {
        QFile::remove(host(w.file));
        const QByteArray whole = w.contents();
        const int head = (w.record - 1) * w.length;
        if (head >= whole.size()) continue;  // a record past the end: the full-disk table's rows
        for (const int cut : cutsOf(w.length)) {
            SCOPED_TRACE(std::string(w.name) + " cut " + std::to_string(cut));
            writeFile(w.file, whole.left(head + cut));
            forget();
            QByteArray given;
            if (w.call(given) != 0) {
                // Refused with its message (a paper place whose subject was cut off), nothing written.
                EXPECT_TRUE(w.silent || told());
                EXPECT_EQ(fileBytes(w.file), whole.left(head + cut));
                continue;
            }
            const QByteArray after = fileBytes(w.file);
            EXPECT_EQ(after.size(), head + w.length);
            EXPECT_EQ(after.left(head), whole.left(head));
            EXPECT_EQ(after.mid(head), given);
        }
    }
}
