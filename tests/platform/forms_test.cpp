#include "fixture.h"
#include "platform/leaving.h"
#include "platform/recordheader.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/ui/desktop.h"
#include "platform/savequestion.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "askingwindows.h"
#include "othercopy.h"

#include <QCursor>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QGuiApplication>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWindow>

namespace {
QStringList closed;
struct FormA : QWidget {
    static constexpr bool kMdiChild = true;
    FormA() { setObjectName("FormA"); }
    void closeEvent(QCloseEvent* e) override { closed << objectName(); QWidget::closeEvent(e); }
};
struct FormB : FormA {
    static constexpr bool kMdiChild = false;
    FormB() { setObjectName("FormB"); }
};
struct FormC : FormA {
    FormC() { setObjectName("FormC"); }
};
// A window given what it needs when it is made; counts the constructions.
int givenMade = 0;
struct FormGiven : QWidget {
    static constexpr bool kMdiChild = false;
    FormGiven(QString& owner, int n) : owner(owner), n(n) { ++givenMade; }
    QString& owner;
    int n;
};
}

namespace {
// A window with a box to type in that asks about what was typed when it closes.
struct Typing : QWidget {
    explicit Typing(const QString& title) : box(new QLineEdit(this)) { setWindowTitle(title); }
    void closeEvent(QCloseEvent* e) override {
        if (!box->text().isEmpty() && plat::askSave(QStringLiteral("Do You Want To Save?")) == plat::SaveChoice::Cancel) e->ignore();
    }
    QLineEdit* box;
};
struct TypingTop : Typing {
    static constexpr bool kMdiChild = false;
    TypingTop() : Typing(QStringLiteral("DOCUMENTS")) {}
};
struct TypingInArea : Typing {
    static constexpr bool kMdiChild = true;
    TypingInArea() : Typing(QStringLiteral("TIME TABLE")) {}
};
struct OtherTop : Typing {
    static constexpr bool kMdiChild = false;
    OtherTop() : Typing(QStringLiteral("DICTIONARY")) {}
};
struct OtherInArea : Typing {
    static constexpr bool kMdiChild = true;
    OtherInArea() : Typing(QStringLiteral("HOME")) {}
};
// A window that asks about its typed text before any window goes, as its close asks.
struct TypingWork : Typing, plat::AsksBeforeLeaving {
    static constexpr bool kMdiChild = false;
    TypingWork() : Typing(QStringLiteral("E-DICTIONARY")) {}
    bool mayLeave() override {
        return box->text().isEmpty() || plat::askSave(QStringLiteral("Do You Want To Save?")) != plat::SaveChoice::Cancel;
    }
};
// A small window of its own, as the pop-ups and FORMAT boxes are.
struct SmallTool : QWidget {
    static constexpr bool kMdiChild = false;
    SmallTool() : QWidget(nullptr, Qt::Tool) {}
};
struct SmallDialog : QWidget {
    static constexpr bool kMdiChild = false;
    SmallDialog() { plat::announceAsDialog(this); }
};
struct SmallKept : QWidget {
    static constexpr bool kMdiChild = false;
    SmallKept() { plat::Forms::keepWithOpener(this); }
};
// A viewer: a whole window with a box that takes the keys.
struct KeptViewer : Typing {
    static constexpr bool kMdiChild = false;
    KeptViewer() : Typing(QStringLiteral("PICTURES")) { plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow); }
};
}

namespace {
// A window whose load reads its lists as the suite's windows do: what the test gives it runs
// while the window is made.
std::function<void()> openingLoad;
struct ReadsAsItOpens : QWidget {
    static constexpr bool kMdiChild = false;
    ReadsAsItOpens() { openingLoad(); }
};
}

