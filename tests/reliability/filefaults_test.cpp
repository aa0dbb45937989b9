// The routines that open the suite's record files, against files cut short, folders in the
// way and a disk that fills up. One table per fault; each row is one routine.
#include "writtencount.h"
#include "papersupport.h"
#include "typedquestion.h"

#include "books/booklists.h"
#include "books/bookpages.h"
#include "books/questionfiles.h"
#include "books/questiontexts.h"
#include "dictionary/m0609lan.h"
#include "dictionary/mdatapages.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"
#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "lists/classtree.h"
#include "lists/listio.h"
#include "papers/paperlists.h"
#include "reader/readerwords.h"
#include "teaching/mcom1304.h"
#include "upload/specialdata.h"
#include "papers/headingfiles.h"
#include "papers/paperfiles.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "suite/mcommod1.h"
#include "suite/mediaindex.h"
#include "suite/minstall.h"
#include "suite/suiterecords.h"
#include "teaching/dayrecord.h"
#include "upload/mediafiles.h"
#include "upload/uploadform.h"
#include "uploadedpage.h"
#include "waitsoon.h"

#include "dictionary/dictwordmodel.h"
#include "lists/listrecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace plat;

namespace {
const QString kBook = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat");
const QString kReport = QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat");
const QString kDays = QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07\\01c07orj.dat");
const QString kHeadings = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\qahdgs\\hdg01.dat");
const QString kPaperHeadings = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01wte01hdg.dat");
const QString kLetters = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic");
const QString kSymbols = QString::fromLatin1(kSymbolsFile);
const QString kClips = QString::fromLatin1(kClipsFile);

// A symbols (or clips) file of n entries, record 1 counting `total`.
QByteArray symbolsFile(int32_t total, int n = 3) {
    QByteArray all;
    for (int32_t k = 1; k <= n; ++k) {
        MediaIndexRecord r;
        r.EntryNo = k;
        r.EntryTotal = k == 1 ? total : k;
        r.EntryName = QStringLiteral("%1.-sign %1").arg(k, 2, 10, QChar(u'0'));
        all += r.encode();
    }
    return all;
}
// The symbols add of the upload window's special data: the entry's own name follows its number.
int16_t addSymbol(const QString& name = QStringLiteral("..-new")) {
    MediaIndexRecord r;
    r.EntryName = name;
    return AddSymbol(r);
}

class BlankDay : public DayGridView {
public:
    QString cell(int, int) const override { return {}; }
    QString info() const override { return QStringLiteral("saved"); }
    QString dayStatus() const override { return QStringLiteral("Y"); }
    QString dateText() const override { return {}; }
};

using QuestionEditor = TypedQuestion;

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
    DataTables tables() const { return {context->fileAidTable(), context->ebooksTable()}; }
    void SetUp() override {
        PapersTest::SetUp();
        ASSERT_TRUE(InstallData().ok);
        lessonInUse();  // 1st Class (row 6) with its folder c01, English and Lesson 1
        FakeRows rows;
        rows.captions[6] = QStringLiteral("Blanks");
        ASSERT_EQ(AddMenu(*context, 6, 0, path(), rows), 0);
        menu = selection();
        menu.Menu = item(1, QStringLiteral("Blanks"), 6);
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07"));
        makeDirs(parentOf(kHeadings));
        makeDirs(kLetters);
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
    // The paper's headings file written anew from the grid's headings, as the paper's save
    // writes it once the paper file was compared.
    int16_t writeHeadings() {
        PaperRecord p;
        QString why;
        const QByteArray bytes = PaperHeadingsFor(p, grid, &why);
        if (bytes.isEmpty()) return 1;
        return WriteHeadingsFile(Unshown::Compared, kPaperHeadings, p.HeadingRecordLength, bytes).isEmpty() ? 0 : 1;
    }

    SelectionRecord menu;  // the Blanks menu of Lesson 1, whose questions these are
    QuestionEditor editor;
    static QString menuSet() { return lessonSet() + QStringLiteral("\\01mnu06"); }
    static QString questionIndex() { return menuSet() + QStringLiteral("\\01mnu06.dat"); }
    static QString questionText(int n) { return menuSet() + QStringLiteral("\\01mnu06_%1.dat").arg(n, 3, 10, QChar(u'0')); }
    // An index of n questions, each with its text file.
    QByteArray questions(int n) {
        QDir(host(menuSet())).removeRecursively();
        makeDirs(menuSet());
        for (int16_t k = 1; k <= n; ++k) {
            FileInfo fi;
            int16_t number = 0;
            EXPECT_EQ(SaveQuestionRecord(menu, fi, number, 1, editor), plat::ShownSave::Saved);
        }
        return fileBytes(questionIndex());
    }
    int questionTextLength() const {
        QuestionIndexRecord r;
        QuestionTextRecord x;
        QuestionEditor(editor).QuestionFormToRecord(r, x);
        return r.TotalLen;
    }
    // A letter file of the dictionary with its words, record 1 holding the count.
    static QByteArray letterFile(const QStringList& words) {
        QByteArray all;
        for (qsizetype i = 0; i < words.size(); ++i) {
            DictWordRecord r;
            r.row(1) = words[i];
            r.KeyRow = 1;
            r.SaveFlag = QStringLiteral("N");
            r.RecordNo = int32_t(i + 1);
            r.WordCount = i == 0 ? int32_t(words.size()) : int32_t(i + 1);
            all += r.encode();
        }
        return all;
    }
    static DictWordRecord wordAsked(const QString& word) {
        DictWordRecord r;
        r.KeyRow = 1;
        r.KeyLength = int16_t(word.size());
        r.row(1) = word;
        return r;
    }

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
             [this](QByteArray& given) {
                 BookPageRecord r = page(2);
                 const int16_t result = ReadBookPage(tables(), r);
                 given = r.encode();
                 return result;
             }},
            {"ReadPaper", qpaFile(), PaperRecord::kLength, 2, [this] { return paperFile().left(2 * PaperRecord::kLength); },
             [this](QByteArray& given) {
                 PaperRecord r = paper(2);
                 const uint8_t result = ReadPaper(tables(), r);
                 given = r.encode();
                 return int16_t(result);
             }},
            {"ReadDayPage", kDays, DayRecord::kLength, 2, [this] { return dayFile().left(2 * DayRecord::kLength); },
             [this](QByteArray& given) {
                 DayRecord d;
                 d.DayNo = 2;
                 const int16_t result = ReadDayPage(context->fileList(), days(), d);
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
            // A book of two pages, page 2 cut short: the page add cut off after raising the count,
            // so the book is its page 1 and its clips page 1's (the cut said, offered its mend).
            {"OpenSubjectFile", kBook, BookPageRecord::kLength, 2,
             [] {
                 QByteArray all = patternedRecords(BookPageRecord::kLength, 2);
                 putI32(all, BookPageRecord::oPageNo, 1);
                 putI32(all, BookPageRecord::oTotalPages, 2);
                 putI32(all, BookPageRecord::oPageClips, 3);
                 return all;
             },
             [this](QByteArray& given) {
                 BookPageRecord r = page(1);
                 const int16_t result = OpenSubjectFile(tables(), r);
                 given = QByteArray::number(r.TotalClips);
                 return result;
             },
             false, [](const QByteArray&) { return QByteArray::number(3); }},
            {"ReadHeading", kHeadings, HeadingRecord::kLength, 2, [] { return patternedRecords(HeadingRecord::kLength, 2); },
             [](QByteArray& given) {
                 HeadingRecord r;
                 const int16_t result = ReadHeading(kHeadings, 2, r);
                 given = r.encode();
                 return result;
             }},
            {"LoadQuestionRecord", questionIndex(), QuestionIndexRecord::kLength, 2, [this] { return questions(2); },
             [this](QByteArray& given) {
                 QuestionIndexRecord r;
                 r.QNo = 2;
                 uint8_t isNew = 0;
                 editor.shown = QuestionIndexRecord::decode(blankRecord(QuestionIndexRecord::kLength));
                 const int16_t result = LoadQuestionRecord(context->fileList(), context->fileAidTable(), menu, r, isNew, editor);
                 given = editor.shown.encode();
                 return result;
             },
             true},
            {"FetchQuestionRecord", questionText(2), questionTextLength(), 1,
             [this] {
                 questions(2);
                 return fileBytes(questionText(2));
             },
             [this](QByteArray& given) {
                 FileInfo fi;
                 EXPECT_EQ(QuestionListFile(menu, fi), 0);
                 QuestionTextRecord x = QuestionTextRecord::decode({});
                 const int16_t result = FetchQuestionRecord(context->fileList(), 2, x, fi);
                 given = x.encode();
                 return result;
             },
             true,
             // Texts cut short end where the file does.
             [](const QByteArray& held) { return QuestionTextRecord::decode(held).encode(); }},
            {"ListQuestionNos", questionIndex(), QuestionIndexRecord::kLength, 2, [this] { return questions(2); },
             [this](QByteArray& given) {
                 FakeBox box;
                 int16_t first = 0;
                 const int16_t result = ListQuestionNos(context->fileList(), menu, box, first);
                 QStringList after = box.items();
                 after.removeOne(QStringLiteral("1"));
                 given = after.join(u',').toLatin1();  // the numbers after the first question's
                 return result;
             },
             true,
             [](const QByteArray& held) {
                 const QuestionIndexRecord r = QuestionIndexRecord::decode(held);
                 return r.InUse == 1 ? QByteArray::number(r.QNo) : QByteArray();
             }},
            // A word the file holds only in part is not found, which its caller tells.
            {"FindDictWordAny", kLetters + QStringLiteral("\\awords.dat"), DictWordRecord::kLength, 2,
             [] { return letterFile({QStringLiteral("apple"), QStringLiteral("axe")}); },
             [](QByteArray& given) {
                 DictWordRecord r = wordAsked(QStringLiteral("axe"));
                 const int16_t result = FindDictWordAny(r);
                 given = r.encode();
                 return result;
             },
             true},
            {"DictWordCount", kLetters + QStringLiteral("\\awords.dat"), DictWordRecord::kLength, 1,
             [] { return letterFile({QStringLiteral("apple")}); },
             [](QByteArray& given) {
                 DictWordRecord r = wordAsked(QStringLiteral("apple"));
                 const int16_t result = DictWordCount(r);
                 given = r.encode();
                 return result;
             },
             true},
        };
    }
    QByteArray reportFile() {
        for (const char* line : {"one", "two", "three"}) EXPECT_EQ(logLine(QString::fromLatin1(line)), 0);
        return fileBytes(kReport);
    }
    // Writers over a file of three records, in place and past the end.
    std::vector<Routine> writers() {
        const auto saveDay = [](int16_t n) {
            return [n](QByteArray& given) {
                DayRecord d;
                d.DayNo = n;
                const int16_t result = SaveDayRecord(days(), d, BlankDay()) == plat::ShownSave::Saved ? 0 : 1;
                if (result == 0) {
                    EXPECT_EQ(d.DayNo, n) << "the day saved is the day asked for";
                }
                given = d.encode();
                return result;
            };
        };
        // Question n rewritten, or a new one; given: the index record it wrote.
        const auto saveQuestion = [this](int16_t n, uint8_t isNew) {
            return [this, n, isNew](QByteArray& given) {
                FileInfo fi;
                int16_t number = n;
                editor.question = QStringLiteral("Changed: the dog ___ on the mat.");
                editor.filled = QuestionIndexRecord();
                const int16_t result = SaveQuestionRecord(menu, fi, number, isNew, editor) == plat::ShownSave::Saved ? 0 : 1;
                editor.question = QuestionEditor().question;
                given = editor.filled.encode();
                return result;
            };
        };
        return {
            {"SaveDayRecord", kDays, DayRecord::kLength, 2, [this] { return dayFile(); }, saveDay(2), true},
            {"SaveDayRecord", kDays, DayRecord::kLength, 5, [this] { return dayFile(); }, saveDay(5), true},
            {"SaveQuestionRecord", questionIndex(), QuestionIndexRecord::kLength, 2, [this] { return questions(3); },
             saveQuestion(2, 0), true},
            {"SaveQuestionRecord", questionIndex(), QuestionIndexRecord::kLength, 4, [this] { return questions(3); },
             saveQuestion(0, 1), true},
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
    // Every other file in the file's folder, with its bytes.
    QMap<QString, QByteArray> filesBeside(const QString& path) const {
        QMap<QString, QByteArray> files;
        const QDir folder(host(parentOf(path)));
        for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden))
            if (f.absoluteFilePath() != QFileInfo(host(path)).absoluteFilePath()) {
                QFile in(f.absoluteFilePath());
                files[f.fileName()] = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
            }
        return files;
    }
    static QString parentOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('\\'))); }
    // A file of its own bytes in `outside`, and a link to it where the path should be: its bytes.
    QByteArray linkedOut(const QTemporaryDir& outside, const QString& path) {
        const QByteArray theirs = patternedBytes(1000);
        QFile v(outside.filePath("victim.dat"));
        EXPECT_TRUE(v.open(QIODevice::WriteOnly));
        v.write(theirs);
        QFile::remove(host(path));
        EXPECT_TRUE(QFile::link(v.fileName(), host(path)));
        return theirs;
    }
};

