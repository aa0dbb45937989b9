/*
 * Drives the four FORMAT dialogs as a user would and checks what reaches the screen and the
 * settings file. A test joins a FormatTarget or a heading box under a form number, opens a dialog
 * on that number, and picks a list entry with choose(). The dialog hands a FormatRecord to the
 * screen and then writes the pick to the settings file, which the tests compare byte by byte.
 * Targets and scripted answers must be in place before the pick, because questions and applying
 * happen inside it. The last part also checks the window layouts as plain numbers.
 */
#include "dialogtools.h"
#include "widgettools.h"
#include "formats/f0602fmt.h"
#include "formats/f0908fmt.h"
#include "formats/f1301fmt.h"
#include "formats/fformat1.h"
#include "formats/formatwidgets.h"
#include "formats/mtitles.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "settingsfile.h"
#include "suite/appcontext.h"
#include "suite/mconfig.h"

#include <QLineEdit>
#include <memory>
#include <optional>

using namespace plat;

namespace {
// The form number the tests join their own target under. TearDown removes it, so a test that uses
// another number has to take that one out itself or add it there.
constexpr int32_t kTestForm = 4242;

// What an applier was handed.
struct Handed {
    // Copies, because apply receives all four by reference and they belong to the dialog.
    int16_t item, kind, sub;
    FormatRecord r;
};

// Keeps what the recording target saw in handed and storedTexts. The target's callbacks point at
// this fixture, so they must not stay joined once a test is over.
class FormatDialogsTest : public FormatsTest {
protected:
    void SetUp() override {
        FormatsTest::SetUp();
        // The two leading blanks show whether stored text survives exactly: the checks trim on the
        // right alone, so a lost leading blank would fail them.
        for (int n : {79, 81, 82, 83, 91, 92}) putRecord(n, sampleRecord(int16_t(n), QStringLiteral("  Element %1").arg(n)));
    }
    void TearDown() override {
        // Taken out before the base class tears down, while the context is still current. The
        // joined callbacks hold a pointer to this fixture and must not outlive it.
        AppContext::current().forms().removeFormat(kTestForm);
        AppContext::current().forms().removeFormat(601);
        FormatsTest::TearDown();
    }
    // A screen that records what it is handed and what was stored; a bold choice toggles.
    FormatTarget recordingTarget() {
        // Fields not set here keep their defaults. Tests that need a limited range of records or
        // no storing set accepts or store on the returned target before joining it.
        FormatTarget t;
        t.apply = [this](int16_t& item, int16_t& kind, int16_t& sub, FormatRecord& r) -> int16_t {
            // Has to run before the copy is taken: it toggles the style on the box and puts the
            // resulting flags into r, and those flags are what the dialog stores afterwards.
            if (kind == fcStyle) fmtui::ToggleStyleInto(&styled, sub, r);
            handed.push_back({item, kind, sub, r});
            return 0;
        };
        // Runs after a successful store only, so the length of storedTexts counts the writes that
        // went through.
        t.afterStore = [this](const FormatRecord& r) { storedTexts << r.Text; };
        return t;
    }
    fformat1* openFor(int16_t recNo, int16_t item = 1) { return OpenFormatDialog(*context, openerWindow(), kTestForm, item, recNo); }

    std::vector<Handed> handed;
    QStringList storedTexts;
    QLineEdit styled;
};

// Expands pairs of start and width into single byte offsets: {222, 30} becomes 222 to 251, and
// {256, 2} becomes 256 and 257. Several pairs go into one list.
QList<int> fieldBytes(std::initializer_list<std::pair<int, int>> fields) {
    QList<int> out;
    for (auto [from, width] : fields)
        for (int i = 0; i < width; ++i) out << from + i;
    return out;
}
// True also when nothing changed at all, so a caller that expects a write has to check the written
// value separately.
bool within(const QList<int>& changed, const QList<int>& allowed) {
    for (int o : changed)
        if (!allowed.contains(o)) return false;
    return true;
}
} // namespace

TEST_F(FormatDialogsTest, EachDialogHasItsCaptionPlaceAndLists) {
    struct Case {
        // A plain function pointer, so the lambdas in the table can't capture the fixture and
        // reach the context through AppContext::current().
        FormatDialog* (*open)();
        const char* name;
        const char* caption;
        TwipsRect window;
        QStringList boxes;
        QStringList captions;
        int colours;
        QString colourTip;
        bool borderLists;
    } cases[] = {
        {[]() -> FormatDialog* { return Forms::get<fformat1>(AppContext::current()); }, "fformat1", "FORMAT", {4680, 3420, 6000, 4680},
         {"1", "1", "999"}, {"Font Name:", "Style:", "Size:", "Color:", "Boarder Style:", "Visible:"}, 10,
         "Only Few Colors are Available", true},
        {[]() -> FormatDialog* { return Forms::get<f0602fmt>(AppContext::current()); }, "f0602fmt", "FORMAT ", {3840, 2524, 7680, 6472},
         {"1", "1", "999"}, {"Font Name:", "Style:", "Size:", "Color:", "Boarder Style:", "Visible:"}, 9, "", true},
        {[]() -> FormatDialog* { return Forms::get<f0908fmt>(AppContext::current()); }, "f0908fmt", "FORMAT ", {4680, 3420, 6000, 4680},
         {"1", "1"}, {"Font Name:", "Style:", "Size:", "Color:", "Boarder Style:", "Visible:"}, 7, "Size", false},
        {[]() -> FormatDialog* { return Forms::get<f1301fmt>(AppContext::current()); }, "f1301fmt", "FORMAT", {3840, 2880, 7680, 5760},
         {"1", "1", "1"}, {"Font Name:", "Style:", "Size:", "Size:", "Boarder Style:", "Visible:"}, 8, "Size", false},
    };
    for (const Case& c : cases) {
        FormatDialog* f = c.open();
        const std::string n = c.name;
        EXPECT_EQ(f->objectName(), c.name);
        EXPECT_EQ(f->windowTitle(), c.caption) << n;
        EXPECT_EQ(f->geometry(), toPixels(c.window)) << n;
        QStringList boxes, captions;
        for (int k = 3; k < 6; ++k)
            if (f->txt[k]) {
                boxes << f->txt[k]->text();
                EXPECT_TRUE(f->txt[k]->isHidden() && f->txt[k]->isReadOnly()) << n;
                EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("txt(%1)").arg(k)), f->txt[k]);
            }
        EXPECT_EQ(boxes, c.boxes) << n;
        for (QLineEdit* cap : f->txtcap) captions << cap->text();
        EXPECT_EQ(captions, c.captions) << n;
        for (QComboBox* box : f->cmb) EXPECT_EQ(box->currentIndex(), -1) << n;  // nothing preselected
        EXPECT_EQ(f->cmb[2]->count(), 50) << n;
        EXPECT_EQ(f->cmb[3]->count(), c.colours) << n;
        EXPECT_EQ(f->cmb[3]->toolTip(), c.colourTip) << n;
        // Where borderLists is false, lists 4 and 5 are still there, captions included, but
        // disabled and empty.
        EXPECT_EQ(f->cmb[4]->isEnabled(), c.borderLists) << n;
        EXPECT_EQ(itemsOf(f->cmb[4]), c.borderLists ? QStringList({"NoBoarder", "Boarder"}) : QStringList()) << n;
        EXPECT_EQ(itemsOf(f->cmb[5]), c.borderLists ? QStringList({"Yes", "No"}) : QStringList()) << n;
        EXPECT_EQ(f->mnuback->text(), "&Back");
    }
}

