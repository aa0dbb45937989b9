#pragma once
// Puts the format dialogs where the screens reach them. The home screen's user name opens
// fformat1 for record 79 after a Yes to "Do You Want To Edit?", and its applier joins the
// context's form-number table under 10013. Font names the system lacks get similar faces.
// Call once after the application object exists.
class AppContext;
void InstallFormats(AppContext& ctx);
