/*
 * Converts the suite's records between bytes and fields, and names and checks the question text
 * files. Fixed records are brought to their length before fields are read at set offsets, and
 * encoders fill a zeroed buffer at the same offsets. A question's text file instead holds a
 * marker, its number, three texts each behind a 16-bit length, and an end mark; damage() tests
 * such a file against the length and number its caller gives.
 */
#include "suiterecords.h"

#include "platform/recordfile.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"

using namespace plat;

ErrorReportRecord ErrorReportRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    ErrorReportRecord r;
    r.Serial = getI32(b, oSerial);
    r.Label = getText(b, oLabel, wLabel);
    r.Message = getText(b, oMessage, wMessage);
    r.Tail = getText(b, oTail, wTail);
    return r;
}

QByteArray ErrorReportRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI32(b, oSerial, Serial);
    putText(b, oLabel, wLabel, Label);
    putText(b, oMessage, wMessage, Message);
    putText(b, oTail, wTail, Tail);
    return b;
}

QuestionIndexHead QuestionIndexHead::decode(const QByteArray& bytes) {
    // The header may be longer than the part known here: a short one is brought up to oRest, a
    // longer one keeps its whole tail in Rest, so encode() can write it back.
    const QByteArray b = fitted(bytes, qMax(int(bytes.size()), oRest));
    QuestionIndexHead r;
    r.Lead = b.left(oQuestionCount);
    r.QuestionCount = getI16(b, oQuestionCount);
    r.Rest = b.mid(oRest);
    return r;
}

QByteArray QuestionIndexHead::encode() const {
    QByteArray b = fitted(Lead, oQuestionCount);
    b.append(QByteArray(oRest - oQuestionCount, '\0'));
    putI16(b, oQuestionCount, QuestionCount);
    return b + Rest;
}

QuestionIndexRecord QuestionIndexRecord::decode(const QByteArray& bytes) {
    const QByteArray b = fitted(bytes, kLength);
    QuestionIndexRecord r;
    r.QNo = getI16(b, oQNo);
    r.CodeText = getText(b, oCodeText, wCodeText);
    r.QNoCopy1 = getI16(b, oQNoCopy1);
    r.QNoCopy2 = getI16(b, oQNoCopy2);
    r.MediaFile = getText(b, oMediaFile, wMediaFile);
    r.TotalLen = getI32(b, oTotalLen);
    r.HeadingLen = getI32(b, oHeadingLen);
    r.QuestionLen = getI32(b, oQuestionLen);
    r.AnswerLen = getI32(b, oAnswerLen);
    r.Count.m_value = getI16(b, oCount);
    r.TimedTeachingMark = getU8(b, oTimedTeachingMark);
    r.PaperMark = getU8(b, oPaperMark);
    // The slot lists and Reserved stay raw bytes, so a record that is read and rewritten carries
    // them along unchanged.
    r.ExamSlots = b.mid(oExamSlots, wExamSlots);
    r.MonthlySlots = b.mid(oMonthlySlots, wMonthlySlots);
    r.WeeklySlots = b.mid(oWeeklySlots, wWeeklySlots);
    r.Status = getText(b, oStatus, wStatus);
    r.Reserved = b.mid(oReserved, wReserved);
    r.InUse = getI16(b, oInUse);
    r.ListIndex = getI16(b, oListIndex);
    r.CreatedAt = getText(b, oCreatedAt, wCreatedAt);
    r.TextBookPage = getText(b, oTextBookPage, wTextBookPage);
    r.ImpMark = getText(b, oImpMark, wImpMark);
    return r;
}

QByteArray QuestionIndexRecord::encode() const {
    QByteArray b(kLength, '\0');
    putI16(b, oQNo, QNo);
    putText(b, oCodeText, wCodeText, CodeText);
    putI16(b, oQNoCopy1, QNoCopy1);
    putI16(b, oQNoCopy2, QNoCopy2);
    putText(b, oMediaFile, wMediaFile, MediaFile);
    putI32(b, oTotalLen, TotalLen);
    putI32(b, oHeadingLen, HeadingLen);
    putI32(b, oQuestionLen, QuestionLen);
    putI32(b, oAnswerLen, AnswerLen);
    putI16(b, oCount, Count.m_value);
    putU8(b, oTimedTeachingMark, TimedTeachingMark);
    putU8(b, oPaperMark, PaperMark);
    // fitted keeps each piece at its field's width; replacing with a shorter or longer one would
    // shift every field behind it.
    b.replace(oExamSlots, wExamSlots, fitted(ExamSlots, wExamSlots));
    b.replace(oMonthlySlots, wMonthlySlots, fitted(MonthlySlots, wMonthlySlots));
    b.replace(oWeeklySlots, wWeeklySlots, fitted(WeeklySlots, wWeeklySlots));
    putText(b, oStatus, wStatus, Status);
    b.replace(oReserved, wReserved, fitted(Reserved, wReserved));
    putI16(b, oInUse, InUse);
    putI16(b, oListIndex, ListIndex);
    putText(b, oCreatedAt, wCreatedAt, CreatedAt);
    putText(b, oTextBookPage, wTextBookPage, TextBookPage);
    putText(b, oImpMark, wImpMark, ImpMark);
    return b;
}

