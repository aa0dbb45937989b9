#include "generatedsupport.h"

#include "papers/menuplacing.h"
#include "papers/paperlists.h"
#include "platform/vbtext.h"

#include <QFile>
#include <functional>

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
    ASSERT_EQ(lessonName.trimmed(), QStringLiteral("Lesson 1"));
    // Its name says no more than its number: said once.
    EXPECT_EQ(missed[0].lesson, QStringLiteral("Lesson 1"));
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

// A question missed in a column with no heading is listed under its label and "(no heading)",
// never as "1.:".
TEST_F(GenerationTest, AMissedQuestionOfAColumnWithoutAHeadingNamesItSo) {
    write(threeAndSeven);
    headings.Headings[1] = QString(10, u' ');
    place(1, QStringLiteral("9"));
    generate();
    ASSERT_EQ(missed.size(), 1);
    const QString text = MissedQuestionsText(missed), said = MissedQuestionsMessage(missed);
    EXPECT_TRUE(text.startsWith(QStringLiteral("1. (no heading)") + NL + SEP + NL)) << text.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\n1. (no heading): Lesson 1 / "))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("1.:"))) << said.toStdString();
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

// Questions in a row whose stored lesson is no number cannot be found through its menu: they
// are missed, and the rows and columns after it still reach the paper.
TEST_F(GenerationTest, ARowWithoutALessonIsMissedAndHidesNothingBehindIt) {
    write(threeAndSeven);
    place(1, QStringLiteral("3"));
    grid.setText(PaperGrid::cell(1, 2), QStringLiteral("1"));
    grid.setText(PaperGrid::cell(18, 2), grid.text(PaperGrid::cell(18, 1)));
    grid.setText(PaperGrid::cell(2, 2), QStringLiteral("7"));
    place(2, QStringLiteral("3"));
    ASSERT_EQ(StorePaper(grid, paper), 0);
    paper.Cell(1, 1) = QStringLiteral("AV");
    EXPECT_EQ(GeneratdAzirad(context->fileList(), paper, headings, grid, chain, forms, missed), 0);
    EXPECT_EQ(questionPaper(), lines({SEP, "1. Grammar", SEP, "(1) Name a verb.", "", SEP}));
    ASSERT_EQ(missed.size(), 2);
    EXPECT_EQ(MissedQuestionsText(missed), QStringLiteral("1. Grammar") + NL + SEP + NL + "Row 1 (no lesson) / Menu: 1 / Q.No:3" + NL +
                                               "2. Reading" + NL + SEP + NL + "Row 1 (no lesson) / Menu: 1 / Q.No:3" + NL)
        << MissedQuestionsText(missed).toStdString();
    EXPECT_EQ(forms.info[PaperTextsView::QuestionPaper].value(5), QStringLiteral("1st Class"));
}

// "Move PO column" leaves free columns in front of used ones: each used one still makes its
// section, labelled by its position.
TEST_F(GenerationTest, AFreeColumnBetweenUsedOnesIsPassedOver) {
    write(threeAndSeven);
    headings.Headings[4] = QStringLiteral("Spelling");
    place(1, QStringLiteral("3,7"));
    ExchangePoColumns(grid, 1, 3);
    ASSERT_EQ(plat::trimBlanks(grid.text(PaperGrid::ord(1))), QStringLiteral("AV"));
    EXPECT_EQ(generate(), QString());
    EXPECT_EQ(questionPaper(), lines({SEP, "3. Writing", SEP, "(1) Name three nouns.", "(2) Name a verb.", "", SEP}));

    // Columns 1 and 4 in use, 2 and 3 free.
    ExchangePoColumns(grid, 3, 4);
    place(1, QStringLiteral("5"));
    EXPECT_EQ(generate(), QString());
    EXPECT_EQ(questionPaper(), lines({SEP, "1. Grammar", SEP, "(1) Unused.", SEP, "4. Spelling", SEP, "(1) Name three nouns.",
                                      "(2) Name a verb.", "", SEP}));
}

// A question text that cannot be read whole, or is another question's, is missed naming the
// file and what is wrong with it, as PREPARATION says it; nothing of it reaches either paper.
TEST_F(GenerationTest, AQuestionTextThatIsNotWholeIsMissedNamingTheFileAndItsDamage) {
    QString textFile = indexPath;
    textFile.chop(4);
    const QString seven = textFile + QStringLiteral("_007.dat"), three = textFile + QStringLiteral("_003.dat");
    struct Damage {
        const char* what;
        std::function<QByteArray(QByteArray)> cut;
        QString said;
    } damages[] = {
        {"file shorter than its index says", [](QByteArray b) { return b.left(b.size() / 2); }, seven + " holds "},
        {"one byte short", [](QByteArray b) { return b.left(b.size() - 1); }, seven + " holds "},
        {"empty file", [](QByteArray) { return QByteArray(); }, seven + " holds 0 bytes"},
        {"a text's length running past the record", [](QByteArray b) { b[4 + 2 + 5] = char(0x7f); return b; },
         "the texts of " + seven + " do not end at its end mark"},
        {"another question's", [&](QByteArray) { return fileBytes(three); }, seven},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        write(threeAndSeven);
        writeFile(seven, d.cut(fileBytes(seven)));
        grid.setChecked(PaperGrid::chksno(0), true);
        place(1, QStringLiteral("3,7"));
        const QString text = generate();
        EXPECT_EQ(questionPaper(), lines({SEP, "I. Grammar", SEP, "(1) Name three nouns.", "", SEP}));
        EXPECT_EQ(answerPaper(), lines({SEP, "I. Grammar", SEP, asked(1), "Name three nouns.", answered(1), "cat, dog, tree", "", SEP}));
        ASSERT_EQ(missed.size(), 1);
        EXPECT_EQ(missed[0].cause, MissedQuestion::Cause::Damaged);
        EXPECT_TRUE(missed[0].damage.startsWith(QStringLiteral("Damaged: ")) && missed[0].damage.contains(d.said))
            << missed[0].damage.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Lesson 1 / ") + missed[0].menu + QStringLiteral(" / Q.No:7 (") + missed[0].damage +
                                  QStringLiteral(")") + NL))
            << text.toStdString();
        const QString said = MissedQuestionsMessage(missed);
        EXPECT_TRUE(said.startsWith(QStringLiteral("1 question could not be read and is left out of the paper:\n"))) << said.toStdString();
        EXPECT_TRUE(said.contains(missed[0].damage)) << said.toStdString();
    }
    // Each cause of a long list is said and counted for what it is.
    QList<MissedQuestion> many;
    for (int16_t n = 1; n <= 12; ++n)
        many << MissedQuestion{QStringLiteral("1. Grammar"), QStringLiteral("Lesson 1"), QStringLiteral("Menu: Nouns"), n,
                               n <= 2 ? MissedQuestion::Cause::Damaged : n <= 9 ? MissedQuestion::Cause::NotFound : MissedQuestion::Cause::NoRoom,
                               n <= 2 ? QStringLiteral("Damaged: X") : QString()};
    EXPECT_EQ(MissedQuestionsMessage(many).split(u'\n').first(),
              QStringLiteral("12 questions could not be found, could not be read or did not fit and are left out of the paper "
                             "(7 not found, 2 damaged, 3 without room):"));
    EXPECT_EQ(MissedQuestionsMessage(many).split(u'\n')[1], QStringLiteral("1. Grammar: Lesson 1 / Menu: Nouns / Q.No:1 (Damaged: X)"));
}

