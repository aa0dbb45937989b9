// The reader's word list: any title and text (split at the first line feed of the bytes) cut
// into words and line markers without a crash; no entry is empty.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "reader/readerwords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype cut = bytes.indexOf('\n');
    const QString title = plat::fromAnsi(cut < 0 ? bytes : bytes.left(cut));
    const QString text = cut < 0 ? QString() : plat::fromAnsi(bytes.mid(cut + 1));
    QStringList list;
    (void)PrepareReaderLines(title, text, list);
    for (const QString& w : list)
        if (w.isEmpty()) fuzz::fail("empty word");
    return 0;
}
