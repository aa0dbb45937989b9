// What the composition root joins: the home screen's pictures to the applications they open.
#include "app/applications.h"
#include "widgettools.h"
#include "books/f1205bks.h"
#include "reader/f1209spk.h"
#include "dictionary/f0601dic.h"
#include "dictionary/mwordmedia.h"
#include "fixture.h"
#include "media/f1212hlp.h"
#include "media/fexeltbl.h"
#include "media/fwordpad.h"
#include "platform/ui/forms.h"
#include "papers/f0901hdr.h"
#include "qbank/f1203qab.h"
#include "shell/f10013hom.h"

#include <QTest>

using namespace plat;

namespace {
// Each test starts with the applications already joined to its own context, so it can act through
// the home screen or the context's requests and then look for the form that opened.
class ApplicationsTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs("C:\\quenbar\\dba\\fat");
        // Comes after the base SetUp because the joins are made on the context; the clicks and
        // requests below depend on them.
        ConnectApplications(*context);
    }
};
} // namespace

TEST_F(ApplicationsTest, TheDictionaryPictureOpensTheDictionaryForm) {
    f10013hom* home = Forms::show<f10013hom>(*context);
    QTest::mouseClick(home->picdic, Qt::LeftButton);
    // find gives null for a form that isn't loaded and doesn't create one, so a form found here
    // was opened by the click. The ASSERT stops the test before a null pointer is used.
    f0601dic* d = Forms::find<f0601dic>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "E-DICTIONARY");
}

TEST_F(ApplicationsTest, TheBookPictureOpensTheEBooksForm) {
    f10013hom* home = Forms::show<f10013hom>(*context);
    QTest::mouseClick(home->picbks, Qt::LeftButton);
    f1205bks* b = Forms::find<f1205bks>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->windowTitle(), "E-BOOKS");
}

// The grid is the READER's to show, over itself: filling it puts up no window with no opener.
TEST_F(ApplicationsTest, FillingTheWordGridShowsNoWindowByItself) {
    // The first string of the list lands in txt[1], not txt[0], and the call returns 0.
    EXPECT_EQ(ShowWordMedia(wordMediaGrid(*context), {QStringLiteral("Good"), QStringLiteral("line-1")}, 1, 0), 0);
    EXPECT_EQ(wordMediaGrid(*context).txt[1].text, QStringLiteral("Good"));
    EXPECT_EQ(Forms::find<f1209spk>(), nullptr);
}

TEST_F(ApplicationsTest, ViewerRequestsShowDocumentsTablesAndFormatsHelp) {
    context->requestViewer(openerWindow(), AppContext::Viewer::Documents, "C:\\docs\\a.rtf");
    context->requestViewer(openerWindow(), AppContext::Viewer::Tables, "C:\\tables\\a.csv");
    context->requestViewer(openerWindow(), AppContext::Viewer::FormatsHelp);
    // All three forms must be loaded before the lines below use what find returns. The document
    // and table paths each become item 0 of their viewer's list; the help request carries no path.
    ASSERT_TRUE(Forms::isLoaded<fwordpad>() && Forms::isLoaded<fexeltbl>() && Forms::isLoaded<f1212hlp>());
    EXPECT_EQ(Forms::find<fwordpad>()->cmbdoc->itemText(0), "C:\\docs\\a.rtf");
    EXPECT_EQ(Forms::find<fexeltbl>()->cmbexel->itemText(0), "C:\\tables\\a.csv");
    EXPECT_TRUE(Forms::find<f1212hlp>()->isVisible());
}

TEST_F(ApplicationsTest, RevisionOpensThePreparationForTheClassAndSubject) {
    context->requestRevision(openerWindow(), "1. 1st Class 6", "1. English 1");
    f1203qab* prep = Forms::find<f1203qab>();
    ASSERT_NE(prep, nullptr);
    EXPECT_TRUE(prep->isVisible());
    // The class and subject arrive as the whole list items, leading number included, not as bare
    // names.
    EXPECT_EQ(prep->state().classItem, "1. 1st Class 6");
    EXPECT_EQ(prep->state().subjectItem, "1. English 1");
}

TEST_F(ApplicationsTest, TheHeadingsFormListsTheUploadsActivityCodes) {
    // Without the codes file the built-in codes stand in.
    f0901hdr* h = Forms::get<f0901hdr>(QString());  // no class chosen yet
    Forms::showOver(openerWindow(), h);
    // The count pins the full built-in list. findText gives -1 for a missing item, so 0 or more
    // means the exact text "AD:Add" is there.
    ASSERT_EQ(h->cmb1[8]->count(), 47);
    EXPECT_TRUE(h->cmb1[8]->findText("AD:Add") >= 0);
}
