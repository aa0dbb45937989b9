#include "listforms/f1214sub.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/minstall.h"
#include "teaching/f1311orj.h"
#include "teachingsupport.h"
#include "widgettools.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class TimeTableFormTest : public TimeTableTest {
protected:
    void SetUp() override {
        TimeTableTest::SetUp();
        // The lists this form opens load the e-books form, which reads its looks from the
        // settings file an installed suite has.
        ASSERT_TRUE(InstallData().ok);
        fi = timeTableFile();
    }
    f1311orj* open() { return Forms::show<f1311orj>(*context); }
    // The table of the class made and a day stored in it: periods 1..4 hold questions 1..4 of the
    // menu set, each at 08:00AM; the other periods are free.
    void storeDay(int n, int busyUpTo = 4) {
        ASSERT_EQ(CreateTimeTableFile(fi), 0);
        RecordFile f;
        ASSERT_TRUE(f.open(fi.FullPath, 2000) && f.lock());
        DayRecord d = DayRecord::decode(f.read(n));
        DayToDate(n, d.DateText);
        for (int k = 1; k <= busyUpTo; ++k) d.slot(k) = placed(k);
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, d.encode()));
    }
    static TimeTableSlot placed(int question) {
        return {.StartTime = "08:00AM", .ClassSet = 1, .ClassRow = 7, .SubjectSet = 1, .SubjectRow = 2,
                .LessonSet = 1, .LessonRow = 4, .MenuSet = 2, .MenuRow = 50, .QuestionNo = question,
                .SlotStatus = "Y", .Minutes = 25};
    }
    QByteArray file() const { return fileBytes(fi.FullPath); }
    QByteArray day(int n) const { return record(fi.FullPath, 2000, n); }
    static QStringList row(const f1311orj* f, int k) {
        QStringList out;
        for (int c = 1; c <= 9; ++c) out << f->txt[size_t(c)][size_t(k)]->text();
        return out;
    }
    // "&NewData", its notice answered, then the slot selectors chosen down to the menu set.
    void chooseDownToTheMenu(f1311orj* f) {
        f->mnuupload->trigger();
        choose(f->cmbclass, cls7);
        choose(f->cmbsub, sub2);
        choose(f->cmbuno, les4);
        choose(f->cmbmenu, menu2);
    }
    FileInfo fi;
};

TEST_F(TimeTableFormTest, AClassWithoutATableIsOfferedANewOne) {
    f1311orj* f = open();
    EXPECT_FALSE(f->cmbdno->isEnabled());
    f->mnusave->trigger();
    EXPECT_EQ(popup->shown, QStringList{"Enter Class"});
    const QString where = QStringLiteral("( ") + fi.FullPath + QStringLiteral(" )");
    dialogs->answer(vbOK);
    dialogs->answer(vbNo);
    choose(f->cmbclass1, cls7);
    EXPECT_EQ(dialogs->messages(), (QStringList{"TavrinTimeTableNotFound" + where,
                                                "Tavrin Table Not Found.Do You Make New Table?" + where}));
    EXPECT_FALSE(exists(fi.FullPath));
    EXPECT_EQ(f->txt[1][1]->text(), QString());
    // No day is shown: the box names no class, and the Date box stays closed.
    EXPECT_EQ(f->cmbclass1->currentText(), QString());
    EXPECT_FALSE(f->cmbdno->isEnabled());
    f->mnusave->trigger();
    EXPECT_EQ(popup->shown, (QStringList{"Enter Class", "Enter Class"}));
    EXPECT_FALSE(exists(fi.FullPath));

    dialogs->asked.clear();
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    choose(f->cmbclass1, cls7);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("New Table Is Ready"));
    const QByteArray bytes = file();
    ASSERT_EQ(bytes.size(), 366 * 2000);
    for (int n = 1; n <= 366; ++n) ASSERT_EQ(bytes.mid((n - 1) * 2000, 2000), newDay(n)) << "day " << n;
    // Today (3 June, day 155) is shown: every period free.
    EXPECT_EQ(f->cmbdno->currentText(), QStringLiteral("3-June"));
    EXPECT_EQ(f->cmbdno->toolTip(), QStringLiteral("155"));
    EXPECT_EQ(row(f, 50), (QStringList{"AVAILBL", "NIL", "NIL", "NIL", "NIL", "NIL", "NIL", "N", "NIL"}));
    EXPECT_EQ(f->cmbauto->currentText(), QStringLiteral("N"));
}

// Two copies offered a new table for the same class: the one answering later shows the table the
// other made and saved into meanwhile, and never makes it anew over its days.
TEST_F(TimeTableFormTest, ATableAnotherCopyMadeWhileTheQuestionWasUpIsShownNotMadeAnew) {
    f1311orj* f = open();
    dialogs->whileUp = [this] {
        if (dialogs->asked.back().text.startsWith(QStringLiteral("Tavrin Table Not Found.Do You Make New Table?")))
            storeDay(155);  // the other copy: the table made, today's periods saved
        return std::shared_ptr<void>();
    };
    dialogs->answer(vbOK);
    dialogs->answer(vbYes);
    choose(f->cmbclass1, cls7);
    dialogs->whileUp = nullptr;
    EXPECT_FALSE(dialogs->messages().contains(QStringLiteral("New Table Is Ready")));
    EXPECT_EQ(DayRecord::decode(day(155)).slot(1).QuestionNo, 1);
    EXPECT_EQ(row(f, 1)[0], QStringLiteral("08:00AM"));
}

