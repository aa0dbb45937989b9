#pragma once
// Serves the E-DICTIONARY's requests for its side windows: ABBREVIATIONS, TOTAL WORDS, the
// grammar text, the LANGUAGES MENU (from the dictionary and from the READER) and the
// PRONUNCIATION keyboard.
#include "suite/appcontext.h"

void InstallDictionaryExtras(AppContext& ctx);
