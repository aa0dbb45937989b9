#include "frmprint.h"

#include "f0905qpa.h"
#include "f0906apa.h"
#include "paperprint.h"
#include "papertofile.h"
#include "paperscreens.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QShortcut>
#include <cmath>

using namespace plat;

namespace {
const char* const kLabels[4] = {"Select Printer:", "Number Of Copies:", "Lines Per Page:", "Margins:"};
const char* const kMarginTips[4] = {"Top Margin", "Bottom  Margin", "Left  Margin", "Right  Margin"};

void fill(QComboBox* c, int from, int to, const QString& shown) {
    for (int n = from; n <= to; ++n) c->addItem(QString::number(n));
    c->setCurrentIndex(int(c->findText(shown)));
}

constexpr int32_t kMaxCopies = 32767;  // the job's count of copies is a 16-bit number
int16_t marginOf(const QComboBox* c) { return int16_t(qBound(-32768.0, Val(c->currentText()), 32767.0)); }

// The paper as the routines read it: lines ended by CR LF.
QString paperText(const PaperScreen* w) {
    return w ? w->txt1->toPlainText().replace(u'\n', QStringLiteral("\r\n")) : QString();
}
} // namespace

frmprint::frmprint(AppContext& ctx) : m_ctx(ctx) {
    setObjectName(QStringLiteral("frmprint"));
    setWindowTitle(QStringLiteral("DAzirad"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setBackColor(this, QColor(0, 255, 255));
    // Inside the main window it has no caption bar of its own; a frame sets it off the paper.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    for (int i = 0; i < 4; ++i) {
        lbl[size_t(i)] = new QLabel(QString::fromLatin1(kLabels[i]), this);
        lbl[size_t(i)]->setObjectName(controlName("lbl", i));
    }
    for (int i = 0; i < 7; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(controlName("cmb", i));
        c->setEditable(i != 0);
        if (c->isEditable()) nameEditPart(c);
        if (i >= 3) c->setToolTip(QString::fromLatin1(kMarginTips[i - 3]));
        cmb[size_t(i)] = c;
        onChosen(c, [this, i] { cmb_Click(i); });
    }
    const char* const options[2] = {"All Pages", "Page Numbers, Ranges"};
    for (int i = 0; i < 2; ++i) {
        optpage[size_t(i)] = new QRadioButton(QString::fromLatin1(options[i]), this);
        optpage[size_t(i)]->setObjectName(controlName("optpage", i));
        QFont small = optpage[size_t(i)]->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        optpage[size_t(i)]->setFont(small);
        connect(optpage[size_t(i)], &QRadioButton::clicked, this, [this, i] { optpage_Click(i); });
    }
    txtpnos = new QLineEdit(this);
    txtpnos->setObjectName(QStringLiteral("txtpnos"));
    txtpnos->setMaxLength(1000);
    txtpnos->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    txtpnos->setToolTip(QStringLiteral("Example: 1,5,6-10,12"));
    txtpnos->installEventFilter(this);
    // What a screen reader says for each box: the caption beside it, a margin box its tip.
    for (int i = 0; i < 3; ++i) nameAfter(cmb[size_t(i)], lbl[size_t(i)]->text());
    for (int i = 3; i < 7; ++i) nameAfter(cmb[size_t(i)], QString::fromLatin1(kMarginTips[i - 3]).simplified());
    nameAfter(txtpnos, optpage[1]->text());
    cmd = new QPushButton(QStringLiteral("&Print"), this);
    cmd->setObjectName(QStringLiteral("cmd"));
    cmdclose = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    connect(cmd, &QPushButton::clicked, this, &frmprint::cmd_Click);
    connect(cmdclose, &QPushButton::clicked, this, &frmprint::cmdclose_Click);
    // Esc is Cancel, as in any print window; only while the keys are in this one (an open list
    // takes its own Esc first).
    listsTakeTheirEsc(this);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdclose, &QPushButton::click);
    Form_Load();
}

void frmprint::Form_Load() {
    Trapped("10:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const PrintFormLayout l = LayoutPrintForm(sm, screenTwips(), cmb[0]->sizeHint().height() * kTwipsPerPixel);
        m_window = l.window;
        placeTwips(this, l.window);
        for (size_t i = 0; i < 4; ++i) placeTwips(lbl[i], l.lbl[i]);
        for (size_t i = 0; i < 7; ++i) placeTwips(cmb[i], l.cmb[i]);
        for (size_t i = 0; i < 2; ++i) placeTwips(optpage[i], l.optpage[i]);
        placeTwips(txtpnos, l.txtpnos);
        placeTwips(cmd, l.cmd);
        placeTwips(cmdclose, l.cmdclose);
        cmb[0]->addItems(printer().names());
        cmb[0]->setCurrentIndex(cmb[0]->count() > 0 ? 0 : -1);
        fill(cmb[1], 1, 100, QStringLiteral("1"));
        fill(cmb[2], 25, 40, QStringLiteral("30"));
        optpage[0]->setChecked(true);
        optpage_Click(0);
        for (int i = 3; i <= 6; ++i) fill(cmb[size_t(i)], 1, 20, i <= 4 ? QStringLiteral("2") : QStringLiteral("5"));
        return 0;
    });
}

