// Preparing for an examination with Test Me: the answer typed in full is right, one that stops
// short is to be learned again.
#include "screenshotkit.h"
#include "userhand.h"

namespace {
class PreparationJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: a class in use with two questions in its menu.
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex,
                             {{QStringLiteral("Plants"), QStringLiteral("What do green leaves make?"), QStringLiteral("leaves make food")},
                              {QStringLiteral("Plants"), QStringLiteral("What do roots take in?"), QStringLiteral("roots take in water")}});
    }
    // The student's box holds only what is typed.
    void answer(const QString& text) {
        click(QStringLiteral("Student Answer"));
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }
    SampleClass sample;
};
} // namespace

TEST_F(PreparationJourney, ARightAnswerIsExcellentAndAShortOneIsToBeLearnedAgain) {
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), sample.cls);
    choose(QStringLiteral("Subject"), sample.sub);
    menu(QStringLiteral("&Revision"));
    QWidget* prep = bringToFront(QStringLiteral("PREPARATION FOR EXAMINATION"));
    ASSERT_NE(prep, nullptr);

    // Test Me keeps the answer out of sight while the question shows.
    click(QStringLiteral("Test Me"));
    choose(QStringLiteral("From Lesson"), sample.les.left(sample.les.indexOf(QStringLiteral("  "))));  // its name, the rest out of sight
    EXPECT_EQ(readText(prep, QStringLiteral("Question")), QStringLiteral("Q.1:What do green leaves make?"));
    EXPECT_EQ(readText(prep, QStringLiteral("Student Answer")), QString());
    EXPECT_EQ(readText(prep, QStringLiteral("Answer")), QString());  // hidden

    answer(QStringLiteral("leaves make food"));
    click(QStringLiteral("TEST"));
    EXPECT_EQ(readText(prep, QStringLiteral("Messages")), QStringLiteral("Correct: Excellent Study"));
    EXPECT_EQ(readText(prep, QStringLiteral("Answer")), QStringLiteral("A.1:leaves make food"));

    // The next question, answered short of its last words.
    click(QStringLiteral("NEXT"));
    EXPECT_EQ(readText(prep, QStringLiteral("Question")), QStringLiteral("Q.2:What do roots take in?"));
    EXPECT_EQ(readText(prep, QStringLiteral("Messages")), QString());
    answer(QStringLiteral("roots take"));
    click(QStringLiteral("TEST"));
    EXPECT_EQ(readText(prep, QStringLiteral("Messages")), QStringLiteral("Learn Again"));
    EXPECT_EQ(entries(QStringLiteral("Mistakes")), QStringList{QStringLiteral("in <Not Matched To> ")});
}
