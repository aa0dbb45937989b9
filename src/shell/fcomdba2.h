#pragma once
// FOLDERS form: the configuration table of the e-books folders, with the drive-file menus (a
// path-file window, pathfilewindow.h).
#include "pathfilewindow.h"

struct FoldersLayout {
    plat::TwipsRect window, lbldrv, txtnewdrv;
    std::vector<plat::TwipsRect> txt, txtrecl;  // rows 0..46
};
FoldersLayout LayoutFoldersForm(const ScreenMetrics& sm, QSizeF screenTwips);

class fcomdba2 : public PathFileWindow {
    Q_OBJECT
public:
    explicit fcomdba2(AppContext& ctx);
};
