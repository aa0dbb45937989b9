#pragma once
// A window that lists from files another copy of the suite may change behind it looks at them
// again when the user comes back to it (it becomes the active window), not on a timer.
#include <functional>

class QWidget;

namespace plat {
// Each time `window` becomes the active window again, `lookAgain` runs once the event that
// activated it is over (never inside the handler whose box gave the keys back), while `window`
// is still the active one and no modal box is up. It runs under plat::QuietBoxes: a box with OK
// alone that it would show is kept, and the first of them said in the message pop-up. It must
// ask nothing.
void lookAgainWhenBack(QWidget* window, std::function<void()> lookAgain);
} // namespace plat
