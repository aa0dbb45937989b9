// kolvatra-setup: prepares the installed data under the drives root (first run, or again).
#include "dictionary/pronpictures.h"
#include "platform/commandline.h"
#include "suite/appcontext.h"
#include "suite/minstall.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    // The symbol pictures are drawn in a font, which needs a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (const auto status = plat::applyCommandLine(
            app.arguments(), QStringLiteral("Prepares the installed data under the drives root; adds only what is missing.")))
        return *status;
    // Its own context, as every program of the suite makes one; none is made on demand.
    AppContext context;
    InstallReport r = InstallData();
    if (r.ok) {
        const PictureReport pictures = InstallPronunciationPictures();
        r.made << pictures.made;
        r.problems << pictures.problems;
        r.ok = pictures.problems.isEmpty();
    }
    QTextStream out(stdout), err(stderr);
    for (const QString& m : r.made) out << "made " << m << '\n';
    for (const QString& p : r.problems) err << "kolvatra-setup: " << p << '\n';
    return r.ok ? 0 : 1;
}
