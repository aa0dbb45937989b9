/*
 * Fills the class, subject, lesson, menu and question choices of the time table screens and moves
 * a day's periods into their grid. Each choice narrows the next: the items picked so far are
 * turned into the path of the following list, whose rows go to the caller's AddItem one by one.
 * Going the other way, the set and row numbers stored in a DayRecord are looked up in the same
 * lists to get names back for the grid. Typed start times are checked and repaired here too, and
 * their order down the day is tested. Most functions return 0 when done, or when there is simply
 * no list, and 1 when refused.
 */
#include "mcom1304.h"

#include "books/questionfiles.h"
#include "m1304orv.h"
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/listdamage.h"
#include "lists/itemtext.h"
#include "lists/listpaths.h"
#include "lists/listrecords.h"
#include "lists/listsets.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mconfig.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/questionindex.h"
#include "suite/suiterecords.h"

#include <optional>

using namespace plat;

namespace {
// The grid's columns, counted from 1. Loops run from TimeCell or ClassCell up to kCells, so the
// values must stay without gaps and kCells must equal the last one, ACCell.
enum CellColumn { TimeCell = 1, ClassCell, SubjectCell, LessonCell, MenuCell, QNoCell, DurCell, StaCell, ACCell };
constexpr int kCells = 9;


// What differs between one list and another when loadList reads it. The record length and
// defaultsUnderNoCount are handed on together as the InUseRule of ItemsInUse.
struct ListSource {
    QString path;
    ListLayout layout;
    int recordLength;
    bool defaultsUnderNoCount;
    const char* failure;  // the box shown when the list cannot be read; none for nullptr
};

// The loaders' one procedure: a missing list adds nothing and says nothing; a folder, pipe or
// link out of the drive at its place is no missing list and is said, naming it.
int16_t loadList(FileList& opened, const FileAidTable& aid, const ListSource& src, const AddItem& add) {
    // Tested before FileMissing, because a missing list ends quietly with 0 while a refused path
    // has to be told and end with 1.
    if (const QString refused = ListPathRefusal(src.path); !refused.isEmpty()) {
        // Said alike by the lists of one file, so that a window's opening says it once.
        say(QStringLiteral("List not readable: ") + refused);
        return 1;
    }
    // Returning here also keeps a list that does not exist out of `opened`.
    if (FileMissing(src.path)) return 0;
    FileInfo noted;
    noted.FullPath = src.path;
    AddToFileList(opened, noted);
    QStringList items;
    const int16_t r = ItemsInUse(src.path, src.layout, ItemBlanks(aid), items,
                                 InUseRule{src.recordLength, src.defaultsUnderNoCount});
    // Whatever ItemsInUse put into items is offered even when r is not 0, so a failed read can
    // still leave entries in the box; the caller learns of it from the result.
    for (const QString& item : items) add(trimBlanks(item));
    if (r != 0 && src.failure) say(QString::fromLatin1(src.failure));
    return r;
}

int16_t loadClasses(FileList& opened, const FileAidTable& aid, const QString& path, int recordLength, const char* failure,
                    const AddItem& add) {
    return loadList(opened, aid, {trimBlanks(path), ListLayout::List, recordLength, true, failure}, add);
}

// Fetches the name in one row of a list. `name` is written only on success: with no list or a
// missing file the result is 0 and `name` stays as it was, so callers clear it first.
int16_t readEntry(FileList& opened, const std::optional<FileInfo>& list, int32_t recordLength, int16_t row, QString& name,
                  const char* failure) {
    if (!list || FileMissing(list->FullPath)) return 0;
    FileInfo noted = *list;
    AddToFileList(opened, noted);
    RecordFile f;
    QByteArray b;
    // The tests run left to right: a row below 1 never opens the file, and NoCreate keeps a mere
    // lookup from making an empty list.
    if (row < 1 || !f.open(trimBlanks(list->FullPath), recordLength, RecordFile::NoCreate) || !f.read(row, b)) {
        if (failure) say(QString::fromLatin1(failure));
        return 1;
    }
    // Subject, lesson and menu rows are all decoded as a SubjectListRecord, since only the Name
    // field is wanted.
    name = trimField(SubjectListRecord::decode(b).Name);
    return 0;
}

// Plain 0 to 9 only; QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString numbered(int16_t set, const QString& name) { return QString::number(set) + QStringLiteral(". ") + name; }
// Builds the item text the path functions take, with the row last: set 1, "Maths", row 2 gives "1.
// Maths 2".
QString itemOf(int16_t set, const QString& name, int16_t row) {
    return numbered(set, name) + u' ' + QString::number(row);
}
} // namespace

