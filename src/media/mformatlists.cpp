#include "mformatlists.h"

#include "lists/listdamage.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <functional>
#include <optional>

using namespace plat;

const std::array<FormatKind, 6> kFormatKinds = {{
    {"", "", "", ""},
    {"&AudioFormats", "AUDIO FORMATS", "aformat1.dat", ".wav"},
    {"&DocFormats", "DOCUMENT FORMATS", "dformat1.dat", ".pdf"},
    {"&PictureFormats", "PICTURE FORMATS", "pformat1.dat", ".jpg"},
    {"&TableFormats", "TABLE FORMATS", "tformat1.dat", ".tbl"},
    {"&VideoFormats", "VIDEO FORMATS", "vformat1.dat", ".avi"},
}};

FormatListRecord FormatListRecord::decode(const QByteArray& bytes) {
    FormatListRecord r;
    r.RecNo = getI32(bytes, oRecNo);
    r.Name = getText(bytes, oName, kNameWidth);
    r.Count.m_value = getI32(bytes, oCount);
    r.Reserved = bytes.mid(oReserved, kReservedWidth).leftJustified(kReservedWidth, '\0');
    return r;
}

QByteArray FormatListRecord::encode() const {
    QByteArray b = blankRecord(kLength);
    putI32(b, oRecNo, RecNo);
    putText(b, oName, kNameWidth, Name);
    putI32(b, oCount, Count.m_value);
    b.replace(oReserved, kReservedWidth, Reserved.leftJustified(kReservedWidth, '\0', true));
    return b;
}

