#pragma once
// The count-down as a viewer shows it: the minutes box txtorv between the red bold labels
// lblremtime (the window's own caption) and lblmin, placed by the viewer's layout, with the
// menu and the rest of countdownmenu.h on the window's PeriodCountdown. The documents and
// tables windows show theirs differently (CountdownPanel).
#include "media/viewerlayouts.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <array>

struct CountdownBox {
    QLabel* lblremtime = nullptr;
    QLineEdit* txtorv = nullptr;
    QLabel* lblmin = nullptr;
    std::array<QAction*, 3> mnucdown{};  // 1 On, 2 Off

    // Adds the controls to body and the menu to the window's menu bar (call after the menus
    // that come before it).
    void build(QMainWindow* window, QWidget* body, PeriodCountdown& countdown, const QString& caption,
               const QString& toolTip);
    void place(const CountdownPlace& p) const;
};
