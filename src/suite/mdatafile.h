#pragma once
// Where a class's subject (book) files and the dictionary's word files lie, the next free
// question number of a question-menu index, and the size of a picture asked in centimetres.
#include "types.h"

#include <QString>
#include <cstdint>

class FileAidTable;
class EBooksTable;

// The two tables a subject or dictionary file's place is read from.
struct DataTables {
    const FileAidTable& aid;
    const EBooksTable& ebooks;
};

// The data-path prefix put in front of every subject file path: characters 1 to 28 of the
// text of settings record 1, trimmed ("C:\quenbar\dba" when blank). Characters 29 to 78 of
// that text belong to the password utility's own record.
inline constexpr const char* kDefaultDataPrefix = "C:\\quenbar\\dba";
inline constexpr int kDataPrefixWidth = 28;
QString DataPathPrefix(const QString& record1Text);

// Fills FileName, FullPath, RecordLength and FileNumber from FileKind ("p" subject file with
// SubjectIndex and FolderCode, "d" dictionary file with DictFileIndex). 0 done, 1 not.
// Neither opens nor tests the file.
int16_t ResolveDataFile(const DataTables& tables, FileInfo& fi);
// The kind "p" step: the path without the prefix. 0 or 1 (after "Subject Data Not found").
int16_t SubjectFileName(const EBooksTable& t, FileInfo& fi);
// The kind "d" step: the word file of DictFileIndex 1..37 in the folder of FILE AID row 30.
uint8_t DictionaryFileName(const FileAidTable& t, FileInfo& fi);

// Asks a picture's height, then its width, in centimetres; gives them in twips (567 a cm).
// An empty answer keeps that value.
int16_t AskPictureSize(int16_t& height, int16_t& width);
