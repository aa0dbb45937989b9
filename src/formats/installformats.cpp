#include "installformats.h"

#include "formats/formatwidgets.h"

void InstallFormats() { fmtui::InstallFontFaces(); }
