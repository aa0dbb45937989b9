/*
 * Tests three windows that edit tables of paths, folders and record lengths, from typed keys down
 * to the bytes on disk. A test opens a window, types into its boxes or triggers its menu actions,
 * then checks the tables in AppContext, the messages shown and the file written. A typed value
 * reaches its table at once and lasts while the window is loaded; the path file and the drive file
 * change through menu actions. Those actions build on each other: a file is made, then opened, and
 * opening is what enables the change of drive. Dialog answers are queued, so they must be scripted
 * before the action that asks.
 */
#include "fixture.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "shell/fcomdba.h"
#include "shell/fcomdba1.h"
#include "shell/fcomdba2.h"
#include "shell/fileaid.h"
#include "suite/mconfig.h"
#include "suite/mpathfile.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace plat;

namespace {
// The path file has 300 bytes a record and 47 records, 14100 bytes in all; the drive file has 228
// bytes a record and 27 records, 6156 bytes. Boxes count from 0 and records from 1, so the box
// txt(28) is kept in record 29.
const QString kPathFile = "C:\\quenbar\\dba\\fat\\spdrv300.dat";
const QString kDriveFile = "C:\\quenbar\\e-dba\\fat\\spdrv228.dat";

// Fields are fixed in width and filled up with blanks, so an expected value is padded before it is
// compared: the length 300 in its five bytes reads "300" and two blanks.
QString field(const QByteArray& rec, int offset, int width) { return getText(rec, offset, width); }
QString padded(const QString& s, int width) { return fixedWidth(s, width); }
} // namespace

class FileAidTest : public SuiteTest {
protected:
    // Makes the folders but neither file, so a test that needs a path or drive file has to make or
    // write it first.
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs("C:\\quenbar\\dba\\fat");
        makeDirs("C:\\quenbar\\e-dba\\fat");
    }
    // Passes no drive, so the new-drive box is given nothing to show. After an unload the old
    // pointer is finished with and a test calls this again for a new window.
    fcomdba* openFileAid() {
        ShowFileAid(*context, QString());
        return Forms::find<fcomdba>();
    }
    // A wrong name is reported here as a failure that does not stop the test, and null is
    // returned, so a caller that goes on to use the result crashes just after the message that
    // names the box.
    template <class T> QLineEdit* edit(T* w, const QString& name) {
        auto* e = w->template findChild<QLineEdit*>(name);
        EXPECT_NE(e, nullptr) << name.toStdString();
        return e;
    }
    template <class T> QAction* action(T* w, const QString& name) {
        auto* a = w->template findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    // Replaces a box's text as a user does: select all, type.
    static void typeInto(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        // keyClicks sends nothing for an empty string, so the selected text would stay in the box;
        // Delete is what clears it.
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        else QTest::keyClicks(e, text);
    }
    // Events are run after the unload so that work it has queued is done before the test looks at
    // the tables again. With unsaved typed paths the unload itself can ask a question, which the
    // FileAidWaysOut tests rely on.
    void unload(QWidget* w) {
        Forms::unload(w);
        processEvents();
    }
};

TEST_F(FileAidTest, RowsOtherScreensReadStartAtTheirDefaults) {
    const FileAidTable& f = AppContext::current().fileAidTable();
    // A row's path is its folder text followed by its file name: row 28 joins "C:\quenbar\dba\fat"
    // and "\lumq1620.dat". Row 34 holds a plain caption instead of a path, and its length column
    // carries the number 70.
    const struct { int row; const char* path; int recl; } fileAid[] = {
        {0, "C:\\quenbar\\dba\\fat\\errrep16.dat", 150}, {3, "\\quenbar\\dic\\pdic\\spdrv300.dat", 300},
        {4, "\\quenbar\\dic\\tdic\\classv1.dat", 100},  {5, "\\quenbar\\dic\\vdic\\subjecv1.dat", 100},
        {6, "\\quenbar\\books\\aud\\lessonv1.dat", 100}, {7, "\\quenbar\\books\\pic\\qsmenuv1.dat", 100},
        {9, "\\quenbar\\books\\vidqna (question and answers)", 300},
        {26, "C:\\quenbar\\3Pictures\\logo_brevanix.jpg", 0}, {28, "C:\\quenbar\\dba\\fat\\lumq1620.dat", 300},
        {29, "\\reclen01.dat", 12}, {30, "C:\\quenbar\\dba\\dic\\tdic", 7200},
        {31, "C:\\quenbar\\2Docs\\Dictionary\\", 0}, {34, "Spaces between Class and index", 70},
    };
    for (const auto& c : fileAid) {
        EXPECT_EQ(f.path(c.row), c.path) << c.row;
        EXPECT_EQ(f.recordLength(c.row), c.recl) << c.row;
    }
    EXPECT_EQ(f.txtcurdrv(), "C:");
    EXPECT_EQ(f.txtnewdrv(), "C:");
    const EBooksTable& e = AppContext::current().ebooksTable();
    EXPECT_EQ(trimBlanks(e.txtdbfpath(5)), "\\cls");
    // The trailing blank belongs to the default. This getter hands the text back untrimmed, so
    // code that builds a path from it has to trim it first.
    EXPECT_EQ(e.txtdbfpath(6), "\\dic ");
    EXPECT_EQ(e.txtdbfrecl(9), "6000");
    EXPECT_EQ(e.txtdbfrecl(7), "4500");
    EXPECT_EQ(e.txtdbfrecl(8), "1400");
    for (int r = 1; r <= 14; ++r) EXPECT_EQ(e.txtdbfsno(r), QString::number(r));
    const FoldersTable& d = AppContext::current().foldersTable();
    EXPECT_EQ(d.txt(9), "C:\\quenbar\\books\\pic\\");
    EXPECT_EQ(d.txt(25), "\\quenbar\\e-dba\\fat\\spdrv.dat");
    EXPECT_EQ(d.txtrecl(25), "228");
    EXPECT_EQ(d.txt(29), "\\quenbar\\e-dba\\demo");
    // Reading a value opens no window.
    EXPECT_TRUE(Forms::openForms().isEmpty());
}

