/*
 * Finds the grid row of a lesson and the grid column of a menu, takes free ones where needed, and
 * exchanges two PO columns with what is attached to them. Grid column 1 holds lesson numbers,
 * columns 2 to 17 the PO positions 1 to 16, and the last column a string of four-character groups
 * for each row. PlaceRowAndColumn searches first and writes last; it does not write the question
 * number, which is AddQuestionToCell's work. ExchangePoColumns has MovePrintOrder swap the cells
 * and then swaps the matching groups itself.
 */
#include "menuplacing.h"

#include "papercodes.h"
#include "paperrecords.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
const QString kAV = QString::fromLatin1(kAvailable);
constexpr int kMenuColumn = PaperGrid::kGridColumns;  // txt18
constexpr int kGroupWidth = 4;

// Groups are counted from 0 here: group index g holds letter 'a' + g four times while free.
QString placeholderOf(int g) { return QString(kGroupWidth, QChar(u'a' + g)); }
// The letter is not checked against the group's place, so any letter from a to q repeated four
// times counts as free. A group built from a numbered menu item starts with a digit and is not
// mistaken for one.
bool isPlaceholder(const QString& group) {
    return group.size() == kGroupWidth && group[0] >= u'a' && group[0] <= u'q' && group.count(group[0]) == kGroupWidth;
}

// A rounded value that does not fit int16_t becomes 0 instead of wrapping round.
int16_t valueOf(const QString& text) { return toInt16(roundHalfEven(Val(trimBlanks(text)))).value_or(0); }
} // namespace

int16_t AppendToList(int16_t number, QString& list) {
    const QString t = trimBlanks(list);
    list = t == kAV ? QString::number(number) : t + QLatin1Char(',') + QString::number(number);
    return 0;
}

int16_t AddQuestionToCell(PaperGrid& grid, int16_t number, int16_t row, int16_t column) {
    if (column < 2 || column > PaperGrid::kGridColumns - 1) return 0;
    return Trapped("904:08", trap::silent(), [&]() -> int16_t {
        QString list = grid.text(PaperGrid::cell(column, row));
        AppendToList(number, list);
        grid.setText(PaperGrid::cell(column, row), trimBlanks(list));
        const QString total = PaperGrid::cell(column, 0);
        // The sum is made in qint64, so adding 1 to a total at the top of the int32_t range cannot
        // overflow.
        grid.setText(total, QString::number(qint64(roundToInt32(Val(grid.text(total)))) + 1));
        return 0;
    });
}

QString MenuNameOf(const QString& menuItem) {
    const QString m = trimBlanks(menuItem);
    // "3.Algebra 7" loses its last two characters, then is read from the third on, which leaves
    // "Algebra".
    return trimBlanks(midStr(leftStr(m, int(m.size()) - 2), 3));
}

QString MenuGroupOf(const QString& menuItem) {
    QString m = leftStr(menuItem, 2);
    // "3." becomes "03", and a row of " 7" becomes "07" below, so "3.Algebra 7" gives the group
    // "0307".
    if (midStr(m, 2, 1) == u".") m = QStringLiteral("0") + leftStr(m, 1);
    QString w = rightStr(menuItem, 2);
    if (Val(w) <= 9) w = QStringLiteral("0") + trimBlanks(w);
    return trimBlanks(m) + trimBlanks(w);
}

QString CellRefusal(int row, int poColumn, const QString& problem) {
    return QStringLiteral("Row %1, PO column %2: %3.").arg(row).arg(poColumn).arg(problem);
}

void SetColumnHeading(PaperGrid& grid, int n, const QString& code, const QString& heading) {
    if (n < 1 || n > PaperGrid::kPoColumns) return;
    bool holdsQuestions = false;
    for (int r = 1; r <= PaperGrid::kLessonRows && !holdsQuestions; ++r) {
        // PO position n is grid column n + 1, and the scan starts at row 1 because row 0 holds the
        // total.
        const QString t = trimBlanks(grid.text(PaperGrid::cell(n + 1, r)));
        holdsQuestions = !t.isEmpty() && t != kAV;
    }
    if (!holdsQuestions) grid.setColumnCode(n, code);
    grid.setText(PaperGrid::ord(n), code);
    grid.setHeading(n, trimBlanks(heading));
}

