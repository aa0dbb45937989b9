// DOCUMENTS and TABLES as their openers and users drive them: listing, picking, our rich-text
// reader and writer, "&Save" into the fixed file, and the grid of a table file.
#include "fixture.h"
#include "waitsoon.h"
#include "widgettools.h"

#include "media/fexeltbl.h"
#include "media/fwordpad.h"
#include "media/installdocviewers.h"
#include "media/rtftext.h"
#include "platform/ui/forms.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "suite/minstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace plat;

namespace {
// Rich text counts sizes in half points, so fs24 is 12 points and fs36 is 18. The colour table's
// first entry is empty, which makes cf1 the red one. The question mark after each u number is the
// stand-by character for older readers and must be skipped, and the generator group must leave no
// text in the document.
const QByteArray kRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n{\\*\\generator Writer 1.0;}\\viewkind4\\uc1\r\n"
    "\\pard\\f0\\fs24 Plain {\\b bold} and {\\i italic}, caf\\'e9 na\\u239?ve \\u8364? {\\b\\i both}\\par\r\n"
    "\\pard\\qc\\f1\\fs36\\cf1 Big \\{brace\\}\\par\r\n}\r\n";
// Saving goes to this one path whichever document was picked, so a test can tell a save happened
// by looking here, and has to remove the file before it checks for the next one.
const QString kSaved = QString::fromLatin1(fwordpad::kSaveFile);

QTextCharFormat formatOf(const QTextDocument* doc, const QString& word) {
    const QTextCursor found = doc->find(word);
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    QTextCursor at(const_cast<QTextDocument*>(doc));
    // A cursor reports the format of the character before it, so it is put at the end of the word
    // found; at the word's start it would report the text in front. The const_cast serves the
    // cursor's constructor, and nothing is changed through it.
    at.setPosition(found.selectionEnd());
    return at.charFormat();
}

// What the sample shows, however it got into the document.
void expectSample(const QTextDocument* doc) {
    // The second paragraph is read further down, so the check stops here if there is none. An
    // ASSERT in a helper leaves the helper alone; the calling test runs on.
    ASSERT_GE(doc->blockCount(), 2);
    EXPECT_EQ(doc->begin().text(), QStringLiteral("Plain bold and italic, café naïve € both"));
    EXPECT_EQ(formatOf(doc, "bold").fontWeight(), QFont::Bold);
    // Bold is switched on inside a group, so it has to end with the group's brace and must not mix
    // with the italic that comes later in the line.
    EXPECT_FALSE(formatOf(doc, "bold").fontItalic());
    EXPECT_TRUE(formatOf(doc, "italic").fontItalic());
    EXPECT_NE(formatOf(doc, "Plain").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(doc, "both").fontItalic());
    EXPECT_EQ(formatOf(doc, "both").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, "Plain").fontPointSize(), 12);
    const QTextBlock second = doc->begin().next();
    EXPECT_EQ(second.text(), QStringLiteral("Big {brace}"));
    // The alignment value can carry vertical flags too; the mask leaves the horizontal part to
    // compare.
    EXPECT_EQ(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat big = formatOf(doc, "Big");
    EXPECT_EQ(big.fontPointSize(), 18);
    EXPECT_EQ(big.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    EXPECT_EQ(big.foreground().color(), QColor(255, 0, 0));
}

QAction* action(QWidget* w, const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }

// Each test starts with the window open and empty, one readable sample and the folder that saving
// needs, which a save does not make by itself.
class DocumentsTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\docs"));
        makeDirs(QStringLiteral("C:\\e-folder\\Formats"));
        writeFile(QStringLiteral("C:\\docs\\sample.rtf"), kRtf);
        w = Forms::showOver<fwordpad>(openerWindow());
    }
    // Listing and choosing are separate steps, as listing alone opens nothing. A path picked twice
    // is listed twice, because it is added without looking for an earlier entry.
    void pick(const QString& path) {
        w->cmbdoc->addItem(path);
        choose(w->cmbdoc, path);
    }
    QString shown() const { return w->olewpad->toPlainText(); }
    // Points at the window now open. Once a test has closed that window the pointer is stale, and
    // it has to be set again from Forms before further use.
    fwordpad* w = nullptr;
};
} // namespace

TEST_F(DocumentsTest, FreshWindowShowsTheEmptyDesignDocument) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DOCUMENTS"));
    EXPECT_EQ(w->lbl[2]->text(), QStringLiteral("Double Click The Below Document"));
    EXPECT_EQ(w->olewpad->document()->blockCount(), 1);
    EXPECT_TRUE(shown().isEmpty());
    // Applies to text typed into the empty document; a rich-text file brings its own sizes.
    EXPECT_EQ(w->olewpad->currentCharFormat().fontPointSize(), 11);
    // The count-down runs from the moment the window opens, without an opener having set a period.
    EXPECT_TRUE(w->cd->countdown.Timerorv.isActive());
}

