/*
 * Shows a short message for two seconds and then opens the next window. The timer starts while the
 * form is being built, so a caller has to set the message and the destination before control
 * returns to the event loop. When the time is up, m_next decides between the home screen and the
 * password window.
 */
#include "f10014sav.h"

#include "f10012log.h"
#include "f10013hom.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

using namespace plat;

SplashLayout LayoutSplash(const QSizeF& screen) {
    constexpr int kWidth = 3495, kHeight = 1020;
    // The margins are 240 at the sides and 255 above and below, so the label is 3015 by 510 twips.
    return {centredIn(screen, kWidth, kHeight), {240, 255, kWidth - 480, kHeight - 510}};
}

f10014sav::f10014sav(AppContext& ctx) : ShellForm(QStringLiteral("f10014sav"), QStringLiteral("LOAD APPS")), m_ctx(ctx) {
    setBackColor(0x00008000);
    lbl1 = new QLabel(QStringLiteral("     Loading... "), client());
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setAlignment(Qt::AlignCenter);
    lbl1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    plat::setBackColor(lbl1, 0x00FFFFFF);
    plat::setForeColor(lbl1, 0x000000C0);
    QFont f = lbl1->font();
    f.setPointSize(12);
    f.setBold(true);
    lbl1->setFont(f);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &f10014sav::Timer1_Timer);
    Form_Load();
}

void f10014sav::Form_Load() {
    const SplashLayout lay = LayoutSplash(screenTwips());
    setFrame(Frame::None);
    setFormRect(lay.window);
    placeTwips(lbl1, lay.lbl1);
    Timer1->start();
}

void f10014sav::Timer1_Timer() {
    const int16_t failed = Trapped("", trap::box(QStringLiteral("Verify Password Protection")), [&]() -> int16_t {
        Timer1->stop();
        // The password window is built in its log-in mode, so the mode wanted is set on it right
        // after it is shown.
        if (!m_next) Forms::show<f10013hom>(m_ctx);
        else Forms::show<f10012log>(m_ctx)->setMode(*m_next);
        return 0;
    });
    // The splash goes once its successor is open; after a failure it stays on the screen.
    if (failed == 0) Forms::unload(this);
}
