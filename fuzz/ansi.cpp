// Windows-1252: every byte string comes back from text unchanged; any text encodes to as many
// bytes as it has characters.
#include "fuzzcheck.h"

#include "platform/textcodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    if (plat::toAnsi(plat::fromAnsi(bytes)) != bytes) fuzz::fail("bytes not kept");
    // The same bytes read as UTF-16 give arbitrary text, lone surrogates included.
    const QString text(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    if (plat::toAnsi(text).size() != text.size()) fuzz::fail("length changed");
    (void)plat::fitsAnsi(text);
    return 0;
}
