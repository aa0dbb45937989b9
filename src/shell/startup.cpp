#include "startup.h"

#include "f10010mdi.h"
#include "fcomsav1.h"
#include "platform/drivepaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QScreen>

int RunKolvatra(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("kolvatra"));
    plat::setDrivesRoot(plat::defaultDrivesRoot(app.arguments()));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    f10010mdi main;
    // Fill the screen even where no window manager honours the maximised state.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
    main.showMaximized();
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
