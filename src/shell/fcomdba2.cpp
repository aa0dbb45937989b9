#include "fcomdba2.h"

#include "suite/appcontext.h"

namespace {
int foldersFolderWidth(int row) { return row == 26 ? 4 : ((row >= 22 && row <= 25) || row >= 27) ? 400 : 200; }
int foldersLengthWidth(int row) { return row == 25 ? 10 : 5; }

const std::vector<PathFileColumn>& foldersColumns() {
    static const std::vector<PathFileColumn> columns{{"txt", 33, foldersFolderWidth}, {"txtrecl", 13, foldersLengthWidth}};
    return columns;
}
} // namespace

FoldersLayout LayoutFoldersForm(const ScreenMetrics& sm, QSizeF screen) {
    const PathFileLayout p = LayoutPathFileWindow(sm, screen, foldersColumns());
    return {p.window, p.lbldrv, p.txtnewdrv, p.columns[0], p.columns[1]};
}

fcomdba2::fcomdba2(AppContext& ctx)
    : PathFileWindow(ctx, PathFileKind::Folders, QStringLiteral("fcomdba2"), QStringLiteral("FOLDERS"), "com2:01",
                     foldersColumns()) {}
