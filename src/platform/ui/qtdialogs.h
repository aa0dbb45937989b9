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

class QtDialogs : public Dialogs {
public:
    int16_t messageBox(const QString& text, Buttons buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& proposed) override;
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override;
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
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_window;
};
}
