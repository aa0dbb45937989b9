// PREPARATION FOR EXAMINATION driven as a pupil would: opened by the e-books revision request,
// lessons, menus and questions chosen, NEXT, IMP Qs, Test Me with TEST, the question bank.
#include "qbanksupport.h"

#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/seams.h"
#include "qbank/f1201act.h"
#include "qbank/f1203qab.h"
#include "qbank/m1203qab.h"
#include "widgettools.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTest>

using namespace plat;

// Drives the real window through its widgets and reads the results back from them and from its
// state(). Message boxes go through the dialogs fake, where a test queues the answers before the
// step that asks and afterwards compares the texts that were shown.
class PrepFormTest : public QbankTest {
protected:
    // InstallPreparation comes before the request, because the window is expected to be loaded as
    // soon as requestRevision returns. Forms::find yields null when it is not, and a fatal failure
    // in SetUp keeps the test body from running on a null form.
    void SetUp() override {
        QbankTest::SetUp();
        InstallPreparation(*context);
        context->requestRevision(openerWindow(), class6(), english());
        form = Forms::find<f1203qab>();
        ASSERT_NE(form, nullptr);
    }
    // The last argument tells the two lessons apart; the first is 1 for both. In a menu item the
    // first argument is the menu's position in its lesson, as in prepItem(2, menu3Name, 3) for the
    // second of two menus that share the number 3.
    QString l1() const { return prepItem(1, "Lesson 1", 1); }
    QString l2() const { return prepItem(1, "Lesson 2", 2); }
    // Box 0 holds the menu title and box 1 the question. Box 2 shows the answer, or takes the
    // pupil's own while "Test Me" is ticked; the answer key then goes to box 3, hidden until TEST.
    QString box(int i) const { return form->txtmsg1.at(size_t(i))->toPlainText(); }
    void next() { QTest::mouseClick(form->lblnext, Qt::LeftButton); }
    void test() { QTest::mouseClick(form->txttest, Qt::LeftButton); }
    // Where the pupil stands: lesson, menu and question shown.
    QString where() const {
        // Lesson and menu are list indexes from 0, with -1 for none, but the question is the text
        // of its entry. "0|0|5" is therefore question 5, which stands fourth in the list because
        // there is no 4.
        return QStringLiteral("%1|%2|%3").arg(form->cmbuno->currentIndex()).arg(form->cmbmenu->currentIndex()).arg(
            form->cmbqno->currentText());
    }
    // Points at the loaded window, so it is stale once that window is unloaded. A test that closes
    // the window has to fetch a new one before using it again.
    f1203qab* form = nullptr;
};

TEST_F(PrepFormTest, RevisionOpensTheWindowWithBothLessonListsAndNothingChosen) {
    EXPECT_EQ(form->windowTitle(), "PREPARATION FOR EXAMINATION");
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(itemsOf(form->cmbuno), (QStringList{l1(), l2()}));
    EXPECT_EQ(itemsOf(form->cmbuno2), (QStringList{l1(), l2()}));
    EXPECT_EQ(form->cmbuno->currentIndex(), -1);
    EXPECT_EQ(form->state().classItem, class6());
    EXPECT_EQ(form->state().subjectItem, english());
    EXPECT_FALSE(form->txtdsp->isVisible());
    EXPECT_FALSE(form->txtmsg1[3]->isVisible());
    EXPECT_TRUE(form->txtmsg1[2]->isVisible());
    EXPECT_TRUE(form->cmbqno->isVisible());
    // The question box on the test screen, to the pixel.
    const TwipsRect at = twipsOf(form->txtmsg);
    // At 96 dots to the inch a pixel is 15 twips, so a tolerance of 8 allows about half a pixel of
    // rounding.
    EXPECT_NEAR(at.left, 2387, 8);
    EXPECT_NEAR(at.top, 462, 8);
    EXPECT_NEAR(at.width, 11319, 8);
    EXPECT_NEAR(at.height, 805, 8);
    // A second request reloads the lessons only.
    choose(form->cmbuno, l1());
    context->requestRevision(openerWindow(), class6(), english());
    // Two entries, not four: the lists are refilled rather than added to, and the question on show
    // stays.
    EXPECT_EQ(itemsOf(form->cmbuno).size(), 2);
    EXPECT_EQ(box(1), "Q.1:Question 1?");
}

