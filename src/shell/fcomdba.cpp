/*
 * Fits the file-aid table to the general path-file window. The window works through the
 * PathFileTable interface, and FileAidPathTable passes each call on to the table held by the
 * application context or to the path-file functions. Edits in the drive boxes go straight to the
 * table, and the table's changed signal makes the window show it again.
 */
#include "fcomdba.h"

#include "suite/appcontext.h"
#include "suite/mconfig.h"
#include "suite/mpathfile.h"

#include <QLabel>

namespace {
// Rows 17, 22 to 24 and 27 onwards take 400, the others 200: row 21 gives 200, row 22 gives 400
// and row 25 gives 200 again.
int folderWidth(int row) { return (row == 17 || (row >= 22 && row <= 24) || row >= 27) ? 400 : 200; }
// Row 1 takes 30, rows 10 and 25 take 10, and the rest 5.
int lengthWidth(int row) { return row == 1 ? 30 : (row == 10 || row == 25) ? 10 : 5; }
int nameWidth(int) { return 30; }

const std::vector<PathFileColumn>& fileAidColumns() {
    // The order here fixes the column numbers used by cell, setCell and LayoutFileAid, so all of
    // them must change together. Each width is a function because it can depend on the row.
    static const std::vector<PathFileColumn> columns{
        {"txt", 30, folderWidth}, {"txtrecl", 6, lengthWidth}, {"txtfilename", 13, nameWidth}};
    return columns;
}
// The path file: folders, record lengths and file names, and the current and new drives.
class FileAidPathTable : public PathFileTable {
public:
    // Keeps a reference and does not own the table, which must outlive this adapter.
    explicit FileAidPathTable(FileAidTable& t) : m_t(t) {}
    QString cell(int column, int row) const override {
        return column == 0 ? m_t.txt(row) : column == 1 ? m_t.txtrecl(row) : m_t.txtfilename(row);
    }
    void setCell(int column, int row, const QString& s) override {
        if (column == 0) m_t.setTxt(row, s);
        else if (column == 1) m_t.setTxtrecl(row, s);
        else m_t.setTxtfilename(row, s);
    }
    void makeDefaults() override { MakeDefaultPathFile(m_t); }
    int16_t open() override { return OpenPathFile(m_t); }
    int16_t save() override { return SavePathFile(m_t); }
    // The table keeps the new drive as typed.
    void changeDrive(const QString&) override { ChangePathFileDrive(m_t); }
    void takeLoadCopy() override { m_t.takeLoadCopy(); }
    void reset(QObject* window) override {
        // Cuts every connection from the table to this window first, so that a change signalled
        // during the reset does not reach it.
        QObject::disconnect(&m_t, nullptr, window, nullptr);
        m_t.reset();
    }
    void addDriveBoxes(PathFileWindow& w) override {
        w.lblcurdrv = new QLabel(QStringLiteral("Current Drive:"), w.client());
        w.lblcurdrv->setObjectName(QStringLiteral("lblcurdrv"));
        w.txtcurdrv = tables::box(w.client(), QStringLiteral("txtcurdrv"), 4);
        FileAidTable& t = m_t;
        // textEdited is sent for the user's typing and not for setText, so filling the boxes from
        // the table does not write back into it. The window is the context object, which ends the
        // connections with it.
        QObject::connect(w.txtnewdrv, &QLineEdit::textEdited, &w, [&t](const QString& s) { t.setTxtnewdrv(s); });
        QObject::connect(w.txtcurdrv, &QLineEdit::textEdited, &w, [&t](const QString& s) { t.setTxtcurdrv(s); });
        QObject::connect(&t, &FileAidTable::changed, &w, &PathFileWindow::showTable);
    }
    void showDrives(PathFileWindow& w) const override {
        tables::showText(w.txtcurdrv, m_t.txtcurdrv());
        tables::showText(w.txtnewdrv, m_t.txtnewdrv());
    }
    QString rowTip(int, int) const override { return {}; }

private:
    FileAidTable& m_t;
};
} // namespace

FileAidLayout LayoutFileAid(const ScreenMetrics& sm, QSizeF screen) {
    // Takes the shared layout and copies it into named fields; the current-drive caption and box
    // come from the window class, as the shared layout does not supply them here.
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
    : PathFileWindow(ctx, std::make_unique<FileAidPathTable>(ctx.fileAidTable()), QStringLiteral("fcomdba"), QStringLiteral("FILE AID"), "comdba:01",
                     fileAidColumns()) {}
