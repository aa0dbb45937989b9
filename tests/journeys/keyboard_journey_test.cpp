// The suite with the keyboard alone: every step here is a key, never a click.
#include "platform/recordfile.h"
#include "pwdutil/fpwdlog.h"
#include "platform/ui/forms.h"
#include "userhand.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>

namespace {
class KeyboardJourney : public JourneyTest {
protected:
    // What a screen reader says of the focused control: its accessible name, else its text.
    static QString focusedName() {
        QWidget* w = QApplication::focusWidget();
        if (!w) return {};
        if (!w->accessibleName().isEmpty()) return w->accessibleName();
        const QVariant text = w->property("text");
        return text.isValid() ? text.toString().remove(u'&') : QString();
    }
    // Tab until the control of that name has the focus; false when a whole round of the window
    // never reaches it.
    bool tabTo(const QString& name, int tabs = 80) {
        for (int i = 0; i < tabs; ++i) {
            if (focusedName() == name) return true;
            press(Qt::Key_Tab);
        }
        return focusedName() == name;
    }
    // An entry as a user reads it: what stands before the blanks that push the rest out of sight.
    static QString shown(const QModelIndex& i) { return i.data().toString().section(QStringLiteral("  "), 0, 0).trimmed(); }
    // The entries of the focused drop-down list, read with it opened by Alt+Down and closed
    // again with Esc.
    QStringList listedByKeys() {
        press(Qt::Key_Down, Qt::AltModifier);
        QStringList out;
        if (auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget()))
            for (int r = 0; r < list->model()->rowCount(); ++r) out << shown(list->model()->index(r, 0));
        press(Qt::Key_Escape);
        return out;
    }
    // Opens the focused drop-down list with Alt+Down, steps to the entry with the arrow keys and
    // takes it with Enter.
    bool chooseFocused(const QString& entry) {
        press(Qt::Key_Down, Qt::AltModifier);
        auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
        if (!list) {
            ADD_FAILURE() << "no list opened from " << focusedName().toStdString();
            return false;
        }
        press(Qt::Key_Home);
        for (int i = 0; i < 40; ++i) {
            if (shown(list->currentIndex()) == entry) {
                press(Qt::Key_Return);
                return true;
            }
            press(Qt::Key_Down);
        }
        QStringList seen;
        for (int r = 0; r < list->model()->rowCount(); ++r) seen << list->model()->index(r, 0).data().toString();
        ADD_FAILURE() << "no entry " << entry.toStdString() << " in " << seen.join(u'|').toStdString();
        press(Qt::Key_Escape);
        return false;
    }
};
} // namespace

TEST_F(KeyboardJourney, AClassIsAddedFromHomeToEBooksByKeysAlone) {
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("E-BOOKS"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    QWidget* books = waitForWindow(QStringLiteral("E-BOOKS"));
    ASSERT_NE(books, nullptr);

    ASSERT_TRUE(tabTo(QStringLiteral("Class"))) << "focus stayed on " << focusedName().toStdString();
    ASSERT_TRUE(chooseFocused(QStringLiteral("Add/Remove")));
    ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("1st Class"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_NE(waitForWindow(QStringLiteral("ADD / REMOVE")), nullptr);
    EXPECT_EQ(focusedName(), QStringLiteral("Add"));
    press(Qt::Key_Return);
    EXPECT_FALSE(windowShowing(QStringLiteral("ADD / REMOVE")));
    EXPECT_FALSE(windowShowing(QStringLiteral("CLASSES MENU")));

    bringToFront(QStringLiteral("E-BOOKS"));
    ASSERT_TRUE(tabTo(QStringLiteral("Class"))) << "focus stayed on " << focusedName().toStdString();
    ASSERT_TRUE(chooseFocused(QStringLiteral("1. 1st Class")));
    EXPECT_TRUE(readText(books, QStringLiteral("Class")).startsWith(QStringLiteral("1. 1st Class  ")));
}

TEST_F(KeyboardJourney, TheAddRemovePopUpAnswersItsLettersAndEsc) {
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("E-BOOKS")));
    press(Qt::Key_Return);
    ASSERT_NE(waitForWindow(QStringLiteral("E-BOOKS")), nullptr);
    const struct {
        Qt::Key key;
        bool added;
    } cases[] = {{Qt::Key_Escape, false}, {Qt::Key_C, false}, {Qt::Key_A, true}};
    for (const auto& c : cases) {
        bringToFront(QStringLiteral("E-BOOKS"));
        ASSERT_TRUE(tabTo(QStringLiteral("Class")));
        ASSERT_TRUE(chooseFocused(QStringLiteral("Add/Remove")));
        ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
        ASSERT_TRUE(tabTo(QStringLiteral("1st Class")));
        press(Qt::Key_Space);
        ASSERT_NE(waitForWindow(QStringLiteral("ADD / REMOVE")), nullptr);
        press(c.key);
        EXPECT_FALSE(windowShowing(QStringLiteral("ADD / REMOVE"))) << c.key;
        bringToFront(QStringLiteral("E-BOOKS"));
        ASSERT_TRUE(tabTo(QStringLiteral("Class")));
        EXPECT_EQ(listedByKeys().contains(QStringLiteral("1. 1st Class")), c.added) << c.key;
    }
}

