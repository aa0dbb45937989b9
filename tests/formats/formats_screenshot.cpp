// Shows the FORMAT dialog over the home screen, with a few choices made on the user name, for a
// screenshot on a real display (not a test): formats_screenshot DRIVES_DIR [SECONDS]
#include "app/applications.h"
#include "formats/fformat1.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "screenshotkit.h"
#include "shell/f10010mdi.h"
#include "shell/f10013hom.h"
#include "shell/fcomsav1.h"
#include "suite/appcontext.h"
#include "suite/msettings.h"

#include <QApplication>
#include <QDir>

namespace {
void choose(fformat1* f, int list, const QString& entry) {
    f->cmb[list]->setCurrentIndex(f->cmb[list]->findText(entry));
    emit f->cmb[list]->activated(f->cmb[list]->currentIndex());
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    AppContext context;
    ConnectApplications(context);

    QDir().mkpath(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\fat")));
    {
        plat::RecordFile f;
        f.open(QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat"), 300);
        FormatRecord r;
        InitFormatRecord(r);
        r.RecNo = 79;
        r.Text = QStringLiteral("STUDENTS");
        r.FontSize = 18;
        r.Bold = -1;
        r.ForeColor = 0x00008000;
        static_cast<void>(f.write(plat::Unshown::Afresh, 79, r.encode()));
        static_cast<void>(f.write(plat::Unshown::Afresh, 130, QByteArray(300, ' ')));
    }

    f10010mdi* main = plat::Forms::get<f10010mdi>();
    FillScreen(main);
    main->showMaximized();
    f10013hom* home = plat::Forms::show<f10013hom>(context);
    // Every question answered Yes, so the colour goes to the text.
    plat::services().dialogs = std::make_shared<YesDialogs>();
    fformat1* f = OpenFormatDialog(context, *home, 10013, 1, 79);
    choose(f, 0, QStringLiteral("Liberation Serif"));
    choose(f, 2, QStringLiteral("20"));
    choose(f, 1, QStringLiteral("Italic"));
    choose(f, 3, QStringLiteral("Blue"));
    f->cmb[3]->setCurrentIndex(f->cmb[3]->findText(QStringLiteral("Blue")));
    return RunScreenshot(app, argc, argv, 2);
}
