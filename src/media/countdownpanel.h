#pragma once
// The period count-down as the documents and tables windows show it: the red heading
// lblremtime "PERIOD TIME :", a minutes box txtorv of fixed width and a plain lblmin, sized
// to their texts for the layouts to read back, with the menu and the rest of countdownmenu.h
// on the panel's own PeriodCountdown.
#include "doclayouts.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <array>

class CountdownPanel : public QObject {
public:
    CountdownPanel(QMainWindow* window, QWidget* body);

    PeriodCountdown countdown{true};
    QLabel* lblremtime;
    QLineEdit* txtorv;
    QLabel* lblmin;
    std::array<QAction*, 3> mnucdown{};  // mnucdown(1) On, mnucdown(2) Off

    // The sizes the layouts read back, in twips.
    CountdownSizes sizes() const;
};
