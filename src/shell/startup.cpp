#include "startup.h"

#include "f10010mdi.h"
#include "f10011sta.h"
#include "fcomsav1.h"
#include "platform/drivepaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QScreen>

f10010mdi* StartKolvatra() {
    f10010mdi* main = plat::Forms::get<f10010mdi>();
    // Without a window manager "maximised" means nothing, so the frame takes the screen itself.
    if (const QScreen* sc = QGuiApplication::primaryScreen()) main->setGeometry(sc->availableGeometry());
    main->showMaximized();
    plat::Forms::show<f10011sta>();
    return main;
}

int RunKolvatra(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("kolvatra"));
    plat::setDrivesRoot(plat::defaultDrivesRoot(app.arguments()));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    StartKolvatra();
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
