#pragma once
// What the accessibility tree says of a window inside the main window's work area.

namespace plat {
// Makes the windows inside a work area known to screen readers by their titles, and as showing
// while any part of them is on screen (the toolkit's own account calls a window that reaches
// past the area's edge by a pixel "off the screen", and readers then skip it). Once is enough;
// later calls do nothing.
void installWorkAreaAccessibility();
} // namespace plat
