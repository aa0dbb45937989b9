#pragma once
// A test playing another copy of the suite on the same drives root. What it does meanwhile is
// that copy's: this copy waits on its locks as on another process's (never joins them), they
// are not counted as held here, and its writes are not this copy's writes with no lock.
#include "platform/recordfile.h"

#include <QFile>
#include <QList>
#include <QString>

#include <utility>

class AsAnotherCopy {
public:
    AsAnotherCopy() { plat::actAsAnotherCopy(true); }
    ~AsAnotherCopy() { plat::actAsAnotherCopy(false); }
    AsAnotherCopy(const AsAnotherCopy&) = delete;
    AsAnotherCopy& operator=(const AsAnotherCopy&) = delete;
};

// Another copy's lock on a file (a host path), held until unlock() or its end.
class OtherCopyLock {
public:
    bool lock(const QString& hostPath) {
        const AsAnotherCopy as;
        return m_lock.lock(hostPath);
    }
    void unlock() { m_lock.unlock(); }
    bool isLocked() const { return m_lock.isLocked(); }
    QString error() const { return m_lock.error(); }

private:
    plat::FileLock m_lock;
};

// Another copy's add under way on a record file: it holds the file's lock and has written the
// first bytes of its new record after the file's end; the rest of the record, and the count the
// add raises, are still to come. finish() does both and lets the lock go (a test may call it
// from a LockWaitWatch, as the other copy finishes while this one waits for its lock).
class AddUnderWay {
public:
    // Locks the file (a host path) and appends the first `part` bytes of `record`.
    bool start(const QString& hostPath, const QByteArray& record, int part) {
        m_path = hostPath;
        m_rest = record.mid(part);
        return m_lock.lock(hostPath) && append(record.left(part));
    }
    bool underWay() const { return m_lock.isLocked(); }
    // The rest of the record, then the add's other writes (bytes at a file offset: the count in
    // record 1 raised, say), then the lock let go. Once; later calls do nothing.
    void finish(const QList<std::pair<qint64, QByteArray>>& writes = {}) {
        if (!m_lock.isLocked()) return;
        append(m_rest);
        QFile f(m_path);
        if (!writes.isEmpty() && f.open(QIODevice::ReadWrite))
            for (const auto& [at, bytes] : writes)
                if (f.seek(at)) f.write(bytes);
        f.close();
        m_lock.unlock();
    }

private:
    bool append(const QByteArray& bytes) {
        QFile f(m_path);
        return f.open(QIODevice::Append) && f.write(bytes) == bytes.size();
    }
    OtherCopyLock m_lock;
    QString m_path;
    QByteArray m_rest;
};
