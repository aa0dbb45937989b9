#pragma once
// The keyboard conventions every window of a program shares, kept by its main window for as
// long as it lives: Enter presses the focused button (a push button without a dialog to make it
// a default button, or a picture button, answers Space alone otherwise); Alt with a letter that
// no menu or button takes types nothing into a box; Alt with a letter reaches the menu bar of the
// window the user works in (the one holding the keys, in the work area or on its own) and no
// other window's bar, shown beside it or not; a window whose bar lies under another window of the
// suite takes no Alt at all.
#include <QObject>

class QWidget;

namespace plat {
class KeyboardConventions : public QObject {
public:
    explicit KeyboardConventions(QObject* owner);
    ~KeyboardConventions() override;

    // The window the user works in: the work-area window holding the keys (the work area's
    // active one while the keys are on none), else the window of its own that is active.
    static QWidget* workingWindow();
    // Whether the menu bar of `window`'s top-level window is out of the user's sight under another
    // window of the suite kept over it (a window opened over it): Alt
    // and Alt+letter open no bar there.
    static bool barOutOfSight(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
} // namespace plat
