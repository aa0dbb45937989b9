/*
 * Runs PrintPaperToFile and reads back what it left on disk and what it told the user. The fixture
 * prepares a selection, margins and the root folder; each test changes one of these, prints, then
 * cuts the file into 100-byte records or compares its size. Questions and errors are read from the
 * dialogs object, and requests for a viewer from a signal spy. Where nothing may be written, the
 * whole drive tree is listed before and after the call and must be equal.
 */
#include "papers/papertofile.h"
#include "openerwatch.h"
#include "papersupport.h"
#include "platform/recordfile.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// The window that asks for a viewer, which it is to stand over.
QObject askerObject;
// Must stay below askerObject: globals of one source file are initialised in the order they are
// defined.
const plat::Opener asker = plat::OpenerStandIn::of(askerObject);
} // namespace

namespace {
// The item of a record: its text after the length (and the tag of a tagged item).
struct Item {
    int tag;  // 8, or -1 for a plain text item
    QByteArray text;
    bool operator==(const Item&) const = default;
};
// A plain item is a two-byte length and then its text; a tagged one puts a two-byte tag before the
// length, so its text starts at byte 4 instead of 2.
Item itemOf(const QByteArray& rec, bool tagged) {
    if (!tagged) return {-1, rec.mid(2, plat::getI16(rec, 0))};
    return {plat::getI16(rec, 0), rec.mid(4, plat::getI16(rec, 2))};
}
} // namespace

class PrintToFileTest : public PapersTest {
protected:
    void SetUp() override {
        PapersTest::SetUp();
        // The root has to be there before printing; a test below removes it and gets an error
        // instead of a file.
        makeDirs(QString::fromLatin1(kPrintedPapersRoot));
        forms.selection = examSelection(class6(), english(), 0, 1, 3);
        margins.TopMargin = margins.BottomMargin = 2;
        margins.LeftMargin = margins.RightMargin = 5;
    }
    static QString weeklyFolder() {
        return QString::fromLatin1(kPrintedPapersRoot) + QStringLiteral("\\1. 1st Class\\1. English\\WeeklyTests");
    }
    FakePaperForms forms;
    MarginsRecord margins;
};

// The count follows from the margins: 2 top records, 1 begin, 3 body, 1 end and 2 bottom make 9,
// so 900 bytes.
TEST_F(PrintToFileTest, TheDialogsMarginsGiveNineRecords) {
    QSignalSpy viewer(context.get(), &AppContext::viewerRequested);
    // The answer is set and the spy attached before the call, because the question is asked and
    // the signal sent while it runs.
    dialogs->answer(plat::vbYes);
    // The spaces around the name are dropped: "  Week 3 " is written as Week 3.txt.
    EXPECT_EQ(PrintPaperToFile(*context, asker, margins, QStringLiteral("  Week 3 "), forms), 0);
    const QString path = weeklyFolder() + QStringLiteral("\\Week 3.txt");
    const QByteArray file = fileBytes(path);
    ASSERT_EQ(file.size(), 900);
    const QByteArray crlf("\r\n");
    const QByteArray top = "s" + QByteArray(80, ' '), bottom = "s" + QByteArray(69, ' ');
    const QByteArray begin = "     ----------------begin--------------------------     " + crlf;
    const QByteArray body = "--------------body-------------------" + crlf;
    const QByteArray end = "     ---------end ---------------------------------     " + crlf;
    const std::vector<Item> expected{{-1, top}, {-1, top}, {8, begin}, {8, body}, {8, body},
                                     {8, body}, {8, end},  {8, bottom}, {8, bottom}};
    for (int r = 0; r < 9; ++r) {
        const QByteArray rec = file.mid(100 * r, 100);
        // Only the two top margin records are plain; from the third on, the bottom margin
        // included, each carries the tag 8.
        EXPECT_EQ(itemOf(rec, r >= 2), expected[size_t(r)]) << r + 1;
        // The rest of a record must be zero bytes. The begin line has 59 characters, so 4 + 59 =
        // 63 bytes are used and 37 zeros follow.
        const int used = (r >= 2 ? 4 : 2) + int(expected[size_t(r)].text.size());
        EXPECT_EQ(rec.mid(used), QByteArray(100 - used, '\0')) << r + 1;
    }
    EXPECT_EQ(begin.size(), 59);
    EXPECT_EQ(end.size(), 58);
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Open File?    (" + path + ")"});
    ASSERT_EQ(viewer.size(), 1);
    EXPECT_EQ(viewer[0][0].value<AppContext::Viewer>(), AppContext::Viewer::Documents);
    EXPECT_EQ(viewer[0][1].toString(), path);
}

TEST_F(PrintToFileTest, ASmallerTemplateLeavesNoOldRecord) {
    PrintPaperToFile(*context, asker, margins, QStringLiteral("Week 3"), forms);
    margins.TopMargin = margins.BottomMargin = 0;
    // Attached after the first print, so it counts requests of the second one only.
    QSignalSpy viewer(context.get(), &AppContext::viewerRequested);
    PrintPaperToFile(*context, asker, margins, QStringLiteral("Week 3"), forms);  // No: nothing opened
    const QByteArray file = fileBytes(weeklyFolder() + QStringLiteral("\\Week 3.txt"));
    // Without margins 1 + 3 + 1 = 5 records remain. Had the second print written over the old file
    // without shortening it, the size would still be 900.
    ASSERT_EQ(file.size(), 500);
    EXPECT_TRUE(itemOf(file.left(100), true).text.contains("begin"));
    // Byte 400 starts the fifth and last record, which is now the end line.
    EXPECT_TRUE(itemOf(file.mid(400), true).text.contains("end "));
    EXPECT_EQ(viewer.size(), 0);
}

