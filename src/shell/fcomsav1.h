#pragma once
// SAVE pop-up: a borderless green window that shows one message for a second.
#include "platform/seams.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

class fcomsav1 : public QWidget {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    fcomsav1();
    QLabel* lbl1;
    QTimer* Timer1;
    void Timer1_Timer();
};

// Shows messages in fcomsav1: one pop-up at a time, closing 1000 ms after it was created.
class PopupService : public plat::MessagePopup {
public:
    void show(const QString& text) override;
};
// Shows fcomsav1 directly with a caption of the caller's own (a "Saved" notice); nothing is logged.
void ShowSavedNotice(const QString& caption);
