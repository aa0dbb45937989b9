#include "listformsupport.h"
#include "widgettools.h"

#include "listforms/f1210mnu.h"
#include "listforms/f1211cls.h"
#include "listforms/f1213add.h"
#include "listforms/f1214sub.h"
#include "listforms/f1215les.h"
#include "listforms/f1216exm.h"
#include "listforms/f1217wte.h"
#include "listforms/f1218mte.h"
#include "listforms/listform.h"
#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"

#include "suite/mcommod1.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <functional>

using namespace plat;

class ListFormsTest : public ListOpsTest {
protected:
    template <class T = QWidget> static T* child(QWidget* w, const QString& name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QAction* action(QWidget* w, const QString& name) { return child<QAction>(w, name); }
    static QCheckBox* row(QWidget* w, int i) { return child<QCheckBox>(w, QStringLiteral("chk1(%1)").arg(i)); }
    static QLineEdit* box(QWidget* w, int i) { return child<QLineEdit>(w, QStringLiteral("txtwcnt(%1)").arg(i)); }
    static QString title(QWidget* w) { return child<QLabel>(w, "lblLabels(1)")->text(); }
    static bool shown(QWidget* w) { return w->isVisibleTo(w->window()); }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Text beyond the keyboard's keys arrives as an input method's commit, as a Hindi keyboard sends it.
    static void typeText(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QCoreApplication::sendEvent(w, &e);
    }
    // The e-books boxes as they stand when a list form opens from them.
    void choose(FakeBox& b, const QString& text) {
        if (!b.list.contains(text)) b.addItem(text);
        b.choose(text);
    }
    static void expectNear(const TwipsRect& got, double l, double t, double w, double h) {
        EXPECT_NEAR(got.left, l, 15);
        EXPECT_NEAR(got.top, t, 15);
        EXPECT_NEAR(got.width, w, 15);
        EXPECT_NEAR(got.height, h, 15);
    }
};

TEST_F(ListFormsTest, ClassesMenuMakesTheClassListAndShowsIt) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    EXPECT_EQ(f->windowTitle(), "CLASSES MENU");
    EXPECT_EQ(fileBytes(kClassList).size(), 5200);
    EXPECT_EQ(row(f, 6)->text(), "1st Class");
    EXPECT_EQ(title(f), "LIST OF CLASSES");
    EXPECT_FALSE(shown(box(f, 6)));
    EXPECT_TRUE(action(f, "mnulist")->isEnabled());
    EXPECT_TRUE(action(f, "mnudrv")->isEnabled());
    EXPECT_FALSE(action(f, "mnusavelist")->isEnabled());
    EXPECT_FALSE(action(f, "mnusavedrv")->isEnabled());
    EXPECT_EQ(row(f, 46)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_NE(row(f, 45)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(row(f, 1)->palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_TRUE(f->isWindow());
}

// Another copy adding a set has written part of its record past the ones record 1 counts: the
// list opens as every reader of a counted file takes it, the part being the add under way, and
// no damage is said; a rename saves and leaves the add's bytes to it.
TEST_F(ListFormsTest, AListOpenedWhileAnotherCopysAddIsHalfWrittenIsNoDamage) {
    Forms::showOver<f1211cls>(openerWindow(), *context);
    Forms::unloadAll();
    processEvents();
    const QByteArray half(40, 'h');
    writeFile(kClassList, fileBytes(kClassList) + half);
    dialogs->asked.clear();
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(row(f, 6)->text(), "1st Class");
    action(f, "mnulist")->trigger();
    QLineEdit* b = box(f, 6);
    b->selectAll();
    QTest::keyClicks(b, "Class One");
    action(f, "mnusavelist")->trigger();
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(trimField(getText(record(kClassList, 100, 6), 2, 30)), "Class One");
    EXPECT_TRUE(fileBytes(kClassList).endsWith(half));
}

TEST_F(ListFormsTest, ListFormsStandWhereTheLayoutPutsThem) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    // A caption runs on under its edit box (to 2662 + 1579), which stands above it while shown.
    expectNear(twipsOf(row(f, 1)), 853, 1075, 3388, 415);
    expectNear(twipsOf(box(f, 1)), 2662, 1075, 1579, 415);
    expectNear(twipsOf(row(f, 52)), 11362, 7435, 3388, 415);
    expectNear(twipsOf(box(f, 52)), 13171, 7435, 1579, 415);
    expectNear(twipsOf(child(f, "lblLabels(1)")), 5272, 115, 4800, 390);
    EXPECT_NEAR(twipsOf(child(f, "cmbpno")).left, 10187, 15);
    EXPECT_FALSE(shown(child(f, "lblLabels(0)")));
    EXPECT_FALSE(shown(box(f, 0)));

    f1218mte* m = Forms::showOver<f1218mte>(openerWindow(), *context);
    expectNear(twipsOf(row(m, 48)), 11362, 7025, 3388, 415);
    EXPECT_TRUE(shown(row(m, 48)));
    for (int i = 49; i <= 52; ++i) EXPECT_FALSE(shown(row(m, i)));
    EXPECT_EQ(row(m, 1)->font().pointSize(), 8);  // the designed 11 would cut names on this screen

    f1216exm* e = Forms::showOver<f1216exm>(openerWindow(), *context);
    EXPECT_NEAR(twipsOf(child(e, "lblLabels(1)")).left, 4356, 15);
    EXPECT_EQ(e->findChild<QComboBox*>("cmbpno"), nullptr);

    f1217wte* w = Forms::showOver<f1217wte>(openerWindow(), *context);
    expectNear(twipsOf(w->txtclass), 5272, 620, 4800, 330);
    expectNear(twipsOf(w->txtsub), 5272, 1065, 4800, 330);
    EXPECT_NEAR(twipsOf(row(w, 1)).top, 1510, 15);

    f1210mnu* mn = Forms::showOver<f1210mnu>(openerWindow(), *context);
    expectNear(twipsOf(row(mn, 14)), 4272, 1075, 3349, 415);
}

TEST_F(ListFormsTest, ClassNamesAreRenamedAndTheStatesFollow) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    action(f, "mnulist")->trigger();
    EXPECT_TRUE(shown(box(f, 6)));
    EXPECT_TRUE(action(f, "mnusavelist")->isEnabled());
    EXPECT_FALSE(action(f, "mnudrv")->isEnabled());
    QLineEdit* b = box(f, 6);
    b->selectAll();
    QTest::keyClicks(b, "Standard One Of The Big School");  // 30 typed, 25 taken
    EXPECT_EQ(b->text(), "Standard One Of The Big S");
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(trimField(getText(record(kClassList, 100, 6), 2, 30)), "Standard One Of The Big S");
    EXPECT_EQ(row(f, 6)->text(), "Standard One Of The Big S");
    EXPECT_FALSE(shown(b));
    EXPECT_FALSE(action(f, "mnusavelist")->isEnabled());
    EXPECT_TRUE(action(f, "mnudrv")->isEnabled());
}

TEST_F(ListFormsTest, ANameTheListCannotKeepIsRefusedAndNothingChanges) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    const QByteArray list = fileBytes(kClassList);
    const QStringList tree = driveTree();
    action(f, "mnulist")->trigger();
    QLineEdit* b = box(f, 6);
    b->selectAll();
    typeText(b, QStringLiteral("कक्षा एक"));
    dialogs->asked.clear();
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Row 6: \"कक्षा एक\" holds characters that can't be stored (\"क\", \"्\", \"ष\" and more): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")});
    EXPECT_EQ(fileBytes(kClassList), list);
    EXPECT_EQ(row(f, 6)->text(), "1st Class");
    // The boxes stay open for mending.
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(b->text(), QStringLiteral("कक्षा एक"));
    EXPECT_TRUE(action(f, "mnusavelist")->isEnabled());

    // An add of a row whose caption the list cannot keep changes neither the list, the box nor the folders.
    books->cls.addItem(kAddRemove);
    const QStringList entries = books->cls.list;
    dialogs->asked.clear();
    EXPECT_EQ(AddClass(*context, 6, QStringLiteral("कक्षा एक"), 0), 1);
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(fileBytes(kClassList), list);
    EXPECT_EQ(books->cls.list, entries);
    EXPECT_EQ(driveTree(), tree);

    // Accented Latin names are kept byte for byte.
    b->selectAll();
    typeText(b, QStringLiteral("Première Année"));
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(record(kClassList, 100, 6).mid(2, 14), QByteArray("Premi\xe8re Ann\xe9" "e"));
    EXPECT_EQ(row(f, 6)->text(), QStringLiteral("Première Année"));
    EXPECT_FALSE(action(f, "mnusavelist")->isEnabled());
}

