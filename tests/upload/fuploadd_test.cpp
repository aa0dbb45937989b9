// The UPLOAD DATA window driven as a user drives it: lists, menus, keys.
#include "uploadwindow.h"

#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "upload/fuploadd.h"
#include "upload/muploadd.h"
#include "widgettools.h"

#include <QAction>
#include <QGuiApplication>
#include <QTest>

using plat::TwipsRect;

// Only the class list is filled on opening; the five lists that depend on earlier choices stay
// disabled and empty until then.
TEST_F(UploadWindowTest, AFreshWindowListsTheClassesAndWaitsForAChoice) {
    InstallUpload(*context);
    fuploadd* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "UPLOAD DATA");
    const QStringList classes = itemsOf(w->cmbclass);
    ASSERT_EQ(classes.size(), 23);
    // Items are padded with blanks to 15 characters, so the tests must choose them with the
    // padding.
    EXPECT_EQ(classes.first(), "Class 1        ");
    EXPECT_TRUE(w->cmbclass->isEnabled());
    for (QComboBox* c : {w->cmbsub, w->cmbuno, w->cmbpno, w->cmbtopage, w->cmberrpno}) {
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_EQ(c->count(), 0) << c->objectName().toStdString();
    }
    EXPECT_TRUE(editor(w).isEmpty());
    EXPECT_TRUE(w->txtwait[0]->isHidden());
    EXPECT_TRUE(w->txtwait[1]->isHidden());
    EXPECT_TRUE(w->items.value("mnuqb(0)")->isChecked());
    EXPECT_FALSE(w->items.value("mnuqb(1)")->isChecked());
    EXPECT_EQ(w->model().txtcfolder, "c00");
    EXPECT_EQ(w->model().kind(), 1);

    // The question bank items act as one choice: picking 19 takes the check mark off 0.
    trigger(w, "mnuqb(19)");
    EXPECT_FALSE(w->items.value("mnuqb(0)")->isChecked());
    EXPECT_TRUE(w->items.value("mnuqb(19)")->isChecked());
    EXPECT_EQ(w->model().questionBank, 19);
}

// A clip name joins the class folder, the subject's short name, the page number in three digits
// and the slot's kind, so page 7 gives c02Eng007au1.wav.
TEST_F(UploadWindowTest, ChoosingAClassFillsTheSubjectsAndMakeClipFilesListsTwentySlots) {
    InstallUpload(*context);
    fuploadd* w = open();
    choose(w->cmbclass, "Class 7        ");
    EXPECT_EQ(w->model().txtcfolder, "c02");
    EXPECT_EQ(w->model().classItem, 7);
    ASSERT_TRUE(w->cmbsub->isEnabled());
    EXPECT_EQ(itemsOf(w->cmbsub).first(), "01. English    ");
    choose(w->cmbsub, "01. English    ");
    // The page number goes straight into the model, since this test makes no choice in the unit or
    // page lists.
    w->model().txtpno = "7";
    trigger(w, "mnuclips(3)");
    const QStringList lines = UploadLines(w->model().txtmsg);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.at(0), "25AU0100/c02Eng007au1.wav");
    // Slot numbers are 25 plus the position in the list: position 4 gives 29 and position 19 gives
    // 44.
    EXPECT_EQ(lines.at(4), "29DO0100/c02Eng007do1.doc");
    EXPECT_EQ(lines.at(19), "44VI0100/c02Eng007vi4.avi");
    EXPECT_TRUE(editor(w).startsWith("25AU0100/c02Eng007au1.wav\n"));
    EXPECT_TRUE(w->items.value("mnuclips(3)")->isChecked());
}

TEST_F(UploadWindowTest, EnterOnTheTwentySeventhLineAppendsOneTemplate) {
    writeBook({fullPage(1, 1), fullPage(2, 1)});
    InstallUpload(*context);
    fuploadd* w = open();
    choose(w->cmbclass, "Class 6        ");
    choose(w->cmbsub, "01. English    ");
    choose(w->cmbuno, "1");
    choose(w->cmbpno, "NewPage(s)");
    ASSERT_TRUE(editor(w).startsWith(QString(60, u'-')));
    w->txtmsg->moveCursor(QTextCursor::End);
    // Setting the counter to 26 saves typing a whole page: the first Enter takes it to 27 and the
    // second one ends the page.
    w->model().txtlno = "26";
    QTest::keyClicks(w->txtmsg, "Rivers");
    EXPECT_EQ(w->txtchrno->text(), "6");
    const int before = int(UploadLines(editor(w)).size());
    QTest::keyClick(w->txtmsg, Qt::Key_Return);
    EXPECT_EQ(w->txtlno->text(), "27");
    EXPECT_EQ(w->txtchrno->text(), "0");
    QTest::keyClicks(w->txtmsg, "Lakes");
    // The 27th line's Enter: the page ends and the next page's header follows.
    QTest::keyClick(w->txtmsg, Qt::Key_Return);
    const QStringList lines = UploadLines(editor(w));
    // Lakes takes one of the five new lines; the other four come from the end of the page and the
    // next page's header.
    ASSERT_EQ(lines.size(), before + 5);
    EXPECT_EQ(lines.at(before - 1), "Rivers");
    EXPECT_EQ(lines.at(before), "Lakes");
    EXPECT_EQ(lines.at(before + 1), "#");
    EXPECT_EQ(lines.at(before + 3), "/003/01/READ/NewPage Tittle ");
    EXPECT_EQ(w->txtlno->text(), "3");
    // One Enter, one template: the next Enter only counts.
    QTest::keyClicks(w->txtmsg, "ab");
    QTest::keyClick(w->txtmsg, Qt::Key_Return);
    EXPECT_EQ(w->txtlno->text(), "4");
    // One line more than after the template, where a second template would have added several.
    EXPECT_EQ(UploadLines(editor(w)).size(), before + 6);
}