class FormsTest : public SuiteTest {
protected:
    static bool bringToFront(QWidget* w) {
        w->window()->activateWindow();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->mdiArea()->setActiveSubWindow(sub);
        return QTest::qWaitForWindowActive(w->window());
    }
    // The window the keys are in: its frame in the work area, else the window.
    static QString keysIn() {
        QWidget* f = QApplication::focusWidget();
        if (!f) return {};
        for (QWidget* p = f; p; p = p->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub->widget()->windowTitle();
        return f->window()->windowTitle();
    }
};

// Every window closed for another's way out: a question about one's typed work is asked with that
// window in front and the keys in it, in a box titled by it; Cancel leaves the user there.
TEST_F(FormsTest, AQuestionAboutAWindowsWorkIsAskedInFrontOfItAndTitledByIt) {
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("WELCOME"));
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    plat::Forms::setMdiArea(area);
    main.show();
    const struct {
        const char* what;
        std::function<Typing*()> work;
        std::function<QWidget*()> other;
    } cases[] = {
        {"own window behind another", [] { return plat::Forms::show<TypingTop>(); }, [] { return plat::Forms::show<OtherTop>(); }},
        {"own window behind the main one", [] { return plat::Forms::show<TypingTop>(); }, [] { return plat::Forms::show<OtherInArea>(); }},
        {"work area behind another", [] { return plat::Forms::show<TypingInArea>(); }, [] { return plat::Forms::show<OtherInArea>(); }},
        {"work area behind a window", [] { return plat::Forms::show<TypingInArea>(); }, [] { return plat::Forms::show<OtherTop>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Typing* work = c.work();
        ASSERT_TRUE(bringToFront(work));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        ASSERT_EQ(work->box->text(), QStringLiteral("typed"));
        QWidget* other = c.other();
        ASSERT_TRUE(bringToFront(other));
        ASSERT_NE(keysIn(), work->windowTitle());
        QStringList front;
        dialogs->whileUp = [&front] {
            processEvents();
            front << keysIn();
            return std::shared_ptr<void>();
        };
        dialogs->asked.clear();
        dialogs->answer(plat::vbCancel);
        EXPECT_FALSE(plat::Forms::unloadAll(&main));
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(dialogs->asked.front().title, work->windowTitle());
        EXPECT_EQ(front, QStringList{work->windowTitle()});
        processEvents();
        EXPECT_EQ(keysIn(), work->windowTitle());
        dialogs->whileUp = nullptr;
        dialogs->answer(plat::vbNo);
        EXPECT_TRUE(plat::Forms::unloadAll(&main));
        processEvents();
    }
    plat::Forms::setMdiArea(nullptr);
}

// A small window of its own, or a viewer, belongs to the window its code names as its opener, whichever window
// is active (none, right after a question box): a window manager keeps it above that window (its
// transient) and takes it along, and it goes when that window goes or is hidden by the suite.
TEST_F(FormsTest, ASmallWindowBelongsToTheWindowItIsOpenedFrom) {
    const struct {
        const char* what;
        std::function<QWidget*(QWidget&)> open;
    } cases[] = {
        {"a tool window", [](QWidget& over) { return plat::Forms::showOver<SmallTool>(over); }},
        {"a dialog", [](QWidget& over) { return plat::Forms::showOver<SmallDialog>(over); }},
        {"a window kept with its opener", [](QWidget& over) { return plat::Forms::showOver<SmallKept>(over); }},
        // Left behind, a viewer would stand out of sight under the main window.
        {"a viewer", [](QWidget& over) { return plat::Forms::showOver<KeptViewer>(over); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* first = plat::Forms::show<TypingTop>();
        auto* second = plat::Forms::show<OtherTop>();
        // The other window is active: the opener is the one named.
        ASSERT_TRUE(bringToFront(second));
        QWidget* small = c.open(*first);
        ASSERT_NE(small->windowHandle(), nullptr);
        EXPECT_EQ(small->windowHandle()->transientParent(), first->windowHandle());
        EXPECT_TRUE(small->isVisible());
        // Opened again from the other window, it goes with that one.
        EXPECT_EQ(c.open(*second), small);
        EXPECT_EQ(small->windowHandle()->transientParent(), second->windowHandle());
        EXPECT_TRUE(small->isVisible());
        // Not a child of it: the window's own keys stay its own.
        EXPECT_EQ(small->parentWidget(), nullptr);
        const QPointer<QWidget> alive(small);
        EXPECT_TRUE(plat::Forms::unload(second));
        processEvents();
        EXPECT_TRUE(alive.isNull());
        EXPECT_FALSE(plat::Forms::openForms().contains(small));
        // Hidden by the suite (a menu's Back), its opener takes it along; minimised, it does not.
        QPointer<QWidget> again(c.open(*first));
        first->showMinimized();
        processEvents();
        EXPECT_FALSE(again.isNull());
        first->showNormal();
        first->hide();
        processEvents();
        EXPECT_TRUE(again.isNull());
        plat::Forms::unloadAll();
        processEvents();
    }
}

// Closing every window (the main window's close) asks about every window's work before any window
// goes: Cancel leaves every window, also those opened after the one that asked; No closes them all,
// asked once.
TEST_F(FormsTest, ClosingEveryWindowAsksFirstAndCancelLeavesEveryWindowAsItWas) {
    const struct {
        int answer;
        bool closes;
    } cases[] = {{plat::vbCancel, false}, {plat::vbNo, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const QPointer<QWidget> work = plat::Forms::show<TypingWork>();
        ASSERT_TRUE(bringToFront(work));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mesa"));
        const QPointer<QWidget> later = plat::Forms::show<OtherTop>();
        dialogs->asked.clear();
        dialogs->answer(c.answer);
        EXPECT_EQ(plat::Forms::unloadAll(), c.closes);
        processEvents();
        EXPECT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(!later.isNull() && later->isVisible(), !c.closes);
        EXPECT_EQ(!work.isNull() && work->isVisible(), !c.closes);
        if (!c.closes) {
            dialogs->answer(plat::vbNo);
            EXPECT_TRUE(plat::Forms::unloadAll());
            processEvents();
        }
    }
}

// A window that stands over another shown with no opener named is a fault the tests hear.
TEST_F(FormsTest, AWindowShownWithNoOpenerIsHeard) {
    QStringList heard;
    plat::Forms::setOpenerWatch([&heard](const QString& what) { heard << what; });
    plat::Forms::show<TypingTop>();
    EXPECT_TRUE(heard.isEmpty());
    plat::Forms::show<SmallTool>();
    plat::Forms::show<SmallKept>();
    EXPECT_EQ(heard.size(), 2);
    plat::Forms::showOver<SmallDialog>(*plat::Forms::find<TypingTop>());
    EXPECT_EQ(heard.size(), 2);
    plat::Forms::setOpenerWatch(nullptr);
}

// A minimised window comes back when it is shown, with the viewer over it (a window manager
// minimises them together), and the keys go to the viewer on top, not to the window it covers.
TEST_F(FormsTest, AMinimisedWindowComesBackWithItsViewerInFront) {
    auto* opener = plat::Forms::show<TypingTop>();
    auto* viewer = plat::Forms::showOver<KeptViewer>(*opener);
    ASSERT_TRUE(bringToFront(viewer));
    viewer->showMinimized();
    opener->showMinimized();
    processEvents();
    ASSERT_TRUE(opener->isMinimized());
    plat::Forms::showForm(opener);
    processEvents();
    EXPECT_FALSE(opener->isMinimized());
    EXPECT_FALSE(viewer->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(viewer));
    EXPECT_EQ(keysIn(), viewer->windowTitle());
    // Hidden, it is shown again.
    opener->hide();
    plat::Forms::showForm(opener);
    EXPECT_TRUE(opener->isVisible());
    plat::Forms::unloadAll();
    processEvents();
}

// A window with typing kept over its opener, the opener closed each way (its own way out, which
// unloads it; its frame's close or Alt+F4, which the window system sends), each answer: the kept
// window is asked once, before its opener goes, and nothing is asked again as the opener goes.
// Cancel keeps both, the typing with them; Yes and No close both.
TEST_F(FormsTest, AnOpenersCloseAsksTheWindowKeptOverItFirstAndOnce) {
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("WELCOME"));
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    plat::Forms::setMdiArea(area);
    main.show();
    enum Way { ItsWayOut, WindowSystem };
    const struct {
        const char* what;
        std::function<QWidget*()> opener;
        Way way;
    } cases[] = {
        {"a window of its own, unloaded", [] { return plat::Forms::show<TypingTop>(); }, ItsWayOut},
        {"a window of its own, its frame's close", [] { return plat::Forms::show<TypingTop>(); }, WindowSystem},
        {"a window in the work area, unloaded", [] { return plat::Forms::show<TypingInArea>(); }, ItsWayOut},
    };
    for (const auto& c : cases)
        for (const int answer : {plat::vbYes, plat::vbNo, plat::vbCancel}) {
            SCOPED_TRACE(std::string(c.what) + ", answer " + std::to_string(answer));
            const QPointer<QWidget> opener = c.opener();
            const QPointer<KeptViewer> kept = plat::Forms::showOver<KeptViewer>(*opener);
            ASSERT_TRUE(bringToFront(kept));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
            ASSERT_EQ(kept->box->text(), QStringLiteral("typed"));
            dialogs->asked.clear();
            dialogs->answer(int16_t(answer));
            if (c.way == ItsWayOut) EXPECT_EQ(plat::Forms::unload(opener), answer != plat::vbCancel);
            else opener->windowHandle()->close();
            processEvents();
            EXPECT_EQ(dialogs->asked.size(), 1u);
            EXPECT_EQ(dialogs->pendingAnswers(), 0);
            if (answer == plat::vbCancel) {
                ASSERT_FALSE(opener.isNull());
                ASSERT_FALSE(kept.isNull());
                EXPECT_TRUE(opener->isVisible());
                EXPECT_TRUE(kept->isVisible());
                EXPECT_EQ(kept->box->text(), QStringLiteral("typed"));
                EXPECT_TRUE(plat::Forms::openForms().contains(opener));
                kept->box->clear();
            } else {
                EXPECT_TRUE(opener.isNull());
                EXPECT_TRUE(kept.isNull());
            }
            dialogs->asked.clear();
            plat::Forms::unloadAll(&main);
            processEvents();
            EXPECT_TRUE(dialogs->asked.empty());
        }
    plat::Forms::setMdiArea(nullptr);
}

// The window kept over another takes the keys whenever that window is activated (the window list,
// a click on a part of it in sight): the keys are never in a window out of sight under it.
TEST_F(FormsTest, AnOpenerActivatedHandsTheKeysToTheWindowKeptOverIt) {
    auto* opener = plat::Forms::show<TypingTop>();
    auto* kept = plat::Forms::showOver<KeptViewer>(*opener);
    ASSERT_TRUE(QTest::qWaitForWindowActive(kept));
    opener->activateWindow();
    processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowActive(kept));
    EXPECT_EQ(keysIn(), kept->windowTitle());
    // Once it has gone, the opener keeps the keys.
    plat::Forms::unload(kept);
    processEvents();
    opener->activateWindow();
    processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowActive(opener));
    EXPECT_EQ(keysIn(), opener->windowTitle());
    plat::Forms::unloadAll();
    processEvents();
}

// A window with typing left behind by an opener hidden without its close is closed all the same,
// but the tests hear it: the way its opener went should have asked first.
TEST_F(FormsTest, AWindowClosedUnaskedWithItsWorkIsHeard) {
    QStringList heard;
    plat::Forms::setOpenerWatch([&heard](const QString& what) { heard << what; });
    auto* opener = plat::Forms::show<TypingTop>();
    const QPointer<KeptViewer> kept = plat::Forms::showOver<KeptViewer>(*opener);
    kept->box->setText(QStringLiteral("typed"));
    dialogs->asked.clear();
    opener->hide();
    processEvents();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(kept.isNull());
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard.front().contains(QStringLiteral("PICTURES"))) << heard.front().toStdString();
    plat::Forms::setOpenerWatch(nullptr);
    plat::Forms::unloadAll();
    processEvents();
}

TEST_F(FormsTest, CreatedOnFirstAccessAndUnloadedLastOpenedFirst) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    plat::Forms::setMdiArea(area);
    closed.clear();
    EXPECT_EQ(plat::Forms::find<FormA>(), nullptr);
    FormA* a = plat::Forms::get<FormA>();
    EXPECT_EQ(plat::Forms::get<FormA>(), a);
    plat::Forms::show<FormB>();
    plat::Forms::show<FormC>();
    EXPECT_EQ(area->subWindowList().size(), 2);  // A and C live in the work area, B on its own
    EXPECT_EQ(plat::Forms::find<FormB>()->parentWidget(), nullptr);
    plat::Forms::unloadAll();
    processEvents();
    EXPECT_EQ(closed, (QStringList{"FormC", "FormB", "FormA"}));
    EXPECT_TRUE(plat::Forms::openForms().isEmpty());
    EXPECT_NE(plat::Forms::get<FormA>(), nullptr);  // a new access loads it again
    plat::Forms::unloadAll();
    processEvents();
    plat::Forms::setMdiArea(nullptr);
}