TEST_F(DocumentsTest, RichTextShowsItsLooksAndKeepsThemThroughSaveAndReopen) {
    pick(QStringLiteral("C:\\docs\\sample.rtf"));
    expectSample(w->olewpad->document());

    // A longer old file at the target: the save replaces it whole.
    writeFile(kSaved, QByteArray(20000, 'x'));
    action(w, "mnusave")->trigger();
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
    const QByteArray saved = fileBytes(kSaved);
    EXPECT_TRUE(saved.startsWith("{\\rtf1"));
    EXPECT_TRUE(saved.endsWith("}\r\n"));
    // Any leftover of the 20000 bytes would show up here, which a save written over the old file
    // without cutting it would leave behind.
    EXPECT_FALSE(saved.contains("xxx"));
    // é goes out as a one-byte escape, so the file itself stays plain ASCII at that place and
    // reads the same in any rich-text program.
    EXPECT_TRUE(saved.contains("caf\\'e9"));

    action(w, "mnuback")->trigger();
    // Closing is finished by the event loop, so events are run before the test asks whether the
    // window is gone.
    processEvents();
    ASSERT_FALSE(Forms::isLoaded<fwordpad>());
    w = Forms::showOver<fwordpad>(openerWindow());
    // A reopened window starts with an empty list, so the saved file has to be picked like any
    // other.
    EXPECT_EQ(w->cmbdoc->count(), 0);
    pick(kSaved);
    expectSample(w->olewpad->document());
    // Written again unchanged: the writer and reader agree.
    EXPECT_EQ(writeRtf(*w->olewpad->document()), saved);
}

// Typed changes are asked about on every way out the user takes; Cancel keeps them on show, No
// drops them, Yes saves them. The period's end closes without a question and saves them.
TEST_F(DocumentsTest, TypedChangesAreAskedAboutOnEveryWayOutAndSavedAtThePeriodsEnd) {
    // Gets a window with unsaved typing, opening a new one when the last way out closed it. An
    // ASSERT here ends just this lambda, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    // Clearing the boxes last keeps earlier questions out of the counts.
    const auto typeInto = [this] {
        if (!Forms::isLoaded<fwordpad>()) w = Forms::showOver<fwordpad>(openerWindow());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->olewpad->setFocus();
        QTest::keyClicks(w->olewpad, QStringLiteral("typed"));
        dialogs->asked.clear();
    };
    // The actions capture the test and read w when they run, so they work on whichever window is
    // open by then. Picking another document is the one way that leaves the window up.
    const struct {
        const char* name;
        std::function<void()> leave;
        bool closes;
    } ways[] = {
        {"Esc", [this] { QTest::keyClick(w->olewpad, Qt::Key_Escape); }, true},
        {"Back", [this] { action(w, "mnuback")->trigger(); }, true},
        {"title bar", [this] { w->close(); }, true},
        {"another document", [this] { pick(QStringLiteral("C:\\docs\\sample.rtf")); }, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(typeInto());
        dialogs->answer(vbCancel);
        way.leave();
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
        ASSERT_TRUE(Forms::isLoaded<fwordpad>());
        EXPECT_TRUE(shown().contains(QStringLiteral("typed")));
        if (!way.closes) {
            // Cancel also takes back the pick: nothing was chosen in this fresh window before, so
            // the list returns to no selection and does not show a name whose document is not on
            // view.
            EXPECT_EQ(w->cmbdoc->currentIndex(), -1);
        }
        // After Cancel the text still counts as changed, so the same way out must ask a second
        // time; that question is answered No.
        dialogs->asked.clear();
        dialogs->answer(vbNo);
        way.leave();
        processEvents();
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
        EXPECT_EQ(Forms::isLoaded<fwordpad>(), !way.closes);
        if (!way.closes) {
            expectSample(w->olewpad->document());
        }
        // Neither Cancel nor No may write. The file did not exist before the loop, so its absence
        // covers both answers in each turn.
        EXPECT_FALSE(QFileInfo::exists(host(kSaved)));
    }

    ASSERT_NO_FATAL_FAILURE(typeInto());
    // The last way left the window open on the sample, so this Yes saves the sample with the
    // typing in it, to the fixed file.
    dialogs->answer(vbYes);
    QTest::keyClick(w->olewpad, Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<fwordpad>());
    EXPECT_TRUE(fileBytes(kSaved).contains("typed"));

    // Saved, nothing is asked.
    QFile::remove(host(kSaved));
    ASSERT_NO_FATAL_FAILURE(typeInto());
    action(w, "mnusave")->trigger();
    dialogs->asked.clear();
    action(w, "mnuback")->trigger();
    processEvents();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(Forms::isLoaded<fwordpad>());

    // The file from the save before is removed, so that finding the typed text below can come from
    // the period's end alone.
    QFile::remove(host(kSaved));
    ASSERT_NO_FATAL_FAILURE(typeInto());
    w->cd->countdown.startPeriod(QStringLiteral("1"));
    // The timer's routine is called directly, so a one-minute period passes without waiting. The
    // window closes itself on the way, so the loop asks whether it is still loaded before touching
    // it again; the limit of ten ends the test if it stays open.
    for (int tick = 0; tick < 10 && Forms::isLoaded<fwordpad>(); ++tick) w->cd->countdown.Timerorv_Timer();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<fwordpad>());
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(fileBytes(kSaved).contains("typed"));
}

