#pragma once
// HOME screen: the user-name label and the four picture buttons that open the applications.
#include "homepictures.h"
#include "shellform.h"
#include "suite/types.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <array>

struct HomeLayout {
    plat::TwipsRect window;
    std::array<plat::TwipsRect, 3> lblsol;
    std::array<plat::TwipsRect, 4> buttons;  // picdic, picbks, picorv, picpap
};
// The labels in one column centred across the usable width, the buttons under them.
HomeLayout LayoutHomeScreen(const ScreenMetrics& sm, const QSizeF& screenTwips);

class AppContext;

class f10013hom : public ShellForm {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    explicit f10013hom(AppContext& ctx);

    std::array<QLabel*, 3> lblsol{};
    PictureButton* picdic;
    PictureButton* picbks;
    PictureButton* picorv;
    PictureButton* picpap;
    QAction* mnuback;
    QAction* mnuexit;

    void Form_Load();
    void lblsol_Click(int index);
    void picture_Click(const QString& button);
    void mnuback_Click();
    void mnuexit_Click();

signals:
    // One per picture button; the context passes them on as requests for the applications.
    void picdicClicked();
    void picbksClicked();
    void picorvClicked();
    void picpapClicked();
    // After the user name is saved and "Do You Want To Edit?" is answered Yes: the format
    // dialog for the label (record 79, form 10013, item 1).
    void userNameFormatWanted();

private:
    AppContext& m_ctx;
};
