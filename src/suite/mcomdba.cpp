/*
 * Resolves catalog numbers to file paths and record lengths, and reads, judges and updates the
 * master record of the settings file. A FileInfo carries the path and record length through the
 * calls, so it must be filled before any read or write. readMaster is the common way in: it notes
 * how many bytes of the record the file really held, and the checks and damage messages build on
 * that count. Writing reads the record again under a lock and replaces one field.
 */
#include "mcomdba.h"

#include "mcommod1.h"
#include "mtrap.h"
#include "platform/recordfile.h"
#include "platform/seams.h"

#include <algorithm>

using namespace plat;

// Indexes without a case, such as 3 and 4, give an empty path and length 0. Entries 13 and 14 name
// the same path with record lengths 100 and 2000, so the index also settles how it is read.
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
    // Only an index outside 0..20 is reported, and fi then stays unchanged. A gap inside the range
    // counts as filled, with an empty path, so callers have to test for that.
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
    // Catches the catalog's gaps, which raise no message; the path must not go on to FileMissing
    // empty.
    if (fi.FullPath.isEmpty()) return 1;
    return FileMissing(fi.FullPath);
}

QString MasterRecord::AccessPassword() const { return getText(bytes, kPasswordOffset, kPasswordWidth); }
void MasterRecord::setAccessPassword(const QString& pw) { putText(bytes, kPasswordOffset, kPasswordWidth, pw); }
QString MasterRecord::ProtectionFlag() const { return getText(bytes, kFlagOffset, 1); }
void MasterRecord::setProtectionFlag(const QString& f) { putText(bytes, kFlagOffset, 1, f); }
// The byte is judged only if the file held it, since zeros stand in for what lies past its end. A
// blank passes as well as 1 and 0.
bool MasterRecord::flagSound() const {
    if (!flagHeld()) return false;
    const char c = bytes.at(kFlagOffset);
    return c == '1' || c == '0' || c == ' ';
}
// The record opens with its own number in 16 bits, so at least two bytes must come from the file.
bool MasterRecord::numbered() const { return held >= 2 && getI16(bytes, 0) == kRecordNumber; }
bool MasterRecord::passwordZeroed() const {
    // With protection off no password is asked, so zeros there open nothing: a file that has
    // never held a password (zero-filled, protection off) stays sound.
    if (!protectionOn()) return false;
    // The first byte that is not a blank decides: zero means zeroed, anything else a password. A
    // field of blanks only is not zeroed.
    for (int i = kPasswordOffset; i < kPasswordOffset + kPasswordWidth && i < bytes.size(); ++i)
        if (bytes.at(i) != ' ') return bytes.at(i) == '\0';
    return false;
}

namespace {
// Record 78 as the file holds it, zeros past the file's end, and how many of its bytes it held.
// `f`: open already (to read it under a lock taken first), or opened here.
bool readMaster(RecordFile& f, const FileInfo& fi, MasterRecord& mr) {
    QByteArray rec;
    if (!f.isOpen() && !f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate)) return false;
    if (!f.readHeld(MasterRecord::kRecordNumber, rec)) return false;
    mr.bytes = rec;
    mr.fromFile = true;
    // Records count from 1. With 2000-byte records, record 78 starts at 77 * 2000 = 154000, so a
    // file of 154500 bytes holds 500 of its bytes and one of 150000 holds none.
    const int64_t start = int64_t(MasterRecord::kRecordNumber - 1) * fi.RecordLength;
    mr.held = int(std::clamp<int64_t>(f.size() - start, 0, rec.size()));
    return true;
}
} // namespace

// Returns 0 only if all the checks pass. After a failed check mr still carries what was read, so
// MasterDamageMessage can tell the cause; if the read itself fails, mr is left as passed in.
int16_t ReadMasterRecord(FileInfo& fi, MasterRecord& mr) {
    RecordFile f;
    fi.FileNumber = 1;
    // A file that ends past the password keeps being read: the log-in can check a password.
    return readMaster(f, fi, mr) && mr.passwordHeld() && mr.numbered() && !mr.passwordZeroed() ? 0 : 1;
}

namespace {
QString mendAdvice(MendFrom from) {
    return from == MendFrom::Tornquil
               ? QStringLiteral(" To mend it, set a new password with ResetPassword; the settings the file still holds are kept.")
               : QStringLiteral(" To mend it, run tornquil and set a new password with ResetPassword; the settings the file "
                                "still holds are kept.");
}
} // namespace

