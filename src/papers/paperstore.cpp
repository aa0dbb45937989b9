/*
 * Moves an exam paper between its record and the grid the user edits. Showing turns stored item
 * codes into lists and counts; storing turns the lists back into codes on a copy of the record and
 * hands that over only at the end. A save goes through the same store, but starts from the record
 * as read under a file lock and writes the headings file along with the paper file. Copy and paste
 * are built from the store and show steps and stop with 1 when one of these does not return 0.
 */
#include "paperstore.h"

#include "menuplacing.h"
#include "papercodes.h"
#include "paperfiles.h"
#include "paperlists.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <optional>

using namespace plat;

namespace {
const QString kStoreAV = QString::fromLatin1(kAvailable);
// Grid column 1 holds the lessons and columns 2 to 17 the cells of PO columns 1 to 16, so PO
// column k is grid column k + 1.
constexpr int kLastPoGridColumn = PaperGrid::kGridColumns - 1;  // txt17
constexpr int kStoreMenuColumn = PaperGrid::kGridColumns;            // txt18

// A heading's first five characters and the two digits SubjectCodes adds for it. The comparison is
// exact, capitals included, so `start` has to stay five characters long.
struct SubjectCode {
    const char* start;
    const char* code;
};
constexpr SubjectCode kSubjectCodes[] = {{"Engli", "01"}, {"Natio", "02"}, {"Regio", "03"}, {"Maths", "04"},
                                         {"Scien", "05"}, {"Socia", "06"}, {"Commo", "07"}};

// Every cell that cannot be stored whole, and every text its field cannot keep, is refused
// before anything is taken.
bool refusedGrid(const PaperGrid& grid) {
    for (int c = 2; c <= kLastPoGridColumn; ++c)
        for (int r = 1; r <= PaperGrid::kLessonRows; ++r) {
            const QString t = grid.text(PaperGrid::cell(c, r));
            // AV is a cell value of its own and not a list, so it skips the list check; ShowPaper
            // and StorePaper pass it through unchanged as well.
            if (trimBlanks(t) == kStoreAV) continue;
            const CellList cell = ReadCellList(t);
            if (cell.problem.isEmpty()) continue;
            // The message names the PO column, one less than the grid column: a bad cell in grid
            // column 5 is reported as PO column 4.
            say(CellRefusal(r, c - 1, cell.problem) + QStringLiteral(" Nothing was saved."));
            return true;
        }
    QStringList fields{QStringLiteral("cmbdte"), QStringLiteral("cmbdur"), QStringLiteral("cmbmar"), PaperGrid::examName()};
    for (int k = 1; k <= PaperGrid::kPoColumns; ++k) fields << PaperGrid::ord(k);
    // Row 0 is included for both outer columns, where it holds the lesson count and the subject
    // codes.
    for (int r = 0; r <= PaperGrid::kLessonRows; ++r) fields << PaperGrid::cell(1, r) << PaperGrid::cell(kStoreMenuColumn, r);
    for (const QString& f : fields)
        if (RefuseUnstorableText(f, grid.text(f))) return true;
    return false;
}
} // namespace

uint8_t ClearPaperGrid(PaperGrid& grid) {
    Trapped("904:34", trap::message(0), [&]() -> int16_t {
        grid.setText(QStringLiteral("cmbdte"), QString());
        for (int k = 1; k <= PaperGrid::kPoColumns; ++k) {
            grid.setText(PaperGrid::ord(k), QString());
            grid.setHeading(k, QString());
        }
        // Row 0 stops at column 17: the subject codes above the menu numbers are left standing
        // here, and ShowPaper writes that cell anew from MenuNumbers[0].
        for (int c = 1; c <= kLastPoGridColumn; ++c) grid.setText(PaperGrid::cell(c, 0), QString());
        for (int r = 1; r <= PaperGrid::kLessonRows; ++r) {
            grid.setText(PaperGrid::cell(1, r), QString());
            for (int c = 2; c <= kStoreMenuColumn; ++c) {
                grid.setText(PaperGrid::cell(c, r), QString());
                grid.setHint(PaperGrid::cell(c, r), QString());
            }
        }
        const bool style[] = {false, true, false, false};
        for (int i = 0; i < 4; ++i) grid.setChecked(PaperGrid::chksno(i), style[i]);
        return 0;
    });
    return 0;
}

