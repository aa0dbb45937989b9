#include "recordfile.h"

#include "drivepaths.h"
#include "seams.h"
#include "textcodec.h"
#include "vbtext.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <filesystem>
#include <utility>
#include <vector>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {
int64_t g_freeBytes = -1;
constexpr int kLockWaitMs = 10000;
int g_lockWaitMs = kLockWaitMs;
std::function<void(const QString&)> g_unlockedWatch;
std::function<void(const QString&)> g_lockRuleWatch;
std::function<void(const QString&)> g_lockAwaitedWatch;
thread_local int t_triedOnce = 0;  // LocksTriedOnce alive on this thread
int g_otherCopy = 0;  // test seam: what is done now is another copy's
// The files this thread holds a FileLock on (one entry a lock), and how many the process holds.
struct Held {
    dev_t dev;
    ino_t ino;
    FileLock* by;
};
thread_local std::vector<Held> g_heldHere;
// Raised when a lock of this thread moves to the new file a whole rewrite put in place.
thread_local uint64_t g_lockMoves = 0;
std::atomic<int> g_heldCount{0};

// The marks this copy holds (lockAsMark): no other handle of this copy takes one, whatever the
// file system's locks would say (some let a second handle of the same process in).
struct Mark {
    dev_t dev;
    ino_t ino;
    const FileLock* by;
};
std::vector<Mark> g_marksHere;
std::mutex g_marksMutex;

bool markedHere(const struct stat& st) {
    const std::lock_guard hold(g_marksMutex);
    return std::any_of(g_marksHere.begin(), g_marksHere.end(), [&st](const Mark& m) { return m.dev == st.st_dev && m.ino == st.st_ino; });
}

void forgetMark(const FileLock* by) {
    const std::lock_guard hold(g_marksMutex);
    std::erase_if(g_marksHere, [by](const Mark& m) { return m.by == by; });
}

// The lock of this thread on the file at the path now; none for another copy's work.
FileLock* holderHere(const QString& hostPath) {
    if (g_otherCopy > 0 || g_heldHere.empty()) return nullptr;
    struct stat st {};
    if (::stat(QFile::encodeName(hostPath).constData(), &st) != 0) return nullptr;
    for (const Held& h : g_heldHere)
        if (h.dev == st.st_dev && h.ino == st.st_ino) return h.by;
    return nullptr;
}

void breach(const QString& what) {
    if (g_lockRuleWatch) g_lockRuleWatch(what);
    else qWarning().noquote() << what;
}


// The kind of thing that stands at a path when it is no regular file, in a message naming it.
constexpr const char* kStandsThere[] = {"A folder stands at ", "A pipe stands at ", "A socket stands at ",
                                        "A device stands at "};
constexpr const char* kNotAFile = " is not a file";
QString standsThere(mode_t mode, const QString& hostPath) {
    if (S_ISREG(mode)) return {};
    const auto said = [&](int kind) { return QLatin1String(kStandsThere[kind]) + hostPath; };
    if (S_ISDIR(mode)) return said(0);
    if (S_ISFIFO(mode)) return said(1);
    if (S_ISSOCK(mode)) return said(2);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return said(3);
    return hostPath + QLatin1String(kNotAFile);
}

// A write the disk-space seam may cut short, as a full disk would. The bytes go to the file's
// handle straight: a device left to report a short write alone gives no reason ("Unknown error").
bool writeBytes(QFileDevice& f, const QByteArray& bytes, QString& error) {
    if (!f.flush()) {
        error = f.errorString();
        return false;
    }
    const qint64 room = g_freeBytes >= 0 ? qMin<qint64>(bytes.size(), g_freeBytes) : bytes.size();
    const char* p = bytes.constData();
    for (qint64 left = room; left > 0;) {
        const ssize_t n = ::write(f.handle(), p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = systemErrorText(n < 0 ? errno : ENOSPC);
            return false;
        }
        p += n;
        left -= n;
    }
    if (g_freeBytes >= 0) {
        g_freeBytes -= room;
        if (room < bytes.size()) {
            error = systemErrorText(ENOSPC);
            return false;
        }
    }
    return true;
}
} // namespace

