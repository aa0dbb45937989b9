// One line of a time table's upload text into a day: the first byte picks the line (0 the day's
// header, 1 to 50 a slot, others out of range), the rest is the line. Any line is taken or
// refused, the day still encodes to its record length, a line taken once changes nothing
// when taken again, and text after a line taken is refused.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "upload/timetable.h"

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
    } else if (d.encode().size() != DayRecord::kLength) {
        fuzz::fail("encoded length after a refusal");
    }
    return 0;
}
