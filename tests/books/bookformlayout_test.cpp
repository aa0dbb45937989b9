// The E-BOOKS layout worked by hand on the 15360 x 11520 test screen (H 11508, W 15345, hu 115,
// wu 77, halves rounded to even), and a screen too tall for the scroll bar's 16 bits.
#include "books/bookformlayout.h"
#include "books/bookformplace.h"
#include "fixture.h"
#include "platform/ui/twips.h"
#include "suite/mcommod1.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <memory>

using plat::TwipsRect;

namespace {
class BookLayoutTest : public SuiteTest {
protected:
    BookFormPlaces laidOut() {
        GetScreenMetrics(sm);
        return SizeBookForm(sm, screen);
    }
    ScreenMetrics sm;
};
} // namespace

TEST_F(BookLayoutTest, PlacesFollowTheWorkedTable) {
    const BookFormPlaces p = laidOut();
    EXPECT_EQ(p.form, (TwipsRect{7.5, 6, 15345, 11508}));
    // 1.5 bar widths (270) in from the form's right edge; as high as the form's top plus 80 %.
    EXPECT_EQ(p.vsc, (TwipsRect{14947.5, 0, 270, 9212}));
    EXPECT_EQ(p.vscMax, 23016);

    // Bands at the scroll bar's 200: A 288, B 679, C 1082, D 1484, E 1886; rows from 2461.
    const struct {
        const char* name;
        TwipsRect at;
    } cases[] = {
        {"shp1", {308, -85, 3465, 2300}},
        {"shp2", {3927, -85, 7700, 2300}},
        {"shp3", {11781, -85, 2926, 2300}},
        {"lbl(0)", {462, 88, 1078, 345}},
        {"lbl(10)", {462, 1686, 1078, 345}},
        {"cmbclass", {1925, 88, 1848, 315}},
        {"cmbsub", {1925, 479, 1848, 315}},
        {"cmbuno", {1925, 882, 1848, 315}},
        {"cmbmenu", {1925, 1284, 1848, 315}},
        {"cmbpno", {1925, 1686, 1848, 315}},
        // The lesson title begins under the clock's caption (690 + 115 + 345 + 57.5) and ends where designed.
        {"txtsol(0)", {4081, 1007.5, 7392, 1139.5}},
        {"txtsol(1)", {4081, 1284, 7392, 575}},
        {"txtsol(2)", {4081, 1686, 7392, 575}},
        // The date and page boxes stand a unit above their captions. "CreationDate:" takes 1275
        // (11 wu are too few on this screen); the clock stands under the date (288 + 345 + 57.5, to
        // even), with its caption as wide; both boxes 2400 wide (21 wu cut "AM").
        {"lbl(7)", {4081, 203, 1275, 345}},
        {"txtdte", {5391, 88, 2400, 345}},
        {"lbl(8)", {4081, 605, 1275, 345}},
        {"txttoday", {5391, 490, 2400, 345}},
        // "TextBookPageNo.:" 1650 wide (not 15 wu) a unit after the date box; its box follows.
        {"lbl(1)", {7868, 203, 1650, 575}},
        {"txttpno", {9526, 88, 1078, 315}},
        // The totals' boxes begin 2 wu right of where the page-number caption ended beside a 21 wu
        // clock in the date's band; their captions at 153 wu.
        {"lbl(3)", {11781, 479, 1617, 575}},
        {"txttpages", {11280, 479, 770, 315}},
        {"lbl(5)", {11781, 882, 1617, 575}},
        {"txttclips", {11280, 882, 770, 315}},
        {"lbl(9)", {11781, 1284, 1617, 575}},
        {"txttpclips", {11280, 1284, 770, 315}},
        {"lbl(11)", {11781, 1686, 1617, 575}},
        {"cmblist", {11280, 1686, 770, 315}},
        {"optwtest", {11781, 882, 300, 255}},
        {"optmtest", {11781, 1284, 300, 255}},
        {"optexam", {11781, 1686, 300, 255}},
        // The test check boxes 1700 wide (not 1500): "  Examinations" whole.
        // "Tavrin" at its designed place, clear of the page box.
        {"chk1(0)", {12235, 88, 1700, 255}},
        {"chk1(4)", {12235, 1686, 1700, 255}},
        // "IMP Q" after "QuestionPaper" (12235 + 1700 + 38.5, to even), short of the scroll bar at 14940.
        {"chk1(5)", {13974, 479, 927.5, 255}},
        // Rows: 0 at 25 wu, 150 wu x 14 hu; 1 begins 15 hu lower, 2 another 31 hu lower.
        {"txt1(0)", {462, 2261, 1309, 460}},
        // The page code box 1845 wide (not 17 wu): "Q.999 NotStudied" whole; it grows to the left,
        // ending half a unit short of the rows' texts.
        {"txt2(0)", {41.5, 2778.5, 1845, 460}},
        {"txt3(0)", {1925, 2261, 11550, 1610}},
        {"txt1(1)", {462, 3986, 1309, 460}},
        {"txt3(1)", {1925, 3986, 11550, 3450}},
        {"txt1(2)", {462, 7551, 1309, 460}},
        // Row 2's 50 hu would end below the form: it ends 8 hu above the form's foot (11508 - 920).
        {"txt3(2)", {1925, 7551, 11550, 3037}},
        {"chkasave", {13706, 2261, 1215, 255}},
        {"chkdel", {13706, 3986, 1078, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(p.at.value(QLatin1String(c.name)), c.at) << c.name;
    // Row 2 ends inside the form, clear of a title bar and the menu bar, at the scroll bar's start.
    const TwipsRect last = p.at.value(QStringLiteral("txt3(2)"));
    EXPECT_LE(last.top + last.height, p.form.height - 8 * 115);
}

TEST_F(BookLayoutTest, HidesTheFramesSpareTitlesAndRowsBeyondTwo) {
    const BookFormPlaces p = laidOut();
    for (const char* name : {"shp1", "shp2", "shp3", "txtsol(1)", "txtsol(2)", "txt2(1)", "txt2(2)", "txt1(3)", "txt2(3)",
                             "txt3(3)", "txt3(24)", "txt1(24)"})
        EXPECT_TRUE(p.hidden.contains(QLatin1String(name))) << name;
    EXPECT_EQ(p.hidden.size(), 7 + 22 * 3);
    for (const char* name : {"txt3(0)", "txt3(2)", "txt2(0)", "txtsol(0)", "lbl(3)", "cmblist"})
        EXPECT_FALSE(p.hidden.contains(QLatin1String(name))) << name;
}

TEST_F(BookLayoutTest, ScrollingMovesEveryPlacedControlUpByTheBarsValue) {
    const BookFormPlaces start = laidOut();
    for (int32_t value : {BookScroll::kStart + BookScroll::kSmallChange, BookScroll::kStart + BookScroll::kLargeChange, start.vscMax}) {
        BookFormPlaces p = start;
        PlaceBookRows(p, sm, value);
        for (auto it = start.at.cbegin(); it != start.at.cend(); ++it) {
            TwipsRect want = it.value();
            want.top -= value - BookScroll::kStart;
            EXPECT_EQ(p.at.value(it.key()), want) << qPrintable(it.key()) << " at " << value;
        }
        EXPECT_EQ(p.at.size(), start.at.size());
    }
    // At the maximum the rows are off the top.
    BookFormPlaces p = start;
    PlaceBookRows(p, sm, start.vscMax);
    const TwipsRect last = p.at.value(QStringLiteral("txt3(2)"));
    EXPECT_LT(last.top + last.height, 0);
}

TEST_F(BookLayoutTest, AScreenTooTallForTheBarsSixteenBitsIsLaidOutWithTheBarCut) {
    setScreenTwips(1920 * 15, 1200 * 15);
    const BookFormPlaces p = laidOut();
    ASSERT_GT(2 * sm.Height, 32767);
    EXPECT_EQ(p.vscMax, BookScroll::kMaxLimit);
    EXPECT_EQ(p.form, (TwipsRect{14.5, 9, 28771, 17982}));
    // hu 180, wu 144: the rows keep their units.
    EXPECT_EQ(p.at.value(QStringLiteral("txt3(0)")), (TwipsRect{3600, 3652, 21600, 2520}));
    EXPECT_EQ(p.at.value(QStringLiteral("cmbpno")).left, 3600);
    for (auto it = p.at.cbegin(); it != p.at.cend(); ++it) EXPECT_GT(it.value().width, 0) << qPrintable(it.key());

    // On a form: the bar takes the cut maximum and keeps its start and steps.
    auto form = std::make_unique<QWidget>();
    auto* vsc = new QScrollBar(form.get());
    vsc->setObjectName(QStringLiteral("vsc"));
    auto* row = new QLineEdit(form.get());
    row->setObjectName(QStringLiteral("txt3(0)"));
    auto* hidden = new QLineEdit(form.get());
    hidden->setObjectName(QStringLiteral("txt3(3)"));
    PlaceBookControls(form.get(), p);
    EXPECT_EQ(vsc->minimum(), 200);
    EXPECT_EQ(vsc->maximum(), 32767);
    EXPECT_EQ(vsc->value(), 200);
    EXPECT_EQ(vsc->singleStep(), 100);
    EXPECT_EQ(vsc->pageStep(), 4000);
    EXPECT_EQ(row->geometry(), plat::toPixels(p.at.value(QStringLiteral("txt3(0)"))));
    EXPECT_TRUE(hidden->isHidden());
}

TEST(BookTabOrder, ChoiceBoxesAndTotalsFirstThenEachRowsCodePrefixAndText) {
    const auto order = SetBookTabOrder();
    ASSERT_EQ(order.size(), 80u);
    const std::pair<const char*, int> cases[] = {
        {"cmbclass", 1}, {"cmbsub", 2}, {"cmbuno", 3},  {"cmbpno", 4},   {"txttpno", 5},   {"txttpages", 6},
        {"txttclips", 7}, {"txttpclips", 8}, {"txt2(1)", 9}, {"txt1(1)", 10}, {"txt3(1)", 11}, {"txt2(2)", 12},
        {"txt2(24)", 78}, {"txt1(24)", 79}, {"txt3(24)", 80},
    };
    for (const auto& [name, index] : cases) {
        const auto it = std::find_if(order.begin(), order.end(), [&, &name = name](const auto& e) { return e.first == QLatin1String(name); });
        ASSERT_NE(it, order.end()) << name;
        EXPECT_EQ(it->second, index) << name;
    }
    // In order of index, each once; row 0 and the menu box are no tab stops.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i].second, int(i) + 1);
    for (const char* name : {"txt3(0)", "txt1(0)", "cmbmenu"})
        EXPECT_TRUE(std::none_of(order.begin(), order.end(), [&](const auto& e) { return e.first == QLatin1String(name); })) << name;
}

TEST(BookTabOrder, TabMovesThroughAFormInThatOrder) {
    QWidget form;
    for (const char* name : {"txt3(1)", "txt1(1)", "txt2(1)", "txttpclips", "cmbclass", "txt2(2)"}) {
        auto* e = new QLineEdit(&form);
        e->setObjectName(QLatin1String(name));
        e->setFocusPolicy(Qt::NoFocus);
    }
    ApplyBookTabOrder(&form);
    auto next = [&](const char* from) {
        QWidget* w = form.findChild<QWidget*>(QLatin1String(from))->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        return w->objectName();
    };
    EXPECT_EQ(next("cmbclass"), "txttpclips");
    EXPECT_EQ(next("txttpclips"), "txt2(1)");
    EXPECT_EQ(next("txt2(1)"), "txt1(1)");
    EXPECT_EQ(next("txt1(1)"), "txt3(1)");
    EXPECT_EQ(next("txt3(1)"), "txt2(2)");
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("txt3(1)"))->focusPolicy(), Qt::StrongFocus);
    // A row's label and page code keep their place but Tab passes them.
    for (const char* name : {"txt1(1)", "txt2(1)", "txt2(2)"})
        EXPECT_EQ(form.findChild<QWidget*>(QLatin1String(name))->focusPolicy(), Qt::ClickFocus) << name;
}
