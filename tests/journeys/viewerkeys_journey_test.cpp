// The READER and the viewers by keys and by a screen reader: Esc leaves as Back does, the PDF
// window opens on its pages and tells the page, the notices and bars are named by what they
// are, and a missing file is said to be missing once.
#include "userhand.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <functional>

namespace {
const QString kFolder = QStringLiteral("C:\\quenbar\\%1\\Dictionary\\English\\awords\\");

// What a screen reader reads of a control.
QString heard(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QString();
}

class ViewerKeysJourney : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        for (const char* kind : {"2Docs", "3Pictures", "5Videos"}) makeDirs(kFolder.arg(QLatin1String(kind)));
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(host(picture_), "JPG"));
        {
            QPdfWriter pdf(host(kFolder.arg(QStringLiteral("2Docs")) + QStringLiteral("apple.pdf")));
            QPainter p(&pdf);
            for (int page = 1; page <= 3; ++page) {
                if (page > 1) pdf.newPage();
                p.drawText(QRect(0, 0, pdf.width(), pdf.height() / 3), Qt::AlignCenter, QStringLiteral("Page %1").arg(page));
            }
        }
        writeFile(kFolder.arg(QStringLiteral("2Docs")) + QStringLiteral("apple.rtf"), "{\\rtf1\\ansi {\\b Apple}\\par}");
        writeFile(clip_, "RIFF");
    }
    // E-DICTIONARY with the new word "apple" taken in and its media rows shown.
    QWidget* wordWithMedia() {
        if (!openFromHome(QStringLiteral("DICTIONARY"), QStringLiteral("E-DICTIONARY"))) return nullptr;
        QWidget* dic = bringToFront(QStringLiteral("E-DICTIONARY"));
        click(QStringLiteral("Headword"));
        type(QStringLiteral("apple"));
        willAnswer(QStringLiteral("Yes"));
        click(QStringLiteral("Search"));
        click(QStringLiteral("Show Media"));
        return dic;
    }
    template <class W> W* control(QWidget* window, const char* name) const {
        return window ? window->window()->findChild<W*>(QLatin1String(name)) : nullptr;
    }

    const QString picture_ = kFolder.arg(QStringLiteral("3Pictures")) + QStringLiteral("apple.jpg");
    const QString clip_ = kFolder.arg(QStringLiteral("5Videos")) + QStringLiteral("apple.avi");
};
} // namespace

TEST_F(ViewerKeysJourney, EscLeavesTheReaderAndEachViewerAsBackDoes) {
    ASSERT_NE(wordWithMedia(), nullptr);
    const struct {
        const char* title;
        std::function<void()> open;
    } cases[] = {
        {"PICTURES", [this] { click(QStringLiteral("Open picture, row 23")); }},
        {"VIDEO CLIPS", [this] { click(QStringLiteral("Open video, row 24")); }},
        {"PDF Documents", [this] { click(QStringLiteral("Open document, row 22")); }},
        {"DOCUMENTS",
         [this] {
             click(QStringLiteral("Document file"));
             press(Qt::Key_A, Qt::ControlModifier);
             type(QStringLiteral("apple.rtf"));
             click(QStringLiteral("Open document, row 22"));
         }},
        {"READER", [this] { menu(QStringLiteral("&GWords")); }},
    };
    for (const auto& c : cases) {
        const QString title = QLatin1String(c.title);
        SCOPED_TRACE(c.title);
        bringToFront(QStringLiteral("E-DICTIONARY"));
        c.open();
        ASSERT_NE(bringToFront(title), nullptr);
        press(Qt::Key_Escape);
        EXPECT_FALSE(windowShowing(title));
        EXPECT_TRUE(windowShowing(QStringLiteral("E-DICTIONARY")));
    }
    // An open list takes its own Esc; the next one leaves.
    bringToFront(QStringLiteral("E-DICTIONARY"));
    click(QStringLiteral("Open picture, row 23"));
    ASSERT_NE(bringToFront(QStringLiteral("PICTURES")), nullptr);
    EXPECT_EQ(entries(QStringLiteral("Pictures")), QStringList{picture_});
    EXPECT_TRUE(windowShowing(QStringLiteral("PICTURES")));
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("PICTURES")));
}

