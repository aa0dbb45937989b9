// Windows the suite puts up by itself stand in front on a desktop with a window manager, where a
// window shown without activation, or activated and then left for another, is stacked under the
// active one. Run on a screen of its own with openbox (underwm.sh); skipped where there is none.
#include "platform/ui/qtdialogs.h"
#include "teachingjourney.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>

#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

namespace {
// The window manager's stacking of the suite's windows, bottom first (_NET_CLIENT_LIST_STACKING).
QList<WId> stacking() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    QList<WId> ids;
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).globalMatch(out))
        ids << WId(m.captured().toULongLong(nullptr, 16));
    return ids;
}

QString titles(const QList<WId>& ids) {
    QStringList names;
    for (WId id : ids)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->internalWinId() == id) names << top->windowTitle();
    return names.join(QStringLiteral(", "));
}

class PresentedInFrontJourney : public TeachingJourney {
protected:
    void SetUp() override {
        if (const QByteArray why = qgetenv("KV_NO_WINDOW_MANAGER"); !why.isEmpty())
            GTEST_SKIP() << "no window manager to stack the windows: " << why.constData();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "run through underwm.sh, on a screen with a window manager";
        TeachingJourney::SetUp();
    }
    // True once `front` is stacked above `behind` and stays there while the window manager and
    // the suite settle (a window activated and then left for another drops back a moment later).
    static bool staysInFront(const QWidget* front, const QWidget* behind, QString& seen) {
        constexpr int kSettleMs = 600;
        QDeadlineTimer deadline(kWindowSystemMs);
        QDeadlineTimer settled(kSettleMs);
        bool wasAbove = false;
        while (!deadline.hasExpired()) {
            QTest::qWait(30);
            const QList<WId> ids = stacking();
            seen = titles(ids);
            const qsizetype f = ids.indexOf(front->window()->internalWinId());
            const qsizetype b = ids.indexOf(behind->window()->internalWinId());
            const bool above = f >= 0 && b >= 0 && f > b;
            if (above && !wasAbove) settled = QDeadlineTimer(kSettleMs);
            wasAbove = above;
            if (above && settled.hasExpired()) return true;
        }
        return false;
    }
    // The window with the keys once the window manager's activation has come, `expected`'s when
    // it comes there (a window manager activates a window seconds late on a busy machine).
    QWidget* keysComeTo(const QWidget* expected) {
        (void)QTest::qWaitFor([&] { return activeWindow() == expected->window(); }, kWindowSystemMs);
        return activeWindow();
    }
    // At 09:05 the day started in TAVRIN, in front, and its 09:00 period's READER presented by the
    // next tick, standing in front of TAVRIN; false when not (the failure said).
    bool periodsReaderOverTavrin(QWidget*& tavrin, QWidget*& reader) {
        at(9, 5);
        tavrin = startDay();
        if (!tavrin) return false;
        bringToFront(QStringLiteral("TAVRIN"));
        letTimePass(20);
        reader = waitForWindow(QStringLiteral("READER"));
        if (!reader) return false;
        QString seen;
        const bool inFront = staysInFront(reader, tavrin, seen);
        EXPECT_TRUE(inFront) << "stacked, bottom first: " << seen.toStdString();
        return inFront;
    }
    // A way to a small window or viewer from the window it is opened over.
    struct Route {
        const char* name;
        const char* opener;
        const char* small;
        std::function<void()> open;
        const char* toldOver = nullptr;  // the window the window manager is told, if not the opener
    };
    // Each route's window stays above its opener after a click into the opener.
    void expectEachAboveItsOpener(const std::vector<Route>& routes) {
        for (const Route& r : routes) {
            if (windowShowing(QLatin1String(r.opener))) bringToFront(QLatin1String(r.opener));
            r.open();
            QWidget* opener = waitForWindow(QLatin1String(r.opener));
            QWidget* small = waitForWindow(QLatin1String(r.small));
            ASSERT_TRUE(opener && small) << r.name;
            // The window manager is told the opener's window, not a box's gone by now (which it
            // would take for the whole program's).
            QWidget* told = r.toldOver ? waitForWindow(QLatin1String(r.toldOver)) : opener;
            ASSERT_NE(told, nullptr) << r.name;
            const QWindow* over = small->window()->windowHandle() ? small->window()->windowHandle()->transientParent() : nullptr;
            EXPECT_EQ(over, told->window()->windowHandle()) << r.name;
            QString seen;
            ASSERT_TRUE(staysInFront(small, opener, seen)) << r.name << ", stacked, bottom first: " << seen.toStdString();
            // What a click into a window has the window manager do: raise it and give it the keys.
            opener->window()->windowHandle()->raise();
            opener->window()->windowHandle()->requestActivate();
            EXPECT_TRUE(staysInFront(small, opener, seen)) << r.name << ", stacked, bottom first: " << seen.toStdString();
            closeWindow(QLatin1String(r.small));
        }
    }
    // The new word "apple" in the E-DICTIONARY, taken in, its media rows shown.
    void newWordWithMedia() {
        click(QStringLiteral("Headword"));
        type(QStringLiteral("apple"));
        willAnswer(QStringLiteral("Yes"));
        click(QStringLiteral("Search"));
        click(QStringLiteral("Show Media"));
    }
};
} // namespace

TEST_F(PresentedInFrontJourney, APeriodsReaderStandsInFrontOfTavrin) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));

    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    bringToFront(QStringLiteral("TAVRIN"));
    letTimePass(20);  // the tick that presents the period
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    QString seen;
    EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "stacked, bottom first: " << seen.toStdString();
}

// A period that starts while a box is up on TAVRIN (the notice board's message asked across the
// minute) is put up behind the box; once the box is gone, its READER stands in front, not TAVRIN
// which the box went back to.
TEST_F(PresentedInFrontJourney, APeriodThatStartsWhileABoxIsUpStandsInFrontOnceTheBoxIsGone) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));

    at(8, 59);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    bringToFront(QStringLiteral("TAVRIN"));
    letTimePass(20);
    ASSERT_FALSE(windowShowing(QStringLiteral("READER")));
    boxesTakeTheFocus();
    const auto standIn = dialogs->whileUp;
    bool presentedMeanwhile = false;
    dialogs->whileUp = [&] {
        std::shared_ptr<void> box = standIn();
        while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);  // the period's tick comes
        presentedMeanwhile = windowShowing(QStringLiteral("READER"));
        return box;
    };
    willType(std::nullopt);  // the message box cancelled
    menu(QStringLiteral("&NoticeBoard|&Message"));
    dialogs->whileUp = nullptr;
    ASSERT_TRUE(presentedMeanwhile);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    QString seen;
    EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "stacked, bottom first: " << seen.toStdString();
}

