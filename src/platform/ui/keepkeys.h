#pragma once
// A window that a timer brings up (a period's READER or viewer) must not take the keyboard from
// the window the user is typing in. Where the window system activates it all the same (one that
// ignores "show without activating", the offscreen one), the keyboard goes back to `typing`:
// only for an activation soon after this call, and not after the user clicked the new window.
#include "platform/opener.h"

class QWidget;

namespace plat {
void keepKeyboardWith(QWidget* typing);
// The active window while its focused control takes typed text (a box being typed in), else none.
QWidget* typingWindow();
// A window the suite puts up by itself (a period's, a viewer once its file is loaded): shown,
// raised and activated, since a window manager stacks a window shown without activation under
// the active one; the keyboard then goes back to `typing`, if any (see keepKeyboardWith).
void presentInFront(QWidget* w, QWidget* typing);
// As presentInFront, for a window that stands over the window that asked for it (Forms::showOver).
void presentOver(Opener opener, QWidget* w, QWidget* typing);
// The window presentInFront put up while a box was up, taken (none when there was none): the
// box's end brings it to the front, over the window the box was asked from.
QWidget* takeShownUnderBox();
}