TEST_F(FileAidTest, OpensWithItsRowsLaidOutForA1024By768Screen) {
    ScreenMetrics sm;
    sm.Height = 11508; sm.Width = 15345; sm.HeightUnit = 115; sm.WidthUnit = 77;
    const FileAidLayout l = LayoutFileAid(sm, QSizeF(15360, 11520));
    // The numbers agree with a centred window: (15360 - 15345) / 2 = 7.5, taken as 8, and (11520 -
    // 11508) / 2 = 6.
    EXPECT_EQ(l.window, (TwipsRect{8, 6, 15345, 11508}));
    // The rows run down columns of twenty. The lefts are 4, 65 and 126 width units of 77, so the
    // columns stand 61 units apart, and each row is 422 below the one above. Row 46 is the seventh
    // row of the third column, hence 662 + 6 * 422 = 3194.
    const struct { int row, left, top; } rows[] = {
        {0, 308, 662}, {1, 308, 1084}, {19, 308, 662 + 19 * 422},
        {20, 5005, 662}, {39, 5005, 662 + 19 * 422}, {40, 9702, 662}, {46, 9702, 662 + 6 * 422},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(l.txt[r.row], (TwipsRect{r.left, r.top, 2310, 345})) << r.row;
        // One width unit separates the boxes of a row: the path box is 2310 wide, so the length
        // box starts at 2310 + 77 = 2387, and the file name box at 2387 + 462 + 77 = 2926.
        EXPECT_EQ(l.txtrecl[r.row], (TwipsRect{r.left + 2387, r.top, 462, 345})) << r.row;
        EXPECT_EQ(l.txtfilename[r.row], (TwipsRect{r.left + 2926, r.top, 1001, 345})) << r.row;
    }
    EXPECT_EQ(l.lbldrv, (TwipsRect{308, 240, 770, 345}));
    EXPECT_EQ(l.txtnewdrv, (TwipsRect{2695, 240, 462, 345}));
    EXPECT_EQ(l.lblcurdrv.left, 6360);
    EXPECT_EQ(l.txtcurdrv.left, 7560);

    // The window places its boxes there (the fixture's screen is 1024 x 768).
    fcomdba* w = openFileAid();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "FILE AID");
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    for (int r : {0, 19, 20, 40, 46}) {
        EXPECT_EQ(edit(w, QStringLiteral("txt(%1)").arg(r))->geometry(), toPixels(l.txt[r])) << r;
        EXPECT_EQ(edit(w, QStringLiteral("txtfilename(%1)").arg(r))->geometry(), toPixels(l.txtfilename[r])) << r;
    }
    EXPECT_EQ(edit(w, "txtnewdrv")->geometry(), toPixels(l.txtnewdrv));
    EXPECT_EQ(edit(w, "txt(28)")->text(), "C:\\quenbar\\dba\\fat");
    EXPECT_EQ(edit(w, "txtrecl(34)")->text(), "70");
    // The box takes 400 characters although the record keeps 200 for the folder, so a text can be
    // longer than its field; PathFileRoundTrip checks that saving cuts it.
    EXPECT_EQ(edit(w, "txt(22)")->maxLength(), 400);
    EXPECT_EQ(edit(w, "txtrecl(1)")->maxLength(), 30);
    // The change of drive starts disabled, since it rewrites bytes in a path file and none has
    // been opened yet.
    EXPECT_FALSE(action(w, "mnucd")->isEnabled());
}

TEST_F(FileAidTest, TypedValuesHoldUntilTheWindowIsUnloaded) {
    fcomdba* w = openFileAid();
    // Nothing is saved here, yet the table gives 400 at once, so other screens work with a length
    // that exists only in this window. Closing it brings back the built-in 300.
    typeInto(edit(w, "txtrecl(9)"), "400");
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(9), 400);
    // Hidden again, the value still holds.
    w->hide();
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(9), 400);
    action(w, "mnuclose")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<fcomdba>());
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(9), 300);
    EXPECT_EQ(AppContext::current().fileAidTable().txtrecl(9), "300");
}

TEST_F(FileAidTest, DriveMenuPutsTheDriveIntoTheNewDriveBox) {
    ShowFileAid(*context, " D: ");
    fcomdba* w = Forms::find<fcomdba>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // The blanks around the drive that was passed are dropped. The current drive stays C: because
    // opening the window with a drive only proposes it; the change is made by the mnucd action.
    EXPECT_EQ(edit(w, "txtnewdrv")->text(), "D:");
    EXPECT_EQ(edit(w, "txtcurdrv")->text(), "C:");
}

