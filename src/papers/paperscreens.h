#pragma once
// The paper windows as the exam paper menu and the paper routines reach them, and the printer
// sheet the paper printing draws on.
#include "m0905qpa.h"
#include "paperprint.h"
#include "paperviews.h"

#include <QPrinter>

class AppContext;

// The QUESTION PAPER and ANSWER PAPER windows as the menu and generation reach them; each
// window is loaded at its first use. It keeps no state of its own: whoever needs one holds one.
class PaperScreensView : public PaperWindowsView, public PaperTextsView {
public:
    // ctx: the context the windows are made with.
    explicit PaperScreensView(AppContext& ctx) : m_ctx(ctx) {}
    std::optional<SelectionRecord> paperSelection() const override;
    void unloadQuestionPaper() override;
    void unloadAnswerPaper() override;
    void setPaperSelection(const SelectionRecord& s) override;
    QString questionTitle() const override;
    void setQuestionTitle(const QString& text) override;
    void setInstructions(const QString& text) override;
    QString answerTitle() const override;
    void setAnswerTitle(const QString& text) override;
    void setExamPath(const QString& text) override;
    void setStoredTexts(const QString& examTitle, const plat::ShownRecord& shown) override;
    void showPapers() override;
    void bringBack(int32_t front) override;
    void showQuestionPaperMaximised() override;
    void showAnswerPaperMaximised() override;
    int16_t generate(FileList& opened, const PaperRecord& paper, const PaperHeadingsRecord& headings,
                     const PaperGrid& grid, const PaperChainView& menu, QList<MissedQuestion>& missed,
                     const GenerationProgress& progress) override;
    QString paperText(PaperTextsView::Paper p) const override;
    void setPaperText(PaperTextsView::Paper p, const QString& text) override;
    void setInfo(PaperTextsView::Paper p, int i, const QString& text) override;

private:
    AppContext& m_ctx;
};
// The windows go behind PaperWindows(ctx), for the exam paper menu.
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
    double columnsOf(const QString& text) override;
    void newSheet() override;
    void endJob() override;
    void abortJob() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
