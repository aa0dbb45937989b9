// Windows on a 1024 x 768 screen (a classroom projector) as a user reaches them: every part of
// them within reach, and every part that takes the focus read by its name.
#include "dictionary/dictrecords.h"
#include "screenshotkit.h"
#include "testprinter.h"
#include "userhand.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPageLayout>
#include <QPdfDocument>
#include <QPrinter>
#include <QPdfWriter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {
// The offscreen platform told to show one 1024 x 768 screen before the application starts.
const bool kProjectorScreen = [] {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KV_SCREEN_CONFIG);
    return true;
}();

const QString S(const char* s) { return QString::fromLatin1(s); }

std::string rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

bool reallyShowing(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->isVisible()) return false;
    return w->width() > 0 && w->height() > 0;
}

// Where a control shows in its window's client area.
QRect placeIn(const QWidget* window, const QWidget* c) { return {c->mapTo(window, QPoint(0, 0)), c->size()}; }

class SmallScreen : public JourneyTest {
protected:
    SampleClass sample;

    void SetUp() override {
        JourneyTest::SetUp();
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
        sample = MakeSampleClass();
        StoreSampleQuestions(sample.questionIndex, {{S("Verbs"), S("What is a verb?"), S("A doing word.")}});
    }

    // A picture of the whole screen as it stands, to look at (KV_SCREEN_SHOTS names a folder).
    void shot(const char* name) {
        QApplication::processEvents();
        if (qEnvironmentVariableIsSet("KV_SCREEN_SHOTS"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("KV_SCREEN_SHOTS"), QLatin1String(name)));
    }

    // The window with this title brought to the front, or none.
    QWidget* front(const char* title) {
        QWidget* w = bringToFront(S(title));
        EXPECT_NE(w, nullptr) << title;
        return w;
    }
    // Its area below the menu bar.
    QWidget* bodyOf(const char* title) {
        QWidget* w = front(title);
        auto* main = qobject_cast<QMainWindow*>(w);
        return main ? main->centralWidget() : w;
    }

    void dictionary() { openFromHome(S("DICTIONARY"), S("E-DICTIONARY")); }
    // QUESTION BANK from E-BOOKS' Revision; its rows' area.
    QWidget* questionBank() {
        books();
        menu(S("&Revision"));
        waitForWindow(S("PREPARATION FOR EXAMINATION"));
        menu(S("&Menu|&QuestionBank"));
        return bodyOf("QUESTION BANK");
    }
    void books() {
        openFromHome(S("E-BOOKS"), S("E-BOOKS"));
        choose(S("Class"), sample.cls);
        choose(S("Subject"), sample.sub);
    }
    void teaching() {
        openFromHome(S("TIMED TEACHING"), S("TAVRIN"));
        bringToFront(S("TAVRIN"));
    }
    void papers() { openFromHome(S("EXAM PAPERS"), S("EXAM PAPER MENU")); }

