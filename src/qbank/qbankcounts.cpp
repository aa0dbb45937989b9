/*
 * Counts the questions in the index files of a subject's lessons and writes the counts as text
 * into a grid it knows only through an interface. A lesson leads to its menu list, the list to
 * work entries, and an entry to a question index that is walked record by record. FillQuestionBank
 * writes the cells and SumQuestionBank reads them back from the grid, so the totals are right only
 * when it runs after the filling. The searches for a lesson or menu with questions take the same
 * path but write no cell. Results are 0 for success, and the bodies run inside Trapped.
 */
#include "qbankcounts.h"

#include "m1203qab.h"
#include "lists/listdamage.h"
#include "lists/listrecords.h"
#include "lists/listsets.h"
#include "platform/recordfile.h"
#include "platform/saidonce.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"
#include "suite/selection.h"

#include <array>

using namespace plat;

namespace {
// The blanks keep the name clear of the row number at the entry's end: the last three characters
// of an entry for row 7 are two blanks and "7", which FillQuestionBank reads back as 7.
constexpr int kWorkListBlanks = 10;

// A position outside the list gives an empty Lesson instead of an access past its end;
// FillQuestionBank asks for position 0 even when there are no lessons.
SelectionRecord lessonChoice(const BankChoice& choice, qsizetype lesson) {
    SelectionRecord s;
    s.Class = trimBlanks(choice.Class);
    s.Subject = trimBlanks(choice.Subject);
    s.Lesson = lesson >= 0 && lesson < choice.Lessons.size() ? trimBlanks(choice.Lessons[lesson]) : QString();
    return s;
}

// The menu work list of a lesson, or nothing when the lesson has no menu list.
QStringList workListOf(const SelectionRecord& s) {
    FileInfo menus;
    QStringList work;
    // The result can be dropped: entries are appended only after the whole list was read, so a
    // failed read leaves work empty.
    if (GetMenuPath(s, menus) == 0) LoadMenuWorkList(menus, work);
    return work;
}
} // namespace

int16_t LoadMenuWorkList(const FileInfo& menus, QStringList& workList) {
    return Trapped("sqd:02", trap::box(QStringLiteral("MenuListNotResponding")), [&]() -> int16_t {
        QStringList items;
        if (ItemsInUse(menus.FullPath, ListLayout::Subject, kWorkListBlanks, items) != 0)
            fail(QStringLiteral("List not readable"));
        for (const QString& item : items) workList << trimBlanks(item);
        return 0;
    });
}

int16_t LoadMenuCaptions(const FileInfo& menus, QuestionBankGrid& grid) {
    return Trapped("sqd:03", trap::box(QStringLiteral("MenuListNotResponding")), [&]() -> int16_t {
        RecordFile f;
        QByteArray b;
        if (!f.open(trimBlanks(menus.FullPath), SubjectListRecord::kLength, RecordFile::NoCreate) || !f.read(1, b))
            fail(f.error());
        // The size from the checked header: a damaged list is said, and its records held captioned.
        const HeaderRead head = readHeader(f, kCountedListHeader);
        // An intact list with a count of 0 writes no captions. Otherwise an intact list is read
        // for all 52 rows, and a damaged one only as far as it has whole records.
        if (head.ok() && head.header()->count() == 0) return 0;
        if (!head.ok()) TellListDamageWhereListed(head.damage(), trimBlanks(menus.FullPath));
        const int64_t rows = head.ok() ? kBankRows : qMin<int64_t>(kBankRows, f.wholeRecords());
        for (int r = 1; r <= rows; ++r) {
            if (!f.read(r, b)) fail(f.error());
            // The outer trim matters for a record without a name: row 7 then reads "7." with no
            // blank after it.
            grid.setRowCaption(r, trimBlanks(QString::number(r) + QStringLiteral(". ") +
                                             trimBlanks(trimField(ListHead::decode(b).Name))));
        }
        return 0;
    });
}

int16_t CountQuestions(const FileInfo& index, int16_t& count) {
    count = 0;
    // count grows during the walk, so after a failure it may hold a part of the sum; callers use
    // it only when the result is 0.
    return Trapped("sqd:01", trap::silent(), [&]() -> int16_t {
        ForEachQuestionRecord(index, IndexRead::Listing, [&](const QuestionIndexRecord& q) {
            if (q.InUse == 1) ++count;
            return true;
        });
        return 0;
    });
}

int16_t CountImpQuestions(const FileInfo& index, int16_t& count, int16_t flag) {
    count = 0;
    return Trapped("sqd:01", trap::silent(), [&]() -> int16_t {
        ForEachQuestionRecord(index, IndexRead::Listing, [&](const QuestionIndexRecord& q) {
            if (flag == 1 && q.InUse == 1 && q.ImpMark == QLatin1String("1")) ++count;
            return true;
        });
        return 0;
    });
}

int16_t FindFirstQuestion(const FileInfo& index, int32_t& record, int16_t flag) {
    record = 0;
    return Trapped("sqd:01", trap::silent(), [&]() -> int16_t {
        int32_t n = 0;
        ForEachQuestionRecord(index, IndexRead::Listing, [&](const QuestionIndexRecord& q) {
            // Records not in use are numbered too, so the result is a place in the index: if only
            // the third record is in use and important, record becomes 3. Returning false ends the
            // walk there.
            ++n;
            if (flag != 1 || q.InUse != 1 || Val(q.ImpMark) != 1) return true;
            record = n;
            return false;
        });
        return 0;
    });
}