TEST_F(FileAidTest, MakeDefaultPathFileWritesTheBuiltInRows) {
    fcomdba* w = openFileAid();
    typeInto(edit(w, "txt(28)"), "C:\\elsewhere");  // typed texts are not what is made
    action(w, "mnumdpf")->trigger();
    // The path offered is put together from two rows: the folder is row 0's text, while the file
    // name and the record length are row 3's. Row 3's own folder plays no part, which is why later
    // tests type into txt(0), txtfilename(3) and txtrecl(3) to steer this action.
    EXPECT_EQ(dialogs->messages(), (QStringList{"path:C:\\quenbar\\dba\\fat\\spdrv300.dat", "reclen:300",
                                                "Drive File Made Successfully"}));
    EXPECT_EQ(fileBytes(kPathFile).size(), 14100);
    const QByteArray r29 = record(kPathFile, 300, 29);
    // The record layout as these checks show it: folder in bytes 0 to 199, three blanks, length in
    // 203 to 207, twenty bytes that start at 208, file name in 228 to 257, drive in 258 to 260,
    // and 39 zero bytes to the end. An offset changed here must change in the other tests too.
    EXPECT_EQ(field(r29, 0, 200), padded("C:\\quenbar\\dba\\fat", 200));
    EXPECT_EQ(r29.mid(200, 3), "   ");
    EXPECT_EQ(field(r29, 203, 5), "300  ");
    EXPECT_EQ(r29.mid(208, 20), QByteArray("     drv1         ::"));
    EXPECT_EQ(field(r29, 228, 30), padded("\\lumq1620.dat", 30));
    EXPECT_EQ(r29.mid(258, 3), "C: ");
    EXPECT_EQ(r29.mid(261), QByteArray(39, '\0'));
    EXPECT_EQ(field(record(kPathFile, 300, 3), 203, 5), "0    ");  // row 2's blank length
    EXPECT_EQ(field(record(kPathFile, 300, 35), 0, 30), padded("Spaces between Class and index", 30));
}

TEST_F(FileAidTest, MakeDefaultPathFileAsksBeforeReplacingAFile) {
    fcomdba* w = openFileAid();
    writeFile(kPathFile, "mine");
    action(w, "mnumdpf")->trigger();  // the scripted answer to Yes/No is No
    EXPECT_EQ(dialogs->messages().last(),
              "C:\\quenbar\\dba\\fat\\spdrv300.dat Drive File Already Exist.Do You To Make Again?");
    // The path prompt, the length prompt and the question make three messages; after the No there
    // is no fourth to report a file made.
    EXPECT_EQ(dialogs->messages().size(), 3);
    EXPECT_EQ(fileBytes(kPathFile), "mine");

    // The answers are used in the order the boxes appear: OK takes the path as offered, OK takes
    // the length, and Yes agrees to replace the file. One answer too few would leave the last
    // question to the default No.
    dialogs->answer(vbOK);
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    action(w, "mnumdpf")->trigger();
    EXPECT_EQ(fileBytes(kPathFile).size(), 14100);
}

TEST_F(FileAidTest, PathFileRoundTrip) {
    fcomdba* w = openFileAid();
    action(w, "mnumdpf")->trigger();
    const QByteArray made = fileBytes(kPathFile);

    action(w, "mnuopenpf")->trigger();
    EXPECT_TRUE(action(w, "mnucd")->isEnabled());
    // The rows carry the stored texts with their blanks; readers trim them.
    EXPECT_EQ(edit(w, "txt(28)")->text(), padded("C:\\quenbar\\dba\\fat", 200));
    EXPECT_EQ(edit(w, "txtrecl(28)")->text(), "300  ");
    EXPECT_EQ(edit(w, "txtcurdrv")->text(), "C: ");
    EXPECT_EQ(AppContext::current().fileAidTable().path(28), "C:\\quenbar\\dba\\fat\\lumq1620.dat");
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(28), 300);

    // Saved without edits, the file stays byte for byte.
    action(w, "mnusavepf")->trigger();
    EXPECT_EQ(fileBytes(kPathFile), made);
    // Saving switches the change of drive off again; the file has to be opened once more before
    // the drive can be changed.
    EXPECT_FALSE(action(w, "mnucd")->isEnabled());

    typeInto(edit(w, "txtrecl(9)"), "400");
    // With 250 characters for a field of 200, the last 50 must be dropped. The check on bytes 200
    // to 202 below shows that they do not spill over into what follows the folder.
    typeInto(edit(w, "txt(22)"), QString(250, 'x'));
    action(w, "mnusavepf")->trigger();
    EXPECT_EQ(fileBytes(kPathFile).size(), 14100);
    EXPECT_EQ(field(record(kPathFile, 300, 10), 203, 5), "400  ");
    EXPECT_EQ(field(record(kPathFile, 300, 23), 0, 200), QString(200, 'x'));  // cut to the field
    EXPECT_EQ(record(kPathFile, 300, 23).mid(200, 3), "   ");

    // Once the window is gone the saved 400 exists only in the file, and the table is back at the
    // built-in 300 until OpenPathFile reads the rows in again.
    unload(w);
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(9), 300);
    w = openFileAid();
    action(w, "mnuopenpf")->trigger();
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(9), 400);
    EXPECT_EQ(edit(w, "txtrecl(9)")->text(), "400  ");
}

// A folder typed in a script the one-byte fields cannot keep is refused, naming its box, and
// neither file changes.
TEST_F(FileAidTest, TextTheFieldsCannotKeepIsRefusedBeforeAnythingIsWritten) {
    const QString hindi = QString::fromUtf8("C:\\\xe0\xa4\x95\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7\xe0\xa4\xbe");
    fcomdba* w = openFileAid();
    action(w, "mnumdpf")->trigger();
    action(w, "mnuopenpf")->trigger();
    const QByteArray before = fileBytes(kPathFile);
    QLineEdit* box = edit(w, "txt(22)");
    box->setFocus();
    box->selectAll();
    // QTest::keyClicks reduces each character to Latin-1, so this text cannot be typed with it. It
    // is committed as an input method would do it, and it replaces the selected text.
    QInputMethodEvent e;
    e.setCommitString(hindi);
    QCoreApplication::sendEvent(box, &e);
    // The table has to hold the text before the save, or the test would show only that the box
    // refused it. The refusal belongs to the save, not to the typing.
    ASSERT_EQ(AppContext::current().fileAidTable().txt(22), hindi);
    dialogs->asked.clear();
    action(w, "mnusavepf")->trigger();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith("txt(22): ")) << dialogs->messages().first().toStdString();
    EXPECT_EQ(fileBytes(kPathFile), before);

}

