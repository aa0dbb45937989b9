#pragma once
// Start-up of the suite: drives root, desktop services, the main window with the start screen.
#include <optional>

class AppContext;
class QApplication;
class f10010mdi;
// Before the QApplication, which needs a display: --help and --version. The status to end the
// program with, or nullopt to go on.
std::optional<int> KolvatraHelpOrVersion(int argc, char** argv);
// Reads the rest of the command line (ending with status 2 on a bad one) and runs the suite.
int RunKolvatra(QApplication& app, AppContext& ctx);
// Opens the main window maximised with the start screen as its child.
f10010mdi* StartKolvatra(AppContext& ctx);