QString CutSettingsMessage(const QString& path, int held, MendFrom from) {
    const QString where = held > 0 ? QStringLiteral("it ends inside its password record, before the end of the password")
                                   : QStringLiteral("it ends before its password record");
    return QStringLiteral("The settings file %1 is damaged: %2, so the suite stays protected.").arg(path, where) +
           mendAdvice(from);
}

// Gives the first damage found, or an empty string for none. Missing bytes are tested before
// contents, because the number, password and flag tests mean something only once those bytes are
// known to be held.
QString MasterDamageMessage(const QString& path, const MasterRecord& mr, bool wholeWanted, MendFrom from) {
    if (!mr.passwordHeld()) return CutSettingsMessage(path, mr.held, from);
    if (!mr.flagHeld())
        return QStringLiteral("The settings file %1 is damaged: it ends inside its password record, after the password "
                              "and before the protection setting, so the suite stays protected.")
                   .arg(path) + mendAdvice(from);
    if (!mr.numbered())
        return QStringLiteral("The settings file %1 is damaged: its password record (record %2) does not hold its own "
                              "number, so the suite stays protected.")
                   .arg(path)
                   .arg(MasterRecord::kRecordNumber) + mendAdvice(from);
    if (mr.passwordZeroed())
        return QStringLiteral("The settings file %1 is damaged: the password of its password record (record %2) is "
                              "zero bytes, so the suite stays protected.")
                   .arg(path)
                   .arg(MasterRecord::kRecordNumber) + mendAdvice(from);
    // Asked for by callers that need the full record; reading a password can do without the tail.
    if (wholeWanted && mr.held < int(mr.bytes.size()))
        return QStringLiteral("The settings file %1 is damaged: it ends inside its password record, after the protection "
                              "setting.")
                   .arg(path) + mendAdvice(from);
    if (!mr.flagSound())
        return QStringLiteral("The settings file %1 is damaged: the protection setting of its password record is neither "
                              "on (\"1\") nor off (\"0\"), so the suite stays protected.")
                   .arg(path) + mendAdvice(from);
    return {};
}

QString SettingsWriteRefusal(const QString& path, int64_t size, int recordLength) {
    const int64_t start = int64_t(MasterRecord::kRecordNumber - 1) * recordLength;
    // The file must reach the end of the record: with 2000-byte records, 154000 + 2000 = 156000
    // bytes. An empty result means the write may go ahead.
    if (recordLength <= 0 || size >= start + recordLength) return {};
    MasterRecord cut;
    cut.held = int(std::clamp<int64_t>(size - start, 0, recordLength));
    // Only how much is held counts here, not what the held bytes say.
    putI16(cut.bytes, 0, MasterRecord::kRecordNumber);
    cut.setAccessPassword(QString());
    return MasterDamageMessage(path, cut, true) + QStringLiteral(" Nothing was written to it.");
}

int16_t WriteMasterField(FileInfo& fi, const MasterRecord& mr, int16_t selector, QString* why) {
    RecordFile f;
    fi.FileNumber = 1;
    MasterRecord local;
    // Read and written under one lock: the password utility may write the other field meanwhile.
    const bool ok = f.open(fi.FullPath, fi.RecordLength, RecordFile::NoCreate) && f.lock() && readMaster(f, fi, local);
    if (ok) {
        // A record with an unsound flag or number is written back numbered and with protection on.
        // This precedes the selected change, so a flag chosen by the caller still wins.
        if (!local.flagSound() || !local.numbered()) {
            local.setProtectionFlag(QStringLiteral("1"));
            putI16(local.bytes, 0, MasterRecord::kRecordNumber);
        }
        // Selector 1 takes the flag from mr, any other value the password; the rest of mr is
        // ignored in favour of what the file holds now.
        if (selector == 1) local.setProtectionFlag(mr.ProtectionFlag());
        else local.setAccessPassword(mr.AccessPassword());
        if (f.write(Unshown::Afresh, MasterRecord::kRecordNumber, local.bytes)) return 0;
    }
    // Open, lock, read and write failures all end here; the general text serves when the file
    // object has no error of its own.
    if (why) *why = f.error().isEmpty() ? QStringLiteral("%1 can't be read").arg(fi.FullPath) : f.error();
    return 1;
}
