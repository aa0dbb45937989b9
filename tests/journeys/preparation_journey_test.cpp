// Preparing for an examination with Test Me: the answer typed in full is right, one that stops
// short is to be learned again. A lesson whose first menu has no questions opens at one that has,
// and the lesson lists show whole lesson names on the smallest screen.
#include "screenshotkit.h"
#include "userhand.h"

#include "platform/ui/qtdialogs.h"
#include "platform/vbtext.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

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
    // PREPARATION FOR EXAMINATION from E-BOOKS' Revision, with the sample class and subject chosen.
    QWidget* openPreparation() {
        if (!openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"))) return nullptr;
        choose(QStringLiteral("Class"), sample.cls);
        choose(QStringLiteral("Subject"), sample.sub);
        menu(QStringLiteral("&Revision"));
        return bringToFront(QStringLiteral("PREPARATION FOR EXAMINATION"));
    }
    SampleClass sample;
};

// The part of a list entry a reader sees: the rest is pushed out of sight by blanks.
QString shownName(const QString& entry) {
    const qsizetype blanks = entry.indexOf(QStringLiteral("  "));
    return blanks < 0 ? entry : entry.left(blanks);
}

// Whether the visible drop-down list with this accessible name has room, by its font's metrics,
// for the whole of `name` in the field that shows the chosen entry.
bool listShowsWhole(QWidget* window, const QString& list, const QString& name) {
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (!box->isVisible() || box->accessibleName() != list) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = box->isEditable();
        opt.currentText = name;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
        // The style draws the text a pixel in from each side of the field.
        return box->fontMetrics().horizontalAdvance(name) <= field.width() - 2;
    }
    ADD_FAILURE() << "no visible list " << list.toStdString();
    return false;
}

// A lesson whose first menu (row 1) has no questions yet and whose second (row 2) has two.
class PreparationMenusJourney : public JourneyTest {
protected:
    void SetUp() override {
        // The smallest screen the suite is used on.
        setScreenTwips(1024 * 15, 768 * 15);
        JourneyTest::SetUp();
        const SampleItem cls = UseSampleClass(7);
        sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 2);
        les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, 4);
        const BookPath lesson = BookPath::from(cls.item, sub.item, les.item);
        UseSampleMenu(lesson, les.below, 1);
        withQuestions = UseSampleMenu(lesson, les.below, 2);
        StoreSampleQuestions(withQuestions.below,
                             {{QStringLiteral("Rivers"), QStringLiteral("Where does a river begin?"), QStringLiteral("in the hills")},
                              {QStringLiteral("Rivers"), QStringLiteral("Where does it end?"), QStringLiteral("in the sea")}});
        clsItem = cls.item;
    }
    QString clsItem;
    SampleItem sub, les, withQuestions;
};
} // namespace

TEST_F(PreparationMenusJourney, ALessonOpensAtItsFirstMenuWithQuestionsAndItsListsShowWholeNames) {
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), clsItem);
    choose(QStringLiteral("Subject"), sub.item);
    menu(QStringLiteral("&Revision"));
    QWidget* prep = bringToFront(QStringLiteral("PREPARATION FOR EXAMINATION"));
    ASSERT_NE(prep, nullptr);

    // Both lesson lists show each lesson's whole name, not its first letters.
    for (const QString& list : {QStringLiteral("From Lesson"), QStringLiteral("To Lesson")}) {
        const QStringList shown = entries(list);
        ASSERT_FALSE(shown.isEmpty());
        for (const QString& entry : shown)
            EXPECT_TRUE(listShowsWhole(prep, list, shownName(entry))) << list.toStdString() << ": " << entry.toStdString();
    }

    choose(QStringLiteral("From Lesson"), shownName(les.item));
    EXPECT_EQ(shownName(readText(prep, QStringLiteral("From Lesson"))), shownName(les.item));
    EXPECT_TRUE(listShowsWhole(prep, QStringLiteral("From Lesson"), shownName(les.item)));
    // No "Menu Not Found." for the empty first menu: the lesson opens at the one with questions.
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(shownName(readText(prep, QStringLiteral("Lesson Menu"))), shownName(withQuestions.item));
    EXPECT_EQ(readText(prep, QStringLiteral("Question")), QStringLiteral("Q.1:Where does a river begin?"));
    click(QStringLiteral("NEXT"));
    EXPECT_EQ(readText(prep, QStringLiteral("Question")), QStringLiteral("Q.2:Where does it end?"));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// QUESTION BANK counts a menu whose question index is damaged (its count set to 0): the box
