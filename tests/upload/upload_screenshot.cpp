// Shows the UPLOAD DATA window for a screenshot on a real display (not a test):
// upload_screenshot DRIVES_DIR classes|page|paper|refusal|rows [SECONDS]. "classes" opens the class
// names block; "page" shows page 1 of a small book as notes and clips; "paper" an exam paper of Class
// 1's Hindi; "refusal" uploads the class block with a Devanagari name on line 4 and shows its refusal;
// "rows" uploads page 1 as notes with a line put in after row 5 and shows its refusal.
#include "storedpaper.h"
#include "app/applications.h"
#include "books/bookpages.h"
#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "papers/paperfiles.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "platform/ui/qtdialogs.h"
#include "platform/vbtext.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"
#include "suite/minstall.h"
#include "suite/msettings.h"
#include "upload/fuploadd.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
void nameClasses(const FileAidTable& aid) {
    const char* names[] = {"Play Group 1", "Play Group 2", "Play Group 3", "LKG", "UKG", "Class 1", "Class 2",
                           "Class 3", "Class 4", "Class 5", "Class 6", "Class 7", "Class 8", "Class 9", "Class 10",
                           "Class 11", "Class 12", "Degree 1", "Degree 2", "Degree 3", "Degree 4", "PG 1", "PG 2"};
    for (int rec : {97, 98}) {
        FormatRecord r;
        r.RecNo = int16_t(rec);
        ReadFormatRecord(aid, r);
        QString text;
        for (int n = rec == 97 ? 0 : 13; n < (rec == 97 ? 13 : 23); ++n) text += plat::fixedWidth(QLatin1String(names[n]), 15);
        r.Text = plat::fixedWidth(text, 200);
        WriteFormatRecord(aid, r);
    }
}

