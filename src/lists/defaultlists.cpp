/*
 * Makes the default template lists out of code lookups, copies templates into the list a FileInfo
 * names, and loads and saves the abbreviations shown on a form. Rows are built as records, encoded
 * and gathered in memory, and go to disk in one call, so a failure while gathering leaves the
 * target file untouched. A step that cannot go on calls fail(), which ends at the Trapped call
 * around it, where the message and the result are settled. Loading abbreviations leaves the rows
 * it read in the form's shownList, and the form carries them to the later save.
 */
#include "defaultlists.h"

#include "classtree.h"
#include "listdamage.h"
#include "listio.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mtrap.h"

#include <functional>

using namespace plat;

namespace {
using Lookup = int16_t (*)(int16_t, QString&, QString&);

QString path(const char* p) { return QString::fromLatin1(p); }

// A list's rows go in whole: written beside the file and moved into place, so a full disk or a
// crash part-way leaves the file as it was; rows the file holds after them stay.
// A failure gives the system's words with the file, unless the caller's box names the file itself.
void writeRows(const QString& file, int recordLength, const QList<QByteArray>& records, bool boxNamesFile = false) {
    // why receives the system's words from writeLeadingRecords. With boxNamesFile they go on
    // alone, so that the path is not said twice in one box.
    QString why;
    if (!writeLeadingRecords(Unshown::NewFile, file, recordLength, records, &why))
        fail(boxNamesFile ? why : ListWriteError(file, why));
}

// A default row: what neither the blanking nor the lookup sets stays zero bytes.
QByteArray defaultListRecord(int16_t row, Lookup lookup, int16_t listSize) {
    ListRecord r;
    ClearListRecord(r);
    QString code, name;
    // The lookup's result is not looked at: if it leaves code and name alone, both stay empty and
    // the row is still written, with its number and a blank name.
    lookup(row, code, name);
    r.Name = trimBlanks(name);
    r.Row = row;
    r.ParentRow = row;
    r.Code = trimBlanks(code);
    r.ListSize = listSize;
    return r.encode();
}

void writeListDefaults(const QString& file, int rows, Lookup lookup, int16_t listSize, bool boxNamesFile = false) {
    QList<QByteArray> records;
    // Rows count from 1, as the record numbers do. The counter is an int16_t, so rows has to stay
    // below 32767 for the loop to end.
    for (int16_t i = 1; i <= rows; ++i) records << defaultListRecord(i, lookup, listSize);
    writeRows(file, deflist::kRecordLength, records, boxNamesFile);
}

// Which field of a row takes the lookup's code. It matters when the tree is walked later: the
// question index level names its folder by MenuCode, the levels above it by FolderCode.
enum class CodeField { Folder, Menu };

void writeSubjectDefaults(const QString& file, int recordLength, Lookup lookup, int16_t setNo, CodeField field) {
    QList<QByteArray> records;
    SubjectListRecord r;
    for (int16_t i = 1; i <= deflist::kRows; ++i) {
        // r is shared by all rounds, so it is cleared before each row is filled. The code field
        // that is not chosen keeps what the clearing gave it.
        ClearSubjectListRecord(r);
        QString code, name;
        lookup(i, code, name);
        r.Name = trimBlanks(name);
        r.Row = i;
        r.ParentRow = i;
        r.SetNo = setNo;
        r.Selected = 0;
        if (field == CodeField::Folder) r.FolderCode = trimBlanks(code);
        else r.MenuCode = trimBlanks(code);
        r.ListSize = deflist::kRows;
        records << r.encode();
    }
    writeRows(trimBlanks(file), recordLength, records, true);  // its maker's box names the file
}

// The test templates: made only when missing and the user agrees.
// Unasked (no question) they are made quietly, and a failure is said.
int16_t makeTestTemplate(const char* loc, const char* file, int rows, Lookup lookup, int16_t listSize,
                         const QString& question, const QString& ready) {
    const bool asked = !question.isEmpty();
    return Trapped(loc, asked ? trap::silent() : trap::box(QStringLiteral("Default List Not Made")), [&]() -> int16_t {
        // A template that is already there is left alone, whatever its rows hold, so names the
        // user has changed in it survive.
        if (!FileMissing(path(file))) return 0;
        // A No gives 0, just as a finished template does. A caller that must know whether the file
        // exists has to look for it afterwards.
        if (asked && !askYesNo(question)) return 0;
        writeListDefaults(path(file), rows, lookup, listSize);
        if (asked) say(ready);
        return 0;
    });
}

FileInfo catalogEntry(int16_t index) {
    FileInfo fi;
    // The index goes in before the call because PopFileData fills the entry that CatalogIndex
    // names. The makers and copiers below take the path and the record length from the result.
    fi.CatalogIndex = index;
    PopFileData(fi);
    return fi;
}

// What a copied record takes from its template: the fields before the second code, or (the
// menus) every field but the tail.
enum class Taken { BeforeSecondCode, AllButTail };

// Copies the template record's fields into the caller's record. A missing template is a
// failure: reading it must never create it.
int16_t readTemplate(const char* loc, const QString& file, int recordLength, int16_t row, SubjectListRecord& r,
                     Taken taken, const QString& failText) {
    return Trapped(loc, trap::box(failText, 0), [&]() -> int16_t {
        const QString p = trimBlanks(file);
        if (FileMissing(p)) fail(QStringLiteral("Template missing"));
        RecordFile f;
        QByteArray b;
        // The tests run left to right, so a row below 1 fails before the file is opened, and the
        // read is tried only on an open file.
        if (row < 1 || !f.open(p, recordLength) || !f.read(row, b)) fail(f.error());
        const SubjectListRecord t = SubjectListRecord::decode(b);
        // Assigning through the base reference copies the ListHead part alone. The other fields of
        // r keep the caller's values unless they are named below.
        static_cast<ListHead&>(r) = t;
        r.Code = t.Code;
        r.NumSets = t.NumSets;
        r.Flag7 = t.Flag7;
        r.FolderCode = t.FolderCode;
        // Menu rows need this branch: their folder name is in MenuCode, and a copied menu without
        // it would give the question index level no usable code.
        if (taken == Taken::AllButTail) {
            r.SecondCode = t.SecondCode;
            r.MenuCode = t.MenuCode;
        }
        return 0;
    });
}

using Reader = std::function<int16_t(int16_t, SubjectListRecord&)>;

// Writes rows 1..rows of a template into the list that fi names. The template is looked for
// first: without it nothing is created, neither the template nor an empty copy.
int16_t copyTemplate(const char* loc, FileInfo& fi, const QString& templ, int rows, const Reader& reader,
                     const QString& failText, const QString& missingText) {
    MessageRecord m;
    // An empty failText selects the silent trap, as the lessons and the menu do. The test lists
    // pass a text and get a box.
    const trap::How how = failText.isEmpty() ? trap::silent() : trap::box(failText);
    return Trapped(m, loc, how, [&]() -> int16_t {
        if (FileMissing(templ)) {
            say(missingText);
            return 1;
        }
        fi.FileNumber = NextFreeFile();
        QList<QByteArray> records;
        // One record serves all rows. Fields the reader does not copy, such as the tail, therefore
        // go out with the values r starts with here.
        SubjectListRecord r;
        for (int16_t i = 1; i <= rows; ++i) {
            reader(i, r);
            records << r.encode();
        }
        // fi must come in with the target's path and record length already set, as the tree's
        // builders leave them. Nothing here works them out.
        writeRows(trimBlanks(fi.FullPath), fi.RecordLength, records);
        return 0;
    });
}
} // namespace

