#pragma once
// DAzirad: the print window of the papers: printer, copies, lines per page, pages and margins;
// opened for printing to a file it shows the margins only.
#include "paperlayouts.h"
#include "paperprint.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

class AppContext;

class frmprint : public QFrame {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    // The form number its openers record themselves under, so closing returns to them.
    static constexpr int32_t kFormNo = 910;
    explicit frmprint(AppContext& ctx);

    std::array<QLabel*, 4> lbl{};
    std::array<QComboBox*, 7> cmb{};
    std::array<QRadioButton*, 2> optpage{};
    QLineEdit* txtpnos;
    QPushButton* cmd;
    QPushButton* cmdclose;

    void Form_Load();
    void cmb_Click(int index);
    void optpage_Click(int index);
    void cmd_Click();
    void cmdclose_Click();
    // "&PrintToFile" opened it: the margins and the two buttons only, and Print writes the file.
    void showMarginsOnly();
    // The paper Print prints.
    void setPaper(PrintedPaper paper) { m_paper = paper; }
    PrintedPaper paper() const { return m_paper; }
    bool printsToFile() const { return m_toFile; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Inside the main window the frame takes the layout's place when first shown.
    void showEvent(QShowEvent* e) override;

private:
    plat::TwipsRect m_window;
    bool m_placed = false;
    PrintedPaper m_paper = PrintedPaper::Question;
    bool m_toFile = false;
    AppContext& m_ctx;
};
