// A day of the class's time table made with two periods in TAVRIN TIME TABLE; TIMED TEACHING
// then presents each period's question in the READER when the clock reaches its time.
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "suite/suiterecords.h"
#include "teaching/m1304orv.h"
#include "teachingjourney.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QWindow>

using namespace plat;

TEST_F(TeachingJourney, EachPeriodsQuestionIsPresentedWhenItsTimeComes) {
    at(8, 40);
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(), nullptr);
    click(QStringLiteral("TIMED TEACHING"));
    ASSERT_NE(bringToFront(QStringLiteral("TAVRIN")), nullptr);

    // The class's table made, today's day shown with every period free.
    menu(QStringLiteral("&File|&Open Tavrin File"));
    QWidget* table = bringToFront(QStringLiteral("TAVRIN TIME TABLE"));
    ASSERT_NE(table, nullptr);
    willAnswer(QStringLiteral("OK"));
    willAnswer(QStringLiteral("Yes"));
    choose(QStringLiteral("Table class"), sample.cls);
    const QString where = QStringLiteral("( ") + file + QStringLiteral(" )");
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("TavrinTimeTableNotFound") + where,
                                                QStringLiteral("Tavrin Table Not Found.Do You Make New Table?") + where,
                                                QStringLiteral("New Table Is Ready")}));
    EXPECT_EQ(fileBytes(file).size(), 366 * kDayLength);
    EXPECT_EQ(readText(table, QStringLiteral("Date")), QStringLiteral("3-June"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("AVAILBL"));

    // Two questions into the first two periods, at 9:00 and 9:30.
    menu(QStringLiteral("&NewData"));
    place(QStringLiteral("1"));
    place(QStringLiteral("2"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Q.No")), QStringLiteral("1"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 2 Q.No")), QStringLiteral("2"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 2 Dur")), QStringLiteral("25"));
    retime(1, QStringLiteral("09:00AM"));
    retime(2, QStringLiteral("09:30AM"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 2 Time")), QStringLiteral("09:30AM"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 3 Time")), QStringLiteral("AVAILBL"));
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("saved")) << popup->shown.join(u'|').toStdString();

    const QByteArray day = record(file, kDayLength, kDay);
    ASSERT_EQ(day.size(), kDayLength) << file.toStdString();
    EXPECT_EQ(getI16(day, kDayNo), kDay);
    EXPECT_EQ(day.mid(kStartTime, 7), "09:00AM");
    EXPECT_EQ(day.mid(kStartTime + 7, 7), "09:30AM");
    EXPECT_EQ(day.mid(kStartTime + 14, 7), "AVAILBL");
    for (int k : {0, 1}) {
        EXPECT_EQ(getI16(day, kClassRow + 2 * k), 7) << k;
        EXPECT_EQ(getI16(day, kSubjectRow + 2 * k), 2) << k;
        EXPECT_EQ(getI16(day, kLessonRow + 2 * k), 4) << k;
        EXPECT_EQ(getI16(day, kMenuRow + 2 * k), 1) << k;
        EXPECT_EQ(getI32(day, kQuestionNo + 4 * k), k + 1) << k;
        EXPECT_EQ(day[kSlotStatus + k], 'Y') << k;
        EXPECT_EQ(getI16(day, kMinutes + 2 * k), 25) << k;
    }
    menu(QStringLiteral("&File|&Back"));
    EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN TIME TABLE")));

    // Inside the first period the class's day is started; the first tick presents its question.
    at(9, 5);
    QWidget* tavrin = bringToFront(QStringLiteral("TAVRIN"));
    ASSERT_NE(tavrin, nullptr);
    choose(QStringLiteral("Tavrin Class"), sample.cls);
    menu(QStringLiteral("&Tavrin|&Start"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("Tavrin Date")), QStringLiteral("3-June"));
    letTimePass(20);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("txttitle")), QStringLiteral("Verbs"));
    EXPECT_EQ(readText(reader, QStringLiteral("txtmat")).trimmed(), QStringLiteral("Q.1 : What is a verb?"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QStringLiteral("09:00AM"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("09:30AM"));

    // The screen counts a presented period's minutes by its ticks: the time passes tick by
    // tick up to the second period's, whose first tick presents its question.
    while (clock->t.time() < QTime(9, 26)) letTimePass(20);
    EXPECT_FALSE(windowShowing(QStringLiteral("READER"))) << "the first period's minutes are over";
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QStringLiteral("09:00AM"));
    while (clock->t.time() < QTime(9, 30, 20)) letTimePass(20);
    reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("txttitle")), QStringLiteral("Nouns"));
    EXPECT_EQ(readText(reader, QStringLiteral("txtmat")).trimmed(), QStringLiteral("Q.2 : What is a noun?"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QStringLiteral("09:30AM"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("Have A Good Day"));
}

// The class list damaged (its record 1 zeroed): each window that lists the classes as it opens
// says the damage once for that opening, however many of its lists read the file.
TEST_F(TeachingJourney, AClassListsDamageIsSaidOnceByEachWindowThatOpensOverIt) {
    const QString classes = QStringLiteral("C:\\quenbar\\dba\\fat\\classv1.dat");
    QByteArray bytes = fileBytes(classes);
    bytes.replace(0, 100, QByteArray(100, '\0'));
    writeFile(classes, bytes);
    const QString damage = classes + QStringLiteral(" does not hold its own number in record 1");
    const struct {
        const char* window;
        std::function<QWidget*()> open;
    } openings[] = {
        {"E-BOOKS", [this] { return openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")); }},
        {"TAVRIN", [this] { return openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN")); }},
        {"TAVRIN TIME TABLE",
         [this] {
             bringToFront(QStringLiteral("TAVRIN"));
             menu(QStringLiteral("&File|&Open Tavrin File"));
             return waitForWindow(QStringLiteral("TAVRIN TIME TABLE"));
         }},
        {"EXAM PAPER MENU", [this] { return openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU")); }},
    };
    for (const auto& o : openings) {
        const qsizetype before = dialogs->messages().size();
        ASSERT_NE(o.open(), nullptr) << o.window;
        const QStringList said = dialogs->messages().mid(before);
        EXPECT_EQ(said.filter(damage).size(), 1) << o.window << ": " << said.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(TeachingJourney, ADaySavedWhileTheRunGoesOnIsFollowedWithoutARestart) {
    QWidget* table = tableWithQuestion();
    ASSERT_NE(table, nullptr);
    place(QStringLiteral("2"));
    place(QStringLiteral("1"));
    retime(1, QStringLiteral("09:00AM"));
    retime(2, QStringLiteral("09:30AM"));
    retime(3, QStringLiteral("09:50AM"));
    saveAndLeave();

    // Inside the first period the day is started: its question is presented.
    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("txttitle")), QStringLiteral("Verbs"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QStringLiteral("09:00AM"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("09:30AM"));

    // While it runs, the teacher frees the current period and the next and moves the last to 09:40.
    bringToFront(QStringLiteral("TAVRIN"));
    menu(QStringLiteral("&File|&Open Tavrin File"));
    ASSERT_NE(bringToFront(QStringLiteral("TAVRIN TIME TABLE")), nullptr);
    choose(QStringLiteral("Table class"), sample.cls);
    retime(1, QStringLiteral("AVAILBL"));
    retime(2, QStringLiteral("AVAILBL"));
    retime(3, QStringLiteral("09:40AM"));
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(storedTime(1), "AVAILBL");
    EXPECT_EQ(storedTime(2), "AVAILBL");
    EXPECT_EQ(storedTime(3), "09:40AM");
    menu(QStringLiteral("&File|&Back"));

    // The next tick shows the day as stored: no current period, the moved one next.
    tavrin = bringToFront(QStringLiteral("TAVRIN"));
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QString());
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("09:40AM"));
    // 09:30 comes and goes with nothing presented.
    while (clock->t.time() < QTime(9, 39, 40)) letTimePass(20);
    EXPECT_FALSE(windowShowing(QStringLiteral("READER"))) << "the freed 09:30 period was presented";
    // 09:40 presents the moved period's question.
    while (clock->t.time() < QTime(9, 40, 20)) letTimePass(20);
    reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("txttitle")), QStringLiteral("Verbs"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QStringLiteral("09:40AM"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("Have A Good Day"));
}

TEST_F(TeachingJourney, ADayWithNoPeriodsSaysTheDayIsOver) {
    at(9, 0);
    ASSERT_NE(openTimeTable(), nullptr);
    makeTable(sample.cls);
    menu(QStringLiteral("&File|&Back"));
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("Have A Good Day"));
    EXPECT_FALSE(windowShowing(QStringLiteral("READER")));
}

TEST_F(TeachingJourney, APeriodSavedAfterTheDaysLastOneIsPresentedAtItsTime) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));

    // The day's only period is presented and runs out: the day is over.
    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);
    while (clock->t.time() < QTime(9, 30)) letTimePass(20);
    EXPECT_FALSE(windowShowing(QStringLiteral("READER")));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("Have A Good Day"));

    // A period added for 10:00 and saved.
    bringToFront(QStringLiteral("TAVRIN"));
    menu(QStringLiteral("&File|&Open Tavrin File"));
    ASSERT_NE(bringToFront(QStringLiteral("TAVRIN TIME TABLE")), nullptr);
    choose(QStringLiteral("Table class"), sample.cls);
    menu(QStringLiteral("&NewData"));
    place(QStringLiteral("2"));
    retime(2, QStringLiteral("10:00AM"));
    menu(QStringLiteral("&File|&Save"));
    ASSERT_EQ(storedTime(2), "10:00AM");
    menu(QStringLiteral("&File|&Back"));

    // The run takes it in and presents it when its time comes.
    tavrin = bringToFront(QStringLiteral("TAVRIN"));
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("10:00AM"));
    while (clock->t.time() < QTime(9, 59, 40)) letTimePass(20);
    EXPECT_FALSE(windowShowing(QStringLiteral("READER")));
    while (clock->t.time() < QTime(10, 0, 20)) letTimePass(20);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("txttitle")), QStringLiteral("Nouns"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QStringLiteral("10:00AM"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("Have A Good Day"));

    // Stop ends the run that is still on: the screen starts afresh, its boxes ready.
    dialogs->asked.clear();
    bringToFront(QStringLiteral("TAVRIN"));
    menu(QStringLiteral("&Tavrin|&Stop"));
    EXPECT_FALSE(dialogs->messages().contains(QStringLiteral("Start Tavrin"))) << dialogs->messages().join(u'|').toStdString();
    tavrin = waitForWindow(QStringLiteral("TAVRIN"));
    ASSERT_NE(tavrin, nullptr);
    EXPECT_EQ(readText(tavrin, QStringLiteral("Tavrin Date")), QString());
}

