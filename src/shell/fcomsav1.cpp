#include "fcomsav1.h"

#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "suite/mcommod1.h"

SavePopupLayout LayoutSavePopup(const ScreenMetrics& sm, const QSizeF& screen) {
    const double h = sm.Height / 6.0, w = sm.Width * 1.8 / 3.0;
    const double lw = w * 8.0 / 10.0, lh = h / 4.0;
    return {plat::centredIn(screen, w, h), {(w - lw) / 2.0, (h - lh) / 2.0, lw, lh}};
}

// The pop-up comes up while the user types (the auto-saves): it never takes the focus, and a
// tool-tip window is one no platform activates.
fcomsav1::fcomsav1()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("fcomsav1"));
    setWindowTitle(QStringLiteral("SAVE"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    plat::setBackColor(this, QColor(0x00, 0x80, 0x00));
    lbl1 = new QLabel(QStringLiteral("     Saved "), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setAlignment(Qt::AlignCenter);
    lbl1->setFrameShape(QFrame::Box);
    plat::setBackColor(lbl1, QColor(Qt::white));
    plat::setForeColor(lbl1, QColor(Qt::black));
    lbl1->setWordWrap(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kShownMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &fcomsav1::Timer1_Timer);

    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const SavePopupLayout lay = LayoutSavePopup(sm, plat::screenTwips());
    plat::placeTwips(this, lay.window);
    plat::placeTwips(lbl1, lay.lbl1);
    Timer1->start();
}

void fcomsav1::Timer1_Timer() {
    Timer1->stop();
    plat::Forms::unload(this);
}

namespace {
// Shown on top without being activated (showForm would activate it).
void showWithoutFocus(const QString& text) {
    fcomsav1* f = plat::Forms::get<fcomsav1>();
    f->lbl1->setText(text);
    // A new text gets its full second, also in a pop-up already up with another.
    f->Timer1->start(fcomsav1::kShownMs);
    f->show();
    f->raise();
}
} // namespace

void PopupService::show(const QString& text) { showWithoutFocus(text); }

void ShowSavedNotice(const QString& caption) { showWithoutFocus(caption); }
