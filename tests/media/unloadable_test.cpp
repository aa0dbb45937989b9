// Files that are there but can't be shown (empty, cut, not of their kind): a period's viewer
// answers why and shows nothing; a user's opener sees the viewer, its pane saying why, and the box
// over it, titled by it.
#include "viewersupport.h"
#include "widgettools.h"

#include "media/f1206pic.h"
#include "media/f1207vid.h"
#include "media/f1219pdf.h"
#include "platform/ui/forms.h"
#include "platform/ui/qtdialogs.h"

#include <QPdfDocument>

using namespace plat;
using V = AppContext::Viewer;

namespace {
class UnloadableFileTest : public ViewerTest {
protected:
    bool loaded(V v) const {
        switch (v) {
        case V::Pictures: return Forms::isLoaded<f1206pic>();
        case V::Pdf: return Forms::isLoaded<f1219pdf>();
        default: return Forms::isLoaded<f1207vid>();
        }
    }
    QWidget* window(V v) const {
        switch (v) {
        case V::Pictures: return Forms::find<f1206pic>();
        case V::Pdf: return Forms::find<f1219pdf>();
        default: return Forms::find<f1207vid>();
        }
    }
    QByteArray cutPng() {
        writePicture(QStringLiteral("C:\\media\\whole.png"), 200, 100);
        const QByteArray whole = fileBytes(QStringLiteral("C:\\media\\whole.png"));
        return whole.left(whole.size() / 2);
    }
};
} // namespace

TEST_F(UnloadableFileTest, APeriodsFileItsViewerCannotLoadIsAnsweredWithItsCauseAndNothingShows) {
    const QByteArray text = "This is a text file, given a media file's name.\r\n";
    const QByteArray clip = QByteArray("RIFF\x24\x00\x00\x00" "AVI LIST", 16) + QByteArray(64, '\0');
    const struct {
        V viewer;
        const char* path;
        QByteArray bytes;
        QString cause;
    } cases[] = {
        {V::Pictures, "C:\\media\\empty.jpg", {}, "the file is empty"},
        {V::Pictures, "C:\\media\\notes.jpg", text, "the file is not a picture"},
        {V::Pictures, "C:\\media\\cut.png", cutPng(), "the file is damaged: it is cut short"},
        {V::Pdf, "C:\\media\\empty.pdf", {}, "the file is empty"},
        {V::Pdf, "C:\\media\\notes.pdf", text, "the file is not a PDF document, or is damaged"},
        {V::Video, "C:\\media\\empty.avi", {}, "the file is empty"},
        {V::Video, "C:\\media\\notes.avi", text, "the file holds text, not sound or pictures"},
        {V::Video, "C:\\media\\whole.avi", clip, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(QLatin1String(c.path), c.bytes);
        dialogs->asked.clear();
        EXPECT_EQ(context->requestViewerByTimer(openerWindow(), c.viewer, QLatin1String(c.path), "3", true), c.cause);
        EXPECT_TRUE(dialogs->asked.empty());
        if (!c.cause.isEmpty()) {
            EXPECT_FALSE(loaded(c.viewer));
            continue;
        }
        ASSERT_TRUE(loaded(c.viewer));
        EXPECT_TRUE(window(c.viewer)->isVisible());
        Forms::unload(window(c.viewer));
    }

    // Files that can be shown are, and one that can't leaves a viewer already on show as it was.
    writePicture(QStringLiteral("C:\\media\\map.png"), 60, 40);
    writePdf(QStringLiteral("C:\\media\\two.pdf"), 2, QStringLiteral("Two"));
    EXPECT_EQ(context->requestViewerByTimer(openerWindow(), V::Pictures, QStringLiteral("C:\\media\\map.png"), "3", true), QString());
    EXPECT_EQ(context->requestViewerByTimer(openerWindow(), V::Pdf, QStringLiteral("C:\\media\\two.pdf"), "3", true), QString());
    auto* pictures = Forms::find<f1206pic>();
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->isVisible());
    EXPECT_EQ(context->requestViewerByTimer(openerWindow(), V::Pictures, QStringLiteral("C:\\media\\notes.jpg"), "3", true),
              QStringLiteral("the file is not a picture"));
    EXPECT_TRUE(pictures->isVisible());
    EXPECT_EQ(pictures->imgpic->pixmap().size(), QSize(60, 40));
    EXPECT_EQ(pictures->cmbpic->currentText(), QStringLiteral("C:\\media\\map.png"));
    ASSERT_NE(Forms::find<f1219pdf>(), nullptr);
    EXPECT_EQ(Forms::find<f1219pdf>()->document()->pageCount(), 2);
}

