#include "paperscreens.h"

#include "f0905qpa.h"
#include "f0906apa.h"
#include "formats/formatwidgets.h"
#include "formats/mtitles.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "suite/appcontext.h"
#include "suite/mtrap.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QFontMetricsF>
#include <QPainter>

using namespace plat;

namespace {
PaperScreen* screenOf(AppContext& ctx, PaperTextsView::Paper p) {
    if (p == PaperTextsView::QuestionPaper) return Forms::get<f0905qpa>(ctx);
    return Forms::get<f0906apa>(ctx);
}

QWidget* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w; }

QString withCrLf(QString text) { return text.replace(u'\n', QStringLiteral("\r\n")); }

// A heading box shows line breaks as typed; the titles stand centred over the paper.
void setHeading(QTextEdit* b, QString text, bool centred) {
    b->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (!centred) return;
    b->selectAll();
    b->setAlignment(Qt::AlignCenter);
    b->moveCursor(QTextCursor::Start);
}

void showMaximised(PaperScreen* s) {
    Forms::showForm(s);
    frameOf(s)->showMaximized();
}
} // namespace

std::optional<SelectionRecord> PaperScreensView::paperSelection() const { return Forms::get<f0905qpa>(m_ctx)->selection(); }
void PaperScreensView::unloadQuestionPaper() {
    // A new generation shows the exam's stored title and instructions again.
    if (f0905qpa* q = Forms::find<f0905qpa>()) q->keepTexts();
    Forms::unload<f0905qpa>();
}
void PaperScreensView::unloadAnswerPaper() { Forms::unload<f0906apa>(); }
void PaperScreensView::setPaperSelection(const SelectionRecord& s) { Forms::get<f0905qpa>(m_ctx)->setSelection(s); }
QString PaperScreensView::questionTitle() const { return withCrLf(Forms::get<f0905qpa>(m_ctx)->txthdr1[1]->toPlainText()); }
void PaperScreensView::setQuestionTitle(const QString& text) {
    f0905qpa* q = Forms::get<f0905qpa>(m_ctx);
    setHeading(q->txthdr1[1], text, true);
    q->keepTexts();
}
void PaperScreensView::setInstructions(const QString& text) {
    f0905qpa* q = Forms::get<f0905qpa>(m_ctx);
    setHeading(q->txthdr1[2], text, false);
    q->keepTexts();
}
QString PaperScreensView::answerTitle() const { return withCrLf(Forms::get<f0906apa>(m_ctx)->txthdr1->toPlainText()); }
void PaperScreensView::setAnswerTitle(const QString& text) { setHeading(Forms::get<f0906apa>(m_ctx)->txthdr1, text, true); }
void PaperScreensView::setExamPath(const QString& text) { Forms::get<f0905qpa>(m_ctx)->setExamPath(text); }
void PaperScreensView::setStoredTexts(const QString& examTitle, const plat::ShownRecord& shown) {
    Forms::get<f0905qpa>(m_ctx)->setStoredTexts(examTitle, shown);
}

void PaperScreensView::showPapers() {
    // Cascaded by one caption: each window nearly fills the work area, and the one behind
    // shows its caption, where a click brings it in front.
    PaperScreen* const order[] = {screenOf(m_ctx, AnswerPaper), screenOf(m_ctx, QuestionPaper)};
    for (int i = 0; i < 2; ++i) {
        PaperScreen* s = order[i];
        Forms::showForm(s);
        QWidget* frame = frameOf(s);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
            sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
            sub->showNormal();
            const QSize area = sub->mdiArea() ? sub->mdiArea()->viewport()->size() : sub->size();
            const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
            sub->setGeometry(i * step, i * step, qMax(area.width() - step, 200), qMax(area.height() - step, 200));
        } else {
            frame->showNormal();
            if (const QScreen* sc = frame->screen()) {
                const QRect r = sc->availableGeometry();
                const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
                frame->setGeometry(r.x() + i * step, r.y() + i * step, r.width() - step, r.height() - step);
            }
        }
        Forms::showForm(s);
    }
}

void PaperScreensView::bringBack(int32_t front) {
    auto* question = Forms::find<f0905qpa>();
    auto* answer = Forms::find<f0906apa>();
    PaperScreen* order[2] = {answer, question};
    if (front == TitleBoxes::kAnswerPaper) std::swap(order[0], order[1]);
    for (PaperScreen* s : order)
        if (s) Forms::showForm(s);
}

