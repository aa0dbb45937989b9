#pragma once
// Records of the suite's own files that its services read and write. Offsets and widths live
// here only; a record read and written back is byte-for-byte the same.
#include "platform/writtencount.h"
#include "platform/recordheader.h"
#include "types.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// One line of the error report (150 bytes). Record 1 carries the running serial and a label
// that every later line repeats after its own "S.No:<n>:".
struct ErrorReportRecord {
    static constexpr int kLength = 150;
    static constexpr int oSerial = 0, oLabel = 4, oMessage = 24, oTail = 124;
    static constexpr int wLabel = 20, wMessage = 100, wTail = 26;

    int32_t Serial = 0;
    QString Label = QString(wLabel, QChar(0));
    QString Message = QString(wMessage, QChar(0));
    QString Tail = QString(wTail, QChar(0));  // written blank on a new line

    static ErrorReportRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// Record 1 of a question-menu index, whose length the configuration gives: only the count of
// questions is read here, the other bytes belong to the index's own routines.
struct QuestionIndexHead {
    static constexpr int oQuestionCount = 82, oRest = 84;

    QByteArray Lead = QByteArray(oQuestionCount, '\0');
    int16_t QuestionCount = 0;
    QByteArray Rest;

    static QuestionIndexHead decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// One question of a question-menu index (300 bytes); record n describes question n, and record 1
// also carries the count of records. The fields fill the record with no gap.
struct QuestionIndexRecord {
    static constexpr int kLength = 300;
    static constexpr int oQNo = 0, oCodeText = 2, oQNoCopy1 = 32, oQNoCopy2 = 34, oMediaFile = 36, oTotalLen = 66,
                         oHeadingLen = 70, oQuestionLen = 74, oAnswerLen = 78, oCount = 82, oTimedTeachingMark = 84,
                         oPaperMark = 85, oExamSlots = 86, oMonthlySlots = 138, oWeeklySlots = 186, oStatus = 238,
                         oReserved = 253, oInUse = 268, oListIndex = 270, oCreatedAt = 272, oTextBookPage = 294,
                         oImpMark = 299;
    static constexpr int wCodeText = 30, wMediaFile = 30, wExamSlots = 52, wMonthlySlots = 48, wWeeklySlots = 52,
                         wStatus = 15, wReserved = 15, wCreatedAt = 22, wTextBookPage = 5, wImpMark = 1;

    int16_t QNo = 0;
    QString CodeText = QString(wCodeText, QChar(0));
    int16_t QNoCopy1 = 0;
    int16_t QNoCopy2 = 0;
    QString MediaFile = QString(wMediaFile, QChar(0));
    int32_t TotalLen = 0;     // record length of the question's text file
    int32_t HeadingLen = 0;
    int32_t QuestionLen = 0;
    int32_t AnswerLen = 0;
    // Record 1: the number of records in the index; read only through readHeader.
    plat::WrittenCount<int16_t, QuestionIndexRecord> Count;
    uint8_t TimedTeachingMark = 0;
    uint8_t PaperMark = 0;
    QByteArray ExamSlots = QByteArray(wExamSlots, '\0');        // byte i-1: set for row i
    QByteArray MonthlySlots = QByteArray(wMonthlySlots, '\0');
    QByteArray WeeklySlots = QByteArray(wWeeklySlots, '\0');
    QString Status = QString(wStatus, QChar(0));
    QByteArray Reserved = QByteArray(wReserved, '\0');
    int16_t InUse = 0;        // 1 in use, 0 deleted
    int16_t ListIndex = 0;
    QString CreatedAt = QString(wCreatedAt, QChar(0));
    QString TextBookPage = QString(wTextBookPage, QChar(0));
    QString ImpMark = QString(wImpMark, QChar(0));  // "1" important

    static QuestionIndexRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// The one record of a question's text file "<nn><menu code>_<NNN>.dat" beside the menu's index.
// Three texts of any length, each after its 16-bit unsigned length, then "-----" and 4 filler
// bytes; the file is exactly the index record's TotalLen = H + Q + A + 19 bytes long.
// Record 1 of an index holds its own question number (1) and the count of records.
inline constexpr plat::HeaderLayout kQuestionIndexHeader{plat::HeaderKind::QuestionIndex, QuestionIndexRecord::kLength,
                                                         QuestionIndexRecord::oCount, 2, QuestionIndexRecord::oQNo, 2,
                                                         /*countOnlyGrows*/ true, /*countBeforeRecord*/ true};

struct QuestionTextRecord {
    static constexpr int kOverhead = 19;  // marker, number, three lengths, end mark, filler
    static constexpr int16_t kMarker = 1;
    static constexpr char kEndMark[] = "-----";

    int16_t TextMarker = kMarker;
    int16_t QNo = 0;
    QString Heading;   // the menu title row
    QString Question;
    QString Answer;

    // Bytes that end before a length says decode to the texts read so far; never a crash.
    static QuestionTextRecord decode(const QByteArray& bytes);
    QByteArray encode() const;  // TotalLen bytes, filler zero
    int32_t totalLength() const;  // what the index's TotalLen must say for these texts
    // What is wrong with a question's text file as read (`bytes`, the whole file) for question
    // `number` whose index says `totalLen`: cut short, zeroed or another question's, its lengths
    // past its end mark. Names the file; empty for a sound file.
    static QString damage(const QString& file, const QByteArray& bytes, int16_t number, int32_t totalLen);
};

// "001" .. "999" as the text file names carry question numbers; other numbers as plain text
// (0 and negatives too). Callers refuse numbers above 999 themselves.
QString QuestionNoDigits(int number);
// The text file of question n beside its index: "<nn><menu code>_<NNN>.dat" in the menu set folder.
QString QuestionTextPath(const FileInfo& index, int16_t number);
