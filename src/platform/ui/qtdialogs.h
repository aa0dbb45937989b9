#pragma once
// Message and input boxes on Qt dialogs, for the running program.
#include "platform/seams.h"

#include <QPointer>
#include <QWidget>

namespace plat {
// The title a box shows and a screen reader announces: the one given, else the title of the
// window the user is in (the front window of the main window's work area there), else the
// program's name.
QString BoxTitle(const QString& given);

// Held while one window's own close runs for another's way out (the main window's close, an
// Exit that closes every window): a question about unsaved work asked meanwhile brings that
// window to the front, stands over it and is titled by it, and the keys go back into it.
class AskingAbout {
public:
    explicit AskingAbout(QWidget* work);
    ~AskingAbout();
    AskingAbout(const AskingAbout&) = delete;
    AskingAbout& operator=(const AskingAbout&) = delete;
};
// The window the latest AskingAbout is held for, while it shows; else none.
QWidget* workAskedAbout();
// Told by Forms of a window it has just shown and given the keys: the window system makes it the
// active one only later, so a box asked before the event loop turns again (the damage a window's
// fill finds once it shows) stands over it, is titled by it and gives the keys back to it, not to
// the window it was opened from, which would then cover it. None: the keys stay where they were.
void shownWithTheKeys(QWidget* w);

class QtDialogs : public Dialogs {
protected:
    int16_t showMessage(const QString& text, Buttons buttons, const QString& title) override;
    std::optional<QString> showInput(const QString& prompt, const QString& title, const QString& proposed) override;
    std::optional<QString> showPassword(const QString& prompt, const QString& title) override;
    bool showPrint(QPrinter& printer, const QString& title) override;
};

// Held while a box is up: when it goes, the control that had the focus before it has it again, in
// its window made active again. Without a window manager to hand the activation back (a bare X
// server, a kiosk session) nothing would have the focus and no key would work until a click.
class FocusComesBack {
public:
    FocusComesBack();
    ~FocusComesBack();
    FocusComesBack(const FocusComesBack&) = delete;
    FocusComesBack& operator=(const FocusComesBack&) = delete;

private:
    void giveBack();
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_window;
};
}
