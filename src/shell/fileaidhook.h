#pragma once
// Opens the FILE AID window (fcomdba); its new-drive box has been filled by the caller.
void ShowFileAidWindow();