TEST_F(PresentedInFrontJourney, APictureThatCannotBeReadSaysSoAndItsViewerThenStandsInFront) {
    // A picture cut short where the word's picture row looks for it.
    writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords\\apple.jpg"),
              QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
    QWidget* dic = bringToFront(QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    click(QStringLiteral("Show Media"));
    boxesTakeTheFocus();
    // The box is said at the viewer: PICTURES is up under it and titles it, not E-DICTIONARY.
    const auto standIn = dialogs->whileUp;
    QString title;
    bool picturesUnder = false;
    dialogs->whileUp = [&] {
        std::shared_ptr<void> box = standIn();
        if (dialogs->asked.back().text.startsWith(QStringLiteral("Picture Can Not Be Read"))) {
            title = plat::BoxTitle(dialogs->asked.back().title);
            picturesUnder = windowShowing(QStringLiteral("PICTURES"));
        }
        return box;
    };
    willAnswer(QStringLiteral("OK"));
    click(QStringLiteral("Open picture, row 23"));
    dialogs->whileUp = nullptr;
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->messages().last().startsWith(QStringLiteral("Picture Can Not Be Read")));
    EXPECT_EQ(title, QStringLiteral("PICTURES"));
    EXPECT_TRUE(picturesUnder);
    QWidget* pictures = waitForWindow(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    QString seen;
    EXPECT_TRUE(staysInFront(pictures, dic, seen)) << "stacked, bottom first: " << seen.toStdString();
}

// The ADD / REMOVE box of a list form stays above its form when the form comes to the front
// again (a click on it, or on its File menu), where the user can still answer it.
TEST_F(PresentedInFrontJourney, TheAddRemoveBoxStaysAboveItsListForm) {
    MakeSampleClass();
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    QWidget* classes = bringToFront(QStringLiteral("CLASSES MENU"));
    ASSERT_NE(classes, nullptr);
    click(QStringLiteral("1st Class"));
    QWidget* pop = waitForWindow(QStringLiteral("ADD / REMOVE"));
    ASSERT_NE(pop, nullptr);
    QString seen;
    ASSERT_TRUE(staysInFront(pop, classes, seen)) << "stacked, bottom first: " << seen.toStdString();
    bringToFront(QStringLiteral("CLASSES MENU"));
    EXPECT_TRUE(staysInFront(pop, classes, seen)) << "stacked, bottom first: " << seen.toStdString();
}

// DOCUMENTS, opened from E-BOOKS, holds typed text behind E-DICTIONARY, whose Menu > Exit closes
// every window: the question about the text is asked with DOCUMENTS in front, titled by it.
TEST_F(PresentedInFrontJourney, AQuestionAboutDocumentsWorkIsAskedWithDocumentsInFront) {
    const SampleMedia doc = UseSampleMediaMenu(sample, 49, QStringLiteral("lesson.rtf"), "{\\rtf1\\ansi Apple\\par}");
    QWidget* dic = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    ASSERT_NE(bringToFront(QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), sample.cls);
    choose(QStringLiteral("Subject"), sample.sub);
    choose(QStringLiteral("Lesson"), sample.les);
    choose(QStringLiteral("Menu"), doc.menu);
    choose(QStringLiteral("Question No."), QStringLiteral("1"));
    menu(QStringLiteral("&Clips|&Documents"));
    QWidget* docs = waitForWindow(QStringLiteral("DOCUMENTS"));
    ASSERT_NE(docs, nullptr);
    choose(QStringLiteral("Documents"), doc.file);
    bringToFront(QStringLiteral("DOCUMENTS"));
    click(QStringLiteral("Document"));
    type(QStringLiteral("Sweet "));
    bringToFront(QStringLiteral("E-DICTIONARY"));
    QString seen;
    ASSERT_TRUE(staysInFront(dic, docs, seen)) << "stacked, bottom first: " << seen.toStdString();

    bool docsInFront = false;
    QString title;
    dialogs->whileUp = [&] {
        if (dialogs->asked.back().text == QStringLiteral("Do You Want To Save?")) {
            title = dialogs->asked.back().title;
            docsInFront = staysInFront(docs, dic, seen);
        }
        return std::shared_ptr<void>();
    };
    willAnswer(QStringLiteral("Cancel"));  // the document's text
    menu(QStringLiteral("&Menu|&Exit"));
    dialogs->whileUp = nullptr;
    EXPECT_EQ(title, QStringLiteral("DOCUMENTS"));
    EXPECT_TRUE(docsInFront) << "stacked, bottom first: " << seen.toStdString();
    EXPECT_EQ(endedWith, -1000);
}

// A small window, or a viewer, stays above the window it was opened from when the user clicks
// into that window, by each of its routes: the window manager is told which window it stands
// over. A viewer a period puts up stands over TAVRIN, the window manager told the main window (so
// that TAVRIN's menus can bring TAVRIN over it).
TEST_F(PresentedInFrontJourney, SmallWindowsStayAboveTheWindowTheyWereOpenedFromAfterAClickIntoIt) {
    const SampleMedia picture = pictureMenu();
    const std::vector<Route> routes = {
        {"a meaning row's Show Examples", "E-DICTIONARY", "DATA", [this] { click(QStringLiteral("Show Examples")); }},
        {"the word's picture row", "E-DICTIONARY", "PICTURES",
         [&] {
             writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords\\apple.jpg"), fileBytes(picture.file));
             newWordWithMedia();
             click(QStringLiteral("Open picture, row 23"));
         }},
        {"Format > Form", "E-DICTIONARY", "FORMAT ", [this] { menu(QStringLiteral("&Format|&Form")); }},
        {"Format > Title", "E-DICTIONARY", "FORMAT ", [this] { menu(QStringLiteral("&Format|&Title")); }},
        {"a pronunciation slot clicked", "E-DICTIONARY", "PHONETIC SYMBOLS", [this] { click(QStringLiteral("Pronunciation 1: empty")); }},
        {"Language > Add/Library", "E-DICTIONARY", "LANGUAGES MENU", [this] { menu(QStringLiteral("&Language|Add/&Library")); }},
        {"E-BOOKS' Format > Form", "E-BOOKS", "FORMAT",
         [this] {
             openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
             menu(QStringLiteral("&Format|&Form"));
         }},
        {"E-BOOKS' Reader > Question And Answer", "E-BOOKS", "READER", [this] { menu(QStringLiteral("&Reader|&Question And Answer")); }},
        {"a period's picture", "TAVRIN", "PICTURES",
         [&] {
             planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"), picture.menu);
             at(9, 5);
             startDay();
             letTimePass(20);  // the tick that presents the period
         },
         " WELCOME TO TAVRIN"},
    };
    ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
    expectEachAboveItsOpener(routes);
}

// Right after a question box there is no active window and no focused control: a small window or a
// viewer opened then stands over the window its code names, and stays above it after a click into
// it, by each route that asks first.
TEST_F(PresentedInFrontJourney, WindowsOpenedAfterAQuestionBoxStayAboveTheirOpenerAfterAClickIntoIt) {
    const SampleMedia picture = pictureMenu();
    const std::vector<Route> routes = {
        {"Format > Rows after \"Enter Line Number\"", "E-DICTIONARY", "FORMAT ",
         [this] {
             willType(QStringLiteral("5"));
             menu(QStringLiteral("&Format|&Rows"));
         }},
        {"the word's document row after \"File Not Found\"", "E-DICTIONARY", "DOCUMENTS",
         [this] {
             newWordWithMedia();
             click(QStringLiteral("Document file"));
             press(Qt::Key_A, Qt::ControlModifier);
             type(QStringLiteral("apple.rtf"));
             click(QStringLiteral("Open document, row 22"));
         }},
        // A notice stands over the main window, so that TAVRIN can come in front of it.
        {"the notice board's picture after its input box", " WELCOME TO TAVRIN", "PICTURES",
         [&] {
             makeDirs(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard"));
             writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard\\board.jpg"), fileBytes(picture.file));
             openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN"));
             bringToFront(QStringLiteral("TAVRIN"));
             willType(QStringLiteral("board.jpg"));
             menu(QStringLiteral("&NoticeBoard|&Picture"));
         }},
        {"the exam's title after \"Enter Title\" and \"Change Font/Color?\"", "EXAM PAPER MENU", "FORMAT ",
         [this] {
             openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
             willType(QStringLiteral("Unit Test"));
             willAnswer(QStringLiteral("Yes"));
             click(QStringLiteral("NAME OF THE EXAM"));
         }},
    };
    ASSERT_NE(openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
    boxesTakeTheFocus();
    expectEachAboveItsOpener(routes);
}

// A window that stands over another goes when that window goes, by each route: none stays behind
// out of sight, and the next opener does not find it there.
TEST_F(PresentedInFrontJourney, WindowsOverAnotherGoWhenTheirOpenerCloses) {
    const SampleMedia picture = pictureMenu();
    writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords\\apple.jpg"), fileBytes(picture.file));
    const std::vector<Route> routes = {
        {"the word's picture row", "E-DICTIONARY", "PICTURES",
         [this] {
             openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
             newWordWithMedia();
             click(QStringLiteral("Open picture, row 23"));
         }},
        {"Language > Add/Library", "E-DICTIONARY", "LANGUAGES MENU",
         [this] {
             openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
             menu(QStringLiteral("&Language|Add/&Library"));
         }},
        {"a period's picture", "TAVRIN", "PICTURES",
         [&] {
             planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"), picture.menu);
             at(9, 5);
             startDay();
             letTimePass(20);
             willAnswer(QStringLiteral("Yes"));  // the day's period on show stops
         }},
    };
    for (const Route& r : routes) {
        r.open();
        QPointer<QWidget> over = waitForWindow(QLatin1String(r.small));
        ASSERT_FALSE(over.isNull()) << r.name;
        ASSERT_NE(waitForWindow(QLatin1String(r.opener)), nullptr) << r.name;
        closeWindow(QLatin1String(r.opener));
        QDeadlineTimer gone(kWindowSystemMs);
        while (!gone.hasExpired() && (windowShowing(QLatin1String(r.opener)) || (over && over->isVisible()))) QTest::qWait(30);
        ASSERT_FALSE(windowShowing(QLatin1String(r.opener))) << r.name;
        EXPECT_TRUE(over.isNull() || !over->isVisible()) << r.name << ": " << r.small << " stayed behind";
        EXPECT_FALSE(windowShowing(QLatin1String(r.small))) << r.name;
    }
}

// PREPARATION, Menuwise: the last lesson's menu picked in the bank asks whether to start again
// over PREPARATION, titled by it, and the keys are back in PREPARATION after the answer, not in
// E-BOOKS behind it.
TEST_F(PresentedInFrontJourney, StartingAgainIsAskedOverPreparationAndItKeepsTheKeys) {
    QWidget* books = openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    choose(QStringLiteral("Class"), sample.cls);
    choose(QStringLiteral("Subject"), sample.sub);
    menu(QStringLiteral("&Revision"));
    QWidget* prep = bringToFront(QStringLiteral("PREPARATION FOR EXAMINATION"));
    ASSERT_NE(prep, nullptr);
    // The sample subject's one lesson, the last.
    choose(QStringLiteral("From Lesson"), sample.les.left(sample.les.indexOf(QStringLiteral("  "))).trimmed());
    dialogs->asked.clear();
    click(QStringLiteral("Menuwise"));
    QWidget* bank = waitForWindow(QStringLiteral("QUESTION BANK"));
    ASSERT_NE(bank, nullptr);
    // The menu's row, by the name it shows (the list entry's blanks and count pushed out).
    const QString menuName = sample.menu.left(sample.menu.indexOf(QStringLiteral("  "))).trimmed();
    QStringList titles;
    dialogs->whileUp = [&titles]() -> std::shared_ptr<void> {
        titles << plat::BoxTitle({});
        return nullptr;
    };
    willAnswer(QStringLiteral("Yes"));
    click(menuName);
    ASSERT_TRUE(dialogs->messages().contains(QStringLiteral("Lessons Completed.Do You Want To Start Again?")))
        << dialogs->messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(titles.value(0), QStringLiteral("PREPARATION FOR EXAMINATION"));
    QString seen;
    EXPECT_TRUE(staysInFront(prep, books, seen)) << "stacked, bottom first: " << seen.toStdString();
    QDeadlineTimer keys(kWindowSystemMs);
    while (!keys.hasExpired() && QApplication::activeWindow() != prep->window()) QTest::qWait(30);
    const QWidget* active = QApplication::activeWindow();
    EXPECT_EQ(active, prep->window()) << "the keys are in " << (active ? active->windowTitle().toStdString() : "none");
}

// The exam menu title's FORMAT goes with the exam menu: after Back nothing of it stays under HOME.
TEST_F(PresentedInFrontJourney, TheTitlesFormatGoesWithTheExamMenu) {
    ASSERT_NE(openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU")), nullptr);
    boxesTakeTheFocus();
    willType(QStringLiteral("Unit Test"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("NAME OF THE EXAM"));
    QPointer<QWidget> format = waitForWindow(QStringLiteral("FORMAT "));
    ASSERT_FALSE(format.isNull());
    // The keys are FORMAT's, in front: the menu's Back is clicked on its bar.
    QWidget* examMenu = waitForWindow(QStringLiteral("EXAM PAPER MENU"));
    ASSERT_NE(examMenu, nullptr);
    willAnswer(QStringLiteral("No"));  // the exam's changes are not kept
    clickMenu(examMenu, QStringLiteral("&File|&Back"));
    ASSERT_NE(waitForWindow(QStringLiteral("HOME")), nullptr);
    processEvents();
    EXPECT_TRUE(format.isNull() || !format->isVisible());
    EXPECT_FALSE(windowShowing(QStringLiteral("FORMAT ")));
}

// A viewer minimised takes its opener along (the window manager minimises them together); HOME's
// button brings the opener back, and the viewer with it, with the keys in the viewer on top.
TEST_F(PresentedInFrontJourney, AMinimisedViewerAndItsOpenerComeBackByHomesButton) {
    const SampleMedia picture = pictureMenu();
    writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords\\apple.jpg"), fileBytes(picture.file));
    QWidget* dic = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    newWordWithMedia();
    click(QStringLiteral("Open picture, row 23"));
    QWidget* pictures = waitForWindow(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    QString seen;
    ASSERT_TRUE(staysInFront(pictures, dic, seen)) << "stacked, bottom first: " << seen.toStdString();
    // The viewer's own minimise button: the window manager is asked to iconify it.
    pictures->window()->showMinimized();
    QDeadlineTimer gone(kWindowSystemMs);
    while (!gone.hasExpired() && !(dic->window()->isMinimized() && pictures->window()->isMinimized())) QTest::qWait(30);
    ASSERT_TRUE(dic->window()->isMinimized()) << "the window manager kept E-DICTIONARY up";
    bringToFront(QStringLiteral("HOME"));
    click(QStringLiteral("DICTIONARY"));
    QDeadlineTimer back(kWindowSystemMs);
    while (!back.hasExpired() && (dic->window()->isMinimized() || !pictures->window()->isActiveWindow())) QTest::qWait(30);
    EXPECT_FALSE(dic->window()->isMinimized());
    EXPECT_FALSE(pictures->window()->isMinimized());
    EXPECT_TRUE(staysInFront(pictures, dic, seen)) << "stacked, bottom first: " << seen.toStdString();
    const QWidget* keys = QApplication::activeWindow();
    EXPECT_TRUE(pictures->window()->isActiveWindow()) << "the keys are in " << (keys ? keys->windowTitle().toStdString() : "none");
}

// A period that starts while the teacher types in TAVRIN TIME TABLE stands in front of it (the class
// sees the period, not the grid), and the keys stay in the box being typed in.
class PeriodWhileTypingJourney : public PresentedInFrontJourney {
protected:
    void periodStartsWhileTyping(const QString& window, const QString& questionMenu = {}) {
        planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"), questionMenu);
        at(8, 59);
        ASSERT_NE(startDay(), nullptr);
        letTimePass(20);
        ASSERT_FALSE(windowShowing(window));
        menu(QStringLiteral("&File|&Open Tavrin File"));
        QWidget* table = bringToFront(QStringLiteral("TAVRIN TIME TABLE"));
        ASSERT_NE(table, nullptr);
        click(QStringLiteral("Additional Info"));
        press(Qt::Key_End);
        type(QStringLiteral(" Maths"));
        while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);  // the period's tick comes
        QWidget* shown = waitForWindow(window);
        ASSERT_NE(shown, nullptr);
        QString seen;
        EXPECT_TRUE(staysInFront(shown, table, seen)) << "stacked, bottom first: " << seen.toStdString();
        // KV_FRONT_SHOT=<path prefix>: the screen as the class sees it, to look at.
        if (const QByteArray shot = qgetenv("KV_FRONT_SHOT"); !shot.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shot) + window + QStringLiteral(".png"));
        // The keys are where the teacher typed: the next letters go on in the same box.
        EXPECT_EQ(keysComeTo(table), table);
        type(QStringLiteral(" 2"));
        EXPECT_EQ(readText(table, QStringLiteral("Additional Info")), QStringLiteral("Additional Info: Maths 2"));
        EXPECT_TRUE(staysInFront(shown, table, seen)) << "stacked, bottom first: " << seen.toStdString();
    }
};

TEST_F(PeriodWhileTypingJourney, AQuestionPeriodsReaderStandsInFrontOfTheTimeTable) {
    periodStartsWhileTyping(QStringLiteral("READER"));
}

// The teacher goes on in the time table by its menu: the menu drops over the period's READER,
// which the class still sees in front; the time table is not raised over it.
TEST_F(PeriodWhileTypingJourney, TheTimeTablesMenuOpenedUnderAPeriodsReaderLeavesTheReaderInFront) {
    periodStartsWhileTyping(QStringLiteral("READER"));
    QWidget* table = waitForWindow(QStringLiteral("TAVRIN TIME TABLE"));
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_TRUE(table && reader);
    press(Qt::Key_F, Qt::AltModifier);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->parentWidget()->window(), table);
    QString seen;
    EXPECT_TRUE(staysInFront(reader, table, seen)) << "stacked, bottom first: " << seen.toStdString();
    press(Qt::Key_Escape);
    EXPECT_TRUE(staysInFront(reader, table, seen)) << "stacked, bottom first: " << seen.toStdString();
    EXPECT_EQ(keysComeTo(table), table);
}

TEST_F(PeriodWhileTypingJourney, APicturePeriodsPicturesStandsInFrontOfTheTimeTable) {
    periodStartsWhileTyping(QStringLiteral("PICTURES"), pictureMenu().menu);
}

// A period's viewer stands over TAVRIN but leaves the teacher the keys: typing on in TAVRIN's
// Demand box when the period starts, the teacher finds the keys there, and Alt letters open
// TAVRIN's menus, not the viewer's, the viewer kept in front.
TEST_F(PresentedInFrontJourney, APeriodsViewerOverTavrinLeavesTheKeysTypedInTavrin) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"), pictureMenu().menu);
    at(8, 59);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    menu(QStringLiteral("&Demand|&Set Period Time"));
    click(QStringLiteral("Demand Period"));
    ASSERT_EQ(focusedName(), QStringLiteral("Demand Period"));
    while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);  // the period's tick comes
    QWidget* pictures = waitForWindow(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    QString seen;
    EXPECT_TRUE(staysInFront(pictures, tavrin, seen)) << "stacked, bottom first: " << seen.toStdString();
    EXPECT_EQ(keysComeTo(tavrin), tavrin);
    EXPECT_EQ(focusedName(), QStringLiteral("Demand Period"));
    press(Qt::Key_F, Qt::AltModifier);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->parentWidget()->window(), tavrin);
    press(Qt::Key_Escape);
    EXPECT_EQ(keysComeTo(tavrin), tavrin);
    EXPECT_TRUE(staysInFront(pictures, tavrin, seen)) << "stacked, bottom first: " << seen.toStdString();
}

// The teacher's typing in TAVRIN while a period's READER stands in front stays in TAVRIN: the
// READER's heading, which the class reads, is left as it is.
TEST_F(PresentedInFrontJourney, KeysTypedInTavrinNeverReachThePeriodsReader) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    QWidget *tavrin = nullptr, *reader = nullptr;
    ASSERT_TRUE(periodsReaderOverTavrin(tavrin, reader));
    QString seen;
    const QString heading = readText(reader, QStringLiteral("Title"));
    EXPECT_EQ(keysComeTo(tavrin), tavrin);
    type(QStringLiteral("t9t10"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("x"));
    EXPECT_EQ(readText(reader, QStringLiteral("Title")), heading);
    EXPECT_EQ(keysComeTo(tavrin), tavrin);
    EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "stacked, bottom first: " << seen.toStdString();
}

// TAVRIN's own menus, opened by their Alt letters under a period's READER, drop over TAVRIN brought
// to the front (the class never takes them for the READER's); once the menu goes, by Esc or by an
// entry chosen, the READER is in front again and TAVRIN keeps the keys, also after a click into it.
TEST_F(PresentedInFrontJourney, TavrinsMenusBringTavrinInFrontOfThePeriodsReaderWhileTheyAreOpen) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    QWidget *tavrin = nullptr, *reader = nullptr;
    ASSERT_TRUE(periodsReaderOverTavrin(tavrin, reader));
    ASSERT_EQ(keysComeTo(tavrin), tavrin);
    const struct {
        const char* name;
        Qt::Key letter;
        Qt::Key then;  // Esc, or Enter on the first entry, one that puts up no window
    } menus[] = {{"File, left by Esc", Qt::Key_F, Qt::Key_Escape},
                 {"NoticeBoard, left by Esc", Qt::Key_N, Qt::Key_Escape},
                 {"Demand, Set Period Time chosen", Qt::Key_D, Qt::Key_Return}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        QString seen;
        press(m.letter, Qt::AltModifier);
        auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->parentWidget()->window(), tavrin);
        EXPECT_TRUE(staysInFront(tavrin, reader, seen)) << "menu open, stacked, bottom first: " << seen.toStdString();
        EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "the menu closed";
        // The open menu holds the keyboard: the key reaches it, as a window system hands it on.
        QTest::keyClick(QApplication::activePopupWidget(), m.then);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "menu gone, stacked, bottom first: " << seen.toStdString();
        EXPECT_EQ(keysComeTo(tavrin), tavrin);
    }
    // What a click into TAVRIN has the window manager do.
    tavrin->window()->windowHandle()->raise();
    tavrin->window()->windowHandle()->requestActivate();
    QString seen;
    EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "after a click into TAVRIN, stacked, bottom first: " << seen.toStdString();
    EXPECT_EQ(keysComeTo(tavrin), tavrin);
}