// At the period's end a save that fails says why, and the window stays with the text: nothing
// typed goes with it. Its ways out ask from then on.
TEST_F(DocumentsTest, APeriodsEndWhoseSaveFailsKeepsTheWindowAndTheText) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Clicks and types through the widget that has the focus, as a user would, so the test also
    // fails if the pane doesn't take the keys.
    QTest::mouseClick(w->olewpad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(QApplication::focusWidget(), w->olewpad);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed in the period"));
    // Taking the folder away is what makes the save fail: a save answers with a box here and does
    // not make the folder again.
    ASSERT_TRUE(QDir(host("C:\\e-folder\\Formats")).removeRecursively());
    w->cd->countdown.startPeriod(QStringLiteral("1"));
    // Stops at the first box. The bound keeps a period that fails to end from looping on.
    for (int tick = 0; tick < 5 && dialogs->asked.empty(); ++tick) fireTimer(&w->cd->countdown.Timerorv);
    processEvents();
    ASSERT_TRUE(Forms::isLoaded<fwordpad>());
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Document Not Saved ( C:\\e-folder\\Formats\\dummyrtf2.rtf ): the folder "
                                         "C:\\e-folder\\Formats does not exist")});
    EXPECT_TRUE(shown().contains(QStringLiteral("typed in the period")));
    // The popup is where a good save says "Saved", so it has to stay empty after a failed one.
    EXPECT_TRUE(popup->shown.isEmpty());

    dialogs->asked.clear();
    dialogs->answer(vbCancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    ASSERT_TRUE(Forms::isLoaded<fwordpad>());
    // With the folder back, the same text can be saved: Yes writes it and the window closes, so
    // the failure has lost nothing.
    makeDirs(QStringLiteral("C:\\e-folder\\Formats"));
    dialogs->answer(vbYes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<fwordpad>());
    EXPECT_TRUE(fileBytes(kSaved).contains("typed in the period"));
}

// A save that fails names the file and its cause, and keeps the text unsaved on show.
TEST_F(DocumentsTest, AFailedSaveNamesTheFileAndItsCause) {
    // The fixed part of the message. Checking it apart from the cause shows that the user gets
    // both the file and the reason.
    const QString named = QStringLiteral("Document Not Saved ( C:\\e-folder\\Formats\\dummyrtf2.rtf ): ");
    // Each case breaks the target, saves once and repairs it. The causes are told apart because
    // the user has to do something different about each of them.
    const struct {
        const char* name;
        std::function<bool()> spoil;  // false: this file system can't make the fault
        std::function<void()> mend;
        QString cause;
    } cases[] = {
        {"no folder", [this] { return QDir(host("C:\\e-folder\\Formats")).removeRecursively(); },
         [this] { makeDirs(QStringLiteral("C:\\e-folder\\Formats")); },
         QStringLiteral("the folder C:\\e-folder\\Formats does not exist")},
        {"a folder at its place", [this] { return QDir().mkpath(host(kSaved)); },
         [this] { QDir(host(kSaved)).removeRecursively(); }, QStringLiteral("A folder stands at its place")},
        {"a full disk", [] { setFreeDiskBytes(10); return true; }, [] { setFreeDiskBytes(-1); },
         QStringLiteral("No space left on device")},
    };
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->olewpad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(QApplication::focusWidget(), w->olewpad);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kept on show"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->asked.clear();
        ASSERT_TRUE(c.spoil());
        action(w, "mnusave")->trigger();
        // Repaired before the checks, so a failed ASSERT can't leave the folder missing or the
        // disk limit set for what runs next.
        c.mend();
        ASSERT_EQ(dialogs->messages().size(), 1);
        const QString said = dialogs->messages()[0];
        EXPECT_TRUE(said.startsWith(named)) << said.toStdString();
        // Prefix and ending could overlap or the cause be blank; a message longer than the prefix
        // by more than three characters shows that a reason follows it.
        EXPECT_GT(said.size(), named.size() + 3) << said.toStdString();
        EXPECT_TRUE(said.endsWith(c.cause)) << said.toStdString();
        // The file is named once, so the cause must not repeat it. The next check keeps the host's
        // real path out of the message: users know the file by its drive letter.
        EXPECT_EQ(said.count(QStringLiteral("dummyrtf2.rtf")), 1) << said.toStdString();
        EXPECT_FALSE(said.contains(drivesRoot())) << said.toStdString();
        // Still marked as changed, which is what makes the ways out ask about it; a save that
        // cleared the mark before it succeeded would let the text go without a question.
        EXPECT_TRUE(w->olewpad->document()->isModified());
        EXPECT_EQ(shown(), QStringLiteral("kept on show"));
        EXPECT_TRUE(popup->shown.isEmpty());
    }
}

// Listed by a period as timed teaching lists it: once the user comes to the window, what they
// type goes into the document, not into the period's minutes.
TEST_F(DocumentsTest, OpensWithTheKeysInTheText) {
    InstallDocumentViewers(*context);
    // The window from the fixture is already up, and the request reuses it. The document is listed
    // and not opened, so the digits typed below are the whole text of the pane.
    context->requestViewer(openerWindow(), AppContext::Viewer::Documents, QStringLiteral("C:\\docs\\sample.rtf"), QStringLiteral("3"), true);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(w->cd->txtorv->text(), QStringLiteral("3"));
    // The box and the count-down's own value are checked apart, because a key that reached the box
    // would change the period as well.
    EXPECT_EQ(w->cd->countdown.txtorv(), QStringLiteral("3"));
    EXPECT_EQ(shown(), QStringLiteral("12"));
}

