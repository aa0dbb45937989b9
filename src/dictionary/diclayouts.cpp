/*
 * Computes where the controls of four dictionary screens stand, in twips, from the screen's size
 * and its height and width units, with no state kept between calls. Each screen has its own
 * function that returns a filled layout, with its window centred across the screen. The
 * E-DICTIONARY form is done in two steps: LayoutDictForm settles left edges, widths and heights
 * once, then calls ScrollDictRows for the tops. ScrollDictRows can be called again on the same
 * layout at each new scroll value. Many boxes take their place from boxes set before them, so the
 * order of the assignments matters.
 */
#include "diclayouts.h"

#include "platform/vbtext.h"

#include <algorithm>
#include <cmath>

using plat::roundHalfEven;
using plat::TwipsRect;

namespace {
double right(const TwipsRect& r) { return r.left + r.width; }
double bottom(const TwipsRect& r) { return r.top + r.height; }
}

DictFormLayout LayoutDictForm(const ScreenMetrics& sm, const QSizeF& screen, double searchHeight) {
    DictFormLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.window = {(screen.width() - W) / 2, (screen.height() - H) / 2, W, H};
    const double vscWidth = roundHalfEven(wu * 3.5);
    // The bar's left edge includes the window's own left, while the row boxes count from zero at
    // the window's edge. The room for the symbols below therefore takes window.left off again.
    L.vsc = {L.window.left + W - 1.5 * vscWidth, 0, vscWidth, L.window.top + sm.ScrollBarHeight};
    // 1.25 * 405 = 506.25, so B is 506 twips. It rests on the designed height, not on
    // searchHeight, so the boxes keep their height while the row pitch follows the real search
    // box.
    L.B = roundHalfEven(1.25 * DictFormLayout::kDesignedSearchHeight);
    const double B = L.B;

    L.txtexe = {4 * wu, 0, 21 * wu, B};
    L.olesnd = {28 * wu, 0, 4 * wu, 3 * hu};
    L.txtalp = {roundHalfEven((W - 15 * wu) / 2), 0, 15 * wu, B};
    // "Total Words:" in 11-point bold needs 1300 twips, more than 13 units of a small screen.
    L.lbl1 = {right(L.txtalp) + 47 * wu, 0, std::max(13 * wu, DictFormLayout::kTotalCaptionWidth), B};
    L.txttwords = {right(L.lbl1) + wu, 0, 12 * wu, B};
    // The note of what Auto Save waits for, in two lines between the record button and the letter.
    L.lblasave = {right(L.olesnd) + wu, 0, std::max(0.0, L.txtalp.left - right(L.olesnd) - 2 * wu), B};

    L.cmbword = {0, 0, 90 * wu, searchHeight};
    L.lblsearch = {0, 0, 20 * wu, B};

    // Columns run left to right, each starting from the right edge of the one before. In units of
    // wu, before rounding, txt0 covers 1 to 6, txt1 7 to 19, txt2 21 to 47, txt3 49 to 179, opt1
    // 181 to 186 and chkline 188 to 193. Element 0 of the array stays unset.
    for (int i = 1; i <= 24; ++i) {
        DictRowRects& r = L.rows[size_t(i)];
        r.txt0 = {wu, 0, 5 * wu, B};
        r.txt1 = {right(r.txt0) + wu, 0, 12 * wu, B};
        // The captions' boxes a unit wider than designed take "Part of speech/Etc" whole; the rows'
        // boxes three narrower keep the last column clear of the scroll bar.
        r.txt2 = {roundHalfEven(right(r.txt1) + 2 * wu), 0, 26 * wu, B};
        r.txt3 = {roundHalfEven(right(r.txt2) + 2 * wu), 0, 130 * wu, B};
        r.opt1 = {roundHalfEven(right(r.txt3) + 2 * wu), 0, 5 * wu, DictFormLayout::kOptionHeight};
        r.chkline = {roundHalfEven(right(r.opt1) + 2 * wu), 0, 5 * wu, B};
    }
    // The 30 symbols narrow together where they would reach the scroll bar.
    const double room = L.vsc.left - L.window.left - L.rows[1].txt3.left - 54;
    // At full size 30 symbols of 400 and 29 gaps of 54 take 13566 twips. With a room of 6783 the
    // scale is 0.5, so symbols are 200 wide and gaps 27, which fills the room exactly. The floors
    // can only make the line shorter, and the cap of 1 stops symbols growing on a wide screen.
    const double scale = std::min(1.0, room / (30 * 400 + 29 * 54));
    L.p[1] = {L.rows[1].txt3.left, 0, std::floor(400 * scale), DictFormLayout::kPictureHeight};
    for (int k = 2; k <= 30; ++k)
        L.p[size_t(k)] = {right(L.p[size_t(k - 1)]) + std::floor(54 * scale), 0, L.p[1].width, DictFormLayout::kPictureHeight};

    // Only the width is settled here, because G needs it; left and height follow once G and the
    // neighbours are known.
    L.txtyes = {0, 0, L.txttwords.width, 0};
    // The search line is to end where txt3 ends, so the space left over is split into two gaps.
    // With wu at 100 that is 13000 - 9000 - 2000 - 1200 = 800, and G is 400. Row 4 is measured
    // because row 3 is narrowed just below.
    L.G = roundHalfEven(roundHalfEven(L.rows[4].txt3.width - L.cmbword.width - L.lblsearch.width - L.txtyes.width) / 2);
    L.cmbword.left = L.rows[1].txt3.left;
    // Row 3 gives up 2 * 810 + 50 = 1670 twips for its two arrows and the 25 before each, so the
    // second arrow ends on the old right edge of txt3.
    L.rows[3].txt3.width -= 2 * DictFormLayout::kArrowWidth + 50;
    L.lblsearch.left = right(L.cmbword) + L.G;
    L.picrarrow = {right(L.rows[3].txt3) + 25, 0, DictFormLayout::kArrowWidth, DictFormLayout::kArrowHeight};
    L.picdarrow = {right(L.picrarrow) + 25, 0, DictFormLayout::kArrowWidth, DictFormLayout::kArrowHeight};
    L.txtyes.height = L.rows[1].txt1.height;
    L.txtyes.left = right(L.lblsearch) + L.G;

    const double checkHeight = DictFormLayout::kCheckHeight;
    L.chkabbrs = {L.rows[1].txt3.left, 0, 12 * wu, checkHeight};
    L.chkasave = {right(L.chkabbrs) + L.G, 0, std::max(12 * wu, DictFormLayout::kAutoSaveWidth), checkHeight};
    L.chkaud = {right(L.chkasave) + L.G, 0, DictFormLayout::kMediaCheckWidth, checkHeight};
    L.chkdoc = {right(L.chkaud) + L.G, 0, DictFormLayout::kMediaCheckWidth, checkHeight};
    L.chkpic = {right(L.chkdoc) + L.G, 0, DictFormLayout::kMediaCheckWidth, checkHeight};
    L.chkvid = {right(L.chkpic) + L.G, 0, DictFormLayout::kMediaCheckWidth, checkHeight};
    // All the tops of the controls that scroll are still 0 here. This call must come last, as it
    // also sets D.
    ScrollDictRows(L, sm, searchHeight, 0);
    return L;
}

