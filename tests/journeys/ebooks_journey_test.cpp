// A class, a subject, a lesson and a question menu taken into use from the e-books form, a
// question with its answer stored, deleted and taken back; the boxes and the formats help listing
// again what another copy of the suite changed when the user comes back to them.
#include "books/questionfiles.h"
#include "lists/bookpath.h"
#include "lists/listedit.h"
#include "lists/itemtext.h"
#include "lists/listrecords.h"
#include "listsupport.h"
#include "media/mformatlists.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "userhand.h"
#include "othercopy.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <functional>
#include <map>

using namespace plat;

namespace {
class EBooksJourney : public JourneyTest {
protected:
    // Where 1st Class / English / Lesson 1 / Blanks keep their questions.
    static constexpr const char* kMenuSet = "C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga\\les01\\01les01\\01mnu06";
    static QString index() { return QString::fromLatin1(kMenuSet) + QStringLiteral("\\01mnu06.dat"); }
    static QString text(int n) { return QString::fromLatin1(kMenuSet) + QStringLiteral("\\01mnu06_%1.dat").arg(n, 3, 10, QChar(u'0')); }

    // A row of the list form that opened is added with the pop-up's Add.
    void addFromList(const QString& listTitle, const QString& row) {
        ASSERT_NE(waitForWindow(listTitle), nullptr);
        click(row);
        ASSERT_NE(waitForWindow(QStringLiteral("ADD / REMOVE")), nullptr);
        click(QStringLiteral("Add"));
        EXPECT_FALSE(windowShowing(listTitle));
    }
    // E-BOOKS from HOME with 1st Class / English / Lesson 1 / Blanks taken into use and chosen.
    QWidget* openBlanksMenu() {
        QWidget* books = openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
        if (!books) return nullptr;
        const std::pair<const char*, const char*> levels[] = {{"Class", "CLASSES MENU"}, {"Subject", "SUBJECTS MENU"},
                                                              {"Lesson", "LESSONS MENU"}, {"Menu", "MENU"}};
        const char* rows[] = {"1st Class", "English", "Lesson 1", "Blanks"};
        for (size_t i = 0; i < std::size(levels); ++i) {
            const QString box = QString::fromLatin1(levels[i].first), row = QString::fromLatin1(rows[i]);
            choose(box, QStringLiteral("Add/Remove"));
            addFromList(QString::fromLatin1(levels[i].second), row);
            bringToFront(QStringLiteral("E-BOOKS"));
            choose(box, QStringLiteral("1. ") + row);
        }
        return books;
    }
    // Everything the box held is replaced by what is typed.
    void retype(const QString& box, const QString& with) {
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(with);
    }
    // The Blanks menu with question 1 typed and saved; none when the save did not say so.
    QWidget* withQuestionSaved(const QString& question, const QString& answer) {
        QWidget* books = openBlanksMenu();
        if (!books) return nullptr;
        retype(QStringLiteral("Question text"), question);
        retype(QStringLiteral("Answer text"), answer);
        menu(QStringLiteral("&Books|&Save"));
        return popup->shown == QStringList{QStringLiteral("     Saved ")} ? books : nullptr;
    }
};
} // namespace

TEST_F(EBooksJourney, AQuestionStoredDeletedAndTakenBack) {
    clock->t = QDateTime(QDate(2025, 2, 11), QTime(9, 30, 5));
    QWidget* books = openBlanksMenu();
    ASSERT_NE(books, nullptr);

    // A new menu offers its first question to be written.
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Question..."));
    const QString question = QStringLiteral("Which is more, 7 or 9?");
    const QString answer = QStringLiteral("9 is more");
    retype(QStringLiteral("Question text"), question);
    retype(QStringLiteral("Answer text"), answer);
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});

    const QByteArray before = fileBytes(index());
    ASSERT_EQ(before.size(), 300);
    EXPECT_EQ(getI16(before, 0), 1);
    EXPECT_EQ(getI32(before, 70), 9);  // "1. Blanks"
    EXPECT_EQ(getI32(before, 74), question.size());
    EXPECT_EQ(getI32(before, 78), answer.size());
    EXPECT_EQ(getI32(before, 66), 9 + question.size() + answer.size() + 19);
    EXPECT_EQ(before.mid(238, 15), "NotStudied     ");
    EXPECT_EQ(getI16(before, 268), 1);
    EXPECT_EQ(before.mid(272, 22), "11-02-2025 09:30:07 AM");  // the splash's two seconds later
    const QByteArray body = fileBytes(text(1));
    ASSERT_EQ(body.size(), 9 + question.size() + answer.size() + 19);
    EXPECT_EQ(body.mid(17, question.size()), question.toLatin1());
    EXPECT_TRUE(body.contains(answer.toLatin1()));
    EXPECT_EQ(body.right(9), QByteArray("-----") + QByteArray(4, '\0'));

    // A second question, then the menu chosen again lists both.
    choose(QStringLiteral("Question No."), QStringLiteral("New"));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Question..."));
    const QString second = QStringLiteral("Name a fruit");
    retype(QStringLiteral("Question text"), second);
    retype(QStringLiteral("Answer text"), QStringLiteral("pear"));
    menu(QStringLiteral("&Books|&Save"));
    const QByteArray both = fileBytes(index());
    ASSERT_EQ(both.size(), 600);
    QByteArray first = before;
    putI16(first, 82, 2);  // the first record counts the menu's questions
    EXPECT_EQ(both.left(300), first);
    EXPECT_EQ(getI16(both, 300), 2);
    EXPECT_EQ(getI16(both, 300 + 268), 1);
    const QByteArray secondBody = fileBytes(text(2));
    EXPECT_EQ(secondBody.mid(17, second.size()), second.toLatin1());
    choose(QStringLiteral("Menu"), QStringLiteral("1. Blanks"));
    choose(QStringLiteral("Question No."), QStringLiteral("2"));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), second);

    // Deleted: only the record's in-use mark changes, the text stays.
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Delete"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You want to Delete : Q No. 2?")});
    QByteArray deleted = both;
    putI16(deleted, 300 + 268, 0);
    EXPECT_EQ(fileBytes(index()), deleted);
    EXPECT_EQ(fileBytes(text(2)), secondBody);
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), question);

    // Asking for a new one offers the deleted question back; taken back, it reads as stored.
    willAnswer(QStringLiteral("Yes"));
    choose(QStringLiteral("Question No."), QStringLiteral("New"));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Do You Want To Add The Deleted Q.No:2?"))
        << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), second);
    EXPECT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("pear"));
    EXPECT_EQ(fileBytes(index()), both);
    EXPECT_EQ(fileBytes(text(2)), secondBody);
}