QString systemErrorText(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

QString notAFileReason(const QString& hostPath) {
    struct stat st {};
    if (::stat(QFile::encodeName(hostPath).constData(), &st) != 0) return {};
    return standsThere(st.st_mode, hostPath);
}

QString placeRefusal(const QString& windowsPath) {
    const HostPath hp = resolve(trimBlanks(windowsPath));
    if (!hp.ok) return hp.error;
    return windowsNames(notAFileReason(hp.path));
}

bool isPlaceRefusal(const QString& text) {
    if (text.startsWith(QLatin1String(kOutsideDrive)) || text.endsWith(QLatin1String(kNotAFile))) return true;
    return std::any_of(std::begin(kStandsThere), std::end(kStandsThere),
                       [&](const char* words) { return text.startsWith(QLatin1String(words)); });
}

bool openRegularFile(QFile& f, const QString& hostPath, QIODevice::OpenMode mode, QString* error, bool create,
                     bool ownerOnly) {
    const bool writing = mode & QIODevice::WriteOnly;
    int flags = O_CLOEXEC | O_NONBLOCK | (mode & QIODevice::ReadOnly ? (writing ? O_RDWR : O_RDONLY) : O_WRONLY);
    if (create) flags |= O_CREAT;
    int fd = -1;
    do fd = ::open(QFile::encodeName(hostPath).constData(), flags, ownerOnly ? 0600 : 0666);
    while (fd < 0 && errno == EINTR);
    const int openError = errno;
    QString why;
    struct stat st {};
    if (fd < 0) {
        // A pipe with no reader refuses a writer (ENXIO): say what stands there.
        why = notAFileReason(hostPath);
        if (why.isEmpty())
            why = QStringLiteral("%1 can't be opened%2: %3")
                      .arg(hostPath, writing ? QStringLiteral(" for writing") : QString(), systemErrorText(openError));
    } else if (::fstat(fd, &st) != 0) {
        why = QStringLiteral("%1 can't be opened: %2").arg(hostPath, systemErrorText(errno));
    } else {
        why = standsThere(st.st_mode, hostPath);
    }
    if (why.isEmpty()) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        f.setFileName(hostPath);
        if (f.open(fd, mode, QFileDevice::AutoCloseHandle)) return true;
        why = QStringLiteral("%1 can't be opened: %2").arg(hostPath, f.errorString());
    }
    if (fd >= 0) ::close(fd);
    if (error) *error = why;
    return false;
}

void setFreeDiskBytes(int64_t bytes) { g_freeBytes = bytes; }
int lockRetryMs(int tries, qint64 leftMs) {
    const int step = tries < 5 ? 1 << tries : 40;  // 1, 2, 4, 8, 16, then 40
    return int(qBound<qint64>(0, leftMs, qint64(step)));
}

void setUnlockedWriteWatch(std::function<void(const QString& name)> watch) { g_unlockedWatch = std::move(watch); }
void setLockRuleWatch(std::function<void(const QString& what)> watch) { g_lockRuleWatch = std::move(watch); }
void actAsAnotherCopy(bool on) { g_otherCopy += on ? 1 : -1; }
int heldFileLocks() { return g_heldCount.load(); }

void boxOpening(const QString& text) {
    if (g_heldCount.load() > 0)
        breach(QStringLiteral("A box opened while this copy holds a file's lock (the next write of that file would "
                              "wait on itself): %1")
                   .arg(text));
}
void setLockWait(int milliseconds) { g_lockWaitMs = milliseconds < 0 ? kLockWaitMs : milliseconds; }
LocksTriedOnce::LocksTriedOnce() { ++t_triedOnce; }
LocksTriedOnce::~LocksTriedOnce() { --t_triedOnce; }
void setLockAwaitedWatch(std::function<void(const QString& hostPath)> watch) { g_lockAwaitedWatch = std::move(watch); }

LockWaitWatch::LockWaitWatch(Notice notice, std::function<void()> meanwhile)
    : m_before(services().awaitingLock), m_meanwhileBefore(services().awaitingLockGoesOn) {
    // The newest watch is told first, then those it stands in front of.
    services().awaitingLock = [notice = std::move(notice), before = m_before](bool waiting) {
        if (notice) notice(waiting);
        if (before) before(waiting);
    };
    if (meanwhile)
        services().awaitingLockGoesOn = [meanwhile = std::move(meanwhile), before = m_meanwhileBefore] {
            meanwhile();
            if (before) before();
        };
}

// Watches end in the order opposite to their start, so the seam is as before this one.
LockWaitWatch::~LockWaitWatch() {
    services().awaitingLock = m_before;
    services().awaitingLockGoesOn = m_meanwhileBefore;
}

namespace {
QString inUse(const QString& hostPath) {
    return QStringLiteral("%1 is in use by another copy of the suite; try again").arg(hostPath);
}

// Shows the wait through the seam from its start until the lock is got or given up.
struct LockWaitShown {
    bool shown = false;
    void start(const QString& hostPath) {
        if (shown) return;
        shown = true;
        if (g_lockAwaitedWatch) g_lockAwaitedWatch(hostPath);
        if (const auto& w = services().awaitingLock) w(true);
    }
    ~LockWaitShown() {
        if (!shown) return;
        if (const auto& w = services().awaitingLock) w(false);
    }
};
} // namespace

