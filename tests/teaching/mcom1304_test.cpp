/*
 * Checks the path between a typed or chosen period and the stored day: start times are checked and
 * repaired, choice lists are loaded from record files, a grid row is filled from the chosen texts,
 * and a stored day is turned back into names and cells. Most cases run on fakes that keep what was
 * asked, shown or set, so a test acts first and then reads that state back. The lists form a
 * chain, where the class text leads to its subjects, a subject to its lessons and a lesson to its
 * menus, so the lower loaders also take the texts chosen above them. The period rules at the end
 * need no fixture.
 */
#include "lists/classtree.h"
#include "lists/listedit.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "teachingsupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace plat;

namespace {
// The callback holds a reference, so the list must outlive the loader call. It only appends: a
// list passed to a second loader still holds the first one's items unless the test clears it.
AddItem into(QStringList& list) {
    return [&list](const QString& item) { list << item; };
}
} // namespace

// GoogleTest builds a new fixture object for each test, so selector texts and grid cells set in
// one test never reach the next.
class SelectorsTest : public TimeTableTest {
protected:
    FakeSelectors sel;
    FakeGrid grid;
};

// ---- start times ------------------------------------------------------------------

TEST_F(SelectorsTest, ATypedTimeIsRepairedOrRefusedWithItsMessage) {
    // Messages are compared whole, so the blank at the end of the hour text counts; the minute
    // text has none.
    const QString hour = QStringLiteral("Enter Valid Hour(s):Between 0 and 9 ");
    const QString minute = QStringLiteral("Enter Valid Minute(s):Between 0 and 9");
    // A number out of its range is named with the range checked, not the digits.
    const QString hours = QStringLiteral("Enter Valid Hour(s):Between 01 and 12");
    const QString minutes = QStringLiteral("Enter Valid Minute(s):Between 00 and 59");
    const QString ap = QStringLiteral("Enter 'A' Or 'P'");
    const QString format = QStringLiteral("HH:MMAM/PM Is valid Format");
    // A result of 0 accepts the time and 1 refuses it. The time column is what the caller's string
    // holds afterwards: an accepted time comes back trimmed and repaired, a refused one as it was
    // typed. So 0915AM is refused on its repaired form 09:5AM, yet the caller still sees 0915AM.
    const struct { const char* typed; int result; const char* time; QString message; } cases[] = {
        {"AVAILBL", 0, "AVAILBL", {}},
        {" 10:30AM ", 0, "10:30AM", {}},
        {"12:00PM", 0, "12:00PM", {}},
        {"09.15PM", 0, "09:15PM", {}},      // position 3 becomes ":"
        {"09:15AX", 0, "09:15AM", {}},      // the last character becomes "M"
        {"availbl", 1, "availbl", hour},
        {"9:15AM", 1, "9:15AM", hour},
        {"0915AM", 1, "0915AM", minute},   // 09:5AM, then no minute at position 5
        {"09:15am", 1, "09:15am", ap},
        {"09:15AMX", 1, "09:15AMX", format},
        {"09:15A", 1, "09:15A", format},
        {"13:00PM", 1, "13:00PM", hours},
        {"00:10AM", 1, "00:10AM", hours},
        {"25:99PM", 1, "25:99PM", hours},
        {"12:59PM", 0, "12:59PM", {}},
        {"01:00AM", 0, "01:00AM", {}},
        {"09:60AM", 1, "09:60AM", minutes},
        {"AVAILBL (or) 09:00AM", 1, "AVAILBL (or) 09:00AM", hour},
        // Repairing the 7th character shortens the text: what lay after it is not read.
        {"09:15A  z", 0, "09:15AM", {}},
        {"09:60A     \x01", 1, "09:60A     \x01", minutes},
    };
    for (const auto& c : cases) {
        // Without this, messages() would also return the boxes of earlier cases.
        dialogs->asked.clear();
        QString t = QLatin1String(c.typed);
        EXPECT_EQ(CheckPeriodTime(t), c.result) << c.typed;
        EXPECT_EQ(t, QLatin1String(c.time)) << c.typed;
        // An accepted time must say nothing, and a refused one must give exactly one message: the
        // check stops at the first problem, as 25:99PM shows by naming its hours alone.
        EXPECT_EQ(dialogs->messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.typed;
    }
}

TEST_F(SelectorsTest, TheTimeQuestionOffersTheClockAndOnlyATypedAvailblFreesThePeriod) {
    clock->t = QDateTime(QDate(2024, 6, 3), QTime(14, 5));
    // An empty optional stands for a cancelled input box. Cancel, blanks and an empty text must
    // all leave the old time in place with result 1, so that only the typed word AVAILBL can free
    // a period.
    const struct { int16_t answer; std::optional<QString> typed; int result; const char* time; } cases[] = {
        {vbNo, {}, 1, "08:00AM"},
        {vbYes, std::nullopt, 1, "08:00AM"},
        {vbYes, QStringLiteral("   "), 1, "08:00AM"},
        {vbYes, QStringLiteral(""), 1, "08:00AM"},
        {vbYes, QStringLiteral(" AVAILBL "), 0, "AVAILBL"},
        {vbYes, QStringLiteral(" 10:30AM "), 0, "10:30AM"},
    };
    for (const auto& c : cases) {
        dialogs->asked.clear();
        dialogs->answer(c.answer);
        // A No ends the exchange before the input box, so a text is supplied only for a Yes.
        if (c.answer == vbYes) dialogs->type(c.typed);
        // The trailing blank is deliberate: the question must show the time trimmed, as 08:00AM?,
        // while the caller's string may keep the blank, which is why the result is trimmed before
        // it is compared.
        QString t = QStringLiteral("08:00AM ");
        EXPECT_EQ(AskPeriodTime(t), c.result);
        EXPECT_EQ(trimBlanks(t), QLatin1String(c.time));
        // A fatal check, because the next lines index into the list of questions.
        ASSERT_FALSE(dialogs->asked.empty());
        EXPECT_EQ(dialogs->asked[0].text, QStringLiteral("Do You Want To Change 08:00AM?"));
        EXPECT_EQ(dialogs->asked[0].buttons, Buttons::YesNo);
        if (c.answer == vbYes) {
            ASSERT_EQ(dialogs->asked.size(), 2u);
            EXPECT_EQ(dialogs->asked[1].text, QStringLiteral("Enter Time(AVAILBL (or) HH:MMAM/PM)"));
            EXPECT_EQ(dialogs->asked[1].title, QStringLiteral("Tavrin"));
            // The proposal takes its time from the clock set above: 14:05 is offered as 02:05PM.
            EXPECT_EQ(dialogs->asked[1].proposed, QStringLiteral("AVAILBL (or) 02:05PM"));
        }
    }
}

// ---- one row filled from the selectors ---------------------------------------------

TEST_F(SelectorsTest, APlacedQuestionTakesTheClockAndTheSelectorTexts) {
    sel.texts = {cls7, sub2, les4, menu2, QStringLiteral("12")};
    // The two twelves are the edge cases of the 12-hour form: 00:30 must give 12:30AM, not
    // 00:30AM, and 12:05 must give 12:05PM.
    const struct { QTime at; const char* time; } times[] = {
        {QTime(12, 5), "12:05PM"}, {QTime(0, 30), "12:30AM"}, {QTime(13, 7), "01:07PM"}, {QTime(9, 0), "09:00AM"}};
    for (const auto& t : times) {
        clock->t = QDateTime(QDate(2024, 6, 3), t.at);
        // The code holds set and row in two digits each for class, subject, lesson and menu, then
        // the question: 0250 is menu set 2, row 50. The blanks around it must not reach the cell
        // or its tip.
        FillPeriodRow(5, QStringLiteral(" 0107:0102:0104:0250:12 "), sel, grid);
        EXPECT_EQ(grid.cell(1, 5), QLatin1String(t.time));
    }
    const QStringList row{grid.cell(2, 5), grid.cell(3, 5), grid.cell(4, 5), grid.cell(5, 5), grid.cell(6, 5),
                          grid.cell(7, 5), grid.cell(8, 5), grid.cell(9, 5)};
    // The four name cells are cut to 15 characters. The 25 minutes and the status Y are not set
    // anywhere in this test; they come with the placing of a question.
    EXPECT_EQ(row, (QStringList{cls7.left(15), sub2.left(15), les4.left(15), menu2.left(15), "12", "25", "Y",
                                "0107:0102:0104:0250:12"}));
    EXPECT_EQ(grid.tips[9][5], QStringLiteral("0107:0102:0104:0250:12"));
}

TEST_F(SelectorsTest, NewDataSwitchesTheSelectorsOnAndOff) {
    grid.freeRows();
    // Row 2 has a start time, so its contents must survive the reset. Row 3 has text but no start
    // time, so it must be freed and its leftover text removed.
    grid.setCell(1, 2, QStringLiteral("10:00AM"));
    grid.setCell(2, 2, QStringLiteral("1. Second"));
    grid.setCell(1, 3, QString());
    grid.setCell(2, 3, QStringLiteral("x"));
    sel.texts[SlotSelectors::Subject] = QStringLiteral("old");

    sel.labels = false;  // off: switching turns them on and fills the class box
    ResetTimeTable(context->fileList(), context->fileAidTable(), sel, grid);
    EXPECT_TRUE(sel.labels);
    EXPECT_TRUE(sel.red);
    EXPECT_TRUE(sel.enabled[SlotSelectors::Class]);
    EXPECT_EQ(sel.items[SlotSelectors::Class], QStringList{cls7});
    // The old subject belonged to the earlier choice and must go, even though the selectors are
    // being switched on.
    EXPECT_TRUE(sel.texts[SlotSelectors::Subject].isEmpty());
    EXPECT_EQ(grid.cell(1, 2), QStringLiteral("10:00AM"));
    EXPECT_EQ(grid.cell(2, 2), QStringLiteral("1. Second"));
    for (int k : {1, 3, 50}) {
        EXPECT_EQ(grid.cell(1, k), QStringLiteral("AVAILBL"));
        for (int c = 2; c <= 9; ++c) EXPECT_TRUE(grid.cell(c, k).isEmpty()) << c << " " << k;
    }

    // The same call now finds the selectors on and does the reverse: it disables them and empties
    // their lists. The outcome depends on the state found, so the two calls cannot be swapped or
    // merged.
    ResetTimeTable(context->fileList(), context->fileAidTable(), sel, grid);
    EXPECT_FALSE(sel.labels);
    EXPECT_FALSE(sel.red);
    for (bool on : sel.enabled) EXPECT_FALSE(on);
    for (const QStringList& items : sel.items) EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(grid.cell(1, 3), QStringLiteral("AVAILBL"));
}

// ---- choice lists -----------------------------------------------------------------

TEST_F(SelectorsTest, LoadersListTheSetsInUseAndNoteTheirFiles) {
    dialogs->answer(vbYes);
    ASSERT_EQ(AddClass(*context, 7, className, 0), 0);  // set 2 of the class
    // Same class and row as cls7 with set number 2, so the two item texts differ only in their
    // set.
    const QString cls7b = item(2, className, 7);
    QStringList classes, table, subjects, lessons, menus;
    EXPECT_EQ(LoadSlotClassCombo(context->fileList(), context->fileAidTable(), into(classes)), 0);
    EXPECT_EQ(LoadTableClassCombo(context->fileList(), context->fileAidTable(), into(table)), 0);
    EXPECT_EQ(LoadSubjectCombo(context->fileList(), context->fileAidTable(), cls7, into(subjects)), 0);
    EXPECT_EQ(LoadLessonCombo(context->fileList(), context->fileAidTable(), cls7, sub2, into(lessons)), 0);
    EXPECT_EQ(LoadMenuCombo(context->fileList(), context->fileAidTable(), cls7, sub2, les4, into(menus)), 0);
    EXPECT_EQ(classes, (QStringList{cls7, cls7b}));
    EXPECT_EQ(table, classes);
    EXPECT_EQ(subjects, QStringList{sub2});
    EXPECT_EQ(lessons, QStringList{les4});
    EXPECT_EQ(menus, (QStringList{item(1, menuName, 50), menu2}));
    // Five loader calls have run by now and five files are noted. The count has to be taken before
    // the further load below.
    EXPECT_EQ(context->fileList().count(), 5);

    // The class set the table class names has no subjects yet: nothing, and nothing said.
    QStringList none;
    dialogs->asked.clear();
    EXPECT_EQ(LoadSubjectCombo(context->fileList(), context->fileAidTable(), cls7b, into(none)), 0);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(SelectorsTest, ACountOfNoRowsIsSaidAndEachListShowsWhatItsRecordsHold) {
    FileInfo fi;
    // The same FileInfo is filled again for each list, so every path is copied out before the next
    // call overwrites it.
    SubjectListFile(cls7, fi);
    const QString subjects = fi.FullPath;
    LessonListFile(sub2, fi);
    const QString lessons = fi.FullPath;
    MenuListFile(les4, fi);
    const QString menus = fi.FullPath;
    // Only the count in the first record is zeroed; the records after it stay, which lets the
    // loaders tell a lost count from an empty list.
    for (const QString& list : {subjects, lessons, menus}) patch(list, 1, 52, 0);
    patch(kClassList, 1, 52, 0);

    QStringList classes, subs, less, mens;
    // The result stays 0 even though damage is reported: the list could still be filled from its
    // records.
    EXPECT_EQ(LoadSlotClassCombo(context->fileList(), context->fileAidTable(), into(classes)), 0);
    EXPECT_EQ(LoadSubjectCombo(context->fileList(), context->fileAidTable(), cls7, into(subs)), 0);
    EXPECT_EQ(LoadLessonCombo(context->fileList(), context->fileAidTable(), cls7, sub2, into(less)), 0);
    EXPECT_EQ(LoadMenuCombo(context->fileList(), context->fileAidTable(), cls7, sub2, les4, into(mens)), 0);
    EXPECT_EQ(classes, QStringList{cls7});
    EXPECT_EQ(subs, QStringList{sub2});
    // A count of 0 over records held is a header lost: each list is said in a box naming its
    // file, and lists what its records hold, never an empty box with nothing said.
    EXPECT_EQ(less, QStringList{les4});
    // The messages of all four loads are looked at together, so a box is matched by the path it
    // names and not by its position.
    const QStringList boxes = dialogs->messages();
    for (const QString& list : {QString::fromLatin1(kClassList), subjects, lessons, menus})
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QString& b) {
            return b.startsWith(QStringLiteral("Damaged: ") + list.trimmed() + QStringLiteral(" holds"));
        })) << list.toStdString() << ": " << boxes.join(u'|').toStdString();
}

