#pragma once
// Routines behind the start, password and home screens: the home screen's user name in
// record 79. The password rules and the protection state are in suite/passwords.h.
#include "suite/msettings.h"
#include "suite/passwords.h"
#include "suite/types.h"

#include <QString>

// What the PASSWORD window is opened for (the loading splash hands over to it in one of these):
// the log-in; switching protection on (or a password change's second step); switching it off.
enum class PasswordMode { LogIn = 1, ProtectionOn = 2, ProtectionOff = 3 };

constexpr int16_t kUserNameRecord = 79;
// Writes r.Text into the text field of record r.RecNo of the catalog's settings file, under its
// lock; every other byte keeps its stored value. 0 written, 1 failure, with its cause in `why`:
// a name holding a character the field cannot keep, a file that can't be written, or one that
// ends before its password record is whole (written there, the record would lose its flag).
uint8_t SaveUserName(const FormatRecord& r, QString* why = nullptr);
