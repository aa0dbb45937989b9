// Item texts of the selection boxes ("01. Class 1   0104"): the row, set and leading number read
// off any text.
#include "fuzzcheck.h"

#include "lists/itemtext.h"
#include "papers/paperlists.h"
#include "platform/textcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString item = plat::fromAnsi(fuzz::bytesOf(data, size));
    (void)ItemRow(item);
    (void)ItemSet(item);
    int32_t number = 0;
    (void)LeadingNumber(number, item);
    QString text = item;
    (void)DropLastTwo(text);
    return 0;
}
