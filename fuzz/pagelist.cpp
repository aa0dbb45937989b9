// The print window's page list ("1-3, 7"): any text fills at most the job's hundred places and
// never reads or writes past them.
#include "fuzzcheck.h"

#include "papers/paperprint.h"
#include "platform/textcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    PrintJobRecord list;
    list.PageCount = int16_t(data[0]) - 16;  // out of range both ways too
    const QString text = plat::fromAnsi(fuzz::bytesOf(data + 1, size - 1));
    if (ParsePageList(text, list) == 0) {
        // A list it takes is taken the same way again.
        PrintJobRecord again;
        again.PageCount = PrintJobRecord::kPages;
        if (ParsePageList(text, again) != 0) fuzz::fail("accepted list refused the second time");
        if (again.PageNumbers != list.PageNumbers) fuzz::fail("page list not stable");
    }
    return 0;
}
