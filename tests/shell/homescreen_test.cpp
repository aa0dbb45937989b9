/*
 * Drives the suite's home screen through its normal start and checks what it shows, asks and
 * stores. A typical test writes a settings file, opens the screen, queues typed names and button
 * answers, clicks, and then compares the label, the boxes that were asked and the bytes on disk.
 * The order matters: the user-name label takes its text and look from record 79 while the screen
 * loads, so the file must be ready before openHome, and answers must be queued before the click,
 * which runs through its boxes before it returns. The other tests cover the layout, the picture
 * buttons, Back, Exit and live format changes.
 */
#include "platform/vbtext.h"
#include "shell/homeformat.h"
#include "shellfixture.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"
#include "immutablefile.h"
#include "othercopy.h"

#include <iostream>
#include <memory>
#include <utility>

#include <QImage>
#include <QMdiSubWindow>

using namespace plat;

namespace {
// Byte offset of record 79 in the settings file: records are 300 bytes and counted from 1, so it
// starts at 78 * 300 = 23400. Its name field lies 22 bytes in and is 200 long, which makes it
// bytes 23422 to 23621.
constexpr int kRec79 = 78 * 300;

// Stands in for an application window that a picture button opens.
struct DictionaryStandIn : QWidget {
    static constexpr bool kMdiChild = true;
    DictionaryStandIn() { setObjectName("DictionaryStandIn"); }
};
struct BooksStandIn : QWidget {
    static constexpr bool kMdiChild = false;
    BooksStandIn() { setObjectName("BooksStandIn"); }
};
}

// Adds record 79 helpers to the shell fixture. The helpers that write a test's starting state also
// renew the fixture's copy of the file in before; those that play another copy of the suite leave
// it alone.
class HomeScreenTest : public ShellUiTest {
protected:
    // Wires a stand-in where the program wires an application's window.
    void wire(AppContext::Application app, std::function<void()> show) {
        // The context is both sender and receiver, so the connection ends with it. The request
        // carries the application asked for and reaches every connected handler, which is why each
        // one compares it with its own before showing a window.
        QObject::connect(context.get(), &AppContext::applicationRequested, context.get(),
                         [app, show](AppContext::Application a) { if (a == app) show(); });
    }
    // Record 79 with a name and a look of its own.
    void writeUserName(const QString& text, const QString& font, float size, int16_t bold, int16_t italic,
                       int16_t underline, int32_t fore, int32_t back) {
        // Patches a file that must already exist, so writeSettings has to run first. The 300-byte
        // slice is changed and put back at the same length, which leaves the other records where
        // they were.
        QByteArray all = fileBytes(kSettings);
        QByteArray rec = all.mid(kRec79, 300);
        putText(rec, FormatRecord::oText, 200, text);
        putText(rec, FormatRecord::oFontName, 30, font);
        putF32(rec, FormatRecord::oFontSize, size);
        putI16(rec, FormatRecord::oBold, bold);
        putI16(rec, FormatRecord::oItalic, italic);
        putI16(rec, FormatRecord::oUnderline, underline);
        putI32(rec, FormatRecord::oForeColor, fore);
        putI32(rec, FormatRecord::oBackColor, back);
        all.replace(kRec79, 300, rec);
        writeFile(kSettings, all);
        // Makes the file as just written the starting point, so that the set-up itself does not
        // count as a change. The cut-file rows also take their shortened contents from this copy.
        before = all;
    }
    // Settings with record 79 as an installation brings it.
    void writeHomeSettings() {
        // The whole file comes first, because writeUserName edits record 79 inside it.
        writeSettings("secret", '0');
        writeUserName("STUDENTS ", "Times New Roman", 18, -1, 0, 0, 0x00008000, 0x00FFFFFF);
    }
    // Another copy renames the user in the file, as if saved on another computer.
    void renamedByAnotherCopy(const QByteArray& name) {
        QByteArray all = fileBytes(kSettings);
        // The name is padded to exactly 200 bytes so the file keeps its length. leftJustified does
        // not cut a longer name, so one over 200 bytes would push everything behind it out of
        // place.
        all.replace(kRec79 + 22, 200, name.leftJustified(200, ' '));
        writeFile(kSettings, all);
    }
    // The same while the first box is up, once.
    void renamedByAnotherCopyWhileAsked(const QByteArray& name) {
        // The flag is shared because the hook is a copyable function object whose captures are
        // constant; a plain bool captured by value could not be changed there. exchange gives
        // false on the first call and true afterwards, so the rename happens once even when more
        // boxes follow.
        auto once = std::make_shared<bool>(false);
        dialogs->whileUp = [this, name, once]() -> std::shared_ptr<void> {
            if (!std::exchange(*once, true)) renamedByAnotherCopy(name);
            return nullptr;
        };
    }
    // Runs the start window through to the home screen and returns what home() finds, which can be
    // null. Call it again after Forms::unloadAll to see what a new load reads from the file.
    f10013hom* openHome() {
        f10011sta* s = start();
        startAndHandOver(s);
        return home();
    }
};