// A notice the teacher shows during a period stands in front of the period's READER, which the
// class would otherwise see over it for its two minutes, and has the keys: Alt+F opens the notice's
// own File menu over it. Once the notice goes, the period's READER, not TAVRIN, is what the class
// sees.
TEST_F(PresentedInFrontJourney, ANoticeStandsInFrontOfAPeriodsReaderUntilItCloses) {
    const SampleMedia picture = pictureMenu();
    makeDirs(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard"));
    writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard\\board.jpg"), fileBytes(picture.file));
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    at(9, 5);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    bringToFront(QStringLiteral("TAVRIN"));
    willType(QStringLiteral("board.jpg"));
    menu(QStringLiteral("&NoticeBoard|&Picture"));
    QWidget* notice = waitForWindow(QStringLiteral("PICTURES"));
    ASSERT_NE(notice, nullptr);
    QString seen;
    EXPECT_TRUE(staysInFront(notice, reader, seen)) << "stacked, bottom first: " << seen.toStdString();
    EXPECT_EQ(keysComeTo(notice), notice->window());
    press(Qt::Key_F, Qt::AltModifier);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->parentWidget()->window(), notice->window());
    EXPECT_TRUE(staysInFront(notice, reader, seen)) << "stacked, bottom first: " << seen.toStdString();
    press(Qt::Key_Escape);

    closeWindow(QStringLiteral("PICTURES"));
    EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "stacked, bottom first: " << seen.toStdString();
}

