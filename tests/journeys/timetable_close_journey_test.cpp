// A period changed in TAVRIN TIME TABLE and the day left unsaved: every way out of the day asks
// to save it first, and the answer decides what the file holds.
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/msettings.h"
#include "teachingjourney.h"
#include "othercopy.h"
#include "suite/appcontext.h"
#include "teaching/dayrecord.h"
#include "teaching/mcom1304.h"

#include <QApplication>
#include <QList>
#include <QMenu>
#include <algorithm>
#include <array>
#include <vector>

namespace {
enum Way { TitleBar, Back, AnotherDay, AnotherClass };
const char* const kWayNames[] = {"TitleBar", "Back", "AnotherDay", "AnotherClass"};

struct Case {
    Way way;
    const char* answer;
};
void PrintTo(const Case& c, std::ostream* os) { *os << kWayNames[c.way] << ' ' << c.answer; }

class TimeTableCloseJourney : public TeachingJourney, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        TeachingJourney::SetUp();
        other = UseSampleClass(8).item;
    }
    // The way out as the user takes it.
    void take(Way way) {
        switch (way) {
        case TitleBar: closeFromTitleBar(QStringLiteral("TAVRIN TIME TABLE")); break;
        case Back: menu(QStringLiteral("&File|&Back")); break;
        case AnotherDay: choose(QStringLiteral("Date"), QStringLiteral("1-January")); break;
        case AnotherClass: choose(QStringLiteral("Table class"), other); break;
        }
    }
    QString other;  // a second class in use, its table not made yet
};
} // namespace

TEST_P(TimeTableCloseJourney, AChangedPeriodIsSavedDroppedOrKeptAsTheUserAnswers) {
    const Way way = GetParam().way;
    const char* const name = kWayNames[way];
    const QString answer = QLatin1String(GetParam().answer);
    QWidget* table = tableWithPeriodRetimed();
    ASSERT_NE(table, nullptr);
    const QByteArray before = fileBytes(file);
    ASSERT_EQ(storedTime(1), "AVAILBL");
    dialogs->asked.clear();

    willAnswer(answer);
    if (answer != u"Cancel" && way == AnotherClass) {
        // The other class's table is missing: made new.
        willAnswer(QStringLiteral("OK"));
        willAnswer(QStringLiteral("Yes"));
    }
    take(way);

    ASSERT_FALSE(dialogs->asked.empty()) << name << ": nothing was asked";
    EXPECT_EQ(dialogs->asked.front().text, saveQuestion()) << name;
    EXPECT_EQ(dialogs->asked.front().buttons, plat::Buttons::YesNoCancel) << name;
    EXPECT_EQ(dialogs->pendingAnswers(), 0) << name;
    if (answer == u"Yes") {
        EXPECT_EQ(storedTime(1), "09:00AM") << name;
        EXPECT_EQ(popup->shown.value(popup->shown.size() - 1), QStringLiteral("saved")) << name;
    } else {
        EXPECT_EQ(fileBytes(file), before) << name;
    }
    if (answer == u"Cancel") {
        // Nothing left: the editor shows the changed day, the class and day it was on.
        table = waitForWindow(QStringLiteral("TAVRIN TIME TABLE"));
        ASSERT_NE(table, nullptr) << name;
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM")) << name;
        EXPECT_EQ(readText(table, QStringLiteral("Date")), QStringLiteral("3-June")) << name;
        EXPECT_TRUE(readText(table, QStringLiteral("Table class")).startsWith(sample.cls)) << name;
        // Left unsaved, it asks again the next time.
        willAnswer(QStringLiteral("Cancel"));
        take(way);
        EXPECT_EQ(dialogs->asked.size(), 2u) << name;
        EXPECT_TRUE(windowShowing(QStringLiteral("TAVRIN TIME TABLE"))) << name;
    } else if (way == TitleBar || way == Back) {
        EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN TIME TABLE"))) << name;
        EXPECT_TRUE(windowShowing(QStringLiteral("TAVRIN"))) << name;
    } else {
        // The day chosen is shown, as stored.
        table = waitForWindow(QStringLiteral("TAVRIN TIME TABLE"));
        ASSERT_NE(table, nullptr) << name;
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("AVAILBL")) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, TimeTableCloseJourney,
                         ::testing::ValuesIn(std::vector<Case>{
                             {TitleBar, "Yes"}, {TitleBar, "No"}, {TitleBar, "Cancel"},
                             {Back, "Yes"}, {Back, "No"}, {Back, "Cancel"},
                             {AnotherDay, "Yes"}, {AnotherDay, "No"}, {AnotherDay, "Cancel"},
                             {AnotherClass, "Yes"}, {AnotherClass, "No"}, {AnotherClass, "Cancel"}}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(kWayNames[i.param.way]) + i.param.answer;
                         });