TEST_F(TeachingJourney, CancelOrAnEmptyTimeKeepsThePeriodAndOnlyATypedAvailblFreesIt) {
    QWidget* table = tableWithQuestion();
    ASSERT_NE(table, nullptr);
    retime(1, QStringLiteral("09:00AM"));
    ASSERT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM"));

    // Esc in the time box, OK on an emptied box, and blanks only: the period keeps its time.
    const struct { const char* name; std::optional<QString> typed; } kept[] = {
        {"Cancel", std::nullopt}, {"empty", QString()}, {"blanks", QStringLiteral("   ")}};
    for (const auto& c : kept) {
        willAnswer(QStringLiteral("Yes"));
        willType(c.typed);
        click(QStringLiteral("Period 1 Time"));
        EXPECT_EQ(dialogs->pendingAnswers(), 0) << c.name;
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM")) << c.name;
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Sta")), QStringLiteral("Y")) << c.name;
    }
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(storedTime(1), "09:00AM");
    EXPECT_EQ(record(file, kDayLength, kDay)[kSlotStatus], 'Y');

    // Typed, AVAILBL frees it.
    retime(1, QStringLiteral("AVAILBL"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("AVAILBL"));
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(storedTime(1), "AVAILBL");
}

// A keyboard user reaches a period's Time cell by Tab and changes its time with Enter, frees it
// with Space, as a click does; the keys stay on the cell for the next one.
TEST_F(TeachingJourney, APeriodsTimeIsChangedAndFreedByKeys) {
    QWidget* table = tableWithQuestion();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("08:40AM"));
    for (int tabs = 0; tabs < 40 && focusedName() != QStringLiteral("Period 1 Time"); ++tabs) press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Period 1 Time"));

    const struct { const char* name; Qt::Key key; const char* typed; const char* asked; } cases[] = {
        {"Enter", Qt::Key_Return, "09:00AM", "Do You Want To Change 08:40AM?"},
        {"Space", Qt::Key_Space, "AVAILBL", "Do You Want To Change 09:00AM?"},
    };
    for (const auto& c : cases) {
        const qsizetype before = dialogs->messages().size();
        willAnswer(QStringLiteral("Yes"));
        willType(QLatin1String(c.typed));
        press(c.key);
        EXPECT_EQ(dialogs->pendingAnswers(), 0) << c.name;
        EXPECT_EQ(dialogs->messages().mid(before), QStringList{QLatin1String(c.asked)}) << c.name;
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QLatin1String(c.typed)) << c.name;
        EXPECT_EQ(focusedName(), QStringLiteral("Period 1 Time")) << c.name;
    }
}

namespace {
// The focused control lies whole in the part of its window the user sees.
bool focusInView() {
    const QWidget* w = QApplication::focusWidget();
    if (!w || !w->parentWidget()) return false;
    return w->parentWidget()->rect().contains(QRect(w->mapTo(w->parentWidget(), QPoint(0, 0)), w->size()));
}
} // namespace