bool FileLock::lock(const QString& hostPath) {
    unlock();
    m_error.clear();
    if (holderHere(hostPath)) {
        m_error = QStringLiteral("%1 is locked by this copy of the suite already: a second lock on it would wait on "
                                 "itself")
                      .arg(hostPath);
        breach(m_error);
        return false;
    }
    const QByteArray path = QFile::encodeName(hostPath);
    const QDeadlineTimer deadline(t_triedOnce > 0 ? 0 : g_lockWaitMs);
    LockWaitShown waiting;
    for (;;) {
        // Never waits on a pipe: only a regular file is locked.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            const int why = errno;
            m_error = notAFileReason(hostPath);  // a socket can't be opened at all
            if (m_error.isEmpty()) m_error = QStringLiteral("%1: %2").arg(hostPath, systemErrorText(why));
            return false;
        }
        struct stat kind {};
        if (::fstat(fd, &kind) != 0) {
            m_error = QStringLiteral("%1: %2").arg(hostPath, systemErrorText(errno));
            ::close(fd);
            return false;
        }
        if (!S_ISREG(kind.st_mode)) {
            m_error = standsThere(kind.st_mode, hostPath);
            ::close(fd);
            return false;
        }
        if (g_otherCopy == 0 && markedHere(kind)) {
            m_error = inUse(hostPath);
            ::close(fd);
            return false;
        }
        for (int tries = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0;) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK || deadline.hasExpired()) {
                m_error = errno == EWOULDBLOCK ? inUse(hostPath) : QStringLiteral("%1: %2").arg(hostPath, systemErrorText(errno));
                ::close(fd);
                return false;
            }
            waiting.start(hostPath);
            if (const auto& goesOn = services().awaitingLockGoesOn) goesOn();
            QThread::msleep(lockRetryMs(tries++, deadline.remainingTime()));
        }
        // A whole-file rewrite puts a new file in its place: the lock on the old one guards nothing.
        struct stat held {}, now {};
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &now) == 0 && held.st_ino == now.st_ino &&
            held.st_dev == now.st_dev) {
            m_fd = fd;
            if (g_otherCopy == 0) {
                m_ours = true;
                g_heldHere.push_back({held.st_dev, held.st_ino, this});
                ++g_heldCount;
            }
            return true;
        }
        ::close(fd);
        if (deadline.hasExpired()) {
            m_error = inUse(hostPath);
            return false;
        }
    }
}

bool FileLock::lockAsMark(const QString& hostPath) {
    if (!lock(hostPath)) return false;
    if (struct stat st {}; m_ours && ::fstat(m_fd, &st) == 0) {
        const std::lock_guard hold(g_marksMutex);
        g_marksHere.push_back({st.st_dev, st.st_ino, this});
    }
    if (m_ours) {
        const auto at = std::find_if(g_heldHere.begin(), g_heldHere.end(), [this](const Held& h) { return h.by == this; });
        if (at != g_heldHere.end()) g_heldHere.erase(at);
        --g_heldCount;
        m_ours = false;
    }
    return true;
}

void FileLock::unlock() {
    if (m_fd >= 0) {
        forgetMark(this);
        if (m_ours) {
            const auto at = std::find_if(g_heldHere.begin(), g_heldHere.end(), [this](const Held& h) { return h.by == this; });
            if (at != g_heldHere.end()) g_heldHere.erase(at);
            --g_heldCount;
        }
        ::close(m_fd);  // closing the only handle of the lock releases it
    }
    m_fd = -1;
    m_ours = false;
}

void FileLock::moveTo(int fd) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        return;
    }
    // A copy that got the old file's lock meanwhile finds another file at the path, and waits
    // on this one.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
    ++g_lockMoves;
    for (Held& h : g_heldHere)
        if (h.by == this) h.dev = st.st_dev, h.ino = st.st_ino;
}

bool RecordFile::open(const QString& windowsPath, int recordLength, Create create) {
    const HostPath hp = resolve(windowsPath);
    if (!hp.ok) { m_error = hp.error; return false; }
    const bool ok = openHost(hp.path, recordLength, create);
    m_name = windowsPath;
    return ok;
}