TEST_F(ListFormsTest, LongNamesShowTheirStartAndCutCaptionsTheirWholeNameAsToolTip) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    action(f, "mnulist")->trigger();
    // "1St Play Group" and "Class/ExamName" fit their captions, which run on under the edit boxes;
    // a stored name of 30 wide capitals does not.
    for (int i : {1, 40, 4}) {
        SCOPED_TRACE(i);
        EXPECT_LE(row(f, i)->sizeHint().width(), row(f, i)->width());
        EXPECT_EQ(row(f, i)->toolTip(), "");
    }
    EXPECT_EQ(row(f, 1)->text(), "1St Play Group");
    EXPECT_EQ(row(f, 40)->text(), "Class/ExamName");
    EXPECT_EQ(row(f, 4)->text(), "LKG");
    box(f, 1)->setText("POSTGRADUATE ENVIRONMENTAL SC.");
    action(f, "mnusavelist")->trigger();
    action(f, "mnulist")->trigger();
    EXPECT_EQ(box(f, 1)->cursorPosition(), 0);
    EXPECT_GT(row(f, 1)->sizeHint().width(), row(f, 1)->width());
    EXPECT_EQ(row(f, 1)->toolTip(), row(f, 1)->text());
    // A renamed row that now fits drops its tool tip.
    box(f, 1)->setText("PG");
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(row(f, 1)->toolTip(), "");
}

// On the fixture's 1024 x 768 screen, while renaming, a caption such as "Class/ExamName" shows
// whole left of its edit box, and a name such as "Grado Séptimo" whole in the box.
TEST_F(ListFormsTest, NamesShowWholeBesideAndInTheirBoxesOnAProjectorScreen) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    action(f, "mnulist")->trigger();
    QCheckBox* c = row(f, 40);
    ASSERT_EQ(c->text(), "Class/ExamName");
    QStyleOptionButton opt;
    opt.initFrom(c);
    opt.text = c->text();
    const QRect label = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c);
    const int textRight = c->x() + label.left() + c->fontMetrics().horizontalAdvance(c->text());
    EXPECT_LE(textRight, box(f, 40)->x()) << "caption cut under its box";

    QLineEdit* b = box(f, 7);
    b->setFocus();
    b->selectAll();
    typeText(b, QStringLiteral("Grado Séptimo"));
    QStyleOptionFrame frame;
    frame.initFrom(b);
    frame.lineWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, b);
    const QRect inside = b->style()->subElementRect(QStyle::SE_LineEditContents, &frame, b);
    const int margins = 2 * 2;  // the line edit's own margin either side of the text
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), inside.width() - margins) << "name cut in its box";
}

