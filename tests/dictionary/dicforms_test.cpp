// The E-DICTIONARY form and the DATA viewer used as a user uses them: typing, Search, Save,
// auto-save, the arrows, the rows' buttons, the menus, printing, export and recording.
#include "writtencount.h"
#include "dictionary/f0601dic.h"
#include "dictionary/f1310dsp.h"
#include "dictionary/mdatapages.h"
#include "dictsupport.h"
#include "formats/f0602fmt.h"
#include "shell/fcomsav1.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "settingsfile.h"
#include "testprinter.h"
#include "testrecorder.h"
#include "widgettools.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QPageLayout>
#include <QPdfDocument>
#include <QPrinter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;
using DictWindow = AppContext::DictionaryWindow;

namespace {
// The last argument of leftJustified also cuts text longer than the width, so the result has
// exactly that many bytes, like the fixed-width fields of a record it is compared with.
QByteArray padded(const QByteArray& t, int width) { return t.leftJustified(width, ' ', true); }
// Copies the four bytes in the host's order, which matches the record files on a little-endian
// machine: 0x00FF00 becomes 00 FF 00 00.
QByteArray le32(int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

// A click where a user clicks: at the control's visible centre, through the window, so that
// whatever shows there takes it (and the focus) as from the mouse.
void clickAtCentre(QWidget* control) {
    // The click is sent to the native window and not to the control, so Qt itself finds the widget
    // under the point. A control that is covered by another would not get it, and the test would
    // notice.
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, control->rect().center()));
}

// Keys as a user presses them: to the widget that has the focus.
void typeKeys(const QString& text) {
    QWidget* w = QApplication::focusWidget();
    // An ASSERT in a helper leaves the helper and not the test that called it; here it keeps
    // keyClicks from being given a null widget.
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, text);
}

// Builds a word with its part of speech in row 3, its meanings from row 4 on and its audio file
// name in row 21. Rows count from 1 but AbbrCode and RowFlag from 0, hence the two offsets: {{1,
// "a toy"}, {4, "to play"}} puts "a toy" in row 4 with code 1 at index 3, and "to play" in row 5
// with code 4 at index 4.
DictWordRecord withMeanings(const QString& word, const QList<std::pair<int16_t, QString>>& meanings) {
    DictWordRecord r = storedWord(word);
    r.row(3) = "noun";
    for (int k = 0; k < meanings.size(); ++k) {
        r.row(4 + k) = meanings[k].second;
        r.AbbrCode[3 + k] = meanings[k].first;
        r.RowFlag[3 + k] = 1;
        r.caption(4 + k) = "noun";
    }
    r.row(21) = word + ".wav";
    return r;
}
} // namespace

// A viewer asked for: which, and the file.
struct Asked {
    AppContext::Viewer viewer;
    QString path;
};

