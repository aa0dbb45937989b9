/*
 * Checks how headings travel between the boxes of forms 904 to 906 and records 121 to 123 of the
 * settings file. The fixture writes three known records and binds a logging box to each form. A
 * save test then compares the stored bytes with the copy taken earlier, while a load test compares
 * the box's log, so both the values and the order of the setters count. Failures are read from the
 * popup list or the dialogs. Boxes are bound by pointer, so a test that binds a local box unbinds
 * it before the box goes out of scope.
 */
#include "formats/mtitles.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "settingsfile.h"
#include "suite/appcontext.h"
#include "suite/mconfig.h"
#include "suite/mtrap.h"

using namespace plat;

namespace {
// A heading box that logs every property set, in order, and can refuse one of them.
class FakeBox : public TitleBox {
public:
    QString refuse;  // name of a setter that fails
    // Only the setters write here. A test that assigns t, u or another field directly prepares the
    // box without leaving an entry and without meeting a refusal.
    QStringList log;
    QString t = QStringLiteral("DESIGN"), font = QStringLiteral("MS Sans Serif");
    float size = 8.25f;
    bool i = false, b = false, u = false;
    int32_t fore = 0, back = 0x00FFFFFF;

    QString text() const override { return t; }
    // The order around the comma matters: set() runs first and leaves by an exception when the
    // property is refused, so the old value stays. The other setters work the same way.
    void setText(const QString& s) override { set("text", s), t = s; }
    QString fontName() const override { return font; }
    // The brackets make trailing blanks visible in the log, which is how the tests tell a padded
    // font name from a trimmed one.
    void setFontName(const QString& n) override { set("font", "[" + n + "]"), font = n; }
    float fontSize() const override { return size; }
    void setFontSize(float p) override { set("size", QString::number(p)), size = p; }
    bool italic() const override { return i; }
    void setItalic(bool on) override { set("italic", on), i = on; }
    bool bold() const override { return b; }
    void setBold(bool on) override { set("bold", on), b = on; }
    bool underline() const override { return u; }
    void setUnderline(bool on) override { set("underline", on), u = on; }
    int32_t foreColor() const override { return fore; }
    void setForeColor(int32_t c) override { set("fore", QString::number(c)), fore = c; }
    int32_t backColor() const override { return back; }
    void setBackColor(int32_t c) override { set("back", QString::number(c)), back = c; }

private:
    void set(const char* what, const QString& v) {
        // The refusal comes before the logging, so a refused property leaves no entry and the log
        // ends with the last setter that succeeded.
        if (refuse == QLatin1String(what)) fail(QStringLiteral("refused"));
        log << QLatin1String(what) + "=" + v;
    }
    // Both branches are QString, so this calls the other overload and not itself. Pass text as a
    // QString: a bare string literal would convert to bool and be logged as 1.
    void set(const char* what, bool v) { set(what, v ? QStringLiteral("1") : QStringLiteral("0")); }
};

class TitlesTest : public FormatsTest {
protected:
    void SetUp() override {
        FormatsTest::SetUp();
        // The form number less 904 is the index of its box: 904 uses boxes[0], 905 boxes[1] and
        // 906 boxes[2].
        for (int formNo : {904, 905, 906}) AppContext::current().forms().bindTitle(formNo, &boxes[formNo - 904]);
        FormatRecord menu = sampleRecord(121, QStringLiteral("ANNUAL EXAM"));
        menu.ChangeKind = 3;  // as a store of the last colour change left it in memory
        putRecord(121, menu);
        FormatRecord q = sampleRecord(122, QStringLiteral("Question Paper"));
        q.FontName = QStringLiteral("Arial");
        // Flags are stored as -1 for on and 0 for off. Record 122 differs from the others in font,
        // underline and colour, so a mix-up of records shows in the tests.
        q.Underline = -1;
        q.ForeColor = 255;
        putRecord(122, q);
        putRecord(123, sampleRecord(123, QStringLiteral("Answer Paper")));
    }
    void TearDown() override {
        // The boxes are members of this fixture and are destroyed after TearDown, so their
        // pointers have to leave the forms here.
        for (FakeBox& b : boxes) AppContext::current().forms().unbindTitle(&b);
        FormatsTest::TearDown();
    }
    FakeBox boxes[3];
    FakeBox& menuBox() { return boxes[0]; }
};
} // namespace

