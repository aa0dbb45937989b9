#pragma once
// FILE AID form: the configuration table's folders, record lengths and file names, with the
// path-file menus (a path-file window, pathfilewindow.h).
#include "pathfilewindow.h"

// Places of the FILE AID controls in twips; the window itself is centred on the screen.
struct FileAidLayout {
    plat::TwipsRect window, lbldrv, txtnewdrv, lblcurdrv, txtcurdrv;
    std::vector<plat::TwipsRect> txt, txtrecl, txtfilename;  // rows 0..46
};
FileAidLayout LayoutFileAid(const ScreenMetrics& sm, QSizeF screenTwips);

class fcomdba : public PathFileWindow {
    Q_OBJECT
public:
    explicit fcomdba(AppContext& ctx);
};
