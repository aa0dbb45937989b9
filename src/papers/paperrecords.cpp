#include "paperrecords.h"

#include "platform/recordfile.h"
#include "platform/textcodec.h"

using namespace plat;

PaperRecord::PaperRecord() {
    for (QString& t : TypeCode) t = QString(wTypeCode, QChar(0));
    for (QString& c : m_cells) c = QString(wCell, QChar(0));
    for (QString& m : MenuNumbers) m = QString(wMenuNumbers, QChar(0));
}

PaperRecord PaperRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    PaperRecord r;
    r.PaperNo = getI16(b, oPaperNo);
    r.ClassNo = getI16(b, oClassNo);
    r.SetNo = getI16(b, oSetNo);
    r.SubjectNo = getI16(b, oSubjectNo);
    r.SubjectSetNo = getI16(b, oSubjectSetNo);
    r.Reserved1 = getI16(b, oReserved1);
    r.ExamDate = getText(b, oExamDate, wExamDate);
    r.Reserved2 = getI16(b, oReserved2);
    for (int k = 0; k < kTypeCodes; ++k) r.TypeCode[size_t(k)] = getText(b, oTypeCode + k * wTypeCode, wTypeCode);
    for (int c = 1; c <= kColumns; ++c)
        for (int row = 0; row < kRows; ++row) r.Cell(row, c) = getText(b, cellOffset(row, c), wCell);
    r.Duration = getText(b, oDuration, wDuration);
    r.Marks = getText(b, oMarks, wMarks);
    r.ExamName = getText(b, oExamName, wExamName);
    r.HeadingRecordLength = getI32(b, oHeadingRecordLength);
    for (int i = 1; i <= kHeadings; ++i) r.HeadingLength[size_t(i)] = getI16(b, oHeadingLength + (i - 1) * 2);
    for (int row = 0; row < kRows; ++row)
        r.MenuNumbers[size_t(row)] = getText(b, oMenuNumbers + row * wMenuNumbers, wMenuNumbers);
    r.ReservedCodes = b.mid(oReservedCodes, wReservedCodes);
    r.ReservedText = b.mid(oReservedText, wReservedText);
    return r;
}

QByteArray PaperRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI16(b, oPaperNo, PaperNo);
    putI16(b, oClassNo, ClassNo);
    putI16(b, oSetNo, SetNo);
    putI16(b, oSubjectNo, SubjectNo);
    putI16(b, oSubjectSetNo, SubjectSetNo);
    putI16(b, oReserved1, Reserved1);
    putText(b, oExamDate, wExamDate, ExamDate);
    putI16(b, oReserved2, Reserved2);
    for (int k = 0; k < kTypeCodes; ++k) putText(b, oTypeCode + k * wTypeCode, wTypeCode, TypeCode[size_t(k)]);
    for (int c = 1; c <= kColumns; ++c)
        for (int row = 0; row < kRows; ++row) putText(b, cellOffset(row, c), wCell, Cell(row, c));
    putText(b, oDuration, wDuration, Duration);
    putText(b, oMarks, wMarks, Marks);
    putText(b, oExamName, wExamName, ExamName);
    putI32(b, oHeadingRecordLength, HeadingRecordLength);
    for (int i = 1; i <= kHeadings; ++i) putI16(b, oHeadingLength + (i - 1) * 2, HeadingLength[size_t(i)]);
    for (int row = 0; row < kRows; ++row)
        putText(b, oMenuNumbers + row * wMenuNumbers, wMenuNumbers, MenuNumbers[size_t(row)]);
    b.replace(oReservedCodes, wReservedCodes, fitted(ReservedCodes, wReservedCodes));
    b.replace(oReservedText, wReservedText, fitted(ReservedText, wReservedText));
    return b;
}

QString MenuNumberPlaceholder(int group) { return QString(4, QChar(u'a' + (group - 1))); }

QString MenuNumbersPlaceholder() {
    QString s;
    for (int g = 1; g <= PaperRecord::kColumns; ++g) s += MenuNumberPlaceholder(g);
    return s;
}

PaperTextRecord::PaperTextRecord() {
    for (QString& t : Texts) t = QString(wText, QChar(0));
}

PaperTextRecord PaperTextRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    PaperTextRecord r;
    r.ReservedHead = b.mid(oReservedHead, wReservedHead);
    for (int i = 1; i <= kTexts; ++i) r.Texts[size_t(i)] = getText(b, oTexts + (i - 1) * wText, wText);
    r.ReservedTail = b.mid(oReservedTail, wReservedTail);
    return r;
}

QByteArray PaperTextRecord::encode() const {
    QByteArray b(kLength, '\0');
    b.replace(oReservedHead, wReservedHead, fitted(ReservedHead, wReservedHead));
    for (int i = 1; i <= kTexts; ++i) putText(b, oTexts + (i - 1) * wText, wText, Texts[size_t(i)]);
    b.replace(oReservedTail, wReservedTail, fitted(ReservedTail, wReservedTail));
    return b;
}

std::optional<PaperHeadingsRecord> PaperHeadingsRecord::decode(const QByteArray& bytes) {
    if (bytes.size() < 4) return std::nullopt;
    PaperHeadingsRecord r;
    r.Marker = getI16(bytes, 0);
    r.Reserved1 = getI16(bytes, 2);
    int at = 4;
    for (int i = 1; i <= kHeadings; ++i) {
        if (at + 2 > bytes.size()) return std::nullopt;
        const int length = uint16_t(getI16(bytes, at));
        at += 2;
        if (at + length > bytes.size()) return std::nullopt;
        r.Headings[size_t(i)] = fromAnsi(bytes.mid(at, length));
        at += length;
    }
    if (at + wReserved > bytes.size()) return std::nullopt;
    r.Reserved = bytes.mid(at, wReserved);
    return r;
}

QByteArray PaperHeadingsRecord::encode() const {
    QByteArray b(4, '\0');
    putI16(b, 0, Marker);
    putI16(b, 2, Reserved1);
    for (int i = 1; i <= kHeadings; ++i) {
        const QByteArray text = toAnsi(Headings[size_t(i)]);
        QByteArray length(2, '\0');
        putI16(length, 0, int16_t(uint16_t(text.size())));
        b += length + text;
    }
    return b + fitted(Reserved, wReserved);
}
