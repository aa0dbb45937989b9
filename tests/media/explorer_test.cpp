// EXPLORER: the layout, the three lists following one another, the program's current drive and
// folder moving with them (the process's never), a drive that went away.
#include "viewersupport.h"
#include "widgettools.h"

#include "media/frmtest.h"
#include "platform/drivepaths.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace plat;

// One test checks the computed layout against fixed numbers; the others open the window over a
// small C: and D: tree and work it through list rows, key presses and drive choices. After each
// step they compare the rows shown with the program's current drive and folder. That drive and
// folder outlive the window, so the fixture sets them back before each test.
TEST(ExplorerLayout, WorkedNumbers) {
    const ExplorerLayout L = SizeExplorerForm(fixtureMetrics(), QSizeF(15360, 11520));
    EXPECT_EQ(L.window, TwipsRect(8, 6, 15345, 11508));
    EXPECT_EQ(L.dirdir, TwipsRect(385, 230, 3850, 4600));
    EXPECT_EQ(L.filelist, TwipsRect(4389, 230, 3850, 4600));
    EXPECT_EQ(L.drvdir.left, 385);
    EXPECT_EQ(L.drvdir.top, 5060);
    EXPECT_EQ(L.drvdir.width, 3850);
}

class ExplorerTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        makeDirs("C:\\quenbar\\maths");
        writeFile("C:\\quenbar\\notes.txt", "n");
        writeFile("C:\\quenbar\\.hidden", "h");
        makeDirs("D:\\books");
        writeFile("D:\\list.dat", "l");
        setCurrentDrive("C:");
        setCurrentFolder("C:\\");
    }
    // Row texts in list order, trimmed so that padding around a name does not count in the
    // comparisons.
    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().trimmed();
        return out;
    }
    // Opens a folder of dirdir as a user does: selects it and presses Enter.
    static void openFolder(frmtest* w, const QString& shown) {
        // Matching on the end of the text finds a row even with padding before its name. The first
        // match wins, so a name that ends another row's name could pick the wrong one.
        const QList<QListWidgetItem*> found = w->dirdir->findItems(shown, Qt::MatchEndsWith);
        // A failure here returns from this helper only; the calling test carries on.
        ASSERT_FALSE(found.isEmpty()) << shown.toStdString();
        w->dirdir->setCurrentItem(found.first());
        QTest::keyClick(w->dirdir, Qt::Key_Return);
    }
};

TEST_F(ExplorerTest, BrowsingMovesTheProgramsDriveAndFolderAndTheListsFollow) {
    const QString processDir = QDir::currentPath();
    frmtest* w = Forms::showOver<frmtest>(openerWindow());
    EXPECT_EQ(w->windowTitle(), "EXPLORER");
    EXPECT_EQ(itemsOf(w->drvdir), QStringList({"c:", "d:"}));
    EXPECT_EQ(w->drvdir->currentText(), "c:");
    EXPECT_EQ(texts(w->dirdir), QStringList({"C:\\", "quenbar"}));

    openFolder(w, "quenbar");
    EXPECT_EQ(currentFolder(), "C:\\quenbar");
    EXPECT_EQ(texts(w->dirdir), QStringList({"C:\\", "quenbar", "dba", "maths"}));
    EXPECT_EQ(texts(w->filelist), QStringList({".hidden", "notes.txt"}));
    // Choosing a file does nothing.
    w->filelist->setCurrentRow(1);
    QTest::keyClick(w->filelist, Qt::Key_Return);
    EXPECT_EQ(currentFolder(), "C:\\quenbar");

    choose(w->drvdir, "d:");
    EXPECT_EQ(currentDrive(), "D:");
    EXPECT_EQ(currentFolder(), "D:\\");
    EXPECT_EQ(texts(w->dirdir), QStringList({"D:\\", "books"}));
    EXPECT_EQ(texts(w->filelist), QStringList{"list.dat"});
    EXPECT_EQ(QDir::currentPath(), processDir);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(ExplorerTest, BackAndOpenAgainStartsAtTheFolderLastOpened) {
    frmtest* w = Forms::showOver<frmtest>(openerWindow());
    openFolder(w, "quenbar");
    openFolder(w, "maths");
    menuItem(w, "mnuback")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<frmtest>());
    context->requestViewer(openerWindow(), AppContext::Viewer::Explorer);
    // Back unloaded the first window, so the old pointer must not be used; the new one is looked
    // up.
    w = Forms::find<frmtest>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->dirPath(), "C:\\quenbar\\maths");
    // maths has no subfolders, so the rows end with the path itself, and its sibling dba is not
    // listed.
    EXPECT_EQ(texts(w->dirdir), QStringList({"C:\\", "quenbar", "maths"}));
}

TEST_F(ExplorerTest, ADriveThatWentAwayGivesTheEmptyMessageAndKeepsTheFolderLists) {
    // E: has to exist before the window opens for the drive list to offer it; it is removed only
    // afterwards.
    makeDirs("E:\\x");
    frmtest* w = Forms::showOver<frmtest>(openerWindow());
    openFolder(w, "quenbar");
    ASSERT_TRUE(QDir(host("E:\\")).removeRecursively());
    choose(w->drvdir, "e:");
    // Exactly one box with an empty text; no box at all would give a list without entries.
    EXPECT_EQ(popup->shown, QStringList{QString()});
    EXPECT_EQ(currentDrive(), "C:");
    EXPECT_EQ(currentFolder(), "C:\\quenbar");
    EXPECT_EQ(texts(w->dirdir), QStringList({"C:\\", "quenbar", "dba", "maths"}));
    EXPECT_EQ(texts(w->filelist), QStringList({".hidden", "notes.txt"}));
    // The drive box keeps the refused choice, so here it differs from the current drive, still C:.
    EXPECT_EQ(w->drvdir->currentText(), "e:");
}

// The window opens with the keys in the folder list, on the highlighted folder: the arrows and
// Enter browse at once, and Tab goes on to the files and the drives.
TEST_F(ExplorerTest, OpensWithTheKeysOnTheHighlightedFolder) {
    frmtest* w = Forms::showOver<frmtest>(openerWindow());
    // Qt reports no focus widget until one of the program's windows is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), w->dirdir);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(currentFolder(), "C:\\quenbar");
    EXPECT_EQ(texts(w->filelist), QStringList({".hidden", "notes.txt"}));
    EXPECT_EQ(currentDrive(), "C:");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->filelist);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->drvdir);
}
