#include "platform/ui/controls.h"
#include "platform/ui/keepkeys.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/mdiaccessible.h"
#include "platform/ui/qtdialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace plat;

// A hidden box keeps its value out of sight whatever its window does, and keeps no more
// characters than its limit allows, as the windows' boxes did that hold a row or a form number.
TEST(Controls, AHiddenBoxStaysHiddenAndKeepsItsLimit) {
    struct Case {
        const char* text;
        int maxLength;
        const char* kept;
    } cases[] = {
        {"0", 3, "0"},
        {"12345", 3, "123"},
        {"12345", 0, "12345"},  // no limit asked: the box's own
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        QWidget window;
        QLineEdit* box = hiddenBox(&window, QStringLiteral("txtindx"), QString::fromLatin1(c.text), c.maxLength);
        window.show();
        EXPECT_EQ(box->parent(), &window);
        EXPECT_EQ(box->objectName(), QStringLiteral("txtindx"));
        EXPECT_FALSE(box->isVisible()) << c.text;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.kept)) << c.text << " " << c.maxLength;
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtindx")), box);
    }
}

// A visible box shows with its window and takes what a user types, as the page rows do.
TEST(Controls, ATextBoxShowsAndTakesTyping) {
    QWidget window;
    QLineEdit* box = textBox(&window, QStringLiteral("txttpno"), QStringLiteral("Page"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txttpno")), box);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral(" 12"));
    EXPECT_EQ(box->text(), QStringLiteral("Page 12"));
}

TEST(Controls, AComboIsAListUnlessAskedToBeTypedInto) {
    QWidget window;
    QComboBox* list = makeCombo(&window, QStringLiteral("cmbclass"));
    QComboBox* typed = makeCombo(&window, QStringLiteral("cmbdte"), ComboKind::Editable);
    EXPECT_FALSE(list->isEditable());
    EXPECT_TRUE(typed->isEditable());
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("cmbdte")), typed);
    EXPECT_TRUE(list->toolTip().isEmpty());
    QComboBox* tipped = makeCombo(&window, QStringLiteral("cmbslots"), ComboKind::List, QStringLiteral("Time Table"));
    EXPECT_EQ(tipped->toolTip(), QStringLiteral("Time Table"));
}

// The caption's '&' letter with Alt moves the focus to the label's box, as on the password windows.
TEST(Controls, ALabelsLetterTakesTheFocusToItsBox) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* box = new QLineEdit(&window);
    other->move(0, 0);
    box->move(0, 40);
    QLabel* l = makeLabel(&window, QStringLiteral("lblLabels(0)"), QStringLiteral("&Password:"), box);
    l->move(0, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(l->toolTip().isEmpty());

    QLabel* tipped = makeLabel(&window, QStringLiteral("lbl(0)"), QStringLiteral("PO"), nullptr, QStringLiteral("Printing Order"));
    EXPECT_EQ(tipped->toolTip(), QStringLiteral("Printing Order"));
    EXPECT_EQ(tipped->buddy(), nullptr);
}

// An item put on a menu or straight on the menu bar is there in order, owned by it, and a
// click on it reaches whoever listens.
TEST(Controls, AMenuActionStandsOnItsMenuOrBar) {
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = menuAction(file, QStringLiteral("mnuopen"), QStringLiteral("&Open"));
    QAction* back = menuAction(file, QStringLiteral("mnuback"), QStringLiteral("&Back"));
    QAction* help = menuAction(window.menuBar(), QStringLiteral("mnuhelp"), QStringLiteral("&Help"));
    EXPECT_EQ(file->actions(), (QList<QAction*>{open, back}));
    EXPECT_EQ(open->parent(), file);
    EXPECT_EQ(help->parent(), window.menuBar());
    EXPECT_EQ(window.menuBar()->actions().last(), help);
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("mnuback")), back);
    EXPECT_EQ(back->text(), QStringLiteral("&Back"));
    int clicks = 0;
    QObject::connect(help, &QAction::triggered, [&] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.menuBar(), Qt::LeftButton, {}, window.menuBar()->actionGeometry(help).center());
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, AnActionCarriesItsCaptionAndName) {
    QWidget window;
    QAction* a = makeAction(&window, QStringLiteral("mnuexit"), QStringLiteral("&Exit"));
    EXPECT_EQ(a->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("mnuexit")), a);
}

