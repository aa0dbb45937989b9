// A typed start time of a period: any text is made a valid time or refused unchanged, and a
// time it accepts is accepted again as it stands.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "teaching/dayrecord.h"
#include "teaching/mcom1304.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString typed = plat::fromAnsi(fuzz::bytesOf(data, size));
    QString time = typed;
    if (CheckPeriodTime(time) != 0) {
        if (time != typed) fuzz::fail("refused time changed");
    } else {
        QString again = time;
        if (CheckPeriodTime(again) != 0 || again != time) fuzz::fail("accepted time not stable");
    }
    // Day numbers from the bytes, in and out of the calendar.
    if (size >= 2) {
        QString date = QStringLiteral("unchanged");
        (void)DayToDate(int(int16_t(uint16_t(data[0]) | uint16_t(data[1]) << 8)), date);
    }
    return 0;
}
