#pragma once
// The printer double: every job goes into a PDF file of its own in a folder the test names;
// cancel() makes the next choice a cancelled print dialog.
#include "platform/ui/printer.h"

#include <QStringList>
#include <functional>

class PdfPrinter : public plat::Printer {
public:
    explicit PdfPrinter(QString folder) : m_folder(std::move(folder)) {}
    std::unique_ptr<QPrinter> choose(const QString& jobName, const QString& pdfName = {}) override;
    // One printer, "PDF", printing as choose() does.
    QStringList names() override { return {QStringLiteral("PDF")}; }
    std::unique_ptr<QPrinter> open(int index, const QString& jobName, const QString& = {}) override {
        return index == 0 ? choose(jobName) : nullptr;
    }
    void cancel() { m_cancel = true; }
    QStringList files;  // one a job, in order
    QStringList jobs;
    QStringList proposed;  // the PDF name each choice proposed

private:
    QString m_folder;
    bool m_cancel = false;
};

// How a PDF that Qt wrote holds its document title: "/Title (" and the title in UTF-16 with its mark.
inline QByteArray pdfTitleEntry(const QString& title) {
    QByteArray out("/Title (\xfe\xff");
    for (QChar c : title) out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return out + ')';
}

// A print dialog's answer (ScriptedDialogs::print): the printer chosen is a PDF file at this host path.
inline std::function<bool(QPrinter&)> choosePdfFile(const QString& hostFile) {
    return [hostFile](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(hostFile);
        return true;
    };
}

// Installs a printer double for a test's life and takes it away after.
struct PrinterScope {
    explicit PrinterScope(std::shared_ptr<plat::Printer> p) { plat::installPrinter(std::move(p)); }
    ~PrinterScope() { plat::installPrinter(nullptr); }
};