TEST_F(ViewerKeysJourney, ThePdfWindowOpensOnItsPagesAndAReaderHearsThePage) {
    ASSERT_NE(wordWithMedia(), nullptr);
    click(QStringLiteral("Open document, row 22"));
    QWidget* pdf = bringToFront(QStringLiteral("PDF Documents"));
    ASSERT_NE(pdf, nullptr);
    // Named by the file shown; the page is heard with its words.
    EXPECT_EQ(focusedName(), QStringLiteral("PDF document: apple.pdf"));
    QWidget* view = QApplication::focusWidget();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(heard(view, QAccessible::Description), QStringLiteral("Page 1 of 3: Page 1"));
    press(Qt::Key_PageDown);
    EXPECT_EQ(heard(view, QAccessible::Description), QStringLiteral("Page 2 of 3: Page 2"));
    press(Qt::Key_End);
    EXPECT_EQ(heard(view, QAccessible::Description), QStringLiteral("Page 3 of 3: Page 3"));
}

// PICTURES names its image by the file shown, and one it can't show by why not.
TEST_F(ViewerKeysJourney, PicturesNamesTheFileItShows) {
    ASSERT_NE(wordWithMedia(), nullptr);
    click(QStringLiteral("Open picture, row 23"));
    QWidget* pictures = bringToFront(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    auto* image = control<QLabel>(pictures, "imgpic");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(heard(image, QAccessible::Name), QStringLiteral("Picture: apple.jpg"));
}

TEST_F(ViewerKeysJourney, TheVideoNoticeIsHeardByWhatItSays) {
    ASSERT_NE(wordWithMedia(), nullptr);
    click(QStringLiteral("Open video, row 24"));
    QWidget* video = waitForWindow(QStringLiteral("VIDEO CLIPS"));
    ASSERT_NE(video, nullptr);
    ASSERT_FALSE(media->made.empty());
    media->made.back()->fail(QStringLiteral("Not A Playable File"));
    letTimePass(1);
    auto* notice = control<QLabel>(video, "lblnotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), QStringLiteral("Can Not Play ( %1 ): Not A Playable File").arg(clip_));
    EXPECT_EQ(heard(notice, QAccessible::Name), notice->text());
}

TEST_F(ViewerKeysJourney, PicturesNamesItsScrollBarsAndSpeedList) {
    ASSERT_NE(wordWithMedia(), nullptr);
    click(QStringLiteral("Open picture, row 23"));
    QWidget* pictures = bringToFront(QStringLiteral("PICTURES"));
    ASSERT_NE(pictures, nullptr);
    menu(QStringLiteral("&Speed"));
    for (const char* name : {"vsc", "hsc", "cmbspeed"}) {
        QWidget* w = control<QWidget>(pictures, name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(control<QScrollBar>(pictures, "vsc")->accessibleName(), QStringLiteral("Move picture up or down"));
    EXPECT_EQ(control<QScrollBar>(pictures, "hsc")->accessibleName(), QStringLiteral("Move picture left or right"));
}

TEST_F(ViewerKeysJourney, AMissingPictureOrClipIsSaidMissingOnce) {
    ASSERT_NE(wordWithMedia(), nullptr);
    QFile::remove(host(picture_));
    QFile::remove(host(clip_));
    const struct {
        const char* row;
        const char* title;
        QString path;
    } cases[] = {{"Open picture, row 23", "PICTURES", picture_}, {"Open video, row 24", "VIDEO CLIPS", clip_}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        bringToFront(QStringLiteral("E-DICTIONARY"));
        dialogs->asked.clear();
        willAnswer(QStringLiteral("OK"));
        click(QLatin1String(c.row));
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("File Not Found: ( %1 )").arg(c.path)});
        EXPECT_NE(waitForWindow(QLatin1String(c.title)), nullptr);
    }
}

// A clip that can't be played is said so every time it is played again, from the window's Play
// or from its opener, also where no sound can be heard: the player, started afresh, may have
// dropped its error and fallen idle, which is no clip playing without sound.
TEST_F(ViewerKeysJourney, AClipThatCanNotPlayIsSaidSoEveryTime) {
    media->noSound = true;
    ASSERT_NE(wordWithMedia(), nullptr);
    click(QStringLiteral("Open video, row 24"));
    QWidget* video = waitForWindow(QStringLiteral("VIDEO CLIPS"));
    ASSERT_NE(video, nullptr);
    const QString cannot = QStringLiteral("Can Not Play ( %1 ): Not A Playable File").arg(clip_);
    media->made.back()->fail(QStringLiteral("Not A Playable File"));
    letTimePass(1);
    EXPECT_EQ(readText(video, QStringLiteral("lblnotice")), cannot);
    const struct {
        const char* way;
        std::function<void()> again;
    } ways[] = {
        {"Play", [this] {
             bringToFront(QStringLiteral("VIDEO CLIPS"));
             menu(QStringLiteral("&Play"));
         }},
        {"the opener", [this] {
             bringToFront(QStringLiteral("E-DICTIONARY"));
             click(QStringLiteral("Open video, row 24"));
             bringToFront(QStringLiteral("VIDEO CLIPS"));
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        media->made.back()->finish();  // the error gone with the player's fresh start
        w.again();
        letTimePass(1);
        EXPECT_EQ(readText(video, QStringLiteral("lblnotice")), cannot);
        EXPECT_FALSE(control<QWidget>(video, "WindowsMediaPlayer1")->isVisible());
    }
}

// A missing clip, after its box, is said to be missing in the window too, not to be no clip.
TEST_F(ViewerKeysJourney, AMissingClipIsSaidMissingInItsWindow) {
    ASSERT_NE(wordWithMedia(), nullptr);
    QFile::remove(host(clip_));
    willAnswer(QStringLiteral("OK"));
    click(QStringLiteral("Open video, row 24"));
    QWidget* video = waitForWindow(QStringLiteral("VIDEO CLIPS"));
    ASSERT_NE(video, nullptr);
    media->made.back()->fail(QStringLiteral("Not A Playable File"));  // as the player finds no file
    letTimePass(1);
    EXPECT_EQ(readText(video, QStringLiteral("lblnotice")), QStringLiteral("Can Not Play ( %1 ): File Not Found").arg(clip_));
}

// A document DOCUMENTS can't read, picked after one it could: the pane no longer shows the one
// before; it is empty and says why, to a screen reader too, and so does a box. (DOCUMENTS hands
// E-DICTIONARY's keys on to itself while it is open: it is left before the next document is asked.)
TEST_F(ViewerKeysJourney, ADocumentThatCanNotBeReadEmptiesThePaneAndSaysWhy) {
    const QString docs = kFolder.arg(QStringLiteral("2Docs"));
    writeFile(docs + QStringLiteral("blank.rtf"), QByteArray());
    ASSERT_NE(wordWithMedia(), nullptr);
    QWidget* pad = nullptr;
    for (const char* name : {"apple.rtf", "blank.rtf"}) {
        if (pad) press(Qt::Key_Escape);
        ASSERT_FALSE(windowShowing(QStringLiteral("DOCUMENTS")));
        bringToFront(QStringLiteral("E-DICTIONARY"));
        click(QStringLiteral("Document file"));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QLatin1String(name));
        click(QStringLiteral("Open document, row 22"));
        pad = bringToFront(QStringLiteral("DOCUMENTS"));
        ASSERT_NE(pad, nullptr);
        choose(QStringLiteral("Documents"), docs + QLatin1String(name));
        if (QLatin1String(name) == u"apple.rtf") { EXPECT_EQ(readText(pad, QStringLiteral("Document")).trimmed(), QStringLiteral("Apple")); }
    }
    const QString said = QStringLiteral("Document Can Not Be Read: ( ") + docs + QStringLiteral("blank.rtf ) the file is empty");
    EXPECT_EQ(dialogs->messages().last(), said);
    EXPECT_EQ(readText(pad, QStringLiteral("Document")), QString());
    auto* pane = control<QWidget>(pad, "olewpad");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(heard(pane, QAccessible::Description), said);
}

// The notice board's document that can't be read is not shown to the class, and said; one that
// can is shown at once.
TEST_F(ViewerKeysJourney, TheNoticeBoardsDocumentIsShownOnlyOnceRead) {
    const QString board = QStringLiteral("C:\\quenbar\\2Docs\\NoticeBoard\\");
    makeDirs(board);
    writeFile(board + QStringLiteral("blank.rtf"), QByteArray());
    writeFile(board + QStringLiteral("news.rtf"), "{\\rtf1\\ansi {\\b News}\\par}");
    ASSERT_NE(openFromHome(QStringLiteral("TIMED TEACHING"), QStringLiteral("TAVRIN")), nullptr);
    bringToFront(QStringLiteral("TAVRIN"));
    willType(QStringLiteral("blank.rtf"));
    menu(QStringLiteral("&NoticeBoard|&Doc"));
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Media File Cannot Be Read( ") + board + QStringLiteral("blank.rtf ): the file is empty")});
    EXPECT_FALSE(windowShowing(QStringLiteral("DOCUMENTS")));

    bringToFront(QStringLiteral("TAVRIN"));
    willType(QStringLiteral("news.rtf"));
    menu(QStringLiteral("&NoticeBoard|&Doc"));
    QWidget* pad = waitForWindow(QStringLiteral("DOCUMENTS"));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(readText(pad, QStringLiteral("Document")).trimmed(), QStringLiteral("News"));
    EXPECT_EQ(readText(pad, QStringLiteral("Documents")), board + QStringLiteral("news.rtf"));
}