// A damaged question index puts none of its questions on the papers: its damage is said once
// for the whole paper, however many of them are placed, and again by the next generation; each
// question is missed with that damage.
TEST_F(GenerationTest, ADamagedIndexIsSaidOnceForEachPaperAndNamedWithEachQuestionMissed) {
    write(threeAndSeven);
    QByteArray index = fileBytes(indexPath);
    index[QuestionIndexRecord::oCount] = char(0x7f);  // a count past the questions held
    writeFile(indexPath, index);
    place(1, QStringLiteral("3,7"));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        dialogs->asked.clear();
        generate();
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        const QString damage = dialogs->messages()[0];
        EXPECT_TRUE(damage.startsWith(QStringLiteral("Damaged: ") + plat::trimBlanks(indexPath))) << damage.toStdString();
        ASSERT_EQ(missed.size(), 2);
        for (const MissedQuestion& m : missed) {
            EXPECT_EQ(m.cause, MissedQuestion::Cause::Damaged);
            EXPECT_EQ(m.damage, damage);
        }
    }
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

// A paper box holds kPaperTextLength characters: a question that would not fit whole on both
// papers is left out and said, never cut in the middle; a shorter one after it still goes on.
TEST_F(GenerationTest, AQuestionThePaperHasNoRoomForIsMissedAndASecondRunReplacesEverything) {
    const QString longText(30000, u'x');
    write({{1, "H", longText, "a"}, {2, "H", longText, "b"}, {3, "H", "Short.", "c"}});
    place(1, QStringLiteral("1,2,3"));
    generate();
    EXPECT_EQ(questionPaper(), lines({SEP, "1. Grammar", SEP, "(1) " + longText, "(2) Short.", "", SEP}));
    EXPECT_LE(answerPaper().size(), kPaperTextLength);
    EXPECT_TRUE(answerPaper().endsWith(answered(2) + NL + "c" + NL + NL + SEP + NL));
    ASSERT_EQ(missed.size(), 1);
    EXPECT_EQ(missed[0].number, 2);
    EXPECT_EQ(missed[0].cause, MissedQuestion::Cause::NoRoom);
    const QString where = QStringLiteral("1. Grammar: Lesson 1 / ") + missed[0].menu + QStringLiteral(" / Q.No:2");
    EXPECT_EQ(MissedQuestionsMessage(missed), QStringLiteral("1 question did not fit and is left out of the paper:\n") + where +
                                                  " (no room: a paper holds 50,000 characters)"
                                                  "\nThe papers are numbered without them; MissedQs lists them.");
    // Not found and no room together: each said for what it is.
    QList<MissedQuestion> both = missed;
    both.prepend(MissedQuestion{QStringLiteral("1. Grammar"), QStringLiteral("Lesson 1"), missed[0].menu, 9});
    EXPECT_TRUE(MissedQuestionsMessage(both).startsWith(
        QStringLiteral("2 questions could not be found or did not fit and are left out of the paper:\n1. Grammar: Lesson 1 / ") +
        missed[0].menu + QStringLiteral(" / Q.No:9\n")));

    write(threeAndSeven);
    place(1, QStringLiteral("3"));
    EXPECT_EQ(generate(), QString());
    EXPECT_EQ(questionPaper(), lines({SEP, "1. Grammar", SEP, "(1) Name three nouns.", "", SEP}));
}

