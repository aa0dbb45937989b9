#pragma once
// What a key of the PRONUNCIATION keyboard does to the E-DICTIONARY's pronunciation slots.
#include "dictwordmodel.h"

inline constexpr int kBackSpaceKey = 67;
// Key 1 to 66 writes its symbol ("p" + two digits) into slot `slot` and gives the next slot;
// key 67 blanks the slot before it ("p58") and gives that one. Only slots 1 to 30 are ever
// written: a symbol past slot 30 and a back-space at slot 1 change nothing.
int PronunciationKeyClick(DictWordModel& dictionary, int slot, int key);
