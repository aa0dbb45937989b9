/*
 * Builds the EBooks configuration window in three steps: the constructor creates the labels,
 * boxes, buttons and menu, Form_Load places them with the rectangles from LayoutEBooksTable, and
 * showTable fills the five table columns from the context's EBooksTable. What the user types goes
 * straight back to that table through the setter given to each row box, so the table and not the
 * window holds the values. When the window unloads, TableWindow calls resetTable and the table
 * returns to its defaults. The copied-date, page, password and message boxes have no link to the
 * table.
 */
#include "fcomdba1.h"

#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mtrap.h"
#include "suite/appcontext.h"

#include <QMenuBar>

namespace {
// Designed places (twips): columns of the table, left and width.
struct Column { int left, width, maxLength; };
// A column starts 60 twips after the one before it ends (240 + 600 + 60 = 900), so widening one
// means moving those to its right. The third number limits the characters a box accepts.
constexpr Column kSno{240, 600, 3}, kCode{900, 2400, 12}, kPath{3360, 6000, 250}, kRecl{9420, 1000, 10},
    kRecs{10480, 1500, 12}, kDate{12040, 1200, 8};
// Boxes 345 high at a pitch of 420 leave 75 twips between rows.
constexpr int kHeadTop = 600, kRowTop = 1020, kPitch = 420, kRowHeight = 345;
// The layout and the constructor both loop over this range, so a row with a copied-date box also
// gets a place.
constexpr int kFirstDateRow = 2, kLastDateRow = 4;
} // namespace

// Only the window's rectangle depends on the screen; the controls stand at fixed places. Rows
// count from 1, so index 0 of the row arrays stays unused.
EBooksTableLayout LayoutEBooksTable(const ScreenMetrics& sm, QSizeF screen) {
    EBooksTableLayout l;
    l.window = plat::centredIn(screen, sm.Width, sm.Height);
    l.lbltitle = {240, 120, 3000, 375};
    // The date column is left out because its heading is a label of its own, lblcdate.
    const Column heads[] = {kSno, kCode, kPath, kRecl, kRecs};
    for (int i = 0; i < 5; ++i) l.lblhdr[i] = {heads[i].left, kHeadTop, heads[i].width, 375};
    l.lblcdate = {kDate.left, kHeadTop, kDate.width, 375};
    auto cell = [](const Column& c, int top) { return plat::TwipsRect{c.left, top, c.width, kRowHeight}; };
    // Row 1 stands at 1020 and row 14 at 1020 + 13 * 420 = 6480.
    auto rowTop = [](int row) { return kRowTop + (row - 1) * kPitch; };
    for (int r = EBooksTable::kFirstRow; r <= EBooksTable::kLastRow; ++r) {
        l.txtdbfsno[r] = cell(kSno, rowTop(r));
        l.txtdbffc[r] = cell(kCode, rowTop(r));
        l.txtdbfpath[r] = cell(kPath, rowTop(r));
        l.txtdbfrecl[r] = cell(kRecl, rowTop(r));
        l.txtdbfrecs[r] = cell(kRecs, rowTop(r));
    }
    for (int r = kFirstDateRow; r <= kLastDateRow; ++r) l.txtdbcdate[r] = cell(kDate, rowTop(r));
    // Two pitches down leaves one row's space free under the table: 6480 + 840 = 7320. The buttons
    // then stand at 7320 + 420 + 120 = 7860.
    const int low = rowTop(EBooksTable::kLastRow) + 2 * kPitch;
    l.lblpage = {240, low, 600, 345};
    l.txtpage = {900, low, 900, kRowHeight};
    l.lblpwd = {2040, low, 1500, 345};
    l.txtpwd = {3600, low, 1800, kRowHeight};
    l.txtmsg = {5520, low, 3000, kRowHeight};
    const int buttonLefts[] = {240, 1560, 2880, 4200};
    for (int i = 0; i < 4; ++i) l.cmd[i] = {buttonLefts[i], low + kPitch + 120, 1200, 375};
    return l;
}

