// kolvatra-setup: prepares the installed data under the drives root (first run, or again).
#include "platform/commandline.h"
#include "suite/minstall.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const auto status = plat::applyCommandLine(
            app.arguments(), QStringLiteral("Prepares the installed data under the drives root; adds only what is missing.")))
        return *status;
    const InstallReport r = InstallData();
    QTextStream out(stdout), err(stderr);
    for (const QString& m : r.made) out << "made " << m << '\n';
    for (const QString& p : r.problems) err << "kolvatra-setup: " << p << '\n';
    return r.ok ? 0 : 1;
}