// Gives each test a settings file, an empty letter folder and a note of what the forms ask the
// rest of the suite to open. The viewers and side windows a form requests arrive as signals of the
// context; the two lists keep them in order so a test can check the request itself.
class DictForms : public SettingsFileTest {
protected:
    QList<Asked> viewers;
    QList<std::pair<DictWindow, int>> windows;
    void SetUp() override {
        // The base fixture is set up first, because the context and the file helpers used below
        // come from it. The settings are written here, before a test opens a form, since the form
        // takes its looks from them at load.
        SettingsFileTest::SetUp();
        writeSettingsFile(patternedSettings());
        makeDirs(kLetterFolder);
        makeDirs("C:\\quenbar\\dba\\dic\\zzz");
        // The context is also the receiver, so the connection ends with it and the lambda can't
        // run on a fixture that has gone.
        QObject::connect(context.get(), &AppContext::viewerRequested, context.get(),
                         [this](AppContext::Viewer v, const QString& path, const QString&, bool) { viewers << Asked{v, path}; });
        QObject::connect(context.get(), &AppContext::dictionaryWindowRequested, context.get(),
                         [this](DictWindow w, int row) { windows << std::make_pair(w, row); });
    }
    // Replaces the whole letter file. A test may call it while the form is open; the next search
    // then works on the new words.
    void writeWords(QChar letter, QList<DictWordRecord> words) { writeFile(letterFile(letter), letterFileBytes(std::move(words))); }
    // The form as a user finds it: shown and the active window, so that clicks give focus.
    f0601dic* open() {
        // EXPECT is used and not ASSERT because ASSERT needs a function that returns nothing. The
        // wait matters: a window that is not active gives no focus to a clicked box, and typeKeys
        // relies on that focus.
        f0601dic* f = Forms::show<f0601dic>(*context);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    // Into the search box, over what it held.
    void typeWord(f0601dic* f, const QString& word) {
        // Home and then Shift+End select the old text, so the first typed key replaces it. It is
        // done with keys, not by setting the text, so that the box's own key handling runs as it
        // does for a user.
        clickAtCentre(f->cmbword);
        ASSERT_EQ(QApplication::focusWidget(), f->cmbword);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ShiftModifier);
        typeKeys(word);
    }
    void search(f0601dic* f) { QTest::mouseClick(f->lblsearch, Qt::LeftButton); }
    // Sends the keys straight to the given box, whatever has the focus. Tests that are about the
    // focus use clickAtCentre and typeKeys instead.
    void retype(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Cuts record n out of the letter file as it is on disk, counting from 1. Past the end of the
    // file the result is empty. Within a record, row r starts at byte 4 + 200 * (r - 1): row 1 at
    // 4, row 3 at 404, row 4 at 604.
    QByteArray wordRecord(QChar letter, int n) const { return fileBytes(letterFile(letter)).mid(DictWordRecord::kLength * (n - 1), DictWordRecord::kLength); }
};

// Takes one word through its whole life: a search that misses offers to create it, the edits are
// saved, and a second search brings them back. Both the boxes on screen and the bytes on disk are
// checked, as either could be right without the other.
TEST_F(DictForms, AWordIsCreatedFoundEditedAndSaved) {
    f0601dic* f = open();
    EXPECT_EQ(f->windowTitle(), "E-DICTIONARY");
    EXPECT_TRUE(f->isWindow());
    typeWord(f, "apple");
    // The answer is queued before the search, because the question is asked and answered inside
    // the click.
    dialogs->answer(vbYes);
    search(f);
    ASSERT_EQ(dialogs->messages(), QStringList{"Word not found.Do you want to Save?"});
    EXPECT_EQ(f->model().recordNo, 1);
    EXPECT_EQ(f->txtalp->text(), "A");
    // A new word gets "?..." as a placeholder in its rows; Save takes this text in the part of
    // speech as not filled in.
    EXPECT_EQ(f->txt3[4]->text(), "?...");
    EXPECT_EQ(wordRecord(u'a', 1).mid(4, 200), padded("apple", 200));

    retype(f->txt3[3], "noun");
    retype(f->txt3[4], "a sweet fruit");
    EXPECT_EQ(f->txtyes->text(), "N");  // a new word is not learned yet
    retype(f->txtyes, "y");
    f->mnusave->trigger();
    const QByteArray rec = wordRecord(u'a', 1);
    EXPECT_EQ(rec.mid(404, 200), padded("noun", 200));
    EXPECT_EQ(rec.mid(604, 200), padded("a sweet fruit", 200));
    EXPECT_EQ(rec.mid(DictWordRecord::oYesNo, 1), "Y");
    // The learned mark is stored together with the colour of its box, so the file and the screen
    // have to agree on the same value.
    EXPECT_EQ(rec.mid(DictWordRecord::oYesNoBackColor, 4), le32(0x00FF00));
    EXPECT_EQ(backColor(f->txtyes), 0x00FF00);
    EXPECT_EQ(popup->shown.last(), "     Saved ");

    typeWord(f, "apple");
    search(f);
    EXPECT_EQ(f->txt3[4]->text(), "a sweet fruit");
    EXPECT_EQ(f->txt3[3]->text(), "noun");
    EXPECT_EQ(f->txtyes->text(), "Y");
}

// Creates a word and then goes through each state in which a tick of Auto Save must leave the file
// alone, comparing it with the bytes it had at creation. The last tick, with everything filled in,
// has to write; without it the earlier checks would also pass for a timer that does nothing.
TEST_F(DictForms, SaveRefusesWithoutAPartOfSpeechOrALearnedMark) {
    f0601dic* f = open();
    typeWord(f, "apple");
    dialogs->answer(vbYes);
    search(f);
    const QByteArray created = fileBytes(letterFile(u'a'));
    f->chkasave->click();
    ASSERT_TRUE(f->Timer1->isActive());
    // The interval is checked here and the handler is called by hand below, so the test need not
    // wait 20 seconds for a tick.
    EXPECT_EQ(f->Timer1->interval(), 20000);
    retype(f->txt3[4], "a fruit");
    retype(f->txtyes, "Y");
    f->Timer1_Timer();  // part of speech "?...": nothing saved
    EXPECT_EQ(fileBytes(letterFile(u'a')), created);

    retype(f->txt3[3], "noun");
    f->txtyes->clear();
    f->Timer1_Timer();  // no learned mark: nothing saved
    EXPECT_EQ(fileBytes(letterFile(u'a')), created);

    retype(f->txtyes, "n");
    f->chkasave->click();  // unticked: the timer saves nothing
    f->Timer1_Timer();
    EXPECT_EQ(fileBytes(letterFile(u'a')), created);
    f->chkasave->click();
    f->Timer1_Timer();
    EXPECT_EQ(wordRecord(u'a', 1).mid(604, 200), padded("a fruit", 200));
    // A word marked "n" is stored with a white box, against the 0x00FF00 of a learned one.
    EXPECT_EQ(wordRecord(u'a', 1).mid(DictWordRecord::oYesNoBackColor, 4), le32(0xFFFFFF));
}

// The list is narrowed by the typed beginning: "ap" keeps apple and apricot and drops axe. Filling
// the list must not put its first entry into the box, or the next key would land in the wrong
// word.
TEST_F(DictForms, TypeAheadListsMatchesAndKeepsTheTypedText) {
    writeWords(u'a', {storedWord("apple"), storedWord("apricot"), storedWord("axe")});
    f0601dic* f = open();
    typeWord(f, "ap");
    EXPECT_EQ(itemsOf(f->cmbword), (QStringList{"apple", "apricot"}));
    EXPECT_EQ(f->cmbword->currentText(), "ap");
    // Of these four keys just Space and 1 add text, so "ap" becomes "ap 1"; Shift and Left must
    // neither change the text nor bring an old one back.
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Space, Qt::Key_1, Qt::Key_Left}) QTest::keyClick(QApplication::focusWidget(), k);
    EXPECT_EQ(f->cmbword->currentText(), "ap 1");
    // This counts the words of the letter file, not the matches: three are stored while two were
    // listed.
    EXPECT_EQ(f->model().wordCount, 3);
}

// Typing in the search box begins a move to another word, so it has to switch Auto Save off.
// Otherwise a tick could come while the box holds just "ap" and the stored apple is still in the
// file.
TEST_F(DictForms, TypedKeysFillTheListAndUntickAutoSave) {
    writeWords(u'a', {withMeanings("apple", {{1, "a fruit"}})});
    const QByteArray before = fileBytes(letterFile(u'a'));
    f0601dic* f = open();
    clickAtCentre(f->chkasave);
    ASSERT_TRUE(f->chkasave->isChecked());
    clickAtCentre(f->cmbword);
    typeKeys("ap");
    EXPECT_EQ(itemsOf(f->cmbword), QStringList{"apple"});
    EXPECT_EQ(f->cmbword->currentText(), "ap");
    EXPECT_FALSE(f->chkasave->isChecked());
    EXPECT_EQ(f->txttwords->text(), "1");

    // The next tick of Auto Save saves nothing over apple.
    clock->t = clock->t.addSecs(20);
    f->Timer1_Timer();
    EXPECT_EQ(fileBytes(letterFile(u'a')), before);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(DictForms, AutoSaveWhileTypingKeepsEveryKeyAndTheFocus) {
    // Puts the real pop-up service in place of the recording one, so that a save opens a real
    // fcomsav1 window, which could take the focus from the row being typed in.
    plat::services().popup = std::make_shared<PopupService>();
    DictWordRecord apple = withMeanings("apple", {{1, "a fruit"}});
    // A tick writes nothing for a word without a learned mark, so the word is given one before it
    // is stored.
    apple.YesNo = "Y";
    writeWords(u'a', {apple});
    f0601dic* f = open();
    typeWord(f, "apple");
    search(f);
    ASSERT_EQ(f->txt3[4]->text(), "a fruit");
    clickAtCentre(f->chkasave);
    ASSERT_TRUE(f->chkasave->isChecked());
    clickAtCentre(f->txt3[4]);
    ASSERT_EQ(QApplication::focusWidget(), f->txt3[4]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);

    // The text has 117 characters, so left(150) keeps it whole, and with "a fruit" before it the
    // row holds 124, short of the 200 a row can take. It is typed in pieces of 60, 50 and 7:
    // before the first save, while the pop-up shows, and after it has gone.
    const QString typed = QString(", round and red or green; it grows on trees in orchards and keeps for months in a cool dry store room over the winter").left(150);
    // Moves the test's clock by the timer's 20 seconds before calling the handler, so that the
    // form sees the same time pass as with a real tick.
    const auto tick = [&] {
        clock->t = clock->t.addSecs(20);
        f->Timer1_Timer();
    };
    typeKeys(typed.left(60));
    tick();  // saves, and the pop-up comes up while the user types on
    fcomsav1* saved = Forms::find<fcomsav1>();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isVisible());
    // The first 60 characters end in a space, which can't be told from the padding after it in the
    // record; the typed text is checked in full further down.
    EXPECT_EQ(wordRecord(u'a', 1).mid(604, 200), padded(("a fruit" + typed.left(60)).toLatin1(), 200));
    typeKeys(typed.mid(60, 50));
    saved->Timer1_Timer();  // the pop-up goes
    processEvents();
    typeKeys(typed.mid(110));
    // Neither the opening nor the closing of the pop-up may take the focus, and the save may not
    // reload the row, or some of the typed keys would be missing here.
    EXPECT_EQ(QApplication::focusWidget(), f->txt3[4]);
    EXPECT_EQ(f->txt3[4]->text(), "a fruit" + typed);
    tick();
    EXPECT_EQ(wordRecord(u'a', 1).mid(604, 200), padded(("a fruit" + typed).toLatin1(), 200));
    EXPECT_EQ(QApplication::focusWidget(), f->txt3[4]);
}