TEST_F(DocumentsTest, SaveFollowsNoLinkAndNeedsItsFolder) {
    writeFile(QStringLiteral("C:\\docs\\other.txt"), "someone else's");
    // A link stands where the save will go. Writing through it would overwrite a file the user
    // never chose, so the save has to replace the link with a file of its own.
    ASSERT_TRUE(QFile::link(host("C:\\docs\\other.txt"), host("C:\\e-folder\\Formats") + "/dummyrtf2.rtf"));
    w->olewpad->setPlainText(QStringLiteral("typed"));
    action(w, "mnusave")->trigger();
    EXPECT_EQ(fileBytes(QStringLiteral("C:\\docs\\other.txt")), QByteArray("someone else's"));
    EXPECT_FALSE(QFileInfo(host(kSaved)).isSymLink());
    EXPECT_TRUE(fileBytes(kSaved).contains("typed"));

    QDir(host("C:\\e-folder\\Formats")).removeRecursively();
    popup->shown.clear();
    dialogs->asked.clear();
    action(w, "mnusave")->trigger();
    EXPECT_TRUE(popup->shown.isEmpty());
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Document Not Saved ( C:\\e-folder\\Formats\\dummyrtf2.rtf ): ")))
        << dialogs->messages()[0].toStdString();
    // The missing folder is reported and not made, so a wrong place is noticed and doesn't turn
    // into a new folder.
    EXPECT_FALSE(QFileInfo::exists(host("C:\\e-folder\\Formats")));
    EXPECT_EQ(w->SaveDocument(QStringLiteral("   ")), 0);
}

// On a data root as the set-up program prepares it, with nothing made by hand.
class FreshRootDocuments : public SuiteTest {};

TEST_F(FreshRootDocuments, SaveWritesTheTypedDocumentAndSaysSaved) {
    const InstallReport made = InstallData();
    // Set-up reports its problems in words, and they are printed here, since a failure would
    // otherwise show up later as a save that did nothing.
    ASSERT_TRUE(made.ok) << made.problems.join("; ").toStdString();
    fwordpad* w = Forms::showOver<fwordpad>(openerWindow());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->olewpad->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(QApplication::focusWidget(), w->olewpad);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed on a fresh root"));
    QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
    // An open menu is a popup window of its own, so the second key goes to it and not to the main
    // window. Alt+F and then S is the path a keyboard user takes to the save.
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_S);
    processEvents();
    EXPECT_TRUE(fileBytes(kSaved).contains("typed on a fresh root"));
    EXPECT_EQ(popup->shown, QStringList{QStringLiteral("     Saved ")});
}

TEST_F(DocumentsTest, KindsReadAndKindsKept) {
    writeFile(QStringLiteral("C:\\docs\\page.htm"), "<html><body><p><b>Hi</b> there</p></body></html>");
    writeFile(QStringLiteral("C:\\docs\\note.txt"), "caf\xe9 au lait");
    writeFile(QStringLiteral("C:\\docs\\letter.docx"), QByteArray("PK\x03\x04 zipped"));
    writeFile(QStringLiteral("C:\\docs\\old.doc"), "\xd0\xcf\x11\xe0 binary");
    writeFile(QStringLiteral("C:\\docs\\sheet.xlsx"), "PK");
    // The length is given because the literal holds a NUL; without it the array would end after
    // the first letter and the file would look like good text.
    writeFile(QStringLiteral("C:\\docs\\odd.txt"), QByteArray("a\0b", 3));

    pick(QStringLiteral("C:\\docs\\page.htm"));
    EXPECT_EQ(shown(), QStringLiteral("Hi there"));
    EXPECT_EQ(formatOf(w->olewpad->document(), "Hi").fontWeight(), QFont::Bold);
    pick(QStringLiteral("C:\\docs\\note.txt"));
    // The byte E9 was written alone, so this shows the plain-text path using the one-byte fallback
    // when the file is not UTF-8.
    EXPECT_EQ(shown(), QStringLiteral("café au lait"));

    // A file the window can't read empties the pane, which says why, as the box over it does:
    // the document before is not left on show under the new name.
    writeFile(QStringLiteral("C:\\docs\\empty.rtf"), QByteArray());
    // The first three are refused for their extension, which the message names; odd.txt has a
    // readable extension and is refused for the NUL inside it, and empty.rtf for its size.
    const struct {
        const char* path;
        const char* why;
    } refused[] = {
        {"C:\\docs\\letter.docx", "a .docx file has no reader here (rich text, HTML and plain text are read)"},
        {"C:\\docs\\old.doc", "a .doc file has no reader here (rich text, HTML and plain text are read)"},
        {"C:\\docs\\sheet.xlsx", "a .xlsx file has no reader here (rich text, HTML and plain text are read)"},
        {"C:\\docs\\odd.txt", "the file is not text: it is damaged or of another kind"},
        {"C:\\docs\\empty.rtf", "the file is empty"},
    };
    for (const auto& c : refused) {
        // A readable document is put on show first. Without it the pane would already be empty
        // from the last case, and the check that a refusal clears it would prove nothing.
        pick(QStringLiteral("C:\\docs\\note.txt"));
        ASSERT_EQ(shown(), QStringLiteral("café au lait"));
        dialogs->asked.clear();
        pick(QLatin1String(c.path));
        const QString said = QStringLiteral("Document Can Not Be Read: ( ") + QLatin1String(c.path) + QStringLiteral(" ) ") + QLatin1String(c.why);
        EXPECT_EQ(dialogs->messages(), QStringList{said}) << c.path;
        EXPECT_TRUE(shown().isEmpty()) << c.path;
        // An edit pane shows its placeholder while it holds no text, so the reason stays readable
        // after the box is closed.
        EXPECT_EQ(w->olewpad->placeholderText(), said) << c.path;
        EXPECT_EQ(w->cmbdoc->currentText(), QLatin1String(c.path));
    }
}