// After a box the focus is where it was, in its window made active again, so that keys work
// at once; when the answer took that control away, the window is active and chooses anew (and
// nothing crashes on a control gone).
TEST(Controls, TheFocusComesBackAfterABox) {
    enum class Answer { Nothing, HidesIt, DisablesIt, DeletesIt };
    const struct {
        const char* what;
        Answer answer;
        bool back;
    } cases[] = {
        {"an answer that leaves the control", Answer::Nothing, true},
        {"an answer that hides it", Answer::HidesIt, false},
        {"an answer that disables it", Answer::DisablesIt, false},
        {"an answer that deletes it", Answer::DeletesIt, false},
    };
    QWidget window;
    (new QLineEdit(&window))->setFocus();  // where the focus goes when the box's control is gone
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto& c : cases) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << c.what;
        auto* box = new QLineEdit(&window);
        box->show();
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box) << c.what;
        {
            const FocusComesBack back;
            // What a box does while it is up: a window of its own takes the activation.
            QWidget up(nullptr, Qt::Dialog);
            up.show();
            up.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&up)) << c.what;
            EXPECT_NE(QApplication::focusWidget(), box) << c.what;
            if (c.answer == Answer::HidesIt) box->hide();
            if (c.answer == Answer::DisablesIt) box->setEnabled(false);
            if (c.answer == Answer::DeletesIt) delete box;
            up.hide();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); })) << c.what;
        if (c.back) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; })) << c.what;
        } else if (c.answer != Answer::DeletesIt) {
            EXPECT_FALSE(box->hasFocus()) << c.what;
        }
        if (c.answer != Answer::DeletesIt) delete box;
    }
}

// A box asked from a window that a period then takes as the class's (which takes no keys) gives
// the keys back beside it, to the window the period was put up over, never to nothing.
TEST(Controls, TheKeysComeBackBesideTheClassWhenAPeriodTookTheWindowAskedFrom) {
    QWidget teacher;
    teacher.setWindowTitle(QStringLiteral("TAVRIN"));
    (new QLineEdit(&teacher))->setFocus();
    QWidget reader;
    reader.setWindowTitle(QStringLiteral("READER"));
    auto* readerBox = new QLineEdit(&reader);
    teacher.show();
    reader.show();
    reader.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&reader));
    readerBox->setFocus();
    {
        std::unique_ptr<ForTheClass> period;
        {
            const FocusComesBack back;  // asked from the READER
            QWidget up(nullptr, Qt::Dialog);
            up.show();
            up.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&up));
            // The period comes while the box is up and takes the READER on show.
            period = std::make_unique<ForTheClass>();
            presentOver(teacher, &reader, nullptr);
            ASSERT_EQ(classWindow(), &reader);
            up.hide();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return teacher.isActiveWindow(); }))
            << "the keys are in " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "nothing");
        EXPECT_FALSE(readerBox->hasFocus());
    }
    reader.hide();
}

// A box is announced under the title of the window the user is in: the front window of the work
// area in the main window, a window of its own by its title; a title given wins, and with no
// window active the program's name stands.
TEST(Controls, ABoxTakesTheTitleOfTheWindowItIsAskedFrom) {
    EXPECT_EQ(BoxTitle(QStringLiteral("QUENBAR")), QStringLiteral("QUENBAR"));
    QMainWindow main;
    main.setWindowTitle(QStringLiteral(" WELCOME TO TAVRIN"));
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* home = new QWidget;
    home->setWindowTitle(QStringLiteral("HOME"));
    area->addSubWindow(home)->show();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    area->setActiveSubWindow(area->subWindowList().first());
    EXPECT_EQ(BoxTitle({}), QStringLiteral("HOME"));
    EXPECT_EQ(BoxTitle(QStringLiteral("QUENBAR")), QStringLiteral("QUENBAR"));

    QWidget own;
    own.setWindowTitle(QStringLiteral("E-DICTIONARY"));
    own.show();
    own.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
    EXPECT_EQ(BoxTitle({}), QStringLiteral("E-DICTIONARY"));
    // A box that has just closed leaves no window active until the window manager gives the
    // activation back: the next box is still asked from E-DICTIONARY.
    QWidget box;
    box.setWindowTitle(QStringLiteral("Question"));
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != &box; }));
    EXPECT_EQ(BoxTitle({}), QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QStringLiteral("E-DICTIONARY"));
    own.hide();
    main.hide();
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
    EXPECT_EQ(BoxTitle({}), QStringLiteral("kolvatra"));
}

