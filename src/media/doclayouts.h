#pragma once
// Layouts of the documents, tables and formats help windows, in twips, from the usable screen
// (H by W, units HU and WU) and the few sizes the windows read back from their controls.
#include "countdownplace.h"
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>

// The count-down's heading, box and unit at the window's top left, in width units both ways.
struct CountdownSizes {
    QSizeF lblremtime, txtorv, lblmin;
};
CountdownPlace PlaceCountdown(const ScreenMetrics& sm, const CountdownSizes& sizes);

struct DocFormLayout {
    plat::TwipsRect window;
    CountdownPlace countdown;
    plat::TwipsRect cmbdoc, lbl2, olewpad;
};
DocFormLayout LayoutDocForm(const ScreenMetrics& sm, const QSizeF& screenTwips, const CountdownSizes& sizes,
                            double cmbdocHeight);

struct TableFormLayout {
    plat::TwipsRect window;
    CountdownPlace countdown;
    plat::TwipsRect cmbexel, oleexel;
};
TableFormLayout LayoutTableForm(const ScreenMetrics& sm, const QSizeF& screenTwips, const CountdownSizes& sizes,
                                double cmbexelHeight);

struct FormatsHelpLayout {
    plat::TwipsRect window, txthelp, txthdr, cmbact, cmbccode, cmbscrlan, cmbcom, txtfmt, lblremove, txtmat;
    std::array<plat::TwipsRect, 24> txtlang{};  // txtlang(1) to txtlang(23)
};
// txthelp is 1 HU high, or its text's height where 1 HU would cut the title; txthdr 2.5 HU, or
// the height its heading needs where 2.5 HU would cut it.
FormatsHelpLayout LayoutFormatsHelp(const ScreenMetrics& sm, const QSizeF& screenTwips, double cmbactHeight,
                                    double txthelpTextHeight = 0, double txthdrHeight = 0);