// Two ways of leaving the search box are told apart: a pick from the list must search at once,
// without a click on Search, while a click into another box must not, even if the typed text
// equals an entry of the list.
TEST_F(DictForms, APickFromTheListSearchesAndLeavingTheBoxDoesNot) {
    writeWords(u'a', {withMeanings("apple", {{1, "a fruit"}}), withMeanings("apricot", {{1, "a stone fruit"}})});
    f0601dic* f = open();
    clickAtCentre(f->cmbword);
    typeKeys("apr");
    ASSERT_EQ(itemsOf(f->cmbword), QStringList{"apricot"});
    // The list opens at a click on the box's arrow (any key would empty it); the pick is made
    // with the keys in the list.
    const QPoint arrow(f->cmbword->width() - 6, f->cmbword->height() / 2);
    // The point lies 6 pixels from the right edge, on the arrow. The click goes through the window
    // so that the combo box opens its list itself.
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, f->cmbword->mapTo(f, arrow));
    ASSERT_TRUE(f->cmbword->view()->isVisible());
    processEvents();
    // The focus widget is asked for again with each key, because opening and closing the list can
    // move the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    processEvents();
    EXPECT_EQ(f->cmbword->currentText(), "apricot");
    // No search was called since the typing, so this text can come from the pick alone.
    EXPECT_EQ(f->txt3[4]->text(), "a stone fruit");

    // "apple" typed in full matches an entry; going on to a meaning row is no pick.
    typeWord(f, "apple");
    search(f);
    clickAtCentre(f->txt3[4]);
    ASSERT_EQ(QApplication::focusWidget(), f->txt3[4]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    typeKeys(", crisp");
    // A second search on leaving the box would reload the row or take the focus, and ", crisp"
    // would be lost or cut.
    EXPECT_EQ(f->txt3[4]->text(), "a fruit, crisp");
    EXPECT_EQ(f->model().recordNo, 1);
}

// The word holds a slash, which a file name can't contain, so no media names can be made from it.
// The word itself is created all the same, with rows 21 to 24 left blank.
TEST_F(DictForms, AWordThatCannotNameAFileIsCreatedAndItsMediaNamesTypedLater) {
    f0601dic* f = open();
    typeWord(f, "and/or");
    dialogs->answer(vbYes);
    search(f);
    EXPECT_EQ(dialogs->messages(), QStringList{"Word not found.Do you want to Save?"});
    EXPECT_EQ(wordRecord(u'a', 1).mid(4, 200), padded("and/or", 200));
    // Row 21 starts at byte 4 + 200 * 20 = 4004 and row 24 at 4604; each has to be 200 spaces.
    for (int row = 21; row <= 24; ++row) EXPECT_EQ(wordRecord(u'a', 1).mid(4 + 200 * (row - 1), 200), padded("", 200)) << row;
    EXPECT_EQ(popup->shown, QStringList{"     Saved "});
}

// The message counts meaning rows as the user sees them: the box txt3[5] is record row 5, but the
// second meaning, so it is "Meaning row 2". The refusal covers the whole record, and the file must
// stay as it was.
TEST_F(DictForms, UnstorableTextIsRefusedNamingTheMeaningRowAsShown) {
    writeWords(u'a', {withMeanings("apple", {{1, "a fruit"}, {1, "a tree"}})});
    f0601dic* f = open();
    typeWord(f, "apple");
    search(f);
    const QByteArray before = fileBytes(letterFile(u'a'));
    // Gives the learned mark that Save asks for, so the text in the row is the one thing left to
    // refuse.
    retype(f->txtyes, "Y");
    clickAtCentre(f->txt3[5]);
    ASSERT_EQ(QApplication::focusWidget(), f->txt3[5]);
    // The click landed to the right of the short text, which leaves the cursor at its end, so this
    // space follows "a tree".
    typeKeys(" ");
    // The word is three UTF-16 units, the middle one a vowel sign, and each goes in as a key of
    // its own. The message is expected to list these three units singly.
    for (const QChar c : QStringLiteral("सेब"))  // as a keyboard of that script sends them
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    dialogs->asked.clear();
    f->mnusave->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Meaning row 2: \"a tree सेब\" holds characters that can't be stored (\"स\", \"े\", \"ब\"): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")});
    EXPECT_EQ(fileBytes(letterFile(u'a')), before);
}

