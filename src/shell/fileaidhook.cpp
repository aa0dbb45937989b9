#include "fileaidhook.h"

// Wired to the FILE AID window once that window is part of the program.
void ShowFileAidWindow() {}
