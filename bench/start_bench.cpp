// One start of the suite to its home screen, as a whole process: the program's own set-up, the
// main window with the start screen, Start, and the home screen built and shown. The splash's
// two-second wait is skipped (its timer fired at once); the process then ends. Timed from
// outside against bare_mdi, the same frame with nothing in it:
//   kolvatra-setup --drives DIR; start_bench --drives DIR; bare_mdi
#include "app/applications.h"
#include "app/mediamodule.h"
#include "platform/commandline.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "shell/f10011sta.h"
#include "shell/f10013hom.h"
#include "shell/f10014sav.h"
#include "shell/startup.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <QFont>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const auto status = plat::applyCommandLine(app.arguments(), QStringLiteral("Start-up benchmark.")))
        return *status;
    InstallModuleMedia();
    AppContext context;
    ConnectApplications(context);
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    plat::installDesktopServices();
    StartKolvatra(context);
    QCoreApplication::processEvents();
    auto* start = plat::Forms::find<f10011sta>();
    if (!start) return 1;
    start->mnustart->trigger();
    if (auto* splash = plat::Forms::find<f10014sav>()) splash->Timer1_Timer();
    QCoreApplication::processEvents();
    auto* home = plat::Forms::find<f10013hom>();
    if (!home || !home->isVisible()) {
        std::fputs("the home screen did not open\n", stderr);
        return 1;
    }
    plat::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
