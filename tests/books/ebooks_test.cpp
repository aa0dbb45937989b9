/*
 * Drives the E-BOOKS form as a user would, through its boxes, menus, keys and the list editors
 * they open, and checks both the form and the files behind it. Class, subject, lesson and menu
 * boxes form a ladder: a choice in one fills and enables the next, and a change higher up empties
 * those below. "Add/Remove" opens the list editor of its box, and a row added there appears in the
 * box. The form's model, the selection and the file list in the context share state with the form,
 * so several tests set or read them directly.
 */
#include "ebooksfixture.h"

#include "listforms/f1210mnu.h"
#include "listforms/f1211cls.h"
#include "listforms/f1214sub.h"
#include "listforms/f1215les.h"
#include "listforms/f1217wte.h"
#include "lists/itemtext.h"
#include "platform/recordfile.h"
#include "platform/ui/twips.h"
#include "suite/mcommod1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWheelEvent>
#include <functional>

using namespace plat;

TEST_F(EBooksTest, ABooksRequestOpensTheFormWithOnlyAddRemove) {
    context->request(AppContext::Application::Books);  // what the home screen's picture asks
    f1205bks* b = Forms::find<f1205bks>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isWindow());
    EXPECT_EQ(b->windowTitle(), "E-BOOKS");
    EXPECT_EQ(itemsOf(b->cmbclass), QStringList{"Add/Remove"});
    EXPECT_EQ(b->cmbclass->currentText(), "");
    EXPECT_TRUE(b->cmbclass->isEnabled());
    // With no class chosen there is nothing to list further down, so the lower boxes start
    // disabled.
    for (QComboBox* c : {b->cmbsub, b->cmbuno, b->cmbmenu, b->cmbpno}) EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(b->cmbwtest->count(), 52);
    EXPECT_EQ(b->cmbmtest->count(), 48);
    EXPECT_EQ(b->cmbexm->count(), 52);
    EXPECT_EQ(b->model().txtpno, "0");
}

// Where the layout's worked example puts them on the fixture's 15360 x 11520 twips screen.
TEST_F(EBooksTest, TheFormStandsItsControlsWhereItsLayoutSays) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    const struct {
        QWidget* control;
        TwipsRect at;
    } placed[] = {
        {b->lbl[4], {462, 882, 1078, 345}},      {b->cmbpno, {1925, 1686, 1848, 315}},
        {b->txtsol[0], {4081, 1007.5, 7392, 1139.5}}, {b->optexam, {11781, 1686, 300, 255}},
        {b->chk1[0], {12235, 88, 1700, 255}},    {b->chk1[5], {13974, 479, 927.5, 255}},
        {b->txttoday, {5391, 490, 2400, 345}},
        {b->chkdel, {13706, 3986, 1078, 255}},   {b->cmbllen, {1925, 4561, 7392, 315}},
    };
    // The expected rectangles pass through toPixels(), so fractions such as 1007.5 twips are
    // rounded by the conversion instead of being worked out by hand in the table.
    for (const auto& p : placed) EXPECT_EQ(p.control->geometry(), toPixels(p.at)) << p.control->objectName().toStdString();
}

