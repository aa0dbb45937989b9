/*
 * Builds the answer paper's window, the counterpart of the question paper: a bold, centred title
 * above a read-only text, with menu entries to print and to close. It has no save of its own;
 * while it is open, the question paper passes it each title it stores.
 */
#include "f0906apa.h"

#include "f0905qpa.h"
#include "formats/formatwidgets.h"
#include "formats/mtitles.h"
#include "frmprint.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"

#include <QMenuBar>

using namespace plat;

f0906apa::f0906apa(AppContext& ctx) : PaperScreen(ctx, QStringLiteral("f0906apa"), QStringLiteral("ANSWER PAPER"), TitleBoxes::kAnswerPaper) {
    build();
    txthdr1 = new plat::RichTextArea(body);
    txthdr1->setObjectName(QStringLiteral("txthdr1"));
    txthdr1->setAcceptRichText(false);
    txthdr1->setTabChangesFocus(true);
    fmtui::setFontName(txthdr1, QStringLiteral("Times New Roman"));
    fmtui::setFontSize(txthdr1, 14.25);
    // font() returns a copy, so the bold version has to be set back. It is taken after the name
    // and size are set, which keeps both.
    QFont bold = txthdr1->font();
    bold.setBold(true);
    txthdr1->setFont(bold);
    setBackColor(txthdr1, QColor(Qt::blue));
    setForeColor(txthdr1, QColor(Qt::white));
    txthdr1->setAlignment(Qt::AlignCenter);
    txthdr1->setAccessibleName(QStringLiteral("Answer Paper Title"));
    // The paper's text can be read and copied here but not typed over.
    txt1->setReadOnly(true);
    new fmtui::WidgetTitleBox(m_ctx.forms(), TitleBoxes::kAnswerPaper, txthdr1);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    // Shown and enabled, unlike the design's: it is the answer paper's only way to the printer.
    mnuprint = file->addAction(QStringLiteral("&Print"));
    mnuprint->setObjectName(QStringLiteral("mnuprint"));
    mnuback = file->addAction(QStringLiteral("&Close"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    connect(mnuprint, &QAction::triggered, this, &f0906apa::mnuprint_Click);
    connect(mnuback, &QAction::triggered, this, &f0906apa::mnuback_Click);
    load("906:01", m_ctx.forms(), m_ctx.fileAidTable());
}

PaperLayout f0906apa::layoutFor(int v) const {
    return LayoutAnswerPaper(metrics(), screenTwips(), v);
}

// The question paper places its instructions box at this step; this paper has no such box.
void f0906apa::placeOwn(const PaperLayout&) {}

// Mirrors the question paper, whose unloadOther unloads this form.
bool f0906apa::unloadOther() { return Forms::unload<f0905qpa>(); }

void f0906apa::mnuprint_Click() {
    // Names the answer paper as opener, then tells the print form which of the two papers to
    // print.
    m_ctx.setOpener(frmprint::kFormNo, TitleBoxes::kAnswerPaper);
    Forms::show<frmprint>(m_ctx)->setPaper(PrintedPaper::Answer);
}
