#pragma once
// Where the exam paper menu's and the headings form's controls go, in twips: pure functions of
// the screen's metrics, its full size and the heights read back from the combo boxes.
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>

struct PaperMenuLayout {
    plat::TwipsRect window, vsc;
    std::array<plat::TwipsRect, 8> lbl1;   // "Class:" ... "Syllabus No:"
    std::array<plat::TwipsRect, 22> lbl;   // 0 "PO", 1..16 numbers, 17..21 question chain
    std::array<plat::TwipsRect, 17> txtord;
    std::array<plat::TwipsRect, 5> chksno;
    plat::TwipsRect lblhdr1, txthdr0;
    plat::TwipsRect cmbclass1, cmbsub1, cmbetype, cmbeset, cmbeno, cmbdte, cmbdur, cmbmar;
    plat::TwipsRect cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno;
    std::array<std::array<plat::TwipsRect, 26>, 19> txt;  // [grid column 1..18][row 0..25]
};

// Sizes, then tops for the scroll value, then lefts. `combo` is a combo box's height.
PaperMenuLayout LayoutPaperMenu(const ScreenMetrics& sm, const QSizeF& screenTwips, double combo, int scroll = 0);
// Every placed control's top, scroll twips above its unscrolled place.
void ScrollPaperMenu(PaperMenuLayout& l, const ScreenMetrics& sm, int scroll);
void PlacePaperMenuCols(PaperMenuLayout& l, const ScreenMetrics& sm);
// The design sizes the layout keeps.
inline constexpr double kQuestionClassLabelWidth = 900;  // lbl(17)

struct HeadingsLayout {
    plat::TwipsRect window, txthdr;
    std::array<plat::TwipsRect, 15> lbl;
    std::array<plat::TwipsRect, 11> cmb1;
    plat::TwipsRect cmbfsize, txtacode, txtcmbno, txthdg, chkok;
};
// `list` is the height of the font list cmb1(0).
HeadingsLayout LayoutHeadingsForm(const ScreenMetrics& sm, const QSizeF& screenTwips, double list);
