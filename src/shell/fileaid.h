#pragma once
// Shows the FILE AID window, first putting the chosen drive ("D:") into its new-drive box;
// the start screen's "&Drive" menu uses it. A null drive leaves the box as it is.
#include <QString>

void ShowFileAid(const QString& newDrive = QString());
