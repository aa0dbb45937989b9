// The home screen's user name formatted through fformat1, end to end, joined as main() joins it.
#include "app/applications.h"
#include "widgettools.h"
#include "dialogtools.h"
#include "formats/fformat1.h"
#include "formats/formatwidgets.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "settingsfile.h"
#include "shell/f10010mdi.h"
#include "shell/f10013hom.h"
#include "suite/appcontext.h"
#include "suite/mconfig.h"

#include <QTest>

using namespace plat;

namespace {
class HomeFormatTest : public FormatsTest {
protected:
    void SetUp() override {
        FormatsTest::SetUp();
        ConnectApplications(*context);
        // Record 79 as the user left it: a name with leading blanks and the sample's look of its
        // own (Times New Roman 18, bold, green on white), its colour kind 2.
        FormatRecord r = sampleRecord(79, QStringLiteral("  Mrs Rao"));
        r.ColorKind = 2;
        putRecord(79, r);
        Forms::get<f10010mdi>()->show();
    }
    f10013hom* openHome() {
        auto* h = Forms::show<f10013hom>(*context);
        processEvents();
        return h;
    }
    QLabel* label() const { return Forms::find<f10013hom>()->lblsol[1]; }
    // Renames the user and answers Yes to "Do You Want To Edit?".
    fformat1* renameAndEdit(const QString& name) {
        dialogs->type(name);
        dialogs->answer(vbYes);
        QTest::mouseClick(label(), Qt::LeftButton);
        return Forms::find<fformat1>();
    }
};
} // namespace

