#pragma once
// TABLES: a list of table files; picking one shows it in the grid oleexel. Starts on our blank
// table; nothing is saved. Carries the period count-down.
#include "countdownpanel.h"
#include "doclayouts.h"
#include "mtabletext.h"

#include <QComboBox>
#include <QMainWindow>
#include <QTableWidget>

class fexeltbl : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    static constexpr const char* kBlankTable = "C:\\quenbar\\dba\\fat\\blanktbl.xls";
    fexeltbl();

    QWidget* body;
    CountdownPanel* cd;
    QComboBox* cmbexel;
    QComboBox* cmbindx;  // hidden; the e-books form clears it
    QTableWidget* oleexel;
    QAction* mnuback;

    void cmbexel_Click();
    void mnuback_Click();

    // 0 shown; 1 not, the grid as it was, why (when given) then holds the message that says so.
    int16_t OpenTableFile(const QString& path, QString* why = nullptr);
    void SizeTableForm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void showRows(const TableRows& rows);
};
