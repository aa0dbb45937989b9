#pragma once
// Files of fixed-length records addressed by record number from 1, and the fields inside a
// record: little-endian numbers and blank-padded Windows-1252 texts.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryFile>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>



namespace plat {

// The system's own words for an error number ("No space left on device", "Permission denied").
QString systemErrorText(int errorNumber);
// Why a path that exists is no file to read or write (a folder, pipe, device or socket stands
// there), naming it; empty for a regular file or nothing at all.
QString notAFileReason(const QString& hostPath);
// Why a Windows path's place holds nothing to read (a link or path that leads out of its drive, a
// folder, pipe, device or socket standing there), naming it as the user knows it; empty for a
// regular file or nothing at all. What stands there is said as such, never taken for a file missing.
QString placeRefusal(const QString& windowsPath);
// Whether a text is placeRefusal's (or notAFileReason's): nothing at that place can be read, nor
// written anew from what it holds.
bool isPlaceRefusal(const QString& text);
// Opens a host path that must be a regular file (links followed): anything else there is
// refused with notAFileReason's words and never waited on (a pipe would block the open); any
// other failure is told in the system's words. `create` makes a missing file (mode must write),
// readable and writable by its owner only with `ownerOnly`.
bool openRegularFile(QFile& f, const QString& hostPath, QIODevice::OpenMode mode, QString* error,
                     bool create = false, bool ownerOnly = false);

// An exclusive advisory lock on one file against other copies of the program, for an update
// that reads a count, writes a record and raises the count, or rewrites the whole file. A file
// replaced while the lock was awaited is locked afresh.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Waits for the lock on the existing file (ten seconds at most, then fails as in use),
    // showing the wait through the awaitingLock seam (and so to every LockWaitWatch). A file
    // this thread holds already is never waited on: it would wait on itself, so the call fails
    // at once as the programming error it is (told to the lock-rule watch). RecordFile and the
    // whole-file writers join such a lock instead.
    bool lock(const QString& hostPath);
    // The same for a mark held while a window lives (its files are its own while it runs): no
    // update waits on it, so it is not counted among the locks no box may stand under. While it
    // is held, no other lock of this copy takes the file (it is in use), whatever the file system.
    bool lockAsMark(const QString& hostPath);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }
    int handle() const { return m_fd; }
    QString error() const { return m_error; }
    // A whole rewrite put a new file at the path, locked by `fd` before it stood there: the lock
    // goes with it (this takes `fd`), and the old file's lock is let go.
    void moveTo(int fd);

private:
    int m_fd = -1;
    bool m_ours = false;  // counted among this copy's locks (not another copy's, in a test)
    QString m_error;
};

// How many file locks this copy of the program holds now. A box must not open while any is
// held: the user may leave it up, and every other write of that file waits meanwhile.
int heldFileLocks();
// Test seam: told of a breach of the lock rules, in words that say it (a box opened while this
// copy holds a file's lock; a lock awaited on a file this thread holds); none: a warning.
void setLockRuleWatch(std::function<void(const QString& what)> watch);
// Tells the lock-rule watch when a box opens while a file lock is held (the dialog seam calls it
// for every box).
void boxOpening(const QString& text);
// Test seam: while on (it nests), the locks taken and the writes made are another copy's, as a
// test plays that copy: this copy waits on such a lock as on another process's, the lock is not
// counted as held here, and such a write is no unlocked write of this copy.
void actAsAnotherCopy(bool on);

// While one lives on this thread, a lock another copy holds is tried once and never waited for:
// FileLock::lock() fails at once as "in use". A timer's save (plat::AutoSave) runs under one, so
// that no tick holds its window while another copy saves; the next tick tries again.
class LocksTriedOnce {
public:
    LocksTriedOnce();
    ~LocksTriedOnce();
    LocksTriedOnce(const LocksTriedOnce&) = delete;
    LocksTriedOnce& operator=(const LocksTriedOnce&) = delete;
};
// Test seam: told each time this copy starts to wait for a lock another copy holds (the host
// path), on the thread that waits; none: not told.
void setLockAwaitedWatch(std::function<void(const QString& hostPath)> watch);

// Shown while a lock waits for another copy of the suite: a window that saves puts one up so
// that the user sees it wait (the wait holds its event loop). It stands in the awaitingLock seam
// for its lifetime, in front of what was there, which is told too. `meanwhile`, when given, is
// called again and again while a wait lasts (awaitingLockGoesOn), so that the windows answer.
class LockWaitWatch {
public:
    using Notice = std::function<void(bool waiting)>;
    explicit LockWaitWatch(Notice notice, std::function<void()> meanwhile = {});
    ~LockWaitWatch();
    LockWaitWatch(const LockWaitWatch&) = delete;
    LockWaitWatch& operator=(const LockWaitWatch&) = delete;

private:
    Notice m_before;
    std::function<void()> m_meanwhileBefore;
};

