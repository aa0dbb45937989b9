// NEXT's rule without the window: from a place in lists of given sizes, where it goes and what
// it asks before it leaves a menu or a lesson.
#include "qbank/revisionstepper.h"

#include <gtest/gtest.h>

TEST(RevisionStepper, NextGoesQuestionThenMenuThenLessonThenEnds) {
    const struct {
        const char* what;
        RevisionPlace at;
        RevisionCounts counts;
        StepTo to;
        int index;
        bool askMenu, askLesson;
    } cases[] = {
        {"no menu chosen", {0, -1, 3}, {9, 2, 2}, StepTo::Nothing, -1, false, false},
        {"no menu chosen, empty lists", {0, -1, -1}, {0, 0, 0}, StepTo::Nothing, -1, false, false},
        {"before the first question", {0, 0, -1}, {9, 1, 2}, StepTo::Question, 0, false, false},
        {"within the menu", {0, 0, 3}, {9, 1, 2}, StepTo::Question, 4, false, false},
        {"last but one question", {1, 0, 7}, {9, 1, 2}, StepTo::Question, 8, false, false},
        {"last question, a menu follows", {0, 0, 8}, {9, 2, 2}, StepTo::Menu, 1, true, false},
        {"menu without questions, a menu follows", {0, 0, 0}, {0, 2, 2}, StepTo::Menu, 1, true, false},
        {"last question of the last menu", {0, 1, 2}, {3, 2, 3}, StepTo::Lesson, 1, true, true},
        {"last menu of the last but one lesson", {1, 0, 0}, {1, 1, 3}, StepTo::Lesson, 2, true, true},
        {"last question of the last lesson", {1, 1, 2}, {3, 2, 2}, StepTo::End, -1, true, true},
        {"only lesson, only menu, only question", {0, 0, 0}, {1, 1, 1}, StepTo::End, -1, true, true},
        // A question chosen past the list (the list shrank under it) still leaves the menu.
        {"question past the list", {0, 0, 12}, {9, 2, 2}, StepTo::Menu, 1, true, false},
    };
    for (const auto& c : cases) {
        const RevisionStep s = NextStep(c.at, c.counts);
        EXPECT_EQ(s.to, c.to) << c.what;
        EXPECT_EQ(s.index, c.index) << c.what;
        EXPECT_EQ(s.askMenuDone, c.askMenu) << c.what;
        EXPECT_EQ(s.askLessonDone, c.askLesson) << c.what;
    }
}

TEST(RevisionStepper, AFreshStateHasNothingChosenAndFollowsEveryMenu) {
    const RevisionState s;
    EXPECT_EQ(NextStep(s.place, {5, 2, 2}).to, StepTo::Nothing);
    EXPECT_EQ(s.menuFilter, -1);
    EXPECT_EQ(s.questionNo, 0);
    EXPECT_FALSE(s.closeRequested);
}
