// Opens the READER with a question, as the e-books Reader menu does, for a screenshot on a real
// display (not a test): reader_screenshot DRIVES_DIR [SECONDS] [grid|missed]
#include "app/applications.h"
#include "platform/drivepaths.h"
#include "platform/media/qtmediaplayer.h"
#include "platform/seams.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "reader/f1208spk.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"
#include "suite/readermodel.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    plat::installQtMediaPlayers();
    AppContext context;
    ConnectApplications(context);
    const QString mode = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    QWidget opener;  // the window the READER is opened from
    QTimer::singleShot(0, &context, [&] {
        ReaderModel& reader = context.reader();
        reader.setTitle(QStringLiteral("Lesson 1: The Sun"));
        reader.setText(QStringLiteral("*-*-*-*-*-*-*-*-*-*\r\n1. Where does the sun rise?\r\n*-*-*-*-*-*-*-*-*-*\r\n"
                                      "The sun rises in the east and sets in the west.\r\n"
                                      "2. What does the sun give us?\r\nLight and heat."));
        context.request(opener, AppContext::Application::Reader);
        reader.prepareWords();
        f1208spk* w = plat::Forms::find<f1208spk>();
        if (mode == u"grid") w->mnuwords->trigger();
        if (mode == u"missed") {
            w->mnuspk->trigger();
            w->mnuwnf->trigger();
        }
    });
    return RunScreenshot(app, argc, argv, 2, 5);
}