TEST_F(TimeTableFormTest, AQuestionPlacedAndItsTimeChangedIsSavedAtItsOffsets) {
    storeDay(155);
    const QByteArray before = file();
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    EXPECT_EQ(row(f, 4)[5], QStringLiteral("4"));
    chooseDownToTheMenu(f);
    EXPECT_EQ(itemsOf(f->cmbpno).size(), 12);
    choose(f->cmbpno, QStringLiteral("12"));
    EXPECT_EQ(row(f, 5)[0], QStringLiteral("09:00AM"));
    dialogs->answer(vbYes);
    dialogs->type(QStringLiteral("10:30AM"));
    QTest::mouseClick(f->txt[1][5], Qt::LeftButton);
    EXPECT_EQ(row(f, 5)[0], QStringLiteral("10:30AM"));
    f->mnusave->trigger();
    EXPECT_EQ(popup->shown, QStringList{"saved"});

    const QByteArray after = file();
    EXPECT_EQ(after.left(154 * 2000), before.left(154 * 2000));
    EXPECT_EQ(after.mid(155 * 2000), before.mid(155 * 2000));
    QList<int> listed;
    for (int i = 121; i < 128; ++i) listed << i;
    listed << 451 << 551 << 651 << 751 << 851 << 951 << 1051 << 1151 << 1259 << 1447;
    // "&NewData" emptied the cells of the free periods 6..50, which the teacher left free: their
    // stored status cells are no change of the teacher's and keep their bytes.
    listed << 1501;
    EXPECT_EQ(differences(before.mid(154 * 2000, 2000), day(155)), listed);
    const QByteArray rec = day(155);
    EXPECT_EQ(rec.mid(121, 7), QByteArray("10:30AM"));
    const struct { int offset; int value; } numbers[] = {{451, 1}, {551, 7},  {651, 1},   {751, 2},   {851, 1},
                                                         {951, 4}, {1051, 2}, {1151, 50}, {1259, 12}, {1501, 25}};
    for (const auto& n : numbers) EXPECT_EQ(getI16(rec, n.offset), n.value) << n.offset;
    EXPECT_EQ(rec[1447], 'Y');
    EXPECT_EQ(rec.mid(1448, 45), QByteArray(45, 'N'));

    // Shown again after another day: the row the way it was placed, names from the lists.
    choose(f->cmbdno, QStringLiteral("4-June"));
    EXPECT_EQ(row(f, 5)[0], QStringLiteral("AVAILBL"));
    choose(f->cmbdno, QStringLiteral("3-June"));
    EXPECT_EQ(row(f, 5), (QStringList{"10:30AM", ("1. " + className).left(15), ("1. " + subjectName).left(15),
                                      ("1. " + lessonName).left(15), ("2. " + menuName).left(15), "12", "25", "Y",
                                      "0107:0102:0104:0250:12"}));
    EXPECT_EQ(f->txt[9][5]->toolTip(), QStringLiteral("0107:0102:0104:0250:12"));
}

TEST_F(TimeTableFormTest, OpenPageShowsTheStoredDayAndSaveKeepsItWhileACellThatDoesNotFitWritesNothing) {
    storeDay(20, 50);
    RecordFile rf;
    ASSERT_TRUE(rf.open(fi.FullPath, 2000) && rf.lock());
    DayRecord d = DayRecord::decode(rf.read(20));
    d.slot(7).QuestionNo = 70000;  // beyond 16 bits
    d.slot(8) = DayRecord::decode(newDay(20)).slot(8);
    ASSERT_TRUE(rf.write(plat::Unshown::Afresh, 20, d.encode()));
    rf.close();
    const QByteArray stored = file();

    f1311orj* f = open();
    choose(f->cmbclass1, cls7);  // shows today, day 155
    f->cmbdno->setCurrentIndex(19);
    for (int k = 1; k <= 50; ++k) f->txt[1][size_t(k)]->clear();
    f->mnupno->trigger();
    EXPECT_EQ(f->cmbdno->toolTip(), QStringLiteral("20"));
    EXPECT_EQ(row(f, 7)[5], QStringLiteral("70000"));
    f->mnusave->trigger();
    EXPECT_EQ(popup->shown, QStringList{"saved"});
    EXPECT_EQ(file(), stored);

    popup->shown.clear();
    f->txt[7][12]->setText(QStringLiteral("40000"));
    f->txt[1][12]->setText(QStringLiteral("AVAILBL"));
    f->mnusave->trigger();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Period 12: Dur Is Too Large"));
    EXPECT_TRUE(popup->shown.isEmpty());
    EXPECT_EQ(file(), stored);
}