// A paper missing hundreds of questions says how many and why in a box that fits the screen:
// the first few by name, the rest counted, and where the whole list is.
TEST(MissedQuestionsMessage, ManyMissedAreCountedNotListed) {
    QList<MissedQuestion> missed;
    for (int16_t n = 1; n <= 289; ++n)
        missed << MissedQuestion{QStringLiteral("1. Grammar"), QStringLiteral("Lesson 1"), QStringLiteral("Menu: Nouns"), n,
                                 n > 280 ? MissedQuestion::Cause::NoRoom : MissedQuestion::Cause::NotFound};
    const QStringList said = MissedQuestionsMessage(missed).split(u'\n');
    ASSERT_EQ(said.size(), 1 + kMissedInMessage + 2) << said.join(u'|').toStdString();
    EXPECT_EQ(said.first(), QStringLiteral("289 questions could not be found or did not fit and are left out of the paper "
                                           "(280 not found, 9 without room):"));
    EXPECT_EQ(said[1], QStringLiteral("1. Grammar: Lesson 1 / Menu: Nouns / Q.No:1"));
    EXPECT_EQ(said[kMissedInMessage], QStringLiteral("1. Grammar: Lesson 1 / Menu: Nouns / Q.No:%1").arg(kMissedInMessage));
    EXPECT_EQ(said[kMissedInMessage + 1], QStringLiteral("... and 279 more."));
    EXPECT_EQ(said.last(), QStringLiteral("The papers are numbered without them; MissedQs in the exam paper menu lists them all."));
    // As many as the box names: every one, as before.
    EXPECT_EQ(MissedQuestionsMessage(missed.mid(0, kMissedInMessage)).split(u'\n').size(), 1 + kMissedInMessage + 1);
}

