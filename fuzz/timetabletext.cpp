// One line of a time table's upload text into a day: the first byte picks the line (0 the day's
// header, 1 to 50 a slot, others out of range), the rest is the line. Any line is taken or
// refused, the day still encodes to its record length, a line taken once changes nothing
// when taken again, text after a line taken is refused, and each character of a line taken
// lands in the day: only the fields' "<" and ">" are marks, a header's date (checked against
// the day in its place by the upload) and a period's two empty fields read by nothing. A number
// taken lies in its field's range.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "upload/timetable.h"

namespace {
QString inked(const QString& s) {
    QString out;
    for (const QChar c : s)
        if (!c.isSpace() && c != QChar(0)) out += c;
    return out;
}

// The fields between "<" and ">", in order.
QStringList fields(const QString& line) {
    QStringList out;
    qsizetype pos = line.indexOf(u'<');
    while (pos >= 0) {
        const qsizetype close = line.indexOf(u'>', pos + 1);
        if (close < 0) break;
        out << line.mid(pos + 1, close - pos - 1);
        pos = line.indexOf(u'<', close + 1);
    }
    return out;
}

// A number field lands as the value of its whole text, a blank one as 0.
void numberLands(const QString& field, double stored) {
    const std::optional<double> whole = plat::trimBlanks(field).isEmpty() ? 0.0 : plat::numberIn(field);
    if (!whole || plat::roundHalfEven(*whole) != stored) fuzz::fail("a number field lands as another number");
}

void checkLanded(const DayRecord& d, const QString& line, int16_t index) {
    const QStringList f = fields(line);
    if (index == 0) {
        if (inked(f.value(0)) != inked(d.DayStatus) || inked(f.value(2)) != inked(d.DayInfo))
            fuzz::fail("a character of the day's header lands in no field");
        return;
    }
    const TimeTableSlot& s = d.slot(index);
    if (inked(f.value(0)) != inked(s.StartTime) || inked(f.value(5)) != inked(s.SlotStatus) || !inked(f.value(1)).isEmpty() ||
        !inked(f.value(2)).isEmpty())
        fuzz::fail("a character of a period lands in no field");
    numberLands(f.value(3), s.SubjectRow);
    numberLands(f.value(4), s.QuestionNo);
    numberLands(f.value(6), s.Minutes);
    // What TAVRIN TIME TABLE can put there: a subject list's row, a menu's question, a length.
    if (s.SubjectRow < 0 || s.SubjectRow > 99 || s.QuestionNo < 0 || s.QuestionNo > 999 || s.Minutes < 0)
        fuzz::fail("a number taken outside its field's range");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int16_t index = int16_t(data[0] % 53);
    const QString line = plat::fromAnsi(fuzz::bytesOf(data + 1, size - 1));
    DayRecord d;
    QString why;
    if (ParseTimeTableLine(d, line, index, &why) == 0) {
        const QByteArray once = d.encode();
        if (once.size() != DayRecord::kLength) fuzz::fail("encoded length");
        if (ParseTimeTableLine(d, line, index) != 0 || d.encode() != once) fuzz::fail("line not stable");
        // Every character of a line taken is read: text after its fields is refused, never dropped.
        DayRecord scratch;
        if (ParseTimeTableLine(scratch, line + QStringLiteral(" x"), index) == 0) fuzz::fail("text after the fields dropped");
        checkLanded(DayRecord::decode(once), line, index);
    } else if (d.encode().size() != DayRecord::kLength) {
        fuzz::fail("encoded length after a refusal");
    }
    return 0;
}
