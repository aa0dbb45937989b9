#include "books/f1205bks.h"
#include "formats/installformats.h"
#include "shell/startup.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    if (const auto status = KolvatraHelpOrVersion(argc, argv)) return *status;
    QApplication app(argc, argv);
    InstallEBooks();
    InstallFormats();
    // The face and size the windows were laid out for; drawn with a similar installed face.
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    return RunKolvatra(app);
}
