#pragma once
// What the accessibility tree says of a window inside the main window's work area, of the
// drop-down lists and of the windows that act as dialogs.
namespace plat {
// Makes the windows inside a work area known to screen readers by their titles, and as showing
// while any part of them is on screen and no window above covers them whole (the toolkit's own
// account calls a window that reaches past the area's edge by a pixel "off the screen", and
// readers then skip it). Once is enough; later calls do nothing.
void installWorkAreaAccessibility();

// A drop-down list keeps the name of its caption (its accessible name, else the label whose
// buddy it is) whatever entry it shows; the entry is its value. A window marked with
// announceAsDialog (controls.h) is announced as a dialog. Once is enough; later calls do nothing.
void installControlAccessibility();
} // namespace plat
