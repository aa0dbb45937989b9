#pragma once
// Where the UPLOAD DATA window's visible controls go, in twips.
#include "platform/twips.h"
#include "suite/types.h"

#include <QSizeF>
#include <array>

// Sizes the layout reads back: a list's height (its font decides) and the WAIT boxes' design size.
struct UploadHeights {
    double combo = 345;
    double waitWidth = 615, waitHeight = 495;
};

struct UploadLayout {
    plat::TwipsRect window, txtmsg;
    // cmbclass, cmbsub, cmbuno, cmbpno, cmbtopage, cmberrpno, in that order.
    std::array<plat::TwipsRect, 6> lists;
    plat::TwipsRect txtlno, txtchrno;
    std::array<plat::TwipsRect, 2> txtwait;
};
UploadLayout LayoutUploadForm(const ScreenMetrics& sm, const QSizeF& screenTwips, const UploadHeights& h);
