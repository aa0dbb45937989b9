// A class, a subject, a lesson and a question menu taken into use from the e-books form, a
// question with its answer stored, deleted and taken back.
#include "platform/recordfile.h"
#include "userhand.h"

#include <QApplication>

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
    // Everything the box held is replaced by what is typed.
    void retype(const QString& box, const QString& with) {
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(with);
    }
};
} // namespace

TEST_F(EBooksJourney, AQuestionStoredDeletedAndTakenBack) {
    clock->t = QDateTime(QDate(2025, 2, 11), QTime(9, 30, 5));
    QWidget* books = openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);

    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    addFromList(QStringLiteral("CLASSES MENU"), QStringLiteral("1st Class"));
    bringToFront(QStringLiteral("E-BOOKS"));
    choose(QStringLiteral("Class"), QStringLiteral("1. 1st Class"));
    choose(QStringLiteral("Subject"), QStringLiteral("Add/Remove"));
    addFromList(QStringLiteral("SUBJECTS MENU"), QStringLiteral("English"));
    bringToFront(QStringLiteral("E-BOOKS"));
    choose(QStringLiteral("Subject"), QStringLiteral("1. English"));
    choose(QStringLiteral("Lesson"), QStringLiteral("Add/Remove"));
    addFromList(QStringLiteral("LESSONS MENU"), QStringLiteral("Lesson 1"));
    bringToFront(QStringLiteral("E-BOOKS"));
    choose(QStringLiteral("Lesson"), QStringLiteral("1. Lesson 1"));
    choose(QStringLiteral("Menu"), QStringLiteral("Add/Remove"));
    addFromList(QStringLiteral("MENU"), QStringLiteral("Blanks"));
    bringToFront(QStringLiteral("E-BOOKS"));
    choose(QStringLiteral("Menu"), QStringLiteral("1. Blanks"));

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
