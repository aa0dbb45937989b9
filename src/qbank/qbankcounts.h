#pragma once
// The question bank's counting: how many questions (or important ones) each menu of each lesson
// of the preparation screen's subject holds, the lessons' menu work lists, and the first lesson
// with menus that hold an important question. The QUESTION BANK window (f1201act) is the grid.
#include "suite/selection.h"
#include "suite/types.h"

#include <QString>
#include <QStringList>
#include <cstdint>

inline constexpr int kBankColumns = 25, kBankRows = 52;

// The count grid: column c (1..25) is the c-th lesson; row r (1..52) the menu of row r, row 0
// the column's total.
class QuestionBankGrid {
public:
    virtual ~QuestionBankGrid() = default;
    virtual QString cell(int column, int row) const = 0;
    virtual void setCell(int column, int row, const QString& text) = 0;
    virtual void setRowCaption(int row, const QString& caption) = 0;
    virtual void setGrandTotal(const QString& text) = 0;
};

// What the bank reads of the preparation screen: class and subject items, its lessons in list
// order and the "IMP Qs" value (1 ticked).
struct BankChoice {
    QString Class, Subject;
    QStringList Lessons;
    int16_t Imp = 0;
};

// What a menu's cell shows when one of its sets' question index could not be counted (its damage
// said as the bank is filled): never a count short of it, or an empty cell. Short enough for the
// cell; the window names it in full.
inline constexpr const char* kBankCellNotCounted = "Dmg";

// Empties the cells, then writes the row captions from the first lesson's menu list and, for
// each of the first 25 lessons and each menu row, the sum over the row's sets of the questions
// in use (important ones with Imp 1). Lessons or menus without files are passed over. A damaged
// index is said, and a question past its count offered to be counted, once for the whole bank
// each time it is filled.
int16_t FillQuestionBank(const BankChoice& choice, QuestionBankGrid& grid);
// Column totals of the numeric cells into row 0 and the grand total: a cell not counted adds nothing.
int16_t SumQuestionBank(QuestionBankGrid& grid);
// Empties every cell and the grand total.
void ClearQuestionBank(QuestionBankGrid& grid);

// A lesson's menu work list: each set in use, "<set>. <name>", 10 blanks and the menu row,
// trimmed. 1 after "MenuListNotResponding".
int16_t LoadMenuWorkList(const FileInfo& menus, QStringList& workList);
// Row r's caption: "r. <name of record r>" for r = 1..52, whether in use or not.
int16_t LoadMenuCaptions(const FileInfo& menus, QuestionBankGrid& grid);

int16_t CountQuestions(const FileInfo& index, int16_t& count);
// Important questions in use while flag is 1; 0 otherwise.
int16_t CountImpQuestions(const FileInfo& index, int16_t& count, int16_t flag);
// Record number of the first important question in use while flag is 1; 0 when none.
int16_t FindFirstQuestion(const FileInfo& index, int32_t& record, int16_t flag);
// 1 and nothing written for a column outside 1..25.
int16_t SetQuestionCount(int16_t count, int16_t column, int16_t row, QuestionBankGrid& grid);

// The first lesson from `from` to `last` (positions in choice.Lessons) with menus holding an
// important question, every lesson searched alike; lesson = its position and menus its work-list
// entries with such questions. 2 when no lesson has any, 1 on a failure.
int16_t ListMenusWithQuestions(const BankChoice& choice, int16_t last, int16_t from, int16_t& lesson,
                               QStringList& menus);

// The position in `menus` (a lesson's menu items, as the preparation window lists them) of the
// first menu from `from` on whose question index holds a question in use; -1 when none does.
// A lesson opens there, so a menu without questions is never chosen for the pupil.
int FirstMenuWithQuestions(SelectionRecord lesson, const QStringList& menus, int from = 0);

// A lesson column's head: the lesson's row number and, as its tip, the item without it.
struct BankLessonLabel {
    QString caption, tip;
};
BankLessonLabel BankLabelOf(const QString& lessonItem);
