#pragma once
// A text alone through the message pop-up and the error report, as ShowMessage shows a record;
// the windows' one way of saying a line without a box.
#include <QString>

void PopUpMessage(const QString& text);