// A save the disk can't take says why; the file stays as it was and the typed length stays in
// its box to be saved again.
TEST_F(FileAidTest, ASaveTheDiskCantTakeSaysWhyAndKeepsTheTypedValue) {
    // Both windows are opened while this table is filled, before the first pass, and they use the
    // same action names and the same box name. The base type QWidget is enough because the helpers
    // find children by name.
    const struct {
        const char* name;
        QWidget* window;
        QString file;
        const char* said;
    } tables[] = {
        {"paths", openFileAid(), kPathFile, "Paths Not Saved: No space left on device"},
        {"drives", Forms::get<fcomdba2>(*context), kDriveFile, "Drives Not Saved: No space left on device"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        action(t.window, "mnumdpf")->trigger();
        action(t.window, "mnuopenpf")->trigger();
        const QByteArray before = fileBytes(t.file);
        typeInto(edit(t.window, "txtrecl(9)"), "250");
        dialogs->asked.clear();
        // With 0 bytes free the save must fail; -1 lifts the limit again, so that the second save
        // at the end of the pass can show that the kept 250 is still good to write.
        plat::setFreeDiskBytes(0);
        action(t.window, "mnusavepf")->trigger();
        plat::setFreeDiskBytes(-1);
        EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(t.said)});
        EXPECT_EQ(fileBytes(t.file), before);
        EXPECT_EQ(edit(t.window, "txtrecl(9)")->text(), "250");
        action(t.window, "mnusavepf")->trigger();
        // The record sizes differ, 300 against 228, but the length lies at offset 203 in both, so
        // one check serves the two files.
        EXPECT_EQ(field(record(t.file, t.file == kPathFile ? 300 : 228, 10), 203, 5), "250  ");
    }
}

TEST_F(FileAidTest, OpenPathFileWithoutAFileChangesNothing) {
    fcomdba* w = openFileAid();
    action(w, "mnuopenpf")->trigger();
    EXPECT_EQ(dialogs->messages(),
              QStringList{"C:\\quenbar\\dba\\fat\\spdrv300.dat Drive File Not Found.Make Default Drive File"});
    EXPECT_FALSE(action(w, "mnucd")->isEnabled());
    EXPECT_EQ(edit(w, "txt(28)")->text(), "C:\\quenbar\\dba\\fat");
    // Saving does not create the file: with no path file on disk it leaves none behind, and making
    // one is left to the mnumdpf action.
    action(w, "mnusavepf")->trigger();
    EXPECT_FALSE(QFileInfo::exists(host(kPathFile)));
}

TEST_F(FileAidTest, ChangeDriveRecordsTheNewDriveOnly) {
    ShowFileAid(*context, "D:");
    fcomdba* w = Forms::find<fcomdba>();
    action(w, "mnumdpf")->trigger();
    // Making the file is not enough to enable the change of drive; it takes an open.
    EXPECT_FALSE(action(w, "mnucd")->isEnabled());
    action(w, "mnuopenpf")->trigger();
    const QByteArray before = fileBytes(kPathFile);
    dialogs->answer(vbYes);
    action(w, "mnucd")->trigger();
    EXPECT_EQ(dialogs->messages().last(), " Do You Want To Change?");
    const QByteArray after = fileBytes(kPathFile);
    EXPECT_EQ(after.mid(258, 3), "D: ");
    // Only three bytes of the whole file may differ, those at 258 in the first record. The later
    // records carry a drive at the same offset and keep "C: ", and the paths in the rows keep
    // their drive as well.
    EXPECT_EQ(after.left(258), before.left(258));
    EXPECT_EQ(after.mid(261), before.mid(261));
    EXPECT_EQ(edit(w, "txtcurdrv")->text(), "D:");
    EXPECT_EQ(edit(w, "txtnewdrv")->text(), "");
    EXPECT_EQ(AppContext::current().fileAidTable().path(28), "C:\\quenbar\\dba\\fat\\lumq1620.dat");

    // No keeps the file as it is.
    dialogs->answer(vbNo);
    action(w, "mnucd")->trigger();
    EXPECT_EQ(fileBytes(kPathFile), after);
}

TEST_F(FileAidTest, TypedPathsNeverReachOutsideTheDrivesRoot) {
    writeFile("C:\\quenbar\\dba\\fat\\classv1.dat", "classes");
    writeFile("C:\\quenbar\\dba\\fat\\subjecv1.dat", "subjects");
    fcomdba* w = openFileAid();
    // A wildcard would match (and delete) the folder's other files.
    typeInto(edit(w, "txtfilename(3)"), "\\*.dat");
    // These answers would agree to a replacement, so if the folder's files survive it is because
    // the name was refused and not because a question was answered No.
    dialogs->answer(vbOK);
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    action(w, "mnumdpf")->trigger();
    EXPECT_TRUE(dialogs->messages().last().contains("may not hold * or ?"));
    EXPECT_EQ(fileBytes("C:\\quenbar\\dba\\fat\\classv1.dat"), "classes");
    EXPECT_EQ(fileBytes("C:\\quenbar\\dba\\fat\\subjecv1.dat"), "subjects");

    typeInto(edit(w, "txtfilename(3)"), "\\spdrv300.dat");
    // The first ".." climbs from quenbar to the root of the drive and the next two would go above
    // it. The file name was put right just before, so the folder alone is the reason for the
    // refusal.
    typeInto(edit(w, "txt(0)"), "C:\\quenbar\\..\\..\\..\\tmp");
    for (QAction* a : {action(w, "mnumdpf"), action(w, "mnuopenpf"), action(w, "mnusavepf")}) {
        dialogs->asked.clear();
        a->trigger();
        EXPECT_TRUE(dialogs->messages().last().contains("leaves its drive")) << a->objectName().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(m_dir->path()).absoluteFilePath("../tmp/spdrv300.dat")));
    EXPECT_FALSE(action(w, "mnucd")->isEnabled());
}

