// The exam paper menu for a subject whose test list of the chosen type was never made: the user
// is told so, and where the list is made, instead of meeting an empty "Exam Name:".
#include "screenshotkit.h"
#include "userhand.h"

#include <QApplication>
#include <QWidget>

namespace {
class PaperMenuJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // A class with a subject in use, as E-BOOKS leaves it before any test list is made.
        sample = MakeSampleClass();
    }
    SampleClass sample;
};
} // namespace

TEST_F(PaperMenuJourney, AMissingListOfExamNamesIsSaidWithWhereItIsMade) {
    QWidget* papers = openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
    ASSERT_NE(papers, nullptr);
    const auto shown = [](const QString& item) { return item.left(item.indexOf(QStringLiteral("  "))); };
    choose(QStringLiteral("Class"), shown(sample.cls));
    choose(QStringLiteral("Subject"), shown(sample.sub));
    dialogs->asked.clear();
    choose(QStringLiteral("Exam Type"), QStringLiteral("1. Weekly Tests"));
    const QString subject = shown(sample.sub);
    EXPECT_EQ(dialogs->messages(), QStringList{subject + QStringLiteral(": List Of Weekly Tests Not Found. The exam names come from it; "
                                                                        "it is made in E-BOOKS' test lists (Weekly Tests).")});
    EXPECT_EQ(readText(papers, QStringLiteral("Exam Name")), QString());
}

namespace {
// The sample class with its lesson's menus counted, one question and the subject's weekly tests:
// enough for the exam paper menu to make papers and print them.
class PaperKeysJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        sample = MakeSampleClass();
        CountSampleMenus(sample.menuList);
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
        StoreSampleWeeklyTests(sample.lessonList);
    }
    QWidget* examMenu() {
        QWidget* papers = openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
        if (papers) choose(QStringLiteral("Class"), sample.cls);
        return papers;
    }
    SampleClass sample;
};
} // namespace

TEST_F(PaperKeysJourney, EscLeavesTheHeadingsAsBackDoes) {
    ASSERT_NE(examMenu(), nullptr);
    click(QStringLiteral("PO 1"));
    ASSERT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
    // From the heading being written, as from anywhere in the window.
    for (int i = 0; i < 60 && QApplication::focusWidget()->accessibleName() != QStringLiteral("Question Heading"); ++i) press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Question Heading"));
    type(QStringLiteral("Verbs"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_TRUE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
}

TEST_F(PaperKeysJourney, EscLeavesThePrintWindowAsCancelDoes) {
    ASSERT_NE(examMenu(), nullptr);
    choose(QStringLiteral("Subject"), sample.sub);
    choose(QStringLiteral("Exam Type"), QStringLiteral("1. Weekly Tests"));
    choose(QStringLiteral("Exam Name"), QStringLiteral("Unit Test 1"));
    menu(QStringLiteral("&NewData"));
    choose(QStringLiteral("Lessons"), sample.les);
    choose(QStringLiteral("Menu"), sample.menu);
    choose(QStringLiteral("Questions"), QStringLiteral("1"));
    menu(QStringLiteral("&File|&Save"));
    menu(QStringLiteral("&GeneratdAzirad"));
    ASSERT_NE(waitForWindow(QStringLiteral("ANSWER PAPER")), nullptr);
    bringToFront(QStringLiteral("QUESTION PAPER"));
    menu(QStringLiteral("&Print|&PrintPaper"));
    ASSERT_NE(waitForWindow(QStringLiteral("DAzirad")), nullptr);
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("DAzirad")));
    EXPECT_TRUE(windowShowing(QStringLiteral("QUESTION PAPER")));
}
