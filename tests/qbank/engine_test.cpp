// The exam preparation's file work over two stored lessons: question numbers, one question's
// texts, headings, menus, and the words of the typed-answer check.
#include "qbanksupport.h"

#include "lists/listrecords.h"
#include "platform/saidonce.h"
#include "platform/vbtext.h"
#include "qbank/m1203qab.h"
#include "qbank/qbankcounts.h"

#include <QFile>

using namespace plat;

namespace {
// The menu may be left out, as the heading and menu list lookups need no more than class, subject
// and lesson.
SelectionRecord choice(const QString& cls, const QString& sub, const QString& les, const QString& menu = {}) {
    SelectionRecord s;
    s.Class = cls;
    s.Subject = sub;
    s.Lesson = les;
    s.Menu = menu;
    return s;
}
} // namespace

class EngineTest : public QbankTest {};

// Question 4 is deleted, so the full list jumps from 3 to 5. Asking for important questions with
// flag 0 lists none, yet still gives 0 and no message, unlike a menu with no question in use.
TEST_F(EngineTest, QuestionNumbersListTheQuestionsInUseAndTheImportantOnes) {
    const FileInfo index = questionIndex(lesson1(), menu1);
    struct Case {
        bool impOnly;
        int16_t imp;
        QStringList numbers;
        int16_t first;
    } cases[] = {{false, 0, {"1", "2", "3", "5", "6", "7", "8", "9", "10"}, 1},
                 {true, 1, {"5"}, 5},
                 {true, 0, {}, 0}};
    for (const Case& c : cases) {
        QStringList numbers;
        // Starting at -1 shows that the loader really sets the first number, even when it has to
        // be 0.
        int16_t first = -1;
        const int16_t r = c.impOnly ? LoadImpQuestionNos(index, numbers, first, c.imp) : LoadQuestionNos(index, numbers, first);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(first, c.first);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// Tells apart three kinds of menu that list nothing. One with its sole question deleted gives 1
// and a message, an index of zero bytes gives 0 in silence, and a record 1 of zeros gives 1 and is
// reported as damage.
TEST_F(EngineTest, MenusWithoutQuestionsInUseSayWhatIsMissing) {
    const FileInfo index = questionIndex(lesson2(), menu3a);
    QStringList numbers;
    int16_t first = 0;
    storeQuestions(lesson2(), menu3a, {{1, "Gone", "Gone", false}});
    EXPECT_EQ(LoadQuestionNos(index, numbers, first), 1);
    EXPECT_EQ(LoadImpQuestionNos(index, numbers, first, 1), 1);
    EXPECT_EQ(dialogs->messages(), (QStringList{"Questions Not Found", "IMP Questions Not Found"}));
    // An index of no records lists nothing and says nothing.
    dialogs->asked.clear();
    storeQuestions(lesson2(), menu3a, {});
    // Cuts the index to zero bytes. This isn't the same as a record filled with zeros, which the
    // last step writes.
    writeFile(index.FullPath, {});
    EXPECT_EQ(LoadQuestionNos(index, numbers, first), 0);
    EXPECT_TRUE(numbers.isEmpty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // A zeroed record 1 is no empty menu: its damage is said, naming the index.
    writeFile(index.FullPath, QuestionIndexRecord().encode());
    EXPECT_EQ(LoadQuestionNos(index, numbers, first), 1);
    EXPECT_TRUE(numbers.isEmpty());
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Damaged: %1 does not hold its own number in record 1").arg(index.FullPath.trimmed())});
}

TEST_F(EngineTest, RecordsAfterTheCountAreNotLookedAt) {
    // One record past the count: an add that wrote its record and not yet its count.
    const FileInfo index = questionIndex(lesson1(), menu1);
    // Three records are kept while the count is set to 2. Record 1 carries the count besides
    // question 1, so it is decoded, changed and put back whole. A single record over the count is
    // accepted in silence; the bank's test with ten records against a count of 5 is treated as
    // damage.
    QByteArray bytes = fileBytes(index.FullPath).left(3 * 300);
    ASSERT_EQ(bytes.size(), 3 * 300);
    QuestionIndexRecord head = QuestionIndexRecord::decode(bytes.left(300));
    head.Count = 2;
    bytes.replace(0, 300, head.encode());
    writeFile(index.FullPath, bytes);
    QStringList numbers;
    int16_t first = 0;
    EXPECT_EQ(LoadQuestionNos(index, numbers, first), 0);
    EXPECT_EQ(numbers, (QStringList{"1", "2"}));
    QuestionTextRecord t;
    // Nothing here touched the text file of question 3, so the 1 comes from the index: a number
    // beyond its count isn't found.
    EXPECT_EQ(FindQuestion(index, 3, t), 1);
}

TEST_F(EngineTest, FindQuestionReadsTheTextFileBesideTheIndex) {
    const FileInfo index = questionIndex(lesson1(), menu1);
    // The text file is named after the index's set, without its padding blanks, and the question
    // number in three digits: 7 becomes _007.
    EXPECT_TRUE(QuestionTextPath(index, 7).endsWith(trimBlanks(index.SetName) + "_007.dat"));
    QuestionTextRecord t;
    ASSERT_EQ(FindQuestion(index, 7, t), 0);
    EXPECT_EQ(t.Question, "Question 7?");
    // A deleted question is still found by its record.
    ASSERT_EQ(FindQuestion(index, 4, t), 0);
    EXPECT_EQ(t.Answer, "The answer of question 4");
    // Two ways to get 1: number 42 lies beyond the ten records, while number 7 is in the index but
    // its text file is gone. A text file that exists but is damaged gives 2, as the next test
    // shows.
    EXPECT_EQ(FindQuestion(index, 42, t), 1);
    QFile::remove(host(QuestionTextPath(index, 7)));
    EXPECT_EQ(FindQuestion(index, 7, t), 1);
}

// A question's text file cut, zeroed or another question's is said by name, as E-BOOKS says it,
// never shown as "Q.0" nor as a question not found; a damaged index is said where the bank
// counts its questions, never counted as a menu of none.
TEST_F(EngineTest, ADamagedTextOrIndexIsSaidByNameNeverTakenForNoQuestion) {
    const FileInfo index = questionIndex(lesson1(), menu1);
    const QString text = QuestionTextPath(index, 7);
    const QByteArray sound = fileBytes(text);
    // Each case breaks the text in its own way: three bytes short, the right length but all zeros,
    // and question 6's bytes under question 7's name. The last is well formed in itself, so just
    // the number inside can give it away.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut", sound.left(sound.size() - 3)},
        {"zeroed", QByteArray(sound.size(), '\0')},
        {"another question's", fileBytes(QuestionTextPath(index, 6))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(text, c.bytes);
        dialogs->asked.clear();
        QuestionTextRecord t;
        // The 2 keeps damage apart from the 1 of a question not found. The message has to name the
        // file, and the file must stay as it was.
        EXPECT_EQ(FindQuestion(index, 7, t), 2);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Damaged: "))) << dialogs->messages().first().toStdString();
        EXPECT_TRUE(dialogs->messages().first().contains(text)) << dialogs->messages().first().toStdString();
        EXPECT_EQ(fileBytes(text), c.bytes);
    }
    // The text is put back before the index is damaged, so what is said from here on can come from
    // the index alone.
    writeFile(text, sound);
    QByteArray held = fileBytes(index.FullPath);
    // Just record 1 is zeroed and the other records stay, so the file keeps its length and the
    // fault shows in the number that record 1 should hold.
    held.replace(0, QuestionIndexRecord::kLength, QByteArray(QuestionIndexRecord::kLength, '\0'));
    writeFile(index.FullPath, held);
    dialogs->asked.clear();
    int16_t count = -1;
    const QString said = QStringLiteral("Damaged: %1 does not hold its own number in record 1").arg(index.FullPath.trimmed());
    {
        // The counts of one filling of the bank say it once...
        const plat::SaidOnce filling;
        // Both counts meet the same damage while the SaidOnce object lives, and one message
        // results. The inner braces matter: without them the object would outlive the block and
        // swallow the message of the later count too.
        EXPECT_EQ(CountQuestions(index, count), 1);
        EXPECT_EQ(CountImpQuestions(index, count, 1), 1);
    }
    EXPECT_EQ(dialogs->messages(), QStringList{said});
    // ... and the next filling says it again: never a menu counted short unsaid.
    EXPECT_EQ(CountQuestions(index, count), 1);
    EXPECT_EQ(dialogs->messages(), (QStringList{said, said}));
    EXPECT_EQ(fileBytes(index.FullPath), held);
}

// The bank's list of a menu's questions offers its way on for an index that lost only its count,
// as E-BOOKS does: Yes counts them anew (the damaged file kept) and lists them, No lists none.
TEST_F(EngineTest, AnIndexThatLostItsCountIsOfferedToBeCountedAnewWhereItsQuestionsAreListed) {
    const FileInfo index = questionIndex(lesson1(), menu1);
    const QString path = index.FullPath.trimmed();
    const QByteArray sound = fileBytes(path);
    QByteArray lost = sound;
    putI16(lost, QuestionIndexRecord::oCount, 0);
    QStringList all;
    int16_t first = 0;
    // The list from the sound index is taken first, as the measure for what a recount must bring
    // back.
    ASSERT_EQ(LoadQuestionNos(index, all, first), 0);
    ASSERT_FALSE(all.isEmpty());
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Each pass starts again from the index with count 0 and without a kept copy, so a
        // .damaged file can't be left from an earlier run and pass for a new one.
        writeFile(path, lost);
        QFile::remove(host(path + ".damaged"));
        dialogs->asked.clear();
        // The answer is queued before the call, as the question comes up inside it. No answer
        // pending afterwards proves that it was asked.
        dialogs->answer(yes ? vbYes : vbNo);
        QStringList numbers;
        EXPECT_EQ(LoadQuestionNos(index, numbers, first), yes ? 0 : 1);
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_TRUE(dialogs->messages().first().contains("Count the ")) << dialogs->messages().first().toStdString();
        EXPECT_EQ(numbers, yes ? all : QStringList());
        // Yes must restore the index byte for byte. The deleted question 4 keeps its record, so
        // the recount covers ten records although nine are listed. No leaves the file as it was.
        EXPECT_EQ(fileBytes(path), yes ? sound : lost);
        if (yes) { EXPECT_EQ(fileBytes(path + ".damaged"), lost); }
    }
}

TEST_F(EngineTest, AQuestionFillsTheAnswerBoxOrTheKeyBoxAndIsLoggedEveryTime) {
    QuestionTextRecord t;
    // The trailing blanks imitate padded fields; the texts shown must come without them, behind
    // the labels Q.7: and A.7:.
    t.QNo = 7;
    t.Heading = "Nouns   ";
    t.Question = "What is a noun?  ";
    t.Answer = "A naming word  ";
    std::array<QString, 4> shown, tested;
    EXPECT_EQ(ShowQabQuestion(t, false, shown), 0);
    EXPECT_EQ(ShowQabQuestion(t, true, tested), 0);
    // The four texts are heading, question, answer box and key box. The flag decides which of the
    // last two gets the answer, and the other stays empty, so a tested pupil doesn't see the
    // answer in its usual box.
    EXPECT_EQ(shown, (std::array<QString, 4>{"Nouns", "Q.7:What is a noun?", "A.7:A naming word", ""}));
    EXPECT_EQ(tested, (std::array<QString, 4>{"Nouns", "Q.7:What is a noun?", "", "A.7:A naming word"}));
    const QByteArray report = fileBytes("C:\\quenbar\\dba\\fat\\errrepv0.dat");
    // One entry for each call, though both gave 0: the log line doesn't depend on a failure, and
    // no popup is shown.
    EXPECT_EQ(report.count("QuestionNotPopulating"), 2);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(EngineTest, LessonHeadingsAreReadAndNeverMade) {
    QString heading;
    ASSERT_EQ(GetLessonHeading(choice(class6(), english(), lesson1()), heading), 0);
    EXPECT_EQ(heading, "Nouns and verbs");
    // Lesson 2 has no heading stored. The result is still 0, with a fixed text in place of the
    // heading, so a caller can't tell the two apart by the result. Comparing the drive before and
    // after shows that the lookup made no file.
    const QStringList before = driveTree();
    ASSERT_EQ(GetLessonHeading(choice(class6(), english(), lesson2()), heading), 0);
    EXPECT_EQ(heading, "Lesson Heading Not Found");
    EXPECT_EQ(driveTree(), before);
}

TEST_F(EngineTest, PathsOfMissingListsAndIndexesGiveOneAndMakeNoFile) {
    FileInfo fi;
    EXPECT_EQ(GetMenuPath(choice(class6(), english(), lesson1()), fi), 0);
    // Menu lists use records of 100 bytes and question indexes records of 300, so the same
    // FileInfo must take the new length at each lookup.
    EXPECT_EQ(fi.RecordLength, 100);
    EXPECT_EQ(OpenQuestionIndex(choice(class6(), english(), lesson1(), menu1), fi), 0);
    EXPECT_EQ(fi.RecordLength, 300);
    // Just the menu list of lesson 2 is removed, yet the index lookup below it gives 1 as well.
    QFile::remove(host(menuListOf(lesson2()).FullPath));
    const QStringList before = driveTree();
    EXPECT_EQ(GetMenuPath(choice(class6(), english(), lesson2()), fi), 1);
    EXPECT_EQ(OpenQuestionIndex(choice(class6(), english(), lesson2(), menu3a), fi), 1);
    // Here the lesson is sound but this menu has no index, which gives 1 too, without a message or
    // a new file.
    const QString otherMenu = item(1, menuName(lesson1(), 2), 2);
    EXPECT_EQ(OpenQuestionIndex(choice(class6(), english(), lesson1(), otherMenu), fi), 1);
    EXPECT_EQ(driveTree(), before);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// The filter is a menu row: -1 lets every row through and 3 keeps both sets of row 3. Row 5
// matches nothing, which still gives 0 but says so, using the name without its outer blanks.
TEST_F(EngineTest, LessonMenusFollowTheFilter) {
    const FileInfo menus = menuListOf(lesson2());
    struct Case {
        int16_t filter;
        QStringList items;
        QStringList said;
    } cases[] = {
        {-1, {prepItem(1, menu3Name, 3), prepItem(2, menu3Name, 3)}, {}},
        {3, {prepItem(1, menu3Name, 3), prepItem(2, menu3Name, 3)}, {}},
        {5, {}, {"Spelling Menu Completed"}},
    };
    for (const Case& c : cases) {
        dialogs->asked.clear();
        QStringList items;
        EXPECT_EQ(ListLessonMenus(menus, c.filter, " Spelling  ", items), 0);
        EXPECT_EQ(items, c.items) << c.filter;
        EXPECT_EQ(dialogs->messages(), c.said);
    }
}

TEST_F(EngineTest, AChoiceNeedsLessonMenuAndNumber) {
    const struct {
        // Each case but the last leaves out one entry, and a single blank counts as left out. A
        // null message marks the choice that is accepted.
        const char *lesson, *menu, *number, *said;
    } cases[] = {{"", "m", "1", "Enter Lesson"}, {"l", " ", "1", "Enter Menu"},
                 {"l", "m", "", "Enter Question Number"}, {"l", "m", "1", nullptr}};
    for (const auto& c : cases) {
        dialogs->asked.clear();
        EXPECT_EQ(CheckQabSelection(c.lesson, c.menu, c.number), c.said ? 1 : 0);
        EXPECT_EQ(dialogs->messages(), c.said ? QStringList{c.said} : QStringList{});
    }
    EXPECT_EQ(CheckLessons(0), 1);
    EXPECT_EQ(CheckLessons(3), 0);
}

// Words are split at blanks and line breaks, and double blanks make no empty word. Tabs and commas
// stay inside a word. The list closes with the marker line-0, but a key with nothing behind its
// label gives an empty list without even the marker.
TEST(WordsList, TheKeyLosesItsLabelAndKeepsEveryOtherCharacter) {
    const struct {
        QString key;
        QStringList words;
    } cases[] = {
        {"A.7:The cat  sat", {"The", "cat", "sat", "line-0"}},
        {"A.7:The cat\r\nsat down", {"The", "cat", "sat", "down", "line-0"}},
        {"A.7:cat, dog", {"cat,", "dog", "line-0"}},
        {"A.7:tab\there", {"tab\there", "line-0"}},
        {"A.7:", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // The old entry must vanish, also for an empty key, since the list is replaced and not
        // added to.
        QStringList words{"old"};
        EXPECT_EQ(MakeWordsList(c.key, words), 0);
        EXPECT_EQ(words, c.words) << c.key.toStdString();
    }
}

TEST(TypedAnswer, WordsAreComparedInOrderUpToTheFirstMismatch) {
    QStringList words;
    // Gives The, sun, rises, in, the, east and the end marker line-0, which the cases below are
    // compared with.
    ASSERT_EQ(MakeWordsList("A.3:The sun rises in the east", words), 0);
    const struct {
        QString typed;
        int16_t result;
        QStringList mismatch;
    } cases[] = {
        {"The sun rises in the east", 0, {}},
        {"The sun rises in the east\r\n", 0, {}},
        {"The  sun\nrises in the east", 0, {}},
        // Stopping short misses the next key word.
        {"The sun", 1, {"rises <Not Matched To> "}},
        {"The sun rises in the", 1, {"east <Not Matched To> "}},
        {"A.3:The sun rises in the east", 1, {"The <Not Matched To> A.3:The"}},
        {"The Sun rises in the east", 1, {"sun <Not Matched To> Sun"}},
        {"The sun rises in the east.", 1, {"east <Not Matched To> east."}},
        {"The sun rises in the east today", 1, {" <Not Matched To> today"}},
        {"   ", 1, {}},
        {"\n\n", 1, {"The <Not Matched To> "}},
    };
    // A mismatch is written as the key word, the separator, then the typed word, and comparing
    // stops there. For "The sun" the typed side is empty after two matches, so rises stands alone.
    // With "today" added the key has run out, so the key side is empty. Capitals, a final full
    // stop and a typed label all count as differences.
    for (const auto& c : cases) {
        QStringList mismatches{"old"};
        EXPECT_EQ(CheckTypedAnswer(c.typed, words, mismatches), c.result) << c.typed.toStdString();
        EXPECT_EQ(mismatches, c.mismatch) << c.typed.toStdString();
    }
    QStringList mismatches;
    // Nothing to compare with passes nothing.
    EXPECT_EQ(CheckTypedAnswer("anything", {}, mismatches), 1);
    // A key word that begins like the end marker is passed over, also where the answer stops.
    EXPECT_EQ(CheckTypedAnswer("a c", {"a", "line-x", "c", "line-0"}, mismatches), 0);
    // The typed "a" matches, line-x is passed over, and c has no typed word left, so c is what
    // gets reported.
    EXPECT_EQ(CheckTypedAnswer("a", {"a", "line-x", "c", "line-0"}, mismatches), 1);
    EXPECT_EQ(mismatches, QStringList{"c <Not Matched To> "});
}

// Takes the key as shown, label included, and gives one of four verdicts. A missing key outranks a
// missing answer: with both empty the verdict is NoKey.
TEST(TypedAnswer, TheVerdictNeedsAKeyAndAWordAndTheWholeKey) {
    const QString key = "A.3:The sun rises in the east";
    const struct {
        QString key, typed;
        AnswerVerdict verdict;
        QStringList mismatch;
    } cases[] = {
        {key, "The sun rises in the east", AnswerVerdict::Correct, {}},
        {key, "The  sun\r\nrises in the east\n", AnswerVerdict::Correct, {}},
        {key, "The sun", AnswerVerdict::LearnAgain, {"rises <Not Matched To> "}},
        {key, "A noun", AnswerVerdict::LearnAgain, {"The <Not Matched To> A"}},
        {key, "The sun rises in the east today", AnswerVerdict::LearnAgain, {" <Not Matched To> today"}},
        {key, "", AnswerVerdict::NoAnswer, {}},
        {key, "  \n\r\n \n", AnswerVerdict::NoAnswer, {}},
        // Shown without "Test Me": the key box is empty (or holds only its label).
        {"", "The sun rises in the east", AnswerVerdict::NoKey, {}},
        {"A.3:", "anything", AnswerVerdict::NoKey, {}},
        {"", "", AnswerVerdict::NoKey, {}},
    };
    // The mismatch list is emptied for each verdict, also where there was nothing to compare. Line
    // breaks alone give NoAnswer and no mismatch here, while CheckTypedAnswer reports the first
    // key word for them.
    for (const auto& c : cases) {
        QStringList mismatches{"old"};
        EXPECT_EQ(JudgeTypedAnswer(c.key, c.typed, mismatches), c.verdict) << c.typed.toStdString();
        EXPECT_EQ(mismatches, c.mismatch) << c.typed.toStdString();
    }
}
