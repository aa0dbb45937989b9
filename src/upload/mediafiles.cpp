#include "mediafiles.h"

#include <QRegularExpression>

#include "muploadd.h"
#include "specialdata.h"
#include "lists/listdamage.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
using M = MediaIndexRecord;

bool clipsKind(const UploadForm& f) { return f.kind() == 7; }

M readEntry(RecordFile& file, int32_t n) {
    QByteArray b;
    if (n < 1 || !file.read(n, b)) fail(file.error());
    return M::decode(b);
}

void openFile(RecordFile& file, const QString& path, RecordFile::Create create = RecordFile::Shared) {
    if (!file.open(path, M::kLength, create)) fail(file.error());
}

// The line the clips listing ends with, for a new entry to be typed over ("04XX newclip(s).XXX"):
// passed over when it comes back as it was. Any other entry, "XX" in its code or not, is taken.
bool isPlaceholder(const QString& entry) {
    static const QRegularExpression line(QStringLiteral("^[0-9]{2}XX newclip\\(s\\)\\.XXX$"));
    return line.match(trimBlanks(entry)).hasMatch();
}

void append(UploadForm& f, const QString& line) { f.setEditor(rtrimBlanks(f.txtmsg) + line + kCrLf); }

// What the listing of a file that can't be listed says, in a box with its cause and the file.
QString notListed(bool clips) { return clips ? QStringLiteral("QVX File Not Listed") : QStringLiteral("Symbol File Not Listed"); }

// The list of a file into the editor; a missing file is made with its first entry.
int16_t listFile(UploadForm& f, const QString& path, const QString& firstCode, const QString& firstName, bool placeholder) {
    MessageRecord m;
    return Trapped(m, placeholder ? "1205:01" : "1205:02", trap::message(), [&]() -> int16_t {
        // A folder, pipe or link out of the drive at its place is neither listed nor made: said
        // where it stays in sight until answered, never in passing.
        if (const QString refused = ListPathRefusal(path); !refused.isEmpty()) {
            trap::sayLogged(notListed(placeholder), refused);
            return 1;
        }
        M first;
        first.EntryNo = 1;
        first.EntryTotal = 1;
        first.EntryCode = firstCode;
        first.EntryName = firstName;
        std::vector<M> entries;
        QString damage, error;
        if (!ListMediaIndexFile(path, first, entries, damage, error)) {
            trap::sayLogged(notListed(placeholder), error);
            return 1;
        }
        if (!damage.isEmpty()) say(damage);
        const int32_t count = int32_t(entries.size());
        f.toPage = count;
        for (const M& e : entries) append(f, rtrimBlanks(trimField(e.EntryName)) + u'#');
        if (placeholder) append(f, PadTwo(count + 1) + QStringLiteral("XX newclip(s).XXX#"));
        return 0;
    });
}

int16_t addEntry(MediaIndexRecord& r, const QString& path, bool clips) {
    MessageRecord m;
    return Trapped(m, clips ? "1205:03" : "1205:04", trap::message(), [&]() -> int16_t {
        const QString given = trimBlanks(trimField(r.EntryName));
        if (given.size() < 2) fail();
        const auto entryFor = [&](int32_t c) {
            M e = r;
            const QString name = PadTwo(c) + trimBlanks(given.mid(2));
            e.EntryName = leftStr(name, M::wEntryName);
            e.EntryCode = leftStr(name, 4) + (clips ? QStringLiteral("01") : QString());
            e.ActCode = midStr(name, 3, 2);
            return e;
        };
        QString error;
        if (!AddMediaIndexEntry(path, entryFor, r, error)) {
            m.MessageText = error;
            fail();
        }
        return 0;
    });
}

// Copies the source's counted entries over the target, whole; a missing or empty source
// leaves the target as it is.
int16_t copyFile(const QString& source, const QString& target, bool restoring) {
    MessageRecord m;
    return Trapped(m, restoring ? "1205:07" : "1205:08", trap::message(), [&]() -> int16_t {
        // Neither file is read or written where a folder, pipe or link out of the drive stands.
        for (const QString& file : {source, target})
            if (const QString refused = ListPathRefusal(file); !refused.isEmpty()) {
                trap::sayLogged(refused + QStringLiteral(": nothing was copied"));
                return 1;
            }
        if (FileMissing(source) != 0) {
            m.MessageText = source + QStringLiteral(" Not Found: nothing was copied");
            fail();
        }
        RecordFile file;
        openFile(file, source, RecordFile::NoCreate);
        QString damage;
        const std::optional<int32_t> held = MediaIndexCount(file, &damage);
        if (!held) {
            m.MessageText = damage;
            fail();
        }
        const int32_t count = *held;
        if (count < 1 || count > kMaxMediaEntries) {
            m.MessageText = source + QStringLiteral(" holds no entries to copy: nothing was copied");
            fail();
        }
        if (restoring) say(QStringLiteral("recs:") + QString::number(count));
        QList<QByteArray> records;
        for (int32_t n = 1; n <= count; ++n) {
            M r = readEntry(file, n);
            if (restoring) say(QStringLiteral("recno:") + QString::number(r.EntryNo));
            r.EntryNo = n;
            records << r.encode();
        }
        file.close();
        QString error;
        if (!writeRecordsWhole(Unshown::WholeFile, target, M::kLength, records, &error)) fail(error);
        return 0;
    });
}
} // namespace

