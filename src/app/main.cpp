#include "app/applications.h"
#include "app/mediamodule.h"
#include "shell/startup.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    if (const auto status = KolvatraHelpOrVersion(argc, argv)) return *status;
    QApplication app(argc, argv);
    InstallModuleMedia();
    AppContext context;
    ConnectApplications(context);
    // The face and size the windows were laid out for; drawn with a similar installed face.
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    return RunKolvatra(app, context);
}
