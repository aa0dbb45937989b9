// The headings file's record, whose headings carry their own lengths: bytes that hold a whole
// record come back as its data bytes; any others are refused, never read past their end.
#include "fuzzcheck.h"

#include "papers/paperrecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const std::optional<PaperHeadingsRecord> r = PaperHeadingsRecord::decode(bytes);
    if (!r) return 0;
    const QByteArray once = r->encode();
    if (once.size() > bytes.size() || once != bytes.left(once.size())) fuzz::fail("headings not kept");
    return 0;
}