// A keyboard user changes a period's length: the arrow keys go along the period's row and down
// its column, from a cell whose text Tab selected whole and past a caret at its text's edge; a
// period below the rows in view is brought into view, and Tab leaves the grid for what follows.
TEST_F(TeachingJourney, ThePeriodCellsAreCrossedByTheArrowKeys) {
    QWidget* table = tableWithQuestion();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(readText(table, QStringLiteral("Period 1 Dur")), QStringLiteral("25"));
    ASSERT_TRUE(tabTo(QStringLiteral("Period 1 Time")));

    // Along the row; the screen reader hears each cell's name.
    for (const char* name : {"Period 1 Class", "Period 1 Subject", "Period 1 Lesson", "Period 1 Menu", "Period 1 Q.No",
                             "Period 1 Dur"}) {
        press(Qt::Key_Right);
        EXPECT_EQ(focusedName(), QLatin1String(name));
    }
    // The text Tab or an arrow selected whole is typed over; then the caret goes through the
    // text before Left leaves the cell.
    type(QStringLiteral("40"));
    const struct { Qt::Key key; const char* on; } steps[] = {
        {Qt::Key_Left, "Period 1 Dur"}, {Qt::Key_Left, "Period 1 Dur"}, {Qt::Key_Left, "Period 1 Q.No"},
        {Qt::Key_Right, "Period 1 Dur"}, {Qt::Key_Up, "Period 1 Dur"},  // no period above the first
        {Qt::Key_Down, "Period 2 Dur"},
    };
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(focusedName(), QLatin1String(s.on));
    }
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Dur")), QStringLiteral("40"));

    // Down the column to the last line of the left block, out of the first view, and on to
    // the first line of the right block.
    for (int k = 3; k <= 26; ++k) {
        press(Qt::Key_Down);
        ASSERT_EQ(focusedName(), QStringLiteral("Period %1 Dur").arg(k));
        EXPECT_TRUE(focusInView()) << "period " << k;
    }
    press(Qt::Key_Right);
    EXPECT_EQ(focusedName(), QStringLiteral("Period 26 Sta"));
    press(Qt::Key_Right);
    press(Qt::Key_Right);  // AC ends the row
    EXPECT_EQ(focusedName(), QStringLiteral("Period 26 AC"));

    // Tab leaves the grid at once; Shift+Tab comes back to the cell the user was on.
    press(Qt::Key_Tab);
    EXPECT_FALSE(focusedName().startsWith(QStringLiteral("Period "))) << focusedName().toStdString();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), QStringLiteral("Period 26 AC"));

    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(getI16(record(file, kDayLength, kDay), kMinutes), 40);
}

// A period's picture comes up while the teacher types a word into E-DICTIONARY: PICTURES goes with
// TAVRIN, the window whose period it is, stood over the main window as a notice is (so that
// TAVRIN's menus can bring TAVRIN over it), not over E-DICTIONARY, and the keys stay in the word. A picture the teacher then opens from
// E-DICTIONARY stands over E-DICTIONARY.
TEST_F(TeachingJourney, APeriodsViewerStandsOverTavrinWhereverTheTeacherTypes) {
    const SampleMedia picture = pictureMenu();
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"), picture.menu);
    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    QWidget* dic = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("ap"));
    QWidget* typingIn = QApplication::focusWidget();

    letTimePass(20);  // the tick that presents the period
    QWidget* pictures = waitForWindow(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    QWidget* main = waitForWindow(QStringLiteral(" WELCOME TO TAVRIN"));
    ASSERT_NE(main, nullptr);
    const QWindow* over = pictures->window()->windowHandle()->transientParent();
    EXPECT_EQ(over, main->window()->windowHandle()) << "PICTURES stands over "
                                                     << (over ? over->title().toStdString() : std::string("nothing"));
    EXPECT_EQ(pictures->window()->windowType(), Qt::Dialog);
    EXPECT_TRUE(pictures->window()->windowFlags() & Qt::WindowMaximizeButtonHint) << "PICTURES lost its window's buttons";
    EXPECT_EQ(QApplication::focusWidget(), typingIn) << "the period's picture took the keys";
    type(QStringLiteral("ple"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("apple"));

    // The teacher's own picture, from the word's picture row.
    writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords\\apple.jpg"), fileBytes(picture.file));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    click(QStringLiteral("Show Media"));
    click(QStringLiteral("Open picture, row 23"));
    pictures = waitForWindow(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->window()->windowHandle()->transientParent(), dic->window()->windowHandle());
}

// A period whose question can't be found, and one passed over while the one before ran: the
// screen keeps saying so; after the day's last period the clock goes on.
TEST_F(TeachingJourney, WhatTheDayCouldNotPresentStaysOnTheScreenAndTheClockGoesOn) {
    QWidget* table = tableWithQuestion();
    ASSERT_NE(table, nullptr);
    place(QStringLiteral("2"));
    place(QStringLiteral("2"));
    retime(1, QStringLiteral("09:00AM"));
    retime(2, QStringLiteral("09:10AM"));
    retime(3, QStringLiteral("09:40AM"));
    // Period 2 lasts five minutes: over while period 1 still runs.
    click(QStringLiteral("Period 2 Dur"));
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    type(QStringLiteral("5"));
    saveAndLeave();
    ASSERT_EQ(getI16(record(file, kDayLength, kDay), kMinutes + 2), 5);
    // The second question's text file is lost from the disk.
    ASSERT_TRUE(QFile::remove(resolve(QuestionTextPath(sample.questionIndex, 2)).path));

    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);
    while (clock->t.time() < QTime(9, 26)) letTimePass(20);
    const QString passed = readText(tavrin, QStringLiteral("Period notice"));
    EXPECT_TRUE(passed.startsWith(QStringLiteral("Passed over: period 2 at 09:10AM"))) << passed.toStdString();

    // 09:40: the question is missing; the screen says so, not only a pop-up, and keeps saying it.
    while (clock->t.time() < QTime(9, 40, 20)) letTimePass(20);
    EXPECT_FALSE(windowShowing(QStringLiteral("READER")));
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(5)")), QStringLiteral("09:40AM"));
    const QString missing = readText(tavrin, QStringLiteral("Period notice"));
    // What was passed over is still listed.
    EXPECT_TRUE(missing.startsWith(passed)) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("Not presented: period 3 at 09:40AM"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("Not Found"))) << missing.toStdString();
    while (clock->t.time() < QTime(10, 10)) letTimePass(20);
    EXPECT_EQ(readText(tavrin, QStringLiteral("Period notice")), missing);
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("Have A Good Day"));

    // The day is over; the current time still goes on.
    for (const QTime& t : {QTime(10, 10, 20), QTime(10, 30, 40)}) {
        while (clock->t.time() < t) letTimePass(20);
        EXPECT_EQ(readText(tavrin, QStringLiteral("Current time")).trimmed(), CurrentTimeLine(clock->t).trimmed());
    }
}