int16_t MakeDefaultClasses(ListRowsView& form) {
    return Trapped("lst:20", trap::silent(), [&]() -> int16_t {
        // The file is made only when missing and then read back, so the form shows the names the
        // file holds and not the defaults. Names changed earlier thus appear as they were saved.
        const QString file = path(deflist::kClasses);
        if (FileMissing(file)) writeListDefaults(file, deflist::kRows, GetClassCode, deflist::kRows);
        RecordFile f;
        if (!f.open(file, deflist::kRecordLength)) fail(f.error());
        // The shorter of the two counts ends the loop: a form with 10 rows reads records 1 to 10,
        // and form rows past kRows are not touched. If a read fails part-way, the rows before it
        // are already filled in.
        for (int i = 1; i <= deflist::kRows && i <= form.rowCount(); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            const QString name = trimField(ListRecord::decode(b).Name);
            form.setEditText(i, name);
            form.setCaption(i, name);
        }
        return 0;
    });
}

int16_t MakeDefaultExams() {
    // The same lookup, row count and list size stand in MakeDefaultTestList, as they do for the
    // weekly and monthly tests. Change both places together, or the template's content would
    // depend on which of them made it.
    return makeTestTemplate("lst:21", deflist::kExams, deflist::kRows, GetExamSetCode, 104,
                            QStringLiteral("Exams Data Not Found.Do You Want To Make Default File?"),
                            QStringLiteral("Exams Data Is Ready"));
}

