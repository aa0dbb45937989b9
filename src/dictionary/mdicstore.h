#pragma once
// The word store behind the E-DICTIONARY: type-ahead and search, a new word's creation,
// save, count, and the copying between the form's boxes and a word record.
#include "dictrecords.h"
#include "dictwordmodel.h"
#include "lettercount.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/types.h"

#include <cstdint>

class DictWordIndex;

// mode 1: list the words that begin with the search text; 2: show the word equal to it. A
// damaged letter file is reported (the search) and never offered a new word. words, when given,
// is the owner's index of the letter files, used and kept right instead of reading a whole file.
// `made`, when given, tells whether the word on show afterwards is a new one this search made
// (written or not), rather than a word found in its letter file.
int16_t LookUpWord(DictWordModel& form, int16_t mode, DictWordIndex* words = nullptr, bool* made = nullptr);
// 0 found, 1 not found, 2 the letter file is damaged (a search has said so).
int16_t SearchDictWords(DictWordModel& form, DictWordRecord& r, FileInfo& fi, DictWordIndex* words = nullptr);
// What became of a save: saved, or why not, for the caller to tell its own way.
struct WordSave {
    enum class Outcome {
        Saved,
        NoWord,          // no word on show
        NoPartOfSpeech,  // "?..." still stands for it
        NoLearnedMark,   // the Y/N box holds neither
        TextRefused,     // a box holds text the record cannot keep byte for byte
        Failed,          // the letter file refused it (damaged, full disk, another word's record)
        ChangedByAnother,  // another copy saved the word since it was shown: nothing written
        InUse,           // tried once: another copy holds the letter file now, nothing written
    };
    Outcome outcome = Outcome::Failed;
    QString box;      // the box the user must mend (TextRefused, NoLearnedMark), as the screen names it
    QString message;  // why nothing was saved, with the system's own reason; empty once saved
    QByteArray theirs;  // ChangedByAnother: the word's record as the other copy saved it
    int32_t recordNo = 0;  // ChangedByAnother of a new word: the record the other copy made it in
    QString damage = {};   // Failed for the letter file's damaged header: the damage, as its reader says it
    bool saved() const { return outcome == Outcome::Saved; }
    // As the two-copies question reads it: every reason of its own is a failure.
    plat::ShownSave shown() const {
        if (saved()) return plat::ShownSave::Saved;
        return outcome == Outcome::ChangedByAnother ? plat::ShownSave::ChangedByAnother : plat::ShownSave::Failed;
    }
};
// The save of the word on show: its headword is row 1 as its letter file gave it (the search box
// plays no part), written into its own record. Its part of speech must be chosen and its learned
// mark be Y or N; then the mark takes its colour and the word is written. Nothing is said here.
// Unless it is saved, the form is as it was and no byte is written. A word another copy saved
// since it was shown is compared part by part (its pronunciation, part of speech, each meaning
// row, each media row, the learned mark, the regional languages): a part only the other copy
// changed is kept, and shown on the form once saved (`parts->theirsTaken`); one only the form
// changed is written; one both changed, each its own way, is written over only `overAnother` (the
// user chose to) or as `parts->chosen` says, else nothing is written (ChangedByAnother, the parts
// in `parts->found`). `tryOnce` (a timer's save): a letter file another copy holds is not waited
// for (InUse).
WordSave SaveShownWord(DictWordModel& form, DictWordIndex* words = nullptr, bool overAnother = false, bool tryOnce = false,
                       plat::ComparedParts* parts = nullptr);
// The user's own save (Save, or Yes to saving before the word gives way): as SaveShownWord, and
// a letter file whose header is damaged is asked about, the damage and the kept copy named. Yes
// keeps the damaged file as its DamagedListCopy and writes it anew from the words that can be
// read (records holding their own number and a headword, in order, numbered afresh, record 1
// counting them), said in a box; then the word is saved into it as usual. No writes nothing
// (Failed, said by the caller). Another copy's change to the file meanwhile: nothing written.
WordSave SaveShownWordAsked(DictWordModel& form, DictWordIndex* words = nullptr, bool overAnother = false,
                            plat::ComparedParts* parts = nullptr);
// The word as the other copy saved it (a ChangedByAnother save's), shown in place of the edit.
void ShowTheirWord(DictWordModel& form, const WordSave& changed);
// Appends (SaveFlag "Y": the search's new word) or rewrites (SaveFlag "N", RecordNo) the word of
// row 1; never another word's record. A row whose text the record cannot keep is refused, and so
// is a save into a letter file whose count does not fit its length, with nothing written.
// Nothing is said here (DictFormToRecord's own refusal aside).
WordSave SaveDictWord(DictWordModel& form, DictWordRecord& r, DictWordIndex* words = nullptr, bool overAnother = false,
                      bool tryOnce = false, plat::ComparedParts* parts = nullptr);
// A headword the letter files cannot take (a character beyond their code page, a first
// character that names no letter file) is told in a message box, and true returned.
bool RefuseHeadword(const QString& headword);
// 0 counted (record 1 in r), 1 no letter file or no word, 2 the letter file is damaged (said).
// `count`, when given, gets the file's word count from its checked header. With `offers`, an
// add cut off or a word past the count is said and its count offered first (LetterCountOffers).
int16_t DictWordCount(DictWordRecord& r, int32_t* count = nullptr, LetterCountOffers* offers = nullptr);
// A damaged letter file's damage with the way on, for the windows that only read it.
QString LetterDamageWayOn(const QString& damage);
int16_t ResetDictEntry(DictWordModel& form);

int16_t DictFormToRecord(const DictWordModel& form, DictWordRecord& r);
int16_t DictRecordToForm(DictWordModel& form, const DictWordRecord& r);
int16_t CompactMeaningLines(DictWordModel& form, int16_t row);

// The picture of a pronunciation code ("p58" is the blank one).
QString PronunciationPicture(const QString& code);