TEST_F(FileAidTest, EBooksWindowShowsItsTableAndKeepsEditsWhileLoaded) {
    fcomdba* w = openFileAid();
    action(w, "mnucomdba1")->trigger();
    fcomdba1* e = Forms::find<fcomdba1>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), "EBooks");
    EXPECT_EQ(e->findChild<QLabel*>("lbltitle")->text(), "FILE AID");
    EXPECT_EQ(edit(e, "txtdbfpath(5)")->text(), "\\cls");
    EXPECT_EQ(edit(e, "txtdbfrecl(9)")->text(), "6000");
    EXPECT_EQ(edit(e, "txtdbcdate(2)")->text(), "26/09/13");
    EXPECT_EQ(edit(e, "txtmsg")->text(), "Already at first page ");
    EXPECT_EQ(e->geometry().size(), toPixels({0, 0, 15345, 11508}).size());

    typeInto(edit(e, "txtdbfrecl(9)"), "5000");
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfrecl(9), "5000");
    // The buttons and the page and password boxes have no behaviour.
    for (const char* b : {"cmdshow", "cmdnext", "cmdback", "cmdupdate"}) {
        auto* button = e->findChild<QPushButton*>(b);
        ASSERT_NE(button, nullptr) << b;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    typeInto(edit(e, "txtpage"), "7");
    typeInto(edit(e, "txtpwd"), "secret");
    EXPECT_EQ(edit(e, "txtpwd")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialogs->asked.empty());
    // The two are FILE AID and EBooks: none of the four buttons has opened a window.
    EXPECT_EQ(Forms::openForms().size(), 2);
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfrecl(9), "5000");

    // A table falls back to its defaults with its own window. Closing EBooks resets its 5000 to
    // 6000 and leaves FILE AID loaded.
    action(e, "mnuclose")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<fcomdba1>());
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfrecl(9), "6000");
    EXPECT_TRUE(Forms::isLoaded<fcomdba>());
}

TEST_F(FileAidTest, ClosingAllWindowsBringsBackEveryDefault) {
    fcomdba* w = openFileAid();
    action(w, "mnucomdba1")->trigger();
    // Forms::get loads this window without showing it, and typing into its hidden boxes still
    // reaches the folders table.
    Forms::get<fcomdba2>(*context);
    typeInto(edit(w, "txt(31)"), "C:\\mine\\");
    typeInto(edit(Forms::find<fcomdba1>(), "txtdbfpath(5)"), "\\mine");
    typeInto(edit(Forms::find<fcomdba2>(), "txt(9)"), "C:\\pics\\");
    EXPECT_EQ(AppContext::current().foldersTable().txt(9), "C:\\pics\\");
    Forms::unloadAll();
    processEvents();
    EXPECT_EQ(AppContext::current().fileAidTable().txt(31), "C:\\quenbar\\2Docs\\Dictionary\\");
    EXPECT_EQ(AppContext::current().ebooksTable().txtdbfpath(5), "\\cls");
    EXPECT_EQ(AppContext::current().foldersTable().txt(9), "C:\\quenbar\\books\\pic\\");
}

TEST_F(FileAidTest, FoldersLayoutHasTwoColumnsInThreeBlocks) {
    ScreenMetrics sm;
    sm.Height = 11508; sm.Width = 15345; sm.HeightUnit = 115; sm.WidthUnit = 77;
    const FoldersLayout l = LayoutFoldersForm(sm, QSizeF(15360, 11520));
    // The path box is 33 units of 77 wide, 2541, and the length box follows one unit later: 308 +
    // 2541 + 77 = 2926. The three blocks start at 4, 61 and 118 units, 57 apart, closer than the
    // columns of FILE AID.
    EXPECT_EQ(l.txt[0], (TwipsRect{308, 662, 2541, 345}));
    EXPECT_EQ(l.txtrecl[0], (TwipsRect{2926, 662, 1001, 345}));
    EXPECT_EQ(l.txt[20].left, 61 * 77);
    EXPECT_EQ(l.txt[40].left, 118 * 77);
    EXPECT_EQ(l.txt[45].top, 662 + 5 * 422);
    EXPECT_EQ(l.txtnewdrv, (TwipsRect{2926, 240, 1001, 345}));

    fcomdba2* w = Forms::get<fcomdba2>(*context);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "FOLDERS");
    EXPECT_EQ(edit(w, "txt(17)")->toolTip(), "17");
    // Row 26 holds the drive and not a path, so four characters are enough; DriveFileRoundTrip
    // reads it back from record 27.
    EXPECT_EQ(edit(w, "txt(26)")->maxLength(), 4);
    EXPECT_EQ(edit(w, "txt(40)")->geometry(), toPixels(l.txt[40]));
}

