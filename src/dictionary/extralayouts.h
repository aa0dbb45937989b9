#pragma once
// Where the LANGUAGES MENU, its "Language" pop-up and the PRONUNCIATION keyboard put their
// controls, in twips. Pure functions; the windows only place what they give.
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>

struct LanguagesLayout {
    plat::TwipsRect form, title;
    std::array<plat::TwipsRect, 53> chk1, txtwcnt;  // languages 1 to 52
};
// screen: the full screen in twips, for centring.
LanguagesLayout ArrangeLanguagesForm(const ScreenMetrics& sm, const QSizeF& screen);

struct LanguagePopupLayout {
    plat::TwipsRect form;
    std::array<plat::TwipsRect, 3> lbl1;  // "Add", "Library", "Cancel"
};
LanguagePopupLayout LayoutLanguagePopup(const ScreenMetrics& sm);

// Keys 1 to 67 of the PRONUNCIATION keyboard (index 0 unused); 67 is the back-space. As
// designed, three rows of 26, 26 and 14 with the back-space at the end of the third.
std::array<plat::TwipsRect, 68> LayoutPronunciationKeys();
// The width that holds the designed rows with the first key's margin on either side.
constexpr double kPronunciationKeysWidth = 13370;
// The same keys wrapped to a window's width: fewer keys to a row and more rows where the
// designed row runs past it.
std::array<plat::TwipsRect, 68> LayoutPronunciationKeys(double width);
// The height the keys take with the first row's margin below the last.
double PronunciationKeysHeight(const std::array<plat::TwipsRect, 68>& keys);
