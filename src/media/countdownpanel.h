#pragma once
// The period count-down as the documents and tables windows show it: the heading
// lblremtime, the minutes box txtorv, lblmin and the CountDown menu with On and Off, all on
// one PeriodCountdown. The window unloads itself when the period is over.
#include "doclayouts.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <array>

class CountdownPanel : public QObject {
    Q_OBJECT
public:
    CountdownPanel(QMainWindow* window, QWidget* body);

    PeriodCountdown countdown{true};
    QLabel* lblremtime;
    QLineEdit* txtorv;
    QLabel* lblmin;
    std::array<QAction*, 3> mnucdown{};  // mnucdown(1) On, mnucdown(2) Off

    // The sizes the layouts read back, in twips.
    CountdownSizes sizes() const;

private:
    void show();
};
