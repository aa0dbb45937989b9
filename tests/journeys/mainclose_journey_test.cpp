// The main window closed while E-BOOKS and TAVRIN TIME TABLE are open, a period of the time table
// changed and not saved: the editor asks first; Cancel keeps everything running, Yes and No end
// the program with no window left on screen.
#include "askingwindows.h"
#include "shell/fileaid.h"
#include "suite/appcontext.h"
#include "teachingjourney.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>
#include <QWindow>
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
    EXPECT_EQ(dialogs->asked.front().text, saveQuestion()) << name;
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

// --- every window that asks, on the main window's close -------------------------------------

namespace {
// Every file on the drives root, by its path.
QMap<QString, QByteArray> filesUnder(const QString& root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) out.insert(path.mid(root.size()), f.readAll());
    }
    return out;
}
// Files made, changed or gone.
QStringList changedFiles(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QStringList out;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()) || after.value(it.key()) != it.value()) out << it.key();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key())) out << it.key();
    return out;
}
// The titles of the windows on screen, top-level and in the work area, sorted.
QStringList windowsOnScreen() {
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->windowTitle().isEmpty()) out << w->windowTitle();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->isVisible()) out << sub->windowTitle();
    out.sort();
    return out;
}

// A window whose close asks, reached and worked in as a user does: the window's title, the box
// typed into (its name), and how many windows ask when every answer is No; the question its close
// asks (how it begins), and its answers that keep the window and that let it go.
struct Worked {
    QString title, box;
    int asking = 1;
    QString question = QStringLiteral("Do You Want To Save"), keep = QStringLiteral("Cancel"), leave = QStringLiteral("No");
};
class WindowsThatAskJourney;
struct AskingRow {
    const char* cls;  // the class whose close asks, as the sources name it
    Worked (WindowsThatAskJourney::*work)();
};
void PrintTo(const AskingRow& r, std::ostream* os) { *os << r.cls; }

