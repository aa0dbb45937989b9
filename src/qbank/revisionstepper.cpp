/*
 * Decides where NEXT leads by trying question, menu and lesson in turn, and changes no state
 * itself. In the last menu of lesson 0 of 2, after its last question, it returns Lesson 1 with
 * both questions to ask.
 */
#include "revisionstepper.h"

RevisionStep NextStep(const RevisionPlace& at, const RevisionCounts& counts) {
    RevisionStep s;
    if (at.menu < 0) return s;
    // From before the first question (none chosen yet) to the first.
    const int question = at.question + 1;
    if (question < counts.questions) {
        s.to = StepTo::Question;
        s.index = question;
        return s;
    }
    s.askMenuDone = true;
    if (at.menu + 1 < counts.menus) {
        s.to = StepTo::Menu;
        s.index = at.menu + 1;
        return s;
    }
    s.askLessonDone = true;
    if (at.lesson + 1 < counts.lessons) {
        s.to = StepTo::Lesson;
        s.index = at.lesson + 1;
        return s;
    }
    s.to = StepTo::End;
    return s;
}