// The day's Additional Info box keeps what is typed: shown without its field's padding, and
// taking no more than the 80 characters the day stores.
using TimeTableInfoJourney = TeachingJourney;

TEST_F(TimeTableInfoJourney, WhatIsTypedIntoAdditionalInfoIsWhatIsSaved) {
    constexpr int kDayInfo = 3, kInfoWidth = 80;
    at(8, 40);
    QWidget* table = openTimeTable();
    ASSERT_NE(table, nullptr);
    makeTable(sample.cls);
    // The new day's info is 80 blanks: the box shows none of them.
    EXPECT_EQ(readText(table, QStringLiteral("Additional Info")), QString());

    const QString first = QString(72, u'a');
    click(QStringLiteral("Additional Info"));
    press(Qt::Key_End);
    type(first);
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(popup->shown.value(popup->shown.size() - 1), QStringLiteral("saved"));
    EXPECT_EQ(record(file, kDayLength, kDay).mid(kDayInfo, kInfoWidth), (first + QString(8, u' ')).toLatin1());

    // Shown again, the box holds the text alone; typing on stops at the field's end.
    choose(QStringLiteral("Date"), QStringLiteral("1-January"));
    choose(QStringLiteral("Date"), QStringLiteral("3-June"));
    EXPECT_EQ(readText(table, QStringLiteral("Additional Info")), first);
    click(QStringLiteral("Additional Info"));
    press(Qt::Key_End);
    type(QString(36, u'b'));
    const QString full = first + QString(8, u'b');
    EXPECT_EQ(readText(table, QStringLiteral("Additional Info")), full);
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(popup->shown.value(popup->shown.size() - 1), QStringLiteral("saved"));
    EXPECT_EQ(record(file, kDayLength, kDay).mid(kDayInfo, kInfoWidth), full.toLatin1());
}

// From TAVRIN's File > Open Tavrin File, the sample class's day shown with its status "Y" as saved;
// then a class without a time table chosen, its not-found box answered OK and No to a new table:
// the boxes name the sample class's day again, its status as stored, and Back asks nothing and
// writes nothing, as choosing the class again does.
TEST_F(TimeTableInfoJourney, AClassWhoseTableIsNotMadeLeavesTheDayOnShowNamedAndUntouched) {
    const QString other = UseSampleClass(8).item;
    at(8, 40);
    QWidget* table = openTimeTable();
    ASSERT_NE(table, nullptr);
    makeTable(sample.cls);
    choose(QStringLiteral("Status"), QStringLiteral("Y"));
    menu(QStringLiteral("&File|&Save"));
    ASSERT_EQ(record(file, kDayLength, kDay).mid(2, 1), QByteArray("Y"));
    const QByteArray saved = fileBytes(file);
    const QString shownTime = readText(table, QStringLiteral("Period 1 Time"));

    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "the class chosen again" : "Back");
        dialogs->asked.clear();
        willAnswer(QStringLiteral("OK"));
        willAnswer(QStringLiteral("No"));
        choose(QStringLiteral("Table class"), other);
        ASSERT_EQ(dialogs->messages().size(), 2);
        EXPECT_TRUE(dialogs->messages().constLast().startsWith(QStringLiteral("Tavrin Table Not Found.Do You Make New Table?")));
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_TRUE(readText(table, QStringLiteral("Table class")).startsWith(sample.cls.trimmed().chopped(2).trimmed()));
        EXPECT_EQ(readText(table, QStringLiteral("Date")), QStringLiteral("3-June"));
        EXPECT_EQ(readText(table, QStringLiteral("Status")), QStringLiteral("Y"));
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), shownTime);

        dialogs->asked.clear();
        if (again) choose(QStringLiteral("Table class"), sample.cls);
        else menu(QStringLiteral("&File|&Back"));
        EXPECT_EQ(dialogs->messages(), QStringList{});
        EXPECT_EQ(fileBytes(file), saved);
    }
    EXPECT_FALSE(windowShowing(QStringLiteral("TAVRIN TIME TABLE")));
    EXPECT_TRUE(windowShowing(QStringLiteral("TAVRIN")));
}