// Control characters are no text in rich text, raw or escaped: the reader drops them as the
// writer does, so a document read, saved and read again shows the same text.
TEST(RichTextReader, ControlCharactersAreNoText) {
    // The first case has a NUL inside, so its length of 17 is given by hand. The others carry the
    // characters as escapes: hex 01 and 1f, and u7 with its stand-by question mark, which must
    // vanish as well. A tab is the exception and stays.
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {QByteArray("{\\rtf1\\ansi a\0\x02" "b}", 17), QStringLiteral("ab")},
        {"{\\rtf1\\ansi a\\'01b\\'1f}", QStringLiteral("ab")},
        {"{\\rtf1\\ansi a\\u7?b}", QStringLiteral("ab")},
        {"{\\rtf1\\ansi a\\tab b}", QStringLiteral("a\tb")},
    };
    for (const auto& c : cases) {
        QTextDocument doc, again;
        ASSERT_TRUE(readRtf(c.rtf, doc)) << c.rtf.constData();
        EXPECT_EQ(doc.toPlainText(), c.text) << c.rtf.constData();
        // Reading the writer's own output back covers both directions: a control character let
        // through by either side would change the text here.
        ASSERT_TRUE(readRtf(writeRtf(doc), again));
        EXPECT_EQ(again.toPlainText(), c.text) << c.rtf.constData();
    }
}

TEST_F(DocumentsTest, MissingFileIsNamedAndThePaneSaysSo) {
    pick(QStringLiteral("C:\\docs\\sample.rtf"));
    pick(QStringLiteral("C:\\docs\\gone.rtf"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("File Not Found: ( C:\\docs\\gone.rtf )")});
    // The sample was on show before, so an empty pane means the earlier document was taken away
    // and is not standing under the missing file's name.
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(w->olewpad->placeholderText(), QStringLiteral("File Not Found: ( C:\\docs\\gone.rtf )"));
    // A readable one again: shown, and the pane no longer says why it is empty.
    pick(QStringLiteral("C:\\docs\\sample.rtf"));
    expectSample(w->olewpad->document());
    EXPECT_TRUE(w->olewpad->placeholderText().isEmpty());
}

// A period's document is shown only once read (picked in the list, the window up); one that
// can't be read leaves the window as it was and answers the period why.
TEST_F(DocumentsTest, APeriodsDocumentIsShownOnlyOnceRead) {
    InstallDocumentViewers(*context);
    // The fixture's window is closed first, so that the request has to decide by itself whether to
    // open one.
    Forms::unload(w);
    processEvents();
    writeFile(QStringLiteral("C:\\docs\\empty.rtf"), QByteArray());
    // The answer is the reason in words, and an empty string means the document is shown. The file
    // is read before a window is made, so a refused one must not leave an empty window behind.
    EXPECT_EQ(context->requestViewerByTimer(openerWindow(), AppContext::Viewer::Documents, QStringLiteral("C:\\docs\\empty.rtf"),
                                            QStringLiteral("3"), true),
              QStringLiteral("the file is empty"));
    EXPECT_FALSE(Forms::isLoaded<fwordpad>());

    EXPECT_EQ(context->requestViewerByTimer(openerWindow(), AppContext::Viewer::Documents, QStringLiteral("C:\\docs\\sample.rtf"),
                                            QStringLiteral("3"), true),
              QString());
    // The request opened a new window, so the test's pointer is taken again from Forms.
    w = Forms::find<fwordpad>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->cmbdoc->currentText(), QStringLiteral("C:\\docs\\sample.rtf"));
    expectSample(w->olewpad->document());
    EXPECT_EQ(w->cd->txtorv->text(), QStringLiteral("3"));

    // Up already: a refused one leaves the document on show and the list as it was.
    EXPECT_EQ(context->requestViewerByTimer(openerWindow(), AppContext::Viewer::Documents, QStringLiteral("C:\\docs\\empty.rtf"),
                                            QStringLiteral("3"), true),
              QStringLiteral("the file is empty"));
    EXPECT_TRUE(Forms::isLoaded<fwordpad>());
    // The refused path is not added to the list, so the entry shown and the document under it
    // still belong together.
    EXPECT_EQ(itemsOf(w->cmbdoc), QStringList{QStringLiteral("C:\\docs\\sample.rtf")});
    expectSample(w->olewpad->document());
    // Nothing is said in a box: the reason went back to the caller, since a period can start with
    // no user there to close it.
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(DocumentsTest, TypingAPathOpensNothing) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    QTest::mouseClick(w->cmbdoc, Qt::LeftButton, Qt::NoModifier, w->cmbdoc->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), w->cmbdoc);
    // The list takes a choice and not free text, so a path typed into it with Return must neither
    // add an entry nor open the file.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("C:\\docs\\sample.rtf"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(w->cmbdoc->count(), 0);
}