// Periods not presented stay listed, each with its reason, through the periods presented after
// them and past the day's end, until the teacher has read them and clears them by a click; the
// error report names each failed period and its reason, and says nothing of those presented.
TEST_F(TeachingJourney, PeriodsNotPresentedStayListedUntilClearedAndAreReportedWithTheirReasons) {
    ASSERT_NE(tableWithQuestion(), nullptr);
    place(QStringLiteral("2"));
    place(QStringLiteral("1"));
    retime(1, QStringLiteral("09:00AM"));
    retime(2, QStringLiteral("09:30AM"));
    retime(3, QStringLiteral("10:00AM"));
    saveAndLeave();
    // The second question's text file is lost from the disk.
    ASSERT_TRUE(QFile::remove(resolve(QuestionTextPath(sample.questionIndex, 2)).path));
    const QString report = QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat");

    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);
    while (clock->t.time() < QTime(9, 30, 20)) letTimePass(20);
    const QString missing = readText(tavrin, QStringLiteral("Period notice"));
    EXPECT_TRUE(missing.startsWith(QStringLiteral("Not presented: period 2 at 09:30AM"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("Not Found"))) << missing.toStdString();

    // The third period is presented: the second's notice stays, and stays past the day's end.
    while (clock->t.time() < QTime(10, 0, 20)) letTimePass(20);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("txtmat")).trimmed(), QStringLiteral("Q.1 : What is a verb?"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("Period notice")), missing);
    while (clock->t.time() < QTime(10, 30, 20)) letTimePass(20);
    EXPECT_EQ(readText(tavrin, QStringLiteral("txt(6)")), QStringLiteral("Have A Good Day"));
    EXPECT_EQ(readText(tavrin, QStringLiteral("Period notice")), missing);

    const QByteArray lines = fileBytes(report);
    EXPECT_EQ(lines.count("Not presented: period 2 at 09:30AM"), 1) << lines.constData();
    EXPECT_EQ(lines.count("Not presented"), 1) << lines.constData();
    EXPECT_FALSE(lines.contains("QuestionNotPopulating")) << lines.constData();

    // Read: the teacher clears the list.
    bringToFront(QStringLiteral("TAVRIN"));
    click(QStringLiteral("Period notice"));
    EXPECT_FALSE(tavrin->findChild<QWidget*>(QStringLiteral("txtnotice"))->isVisible());
}

// A period's clip the player finds it cannot play once the period has begun: the class sees
// "Can Not Play" in the viewer, and TAVRIN lists the period as not presented, with that reason,
// once.
TEST_F(TeachingJourney, APeriodsClipThatCannotBePlayedIsListedAsNotPresented) {
    const SampleMedia video = UseSampleMediaMenu(sample, 52, QStringLiteral("lesson.wmv"), QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c"));
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"), video.menu);
    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    QWidget* viewer = waitForWindow(QStringLiteral("VIDEO CLIPS"));
    ASSERT_NE(viewer, nullptr);
    ASSERT_FALSE(media->made.empty());
    media->made.back()->fail(QStringLiteral("Could not demultiplex stream."));
    letTimePass(1);
    const QString cannot = readText(viewer, QStringLiteral("lblnotice"));
    EXPECT_TRUE(cannot.startsWith(QStringLiteral("Can Not Play"))) << cannot.toStdString();
    letTimePass(20);
    const QString notice = readText(tavrin, QStringLiteral("Period notice"));
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Not presented: period 1 at 09:00AM"))) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(cannot)) << notice.toStdString();
    EXPECT_EQ(notice.count(QStringLiteral("Not presented")), 1) << notice.toStdString();
}

namespace {
// Every way out of TAVRIN, as a teacher takes it: its menus, its frame and the main window's.
class LeavingTavrinJourney;
struct WayOut {
    const char* name;
    void (*take)(LeavingTavrinJourney& j);
};
class LeavingTavrinJourney : public TeachingJourney {
public:
    using TeachingJourney::closeFromTitleBar;
    using TeachingJourney::menu;
    using TeachingJourney::pressAltF4;
};
const WayOut kWaysOut[] = {
    {"File > Back", [](LeavingTavrinJourney& j) { j.menu(QStringLiteral("&File|&Back")); }},
    {"File > OpenBook", [](LeavingTavrinJourney& j) { j.menu(QStringLiteral("&File|O&penBook")); }},
    {"File > Exit", [](LeavingTavrinJourney& j) { j.menu(QStringLiteral("&File|&Exit")); }},
    {"its title bar", [](LeavingTavrinJourney& j) { j.closeFromTitleBar(QStringLiteral("TAVRIN")); }},
    {"Alt+F4", [](LeavingTavrinJourney& j) { j.pressAltF4(); }},
    {"the main window's title bar", [](LeavingTavrinJourney& j) { j.closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN")); }},
};
} // namespace

// Leaving TAVRIN while the day still has periods to come asks first, by every way out: No keeps
// the screen and the day, whose next period is presented at its time; Yes closes it.
TEST_F(LeavingTavrinJourney, LeavingTavrinWithPeriodsStillToComeAsksFirst) {
    ASSERT_NO_FATAL_FAILURE(planTwoPeriods());
    at(8, 58);
    ASSERT_NE(startDay(), nullptr);
    letTimePass(20);
    const QStringList asked{QStringLiteral("The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?")};
    for (const WayOut& way : kWaysOut) {
        bringToFront(QStringLiteral("TAVRIN"));
        dialogs->asked.clear();
        willAnswer(QStringLiteral("No"));
        way.take(*this);
        EXPECT_EQ(dialogs->messages(), asked) << way.name;
        EXPECT_EQ(dialogs->pendingAnswers(), 0) << way.name;
        EXPECT_TRUE(windowShowing(QStringLiteral("TAVRIN"))) << way.name;
        EXPECT_EQ(endedWith, -1000) << way.name << ": the program ended";
    }
    while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);
    ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);

    closeWindow(QStringLiteral("READER"));
    bringToFront(QStringLiteral("TAVRIN"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&Back"));
    EXPECT_EQ(dialogs->messages(), asked);
    EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN")));
}

// The day's last period on show is still the day's: leaving TAVRIN asks before it is cut off, and
// No keeps TAVRIN with the period on show.
TEST_F(LeavingTavrinJourney, LeavingTavrinDuringTheDaysLastPeriodAsksFirst) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    at(8, 59);
    ASSERT_NE(startDay(), nullptr);
    while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);
    ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);
    const QStringList asked{QStringLiteral("The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?")};
    bringToFront(QStringLiteral("TAVRIN"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("No"));
    menu(QStringLiteral("&File|&Back"));
    EXPECT_EQ(dialogs->messages(), asked);
    EXPECT_TRUE(windowShowing(QStringLiteral("TAVRIN")));
    EXPECT_TRUE(windowShowing(QStringLiteral("READER")));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&Back"));
    EXPECT_EQ(dialogs->messages(), asked);
    EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN")));
    EXPECT_FALSE(windowShowing(QStringLiteral("READER")));
}

// The program ended in the middle of a two-minute period and was started again a minute later:
// the period is taken up for what is left of it, its READER counting down to its scheduled end,
// and the next period comes at its own time, not a minute late.
TEST_F(TeachingJourney, APeriodTakenUpAfterAStartAgainEndsAtItsScheduledEnd) {
    ASSERT_NE(tableWithQuestion(), nullptr);
    place(QStringLiteral("2"));
    retime(1, QStringLiteral("01:00PM"));
    retime(2, QStringLiteral("01:02PM"));
    for (int k = 1; k <= 2; ++k) {
        click(QStringLiteral("Period %1 Dur").arg(k));
        press(Qt::Key_End);
        press(Qt::Key_Backspace);
        press(Qt::Key_Backspace);
        type(QStringLiteral("2"));
    }
    saveAndLeave();
    at(13, 0);
    ASSERT_NE(startDay(), nullptr);
    letTimePass(20);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    // The first tick, 20 seconds into its start minute: until 01:02PM.
    ASSERT_EQ(readText(reader, QStringLiteral("Period minutes")), QStringLiteral("1.666"));
    willAnswer(QStringLiteral("Yes"));  // the day's periods stop
    closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
    ASSERT_EQ(endedWith, 0);

    startAgain();
    ASSERT_NE(openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN")), nullptr);
    at(13, 1);
    ASSERT_NE(startDay(), nullptr);
    letTimePass(20);
    reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("Text")).trimmed(), QStringLiteral("Q.1 : What is a verb?"));
    EXPECT_EQ(readText(reader, QStringLiteral("Period minutes")), QStringLiteral("0.666"));  // 40 seconds
    while (clock->t.time() < QTime(13, 2)) letTimePass(20);
    reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("Text")).trimmed(), QStringLiteral("Q.2 : What is a noun?"));
    // Its own two minutes (the READER's step due at the same moment may have gone by already).
    const double left = readText(reader, QStringLiteral("Period minutes")).toDouble();
    EXPECT_GE(left, 1.666);
    EXPECT_LE(left, 2);
}

