/*
 * Joins set, name and row into one item text and takes the numbers out again by position, from the
 * first and last two characters. The writing and reading functions must therefore change together.
 */
#include "itemtext.h"

#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mconfig.h"

#include <cmath>

using namespace plat;

namespace {
// Numbers outside the int16_t range give 0, checked before the cast, which could not hold them.
int16_t valueOf(const QString& s) {
    const double v = Val(s);
    if (!std::isfinite(v) || v > 32767 || v < -32768) return 0;
    return static_cast<int16_t>(roundHalfEven(v));
}
} // namespace

int ItemBlanks(const FileAidTable& aid) { return aid.recordLength(34); }

int16_t NumberedItem(QString& text, int16_t n) {
    text = QString::number(n) + QStringLiteral(". ") + trimBlanks(text);
    return 0;
}

// The row is not padded: row 3 ends in " 3", which ItemRow still reads as 3 thanks to the blanks
// before it.
QString IndexedItem(int16_t set, const QString& name, int16_t row, int n) {
    QString item = name;
    NumberedItem(item, set);
    // A silly count typed into the configuration table must not build a huge text.
    return item + blanks(qBound(0, n, 1000)) + QString::number(row);
}

int16_t ItemRow(const QString& item) { return valueOf(rightStr(item, 2)); }
int16_t ItemSet(const QString& item) { return valueOf(leftStr(item, 2)); }
QString TwoDigits(int n) { return twoDigits(n); }

int16_t DropLastTwo(QString& text) {
    // A text of under two characters is left as it is.
    const int keep = static_cast<int>(trimBlanks(text).size()) - 2;
    if (keep < 0) return 1;
    text = text.left(keep);
    return 0;
}

int16_t AppendTwoDigits(QString& text, int16_t n) {
    // A one-digit set arrives as "5." and becomes "05"; "12" has no dot and stays.
    if (text.endsWith(u'.')) text = QStringLiteral("0") + text.left(1);
    text = trimBlanks(text) + twoDigits(n);
    return 0;
}

int16_t AppendTwoDigitsTo(QString& text, int16_t n, QString& out) {
    // The caller's text is changed too: "5." is left as "05" while out gets "0503".
    if (text.endsWith(u'.')) text = QStringLiteral("0") + text.left(1);
    out = trimBlanks(text) + twoDigits(n);
    return 0;
}

int16_t FormatPeriods(const std::array<int16_t, 9>& n, QString& out) {
    out.clear();
    // The numbers 1 to 9 give "0102:0304:0506:0708:9".
    for (int i = 0; i < 8; i += 2) out += twoDigits(n[i]) + twoDigits(n[i + 1]) + u':';
    out += QString::number(n[8]);
    return 0;
}

bool RefuseSetAbove99(int set) {
    if (set <= kMaxSets) return false;
    say(QStringLiteral("Maximum 99 Sets Only"));
    return true;
}
