/*
 * Stamps a file with what stat reports and later compares a fresh stamp against it. A file or
 * folder modified under three seconds before stamping also gets a content hash, since another
 * write could leave the stat fields alike. A missing file still gets a stamp with its path, so its
 * creation counts as a change.
 */
#include "filestamp.h"

#include "drivepaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <sys/stat.h>

namespace plat {
namespace {
// Wider than the coarsest modification time of the file systems a data folder lies on (FAT's two
// seconds), with a clock a little apart on a shared drive.
constexpr int64_t kRecentNs = 3'000'000'000;

int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return int64_t(t.tv_sec) * 1'000'000'000 + int64_t(t.tv_nsec);
}

// A folder's content is the names it holds.
QByteArray contentHash(const QString& hostPath) {
    if (QFileInfo(hostPath).isDir()) {
        const QStringList names = QDir(hostPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        // A file name cannot hold a NUL, so two different lists never join to the same text.
        return QCryptographicHash::hash(names.join(QChar(0)).toUtf8(), QCryptographicHash::Sha1);
    }
    QFile f(hostPath);
    // Not empty, so the stamp still counts as recent and the file becoming readable shows as a
    // change.
    if (!f.open(QIODevice::ReadOnly)) return QByteArrayLiteral("unreadable");
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(&f);
    return h.result();
}

bool sameFile(const FileStamp& a, const FileStamp& b) {
    return a.exists == b.exists && a.size == b.size && a.mtimeNs == b.mtimeNs && a.device == b.device && a.inode == b.inode;
}
} // namespace

FileStamp FileStamp::ofHost(const QString& hostPath) {
    FileStamp s;
    s.hostPath = hostPath;
    if (hostPath.isEmpty()) return s;
    // Read before stat, so a write in between gives a negative age and still counts as recent.
    const int64_t taken = nowNs();
    struct stat st {};
    if (::stat(QFile::encodeName(hostPath).constData(), &st) != 0) return s;
    s.exists = true;
    s.size = int64_t(st.st_size);
    s.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + int64_t(st.st_mtim.tv_nsec);
    s.device = uint64_t(st.st_dev);
    s.inode = uint64_t(st.st_ino);
    // An age of 2 s is hashed, 5 s is not; pipes and devices are left out, as reading one could
    // block.
    if ((S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) && taken - s.mtimeNs < kRecentNs) s.recentContent = contentHash(hostPath);
    return s;
}

FileStamp FileStamp::of(const QString& windowsPath) {
    const HostPath p = resolve(windowsPath);
    return p.ok ? ofHost(p.path) : FileStamp{};
}

bool changedSince(const FileStamp& stamp) {
    if (stamp.hostPath.isEmpty()) return false;
    const FileStamp now = FileStamp::ofHost(stamp.hostPath);
    if (!sameFile(now, stamp)) return true;
    if (stamp.recentContent.isEmpty()) return false;
    // The file may have aged past three seconds since, leaving the fresh stamp without a hash, so
    // it is computed here.
    return (now.recentContent.isEmpty() ? contentHash(stamp.hostPath) : now.recentContent) != stamp.recentContent;
}

bool anyChangedSince(const QList<FileStamp>& stamps) {
    for (const FileStamp& s : stamps)
        if (changedSince(s)) return true;
    return false;
}

} // namespace plat