TEST(LessonPlace, TheLessonIsSaidOnceWhenItsNameIsOnlyItsNumber) {
    const struct {
        const char *number, *name, *said;
    } cases[] = {{"3", "Lesson 3", "Lesson 3"},
                 {"3", "LESSON  03", "Lesson 3"},
                 {"3", "", "Lesson 3"},
                 {"3", "Lesson 4", "Lesson 3: Lesson 4"},
                 {"3", "Lesson 3 Nouns", "Lesson 3: Lesson 3 Nouns"},
                 {"4", "Naming Words", "Lesson 4: Naming Words"}};
    for (const auto& c : cases)
        EXPECT_EQ(LessonPlace(QLatin1String(c.number), QLatin1String(c.name)), QLatin1String(c.said)) << c.name;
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

// A title saved from the question paper as it shows carries the papers' own words in front of
// it ("<exam title>:Question Paper: "); what is stored, and so printed next time, is the exam's
// title alone. Everything the teacher typed stays, a colon of its own included.
TEST(StoredPaperTitle, TakesOffOnlyThePapersOwnWords) {
    const struct {
        const char* exam;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"TERM TESTS", "TERM TESTS:Question Paper: Weekly Test 1", "Weekly Test 1"},
        {"TERM TESTS", "Question Paper: Weekly Test 1", "Weekly Test 1"},
        // Saved so before: each generation's words, however often.
        {"TERM TESTS", "TERM TESTS:Question Paper: TERM TESTS:Question Paper: Weekly Test 1", "Weekly Test 1"},
        {"TERM TESTS", "Question Paper: TERM TESTS:Question Paper:Weekly Test 1", "Weekly Test 1"},
        {"TERM TESTS", "  TERM TESTS:Question Paper:   Weekly Test 1", "Weekly Test 1"},
        // A menu title with a colon of its own, and none at all.
        {"Term: 2", "Term: 2:Question Paper: Verbs", "Verbs"},
        {"", ":Question Paper: Verbs", "Verbs"},
        {"TERM TESTS", "TERM TESTS:Question Paper:", ""},
        // The teacher's words before "Question Paper:" are the teacher's.
        {"TERM TESTS", "Unidad 3: Question Paper: Fracciones \xc3\xb1", "Unidad 3: Question Paper: Fracciones \xc3\xb1"},
        {"TERM TESTS", "TERM TESTS:Question Paper: Unidad 3: Question Paper: Fracciones \xc3\xb1",
         "Unidad 3: Question Paper: Fracciones \xc3\xb1"},
        {"NEW", "NEW:Question Paper: OLD:Question Paper:Weekly Test 1", "OLD:Question Paper:Weekly Test 1"},
        {"Term", "Term 2:Question Paper: Verbs", "Term 2:Question Paper: Verbs"},
        {"TERM TESTS", "term tests:question paper: Verbs", "term tests:question paper: Verbs"},
        {"TERM TESTS", "Weekly Test 1", "Weekly Test 1"},
        {"TERM TESTS", "Maths Question Paper: Set A", "Maths Question Paper: Set A"},
        {"TERM TESTS", "Set A: the Question Paper: of March", "Set A: the Question Paper: of March"},
        {"TERM TESTS", "Verbs\nTERM TESTS:Question Paper: x", "Verbs\nTERM TESTS:Question Paper: x"},
        {"TERM TESTS", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredPaperTitle(QString::fromUtf8(c.shown), QString::fromUtf8(c.exam)), QString::fromUtf8(c.stored))
            << c.exam << " / " << c.shown;
}
