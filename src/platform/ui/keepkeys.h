#pragma once
// A window that a timer brings up (a period's READER or viewer) must not take the keyboard from
// the window the user is typing in. Where the window system activates it all the same (one that
// ignores "show without activating", the offscreen one), the keyboard goes back to `typing`:
// only for an activation soon after this call, and not after the user clicked the new window.
class QWidget;

namespace plat {
void keepKeyboardWith(QWidget* typing);
}
