#pragma once
// The access password's rules and the protection state in the master record, shared by the
// suite's password window and the password utility.
#include <QString>

struct ProtectionState {
    bool fileFound = false;   // the settings file exists
    bool recordRead = false;  // its record 78 could be read
    bool on = false;          // and its protection flag reads as 1 (or as neither on nor off)
    // It exists but could not be read (a folder in its place, no read access), ends before the
    // protection flag or holds a flag that is neither on nor off (damage): protection is taken as
    // on, so the password is asked rather than the home screen shown.
    bool unreadable = false;
    QString error;  // why, naming the file
};
// Reads record 78 afresh; creates nothing.
ProtectionState ReadProtectionState();

// Exact, case-sensitive comparison of the stored and the typed password, each without
// leading and trailing blanks. Zero bytes padding a stored password count as blanks (a field
// zeroed from its start is damage, which ReadMasterRecord refuses before any comparison).
bool PasswordMatches(const QString& stored, const QString& typed);
// Why a new password cannot be stored as typed (blank, longer than the field, or holding a
// character the field cannot keep); an empty text when it can.
QString NewPasswordProblem(const QString& typed);