int16_t ShowColumnCodes(PaperGrid& grid, const PaperRecord& paper) {
    return Trapped("904:39", trap::silent(), [&]() -> int16_t {
        for (int k = 1; k <= PaperGrid::kPoColumns; ++k) {
            grid.setText(PaperGrid::ord(k), paper.Cell(0, k));
            grid.setColumnCode(k, paper.Cell(0, k));
        }
        return 0;
    });
}

int16_t ShowPaper(FileList& opened, PaperGrid& grid, const PaperChainView& menu, const PaperRecord& paper) {
    return Trapped("904:37", trap::message(), [&]() -> int16_t {
        grid.setText(QStringLiteral("cmbdte"), paper.ExamDate);
        const QString name = trimField(paper.ExamName);
        grid.setText(PaperGrid::examName(), name.isEmpty() || name == kStoreAV ? trimBlanks(menu.text(PaperChainView::cmbeno)) : name);
        grid.setText(QStringLiteral("cmbdur"), paper.Duration);
        grid.setText(QStringLiteral("cmbmar"), paper.Marks);
        ShowColumnCodes(grid, paper);

        const QString classItem = menu.text(PaperChainView::cmbclass1);
        const QString subjectItem = menu.text(PaperChainView::cmbsub1);
        for (int r = 1; r <= PaperGrid::kLessonRows; ++r) {
            const QString lesson = trimField(paper.Cell(r, 1));
            grid.setText(PaperGrid::cell(1, r), lesson);
            // A row without a lesson number keeps its text but is given no title, so LessonTitle
            // is asked for numeric lessons only.
            if (!isNumeric(lesson)) continue;
            // The row's menu string starts with the set number: "0302" gives Val("03") = 3, and a
            // lesson titled "Fractions" then gets the hint "3. Fractions".
            const int set = roundToInt32(Val(leftStr(paper.MenuNumbers[size_t(r)], 2)));
            QString title;
            LessonTitle(opened, classItem, subjectItem, title, lesson);
            grid.setHint(PaperGrid::cell(1, r), trimBlanks(QString::number(set) + QStringLiteral(". ") + trimField(title)));
        }
        for (int r = 0; r <= PaperGrid::kLessonRows; ++r) {
            grid.setText(PaperGrid::cell(kStoreMenuColumn, r), trimField(paper.MenuNumbers[size_t(r)]));
        }
        grid.setHint(PaperGrid::cell(kStoreMenuColumn, 0), grid.text(PaperGrid::cell(kStoreMenuColumn, 0)));

        // Column 1 only counts its numeric lessons into the cell above them, blank when there are
        // none. The other columns turn codes into a list with its count as the hint, while an AV
        // cell shows AV in both places and adds nothing to the column's total.
        int lessons = 0;
        for (int c = 1; c <= kLastPoGridColumn; ++c) {
            int32_t total = 0;
            for (int r = 1; r <= PaperGrid::kLessonRows; ++r) {
                const QString s = trimField(paper.Cell(r, c));
                if (c == 1) {
                    if (s != kStoreAV && isNumeric(s)) ++lessons;
                    grid.setText(PaperGrid::cell(1, 0), lessons == 0 ? QString() : QString::number(lessons));
                    continue;
                }
                QString text = kStoreAV, tip = kStoreAV;
                if (s != kStoreAV) {
                    int16_t count = 0;
                    ItemListRecord items;
                    CodesToItemList(s, count, text, items);
                    tip = QString::number(count);
                    AddColumnTotal(grid, int16_t(c), total, count);
                }
                grid.setText(PaperGrid::cell(c, r), text);
                grid.setHint(PaperGrid::cell(c, r), tip);
                grid.setHint(PaperGrid::cell(c, 0),
                                QStringLiteral("Total ") + trimField(paper.TypeCode[size_t(c - 1)]) + QStringLiteral("s to be printed"));
            }
        }
        return 0;
    });
}

// Joins the codes in column order, so headings starting "Engli" and "Maths" in the first two
// columns begin the string with "0104". One heading without a match ends the routine before
// `codes` or the grid is touched, and still with 0, so the return value does not tell whether
// codes were found.
int16_t SubjectCodes(PaperGrid& grid, QString& codes) {
    return Trapped("904:40", trap::silent(), [&]() -> int16_t {
        QString found;
        for (int k = 1; k <= PaperGrid::kPoColumns; ++k) {
            const QString start = leftStr(grid.heading(k), 5);
            bool matched = false;
            for (const SubjectCode& s : kSubjectCodes)
                if (start == QLatin1String(s.start)) {
                    found += QLatin1String(s.code);
                    matched = true;
                }
            if (!matched) return 0;
        }
        codes = found;
        grid.setText(PaperGrid::cell(kStoreMenuColumn, 0), codes);
        grid.setHint(PaperGrid::cell(kStoreMenuColumn, 0), codes);
        return 0;
    });
}

