#include "mformatlists.h"

#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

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
    r.Count = getI32(bytes, oCount);
    r.Reserved = bytes.mid(oReserved, kReservedWidth).leftJustified(kReservedWidth, '\0');
    return r;
}

QByteArray FormatListRecord::encode() const {
    QByteArray b = blankRecord(kLength);
    putI32(b, oRecNo, RecNo);
    putText(b, oName, kNameWidth, Name);
    putI32(b, oCount, Count);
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
            // names, and says so once the file is let go; its save and remove refuse.
            for (int64_t n = 1; n <= f.wholeRecords(); ++n) {
                const FormatListRecord r = readEntry(f, n);
                if (r.RecNo == n && !trimBlanks(r.Name).isEmpty()) read << trimBlanks(r.Name);
            }
            f.close();
            say(head.damage() + QStringLiteral(".\r\nThe formats that can be read are shown; nothing is written into it."));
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
                first.Count -= 1;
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
