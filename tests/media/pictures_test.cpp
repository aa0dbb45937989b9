// PICTURES: the layout, the zoom steps, loading from the list and from an opener, Back.
#include "viewersupport.h"

#include "media/f1206pic.h"
#include "platform/ui/forms.h"
#include "widgettools.h"

#include <QBuffer>
#include <QImageReader>

using namespace plat;

// Tests the picture window in two ways: the layout, scroll, zoom and file-damage functions are
// called directly with numbers or bytes, and the window itself is driven through its menus, lists,
// timers and the context's viewer requests. Sizes are in twips, 15 to a pixel, so a 200 x 100
// picture stands as 3000 x 1500. PicturesTest::open stops the count-down, and ticks are fired by
// hand, so no test waits for a clock. Where a load fails, the message is read from the recorded
// dialogs and the former picture must still be there. Two helpers build PNG and GIF bytes by hand.
TEST(PictureLayout, WorkedNumbers) {
    const PictureFormLayout L = LayoutPictureForm(fixtureMetrics(), QSizeF(15360, 11520));
    EXPECT_EQ(L.window, TwipsRect(8, 6, 15345, 11508));
    EXPECT_EQ(L.countdown.lblremtime, TwipsRect(231, 77, 1365, 255));
    EXPECT_EQ(L.countdown.txtorv, TwipsRect(231, 486, 855, 315));
    EXPECT_EQ(L.countdown.lblmin, TwipsRect(231, 955, 1365, 255));
    EXPECT_EQ(L.cmbpic, TwipsRect(1750, 77, 5390, 315));
    EXPECT_EQ(L.cmbspeed, TwipsRect(7084, 77, 1155, 315));
    // With a height unit of 115 and a width unit of 77, the image is the screen less 20 units each
    // way: 15345 - 20 * 77 = 13805 and 11508 - 20 * 115 = 9208. Its left edge clears the
    // count-down's caption by two units: 231 + 1365 + 154 = 1750.
    EXPECT_EQ(L.imgpic, TwipsRect(1750, 469, 13805, 9208));
    EXPECT_EQ(L.vsc, TwipsRect(15008.75, 0, 270, 9212));
    EXPECT_EQ(L.hsc, TwipsRect(8, 10743, 12284, 345));
    EXPECT_EQ(L.vscMax, 23016);
    // A window taller than 16383 twips: the bar's maximum stays a 16-bit value.
    ScreenMetrics tall = fixtureMetrics();
    // The maximum is twice the height, and doubling this one would give 40000, over the limit of
    // 32767.
    tall.Height = 20000;
    EXPECT_EQ(LayoutPictureForm(tall, QSizeF(15360, 20020)).vscMax, 32767);

    // The top is half of what the window plus nine height units leaves over, rounded down, less
    // the bar's value: (11508 + 9 * 115 - 11508) / 2 gives 517, then 517 - 1 = 516 and 517 - 2001
    // = -1484.
    EXPECT_EQ(ScrollPictureV(fixtureMetrics(), 11508, 1), 516);
    EXPECT_EQ(ScrollPictureV(fixtureMetrics(), 11508, 2001), -1484);
    // Sideways the start is ten width units, 10 * 77 = 770, less the bar's value.
    EXPECT_EQ(ScrollPictureH(fixtureMetrics(), 1), 769);
    EXPECT_EQ(ScrollPictureH(fixtureMetrics(), 3001), -2231);
}