TEST_F(FormatDialogsTest, AFontNameTheDisplayListsTwice) {
    // Replaced before the first dialog is loaded, so that each fills its font list from these five
    // names: one repeated, one with an @ in front and one padded with blanks.
    services().fontFamilies = [] {
        return QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("@DejaVu Sans"),
                           QStringLiteral("DejaVu Sans"), QStringLiteral(" Liberation Serif ")};
    };
    // Trimmed, without repeats or the @ name, and sorted: DejaVu Sans comes first although the
    // display lists Liberation Serif first. The other two dialogs are looser, f0602fmt keeping
    // DejaVu Sans twice and f1301fmt keeping all five.
    const QStringList once{"DejaVu Sans", "Liberation Serif"};
    EXPECT_EQ(itemsOf(Forms::get<fformat1>(*context)->cmb[0]), once);
    EXPECT_EQ(itemsOf(Forms::get<f0908fmt>(*context)->cmb[0]), once);
    EXPECT_EQ(itemsOf(Forms::get<f0602fmt>(*context)->cmb[0]), QStringList({"DejaVu Sans", "DejaVu Sans", "Liberation Serif"}));
    EXPECT_EQ(itemsOf(Forms::get<f1301fmt>(*context)->cmb[0]).size(), 5);
    // Both lookups ignore outer blanks, one shown with a leading and the other with trailing ones.
    // The lower-case name gives 0, so letter case counts.
    EXPECT_EQ(FontInFormatList(*context, QStringLiteral(" Liberation Serif")), 1);
    EXPECT_EQ(FontInFormatList(*context, QStringLiteral("dejavu sans")), 0);
    EXPECT_EQ(FontInList(*context, QStringLiteral("DejaVu Sans  ")), 1);
    EXPECT_EQ(FontInList(*context, QStringLiteral("@DejaVu Sans")), 0);
}

TEST_F(FormatDialogsTest, FormatCallerPointsTheDialogAtTheOpenersElement) {
    fformat1* f = OpenFormatDialog(*context, openerWindow(), 10013, 1, 79);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txt[3]->text(), "10013");
    EXPECT_EQ(f->txt[4]->text(), "1");
    EXPECT_EQ(f->txt[5]->text(), "79");
    // The READER writes no record number: the box keeps what it held.
    OpenFormatDialog(*context, openerWindow(), 1208, 2, std::nullopt);
    // A second opening reuses the loaded dialog and just rewrites its boxes, which is how the
    // earlier 79 can still be there.
    EXPECT_EQ(Forms::find<fformat1>(), f);
    EXPECT_EQ(f->txt[5]->text(), "79");
    // Back unloads; the next load has the design texts again.
    f->mnuback->trigger();
    // Lets the event loop run first, so that an unload which waits for it is finished before the
    // check.
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<fformat1>());
    EXPECT_EQ(Forms::get<fformat1>(*context)->txt[5]->text(), "999");
}

