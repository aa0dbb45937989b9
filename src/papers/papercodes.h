#pragma once
// Question numbers in a cell: on screen a comma list such as 1,3,5; in the record one
// character of the item alphabet per number (1 to 90), at most ten to a cell.
#include "paperrecords.h"

#include <QString>
#include <cstdint>

class PaperGrid;

// Question number n is the n-th character.
inline constexpr const char* kItemAlphabet =
    "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!@#$%^&*()-_=+[{]}\\|;:,<.>/?";
QString ItemAlphabet();
inline constexpr int kCellItems = 10;

// Appends the character of number to the trimmed code string (a blank above 90); a number of
// 0 or below leaves the string as it was, with an empty pop-up. Always 0.
int16_t ItemCode(int32_t number, QString& codes);
// A comma list (trimmed in place) to its code string and count; "AV" passes untouched. A
// character other than a digit or a comma stops the conversion with "<c> is Not Numeric",
// keeping what was built. 0; 1 on an unexpected failure.
int16_t ItemListToCodes(QString& listText, int16_t& count, QString& codes);
// A code string back to a comma list, filling items; "AV" gives an empty list and leaves the
// counts. 0; 1 on an unexpected failure.
int16_t CodesToItemList(const QString& codes, int16_t& count, QString& listText, ItemListRecord& items);
// total += count, shown as the text of row 0 of grid column 1 to 17. 0, or 1 on failure.
uint8_t AddColumnTotal(PaperGrid& grid, int16_t column, int32_t& total, int16_t count);

// A cell's list as it can be stored whole: its numbers joined by commas without blanks, or
// why it cannot be ("" when it can). An empty list holds no number and can be stored.
struct CellList {
    QString list;
    QString problem;
};
CellList ReadCellList(const QString& text);
