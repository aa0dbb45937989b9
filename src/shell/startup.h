#pragma once
// Start-up of the suite: drives root, desktop services, the main window with the start screen.
class QApplication;
class f10010mdi;
int RunKolvatra(QApplication& app);
// Opens the main window maximised with the start screen as its child.
f10010mdi* StartKolvatra();