// The first thing a school does: a class, a subject, a lesson and a question menu into use.
TEST_F(EBooksTest, ListsAreTakenIntoUseDownTheTree) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    choose(b->cmbclass, "Add/Remove");
    ASSERT_TRUE(Forms::isLoaded<f1211cls>());
    addRow<f1211cls>(6);
    // A list entry is its shown text, 70 blanks and the record number. The blanks push the number
    // out of sight, while the code can still read it from the end of the entry.
    const QString class6 = QStringLiteral("1. 1st Class") + QString(70, ' ') + "6";
    EXPECT_EQ(itemsOf(b->cmbclass), (QStringList{class6, "Add/Remove"}));
    const QByteArray r6 = record(kClassList, 100, 6);
    // Offset 48 holds 1 while the class is in use and goes back to 0 when it is removed. Offset 34
    // holds the number of the set, which is 2 for a second set of the same class.
    EXPECT_EQ(getI16(r6, 48), 1);
    EXPECT_EQ(getI16(r6, 34), 1);
    EXPECT_EQ(getI16(r6, 74), 1);
    EXPECT_TRUE(isDir("C:\\quenbar\\dba\\cls\\c01\\01c01"));
    EXPECT_TRUE(isDir("C:\\quenbar\\12SGuest\\1. 1st Class"));

    choose(b->cmbclass, class6);
    EXPECT_TRUE(b->cmbsub->isEnabled());
    EXPECT_EQ(itemsOf(b->cmbsub), QStringList{"Add/Remove"});
    choose(b->cmbsub, "Add/Remove");
    ASSERT_TRUE(Forms::isLoaded<f1214sub>());
    addRow<f1214sub>(1);
    const QString english = item(1, "English", 1);
    EXPECT_EQ(itemsOf(b->cmbsub), (QStringList{english, "Add/Remove"}));
    EXPECT_TRUE(isDir("C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga"));

    choose(b->cmbsub, english);
    choose(b->cmbuno, "Add/Remove");
    ASSERT_TRUE(Forms::isLoaded<f1215les>());
    // Only choosing a lesson may create its title files. If filling the list did so, every visit
    // would leave files behind for lessons nobody opened.
    EXPECT_TRUE(filesUnder("C:\\quenbar", "*recl.dat").isEmpty());  // listing lessons writes no title
    EXPECT_EQ(b->txtsol[0]->text(), "");
    addRow<f1215les>(1);
    const QString lesson1 = item(1, "Lesson 1", 1);
    EXPECT_EQ(itemsOf(b->cmbuno), (QStringList{lesson1, "Add/Remove"}));

    choose(b->cmbuno, lesson1);
    // The lesson has no title yet, so choosing it writes a default one and shows it.
    EXPECT_EQ(b->txtsol[0]->text(), "Enter Lesson Name");
    // The title on show is what its files now hold: nothing to save.
    EXPECT_FALSE(b->model().titleSaveNeeded);
    // The record is 12 bytes: the number 1, then the title's length, then zeros. "Enter Lesson
    // Name" has 17 characters, and its text starts at byte 4 of the heading file.
    QByteArray recl(12, '\0');
    putI16(recl, 0, 1);
    putI16(recl, 2, 17);
    EXPECT_EQ(fileBytes(lessonSet() + "\\les01recl.dat"), recl);
    EXPECT_EQ(fileBytes(lessonSet() + "\\les01hdg.dat").mid(4, 17), "Enter Lesson Name");
    EXPECT_EQ(itemsOf(b->cmbmenu), QStringList{"Add/Remove"});

    choose(b->cmbmenu, "Add/Remove");
    ASSERT_TRUE(Forms::isLoaded<f1210mnu>());
    addRow<f1210mnu>(6);
    EXPECT_EQ(itemsOf(b->cmbmenu), (QStringList{item(1, "Blanks", 6), "Add/Remove"}));
    EXPECT_TRUE(isDir(lessonSet() + "\\01mnu06"));
}

// A keyboard user goes through a box by its arrows, a typed letter or the wheel: "Add/Remove" only
// shows as they pass over it (the boxes below it empty, as for any entry), and its list editor
// opens when it is chosen: Enter on the box, or a choice in the open list.
TEST_F(EBooksTest, AddRemoveOpensItsEditorWhenChosenNotWhileTheKeysPassOverIt) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    climbLadder(b, Ladder::Lesson);
    choose(b->cmbmenu, "Add/Remove");
    addRow<f1210mnu>(6);
    choose(b->cmbmenu, item(1, "Blanks", 6));
    // The focused widget is looked up when the step runs, not when the table is built, because
    // focus moves from box to box between cases.
    const auto key = [](Qt::Key k) { return [k] { QTest::keyClick(QApplication::focusWidget(), k); }; };
    const auto wheelDown = [] {
        QWidget* box = QApplication::focusWidget();
        const QPointF at = QRectF(box->rect()).center();
        // An angle of -120 is one notch of the wheel towards the user, which moves the box down by
        // one entry.
        QWheelEvent turn(at, box->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &turn);
    };
    // The cases run from the lowest box to the highest. Passing over "Add/Remove" empties the
    // boxes below, so starting at the class would leave the other three without an entry to move
    // away from. The typed A works because the real entries begin with a digit.
    const struct {
        const char* what;
        QComboBox* box;
        std::function<void()> step;
        std::function<bool()> opened;
        std::function<void()> close;
    } cases[] = {
        {"Menu, Down", b->cmbmenu, key(Qt::Key_Down), [] { return Forms::isLoaded<f1210mnu>(); }, [] { Forms::unload<f1210mnu>(); }},
        {"Lesson, Down", b->cmbuno, key(Qt::Key_Down), [] { return Forms::isLoaded<f1215les>(); }, [] { Forms::unload<f1215les>(); }},
        {"Subject, a typed A", b->cmbsub, key(Qt::Key_A), [] { return Forms::isLoaded<f1214sub>(); }, [] { Forms::unload<f1214sub>(); }},
        {"Class, the wheel", b->cmbclass, wheelDown, [] { return Forms::isLoaded<f1211cls>(); }, [] { Forms::unload<f1211cls>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Back in E-BOOKS, which the list editor left.
        b->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(b));
        c.box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.box);
        // If the box already showed "Add/Remove", the step would prove nothing.
        ASSERT_NE(c.box->currentText(), kAddRemove);
        c.step();
        processEvents();
        ASSERT_EQ(c.box->currentText(), kAddRemove);
        // Showing the entry is not choosing it. The editor may open only after the Return key
        // below.
        EXPECT_FALSE(c.opened());
        // The boxes below belonged to the entry left.
        if (c.box != b->cmbmenu) {
            EXPECT_FALSE(b->cmbmenu->isEnabled());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        processEvents();
        EXPECT_TRUE(c.opened());
        c.close();
        processEvents();
    }

    // Up to a class again, which lists its subjects; then "Add/Remove" chosen in the open list.
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    b->cmbclass->setFocus();
    // Moving back up to a real entry takes effect at once and lists its subjects. Only
    // "Add/Remove" waits for Enter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(b->cmbclass->currentText(), item(1, "1st Class", 6));
    EXPECT_TRUE(b->cmbsub->isEnabled());
    EXPECT_FALSE(Forms::isLoaded<f1211cls>());
    QTest::mouseClick(b->cmbclass, Qt::LeftButton);
    // The list opens with a delay on some platforms, and keys sent before it is visible would be
    // lost.
    ASSERT_TRUE(QTest::qWaitFor([b] { return b->cmbclass->view()->isVisible(); }));
    QTest::keyClick(b->cmbclass->view(), Qt::Key_Down);
    QTest::keyClick(b->cmbclass->view(), Qt::Key_Return);
    processEvents();
    EXPECT_EQ(b->cmbclass->currentText(), kAddRemove);
    EXPECT_TRUE(Forms::isLoaded<f1211cls>());
}

