// The e-book form's stored looks, on a small window carrying the controls' names (the form
// finds its controls the same way), with the patterned settings file.
#include "books/bookformats.h"
#include "widgettools.h"
#include "dialogtools.h"
#include "formats/fformat1.h"
#include "formats/formatwidgets.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "settingsfile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <memory>

using namespace fmtui;
using plat::controlName;

namespace {
// Colours are 0x00BBGGRR, red in the lowest byte: 0x000000FF is red and 0x0000FFFF, red with
// green, is yellow.
constexpr int32_t kGreen = 0x00008000, kRed = 0x000000FF, kYellow = 0x0000FFFF, kBlue = 0x00FF0000;

// The window is the parent of all the controls, so releasing the pointer frees them too. Rows 0 to
// 24 each get a text of their own ("row 3"), which lets a test tell an emptied row from one left
// alone.
std::unique_ptr<QWidget> makeForm() {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("f1205bks"));
    auto add = [&w](QWidget* c, const QString& name) { c->setObjectName(name); };
    for (int i = 0; i <= 11; ++i) add(new QLabel(w.get()), controlName("lbl", i));
    for (int i = 0; i <= 5; ++i) add(new QCheckBox(w.get()), controlName("chk1", i));
    for (const char* n : {"chkasave", "chkdel"}) add(new QCheckBox(w.get()), QLatin1String(n));
    for (const char* n : {"optwtest", "optmtest", "optexam"}) add(new QRadioButton(w.get()), QLatin1String(n));
    for (int i = 0; i <= 2; ++i) add(new QLineEdit(w.get()), controlName("txtsol", i));
    for (int row = 0; row <= 24; ++row) {
        add(new QLineEdit(w.get()), controlName("txt1", row));
        add(new QLineEdit(w.get()), controlName("txt2", row));
        auto* text = new QTextEdit(w.get());
        text->setPlainText(QStringLiteral("row %1").arg(row));
        add(text, controlName("txt3", row));
    }
    return w;
}

// Puts a joined e-book form beside the settings file of FormatsTest. A test then comes in by one
// of two ways: put() and the loaders, for looks already stored, or menu() and choose(), for looks
// picked in the dialog.
class BookFormatsTest : public FormatsTest {
protected:
    // The base comes first, as the context is needed for joining. The two fonts are read before a
    // test applies any look, so they hold the design to compare with.
    void SetUp() override {
        FormatsTest::SetUp();
        form = makeForm();
        JoinBookFormats(form.get(), *context);
        designFont = c("txt1(1)")->font();
        textFont = c("txt3(3)")->font();
    }
    // A test may have destroyed the form already; resetting an empty pointer does nothing.
    void TearDown() override {
        form.reset();
        FormatsTest::TearDown();
    }
    QWidget* c(const QString& name) const { return form->findChild<QWidget*>(name); }
    QWidget* c(const char* name) const { return c(QLatin1String(name)); }
    // Format > mnuf(index), then a pick in the dialog's list.
    fformat1* menu(int index) {
        BookFormatMenu(*context, openerWindow(), index);
        return plat::Forms::find<fformat1>();
    }
    // Starts from a sample record, so a test names just the fields it is about, then stores the
    // result under recNo.
    void put(int16_t recNo, const std::function<void(FormatRecord&)>& look) {
        FormatRecord r = sampleRecord(recNo, QString());
        look(r);
        putRecord(recNo, r);
    }

    std::unique_ptr<QWidget> form;
    QFont designFont;  // of a label box
    QFont textFont;    // of a row's text box
};
} // namespace