// Another copy of the suite on the same drives root saves the question on show meanwhile (its
// text, or its record): Save asks before writing over it. Cancel keeps the edit and writes
// nothing, Yes shows theirs, No writes ours. A question added by the other copy asks nothing.
// Another copy holds the menu's index while ours saves: ours says why, writes nothing, and the
// edit stays on show to be saved once the other has let go.
TEST_F(EBooksJourney, ASaveWhileAnotherCopyHoldsTheIndexSaysWhyAndKeepsTheEdit) {
    QWidget* books = openBlanksMenu();
    ASSERT_NE(books, nullptr);
    retype(QStringLiteral("Question text"), QStringLiteral("Which is more, 7 or 9?"));
    menu(QStringLiteral("&Books|&Save"));
    ASSERT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    const QByteArray indexBefore = fileBytes(index()), textBefore = fileBytes(text(1));

    retype(QStringLiteral("Question text"), QStringLiteral("Which is less, 7 or 9?"));
    plat::setLockWait(50);
    {
        OtherCopyLock held;  // the other copy, in the middle of its own save
        ASSERT_TRUE(held.lock(host(index())));
        dialogs->asked.clear();
        popup->shown.clear();
        menu(QStringLiteral("&Books|&Save"));
        EXPECT_TRUE(saidInUseOnly(QStringLiteral("Question Not Saved: ")));
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_EQ(fileBytes(index()), indexBefore);
        EXPECT_EQ(fileBytes(text(1)), textBefore);
        EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is less, 7 or 9?"));
    }
    // Let go: the same edit saves, with no question.
    dialogs->asked.clear();
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(fileBytes(text(1)).contains("Which is less, 7 or 9?"));
}

