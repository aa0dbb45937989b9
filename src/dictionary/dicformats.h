#pragma once
// The looks of the E-DICTIONARY: the saved formats put on it when it loads (records 81 and 82)
// and the appliers of its FORMAT dialog (81 the form, 82 the letter box, 83 a row), joined
// under form number 601.
#include "dictionary/dictwordmodel.h"
#include "suite/msettings.h"

#include <cstdint>

class f0601dic;
class FormTable;

// 0 always; stops at the first record that cannot be read.
int16_t LoadDictFormats(f0601dic& form, const FileAidTable& aid);
int16_t ApplyDictFormat(f0601dic& form, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
int16_t ApplyDictTitleFormat(f0601dic& form, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
// The row is the form's formatRow().
int16_t ApplyDictLineFormat(f0601dic& form, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
// The Y/N box of a word saved as learned is green, as not learned white.
DictWordModel::MarkColours LearnedMarkColours();
// Joins the appliers to the form-number table while the form lives.
void JoinDictFormats(FormTable& forms, f0601dic& form);
