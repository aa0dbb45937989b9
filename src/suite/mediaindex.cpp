#include "mediaindex.h"

#include "mcommod1.h"
#include "mtrap.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"

using namespace plat;

MediaIndexRecord MediaIndexRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    MediaIndexRecord r;
    r.EntryNo = getI32(b, oEntryNo);
    r.ActCode = getText(b, oActCode, wActCode);
    r.EntryTotal = getI32(b, oEntryTotal);
    r.EntryCode = getText(b, oEntryCode, wEntryCode);
    r.EntryName = getText(b, oEntryName, wEntryName);
    r.Reserved = getText(b, oReserved, wReserved);
    return r;
}

QByteArray MediaIndexRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI32(b, oEntryNo, EntryNo);
    putText(b, oActCode, wActCode, ActCode);
    putI32(b, oEntryTotal, EntryTotal);
    putText(b, oEntryCode, wEntryCode, EntryCode);
    putText(b, oEntryName, wEntryName, EntryName);
    putText(b, oReserved, wReserved, Reserved);
    return b;
}

int16_t FindSymbolWord(QString& symbol, QString& word) {
    return Trapped("1208:32", trap::silent(), [&]() -> int16_t {
        symbol = trimBlanks(symbol);
        if (FileMissing(QLatin1String(kSymbolsFile)) != 0 || symbol.isEmpty()) return 1;
        RecordFile f;
        if (!f.open(QLatin1String(kSymbolsFile), MediaIndexRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        const int32_t count = MediaIndexRecord::decode(f.read(1)).EntryTotal;
        for (int32_t n = 1; n <= count; ++n) {
            QByteArray bytes;
            if (!f.read(n, bytes)) fail(f.error());
            const QString name = trimField(MediaIndexRecord::decode(bytes).EntryName);
            if (name.size() < 3 || name.at(2) != symbol.at(0)) continue;
            QString rest = trimBlanks(name.mid(3));
            if (rest.startsWith(u'-')) rest = trimBlanks(rest.mid(1));
            word = rest;
            return 0;
        }
        return 1;
    });
}
