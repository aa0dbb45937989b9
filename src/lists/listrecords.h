#pragma once
// The two 100-byte layouts of every list file (classes, subjects, lessons, question menus,
// tests, examinations, abbreviations, regional languages), and the 600-byte question-heading
// record that shares their blanking routine. Offsets and widths live here only.
//
// Text fields keep their stored bytes whole (blank- or zero-padded, untrimmed), so a record
// read and written back is byte-for-byte the same; readers trim with plat::trimField.
#include "platform/writtencount.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

// Bytes 0 to 53, on which both list layouts agree: what a routine serving lists of either
// layout reads and writes (names, drives, the live count in record 1).
struct ListHead {
    static constexpr int kLength = 54;
    static constexpr int oRow = 0, oName = 2, oParentRow = 32, oSetNo = 34, oFlags = 36, oSelected = 48,
                         oDrive = 50, oListSize = 52;
    static constexpr int wName = 30, wDrive = 2, kFlagCount = 6;

    int16_t Row = 0;
    QString Name = QString(wName, QChar(0));
    int16_t ParentRow = 0;     // the default row (1..52) the record belongs to
    int16_t SetNo = 0;         // which set of its parent row this record is
    std::array<int16_t, kFlagCount> Flags{};
    int16_t Selected = 0;      // 1: in use and shown in the selection lists
    QString Drive = QString(wDrive, QChar(0));
    // Record 1: the count of records in the file. Set and written here; read back only through
    // the checked header (kCountedListHeader, readHeader), so no reader loops over a count that
    // the file cannot hold or shows a damaged list as empty.
    plat::WrittenCount<int16_t, ListHead> ListSize;

    static ListHead decode(const QByteArray& bytes);
    QByteArray encode() const;
    // The record with its first kLength bytes replaced by this head; the rest stays as it was.
    QByteArray encodeOver(const QByteArray& record) const;
};

// The classes list's layout (also the abbreviations and regional languages).
struct ListRecord : ListHead {
    static constexpr int kLength = 100;
    static constexpr int oCode = 54, oNumSets = 74, oTail = 76;
    static constexpr int wCode = 20, wTail = 24;

    QString Code = QString(wCode, QChar(0));
    int16_t NumSets = 0;       // default row: the highest set number given out
    QByteArray Tail = QByteArray(wTail, '\0');

    static ListRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// The layout of the subject, lesson, question-menu and test lists: the number of sets lies
// at 64 here, at 74 in ListRecord.
struct SubjectListRecord : ListHead {
    static constexpr int kLength = 100;
    static constexpr int oCode = 54, oNumSets = 64, oFlag7 = 66, oFolderCode = 68, oSecondCode = 78, oMenuCode = 88,
                         oTail = 98;
    static constexpr int wCode = 10, wFolderCode = 10, wSecondCode = 10, wMenuCode = 10, wTail = 2;

    QString Code = QString(wCode, QChar(0));
    int16_t NumSets = 0;
    int16_t Flag7 = 0;
    QString FolderCode = QString(wFolderCode, QChar(0));  // subject "enga", lesson "les07", language "regio01"
    QString SecondCode = QString(wSecondCode, QChar(0));
    QString MenuCode = QString(wMenuCode, QChar(0));      // question menu "mnu05"
    QByteArray Tail = QByteArray(wTail, '\0');

    static SubjectListRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// One heading of a class's question-headings files (600 bytes).
struct HeadingRecord {
    static constexpr int kLength = 600;
    static constexpr int oCount = 0, oHeadingNo = 4, oHeadingCode = 8, oHeadingText = 18, oListNo = 518,
                         oFontSize = 520, oFontName = 522, oReserved = 552;
    static constexpr int wHeadingCode = 10, wHeadingText = 500, wFontName = 30, wReserved = 48;

    plat::WrittenCount<int32_t, HeadingRecord> Count;  // record 1: read only through readHeader
    int32_t HeadingNo = 0;
    QString HeadingCode = QString(wHeadingCode, QChar(0));
    QString HeadingText = QString(wHeadingText, QChar(0));
    int16_t ListNo = 0;
    int16_t FontSize = 0;
    QString FontName = QString(wFontName, QChar(0));
    QByteArray Reserved = QByteArray(wReserved, '\0');

    static HeadingRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// Blank a record before it is filled; the fields a blanking leaves alone keep their bytes.
int16_t ClearListRecord(ListRecord& r);
int16_t ClearSubjectListRecord(SubjectListRecord& r);
int16_t ClearHeadingRecord(HeadingRecord& r);