// A period that comes while a notice is up is presented behind the notice, whose keys it leaves
// alone, and stands in front once the notice goes.
TEST_F(PresentedInFrontJourney, APeriodPresentedWhileANoticeShowsComesInFrontWhenItGoes) {
    makeDirs(QStringLiteral("C:\\quenbar\\2Docs\\NoticeBoard"));
    writeFile(QStringLiteral("C:\\quenbar\\2Docs\\NoticeBoard\\board.rtf"), QByteArrayLiteral("{\\rtf1 No school on Friday.}"));
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    at(8, 59);
    QWidget* tavrin = startDay();
    ASSERT_NE(tavrin, nullptr);
    letTimePass(20);
    bringToFront(QStringLiteral("TAVRIN"));
    willType(QStringLiteral("board.rtf"));
    menu(QStringLiteral("&NoticeBoard|&Doc"));
    QWidget* notice = waitForWindow(QStringLiteral("DOCUMENTS"));
    ASSERT_NE(notice, nullptr);
    while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);  // the period's tick comes
    QWidget* reader = waitForWindow(QStringLiteral("READER"));
    ASSERT_NE(reader, nullptr);
    QString seen;
    EXPECT_TRUE(staysInFront(notice, reader, seen)) << "stacked, bottom first: " << seen.toStdString();
    EXPECT_EQ(keysComeTo(notice), notice->window());

    closeWindow(QStringLiteral("DOCUMENTS"));
    EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "stacked, bottom first: " << seen.toStdString();
}

