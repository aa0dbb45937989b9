// The code line heading an uploaded page ("/0101/01/READ/ Title"): any line is taken or refused,
// in an existing and a new lesson, without reading past it.
#include "fuzzcheck.h"

#include "platform/drivepaths.h"
#include "platform/textcodec.h"
#include "upload/muploadd.h"

#include <QTemporaryDir>

namespace {
// Refusals are logged under a drives root of the run's own.
void ownDrives() {
    static QTemporaryDir dir;
    static bool set = false;
    if (!set) {
        plat::setDrivesRoot(dir.path());
        set = true;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    ownDrives();
    UploadForm f;
    f.cmbuno.items = {data[0] & 1 ? QStringLiteral("NewLesson") : QStringLiteral("01")};
    f.cmbuno.index = 0;
    f.cmbpno.items = {data[0] & 2 ? QStringLiteral("NewPage(s)") : QStringLiteral("003")};
    f.cmbpno.index = 0;
    QString line = plat::fromAnsi(fuzz::bytesOf(data + 1, size - 1));
    QString type;
    (void)ParsePageCode(f, line, type);
    return 0;
}