// A Q.No or Dur typed with more than a number ("1,000") is refused by its period, not read from its
// start and stored as 1; the typed text stays in its cell and the day on file is unchanged.
TEST_F(TimeTableFormTest, ATypedNumberThatIsNotOneAsAWholeIsRefusedByItsPeriodAndKept) {
    storeDay(155, 50);
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);  // shows today, day 155
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const QByteArray stored = file();
    const struct { int column; const char* typed; const char* says; } cases[] = {
        {7, "1,000", "Period 12: Dur Is Not A Number: 1,000"},
        {7, "25min", "Period 12: Dur Is Not A Number: 25min"},
        {6, "1,200", "Period 12: Q.No Is Not A Number: 1,200"},
        {7, "1e20", "Period 12: Dur Is Too Large"},
        {6, "-1e20", "Period 12: Q.No Is Too Large"},
    };
    for (const auto& c : cases) {
        QLineEdit* cell = f->txt[size_t(c.column)][12];
        const QString before = cell->text();
        QTest::mouseClick(cell, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), cell) << c.typed;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.typed));
        ASSERT_EQ(cell->text(), QLatin1String(c.typed));
        popup->shown.clear();
        dialogs->asked.clear();
        f->mnusave->trigger();
        EXPECT_EQ(dialogs->messages(), QStringList{QLatin1String(c.says)});
        EXPECT_TRUE(popup->shown.isEmpty()) << c.typed;
        EXPECT_EQ(cell->text(), QLatin1String(c.typed));
        EXPECT_EQ(file(), stored) << c.typed;
        cell->setText(before);
    }
}

TEST_F(TimeTableFormTest, QuestionsFillTheFreePeriodsInOrder) {
    storeDay(155, 50);
    RecordFile rf;
    ASSERT_TRUE(rf.open(fi.FullPath, 2000) && rf.lock());
    DayRecord d = DayRecord::decode(rf.read(155));
    for (int k : {3, 7}) d.slot(k) = DayRecord::decode(newDay(155)).slot(k);
    ASSERT_TRUE(rf.write(plat::Unshown::Afresh, 155, d.encode()));
    rf.close();

    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    chooseDownToTheMenu(f);
    dialogs->asked.clear();
    choose(f->cmbpno, QStringLiteral("10"));
    choose(f->cmbpno, QStringLiteral("11"));
    EXPECT_EQ(row(f, 3)[5], QStringLiteral("10"));
    EXPECT_EQ(row(f, 7)[5], QStringLiteral("11"));
    EXPECT_EQ(row(f, 7)[8], QStringLiteral("0107:0102:0104:0250:11"));
    EXPECT_TRUE(dialogs->asked.empty());
    choose(f->cmbpno, QStringLiteral("12"));
    EXPECT_EQ(dialogs->messages(), QStringList{"AVAILBL Time Not Found"});
}

TEST_F(TimeTableFormTest, TheSlotClassMustBeTheTableClassAndGoesIntoTheIndexedRow) {
    dialogs->answer(vbYes);
    ASSERT_EQ(AddClass(*context, 7, className, 0), 0);  // set 2 of the class
    storeDay(155, 0);
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    f->mnuupload->trigger();
    EXPECT_EQ(dialogs->messages().last(),
              QStringLiteral("If Time AVAILBL Then Select Class,Subject,Lesson,Menu,Question "));
    choose(f->cmbclass, item(2, className, 7));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Classes Are Different"));
    for (QComboBox* c : {f->cmbsub, f->cmbuno, f->cmbmenu, f->cmbpno}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->count(), 0);
    }
    choose(f->cmbclass, cls7);
    EXPECT_EQ(f->txt[2][1]->text(), cls7.left(cls7.size() - 2).left(15));
    EXPECT_TRUE(f->cmbsub->isEnabled());
    EXPECT_EQ(itemsOf(f->cmbsub), QStringList{sub2});

    // "Add/Remove" among the subjects opens the SUBJECTS MENU.
    f->cmbsub->addItem(QStringLiteral("Add/Remove"));
    choose(f->cmbsub, QStringLiteral("Add/Remove"));
    EXPECT_TRUE(Forms::isLoaded<f1214sub>());
    EXPECT_FALSE(f->cmbuno->isEnabled());
}

