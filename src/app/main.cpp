#include "formats/installformats.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallFormats();
    return RunKolvatra(app);
}