TEST_F(FileAidTest, DriveFileRoundTrip) {
    fcomdba2* w = Forms::get<fcomdba2>(*context);
    EXPECT_FALSE(action(w, "mnucd")->isEnabled());
    action(w, "mnuopenpf")->trigger();
    EXPECT_EQ(dialogs->messages().last(),
              "C:\\quenbar\\e-dba\\fat\\spdrv228.dat Drive File Not Found.Make Default Drive File?");
    action(w, "mnumdpf")->trigger();
    EXPECT_EQ(dialogs->messages().last(), "Drive File Made Successfully");
    EXPECT_EQ(fileBytes(kDriveFile).size(), 27 * 228);
    const QByteArray r12 = record(kDriveFile, 228, 12);
    EXPECT_EQ(field(r12, 0, 200), padded("C:\\quenbar\\dba\\fat\\actc0001.dat", 200));
    EXPECT_EQ(field(r12, 203, 5), "100  ");
    EXPECT_EQ(r12.mid(208, 20), QByteArray("     drv1         ::"));
    EXPECT_EQ(field(record(kDriveFile, 228, 27), 0, 2), "C:");

    // A blank length on file shows as 0.
    QByteArray bytes = fileBytes(kDriveFile);
    // Record 12 begins at 11 * 228 = 2508 and its length at 2508 + 203 = 2711. Five blanks replace
    // five bytes, so the records after it do not move.
    bytes.replace(11 * 228 + 203, 5, "     ");
    writeFile(kDriveFile, bytes);
    action(w, "mnuopenpf")->trigger();
    EXPECT_TRUE(action(w, "mnucd")->isEnabled());
    EXPECT_EQ(edit(w, "txtrecl(11)")->text(), "0");
    EXPECT_EQ(edit(w, "txt(11)")->text(), "C:\\quenbar\\dba\\fat\\actc0001.dat");  // trimmed

    typeInto(edit(w, "txtnewdrv"), " E: ");
    action(w, "mnucd")->trigger();
    // The blanks typed around the drive are gone. The drive is kept as the text of row 26, and the
    // save below writes it into record 27 as "E: ".
    EXPECT_EQ(AppContext::current().foldersTable().txt(26), "E:");
    typeInto(edit(w, "txtrecl(14)"), "250");
    action(w, "mnusavepf")->trigger();
    EXPECT_EQ(dialogs->messages().last(), "Saved Successfully");
    EXPECT_FALSE(action(w, "mnucd")->isEnabled());
    EXPECT_EQ(fileBytes(kDriveFile).size(), 27 * 228);
    EXPECT_EQ(field(record(kDriveFile, 228, 15), 203, 5), "250  ");
    EXPECT_EQ(field(record(kDriveFile, 228, 27), 0, 3), "E: ");

    // Make again, answering No to the deletion: the records are written over.
    action(w, "mnumdpf")->trigger();
    // Writing over brings back the built-in rows, so both the 250 typed for row 14 and the drive
    // E: are lost.
    EXPECT_EQ(field(record(kDriveFile, 228, 15), 203, 5), "100  ");
    EXPECT_EQ(field(record(kDriveFile, 228, 27), 0, 3), "C: ");
}

TEST_F(FileAidTest, PathRecordKeepsBytesWithoutARole) {
    QByteArray raw = PathRecord::freshBytes();
    // Bytes 261 to 299 and byte 217 belong to no field this test sets. They are given odd values
    // so that an encode which rebuilt the record from its fields, instead of carrying the bytes it
    // was decoded from, would be caught.
    raw.replace(261, 39, QByteArray(39, '\x7f'));
    raw[217] = 'q';
    PathRecord r = PathRecord::decode(raw);
    r.FolderText = "C:\\x";
    const QByteArray out = r.encode();
    EXPECT_EQ(out.mid(200), raw.mid(200));
    EXPECT_EQ(out.left(4), "C:\\x");
    // Blanks around a length are dropped and an empty length becomes 0, which is how a row with no
    // length gets a number in its record.
    EXPECT_EQ(LengthAsDecimal(" 300 "), "300");
    EXPECT_EQ(LengthAsDecimal(""), "0");
}

TEST_F(FileAidTest, ShortPathFileFillsTheRowsItHoldsAndIsCompletedOnSave) {
    // The file written here is one record of 300 bytes where a full one has 47. Opening it may
    // fill row 0 only, and the save then has to add the other 46 from the texts in the window.
    PathRecord first;
    first.FolderText = "C:\\quenbar\\dba\\fat";  // row 0 also names the path file's folder
    first.LengthText = "77";
    first.FileNameText = "\\errrep99.dat";
    first.Drive = "E:";
    writeFile(kPathFile, first.encode());
    fcomdba* w = openFileAid();
    action(w, "mnuopenpf")->trigger();
    EXPECT_EQ(AppContext::current().fileAidTable().path(0), "C:\\quenbar\\dba\\fat\\errrep99.dat");
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(0), 77);
    EXPECT_EQ(edit(w, "txtcurdrv")->text(), "E: ");
    // Rows the file does not hold keep their texts.
    EXPECT_EQ(AppContext::current().fileAidTable().txt(28), "C:\\quenbar\\dba\\fat");
    EXPECT_EQ(AppContext::current().fileAidTable().recordLength(3), 300);

    action(w, "mnusavepf")->trigger();
    const QByteArray bytes = fileBytes(kPathFile);
    EXPECT_EQ(bytes.size(), 14100);
    EXPECT_EQ(bytes.left(300), first.encode());
    const QByteArray r29 = bytes.mid(28 * 300, 300);
    EXPECT_EQ(field(r29, 0, 200), padded("C:\\quenbar\\dba\\fat", 200));
    // These 28 bytes are three blanks, the length in five and the twenty bytes that follow it, so
    // a record added by a save matches one written by the make action.
    EXPECT_EQ(r29.mid(200, 28), QByteArray("   300       drv1         ::"));
    EXPECT_EQ(field(r29, 228, 30), padded("\\lumq1620.dat", 30));
    EXPECT_EQ(r29.mid(261), QByteArray(39, '\0'));
}

