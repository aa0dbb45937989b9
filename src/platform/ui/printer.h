#pragma once
// The printer seam: a screen asks for a printer, draws its pages on it and finishes. The
// program chooses the printer in the print dialog; tests print into PDF files.
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>

namespace plat {
class Printer {
public:
    virtual ~Printer() = default;
    // A printer ready for a job of that name; nullptr when the user cancelled or none is there.
    // pdfName: the drive path (no ".pdf") proposed when the job is printed into a file; empty
    // for the dialog's own proposal.
    virtual std::unique_ptr<QPrinter> choose(const QString& jobName, const QString& pdfName = {}) = 0;
    // The printers a print window of our own lists, in the system's order, and the printer of
    // entry `index` of that list ready for a job; nullptr when there is none or it was refused.
    // pdfName: the drive path (no ".pdf") a job printed into a file is proposed under; empty for
    // the job's name in the printed-papers folder. The file's document title is the proposed name.
    virtual QStringList names() { return {}; }
    virtual std::unique_ptr<QPrinter> open(int index, const QString& jobName, const QString& pdfName = {}) {
        (void)index;
        (void)jobName;
        (void)pdfName;
        return nullptr;
    }
};

// Puts a job's output where it belongs once the job has ended: a PDF file printed beside its
// name takes that name; any other printer has nothing to do. False, with why, when the file
// could not be put in place (the file that stood there is as it was).
bool finishJob(QPrinter& printer, QString* why = nullptr);

// The printer in force: the print dialog once the desktop is installed, else none (every
// job is cancelled).
Printer& printer();
void installPrinter(std::shared_ptr<Printer> p);

// The dialog of the desktop.
// names(): the system's printers, then one entry that prints into a PDF file whose name is
// asked through the dialog seam, proposed as pdfName gives it and kept in its folder; a file
// that is there already is replaced only when the user says Yes, else another name is asked.
class DialogPrinter : public Printer {
public:
    std::unique_ptr<QPrinter> choose(const QString& jobName, const QString& pdfName = {}) override;
    QStringList names() override;
    std::unique_ptr<QPrinter> open(int index, const QString& jobName, const QString& pdfName = {}) override;
};
inline constexpr const char* kPdfPrinterName = "PDF file";

// Prints an image of a window: at the given zoom of its size on screen (15 twips a pixel, 1440
// twips an inch), made smaller still if the page is too small. False when the printer failed.
bool printImage(QPrinter& printer, const QImage& image, double zoomPercent);
}
