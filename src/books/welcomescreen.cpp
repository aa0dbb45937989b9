/*
 * Shows an animated start window and passes its clicks and menu choices on to the derived class.
 * WelcomeCaptions creates three labels and two stopped timers, and keeps each label's place in
 * twips, which every tick updates before moving the label. WelcomeScreen connects the timers,
 * places everything in Form_Load and runs its handlers inside Trapped, each with its own location
 * code from the WelcomeLook. The captions must be built before the timers are connected and placed
 * before the first tick.
 */
#include "welcomescreen.h"

#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>

using namespace plat;

namespace {
// In &H00BBGGRR order this is blue FF, green FF and red C0, a pale cyan.
constexpr int32_t kBack = 0x00FFFFC0;

QLabel* caption(QWidget* parent, int index, const QString& text, const QString& family, int size, int32_t fore,
                std::optional<int32_t> back) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(controlName("lblsta", index));
    QFont f(family, size);
    f.setBold(true);
    f.setItalic(true);
    l->setFont(f);
    setForeColor(l, fore);
    if (back) setBackColor(l, *back);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on a caption is a click on the screen
    return l;
}
} // namespace

// The labels belong to area and the timers to window, which delete them as their Qt parents.
// Connecting and starting the timers is left to the caller.
void WelcomeCaptions::buildCaptions(QObject* window, QWidget* area, const QString& title, int32_t welcomeColor,
                                    int32_t titleColor, std::optional<int32_t> backColor) {
    const QString times = QStringLiteral("Times New Roman");
    lblsta[0] = caption(area, 0, QStringLiteral("Welcome to "), times, 36, welcomeColor, backColor);
    lblsta[1] = caption(area, 1, QStringLiteral("Online System "), times, 36, welcomeColor, backColor);
    lblsta[2] = caption(area, 2, title, QStringLiteral("MS Serif"), 48, titleColor, backColor);
    tmr1 = new QTimer(window);
    tmr1->setObjectName(QStringLiteral("tmr1"));
    tmr1->setInterval(50);
    tmr2 = new QTimer(window);
    tmr2->setObjectName(QStringLiteral("tmr2"));
    tmr2->setInterval(300);
}

void WelcomeCaptions::placeCaptions(const StartLayout& lay) {
    for (int i = 0; i < 3; ++i) {
        // The rectangle is kept because a tick changes only its left, or its left and top; the
        // size must come from here.
        m_labelRect[size_t(i)] = lay.lblsta[size_t(i)];
        placeTwips(lblsta[size_t(i)], lay.lblsta[size_t(i)]);
    }
}

// The counter is raised before it is used, so the positions run from 1 to 171 and then from 1
// again. At 50 ms a tick one pass takes about 8.6 seconds.
void WelcomeCaptions::slideCaptions() {
    ++m_slide;
    const auto [left0, left1] = SlideLefts(screenTwips().width(), m_slide);
    // The positions of this tick stand; only the next tick starts over.
    if (m_slide > 170) m_slide = 0;
    m_labelRect[0].left = left0;
    m_labelRect[1].left = left1;
    placeTwips(lblsta[0], m_labelRect[0]);
    placeTwips(lblsta[1], m_labelRect[1]);
}

// The angle is used before it is raised, so a round runs from 0 to 360 inclusive: 361 ticks of 300
// ms, about 108 seconds.
void WelcomeCaptions::circleTitle() {
    const QSizeF s = screenTwips();
    const QPoint p = CirclePosition(s.width(), s.height(), m_angle);
    m_angle += 1;
    if (m_angle > 360) m_angle = 0;
    m_labelRect[2].left = p.x();
    m_labelRect[2].top = p.y();
    placeTwips(lblsta[2], m_labelRect[2]);
}

WelcomeScreen::WelcomeScreen(const WelcomeLook& look) : m_look(look) {
    setObjectName(look.objectName);
    setWindowTitle(look.caption);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(this, kBack);
    buildCaptions(this, body, look.title, look.welcomeColor, look.titleColor, kBack);
    connect(tmr1, &QTimer::timeout, this, &WelcomeScreen::tmr1_Timer);
    connect(tmr2, &QTimer::timeout, this, &WelcomeScreen::tmr2_Timer);

    mnumenu = menuBar()->addMenu(QStringLiteral("&Menu"));
    mnumenu->setObjectName(QStringLiteral("mnumenu"));
    mnustart = mnumenu->addAction(QStringLiteral("&Start"));
    mnustart->setObjectName(QStringLiteral("mnustart"));
    connect(mnustart, &QAction::triggered, this, &WelcomeScreen::mnustart_Click);
    mnuexit = mnumenu->addAction(look.exitCaption);
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    connect(mnuexit, &QAction::triggered, this, &WelcomeScreen::mnuexit_Click);

    body->installEventFilter(this);
    Form_Load();
    // Started outside Form_Load's trap, so the title's timer does not depend on how far the load
    // came.
    tmr2->start();
}

void WelcomeScreen::Form_Load() {
    Trapped(m_look.load, trap::message(0), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const StartLayout lay = LayoutStartScreen(sm, screenTwips());
        placeTwips(this, lay.window);
        // The first timeout has to wait for the event loop, so placeCaptions below has filled the
        // rectangles by then.
        tmr1->start();
        setWindowState(windowState() | Qt::WindowMaximized);
        placeCaptions(lay);
        return 0;
    });
}

// In a window of its own there is no QMdiSubWindow as parent; the cast then gives null and nothing
// more is done.
void WelcomeScreen::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // In the main window's work area it is the frame around the screen that fills the area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

// Reacts when the left button is released over body, and returns true so that body does not handle
// that release as well. Other events take the usual way.
bool WelcomeScreen::eventFilter(QObject* watched, QEvent* e) {
    if (watched == body && e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Form_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

// Does the same as mnustart_Click; only the location code differs, so a report tells which way the
// user came.
void WelcomeScreen::Form_Click() {
    Trapped(m_look.click, trap::message(0), [&]() -> int16_t {
        start();
        return 0;
    });
}

void WelcomeScreen::mnustart_Click() {
    Trapped(m_look.start, trap::message(0), [&]() -> int16_t {
        start();
        return 0;
    });
}

// Inside the class this name finds the virtual member, not the C library's exit, so a derived
// screen can replace what the menu item does.
void WelcomeScreen::mnuexit_Click() { exit(); }

void WelcomeScreen::exit() {
    Trapped(m_look.exit, trap::message(0), [&]() -> int16_t {
        Forms::unloadAll();
        return 0;
    });
    // Checked after the unloading and outside its trap: a form that is still open keeps the
    // program running.
    if (Forms::openForms().isEmpty()) endProgram(0);
}

void WelcomeScreen::tmr1_Timer() {
    Trapped(m_look.slide, trap::message(0), [&]() -> int16_t {
        slideCaptions();
        return 0;
    });
}

void WelcomeScreen::tmr2_Timer() {
    Trapped(m_look.circle, trap::message(0), [&]() -> int16_t {
        circleTitle();
        return 0;
    });
}