// Slashes, backslashes and colons become underscores, so "..\..\x" turns into the single name
// ".._.._x". The test type picks the folder, and type 7 puts the file straight under the subject.
// A blank name or ".." is refused with a message.
TEST_F(PrintToFileTest, NamesBecomeSafeFileNamesUnderThePrintedPapers) {
    struct Case {
        const char* exam;
        const char* type;
        const char* file;  // under the subject folder; empty: nothing written
        const char* said;
    } cases[] = {{"A/B", "0", "\\WeeklyTests\\A_B.txt", nullptr},
                 {"..\\..\\x", "1", "\\MonthlyTests\\.._.._x.txt", nullptr},
                 {"Final: 1", "2", "\\Exams\\Final_ 1.txt", nullptr},
                 {"Odd", "7", "\\Odd.txt", nullptr},
                 {"  ", "0", "", " Enter Exam Name"},
                 {"..", "0", "", " Enter Exam Name"}};
    const QString subject = QString::fromLatin1(kPrintedPapersRoot) + QStringLiteral("\\1. 1st Class\\1. English");
    for (const Case& c : cases) {
        // Forgets the messages of earlier cases, so that a refused name is compared with its own
        // message alone.
        dialogs->asked.clear();
        const QStringList before = driveTree();
        forms.selection->TestType = QString::fromLatin1(c.type).toShort();
        PrintPaperToFile(*context, asker, margins, QString::fromLatin1(c.exam), forms);
        if (*c.file) {
            EXPECT_EQ(fileBytes(subject + QString::fromLatin1(c.file)).size(), 900) << c.exam;
        } else {
            EXPECT_EQ(driveTree(), before) << c.exam;
            EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(c.said)}) << c.exam;
        }
    }
    // Looks over the whole drive once more, since a file that landed in a wrong folder would not
    // show in the checks by path above.
    const QStringList tree = driveTree();
    for (const QString& entry : tree) {
        if (entry.contains(QLatin1String(".txt"))) {
            EXPECT_TRUE(entry.contains(QLatin1String("11Papers"))) << entry.toStdString();
        }
    }
}

// The slash in the class name would change the folder the path leads to, so the print must end in
// one message and an unchanged tree.
TEST_F(PrintToFileTest, AClassThatIsNoPlainNameOrAMissingRootWritesNothing) {
    forms.selection->Class = QStringLiteral("1. ../x") + QString(70, u' ') + QStringLiteral("06");
    QStringList before = driveTree();
    PrintPaperToFile(*context, asker, margins, QStringLiteral("Week 3"), forms);
    EXPECT_EQ(driveTree(), before);
    EXPECT_EQ(dialogs->messages().size(), 1);

    // A good class again, so that the missing root is the only cause left for the second failure.
    forms.selection->Class = class6();
    QDir(host(QString::fromLatin1(kPrintedPapersRoot))).removeRecursively();
    dialogs->asked.clear();
    // Listed anew, because removing the root has itself changed the tree.
    before = driveTree();
    PrintPaperToFile(*context, asker, margins, QStringLiteral("Week 3"), forms);
    EXPECT_EQ(driveTree(), before);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("The paper file could not be written"));
    // The file by its name, and why.
    const QString folder = weeklyFolder();
    // The folder fills both %1 places: once in the file's path and once in the reason.
    EXPECT_EQ(dialogs->messages()[0], QStringLiteral("The paper file could not be written: %1\\Week 3.txt: its folder %1 is not "
                                                     "there and could not be made")
                                          .arg(folder));
}

// A file that cannot be written where its folder stands: the message names the file and the
// system's reason, and nothing else is offered.
TEST_F(PrintToFileTest, AnUnwritablePaperFileIsNamedWithItsCause) {
    const QString file = weeklyFolder() + QStringLiteral("\\Week 3.txt");
    // A folder of that name makes opening the file fail whatever the user's rights are, which a
    // read-only file would not do for root.
    makeDirs(file);  // a folder where the file goes
    const QStringList before = driveTree();
    PrintPaperToFile(*context, asker, margins, QStringLiteral("Week 3"), forms);
    EXPECT_EQ(driveTree(), before);
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    const QString said = dialogs->messages()[0];
    EXPECT_TRUE(said.startsWith(QStringLiteral("The paper file could not be written: ") + file + QStringLiteral(": "))) << said.toStdString();
    // The 2 is the ": " after the file name. The reason's wording depends on the system, so only
    // its presence is checked.
    EXPECT_GT(said.size(), QStringLiteral("The paper file could not be written: ").size() + file.size() + 2) << said.toStdString();
    // The user is shown the drive path of the program, not the place on the host that stands
    // behind it.
    EXPECT_FALSE(said.contains(host(file))) << said.toStdString();
}
