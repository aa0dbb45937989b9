#include "extralayouts.h"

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
        const int column = (i - 1) / 13, row = (i - 1) % 13;
        const double left = firstLeft + column * (44 * wu + hu);
        const double top = firstTop + row * (height + hu);
        L.chk1[size_t(i)] = {left, top, 22 * wu, height};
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
    L.lbl1[1] = {L.lbl1[0].left + L.lbl1[0].width + wu, L.lbl1[0].top, L.lbl1[0].width + 2 * wu, L.lbl1[0].height};
    L.lbl1[2] = {L.lbl1[1].left + L.lbl1[1].width + wu, L.lbl1[0].top, L.lbl1[1].width, L.lbl1[0].height};
    return L;
}

std::array<plat::TwipsRect, 68> LayoutPronunciationKeys() {
    std::array<plat::TwipsRect, 68> keys{};
    constexpr double top = 545, firstLeft = 600, pitch = 470;
    for (int k = 1; k <= 66; ++k) {
        const int row = k <= 26 ? 0 : k <= 52 ? 1 : 2;
        const int inRow = k - (row == 0 ? 1 : row == 1 ? 27 : 53);
        keys[size_t(k)] = {firstLeft + inRow * pitch, (row + 1) * top, 420, 500};
    }
    keys[67] = {keys[51].left + 220, 3 * top, 650, 470};
    return keys;
}
