#pragma once
// Where the keys go when a window opens and when it closes. Without a window manager to hand
// the activation back (a bare X server, a kiosk session) nothing would have the focus after a
// window closed, and no key would work until a click.
class QString;
class QWidget;

namespace plat {
// When `opened` closes (or hides), the control that has the keys now gets them back, in its
// window made active again, unless another window has taken the keys meanwhile. A menu bar that
// holds the keys after one of its entries was pressed is not that control: the control the user
// left for the menu bar is. Called again, the control of the latest opening counts.
void focusBackOnClose(QWidget* opened);
// The first control in the window's Tab order that takes the user's input (a box that is not
// read-only, a list, a button) gets the keys; a read-only box is passed over.
void focusFirstInput(QWidget* window);
// The control that has the keys; while a menu bar or one of its menus holds them (an entry
// pressed by its letter), the control the user left for it.
QWidget* userControl();
// A message that names a box ("Enter Subject"): once it is answered, the keys go to that box.
void sayAbout(QWidget* box, const QString& text);
}
