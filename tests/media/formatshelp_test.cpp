// The formats help window driven as a user does: open a list, add, rename, remove.
#include "fixture.h"
#include "widgettools.h"

#include "media/f1212hlp.h"
#include "media/installdocviewers.h"
#include "platform/ui/forms.h"

#include <QTest>

using namespace plat;

namespace {
class FormatsHelpTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));
        InstallDocumentViewers(*context);
        context->requestViewer(AppContext::Viewer::FormatsHelp);
        w = Forms::find<f1212hlp>();
        ASSERT_NE(w, nullptr);
    }
    void type(const QString& text) {
        w->txtfmt->selectAll();
        QTest::keyClicks(w->txtfmt, text);
    }
    f1212hlp* w = nullptr;
};
} // namespace

TEST_F(FormatsHelpTest, WindowAsItLoads) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("l"));
    EXPECT_EQ(w->txthelp->text(), QStringLiteral("HELP"));
    EXPECT_FALSE(w->txtmat->isVisible());
    EXPECT_GT(w->txtmat->toPlainText().size(), 1000);
    EXPECT_EQ(w->txtlang[13]->text(), QStringLiteral("13. Messages"));
    EXPECT_FALSE(w->txtpcnt.has_value());
}

TEST_F(FormatsHelpTest, OpenAddRenameRemove) {
    w->nmuformat[2]->trigger();
    EXPECT_EQ(w->txthdr->text(), QStringLiteral("DOCUMENT FORMATS"));
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New"}));
    EXPECT_TRUE(w->mnuallsave->isEnabled());

    // The unchanged prompt is no name: refused, and Save stays on for a real one.
    choose(w->cmbact, "New");
    EXPECT_EQ(w->txtfmt->text(), QStringLiteral("Enter New Format..."));
    EXPECT_EQ(w->txtpcnt, 1);
    w->mnuallsave->trigger();
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(w->mnuallsave->isEnabled());

    type(".docx");
    w->mnuallsave->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".docx", ".pdf", "New"}));
    EXPECT_EQ(w->cmbact->currentText(), QStringLiteral(".docx"));
    EXPECT_TRUE(w->txtfmt->text().isEmpty());
    EXPECT_FALSE(w->mnuallsave->isEnabled());

    w->nmuformat[2]->trigger();
    choose(w->cmbact, ".docx");
    type(".pdf");
    w->mnuallsave->trigger();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Already Existed"));
    type(".odt");
    w->nmuformat[2]->trigger();
    choose(w->cmbact, ".docx");
    type(".odt");
    w->mnuallsave->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".odt", ".pdf"}));  // rebuilt without "New"

    choose(w->cmbact, ".odt");
    QTest::mouseClick(w->lblremove, Qt::LeftButton);
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf"}));
    w->nmuformat[2]->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New"}));

    // The list is sorted: a name after "New" in the alphabet follows it.
    choose(w->cmbact, "New");
    type("wma");
    w->mnuallsave->trigger();
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New", "wma"}));
    choose(w->cmbact, "wma");
    QTest::mouseClick(w->lblremove, Qt::LeftButton);

    // The first entry stays whatever is asked.
    choose(w->cmbact, ".pdf");
    QTest::mouseClick(w->lblremove, Qt::LeftButton);
    EXPECT_EQ(itemsOf(w->cmbact), QStringList({".pdf", "New"}));
}
