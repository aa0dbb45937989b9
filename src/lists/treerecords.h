#pragma once
// The records of the class data tree's own files besides its lists: a lesson set's two title
// files and a class's time-table day. Offsets and widths live here only.
#include <QByteArray>
#include <QString>
#include <cstdint>

// <les>recl.dat, record 1: the length of the title that <les>hdg.dat holds.
struct LessonTitleLengthRecord {
    static constexpr int kLength = 12;
    static constexpr int oTitleRecords = 0, oTitleLength = 2, oReserved = 4;
    static constexpr int wReserved = 8;

    int16_t TitleRecords = 0;  // written as 1: the title file holds one record
    int16_t TitleLength = 0;   // the title file's record length less 10
    QByteArray Reserved = QByteArray(wReserved, '\0');

    static LessonTitleLengthRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
    // What is wrong with a length file of `size` bytes whose record 1 reads as this, naming the
    // file (cut inside its record; zeroed or stray, so no title length): empty when sound. A
    // damaged length is said as such, never shown as an empty title.
    QString damage(const QString& file, int64_t size) const;
};

// <les>hdg.dat, record 1, whose length is the title's width + 10: the title and its count of
// characters. The count may claim more than the width holds; readers cut it to the width.
struct LessonTitleRecord {
    static constexpr int oLead = 0, oCount = 2, oTitle = 4, kExtra = 10;
    static constexpr int wTail = kExtra - oTitle;
    static constexpr int recordLength(int titleWidth) { return titleWidth + kExtra; }

    int16_t Lead = 0;   // written as 0
    int16_t Count = 0;
    QString Title;      // its width is the record's length less 10
    QByteArray Tail = QByteArray(wTail, '\0');

    // The title's width comes from the length of the bytes (at least kExtra).
    static LessonTitleRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// One day of a class's time table; the length is the catalog's, and only the day number is
// read here: the rest belongs to the time table's own routines.
struct TimeTableDayRecord {
    static constexpr int oDayNo = 0, oRest = 2;

    int16_t DayNo = 0;
    QByteArray Rest;

    static TimeTableDayRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};