bool RecordFile::openHost(const QString& hostPath, int recordLength, Create create) {
    close();
    m_error.clear();
    m_lockMoves = g_lockMoves;
    m_name = m_host = hostPath;
    // A length typed into a table box can be anything; records are at most 32767 bytes long.
    if (recordLength <= 0 || recordLength > kMaxRecordLength) {
        m_error = QStringLiteral("Bad record length: %1").arg(recordLength);
        return false;
    }
    // A folder, pipe, device or socket is no record file; a pipe would hold the program for ever.
    if (const QString why = notAFileReason(hostPath); !why.isEmpty()) {
        m_error = why;
        return false;
    }
    m_len = recordLength;
    const bool existed = QFileInfo::exists(hostPath);
    if (!existed && create == NoCreate) { m_error = QStringLiteral("File not found: %1").arg(hostPath); return false; }
    m_writable = m_made = !existed;
    // Unbuffered: the writes go to the handle straight, and a read never sees bytes from before them.
    return openRegularFile(m_file, hostPath, (existed ? QIODevice::ReadOnly : QIODevice::ReadWrite) | QIODevice::Unbuffered,
                           &m_error, !existed, create == OwnerOnly);
}

void RecordFile::dropIfMadeEmpty() {
    if (!m_made || !m_file.isOpen() || m_file.size() != 0) return;
    close();
    QFile::remove(m_host);
}

void RecordFile::close() {
    if (m_file.isOpen()) m_file.close();
    m_touched = false;
    m_lock.unlock();
    m_writable = m_made = false;
}

bool RecordFile::reopen(QIODevice::OpenMode mode) {
    m_file.close();
    m_lockMoves = g_lockMoves;
    return openRegularFile(m_file, m_host, mode | QIODevice::Unbuffered, &m_error);
}

bool RecordFile::writable() {
    if (!m_file.isOpen()) { m_error = QStringLiteral("Not open"); return false; }
    if (m_writable) return true;
    if (reopen(QIODevice::ReadWrite)) {
        m_writable = true;
        return true;
    }
    const QString why = m_error;
    // Still readable as it was.
    if (!reopen(QIODevice::ReadOnly)) m_error = why + QStringLiteral("; nor read any more");
    else m_error = why;
    return false;
}

bool RecordFile::lock() {
    if (!m_file.isOpen()) { m_error = QStringLiteral("Not open"); return false; }
    if (m_lock.isLocked()) return true;
    // Another handle of this thread holds it: what was read before may be stale, so it is
    // read afresh from the file there now.
    if (holderHere(m_host)) return !m_touched || reopen(m_writable ? QIODevice::ReadWrite : QIODevice::ReadOnly);
    if (!m_lock.lock(m_host)) { m_error = m_lock.error(); return false; }
    // Opened afresh when it must be: bytes read before the lock may be stale, and a whole-file
    // rewrite may have put another file in its place meanwhile.
    struct stat held {}, mine {};
    if (!m_touched && ::fstat(m_lock.handle(), &held) == 0 && ::fstat(m_file.handle(), &mine) == 0 &&
        held.st_ino == mine.st_ino && held.st_dev == mine.st_dev)
        return true;
    if (!reopen(m_writable ? QIODevice::ReadWrite : QIODevice::ReadOnly)) {
        m_lock.unlock();
        return false;
    }
    return true;
}

bool RecordFile::lockForWrite(FileLock& own) {
    if (m_lock.isLocked()) return true;
    // Another handle of this thread holds it: no other copy writes meanwhile, and waiting on
    // it here would wait on ourselves.
    if (holderHere(m_host)) return true;
    if (g_unlockedWatch && g_otherCopy == 0) g_unlockedWatch(m_name);
    if (!own.lock(m_host)) {
        m_error = own.error();
        return false;
    }
    // A whole-file rewrite put another file in its place since it was opened: the write goes
    // to the file there now.
    struct stat held {}, mine {};
    if (::fstat(own.handle(), &held) == 0 && ::fstat(m_file.handle(), &mine) == 0 && held.st_ino == mine.st_ino &&
        held.st_dev == mine.st_dev)
        return true;
    return reopen(m_writable ? QIODevice::ReadWrite : QIODevice::ReadOnly);
}

bool RecordFile::followRewrite() {
    if (m_lockMoves == g_lockMoves || !m_file.isOpen()) return true;
    m_lockMoves = g_lockMoves;
    struct stat there {}, mine {};
    if (::stat(QFile::encodeName(m_host).constData(), &there) != 0 || ::fstat(m_file.handle(), &mine) != 0 ||
        (there.st_ino == mine.st_ino && there.st_dev == mine.st_dev))
        return true;
    return reopen(m_writable ? QIODevice::ReadWrite : QIODevice::ReadOnly);
}