namespace {
FormatListRecord readEntry(RecordFile& f, int64_t n) {
    QByteArray bytes;
    if (!f.read(n, bytes)) fail(f.error());
    return FormatListRecord::decode(bytes);
}

void writeEntry(Unshown why, RecordFile& f, int64_t n, const FormatListRecord& r) {
    if (!f.write(why, n, r.encode())) fail(f.error());
}

// A list file that is there; otherwise the box says which one is missing.
bool presentOrSaid(const QString& path) {
    if (FileMissing(path) == 0) return true;
    say(QStringLiteral("File Not Found(") + path + QStringLiteral(")"));
    return false;
}

// What the list would hold for a typed name: the record keeps ten characters.
QString stored(const QString& format) { return trimBlanks(leftStr(format, FormatListRecord::kNameWidth)); }

// A name that would land in the list as nothing, or as the prompt itself, is refused.
bool refusedName(const QString& format) {
    const QString name = trimBlanks(format);
    if (name.isEmpty() || name == QLatin1String(kNewFormatPrompt) || stored(name).isEmpty()) {
        say(QStringLiteral("Type A Format Name, Such As .mp3"));
        return true;
    }
    return RefuseUnstorableText(QStringLiteral("Format"), name);
}

// A save or remove the trap gave up on (a list read-only, held by another copy, damaged) says
// why in a box; the result passes through.
int16_t saidIfFailed(const MessageRecord& m, const QString& what, int16_t result) {
    if (result != 0 && !m.MessageText.isEmpty()) say(trap::withCause(what, m.MessageText));
    return result;
}

// The list's count through the one header reader: a damaged list (a zeroed record 1, a count
// past its records, a cut) is refused by name, never read as a list of blank entries.
int32_t checkedEntries(RecordFile& f) {
    const HeaderRead head = readHeader(f, kFormatListHeader);
    if (!head.ok()) fail(head.damage() + QStringLiteral(": nothing was written"));
    return int32_t(head.header()->count());
}

bool listed(RecordFile& f, int32_t count, const QString& format, int64_t except = 0) {
    for (int64_t n = 1; n <= count; ++n)
        if (n != except && trimBlanks(readEntry(f, n).Name) == stored(format)) return true;
    return false;
}

// The entries of a damaged list that can be read: records holding their own number and a name,
// each name once (a removal leaves its last record behind, still numbered), in order.
bool readableEntries(RecordFile& f, QList<FormatListRecord>& out, QString& why) {
    QStringList seen;
    for (int64_t n = 1; n <= f.wholeRecords(); ++n) {
        QByteArray bytes;
        if (!f.read(n, bytes)) {
            why = f.error();
            return false;
        }
        const FormatListRecord r = FormatListRecord::decode(bytes);
        const QString name = trimBlanks(r.Name);
        if (r.RecNo != n || name.isEmpty() || seen.contains(name)) continue;
        seen << name;
        out << r;
    }
    return true;
}

qsizetype entryAt(const QList<FormatListRecord>& entries, const QString& name) {
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (trimBlanks(entries.at(i).Name) == name) return i;
    return -1;
}

// A list whose header is damaged, as the question about it sees it.
struct DamagedList {
    QString file, damage;
    QByteArray asked;  // its bytes: the mend writes only while it still holds them
    QList<FormatListRecord> entries;
};
// None when the list's header is sound, or the file can't be read at all (the save then says why).
std::optional<DamagedList> damagedList(const QString& path) {
    DamagedList d;
    d.file = trimBlanks(path);
    RecordFile f;
    if (!f.open(d.file, FormatListRecord::kLength, RecordFile::NoCreate)) return std::nullopt;
    const HeaderRead head = readHeader(f, kFormatListHeader);
    if (head.ok()) return std::nullopt;
    d.damage = head.damage();
    d.asked = HeldListBytes(f);
    QString why;
    if (d.asked.isEmpty() || !readableEntries(f, d.entries, why)) return std::nullopt;
    return d;
}

// A change to a damaged list, asked first: after a Yes the list is written anew from the entries
// that can be read, changed by `change`, numbered as adds number them, and the damaged file is
// kept beside it. 0 written, 1 nothing written (said, under `notDone`).
int16_t mendList(const DamagedList& d, const QString& what, const QString& notDone,
                 const std::function<void(QList<FormatListRecord>&)>& change) {
    if (!askYesNo(QStringLiteral("%1.\r\nWrite the whole list anew from the formats that can be read, %2? The damaged "
                                 "file is kept as %3.")
                      .arg(d.damage, what, DamagedListCopy(d.file)))) {
        say(trap::withCause(notDone, d.damage + QStringLiteral(": nothing was written")));
        return 1;
    }
    QString why, kept;
    const ShownSave mended = MendDamagedList(
        d.file, FormatListRecord::kLength, d.asked, false,
        [&](RecordFile& held, QString& error) {
            QList<FormatListRecord> entries;
            QList<QByteArray> records;
            if (!readableEntries(held, entries, error)) return records;
            change(entries);
            // Record 1 counts the entries; every other holds its own number twice.
            for (qsizetype k = 0; k < entries.size(); ++k) {
                FormatListRecord r = entries.at(k);
                r.RecNo = int32_t(k + 1);
                r.Count = k == 0 ? int32_t(entries.size()) : int32_t(k + 1);
                records << r.encode();
            }
            return records;
        },
        why, &kept);
    if (mended == ShownSave::Saved) {
        say(QStringLiteral("%1 was written anew; the damaged file is kept as %2.").arg(d.file, kept));
        return 0;
    }
    if (mended == ShownSave::ChangedByAnother)
        why = QStringLiteral("%1 was changed by another copy of the suite meanwhile: nothing was written; try again").arg(d.file);
    say(trap::withCause(notDone, why));
    return 1;
}

// The save of a typed format into a damaged list: as into a sound one, through the mend.
int16_t saveIntoDamaged(const DamagedList& d, const QString& entry, const QString& format, FormatSaveOutcome& out) {
    const QString name = stored(format);
    if (entry == QLatin1String(kNewEntry)) {
        if (entryAt(d.entries, name) >= 0) {
            say(QStringLiteral("Already Existed"));
            return 0;
        }
        if (mendList(d, QStringLiteral("with %1 added").arg(name), QStringLiteral("Format Not Saved"),
                     [&](QList<FormatListRecord>& entries) {
                         FormatListRecord added;
                         added.Name = format;
                         entries << added;
                     }) != 0)
            return 1;
        out.added = format;
        return 0;
    }
    const qsizetype at = entryAt(d.entries, entry);
    if (at < 0) {
        say(QStringLiteral("Format Not Saved: ") + entry + QStringLiteral(" is no longer in the list; open the list again"));
        return 0;
    }
    const qsizetype other = entryAt(d.entries, name);
    if (other >= 0 && other != at) {
        say(QStringLiteral("Already Existed"));
        return 0;
    }
    QList<FormatListRecord> renamed = d.entries;
    renamed[at].Name = format;
    if (mendList(d, QStringLiteral("with %1 renamed %2").arg(entry, name), QStringLiteral("Format Not Saved"),
                 [&](QList<FormatListRecord>& entries) {
                     if (const qsizetype i = entryAt(entries, entry); i >= 0) entries[i].Name = format;
                 }) != 0)
        return 1;
    QStringList names;
    for (const FormatListRecord& r : renamed) names << trimBlanks(r.Name);
    out.renamedList = names;
    return 0;
}
} // namespace