// A period left free and emptied by "&NewData" keeps its stored status: its emptied cells are no
// change of the teacher's.
TEST_F(TimeTableInfoJourney, AnEmptiedFreePeriodKeepsItsStoredStatus) {
    at(8, 40);
    ASSERT_NE(openTimeTable(), nullptr);
    makeTable(sample.cls);
    ASSERT_EQ(record(file, kDayLength, kDay).mid(kSlotStatus, 50), QByteArray(50, 'N'));
    menu(QStringLiteral("&NewData"));
    place(QStringLiteral("1"));
    menu(QStringLiteral("&File|&Save"));
    const QByteArray day = record(file, kDayLength, kDay);
    EXPECT_EQ(day.mid(kSlotStatus, 50), "Y" + QByteArray(49, 'N'));
    EXPECT_EQ(day.mid(kStartTime + 7, 7), "AVAILBL");
}

// Another copy holds the class's time table while ours saves the day: ours shows that it
// waits, then says why nothing was saved, and the day stays on show as edited, unsaved.
TEST_F(TimeTableInfoJourney, ASaveWhileAnotherCopyHoldsTheTableSaysWhyAndKeepsTheDay) {
    QWidget* table = tableWithPeriodRetimed();
    ASSERT_NE(table, nullptr);
    const QByteArray before = fileBytes(file);
    QList<bool> waits;
    plat::services().awaitingLock = [&waits](bool waiting) { waits << waiting; };
    plat::setLockWait(50);
    {
        OtherCopyLock held;
        ASSERT_TRUE(held.lock(host(file)));
        dialogs->asked.clear();
        popup->shown.clear();
        menu(QStringLiteral("&File|&Save"));
        EXPECT_TRUE(saidInUseOnly(QStringLiteral("Not Saved: ")));
        EXPECT_EQ(waits, (QList<bool>{true, false}));
        EXPECT_FALSE(popup->shown.contains(QStringLiteral("saved")));
        EXPECT_EQ(fileBytes(file), before);
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM"));
    }
    // Still unsaved: leaving asks, and Yes saves it now that the other copy has let go.
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&Back"));
    EXPECT_EQ(dialogs->asked.back().text, saveQuestion());
    EXPECT_EQ(storedTime(1), "09:00AM");
}

namespace {
// Another copy's TAVRIN TIME TABLE on the same drives root: the day as its grid shows it, saved as
// that window's Save does.
class OtherCopysDay : public TimeTableGrid {
public:
    explicit OtherCopysDay(const QString& path) {
        m_fi.FullPath = path;
        m_fi.RecordLength = DayRecord::kLength;
    }
    void show(AppContext& ctx, int day, const QString& date) {
        const AsAnotherCopy as;
        m_day = DayRecord{};
        m_day.DayNo = int16_t(day);
        ASSERT_EQ(ReadStoredDay(m_fi, m_day, &m_shown), 0);
        ShowDayRecord(ctx.fileList(), ctx.fileAidTable(), m_day, *this);
        m_status = plat::trimField(m_day.DayStatus);
        m_date = date;
    }
    plat::ShownSave save() {
        const AsAnotherCopy as;
        return SaveDayRecord(m_fi, m_day, *this, &m_shown);
    }
    QString cell(int column, int period) const override { return m_cells.at(size_t(column)).at(size_t(period)); }
    QString info() const override { return m_info; }
    QString dayStatus() const override { return m_status; }
    QString dateText() const override { return m_date; }
    void setCell(int column, int period, const QString& text) override { m_cells.at(size_t(column)).at(size_t(period)) = text; }
    void setCellTip(int, int, const QString&) override {}
    void setInfo(const QString& text) override { m_info = text; }
    void setDayStatus(const QString& text) override { m_status = text; }

private:
    FileInfo m_fi;
    DayRecord m_day;
    plat::ShownRecord m_shown;
    std::array<std::array<QString, 51>, 10> m_cells;
    QString m_info, m_status, m_date;
};

int changedAsked(const QStringList& boxes) {
    return int(std::count_if(boxes.begin(), boxes.end(), [](const QString& b) {
        return b.contains(QStringLiteral("changed and saved on another computer"));
    }));
}
} // namespace

