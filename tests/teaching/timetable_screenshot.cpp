// Shows the time-table editor with a filled day, for a screenshot on a real display (not a
// test): timetable_screenshot DRIVES_DIR [SECONDS [PNG]]. It puts a class, a subject, a lesson and a
// question menu into use on the drives root, with a question index, and stores the day.
#include "app/applications.h"
#include "lists/classtree.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"
#include "teaching/f1311orj.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);

    const SampleClass tree = MakeSampleClass();
    const QString cls = tree.cls;

    // The day: six periods from 08:00AM, 40 minutes apart.
    FileInfo tt;
    TimeTableFile(cls, tt);
    CreateTimeTableFile(tt);
    DayRecord d;
    d.DayNo = int16_t(TodayDayNo());
    ReadDayPage(context.fileList(), tt, d);
    d.DayStatus = QStringLiteral("Y");
    d.DayInfo = plat::fixedWidth(QStringLiteral("Unit test in the last period"), 80);
    const char* times[] = {"08:00AM", "08:40AM", "09:20AM", "10:00AM", "10:40AM", "11:20AM"};
    for (int k = 1; k <= 6; ++k) {
        d.slot(k) = {.StartTime = QLatin1String(times[k - 1]), .ClassSet = 1, .ClassRow = 7, .SubjectSet = 1,
                     .SubjectRow = 2, .LessonSet = 1, .LessonRow = 4, .MenuSet = 1, .MenuRow = 1,
                     .QuestionNo = k + 2, .SlotStatus = QStringLiteral("Y"), .Minutes = 40};
    }
    {
        plat::RecordFile f;
        f.open(tt.FullPath, 2000);
        static_cast<void>(f.write(plat::Unshown::Afresh, d.DayNo, d.encode()));
    }

    f1311orj* f = plat::Forms::show<f1311orj>(context);
    f->cmbclass1->setCurrentIndex(f->cmbclass1->findText(cls));
    f->cmbclass1_Click();
    f->mnuupload_Click();
    // A PNG of the whole screen, when asked for, half a second before the end.
    if (argc > 3) {
        const QString png = QString::fromLocal8Bit(argv[3]);
        const int seconds = QString::fromLocal8Bit(argv[2]).toInt();
        QTimer::singleShot(qMax(seconds * 1000 - 500, 200), &app, [png] {
            if (QScreen* sc = QGuiApplication::primaryScreen()) sc->grabWindow(0).save(png);
        });
    }
    return RunScreenshot(app, argc, argv, 2);
}
