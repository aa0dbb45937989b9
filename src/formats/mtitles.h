#pragma once
// The headings of the exam paper menu, the question paper and the answer paper: their text and
// look live in title records 121, 122 and 123 of the settings file. The heading boxes belong
// to the paper screens, which bind them under their form numbers (904, 905, 906).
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

int16_t LoadMenuTitle(const FormTable& forms, const FileAidTable& aid);
// A heading the record's text field cannot keep byte for byte is refused with a message and
// nothing written (1).
int16_t SaveMenuTitle(const FileAidTable& aid, FormatRecord& r);
// The heading box of formNo copied into its record under the settings file's lock. A heading the
// field can't keep is refused before the lock is taken (1). Failures show the pop-up and give 0;
// given `why`, they give 1 and leave their cause there, naming the file, to be said by the caller.
int16_t SaveTitle(const FormTable& forms, const FileAidTable& aid, int32_t& formNo, FormatRecord& r, QString* why = nullptr);
int16_t LoadTitle(const FormTable& forms, const FileAidTable& aid, int32_t& formNo, FormatRecord& r);
int16_t MenuTitleFromForm(const FormTable& forms, FormatRecord& r);
int16_t PaperTitleFromForm(const FormTable& forms, FormatRecord& r);
int16_t AnswerTitleFromForm(const FormTable& forms, FormatRecord& r);
int16_t ApplyMenuTitle(const FormTable& forms, FormatRecord& r);
int16_t ApplyPaperTitle(const FormTable& forms, FormatRecord& r);
int16_t ApplyAnswerTitle(const FormTable& forms, FormatRecord& r);
