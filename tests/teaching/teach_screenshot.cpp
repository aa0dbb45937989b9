// Shows the teaching screen running a day (teach_screenshot DRIVES_DIR day [SECONDS]) or the
// start screen in the main window (teach_screenshot DRIVES_DIR start [SECONDS]), for a
// screenshot on a real display (not a test). The day's first period began ten minutes ago.
#include "app/applications.h"
#include "lists/classtree.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "screenshotdata.h"
#include "shell/f10010mdi.h"
#include "shell/fcomsav1.h"
#include "suite/appcontext.h"
#include "suite/suiterecords.h"
#include "teaching/f1302sta.h"
#include "teaching/f1304orv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

namespace {
void writeFile(const QString& windowsPath, const QByteArray& bytes) {
    const QString h = plat::hostPath(windowsPath);
    QDir().mkpath(QFileInfo(h).path());
    QFile f(h);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void storeRunningDay(const ScreenshotClass& tree) {
    QString base = tree.questionIndex;
    base.chop(4);
    const char* texts[][3] = {{"Parts of speech", "Which word in 'The cat sleeps' is the verb?", "sleeps"},
                              {"Parts of speech", "Name the noun in 'The cat sleeps'.", "cat"},
                              {"Tenses", "Put 'The cat sleeps' into the past tense.", "The cat slept."}};
    QByteArray index;
    for (int q = 1; q <= 3; ++q) {
        QuestionTextRecord t;
        t.QNo = int16_t(q);
        t.Heading = QLatin1String(texts[q - 1][0]);
        t.Question = QLatin1String(texts[q - 1][1]);
        t.Answer = QLatin1String(texts[q - 1][2]);
        QuestionIndexRecord r;
        r.QNo = int16_t(q);
        r.Count = q == 1 ? 3 : 0;
        r.InUse = 1;
        r.TotalLen = t.totalLength();
        index += r.encode();
        writeFile(base + u'_' + QuestionNoDigits(q) + QStringLiteral(".dat"), t.encode());
    }
    writeFile(tree.questionIndex, index);

    FileInfo tt;
    TimeTableFile(tree.cls, tt);
    CreateTimeTableFile(tt);
    DayRecord d;
    d.DayNo = int16_t(TodayDayNo());
    ReadDayPage(tt, d);
    const QTime start = plat::now().time().addSecs(-10 * 60);
    for (int k = 1; k <= 3; ++k) {
        d.slot(k) = {.StartTime = plat::formatTime(start.addSecs((k - 1) * 40 * 60)), .ClassSet = 1, .ClassRow = 7,
                     .SubjectSet = 1, .SubjectRow = 2, .LessonSet = 1, .LessonRow = 4, .MenuSet = 1, .MenuRow = 1,
                     .QuestionNo = k, .SlotStatus = QStringLiteral("Y"), .Minutes = 40};
    }
    plat::RecordFile f;
    f.open(tt.FullPath, DayRecord::kLength);
    f.write(d.DayNo, d.encode());
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    plat::services().dialogs = std::make_shared<YesDialogs>();
    AppContext context;
    ConnectApplications(context);

    if (QString::fromLocal8Bit(argv[2]) == u"start") {
        f10010mdi* main = plat::Forms::get<f10010mdi>();
        // Without a window manager "maximised" means nothing, so the frame takes the screen itself.
        if (const QScreen* sc = QGuiApplication::primaryScreen()) main->setGeometry(sc->availableGeometry());
        main->showMaximized();
        plat::Forms::show<f1302sta>();
    } else {
        const ScreenshotClass tree = MakeScreenshotClass();
        storeRunningDay(tree);
        context.request(AppContext::Application::Teaching);
        f1304orv* f = plat::Forms::find<f1304orv>();
        if (!f) return 3;
        if (const QScreen* sc = QGuiApplication::primaryScreen()) f->setGeometry(sc->availableGeometry());
        f->cmbclass->setCurrentIndex(f->cmbclass->findText(tree.cls));
        f->cmbclass_Click();
        f->mnutavrin[1]->trigger();
        f->Timer1_Timer();
        f->Timer1_Timer();
        f->raise();
        f->activateWindow();
    }
    const int seconds = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 4;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