    // A new word "apple" with its media rows shown, a small real file of each kind beside it.
    void wordWithMedia() {
        const auto folder = [](const char* kind) { return S("C:\\quenbar\\%1\\Dictionary\\English\\awords").arg(S(kind)); };
        for (const char* kind : {"2Docs", "3Pictures", "5Videos"}) makeDirs(folder(kind));
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(host(folder("3Pictures") + S("\\apple.jpg")), "JPG"));
        {
            QPdfWriter pdf(host(folder("2Docs") + S("\\apple.pdf")));
            QPainter p(&pdf);
            p.drawText(QRect(0, 0, pdf.width(), pdf.height() / 3), Qt::AlignCenter, S("An apple a day"));
        }
        writeFile(folder("5Videos") + S("\\apple.avi"), "RIFF");
        dictionary();
        click(S("Headword"));
        type(S("apple"));
        willAnswer(S("Yes"));
        click(S("Search"));
        click(S("Show Media"));
    }

    // E-DICTIONARY showing "zeta", a stored word with 17 meanings and its four media names: more
    // rows than the window shows.
    QWidget* zeta() {
        DictWordRecord r = SampleWord(S("zeta"));
        r.row(3) = S("noun");
        for (int k = 1; k <= 17; ++k) {
            r.row(3 + k) = S("meaning %1").arg(k);
            r.caption(3 + k) = S("noun");
            r.RowFlag[size_t(2 + k)] = 1;
            r.AbbrCode[size_t(2 + k)] = 1;
        }
        const char* media[] = {"zeta.wav", "zeta.doc", "zeta.jpg", "zeta.avi"};
        for (int k = 0; k < 4; ++k) r.row(21 + k) = S(media[k]);
        StoreSampleWord(r);
        dictionary();
        click(S("Headword"));
        type(S("zeta"));
        click(S("Search"));
        return front("E-DICTIONARY");
    }
    // The control shows whole in the part of its window below the menu bar.
    static bool inView(QWidget* window, const QWidget* c) {
        QWidget* body = qobject_cast<QMainWindow*>(window) ? static_cast<QMainWindow*>(window)->centralWidget() : window;
        return reallyShowing(c) && body->rect().contains(QRect(c->mapTo(body, QPoint(0, 0)), c->size()));
    }

    // Every control of the window lies inside it, the window and its frame on the screen.
    void expectWholeOnScreen(QWidget* w, const char* title) {
        const QRect screen = w->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(w->window()->frameGeometry()))
            << title << " at " << rectText(w->window()->frameGeometry()) << " runs past the screen";
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->window() != w->window() || !reallyShowing(c) || c->parentWidget() != w) continue;
            EXPECT_TRUE(w->rect().contains(placeIn(w, c)))
                    << title << ": " << c->objectName().toStdString() << " at " << rectText(placeIn(w, c)) << " runs past "
                    << rectText(w->rect());
        }
    }

    // Where the bar's style draws its thumb and the track it runs in.
    static QRect barPart(const QScrollBar* bar, QStyle::SubControl part) {
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.orientation = bar->orientation();
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = bar->sliderPosition();
        o.sliderValue = bar->value();
        o.singleStep = bar->singleStep();
        o.pageStep = bar->pageStep();
        o.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
    }
    static QRect thumbOf(const QScrollBar* bar) { return barPart(bar, QStyle::SC_ScrollBarSlider); }
    static QRect grooveOf(const QScrollBar* bar) { return barPart(bar, QStyle::SC_ScrollBarGroove); }
    // The mouse takes the thumb by its middle and lets it go at this height on the bar.
    static void dragThumbTo(QScrollBar* bar, int y) {
        const QPoint from = thumbOf(bar).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, QPoint(from.x(), (from.y() + y) / 2));
        QTest::mouseMove(bar, QPoint(from.x(), y));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(from.x(), y));
        QApplication::processEvents();
    }

    // The window's scroll bar runs down to the bottom of the rows it scrolls.
    void expectBarToTheBottom(QWidget* body, const char* title) {
        ASSERT_NE(body, nullptr) << title;
        auto* bar = body->findChild<QScrollBar*>(S("vsc"));
        ASSERT_NE(bar, nullptr) << title;
        EXPECT_EQ(bar->geometry().bottom(), body->rect().bottom())
            << title << ": the scroll bar at " << rectText(bar->geometry()) << " stops above the bottom of " << rectText(body->rect());
    }

    // Every part of the window that takes the focus, or shows a picture, reads by a name; the
    // edit part of a drop-down list by the list's; a label pressed as a button is announced as one.
    void expectFocusablePartsNamed(QWidget* window, const char* title) {
        ASSERT_NE(window, nullptr) << title;
        int parts = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window->window() || !reallyShowing(w)) continue;
            auto* label = qobject_cast<QLabel*>(w);
            const bool picture = label && !label->pixmap().isNull();
            if (w->focusPolicy() == Qt::NoFocus && !picture) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            const std::string what = title + std::string(": ") + w->metaObject()->className() + " " + w->objectName().toStdString();
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << what << " has no name";
            if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w) {
                EXPECT_EQ(a->text(QAccessible::Name), combo->accessibleName()) << what << " of " << combo->objectName().toStdString();
            }
            if (w->inherits("ClickLabel") && w->focusPolicy() != Qt::NoFocus) {
                EXPECT_EQ(a->role(), QAccessible::Button) << what << " is announced as " << int(a->role());
            }
            ++parts;
        }
        EXPECT_GT(parts, 0) << title;
    }
};

