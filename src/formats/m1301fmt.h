#pragma once
// Appliers of the timed-teaching FORMAT dialog f1301fmt for the display screens with form
// numbers 1305 and 1309. They find their controls by name at run time on the screen bound to
// the form number in the form-number table, so one applier serves any screen with controls of those names. No screen of
// the suite carries these numbers yet; without a bound screen every call ends in its error report.
// (This module reaches widgets by name, so it lives with the dialogs rather than in the core.)
#include "suite/formtable.h"
#include "suite/msettings.h"

#include <QWidget>
#include <cstdint>

namespace m1301fmt {
constexpr int32_t kSolutionScreen = 1305, kTitleScreen = 1309;
// A screen carrying one of these numbers binds itself in the form-number table while loaded.
// Joins the appliers to the format dialogs' table under 1305 and 1309.
void RegisterAppliers(FormTable& forms);
}

int16_t ApplySolutionFormat(const FormTable& forms, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
int16_t ApplyTableFormat(const FormTable& forms, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
int16_t ApplyTitleFormat(const FormTable& forms, int16_t& item, int16_t& changeKind, int16_t& subKind, FormatRecord& r);
