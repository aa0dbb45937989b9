#include "fixture.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"

#include <QCursor>
#include <QGuiApplication>

#include <QMainWindow>
#include <QMdiArea>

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

class FormsTest : public SuiteTest {};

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
    plat::FileLock other, ours;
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
