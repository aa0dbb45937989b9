// What a keyboard and screen-reader user meets. Where the keys are when a window opens and after
// it closes, with no window manager to hand the activation back: a window that closes gives them
// to the control that opened it, and a window opens on the first box that takes the user's
// input. What the controls are heard as, and the order Tab takes them in.
#include "dictionary/pronpictures.h"
#include "screenshotkit.h"
#include "userhand.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QMenuBar>

namespace {
class ScreenReaderJourney : public JourneyTest {
protected:
    // The keys are with this control of this window, and a key typed now reaches it.
    void expectKeysWith(QWidget* window, const QString& control) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing has the keys; " << control.toStdString() << " should";
        EXPECT_EQ(focusedName(), control);
        EXPECT_FALSE(qobject_cast<QMenuBar*>(focus)) << "the keys stayed in a menu bar";
        EXPECT_EQ(focus->window(), window->window());
        EXPECT_EQ(QApplication::activeWindow(), window->window());
    }
};
} // namespace

// In the dictionary: the Language pop-up's Esc, PHONETIC SYMBOLS' Esc and FORMAT's Back each
// give the keys back to the control they were opened from; Back to HOME gives them to HOME's
// DICTIONARY picture.
TEST_F(ScreenReaderJourney, TheDictionarysSmallWindowsAndItsBackGiveTheKeysBack) {
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);

    menu(QStringLiteral("&Language|Add/&Library"));
    QWidget* languages = waitForWindow(QStringLiteral("LANGUAGES MENU"));
    ASSERT_NE(languages, nullptr);
    const QString language = QStringLiteral("7. Regional07");
    ASSERT_TRUE(tabTo(language)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_NE(waitForWindow(QStringLiteral("Language")), nullptr);
    press(Qt::Key_Escape);
    ASSERT_FALSE(windowShowing(QStringLiteral("Language")));
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(languages, language));
    closeWindow(QStringLiteral("LANGUAGES MENU"));
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(dic, QStringLiteral("Headword")));

    ASSERT_TRUE(tabTo(QStringLiteral("Pronunciation 1: empty"), 200)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    ASSERT_NE(waitForWindow(QStringLiteral("PHONETIC SYMBOLS")), nullptr);
    press(Qt::Key_Escape);
    ASSERT_FALSE(windowShowing(QStringLiteral("PHONETIC SYMBOLS")));
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(dic, QStringLiteral("Pronunciation 1: empty")));

    ASSERT_TRUE(tabTo(QStringLiteral("Headword"), 200)) << "focus stayed on " << focusedName().toStdString();
    menu(QStringLiteral("&Format|&Form"));
    ASSERT_NE(waitForWindow(QStringLiteral("FORMAT ")), nullptr);
    menu(QStringLiteral("&Back"));
    ASSERT_FALSE(windowShowing(QStringLiteral("FORMAT ")));
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(dic, QStringLiteral("Headword")));
    type(QStringLiteral("ap"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("ap"));

    menu(QStringLiteral("&Menu|&Back"));
    ASSERT_FALSE(windowShowing(QStringLiteral("E-DICTIONARY")));
    QWidget* home = waitForWindow(QStringLiteral("HOME"));
    ASSERT_NE(home, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(home, QStringLiteral("DICTIONARY")));
}

// The formats HELP, opened from E-BOOKS' bar, gives the keys back to the control the user was
// in, not to the menu bar.
TEST_F(ScreenReaderJourney, TheFormatsHelpGivesTheKeysBackToEBooks) {
    QWidget* books = openByKeys(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    const QString opener = focusedName();
    ASSERT_FALSE(opener.isEmpty());
    menu(QStringLiteral("&Help"));
    ASSERT_NE(waitForWindow(QStringLiteral("HELP")), nullptr);
    menu(QStringLiteral("&File|&Back"));
    ASSERT_FALSE(windowShowing(QStringLiteral("HELP")));
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(books, opener));
}

// PREPARATION FOR EXAMINATION opens on the box the user types in (its heading, title and question
// are shown, not typed), and its Back gives
// the keys to E-BOOKS' control that was left for the Revision entry, not to the menu bar.
TEST_F(ScreenReaderJourney, PreparationOpensOnItsFirstInputAndItsBackGivesEBooksTheKeysBack) {
    const SampleClass sample = MakeSampleClass();
    QWidget* books = openByKeys(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);
    choose(QStringLiteral("Class"), sample.cls);
    choose(QStringLiteral("Subject"), sample.sub);
    ASSERT_EQ(focusedName(), QStringLiteral("Subject"));
    menu(QStringLiteral("&Revision"));
    QWidget* prep = waitForWindow(QStringLiteral("PREPARATION FOR EXAMINATION"));
    ASSERT_NE(prep, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(prep, QStringLiteral("Student Answer")));
    menu(QStringLiteral("&Menu|&Back"));
    ASSERT_FALSE(windowShowing(QStringLiteral("PREPARATION FOR EXAMINATION")));
    ASSERT_NO_FATAL_FAILURE(expectKeysWith(books, QStringLiteral("Subject")));
}

