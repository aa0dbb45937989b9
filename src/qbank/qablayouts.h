#pragma once
// Where the controls of the PREPARATION FOR EXAMINATION window (f1203qab) and of the QUESTION
// BANK (f1201act) go, in twips, from the screen metrics: pure functions the windows only apply.
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>

// Sizes the preparation layout reads back: the lists' own heights, where txtdsp stood before it
// was placed, and the point size of the spare boxes' font.
struct PreparationSizes {
    double cmbuno = 315, cmbuno2 = 315, cmbmenu = 315, cmbqno = 315, cmbqbindx = 315, cmbans = 360;
    plat::TwipsRect txtdspDesign;
    double txtFontPoints = 12;
};

struct PreparationLayout {
    plat::TwipsRect window;
    plat::TwipsRect txtmsg, chkrevision, chkimp, chkmenuq, Shape1, txttest, lblnext;
    std::array<plat::TwipsRect, 4> txtmsg1;
    std::array<plat::TwipsRect, 5> txt;
    plat::TwipsRect cmbuno, cmbuno2, cmbmenu, cmbqno, cmbqbindx, picright;
    plat::TwipsRect lblles, txtcuruno, lblmenu, txtcurmenu, cmbans, txtdsp;
};
// screen: the full screen in twips; sm: GetScreenMetrics' record for it.
PreparationLayout LayoutPreparationForm(const ScreenMetrics& sm, const QSizeF& screen,
                                        const PreparationSizes& sizes = {});

struct QuestionBankLayout {
    plat::TwipsRect window, vsc;
    std::array<plat::TwipsRect, 53> chk1;           // 0 "Menu", 1..52 the menu rows
    std::array<plat::TwipsRect, 27> lbl;            // 0 "Grand Total:", 1..25 lessons, 26 "Totals:"
    std::array<std::array<plat::TwipsRect, 53>, 26> txt;  // [column 1..25][row 0..52]
    plat::TwipsRect txtgtot;
};
QuestionBankLayout LayoutQuestionBank(const ScreenMetrics& sm, const QSizeF& screen);
// The rows moved up by the scroll bar's value; lefts, widths and heights stay.
void ScrollQuestionBank(QuestionBankLayout& l, const ScreenMetrics& sm, int scroll);
// The scroll value that brings the grand-total row into a view of that height.
int QuestionBankScrollMaximum(const ScreenMetrics& sm, double viewHeight);
// Columns 1-5, 11-15 and 21-25 take the headers' peach; the others the rows' pink.
bool PeachBankColumn(int column);
