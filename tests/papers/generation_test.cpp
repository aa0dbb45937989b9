#include "generatedsupport.h"

#include "papers/paperlists.h"

#include <QFile>

TEST_F(GenerationTest, TheWorkedExampleComesOutCharacterForCharacter) {
    write(threeAndSeven);
    grid.setChecked(PaperGrid::chksno(0), true);
    place(1, QStringLiteral("3,7"));
    EXPECT_EQ(generate(), QString());
    EXPECT_EQ(questionPaper(), lines({SEP, "I. Grammar", SEP, "(1) Name three nouns.", "(2) Name a verb.", "", SEP}));
    EXPECT_EQ(answerPaper(), lines({SEP, "I. Grammar", SEP, asked(1), "Name three nouns.", answered(1), "cat, dog, tree",
                                   asked(2), "Name a verb.", answered(2), "run", "", SEP}));
}

TEST_F(GenerationTest, QuestionHeadingsStandBetweenSeparatorsWhenQTsIsTicked) {
    write(threeAndSeven);
    grid.setChecked(PaperGrid::chksno(0), true);
    grid.setChecked(PaperGrid::chksno(4), true);
    place(1, QStringLiteral("3"));
    generate();
    EXPECT_EQ(questionPaper(), lines({SEP, "I. Grammar", SEP, "(1) " + SEP, "Nouns", SEP, "Name three nouns.", "", SEP}));
    EXPECT_EQ(answerPaper(), lines({SEP, "I. Grammar", SEP, asked(1), SEP, "Nouns", SEP, "Name three nouns.", answered(1),
                                   "cat, dog, tree", "", SEP}));
}

TEST_F(GenerationTest, MissedQuestionsAreListedAndNotCounted) {
    // 7 is not in the index; 5's text file is missing.
    write({{3, "Nouns", "Name three nouns.", "cat"}, {5, "Verbs", "Gone.", "-", false}});
    grid.setChecked(PaperGrid::chksno(0), true);
    place(1, QStringLiteral("7,5,3"));
    // Each is named by its lesson and menu as well as its number: one number fits many lessons.
    const QString text = generate();
    ASSERT_EQ(missed.size(), 2);
    // The lesson's and the menu's names as their lists hold them.
    QString lessonName, menuName;
    LessonTitle(context->fileList(), class6(), english(), lessonName, QStringLiteral("1"));
    EXPECT_EQ(missed[0].lesson, QStringLiteral("Lesson 1") + (lessonName.trimmed().isEmpty() ? QString() : ": " + lessonName.trimmed()));
    EXPECT_TRUE(missed[0].menu.startsWith(QStringLiteral("Menu: "))) << missed[0].menu.toStdString();
    EXPECT_GT(missed[0].menu.size(), 6);
    const QString where = missed[0].lesson + " / " + missed[0].menu + " / Q.No:";
    EXPECT_EQ(text, QStringLiteral("I. Grammar") + NL + SEP + NL + where + "7" + NL + "I. Grammar" + NL + SEP + NL +
                        where + "5" + NL);
    EXPECT_EQ(questionPaper(), lines({SEP, "I. Grammar", SEP, "(1) Name three nouns.", "", SEP}));
    EXPECT_EQ(MissedQuestionsMessage(missed), QStringLiteral("2 questions could not be found and are left out of the paper:\n") +
                                                  "I. Grammar: " + where + "7\nI. Grammar: " + where +
                                                  "5\nThe papers are numbered without them; MissedQs lists them.");
    EXPECT_EQ(MissedQuestionsMessage({}), QString());

    // The menu's question index gone: every question placed from it is missed, none in silence.
    QFile::remove(host(indexPath));
    generate();
    QList<int> numbers;
    for (const MissedQuestion& m : missed) numbers << m.number;
    EXPECT_EQ(numbers, QList<int>({7, 5, 3}));
    // A column with no question found prints nothing of its own.
    EXPECT_EQ(questionPaper(), lines({"", SEP}));
}

TEST_F(GenerationTest, AColumnThatPrintsNothingLeavesNoTraceAndTheNextKeepsItsLabel) {
    write(threeAndSeven);
    grid.setChecked(PaperGrid::chksno(0), true);
    place(1, QStringLiteral("3"));
    place(2, QStringLiteral("AV"));
    place(3, QStringLiteral("7"));
    generate();
    EXPECT_EQ(questionPaper(), lines({SEP, "I. Grammar", SEP, "(1) Name three nouns.", SEP, "III. Writing", SEP,
                                      "(1) Name a verb.", "", SEP}));
}

