// The dictionary's side windows as a user meets them from the E-DICTIONARY and the READER:
// ABBREVIATIONS, TOTAL WORDS, the grammar text, the LANGUAGES MENU with its pop-up and the
// PRONUNCIATION keyboard.
#include "dictionary/mdicstore.h"
#include "dictionary/dictwordmodel.h"
#include "dictionary/f0601dic.h"
#include "dictionary/f0603sel.h"
#include "dictionary/f0607gra.h"
#include "dictionary/f0608key.h"
#include "dictionary/f0609lan.h"
#include "dictionary/f0610add.h"
#include "dictionary/f1310dsp.h"
#include "dictionary/grammartext.h"
#include "dictionary/installdicextras.h"
#include "dictionary/m0602com.h"
#include "dictionary/m0609lan.h"
#include "dictionary/mdiclookup.h"
#include "dictsupport.h"
#include "lists/defaultlists.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "settingsfile.h"
#include "widgettools.h"

#include <QDir>
#include <QPointer>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;
using DictWindow = AppContext::DictionaryWindow;

namespace {
// The true argument makes leftJustified cut longer text as well as fill shorter text, so the
// result is exactly width bytes and can be compared with a fixed-width field of a record.
QByteArray padded(const QByteArray& t, int width) { return t.leftJustified(width, ' ', true); }
void clickOn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, clickedAt(w)); }
const QString kAbbreviations = QString::fromLatin1(deflist::kAbbreviations);
} // namespace

// The fixture lays out the settings file, the letter folder and the media roots before a test
// opens a window, so tests add just the letter files they need. A letter without a file counts as
// zero words.
class DictExtras : public SettingsFileTest {
protected:
    // Application requests in the order they were raised, filled by the connection made in SetUp.
    // A repeated request appears twice, which the grammar test relies on.
    QList<AppContext::Application> asked;
    void SetUp() override {
        SettingsFileTest::SetUp();
        writeSettingsFile(patternedSettings());
        makeDirs(kLetterFolder);
        makeDirs("C:\\quenbar\\dba\\dic\\zzz");
        // The Dictionary folder must exist under these five roots, because adding a language is
        // later expected to give each of them a Regional folder with 26 subfolders.
        for (const char* root : {"1Audios", "2Docs", "3Pictures", "5Videos", "3Audios"})
            makeDirs(QStringLiteral("C:\\quenbar\\") + root + QStringLiteral("\\Dictionary"));
        InstallDictionaryExtras(*context);
        // The context is both sender and receiver, so the connection ends with it. The lambda
        // writes into this fixture's own list.
        QObject::connect(context.get(), &AppContext::applicationRequested, context.get(),
                         [this](AppContext::Application a) { asked << a; });
    }
    // Clicked into and typed in as a user does: keys reach whatever the click focused.
    static void typeInto(QWidget* box, const QString& text) {
        // A click on a window brings it to the front first.
        box->window()->activateWindow();
        // A failed ASSERT returns from this helper alone, not from the test that called it, and it
        // compiles here because the helper returns void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        // The keys go to the focused widget, not to box directly, so this check stops the typing
        // when the click has focused something else or nothing.
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // Opens the dictionary, types the word and searches for it. The Yes is set before the click
    // because a question raised by the search is asked while the click is still being handled.
    f0601dic* dictionaryWithWord(const QString& word) {
        f0601dic* f = Forms::show<f0601dic>(*context);
        typeInto(f->cmbword, word);
        dialogs->answer(vbYes);
        QTest::mouseClick(f->lblsearch, Qt::LeftButton);
        return f;
    }
    // The result is null when the window is not loaded, so tests use this both to reach the form
    // and to check that it has gone.
    f0607gra* abbreviations() { return Forms::find<f0607gra>(); }
    f0609lan* languages() { return Forms::find<f0609lan>(); }
};

// --- ABBREVIATIONS -----------------------------------------------------------------------

TEST_F(DictExtras, AbbreviationsStartWithTheDefaultFile) {
    f0601dic* dic = Forms::show<f0601dic>(*context);
    dic->mnuwords[2]->trigger();
    f0607gra* f = abbreviations();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "ABBREVIATIONS");
    // 6000 bytes are 60 records of 100, one for each of the 60 abbreviation boxes.
    EXPECT_EQ(fileBytes(kAbbreviations).size(), 6000);
    EXPECT_EQ(f->chk1[1]->text(), "noun");
    EXPECT_EQ(f->chk1[1]->toolTip(), "n");
    for (int i = 56; i <= 60; ++i) EXPECT_EQ(f->chk1[size_t(i)]->text(), "nil") << i;
    EXPECT_EQ(f->lblLabels[1]->text(), "SOME IMPORTANT ABBREVIATIONS");
    EXPECT_EQ(f->row(), 1);
    EXPECT_TRUE(f->fillsPartOfSpeech());
    // 27 entries leave room for "All" and one for each letter of the alphabet; a later test picks
    // "C" and gets start letter 3.
    EXPECT_EQ(itemsOf(f->cmbpno).size(), 27);
    EXPECT_EQ(f->cmbpno->currentText(), "All");
    EXPECT_FALSE(f->mnusavelist->isEnabled());
    EXPECT_FALSE(f->mnudrv->isEnabled());
    EXPECT_FALSE(f->mnusavedrv->isEnabled());
    // The option buttons belong to the examples mode and stay hidden until mnuex is triggered.
    EXPECT_TRUE(f->opt1[1]->isHidden());
    EXPECT_EQ(f->opt1[1]->toolTip(), "Click Me  ");
}

