#pragma once
// Routines behind the start, password and home screens: the home screen's user name in
// record 79. The password rules and the protection state are in suite/passwords.h.
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/msettings.h"
#include "suite/passwords.h"
#include "suite/types.h"

#include <QString>

// What the PASSWORD window is opened for (the loading splash hands over to it in one of these):
// the log-in; switching protection on (or a password change's second step); switching it off.
enum class PasswordMode { LogIn = 1, ProtectionOn = 2, ProtectionOff = 3 };

constexpr int16_t kUserNameRecord = 79;
// The user's name as the settings file holds it now (blanks at its end taken off; empty when it
// holds none or can't be read, said to no one), with its record as read for showing in the name
// box: its save compares the name with it.
plat::ShownRecord ReadUserName(QString& name);
// Writes r.Text into the text field of record r.RecNo of the catalog's settings file, under its
// lock; every other byte keeps its stored value. Only while the field still holds the name
// `shown` held: another copy's rename since is not written over unless `overAnother`
// (ChangedByAnother, the name stored now in `theirs`; plat::saveOverAnother asks). Failed, with
// its cause in `why`: a name holding a character the field cannot keep, a file that can't be
// written, or one that ends before its password record is whole (written there, the record would
// lose its flag).
plat::ShownSave SaveUserName(const FormatRecord& r, const plat::ShownRecord& shown, bool overAnother, QString* why = nullptr,
                             QString* theirs = nullptr);
