#include "bookformlayout.h"

#include "platform/vbtext.h"

#include <algorithm>

using plat::controlName;
using plat::roundToInt32;
using plat::TwipsRect;

namespace {
// The bands' tops before scrolling: the choice column's five rows.
struct BookBands {
    int32_t a, b, c, d, e;
};
BookBands bookBands(double hu) {
    BookBands t{};
    t.a = roundToInt32(2.5 * hu);
    t.b = roundToInt32(t.a + 5 * hu - 1.6 * hu);
    t.c = roundToInt32(t.b + 5 * hu - 1.5 * hu);
    t.d = roundToInt32(t.c + 3.5 * hu);
    t.e = roundToInt32(t.d + 3.5 * hu);
    return t;
}
// The clock stands under the creation date, so both dates show whole beside the page number on
// a small screen; the lesson title begins under the clock's caption and ends where designed.
double todayTop(const BookBands& t, double dateHeight, double hu) { return roundToInt32(t.a + dateHeight + hu / 2); }
double titleTop(const BookBands& t, double dateHeight, double hu) { return todayTop(t, dateHeight, hu) + hu + dateHeight + hu / 2; }
double designedTitleTop(const BookBands& t, double hu) { return t.c - 1.5 * hu; }
} // namespace

BookFormPlaces SizeBookForm(const ScreenMetrics& sm, const QSizeF& screen, const BookDesignSizes& d) {
    BookFormPlaces p;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    p.form = {(screen.width() - W) / 2, (screen.height() - H) / 2, W, H};
    const double barWidth = sm.ScrollBarWidth;
    p.vsc = {p.form.left + W - 1.5 * barWidth, 0, barWidth, p.form.top + sm.ScrollBarHeight};
    // Twice a tall form's height does not fit the bar's 16 bits; the bar then stops short.
    p.vscMax = int32_t(std::min<int64_t>(2 * int64_t(sm.Height), BookScroll::kMaxLimit));

    auto& at = p.at;
    // Tops are PlaceBookRows' work; here only lefts and sizes.
    auto put = [&at](const QString& name, double left, double width, double height) { at[name] = {left, 0, width, height}; };
    auto lbl = [](int i) { return controlName("lbl", i); };

    put(QStringLiteral("shp1"), 4 * wu, 45 * wu, 20 * hu);
    for (int i : {0, 2, 4, 6, 10}) put(lbl(i), 6 * wu, 14 * wu, 3 * hu);
    const double comboLeft = roundToInt32(at[lbl(0)].left + at[lbl(0)].width + 5 * wu);
    for (const char* c : {"cmbclass", "cmbsub", "cmbuno", "cmbpno", "cmbmenu"})
        put(QLatin1String(c), comboLeft, 24 * wu, d.comboHeight);
    put(QStringLiteral("shp2"), at[QStringLiteral("shp1")].left + at[QStringLiteral("shp1")].width + 2 * wu, 100 * wu, 20 * hu);
    const double titleLeft = at[QStringLiteral("shp2")].left + 2 * wu;
    put(controlName("txtsol", 0), titleLeft, 96 * wu, 12.5 * hu);
    for (int i : {1, 2}) put(controlName("txtsol", i), titleLeft, 96 * wu, 5 * hu);

    const double lineHeight = at[lbl(0)].height;
    // The creation date and the clock, one under the other, their captions as wide as the wider
    // and both boxes wide enough for "dd-mm-yyyy hh:nn:ss AM".
    const double dateCaption = std::max({11 * wu, d.dateCaptionWidth, d.todayCaptionWidth});
    const double dteLeft = roundToInt32(titleLeft + dateCaption + 0.45 * wu);
    const double dateWidth = std::max(21 * wu, d.todayWidth);
    put(lbl(7), titleLeft, dateCaption, lineHeight);
    put(QStringLiteral("txtdte"), dteLeft, dateWidth, lineHeight);
    put(lbl(8), titleLeft, dateCaption, lineHeight);
    put(QStringLiteral("txttoday"), dteLeft, dateWidth, lineHeight);
    const TwipsRect date = at[QStringLiteral("txtdte")];
    put(lbl(1), roundToInt32(date.left + date.width + wu), std::max(15 * wu, d.pageCaptionWidth), 5 * hu);
    const TwipsRect pageLabel = at[lbl(1)];
    const double boxHeight = roundToInt32(d.comboHeight);
    put(QStringLiteral("txttpno"), pageLabel.left + pageLabel.width + roundToInt32(0.1 * wu), 14 * wu, boxHeight);
    // The title box gives the clock's row its room and keeps its foot.
    const BookBands bands = bookBands(hu);
    at[controlName("txtsol", 0)].height -= titleTop(bands, lineHeight, hu) - designedTitleTop(bands, hu);

    put(QStringLiteral("shp3"), at[QStringLiteral("shp2")].left + at[QStringLiteral("shp2")].width + 2 * wu, 38 * wu, 20 * hu);
    const double optLeft = 153 * wu;
    for (const char* o : {"optwtest", "optmtest", "optexam"}) put(QLatin1String(o), optLeft, d.optWidth, d.optHeight);
    for (int i = 0; i <= 4; ++i) put(controlName("chk1", i), roundToInt32(d.optWidth + 153 * wu + 2 * wu), d.checkWidth, d.checkHeight);
    // "Tavrin" shares its band with the page number: it stands after the page box where the clock
    // widened the band past it, short of the scroll bar.
    TwipsRect& tavrin = at[controlName("chk1", 0)];
    const TwipsRect pageBox = at[QStringLiteral("txttpno")];
    tavrin.left = std::max(tavrin.left, double(roundToInt32(pageBox.left + pageBox.width + wu / 2)));
    tavrin.width = std::min(tavrin.width, p.vsc.left - p.form.left - tavrin.left - wu / 2);
    for (int i : {3, 5, 9, 11}) put(lbl(i), optLeft, 21 * wu, 5 * hu);
    // The totals keep the place they had when the clock stood in the date's band: 2 wu right of
    // where the page-number caption ended after a 21 wu clock.
    const double sideCaption = std::max(11 * wu, d.dateCaptionWidth);
    const double sideClock = roundToInt32(roundToInt32(roundToInt32(titleLeft + sideCaption + 0.45 * wu) + 32 * wu - sideCaption + wu) +
                                          std::max(11 * wu, d.todayCaptionWidth));
    const double totalsLeft = roundToInt32(roundToInt32(sideClock + dateWidth + wu) - (dateWidth - 21 * wu) + pageLabel.width + 2 * wu);
    for (const char* t : {"txttpages", "txttclips", "txttpclips"}) put(QLatin1String(t), totalsLeft, 10 * wu, boxHeight);
    put(QStringLiteral("cmblist"), totalsLeft, 10 * wu, d.comboHeight);

    for (int row = 0; row <= 2; ++row) put(controlName("txt1", row), at[lbl(0)].left, 17 * wu, 4 * hu);
    // Where 17 wu are too few for a new question's page code, its box grows to the left, short
    // of the rows' texts.
    const double codeWidth = std::max(17 * wu, d.pageCodeWidth), codeEnd = comboLeft - wu / 2;
    const double codeLeft = std::max(0.0, std::min(at[lbl(0)].left, codeEnd - codeWidth));
    put(controlName("txt2", 0), codeLeft, std::min(codeWidth, codeEnd - codeLeft), 4 * hu);
    const double rowHeights[] = {14, 30, 50};
    for (int row = 0; row <= 2; ++row) put(controlName("txt3", row), comboLeft, 150 * wu, rowHeights[row] * hu);
    const TwipsRect row1 = at[controlName("txt3", 1)];
    const double optionsLeft = row1.left + row1.width + 3 * wu;
    put(QStringLiteral("chkasave"), optionsLeft, std::max(14 * wu, d.autoSaveWidth), d.checkHeight);
    for (const QString& c : {QStringLiteral("chkdel"), controlName("chk1", 5)}) put(c, optionsLeft, 14 * wu, d.checkHeight);
    // The note that Auto Save waits stands under its tick, in the rest of the title row's height.
    put(QStringLiteral("lblasave"), optionsLeft, p.vsc.left - p.form.left - optionsLeft - wu / 2,
        at[controlName("txt3", 0)].height - d.checkHeight);
    // "IMP Q" stands after "QuestionPaper" in its band where that is wider than designed, short of
    // the scroll bar.
    const TwipsRect paper = at[controlName("chk1", 1)];
    TwipsRect& imp = at[controlName("chk1", 5)];
    imp.left = std::max(imp.left, double(roundToInt32(paper.left + paper.width + wu / 2)));
    imp.width = std::min(imp.width, p.vsc.left - p.form.left - imp.left - wu / 2);

    p.hidden = {QStringLiteral("shp1"), QStringLiteral("shp2"), QStringLiteral("shp3"), controlName("txtsol", 1),
                controlName("txtsol", 2), controlName("txt2", 1), controlName("txt2", 2)};
    for (int row = 3; row <= 24; ++row)
        for (const char* set : {"txt1", "txt2", "txt3"}) p.hidden << controlName(set, row);

    PlaceBookRows(p, sm, BookScroll::kStart);
    // The answer box ends above the form's foot at the bar's start, leaving a title bar and the
    // menu bar their room (it scrolls its own text).
    TwipsRect& answer = at[controlName("txt3", 2)];
    answer.height = std::min(answer.height, H - 8 * hu - answer.top);
    return p;
}