TEST_F(FileAidTest, MakeDefaultPathFileKeepsTheOldFileWhenNoNewOneCanBeWritten) {
    // A record length the file cannot be made with: the old file must not be deleted first.
    for (const char* length : {"0", "abc", "99999"}) {
        SCOPED_TRACE(length);
        fcomdba* w = openFileAid();
        writeFile(kPathFile, "mine");
        // Row 3's length is what the make action offers as the record length, and the OK answers
        // accept it. The three values stand for zero, no number at all and a number too large.
        // Each pass unloads the window, so the next one starts from the default length again.
        typeInto(edit(w, "txtrecl(3)"), length);
        dialogs->answer(vbOK);
        dialogs->answer(vbOK);
        dialogs->answer(vbYes);
        action(w, "mnumdpf")->trigger();
        EXPECT_EQ(fileBytes(kPathFile), "mine");
        EXPECT_FALSE(dialogs->messages().contains("Drive File Made Successfully"));
        unload(w);
    }
}

TEST_F(FileAidTest, ADefaultFileThatCannotBeWrittenWholeLeavesTheOldOne) {
    // The disk fills part-way through the new file: the old one stays as it was.
    fcomdba* w = openFileAid();
    writeFile(kPathFile, "mine");
    // Room for 1000 bytes takes three records of 300 but not a fourth, so the make action starts
    // well and fails on the way to 14100. The drive file, at 6156 bytes, does not fit either.
    setFreeDiskBytes(1000);
    dialogs->answer(vbOK);
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    action(w, "mnumdpf")->trigger();
    EXPECT_EQ(fileBytes(kPathFile), "mine");
    EXPECT_FALSE(dialogs->messages().contains("Drive File Made Successfully"));
    unload(w);

    fcomdba2* d = Forms::get<fcomdba2>(*context);
    // 17 characters 500 times make 8500 bytes, more than the 6156 that the 27 records take up. The
    // last 2344 bytes are what the check at the end expects to find unchanged.
    const QByteArray old = QByteArray("older drive file ").repeated(500);
    writeFile(kDriveFile, old);
    // Yes replaces the file and No writes over its records; on a full disk both ways have to leave
    // the old bytes alone.
    for (int16_t answer : {vbYes, vbNo}) {
        dialogs->answer(answer);
        action(d, "mnumdpf")->trigger();
        EXPECT_EQ(fileBytes(kDriveFile), old) << answer;
    }
    setFreeDiskBytes(-1);
    // No keeps what lies after the rows it writes.
    dialogs->answer(vbNo);
    action(d, "mnumdpf")->trigger();
    EXPECT_EQ(fileBytes(kDriveFile).size(), old.size());
    EXPECT_EQ(fileBytes(kDriveFile).mid(27 * 228), old.mid(27 * 228));
}

// Paths typed into FILE AID and not saved are asked about on every way out, as a list's names
// are: Yes saves them into the path file, No drops them (the table goes back to what it held),
// Cancel keeps the window with them. OpenPathFile, which puts the file's rows in their place,
// asks too.
class FileAidWaysOut : public FileAidTest {
protected:
    // A File menu item as a keyboard user takes it: Alt+F, the arrow keys to the item, Enter.
    void pickFromFile(QWidget* w, const QString& caption) {
        // The keys open the menu only in the active window, so the helper waits for that. An
        // ASSERT here leaves the helper and not the test, so a failure is reported while the
        // calling test goes on.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
        QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(m, nullptr) << "no File menu opened; active " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none")
                              << " focus " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // Down is pressed at most ten times, so a caption that is not in the menu ends in a failed
        // check and not in an endless loop. The caption is compared with its ampersand, as in
        // "&Close".
        for (int i = 0; i < 10 && !(m->activeAction() && m->activeAction()->text() == caption); ++i)
            QTest::keyClick(m, Qt::Key_Down);
        ASSERT_NE(m->activeAction(), nullptr);
        ASSERT_EQ(m->activeAction()->text(), caption);
        QTest::keyClick(m, Qt::Key_Return);
        // The menu gone, the window has the keys again.
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        processEvents();
    }
};