// A keyboard user goes through the lists by their arrows, page keys and a typed letter: passing
// over an entry writes no period, reads no other class or day, asks nothing (a day edited, a class
// without a table) and opens no window; the keys gone, a list shows its chosen entry again. Enter
// chooses the entry shown.
TEST_F(TimeTableFormTest, TheListsActOnlyWhenChosenNotWhileTheKeysPassOverThem) {
    dialogs->answer(vbYes);
    ASSERT_EQ(AddClass(*context, 7, className, 0), 0);  // set 2 of the class, which has no table
    context->fileList().clear();
    storeDay(155);
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    chooseDownToTheMenu(f);
    f->txt[9][1]->setText(QStringLiteral("edited"));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    dialogs->asked.clear();
    const auto shown = [f] {
        QStringList out;
        for (int k = 1; k <= 50; ++k) out << row(f, k);
        return out;
    };
    const QStringList before = shown();
    const QByteArray bytes = file();
    const qsizetype windows = Forms::openForms().size();
    const struct {
        QComboBox* box;
        QList<int> keys;
    } cases[] = {
        {f->cmbpno, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_1}},
        {f->cmbclass1, {Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Down}},
        {f->cmbdno, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown}},
        {f->cmbclass, {Qt::Key_Down, Qt::Key_End, Qt::Key_Down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const QString chosen = c.box->currentText();
        c.box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.box->hasFocus() || c.box->isAncestorOf(QApplication::focusWidget()));
        for (int k : c.keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        EXPECT_NE(c.box->currentText(), chosen);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(file(), bytes);
        EXPECT_TRUE(dialogs->asked.empty()) << dialogs->messages().join(" | ").toStdString();
        EXPECT_EQ(Forms::openForms().size(), windows);
        f->txt[9][1]->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(c.box->currentText(), chosen);
    }

    // Enter on a question number writes the first free period.
    f->cmbpno->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const QString number = f->cmbpno->currentText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(row(f, 5)[5], number);
    EXPECT_EQ(row(f, 6), before.mid(5 * 9, 9));

    // A subject lists its lessons as it is stepped onto; "Add/Remove" opens its editor on Enter only.
    f->cmbsub->addItem(QStringLiteral("Add/Remove"));
    f->cmbsub->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(f->cmbsub->currentText(), QStringLiteral("Add/Remove"));
    EXPECT_FALSE(f->cmbuno->isEnabled());
    EXPECT_FALSE(Forms::isLoaded<f1214sub>());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Forms::isLoaded<f1214sub>());
}

TEST_F(TimeTableFormTest, TimeCellsCopyPasteAndTheClock) {
    storeDay(155);
    setScreenTwips(19200, 15360);  // two blocks, the name cells narrow
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);

    f->txt[1][9]->clear();
    QTest::mouseClick(f->txt[1][9], Qt::LeftButton);
    EXPECT_EQ(f->txt[1][9]->text(), QStringLiteral("AVAILBL"));
    dialogs->answer(vbNo);
    QTest::mouseClick(f->txt[1][2], Qt::LeftButton);
    EXPECT_EQ(f->txt[1][2]->text(), QStringLiteral("08:00AM"));
    dialogs->answer(vbYes);
    dialogs->type(QStringLiteral("13:00PM"));
    QTest::mouseClick(f->txt[1][2], Qt::LeftButton);
    EXPECT_EQ(f->txt[1][2]->text(), QStringLiteral("08:00AM"));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Enter Valid Hour(s):Between 01 and 12"));
    dialogs->answer(vbYes);
    dialogs->type(QStringLiteral("25:99PM"));
    QTest::mouseClick(f->txt[1][2], Qt::LeftButton);
    EXPECT_EQ(f->txt[1][2]->text(), QStringLiteral("08:00AM"));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Enter Valid Hour(s):Between 01 and 12"));

    EXPECT_FALSE(f->mnucnp[2]->isEnabled());
    f->mnucnp[1]->trigger();
    EXPECT_TRUE(f->mnucnp[2]->isEnabled());
    const QStringList copied = row(f, 2);
    const QString tip = f->txt[4][2]->toolTip();  // the lesson, cut in its cell
    f->txt[6][2]->setText(QStringLiteral("99"));
    f->txttitle->setText(QStringLiteral("info"));
    f->mnucnp[2]->trigger();
    EXPECT_EQ(row(f, 2), copied);
    EXPECT_EQ(f->txt[4][2]->toolTip(), tip);
    EXPECT_TRUE(f->txttitle->text().isEmpty());
    EXPECT_FALSE(f->mnucnp[2]->isEnabled());

    clock->t = QDateTime(QDate(2024, 6, 3), QTime(14, 5, 9));
    fireTimer(f->Timernow);
    EXPECT_EQ(f->txttime->text(), QStringLiteral("03-06-2024 02:05:09 PM"));
    EXPECT_EQ(f->Timernow->interval(), 600);
    EXPECT_FALSE(f->txttime->isHidden());
    f->mnutime->trigger();
    EXPECT_TRUE(f->txttime->isHidden());
}

TEST_F(TimeTableFormTest, HelpAndBackAskTheContext) {
    QSignalSpy asked(context.get(), &AppContext::applicationRequested);
    QSignalSpy viewers(context.get(), &AppContext::viewerRequested);
    f1311orj* f = open();
    f->mnuhelp->trigger();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0][0].value<AppContext::Viewer>(), AppContext::Viewer::FormatsHelp);
    f->mnuback->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].value<AppContext::Application>(), AppContext::Application::Teaching);
    EXPECT_FALSE(Forms::isLoaded<f1311orj>());

    InstallTimeTables(*context);
    context->request(openerWindow(), AppContext::Application::TimeTable);
    EXPECT_TRUE(Forms::isLoaded<f1311orj>());
}