int16_t LoadFormatList(int16_t kind, const QString& fileName, QString& path, QStringList& names) {
    return Trapped("1212:1", trap::message(), [&]() -> int16_t {
        if (kind < 1 || kind > 5) fail();
        MakeFolder(QLatin1String(kFormatsFolder));
        path = QLatin1String(kFormatsFolder) + QLatin1Char('\\') + trimBlanks(fileName);
        const bool missing = FileMissing(path) == 1;
        RecordFile f;
        if (!f.open(path, FormatListRecord::kLength)) fail(f.error());
        if (missing || f.size() == 0) {
            if (!f.lock()) fail(f.error());
            FormatListRecord first;
            first.RecNo = 1;
            first.Name = QLatin1String(kFormatKinds[size_t(kind)].first);
            first.Count = 1;
            writeEntry(Unshown::NewFile, f, 1, first);
        }
        QStringList read;
        const HeaderRead head = readHeader(f, kFormatListHeader);
        if (head.ok()) {
            for (int64_t n = 1; n <= head.header()->count(); ++n) read << trimBlanks(readEntry(f, n).Name);
        } else {
            // A damaged list shows only the entries that hold their own number, never bytes as
            // names, and says so once the file is let go; its save and remove write it anew
            // from these, after a Yes.
            QList<FormatListRecord> entries;
            QString why;
            if (!readableEntries(f, entries, why)) fail(why);
            for (const FormatListRecord& r : entries) read << trimBlanks(r.Name);
            f.close();
            TellListDamage(head.damage(), path);
        }
        read << QLatin1String(kNewEntry);
        names = read;
        return 0;
    });
}