// Renaming is open for the user's rows such as 55 and 56, while row 52 gets no edit box. Saving
// must write the new names, put them on the check boxes and leave the edit mode again.
TEST_F(DictExtras, RenamedUserAbbreviationIsSavedWithItsLabel) {
    context->requestDictionaryWindow(openerWindow(), DictWindow::Abbreviations);
    f0607gra* f = abbreviations();
    f->mnulist->trigger();
    EXPECT_TRUE(f->txtwcnt[55]->isVisible());
    EXPECT_TRUE(f->txtwcnt[52]->isHidden());
    EXPECT_TRUE(f->mnusavelist->isEnabled());
    f->txtwcnt[55]->selectAll();
    QTest::keyClicks(f->txtwcnt[55], "idiom");
    f->txtwcnt[56]->selectAll();
    // Thirty characters are typed over the selected text and 25 stay, which still fits the 30-byte
    // name field, so the saved name is filled up with five spaces.
    QTest::keyClicks(f->txtwcnt[56], QString(30, u'x'));  // the box takes 25 characters
    EXPECT_EQ(f->txtwcnt[56]->text().size(), 25);
    const QByteArray before = fileBytes(kAbbreviations);
    f->mnusavelist->trigger();
    const QByteArray r55 = record(kAbbreviations, 100, 55);
    EXPECT_EQ(r55.mid(2, 30), padded("idiom", 30));
    // The second text field, 20 bytes from offset 54, has to hold its short label beside the new
    // name; it is this field that would suffer if the name were written too wide.
    EXPECT_EQ(r55.mid(54, 20), padded("m", 20));
    EXPECT_EQ(record(kAbbreviations, 100, 56).mid(2, 30), padded(QByteArray(25, 'x'), 30));
    // 5200 bytes are records 1 to 52, which a save must leave byte for byte as they were.
    EXPECT_EQ(fileBytes(kAbbreviations).left(5200), before.left(5200));
    EXPECT_EQ(f->chk1[55]->text(), "idiom");
    EXPECT_TRUE(f->txtwcnt[55]->isHidden());
    EXPECT_FALSE(f->mnusavelist->isEnabled());
}

TEST_F(DictExtras, RenameWithoutTheFileAndNoLeavesItUnmade) {
    context->requestDictionaryWindow(openerWindow(), DictWindow::Abbreviations);
    f0607gra* f = abbreviations();
    // The file goes after the window has loaded its list, so the menu actions below meet a missing
    // file while the boxes are still filled.
    QFile::remove(host(kAbbreviations));
    f->mnulist->trigger();  // No to the question
    f->mnusavelist->trigger();
    // The whole list is compared, so an extra message, a lost one or a changed order fails the
    // test. The spellings are part of the expected text.
    EXPECT_EQ(dialogs->messages(), (QStringList{"Abbreviation File Not Found.Do You want Default File?",
                                                "Abbriviations Not Found.Make Default File", "Abbreviations Not Found"}));
    // Without a Yes the default file must not appear, neither from the rename nor from the save.
    EXPECT_TRUE(fileBytes(kAbbreviations).isEmpty());
    EXPECT_FALSE(f->mnusavelist->isEnabled());
}