class WindowsThatAskJourney : public TeachingJourney {
public:
    // What the user typed over, in the box that has the keys.
    void retype(const QString& box, const QString& with) {
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(with);
    }
    // The exam menu on the sample subject's first weekly test.
    void examMenu() {
        CountSampleMenus(sample.menuList);
        StoreSampleWeeklyTests(sample.lessonList);
        ASSERT_NE(openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU")), nullptr);
        choose(QStringLiteral("Class"), sample.cls);
        choose(QStringLiteral("Subject"), sample.sub);
        choose(QStringLiteral("Exam Type"), QStringLiteral("1. Weekly Tests"));
        choose(QStringLiteral("Exam Name"), QStringLiteral("Unit Test 1"));
    }
    // Question 1 of the sample menu placed into the exam's grid.
    void placeQuestion() {
        menu(QStringLiteral("&NewData"));
        choose(QStringLiteral("Lessons"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        choose(QStringLiteral("Questions"), QStringLiteral("1"));
    }
    // E-BOOKS with the sample class and subject chosen.
    void eBooks() {
        ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
        choose(QStringLiteral("Class"), sample.cls);
        choose(QStringLiteral("Subject"), sample.sub);
    }
    QMap<QString, QByteArray> files() const { return filesUnder(m_dir->path()); }

    // Each window that asks, reached and worked in.
    Worked f0601dic() {
        EXPECT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
        click(QStringLiteral("Headword"));
        type(QStringLiteral("mesa"));
        willAnswer(QStringLiteral("Yes"));  // a new word
        click(QStringLiteral("Search"));
        click(QStringLiteral("Meaning row 1"));
        type(QStringLiteral("a table"));
        return Worked{QStringLiteral("E-DICTIONARY"), QStringLiteral("Meaning row 1")};
    }
    Worked f0609lan() {
        EXPECT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
        menu(QStringLiteral("&Language|Add/&Library"));
        EXPECT_NE(waitForWindow(QStringLiteral("LANGUAGES MENU")), nullptr);
        menu(QStringLiteral("&File|&OpenLanguages"));
        retype(QStringLiteral("Language 5"), QStringLiteral("Tamil"));
        return Worked{QStringLiteral("LANGUAGES MENU"), QStringLiteral("Language 5")};
    }
    Worked ListForm() {
        EXPECT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
        choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
        EXPECT_NE(bringToFront(QStringLiteral("CLASSES MENU")), nullptr);
        menu(QStringLiteral("&File|&OpenClasses"));
        retype(QStringLiteral("Row 5 name"), QStringLiteral("Tamil Nadu"));
        return Worked{QStringLiteral("CLASSES MENU"), QStringLiteral("Row 5 name")};
    }
    Worked f1212hlp() {
        EXPECT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
        menu(QStringLiteral("&Help"));
        EXPECT_NE(waitForWindow(QStringLiteral("HELP")), nullptr);
        menu(QStringLiteral("&File|&Open|&PictureFormats"));
        choose(QStringLiteral("Formats"), QStringLiteral("New"));
        retype(QStringLiteral("New format"), QStringLiteral("Bold heading"));
        return Worked{QStringLiteral("HELP"), QStringLiteral("New format")};
    }
    Worked fwordpad() {
        // DOCUMENTS from E-DICTIONARY's media row, the new word there unsaved too.
        writeFile(QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\apple.rtf"), "{\\rtf1\\ansi Apple\\par}");
        EXPECT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
        click(QStringLiteral("Headword"));
        type(QStringLiteral("apple"));
        willAnswer(QStringLiteral("Yes"));
        click(QStringLiteral("Search"));
        click(QStringLiteral("Show Media"));
        retype(QStringLiteral("Document file"), QStringLiteral("apple.rtf"));
        click(QStringLiteral("Open document, row 22"));
        EXPECT_NE(waitForWindow(QStringLiteral("DOCUMENTS")), nullptr);
        choose(QStringLiteral("Documents"), QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords\\apple.rtf"));
        EXPECT_NE(bringToFront(QStringLiteral("DOCUMENTS")), nullptr);
        click(QStringLiteral("Document"));
        press(Qt::Key_End, Qt::ControlModifier);
        type(QStringLiteral(" pie"));
        return Worked{QStringLiteral("DOCUMENTS"), QStringLiteral("olewpad"), 2};
    }
    Worked f1205bks() {
        eBooks();
        choose(QStringLiteral("Lesson"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        retype(QStringLiteral("Answer text"), QStringLiteral("an action word"));
        return Worked{QStringLiteral("E-BOOKS"), QStringLiteral("Answer text")};
    }
    Worked f0904mnu() {
        examMenu();
        placeQuestion();
        return Worked{QStringLiteral("EXAM PAPER MENU"), QStringLiteral("Column 2 row 1")};
    }
    Worked PaperScreen() {
        examMenu();
        placeQuestion();
        menu(QStringLiteral("&File|&Save"));
        menu(QStringLiteral("&GeneratdAzirad"));
        EXPECT_NE(waitForWindow(QStringLiteral("ANSWER PAPER")), nullptr);
        EXPECT_NE(bringToFront(QStringLiteral("QUESTION PAPER")), nullptr);
        retype(QStringLiteral("Question Paper Title"), QStringLiteral("Half-yearly Test"));
        return Worked{QStringLiteral("QUESTION PAPER"), QStringLiteral("Question Paper Title")};
    }
    Worked f0901hdr() {
        examMenu();
        click(QStringLiteral("PO 1"));
        EXPECT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
        click(QStringLiteral("Question Heading"));
        type(QStringLiteral("Half-yearly Test"));
        return Worked{QStringLiteral("HEADINGS OF THE QUESTIONS"), QStringLiteral("Question Heading")};
    }
    Worked fuploadd() {
        eBooks();
        menu(QStringLiteral("&Upload Data"));
        EXPECT_NE(bringToFront(QStringLiteral("UPLOAD DATA")), nullptr);
        click(QStringLiteral("Upload text"));
        type(QStringLiteral("A line of a new page."));
        return Worked{QStringLiteral("UPLOAD DATA"), QStringLiteral("Upload text")};
    }
    Worked TableWindow() {
        // FILE AID stands behind the start screen's Drive menu, which nothing shows: it is opened
        // as that menu's entry opens it; the rest is the user's.
        ShowFileAid(*context, QStringLiteral("C:"));
        QWidget* aid = waitForWindow(QStringLiteral("FILE AID"));
        EXPECT_NE(aid, nullptr);
        if (!aid) return Worked{};
        // The user waits for it to come to the front.
        (void)QTest::qWaitForWindowActive(aid->window(), 2000);
        // Tab from the drive boxes to the first folder row.
        for (int i = 0; i < 8 && QApplication::focusWidget() && !QApplication::focusWidget()->objectName().startsWith(QStringLiteral("txt(")); ++i)
            press(Qt::Key_Tab);
        QWidget* box = QApplication::focusWidget();
        EXPECT_TRUE(box && aid->isAncestorOf(box) && box->objectName().startsWith(QStringLiteral("txt(")))
            << "the keys are on " << (box ? box->objectName().toStdString() : "nothing");
        if (!box) return Worked{};
        press(Qt::Key_End);
        type(QStringLiteral("x"));
        return Worked{QStringLiteral("FILE AID"), box->objectName()};
    }
    Worked f1311orj() {
        at(8, 40);
        EXPECT_NE(openTimeTable(), nullptr);
        makeTable(sample.cls);
        retime(1, QStringLiteral("09:00AM"));
        return Worked{QStringLiteral("TAVRIN TIME TABLE"), QStringLiteral("Period 1 Time")};
    }
    // A list form kept over another window than E-BOOKS, whose timer runs on meanwhile.
    Worked abbreviationsOverTheDictionary() {
        EXPECT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
        menu(QStringLiteral("&Alphabet|&Abbrs"));
        EXPECT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
        menu(QStringLiteral("&File|&Rename"));
        retype(QStringLiteral("Row 56 name"), QStringLiteral("nilq"));
        return Worked{QStringLiteral("ABBREVIATIONS"), QStringLiteral("Row 56 name")};
    }
    // Not typed work but a running day: its periods to come would never run.
    Worked f1304orv() {
        planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
        at(8, 59);
        EXPECT_NE(startDay(), nullptr);
        letTimePass(20);
        return Worked{QStringLiteral("TAVRIN"), QStringLiteral("Next topic time"), 1,
                      QStringLiteral("The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?"), QStringLiteral("No"), QStringLiteral("Yes")};
    }
};

class EveryWindowThatAsksJourney : public WindowsThatAskJourney, public ::testing::WithParamInterface<AskingRow> {};

const AskingRow kAskingWindows[] = {
    {"f0601dic", &EveryWindowThatAsksJourney::f0601dic},
    {"f0609lan", &EveryWindowThatAsksJourney::f0609lan},
    {"ListForm", &EveryWindowThatAsksJourney::ListForm},
    {"f1212hlp", &EveryWindowThatAsksJourney::f1212hlp},
    {"fwordpad", &EveryWindowThatAsksJourney::fwordpad},
    {"f1205bks", &EveryWindowThatAsksJourney::f1205bks},
    {"f0904mnu", &EveryWindowThatAsksJourney::f0904mnu},
    {"PaperScreen", &EveryWindowThatAsksJourney::PaperScreen},
    {"f0901hdr", &EveryWindowThatAsksJourney::f0901hdr},
    {"fuploadd", &EveryWindowThatAsksJourney::fuploadd},
    {"TableWindow", &EveryWindowThatAsksJourney::TableWindow},
    {"f1311orj", &EveryWindowThatAsksJourney::f1311orj},
    {"f1304orv", &EveryWindowThatAsksJourney::f1304orv},
};
} // namespace

// The table holds every window the sources say asks before it closes: a window that asks and has
// no row here fails.
TEST(EveryWindowThatAsks, HasARowInTheMainWindowsCloseJourney) {
    QStringList rows;
    for (const AskingRow& r : kAskingWindows) rows << QLatin1String(r.cls);
    rows.sort();
    EXPECT_EQ(rows, asking::closesThatAsk(QStringLiteral(KV_SOURCE_DIR)));
}

// Work typed in the window, then the main window's title bar: Cancel keeps the program, every
// window that was shown and what was typed; No then ends the program with nothing written. (A
// window that asks Yes / No, TAVRIN's running day, is kept by its No and let go by its Yes.)
TEST_P(EveryWindowThatAsksJourney, CancelKeepsEveryWindowAndTheWorkAndNoEndsWritingNothing) {
    const Worked w = (this->*GetParam().work)();
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(w.title.isEmpty());
    QWidget* window = waitForWindow(w.title);
    ASSERT_NE(window, nullptr);
    const QString typed = readText(window, w.box);
    ASSERT_FALSE(typed.isEmpty()) << "nothing typed into " << w.box.toStdString();
    const QStringList shown = windowsOnScreen();
    const QMap<QString, QByteArray> before = files();
    dialogs->asked.clear();

    willAnswer(w.keep);
    closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().front().startsWith(w.question)) << dialogs->messages().front().toStdString();
    EXPECT_EQ(dialogs->asked.front().title, w.title) << "the box is not titled by the window it asks about";
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    EXPECT_EQ(endedWith, -1000) << "the program ended";
    EXPECT_EQ(windowsOnScreen(), shown);
    ASSERT_TRUE(windowShowing(w.title));
    EXPECT_EQ(readText(window, w.box), typed);
    EXPECT_EQ(changedFiles(before, files()), QStringList());

    dialogs->asked.clear();
    for (int i = 0; i < w.asking; ++i) willAnswer(w.leave);
    closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
    EXPECT_EQ(dialogs->messages().size(), w.asking) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    EXPECT_EQ(endedWith, 0) << "the program goes on";
    EXPECT_EQ(windowsOnScreen(), QStringList());
    EXPECT_EQ(changedFiles(before, files()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EveryWindowThatAsksJourney, ::testing::ValuesIn(kAskingWindows),
                         [](const ::testing::TestParamInfo<AskingRow>& i) { return std::string(i.param.cls); });

// Two windows with unsaved work, the main window's title bar: No to the first asked, Cancel to the
// second. The No must not have dropped the first's work: the next close asks both again, and No to
// both then ends the program writing nothing. Either window may be the one asked first.
namespace {
using Work = Worked (EveryWindowThatAsksJourney::*)();
struct TwoAsking {
    Work opened, openedLast;  // the last opened is asked first
};
class TwoWindowsThatAskJourney : public EveryWindowThatAsksJourney {
public:
    void noThenCancel(const TwoAsking& t) {
        const Worked a = (this->*t.opened)();
        ASSERT_FALSE(HasFailure());
        const Worked b = (this->*t.openedLast)();
        ASSERT_FALSE(HasFailure());
        QWidget* wa = waitForWindow(a.title);
        QWidget* wb = waitForWindow(b.title);
        ASSERT_TRUE(wa && wb);
        const QString typedA = readText(wa, a.box), typedB = readText(wb, b.box);
        ASSERT_FALSE(typedA.isEmpty() || typedB.isEmpty());
        const QStringList shown = windowsOnScreen();
        const QMap<QString, QByteArray> before = files();
        dialogs->asked.clear();

        willAnswer(QStringLiteral("No"));
        willAnswer(QStringLiteral("Cancel"));
        closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
        EXPECT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_EQ(endedWith, -1000) << "the program ended";
        EXPECT_EQ(windowsOnScreen(), shown);
        EXPECT_EQ(readText(wa, a.box), typedA);
        EXPECT_EQ(readText(wb, b.box), typedB);
        EXPECT_EQ(changedFiles(before, files()), QStringList());

        // Both still unsaved: both asked again.
        dialogs->asked.clear();
        willAnswer(QStringLiteral("No"));
        willAnswer(QStringLiteral("No"));
        closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN"));
        EXPECT_EQ(dialogs->messages().size(), 2) << "asked only: " << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(dialogs->pendingAnswers(), 0);
        EXPECT_EQ(endedWith, 0) << "the program goes on";
        EXPECT_EQ(windowsOnScreen(), QStringList());
        EXPECT_EQ(changedFiles(before, files()), QStringList());
    }
};
} // namespace

TEST_F(TwoWindowsThatAskJourney, NoToTheDictionaryCancelToUploadDataAsksBothAgain) {
    noThenCancel({&EveryWindowThatAsksJourney::fuploadd, &EveryWindowThatAsksJourney::f0601dic});
}
TEST_F(TwoWindowsThatAskJourney, NoToUploadDataCancelToTheDictionaryAsksBothAgain) {
    noThenCancel({&EveryWindowThatAsksJourney::f0601dic, &EveryWindowThatAsksJourney::fuploadd});
}

// --- a window that asks, kept over the window it was opened from --------------------------------

// Each window that asks (the table above, taken from the sources) that stands over the window it
// was opened from, its work typed, that window then closed each way a user closes it, each answer:
// the window that asks is asked once and first; Cancel keeps it with the typing and the window
// under it, and the keys stay in a window in sight; Yes and No close it, and no window is left
// standing over none. The program runs on past every timer of the windows left.
namespace {
// Its menu is out of reach: no bar under a window kept over it takes a letter.
enum class OpenerGoes { ItsTitleBar, AltTabAltF4, AltTabEsc, MainWindowsClose };
const char* const kOpenerGoesNames[] = {"ItsTitleBar", "AltTabAltF4", "AltTabEsc", "MainWindowsClose"};
// A window's cases share a process (one CTest group a window): each still starts the suite afresh.
struct KeptCase {
    AskingRow row;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.row.cls; }

std::vector<KeptCase> keptCases() {
    std::vector<KeptCase> out;
    for (const AskingRow& r : kAskingWindows) out.push_back({r});
    out.push_back({{"ListFormOverTheDictionary", &WindowsThatAskJourney::abbreviationsOverTheDictionary}});
    return out;
}

class KeptOverItsOpenerJourney : public WindowsThatAskJourney, public ::testing::WithParamInterface<KeptCase> {
public:
    // The way out taken, then `answer` after a Cancel.
    void closeItsOpener(OpenerGoes way, const char* answer);
    // The window under `kept`: the one it stands over, or in the work area the one the user was in.
    static QWidget* openerOf(QWidget* kept) {
        const QWindow* parent = kept->windowHandle() ? kept->windowHandle()->transientParent() : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!parent || top->windowHandle() != parent || !top->isVisible()) continue;
            if (top->objectName() != QLatin1String("f10010mdi")) return top;
            auto* area = top->findChild<QMdiArea*>();
            QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
            return sub && sub->isVisible() ? sub->widget() : nullptr;
        }
        return nullptr;
    }
    // The user takes `way` out of the opener (titled `opener`).
    void take(OpenerGoes way, QWidget* opener) {
        switch (way) {
        case OpenerGoes::ItsTitleBar: askToClose(opener); break;
        case OpenerGoes::AltTabAltF4:
            bringToFront(opener->windowTitle());
            pressAltF4();
            break;
        case OpenerGoes::AltTabEsc:
            bringToFront(opener->windowTitle());
            press(Qt::Key_Escape);
            break;
        case OpenerGoes::MainWindowsClose: closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN")); break;
        }
        processEvents();
    }
    static void askToClose(QWidget* w) {
        ASSERT_NE(w->window()->windowHandle(), nullptr);
        w->window()->windowHandle()->close();
    }
    // Every window on screen that stands over another stands over one on screen.
    static QStringList standingOverNone() {
        QStringList out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const QWindow* parent = w->isVisible() && w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
            if (parent && !parent->isVisible()) out << w->windowTitle();
        }
        return out;
    }
};
} // namespace

void KeptOverItsOpenerJourney::closeItsOpener(OpenerGoes way, const char* answer) {
    const struct {
        AskingRow row;
        OpenerGoes way;
        const char* answer;
    } c{GetParam().row, way, answer};
    const std::string name = kOpenerGoesNames[int(c.way)];
    const Worked w = (this->*c.row.work)();
    ASSERT_FALSE(HasFailure());
    QWidget* window = waitForWindow(w.title);
    ASSERT_NE(window, nullptr);
    const QPointer<QWidget> kept = window->window();
    const QPointer<QWidget> opener = openerOf(kept);
    if (!opener || kept->objectName() == QLatin1String("f10010mdi")) return;  // stands over no window but the main one
    const bool inWorkArea = opener->window() != opener;
    // A window in the work area has no frame of its own, and Alt+Tab reaches the main window.
    if (inWorkArea && (c.way == OpenerGoes::ItsTitleBar || c.way == OpenerGoes::AltTabEsc)) return;
    // Alt+Tab reaches the window over the opener: its own close asks, in the window the user is in.
    const bool titled = c.way == OpenerGoes::ItsTitleBar || c.way == OpenerGoes::MainWindowsClose;
    const QString typed = readText(window, w.box);
    ASSERT_FALSE(typed.isEmpty()) << "nothing typed into " << w.box.toStdString();
    const QStringList shown = windowsOnScreen();
    const QMap<QString, QByteArray> before = files();
    dialogs->asked.clear();

    willAnswer(w.keep);
    take(c.way, opener);
    ASSERT_EQ(dialogs->messages().size(), 1) << name << ": " << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages().front().startsWith(w.question)) << dialogs->messages().front().toStdString();
    if (titled) {
        EXPECT_EQ(dialogs->asked.front().title, w.title) << name << ": the first question is not about the window over the opener";
    }
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    letTimePass(25);
    EXPECT_EQ(endedWith, -1000) << name << ": the program ended";
    EXPECT_EQ(windowsOnScreen(), shown) << name;
    ASSERT_FALSE(kept.isNull()) << name;
    ASSERT_FALSE(opener.isNull()) << name;
    EXPECT_TRUE(kept->isVisible()) << name;
    EXPECT_TRUE(opener->isVisible()) << name;
    EXPECT_EQ(readText(window, w.box), typed) << name;
    EXPECT_EQ(changedFiles(before, files()), QStringList()) << name;
    // The keys are in no window out of sight under the window kept over it.
    if (!inWorkArea && QApplication::activeWindow()) {
        EXPECT_NE(QApplication::activeWindow(), opener->window()) << name;
    }

    dialogs->asked.clear();
    for (int i = 0; i < w.asking; ++i) willAnswer(QLatin1String(c.answer) == u"Yes" ? QStringLiteral("Yes") : w.leave);
    take(c.way, opener);
    letTimePass(25);
    QStringList asked = dialogs->messages();
    ASSERT_FALSE(asked.isEmpty()) << name << ": nothing was asked";
    if (titled) {
        EXPECT_EQ(dialogs->asked.front().title, w.title) << name << ": the first question is not about the window over the opener";
    }
    EXPECT_EQ(asked.removeDuplicates(), 0) << name << ": asked twice: " << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(standingOverNone(), QStringList()) << name;
    // The opener's own close goes on once the window over it has gone.
    if (c.way == OpenerGoes::ItsTitleBar && QLatin1String(c.answer) == u"No") {
        EXPECT_TRUE(opener.isNull() || !opener->isVisible()) << name << ": " << opener->windowTitle().toStdString() << " stays";
    }
    // A Yes whose save is refused (said why: a class to choose first) keeps the work and both windows.
    if (!kept.isNull() && kept->isVisible()) {
        EXPECT_EQ(QLatin1String(c.answer), u"Yes") << name << ": " << w.title.toStdString() << " stays";
        EXPECT_GT(dialogs->messages().size(), 1) << name << ": " << w.title.toStdString() << " stays, nothing said why";
        EXPECT_TRUE(opener && opener->isVisible()) << name;
        EXPECT_EQ(readText(window, w.box), typed) << name;
    }
    if (QLatin1String(c.answer) == u"No") {
        EXPECT_EQ(changedFiles(before, files()), QStringList()) << name;
    }
}

TEST_P(KeptOverItsOpenerJourney, ItsTitleBarThenYes) { closeItsOpener(OpenerGoes::ItsTitleBar, "Yes"); }
TEST_P(KeptOverItsOpenerJourney, ItsTitleBarThenNo) { closeItsOpener(OpenerGoes::ItsTitleBar, "No"); }
TEST_P(KeptOverItsOpenerJourney, AltTabAltF4ThenYes) { closeItsOpener(OpenerGoes::AltTabAltF4, "Yes"); }
TEST_P(KeptOverItsOpenerJourney, AltTabAltF4ThenNo) { closeItsOpener(OpenerGoes::AltTabAltF4, "No"); }
TEST_P(KeptOverItsOpenerJourney, AltTabEscThenYes) { closeItsOpener(OpenerGoes::AltTabEsc, "Yes"); }
TEST_P(KeptOverItsOpenerJourney, AltTabEscThenNo) { closeItsOpener(OpenerGoes::AltTabEsc, "No"); }
TEST_P(KeptOverItsOpenerJourney, MainWindowsCloseThenYes) { closeItsOpener(OpenerGoes::MainWindowsClose, "Yes"); }
TEST_P(KeptOverItsOpenerJourney, MainWindowsCloseThenNo) { closeItsOpener(OpenerGoes::MainWindowsClose, "No"); }

INSTANTIATE_TEST_SUITE_P(EveryWindowThatAsks, KeptOverItsOpenerJourney, ::testing::ValuesIn(keptCases()),
                         [](const ::testing::TestParamInfo<KeptCase>& i) { return std::string(i.param.row.cls); });
