// The suite with the keyboard alone: every step here is a key, never a click.
#include "platform/recordfile.h"
#include "pwdutil/fpwdlog.h"
#include "platform/ui/forms.h"
#include "screenshotkit.h"
#include "testrecorder.h"
#include "userhand.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <map>

namespace {
class KeyboardJourney : public JourneyTest {
protected:
    // In the E-DICTIONARY, the part of speech picked by keys: Tab to the arrow beside it and
    // Space, Tab to the part in ABBREVIATIONS and Space; the E-DICTIONARY in front again.
    void pickPartOfSpeech(const QString& part) {
        ASSERT_TRUE(tabTo(QStringLiteral("Show Parts Of Speech"), 200)) << "focus stayed on " << focusedName().toStdString();
        press(Qt::Key_Space);
        ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
        ASSERT_TRUE(tabTo(part)) << "focus stayed on " << focusedName().toStdString();
        press(Qt::Key_Space);
        bringToFront(QStringLiteral("E-DICTIONARY"));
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
    ASSERT_NE(passSplash(), nullptr);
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
    ASSERT_NE(passSplash(), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("E-BOOKS")));
    press(Qt::Key_Return);
    ASSERT_NE(waitForWindow(QStringLiteral("E-BOOKS")), nullptr);
    const struct {
        Qt::Key key;
        bool added;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    } cases[] = {{Qt::Key_Escape, false}, {Qt::Key_C, false}, {Qt::Key_C, false, Qt::AltModifier}, {Qt::Key_A, true}};
    for (const auto& c : cases) {
        bringToFront(QStringLiteral("E-BOOKS"));
        ASSERT_TRUE(tabTo(QStringLiteral("Class")));
        ASSERT_TRUE(chooseFocused(QStringLiteral("Add/Remove")));
        ASSERT_NE(waitForWindow(QStringLiteral("CLASSES MENU")), nullptr);
        ASSERT_TRUE(tabTo(QStringLiteral("1st Class")));
        press(Qt::Key_Space);
        ASSERT_NE(waitForWindow(QStringLiteral("ADD / REMOVE")), nullptr);
        press(c.key, c.modifiers);
        EXPECT_FALSE(windowShowing(QStringLiteral("ADD / REMOVE"))) << c.key;
        bringToFront(QStringLiteral("E-BOOKS"));
        ASSERT_TRUE(tabTo(QStringLiteral("Class")));
        EXPECT_EQ(listedByKeys().contains(QStringLiteral("1. 1st Class")), c.added) << c.key;
    }
}

// HOME's user name is a key stop read as the name it shows: Space or Enter on it asks for the
// name, which then shows there and is heard, and the focus is back on it once the questions are
// answered.
TEST_F(KeyboardJourney, HomesUserNameIsAskedForBySpaceOrEnter) {
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(), nullptr);
    const struct {
        Qt::Key key;
        const char* name;
    } cases[] = {{Qt::Key_Space, "Ann"}, {Qt::Key_Return, "Ravi"}};
    // Read as the name it shows.
    QString shown = QStringLiteral("STUDENTS");
    for (const auto& c : cases) {
        ASSERT_TRUE(tabTo(shown)) << c.name;
        dialogs->asked.clear();
        willType(QString::fromLatin1(c.name));
        press(c.key);
        ASSERT_FALSE(dialogs->asked.empty()) << c.name;
        EXPECT_EQ(dialogs->asked.front().text, QStringLiteral("Enter Your name"));
        ASSERT_NE(QApplication::focusWidget(), nullptr) << c.name;
        shown = QString::fromLatin1(c.name);
        EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), shown);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name), shown);
    }
}