TEST_F(KeyboardJourney, EscLeavesAFormatDialog) {
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("DICTIONARY")));
    press(Qt::Key_Return);
    QWidget* dictionary = waitForWindow(QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dictionary, nullptr);
    // The word box has the keyboard as the window opens.
    EXPECT_EQ(focusedName(), QStringLiteral("Headword"));
    menu(QStringLiteral("&Format|&Form"));
    QWidget* format = waitForWindow(QStringLiteral("FORMAT "));
    ASSERT_NE(format, nullptr);
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("FORMAT ")));
    EXPECT_TRUE(windowShowing(QStringLiteral("E-DICTIONARY")));
}

TEST_F(KeyboardJourney, EnterInTheNewPasswordBoxChangesThePassword) {
    plat::Forms::show<fpwdlog>();
    QWidget* utility = bringToFront(QStringLiteral("PASSWORD"));
    ASSERT_NE(utility, nullptr);
    menu(QStringLiteral("&ResetPassword"));
    type(QStringLiteral("Class-Room9"));
    // The box "Password Changed Successfully" is answered with Enter; the utility stays, showing
    // the stored password's box again, with OK to end it.
    willAnswer(QStringLiteral("OK"));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("Password Changed Successfully")))
        << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(endedWith, -1000) << "the Return that changed the password went on to press OK";
    ASSERT_TRUE(windowShowing(QStringLiteral("PASSWORD")));
    EXPECT_EQ(focusedName(), QStringLiteral("OK"));
    menu(QStringLiteral("&ShowPassword"));
    EXPECT_EQ(readText(utility, QStringLiteral("txtspwd")), QStringLiteral("Class-Room9"));
}

TEST_F(KeyboardJourney, AltCReachesChangeWhileTheNewPasswordIsTyped) {
    plat::Forms::show<fpwdlog>();
    ASSERT_NE(bringToFront(QStringLiteral("PASSWORD")), nullptr);
    menu(QStringLiteral("&ResetPassword"));
    type(QStringLiteral("Class-Room9"));
    // A button's letter presses it as a short click, which comes a moment later.
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialogs->messages().contains(QStringLiteral("Password Changed Successfully")); }))
        << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(windowShowing(QStringLiteral("PASSWORD")));
    EXPECT_EQ(endedWith, -1000);
    // With Change gone, Alt+C is Cancel's again.
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !windowShowing(QStringLiteral("PASSWORD")); }));
}

TEST_F(KeyboardJourney, EnterInTheSuitesNewPasswordBoxChangesThePassword) {
    ASSERT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
    menu(QStringLiteral("&Passwod Protection|&On"));
    ASSERT_NE(waitForWindow(QStringLiteral("PASSWORD"), 8000), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Change")));
    press(Qt::Key_Space);
    // The first run stores no password: the password box stays empty, the new one follows it.
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtpassw"));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtnpwd"));
    type(QStringLiteral("Class-Room10"));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("Password Changed successfuly")))
        << dialogs->messages().join(u'|').toStdString();
}

TEST_F(KeyboardJourney, ANewWordIsSearchedGivenAMeaningSavedAndItsPictureOpenedByKeysAlone) {
    const QString pictures = QStringLiteral("C:\\quenbar\\3Pictures\\Dictionary\\English\\awords");
    makeDirs(pictures);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(host(pictures + QStringLiteral("\\apple.jpg")), "JPG"));
    // The dictionary's window holds some ninety controls: a whole round of them.
    constexpr int kRound = 200;

    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("DICTIONARY")));
    press(Qt::Key_Return);
    QWidget* dic = waitForWindow(QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    ASSERT_EQ(focusedName(), QStringLiteral("Headword"));
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("?..."));

    ASSERT_TRUE(tabTo(QStringLiteral("Show Parts Of Speech"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("noun"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    bringToFront(QStringLiteral("E-DICTIONARY"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    ASSERT_TRUE(tabTo(QStringLiteral("Meaning row 1"), kRound));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("a round fruit of a tree"));
    menu(QStringLiteral("&Menu|&Save"));
    ASSERT_FALSE(popup->shown.isEmpty());
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));

    // Search from its own stop finds the word as saved.
    ASSERT_TRUE(tabTo(QStringLiteral("Search"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    EXPECT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a round fruit of a tree"));

    ASSERT_TRUE(tabTo(QStringLiteral("Show Media"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    EXPECT_EQ(readText(dic, QStringLiteral("Picture file")), QStringLiteral("apple.jpg"));
    ASSERT_TRUE(tabTo(QStringLiteral("Row 23 English"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    EXPECT_NE(waitForWindow(QStringLiteral("PICTURES")), nullptr);

    // A pronunciation picture opens the phonetic symbols.
    bringToFront(QStringLiteral("E-DICTIONARY"));
    ASSERT_TRUE(tabTo(QStringLiteral("Pronunciation 1"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    EXPECT_NE(waitForWindow(QStringLiteral("PHONETIC SYMBOLS")), nullptr);
}
