// Typed work at a window's edge: every way out of the exam paper menu and of the e-books
// question editor asks "Do You Want To Save?"; Yes writes, No leaves the files as they were,
// and Cancel (Esc, or closing the box) keeps the user on the window with every edit. A text too
// long for its file is refused by name at Save, and nothing is written.
#include "dictionary/dictsupport.h"
#include "othercopy.h"
#include "papers/papergrid.h"
#include "platform/autosave.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "screenshotkit.h"
#include "shell/fcomsav1.h"
#include "suite/suiterecords.h"
#include "userhand.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLabel>
#include <QMap>
#include <QMdiSubWindow>
#include <algorithm>

namespace {
enum class Way { Back, Exit, OtherChoice, CloseWindow };
enum class Answer { Yes, No, Esc };

struct Row {
    Way way;
    Answer answer;
};

std::string nameOf(const testing::TestParamInfo<Row>& info) {
    const char* ways[] = {"Back", "Exit", "OtherChoice", "CloseWindow"};
    const char* answers[] = {"Yes", "No", "Esc"};
    return std::string(ways[int(info.param.way)]) + answers[int(info.param.answer)];
}

// Every way out, with every answer.
const Row kTable[] = {
    {Way::Back, Answer::Yes},        {Way::Back, Answer::No},        {Way::Back, Answer::Esc},
    {Way::Exit, Answer::Yes},        {Way::Exit, Answer::No},        {Way::Exit, Answer::Esc},
    {Way::OtherChoice, Answer::Yes}, {Way::OtherChoice, Answer::No}, {Way::OtherChoice, Answer::Esc},
    {Way::CloseWindow, Answer::Yes}, {Way::CloseWindow, Answer::No}, {Way::CloseWindow, Answer::Esc},
};

class SaveQuestionJourney : public JourneyTest {
protected:
    using JourneyTest::willAnswer;
    // Esc and closing the box are its Cancel.
    void willAnswer(Answer a) {
        JourneyTest::willAnswer(a == Answer::Yes ? QStringLiteral("Yes") : a == Answer::No ? QStringLiteral("No") : QStringLiteral("Cancel"));
    }
    // Every file on the drives root, by its path.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> out;
        QDirIterator it(m_dir->path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) out.insert(path.mid(m_dir->path().size()), f.readAll());
        }
        return out;
    }
    // The titles of the windows on screen, in order.
    static QStringList windowsShowing() {
        QStringList out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->windowTitle().isEmpty()) out << w->windowTitle();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->isVisible()) out << sub->windowTitle();
        out.sort();
        return out;
    }
    // The main window closed by its title bar, the question answered Cancel: one question, the
    // program goes on with the same windows on screen, and no file changed. The windows shown
    // before, for the caller's own checks.
    QStringList closeTheMainWindowAndCancel() {
        const QStringList before = windowsShowing();
        const QMap<QString, QByteArray> all = files();
        dialogs->asked.clear();
        willAnswer(Answer::Esc);
        closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_EQ(endedWith, -1000) << "the program ended";
        EXPECT_EQ(windowsShowing(), before);
        EXPECT_EQ(changed(all, files()), QStringList());
        return before;
    }
    // Files made, changed or gone.
    static QStringList changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
        QStringList out = rewritten(before, after);
        for (auto it = after.begin(); it != after.end(); ++it)
            if (!before.contains(it.key())) out << it.key();
        return out;
    }
    // Files that were there before, changed or gone.
    static QStringList rewritten(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
        QStringList out;
        for (auto it = before.begin(); it != before.end(); ++it)
            if (after.value(it.key()) != it.value() || !after.contains(it.key())) out << it.key();
        return out;
    }
};

// --- the exam paper menu -----------------------------------------------------------------

class ExamMenuJourney : public SaveQuestionJourney {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: a class in use whose lesson menu holds eight
        // questions, and the subject's weekly tests.
        const SampleItem cls = UseSampleClass(6);
        const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 1);
        const SampleItem les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, 1);
        CountSampleMenus(les.below);
        const SampleItem menu = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), les.below, 1);
        std::vector<SampleQuestion> eight;
        for (int q = 1; q <= 8; ++q) eight.push_back({QStringLiteral("Sums"), QStringLiteral("%1 + 1?").arg(q), QString::number(q + 1)});
        StoreSampleQuestions(menu.below, eight);
        StoreSampleWeeklyTests(sub.below);
        m_cls = cls.item;
        m_sub = sub.item;
        m_les = les.item;
        m_menu = menu.item;
    }
    QWidget* openMenu() {
        if (windowShowing(QStringLiteral("HOME"))) {
            bringToFront(QStringLiteral("HOME"));
            click(QStringLiteral("EXAM PAPERS"));
            return waitForWindow(QStringLiteral("EXAM PAPER MENU"));
        }
        return openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
    }
    void chooseExam(const QString& exam) {
        choose(QStringLiteral("Class"), m_cls);
        choose(QStringLiteral("Subject"), m_sub);
        choose(QStringLiteral("Exam Type"), QStringLiteral("1. Weekly Tests"));
        choose(QStringLiteral("Exam Name"), exam);
    }
    // What the grid of lessons and printing-order columns shows.
    QStringList grid(QWidget* window) const {
        QStringList out;
        for (int c = 1; c < PaperGrid::kGridColumns; ++c)
            for (int r = 0; r <= PaperGrid::kLessonRows; ++r) out << readText(window, PaperGrid::cell(c, r));
        return out;
    }
    QString m_cls, m_sub, m_les, m_menu;
};

class ExamMenuSaveJourney : public ExamMenuJourney, public testing::WithParamInterface<Row> {};

