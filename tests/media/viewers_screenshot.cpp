// Opens one viewer with a file, as the word grid asks for it, for a screenshot on a real display
// (not a test): viewers_screenshot DRIVES_DIR pictures|video|pdf|explorer [WINDOWS_PATH] [SECONDS]
#include "app/applications.h"
#include "platform/drivepaths.h"
#include "platform/media/qtmediaplayer.h"
#include "platform/seams.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    plat::installQtMediaPlayers();
    AppContext context;
    ConnectApplications(context);

    const QString kind = QString::fromLocal8Bit(argv[2]);
    const QString path = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    using V = AppContext::Viewer;
    const V viewer = kind == u"pictures" ? V::Pictures : kind == u"video" ? V::Video : kind == u"pdf" ? V::Pdf : V::Explorer;
    if (viewer == V::Explorer && !path.isEmpty()) plat::setCurrentFolder(path);
    // From the running event loop, as a click asks: the video sink starts on the main thread.
    QWidget opener;  // the window a click would be in
    QTimer::singleShot(0, &context, [&] { context.requestViewer(opener, viewer, path); });
    return RunScreenshot(app, argc, argv, 4, 5);
}