// The list forms' rename boxes are heard by their row, also when emptied, and Tab takes each row's
// check box and then its box; so do ABBREVIATIONS' own rows.
TEST_F(ScreenReaderJourney, RenameBoxesAreHeardByTheirRowAndTabFollowsTheRows) {
    const SampleClass sample = MakeSampleClass();
    ASSERT_NE(openByKeys(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
    QWidget* classes = bringToFront(QStringLiteral("CLASSES MENU"));
    ASSERT_NE(classes, nullptr);
    menu(QStringLiteral("&File|&OpenClasses"));
    click(QStringLiteral("Row 5 name"));
    EXPECT_EQ(focusedName(), QStringLiteral("Row 5 name"));
    press(Qt::Key_Tab);
    ASSERT_TRUE(qobject_cast<QCheckBox*>(QApplication::focusWidget())) << focusedName().toStdString();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("chk1(6)"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Row 6 name"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    EXPECT_EQ(focusedName(), QStringLiteral("Row 6 name"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name), QStringLiteral("Row 6 name"));
    closeWindow(QStringLiteral("CLASSES MENU"));
}

TEST_F(ScreenReaderJourney, AbbreviationsOwnRowsAreHeardByTheirRow) {
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    press(Qt::Key_Return);
    ASSERT_TRUE(tabTo(QStringLiteral("Show Parts Of Speech"), 200)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    menu(QStringLiteral("&File|&Rename"));
    for (int row = 53; row <= 60; ++row) {
        const QString name = QStringLiteral("Row %1 name").arg(row);
        ASSERT_TRUE(tabTo(name, 200)) << "focus stayed on " << focusedName().toStdString();
        if (row < 60) {
            press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("chk1(%1)").arg(row + 1));
        }
    }
}

// E-DICTIONARY's row buttons, shown or hidden, are each heard by what they do, under a name of its own.
TEST_F(ScreenReaderJourney, TheDictionarysRowButtonsAreNamedByWhatTheyDo) {
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    QSet<QString> names;
    int buttons = 0;
    for (QWidget* w : dic->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(opt1|chkline)\\(\\d+\\)$")))) {
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        ++buttons;
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("^Row \\d+ (English|Regional)$")))) << name.toStdString();
        names << name;
    }
    EXPECT_EQ(buttons, 48);
    EXPECT_EQ(names.size(), buttons) << "two buttons share a name";
    EXPECT_TRUE(names.contains(QStringLiteral("Remove meaning row 2")));
    EXPECT_TRUE(names.contains(QStringLiteral("Show Examples, meaning row 2")));
}

// A name a dictation or switch-access tool puts into a rename box through the accessibility bus
// is typed work: the title bar's close asks about it, and Cancel keeps it on show.
TEST_F(ScreenReaderJourney, ANamePutInByAnAssistiveToolIsAskedAboutOnTheWayOut) {
    const SampleClass sample = MakeSampleClass();
    ASSERT_NE(openByKeys(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    choose(QStringLiteral("Class"), QStringLiteral("Add/Remove"));
    QWidget* classes = bringToFront(QStringLiteral("CLASSES MENU"));
    ASSERT_NE(classes, nullptr);
    menu(QStringLiteral("&File|&OpenClasses"));
    click(QStringLiteral("Row 5 name"));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    box->setText(QAccessible::Value, QStringLiteral("Third Form"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Cancel"));
    closeFromTitleBar(QStringLiteral("CLASSES MENU"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    ASSERT_TRUE(windowShowing(QStringLiteral("CLASSES MENU")));
    EXPECT_EQ(readText(classes, QStringLiteral("Row 5 name")), QStringLiteral("Third Form"));
    willAnswer(QStringLiteral("No"));
    closeFromTitleBar(QStringLiteral("CLASSES MENU"));
    EXPECT_FALSE(windowShowing(QStringLiteral("CLASSES MENU")));
}

// PHONETIC SYMBOLS goes by the arrow keys: Right and Left to the next and the one before, Down
// and Up to the nearest key of the row below and above.
TEST_F(ScreenReaderJourney, PhoneticSymbolsMoveByTheArrowKeys) {
    // The symbols' pictures, as the setup step puts them in place: every key is shown.
    ASSERT_TRUE(InstallPronunciationPictures().problems.isEmpty());
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Pronunciation 1: empty"), 200)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    QWidget* keys = waitForWindow(QStringLiteral("PHONETIC SYMBOLS"));
    ASSERT_NE(keys, nullptr);
    const auto at = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    ASSERT_EQ(at(), QStringLiteral("p(1)"));
    press(Qt::Key_Right);
    EXPECT_EQ(at(), QStringLiteral("p(2)"));
    press(Qt::Key_Left);
    EXPECT_EQ(at(), QStringLiteral("p(1)"));
    const int top = QApplication::focusWidget()->geometry().top();
    press(Qt::Key_Down);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_GT(QApplication::focusWidget()->geometry().top(), top) << at().toStdString();
    press(Qt::Key_Up);
    EXPECT_EQ(at(), QStringLiteral("p(1)"));
    EXPECT_EQ(QApplication::activeWindow(), keys->window());
}
