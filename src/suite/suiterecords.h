#pragma once
// Records of the suite's own files that its services read and write. Offsets and widths live
// here only; a record read and written back is byte-for-byte the same.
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