bool RecordFile::readHeld(int64_t n, QByteArray& out) {
    out = QByteArray(m_len, '\0');
    m_touched = true;
    if (!m_file.isOpen() || n < 1) { m_error = QStringLiteral("Bad record number"); return false; }
    if (!followRewrite()) return false;
    const int64_t pos = (n - 1) * m_len;
    if (pos >= m_file.size()) return true;
    if (!m_file.seek(pos)) { m_error = m_file.errorString(); return false; }
    const QByteArray got = m_file.read(m_len);
    if (got.isNull() && m_file.error() != QFileDevice::NoError) { m_error = m_file.errorString(); return false; }
    std::memcpy(out.data(), got.constData(), static_cast<size_t>(got.size()));
    return true;
}

bool RecordFile::read(int64_t n, QByteArray& out) {
    if (!readHeld(n, out)) return false;
    const int64_t size = m_file.size(), pos = (n - 1) * m_len;
    if (pos < size && pos + m_len > size) {
        m_error = QStringLiteral("Damaged: %1 ends inside record %2").arg(m_name).arg(n);
        return false;
    }
    return true;
}

QByteArray RecordFile::read(int64_t n) {
    QByteArray out;
    if (!read(n, out)) return {};
    return out;
}

bool RecordFile::write(Unshown, int64_t n, const QByteArray& record) { return writeAt(n, fitted(record, m_len)); }

bool RecordFile::writeRun(Unshown, int64_t n, const QByteArray& records) {
    if (m_len <= 0) { m_error = QStringLiteral("Bad record length"); return false; }
    const qsizetype whole = (records.size() + m_len - 1) / m_len * m_len;
    return writeAt(n, whole == records.size() ? records : fitted(records, int(whole)));
}

bool RecordFile::writeAt(int64_t n, const QByteArray& rec) {
    if (!m_file.isOpen() || n < 1) { m_error = QStringLiteral("Bad record number"); return false; }
    if (!followRewrite() || !writable()) return false;
    FileLock own;
    if (!lockForWrite(own)) return false;
    m_touched = true;
    const int64_t len = rec.size();
    const int64_t pos = (n - 1) * m_len;
    const int64_t before = m_file.size();
    if (pos > before) {
        if (!m_file.resize(pos)) { m_error = m_file.errorString(); return false; }
    }
    // What the write covers of the file as it stands, put back if the write fails part way.
    QByteArray was;
    if (pos < before && (!m_file.seek(pos) || (was = m_file.read(qMin<int64_t>(len, before - pos))).size() != qMin<int64_t>(len, before - pos))) {
        m_error = m_file.errorString();
        return false;
    }
    bool ok = m_file.seek(pos);
    if (!ok) m_error = m_file.errorString();
    else ok = writeBytes(m_file, rec, m_error);
    if (ok && !m_file.flush()) { m_error = m_file.errorString(); ok = false; }
    if (!ok) {
        // Bytes the disk refused stay in the file's write buffer, and the next write or the
        // close would send them out at that write's place: the file is opened afresh to drop them.
        const QString why = m_error;
        if (!reopen(QIODevice::ReadWrite)) return false;
        m_error = why;
        // A record that did not go in whole leaves no gap or stub behind it: the file keeps its
        // length and the bytes it had.
        if (!was.isEmpty() && m_file.seek(pos)) {
            m_file.write(was);
            m_file.flush();
        }
        if (m_file.size() > before) m_file.resize(before);
    }
    return ok;
}

bool RecordFile::restore(Unshown, int64_t length, int64_t n, const QByteArray& old) {
    if (!writable()) return false;
    FileLock own;
    if (!lockForWrite(own)) return false;
    bool ok = true;
    if (n >= 1 && !old.isEmpty() && (n - 1) * m_len < length) {
        ok = m_file.seek((n - 1) * m_len) && m_file.write(old) == old.size() && m_file.flush();
    }
    if (m_file.size() != length) ok = m_file.resize(length) && ok;
    if (!ok) m_error = m_file.errorString();
    return ok;
}

int64_t RecordFile::size() const { return m_file.isOpen() ? m_file.size() : 0; }

bool RecordFile::clear(Unshown) {
    if (!writable()) return false;
    FileLock own;
    if (!lockForWrite(own)) return false;
    if (!m_file.resize(0)) { m_error = m_file.errorString(); return false; }
    return true;
}

namespace {
// A temporary file beside a target is named after it, so that what a killed write left of it is
// known as the target's own, and its writer holds a lock on it for as long as it lives.
QString besidePrefix(const QString& hostTarget) {
    const QFileInfo fi(hostTarget);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".kvwrite-");
}