TEST_F(SelectorsTest, AMissingListGivesAnEmptyBoxAndNoMessage) {
    QStringList items;
    // All three calls append to one list, so a single check for emptiness covers them. The first
    // two name an item that has no list of its own; the third passes a subject text that carries
    // no set and row.
    EXPECT_EQ(LoadLessonCombo(context->fileList(), context->fileAidTable(), cls7, item(1, QStringLiteral("English"), 1), into(items)), 0);
    EXPECT_EQ(LoadMenuCombo(context->fileList(), context->fileAidTable(), cls7, sub2, item(1, QStringLiteral("Lesson 9"), 9), into(items)), 0);
    EXPECT_EQ(LoadMenuCombo(context->fileList(), context->fileAidTable(), cls7, QStringLiteral("Add/Remove"), les4, into(items)), 0);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_TRUE(dialogs->asked.empty());

    // Here the top list itself is gone, and that too must count as an empty box, not as a failure.
    QFile::remove(host(kClassList));
    EXPECT_EQ(LoadSlotClassCombo(context->fileList(), context->fileAidTable(), into(items)), 0);
    EXPECT_TRUE(items.isEmpty());
}

TEST_F(SelectorsTest, TheQuestionsInUseOfTheChosenMenuSet) {
    // The question text is left empty because it is the choice this loader is there to offer.
    sel.texts = {cls7, sub2, les4, menu2, {}};
    // Each pair is a question number and whether it is in use. Question 2 drops out because it is
    // not in use, and question 4 because it lies beyond the count of 3, although it is in use; 1
    // and 3 remain.
    writeQuestionIndex({{1, 1}, {2, 0}, {3, 1}, {4, 1}});  // a count of 4
    patch(questionIndex, 1, 82, 3);                         // ... cut to 3
    QStringList numbers;
    SelectionRecord s;
    EXPECT_EQ(LoadPageCombo(context->fileList(), context->fileAidTable(), s, sel, into(numbers)), 0);
    EXPECT_EQ(numbers, (QStringList{"1", "3"}));
    EXPECT_EQ(s.Menu, menu2);

    // The menu's first set has no index: nothing listed and none made.
    sel.texts[SlotSelectors::Menu] = item(1, menuName, 50);
    // The loader only adds, so the 1 and 3 from the first load would otherwise hide whether
    // anything was listed now.
    numbers.clear();
    EXPECT_EQ(LoadPageCombo(context->fileList(), context->fileAidTable(), s, sel, into(numbers)), 0);
    EXPECT_TRUE(numbers.isEmpty());
    FileInfo fi;
    QuestionIndexFile(sel.texts[SlotSelectors::Menu], fi);
    // Looking up the questions must not leave an empty index file behind.
    EXPECT_FALSE(exists(fi.FullPath));

    // No class chosen: "Enter Class", and the class field alone is written.
    sel.texts[SlotSelectors::Class] = QStringLiteral("  ");
    // A marker: if it survives, the loader stopped at the blank class before it wrote the subject.
    s.Subject = QStringLiteral("kept");
    EXPECT_EQ(LoadPageCombo(context->fileList(), context->fileAidTable(), s, sel, into(numbers)), 1);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Enter Class"));
    EXPECT_EQ(s.Class, QStringLiteral("  "));
    EXPECT_EQ(s.Subject, QStringLiteral("kept"));
}

