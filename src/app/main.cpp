#include "books/f1205bks.h"
#include "formats/installformats.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallEBooks();
    InstallFormats();
    return RunKolvatra(app);
}
