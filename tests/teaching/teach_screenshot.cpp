// Shows the teaching screen running a day (teach_screenshot DRIVES_DIR day [SECONDS [PNG]]), a day
// with no periods (... empty ...), or the start screen in the main window (teach_screenshot
// DRIVES_DIR start [SECONDS]), for a screenshot on a real display (not a test). The day's first
// period began ten minutes ago.
#include "app/applications.h"
#include "lists/classtree.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "screenshotkit.h"
#include "shell/f10010mdi.h"
#include "suite/appcontext.h"
#include "suite/suiterecords.h"
#include "teaching/f1302sta.h"
#include "teaching/f1304orv.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {
void storeRunningDay(FileList& opened, const SampleClass& tree, bool periods) {
    const QString speech = QStringLiteral("Parts of speech"), tenses = QStringLiteral("Tenses");
    StoreSampleQuestions(
        tree.questionIndex,
        {{speech, QStringLiteral("Which word in 'The cat sleeps' is the verb?"), QStringLiteral("sleeps")},
         {speech, QStringLiteral("Name the noun in 'The cat sleeps'."), QStringLiteral("cat")},
         {tenses, QStringLiteral("Put 'The cat sleeps' into the past tense."), QStringLiteral("The cat slept.")}});

    FileInfo tt;
    TimeTableFile(tree.cls, tt);
    CreateTimeTableFile(tt);
    if (!periods) return;
    DayRecord d;
    d.DayNo = int16_t(TodayDayNo());
    ReadDayPage(opened, tt, d);
    const QTime start = plat::now().time().addSecs(-10 * 60);
    for (int k = 1; k <= 3; ++k) {
        d.slot(k) = {.StartTime = plat::formatTime(start.addSecs((k - 1) * 40 * 60)), .ClassSet = 1, .ClassRow = 7,
                     .SubjectSet = 1, .SubjectRow = 2, .LessonSet = 1, .LessonRow = 4, .MenuSet = 1, .MenuRow = 1,
                     .QuestionNo = k, .SlotStatus = QStringLiteral("Y"), .Minutes = 40};
    }
    plat::RecordFile f;
    f.open(tt.FullPath, DayRecord::kLength);
    static_cast<void>(f.write(plat::Unshown::Afresh, d.DayNo, d.encode()));
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);

    if (QString::fromLocal8Bit(argv[2]) == u"start") {
        f10010mdi* main = plat::Forms::get<f10010mdi>();
        // Without a window manager "maximised" means nothing, so the frame takes the screen itself.
        FillScreen(main);
        main->showMaximized();
        plat::Forms::show<f1302sta>(context);
    } else {
        const SampleClass tree = MakeSampleClass();
        storeRunningDay(context.fileList(), tree, QString::fromLocal8Bit(argv[2]) != u"empty");
        context.request(AppContext::Application::Teaching);
        f1304orv* f = plat::Forms::find<f1304orv>();
        if (!f) return 3;
        FillScreen(f);
        f->cmbclass->setCurrentIndex(f->cmbclass->findText(tree.cls));
        f->cmbclass_Click();
        f->mnutavrin[1]->trigger();
        f->Timer1_Timer();
        f->Timer1_Timer();
        f->raise();
        f->activateWindow();
    }
    // A PNG of the whole screen, when asked for, half a second before the end.
    if (argc > 4) {
        const QString png = QString::fromLocal8Bit(argv[4]);
        const int seconds = QString::fromLocal8Bit(argv[3]).toInt();
        QTimer::singleShot(qMax(seconds * 1000 - 500, 200), &app, [png] {
            if (QScreen* sc = QGuiApplication::primaryScreen()) sc->grabWindow(0).save(png);
        });
    }
    return RunScreenshot(app, argc, argv, 3);
}