int16_t ListMediaIndex(UploadForm& f) {
    return listFile(f, QString::fromLatin1(kClipsFile), QStringLiteral("01XX01"), QStringLiteral("01XX New File"), true);
}

int16_t ListSymbols(UploadForm& f) {
    return listFile(f, QString::fromLatin1(kSymbolsFile), QStringLiteral("01xx"), QStringLiteral("01.-dot"), false);
}

int16_t AddMediaEntry(MediaIndexRecord& r) { return addEntry(r, QString::fromLatin1(kClipsFile), true); }
int16_t AddSymbol(MediaIndexRecord& r) { return addEntry(r, QString::fromLatin1(kSymbolsFile), false); }

int16_t RestoreMediaFile(UploadForm& f) {
    const bool clips = clipsKind(f);
    return copyFile(QString::fromLatin1(clips ? kClipsBackup : kSymbolsBackup),
                    QString::fromLatin1(clips ? kClipsFile : kSymbolsFile), true);
}

int16_t BackupMediaFile(UploadForm& f) {
    const bool clips = clipsKind(f);
    return copyFile(QString::fromLatin1(clips ? kClipsFile : kSymbolsFile),
                    QString::fromLatin1(clips ? kClipsBackup : kSymbolsBackup), false);
}

namespace {
// A file whose count it cannot hold (already said when it was opened) takes no entry, changed
// or new: empty when the file is whole or not there yet.
QString damageOf(const QString& path) {
    if (FileMissing(path) != 0) return {};
    RecordFile file;
    QString damage;
    if (!file.open(path, M::kLength, RecordFile::NoCreate)) damage = file.error();
    else if (!MediaIndexCount(file, &damage) && damage.isEmpty()) damage = file.error();
    if (!damage.isEmpty()) damage[0] = damage.at(0).toUpper();
    return damage;
}

// The entries the list can't take (any without its number; too short or too many from number
// `from` on), said by their editor line: true when one was refused and nothing may be written.
bool refuseEntries(const SpecialBlock& block, int from, qsizetype kept) {
    const QStringList& entries = block.entries;
    // An entry's first two characters are its number, which the list sets itself: letters
    // there would be lost, the rest read as code and name.
    for (int k = 1; k <= entries.size(); ++k) {
        const QString e = trimBlanks(entries.at(k - 1));
        if (k > kept && isPlaceholder(e)) continue;
        const auto digit = [&](int i) { return e.size() > i && e.at(i) >= u'0' && e.at(i) <= u'9'; };
        if (digit(0) && digit(1)) continue;
        say(QStringLiteral("Line %1, \"%2\": an entry starts with its two-digit number, here %3: nothing was written")
                .arg(block.lines.value(k - 1))
                .arg(e, PadTwo(k)));
        return true;
    }
    int added = 0;
    for (int k = from; k <= entries.size(); ++k) {
        const QString& e = entries.at(k - 1);
        if (isPlaceholder(e)) continue;
        if (trimBlanks(e).size() < 2) {
            say(QStringLiteral("Line %1: entry %2 is too short to be added: nothing was written")
                    .arg(block.lines.value(k - 1))
                    .arg(k));
            return true;
        }
        if (kept + ++added > kMaxMediaEntries) {
            say(QStringLiteral("Line %1: more than %2 entries: nothing was written")
                    .arg(block.lines.value(k - 1))
                    .arg(kMaxMediaEntries));
            return true;
        }
    }
    return false;
}

// A damaged list made anew from the editor's entries (those listed from the file and the new
// ones that are no placeholder), numbered as added ones are, through the damaged lists' mend:
// the damaged file is kept beside it, and the new one replaces it only when written whole.
// `asked`: the file's bytes as the question saw them; another copy's mend or save since then
// is asked about, never written over unasked.
int16_t replaceDamagedList(UploadForm& f, const FileAidTable& aid, const QString& path, const QByteArray& asked, bool clips,
                           const QStringList& names) {
    const auto records = [&](RecordFile&, QString&) {
        QList<QByteArray> out;
        for (int32_t c = 1; c <= names.size(); ++c) {
            const QString name = PadTwo(c) + trimBlanks(trimBlanks(names.at(c - 1)).mid(2));
            M r;
            r.EntryNo = c;
            // Record 1 holds the count, the others their own number.
            r.EntryTotal = c == 1 ? int32_t(names.size()) : c;
            r.EntryName = leftStr(name, M::wEntryName);
            r.EntryCode = leftStr(name, 4) + (clips ? QStringLiteral("01") : QString());
            r.ActCode = midStr(name, 3, 2);
            out << r.encode();
        }
        return out;
    };
    const int16_t kind = f.kind();
    const auto writeMine = [&](bool overAnother) {
        QString why;
        const ShownSave mended = MendDamagedList(path, M::kLength, asked, overAnother, records, why);
        // Said once the file is let go.
        if (mended == ShownSave::Failed) say(why);
        return mended;
    };
    const ShownSave saved = saveOverAnother(clips ? QStringLiteral("The common clips list") : QStringLiteral("The symbols list"),
                                            writeMine, [&] { ShowSpecialBlock(f, aid, kind); });
    return saved == ShownSave::Saved ? 0 : 1;
}

// The entries listed (1 .. names.size()) made over the records the list holds now: each keeps
// its bytes but for its code and name (and a clip's number, where none was stored).
MakeBlockRecords listedEntries(const QStringList& names, bool clips) {
    return [names, clips](RecordFile& held, QString& why) {
        QByteArray out;
        for (int32_t n = 1; n <= names.size(); ++n) {
            QByteArray b;
            if (!held.read(n, b)) {
                why = held.error();
                return QByteArray();
            }
            M stored = M::decode(b);
            const QString name = trimField(names.at(n - 1));
            stored.EntryCode = leftStr(name, 4) + (clips ? QStringLiteral("01") : QString());
            stored.EntryName = leftStr(name, M::wEntryName);
            if (clips && stored.EntryNo == 0) stored.EntryNo = n;
            out += fitted(stored.encode(), M::kLength);
        }
        return out;
    };
}
} // namespace