TEST_F(GenerationTest, NoColumnInUseGivesAnEmptyLineAndTheSeparator) {
    write(threeAndSeven);
    generate();
    EXPECT_EQ(questionPaper(), NL + SEP + NL);
    EXPECT_EQ(answerPaper(), NL + SEP + NL);
}

TEST_F(GenerationTest, AStoredLessonThatIsNoNumberEndsTheGeneration) {
    write(threeAndSeven);
    place(1, QStringLiteral("3"));
    ASSERT_EQ(StorePaper(grid, paper), 0);
    paper.Cell(1, 1) = QStringLiteral("AV");
    EXPECT_EQ(GeneratdAzirad(context->fileList(), paper, headings, grid, chain, forms, missed), 0);
    EXPECT_EQ(questionPaper(), NL + SEP + NL);
    EXPECT_EQ(forms.info[PaperTextsView::QuestionPaper].value(5), QStringLiteral("1st Class"));
}

TEST_F(GenerationTest, PupilInformationFillsBothPapers) {
    write(threeAndSeven);
    grid.setText(QStringLiteral("cmbdte"), QStringLiteral("03-06-2024"));
    grid.setText(QStringLiteral("cmbdur"), QStringLiteral("2 Hours"));
    grid.setText(QStringLiteral("cmbmar"), QStringLiteral("50"));
    grid.setText(PaperGrid::examName(), QStringLiteral("Unit Test"));
    place(1, QStringLiteral("3"));
    generate();
    const QMap<int, QString> expected{{5, "1st Class"}, {6, "English"},  {7, "50"},
                                      {8, "2 Hours"},   {9, "03-06-2024 9:00 AM"}, {17, "Unit Test"}};
    EXPECT_EQ(forms.info[PaperTextsView::QuestionPaper], expected);
    EXPECT_EQ(forms.info[PaperTextsView::AnswerPaper], expected);
}

TEST_F(GenerationTest, APaperLongerThanTheBoxIsCutAndASecondRunReplacesEverything) {
    const QString longText(30000, u'x');
    write({{1, "H", longText, "a"}, {2, "H", longText, "b"}});
    place(1, QStringLiteral("1,2"));
    generate();
    EXPECT_EQ(questionPaper().size(), kPaperTextLength);
    EXPECT_TRUE(questionPaper().startsWith(SEP + NL + "1. Grammar" + NL));

    write(threeAndSeven);
    place(1, QStringLiteral("3"));
    EXPECT_EQ(generate(), QString());
    EXPECT_EQ(questionPaper(), lines({SEP, "1. Grammar", SEP, "(1) Name three nouns.", "", SEP}));
}

TEST(NumberLabel, FourStylesOf25Entries) {
    struct Case {
        int style, n;
        const char* label;
        int result;
    } cases[] = {{1, 1, "I. ", 0},  {1, 4, "IV. ", 0},  {1, 25, "XXV. ", 0}, {1, 26, "", 1}, {2, 17, "17. ", 0},
                 {2, 0, "0. ", 0},  {3, 1, "A. ", 0},   {3, 25, "Y. ", 0},   {3, 0, "", 1},  {4, 16, "p. ", 0}};
    for (const Case& c : cases) {
        QString label = QStringLiteral("old");
        EXPECT_EQ(NumberLabel(int16_t(c.style), int16_t(c.n), label), c.result) << c.style << " " << c.n;
        EXPECT_EQ(label, QString::fromLatin1(c.label)) << c.style << " " << c.n;
    }
}

TEST(NumberingStyle, TheFirstTickedBoxWinsAndNumbersAreTheDefault) {
    PaperGrid grid;
    for (int i = 0; i < 5; ++i) grid.setChecked(PaperGrid::chksno(i), false);
    EXPECT_EQ(NumberingStyle(grid), 2);
    grid.setChecked(PaperGrid::chksno(3), true);
    EXPECT_EQ(NumberingStyle(grid), 4);
    grid.setChecked(PaperGrid::chksno(1), true);
    EXPECT_EQ(NumberingStyle(grid), 2);
    grid.setChecked(PaperGrid::chksno(0), true);
    EXPECT_EQ(NumberingStyle(grid), 1);
}
