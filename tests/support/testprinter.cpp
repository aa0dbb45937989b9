/*
 * Gives each job that is not cancelled a PDF printer with a numbered file, from job1.pdf; a
 * cancelled choice still adds to `proposed`.
 */
#include "testprinter.h"

std::unique_ptr<QPrinter> PdfPrinter::choose(const QString& jobName, const QString& pdfName) {
    proposed << pdfName;
    if (m_cancel) {
        m_cancel = false;
        return nullptr;
    }
    jobs << jobName;
    auto p = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    files << m_folder + QStringLiteral("/job%1.pdf").arg(files.size() + 1);
    p->setOutputFileName(files.last());
    p->setDocName(jobName);
    return p;
}
