#include "fcomdba.h"

#include "fcomdba1.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mpathfile.h"
#include "suite/mtrap.h"
#include "suite/appcontext.h"


using plat::TwipsRect;

namespace {
int folderWidth(int row) { return (row == 17 || (row >= 22 && row <= 24) || row >= 27) ? 400 : 200; }
int lengthWidth(int row) { return row == 1 ? 30 : (row == 10 || row == 25) ? 10 : 5; }
} // namespace

FileAidLayout LayoutFileAid(const ScreenMetrics& sm, QSizeF screen) {
    const int H = sm.HeightUnit, W = sm.WidthUnit;
    FileAidLayout l;
    l.window = plat::centredIn(screen, sm.Width, sm.Height);  // the usable size, centred on the screen
    l.lbldrv = {4 * W, tables::kLabelTop, 10 * W, 3 * H};
    l.txtnewdrv = {17 * W, tables::kLabelTop, 7 * W, 3 * H};
    const auto cols = tables::rowBoxes(sm, {30, 6, 13});
    l.txt = cols[0];
    l.txtrecl = cols[1];
    l.txtfilename = cols[2];
    // The new-drive box stands above the record-length column of the first block.
    l.txtnewdrv.left = l.txtrecl[0].left;
    l.txtnewdrv.width = l.txtrecl[0].width;
    l.lblcurdrv = {6360, tables::kLabelTop, 1140, 285};
    l.txtcurdrv = {7560, tables::kLabelTop, 615, 3 * H};
    return l;
}

fcomdba::fcomdba(AppContext& ctx) : TableWindow(ctx, QStringLiteral("fcomdba"), QStringLiteral("FILE AID")) {
    lbldrv = new QLabel(QStringLiteral("New Drive:"), client());
    lbldrv->setObjectName(QStringLiteral("lbldrv"));
    txtnewdrv = tables::box(client(), QStringLiteral("txtnewdrv"), 4);
    lblcurdrv = new QLabel(QStringLiteral("Current Drive:"), client());
    lblcurdrv->setObjectName(QStringLiteral("lblcurdrv"));
    txtcurdrv = tables::box(client(), QStringLiteral("txtcurdrv"), 4);
    FileAidTable& t = m_ctx.fileAidTable();
    for (int r = 0; r < FileAidTable::kRows; ++r) {
        txt.push_back(rowBox("txt", r, folderWidth(r), [&t](int row, const QString& s) { t.setTxt(row, s); }));
        txtrecl.push_back(rowBox("txtrecl", r, lengthWidth(r), [&t](int row, const QString& s) { t.setTxtrecl(row, s); }));
        txtfilename.push_back(rowBox("txtfilename", r, 30, [&t](int row, const QString& s) { t.setTxtfilename(row, s); }));
    }
    connect(txtnewdrv, &QLineEdit::textEdited, this, [&t](const QString& s) { t.setTxtnewdrv(s); });
    connect(txtcurdrv, &QLineEdit::textEdited, this, [&t](const QString& s) { t.setTxtcurdrv(s); });
    connect(&t, &FileAidTable::changed, this, &fcomdba::showTable);

    tables::addPathFileMenus(this);

    Form_Load();
}

void fcomdba::Form_Load() {
    Trapped("comdba:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const FileAidLayout l = LayoutFileAid(sm, plat::screenTwips());
        plat::placeTwips(this, l.window);
        plat::placeTwips(lbldrv, l.lbldrv);
        plat::placeTwips(txtnewdrv, l.txtnewdrv);
        plat::placeTwips(lblcurdrv, l.lblcurdrv);
        plat::placeTwips(txtcurdrv, l.txtcurdrv);
        for (int r = 0; r < FileAidTable::kRows; ++r) {
            plat::placeTwips(txt[r], l.txt[r]);
            plat::placeTwips(txtrecl[r], l.txtrecl[r]);
            plat::placeTwips(txtfilename[r], l.txtfilename[r]);
        }
        setWindowState(Qt::WindowMaximized);
        mnucd->setEnabled(false);
        m_ctx.fileAidTable().takeLoadCopy();
        showTable();
        return 0;
    });
}

void fcomdba::showTable() {
    const FileAidTable& t = m_ctx.fileAidTable();
    for (int r = 0; r < FileAidTable::kRows; ++r) {
        tables::showText(txt[r], t.txt(r));
        tables::showText(txtrecl[r], t.txtrecl(r));
        tables::showText(txtfilename[r], t.txtfilename(r));
    }
    tables::showText(txtcurdrv, t.txtcurdrv());
    tables::showText(txtnewdrv, t.txtnewdrv());
}

void fcomdba::mnumdpf_Click() { MakeDefaultPathFile(m_ctx.fileAidTable()); }

void fcomdba::mnuopenpf_Click() {
    if (OpenPathFile(m_ctx.fileAidTable()) == 0) mnucd->setEnabled(true);
    showTable();
}

void fcomdba::mnusavepf_Click() {
    if (SavePathFile(m_ctx.fileAidTable()) == 0) mnucd->setEnabled(false);
}

void fcomdba::mnucd_Click() {
    ChangePathFileDrive(m_ctx.fileAidTable());
    showTable();
}

void fcomdba::mnucomdba1_Click() { plat::Forms::show<fcomdba1>(m_ctx); }

void fcomdba::resetTable() {
    disconnect(&m_ctx.fileAidTable(), nullptr, this, nullptr);
    m_ctx.fileAidTable().reset();
}