void holdWhileWriting(int fd) {
    if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);
}

// The temporaries of earlier writes of the target that no living writer holds: a write that was
// killed or cut off left them. A writer still at work (another copy) keeps its own.
void dropLeftovers(const QString& hostTarget) {
    const QString prefix = besidePrefix(hostTarget);
    const QFileInfo at(prefix);
    const QStringList names = QDir(at.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(at.fileName())) continue;
        const QString path = at.absolutePath() + u'/' + name;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat kind {};
        if (::fstat(fd, &kind) == 0 && S_ISREG(kind.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
    }
}

// The bytes in a temporary file beside the path, or nothing beside it. `like`: a file whose
// permissions the new one takes instead of those `create` gives.
std::unique_ptr<QTemporaryFile> besideFile(const QString& hostPath, const QByteArray& bytes, QString& why,
                                           RecordFile::Create create, const QString& like = {}) {
    auto tmp = std::make_unique<QTemporaryFile>(besidePrefix(hostPath) + QStringLiteral("XXXXXX"));
    if (!tmp->open()) {
        why = tmp->errorString();
        return nullptr;
    }
    holdWhileWriting(tmp->handle());
    // A temporary file is the owner's only; a shared file is readable as a new one would be,
    // and a file rewritten keeps its own.
    if (!like.isEmpty())
        tmp->setPermissions(QFileInfo(like).permissions());
    else if (create == RecordFile::Shared)
        tmp->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // On the disk before the rename, so a crash leaves the old file or the whole new one.
    if (!writeBytes(*tmp, bytes, why) || !tmp->flush() || ::fsync(tmp->handle()) != 0) {
        if (why.isEmpty()) why = tmp->errorString();
        return nullptr;
    }
    return tmp;
}

// The temporary file takes the path's place; a link there is replaced, not written through.
bool putInPlace(QTemporaryFile& tmp, const QString& hostPath, QString& why) {
    std::error_code ec;
    std::filesystem::rename(tmp.fileName().toStdString(), hostPath.toStdString(), ec);
    if (ec) {
        why = QString::fromStdString(ec.message());
        return false;
    }
    tmp.setAutoRemove(false);
    dropLeftovers(hostPath);
    return true;
}

// The bytes beside the path, then in its place: a link there is replaced by the new file, never
// written through. A lock `held` on the old file goes to the new one, which its writer held
// locked before it stood at the path, so no other copy locks it in between.
bool writeBeside(const QString& hostPath, const QByteArray& bytes, QString& why, RecordFile::Create create,
                 const QString& like = {}, FileLock* held = nullptr) {
    const std::unique_ptr<QTemporaryFile> tmp = besideFile(hostPath, bytes, why, create, like);
    if (!tmp) return false;
    const int keep = held && held->isLocked() ? ::fcntl(tmp->handle(), F_DUPFD_CLOEXEC, 0) : -1;
    if (!putInPlace(*tmp, hostPath, why)) {
        if (keep >= 0) ::close(keep);
        return false;
    }
    if (keep >= 0) held->moveTo(keep);
    return true;
}
} // namespace

BesideFile::BesideFile(const QString& hostTarget) : m_target(hostTarget) {
    const QFileInfo fi(hostTarget);
    const QString suffix = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    QTemporaryFile reserve(besidePrefix(hostTarget) + QStringLiteral("XXXXXX") + suffix);
    reserve.setAutoRemove(false);
    if (!reserve.open()) return;
    reserve.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    m_path = reserve.fileName();
    // Held by its own handle: the writer opens and closes the file as it likes.
    m_hold = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    holdWhileWriting(m_hold);
}

BesideFile::~BesideFile() { cancel(); }

void BesideFile::cancel() {
    if (!m_path.isEmpty()) QFile::remove(m_path);
    m_path.clear();
    release();
}

void BesideFile::release() {
    if (m_hold >= 0) ::close(m_hold);
    m_hold = -1;
}

bool BesideFile::finish(QString* error) {
    QString why;
    if (m_path.isEmpty()) why = QStringLiteral("Nothing was written for %1").arg(m_target);
    else if (QFileInfo(m_path).size() <= 0) why = QStringLiteral("Nothing was written for %1").arg(m_target);
    else if (QFileInfo(m_target).isDir()) why = QStringLiteral("A folder stands at %1").arg(m_target);
    else {
        QFile written(m_path);
        if (written.open(QIODevice::ReadWrite)) ::fsync(written.handle());
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(m_path).toStdString(), QFile::encodeName(m_target).toStdString(), ec);
        if (!ec) {
            m_path.clear();
            release();
            dropLeftovers(m_target);
            return true;
        }
        why = QString::fromStdString(ec.message());
    }
    cancel();
    if (error) *error = why;
    return false;
}