// Two copies show 3 June. The other copy moves period 1 and saves; ours moves period 2 and saves:
// nothing is asked, both moves are kept and ours shows theirs. When both move period 2, ours is
// asked about that period by its name, and No writes our time while their period 1 stays.
TEST_F(TimeTableInfoJourney, TwoCopiesSaveTheDayPeriodByPeriod) {
    QWidget* table = tableWithPeriodRetimed();
    ASSERT_NE(table, nullptr);
    menu(QStringLiteral("&File|&Save"));
    ASSERT_EQ(storedTime(1), "09:00AM");
    OtherCopysDay other(file);
    other.show(*context, kDay, QStringLiteral("3-June"));
    other.setCell(1, 1, QStringLiteral("09:10AM"));
    ASSERT_EQ(other.save(), plat::ShownSave::Saved);

    retime(2, QStringLiteral("09:40AM"));
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(changedAsked(dialogs->messages()), 0) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.value(popup->shown.size() - 1), QStringLiteral("saved"));
    EXPECT_EQ(storedTime(1), "09:10AM");
    EXPECT_EQ(storedTime(2), "09:40AM");
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:10AM"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 2 Time")), QStringLiteral("09:40AM"));

    other.show(*context, kDay, QStringLiteral("3-June"));
    other.setCell(1, 1, QStringLiteral("08:50AM"));
    other.setCell(1, 2, QStringLiteral("10:00AM"));
    ASSERT_EQ(other.save(), plat::ShownSave::Saved);
    retime(2, QStringLiteral("10:20AM"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("No"));
    menu(QStringLiteral("&File|&Save"));
    ASSERT_EQ(changedAsked(dialogs->messages()), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().constLast().startsWith(
        QStringLiteral("Period 2 (09:40AM) of the time table of 3-June was changed and saved on another computer")))
        << dialogs->messages().constLast().toStdString();
    EXPECT_EQ(storedTime(1), "08:50AM");
    EXPECT_EQ(storedTime(2), "10:20AM");
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("08:50AM"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 2 Time")), QStringLiteral("10:20AM"));
}

// Closed with Alt+F4 and its day saved, the editor leaves the keys with TAVRIN, whose first
// Alt+F opens its File menu; the menu it keeps hidden takes no letter from the visible ones.
TEST_F(TimeTableInfoJourney, AfterAltF4AndYesTheFirstAltFOpensTavrinsFileMenu) {
    ASSERT_NE(tableWithPeriodRetimed(), nullptr);
    willAnswer(QStringLiteral("Yes"));
    pressAltF4();
    EXPECT_EQ(storedTime(1), "09:00AM");
    ASSERT_FALSE(windowShowing(QStringLiteral("TAVRIN TIME TABLE")));
    QWidget* tavrin = waitForWindow(QStringLiteral("TAVRIN"));
    ASSERT_NE(tavrin, nullptr);
    EXPECT_EQ(activeWindow(), tavrin->window());
    press(Qt::Key_F, Qt::AltModifier);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr) << "no menu opened; the keys are on " << focusedName().toStdString();
    EXPECT_EQ(opened->title(), QStringLiteral("&File"));
    EXPECT_TRUE(opened->isVisible());
    press(Qt::Key_Escape);
}

