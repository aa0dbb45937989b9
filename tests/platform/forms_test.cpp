#include "fixture.h"
#include "platform/ui/forms.h"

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