void makeBook() {
    QDir().mkpath(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\cls\\c01")));
    BookPageRecord p;
    p.PageNo = 1;
    p.LessonNo = 1;
    p.SubjectNo = 1;
    p.TotalPages = 1;
    p.TotalLessons = 1;
    p.LessonPages[0] = 1;
    p.LessonFirstPage[0] = 1;
    p.ClassFolder = QStringLiteral("c01");
    p.TitleLabel = QStringLiteral("READ");
    p.Title = QStringLiteral("Our Village");
    const char* rows[] = {"Our village is small.", "It has a school and a temple.", "A river flows beside it.",
                          "Farmers grow rice and sugar cane.", "We go to the market on Sundays."};
    for (int i = 0; i < 5; ++i) {
        p.LineLabel[size_t(i)] = QStringLiteral("%1.").arg(i + 1);
        p.LineText[size_t(i)] = QLatin1String(rows[i]);
    }
    p.ClipCode[0] = QStringLiteral("25AU0100");
    p.ClipFile[0] = QStringLiteral("c01Eng001au1.wav");
    p.ClipCode[8] = QStringLiteral("33PI0100");
    p.ClipFile[8] = QStringLiteral("c01Eng001pi1.jpg");
    static_cast<void>(plat::writeRecordsWhole(plat::Unshown::WholeFile, QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat"),
                                              BookPageRecord::kLength, {p.encode()}));
}
// Class row 6 in use with weekly test 3 of subject 3 in its question-papers file.
void makePaper(AppContext& context) {
    SampleRows rows;
    MakeDefaultClasses(rows);
    AddClass(context, 6, QStringLiteral("Class 1"), 0);
    PaperRecord p;
    p.ClassNo = 6;
    p.SubjectNo = 3;
    p.PaperNo = 103;
    p.ExamDate = QStringLiteral("14-12-2026");
    p.ExamName = QStringLiteral("Weekly Test 3");
    p.Duration = QStringLiteral("0H45M");
    p.Marks = QStringLiteral("25M");
    const char* codes[] = {"PO", "ME", "BL", "TF", "MC"};
    for (int k = 0; k < PaperRecord::kTypeCodes; ++k) p.TypeCode[size_t(k)] = k < 5 ? QLatin1String(codes[k]) : QLatin1String(kAvailable);
    for (int c = 1; c <= PaperRecord::kColumns; ++c)
        for (int r = 0; r < PaperRecord::kRows; ++r) p.Cell(r, c) = QLatin1String(kAvailable);
    for (int c = 1; c <= 4; ++c) p.Cell(0, c) = QString::number(c);
    for (int r = 1; r <= 3; ++r) {
        p.Cell(r, 1) = QString::number(r + 4);
        for (int c = 2; c <= 4; ++c) p.Cell(r, c) = QStringLiteral("%1%2").arg(r, 2, 10, QChar(u'0')).arg(c * 3, 2, 10, QChar(u'0'));
    }
    putPaper({AppContext::current().fileAidTable(), AppContext::current().ebooksTable()}, p);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);
    InstallData();
    nameClasses(context.fileAidTable());
    makeBook();

    QWidget opener;  // the e-books form it is asked from
    context.request(opener, AppContext::Application::Upload);
    fuploadd* w = plat::Forms::find<fuploadd>();
    if (!w) return 3;
    const QString mode = QString::fromLocal8Bit(argv[2]);
    w->cmbclass->setCurrentIndex(5);
    emit w->cmbclass->activated(5);
    if (mode == u"classes") {
        w->items.value(QStringLiteral("mnusft1(1)"))->trigger();
    } else if (mode == u"refusal" || mode == u"rows") {
        // The refusal shows in the program's own message box, over the window.
        plat::services().dialogs = std::make_shared<plat::QtDialogs>();
        const bool rows = mode == u"rows";
        if (rows) {
            emit w->cmbsub->activated(0);
            w->cmbuno->setCurrentIndex(1);
            emit w->cmbuno->activated(1);
            emit w->cmbpno->activated(w->cmbpno->findText(QStringLiteral("1")));
        } else {
            w->items.value(QStringLiteral("mnusft1(1)"))->trigger();
        }
        QStringList lines = w->txtmsg->toPlainText().split(u'\n');
        if (rows) lines.insert(8, QStringLiteral("5a. A row put in."));
        else lines[3] = QString::fromUtf8("\u0915\u0915\u094d\u0937\u093e \u0926\u094b#");
        w->txtmsg->setPlainText(lines.join(u'\n'));
        QTimer::singleShot(300, w, [w, rows] { w->items.value(QLatin1String(rows ? "mnunotes(2)" : "mnusft1(2)"))->trigger(); });
        // Without a window manager only the first window shows: SHOT asks for the window with the
        // message box drawn where it stands; the box is then closed.
        QTimer::singleShot(2500, w, [w] {
            QWidget* box = QApplication::activeModalWidget();
            if (qEnvironmentVariableIsSet("SHOT")) {
                QImage screen(QGuiApplication::primaryScreen()->size(), QImage::Format_RGB32);
                screen.fill(Qt::black);
                QPainter painter(&screen);
                painter.drawPixmap(w->geometry().topLeft(), w->grab());
                if (box) painter.drawPixmap(box->geometry().topLeft(), box->grab());
                painter.end();
                screen.save(qEnvironmentVariable("SHOT"));
            }
            if (box) box->close();
        });
    } else if (mode == u"paper") {
        makePaper(context);
        emit w->cmbsub->activated(2);
        w->items.value(QStringLiteral("mnuqpa(1)"))->trigger();
        w->cmbpno->setCurrentIndex(2);
        emit w->cmbpno->activated(2);
    } else {
        emit w->cmbsub->activated(0);
        w->cmbuno->setCurrentIndex(1);
        emit w->cmbuno->activated(1);
        const int page = w->cmbpno->findText(QStringLiteral("1"));
        emit w->cmbpno->activated(page);
        w->items.value(QStringLiteral("mnunc(1)"))->trigger();
    }
    return RunScreenshot(app, argc, argv, 3);
}
