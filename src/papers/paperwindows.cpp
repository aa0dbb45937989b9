#include "paperwindows.h"

#include "f0905qpa.h"
#include "f0906apa.h"
#include "formats/formatwidgets.h"
#include "paperlayouts.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "suite/mtrap.h"

#include <QMdiSubWindow>
#include <QPainter>

using namespace plat;

namespace {
PaperScreen* screenOf(PaperFormsView::Paper p) {
    if (p == PaperFormsView::QuestionPaper) return Forms::get<f0905qpa>();
    return Forms::get<f0906apa>();
}

QWidget* frameOf(QWidget* w) {
    return qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
}

class Windows : public PaperFormsView {
public:
    QString txttmp(int i) const override { return Forms::get<f0905qpa>()->txttmp.at(size_t(i))->text(); }
    void unloadQuestionPaper() override { Forms::unload<f0905qpa>(); }
    void unloadAnswerPaper() override { Forms::unload<f0906apa>(); }
    void setTxttmp(int i, const QString& text) override { Forms::get<f0905qpa>()->txttmp.at(size_t(i))->setText(text); }
    void setTxtpath(const QString& text) override { Forms::get<f0905qpa>()->txtpath->setText(text); }
    QString heading(Heading h) const override { return box(h)->toPlainText().replace(u'\n', QStringLiteral("\r\n")); }
    void setHeading(Heading h, const QString& text) override {
        QTextEdit* b = box(h);
        QString shown = text;
        b->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The titles stand centred over the paper; the instructions read from the left.
        if (h != Instructions) {
            b->selectAll();
            b->setAlignment(Qt::AlignCenter);
            b->moveCursor(QTextCursor::Start);
        }
    }
    QString paperText(Paper p) const override {
        return screenOf(p)->txt1->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    }
    void setPaperText(Paper p, const QString& text) override { screenOf(p)->setPaperText(text); }
    void setInfo(Paper p, int i, const QString& text) override { screenOf(p)->txthdr.at(size_t(i))->setText(text); }
    void showPaper(Paper p) override {
        PaperScreen* s = screenOf(p);
        Forms::showForm(s);
        frameOf(s)->showMaximized();
    }
    void showBothPapers() override {
        const auto places = BothPapersPlaces(screenTwips());
        PaperScreen* screens[2] = {screenOf(QuestionPaper), screenOf(AnswerPaper)};
        for (size_t i = 0; i < 2; ++i) {
            Forms::showForm(screens[i]);
            frameOf(screens[i])->showNormal();
            placeTwips(frameOf(screens[i]), places[i]);
        }
    }

private:
    static QTextEdit* box(Heading h) {
        if (h == AnswerTitle) return Forms::get<f0906apa>()->txthdr1;
        return Forms::get<f0905qpa>()->txthdr1.at(h == QuestionTitle ? 1 : 2);
    }
};
} // namespace

PaperFormsView& PaperWindows() {
    static Windows w;
    return w;
}

void InstallPaperWindows(AppContext&) {}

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

void PrinterSheet::newSheet() {
    if (m->begun && !m->printer.newPage()) fail(QStringLiteral("No new sheet"));
}

void PrinterSheet::endJob() {
    if (m->begun && !m->painter.end()) fail(QStringLiteral("The job was not finished"));
}

void PrinterSheet::abortJob() {
    if (m->begun) m->printer.abort();
}