// The right arrow asks for the abbreviations of the next free meaning row, and the down arrow
// swaps the meaning rows for the media rows and back.
TEST_F(DictForms, TheArrowsAskForAbbreviationsAndFoldTheMediaRows) {
    f0601dic* f = open();
    f->picrarrow_Click();
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Word"});
    writeWords(u'b', {withMeanings("ball", {{1, "a toy"}, {4, "to play"}})});
    typeWord(f, "ball");
    search(f);
    f->picrarrow_Click();
    ASSERT_EQ(windows.size(), 1);
    // The word fills rows 4 and 5 with meanings, so the abbreviation is asked for row 6.
    EXPECT_EQ(windows[0], std::make_pair(DictWindow::Abbreviations, 6));

    QTest::mouseClick(f->picdarrow, Qt::LeftButton);
    EXPECT_TRUE(f->mediaRowsUnfolded());
    for (int i = 21; i <= 24; ++i) {
        EXPECT_TRUE(f->txt3[size_t(i)]->isVisible()) << i;
        // The unfolded media rows lie where meaning rows stood: row 21 at the top of row 6, up to
        // row 24 at the top of row 9.
        EXPECT_EQ(twipsOf(f->txt2[size_t(i)]).top, twipsOf(f->txt1[size_t(i - 15)]).top) << i;
    }
    EXPECT_EQ(f->txt3[21]->text(), "ball.wav");
    EXPECT_FALSE(f->txt3[5]->isVisible());
    QTest::mouseClick(f->picdarrow, Qt::LeftButton);
    EXPECT_FALSE(f->txt3[21]->isVisible());
    EXPECT_TRUE(f->txt3[5]->isVisible());
}

// Follows the buttons beside the rows: on a meaning row they open the DATA viewer with examples,
// on a media row they ask for a viewer with the file's path. The path is put together from the
// language folder, the letter folder and the name held in the row.
TEST_F(DictForms, RowButtonsOpenExamplesAndMedia) {
    writeWords(u'b', {withMeanings("ball", {{1, "a toy"}, {1, "a dance"}})});
    f0601dic* f = open();
    typeWord(f, "ball");
    search(f);
    QTest::mouseClick(f->opt1[4], Qt::LeftButton);
    f1310dsp* data = Forms::find<f1310dsp>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->txttitle->text(), "noun");
    // The viewer lists the meanings that share the row's abbreviation code, here 1 for both, one
    // line each as "word : meaning".
    EXPECT_EQ(data->txtmsg->toPlainText(), "ball : a toy\nball : a dance\n");
    EXPECT_EQ(data->model().txtorv, "15");
    EXPECT_FALSE(data->Timerorv->isActive());
    // The option button doesn't stay down after its click, so no row looks chosen once the viewer
    // is open.
    EXPECT_FALSE(f->opt1[4]->isChecked());

    // The media rows are folded away at first; they have to be unfolded before their buttons can
    // be clicked.
    f->picdarrow_Click();
    QTest::mouseClick(f->opt1[21], Qt::LeftButton);
    ASSERT_EQ(viewers.size(), 1);
    // The audio row asks for the Video viewer too, so the kind of viewer alone does not tell which
    // row was clicked.
    EXPECT_EQ(viewers[0].viewer, AppContext::Viewer::Video);
    EXPECT_EQ(viewers[0].path, "C:\\quenbar\\1Audios\\Dictionary\\English\\bwords\\ball.wav");

    // Regional files need a ticked Regional item.
    f->chkline[23]->click();
    EXPECT_EQ(dialogs->messages().last(), "Select Regional Language No.");
    // The refused click also takes back its tick, so the box doesn't claim a file that was not
    // opened.
    EXPECT_FALSE(f->chkline[23]->isChecked());
    f->model().mnuregi[1] = {"2. Hindi", false, true};
    f->mnuregi[1]->trigger();
    // Menu items count from 0 and the folders from 1: item 1, "2. Hindi", leads to the folder
    // Regional2.
    EXPECT_EQ(f->model().regionalLanguage, 1);
    f->chkline[21]->click();
    EXPECT_EQ(viewers.last().path, "C:\\quenbar\\1Audios\\Dictionary\\Regional2\\bwords\\ball.wav");

    f->mnuexplorer->trigger();
    EXPECT_EQ(viewers.last().viewer, AppContext::Viewer::Explorer);
}

// Removing a meaning closes the gap: with "a toy" gone from row 4, "to play" moves up into it from
// row 5. The question names the row by its caption, not by its meaning.
TEST_F(DictForms, RemovingMeaningsAsksUnlessItIsTheLast) {
    writeWords(u'b', {withMeanings("ball", {{1, "a toy"}, {4, "to play"}})});
    f0601dic* f = open();
    typeWord(f, "ball");
    search(f);
    dialogs->answer(vbYes);
    f->chkline[4]->click();
    EXPECT_EQ(dialogs->messages().last(), "Do You want to Delete : noun?");
    EXPECT_EQ(f->txt3[4]->text(), "to play");
    f->chkline[4]->click();
    // Still one message, so the last meaning went without a question. The part of speech goes with
    // it, and both rows fall back to the placeholder.
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(f->txt3[3]->text(), "?...");
    EXPECT_EQ(f->txt3[4]->text(), "?...");
}

// The menu items lead to three stored formats: item 1 to record 81 for the form, item 2 to record
// 82 for the letter box, item 3 to record 83 for one row, whose number is asked for first.
TEST_F(DictForms, TheFormatMenuOpensTheDialogAndRowsTakeOnly3To24) {
    f0601dic* f = open();
    dialogs->type("30");
    f->mnufmt[3]->trigger();
    EXPECT_EQ(Forms::find<f0602fmt>(), nullptr);
    // A refused number must not become the current row; the row stays at its starting value 1 and
    // no dialog opens.
    EXPECT_EQ(f->formatRow(), 1);
    EXPECT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].text, "Enter Line Number(3 to 24)");
    EXPECT_EQ(dialogs->asked[0].title, "Dictionary");
    EXPECT_EQ(dialogs->asked[1].text, "Line Number must be from 3 to 24");

    dialogs->type("5");
    f->mnufmt[3]->trigger();
    f0602fmt* fmt = Forms::find<f0602fmt>();
    ASSERT_NE(fmt, nullptr);
    EXPECT_EQ(f->formatRow(), 5);
    EXPECT_EQ(fmt->txt[3]->text(), "601");
    EXPECT_EQ(fmt->txt[4]->text(), "999");
    EXPECT_EQ(fmt->txt[5]->text(), "83");
    f->mnufmt[2]->trigger();
    // The same dialog object is read, so choosing another item turns the open dialog to record 82
    // and doesn't open a second one.
    EXPECT_EQ(fmt->txt[5]->text(), "82");
}

