#pragma once
// A menu's question index where its questions are listed: the count of its checked header set
// right after a Yes when a question stands past it, or when an add was cut off after raising it.
#include "platform/recordfile.h"
#include "platform/recordheader.h"

#include <QString>

// "<index> holds question 45 past its count (its header says 44)": a question whose add was cut
// off after its record went in (or a count set back), read under the lock every add holds.
QString QuestionPastCount(const QString& index, const plat::CheckedHeader& h);

// Where a menu's questions are listed (E-BOOKS, PREPARATION, the QUESTION BANK, the exam paper
// menu, the time table): a sound header `read` of the open index `f` with a question past its
// count, or one add cut off after raising it, is said with the offer to count the questions the
// index holds (once for the file as it stands while a plat::SaidOnce is held). Gives the header
// read again after a Yes, `read` otherwise.
plat::HeaderRead OfferQuestionCount(plat::RecordFile& f, const plat::HeaderRead& read);