TEST_F(EBooksJourney, AQuestionAnotherCopySavedIsNeverWrittenOverUnasked) {
    QWidget* books = openBlanksMenu();
    ASSERT_NE(books, nullptr);
    retype(QStringLiteral("Question text"), QStringLiteral("Which is more, 7 or 9?"));
    menu(QStringLiteral("&Books|&Save"));
    ASSERT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    const QByteArray ourText = fileBytes(text(1));

    // The other copy's save of question 1, as its files hold it.
    const auto otherCopySaves = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray body = fileBytes(text(1));
        body.replace(from, to);
        writeFile(text(1), body);
    };
    // The other copy's new question 2 raises the count in question 1's record: no question for that.
    QByteArray index2 = fileBytes(index());
    putI16(index2, 82, 2);
    index2 += QByteArray(index2.left(300)).replace(0, 2, QByteArray("\x02\x00", 2));
    writeFile(index(), index2);
    writeFile(text(2), ourText);
    retype(QStringLiteral("Answer text"), QStringLiteral("nine"));
    dialogs->asked.clear();
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(fileBytes(text(1)).contains("nine"));
    EXPECT_EQ(getI16(fileBytes(index()), 82), 2);

    otherCopySaves("7 or 9", "3 or 4");
    const QByteArray theirs = fileBytes(text(1));
    retype(QStringLiteral("Question text"), QStringLiteral("Which is less, 7 or 9?"));
    willAnswer(QStringLiteral("Cancel"));
    menu(QStringLiteral("&Books|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("The question text of question 1 was changed")))
        << dialogs->messages()[0].toStdString();
    EXPECT_EQ(fileBytes(text(1)), theirs);
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is less, 7 or 9?"));

    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_EQ(fileBytes(text(1)), theirs);
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is more, 3 or 4?"));

    otherCopySaves("3 or 4", "5 or 6");
    retype(QStringLiteral("Question text"), QStringLiteral("Which is less, 7 or 9?"));
    willAnswer(QStringLiteral("No"));
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_EQ(dialogs->messages().size(), 3);
    EXPECT_TRUE(fileBytes(text(1)).contains("Which is less, 7 or 9?"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
}

// The other copy changes question 1's answer and saves; ours changes its question text and saves:
// nothing is asked, both are kept, and ours shows their answer.
TEST_F(EBooksJourney, TwoCopiesSaveAQuestionPartByPart) {
    QWidget* books = withQuestionSaved(QStringLiteral("Which is more, 7 or 9?"), QStringLiteral("nine"));
    ASSERT_NE(books, nullptr);
    QByteArray body = fileBytes(text(1));
    writeFile(text(1), body.replace("nine", "NINE"));

    retype(QStringLiteral("Question text"), QStringLiteral("Which is less, 7 or 9?"));
    dialogs->asked.clear();
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_TRUE(fileBytes(text(1)).contains("Which is less, 7 or 9?"));
    EXPECT_TRUE(fileBytes(text(1)).contains("NINE"));
    EXPECT_EQ(readText(books, QStringLiteral("Answer text")), QStringLiteral("NINE"));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is less, 7 or 9?"));
}

// A question written elsewhere: its status padded with zero bytes, a no-break space in its text.
// The other copy saves another status and text the same way; ours types only a new answer and
// saves: nothing is asked, their status and text are kept byte for byte, and the answer is ours.
// Saved again with this copy alone, the parts left as shown keep their bytes.
TEST_F(EBooksJourney, PartsLeftAsShownKeepTheirBytes) {
    QWidget* books = withQuestionSaved(QStringLiteral("Price of one"), QStringLiteral("Ten rupees"));
    ASSERT_NE(books, nullptr);
    const int status = QuestionIndexRecord::oStatus;
    const auto statusOf = [&] { return fileBytes(index()).mid(status, QuestionIndexRecord::wStatus); };
    const auto writtenElsewhere = [&](const QByteArray& statusText, const QByteArray& from, const QByteArray& to) {
        QByteArray record = fileBytes(index());
        record.replace(status, QuestionIndexRecord::wStatus, statusText + QByteArray(QuestionIndexRecord::wStatus - statusText.size(), '\0'));
        writeFile(index(), record);
        QByteArray body = fileBytes(text(1));
        ASSERT_TRUE(body.contains(from));
        writeFile(text(1), body.replace(from, to));
    };
    writtenElsewhere("NotStudied", "Price of one", "Price\xA0of one");
    choose(QStringLiteral("Menu"), QStringLiteral("1. Blanks"));
    writtenElsewhere("Studied", "Price\xA0of one", "Price\xA0of two");

    retype(QStringLiteral("Answer text"), QStringLiteral("Nine rupees"));
    dialogs->asked.clear();
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(statusOf(), QByteArray("Studied") + QByteArray(8, '\0'));
    EXPECT_TRUE(fileBytes(text(1)).contains("Price\xA0of two"));
    EXPECT_TRUE(fileBytes(text(1)).contains("Nine rupees"));

    retype(QStringLiteral("Answer text"), QStringLiteral("Eight rupees"));
    menu(QStringLiteral("&Books|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(statusOf(), QByteArray("Studied") + QByteArray(8, '\0'));
    EXPECT_TRUE(fileBytes(text(1)).contains("Price\xA0of two"));
    EXPECT_TRUE(fileBytes(text(1)).contains("Eight rupees"));
}

// A keyboard user in a question menu: Tab goes from the question straight to the answer, past the
// read-only labels and page code, and Shift+Tab comes back the same way. Clips > Documents with
// nothing chosen says what to choose first.
TEST_F(EBooksJourney, TabGoesFromQuestionToAnswerAndDocumentsSaysWhatToChooseFirst) {
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    menu(QStringLiteral("&Clips|&Documents"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Enter Class")});

    ASSERT_NE(openBlanksMenu(), nullptr);
    click(QStringLiteral("Question text"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Answer text"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Question text"));
}

// With a question shown, Tab goes from Lesson to the Menu box and only then on to the page number
// and the question: a user who Tabs to pick another menu never lands in the question's text,
// where Return would put a line break. Shift+Tab comes back the same way.
TEST_F(EBooksJourney, WithAQuestionShownTabTakesTheMenuBoxRightAfterLesson) {
    ASSERT_NE(openBlanksMenu(), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Class")));
    QStringList heard{focusedName()};
    while (heard.size() < 40 && heard.last() != QStringLiteral("Question text")) {
        press(Qt::Key_Tab);
        heard << focusedName();
    }
    ASSERT_GE(heard.size(), 5) << heard.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(heard.mid(0, 4), (QStringList{"Class", "Subject", "Lesson", "Menu"})) << heard.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(heard.last(), QStringLiteral("Question text")) << heard.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(tabTo(QStringLiteral("Menu")));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Lesson"));
}

// A stored question's status shows from its start: the record's blanks after "NotStudied" do not
// scroll it out of a narrow box.
TEST_F(EBooksJourney, AStoredQuestionsStatusShowsFromItsStart) {
    QWidget* books = openBlanksMenu();
    ASSERT_NE(books, nullptr);
    retype(QStringLiteral("Question text"), QStringLiteral("Which is more, 7 or 9?"));
    retype(QStringLiteral("Answer text"), QStringLiteral("9 is more"));
    menu(QStringLiteral("&Books|&Save"));
    choose(QStringLiteral("Menu"), QStringLiteral("1. Blanks"));
    auto* status = qobject_cast<QLineEdit*>(books->findChild<QWidget*>(QStringLiteral("txt1(0)")));
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->text(), QStringLiteral("NotStudied     "));
    // The box scrolls only to keep its cursor in sight: at the start, the start shows.
    EXPECT_EQ(status->cursorPosition(), 0);
}

// A class list cut inside its last record: E-BOOKS names the file and the damage, CLASSES MENU
// shows the 51 names it can read and says the same, and its Save by keys, after a Yes, writes
// the whole list anew with the damaged bytes kept beside it.
TEST_F(EBooksJourney, ACutClassListIsNamedShownAndWrittenAnewByItsMenu) {
    const QString list = QStringLiteral("C:\\quenbar\\dba\\fat\\classv1.dat");
    const QString copy = list + QStringLiteral(".damaged");
    // CLASSES MENU makes the default list the first time it opens.
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
    closeWindow(QStringLiteral("CLASSES MENU"));
    closeWindow(QStringLiteral("E-BOOKS"));
    const QByteArray whole = fileBytes(list);
    ASSERT_EQ(whole.size(), 5200);
    const QByteArray cut = whole.left(5150);
    writeFile(list, cut);
    const QString damage = QStringLiteral("Damaged: ") + list + QStringLiteral(" ends inside record 52");

    dialogs->asked.clear();
    bringToFront(QStringLiteral("HOME"));
    click(QStringLiteral("E-BOOKS"));
    ASSERT_NE(waitForWindow(QStringLiteral("E-BOOKS")), nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages().constLast().contains(QStringLiteral("ClassListNotFound: List not readable: ") + damage))
        << dialogs->messages().join(u'|').toStdString();
    dialogs->asked.clear();
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    QWidget* classes = waitForWindow(QStringLiteral("CLASSES MENU"));
    ASSERT_NE(classes, nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages().constFirst().startsWith(damage)) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().constFirst().contains(copy)) << dialogs->messages().join(u'|').toStdString();
    // The names the whole records hold, never the form's placeholders.
    EXPECT_TRUE(tabTo(QStringLiteral("1st Class"))) << "focus stayed on " << focusedName().toStdString();
    EXPECT_FALSE(tabTo(QStringLiteral("A"), 60));

    bringToFront(QStringLiteral("CLASSES MENU"));
    menu(QStringLiteral("&File|&OpenClasses"));
    ASSERT_TRUE(tabTo(QStringLiteral("Row 52 name"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Lower Sixth"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&SaveClasses"));
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked.front().buttons, plat::Buttons::YesNo);
    EXPECT_TRUE(dialogs->asked.front().text.contains(list)) << dialogs->asked.front().text.toStdString();

    EXPECT_EQ(fileBytes(copy), cut);
    const QByteArray mended = fileBytes(list);
    ASSERT_EQ(mended.size(), 5200);
    EXPECT_EQ(mended.left(5100), whole.left(5100));
    EXPECT_EQ(rtrimBlanks(getText(mended.mid(5100, 100), 2, 30)), QStringLiteral("Lower Sixth"));
}

// A damaged subject, lesson or menu list is named with its cause when its box is filled, once
// for the choice that fills it, as the class box does; whole again, the choice says nothing.
TEST_F(EBooksJourney, ADamagedSubjectLessonOrMenuListIsNamedOncePerChoice) {
    ASSERT_NE(openBlanksMenu(), nullptr);
    const QString set = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01");
    const struct {
        const char* box;
        const char* entry;
        QString list;
    } levels[] = {
        {"Class", "1. 1st Class", set + QStringLiteral("\\01c01subs.dat")},
        {"Subject", "1. English", set + QStringLiteral("\\enga\\01enga\\01engales.dat")},
        {"Lesson", "1. Lesson 1", set + QStringLiteral("\\enga\\01enga\\les01\\01les01\\01les01menu.dat")},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.box);
        const QByteArray whole = fileBytes(l.list);
        ASSERT_GT(whole.size(), 100);
        writeFile(l.list, whole.left(whole.size() - 50));
        dialogs->asked.clear();
        choose(QString::fromLatin1(l.box), QString::fromLatin1(l.entry));
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
        const QString said = dialogs->messages().constFirst();
        EXPECT_TRUE(said.contains(QStringLiteral("List not readable: Damaged: ") + l.list +
                                  QStringLiteral(" ends inside record ")))
            << said.toStdString();
        letTimePass(5);
        EXPECT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();

        writeFile(l.list, whole);
        dialogs->asked.clear();
        choose(QString::fromLatin1(l.box), QString::fromLatin1(l.entry));
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    }
}

// A default subject renamed and saved through SUBJECTS MENU's Administator menu (said saved),
// then Add of its row: the class's list keeps its own name for the row, and E-BOOKS' Subject
// box shows that name, the same before and after the suite starts again.
TEST_F(EBooksJourney, ASubjectAddedWhileTheDefaultListShowsIsShownAsTheClassStoresIt) {
    QWidget* books = openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    addFromList(QStringLiteral("CLASSES MENU"), QStringLiteral("1st Class"));
    bringToFront(QStringLiteral("E-BOOKS"));
    choose(QStringLiteral("Class"), QStringLiteral("1. 1st Class"));
    choose(QStringLiteral("Subject"), QStringLiteral("Add/Remove"));
    ASSERT_NE(waitForWindow(QStringLiteral("SUBJECTS MENU")), nullptr);
    bringToFront(QStringLiteral("SUBJECTS MENU"));
    menu(QStringLiteral("&Administator|&OpenDefaultSubjects"));
    retype(QStringLiteral("Row 1 name"), QStringLiteral("Literature"));
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&Administator|&SaveDefaultSubjects"));
    EXPECT_EQ(dialogs->messages(), QStringList());
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    EXPECT_TRUE(fileBytes(QStringLiteral("C:\\quenbar\\dba\\fat\\subjecv1.dat")).contains("Literature"));

    dialogs->asked.clear();
    addFromList(QStringLiteral("SUBJECTS MENU"), QStringLiteral("Literature"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Row 1 is added as English, its name in the class's list of subjects; "
                                                              "Literature is the default list's name")});
    books = bringToFront(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    const QStringList shown = entries(QStringLiteral("Subject"));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("1. English "))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.join(u'|').contains(QStringLiteral("Literature"))) << shown.join(u'|').toStdString();

    menu(QStringLiteral("&Books|&Exit"));
    startAgain();
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("1. 1st Class"));
    EXPECT_EQ(entries(QStringLiteral("Subject")), shown);
}

// Question 2 deleted by another copy while ours shows it: our Delete says it is gone already,
// writes nothing, and the number leaves the box.
TEST_F(EBooksJourney, DeletingAQuestionAnotherCopyDeletedSaysSo) {
    QWidget* books = openBlanksMenu();
    ASSERT_NE(books, nullptr);
    retype(QStringLiteral("Question text"), QStringLiteral("Which is more, 7 or 9?"));
    menu(QStringLiteral("&Books|&Save"));
    choose(QStringLiteral("Question No."), QStringLiteral("New"));
    retype(QStringLiteral("Question text"), QStringLiteral("Name a fruit"));
    menu(QStringLiteral("&Books|&Save"));
    choose(QStringLiteral("Menu"), QStringLiteral("1. Blanks"));
    choose(QStringLiteral("Question No."), QStringLiteral("2"));
    ASSERT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Name a fruit"));

    QByteArray theirs = fileBytes(index());
    ASSERT_EQ(theirs.size(), 600);
    putI16(theirs, 300 + 268, 0);  // the other copy's Delete
    writeFile(index(), theirs);
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Delete"));
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Do You want to Delete : Q No. 2?"),
                                                QStringLiteral("Q No. 2 was deleted already, by another copy of the suite: "
                                                               "nothing was changed")}));
    EXPECT_EQ(fileBytes(index()), theirs);
    EXPECT_FALSE(entries(QStringLiteral("Question No.")).contains(QStringLiteral("2")));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is more, 7 or 9?"));
}