TEST_F(PrepFormTest, ChoosingALessonShowsItsHeadingFirstMenuAndFirstQuestion) {
    choose(form->cmbuno, l1());
    EXPECT_EQ(form->txtmsg->toPlainText(), "Nouns and verbs");
    EXPECT_EQ(form->txtcuruno->text(), "1. Lesson 1");
    EXPECT_EQ(itemsOf(form->cmbmenu), QStringList{prepItem(1, menu1Name, 1)});
    EXPECT_EQ(form->txtcurmenu->text(), "1. " + menu1Name);
    // Question 4 is not offered, so the list has nine entries and positions part from numbers
    // after 3.
    EXPECT_EQ(itemsOf(form->cmbqno), (QStringList{"1", "2", "3", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(where(), "0|0|1");
    EXPECT_EQ((std::array<QString, 4>{box(0), box(1), box(2), box(3)}),
              (std::array<QString, 4>{"Menu title", "Q.1:Question 1?", "A.1:The answer of question 1", ""}));
    EXPECT_EQ(form->state().place.menu, 0);
    EXPECT_EQ(form->state().place.question, 0);

    choose(form->cmbuno, l2());
    EXPECT_EQ(form->txtmsg->toPlainText(), "Lesson Heading Not Found");
    // Both menus carry the same name and number, so their position is what tells them apart in the
    // list.
    EXPECT_EQ(itemsOf(form->cmbmenu), (QStringList{prepItem(1, menu3Name, 3), prepItem(2, menu3Name, 3)}));
    EXPECT_EQ(box(1), "Q.1:Set one first");
    choose(form->cmbmenu, prepItem(2, menu3Name, 3));
    choose(form->cmbqno, "3");
    EXPECT_EQ(box(1), "Q.3:Set two third");
    // The place keeps the index in the question list, not the number: question 3 of 1, 2, 3 is
    // index 2.
    EXPECT_EQ(form->state().place.question, 2);
    // A missing lesson heading is told in the heading box itself and raises no message.
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// Walks the whole stock: nine questions in lesson 1, then menus of two and three questions in
// lesson 2. Leaving a menu asks once, and leaving a lesson asks a second time.
TEST_F(PrepFormTest, NextStepsThroughQuestionsMenusAndLessonsAskingBeforeItLeaves) {
    choose(form->cmbuno, l1());
    const QStringList lesson1 = {"0|0|2", "0|0|3", "0|0|5", "0|0|6", "0|0|7", "0|0|8", "0|0|9", "0|0|10"};
    for (const QString& step : lesson1) {
        next();
        EXPECT_EQ(where(), step);
    }
    EXPECT_EQ(box(1), "Q.10:Question 10?");
    // No to either question leaves the question where it is.
    dialogs->answer(vbNo);
    next();
    // Answers are used in the order they are queued: Yes to the finished menu, then No to the next
    // lesson. With the single No before it that makes three messages, the menu's twice and the
    // lesson's once.
    dialogs->answer(vbYes);
    dialogs->answer(vbNo);
    next();
    EXPECT_EQ(where(), "0|0|10");
    EXPECT_EQ(box(1), "Q.10:Question 10?");
    const QString done = "1. " + menu1Name + " Completed.Do You Want To Continue?";
    const QString nextLesson = "Lesson Completed.Do You Want To Open Next Lesson?";
    EXPECT_EQ(dialogs->messages(), (QStringList{done, done, nextLesson}));

    dialogs->asked.clear();
    for (int i = 0; i < 2; ++i) dialogs->answer(vbYes);
    next();
    EXPECT_EQ(where(), "1|0|1");
    EXPECT_EQ(box(1), "Q.1:Set one first");
    next();
    EXPECT_EQ(where(), "1|0|2");
    // One Yes is enough here, since the next menu belongs to the same lesson and the lesson
    // question does not come up.
    dialogs->answer(vbYes);
    next();
    EXPECT_EQ(where(), "1|1|1");
    EXPECT_EQ(box(1), "Q.1:Set two first");
    next();
    next();
    EXPECT_EQ(where(), "1|1|3");
    for (int i = 0; i < 2; ++i) dialogs->answer(vbYes);
    next();
    // After the last question of the last lesson the place stays as it was; it does not wrap round
    // to the first lesson.
    EXPECT_EQ(where(), "1|1|3");
    EXPECT_EQ(dialogs->messages().last(), "All Lessons Completed.Thank You.");
}

TEST_F(PrepFormTest, ALessonOpensAtAMenuWithQuestionsAndNeverSaysAMenuIsMissingUnasked) {
    // With its index file gone the first menu has no questions, yet it stays in the menu list. The
    // lesson therefore opens at menu index 1, not 0.
    ASSERT_TRUE(QFile::remove(host(questionIndex(lesson2(), menu3a).FullPath)));
    choose(form->cmbuno, l2());
    EXPECT_EQ(where(), "1|1|1");
    EXPECT_EQ(box(1), "Q.1:Set two first");
    EXPECT_EQ(form->txtcurmenu->text(), "2. " + menu3Name);
    // NEXT into the lesson lands there too.
    choose(form->cmbuno, l1());
    // Question 10 is the last of the lesson's single menu, so one NEXT with two Yes answers
    // crosses into lesson 2.
    choose(form->cmbqno, "10");
    for (int i = 0; i < 2; ++i) dialogs->answer(vbYes);
    next();
    EXPECT_EQ(where(), "1|1|1");
    EXPECT_EQ(box(1), "Q.1:Set two first");
    EXPECT_FALSE(dialogs->messages().contains("Menu Not Found."));

    // No menu with questions: none is chosen, and NEXT waits for the pupil's pick.
    ASSERT_TRUE(QFile::remove(host(questionIndex(lesson2(), menu3b).FullPath)));
    dialogs->asked.clear();
    // Lesson 2 is already the current one, so the pick has to be acted on even though the index
    // does not change.
    choose(form->cmbuno, l2());
    EXPECT_EQ(form->cmbmenu->count(), 2);
    // The lesson is chosen, the menu index is -1 and the question text is empty, which leaves
    // nothing after the second bar.
    EXPECT_EQ(where(), "1|-1|");
    EXPECT_EQ(box(1), "");
    next();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // A menu the pupil picks is looked for, and its missing questions said.
    choose(form->cmbmenu, prepItem(1, menu3Name, 3));
    EXPECT_EQ(dialogs->messages(), QStringList{"Menu Not Found."});
}

TEST_F(PrepFormTest, TheToLessonEndsTheStepping) {
    // The second lesson list sets the last lesson to be worked through, and that lesson itself
    // still opens. With lesson 1 as the limit, lesson 2 is refused with a message and its menus
    // are not listed.
    choose(form->cmbuno2, l1());
    choose(form->cmbuno, l2());
    EXPECT_EQ(dialogs->messages(), QStringList{"ToLesson Completed"});
    EXPECT_EQ(form->cmbmenu->count(), 0);

    dialogs->asked.clear();
    choose(form->cmbuno, l1());
    choose(form->cmbqno, "10");
    for (int i = 0; i < 2; ++i) dialogs->answer(vbYes);
    next();
    EXPECT_EQ(dialogs->messages().last(), "ToLesson Completed");
    // The lesson list has already moved on to lesson 2, while the heading and the current lesson's
    // name still show lesson 1. The emptied menu and question lists are what stop a further NEXT.
    EXPECT_EQ(form->cmbuno->currentIndex(), 1);
    EXPECT_EQ(form->cmbmenu->count(), 0);
    EXPECT_EQ(form->cmbqno->count(), 0);
    EXPECT_EQ(box(1), "");
    EXPECT_EQ(form->txtmsg->toPlainText(), "Nouns and verbs");
    EXPECT_EQ(form->txtcuruno->text(), "1. Lesson 1");
    // With no menu chosen NEXT does nothing.
    dialogs->asked.clear();
    next();
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(PrepFormTest, ImpQsListsTheImportantQuestionsAndMovesOnToALessonThatHasThem) {
    // Ticked before the lesson is chosen, because the question list is filtered while it is being
    // filled.
    form->chkimp->setChecked(true);
    choose(form->cmbuno, l1());
    EXPECT_EQ(itemsOf(form->cmbqno), QStringList{"5"});
    EXPECT_EQ(box(1), "Q.5:Question 5?");

    QList<StoredQuestion> ten = tenQuestions();
    // Index 4 is question 5, the one important question of lesson 1. Once the flag is off,
    // choosing lesson 1 passes straight on to lesson 2.
    ten[4].important = false;
    storeQuestions(lesson1(), menu1, ten);
    choose(form->cmbuno, l1());
    EXPECT_EQ(form->cmbuno->currentIndex(), 1);
    EXPECT_EQ(form->state().place.lesson, 1);
    EXPECT_EQ(form->txtcuruno->text(), "1. Lesson 2");
    EXPECT_EQ(form->txtmsg->toPlainText(), "Lesson Heading Not Found");
    // The first menu is left out for want of important questions, but the one that remains keeps
    // its position 2 instead of being renumbered to 1.
    EXPECT_EQ(itemsOf(form->cmbmenu), QStringList{IndexedItem(2, menu3Name, 3, 10).trimmed()});
    EXPECT_EQ(box(1), "Q.2:Set two second");

    // This takes away the last important question, so the search runs past lesson 2 and ends in
    // the closing message. That message being the sole one shows that the earlier move to lesson 2
    // was made without asking.
    storeQuestions(lesson2(), menu3b, {{1, "Set two first", "Uno"}});
    choose(form->cmbuno, l1());
    EXPECT_EQ(dialogs->messages(), QStringList{"All Lessons Completed.Thank You."});
}

TEST_F(PrepFormTest, TestMeHidesTheAnswerAndTestComparesTheTypedOne) {
    // Pressed before a lesson is chosen, TEST asks for one and judges nothing.
    test();
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Lesson"});
    form->chkrevision->setChecked(true);
    choose(form->cmbuno, l1());
    EXPECT_EQ(box(2), "");
    EXPECT_EQ(box(3), "A.1:The answer of question 1");
    EXPECT_FALSE(form->txtmsg1[3]->isVisible());

    // The mismatch reads key word first, typed word second, and names the first pair that differs.
    // Against "The answer of question 1", typing "The answer" leaves "of" with nothing opposite,
    // so the right side is empty; an extra "today" leaves the left side empty. The "A.1:" before
    // the key takes no part in the comparison.
    struct Case {
        QString typed, result, mismatch;
        bool tick;
        QColor colour;
    } cases[] = {
        {"The answer of question 1", "Correct: Excellent Study", "", true, QColor(0, 255, 0)},
        {"The answer of question 2", "Learn Again", "1 <Not Matched To> 2", false, QColor(255, 0, 0)},
        {"The answer", "Learn Again", "of <Not Matched To> ", false, QColor(255, 0, 0)},
        {"The answer of question 1 today", "Learn Again", " <Not Matched To> today", false, QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        form->txtmsg1[2]->setPlainText(c.typed);
        test();
        EXPECT_EQ(form->txtdsp->toPlainText(), c.result) << c.typed.toStdString();
        EXPECT_TRUE(form->txtdsp->isVisible());
        EXPECT_TRUE(form->txtmsg1[3]->isVisible());
        EXPECT_EQ(form->picright->isVisible(), c.tick);
        if (!c.tick) {
            EXPECT_TRUE(form->cmbans->isVisible());
        }
        EXPECT_EQ(form->cmbans->currentText(), c.mismatch);
        // The verdict also colours the pupil's own text, green for right and red for wrong.
        EXPECT_EQ(foreColor(form->txtmsg1[2]), colorValue(c.colour));
    }
    EXPECT_EQ(form->picright->pixmap().size(), QSize(76, 61));

    // Blanks alone count as no answer: the box turns yellow and is given a prompt in place of the
    // spaces.
    form->txtmsg1[2]->setPlainText("  ");
    test();
    EXPECT_EQ(form->txtdsp->toPlainText(), "Your Answer Not found");
    EXPECT_EQ(box(2), "Write Your Answer Here...");
    EXPECT_EQ(backColor(form->txtmsg1[2]), colorValue(QColor(255, 255, 0)));

    // NEXT resets the colours and hides the result; the next question clears the rest.
    next();
    EXPECT_EQ(backColor(form->txtmsg1[2]), colorValue(Qt::white));
    EXPECT_EQ(foreColor(form->txtmsg1[2]), colorValue(Qt::black));
    EXPECT_FALSE(form->txtdsp->isVisible());
    EXPECT_FALSE(form->picright->isVisible());
    EXPECT_EQ(box(3), "A.2:The answer of question 2");
}

// The pupil's way: a click in the answer box, keys to whatever has the focus, a click on TEST.
TEST_F(PrepFormTest, TypedAnswersAreJudgedAgainstTheWholeKeyAndNeverWithoutOne) {
    // Without an active window QApplication::focusWidget() would not give the answer box, and the
    // typing helper below depends on it.
    processEvents();  // the shown window becomes the active one
    QTest::mouseClick(form->chkrevision, Qt::LeftButton);
    ASSERT_TRUE(form->chkrevision->isChecked());
    choose(form->cmbuno, l1());
    choose(form->cmbqno, "2");
    ASSERT_EQ(box(3), "A.2:The answer of question 2");
    // Clicks the viewport, since that is the part of a text edit that receives the mouse, then
    // clears the old text so that cases do not run together. A failed ASSERT in here leaves the
    // lambda alone, not the whole test.
    auto typeAnswer = [&](const QString& text) {
        QTest::mouseClick(form->txtmsg1[2]->viewport(), Qt::LeftButton);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, form->txtmsg1[2]);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        // "\n\n" splits into three empty pieces, so two Returns are pressed and no letter is
        // typed.
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClicks(focus, lines[i]);
        }
    };
    // Stopping one word short is still wrong: "The answer of question" lacks the final "2" and is
    // told so. An answer of empty lines is not judged, so the key stays hidden for it.
    const struct {
        QString typed, result, mismatch;
        bool tick, keyShown;
    } cases[] = {
        {"The answer", "Learn Again", "of <Not Matched To> ", false, true},
        {"The answer of question", "Learn Again", "2 <Not Matched To> ", false, true},
        {"The answer of question 2", "Correct: Excellent Study", "", true, true},
        {"The answer of question 2 now", "Learn Again", " <Not Matched To> now", false, true},
        {"\n\n", "Your Answer Not found", "", false, false},
    };
    for (const auto& c : cases) {
        next();  // back to white and black, the result hidden
        // NEXT has moved on to question 3, so question 2 is chosen again, which also brings back
        // its key.
        choose(form->cmbqno, "2");
        typeAnswer(c.typed);
        test();
        const std::string what = c.typed.toStdString();
        EXPECT_EQ(form->txtdsp->toPlainText(), c.result) << what;
        EXPECT_TRUE(form->txtdsp->isVisible()) << what;
        EXPECT_EQ(form->picright->isVisible(), c.tick) << what;
        EXPECT_EQ(form->cmbans->isVisible(), !c.mismatch.isEmpty()) << what;
        EXPECT_EQ(form->cmbans->currentText(), c.mismatch) << what;
        EXPECT_EQ(form->txtmsg1[3]->isVisible(), c.keyShown) << what;
    }
    EXPECT_EQ(box(2), "Write Your Answer Here...");

    // Shown without "Test Me" the question has no key: TEST says how to be tested, and judges nothing.
    QTest::mouseClick(form->chkrevision, Qt::LeftButton);
    ASSERT_FALSE(form->chkrevision->isChecked());
    // Unticking is not enough by itself: the question has to be shown again before its answer
    // appears in box 2 and it no longer has a key to be judged by.
    next();
    choose(form->cmbqno, "3");
    EXPECT_EQ(box(2), "A.3:The answer of question 3");
    typeAnswer("Any answer at all");
    test();
    EXPECT_EQ(form->txtdsp->toPlainText(), "Tick Test Me and choose the question again to be tested");
    EXPECT_TRUE(form->txtdsp->isVisible());
    EXPECT_FALSE(form->picright->isVisible());
    EXPECT_FALSE(form->cmbans->isVisible());
    EXPECT_FALSE(form->txtmsg1[3]->isVisible());
    // Black text shows that no verdict was given, neither green nor red.
    EXPECT_EQ(foreColor(form->txtmsg1[2]), colorValue(Qt::black));
    EXPECT_EQ(box(2), "Any answer at all");
}

// The key TEST judges by is the question's own: typing over the key once TEST shows it does not
// turn a wrong answer right.
TEST_F(PrepFormTest, TypingOverTheShownKeyDoesNotChangeWhatTestJudgesBy) {
    processEvents();
    QTest::mouseClick(form->chkrevision, Qt::LeftButton);
    ASSERT_TRUE(form->chkrevision->isChecked());
    choose(form->cmbuno, l1());
    choose(form->cmbqno, "2");
    // The text edit is a parameter because this test types into the shown key as well as into the
    // answer box. The parameter hides the fixture's box() inside the lambda.
    auto typeInto = [&](QPlainTextEdit* box, const QString& text) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, box);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        QTest::keyClicks(focus, text);
    };
    typeInto(form->txtmsg1[2], "Something else");
    test();
    ASSERT_EQ(form->txtdsp->toPlainText(), "Learn Again");
    ASSERT_TRUE(form->txtmsg1[3]->isVisible());
    // The answer box still says "Something else", so the two boxes now agree word for word.
    // Judging by the text on screen would give "Correct"; judging by the kept key still gives
    // "Learn Again".
    typeInto(form->txtmsg1[3], "Something else");
    test();
    EXPECT_EQ(form->txtdsp->toPlainText(), "Learn Again");
    EXPECT_FALSE(form->picright->isVisible());
    // The key is kept in the window's state with its "A.2:" prefix, untouched by what is typed
    // into the box that shows it.
    EXPECT_EQ(form->state().answerKey, "A.2:The answer of question 2");

    // The next question brings its own key.
    next();
    EXPECT_EQ(form->state().answerKey, "A.3:The answer of question 3");
    typeInto(form->txtmsg1[2], "The answer of question 3");
    test();
    EXPECT_EQ(form->txtdsp->toPlainText(), "Correct: Excellent Study");
}

TEST_F(PrepFormTest, AQuestionWithoutItsTextFileIsNotFound) {
    choose(form->cmbuno, l1());
    // Removed after the lesson was chosen, so the question list already offers 3. The missing text
    // comes to light when the question is picked, and its box is left empty.
    QFile::remove(host(QuestionTextPath(questionIndex(lesson1(), menu1), 3)));
    choose(form->cmbqno, "3");
    EXPECT_EQ(dialogs->messages(), QStringList{"Question Not Found"});
    EXPECT_EQ(box(1), "");
}

TEST_F(PrepFormTest, FontSizesReachTheHeadingAndTheQuestionBoxes) {
    // Pairs an index in the size menu with the point size it sets. Exact comparison is fine, as
    // these whole numbers have exact double values.
    const struct {
        int item;
        double size;
    } cases[] = {{1, 12}, {6, 40}, {7, 50}};
    for (const auto& c : cases) {
        form->mnufs[size_t(c.item)]->trigger();
        EXPECT_EQ(form->txtmsg->font().pointSizeF(), c.size);
        for (QPlainTextEdit* t : form->txtmsg1) EXPECT_EQ(t->font().pointSizeF(), c.size);
    }
}

TEST_F(PrepFormTest, TheQuestionBankCountsAndHandsAMenuBack) {
    form->mnuqbank->trigger();
    f1201act* bank = Forms::find<f1201act>();
    ASSERT_NE(bank, nullptr);
    // Lessons fill the columns from 1 on and menu numbers pick the row, with row 0 for a lesson's
    // total. There is no third lesson, so that column's header stays empty.
    EXPECT_EQ(bank->lbl[1]->text(), "1");
    EXPECT_EQ(bank->lbl[1]->toolTip(), "1. Lesson 1");
    EXPECT_EQ(bank->lbl[2]->text(), "2");
    EXPECT_EQ(bank->lbl[3]->text(), "");
    EXPECT_EQ(bank->txt[1][1]->text(), "9");
    // Both menus of lesson 2 have the number 3 and share one row: 2 + 3 = 5 questions. With the 9
    // of lesson 1 the grand total is 14.
    EXPECT_EQ(bank->txt[2][3]->text(), "5");
    EXPECT_EQ(bank->txt[1][0]->text(), "9");
    EXPECT_EQ(bank->txtgtot->text(), "14");
    EXPECT_EQ(bank->chk1[3]->text(), "3. " + menu3Name);
    // A screen reader reads each count by the lesson and menu it stands for.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bank->txt[2][3])->text(QAccessible::Name), "Lesson 2, 3. " + menu3Name);
    form->chkimp->setChecked(true);
    // Asking for the bank again recounts into the window that is already open, which is why the
    // old pointer still serves. With IMP Qs ticked each lesson has one question left, 1 + 1 = 2.
    form->mnuqbank->trigger();
    EXPECT_EQ(bank->txt[1][1]->text(), "1");
    EXPECT_EQ(bank->txtgtot->text(), "2");
    // Left ticked, it would drop the first menu from lesson 2, and the list of both menus expected
    // further down would not come up.
    form->chkimp->setChecked(false);

    // Menuwise: the bank becomes a picker; row 3 is followed through the lessons.
    QTest::mouseClick(form->chkmenuq, Qt::LeftButton);
    EXPECT_TRUE(bank->picking());
    // While picking, a click on a row hands its number over and closes the bank, so the pointer
    // must not be used again until it is fetched anew.
    bank->chk1[3]->click();
    EXPECT_EQ(Forms::find<f1201act>(), nullptr);
    EXPECT_EQ(form->state().menuFilter, 3);
    EXPECT_EQ(form->cmbuno->currentIndex(), 0);
    // Lesson 1 has no menu 3, so the filter finds nothing there. The message says so and the menu
    // list stays empty until lesson 2 is chosen.
    EXPECT_EQ(dialogs->messages(), QStringList{"3. " + menu3Name + " Menu Completed"});
    EXPECT_EQ(form->cmbmenu->count(), 0);
    choose(form->cmbuno, l2());
    EXPECT_EQ(itemsOf(form->cmbmenu), (QStringList{prepItem(1, menu3Name, 3), prepItem(2, menu3Name, 3)}));

    // From the last lesson the picker asks to start again.
    dialogs->asked.clear();
    processEvents();
    form->mnuqbank->trigger();
    bank = Forms::find<f1201act>();
    ASSERT_NE(bank, nullptr);
    // A newly opened bank does not take over the picking mode of the one before, so the test
    // switches it on directly.
    EXPECT_FALSE(bank->picking());
    bank->setPicking(true);
    // Queued before the click, because the question is asked while the click is being handled.
    dialogs->answer(vbYes);
    bank->chk1[1]->click();
    EXPECT_EQ(dialogs->messages().first(), "Lessons Completed.Do You Want To Start Again?");
    EXPECT_EQ(form->state().menuFilter, 1);
    EXPECT_EQ(form->cmbuno->currentIndex(), 0);
    EXPECT_EQ(box(1), "Q.1:Question 1?");
}

TEST_F(PrepFormTest, BackExitAndTheTimerClose) {
    bool books = false;
    // Connected before the menu is triggered, or the request for the books would go by unheard.
    QObject::connect(context.get(), &AppContext::applicationRequested, context.get(),
                     [&](AppContext::Application a) { books = a == AppContext::Application::Books; });
    form->mnuclose->trigger();
    EXPECT_TRUE(books);
    EXPECT_FALSE(Forms::isLoaded<f1203qab>());

    // The closed window cannot be reused. Forms::get loads a new one from the same context, this
    // time without a revision request.
    form = Forms::get<f1203qab>(*context);
    // A tick with no close request pending leaves the window open; the same tick closes it once
    // closeRequested is set. The interval of 9000 is in milliseconds, so such a request may wait
    // up to nine seconds.
    fireTimer(form->Timer1);
    EXPECT_TRUE(Forms::isLoaded<f1203qab>());
    EXPECT_EQ(form->Timer1->interval(), 9000);
    form->state().closeRequested = true;
    fireTimer(form->Timer1);
    EXPECT_FALSE(Forms::isLoaded<f1203qab>());

    form = Forms::get<f1203qab>(*context);
    form->mnuexit->trigger();
    EXPECT_FALSE(Forms::isLoaded<f1203qab>());
    // Leaving by this menu ends with 0 as well as unloading the window, while the close menu above
    // hands over to the books.
    EXPECT_EQ(endedWith, 0);
}