TEST_F(TimeTableFormTest, TodayIsPreselectedOnTheLeapYearCalendar) {
    const struct { QDate date; const char* tip; } days[] = {
        {QDate(2023, 3, 1), "61"}, {QDate(2023, 2, 28), "59"}, {QDate(2024, 2, 29), "60"}, {QDate(2023, 12, 31), "366"}};
    for (const auto& d : days) {
        clock->t = QDateTime(d.date, QTime(9, 0));
        f1311orj* f = Forms::get<f1311orj>(*context);
        EXPECT_EQ(f->cmbdno->toolTip(), QLatin1String(d.tip));
        EXPECT_EQ(f->cmbdno->count(), 366);
        Forms::unload(f);
        processEvents();
    }
    f1311orj* f = Forms::get<f1311orj>(*context);
    EXPECT_EQ(f->cmbdno->itemText(59), QStringLiteral("29-February"));
    EXPECT_EQ(f->cmbdno->itemText(60), QStringLiteral("1-March"));
    // The editor opens with the slot selectors off.
    EXPECT_FALSE(f->lbl[1]->isEnabled());
    EXPECT_FALSE(f->cmbclass->isEnabled());
    EXPECT_EQ(f->cmbclass->count(), 0);
    EXPECT_TRUE(f->txt[1][1]->isReadOnly());
    EXPECT_EQ(f->txt[9][1]->maxLength(), 24);
}

TEST_F(TimeTableFormTest, ChoosingAMenuAsksTheBooksToEmptyTheirFirstLineRows) {
    storeDay(155);
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    QSignalSpy cleared(context.get(), &AppContext::bookRowsClearRequested);
    f->mnuupload->trigger();
    choose(f->cmbclass, cls7);
    choose(f->cmbsub, sub2);
    choose(f->cmbuno, les4);
    EXPECT_EQ(cleared.count(), 0);
    choose(f->cmbmenu, menu2);
    EXPECT_EQ(cleared.count(), 1);
    // Nothing reaches into the e-books form: it is not even loaded for it.
    for (QWidget* w : Forms::openForms()) EXPECT_NE(w->objectName(), QStringLiteral("f1205bks"));
}

TEST_F(TimeTableFormTest, SaveWarnsWhenTheRowsTimesAreOutOfOrderAndStoresThemAsEntered) {
    storeDay(155);
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    // Rows 1..4 start at 08:00AM; each case retimes row 4 and saves.
    const QString before = QStringLiteral("Period Times Out Of Order: Row 4 (%1) Starts Before Row 1 (08:00AM). "
                                          "Periods Are Presented In Time Order.");
    const struct { const char* time; QString warning; } cases[] = {
        {"09:00AM", {}},
        {"07:30AM", before.arg("07:30AM")},
        {"12:10AM", before.arg("12:10AM")},  // ten past midnight
        {"12:10PM", {}},                     // ten past noon
    };
    for (const auto& c : cases) {
        dialogs->asked.clear();
        popup->shown.clear();
        dialogs->answer(vbYes);
        dialogs->type(QLatin1String(c.time));
        QTest::mouseClick(f->txt[1][4], Qt::LeftButton);
        ASSERT_EQ(f->txt[1][4]->text(), QLatin1String(c.time));
        dialogs->asked.clear();
        f->mnusave->trigger();
        EXPECT_EQ(dialogs->messages(), c.warning.isEmpty() ? QStringList{} : QStringList{c.warning}) << c.time;
        EXPECT_EQ(popup->shown, QStringList{"saved"}) << c.time;
        // Stored as entered.
        EXPECT_EQ(day(155).mid(93 + 3 * 7, 7), QByteArray(c.time)) << c.time;
        EXPECT_EQ(day(155).mid(93, 3 * 7), QByteArray("08:00AM").repeated(3)) << c.time;
    }
}

TEST_F(TimeTableFormTest, ACellNarrowerThanItsTextShowsItWholeInItsToolTip) {
    storeDay(155);
    setScreenTwips(19200, 15360);  // two blocks, the name cells narrow
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    // The lesson's set and name are cut in their narrow cell.
    QLineEdit* cut = f->txt[4][4];
    ASSERT_EQ(cut->text(), ("1. " + lessonName).left(15));
    EXPECT_LT(cut->width(), cut->fontMetrics().horizontalAdvance(cut->text()));
    EXPECT_EQ(cut->toolTip(), cut->text());
    EXPECT_TRUE(f->txt[7][4]->toolTip().isEmpty());  // "25" fits
    EXPECT_EQ(f->txt[6][4]->toolTip(), QStringLiteral("4"));
    // Another day whose row 4 is free: no tip of the day before is left behind.
    choose(f->cmbdno, QStringLiteral("4-June"));
    EXPECT_EQ(cut->text(), QStringLiteral("NIL"));
    EXPECT_TRUE(cut->toolTip().isEmpty());
    EXPECT_EQ(f->txt[6][4]->text(), QStringLiteral("NIL"));
    EXPECT_TRUE(f->txt[6][4]->toolTip().isEmpty());
}

