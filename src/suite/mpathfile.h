#pragma once
// The path file spdrv300.dat of the FILE AID window (its 47 rows and its current drive) and
// the drive file spdrv228.dat of the FOLDERS window (rows 0 to 26): one table row a record.
// These are the routines behind the two windows' file menus; the windows only switch their
// "&ChangeDrive" menu by the results.
#include "mconfig.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// One row of a table on file. The drive file keeps the first eight fields (228 bytes).
struct PathRecord {
    static constexpr int kLength = 300;
    static constexpr int kDriveFileLength = 228;
    enum Offset : int {
        oFolderText = 0, oBlank1 = 200, oLengthText = 203, oBlank2 = 208, oDriveTag = 211, oBlank3 = 217,
        oBlank4 = 220, oSeparator = 226, oFileNameText = 228, oDrive = 258, oReserved = 261
    };
    static constexpr int kFolderWidth = 200, kLengthWidth = 5, kFileNameWidth = 30, kDriveWidth = 3;

    QString FolderText = QString(kFolderWidth, u' ');
    QString LengthText = QString(kLengthWidth, u' ');
    QString FileNameText = QString(kFileNameWidth, u' ');
    QString Drive = QString(kDriveWidth, u' ');
    // The whole record as read, so that fields without a role are written back unchanged.
    QByteArray raw = freshBytes();

    // Blanks, the tag "  drv1", the separator "::" and 39 zero bytes of reserve.
    static QByteArray freshBytes();
    // Bytes missing at the end (a short record) read as a fresh record's.
    static PathRecord decode(const QByteArray& bytes);
    QByteArray encode() const;  // 300 bytes
};

// A record length or count written back as decimal text without a leading blank ("0" for blank).
QString LengthAsDecimal(const QString& lengthText);

// FILE AID: the path file is the trimmed folder of row 0 followed by the trimmed file name of
// row 3, with the record length of row 3, as the boxes stand.
QString PathFilePath(const FileAidTable& t);
int32_t PathFileRecordLength(const FileAidTable& t);

// Each returns 0 when the menu ran to its end, 1 when it stopped (a message told why, or a
// file could not be opened, read or written).
// Each works on the table its window shows; the default files come from the table's load-time copy.
int16_t MakeDefaultPathFile(const FileAidTable& t);
int16_t OpenPathFile(FileAidTable& t);
// Saves the rows over those the window showed, row by row: a row another copy changed since is
// kept and shown, and only a row both changed is asked about (plat::saveEntriesOverAnother).
int16_t SavePathFile(FileAidTable& t);
int16_t ChangePathFileDrive(FileAidTable& t);

// FOLDERS: the drive file, always at this path, records of 228 bytes.
inline constexpr const char* kDriveFilePath = "C:\\quenbar\\e-dba\\fat\\spdrv228.dat";
int16_t MakeDefaultDriveFile(const FoldersTable& t);
int16_t OpenDriveFile(FoldersTable& t);
// The same for the drive file.
int16_t SaveDriveFile(FoldersTable& t);