TEST_F(DocumentsTest, OpenersListWithoutOpeningAndSetThePeriod) {
    InstallDocumentViewers(*context);
    struct Case { const char* minutes; bool keep; const char* box; bool running; };
    // Empty minutes leave the period as it was, here 5, while given minutes replace it. The keep
    // flag alone decides whether the count-down runs on, as the first two cases show with the same
    // minutes.
    const Case cases[] = {
        {"", false, "5", false},   // browsing: the count-down is switched off
        {"", true, "5", true},
        {"12", false, "12", false},
        {"3", true, "3", true},    // a teaching period
    };
    int listed = 0;
    for (const Case& c : cases) {
        // Starts each case from a running period of 5, so that a stopped timer afterwards comes
        // from the request and not from the case before.
        w->cd->countdown.startPeriod(QStringLiteral("5"));
        context->requestViewer(openerWindow(), AppContext::Viewer::Documents, QStringLiteral(" C:\\docs\\sample.rtf "),
                               QLatin1String(c.minutes), c.keep);
        ++listed;
        EXPECT_EQ(w->cd->txtorv->text(), QLatin1String(c.box)) << c.minutes;
        EXPECT_EQ(w->cd->countdown.Timerorv.isActive(), c.running) << c.minutes << c.keep;
    }
    // The blanks around the path are trimmed, and the same path is listed once per request: four
    // requests give four entries.
    EXPECT_EQ(itemsOf(w->cmbdoc), QStringList(listed, QStringLiteral("C:\\docs\\sample.rtf")));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DocumentsTest, TheWindowClosesWhenItsPeriodIsOver) {
    // Selecting the old minutes first makes the typed 0 replace them; without it the digit would
    // be added to them and the period would not be over.
    w->cd->txtorv->selectAll();
    QTest::keyClicks(w->cd->txtorv, QStringLiteral("0"));
    fireTimer(&w->cd->countdown.Timerorv);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<fwordpad>());
}

namespace {
class TablesTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));
        makeDirs(QStringLiteral("C:\\tables"));
    }
    // Reads the top left corner of the grid, as many rows and columns as asked for. A place
    // without an item reads as an empty string, so a test can't tell it from an empty cell, and
    // cells outside the corner are not looked at.
    static QList<QStringList> cells(const QTableWidget* t, int rows, int columns) {
        QList<QStringList> out;
        for (int r = 0; r < rows; ++r) {
            QStringList row;
            for (int c = 0; c < columns; ++c) row << (t->item(r, c) ? t->item(r, c)->text() : QString());
            out << row;
        }
        return out;
    }
};
} // namespace

TEST_F(TablesTest, BlankTableAtLoadThenTsvAndCsvFillTheGrid) {
    writeFile(QString::fromLatin1(fexeltbl::kBlankTable), "Roll\tName\tMarks\r\n");
    writeFile(QStringLiteral("C:\\tables\\marks.tsv"), "Name\tMarks\nRavi\t45\nSita\t\n");
    writeFile(QStringLiteral("C:\\tables\\Rates.CSV"), "Item,Price\r\n\"Rice, white\",\"4\"\r\n");
    writeFile(QStringLiteral("C:\\tables\\plan.tbl"), "Mon\tTue\n");
    // As a spreadsheet saves "Unicode text": UTF-16 with its mark, tab-separated.
    writeFile(QStringLiteral("C:\\tables\\wide.txt"), QByteArray("\xFF\xFEN\0o\0\t\0\xE9\0\r\0\n\0", 14));
    fexeltbl* t = Forms::showOver<fexeltbl>(openerWindow());
    EXPECT_EQ(t->windowTitle(), QStringLiteral("TABLES"));
    EXPECT_EQ(cells(t->oleexel, 1, 3), QList<QStringList>({{"Roll", "Name", "Marks"}}));
    EXPECT_TRUE(popup->shown.isEmpty());

    InstallDocumentViewers(*context);
    for (const char* p : {"C:\\tables\\marks.tsv", "C:\\tables\\Rates.CSV", "C:\\tables\\plan.tbl"})
        context->requestViewer(openerWindow(), AppContext::Viewer::Tables, QLatin1String(p));
    EXPECT_EQ(t->cmbexel->count(), 3);
    // Three tables are listed by now and the blank one is still in the grid: listing does not open
    // here either.
    EXPECT_EQ(cells(t->oleexel, 1, 3), QList<QStringList>({{"Roll", "Name", "Marks"}}));

    choose(t->cmbexel, QStringLiteral("C:\\tables\\marks.tsv"));
    EXPECT_EQ(cells(t->oleexel, 3, 2), QList<QStringList>({{"Name", "Marks"}, {"Ravi", "45"}, {"Sita", ""}}));
    choose(t->cmbexel, QStringLiteral("C:\\tables\\Rates.CSV"));
    // The third row is asked for on purpose. The table before had Sita there, so two empty cells
    // show that the grid was cleared and not just written over.
    EXPECT_EQ(cells(t->oleexel, 3, 2), QList<QStringList>({{"Item", "Price"}, {"Rice, white", "4"}, {"", ""}}));
    choose(t->cmbexel, QStringLiteral("C:\\tables\\plan.tbl"));
    EXPECT_EQ(cells(t->oleexel, 1, 2), QList<QStringList>({{"Mon", "Tue"}}));
    t->cmbexel->addItem(QStringLiteral("C:\\tables\\wide.txt"));
    choose(t->cmbexel, QStringLiteral("C:\\tables\\wide.txt"));
    // The bytes FF FE mark UTF-16 with the low byte first, so each character takes two: the mark
    // and six characters make the 14 bytes written. Read as one-byte text, the cells would be full
    // of NULs.
    EXPECT_EQ(cells(t->oleexel, 1, 2), QList<QStringList>({{"No", "é"}}));
    EXPECT_EQ(t->oleexel->horizontalHeaderItem(1)->text(), QStringLiteral("B"));
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// A screen reader names each cell by its place, then what it holds; an empty cell by its place
// alone, and a cell the user writes in by its place and the new text.
TEST_F(TablesTest, CellsAreNamedByTheirPlaceAndWhatTheyHold) {
    writeFile(QString::fromLatin1(fexeltbl::kBlankTable), "Roll\tName\r\n");
    fexeltbl* t = Forms::showOver<fexeltbl>(openerWindow());
    // Asks the accessibility layer as a screen reader does, and asks again at each call, so a name
    // kept from before an edit would be caught.
    const auto name = [t](int row, int column) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(t->oleexel);
        return table->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(0, 0), QStringLiteral("A1 Roll"));
    EXPECT_EQ(name(0, 1), QStringLiteral("B1 Name"));
    // Rows and columns count from 0 in the grid and from 1 and A in the name: column 7 is the
    // eighth letter, H, and row 2 is the third row, so H3.
    EXPECT_EQ(name(2, 7), QStringLiteral("H3"));
    // The table file has a single row, yet row 20 is there: the grid keeps empty rows with real
    // cells below the data, which can be read out and written in.
    EXPECT_EQ(name(19, 0), QStringLiteral("A20"));
    t->oleexel->item(2, 7)->setText(QStringLiteral("45"));
    EXPECT_EQ(name(2, 7), QStringLiteral("H3 45"));
}