TEST_F(UploadWindowTest, ClickingTheCharacterCounterCountsTheSelection) {
    InstallUpload(*context);
    fuploadd* w = open();
    // setPlainText leaves the cursor at the start with nothing selected, so the click has an empty
    // selection to work from.
    w->txtmsg->setPlainText("ab\ncd");
    QTest::mouseClick(w->txtchrno, Qt::LeftButton);
    EXPECT_EQ(w->txtlno->text(), "1");
    EXPECT_EQ(w->txtchrno->text(), "2");
    w->txtmsg->clear();
    QTest::mouseClick(w->txtchrno, Qt::LeftButton);
    EXPECT_EQ(w->txtlno->text(), "0");
    EXPECT_EQ(w->txtchrno->text(), "0");
}

// The first tick comes without a request and must leave the window loaded; the second finds
// closeAsked set and unloads it.
TEST_F(UploadWindowTest, TheSelfUnloadWaitsForItsRequest) {
    InstallUpload(*context);
    fuploadd* w = open();
    fireTimer(w->Timer1);
    EXPECT_TRUE(plat::Forms::isLoaded<fuploadd>());
    w->model().closeAsked = true;
    fireTimer(w->Timer1);
    // Pending events are run first, so an unload that finishes through the event loop is done
    // before the check.
    processEvents();
    EXPECT_FALSE(plat::Forms::isLoaded<fuploadd>());
}

// The fixture's 15360 x 11520 twips screen: hu 115, wu 77.
TEST_F(UploadWindowTest, LayoutOnATestScreen) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const UploadLayout l = LayoutUploadForm(sm, screen, UploadHeights{});
    // Most positions are whole multiples of the two units: the editor starts at 10 x 77 = 770
    // across and 7 x 115 = 805 down, and its width is 15345 less 770 on both sides, 13805.
    EXPECT_EQ(l.window, TwipsRect(7.5, 0, 15345, 11508));
    EXPECT_EQ(l.txtmsg, TwipsRect(770, 805, 13805, 9208));
    const double lefts[] = {770, 2464, 4158, 5852, 7546, 9240};
    // Lists are 20 x 77 = 1540 wide and 22 x 77 = 1694 apart, so the second starts at 770 + 1694 =
    // 2464.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(l.lists[i], TwipsRect(lefts[i], 230, 1540, 345)) << i;
    EXPECT_EQ(l.txtlno, TwipsRect(11165, 230, 1540, 345));
    EXPECT_EQ(l.txtchrno, TwipsRect(13090, 230, 1540, 345));
    EXPECT_EQ(l.txtwait[0], TwipsRect(40, 805, 615, 495));
    // Mirrors the left box: 770 + 13805 + 115 = 14690, which leaves the same 40 twips to the
    // window's edge.
    EXPECT_EQ(l.txtwait[1], TwipsRect(14690, 805, 615, 495));
}

// A page upload holds the window for seconds with hundreds of pages: while it works, the WAIT
// boxes show over a wait cursor; both go when it is done.
TEST_F(UploadWindowTest, APageUploadShowsThatItIsAtWork) {
    QList<BookPageRecord> pages;
    for (int p = 1; p <= 3; ++p) pages << fullPage(p, 1);
    for (BookPageRecord& p : pages) p.ClassIndex = 5;
    writeBook(pages);
    InstallUpload(*context);
    fuploadd* w = open();
    ASSERT_NE(w, nullptr);
    w->show();
    // The filter below counts only events of a visible box, so the window has to be on screen
    // before the upload starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    choose(w->cmbclass, "Class 6        ");
    choose(w->cmbsub, "01. English    ");
    choose(w->cmbuno, "1");
    choose(w->cmbpno, "2");
    ASSERT_FALSE(editor(w).isEmpty());
    // The boxes are hidden again by the time the menu call returns, so a filter has to catch the
    // moment in between. It notes a show or paint event that arrives under the wait cursor, and
    // returns false so that the box still handles it.
    struct Seen : QObject {
        bool waitShownOverWaitCursor = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            if ((e->type() == QEvent::Show || e->type() == QEvent::Paint) && static_cast<QWidget*>(o)->isVisible() &&
                QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
                waitShownOverWaitCursor = true;
            return false;
        }
    } seen;
    w->txtwait[0]->installEventFilter(&seen);
    trigger(w, "mnunotes(2)");
    processEvents();
    EXPECT_FALSE(popup->shown.filter("Saved").isEmpty()) << popup->shown.join("|").toStdString() << dialogs->messages().join("|").toStdString();
    EXPECT_TRUE(seen.waitShownOverWaitCursor);
    // A null override cursor shows that each cursor set during the upload was also restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w->txtwait[0]->isHidden());
    EXPECT_TRUE(w->txtwait[1]->isHidden());
}
