#pragma once
// SAVE pop-up: a borderless green window that shows one message for a second.
#include "platform/seams.h"
#include "platform/twips.h"
#include "suite/types.h"

#include <QLabel>
#include <QSizeF>
#include <QTimer>
#include <QWidget>

// A sixth of the usable height high and 1.8 thirds of its width wide, centred on the screen;
// the message box four fifths as wide and a quarter as high, in the middle.
struct SavePopupLayout {
    plat::TwipsRect window, lbl1;
};
SavePopupLayout LayoutSavePopup(const ScreenMetrics& sm, const QSizeF& screenTwips);

class fcomsav1 : public QWidget {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr int kShownMs = 1000;
    fcomsav1();
    QLabel* lbl1;
    QTimer* Timer1;
    void Timer1_Timer();
};

// Shows messages in fcomsav1: one pop-up at a time, closing 1000 ms after its latest text.
class PopupService : public plat::MessagePopup {
public:
    void show(const QString& text) override;
};
// Shows fcomsav1 directly with a caption of the caller's own (a "Saved" notice); nothing is logged.
void ShowSavedNotice(const QString& caption);
