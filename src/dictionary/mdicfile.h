#pragma once
// The letter files of the dictionary and the small services of the word format.
#include "dictrecords.h"
#include "platform/recordheader.h"
#include "suite/types.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

// Whether a key's first character names a letter file: any character of the files' code page
// (a-z, digits, é, ñ, the hyphen) except the blank, control characters, the signs a file name
// cannot hold (\ / : * ? " < > |) and the full stop.
bool NamesLetterFile(QChar c);
// Windows path of the letter file of a key's first character ("...\tdic\awords.dat",
// "...\tdic\éwords.dat"); nullopt when that character names no file.
std::optional<QString> DictLetterFile(const QString& key);

// Reads records 1 to the count of record 1 in order, a block at a time, and hands each whole
// record to visit until it returns false. A missing file counts as empty.
struct LetterScan {
    bool exists = false;
    bool ok = true;          // false when the file could not be read or is damaged
    QString damage;          // the damage found, as LetterFileDamage words it, or why the file can't be opened
                             // (a folder, pipe or link out of the drive at its place: plat::placeRefusal's words)
    int32_t count = 0;       // record 1's word count, as its checked header gives it
    QString unfinished;      // the header's word on an add cut off (HeaderRead::unfinished), or empty
    bool uncounted = false;  // a whole word past the count (CheckedHeader::uncountedRecord)
    int32_t stoppedAt = 0;   // the record visit stopped at, 0 when it ran through
    QByteArray last;         // the last record visited (or record 1)
};
using RecordVisitor = std::function<bool(int32_t recordNo, const char* record)>;
// `counted`, when given, gets the checked word count before the first record is visited.
LetterScan ScanLetterFile(const QString& windowsPath, int keyRow, const RecordVisitor& visit, int32_t* counted = nullptr);

// A letter file's header (record 1's own number and its word count) checked against the file's
// length through the one header reader: the damage names the file and what is wrong.
inline constexpr plat::HeaderLayout kLetterFileHeader{plat::HeaderKind::LetterFile, DictWordRecord::kLength,
                                                      DictWordRecord::oWordCount, 4, DictWordRecord::oRecordNo, 4,
                                                      /*countOnlyGrows*/ true, /*countBeforeRecord*/ true};

// The key row's 200 bytes of a record.
inline QByteArrayView rowBytes(const char* record, int row) {
    return QByteArrayView(record + DictWordRecord::oRows + DictWordRecord::wRow * (row - 1), DictWordRecord::wRow);
}
// Bytes with the blanks at both ends taken off.
QByteArrayView trimmedBlanks(QByteArrayView v);
// Row matches key: it begins with the key's bytes and, blanks trimmed, equals the trimmed key.
bool sameHeadword(QByteArrayView row, QByteArrayView key);

int16_t InitDictWordRecord(DictWordRecord& r, const QString& searchText);
int16_t AlphabetNo(int16_t& number, QString& letter);
int16_t AlphabetName(int16_t number, QString& letter);
// fi.DictFileIndex holds the letter number 1 to 26; fi.Folder receives "\awords"..., fi.SecondPath
// (the folder path) gets it appended.
int16_t LetterWordsFolder(FileInfo& fi);