// The path and record length come from PopFileData for catalog index 0, not from the FILE AID
// table as in LoadTableClassCombo.
int16_t LoadTeachClassCombo(FileList& opened, const FileAidTable& aid, const AddItem& add) {
    FileInfo fi;
    fi.CatalogIndex = 0;
    PopFileData(fi);
    return loadClasses(opened, aid, fi.FullPath, fi.RecordLength, "ClassListNotFound", add);
}

int16_t LoadSlotClassCombo(FileList& opened, const FileAidTable& aid, const AddItem& add) {
    return LoadTeachClassCombo(opened, aid, add);
}

// The folder text and file name are joined as they stand, with no separator put between them.
int16_t LoadTableClassCombo(FileList& opened, const FileAidTable& aid, const AddItem& add) {
    return loadClasses(opened, aid, trimBlanks(aid.txt(0)) + trimBlanks(aid.txtfilename(4)), aid.recordLength(4),
                       "ClassList1NotFound", add);
}

// No box text is passed, so a subject list that fails to read is reported by the result alone. The
// record length is the one BuildLevelList gives, where lessons and menus take theirs from `aid`.
int16_t LoadSubjectCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const AddItem& add) {
    const std::optional<FileInfo> list = BuildLevelList(kSubjects, BookPath::from(classItem));
    if (!list) return 0;
    return loadList(opened, aid, {trimBlanks(list->FullPath), ListLayout::Subject, int(list->RecordLength), true, nullptr},
                    add);
}

int16_t LoadLessonCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                        const AddItem& add) {
    const std::optional<FileInfo> list = BuildLevelList(kLessons, BookPath::from(classItem, subjectItem));
    if (!list) return 0;
    return loadList(opened, aid,
                    {trimBlanks(list->FullPath), ListLayout::Subject, aid.recordLength(6), false, "LessonsListNotFound"},
                    add);
}

int16_t LoadMenuCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                      const QString& lessonItem, const AddItem& add) {
    const std::optional<FileInfo> list = BuildLevelList(kMenus, BookPath::from(classItem, subjectItem, lessonItem));
    if (!list) return 0;
    return loadList(opened, aid,
                    {trimBlanks(list->FullPath), ListLayout::Subject, aid.recordLength(7), false, "MenuListNotResponding"},
                    add);
}

// Offers the question numbers of the selected menu. `s` is filled from the selectors on the way,
// and a missing class ends the call with 1 before any file is looked for. No index means an empty
// box and 0.
int16_t LoadPageCombo(FileList& opened, const FileAidTable& aid, SelectionRecord& s, const SlotSelectors& sel,
                      const AddItem& add) {
    if (GetTimeTableSelection(s, sel) != 0) return 1;
    std::optional<FileInfo> index = QuestionIndexPath(s);
    if (!index || FileMissing(index->FullPath)) return 0;
    return Trapped("sqd:01", trap::message(QStringLiteral("ListNotResponding")), [&]() -> int16_t {
        AddToFileList(opened, *index);
        RecordFile f;
        QByteArray b;
        if (!f.open(trimBlanks(index->FullPath), aid.recordLength(9), RecordFile::NoCreate)) fail(f.error());
        // A question past its count is offered to be counted, as E-BOOKS offers it.
        const HeaderRead head = OfferQuestionCount(f, readHeader(f, kQuestionIndexHeader));
        if (!head.ok()) fail(head.damage());  // a damaged index lists no question
        for (int64_t q = 1; q <= head.header()->count(); ++q) {
            // Questions are added as they are read: if record 4 fails, the numbers from records 1
            // to 3 have already been offered.
            if (!f.read(q, b)) fail(f.error());
            const QuestionIndexRecord e = QuestionIndexRecord::decode(b);
            // The number offered is the record's own QNo, not its place q in the index; records
            // not in use are passed over.
            if (e.InUse == 1) add(QString::number(e.QNo));
        }
        return 0;
    });
}

// Silent variant: a failed read shows no box and is seen only in the result.
int16_t ReadListEntry(FileList& opened, const FileInfo& list, int16_t row, QString& name) {
    return readEntry(opened, list, list.RecordLength, row, name, nullptr);
}

int16_t ReadLessonEntry(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                        int16_t row, QString& name) {
    return readEntry(opened, BuildLevelList(kLessons, BookPath::from(classItem, subjectItem)), aid.recordLength(6), row,
                     name, "LessonsNotFound");
}