// Each format has to reach its own controls and no others, so every part also looks at a neighbour
// that must stay as it was, and at the record that keeps the choice.
TEST_F(DictForms, TheFormatDialogFormatsTheFormItsLetterBoxAndARow) {
    f0601dic* f = open();
    const int32_t rowColour = foreColor(f->txt3[7]);
    f->mnufmt[1]->trigger();
    f0602fmt* fmt = Forms::find<f0602fmt>();
    ASSERT_NE(fmt, nullptr);
    fmt->cmb[3]->setCurrentIndex(2);
    dialogs->answer(vbYes);  // "Is It Fore Color?"
    fmt->cmb_Click(3);
    // The colour is read back from the record and not written into the test, so the list of
    // colours may change without breaking it.
    const int32_t chosen = stored(81).ForeColor;
    int coloured = 0;
    QList<QWidget*> all = {f, f->lbl1, f->chkabbrs, f->chkasave, f->chkaud, f->chkdoc, f->chkpic, f->chkvid};
    for (int i = 1; i <= 24; ++i) all << f->opt1[size_t(i)] << f->chkline[size_t(i)];
    for (QWidget* w : all) coloured += foreColor(w) == chosen;
    // Eight single controls and two for each of the 24 rows: 8 + 2 * 24 = 56. The count fails if
    // even one of them misses the colour.
    EXPECT_EQ(coloured, 56);
    EXPECT_EQ(foreColor(f->txt3[7]), rowColour);

    dialogs->type("7");
    f->mnufmt[3]->trigger();
    const double before = f->txt3[6]->font().pointSizeF();
    // Entry 19 of the size list stands for 20 points.
    fmt->cmb[2]->setCurrentIndex(19);
    fmt->cmb_Click(2);
    EXPECT_EQ(f->txt3[7]->font().pointSizeF(), 20);
    EXPECT_EQ(f->txt3[6]->font().pointSizeF(), before);
    EXPECT_EQ(stored(83).FontSize, 20);

    f->mnufmt[2]->trigger();
    const bool bold = f->txtalp->font().bold();
    fmt->cmb[1]->setCurrentIndex(1);
    // Choosing the same entry again switches bold back off, so the click is a toggle and two of
    // them restore the start.
    fmt->cmb_Click(1);
    EXPECT_NE(f->txtalp->font().bold(), bold);
    fmt->cmb_Click(1);
    EXPECT_EQ(f->txtalp->font().bold(), bold);
    // Compared with 0 and not with true, as the record keeps a number: a set flag may be -1.
    EXPECT_EQ(stored(82).Bold != 0, bold);
}

// The records are written before the form is opened, because this is about what loading applies
// and not about a change made while it is shown.
TEST_F(DictForms, TheSavedLooksOfTheFormAndItsLetterBoxApplyAtLoad) {
    FormatRecord form = sampleRecord(81, "");
    form.ForeColor = 0x000080;
    form.BackColor = 0x80FF80;
    putRecord(81, form);
    FormatRecord title = sampleRecord(82, "Z");
    title.FontName = "Courier New";
    title.Bold = -1;
    title.Italic = -1;
    title.ForeColor = 0x0000FF;
    title.BackColor = 0xE0E0E0;
    putRecord(82, title);
    f0601dic* f = open();
    for (QWidget* w : {static_cast<QWidget*>(f), static_cast<QWidget*>(f->lbl1), static_cast<QWidget*>(f->opt1[22]), static_cast<QWidget*>(f->opt1[24])}) {
        EXPECT_EQ(backColor(w), 0x80FF80) << w->objectName().toStdString();
        EXPECT_EQ(foreColor(w), 0x000080) << w->objectName().toStdString();
    }
    // Not every button takes the form's ground: 22 and 24 do, 21 keeps its own.
    EXPECT_NE(backColor(f->opt1[21]), 0x80FF80);
    // The letter box starts with the text kept in its format record, before a word is searched.
    EXPECT_EQ(f->txtalp->text(), "Z");
    EXPECT_TRUE(f->txtalp->font().bold());
    EXPECT_TRUE(f->txtalp->font().italic());
    EXPECT_EQ(foreColor(f->txtalp), 0x0000FF);
    EXPECT_EQ(backColor(f->txtalp), 0xE0E0E0);
}