void frmprint::cmb_Click(int index) {
    if (index != 1 && index != 2) return;
    cmd->setEnabled(false);
    if (isNumeric(trimBlanks(cmb[size_t(index)]->currentText()))) cmd->setEnabled(true);
    else say(QStringLiteral("Enter Valid Number"));
}

void frmprint::optpage_Click(int index) {
    if (index == 0) {
        txtpnos->setEnabled(false);
        return;
    }
    txtpnos->clear();
    txtpnos->setEnabled(true);
}

bool frmprint::eventFilter(QObject* watched, QEvent* e) {
    if (watched == txtpnos && e->type() == QEvent::KeyPress && optpage[1]->isChecked()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool allowed = k->key() == Qt::Key_Backspace || t.isEmpty() ||
                             (t.size() == 1 && (t[0].isDigit() || t[0] == u',' || t[0] == u'-'));
        // Said, and the key is still taken.
        if (!allowed) say(QStringLiteral("Enter Valid Number"));
    }
    return QFrame::eventFilter(watched, e);
}

void frmprint::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (m_placed || !sub) return;
    m_placed = true;
    sub->showNormal();
    placeTwips(sub, m_window);
}

void frmprint::showMarginsOnly() {
    cmd->setText(QStringLiteral("PrintToFile"));
    for (QWidget* w : std::initializer_list<QWidget*>{lbl[0], lbl[1], lbl[2], cmb[2], cmb[0], cmb[1], optpage[0],
                                                      optpage[1], txtpnos})
        w->hide();
    m_toFile = true;
}

void frmprint::cmd_Click() {
    Trapped("10:02", trap::silent(), [&]() -> int16_t {
        MarginsRecord margins;
        margins.TopMargin = marginOf(cmb[3]);
        margins.BottomMargin = marginOf(cmb[4]);
        margins.LeftMargin = marginOf(cmb[5]);
        margins.RightMargin = marginOf(cmb[6]);
        f0905qpa* qpa = Forms::find<f0905qpa>();
        if (m_toFile) {
            PaperScreensView screens(m_ctx);
            // DOCUMENTS stands over the paper: this window closes at once, and a window over
            // another goes with it.
            PaperScreen* paper = m_paper == PrintedPaper::Question ? static_cast<PaperScreen*>(qpa)
                                                                  : static_cast<PaperScreen*>(Forms::find<f0906apa>());
            const plat::Opener opener = paper ? plat::Opener(*paper) : plat::Opener(*this);
            PrintPaperToFile(m_ctx, opener, margins, qpa ? qpa->examPath() : QString(), screens);
            cmdclose_Click();
            return 0;
        }
        PrintJobRecord job, list;
        job.Paper = m_paper;
        PaperScreen* paper = job.Paper == PrintedPaper::Question ? static_cast<PaperScreen*>(qpa)
                                                              : static_cast<PaperScreen*>(Forms::find<f0906apa>());
        job.PaperText = rtrimBlanks(paperText(paper));
        if (job.PaperText.isEmpty()) {
            cmdclose_Click();
            return 0;
        }
        // A copies or lines text that is no number leaves the window open and prints nothing; a
        // count of copies out of range ("1e20", "-5") or not whole ("2.5") is refused, never cut or
        // rounded to another count.
        const std::optional<double> typedCopies = numberIn(cmb[1]->currentText());
        const std::optional<int32_t> copies = typedCopies && std::trunc(*typedCopies) == *typedCopies
                                                  ? integerIn(cmb[1]->currentText(), 1, kMaxCopies)
                                                  : std::nullopt;
        const std::optional<double> pageLines = numberIn(cmb[2]->currentText());
        if (!copies) {
            say(QStringLiteral("Enter Valid Number"));
            fail();
        }
        if (!pageLines) fail();
        const QString pageList = trimBlanks(txtpnos->text());
        job.Copies = int16_t(*copies);
        const int32_t lines = roundToInt32(*pageLines);
        job.UsableLines = list.UsableLines =
            int16_t(qBound(-32768, lines - margins.TopMargin - margins.BottomMargin - 1, 32767));
        // Printed into a file, the paper is proposed under its exam's name in its exam's folder.
        const QString pdfName =
            qpa ? PrintedPaperName(PaperScreensView(m_ctx), qpa->examPath(), job.Paper != PrintedPaper::Question) : QString();
        std::unique_ptr<QPrinter> device = printer().open(cmb[0]->currentIndex(), paper->windowTitle(), pdfName);
        if (!device) fail();
        PaperPrintSource source = paper->printSource();
        source.instructions = qpa ? qpa->txthdr1[2]->toPlainText().replace(u'\n', QStringLiteral("\r\n")) : QString();
        PrinterSheet sheet(*device);
        // The lines are fitted to the sheet in its font and orientation, as the job will set them.
        SetupPrinter(sheet);
        PaginatePaper(job, SheetLineFits(sheet, margins, source));
        if (optpage[0]->isChecked()) {
            job.AllPages = 1;
        } else {
            job.AllPages = 0;
            list.PageCount = job.PageCount;
            ParsePageList(pageList, list);
        }
        PrintPaper(list, job, margins, source, sheet);
        cmdclose_Click();
        return 0;
    });
}

void frmprint::cmdclose_Click() {
    Forms::unload(this);
    // Back to the paper that opened it, never to whatever window the work area finds next.
    m_ctx.requestReturn(kFormNo);
}
