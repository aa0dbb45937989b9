#include "printer.h"

#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/twips.h"
#include "platform/vbtext.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

namespace plat {
namespace {
class NoPrinter : public Printer {
public:
    std::unique_ptr<QPrinter> choose(const QString&, const QString&) override { return nullptr; }
};

// The "PDF file" printer: the pages go to a file beside the one named, which takes its place
// only once the job has ended well; a cancelled or failed job leaves an existing PDF whole.
class PdfFilePrinter : public QPrinter {
public:
    // shown: the file's drive path, as messages name it.
    PdfFilePrinter(const QString& target, QString shown) : QPrinter(QPrinter::HighResolution), m_file(target), m_shown(std::move(shown)) {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(m_file.path());
    }
    ~PdfFilePrinter() override {
        if (m_done || printerState() == QPrinter::Error || printerState() == QPrinter::Aborted || m_file.path().isEmpty()) return;
        QString why;
        // Nothing printed (the job never began) leaves nothing to tell.
        if (QFileInfo(m_file.path()).size() > 0 && !finish(&why)) say(why);
    }
    bool finish(QString* why) {
        if (m_done) return true;
        QString cause;
        if (m_file.path().isEmpty() || QFileInfo(m_file.path()).size() <= 0) {
            cause = QStringLiteral("Nothing was printed into %1").arg(m_shown);
        } else if (QFileInfo(m_file.target()).isDir()) {
            cause = QStringLiteral("The PDF file was not written: a folder stands at %1").arg(m_shown);
        } else if (QString error; !(m_done = m_file.finish(&error))) {
            cause = QStringLiteral("The PDF file was not written: %1 (%2)").arg(m_shown, error);
        }
        if (m_done) return true;
        m_file.cancel();
        if (why) *why = cause;
        return false;
    }

private:
    BesideFile m_file;
    QString m_shown;
    bool m_done = false;
};

// A name beside `name` (no extension) that no PDF in the folder has yet: "name (2)", "name (3)"...
QString freePdfName(const QString& folder, const QString& name) {
    for (int n = 2; n < 1000; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (!QFileInfo::exists(hostPath(folder + u'\\' + candidate + QStringLiteral(".pdf")))) return candidate;
    }
    return name;
}

std::shared_ptr<Printer>& current() {
    static std::shared_ptr<Printer> p = std::make_shared<NoPrinter>();
    return p;
}
} // namespace

bool finishJob(QPrinter& printer, QString* why) {
    auto* pdf = dynamic_cast<PdfFilePrinter*>(&printer);
    return !pdf || pdf->finish(why);
}

Printer& printer() { return *current(); }
void installPrinter(std::shared_ptr<Printer> p) { current() = p ? std::move(p) : std::make_shared<NoPrinter>(); }

std::unique_ptr<QPrinter> DialogPrinter::choose(const QString& jobName, const QString& pdfName) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setDocName(jobName);
    // The dialog's file printer proposes this file (else the job's name in the working folder).
    // Only a place where a file or nothing stands: the dialog's writer would wait for ever on a pipe.
    if (const QString proposed = trimBlanks(pdfName); !proposed.isEmpty()) {
        const QString host = hostPath(proposed + QStringLiteral(".pdf"));
        const bool free = LibraryFile(proposed + QStringLiteral(".pdf")).refusal().isEmpty();
        if (free && !host.isEmpty() && QDir().mkpath(QFileInfo(host).path())) p->setOutputFileName(host);
    }
    // Through the dialog seam, as every box: a test answers it.
    if (!dialogs().printDialog(*p, jobName)) return nullptr;
    return p;
}

QStringList DialogPrinter::names() {
    return QPrinterInfo::availablePrinterNames() << QString::fromLatin1(kPdfPrinterName);
}

std::unique_ptr<QPrinter> DialogPrinter::open(int index, const QString& jobName, const QString& pdfName) {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (index >= 0 && index < printers.size()) {
        auto p = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printers[index]), QPrinter::HighResolution);
        p->setDocName(jobName);
        return p;
    }
    if (index != printers.size()) return nullptr;
    QString proposed = trimBlanks(pdfName);
    if (proposed.isEmpty()) proposed = QStringLiteral("C:\\quenbar\\11Papers\\") + jobName;
    const QString folder = proposed.left(qMax<qsizetype>(0, proposed.lastIndexOf(u'\\')));
    QString name = proposed.mid(folder.size() + 1);
    for (;;) {
        // The typed name stays one file name inside the folder.
        const std::optional<QString> typed = dialogs().inputBox(QStringLiteral("PDF File Name:"), jobName, name);
        if (!typed || !isSafeName(*typed)) {
            if (typed && !trimBlanks(*typed).isEmpty()) say(unsafeNameMessage(*typed));
            return nullptr;
        }
        QString file = trimBlanks(*typed);
        if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
        const QString shown = folder + u'\\' + file;
        // A link out of the drive, or a pipe, where the file should be is said, and nothing is
        // printed; a folder there is said once the pages are printed (it may be emptied meanwhile).
        if (const LibraryFile place(shown); !place.refusal().isEmpty() && !QFileInfo(hostPath(shown)).isDir()) {
            QString why = place.refusal();
            why[0] = why[0].toLower();
            say(QStringLiteral("The PDF file was not written: ") + why);
            return nullptr;
        }
        const QString target = hostPath(shown);
        if (target.isEmpty() || !QDir().mkpath(QFileInfo(target).path())) return nullptr;
        const QFileInfo there(target);
        // Another paper's PDF is never replaced unasked; No offers a name that is free.
        if ((!there.exists() && !there.isSymLink()) ||
            askYesNo(shown + QStringLiteral(" Already Exists. Do You Want To Replace It?"))) {
            auto p = std::make_unique<PdfFilePrinter>(target, shown);
            // The file's title names what it holds: the paper's name as proposed.
            p->setDocName(proposed.mid(folder.size() + 1));
            return p;
        }
        name = freePdfName(folder, file.chopped(4));
    }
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