// Checks the layout twice: as numbers in twips, then as the pixel geometry of the real widgets.
// The expected values follow from the units: labels are 8 * 77 = 616 high with a gap of 77, giving
// steps of 693; buttons are 6 * 115 = 690 high with a gap of 2 * 77 = 154, giving steps of 844.
TEST_F(HomeScreenTest, LayoutMatchesTheWorkedExample) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    ASSERT_EQ(sm.Width, 15345);
    ASSERT_EQ(sm.WidthUnit, 77);
    ASSERT_EQ(sm.HeightUnit, 115);
    const HomeLayout lay = LayoutHomeScreen(sm, screen);
    const int tops[] = {154, 847, 1540};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lay.lblsol[i], (TwipsRect{3052, tops[i], 9240, 616})) << i;
    const int buttonTops[] = {2731, 3575, 4419, 5263};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lay.buttons[i], (TwipsRect{3052, buttonTops[i], 3850, 690})) << i;

    writeSettings("secret", '0');
    f10013hom* h = openHome();
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h->lblsol[i]->geometry(), toPixels(lay.lblsol[i])) << i;
    const char* names[] = {"picdic", "picbks", "picorv", "picpap"};
    for (int i = 0; i < 4; ++i) {
        auto* b = h->findChild<QAbstractButton*>(names[i]);
        ASSERT_NE(b, nullptr) << names[i];
        EXPECT_EQ(b->geometry(), toPixels(lay.buttons[i])) << names[i];
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(h->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
}

TEST_F(HomeScreenTest, AStoredSizeNoDialogOffersShowsTheNameAtTheNearestOffered) {
    // Sizes are held to the range 1 to 50: 0.5 is raised to 1, a million and 1e30 come down to 50,
    // and 50 itself passes unchanged. The huge values also show that the limit is applied before
    // the size reaches the font.
    const struct { float stored; double shown; } cases[] = {{1e6f, 50}, {1e30f, 50}, {0.5f, 1}, {50, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeSettings("secret", '0');
        writeUserName("Class 7B", "DejaVu Serif", c.stored, 0, 0, 0, 0, 0x00FFFFFF);
        f10013hom* h = openHome();
        EXPECT_EQ(h->lblsol[1]->font().pointSizeF(), c.shown);
        // The label reads its record at load, so the screen must be gone before the next size is
        // written and opened.
        Forms::unloadAll();
        processEvents();
    }
}

// Blanks after the name are padding and are dropped, while leading blanks belong to it. Colours
// are stored with red in the lowest byte: 0x00800000 is dark blue, and 0x0000FFFF is yellow.
// Underline is stored as on here, yet the label must not show it.
TEST_F(HomeScreenTest, UserNameLabelTakesRecord79WithoutItsUnderline) {
    writeSettings("secret", '0');
    writeUserName("  Class 7B   ", "DejaVu Serif", 20, -1, -1, -1, 0x00800000, 0x0000FFFF);
    f10013hom* h = openHome();
    QLabel* l = h->lblsol[1];
    EXPECT_EQ(l->text(), "  Class 7B");
    EXPECT_EQ(l->font().family(), "DejaVu Serif");
    EXPECT_EQ(l->font().pointSizeF(), 20.0);
    EXPECT_TRUE(l->font().bold());
    EXPECT_TRUE(l->font().italic());
    EXPECT_FALSE(l->font().underline());
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(l->toolTip(), "Click Me");
    // The other two labels keep their design.
    EXPECT_EQ(h->lblsol[0]->text(), "QUENBAR  ");
    EXPECT_EQ(h->lblsol[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(h->lblsol[0]->palette().color(QPalette::Window), QColor(0, 0xC0, 0xC0));
    EXPECT_TRUE(changedOffsets().isEmpty());
}

TEST_F(HomeScreenTest, LabelKeepsItsDesignWithoutAStoredLook) {
    // Record 79 never written (zeros), then a name saved before any look was chosen.
    writeSettings("secret", '0');
    // A zeroed record must read as no look chosen, not as black on black at size 0. The second
    // half puts only a name into the same zeroed record, so the text changes while colours and
    // size stay as designed.
    QByteArray all = fileBytes(kSettings);
    all.replace(kRec79, 300, QByteArray(300, '\0'));
    writeFile(kSettings, all);
    f10013hom* h = openHome();
    EXPECT_EQ(h->lblsol[1]->text(), "STUDENTS ");
    EXPECT_EQ(h->lblsol[1]->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    EXPECT_EQ(h->lblsol[1]->palette().color(QPalette::Window), QColor(255, 255, 255));
    Forms::unloadAll();
    processEvents();

    all.replace(kRec79 + 22, 200, QByteArray("Mr Iyer").leftJustified(200, ' '));
    writeFile(kSettings, all);
    h = openHome();
    EXPECT_EQ(h->lblsol[1]->text(), "Mr Iyer");
    EXPECT_EQ(h->lblsol[1]->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    EXPECT_EQ(h->lblsol[1]->font().pointSize(), 18);
    EXPECT_TRUE(popup->shown.isEmpty());
}

// The same typed text ends up in three forms. Typing "  Mrs Rao  " shows "Mrs Rao" on the label at
// once, stores "  Mrs Rao" padded to 200 bytes, and shows the leading blanks again after a reload.
TEST_F(HomeScreenTest, RenamingStoresTheNameInRecord79Only) {
    writeHomeSettings();
    f10013hom* h = openHome();
    dialogs->type(QStringLiteral("  Mrs Rao  "));
    QTest::mouseClick(h->lblsol[1], Qt::LeftButton);
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].kind, AskedBox::Input);
    EXPECT_EQ(dialogs->asked[0].text, "Enter Your name");
    EXPECT_EQ(dialogs->asked[0].title, "QUENBAR");
    EXPECT_EQ(dialogs->asked[0].proposed, "STUDENTS");
    EXPECT_EQ(dialogs->asked[1].text, "Do You Want To Edit?");
    EXPECT_EQ(dialogs->asked[1].buttons, Buttons::YesNo);
    EXPECT_EQ(h->lblsol[1]->text(), "Mrs Rao");
    EXPECT_EQ(fileBytes(kSettings).mid(kRec79 + 22, 200), QByteArray("  Mrs Rao").leftJustified(200, ' '));
    // Only bytes of the name field may differ, 23422 up to but not including 23622, so the font,
    // the colours and the neighbouring records are proved untouched. The next check guards against
    // this loop passing because nothing was written.
    for (int off : changedOffsets()) EXPECT_TRUE(off >= kRec79 + 22 && off < kRec79 + 222) << off;
    EXPECT_FALSE(changedOffsets().isEmpty());
    // It is the label's text at the next load.
    Forms::unloadAll();
    processEvents();
    EXPECT_EQ(openHome()->lblsol[1]->text(), "  Mrs Rao");
}

// Another copy renames the user while our name box is up: the save asks, naming the name; Yes
// shows theirs, No writes ours, Cancel writes nothing. A rename before the click is what the box
// shows, and nothing is asked.
TEST_F(HomeScreenTest, AnotherCopysRenameWhileTheNameBoxIsUpIsAskedAboutNeverLost) {
    // Reads the file again at each call, so it gives what is on disk at that moment and not what
    // the screen holds.
    const auto storedName = [this] { return fileBytes(kSettings).mid(kRec79 + 22, 200).trimmed(); };
    const struct {
        int16_t answer;
        const char* stored;  // the name stored after the save
        const char* shown;   // the label after it
    } answers[] = {{vbYes, "Mr Iyer", "Mr Iyer"}, {vbNo, "Ms Kapoor", "Ms Kapoor"}, {vbCancel, "Mr Iyer", "STUDENTS"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        writeHomeSettings();
        f10013hom* h = openHome();
        ASSERT_EQ(h->lblsol[1]->text(), "STUDENTS");
        renamedByAnotherCopyWhileAsked("Mr Iyer");
        // The list of boxes grows over the whole test, so it is emptied to make index 0 the name
        // box of this click.
        dialogs->asked.clear();
        dialogs->type(QStringLiteral("Ms Kapoor"));
        dialogs->answer(a.answer);
        QTest::mouseClick(h->lblsol[1], Qt::LeftButton);
        dialogs->whileUp = nullptr;
        // A minimum and not an exact count, because what follows the question depends on the
        // answer; Cancel, for one, brings the name box back.
        ASSERT_GE(dialogs->asked.size(), 2u);
        EXPECT_EQ(dialogs->asked[0].proposed, "STUDENTS");
        EXPECT_TRUE(dialogs->asked[1].text.startsWith("Your name was changed and saved on another computer"))
            << dialogs->asked[1].text.toStdString();
        EXPECT_EQ(storedName(), QByteArray(a.stored));
        EXPECT_EQ(h->lblsol[1]->text(), a.shown);
        Forms::unloadAll();
        processEvents();
    }
    // Renamed by the other copy after the label was drawn: the box shows the stored name.
    writeHomeSettings();
    f10013hom* h = openHome();
    // The rename comes after the screen is drawn, so the label still holds the old name. That the
    // box proposes "Mr Iyer" shows that the click reads the file anew instead of using the label's
    // text.
    renamedByAnotherCopy("Mr Iyer");
    dialogs->asked.clear();
    dialogs->type(QStringLiteral("Mr Iyer Jr"));
    QTest::mouseClick(h->lblsol[1], Qt::LeftButton);
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].proposed, "Mr Iyer");
    EXPECT_EQ(dialogs->asked[1].text, "Do You Want To Edit?");
    EXPECT_EQ(storedName(), QByteArray("Mr Iyer Jr"));
}

// Cancel on the two-copies question goes back to the name as typed: the name box comes back
// with it, and OK asks again.
TEST_F(HomeScreenTest, CancelOnTheTwoCopiesQuestionBringsBackTheTypedName) {
    writeHomeSettings();
    f10013hom* h = openHome();
    renamedByAnotherCopyWhileAsked("Mr Iyer");
    // Answers are queued in the order the boxes come: name, Cancel, name again, No. The other copy
    // renames only once, during the first box, so the second question shows that going back does
    // not make the save forget the conflict.
    dialogs->type(QStringLiteral("Ms Kapoor"));
    dialogs->answer(vbCancel);
    dialogs->type(QStringLiteral("Ms Kapoor"));
    dialogs->answer(vbNo);
    QTest::mouseClick(h->lblsol[1], Qt::LeftButton);
    dialogs->whileUp = nullptr;
    ASSERT_GE(dialogs->asked.size(), 4u);
    EXPECT_EQ(dialogs->asked[2].kind, AskedBox::Input);
    EXPECT_EQ(dialogs->asked[2].proposed, "Ms Kapoor");
    EXPECT_TRUE(dialogs->asked[3].text.startsWith("Your name was changed and saved on another computer"));
    EXPECT_EQ(fileBytes(kSettings).mid(kRec79 + 22, 200).trimmed(), QByteArray("Ms Kapoor"));
    EXPECT_EQ(h->lblsol[1]->text(), "Ms Kapoor");
}

// A name longer than the field keeps is never stored cut: the box says so and comes back with
// the name as typed to shorten; a name that fits is stored whole.
TEST_F(HomeScreenTest, ANameLongerThanTheFieldIsRefusedAndComesBackToShorten) {
    // 200 characters is the longest name the field takes, and it fills the field with no padding
    // left. The boxes run: name box, refusal of the 250 characters, then the name box proposing
    // all 250 again, where the shorter name is entered.
    writeHomeSettings();
    f10013hom* h = openHome();
    const QString longName = QString(250, u'a');
    const QString fits = QString(200, u'b');
    dialogs->type(longName);
    dialogs->type(fits);
    QTest::mouseClick(h->lblsol[1], Qt::LeftButton);
    ASSERT_GE(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[1].text, "Your name can't be longer than 200 characters; this one has 250.");
    EXPECT_EQ(dialogs->asked[2].kind, AskedBox::Input);
    EXPECT_EQ(dialogs->asked[2].proposed, longName);
    EXPECT_EQ(fileBytes(kSettings).mid(kRec79 + 22, 200), fits.toLatin1());
    EXPECT_EQ(h->lblsol[1]->text(), fits);
}

// The format dialog is reached through a signal on the context, so counting the signal is enough
// here. No leaves the count at 0 and Yes raises it to 1; the name is typed again because each
// click starts with the name box.
TEST_F(HomeScreenTest, YesToEditOpensTheFormatDialogWhenThereIsOne) {
    writeSettings("secret", '0');
    f10013hom* h = openHome();
    int opened = 0;
    QObject::connect(context.get(), &AppContext::userNameFormatRequested, [&] { ++opened; });
    dialogs->type(QStringLiteral("Mr Iyer"));
    dialogs->answer(vbNo);
    h->lblsol_Click(1);
    EXPECT_EQ(opened, 0);
    dialogs->type(QStringLiteral("Mr Iyer"));
    dialogs->answer(vbYes);
    h->lblsol_Click(1);
    EXPECT_EQ(opened, 1);
    // Other labels do not ask.
    dialogs->asked.clear();
    h->lblsol_Click(0);
    h->lblsol_Click(2);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(HomeScreenTest, EmptyOrCancelledNameChangesNothing) {
    writeHomeSettings();
    f10013hom* h = openHome();
    // An optional without a value is Cancel, and one holding an empty string is OK on an empty
    // box. Both must stop after that single box, with no question about editing and nothing
    // written.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
        dialogs->asked.clear();
        dialogs->type(answer);
        h->lblsol_Click(1);
        EXPECT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(h->lblsol[1]->text(), "STUDENTS");
    }
    EXPECT_TRUE(changedOffsets().isEmpty());
}

// No settings are written here, so the save has no file to go to. It must report that and must not
// create one, since a new file would hold a name without the records around it.
TEST_F(HomeScreenTest, NameCannotBeSavedWithoutTheSettingsFile) {
    f10011sta* s = start();
    startAndHandOver(s);
    f10013hom* h = home();
    ASSERT_NE(h, nullptr);
    // The blank at the end tells the designed text from a stored name: a name read from the file
    // loses its trailing blanks and shows as "STUDENTS".
    EXPECT_EQ(h->lblsol[1]->text(), "STUDENTS ");
    dialogs->type(QStringLiteral("Mrs Rao"));
    h->lblsol_Click(1);
    EXPECT_TRUE(popup->shown.isEmpty());
    // The label keeps what it showed; the box says why the name was not stored.
    EXPECT_EQ(h->lblsol[1]->text(), "STUDENTS ");
    EXPECT_FALSE(settingsExist());
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("Master File Not Found"));
    EXPECT_EQ(dialogs->messages()[1], "Your name Can't be updated: File not found: C:\\quenbar\\dba\\fat\\lumq1620.dat");
}

TEST_F(HomeScreenTest, NameTheFieldCannotKeepIsNotStoredAsQuestionMarks) {
    writeHomeSettings();
    f10013hom* h = openHome();
    // These letters have no place in the field's one-byte characters. The name must be refused as
    // a whole, because a converted one would be stored with question marks in their stead.
    dialogs->type(QString::fromUtf8("\u0930\u093e\u092e Rao"));
    h->lblsol_Click(1);
    EXPECT_EQ(dialogs->messages(), QStringList{"Your name Can't be updated: The name has a letter the settings file can't keep"});
    EXPECT_EQ(h->lblsol[1]->text(), "STUDENTS");
    EXPECT_TRUE(popup->shown.isEmpty());
    EXPECT_TRUE(changedOffsets().isEmpty());
    // A name the field keeps byte for byte is stored as before.
    popup->shown.clear();
    dialogs->type(QString::fromUtf8("Ren\u00e9e M\u00fcller"));
    dialogs->answer(vbNo);
    h->lblsol_Click(1);
    EXPECT_TRUE(popup->shown.isEmpty());
    // Each accented letter takes one byte, so the name is 12 bytes long. The literal is split
    // after \xe9 because the e that follows is a hex digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(fileBytes(kSettings).mid(kRec79 + 22, 12), QByteArray("Ren\xe9" "e M\xfcller"));
}

// A name the settings file can't take: the label keeps showing the stored name, a box says why,
// and nothing is written. A file cut inside its password record while the suite runs is
// refused whole: a write past its end would fill the record's tail, flag and all, with zeros.
TEST_F(HomeScreenTest, ANameTheSettingsFileCantTakeIsNotShownAsStoredAndTheBoxSaysWhy) {
    // The cuts are measured against record 78, which covers bytes 23100 to 23399. A length of
    // 23300 keeps 200 bytes of it, 23374 keeps 274, and 23000 ends before it starts, which calls
    // for a different message.
    enum Kind { Immutable, HeldByAnotherCopy, CutAt23300, CutAt23374, CutBeforeRecord78 };
    const struct {
        const char* name;
        Kind kind;
        QString cause;
    } rows[] = {
        {"read-only", Immutable, "can't be opened for writing: Operation not permitted"},
        {"held by another copy", HeldByAnotherCopy, "is in use by another copy of the suite; try again"},
        {"cut after the password", CutAt23300,
         "it ends inside its password record, after the password and before the protection setting"},
        {"cut at the flag", CutAt23374,
         "it ends inside its password record, after the password and before the protection setting"},
        {"cut before record 78", CutBeforeRecord78, "it ends before its password record"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeHomeSettings();
        // The screen is opened while the file is still whole; the obstacle is put in place
        // afterwards, so it is the save that meets it and not the start.
        f10013hom* h = openHome();
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(h->lblsol[1]->text(), "STUDENTS");
        // Both obstacles are declared outside the switch so that they stay in force through the
        // click below.
        std::unique_ptr<ImmutableFile> readOnly;
        OtherCopyLock other;
        switch (r.kind) {
        case Immutable:
            readOnly = std::make_unique<ImmutableFile>(host(kSettings));
            // Not every file system or account allows this flag. The row is then left out, and the
            // screen is unloaded here because continue passes over the clean-up at the end of the
            // loop.
            if (!readOnly->on()) {
                std::cout << "this file system can't make a file immutable: row skipped\n";
                Forms::unloadAll();
                continue;
            }
            break;
        case HeldByAnotherCopy:
            ASSERT_TRUE(other.lock(host(kSettings)));
            // Shortens the wait for the lock, which this row is bound not to get.
            setLockWait(30);
            break;
        case CutAt23300: writeSettingsFile(before.left(23300)); break;
        case CutAt23374: writeSettingsFile(before.left(23374)); break;
        case CutBeforeRecord78: writeSettingsFile(before.left(23000)); break;
        }
        dialogs->asked.clear();
        dialogs->type(QStringLiteral("Mrs Rao"));
        QTest::mouseClick(h->lblsol[1], Qt::LeftButton);
        // The short wait must not carry over into the later rows.
        setLockWait(-1);
        EXPECT_EQ(h->lblsol[1]->text(), "STUDENTS");
        // The name box is not among the messages, so one entry means that the refusal was reported
        // exactly once.
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join('|').toStdString();
        EXPECT_TRUE(dialogs->messages()[0].startsWith("Your name Can't be updated: ")) << dialogs->messages()[0].toStdString();
        EXPECT_TRUE(dialogs->messages()[0].contains(r.cause)) << dialogs->messages()[0].toStdString();
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();
        // The box takes the pop-up's place, and the error report keeps its line as before.
        EXPECT_TRUE(fileBytes(kReport).contains("Your name Can't be updated")) << "not in the error report";
        // The file must become writable again, and below the lock must be released, before the
        // next row writes its settings.
        readOnly.reset();
        EXPECT_TRUE(changedOffsets().isEmpty());
        other.unlock();
        Forms::unloadAll();
        processEvents();
    }
    // A file that takes it: stored under the lock, and shown.
    writeHomeSettings();
    f10013hom* h = openHome();
    ASSERT_NE(h, nullptr);
    dialogs->type(QStringLiteral("Mrs Rao"));
    dialogs->answer(vbNo);
    QTest::mouseClick(h->lblsol[1], Qt::LeftButton);
    EXPECT_EQ(h->lblsol[1]->text(), "Mrs Rao");
    EXPECT_FALSE(changedOffsets().isEmpty());
}

TEST_F(HomeScreenTest, PictureButtonsOpenWhatTheirApplicationPlugsIn) {
    writeSettings("secret", '0');
    f10013hom* h = openHome();
    // Clicking without a handler must open nothing and do no harm, so the number of open forms is
    // taken first and compared after all four clicks.
    const int open = Forms::openForms().size();
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(h->picdic), static_cast<QAbstractButton*>(h->picbks),
                               static_cast<QAbstractButton*>(h->picorv), static_cast<QAbstractButton*>(h->picpap)}) {
        // Our own picture: drawn, and not one flat colour.
        const QImage img = HomePicture(b->objectName(), QSize(256, 46)).toImage();
        EXPECT_NE(img.pixelColor(40, 23), img.pixelColor(200, 10)) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_EQ(Forms::openForms().size(), open);  // nothing is wired yet

    wire(AppContext::Application::Dictionary, [] { Forms::show<DictionaryStandIn>(); });
    wire(AppContext::Application::Books, [] { Forms::show<BooksStandIn>(); });
    // Both handlers are connected by now, so the missing Books window shows that a button asks for
    // its own application alone.
    QTest::mouseClick(h->picdic, Qt::LeftButton);
    EXPECT_NE(Forms::find<DictionaryStandIn>(), nullptr);
    EXPECT_EQ(Forms::find<BooksStandIn>(), nullptr);
    QTest::mouseClick(h->picbks, Qt::LeftButton);
    EXPECT_NE(Forms::find<BooksStandIn>(), nullptr);
}

TEST_F(HomeScreenTest, BackClosesOnlyTheHomeScreen) {
    writeSettings("secret", '0');
    f10013hom* h = openHome();
    wire(AppContext::Application::Dictionary, [] { Forms::show<DictionaryStandIn>(); });
    h->picdic->click();
    h->mnuback->trigger();
    // Lets the close finish before looking. The home screen is then gone, so h must not be used
    // from here on and home() is asked instead.
    processEvents();
    EXPECT_EQ(home(), nullptr);
    EXPECT_NE(Forms::find<DictionaryStandIn>(), nullptr);
    EXPECT_NE(Forms::find<f10011sta>(), nullptr);
    // Exit leaves 0 here; Back must not, as the program goes on with its other windows.
    EXPECT_EQ(endedWith, -1000);
}

TEST_F(HomeScreenTest, ExitClosesEveryOpenWindowAndEndsTheProgram) {
    writeSettings("secret", '0');
    f10013hom* h = openHome();
    wire(AppContext::Application::Dictionary, [] { Forms::show<DictionaryStandIn>(); });
    wire(AppContext::Application::Books, [] { Forms::show<BooksStandIn>(); });
    h->picdic->click();
    h->picbks->click();
    EXPECT_EQ(Forms::openForms().size(), 5);  // main, start, home and two applications
    // The windows are collected before Exit, since the list of open forms is empty afterwards. A
    // QPointer turns null when its widget is destroyed, so the check proves that the windows were
    // deleted and not just hidden.
    QList<QPointer<QWidget>> all;
    for (QWidget* w : Forms::openForms()) all << w;
    h->mnuexit->trigger();
    processEvents();
    EXPECT_TRUE(Forms::openForms().isEmpty());
    for (const auto& w : all) EXPECT_TRUE(w.isNull());
    EXPECT_EQ(endedWith, 0);
}

// The record passed along works both ways. For a style the call flips the label and writes the new
// state into the record; for colour, size and border the caller fills in the record and the label
// takes the value from it.
TEST_F(HomeScreenTest, FormatChangesApplyToTheUserNameLabel) {
    writeSettings("secret", '0');
    f10013hom* h = openHome();
    QLabel* l = h->lblsol[1];
    // The starting state is read and not assumed, so the two calls are checked as a switch there
    // and back whatever the label began with.
    const bool boldAtFirst = l->font().bold();
    FormatRecord r;
    r.RecNo = 79;
    int16_t item = 1, kind = fcStyle, sub = 1;
    ApplyHomeFormat(*context, item, kind, sub, r);
    EXPECT_EQ(l->font().bold(), !boldAtFirst);
    EXPECT_EQ(r.Bold, flag(!boldAtFirst));
    ApplyHomeFormat(*context, item, kind, sub, r);
    EXPECT_EQ(l->font().bold(), boldAtFirst);
    EXPECT_EQ(r.Bold, flag(boldAtFirst));

    sub = 2;
    ApplyHomeFormat(*context, item, kind, sub, r);
    EXPECT_TRUE(l->font().underline());
    EXPECT_EQ(r.Underline, kTrue);

    kind = fcColour;
    sub = 2;
    // Red sits in the lowest byte, so this value is pure blue, matching QColor(0, 0, 255).
    r.BackColor = 0x00FF0000;
    ApplyHomeFormat(*context, item, kind, sub, r);
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(0, 0, 255));
    kind = fcSize;
    r.FontSize = 26;
    ApplyHomeFormat(*context, item, kind, sub, r);
    EXPECT_EQ(l->font().pointSizeF(), 26.0);
    kind = fcBorder;
    r.Border = 0;
    ApplyHomeFormat(*context, item, kind, sub, r);
    EXPECT_EQ(l->frameShape(), QFrame::Panel);
    EXPECT_TRUE(popup->shown.isEmpty());
}
