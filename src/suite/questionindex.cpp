/*
 * Offers to mend an index header whose count disagrees with its records, and reads the header
 * again only when the offer returns true. A failed read or a consistent header goes back as it
 * came, with nothing asked.
 */
#include "questionindex.h"

#include "suiterecords.h"

using namespace plat;

QString QuestionPastCount(const QString& index, const CheckedHeader& h) {
    return QStringLiteral("%1 holds question %2 past its count (its header says %3)").arg(index).arg(h.held()).arg(h.count());
}

HeaderRead OfferQuestionCount(RecordFile& f, const HeaderRead& read) {
    if (!read.ok()) return read;
    const CheckedHeader& h = *read.header();
    if (!h.uncountedRecord() && !h.unfinishedAdd()) return read;
    // An add cut off after raising the count passes an empty text here.
    const QString past = h.uncountedRecord()
                             ? QuestionPastCount(f.name(), h) +
                                   QStringLiteral(": it is not listed, and no new question is saved until it is counted")
                             : QString();
    if (!offerUnfinishedAddMend(f, read, kQuestionIndexHeader, past)) return read;
    return readHeader(f, kQuestionIndexHeader);
}