// Record 91 dresses the form with its captions and choice boxes, 92 the lesson title, and 93, 94
// and 95 the rows 0, 1 and 2. The page code box txt2(0) goes with row 1, under record 94.
TEST_F(BookFormatsTest, LoadingPutsEachRecordOnItsControlsAndWritesNothing) {
    put(91, [](FormatRecord& r) { r.ForeColor = kGreen, r.BackColor = kYellow; });
    // The two leading blanks must reach the title box; the check trims trailing ones before it
    // compares.
    put(92, [](FormatRecord& r) { r.Text = QStringLiteral("  LESSON ONE   "), r.ForeColor = kRed, r.BackColor = kBlue, r.FontSize = 30; });
    // The three row sizes lie below, above and inside the range: 0 is raised to 12, 25 is cut to
    // 20 and 14 stays.
    put(93, [](FormatRecord& r) { r.FontSize = 0; });
    put(94, [](FormatRecord& r) { r.FontSize = 25, r.Italic = -1, r.Underline = -1, r.Bold = 0, r.ForeColor = kRed; });
    put(95, [](FormatRecord& r) { r.FontSize = 14, r.Bold = -1; });
    // Taken after the puts, so that changedOffsets() shows only what the loaders write.
    snapshot();

    LoadLabelFormats(form.get(), context->fileAidTable());
    LoadMaterialFormat(form.get(), context->fileAidTable());
    LoadRowFormats(form.get(), context->fileAidTable());

    for (const char* name : {"lbl(0)", "lbl(11)", "chk1(0)", "chk1(5)", "optwtest", "optexam", "chkasave", "chkdel"}) {
        EXPECT_EQ(foreColor(c(name)), kGreen) << name;
        EXPECT_EQ(backColor(c(name)), kYellow) << name;
    }
    EXPECT_EQ(foreColor(form.get()), kGreen);
    EXPECT_NE(foreColor(c("txtsol(1)")), kGreen);

    // The lesson title takes its text and colours, not its font.
    EXPECT_EQ(plat::rtrimBlanks(controlText(c("txtsol(0)"))), "  LESSON ONE");
    EXPECT_EQ(foreColor(c("txtsol(0)")), kRed);
    EXPECT_EQ(backColor(c("txtsol(0)")), kBlue);
    EXPECT_NE(c("txtsol(0)")->font().pointSizeF(), 30);

    // The rows are emptied; sizes within 12 to 20; the styles reach the text box only.
    for (int row = 0; row <= 2; ++row) EXPECT_EQ(controlText(c(controlName("txt3", row))), "") << row;
    // Row 3 has no record among the five, so its text stays.
    EXPECT_EQ(controlText(c("txt3(3)")), "row 3");
    EXPECT_EQ(c("txt3(0)")->font().pointSizeF(), 12);
    EXPECT_EQ(c("txt1(0)")->font().pointSizeF(), 12);
    for (const char* name : {"txt3(1)", "txt1(1)", "txt2(0)"}) {
        EXPECT_EQ(c(name)->font().pointSizeF(), 20) << name;
        EXPECT_EQ(foreColor(c(name)), kRed) << name;
    }
    // The cut to 20 is made on the controls alone; the file keeps 25.
    EXPECT_EQ(stored(94).FontSize, 25.0f);
    // Style numbers in hasStyle: 0 italic, 1 bold, 2 underline.
    EXPECT_TRUE(hasStyle(c("txt3(1)"), 0));
    EXPECT_TRUE(hasStyle(c("txt3(1)"), 2));
    // Compared with the design font and not with false, since the default font is the platform's.
    EXPECT_EQ(hasStyle(c("txt1(1)"), 0), designFont.italic());
    EXPECT_EQ(hasStyle(c("txt1(1)"), 2), designFont.underline());
    EXPECT_TRUE(hasStyle(c("txt3(2)"), 1));
    EXPECT_EQ(c("txt3(2)")->font().pointSizeF(), 14);
    EXPECT_TRUE(changedOffsets().isEmpty());
    EXPECT_TRUE(popup->shown.isEmpty());
}

// Menu index n leads to record 90 + n. For the rows the item is the row number: index 4 gives
// record 94 and item 1.
TEST_F(BookFormatsTest, FormatMenuOpensTheDialogForItsRecordAndItem) {
    const struct {
        int index;
        const char* record;
        const char* item;
    } cases[] = {{1, "91", "0"}, {2, "92", "0"}, {3, "93", "0"}, {4, "94", "1"}, {5, "95", "2"}};
    for (const auto& k : cases) {
        fformat1* f = menu(k.index);
        ASSERT_NE(f, nullptr) << k.index;
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->cmb[2]->isEnabled());
        EXPECT_EQ(f->txt[3]->text(), "1205") << k.index;
        EXPECT_EQ(f->txt[4]->text(), k.item) << k.index;
        EXPECT_EQ(f->txt[5]->text(), k.record) << k.index;
        // Without this the next find could return the dialog of the case before.
        plat::Forms::unload(f);
    }
    // The nearest indexes outside 1 to 5 open no dialog.
    for (int index : {0, 6}) {
        BookFormatMenu(*context, openerWindow(), index);
        EXPECT_FALSE(plat::Forms::isLoaded<fformat1>()) << index;
    }
}

