#include "mediaindex.h"

#include "mcommod1.h"
#include "mtrap.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"

#include <algorithm>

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

namespace {
// The spoken word of an entry's name: from its fourth character, a leading "-" and blanks off.
QString spokenWord(const QString& name) {
    QString rest = trimBlanks(name.mid(3));
    if (rest.startsWith(u'-')) rest = trimBlanks(rest.mid(1));
    return rest;
}
} // namespace

int16_t FindSymbolWord(QString& symbol, QString& word) {
    return Trapped("1208:32", trap::silent(), [&]() -> int16_t {
        symbol = trimBlanks(symbol);
        if (FileMissing(QLatin1String(kSymbolsFile)) != 0 || symbol.isEmpty()) return 1;
        RecordFile f;
        if (!f.open(QLatin1String(kSymbolsFile), MediaIndexRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        const int32_t count = MediaIndexRecord::decode(f.read(1)).EntryTotal;
        // Records past the end read as empty names that match nothing: a damaged count is
        // read no further than the file.
        const int64_t last = std::min<int64_t>(count, f.recordCount());
        for (int64_t n = 1; n <= last; ++n) {
            QByteArray bytes;
            if (!f.read(n, bytes)) fail(f.error());
            const QString name = trimField(MediaIndexRecord::decode(bytes).EntryName);
            if (name.size() < 3 || name.at(2) != symbol.at(0)) continue;
            word = spokenWord(name);
            return 0;
        }
        return 1;
    });
}

void SymbolWords::read() {
    m_state = State::Unreadable;
    m_entries.clear();
    if (FileMissing(QLatin1String(kSymbolsFile)) != 0) {
        m_state = State::Missing;
        return;
    }
    RecordFile f;
    if (!f.open(QLatin1String(kSymbolsFile), MediaIndexRecord::kLength, RecordFile::NoCreate)) return;
    const int32_t count = MediaIndexRecord::decode(f.read(1)).EntryTotal;
    // Records past the end read as empty names, which match nothing: a count larger than the
    // file is read no further than the file.
    const int64_t last = std::min<int64_t>(count, f.recordCount());
    for (int64_t n = 1; n <= last; ++n) {
        QByteArray bytes;
        if (!f.read(n, bytes)) return;
        const QString name = trimField(getText(bytes, MediaIndexRecord::oEntryName, MediaIndexRecord::wEntryName));
        if (name.size() >= 3) m_entries.push_back({name.at(2), spokenWord(name)});
    }
    m_state = State::Read;
}

int16_t SymbolWords::find(QString& symbol, QString& word) {
    if (m_state == State::Unread) read();
    if (m_state == State::Unreadable) return FindSymbolWord(symbol, word);
    return Trapped("1208:32", trap::silent(), [&]() -> int16_t {
        symbol = trimBlanks(symbol);
        if (m_state == State::Missing || symbol.isEmpty()) return 1;
        for (const Entry& e : m_entries) {
            if (e.symbol != symbol.at(0)) continue;
            word = e.word;
            return 0;
        }
        return 1;
    });
}