// PICTURES names what is wrong with a file in the user's words, not the decoder's ("Unable to
// read image data", "Unsupported image format").
TEST_F(UnloadableFileTest, PicturesSaysAFileIsEmptyDamagedOrNoPicture) {
    makeDirs(QStringLiteral("C:\\media"));
    const struct {
        const char* path;
        QByteArray bytes;
        const char* said;
    } cases[] = {
        {"C:\\media\\empty.png", {}, "the file is empty"},
        {"C:\\media\\cut.png", cutPng(), "the file is damaged: it is cut short"},
        {"C:\\media\\notes.jpg", "not a picture at all", "the file is not a picture"},
    };
    f1206pic* w = Forms::showOver<f1206pic>(openerWindow(), *context);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(QLatin1String(c.path), c.bytes);
        dialogs->asked.clear();
        EXPECT_EQ(w->ShowPictureFile(QLatin1String(c.path)), 1);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Picture Can Not Be Read: ( %1 ) %2").arg(QLatin1String(c.path), QLatin1String(c.said))});
    }
}

// Opened by a user (from E-DICTIONARY, the word grid, E-BOOKS): the viewer comes up on the file's
// path, its pane saying why instead of showing its built-in picture or an empty page, and the box
// stands over the viewer, titled by it.
TEST_F(UnloadableFileTest, AUsersFileThatCannotBeShownIsSaidAtItsViewer) {
    writeFile(QStringLiteral("C:\\media\\cut.png"), cutPng());
    writeFile(QStringLiteral("C:\\media\\notes.pdf"), "not a pdf");
    const struct {
        V viewer;
        const char* path;
        QString title;
        QString said;
    } cases[] = {
        {V::Pictures, "C:\\media\\cut.png", "PICTURES", "Picture Can Not Be Read: ( C:\\media\\cut.png ) the file is damaged: it is cut short"},
        {V::Pdf, "C:\\media\\notes.pdf", "PDF Documents", "PDF Can Not Be Read: ( C:\\media\\notes.pdf )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        bool viewerShown = false;
        QString title;
        dialogs->whileUp = [&] {
            QWidget* w = window(c.viewer);
            viewerShown = w && w->isVisible();
            title = BoxTitle(dialogs->asked.back().title);
            EXPECT_EQ(workAskedAbout(), w);
            return std::shared_ptr<void>();
        };
        dialogs->asked.clear();
        context->requestViewer(openerWindow(), c.viewer, QLatin1String(c.path));
        dialogs->whileUp = nullptr;
        EXPECT_EQ(dialogs->messages(), QStringList{c.said});
        EXPECT_TRUE(viewerShown);
        EXPECT_EQ(title, c.title);
        if (c.viewer == V::Pictures) {
            auto* w = Forms::find<f1206pic>();
            EXPECT_TRUE(w->imgpic->pixmap().isNull());
            EXPECT_EQ(w->imgpic->text(), c.said);
            EXPECT_EQ(w->cmbpic->currentText(), QLatin1String(c.path));
        } else {
            auto* w = Forms::find<f1219pdf>();
            EXPECT_TRUE(w->lblnotice->isVisible());
            EXPECT_EQ(w->lblnotice->text(), c.said);
        }
    }
}
