#pragma once
// Placing question numbers into the exam paper menu's grid, and exchanging two of its PO
// columns. The grid is the PaperGrid model; the window shows what these routines change.
#include "papergrid.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The list text becomes the number alone when it reads "AV", else "<list>,<number>". 0.
int16_t AppendToList(int16_t number, QString& list);
// Appends the number to cell (row, column) and adds 1 to the column's total; columns 2 to 17
// only (any other does nothing). 0, or 1 on error.
int16_t AddQuestionToCell(PaperGrid& grid, int16_t number, int16_t row, int16_t column);

// Where a number goes: the lesson's row (an existing one, or the first free one, taken with
// its lesson number, label and menu-number string) and the menu's PO column.
struct Placement {
    enum Outcome { Placed, NoRow, NoColumn, Refused } outcome = Placed;
    int16_t row = 0;
    int16_t column = 0;   // grid column, 2 to 17
    // "Row Not Available For ...", "Column Not Available For ...", or why the cell would not
    // keep the number.
    QString message;
};
// The lesson and menu items as their lists hold them. The menu's column is the one its
// questions of this lesson already stand in (the row's menu-number groups), else the one whose
// number label carries the menu's column code, else the first free one. The row is taken even
// when no column is free, as the user sees it taken. With a number, a cell that could not be
// saved with it (a number outside 1 to 90, an eleventh number) is refused before anything is
// taken, with the message Save would give.
Placement PlaceRowAndColumn(PaperGrid& grid, const QString& lessonItem, const QString& menuItem,
                            std::optional<int16_t> number = std::nullopt);
// The four characters a menu item puts into a row's menu-number group: its set number and its
// row number, two digits each.
QString MenuGroupOf(const QString& menuItem);
// The headings form's Copy onto PO column n: the code box's text and its heading. A column
// that holds questions keeps its number label's tip, the key of the menu placed there, so
// later questions of that menu still find it; an empty column takes the code as its tip.
void SetColumnHeading(PaperGrid& grid, int n, const QString& code, const QString& heading);
// What Save (and placing) says of a cell that cannot be stored.
QString CellRefusal(int row, int poColumn, const QString& problem);
// The menu name of a menu item (its first and last two characters dropped, trimmed) and its
// column code (the first 10 characters of that).
QString MenuNameOf(const QString& menuItem);

struct ColumnMoveRecord {
    int16_t SourceColumn = 0;  // grid columns 2 to 17
    int16_t TargetColumn = 0;
    std::array<QString, 26> SourceTexts;
    std::array<QString, 26> TargetTexts;
};
// Exchanges the texts of rows 0 to 25 of the two grid columns. 0.
int16_t MovePrintOrder(PaperGrid& grid, ColumnMoveRecord& r);
// Exchanges PO positions n and m (1 to 16): code texts and tips, label tips, the columns'
// cells, and the groups n + 1 and m + 1 of every row's menu-number string, so each cell keeps
// its menu.
void ExchangePoColumns(PaperGrid& grid, int16_t n, int16_t m);

// The answer of the move's input box: nullopt for no answer, kInvalidPosition when it is not
// a number, else the number rounded halves to even.
inline constexpr int32_t kInvalidPosition = INT32_MIN;
std::optional<int32_t> MoveTargetOf(const QString& answer);