// Two copies of the suite on one drives root: the other copy adds and removes entries of the
// lists, questions and formats while this copy's windows show them. Coming back to a window
// (another window active meanwhile, then this one) lists again what changed, keeps what was
// chosen, asks nothing, and never while typed text is unsaved there.
namespace {
// Another copy's routines on the same drives root, with that copy's own context: what they put
// in use or take out is told to it, never to this copy's windows.
class OtherCopy {
public:
    explicit OtherCopy(AppContext& ours) {
        setInstalledContext(&ours);
        QObject::connect(&m_ctx.selection(), &SelectionModel::entryAdded, &m_ctx,
                         [this](int level, const SelectionRecord&, const QString& item) { added[level] = item; });
    }
    AppContext& ctx() { return m_ctx; }
    std::map<int, QString> added;  // level: the item last put in use

private:
    AppContext m_ctx;
};

bool listed(const QStringList& entries, const QString& item) {
    for (const QString& e : entries)
        if (trimBlanks(e) == trimBlanks(item)) return true;
    return false;
}

class ListsAgainJourney : public EBooksJourney {
protected:
    // E-BOOKS with Blanks chosen and two questions saved in it; question 1 on show.
    QWidget* openBlanksWithTwoQuestions() {
        QWidget* books = openBlanksMenu();
        if (!books) return nullptr;
        retype(QStringLiteral("Question text"), QStringLiteral("Which is more, 7 or 9?"));
        menu(QStringLiteral("&Books|&Save"));
        choose(QStringLiteral("Question No."), QStringLiteral("New"));
        retype(QStringLiteral("Question text"), QStringLiteral("Name a fruit"));
        menu(QStringLiteral("&Books|&Save"));
        choose(QStringLiteral("Menu"), QStringLiteral("1. Blanks"));
        return books;
    }
    // The user goes to another window and comes back to this one.
    QWidget* comeBackTo(const QString& title, const QString& via = QStringLiteral("HOME")) {
        bringToFront(via);
        return bringToFront(title);
    }
    // What the five boxes show.
    QStringList chosen(QWidget* books) const {
        QStringList out;
        for (const char* box : {"Class", "Subject", "Lesson", "Menu", "Question No."})
            out << readText(books, QString::fromLatin1(box));
        return out;
    }
    SelectionRecord selectionOf(QWidget* books) const {
        SelectionRecord s;
        s.Class = readText(books, QStringLiteral("Class"));
        s.Subject = readText(books, QStringLiteral("Subject"));
        s.Lesson = readText(books, QStringLiteral("Lesson"));
        s.Menu = readText(books, QStringLiteral("Menu"));
        return s;
    }
};
} // namespace

