/*
 * Runs a window that edits a table of paths: the constructor builds the drive boxes, the grid and
 * the menus, then Form_Load places them and fills them from the table. What the user types in a
 * row goes to the table through setCell and sets m_typed, while showTable carries the cells back
 * to the boxes. A successful open or save clears m_typed; while it is set, opening a file or
 * unloading the window first asks mayDropTypedPaths, which may refuse. Change Drive is enabled by
 * a successful open and disabled again by a successful save.
 */
#include "pathfilewindow.h"

#include "fcomdba1.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mtrap.h"

namespace {
constexpr int kRows = FileAidTable::kRows;
// The row loops below use kRows whichever table the window holds, so the two counts must agree.
static_assert(FoldersTable::kRows == kRows);
} // namespace

PathFileLayout LayoutPathFileWindow(const ScreenMetrics& sm, QSizeF screen, const std::vector<PathFileColumn>& columns) {
    const int H = sm.HeightUnit, W = sm.WidthUnit;
    PathFileLayout l;
    l.window = plat::centredIn(screen, sm.Width, sm.Height);
    l.lbldrv = {4 * W, tables::kLabelTop, 10 * W, 3 * H};
    std::vector<int> widths;
    for (const PathFileColumn& c : columns) widths.push_back(c.widthInW);
    // The list must hold at least two columns: the new-drive box below takes its left edge and
    // width from column 1, row 0.
    l.columns = tables::rowBoxes(sm, widths);
    // The new-drive box stands above the second column of the first block.
    l.txtnewdrv = {l.columns[1][0].left, tables::kLabelTop, l.columns[1][0].width, 3 * H};
    return l;
}

PathFileWindow::PathFileWindow(AppContext& ctx, std::unique_ptr<PathFileTable> table, const QString& name,
                               const QString& caption, const char* loadCode, std::vector<PathFileColumn> cols)
    : TableWindow(ctx, name, caption), m_table(std::move(table)), m_loadCode(loadCode), m_columns(std::move(cols)) {
    lbldrv = new QLabel(QStringLiteral("New Drive:"), client());
    lbldrv->setObjectName(QStringLiteral("lbldrv"));
    txtnewdrv = tables::box(client(), QStringLiteral("txtnewdrv"), 4);
    // This comes before the connect below, which tests txtcurdrv; a table without a current drive
    // leaves it null.
    m_table->addDriveBoxes(*this);
    columns.resize(m_columns.size());
    for (int r = 0; r < kRows; ++r)
        for (size_t c = 0; c < m_columns.size(); ++c) {
            // The callback captures this copy by value, as it runs long after the loop has ended.
            const int col = static_cast<int>(c);
            columns[c].push_back(rowBox(m_columns[c].name, r, m_columns[c].maxLength(r),
                                        [this, col](int row, const QString& s) {
                                            m_table->setCell(col, row, s);
                                            m_typed = true;
                                        }));
            if (const QString tip = m_table->rowTip(col, r); !tip.isEmpty()) columns[c][r]->setToolTip(tip);
        }

    // The current drive is written with the rows.
    if (txtcurdrv) connect(txtcurdrv, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    tables::addPathFileMenus(this);

    // The load comes last, since it places the boxes made above and disables the mnucd menu item.
    Form_Load();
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
        m_table->takeLoadCopy();
        showTable();
        return 0;
    });
}

void PathFileWindow::showTable() {
    for (int r = 0; r < kRows; ++r)
        for (size_t c = 0; c < columns.size(); ++c) tables::showText(columns[c][r], m_table->cell(static_cast<int>(c), r));
    m_table->showDrives(*this);
}

void PathFileWindow::mnumdpf_Click() { m_table->makeDefaults(); }

void PathFileWindow::mnuopenpf_Click() {
    // The file's rows take the place of the typed ones.
    if (!mayDropTypedPaths()) return;
    // A failed open leaves m_typed as it was, so typed paths are still asked about next time; the
    // boxes are redrawn either way.
    if (m_table->open() == 0) {
        mnucd->setEnabled(true);
        m_typed = false;
    }
    showTable();
}

void PathFileWindow::mnusavepf_Click() {
    if (m_table->save() == 0) {
        mnucd->setEnabled(false);
        m_typed = false;
    }
}

bool PathFileWindow::mayDropTypedPaths() {
    if (!m_typed) return true;
    switch (plat::askSave(QStringLiteral("Do You Want To Save?"))) {
    case plat::SaveChoice::Save:
        // The outcome is read back from m_typed, which mnusavepf_Click clears only when save()
        // gives 0.
        mnusavepf->trigger();
        return !m_typed;  // a refused or failed save keeps the window with the paths
    case plat::SaveChoice::Discard: return true;
    case plat::SaveChoice::Cancel: break;
    }
    return false;
}

bool PathFileWindow::mayUnload() { return mayDropTypedPaths(); }

void PathFileWindow::mnucd_Click() {
    m_table->changeDrive(plat::trimBlanks(txtnewdrv->text()));
    // The drive is changed in the table, not in the boxes, so they are filled again.
    showTable();
}

void PathFileWindow::mnucomdba1_Click() { plat::Forms::show<fcomdba1>(m_ctx); }

void PathFileWindow::resetTable() { m_table->reset(this); }
