// The timed-teaching appliers have no screen of the suite to work on (none carries form number
// 1305 or 1309), so they are tested on a small window with controls of the names they look up.
#include "formats/f1301fmt.h"
#include "formats/formatwidgets.h"
#include "formats/m1301fmt.h"
#include "platform/ui/forms.h"
#include "settingsfile.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

using namespace fmtui;

namespace {
// The brackets are part of the object name: n(\"txt3\", 7) gives \"txt3(7)\", the text a lookup
// has to match exactly.
QString n(const char* set, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(set)).arg(i); }

// A display screen: txtsol, txt1, txt2, txt3 rows 0 to 24, labels lbl(0) to lbl(9), txttitle, txtmat.
std::unique_ptr<QWidget> makeScreen() {
    // The window is the parent of each control, so deleting it deletes them too, and findChild can
    // reach them by name.
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("testscreen"));
    for (int i = 0; i <= 24; ++i)
        for (const char* set : {"txtsol", "txt1", "txt2", "txt3"}) {
            auto* e = new QLineEdit(w.get());
            e->setObjectName(n(set, i));
            // Without a frame a row box starts with border style 0, the state from which the
            // border tests count their flips.
            e->setFrame(false);
        }
    for (int i = 0; i <= 9; ++i) (new QLabel(w.get()))->setObjectName(n("lbl", i));
    (new QLineEdit(w.get()))->setObjectName(QStringLiteral("txttitle"));
    (new QLineEdit(w.get()))->setObjectName(QStringLiteral("txtmat"));
    return w;
}

// Binds one window to both form numbers, because the solution and table appliers look up 1305 and
// the title applier 1309. A test can then run all three against the same controls.
class TimedTeachingFormatsTest : public FormatsTest {
protected:
    void SetUp() override {
        FormatsTest::SetUp();
        screen = makeScreen();
        context->forms().bindScreen(1305, screen.get());
        context->forms().bindScreen(1309, screen.get());
    }
    void TearDown() override {
        screen.reset();
        FormatsTest::TearDown();
    }
    // Gives null for a name that isn't on the window. The tests use the result unchecked, so a
    // mistyped name crashes rather than fails.
    QWidget* c(const QString& name) const { return screen->findChild<QWidget*>(name); }
    int16_t border(const char* set, int i) const { return borderStyle(c(n(set, i))); }

    std::unique_ptr<QWidget> screen;
};

// Holds an applier's arguments as variables, since an applier also writes to the record: the style
// cases read its flags back after the call.
struct Change {
    int16_t item, kind, sub;
    FormatRecord r;
};
// Puts the same value in both colour fields, so the screen shows which of them `sub` selected: 1
// colours the text, 2 the background.
Change colour(int16_t item, int16_t sub, int32_t value) {
    Change ch{item, fcColour, sub, {}};
    InitFormatRecord(ch.r);
    ch.r.RecNo = 84;
    ch.r.ForeColor = ch.r.BackColor = value;
    return ch;
}
} // namespace

// Item 99 means the whole screen: the window and its ten labels take the colour, while the txtsol
// boxes keep theirs. The row borders start at 0, so one flip brings them to 1.
TEST_F(TimedTeachingFormatsTest, ColourForTheWholeScreenAlsoFlipsTheRowBorders) {
    Change ch = colour(99, 1, 0x000000FF);
    ApplySolutionFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
    EXPECT_EQ(foreColor(screen.get()), 0x000000FF);
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(foreColor(c(n("lbl", i))), 0x000000FF) << i;
    EXPECT_NE(foreColor(c(n("txtsol", 1))), 0x000000FF);
    EXPECT_EQ(border("txt3", 0), 1);
    for (int row = 1; row <= 24; ++row)
        for (const char* set : {"txt1", "txt2", "txt3"}) EXPECT_EQ(border(set, row), 1) << set << row;
    // Row 0's first two boxes are not part of the flip.
    EXPECT_EQ(border("txt1", 0), 0);
    EXPECT_EQ(border("txt2", 0), 0);
    EXPECT_TRUE(popup->shown.isEmpty());
}