// The other copy puts row 2 of each list in use and deletes question 2; back in E-BOOKS each box
// lists them, the choices stay, and nothing is asked. Then it takes them out of use again and
// brings question 2 back: the next return shows that too.
TEST_F(ListsAgainJourney, EBooksBoxesShowAnotherCopysListsOnComingBack) {
    QWidget* books = openBlanksWithTwoQuestions();
    ASSERT_NE(books, nullptr);
    ASSERT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"1", "2", "New"}));
    const QStringList before = chosen(books);
    const SelectionRecord sel = selectionOf(books);
    ASSERT_EQ(before.last(), QStringLiteral("1"));

    OtherCopy other(*context);
    FakeRows rows;
    {
        const AsAnotherCopy as;
        ASSERT_EQ(AddClass(other.ctx(), 2, QStringLiteral("2nd Class"), 0), 0);
        ASSERT_EQ(AddSubject(other.ctx(), 2, 0, BookPath::from(sel.Class), rows), 0);
        ASSERT_EQ(AddLesson(other.ctx(), 2, 0, BookPath::from(sel.Class, sel.Subject), rows), 0);
        ASSERT_EQ(AddMenu(other.ctx(), 2, 0, BookPath::from(sel.Class, sel.Subject, sel.Lesson), rows), 0);
        ASSERT_EQ(DeleteMenuQuestion(other.ctx().fileList(), sel, 2), 2);
    }
    ASSERT_EQ(other.added.size(), 4u);
    dialogs->asked.clear();

    books = comeBackTo(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    const char* boxes[] = {"Class", "Subject", "Lesson", "Menu"};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(boxes[level - 1]);
        const QStringList shown = entries(QString::fromLatin1(boxes[level - 1]));
        EXPECT_TRUE(listed(shown, other.added[level])) << shown.join(u'|').toStdString();
        EXPECT_TRUE(listed(shown, before[level - 1])) << shown.join(u'|').toStdString();
    }
    EXPECT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"1", "New"}));
    EXPECT_EQ(chosen(books), before);
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is more, 7 or 9?"));
    EXPECT_EQ(dialogs->messages(), QStringList());

    {
        const AsAnotherCopy as;
        for (int i = 0; i < 5; ++i) willAnswer(QStringLiteral("Yes"));
        RemoveClass(other.ctx(), 2, QStringLiteral("2nd Class"));
        RemoveSubject(other.ctx(), 2, BookPath::from(sel.Class));
        RemoveLesson(other.ctx(), 2, BookPath::from(sel.Class, sel.Subject));
        RemoveMenu(other.ctx(), 2, BookPath::from(sel.Class, sel.Subject, sel.Lesson));
        int16_t back = 0;
        ASSERT_EQ(ReuseDeletedQuestion(other.ctx().fileList(), sel, back), 2);
        ASSERT_EQ(back, 2);
    }
    ASSERT_EQ(dialogs->messages().size(), 5) << dialogs->messages().join(u'|').toStdString();
    dialogs->asked.clear();

    books = comeBackTo(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(boxes[level - 1]);
        const QStringList shown = entries(QString::fromLatin1(boxes[level - 1]));
        EXPECT_FALSE(listed(shown, other.added[level])) << shown.join(u'|').toStdString();
        EXPECT_TRUE(listed(shown, before[level - 1])) << shown.join(u'|').toStdString();
    }
    EXPECT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"1", "2", "New"}));
    EXPECT_EQ(chosen(books), before);
    EXPECT_EQ(dialogs->messages(), QStringList());
}

