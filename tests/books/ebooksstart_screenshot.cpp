// Shows the e-books start screen in the main window, its captions moving, for a screenshot on a
// real display (not a test): ebooksstart_screenshot DRIVES_DIR [SECONDS]
#include "app/applications.h"
#include "books/f1202sta.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "screenshotkit.h"
#include "shell/f10010mdi.h"
#include "shell/fcomsav1.h"
#include "suite/appcontext.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    AppContext context;
    ConnectApplications(context);

    f10010mdi* main = plat::Forms::get<f10010mdi>();
    FillScreen(main);
    main->showMaximized();
    plat::Forms::show<f1202sta>(context);
    return RunScreenshot(app, argc, argv, 2);
}