int16_t StorePaper(PaperGrid& grid, PaperRecord& paper) {
    return Trapped("904:38", trap::message(), [&]() -> int16_t {
        if (refusedGrid(grid)) return 1;
        // Work starts as a copy, so fields not written below keep their values. `paper` is
        // assigned only once the last field is built; a failure before that leaves it as it was.
        PaperRecord work = paper;
        work.ExamDate = fixedWidth(leftStr(grid.text(QStringLiteral("cmbdte")), PaperRecord::wExamDate), PaperRecord::wExamDate);
        work.ExamName = fixedWidth(trimBlanks(grid.text(PaperGrid::examName())), PaperRecord::wExamName);
        work.Duration = fixedWidth(trimBlanks(grid.text(QStringLiteral("cmbdur"))), PaperRecord::wDuration);
        work.Marks = fixedWidth(trimBlanks(grid.text(QStringLiteral("cmbmar"))), PaperRecord::wMarks);
        // Row 0 of the record is indexed by PO column, rows 1 and up by grid column: the code of
        // PO column 1 goes to Cell(0, 1), its items to Cell(r, 2).
        for (int k = 1; k <= PaperGrid::kPoColumns; ++k)
            work.Cell(0, k) = fixedWidth(grid.text(PaperGrid::ord(k)), PaperRecord::wCell);
        QString codes;
        // This has to come before the MenuNumbers loop, which reads row 0 of the menu column back
        // from the grid. When a heading has no code, that cell keeps its text and is stored as it
        // stands.
        SubjectCodes(grid, codes);
        for (int c = 1; c <= kLastPoGridColumn; ++c) {
            int32_t total = 0;
            for (int r = 1; r <= PaperGrid::kLessonRows; ++r) {
                const QString s = trimBlanks(grid.text(PaperGrid::cell(c, r)));
                QString stored = s;
                // Lessons in column 1 and AV are stored as text. Other cells go from list to
                // codes, and a cell whose list is empty is stored blank with a count of 0.
                if (s != kStoreAV && c > 1) {
                    QString list = ReadCellList(s).list;
                    int16_t count = 0;
                    QString cellCodes;
                    if (!list.isEmpty()) ItemListToCodes(list, count, cellCodes);
                    AddColumnTotal(grid, int16_t(c), total, count);
                    stored = trimBlanks(cellCodes);
                }
                work.Cell(r, c) = fixedWidth(stored, PaperRecord::wCell);
            }
        }
        for (int r = 0; r <= PaperGrid::kLessonRows; ++r)
            work.MenuNumbers[size_t(r)] =
                fixedWidth(trimBlanks(grid.text(PaperGrid::cell(kStoreMenuColumn, r))), PaperRecord::wMenuNumbers);
        paper = work;
        return 0;
    });
}

int16_t CopyPaper(PaperGrid& grid, PaperRecord& paper, QStringList& headings) {
    if (StorePaper(grid, paper) != 0) return 1;
    // The headings travel beside the record because StorePaper puts only the PO codes into it.
    // Clearing the list after the store means a refused copy leaves the headings of the last one
    // in place.
    headings.clear();
    for (int k = 1; k <= PaperGrid::kPoColumns; ++k) headings << grid.heading(k);
    return 0;
}

int16_t PastePaper(FileList& opened, PaperGrid& grid, const PaperChainView& menu, const PaperRecord& paper,
                   const QStringList& headings) {
    // The name is taken before the grid is overwritten: ShowPaper puts the copied record's name in
    // the box, and the setText after it brings this exam's name back.
    QString name = grid.text(PaperGrid::examName());
    if (trimBlanks(name).isEmpty()) name = trimBlanks(menu.text(PaperChainView::cmbeno));
    ClearPaperGrid(grid);
    if (ShowPaper(opened, grid, menu, paper) != 0) return 1;
    grid.setText(PaperGrid::examName(), name);
    // The headings come after the show because ClearPaperGrid empties them. value() gives an empty
    // heading for a column past the end of a shorter list.
    for (int k = 1; k <= PaperGrid::kPoColumns; ++k) grid.setHeading(k, headings.value(k - 1));
    return 0;
}

