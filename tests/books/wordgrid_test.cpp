// AUDIO FILES OF WORDS: the grid's layout, its fill from the dictionary and what a click opens.
#include "dictionary/dictsupport.h"
#include "waitsoon.h"
#include "widgettools.h"

#include "reader/f1209spk.h"
#include "dictionary/mwordmedia.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "suite/mcommod1.h"

#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace plat;

namespace {
const QString kEnglishAudio = QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\English\\");

QAction* menuAction(QWidget* w, const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
} // namespace

// On the fixture's 15360 x 11520 screen: H 11508, W 15345, HU 115, WU 77, the bar 270 wide.
TEST(WordGridLayout, WorkedNumbers) {
    ScreenMetrics sm;
    sm.Height = 11508;
    sm.Width = 15345;
    sm.HeightUnit = 115;
    sm.WidthUnit = 77;
    sm.ScrollBarHeight = 9206;
    sm.ScrollBarWidth = 270;
    sm.HScrollBarHeight = 345;
    const WordGridSize S = SizeWordGrid(sm, QSizeF(15360, 11520));
    EXPECT_EQ(S.window, TwipsRect(8, 6, 15345, 11508));
    EXPECT_EQ(S.vsc, TwipsRect(14940, 0, 270, 9212));
    EXPECT_EQ(S.hsc, TwipsRect(0, 0, 14940, 345));
    EXPECT_EQ(S.lblhdrWidth, 6900);
    EXPECT_EQ(S.lblhdrHeight, 920);
    EXPECT_EQ(S.cellWidth, 1309);
    EXPECT_EQ(S.cellHeight, 621);

    const WordGridRows R = PlaceWordGridRows(sm, S.hsc.height, S.cellHeight, 0);
    EXPECT_EQ(R.lblhdr, 414);
    EXPECT_EQ(R.lbl, 2047);
    EXPECT_EQ(R.row[1], 2737);
    EXPECT_EQ(R.row[2], 3427);
    EXPECT_EQ(R.row[25], 19297);
    EXPECT_EQ(PlaceWordGridRows(sm, S.hsc.height, S.cellHeight, 2000).row[25], 17297);

    const WordGridCols C = PlaceWordGridCols(sm, S.lblhdrWidth, 1);  // the bar's starting value
    EXPECT_EQ(C.txt0, 384);
    EXPECT_EQ(C.cell[1], 923);
    EXPECT_EQ(C.cell[2], 2278);
    EXPECT_EQ(C.cell[20], 26668);
    EXPECT_EQ(C.lbl[1], 1000);
    EXPECT_EQ(C.lblhdr, 4221.5);
    const WordGridCols moved = PlaceWordGridCols(sm, S.lblhdrWidth, 2001);
    EXPECT_EQ(moved.cell[20], 24668);
    EXPECT_EQ(moved.lbl[1], -1000);

    // The view holds the whole columns left of the bar at 14940 (or of the window's edge), up to
    // half the 46-twip column gap after the last: column 10 ends at 924 + 9 x 1355 + 1309 = 14428,
    // column 6 at 9008; a window too narrow for one column keeps all it has.
    struct View { double shown, width; };
    for (const View& v : {View{15345, 14451}, View{10000, 9031}, View{1000, 1000}})
        EXPECT_EQ(WordGridViewWidth(sm, S, v.shown), v.width) << v.shown;

    // The bars end at the last row (its bottom 19297 + 621, a gap of 69) and the last column (its
    // right edge 26669 + 1309, one WU), against what shows: the view's right edge.
    struct Case { QSizeF shown; int vscMax, hscMax; };
    for (const Case& c : {Case{QSizeF(15345, 11000), 8987, 13604}, Case{QSizeF(10000, 19987), 0, 19024},
                          Case{QSizeF(15345, 25000), 0, 13604}}) {
        const WordGridScroll range = WordGridScrollRange(sm, S, c.shown);
        EXPECT_EQ(range.vscMax, c.vscMax) << c.shown.height();
        EXPECT_EQ(range.hscMax, c.hscMax) << c.shown.width();
    }

    // A window showing 12000 twips keeps its bars to that edge.
    WordGridSize fitted = S;
    FitWordGridBars(sm, fitted, 12000);
    EXPECT_EQ(fitted.vsc, TwipsRect(11595, 0, 270, 9212));
    EXPECT_EQ(fitted.hsc, TwipsRect(0, 0, 11595, 345));
}

class WordGridTest : public DictTest {
protected:
    void SetUp() override {
        DictTest::SetUp();
        writeWords(u'a', {storedWord(QStringLiteral("apple"), {QStringLiteral("apple.wav")}, QStringLiteral("a fruit"))});
        writeWords(u'g', {storedWord(QStringLiteral("good"), {QStringLiteral("good.wav")}, QStringLiteral("fine"))});
        writeFile(kEnglishAudio + QStringLiteral("awords\\apple.wav"), "RIFF");
        writeFile(kEnglishAudio + QStringLiteral("gwords\\good.wav"), "RIFF");
    }
    WordMediaGrid& grid() { return wordMediaGrid(*context); }
    // What the reader's Words command does with "Good apple" over "pear".
    f1209spk* fill(int16_t kind = 1) {
        Forms::showOver<f1209spk>(openerWindow(), *context);
        ShowWordMedia(grid(), {"Good", "apple", "line-1", "pear", "line-2"}, kind, 0);
        return Forms::find<f1209spk>();
    }
    // Puts one cell's text and tool tip as a fill of the kind leaves them.
    f1209spk* cell(int16_t kind, const QString& toolTip) {
        f1209spk* w = Forms::showOver<f1209spk>(openerWindow(), *context);
        grid().txt[7] = {QStringLiteral("word"), toolTip};
        grid().mediaKind = int16_t(kind);
        grid().filled = true;
        grid().tellChanged();
        return w;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    FakeMedia& player() { return *media->made.back(); }
};

TEST_F(WordGridTest, AFillShowsTheWindowWithEachLinesWordsInItsRow) {
    f1209spk* w = fill();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible() && w->isWindow());
    EXPECT_EQ(w->windowTitle(), "AUDIO FILES OF WORDS");
    EXPECT_EQ(w->lblhdr->text(), "WORDS WITH AUDIOS");
    EXPECT_EQ(w->txt[1]->text(), "Good");
    EXPECT_EQ(w->txt[1]->toolTip(), kEnglishAudio + "gwords\\good.wav");
    EXPECT_EQ(w->txt[2]->text(), "apple");
    EXPECT_EQ(w->txt[21]->text(), "pear");
    EXPECT_EQ(w->txt[21]->toolTip(), "Update Dictionary:pear : Word Not Found");
    EXPECT_TRUE(w->txt[3]->text().isEmpty());
    EXPECT_EQ(w->txt0[25]->text(), "25");
    EXPECT_EQ(w->lbl[20]->text(), "20");
    // A screen reader tells the boxes apart by their place.
    EXPECT_EQ(w->txt[21]->accessibleName(), "Row 2 word 1");
    EXPECT_EQ(w->txt[500]->accessibleName(), "Row 25 word 20");
    EXPECT_EQ(w->txt0[25]->accessibleName(), "Row 25 number");
    EXPECT_EQ(w->txt[500]->maxLength(), 30);
    EXPECT_EQ(w->hsc->value(), 1);
    EXPECT_EQ(w->vsc->pageStep(), 2000);
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_EQ(player().stops, 1);   // the load stops the player

