// Dates "dd-mm-yyyy" and times "hh:nnAM" read from stored and typed text: anything reads as a
// valid value or none, and a valid one reads back the same after formatting.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "platform/vbtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = plat::fromAnsi(fuzz::bytesOf(data, size));
    const QDate d = plat::parseDate(text);
    if (d.isValid() && plat::parseDate(plat::formatDate(d)) != d) fuzz::fail("date not kept");
    const QTime t = plat::parseTime(text);
    if (t.isValid()) {
        const QTime back = plat::parseTime(plat::formatTime(t));
        if (back.hour() != t.hour() || back.minute() != t.minute()) fuzz::fail("time not kept");
    }
    return 0;
}