// A slot's whole page code reads in its AC cell on each screen, in both blocks or, on a 1024
// screen, in the one block of 50 lines: the line box's text room, by its style and margins,
// holds it, the longest code a question number can make too.
TEST_F(TimeTableFormTest, TheACCellShowsTheSlotsWholeCodeOnEachScreen) {
    storeDay(155, 30);
    const QSizeF screens[] = {{15360, 11520}, {19200, 15360}, {28800, 16200}};
    for (const QSizeF& s : screens) {
        setScreenTwips(s.width(), s.height());
        f1311orj* f = open();
        choose(f->cmbclass1, cls7);
        for (int k : {4, 29}) {
            QLineEdit* ac = f->txt[9][size_t(k)];
            QStyleOptionFrame opt;
            opt.initFrom(ac);
            opt.lineWidth = ac->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, ac);
            const QRect room =
                ac->style()->subElementRect(QStyle::SE_LineEditContents, &opt, ac).marginsRemoved(ac->textMargins());
            const QString code = QStringLiteral("0107:0102:0104:0250:%1").arg(k);
            ASSERT_EQ(ac->text(), code);
            for (const QString& shown : {code, QStringLiteral("0107:0102:0104:0250:999")})
                EXPECT_LE(ac->fontMetrics().horizontalAdvance(shown), room.width() - 2 * 2)
                    << s.width() << " row " << k << " " << shown.toStdString();
            EXPECT_EQ(ac->toolTip(), code);
        }
        ASSERT_TRUE(Forms::unload(f));
    }
}

// A day whose periods name a subject whose list is gone: naming the periods says so once while the
// editor is open, not once for each period, nor again as the day is shown after a save or again.
TEST_F(TimeTableFormTest, AMissingListIsSaidOnceWhileTheEditorIsOpen) {
    storeDay(155);
    FileInfo subjects;
    SubjectListFile(cls7, subjects);
    ASSERT_TRUE(QFile::remove(host(subjects.FullPath)));
    dialogs->asked.clear();
    f1311orj* f = open();
    choose(f->cmbclass1, cls7);
    const QStringList said = dialogs->messages();
    ASSERT_FALSE(said.isEmpty());
    for (const QString& text : said) EXPECT_EQ(said.count(text), 1) << text.toStdString();
    f->mnusave->trigger();
    EXPECT_EQ(popup->shown, QStringList{"saved"});
    choose(f->cmbdno, QStringLiteral("4-June"));
    choose(f->cmbdno, QStringLiteral("3-June"));
    f->mnupno->trigger();
    EXPECT_EQ(dialogs->messages(), said);
    // Opened again, it says it again.
    Forms::unload(f);
    QCoreApplication::processEvents();
    dialogs->asked.clear();
    f = open();
    choose(f->cmbclass1, cls7);
    EXPECT_EQ(dialogs->messages(), said);
}

namespace {
enum class Switch { TableClass, Date };
// What the day chosen finds: there; not there (a class without a table, or the class's table gone),
// its table then not made; or made on Yes (the Table class box only).
enum class Target { There, NotThere, Made };
enum class DayOnShow { Untouched, EditedYes, EditedNo, EditedCancel };

struct SwitchCase {
    Switch box;
    Target target;
    DayOnShow day;
};

std::string caseName(const SwitchCase& c) {
    const char* const boxes[] = {"Table class", "Date"};
    const char* const targets[] = {"there", "not there", "made"};
    const char* const days[] = {"untouched", "edited, Yes", "edited, No", "edited, Cancel"};
    return std::string(boxes[int(c.box)]) + " / " + targets[int(c.target)] + " / " + days[int(c.day)];
}
} // namespace

class TimeTableSwitchTest : public TimeTableFormTest {
protected:
    void SetUp() override {
        TimeTableFormTest::SetUp();
        dialogs->answer(vbYes);
        ASSERT_EQ(AddClass(*context, 7, className, 0), 0);  // set 2 of the class
        other = item(2, className, 7);
        TimeTableFile(other, otherFi);  // its table not made yet: said missing
        dialogs->asked.clear();
        // The class's today (3 June) with every period placed and the status "Y"; 4 June with two.
        storeDay(155, 50);
        RecordFile f;
        ASSERT_TRUE(f.open(fi.FullPath, 2000) && f.lock());
        DayRecord d = DayRecord::decode(f.read(155));
        d.DayStatus = QStringLiteral("Y");
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, 155, d.encode()));
        d = DayRecord::decode(f.read(156));
        DayToDate(156, d.DateText);
        for (int k = 1; k <= 2; ++k) d.slot(k) = placed(k);
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, 156, d.encode()));
        f.close();
        stored = file();
    }
    // The list takes the keys, as Tab gives them; the arrows step to the entry, Enter chooses it.
    // A date is typed over the one shown and taken by Enter.
    static void chooseByKeys(QComboBox* box, const QString& entry) {
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
        if (box->isEditable()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), entry);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            for (int step = 0; step < box->count() && box->currentText() != entry; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            ASSERT_EQ(box->currentText(), entry);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Period 1's Dur typed over by the keys.
    static void editDur(f1311orj* f, const QString& text) {
        QLineEdit* cell = f->txt[7][1];
        QTest::mouseClick(cell, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), cell);
        QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cell, text);
    }
    // What the editor shows: its Table class, Date and Status boxes, the info and every cell.
    static QStringList onShow(const f1311orj* f) {
        QStringList out{f->cmbclass1->currentText(), f->cmbdno->currentText(), f->cmbauto->currentText(), f->txttitle->text()};
        for (int k = 1; k <= 50; ++k) out << row(f, k);
        return out;
    }
    // As read: blanks at a text's end show nothing.
    static QStringList read(QStringList texts) {
        for (QString& t : texts)
            while (t.endsWith(u' ')) t.chop(1);
        return texts;
    }
    // A File menu entry clicked with the mouse, the keys left where they were.
    static void clickFileMenu(f1311orj* f, QAction* entry) {
        QMenuBar* bar = f->menuBar();
        auto* file = f->findChild<QMenu*>(QStringLiteral("mnufile"));
        ASSERT_NE(file, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file->menuAction()).center());
        ASSERT_EQ(QApplication::activePopupWidget(), file);
        QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(entry).center());
        processEvents();
        // The offscreen platform leaves no window active once a menu closes; a desktop's stays.
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f && QApplication::focusWidget(); }, 5000));
    }
    f1311orj* openOnToday() {
        f1311orj* f = open();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f)) ADD_FAILURE() << "the editor did not become active";
        chooseByKeys(f->cmbclass1, cls7);
        return f;
    }
    // The day on show as saved with period 1's Dur 30.
    QByteArray storedWithDur30() const {
        QByteArray b = stored;
        b[154 * 2000 + 1493] = 30;
        b[154 * 2000 + 1494] = 0;
        return b;
    }
    QString question() const {
        QString cls = cls7;
        DropLastTwo(cls);
        return QStringLiteral("Do You Want To Save 3-June Of ") + trimBlanks(cls) + u'?';
    }
    QString notFound(const FileInfo& f) const { return QStringLiteral("TavrinTimeTableNotFound( ") + f.FullPath + QStringLiteral(" )"); }

    QString other;
    FileInfo otherFi;
    QByteArray stored;
};

