// The symbols file (and so the common clips, the same layout) as any bytes: its list stops at the
// file's end, and an add either puts the next entry in and counts it, every other byte kept, or
// is refused with the file as it was.
#include "fuzzcheck.h"

#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "suite/mediaindex.h"

#include <QDir>
#include <QFile>

namespace {
QString symbolsHostPath() {
    fuzz::ownDrives();
    const plat::HostPath hp = plat::resolve(QString::fromLatin1(kSymbolsFile));
    if (!hp.ok) fuzz::fail("no symbols path");
    QDir().mkpath(QFileInfo(hp.path).absolutePath());
    return hp.path;
}

QByteArray bytesAt(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = symbolsHostPath();
    using M = MediaIndexRecord;
    const QByteArray before = fuzz::bytesOf(data, size);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(before) != before.size()) fuzz::fail("file not written");
    }
    const QString windowsPath = QString::fromLatin1(kSymbolsFile);
    const int64_t whole = before.size() / M::kLength;
    std::vector<M> entries;
    QString damage, error;
    const bool listed = ListMediaIndexFile(windowsPath, M(), entries, damage, error);
    if (listed && int64_t(entries.size()) > whole) fuzz::fail("listed past the file's end");
    if (bytesAt(path) != before) fuzz::fail("a list changed the file");

    M added;
    const bool ok = AddMediaIndexEntry(windowsPath, [](int32_t n) {
        M e;
        e.EntryName = QStringLiteral("%1x-sign").arg(n, 2, 10, QChar(u'0'));
        return e;
    }, added, error);
    const QByteArray after = bytesAt(path);
    if (!ok) {
        if (after != before) fuzz::fail("a refused add changed the file");
        if (error.isEmpty()) fuzz::fail("a refused add without a reason");
        return 0;
    }
    // Accepted only for a count the file holds, read whole: the list gave as many entries.
    const int32_t count = plat::getI32(plat::fitted(before, M::kLength), M::oEntryTotal);
    if (!listed || !damage.isEmpty() || count < 0 || count > whole || int64_t(entries.size()) != count)
        fuzz::fail("an add to a count the file can't hold");
    const int32_t c = count + 1;
    if (added.EntryNo != c || plat::getI32(added.encode(), M::oEntryTotal) != c) fuzz::fail("the entry's number");
    if (after.mid((c - 1) * M::kLength, M::kLength) != added.encode()) fuzz::fail("the entry not in its record");
    if (plat::getI32(plat::fitted(after, M::kLength), M::oEntryTotal) != c) fuzz::fail("the count not raised");
    if (after.size() != qMax<qsizetype>(before.size(), qsizetype(c) * M::kLength)) fuzz::fail("the file's length");
    // Every byte outside the new record and record 1's count is as it was.
    for (qsizetype i = 0; i < before.size(); ++i) {
        const bool entry = i >= (c - 1) * M::kLength && i < c * M::kLength;
        const bool total = i >= M::oEntryTotal && i < M::oEntryTotal + 4;
        if (!entry && !total && after[i] != before[i]) fuzz::fail("another byte changed");
    }
    return 0;
}