// Printing changes the look of the form for the time of the print, so each way out has to put it
// back: No to the question, a finished print and a cancelled print dialog. The ground colour and a
// folded media row stand for the rest.
TEST_F(DictForms, ThePageIsPrintedToPdfAndTheScreenComesBack) {
    QTemporaryDir out;
    auto printer = std::make_shared<PdfPrinter>(out.path());
    // The scope puts the PDF printer in place for the length of the test. The folder is declared
    // before both, so it is removed after them.
    PrinterScope scope(printer);
    writeWords(u'b', {withMeanings("ball", {{1, "a toy"}})});
    f0601dic* f = open();
    typeWord(f, "ball");
    search(f);
    const int32_t before = backColor(f);
    dialogs->answer(vbNo);
    f->mnuprint1[1]->trigger();
    EXPECT_TRUE(printer->files.isEmpty());

    dialogs->answer(vbYes);
    f->mnuprint1[1]->trigger();
    ASSERT_EQ(printer->files.size(), 1);
    QFile pdf(printer->files[0]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The first bytes tell that a real PDF was written and not just an empty file made.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(backColor(f), before);
    EXPECT_FALSE(f->txt3[21]->isVisible());

    printer->cancel();  // a cancelled print dialog puts the screen back too
    dialogs->answer(vbYes);
    f->mnuprint1[1]->trigger();
    EXPECT_EQ(printer->files.size(), 1);
    EXPECT_EQ(backColor(f), before);
    // Two neighbouring rows must have the same ground again; a row left in its printing colours
    // would differ.
    EXPECT_EQ(backColor(f->chkline[4]), backColor(f->chkline[5]));
    EXPECT_FALSE(f->txt3[22]->isVisible());
}

// White on black: the window's captions are light; on the white page they are printed dark.
// The page is the window's picture: each caption's text is found at its place on it.
TEST_F(DictForms, APrintedWordOnABlackGroundKeepsItsCaptionsReadable) {
    QTemporaryDir out;
    auto printer = std::make_shared<PdfPrinter>(out.path());
    PrinterScope scope(printer);
    FormatRecord form = sampleRecord(81, "");
    form.ForeColor = 0xFFFFFF;  // white on black
    form.BackColor = 0x000000;
    putRecord(81, form);
    writeWords(u'b', {withMeanings("ball", {{1, "a toy"}})});
    setScreenTwips(800 * 15, 600 * 15);  // the headless screen's size: the window shows whole
    f0601dic* f = open();
    typeWord(f, "ball");
    search(f);
    const std::pair<const char*, QWidget*> captions[] = {{"Total Words", f->lbl1}, {"Abbrs", f->chkabbrs},
                                                         {"Auto Save", f->chkasave}, {"Audio", f->chkaud},
                                                         {"Doc", f->chkdoc},         {"Picture", f->chkpic},
                                                         {"Video", f->chkvid}};
    // Where each caption's text stands in the window, a check box's beside its box.
    std::vector<QRect> texts;
    for (const auto& [name, w] : captions) {
        QRect r = w->rect();
        if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // The contents rectangle comes from the style, so the check box's own square is left
            // out. Its dark frame would otherwise be counted as ink even if the caption were
            // missing.
            QStyleOptionButton o;
            o.initFrom(c);
            r = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
        }
        // Clear of the box's edges, where the ground around it shows.
        texts.push_back(r.translated(w->mapTo(f, QPoint(0, 0))).adjusted(3, 3, -3, -3));
    }
    // Taken before the print, in pixels, as the base for the page's scale.
    const QSizeF window = f->size();

    dialogs->answer(vbYes);
    f->mnuprint1[1]->trigger();
    ASSERT_EQ(printer->files.size(), 1);
    QPdfDocument doc;
    ASSERT_EQ(doc.load(printer->files[0]), QPdfDocument::Error::None);
    // The picture at the page's printable corner, a pixel as 15 twips at 70 per cent, shrunk
    // to the printable part if larger; rendered at 3 dots a point.
    QPrinter same(QPrinter::ScreenResolution);
    // An untouched printer of the same kind gives the printable area the page was drawn into, so
    // the test doesn't depend on a fixed paper size.
    same.setOutputFormat(QPrinter::PdfFormat);
    const QRectF paper = same.pageLayout().paintRect(QPageLayout::Point);
    // The factor is 15 / 1440 * 72 * 0.7 = 0.525 points a pixel, so a window 800 pixels wide would
    // take 420 points.
    QSizeF size = window * (15.0 / 1440.0 * 72.0 * 0.7);
    if (size.width() > paper.width() || size.height() > paper.height()) size.scale(paper.size(), Qt::KeepAspectRatio);
    // The scale is worked out from the final size, so it holds whether or not the picture was
    // shrunk to the paper.
    const double dots = 3, scale = size.width() / window.width();
    const QImage page = doc.render(0, (doc.pagePointSize(0) * dots).toSize());
    ASSERT_FALSE(page.isNull());
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRectF r = texts[i];
        // From window pixels to dots of the rendered page: scaled to points, moved by the
        // printable corner, then times 3. Without shrinking, a caption 100 pixels in lies 52.5
        // points, or about 157 dots, from that corner.
        const QRect on = QRectF((paper.topLeft() + r.topLeft() * scale) * dots, r.size() * scale * dots).toRect();
        // Dark ink on a light ground: neither a blank box nor a dark patch.
        int dark = 0, light = 0;
        // The right and bottom of a QRect are its last pixels and not one past them, hence the <=
        // in both loops.
        for (int y = on.top(); y <= on.bottom(); ++y) {
            for (int x = on.left(); x <= on.right(); ++x) {
                // Greys from 64 to 128 count as neither, so the smoothed edges of the letters
                // can't tip the result.
                const int g = qGray(page.pixel(x, y));
                dark += g < 64 ? 1 : 0;
                light += g > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 10) << captions[i].first;
        // Ink alone isn't enough: a caption printed as a solid dark patch would pass the first
        // check and fail here.
        EXPECT_GT(light, dark) << captions[i].first;
    }
}

// A full meaning row says "Enter New Line" for a key typed in it. The release of a key whose
// press went elsewhere (Enter or Esc that closed the box, a menu's letter, Alt) says nothing.
TEST_F(DictForms, AFullRowSaysEnterNewLineOnlyForItsOwnTyping) {
    writeWords(u'z', {withMeanings("zeta", {{1, "a letter"}, {1, "a unit"}})});
    f0601dic* f = open();
    typeWord(f, "zeta");
    search(f);
    clickAtCentre(f->txt3[5]);
    ASSERT_EQ(QApplication::focusWidget(), f->txt3[5]);
    // Selects the whole row so that the typing replaces its old meaning and the count starts from
    // nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // One letter short of a full row must stay silent; the "b" after it fills the row and brings
    // the message.
    typeKeys(QString(DictWordRecord::wRow - 1, u'a'));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    typeKeys("b");
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter New Line"});
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Alt, Qt::Key_L, Qt::Key_Space}) {
        // Just the release is sent, as the box sees it when the press was used up by something
        // else.
        QTest::keyRelease(QApplication::focusWidget(), key);
        EXPECT_EQ(dialogs->messages().size(), 1) << "after the release of " << QKeySequence(key).toString().toStdString();
    }
    ASSERT_EQ(QApplication::focusWidget(), f->txt3[5]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // End adds no text, but here both its press and its release come to the full row, so it counts
    // as a key typed in it and the message comes a second time.
    EXPECT_EQ(dialogs->messages(), (QStringList{"Enter New Line", "Enter New Line"}));
}

// The typed word climbs out of its folder with "..\" steps. The export must refuse it with one
// message, create no file at the place it points to and leave the settings as they were.
TEST_F(DictForms, ExportRefusesAPathTypedAsTheWord) {
    f0601dic* f = open();
    typeWord(f, "..\\..\\dba\\fat\\lumq1620");
    f->mnuprint1[2]->trigger();
    EXPECT_TRUE(changedOffsets().isEmpty());
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_FALSE(QFile::exists(host("C:\\quenbar\\dba\\fat\\lumq1620.dat.dat")));
}

// One button both starts and stops the recording, and its caption shows what the next click does
// or what is going on. Without a word there is no file name, so the first click just asks for one.
TEST_F(DictForms, TheRecorderRecordsTheWordsAudioFile) {
    auto rec = std::make_shared<FakeRecorder>();
    RecorderScope scope(rec);
    writeWords(u'b', {withMeanings("ball", {{1, "a toy"}})});
    f0601dic* f = open();
    f->olesnd->click();
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Word"});
    typeWord(f, "ball");
    search(f);
    f->olesnd->click();
    // One start in all: the click without a word did not reach the recorder.
    ASSERT_EQ(rec->started.size(), 1);
    EXPECT_EQ(rec->started[0], hostPath("C:\\quenbar\\1Audios\\Dictionary\\English\\bwords\\ball.wav"));
    EXPECT_EQ(f->txtexe->text(), "Recording");
    f->olesnd->click();
    EXPECT_EQ(rec->stops, 1);
    EXPECT_EQ(f->txtexe->text(), "Record");
}

// Back unloads this form alone, while Exit closes every open form and ends the program with code
// 0. The pending events are run before each check so that the closing can finish.
TEST_F(DictForms, BackClosesTheFormAndExitEndsTheProgram) {
    f0601dic* f = open();
    f->mnuclose->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0601dic>());
    open()->mnuexit->trigger();
    processEvents();
    EXPECT_TRUE(Forms::openForms().isEmpty());
    EXPECT_EQ(endedWith, 0);
}

