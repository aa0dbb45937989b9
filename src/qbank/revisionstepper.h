#pragma once
// The revision's place and its NEXT rule, without widgets: which class and subject are revised,
// the chosen lesson, menu and question as positions in the lists the preparation window shows,
// and where NEXT goes from there (the next question, the next menu, the next lesson, or the
// end), with the questions the pupil must answer yes to before it leaves a menu or a lesson.
#include <QString>

// Positions in the shown lists, -1 for none chosen (no menu is chosen while the menu list is
// empty).
struct RevisionPlace {
    int lesson = 0;
    int menu = -1;
    int question = -1;
};

// How many entries each shown list holds now.
struct RevisionCounts {
    int questions = 0, menus = 0, lessons = 0;
};

enum class StepTo {
    Nothing,   // no menu chosen: NEXT does nothing
    Question,  // `index` of the same menu
    Menu,      // `index` of the same lesson, then its first question
    Lesson,    // `index`, then its first menu and that menu's first question
    End,       // the last lesson is done: "All Lessons Completed.Thank You."
};

struct RevisionStep {
    StepTo to = StepTo::Nothing;
    int index = -1;
    // Before it leaves: "<menu> Completed.Do You Want To Continue?", then
    // "Lesson Completed.Do You Want To Open Next Lesson?"; a No to either stays where it is.
    bool askMenuDone = false;
    bool askLessonDone = false;
};

// NEXT from `at` over lists of `counts` entries. The menu is whatever menu position the window
// holds chosen; a question past the menu's last (or a menu with none) leaves the menu.
RevisionStep NextStep(const RevisionPlace& at, const RevisionCounts& counts);

// The window's whole working state: what it revises and where the pupil stands.
struct RevisionState {
    QString classItem, subjectItem;
    RevisionPlace place;
    // The question bank's menu row followed lesson by lesson ("Menuwise"); -1 for every menu.
    int menuFilter = -1;
    // The number of the question shown, 0 before the first.
    int questionNo = 0;
    // Under "Test Me", the shown question's answer, which TEST judges the typed one by; the key
    // box shows it only after TEST. Empty when the answer is shown at once.
    QString answerKey;
    // Another screen asks the window to close at its next tick.
    bool closeRequested = false;
};
