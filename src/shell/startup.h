#pragma once
// Start-up of the suite: drives root, desktop services, the main window.
class QApplication;
int RunKolvatra(QApplication& app);