TEST_F(ListFormsTest, AStoredNameLongerThanTheBoxTakesIsKeptWhole) {
    makeClassList();
    {
        RecordFile rf;
        ASSERT_TRUE(rf.open(kClassList, 100) && rf.lock());
        QByteArray r = rf.read(7);
        putText(r, 2, 30, "Thirty Characters In This Name");
        EXPECT_TRUE(rf.write(plat::Unshown::Afresh, 7, r));
    }
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    action(f, "mnulist")->trigger();
    EXPECT_EQ(box(f, 7)->text(), "Thirty Characters In This Name");
    QTest::keyClick(box(f, 7), Qt::Key_X);  // no room to grow
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(getText(record(kClassList, 100, 7), 2, 30), "Thirty Characters In This Name");
}

TEST_F(ListFormsTest, ClassDrivesAreEditedInTheirOwnState) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    action(f, "mnudrv")->trigger();
    EXPECT_EQ(box(f, 6)->text(), "C:");
    EXPECT_TRUE(shown(box(f, 6)));
    EXPECT_FALSE(action(f, "mnulist")->isEnabled());
    EXPECT_TRUE(action(f, "mnusavedrv")->isEnabled());
    box(f, 6)->setText("D:");
    box(f, 7)->setText("D");
    action(f, "mnusavedrv")->trigger();  // refused: row 7 holds no drive
    EXPECT_TRUE(action(f, "mnusavedrv")->isEnabled());
    EXPECT_EQ(getText(record(kClassList, 100, 6), 50, 2), "C:");
    box(f, 7)->setText("C:");
    dialogs->asked.clear();
    action(f, "mnusavedrv")->trigger();  // refused: no drive D under the drives root
    EXPECT_EQ(dialogs->messages(),
              QStringList{"Row 6: there is no drive D: (no folder \"d\" under the drives root). Nothing was saved."});
    EXPECT_TRUE(action(f, "mnusavedrv")->isEnabled());
    EXPECT_EQ(getText(record(kClassList, 100, 6), 50, 2), "C:");
    makeDirs("D:\\");
    action(f, "mnusavedrv")->trigger();
    EXPECT_EQ(getText(record(kClassList, 100, 6), 50, 2), "D:");
    EXPECT_FALSE(action(f, "mnusavedrv")->isEnabled());
    EXPECT_TRUE(action(f, "mnulist")->isEnabled());
    EXPECT_FALSE(shown(box(f, 6)));
}

TEST_F(ListFormsTest, ClickingARowOpensTheAddRemovePopUp) {
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    click(row(f, 6));
    f1213add* pop = Forms::find<f1213add>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->windowTitle(), "ADD / REMOVE");
    EXPECT_EQ(pop->row(), 6);
    EXPECT_EQ(pop->name(), "1st Class");
    EXPECT_EQ(pop->formNo(), 1);
    EXPECT_FALSE(row(f, 6)->isChecked());
    // A second row before choosing: the last one counts.
    click(row(f, 8));
    EXPECT_EQ(pop->row(), 8);
    click(pop->lbl1[2]);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1213add>());
    EXPECT_FALSE(Forms::isLoaded<f1211cls>());
    EXPECT_EQ(getI16(record(kClassList, 100, 8), 48), 0);
}

TEST_F(ListFormsTest, AddFromThePopUpPutsTheClassInUse) {
    books->cls.addItem(kAddRemove);
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    click(row(f, 6));
    click(Forms::find<f1213add>()->lbl1[0]);
    processEvents();
    EXPECT_EQ(getI16(record(kClassList, 100, 6), 48), 1);
    EXPECT_EQ(books->cls.list, (QStringList{class6(), kAddRemove}));
    EXPECT_FALSE(Forms::isLoaded<f1211cls>());
    EXPECT_FALSE(Forms::isLoaded<f1213add>());
}