// --- whole at 1024 x 768 -------------------------------------------------------------------------

TEST_F(SmallScreen, PhoneticSymbolsWrapToTheirWindow) {
    // The keys' pictures, as an installed dictionary has them.
    makeDirs(S("C:\\quenbar\\dba\\dic\\pdic\\pron"));
    QImage key(28, 33, QImage::Format_RGB32);
    key.fill(Qt::white);
    for (int k = 1; k <= 67; ++k)
        ASSERT_TRUE(key.save(host(S("C:\\quenbar\\dba\\dic\\pdic\\pron\\p%1.jpg").arg(k, 2, 10, QLatin1Char('0'))), "JPG"));
    dictionary();
    click(S("Pronunciation 1: empty"));
    QWidget* body = bodyOf("PHONETIC SYMBOLS");
    ASSERT_NE(body, nullptr);
    int keys = 0;
    for (QLabel* k : body->findChildren<QLabel*>())
        if (reallyShowing(k) && k->objectName().startsWith(u"p(")) ++keys;
    EXPECT_EQ(keys, 67);
    expectWholeOnScreen(body, "PHONETIC SYMBOLS");
    shot("PhoneticSymbols");
    // Its last symbol is there to click where the user sees it.
    click(S("("));
}

TEST_F(SmallScreen, QuestionBankScrolledToItsEndShowsItsTotals) {
    QWidget* body = questionBank();
    ASSERT_NE(body, nullptr);
    expectBarToTheBottom(body, "QUESTION BANK");
    auto* bar = body->findChild<QScrollBar*>(S("vsc"));
    ASSERT_NE(bar, nullptr);
    const auto expectAtTheEnd = [&](const char* how) {
        QApplication::processEvents();
        expectBarToTheBottom(body, how);
        EXPECT_TRUE(body->window()->rect().contains(QRect(bar->mapTo(body->window(), QPoint(0, 0)), bar->size())))
            << how << ": the bar's end lies outside the window";
        EXPECT_EQ(bar->value(), bar->maximum()) << how;
        EXPECT_EQ(thumbOf(bar).bottom(), grooveOf(bar).bottom()) << how << ": the thumb at " << rectText(thumbOf(bar))
                                                                 << " stops short of the bar's end " << rectText(grooveOf(bar));
        for (const char* name : {"chk1(52)", "lbl(26)", "txt1(0)", "lbl(0)", "txtgtot"}) {
            auto* c = body->findChild<QWidget*>(S(name));
            ASSERT_NE(c, nullptr) << name;
            EXPECT_TRUE(body->rect().contains(c->geometry()))
                << how << ": " << name << " at " << rectText(c->geometry()) << " is out of reach of " << rectText(body->rect());
        }
    };
    // The thumb dragged past the bar's end.
    dragThumbTo(bar, bar->height() + 40);
    expectAtTheEnd("dragged");
    shot("QuestionBank");
    // A window manager whose frame takes more room gives the window less height after it is
    // shown: from the top again, the track clicked just above the down arrow until it stops.
    QWidget* top = body->window();
    top->showNormal();
    top->resize(top->width(), top->height() - 60);
    QApplication::processEvents();
    dragThumbTo(bar, -40);
    ASSERT_EQ(bar->value(), 0);
    const QPoint track(bar->width() / 2, grooveOf(bar).bottom() - 1);
    for (int i = 0; i < 40 && bar->value() < bar->maximum(); ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, track);
    expectAtTheEnd("paged in a smaller window");
}

