#pragma once
// The question editor as the files see it: the question typed, the rest fixed, and the records
// it last filled and was shown.
#include "books/questionfiles.h"

struct TypedQuestion : QuestionEditorView {
    QString question = QStringLiteral("Fill in: The cat ___ on the mat.");
    QString answer = QStringLiteral("sat");
    int16_t QuestionFormToRecord(QuestionIndexRecord& r, QuestionTextRecord& x) override {
        r.QNoCopy1 = r.QNoCopy2 = r.QNo;
        r.InUse = 1;
        x.QNo = r.QNo;
        x.Heading = QStringLiteral("1. Blanks");
        x.Question = question;
        x.Answer = answer;
        r.HeadingLen = int32_t(x.Heading.size());
        r.QuestionLen = int32_t(x.Question.size());
        r.AnswerLen = int32_t(x.Answer.size());
        r.TotalLen = x.totalLength();
        filled = r;
        return 0;
    }
    int16_t QuestionRecordToForm(const QuestionIndexRecord& r, const QuestionTextRecord& x) override {
        shown = r;
        shownQuestion = x.Question;
        return 0;
    }
    QuestionIndexRecord filled, shown;
    QString shownQuestion;  // the question text as the file gave it
};