// A class is in use with all its folders or not at all: a folder that can't be made is said,
// naming it, and the class stays out of the Class box; the next ADD offers to make its folders and
// put it back in use, and makes what was missing.
TEST_F(ListFormsTest, AClassWhoseFoldersCantBeMadeIsNotAddedAndTheNextAddMakesItWhole) {
    makeClassList();
    books->cls.addItem(kAddRemove);
    const QString classFolder = QStringLiteral("C:\\quenbar\\dba\\cls\\c01");
    writeFile(classFolder, "in the way");
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    click(row(f, 6));
    f1213add* pop = Forms::find<f1213add>();
    ASSERT_NE(pop, nullptr);
    dialogs->asked.clear();
    click(pop->lbl1[0]);
    processEvents();
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join('|').toStdString();
    EXPECT_EQ(dialogs->messages()[0], "Class Folders Not Made: " + classFolder +
                                          ": File exists. 1. 1st Class is not added; add it again once the folder can be made.");
    EXPECT_EQ(getI16(record(kClassList, 100, 6), 48), 0);
    EXPECT_EQ(books->cls.list, QStringList{kAddRemove});
    ASSERT_EQ(Forms::find<f1213add>(), pop) << "the pop-up closed with the failure";

    QFile::remove(host(classFolder));
    dialogs->asked.clear();
    dialogs->answer(vbYes);
    click(pop->lbl1[0]);
    processEvents();
    // Taking it back is the mend of its folders, and is asked as such.
    EXPECT_EQ(dialogs->messages(), QStringList{"1. 1st Class is out of use without its folder " + classFolder +
                                               ". Do You Want To Make Its Folders And Add It?"});
    EXPECT_EQ(getI16(record(kClassList, 100, 6), 48), 1);
    EXPECT_TRUE(isDir(classSet(1)));
    EXPECT_TRUE(isDir(classFolder + QStringLiteral("\\qahdgs")));
    EXPECT_TRUE(isDir(QStringLiteral("C:\\quenbar\\1Audios\\1. 1st Class")));
    EXPECT_EQ(books->cls.list, (QStringList{class6(), kAddRemove}));
}

// A class in use without its folders (the program ended between the list and the folders):
// ADD makes the missing folders, says so, and asks for no further set.
TEST_F(ListFormsTest, AddOnAClassInUseWithoutItsFoldersMakesThemWhole) {
    makeClassList();
    patch(kClassList, 6, 48, 1);
    patch(kClassList, 6, 34, 1);
    patch(kClassList, 6, 74, 1);
    ASSERT_FALSE(isDir(classSet(1)));
    f1211cls* f = Forms::showOver<f1211cls>(openerWindow(), *context);
    click(row(f, 6));
    dialogs->asked.clear();
    click(Forms::find<f1213add>()->lbl1[0]);
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"1st Class: Its Missing Folders Are Made"});
    EXPECT_TRUE(isDir(classSet(1)));
    EXPECT_FALSE(isDir(classSet(2)));
    EXPECT_EQ(classRecord(6).NumSets, 1);
    // Whole now: the next ADD asks for one more set, as for any class in use.
    f = Forms::showOver<f1211cls>(openerWindow(), *context);
    click(row(f, 6));
    dialogs->asked.clear();
    click(Forms::find<f1213add>()->lbl1[0]);
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{"1st Class Already Exist.Do You Want One More Set?"});
}

TEST_F(ListFormsTest, SubjectsFormCopiesTheDefaultsAndKeepsItsClass) {
    makeClassList();
    AddClass(*context, 6, "1st Class", 0);
    choose(books->cls, class6());
    choose(books->sub, kAddRemove);
    f1214sub* f = Forms::showOver<f1214sub>(openerWindow(), *context);
    EXPECT_EQ(fileBytes(subjectList()).size(), 5200);
    EXPECT_EQ(getI16(record(subjectList(), 100, 1), 34), 0);
    EXPECT_EQ(row(f, 1)->text(), "English");
    EXPECT_EQ(title(f), "1. 1st Class Subjects");
    EXPECT_FALSE(action(f, "mnusavelist")->isEnabled());

    // The e-books form moves to another class; the form still edits 1st Class.
    choose(books->cls, item(1, "2nd Class", 7));
    books->sub.clear();
    action(f, "mnulist")->trigger();
    box(f, 2)->setText("English Prose Book");
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(trimField(getText(record(subjectList(), 100, 2), 2, 30)), "English Prose Book");
    click(row(f, 1));
    click(Forms::find<f1213add>()->lbl1[0]);
    processEvents();
    EXPECT_EQ(getI16(record(subjectList(), 100, 1), 48), 1);
    EXPECT_TRUE(books->sub.list.isEmpty());
    EXPECT_TRUE(isDir(subjectSet()));
}

// An Add refused because another copy of the suite holds the list ("… in use …; try again")
// leaves SUBJECTS MENU or LESSONS MENU and its pop-up up: the teacher tries again there, and
// the second try adds and closes them as an Add does.
TEST_F(ListFormsTest, ARefusedAddKeepsTheListFormToTryAgain) {
    const struct {
        const char* name;
        std::function<ListForm*()> open;
        std::function<QString()> list;
        std::function<bool()> formLoaded;
    } forms[] = {
        {"SUBJECTS MENU",
         [&]() -> ListForm* {
             choose(books->cls, class6());
             choose(books->sub, kAddRemove);
             return Forms::showOver<f1214sub>(openerWindow(), *context);
         },
         [&] { return subjectList(); }, [] { return Forms::isLoaded<f1214sub>(); }},
        {"LESSONS MENU",
         [&]() -> ListForm* {
             choose(books->cls, class6());
             choose(books->sub, english());
             return Forms::showOver<f1215les>(openerWindow(), *context);
         },
         [&] { return lessonList(); }, [] { return Forms::isLoaded<f1215les>(); }},
    };
    subjectInUse();  // English of 1st Class; row 3 of each list not yet in use
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        ListForm* f = form.open();
        ASSERT_NE(f, nullptr);
        const QString list = form.list();
        ASSERT_EQ(getI16(record(list, 100, 3), 48), 0);
        click(row(f, 3));
        f1213add* pop = Forms::find<f1213add>();
        ASSERT_NE(pop, nullptr);
        {
            AnotherCopysLock other(host(list));
            ASSERT_TRUE(other.locked());
            setLockWait(30);
            dialogs->asked.clear();
            click(pop->lbl1[0]);
            processEvents();
            setLockWait(-1);
        }
        EXPECT_TRUE(saidInUseOnly("")) << form.name;
        ASSERT_TRUE(form.formLoaded()) << "the list form closed with the refusal";
        ASSERT_EQ(Forms::find<f1213add>(), pop);
        EXPECT_EQ(getI16(record(list, 100, 3), 48), 0);

        dialogs->asked.clear();
        click(pop->lbl1[0]);
        processEvents();
        EXPECT_EQ(getI16(record(list, 100, 3), 48), 1);
        EXPECT_FALSE(form.formLoaded());
        Forms::unloadAll();
        processEvents();
    }
}

