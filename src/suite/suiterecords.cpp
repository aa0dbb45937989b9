#include "suiterecords.h"

#include "platform/recordfile.h"

using namespace plat;

namespace {
QByteArray sized(const QByteArray& bytes, int length) {
    QByteArray b = bytes.left(length);
    if (b.size() < length) b.append(QByteArray(length - b.size(), '\0'));
    return b;
}
} // namespace

ErrorReportRecord ErrorReportRecord::decode(const QByteArray& bytes) {
    const QByteArray b = sized(bytes, kLength);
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
    const QByteArray b = sized(bytes, qMax(int(bytes.size()), oRest));
    QuestionIndexHead r;
    r.Lead = b.left(oQuestionCount);
    r.QuestionCount = getI16(b, oQuestionCount);
    r.Rest = b.mid(oRest);
    return r;
}

QByteArray QuestionIndexHead::encode() const {
    QByteArray b = sized(Lead, oQuestionCount);
    b.append(QByteArray(oRest - oQuestionCount, '\0'));
    putI16(b, oQuestionCount, QuestionCount);
    return b + Rest;
}
