#pragma once
// The word store behind the E-DICTIONARY: type-ahead and search, a new word's creation,
// save, count, and the copying between the form's boxes and a word record.
#include "dictrecords.h"
#include "dictwordmodel.h"
#include "suite/types.h"

#include <cstdint>

class DictWordIndex;

// mode 1: list the words that begin with the search text; 2: show the word equal to it. A
// damaged letter file is reported (the search) and never offered a new word. words, when given,
// is the owner's index of the letter files, used and kept right instead of reading a whole file.
int16_t LookUpWord(DictWordModel& form, int16_t mode, DictWordIndex* words = nullptr);
// 0 found, 1 not found, 2 the letter file is damaged (a search has said so).
int16_t SearchDictWords(DictWordModel& form, DictWordRecord& r, FileInfo& fi, DictWordIndex* words = nullptr);
// A refusal of text the record cannot keep: the box as the screen names it, and what to say.
struct TextRefusal {
    QString box, message;
};
// Appends (SaveFlag "Y") or rewrites the word of row 1 at RecordNo; never another word's record.
// A row whose text the record cannot keep byte for byte is refused, with nothing written; so is
// a save into a letter file whose count does not fit its length. The refusal is said in a box,
// or, given `quiet` (a save nobody asked for just now), only put there for the caller to tell.
int16_t SaveDictWord(DictWordModel& form, DictWordRecord& r, DictWordIndex* words = nullptr, TextRefusal* quiet = nullptr);
// A headword the letter files cannot take (a character beyond their code page, a first
// character that names no letter file) is told in a message box, and true returned.
bool RefuseHeadword(const QString& headword);
// 0 counted (record 1 in r), 1 no letter file or no word, 2 the letter file is damaged (said).
int16_t DictWordCount(DictWordRecord& r);
int16_t ResetDictEntry(DictWordModel& form);

int16_t DictFormToRecord(const DictWordModel& form, DictWordRecord& r);
int16_t DictRecordToForm(DictWordModel& form, const DictWordRecord& r);
int16_t CompactMeaningLines(DictWordModel& form, int16_t row);

// The picture of a pronunciation code ("p58" is the blank one).
QString PronunciationPicture(const QString& code);