// stands over QUESTION BANK and is titled by it, and once it is answered QUESTION BANK is the
// window with the keys, not hidden under PREPARATION it was opened from.
TEST_F(PreparationJourney, AQuestionBanksDamageBoxStandsOverItAndTheBankKeepsTheKeys) {
    ASSERT_NE(openPreparation(), nullptr);
    QByteArray index = fileBytes(sample.questionIndex.FullPath);
    index[82] = '\0';
    index[83] = '\0';
    writeFile(sample.questionIndex.FullPath, index);
    boxesTakeTheFocus();
    const auto standIn = dialogs->whileUp;
    QStringList titles;
    dialogs->whileUp = [&] {
        titles << plat::BoxTitle(dialogs->asked.back().title);
        return standIn();
    };
    const qsizetype before = dialogs->messages().size();
    menu(QStringLiteral("&Menu|&QuestionBank"));
    dialogs->whileUp = nullptr;
    const QStringList said = dialogs->messages().mid(before);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.first().startsWith(QStringLiteral("Damaged: ") + plat::trimBlanks(sample.questionIndex.FullPath))) << said.first().toStdString();
    for (const QString& t : titles) EXPECT_EQ(t, QStringLiteral("QUESTION BANK"));
    QWidget* bank = waitForWindow(QStringLiteral("QUESTION BANK"));
    ASSERT_NE(bank, nullptr);
    QDeadlineTimer keys(3000);
    while (!keys.hasExpired() && activeWindow() != bank->window()) QTest::qWait(20);
    const QWidget* active = activeWindow();
    EXPECT_EQ(active, bank->window()) << "the keys are in " << (active ? active->windowTitle().toStdString() : "none");
}

TEST_F(PreparationJourney, ARightAnswerIsExcellentAndAShortOneIsToBeLearnedAgain) {
    QWidget* prep = openPreparation();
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

// By keys alone under Test Me: TEST's verdict is said where the keys go (the Messages box that
// shows it takes them, as a screen reader then reads it), and NEXT leaves the keys in the answer
// box of the next question.
TEST_F(PreparationJourney, ByKeysTheVerdictIsHeardWhereTheKeysAreAndNextLeavesThemInTheAnswer) {
    QWidget* prep = openPreparation();
    ASSERT_NE(prep, nullptr);
    click(QStringLiteral("Test Me"));
    choose(QStringLiteral("From Lesson"), sample.les.left(sample.les.indexOf(QStringLiteral("  "))));
    const auto heardValue = [] {
        QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        return focus ? focus->text(QAccessible::Value) : QString();
    };
    const struct {
        const char* typed;
        const char* verdict;
    } answers[] = {{"leaves make food", "Correct: Excellent Study"}, {"roots take", "Learn Again"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.typed);
        if (a.typed != answers[0].typed) {
            ASSERT_TRUE(tabTo(QStringLiteral("NEXT")));
            press(Qt::Key_Space);
            EXPECT_EQ(focusedName(), QStringLiteral("Student Answer"));
        } else {
            ASSERT_TRUE(tabTo(QStringLiteral("Student Answer")));
        }
        type(QString::fromLatin1(a.typed));
        ASSERT_TRUE(tabTo(QStringLiteral("TEST")));
        press(Qt::Key_Space);
        EXPECT_EQ(focusedName(), QStringLiteral("Messages"));
        EXPECT_EQ(heardValue(), QString::fromLatin1(a.verdict));
        EXPECT_EQ(readText(prep, QStringLiteral("Messages")), QString::fromLatin1(a.verdict));
    }
    EXPECT_EQ(readText(prep, QStringLiteral("Question")), QStringLiteral("Q.2:What do roots take in?"));
}

namespace {
// The bank's count box of the sample lesson's menu, as a screen reader names it.
QString sampleCell(const SampleClass& sample) {
    QString menu = plat::trimBlanks(sample.menu);
    menu.chop(2);
    return QStringLiteral("Lesson 4, ") + plat::trimBlanks(menu);
}
QStringList saidSince(const QStringList& messages, qsizetype from) { return messages.mid(from); }
} // namespace

// A question past its index's count (its add cut off after its record, or the count set back):
// PREPARATION says so once as the lesson is chosen and lists what is counted after a No; the
// QUESTION BANK says it each time it counts, and a Yes there counts the question.
TEST_F(PreparationJourney, AQuestionPastItsCountIsOfferedWhereItsMenuIsListedAndCounted) {
    const QString index = plat::trimBlanks(sample.questionIndex.FullPath);
    QByteArray bytes = fileBytes(index);
    const QByteArray sound = bytes;
    bytes[82] = 1;  // two questions held, one counted
    bytes[83] = 0;
    writeFile(index, bytes);
    QWidget* prep = openPreparation();
    ASSERT_NE(prep, nullptr);
    const QString said = index + QStringLiteral(" holds question 2 past its count (its header says 1)");

    qsizetype from = dialogs->messages().size();
    willAnswer(QStringLiteral("No"));
    choose(QStringLiteral("From Lesson"), sample.les.left(sample.les.indexOf(QStringLiteral("  "))));
    QStringList boxes = saidSince(dialogs->messages(), from);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(said)) << boxes[0].toStdString();
    EXPECT_EQ(entries(QStringLiteral("Question Numbers")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(fileBytes(index), bytes);

    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        from = dialogs->messages().size();
        willAnswer(QString::fromLatin1(answer));
        bringToFront(QStringLiteral("PREPARATION FOR EXAMINATION"));
        menu(QStringLiteral("&Menu|&QuestionBank"));
        boxes = saidSince(dialogs->messages(), from);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes[0].startsWith(said)) << boxes[0].toStdString();
        QWidget* bank = waitForWindow(QStringLiteral("QUESTION BANK"));
        ASSERT_NE(bank, nullptr);
        const bool yes = QLatin1String(answer) == QLatin1String("Yes");
        EXPECT_EQ(readText(bank, sampleCell(sample)), yes ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(fileBytes(index), yes ? sound : bytes);
        // The bank stands over PREPARATION: closed, so that PREPARATION's menu is in reach again.
        closeFromTitleBar(QStringLiteral("QUESTION BANK"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !windowShowing(QStringLiteral("QUESTION BANK")); }, 2000));
    }
}

