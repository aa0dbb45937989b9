// A period's question comes up in the READER while the teacher is typing in TAVRIN TIME TABLE:
// the READER shows over the windows, and the keys and the menu keys stay with the time table.
#include "platform/recordfile.h"
#include "screenshotkit.h"
#include "userhand.h"

#include <QApplication>
#include <QWidget>

using namespace plat;

namespace {
// 3 June of the leap-year calendar; its day record and period 1's minutes in it.
constexpr int kDay = 155, kDayLength = 2000, kMinutes = 1493;

class TimedReaderJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // What no screen of this story makes: a class in use with a question in a menu.
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
    }
    void at(int h, int m) { clock->t = QDateTime(QDate(2024, 6, 3), QTime(h, m)); }
    SampleClass sample;
};
} // namespace

TEST_F(TimedReaderJourney, APeriodsReaderLeavesTheKeysWithTheTimeTableBeingTypedIn) {
    at(8, 40);
    QWidget* tavrin = openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN"));
    ASSERT_NE(tavrin, nullptr);
    bringToFront(QStringLiteral("TAVRIN"));

    // Today's first period: question 1 at 9:00.
    menu(QStringLiteral("&File|&Open Tavrin File"));
    QWidget* table = bringToFront(QStringLiteral("TAVRIN TIME TABLE"));
    ASSERT_NE(table, nullptr);
    willAnswer(QStringLiteral("OK"));
    willAnswer(QStringLiteral("Yes"));
    choose(QStringLiteral("Table class"), sample.cls);
    menu(QStringLiteral("&NewData"));
    choose(QStringLiteral("Question class"), sample.cls);
    choose(QStringLiteral("Question subject"), sample.sub);
    choose(QStringLiteral("Question lesson"), sample.les);
    choose(QStringLiteral("Question menu"), sample.menu);
    choose(QStringLiteral("Question number"), QStringLiteral("1"));
    willAnswer(QStringLiteral("Yes"));
    willType(QStringLiteral("09:00AM"));
    click(QStringLiteral("Period 1 Time"));
    ASSERT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM"));
    menu(QStringLiteral("&File|&Save"));

    // The day started inside the period; the time table stays open and is typed in.
    at(9, 5);
    bringToFront(QStringLiteral("TAVRIN"));
    choose(QStringLiteral("Tavrin Class"), sample.cls);
    menu(QStringLiteral("&Tavrin|&Start"));
    table = bringToFront(QStringLiteral("TAVRIN TIME TABLE"));
    ASSERT_NE(table, nullptr);
    click(QStringLiteral("Period 1 Dur"));
    QWidget* typingIn = QApplication::focusWidget();
    ASSERT_NE(typingIn, nullptr);
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("3"));

    letTimePass(20);  // the tick that presents the period
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(readText(reader, QStringLiteral("txtmat")).trimmed(), QStringLiteral("Q.1 : What is a verb?"));
    EXPECT_EQ(activeWindow(), table->window()) << "the READER took the keyboard";
    EXPECT_EQ(QApplication::focusWidget(), typingIn);
    type(QStringLiteral("0"));
    EXPECT_EQ(readText(table, QStringLiteral("Period 1 Dur")), QStringLiteral("30"));

    // File > Save is the time table's, not the READER's menu.
    popup->shown.clear();
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("saved")});
    const QByteArray day = record(QStringLiteral("C:\\quenbar\\dba\\cls\\c02\\01c02\\01c02orj.dat"), kDayLength, kDay);
    ASSERT_EQ(day.size(), kDayLength);
    EXPECT_EQ(getI16(day, kMinutes), 30);
    EXPECT_TRUE(windowShowing(QStringLiteral("READER")));
}