// Twelve meanings at 5 lines a page make pages of 5, 5 and 2 lines. Each page is kept in a file of
// its own, and the files must be gone when the viewer closes, by its menu as well as by its title
// bar.
TEST_F(DictForms, TheDataViewerPagesAndDeletesItsPageFiles) {
    QList<std::pair<int16_t, QString>> twelve;
    for (int k = 1; k <= 12; ++k) twelve << std::make_pair(int16_t(1), QStringLiteral("meaning %1").arg(k));
    writeWords(u'a', {withMeanings("apple", twelve.mid(0, 12))});
    f1310dsp* d = Forms::showOver<f1310dsp>(openerWindow());
    EXPECT_EQ(d->windowTitle(), "DATA");
    EXPECT_EQ(d->model().maxLines, 5);
    EXPECT_TRUE(d->mnulines[1]->isChecked());
    // The model is filled by hand in place of a click on a meaning row; code 1 is the one the
    // twelve meanings carry, so they are all found.
    d->model().examples = true;
    d->model().abbrCode = 1;
    d->model().allLetters = true;
    d->model().txttitle = "noun";
    BuildFirstDataPage(d->model());
    // Paging down writes the second page, and both page files exist from then on.
    QTest::mouseClick(d->picdarrow, Qt::LeftButton);
    EXPECT_EQ(d->txtmsg->toPlainText().count('\n'), 5);
    const QStringList pages = {host(DataPagePath(d->model(), 1)), host(DataPagePath(d->model(), 2))};
    // Pages count from 1, the list from 0.
    auto page = [&pages](int n) { return QFile::exists(pages[n - 1]); };
    ASSERT_TRUE(page(1) && page(2));
    d->mnulines[2]->trigger();
    EXPECT_TRUE(d->mnulines[2]->isChecked());
    EXPECT_FALSE(d->mnulines[1]->isChecked());
    EXPECT_FALSE(page(2));
    EXPECT_EQ(d->txtmsg->toPlainText().count('\n'), 10);
    QTest::mouseClick(d->picdarrow, Qt::LeftButton);
    // With ten lines on the first page, the second holds what is left of the twelve.
    EXPECT_EQ(d->txtmsg->toPlainText(), "apple : meaning 11\napple : meaning 12\n");
    QTest::mouseClick(d->picuarrow, Qt::LeftButton);
    EXPECT_EQ(d->txtmsg->toPlainText().count('\n'), 10);
    d->mnufs[7]->trigger();
    EXPECT_EQ(d->txtmsg->font().pointSize(), 50);
    d->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(page(1) || page(2));
    EXPECT_FALSE(Forms::isLoaded<f1310dsp>());

    // The title bar's close takes the pages as Back does.
    d = Forms::showOver<f1310dsp>(openerWindow());
    d->model().examples = true, d->model().abbrCode = 1, d->model().allLetters = true;
    BuildFirstDataPage(d->model());
    QTest::mouseClick(d->picdarrow, Qt::LeftButton);
    const QString first = host(DataPagePath(d->model(), 1)), second = host(DataPagePath(d->model(), 2));
    ASSERT_TRUE(QFile::exists(first) && QFile::exists(second));
    // Sent to the native window, as the window system does for a click on the title bar's cross,
    // so it takes another path than the Back menu.
    QCloseEvent close;
    QCoreApplication::sendEvent(d->windowHandle(), &close);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1310dsp>());
    EXPECT_FALSE(QFile::exists(first) || QFile::exists(second));
}

// Two timers are at work: Timerorv runs the visible count-down and closes the viewer at its end,
// and Timer1 looks whether a close was asked for. Their handlers are called directly, so no real
// time passes.
TEST_F(DictForms, TheDataViewerClosesOnRequestAndSwitchesItsCountDown) {
    f1310dsp* d = Forms::showOver<f1310dsp>(openerWindow());
    EXPECT_EQ(d->Timer1->interval(), 9000);
    d->mnucdown[1]->trigger();
    EXPECT_TRUE(d->Timerorv->isActive());
    EXPECT_EQ(backColor(d->txtorv), 0x00FFFF);
    d->mnucdown[2]->trigger();
    EXPECT_FALSE(d->Timerorv->isActive());
    EXPECT_EQ(backColor(d->txtorv), 0xFFFFFF);
    // A period's minutes run down with the ticks, and its end closes the viewer.
    d->startPeriod("0.5");
    d->mnucdown[1]->trigger();
    d->countdown().Timerorv_Timer();
    // A tick takes about a third of a minute: 0.5 leaves 0.166, and the next one goes below zero,
    // which ends the period.
    EXPECT_EQ(d->model().txtorv, "0.166");
    d->countdown().Timerorv_Timer();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1310dsp>());
    d = Forms::showOver<f1310dsp>(openerWindow());
    // A tick without a request must leave the viewer open; the same tick closes it once the flag
    // is set.
    d->model().closeAsked = false;
    d->Timer1_Timer();
    processEvents();
    EXPECT_TRUE(Forms::isLoaded<f1310dsp>());
    d->model().closeAsked = true;
    d->Timer1_Timer();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1310dsp>());
}

// A letter file whose header is damaged (record 1 zeroed, cut at or inside a record) is said in a
// box naming the file when a word is searched, never "Word not found" for a word it holds, and
// no new word is offered or written into it.
TEST_F(DictForms, ADamagedLetterFileIsSaidInABoxAndNothingIsWrittenIntoIt) {
    const QString file = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\dwords.dat");
    // Three sound words give a header count of 3, which the cut files then contradict.
    const QByteArray sound = letterFileBytes({withMeanings("dog", {{1, "an animal"}}), withMeanings("door", {{1, "a way in"}}),
                                              withMeanings("duck", {{1, "a bird"}})});
    QByteArray zeroed = sound;
    // The length stays the same and records 2 and 3 stay whole, so the damage shows in the header
    // alone.
    zeroed.replace(0, DictWordRecord::kLength, QByteArray(DictWordRecord::kLength, '\0'));
    const struct {
        const char* name;
        QByteArray bytes;
        QString damage;
    } cases[] = {
        {"record 1 zeroed", zeroed, file + " does not hold its own number in record 1"},
        // One record short is a new word cut off after its count (no damage); two short is.
        {"cut two records short", sound.left(DictWordRecord::kLength), file + " holds 1 record, its header says 3"},
        {"cut inside a record", sound.left(DictWordRecord::kLength + 99), file + " ends inside record 2"},
    };
    f0601dic* f = open();
    // One form serves all the cases, and the file is written anew for each, so nothing may be
    // carried over from an earlier case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.bytes);
        // "door" was among the stored words and "dove" never was; both must bring the damage
        // message, since a miss in a damaged file proves nothing.
        for (const char* word : {"door", "dove"}) {
            SCOPED_TRACE(word);
            dialogs->asked.clear();
            popup->shown.clear();
            typeWord(f, word);
            search(f);
            // Named, with its mend offered (declined: no answer given).
            ASSERT_EQ(dialogs->messages().size(), 1);
            EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Damaged: ") + c.damage +
                                                               QStringLiteral(".\r\nWrite the letter file anew")))
                << dialogs->messages().first().toStdString();
            EXPECT_NE(f->txt3[4]->text(), "a way in");
            // Compared after each search, as a word created here would be written into a file
            // whose records can't be relied on.
            EXPECT_EQ(fileBytes(file), c.bytes);
        }
    }
}