// Tops are worked out from v afresh, never moved from where they stood, so repeated scrolling
// cannot drift. Lefts, widths and heights are left alone.
void ScrollDictRows(DictFormLayout& L, const ScreenMetrics& sm, double searchHeight, double v) {
    const double hu = sm.HeightUnit;
    // A search box 405 high gives 518.4, so a pitch of 518. The pitch is rounded once and then
    // multiplied, which keeps the rows evenly spaced.
    L.D = roundHalfEven(1.28 * searchHeight);
    const double header = 3 * hu - v;
    for (TwipsRect* r : {&L.txtexe, &L.txtalp, &L.olesnd, &L.lbl1, &L.txttwords, &L.lblasave}) r->top = header;
    L.chkabbrs.top = L.chkasave.top = 3 * hu + L.D + hu - v;
    for (int i = 1; i <= 24; ++i) {
        DictRowRects& r = L.rows[size_t(i)];
        // Row 1 stands two pitches below the header, leaving one pitch for the check-box line.
        // With hu 100, D 518 and v 0, row 1 is at 1336 and row 24 at 13250.
        const double top = 3 * hu + (i + 1) * L.D - v;
        r.txt0.top = r.txt1.top = r.txt2.top = r.txt3.top = r.chkline.top = top;
        r.opt1.top = top + hu;
    }
    // The symbols lie on row 2, the search line on row 1 and the arrows on row 3. They copy the
    // tops of those rows, so this must follow the loop.
    for (int k = 1; k <= 30; ++k) L.p[size_t(k)].top = L.rows[2].txt3.top;
    L.cmbword.top = L.lblsearch.top = L.txtyes.top = L.rows[1].txt2.top;
    L.picrarrow.top = L.picdarrow.top = L.rows[3].txt2.top;
    L.chkaud.top = L.chkdoc.top = L.chkpic.top = L.chkvid.top = L.chkasave.top;
}