PendingFile::~PendingFile() = default;

bool PendingFile::write(Unshown, const QString& windowsPath, const QByteArray& bytes, QString* error) {
    m_tmp.reset();
    QString why;
    const HostPath hp = resolve(windowsPath);
    if (!hp.ok) why = hp.error;
    else if (const QString there = notAFileReason(hp.path); !there.isEmpty()) why = there;
    else m_tmp = besideFile(hp.path, bytes, why, RecordFile::Shared);
    m_target = hp.path;
    if (!m_tmp && error) *error = why;
    return m_tmp != nullptr;
}

bool PendingFile::commit(QString* error) {
    QString why = QStringLiteral("Nothing to write");
    const bool ok = m_tmp && putInPlace(*m_tmp, m_target, why);
    m_tmp.reset();
    if (!ok && error) *error = why;
    return ok;
}

namespace {
// Locks an existing file for a whole rewrite: another copy adding a record to it waits until
// the new file stands in its place. A lock this thread holds on it is joined, not waited on.
// `held`: the lock that holds it then (that one or `own`), none for a file not there yet.
bool lockForRewrite(FileLock& own, FileLock*& held, const QString& hostPath, QString* error) {
    held = nullptr;
    if (!QFileInfo(hostPath).isFile()) return true;
    if ((held = holderHere(hostPath))) return true;
    if (!own.lock(hostPath)) {
        if (error) *error = own.error();
        return false;
    }
    held = &own;
    return true;
}

// The whole-file write under a lock its caller holds (`held`, which then holds the new file).
bool writeWholeLocked(const QString& hostPath, const QByteArray& bytes, QString* error, RecordFile::Create create,
                      FileLock* held) {
    QString why;
    const bool existed = QFileInfo::exists(hostPath);
    if (QFileInfo(hostPath).isSymLink() && create != RecordFile::NoCreate) {
        if (writeBeside(hostPath, bytes, why, create, {}, held)) return true;
    } else if (const QString there = notAFileReason(hostPath); !there.isEmpty()) {
        why = there;
    } else if (!existed && create == RecordFile::NoCreate) {
        why = QStringLiteral("File not found: %1").arg(hostPath);
    } else {
        // A file rewritten keeps its permissions.
        if (writeBeside(hostPath, bytes, why, create, existed ? hostPath : QString(), held)) return true;
    }
    if (error) *error = why;
    return false;
}
} // namespace

bool RecordFile::replaceWhole(Unshown, const QByteArray& bytes) {
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("Not open");
        return false;
    }
    FileLock own;
    if (!lockForWrite(own)) return false;
    FileLock* held = m_lock.isLocked() ? &m_lock : own.isLocked() ? &own : holderHere(m_host);
    QString why;
    if (!writeWholeLocked(m_host, bytes, &why, RecordFile::Shared, held)) {
        m_error = why;
        return false;
    }
    m_touched = true;
    m_writable = false;
    return reopen(QIODevice::ReadOnly);
}

bool writeWholeHostFile(Unshown, const QString& hostPath, const QByteArray& bytes, QString* error, RecordFile::Create create) {
    FileLock own;
    FileLock* held = nullptr;
    return lockForRewrite(own, held, hostPath, error) && writeWholeLocked(hostPath, bytes, error, create, held);
}

bool writeWholeFile(Unshown why, const QString& windowsPath, const QByteArray& bytes, QString* error, RecordFile::Create create) {
    const HostPath hp = resolve(windowsPath);
    if (!hp.ok) {
        if (error) *error = hp.error;
        return false;
    }
    return writeWholeHostFile(why, hp.path, bytes, error, create);
}

namespace {
bool recordsWhole(const QString& windowsPath, int recordLength, const QList<QByteArray>& records, bool keepRest,
                  QString* error) {
    if (recordLength <= 0 || recordLength > RecordFile::kMaxRecordLength) {
        if (error) *error = QStringLiteral("Bad record length: %1").arg(recordLength);
        return false;
    }
    QByteArray all;
    all.reserve(qsizetype(recordLength) * records.size());
    for (const QByteArray& r : records) all += fitted(r, recordLength);
    const HostPath hp = resolve(windowsPath);
    if (!hp.ok) {
        if (error) *error = hp.error;
        return false;
    }
    // What lies after the records is read under the same lock as the rewrite.
    FileLock own;
    FileLock* held = nullptr;
    if (!lockForRewrite(own, held, hp.path, error)) return false;
    if (keepRest) {
        QFile old;
        if (QFileInfo::exists(hp.path)) {
            if (!openRegularFile(old, hp.path, QIODevice::ReadOnly, error)) return false;
            all += old.readAll().mid(all.size());
        }
    }
    return writeWholeLocked(hp.path, all, error, RecordFile::Shared, held);
}
} // namespace

