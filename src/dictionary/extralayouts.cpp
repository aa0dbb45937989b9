/*
 * Turns screen metrics, or a width for the keyboard, into control rectangles, keeping no state
 * between calls. The two form layouts centre the form, then place its controls from proportions of
 * the metrics. The keyboard's keys are wrapped first, and its height is then measured from the
 * finished array.
 */
#include "extralayouts.h"

#include <algorithm>
#include <cmath>

#include "platform/vbtext.h"

using plat::roundHalfEven;

LanguagesLayout ArrangeLanguagesForm(const ScreenMetrics& sm, const QSizeF& screen) {
    LanguagesLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.form = plat::centredIn(screen, W, H);
    L.title = {roundHalfEven((W - 60 * wu) / 2), hu, 60 * wu, 390};
    const double height = 300 + hu, firstTop = 7 * hu + 270;
    const double firstLeft = roundHalfEven((W - 22 * wu) / 16);
    for (int i = 1; i <= 52; ++i) {
        // Languages fill 13 rows downwards before starting the next of four columns: 14 gives
        // column 1, row 0, and 52 gives column 3, row 12.
        const int column = (i - 1) / 13, row = (i - 1) % 13;
        const double left = firstLeft + column * (44 * wu + hu);
        const double top = firstTop + row * (height + hu);
        L.chk1[size_t(i)] = {left, top, 22 * wu, height};
        // Giving up hu here keeps the pair 44 * wu wide, so the column step leaves a gap of hu.
        L.txtwcnt[size_t(i)] = {left + 22 * wu + hu, top, 22 * wu - hu, height};
    }
    return L;
}

LanguagePopupLayout LayoutLanguagePopup(const ScreenMetrics& sm) {
    LanguagePopupLayout L;
    const double W = sm.Width, H = sm.Height, wu = sm.WidthUnit;
    const double fw = W / 5, fh = H / 11;
    L.form = {(W - fw) / 2, (H - fh) / 2, fw, fh};
    L.lbl1[0] = {fw / 10, fh / 3, fw / 4.5, fh / 3.2};
    // Each label starts one wu past the previous one's right edge, so resizing the first shifts
    // the others.
    L.lbl1[1] = {L.lbl1[0].left + L.lbl1[0].width + wu, L.lbl1[0].top, L.lbl1[0].width + 2 * wu, L.lbl1[0].height};
    L.lbl1[2] = {L.lbl1[1].left + L.lbl1[1].width + wu, L.lbl1[0].top, L.lbl1[1].width, L.lbl1[0].height};
    return L;
}

std::array<plat::TwipsRect, 68> LayoutPronunciationKeys() { return LayoutPronunciationKeys(kPronunciationKeysWidth); }

std::array<plat::TwipsRect, 68> LayoutPronunciationKeys(double width) {
    std::array<plat::TwipsRect, 68> keys{};
    constexpr double top = 545, firstLeft = 600, pitch = 470, keyWidth = 420;
    // As many keys to a row as leave the first key's margin on the right too, 26 at most.
    const int perRow = std::clamp(int(std::floor((width - 2 * firstLeft - keyWidth) / pitch)) + 1, 2, 26);
    // The designed width 13370 gives 11750 / 470 + 1 = 26 keys to a row.
    for (int k = 1; k <= 66; ++k) {
        const int row = (k - 1) / perRow, inRow = (k - 1) % perRow;
        keys[size_t(k)] = {firstLeft + inRow * pitch, (row + 1) * top, keyWidth, 500};
    }
    // The back-space stands 220 right of the last row but one's next-to-last key, in the last
    // row where its keys end short of it, else on a row of its own.
    const int rows = (66 + perRow - 1) / perRow;
    const double backLeft = firstLeft + (perRow - 2) * pitch + 220;
    // With 26 to a row, key 66 ends at 7130, before 12100, so the back-space joins row 3; with 22
    // it ends at 10890, past 10220, and row 4 is added.
    const bool roomInLastRow = keys[66].left + keyWidth <= backLeft;
    keys[67] = {roomInLastRow ? backLeft : firstLeft, (roomInLastRow ? rows : rows + 1) * top, 650, 470};
    return keys;
}

double PronunciationKeysHeight(const std::array<plat::TwipsRect, 68>& keys) {
    double bottom = 0;
    for (size_t k = 1; k <= 67; ++k) bottom = std::max(bottom, keys[k].top + keys[k].height);
    // The first key's top equals the top margin, 545.
    return bottom + keys[1].top;
}
