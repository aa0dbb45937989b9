#include "pathfilewindow.h"

#include "fcomdba1.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mpathfile.h"
#include "suite/mtrap.h"

namespace {
constexpr int kRows = FileAidTable::kRows;
static_assert(FoldersTable::kRows == kRows);
} // namespace

PathFileLayout LayoutPathFileWindow(const ScreenMetrics& sm, QSizeF screen, const std::vector<PathFileColumn>& columns) {
    const int H = sm.HeightUnit, W = sm.WidthUnit;
    PathFileLayout l;
    l.window = plat::centredIn(screen, sm.Width, sm.Height);
    l.lbldrv = {4 * W, tables::kLabelTop, 10 * W, 3 * H};
    std::vector<int> widths;
    for (const PathFileColumn& c : columns) widths.push_back(c.widthInW);
    l.columns = tables::rowBoxes(sm, widths);
    // The new-drive box stands above the second column of the first block.
    l.txtnewdrv = {l.columns[1][0].left, tables::kLabelTop, l.columns[1][0].width, 3 * H};
    return l;
}

PathFileWindow::PathFileWindow(AppContext& ctx, PathFileKind kind, const QString& name, const QString& caption,
                               const char* loadCode, std::vector<PathFileColumn> cols)
    : TableWindow(ctx, name, caption), m_kind(kind), m_loadCode(loadCode), m_columns(std::move(cols)) {
    lbldrv = new QLabel(QStringLiteral("New Drive:"), client());
    lbldrv->setObjectName(QStringLiteral("lbldrv"));
    txtnewdrv = tables::box(client(), QStringLiteral("txtnewdrv"), 4);
    if (m_kind == PathFileKind::FileAid) {
        lblcurdrv = new QLabel(QStringLiteral("Current Drive:"), client());
        lblcurdrv->setObjectName(QStringLiteral("lblcurdrv"));
        txtcurdrv = tables::box(client(), QStringLiteral("txtcurdrv"), 4);
    } else {
        txtnewdrv->setText(QStringLiteral("C:"));
    }
    columns.resize(m_columns.size());
    for (int r = 0; r < kRows; ++r)
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const int col = static_cast<int>(c);
            columns[c].push_back(rowBox(m_columns[c].name, r, m_columns[c].maxLength(r),
                                        [this, col](int row, const QString& s) { setCell(col, row, s); }));
            // FOLDERS names each row by its number.
            if (m_kind == PathFileKind::Folders && c == 0) columns[c][r]->setToolTip(QString::number(r));
        }
    if (m_kind == PathFileKind::FileAid) {
        FileAidTable& t = m_ctx.fileAidTable();
        connect(txtnewdrv, &QLineEdit::textEdited, this, [&t](const QString& s) { t.setTxtnewdrv(s); });
        connect(txtcurdrv, &QLineEdit::textEdited, this, [&t](const QString& s) { t.setTxtcurdrv(s); });
        connect(&t, &FileAidTable::changed, this, &PathFileWindow::showTable);
    }
    // A FOLDERS change takes effect at the next read of the table; nothing else happens.

    tables::addPathFileMenus(this);

    Form_Load();
}

QString PathFileWindow::cell(int column, int row) const {
    if (m_kind == PathFileKind::Folders) {
        const FoldersTable& t = m_ctx.foldersTable();
        return column == 0 ? t.txt(row) : t.txtrecl(row);
    }
    const FileAidTable& t = m_ctx.fileAidTable();
    return column == 0 ? t.txt(row) : column == 1 ? t.txtrecl(row) : t.txtfilename(row);
}

void PathFileWindow::setCell(int column, int row, const QString& s) {
    if (m_kind == PathFileKind::Folders) {
        FoldersTable& t = m_ctx.foldersTable();
        if (column == 0) t.setTxt(row, s);
        else t.setTxtrecl(row, s);
        return;
    }
    FileAidTable& t = m_ctx.fileAidTable();
    if (column == 0) t.setTxt(row, s);
    else if (column == 1) t.setTxtrecl(row, s);
    else t.setTxtfilename(row, s);
}

void PathFileWindow::Form_Load() {
    Trapped(m_loadCode, trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const PathFileLayout l = LayoutPathFileWindow(sm, plat::screenTwips(), m_columns);
        plat::placeTwips(this, l.window);
        plat::placeTwips(lbldrv, l.lbldrv);
        plat::placeTwips(txtnewdrv, l.txtnewdrv);
        if (lblcurdrv) plat::placeTwips(lblcurdrv, kLblcurdrv);
        if (txtcurdrv) plat::placeTwips(txtcurdrv, curdrvBox(sm));
        for (int r = 0; r < kRows; ++r)
            for (size_t c = 0; c < columns.size(); ++c) plat::placeTwips(columns[c][r], l.columns[c][r]);
        setWindowState(Qt::WindowMaximized);
        mnucd->setEnabled(false);
        if (m_kind == PathFileKind::FileAid) m_ctx.fileAidTable().takeLoadCopy();
        else m_ctx.foldersTable().takeLoadCopy();
        showTable();
        return 0;
    });
}

void PathFileWindow::showTable() {
    for (int r = 0; r < kRows; ++r)
        for (size_t c = 0; c < columns.size(); ++c) tables::showText(columns[c][r], cell(static_cast<int>(c), r));
    if (m_kind == PathFileKind::FileAid) {
        const FileAidTable& t = m_ctx.fileAidTable();
        tables::showText(txtcurdrv, t.txtcurdrv());
        tables::showText(txtnewdrv, t.txtnewdrv());
    }
}

void PathFileWindow::mnumdpf_Click() {
    if (m_kind == PathFileKind::FileAid) MakeDefaultPathFile(m_ctx.fileAidTable());
    else MakeDefaultDriveFile(m_ctx.foldersTable());
}

void PathFileWindow::mnuopenpf_Click() {
    const int16_t opened = m_kind == PathFileKind::FileAid ? OpenPathFile(m_ctx.fileAidTable())
                                                            : OpenDriveFile(m_ctx.foldersTable());
    if (opened == 0) mnucd->setEnabled(true);
    showTable();
}

void PathFileWindow::mnusavepf_Click() {
    const int16_t saved = m_kind == PathFileKind::FileAid ? SavePathFile(m_ctx.fileAidTable())
                                                           : SaveDriveFile(m_ctx.foldersTable());
    if (saved == 0) mnucd->setEnabled(false);
}

void PathFileWindow::mnucd_Click() {
    // FOLDERS keeps its drive in row 26.
    if (m_kind == PathFileKind::FileAid) ChangePathFileDrive(m_ctx.fileAidTable());
    else m_ctx.foldersTable().setTxt(26, plat::trimBlanks(txtnewdrv->text()));
    showTable();
}

void PathFileWindow::mnucomdba1_Click() { plat::Forms::show<fcomdba1>(m_ctx); }

void PathFileWindow::resetTable() {
    if (m_kind == PathFileKind::FileAid) {
        disconnect(&m_ctx.fileAidTable(), nullptr, this, nullptr);
        m_ctx.fileAidTable().reset();
    } else {
        m_ctx.foldersTable().reset();
    }
}
