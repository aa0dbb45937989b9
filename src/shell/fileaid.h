#pragma once
// Shows the FILE AID window, first putting the chosen drive ("D:") into its new-drive box of
// the table t; the start screen's "&Drive" menu uses it. A null drive leaves the box as it is.
#include "suite/mconfig.h"

#include <QString>

void ShowFileAid(FileAidTable& t, const QString& newDrive = QString());
