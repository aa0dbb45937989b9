#include "readerlayout.h"

#include "platform/vbtext.h"

#include <algorithm>

using plat::TwipsRect;

ReaderFormLayout LayoutReaderForm(const ScreenMetrics& sm, const QSizeF& screen, const ReaderDesign& d) {
    ReaderFormLayout L;
    const double u = sm.WidthUnit, W = sm.Width;
    L.window = plat::centredIn(screen, W, sm.Height);
    L.txttitle = {(W - 160 * u) / 2, 2 * u, 160 * u, 20 * u};
    // The margin before the title box holds the count-down. Where it is narrow (a small screen)
    // the count-down stands a unit clear of the title box and of the window's edge, so that no
    // frame is cut; the minutes box gives up width before it would cross either.
    const double room = L.txttitle.left - u;  // the count-down's right end at the most
    const double edge = u;
    L.lblremtime = {std::max(edge, std::min(5 * u, room - d.lblremtimeWidth)), 2 * u, d.lblremtimeWidth, d.lblremtimeHeight};
    L.lblremtime.width = std::min(d.lblremtimeWidth, room - L.lblremtime.left);
    double gap = 2 * u;
    const double countdownWidth = d.txtorvWidth + gap + d.lblminWidth;
    L.txtorv = {std::max(edge, std::min(5 * u, room - countdownWidth)), d.lblremtimeHeight + 4 * u, d.txtorvWidth,
                d.txtorvHeight};
    if (L.txtorv.left + countdownWidth > room) {
        gap = u;
        L.txtorv.width = std::max(0.0, room - L.txtorv.left - gap - d.lblminWidth);
    }
    L.lblmin = {L.txtorv.left + L.txtorv.width + gap, L.txtorv.top, d.lblminWidth, d.lblminHeight};
    L.cmbmwords = {41 * u, 2 * u, L.txttitle.width / 4, d.cmbmwordsHeight};
    L.txtmat = {L.txttitle.left, 23 * u, 160 * u, plat::roundToInt32(3.5 * L.txttitle.height)};
    L.txtqa = {L.txtmat.left - 7 * u, 23 * u, 6 * u, L.txtmat.height};
    const double half = plat::roundToInt32(L.txtmat.height / 2);
    L.txtmatWithAnswer = {L.txtmat.left, L.txtmat.top, L.txtmat.width, half};
    L.txtans = {L.txtmat.left, L.txtmat.top + half + u, L.txtmat.width, L.txtmat.height - half - u};
    return L;
}
