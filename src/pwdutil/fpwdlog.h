#pragma once
// PASSWORD window of the password utility: shows the access password and sets a new one.
#include "platform/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>

// A 3.5th of the screen each way, centred on it, but never smaller than the controls need, so
// that every control shows whole; the controls at their designed places under the menu bar.
struct PwdLogLayout {
    plat::TwipsRect window;
    std::array<plat::TwipsRect, 2> lblLabels;  // 0 beside txtspwd, 1 beside txtpassw
    plat::TwipsRect txtspwd, txtpassw;
    plat::TwipsRect cmdok, cmdcancel, cmdupwd;
};
// menuBarHeight: the height the window's menu bar takes, in twips.
PwdLogLayout LayoutPwdLog(const QSizeF& screenTwips, double menuBarHeight);

class fpwdlog : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    fpwdlog();

    std::array<QLabel*, 2> lblLabels{};  // 0 "&Password:", 1 "Enter New Password:"
    QLineEdit* txtspwd;   // the stored password, in clear
    QLineEdit* txtpassw;  // the new password, masked
    QPushButton* cmdok;
    QPushButton* cmdcancel;
    QPushButton* cmdupwd;
    QMenu* mnufile;
    QAction* mnuexit;
    QAction* mnupwd;
    QAction* mnurp;

    void Form_Load();
    void mnupwd_Click();
    void mnurp_Click();
    void cmdupwd_Click();
    void cmdok_Click();
    void cmdcancel_Click();
    void mnuexit_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showDisplayState();
    void showChange(bool on);
};
