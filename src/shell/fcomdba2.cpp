#include "fcomdba2.h"

#include "fcomdba1.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mpathfile.h"
#include "suite/mtrap.h"
#include "suite/appcontext.h"


namespace {
int folderWidth(int row) { return row == 26 ? 4 : ((row >= 22 && row <= 25) || row >= 27) ? 400 : 200; }
int lengthWidth(int row) { return row == 25 ? 10 : 5; }
} // namespace

FoldersLayout LayoutFoldersForm(const ScreenMetrics& sm, QSizeF screen) {
    const int H = sm.HeightUnit, W = sm.WidthUnit;
    FoldersLayout l;
    l.window = plat::centredIn(screen, sm.Width, sm.Height);  // the usable size, centred on the screen
    l.lbldrv = {4 * W, tables::kLabelTop, 10 * W, 3 * H};
    l.txtnewdrv = {17 * W, tables::kLabelTop, 7 * W, 3 * H};
    const auto cols = tables::rowBoxes(sm, {33, 13});
    l.txt = cols[0];
    l.txtrecl = cols[1];
    l.txtnewdrv.left = l.txtrecl[0].left;
    l.txtnewdrv.width = l.txtrecl[0].width;
    return l;
}

fcomdba2::fcomdba2(AppContext& ctx) : TableWindow(ctx, QStringLiteral("fcomdba2"), QStringLiteral("FOLDERS")) {
    lbldrv = new QLabel(QStringLiteral("New Drive:"), client());
    lbldrv->setObjectName(QStringLiteral("lbldrv"));
    txtnewdrv = tables::box(client(), QStringLiteral("txtnewdrv"), 4);
    txtnewdrv->setText(QStringLiteral("C:"));
    FoldersTable& t = m_ctx.foldersTable();
    // A change takes effect at the next read of the table; nothing else happens.
    for (int r = 0; r < FoldersTable::kRows; ++r) {
        txt.push_back(rowBox("txt", r, folderWidth(r), [&t](int row, const QString& s) { t.setTxt(row, s); }));
        txt[r]->setToolTip(QString::number(r));
        txtrecl.push_back(rowBox("txtrecl", r, lengthWidth(r), [&t](int row, const QString& s) { t.setTxtrecl(row, s); }));
    }

    tables::addPathFileMenus(this);

    Form_Load();
}

void fcomdba2::Form_Load() {
    Trapped("com2:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const FoldersLayout l = LayoutFoldersForm(sm, plat::screenTwips());
        plat::placeTwips(this, l.window);
        plat::placeTwips(lbldrv, l.lbldrv);
        plat::placeTwips(txtnewdrv, l.txtnewdrv);
        for (int r = 0; r < FoldersTable::kRows; ++r) {
            plat::placeTwips(txt[r], l.txt[r]);
            plat::placeTwips(txtrecl[r], l.txtrecl[r]);
        }
        setWindowState(Qt::WindowMaximized);
        mnucd->setEnabled(false);
        m_ctx.foldersTable().takeLoadCopy();
        showTable();
        return 0;
    });
}

void fcomdba2::showTable() {
    const FoldersTable& t = m_ctx.foldersTable();
    for (int r = 0; r < FoldersTable::kRows; ++r) {
        tables::showText(txt[r], t.txt(r));
        tables::showText(txtrecl[r], t.txtrecl(r));
    }
}

void fcomdba2::mnumdpf_Click() { MakeDefaultDriveFile(m_ctx.foldersTable()); }

void fcomdba2::mnuopenpf_Click() {
    if (OpenDriveFile(m_ctx.foldersTable()) == 0) mnucd->setEnabled(true);
    showTable();
}

void fcomdba2::mnusavepf_Click() {
    if (SaveDriveFile(m_ctx.foldersTable()) == 0) mnucd->setEnabled(false);
}

void fcomdba2::mnucd_Click() {
    m_ctx.foldersTable().setTxt(26, plat::trimBlanks(txtnewdrv->text()));
    showTable();
}

void fcomdba2::mnucomdba1_Click() { plat::Forms::show<fcomdba1>(m_ctx); }

void fcomdba2::resetTable() { m_ctx.foldersTable().reset(); }