    // The header a reader sets after a fill of another kind shows on the next change.
    fill(3);
    grid().lblhdr = QStringLiteral("Meanings");
    grid().tellChanged();
    EXPECT_EQ(w->lblhdr->text(), "Meanings");
    EXPECT_EQ(w->txt[2]->toolTip(), "a fruit\r\n");
    EXPECT_EQ(media->made.size(), 1u);   // the same window and player
}

TEST_F(WordGridTest, ClicksPlayAudioAndSayNotFoundOnlyAfterAFill) {
    f1209spk* w = Forms::showOver<f1209spk>(openerWindow(), *context);
    QTest::keyClicks(w->txt[1], "typed");
    click(w->txt[1]);
    EXPECT_TRUE(player().played.isEmpty());
    EXPECT_TRUE(dialogs->asked.empty());

    fill();
    click(w->txt[2]);
    EXPECT_EQ(player().played, QStringList{kEnglishAudio + "awords\\apple.wav"});
    click(w->txt[21]);
    EXPECT_EQ(dialogs->messages(), QStringList{"not found"});
    EXPECT_EQ(player().played.last(), "C:\\quenbar\\3Audios\\notfound.wma");
    click(w->txt[22]);   // empty after the fill: nothing behind it
    EXPECT_EQ(player().played.size(), 2);
    EXPECT_EQ(dialogs->messages().size(), 1);
}

// A pipe, a folder or a link out of the drive where a word's sound, or the "not found" sound,
// should be: said, naming the file, and never handed to the player (which would wait on a pipe).
TEST_F(WordGridTest, APipeFolderOrLinkWhereASoundShouldBeIsSaidAndNotPlayed) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString theirs = outside.filePath(QStringLiteral("theirs.wav"));
    writeFile(QStringLiteral("C:\\quenbar\\3Audios\\notfound.wma"), "RIFF");
    {
        QFile f(theirs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    const QString sound = kEnglishAudio + QStringLiteral("awords\\apple.wav");
    const struct {
        const char* cell;  // the cell's tool tip, as a fill leaves it
        QString path;
    } cases[] = {
        {"C:\\quenbar\\1Audios\\Dictionary\\English\\awords\\apple.wav", sound},
        {"apple : Audio Not Found", QStringLiteral("C:\\quenbar\\3Audios\\notfound.wma")},
    };
    for (const auto& c : cases) {
        const QString at = host(c.path);
        const QByteArray was = fileBytes(c.path);
        for (const NotAFile& odd : notAFile(theirs)) {
            SCOPED_TRACE(std::string(c.cell) + ", " + odd.name);
            takeAway(at);
            ASSERT_TRUE(odd.put(at));
            f1209spk* w = cell(1, QLatin1String(c.cell));
            dialogs->asked.clear();
            {
                const PipeWatch watch(at);
                click(w->txt[7]);
                EXPECT_FALSE(watch.released()) << "the window waited on the pipe";
            }
            const QString told = dialogs->messages().join(u'|');
            EXPECT_TRUE(told.contains(QLatin1String(odd.said) + c.path)) << told.toStdString();
            EXPECT_FALSE(player().played.contains(c.path)) << player().played.join(u'|').toStdString();
            takeAway(at);
        }
        writeFile(c.path, was);
    }
}

TEST_F(WordGridTest, DocumentsPicturesAndVideosBecomeViewerRequests) {
    using V = AppContext::Viewer;
    struct Case { int16_t kind; QString path; std::optional<V> viewer; };
    const Case cases[] = {
        {2, "C:\\d\\apple.pdf", V::Pdf},
        {2, "C:\\d\\APPLE.PDF", V::Pdf},
        {2, "C:\\d\\apple.doc", V::Documents},
        {4, "C:\\p\\apple.jpg", V::Pictures},
        {5, "C:\\v\\apple.avi", V::Video},
        {5, "C:\\v\\file not found", V::Video},   // a failure text ends "Not Found", case counting
        {3, "a fruit\r\na tree", std::nullopt},
        {0, "C:\\x\\apple.wav", std::nullopt},
    };
    for (const Case& c : cases) {
        f1209spk* w = cell(c.kind, c.path);
        QSignalSpy asked(context.get(), &AppContext::viewerRequested);
        click(w->txt[7]);
        if (c.viewer) {
            ASSERT_EQ(asked.count(), 1) << c.path.toStdString();
            EXPECT_EQ(asked[0][0].value<V>(), *c.viewer) << c.path.toStdString();
            EXPECT_EQ(asked[0][1].toString(), c.path);
            EXPECT_EQ(asked[0][3].toBool(), *c.viewer != V::Video) << c.path.toStdString();  // count-down kept
        } else {
            EXPECT_TRUE(asked.isEmpty()) << c.path.toStdString();
        }
    }
    EXPECT_TRUE(player().played.isEmpty());
    EXPECT_TRUE(dialogs->asked.empty());

    // A missing file of any kind only says so, with the sound.
    f1209spk* w = cell(4, QStringLiteral("Update Dictionary:C:\\p\\apple.jpg : Picture Not Found"));
    QSignalSpy asked(context.get(), &AppContext::viewerRequested);
    click(w->txt[7]);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(dialogs->messages(), QStringList{"not found"});
}

TEST_F(WordGridTest, ScrollingMovesEveryControlAndBackAndHelpWork) {
    f1209spk* w = fill();
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const WordGridSize S = SizeWordGrid(sm, screen);
    const QRect hscBefore = w->hsc->geometry(), vscBefore = w->vsc->geometry();
    w->hsc->setValue(w->hsc->value() + w->hsc->pageStep());
    w->vsc->setValue(w->vsc->value() + w->vsc->singleStep());
    const WordGridCols C = PlaceWordGridCols(sm, S.lblhdrWidth, 2001);
    const WordGridRows R = PlaceWordGridRows(sm, S.hsc.height, S.cellHeight, 100);
    // Where each control stands in the window's body, seen through the view.
    const auto inBody = [w](QWidget* c) { return QRect(c->mapTo(w->body, QPoint(0, 0)), c->size()); };
    EXPECT_EQ(inBody(w->txt[22]), toPixels({C.cell[2], R.row[2], S.cellWidth, S.cellHeight}));
    EXPECT_EQ(inBody(w->txt0[2]).top(), inBody(w->txt[22]).top());
    EXPECT_EQ(inBody(w->lbl[2]).left(), toPixels({C.lbl[2], 0, 1, 1}).left());
    EXPECT_EQ(w->hsc->geometry(), hscBefore);   // the bars stay
    EXPECT_EQ(w->vsc->geometry(), vscBefore);

    QSignalSpy asked(context.get(), &AppContext::viewerRequested);
    menuAction(w, "mnuhelp")->trigger();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][0].value<AppContext::Viewer>(), AppContext::Viewer::FormatsHelp);
    menuAction(w, "mnuclose")->trigger();
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1209spk>());

    // Shown again by the next fill: a fresh window, from the initial header.
    grid().lblhdr = QStringLiteral("Videos");
    EXPECT_EQ(fill()->lblhdr->text(), "WORDS WITH AUDIOS");
}

