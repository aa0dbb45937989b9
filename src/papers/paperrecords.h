#pragma once
// The records of a paper: the paper itself (6400 bytes), the title file's record beside it
// (4050 bytes), the headings file's record (variable length) and the work record into which
// a cell's codes are decoded. Offsets and widths live here only; a record read and written
// back is byte-for-byte the same.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// "AV" marks a free place: a free lesson row, a free PO column, an empty cell, an unset type code.
inline constexpr const char* kAvailable = "AV";

struct PaperRecord {
    static constexpr int kLength = 6400;
    static constexpr int kRows = 26;       // grid rows 0 to 25
    static constexpr int kColumns = 17;    // grid columns 1 to 17
    static constexpr int kTypeCodes = 17;  // entries 0 to 16
    static constexpr int kHeadings = 19;   // entries 1 to 19
    static constexpr int oPaperNo = 0, oClassNo = 2, oSetNo = 4, oSubjectNo = 6, oSubjectSetNo = 8, oReserved1 = 10,
                         oExamDate = 12, oReserved2 = 22, oTypeCode = 24, oCell = 58, oDuration = 4478, oMarks = 4493,
                         oExamName = 4508, oHeadingRecordLength = 4528, oHeadingLength = 4532, oMenuNumbers = 4570,
                         oReservedCodes = 6338, oReservedText = 6370;
    static constexpr int wExamDate = 10, wTypeCode = 2, wCell = 10, wDuration = 15, wMarks = 15, wExamName = 20,
                         wMenuNumbers = 68, wReservedCodes = 32, wReservedText = 30;

    int16_t PaperNo = 0;       // record number in the class's question-papers file
    int16_t ClassNo = 0;
    int16_t SetNo = 0;
    int16_t SubjectNo = 0;
    int16_t SubjectSetNo = 0;
    int16_t Reserved1 = 0;
    QString ExamDate = QString(wExamDate, QChar(0));
    int16_t Reserved2 = 0;
    std::array<QString, kTypeCodes> TypeCode;
    QString Duration = QString(wDuration, QChar(0));
    QString Marks = QString(wMarks, QChar(0));
    QString ExamName = QString(wExamName, QChar(0));
    int32_t HeadingRecordLength = 0;
    std::array<int16_t, kHeadings + 1> HeadingLength{};  // entries 1 to 19; [0] is not stored
    std::array<QString, kRows> MenuNumbers;
    QByteArray ReservedCodes = QByteArray(wReservedCodes, '\0');
    QByteArray ReservedText = QByteArray(wReservedText, '\0');

    PaperRecord();
    // Cell (r, c), r = 0 to 25, c = 1 to 17, stored column by column.
    QString& Cell(int r, int c) { return m_cells[cellIndex(r, c)]; }
    const QString& Cell(int r, int c) const { return m_cells[cellIndex(r, c)]; }
    static int cellOffset(int r, int c) { return oCell + int(cellIndex(r, c)) * wCell; }

    static PaperRecord decode(const QByteArray& bytes);
    QByteArray encode() const;

private:
    static size_t cellIndex(int r, int c) { return size_t((c - 1) * kRows + r); }
    std::array<QString, kRows * kColumns> m_cells;
};

// The placeholder of an unwritten menu-number group g (1 to 17): its letter four times.
QString MenuNumberPlaceholder(int group);
// The 17 placeholders of a row, "aaaabbbb...qqqq".
QString MenuNumbersPlaceholder();

// The title file's record: the paper's title (entry 1) and instructions (entry 2).
struct PaperTextRecord {
    static constexpr int kLength = 4050;
    static constexpr int kTexts = 4;
    static constexpr int oReservedHead = 0, oTexts = 4, oReservedTail = 4004;
    static constexpr int wReservedHead = 4, wText = 1000, wReservedTail = 46;

    QByteArray ReservedHead = QByteArray(wReservedHead, '\0');
    std::array<QString, kTexts + 1> Texts;  // entries 1 to 4
    QByteArray ReservedTail = QByteArray(wReservedTail, '\0');

    PaperTextRecord();
    static PaperTextRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// The headings file's record: a marker, a copy of the paper's Reserved1, 19 headings each
// stored as a two-byte length and its characters, and ten reserved bytes.
struct PaperHeadingsRecord {
    static constexpr int kHeadings = 19;
    static constexpr int wReserved = 10;
    // Bytes the record needs beyond its headings' characters (52), and the record length the
    // paper keeps for it beyond them (74).
    static constexpr int kFixedBytes = 4 + 2 * kHeadings + wReserved;
    static constexpr int kRecordSlack = 74;

    int16_t Marker = 1;
    int16_t Reserved1 = 0;
    std::array<QString, kHeadings + 1> Headings;  // entries 1 to 19
    QByteArray Reserved = QByteArray(wReserved, '\0');

    // nullopt when the bytes end inside a heading or its reserved bytes.
    static std::optional<PaperHeadingsRecord> decode(const QByteArray& bytes);
    // The data bytes only (the headings' characters plus kFixedBytes).
    QByteArray encode() const;
};

// The numbers of one cell decoded by CodesToItemList.
struct ItemListRecord {
    static constexpr int kItems = 90;
    std::array<int16_t, kItems + 1> ItemNumbers{};  // entries 1 to 90, 0 after the last
    int16_t ItemCount = 0;
};
