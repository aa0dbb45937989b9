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

    bool fromFile = false;  // read from the settings file (not a record the caller made)

    bool passwordHeld() const { return held >= kPasswordOffset + kPasswordWidth; }
    bool flagHeld() const { return held > kFlagOffset; }
    // A sound record 78 starts with its own number, as every record of the file does; one that
    // does not (zeros, stray bytes) is damage whose flag and password mean nothing.
    bool numbered() const;
    // A password field whose first byte that is not a blank is a zero byte was overwritten (a
    // faulty write, another tool): no password can be read from it. Zero bytes after a password
    // are padding, read as blanks.
    bool passwordZeroed() const;

    QString AccessPassword() const;
    void setAccessPassword(const QString& pw);   // blank-padded, cut at 24
    QString ProtectionFlag() const;
    void setProtectionFlag(const QString& f);
    bool protectionOn() const { return ProtectionFlag() == QLatin1String("1"); }
    // The flag holds what the suite writes: "1" on, "0" or a blank off. Any other byte (a zero
    // byte a faulty write leaves, a stray character) is damage and never counts as off.
    bool flagSound() const;
};

// Who reads a damage text: the suite sends the user to the password utility; the utility's own
// window points to its menu.
enum class MendFrom { Suite, Tornquil };

// 0 with the record (and how much of it the file held) in mr; 1 when the file can't be opened or
// read, ends before the password's end or holds a record 78 without its number or with a zeroed
// password field: no password can be checked against it.
int16_t ReadMasterRecord(FileInfo& fi, MasterRecord& mr);
// selector 1: the protection flag; any other: the password. Under the file's lock. A record the
// file held only in part, or without its number, is written whole with its number, its flag as
// on unless the flag is what is written, so that mending the password never turns protection
// off. `why`: the cause of a failure, naming the file.
int16_t WriteMasterField(FileInfo& fi, const MasterRecord& mr, int16_t selector, QString* why = nullptr);
// What is wrong with record 78 as read (mr.held of it held, its number), naming the file; empty
// for a sound record. A record cut after its protection flag counts only with `wholeWanted`.
QString MasterDamageMessage(const QString& path, const MasterRecord& mr, bool wholeWanted = false,
                            MendFrom from = MendFrom::Suite);
// Why a write into the settings file (size bytes long now) must not go on: one that ends before
// record 78 is whole would have the record's missing bytes, its flag among them, written as zeros.
// Empty when the write may go on.
QString SettingsWriteRefusal(const QString& path, int64_t size, int recordLength);
// What is said of a settings file that ends before record 78 (held: 0) or inside it before the
// password's end: that it is damaged, and how to mend it without losing the settings it holds.
QString CutSettingsMessage(const QString& path, int held = 0, MendFrom from = MendFrom::Suite);