// A notice the teacher shows from TAVRIN: once its box is answered, the notice's window is in
// front and has the keys (not TAVRIN hidden under it); and the teacher can still bring TAVRIN
// to the front over it, as the window manager does on a click into TAVRIN or from its task list.
TEST_F(PresentedInFrontJourney, ANoticesWindowHasTheKeysAndTavrinCanStillComeToTheFront) {
    const SampleMedia picture = pictureMenu();
    makeDirs(QStringLiteral("C:\\quenbar\\2Docs\\NoticeBoard"));
    writeFile(QStringLiteral("C:\\quenbar\\2Docs\\NoticeBoard\\board.rtf"), QByteArrayLiteral("{\\rtf1 No school on Friday.}"));
    makeDirs(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard"));
    writeFile(QStringLiteral("C:\\quenbar\\3Pictures\\NoticeBoard\\board.jpg"), fileBytes(picture.file));
    QWidget* tavrin = openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN"));
    ASSERT_NE(tavrin, nullptr);
    boxesTakeTheFocus();
    const struct {
        const char* item;
        const char* typed;
        const char* window;
    } notices[] = {{"&NoticeBoard|&Doc", "board.rtf", "DOCUMENTS"},
                   {"&NoticeBoard|&Picture", "board.jpg", "PICTURES"},
                   {"&NoticeBoard|&Message", "No school on Friday", "READER"}};
    const auto keysIn = [this] { return activeWindow() ? activeWindow()->windowTitle().toStdString() : std::string("none"); };
    for (const auto& n : notices) {
        bringToFront(QStringLiteral("TAVRIN"));
        willType(QLatin1String(n.typed));
        menu(QLatin1String(n.item));
        QWidget* notice = waitForWindow(QLatin1String(n.window));
        ASSERT_NE(notice, nullptr) << n.item;
        QString seen;
        EXPECT_TRUE(staysInFront(notice, tavrin, seen)) << n.item << ", stacked, bottom first: " << seen.toStdString();
        EXPECT_EQ(keysComeTo(notice), notice->window()) << n.item << ": the keys are in " << keysIn();

        // The teacher goes back to TAVRIN, as the window manager's task list or a click does it.
        tavrin->window()->windowHandle()->raise();
        tavrin->window()->windowHandle()->requestActivate();
        EXPECT_TRUE(staysInFront(tavrin, notice, seen)) << n.item << ", stacked, bottom first: " << seen.toStdString();
        EXPECT_EQ(keysComeTo(tavrin), tavrin->window()) << n.item << ": the keys are in " << keysIn();
        closeWindow(QLatin1String(n.window));
    }
}

namespace {
// A box as the program asks one: over the window it is asked from (the window manager keeps it
// above that window), modal, with the keys while it is up; the keys go back when it goes.
class BoxOverItsWindow {
public:
    explicit BoxOverItsWindow(QWidget* from) : m_box(from, Qt::Dialog) {
        m_box.setWindowTitle(QStringLiteral("box"));
        m_box.setWindowModality(Qt::ApplicationModal);
        m_box.resize(200, 80);
        m_box.show();
        m_box.activateWindow();
        (void)QTest::qWaitForWindowActive(&m_box, JourneyTest::kWindowSystemMs);
    }
    ~BoxOverItsWindow() {
        m_box.hide();
        QCoreApplication::processEvents();
    }
    QWidget* box() { return &m_box; }

private:
    plat::FocusComesBack m_back;  // declared first: it acts once the box has gone
    QWidget m_box;
};
} // namespace

// A period that starts while the teacher answers a box stands in front of the box and of the
// window it was asked from, at once, after a click on the period's READER and after the answer;
// the keys stay with the box, then with its window.
class PeriodUnderABoxJourney : public PresentedInFrontJourney {
protected:
    void periodStartsUnderABox(const QString& window, const QString& question, const std::function<void()>& ask) {
        planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
        at(8, 59);
        ASSERT_NE(startDay(), nullptr);
        letTimePass(20);
        ASSERT_FALSE(windowShowing(QStringLiteral("READER")));
        QWidget* reader = nullptr;
        bool readerOverBox = false, overAfterClick = false;
        QString boxKeys, keysAfterClick, seen, seenAfterClick;
        dialogs->whileUp = [&]() -> std::shared_ptr<void> {
            if (!dialogs->asked.back().text.startsWith(question)) return nullptr;
            QWidget* from = QApplication::activeWindow();
            if (!from) {
                ADD_FAILURE() << "asked with no window active";
                return nullptr;
            }
            auto up = std::make_shared<BoxOverItsWindow>(from);
            // The window with the keys, once the window manager's activation of the box has come.
            const auto keysNow = [&up] {
                (void)QTest::qWaitFor([&up] { return QApplication::activeWindow() == up->box(); }, kWindowSystemMs);
                const QWidget* keys = QApplication::activeWindow();
                return keys ? keys->windowTitle() : QStringLiteral("none");
            };
            while (clock->t.time() < QTime(9, 0, 20)) letTimePass(20);  // the period's tick comes
            reader = waitForWindow(QStringLiteral("READER"));
            if (!reader) return up;
            readerOverBox = staysInFront(reader, up->box(), seen);
            boxKeys = keysNow();
            // A click on the READER: the window manager raises it and offers it the keys, which
            // the window system hands on to the box that blocks it; the window manager raises
            // that box then, and with it the window it was asked from.
            reader->window()->windowHandle()->raise();
            up->box()->windowHandle()->requestActivate();
            overAfterClick = staysInFront(reader, up->box(), seenAfterClick) && staysInFront(reader, from, seenAfterClick);
            keysAfterClick = keysNow();
            return up;
        };
        ask();
        dialogs->whileUp = nullptr;
        ASSERT_NE(reader, nullptr) << "asked: " << dialogs->messages().join(u'|').toStdString();
        EXPECT_TRUE(readerOverBox) << "stacked, bottom first: " << seen.toStdString();
        EXPECT_EQ(boxKeys, QStringLiteral("box"));
        EXPECT_TRUE(overAfterClick) << "after a click on the READER, stacked, bottom first: " << seenAfterClick.toStdString();
        EXPECT_EQ(keysAfterClick, QStringLiteral("box"));
        QWidget* asked = waitForWindow(window);
        ASSERT_NE(asked, nullptr);
        EXPECT_TRUE(staysInFront(reader, asked, seen)) << "stacked, bottom first: " << seen.toStdString();
        EXPECT_EQ(keysComeTo(asked), asked->window());
    }
};

TEST_F(PeriodUnderABoxJourney, ThePeriodStandsInFrontOfTheTimeTablesSaveQuestion) {
    periodStartsUnderABox(QStringLiteral("TAVRIN TIME TABLE"), QStringLiteral("Do You Want To Save 3-June Of"), [this] {
        menu(QStringLiteral("&File|&Open Tavrin File"));
        bringToFront(QStringLiteral("TAVRIN TIME TABLE"));
        choose(QStringLiteral("Table class"), sample.cls);
        retime(1, QStringLiteral("09:30AM"));
        willAnswer(QStringLiteral("Cancel"));
        menu(QStringLiteral("&File|&Back"));
    });
}

TEST_F(PeriodUnderABoxJourney, ThePeriodStandsInFrontOfHomesNameBox) {
    periodStartsUnderABox(QStringLiteral("HOME"), QStringLiteral("Enter Your name"), [this] {
        bringToFront(QStringLiteral("HOME"));
        willType(std::nullopt);
        click(QStringLiteral("STUDENTS"));
    });
}

TEST_F(PeriodUnderABoxJourney, ThePeriodStandsInFrontOfHomesEditQuestion) {
    periodStartsUnderABox(QStringLiteral("HOME"), QStringLiteral("Do You Want To Edit?"), [this] {
        bringToFront(QStringLiteral("HOME"));
        willType(QStringLiteral("Ann"));
        willAnswer(QStringLiteral("No"));
        click(QStringLiteral("STUDENTS"));
    });
}

TEST_F(PeriodUnderABoxJourney, ThePeriodStandsInFrontOfTheNoticeBoardsMessageBox) {
    periodStartsUnderABox(QStringLiteral("TAVRIN"), QStringLiteral("Enter Notice Board File:"), [this] {
        bringToFront(QStringLiteral("TAVRIN"));
        willType(std::nullopt);
        menu(QStringLiteral("&NoticeBoard|&Message"));
    });
}

// The READER on show from E-BOOKS when the period comes is the period's from then on: it stands
// in front of the box asked meanwhile, after a click on it too.
TEST_F(PeriodUnderABoxJourney, ThePeriodTakesTheReaderOnShowFromEBooks) {
    periodStartsUnderABox(QStringLiteral("HOME"), QStringLiteral("Enter Your name"), [this] {
        ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
        menu(QStringLiteral("&Reader|&Question And Answer"));
        ASSERT_NE(waitForWindow(QStringLiteral("READER")), nullptr);
        bringToFront(QStringLiteral("HOME"));
        willType(std::nullopt);
        click(QStringLiteral("STUDENTS"));
    });
}

// The question that stops the day is read before it is answered: it stands in front of the
// period's READER, by TAVRIN's own way out and by the main window's; No brings the READER to the
// front again, TAVRIN and its day kept.
TEST_F(PresentedInFrontJourney, TheQuestionThatStopsTheDayStandsInFrontOfThePeriod) {
    const QString question = QStringLiteral("The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?");
    // Two periods: the second is still to come while the first is on show.
    ASSERT_NO_FATAL_FAILURE(planTwoPeriods());
    QWidget *tavrin = nullptr, *reader = nullptr;
    ASSERT_TRUE(periodsReaderOverTavrin(tavrin, reader));
    QString seen;
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {{"File > Back", [this] { menu(QStringLiteral("&File|&Back")); }},
                {"the main window's title bar", [this] { closeFromTitleBar(QStringLiteral(" WELCOME TO TAVRIN")); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        bringToFront(QStringLiteral("TAVRIN"));
        bool boxInFront = false;
        QString seenWhileAsked;
        dialogs->whileUp = [&]() -> std::shared_ptr<void> {
            if (dialogs->asked.back().text != question) return nullptr;
            auto up = std::make_shared<BoxOverItsWindow>(QApplication::activeWindow());
            boxInFront = staysInFront(up->box(), reader, seenWhileAsked);
            return up;
        };
        dialogs->asked.clear();
        willAnswer(QStringLiteral("No"));
        way.leave();
        dialogs->whileUp = nullptr;
        ASSERT_EQ(dialogs->messages(), QStringList{question});
        EXPECT_TRUE(boxInFront) << "stacked, bottom first: " << seenWhileAsked.toStdString();
        EXPECT_TRUE(windowShowing(QStringLiteral("TAVRIN")));
        EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "after No, stacked, bottom first: " << seen.toStdString();
    }
}

// What the teacher opens during a period, by TAVRIN's menus or from the main window's HOME, stands
// in front of the period's READER while it is open, with the keys: the teacher reads it and clicks its
// buttons there, not on the READER. Once it closes, the READER is in front of TAVRIN again.
TEST_F(PresentedInFrontJourney, WhatTheTeacherOpensDuringAPeriodStandsInFrontOfItWhileItIsOpen) {
    planOnePeriod(QStringLiteral("1"), QStringLiteral("09:00AM"));
    QWidget *tavrin = nullptr, *reader = nullptr;
    ASSERT_TRUE(periodsReaderOverTavrin(tavrin, reader));
    const auto keysIn = [this] { return activeWindow() ? activeWindow()->windowTitle().toStdString() : std::string("none"); };
    const struct {
        const char* name;
        const char* from;
        const char* box;     // the box it asks, or none
        const char* window;  // the window it opens, or none
        std::function<void()> open;
    } opened[] = {
        {"TAVRIN's File > Open Tavrin File", "TAVRIN", nullptr, "TAVRIN TIME TABLE", [this] { menu(QStringLiteral("&File|&Open Tavrin File")); }},
        {"the notice board's file box", "TAVRIN", "Enter Notice Board File:", nullptr,
         [this] {
             willType(std::nullopt);
             menu(QStringLiteral("&NoticeBoard|&Message"));
         }},
        {"HOME's name box", "HOME", "Enter Your name", nullptr,
         [this] {
             willType(std::nullopt);
             click(QStringLiteral("STUDENTS"));
         }},
        {"HOME's DICTIONARY", "HOME", nullptr, "E-DICTIONARY", [this] { click(QStringLiteral("DICTIONARY")); }},
        {"HOME's E-BOOKS", "HOME", nullptr, "E-BOOKS", [this] { click(QStringLiteral("E-BOOKS")); }},
        {"HOME's edit question", "HOME", "Do You Want To Edit?", nullptr,
         [this] {
             willType(QStringLiteral("Ann"));
             willAnswer(QStringLiteral("No"));
             click(QStringLiteral("STUDENTS"));
         }},
        {"the time table's save question, asked from a window opened in the period", "TAVRIN TIME TABLE", "Do You Want To Save",
         nullptr,
         [this] {
             choose(QStringLiteral("Table class"), sample.cls);
             retime(1, QStringLiteral("09:30AM"));
             willAnswer(QStringLiteral("No"));
             menu(QStringLiteral("&File|&Back"));
         }},
    };
    for (const auto& o : opened) {
        SCOPED_TRACE(o.name);
        if (QLatin1String(o.from) == u"TAVRIN TIME TABLE") {
            bringToFront(QStringLiteral("TAVRIN"));
            menu(QStringLiteral("&File|&Open Tavrin File"));
        }
        ASSERT_NE(bringToFront(QLatin1String(o.from)), nullptr);
        bool boxInFront = false;
        std::string boxKeys = "never asked";
        QString seen;
        dialogs->whileUp = [&]() -> std::shared_ptr<void> {
            if (!o.box || !dialogs->asked.back().text.startsWith(QLatin1String(o.box))) return nullptr;
            auto up = std::make_shared<BoxOverItsWindow>(QApplication::activeWindow());
            boxInFront = staysInFront(up->box(), reader, seen);
            boxKeys = keysIn();
            return up;
        };
        o.open();
        dialogs->whileUp = nullptr;
        if (o.box) {
            EXPECT_TRUE(boxInFront) << "stacked, bottom first: " << seen.toStdString();
            EXPECT_EQ(boxKeys, "box");
        }
        if (o.window) {
            QWidget* w = waitForWindow(QLatin1String(o.window));
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(staysInFront(w, reader, seen)) << "stacked, bottom first: " << seen.toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == w->window(); }, kWindowSystemMs)) << "the keys are in " << keysIn();
            closeWindow(QLatin1String(o.window));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !windowShowing(QLatin1String(o.window)); }, kWindowSystemMs));
        }
        EXPECT_TRUE(staysInFront(reader, tavrin, seen)) << "once it closed, stacked, bottom first: " << seen.toStdString();
    }
}

