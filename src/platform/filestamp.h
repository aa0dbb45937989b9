#pragma once
// What a file was when a window listed from it: whether it stood there, its identity (device and
// inode), size and modification time to the nanosecond. Another copy of the suite on the same
// data folder changes a list behind an open window; the window compares its stamps when the user
// comes back to it and lists again only what changed.
#include <QByteArray>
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
    // A file written moments before it was stamped may be written again within the same tick of
    // the file system's clock (two seconds on FAT), same size and time: its content's hash (a
    // folder's: the names it holds) then tells. Empty for a file older than that.
    QByteArray recentContent;

    // The file of a Windows path (resolved as every data path is), as it is now.
    static FileStamp of(const QString& windowsPath);
    static FileStamp ofHost(const QString& hostPath);
};

// Whether the file is no longer as stamped: made or removed, another size, another modification
// time, another file put in its place (a whole rewrite moves a new file in), or, for a file
// stamped moments after it was written, other content.
bool changedSince(const FileStamp& stamp);
bool anyChangedSince(const QList<FileStamp>& stamps);

} // namespace plat
