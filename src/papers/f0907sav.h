#pragma once
// Saved notice: "Data Saved..." on green, gone 1800 ms after it loads. No screen opens it.
#include <QLabel>
#include <QTimer>
#include <QWidget>

class f0907sav : public QWidget {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    f0907sav();

    QLabel* lbl1;
    QTimer* Timer1;

    void Timer1_Timer();

private:
    void Form_Load();
};
