#pragma once
// The animated welcome of an application: two captions sliding across in opposite directions,
// the application's title jumping round a circle, Start (or a click on the background) opening
// the application and Exit closing every window. Each application's start screen gives its
// captions, colours, error-location codes and what Start opens.
#include "platform/twips.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <array>
#include <cstdint>

struct WelcomeLook {
    QString objectName, caption, title;
    int32_t welcomeColor = 0, titleColor = 0;  // &H00BBGGRR
    // Error-location codes of the load, Start, the background click, Exit and the two timers.
    const char *load, *start, *click, *exit, *slide, *circle;
    QString exitCaption = QStringLiteral("&Exit");
};

class WelcomeScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit WelcomeScreen(const WelcomeLook& look);

    QWidget* body;
    std::array<QLabel*, 3> lblsta{};
    QTimer* tmr1;  // slides lblsta(0) and lblsta(1)
    QTimer* tmr2;  // circles lblsta(2)
    QMenu* mnumenu;
    QAction* mnustart;
    QAction* mnuexit;

    void Form_Click();
    void mnustart_Click();
    void mnuexit_Click();
    void tmr1_Timer();
    void tmr2_Timer();

    // Where a caption stands in twips (its pixels are this, rounded).
    plat::TwipsRect labelRect(int i) const { return m_labelRect[size_t(i)]; }
    int slideCounter() const { return m_slide; }
    double circleAngle() const { return m_angle; }

protected:
    // What Start opens.
    virtual void start() = 0;
    // What the menu's last item does: by default every window closes and the program ends.
    virtual void exit();
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    WelcomeLook m_look;
    int32_t m_slide = 0;
    double m_angle = 0;
    std::array<plat::TwipsRect, 3> m_labelRect{};
};