// Text an assistive tool puts into a box through the accessibility text interface (dictation,
// switch access) goes in as typing does: the window hears it as typed, and the box's limits hold.
TEST(Controls, TextPutInByAnAssistiveToolIsTakenAsTyped) {
    plat::installControlAccessibility();
    QLineEdit box;
    box.setText(QStringLiteral("kite"));
    box.setMaxLength(12);
    QStringList edited;
    QObject::connect(&box, &QLineEdit::textEdited, &box, [&edited](const QString& t) { edited << t; });
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->editableTextInterface(), nullptr);
    ASSERT_NE(a->textInterface(), nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);

    a->setText(QAccessible::Value, QStringLiteral("a bird"));
    a->editableTextInterface()->insertText(6, QStringLiteral(" of prey"));
    a->editableTextInterface()->replaceText(2, 6, QStringLiteral("hawk"));
    a->editableTextInterface()->deleteText(0, 2);
    EXPECT_EQ(edited, (QStringList{QStringLiteral("a bird"), QStringLiteral("a bird of pr"), QStringLiteral("a hawk of pr"),
                                   QStringLiteral("hawk of pr")}));
    EXPECT_EQ(box.text(), QStringLiteral("hawk of pr"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("hawk of pr"));
    EXPECT_EQ(a->textInterface()->characterCount(), 10);
    EXPECT_EQ(a->textInterface()->text(0, 4), QStringLiteral("hawk"));

    // A box the user can't type into takes nothing from the tool either.
    box.setReadOnly(true);
    edited.clear();
    a->setText(QAccessible::Value, QStringLiteral("other"));
    EXPECT_EQ(a->editableTextInterface(), nullptr);
    EXPECT_EQ(box.text(), QStringLiteral("hawk of pr"));
    EXPECT_TRUE(edited.isEmpty());
}

