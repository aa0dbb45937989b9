#pragma once
// The word store behind the E-DICTIONARY: type-ahead and search, a new word's creation,
// save, count, and the copying between the form's boxes and a word record.
#include "dictrecords.h"
#include "dictwordmodel.h"
#include "suite/types.h"

#include <cstdint>

// mode 1: list the words that begin with the search text; 2: show the word equal to it.
int16_t LookUpWord(DictWordModel& form, int16_t mode);
int16_t SearchDictWords(DictWordModel& form, DictWordRecord& r, FileInfo& fi);
// Appends (SaveFlag "Y") or rewrites the word of row 1 at RecordNo; never another word's record.
int16_t SaveDictWord(DictWordModel& form, DictWordRecord& r);
int16_t DictWordCount(DictWordRecord& r);
int16_t ResetDictEntry(DictWordModel& form);

int16_t DictFormToRecord(const DictWordModel& form, DictWordRecord& r);
int16_t DictRecordToForm(DictWordModel& form, const DictWordRecord& r);
int16_t CompactMeaningLines(DictWordModel& form, int16_t row);

// The picture of a pronunciation code ("p58" is the blank one).
QString PronunciationPicture(const QString& code);
