#include "mcomdba.h"

#include "mcommod1.h"
#include "mtrap.h"
#include "platform/recordfile.h"
#include "platform/seams.h"

#include <algorithm>

using namespace plat;

CatalogEntry FileCatalog(int index) {
    switch (index) {
    case 0: return {"C:\\quenbar\\dba\\fat\\classv1.dat", 100};
    case 1: return {"C:\\quenbar\\dba\\fat\\lumq1620.dat", 300};
    case 2: return {"C:\\quenbar\\dba\\fat\\drvsfile.dat", 100};
    case 5: return {"C:\\quenbar\\dba\\fat\\resetpwd.dat", 100};
    case 6: return {"C:\\quenbar\\dba\\dic\\tdic", 7200};
    case 7: return {"\\dic", 4000};
    case 8: return {"c:\\quenbar\\dba\\fat\\master\\web2000.dat", 2000};
    case 9: return {"C:\\quenbar\\dba\\fat\\subjecv1.dat", 100};
    case 10: return {"C:\\quenbar\\dba\\fat\\lessonv1.dat", 100};
    case 11: return {"C:\\quenbar\\dba\\fat\\qsmenuv1.dat", 100};
    case 12: return {"C:\\quenbar\\dba\\fat\\errrepv0.dat", 150};
    case 13: return {"\\quenbar\\dba\\cls", 100};
    case 14: return {"\\quenbar\\dba\\cls", 2000};
    case 15: return {"C:\\quenbar\\dba\\fat\\actc0001.dat", 100};
    default: return {"", 0};
    }
}

bool FillFromCatalog(FileInfo& fi, int16_t (*say)(const QString&)) {
    if (fi.CatalogIndex < 0 || fi.CatalogIndex > 20) {
        say(QStringLiteral("POP_FILE_DATA:ERROR"));
        return false;
    }
    const CatalogEntry e = FileCatalog(fi.CatalogIndex);
    fi.FullPath = QString::fromLatin1(e.path);
    fi.RecordLength = e.recordLength;
    return true;
}

int16_t PopFileData(FileInfo& fi) {
    if (!FillFromCatalog(fi, [](const QString& text) { return plat::say(text); })) return 1;
    if (fi.FullPath.isEmpty()) return 1;
    return FileMissing(fi.FullPath);
}

QString MasterRecord::AccessPassword() const { return getText(bytes, kPasswordOffset, kPasswordWidth); }
void MasterRecord::setAccessPassword(const QString& pw) { putText(bytes, kPasswordOffset, kPasswordWidth, pw); }
QString MasterRecord::ProtectionFlag() const { return getText(bytes, kFlagOffset, 1); }
void MasterRecord::setProtectionFlag(const QString& f) { putText(bytes, kFlagOffset, 1, f); }

namespace {
// Record 78 as the file holds it, zeros past the file's end, and how many of its bytes it held.
bool readMaster(RecordFile& f, const FileInfo& fi, MasterRecord& mr) {
    QByteArray rec;
    if (!f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate) || !f.readHeld(MasterRecord::kRecordNumber, rec)) return false;
    mr.bytes = rec;
    const int64_t start = int64_t(MasterRecord::kRecordNumber - 1) * fi.RecordLength;
    mr.held = int(std::clamp<int64_t>(f.size() - start, 0, rec.size()));
    return true;
}
} // namespace

int16_t ReadMasterRecord(FileInfo& fi, MasterRecord& mr) {
    RecordFile f;
    fi.FileNumber = 1;
    // A file that ends past the password keeps being read: the log-in can check a password.
    return readMaster(f, fi, mr) && mr.passwordHeld() ? 0 : 1;
}

QString CutSettingsMessage(const QString& path) {
    return QStringLiteral("The settings file %1 is damaged: it ends before its password record, so the suite stays "
                          "protected. To mend it, run tornquil and set a new password with ResetPassword; "
                          "the settings the file still holds are kept.")
        .arg(path);
}

int16_t WriteMasterField(FileInfo& fi, const MasterRecord& mr, int16_t selector) {
    RecordFile f;
    fi.FileNumber = 1;
    MasterRecord local;
    if (!readMaster(f, fi, local)) return 1;
    if (!local.flagHeld()) local.setProtectionFlag(QStringLiteral("1"));
    if (selector == 1) local.setProtectionFlag(mr.ProtectionFlag());
    else local.setAccessPassword(mr.AccessPassword());
    return f.write(MasterRecord::kRecordNumber, local.bytes) ? 0 : 1;
}