void PlaceBookRows(BookFormPlaces& p, const ScreenMetrics& sm, int32_t s) {
    const double hu = sm.HeightUnit;
    auto top = [&p](const QString& name, double y) { p.at[name].top = y; };
    auto band = [&](double y, std::initializer_list<QString> names) {
        for (const QString& n : names) top(n, y - s);
    };
    auto lbl = [](int i) { return controlName("lbl", i); };
    auto chk = [](int i) { return controlName("chk1", i); };

    band(hu, {QStringLiteral("shp1"), QStringLiteral("shp2"), QStringLiteral("shp3")});
    const BookBands t = bookBands(hu);
    const int32_t a = t.a, b = t.b, c = t.c, d = t.d, e = t.e;
    const double dateHeight = p.at[QStringLiteral("txtdte")].height;
    band(a, {lbl(0), QStringLiteral("cmbclass"), chk(0), QStringLiteral("txtdte"), QStringLiteral("txttpno")});
    band(todayTop(t, dateHeight, hu), {QStringLiteral("txttoday")});
    // The date and page-number captions sit a unit below their boxes.
    band(a + hu, {lbl(1), lbl(7)});
    band(todayTop(t, dateHeight, hu) + hu, {lbl(8)});
    band(b, {lbl(2), QStringLiteral("cmbsub"), lbl(3), QStringLiteral("txttpages"), chk(1), chk(5)});
    band(c, {lbl(4), QStringLiteral("cmbuno"), lbl(5), QStringLiteral("txttclips"), chk(2), QStringLiteral("optwtest")});
    top(controlName("txtsol", 0), titleTop(t, dateHeight, hu) - s);
    band(d, {lbl(6), QStringLiteral("cmbmenu"), controlName("txtsol", 1), lbl(9), QStringLiteral("txttpclips"), chk(3),
             QStringLiteral("optmtest")});
    band(e, {controlName("txtsol", 2), lbl(10), QStringLiteral("cmbpno"), lbl(11), QStringLiteral("cmblist"), chk(4),
             QStringLiteral("optexam")});

    int32_t y = roundToInt32(dateHeight + e + 2 * hu);
    for (int row = 0; row <= 2; ++row) {
        top(controlName("txt1", row), y - s);
        top(controlName("txt3", row), y - s);
        // Only the title row's code box is shown; the others are hidden and keep their design place.
        if (p.at.contains(controlName("txt2", row))) top(controlName("txt2", row), dateHeight + (y - s) + 1.5 * hu);
        y = roundToInt32(p.at[controlName("txt3", row)].height + y + hu);
    }
    top(QStringLiteral("chkasave"), p.at[controlName("txt1", 0)].top);
    if (p.at.contains(QStringLiteral("lblasave")))
        top(QStringLiteral("lblasave"), p.at[QStringLiteral("chkasave")].top + p.at[QStringLiteral("chkasave")].height);
    top(QStringLiteral("chkdel"), p.at[controlName("txt1", 1)].top);
}

std::vector<std::pair<QString, int>> SetBookTabOrder() {
    std::vector<std::pair<QString, int>> order;
    int index = 1;
    for (const char* c : {"cmbclass", "cmbsub", "cmbuno", "cmbpno", "txttpno", "txttpages", "txttclips", "txttpclips"})
        order.emplace_back(QLatin1String(c), index++);
    for (int row = 1; row <= 24; ++row) {
        order.emplace_back(controlName("txt2", row), 3 * row + 6);
        order.emplace_back(controlName("txt1", row), 3 * row + 7);
        order.emplace_back(controlName("txt3", row), 3 * row + 8);
    }
    return order;
}