TEST_F(EBooksTest, SecondSetRemovalAndTakingBack) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    choose(b->cmbclass, "Add/Remove");
    addRow<f1211cls>(6);
    choose(b->cmbclass, "Add/Remove");
    // Answers are queued before the step that asks, because the question comes up while addRow()
    // is still running.
    dialogs->answer(vbYes);
    addRow<f1211cls>(6);
    EXPECT_EQ(dialogs->messages(), QStringList{"1st Class Already Exist.Do You Want One More Set?"});
    EXPECT_EQ(getI16(record(kClassList, 100, 53), 34), 2);
    // The second set gets record 53, and record 1 keeps that number at offset 52. At 100 bytes a
    // record the file is then 5300 bytes long.
    EXPECT_EQ(getI16(record(kClassList, 100, 1), 52), 53);
    EXPECT_TRUE(isDir("C:\\quenbar\\dba\\cls\\c01\\02c01"));
    EXPECT_EQ(itemsOf(b->cmbclass), (QStringList{item(1, "1st Class", 6), item(2, "1st Class", 6), "Add/Remove"}));

    choose(b->cmbclass, "Add/Remove");
    dialogs->answer(vbNo);
    dialogs->answer(vbYes);
    addRow<f1211cls>(6, 1);
    EXPECT_EQ(itemsOf(b->cmbclass), (QStringList{item(1, "1st Class", 6), "Add/Remove"}));
    // Removal only clears the in-use mark. The record and the folder stay, which is what makes it
    // possible to take the old set back below.
    EXPECT_EQ(getI16(record(kClassList, 100, 53), 48), 0);
    EXPECT_TRUE(isDir("C:\\quenbar\\dba\\cls\\c01\\02c01"));

    choose(b->cmbclass, "Add/Remove");
    // The list of questions is emptied so that the check sees only the one asked by the last step.
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    addRow<f1211cls>(6);
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Add Old : 2. 1st Class?"});
    EXPECT_EQ(itemsOf(b->cmbclass), (QStringList{item(1, "1st Class", 6), item(2, "1st Class", 6), "Add/Remove"}));
    // Still 53 records: taking the old set back reuses its record and does not append another.
    EXPECT_EQ(fileBytes(kClassList).size(), 5300);
}

TEST_F(EBooksTest, SaveWritesAnEditedLessonTitle) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    climbLadder(b, Ladder::Lesson);
    b->txtsol[0]->setText("Our Village");
    b->mnusave->trigger();
    EXPECT_FALSE(b->model().titleSaveNeeded);
    // The stored length follows the new title: "Our Village" has 11 characters, where the default
    // had 17. Reading relies on it, since the heading file may still hold the end of a longer old
    // title.
    EXPECT_EQ(getI16(fileBytes(lessonSet() + "\\les01recl.dat"), 2), 11);
    EXPECT_EQ(fileBytes(lessonSet() + "\\les01hdg.dat").mid(4, 11), "Our Village");
    // Choosing the lesson again reads it back.
    b->txtsol[0]->clear();
    choose(b->cmbuno, item(1, "Lesson 1", 1));
    EXPECT_EQ(b->txtsol[0]->text(), "Our Village");

    // A Hindi title the record cannot keep is refused: the files stay and the mark stays for a later save.
    const QByteArray recl = fileBytes(lessonSet() + "\\les01recl.dat");
    const QByteArray hdg = fileBytes(lessonSet() + "\\les01hdg.dat");
    b->txtsol[0]->setText(QStringLiteral("हमारा गाँव"));
    dialogs->asked.clear();
    b->mnusave->trigger();
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("The lesson title: \"हमारा गाँव\" holds characters that can't be stored (\"ह\", \"म\", \"ा\" and more): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")});
    EXPECT_TRUE(b->model().titleSaveNeeded);
    EXPECT_EQ(fileBytes(lessonSet() + "\\les01recl.dat"), recl);
    EXPECT_EQ(fileBytes(lessonSet() + "\\les01hdg.dat"), hdg);
}