// A damaged question index (a count below its questions) is never a menu of fewer questions:
// each time the QUESTION BANK counts, the damage is said, and its cell says so ("Dmg", and in full
// where a screen reader or the pointer asks), its lesson's total adding up the cells counted.
TEST_F(PreparationJourney, ADamagedIndexIsSaidEachTimeTheBankCountsAndItsCellSaysSo) {
    const QString index = plat::trimBlanks(sample.questionIndex.FullPath);
    StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Plants"), QStringLiteral("One?"), QStringLiteral("one")},
                                                {QStringLiteral("Plants"), QStringLiteral("Two?"), QStringLiteral("two")},
                                                {QStringLiteral("Plants"), QStringLiteral("Three?"), QStringLiteral("three")}});
    QByteArray bytes = fileBytes(index);
    bytes[82] = 1;  // three questions held, one counted: nothing is ever taken out of an index
    bytes[83] = 0;
    writeFile(index, bytes);
    ASSERT_NE(openPreparation(), nullptr);
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        const qsizetype from = dialogs->messages().size();
        bringToFront(QStringLiteral("PREPARATION FOR EXAMINATION"));
        menu(QStringLiteral("&Menu|&QuestionBank"));
        const QStringList boxes = saidSince(dialogs->messages(), from);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_EQ(boxes[0], QStringLiteral("Damaged: ") + index + QStringLiteral(" holds 3 records, its header says 1, and nothing is ever taken out of it"));
        QWidget* bank = waitForWindow(QStringLiteral("QUESTION BANK"));
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(readText(bank, sampleCell(sample)), QStringLiteral("Dmg"));
        // What a screen reader hears of that cell besides its name and value.
        int marked = 0;
        for (QLineEdit* cell : bank->findChildren<QLineEdit*>()) {
            if (!cell->isVisible() || cell->accessibleName() != sampleCell(sample) || cell->text() != QStringLiteral("Dmg")) continue;
            ++marked;
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(cell);
            ASSERT_NE(heard, nullptr);
            EXPECT_TRUE(heard->text(QAccessible::Description).startsWith(QStringLiteral("Damaged")))
                << heard->text(QAccessible::Description).toStdString();
        }
        EXPECT_EQ(marked, 1);
        EXPECT_EQ(readText(bank, QStringLiteral("Lesson 4, Totals")), QStringLiteral("0"));
        EXPECT_EQ(fileBytes(index), bytes);
        closeWindow(QStringLiteral("QUESTION BANK"));
    }
}