// Why a raw write of a record file needs no two-copies check: it writes over nothing a user saw
// and edited. Every write outside the platform layer names one (the compiler asks for it); a save
// of what was shown goes through plat::writeIfAsShown (shownrecord.h) instead, and
// scripts/check-two-copies-table.py keeps the table of those saves whole from the code.
enum class Unshown {
    Append,     // new records after a count read under the same lock (and that count raised)
    NewFile,    // a file being made (missing, a default list, a new table): nothing shown of it
    WholeFile,  // a whole file put in place from what is not shown from it (an install, a copy, an export)
    Afresh,     // a record read and changed under the one lock it is written under, by what the
                // user chose (a mark, a count, a field named), never by what a screen showed
    Undo,       // this update's own write taken back after a failure
    Compared,   // the rest of a guarded save, in the function that compared what was shown
};

class RecordFile {
public:
    static constexpr int kMaxRecordLength = 32767;
    RecordFile() = default;
    ~RecordFile() { close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens a Windows path (a missing file is created empty; its folder must exist). An existing
    // file is opened for reading only and for writing at its first write, so a file that can be
    // read but not written (read-only, immutable) still reads.
    // OwnerOnly: a file this call creates is readable and writable by its owner only.
    // NoCreate: a missing file is an error (readers that must not leave an empty file behind).
    enum Create { Shared, OwnerOnly, NoCreate };
    bool open(const QString& windowsPath, int recordLength, Create create = Shared);
    bool openHost(const QString& hostPath, int recordLength, Create create = Shared);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    // Takes the file's lock (FileLock) until close: what is read after it is the file as it is
    // now, and no other copy writes it meanwhile. An update re-reads its count after this.
    // When another handle of this thread holds the file's lock already (an update that reads and
    // writes the file through more than one handle), it goes on under that one, never waiting
    // on itself. Holding it already, it holds on.
    bool lock();
    bool isLocked() const { return m_lock.isLocked(); }
    // Lets the lock go before close: a question asked between two updates waits with the file free.
    void unlock() { m_lock.unlock(); }

    // Record n (n >= 1). A record the file holds only in part is damage: the call fails with an
    // error naming the file, and `out` holds the bytes held, zeros after. A record wholly past
    // the end is an empty record: zeros, and success (a list or report not yet that long).
    bool read(int64_t n, QByteArray& out);
    QByteArray read(int64_t n);  // empty on failure
    // Record n as far as the file holds it, zeros after, for a record whose tail a shorter file
    // may lack by design (the settings record). Fails only when the file cannot be read.
    bool readHeld(int64_t n, QByteArray& out);
    // Every write (write, writeRun, clear, replaceWhole, restore) is made under the file's lock:
    // one made while this file holds none takes the lock for itself and lets it go after,
    // waiting and failing as lock() does. An update that reads before it writes takes lock() first.
    // Writes record n (padded with zeros or cut to the record length); the gap before it fills with zeros.
    [[nodiscard]] bool write(Unshown why, int64_t n, const QByteArray& record);
    // Records n, n + 1, ... in one write (the last padded with zeros to a whole record), as
    // write() writes one: on failure the file keeps its length and the bytes it had.
    [[nodiscard]] bool writeRun(Unshown why, int64_t n, const QByteArray& records);
    // Number of whole or partial records in the file.
    int64_t recordCount() const;
    // Number of whole records: a record the file holds only in part is none (a cut file).
    int64_t wholeRecords() const;
    // "Damaged: NAME ends inside record N" for a file cut inside a record; empty for whole records.
    QString cutDamage() const;
    int64_t size() const;
    // Empties the file (a damaged file that starts again).
    [[nodiscard]] bool clear(Unshown why);
    // Puts `bytes` in the file's place whole, under the lock this file holds: they go to a file
    // beside it that replaces it only once complete, so a write cut off midway leaves the old
    // file as it was. Afterwards this reads the new file, and the lock held on the old one (by
    // this file or another handle of this thread) holds the new one.
    [[nodiscard]] bool replaceWhole(Unshown why, const QByteArray& bytes);
    // After a first write that failed (a full disk): a file this open made and that is still
    // empty is closed and removed, so no empty file stands for one that was never written.
    void dropIfMadeEmpty();
    // Takes an add back: the file cut to the length it had before (bytes), or record n's old
    // bytes written back, without the disk-space seam (they need no new room).
    bool restore(Unshown why, int64_t length, int64_t n = 0, const QByteArray& old = {});
    int recordLength() const { return m_len; }
    // Why the last call failed, naming the file by the Windows path it was opened with.
    QString error() const { return m_host.isEmpty() || m_name == m_host ? m_error : QString(m_error).replace(m_host, m_name); }
    // The path as opened, for messages.
    QString name() const { return m_name; }

    // As lock(), tried once: a lock another copy holds now is not waited for (HeldElsewhere,
    // with lock()'s "in use" error). For a save made by a timer, which tries again at its next
    // turn rather than hold the window while it waits.
    enum class TryLock { Got, HeldElsewhere, Failed };
    TryLock tryLock();

private:
    bool writable();
    bool reopen(QIODevice::OpenMode mode);
    // The lock for one write when the caller holds none; false (with the error) when not got.
    bool lockForWrite(FileLock& own);
    bool writeAt(int64_t n, const QByteArray& rec);
    // Another handle of this thread rewrote the file whole under the lock held here: this reads
    // and writes the new file, not the old one.
    bool followRewrite();
    QFile m_file;
    FileLock m_lock;
    int m_len = 0;
    bool m_writable = false;
    bool m_touched = false;  // read or written since it was opened
    bool m_made = false;     // made by this open
    uint64_t m_lockMoves = 0;
    QString m_error;
    QString m_name;
    QString m_host;
};

// Test seam: told of every write made to a record file while neither it nor another handle of
// this thread holds the file's lock (the write then takes the lock alone), with the path the
// file was opened with; none: not told.
void setUnlockedWriteWatch(std::function<void(const QString& name)> watch);

// A whole file written at once (a default list, a new table, an export): the bytes go to a
// temporary file beside it, which replaces the file only once complete, so a failed or
// interrupted write leaves the old file as it was. OwnerOnly: a file this makes is the owner's only.
// Written under the file's lock; a lock this thread holds on it is joined, and then holds the new file.
[[nodiscard]] bool writeWholeFile(Unshown why, const QString& windowsPath, const QByteArray& bytes, QString* error = nullptr,
                    RecordFile::Create create = RecordFile::Shared);
[[nodiscard]] bool writeWholeHostFile(Unshown why, const QString& hostPath, const QByteArray& bytes, QString* error = nullptr,
                        RecordFile::Create create = RecordFile::Shared);
// The same for a file of records, each cut or zero-padded to the record length.
[[nodiscard]] bool writeRecordsWhole(Unshown why, const QString& windowsPath, int recordLength, const QList<QByteArray>& records,
                       QString* error = nullptr);
// Records 1 to n written over a file that may exist, the same way: what lies after them stays.
[[nodiscard]] bool writeLeadingRecords(Unshown why, const QString& windowsPath, int recordLength, const QList<QByteArray>& records,
                         QString* error = nullptr);

// A whole file that goes with another write (a question's text with its index record): the
// bytes wait in a temporary file beside it and replace the file only on commit(); a pending
// file never committed leaves the old one as it was and nothing beside it.
class PendingFile {
public:
    PendingFile() = default;
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    [[nodiscard]] bool write(Unshown why, const QString& windowsPath, const QByteArray& bytes, QString* error = nullptr);
    bool commit(QString* error = nullptr);

private:
    std::unique_ptr<QTemporaryFile> m_tmp;
    QString m_target;
};

// A file another writer makes (a printed PDF, a recorded sound) beside its target and moved
// into place only once complete: a failed or cancelled job leaves the target as it was, and a
// link at the target is replaced, never written through. Unfinished, it leaves nothing behind.
class BesideFile {
public:
    explicit BesideFile(const QString& hostTarget);
    ~BesideFile();
    BesideFile(const BesideFile&) = delete;
    BesideFile& operator=(const BesideFile&) = delete;
    // Where the writer writes: a hidden file in the target's folder with the target's extension;
    // empty when the folder can't take one.
    QString path() const { return m_path; }
    QString target() const { return m_target; }
    // Moves the written file into place; false (the target as it was) when nothing or an empty
    // file was written or the move failed.
    bool finish(QString* error = nullptr);
    // Drops what was written.
    void cancel();

private:
    void release();
    QString m_target, m_path;
    int m_hold = -1;  // the lock that marks the file as being written
};

// Milliseconds between the tries for a lock another copy holds, after `tries` tries with
// `leftMs` of the wait left: soon at first (a write about to end), then gently, never past the end.
int lockRetryMs(int tries, qint64 leftMs);

// Test seam: how long a lock held by another copy is waited for (ten seconds unless set);
// negative: the ten seconds again.
void setLockWait(int milliseconds);

// Test seam: the disk fills after this many more bytes written through the two above
// (a write that would pass it writes what fits, then fails); negative: no limit.
void setFreeDiskBytes(int64_t bytes);

// Field access inside one record; reads past the end give zeros/blanks, writes grow the record.
int16_t getI16(const QByteArray& rec, int offset);
int32_t getI32(const QByteArray& rec, int offset);
float getF32(const QByteArray& rec, int offset);
double getF64(const QByteArray& rec, int offset);
uint8_t getU8(const QByteArray& rec, int offset);
void putI16(QByteArray& rec, int offset, int16_t v);
void putI32(QByteArray& rec, int offset, int32_t v);
void putF32(QByteArray& rec, int offset, float v);
void putF64(QByteArray& rec, int offset, double v);
void putU8(QByteArray& rec, int offset, uint8_t v);
// Raw text of a field (not trimmed).
QString getText(const QByteArray& rec, int offset, int width);
// Blank-padded, cut at the width.
void putText(QByteArray& rec, int offset, int width, const QString& text);
QByteArray blankRecord(int length);  // all zero bytes
// The bytes cut or zero-padded to a length, as a record of that length holds them.
QByteArray fitted(const QByteArray& bytes, int length);
} // namespace plat