fcomdba1::fcomdba1(AppContext& ctx) : TableWindow(ctx, QStringLiteral("fcomdba1"), QStringLiteral("EBooks")) {
    QWidget* client = this->client();
    auto label = [client](const QString& name, const QString& caption) {
        auto* l = new QLabel(caption, client);
        l->setObjectName(name);
        return l;
    };
    lbltitle = label(QStringLiteral("lbltitle"), QStringLiteral("FILE AID"));
    const QString captions[] = {QStringLiteral("S.No "), QStringLiteral("File / Record Code/folder "),
                                QStringLiteral("File Path / DBA"), QStringLiteral("Rec len"),
                                QStringLiteral("TOT Records on file")};
    for (int i = 0; i < 5; ++i) lblhdr[i] = label(plat::controlName("lblhdr", i), captions[i]);
    lblcdate = label(QStringLiteral("lblcdate"), QStringLiteral("Copied  Date"));

    // The setters below hold this reference for as long as the boxes live, so the context's table
    // must outlive the window.
    EBooksTable& t = m_ctx.ebooksTable();
    for (int r = EBooksTable::kFirstRow; r <= EBooksTable::kLastRow; ++r) {
        txtdbfsno[r] = rowBox("txtdbfsno", r, kSno.maxLength, [&t](int row, const QString& s) { t.setTxtdbfsno(row, s); });
        txtdbffc[r] = rowBox("txtdbffc", r, kCode.maxLength, [&t](int row, const QString& s) { t.setTxtdbffc(row, s); });
        txtdbfpath[r] = rowBox("txtdbfpath", r, kPath.maxLength, [&t](int row, const QString& s) { t.setTxtdbfpath(row, s); });
        txtdbfrecl[r] = rowBox("txtdbfrecl", r, kRecl.maxLength, [&t](int row, const QString& s) { t.setTxtdbfrecl(row, s); });
        txtdbfrecs[r] = rowBox("txtdbfrecs", r, kRecs.maxLength, [&t](int row, const QString& s) { t.setTxtdbfrecs(row, s); });
    }
    // These come from box and not rowBox: no setter is attached, so typing here does not reach the
    // table.
    for (int r = kFirstDateRow; r <= kLastDateRow; ++r)
        txtdbcdate[r] = tables::box(client, plat::controlName("txtdbcdate", r), kDate.maxLength);
    txtdbcdate[2]->setText(QStringLiteral("26/09/13"));

    // The page and password boxes, the display box and the four buttons are designed without
    // any behaviour: using them changes nothing.
    lblpage = label(QStringLiteral("lblpage"), QStringLiteral("Page"));
    txtpage = tables::box(client, QStringLiteral("txtpage"), 5);
    lblpwd = label(QStringLiteral("lblpwd"), QStringLiteral("Enter Password"));
    txtpwd = tables::box(client, QStringLiteral("txtpwd"), 24);
    txtpwd->setEchoMode(QLineEdit::Password);
    txtmsg = tables::box(client, QStringLiteral("txtmsg"), 100);
    txtmsg->setText(QStringLiteral("Already at first page "));
    auto button = [client](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(name);
        return b;
    };
    cmdshow = button(QStringLiteral("cmdshow"), QStringLiteral("&Show File"));
    cmdnext = button(QStringLiteral("cmdnext"), QStringLiteral("&Next"));
    cmdback = button(QStringLiteral("cmdback"), QStringLiteral("&Back"));
    cmdupdate = button(QStringLiteral("cmdupdate"), QStringLiteral("&Update"));

    mnufile = menuBar()->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnuclose = mnufile->addAction(QStringLiteral("&Close"));
    mnuclose->setObjectName(QStringLiteral("mnuclose"));
    connect(mnuclose, &QAction::triggered, this, &TableWindow::mnuclose_Click);

    // Must come last, since Form_Load uses the controls created above. The virtual showTable it
    // calls resolves to this class's version even during construction.
    Form_Load();
}

void fcomdba1::Form_Load() {
    Trapped("1201:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const EBooksTableLayout l = LayoutEBooksTable(sm, plat::screenTwips());
        plat::placeTwips(this, l.window);
        plat::placeTwips(lbltitle, l.lbltitle);
        for (int i = 0; i < 5; ++i) plat::placeTwips(lblhdr[i], l.lblhdr[i]);
        plat::placeTwips(lblcdate, l.lblcdate);
        for (int r = EBooksTable::kFirstRow; r <= EBooksTable::kLastRow; ++r) {
            plat::placeTwips(txtdbfsno[r], l.txtdbfsno[r]);
            plat::placeTwips(txtdbffc[r], l.txtdbffc[r]);
            plat::placeTwips(txtdbfpath[r], l.txtdbfpath[r]);
            plat::placeTwips(txtdbfrecl[r], l.txtdbfrecl[r]);
            plat::placeTwips(txtdbfrecs[r], l.txtdbfrecs[r]);
        }
        // Walking the map itself reaches just the rows that have a box; asking the map for a
        // missing row would insert a null pointer.
        for (const auto& [r, box] : txtdbcdate) plat::placeTwips(box, l.txtdbcdate[r]);
        plat::placeTwips(lblpage, l.lblpage);
        plat::placeTwips(txtpage, l.txtpage);
        plat::placeTwips(lblpwd, l.lblpwd);
        plat::placeTwips(txtpwd, l.txtpwd);
        plat::placeTwips(txtmsg, l.txtmsg);
        // Same order as the layout's cmd array, which is matched by index alone.
        const std::array<QPushButton*, 4> buttons{cmdshow, cmdnext, cmdback, cmdupdate};
        for (int i = 0; i < 4; ++i) plat::placeTwips(buttons[i], l.cmd[i]);
        showTable();
        return 0;
    });
}

// Copies from table to boxes only. Setting a text in code does not emit textEdited, so filling the
// boxes does not call the setters.
void fcomdba1::showTable() {
    const EBooksTable& t = m_ctx.ebooksTable();
    for (int r = EBooksTable::kFirstRow; r <= EBooksTable::kLastRow; ++r) {
        tables::showText(txtdbfsno[r], t.txtdbfsno(r));
        tables::showText(txtdbffc[r], t.txtdbffc(r));
        tables::showText(txtdbfpath[r], t.txtdbfpath(r));
        tables::showText(txtdbfrecl[r], t.txtdbfrecl(r));
        tables::showText(txtdbfrecs[r], t.txtdbfrecs(r));
    }
}

// Reached from TableWindow's closeEvent after mayUnload has agreed. The boxes are not refreshed,
// as the window is going away.
void fcomdba1::resetTable() { m_ctx.ebooksTable().reset(); }
