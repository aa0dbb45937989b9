// The DATA viewer's page files (a quoted text written by the viewer): any bytes at the page's
// path load as a page or are refused, and a page it saves loads back as it was.
#include "fuzzcheck.h"

#include "dictionary/dataviewermodel.h"
#include "dictionary/mdatapages.h"
#include "platform/drivepaths.h"

#include <QDir>
#include <QFile>

namespace {
// One viewer for the whole run: a page file is its own (named by its tag).
DataViewerModel& viewer() {
    static DataViewerModel v;
    return v;
}

QString pageHostPath() {
    fuzz::ownDrives();
    const plat::HostPath hp = plat::resolve(DataPagePath(viewer(), 1));
    if (!hp.ok) fuzz::fail("no page path");
    QDir().mkpath(QFileInfo(hp.path).absolutePath());
    return hp.path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = pageHostPath();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::fail("page not written");
    f.write(fuzz::bytesOf(data, size));
    f.close();
    DataViewerModel& v = viewer();
    v.txtmsg.clear();
    if (LoadDataPage(v, 1) != 0) return 0;
    const QString loaded = v.txtmsg;
    if (SaveDataPage(v, 1) != 0) fuzz::fail("a loaded page not saved");
    v.txtmsg.clear();
    if (LoadDataPage(v, 1) != 0 || v.txtmsg != loaded) fuzz::fail("a saved page not loaded back");
    return 0;
}