TEST_F(HomeFormatTest, YesToEditOpensFformat1ForRecord79) {
    openHome();
    fformat1* f = renameAndEdit(QStringLiteral("Mr Iyer"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txt[3]->text(), "10013");
    EXPECT_EQ(f->txt[4]->text(), "1");
    EXPECT_EQ(f->txt[5]->text(), "79");
    EXPECT_EQ(dialogs->messages(), QStringList({"Do You Want To Edit?"}));
}

TEST_F(HomeFormatTest, ChoicesChangeTheLabelAtOnceAndLandInRecord79AsTheStoreWritesThem) {
    openHome();
    fformat1* f = renameAndEdit(QStringLiteral("Mr Iyer"));
    ASSERT_NE(f, nullptr);
    snapshot();  // the renamed record 79 as SaveUserName left it
    const QByteArray rec79 = storedBytes(79);

    choose(f, 2, QStringLiteral("16"));
    EXPECT_EQ(label()->font().pointSizeF(), 16.0);
    choose(f, 1, QStringLiteral("Italic"));
    EXPECT_TRUE(label()->font().italic());
    dialogs->answer(vbYes);
    choose(f, 3, QStringLiteral("Blue"));
    EXPECT_EQ(label()->palette().color(label()->foregroundRole()), QColor(0, 0, 255));

    // What UpdateFormatRecord writes for these three changes, and nothing else.
    QByteArray expected = rec79;
    putI16(expected, 0, 79);
    putText(expected, 22, 200, QStringLiteral("Mr Iyer"));
    putF32(expected, 252, 16.0f);
    putI16(expected, 258, -1);                           // italic
    expected.replace(262, 4, QByteArray("\0\0\xFF\0", 4));  // blue, red in the lowest byte
    putI16(expected, 270, 1);                            // the fore colour was the last colour changed
    putI16(expected, 273, 79);
    EXPECT_EQ(storedBytes(79), expected);
    QByteArray all = before;
    all.replace(78 * 300, 300, expected);
    EXPECT_EQ(fileBytes(kSettingsFile), all);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(HomeFormatTest, TheNextLoadShowsWhatItsLoaderAppliesAndNoMore) {
    openHome();
    ASSERT_EQ(label()->text(), "  Mrs Rao");
    fformat1* f = OpenFormatDialog(*context, openerWindow(), 10013, 1, 79);
    choose(f, 2, QStringLiteral("35"));  // bounded to 20
    choose(f, 1, QStringLiteral("UnderLine"));
    choose(f, 1, QStringLiteral("Bold"));  // off: it was bold
    choose(f, 0, QStringLiteral("DejaVu Serif"));
    dialogs->answer(vbNo);
    dialogs->answer(vbYes);
    choose(f, 3, QStringLiteral("Yellow"));
    choose(f, 4, QStringLiteral("NoBoarder"));
    choose(f, 5, QStringLiteral("No"));
    // On the live label at once; the caption has lost its leading blanks.
    EXPECT_EQ(label()->font().pointSizeF(), 20.0);
    EXPECT_TRUE(label()->font().underline());
    EXPECT_FALSE(label()->font().bold());
    EXPECT_EQ(label()->text(), "Mrs Rao");
    const FormatRecord s = stored(79);
    EXPECT_EQ(s.FontSize, 20.0f);
    EXPECT_EQ(s.Underline, -1);
    EXPECT_EQ(s.Bold, 0);
    EXPECT_EQ(rtrimBlanks(s.FontName), "DejaVu Serif");
    EXPECT_EQ(s.BackColor, 65535);
    EXPECT_EQ(s.Border, 0);
    EXPECT_EQ(s.Visible, 0);
    EXPECT_EQ(rtrimBlanks(s.Text), "  Mrs Rao");  // a look change keeps the name as stored
    const QFrame::Shape frame = label()->frameShape();

    Forms::find<f10013hom>()->mnuback->trigger();
    processEvents();
    ASSERT_FALSE(Forms::isLoaded<f10013hom>());
    openHome();
    // The loader applies the text, font name, italic, bold, size and colours ...
    EXPECT_EQ(label()->text(), "  Mrs Rao");
    EXPECT_EQ(label()->font().family(), "DejaVu Serif");
    EXPECT_EQ(label()->font().pointSizeF(), 20.0);
    EXPECT_FALSE(label()->font().bold());
    EXPECT_FALSE(label()->font().italic());
    EXPECT_EQ(label()->palette().color(label()->backgroundRole()), QColor(255, 255, 0));
    // ... but not the underline, and the label has no border or visibility of its own to take.
    EXPECT_FALSE(label()->font().underline());
    EXPECT_EQ(label()->frameShape(), frame);
    EXPECT_TRUE(label()->isVisibleTo(Forms::find<f10013hom>()));
}

TEST_F(HomeFormatTest, BoldTwiceGivesTheLabelItsFirstWeight) {
    openHome();
    fformat1* f = OpenFormatDialog(*context, openerWindow(), 10013, 1, 79);
    const bool first = label()->font().bold();
    choose(f, 1, QStringLiteral("Bold"));
    EXPECT_EQ(stored(79).Bold, flag(!first));
    choose(f, 1, QStringLiteral("Bold"));
    EXPECT_EQ(label()->font().bold(), first);
    EXPECT_EQ(stored(79).Bold, flag(first));
}

// A size the settings file can't take (another copy holds it) is not drawn: the name keeps its
// stored size and a box says why.
TEST_F(HomeFormatTest, AFailedStoreLeavesTheCaptionAsItWas) {
    openHome();
    const double stored = label()->font().pointSizeF();
    fformat1* f = OpenFormatDialog(*context, openerWindow(), 10013, 1, 79);
    {
        AnotherCopysLock other(host(kSettingsFile));
        ASSERT_TRUE(other.locked());
        setLockWait(30);
        choose(f, 2, QStringLiteral("14"));
        setLockWait(-1);
    }
    EXPECT_EQ(label()->font().pointSizeF(), stored);
    EXPECT_EQ(label()->text(), "  Mrs Rao");
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("Format Not Saved: ")) << dialogs->messages()[0].toStdString();
    EXPECT_TRUE(dialogs->messages()[0].contains("is in use by another copy of the suite")) << dialogs->messages()[0].toStdString();
    EXPECT_TRUE(popup->shown.isEmpty()) << popup->shown.join('|').toStdString();
    EXPECT_EQ(fileBytes(kSettingsFile), before);
}