// A word on show whose letter file gets a damaged header: Auto Save asks nothing, writes nothing
// and says under its tick that it waits for the user's Save; Menu > Save by its keys asks, No
// writes nothing and keeps the edit on screen, Yes keeps the damaged file as .damaged, writes the
// words that can be read anew and saves the edit into the word's new record.
TEST_F(DictForms, ASaveIntoADamagedLetterFileAsksAndAYesMendsItAndSavesTheWord) {
    const QString file = letterFile(u'd');
    DictWordRecord door = withMeanings("door", {{1, "a way in"}});
    // Save needs a learned mark; with it set, the damaged file is the one thing that can stop the
    // save.
    door.YesNo = "N";
    writeWords(u'd', {withMeanings("dog", {{1, "an animal"}}), door, withMeanings("duck", {{1, "a bird"}})});
    f0601dic* f = open();
    typeWord(f, "door");
    search(f);
    ASSERT_EQ(f->txt3[4]->text(), "a way in");
    // The word starts out as record 2 and is record 1 after the mending, so its number has to
    // change along the way.
    ASSERT_EQ(f->model().recordNo, 2);
    QByteArray damaged = fileBytes(file);
    // The file is damaged behind the form's back, after the word was loaded, so the save is the
    // first to meet it.
    damaged.replace(0, DictWordRecord::kLength, QByteArray(DictWordRecord::kLength, '\0'));
    writeFile(file, damaged);
    const QString damage = file + QStringLiteral(" does not hold its own number in record 1");

    clickAtCentre(f->txt3[4]);
    ASSERT_EQ(QApplication::focusWidget(), f->txt3[4]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    typeKeys(" or out");
    clickAtCentre(f->chkasave);
    ASSERT_TRUE(f->chkasave->isChecked());
    dialogs->asked.clear();
    clock->t = clock->t.addSecs(20);
    fireTimer(f->Timer1);
    // A box opened by a timer would break into the user's typing, so the tick must leave its
    // message in the label and not ask.
    EXPECT_TRUE(dialogs->asked.empty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(f->lblasave->isVisible());
    EXPECT_EQ(f->lblasave->text(),
              QStringLiteral("Auto Save waits: Damaged: ") + damage + QStringLiteral("; choose Save to write the file anew."));
    EXPECT_EQ(fileBytes(file), damaged);
    clickAtCentre(f->chkasave);  // off again: the timer is out of the rest
    ASSERT_FALSE(f->chkasave->isChecked());

    // Alt+M opens the menu and S picks Save, which goes through the window's activation as for a
    // user. The key goes to the open menu, because that is where the keyboard goes while it shows.
    const auto saveByKeys = [&] {
        QTest::keyClick(f, Qt::Key_M, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_S);
        // The headless screen hands the activation back to the window late; a window manager
        // gives it back at once.
        for (int round = 0; round < 3; ++round) {
            // Stops as soon as the form is active again and tries at most three times; the clicks
            // and keys that follow need the active window.
            processEvents();
            if (QApplication::activeWindow() == f) break;
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        }
    };
    const QString copy = file + QStringLiteral(".damaged");
    const QString question = QStringLiteral("Damaged: ") + damage +
                             QStringLiteral(".\r\nWrite the letter file anew from the words that can be read, and save door "
                                            "into it? The damaged file is kept as ") +
                             copy + u'.';
    dialogs->asked.clear();
    dialogs->answer(vbNo);
    saveByKeys();
    // The same question is expected after No and after Yes, so declining must leave both the file
    // and the damage as they were.
    EXPECT_EQ(dialogs->messages(),
              QStringList({question, QStringLiteral("Damaged: ") + damage + QStringLiteral(": nothing was written")}));
    EXPECT_EQ(fileBytes(file), damaged);
    EXPECT_FALSE(QFile::exists(host(copy)));
    EXPECT_EQ(f->txt3[4]->text(), "a way in or out");

    dialogs->asked.clear();
    popup->shown.clear();
    dialogs->answer(vbYes);
    saveByKeys();
    // Two words and not three: "dog" stood in the zeroed first record and can't be read back.
    EXPECT_EQ(dialogs->messages(),
              QStringList({question, file + QStringLiteral(" was written anew from the 2 words that could be read; the "
                                                           "damaged file is kept as ") +
                                         copy + u'.'}));
    EXPECT_EQ(popup->shown, QStringList{"     Saved "});
    // The copy is the damaged file byte for byte, so what the mending could not read is still
    // there.
    EXPECT_EQ(fileBytes(copy), damaged);
    const QByteArray mended = fileBytes(file);
    ASSERT_EQ(mended.size(), 2 * DictWordRecord::kLength);
    // Decoded from the new file: "door" has moved from record 2 to record 1, holds the edit, and
    // carries the new count of 2 as the first record does.
    const DictWordRecord first = DictWordRecord::decode(mended.left(DictWordRecord::kLength));
    EXPECT_EQ(first.RecordNo, 1);
    EXPECT_EQ(writtenCount(first, DictWordRecord::oWordCount, 4), 2);
    EXPECT_EQ(first.row(1).trimmed(), "door");
    EXPECT_EQ(first.row(4).trimmed(), "a way in or out");
    EXPECT_EQ(wordRecord(u'd', 2).mid(4, 200), padded("duck", 200));
    // The form has to follow the word to its new number. With the old 2 kept, the next save would
    // go into the record that now holds "duck".
    EXPECT_EQ(f->model().recordNo, 1);
    EXPECT_FALSE(f->model().hasUnsavedEdits());

    // Found again where it now is.
    typeWord(f, "duck");
    search(f);
    EXPECT_EQ(f->txt3[4]->text(), "a bird");
    EXPECT_EQ(f->model().recordNo, 2);
}