TEST_F(TablesTest, MissingOrUnreadableTableIsNamedAndTheGridStays) {
    writeFile(QString::fromLatin1(fexeltbl::kBlankTable), "Roll\n");
    writeFile(QStringLiteral("C:\\tables\\book.xlsx"), "PK\x03\x04");
    // A workbook as a spreadsheet program saves it: a compound file, binary, under .xls.
    writeFile(QStringLiteral("C:\\tables\\marks.xls"), QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\0\0\0\0", 12));
    writeFile(QStringLiteral("C:\\tables\\letter.doc"), "plain words");
    writeFile(QStringLiteral("C:\\tables\\empty.csv"), "");
    // Four NULs follow good text, as a damaged file may end; the length is 12 + 6 + 4 = 22 and is
    // given because the literal would otherwise stop at the first NUL.
    writeFile(QStringLiteral("C:\\tables\\cut.csv"), QByteArray("Name,Marks\r\nRavi,4\0\0\0\0", 22));
    writeFile(QStringLiteral("C:\\tables\\cut.tsv"), QByteArray("\0\0\0\0\0\0", 6));
    makeDirs(QStringLiteral("C:\\tables\\folder.tsv"));
    const QString onlyText = QStringLiteral(" ): only text tables are read: comma-separated .csv, or tab-separated .tsv, .tbl, "
                                            ".txt and .xls saved as text");
    struct Case { const char* path; QString message; };
    // Extension and contents both count. The .doc holds plain words and is refused for its kind,
    // while the .xls has a permitted extension and is refused because a workbook's binary bytes
    // are no text table.
    const Case cases[] = {
        {"C:\\tables\\gone.csv", "File Not Found ( C:\\tables\\gone.csv )"},
        {"C:\\tables\\marks.xls", "Can Not Read As A Table ( C:\\tables\\marks.xls" + onlyText},
        {"C:\\tables\\book.xlsx", "Can Not Read As A Table ( C:\\tables\\book.xlsx" + onlyText},
        {"C:\\tables\\letter.doc", "Can Not Read As A Table ( C:\\tables\\letter.doc" + onlyText},
        {"C:\\tables\\empty.csv", "Can Not Read As A Table ( C:\\tables\\empty.csv ): the file is empty"},
        {"C:\\tables\\cut.csv", "Can Not Read As A Table ( C:\\tables\\cut.csv ): the file is damaged: it holds NUL bytes, "
                                 "which no text table holds"},
        {"C:\\tables\\cut.tsv", "Can Not Read As A Table ( C:\\tables\\cut.tsv ): the file is damaged: it holds NUL bytes, "
                                 "which no text table holds"},
    };
    fexeltbl* t = Forms::showOver<fexeltbl>(openerWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs->asked.clear();
        t->cmbexel->addItem(QLatin1String(c.path));
        choose(t->cmbexel, QLatin1String(c.path));
        EXPECT_EQ(dialogs->messages(), QStringList{c.message});
        // The grid keeps the blank table's first cell through each refusal, unlike the documents
        // window, which empties its pane.
        EXPECT_EQ(t->oleexel->item(0, 0)->text(), QStringLiteral("Roll"));
    }
    // A folder where the table should be cannot be opened: said, with the reason.
    dialogs->asked.clear();
    t->cmbexel->addItem(QStringLiteral("C:\\tables\\folder.tsv"));
    choose(t->cmbexel, QStringLiteral("C:\\tables\\folder.tsv"));
    // The start of the message is checked and the reason after it is left open; what matters is
    // that a folder is reported as unreadable and not as missing.
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("Can Not Read As A Table ( C:\\tables\\folder.tsv ): "));
    EXPECT_TRUE(Forms::isLoaded<fexeltbl>());
}

