#pragma once
// ABBREVIATIONS form: the 60 grammar abbreviations; a click writes one into the E-DICTIONARY's
// part of speech or a meaning row, the options list its examples, rows 53 to 60 take new names.
#include "listforms/listform.h"

#include <QRadioButton>

class f0607gra : public ListForm {
    Q_OBJECT
public:
    explicit f0607gra(AppContext& ctx);

    std::vector<QRadioButton*> opt1;   // [1..60]
    QComboBox* cmbfullmenu;            // the totals list, never filled
    QAction* mnudrv;
    QAction* mnusavedrv;
    QAction* mnustotals;
    QAction* mnuallw;
    QAction* mnuex;
    QAction* mnuadd;
    QAction* mnuremove;
    QAction* mnuclr;

    // The E-DICTIONARY row a click fills; row 4 is the part of speech, which also fills row 3.
    // A row of 0 or less leaves the form as it is (row 1, part of speech).
    void fillRow(int row);
    int row() const { return m_row; }
    bool fillsPartOfSpeech() const { return m_partOfSpeech; }

    void chk1_Click(int index) override;
    void opt1_Click(int index);
    void cmbpno_Click();
    void mnuex_Click();
    void mnulist_Click();
    void mnusavelist_Click();
    void mnustotals_Click();
    void mnuallw_Click();
    void mnuclr_Click();
    void mnuclose_Click();

    // The letter the next examples option starts at: A = 1 ... Z = 26, "All" = 27, 0 none.
    int startLetter() const { return m_startLetter; }

protected:
    void placeExtras(const ListFormLayout& L) override;

private:
    void Form_Load();
    void showOptions(bool visible);
    void fitRows();
    int m_startLetter = 0;
    int m_row = 1;
    bool m_partOfSpeech = true;
};