TEST_F(DictExtras, ThePartOfSpeechFromTheRightArrow) {
    f0601dic* dic = dictionaryWithWord("apple");
    clickOn(dic->picrarrow);
    f0607gra* f = abbreviations();
    ASSERT_TRUE(f);
    // No row is flagged as used yet, so the arrow offers row 4, the first meaning row. The part of
    // speech is empty too, so the same choice will fill both.
    EXPECT_EQ(f->row(), 4);
    EXPECT_TRUE(f->fillsPartOfSpeech());
    EXPECT_EQ(f->lblLabels[1]->text(), "PARTS OF SPEECH");
    f->chk1[1]->click();
    // Events are run before looking again, so that a close still waiting in the queue has taken
    // effect.
    processEvents();
    EXPECT_FALSE(abbreviations());
    EXPECT_EQ(dic->txt3[3]->text(), "noun");
    // One click fills two places: the part of speech in row 3 and the label of row 4. The row also
    // keeps the short form "n" in txt1 and the abbreviation's number, 1, in txt0.
    EXPECT_EQ(dic->txt2[4]->text(), "noun");
    EXPECT_EQ(dic->txt2[4]->toolTip(), "n");
    EXPECT_EQ(dic->model().rows[4].txt1, "n");
    EXPECT_EQ(dic->model().rows[4].txt0, "1");
    EXPECT_EQ(dic->model().rows[4].rowFlag, 1);
    EXPECT_EQ(dic->txt3[4]->text(), "Write...");
    EXPECT_TRUE(dic->chkasave->isChecked());
}

TEST_F(DictExtras, AMeaningRowFromTheRightArrowIsFilledAndShown) {
    f0601dic* dic = dictionaryWithWord("apple");
    dic->model().rows[3].txt3 = "noun";
    // With a part of speech present and rows 4 to 6 flagged as used, the next free row is 7, and
    // the window no longer fills the part of speech.
    for (int i = 4; i <= 6; ++i) dic->model().rows[size_t(i)].rowFlag = 1;
    clickOn(dic->picrarrow);
    f0607gra* f = abbreviations();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->row(), 7);
    EXPECT_FALSE(f->fillsPartOfSpeech());
    f->chk1[4]->click();
    const DictRowBoxes& row = dic->model().rows[7];
    EXPECT_EQ(row.txt2, "verb");
    EXPECT_EQ(row.txt1, "v");
    // The number stored is that of the clicked box: chk1[4] gives "4" with "verb" and "v", as
    // chk1[1] gave "1" with "noun" and "n".
    EXPECT_EQ(row.txt0, "4");
    EXPECT_EQ(row.txt3, "Write...");
    EXPECT_TRUE(row.txt2Visible && row.txt3Visible && row.chklineVisible && row.opt1Visible);
    EXPECT_TRUE(dic->chkasave->isChecked());
}

TEST_F(DictExtras, ExamplesOpenTheDataViewerForAllLettersOrOne) {
    writeFile(letterFile(u'a'), letterFileBytes({storedWord("apple", {}, "a fruit")}));
    context->requestDictionaryWindow(openerWindow(), DictWindow::Abbreviations);
    f0607gra* f = abbreviations();
    f->mnuex->trigger();
    EXPECT_TRUE(f->cmbpno->isVisible());
    EXPECT_TRUE(f->opt1[60]->isVisible());
    // A null start means that the start letter is not checked, as with "All", where no single
    // letter is chosen.
    struct Case { const char* letter; bool all; const char* start; };
    // "C" is chosen twice in a row to show that the same choice opens the examples again while the
    // viewer from the round before may still be loaded.
    for (const Case& c : {Case{"All", true, nullptr}, Case{"C", false, "3"}, Case{"C", false, "3"}}) {
        choose(f->cmbpno, c.letter);
        f->opt1[1]->click();
        f1310dsp* data = Forms::find<f1310dsp>();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->model().txttitle, "noun");
        EXPECT_TRUE(data->model().examples);
        EXPECT_EQ(data->model().abbrCode, 1);
        EXPECT_EQ(data->model().allLetters, c.all);
        if (c.start) {
            // The start letter counts from 1, so C gives 3.
            EXPECT_EQ(f->startLetter(), QString(c.start).toInt());
        }
        // The option has to be released after opening the viewer, or the next round could not
        // start from an unchecked button.
        EXPECT_FALSE(f->opt1[1]->isChecked());
    }
    f->mnuex->trigger();
    EXPECT_TRUE(f->cmbpno->isHidden());
    EXPECT_TRUE(f->opt1[1]->isHidden());
}

TEST_F(DictExtras, TotalsMenusOnlySayThatNothingIsLoaded) {
    context->requestDictionaryWindow(openerWindow(), DictWindow::Abbreviations);
    f0607gra* f = abbreviations();
    f->chk1[3]->setChecked(true);
    f->chk1[55]->setChecked(true);
    f->mnustotals->trigger();
    f->mnuallw->trigger();
    // Just the last two messages are compared, so whatever was shown while the window opened does
    // not matter here.
    EXPECT_EQ(popup->shown.mid(popup->shown.size() - 2), (QStringList{"NO PAGES", "Total are not loaded"}));
    f->mnuclr->trigger();
    EXPECT_FALSE(f->chk1[3]->isChecked());
    // Clearing unticks box 3 but leaves 55, one of the rows the user can rename.
    EXPECT_TRUE(f->chk1[55]->isChecked());
}

