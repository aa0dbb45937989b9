// PDF Documents: the layout, opening from an opener and from the list, what a failed load keeps.
#include "viewersupport.h"

#include "media/f1219pdf.h"
#include "platform/ui/forms.h"
#include "widgettools.h"

#include <QPdfDocument>
#include <QPdfView>

using namespace plat;

// Checks the PDF window from its geometry to its error messages. The layout test works on plain
// numbers, with no window; the others write small files, open them through the context's viewer
// request, the list or OpenPdfFile, and read back the document, the list and the recorded
// messages. The same window is kept through a test, so what an earlier file left behind is part of
// what is checked. A failed load takes the former document off the view.
TEST(PdfLayout, WorkedNumbers) {
    const PdfFormLayout L = SizePdfForm(fixtureMetrics(), QSizeF(15360, 11520));
    EXPECT_EQ(L.window, TwipsRect(8, 6, 15345, 11508));
    EXPECT_EQ(L.countdown.lblremtime, TwipsRect(308, 154, 1365, 255));
    // A gap of 154 separates the boxes: the minutes box starts at 154 + 255 + 154 = 563, and
    // lblmin to its right at 308 + 855 + 154 = 1317.
    EXPECT_EQ(L.countdown.txtorv, TwipsRect(308, 563, 855, 315));
    EXPECT_EQ(L.countdown.lblmin, TwipsRect(1317, 563, 1365, 255));
    EXPECT_EQ(L.cmbpdf, TwipsRect(2332.5, 154, 9514, 315));
    EXPECT_EQ(L.lbl2, TwipsRect(2332.5, 699, 9514, 472.5));
    EXPECT_EQ(L.olepdf, TwipsRect(2332.5, 1402, 9514, 5754));
}

class PdfTest : public ViewerTest {};

TEST_F(PdfTest, AnOpenerShowsTheDocumentAtOnceAndTheListKeepsEveryPath) {
    writePdf("C:\\docs\\two.pdf", 2, "Two");
    writePdf("C:\\docs\\one.PDF", 1, "One");
    // The spaces round the path are there to be trimmed: the list below must hold it without them.
    context->requestViewer(openerWindow(), AppContext::Viewer::Pdf, " C:\\docs\\two.pdf ");
    f1219pdf* w = Forms::find<f1219pdf>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "PDF Documents");
    EXPECT_EQ(w->lbl[2]->text(), "Double Click The Below PDF");
    EXPECT_EQ(w->cd.lblremtime->text(), "PERIOD TIME :");
    EXPECT_FALSE(w->countdown.Timerorv.isActive());  // the opener did not keep it
    ASSERT_NE(w->document(), nullptr);
    EXPECT_EQ(w->olepdf->document(), w->document());
    EXPECT_EQ(w->document()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(w->document()->pageCount(), 2);
    EXPECT_EQ(itemsOf(w->cmbpdf), QStringList{"C:\\docs\\two.pdf"});

    // w is not looked up again: the second request has to reach the window already open and add to
    // its list.
    context->requestViewer(openerWindow(), AppContext::Viewer::Pdf, "C:\\docs\\one.PDF");
    EXPECT_EQ(w->document()->pageCount(), 1);
    EXPECT_EQ(itemsOf(w->cmbpdf), QStringList({"C:\\docs\\two.pdf", "C:\\docs\\one.PDF"}));
    choose(w->cmbpdf, "C:\\docs\\two.pdf");
    EXPECT_EQ(w->document()->pageCount(), 2);
    EXPECT_TRUE(dialogs->asked.empty());

    // A period's minutes, kept running: the count starts again from them.
    context->requestViewer(openerWindow(), AppContext::Viewer::Pdf, "C:\\docs\\one.PDF", "2.5", true);
    EXPECT_TRUE(w->countdown.Timerorv.isActive());
    EXPECT_EQ(w->cd.txtorv->text(), "2.5");
    // Seven ticks take 2.5 to 0.166, a third of a minute each (2.5 - 7 / 3 = 0.1667, shown cut
    // short). The eighth uses up what is left and closes the window.
    for (int tick = 1; tick <= 7; ++tick) fireTimer(&w->countdown.Timerorv);
    EXPECT_EQ(w->cd.txtorv->text(), "0.166");
    fireTimer(&w->countdown.Timerorv);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1219pdf>());
}

TEST_F(PdfTest, AMissingOrUnreadableFileSaysSoAndShowsNoOtherDocumentUnderItsName) {
    f1219pdf* w = Forms::showOver<f1219pdf>(openerWindow());
    EXPECT_EQ(w->OpenPdfFile("C:\\docs\\gone.pdf"), 1);
    EXPECT_EQ(dialogs->messages(), QStringList{notFound("C:\\docs\\gone.pdf")});
    EXPECT_EQ(w->document(), nullptr);

    writePdf("C:\\docs\\two.pdf", 2, "Two");
    writeFile("C:\\docs\\broken.pdf", "not a pdf at all");
    {
        writePdf("C:\\docs\\whole.pdf", 1, "Whole");
        const QByteArray whole = fileBytes("C:\\docs\\whole.pdf");
        // The first third keeps a real PDF beginning but loses the end, where the cross-reference
        // table and trailer stand.
        writeFile("C:\\docs\\cut.pdf", whole.left(whole.size() / 3));
    }
    struct Case { const char* path; QString message; };
    for (const Case& c : {Case{"C:\\docs\\gone.pdf", notFound("C:\\docs\\gone.pdf")},
                          Case{"C:\\docs\\broken.pdf", "PDF Can Not Be Read: ( C:\\docs\\broken.pdf )"},
                          Case{"C:\\docs\\cut.pdf", "PDF Can Not Be Read: ( C:\\docs\\cut.pdf )"}}) {
        SCOPED_TRACE(c.path);
        // By an opener: listed, chosen, said, and the document before it no longer on show.
        context->requestViewer(openerWindow(), AppContext::Viewer::Pdf, "C:\\docs\\two.pdf");
        ASSERT_NE(w->document(), nullptr);
        // Emptied after the good load, so that the messages compared next come from the failing
        // path alone.
        dialogs->asked.clear();
        context->requestViewer(openerWindow(), AppContext::Viewer::Pdf, QLatin1String(c.path));
        EXPECT_EQ(dialogs->messages(), QStringList{c.message});
        EXPECT_EQ(w->cmbpdf->currentText(), QLatin1String(c.path));
        EXPECT_EQ(w->document(), nullptr);
        EXPECT_EQ(w->olepdf->document(), nullptr);
        // Picked from the list after a good one: the same.
        choose(w->cmbpdf, "C:\\docs\\two.pdf");
        ASSERT_NE(w->document(), nullptr);
        EXPECT_EQ(w->document()->pageCount(), 2);
        dialogs->asked.clear();
        choose(w->cmbpdf, QLatin1String(c.path));
        EXPECT_EQ(dialogs->messages(), QStringList{c.message});
        EXPECT_EQ(w->olepdf->document(), nullptr);
    }
    EXPECT_TRUE(w->isVisible());

    menuItem(w, "mnuback")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1219pdf>());
}