TEST_F(KeyboardJourney, EscLeavesAFormatDialog) {
    QWidget* dictionary = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dictionary, nullptr);
    // The word box has the keyboard as the window opens.
    EXPECT_EQ(focusedName(), QStringLiteral("Headword"));
    menu(QStringLiteral("&Format|&Form"));
    QWidget* format = waitForWindow(QStringLiteral("FORMAT "));
    ASSERT_NE(format, nullptr);
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("FORMAT ")));
    EXPECT_TRUE(windowShowing(QStringLiteral("E-DICTIONARY")));

    // An open list takes its own Esc and leaves the dialog up; the next Esc leaves.
    bringToFront(QStringLiteral("E-DICTIONARY"));
    menu(QStringLiteral("&Format|&Form"));
    ASSERT_NE(waitForWindow(QStringLiteral("FORMAT ")), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Color"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(qobject_cast<QAbstractItemView*>(QApplication::focusWidget()), nullptr) << "no list opened";
    press(Qt::Key_Escape);
    EXPECT_TRUE(windowShowing(QStringLiteral("FORMAT ")));
    EXPECT_EQ(focusedName(), QStringLiteral("Color"));
    EXPECT_TRUE(dialogs->asked.empty());
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("FORMAT ")));
    EXPECT_TRUE(windowShowing(QStringLiteral("E-DICTIONARY")));
}

