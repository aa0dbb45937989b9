#pragma once
// FOLDERS form: the configuration table of the e-books folders, with the drive-file menus.
#include "ftables.h"
#include "platform/ui/twips.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSizeF>
#include <vector>

struct FoldersLayout {
    plat::TwipsRect window, lbldrv, txtnewdrv;
    std::vector<plat::TwipsRect> txt, txtrecl;  // rows 0..46
};
FoldersLayout LayoutFoldersForm(const ScreenMetrics& sm, QSizeF screenTwips);

class fcomdba2 : public TableWindow {
    Q_OBJECT
public:
    explicit fcomdba2(AppContext& ctx);

    QLabel* lbldrv;
    QLineEdit* txtnewdrv;
    std::vector<QLineEdit*> txt, txtrecl;  // index = row
    QAction *mnumdpf, *mnuopenpf, *mnusavepf, *mnucd, *mnucomdba1;

    void Form_Load();
    void mnumdpf_Click();
    void mnuopenpf_Click();
    void mnusavepf_Click();
    void mnucd_Click();
    void mnucomdba1_Click();
    void showTable() override;

protected:
    void resetTable() override;
};
