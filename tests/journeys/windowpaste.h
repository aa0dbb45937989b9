#pragma once
// A paste into a window's boxes of several lines, as a user's keys and mouse bring it.
#include <string>

class QWidget;

// With nothing copied and nothing selected on the desktop, Ctrl+V, Shift+Insert and a middle
// click into each box of several lines of `window` that shows (found among its widgets, clicked
// into where it shows) leave the box as it was and the program running; then in each such box one
// types into, its text (a word typed first where it is empty) selected, copied with Ctrl+C, deleted
// and pasted back with Ctrl+V is the text it was. The boxes tried, by name.
std::string expectPasteTakesOnlyText(QWidget* window, const std::string& title);