// A pipe, a folder or a link out of the drive where a table or a document should be: said,
// naming the file as the user knows it, never taken for a file not found, and nothing waits.
TEST_F(TablesTest, APipeFolderOrLinkWhereATableOrDocumentShouldBeIsSaid) {
    writeFile(QString::fromLatin1(fexeltbl::kBlankTable), "Roll\n");
    makeDirs(QStringLiteral("C:\\tables"));
    // Stands outside the folder that plays the drives, so a link to the file in it leads out of
    // the drive. It has to outlive the loop, as its folder is deleted with it.
    const QTemporaryDir outside;
    const QString theirs = writtenOutside(outside, QStringLiteral("theirs.csv"), "Theirs,1\r\n");
    ASSERT_FALSE(theirs.isEmpty());
    fexeltbl* t = Forms::showOver<fexeltbl>(openerWindow());
    makeDirs(QStringLiteral("C:\\e-folder\\Formats"));
    fwordpad* d = Forms::showOver<fwordpad>(openerWindow());
    const struct {
        QComboBox* list;
        const char* path;
        const char* said;  // before the oddity's own words
    } places[] = {
        {t->cmbexel, "C:\\tables\\marks.csv", "Can Not Read As A Table ( C:\\tables\\marks.csv ): "},
        {d->cmbdoc, "C:\\tables\\notes.rtf", "Document Can Not Be Read: ( C:\\tables\\notes.rtf ) "},
    };
    // Both windows go through the same oddities, so a reader added to one of them can't forget a
    // case the other handles.
    for (const auto& place : places) {
        const QString path = QLatin1String(place.path), at = host(path);
        for (const NotAFile& odd : notAFile(theirs)) {
            SCOPED_TRACE(std::string(place.path) + ", " + odd.name);
            // The place has to be free before the next oddity is put there: a pipe, a folder and a
            // link can't replace one another by being written over.
            takeAway(at);
            ASSERT_TRUE(odd.put(at));
            dialogs->asked.clear();
            place.list->addItem(path);
            {
                // The watch covers just the pick. Opening a pipe with nobody at its other end can
                // block, and that would freeze the window and the test with it.
                const PipeWatch watch(at);
                choose(place.list, path);
                EXPECT_FALSE(watch.released()) << "the window waited on the pipe";
            }
            // The message ends in the path with its drive letter, not in the host's path or the
            // link's target.
            EXPECT_EQ(dialogs->messages(), QStringList{QLatin1String(place.said) + QLatin1String(odd.said) + path});
            takeAway(at);
        }
    }
    EXPECT_EQ(t->oleexel->item(0, 0)->text(), QStringLiteral("Roll"));
}

// No blank table, or an empty one (as an earlier load left it), is an empty grid: nothing is
// said at each opening or period, and nothing is made.
TEST_F(TablesTest, MissingOrEmptyBlankTableIsAnEmptyGridWithoutAWord) {
    const QString blank = QString::fromLatin1(fexeltbl::kBlankTable);
    const struct {
        const char* name;
        std::function<void()> make;
        bool there;
    } cases[] = {
        {"missing", [] {}, false},
        {"empty", [this, blank] { writeFile(blank, ""); }, true},
    };
    InstallDocumentViewers(*context);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the file, so that its presence afterwards depends on the case
        // alone; for the missing one it shows that opening the window made nothing.
        QFile::remove(host(blank));
        c.make();
        popup->shown.clear();
        dialogs->asked.clear();
        // marks.tsv was not written for this test. The request merely lists it, so its absence
        // must go unmentioned too.
        context->requestViewer(openerWindow(), AppContext::Viewer::Tables, QStringLiteral("C:\\tables\\marks.tsv"), QStringLiteral("3"), true);
        fexeltbl* t = Forms::find<fexeltbl>();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isVisible());
        EXPECT_TRUE(popup->shown.isEmpty());
        EXPECT_TRUE(dialogs->messages().isEmpty());
        // Even with no table to read the grid has a first cell, so code and screen readers can ask
        // for it without checking for null.
        EXPECT_EQ(t->oleexel->item(0, 0)->text(), QString());
        EXPECT_EQ(QFileInfo::exists(host(blank)), c.there);
        // The blank table is read as the window loads, so the window is closed to make the next
        // case load it again.
        Forms::unload(t);
    }
}

// Listed by a period as timed teaching lists it: once the user comes to the window, the keys are
// in the table, and what they type leaves the period's minutes as they were.
TEST_F(TablesTest, OpensWithTheKeysInTheTable) {
    writeFile(QString::fromLatin1(fexeltbl::kBlankTable), "Roll\tName\r\n");
    InstallDocumentViewers(*context);
    context->requestViewer(openerWindow(), AppContext::Viewer::Tables, QStringLiteral("C:\\tables\\marks.tsv"), QStringLiteral("3"), true);
    fexeltbl* t = Forms::find<fexeltbl>();
    ASSERT_NE(t, nullptr);
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t));
    // The grid must have the focus as soon as the window is active, before any click, because
    // typing starts there at once.
    EXPECT_EQ(QApplication::focusWidget(), t->oleexel);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(t->cd->txtorv->text(), QStringLiteral("3"));
    EXPECT_EQ(t->cd->countdown.txtorv(), QStringLiteral("3"));
}