// With wu = 100 each tick moves a side by 500 twips, in a 16000 x 20000 window.
TEST(PictureZoomTicks, EachModeMovesFiveWidthUnitsAndStopsOutsideItsRange) {
    struct Case {
        const char* what;
        int mode;
        double height, width;  // image at the start
        int ticks;
        double wantHeight, wantWidth;
    };
    // A side that would leave 1000 to 14000 keeps its last size while the other goes on. With 12
    // increases the height has stopped after the tenth (9000 + 10 * 500) and the width stands at
    // 6000 + 12 * 500 = 12000; with 4 decreases the height stops after the second.
    const Case cases[] = {
        {"Increase, 10 ticks", 2, 9000, 6000, 10, 14000, 11000},
        {"Increase: height stops at 14000, width goes on", 2, 9000, 6000, 12, 14000, 12000},
        {"Increase: both stopped", 2, 9000, 6000, 40, 14000, 14000},
        {"Decrease: height stops at 1000", 3, 2000, 6000, 4, 1000, 4000},
        {"StretchWidth", 4, 9000, 6000, 3, 9000, 7500},
        {"ContractWidth", 5, 9000, 6000, 3, 9000, 4500},
        {"StretchHeight", 6, 9000, 6000, 3, 10500, 6000},
        {"ContractHeight", 7, 9000, 6000, 3, 7500, 6000},
        {"StretchWidth stops at 14000", 4, 9000, 13000, 3, 9000, 14000},
    };
    for (const Case& c : cases) {
        PictureZoom z;
        // Height comes before width in these boxes, while the TwipsRect below takes width before
        // height.
        ZoomBoxes b{c.mode, c.height, c.width, 0};
        TwipsRect image{0, 0, c.width, c.height};
        for (int i = 0; i < c.ticks; ++i) PictureZoomTick(z, b, image, QSizeF(16000, 20000), 100);
        EXPECT_EQ(image.height, c.wantHeight) << c.what;
        EXPECT_EQ(image.width, c.wantWidth) << c.what;
        // Centred in both directions.
        EXPECT_EQ(image.top, (20000 - c.wantHeight) / 2) << c.what;
        EXPECT_EQ(image.left, (16000 - c.wantWidth) / 2) << c.what;
        EXPECT_EQ(b.txth, c.wantHeight) << c.what;
    }
}

TEST(PictureZoomTicks, IncreaseRestartsOnlyAtItsFirstTickWhileStretchesRestartEachTick) {
    PictureZoom z;
    ZoomBoxes b{2, 9000, 6000, 0};
    TwipsRect image{0, 0, 6000, 9000};
    PictureZoomTick(z, b, image, QSizeF(16000, 20000), 100);
    EXPECT_EQ(b.txtsize, 1);
    EXPECT_EQ(z.ZoomStep, 500);
    EXPECT_EQ(z.ZoomMax, 14000);
    EXPECT_EQ(z.ZoomMin, 1000);
    // Past the range the size in memory goes on while the image and the boxes stay.
    for (int i = 0; i < 12; ++i) PictureZoomTick(z, b, image, QSizeF(16000, 20000), 100);
    // Thirteen ticks in all: 9000 + 13 * 500 = 15500, though the image took its last step in
    // height, to 14000, at the tenth.
    EXPECT_EQ(z.ZoomHeight, 15500);
    EXPECT_EQ(b.txth, 14000);

    // The same z goes on with 15500 still in it; a mode 4 tick leaves txtsize at 0, where the
    // first mode 2 tick set it to 1.
    ZoomBoxes s{4, 9000, 6000, 0};
    PictureZoomTick(z, s, image, QSizeF(16000, 20000), 100);
    EXPECT_EQ(s.txtsize, 0);
}

class PicturesTest : public ViewerTest {
protected:
    f1206pic* open() {
        f1206pic* w = Forms::showOver<f1206pic>(openerWindow(), *context);
        // Without this a slow test could have its window closed under it. Tests of the running
        // count call showOver themselves.
        w->countdown.Timerorv.stop();
        return w;
    }
};

