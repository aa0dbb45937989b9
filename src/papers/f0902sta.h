#pragma once
// Papers start screen: the papers' welcome with its sliding and circling captions; Start (or a
// click anywhere) shows the EXAM PAPER MENU, Back closes the screen. No screen opens it.
#include "platform/twips.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <array>
#include <cstdint>

class f0902sta : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = true;
    f0902sta();

    QWidget* body;
    std::array<QLabel*, 3> lblsta{};
    QTimer* tmr1;  // slides lblsta(0) and lblsta(1)
    QTimer* tmr2;  // circles lblsta(2)
    QMenu* mnumenu;
    QAction* mnustart;
    QAction* mnuexit;  // "&Back"

    void Form_Click();
    void mnustart_Click();
    void mnuexit_Click();
    void tmr1_Timer();
    void tmr2_Timer();

    plat::TwipsRect labelRect(int i) const { return m_labelRect[size_t(i)]; }
    int slideCounter() const { return m_slide; }
    double circleAngle() const { return m_angle; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    int32_t m_slide = 0;
    double m_angle = 0;
    std::array<plat::TwipsRect, 3> m_labelRect{};
};