// A class's, subject's or lesson's name becomes the name of its media folders: one with ":"
// would leave them never made, and every picture or clip of it failing. The save refuses it by
// its row and writes nothing; the box stays open for mending.
TEST_F(ListFormsTest, ANameThatCannotNameAFolderIsRefusedByItsRow) {
    const QString typed = QStringLiteral("Lección 1: Años y Niñez");
    const struct {
        const char* name;
        std::function<ListForm*()> open;
        std::function<QString()> list;
    } forms[] = {
        {"CLASSES MENU", [&]() -> ListForm* { return Forms::showOver<f1211cls>(openerWindow(), *context); },
         [] { return QString::fromLatin1(kClassList); }},
        {"SUBJECTS MENU",
         [&]() -> ListForm* {
             choose(books->cls, class6());
             choose(books->sub, kAddRemove);
             return Forms::showOver<f1214sub>(openerWindow(), *context);
         },
         [&] { return subjectList(); }},
        {"LESSONS MENU",
         [&]() -> ListForm* {
             choose(books->cls, class6());
             choose(books->sub, english());
             return Forms::showOver<f1215les>(openerWindow(), *context);
         },
         [&] { return lessonList(); }},
    };
    subjectInUse();
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        ListForm* f = form.open();
        ASSERT_NE(f, nullptr);
        const QByteArray before = fileBytes(form.list());
        action(f, "mnulist")->trigger();
        QLineEdit* b = box(f, 3);
        b->selectAll();
        typeText(b, typed);
        dialogs->asked.clear();
        action(f, "mnusavelist")->trigger();
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().constLast(),
                  QStringLiteral("Row 3, \"%1\": the name becomes the name of its folders, which can't hold \\ / : * or ?. "
                                 "Nothing was saved.")
                      .arg(typed));
        EXPECT_EQ(fileBytes(form.list()), before);
        EXPECT_TRUE(shown(b));
        EXPECT_EQ(b->text(), typed);
        // Mended, it saves.
        b->selectAll();
        typeText(b, QStringLiteral("Lección 1 Años y Niñez"));
        action(f, "mnusavelist")->trigger();
        EXPECT_EQ(trimField(getText(record(form.list(), 100, 3), 2, 30)), QStringLiteral("Lección 1 Años y Niñez"));
        Forms::unloadAll();
        processEvents();
    }
}

// SUBJECTS MENU opened on a full disk: the subjects list can't be made, said once with its cause.
TEST_F(ListFormsTest, SubjectsMenuOnAFullDiskSaysSoOnce) {
    makeClassList();
    AddClass(*context, 6, "1st Class", 0);
    choose(books->cls, class6());
    choose(books->sub, kAddRemove);
    dialogs->asked.clear();
    setFreeDiskBytes(0);
    f1214sub* f = Forms::showOver<f1214sub>(openerWindow(), *context);
    setFreeDiskBytes(-1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join('|').toStdString();
    EXPECT_TRUE(dialogs->messages()[0].contains("No space left on device")) << dialogs->messages()[0].toStdString();
    EXPECT_FALSE(exists(subjectList()) && fileBytes(subjectList()).isEmpty()) << "an empty list left behind";
    Forms::unloadAll();
    processEvents();

    // The defaults there, the class's own copy can't be written: said once too.
    ASSERT_EQ(MakeDefaultSubjects(), 0);
    dialogs->asked.clear();
    setFreeDiskBytes(0);
    f = Forms::showOver<f1214sub>(openerWindow(), *context);
    setFreeDiskBytes(-1);
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join('|').toStdString();
    EXPECT_TRUE(dialogs->messages()[0].contains("No space left on device")) << dialogs->messages()[0].toStdString();
    // The system's words name no file: the box names the list that was not written.
    EXPECT_TRUE(dialogs->messages()[0].contains(subjectList() + " could not be written", Qt::CaseInsensitive))
        << dialogs->messages()[0].toStdString();
}

// The pop-up is a window of the list form it was opened from: the window manager keeps it above
// that form, and it goes when the form goes, adding nothing.
TEST_F(ListFormsTest, ThePopUpBelongsToItsListFormAndGoesWithIt) {
    classInUse();
    choose(books->cls, class6());
    f1211cls* classes = Forms::showOver<f1211cls>(openerWindow(), *context);
    click(row(classes, 6));
    f1213add* pop = Forms::find<f1213add>();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->isWindow());
    EXPECT_EQ(pop->parentWidget(), classes);
    EXPECT_TRUE(pop->windowFlags() & Qt::Tool);
    EXPECT_TRUE(pop->isVisible());

    // A click in another list form takes the pop-up there, shown.
    f1214sub* f = Forms::showOver<f1214sub>(openerWindow(), *context);
    click(row(f, 1));
    EXPECT_EQ(Forms::find<f1213add>(), pop);
    EXPECT_EQ(pop->parentWidget(), f);
    EXPECT_TRUE(pop->isWindow());
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->formNo(), 2);
    Forms::unload(classes);
    processEvents();
    ASSERT_TRUE(Forms::isLoaded<f1213add>());

    const QByteArray subjects = fileBytes(subjectList());
    Forms::unload(f);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1213add>());
    EXPECT_EQ(fileBytes(subjectList()), subjects);
}