TEST_P(ExamMenuSaveJourney, EveryWayOutAsksAndCancelKeepsTheEdits) {
    const Row row = GetParam();
    QWidget* exams = openMenu();
    ASSERT_NE(exams, nullptr);
    chooseExam(QStringLiteral("Unit Test 1"));
    const QStringList empty = grid(exams);

    // Eight questions of the lesson's menu placed into the exam.
    menu(QStringLiteral("&NewData"));
    choose(QStringLiteral("Lessons"), m_les);
    choose(QStringLiteral("Menu"), m_menu);
    for (int q = 1; q <= 8; ++q) choose(QStringLiteral("Questions"), QString::number(q));
    const QStringList placed = grid(exams);
    ASSERT_NE(placed, empty);
    const QMap<QString, QByteArray> before = files();
    dialogs->asked.clear();

    willAnswer(row.answer);
    switch (row.way) {
    case Way::Back: menu(QStringLiteral("&File|&Back")); break;
    case Way::Exit: menu(QStringLiteral("&File|&Exit")); break;
    case Way::OtherChoice: choose(QStringLiteral("Exam Name"), QStringLiteral("Unit Test 2")); break;
    case Way::CloseWindow: closeWindow(QStringLiteral("EXAM PAPER MENU")); break;
    }
    EXPECT_EQ(dialogs->messages().value(0), QStringLiteral("Do You Want To Save?"));
    EXPECT_EQ(dialogs->asked.empty() ? plat::Buttons::OK : dialogs->asked.front().buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    const QMap<QString, QByteArray> after = files();
    const QStringList written = rewritten(before, after);

    if (row.answer == Answer::Esc) {
        // Nothing written, and the user is where they were with every placed question.
        EXPECT_EQ(changed(before, after), QStringList());
        EXPECT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        QWidget* still = waitForWindow(QStringLiteral("EXAM PAPER MENU"));
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(endedWith, -1000);
        EXPECT_EQ(readText(still, QStringLiteral("Exam Name")), QStringLiteral("Unit Test 1"));
        EXPECT_EQ(grid(still), placed);
        // And the edits are still there to be saved.
        menu(QStringLiteral("&File|&Save"));
        EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Saved Successfully"));
        EXPECT_FALSE(changed(before, files()).isEmpty());
        return;
    }
    // The shown exam's files change only on Yes; another exam chosen makes that exam's file.
    if (row.answer == Answer::Yes) EXPECT_FALSE(written.isEmpty());
    else if (row.way == Way::OtherChoice) EXPECT_EQ(written, QStringList());
    else EXPECT_EQ(changed(before, after), QStringList());
    EXPECT_EQ(dialogs->messages().contains(QStringLiteral("Saved Successfully")), row.answer == Answer::Yes);

    // Where the user is now.
    switch (row.way) {
    case Way::OtherChoice: {
        QWidget* still = waitForWindow(QStringLiteral("EXAM PAPER MENU"));
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(readText(still, QStringLiteral("Exam Name")), QStringLiteral("Unit Test 2"));
        EXPECT_EQ(grid(still), empty);
        choose(QStringLiteral("Exam Name"), QStringLiteral("Unit Test 1"));
        EXPECT_EQ(grid(still), row.answer == Answer::Yes ? placed : empty);
        return;
    }
    case Way::Exit:
        EXPECT_EQ(endedWith, 0);
        EXPECT_FALSE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
        startAgain();
        break;
    case Way::Back: EXPECT_NE(waitForWindow(QStringLiteral("HOME")), nullptr); [[fallthrough]];
    case Way::CloseWindow:
        EXPECT_FALSE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
        EXPECT_EQ(endedWith, -1000);
        break;
    }
    // Opened again, the exam shows what was saved.
    QWidget* again = openMenu();
    ASSERT_NE(again, nullptr);
    chooseExam(QStringLiteral("Unit Test 1"));
    EXPECT_EQ(grid(again), row.answer == Answer::Yes ? placed : empty);
}

INSTANTIATE_TEST_SUITE_P(WaysOutAndAnswers, ExamMenuSaveJourney, testing::ValuesIn(kTable), nameOf);

// --- the question and answer papers --------------------------------------------------------

// Back is the question paper's File > Close, OtherChoice the answer paper's, which closes both.
class PaperScreensSaveJourney : public ExamMenuSaveJourney {};

TEST_P(PaperScreensSaveJourney, ATypedTitleIsAskedAboutWhenThePapersClose) {
    const Row row = GetParam();
    ASSERT_NE(openMenu(), nullptr);
    chooseExam(QStringLiteral("Unit Test 1"));
    menu(QStringLiteral("&NewData"));
    choose(QStringLiteral("Lessons"), m_les);
    choose(QStringLiteral("Menu"), m_menu);
    choose(QStringLiteral("Questions"), QStringLiteral("1"));
    menu(QStringLiteral("&GeneratdAzirad"));
    QWidget* paper = bringToFront(QStringLiteral("QUESTION PAPER"));
    ASSERT_NE(paper, nullptr);
    ASSERT_TRUE(windowShowing(QStringLiteral("ANSWER PAPER")));

    click(QStringLiteral("Question Paper Title"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Half-yearly Test"));
    const QMap<QString, QByteArray> before = files();
    dialogs->asked.clear();

    willAnswer(row.answer);
    switch (row.way) {
    case Way::Back: menu(QStringLiteral("&File|&Close")); break;
    case Way::OtherChoice:
        bringToFront(QStringLiteral("ANSWER PAPER"));
        menu(QStringLiteral("&File|&Close"));
        break;
    default: closeWindow(QStringLiteral("QUESTION PAPER")); break;
    }
    EXPECT_EQ(dialogs->messages().value(0), QStringLiteral("Do You Want To Save?"));
    EXPECT_EQ(dialogs->asked.empty() ? plat::Buttons::OK : dialogs->asked.front().buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    const QStringList written = changed(before, files());
    if (row.answer == Answer::Yes) {
        ASSERT_EQ(written.size(), 1);
        EXPECT_TRUE(files().value(written.front()).contains("Half-yearly Test"));
        EXPECT_EQ(dialogs->messages().value(1), QStringLiteral("Saved Successfully"));
    } else {
        EXPECT_EQ(written, QStringList());
    }
    const bool kept = row.answer == Answer::Esc;
    EXPECT_EQ(windowShowing(QStringLiteral("QUESTION PAPER")), kept);
    // The answer paper goes with the question paper; closing the question paper's own frame
    // leaves it.
    if (row.way != Way::CloseWindow) {
        EXPECT_EQ(windowShowing(QStringLiteral("ANSWER PAPER")), kept);
    }
    if (kept) {
        EXPECT_EQ(readText(paper, QStringLiteral("Question Paper Title")), QStringLiteral("Half-yearly Test"));
    }
}

// The papers have no Exit; their other choice is the answer paper's Close.
const Row kPaperTable[] = {
    {Way::Back, Answer::Yes},        {Way::Back, Answer::No},        {Way::Back, Answer::Esc},
    {Way::OtherChoice, Answer::Yes}, {Way::OtherChoice, Answer::No}, {Way::OtherChoice, Answer::Esc},
    {Way::CloseWindow, Answer::Yes}, {Way::CloseWindow, Answer::No}, {Way::CloseWindow, Answer::Esc},
};

INSTANTIATE_TEST_SUITE_P(WaysOutAndAnswers, PaperScreensSaveJourney, testing::ValuesIn(kPaperTable), nameOf);

// --- the e-books question editor ---------------------------------------------------------

class EBooksSaveJourney : public SaveQuestionJourney {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: a class in use with two questions in its menu.
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex,
                             {{QStringLiteral("Plants"), QStringLiteral("What do green leaves make?"), QStringLiteral("food")},
                              {QStringLiteral("Plants"), QStringLiteral("What do roots take in?"), QStringLiteral("water")}});
    }
    QWidget* openQuestionOne() {
        QWidget* books = windowShowing(QStringLiteral("E-BOOKS")) ? bringToFront(QStringLiteral("E-BOOKS"))
                                                                   : openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
        if (!books) return nullptr;
        choose(QStringLiteral("Class"), sample.cls);
        choose(QStringLiteral("Subject"), sample.sub);
        choose(QStringLiteral("Lesson"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        return books;
    }
    void retype(const QString& box, const QString& with) {
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(with);
    }
    QByteArray questionFiles() const {
        return fileBytes(sample.questionIndex.FullPath) + fileBytes(QuestionTextPath(sample.questionIndex, 1)) +
               fileBytes(QuestionTextPath(sample.questionIndex, 2));
    }
    SampleClass sample;
};

class EBooksWaysOut : public EBooksSaveJourney, public testing::WithParamInterface<Row> {};

TEST_P(EBooksWaysOut, LeavingAQuestionAsksAndCancelKeepsTheEdits) {
    const Row row = GetParam();
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    ASSERT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("food"));
    retype(QStringLiteral("Answer text"), QStringLiteral("sugar and starch"));
    const QByteArray before = questionFiles();
    const QMap<QString, QByteArray> all = files();
    dialogs->asked.clear();

    willAnswer(row.answer);
    switch (row.way) {
    case Way::Back: menu(QStringLiteral("&Books|&Back")); break;
    case Way::Exit: menu(QStringLiteral("&Books|&Exit")); break;
    case Way::OtherChoice: choose(QStringLiteral("Question No."), QStringLiteral("2")); break;
    case Way::CloseWindow: closeWindow(QStringLiteral("E-BOOKS")); break;
    }
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    EXPECT_EQ(dialogs->asked.empty() ? plat::Buttons::OK : dialogs->asked.front().buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs->pendingAnswers(), 0);

    if (row.answer == Answer::Esc) {
        EXPECT_EQ(changed(all, files()), QStringList());
        QWidget* still = waitForWindow(QStringLiteral("E-BOOKS"));
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(endedWith, -1000);
        EXPECT_EQ(readText(still, QStringLiteral("Question No.")), QStringLiteral("1"));
        EXPECT_EQ(readText(still, QStringLiteral("Question text")), QStringLiteral("What do green leaves make?"));
        EXPECT_EQ(readText(still, QStringLiteral("Answer text")), QStringLiteral("sugar and starch"));
        // Saved now, it goes to question 1.
        menu(QStringLiteral("&Books|&Save"));
        EXPECT_TRUE(fileBytes(QuestionTextPath(sample.questionIndex, 1)).contains("sugar and starch"));
        return;
    }
    const QByteArray text1 = fileBytes(QuestionTextPath(sample.questionIndex, 1));
    if (row.answer == Answer::No) {
        EXPECT_EQ(questionFiles(), before);
    } else {
        // The answer of question 1, and its length in the index record.
        EXPECT_TRUE(text1.contains("sugar and starch"));
        EXPECT_FALSE(text1.contains("food"));
        EXPECT_EQ(plat::getI32(fileBytes(sample.questionIndex.FullPath), QuestionIndexRecord::oAnswerLen), 16);
        EXPECT_EQ(fileBytes(QuestionTextPath(sample.questionIndex, 2)), before.right(fileBytes(QuestionTextPath(sample.questionIndex, 2)).size()));
    }

    switch (row.way) {
    case Way::OtherChoice:
        ASSERT_TRUE(windowShowing(QStringLiteral("E-BOOKS")));
        EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("What do roots take in?"));
        EXPECT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("water"));
        choose(QStringLiteral("Question No."), QStringLiteral("1"));
        EXPECT_EQ(readText(books, QStringLiteral("Answer text")), row.answer == Answer::Yes ? QStringLiteral("sugar and starch") : QStringLiteral("food"));
        return;
    case Way::Exit:
        EXPECT_EQ(endedWith, 0);
        EXPECT_FALSE(windowShowing(QStringLiteral("E-BOOKS")));
        startAgain();
        break;
    case Way::Back:
    case Way::CloseWindow:
        EXPECT_FALSE(windowShowing(QStringLiteral("E-BOOKS")));
        EXPECT_EQ(endedWith, -1000);
        break;
    }
    QWidget* again = openQuestionOne();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(readText(again, QStringLiteral("Answer text")), row.answer == Answer::Yes ? QStringLiteral("sugar and starch") : QStringLiteral("food"));
}

INSTANTIATE_TEST_SUITE_P(WaysOutAndAnswers, EBooksWaysOut, testing::ValuesIn(kTable), nameOf);

TEST_F(EBooksSaveJourney, AnAnswerTooLongForItsFileIsRefusedByNameAndKept) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    const QMap<QString, QByteArray> all = files();
    // A long text pasted from another program.
    const auto words = [](int length) {
        QString t;
        for (int i = 0; t.size() < length; ++i) t += QStringLiteral("word%1 ").arg(i);
        t.truncate(length);
        t[length - 1] = u'z';  // no trailing blank to be trimmed
        return t;
    };
    QApplication::clipboard()->setText(words(94892));
    click(QStringLiteral("Answer text"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(readText(books, QStringLiteral("Answer text")).size(), 94892);
    popup->shown.clear();
    dialogs->asked.clear();

    menu(QStringLiteral("&Books|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    const QString refusal = dialogs->messages().front();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The answer is 94892 characters long"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("the longest that can be saved is 65535 characters"))) << refusal.toStdString();
    EXPECT_EQ(popup->shown, QStringList());  // no "Starting", no "Saved"
    EXPECT_EQ(changed(all, files()), QStringList());

    // Leaving the question asks; Yes is refused again and the text stays on show.
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    choose(QStringLiteral("Question No."), QStringLiteral("2"));
    EXPECT_EQ(dialogs->messages().value(0), QStringLiteral("Do You Want To Save?"));
    EXPECT_TRUE(dialogs->messages().value(1).startsWith(QStringLiteral("The answer is 94892"))) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(changed(all, files()), QStringList());
    EXPECT_EQ(readText(books, QStringLiteral("Question No.")), QStringLiteral("1"));
    EXPECT_EQ(readText(books, QStringLiteral("Answer text")).size(), 94892);

    // Shortened to the longest that fits, it is saved.
    QApplication::clipboard()->setText(words(65535));
    click(QStringLiteral("Answer text"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    EXPECT_EQ(plat::getI32(fileBytes(sample.questionIndex.FullPath), QuestionIndexRecord::oAnswerLen), 65535);
}
} // namespace

// A save refused for a box's text gives the keys to that box, to mend it, wherever they were.
TEST_F(EBooksSaveJourney, ARefusedSaveGivesTheKeysToTheRefusedBox) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    boxesTakeTheFocus();
    retype(QStringLiteral("Answer text"), QStringLiteral("Snow \u2603"));
    click(QStringLiteral("Question text"));
    dialogs->asked.clear();
    menu(QStringLiteral("&Books|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().front().startsWith(QStringLiteral("The answer"))) << dialogs->messages().front().toStdString();
    EXPECT_EQ(focusedName(), QStringLiteral("Answer text"));
    // The keys mend it where they are.
    press(Qt::Key_Backspace);
    EXPECT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("Snow "));
}

namespace {
TEST_F(EBooksSaveJourney, ARefusedAutoSaveIsToldOnceWithoutABoxAndEveryKeyReachesTheText) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    const QMap<QString, QByteArray> all = files();
    QString longAnswer;
    for (int i = 0; longAnswer.size() < 70000; ++i) longAnswer += QStringLiteral("word%1 ").arg(i);
    longAnswer += u'z';
    QApplication::clipboard()->setText(longAnswer);
    click(QStringLiteral("Answer text"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    click(QStringLiteral("Auto Save"));
    click(QStringLiteral("Answer text"));
    press(Qt::Key_End, Qt::ControlModifier);
    popup->shown.clear();
    dialogs->asked.clear();

    // The user types on while the auto-save comes due again and again.
    const QString typed = QStringLiteral(" and more");
    for (const QChar c : typed) {
        type(QString(c));
        letTimePass(20);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(readText(books, QStringLiteral("Answer text")).endsWith(u'z' + typed));
    // Told in the pop-up, once for the box it was refused for, never a box.
    ASSERT_EQ(popup->shown.size(), 1) << popup->shown.join(u'|').toStdString();
    EXPECT_TRUE(popup->shown.front().startsWith(QStringLiteral("The answer is"))) << popup->shown.front().toStdString();
    EXPECT_EQ(changed(all, files()), QStringList());
    // Books > Save, asked for by the user, still says it in a box.
    menu(QStringLiteral("&Books|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().front().startsWith(QStringLiteral("The answer is")));
}

TEST_F(EBooksSaveJourney, OpeningTheBookAsksBeforeItsPageTakesTheQuestionsRows) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    retype(QStringLiteral("Answer text"), QStringLiteral("sugar and starch"));
    const QMap<QString, QByteArray> all = files();

    willAnswer(QStringLiteral("Cancel"));
    menu(QStringLiteral("&Books|&Open Book"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    EXPECT_EQ(changed(all, files()), QStringList());
    EXPECT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("sugar and starch"));

    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Books|&Open Book"));
    EXPECT_TRUE(fileBytes(QuestionTextPath(sample.questionIndex, 1)).contains("sugar and starch"));
}
} // namespace

namespace {
// A menu taken into use with no question written yet: its index is named, not made.
class EBooksNewMenuJourney : public EBooksSaveJourney {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        sample = MakeSampleClass();
    }
    // Text from another program, pasted over everything in the box.
    void paste(const QString& box, const QString& text) {
        QApplication::clipboard()->setText(text);
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
    }
};

const QString kHindi = QString::fromUtf8("\u092a\u0924\u094d\u0924\u0947 \u0915\u094d\u092f\u093e \u092c\u0928\u093e\u0924\u0947 \u0939\u0948\u0902?");

TEST_F(EBooksNewMenuJourney, AQuestionRefusedForItsTextMakesNoFile) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    ASSERT_EQ(readText(books, QStringLiteral("Question No.")), QStringLiteral("New"));
    const QMap<QString, QByteArray> all = files();
    paste(QStringLiteral("Question text"), kHindi);
    dialogs->asked.clear();
    popup->shown.clear();

    menu(QStringLiteral("&Books|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().front().startsWith(QStringLiteral("The question: \"") + kHindi)) << dialogs->messages().front().toStdString();
    EXPECT_TRUE(dialogs->messages().front().endsWith(QStringLiteral("Nothing was saved.")));
    EXPECT_EQ(popup->shown, QStringList());
    // No index, not even an empty one, and no text file.
    EXPECT_EQ(changed(all, files()), QStringList());
    EXPECT_FALSE(QFileInfo::exists(plat::hostPath(sample.questionIndex.FullPath)));

    // Mended, it is saved as question 1.
    paste(QStringLiteral("Question text"), QStringLiteral("What do green leaves make?"));
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    EXPECT_EQ(fileBytes(sample.questionIndex.FullPath).size(), 300);
}

// The program's own pop-up window, with what it was asked to show kept for the test.
// What the SAVE pop-up shows on the screen now; empty when none shows.
QString popupOnScreen() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == u"SAVE")
            if (const auto* label = top->findChild<QLabel*>()) return label->text();
    return {};
}

class ProgramPopup : public plat::MessagePopup {
public:
    void show(const QString& text) override {
        shown << text;
        program.show(text);
        // Read as it comes up: its one second is real time, which a loaded machine may pass
        // before the tick's end.
        onScreen << popupOnScreen();
    }
    // What came up on the screen since `before` pop-ups (the latest), or nothing.
    QString since(qsizetype before) const { return onScreen.size() > before ? onScreen.last() : QString(); }
    QStringList shown, onScreen;
    PopupService program;
};

// While the user types on, the auto-save tells a refused box once, by its name and the
// character, without quoting the text, in the pop-up window the program shows; mended, the box
// is saved, and refused again, told again.
TEST_F(EBooksSaveJourney, AnAutoSaveRefusalIsToldOncePerBoxUntilItIsMended) {
    auto shown = std::make_shared<ProgramPopup>();
    plat::services().popup = shown;
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    const QMap<QString, QByteArray> all = files();
    click(QStringLiteral("Auto Save"));
    click(QStringLiteral("Question text"));
    press(Qt::Key_End, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("\u0915"));
    press(Qt::Key_V, Qt::ControlModifier);
    shown->shown.clear();
    dialogs->asked.clear();
    const QString questionNote = QStringLiteral("The question: \"\u0915\" (U+0915) can't be stored; Auto Save waits.");

    // Each tick of the auto-save, what the screen shows.
    QStringList seen;
    for (const QChar c : QStringLiteral(" and more")) {
        const qsizetype before = shown->onScreen.size();
        type(QString(c));
        letTimePass(20);
        seen << shown->since(before);
    }
    EXPECT_EQ(shown->shown, QStringList{questionNote});
    QStringList once(seen.size());
    once[0] = questionNote;
    EXPECT_EQ(seen, once);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(changed(all, files()), QStringList());

    // A second box refused is told for itself, the first not again.
    click(QStringLiteral("Answer text"));
    press(Qt::Key_End, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("\u20b9"));
    press(Qt::Key_V, Qt::ControlModifier);
    const QString answerNote = QStringLiteral("The answer: \"\u20b9\" (U+20B9) can't be stored; Auto Save waits.");
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        const qsizetype before = shown->onScreen.size();
        type(QStringLiteral("s"));
        letTimePass(20);
        seen << shown->since(before);
    }
    ASSERT_EQ(shown->shown.size(), 2) << shown->shown.join(u'|').toStdString();
    EXPECT_EQ(shown->shown.at(1), answerNote);
    EXPECT_EQ(seen, (QStringList{answerNote, QString(), QString()}));
    EXPECT_EQ(changed(all, files()), QStringList());

    // Both mended: saved on the next tick.
    const QString question = QStringLiteral("What do green leaves make? and more");
    click(QStringLiteral("Question text"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(question);
    click(QStringLiteral("Answer text"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("food"));
    shown->shown.clear();
    letTimePass(20);
    EXPECT_TRUE(shown->shown.contains(QStringLiteral("     Saved "))) << shown->shown.join(u'|').toStdString();
    EXPECT_EQ(popupOnScreen(), QStringLiteral("     Saved "));
    EXPECT_TRUE(fileBytes(QuestionTextPath(sample.questionIndex, 1)).contains(question.toLatin1()));
    letTimePass(1);
    EXPECT_EQ(popupOnScreen(), QString());

    // Refused again, it is told again.
    click(QStringLiteral("Question text"));
    press(Qt::Key_End, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("\u0915"));
    press(Qt::Key_V, Qt::ControlModifier);
    shown->shown.clear();
    seen.clear();
    for (int i = 0; i < 2; ++i) {
        const qsizetype before = shown->onScreen.size();
        letTimePass(20);
        seen << shown->since(before);
    }
    EXPECT_EQ(shown->shown, QStringList{questionNote});
    EXPECT_EQ(seen, (QStringList{questionNote, QString()}));
}
} // namespace

namespace {
// Besides the pop-up, the form shows under the Auto Save tick that Auto Save waits, and for which
// boxes, for as long as it waits: until each box is mended, or Auto Save is unticked.
TEST_F(EBooksSaveJourney, AnAutoSaveRefusalStaysOnTheFormUntilItIsMended) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    const auto note = [books] {
        const auto* l = books->findChild<QLabel*>(QStringLiteral("lblasave"));
        return l && l->isVisible() ? l->text() : QString();
    };
    const auto paste = [this](const QString& box, const QString& text) {
        click(box);
        press(Qt::Key_End, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
    };
    const auto mend = [this](const QString& box, const QString& text) {
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
    };
    click(QStringLiteral("Auto Save"));
    paste(QStringLiteral("Question text"), QStringLiteral("\u0915"));
    EXPECT_EQ(note(), QString());  // nothing refused yet: the auto-save has not tried
    letTimePass(20);
    const QString question = QStringLiteral("Auto Save waits: The question can't be saved");
    EXPECT_EQ(note(), question);
    letTimePass(20);  // the pop-up has gone; the note stays
    EXPECT_EQ(note(), question);
    paste(QStringLiteral("Answer text"), QStringLiteral("\u20b9"));
    letTimePass(20);
    EXPECT_EQ(note(), QStringLiteral("Auto Save waits: The question, The answer can't be saved"));

    // The question mended: only the answer is waited for, at once.
    mend(QStringLiteral("Question text"), QStringLiteral("What do green leaves make?"));
    const QString answer = QStringLiteral("Auto Save waits: The answer can't be saved");
    EXPECT_EQ(note(), answer);
    // Unticked, nothing waits; ticked again, the next try says it again.
    click(QStringLiteral("Auto Save"));
    EXPECT_EQ(note(), QString());
    click(QStringLiteral("Auto Save"));
    letTimePass(20);
    EXPECT_EQ(note(), answer);
    mend(QStringLiteral("Answer text"), QStringLiteral("food"));
    EXPECT_EQ(note(), QString());
}
} // namespace

namespace {
// A question edited and saved on the main window's close (Yes): the save works, and the error
// report holds no failure for it, nor for the question shown.
TEST_F(EBooksSaveJourney, AQuestionSavedOnTheMainWindowsCloseLogsNoFailure) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    retype(QStringLiteral("Answer text"), QStringLiteral("sugar"));
    willAnswer(QStringLiteral("Yes"));
    closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
    EXPECT_EQ(endedWith, 0);
    EXPECT_TRUE(fileBytes(QuestionTextPath(sample.questionIndex, 1)).contains("sugar"));
    const QByteArray report = fileBytes(QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat"));
    for (const char* failure : {"QuestionNotPopulating", "Starting"}) EXPECT_FALSE(report.contains(failure)) << failure;
}

// After Books > Save nothing on show differs from the files: a choice in any box of the chain
// goes without "Do You Want To Save?", whether the lesson title alone or a question was saved.
TEST_F(EBooksSaveJourney, AfterASaveNoBoxOfTheChainAsksToSave) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    const struct {
        const char* box;
        QString entry;
    } chain[] = {{"Class", sample.cls},      {"Subject", sample.sub},           {"Lesson", sample.les},
                 {"Lesson", sample.les},     {"Menu", QStringLiteral("Add/Remove")}, {"Menu", sample.menu},
                 {"Question No.", QStringLiteral("2")}, {"Question No.", QStringLiteral("1")}};
    for (const bool titleOnly : {true, false}) {
        for (const auto& c : chain) {
            // With no menu chosen there are no question numbers to choose.
            if (titleOnly && QLatin1String(c.box) == u"Question No.") continue;
            SCOPED_TRACE(std::string(titleOnly ? "title only, then " : "a question, then ") + c.box);
            bringToFront(QStringLiteral("E-BOOKS"));
            choose(QStringLiteral("Class"), sample.cls);
            choose(QStringLiteral("Subject"), sample.sub);
            choose(QStringLiteral("Lesson"), sample.les);
            if (!titleOnly) choose(QStringLiteral("Menu"), sample.menu);
            retype(QStringLiteral("Lesson title"), QStringLiteral("Green Plants ") + QLatin1String(c.box));
            if (!titleOnly) retype(QStringLiteral("Answer text"), QStringLiteral("food for ") + QLatin1String(c.box));
            dialogs->asked.clear();
            menu(QStringLiteral("&Books|&Save"));
            ASSERT_EQ(dialogs->messages(), QStringList());
            const QMap<QString, QByteArray> saved = files();

            choose(QLatin1String(c.box), c.entry);
            EXPECT_EQ(dialogs->messages(), QStringList());
            // The log of what the screens did aside, the files are as saved.
            QStringList written = rewritten(saved, files());
            written.removeIf([](const QString& path) { return path.endsWith(QStringLiteral("/errrepv0.dat")); });
            EXPECT_EQ(written, QStringList());
            if (windowShowing(QStringLiteral("MENU"))) closeWindow(QStringLiteral("MENU"));
        }
    }
    // The title as saved is read back with its lesson.
    choose(QStringLiteral("Lesson"), sample.les);
    EXPECT_EQ(readText(books, QStringLiteral("Lesson title")), QStringLiteral("Green Plants Question No."));
}
} // namespace

namespace {
// The number box keeps the order the menu was chosen with: the numbers in use, then "New"; a
// question taken back after a delete, and a new one saved, go after "New". Chosen again, and
// after a restart, the menu lists them in order before "New".
TEST_F(EBooksSaveJourney, AQuestionNumberTakenBackOrAddedIsListedAfterNewUntilTheMenuIsChosenAgain) {
    const auto numbers = [this] { return entries(QStringLiteral("Question No.")).join(u'|'); };
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    ASSERT_EQ(numbers(), QStringLiteral("1|2|New"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Delete"));
    ASSERT_EQ(numbers(), QStringLiteral("2|New"));

    willAnswer(QStringLiteral("Yes"));
    choose(QStringLiteral("Question No."), QStringLiteral("New"));
    // (The sample's records keep no copy of their number for the question to name.)
    EXPECT_TRUE(dialogs->messages().last().startsWith(QStringLiteral("Do You Want To Add The Deleted Q.No:")));
    EXPECT_EQ(numbers(), QStringLiteral("2|New|1"));
    EXPECT_EQ(readText(books, QStringLiteral("Question No.")), QStringLiteral("1"));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("What do green leaves make?"));

    // Not offered back again: a new question, saved as number 3.
    choose(QStringLiteral("Question No."), QStringLiteral("New"));
    retype(QStringLiteral("Question text"), QStringLiteral("What do leaves breathe out?"));
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_EQ(numbers(), QStringLiteral("2|New|1|3"));
    EXPECT_EQ(readText(books, QStringLiteral("Question No.")), QStringLiteral("3"));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("What do leaves breathe out?"));

    choose(QStringLiteral("Menu"), sample.menu);
    EXPECT_EQ(numbers(), QStringLiteral("1|2|3|New"));
    EXPECT_EQ(readText(books, QStringLiteral("Question No.")), QStringLiteral("1"));
    menu(QStringLiteral("&Books|&Exit"));
    ASSERT_FALSE(windowShowing(QStringLiteral("E-BOOKS")));
    startAgain();
    ASSERT_NE(openQuestionOne(), nullptr);
    EXPECT_EQ(numbers(), QStringLiteral("1|2|3|New"));
}
} // namespace

// --- the lists' rename boxes ----------------------------------------------------------------

// A list opened for renaming with a name typed in it: Esc, File > Back, the title bar and a
// command that puts other names in the boxes ask; Yes saves the name, No leaves the file as it
// was, Cancel keeps the window with the name typed.
// FormatsHelp: the formats help's new-format box, a name typed there as in a list's box.
enum class List { Classes, ClassDrives, Abbreviations, Languages, DefaultSubjects, FormatsHelp };

struct ListRow {
    List list;
    // Back (File > Back or Close), Exit standing for Esc, OtherChoice for ABBREVIATIONS' Examples
    // (they take the boxes' place) and for the other lists their Open picked again, CloseWindow.
    Way way;
    Answer answer;
};

std::string listRowName(const testing::TestParamInfo<ListRow>& info) {
    const char* lists[] = {"Classes", "ClassDrives", "Abbreviations", "Languages", "DefaultSubjects", "FormatsHelp"};
    const char* ways[] = {"Back", "Esc", "OtherChoice", "CloseWindow"};
    const char* answers[] = {"Yes", "No", "Cancel"};
    return std::string(lists[int(info.param.list)]) + ways[int(info.param.way)] + answers[int(info.param.answer)];
}

class ListRenameJourney : public SaveQuestionJourney {
protected:
    struct Opened {
        QString title, file, box, back, other;
    };
    Opened open(List list) {
        switch (list) {
        case List::Classes:
        case List::ClassDrives:
            MakeSampleClass();
            EXPECT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
            choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
            EXPECT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
            bringToFront(QStringLiteral("CLASSES MENU"));
        {
            const QString open = list == List::Classes ? QStringLiteral("&File|&OpenClasses") : QStringLiteral("&File|&OpenDrives");
            menu(open);
            return {QStringLiteral("CLASSES MENU"), QStringLiteral("C:\\quenbar\\dba\\fat\\classv1.dat"),
                    QStringLiteral("Row 5 name"), QStringLiteral("&File|&Close"), open};
        }
        case List::DefaultSubjects: {
            const SampleClass sample = MakeSampleClass();
            EXPECT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
            choose(QStringLiteral("Class"), sample.cls);
            choose(QStringLiteral("Subject"), QStringLiteral("Add/Remove"));
            EXPECT_NE(waitForWindow(QStringLiteral("SUBJECTS MENU")), nullptr);
            bringToFront(QStringLiteral("SUBJECTS MENU"));
            menu(QStringLiteral("&Administator|&OpenDefaultSubjects"));
            // The class's own subjects opened in their place.
            return {QStringLiteral("SUBJECTS MENU"), QStringLiteral("C:\\quenbar\\dba\\fat\\subjecv1.dat"),
                    QStringLiteral("Row 5 name"), QStringLiteral("&File|&Close"), QStringLiteral("&File|&OpenSubjects")};
        }
        case List::Abbreviations:
            EXPECT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
            menu(QStringLiteral("&Alphabet|&Abbrs"));
            EXPECT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
            menu(QStringLiteral("&File|&Rename"));
            return {QStringLiteral("ABBREVIATIONS"), QStringLiteral("C:\\quenbar\\dba\\fat\\abbreviat.dat"),
                    QStringLiteral("Row 54 name"), QStringLiteral("&File|&Back"), QStringLiteral("&Examples")};
        case List::Languages:
            EXPECT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
            menu(QStringLiteral("&Language|Add/&Library"));
            EXPECT_NE(waitForWindow(QStringLiteral("LANGUAGES MENU")), nullptr);
            menu(QStringLiteral("&File|&OpenLanguages"));
            return {QStringLiteral("LANGUAGES MENU"), QStringLiteral("C:\\quenbar\\dba\\fat\\langs001.dat"),
                    QStringLiteral("Language 5"), QStringLiteral("&File|&Back"), QStringLiteral("&File|&OpenLanguages")};
        case List::FormatsHelp:
            EXPECT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
            menu(QStringLiteral("&Help"));
            EXPECT_NE(waitForWindow(QStringLiteral("HELP")), nullptr);
            menu(QStringLiteral("&File|&Open|&PictureFormats"));
            choose(QStringLiteral("Formats"), QStringLiteral("New"));
            return {QStringLiteral("HELP"), QString(), QStringLiteral("New format"), QString(), QString()};
        }
        return {};
    }
};

class ListRenameWaysOut : public ListRenameJourney, public testing::WithParamInterface<ListRow> {
protected:
    void leave(const Opened& o, Way way) {
        switch (way) {
        case Way::Back: menu(o.back); break;
        case Way::Exit: press(Qt::Key_Escape); break;
        case Way::CloseWindow: closeWindow(o.title); break;
        case Way::OtherChoice: menu(o.other); break;
        }
    }
};

TEST_P(ListRenameWaysOut, ATypedNameIsAskedAboutAndCancelKeepsIt) {
    const ListRow row = GetParam();
    const Opened o = open(row.list);
    ASSERT_FALSE(HasFailure());
    click(o.box);
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Tamil Nadu"));
    const QMap<QString, QByteArray> all = files();
    dialogs->asked.clear();

    willAnswer(row.answer);
    leave(o, row.way);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    const QByteArray after = fileBytes(o.file);
    switch (row.answer) {
    case Answer::Esc: {
        EXPECT_EQ(changed(all, files()), QStringList());
        QWidget* still = waitForWindow(o.title);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(readText(still, o.box), QStringLiteral("Tamil Nadu"));
        return;
    }
    case Answer::No: EXPECT_EQ(changed(all, files()), QStringList()); break;
    case Answer::Yes:
        EXPECT_EQ(rewritten(all, files()), QStringList{QString(o.file).replace(u'\\', u'/').replace(QStringLiteral("C:"), QStringLiteral("/c"))});
        EXPECT_TRUE(after.contains("Tamil Nadu"));
        break;
    }
    // The examples or the names opened again stand where the typed boxes stood (after No, without
    // the typed name); any other way out closes the window.
    EXPECT_EQ(windowShowing(o.title), row.way == Way::OtherChoice);
    if (row.way == Way::OtherChoice && row.answer == Answer::No && row.list != List::Abbreviations) {
        QWidget* still = waitForWindow(o.title);
        ASSERT_NE(still, nullptr);
        EXPECT_NE(readText(still, o.box), QStringLiteral("Tamil Nadu"));
    }
}

const ListRow kListTable[] = {
    {List::Classes, Way::Exit, Answer::Esc},       {List::Classes, Way::Back, Answer::Yes},
    {List::Classes, Way::CloseWindow, Answer::No}, {List::Abbreviations, Way::Exit, Answer::Yes},
    {List::Abbreviations, Way::Back, Answer::No},  {List::Abbreviations, Way::CloseWindow, Answer::Esc},
    {List::Languages, Way::Exit, Answer::No},      {List::Languages, Way::Back, Answer::Esc},
    {List::Languages, Way::CloseWindow, Answer::Yes},
    {List::ClassDrives, Way::Exit, Answer::No},    {List::ClassDrives, Way::CloseWindow, Answer::Esc},
    {List::Abbreviations, Way::OtherChoice, Answer::Esc}, {List::Abbreviations, Way::OtherChoice, Answer::No},
    {List::Classes, Way::OtherChoice, Answer::Esc},       {List::Classes, Way::OtherChoice, Answer::Yes},
    {List::ClassDrives, Way::OtherChoice, Answer::No},
    {List::DefaultSubjects, Way::Exit, Answer::Esc},      {List::DefaultSubjects, Way::Back, Answer::Yes},
    {List::DefaultSubjects, Way::CloseWindow, Answer::No}, {List::DefaultSubjects, Way::OtherChoice, Answer::Esc},
    {List::DefaultSubjects, Way::OtherChoice, Answer::Yes},
};
INSTANTIATE_TEST_SUITE_P(ListsWaysOutAndAnswers, ListRenameWaysOut, testing::ValuesIn(kListTable), listRowName);

// --- the main window's close over typed work --------------------------------------------------

// A name typed in a list's rename box, the exam menu opened after it, then the main window's
// close: the list asks before any window goes, and Cancel leaves every window open as it was, the name still typed.
class ListOnTheMainWindowsClose : public ListRenameJourney, public testing::WithParamInterface<List> {};

TEST_P(ListOnTheMainWindowsClose, CancelLeavesEveryWindowAndTheTypedName) {
    const Opened o = open(GetParam());
    ASSERT_FALSE(HasFailure());
    click(o.box);
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Tamil Nadu"));
    // A window opened after it closes before it.
    bringToFront(QStringLiteral("HOME"));
    click(QStringLiteral("EXAM PAPERS"));
    ASSERT_NE(waitForWindow(QStringLiteral("EXAM PAPER MENU")), nullptr);
    closeTheMainWindowAndCancel();
    QWidget* still = waitForWindow(o.title);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(readText(still, o.box), QStringLiteral("Tamil Nadu"));
}

std::string listName(const testing::TestParamInfo<List>& info) {
    return std::vector<std::string>{"Classes", "ClassDrives", "Abbreviations", "Languages", "DefaultSubjects", "FormatsHelp"}[size_t(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryList, ListOnTheMainWindowsClose,
                         testing::Values(List::Classes, List::ClassDrives, List::Abbreviations, List::Languages,
                                         List::DefaultSubjects, List::FormatsHelp),
                         listName);

// Typed work in a window the exam menu opens (a question paper's title, a heading), E-DICTIONARY
// opened after it, then the main window's close: Cancel leaves every window open as it was, the
// typing kept.
enum class ExamWork { QuestionPaperTitle, Heading };

class ExamWorkOnTheMainWindowsClose : public ExamMenuJourney, public testing::WithParamInterface<ExamWork> {
protected:
    struct Typed {
        QString title, box;
    };
    Typed typeWork(ExamWork work) {
        EXPECT_NE(openMenu(), nullptr);
        chooseExam(QStringLiteral("Unit Test 1"));
        switch (work) {
        case ExamWork::QuestionPaperTitle:
            menu(QStringLiteral("&NewData"));
            choose(QStringLiteral("Lessons"), m_les);
            choose(QStringLiteral("Menu"), m_menu);
            choose(QStringLiteral("Questions"), QStringLiteral("1"));
            menu(QStringLiteral("&GeneratdAzirad"));
            EXPECT_NE(bringToFront(QStringLiteral("QUESTION PAPER")), nullptr);
            click(QStringLiteral("Question Paper Title"));
            press(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("Half-yearly Test"));
            return {QStringLiteral("QUESTION PAPER"), QStringLiteral("Question Paper Title")};
        case ExamWork::Heading:
            click(QStringLiteral("PO 1"));
            EXPECT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
            click(QStringLiteral("Question Heading"));
            type(QStringLiteral("Half-yearly Test"));
            return {QStringLiteral("HEADINGS OF THE QUESTIONS"), QStringLiteral("Question Heading")};
        }
        return {};
    }
};

TEST_P(ExamWorkOnTheMainWindowsClose, CancelLeavesEveryWindowAndTheTyping) {
    const Typed t = typeWork(GetParam());
    ASSERT_FALSE(HasFailure());
    QWidget* window = waitForWindow(t.title);
    ASSERT_NE(window, nullptr);
    const QString typed = readText(window, t.box);
    ASSERT_TRUE(typed.contains(QStringLiteral("Half-yearly Test"))) << typed.toStdString();
    // A window opened after it closes before it.
    bringToFront(QStringLiteral("HOME"));
    click(QStringLiteral("DICTIONARY"));
    ASSERT_NE(waitForWindow(QStringLiteral("E-DICTIONARY")), nullptr);
    const QStringList before = closeTheMainWindowAndCancel();
    for (const char* title : {"HOME", "EXAM PAPER MENU", "E-DICTIONARY"})
        EXPECT_TRUE(before.contains(QLatin1String(title))) << title;
    EXPECT_EQ(readText(window, t.box), typed);
}

INSTANTIATE_TEST_SUITE_P(ExamMenusWindows, ExamWorkOnTheMainWindowsClose,
                         testing::Values(ExamWork::QuestionPaperTitle, ExamWork::Heading),
                         [](const testing::TestParamInfo<ExamWork>& i) {
                             return std::string(i.param == ExamWork::Heading ? "Heading" : "QuestionPaperTitle");
                         });

// Opened for renaming with nothing typed, or typed and saved: Esc leaves without a question.
TEST_F(SaveQuestionJourney, ARenameListWithNothingUnsavedClosesWithoutAQuestion) {
    ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
    for (const bool typeAndSave : {false, true}) {
        SCOPED_TRACE(typeAndSave ? "saved" : "nothing typed");
        bringToFront(QStringLiteral("E-DICTIONARY"));
        menu(QStringLiteral("&Language|Add/&Library"));
        ASSERT_NE(waitForWindow(QStringLiteral("LANGUAGES MENU")), nullptr);
        menu(QStringLiteral("&File|&OpenLanguages"));
        if (typeAndSave) {
            click(QStringLiteral("Language 7"));
            press(Qt::Key_A, Qt::ControlModifier);
            type(QStringLiteral("Hindi"));
            menu(QStringLiteral("&File|&SaveLanguages"));
        }
        dialogs->asked.clear();
        press(Qt::Key_Escape);
        EXPECT_EQ(dialogs->messages(), QStringList());
        EXPECT_FALSE(windowShowing(QStringLiteral("LANGUAGES MENU")));
    }
}

// WEEKLY TESTS of a subject with no list of its own (the copy declined): the names typed after
// Rename can't be saved, so they are still unsaved, and asked about, on the way out.
TEST_F(SaveQuestionJourney, WeeklyTestNamesASaveCouldNotWriteAreStillAskedAbout) {
    const SampleClass sample = MakeSampleClass();
    StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), sample.cls);
    choose(QStringLiteral("Subject"), sample.sub);
    choose(QStringLiteral("Lesson"), sample.les);
    choose(QStringLiteral("Menu"), sample.menu);
    choose(QStringLiteral("Question No."), QStringLiteral("1"));
    // Every question of the opening answered No: no list is made or copied.
    click(QStringLiteral("Weekly Tests list"));
    ASSERT_NE(waitForWindow(QStringLiteral("WEEKLY TESTS")), nullptr);
    bringToFront(QStringLiteral("WEEKLY TESTS"));
    menu(QStringLiteral("&File|&Rename"));
    click(QStringLiteral("Row 5 name"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Unit Test Five"));
    const QMap<QString, QByteArray> all = files();
    dialogs->asked.clear();
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("List Of Weekly Tests Not Found.Please Make Default File?")});

    dialogs->asked.clear();
    willAnswer(Answer::Esc);
    press(Qt::Key_Escape);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    QWidget* still = waitForWindow(QStringLiteral("WEEKLY TESTS"));
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(readText(still, QStringLiteral("Row 5 name")), QStringLiteral("Unit Test Five"));

    dialogs->asked.clear();
    willAnswer(Answer::No);
    press(Qt::Key_Escape);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    EXPECT_FALSE(windowShowing(QStringLiteral("WEEKLY TESTS")));
    EXPECT_EQ(changed(all, files()), QStringList());
}

// --- a question about another window's work ------------------------------------------------

namespace {
// The window the keys are in: the frame inside the main window's work area, else the window.
QString keysWindowTitle() {
    QWidget* f = QApplication::focusWidget();
    if (!f) return {};
    for (QWidget* p = f; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub->windowTitle();
    return f->window()->windowTitle();
}

struct SeenBox {
    QString text, title, front;
};

enum class Work { DocumentTyped, ListRenamed };
struct WorkRow {
    Work work;
    Answer answer;
};
std::string workRowName(const testing::TestParamInfo<WorkRow>& info) {
    const char* works[] = {"DocumentTyped", "ListRenamed"};
    const char* answers[] = {"Yes", "No", "Cancel"};
    return std::string(works[int(info.param.work)]) + answers[int(info.param.answer)];
}
} // namespace

// A way out taken in one window closes another with typed work: before its question, that window
// comes to the front with the keys, and the box is titled by it. Cancel leaves the user in it.
class AnotherWindowsWork : public SaveQuestionJourney, public testing::WithParamInterface<WorkRow> {
protected:
    void SetUp() override {
        SaveQuestionJourney::SetUp();
        writeFile(QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\apple.rtf"), "{\\rtf1\\ansi Apple\\par}");
        dialogs->whileUp = [this] {
            processEvents();  // the activation asked for before the box reaches the windows
            seen.push_back({dialogs->asked.back().text, dialogs->asked.back().title, keysWindowTitle()});
            return std::shared_ptr<void>();
        };
    }
    std::vector<SeenBox> seen;
};

TEST_P(AnotherWindowsWork, ComesToTheFrontAndTitlesTheBox) {
    const WorkRow row = GetParam();
    QString work, box;
    if (row.work == Work::DocumentTyped) {
        // DOCUMENTS from E-DICTIONARY's media row; E-DICTIONARY's frame closed.
        ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
        click(QStringLiteral("Headword"));
        type(QStringLiteral("apple"));
        willAnswer(QStringLiteral("Yes"));
        click(QStringLiteral("Search"));
        click(QStringLiteral("Show Media"));
        click(QStringLiteral("Document file"));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("apple.rtf"));
        click(QStringLiteral("Open document, row 22"));
        ASSERT_NE(waitForWindow(QStringLiteral("DOCUMENTS")), nullptr);
        choose(QStringLiteral("Documents"), QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\apple.rtf"));
        ASSERT_NE(bringToFront(QStringLiteral("DOCUMENTS")), nullptr);
        work = QStringLiteral("DOCUMENTS");
        box = QStringLiteral("olewpad");
        click(QStringLiteral("Document"));
        press(Qt::Key_End, Qt::ControlModifier);
        type(QStringLiteral(" pie"));
        // DOCUMENTS stands over E-DICTIONARY, which hands it the keys: the user drags it aside to
        // reach E-DICTIONARY's frame, and closes E-DICTIONARY there.
        QWidget* docs = waitForWindow(QStringLiteral("DOCUMENTS"))->window();
        const QRect dic = waitForWindow(QStringLiteral("E-DICTIONARY"))->window()->geometry();
        docs->move(dic.left(), dic.top() + 160);
        processEvents();
        willAnswer(row.answer);
        // Then the dictionary's own new word: kept unsaved.
        if (row.answer != Answer::Esc) willAnswer(QStringLiteral("No"));
        seen.clear();
        closeFromTitleBar(QStringLiteral("E-DICTIONARY"));
    } else {
        // CLASSES MENU opened for renaming behind E-BOOKS; the main window's title bar.
        MakeSampleClass();
        ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
        choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
        ASSERT_NE(bringToFront(QStringLiteral("CLASSES MENU")), nullptr);
        menu(QStringLiteral("&File|&OpenClasses"));
        work = QStringLiteral("CLASSES MENU");
        box = QStringLiteral("Row 5 name");
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Tamil Nadu"));
        ASSERT_NE(bringToFront(QStringLiteral("E-BOOKS")), nullptr);
        willAnswer(row.answer);
        seen.clear();
        closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
    }
    const auto asked = std::find_if(seen.begin(), seen.end(), [](const SeenBox& b) { return b.text == QStringLiteral("Do You Want To Save?"); });
    ASSERT_NE(asked, seen.end()) << "no question about " << work.toStdString();
    EXPECT_EQ(asked->title, work);
    EXPECT_EQ(asked->front, work) << "the keys were in another window while it asked";
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    if (row.answer != Answer::Esc) {
        EXPECT_FALSE(windowShowing(work));
        return;
    }
    // Cancel: the user is in the window with the work, and the keys type on in it.
    EXPECT_EQ(endedWith, -1000);
    EXPECT_EQ(keysWindowTitle(), work);
    type(QStringLiteral("!"));
    QWidget* w = waitForWindow(work);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(readText(w, box).endsWith(QStringLiteral("!"))) << readText(w, box).toStdString();
}

INSTANTIATE_TEST_SUITE_P(WaysOutElsewhere, AnotherWindowsWork,
                         testing::Values(WorkRow{Work::DocumentTyped, Answer::No}, WorkRow{Work::DocumentTyped, Answer::Esc},
                                         WorkRow{Work::ListRenamed, Answer::Yes}, WorkRow{Work::ListRenamed, Answer::Esc}),
                         workRowName);

// --- every automatic save, against every way its tick can't save ---------------------------

namespace {
// Why a tick can't save: another copy holds the file's lock, another copy saved the record on
// show since it was shown, or the disk is full.
enum class Hindrance { LockHeld, AnotherCopysSave, WriteError };
constexpr Hindrance kHindrances[] = {Hindrance::LockHeld, Hindrance::AnotherCopysSave, Hindrance::WriteError};

struct AutoSaveRow {
    plat::AutoSaveKind kind;
    Hindrance hindrance;
};

// The rows come from the kinds the code declares: an automatic save can only be made with a
// kind (plat::AutoSave requires one), and every kind is a row here, with every hindrance.
std::vector<AutoSaveRow> everyAutoSave() {
    std::vector<AutoSaveRow> rows;
    for (plat::AutoSaveKind kind : plat::kAutoSaveKinds)
        for (Hindrance h : kHindrances) rows.push_back({kind, h});
    return rows;
}

std::string autoSaveRowName(const testing::TestParamInfo<AutoSaveRow>& info) {
    const char* hindrances[] = {"LockHeld", "AnotherCopysSave", "WriteError"};
    const char* kinds[] = {"EBooksQuestion", "DictionaryWord"};
    static_assert(std::size(kinds) == std::size(plat::kAutoSaveKinds));
    return std::string(kinds[int(info.param.kind)]) + hindrances[int(info.param.hindrance)];
}

class EveryAutoSave : public EBooksSaveJourney, public testing::WithParamInterface<AutoSaveRow> {
protected:
    // The window of the kind with an edit on show and Auto Save ticked; what its save locks
    // first, and the bytes another copy's save changes, as that kind stores them.
    struct Subject {
        QWidget* window = nullptr;
        QString lockedFile;          // a Windows path
        QString savedFile;           // a Windows path
        QByteArray theirsFrom, theirsTo;
        QString typedBox, typed;
        QString saveMenu;  // the user's own Save
    };
    Subject open(plat::AutoSaveKind kind) {
        Subject s;
        switch (kind) {
        case plat::AutoSaveKind::EBooksQuestion:
            s.window = openQuestionOne();
            if (!s.window) return s;
            s.lockedFile = sample.questionIndex.FullPath;
            s.savedFile = QuestionTextPath(sample.questionIndex, 1);
            s.theirsFrom = "food";  // the answer, which the tick would write too
            s.theirsTo = "FOOD";
            s.typedBox = QStringLiteral("Answer text");
            s.typed = QStringLiteral("sugar");
            s.saveMenu = QStringLiteral("&Books|&Save");
            break;
        case plat::AutoSaveKind::DictionaryWord: {
            makeDirs(kLetterFolder);
            // A stored noun, not yet learned: all that a save asks for is there.
            DictWordRecord kite = storedWord(QStringLiteral("kite"), {QStringLiteral("kite.wav")}, QStringLiteral("a toy on a string"));
            kite.row(3) = QStringLiteral("noun");
            kite.caption(4) = QStringLiteral("noun");
            kite.RowFlag[3] = 1;
            kite.AbbrCode[3] = 1;
            kite.YesNo = QStringLiteral("N");
            writeFile(letterFile(u'k'), letterFileBytes({kite}));
            s.window = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
            if (!s.window) return s;
            retype(QStringLiteral("Headword"), QStringLiteral("kite"));
            click(QStringLiteral("Search"));
            s.lockedFile = s.savedFile = letterFile(u'k');
            s.theirsFrom = "a toy on a string";
            s.theirsTo = "a toy on a STRING";
            s.typedBox = QStringLiteral("Meaning row 1");
            s.typed = QStringLiteral("a bird of prey");
            s.saveMenu = QStringLiteral("&Menu|&Save");
            break;
        }
        }
        click(QStringLiteral("Auto Save"));
        retype(s.typedBox, s.typed);
        return s;
    }
    // The note under the tick, while it shows.
    static QString note(QWidget* window) {
        const auto* l = window->findChild<QLabel*>(QStringLiteral("lblasave"));
        return l && l->isVisible() ? l->text() : QString();
    }
};

// Each tick tries once: no lock of another copy is waited for on the window's thread (the
// shared listener fails the test on such a wait too), why nothing was saved stays on the form
// after the pop-up has gone, at most one box is said however many ticks come, the edit stays on
// show and the files stay as they were. Once the lock or the disk is free again the next tick
// saves, and the note goes.
TEST_P(EveryAutoSave, ATickThatCantSaveNeverWaitsKeepsANoteAndSaysAtMostOneBox) {
    const AutoSaveRow row = GetParam();
    Subject s = open(row.kind);
    ASSERT_NE(s.window, nullptr);
    // Made through the one automatic save, for this window.
    const std::vector<plat::AutoSave*> live = plat::AutoSave::live();
    EXPECT_EQ(std::count_if(live.begin(), live.end(),
                            [&](const plat::AutoSave* a) { return a->kind() == row.kind && a->window() == s.window; }),
              1);
    struct Restore {
        ~Restore() {
            plat::setLockWait(-1);
            plat::setFreeDiskBytes(-1);
        }
    } restore;
    plat::setLockWait(50);  // a tick that waited would be heard waiting
    QList<bool> waits;
    const plat::LockWaitWatch watch([&waits](bool waiting) { waits << waiting; });
    OtherCopyLock held;
    QString cause;
    switch (row.hindrance) {
    case Hindrance::LockHeld:
        ASSERT_TRUE(held.lock(host(s.lockedFile)));
        cause = QStringLiteral("in use");
        break;
    case Hindrance::AnotherCopysSave: {
        QByteArray theirs = fileBytes(s.savedFile);
        ASSERT_TRUE(theirs.contains(s.theirsFrom));
        writeFile(s.savedFile, theirs.replace(s.theirsFrom, s.theirsTo));
        cause = QStringLiteral("another copy");
        break;
    }
    case Hindrance::WriteError:
        plat::setFreeDiskBytes(0);
        cause = QStringLiteral("No space left on device");
        break;
    }
    const QByteArray locked = fileBytes(s.lockedFile), saved = fileBytes(s.savedFile);
    dialogs->asked.clear();
    for (int tick = 0; tick < 4; ++tick) {
        SCOPED_TRACE(tick);
        letTimePass(20);
        EXPECT_TRUE(waits.isEmpty());
        EXPECT_TRUE(note(s.window).contains(cause)) << note(s.window).toStdString();
        EXPECT_EQ(readText(s.window, s.typedBox), s.typed);
        EXPECT_EQ(fileBytes(s.lockedFile), locked);
        EXPECT_EQ(fileBytes(s.savedFile), saved);
    }
    EXPECT_LE(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    if (row.hindrance == Hindrance::AnotherCopysSave) {
        // It waits for the user's own Save: No there writes ours over theirs, and nothing waits.
        willAnswer(QStringLiteral("No"));
        menu(s.saveMenu);
        EXPECT_EQ(note(s.window), QString());
        EXPECT_TRUE(fileBytes(s.savedFile).contains(s.typed.toLatin1()));
        return;
    }

    held.unlock();
    plat::setFreeDiskBytes(-1);
    letTimePass(20);
    EXPECT_EQ(note(s.window), QString());
    EXPECT_TRUE(fileBytes(s.savedFile).contains(s.typed.toLatin1()));
}

INSTANTIATE_TEST_SUITE_P(Table, EveryAutoSave, testing::ValuesIn(everyAutoSave()), autoSaveRowName);

// Another copy changed the question text since it was shown, ours types only the answer with Auto
// Save ticked: the tick saves both, asks nothing, waits for nothing, and the question text shows
// theirs while the answer typed stays as typed.
TEST_F(EBooksSaveJourney, AutoSaveKeepsWhatOnlyAnotherCopyChanged) {
    QWidget* books = openQuestionOne();
    ASSERT_NE(books, nullptr);
    click(QStringLiteral("Auto Save"));
    retype(QStringLiteral("Answer text"), QStringLiteral("sugar"));
    const QString text = QuestionTextPath(sample.questionIndex, 1);
    QByteArray theirs = fileBytes(text);
    writeFile(text, theirs.replace("green leaves", "brown leaves"));
    dialogs->asked.clear();
    letTimePass(20);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    const auto* note = books->findChild<QLabel*>(QStringLiteral("lblasave"));
    EXPECT_TRUE(!note || !note->isVisible() || note->text().isEmpty()) << note->text().toStdString();
    EXPECT_TRUE(fileBytes(text).contains("What do brown leaves make?"));
    EXPECT_TRUE(fileBytes(text).contains("sugar"));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("What do brown leaves make?"));
    EXPECT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("sugar"));
}
} // namespace
