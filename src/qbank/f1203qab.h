#pragma once
// PREPARATION FOR EXAMINATION: a pupil steps through the stored questions of a subject's lessons,
// menu by menu, with the answer shown or hidden for a typed-answer check.
#include "books/booklists.h"
#include "qablayouts.h"
#include "qbankcounts.h"
#include "revisionstepper.h"
#include "suite/appcontext.h"
#include "platform/ui/clicklabel.h"
#include "suite/selection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>

class f1201act;

class f1203qab : public QMainWindow, public LessonRangeBoxes {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    // Over the window that opens it, and gone with it (Forms::showOver).
    static constexpr bool kOverOpener = true;
    explicit f1203qab(AppContext& ctx);
    ~f1203qab() override;

    QWidget* body;
    QPlainTextEdit* txtmsg;
    std::array<QPlainTextEdit*, 4> txtmsg1{};
    QPlainTextEdit* txtdsp;
    QComboBox* cmbans;
    QCheckBox* chkrevision;
    QCheckBox* chkimp;
    QCheckBox* chkmenuq;
    QFrame* Shape1;
    ClickLabel* txttest;
    ClickLabel* lblnext;
    QComboBox* cmbuno;
    QComboBox* cmbuno2;
    QComboBox* cmbmenu;
    QComboBox* cmbqno;
    QComboBox* cmbqbindx;
    QComboBox* cmbtmenu;
    QLabel* picright;
    QLabel* lblles;
    QLineEdit* txtcuruno;
    QLabel* lblmenu;
    QLineEdit* txtcurmenu;
    std::array<QLineEdit*, 5> txt{};
    QTimer* Timer1;
    std::array<QAction*, 8> mnufs{};      // 1..7
    std::array<QAction*, 19> mnutest{};   // 1..18, without action
    std::array<QAction*, 4> mnuqb{};      // 1..3, without action
    QAction* mnuqb1;
    QAction* mnuqbank;
    QAction* mnuclose;
    QAction* mnuexit;

    // LessonRangeBoxes: the opener's lesson lists.
    void addFromLesson(const QString& item) override;
    void addToLesson(const QString& item) override;
    // The opener: class and subject, both lesson lists filled afresh.
    void openFor(const QString& classItem, const QString& subjectItem);

    void cmbuno_Click();
    void cmbuno2_Click() {}
    void cmbmenu_Click();
    void cmbqno_Click();
    void lblnext_Click();
    void txttest_Click();
    void mnufs_Click(int index);
    void mnuqbank_Click();
    void chkmenuq_Click();
    void mnuclose_Click();
    void mnuexit_Click();
    void Timer1_Timer();

    // Sets the list's chosen entry and runs its handler, as a pupil's choice does.
    void choose(QComboBox* list, int index);

    // The engine's steps that work on this window's controls.
    int16_t GetQabSelection(SelectionRecord& s) const;
    int16_t LoadLessonMenus(int16_t lesson, int16_t menu);
    int16_t LoadMenuQuestions(const SelectionRecord& s);
    int16_t LoadMenuImpQuestions(const SelectionRecord& s, int16_t imp);
    int16_t ShowQuestionNo(int16_t number);
    int16_t SetBankLessonLabels(f1201act& bank);
    void ClearAnswerArea();

    // What is revised and where the pupil stands; another screen may set closeRequested.
    RevisionState& state() { return m_state; }
    const RevisionState& state() const { return m_state; }

private:
    void Form_Load();
    void menuPicked(int row, const QString& lessonTip, const QString& caption);
    BankChoice bankChoice() const;
    SelectionRecord lessonSelection(int lesson) const;
    int16_t listQuestions(const SelectionRecord& s, bool impOnly, int16_t imp);
    // Empties the menu list: no menu is chosen then.
    void clearMenus();

    RevisionState m_state;
    AppContext& m_ctx;
};

// Serves the e-books form's revision requests with this window.
void InstallPreparation(AppContext& ctx);
