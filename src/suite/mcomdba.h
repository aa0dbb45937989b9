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
    // How many of its bytes the file held: a file cut inside the record reads zeros past its end,
    // and a zero flag must not pass for "off".
    int held = 300;

    bool passwordHeld() const { return held >= kPasswordOffset + kPasswordWidth; }
    bool flagHeld() const { return held > kFlagOffset; }

    QString AccessPassword() const;
    void setAccessPassword(const QString& pw);   // blank-padded, cut at 24
    QString ProtectionFlag() const;
    void setProtectionFlag(const QString& f);
    bool protectionOn() const { return ProtectionFlag() == QLatin1String("1"); }
};

// 0 with the record (and how much of it the file held) in mr; 1 when the file can't be opened or
// read, or ends before the password's end: no password can be checked against it.
int16_t ReadMasterRecord(FileInfo& fi, MasterRecord& mr);
// selector 1: the protection flag; any other: the password. A record the file held only in part
// is written whole, its missing flag as on, so that mending the password never turns protection off.
int16_t WriteMasterField(FileInfo& fi, const MasterRecord& mr, int16_t selector);
// What is said of a settings file that ends before the fields the log-in reads: that it is
// damaged, and how to mend it without losing the settings it holds.
QString CutSettingsMessage(const QString& path);
