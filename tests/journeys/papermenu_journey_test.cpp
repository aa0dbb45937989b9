// The exam paper menu for a subject whose test list of the chosen type was never made: the user
// is told so, and where the list is made, instead of meeting an empty "Exam Name:".
#include "screenshotkit.h"
#include "userhand.h"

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