void PaperScreensView::showQuestionPaperMaximised() { showMaximised(screenOf(m_ctx, QuestionPaper)); }
void PaperScreensView::showAnswerPaperMaximised() { showMaximised(screenOf(m_ctx, AnswerPaper)); }

int16_t PaperScreensView::generate(FileList& opened, const PaperRecord& paper, const PaperHeadingsRecord& headings,
                                   const PaperGrid& grid, const PaperChainView& menu, QList<MissedQuestion>& missed,
                                   const GenerationProgress& progress) {
    return GeneratdAzirad(opened, paper, headings, grid, menu, *this, missed, progress);
}

QString PaperScreensView::paperText(PaperTextsView::Paper p) const { return withCrLf(screenOf(m_ctx, p)->txt1->toPlainText()); }
void PaperScreensView::setPaperText(PaperTextsView::Paper p, const QString& text) { screenOf(m_ctx, p)->setPaperText(text); }
void PaperScreensView::setInfo(PaperTextsView::Paper p, int i, const QString& text) {
    screenOf(m_ctx, p)->txthdr.at(size_t(i))->setText(text);
}

void InstallPaperWindows(AppContext& ctx) {
    auto view = std::make_shared<PaperScreensView>(ctx);
    SetPaperWindows(ctx, view);
    QObject::connect(&ctx, &AppContext::returnRequested, &ctx, [view](int32_t formNo) {
        if (formNo == TitleBoxes::kQuestionPaper || formNo == TitleBoxes::kAnswerPaper) view->bringBack(formNo);
    });
}

struct PrinterSheet::Impl {
    explicit Impl(QPrinter& p) : printer(p) {}
    QPrinter& printer;
    QPainter painter;
    int across = 80, down = 80;
    QFont font;
    bool begun = false;
};

PrinterSheet::PrinterSheet(QPrinter& printer) : m(std::make_unique<Impl>(printer)) {}

PrinterSheet::~PrinterSheet() {
    if (m->painter.isActive()) m->painter.end();
}

void PrinterSheet::setPortrait() {
    if (!m->printer.setPageOrientation(QPageLayout::Portrait)) fail(QStringLiteral("Orientation refused"));
}

void PrinterSheet::setColour() { m->printer.setColorMode(QPrinter::Color); }

void PrinterSheet::setScale(int across, int down) {
    if (across <= 0 || down <= 0) fail(QStringLiteral("No scale"));
    m->across = across;
    m->down = down;
}

void PrinterSheet::setFont(const QString& name, double points, bool italic) {
    fmtui::InstallFontFaces();
    m->font = QFont(name);
    m->font.setPointSizeF(points);
    m->font.setItalic(italic);
}

void PrinterSheet::printLine(int x, int y, const QString& text) {
    if (!m->begun) {
        if (!m->painter.begin(&m->printer)) fail(QStringLiteral("The printer refused the job"));
        m->begun = true;
    }
    m->painter.setFont(m->font);
    const QRectF page = m->printer.pageLayout().paintRectPixels(m->printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    // A position is the top of its line, as the grid's rows count from the top edge.
    const QPointF at(area.width() * x / m->across, area.height() * y / m->down);
    m->painter.drawText(at + QPointF(0, m->painter.fontMetrics().ascent()), text);
}

double PrinterSheet::columnsOf(const QString& text) {
    const QRectF page = m->printer.pageLayout().paintRectPixels(m->printer.resolution());
    if (page.width() <= 0) fail(QStringLiteral("No printable area"));
    // Measured on the printer as the painter draws on it, in the font it draws in.
    const QFontMetricsF metrics(m->font, &m->printer);
    return metrics.horizontalAdvance(text) * m->across / page.width();
}

void PrinterSheet::newSheet() {
    if (m->begun && !m->printer.newPage()) fail(QStringLiteral("No new sheet"));
}

void PrinterSheet::endJob() {
    if (!m->begun) return;
    if (!m->painter.end()) fail(QStringLiteral("The job was not finished"));
    // A file printed into is in place before the job is reported done; if not, the user is told why.
    QString why;
    if (!finishJob(m->printer, &why)) {
        say(why);
        fail(why);
    }
}

void PrinterSheet::abortJob() {
    if (m->begun) m->printer.abort();
}