int16_t SetQuestionCount(int16_t count, int16_t column, int16_t row, QuestionBankGrid& grid) {
    // Row 0 is refused as well, since it holds the column total that SumQuestionBank writes
    // directly.
    if (column < 1 || column > kBankColumns || row < 1 || row > kBankRows) return 1;
    grid.setCell(column, row, QString::number(count));
    return 0;
}

void ClearQuestionBank(QuestionBankGrid& grid) {
    for (int c = 1; c <= kBankColumns; ++c)
        for (int r = 0; r <= kBankRows; ++r) grid.setCell(c, r, QString());
    grid.setGrandTotal(QString());
}

int16_t FillQuestionBank(const BankChoice& choice, QuestionBankGrid& grid) {
    // Each damage or count to offer is said once for the whole bank, however many counts read it.
    const SaidOnce filling;
    return Trapped("sqd:04", trap::silent(), [&]() -> int16_t {
        ClearQuestionBank(grid);
        FileInfo menus;
        if (GetMenuPath(lessonChoice(choice, 0), menus) == 0) LoadMenuCaptions(menus, grid);
        const qsizetype columns = qMin<qsizetype>(choice.Lessons.size(), kBankColumns);
        for (qsizetype i = 0; i < columns; ++i) {
            SelectionRecord s = lessonChoice(choice, i);
            // A row's sets add up; a row none of whose sets could be counted stays empty.
            std::array<int, kBankRows + 1> sums{};
            std::array<bool, kBankRows + 1> counted{}, uncounted{};
            for (const QString& entry : workListOf(s)) {
                s.Menu = entry;
                FileInfo index;
                if (OpenQuestionIndex(s, index) != 0) continue;
                // The row is checked before it indexes the arrays below. Two sets of one row with
                // 40 and 25 questions give 65 in its cell.
                const int row = roundToInt32(Val(rightStr(entry, 3)));
                if (row < 1 || row > kBankRows) continue;
                int16_t count = 0;
                const int16_t r = choice.Imp == 1 ? CountImpQuestions(index, count, choice.Imp)
                                                  : CountQuestions(index, count);
                // An index that could not be counted (damaged, said) marks its cell: a count
                // of the other sets, or an empty cell, would show the totals short unsaid.
                if (r != 0) uncounted[size_t(row)] = true;
                else sums[size_t(row)] += count;
                counted[size_t(row)] = true;
            }
            for (int row = 1; row <= kBankRows; ++row) {
                // The mark wins over a sum from the row's other sets. It is no number, so
                // SumQuestionBank skips it.
                if (uncounted[size_t(row)]) grid.setCell(int(i + 1), row, QString::fromLatin1(kBankCellNotCounted));
                else if (counted[size_t(row)])
                    SetQuestionCount(int16_t(qMin(sums[size_t(row)], 32767)), int16_t(i + 1), int16_t(row), grid);
            }
        }
        return 0;
    });
}

int16_t SumQuestionBank(QuestionBankGrid& grid) {
    return Trapped("sqd:05", trap::silent(), [&]() -> int16_t {
        int64_t grand = 0;
        for (int c = 1; c <= kBankColumns; ++c) {
            int64_t sum = 0;
            // Starting at row 1 keeps an earlier total out of the sum, so the function can run
            // again. Cells "12", "", "Dmg" and "3" give 15, and a column without numbers gets "0".
            for (int r = 1; r <= kBankRows; ++r) {
                bool ok = false;
                const double v = trimBlanks(grid.cell(c, r)).toDouble(&ok);
                if (ok) sum = roundToInt32(double(sum) + v);
            }
            grid.setCell(c, 0, QString::number(sum));
            grand += sum;
        }
        grid.setGrandTotal(QString::number(grand));
        return 0;
    });
}

// menus must arrive empty: it is only appended to, and anything already in it would make the first
// lesson searched count as found. lesson is written only on success. With Imp other than 1 no
// question matches and the result is 2.
int16_t ListMenusWithQuestions(const BankChoice& choice, int16_t last, int16_t from, int16_t& lesson,
                               QStringList& menus) {
    return Trapped("sqd:06", trap::silent(), [&]() -> int16_t {
        for (int16_t i = qMax<int16_t>(from, 0); i <= last && i < choice.Lessons.size(); ++i) {
            SelectionRecord s = lessonChoice(choice, i);
            for (const QString& entry : workListOf(s)) {
                s.Menu = entry;
                FileInfo index;
                int32_t first = 0;
                if (OpenQuestionIndex(s, index) != 0 || FindFirstQuestion(index, first, choice.Imp) != 0) continue;
                if (first > 0) menus << entry;
            }
            if (menus.isEmpty()) continue;
            lesson = i;
            return 0;
        }
        return 2;
    });
}

// lesson is a copy, so setting its Menu does not reach the caller. A menu whose index cannot be
// opened or counted is passed over.
int FirstMenuWithQuestions(SelectionRecord lesson, const QStringList& menus, int from) {
    for (int i = qMax(from, 0); i < menus.size(); ++i) {
        lesson.Menu = trimBlanks(menus[i]);
        FileInfo index;
        int16_t count = 0;
        if (OpenQuestionIndex(lesson, index) == 0 && CountQuestions(index, count) == 0 && count > 0) return i;
    }
    return -1;
}

BankLessonLabel BankLabelOf(const QString& lessonItem) {
    const QString item = trimBlanks(lessonItem);
    // An item ending in " 12" gives the caption "12" and loses those three characters in the tip.
    // The qMax matters for items under three characters, because left() with a negative length
    // returns the whole string.
    return {QString::number(roundToInt32(Val(rightStr(item, 2)))), trimBlanks(item.left(qMax<qsizetype>(0, item.size() - 3)))};
}
