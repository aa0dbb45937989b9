#pragma once
// Makes a file immutable, as `chattr +i` does, for the life of the object: it can be read, but
// not opened for writing, even by root. on() is false where the file system can't do it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class ImmutableFile {
public:
    explicit ImmutableFile(const QString& hostPath) : m_path(QFile::encodeName(hostPath)) { m_on = set(true); }
    ~ImmutableFile() {
        if (m_on) set(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool on() const { return m_on; }

private:
    bool set(bool on) const {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    QByteArray m_path;
    bool m_on = false;
};