// Every cut of a record: the routine gives the record as far as the file holds it and zeros
// after (or refuses with a message), never reads past the end and leaves the file alone.
TEST_F(FileFaultsTest, AReaderOfARecordCutAtAnyByteGivesWhatTheFileHolds) {
    for (const Routine& r : readers()) {
        // What the file held before the row, put back after it: a list the next row reads.
        const std::optional<QByteArray> was = exists(r.file) ? std::optional(fileBytes(r.file)) : std::nullopt;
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
        QFile::remove(host(r.file));
        if (was) writeFile(r.file, *was);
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
            const QMap<QString, QByteArray> beside = filesBeside(w.file);
            forget();
            setFreeDiskBytes(free);
            QByteArray given;
            EXPECT_NE(w.call(given), 0);
            setFreeDiskBytes(-1);
            // Said in the system's words, never as an empty pop-up.
            EXPECT_FALSE(popup->shown.contains(QString())) << popup->shown.join(u'|').toStdString();
            EXPECT_EQ(filesBeside(w.file), beside) << "the files beside it (a question's text) are as they were";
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

// The files written whole, on a disk that fills part way through: the write is reported failed
// and the old file (or none, where there was none) is as it was, with nothing left beside it;
// with room again the same bytes go in as on a roomy disk.
TEST_F(FileFaultsTest, AWholeFileWriteOnAFullDiskLeavesTheOldFile) {
    const QString lessonTitle = lessonSet() + QStringLiteral("\\les01hdg.dat");
    const struct {
        const char* name;
        QString file;
        std::function<std::optional<QByteArray>()> old;  // nothing: no file before
        std::function<int16_t()> call;
        QString also = {};  // a file written with it, which must stay as it was too
    } rows[] = {
        {"CreateTimeTableFile", kDays, [] { return std::nullopt; }, [] { return CreateTimeTableFile(days()); }},
        {"MakeDefaultHeadings", kHeadings, [] { return std::nullopt; }, [] { return MakeDefaultHeadings(1, kHeadings); }},
        {"WriteHeadingsFile", kPaperHeadings,
         [this] {
             // Headings longer than the next ones: the old record is the longer.
             grid.setHeading(2, QStringLiteral("Write The Meanings Of The Following."));
             EXPECT_EQ(writeHeadings(), 0);
             grid.setHeading(2, QString());
             return std::optional(fileBytes(kPaperHeadings));
         },
         [this] { return writeHeadings(); }},
        {"MakeDefaultExams", QString::fromLatin1(deflist::kExams), [] { return std::nullopt; },
         [this] {
             dialogs->answer(6);  // Yes: make the default file
             return MakeDefaultExams();
         }},
        {"MakeDefaultLanguages", QString::fromLatin1(lang::kFile), [] { return std::nullopt; },
         [] { return MakeDefaultLanguages(); }},
        {"SaveLessonTitle", lessonTitle,
         [this, lessonTitle] {
             EXPECT_EQ(SaveLessonTitle(class6(), english(), lesson1(), QStringLiteral("The Longer Old Title Of Lesson 1"), std::nullopt, false), ShownSave::Saved);
             return std::optional(fileBytes(lessonTitle));
         },
         [this] { return int16_t(SaveLessonTitle(class6(), english(), lesson1(), QStringLiteral("Nouns"), std::nullopt, false) == ShownSave::Saved ? 0 : 1); },
         lessonSet() + QStringLiteral("\\les01recl.dat")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QDir folder(host(parentOf(r.file)));
        const std::optional<QByteArray> old = r.old();
        const QByteArray alsoBefore = r.also.isEmpty() ? QByteArray() : fileBytes(r.also);
        const auto put = [&](const std::optional<QByteArray>& old) {
            QFile::remove(host(r.file));
            if (old) writeFile(r.file, *old);
            if (!r.also.isEmpty()) writeFile(r.also, alsoBefore);
        };
        put(old);
        const QStringList beside = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ASSERT_EQ(r.call(), 0);
        const QByteArray made = fileBytes(r.file);
        ASSERT_FALSE(made.isEmpty());
        for (const qsizetype free : {qsizetype(0), qsizetype(1), made.size() / 2, made.size() - 1}) {
            SCOPED_TRACE("free " + std::to_string(free));
            put(old);
            setFreeDiskBytes(free);
            EXPECT_NE(r.call(), 0);
            setFreeDiskBytes(-1);
            EXPECT_EQ(exists(r.file), old.has_value());
            if (old) {
                EXPECT_EQ(fileBytes(r.file), *old);
            }
            EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), beside);
            if (!r.also.isEmpty()) {
                EXPECT_EQ(fileBytes(r.also), alsoBefore) << qPrintable(r.also);
            }
        }
        put(old);
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(fileBytes(r.file), made);
    }
}

namespace {
// Two copies of the program at once: this test program started again, with one child test,
// on the same drives root.
constexpr const char* kCopyRoot = "KOLVATRA_TEST_COPY_ROOT";
constexpr const char* kCopyJob = "KOLVATRA_TEST_COPY_JOB";
constexpr int kWordsEach = 300, kPagesEach = 200, kSymbolsEach = 300;
const QString kCopyLetters = kLetters + QStringLiteral("\\ewords.dat");

// The n-th new word of a copy: "e", the copy's letter and three letters of n.
QString copyWord(QChar copy, int n) {
    QString w = QStringLiteral("e") + copy;
    for (int k = 0; k < 3; ++k, n /= 26) w += QChar(u'a' + n % 26);
    return w;
}
} // namespace

// One of the two copies: searches its new words and answers Yes to saving each, or adds its
// pages to the book. It runs as a copy that TwoCopiesAddingAtOnceLoseNothing starts, with the
// drives root both copies share; run alone it has no other copy to add beside, and is skipped.
TEST_F(FileFaultsTest, OneOfTwoCopiesAdds) {
    const QString root = qEnvironmentVariable(kCopyRoot), job = qEnvironmentVariable(kCopyJob);
    if (root.isEmpty()) GTEST_SKIP() << "one of two copies: started by TwoCopiesAddingAtOnceLoseNothing";
    setDrivesRoot(root);
    if (job.startsWith(u"words")) {
        const QChar copy = job.back();
        for (int n = 0; n < kWordsEach; ++n) {
            DictWordModel form;
            form.cmbword = copyWord(copy, n);
            ResetDictEntry(form);
            dialogs->answer(6);  // Yes: save the word not found
            ASSERT_EQ(LookUpWord(form, 2), 0) << n;
            ASSERT_EQ(popup->shown.value(popup->shown.size() - 1), QStringLiteral("     Saved ")) << n;
        }
    } else if (job.startsWith(u"symbols")) {
        for (int n = 0; n < kSymbolsEach; ++n) ASSERT_EQ(addSymbol(QStringLiteral("..-%1%2").arg(job.back()).arg(n)), 0) << n;
    } else {
        for (int n = 0; n < kPagesEach; ++n) {
            BookPageRecord r = page(0);
            r.LessonNo = 1;
            r.NewLessonFlag = QStringLiteral("N");
            r.Title = QStringLiteral("%1 %2").arg(job).arg(n);  // the new page's own text
            ASSERT_EQ(AddBookPageAsUploaded(tables(), r), 0) << n;
        }
    }
    EXPECT_TRUE(dialogs->messages().size() == (job.startsWith(u"words") ? kWordsEach : 0));
}

// Two copies adding to one file at once: every word and every page is there and counted.
TEST_F(FileFaultsTest, TwoCopiesAddingAtOnceLoseNothing) {
    const struct {
        const char* job;
        QString file;
        int length, each;
        QByteArray before;
    } rows[] = {
        {"words", kCopyLetters, DictWordRecord::kLength, kWordsEach, {}},
        {"pages", kBook, BookPageRecord::kLength, kPagesEach, {}},
        {"symbols", kSymbols, MediaIndexRecord::kLength, kSymbolsEach, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.job);
        QFile::remove(host(r.file));
        writeFile(r.file, r.before);
        std::vector<std::unique_ptr<QProcess>> copies;
        for (const char copy : {'a', 'b'}) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kCopyRoot), drivesRoot());
            env.insert(QString::fromLatin1(kCopyJob), QString::fromLatin1(r.job) + QLatin1Char(copy));
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FileFaultsTest.OneOfTwoCopiesAdds"});
            copies.push_back(std::move(p));
        }
        for (auto& p : copies) {
            ASSERT_TRUE(p->waitForFinished(-1));
            EXPECT_EQ(p->exitCode(), 0) << p->readAll().right(3000).toStdString();
        }
        const QByteArray all = fileBytes(r.file);
        ASSERT_EQ(all.size(), qsizetype(2) * r.each * r.length);
        QSet<QString> seen;
        if (QByteArray(r.job) == "words") {
            EXPECT_EQ(writtenCount(DictWordRecord::decode(all.left(r.length)), DictWordRecord::oWordCount, 4), 2 * r.each);
            for (int n = 0; n < 2 * r.each; ++n) seen << trimField(DictWordRecord::decode(all.mid(n * r.length, r.length)).row(1));
            for (const QChar copy : {u'a', u'b'})
                for (int n = 0; n < r.each; ++n) EXPECT_TRUE(seen.contains(copyWord(copy, n))) << copyWord(copy, n).toStdString();
        } else if (QByteArray(r.job) == "symbols") {
            EXPECT_EQ(writtenCount(MediaIndexRecord::decode(all.left(r.length)), MediaIndexRecord::oEntryTotal, 4), 2 * r.each);
            for (int n = 1; n <= 2 * r.each; ++n) {
                const MediaIndexRecord e = MediaIndexRecord::decode(all.mid((n - 1) * r.length, r.length));
                EXPECT_EQ(e.EntryNo, n);
                seen << trimField(e.EntryName).section(u'-', 1);
            }
            for (const char copy : {'a', 'b'})
                for (int n = 0; n < r.each; ++n) EXPECT_TRUE(seen.contains(QStringLiteral("%1%2").arg(copy).arg(n))) << copy << n;
        } else {
            const BookPageRecord first = BookPageRecord::decode(all.left(r.length));
            EXPECT_EQ(writtenCount(first, BookPageRecord::oTotalPages, 4), 2 * r.each);
            EXPECT_EQ(first.LessonPages[0], 2 * r.each);
            for (int n = 1; n <= 2 * r.each; ++n) {
                const BookPageRecord p = BookPageRecord::decode(all.mid((n - 1) * r.length, r.length));
                EXPECT_EQ(p.PageNo, n);
                seen << trimField(p.Title);
            }
        }
        EXPECT_EQ(seen.size(), 2 * r.each);
    }
}

