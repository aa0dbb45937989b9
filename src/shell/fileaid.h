#pragma once
// Shows the FILE AID window, first putting the chosen drive ("D:") into its new-drive box of
// the context's table; the start screen's "&Drive" menu uses it. A null drive leaves the box as it is.
#include "suite/mconfig.h"

#include <QString>

class AppContext;

void ShowFileAid(AppContext& ctx, const QString& newDrive = QString());
