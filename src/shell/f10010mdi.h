#pragma once
// The main window: full screen, holding the start, password and home screens; every other
// window of the program closes with it.
#include "platform/ui/lockwait.h"

#include <QMainWindow>
#include <QMdiArea>

class f10010mdi : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    f10010mdi();
    QMdiArea* area() const { return m_area; }

protected:
    // Closing the main window (its title bar, Alt+F4, Exit) ends the program: every other window
    // is closed first, the last opened first, each through its own close; one that keeps itself
    // open (unsaved edits, the question cancelled) keeps the program running.
    void closeEvent(QCloseEvent* e) override;

private:
    QMdiArea* m_area;
    // A wait for another copy's lock is shown and heard wherever the user is.
    plat::LockWaitShowing m_lockWait;
};
