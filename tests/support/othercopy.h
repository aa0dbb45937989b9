#pragma once
// A test playing another copy of the suite on the same drives root. What it does meanwhile is
// that copy's: this copy waits on its locks as on another process's (never joins them), they
// are not counted as held here, and its writes are not this copy's writes with no lock.
#include "platform/recordfile.h"

#include <QString>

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
