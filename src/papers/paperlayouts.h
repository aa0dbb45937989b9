#pragma once
// Where the QUESTION PAPER, ANSWER PAPER and DAzirad windows put their controls, in twips, from
// the screen metrics: pure functions beside the windows, which only place the rectangles.
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>

// The sizes the layout reads back from the controls (as designed).
struct PaperControlSizes {
    std::array<double, 4> checkWidth{825, 1185, 1305, 1305};
    double checkHeight = 330;
};

struct PaperLayout {
    bool answer = false;  // the ANSWER PAPER: no instructions box, its own title size
    plat::TwipsRect window, vsc, title, instructions, txt1;
    std::array<plat::TwipsRect, 4> chkprint;
    std::array<plat::TwipsRect, 20> txthdr;
    int vscMax = 32000;
};

// The window, scroll bar and sizes, then the scroll to v and the columns.
PaperLayout LayoutQuestionPaper(const ScreenMetrics& sm, const QSizeF& screenTwips, int v = 0,
                                const PaperControlSizes& sizes = {});
PaperLayout LayoutAnswerPaper(const ScreenMetrics& sm, const QSizeF& screenTwips, int v = 0,
                              const PaperControlSizes& sizes = {});
// Every content control at its layout top less v; the scroll bar stays.
void ScrollQuestionPaper(PaperLayout& l, const ScreenMetrics& sm, int v);
void ScrollAnswerPaper(PaperLayout& l, const ScreenMetrics& sm, int v);
// Title and paper text centred in the usable width, check boxes right of the title, the grid's columns.
void PlaceQuestionPaperCols(PaperLayout& l, const ScreenMetrics& sm);
void PlaceAnswerPaperCols(PaperLayout& l, const ScreenMetrics& sm);

struct PrintFormLayout {
    plat::TwipsRect window;
    std::array<plat::TwipsRect, 4> lbl;
    std::array<plat::TwipsRect, 7> cmb;
    std::array<plat::TwipsRect, 2> optpage;
    plat::TwipsRect txtpnos, cmd, cmdclose;
};
// comboHeight: the height the toolkit gives cmb(0) for its font; every row is that tall.
PrintFormLayout LayoutPrintForm(const ScreenMetrics& sm, const QSizeF& screenTwips, double comboHeight);