// The grid follows the user as a scrolled view does: the wheel over its counts turns the bar,
// and a row Tab reaches below the window's bottom, or back above its top, is brought into view.
TEST_F(SmallScreen, QuestionBankFollowsTheWheelAndTheKeys) {
    QWidget* body = questionBank();
    ASSERT_NE(body, nullptr);
    auto* bar = body->findChild<QScrollBar*>(S("vsc"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->value(), 0);
    ASSERT_GT(bar->maximum(), 0);

    QWidget* under = body->findChild<QWidget*>(S("txt3(10)"));
    ASSERT_NE(under, nullptr);
    const QPoint at = under->geometry().center();
    ASSERT_EQ(body->childAt(at), under);
    const auto wheel = [&](int degrees8) {
        const QPointF local = under->mapFrom(body, at);
        QWheelEvent e(local, under->mapToGlobal(local), QPoint(), QPoint(0, degrees8), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &e);
    };
    wheel(-120);
    EXPECT_GT(bar->value(), 0) << "the wheel over " << under->objectName().toStdString() << " moved nothing";
    wheel(120);
    EXPECT_EQ(bar->value(), 0);

    // Down the first lesson's column from its last row in view, past the window's bottom, and
    // back up to the first row.
    const QRect view(0, 0, bar->x(), body->height());
    int last = 1;
    while (last < 52 && view.contains(body->findChild<QWidget*>(S("txt1(%1)").arg(last + 1))->geometry())) ++last;
    ASSERT_LT(last, 50) << "the whole column is in view";
    QWidget* start = body->findChild<QWidget*>(S("txt1(%1)").arg(last));
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), start);
    const auto expectFocusInView = [&](const char* how) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr) << how;
        EXPECT_TRUE(view.contains(f->geometry())) << how << ": " << f->objectName().toStdString() << " at "
                                                  << rectText(f->geometry()) << " has the keys out of view " << rectText(view);
    };
    for (int i = 1; i <= 3; ++i) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), S("txt1(%1)").arg(last + i));
        expectFocusInView("Tab");
    }
    EXPECT_GT(bar->value(), 0);
    for (int i = last + 2; i >= 1; --i) {
        press(Qt::Key_Backtab);
        expectFocusInView("Shift+Tab");
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), S("txt1(1)"));
}

TEST_F(SmallScreen, VideoClipsPlayerStaysOnTheScreen) {
    wordWithMedia();
    click(S("Open video, row 24"));
    QWidget* video = front("VIDEO CLIPS");
    ASSERT_NE(video, nullptr);
    auto* player = video->window()->findChild<QWidget*>(S("WindowsMediaPlayer1"));
    ASSERT_NE(player, nullptr);
    const QRect onScreen(player->mapToGlobal(QPoint(0, 0)), player->size());
    EXPECT_TRUE(video->screen()->availableGeometry().contains(onScreen)) << "the player at " << rectText(onScreen);
    EXPECT_TRUE(player->parentWidget()->rect().contains(player->geometry())) << "the player at " << rectText(player->geometry());
    shot("VideoClips");
}

TEST_F(SmallScreen, ScrollBarsRunDownBesideTheirRows) {
    teaching();
    menu(S("&File|&Open Tavrin File"));
    expectBarToTheBottom(bodyOf("TAVRIN TIME TABLE"), "TAVRIN TIME TABLE");
    shot("TimeTable");
    papers();
    expectBarToTheBottom(bodyOf("EXAM PAPER MENU"), "EXAM PAPER MENU");
    shot("ExamPaperMenu");
}
TEST_F(SmallScreen, HeadingsCoverTheExamMenuWhole) {
    papers();
    choose(S("Class"), sample.cls);
    click(S("PO 1"));
    QWidget* w = front("HEADINGS OF THE QUESTIONS");
    ASSERT_NE(w, nullptr);
    const QRect area = w->screen()->availableGeometry();
    EXPECT_TRUE(w->frameGeometry().contains(area)) << "at " << rectText(w->frameGeometry());
    // Where no window manager maximises it, and restored, it still covers the grid.
    EXPECT_TRUE(w->normalGeometry().contains(area)) << "restored at " << rectText(w->normalGeometry());
    shot("Headings");
}
// --- every focusable part read by its name ------------------------------------------------------