Placement PlaceRowAndColumn(PaperGrid& grid, const QString& lessonItem, const QString& menuItem,
                            std::optional<int16_t> number) {
    // The order here matters: row, column and the cell's new list are worked out before the grid
    // changes, so a refused number leaves no half-taken row or column behind.
    Placement p;
    const QString lesson = trimBlanks(lessonItem);
    QString set = leftStr(lesson, 2);
    if (midStr(set, 2, 1) == u".") set = QStringLiteral("0") + leftStr(set, 1);
    const QString last = rightStr(lesson, 2);
    const int16_t n = valueOf(last);
    QString lessonText = trimBlanks(last);
    if (n <= 9) lessonText = QStringLiteral("0") + lessonText;
    const QString label = leftStr(lesson, int(lesson.size()) - 2);

    bool newRow = false;
    for (int r = 1; r <= PaperGrid::kLessonRows && !p.row; ++r) {
        // The numeric test keeps the "AV" of a free row out of the comparison. Rows are matched by
        // the lesson's number alone.
        const QString t = trimBlanks(grid.text(PaperGrid::cell(1, r)));
        if (isNumeric(t) && valueOf(t) == n) p.row = int16_t(r);
    }
    for (int r = 1; r <= PaperGrid::kLessonRows && !p.row; ++r) {
        if (trimBlanks(grid.text(PaperGrid::cell(1, r))) != kAV) continue;
        p.row = int16_t(r);
        newRow = true;
    }
    if (!p.row) {
        p.outcome = Placement::NoRow;
        p.message = QStringLiteral("Row Not Available For ") + trimBlanks(label);
        return p;
    }
    // Kept as a step to run later, because the row may be written only once the number has passed
    // its check. For a row that already holds the lesson it does nothing.
    const auto takeRow = [&] {
        if (!newRow) return;
        const int r = p.row;
        grid.setText(PaperGrid::cell(1, r), QString::number(n));
        grid.setText(PaperGrid::cell(1, 0), QString::number(qint64(roundToInt32(Val(grid.text(PaperGrid::cell(1, 0))))) + 1));
        grid.setHint(PaperGrid::cell(1, r), label);
        // The lesson fills group 0 and the other groups stay free: set "03" and lesson "07" give
        // "0307" followed by "bbbb", "cccc" and so on.
        grid.setText(PaperGrid::cell(kMenuColumn, r), set + lessonText + midStr(MenuNumbersPlaceholder(), kGroupWidth + 1));
    };

    const QString name = MenuNameOf(menuItem);
    const QString code = leftStr(name, 10);
    bool newColumn = false;
    // The menu's questions of this lesson already stand in a column: a heading picked for it
    // since (which changes its code) does not send the menu elsewhere.
    if (!newRow) {
        // Group k belongs to grid column k + 1, group 0 being the lesson's own. A row about to be
        // taken has no menu groups yet, so it skips this search.
        const QString groups = grid.text(PaperGrid::cell(kMenuColumn, p.row));
        const QString group = MenuGroupOf(menuItem);
        for (int k = 1; k <= PaperGrid::kPoColumns && !p.column; ++k)
            if (groups.mid(kGroupWidth * k, kGroupWidth) == group) p.column = int16_t(k + 1);
    }
    // The code compared is the first 10 characters of the menu name, so two menus that agree in
    // those share a column here.
    for (int k = 1; k <= PaperGrid::kPoColumns && !p.column; ++k)
        if (trimBlanks(grid.columnCode(k)) == code) p.column = int16_t(k + 1);
    for (int k = 1; k <= PaperGrid::kPoColumns && !p.column; ++k) {
        if (trimBlanks(grid.columnCode(k)) != kAV) continue;
        p.column = int16_t(k + 1);
        newColumn = true;
    }
    if (!p.column) {
        takeRow();
        p.outcome = Placement::NoColumn;
        p.message = QStringLiteral("Column Not Available For ") + name;
        return p;
    }
    if (number) {
        // The number is tried on a copy of the cell's list; the grid's cell stays as it is even
        // when the check passes.
        QString list = grid.text(PaperGrid::cell(p.column, p.row));
        AppendToList(*number, list);
        const CellList cell = ReadCellList(list);
        if (!cell.problem.isEmpty()) {
            p.outcome = Placement::Refused;
            p.message = CellRefusal(p.row, p.column - 1, cell.problem) + QStringLiteral(" Nothing was placed.");
            return p;
        }
    }
    takeRow();
    if (newColumn) {
        const int k = p.column - 1;
        // The label's text and its column code start out equal; SetColumnHeading can later change
        // the text while the code stays the search key.
        grid.setText(PaperGrid::ord(k), code);
        grid.setHeading(k, name);
        grid.setColumnCode(k, code);
    }
    return p;
}

