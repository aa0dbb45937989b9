// The main window closed while E-BOOKS and TAVRIN TIME TABLE are open, a period of the time table
// changed and not saved: the editor asks first; Cancel keeps everything running, Yes and No end
// the program with no window left on screen.
#include "teachingjourney.h"

#include <QApplication>
#include <QWidget>
#include <vector>

namespace {
enum Way { TitleBar, AltF4, StartScreenExit };
const char* const kWayNames[] = {"TitleBar", "AltF4", "StartScreenExit"};

struct Case {
    Way way;
    const char* answer;
};
void PrintTo(const Case& c, std::ostream* os) { *os << kWayNames[c.way] << ' ' << c.answer; }

class MainCloseJourney : public TeachingJourney, public ::testing::WithParamInterface<Case> {
protected:
    void take(Way way) {
        switch (way) {
        case TitleBar: closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN")); break;
        case AltF4:
            bringToFront(QStringLiteral("WELCOME"));
            pressAltF4();
            break;
        case StartScreenExit:
            bringToFront(QStringLiteral("WELCOME"));
            menu(QStringLiteral("&Menu|&Exit"));
            break;
        }
    }
    static QStringList windowsShown() {
        QStringList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown << w->windowTitle();
        return shown;
    }
};
} // namespace

TEST_P(MainCloseJourney, EveryWindowClosesWithTheMainWindowOrNoneWhenTheUserCancels) {
    const Way way = GetParam().way;
    const char* const name = kWayNames[way];
    const QString answer = QLatin1String(GetParam().answer);
    at(8, 40);
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    ASSERT_NE(openTimeTable(), nullptr);
    makeTable(sample.cls);
    retime(1, QStringLiteral("09:00AM"));
    const QByteArray before = fileBytes(file);
    dialogs->asked.clear();

    willAnswer(answer);
    take(way);

    ASSERT_FALSE(dialogs->asked.empty()) << name << ": nothing was asked";
    EXPECT_EQ(dialogs->asked.front().text, QStringLiteral("Do You Want To Save 3-June?")) << name;
    EXPECT_EQ(dialogs->pendingAnswers(), 0) << name;
    if (answer == u"Cancel") {
        EXPECT_EQ(endedWith, -1000) << name << ": the program ended";
        EXPECT_EQ(fileBytes(file), before) << name;
        for (const char* title : {" WELCOME TO TAVRIN", "E-BOOKS", "TAVRIN", "TAVRIN TIME TABLE"})
            EXPECT_TRUE(windowShowing(QLatin1String(title))) << name << ": " << title << " is gone";
        QWidget* table = waitForWindow(QStringLiteral("TAVRIN TIME TABLE"));
        EXPECT_EQ(readText(table, QStringLiteral("Period 1 Time")), QStringLiteral("09:00AM")) << name;
        return;
    }
    EXPECT_EQ(endedWith, 0) << name << ": the program goes on";
    EXPECT_TRUE(windowsShown().isEmpty()) << name << ": still on screen: " << windowsShown().join(u", ").toStdString();
    if (answer == u"Yes") EXPECT_EQ(storedTime(1), "09:00AM") << name;
    else EXPECT_EQ(fileBytes(file), before) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryWayToCloseIt, MainCloseJourney,
                         ::testing::ValuesIn(std::vector<Case>{
                             {TitleBar, "Yes"}, {TitleBar, "No"}, {TitleBar, "Cancel"},
                             {AltF4, "Yes"}, {AltF4, "No"}, {AltF4, "Cancel"},
                             {StartScreenExit, "Yes"}, {StartScreenExit, "No"}, {StartScreenExit, "Cancel"}}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::string(kWayNames[i.param.way]) + i.param.answer;
                         });

// A word typed in E-DICTIONARY, the exam menu opened after it: the main window's close asks about
// the word before any window goes, and Cancel leaves every window as it was (no password again).
TEST_F(TeachingJourney, CancelOfTheExitQuestionLeavesEveryWindowAsItWas) {
    QWidget* dic = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("mesa"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    click(QStringLiteral("Meaning row 1"));
    type(QStringLiteral("a table"));
    const QString typed = readText(dic, QStringLiteral("Meaning row 1"));
    ASSERT_TRUE(typed.endsWith(QStringLiteral("a table"))) << typed.toStdString();
    ASSERT_NE(openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU")), nullptr);
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Cancel"));
    closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save mesa?")});
    EXPECT_EQ(endedWith, -1000) << "the program ended";
    for (const char* title : {" WELCOME TO TAVRIN", "HOME", "EXAM PAPER MENU", "E-DICTIONARY"})
        EXPECT_TRUE(windowShowing(QLatin1String(title))) << title << " is gone";
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), typed);
}

// With nothing unsaved the main window's close asks nothing and leaves no window behind: E-BOOKS
// no longer stays alone on screen.
TEST_F(TeachingJourney, EBooksClosesWithTheMainWindow) {
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    bringToFront(QStringLiteral("WELCOME"));
    pressAltF4();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(windowShowing(QStringLiteral("E-BOOKS")));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}
