#pragma once
// The printer seam: a screen asks for a printer, draws its pages on it and finishes. The
// program chooses the printer in the print dialog; tests print into PDF files.
#include <QPrinter>
#include <QString>
#include <memory>

namespace plat {
class Printer {
public:
    virtual ~Printer() = default;
    // A printer ready for a job of that name; nullptr when the user cancelled or none is there.
    virtual std::unique_ptr<QPrinter> choose(const QString& jobName) = 0;
};

// The printer in force: the print dialog once the desktop is installed, else none (every
// job is cancelled).
Printer& printer();
void installPrinter(std::shared_ptr<Printer> p);

// The dialog of the desktop.
class DialogPrinter : public Printer {
public:
    std::unique_ptr<QPrinter> choose(const QString& jobName) override;
};

// Prints an image of a window: at the given zoom of its size on screen (15 twips a pixel, 1440
// twips an inch), made smaller still if the page is too small. False when the printer failed.
bool printImage(QPrinter& printer, const QImage& image, double zoomPercent);
}