// Border is 1 in both rounds, yet the boxes go from 0 to 1 and back to 0, so the change depends on
// their present state and not on the record. Item 5 doesn't limit it to row 5 either, as rows 0
// and 24 show.
TEST_F(TimedTeachingFormatsTest, TwoBorderChangesBringTheRowsBackWhateverTheDialogPassed) {
    for (int k = 0; k < 2; ++k) {
        Change ch{5, fcBorder, 99, {}};
        ch.r.Border = 1;  // not read
        ApplyTableFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
        const int16_t expected = k == 0 ? 1 : 0;
        EXPECT_EQ(border("txt3", 0), expected);
        EXPECT_EQ(border("txt2", 24), expected);
    }
}

// The item number selects the row for the solution and table appliers. In the title applier, item
// 1 is txttitle and item 2 is txtmat, but a size with item 3 or a font name with item 0 also lands
// on txtmat.
TEST_F(TimedTeachingFormatsTest, EachApplierPutsAChangeOnItsItemsControl) {
    struct Case {
        const char* applier;
        int16_t item, kind, sub;
        const char* control;
    } cases[] = {
        {"solution", 3, fcSize, 99, "txtsol(3)"}, {"solution", 4, fcFontName, 99, "txtsol(4)"},
        {"solution", 6, fcColour, 2, "txtsol(6)"}, {"table", 7, fcSize, 99, "txt3(7)"},
        {"table", 8, fcStyle, 2, "txt3(8)"},     {"title", 1, fcSize, 99, "txttitle"},
        {"title", 2, fcStyle, 1, "txtmat"},      {"title", 3, fcSize, 99, "txtmat"},
        {"title", 0, fcFontName, 99, "txtmat"},
    };
    for (const Case& k : cases) {
        Change ch{k.item, k.kind, k.sub, {}};
        InitFormatRecord(ch.r);
        // The name is padded with blanks as a fixed-width field would be; the family on the
        // control must come out without them.
        ch.r.FontName = QStringLiteral("Courier New                   ");
        ch.r.FontSize = 33;
        ch.r.BackColor = 0x0000FF00;
        const std::string what = std::string(k.applier) + " " + k.control;
        // One side is made a std::string so that the text is compared; two plain char pointers
        // would compare addresses.
        if (k.applier == std::string("solution")) ApplySolutionFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
        else if (k.applier == std::string("table")) ApplyTableFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
        else ApplyTitleFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
        QWidget* w = c(QString::fromLatin1(k.control));
        switch (k.kind) {
        case fcSize: EXPECT_EQ(w->font().pointSizeF(), 33.0) << what; break;
        case fcFontName: EXPECT_EQ(w->font().family(), "Courier New") << what; break;
        case fcColour: EXPECT_EQ(backColor(w), 0x0000FF00) << what; break;
        case fcStyle: {
            EXPECT_TRUE(hasStyle(w, k.sub)) << what;
            // `sub` numbers the styles as 0 italic, 1 bold and 2 underline. Besides changing the
            // control, the applier must set the matching flag in the record to -1, so underlining
            // txt3(8) leaves Underline at -1.
            const int16_t state[3] = {ch.r.Italic, ch.r.Bold, ch.r.Underline};
            EXPECT_EQ(state[k.sub], -1) << what;
            break;
        }
        }
    }
    EXPECT_TRUE(popup->shown.isEmpty());
}

// Item 3 reaches txtmat for a size, but not for a style or a colour. The record's Bold flag must
// stay 0 as well, or the record would claim a style that no control shows.
TEST_F(TimedTeachingFormatsTest, TitleStyleAndColourWithAnotherItemChangeNothing) {
    const QFont titleFont = c("txttitle")->font(), matFont = c("txtmat")->font();
    const int32_t titleBack = backColor(c("txttitle")), matBack = backColor(c("txtmat"));
    Change style{3, fcStyle, 1, {}};
    ApplyTitleFormat(context->forms(), style.item, style.kind, style.sub, style.r);
    Change col = colour(3, 2, 0x00FF0000);
    ApplyTitleFormat(context->forms(), col.item, col.kind, col.sub, col.r);
    EXPECT_EQ(c("txttitle")->font(), titleFont);
    EXPECT_EQ(c("txtmat")->font(), matFont);
    EXPECT_EQ(backColor(c("txttitle")), titleBack);
    EXPECT_EQ(backColor(c("txtmat")), matBack);
    EXPECT_EQ(style.r.Bold, 0);
}

