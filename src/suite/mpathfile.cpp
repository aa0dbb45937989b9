#include "mpathfile.h"

#include "mcommod1.h"
#include "mconfig.h"
#include "mtrap.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/shownrecord.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"

#include <algorithm>
#include <cmath>

using namespace plat;

namespace {
constexpr int kPathRows = FileAidTable::kRows;  // records 1..47
constexpr int kDriveRows = 27;                  // records 1..27 hold FOLDERS rows 0..26

// A path typed into the window could hold wildcards, which the file test would match against
// other files and the deletion would then remove; such a path, or one that leaves its drive,
// is refused before any file is touched.
bool usablePath(const QString& path) {
    if (hasWildcards(path)) {
        say(QStringLiteral("The path file name may not hold * or ?: ") + path);
        return false;
    }
    const HostPath hp = resolve(path);
    if (!hp.ok) {
        say(hp.error);
        return false;
    }
    return true;
}

QString notFound(const QString& path) { return path + QStringLiteral(" Drive File Not Found.Make Default Drive File"); }

// The path file as the boxes name it; false (after saying why) when it is unusable or missing.
bool existingPathFile(const FileAidTable& t, QString& path, int32_t& len) {
    path = PathFilePath(t);
    len = PathFileRecordLength(t);
    if (!usablePath(path)) return false;
    if (FileMissing(path) == 1) {
        say(notFound(path));
        return false;
    }
    return true;
}

// Records beyond the end of the file (a short file being saved) start as fresh ones, not as
// zero bytes.
PathRecord readRecord(RecordFile& f, int64_t count, int r) {
    if (r > count) return PathRecord{};
    QByteArray bytes;
    if (!f.read(r, bytes)) fail(f.error());
    return PathRecord::decode(bytes);
}

// Records 1 to at most maxRows, as many as the file holds.
QList<PathRecord> readRecords(RecordFile& f, int maxRows) {
    const int rows = static_cast<int>(std::min<int64_t>(f.recordCount(), maxRows));
    QList<PathRecord> recs;
    for (int r = 1; r <= rows; ++r) recs << readRecord(f, rows, r);
    f.close();
    return recs;
}

void writeRecord(Unshown why, RecordFile& f, int r, const PathRecord& rec) {
    if (!f.write(why, r, rec.encode())) fail(f.error());
}

// The path file's lock, or a box saying why nothing is written (another copy holds it).
bool heldForWriting(RecordFile& f) {
    if (f.lock()) return true;
    say(windowsNames(f.error()));
    return false;
}

// Records 1 to at most maxRows as the file holds them, for a window to show.
QByteArray shownBytes(RecordFile& f, int maxRows) {
    QByteArray out;
    const int rows = static_cast<int>(std::min<int64_t>(f.recordCount(), maxRows));
    for (int r = 1; r <= rows; ++r) {
        QByteArray b;
        if (!f.read(r, b)) fail(f.error());
        out += b;
    }
    return out;
}

// The rows `make` builds from the file under its lock are compared row by row with those the
// window showed (`shown`): a row only another copy changed since keeps theirs (and the window
// shows it), one only ours changed is written, and only rows both changed, each its own way,
// are asked about by number; either answer writes every other row as above.
// A row is compared by what the window shows of it (`shows`, from the row's bytes): an untouched
// row stored otherwise than ours would store it keeps its bytes, and is no change.
int16_t saveShownRows(const QString& what, const QString& path, int len, QByteArray& shown,
                      const std::function<QByteArray(RecordFile&)>& make, const std::function<void()>& showTheirs,
                      const std::function<QByteArray(int row, const QByteArray& record)>& shows) {
    Entries rows;
    rows.shows = [len, shows](const BlockEntry& row, const QByteArray& run) {
        const qsizetype at = row.ranges.first().first;
        return shows(int(at / len) + 1, run.mid(at, len));
    };
    const QString table = what.startsWith(QStringLiteral("The ")) ? QStringLiteral("the ") + what.mid(4) : what;
    rows.block = [table](int) { return table; };
    rows.of = [len](int, const QByteArray& bytes) {
        QList<BlockEntry> out;
        for (qsizetype at = 0; at < bytes.size(); at += len) {
            const int n = int(at / len) + 1;
            const QString folder = trimField(PathRecord::decode(bytes.mid(at, len)).FolderText);
            out << BlockEntry{{{at, len}}, QStringLiteral("row"), folder.isEmpty() ? QString::number(n) : QStringLiteral("%1 (%2)").arg(n).arg(folder)};
        }
        return out;
    };
    bool theirsKept = false;  // a row only the other copy changed is in what was written
    const auto writeMine = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        theirsKept = false;
        RecordFile f;
        if (!f.open(path, len, RecordFile::NoCreate)) fail(f.error());
        // Held while the rows are compared and rewritten: another copy's save waits, or this one says so.
        if (!heldForWriting(f)) return ShownSave::Failed;
        QByteArray mine = make(f);
        ShownRecord asShown = ShownRecord::neverShown(1);
        if (!shown.isEmpty()) {
            QByteArray now;
            for (int64_t n = 1; qsizetype(n - 1) * len < shown.size(); ++n) {
                QByteArray b;
                if (!f.read(n, b)) fail(f.error());
                now += b;
            }
            Entries e = rows;
            e.chosen = chosen;
            const MergedEntries merged = mergeEntries(0, ShownRecord::asRead(1, shown), now, mine, len, e);
            theirsKept = merged.theirsTaken;
            if (!merged.both.isEmpty()) {
                found = merged.both;
                return ShownSave::ChangedByAnother;
            }
            // Compared above under this lock: the rows go over the file as read just now.
            asShown = ShownRecord::asRead(1, now);
        }
        const GuardedWrite w = writeIfAsShown(f, asShown, mine, Overwrite::OnlyAsShown);
        if (!w.written()) fail(w.message);
        shown = mine;
        return ShownSave::Saved;
    };
    const ShownSave saved = saveEntriesOverAnother(writeMine, showTheirs);
    if (saved == ShownSave::Saved && theirsKept) showTheirs();
    return saved == ShownSave::Saved || saved == ShownSave::TheirsShown ? 0 : 1;
}
} // namespace

