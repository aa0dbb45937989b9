#pragma once
// Every wait for another copy's file lock shown where the user is: a notice over the bottom of
// the active window, which a screen reader hears as a notification when it shows, and the
// windows painted and answering the accessibility bus while the wait lasts (a closed menu does
// not stay on the screen). Held by the main window for the program's life.
#include "platform/recordfile.h"

#include <QPointer>
#include <QString>

class QLabel;

namespace plat {
class LockWaitShowing {
public:
    LockWaitShowing();
    ~LockWaitShowing();
    LockWaitShowing(const LockWaitShowing&) = delete;
    LockWaitShowing& operator=(const LockWaitShowing&) = delete;

    // What the notice says.
    static QString text();

private:
    void show(bool waiting);
    QPointer<QLabel> m_notice;
    LockWaitWatch m_watch;
};
} // namespace plat
