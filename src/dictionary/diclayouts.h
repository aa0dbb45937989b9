#pragma once
// Where the dictionary's screens put their controls, in twips, from the screen metrics: the
// E-DICTIONARY form (its rows then placed by the scroll value), TOTAL WORDS, HELP-DICTIONARY
// and the DATA viewer. Pure functions; the windows only place what they give.
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>

struct DictRowRects {
    plat::TwipsRect txt0, txt1, txt2, txt3, opt1, chkline;
};

struct DictFormLayout {
    static constexpr double kDesignedSearchHeight = 405;  // the search box at 12 points
    static constexpr double kArrowWidth = 810, kArrowHeight = 520, kPictureHeight = 495;
    static constexpr double kMediaCheckWidth = 945, kCheckHeight = 300, kOptionHeight = 255;
    // The least widths that show "Total Words:" and "Auto Save" whole on a small screen.
    static constexpr double kTotalCaptionWidth = 1300, kAutoSaveWidth = 1200;

    plat::TwipsRect window, vsc;
    plat::TwipsRect txtexe, olesnd, txtalp, lbl1, txttwords;
    plat::TwipsRect cmbword, lblsearch, txtyes, picrarrow, picdarrow;
    plat::TwipsRect chkabbrs, chkasave, chkaud, chkdoc, chkpic, chkvid;
    plat::TwipsRect lblasave;  // the note of what Auto Save waits for
    std::array<DictRowRects, 25> rows;          // rows 1 to 24
    std::array<plat::TwipsRect, 31> p;          // pronunciation pictures 1 to 30
    double B = 0;  // a row box's height
    double G = 0;  // the gap of the search line and the check-box line
    double D = 0;  // the row pitch, set by ScrollDictRows
};
// Left edges, widths and heights; the tops are ScrollDictRows' (called here at value 0 with the
// search box's designed height at 14 points unknown: give it, in twips).
DictFormLayout LayoutDictForm(const ScreenMetrics& sm, const QSizeF& screen, double searchHeight);
// The tops at scroll value v; the row pitch follows the search box's height (twips).
void ScrollDictRows(DictFormLayout& L, const ScreenMetrics& sm, double searchHeight, double v);

struct TotalWordsLayout {
    plat::TwipsRect window, chkall;
    std::array<plat::TwipsRect, 4> lblLabels;
    // Letters 1 to 26, 27 the letters outside a to z (no opt1); txtwcnt(0) the total.
    std::array<plat::TwipsRect, 28> chk1, txtwcnt, opt1;
};
TotalWordsLayout LayoutTotalWordsForm(const ScreenMetrics& sm, const QSizeF& screen);

struct DictHelpLayout {
    plat::TwipsRect window, txthdr, txtabbr, picdic;
};
DictHelpLayout LayoutDictHelpForm(const ScreenMetrics& sm, const QSizeF& screen);

struct DataFormLayout {
    static constexpr double kArrowWidth = 810, kArrowHeight = 520;
    plat::TwipsRect window, txttitle, txtmsg, picuarrow, picdarrow;
};
DataFormLayout LayoutDataForm(const ScreenMetrics& sm, const QSizeF& screen);
