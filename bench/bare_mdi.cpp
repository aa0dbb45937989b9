// The baseline of start_bench: a bare Qt program with a maximised main window holding one
// child window in its work area, shown and ended the same way.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    if (const QScreen* sc = QGuiApplication::primaryScreen()) main.setGeometry(sc->availableGeometry());
    main.showMaximized();
    QMdiSubWindow* child = area->addSubWindow(new QLabel(QStringLiteral("Home")));
    child->showMaximized();
    QCoreApplication::processEvents();
    return child->isVisible() ? 0 : 1;
}