TEST_F(SmallScreen, DictionaryAndItsLanguagesReadByName) {
    dictionary();
    expectFocusablePartsNamed(front("E-DICTIONARY"), "E-DICTIONARY");
    menu(S("&Language|Add/&Library"));
    QWidget* languages = front("LANGUAGES MENU");
    ASSERT_NE(languages, nullptr);
    expectFocusablePartsNamed(languages, "LANGUAGES MENU");
    // The boxes a language's name is typed into, while they show.
    int boxes = 0;
    for (QLineEdit* box : languages->findChildren<QLineEdit*>()) {
        if (!box->objectName().startsWith(u"txtwcnt(")) continue;
        EXPECT_EQ(box->accessibleName(), S("Language %1").arg(box->objectName().mid(8).chopped(1))) << box->objectName().toStdString();
        ++boxes;
    }
    EXPECT_EQ(boxes, 52);
}

TEST_F(SmallScreen, ViewersReadByName) {
    wordWithMedia();
    click(S("Open picture, row 23"));
    expectFocusablePartsNamed(front("PICTURES"), "PICTURES");
    closeWindow(S("PICTURES"));
    bringToFront(S("E-DICTIONARY"));
    click(S("Open video, row 24"));
    QWidget* video = front("VIDEO CLIPS");
    expectFocusablePartsNamed(video, "VIDEO CLIPS");
    ASSERT_NE(video, nullptr);
    auto* player = video->findChild<QWidget*>(S("WindowsMediaPlayer1"));
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(player)->text(QAccessible::Name).isEmpty()) << "the player has no name";
    closeWindow(S("VIDEO CLIPS"));
    bringToFront(S("E-DICTIONARY"));
    click(S("Open document, row 22"));
    expectFocusablePartsNamed(front("PDF Documents"), "PDF Documents");
}

TEST_F(SmallScreen, ExamMenuTimeTableAndAddRemoveReadByName) {
    papers();
    expectFocusablePartsNamed(front("EXAM PAPER MENU"), "EXAM PAPER MENU");
    teaching();
    menu(S("&File|&Open Tavrin File"));
    expectFocusablePartsNamed(front("TAVRIN TIME TABLE"), "TAVRIN TIME TABLE");
    openFromHome(S("E-BOOKS"), S("E-BOOKS"));
    choose(S("Class"), S("Add/Remove"));
    waitForWindow(S("CLASSES MENU"));
    click(S("1st Class"));
    expectFocusablePartsNamed(front("ADD / REMOVE"), "ADD / REMOVE");
}
// Tab from meaning 13 on: the rows below the window's edge scroll into view as the keys reach
// them, so what is typed there is seen; back at the search box the rows scroll back.
TEST_F(SmallScreen, TabToADictionaryRowBelowTheWindowsEdgeScrollsItIntoView) {
    QWidget* dic = zeta();
    ASSERT_NE(dic, nullptr);
    QWidget* last = dic->findChild<QWidget*>(S("txt3(20)"));
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(readText(dic, S("Meaning row 17")), S("meaning 17"));
    ASSERT_FALSE(inView(dic, last)) << "every row shows: nothing to scroll";
    click(S("Meaning row 13"));
    ASSERT_EQ(focusedName(), S("Meaning row 13"));
    for (int k = 0; k < 9; ++k) press(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), S("Meaning row 16"));
    EXPECT_TRUE(inView(dic, QApplication::focusWidget()));
    press(Qt::Key_End);
    type(S(" QQ"));
    EXPECT_EQ(readText(dic, S("Meaning row 16")), S("meaning 16 QQ"));
    EXPECT_TRUE(inView(dic, QApplication::focusWidget()));
    // On to the media rows' place and round to the top: whatever the keys reach shows.
    for (int k = 0; k < 12; ++k) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(inView(dic, QApplication::focusWidget())) << focusedName().toStdString();
    }
    ASSERT_TRUE(tabTo(S("Headword"), 200));
    EXPECT_TRUE(inView(dic, QApplication::focusWidget()));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(inView(dic, QApplication::focusWidget())) << focusedName().toStdString();
}