TEST_F(ListFormsTest, AdministratorCommandsWorkOnTheDefaultSubjects) {
    classInUse();
    choose(books->cls, class6());
    f1214sub* f = Forms::showOver<f1214sub>(openerWindow(), *context);
    const QString defaults = deflist::kSubjects;
    patch(defaults, 1, 48, 1);
    const QByteArray edited = fileBytes(defaults);
    dialogs->asked.clear();
    action(f, "mnugds(1)")->trigger();  // No
    EXPECT_EQ(dialogs->messages(), QStringList{"Default List Of Subjects Available.Do You Want To Make Again?"});
    EXPECT_EQ(fileBytes(defaults), edited);
    dialogs->answer(vbYes);
    action(f, "mnugds(1)")->trigger();
    EXPECT_EQ(dialogs->messages().last(), "List Of Subjects Ready");
    EXPECT_EQ(getI16(record(defaults, 100, 1), 48), 0);

    action(f, "mnulist")->trigger();
    action(f, "mnugds(2)")->trigger();
    EXPECT_EQ(title(f), "LIST OF SUBJECTS");
    EXPECT_TRUE(shown(box(f, 1)));
    EXPECT_FALSE(action(f, "mnusavelist")->isEnabled());  // default names are not the class's
    box(f, 3)->setText("Poetry");
    action(f, "mnugds(3)")->trigger();
    EXPECT_EQ(trimField(getText(record(defaults, 100, 3), 2, 30)), "Poetry");
    EXPECT_NE(trimField(getText(record(subjectList(), 100, 3), 2, 30)), "Poetry");

    QString p = defaults;
    DeleteFile(p);
    action(f, "mnugds(2)")->trigger();
    EXPECT_EQ(dialogs->messages().last(), "Default List Of Subjects Not Found.Genarate It Again");
}

// Only the classes form edits drives; the subject and lesson lists keep theirs from the defaults.
TEST_F(ListFormsTest, DriveMenusBelongToTheClassesMenuOnly) {
    subjectInUse();
    choose(books->cls, class6());
    choose(books->sub, english());
    EXPECT_NE(Forms::showOver<f1211cls>(openerWindow(), *context)->findChild<QAction*>("mnudrv"), nullptr);
    EXPECT_NE(Forms::find<f1211cls>()->findChild<QAction*>("mnusavedrv"), nullptr);
    for (QWidget* f : std::initializer_list<QWidget*>{Forms::showOver<f1214sub>(openerWindow(), *context), Forms::showOver<f1215les>(openerWindow(), *context)}) {
        EXPECT_EQ(f->findChild<QAction*>("mnudrv"), nullptr) << f->objectName().toStdString();
        EXPECT_EQ(f->findChild<QAction*>("mnusavedrv"), nullptr) << f->objectName().toStdString();
    }
}

TEST_F(ListFormsTest, LessonsFormSaysWhereItSaves) {
    subjectInUse();
    choose(books->cls, class6());
    choose(books->sub, english());
    f1215les* f = Forms::showOver<f1215les>(openerWindow(), *context);
    EXPECT_EQ(title(f), "1. English Lessons");
    EXPECT_EQ(row(f, 3)->text(), "Lesson 3");
    action(f, "mnulist")->trigger();
    EXPECT_TRUE(action(f, "mnusavelist")->isEnabled());
    dialogs->asked.clear();
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"save Path:" + lessonList()});
    EXPECT_EQ(action(f, "mnuclose")->text(), "&Back");
}

TEST_F(ListFormsTest, LessonsFormWithoutItsListStaysViewing) {
    classInUse();
    choose(books->cls, class6());
    choose(books->sub, item(1, "Hindi ", 5));
    // Hindi was never added: its subject set folder, and so its lessons list, do not exist.
    f1215les* f = Forms::showOver<f1215les>(openerWindow(), *context);
    EXPECT_FALSE(exists(classSet(1) + "\\hina\\01hina\\01hinales.dat"));
    action(f, "mnulist")->trigger();
    EXPECT_FALSE(action(f, "mnusavelist")->isEnabled());
    EXPECT_FALSE(shown(box(f, 1)));
}

