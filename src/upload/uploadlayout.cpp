/*
 * Works out the UPLOAD DATA form's geometry as plain arithmetic on the screen metrics and the
 * control sizes passed in. It touches no widget, so the caller has to apply the rectangles it gets
 * back.
 */
#include "uploadlayout.h"

using plat::TwipsRect;

UploadLayout LayoutUploadForm(const ScreenMetrics& sm, const QSizeF& screenTwips, const UploadHeights& h) {
    UploadLayout l;
    const double H = sm.HeightUnit, W = sm.WidthUnit;
    const double width = sm.Width, height = sm.Height;
    l.window = {(screenTwips.width() - width) / 2.0, (sm.Height - height) / 2.0, width, height};
    const double editorWidth = sm.Width - 20 * W;
    const double editorLeft = (width - editorWidth) / 2.0;
    const double rowTop = 2 * H, listWidth = 20 * W;
    double left = editorLeft;
    // Each step is 22 W, from the editor's left edge at 10 W: the lists start at 10, 32 and so on
    // to 120 W.
    for (size_t i = 0; i < l.lists.size(); ++i) {
        l.lists[i] = {left, rowTop, listWidth, h.combo};
        left += listWidth + 2 * W;
    }
    const double afterLists = l.lists[5].left + listWidth;
    l.txtlno = {afterLists + 5 * W, rowTop, listWidth, h.combo};
    l.txtchrno = {l.txtlno.left + listWidth + 5 * W, rowTop, listWidth, h.combo};
    const double editorTop = rowTop + h.combo + 2 * H;
    l.txtmsg = {editorLeft, editorTop, editorWidth, height - 20 * H};
    l.txtwait[0] = {editorLeft - h.waitWidth - H, editorTop, h.waitWidth, h.waitHeight};
    l.txtwait[1] = {editorLeft + editorWidth + H, editorTop, h.waitWidth, h.waitHeight};
    return l;
}