TEST_F(FormatDialogsTest, fformat1HandsEachChoiceToTheScreenAndStoresIt) {
    AppContext::current().forms().setFormat(kTestForm, recordingTarget());
    fformat1* f = openFor(92, 7);
    // Entries without a second choice hand over sub 99. Bold hands over 1, and a colour hands over
    // 1 for fore or 2 for back. The two sizes show an upper bound: 35 arrives as 20, while 7 stays
    // 7.
    struct Case {
        int list;
        const char* entry;
        QList<int16_t> answers;  // to "Is It Fore Color?" and "Is It Back Color?"
        int16_t sub;
        QList<int> fieldBytes;   // where the stored record may change besides its number
        std::function<void(const FormatRecord&)> check;
    } cases[] = {
        {0, "DejaVu Serif", {}, 99, fieldBytes({{222, 30}}),
         [](const FormatRecord& r) { EXPECT_EQ(r.FontName, fixedWidth("DejaVu Serif", 30)); }},
        {1, "Bold", {}, 1, fieldBytes({{256, 2}}), [](const FormatRecord& r) { EXPECT_EQ(r.Bold, -1); }},
        {2, "35", {}, 99, fieldBytes({{252, 4}}), [](const FormatRecord& r) { EXPECT_EQ(r.FontSize, 20.0f); }},
        {2, "7", {}, 99, fieldBytes({{252, 4}}), [](const FormatRecord& r) { EXPECT_EQ(r.FontSize, 7.0f); }},
        {3, "Orange", {vbYes}, 1, fieldBytes({{262, 4}, {270, 2}}),
         [](const FormatRecord& r) { EXPECT_EQ(r.ForeColor, 33023);
             EXPECT_EQ(r.ColorKind, 1); }},
        {3, "Pink", {vbNo, vbYes}, 2, fieldBytes({{266, 4}, {270, 2}}),
         [](const FormatRecord& r) { EXPECT_EQ(r.BackColor, 16711935);
             EXPECT_EQ(r.ColorKind, 2); }},
        {4, "NoBoarder", {}, 99, fieldBytes({{279, 2}}), [](const FormatRecord& r) { EXPECT_EQ(r.Border, 0); }},
        {5, "No", {}, 99, fieldBytes({{275, 2}}), [](const FormatRecord& r) { EXPECT_EQ(r.Visible, 0); }},
    };
    for (const Case& c : cases) {
        // Each case is compared with the file as the case before it left it. Without a new
        // snapshot the fields written earlier would count as changes of this one.
        snapshot();
        handed.clear();
        // Queued before the pick because the questions come up inside it. Orange needs one Yes;
        // Pink needs a No to get to the second question and then a Yes.
        for (int16_t a : c.answers) dialogs->answer(a);
        choose(f, c.list, QString::fromLatin1(c.entry));
        const std::string what = std::string(c.entry);
        // Stops on a wrong count, since handed[0] is read next.
        ASSERT_EQ(handed.size(), 1u) << what;
        const Handed& h = handed[0];
        EXPECT_EQ(h.item, 7) << what;
        EXPECT_EQ(h.kind, c.list) << what;
        EXPECT_EQ(h.sub, c.sub) << what;
        EXPECT_EQ(h.r.RecNo, 92);
        EXPECT_EQ(h.r.ChangeKind, c.list);
        const FormatRecord s = stored(92);
        c.check(s);
        // Only the attribute picked is written: the stored text stays as another copy may have left it.
        EXPECT_EQ(rtrimBlanks(s.Text), "  Element 92") << what;
        // Allowed are the record's own number at 273 and 274 plus the picked field. For Orange
        // that makes 262 to 265, 270, 271, 273 and 274.
        EXPECT_TRUE(within(changedOffsets(92), fieldBytes({{273, 2}}) + c.fieldBytes)) << what;
        EXPECT_EQ(getI16(storedBytes(92), 273), 92);
        // Nothing may be left over: an answer still waiting would mean a question was not asked,
        // and it would then answer the next case's question.
        EXPECT_EQ(dialogs->pendingAnswers(), 0) << what;
    }
    // storedTexts is not cleared between cases, so it holds one text for each of the eight picks,
    // all of them written.
    ASSERT_EQ(storedTexts.size(), 8);
    for (const QString& t : storedTexts) EXPECT_EQ(rtrimBlanks(t), "  Element 92");  // the screen is handed the text as stored
}

TEST_F(FormatDialogsTest, NoToBothColourQuestionsChangesNothing) {
    AppContext::current().forms().setFormat(kTestForm, recordingTarget());
    fformat1* f = openFor(92);
    dialogs->answer(vbNo);
    dialogs->answer(vbNo);
    choose(f, 3, QStringLiteral("Red"));
    // The back colour question comes up only after No to the first. After the second No the dialog
    // stops before it calls the screen, so neither the element nor the file changes.
    EXPECT_EQ(dialogs->messages(), QStringList({"Is It Fore Color?", "Is It Back Color?"}));
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(fileBytes(kSettingsFile), before);
}

TEST_F(FormatDialogsTest, BoldChosenTwiceGivesTheFirstWeightBack) {
    AppContext::current().forms().setFormat(kTestForm, recordingTarget());
    fformat1* f = openFor(92);
    // The toggle starts from the weight the box has now, not from the one in the record. That is
    // why the test reads it from the box, and why the stored flag matches it after two picks.
    const bool first = styled.font().bold();
    choose(f, 1, QStringLiteral("Bold"));
    EXPECT_NE(styled.font().bold(), first);
    choose(f, 1, QStringLiteral("Bold"));
    EXPECT_EQ(styled.font().bold(), first);
    EXPECT_EQ(stored(92).Bold, flag(first));
}

