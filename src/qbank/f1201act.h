#pragma once
// QUESTION BANK: how many questions each menu (rows) of each lesson (columns) of the preparation
// screen's subject holds, with column totals and a grand total; in picker mode a menu row is
// handed back to the preparation screen.
#include "qablayouts.h"
#include "qbankcounts.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <array>
#include <memory>

class f1201act : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    // Over the window that opens it, and gone with it (Forms::showOver).
    static constexpr bool kOverOpener = true;
    f1201act();
    ~f1201act() override;

    QWidget* body;
    std::array<QCheckBox*, 53> chk1{};
    std::array<QLabel*, 27> lbl{};
    std::array<std::array<QLineEdit*, 53>, 26> txt{};  // txt[c][r]: txt1(r) is txt[1][r]
    QLineEdit* txtgtot;
    QScrollBar* vsc;
    QAction* mnufile;
    QAction* mnustotals;
    QAction* mnuallw;
    QAction* mnuclose;
    QAction* mnuclr;

    void chk1_Click(int index);
    void mnuclr_Click();
    void mnuclose_Click();
    void mnustotals_Click();
    void mnuallw_Click();
    void vsc_Change();

    QuestionBankGrid& grid() const;
    // Picker mode: a menu row's click picks that menu for the preparation and closes the bank.
    bool picking() const { return m_picking; }
    void setPicking(bool on) { m_picking = on; }
    // Captions that also rename, for a screen reader, the count boxes of their row or column.
    void setRowCaption(int row, const QString& caption);
    void setLessonHeader(int column, const QString& caption, const QString& tip);

signals:
    // Picker mode: menu row `row` was clicked; lessonTip is the first column's lesson and
    // caption the row's caption. The bank has closed itself.
    void menuPicked(int row, const QString& lessonTip, const QString& caption);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    bool m_picking = false;
    std::array<QString, 27> m_lessonTips;  // each lesson column's tip (its lesson's item)
    void Form_Load();
    void placeRows();
    void updateScrollRange();
    QString rowName(int row) const;
    QString lessonName(int column) const;
    QString cellName(int column, int row) const;
    void nameRow(int row);
    void nameColumn(int column);
    QuestionBankLayout m_layout;
    std::unique_ptr<QuestionBankGrid> m_grid;
    bool m_closing = false;
};