int16_t SaveFormatEntry(const QString& path, const QString& entry, const QString& format, FormatSaveOutcome& out) {
    out = {};
    if (!presentOrSaid(trimBlanks(path))) return 1;
    if (refusedName(format)) return 1;
    if (const auto damaged = damagedList(path)) return saveIntoDamaged(*damaged, entry, format, out);
    MessageRecord m;
    return saidIfFailed(m, QStringLiteral("Format Not Saved"), Trapped(m, "1212:2", trap::silent(), [&]() -> int16_t {
        RecordFile f;
        // Held from looking the name up to counting it: another copy adding the same name waits.
        if (!f.open(trimBlanks(path), FormatListRecord::kLength, RecordFile::NoCreate) || !f.lock()) fail(f.error());
        const auto already = [&f] {
            f.close();  // the box waits for the user with the list let go
            say(QStringLiteral("Already Existed"));
            return int16_t(0);
        };
        const int32_t count = checkedEntries(f);
        FormatListRecord first = readEntry(f, 1);
        if (entry != QLatin1String(kNewEntry)) {
            // The first entry is a format like the others; its record also keeps the count.
            for (int64_t n = 1; n <= count; ++n) {
                FormatListRecord r = readEntry(f, n);
                if (trimBlanks(r.Name) != entry) continue;
                if (listed(f, count, format, n)) return already();
                r.Name = format;
                r.RecNo = int32_t(n);
                writeEntry(Unshown::Afresh, f, n, r);
                QStringList names;
                for (int64_t k = 1; k <= count; ++k) names << trimBlanks(readEntry(f, k).Name);
                out.renamedList = names;
                return 0;
            }
            // Removed meanwhile (by another copy): nothing to rename, and the user is told so.
            f.close();
            say(QStringLiteral("Format Not Saved: ") + entry + QStringLiteral(" is no longer in the list; open the list again"));
            return 0;
        }
        if (listed(f, count, format)) return already();
        FormatListRecord added;
        added.RecNo = count + 1;
        added.Name = format;
        added.Count = count + 1;
        writeEntry(Unshown::Append, f, count + 1, added);
        if (count > 0) {  // an empty list's first entry is its own record 1
            first.Count = count + 1;
            writeEntry(Unshown::Append, f, 1, first);
        }
        out.added = format;
        return 0;
    }));
}

int16_t RemoveFormatEntry(const QString& path, const QString& entry) {
    if (!presentOrSaid(trimBlanks(path))) return 1;
    if (const auto d = damagedList(path)) {
        const QString name = trimBlanks(entry);
        // The first entry stays, as in a sound list.
        if (name == QLatin1String(kNewEntry) || d->entries.isEmpty() || trimBlanks(d->entries.first().Name) == name) return 1;
        if (entryAt(d->entries, name) < 0) {
            say(QStringLiteral("Format Not Removed: ") + name + QStringLiteral(" is no longer in the list; open the list again"));
            return 1;
        }
        return mendList(*d, QStringLiteral("without %1").arg(name), QStringLiteral("Format Not Removed"),
                        [&](QList<FormatListRecord>& entries) {
                            if (const qsizetype i = entryAt(entries, name); i > 0) entries.removeAt(i);
                        });
    }
    MessageRecord m;
    return saidIfFailed(m, QStringLiteral("Format Not Removed"), Trapped(m, "1212:3", trap::silent(), [&]() -> int16_t {
        RecordFile f;
        // The records move up one by one: no other copy reads or adds meanwhile.
        if (!f.open(trimBlanks(path), FormatListRecord::kLength, RecordFile::NoCreate) || !f.lock()) fail(f.error());
        const int32_t count = checkedEntries(f);
        if (trimBlanks(entry) == QLatin1String(kNewEntry) || trimBlanks(readEntry(f, 1).Name) == trimBlanks(entry)) return 1;
        int dropped = 0;
        int64_t d = 1;
        for (int64_t n = 2; n <= count; ++n) {
            FormatListRecord r = readEntry(f, n);
            if (trimBlanks(r.Name) == trimBlanks(entry)) {
                FormatListRecord first = readEntry(f, 1);
                first.Count = count - 1 - dropped;
                writeEntry(Unshown::Afresh, f, 1, first);
                ++dropped;
                continue;
            }
            r.RecNo = int32_t(d + 1);
            r.Count = int32_t(d + 1);
            writeEntry(Unshown::Afresh, f, d + 1, r);
            ++d;
        }
        if (dropped > 0) return 0;
        // Removed meanwhile (by another copy): the user is told, as a save of it is.
        f.close();
        say(QStringLiteral("Format Not Removed: ") + trimBlanks(entry) +
            QStringLiteral(" is no longer in the list; open the list again"));
        return 1;
    }));
}
