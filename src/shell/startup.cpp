#include "startup.h"

#include "f10010mdi.h"
#include "f10011sta.h"
#include "fcomsav1.h"
#include "platform/commandline.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"

#include <QApplication>
#include <QScreen>

f10010mdi* StartKolvatra(AppContext& ctx) {
    f10010mdi* main = plat::Forms::get<f10010mdi>();
    // Without a window manager "maximised" means nothing, so the frame takes the screen itself.
    if (const QScreen* sc = QGuiApplication::primaryScreen()) main->setGeometry(sc->availableGeometry());
    main->showMaximized();
    plat::Forms::show<f10011sta>(ctx);
    return main;
}

namespace {
const char* const kDescription = "A classroom teaching suite.";
}

std::optional<int> KolvatraHelpOrVersion(int argc, char** argv) {
    return plat::answerHelpOrVersion(argc, argv, QString::fromLatin1(kDescription));
}

int RunKolvatra(QApplication& app, AppContext& ctx) {
    QApplication::setApplicationName(QStringLiteral("kolvatra"));
    if (const auto status = plat::applyCommandLine(app.arguments(), QString::fromLatin1(kDescription)))
        return *status;
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    StartKolvatra(ctx);
    const int rc = app.exec();
    plat::Forms::unloadAll();
    // The loop has ended, so the windows' deferred deletions run here, while the context they
    // hold on to still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