int16_t ReadMenuEntry(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                      const QString& lessonItem, int16_t row, QString& name) {
    return readEntry(opened, BuildLevelList(kMenus, BookPath::from(classItem, subjectItem, lessonItem)), aid.recordLength(7), row,
                     name, "MenuNotResponding");
}

// Only the class is required; an empty subject, lesson or menu is copied as it is. When the class
// is blank, s.Class has already been overwritten but the other fields keep their old values.
int16_t GetTimeTableSelection(SelectionRecord& s, const SlotSelectors& sel) {
    s.Class = sel.text(SlotSelectors::Class);
    if (trimBlanks(s.Class).isEmpty()) {
        say(QStringLiteral("Enter Class"));
        return 1;
    }
    s.Subject = sel.text(SlotSelectors::Subject);
    s.Lesson = sel.text(SlotSelectors::Lesson);
    s.Menu = sel.text(SlotSelectors::Menu);
    return 0;
}

// Works as a switch, with the labels' enabled state as its memory: one call closes the selectors,
// the next opens them again. The five boxes are emptied either way, which must come before the
// classes are loaded or they would be wiped.
void ResetTimeTable(FileList& opened, const FileAidTable& aid, SlotSelectors& sel, TimeTableGrid& grid) {
    constexpr SlotSelectors::Box boxes[] = {SlotSelectors::Class, SlotSelectors::Subject, SlotSelectors::Lesson,
                                            SlotSelectors::Menu, SlotSelectors::Question};
    for (SlotSelectors::Box b : boxes) sel.clear(b);
    if (sel.labelsEnabled()) {
        sel.setLabelsEnabled(false);
        for (SlotSelectors::Box b : boxes) sel.setEnabled(b, false);
        sel.setClassBoxRed(false);
        return;
    }
    sel.setLabelsEnabled(true);
    sel.setEnabled(SlotSelectors::Class, true);
    sel.setClassBoxRed(true);
    LoadSlotClassCombo(opened, aid, [&sel](const QString& item) { sel.addItem(SlotSelectors::Class, item); });
    for (int k = 1; k <= DayRecord::kPeriods; ++k) {
        const QString t = trimBlanks(grid.cell(TimeCell, k));
        // Periods that already have a time are kept whole. Free ones get empty cells, which also
        // removes the "NIL" texts ShowDayRecord puts there.
        if (!t.isEmpty() && t != QLatin1String("AVAILBL")) continue;
        grid.setCell(TimeCell, k, QStringLiteral("AVAILBL"));
        for (int c = ClassCell; c <= kCells; ++c) grid.setCell(c, k, QString());
    }
}

// Returns 0 only when `time` was replaced. The text is not checked here; CheckPeriodTime does
// that.
int16_t AskPeriodTime(QString& time) {
    if (!askYesNo(QStringLiteral("Do You Want To Change ") + trimBlanks(time) + u'?')) return 1;
    // The proposed text is a hint, not a value: entered unedited it is taken over, and
    // CheckPeriodTime then refuses it at its first letter, "A" being no digit.
    const std::optional<QString> answer =
        dialogs().inputBox(QStringLiteral("Enter Time(AVAILBL (or) HH:MMAM/PM)"), QStringLiteral("Tavrin"),
                           QStringLiteral("AVAILBL (or) ") + formatTime(now().time()));
    // Cancel or an empty answer keeps the time: only a typed "AVAILBL" frees the period.
    const QString typed = answer ? trimBlanks(*answer) : QString();
    if (typed.isEmpty()) return 1;
    time = typed;
    return 0;
}

// The messages name the range checked (the digit messages of CheckPeriodTime name the digits).
QString PeriodTimeProblem(const QString& time) {
    const QString t = trimBlanks(time);
    if (t == QLatin1String("AVAILBL")) return {};
    // The size test comes first so that at(2) is inside the text. AM and PM must be in capitals.
    if (t.size() != 7 || t.at(2) != u':' || !(t.endsWith(QLatin1String("AM")) || t.endsWith(QLatin1String("PM"))))
        return QStringLiteral("HH:MMAM/PM Is valid Format");
    bool hourIsNumber = false, minutesAreNumber = false;
    const int hour = t.left(2).toInt(&hourIsNumber), minutes = t.mid(3, 2).toInt(&minutesAreNumber);
    // Hours follow the 12-hour dial: "12:30AM" passes, while "00:30AM" and "13:00PM" are refused.
    if (!hourIsNumber || hour < 1 || hour > 12) return QStringLiteral("Enter Valid Hour(s):Between 01 and 12");
    if (!minutesAreNumber || minutes < 0 || minutes > 59) return QStringLiteral("Enter Valid Minute(s):Between 00 and 59");
    return {};
}