TEST_F(PicturesTest, LoadsWithItsSpeedsCountDownAndMenus) {
    f1206pic* w = open();
    EXPECT_EQ(w->windowTitle(), "PICTURES");
    EXPECT_EQ(itemsOf(w->cmbspeed), QStringList({"5", "10", "20", "30", "40", "50", "100", "200", "300", "500", "1000"}));
    EXPECT_EQ(w->cmbspeed->currentText(), "300");
    EXPECT_FALSE(w->cmbspeed->isVisible());
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_EQ(w->cd.lblremtime->text(), "P.TIME");
    EXPECT_EQ(w->cd.txtorv->text(), "5");
    EXPECT_EQ(w->zoomBoxes.txth, 9208);
    EXPECT_EQ(w->zoomBoxes.txtw, 13805);
    EXPECT_EQ(w->vsc->maximum(), 23016);
    for (const char* name : {"mnuback", "mnulop", "mnustop", "mnuspeed", "mnuv(1)", "mnuv(7)", "mnucdown(1)", "mnucdown(2)"})
        EXPECT_NE(menuItem(w, QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(menuItem(w, "mnulop")->text(), "&List of Pictures");
    EXPECT_EQ(menuItem(w, "mnuv(2)")->text(), "&Increase");

    menuItem(w, "mnulop")->trigger();
    EXPECT_FALSE(w->cmbpic->isVisible());
    menuItem(w, "mnulop")->trigger();
    EXPECT_TRUE(w->cmbpic->isVisible());
    menuItem(w, "mnuspeed")->trigger();
    EXPECT_TRUE(w->cmbspeed->isVisible());
    EXPECT_TRUE(w->stretching());
}

TEST_F(PicturesTest, AListItemShowsItsPictureAndAMissingOneKeepsTheFormer) {
    writePicture("C:\\pics\\tree.png", 200, 100);
    writePicture("C:\\pics\\sun.png", 60, 40);
    writeFile("C:\\pics\\notes.png", "not a picture");
    f1206pic* w = open();
    for (const char* p : {"C:\\pics\\tree.png", "C:\\pics\\gone.png", "C:\\pics\\notes.png", "C:\\pics\\sun.png"})
        w->cmbpic->addItem(QString::fromLatin1(p));

    choose(w->cmbpic, "C:\\pics\\tree.png");
    const double width = w->width() * 15.0;
    // The picture is 200 * 15 = 3000 wide and centred on the window's real width, not the
    // layout's. Its top is 77 + 630 = 707, below the list by one more list height.
    EXPECT_EQ(w->imageRect(), TwipsRect((width - 3000) / 2, 77 + 2 * 315, 3000, 1500));
    EXPECT_TRUE(dialogs->asked.empty());

    choose(w->cmbpic, "C:\\pics\\gone.png");
    EXPECT_EQ(dialogs->messages(), QStringList{notFound("C:\\pics\\gone.png")});
    EXPECT_EQ(w->imageRect(), TwipsRect((width - 3000) / 2, 77 + 2 * 315, 3000, 1500));
    EXPECT_EQ(w->imgpic->pixmap().size(), QSize(200, 100));

    // Not a picture: it says so, and the former picture stays.
    choose(w->cmbpic, "C:\\pics\\notes.png");
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->messages()[1].startsWith("Picture Can Not Be Read: ( C:\\pics\\notes.png )")) << dialogs->messages()[1].toStdString();
    EXPECT_EQ(w->imgpic->pixmap().size(), QSize(200, 100));
    EXPECT_EQ(w->ShowPictureFile("C:\\pics\\notes.png"), 1);

    EXPECT_EQ(w->ShowPictureFile("  C:\\pics\\sun.png  "), 0);
    EXPECT_EQ(w->imgpic->pixmap().size(), QSize(60, 40));
}

TEST_F(PicturesTest, IncreaseGrowsFiveWidthUnitsATickAtTheChosenSpeedAndStopsAt14000) {
    f1206pic* w = open();
    menuItem(w, "mnuspeed")->trigger();
    choose(w->cmbspeed, "1000");
    EXPECT_FALSE(w->Timer1.isActive());  // a speed alone changes nothing
    menuItem(w, "mnuv(2)")->trigger();
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(w->Timer1.interval(), 1000);
    EXPECT_EQ(w->zoomBoxes.mode, 2);
    // Zero makes the next tick the first one, which takes its starting size from the boxes.
    EXPECT_EQ(w->zoomBoxes.txtsize, 0);

    // Centring goes by the window's actual height, which can differ from the layout's 11508, so it
    // is read from the window.
    const double windowHeight = w->height() * 15.0;
    fireTimer(&w->Timer1);
    EXPECT_EQ(w->imageRect().height, 9208 + 385);  // wu = 77
    EXPECT_EQ(w->imageRect().top, (windowHeight - 9593) / 2);
    EXPECT_EQ(w->imageRect().width, 13805);        // 14190 would be past 14000
    EXPECT_EQ(w->zoomBoxes.txtsize, 1);
    // More ticks than there is room for: a side stops at its last whole step and is not pushed up
    // to the limit, as 13828 + 385 = 14213 is over 14000.
    for (int i = 0; i < 30; ++i) fireTimer(&w->Timer1);
    EXPECT_EQ(w->imageRect().height, 9208 + 12 * 385);  // 13828: the next would pass 14000
    EXPECT_EQ(w->zoomBoxes.txth, 13828);

    menuItem(w, "mnustop")->trigger();
    EXPECT_FALSE(w->Timer1.isActive());
    menuItem(w, "mnuv(1)")->trigger();
    EXPECT_FALSE(w->stretching());
}

TEST_F(PicturesTest, ScrollBarsMoveThePicture) {
    f1206pic* w = open();
    w->vsc->setValue(2001);
    // Same sum as ScrollPictureV above, with the window's real height in place of 11508, so that
    // the test holds whatever size the window gets.
    EXPECT_EQ(w->imageRect().top, std::floor((11508 + 9 * 115 - w->height() * 15.0) / 2) - 2001);
    w->hsc->setValue(3001);
    EXPECT_EQ(w->imageRect().left, 770 - 3001);
}

// Back asks the context for whoever recorded itself as the opener (the e-books form records
// itself as 1205); without one it only closes.
// Laid out for a wide screen (a 1920 x 1080 projector) the bars grow wider than the room their
// place leaves, and the maximised window's frame takes a little more: the upright bar keeps to
// the window's right edge, the flat one to its bottom.
TEST_F(PicturesTest, ScrollBarsStayInsideTheWindowOnAWideScreen) {
    setScreenTwips(28800, 16200);
    f1206pic* w = open();
    processEvents();
    // The first round tests the size as opened, the second a window 40 pixels smaller each way,
    // where the bars must still lie inside the edges.
    for (int shrink : {0, 40}) {
        w->resize(w->width() - shrink, w->height() - shrink);
        EXPECT_LE(w->vsc->geometry().right(), w->body->rect().right()) << shrink;
        EXPECT_GE(w->vsc->y(), 0) << shrink;
        EXPECT_LE(w->hsc->geometry().bottom(), w->body->rect().bottom()) << shrink;
    }
}

TEST_F(PicturesTest, BackReturnsToTheRecordedOpenerElseOnlyCloses) {
    QList<int32_t> returned;
    QObject::connect(context.get(), &AppContext::returnRequested, context.get(), [&](int32_t f) { returned << f; });
    f1206pic* w = open();
    menuItem(w, "mnuback")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1206pic>());
    EXPECT_TRUE(returned.isEmpty());

    w = open();
    // Recorded after the window is open and before Back, which reads it and sets it back to 0, so
    // that one record serves one return.
    context->setOpener(f1206pic::kFormNo, 1205);
    menuItem(w, "mnuback")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1206pic>());
    EXPECT_EQ(returned, QList<int32_t>{1205});
    EXPECT_EQ(context->opener(f1206pic::kFormNo), 0);

    // Closed by its count-down, it forgets the opener: the next window's Back only closes.
    returned.clear();
    // Opened without open(), which would have stopped the count this part depends on.
    w = Forms::showOver<f1206pic>(openerWindow(), *context);
    context->setOpener(f1206pic::kFormNo, 1205);
    w->cd.txtorv->clear();
    QTest::keyClicks(w->cd.txtorv, "0.25");
    fireTimer(&w->countdown.Timerorv);
    processEvents();
    ASSERT_FALSE(Forms::isLoaded<f1206pic>());
    // A 1205 left over from the closed window would turn up in returned here.
    w = open();
    menuItem(w, "mnuback")->trigger();
    processEvents();
    EXPECT_TRUE(returned.isEmpty());
}