TEST_F(FileAidWaysOut, TypedPathsAreAskedAboutAndCancelKeepsThem) {
    enum class Way { CloseMenu, TitleBar, MainWindowCloses, OpenPathFile };
    // Nine of the twelve pairs of a way and an answer are tried. Each way has a Cancel, because
    // that is where typed paths must outlive the attempt to leave.
    const struct {
        const char* name;
        Way way;
        int16_t answer;
    } cases[] = {
        {"Close, Yes", Way::CloseMenu, vbYes},          {"Close, Cancel", Way::CloseMenu, vbCancel},
        {"title bar, No", Way::TitleBar, vbNo},         {"title bar, Cancel", Way::TitleBar, vbCancel},
        {"main window, Cancel", Way::MainWindowCloses, vbCancel}, {"main window, Yes", Way::MainWindowCloses, vbYes},
        {"OpenPathFile, No", Way::OpenPathFile, vbNo},  {"OpenPathFile, Yes", Way::OpenPathFile, vbYes},
        {"OpenPathFile, Cancel", Way::OpenPathFile, vbCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fcomdba* w = openFileAid();
        pickFromFile(w, "&MakeDefaultPathFile");
        // The file as made, with 300 in row 9; after a Cancel it must still be the same, byte for
        // byte.
        const QByteArray made = fileBytes(kPathFile);
        typeInto(edit(w, "txtrecl(9)"), "400");
        ASSERT_EQ(AppContext::current().fileAidTable().recordLength(9), 400);
        dialogs->asked.clear();
        dialogs->answer(c.answer);
        switch (c.way) {
        case Way::CloseMenu: pickFromFile(w, "&Close"); break;
        case Way::TitleBar: w->close(); break;
        case Way::MainWindowCloses: Forms::unloadAll(); break;
        case Way::OpenPathFile: pickFromFile(w, "OpenPathFile"); break;
        }
        processEvents();
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().first(), "Do You Want To Save?");
        // No answer left over shows that the scripted one was really used.
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        const QString stored = field(record(kPathFile, 300, 10), 203, 5);
        if (c.answer == vbCancel) {
            EXPECT_EQ(fileBytes(kPathFile), made);
            ASSERT_TRUE(Forms::isLoaded<fcomdba>());
            EXPECT_EQ(edit(w, "txtrecl(9)")->text(), "400");
            EXPECT_EQ(AppContext::current().fileAidTable().recordLength(9), 400);
        } else {
            EXPECT_EQ(stored, c.answer == vbYes ? "400  " : "300  ");
            // Left the window, or the file's rows now stand in the boxes.
            EXPECT_EQ(Forms::isLoaded<fcomdba>(), c.way == Way::OpenPathFile);
            // The table gives 400 only when the paths were saved and then read back by
            // OpenPathFile. After "Close, Yes" the file holds 400, but the window is gone and the
            // table is at its built-in 300.
            EXPECT_EQ(AppContext::current().fileAidTable().recordLength(9), c.way == Way::OpenPathFile && c.answer == vbYes ? 400 : 300);
        }
        // Saved or dropped, the paths are asked about no more; kept, a No drops them.
        dialogs->asked.clear();
        // Only a Cancel leaves typed paths behind, so only then does the unload ask once more and
        // need an answer.
        if (c.answer == vbCancel) dialogs->answer(vbNo);
        unload(Forms::find<fcomdba>());
        EXPECT_FALSE(Forms::isLoaded<fcomdba>());
        EXPECT_EQ(dialogs->messages().size(), c.answer == vbCancel ? 1 : 0);
        // Without this the next pass would find a path file, and its make action would ask whether
        // to replace it.
        QFile::remove(host(kPathFile));
    }
}

// Another copy saves the path file while this window shows it: a row only they changed is kept
// (and shown) without a question, and only a row both changed is asked about, by its number.
TEST_F(FileAidWaysOut, AnotherCopysSaveIsComparedRowByRow) {
    const struct {
        const char* name;
        int ourRow;      // the box row we type into; they change row 9 (record 10)
        int16_t answer;  // 0: nothing asked
    } cases[] = {{"another row", 11, 0}, {"the same row, Yes", 9, vbYes}, {"the same row, No", 9, vbNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fcomdba* w = openFileAid();
        pickFromFile(w, "&MakeDefaultPathFile");
        pickFromFile(w, "OpenPathFile");
        // The other copy's save: record 10's length.
        FileAidTable theirs;
        theirs.takeLoadCopy();
        // The other copy is a second table with no window, put through the same open and save
        // functions. It must read the file before it saves, so that row 9 is its only change.
        ASSERT_EQ(OpenPathFile(theirs), 0);
        theirs.setTxtrecl(9, QStringLiteral("444"));
        ASSERT_EQ(SavePathFile(theirs), 0);
        typeInto(edit(w, QStringLiteral("txtrecl(%1)").arg(c.ourRow)), "555");
        dialogs->asked.clear();
        if (c.answer) dialogs->answer(c.answer);
        pickFromFile(w, "SavePathFile");
        const QStringList boxes = dialogs->messages();
        // The first four characters are cut off because the questions begin with differing row
        // names. What is left is their common ending, which picks them out from the other messages
        // the save shows.
        const QString asked = changedQuestion(QString()).mid(4);
        const auto questions = std::count_if(boxes.begin(), boxes.end(), [&](const QString& b) { return b.endsWith(asked); });
        EXPECT_EQ(questions, c.answer ? 1 : 0) << boxes.join(u'|').toStdString();
        if (c.answer) {
            // The box typed into is row 9, but the question names the record, counted from 1, so
            // it says "Row 10".
            EXPECT_TRUE(boxes.last().startsWith("Row 10 (") && boxes.last().contains("of the path file's table was changed"))
                << boxes.last().toStdString();
        }
        const QString row10 = field(record(kPathFile, 300, 10), 203, 5), row12 = field(record(kPathFile, 300, 12), 203, 5);
        // Yes takes the other copy's 444 and No writes our 555 over it. When we typed into row 11
        // instead, nothing is asked: record 10 keeps 444 and record 12 gets 555.
        EXPECT_EQ(row10, c.answer == vbNo ? "555  " : "444  ");
        if (!c.answer) { EXPECT_EQ(row12, "555  "); }
        // What the file holds now stands in the boxes.
        EXPECT_EQ(edit(w, "txtrecl(9)")->text().trimmed(), row10.trimmed());
        dialogs->asked.clear();
        unload(Forms::find<fcomdba>());
        EXPECT_TRUE(dialogs->messages().isEmpty()) << "the save left something to ask about";
        QFile::remove(host(kPathFile));
    }
}
