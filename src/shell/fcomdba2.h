#pragma once
// FOLDERS form: the configuration table of the e-books folders, with the drive-file menus.
#include "platform/ui/twips.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSizeF>
#include <vector>

struct FoldersLayout {
    plat::TwipsRect window, lbldrv, txtnewdrv;
    std::vector<plat::TwipsRect> txt, txtrecl;  // rows 0..46
};
FoldersLayout LayoutFoldersForm(const ScreenMetrics& sm, QSizeF screenTwips);

class fcomdba2 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    fcomdba2();

    QLabel* lbldrv;
    QLineEdit* txtnewdrv;
    std::vector<QLineEdit*> txt, txtrecl;  // index = row
    QMenu* mnufile;
    QAction *mnumdpf, *mnuopenpf, *mnusavepf, *mnucd, *mnuclose, *mnucomdba1;

    void Form_Load();
    void mnumdpf_Click();
    void mnuopenpf_Click();
    void mnusavepf_Click();
    void mnucd_Click();
    void mnuclose_Click();
    void mnucomdba1_Click();
    void showTable();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_unloaded = false;
};
