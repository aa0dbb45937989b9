#pragma once
// The format dialogs' own set-up: font names the system lacks get similar faces. Call once
// after the application object exists. Which screen a dialog formats is joined where the
// program is put together (app/applications.cpp).
void InstallFormats();