TEST(TitleRecords, FormNumberSelectsTheTitleRecord) {
    EXPECT_EQ(TitleRecordOf(904), 121);
    EXPECT_EQ(TitleRecordOf(905), 122);
    EXPECT_EQ(TitleRecordOf(906), 123);
    // A form without a title record gives 0, which is no record number, as records count from 1.
    EXPECT_EQ(TitleRecordOf(1205), 0);
}

TEST_F(TitlesTest, SaveMenuTitleReplacesOnlyTheTextOfRecord121) {
    // Only the number and the text are filled in. The other fields keep their defaults, and the
    // checks on font, size, bold and colour below prove that these defaults don't reach the file.
    FormatRecord r;
    r.RecNo = 121;
    r.Text = QStringLiteral("HALF YEARLY EXAM");
    EXPECT_EQ(SaveMenuTitle(context->fileAidTable(), r), ShownSave::Saved);
    // The text field, and the record's own number where the change kind is kept on disk.
    const QList<int> changed = changedOffsets(121);
    // Offsets count from 0 within the record. The text takes bytes 22 to 221, and the two-byte
    // number takes 273 and 274.
    for (int o : changed) EXPECT_TRUE((o >= 22 && o < 222) || o == 273 || o == 274) << o;
    // SetUp stored 3 here and the save writes 121, so the low byte must differ. The high byte is 0
    // in both numbers and doesn't show up as changed.
    EXPECT_TRUE(changed.contains(273));
    const QByteArray rec = storedBytes(121);
    EXPECT_EQ(rec.mid(22, 200), QByteArray("HALF YEARLY EXAM").leftJustified(200, ' '));
    EXPECT_EQ(getI16(rec, 273), 121);
    const FormatRecord s = stored(121);
    EXPECT_EQ(trimBlanks(s.FontName), "Times New Roman");
    EXPECT_EQ(s.FontSize, 18.0f);
    EXPECT_EQ(s.Bold, -1);
    EXPECT_EQ(s.ForeColor, 0x00008000);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(TitlesTest, AHeadingLongerThanTheFieldIsStoredCut) {
    FormatRecord r;
    r.RecNo = 121;
    // This makes 234 characters for a field of 200. The last 34, "tail" among them, are dropped,
    // and the offsets checked below show that nothing spills into the font name at 222.
    r.Text = QString(230, u'x') + QStringLiteral("tail");
    EXPECT_EQ(SaveMenuTitle(context->fileAidTable(), r), ShownSave::Saved);
    EXPECT_EQ(storedBytes(121).mid(22, 200), QByteArray(200, 'x'));
    for (int o : changedOffsets(121)) EXPECT_TRUE((o >= 22 && o < 222) || o == 273 || o == 274) << o;
}

TEST_F(TitlesTest, SaveMenuTitleWithoutTheSettingsFileSaysTitleNotFound) {
    // Entry 28 of the table supplies the settings file's name. Changing it sends the save to a
    // file that doesn't exist, while the real file stays in place for comparison.
    AppContext::current().fileAidTable().setTxtfilename(28, QStringLiteral("\\missing.dat"));
    FormatRecord r;
    r.RecNo = 121;
    r.Text = QStringLiteral("NEW");
    EXPECT_EQ(SaveMenuTitle(context->fileAidTable(), r), ShownSave::Failed);
    // Two messages are due, in this order: the one about the file, then the save's own. The size
    // is asserted first because the next lines index the list.
    ASSERT_EQ(popup->shown.size(), 2);
    EXPECT_TRUE(popup->shown[0].startsWith("File ( ")) << popup->shown[0].toStdString();
    EXPECT_EQ(popup->shown[1], "Title Not Found");
    // A failed save must not create the file it was looking for.
    EXPECT_TRUE(fileBytes("C:\\quenbar\\dba\\fat\\missing.dat").isNull());
    EXPECT_TRUE(changedOffsets(121).isEmpty());
}

TEST_F(TitlesTest, AHeadingTheFieldCannotKeepIsRefusedAndNothingIsWritten) {
    const QString hindi = QStringLiteral("वार्षिक परीक्षा");
    // The same refusal must come from both ways in: a record filled by the caller, and a heading
    // copied from its box.
    const std::function<ShownSave()> saves[] = {
        [&] {
            FormatRecord r;
            r.RecNo = 121;
            r.Text = hindi;
            return SaveMenuTitle(context->fileAidTable(), r);
        },
        [&] {
            menuBox().t = hindi;
            int32_t formNo = 904;
            FormatRecord r;
            return SaveTitle(context->forms(), context->fileAidTable(), formNo, r);
        },
    };
    // No box waits while the settings file is locked: another copy could take it meanwhile.
    bool lockedWhileUp = false;
    // Runs while a dialog is up and tries to take the lock as a second copy of the program would.
    // If that fails, the save still holds the file. Once set, the flag stays set, so one bad
    // dialog is enough to fail the test.
    dialogs->whileUp = [&]() -> std::shared_ptr<void> {
        lockedWhileUp = lockedWhileUp || !AnotherCopysLock(host(kSettingsFile)).locked();
        return nullptr;
    };
    for (const auto& save : saves) {
        // Without this the second save would be compared with the messages of both.
        dialogs->asked.clear();
        EXPECT_EQ(save(), ShownSave::Failed);
        EXPECT_FALSE(lockedWhileUp) << "the refusal was said under the settings file's lock";
        // The message quotes the whole heading but names just the first three characters that
        // can't be stored, then says "and more".
        EXPECT_EQ(dialogs->messages(),
                  QStringList{"The heading: \"" + hindi + "\" holds characters that can't be stored (\"व\", \"ा\", \"र\" and more): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved."});
        EXPECT_TRUE(changedOffsets(121).isEmpty());
    }
}

TEST_F(TitlesTest, SaveTitleCopiesTheHeadingBoxIntoItsRecord) {
    FakeBox& b = menuBox();
    b.t = QStringLiteral("FINAL EXAM");
    // The font field holds 30 bytes, so the name is cut after "thirty", its 30th character.
    b.font = QStringLiteral("A font name longer than thirty characters");
    b.size = 16;
    b.i = false, b.b = true, b.u = true;
    b.fore = 0x000000FF, b.back = 0x00FFFF00;
    int32_t formNo = 904;
    FormatRecord r;  // overwritten: the record number comes from the form number
    EXPECT_EQ(SaveTitle(context->forms(), context->fileAidTable(), formNo, r), ShownSave::Saved);
    const QByteArray rec = storedBytes(121);
    EXPECT_EQ(rec.mid(22, 200), QByteArray("FINAL EXAM").leftJustified(200, ' '));
    EXPECT_EQ(rec.mid(222, 30), QByteArray("A font name longer than thirty"));
    EXPECT_EQ(getF32(rec, 252), 16.0f);
    EXPECT_EQ(getI16(rec, 256), -1);  // bold
    EXPECT_EQ(getI16(rec, 258), 0);   // italic
    EXPECT_EQ(getI16(rec, 260), -1);  // underline
    // Colours are stored low byte first: 0x000000FF becomes FF 00 00 00, and 0x00FFFF00 becomes 00
    // FF FF 00. The length is given because the literals contain zero bytes.
    EXPECT_EQ(rec.mid(262, 4), QByteArray("\xFF\0\0\0", 4));
    EXPECT_EQ(rec.mid(266, 4), QByteArray("\0\xFF\xFF\0", 4));
    EXPECT_EQ(getI16(rec, 273), 121);
    // Only the heading's fields and the number changed; the rest of the record is as it was.
    for (int o : changedOffsets(121)) EXPECT_TRUE((o >= 22 && o < 270) || o == 273 || o == 274) << o;
    // Record n starts at (n - 1) * 300, so record 121 starts at 36000. These three ranges and the
    // fields checked above cover its 300 bytes.
    EXPECT_EQ(rec.mid(0, 22), before.mid(120 * 300, 22));
    EXPECT_EQ(rec.mid(270, 3), before.mid(120 * 300 + 270, 3));
    EXPECT_EQ(rec.mid(275, 25), before.mid(120 * 300 + 275, 25));
    // The caller's record is passed by reference and comes back with the number found for form
    // 904.
    EXPECT_EQ(r.RecNo, 121);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(TitlesTest, SaveTitleWritesWhatItCopiedWhenTheBoxFailsPartWay) {
    // A box whose font size cannot be read: copying stops after the text and the font name.
    struct SizeLess : FakeBox {
        // There is no return statement because fail() leaves by an exception.
        float fontSize() const override { fail(QStringLiteral("gone")); }
    } sizeless;
    sizeless.t = QStringLiteral("PARTIAL");
    sizeless.font = QStringLiteral("Arial");
    // This takes the place of the box that SetUp bound to 905.
    AppContext::current().forms().bindTitle(905, &sizeless);
    int32_t formNo = 905;
    FormatRecord r;
    // The result tells of the write and not of the copy: the popup reports the failed copy, yet
    // the record is saved with the two fields copied by then.
    EXPECT_EQ(SaveTitle(context->forms(), context->fileAidTable(), formNo, r), ShownSave::Saved);
    AppContext::current().forms().unbindTitle(&sizeless);
    EXPECT_EQ(popup->shown, QStringList({"gone"}));  // the copy's report: its cause, as it has no text of its own
    const FormatRecord s = stored(122);
    EXPECT_EQ(rtrimBlanks(s.Text), "PARTIAL");
    EXPECT_EQ(rtrimBlanks(s.FontName), "Arial");
    EXPECT_EQ(s.FontSize, 18.0f);  // as stored
    EXPECT_EQ(s.Underline, -1);    // as stored
}

TEST_F(TitlesTest, LoadTitlePutsPaperHeadingsOnTheirBoxesInOrder) {
    int32_t formNo = 905;
    FormatRecord r;
    // The 0 is no sign of success, since LoadMenuTitle returns it for a missing file too.
    EXPECT_EQ(LoadTitle(context->forms(), context->fileAidTable(), formNo, r), 0);
    EXPECT_EQ(r.RecNo, 122);
    // The paper headings take the font name as stored, with its trailing blanks.
    EXPECT_EQ(boxes[1].log, QStringList({"text=Question Paper", "font=[" + fixedWidth("Arial", 30) + "]", "size=18",
                                         "italic=0", "underline=1", "bold=1", "back=16777215", "fore=255"}));
    formNo = 906;
    LoadTitle(context->forms(), context->fileAidTable(), formNo, r);
    EXPECT_EQ(boxes[2].log.first(), "text=Answer Paper");
    EXPECT_TRUE(menuBox().log.isEmpty());
    // 904 goes through ApplyMenuTitle, which leaves the text alone.
    formNo = 904;
    LoadTitle(context->forms(), context->fileAidTable(), formNo, r);
    EXPECT_EQ(menuBox().log, QStringList({"font=[" + fixedWidth("Times New Roman", 30) + "]", "size=18", "italic=0",
                                          "underline=0", "bold=1", "back=16777215", "fore=32768"}));
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(TitlesTest, LoadMenuTitlePutsRecord121OnTheExamMenuHeading) {
    EXPECT_EQ(LoadMenuTitle(context->forms(), context->fileAidTable()), 0);
    // This path differs from the one through LoadTitle: it sets the text, trims the font name and
    // sets the size after the styles.
    EXPECT_EQ(menuBox().log, QStringList({"text=ANNUAL EXAM", "font=[Times New Roman]", "italic=0", "bold=1", "underline=0",
                                          "size=18", "fore=32768", "back=16777215"}));
}

TEST_F(TitlesTest, AnUnderlinedMenuHeadingIsUnderlinedAgainAtTheNextLoad) {
    // Set directly, so the save finds an underlined heading. A new box then takes over 904, and
    // its underline can only have come from the record.
    menuBox().u = true;
    menuBox().t = QStringLiteral("ANNUAL EXAM");
    int32_t formNo = 904;
    FormatRecord r;
    EXPECT_EQ(SaveTitle(context->forms(), context->fileAidTable(), formNo, r), ShownSave::Saved);
    FakeBox fresh;
    AppContext::current().forms().bindTitle(904, &fresh);
    LoadMenuTitle(context->forms(), context->fileAidTable());
    AppContext::current().forms().unbindTitle(&fresh);
    EXPECT_TRUE(fresh.u);
    EXPECT_EQ(fresh.t, "ANNUAL EXAM");
}

TEST_F(TitlesTest, AMissingSettingsFileLeavesTheMenuHeadingAsDesigned) {
    AppContext::current().fileAidTable().setTxtfilename(28, QStringLiteral("\\missing.dat"));
    EXPECT_EQ(LoadMenuTitle(context->forms(), context->fileAidTable()), 0);
    EXPECT_TRUE(menuBox().log.isEmpty());
    ASSERT_EQ(popup->shown.size(), 2);
    EXPECT_TRUE(popup->shown[0].startsWith("File ( "));
    // LoadMenuTitle adds an empty second message, whereas LoadTitle below ends with "Title Not
    // Found".
    EXPECT_EQ(popup->shown[1], QString());
    int32_t formNo = 906;
    FormatRecord r;
    LoadTitle(context->forms(), context->fileAidTable(), formNo, r);
    EXPECT_EQ(popup->shown.last(), "Title Not Found");
    EXPECT_TRUE(boxes[2].log.isEmpty());
}

TEST_F(TitlesTest, ARefusedPropertyEndsTheApplierWithItsOwnReport) {
    // The exam menu's applier says so; the paper headings' appliers end without a word.
    menuBox().refuse = QStringLiteral("size");
    FormatRecord r = stored(121);
    ApplyMenuTitle(context->forms(), r);
    // Size comes right after font, so the log stops at one entry and the later properties aren't
    // tried.
    EXPECT_EQ(menuBox().log, QStringList({"font=[" + fixedWidth("Times New Roman", 30) + "]"}));
    EXPECT_EQ(popup->shown, QStringList({"Menu Title Not Found: refused"}));
    boxes[1].refuse = QStringLiteral("italic");
    r = stored(122);
    ApplyPaperTitle(context->forms(), r);
    // Italic is fourth in the paper order, after text, font and size. The popup count below stays
    // at the one message from the menu heading.
    EXPECT_EQ(boxes[1].log.size(), 3);  // text, font, size
    EXPECT_EQ(popup->shown.size(), 1);
}

TEST_F(TitlesTest, WithoutABoundHeadingTheRecordIsWrittenBackUnchanged) {
    // TearDown unbinds this box a second time, so unbinding a box that isn't bound has to be
    // accepted.
    AppContext::current().forms().unbindTitle(&boxes[2]);
    int32_t formNo = 906;
    FormatRecord r;
    // Failed here means that no heading was copied, although the record itself is still read and
    // written.
    EXPECT_EQ(SaveTitle(context->forms(), context->fileAidTable(), formNo, r), ShownSave::Failed);
    EXPECT_EQ(popup->shown, QStringList({"no heading box for form 906"}));
    EXPECT_EQ(changedOffsets(123), QList<int>());  // read and written back as it was
}

// A size no dialog offers (a damaged file, another tool's) is shown at the nearest size offered;
// what is stored stays as it was.
TEST_F(TitlesTest, AStoredSizeBeyondTheListIsShownAtTheNearestOffered) {
    // Sizes are held between 1 and 50: 51 and a million become 50, and 0.25 becomes 1. A size
    // within the limits isn't rounded to a whole number, as 7.5 shows.
    const struct { float stored; const char* shown; } cases[] = {{1e6f, "50"}, {51, "50"}, {0.25f, "1"}, {50, "50"}, {7.5f, "7.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FormatRecord r = stored(121);
        r.FontSize = c.stored;
        putRecord(121, r);
        // A "size=50" left from an earlier case would otherwise satisfy the check for a later one.
        for (FakeBox& b : boxes) b.log.clear();
        LoadMenuTitle(context->forms(), context->fileAidTable());
        EXPECT_TRUE(menuBox().log.contains(QStringLiteral("size=") + c.shown)) << menuBox().log.join(u' ').toStdString();
        r = stored(122);
        r.FontSize = c.stored;
        ApplyPaperTitle(context->forms(), r);
        EXPECT_TRUE(boxes[1].log.contains(QStringLiteral("size=") + c.shown));
        // The limit applies to what is shown, so loading must not write the adjusted size back.
        EXPECT_EQ(stored(121).FontSize, c.stored);
    }
}