TEST_F(ListFormsTest, MenuFormRefusesClicksWhileEditing) {
    lessonInUse();
    choose(books->cls, class6());
    choose(books->sub, english());
    choose(books->uno, lesson1());
    f1210mnu* f = Forms::showOver<f1210mnu>(openerWindow(), *context);
    EXPECT_EQ(title(f), "1. Lesson 1 MENU ");
    EXPECT_EQ(row(f, 6)->text(), "Blanks");
    EXPECT_EQ(row(f, 1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(row(f, 50)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(action(f, "mnueng(3)")->text(), "&Compehension");
    action(f, "mnulist")->trigger();
    click(row(f, 6));
    EXPECT_EQ(dialogs->messages().last(), "Click File,Click SaveMenu");
    EXPECT_FALSE(Forms::isLoaded<f1213add>());
    action(f, "mnusavelist")->trigger();
    click(row(f, 6));
    EXPECT_TRUE(Forms::isLoaded<f1213add>());
    EXPECT_EQ(Forms::find<f1213add>()->formNo(), 4);
}

class TestFormsTest : public ListFormsTest {
protected:
    void SetUp() override {
        ListFormsTest::SetUp();
        subjectInUse();
        choose(books->cls, class6());
        choose(books->sub, english());
        dialogs->asked.clear();
    }
    QString weeklyList() const { return subjectSet() + "\\01engawte.dat"; }
};

// The first opening on a fresh set-up asks one question, about the subject's own list; the
// default list behind it is the program's own and made unasked; the list on the form is the
// sign that it is ready.
TEST_F(TestFormsTest, WeeklyFormCopiesTheSubjectsListOnYes) {
    ASSERT_FALSE(exists(QString::fromLatin1(deflist::kWeeklyTests)));
    dialogs->answer(vbYes);  // copy them for English
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    EXPECT_EQ(dialogs->messages(),
              QStringList{"1. English: No List Of Weekly Tests Of Its Own.Do You Want To Copy The Default List?"});
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    EXPECT_EQ(records(QString::fromLatin1(deflist::kWeeklyTests)), 52);
    EXPECT_EQ(records(weeklyList()), 52);
    EXPECT_EQ(title(f), "1. English Weekly Tests");
    EXPECT_FALSE(action(f, "mnusavelist")->isEnabled());
    EXPECT_EQ(row(f, 1)->text(), "Weekly Test 1");
}

TEST_F(TestFormsTest, DecliningLeavesTheDesignedRows) {
    dialogs->answer(vbNo);
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    EXPECT_EQ(row(f, 1)->text(), "A");
    EXPECT_EQ(row(f, 27)->text(), "a");
    EXPECT_TRUE(action(f, "mnusavelist")->isEnabled());
    EXPECT_FALSE(exists(weeklyList()));
    EXPECT_FALSE(exists(QString::fromLatin1(deflist::kWeeklyTests))) << "made for a copy declined";
}

TEST_F(TestFormsTest, BackHandsTheTicksToTheSlotListAndTicksAutoSave) {
    dialogs->answer(vbYes);
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    books->slotLists[int(TestSlots::Weekly)] = QList<bool>(60, true);
    row(f, 2)->setChecked(true);
    action(f, "mnulist")->trigger();
    EXPECT_TRUE(shown(box(f, 2)));
    action(f, "mnusavelist")->trigger();  // the weekly tests keep the ticks as selected flags
    EXPECT_EQ(getI16(record(weeklyList(), 100, 2), 48), 1);
    EXPECT_EQ(getI16(record(weeklyList(), 100, 3), 48), 0);
    action(f, "mnuclose")->trigger();
    processEvents();
    QList<bool> expected(52, false);
    expected[1] = true;
    EXPECT_EQ(books->slotLists[int(TestSlots::Weekly)], expected);
    EXPECT_TRUE(books->autoSave);
    EXPECT_FALSE(Forms::isLoaded<f1217wte>());
}

// A folder standing where the class's subject list should be is said as such by List and Save,
// never as a list of tests not found, and nothing is written.
TEST_F(TestFormsTest, AFolderAtTheSubjectListsPlaceIsSaidByListAndSave) {
    dialogs->answer(vbYes);
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    action(f, "mnulist")->trigger();  // the names open for editing, Save on offer
    ASSERT_TRUE(action(f, "mnusavelist")->isEnabled());
    const QByteArray weekly = fileBytes(weeklyList());
    const QByteArray subjects = fileBytes(subjectList());
    QFile::remove(host(subjectList()));
    ASSERT_TRUE(QDir().mkdir(host(subjectList())));
    for (const char* command : {"mnusavelist", "mnulist"}) {
        SCOPED_TRACE(command);
        dialogs->asked.clear();
        action(f, command)->trigger();
        const QStringList told = dialogs->messages();
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("A folder stands at ") + subjectList(), Qt::CaseInsensitive)) << told[0].toStdString();
    }
    EXPECT_EQ(fileBytes(weeklyList()), weekly);
    QDir(host(subjectList())).removeRecursively();
    writeFile(subjectList(), subjects);
}

// Closed by its title bar, the window hands its ticks on as Back does.
TEST_F(TestFormsTest, TheTitleBarHandsTheTicksOnAsBackDoes) {
    dialogs->answer(vbYes);
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    row(f, 4)->setChecked(true);
    f->close();
    processEvents();
    QList<bool> expected(52, false);
    expected[3] = true;
    EXPECT_EQ(books->slotLists[int(TestSlots::Weekly)], expected);
    EXPECT_TRUE(books->autoSave);
    EXPECT_FALSE(Forms::isLoaded<f1217wte>());
}

TEST_F(TestFormsTest, ExaminationSaveRefillsItsSlots) {
    dialogs->answer(vbYes);
    f1216exm* f = Forms::showOver<f1216exm>(openerWindow(), *context);
    EXPECT_EQ(title(f), "1. English Examinations");
    EXPECT_EQ(row(f, 1)->font().pointSize(), 8);  // its 11, no larger than the layout's on this screen
    row(f, 5)->setChecked(true);
    action(f, "mnulist")->trigger();
    action(f, "mnusavelist")->trigger();
    QList<bool> expected(52, false);
    expected[4] = true;
    EXPECT_EQ(books->slotLists[int(TestSlots::Exam)], expected);
    EXPECT_FALSE(books->autoSave);
    EXPECT_TRUE(Forms::isLoaded<f1216exm>());
}

TEST_F(TestFormsTest, MonthlyBackGivesFortyEightSlots) {
    dialogs->answer(vbYes);
    f1218mte* f = Forms::showOver<f1218mte>(openerWindow(), *context);
    EXPECT_EQ(title(f), "1. English Monthly Tests");
    action(f, "mnuclose")->trigger();
    EXPECT_EQ(books->slotLists[int(TestSlots::Monthly)].size(), 48);
}

TEST_F(TestFormsTest, WithoutTheSubjectListNothingIsCopied) {
    QFile::remove(host(subjectList()));
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    EXPECT_EQ(dialogs->messages().last(), "List Of Weekly Tests Not Found");
    EXPECT_FALSE(exists(subjectList()));
    EXPECT_EQ(row(f, 1)->text(), "A");
    action(f, "mnulist")->trigger();
    action(f, "mnusavelist")->trigger();
    EXPECT_FALSE(exists(subjectList()));
    EXPECT_FALSE(exists(weeklyList()));
}

TEST_F(TestFormsTest, WithoutASubjectTheExaminationsReportAnError) {
    choose(books->sub, kAddRemove);
    dialogs->answer(vbYes);
    f1216exm* f = Forms::showOver<f1216exm>(openerWindow(), *context);
    EXPECT_TRUE(popup->shown.contains("Error: No subject set"));
    EXPECT_EQ(fileBytes(subjectList()).size(), 5200);
    EXPECT_EQ(records(subjectList()), 52);
    // Rename and Save find no examinations list; the subject list does not stand in for it.
    const QByteArray subjects = fileBytes(subjectList());
    dialogs->asked.clear();
    action(f, "mnulist")->trigger();
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Invalid Data"});
    EXPECT_EQ(fileBytes(subjectList()), subjects);
}

// A weekly tests list cut inside its last record is said once as the form opens; Rename opens
// the same names without saying it again, and Save asks the mend's question.
TEST_F(TestFormsTest, ADamagedListIsSaidOnceAndThenItsSaveAsks) {
    dialogs->answer(vbYes);
    Forms::showOver<f1217wte>(openerWindow(), *context);
    Forms::unload<f1217wte>();
    processEvents();
    writeFile(weeklyList(), fileBytes(weeklyList()).left(51 * 100 + 40));
    const auto told = [this] {
        int n = 0;
        for (const QString& m : dialogs->messages()) n += m.contains("The names that can be read are shown") ? 1 : 0;
        return n;
    };
    dialogs->asked.clear();
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(row(f, 1)->text(), "Weekly Test 1");
    action(f, "mnulist")->trigger();
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(shown(box(f, 1)));
    dialogs->answer(vbNo);
    action(f, "mnusavelist")->trigger();
    EXPECT_EQ(told(), 1);
    ASSERT_EQ(dialogs->messages().size(), 3);
    EXPECT_TRUE(dialogs->messages()[1].contains("Write the whole list anew")) << dialogs->messages()[1].toStdString();
    EXPECT_EQ(fileBytes(weeklyList()).size(), 51 * 100 + 40);
}

// The default weekly tests list with record 1 zeroed: its damage is said at once, naming it,
// with no offer to copy it and no "Ready" for nothing made.
TEST_F(TestFormsTest, ADamagedDefaultListIsSaidBeforeACopyIsOffered) {
    dialogs->answer(vbYes);
    Forms::showOver<f1217wte>(openerWindow(), *context);
    Forms::unload<f1217wte>();
    processEvents();
    const QString defaults = QString::fromLatin1(deflist::kWeeklyTests);
    QByteArray zeroed = fileBytes(defaults);
    zeroed.replace(0, 100, QByteArray(100, '\0'));
    writeFile(defaults, zeroed);
    QFile::remove(host(weeklyList()));
    dialogs->asked.clear();
    Forms::showOver<f1217wte>(openerWindow(), *context);
    EXPECT_EQ(dialogs->messages(), QStringList{"Damaged: " + defaults + " does not hold its own row number in record 1: nothing was copied"});
    EXPECT_FALSE(exists(weeklyList()));
    EXPECT_EQ(fileBytes(defaults), zeroed);
}

// A list whose every record is damaged shows no bytes as names: its rows are blank, and the
// damage is said naming the file.
TEST_F(TestFormsTest, AListOfDamagedRecordsShowsNoBytesAsNames) {
    dialogs->answer(vbYes);
    Forms::showOver<f1217wte>(openerWindow(), *context);
    Forms::unload<f1217wte>();
    processEvents();
    QByteArray garbage(52 * 100, 'x');
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char('A' + (i * 7) % 26);
    writeFile(weeklyList(), garbage);
    dialogs->asked.clear();
    f1217wte* f = Forms::showOver<f1217wte>(openerWindow(), *context);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith("Damaged: " + weeklyList())) << dialogs->messages().first().toStdString();
    for (int i = 1; i <= 52; ++i) EXPECT_EQ(row(f, i)->text(), "") << i;
    EXPECT_EQ(fileBytes(weeklyList()), garbage);
}