int16_t MakeDefaultWeeklyTests() {
    return makeTestTemplate("lst:22", deflist::kWeeklyTests, deflist::kRows, GetWeeklyTestCode, 104,
                            QStringLiteral("List Of Weekly Tests Not Found.Do You Want To Make Default List?"),
                            QStringLiteral("List Of Weekly Tests Is Ready"));
}

int16_t MakeDefaultMonthlyTests() {
    return makeTestTemplate("lst:23", deflist::kMonthlyTests, deflist::kMonthlyRows, GetMonthlyTestCode,
                            deflist::kMonthlyRows,
                            QStringLiteral("Monthly Tests Data Not Found.Do You Want To Make Default File?"),
                            QStringLiteral("Monthly Tests Data Is Ready"));
}

int16_t MakeDefaultTestList(const char* file) {
    // Wrapped so that == compares the characters of the path and not the pointers. The empty
    // question passed below makes the template without asking.
    const QLatin1String f(file);
    if (f == QLatin1String(deflist::kExams))
        return makeTestTemplate("lst:21", deflist::kExams, deflist::kRows, GetExamSetCode, 104, {}, {});
    if (f == QLatin1String(deflist::kWeeklyTests))
        return makeTestTemplate("lst:22", deflist::kWeeklyTests, deflist::kRows, GetWeeklyTestCode, 104, {}, {});
    if (f == QLatin1String(deflist::kMonthlyTests))
        return makeTestTemplate("lst:23", deflist::kMonthlyTests, deflist::kMonthlyRows, GetMonthlyTestCode,
                                deflist::kMonthlyRows, {}, {});
    // A path that is none of the three templates makes nothing and gives 1.
    return 1;
}

int16_t MakeDefaultAbbreviations() {
    // The form shows what the file holds: a default file not written says so, with its cause.
    const QString box = QStringLiteral("The default abbreviations file %1 could not be written").arg(path(deflist::kAbbreviations));
    return Trapped("lst:24", trap::box(box), [&]() -> int16_t {
        // There is no FileMissing test here, unlike for the test templates: each call writes all
        // the default rows, those the user may have named included. Call it only when that is
        // wanted.
        writeListDefaults(path(deflist::kAbbreviations), deflist::kAbbreviationRows, GetAbbreviation,
                          deflist::kAbbreviationRows, true);
        return 0;
    });
}

// A default list not written (a full disk, a folder in its place) says so with its cause: the
// form that wanted it would otherwise show only that its list is not found.
static QString defaultNotWritten(const QString& kind, const QString& file) {
    // Both values go into one arg call, which fills the places in a single pass. With two chained
    // calls, a "%2" inside the first value would be taken for a place to fill.
    return QStringLiteral("The default %1 list %2 could not be written").arg(kind, trimBlanks(file));
}

int16_t MakeDefaultSubjects() {
    const QString file = path(deflist::kSubjects);
    return Trapped("lst:25", trap::box(defaultNotWritten(QStringLiteral("subjects"), file)), [&]() -> int16_t {
        writeSubjectDefaults(file, deflist::kRecordLength, GetSubjectCode, 1, CodeField::Folder);
        return 0;
    });
}

int16_t MakeDefaultLessons() {
    // Looked up ahead of the trap because the box's text, an argument of Trapped, already needs
    // the path.
    const FileInfo t = catalogEntry(10);
    return Trapped("lst:26", trap::box(defaultNotWritten(QStringLiteral("lessons"), t.FullPath)), [&]() -> int16_t {
        writeSubjectDefaults(t.FullPath, t.RecordLength, GetLessonCode, 1, CodeField::Folder);
        return 0;
    });
}