// --- TOTAL WORDS -------------------------------------------------------------------------

TEST_F(DictExtras, TotalWordsAddUpTheTickedLetters) {
    const QList<DictWordRecord> five = {storedWord("a1"), storedWord("a2"), storedWord("a3"), storedWord("a4"), storedWord("a5")};
    QList<DictWordRecord> seven;
    for (int k = 1; k <= 7; ++k) seven << storedWord(QStringLiteral("c%1").arg(k));
    writeFile(letterFile(u'a'), letterFileBytes(five));
    writeFile(letterFile(u'c'), letterFileBytes(seven));
    f0601dic* dic = Forms::show<f0601dic>(*context);
    dic->chkasave->setChecked(true);
    dic->mnuwords[1]->trigger();
    // Opening the totals switches Auto Save off in the dictionary.
    EXPECT_FALSE(dic->chkasave->isChecked());
    f0603sel* f = Forms::find<f0603sel>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "TOTAL WORDS IN THE DICTIONARY");
    EXPECT_EQ(f->chk1[26]->text(), "Zz");

    // One click and what the boxes for A, C and the total must read after it. The steps build on
    // each other, since the ticks carry over.
    struct Step { QCheckBox* box; const char* a; const char* c; const char* total; };
    // Ticking A gives 5, adding C gives 5 + 7 = 12, and unticking A leaves 7. With nothing ticked
    // the total is blank, while ticking B, which has no file, gives a real "0".
    for (const Step& s : {Step{f->chk1[1], "5", "", "5"}, Step{f->chk1[3], "5", "7", "12"}, Step{f->chk1[1], "", "7", "7"},
                          Step{f->chk1[3], "", "", ""}, Step{f->chk1[2], "", "", "0"}}) {
        s.box->click();
        EXPECT_EQ(f->txtwcnt[1]->text(), s.a);
        EXPECT_EQ(f->txtwcnt[3]->text(), s.c);
        EXPECT_EQ(f->txtwcnt[0]->text(), s.total);
        // The guard must be open again after each click; left closed, it would show that a click
        // had not finished its work.
        EXPECT_EQ(f->clickGuard(), f0603sel::ClickGuard::Open);
    }
    EXPECT_EQ(f->txtwcnt[2]->text(), "0");  // no file: zero
    // A typed number counts at the next click.
    f->chk1[1]->click();
    // B is still ticked from the last step, so its typed 10 joins the sum: 5 + 10 + 7 = 22. The
    // total is added up from the boxes' text, not from the files' counts.
    f->txtwcnt[2]->setText("10");
    f->chk1[3]->click();
    EXPECT_EQ(f->txtwcnt[0]->text(), "22");

    f->chkall->click();
    // Ticking all reads the counts afresh, so the typed 10 gives way to 0 and the total is 5 + 7 =
    // 12.
    EXPECT_EQ(f->txtwcnt[0]->text(), "12");
    EXPECT_EQ(f->txtwcnt[2]->text(), "0");
    // A was ticked by the box for all, so this click unticks it and takes 5 from 12. The box for
    // all stays ticked although one letter is now out.
    f->chk1[1]->click();
    EXPECT_TRUE(f->chkall->isChecked());
    EXPECT_EQ(f->txtwcnt[0]->text(), "7");
    f->mnuclear->trigger();
    // Index 0 is the total, 1 to 26 are the letters; the ticks below start at 1.
    for (int i = 0; i <= 26; ++i) EXPECT_EQ(f->txtwcnt[size_t(i)]->text(), "") << i;
    for (int i = 1; i <= 26; ++i) EXPECT_FALSE(f->chk1[size_t(i)]->isChecked()) << i;
    EXPECT_FALSE(f->chkall->isChecked());
    EXPECT_EQ(f->clickGuard(), f0603sel::ClickGuard::Open);
}