// A media period whose lesson folder of its kind is gone: TAVRIN and the error report name the
// folder looked in, as the suite shows paths, and not only that something failed.
TEST_F(TeachingJourney, AMediaPeriodWhoseFolderIsMissingIsReportedNamingTheFolder) {
    const SampleMedia picture = pictureMenu();
    const QString folder = picture.file.left(picture.file.lastIndexOf(u'\\'));
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"), picture.menu);
    ASSERT_TRUE(QDir(resolve(folder).path).removeRecursively());
    const QString report = QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat");

    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    EXPECT_FALSE(windowShowing(QStringLiteral("PICTURES")));
    const QString notice = readText(tavrin, QStringLiteral("Period notice"));
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Not presented: period 1 at 09:00AM"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(folder)) << notice.toStdString() << " names no " << folder.toStdString();
    const QByteArray lines = fileBytes(report);
    EXPECT_EQ(lines.count("Not presented: period 1 at 09:00AM"), 1) << lines.constData();
    EXPECT_TRUE(lines.contains(folder.left(60).toLatin1())) << lines.constData();
}

// Leaving TAVRIN with Yes while a period's READER is still up: the day stops, so TAVRIN goes
// and the period's window with it, by each way out that leaves the program running, and nothing
// of the day comes back later.
TEST_F(LeavingTavrinJourney, LeavingTavrinWithYesWhileAPeriodIsUpEndsThePeriodToo) {
    ASSERT_NE(tableWithQuestion(), nullptr);
    place(QStringLiteral("2"));
    retime(1, QStringLiteral("09:00AM"));
    retime(2, QStringLiteral("09:30AM"));
    saveAndLeave();
    const struct {
        const WayOut& way;
        const char* then;  // the window the way out leads to, if any
    } ways[] = {{kWaysOut[0], nullptr}, {kWaysOut[3], nullptr}, {kWaysOut[4], nullptr}, {kWaysOut[1], "E-BOOKS"}};
    for (const auto& w : ways) {
        const char* const name = w.way.name;
        at(8, 59);
        ASSERT_NE(bringToFront(QStringLiteral("TAVRIN")), nullptr) << name;
        choose(QStringLiteral("Tavrin Class"), sample.cls);
        menu(QStringLiteral("&Tavrin|&Start"));
        while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);
        ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr) << name;
        bringToFront(QStringLiteral("TAVRIN"));
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Yes"));
        w.way.take(*this);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?")}) << name;
        EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN"))) << name;
        EXPECT_FALSE(windowShowing(QStringLiteral("READER"))) << name;
        if (w.then) {
            EXPECT_TRUE(windowShowing(QLatin1String(w.then))) << name;
        }
        // Past the next period's time: the stopped day presents nothing.
        while (clock->t.time() < QTime(9, 31)) letTimePass(20);
        EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN"))) << name;
        EXPECT_FALSE(windowShowing(QStringLiteral("READER"))) << name;
        // Back to TAVRIN for the next way out.
        if (!w.then) {
            ASSERT_NE(bringToFront(QStringLiteral("HOME")), nullptr);
            click(QStringLiteral("TIMED TEACHING"));
        }
    }
}