TEST_F(PicturesTest, TheCountDownClosesTheWindowAtTheEndOfItsPeriod) {
    f1206pic* w = Forms::showOver<f1206pic>(openerWindow(), *context);
    EXPECT_TRUE(w->countdown.Timerorv.isActive());
    w->cd.txtorv->clear();
    QTest::keyClicks(w->cd.txtorv, "0.25");
    fireTimer(&w->countdown.Timerorv);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1206pic>());
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(PicturesTest, AnOpenerLoadsListsAndShowsThePicture) {
    writePicture("C:\\pics\\tree.png", 200, 100);
    context->requestViewer(openerWindow(), AppContext::Viewer::Pictures, "C:\\pics\\tree.png");
    f1206pic* w = Forms::find<f1206pic>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(itemsOf(w->cmbpic), QStringList{"C:\\pics\\tree.png"});
    EXPECT_EQ(w->imgpic->pixmap().size(), QSize(200, 100));
    EXPECT_EQ(w->imageRect().width, 3000);

    // A missing one is listed and says so; the former picture stays.
    context->requestViewer(openerWindow(), AppContext::Viewer::Pictures, "C:\\pics\\gone.png");
    EXPECT_EQ(dialogs->messages(), QStringList{notFound("C:\\pics\\gone.png")});
    // Listed even though the load failed, in the order of the requests.
    EXPECT_EQ(itemsOf(w->cmbpic), QStringList({"C:\\pics\\tree.png", "C:\\pics\\gone.png"}));
    EXPECT_EQ(w->imgpic->pixmap().size(), QSize(200, 100));
}

