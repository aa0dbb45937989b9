#pragma once
// What every fuzz target checks: no crash (the sanitizers watch), and for record layouts that a
// record read and written back is the bytes it was read from.
#include "platform/drivepaths.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A drives root of the run's own, made on first use: what a target writes or logs stays there.
inline QString ownDrives() {
    static QTemporaryDir dir;
    static bool set = false;
    if (!set) {
        plat::setDrivesRoot(dir.path());
        set = true;
    }
    return dir.path();
}

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A fixed-length record: a whole record survives decode and encode byte for byte; a short one
// is completed once and is then stable.
template <class R>
void checkRecord(const QByteArray& bytes) {
    const QByteArray once = R::decode(bytes).encode();
    if (once.size() != R::kLength) fail("encoded length");
    if (bytes.size() >= R::kLength && once != bytes.left(R::kLength)) fail("whole record not kept");
    if (R::decode(once).encode() != once) fail("not stable");
}

// A record whose length the file decides: bytes of at least the least length are a whole record
// and come back as they are; fewer must merely not crash.
template <class R>
void checkSizedRecord(const QByteArray& bytes, int least) {
    const QByteArray once = R::decode(bytes).encode();
    if (bytes.size() >= least && once != bytes) fail("whole record not kept");
}

} // namespace fuzz