// A status other than Y or N typed into a period's Sta cell, or none for a period with a start time,
// would be stored and the period never run: Save refuses it by its period, writes nothing and keeps
// it on show; with N the day is saved.
TEST_F(TeachingJourney, AStatusOtherThanYOrNIsRefusedBySave) {
    QWidget* table = tableWithQuestion();
    ASSERT_NE(table, nullptr);
    retime(1, QStringLiteral("09:00AM"));
    menu(QStringLiteral("&File|&Save"));
    const QByteArray saved = fileBytes(file);
    ASSERT_EQ(record(file, kDayLength, kDay).mid(kSlotStatus, 1), QByteArray("Y"));

    const QString blank = QStringLiteral("Period 1: status is blank for its start time 09:00AM: Y (the period runs) or N (it does not)");
    for (const char* typed : {"9", "y", ""}) {
        SCOPED_TRACE(typed);
        dialogs->asked.clear();
        click(QStringLiteral("Period 1 Sta"));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        type(QLatin1String(typed));
        menu(QStringLiteral("&File|&Save"));
        EXPECT_EQ(dialogs->messages(),
                  QStringList{*typed ? QStringLiteral("Period 1: status \"%1\" is neither Y (the period runs) nor N (it does not)").arg(QLatin1String(typed))
                                     : blank});
        EXPECT_EQ(fileBytes(file), saved);
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Sta")), QLatin1String(typed));
    }

    click(QStringLiteral("Period 1 Sta"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("N"));
    dialogs->asked.clear();
    menu(QStringLiteral("&File|&Save"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(record(file, kDayLength, kDay).mid(kSlotStatus, 1), QByteArray("N"));
}

// The running clock is read, not typed in: the Tab round passes it by, and no stop but the
// periods' cells is called "Time".
TEST_F(TeachingJourney, TheTimeTablesClockIsNoTabStop) {
    at(8, 40);
    QWidget* table = openTimeTable();
    ASSERT_NE(table, nullptr);
    makeTable(sample.cls);
    QStringList round;
    for (int i = 0; i < 40; ++i) {
        round << focusedName();
        press(Qt::Key_Tab);
    }
    EXPECT_FALSE(round.contains(QStringLiteral("Time"))) << round.join(u'|').toStdString();
    EXPECT_FALSE(round.contains(QStringLiteral("Clock"))) << round.join(u'|').toStdString();
    EXPECT_TRUE(round.contains(QStringLiteral("Period 1 Time"))) << round.join(u'|').toStdString();
    EXPECT_EQ(table->findChild<QWidget*>(QStringLiteral("txttime"))->accessibleName(), QStringLiteral("Clock"));
}

// --- the notice board ----------------------------------------------------------------------

namespace {
// The notice board's files of each kind, and how each is put up: its menu item, what is typed in
// its box and the window it shows in.
struct Notice {
    const char* item;
    const char* typed;
    const char* window;
};
const Notice kNotices[] = {{"&NoticeBoard|&Doc", "board.rtf", "DOCUMENTS"},
                           {"&NoticeBoard|&Picture", "board.jpg", "PICTURES"},
                           {"&NoticeBoard|&Message", "No school on Friday", "READER"}};

class NoticeJourney : public LeavingTavrinJourney {
protected:
    void SetUp() override {
        LeavingTavrinJourney::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\2Docs\\NoticeBoard"));
        writeFile(QStringLiteral("C:\\quenbar\\2Docs\\NoticeBoard\\board.rtf"), QByteArrayLiteral("{\\rtf1 No school on Friday.}"));
        makeDirs(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard"));
        writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard\\board.jpg"), fileBytes(pictureMenu().file));
    }
    // The notice put up from TAVRIN, brought to the front first; its window.
    QWidget* putUp(const Notice& n) {
        bringToFront(QStringLiteral("TAVRIN"));
        willType(QLatin1String(n.typed));
        menu(QLatin1String(n.item));
        return waitForWindow(QLatin1String(n.window));
    }
    // The READER's answer box, shown or not.
    static bool answerShown(QWidget* reader) {
        const QWidget* answer = reader->findChild<QWidget*>(QStringLiteral("txtans"));
        return answer && answer->isVisible();
    }
};
} // namespace

// A notice goes with TAVRIN, by each way out: none is left up for the class, the keys under it in
// HOME, where the next Enter would open TAVRIN unseen. Stop shows TAVRIN afresh, and its notice
// stays up with it until TAVRIN goes.
TEST_F(NoticeJourney, ANoticeGoesWithTavrin) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    at(8, 50);
    const struct {
        const char* name;
        bool stopFirst;
        void (*leave)(LeavingTavrinJourney& j);
    } ways[] = {{"File > Back", false, kWaysOut[0].take},
                {"Tavrin > Stop, then File > Back", true, kWaysOut[0].take},
                {"its title bar", false, kWaysOut[3].take}};
    for (const auto& way : ways) {
        for (const Notice& n : kNotices) {
            SCOPED_TRACE(std::string(way.name) + ", " + n.window);
            if (!windowShowing(QStringLiteral("TAVRIN"))) {
                ASSERT_NE(bringToFront(QStringLiteral("HOME")), nullptr);
                click(QStringLiteral("TIMED TEACHING"));
            }
            if (way.stopFirst) {
                ASSERT_NE(startDay(), nullptr);
            }
            ASSERT_NE(putUp(n), nullptr);
            if (way.stopFirst) {
                bringToFront(QStringLiteral("TAVRIN"));
                menu(QStringLiteral("&Tavrin|&Stop"));
                ASSERT_NE(waitForWindow(QStringLiteral("TAVRIN")), nullptr);
                EXPECT_TRUE(windowShowing(QLatin1String(n.window))) << "Stop took the notice";
            }
            bringToFront(QStringLiteral("TAVRIN"));
            dialogs->asked.clear();
            way.leave(*this);
            EXPECT_TRUE(dialogs->asked.empty()) << dialogs->messages().join(u'|').toStdString();
            EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN")));
            EXPECT_FALSE(windowShowing(QLatin1String(n.window))) << "the notice stayed up";
            EXPECT_TRUE(windowShowing(QStringLiteral("HOME")));
        }
    }
}

// A message put up in the READER while a period's question shows there is the notice alone: the
// period's answer goes, PERIOD TIME shows the notice's two minutes, not the period's, and the
// period's count-down no longer closes it.
TEST_F(NoticeJourney, AMessageInAPeriodsReaderShowsTheNoticeAlone) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    at(8, 59);
    ASSERT_NE(startDay(), nullptr);
    while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(answerShown(reader));
    letTimePass(20);
    ASSERT_TRUE(readText(reader, QStringLiteral("Period minutes")).startsWith(QStringLiteral("24."))) << "the period counts down";

    ASSERT_EQ(putUp(kNotices[2]), reader);
    EXPECT_EQ(readText(reader, QStringLiteral("Title")), QStringLiteral("NOTICE BOARD"));
    EXPECT_EQ(readText(reader, QStringLiteral("Text")), QStringLiteral("No school on Friday"));
    EXPECT_FALSE(answerShown(reader)) << "the period's answer is left under the notice";
    EXPECT_EQ(readText(reader, QStringLiteral("Period minutes")), QStringLiteral("2"));
    // A notice does not count down: past the period's end it is still up, as put up.
    while (clock->t.time() < QTime(9, 26)) letTimePass(20);
    ASSERT_TRUE(windowShowing(QStringLiteral("READER")));
    EXPECT_EQ(readText(reader, QStringLiteral("Text")), QStringLiteral("No school on Friday"));
    EXPECT_EQ(readText(reader, QStringLiteral("Period minutes")), QStringLiteral("2"));
}

// A READER another opener asks for after a notice or a period shows that opener's text with the
// READER's own look and count-down, not the notice's two minutes or the period's answer; and once
// E-BOOKS has it, it is no notice that goes with TAVRIN.
TEST_F(NoticeJourney, AReaderTakenUpByEBooksShowsItsOwnCountDown) {
    const auto readerFromEBooks = [this] {
        bringToFront(QStringLiteral("E-BOOKS"));
        menu(QStringLiteral("&Reader|&Questions Only"));
        return waitForWindow(QStringLiteral("READER"));
    };
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    at(8, 40);
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), sample.cls);
    choose(QStringLiteral("Subject"), sample.sub);
    choose(QStringLiteral("Lesson"), sample.les);
    choose(QStringLiteral("Menu"), sample.menu);
    choose(QStringLiteral("Question No."), QStringLiteral("1"));

    // The notice's READER goes with TAVRIN; the READER opened next is E-BOOKS' own.
    ASSERT_NE(bringToFront(QStringLiteral("HOME")), nullptr);
    click(QStringLiteral("TIMED TEACHING"));
    ASSERT_NE(putUp(kNotices[2]), nullptr);
    bringToFront(QStringLiteral("TAVRIN"));
    menu(QStringLiteral("&File|&Back"));
    ASSERT_FALSE(windowShowing(QStringLiteral("READER")));
    QWidget* reader = readerFromEBooks();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("Period minutes")), QStringLiteral("5"));
    closeWindow(QStringLiteral("READER"));

    // A notice's READER taken up by E-BOOKS while TAVRIN is still open: E-BOOKS' own, and it stays
    // when TAVRIN goes.
    ASSERT_NE(bringToFront(QStringLiteral("HOME")), nullptr);
    click(QStringLiteral("TIMED TEACHING"));
    ASSERT_NE(putUp(kNotices[2]), nullptr);
    reader = readerFromEBooks();
    ASSERT_NE(reader, nullptr);
    EXPECT_NE(readText(reader, QStringLiteral("Title")), QStringLiteral("NOTICE BOARD"));
    EXPECT_EQ(readText(reader, QStringLiteral("Period minutes")), QStringLiteral("5"));
    bringToFront(QStringLiteral("TAVRIN"));
    menu(QStringLiteral("&File|&Back"));
    EXPECT_TRUE(windowShowing(QStringLiteral("READER"))) << "E-BOOKS' READER went with TAVRIN";
    closeWindow(QStringLiteral("READER"));

    // A period's READER taken up by E-BOOKS: no answer box, the READER's own five minutes, and the
    // period's count-down no longer closes it.
    ASSERT_NE(bringToFront(QStringLiteral("HOME")), nullptr);
    click(QStringLiteral("TIMED TEACHING"));
    at(8, 59);
    ASSERT_NE(startDay(), nullptr);
    while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);
    ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);
    reader = readerFromEBooks();
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(answerShown(reader)) << "the period's answer stays under E-BOOKS' text";
    EXPECT_EQ(readText(reader, QStringLiteral("Period minutes")), QStringLiteral("5"));
    while (clock->t.time() < QTime(9, 26)) letTimePass(20);
    EXPECT_TRUE(windowShowing(QStringLiteral("READER"))) << "the period's count-down closed E-BOOKS' READER";
}

