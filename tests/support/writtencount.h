#pragma once
// A record's count field as the record writes it, read off its encoded bytes: what a file made
// from it holds. The suite itself reads a count only through plat::readHeader.
#include "platform/recordfile.h"

#include <cstdint>

template <typename R>
int64_t writtenCount(const R& r, int offset, int width) {
    const QByteArray b = r.encode();
    return width == 2 ? int64_t(plat::getI16(b, offset)) : int64_t(plat::getI32(b, offset));
}