// ---- a stored day shown -----------------------------------------------------------

TEST_F(SelectorsTest, AStoredPeriodIsShownWithItsNamesFromTheLists) {
    DayRecord d;
    // Clearing first makes every other row a free one, which the checks on row 1 further down rely
    // on.
    ClearDayRecord(d);
    d.DayInfo = QStringLiteral("Sports day");
    d.DayStatus = QStringLiteral("Y");
    TimeTableSlot& s = d.slot(5);
    s = {.StartTime = "10:30AM", .ClassSet = 1, .ClassRow = 7, .SubjectSet = 1, .SubjectRow = 2, .LessonSet = 1,
         .LessonRow = 4, .MenuSet = 2, .MenuRow = 50, .QuestionNo = 12, .SlotStatus = "Y", .Minutes = 25};
    d.slot(6) = s;
    // With five digits the code is 25 characters long, one more than the cell keeps, so the cell
    // ends in 4000 and only the tip has 40000. The number is also above 32767, so it would not
    // survive a signed 16-bit field.
    d.slot(6).QuestionNo = 40000;
    SlotNames names;
    EXPECT_EQ(GetSlotNames(context->fileList(), context->fileAidTable(), 5, d, names), 0);
    EXPECT_EQ(names.Class, className);
    EXPECT_EQ(names.Subject, subjectName);
    EXPECT_EQ(names.Lesson, lessonName);
    EXPECT_EQ(names.Menu, menuName);

    ShowDayRecord(context->fileList(), context->fileAidTable(), d, grid);
    EXPECT_EQ(grid.infoText, QStringLiteral("Sports day"));
    EXPECT_EQ(grid.status, QStringLiteral("Y"));
    // Columns count from 1, so entry 0 is a filler. The names get their set number in front before
    // the cut to 15 characters: the menu starts with 2 because its set is 2.
    const QString row[10] = {{},
                             "10:30AM",
                             ("1. " + className).left(15),
                             ("1. " + subjectName).left(15),
                             ("1. " + lessonName).left(15),
                             ("2. " + menuName).left(15),
                             "12",
                             "25",
                             "Y",
                             "0107:0102:0104:0250:12"};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(grid.cell(c, 5), row[c]) << c;
    EXPECT_EQ(grid.tips[2][5], "1. " + className);
    // The AC cell keeps 24 characters, its tip the whole code.
    EXPECT_EQ(grid.cell(9, 6), QStringLiteral("0107:0102:0104:0250:4000"));
    EXPECT_EQ(grid.tips[9][6], QStringLiteral("0107:0102:0104:0250:40000"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("AVAILBL"));
    // A free row is not left blank when a stored day is shown: its status reads N and its other
    // cells NIL.
    for (int c = 2; c <= 9; ++c) EXPECT_EQ(grid.cell(c, 1), c == 8 ? QStringLiteral("N") : QStringLiteral("NIL"));
    EXPECT_TRUE(dialogs->asked.empty());

    ClearTimeTableGrid(grid);
    EXPECT_TRUE(grid.infoText.isEmpty());
    EXPECT_TRUE(grid.cell(1, 5).isEmpty());
    // Clearing empties the cells but leaves the tips as they were.
    EXPECT_EQ(grid.tips[9][5], QStringLiteral("0107:0102:0104:0250:12"));
}

TEST_F(SelectorsTest, EntryReadersLeaveTheNameOfAMissingListAndSayTheirFailures) {
    QString name = QStringLiteral("kept");
    // A list that does not exist is no failure: the result is 0 and the name is left alone, so a
    // caller cannot take 0 to mean that a name was read.
    EXPECT_EQ(ReadLessonEntry(context->fileList(), context->fileAidTable(), cls7, item(1, QStringLiteral("English"), 1), 4, name), 0);
    EXPECT_EQ(name, QStringLiteral("kept"));
    // Row 0 names no entry. The list exists this time, so the result is 1 and a message is given.
    EXPECT_EQ(ReadLessonEntry(context->fileList(), context->fileAidTable(), cls7, sub2, 0, name), 1);
    EXPECT_EQ(ReadMenuEntry(context->fileList(), context->fileAidTable(), cls7, sub2, les4, 0, name), 1);
    EXPECT_EQ(name, QStringLiteral("kept"));
    // Comparing the whole list also proves that the missing list above was passed over in silence.
    EXPECT_EQ(dialogs->messages(), (QStringList{"LessonsNotFound", "MenuNotResponding"}));
    EXPECT_EQ(ReadMenuEntry(context->fileList(), context->fileAidTable(), cls7, sub2, les4, 50, name), 0);
    EXPECT_EQ(name, menuName);
}

// The rules a period's start time and status are stored by, which the upload shares: only what
// the teaching screen runs is taken.
TEST(PeriodRules, AStartTimeAndAStatusAreTakenOnlyAsTheDayRunsThem) {
    // An empty problem means the time is accepted. Nothing is repaired here: 09-30AM is refused,
    // while CheckPeriodTime puts the colon in itself. Letters in the hour also get the range
    // message here, not the one about digits.
    const struct { const char* time; const char* problem; } times[] = {
        {"09:30AM", ""}, {"12:00PM", ""}, {"AVAILBL", ""},
        {"13:30PM", "Enter Valid Hour(s):Between 01 and 12"}, {"00:30AM", "Enter Valid Hour(s):Between 01 and 12"},
        {"09:75AM", "Enter Valid Minute(s):Between 00 and 59"}, {"09:30", "HH:MMAM/PM Is valid Format"},
        {"09-30AM", "HH:MMAM/PM Is valid Format"}, {"ab:30AM", "Enter Valid Hour(s):Between 01 and 12"},
    };
    for (const auto& t : times) EXPECT_EQ(PeriodTimeProblem(QLatin1String(t.time)), QLatin1String(t.problem)) << t.time;
    // A blank is a free row's status only: a period with a start time and no status never runs.
    const struct { const char* status; const char* time; const char* problem; } statuses[] = {
        {"Y", "09:30AM", ""}, {"N", "09:30AM", ""}, {" ", "AVAILBL", ""}, {"", "", ""}, {"", " AVAILBL ", ""},
        {"9", "", "status \"9\" is neither Y (the period runs) nor N (it does not)"},
        {"y", "09:30AM", "status \"y\" is neither Y (the period runs) nor N (it does not)"},
        {"X", "AVAILBL", "status \"X\" is neither Y (the period runs) nor N (it does not)"},
        {"", "09:30AM", "status is blank for its start time 09:30AM: Y (the period runs) or N (it does not)"},
        {" ", "10:00AM", "status is blank for its start time 10:00AM: Y (the period runs) or N (it does not)"},
    };
    // The status letter is judged before the time, so 9 is refused even with no start time. A
    // blank status passes only where the time is blank or AVAILBL, with or without blanks around
    // it.
    for (const auto& s : statuses)
        EXPECT_EQ(SlotStatusProblem(QLatin1String(s.status), QLatin1String(s.time)), QLatin1String(s.problem))
            << '"' << s.status << "\" at \"" << s.time << '"';
}
