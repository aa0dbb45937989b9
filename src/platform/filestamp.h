#pragma once
// What a file was when a window listed from it: whether it stood there, its identity (device and
// inode), size and modification time to the nanosecond. Another copy of the suite on the same
// data folder changes a list behind an open window; the window compares its stamps when the user
// comes back to it and lists again only what changed.
#include <QList>
#include <QString>
#include <cstdint>

namespace plat {

struct FileStamp {
    QString hostPath;  // empty: a path refused, nothing stamped (never changes)
    bool exists = false;
    int64_t size = 0;
    int64_t mtimeNs = 0;
    uint64_t device = 0, inode = 0;

    // The file of a Windows path (resolved as every data path is), as it is now.
    static FileStamp of(const QString& windowsPath);
    static FileStamp ofHost(const QString& hostPath);
    bool operator==(const FileStamp&) const = default;
};

// Whether the file is no longer as stamped: made or removed, another size, another modification
// time, or another file put in its place (a whole rewrite moves a new file in).
bool changedSince(const FileStamp& stamp);
bool anyChangedSince(const QList<FileStamp>& stamps);

} // namespace plat