TEST_F(PicturesTest, APictureThatCannotBeShownOpensTheWindowOnItsPathAndSaysWhy) {
    writePicture("C:\\pics\\whole.png", 200, 100);
    const QByteArray whole = fileBytes("C:\\pics\\whole.png");
    // Half of the file still has the PNG header, so the picture's size can be read but not all its
    // pixels.
    writeFile("C:\\pics\\cut.png", whole.left(whole.size() / 2));
    struct Case { const char* path; QString message; };
    for (const Case& c : {Case{"C:\\pics\\cut.png", "Picture Can Not Be Read: ( C:\\pics\\cut.png )"},
                          Case{"C:\\pics\\gone.png", notFound("C:\\pics\\gone.png")}}) {
        SCOPED_TRACE(c.path);
        dialogs->asked.clear();
        context->requestViewer(openerWindow(), AppContext::Viewer::Pictures, QLatin1String(c.path), "4", true);
        f1206pic* w = Forms::find<f1206pic>();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // One entry each round, because the window of the round before was closed with its list.
        EXPECT_EQ(itemsOf(w->cmbpic), QStringList{QLatin1String(c.path)});
        EXPECT_EQ(w->cmbpic->currentText(), QLatin1String(c.path));
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].startsWith(c.message)) << dialogs->messages()[0].toStdString();
        EXPECT_EQ(w->cd.txtorv->text(), "4");
        menuItem(w, "mnuback")->trigger();
        processEvents();
        ASSERT_FALSE(Forms::isLoaded<f1206pic>());
    }
}

namespace {
// The start of a PNG whose header says width x height in 8-bit RGB: enough for its size to be
// read, nothing of its pixels.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    // Most significant byte first, as PNG stores its numbers. The length of 4 is given because a
    // byte may be zero.
    const auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    // body starts with the four-letter type. The length field leaves those four bytes out, but the
    // checksum takes them in: an IHDR body of 17 bytes is written with length 13.
    const auto chunk = [&be32](const QByteArray& body) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : body) {
            crc ^= quint8(c);
            // The CRC-32 that PNG asks for, a bit at a time: 0 - (crc & 1) is all ones when the
            // low bit is set and zero otherwise, so the polynomial is applied without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return be32(quint32(body.size() - 4)) + body + be32(~crc);
    };
    return QByteArray::fromHex("89504e470d0a1a0a") +
           chunk(QByteArray("IHDR") + be32(width) + be32(height) + QByteArray::fromHex("0802000000")) +
           chunk(QByteArray("IDAT"));
}
} // namespace

// A picture beyond the image allocation limit (12000 x 9000 against Qt's 256 MB, here a smaller
// one against a lowered limit, so that the test holds little memory) is read down to what the
// window shows; one that would need more than the suite lets a picture take says it is too large.
TEST_F(PicturesTest, APictureBeyondTheAllocationLimitIsShownScaledOrSaidTooLarge) {
    // The limit is static, one for the whole process, so the old value is kept to be restored at
    // the end.
    const int wasLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(4);
    writePicture("C:\\pics\\wide.png", 3000, 1500);  // 17 MB as 32-bit pixels
    {
        QImage deep(2000, 1500, QImage::Format_RGBA64);  // 16 bits a channel: 23 MB
        deep.fill(Qt::darkBlue);
        ASSERT_TRUE(deep.save(host("C:\\pics\\deep.png"), "PNG"));
    }
    // At four bytes a pixel this would be 20000 * 20000 * 4 = 1.6 GB, though the file itself has
    // 45 bytes.
    writeFile("C:\\pics\\huge.png", pngHeaderOnly(20000, 20000));
    f1206pic* w = open();
    const TwipsRect shows = LayoutPictureForm(fixtureMetrics(), QSizeF(15360, 11520)).imgpic;
    // 13805 / 15 and 9208 / 15 cut to whole pixels give 920 x 613. The wide picture then fits by
    // its width as 920 x 460, the deep one by its height as 817 x 613.
    const QSize area(int(shows.width / kTwipsPerPixel), int(shows.height / kTwipsPerPixel));
    struct Case { const char* path; QSize shown; QString message; };
    const Case cases[] = {
        {"C:\\pics\\wide.png", QSize(3000, 1500).scaled(area, Qt::KeepAspectRatio), {}},
        {"C:\\pics\\deep.png", QSize(2000, 1500).scaled(area, Qt::KeepAspectRatio), {}},
        {"C:\\pics\\huge.png", {}, "Picture Too Large To Show: ( C:\\pics\\huge.png ) 20000 x 20000 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs->asked.clear();
        context->requestViewer(openerWindow(), AppContext::Viewer::Pictures, QLatin1String(c.path));
        EXPECT_EQ(QImageReader::allocationLimit(), 4);
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogs->messages(), QStringList{});
            EXPECT_EQ(w->imgpic->pixmap().size(), c.shown);
        } else {
            EXPECT_EQ(dialogs->messages(), QStringList{c.message});
        }
    }
    QImageReader::setAllocationLimit(wasLimit);
}

