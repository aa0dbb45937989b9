#include "fixture.h"
#include "platform/ui/forms.h"
#include "shell/f10010mdi.h"
#include "shell/f10011sta.h"
#include "shell/f10014sav.h"
#include "shell/fcomdba.h"
#include "shell/fcomsav1.h"
#include "shell/startup.h"
#include "shell/unloadall.h"

#include <QCloseEvent>
#include <QEvent>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

using plat::Forms;

namespace {
// Records the windows in the order they are told to close.
class CloseOrder : public QObject {
public:
    void watch(QWidget* w) { w->installEventFilter(this); }
    QStringList closed;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close) closed << o->objectName();
        return false;
    }
};
// A window of its own that may keep itself open when asked to close (unsaved edits, the
// question answered Cancel), and may show a notice as it closes (a save's "saved").
template <int N> class StandIn : public QWidget {
public:
    static constexpr bool kMdiChild = false;
    StandIn() { setObjectName(QStringLiteral("standin%1").arg(N)); }
    bool keep = false;
    bool notice = false;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (keep) {
            e->ignore();
            return;
        }
        if (notice) Forms::show<fcomsav1>();
        e->accept();
    }
};
} // namespace

// The main window as the program opens it: maximised, with the start screen in its work area.
class MainWindowTest : public SuiteTest {
protected:
    f10010mdi* open() {
        f10010mdi* main = StartKolvatra(*context);
        // The start screen's animation and the splash's hand-over are not what is tested here.
        Forms::find<f10011sta>()->tmr1->stop();
        Forms::find<f10011sta>()->tmr2->stop();
        return main;
    }
    static f10014sav* stillSplash() {
        f10014sav* s = Forms::show<f10014sav>(AppContext::current());
        s->Timer1->stop();
        return s;
    }
};

TEST_F(MainWindowTest, IsAMaximisedFrameAroundItsWorkArea) {
    f10010mdi* main = open();
    EXPECT_EQ(main->objectName(), "f10010mdi");
    EXPECT_EQ(main->windowTitle(), " WELCOME TO TAVRIN");
    EXPECT_TRUE(main->isWindow());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    auto* area = qobject_cast<QMdiArea*>(main->centralWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area, main->area());
    EXPECT_EQ(Forms::mdiArea(), area);  // where every child window of the suite goes
    EXPECT_EQ(Forms::openForms(), (QList<QWidget*>{main, Forms::find<f10011sta>()}));
}

TEST_F(MainWindowTest, ChildWindowsOpenInsideTheWorkAreaOthersOnTheirOwn) {
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        bool inside;
    } cases[] = {
        {"start screen", [] { return Forms::find<f10011sta>(); }, true},
        {"splash", [] { return stillSplash(); }, true},
        {"FILE AID", [] { return Forms::show<fcomdba>(AppContext::current()); }, false},
        {"message pop-up", [] { return Forms::show<fcomsav1>(); }, false},
    };
    f10010mdi* main = open();
    for (const auto& c : cases) {
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_TRUE(w->isVisible()) << c.name;
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (c.inside) {
            ASSERT_NE(frame, nullptr) << c.name;
            EXPECT_EQ(frame->mdiArea(), main->area()) << c.name;
            EXPECT_TRUE(main->area()->subWindowList().contains(frame)) << c.name;
            EXPECT_EQ(w->window(), main) << c.name;
        } else {
            EXPECT_EQ(w->parentWidget(), nullptr) << c.name;
            EXPECT_TRUE(w->isWindow()) << c.name;
            EXPECT_NE(w->window(), main) << c.name;
        }
    }
    EXPECT_EQ(main->area()->subWindowList().size(), 2);

    // A child window that is unloaded takes its frame out of the work area.
    Forms::unload(Forms::find<f10014sav>());
    processEvents();
    EXPECT_EQ(main->area()->subWindowList().size(), 1);
    EXPECT_EQ(main->area()->subWindowList().value(0)->widget(), Forms::find<f10011sta>());
}

TEST_F(MainWindowTest, ClosingAllClosesTheLastOpenedFirstAndEndsTheProgram) {
    open();
    stillSplash();
    Forms::show<fcomdba>(*context);
    Forms::show<fcomsav1>();
    CloseOrder order;
    QList<QPointer<QWidget>> all;
    for (QWidget* w : Forms::openForms()) {
        order.watch(w);
        all << w;
    }
    ASSERT_EQ(all.size(), 5);

    // One window closing leaves the program running.
    Forms::unload(Forms::find<fcomsav1>());
    processEvents();
    EXPECT_EQ(order.closed, QStringList{"fcomsav1"});
    EXPECT_EQ(endedWith, -1000);

    order.closed.clear();
    UnloadAllForms();
    processEvents();
    EXPECT_EQ(order.closed, (QStringList{"fcomdba", "f10014sav", "f10011sta", "f10010mdi"}));
    for (const auto& w : all) EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(Forms::openForms().isEmpty());
    EXPECT_EQ(Forms::mdiArea(), nullptr);
    EXPECT_EQ(endedWith, 0);  // through the seam: the test run goes on
}

TEST_F(MainWindowTest, ClosingTheMainWindowClosesEveryOtherFirstAndOneThatStaysKeepsTheProgram) {
    f10010mdi* main = open();
    QPointer<QWidget> first = Forms::show<StandIn<1>>();
    auto* keeper = Forms::show<StandIn<2>>();
    QPointer<QWidget> last = Forms::show<StandIn<3>>();
    QPointer<QWidget> start = Forms::find<f10011sta>();
    CloseOrder order;
    for (QWidget* w : Forms::openForms()) order.watch(w);

    // The one opened last goes; the one that keeps itself open stops the close there.
    keeper->keep = true;
    main->close();
    processEvents();
    EXPECT_EQ(order.closed, (QStringList{"f10010mdi", "standin3", "standin2"}));
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(Forms::openForms(), (QList<QWidget*>{main, start, first, keeper}));
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(keeper->isVisible());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(endedWith, -1000);

    // The same at Exit: nothing before the one that stays is closed, and the program goes on.
    order.closed.clear();
    UnloadAllForms();
    processEvents();
    EXPECT_EQ(order.closed, QStringList{"standin2"});
    EXPECT_EQ(Forms::openForms().size(), 4);
    EXPECT_EQ(endedWith, -1000);

    // Let go: every window closes, the last opened first, a notice its close showed too, and
    // the program ends with no window left on screen.
    order.closed.clear();
    keeper->keep = false;
    keeper->notice = true;
    QPointer<QWidget> keeperGone = keeper;
    main->close();
    processEvents();
    EXPECT_EQ(order.closed, (QStringList{"f10010mdi", "standin2", "standin1", "f10011sta"}));
    EXPECT_TRUE(keeperGone.isNull());
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(start.isNull());
    EXPECT_FALSE(Forms::isLoaded<fcomsav1>());
    EXPECT_TRUE(Forms::openForms().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(endedWith, 0);
}
