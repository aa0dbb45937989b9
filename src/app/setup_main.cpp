// kolvatra-setup: prepares the installed data under the drives root (first run, or again).
#include "platform/drivepaths.h"
#include "suite/minstall.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    plat::setDrivesRoot(plat::defaultDrivesRoot(app.arguments()));
    const InstallReport r = InstallData();
    QTextStream out(stdout), err(stderr);
    for (const QString& m : r.made) out << "made " << m << '\n';
    for (const QString& p : r.problems) err << "kolvatra-setup: " << p << '\n';
    return r.ok ? 0 : 1;
}
