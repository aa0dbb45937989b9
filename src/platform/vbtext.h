#pragma once
// Numbers and texts as the data files and screens expect them: one place for each rule.
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <limits>
#include <optional>

namespace plat {
constexpr int16_t kTrue = -1;   // 16-bit flags: -1 true, 0 false
constexpr int16_t kFalse = 0;
inline int16_t flag(bool b) { return b ? kTrue : kFalse; }
// The line end of the text files the suite writes and reads.
inline const QString kCrLf = QStringLiteral("\r\n");

// The numeric value of a text: the leading number (blanks inside it skipped, &H/&O prefixes
// read as hex/octal), the rest ignored; a blank or non-numeric text is 0.
double Val(const QString& text);
// The value of a text that is one number as a whole, blanks around it aside ("12", "-3.5", "1e3").
// Nothing for a blank text, words after the number, blanks or grouping commas inside it ("1,000"
// is refused as "1,5" is), hex, or a number past a double's range. A value given is the one Val reads.
std::optional<double> numberIn(const QString& text);
// Whether numberIn gives a value.
bool isNumeric(const QString& text);
// A typed integer: numberIn's value rounded, when it lies in [lo, hi]; nothing otherwise ("1e20").
std::optional<int32_t> integerIn(const QString& text, int32_t lo = std::numeric_limits<int32_t>::min(),
                                 int32_t hi = std::numeric_limits<int32_t>::max());

// Nearest integer, halves to the even neighbour.
double roundHalfEven(double v);
// Rounded to a 16/32-bit integer; nullopt when out of range.
std::optional<int16_t> toInt16(double v);
std::optional<int32_t> toInt32(double v);
// Same, clamped instead of failing; for sizes read from text boxes and for layouts.
int32_t roundToInt32(double v);

// Blank trimming: only the space character, as the stored fields are blank-padded.
QString trimBlanks(const QString& s);
QString ltrimBlanks(const QString& s);
QString rtrimBlanks(const QString& s);
// A stored field trimmed of blanks and of the zero bytes an unwritten record holds.
QString trimField(const QString& s);
// A fixed-width field: cut at width, or padded on the right with blanks.
QString fixedWidth(const QString& s, int width);
QString blanks(int n);
// Left/right/middle pieces that never fail on short texts (start is 1-based).
QString leftStr(const QString& s, int n);
QString rightStr(const QString& s, int n);
QString midStr(const QString& s, int start, int len = -1);
// Two-digit form: 1..9 get a leading zero, others unchanged.
QString twoDigits(int n);
// The name of an element of a control array: controlName("chk1", 3) is "chk1(3)".
QString controlName(const char* name, int index);

// "dd-mm-yyyy"
QString formatDate(const QDate& d);
QDate parseDate(const QString& s);
// "hh:nnAM" / "hh:nnPM", 12-hour clock
QString formatTime(const QTime& t);
QTime parseTime(const QString& s);
} // namespace plat