// The class on show taken out of use by the other copy: coming back, the class box shows none
// and the boxes below it are emptied, without a box ("Enter Class") or a question.
TEST_F(ListsAgainJourney, AClassTheOtherCopyTookOutOfUseLeavesTheBoxesBelowEmpty) {
    QWidget* books = openBlanksWithTwoQuestions();
    ASSERT_NE(books, nullptr);
    OtherCopy other(*context);
    {
        const AsAnotherCopy as;
        willAnswer(QStringLiteral("Yes"));
        RemoveClass(other.ctx(), ItemRow(readText(books, QStringLiteral("Class"))), QStringLiteral("1st Class"));
    }
    dialogs->asked.clear();
    books = comeBackTo(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(chosen(books), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(entries(QStringLiteral("Class")), QStringList{QStringLiteral("Add/Remove")});
    EXPECT_EQ(dialogs->messages(), QStringList());
}

// A question past its index's count (another copy's add cut off after its record went in)
// met as the user comes back to E-BOOKS is told in the pop-up, and nothing is asked while the
// boxes are listed again; choosing the menu then offers to count it, and Yes lists it.
TEST_F(ListsAgainJourney, AQuestionPastTheCountMetOnComingBackIsToldAndOfferedWhenTheMenuIsChosen) {
    QWidget* books = openBlanksWithTwoQuestions();
    ASSERT_NE(books, nullptr);
    const QByteArray sound = fileBytes(index());
    QByteArray cut = sound;
    putI16(cut, QuestionIndexRecord::oCount, 1);
    writeFile(index(), cut);
    dialogs->asked.clear();
    popup->shown.clear();

    books = comeBackTo(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    const QString past = index() + QStringLiteral(" holds question 2 past its count (its header says 1)");
    EXPECT_EQ(dialogs->messages(), QStringList());
    ASSERT_FALSE(popup->shown.isEmpty());
    EXPECT_TRUE(popup->shown.first().startsWith(past)) << popup->shown.first().toStdString();
    EXPECT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"1", "New"}));
    EXPECT_EQ(fileBytes(index()), cut);

    willAnswer(QStringLiteral("Yes"));
    choose(QStringLiteral("Menu"), QStringLiteral("1. Blanks"));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().first().startsWith(past)) << dialogs->messages().first().toStdString();
    EXPECT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"1", "2", "New"}));
    EXPECT_EQ(fileBytes(index()), sound);
}

