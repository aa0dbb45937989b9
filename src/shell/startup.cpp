#include "startup.h"

#include "f10010mdi.h"
#include "fcomsav1.h"
#include "platform/drivepaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"

#include <QApplication>

int RunKolvatra(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("kolvatra"));
    plat::setDrivesRoot(plat::defaultDrivesRoot(app.arguments()));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    f10010mdi main;
    main.showMaximized();
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
