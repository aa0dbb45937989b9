#pragma once
// Installs the desktop implementations of the seams: Qt dialogs, the primary screen's size,
// the system's font families, the wait cursor while another copy's lock is awaited. The
// message pop-up is installed by the shell.
namespace plat {
void installDesktopServices();
}
