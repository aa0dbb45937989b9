// A counted record file's header through the one checked reader, one target a kind: any bytes
// give either a sound header (record 1 whole and holding its own number, a count of 1 to the
// whole records held, or 0 for a file of none, no counted record cut) or damage that names the
// file, never both.
#include "fuzzcheck.h"

#include "platform/recordfile.h"
#include "platform/recordheader.h"

#if KV_FUZZ_HEADER == 1
#include "dictionary/mdicfile.h"
static constexpr const plat::HeaderLayout& kLayout = kLetterFileHeader;
#elif KV_FUZZ_HEADER == 2
#include "media/mformatlists.h"
static constexpr const plat::HeaderLayout& kLayout = kFormatListHeader;
#elif KV_FUZZ_HEADER == 3
#include "suite/suiterecords.h"
static constexpr const plat::HeaderLayout& kLayout = kQuestionIndexHeader;
#elif KV_FUZZ_HEADER == 4
#include "papers/headingfiles.h"
static constexpr const plat::HeaderLayout& kLayout = kHeadingsHeader;
#elif KV_FUZZ_HEADER == 5
#include "suite/mediaindex.h"
static constexpr const plat::HeaderLayout& kLayout = kMediaIndexHeader;
#elif KV_FUZZ_HEADER == 6
#include "books/bookpages.h"
static constexpr const plat::HeaderLayout& kLayout = kBookHeader;
#elif KV_FUZZ_HEADER == 7
#include "lists/listdamage.h"
static constexpr const plat::HeaderLayout& kLayout = kCountedListHeader;
#endif

namespace {
int64_t field(const QByteArray& rec, int offset, int width) {
    return width == 2 ? int64_t(plat::getI16(rec, offset)) : int64_t(plat::getI32(rec, offset));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Short inputs stand for whole files: each byte given is repeated to fill some records, so
    // that files of several records are reached without inputs of many kilobytes.
    QByteArray bytes = fuzz::bytesOf(data, size);
    if (!bytes.isEmpty() && bytes.size() < kLayout.recordLength) {
        const int records = uint8_t(bytes.at(0)) % 4;
        const qsizetype cut = bytes.size() > 1 ? uint8_t(bytes.at(1)) : 0;
        QByteArray file = bytes.repeated(qsizetype(kLayout.recordLength) * (records + 1) / bytes.size() + 1);
        file.truncate(qsizetype(kLayout.recordLength) * records + (cut % 2 ? cut : 0));
        bytes = file;
    }
    const QString name = QStringLiteral("C:\\quenbar\\fuzz.dat");
    const plat::HeaderRead read = plat::checkHeaderBytes(name, bytes, kLayout);
    if (read.ok() == (read.header() == nullptr)) fuzz::fail("a header both sound and damaged");
    if (!read.ok()) {
        if (!read.damage().startsWith(QStringLiteral("Damaged: ") + name)) fuzz::fail("damage that names no file");
        return 0;
    }
    const plat::CheckedHeader& h = *read.header();
    const int64_t held = bytes.size() / kLayout.recordLength;
    // A part of a record may follow the counted ones (an add under way), never be one of them.
    if (bytes.size() % kLayout.recordLength != 0 && (held == 0 || h.count() > held)) fuzz::fail("a cut record passed");
    if (h.held() != held) fuzz::fail("records held miscounted");
    if (h.count() < 0 || h.count() > held || (h.count() == 0) != (held == 0)) fuzz::fail("a count the file can't hold");
    // Record 1's count, or one past the records held where an add raising it first was cut off.
    const int64_t stated = held > 0 ? field(bytes, kLayout.countOffset, kLayout.countWidth) : 0;
    const bool cutAdd = h.unfinishedAdd() && kLayout.countBeforeRecord && stated == held + 1 && h.count() == held;
    if (held > 0 && stated != h.count() && !cutAdd) fuzz::fail("count not record 1's");
    if (held > 0 && kLayout.ownNumberOffset >= 0 && field(bytes, kLayout.ownNumberOffset, kLayout.ownNumberWidth) != 1)
        fuzz::fail("record 1 without its own number passed");
    return 0;
}