int16_t MovePrintOrder(PaperGrid& grid, ColumnMoveRecord& r) {
    r.SourceTexts.fill(QStringLiteral("0"));
    r.TargetTexts.fill(QStringLiteral("0"));
    for (int row = 0; row <= PaperGrid::kLessonRows; ++row) {
        // The caller sets both column numbers first. Both cells are read into the record before
        // either is written, and row 0 is included so that the totals move with their columns.
        const QString source = PaperGrid::cell(r.SourceColumn, row), target = PaperGrid::cell(r.TargetColumn, row);
        r.SourceTexts[size_t(row)] = grid.text(source);
        r.TargetTexts[size_t(row)] = grid.text(target);
        grid.setText(source, r.TargetTexts[size_t(row)]);
        grid.setText(target, r.SourceTexts[size_t(row)]);
    }
    return 0;
}

void ExchangePoColumns(PaperGrid& grid, int16_t n, int16_t m) {
    auto swapTexts = [&](const QString& a, const QString& b) {
        const QString ta = rtrimBlanks(grid.text(a)), tb = rtrimBlanks(grid.text(b));
        grid.setText(a, tb);
        grid.setText(b, ta);
    };
    swapTexts(PaperGrid::ord(n), PaperGrid::ord(m));
    const QString hn = rtrimBlanks(grid.heading(n)), hm = rtrimBlanks(grid.heading(m));
    grid.setHeading(n, hm);
    grid.setHeading(m, hn);
    const QString cn = rtrimBlanks(grid.columnCode(n)), cm = rtrimBlanks(grid.columnCode(m));
    grid.setColumnCode(n, cm);
    grid.setColumnCode(m, cn);
    ColumnMoveRecord r;
    r.SourceColumn = int16_t(n + 1);
    r.TargetColumn = int16_t(m + 1);
    MovePrintOrder(grid, r);
    // Each cell's menu travels with it: generation reads a cell's menu from its column's group.
    const int a = kGroupWidth * n, b = kGroupWidth * m;  // groups n + 1 and m + 1, from 0
    // For n = 2 the group starts at character 8, after the lesson's group and that of position 1.
    // Row 0 has a total and no groups, so the loop starts at 1.
    for (int row = 1; row <= PaperGrid::kLessonRows; ++row) {
        const QString box = PaperGrid::cell(kMenuColumn, row);
        QString s = grid.text(box);
        if (s.size() < kGroupWidth * PaperRecord::kColumns) continue;  // a free row has no groups
        // Both groups are copied before either is replaced. Every replacement is four characters
        // wide, so the second offset still holds after the first one.
        const QString ga = s.mid(a, kGroupWidth), gb = s.mid(b, kGroupWidth);
        // A free group is free by its own letter ("ffff" in group 6 only): the place keeps it.
        s.replace(a, kGroupWidth, isPlaceholder(gb) ? placeholderOf(n) : gb);
        // With n = 2 and m = 5, a free "cccc" leaving place 2 is written as "ffff" in place 5.
        s.replace(b, kGroupWidth, isPlaceholder(ga) ? placeholderOf(m) : ga);
        grid.setText(box, s);
    }
}

std::optional<int32_t> MoveTargetOf(const QString& answer) {
    if (answer.isEmpty()) return std::nullopt;
    const std::optional<double> given = numberIn(answer);
    if (!given) return kInvalidPosition;
    const double v = roundHalfEven(*given);
    // INT32_MIN is shut out because it stands for an invalid position. The test is made on the
    // rounded double, before the cast, since casting a value out of range is undefined.
    if (v < INT32_MIN + 1.0 || v > INT32_MAX) return kInvalidPosition;
    return int32_t(v);
}