TEST_F(WordGridTest, TheBarsEndAtTheLastRowAndTheLastColumn) {
    f1209spk* w = fill();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The user holds to a bar's far arrow, a click at a time, until the grid moves no more.
    const auto toTheEnd = [](QScrollBar* bar, QPoint arrow) {
        for (int k = 0; k < 400; ++k) {
            const int before = bar->value();
            QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
            if (bar->value() == before) return;
        }
    };
    // What scrolls shows between the bars, never under them.
    EXPECT_FALSE(w->view->geometry().intersects(w->vsc->geometry()));
    EXPECT_FALSE(w->view->geometry().intersects(w->hsc->geometry()));
    EXPECT_LE(w->vsc->geometry().right(), w->body->width() - 1);
    const auto inBody = [w](QWidget* c) { return QRect(c->mapTo(w->body, QPoint(0, 0)), c->size()); };
    toTheEnd(w->vsc, QPoint(w->vsc->width() / 2, w->vsc->height() - 3));
    EXPECT_EQ(w->vsc->value(), w->vsc->maximum());
    const QRect lastRow = inBody(w->txt[WordMediaGrid::kCells - WordMediaGrid::kColumns + 1]);
    EXPECT_LE(lastRow.bottom(), w->body->height());
    EXPECT_GE(lastRow.top(), w->body->height() - 2 * lastRow.height());  // no blank window below it

    toTheEnd(w->hsc, QPoint(w->hsc->width() - 3, w->hsc->height() / 2));
    EXPECT_EQ(w->hsc->value(), w->hsc->maximum());
    const QRect lastColumn = inBody(w->txt[WordMediaGrid::kColumns]);
    const int viewRight = w->view->geometry().right();
    EXPECT_LE(lastColumn.right(), viewRight);
    EXPECT_GE(lastColumn.left(), viewRight - 2 * lastColumn.width());
}

