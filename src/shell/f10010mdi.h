#pragma once
// The main window: full screen, holding the start, password and home screens.
#include <QMainWindow>
#include <QMdiArea>

class f10010mdi : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    f10010mdi();
    QMdiArea* area() const { return m_area; }
private:
    QMdiArea* m_area;
};