int16_t MakeDefaultMenu() {
    const FileInfo t = catalogEntry(11);
    return Trapped("lst:27", trap::box(defaultNotWritten(QStringLiteral("menu"), t.FullPath)), [&]() -> int16_t {
        // Menu rows differ from subjects and lessons in two ways: their set number is 0 instead of
        // 1, and their code goes into MenuCode.
        writeSubjectDefaults(t.FullPath, t.RecordLength, GetMenuName, 0, CodeField::Menu);
        return 0;
    });
}

int16_t GetDefaultLesson(int16_t row, SubjectListRecord& r) {
    const FileInfo t = catalogEntry(10);
    return readTemplate("lst:30", t.FullPath, t.RecordLength, row, r, Taken::BeforeSecondCode,
                        QStringLiteral("Lessons Not Copied"));
}

int16_t GetDefaultWeeklyTest(int16_t row, SubjectListRecord& r) {
    return readTemplate("lst:31", path(deflist::kWeeklyTests), deflist::kRecordLength, row, r,
                        Taken::BeforeSecondCode, QStringLiteral("WeeklyTestsNotCopied"));
}

int16_t GetDefaultMonthlyTest(const FileAidTable& aid, int16_t row, SubjectListRecord& r) {
    // The record length comes from the caller's table, while MakeDefaultMonthlyTests writes with
    // kRecordLength. The two must agree, since a row is found by its length: with 100 bytes, row 3
    // begins at byte 200.
    return readTemplate("lst:32", path(deflist::kMonthlyTests), aid.recordLength(5), row, r,
                        Taken::BeforeSecondCode, QStringLiteral("MonthlyTestsNotCopied"));
}

int16_t GetDefaultExam(const FileAidTable& aid, int16_t row, SubjectListRecord& r) {
    return readTemplate("lst:33", path(deflist::kExams), aid.recordLength(5), row, r,
                        Taken::BeforeSecondCode, QStringLiteral("ExamsNotCopied"));
}

int16_t GetDefaultMenuItem(int16_t row, SubjectListRecord& r) {
    return readTemplate("lst:34", path(deflist::kMenus), deflist::kRecordLength, row, r, Taken::AllButTail,
                        QStringLiteral("MenuNotCopied"));
}

int16_t CopyDefaultSubjects(FileInfo& fi) {
    return Trapped("lst:40", trap::box(QStringLiteral("Class Subjects Not Written")), [&]() -> int16_t {
        const FileInfo t = catalogEntry(9);
        const QString templ = trimBlanks(t.FullPath);
        // Tested before the open below, which does not pass NoCreate: reading must not leave an
        // empty template behind.
        if (FileMissing(templ)) {
            say(QStringLiteral("Names Of Subjects Not Found ( ") + templ + QStringLiteral(" )"));
            return 1;
        }
        fi.FileNumber = NextFreeFile();
        QList<QByteArray> records;
        RecordFile in;
        if (!in.open(templ, t.RecordLength)) fail(in.error());
        for (int16_t i = 1; i <= deflist::kRows; ++i) {
            QByteArray b;
            // A template with fewer than kRows records stops here, before the class's list has
            // been written to.
            if (!in.read(i, b)) fail(in.error());
            // The whole record is carried over, unlike in readTemplate, which picks fields. Just
            // the three fields reset below differ from the template: a row with SetNo 1 goes out
            // with 0.
            SubjectListRecord r = SubjectListRecord::decode(b);
            r.SetNo = 0;
            r.Selected = 0;
            r.NumSets = 0;
            records << r.encode();
        }
        in.close();
        writeRows(trimBlanks(fi.FullPath), fi.RecordLength, records);
        return 0;
    });
}

int16_t CopyDefaultLessons(FileInfo& fi) {
    return copyTemplate("lst:41", fi, trimBlanks(catalogEntry(10).FullPath), deflist::kRows, GetDefaultLesson, {},
                        QStringLiteral("Lessons Not Copied"));
}

