#include "suiterecords.h"

#include "platform/recordfile.h"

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