namespace {
// Whether the window system hands the keys to a window at some point from now on.
class ActivationSeen {
public:
    explicit ActivationSeen(const QWidget* w) : m_window(w->window()->windowHandle()) {
        m_watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [this](QWindow* now) { m_seen = m_seen || now == m_window; });
    }
    ~ActivationSeen() { QObject::disconnect(m_watch); }
    bool seen() const { return m_seen; }

private:
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_watch;
    bool m_seen = false;
};

// What a click into the window, or its entry in the window list, has the window manager do:
// raise it and give it the keys, which the suite may then hand on. False when the window system
// never gave it the keys (asked again meanwhile, as a user clicks again when nothing happens).
bool activate(const QWidget* w) {
    const ActivationSeen activated(w);
    QDeadlineTimer deadline(10000);
    while (!activated.seen() && !deadline.hasExpired()) {
        w->window()->windowHandle()->raise();
        w->window()->windowHandle()->requestActivate();
        (void)QTest::qWaitFor([&] { return activated.seen(); }, 2000);
    }
    return activated.seen();
}
} // namespace

// A window kept over the exam menu, a window of the main window's work area (HEADINGS, the exam
// title's FORMAT), takes the keys when the main window is activated, as a click into it or the
// window list does it: the keys never stay in the exam menu out of sight under it, where Enter
// would ask for a second title. Its Back (Esc) gives them back to the exam menu.
TEST_F(PresentedInFrontJourney, AWindowOverTheExamMenuTakesTheKeysWhenTheMainWindowIsActivated) {
    QWidget* papers = openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
    ASSERT_NE(papers, nullptr);
    choose(QStringLiteral("Class"), sample.cls);
    boxesTakeTheFocus();
    const std::vector<Route> routes = {
        {"a column's PO box", "EXAM PAPER MENU", "HEADINGS OF THE QUESTIONS", [this] { click(QStringLiteral("PO 1")); }},
        {"the exam's title", "EXAM PAPER MENU", "FORMAT ",
         [this] {
             willType(QStringLiteral("Unit Test"));
             willAnswer(QStringLiteral("Yes"));
             click(QStringLiteral("NAME OF THE EXAM"));
         }},
    };
    const auto keysIn = [] {
        const QWidget* keys = QApplication::focusWidget();
        return keys ? keys->window()->windowTitle().toStdString() + " (" + keys->objectName().toStdString() + ")" : std::string("none");
    };
    QWidget* main = papers->window();
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        bringToFront(QLatin1String(r.opener));
        r.open();
        QWidget* kept = waitForWindow(QLatin1String(r.small));
        ASSERT_NE(kept, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == kept->window(); }, kWindowSystemMs)) << "the keys are in " << keysIn();
        ASSERT_TRUE(activate(main)) << "the main window was never activated";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == kept->window() && QApplication::focusWidget() && QApplication::focusWidget()->window() == kept->window(); },
            kWindowSystemMs))
            << "the keys are in " << keysIn();
        QString seen;
        EXPECT_TRUE(staysInFront(kept, main, seen)) << "stacked, bottom first: " << seen.toStdString();
        // Its Back: the keys are the exam menu's again.
        press(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !windowShowing(QLatin1String(r.small)); }, kWindowSystemMs));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == main && QApplication::focusWidget() && papers->isAncestorOf(QApplication::focusWidget()); },
            kWindowSystemMs))
            << "the keys are in " << keysIn();
    }
}

