#include "readerlayout.h"

#include "platform/vbtext.h"

using plat::TwipsRect;

ReaderFormLayout LayoutReaderForm(const ScreenMetrics& sm, const QSizeF& screen, const ReaderDesign& d) {
    ReaderFormLayout L;
    const double u = sm.WidthUnit, W = sm.Width;
    L.window = plat::centredIn(screen, W, sm.Height);
    L.txttitle = {(W - 160 * u) / 2, 2 * u, 160 * u, 20 * u};
    L.lblremtime = {5 * u, 2 * u, d.lblremtimeWidth, d.lblremtimeHeight};
    L.txtorv = {5 * u, d.lblremtimeHeight + 4 * u, d.txtorvWidth, d.txtorvHeight};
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