// Checks a typed time character by character, mending a wrong separator or final letter, then has
// PeriodTimeProblem judge the whole. The work is done on a copy, so a refused `time` is left
// unchanged. An empty text skips the loop and is refused for its format.
int16_t CheckPeriodTime(QString& time) {
    QString t = trimBlanks(time);
    if (t == QLatin1String("AVAILBL")) {
        time = t;
        return 0;
    }
    const int n = int(t.size());
    auto refuse = [](const QString& message) -> int16_t {
        say(message);
        return 1;
    };
    // The repair at position 7 can shorten the text: nothing after its new end is read.
    for (int i = 1; i <= n && i <= int(t.size()); ++i) {
        const QChar c = t.at(i - 1);
        if (i <= 2 && !isDigit(c)) return refuse(QStringLiteral("Enter Valid Hour(s):Between 0 and 9 "));
        // Any character in third place becomes the colon: "09.05AM" turns into "09:05AM".
        if (i == 3 && c != u':') t = t.left(2) + u':' + t.right(n - 3);
        if ((i == 4 || i == 5) && !isDigit(c)) return refuse(QStringLiteral("Enter Valid Minute(s):Between 0 and 9"));
        if (i == 6 && c != u'A' && c != u'P') return refuse(QStringLiteral("Enter 'A' Or 'P'"));
        // "09:05AX" becomes "09:05AM". With "09:05A  X" the cut and trim leave "09:05A" plus "M",
        // two characters shorter than n. A six-character "09:05A" never gets here and fails the
        // format check instead.
        if (i == 7 && !t.endsWith(u'M')) t = trimBlanks(t.chopped(1)) + u'M';
    }
    const QString problem = PeriodTimeProblem(t);
    if (!problem.isEmpty()) return refuse(problem);
    time = t;
    return 0;
}

// Overwrites the whole row: the start becomes the present time, the length 25 minutes and the
// status "Y". The selectors' texts go in as they are, row number included if they carry one.
void FillPeriodRow(int row, const QString& code, const SlotSelectors& sel, TimeTableGrid& grid) {
    grid.setCell(TimeCell, row, formatTime(now().time()));
    grid.setCell(ClassCell, row, sel.text(SlotSelectors::Class));
    grid.setCell(SubjectCell, row, sel.text(SlotSelectors::Subject));
    grid.setCell(LessonCell, row, sel.text(SlotSelectors::Lesson));
    grid.setCell(MenuCell, row, sel.text(SlotSelectors::Menu));
    grid.setCell(QNoCell, row, sel.text(SlotSelectors::Question));
    grid.setCell(DurCell, row, QStringLiteral("25"));
    grid.setCell(StaCell, row, QStringLiteral("Y"));
    grid.setCell(ACCell, row, trimBlanks(code));
    grid.setCellTip(ACCell, row, trimBlanks(code));
}

// Turns a period's set and row numbers into names, from class down to menu. The order matters,
// since each list's path is built from the item texts of the levels above. Results of the single
// lookups are not tested, so a name that cannot be read stays empty and the rest are still tried.
int16_t GetSlotNames(FileList& opened, const FileAidTable& aid, int k, const DayRecord& d, SlotNames& names) {
    return Trapped("sqd:01", trap::message(QStringLiteral("ClassInfoNotResponding")), [&]() -> int16_t {
        if (k < 1 || k > DayRecord::kPeriods) fail(QStringLiteral("No period %1").arg(k));
        const TimeTableSlot& s = d.slot(k);
        QString name;
        GetClassName(s.ClassRow, name);
        names.Class = trimBlanks(name);
        const QString classText = itemOf(s.ClassSet, names.Class, s.ClassRow);
        // Needed because a lookup that finds nothing leaves `name` alone; without it the class's
        // name would show up as the subject's.
        name.clear();
        FileInfo subjects;
        SubjectListFile(classText, subjects);
        ReadListEntry(opened, subjects, s.SubjectRow, name);
        names.Subject = trimBlanks(name);
        const QString subjectText = itemOf(s.SubjectSet, names.Subject, s.SubjectRow);
        name.clear();
        ReadLessonEntry(opened, aid, classText, subjectText, s.LessonRow, name);
        names.Lesson = trimBlanks(name);
        const QString lessonText = itemOf(s.LessonSet, names.Lesson, s.LessonRow);
        name.clear();
        ReadMenuEntry(opened, aid, classText, subjectText, lessonText, s.MenuRow, name);
        names.Menu = trimBlanks(name);
        return 0;
    });
}

