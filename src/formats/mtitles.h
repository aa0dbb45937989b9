#pragma once
// The headings of the exam paper menu, the question paper and the answer paper: their text and
// look live in title records 121, 122 and 123 of the settings file. The heading boxes belong
// to the paper screens, which bind them under their form numbers (904, 905, 906).
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/formtable.h"
#include "suite/msettings.h"

#include <QString>
#include <cstdint>

// A screen binds its heading box in the form-number table while it is loaded (before its load
// applies the title).
namespace TitleBoxes {
constexpr int32_t kExamMenu = 904, kQuestionPaper = 905, kAnswerPaper = 906;
}

// Form number to title record: 904 gives 121, 905 gives 122, 906 gives 123; 0 for any other.
int16_t TitleRecordOf(int32_t formNo);

// Loading a title keeps the record as read in its box's `shown`, for its saves to compare with.
int16_t LoadMenuTitle(const FormTable& forms, const FileAidTable& aid);
// Record r.RecNo's text replaced by r.Text under the settings file's lock, only while that text
// is still what `shown` holds (another copy's heading since is not written over unless
// `overAnother`; the rest of the record is theirs to change, and kept); `shown` then holds the
// text written. A heading the record's text field cannot keep byte for byte is refused with a
// message and nothing written. A failed write or a lock not got is said in a box with its cause.
plat::ShownSave SaveMenuTitle(const FileAidTable& aid, FormatRecord& r, plat::ShownRecord* shown = nullptr,
                              bool overAnother = false);
// The heading box of formNo copied into its record under the settings file's lock, only while
// the record still holds what the box showed (TitleBox::shown; unless `overAnother`), which then
// holds what was written. A heading the field can't keep is refused before the lock is taken.
// Failures show the pop-up; given `why`, they leave their cause there, naming the file, to be
// said by the caller.
plat::ShownSave SaveTitle(const FormTable& forms, const FileAidTable& aid, int32_t& formNo, FormatRecord& r,
                          QString* why = nullptr, bool overAnother = false);
int16_t LoadTitle(const FormTable& forms, const FileAidTable& aid, int32_t& formNo, FormatRecord& r);
// The title record of formNo put on its box whole, text and look, as stored now (another
// copy's save kept and shown).
void ShowStoredTitle(const FormTable& forms, const FileAidTable& aid, int32_t formNo);
int16_t MenuTitleFromForm(const FormTable& forms, FormatRecord& r);
int16_t PaperTitleFromForm(const FormTable& forms, FormatRecord& r);
int16_t AnswerTitleFromForm(const FormTable& forms, FormatRecord& r);
int16_t ApplyMenuTitle(const FormTable& forms, FormatRecord& r);
int16_t ApplyPaperTitle(const FormTable& forms, FormatRecord& r);
int16_t ApplyAnswerTitle(const FormTable& forms, FormatRecord& r);
