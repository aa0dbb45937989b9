#pragma once
// What every window's count-down shares, whatever its labels look like: the "&CountDown" menu
// with mnucdown(1) "&On" and mnucdown(2) "&Off", the minutes box txtorv kept in step with the
// PeriodCountdown, and the window unloaded when the period is over.
#include "suite/periodcountdown.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <array>

// Adds the menu to the window's menu bar, so call it after the menus that come before it.
void BindCountdown(QMainWindow* window, QLineEdit* txtorv, PeriodCountdown& cd, std::array<QAction*, 3>& mnucdown);