TEST_F(EBooksTest, DataFlowShowsTheOpenedFiles) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    EXPECT_TRUE(b->cmbllen->isHidden());
    b->mnudflow->trigger();
    EXPECT_FALSE(b->cmbllen->isHidden());
    b->mnudflow->trigger();
    EXPECT_TRUE(b->cmbllen->isHidden());
    FileInfo note;
    note.FullPath = "Not made Folder(x)";
    AddToFileList(context->fileList(), note);
    // The box takes in notes even while it is hidden, and the form's own opening has added none.
    EXPECT_EQ(itemsOf(b->cmbllen), QStringList{"Not made Folder(x)"});
}

// The list lives in the context; a routine that notes a file makes no window, and the form
// shows what was noted once it opens.
TEST_F(EBooksTest, NotingAnOpenedFileMakesNoWindow) {
    ASSERT_FALSE(Forms::isLoaded<f1205bks>());
    FileInfo note;
    note.FullPath = "x";
    AddToFileList(context->fileList(), note);
    EXPECT_FALSE(Forms::isLoaded<f1205bks>());
    EXPECT_EQ(context->fileList().items(), QStringList{"x"});
    EXPECT_EQ(itemsOf(Forms::show<f1205bks>(*context)->cmbllen), QStringList{"x"});
    Forms::unload<f1205bks>();
    processEvents();
    // The file list outlives the form, but the selection must stop counting as shown once the form
    // is gone.
    EXPECT_FALSE(context->selection().isShown());
}

TEST_F(EBooksTest, WeeklySelectorOpensTheTestsOfTheQuestionOnShow) {
    f1205bks* b = Forms::show<f1205bks>(*context);
    b->optwtest->click();
    // A refused click has to undo the mark the click itself set, or the form would show tests as
    // selected with no class chosen.
    EXPECT_FALSE(b->optwtest->isChecked());
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Class"});

    climbLadder(b, Ladder::Lesson);
    choose(b->cmbmenu, "Add/Remove");
    addRow<f1210mnu>(6);
    choose(b->cmbmenu, item(1, "Blanks", 6));
    // The menu shows its new question; with the number box emptied no question is on show.
    b->cmbpno->clear();
    // The question on show is kept in two places, the number box and txtpno in the model. Both are
    // reset here, and the steps below set them one at a time.
    b->model().txtpno = "0";
    dialogs->asked.clear();
    b->optwtest->click();
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Question Number"});

    // A question on show: its number and its weekly slots.
    b->cmbpno->addItem("3");
    b->cmbpno->setCurrentIndex(0);
    QList<bool> slotValues(52, false);
    // Slots are counted from 0 in this list and from 1 in the tests window, so slot 6 appears
    // there as chk1[7].
    slotValues[6] = true;
    context->selection().setTestSlots(TestSlots::Weekly, slotValues);
    b->optwtest->click();  // no question shown yet: only the check box
    EXPECT_FALSE(Forms::isLoaded<f1217wte>());
    EXPECT_TRUE(b->chk1[2]->isChecked());

    b->model().txtpno = "3";
    // Opening the tests asks a question first, so the answer must be waiting before the click.
    dialogs->answer(vbYes);
    b->optwtest->click();
    f1217wte* w = Forms::find<f1217wte>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtclass->text(), "1. 1st Class");
    EXPECT_EQ(w->txtsub->text(), "1. English");
    EXPECT_TRUE(w->chk1[7]->isChecked());
    EXPECT_FALSE(w->chk1[6]->isChecked());
    w->chk1[8]->setChecked(true);
    w->mnuclose->trigger();
    processEvents();
    // Checking chk1[8] in the window sets slot 7. Closing the window brings the change back to the
    // form, so slots 6 to 8 read true, true, false, and the form's chkasave box is ticked.
    EXPECT_EQ(b->testSlots(TestSlots::Weekly).mid(6, 3), (QList<bool>{true, true, false}));
    EXPECT_TRUE(b->chkasave->isChecked());
}
