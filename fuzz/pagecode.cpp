// The code line heading an uploaded page ("/0101/01/READ/ Title"): any line is taken or refused,
// in an existing and a new lesson, without reading past it.
#include "fuzzcheck.h"

#include "platform/textcodec.h"
#include "upload/muploadd.h"



extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzz::ownDrives();  // refusals are logged there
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
