#include "fcomdba1.h"

#include "ftables.h"
#include "suite/mcommod1.h"
#include "suite/mconfig.h"
#include "suite/mtrap.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace {
// Designed places (twips): columns of the table, left and width.
struct Column { int left, width, maxLength; };
constexpr Column kSno{240, 600, 3}, kCode{900, 2400, 12}, kPath{3360, 6000, 250}, kRecl{9420, 1000, 10},
    kRecs{10480, 1500, 12}, kDate{12040, 1200, 8};
constexpr int kHeadTop = 600, kRowTop = 1020, kPitch = 420, kRowHeight = 345;
int rowTop(int row) { return kRowTop + (row - 1) * kPitch; }
} // namespace

fcomdba1::fcomdba1() {
    setObjectName(QStringLiteral("fcomdba1"));
    setWindowTitle(QStringLiteral("EBooks"));
    tables::fixedBorder(this);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    auto label = [client](const QString& name, const QString& caption, plat::TwipsRect r) {
        auto* l = new QLabel(caption, client);
        l->setObjectName(name);
        plat::placeTwips(l, r);
        return l;
    };
    auto field = [client](const QString& name, const Column& c, int top) {
        QLineEdit* e = tables::box(client, name, c.maxLength);
        plat::placeTwips(e, {c.left, top, c.width, kRowHeight});
        return e;
    };
    lbltitle = label(QStringLiteral("lbltitle"), QStringLiteral("FILE AID"), {240, 120, 3000, 375});
    const Column heads[] = {kSno, kCode, kPath, kRecl, kRecs};
    const QString captions[] = {QStringLiteral("S.No "), QStringLiteral("File / Record Code/folder "),
                                QStringLiteral("File Path / DBA"), QStringLiteral("Rec len"),
                                QStringLiteral("TOT Records on file")};
    for (int i = 0; i < 5; ++i)
        lblhdr[i] = label(plat::controlName("lblhdr", i), captions[i], {heads[i].left, kHeadTop, heads[i].width, 375});
    lblcdate = label(QStringLiteral("lblcdate"), QStringLiteral("Copied  Date"), {kDate.left, kHeadTop, kDate.width, 375});

    EBooksTable& t = EBooksTable::instance();
    for (int r = EBooksTable::kFirstRow; r <= EBooksTable::kLastRow; ++r) {
        txtdbfsno[r] = field(plat::controlName("txtdbfsno", r), kSno, rowTop(r));
        txtdbffc[r] = field(plat::controlName("txtdbffc", r), kCode, rowTop(r));
        txtdbfpath[r] = field(plat::controlName("txtdbfpath", r), kPath, rowTop(r));
        txtdbfrecl[r] = field(plat::controlName("txtdbfrecl", r), kRecl, rowTop(r));
        txtdbfrecs[r] = field(plat::controlName("txtdbfrecs", r), kRecs, rowTop(r));
        // What the user types is the table's value from that moment on.
        connect(txtdbfsno[r], &QLineEdit::textEdited, this, [r, &t](const QString& s) { t.setTxtdbfsno(r, s); });
        connect(txtdbffc[r], &QLineEdit::textEdited, this, [r, &t](const QString& s) { t.setTxtdbffc(r, s); });
        connect(txtdbfpath[r], &QLineEdit::textEdited, this, [r, &t](const QString& s) { t.setTxtdbfpath(r, s); });
        connect(txtdbfrecl[r], &QLineEdit::textEdited, this, [r, &t](const QString& s) { t.setTxtdbfrecl(r, s); });
        connect(txtdbfrecs[r], &QLineEdit::textEdited, this, [r, &t](const QString& s) { t.setTxtdbfrecs(r, s); });
    }
    for (int r = 2; r <= 4; ++r) txtdbcdate[r] = field(plat::controlName("txtdbcdate", r), kDate, rowTop(r));
    txtdbcdate[2]->setText(QStringLiteral("26/09/13"));

    // The page and password boxes, the display box and the four buttons are designed without
    // any behaviour: using them changes nothing.
    const int low = rowTop(EBooksTable::kLastRow) + 2 * kPitch;
    lblpage = label(QStringLiteral("lblpage"), QStringLiteral("Page"), {240, low, 600, 345});
    txtpage = tables::box(client, QStringLiteral("txtpage"), 5);
    plat::placeTwips(txtpage, {900, low, 900, kRowHeight});
    lblpwd = label(QStringLiteral("lblpwd"), QStringLiteral("Enter Password"), {2040, low, 1500, 345});
    txtpwd = tables::box(client, QStringLiteral("txtpwd"), 24);
    txtpwd->setEchoMode(QLineEdit::Password);
    plat::placeTwips(txtpwd, {3600, low, 1800, kRowHeight});
    txtmsg = tables::box(client, QStringLiteral("txtmsg"), 100);
    txtmsg->setText(QStringLiteral("Already at first page "));
    plat::placeTwips(txtmsg, {5520, low, 3000, kRowHeight});
    auto button = [client, low](const QString& name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(name);
        plat::placeTwips(b, {left, low + kPitch + 120, 1200, 375});
        return b;
    };
    cmdshow = button(QStringLiteral("cmdshow"), QStringLiteral("&Show File"), 240);
    cmdnext = button(QStringLiteral("cmdnext"), QStringLiteral("&Next"), 1560);
    cmdback = button(QStringLiteral("cmdback"), QStringLiteral("&Back"), 2880);
    cmdupdate = button(QStringLiteral("cmdupdate"), QStringLiteral("&Update"), 4200);

    mnufile = menuBar()->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnuclose = mnufile->addAction(QStringLiteral("&Close"));
    mnuclose->setObjectName(QStringLiteral("mnuclose"));
    connect(mnuclose, &QAction::triggered, this, &fcomdba1::mnuclose_Click);

    Form_Load();
}

void fcomdba1::Form_Load() {
    Trapped("1201:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        plat::placeTwips(this, tables::centredWindow(sm, plat::screenTwips()));
        showTable();
        return 0;
    });
}

void fcomdba1::showTable() {
    const EBooksTable& t = EBooksTable::instance();
    for (int r = EBooksTable::kFirstRow; r <= EBooksTable::kLastRow; ++r) {
        tables::showText(txtdbfsno[r], t.txtdbfsno(r));
        tables::showText(txtdbffc[r], t.txtdbffc(r));
        tables::showText(txtdbfpath[r], t.txtdbfpath(r));
        tables::showText(txtdbfrecl[r], t.txtdbfrecl(r));
        tables::showText(txtdbfrecs[r], t.txtdbfrecs(r));
    }
}

void fcomdba1::mnuclose_Click() { plat::Forms::unload(this); }

void fcomdba1::closeEvent(QCloseEvent* e) {
    if (!m_unloaded) {
        m_unloaded = true;
        EBooksTable::instance().reset();
    }
    e->accept();
}