// A question typed and not saved holds the boxes as they are, and the typing stays; once it is
// saved, the next return lists what the other copy changed.
TEST_F(ListsAgainJourney, UnsavedTypingHoldsTheBoxesUntilSaved) {
    QWidget* books = openBlanksWithTwoQuestions();
    ASSERT_NE(books, nullptr);
    const QStringList classes = entries(QStringLiteral("Class"));
    retype(QStringLiteral("Question text"), QStringLiteral("Which is less, 7 or 9?"));

    OtherCopy other(*context);
    {
        const AsAnotherCopy as;
        ASSERT_EQ(AddClass(other.ctx(), 2, QStringLiteral("2nd Class"), 0), 0);
        ASSERT_EQ(DeleteMenuQuestion(other.ctx().fileList(), selectionOf(books), 2), 2);
    }
    dialogs->asked.clear();
    books = comeBackTo(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(entries(QStringLiteral("Class")), classes);
    EXPECT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"1", "2", "New"}));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is less, 7 or 9?"));
    EXPECT_EQ(dialogs->messages(), QStringList());

    menu(QStringLiteral("&Books|&Save"));
    books = comeBackTo(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    EXPECT_TRUE(listed(entries(QStringLiteral("Class")), other.added[1]));
    EXPECT_EQ(entries(QStringLiteral("Question No.")), (QStringList{"1", "New"}));
    EXPECT_EQ(readText(books, QStringLiteral("Question No.")), QStringLiteral("1"));
    EXPECT_EQ(readText(books, QStringLiteral("Question text")), QStringLiteral("Which is less, 7 or 9?"));
}

