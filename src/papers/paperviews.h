#pragma once
// What the paper routines need of the papers' windows. The windows implement these; the
// routines never name a window.
#include <QString>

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

// The paper text boxes hold at most this many characters; a longer text is cut.
inline constexpr int kPaperTextLength = 50000;

// The question-paper and answer-paper windows as the paper routines reach them.
class PaperFormsView {
public:
    virtual ~PaperFormsView() = default;
    // The question-paper window's hidden box txttmp(i), i = 0 to 4: class item, subject item,
    // test type, set number and paper number.
    virtual QString txttmp(int i) const = 0;
    // Unload the window; throws RoutineFailure when it cannot be closed.
    virtual void unloadQuestionPaper() = 0;
    virtual void unloadAnswerPaper() = 0;

    // What the exam paper menu and the generation write. A window is loaded at its first use.
    enum Paper { QuestionPaper, AnswerPaper };
    // txttmp(i) and txtpath of the question paper.
    virtual void setTxttmp(int i, const QString& text) = 0;
    virtual void setTxtpath(const QString& text) = 0;
    // The heading boxes: txthdr1(1) and txthdr1(2) of the question paper, txthdr1 of the answer paper.
    enum Heading { QuestionTitle, Instructions, AnswerTitle };
    virtual QString heading(Heading h) const = 0;
    virtual void setHeading(Heading h, const QString& text) = 0;
    // The paper text txt1 (a text beyond 50,000 characters is cut) and the pupil boxes txthdr(i).
    virtual QString paperText(Paper p) const = 0;
    virtual void setPaperText(Paper p, const QString& text) = 0;
    virtual void setInfo(Paper p, int i, const QString& text) = 0;
    // "&OpenQuestionPaper" / "OpenAnswerPaper": maximised and shown; "&OpenBothPapers": both
    // side by side, each a fifth of the display wide and a quarter high.
    virtual void showPaper(Paper p) = 0;
    virtual void showBothPapers() = 0;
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
