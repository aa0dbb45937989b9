#pragma once
// The keyboard conventions every window of the programs shares, installed once on the
// application: Enter presses the focused button (a push button without a dialog to make it a
// default button, or a picture button, answers Space alone otherwise).
namespace plat {
void installKeyboardConventions();
}
