/*
 * Converts a lesson set's title length, its title and a time-table day between bytes and structs.
 * The length record has a fixed size, while the other two take theirs from the bytes given, so
 * callers must pass exactly the record read.
 */
#include "treerecords.h"

#include "platform/recordfile.h"

using namespace plat;

LessonTitleLengthRecord LessonTitleLengthRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    LessonTitleLengthRecord r;
    r.TitleRecords = getI16(b, oTitleRecords);
    r.TitleLength = getI16(b, oTitleLength);
    r.Reserved = b.mid(oReserved, wReserved);
    return r;
}

QString LessonTitleLengthRecord::damage(const QString& file, int64_t size) const {
    // Size is tested first, since decode fits a short record to 12 bytes and its numbers may then
    // not come from the file. A title length of 0 passes.
    if (size < kLength) return QStringLiteral("Damaged: %1 ends inside record 1").arg(file);
    if (TitleRecords != 1 || TitleLength < 0) return QStringLiteral("Damaged: %1 holds no title length in record 1").arg(file);
    return {};
}

QByteArray LessonTitleLengthRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI16(b, oTitleRecords, TitleRecords);
    putI16(b, oTitleLength, TitleLength);
    b.replace(oReserved, wReserved, fitted(Reserved, wReserved));
    return b;
}

LessonTitleRecord LessonTitleRecord::decode(const QByteArray& bytes) {
    // A 50-byte record gives a title of 40 characters and a tail at 44 to 49; below 10 bytes the
    // width is 0, never negative.
    const int width = qMax(0, int(bytes.size()) - kExtra);
    const QByteArray b = fitted(bytes, recordLength(width));
    LessonTitleRecord r;
    r.Lead = getI16(b, oLead);
    r.Count = getI16(b, oCount);
    r.Title = getText(b, oTitle, width);
    r.Tail = b.mid(oTitle + width, wTail);
    return r;
}

QByteArray LessonTitleRecord::encode() const {
    // The record's length follows from Title, so trimming the title before encoding would shorten
    // the record.
    const int width = int(Title.size());
    QByteArray b(recordLength(width), '\0');
    putI16(b, oLead, Lead);
    putI16(b, oCount, Count);
    putText(b, oTitle, width, Title);
    b.replace(oTitle + width, wTail, fitted(Tail, wTail));
    return b;
}

TimeTableDayRecord TimeTableDayRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, qMax(int(bytes.size()), oRest));
    TimeTableDayRecord r;
    r.DayNo = getI16(b, oDayNo);
    r.Rest = b.mid(oRest);
    return r;
}

QByteArray TimeTableDayRecord::encode() const {
    QByteArray b(oRest, '\0');
    putI16(b, oDayNo, DayNo);
    return b + Rest;
}
