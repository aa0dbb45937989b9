#pragma once
// What the paper routines need of the papers' windows. The windows implement these; the
// routines never name a window.
#include "platform/shownrecord.h"
#include "platform/twips.h"
#include "suite/selection.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AppContext;
class FileList;

// The exam paper menu's two chains of lists. The paper chain chooses the paper (class,
// subject, test type, set, exam); the question chain the questions to place (its own class
// and subject lists, then lesson, menu and question number).
class PaperChainView {
public:
    enum Box { cmbclass1, cmbsub1, cmbetype, cmbeset, cmbeno, cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno };
    virtual ~PaperChainView() = default;
    // The box's text as it stands (untrimmed).
    virtual QString text(Box box) const = 0;
    // The chosen entry's position from 0; -1 when none is chosen.
    virtual int listIndex(Box box) const = 0;
    // Appends an entry (sorted lists keep their own order).
    virtual void addItem(Box box, const QString& item) = 0;
};

// The question-paper and answer-paper windows as the paper routines reach them.
class PaperFormsView {
public:
    virtual ~PaperFormsView() = default;
    // The exam the question paper on screen was generated for (class and subject items, test
    // type, set and paper number); none before a generation.
    virtual std::optional<SelectionRecord> paperSelection() const = 0;
    // Unload the window; throws RoutineFailure when it cannot be closed.
    virtual void unloadQuestionPaper() = 0;
    virtual void unloadAnswerPaper() = 0;
};

// The HEADINGS OF THE QUESTIONS form as the headings routines reach it.
class HeadingsView {
public:
    virtual ~HeadingsView() = default;
    virtual QString classFolder() const = 0;                    // txtcfolder
    virtual void addHeading(int list, const QString& item) = 0;  // cmb1(list)
    virtual QString headingCode() const = 0;                    // txtacode
    virtual QString headingText() const = 0;                    // txthdg
    virtual QString headingFontName() const = 0;                // txthdg's font
    virtual double headingFontSize() const = 0;                 // in points
};

// What the exam paper menu does with the two paper windows beyond the routines' view: the
// boxes it writes, where it shows them, and the generation of their texts (GeneratdAzirad).
// The papers' windows library implements it and installs it with SetPaperWindows.
struct PaperRecord;
struct PaperHeadingsRecord;
struct MissedQuestion;
class PaperGrid;
class PaperWindowsView : public PaperFormsView {
public:
    virtual void setPaperSelection(const SelectionRecord& s) = 0;
    virtual QString questionTitle() const = 0;                  // f0905qpa txthdr1(1)
    virtual void setQuestionTitle(const QString& text) = 0;
    virtual void setInstructions(const QString& text) = 0;      // f0905qpa txthdr1(2)
    virtual QString answerTitle() const = 0;                    // f0906apa txthdr1
    virtual void setAnswerTitle(const QString& text) = 0;
    virtual void setExamPath(const QString& text) = 0;          // f0905qpa examPath()
    // The exam's title file as the question paper shows its texts (record 1 as read), and the
    // exam menu's title, which its title box shows in front of the stored title: its Save
    // writes over these only.
    virtual void setStoredTexts(const QString& examTitle, const plat::ShownRecord& shown) {
        (void)examTitle;
        (void)shown;
    }
    // Shows both windows where they can be read whole: each as large as the work area, framed
    // so it can be moved, resized and brought in front of the other, the question paper in
    // front with the answer paper's caption showing behind it.
    virtual void showPapers() = 0;
    // The windows back in front after a window they opened closed: `front` (the question
    // paper's or the answer paper's form number) before the other. Nothing when not open.
    virtual void bringBack(int32_t front) = 0;
    // The hidden "&OpenQuestionPaper" and "OpenAnswerPaper": one window maximised.
    virtual void showQuestionPaperMaximised() = 0;
    virtual void showAnswerPaperMaximised() = 0;
    // GeneratdAzirad: both papers' texts from the paper and its headings, reading the menu's
    // numbering styles, PO codes and lesson cells from its grid and the class and subject from
    // its chain; the questions it did not find go into `missed`, which it empties first. 0, or
    // 1 on error or when `progress` stopped it (the papers then keep what they held).
    // The lessons' lists it reads are noted in `opened`.
    virtual int16_t generate(FileList& opened, const PaperRecord& paper, const PaperHeadingsRecord& headings,
                             const PaperGrid& grid, const PaperChainView& menu, QList<MissedQuestion>& missed,
                             const std::function<bool(int done, int placed)>& progress) = 0;
};
// The paper windows as installed in the context's slot; null until some are.
void SetPaperWindows(AppContext& ctx, std::shared_ptr<PaperWindowsView> windows);
PaperWindowsView* PaperWindows(AppContext& ctx);
