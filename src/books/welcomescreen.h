#pragma once
// The animated welcome of an application: two captions sliding across in opposite directions,
// the application's title jumping round a circle, Start (or a click on the background) opening
// the application and Exit closing every window. Each application's start screen gives its
// captions, colours, error-location codes and what Start opens. The suite's own START screen
// (f10011sta, a window of the main window) carries the same captions and motion.
#include "platform/twips.h"
#include "suite/startmotion.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <array>
#include <cstdint>
#include <optional>

// The animated part of every welcome: "Welcome to " and "Online System " sliding towards each
// other on tmr1, the title jumping round a circle on tmr2. A window builds it on its area and
// calls the steps from its timers' handlers under its own error-location codes.
class WelcomeCaptions {
public:
    std::array<QLabel*, 3> lblsta{};
    QTimer* tmr1 = nullptr;  // slides lblsta(0) and lblsta(1), every 50 ms
    QTimer* tmr2 = nullptr;  // circles lblsta(2), every 300 ms

    // Where a caption stands in twips (its pixels are this, rounded).
    plat::TwipsRect labelRect(int i) const { return m_labelRect[size_t(i)]; }
    int slideCounter() const { return m_slide; }
    double circleAngle() const { return m_angle; }

protected:
    // The captions on area (a click on them is a click on the area) in the colours given, the
    // back colour only where given; the timers, not started, on window.
    void buildCaptions(QObject* window, QWidget* area, const QString& title, int32_t welcomeColor, int32_t titleColor,
                       std::optional<int32_t> backColor);
    void placeCaptions(const StartLayout& lay);
    void slideCaptions();  // one tick of tmr1
    void circleTitle();    // one tick of tmr2

private:
    int32_t m_slide = 0;
    double m_angle = 0;
    std::array<plat::TwipsRect, 3> m_labelRect{};
};

struct WelcomeLook {
    QString objectName, caption, title;
    int32_t welcomeColor = 0, titleColor = 0;  // &H00BBGGRR
    // Error-location codes of the load, Start, the background click, Exit and the two timers.
    const char *load, *start, *click, *exit, *slide, *circle;
    QString exitCaption = QStringLiteral("&Exit");
};

class WelcomeScreen : public QMainWindow, public WelcomeCaptions {
    Q_OBJECT
public:
    explicit WelcomeScreen(const WelcomeLook& look);

    QWidget* body;
    QMenu* mnumenu;
    QAction* mnustart;
    QAction* mnuexit;

    void Form_Click();
    void mnustart_Click();
    void mnuexit_Click();
    void tmr1_Timer();
    void tmr2_Timer();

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
};