// The grid is one stop of Tab and the arrow keys go from word to word, as in TAVRIN TIME TABLE's
// grid: Up and Down along a column, Left and Right along a row once the caret is at the word's
// edge or the word is selected whole, staying at the grid's edges. The cell with the keys is
// scrolled into view, wherever it is, and Enter on it does what a click does.
TEST_F(WordGridTest, TheArrowKeysGoFromWordToWordAndKeepTheWordInView) {
    f1209spk* w = fill();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_EQ(QApplication::focusWidget(), w->txt[1]);
    const auto cellWithTheKeys = [w] {
        for (int i = 1; i <= WordMediaGrid::kCells; ++i)
            if (QApplication::focusWidget() == w->txt[size_t(i)]) return i;
        return 0;
    };
    const struct {
        Qt::Key key;
        int times;
        int cell;  // where the keys are after it
    } steps[] = {
        {Qt::Key_Down, 1, 21},  {Qt::Key_Right, 1, 22}, {Qt::Key_Left, 1, 21}, {Qt::Key_Up, 1, 1},
        {Qt::Key_Up, 1, 1},     {Qt::Key_Left, 1, 1},
        // In a word the caret moves first, up to the word's edge.
        {Qt::Key_Home, 1, 1},   {Qt::Key_Right, 1, 1},  {Qt::Key_End, 1, 1},   {Qt::Key_Right, 1, 2},
        {Qt::Key_Home, 1, 2},   {Qt::Key_Left, 1, 1},   {Qt::Key_Right, 1, 2},
        // Out to the far corner and back, past the window's edges.
        {Qt::Key_Down, 25, 482}, {Qt::Key_Right, 20, 500}, {Qt::Key_Up, 25, 20}, {Qt::Key_Left, 20, 1},
    };
    for (const auto& s : steps) {
        for (int n = 0; n < s.times; ++n) QTest::keyClick(QApplication::focusWidget(), s.key);
        const int at = cellWithTheKeys();
        ASSERT_EQ(at, s.cell) << "key " << s.key << " x" << s.times;
        QLineEdit* cell = w->txt[size_t(at)];
        EXPECT_TRUE(w->view->rect().contains(QRect(cell->mapTo(w->view, QPoint(0, 0)), cell->size()))) << at;
        if (at == 482) {
            EXPECT_GT(w->vsc->value(), 0);
        }
        if (at == 500) {
            EXPECT_GT(w->hsc->value(), 1);
        }
    }
    // One stop of Tab: the cell with the keys is it.
    EXPECT_EQ(w->txt[1]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w->txt[2]->focusPolicy(), Qt::ClickFocus);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(cellWithTheKeys(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(player().played, QStringList{kEnglishAudio + "awords\\apple.wav"});
}