TEST_F(BookFormatsTest, RowStylesChosenInTheDialog) {
    setControlText(c("txt3(1)"), QStringLiteral("What is two and two?   "));
    fformat1* f = menu(4);
    // The number passed to choose() picks the dialog's box: 1 a style, 2 a size, and further down
    // 3 a colour, 4 the border, 5 the visibility.
    choose(f, 1, QStringLiteral("Italic"));
    EXPECT_TRUE(hasStyle(c("txt3(1)"), 0));
    // Italic picked in the dialog reaches the row's label box too, whereas loading a stored italic
    // leaves that box as designed.
    EXPECT_TRUE(hasStyle(c("txt1(1)"), 0));
    EXPECT_EQ(hasStyle(c("txt2(0)"), 0), designFont.italic());
    EXPECT_EQ(stored(94).Italic, -1);
    // A look keeps the stored text: the row's question is not written into it.
    EXPECT_EQ(storedBytes(94).mid(22, 200), before.mid(93 * 300 + 22, 200));

    // Underline stays on the answer's text box.
    f = menu(5);
    choose(f, 1, QStringLiteral("UnderLine"));
    EXPECT_TRUE(hasStyle(c("txt3(2)"), 2));
    EXPECT_EQ(hasStyle(c("txt1(2)"), 2), designFont.underline());

    // Bold twice gives the menu row its first weight back, and the record ends with it.
    f = menu(3);
    // Read and not assumed, as the starting weight may be either; each pick of Bold turns it over,
    // so two picks must end here.
    const bool first = hasStyle(c("txt3(0)"), 1);
    choose(f, 1, QStringLiteral("Bold"));
    EXPECT_NE(hasStyle(c("txt1(0)"), 1), first);
    choose(f, 1, QStringLiteral("Bold"));
    EXPECT_EQ(hasStyle(c("txt3(0)"), 1), first);
    EXPECT_EQ(hasStyle(c("txt1(0)"), 1), first);
    EXPECT_EQ(stored(93).Bold, first ? -1 : 0);

    // Size and font name go to the question row's three boxes.
    f = menu(4);
    choose(f, 2, QStringLiteral("16"));
    for (const char* name : {"txt3(1)", "txt1(1)", "txt2(0)"}) EXPECT_EQ(c(name)->font().pointSizeF(), 16) << name;
    EXPECT_EQ(c("txt3(2)")->font().pointSizeF(), textFont.pointSizeF());
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(BookFormatsTest, FormColourBorderAndVisibilityChosenInTheDialog) {
    fformat1* f = menu(1);
    // The answer has to be waiting before the colour is picked, because the pick itself asks the
    // question. Yes sends the colour to ForeColor.
    dialogs->answer(plat::vbYes);  // "Is It Fore Color?"
    choose(f, 3, QStringLiteral("Red"));
    for (const char* name : {"lbl(4)", "chk1(2)", "optmtest", "chkdel"}) EXPECT_EQ(foreColor(c(name)), kRed) << name;
    EXPECT_EQ(foreColor(form.get()), kRed);
    EXPECT_NE(foreColor(c("txt3(0)")), kRed);
    // Records are 300 bytes and counted from 1, so record 91 begins at byte 27000 and its 200
    // bytes of text at 27022.
    EXPECT_EQ(storedBytes(91).mid(22, 200), before.mid(90 * 300 + 22, 200));  // the stored text stays
    EXPECT_EQ(stored(91).ForeColor, kRed);

    choose(f, 4, QStringLiteral("Boarder"));
    for (int row = 0; row <= 2; ++row)
        for (const char* set : {"txt1", "txt2", "txt3"}) EXPECT_EQ(borderStyle(c(controlName(set, row))), 1) << set << row;
    choose(f, 4, QStringLiteral("NoBoarder"));
    EXPECT_EQ(borderStyle(c("txt3(2)")), 0);
    EXPECT_EQ(borderStyle(c("txt3(3)")), 1);  // beyond row 2 nothing changes

    // A child of a window not shown is never visible: without this the checks after "No" would
    // pass whatever happened, and those after "Yes" would fail.
    form->show();
    choose(f, 5, QStringLiteral("No"));
    for (int row = 0; row <= 2; ++row) EXPECT_FALSE(c(controlName("txt2", row))->isVisible()) << row;
    EXPECT_TRUE(c("txt2(3)")->isVisible());
    EXPECT_EQ(stored(91).Visible, 0);
    choose(f, 5, QStringLiteral("Yes"));
    EXPECT_TRUE(c("txt2(1)")->isVisible());
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(BookFormatsTest, LessonTitleSizeAndItsStoredText) {
    const QByteArray storedText = storedBytes(92).mid(22, 200);
    // Differs from the stored text, so a look that wrote the box's text into the record would be
    // noticed.
    setControlText(c("txtsol(0)"), QStringLiteral("Plants"));
    fformat1* f = menu(2);
    choose(f, 2, QStringLiteral("18"));
    EXPECT_EQ(c("txtsol(0)")->font().pointSizeF(), 18);
    // The lesson shown is not the record's text: a look keeps what is stored.
    EXPECT_EQ(storedBytes(92).mid(22, 200), storedText);
    EXPECT_EQ(controlText(c("txtsol(0)")), "Plants");
    EXPECT_EQ(stored(92).FontSize, 18.0f);

    // Called directly with no size, the applier puts 12 into the record and on the box.
    int16_t item = 0, kind = fcSize, sub = 99;
    FormatRecord r;
    InitFormatRecord(r);
    r.RecNo = 92;
    r.FontSize = 0;
    // The record is changed in place: its size 0 comes back as 12. The box stood at 18 from the
    // dialog, so 12 there can only come from this call.
    ApplyMaterialFormat(form.get(), item, kind, sub, r);
    EXPECT_EQ(r.FontSize, 12.0f);
    EXPECT_EQ(c("txtsol(0)")->font().pointSizeF(), 12);
}

TEST_F(BookFormatsTest, RecordsOutsideTheFormsFiveChangeNothing) {
    snapshot();
    // Opened directly, because the form's menu reaches no record but 91 to 95.
    fformat1* f = OpenFormatDialog(*context, openerWindow(), kBookFormNo, 0, 96);
    choose(f, 2, QStringLiteral("14"));
    EXPECT_TRUE(changedOffsets().isEmpty());
    EXPECT_EQ(c("txt3(0)")->font().pointSizeF(), textFont.pointSizeF());
}

// The row and label appliers each report the missing screen, which makes two messages; the count
// staying at 2 shows the title's applier adding none.
TEST_F(BookFormatsTest, WithoutTheFormTheAppliersEndTheirOwnWay) {
    form.reset();
    FormatRecord r;
    InitFormatRecord(r);
    int16_t item = 1, kind = fcSize, sub = 99;
    r.RecNo = 94;
    ApplyRowFormat(nullptr, item, kind, sub, r);
    EXPECT_EQ(popup->shown, QStringList({"no screen bound to form 1205"}));
    r.RecNo = 91;
    ApplyLabelFormat(nullptr, item, kind, sub, r);
    EXPECT_EQ(popup->shown.size(), 2);
    // The lesson title's applier ends without a report.
    r.RecNo = 92;
    ApplyMaterialFormat(nullptr, item, kind, sub, r);
    EXPECT_EQ(popup->shown.size(), 2);
}

// Built on SettingsFileTest, without the patterned file that the tests above read, so the loaders
// meet a missing file.
class BookFormatsWithoutSettingsTest : public SettingsFileTest {};

TEST_F(BookFormatsWithoutSettingsTest, EachLoaderReportsAndLeavesTheDesign) {
    auto form = makeForm();
    for (auto load : {&LoadLabelFormats, &LoadMaterialFormat, &LoadRowFormats}) {
        // Emptied for each loader, so the two messages counted are its own: one naming the file,
        // then an empty one.
        popup->shown.clear();
        load(form.get(), context->fileAidTable());
        ASSERT_EQ(popup->shown.size(), 2);
        EXPECT_TRUE(popup->shown[0].startsWith("File ( ")) << qPrintable(popup->shown[0]);
        EXPECT_EQ(popup->shown[1], QString());
    }
    // With the file present LoadRowFormats empties rows 0 to 2; here the text stays, so a failed
    // load ends before it touches the rows.
    EXPECT_EQ(controlText(form->findChild<QWidget*>(QStringLiteral("txt3(0)"))), "row 0");
    // Looking for the settings must not create the file.
    EXPECT_FALSE(settingsExist());
}