// EXPLORER, kept over E-DICTIONARY, with its own menu open when E-DICTIONARY is activated (the
// window list, Alt+Tab): the menu goes and EXPLORER, in front, has the keys, not E-DICTIONARY
// out of sight under it.
TEST_F(PresentedInFrontJourney, AKeptWindowsOpenMenuGoesWhenItsOpenerIsActivated) {
    QWidget* dic = openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    bringToFront(QStringLiteral("E-DICTIONARY"));
    menu(QStringLiteral("&Explorer"));
    QWidget* explorer = waitForWindow(QStringLiteral("EXPLORER"));
    ASSERT_NE(explorer, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == explorer->window(); }, kWindowSystemMs));
    press(Qt::Key_M, Qt::AltModifier);
    ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr) << "EXPLORER's Menu did not open";
    ASSERT_TRUE(activate(dic)) << "E-DICTIONARY was never activated";
    const auto keysOk = [&] {
        return !QApplication::activePopupWidget() && QGuiApplication::focusWindow() == explorer->window()->windowHandle() &&
               QApplication::activeWindow() == explorer->window();
    };
    EXPECT_TRUE(QTest::qWaitFor(keysOk, kWindowSystemMs)) << "menu open: " << (QApplication::activePopupWidget() != nullptr) << ", keys in "
                                                << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString() : "none");
    QString seen;
    EXPECT_TRUE(staysInFront(explorer, dic, seen)) << "stacked, bottom first: " << seen.toStdString();
}