// A letter file that is a link to a file outside the drives root: the save is refused with a
// message naming the path, and the outside file is as it was.
TEST_F(FileFaultsTest, ASaveThroughALinkOutOfTheDrivesRootIsRefused) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath("victim.dat");
    const QString link = host(kCopyLetters);  // once the link leads out, the path is refused
    const QByteArray theirs = linkedOut(outside, kCopyLetters);
    DictWordModel form;
    form.cmbword = QStringLiteral("egg");
    ResetDictEntry(form);
    dialogs->answer(6);  // Yes: save the word not found
    EXPECT_NE(LookUpWord(form, 2), 0);
    const QString refused = QStringLiteral("The path leads outside its drive: %1").arg(kCopyLetters);
    // Said in a box, and noted in the error report.
    EXPECT_TRUE(dialogs->messages().join(u'|').contains(refused)) << dialogs->messages().join(u'|').toStdString();
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), theirs);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A count in a file's header that the file cannot hold (far too large, or negative): the add
// is refused with a message naming the file, and no file grows or changes.
TEST_F(FileFaultsTest, AnAddToAFileWhoseCountItCannotHoldIsRefused) {
    const QString classList = QString::fromLatin1(kClassList);
    const auto bookOf = [](int32_t total) {
        QByteArray all = patternedRecords(BookPageRecord::kLength, 3);
        BookPageRecord h = BookPageRecord::decode(all.left(BookPageRecord::kLength));
        h.PageNo = 1;
        h.TotalPages = total;
        h.TotalLessons = 1;
        h.LessonPages[0] = 3;
        all.replace(0, BookPageRecord::kLength, h.encode());
        return all;
    };
    const auto classListOf = [this, classList](int16_t size) {
        QByteArray all = fileBytes(classList);
        putI16(all, ListRecord::oListSize, size);
        return all;
    };
    const auto indexOf = [this](int16_t count) {
        QByteArray all = questions(3);
        putI16(all, QuestionIndexRecord::oCount, count);
        return all;
    };
    const auto appendPage = [this] {
        BookPageRecord r = page(0);
        r.LessonNo = 1;
        r.NewLessonFlag = QStringLiteral("N");
        return AddBookPageAsUploaded(tables(), r);
    };
    const auto addClassSet = [this] {
        dialogs->answer(6);  // Yes: one more set
        return AddClass(*context, 6, QStringLiteral("1st Class"), 0);
    };
    const auto newQuestion = [this] {
        FileInfo fi;
        int16_t number = 0;
        return SaveQuestionRecord(menu, fi, number, 1, editor) == plat::ShownSave::Saved ? 0 : 1;
    };
    const QByteArray classes = fileBytes(classList);
    const int64_t classRecords = classes.size() / ListRecord::kLength;
    const struct {
        const char* name;
        QString file;
        QByteArray bytes;
        std::function<int16_t()> add;
        int64_t held, stated;
        QString said = {};  // the damage told, when not a count against the records held
    } rows[] = {
        {"book, largest count", kBook, bookOf(INT32_MAX), appendPage, 3, INT32_MAX},
        // Cut inside its last page alone is a page add cut off after its count (shown and taken);
        // two pages short is damage.
        {"book, cut inside a page before its last", kBook, bookOf(3).left(BookPageRecord::kLength + 100), appendPage, 1, 3,
         QStringLiteral("Damaged: %1 ends inside record 2").arg(kBook)},
        {"symbols, 2,000,000 entries", kSymbols, symbolsFile(2000000), [] { return addSymbol(); }, 3, 2000000},
        {"symbols, largest count", kSymbols, symbolsFile(INT32_MAX), [] { return addSymbol(); }, 3, INT32_MAX},
        {"symbols, cut inside its last entry", kSymbols, symbolsFile(3).left(250), [] { return addSymbol(); }, 2, 3,
         QStringLiteral("Damaged: %1 ends inside record 3").arg(kSymbols)},
        {"clips, negative count", kClips, symbolsFile(-1),
         [] {
             MediaIndexRecord r;
             r.EntryName = QStringLiteral("..AU song");
             return AddMediaEntry(r);
         },
         3, -1},
        {"class list, cut inside its last record", classList, classes.left(classes.size() - 5),
         [] {
             ListRecord rec;
             rec.ParentRow = 6;
             return AddClassEntry(rec, 1);  // one more set of row 6
         },
         0, 0,
         QStringLiteral("Damaged: %1 ends inside record %2").arg(classList).arg(classRecords)},
        {"question index, cut inside a record before its last", questionIndex(), questions(3).left(QuestionIndexRecord::kLength + 7),
         newQuestion, 1, 3, QStringLiteral("Damaged: %1 ends inside record 2").arg(questionIndex())},
        {"book, 2,000,000 pages", kBook, bookOf(2000000), appendPage, 3, 2000000},
        {"book, negative count", kBook, bookOf(-5), appendPage, 3, -5},
        {"class list, largest size", classList, classListOf(INT16_MAX), addClassSet, std::max<int64_t>(classRecords, 52), INT16_MAX},
        {"question index, count past its end", questionIndex(), indexOf(500), newQuestion, 3, 500},
        {"question index, negative count", questionIndex(), indexOf(-5), newQuestion, 3, -5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeFile(r.file, r.bytes);
        const QMap<QString, QByteArray> beside = filesBeside(r.file);
        forget();
        EXPECT_NE(r.add(), 0);
        const QString damaged = !r.said.isEmpty() ? r.said
            : QStringLiteral("Damaged: %1 holds %2 records, its header says %3").arg(r.file).arg(r.held).arg(r.stated);
        QStringList told = popup->shown;
        told += dialogs->messages().mid(m_boxes);
        // Said alone, or within the message that names what was not written.
        EXPECT_TRUE(std::any_of(told.cbegin(), told.cend(), [&](const QString& t) { return t.contains(damaged); }))
            << told.join(u'|').toStdString();
        EXPECT_EQ(fileBytes(r.file), r.bytes);
        EXPECT_EQ(filesBeside(r.file), beside);
    }
}

// The disk fills after the new record but before the count that names it: the add is reported
// with its own message and the file is byte for byte as it was.
TEST_F(FileFaultsTest, AnAddWhoseCountCantFollowItsRecordLeavesTheFileAsItWas) {
    const QString classList = QString::fromLatin1(kClassList);
    const auto appendPage = [this] {
        BookPageRecord r = page(0);
        r.LessonNo = 1;
        r.NewLessonFlag = QStringLiteral("N");
        return AddBookPageAsUploaded(tables(), r);
    };
    const struct {
        const char* name;
        QString file;
        int length;
        std::function<QByteArray()> contents;
        std::function<int16_t()> add;
        const char* message;
    } rows[] = {
        {"new page uploaded", kBook, BookPageRecord::kLength,
         [&] {
             QFile::remove(host(kBook));
             for (int n = 0; n < 3; ++n) EXPECT_EQ(appendPage(), 0);
             return fileBytes(kBook);
         },
         appendPage, "Line 1: the page there could not be written ("},
        {"AddClass", classList, ListRecord::kLength, [&] { return fileBytes(classList); },
         [this] {
             dialogs->answer(6);  // Yes: one more set
             return AddClass(*context, 6, QStringLiteral("1st Class"), 0);
         },
         "List Not Saved: C:\\quenbar\\dba\\fat\\classv1.dat could not be written: No space left on device"},
        {"SaveQuestionRecord", questionIndex(), QuestionIndexRecord::kLength, [this] { return questions(3); },
         [this] {
             FileInfo fi;
             int16_t number = 0;
             return int16_t(SaveQuestionRecord(menu, fi, number, 1, editor) == plat::ShownSave::Saved ? 0 : 1);
         },
         "Question Not Saved: No space left on device"},
        {"AddSymbol", kSymbols, MediaIndexRecord::kLength,
         [&] {
             QFile::remove(host(kSymbols));
             for (int n = 0; n < 3; ++n) EXPECT_EQ(addSymbol(), 0);
             return fileBytes(kSymbols);
         },
         [] { return addSymbol(); }, "Entry Not Saved: No space left on device"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QByteArray before = r.contents();
        const QMap<QString, QByteArray> beside = filesBeside(r.file);
        // Room for the record (and, for a question, its text) and a part of the count's record.
        const int64_t text = QByteArray(r.name) == "SaveQuestionRecord" ? questionTextLength() : 0;
        for (const int64_t extra : {int64_t(0), int64_t(1), int64_t(r.length / 2), int64_t(r.length - 1)}) {
            SCOPED_TRACE(extra);
            writeFile(r.file, before);
            forget();
            setFreeDiskBytes(text + r.length + extra);
            const int16_t result = r.add();
            setFreeDiskBytes(-1);
            EXPECT_NE(result, 0);
            QStringList told = popup->shown;
            told += dialogs->messages().mid(m_boxes);
            // The failed save first; the error report may then say that it could not note it.
            const auto own = std::find_if(told.cbegin(), told.cend(), [&](const QString& t) {
                                 return t == QLatin1String(r.message) ||
                                        (t.startsWith(QLatin1String(r.message)) && t.contains(QStringLiteral("No space left on device")));
                             }) - told.cbegin();
            const qsizetype report = told.indexOf(QRegularExpression(QStringLiteral("^The error report ")));
            EXPECT_TRUE(own < told.size() && (report < 0 || report > own)) << told.join(u'|').toStdString();
            EXPECT_EQ(fileBytes(r.file), before);
            EXPECT_EQ(filesBeside(r.file), beside);
        }
    }
}

// A book whose record 1 counts far more pages than it holds: the page list shows the pages it
// holds and says it is damaged, instead of listing two thousand million numbers.
TEST_F(FileFaultsTest, APageListOfABookWhoseCountItCannotHoldListsWhatItHolds) {
    // (A count of 4 over 3 pages is a page add cut off after its count: no damage.)
    for (const int32_t total : {INT32_MAX, 2000000, 5}) {
        SCOPED_TRACE(total);
        QByteArray all = patternedRecords(BookPageRecord::kLength, 3);
        putI32(all, BookPageRecord::oPageNo, 1);
        putI32(all, BookPageRecord::oTotalPages, total);
        writeFile(kBook, all);
        forget();
        BookPageRecord r = page(1);
        r.TotalPages = total;
        FakeBox numbers(false);
        EXPECT_EQ(ListBookPages(tables(), r, numbers), 0);
        EXPECT_EQ(numbers.list, (QStringList{"NewPage", "AllPages", "1", "2", "3"}));
        EXPECT_EQ(dialogs->messages().mid(m_boxes),
                  QStringList{QStringLiteral("Damaged: %1 holds 3 records, its header says %2").arg(kBook).arg(total)});
        EXPECT_EQ(fileBytes(kBook), all);
    }
}

// A symbols or clips file whose record 1 counts more entries than it holds (or a count below
// none): the list shows the entries it holds, at once, and says it is damaged.
TEST_F(FileFaultsTest, ASymbolsListOfAFileWhoseCountItCannotHoldListsWhatItHolds) {
    for (const int32_t total : {INT32_MAX, 2000000, 4, -1}) {
        SCOPED_TRACE(total);
        const QByteArray all = symbolsFile(total);
        writeFile(kSymbols, all);
        forget();
        UploadForm form;
        EXPECT_EQ(ListSymbols(form), 0);
        EXPECT_EQ(form.txtmsg.toStdString(), "01.-sign 01#\r\n02.-sign 02#\r\n03.-sign 03#\r\n");
        EXPECT_EQ(form.toPage, 3);
        EXPECT_EQ(dialogs->messages().mid(m_boxes),
                  QStringList{QStringLiteral("Damaged: %1 holds 3 records, its header says %2").arg(kSymbols).arg(total)});
        EXPECT_EQ(fileBytes(kSymbols), all);
    }
}

// A named pipe, a socket or a device where a record file should be: every routine that opens
// it refuses at once (a reader gives the empty record or fails, a writer saves nothing) and
// tells the user, instead of waiting for ever for someone to write into the pipe.
TEST_F(FileFaultsTest, APipeOrSocketWhereARecordFileShouldBeIsRefusedAndNeverWaitedOn) {
    std::vector<Routine> all = readers();
    for (Routine& w : writers()) all.push_back(w);
    const auto add = [&all](const char* name, const QString& file, int length, std::function<int16_t(QByteArray&)> call,
                            bool silent) {
        Routine r{name, file, length, 1, [] { return QByteArray(); }, std::move(call)};
        r.silent = silent;
        all.push_back(r);
    };
    add("AddBookPageAsUploaded", kBook, BookPageRecord::kLength, [this](QByteArray& given) {
        BookPageRecord r = page(0);
        r.LessonNo = 1;
        r.NewLessonFlag = QStringLiteral("N");
        given = blankRecord(BookPageRecord::kLength);
        return AddBookPageAsUploaded(tables(), r);
    }, false);
    add("AddSymbol", kSymbols, MediaIndexRecord::kLength, [](QByteArray& given) {
        given = blankRecord(MediaIndexRecord::kLength);
        return addSymbol();
    }, false);
    add("LookUpWord", kCopyLetters, DictWordRecord::kLength, [this](QByteArray& given) {
        DictWordModel form;
        form.cmbword = QStringLiteral("egg");
        ResetDictEntry(form);
        given = blankRecord(DictWordRecord::kLength);
        return LookUpWord(form, 2);
    }, false);
    for (const bool socket : {false, true}) {
        for (const Routine& r : all) {
            SCOPED_TRACE(std::string(r.name) + (socket ? ": socket" : ": pipe"));
            const QString at = host(r.file);
            makeDirs(parentOf(r.file));
            const std::optional<QByteArray> was = exists(r.file) ? std::optional(fileBytes(r.file)) : std::nullopt;
            QFile::remove(at);
            int sock = -1;
            if (socket) {
                sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un addr{};
                addr.sun_family = AF_UNIX;
                const QByteArray name = QFile::encodeName(at);
                if (size_t(name.size()) >= sizeof(addr.sun_path)) {
                    ::close(sock);
                    continue;  // too long a path for a socket's name
                }
                std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
                ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
            } else {
                ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0644), 0);
            }
            forget();
            int16_t result = 0;
            QByteArray given;
            EXPECT_TRUE(doneSoon([&] { result = r.call(given); }, at)) << "waited on the pipe";
            if (result == 0) {
                EXPECT_EQ(given, r.want(blankRecord(r.length)));
            }
            EXPECT_TRUE(r.silent || told());
            if (QSet<QByteArray>{"AddBookPageAsUploaded", "AddSymbol"}.contains(r.name)) {
                EXPECT_FALSE(popup->shown.contains(QString())) << popup->shown.join(u'|').toStdString();
            }
            struct stat st {};
            EXPECT_EQ(::lstat(QFile::encodeName(at).constData(), &st), 0);
            EXPECT_TRUE(socket ? S_ISSOCK(st.st_mode) : S_ISFIFO(st.st_mode));
            if (sock >= 0) ::close(sock);
            QFile::remove(at);
            if (was) writeFile(r.file, *was);
        }
    }
}