// A letter two entries of the bar share, pressed with Alt, highlights them in turn and runs or
// opens none; Enter takes the one highlighted, Esc leaves, and the keys go back to the box.
TEST(Controls, ALetterTheBarSharesStepsThroughItsEntriesAndEnterTakesOne) {
    QMainWindow window;
    auto* box = new QLineEdit(&window);
    window.setCentralWidget(box);
    QMenuBar* bar = window.menuBar();
    QMenu* reader = bar->addMenu(QStringLiteral("&Reader"));
    reader->addAction(QStringLiteral("&Questions Only"));
    QAction* website = menuAction(bar, QStringLiteral("mnuuwebsite"), QStringLiteral("&UploadWebsite"));
    QAction* upload = menuAction(bar, QStringLiteral("mnuupload"), QStringLiteral("&Upload Data"));
    QAction* revision = menuAction(bar, QStringLiteral("mnutest"), QStringLiteral("&Revision"));
    hiddenEntriesTakeNoLetter(bar);
    QStringList ran;
    for (QAction* a : {website, upload, revision})
        QObject::connect(a, &QAction::triggered, [&ran, a] { ran << a->text(); });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    // Keys go where the user's go: into an open menu, else to the control with the focus.
    const auto keys = [] { return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget(); };
    const auto alt = [&keys](Qt::Key k) {
        QTest::keyClick(keys(), k, Qt::AltModifier);
        QApplication::processEvents();
    };
    const auto press = [&keys](Qt::Key k) {
        QTest::keyClick(keys(), k);
        QApplication::processEvents();
    };

    alt(Qt::Key_U);
    EXPECT_EQ(bar->activeAction(), website);
    alt(Qt::Key_U);
    EXPECT_EQ(bar->activeAction(), upload);
    EXPECT_TRUE(ran.isEmpty());
    press(Qt::Key_Return);
    EXPECT_EQ(ran, QStringList{QStringLiteral("&Upload Data")});
    EXPECT_EQ(QApplication::focusWidget(), box);

    alt(Qt::Key_U);
    press(Qt::Key_Escape);
    EXPECT_EQ(ran.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), box);

    // A menu among them opens with its first entry current; the letter again goes on from it.
    alt(Qt::Key_R);
    EXPECT_EQ(QApplication::activePopupWidget(), reader);
    EXPECT_EQ(reader->activeAction(), reader->actions().first());
    alt(Qt::Key_R);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->activeAction(), revision);
    alt(Qt::Key_R);
    EXPECT_EQ(QApplication::activePopupWidget(), reader);
    // Esc closes the menu, and Esc again leaves the bar.
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QApplication::focusWidget() == bar) press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(ran.size(), 1);
    alt(Qt::Key_R);
    EXPECT_EQ(QApplication::activePopupWidget(), reader);
    alt(Qt::Key_R);
    EXPECT_EQ(bar->activeAction(), revision);
    press(Qt::Key_Return);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("&Upload Data"), QStringLiteral("&Revision")}));
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// Two windows side by side in a work area, each with its File menu: Alt and a letter reaches the
// bar of the window holding the keys (the area's window in front while the keys are on none),
// never the other's; a letter only the other window's bar has, or only an entry out of sight,
// runs and opens nothing.
TEST(Controls, AltAndALetterReachOnlyTheBarOfTheWindowWorkedIn) {
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    new KeyboardConventions(&main);
    struct Doc {
        QMenu* file;
        QAction* only;  // an entry the other window's bar has no letter for
        QLineEdit* box;
        QMdiSubWindow* sub;
    };
    QStringList ran;
    const auto make = [&](const QString& name, const QString& only, bool onlyShown, int left) {
        auto* w = new QMainWindow;
        w->setWindowTitle(name);
        auto* box = new QLineEdit(w);
        w->setCentralWidget(box);
        QMenu* file = w->menuBar()->addMenu(QStringLiteral("&File"));
        QObject::connect(file->addAction(QStringLiteral("&Open")), &QAction::triggered, [&ran, name] { ran << name + QStringLiteral(" Open"); });
        QAction* a = menuAction(w->menuBar(), name + QStringLiteral("only"), only);
        a->setVisible(onlyShown);
        QObject::connect(a, &QAction::triggered, [&ran, name, only] { ran << name + u' ' + only; });
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setGeometry(left, 0, 300, 200);
        sub->show();
        return Doc{file, a, box, sub};
    };
    const Doc a = make(QStringLiteral("A"), QStringLiteral("&Xtra"), true, 0);
    const Doc b = make(QStringLiteral("B"), QStringLiteral("&Go"), false, 320);  // out of sight
    main.resize(700, 300);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const auto keys = [&main] {
        if (QWidget* p = QApplication::activePopupWidget()) return p;
        return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&main);
    };
    const auto alt = [&keys](Qt::Key k) {
        QTest::keyClick(keys(), k, Qt::AltModifier);
        QApplication::processEvents();
    };
    const auto leave = [&keys] {
        for (int i = 0; i < 2 && (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(QApplication::focusWidget())); ++i) {
            QTest::keyClick(keys(), Qt::Key_Escape);
            QApplication::processEvents();
        }
    };
    const auto workIn = [&area](const Doc& d) {
        area->setActiveSubWindow(d.sub);
        d.box->setFocus();
        QApplication::processEvents();
    };

    for (const Doc* d : {&a, &b, &a}) {
        workIn(*d);
        alt(Qt::Key_F);
        EXPECT_EQ(QApplication::activePopupWidget(), d->file) << d->sub->windowTitle().toStdString();
        leave();
        EXPECT_EQ(QApplication::focusWidget(), d->box);
    }
    // A's letter in B, and B's hidden entry's letter in B and in A: nothing runs or opens.
    workIn(b);
    alt(Qt::Key_X);
    alt(Qt::Key_G);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), b.box);
    EXPECT_EQ(qobject_cast<QMenuBar*>(b.file->parent())->activeAction(), nullptr)
        << "the bar highlights an entry out of sight";
    workIn(a);
    alt(Qt::Key_G);
    EXPECT_EQ(QApplication::focusWidget(), a.box);
    EXPECT_EQ(ran, QStringList());
    // A's own entry still runs by its letter.
    alt(Qt::Key_X);
    EXPECT_EQ(ran, QStringList{QStringLiteral("A &Xtra")});
    leave();

    // The keys on no control of the area's windows: the letter goes to the window in front.
    workIn(b);
    QApplication::focusWidget()->clearFocus();
    QApplication::processEvents();
    ASSERT_EQ(area->activeSubWindow(), b.sub);
    alt(Qt::Key_F);
    EXPECT_EQ(QApplication::activePopupWidget(), b.file);
    leave();
}

// Enter in a Yes/No box takes its default: Yes, but No in a box whose Yes ends what the class is
// shown, so that a key pressed without reading never ends it.
TEST(Controls, EnterInAQuestionThatDefaultsToNoAnswersNo) {
    QtDialogs boxes;
    const struct {
        Buttons buttons;
        int16_t enter;
    } cases[] = {{Buttons::YesNo, vbYes}, {Buttons::YesNoDefaultNo, vbNo}};
    for (const auto& c : cases) {
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [&press] {
            if (!QApplication::activeModalWidget()) return;
            press.stop();
            QWidget* keys = QApplication::focusWidget();
            QTest::keyClick(keys ? keys : QApplication::activeModalWidget(), Qt::Key_Return);
        });
        press.start(10);
        EXPECT_EQ(boxes.messageBox(QStringLiteral("Close?"), c.buttons, QStringLiteral("TAVRIN")), c.enter) << int(c.buttons);
    }
}
