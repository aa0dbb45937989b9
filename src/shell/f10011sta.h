#pragma once
// START screen: the animated welcome behind every other window, with Start, Exit and the
// password-protection menu; its captions and their motion are the applications' welcome's.
#include "books/welcomescreen.h"
#include "mshell.h"
#include "shellform.h"
#include "suite/startmotion.h"
#include "suite/types.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPoint>
#include <QSizeF>
#include <QTimer>
#include <array>

class AppContext;

class f10011sta : public ShellForm, public WelcomeCaptions {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    explicit f10011sta(AppContext& ctx);

    QComboBox* drv11;
    QListWidget* dir11;
    QListWidget* file11;
    QAction* mnustart;
    QAction* mnuexit;
    QMenu* mnupp1;
    std::array<QAction*, 3> mnupp{};    // 1 On, 2 Off
    QMenu* mnudrvs;
    std::array<QAction*, 21> mnudrv{};  // 1..20: "A:" to "T:"

    void Form_Load();
    void Form_Click();
    void mnustart_Click();
    void mnupp_Click(int index);
    void mnuexit_Click();
    void mnudrv_Click(int index);
    void drv11_Change();
    void tmr1_Timer();
    void tmr2_Timer();

    // Puts the check mark where the settings file says protection stands.
    void ShowProtectionState(const ProtectionState& s);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenus();

    AppContext& m_ctx;
};
