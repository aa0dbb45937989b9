#pragma once
// FILE AID form: the configuration table's folders, record lengths and file names, with the
// path-file menus.
#include "platform/ui/twips.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSizeF>
#include <vector>

// Places of the FILE AID controls in twips; the window itself is centred on the screen.
struct FileAidLayout {
    plat::TwipsRect window, lbldrv, txtnewdrv, lblcurdrv, txtcurdrv;
    std::vector<plat::TwipsRect> txt, txtrecl, txtfilename;  // rows 0..46
};
FileAidLayout LayoutFileAid(const ScreenMetrics& sm, QSizeF screenTwips);

class fcomdba : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    fcomdba();

    QLabel* lbldrv;
    QLineEdit* txtnewdrv;
    QLabel* lblcurdrv;
    QLineEdit* txtcurdrv;
    std::vector<QLineEdit*> txt, txtrecl, txtfilename;  // index = row
    QMenu* mnufile;
    QAction *mnumdpf, *mnuopenpf, *mnusavepf, *mnucd, *mnuclose, *mnucomdba1;

    void Form_Load();
    void mnumdpf_Click();
    void mnuopenpf_Click();
    void mnusavepf_Click();
    void mnucd_Click();
    void mnuclose_Click();
    void mnucomdba1_Click();
    // The boxes show the table's current texts.
    void showTable();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_unloaded = false;
};