// The Date box takes only a date of its list. A click selects the date shown, so that a typed
// one replaces it and Enter opens that day; a text that is no date is refused at Enter, by name,
// and the day on show stays, its date back in the box; one typed and not taken by Enter is not
// saved under the day on show, and says why.
TEST_F(TimeTableInfoJourney, TheDateBoxTakesOnlyADateOfItsList) {
    QWidget* table = tableWithPeriodRetimed();
    ASSERT_NE(table, nullptr);
    menu(QStringLiteral("&File|&Save"));
    const QByteArray saved = fileBytes(file);
    const QStringList dates = entries(QStringLiteral("Date"));

    click(QStringLiteral("Date"));
    type(QStringLiteral("45-June"));
    EXPECT_EQ(readText(table, QStringLiteral("Date")), QStringLiteral("45-June"));
    dialogs->asked.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("\"45-June\" Is Not A Date: Type A Date Of The List, As 3-June")});
    EXPECT_EQ(readText(table, QStringLiteral("Date")), QStringLiteral("3-June"));
    EXPECT_EQ(entries(QStringLiteral("Date")), dates);
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM"));

    // Typed and left without Enter: Save names what the box holds and writes nothing.
    retime(2, QStringLiteral("10:00AM"));
    click(QStringLiteral("Date"));
    type(QStringLiteral("45-June"));
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Not Saved: \"45-June\" Is Not A Date: Type A Date Of The List, As 3-June")});
    EXPECT_FALSE(popup->shown.contains(QStringLiteral("saved")));
    EXPECT_EQ(fileBytes(file), saved);

    // A date of the list typed over the one shown is taken by Enter, or by leaving the box (for the
    // menu here): the day left is asked about, then that day is shown.
    click(QStringLiteral("Date"));
    type(QStringLiteral("4-June"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&Save"));
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked.front().text, saveQuestion());
    EXPECT_EQ(storedTime(2), "10:00AM");
    EXPECT_EQ(readText(table, QStringLiteral("Date")), QStringLiteral("4-June"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("AVAILBL"));
    retime(1, QStringLiteral("11:00AM"));
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(storedTime(1, kDay + 1), "11:00AM");
    click(QStringLiteral("Date"));
    type(QStringLiteral("3-June"));
    press(Qt::Key_Return);
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM"));
}

// Before any class is in use there is no class list, and so no time table: UPLOAD DATA's
// TavrinData > ShowTavrin says so in one box, not in a "Classes File Not Found" followed by a box
// about a missing class code.
class NoClassYetJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // The class names, as uploaded from the class names block; no class put into use.
        for (int rec : {97, 98}) {
            FormatRecord names;
            names.RecNo = int16_t(rec);
            ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), names), 0);
            QString text;
            for (int n = rec == 97 ? 1 : 14; n <= (rec == 97 ? 13 : 23); ++n) text += plat::fixedWidth(QStringLiteral("Class %1").arg(n), 15);
            names.Text = plat::fixedWidth(text, 200);
            ASSERT_EQ(WriteFormatRecord(context->fileAidTable(), names), 0);
        }
    }
    const QString kOneBox = QStringLiteral("TavrinTimeTableNotFound: No class is in use yet (the class list "
                                           "C:\\quenbar\\dba\\fat\\classv1.dat is missing), so no class has a time "
                                           "table. Put the class into use in E-BOOKS (Class: Add/Remove) first.");
};

TEST_F(NoClassYetJourney, ShowTavrinSaysInOneBoxThatNoClassIsInUse) {
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    menu(QStringLiteral("&Upload Data"));
    QWidget* upload = bringToFront(QStringLiteral("UPLOAD DATA"));
    ASSERT_NE(upload, nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("Class 5"));
    dialogs->asked.clear();
    menu(QStringLiteral("&TavrinData|&ShowTavrin"));
    EXPECT_EQ(dialogs->messages(), QStringList{kOneBox});
}
