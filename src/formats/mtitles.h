#pragma once
// The headings of the exam paper menu, the question paper and the answer paper: their text and
// look live in title records 121, 122 and 123 of the settings file. The heading boxes belong
// to the paper screens, which bind them here under their form numbers (904, 905, 906).
#include "suite/msettings.h"

#include <QString>
#include <cstdint>

// A heading box as the title routines see it. An implementation throws RoutineFailure when a
// property cannot be read or set (its control is gone, or the toolkit refuses the value).
class TitleBox {
public:
    virtual ~TitleBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& s) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual float fontSize() const = 0;
    virtual void setFontSize(float points) = 0;
    virtual bool italic() const = 0;
    virtual void setItalic(bool on) = 0;
    virtual bool bold() const = 0;
    virtual void setBold(bool on) = 0;
    virtual bool underline() const = 0;
    virtual void setUnderline(bool on) = 0;
    virtual int32_t foreColor() const = 0;  // &H00BBGGRR
    virtual void setForeColor(int32_t c) = 0;
    virtual int32_t backColor() const = 0;
    virtual void setBackColor(int32_t c) = 0;
};

namespace TitleBoxes {
constexpr int32_t kExamMenu = 904, kQuestionPaper = 905, kAnswerPaper = 906;
// A screen binds its heading box while it is loaded (before its load applies the title).
void bind(int32_t formNo, TitleBox* box);
// Unbinds the box wherever it is bound.
void unbind(TitleBox* box);
// The bound box, or nullptr.
TitleBox* find(int32_t formNo);
}

// Form number to title record: 904 gives 121, 905 gives 122, 906 gives 123; 0 for any other.
int16_t TitleRecordOf(int32_t formNo);

int16_t LoadMenuTitle();
int16_t SaveMenuTitle(FormatRecord& r);
int16_t SaveTitle(int32_t& formNo, FormatRecord& r);
int16_t LoadTitle(int32_t& formNo, FormatRecord& r);
int16_t MenuTitleFromForm(FormatRecord& r);
int16_t PaperTitleFromForm(FormatRecord& r);
int16_t AnswerTitleFromForm(FormatRecord& r);
int16_t ApplyMenuTitle(FormatRecord& r);
int16_t ApplyPaperTitle(FormatRecord& r);
int16_t ApplyAnswerTitle(FormatRecord& r);
