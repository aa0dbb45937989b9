#include "mediaindex.h"

#include "mcommod1.h"
#include "mtrap.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"

#include <algorithm>

using namespace plat;

MediaIndexRecord MediaIndexRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    MediaIndexRecord r;
    r.EntryNo = getI32(b, oEntryNo);
    r.ActCode = getText(b, oActCode, wActCode);
    r.EntryTotal.m_value = getI32(b, oEntryTotal);
    r.EntryCode = getText(b, oEntryCode, wEntryCode);
    r.EntryName = getText(b, oEntryName, wEntryName);
    r.Reserved = getText(b, oReserved, wReserved);
    return r;
}

QByteArray MediaIndexRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI32(b, oEntryNo, EntryNo);
    putText(b, oActCode, wActCode, ActCode);
    putI32(b, oEntryTotal, EntryTotal.m_value);
    putText(b, oEntryCode, wEntryCode, EntryCode);
    putText(b, oEntryName, wEntryName, EntryName);
    putText(b, oReserved, wReserved, Reserved);
    return b;
}

namespace {
// Entry n of an open file, or nothing and the reason (a record the file holds only in part).
std::optional<MediaIndexRecord> readEntry(RecordFile& f, int64_t n, QString& error) {
    QByteArray bytes;
    if (!f.read(n, bytes)) {
        error = f.error();
        return std::nullopt;
    }
    return MediaIndexRecord::decode(bytes);
}

// Opens a clips or symbols file (made empty when missing); false and the reason otherwise.
bool openIndex(RecordFile& f, const QString& windowsPath, QString& error) {
    if (f.open(windowsPath, MediaIndexRecord::kLength)) return true;
    error = f.error();
    return false;
}
} // namespace

std::optional<int32_t> MediaIndexCount(RecordFile& f, QString* why) {
    const HeaderRead head = readHeader(f, kMediaIndexHeader);
    if (!head.ok()) {
        if (why) *why = head.damage();
        return std::nullopt;
    }
    return int32_t(head.header()->count());
}

bool ListMediaIndexFile(const QString& windowsPath, const MediaIndexRecord& firstEntry,
                        std::vector<MediaIndexRecord>& entries, QString& damage, QString& error) {
    entries.clear();
    damage.clear();
    const bool missing = FileMissing(windowsPath) != 0;
    RecordFile f;
    if (!openIndex(f, windowsPath, error)) return false;
    // Made once: another copy listing the new file at the same time finds it made.
    if (missing && (!f.lock() || (f.size() == 0 && !f.write(Unshown::NewFile, 1, firstEntry.encode())))) {
        error = f.error();
        return false;
    }
    const HeaderRead head = readHeader(f, kMediaIndexHeader);
    // A damaged list lists the whole records that hold their own number, once said: never a
    // zeroed or stray record's bytes as a name.
    damage = head.damage();
    const int64_t count = head.ok() ? head.header()->count() : f.wholeRecords();
    entries.reserve(size_t(count));
    for (int64_t n = 1; n <= count; ++n) {
        const std::optional<MediaIndexRecord> e = readEntry(f, n, error);
        if (!e) return false;
        if (head.ok() || e->EntryNo == n) entries.push_back(*e);
    }
    return true;
}

bool AddMediaIndexEntry(const QString& windowsPath, const std::function<MediaIndexRecord(int32_t number)>& entryFor,
                        MediaIndexRecord& added, QString& error) {
    RecordFile f;
    if (!openIndex(f, windowsPath, error)) return false;
    // Held from reading the count to raising it: another copy adding an entry waits.
    if (!f.lock()) {
        error = f.error();
        return false;
    }
    const HeaderRead checked = readHeader(f, kMediaIndexHeader);
    if (!checked.ok()) {
        error = checked.damage();
        return false;
    }
    std::optional<MediaIndexRecord> head = MediaIndexRecord::decode(checked.header()->first());
    const std::optional<int64_t> count = checked.header()->count();
    // An empty list's first entry is record 1 itself, which then holds the count.
    const int32_t c = int32_t(*count + 1);
    added = entryFor(c);
    added.EntryNo = c;
    added.EntryTotal = c;
    const int64_t length = f.size();
    QByteArray old;
    if (!f.readHeld(c, old) || !f.write(Unshown::Append, c, added.encode())) {
        error = QStringLiteral("Entry Not Saved: %1").arg(f.error());
        return false;
    }
    head->EntryTotal = c;
    if (c != 1 && !f.write(Unshown::Append, 1, head->encode())) {
        error = QStringLiteral("Entry Not Saved: %1").arg(f.error());
        f.restore(Unshown::Undo, length, c, old);
        return false;
    }
    return true;
}

namespace {
// The spoken word of an entry's name: from its fourth character, a leading "-" and blanks off.
QString spokenWord(const QString& name) {
    QString rest = trimBlanks(name.mid(3));
    if (rest.startsWith(u'-')) rest = trimBlanks(rest.mid(1));
    return rest;
}

// What stands at the symbols list's place when it is no file to read (a folder, a pipe, a link out
// of the drive), naming it; empty for a file or nothing.
QString symbolsRefusal() { return placeRefusal(QLatin1String(kSymbolsFile)); }
} // namespace

int16_t FindSymbolWord(QString& symbol, QString& word) {
    return Trapped("1208:32", trap::silent(), [&]() -> int16_t {
        symbol = trimBlanks(symbol);
        if (symbol.isEmpty()) return 1;
        // Said, never taken for a list not there, once for all the symbols read.
        if (const QString refused = symbolsRefusal(); !refused.isEmpty()) {
            if (firstOfFailure(QStringLiteral("symbols list"), refused))
                say(refused + QStringLiteral(".\r\nSymbols are read as themselves."));
            return 1;
        }
        if (FileMissing(QLatin1String(kSymbolsFile)) != 0) return 1;
        RecordFile f;
        if (!f.open(QLatin1String(kSymbolsFile), MediaIndexRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        const HeaderRead head = readHeader(f, kMediaIndexHeader);
        if (!head.ok()) {
            // A damaged list names no symbol: said, naming the file, once for all the symbols read.
            if (firstOfFailure(QStringLiteral("symbols list"), head.damage()))
                say(head.damage() + QStringLiteral(".\r\nSymbols are read as themselves; an upload of the symbols "
                                                   "list offers to write it anew."));
            fail(head.damage());
        }
        const int64_t last = head.header()->count();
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
    // Something else at the list's place is left to FindSymbolWord, which says it.
    if (!symbolsRefusal().isEmpty()) return;
    if (FileMissing(QLatin1String(kSymbolsFile)) != 0) {
        m_state = State::Missing;
        return;
    }
    RecordFile f;
    if (!f.open(QLatin1String(kSymbolsFile), MediaIndexRecord::kLength, RecordFile::NoCreate)) return;
    const HeaderRead head = readHeader(f, kMediaIndexHeader);
    if (!head.ok()) return;  // unreadable: a damaged list names no symbol
    const int64_t last = head.header()->count();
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
