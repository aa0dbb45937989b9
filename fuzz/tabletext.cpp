// The tables window's text reader: any bytes decode and parse as comma- and tab-separated rows.
#include "fuzzcheck.h"

#include "media/mtabletext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = decodeDocumentText(fuzz::bytesOf(data, size));
    (void)parseCsv(text);
    (void)parseTabbed(text);
    return 0;
}
