// Shows the documents, tables or formats help window with content, for a screenshot on a real
// display (not a test): docviewers_screenshot DRIVES_DIR documents|tables|formats [FILE] [SECONDS]
#include "app/applications.h"
#include "media/f1212hlp.h"
#include "media/fexeltbl.h"
#include "media/fwordpad.h"
#include "platform/drivepaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {
// Without a window manager "maximised" means nothing, so the window takes the screen itself.
void fill(QWidget* w) {
    if (const QScreen* sc = QGuiApplication::primaryScreen()) w->setGeometry(sc->availableGeometry());
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    AppContext context;
    ConnectApplications(context);
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const QString what = QString::fromLocal8Bit(argv[2]);
    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (what == QLatin1String("documents")) {
        context.requestViewer(AppContext::Viewer::Documents, file);
        auto* w = plat::Forms::find<fwordpad>();
        w->cmbdoc->setCurrentIndex(0);
        w->cmbdoc_Click();
        fill(w);
    } else if (what == QLatin1String("tables")) {
        context.requestViewer(AppContext::Viewer::Tables, file);
        auto* w = plat::Forms::find<fexeltbl>();
        w->cmbexel->setCurrentIndex(0);
        w->cmbexel_Click();
        fill(w);
    } else {
        context.requestViewer(AppContext::Viewer::FormatsHelp);
        auto* w = plat::Forms::find<f1212hlp>();
        w->nmuformat_Click(3);
        w->txtfmt->setText(QStringLiteral(".png"));
        fill(w);
    }
    const int seconds = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 4;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
