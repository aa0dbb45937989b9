// Shows the documents, tables or formats help window with content, for a screenshot on a real
// display (not a test): docviewers_screenshot DRIVES_DIR documents|tables|formats [FILE] [SECONDS]
#include "app/applications.h"
#include "media/f1212hlp.h"
#include "media/fexeltbl.h"
#include "media/fwordpad.h"
#include "platform/drivepaths.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    AppContext context;
    ConnectApplications(context);
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const QString what = QString::fromLocal8Bit(argv[2]);
    QWidget opener;  // the window a click would be in
    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (what == QLatin1String("documents")) {
        context.requestViewer(opener, AppContext::Viewer::Documents, file);
        auto* w = plat::Forms::find<fwordpad>();
        w->cmbdoc->setCurrentIndex(0);
        w->cmbdoc_Click();
        FillScreen(w);
    } else if (what == QLatin1String("tables")) {
        context.requestViewer(opener, AppContext::Viewer::Tables, file);
        auto* w = plat::Forms::find<fexeltbl>();
        w->cmbexel->setCurrentIndex(0);
        w->cmbexel_Click();
        FillScreen(w);
    } else {
        context.requestViewer(opener, AppContext::Viewer::FormatsHelp);
        auto* w = plat::Forms::find<f1212hlp>();
        w->nmuformat_Click(3);
        w->txtfmt->setText(QStringLiteral(".png"));
        FillScreen(w);
    }
    return RunScreenshot(app, argc, argv, 4);
}
