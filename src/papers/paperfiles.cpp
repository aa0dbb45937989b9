/*
 * Finds, creates, reads and saves the files behind an exam paper: the menu's settings, its column
 * headings, its title and instructions, and the class's file of question papers. PaperFilesOf
 * turns a selection into paths, and the opening, loading and saving routines start from it or from
 * the HeadingsPath it supplies. Failures inside a Trapped body leave through fail and become a
 * return value. Several routines also hand back the bytes as shown, which a later save compares
 * with the file to notice another copy's change.
 */
#include "paperfiles.h"

#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "lists/listrecords.h"
#include "paperlists.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"

#include <QFileInfo>
#include <QObject>

using namespace plat;

namespace {
// Pads to two digits without cutting longer numbers: 7 gives "07" and 112 stays "112".
QString numberPart(int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

const QString kFilesAV = QString::fromLatin1(kAvailable);

void readRecord1(const QString& path, int length, QByteArray& out) {
    // The damage test comes first because it tells the user what is wrong; fail then only ends the
    // caller's Trapped body.
    if (RefuseDamagedRecordFile(path, length, DamageRule::ShortRecord1)) fail(QStringLiteral("Damaged file"));
    RecordFile f;
    if (!f.open(path, length, RecordFile::NoCreate) || !f.read(1, out)) fail(f.error());
}

// Leaves through fail when the value does not fit, so it has to be called inside a Trapped body.
int16_t int16Of(double v) {
    const std::optional<int16_t> n = toInt16(v);
    if (!n) fail(QStringLiteral("Out of range"));
    return *n;
}

// The numbers the paper-number rule gives the papers of a subject: exams 1 to 50 in a block of
// 50, the check list (exam 51) at 300 and the subject's number.
bool isPaperOfSubject(int16_t paperNo, int16_t subjectNo) {
    // Subject 2 owns papers 51 to 100 and its check list 302. A subject number below 1 would give
    // a block of zero or negative numbers, so it is turned away first.
    if (subjectNo < 1) return false;
    if (paperNo == subjectNo + 300) return true;
    return paperNo > (subjectNo - 1) * 50 && paperNo <= subjectNo * 50;
}

// Refused with a message saying why; nothing read or written.
bool refusedPlace(const PaperRecord& r) {
    // The checks run in this order so that the message names the first thing missing: the paper,
    // then the class, then the match between paper and subject.
    QString why;
    if (r.PaperNo < 1) why = QStringLiteral("Paper number %1 is no paper; nothing was read or saved.").arg(r.PaperNo);
    else if (r.ClassNo < 1) why = QStringLiteral("No class is chosen for paper %1; nothing was read or saved.").arg(r.PaperNo);
    else if (!isPaperOfSubject(r.PaperNo, r.SubjectNo))
        why = QStringLiteral("Paper number %1 is not a paper of subject %2 (exams 1 to 50 and 51 only); nothing was read "
                             "or saved.")
                  .arg(r.PaperNo)
                  .arg(r.SubjectNo);
    if (why.isEmpty()) return false;
    MessageRecord m;
    m.MessageText = why;
    ShowMessage(m);
    return true;
}

// The stored record at the paper's place belongs to another subject's paper.
bool heldByAnother(const PaperRecord& stored, const PaperRecord& r) {
    // A stored paper number of 0 means a free record, which belongs to nobody. The subject has to
    // be compared because numbers can coincide: 302 is both the check list of subject 2 and exam 2
    // of subject 7.
    if (stored.PaperNo == 0 || stored.SubjectNo == r.SubjectNo) return false;
    MessageRecord m;
    m.MessageText = QStringLiteral("Paper number %1 holds a paper of subject %2; nothing was read or saved.")
                        .arg(r.PaperNo)
                        .arg(stored.SubjectNo);
    ShowMessage(m);
    return true;
}

// Nothing stands at the path and what stands above it is a folder: a file not made yet, unlike
// a folder in its place or a file where its folder should be.
bool absentFile(const QString& path) {
    QFileInfo at(hostPath(trimBlanks(path)));
    if (at.exists()) return false;
    // Climbs to the nearest ancestor that exists and asks whether it is a folder. The climb ends
    // at the root, whose parent path is itself; if even that does not exist, the answer is false.
    for (QFileInfo up(at.absolutePath()); up.absoluteFilePath() != at.absoluteFilePath(); up = QFileInfo(up.absolutePath())) {
        if (up.exists()) return up.isDir();
        at = up;
    }
    return false;
}
} // namespace

QString TestTypeFolder(int16_t testType) {
    switch (testType) {
    case 0: return QStringLiteral("wte");
    case 1: return QStringLiteral("mte");
    case 2: return QStringLiteral("exm");
    // An unknown type gives three blanks, so a name built from it keeps the length of the others.
    default: return QStringLiteral("   ");
    }
}

QString PaperFileName(int16_t setNo, int16_t testType, int16_t paperNo) {
    // Set 3, type 2 and paper 7 give "03exm07.dat".
    return numberPart(setNo) + TestTypeFolder(testType) + numberPart(paperNo) + QStringLiteral(".dat");
}

std::optional<PaperFiles> PaperFilesOf(const SelectionRecord& s) {
    if (s.TestType < 0 || s.TestType > 2) return std::nullopt;
    // Each step needs the one before: the class leads to its subject list, and the subject within
    // that list to its test list, whose folder holds the papers.
    const std::optional<FileInfo> subjects = SubjectListOf(ReadClassPlace(BookItem::from(s.Class)));
    if (!subjects) return std::nullopt;
    const std::optional<FileInfo> tests = TestListOf(BookItem::from(s.Subject), *subjects, s.TestType);
    if (!tests) return std::nullopt;
    PaperFiles p;
    p.typeFolder = trimBlanks(tests->Folder) + u'\\' + TestTypeFolder(s.TestType);
    // Asking for the paths also calls MakeFolder, even when the caller means only to read.
    MakeFolder(p.typeFolder);
    // The four characters of ".dat" are cut off to get the common stem, so "03exm07" leads to
    // "03exm07.dat", "03exm07hdg.dat" and "03exm07qhdg.dat".
    const QString stem = p.typeFolder + u'\\' + PaperFileName(s.SetNo, s.TestType, s.PaperNo).chopped(4);
    p.paper = stem + QStringLiteral(".dat");
    p.headings = stem + QStringLiteral("hdg.dat");
    p.title = stem + QStringLiteral("qhdg.dat");
    return p;
}

int16_t NewPaperRecord(PaperRecord& r, PaperGrid& grid) {
    Trapped("908:22", trap::message(0), [&]() -> int16_t {
        // PaperNo is not among the fields cleared; it keeps the value the caller gave the record.
        r.ClassNo = r.SetNo = r.SubjectNo = r.SubjectSetNo = r.Reserved1 = r.Reserved2 = 0;
        r.ExamDate = formatDate(now().date());
        // Fixed-width as the file keeps them, so a new paper shows as a stored one does.
        for (int k = 1; k < PaperRecord::kTypeCodes; ++k) r.TypeCode[size_t(k)] = kFilesAV;
        for (int c = 1; c <= PaperRecord::kColumns; ++c)
            for (int row = 0; row < PaperRecord::kRows; ++row) r.Cell(row, c) = fixedWidth(kFilesAV, PaperRecord::wCell);
        r.Duration = blanks(PaperRecord::wDuration);
        r.Marks = blanks(PaperRecord::wMarks);
        r.ExamName = blanks(PaperRecord::wExamName);
        // A starting value; PaperHeadingsFor replaces it with a length worked out from the
        // headings themselves.
        r.HeadingRecordLength = 10000;
        for (QString& m : r.MenuNumbers) m = MenuNumbersPlaceholder();
        for (int k = 1; k <= PaperGrid::kPoColumns; ++k) {
            // "AV" as the column code is what PlaceRowAndColumn looks for when it needs a free
            // column.
            grid.setColumnCode(k, kFilesAV);
            grid.setHeading(k, QStringLiteral("Available"));
        }
        return 0;
    });
    return 0;
}

namespace {
// A new paper's file made, unless another copy has made it first: the file is looked at under
// its lock, so a copy making it meanwhile is waited for, and only a file still empty (made just
// now, or left by a copy killed before it wrote) takes the new paper. False: the file holds a
// paper to read.
bool madePaperFile(FileList& opened, const QString& path, PaperRecord& work, PaperGrid& grid, QByteArray& b) {
    RecordFile f;
    if (!f.open(path, PaperRecord::kLength) || !f.lock()) fail(f.error());
    if (f.size() != 0) return false;
    AddToFileList(opened, path);
    NewPaperRecord(work, grid);
    // The encoded bytes go back through b, so the caller can record what the file now holds
    // without reading it again.
    b = work.encode();
    if (!f.write(Unshown::NewFile, 1, b)) fail(f.error());
    return true;
}
} // namespace

int16_t OpenPaperSettings(FileList& opened, SelectionRecord& s, PaperRecord& r, PaperGrid& grid, PaperAsShown* shown) {
    return Trapped("908:23", trap::silent(), [&]() -> int16_t {
        const std::optional<PaperFiles> files = PaperFilesOf(s);
        if (!files) return 1;
        // Work is done on a copy, and r, s and shown are set at the end, so a failed read leaves
        // the caller's record as it was. The grid is the exception: a new paper resets it
        // directly, before the file is written.
        PaperRecord work = r;
        QByteArray b;
        if (!madePaperFile(opened, files->paper, work, grid, b)) {
            readRecord1(files->paper, PaperRecord::kLength, b);
            work = PaperRecord::decode(b);
        }
        r = work;
        s.HeadingsPath = files->headings;
        if (shown) *shown = {files->paper, ShownRecord::asRead(1, fitted(b, PaperRecord::kLength)), {}};
        return 0;
    });
}

QByteArray PaperHeadingsBytes(const QString& headingsPath) {
    const QString path = trimBlanks(headingsPath);
    // A missing file is no error and gives empty bytes. Other failures leave through fail with no
    // trap here, so the caller needs a Trapped body of its own.
    if (FileMissing(path)) return {};
    // One record of its own length: read as far as the file holds it.
    RecordFile f;
    QByteArray b;
    if (!f.open(path, RecordFile::kMaxRecordLength, RecordFile::NoCreate) || !f.readHeld(1, b)) fail(f.error());
    // Cut to the file's size, so the result has the file's real length instead of that of the
    // largest record.
    return b.left(qsizetype(f.size()));
}

int16_t GetPaperSelection(SelectionRecord& s, PaperRecord& r, const PaperChainView& menu) {
    return Trapped("908:24", trap::silent(), [&]() -> int16_t {
        // Both results are built in copies and handed over together at the end; one field out of
        // range therefore changes neither s nor r.
        SelectionRecord sel = s;
        sel.Class = trimBlanks(menu.text(PaperChainView::cmbclass1));
        sel.Subject = trimBlanks(menu.text(PaperChainView::cmbsub1));
        sel.TestType = int16Of(menu.listIndex(PaperChainView::cmbetype));
        sel.SetNo = int16Of(Val(menu.text(PaperChainView::cmbeset)));
        // The list index counts from 0, so the first exam is 1 and no choice (-1) gives 0. This is
        // the exam's place in the list, unlike the record's PaperNo, which PaperNumberFromMenu
        // works out.
        sel.PaperNo = int16Of(menu.listIndex(PaperChainView::cmbeno) + 1);
        PaperRecord work = r;
        work.ClassNo = int16Of(Val(rightStr(sel.Class, 2)));
        work.SetNo = sel.SetNo;
        work.SubjectNo = int16Of(Val(rightStr(sel.Subject, 2)));
        // The set number leads the item with one digit and a point or with two digits: "3.Maths12"
        // gives 3 and "12Maths12" gives 12.
        work.SubjectSetNo = int16Of(Val(midStr(sel.Subject, 2, 1) == u"." ? leftStr(sel.Subject, 1) : leftStr(sel.Subject, 2)));
        s = sel;
        r = work;
        return 0;
    });
}

uint8_t PaperNumberFromMenu(PaperRecord& r, const PaperChainView& menu) {
    return uint8_t(Trapped("908:21", trap::message(), [&]() -> int16_t {
        int32_t subject = 0, exam = 0;
        if (LeadingNumber(subject, menu.text(PaperChainView::cmbsub)) != 0) fail();
        if (LeadingNumber(exam, menu.text(PaperChainView::cmbeno)) != 0) fail();
        const int16_t subjectNo = int16Of(subject);
        // Subject 3 with exam 5 gives 5 + 150 - 50 = 105, and with exam 51 gives 303.
        // isPaperOfSubject tests the same rule, so the two have to change together.
        const int16_t paperNo = int16Of(exam == 51 ? subject + 300 : exam + subject * 50 - 50);
        // Set only after both numbers have converted, so the record never mixes a new subject with
        // an old paper number.
        r.SubjectNo = subjectNo;
        r.PaperNo = paperNo;
        return 0;
    }));
}

std::optional<QString> QuestionPapersFile(const DataTables& tables, int16_t classNo) {
    if (classNo < 1) return std::nullopt;
    BookItem cls;
    cls.Row = classNo;
    cls.RowDigits = true;
    const QString code = trimBlanks(ReadClassPlace(cls).Code);
    // The code becomes a folder name in the path, so an empty one, or one that isSafeName refuses,
    // gives no file.
    if (code.isEmpty() || !isSafeName(code)) return std::nullopt;
    FileInfo fi;
    fi.FileKind = QStringLiteral("p");
    fi.SubjectIndex = 14;
    fi.FolderCode = code;
    if (ResolveDataFile(tables, fi) != 0) return std::nullopt;
    return trimBlanks(fi.FullPath);
}

bool RefuseDamagedRecordFile(const QString& path, int recordLength, DamageRule rule) {
    const QFileInfo info(hostPath(trimBlanks(path)));
    // A file that does not exist is not damaged; callers deal with that case themselves.
    if (!info.exists() || recordLength < 1) return false;
    const qint64 bytes = info.size();
    QString why;
    // With a record length of 100, ShortRecord1 refuses 99 bytes but accepts 150, as record 1 is
    // whole. WholeRecords refuses 150 and accepts 200, and it accepts an empty file, which
    // ShortRecord1 does not.
    if (rule == DamageRule::ShortRecord1 && bytes < recordLength)
        why = QStringLiteral("Damaged: %1 holds %2 bytes, its record takes %3; nothing was read or saved.");
    else if (rule == DamageRule::WholeRecords && bytes % recordLength != 0)
        why = QStringLiteral("Damaged: %1 holds %2 bytes, not whole records of %3; nothing was read or saved.");
    if (why.isEmpty()) return false;
    say(why.arg(trimBlanks(path)).arg(bytes).arg(recordLength));
    return true;
}

uint8_t ReadPaper(const DataTables& tables, PaperRecord& r, ShownRecord* shown) {
    if (refusedPlace(r)) return 1;
    return uint8_t(Trapped("904:35", trap::message(), [&]() -> int16_t {
        const std::optional<QString> file = QuestionPapersFile(tables, r.ClassNo);
        if (!file) fail();
        // A class whose file the first written paper has not made yet holds no paper: its
        // records read as the free records past the end of a file do.
        if (absentFile(*file)) {
            // The snapshot is taken before r is overwritten, because the blank record would
            // replace the PaperNo it needs.
            if (shown) *shown = ShownRecord::asRead(r.PaperNo, blankRecord(PaperRecord::kLength));
            r = PaperRecord::decode(blankRecord(PaperRecord::kLength));
            return 0;
        }
        if (RefuseDamagedRecordFile(*file, PaperRecord::kLength, DamageRule::WholeRecords)) return 1;
        RecordFile f;
        // Starts as a blank record, so a paper number past the end of the file skips the read and
        // decodes as a free place.
        QByteArray b = blankRecord(PaperRecord::kLength);
        if (!f.open(*file, PaperRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        if (r.PaperNo <= f.recordCount() && !f.read(r.PaperNo, b)) fail(f.error());
        const PaperRecord stored = PaperRecord::decode(b);
        // Tested before shown and r are set, so a refusal leaves the caller's paper untouched.
        if (heldByAnother(stored, r)) return 1;
        if (shown) *shown = ShownRecord::asRead(r.PaperNo, fitted(b, PaperRecord::kLength));
        r = stored;
        return 0;
    }));
}

int16_t LoadExamCombo(FileList& opened, const QString& classItem, const QString& subjectItem, int16_t testType,
                      PaperChainView& menu) {
    return Trapped("908:26", trap::silent(), [&]() -> int16_t {
        const std::optional<FileInfo> subjects = SubjectListOf(ReadClassPlace(BookItem::from(classItem)));
        if (!subjects) return 1;
        const std::optional<FileInfo> tests = TestListOf(BookItem::from(subjectItem), *subjects, testType);
        if (!tests) return 1;
        // The path joins the opened list before the file is looked for, so a missing list is
        // recorded there too.
        AddToFileList(opened, tests->FullPath);
        if (FileMissing(tests->FullPath)) {
            // Without it "Exam Name:" stays empty: the user learns why and where it is made.
            say(MissingTestListMessage(testType, subjectItem));
            return 1;
        }
        RecordFile f;
        if (!f.open(tests->FullPath, ListRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        // Only the records the list holds: a monthly list has 48.
        const int64_t n = qMin<int64_t>(52, f.recordCount());
        QByteArray b;
        for (int64_t i = 1; i <= n; ++i) {
            if (!f.read(i, b)) fail(f.error());
            // Items go in as they are read: a failure halfway leaves the earlier names in the box.
            // The box is not cleared here, and GetPaperSelection takes index + 1 as the exam
            // number, so it has to be empty beforehand.
            menu.addItem(PaperChainView::cmbeno, trimField(ListHead::decode(b).Name));
        }
        return 0;
    });
}

QString MissingTestListMessage(int16_t testType, const QString& subjectItem) {
    static const char* const kinds[] = {"Weekly Tests", "Monthly Tests", "Examinations"};
    // The range test guards the array index; any other type falls back to a general word.
    const QString kind = QLatin1String(testType >= 0 && testType <= 2 ? kinds[testType] : "Tests");
    // The subject as the test list forms name it: its item without the row.
    QString subject = trimBlanks(subjectItem);
    DropLastTwo(subject);
    // One arg call fills both places marked %1. It applies to the literal alone, so a percent sign
    // in the subject's name is not taken for a place to fill.
    return trimBlanks(subject) + QStringLiteral(": List Of %1 Not Found. The exam names come from it; it is made in "
                                                 "E-BOOKS' test lists (%1).")
                                     .arg(kind);
}

int16_t UnloadPaperForms(PaperFormsView& forms) {
    return Trapped("904:26", trap::message(), [&]() -> int16_t {
        forms.unloadQuestionPaper();
        forms.unloadAnswerPaper();
        return 0;
    });
}

PaperRecord& PaperBuffer(AppContext& ctx) {
    // Each call with the same context gives the same record, made on first use, so a change
    // through one reference shows through the others.
    return ctx.paperBufferSlot().getOrMake([] { return std::make_shared<PaperRecord>(); });
}

QByteArray PaperHeadingsFor(PaperRecord& r, const PaperGrid& grid, QString* why) {
    MessageRecord m;
    QByteArray bytes;
    // The reason for a failure is caught in m and returned through why, so the caller decides how
    // to show it.
    Trapped(m, "908:27", trap::silent(), [&]() -> int16_t {
        PaperHeadingsRecord h;
        h.Reserved1 = r.Reserved1;
        // The grid supplies the headings of the PO columns; the places after them get numbered
        // dummies, so every heading of the record has a text.
        for (int i = 1; i <= PaperGrid::kPoColumns; ++i) h.Headings[size_t(i)] = trimBlanks(grid.heading(i));
        for (int i = PaperGrid::kPoColumns + 1; i <= PaperHeadingsRecord::kHeadings; ++i)
            h.Headings[size_t(i)] = QStringLiteral("DummyHeading%1").arg(i);
        std::array<int16_t, PaperRecord::kHeadings + 1> lengths{};
        int32_t total = 0;
        for (int i = 1; i <= PaperHeadingsRecord::kHeadings; ++i) {
            // A heading the file cannot keep byte for byte is not written as question marks.
            if (!fitsAnsi(h.Headings[size_t(i)])) fail(QStringLiteral("Heading %1 cannot be stored").arg(i));
            lengths[size_t(i)] = int16Of(h.Headings[size_t(i)].size());
            total += lengths[size_t(i)];
        }
        // The record length is the sum of the heading lengths plus a fixed slack. The test further
        // down makes sure that the encoded bytes really fit into it.
        const int32_t recordLength = total + PaperHeadingsRecord::kRecordSlack;
        if (recordLength > RecordFile::kMaxRecordLength) fail(QStringLiteral("Headings too long"));
        const QByteArray made = h.encode();
        if (made.size() > recordLength) fail(QStringLiteral("Record longer than the record length"));
        // Results are handed over after the last check. On failure r keeps its old lengths, which
        // still match the headings file already on disk, and the returned bytes stay empty, which
        // is how failure is told apart.
        bytes = made;
        r.HeadingLength = lengths;
        r.HeadingRecordLength = recordLength;
        return 0;
    });
    if (why) *why = bytes.isEmpty() ? trimBlanks(m.MessageText) : QString();
    return bytes;
}

QString WriteHeadingsFile(Unshown why, const QString& headingsPath, int32_t recordLength, const QByteArray& bytes) {
    // The record's length follows the headings, so the file is written anew each time, whole or
    // not at all.
    QString error;
    // An empty return value means success, so a failed write without an error text gets a message
    // of its own here.
    if (!writeLeadingRecords(why, trimBlanks(headingsPath), recordLength, {bytes}, &error))
        return error.isEmpty() ? QStringLiteral("%1 could not be written").arg(trimBlanks(headingsPath)) : error;
    return {};
}

int16_t LoadPaperHeadings(int32_t recordLength, const QString& headingsPath, PaperHeadingsRecord& h, PaperGrid& grid,
                          PaperAsShown* shown) {
    return Trapped("908:28", trap::silent(), [&]() -> int16_t {
        const QString path = trimBlanks(headingsPath);
        // Cleared before the missing-file test, so that without a headings file the snapshot says
        // nothing was shown. In that case h and the grid's headings stay as they are and the
        // result is still 0.
        if (shown) shown->headings.clear();
        if (FileMissing(path)) return 0;
        if (recordLength < 1 || recordLength > RecordFile::kMaxRecordLength) fail(QStringLiteral("No record length"));
        QByteArray b;
        readRecord1(path, recordLength, b);  // a damaged file is refused, saying so
        if (shown) {
            // What a save compares is what shows: the file whole, its record taken from it.
            shown->headings = PaperHeadingsBytes(path);
            b = fitted(shown->headings, recordLength);
        }
        const std::optional<PaperHeadingsRecord> read = PaperHeadingsRecord::decode(b);
        if (!read) fail(QStringLiteral("Headings longer than the record"));
        // The record is accepted whole before the first heading reaches the grid, so a failed
        // decode does not leave the columns half changed.
        h = *read;
        for (int i = 1; i <= PaperGrid::kPoColumns; ++i) grid.setHeading(i, h.Headings[size_t(i)]);
        return 0;
    });
}

int16_t LoadHeadingText(SelectionRecord& s, PaperTextRecord& t, int16_t mode, plat::ShownRecord* shown) {
    return Trapped("908:29", trap::silent(), [&]() -> int16_t {
        const std::optional<PaperFiles> files = PaperFilesOf(s);
        if (!files) return 1;
        s.HeadingsPath = files->title;
        // A missing file is made from the texts already in t, and t then needs no reading back. If
        // another copy made it in the meantime, control passes on to the ordinary read below.
        if (FileMissing(files->title)) {
            PaperTextRecord made;
            for (int i : {1, 2}) {
                // The lengths are checked before the file is opened, so a text too long does not
                // leave an empty file behind.
                if (t.Texts[size_t(i)].size() > PaperTextRecord::wText) fail(QStringLiteral("Text longer than its field"));
                made.Texts[size_t(i)] = t.Texts[size_t(i)];
            }
            // Made under its lock: another copy that made it first keeps what it made.
            RecordFile f;
            if (!f.open(files->title, PaperTextRecord::kLength) || !f.lock()) fail(f.error());
            if (f.size() == 0) {
                const QByteArray bytes = fitted(made.encode(), PaperTextRecord::kLength);
                if (!f.write(Unshown::NewFile, 1, bytes)) {
                    // Without this, a failed first write would leave an empty file, which a later
                    // read would refuse as damaged.
                    f.dropIfMadeEmpty();
                    fail(f.error());
                }
                if (shown) *shown = ShownRecord::asRead(1, bytes);
                return 0;
            }
        }
        QByteArray b;
        readRecord1(files->title, PaperTextRecord::kLength, b);
        if (shown) *shown = ShownRecord::asRead(1, fitted(b, PaperTextRecord::kLength));
        const PaperTextRecord stored = PaperTextRecord::decode(b);
        PaperTextRecord work = t;
        // Both texts are blanked, then mode picks what comes from the file: 0 both, 1 the title, 2
        // the instructions. With 1 or 2 the other text comes back blank, not with its former
        // value.
        work.Texts[1] = work.Texts[2] = blanks(PaperTextRecord::wText);
        if (mode == 0 || mode == 1) work.Texts[1] = stored.Texts[1];
        if (mode == 0 || mode == 2) work.Texts[2] = stored.Texts[2];
        t = work;
        return 0;
    });
}

namespace {
// Part 1 starts at oTexts and part 2 one text width later; any other part would point outside the
// two texts.
constexpr int textOffset(int16_t part) { return PaperTextRecord::oTexts + (part - 1) * PaperTextRecord::wText; }

// What the save of one text compares: that text alone. The other has a Save of its own, and
// the save keeps it as the file holds it.
ShownRecord onlyText(const ShownRecord& shown, int16_t part) {
    ShownRecord out = shown;
    out.recordNo = 1;
    const int from = textOffset(part), to = from + PaperTextRecord::wText;
    // Each pair is a start and a length. Together they cover the bytes before and after the text,
    // which leaves the text itself to be compared.
    out.passing = {{0, from}, {to, PaperTextRecord::kLength - to}};
    return out;
}
} // namespace

QByteArray HeadingTextBytes(const QByteArray& record, int16_t part) {
    if (part != 1 && part != 2) return {};
    // Fitting to the full record length first means that a short record still yields a piece of
    // the full text width.
    return fitted(record, PaperTextRecord::kLength).mid(textOffset(part), PaperTextRecord::wText);
}

ShownSave SaveHeadingText(SelectionRecord& s, const PaperTextRecord& t, int16_t part, ShownRecord* shown, bool overAnother,
                          QByteArray* theirs) {
    // Starts as Failed, so every way out that does not set it, a trapped error included, reports a
    // failed save.
    ShownSave out = ShownSave::Failed;
    Trapped("908:30", trap::box(QStringLiteral("Heading Not Saved")), [&]() -> int16_t {
        const std::optional<PaperFiles> files = PaperFilesOf(s);
        if (!files) fail(kNoPaperFiles);
        s.HeadingsPath = files->title;
        const bool onePart = part == 1 || part == 2;
        QString text;
        if (onePart) {
            // Trailing blanks are dropped before the length test, since fixedWidth puts the
            // padding back when the text is stored.
            text = rtrimBlanks(t.Texts[size_t(part)]);
            // Named by the text it is and the characters its record can't keep.
            const QString where = part == 1 ? QStringLiteral("The title") : QStringLiteral("The instructions");
            if (!fitsAnsi(text)) fail(UnstorableTextMessage(where, text));
            if (text.size() > PaperTextRecord::wText)
                fail(QStringLiteral("%1 is %2 characters long; the longest that can be saved is %3 characters")
                         .arg(where)
                         .arg(text.size())
                         .arg(PaperTextRecord::wText));
        }
        // A damaged file has said so already.
        if (RefuseDamagedRecordFile(files->title, PaperTextRecord::kLength, DamageRule::ShortRecord1)) return 1;
        RecordFile f;
        // Under the lock the other text is read as another copy's save left it, and kept so.
        if (!f.open(files->title, PaperTextRecord::kLength) || !f.lock()) fail(f.error());
        // The whole record is read and one text replaced in it. That way the bytes written for the
        // other text come from the file and not from the caller's t, which may be out of date.
        QByteArray b;
        if (!f.read(1, b)) fail(f.error());
        PaperTextRecord stored = PaperTextRecord::decode(b);
        if (onePart) stored.Texts[size_t(part)] = fixedWidth(text, PaperTextRecord::wText);
        const QByteArray mine = fitted(stored.encode(), PaperTextRecord::kLength);
        // For a single text the comparison is narrowed to that text, so another copy's change to
        // the other one does not stop this save.
        const ShownRecord against = shown && onePart ? onlyText(shownOf(*shown, 1), part) : ShownRecord::neverShown(1);
        const GuardedWrite w = writeIfAsShown(f, against, mine, overwriteIf(overAnother));
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            // The caller gets the bytes now in the file, so it can show them and call again with
            // overAnother set if they are to be replaced.
            if (theirs) *theirs = fitted(w.theirs, PaperTextRecord::kLength);
            out = ShownSave::ChangedByAnother;
            return 1;
        }
        if (!w.written()) {
            f.dropIfMadeEmpty();
            fail(w.message);
        }
        if (shown) {
            // After saving one text, only its bytes are renewed in an existing snapshot. Taking
            // the whole record would mark another copy's change to the other text as already shown
            // here, and the next save of that text would overwrite it unnoticed.
            if (!shown->isShown() || !onePart) *shown = ShownRecord::asRead(1, mine);
            else shown->bytes = fitted(shown->bytes, PaperTextRecord::kLength).replace(textOffset(part), PaperTextRecord::wText,
                                                                                       HeadingTextBytes(mine, part));
        }
        out = ShownSave::Saved;
        return 0;
    });
    return out;
}