// A period that runs out while a notice stands in front of it all its time was never seen by the
// class: TAVRIN says so on its lasting line. One whose notice went before its end was seen.
TEST_F(NoticeJourney, APeriodThatRunsOutBehindANoticeIsListedAsNotSeen) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    const struct {
        const char* name;
        QTime noticeGoes;  // null: the notice stays
        bool listed;
    } cases[] = {{"the notice stays", QTime(), true}, {"the notice goes at 9:10", QTime(9, 10), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(8, 59);
        if (!windowShowing(QStringLiteral("TAVRIN"))) {
            ASSERT_NE(bringToFront(QStringLiteral("HOME")), nullptr);
            click(QStringLiteral("TIMED TEACHING"));
        }
        QWidget* tavrin = startDay();
        ASSERT_NE(tavrin, nullptr);
        ASSERT_NE(putUp(kNotices[1]), nullptr);
        while (clock->t.time() < QTime(9, 26)) {
            letTimePass(20);
            if (c.noticeGoes.isValid() && clock->t.time() >= c.noticeGoes && windowShowing(QStringLiteral("PICTURES")))
                closeWindow(QStringLiteral("PICTURES"));
        }
        ASSERT_FALSE(windowShowing(QStringLiteral("READER"))) << "the period has not run out";
        const QString line = readText(tavrin, QStringLiteral("Period notice"));
        EXPECT_EQ(line.contains(QStringLiteral("Not seen: period 1 at 09:00AM")) && line.contains(QStringLiteral("a notice stood in front")),
                  c.listed)
            << line.toStdString();
        if (windowShowing(QStringLiteral("PICTURES"))) closeWindow(QStringLiteral("PICTURES"));
        bringToFront(QStringLiteral("TAVRIN"));
        menu(QStringLiteral("&File|&Back"));
    }
}

