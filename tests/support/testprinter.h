#pragma once
// The printer double: every job goes into a PDF file of its own in a folder the test names;
// cancel() makes the next choice a cancelled print dialog.
#include "platform/ui/printer.h"

#include <QStringList>

class PdfPrinter : public plat::Printer {
public:
    explicit PdfPrinter(QString folder) : m_folder(std::move(folder)) {}
    std::unique_ptr<QPrinter> choose(const QString& jobName) override;
    // One printer, "PDF", printing as choose() does.
    QStringList names() override { return {QStringLiteral("PDF")}; }
    std::unique_ptr<QPrinter> open(int index, const QString& jobName, const QString& = {}) override {
        return index == 0 ? choose(jobName) : nullptr;
    }
    void cancel() { m_cancel = true; }
    QStringList files;  // one a job, in order
    QStringList jobs;

private:
    QString m_folder;
    bool m_cancel = false;
};

// Installs a printer double for a test's life and takes it away after.
struct PrinterScope {
    explicit PrinterScope(std::shared_ptr<plat::Printer> p) { plat::installPrinter(std::move(p)); }
    ~PrinterScope() { plat::installPrinter(nullptr); }
};