// Writes a stored day into the grid: the day's text, then each period, and the day's status last.
void ShowDayRecord(FileList& opened, const FileAidTable& aid, const DayRecord& d, TimeTableGrid& grid) {
    Trapped("1211:27", trap::message(), [&]() -> int16_t {
        // Without the field's padding, so that what is typed after the text is not pushed past its end.
        grid.setInfo(rtrimBlanks(QString(d.DayInfo).replace(QChar(0), u' ')));
        for (int k = 1; k <= DayRecord::kPeriods; ++k) {
            const TimeTableSlot& s = d.slot(k);
            if (trimField(s.StartTime) == QLatin1String("AVAILBL")) {
                grid.setCell(TimeCell, k, QStringLiteral("AVAILBL"));
                for (int c = ClassCell; c <= kCells; ++c) grid.setCell(c, k, QStringLiteral("NIL"));
                continue;
            }
            grid.setCell(TimeCell, k, QString(s.StartTime).replace(QChar(0), u' '));
            SlotNames names;
            // The result is ignored on purpose of display: a period without readable names is
            // still shown, its cells then holding just the set, as in "1. ".
            GetSlotNames(opened, aid, k, d, names);
            const struct {
                int column;
                // These cells carry set and name but no row: "1. Maths", not the "1. Maths 2" used
                // for finding files.
                QString text;
            } named[] = {{ClassCell, numbered(s.ClassSet, names.Class)},
                         {SubjectCell, numbered(s.SubjectSet, names.Subject)},
                         {LessonCell, numbered(s.LessonSet, names.Lesson)},
                         {MenuCell, numbered(s.MenuSet, names.Menu)},
                         {QNoCell, QString::number(s.QuestionNo)}};
            for (const auto& cell : named) {
                grid.setCell(cell.column, k, cell.text);
                grid.setCellTip(cell.column, k, cell.text);
            }
            grid.setCell(DurCell, k, QString::number(s.Minutes));
            grid.setCell(StaCell, k, trimField(s.SlotStatus));
            QString code;
            PackTimeTableEntry(k, d, code);
            grid.setCell(ACCell, k, trimBlanks(code));
            grid.setCellTip(ACCell, k, trimBlanks(code));
        }
        grid.setDayStatus(trimField(d.DayStatus));
        return 0;
    });
}

// Empties the times as well, leaving them blank rather than "AVAILBL"; the day's status is not
// touched.
int16_t ClearTimeTableGrid(TimeTableGrid& grid) {
    return Trapped("1311:21", trap::message(), [&]() -> int16_t {
        grid.setInfo(QString());
        for (int c = TimeCell; c <= kCells; ++c)
            for (int k = 1; k <= DayRecord::kPeriods; ++k) grid.setCell(c, k, QString());
        return 0;
    });
}

// Compares each active period with the latest start above it and reports the first that falls
// back. Rows at 09:00AM, 11:00AM and 10:00AM give 540, 660 and 600 minutes, so row 3 is named
// against row 2. An empty result means the order holds.
QString TimeOrderWarning(const DayGridView& grid) {
    // Starting at -1 lets a first period at 12:00AM, minute 0, count as later than nothing.
    int latestRow = 0, latest = -1;
    for (int k = 1; k <= DayRecord::kPeriods; ++k) {
        TimeTableSlot s;
        s.StartTime = trimBlanks(grid.cell(TimeCell, k));
        s.SlotStatus = trimBlanks(grid.cell(StaCell, k));
        if (!SlotIsActive(s)) continue;
        // Read without a test, relying on SlotIsActive to pass only periods that have a start
        // time.
        const int start = *StartMinute(s.StartTime);
        if (start < latest)
            return QStringLiteral("Period Times Out Of Order: Row %1 (%2) Starts Before Row %3 (%4). "
                                  "Periods Are Presented In Time Order.")
                .arg(k)
                .arg(s.StartTime)
                .arg(latestRow)
                .arg(trimBlanks(grid.cell(TimeCell, latestRow)));
        // Equal starts raise no warning and leave latestRow at the first of them.
        if (start > latest) {
            latest = start;
            latestRow = k;
        }
    }
    return {};
}