ShownSave UpdatePaperHeadings(FileList& opened, SelectionRecord& s, PaperRecord& paper, PaperGrid& grid, PaperAsShown* shown,
                              bool overAnother, QString* why) {
    // Failed stands until a branch below changes it, so an early return or a trapped fail() needs
    // no result of its own. The text of a fail() reaches the caller through `m` and `why`.
    ShownSave out = ShownSave::Failed;
    MessageRecord m;
    Trapped(m, "904:41", trap::silent(), [&]() -> int16_t {
        const std::optional<PaperFiles> files = PaperFilesOf(s);
        if (!files) return 1;  // no exam chosen yet: nothing to save, nothing to say
        // Set as soon as the files are known and before the checks that can fail, so the selection
        // has the headings path even when the save does not go through.
        s.HeadingsPath = files->headings;
        AddToFileList(opened, files->paper);
        if (FileMissing(files->paper)) fail(QStringLiteral("File not found: %1").arg(files->paper));
        // A damaged paper is never written over: what it still holds stays for repair.
        if (RefuseDamagedRecordFile(files->paper, PaperRecord::kLength, DamageRule::ShortRecord1)) return 1;
        // Refused with no lock held: a box under the lock would keep the file from every other copy.
        if (refusedGrid(grid)) return 1;
        RecordFile f;
        QByteArray b;
        // Under the lock both files hold what another copy's save left whole, and stay so.
        if (!f.open(files->paper, PaperRecord::kLength, RecordFile::NoCreate) || !f.lock() || !f.read(1, b)) fail(f.error());
        // The store builds on the record just read under the lock, not on the caller's `paper`, so
        // fields the grid does not supply stay as the file has them now.
        PaperRecord work = PaperRecord::decode(b);
        if (StorePaper(grid, work) != 0) return 1;
        QString headingsFailed;
        const QByteArray headings = PaperHeadingsFor(work, grid, &headingsFailed);
        if (headings.isEmpty()) fail(headingsFailed);
        // What was shown counts only for the file being saved. If `shown` belongs to another paper
        // file, an empty ShownRecord is used below in its place.
        const bool compared = shown && shown->isShown() && shown->file == files->paper;
        WrittenBeside beside;
        // The headings file takes part in the same guarded write: asShown compares its present
        // bytes with those shown, and write replaces them.
        beside.asShown = [&] { return PaperHeadingsBytes(files->headings) == shown->headings; };
        beside.write = [&] { return WriteHeadingsFile(Unshown::Compared, files->headings, work.HeadingRecordLength, headings); };
        const GuardedWrite w = writeIfAsShown(f, !shown ? ShownRecord::neverShown(1) : compared ? shown->record : shownOf(ShownRecord(), 1), work.encode(), overwriteIf(overAnother), beside);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            out = ShownSave::ChangedByAnother;
            return 1;
        }
        if (!w.written()) fail(w.message);
        paper = work;
        // What was just written becomes the shown state, so the next save from the same window is
        // compared with this one and not with the paper as first opened.
        if (shown) *shown = {files->paper, ShownRecord::asRead(1, fitted(work.encode(), PaperRecord::kLength)), PaperHeadingsBytes(files->headings)};
        out = ShownSave::Saved;
        return 0;
    });
    if (why) *why = out == ShownSave::Failed ? trimBlanks(m.MessageText) : QString();
    return out;
}

int16_t SetRowMenuNumber(PaperGrid& grid, const PaperChainView& menu, int16_t row, int16_t column) {
    return Trapped("904:42", trap::silent(), [&]() -> int16_t {
        // Rows start at 1 because row 0 of the menu column holds the subject codes, not groups.
        if (row < 1 || row > PaperGrid::kLessonRows || column < 2 || column > kLastPoGridColumn) fail();
        const QString s = trimBlanks(grid.text(PaperGrid::cell(kStoreMenuColumn, row)));
        const QString code = MenuGroupOf(menu.text(PaperChainView::cmbmenu));
        // A full row string is 68 characters: 17 groups of four, one for each grid column from 1.
        // For column 5 the left 16 characters stay, the new group follows, and the right 68 - 20 =
        // 48 close the string. The right part is counted from the end, so the groups keep their
        // places only in a string of full length.
        const QString next = column < kLastPoGridColumn
                                 ? trimBlanks(leftStr(s, 4 * (column - 1))) + code + trimBlanks(rightStr(s, 68 - 4 * column))
                                 : trimBlanks(leftStr(s, 64)) + code;
        grid.setText(PaperGrid::cell(kStoreMenuColumn, row), trimBlanks(next));
        return 0;
    });
}
