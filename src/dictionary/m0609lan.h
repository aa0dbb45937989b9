#pragma once
// The regional languages: their file langs001.dat (52 records in the subject-list layout, the
// record number is the language number) and the three operations that put a language on the
// E-DICTIONARY's Regional menu, take it off, or give it to the READER's regional item.
#include "dictwordmodel.h"
#include "lists/listviews.h"
#include "platform/savequestion.h"
#include "suite/readermodel.h"
#include "suite/types.h"

#include <QString>
#include <cstdint>

namespace lang {
inline constexpr const char* kFile = "C:\\quenbar\\dba\\fat\\langs001.dat";
constexpr int kRecordLength = 100;
constexpr int kLanguages = 52;
}

// Records 1 to 52 with their default names ("7. Regional07") and folder codes ("regio07").
int16_t MakeDefaultLanguages();
// Code "regio" + nn and name "Regional" + nn for 1 to 52; "regio" and no name otherwise.
int16_t DefaultLanguageName(int16_t i, QString& code, QString& name);
// The 52 names into the edit boxes, "i. name" into the check boxes (a name that starts with its
// own "i. ", as the default ones do, as it is); a missing file reads nothing.
// `toldDamage`: the damage the window said last; the same damage is not said again.
int16_t LoadLanguages(FileInfo& fi, ListRowsView& languagesForm, QString* toldDamage = nullptr);
// The edit boxes' names into the file (nothing else of a record changes), the captions
// renewed and the edit boxes hidden; a missing file is only reported (Saved). Another copy's
// save since they were shown asks the two-copies question; a failure is Failed.
plat::ShownSave SaveLanguages(FileInfo& fi, ListRowsView& languagesForm);

// The media folders of language n, "...\Dictionary\Regional<n>" under each media root, made
// with their 26 letter folders when the language folder is new.
void MakeLanguageFolders(int16_t language);
// caption: the LANGUAGES MENU's check-box caption ("5. Tamil"). Results 0 done, 1 failed.
int16_t AddLanguageMenu(DictWordModel& dictionary, int16_t language, const QString& caption);
int16_t SetReaderLanguage(ReaderModel& reader, int16_t language, const QString& caption);
int16_t RemoveLanguageMenu(DictWordModel& dictionary, int16_t language, const QString& caption);
