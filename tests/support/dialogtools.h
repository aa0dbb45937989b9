#pragma once
// Choosing an entry in a FORMAT dialog's list as a user would.
#include "formats/formatdialog.h"
#include "widgettools.h"

inline void choose(FormatDialog* f, int list, const QString& entry) { choose(f->cmb[list], entry); }