QByteArray PathRecord::freshBytes() {
    QByteArray b(kLength, ' ');
    b.replace(oDriveTag, 6, "  drv1");
    b.replace(oSeparator, 2, "::");
    b.replace(oReserved, kLength - oReserved, QByteArray(kLength - oReserved, '\0'));
    return b;
}

PathRecord PathRecord::decode(const QByteArray& bytes) {
    PathRecord r;
    r.raw = bytes.left(kLength);
    if (r.raw.size() < kLength) r.raw.append(freshBytes().mid(r.raw.size()));
    r.FolderText = getText(r.raw, oFolderText, kFolderWidth);
    r.LengthText = getText(r.raw, oLengthText, kLengthWidth);
    r.FileNameText = getText(r.raw, oFileNameText, kFileNameWidth);
    r.Drive = getText(r.raw, oDrive, kDriveWidth);
    return r;
}

QByteArray PathRecord::encode() const {
    QByteArray b = raw.left(kLength);
    if (b.size() < kLength) b.append(freshBytes().mid(b.size()));
    putText(b, oFolderText, kFolderWidth, FolderText);
    putText(b, oLengthText, kLengthWidth, LengthText);
    putText(b, oFileNameText, kFileNameWidth, FileNameText);
    putText(b, oDrive, kDriveWidth, Drive);
    return b;
}

