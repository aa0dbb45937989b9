#pragma once
// The file catalog of well-known data files and the master record (record 78 of the
// settings file) with the access password and the protection flag.
#include "types.h"

#include <QByteArray>

struct CatalogEntry {
    const char* path;
    int32_t recordLength;
};
// Index 0..20; empty path and 0 for an index that holds no file.
CatalogEntry FileCatalog(int index);
// fi's path and record length from its catalog slot (0..20); false, after "POP_FILE_DATA:ERROR"
// in the box `say` shows, for any other slot.
bool FillFromCatalog(FileInfo& fi, int16_t (*say)(const QString&));

int16_t PopFileData(FileInfo& fi);

struct MasterRecord {
    static constexpr int kRecordNumber = 78;
    static constexpr int kPasswordOffset = 172;
    static constexpr int kPasswordWidth = 24;
    static constexpr int kFlagOffset = 274;
    QByteArray bytes = QByteArray(300, '\0');  // the whole record; other bytes pass through unchanged

    QString AccessPassword() const;
    void setAccessPassword(const QString& pw);   // blank-padded, cut at 24
    QString ProtectionFlag() const;
    void setProtectionFlag(const QString& f);
    bool protectionOn() const { return ProtectionFlag() == QLatin1String("1"); }
};

int16_t ReadMasterRecord(FileInfo& fi, MasterRecord& mr);
// selector 1: the protection flag; any other: the password.
int16_t WriteMasterField(FileInfo& fi, const MasterRecord& mr, int16_t selector);
