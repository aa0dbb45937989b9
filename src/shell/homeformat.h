#pragma once
// Formats of the home screen's user-name label lblsol(1): record 79 of the settings file.
#include "suite/msettings.h"

#include <QLabel>

class AppContext;

// Puts record 79's text and look on the label at load. A missing settings file, or a record
// that was never given a look, leaves the label's design as it is.
int16_t LoadHomeFormat(QLabel* label);
// A new user name shown on the home screen (made when it is not open).
void ShowHomeUserName(AppContext& ctx, const QString& name);
// Applies one change chosen in the format dialog to lblsol(1) of the open home screen; a style
// change toggles the style and returns its new state (-1 or 0) in the record.
int16_t ApplyHomeFormat(AppContext& ctx, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
