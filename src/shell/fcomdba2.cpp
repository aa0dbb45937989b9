/*
 * Fits the FOLDERS table into the general path-file window. FoldersPathTable translates the
 * window's requests, given as column and row, into calls on the context's FoldersTable and the
 * drive-file functions. The constructor and LayoutFoldersForm use the same column list, so the
 * boxes and their places match.
 */
#include "fcomdba2.h"

#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mconfig.h"
#include "suite/mpathfile.h"

namespace {
// Row 26 holds the drive and takes 4 characters; rows 22 to 25 and those from 27 on take 400, the
// others 200.
int foldersFolderWidth(int row) { return row == 26 ? 4 : ((row >= 22 && row <= 25) || row >= 27) ? 400 : 200; }
int foldersLengthWidth(int row) { return row == 25 ? 10 : 5; }

// The order is fixed: column 0 is the folder and column 1 the record length, as cell, setCell and
// LayoutFoldersForm assume.
const std::vector<PathFileColumn>& foldersColumns() {
    static const std::vector<PathFileColumn> columns{{"txt", 33, foldersFolderWidth}, {"txtrecl", 13, foldersLengthWidth}};
    return columns;
}
// The drive file: folders and record lengths; its drive is row 26's folder.
class FoldersPathTable : public PathFileTable {
public:
    explicit FoldersPathTable(FoldersTable& t) : m_t(t) {}
    QString cell(int column, int row) const override { return column == 0 ? m_t.txt(row) : m_t.txtrecl(row); }
    void setCell(int column, int row, const QString& s) override {
        if (column == 0) m_t.setTxt(row, s);
        else m_t.setTxtrecl(row, s);
    }
    void makeDefaults() override { MakeDefaultDriveFile(m_t); }
    int16_t open() override { return OpenDriveFile(m_t); }
    int16_t save() override { return SaveDriveFile(m_t); }
    // Only row 26 is written; the other folders keep their texts.
    void changeDrive(const QString& newDrive) override { m_t.setTxt(26, newDrive); }
    void takeLoadCopy() override { m_t.takeLoadCopy(); }
    // A change takes effect at the next read of the table: the window hears nothing from it.
    void reset(QObject*) override { m_t.reset(); }
    void addDriveBoxes(PathFileWindow& w) override { w.txtnewdrv->setText(QStringLiteral("C:")); }
    void showDrives(PathFileWindow&) const override {}
    // Each row is named by its number.
    QString rowTip(int column, int row) const override { return column == 0 ? QString::number(row) : QString(); }

private:
    FoldersTable& m_t;
};
} // namespace

FoldersLayout LayoutFoldersForm(const ScreenMetrics& sm, QSizeF screen) {
    const PathFileLayout p = LayoutPathFileWindow(sm, screen, foldersColumns());
    return {p.window, p.lbldrv, p.txtnewdrv, p.columns[0], p.columns[1]};
}

// The base class receives ownership of the adapter, while the table behind it stays with the
// context.
fcomdba2::fcomdba2(AppContext& ctx)
    : PathFileWindow(ctx, std::make_unique<FoldersPathTable>(ctx.foldersTable()), QStringLiteral("fcomdba2"), QStringLiteral("FOLDERS"), "com2:01",
                     foldersColumns()) {}
