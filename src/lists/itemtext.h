#pragma once
// How a list entry is shown in a selection list and read back: "<set>. <name>", blanks and
// the parent row at the end. The set comes back from the first two characters and the row
// from the last two, so a set above 99 cannot be represented.
#include <QString>
#include <array>
#include <cstdint>

class FileAidTable;

constexpr int16_t kMaxSets = 99;
constexpr int kExamPrepBlanks = 50;  // the exam-preparation lesson lists

// The blanks between name and row in the e-books lists (configuration-table row 34, "70").
int ItemBlanks(const FileAidTable& aid);

// n, ". ", text trimmed.
int16_t NumberedItem(QString& text, int16_t n);
// The item text of a list entry with a number of blanks (ItemBlanks for the configured ones).
QString IndexedItem(int16_t set, const QString& name, int16_t row, int blanks);

// Row of an item: the numeric value of its last two characters ("Add/Remove" gives 0).
int16_t ItemRow(const QString& item);
// Set of an item: the numeric value of its first two characters ("5." gives 5).
int16_t ItemSet(const QString& item);
// "0" before 0..9, other numbers unchanged.
QString TwoDigits(int n);

// Drops the row: the first (length of the trimmed text - 2) characters; 1 when too short.
int16_t DropLastTwo(QString& text);
// "5." and 3 give "0503": the set part of an item and a row as one four-digit piece.
int16_t AppendTwoDigits(QString& text, int16_t n);
int16_t AppendTwoDigitsTo(QString& text, int16_t n, QString& out);
// Eight numbers as two-digit pairs, ":" after every second, then the ninth plainly.
int16_t FormatPeriods(const std::array<int16_t, 9>& n, QString& out);

// A set that an item text could not carry is refused with "Maximum 99 Sets Only";
// true when the set is refused.
bool RefuseSetAbove99(int set);
