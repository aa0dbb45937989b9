/*
 * Puts up a small frameless notice centred on the screen, which unloads itself when its timer
 * fires.
 */
#include "f0907sav.h"

#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"

using namespace plat;

namespace {
constexpr int32_t kGreen = 0x00008000, kSavWhite = 0x00FFFFFF;
constexpr double kWidth = 3480, kHeight = 1005;
} // namespace

f0907sav::f0907sav() {
    setObjectName(QStringLiteral("f0907sav"));
    setWindowTitle(QStringLiteral("D-AZIRAD"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setBackColor(this, kGreen);
    lbl1 = new QLabel(QStringLiteral("     Data Saved... "), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setAlignment(Qt::AlignCenter);
    lbl1->setFrameShape(QFrame::Box);
    setBackColor(lbl1, kSavWhite);
    // In twips: 210 + 3060 = 3270, which leaves the same 210 at the right of the 3480 wide form.
    placeTwips(lbl1, {210, 315, 3060, 330});
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1800);
    connect(Timer1, &QTimer::timeout, this, &f0907sav::Timer1_Timer);
    // Comes last because it starts Timer1, which must exist by then.
    Form_Load();
}

void f0907sav::Form_Load() {
    placeTwips(this, centredIn(screenTwips(), kWidth, kHeight));
    Timer1->start();
}

void f0907sav::Timer1_Timer() {
    // A QTimer repeats by default, so it is stopped before the unload.
    Timer1->stop();
    Forms::unload(this);
}