namespace {

// Reads a 16-bit length and that many bytes; a short record gives what is there.
QString takeText(const QByteArray& b, int& at) {
    // With no room for a length, the position moves to the end, so the texts still to be read come
    // out empty too.
    if (at + 2 > b.size()) {
        at = b.size();
        return {};
    }
    // The cast undoes the sign: a length of 40000 is stored as -25536 and read back as 40000.
    const int len = uint16_t(getI16(b, at));
    at += 2;
    const QByteArray text = b.mid(at, len);
    at += len;
    return fromAnsi(text);
}

void putTextWithLength(QByteArray& b, const QString& text) {
    // Cut after conversion, since the length counts stored bytes and must fit 16 bits.
    const QByteArray bytes = toAnsi(text).left(0xFFFF);
    QByteArray len(2, '\0');
    putI16(len, 0, int16_t(uint16_t(bytes.size())));
    b += len;
    b += bytes;
}

}  // namespace

// Only the marker and number need their four bytes guaranteed; the texts vary in length. Nothing
// is verified here, so a wrong marker or a cut text still decodes; damage() tells them apart.
QuestionTextRecord QuestionTextRecord::decode(const QByteArray& bytes) {
    QuestionTextRecord r;
    const QByteArray b = bytes.size() >= 4 ? bytes : fitted(bytes, 4);
    r.TextMarker = getI16(b, 0);
    r.QNo = getI16(b, 2);
    int at = 4;
    r.Heading = takeText(b, at);
    r.Question = takeText(b, at);
    r.Answer = takeText(b, at);
    return r;
}

QByteArray QuestionTextRecord::encode() const {
    QByteArray b(4, '\0');
    putI16(b, 0, TextMarker);
    putI16(b, 2, QNo);
    putTextWithLength(b, Heading);
    putTextWithLength(b, Question);
    putTextWithLength(b, Answer);
    b += kEndMark;
    b += QByteArray(4, '\0');
    return b;
}

// Gives an empty text for a sound file. The length tests come first because the later ones read at
// positions that rely on them. Bytes past totalLen are not faulted.
QString QuestionTextRecord::damage(const QString& file, const QByteArray& bytes, int16_t number, int32_t totalLen) {
    if (totalLen < kOverhead)
        return QStringLiteral("Damaged: the index gives %1 a length of %2 bytes").arg(file).arg(totalLen);
    if (bytes.size() < totalLen)
        return QStringLiteral("Damaged: %1 holds %2 bytes of its %3").arg(file).arg(bytes.size()).arg(totalLen);
    if (getI16(bytes, 0) != kMarker || getI16(bytes, 2) != number)
        return QStringLiteral("Damaged: %1 does not hold question %2").arg(file).arg(number);
    // The three texts' lengths must lead to the end mark where the index says the file ends.
    int64_t at = 4;
    // Texts of 10, 20 and 5 bytes take the position from 4 to 16, 38 and 45, where the end mark
    // must start. A file that ends early stops the walk at a position that cannot equal the
    // mark's.
    for (int k = 0; k < 3 && at + 2 <= bytes.size(); ++k) at += 2 + uint16_t(getI16(bytes, int(at)));
    // sizeof also counts the literal's closing zero, hence the 1; the 4 is the zero bytes encode()
    // puts after the mark.
    const int64_t mark = int64_t(totalLen) - int64_t(sizeof kEndMark - 1) - 4;
    if (at != mark || bytes.mid(int(mark), int(sizeof kEndMark - 1)) != QByteArray(kEndMark))
        return QStringLiteral("Damaged: the texts of %1 do not end at its end mark").arg(file);
    return {};
}

// Makes the same cut as putTextWithLength, so an overlong text counts as it is written. The two
// limits must change together, or damage() would refuse files whose index holds this length.
int32_t QuestionTextRecord::totalLength() const {
    return int32_t(toAnsi(Heading).left(0xFFFF).size() + toAnsi(Question).left(0xFFFF).size() +
                   toAnsi(Answer).left(0xFFFF).size() + kOverhead);
}

// 7 gives "007" and 45 gives "045"; 100 and above, zero and negative numbers are left unpadded.
QString QuestionNoDigits(int number) {
    if (number >= 1 && number <= 99) return QString::number(number).rightJustified(3, QLatin1Char('0'));
    return QString::number(number);
}

// Folder and set name are joined with nothing between them, so the folder must bring its own
// closing separator. Question 7 of set "S1" ends in "S1_007.dat".
QString QuestionTextPath(const FileInfo& index, int16_t number) {
    return trimBlanks(index.Folder) + trimBlanks(index.SetName) + u'_' + QuestionNoDigits(number) +
           QStringLiteral(".dat");
}
