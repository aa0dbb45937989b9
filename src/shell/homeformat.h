#pragma once
// Formats of the home screen's user-name label lblsol(1): record 79 of the settings file.
#include "suite/msettings.h"

#include <QLabel>

class AppContext;

// Puts record 79's text and look on the label at load. A missing settings file, or a record
// that was never given a look, leaves the label's design as it is.
int16_t LoadHomeFormat(QLabel* label);
// Applies one change chosen in the format dialog to lblsol(1) of the open home screen; a style
// change toggles the style and returns its new state (-1 or 0) in the record.
// The user name the home screen shows, and a new one shown there (the home screen is made
// when it is not open).
QString HomeUserName(AppContext& ctx);
void ShowHomeUserName(AppContext& ctx, const QString& name);
int16_t ApplyHomeFormat(AppContext& ctx, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
