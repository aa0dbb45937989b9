#include "printer.h"

#include "platform/twips.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>

namespace plat {
namespace {
class NoPrinter : public Printer {
public:
    std::unique_ptr<QPrinter> choose(const QString&) override { return nullptr; }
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
