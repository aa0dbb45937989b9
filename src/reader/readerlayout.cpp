#include "readerlayout.h"

#include "platform/vbtext.h"

#include <algorithm>

using plat::TwipsRect;

ReaderFormLayout LayoutReaderForm(const ScreenMetrics& sm, const QSizeF& screen, const ReaderDesign& d) {
    ReaderFormLayout L;
    const double u = sm.WidthUnit, W = sm.Width;
    L.window = plat::centredIn(screen, W, sm.Height);
    L.txttitle = {(W - 160 * u) / 2, 2 * u, 160 * u, 20 * u};
    // Clear of the title box where the margin before it is narrow (a small screen).
    L.lblremtime = {std::max(0.0, std::min(5 * u, L.txttitle.left - u - d.lblremtimeWidth)), 2 * u, d.lblremtimeWidth,
                    d.lblremtimeHeight};
    const double countdownWidth = d.txtorvWidth + 2 * u + d.lblminWidth;
    L.txtorv = {std::max(0.0, std::min(5 * u, L.txttitle.left - u - countdownWidth)), d.lblremtimeHeight + 4 * u, d.txtorvWidth,
                d.txtorvHeight};
    L.lblmin = {L.txtorv.left + L.txtorv.width + 2 * u, L.txtorv.top, d.lblminWidth, d.lblminHeight};
    L.cmbmwords = {41 * u, 2 * u, L.txttitle.width / 4, d.cmbmwordsHeight};
    L.txtchrno[0] = {5 * u, 2 * u, 6 * u, L.txttitle.height / 6};
    L.txtchrno[1] = {L.txtchrno[0].left + L.txtchrno[0].width + u, 2 * u, L.txtchrno[0].width, L.txttitle.height / 6};
    L.txtmat = {L.txttitle.left, 23 * u, 160 * u, plat::roundToInt32(3.5 * L.txttitle.height)};
    L.txtqa = {L.txtmat.left - 7 * u, 23 * u, 6 * u, L.txtmat.height};
    const double half = plat::roundToInt32(L.txtmat.height / 2);
    L.txtmatWithAnswer = {L.txtmat.left, L.txtmat.top, L.txtmat.width, half};
    L.txtans = {L.txtmat.left, L.txtmat.top + half + u, L.txtmat.width, L.txtmat.height - half - u};
    return L;
}