TEST_F(DictExtras, AllTotalsWithoutWordFiles) {
    context->requestDictionaryWindow(openerWindow(), DictWindow::TotalWords);
    f0603sel* f = Forms::find<f0603sel>();
    f->chkall->click();
    for (int i = 1; i <= 26; ++i) {
        EXPECT_EQ(f->txtwcnt[size_t(i)]->text(), "0") << i;
        EXPECT_TRUE(f->chk1[size_t(i)]->isChecked()) << i;
    }
    // After ticking all, a sum of zero leaves the total blank, unlike a single letter without a
    // file, which shows "0".
    EXPECT_EQ(f->txtwcnt[0]->text(), "");
    f->chkall->click();
    for (int i = 1; i <= 26; ++i) EXPECT_FALSE(f->chk1[size_t(i)]->isChecked()) << i;
    EXPECT_EQ(f->txtwcnt[1]->text(), "");
}

TEST_F(DictExtras, ADamagedLetterFileShowsAsDamagedInItsOwnLine) {
    writeFile(letterFile(u'c'), letterFileBytes({storedWord("cat"), storedWord("cow")}));
    QByteArray d = letterFileBytes({storedWord("dog"), storedWord("door")});
    // Record 1 carries the word count for the whole file, so changing this one field makes the
    // header claim 9 words over 2 records.
    putI32(d, DictWordRecord::oWordCount, 9);  // counts more words than the file holds
    writeFile(letterFile(u'd'), d);
    context->requestDictionaryWindow(openerWindow(), DictWindow::TotalWords);
    f0603sel* f = Forms::find<f0603sel>();
    ASSERT_TRUE(f);
    const QString damage = QStringLiteral("Damaged: C:\\quenbar\\dba\\dic\\tdic\\dwords.dat holds 2 records, its header says 9");

    clickOn(f->chkall);
    EXPECT_EQ(f->txtwcnt[3]->text(), "2");
    EXPECT_EQ(f->txtwcnt[4]->text(), "Damaged");
    EXPECT_EQ(f->txtwcnt[5]->text(), "0");
    // The damaged letter adds nothing and does not stop the others: the total is C's 2 alone.
    EXPECT_EQ(f->txtwcnt[0]->text(), "2");
    // Said in a box that lasts, naming the file, with the way on.
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join(u'|').toStdString();
    EXPECT_EQ(dialogs->messages(), QStringList{LetterDamageWayOn(damage)});

    // The second click on the box for all unticks the letters, so D can then be ticked by itself
    // and its damage met without another letter's count.
    clickOn(f->chkall);
    clickOn(f->chk1[4]);
    EXPECT_EQ(f->txtwcnt[4]->text(), "Damaged");
    EXPECT_EQ(f->txtwcnt[0]->text(), "0");
    // Counting a damaged file must not repair or rewrite it.
    EXPECT_EQ(fileBytes(letterFile(u'd')), d);
}

TEST_F(DictExtras, ALettersOptionListsItsWordsEveryTime) {
    writeFile(letterFile(u'b'), letterFileBytes({storedWord("ball"), storedWord("bat")}));
    context->requestDictionaryWindow(openerWindow(), DictWindow::TotalWords);
    f0603sel* f = Forms::find<f0603sel>();
    for (int k = 0; k < 2; ++k) {
        f->opt1[2]->click();
        f1310dsp* data = Forms::find<f1310dsp>();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->txttitle->text(), "Bb");
        EXPECT_FALSE(data->model().examples);
        EXPECT_TRUE(data->txtmsg->toPlainText().contains("ball"));
        // The option is released after use so that the same letter can be asked for again in the
        // second round.
        EXPECT_FALSE(f->opt1[2]->isChecked());
        // The viewer is unloaded so that the second round has to open its own; otherwise find
        // could return this one and the check would prove nothing.
        Forms::unload(data);
    }
    // The menu item works as a switch: the first trigger hides the option and the second brings it
    // back.
    f->mnulow1->trigger();
    EXPECT_TRUE(f->opt1[5]->isHidden());
    f->mnulow1->trigger();
    EXPECT_FALSE(f->opt1[5]->isHidden());
}

// --- grammar text ------------------------------------------------------------------------

TEST_F(DictExtras, GrammarWordsReplaceTheReadersText) {
    f0601dic* dic = Forms::show<f0601dic>(*context);
    // The reader gets a title and text of its own first, so the comparison below shows that both
    // are replaced and not added to.
    context->reader().setTitle("Lesson 1");
    context->reader().setText("Some other text\r\n");
    dic->mnugwords->trigger();
    // The second trigger shows that the text does not double, while the reader is still asked for
    // each time.
    dic->mnugwords->trigger();
    EXPECT_EQ(context->reader().title(), "Some Important Words of Grammar");
    EXPECT_EQ(context->reader().text(), GrammarText());
    EXPECT_EQ(asked, (QList<AppContext::Application>{AppContext::Application::Reader, AppContext::Application::Reader}));
}

