// The stored 8-character line codes of a book page read back to colour its blocks, and rebuilt
// from the line labels: any labels and codes, of any length.
#include "fuzzcheck.h"

#include "books/linecodes.h"
#include "platform/textcodec.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lines separated by line feeds: the first 25 are labels, the next 25 codes.
    const QStringList parts = plat::fromAnsi(fuzz::bytesOf(data, size)).split(u'\n');
    PageLines labels, codes;
    for (qsizetype i = 0; i < parts.size() && i < 50; ++i) (i < 25 ? labels : codes)[size_t(i % 25)] = parts[i];
    const BlockColours colours = ColourBlocks(labels, codes);
    if (colours.colour[0]) fuzz::fail("the title row was coloured");
    const QString title = codes[0];
    ResetPageCodes(labels, codes);
    if (codes[0] != title) fuzz::fail("the title row's code was rebuilt");
    (void)ColourBlocks(labels, codes);
    return 0;
}
