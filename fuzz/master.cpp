// The master record (record 78 of the settings file), kept as its bytes: the password and the
// protection flag read off any bytes, and writing back what was read changes no byte.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "suite/mcomdba.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MasterRecord mr;
    mr.bytes = fuzz::bytesOf(data, size);
    MasterRecord same = mr;
    same.setAccessPassword(mr.AccessPassword());
    same.setProtectionFlag(mr.ProtectionFlag());
    if (mr.bytes.size() >= 300 && same.bytes != mr.bytes) fuzz::fail("master record not kept");

    // A password typed anew touches its own 24 bytes only.
    MasterRecord typed = mr;
    typed.setAccessPassword(plat::fromAnsi(mr.bytes.left(40)));
    if (typed.AccessPassword().size() != MasterRecord::kPasswordWidth) fuzz::fail("password width");
    if (mr.bytes.size() >= 300 &&
        (typed.bytes.size() != mr.bytes.size() ||
         typed.bytes.left(MasterRecord::kPasswordOffset) != mr.bytes.left(MasterRecord::kPasswordOffset) ||
         typed.bytes.mid(MasterRecord::kPasswordOffset + MasterRecord::kPasswordWidth) !=
             mr.bytes.mid(MasterRecord::kPasswordOffset + MasterRecord::kPasswordWidth)))
        fuzz::fail("password write touched other bytes");
    return 0;
}
