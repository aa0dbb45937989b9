#include "filestamp.h"

#include "drivepaths.h"

#include <QFile>
#include <sys/stat.h>

namespace plat {

FileStamp FileStamp::ofHost(const QString& hostPath) {
    FileStamp s;
    s.hostPath = hostPath;
    if (hostPath.isEmpty()) return s;
    struct stat st {};
    if (::stat(QFile::encodeName(hostPath).constData(), &st) != 0) return s;
    s.exists = true;
    s.size = int64_t(st.st_size);
    s.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + int64_t(st.st_mtim.tv_nsec);
    s.device = uint64_t(st.st_dev);
    s.inode = uint64_t(st.st_ino);
    return s;
}

FileStamp FileStamp::of(const QString& windowsPath) {
    const HostPath p = resolve(windowsPath);
    return p.ok ? ofHost(p.path) : FileStamp{};
}

bool changedSince(const FileStamp& stamp) {
    if (stamp.hostPath.isEmpty()) return false;
    return FileStamp::ofHost(stamp.hostPath) != stamp;
}

bool anyChangedSince(const QList<FileStamp>& stamps) {
    for (const FileStamp& s : stamps)
        if (changedSince(s)) return true;
    return false;
}

} // namespace plat
