#pragma once
// The paper windows as the exam paper menu and the paper routines reach them, and the printer
// sheet the paper printing draws on.
#include "paperprint.h"
#include "paperviews.h"

#include <QPrinter>

class AppContext;

// The QUESTION PAPER and ANSWER PAPER windows behind PaperFormsView; each is loaded at its first use.
PaperFormsView& PaperWindows();
// Nothing to connect yet: the exam paper menu opens the windows through PaperWindows().
void InstallPaperWindows(AppContext& ctx);

// PaperSheet on a QPrinter: the 80 by 80 grid mapped onto the printable area. The page is
// begun at the first line, so an empty job never reaches the printer.
class PrinterSheet : public PaperSheet {
public:
    explicit PrinterSheet(QPrinter& printer);
    ~PrinterSheet() override;
    void setPortrait() override;
    void setColour() override;
    void setScale(int across, int down) override;
    void setFont(const QString& name, double points, bool italic) override;
    void printLine(int x, int y, const QString& text) override;
    void newSheet() override;
    void endJob() override;
    void abortJob() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