// Print > Form with a long meaning being typed: the page carries every row, those below the
// window's edge too, and the long meaning from its start; the typing goes on where it was.
TEST_F(SmallScreen, PrintTheDictionaryFormCarriesEveryRowEachFromItsStart) {
    QTemporaryDir out;
    auto printer = std::make_shared<PdfPrinter>(out.path());
    PrinterScope scope(printer);
    QWidget* dic = zeta();
    ASSERT_NE(dic, nullptr);
    click(S("Meaning row 1"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QString(20, u'W') + QString(170, u'.'));
    auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(typing, nullptr);
    ASSERT_EQ(typing->cursorPosition(), 190);
    // Where the rows stand in the window, the rows at their top.
    const auto place = [dic](const char* name) {
        const QWidget* w = dic->findChild<QWidget*>(S(name));
        return w ? QRectF(QRect(w->mapTo(dic, QPoint(0, 0)), w->size())) : QRectF();
    };
    std::vector<std::pair<std::string, QRectF>> rows;
    for (int i = 17; i <= 24; ++i) rows.emplace_back("row " + std::to_string(i), place(QStringLiteral("txt3(%1)").arg(i).toLatin1().constData()));
    const QRectF longRow = place("txt3(4)");
    ASSERT_GT(rows.back().second.bottom(), dic->height()) << "the window shows every row: nothing to test";

    willAnswer(S("Yes"));  // "Is Printer Ready?"
    menu(S("&Print|&Form"));
    ASSERT_EQ(printer->files.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), typing);
    EXPECT_EQ(typing->cursorPosition(), 190);
    QPdfDocument doc;
    ASSERT_EQ(doc.load(printer->files[0]), QPdfDocument::Error::None);
    QPrinter same(QPrinter::ScreenResolution);
    same.setOutputFormat(QPrinter::PdfFormat);
    const QRectF paper = same.pageLayout().paintRect(QPageLayout::Point);
    const double dots = 3;
    const QImage rendered = doc.render(0, (doc.pagePointSize(0) * dots).toSize());
    ASSERT_FALSE(rendered.isNull());
    // On white paper: what the page leaves unprinted is white, not dark.
    QImage page(rendered.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, rendered);
    // The picture at the page's printable corner, a pixel as 15 twips at 70 per cent, shrunk as
    // a whole where it is wider or taller than the paper.
    const double natural = 15.0 / 1440.0 * 72.0 * 0.7;
    const double tall = rows.back().second.bottom() + longRow.height() / 2 + 1;
    const double scale = std::min({natural, paper.width() / dic->width(), paper.height() / tall});
    const auto darkIn = [&](const QRectF& r) {
        const QRect on = QRectF((paper.topLeft() + r.topLeft() * scale) * dots, r.size() * scale * dots).toRect();
        int dark = 0;
        for (int y = std::max(0, on.top()); y <= on.bottom() && y < page.height(); ++y)
            for (int x = std::max(0, on.left()); x <= on.right() && x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 96 ? 1 : 0;
        return dark;
    };
    // Each row's text, a little inside its box's frame.
    for (const auto& [row, r] : rows) EXPECT_GT(darkIn(r.adjusted(6, 4, -r.width() * 0.6, -4)), 10) << row << " is not on the page";
    // The long meaning's start is its W's, far darker than the dots at its end.
    const QRectF start = longRow.adjusted(6, 4, -longRow.width() * 0.7, -4);
    const QRectF end = longRow.adjusted(longRow.width() * 0.7, 4, -6, -4);
    EXPECT_GT(darkIn(start), 4 * std::max(1, darkIn(end))) << "the long meaning is printed from the cursor";
}

TEST_F(SmallScreen, AFormColourFillsTheWholeWindow) {
    dictionary();
    menu(S("&Format|&Form"));
    waitForWindow(S("FORMAT "));
    willAnswer(S("No"));   // not the fore colour
    willAnswer(S("Yes"));  // the back colour
    choose(S("Color"), S("Red"));
    QWidget* w = front("E-DICTIONARY");
    ASSERT_NE(w, nullptr);
    shot("DictionaryRed");
    auto* main = qobject_cast<QMainWindow*>(w);
    ASSERT_NE(main, nullptr);
    const QImage seen = main->grab().toImage();
    const int bar = main->menuWidget()->height();
    for (QPoint at : {QPoint(main->width() - 3, bar / 2), QPoint(0, main->height() / 2), QPoint(main->width() - 1, main->height() - 1)})
        EXPECT_EQ(seen.pixelColor(at), QColor(Qt::red)) << at.x() << "," << at.y();
}
// The width a line edit gives its text: inside its frame and margins, less the cursor's room.
int textRoom(QLineEdit* box) {
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins()).width() - 2 * 2;
}