// The Table class and Date boxes, driven by the keys, with the day on show untouched or edited and
// asked about, and the day chosen there or not: whatever the outcome the boxes name the day the
// grid shows, a refused switch leaves that day as it was (an untouched one is never asked about
// nor written), and the question names the class and date it would write.
TEST_F(TimeTableSwitchTest, TheBoxesNameTheDayTheGridShowsAndAnUntouchedDayIsNeverAskedAboutNorWritten) {
    using D = DayOnShow;
    std::vector<SwitchCase> cases;
    for (Switch box : {Switch::TableClass, Switch::Date})
        for (Target target : {Target::There, Target::NotThere, Target::Made})
            for (D day : {D::Untouched, D::EditedYes, D::EditedNo, D::EditedCancel})
                if (!(box == Switch::Date && target == Target::Made) && !(day == D::EditedCancel && target != Target::There))
                    cases.push_back({box, target, day});
    const QByteArray otherNew = [&] {
        EXPECT_EQ(CreateTimeTableFile(otherFi), 0);
        const QByteArray b = fileBytes(otherFi.FullPath);
        EXPECT_TRUE(QFile::remove(host(otherFi.FullPath)));
        return b;
    }();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(caseName(c));
        writeFile(fi.FullPath, stored);
        if (c.target == Target::There && c.box == Switch::TableClass) writeFile(otherFi.FullPath, otherNew);
        else QFile::remove(host(otherFi.FullPath));
        f1311orj* f = openOnToday();
        ASSERT_EQ(f->cmbauto->currentText(), QStringLiteral("Y"));
        ASSERT_EQ(row(f, 50)[5], QStringLiteral("50"));
        const bool edited = c.day != D::Untouched;
        if (edited) editDur(f, QStringLiteral("30"));
        const QStringList before = onShow(f);
        dialogs->asked.clear();
        popup->shown.clear();

        // Asked about the day on show first, then about the day chosen.
        QStringList said;
        if (edited) {
            said << question();
            dialogs->answer(c.day == D::EditedYes ? vbYes : c.day == D::EditedNo ? vbNo : vbCancel);
        }
        // The class's own table gone: its save is refused, and so is the date.
        const bool tableGone = c.box == Switch::Date && c.target == Target::NotThere;
        if (tableGone) {
            ASSERT_TRUE(QFile::remove(host(fi.FullPath)));
        }
        const bool saveFails = tableGone && c.day == D::EditedYes;
        if (saveFails) {
            said << notFound(fi);
            dialogs->answer(vbOK);
        }
        const bool reached = c.day != D::EditedCancel && !saveFails;
        if (reached && c.target != Target::There) {
            said << notFound(c.box == Switch::TableClass ? otherFi : fi);
            dialogs->answer(vbOK);
            if (c.box == Switch::TableClass) {
                said << QStringLiteral("Tavrin Table Not Found.Do You Make New Table?( ") + otherFi.FullPath + QStringLiteral(" )");
                dialogs->answer(c.target == Target::Made ? vbYes : vbNo);
                if (c.target == Target::Made) said << QStringLiteral("New Table Is Ready");
            }
        }
        if (c.box == Switch::TableClass) chooseByKeys(f->cmbclass1, other);
        else chooseByKeys(f->cmbdno, QStringLiteral("4-June"));
        EXPECT_EQ(dialogs->messages(), said);
        EXPECT_EQ(dialogs->pendingAnswers(), 0);

        const bool saved = c.day == D::EditedYes && !saveFails;
        const bool switched = reached && c.target != Target::NotThere;
        const bool stillEdited = edited && !saved;
        if (switched && c.box == Switch::TableClass) {
            EXPECT_EQ(f->cmbclass1->currentText(), other);
            EXPECT_EQ(f->cmbdno->currentText(), QStringLiteral("3-June"));
            EXPECT_EQ(f->cmbauto->currentText(), QStringLiteral("N"));
            EXPECT_EQ(row(f, 1)[0], QStringLiteral("AVAILBL"));
        } else if (switched) {
            EXPECT_EQ(f->cmbclass1->currentText(), cls7);
            EXPECT_EQ(f->cmbdno->currentText(), QStringLiteral("4-June"));
            EXPECT_EQ(f->cmbdno->toolTip(), QStringLiteral("156"));
            EXPECT_EQ(row(f, 2)[5], QStringLiteral("2"));
            EXPECT_EQ(row(f, 3)[0], QStringLiteral("AVAILBL"));
        } else {
            // The day on show stays, named by the boxes, as it was (edits and all).
            EXPECT_EQ(onShow(f), before);
            EXPECT_EQ(f->cmbdno->toolTip(), QStringLiteral("155"));
            EXPECT_TRUE(f->cmbdno->isEnabled());
        }
        EXPECT_EQ(file(), tableGone ? QByteArray() : saved ? storedWithDur30() : stored);
        EXPECT_EQ(fileBytes(otherFi.FullPath), c.target == Target::NotThere || c.box == Switch::Date ? QByteArray() : otherNew);

        // Leaving asks only about edits still unsaved, by the day and class they belong to.
        dialogs->asked.clear();
        const bool asks = stillEdited && !switched;
        if (asks) dialogs->answer(vbNo);
        f->close();
        processEvents();
        EXPECT_FALSE(Forms::isLoaded<f1311orj>());
        EXPECT_EQ(dialogs->messages(), asks ? QStringList{question()} : QStringList{});
        EXPECT_EQ(file(), tableGone ? QByteArray() : saved ? storedWithDur30() : stored);
    }
}

