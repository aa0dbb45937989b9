#include "printer.h"

#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/twips.h"
#include "platform/vbtext.h"

#include <QImage>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace plat {
namespace {
class NoPrinter : public Printer {
public:
    std::unique_ptr<QPrinter> choose(const QString&) override { return nullptr; }
};

// The "PDF file" printer: the pages go to a file beside the one named, which takes its place
// only once the job has ended well; a cancelled or failed job leaves an existing PDF whole.
class PdfFilePrinter : public QPrinter {
public:
    explicit PdfFilePrinter(const QString& target) : QPrinter(QPrinter::HighResolution), m_file(target) {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(m_file.path());
    }
    ~PdfFilePrinter() override {
        if (printerState() == QPrinter::Error || printerState() == QPrinter::Aborted || m_file.path().isEmpty()) return;
        QString why;
        // Nothing printed (the job never began) leaves nothing to tell.
        if (QFileInfo(m_file.path()).size() > 0 && !m_file.finish(&why)) say(why);
    }

private:
    BesideFile m_file;
};

std::shared_ptr<Printer>& current() {
    static std::shared_ptr<Printer> p = std::make_shared<NoPrinter>();
    return p;
}
} // namespace

Printer& printer() { return *current(); }
void installPrinter(std::shared_ptr<Printer> p) { current() = p ? std::move(p) : std::make_shared<NoPrinter>(); }

std::unique_ptr<QPrinter> DialogPrinter::choose(const QString& jobName) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setDocName(jobName);
    QPrintDialog dialog(p.get());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return p;
}

QStringList DialogPrinter::names() {
    return QPrinterInfo::availablePrinterNames() << QString::fromLatin1(kPdfPrinterName);
}

std::unique_ptr<QPrinter> DialogPrinter::open(int index, const QString& jobName) {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (index >= 0 && index < printers.size()) {
        auto p = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printers[index]), QPrinter::HighResolution);
        p->setDocName(jobName);
        return p;
    }
    if (index != printers.size()) return nullptr;
    // The typed name stays one file name inside the printed-papers folder.
    const std::optional<QString> name = dialogs().inputBox(QStringLiteral("PDF File Name:"), jobName, jobName);
    if (!name || !isSafeName(*name)) {
        if (name && !trimBlanks(*name).isEmpty()) say(unsafeNameMessage(*name));
        return nullptr;
    }
    const QString folder = hostPath(QStringLiteral("C:\\quenbar\\11Papers"));
    if (folder.isEmpty() || !QDir().mkpath(folder)) return nullptr;
    QString file = trimBlanks(*name);
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
    auto p = std::make_unique<PdfFilePrinter>(QDir(folder).filePath(file));
    p->setDocName(jobName);
    return p;
}

bool printImage(QPrinter& printer, const QImage& image, double zoomPercent) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The image's size on paper: its pixels as twips, twips as inches, at the zoom.
    const double inch = printer.resolution() * zoomPercent / 100.0;
    QSizeF size(image.width() * kTwipsPerPixel / 1440.0 * inch, image.height() * kTwipsPerPixel / 1440.0 * inch);
    if (size.width() > page.width() || size.height() > page.height()) size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), image);
    return painter.end();
}
} // namespace plat