// E-BOOKS' Question And Answer with no question chosen takes up the READER with E-BOOKS' own
// (nothing), not the text another opener left in it.
TEST_F(NoticeJourney, AReaderTakenUpByEBooksWithNoQuestionKeepsNothingOfTheOneBefore) {
    ASSERT_NE(openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN")), nullptr);
    QWidget* reader = putUp(kNotices[2]);
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(readText(reader, QStringLiteral("Text")), QStringLiteral("No school on Friday"));
    ASSERT_NE(bringToFront(QStringLiteral("HOME")), nullptr);
    click(QStringLiteral("E-BOOKS"));
    ASSERT_NE(bringToFront(QStringLiteral("E-BOOKS")), nullptr);
    menu(QStringLiteral("&Reader|&Question And Answer"));
    reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_NE(readText(reader, QStringLiteral("Title")), QStringLiteral("NOTICE BOARD"));
    EXPECT_EQ(readText(reader, QStringLiteral("Text")), QString());
}

namespace {
// Where a day of TAVRIN stands when the teacher acts.
enum class DayAt { Running, LastOnShow, Over };
// What the teacher acts on: the keys in a list (stepping, then Enter), a click on an entry of the
// open list, or File > Back.
enum class DayWay { ClassKeys, ClassClick, ModeKeys, DateKeys, Close };
struct DayChoice {
    const char* name;
    DayWay way;
    DayAt at;
    bool sameEntry;      // the entry in force chosen again
    const char* answer;  // to the question, if one is expected
    const char* asked;   // the question expected, if any
    bool kept;           // the day goes on as it was
};
const char* const kClassQ = "The Day's Periods Stop When The Class Changes. Change The Class?";
const char* const kModeQ = "The Day's Periods Stop When The Mode Changes. Change The Mode?";
const char* const kCloseQ = "The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?";
const DayChoice kDayChoices[] = {
    {"class, same, running", DayWay::ClassKeys, DayAt::Running, true, nullptr, nullptr, true},
    {"class, same, last period on show", DayWay::ClassKeys, DayAt::LastOnShow, true, nullptr, nullptr, true},
    {"class, same, day over", DayWay::ClassKeys, DayAt::Over, true, nullptr, nullptr, true},
    {"class, another, running, No", DayWay::ClassKeys, DayAt::Running, false, "No", kClassQ, true},
    {"class, another, last period on show, No", DayWay::ClassKeys, DayAt::LastOnShow, false, "No", kClassQ, true},
    {"class, another, last period on show, Yes", DayWay::ClassKeys, DayAt::LastOnShow, false, "Yes", kClassQ, false},
    {"class, another, day over", DayWay::ClassKeys, DayAt::Over, false, nullptr, nullptr, false},
    {"open class list, same, last period on show", DayWay::ClassClick, DayAt::LastOnShow, true, nullptr, nullptr, true},
    {"open class list, another, running, No", DayWay::ClassClick, DayAt::Running, false, "No", kClassQ, true},
    {"open class list, another, running, Yes", DayWay::ClassClick, DayAt::Running, false, "Yes", kClassQ, false},
    {"mode, same, last period on show", DayWay::ModeKeys, DayAt::LastOnShow, true, nullptr, nullptr, true},
    {"mode, another, running, No", DayWay::ModeKeys, DayAt::Running, false, "No", kModeQ, true},
    {"mode, another, last period on show, Yes", DayWay::ModeKeys, DayAt::LastOnShow, false, "Yes", kModeQ, false},
    {"mode, another, day over", DayWay::ModeKeys, DayAt::Over, false, nullptr, nullptr, false},
    {"date, same, day over", DayWay::DateKeys, DayAt::Over, true, nullptr, nullptr, true},
    {"close, running, No", DayWay::Close, DayAt::Running, false, "No", kCloseQ, true},
    {"close, last period on show, Yes", DayWay::Close, DayAt::LastOnShow, false, "Yes", kCloseQ, false},
    {"close, day over", DayWay::Close, DayAt::Over, false, nullptr, nullptr, false},
};

class DayChoiceJourney : public TeachingJourney {
protected:
    QComboBox* list(QWidget* window, const QString& name) const {
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (c->accessibleName() == name && c->isVisible()) return c;
        return nullptr;
    }
    // What a screen reader hears as the list's selected entry.
    QString heardSelected(QWidget* window, const QString& name) const {
        QComboBox* box = list(window, name);
        QAccessibleInterface* a = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
        QAccessibleInterface* entries = a && a->childCount() > 0 ? a->child(0) : nullptr;
        QStringList selected;
        if (entries && entries->tableInterface())
            for (QAccessibleInterface* cell : entries->tableInterface()->selectedCells()) selected << cell->text(QAccessible::Name);
        return selected.join(u'|');
    }
    bool heardOff(QWidget* window, const QString& name) const {
        QComboBox* box = list(window, name);
        return !box || QAccessible::queryAccessibleInterface(box)->state().disabled;
    }
    // The keys in the list: stepped to the entry with the arrows, taken with Enter.
    void chooseByKeys(QWidget* window, const QString& name, const QString& entry) {
        ASSERT_TRUE(tabTo(name)) << name.toStdString() << ": focus stayed on " << focusedName().toStdString();
        for (int i = 0; i < 8 && readText(window, name) != entry; ++i) press(Qt::Key_Down);
        for (int i = 0; i < 8 && readText(window, name) != entry; ++i) press(Qt::Key_Up);
        ASSERT_EQ(readText(window, name), entry);
        press(Qt::Key_Return);
    }
    // The list opened by its key and the entry clicked.
    void clickInOpenList(QWidget* window, const QString& name, const QString& entry) {
        ASSERT_TRUE(tabTo(name)) << name.toStdString() << ": focus stayed on " << focusedName().toStdString();
        press(Qt::Key_F4);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << name.toStdString() << " did not open";
        auto* view = popup->findChild<QAbstractItemView*>();
        ASSERT_NE(view, nullptr);
        QComboBox* box = list(window, name);
        const int row = box->findText(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        // Where the entry shows: a long entry runs on past the list's right edge.
        const QRect at = view->visualRect(view->model()->index(row, box->modelColumn(), box->rootModelIndex()))
                             .intersected(view->viewport()->rect());
        ASSERT_FALSE(at.isEmpty()) << entry.toStdString() << " is out of sight";
        // The pointer comes over the list to the entry, then clicks it.
        QTest::mouseMove(view->viewport(), view->viewport()->rect().bottomRight() - QPoint(2, 2));
        QTest::mouseMove(view->viewport(), at.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
        processEvents();
    }
    // TAVRIN left (its day stopped where it asks) and opened afresh from HOME.
    QWidget* freshTavrin() {
        if (windowShowing(QStringLiteral("TAVRIN"))) {
            bringToFront(QStringLiteral("TAVRIN"));
            menu(QStringLiteral("&File|&Back"));  // a question is answered No unless told
            if (windowShowing(QStringLiteral("TAVRIN"))) {
                willAnswer(QStringLiteral("Yes"));
                menu(QStringLiteral("&File|&Back"));
            }
        }
        if (windowShowing(QStringLiteral("READER"))) closeWindow(QStringLiteral("READER"));
        if (!bringToFront(QStringLiteral("HOME"))) return nullptr;
        click(QStringLiteral("TIMED TEACHING"));
        return bringToFront(QStringLiteral("TAVRIN"));
    }
    bool readerShows(const char* question) {
        return windowShowing(QStringLiteral("READER")) &&
               readText(waitForWindow(QStringLiteral("READER")), QStringLiteral("Text")).contains(QLatin1String(question));
    }
    // The sample class's day (9:00 and 9:30) brought to where the case acts. The mode and date
    // lists are open mid-day only after a class chosen once another class's day was over: here
    // a class with no time table, whose day is over at once.
    QWidget* reach(const DayChoice& c) {
        at(8, 57);
        QWidget* tavrin = freshTavrin();
        if (!tavrin) return nullptr;
        const bool viaOther = c.way == DayWay::ModeKeys || c.way == DayWay::DateKeys;
        choose(QStringLiteral("Tavrin Class"), viaOther ? other.item : sample.cls);
        menu(QStringLiteral("&Tavrin|&Start"));
        letTimePass(20);
        if (viaOther) {
            choose(QStringLiteral("Tavrin Class"), sample.cls);
            letTimePass(20);
        }
        if (c.at != DayAt::Running) {
            while (!readerShows("Q.2") && clock->t.time() < QTime(10, 30)) letTimePass(20);
        }
        if (c.at == DayAt::Over) {
            closeWindow(QStringLiteral("READER"));
            bringToFront(QStringLiteral("TAVRIN"));
        }
        if (c.way == DayWay::DateKeys) chooseByKeys(tavrin, QStringLiteral("Mode of Date"), QStringLiteral("Custom"));
        return tavrin;
    }
    SampleItem other;
};
} // namespace

// The class, mode and date lists and TAVRIN's close ask by one rule: while the day has periods to
// come or its last one on show, another entry asks (No keeps the day, the list showing and heard
// with its entry in force; Yes stops the day), and the entry in force chosen again changes nothing:
// the day is not run afresh, nothing presented is listed as passed over, the mode list stays as it was.
TEST_F(DayChoiceJourney, ChoosingTheRunningDaysEntryChangesNothingAndAnotherAsksByOneRule) {
    other = UseSampleClass(1);
    ASSERT_NO_FATAL_FAILURE(planTwoPeriods());
    for (const DayChoice& c : kDayChoices) {
        SCOPED_TRACE(c.name);
        QWidget* tavrin = reach(c);
        ASSERT_NE(tavrin, nullptr);
        ASSERT_EQ(readerShows("Q.2"), c.at == DayAt::LastOnShow);
        const QString listName = c.way == DayWay::ModeKeys   ? QStringLiteral("Mode of Date")
                                 : c.way == DayWay::DateKeys ? QStringLiteral("Tavrin Date")
                                                             : QStringLiteral("Tavrin Class");
        const QString inForce = c.way == DayWay::ModeKeys   ? QStringLiteral("Auto")
                                : c.way == DayWay::DateKeys ? QStringLiteral("3-June")
                                                            : sample.cls;
        const QString another = c.way == DayWay::ModeKeys ? QStringLiteral("Custom") : other.item;
        const QString target = c.sameEntry ? inForce : another;
        const bool modeOff = heardOff(tavrin, QStringLiteral("Mode of Date"));
        bringToFront(QStringLiteral("TAVRIN"));
        dialogs->asked.clear();
        if (c.answer) willAnswer(QLatin1String(c.answer));
        switch (c.way) {
        case DayWay::ClassClick: clickInOpenList(tavrin, listName, target); break;
        case DayWay::Close: menu(QStringLiteral("&File|&Back")); break;
        default: chooseByKeys(tavrin, listName, target); break;
        }
        EXPECT_EQ(dialogs->messages(), c.asked ? QStringList{QLatin1String(c.asked)} : QStringList{});
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        if (c.way == DayWay::Close) {
            EXPECT_EQ(windowShowing(QStringLiteral("TAVRIN")), c.kept);
            EXPECT_EQ(readerShows("Q.2"), c.kept && c.at == DayAt::LastOnShow);
            continue;
        }
        EXPECT_EQ(readText(tavrin, listName), c.kept ? inForce : target);
        if (!c.kept) {
            EXPECT_FALSE(windowShowing(QStringLiteral("READER")));
            continue;
        }
        EXPECT_EQ(heardSelected(tavrin, listName), inForce);
        EXPECT_EQ(heardOff(tavrin, QStringLiteral("Mode of Date")), modeOff);
        EXPECT_EQ(readerShows("Q.2"), c.at == DayAt::LastOnShow);
        // The day goes on: its next period comes at its time, nothing presented listed again.
        if (c.at == DayAt::Running) {
            while (!readerShows("Q.1") && clock->t.time() < QTime(9, 1)) letTimePass(20);
            EXPECT_TRUE(readerShows("Q.1"));
        } else {
            letTimePass(20);
        }
        const QString notice = readText(tavrin, QStringLiteral("Period notice"));
        EXPECT_FALSE(notice.contains(QStringLiteral("Passed over"))) << notice.toStdString();
    }
}