// A new question's page code ("Q.2 NotStudied") shows whole, its "Q." included, clear of the menu
// title beside it.
TEST_F(SmallScreen, TheBooksPageCodeShowsWhole) {
    books();
    choose(S("Lesson"), sample.les);
    choose(S("Menu"), sample.menu);
    QWidget* w = front("E-BOOKS");
    ASSERT_NE(w, nullptr);
    auto* code = w->findChild<QLineEdit*>(S("txt2(0)"));
    ASSERT_NE(code, nullptr);
    choose(S("Question No."), S("New"));
    ASSERT_TRUE(reallyShowing(code));
    ASSERT_TRUE(code->text().startsWith(S("Q."))) << code->text().toStdString();
    EXPECT_LE(code->fontMetrics().horizontalAdvance(code->text()), textRoom(code)) << code->text().toStdString();
    auto* title = w->findChild<QWidget*>(S("txt3(0)"));
    ASSERT_NE(title, nullptr);
    EXPECT_LT(code->geometry().right(), title->x());
}
TEST_F(SmallScreen, TheBooksClockShowsItsTimeWhole) {
    books();
    QWidget* w = front("E-BOOKS");
    ASSERT_NE(w, nullptr);
    QLineEdit* today = nullptr;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (reallyShowing(e) && e->accessibleName() == S("TodayDate")) today = e;
    ASSERT_NE(today, nullptr);
    ASSERT_TRUE(today->text().endsWith(u"AM") || today->text().endsWith(u"PM")) << today->text().toStdString();
    EXPECT_LE(today->fontMetrics().horizontalAdvance(today->text()), textRoom(today)) << today->text().toStdString();
    // What stands after it in its band keeps clear of it and of each other.
    QList<QWidget*> band{today};
    for (const char* name : {"lbl(1)", "txttpno", "chk1(0)"}) band << w->findChild<QWidget*>(S(name));
    for (qsizetype i = 1; i < band.size(); ++i) {
        ASSERT_NE(band[i], nullptr);
        EXPECT_GT(band[i]->x(), band[i - 1]->geometry().right()) << band[i]->objectName().toStdString();
    }
    shot("Books");
}
} // namespace

// The READER on the projector: its count-down lies whole in the window, its box's frame clear of
// the window's left edge, and every part a screen reader reaches, its scroll bars too, has a name.
TEST_F(SmallScreen, TheReaderIsWholeAndReadsByName) {
    books();
    choose(S("Lesson"), sample.les);
    choose(S("Menu"), sample.menu);
    choose(S("Question No."), S("1"));
    menu(S("&Reader|&Questions Only"));
    ASSERT_NE(waitForWindow(S("READER")), nullptr);
    QWidget* body = bodyOf("READER");
    ASSERT_NE(body, nullptr);
    expectWholeOnScreen(body, "READER");
    for (const char* name : {"lblremtime", "txtorv", "lblmin"}) {
        auto* part = body->findChild<QWidget*>(S(name));
        ASSERT_NE(part, nullptr) << name;
        EXPECT_GE(placeIn(body, part).left(), 4) << name << " at " << rectText(placeIn(body, part));
    }
    expectFocusablePartsNamed(front("READER"), "READER");
    int bars = 0;
    for (QScrollBar* bar : body->findChildren<QScrollBar*>()) {
        if (!reallyShowing(bar)) continue;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).trimmed().isEmpty())
            << "a scroll bar of " << bar->parentWidget()->parentWidget()->objectName().toStdString() << " has no name";
        ++bars;
    }
    EXPECT_GT(bars, 0);
    shot("Reader");
}
