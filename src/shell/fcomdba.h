#pragma once
// FILE AID form: the configuration table's folders, record lengths and file names, with the
// path-file menus.
#include "ftables.h"
#include "platform/ui/twips.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSizeF>
#include <vector>

// Places of the FILE AID controls in twips; the window itself is centred on the screen.
struct FileAidLayout {
    plat::TwipsRect window, lbldrv, txtnewdrv, lblcurdrv, txtcurdrv;
    std::vector<plat::TwipsRect> txt, txtrecl, txtfilename;  // rows 0..46
};
FileAidLayout LayoutFileAid(const ScreenMetrics& sm, QSizeF screenTwips);

class fcomdba : public TableWindow {
    Q_OBJECT
public:
    explicit fcomdba(AppContext& ctx);

    QLabel* lbldrv;
    QLineEdit* txtnewdrv;
    QLabel* lblcurdrv;
    QLineEdit* txtcurdrv;
    std::vector<QLineEdit*> txt, txtrecl, txtfilename;  // index = row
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