// Two columns of 13 letters are placed first, then the total's line under them, and last the
// headings, which take their left edges from the columns.
TotalWordsLayout LayoutTotalWordsForm(const ScreenMetrics& sm, const QSizeF& screen) {
    TotalWordsLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.window = {(screen.width() - W) / 2, (screen.height() - H) / 2, W, H};
    constexpr double titleHeight = 390, headingHeight = 270;
    L.lblLabels[1] = {roundHalfEven((W - 60 * wu) / 2.1), 3 * hu, 60 * wu, titleHeight};
    const double headingTop = bottom(L.lblLabels[1]) + 2 * wu;
    L.lblLabels[2] = {0, headingTop, 60 * wu, headingHeight};
    L.lblLabels[3] = {0, headingTop, 60 * wu, headingHeight};
    L.chkall = {0, headingTop, 40 * wu, 4 * hu};
    const double y0 = roundHalfEven(bottom(L.lblLabels[2]) + 2 * hu);
    const double step = 4 * hu + wu;
    double column = roundHalfEven((W - 40 * wu) / 4.5);
    for (int i = 1; i <= 26; ++i) {
        // Letter 14 starts the second column. If the first starts at c, its counts start at c + 41
        // wu and its option boxes end at c + 66 wu, so the second starts at c + 67 wu. Row numbers
        // begin again at 0, which keeps letters 1 and 14 level.
        if (i == 14) column = roundHalfEven(L.opt1[1].left + 4 * wu + wu);
        const int r = i <= 13 ? i - 1 : i - 14;
        const double top = y0 + r * step;
        const size_t k = size_t(i);
        L.chk1[k] = {column, top, 40 * wu, 4 * hu};
        L.txtwcnt[k] = {column + 41 * wu, top, 20 * wu, 4 * hu};
        L.opt1[k] = {right(L.txtwcnt[k]) + wu, top, 4 * wu, 4 * hu};
    }
    const double totalTop = roundHalfEven(L.chk1[13].top + 4 * hu + 2 * wu);
    L.lblLabels[0] = {L.chk1[1].left + 2 * wu, totalTop, 40 * wu, 4 * hu};
    L.txtwcnt[0] = {L.txtwcnt[1].left, totalTop, 40 * wu, 4 * hu};
    // The letters outside a to z share one line, under Z and level with the total; its box starts
    // after the total's, its count stands under Z's.
    const double othersLeft = right(L.txtwcnt[0]) + wu;
    // With the first column at c, the total ends at c + 81 wu and Z's count starts at c + 108 wu.
    // The box fills what lies between, less a unit on each side: 25 wu.
    L.chk1[27] = {othersLeft, totalTop, L.txtwcnt[14].left - wu - othersLeft, 4 * hu};
    L.txtwcnt[27] = {L.txtwcnt[14].left, totalTop, 20 * wu, 4 * hu};
    L.chkall.left = L.chk1[1].left;
    L.lblLabels[2].left = L.txtwcnt[1].left;
    L.lblLabels[3].left = L.txtwcnt[14].left;
    L.lblLabels[3].width = std::min(L.lblLabels[3].width, W - 2 * wu - L.lblLabels[3].left);  // inside the window
    return L;
}

DictHelpLayout LayoutDictHelpForm(const ScreenMetrics& sm, const QSizeF& screen) {
    DictHelpLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.window = {(screen.width() - W) / 2, (screen.height() - H) / 2, W, H};
    L.txthdr = {roundHalfEven((W - 29 * wu) / 2), hu, 29 * wu, 4 * hu};
    L.txtabbr = {10 * wu, roundHalfEven(L.txthdr.top + hu + L.txthdr.height), 70 * wu, 80 * hu};
    // The picture starts at 15 + 70 = 85 wu, 5 wu clear of the text, which ends at 80 wu. It is
    // twice as wide as the text box and 64 hu high against 80.
    L.picdic = {roundHalfEven(10 * wu * 1.5 + L.txtabbr.width), L.txtabbr.top, 2 * L.txtabbr.width, L.txtabbr.height / 1.25};
    return L;
}

DataFormLayout LayoutDataForm(const ScreenMetrics& sm, const QSizeF& screen) {
    DataFormLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    constexpr double aw = DataFormLayout::kArrowWidth, ah = DataFormLayout::kArrowHeight;
    L.window = {(screen.width() - W) / 2, 0, W, H};
    // The title is as high as the two arrows stacked beside it with one hu between them: with hu
    // at 100, 520 + 100 + 520 = 1140.
    L.txttitle = {10 * wu, 4 * hu, W - 20 * wu - aw - 2 * hu, 2 * ah + hu};
    L.txtmsg = {L.txttitle.left, bottom(L.txttitle) + 2 * hu, W - 20 * wu, H - 30 * hu};
    L.picuarrow = {right(L.txttitle) + 2 * wu, L.txttitle.top, aw, ah};
    L.picdarrow = {L.picuarrow.left, bottom(L.picuarrow) + hu, aw, ah};
    return L;
}