QString LengthAsDecimal(const QString& lengthText) {
    const double v = Val(lengthText);
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

QString PathFilePath(const FileAidTable& t) {
    return trimBlanks(t.txt(0)) + trimBlanks(t.txtfilename(3));
}

int32_t PathFileRecordLength(const FileAidTable& t) { return t.recordLength(3); }

int16_t MakeDefaultPathFile(const FileAidTable& t) {
    return Trapped("comdba:02", trap::silent(), [&]() -> int16_t {
        const QString path = PathFilePath(t);
        const int32_t len = PathFileRecordLength(t);
        say(QStringLiteral("path:") + path);
        say(QStringLiteral("reclen:") + QString::number(len));
        if (!usablePath(path)) return 1;
        // A length no file can be made with would leave the user with no path file at all.
        if (len < 1 || len > RecordFile::kMaxRecordLength) fail(QStringLiteral("Bad record length"));
        if (FileMissing(path) == 0 &&
            !askYesNo(path + QStringLiteral(" Drive File Already Exist.Do You To Make Again?")))
            return 1;
        // The copy taken at load: the built-in texts, whatever the boxes hold now.
        const FileAidTable::Copy copy = t.loadCopy();
        if (copy.folder.size() != kPathRows) fail(QStringLiteral("No load-time copy"));
        QList<QByteArray> records;
        for (int r = 1; r <= kPathRows; ++r) {
            PathRecord rec;
            rec.FolderText = copy.folder[r - 1];
            rec.LengthText = LengthAsDecimal(copy.recl[r - 1]);
            rec.FileNameText = copy.fileName[r - 1];
            rec.Drive = copy.drive;
            records << rec.encode();
        }
        // The new file replaces the old one only once it is whole.
        QString why;
        if (!writeRecordsWhole(Unshown::NewFile, path, len, records, &why)) fail(why);
        say(QStringLiteral("Drive File Made Successfully"));
        return 0;
    });
}

int16_t OpenPathFile(FileAidTable& t) {
    return Trapped("comdba:03", trap::silent(), [&]() -> int16_t {
        QString path;
        int32_t len = 0;
        if (!existingPathFile(t, path, len)) return 1;
        RecordFile f;
        if (!f.open(path, len, RecordFile::NoCreate)) fail(f.error());
        // A short file brings in the rows it holds; the others keep their texts (among them
        // row 3, which names the file's own record length).
        t.shownRows = shownBytes(f, kPathRows);
        const QList<PathRecord> recs = readRecords(f, kPathRows);
        const int rows = static_cast<int>(recs.size());
        if (rows > 0) t.setTxtcurdrv(recs[0].Drive);
        for (int r = 1; r <= rows; ++r) {
            t.setTxt(r - 1, recs[r - 1].FolderText);
            t.setTxtrecl(r - 1, recs[r - 1].LengthText);
            t.setTxtfilename(r - 1, recs[r - 1].FileNameText);
        }
        return 0;
    });
}

int16_t SavePathFile(FileAidTable& t) {
    return Trapped("comdba:04", trap::box(QStringLiteral("Paths Not Saved")), [&]() -> int16_t {
        QString path;
        int32_t len = 0;
        if (!existingPathFile(t, path, len)) return 1;
        // Every text must fit its one-byte field before any record is written.
        if (RefuseUnstorableText(QStringLiteral("txtcurdrv"), t.txtcurdrv())) return 1;
        for (int r = 0; r < kPathRows; ++r) {
            if (RefuseUnstorableText(controlName("txt", r), t.txt(r)) ||
                RefuseUnstorableText(controlName("txtrecl", r), t.txtrecl(r)) ||
                RefuseUnstorableText(controlName("txtfilename", r), t.txtfilename(r)))
                return 1;
        }
        const auto rows = [&](RecordFile& f) {
            const int64_t count = f.recordCount();
            QByteArray out;
            for (int r = 1; r <= kPathRows; ++r) {
                PathRecord rec = readRecord(f, count, r);
                if (r == 1) rec.Drive = t.txtcurdrv();
                rec.FolderText = t.txt(r - 1);
                rec.LengthText = t.txtrecl(r - 1);
                rec.FileNameText = t.txtfilename(r - 1);
                out += fitted(rec.encode(), len);
            }
            return out;
        };
        // A row shows its folder, length and file name as they stand, row 1 its drive too.
        const auto shows = [](int row, const QByteArray& record) {
            const PathRecord r = PathRecord::decode(record);
            return toAnsi(trimField(r.FolderText) + u'\n' + trimField(r.LengthText) + u'\n' + trimField(r.FileNameText) +
                          (row == 1 ? u'\n' + trimField(r.Drive) : QString()));
        };
        return saveShownRows(QStringLiteral("The path file's table"), path, len, t.shownRows, rows, [&] { OpenPathFile(t); },
                             shows);
    });
}

int16_t ChangePathFileDrive(FileAidTable& t) {
    return Trapped("comdba:05", trap::silent(), [&]() -> int16_t {
        if (!askYesNo(QStringLiteral(" Do You Want To Change?"))) return 1;
        QString path;
        int32_t len = 0;
        if (!existingPathFile(t, path, len)) return 1;
        const QString drive = trimBlanks(t.txtnewdrv());
        RecordFile f;
        if (!f.open(path, len, RecordFile::NoCreate)) fail(f.error());
        if (!heldForWriting(f)) return 1;
        PathRecord rec = readRecord(f, f.recordCount(), 1);
        rec.Drive = drive;
        writeRecord(Unshown::Afresh, f, 1, rec);
        f.close();
        t.setTxtcurdrv(drive);
        t.setTxtnewdrv(QString());
        return 0;
    });
}

namespace {
PathRecord driveRecord(const QString& folder, const QString& length) {
    PathRecord rec;
    rec.FolderText = folder;
    rec.LengthText = LengthAsDecimal(length);
    return rec;
}
bool existingDriveFile() {
    const QString path = QString::fromLatin1(kDriveFilePath);
    if (FileMissing(path) == 0) return true;
    say(path + QStringLiteral(" Drive File Not Found.Make Default Drive File?"));
    return false;
}
} // namespace

int16_t MakeDefaultDriveFile(const FoldersTable& t) {
    return Trapped("com2:02", trap::silent(), [&]() -> int16_t {
        const QString path = QString::fromLatin1(kDriveFilePath);
        // Yes makes the file anew; No writes over its first records and keeps any after them.
        const bool anew =
            FileMissing(path) != 0 || askYesNo(path + QStringLiteral(" Drive File Already Exist.Do You To Delete It?"));
        const FoldersTable::Copy copy = t.loadCopy();
        if (copy.folder.size() != kDriveRows) fail(QStringLiteral("No load-time copy"));
        QList<QByteArray> records;
        for (int r = 1; r <= kDriveRows; ++r) records << driveRecord(copy.folder[r - 1], copy.recl[r - 1]).encode();
        // The file is replaced only once it is whole.
        QString why;
        const int len = PathRecord::kDriveFileLength;
        if (!(anew ? writeRecordsWhole(Unshown::NewFile, path, len, records, &why) : writeLeadingRecords(Unshown::NewFile, path, len, records, &why)))
            fail(why);
        say(QStringLiteral("Drive File Made Successfully"));
        return 0;
    });
}

int16_t OpenDriveFile(FoldersTable& t) {
    return Trapped("com2:03", trap::silent(), [&]() -> int16_t {
        const QString path = QString::fromLatin1(kDriveFilePath);
        if (!existingDriveFile()) return 1;
        RecordFile f;
        if (!f.open(path, PathRecord::kDriveFileLength, RecordFile::NoCreate)) fail(f.error());
        t.shownRows = shownBytes(f, kDriveRows);
        const QList<PathRecord> recs = readRecords(f, kDriveRows);
        const int rows = static_cast<int>(recs.size());
        for (int r = 1; r <= rows; ++r) {
            t.setTxt(r - 1, trimField(recs[r - 1].FolderText));
            t.setTxtrecl(r - 1, LengthAsDecimal(recs[r - 1].LengthText));
        }
        return 0;
    });
}

int16_t SaveDriveFile(FoldersTable& t) {
    return Trapped("com2:04", trap::box(QStringLiteral("Drives Not Saved")), [&]() -> int16_t {
        const QString path = QString::fromLatin1(kDriveFilePath);
        if (!existingDriveFile()) return 1;
        for (int r = 0; r < kDriveRows; ++r) {
            if (RefuseUnstorableText(controlName("txt", r), t.txt(r)) ||
                RefuseUnstorableText(controlName("txtrecl", r), t.txtrecl(r)))
                return 1;
        }
        const auto rows = [&](RecordFile&) {
            QByteArray out;
            for (int r = 1; r <= kDriveRows; ++r)
                out += driveRecord(trimBlanks(t.txt(r - 1)), t.txtrecl(r - 1)).encode().left(PathRecord::kDriveFileLength);
            return out;
        };
        // A row shows its folder and its length as a number.
        const auto shows = [](int, const QByteArray& record) {
            const PathRecord r = PathRecord::decode(record);
            return toAnsi(trimField(r.FolderText) + u'\n' + LengthAsDecimal(r.LengthText));
        };
        if (saveShownRows(QStringLiteral("The drive file's table"), path, PathRecord::kDriveFileLength, t.shownRows, rows,
                          [&] { OpenDriveFile(t); }, shows) != 0)
            return 1;
        say(QStringLiteral("Saved Successfully"));
        return 0;
    });
}