// A picture at its own size stands centred below the list, and never over the count-down's
// column beside the list, on the two screens the suite is laid out for.
TEST(PictureLayout, APictureAtItsOwnSizeLeavesTheCountDownClear) {
    // Height comes first. For 11520 and 15360 it gives 11508 and 15345 with units of 115 and 77,
    // the numbers of the tests above.
    const auto metrics = [](double h, double w) {
        ScreenMetrics sm;
        sm.Height = std::round(h * 19.98 / 20);
        sm.Width = std::round(w * 19.98 / 20);
        sm.HeightUnit = std::round(sm.Height / 100.0);
        sm.WidthUnit = std::round(sm.Width / 200.0);
        return sm;
    };
    const auto overlaps = [](const TwipsRect& a, const TwipsRect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
    };
    struct Case {
        const char* screen;
        QSizeF twips;
        double pixels;  // the picture's width; 200 high
        TwipsRect want;
    };
    // Centred where there is room: (15345 - 4800) / 2 = 5272.5. Where that falls left of the
    // image's place it starts there instead, as with 843 pixels: (15345 - 12645) / 2 = 1350
    // becomes 1750. A picture wider than the window runs out to the right.
    const Case cases[] = {
        {"1024x768", {15360, 11520}, 320, {5272.5, 707, 4800, 3000}},
        {"1024x768", {15360, 11520}, 843, {1750, 707, 12645, 3000}},  // centred, it would start at 1350
        {"1024x768", {15360, 11520}, 1600, {1750, 707, 24000, 3000}},
        {"1280x1024", {19200, 15360}, 320, {7190.5, 726, 4800, 3000}},
        {"1280x1024", {19200, 15360}, 1600, {1845, 726, 24000, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const PictureFormLayout L = LayoutPictureForm(metrics(c.twips.height(), c.twips.width()), c.twips);
        const TwipsRect r = PictureOwnSizePlace(L, QSizeF(c.pixels * 15, 3000), L.window.width);
        EXPECT_EQ(r, c.want) << c.pixels;
        for (const TwipsRect& box : {L.countdown.lblremtime, L.countdown.txtorv, L.countdown.lblmin})
            EXPECT_FALSE(overlaps(r, box)) << c.pixels;
    }
}

namespace {
// A GIF of width x height in 256 colours, its codes written nine bits wide with a clear code
// every 100 pixels, so that no table is built: as some programs write them.
QByteArray plainGif(int width, int height) {
    QByteArray gif("GIF89a");
    const auto le16 = [&gif](int v) { gif += char(v & 0xFF); gif += char(v >> 8); };
    le16(width);
    le16(height);
    // The length is given because the literal holds zero bytes, at which it would otherwise end.
    gif += QByteArray("\xF7\x00\x00", 3);
    for (int i = 0; i < 256; ++i) gif += QByteArray(3, char(i));
    gif += ',';
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    gif += char(0);
    // Eight-bit pixels make codes start at nine bits, with 256 to clear the table and 257 to end
    // the data.
    gif += char(8);
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Codes are packed from the low bit up. Fewer than eight bits are left between calls, so with
    // nine more at most 16 of the 32 are in use.
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8) codes += char(bits & 0xFF);
    };
    for (int i = 0; i < width * height; ++i) {
        // A decoder adds about one table entry a code from 258 on; a hundred codes reach no
        // further than 358, well short of 512, where codes would become ten bits wide.
        if (i % 100 == 0) put(256);
        put((i / width * 7 + i % width) & 0xFF);
    }
    put(257);
    if (count > 0) codes += char(bits & 0xFF);
    // Data goes in blocks of up to 255 bytes, each behind a byte with its size; the zero written
    // after the loop ends them.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += char(0);
    gif += ';';
    return gif;
}
} // namespace