int16_t CopyDefaultWeeklyTests(FileInfo& fi) {
    // This local hides the function fail() inside the body. The one text serves both the failure
    // box and the missing template's message.
    const QString fail = QStringLiteral("NamesOfWeeklyTestsNotWritten");
    return copyTemplate("lst:42", fi, path(deflist::kWeeklyTests), deflist::kRows, GetDefaultWeeklyTest, fail, fail);
}

int16_t CopyDefaultMonthlyTests(const FileAidTable& aid, FileInfo& fi) {
    const QString fail = QStringLiteral("NamesOfMonthlyTestsNotWritten");
    // The lambda fits the three-argument getter to Reader's two. Holding aid by reference is fine
    // because copyTemplate is done with the reader before it returns.
    return copyTemplate("lst:43", fi, path(deflist::kMonthlyTests), deflist::kMonthlyRows,
                        [&](int16_t row, SubjectListRecord& r) { return GetDefaultMonthlyTest(aid, row, r); }, fail, fail);
}

int16_t CopyDefaultExams(const FileAidTable& aid, FileInfo& fi) {
    const QString fail = QStringLiteral("NamesOfExamsNotWritten");
    return copyTemplate("lst:44", fi, path(deflist::kExams), deflist::kRows,
                        [&](int16_t row, SubjectListRecord& r) { return GetDefaultExam(aid, row, r); }, fail, fail);
}

int16_t CopyDefaultMenu(FileInfo& fi) {
    return copyTemplate("lst:45", fi, path(deflist::kMenus), deflist::kRows, GetDefaultMenuItem, {},
                        QStringLiteral("MenuNotCopied"));
}

int16_t LoadAbbreviationList(FileInfo& fi, ListRowsView& form) {
    return Trapped("lst:46", trap::silent(), [&]() -> int16_t {
        fi.RecordLength = deflist::kRecordLength;
        fi.FileNumber = NextFreeFile();
        const QString file = trimBlanks(fi.FullPath);
        // A refused path and a missing file both return 0 and leave the form's rows and shownList
        // as they were, so the result does not tell whether anything was loaded.
        if (const QString refused = ListPathRefusal(file); !refused.isEmpty()) {
            say(refused);
            return 0;
        }
        const QString damage = ListFileDamage(file, fi.RecordLength, {deflist::kAbbreviationRows});
        if (damage.isEmpty() && FileMissing(file)) {
            say(QStringLiteral("Abbriviations Not Found.Make Default File"));
            return 0;
        }
        RecordFile f;
        if (!f.open(file, fi.RecordLength, RecordFile::NoCreate)) fail(f.error());
        // A damaged file shows what its whole records hold; its save offers to write it anew.
        const QByteArray readable = damage.isEmpty() ? QByteArray() : ReadableListRecords(f, deflist::kAbbreviationRows);
        QByteArray shown;  // the rows a save writes
        for (int i = 1; i <= deflist::kAbbreviationRows && i <= form.rowCount(); ++i) {
            // With damage, row i is cut out of the readable bytes: row 53 begins 52 record lengths
            // in, and a row past their end comes out empty. Without damage, readable is empty and
            // the read below fills b.
            QByteArray b = readable.mid(qsizetype(i - 1) * fi.RecordLength, fi.RecordLength);
            if (damage.isEmpty() && !f.read(i, b)) fail(f.error());
            // Kept as raw bytes and from the first user row on, the same range that
            // SaveExtraAbbreviations writes. The fixed rows before it are shown but not
            // remembered.
            if (i >= deflist::kFirstUserAbbreviation) shown += b;
            const ListRecord r = ListRecord::decode(b);
            const QString name = trimField(r.Name);
            form.setEditText(i, name);
            form.setCaption(i, name);
            form.setToolTip(i, trimField(r.Code));
        }
        form.shownList = {file, ShownRecord::asRead(deflist::kFirstUserAbbreviation, shown)};
        if (!damage.isEmpty()) TellListDamage(damage, file);
        return 0;
    });
}