// The formats help lists the other copy's new format on coming back, the chosen one kept; a
// name typed and not saved holds the list and stays typed.
TEST_F(ListsAgainJourney, FormatsHelpListsAnotherCopysNewFormat) {
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    menu(QStringLiteral("&Help"));
    QWidget* help = waitForWindow(QStringLiteral("HELP"));
    ASSERT_NE(help, nullptr);
    menu(QStringLiteral("&File|&Open|&PictureFormats"));
    choose(QStringLiteral("Formats"), QStringLiteral(".jpg"));
    ASSERT_EQ(readText(help, QStringLiteral("New format")), QStringLiteral(".jpg"));

    const auto theirs = [](const QString& format) {
        const AsAnotherCopy as;
        QString path;
        QStringList names;
        ASSERT_EQ(LoadFormatList(3, QStringLiteral("pformat1.dat"), path, names), 0);
        FormatSaveOutcome out;
        ASSERT_EQ(SaveFormatEntry(path, QStringLiteral("New"), format, out), 0);
        ASSERT_EQ(out.added, format);
    };
    theirs(QStringLiteral(".png"));
    dialogs->asked.clear();
    help = comeBackTo(QStringLiteral("HELP"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(readText(help, QStringLiteral("Formats")), QStringLiteral(".jpg"));
    EXPECT_EQ(readText(help, QStringLiteral("New format")), QStringLiteral(".jpg"));
    choose(QStringLiteral("Formats"), QStringLiteral(".png"));
    EXPECT_EQ(readText(help, QStringLiteral("New format")), QStringLiteral(".png"));

    // A name typed and not saved: their next format waits, the typing stays.
    choose(QStringLiteral("Formats"), QStringLiteral("New"));
    retype(QStringLiteral("New format"), QStringLiteral(".gif"));
    theirs(QStringLiteral(".bmp"));
    help = comeBackTo(QStringLiteral("HELP"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(readText(help, QStringLiteral("Formats")), QStringLiteral("New"));
    EXPECT_EQ(readText(help, QStringLiteral("New format")), QStringLiteral(".gif"));
    EXPECT_EQ(dialogs->messages(), QStringList());
    menu(QStringLiteral("&File|&Save"));
    help = comeBackTo(QStringLiteral("HELP"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(readText(help, QStringLiteral("Formats")), QStringLiteral(".gif"));
    choose(QStringLiteral("Formats"), QStringLiteral(".bmp"));
    EXPECT_EQ(readText(help, QStringLiteral("New format")), QStringLiteral(".bmp"));
    EXPECT_EQ(dialogs->messages(), QStringList());
}

namespace {
// The class list as CLASSES MENU first makes it, and the program on HOME again.
class ClassListJourney : public ListsAgainJourney {
protected:
    static constexpr const char* kClassList = "C:\\quenbar\\dba\\fat\\classv1.dat";
    void makeTheClassList() {
        ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
        choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
        ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
        closeWindow(QStringLiteral("CLASSES MENU"));
        closeWindow(QStringLiteral("E-BOOKS"));
        ASSERT_EQ(fileBytes(QString::fromLatin1(kClassList)).size(), 5200);
    }
    QWidget* openEBooksFromHome() {
        bringToFront(QStringLiteral("HOME"));
        click(QStringLiteral("E-BOOKS"));
        return waitForWindow(QStringLiteral("E-BOOKS"));
    }
};
} // namespace

// Another copy adding a second set of 1st Class holds the class list and has written 40 bytes of
// its record: E-BOOKS opens saying nothing, its Class box listing what the list held; once the
// add is done, coming back lists the new set too.
TEST_F(ClassListJourney, EBooksOpenedWhileAnotherCopyAddsAClassListsWhatWasThere) {
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    addFromList(QStringLiteral("CLASSES MENU"), QStringLiteral("1st Class"));
    closeWindow(QStringLiteral("E-BOOKS"));
    const QString list = QString::fromLatin1(kClassList);
    QByteArray set2 = fileBytes(list).mid(5 * 100, 100);
    putI16(set2, ListHead::oRow, 53);
    putI16(set2, ListHead::oSetNo, 2);
    QByteArray two(2, '\0'), count(2, '\0');
    putI16(two, 0, 2);
    putI16(count, 0, 53);
    AddUnderWay other;
    ASSERT_TRUE(other.start(host(list), set2, 40));

    dialogs->asked.clear();
    ASSERT_NE(openEBooksFromHome(), nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList());
    const QStringList first = entries(QStringLiteral("Class"));
    ASSERT_EQ(first.size(), 2) << first.join(u'|').toStdString();
    EXPECT_TRUE(listed(first, QStringLiteral("1. 1st Class") + QString(70, u' ') + QStringLiteral("6")));

    other.finish({{5 * 100 + ListRecord::oNumSets, two}, {ListHead::oListSize, count}});
    ASSERT_NE(comeBackTo(QStringLiteral("E-BOOKS")), nullptr);
    const QStringList after = entries(QStringLiteral("Class"));
    EXPECT_TRUE(listed(after, QStringLiteral("2. 1st Class") + QString(70, u' ') + QStringLiteral("6"))) << after.join(u'|').toStdString();
    EXPECT_EQ(dialogs->messages(), QStringList());
}

// A folder, or a link out of the drive, where the class list should be: E-BOOKS says so as it
// opens, naming the file, and its Class box offers only Add/Remove, whose CLASSES MENU says the same.
TEST_F(ClassListJourney, AFolderOrALinkOutAtTheClassListsPlaceIsSaidAsEBooksOpens) {
    makeTheClassList();
    const QString list = QString::fromLatin1(kClassList);
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const struct {
        const char* name;
        std::function<bool()> put;
        QString said;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(host(list)); }, QStringLiteral("A folder stands at ") + list},
        {"a link", [&] { return QFile::link(outside.filePath(QStringLiteral("classv1.dat")), host(list)); },
         QStringLiteral("The path leads outside its drive: ") + list},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(host(list));
        QDir(host(list)).removeRecursively();
        ASSERT_TRUE(c.put());
        dialogs->asked.clear();
        ASSERT_NE(openEBooksFromHome(), nullptr);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("ClassListNotFound: List not readable: ") + c.said});
        EXPECT_EQ(entries(QStringLiteral("Class")), QStringList{QStringLiteral("Add/Remove")});
        dialogs->asked.clear();
        choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
        ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
        EXPECT_EQ(dialogs->messages(), QStringList{c.said});
        closeWindow(QStringLiteral("CLASSES MENU"));
        closeWindow(QStringLiteral("E-BOOKS"));
        EXPECT_FALSE(QFileInfo::exists(outside.filePath(QStringLiteral("classv1.dat"))));
    }
}

// The program ended while it put 1st Class in use, before its first folder: the class is listed; choosing it names the missing folder and the way on, and so does its
// SUBJECTS MENU, which writes nothing. ADD on its row makes the folders, and the class then lists
// and copies its subjects as any class does.
TEST_F(ClassListJourney, AClassWithoutItsFoldersSaysSoAndItsAddMakesThem) {
    makeTheClassList();
    const QString list = QString::fromLatin1(kClassList);
    QByteArray bytes = fileBytes(list);
    putI16(bytes, 5 * 100 + ListHead::oSelected, 1);
    putI16(bytes, 5 * 100 + ListHead::oSetNo, 1);
    putI16(bytes, 5 * 100 + ListRecord::oNumSets, 1);
    writeFile(list, bytes);
    const QString folder = QStringLiteral("C:\\quenbar\\dba\\cls\\c01");
    ASSERT_FALSE(QFileInfo::exists(host(folder)));

    ASSERT_NE(openEBooksFromHome(), nullptr);
    const QString class6 = QStringLiteral("1. 1st Class");
    const QString said = class6 + QStringLiteral(" is in use without its folder ") + folder +
                         QStringLiteral(": its subjects, lessons and books can't be listed or saved. To make its missing "
                                        "folders, choose Add/Remove in the Class box, click 1st Class and ADD.");
    dialogs->asked.clear();
    choose(QStringLiteral("Class"), class6);
    EXPECT_EQ(dialogs->messages(), QStringList{said});
    dialogs->asked.clear();
    choose(QStringLiteral("Subject"), QStringLiteral("Add/Remove"));
    ASSERT_NE(waitForWindow(QStringLiteral("SUBJECTS MENU")), nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList{said});
    EXPECT_FALSE(QFileInfo::exists(host(folder)));
    closeWindow(QStringLiteral("SUBJECTS MENU"));

    bringToFront(QStringLiteral("E-BOOKS"));
    dialogs->asked.clear();
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
    click(QStringLiteral("1st Class"));
    ASSERT_NE(waitForWindow(QStringLiteral("ADD / REMOVE")), nullptr);
    click(QStringLiteral("Add"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("1st Class: Its Missing Folders Are Made")});
    EXPECT_TRUE(QFileInfo(host(folder + QStringLiteral("\\01c01"))).isDir());

    bringToFront(QStringLiteral("E-BOOKS"));
    dialogs->asked.clear();
    choose(QStringLiteral("Class"), class6);
    choose(QStringLiteral("Subject"), QStringLiteral("Add/Remove"));
    ASSERT_NE(waitForWindow(QStringLiteral("SUBJECTS MENU")), nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList());
    EXPECT_TRUE(tabTo(QStringLiteral("English"))) << "focus stayed on " << focusedName().toStdString();
}