TEST(PictureFiles, WhatEndsAsItsKindMustIsWholeAndTheRestIsCut) {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&b, "JPG"));
    }
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&b, "PNG"));
    }
    const QByteArray gif = plainGif(60, 40);
    const QString cut = QStringLiteral("the file is damaged: it is cut short");
    // An empty damage means whole or not judged. Bytes after a JPEG's end are let pass, the cut
    // PNG loses just its 12-byte end chunk (length, type and checksum, no data), and a kind the
    // check does not know is not called cut.
    const struct {
        const char* what;
        QByteArray bytes;
        QString damage;
    } cases[] = {
        {"whole JPEG", jpeg, {}},
        {"JPEG with bytes after its end", jpeg + "trailer", {}},
        {"JPEG cut inside its scan", jpeg.left(jpeg.size() - 40), cut},
        {"JPEG cut before its scan", jpeg.left(200), cut},
        {"whole GIF", gif, {}},
        {"GIF cut inside its pixels", gif.left(gif.size() / 2), cut},
        {"GIF cut before its trailer", gif.chopped(1), cut},
        {"GIF cut in its colours", gif.left(100), cut},
        {"whole PNG", png, {}},
        {"PNG without its end", png.chopped(12), cut},
        {"another kind", QByteArray("BM some bitmap"), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureFileDamage(c.bytes), c.damage) << c.what;
    QImage fromGif;
    // Shows that Qt reads the hand-made GIF, so the whole GIF above is a real one.
    ASSERT_TRUE(fromGif.loadFromData(gif, "GIF"));
    EXPECT_EQ(fromGif.size(), QSize(60, 40));
}

// A cut JPEG or GIF that the readers would draw in part says it is damaged, and the picture
// shown before stays.
TEST_F(PicturesTest, ACutJpegOrGifIsSaidDamagedAndThePictureBeforeStays) {
    writePicture("C:\\pics\\tree.png", 200, 100);
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(host("C:\\pics\\whole.jpg"), "JPG"));
    }
    const QByteArray jpeg = fileBytes("C:\\pics\\whole.jpg");
    writeFile("C:\\pics\\cut.jpg", jpeg.left(jpeg.size() * 2 / 3));
    const QByteArray gif = plainGif(200, 150);
    writeFile("C:\\pics\\whole.gif", gif);
    writeFile("C:\\pics\\cut.gif", gif.left(gif.size() / 2));
    f1206pic* w = open();
    for (const char* p : {"C:\\pics\\tree.png", "C:\\pics\\whole.jpg", "C:\\pics\\whole.gif", "C:\\pics\\cut.jpg", "C:\\pics\\cut.gif"})
        w->cmbpic->addItem(QString::fromLatin1(p));
    const struct {
        const char* path;
        QSize shown;
        QString said;
    } cases[] = {
        {"C:\\pics\\whole.jpg", {400, 300}, {}},
        {"C:\\pics\\whole.gif", {200, 150}, {}},
        {"C:\\pics\\cut.jpg", {200, 100}, "Picture Can Not Be Read: ( C:\\pics\\cut.jpg ) the file is damaged: it is cut short"},
        {"C:\\pics\\cut.gif", {200, 100}, "Picture Can Not Be Read: ( C:\\pics\\cut.gif ) the file is damaged: it is cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each round starts from the 200 x 100 tree, so that size afterwards means the former
        // picture was kept.
        choose(w->cmbpic, "C:\\pics\\tree.png");
        dialogs->asked.clear();
        w->cmbpic->setVisible(true);
        choose(w->cmbpic, QLatin1String(c.path));
        EXPECT_EQ(dialogs->messages(), c.said.isEmpty() ? QStringList{} : QStringList{c.said});
        EXPECT_EQ(w->imgpic->pixmap().size(), c.shown);
    }
}