TEST_F(FormsTest, ArgumentsReachTheConstructorOnlyWhenTheWindowIsMade) {
    givenMade = 0;
    QString first = "first", second = "second";
    FormGiven* f = plat::Forms::show<FormGiven>(first, 7);
    EXPECT_EQ(&f->owner, &first);
    EXPECT_EQ(f->n, 7);
    EXPECT_EQ(plat::Forms::get<FormGiven>(second, 8), f);  // the open one, the new arguments unused
    EXPECT_EQ(plat::Forms::show<FormGiven>(second, 9), f);
    EXPECT_EQ(&f->owner, &first);
    EXPECT_EQ(f->n, 7);
    EXPECT_EQ(givenMade, 1);
    plat::Forms::unloadAll();
    processEvents();
    f = plat::Forms::get<FormGiven>(second, 8);  // made again after unloading, with the new ones
    EXPECT_EQ(&f->owner, &second);
    EXPECT_EQ(givenMade, 2);
    plat::Forms::unloadAll();
    processEvents();
}

// A window's opening says each damage it meets once, however many of its lists read the damaged
// file, and another damage too; a question is asked as often as it is asked; the next opening
// says the damage again.
TEST_F(FormsTest, AnOpeningSaysEachDamageOnceAndAsksEveryQuestion) {
    const plat::HeaderLayout layout{plat::HeaderKind::CountedList, 100, 4, 4, 0};
    const QString classes = QStringLiteral("C:\\data\\classes.dat"), subjects = QStringLiteral("C:\\data\\subjects.dat");
    // Record 1 zeroed: it holds neither its own number nor a count.
    for (const QString& f : {classes, subjects}) writeFile(f, QByteArray(300, '\0'));
    const auto damageOf = [&](const QString& path) {
        plat::RecordFile f;
        if (!f.open(path, layout.recordLength, plat::RecordFile::NoCreate)) return QStringLiteral("not opened");
        return plat::readHeader(f, layout).damage();
    };
    // A list read as a window's box is filled: its damage said once the file is let go.
    const auto read = [&](const QString& path) {
        const QString damage = damageOf(path);
        if (!damage.isEmpty()) plat::say(damage);
    };
    const QString classesDamage = damageOf(classes), subjectsDamage = damageOf(subjects);
    ASSERT_FALSE(classesDamage.isEmpty());
    ASSERT_FALSE(subjectsDamage.isEmpty());
    ASSERT_NE(classesDamage, subjectsDamage);
    const QString question = QStringLiteral("Do You Want To Copy The Default List?");
    const struct {
        const char* what;
        std::function<void()> load;
        int openings;
        QStringList said;
    } cases[] = {
        {"two damaged files, each read twice", [&] { read(classes); read(subjects); read(classes); read(subjects); }, 1,
         {classesDamage, subjectsDamage}},
        {"a question asked twice", [&] { plat::askYesNo(question); plat::askYesNo(question); }, 1, {question, question}},
        {"a question between two reads of a damaged file", [&] { read(classes); plat::askYesNo(question); read(classes); }, 1,
         {classesDamage, question}},
        {"two openings over a damaged file", [&] { read(classes); read(classes); }, 2, {classesDamage, classesDamage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->asked.clear();
        openingLoad = c.load;
        for (int n = 0; n < c.openings; ++n) {
            plat::Forms::get<ReadsAsItOpens>();
            plat::Forms::unloadAll();
            processEvents();
        }
        EXPECT_EQ(dialogs->messages().join(QStringLiteral(" | ")).toStdString(), c.said.join(QStringLiteral(" | ")).toStdString());
    }
    openingLoad = nullptr;
}

// While another copy holds a file's lock the program's pointer is a wait cursor over every
// window, and it is the user's own again once the wait ends, got or given up.
TEST_F(FormsTest, AWaitForAnotherCopysLockShowsTheWaitCursorUntilItEnds) {
    const plat::Services doubles = plat::services();
    plat::installDesktopServices();
    const std::function<void(bool)> desktop = plat::services().awaitingLock;
    plat::installServices(doubles);
    ASSERT_TRUE(desktop);
    QList<Qt::CursorShape> seen;
    plat::services().awaitingLock = [&](bool waiting) {
        desktop(waiting);
        const QCursor* c = QGuiApplication::overrideCursor();
        seen << (c ? c->shape() : Qt::ArrowCursor);
    };
    makeDirs("C:\\data");
    writeFile(QStringLiteral("C:\\data\\held.dat"), "record");
    plat::setLockWait(30);
    OtherCopyLock other;
    plat::FileLock ours;
    ASSERT_TRUE(other.lock(host(QStringLiteral("C:\\data\\held.dat"))));
    EXPECT_FALSE(ours.lock(host(QStringLiteral("C:\\data\\held.dat"))));
    EXPECT_TRUE(ours.error().endsWith(QStringLiteral("held.dat is in use by another copy of the suite; try again")))
        << ours.error().toStdString();
    EXPECT_EQ(seen, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Free at once: no wait, nothing shown.
    other.unlock();
    seen.clear();
    EXPECT_TRUE(ours.lock(host(QStringLiteral("C:\\data\\held.dat"))));
    EXPECT_TRUE(seen.isEmpty());
}

// A window whose own close can keep it open (its work asked about) is asked first when every
// window closes, or a Cancel there would come after other windows were already gone. Taken from
// the sources, so a window added later is held to it too.
TEST(EveryWindowThatAsks, IsAskedBeforeAnyWindowCloses) {
    const QString root = QStringLiteral(KV_SOURCE_DIR);
    const QMap<QString, QString> heads = asking::classHeads(root);
    ASSERT_FALSE(heads.isEmpty()) << root.toStdString();
    const QStringList refusing = asking::closesThatAsk(root);
    QStringList missing;
    for (const QString& cls : refusing)
        if (!asking::asksBeforeLeaving(heads, cls)) missing << cls;
    EXPECT_GE(refusing.size(), 10) << refusing.join(u' ').toStdString();
    EXPECT_EQ(missing, QStringList()) << "their close asks, but closing every window does not ask them first";
}