// A page added to a book whose file is a link out of the drives root: refused, saying why
// (never an empty pop-up), and the file outside is as it was.
TEST_F(FileFaultsTest, APageAddThroughALinkOutOfTheDriveSaysWhy) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath("victim.dat");
    const QByteArray theirs = linkedOut(outside, kBook);
    forget();
    BookPageRecord r = page(0);
    r.LessonNo = 1;
    r.NewLessonFlag = QStringLiteral("N");
    EXPECT_NE(AddBookPageAsUploaded(tables(), r), 0);
    const QString shown = (popup->shown + dialogs->messages()).join(u'|');
    EXPECT_FALSE(popup->shown.contains(QString())) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("The path leads outside its drive: "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("could not be written"))) << shown.toStdString();
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), theirs);
    QFile::remove(host(kBook));
}

// A folder, a pipe or a link out of the drive where a list should be: wherever the list is read
// (the boxes that list it, its own form, its Add and Remove, the upload's listing, upload and
// backup), what stands there is said in a box naming the file, never taken for a list missing or
// empty; nothing is made or written in its place, and the upload's editor is left with no half
// block to upload.
TEST_F(FileFaultsTest, AFolderPipeOrLinkAtAListsPlaceIsSaidWhereverTheListIsRead) {
    const QString classes = QString::fromLatin1(kClassList);
    const QString letters = kLetters + QStringLiteral("\\bwords.dat");
    writeFile(letters, letterFile({QStringLiteral("banana")}));
    questions(1);
    // Question 1 as the editor and the READER show it: empty when it is not shown.
    const auto questionShown = [this] {
        QuestionIndexRecord r;
        r.QNo = 1;
        uint8_t isNew = 0;
        editor.shownQuestion.clear();
        LoadQuestionRecord(context->fileList(), context->fileAidTable(), menu, r, isNew, editor);
        return editor.shownQuestion;
    };
    const auto questionsRead = [this] {
        FileInfo fi;
        if (QuestionListFile(menu, fi) != 0) return QString();
        const QString text = QuestionsReaderText(context->fileList(), {QStringLiteral("1")}, 0, 0, fi);
        return text.contains(editor.question) ? text : QString();
    };
    FileInfo subjects;
    subjects.FullPath = subjectList();
    subjects.RecordLength = ListRecord::kLength;
    FileInfo lessons = subjects, menus = subjects, languages = subjects;
    lessons.FullPath = lessonList();
    menus.FullPath = menuList();
    languages.FullPath = QString::fromLatin1(lang::kFile);
    const auto upload = [this](int16_t kind) {
        UploadForm form;
        form.setEditor(QStringLiteral("typed before"));
        ShowSpecialBlock(form, context->fileAidTable(), kind);
        return form.txtmsg;
    };
    const struct {
        const char* name;
        QString file;
        std::function<QString()> run;  // what the editor holds after it, for the upload's listing
    } rows[] = {
        {"E-BOOKS' class box", classes, [this] { FakeBox box; FillClassCombo(context->fileList(), context->fileAidTable(), box); return QString(); }},
        {"E-BOOKS' subject box", subjectList(), [this] { FakeBox box; FillSubjectCombo(context->fileList(), context->fileAidTable(), class6(), box); return QString(); }},
        {"E-BOOKS' lesson box", lessonList(), [this] { FakeBox box; FillLessonCombo(context->fileList(), context->fileAidTable(), class6(), english(), box); return QString(); }},
        {"E-BOOKS' menu box", menuList(), [this] { FakeBox box; FillMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(), box); return QString(); }},
        {"TAVRIN's class box", classes, [this] { LoadTeachClassCombo(context->fileList(), context->fileAidTable(), [](const QString&) {}); return QString(); }},
        {"TAVRIN TIME TABLE's subject box", subjectList(), [this] { LoadSubjectCombo(context->fileList(), context->fileAidTable(), class6(), [](const QString&) {}); return QString(); }},
        {"the exam papers' class box", classes, [this] { FakeChain chain; ListClasses(context->fileList(), context->fileAidTable(), chain); return QString(); }},
        {"CLASSES MENU", classes, [] { FakeRows form; LoadClassList(form); return QString(); }},
        {"SUBJECTS MENU", subjectList(), [subjects]() mutable { FakeRows form; ShowClassSubjects(subjects, form); return QString(); }},
        {"LESSONS MENU", lessonList(), [lessons]() mutable { FakeRows form; LoadLessonList(lessons, form); return QString(); }},
        {"MENU", menuList(), [menus]() mutable { FakeRows form; LoadMenuList(menus, form); return QString(); }},
        {"a class's Add", classes, [this] {
             int16_t refused = 0;
             if (ReAddClass(*context, 7, refused) != 0) AddClass(*context, 7, QStringLiteral("2nd Class"), refused);
             return QString();
         }},
        {"a class's Remove", classes, [this] { RemoveClass(*context, 6, class6()); return QString(); }},
        {"a subject's Add", subjectList(), [this] {
             FakeRows form;
             form.captions[2] = QStringLiteral("Hindi");
             int16_t refused = 0;
             if (ReAddSubject(*context, 2, refused, path()) != 0) AddSubject(*context, 2, refused, path(), form);
             return QString();
         }},
        {"LANGUAGES MENU", QString::fromLatin1(lang::kFile), [languages]() mutable { FakeRows form; LoadLanguages(languages, form); return QString(); }},
        {"UPLOAD DATA's symbols", kSymbols, [=] { return upload(skSymbols); }},
        {"UPLOAD DATA's common clips", kClips, [=] { return upload(skClips); }},
        {"the symbols' upload", kSymbols, [this] {
             UploadForm form;
             SpecialBlock block;
             block.entries = {QStringLiteral("01.-dot")};
             block.lines = {3};
             WriteMediaBlock(form, context->fileAidTable(), skSymbols, block);
             return QString();
         }},
        {"the symbols' backup", kSymbols, [] { UploadForm form; form.blockKind = skSymbols; BackupMediaFile(form); return QString(); }},
        {"the READER's symbol look-up", kSymbols, [] { QString symbol = QStringLiteral("."), word; FindSymbolWord(symbol, word); return word; }},
        {"the READER's play list symbols", kSymbols, [] {
             // Said once for all the symbols read: the look-up before has said it.
             plat::failureOver(QStringLiteral("symbols list"));
             SymbolWords words;
             QString symbol = QStringLiteral("."), word;
             words.find(symbol, word);
             return word;
         }},
        // A letter file: its words are never a letter without words, nor "not found" to be made.
        {"E-DICTIONARY's Search", letters, [] {
             DictWordModel form;
             form.cmbword = QStringLiteral("banana");
             DictWordIndex words;
             LookUpWord(form, 2, &words);
             return form.rows[1].txt3;
         }},
        {"E-DICTIONARY's Search of the letter file itself", letters, [] {
             DictWordModel form;
             form.cmbword = QStringLiteral("banana");
             LookUpWord(form, 2);
             return form.rows[1].txt3;
         }},
        {"TOTAL WORDS", letters, [] {
             std::array<QString, 28> counts;
             CountWordsByLetter(counts, 2);
             return counts[2] == kDamagedCount ? QString() : counts[2];
         }},
        {"DATA's words of a letter", letters, [this] {
             writeFile(kLetters + QStringLiteral("\\awords.dat"), letterFile({QStringLiteral("apple")}));
             DataViewerModel v;
             v.maxLines = 10;
             ShowWordsPage(v, 1, 1);  // Aa's words before
             ShowWordsPage(v, 2, 1);
             return v.txtmsg == kNoWords ? QString() : v.txtmsg;
         }},
        {"the READER's Audios and Speak", letters, [] {
             plat::failureOver(QStringLiteral("letter file"));
             ReaderLists lists;
             lists.combaudlst = QStringList{QStringLiteral("banana")};
             BuildReaderAudioList(lists, 0);
             return lists.combalst.join(u'|');
         }},
        {"the READER's meaning of a word", letters, [] {
             plat::failureOver(QStringLiteral("letter file"));
             QString text = QStringLiteral("0");
             return CheckDictWord(QStringLiteral("banana"), text) == 0 ? text : QString();
         }},
        // A menu's question index and a question's text file.
        {"E-BOOKS' menu of questions", questionIndex(), [this] {
             FakeBox box;
             int16_t first = 0;
             ListQuestionNos(context->fileList(), menu, box, first);
             return box.items().join(u',');
         }},
        {"the question editor, at its index", questionIndex(), [questionShown] { return questionShown(); }},
        {"the question editor, at its text", questionText(1), [questionShown] { return questionShown(); }},
        {"the READER's questions, at their index", questionIndex(), [questionsRead] { return questionsRead(); }},
        {"the READER's questions, at a text", questionText(1), [questionsRead] { return questionsRead(); }},
    };
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString outsideFile = outside.filePath(QStringLiteral("theirs.dat"));
    const struct {
        const char* name;
        std::function<bool(const QString& at)> put;
        const char* said;
        std::function<bool(const QString& at)> still;
    } oddities[] = {
        {"a folder", [](const QString& at) { return QDir().mkdir(at); }, "A folder stands at ",
         [](const QString& at) { return QFileInfo(at).isDir(); }},
        {"a pipe", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0644) == 0; }, "A pipe stands at ",
         [](const QString& at) {
             struct stat st {};
             return ::lstat(QFile::encodeName(at).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {"a link out of the drive", [&](const QString& at) { return QFile::link(outsideFile, at); },
         "The path leads outside its drive: ", [](const QString& at) { return QFileInfo(at).isSymLink(); }},
    };
    for (const auto& row : rows) {
        const std::optional<QByteArray> was = exists(row.file) ? std::optional(fileBytes(row.file)) : std::nullopt;
        for (const auto& odd : oddities) {
            SCOPED_TRACE(std::string(row.name) + ", " + odd.name);
            {
                QFile theirs(outsideFile);
                ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
                theirs.write("theirs");
            }
            const QString at = host(row.file);
            makeDirs(parentOf(row.file));
            QFile::remove(at);
            ASSERT_TRUE(odd.put(at));
            forget();
            QString editor;
            EXPECT_TRUE(doneSoon([&] { editor = row.run(); }, at)) << "waited on the pipe";
            const QStringList told = dialogs->messages().mid(m_boxes) + popup->shown;
            const QString expected = QLatin1String(odd.said) + row.file;
            EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& t) { return t.contains(expected, Qt::CaseInsensitive); }))
                << told.join(u'|').toStdString();
            for (const QString& t : told) EXPECT_FALSE(t.contains(QStringLiteral("Not Found"), Qt::CaseInsensitive)) << t.toStdString();
            EXPECT_TRUE(editor.isEmpty()) << editor.toStdString();
            EXPECT_TRUE(odd.still(at));
            QFile theirs(outsideFile);
            ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
            EXPECT_EQ(theirs.readAll(), QByteArray("theirs"));
            if (QFileInfo(at).isDir() && !QFileInfo(at).isSymLink()) QDir(at).removeRecursively();
            else QFile::remove(at);
        }
        if (was) writeFile(row.file, *was);
    }
}