// --- LANGUAGES MENU and its pop-up ------------------------------------------------------

TEST_F(DictExtras, TheLanguagesMenuMakesItsFileAndRenames) {
    f0601dic* dic = Forms::show<f0601dic>(*context);
    dic->mnuregi[21]->trigger();
    f0609lan* f = languages();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->opener(), 1);
    // 5200 bytes are 52 records of 100, made when the window first opens without a file.
    EXPECT_EQ(fileBytes(lang::kFile).size(), 5200);
    EXPECT_EQ(f->chk1[7]->text(), "7. Regional07");
    EXPECT_EQ(f->lblLabels1->text(), "LIST OF REGIONAL LANGUAGES");
    EXPECT_FALSE(f->mnusavelist->isEnabled());
    EXPECT_TRUE(f->txtwcnt[1]->isHidden());
    f->mnulist->trigger();
    // The edit box starts with the number in front of the name, as the check box shows it.
    EXPECT_EQ(f->txtwcnt[1]->text(), "1. Regional01");
    EXPECT_TRUE(f->mnusavelist->isEnabled());
    f->txtwcnt[5]->selectAll();
    QTest::keyClicks(f->txtwcnt[5], "Tamil");
    f->mnusavelist->trigger();
    EXPECT_EQ(record(lang::kFile, 100, 5).mid(2, 30), padded("Tamil", 30));
    // Renaming changes the name field at offset 2, while the field at offset 68 still reads
    // "regio05", so the language keeps its fixed key.
    EXPECT_EQ(record(lang::kFile, 100, 5).mid(68, 10), padded("regio05", 10));
    // The file holds "Tamil" without a number, and the list puts the "5. " in front when it shows
    // the name.
    EXPECT_EQ(f->chk1[5]->text(), "5. Tamil");
    EXPECT_TRUE(f->txtwcnt[5]->isHidden());
    EXPECT_FALSE(f->mnusavelist->isEnabled());

    QFile::remove(host(lang::kFile));
    f->mnulist->trigger();
    const QString missing = "Regional Languages File ( C:\\quenbar\\dba\\fat\\langs001.dat ) Not Found";
    // This is the one message of the whole test, so the earlier creation of the file must have
    // been silent.
    EXPECT_EQ(dialogs->messages(), QStringList{missing});
}

