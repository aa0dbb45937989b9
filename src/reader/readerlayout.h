#pragma once
// Where the READER's controls go, from the width unit u of the screen metrics alone (heights
// included): the title box 160u wide across the top, the text box under it, the count-down
// at the top left.
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>

// Sizes the controls have of their own, in twips.
struct ReaderDesign {
    double lblremtimeWidth = 1335, lblremtimeHeight = 405;
    double txtorvWidth = 855, txtorvHeight = 330;
    double lblminWidth = 495, lblminHeight = 330;
    double cmbmwordsHeight = 315;
};

struct ReaderFormLayout {
    plat::TwipsRect window, lblremtime, txttitle, txtorv, lblmin, cmbmwords, txtmat, txtqa;
    // The answer box timed teaching shows: the text box gives it its lower half.
    plat::TwipsRect txtmatWithAnswer, txtans;
};

ReaderFormLayout LayoutReaderForm(const ScreenMetrics& sm, const QSizeF& screenTwips, const ReaderDesign& d = {});