// The round buttons beside the test check boxes act at once, as push buttons do: announced as
// buttons, pressed by Space or Enter, each opens its list and none is left marked.
TEST_F(KeyboardJourney, TheTestListsOpenFromTheirRoundButtonsByKeys) {
    const SampleClass sample = MakeSampleClass();
    StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
    ASSERT_NE(openByKeys(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    const std::pair<const char*, QString> choices[] = {
        {"Class", sample.cls}, {"Subject", sample.sub}, {"Lesson", sample.les}, {"Menu", sample.menu}};
    // The menu chosen shows its first question.
    for (const auto& [box, entry] : choices) {
        ASSERT_TRUE(tabTo(QLatin1String(box), 200)) << box << ": focus stayed on " << focusedName().toStdString();
        ASSERT_TRUE(chooseFocused(entry.section(QStringLiteral("  "), 0, 0).trimmed())) << box;
    }
    const struct {
        const char* button;
        const char* list;
        Qt::Key key;
    } cases[] = {{"Weekly Tests list", "WEEKLY TESTS", Qt::Key_Space},
                 {"Monthly Tests list", "MONTHLY TESTS", Qt::Key_Return},
                 {"Examinations list", "EXAMINATIONS ", Qt::Key_Space}};
    for (const auto& c : cases) {
        bringToFront(QStringLiteral("E-BOOKS"));
        ASSERT_TRUE(tabTo(QLatin1String(c.button), 200)) << "focus stayed on " << focusedName().toStdString();
        QWidget* round = QApplication::focusWidget();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(round)->role(), QAccessible::Button) << c.button;
        press(c.key);
        EXPECT_NE(waitForWindow(QLatin1String(c.list)), nullptr) << c.button;
        EXPECT_FALSE(round->property("checked").toBool()) << c.button;
        // Left, as E-BOOKS under it hands the keys on to it.
        press(Qt::Key_Escape);
    }
}

// Esc in each small window does what its File > Back does: the window goes, its opener stays.
TEST_F(KeyboardJourney, EscLeavesTheSmallWindowsAsTheirBackDoes) {
    const SampleClass sample = MakeSampleClass();
    StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
    const auto books = [&](bool toQuestion) {
        openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS"));
        choose(QStringLiteral("Class"), sample.cls);
        choose(QStringLiteral("Subject"), sample.sub);
        if (!toQuestion) return;
        choose(QStringLiteral("Lesson"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        choose(QStringLiteral("Question No."), QStringLiteral("1"));
    };
    const struct {
        const char* title;
        const char* opener;
        std::function<void()> open;
    } cases[] = {
        {"ABBREVIATIONS", "E-DICTIONARY", [&] { openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")); menu(QStringLiteral("&Alphabet|&Abbrs")); }},
        {"TOTAL WORDS IN THE DICTIONARY", "E-DICTIONARY", [&] { openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")); menu(QStringLiteral("&Alphabet|&Count Words")); }},
        {"HELP", "E-BOOKS", [&] { openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")); menu(QStringLiteral("&Help")); }},
        {"CLASSES MENU", "E-BOOKS", [&] { openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")); choose(QStringLiteral("Class"), QStringLiteral("Add/Remove")); }},
        {"SUBJECTS MENU", "E-BOOKS", [&] { books(false); choose(QStringLiteral("Subject"), QStringLiteral("Add/Remove")); }},
        {"LESSONS MENU", "E-BOOKS", [&] { books(false); choose(QStringLiteral("Lesson"), QStringLiteral("Add/Remove")); }},
        {"MENU", "E-BOOKS", [&] { books(false); choose(QStringLiteral("Lesson"), sample.les); choose(QStringLiteral("Menu"), QStringLiteral("Add/Remove")); }},
        {"WEEKLY TESTS", "E-BOOKS", [&] { books(true); click(QStringLiteral("Weekly Tests list")); }},
        {"MONTHLY TESTS", "E-BOOKS", [&] { books(true); click(QStringLiteral("Monthly Tests list")); }},
        {"EXAMINATIONS ", "E-BOOKS", [&] { books(true); click(QStringLiteral("Examinations list")); }},
        {"PREPARATION FOR EXAMINATION", "E-BOOKS", [&] { books(false); menu(QStringLiteral("&Revision")); }},
        {"QUESTION BANK", "PREPARATION FOR EXAMINATION",
         [&] {
             books(false);
             menu(QStringLiteral("&Revision"));
             waitForWindow(QStringLiteral("PREPARATION FOR EXAMINATION"));
             menu(QStringLiteral("&Menu|&QuestionBank"));
         }},
        {"AUDIO FILES OF WORDS", "READER",
         [&] {
             books(true);
             menu(QStringLiteral("&Reader|&Questions Only"));
             waitForWindow(QStringLiteral("READER"));
             menu(QStringLiteral("&Dictionary|&Audios|&Words"));
         }},
    };
    for (const auto& c : cases) {
        c.open();
        ASSERT_NE(bringToFront(QLatin1String(c.title)), nullptr) << c.title;
        press(Qt::Key_Escape);
        EXPECT_FALSE(windowShowing(QLatin1String(c.title))) << c.title;
        EXPECT_TRUE(windowShowing(QLatin1String(c.opener))) << c.title;
        // The suite ended and started again for the next window.
        bringToFront(QStringLiteral("WELCOME"));
        menu(QStringLiteral("&Menu|&Exit"));
        startAgain();
    }
}

// After a box asked by a menu command the keys are back in the control that had them, or in the
// box the message names, never in the menu bar: the first Alt+letter opens its menu.
TEST_F(KeyboardJourney, AfterAMenusBoxTheKeysAreBackAndTheFirstAltLetterOpensItsMenu) {
    const SampleClass sample = MakeSampleClass();
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    boxesTakeTheFocus();
    choose(QStringLiteral("Class"), sample.cls);
    ASSERT_TRUE(tabTo(QStringLiteral("Class"))) << "focus stayed on " << focusedName().toStdString();

    // Named by the message: the Subject box.
    menu(QStringLiteral("&Revision"));
    EXPECT_EQ(dialogs->messages().value(0), QStringLiteral("Enter Subject"));
    EXPECT_EQ(focusedName(), QStringLiteral("Subject"));
    EXPECT_FALSE(windowShowing(QStringLiteral("PREPARATION FOR EXAMINATION")));

    // Naming none: the control that had the keys; the same entry works again at the first try.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        menu(QStringLiteral("&Clips|&Videos"));
        EXPECT_EQ(dialogs->messages().count(QStringLiteral("This is Not Video Menu")), time);
        EXPECT_EQ(focusedName(), QStringLiteral("Subject"));
    }
    press(Qt::Key_Tab);
    EXPECT_NE(focusedName(), QStringLiteral("Subject"));
}

// Every stop of E-BOOKS' Tab round is a control a screen reader names and the user can act on:
// no nameless part of the window (a plain area, a "filler" to a screen reader) is a stop on the way.
TEST_F(KeyboardJourney, EBooksTabRoundStopsOnlyAtNamedControls) {
    const SampleClass sample = MakeSampleClass();
    ASSERT_NE(openFromHome(QStringLiteral("E-BOOKS"), QStringLiteral("E-BOOKS")), nullptr);
    const auto tabRound = [this](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(tabTo(QStringLiteral("Class"))) << "focus stayed on " << focusedName().toStdString();
        QStringList round;
        for (int i = 0; i < 200; ++i) {
            press(Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(w)->role();
            round << focusedName();
            EXPECT_FALSE(focusedName().isEmpty()) << "a nameless " << w->metaObject()->className() << " "
                                                  << w->objectName().toStdString() << " after " << round.join(u", ").toStdString();
            EXPECT_NE(role, QAccessible::Client) << w->metaObject()->className() << " " << w->objectName().toStdString();
            if (focusedName() == QStringLiteral("Class")) break;
        }
        EXPECT_EQ(focusedName(), QStringLiteral("Class")) << round.join(u", ").toStdString();
    };
    tabRound("nothing chosen");
    choose(QStringLiteral("Class"), sample.cls);
    choose(QStringLiteral("Subject"), sample.sub);
    choose(QStringLiteral("Lesson"), sample.les);
    choose(QStringLiteral("Menu"), sample.menu);
    tabRound("a question on show");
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
    // Cancel has a letter of its own, Alt+A, whether Change shows or not.
    press(Qt::Key_A, Qt::AltModifier);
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

    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    ASSERT_EQ(focusedName(), QStringLiteral("Headword"));
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("?..."));

    ASSERT_NO_FATAL_FAILURE(pickPartOfSpeech(QStringLiteral("noun")));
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
    // The row's buttons are read by what they open.
    EXPECT_TRUE(tabTo(QStringLiteral("Open regional picture, row 23"), kRound)) << "focus stayed on " << focusedName().toStdString();
    ASSERT_TRUE(tabTo(QStringLiteral("Open picture, row 23"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    EXPECT_NE(waitForWindow(QStringLiteral("PICTURES")), nullptr);

    // A pronunciation picture opens the phonetic symbols, once the picture is left.
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("PICTURES")));
    bringToFront(QStringLiteral("E-DICTIONARY"));
    ASSERT_TRUE(tabTo(QStringLiteral("Pronunciation 1: empty"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    EXPECT_NE(waitForWindow(QStringLiteral("PHONETIC SYMBOLS")), nullptr);
}

// A new word's pronunciation, sound and examples by keys alone: Enter on a pronunciation slot
// opens the PHONETIC SYMBOLS, Tab reaches a key by the symbol a screen reader reads, Enter
// writes it into the slot and Esc closes the keys; the slots are then read by their symbols. The record button is read as what it does,
// and Space on it records and stops. The examples' DATA viewer pages with its arrows from the
// keys, and Esc leaves it.
TEST_F(KeyboardJourney, APronunciationSoundAndExamplesAreReachedByKeysAlone) {
    auto recorder = std::make_shared<FakeRecorder>();
    RecorderScope recording(recorder);
    // The keys' pictures, as an installed dictionary has them.
    makeDirs(QStringLiteral("C:\\quenbar\\dba\\dic\\pdic\\pron"));
    QImage key(28, 33, QImage::Format_RGB32);
    key.fill(Qt::white);
    for (int k = 1; k <= 67; ++k)
        ASSERT_TRUE(key.save(host(QStringLiteral("C:\\quenbar\\dba\\dic\\pdic\\pron\\p%1.jpg").arg(k, 2, 10, QLatin1Char('0'))), "JPG"));
    constexpr int kRound = 200;
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    press(Qt::Key_Return);

    ASSERT_TRUE(tabTo(QStringLiteral("Pronunciation 1: empty"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    ASSERT_NE(waitForWindow(QStringLiteral("PHONETIC SYMBOLS")), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("\u0259"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Return);
    ASSERT_TRUE(tabTo(QStringLiteral("t"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("PHONETIC SYMBOLS")));
    // Each slot is read by the symbol it holds, the keys back on the first.
    EXPECT_EQ(focusedName(), QStringLiteral("Pronunciation 1: \u0259"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Pronunciation 2: t"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), QStringLiteral("Pronunciation 3: empty"));

    // Its sound: the button says what it does next.
    bringToFront(QStringLiteral("E-DICTIONARY"));
    ASSERT_TRUE(tabTo(QStringLiteral("Record the word's sound"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_EQ(recorder->started.size(), 1);
    EXPECT_TRUE(recorder->started[0].endsWith(QStringLiteral("/apple.wav"))) << recorder->started[0].toStdString();
    EXPECT_EQ(focusedName(), QStringLiteral("Stop recording"));
    press(Qt::Key_Space);
    EXPECT_EQ(recorder->stops, 1);
    EXPECT_EQ(focusedName(), QStringLiteral("Record the word's sound"));

    // Saved with a part of speech, the word holds the two symbols.
    ASSERT_NO_FATAL_FAILURE(pickPartOfSpeech(QStringLiteral("noun")));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_TRUE(fileBytes(QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\awords.dat")).contains("p12p23" + QByteArray("p58").repeated(28)));

    ASSERT_TRUE(tabTo(QStringLiteral("Show Examples"), kRound)) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Space);
    ASSERT_NE(waitForWindow(QStringLiteral("DATA")), nullptr);
    for (const QString& arrow : {QStringLiteral("Next page"), QStringLiteral("Previous page")}) {
        EXPECT_TRUE(tabTo(arrow)) << "focus stayed on " << focusedName().toStdString();
        press(Qt::Key_Space);
    }
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("DATA")));
}

// The Language pop-up by keys: it opens with Add focused; Esc, its C and Alt+C leave it with nothing
// added and the LANGUAGES MENU open, Tab steps to Library and Cancel, and Enter adds the
// language to the dictionary's Language menu.
TEST_F(KeyboardJourney, TheLanguagePopUpAddsALanguageAndLeavesWithEsc) {
    ASSERT_NE(openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY")), nullptr);
    menu(QStringLiteral("&Language|Add/&Library"));
    ASSERT_NE(waitForWindow(QStringLiteral("LANGUAGES MENU")), nullptr);
    const QString language = QStringLiteral("7. Regional07");
    const auto popUp = [&] {
        bringToFront(QStringLiteral("LANGUAGES MENU"));
        ASSERT_TRUE(tabTo(language)) << "focus stayed on " << focusedName().toStdString();
        press(Qt::Key_Space);
        ASSERT_NE(waitForWindow(QStringLiteral("Language")), nullptr);
        EXPECT_EQ(focusedName(), QStringLiteral("Add"));
    };
    const auto languageMenu = [&] {
        bringToFront(QStringLiteral("E-DICTIONARY"));
        press(Qt::Key_L, Qt::AltModifier);
        QStringList items;
        if (auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (QAction* a : opened->actions())
                if (a->isVisible()) items << a->text();
        press(Qt::Key_Escape);
        return items;
    };
    struct Step {
        Qt::Key key;
        QString focusAfter;  // empty: the pop-up is gone
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const struct {
        const char* what;
        QList<Step> steps;
    } leaving[] = {{"Esc", {{Qt::Key_Escape, {}}}},
                   {"C", {{Qt::Key_C, {}}}},
                   {"Alt+C", {{Qt::Key_C, {}, Qt::AltModifier}}},
                   {"Tab to Cancel", {{Qt::Key_Tab, QStringLiteral("Library")}, {Qt::Key_Tab, QStringLiteral("Cancel")}, {Qt::Key_Space, {}}}}};
    for (const auto& way : leaving) {
        SCOPED_TRACE(way.what);
        popUp();
        for (const Step& step : way.steps) {
            press(step.key, step.modifiers);
            if (!step.focusAfter.isEmpty()) {
                EXPECT_EQ(focusedName(), step.focusAfter);
            }
        }
        EXPECT_FALSE(windowShowing(QStringLiteral("Language")));
        EXPECT_TRUE(windowShowing(QStringLiteral("LANGUAGES MENU")));
    }
    // E-DICTIONARY's own menu is read once LANGUAGES MENU, over it, is left.
    closeWindow(QStringLiteral("LANGUAGES MENU"));
    EXPECT_FALSE(languageMenu().contains(language));
    menu(QStringLiteral("&Language|Add/&Library"));
    ASSERT_NE(waitForWindow(QStringLiteral("LANGUAGES MENU")), nullptr);
    popUp();
    press(Qt::Key_Return);
    EXPECT_FALSE(windowShowing(QStringLiteral("Language")));
    EXPECT_FALSE(windowShowing(QStringLiteral("LANGUAGES MENU")));
    EXPECT_TRUE(languageMenu().contains(language));
}

// A black ground chosen by keys: the arrow keys only open the Color list (nothing is asked or
// applied until Enter), and the menu strip's entries, the check boxes' captions and "Total
// Words:" turn to a colour that reads on black.
TEST_F(KeyboardJourney, ABlackGroundChosenByKeysKeepsTheCaptionsReadable) {
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    menu(QStringLiteral("&Format|&Form"));
    ASSERT_NE(waitForWindow(QStringLiteral("FORMAT ")), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Color"))) << "focus stayed on " << focusedName().toStdString();
    press(Qt::Key_Down);
    EXPECT_TRUE(dialogs->asked.empty()) << dialogs->asked.front().text.toStdString();
    auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr) << "the arrow key did not open the list";
    press(Qt::Key_Home);
    for (int i = 0; i < 20 && shown(list->currentIndex()) != QStringLiteral("Black"); ++i) press(Qt::Key_Down);
    EXPECT_TRUE(dialogs->asked.empty());
    willAnswer(QStringLiteral("No"));   // not the fore colour
    willAnswer(QStringLiteral("Yes"));  // the back colour
    press(Qt::Key_Return);
    ASSERT_EQ(dialogs->asked.size(), 2u);
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("FORMAT ")));

    auto* main = qobject_cast<QMainWindow*>(dic);
    ASSERT_NE(main, nullptr);
    QTest::qWait(1);
    // Text that reads on black: some of the control's pixels are light.
    const auto lightPixels = [](QWidget* w) {
        const QImage seen = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) n += seen.pixelColor(x, y).lightness() > 160;
        return n;
    };
    EXPECT_EQ(main->grab().toImage().pixelColor(0, main->height() / 2), QColor(Qt::black));
    EXPECT_GT(lightPixels(main->menuWidget()), 20) << "the menu strip's entries";
    std::map<QString, QWidget*> captions;
    for (QWidget* w : dic->findChildren<QWidget*>()) {
        const QString text = w->property("text").toString();
        if (w->isVisible() && (text == QStringLiteral("Total Words:") || text == QStringLiteral("Auto Save") || text == QStringLiteral("Abbrs")))
            captions[text] = w;
    }
    ASSERT_EQ(captions.size(), 3u);
    for (const auto& [text, w] : captions) {
        EXPECT_EQ(w->grab().toImage().pixelColor(w->width() - 1, 0), QColor(Qt::black)) << text.toStdString();
        EXPECT_GT(lightPixels(w), 5) << text.toStdString();
    }
}

TEST_F(KeyboardJourney, TabPassesTheRowCaptionsAndAltWithAnUnusedLetterTypesNothing) {
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    press(Qt::Key_Return);
    // No menu of the window takes Q or Z.
    for (Qt::Key key : {Qt::Key_Q, Qt::Key_Z}) press(key, Qt::AltModifier);
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("apple"));
    ASSERT_TRUE(tabTo(QStringLiteral("Meaning row 1"), 200));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("a fruit"));
    press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a fruit"));

    // A whole round of Tab: the boxes that caption the rows are passed by.
    QStringList stops;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        press(Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
        stops << focusedName();
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "no round back to Meaning row 1";
    for (const QString& stop : stops) EXPECT_FALSE(stop.endsWith(QStringLiteral(" caption"))) << stop.toStdString();
    EXPECT_TRUE(stops.contains(QStringLiteral("Part of speech")));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech/Etc caption")), QStringLiteral("Part of speech/Etc   "));
}

TEST_F(KeyboardJourney, ThePdfViewersHomeEndAndPageKeysGoByPages) {
    const QString docs = QStringLiteral("C:\\quenbar\\2Docs\\Dictionary\\English\\awords");
    makeDirs(docs);
    {
        QPdfWriter pdf(host(docs + QStringLiteral("\\apple.pdf")));
        QPainter p(&pdf);
        for (int page = 1; page <= 4; ++page) {
            if (page > 1) pdf.newPage();
            p.drawText(QRect(0, 0, pdf.width(), pdf.height() / 3), Qt::AlignCenter, QStringLiteral("Page %1").arg(page));
        }
    }
    QWidget* dic = openByKeys(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"));
    ASSERT_NE(dic, nullptr);
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    press(Qt::Key_Return);
    ASSERT_TRUE(tabTo(QStringLiteral("Show Media"), 200));
    press(Qt::Key_Space);
    ASSERT_TRUE(tabTo(QStringLiteral("Open document, row 22"), 200));
    press(Qt::Key_Space);
    QWidget* viewer = waitForWindow(QStringLiteral("PDF Documents"));
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("PDF document: apple.pdf"))) << focusedName().toStdString();
    auto* view = qobject_cast<QPdfView*>(QApplication::focusWidget());
    ASSERT_NE(view, nullptr);
    // The page on show, and where the view stands: the same place for a page each time.
    const auto page = [view] { return view->pageNavigator()->currentPage(); };
    const auto scrolled = [view] { return view->verticalScrollBar()->value(); };
    ASSERT_EQ(page(), 0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {{Qt::Key_End, Qt::NoModifier, 3},          {Qt::Key_PageUp, Qt::NoModifier, 2},
                 {Qt::Key_PageUp, Qt::NoModifier, 1},       {Qt::Key_Home, Qt::NoModifier, 0},
                 {Qt::Key_PageUp, Qt::NoModifier, 0},       {Qt::Key_PageDown, Qt::NoModifier, 1},
                 {Qt::Key_End, Qt::ControlModifier, 3},     {Qt::Key_PageDown, Qt::NoModifier, 3},
                 {Qt::Key_Home, Qt::ControlModifier, 0}};
    std::map<int, int> standsAt;  // by page
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(page(), step.page) << step.key << " " << int(step.modifiers);
        const auto [at, first] = standsAt.emplace(step.page, scrolled());
        if (!first) {
            EXPECT_EQ(at->second, scrolled()) << "page " << step.page << " shown at two places";
        }
    }
    ASSERT_EQ(standsAt.size(), 4u);
    for (int p = 1; p <= 3; ++p) EXPECT_GT(standsAt[p], standsAt[p - 1]) << "page " << p << " not below page " << p - 1;
}