TEST_F(FormatDialogsTest, fformat1ChangesNothingTheScreenDoesNotServe) {
    FormatTarget t = recordingTarget();
    // Accepts 91 to 95, so 79 is turned down while 92, used further down, would pass. That leaves
    // the form number and the item as the reasons in the other two parts.
    t.accepts = [](int16_t recNo) { return recNo >= 91 && recNo <= 95; };
    AppContext::current().forms().setFormat(kTestForm, t);
    // A record the screen does not format.
    fformat1* f = openFor(79);
    choose(f, 2, QStringLiteral("14"));
    // A form number no screen has joined under.
    OpenFormatDialog(*context, openerWindow(), 1205, 0, 92);
    // f is still the right dialog, because OpenFormatDialog points the loaded one at the new form
    // number.
    choose(f, 2, QStringLiteral("14"));
    // An item that does not fit its 16-bit field.
    OpenFormatDialog(*context, openerWindow(), kTestForm, 1, 92);
    // Typed straight into the box because openFor takes a 16-bit item and could not carry 70000,
    // which is above the limit of 32767.
    f->txt[4]->setText(QStringLiteral("70000"));
    choose(f, 2, QStringLiteral("14"));
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(fileBytes(kSettingsFile), before);
    // A pick that is not served is dropped without a word to the user.
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(FormatDialogsTest, ALookPickedForAnElementWithoutATextKeepsTheStoredText) {
    AppContext::current().forms().setFormat(kTestForm, recordingTarget());
    choose(openFor(91), 2, QStringLiteral("14"));
    EXPECT_EQ(rtrimBlanks(stored(91).Text), "  Element 91");
    EXPECT_EQ(stored(91).FontSize, 14.0f);
}

TEST_F(FormatDialogsTest, AScreenThatKeepsChangesToItselfIsNotStored) {
    FormatTarget t = recordingTarget();
    // The screen still gets the pick through apply, but the write is left out, and afterStore with
    // it.
    t.store = false;  // as the READER
    AppContext::current().forms().setFormat(kTestForm, t);
    choose(openFor(92), 2, QStringLiteral("14"));
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_EQ(fileBytes(kSettingsFile), before);
    EXPECT_TRUE(storedTexts.isEmpty());
}

TEST_F(FormatDialogsTest, AFailedStoreIsSaidInABoxAndNotFollowedUp) {
    AppContext::current().forms().setFormat(kTestForm, recordingTarget());
    fformat1* f = openFor(92);
    EXPECT_EQ(f->cmb[2]->currentText(), "18");  // the stored size
    // Entry 28 names the settings file. It is changed only after the dialog is open, so the stored
    // 18 could still be read and just the write fails.
    AppContext::current().fileAidTable().setTxtfilename(28, QStringLiteral("\\missing.dat"));
    choose(f, 2, QStringLiteral("14"));
    // The screen had the pick once, before the store was tried. With the file gone there is no
    // stored look to hand over a second time.
    EXPECT_EQ(handed.size(), 1u);  // nothing stored to show again
    EXPECT_TRUE(storedTexts.isEmpty());
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();
    ASSERT_EQ(dialogs->messages().size(), 1);
    const QString said = dialogs->messages()[0];
    EXPECT_TRUE(said.startsWith("Format Not Saved: File ( ") && said.contains("missing.dat ) Not Found") &&
                said.endsWith(". What is stored is shown."))
        << said.toStdString();
    EXPECT_EQ(f->cmb[2]->currentText(), "18");
}

namespace {
// A paper screen's heading box for f0908fmt.
struct HeadingScreen {
    // Members are built in declared order: the window before the box that is its child, and the
    // box before the title that joins it to the form number. They go in reverse order, and the
    // window deletes the box.
    HeadingScreen(int32_t formNo) : box(new QLineEdit(&window)), title(AppContext::current().forms(), formNo, box) {
        box->setText(QStringLiteral("NAME OF THE EXAM"));
        fmtui::setFontName(box, QStringLiteral("Times New Roman"));
        // The 12 is also what a later test looks for to show that a pick left the heading alone.
        fmtui::setFontSize(box, 12);
    }
    QWidget window;
    QLineEdit* box;
    fmtui::WidgetTitleBox title;
};
} // namespace

namespace {
// An element drawn by its size and style, as a screen's applier draws it.
struct DrawnElement {
    QLineEdit shown;
    // The returned target points at this object, so the element has to stay alive and in place for
    // as long as picks can reach it.
    FormatTarget target() {
        FormatTarget t;
        // Draws size and style alone and takes other kinds without drawing them. A style pick also
        // writes the toggled flags back into r for the store.
        t.apply = [this](int16_t&, int16_t& kind, int16_t& sub, FormatRecord& r) -> int16_t {
            if (kind == fcSize) fmtui::setFontSize(&shown, r.FontSize);
            if (kind == fcStyle) fmtui::ToggleStyleInto(&shown, sub, r);
            return 0;
        };
        return t;
    }
};
} // namespace

// Each FORMAT dialog opens with its lists showing the look stored for what it formats; a record
// never stored shows none.
TEST_F(FormatDialogsTest, EachDialogOpensShowingTheStoredLook) {
    services().fontFamilies = [] { return QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")}; };
    // The heading dialog is given no record number: form 904 leads it to record 121, while
    // fformat1 is told 92 outright.
    const struct {
        const char* name;
        int16_t recNo;
        std::function<FormatDialog*()> open;
    } cases[] = {
        {"fformat1", 92, [this] { return static_cast<FormatDialog*>(openFor(92)); }},
        {"f0908fmt", 121, [this] { return static_cast<FormatDialog*>(OpenTitleFormatDialog(*context, openerWindow(), 904)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormatRecord r = sampleRecord(c.recNo, QStringLiteral("Element"));
        r.FontName = QStringLiteral("Liberation Serif");
        r.FontSize = 20;
        r.Bold = 0;
        r.Italic = -1;
        r.ForeColor = fmtlists::rgb(0, 0, 255);
        putRecord(c.recNo, r);
        // Opened in both rounds, though just the heading dialog needs it, as its form number leads
        // to this box.
        HeadingScreen menu(904);
        FormatDialog* f = c.open();
        EXPECT_EQ(f->cmb[0]->currentText(), "Liberation Serif");
        EXPECT_EQ(f->cmb[1]->currentText(), "Italic");
        EXPECT_EQ(f->cmb[2]->currentText(), "20");
        EXPECT_EQ(f->cmb[3]->currentText(), "Blue");
        // Without unloading, the next opening would reuse this dialog with its lists already set,
        // and the check for a record never stored would not start from a new one.
        Forms::unloadAll();
        processEvents();
        FormatRecord never;  // as a fresh settings file holds it: numbers zero, texts blank
        never.RecNo = c.recNo;
        putRecord(c.recNo, never);
        f = c.open();
        // Lists 4 and 5 are left out, since f0908fmt keeps them empty.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(f->cmb[size_t(k)]->currentIndex(), -1) << k;
        Forms::unloadAll();
        processEvents();
        // A font this computer lacks and a size between the listed ones: shown as stored.
        r.FontName = QStringLiteral("MS Serif");
        r.FontSize = 9.75f;
        putRecord(c.recNo, r);
        f = c.open();
        EXPECT_EQ(f->cmb[0]->currentText(), "MS Serif");
        EXPECT_EQ(f->cmb[2]->currentText(), "9.75");
        // The stored 9.75 is put in at its place by size, right before 10, and not added at the
        // end.
        EXPECT_EQ(f->cmb[2]->itemText(f->cmb[2]->currentIndex() + 1), "10");
        Forms::unloadAll();
        processEvents();
    }
}

// A change the settings file can't take (another copy holds it; cut inside record 78) is not
// shown as made: a box says why, the element and the pick list show what is stored, the error
// report keeps the line, and no box waits while the file's lock is held.
TEST_F(FormatDialogsTest, AChangeTheSettingsFileCantTakeIsSaidWithItsCauseAndTheStoredLookShown) {
    enum Kind { HeldByAnotherCopy, CutInsideRecord78 };
    const struct {
        const char* name;
        Kind kind;
        QString cause;
    } rows[] = {
        {"held by another copy", HeldByAnotherCopy, "is in use by another copy of the suite; try again"},
        {"cut inside record 78", CutInsideRecord78, "it ends inside its password record"},
    };
    constexpr int kRecord = 20;  // before record 78, so a cut file still holds it
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Written anew for each row, because the second one cuts the file short and the next run
        // must not depend on the order of the rows.
        writeSettingsFile(patternedSettings());
        putRecord(kRecord, sampleRecord(kRecord, QStringLiteral("Element")));
        DrawnElement element;
        AppContext::current().forms().setFormat(kTestForm, element.target());
        fformat1* f = openFor(kRecord);
        // This pick goes through while the file is still whole and free, so 14 is both stored and
        // drawn. It is the look that has to come back after the failures.
        choose(f, 2, QStringLiteral("14"));
        ASSERT_EQ(stored(kRecord).FontSize, 14.0f);
        const QByteArray held = fileBytes(kSettingsFile);

        std::optional<AnotherCopysLock> other;
        if (row.kind == HeldByAnotherCopy) {
            other.emplace(host(kSettingsFile));
            ASSERT_TRUE(other->locked());
            // Shortens the wait for the lock that is held here. The -1 after the picks puts the
            // setting back, before any check can end the test early.
            setLockWait(30);
        } else {
            // Records count from 1, so record 78 starts at 77 * kRecordLength and the cut falls
            // 100 bytes into it. Record 20 ends at 20 * kRecordLength and stays whole.
            writeSettingsFile(held.left(77 * kRecordLength + 100));
        }
        // Hides the fixture's member of the same name. It is taken after the cut, so the
        // comparison is with the shortened file and not with the whole one.
        const QByteArray before = fileBytes(kSettingsFile);
        bool lockedWhileUp = false;
        dialogs->whileUp = [&]() -> std::shared_ptr<void> {
            // Tries to take the lock while a box is up; failing means the suite still holds it.
            // The other row skips this, since there the test itself holds the lock and the try
            // would fail regardless.
            if (row.kind == CutInsideRecord78) lockedWhileUp = !AnotherCopysLock(host(kSettingsFile)).locked();
            return nullptr;
        };
        // Drops what earlier steps asked, so that exactly the two failing picks are counted below.
        dialogs->asked.clear();
        choose(f, 2, QStringLiteral("18"));
        choose(f, 1, QStringLiteral("Bold"));
        setLockWait(-1);
        // The callback refers to local variables of this round and must be gone before they are.
        dialogs->whileUp = nullptr;
        other.reset();

        ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join('|').toStdString();
        for (const QString& said : dialogs->messages()) {
            EXPECT_TRUE(said.startsWith("Format Not Saved: ")) << said.toStdString();
            EXPECT_TRUE(said.contains(row.cause)) << said.toStdString();
            EXPECT_TRUE(said.endsWith("What is stored is shown.")) << said.toStdString();
        }
        EXPECT_FALSE(lockedWhileUp) << "a box waited while the settings file was locked";
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();
        // The size pick was drawn as 18 before the write failed, so 14 here shows that the element
        // was drawn again from the stored record.
        EXPECT_EQ(element.shown.font().pointSizeF(), 14.0) << "the size not stored is drawn";
        EXPECT_FALSE(element.shown.font().bold()) << "the style not stored is drawn";
        EXPECT_EQ(f->cmb[2]->currentText(), "14");
        EXPECT_EQ(f->cmb[1]->currentText(), "Bold");  // as stored, toggled on
        EXPECT_EQ(fileBytes(kSettingsFile), before);
        EXPECT_TRUE(fileBytes(QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat")).contains("Format Not Saved"));
        Forms::unloadAll();
        processEvents();
    }
}

// The paper headings' FORMAT the same way: the heading keeps its typed text and shows its
// stored look, and a box says why.
TEST_F(FormatDialogsTest, AHeadingFormatTheSettingsFileCantTakeIsSaidAndTheStoredLookShown) {
    putRecord(121, sampleRecord(121, QStringLiteral("OLD HEADING")));
    HeadingScreen menu(904);
    menu.box->setText(QStringLiteral("MID TERM EXAM"));
    // Gives the box the size its record is shown with, so that after the failed pick the box can
    // be compared with that same value.
    fmtui::setFontSize(menu.box, ShownFontSize(stored(121).FontSize));
    f0908fmt* f = OpenTitleFormatDialog(*context, openerWindow(), 904);
    // Locked only after the dialog is open, so that opening could read the record and just the
    // write meets the lock.
    std::optional<AnotherCopysLock> other(host(kSettingsFile));
    ASSERT_TRUE(other->locked());
    setLockWait(30);
    choose(f, 2, QStringLiteral("35"));
    setLockWait(-1);
    other.reset();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("Format Not Saved: ")) << dialogs->messages()[0].toStdString();
    EXPECT_TRUE(dialogs->messages()[0].contains("is in use by another copy of the suite")) << dialogs->messages()[0].toStdString();
    EXPECT_EQ(menu.box->font().pointSizeF(), double(ShownFontSize(stored(121).FontSize)));
    EXPECT_EQ(menu.box->text(), "MID TERM EXAM");
    // The list goes back to the stored 18 and does not stay on the 35 that was picked.
    EXPECT_EQ(f->cmb[2]->currentText(), "18");
    EXPECT_EQ(fileBytes(kSettingsFile), before);
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();
}

TEST_F(FormatDialogsTest, f0602fmtStartsFromTheDefaultsAndHandsNoText) {
    FormatTarget t = recordingTarget();
    t.accepts = [](int16_t recNo) { return recNo >= 81 && recNo <= 83; };
    AppContext::current().forms().setFormat(601, t);
    auto* f = Forms::get<f0602fmt>(*context);
    // No opener function is used here, so the test fills in form number, item and record itself,
    // in the boxes the dialog reads them from when a pick is made.
    f->txt[3]->setText(QStringLiteral("601"));
    f->txt[4]->setText(QStringLiteral("999"));
    f->txt[5]->setText(QStringLiteral("83"));
    choose(f, 2, QStringLiteral("35"));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].item, 999);
    EXPECT_EQ(handed[0].r.FontSize, 35.0f);  // no bounds here
    // Font and back colour come from the dialog's defaults, not from record 83: a size pick hands
    // over a full record, but just the size is written to the file.
    EXPECT_EQ(handed[0].r.FontName, fixedWidth("Times New Roman", 30));
    EXPECT_EQ(handed[0].r.BackColor, 0x00FFFFFF);
    EXPECT_EQ(stored(83).FontSize, 35.0f);
    EXPECT_EQ(rtrimBlanks(stored(83).Text), "  Element 83");  // no text handed: the stored text stays

    // Border and visibility are taken and dropped.
    snapshot();
    choose(f, 4, QStringLiteral("Boarder"));
    choose(f, 5, QStringLiteral("No"));
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_EQ(fileBytes(kSettingsFile), before);

    // Two questions for a colour, as in fformat1.
    dialogs->answer(vbNo);
    dialogs->answer(vbYes);
    choose(f, 3, QStringLiteral("LightYellow"));
    EXPECT_EQ(stored(83).BackColor, 8454143);

    // A record the dictionary has no applier for is still stored.
    f->txt[5]->setText(QStringLiteral("84"));
    choose(f, 2, QStringLiteral("9"));
    // Still two, the size and the back colour: record 84 lies outside 81 to 83, so the screen is
    // not called. fformat1 would not store in this case either, but this dialog does.
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(stored(84).FontSize, 9.0f);
}


TEST_F(FormatDialogsTest, f0908fmtFormatsTheHeadingAndStoresItWhole) {
    putRecord(121, sampleRecord(121, QStringLiteral("OLD HEADING")));
    HeadingScreen menu(904);
    menu.box->setText(QStringLiteral("MID TERM EXAM"));
    // Form 904 stands for record 121 here, which is why the stored checks below read that record.
    f0908fmt* f = OpenTitleFormatDialog(*context, openerWindow(), 904);
    EXPECT_EQ(f->txt[3]->text(), "904");

    choose(f, 1, QStringLiteral("Italic"));
    choose(f, 1, QStringLiteral("Bold"));  // sets, not toggles: bold and not italic
    EXPECT_TRUE(menu.box->font().bold());
    EXPECT_FALSE(menu.box->font().italic());
    // Kept as 35 on the heading and in the file, where fformat1 would bring it down to 20.
    choose(f, 2, QStringLiteral("35"));
    EXPECT_EQ(menu.box->font().pointSizeF(), 35.0);
    dialogs->answer(vbNo);  // one question: No is the back colour
    choose(f, 3, QStringLiteral("Yellow"));
    EXPECT_EQ(fmtui::backColor(menu.box), 65535);

    // The record now holds the typed text, the box's own font name and the last value of each
    // pick, not just the colour chosen last.
    const FormatRecord s = stored(121);
    EXPECT_EQ(rtrimBlanks(s.Text), "MID TERM EXAM");
    EXPECT_EQ(s.Bold, -1);
    EXPECT_EQ(s.Italic, 0);
    EXPECT_EQ(s.Underline, 0);
    EXPECT_EQ(s.FontSize, 35.0f);
    EXPECT_EQ(s.BackColor, 65535);
    EXPECT_EQ(rtrimBlanks(s.FontName), "Times New Roman");
    EXPECT_EQ(dialogs->messages(), QStringList({"Is It Fore Color?"}));

    choose(f, 1, QStringLiteral("UnderLine"));
    EXPECT_EQ(stored(121).Underline, -1);
    // A style pick replaces the earlier one, so UnderLine takes Bold away, and Regular then clears
    // all three.
    EXPECT_EQ(stored(121).Bold, 0);
    choose(f, 1, QStringLiteral("Regular"));
    EXPECT_FALSE(menu.box->font().underline() || menu.box->font().bold() || menu.box->font().italic());
}

// Another copy saved the exam menu's heading since it was shown here: a pick asks once, with the
// settings file free. Yes shows theirs, No writes the heading as shown here with the pick, Cancel
// writes nothing and leaves the pick on the heading.
TEST_F(FormatDialogsTest, AHeadingAnotherCopySavedSinceItWasShownIsAskedAboutOnce) {
    const int16_t answers[] = {vbYes, vbNo, vbCancel};
    for (int16_t answer : answers) {
        SCOPED_TRACE(answer);
        putRecord(121, sampleRecord(121, QStringLiteral("OLD HEADING")));
        HeadingScreen menu(904);
        // Shows the stored heading and notes it as the state last seen. The other copy's version
        // must be written after this and before the pick, or there would be no difference to ask
        // about.
        ASSERT_EQ(LoadMenuTitle(context->forms(), context->fileAidTable()), 0);
        FormatRecord theirs = sampleRecord(121, QStringLiteral("THEIR HEADING"));
        theirs.FontSize = 22;
        putRecord(121, theirs);
        // Kept as bytes, so that Yes and Cancel can be shown to leave the other copy's record
        // exactly as it was.
        const QByteArray theirBytes = storedBytes(121);
        f0908fmt* f = OpenTitleFormatDialog(*context, openerWindow(), 904);
        dialogs->asked.clear();
        dialogs->answer(answer);
        choose(f, 2, QStringLiteral("35"));
        EXPECT_EQ(dialogs->messages(), QStringList{changedQuestion(QStringLiteral("The heading"))});
        if (answer == vbNo) {
            // The whole heading as shown here is written, not just the size: the old text replaces
            // THEIR HEADING, and 35 replaces 22.
            EXPECT_EQ(rtrimBlanks(stored(121).Text), "OLD HEADING");
            EXPECT_EQ(stored(121).FontSize, 35.0f);
            EXPECT_EQ(f->cmb[2]->currentText(), "35");
        } else {
            EXPECT_EQ(storedBytes(121), theirBytes);
        }
        if (answer == vbYes) {
            EXPECT_EQ(menu.box->text(), "THEIR HEADING");
            EXPECT_EQ(menu.box->font().pointSizeF(), 22.0);
            EXPECT_EQ(f->cmb[2]->currentText(), "22");
        }
        if (answer == vbCancel) {
            // Cancel leaves screen and file different: the heading shows 35 while record 121 still
            // holds the other copy's 22.
            EXPECT_EQ(menu.box->text(), "OLD HEADING");
            EXPECT_EQ(menu.box->font().pointSizeF(), 35.0);
            EXPECT_EQ(f->cmb[2]->currentText(), "35");
        }
        EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();
        // Unloaded so that the next answer starts with a new dialog, whose lists are set from the
        // record written for that round.
        Forms::unload(f);
        processEvents();
    }
}

TEST_F(FormatDialogsTest, f0908fmtWithAFormNumberThatIsNotANumber) {
    HeadingScreen menu(904);
    f0908fmt* f = Forms::get<f0908fmt>(*context);
    // The whole text has to be a number. It is not read as 904 up to the x, or the heading joined
    // under 904 would have been formatted.
    f->txt[3]->setText(QStringLiteral("904x"));
    choose(f, 2, QStringLiteral("30"));
    EXPECT_EQ(popup->shown, QStringList({"form number is not a number"}));
    EXPECT_EQ(menu.box->font().pointSizeF(), 12.0);
    EXPECT_EQ(fileBytes(kSettingsFile), before);
}

TEST_F(FormatDialogsTest, BackWithoutAChoiceLeavesTheOldHeadingStored) {
    putRecord(121, sampleRecord(121, QStringLiteral("OLD HEADING")));
    HeadingScreen menu(904);
    // Text typed into the heading reaches the file only along with a pick. Back alone stores
    // nothing, so OLD HEADING stays.
    menu.box->setText(QStringLiteral("NEW HEADING"));
    f0908fmt* f = OpenTitleFormatDialog(*context, openerWindow(), 904);
    f->mnuback->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f0908fmt>());
    EXPECT_EQ(fileBytes(kSettingsFile), before);
}

// Worked by hand: a row pitch or column width that does not divide evenly loses its fraction.
TEST(FormatDialogLayout, WorkedExamples) {
    struct Piece {
        // Number of the list, from 0 for the font to 5 for visibility, and not its place on the
        // window, as f0908fmt shows by swapping 1 and 2.
        int k;
        TwipsRect caption, list;
    };
    const struct {
        const char* name;
        FormatDialogKind kind;
        QSizeF screen;
        // Centred on the screen, fractions cut: (15360 - 6000) / 2 = 4680 from the left. For the
        // taller f0602fmt, (15360 - 8629) / 2 = 3365.5 gives a top of 3365.
        TwipsRect window;
        // In the dialogs with three columns, list k stands in column k % 3 and row k / 3. For k =
        // 5 in the first f0602fmt row, x is 240 + 2 * (2240 + 240) = 5200 and y is 540 + 2846 =
        // 3386, with the list 390 below its caption.
        Piece a, b;
    } cases[] = {
        // Rows (4680 - 540 - 240) / 6 = 650 apart; the font list takes the width the caption leaves.
        {"fformat1", FormatDialogKind::fformat1, {15360, 11520}, {4680, 3420, 6000, 4680},
         {0, {240, 540, 1500, 330}, {1860, 540, 3900, 330}}, {3, {240, 2490, 1500, 330}, {1860, 2490, 2400, 330}}},
        // The size list stands in the second row and the style list in the third.
        {"f0908fmt", FormatDialogKind::f0908fmt, {15360, 11520}, {4680, 3420, 6000, 4680},
         {1, {240, 1840, 1500, 330}, {1860, 1840, 2400, 330}}, {2, {240, 1190, 1500, 330}, {1860, 1190, 2400, 330}}},
        // 11520 / 1.78 = 6471.9 high; columns (7680 - 960) / 3 = 2240 wide, rows (6472 - 780) / 2 = 2846 apart.
        {"f0602fmt", FormatDialogKind::f0602fmt, {15360, 11520}, {3840, 2524, 7680, 6472},
         {1, {2720, 540, 2240, 330}, {2720, 930, 2240, 330}}, {5, {5200, 3386, 2240, 330}, {5200, 3776, 2240, 330}}},
        // 15360 / 1.78 = 8629.2 high; rows (8629 - 780) / 2 = 3924.5, cut to 3924 apart.
        {"f0602fmt", FormatDialogKind::f0602fmt, {19200, 15360}, {4800, 3365, 9600, 8629},
         {2, {6480, 540, 2880, 330}, {6480, 930, 2880, 330}}, {4, {3360, 4464, 2880, 330}, {3360, 4854, 2880, 330}}},
        {"f1301fmt", FormatDialogKind::f1301fmt, {15360, 11520}, {3840, 2880, 7680, 5760},
         {0, {240, 540, 2240, 330}, {240, 930, 2240, 330}}, {5, {5200, 3030, 2240, 330}, {5200, 3420, 2240, 330}}},
    };
    for (const auto& c : cases) {
        // The screen width is added because f0602fmt appears twice under the same name.
        SCOPED_TRACE(testing::Message() << c.name << " on " << c.screen.width());
        const FormatDialogLayout L = LayoutFormatDialog(c.kind, c.screen);
        EXPECT_EQ(L.window, c.window);
        EXPECT_EQ(L.menu, (TwipsRect{0, 0, c.window.width, 300}));
        for (const Piece& p : {c.a, c.b}) {
            EXPECT_EQ(L.caption[p.k], p.caption) << p.k;
            EXPECT_EQ(L.list[p.k], p.list) << p.k;
        }
    }
}

// Record 1 holds the book-path prefix and record 78 the access password and its flag: no pick of
// any dialog, with a screen to format or without one, changes them.
TEST_F(FormatDialogsTest, NoPickChangesTheBookPathPrefixOrThePassword) {
    QWidget display;  // a timed-teaching display with the boxes its appliers reach for item 1
    for (const char* name : {"txt3(1)", "txttitle", "txtmat"}) (new QLineEdit(&display))->setObjectName(QLatin1String(name));
    HeadingScreen menu(904);
    const struct {
        const char* what;
        FormatDialog* (*open)();
        int32_t formNo;  // 0: no screen has joined under the dialog's form number
        bool joinTarget;
    } cases[] = {
        {"fformat1 with a screen", [] { return static_cast<FormatDialog*>(Forms::get<fformat1>(AppContext::current())); }, kTestForm, true},
        {"fformat1 alone", [] { return static_cast<FormatDialog*>(Forms::get<fformat1>(AppContext::current())); }, 1205, false},
        {"f0602fmt with a screen", [] { return static_cast<FormatDialog*>(Forms::get<f0602fmt>(AppContext::current())); }, 601, true},
        {"f0602fmt alone", [] { return static_cast<FormatDialog*>(Forms::get<f0602fmt>(AppContext::current())); }, 602, false},
        {"f1301fmt with the display", [] { return static_cast<FormatDialog*>(Forms::get<f1301fmt>(AppContext::current())); }, 1305, false},
        {"f1301fmt with the title display", [] { return static_cast<FormatDialog*>(Forms::get<f1301fmt>(AppContext::current())); }, 1309, false},
        {"f1301fmt alone", [] { return static_cast<FormatDialog*>(Forms::get<f1301fmt>(AppContext::current())); }, 1, false},
        {"f0908fmt with the heading", [] { return static_cast<FormatDialog*>(Forms::get<f0908fmt>(AppContext::current())); }, 904, false},
        {"f0908fmt alone", [] { return static_cast<FormatDialog*>(Forms::get<f0908fmt>(AppContext::current())); }, 1, false},
    };
    const QByteArray record1 = storedBytes(1), record78 = storedBytes(78);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.joinTarget) AppContext::current().forms().setFormat(c.formNo, recordingTarget());
        // The wording of the case decides this: only descriptions with "display" in them bind the
        // screen, so changing that text changes what is tested.
        const bool shown = QByteArray(c.what).contains("display");
        // Passing null takes away the binding of the case before, so that "f1301fmt alone" really
        // has no display to format.
        AppContext::current().forms().bindScreen(1305, shown ? &display : nullptr);
        AppContext::current().forms().bindScreen(1309, shown ? &display : nullptr);
        for (int16_t recNo : {1, 78}) {
            FormatDialog* f = c.open();
            f->txt[3]->setText(QString::number(c.formNo));
            if (f->txt[5]) f->txt[5]->setText(QString::number(recNo));
            for (int list = 0; list < 6; ++list) {
                // Passes over the lists 4 and 5 that f0908fmt and f1301fmt keep disabled and
                // empty.
                if (!f->cmb[list]->isEnabled() || f->cmb[list]->count() == 0) continue;
                // One Yes is enough: it ends the questions at the first in the dialogs that can
                // ask two, and it is the whole answer where there is one.
                if (list == fcColour) dialogs->answer(vbYes);
                choose(f, list, f->cmb[list]->itemText(1));
                EXPECT_EQ(storedBytes(1), record1) << "record " << recNo << ", list " << list;
                // Record 1 is compared whole, record 78 just in the 24 bytes from 172 and the byte
                // at 274.
                EXPECT_EQ(storedBytes(78).mid(172, 24), record78.mid(172, 24)) << "record " << recNo << ", list " << list;
                EXPECT_EQ(storedBytes(78)[274], record78[274]) << "record " << recNo << ", list " << list;
            }
            // The next round gets a newly loaded dialog with its design texts, so no form or
            // record number carries over.
            Forms::unload(f);
        }
        // Keeps a target joined for this case from answering picks made in a later one.
        AppContext::current().forms().removeFormat(c.formNo);
    }
    EXPECT_FALSE(handed.empty());  // the screens were formatted all the same
}