int16_t WriteMediaBlock(UploadForm& f, const FileAidTable& aid, int16_t kind, const SpecialBlock& block) {
    const bool clips = kind == 7;
    const QString path = QString::fromLatin1(clips ? kClipsFile : kSymbolsFile);
    const QStringList& entries = block.entries;
    const int old = f.toPage;
    const qsizetype kept = std::min<qsizetype>(old, entries.size());
    if (refuseEntries(block, old + 1, kept)) return 1;
    if (const QString refused = ListPathRefusal(path); !refused.isEmpty()) {
        say(refused + QStringLiteral(": nothing was written"));
        return 1;
    }
    // A damaged list takes no entry; the list in the editor may replace it whole, its old
    // bytes kept in a copy beside it.
    if (const QString damage = damageOf(path); !damage.isEmpty()) {
        // The damaged bytes the question is about: the mend writes only while the file holds them.
        QByteArray asked;
        if (RecordFile held; held.open(path, M::kLength, RecordFile::NoCreate)) asked = HeldListBytes(held);
        QStringList names;
        for (int k = 1; k <= entries.size(); ++k)
            if (k <= old || !isPlaceholder(entries.at(k - 1))) names << trimBlanks(entries.at(k - 1));
        const QString copy = DamagedListCopy(path);
        const QString count = names.size() == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(names.size());
        if (!askYesNo(QStringLiteral("%1.\r\nReplace the whole file with the %2 in the editor? The damaged file is kept as %3.")
                          .arg(damage, count, copy))) {
            say(damage + QStringLiteral(": nothing was written"));
            return 1;
        }
        return replaceDamagedList(f, aid, path, asked, clips, names);
    }
    if (FileMissing(path) != 0) {
        say((clips ? QStringLiteral("QVX File ") : QStringLiteral("Symbol File ")) + path + QStringLiteral(" Not Found"));
        return 1;
    }
    // The entries listed go as one, over the list as shown; the new ones are added after them.
    QStringList listed;
    for (int k = 1; k <= kept; ++k) listed << trimBlanks(entries.at(k - 1));
    if (!listed.isEmpty()) {
        const int16_t saved = SaveShownBlock(f, aid, clips ? QStringLiteral("The common clips list") : QStringLiteral("The symbols list"),
                                             path, M::kLength, 1, listedEntries(listed, clips));
        if (saved != kSpecialWritten) return saved;
    }
    for (int k = kept + 1; k <= entries.size(); ++k) {
        MediaIndexRecord r;
        r.EntryName = trimBlanks(entries.at(k - 1));
        if (!isPlaceholder(r.EntryName)) {
            // An add that failed may have counted its entry already.
            if ((clips ? AddMediaEntry(r) : AddSymbol(r)) != 0) return kSpecialPartly;
        }
    }
    return 0;
}
