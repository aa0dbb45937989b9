#pragma once
// Closing every window at Exit: the last opened first, the main window last.
#include <cstdint>

// Closes every open window; result always 0. With no window left the program ends; a window
// that keeps itself open (unsaved edits, the question cancelled) keeps it running.
int16_t UnloadAllForms();