bool writeRecordsWhole(Unshown, const QString& windowsPath, int recordLength, const QList<QByteArray>& records, QString* error) {
    return recordsWhole(windowsPath, recordLength, records, false, error);
}

bool writeLeadingRecords(Unshown, const QString& windowsPath, int recordLength, const QList<QByteArray>& records,
                         QString* error) {
    return recordsWhole(windowsPath, recordLength, records, true, error);
}

int64_t RecordFile::recordCount() const {
    if (!m_file.isOpen() || m_len <= 0) return 0;
    return (m_file.size() + m_len - 1) / m_len;
}

int64_t RecordFile::wholeRecords() const {
    if (!m_file.isOpen() || m_len <= 0) return 0;
    return m_file.size() / m_len;
}

QString RecordFile::cutDamage() const {
    if (!m_file.isOpen() || m_len <= 0 || m_file.size() % m_len == 0) return {};
    return QStringLiteral("Damaged: %1 ends inside record %2").arg(m_name).arg(m_file.size() / m_len + 1);
}

namespace {
void ensure(QByteArray& rec, int end) {
    if (rec.size() < end) rec.append(QByteArray(end - rec.size(), '\0'));
}
template <typename T> T getLE(const QByteArray& rec, int off) {
    unsigned char buf[sizeof(T)] = {};
    for (size_t i = 0; i < sizeof(T); ++i)
        if (off + static_cast<int>(i) < rec.size()) buf[i] = static_cast<unsigned char>(rec[off + static_cast<int>(i)]);
    return qFromLittleEndian<T>(buf);
}
template <typename T> void putLE(QByteArray& rec, int off, T v) {
    ensure(rec, off + static_cast<int>(sizeof(T)));
    qToLittleEndian<T>(v, rec.data() + off);
}
} // namespace

int16_t getI16(const QByteArray& r, int o) { return getLE<int16_t>(r, o); }
int32_t getI32(const QByteArray& r, int o) { return getLE<int32_t>(r, o); }
float getF32(const QByteArray& r, int o) { return getLE<float>(r, o); }
double getF64(const QByteArray& r, int o) { return getLE<double>(r, o); }
uint8_t getU8(const QByteArray& r, int o) { return o < r.size() ? static_cast<uint8_t>(r[o]) : 0; }
void putI16(QByteArray& r, int o, int16_t v) { putLE<int16_t>(r, o, v); }
void putI32(QByteArray& r, int o, int32_t v) { putLE<int32_t>(r, o, v); }
void putF32(QByteArray& r, int o, float v) { putLE<float>(r, o, v); }
void putF64(QByteArray& r, int o, double v) { putLE<double>(r, o, v); }
void putU8(QByteArray& r, int o, uint8_t v) { ensure(r, o + 1); r[o] = static_cast<char>(v); }

QString getText(const QByteArray& rec, int offset, int width) {
    QByteArray b = rec.mid(offset, width);
    if (b.size() < width) b.append(QByteArray(width - b.size(), '\0'));
    return fromAnsi(b);
}

void putText(QByteArray& rec, int offset, int width, const QString& text) {
    ensure(rec, offset + width);
    if (width <= 0) return;
    // As toAnsi(fixedWidth(text, width)), straight into the record: a page has hundreds of fields.
    const qsizetype n = std::min<qsizetype>(text.size(), width);
    char* out = rec.data() + offset;
    toAnsi(QStringView(text).first(n), out);
    std::memset(out + n, ' ', static_cast<size_t>(width - n));
}

QByteArray blankRecord(int length) { return QByteArray(length, '\0'); }

QByteArray fitted(const QByteArray& bytes, int length) {
    QByteArray b = bytes.left(length);
    ensure(b, length);
    return b;
}

RecordFile::TryLock RecordFile::tryLock() {
    // No wait at all: the lock fails at its first refusal, before it shows any wait.
    const int wait = std::exchange(g_lockWaitMs, 0);
    const bool got = lock();
    g_lockWaitMs = wait;
    if (got) return TryLock::Got;
    return m_error == inUse(m_host) ? TryLock::HeldElsewhere : TryLock::Failed;
}
} // namespace plat
