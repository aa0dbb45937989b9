// The word grid's picture, video and PDF cells open their viewers with the cell's file.
#include "viewersupport.h"

#include "reader/f1209spk.h"
#include "media/f1206pic.h"
#include "media/f1207vid.h"
#include "media/f1219pdf.h"
#include "platform/ui/forms.h"

#include <QPdfDocument>
#include <QTest>

using namespace plat;

// Clicks a word grid's cell and checks which viewer window comes up and what it holds. clickCell
// shows the grid window over the opener, puts a word and a path into slot 7 of the context's
// WordMediaGrid, sets the kind, announces the change and then clicks box 7. The test writes the
// files first, then runs kinds 4, 5 and 2 in turn, looking up the opened form by its type.
class GridCellsTest : public ViewerTest {
protected:
    void clickCell(int16_t kind, const QString& path) {
        f1209spk* w = Forms::showOver<f1209spk>(openerWindow(), *context);
        WordMediaGrid& grid = wordMediaGrid(*context);
        grid.txt[7] = {QStringLiteral("word"), path};
        grid.mediaKind = int16_t(kind);
        grid.filled = true;
        // Comes after the fields are set and before the click, so that the grid is told of a
        // complete cell.
        grid.tellChanged();
        QTest::mouseClick(w->txt[7], Qt::LeftButton);
    }
};

TEST_F(GridCellsTest, PictureVideoAndPdfCellsOpenTheirViewersWithTheFile) {
    writePicture("C:\\words\\apple.png", 80, 40);
    writeFile("C:\\words\\apple.avi", "RIFF");
    writePdf("C:\\words\\Apple.Pdf", 1, "Apple");

    clickCell(4, "C:\\words\\apple.png");
    ASSERT_TRUE(Forms::isLoaded<f1206pic>());
    EXPECT_TRUE(Forms::find<f1206pic>()->isVisible());
    EXPECT_EQ(itemsOf(Forms::find<f1206pic>()->cmbpic), QStringList{"C:\\words\\apple.png"});
    EXPECT_EQ(Forms::find<f1206pic>()->imgpic->pixmap().size(), QSize(80, 40));

    clickCell(5, "C:\\words\\apple.avi");
    ASSERT_TRUE(Forms::isLoaded<f1207vid>());
    EXPECT_EQ(itemsOf(Forms::find<f1207vid>()->cmbavi), QStringList{"C:\\words\\apple.avi"});
    EXPECT_EQ(media->made.back()->played, QStringList{"C:\\words\\apple.avi"});

    clickCell(2, "C:\\words\\Apple.Pdf");  // any case of "pdf"
    ASSERT_TRUE(Forms::isLoaded<f1219pdf>());
    ASSERT_NE(Forms::find<f1219pdf>()->document(), nullptr);
    EXPECT_EQ(Forms::find<f1219pdf>()->document()->pageCount(), 1);
    EXPECT_TRUE(dialogs->asked.empty());
}
