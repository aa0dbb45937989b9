#pragma once
// DATA viewer: a long dictionary listing in large type, a page at a time, with its arrows,
// page and font sizes, and the close request other screens may make.
#include "dictionary/dataviewermodel.h"
#include "dictionary/diclayouts.h"
#include "dictionary/dicarrows.h"
#include "platform/ui/clicklabel.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <array>

class f1310dsp : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    f1310dsp();
    ~f1310dsp() override;

    DataViewerModel& model() { return m_model; }

    QWidget* body;
    QLineEdit* txttitle;
    QPlainTextEdit* txtmsg;
    ClickLabel* picuarrow;
    ClickLabel* picdarrow;
    QLineEdit* txtorv;  // minutes of the count-down, hidden
    QTimer* Timer1;     // the close request, every 9 seconds
    QTimer* Timerorv;   // the count-down's, 20 seconds

    QAction* mnuback;
    std::array<QAction*, 8> mnufs{};      // 1-7 font sizes
    std::array<QAction*, 9> mnulines{};   // 1-8 page sizes
    std::array<QAction*, 3> mnucdown{};   // 1 "&On", 2 "&Off"

    void picdarrow_Click();
    void picuarrow_Click();
    void mnuback_Click();
    void mnufs_Click(int index);
    void mnulines_Click(int index);
    void mnucdown_Click(int index);
    void Timer1_Timer();
    // An opener's minutes, the count-down waiting for "&On".
    void startPeriod(const QString& minutes);
    PeriodCountdown& countdown() { return *m_countdown; }

private:
    void Form_Load();
    void showModel();
    void showCountdown();

    DataViewerModel m_model;
    PeriodCountdown* m_countdown;
};