// Space on a language opens its pop-up; Esc there is Cancel, and the language's box reads as it
// did before: the box opens the pop-up, it is not a choice the user made.
TEST_F(DictExtras, CancellingTheLanguagePopUpLeavesTheLanguagesBoxAsItWas) {
    f0601dic* dic = Forms::show<f0601dic>(*context);
    dic->mnuregi[21]->trigger();
    ASSERT_TRUE(languages());
    QCheckBox* box = languages()->chk1[5];
    ASSERT_FALSE(box->isChecked());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    processEvents();
    f0610add* pop = Forms::find<f0610add>();
    ASSERT_TRUE(pop);
    // Space toggles a focused check box by itself, so the form has to take the tick back before
    // the pop-up is answered, not just on Cancel.
    EXPECT_FALSE(box->isChecked()) << "checked while the pop-up asks";
    QTest::keyClick(pop, Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(Forms::find<f0610add>());
    ASSERT_TRUE(languages());
    EXPECT_FALSE(box->isChecked()) << "the Cancel left the language's box checked";
}

TEST_F(DictExtras, AddFromTheDictionaryFillsAnItemAndItsFoldersAreRead) {
    // The first media name of a stored word goes to row 21, which is why the sound is looked for
    // in txt3[21] and chkline[21] below.
    writeFile(letterFile(u'a'), letterFileBytes({storedWord("apple", {"apple.wav"})}));
    f0601dic* dic = Forms::show<f0601dic>(*context);
    typeInto(dic->cmbword, "apple");
    QTest::mouseClick(dic->lblsearch, Qt::LeftButton);
    ASSERT_EQ(dic->txt3[21]->text(), "apple.wav");
    dic->mnuregi[21]->trigger();
    languages()->chk1[5]->click();
    f0610add* pop = Forms::find<f0610add>();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->windowTitle(), "Language");
    EXPECT_EQ(pop->language(), 5);
    EXPECT_EQ(pop->opener(), 1);
    EXPECT_EQ(pop->caption(), "5. Regional05");
    // In the pop-up lbl1[0] is Add, lbl1[1] Library and lbl1[2] Cancel. Add closes both the pop-up
    // and the menu behind it.
    clickOn(pop->lbl1[0]);
    processEvents();
    EXPECT_FALSE(languages());
    EXPECT_FALSE(Forms::find<f0610add>());
    EXPECT_EQ(dic->mnuregi[1]->text(), "5. Regional05");
    EXPECT_TRUE(dic->mnuregi[1]->isVisible());
    // Adding language 5 must have made Regional5 under all five roots, with one folder for each
    // letter.
    for (const char* root : {"1Audios", "2Docs", "3Pictures", "5Videos", "3Audios"})
        EXPECT_EQ(QDir(host(QStringLiteral("C:\\quenbar\\%1\\Dictionary\\Regional5").arg(root))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 26) << root;

    // A sound put there by hand is what the dictionary plays for the ticked item, and what the
    // reader's grid finds for language 5.
    const QString sound = "C:\\quenbar\\1Audios\\Dictionary\\Regional5\\awords\\apple.wav";
    // Four bytes are enough, because the test checks which path is asked for and plays nothing.
    writeFile(sound, "RIFF");
    QList<QString> viewers;
    QObject::connect(context.get(), &AppContext::viewerRequested, context.get(),
                     [&viewers](AppContext::Viewer, const QString& path, const QString&, bool) { viewers << path; });
    dic->mnuregi[1]->trigger();
    dic->chkline[21]->setChecked(true);
    // In Qt setChecked does not emit clicked, so the handler is called by hand after the box is
    // set.
    dic->chkline_Click(21);
    EXPECT_EQ(dialogs->messages(), QStringList{});
    EXPECT_EQ(viewers, QList<QString>{sound});
    // The text goes in as the language number and comes back as the path of the sound, with 0 as
    // the result when one is found.
    QString text = "5";
    EXPECT_EQ(GetWordAudio("apple", text), 0);
    EXPECT_EQ(text, sound);

    // Library hides it; Cancel leaves the menu open.
    dic->mnuregi[21]->trigger();
    languages()->chk1[5]->click();
    clickOn(Forms::find<f0610add>()->lbl1[1]);
    processEvents();
    EXPECT_FALSE(dic->mnuregi[1]->isVisible());
    dic->mnuregi[21]->trigger();
    languages()->chk1[5]->click();
    clickOn(Forms::find<f0610add>()->lbl1[2]);
    processEvents();
    EXPECT_TRUE(languages());
    EXPECT_FALSE(Forms::find<f0610add>());

    // The dictionary closed meanwhile: the menu and its pop-up go with it, nothing left to add from.
    languages()->chk1[5]->click();
    ASSERT_TRUE(Forms::find<f0610add>());
    Forms::unload(dic);
    // Events are run twice so that a close queued during the first round is carried out in the
    // second.
    processEvents();
    processEvents();
    EXPECT_FALSE(Forms::find<f0609lan>());
    EXPECT_FALSE(Forms::find<f0610add>());
}

TEST_F(DictExtras, FromTheReaderAddTicksUnticksAndLibraryResets) {
    struct Step { int language; int label; const char* caption; bool ticked; };
    // The reader's state carries over between the steps: Add ticks 5, the same Add again unticks
    // it but keeps the caption, Add for 7 changes both, and Library puts back the neutral caption
    // and removes the tick.
    for (const Step& s : {Step{5, 0, "5. Regional05", true}, Step{5, 0, "5. Regional05", false},
                          Step{7, 0, "7. Regional07", true}, Step{7, 1, "&Regional?", false}}) {
        context->requestDictionaryWindow(openerWindow(), DictWindow::ReaderLanguages);
        ASSERT_TRUE(languages());
        // Opener 2 stands for the reader and 1 for the dictionary; it is handed on to the pop-up,
        // where it decides who receives the choice.
        EXPECT_EQ(languages()->opener(), 2);
        languages()->chk1[size_t(s.language)]->click();
        f0610add* pop = Forms::find<f0610add>();
        EXPECT_EQ(pop->opener(), 2);
        clickOn(pop->lbl1[size_t(s.label)]);
        processEvents();
        EXPECT_FALSE(languages());
        EXPECT_EQ(context->reader().regionalCaption(), s.caption);
        EXPECT_EQ(context->reader().regionalTicked(), s.ticked);
    }
}

// --- PRONUNCIATION -----------------------------------------------------------------------

// The side windows reach the E-DICTIONARY's word through the context, only while it is loaded.
TEST_F(DictExtras, TheDictionarysWordIsInTheContextWhileItIsLoaded) {
    EXPECT_EQ(dictionaryWord(*context), nullptr);
    f0601dic* dic = Forms::show<f0601dic>(*context);
    // The addresses are compared because the context must give the dictionary's own model and not
    // a copy; the side windows write into it.
    ASSERT_EQ(dictionaryWord(*context), &dic->model());
    clickOn(dic->p[1]);
    f0608key* k = Forms::find<f0608key>();
    ASSERT_TRUE(k);
    // The keyboard opens at the place the dictionary gave its word, beside row 4's text.
    ASSERT_TRUE(dic->model().keyboardPlace);
    EXPECT_EQ(dic->model().keyboardPlace->rowText, dic->txt3[4]->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(dic->model().keyboardPlace->form, dic->size());
    clickOn(k->p[5]);
    EXPECT_EQ(dictionaryWord(*context)->txtpicno[1], "p05");

    dic->mnuwords[2]->trigger();
    ASSERT_TRUE(abbreviations());
    // A QPointer turns null when its widget is deleted, so the windows can still be asked about
    // after the unload, where a plain pointer would dangle.
    const QPointer<f0608key> keys(k);
    const QPointer<f0607gra> abbrs(abbreviations());
    ASSERT_TRUE(Forms::unload(dic));
    processEvents();
    EXPECT_EQ(dictionaryWord(*context), nullptr);
    // The keyboard and ABBREVIATIONS go with the dictionary they stand over: nothing is left to
    // write into a word that is gone.
    EXPECT_TRUE(keys.isNull());
    // ABBREVIATIONS may still exist as an object for a moment, but it must not be visible and must
    // no longer count as loaded.
    EXPECT_TRUE(abbrs.isNull() || !abbrs->isVisible());
    EXPECT_FALSE(Forms::isLoaded<f0607gra>());

    // A dictionary opened again starts from a fresh word.
    dic = Forms::show<f0601dic>(*context);
    EXPECT_EQ(dictionaryWord(*context), &dic->model());
    // "0" marks an empty slot. The p05 written before the unload must not come back.
    EXPECT_EQ(dic->model().txtpicno[1], "0");
}

TEST_F(DictExtras, TheKeyboardWritesTheSlotsOfTheDictionary) {
    f0601dic* dic = Forms::show<f0601dic>(*context);
    clickOn(dic->p[1]);
    f0608key* k = Forms::find<f0608key>();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), "PHONETIC SYMBOLS");
    // The keyboard starts at the slot that was clicked in the dictionary's picture strip, and
    // moves on by one after a key is written.
    EXPECT_EQ(k->nextSlot(), 1);
    clickOn(k->p[5]);
    clickOn(k->p[12]);
    EXPECT_EQ(dic->model().txtpicno[1], "p05");
    EXPECT_EQ(dic->model().txtpicno[2], "p12");
    EXPECT_EQ(k->nextSlot(), 3);
    // Key 67 steps back: from next slot 3 it returns to slot 2, replaces p12 with p58 and leaves 2
    // as the next slot to write.
    clickOn(k->p[67]);
    EXPECT_EQ(dic->model().txtpicno[2], "p58");
    EXPECT_EQ(k->nextSlot(), 2);

    clickOn(dic->p[30]);
    EXPECT_EQ(k->nextSlot(), 30);
    clickOn(k->p[7]);
    // Slot 30 is the last. Once it is filled the next slot is 31, and a further key is ignored:
    // p07 stays and the position does not move.
    clickOn(k->p[8]);
    EXPECT_EQ(dic->model().txtpicno[30], "p07");
    EXPECT_EQ(k->nextSlot(), 31);
    clickOn(dic->p[1]);
    // At slot 1 there is nothing to step back to, so key 67 changes neither the position nor the
    // p05 already there.
    clickOn(k->p[67]);
    EXPECT_EQ(k->nextSlot(), 1);
    EXPECT_EQ(dic->model().txtpicno[1], "p05");

    // Every key is heard by a name a reader can say: a lone combining mark is named.
    for (int key = 1; key <= 67; ++key) {
        const QString name = k->p[size_t(key)]->accessibleName();
        ASSERT_FALSE(name.isEmpty()) << key;
        // A single non-spacing mark has no letter to stand on and cannot be read aloud by itself,
        // so a name of that kind counts as missing.
        EXPECT_FALSE(name.size() == 1 && name.at(0).category() == QChar::Mark_NonSpacing) << key;
    }
    EXPECT_EQ(k->p[63]->accessibleName(), "tilde above");
    clickOn(k->p[63]);
    // The next slot was still 1, so this key overwrites p05, and the dictionary's picture takes
    // the key's spoken name with its own slot number in front.
    EXPECT_EQ(dic->model().txtpicno[1], "p63");
    EXPECT_EQ(dic->p[1]->accessibleName(), "Pronunciation 1: tilde above");
}
