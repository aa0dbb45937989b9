#pragma once
// Opens the pictures, video, PDF and explorer windows when the context asks for a viewer.
#include "suite/appcontext.h"

void InstallPictureViewers(AppContext& ctx);