ShownSave SaveExtraAbbreviations(ListRowsView& form) {
    // Starts as Failed so that each early way out, and a failure caught by the trap, reports that
    // nothing was saved. The numbers the lambda returns are not used.
    ShownSave saved = ShownSave::Failed;
    Trapped("lst:47", trap::box(QStringLiteral("List Not Saved")), [&]() -> int16_t {
        const QString file = path(deflist::kAbbreviations);
        if (const QString refused = ListPathRefusal(file); !refused.isEmpty()) {
            say(refused + QStringLiteral(": nothing was saved"));
            return 1;
        }
        // Rows 53 to 60 alone would leave a file whose first 52 rows are empty.
        if (FileMissing(file)) {
            say(QStringLiteral("Abbriviations Not Found.Make Default File"));
            return 1;
        }
        // Builds a user row from its box: the name is what was typed, brought to the field's
        // width, while the abbreviation comes from the lookup and never from the form. The meaning
        // is fetched but not used.
        const auto userRow = [&](int16_t i) {
            ListRecord r;
            ClearListRecord(r);
            QString abbreviation, meaning;
            GetAbbreviation(i, abbreviation, meaning);
            r.Name = fixedWidth(trimBlanks(form.editText(i)), ListRecord::wName);
            r.Row = i;
            r.ParentRow = i;
            r.Code = trimBlanks(abbreviation);
            r.ListSize = deflist::kAbbreviationRows;
            return r.encode();
        };
        // Runs each text through the same fixedWidth as userRow, so a caption shows the name as
        // the file stores it, which may differ from what was typed.
        const auto captionsAsSaved = [&] {
            for (int i = deflist::kFirstUserAbbreviation; i <= deflist::kAbbreviationRows; ++i)
                form.setCaption(i, trimBlanks(fixedWidth(trimBlanks(form.editText(i)), ListRecord::wName)));
        };
        if (const QString damage = ListFileDamage(file, deflist::kRecordLength, {deflist::kAbbreviationRows}); !damage.isEmpty()) {
            // Written anew after a Yes: the fixed rows as far as they read, else as made by
            // default; the user's rows as typed.
            if (SaveDamagedList(file, deflist::kRecordLength, deflist::kAbbreviationRows, damage,
                                [&](int i, const QByteArray& readable) {
                                    if (i >= deflist::kFirstUserAbbreviation) return userRow(int16_t(i));
                                    // A record counts as good when the row number inside it
                                    // matches its place: record 7 holding Row 7 is kept, while one
                                    // of zero bytes reads as Row 0 and is replaced by the default.
                                    if (ListRecord::decode(readable).Row == i) return readable;
                                    return defaultListRecord(int16_t(i), GetAbbreviation, deflist::kAbbreviationRows);
                                }) != 0)
                return 0;
            // Reached only when SaveDamagedList gave 0. With another result the captions stay and
            // saved is still Failed.
            captionsAsSaved();
            // The remembered rows belong to the file as it was before this rewrite, so they are
            // dropped.
            form.shownList = {};
            saved = ShownSave::Saved;
            return 0;
        }
        // Gives only the user rows, 53 to 60, in order and without gaps, to match the first row
        // passed to SaveOverShownRows. The file argument is part of the callback's form and is not
        // needed, as the rows come from the boxes.
        const auto build = [&](RecordFile&) {
            QByteArray records;
            for (int16_t i = deflist::kFirstUserAbbreviation; i <= deflist::kAbbreviationRows; ++i) records += userRow(i);
            return records;
        };
        // Their names into the boxes: the captions below then show what the file holds.
        const auto showTheirs = [&](const QByteArray& theirs) {
            // theirs begins at the first user row, not at row 1, hence the subtraction: row 55
            // lies 55 - 53 = 2 record lengths in.
            for (int i = deflist::kFirstUserAbbreviation; i <= deflist::kAbbreviationRows; ++i)
                form.setEditText(i, trimField(ListRecord::decode(theirs.mid(qsizetype(i - deflist::kFirstUserAbbreviation) *
                                                                            deflist::kRecordLength, deflist::kRecordLength)).Name));
        };
        saved = SaveOverShownRows(file, deflist::kRecordLength, deflist::kFirstUserAbbreviation, form,
                                  QStringLiteral("The list of abbreviations"), build, showTheirs);
        // After a cancel or a failure the captions keep the old names, since they stand for what
        // is saved. In the other outcomes they follow the boxes, which showTheirs may have
        // refilled.
        if (saved == ShownSave::Cancelled || saved == ShownSave::Failed) return 0;
        captionsAsSaved();
        return 0;
    });
    return saved;
}
