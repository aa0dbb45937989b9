#include "fcomdba.h"

#include "suite/appcontext.h"

namespace {
int folderWidth(int row) { return (row == 17 || (row >= 22 && row <= 24) || row >= 27) ? 400 : 200; }
int lengthWidth(int row) { return row == 1 ? 30 : (row == 10 || row == 25) ? 10 : 5; }
int nameWidth(int) { return 30; }

const std::vector<PathFileColumn>& fileAidColumns() {
    static const std::vector<PathFileColumn> columns{
        {"txt", 30, folderWidth}, {"txtrecl", 6, lengthWidth}, {"txtfilename", 13, nameWidth}};
    return columns;
}
} // namespace

FileAidLayout LayoutFileAid(const ScreenMetrics& sm, QSizeF screen) {
    const PathFileLayout p = LayoutPathFileWindow(sm, screen, fileAidColumns());
    FileAidLayout l;
    l.window = p.window;
    l.lbldrv = p.lbldrv;
    l.txtnewdrv = p.txtnewdrv;
    l.txt = p.columns[0];
    l.txtrecl = p.columns[1];
    l.txtfilename = p.columns[2];
    l.lblcurdrv = PathFileWindow::kLblcurdrv;
    l.txtcurdrv = PathFileWindow::curdrvBox(sm);
    return l;
}

fcomdba::fcomdba(AppContext& ctx)
    : PathFileWindow(ctx, PathFileKind::FileAid, QStringLiteral("fcomdba"), QStringLiteral("FILE AID"), "comdba:01",
                     fileAidColumns()) {}