TEST_F(TimedTeachingFormatsTest, AMissingControlEndsTheApplierWithItsReport) {
    // Deleting a child also takes it off its parent, so the lookup of lbl(5) finds nothing.
    delete c(n("lbl", 5));
    Change ch = colour(99, 2, 0x0000FFFF);
    EXPECT_EQ(ApplySolutionFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r), 0);
    EXPECT_EQ(popup->shown, QStringList({"no control lbl(5)"}));
    EXPECT_EQ(backColor(c(n("lbl", 4))), 0x0000FFFF);
    EXPECT_NE(backColor(c(n("lbl", 6))), 0x0000FFFF);  // what follows the failure is not applied
    // The border flip comes after the labels, so stopping at lbl(5) leaves the borders at 0.
    EXPECT_EQ(border("txt3", 0), 0);
}

TEST_F(TimedTeachingFormatsTest, WithoutABoundScreenEveryApplierReports) {
    // Binding null takes the screen away from the form number.
    context->forms().bindScreen(1305, nullptr);
    context->forms().bindScreen(1309, nullptr);
    Change ch{1, fcSize, 99, {}};
    ch.r.FontSize = 14;
    ApplySolutionFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
    ApplyTableFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
    ApplyTitleFormat(context->forms(), ch.item, ch.kind, ch.sub, ch.r);
    EXPECT_EQ(popup->shown, QStringList({"no screen bound to form 1305", "no screen bound to form 1305", "no screen bound to form 1309"}));
}

// Runs whole picks through the dialog, from list entry to control and stored record. The text
// boxes stand in for the caller's arguments: txt[3] is the form number, txt[4] the item and txt[5]
// the record number.
TEST_F(TimedTeachingFormatsTest, f1301fmtAppliesThroughItsModuleAndStoresEveryPick) {
    auto* f = plat::Forms::get<f1301fmt>(*context);
    f->txt[3]->setText(QStringLiteral("1305"));
    f->txt[4]->setText(QStringLiteral("99"));
    f->txt[5]->setText(QStringLiteral("84"));
    dialogs->answer(plat::vbYes);
    f->cmb[3]->setCurrentIndex(f->cmb[3]->findText(QStringLiteral("H80FF")));
    // Setting the index from code doesn't emit `activated`, which Qt keeps for a user's choice, so
    // the test emits it itself.
    emit f->cmb[3]->activated(f->cmb[3]->currentIndex());
    EXPECT_EQ(foreColor(screen.get()), 0x000080FF);
    EXPECT_EQ(border("txt3", 12), 1);
    const FormatRecord s = stored(84);
    EXPECT_EQ(s.ForeColor, 0x000080FF);
    // Yes stores kind 1 with the text colour; No, further down, stores kind 2 with the background
    // colour.
    EXPECT_EQ(s.ColorKind, 1);
    EXPECT_EQ(storedBytes(84).mid(22, 200), before.mid(83 * 300 + 22, 200));  // a look change keeps the stored text
    EXPECT_EQ(dialogs->messages(), QStringList({"Is It Fore Color?"}));

    // A record outside 84 to 86 goes to the table applier; No to the one question is the back colour.
    f->txt[4]->setText(QStringLiteral("2"));
    f->txt[5]->setText(QStringLiteral("87"));
    dialogs->answer(plat::vbNo);
    f->cmb[3]->setCurrentIndex(f->cmb[3]->findText(QStringLiteral("Green")));
    emit f->cmb[3]->activated(f->cmb[3]->currentIndex());
    EXPECT_EQ(backColor(c("txt3(2)")), 0x0000FF00);
    EXPECT_EQ(stored(87).BackColor, 0x0000FF00);
    EXPECT_EQ(stored(87).ColorKind, 2);

    // A form number that nothing serves still has its pick stored; sizes go unbounded.
    snapshot();
    // The new snapshot is needed because the earlier picks changed records 84 and 87; compared
    // with the old picture, those bytes would fail changedOffsets(85) as changes outside the
    // record.
    f->txt[3]->setText(QStringLiteral("1"));
    f->txt[5]->setText(QStringLiteral("85"));
    f->cmb[2]->setCurrentIndex(f->cmb[2]->findText(QStringLiteral("35")));
    emit f->cmb[2]->activated(f->cmb[2]->currentIndex());
    EXPECT_EQ(stored(85).FontSize, 35.0f);
    // The record's number (the file held other bytes there), its text, its size and its number again at 273.
    for (int o : changedOffsets(85)) EXPECT_TRUE(o < 2 || (o >= 22 && o < 222) || (o >= 252 && o < 256) || o == 273 || o == 274) << o;
}