// The question Class box: the table's own class writes it into row 1 (no edit where row 1 shows that
// class already); another class is refused and the box names no class over the table class's day,
// which stays as it was, asked about only when edited.
TEST_F(TimeTableSwitchTest, TheQuestionClassBoxRefusedNamesNoClassAndLeavesTheDayAsItWas) {
    for (const bool edited : {false, true}) {
        for (const bool same : {true, false}) {
            SCOPED_TRACE(std::string(edited ? "edited" : "untouched") + (same ? ", its own class" : ", another class"));
            writeFile(fi.FullPath, stored);
            f1311orj* f = openOnToday();
            if (edited) editDur(f, QStringLiteral("30"));
            dialogs->answer(vbOK);
            f->mnuupload->trigger();  // every period is busy: nothing freed
            const QStringList before = onShow(f);
            dialogs->asked.clear();
            chooseByKeys(f->cmbclass, same ? cls7 : other);
            EXPECT_EQ(read(onShow(f)), read(before));
            if (same) {
                EXPECT_TRUE(dialogs->asked.empty());
                EXPECT_EQ(f->cmbclass->currentText(), cls7);
                EXPECT_TRUE(f->cmbsub->isEnabled());
            } else {
                EXPECT_EQ(dialogs->messages(), QStringList{"Classes Are Different"});
                EXPECT_EQ(f->cmbclass->currentIndex(), -1);
                EXPECT_EQ(f->cmbclass->currentText(), QString());
                EXPECT_FALSE(f->cmbsub->isEnabled());
            }
            dialogs->asked.clear();
            if (edited) dialogs->answer(vbNo);
            f->close();
            processEvents();
            EXPECT_FALSE(Forms::isLoaded<f1311orj>());
            EXPECT_EQ(dialogs->messages(), edited ? QStringList{question()} : QStringList{});
            EXPECT_EQ(file(), stored);
        }
    }
}

// Open Page reads the class and day the boxes chose: the keys that passed over another class or
// date and left the box there are not taken for a choice, and the boxes name the day read.
TEST_F(TimeTableSwitchTest, OpenPageReadsTheDayTheBoxesChose) {
    writeFile(fi.FullPath, stored);
    f1311orj* f = openOnToday();
    const QStringList before = onShow(f);
    for (QComboBox* box : {f->cmbclass1, f->cmbdno}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_NE(box->currentText(), before[box == f->cmbclass1 ? 0 : 1]);
        dialogs->asked.clear();
        clickFileMenu(f, f->mnupno);
        EXPECT_TRUE(dialogs->asked.empty()) << dialogs->messages().join(" | ").toStdString();
        EXPECT_EQ(onShow(f), before);
        EXPECT_EQ(f->cmbdno->toolTip(), QStringLiteral("155"));
    }
    f->txt[1][1]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(onShow(f), before);
    dialogs->asked.clear();
    f->close();
    processEvents();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(file(), stored);
}
