// Shows the e-books form in the book chain with a page open, for a screenshot on a real display
// (not a test): ebooksbook_screenshot DRIVES_DIR [SECONDS]. It writes a book of two pages for
// 1st Class's English on the drives root, the second page's stored look damaged (sizes inf and
// 0, no font names), opens the book, lesson 1 and that page, and chooses it the way a user does.
#include "app/applications.h"
#include "books/bookpages.h"
#include "books/f1205bks.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/forms.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"
#include "suite/minstall.h"
#include "uploadedpage.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <limits>

namespace {
void pick(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
}

void addPage(int32_t lesson, bool newLesson, const QString& title, const QStringList& lines, float size) {
    BookPageRecord r;
    r.SubjectNo = 1;
    r.ClassFolder = QStringLiteral("c01");
    r.LessonNo = lesson;
    r.NewLessonFlag = newLesson ? QStringLiteral("Y") : QStringLiteral("N");
    if (AddBookPageAsUploaded({AppContext::current().fileAidTable(), AppContext::current().ebooksTable()}, r) != 0) return;
    plat::RecordFile f;
    if (!f.open(QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat"), BookPageRecord::kLength)) return;
    BookPageRecord page = BookPageRecord::decode(f.read(r.PageNo));
    page.Title = title;
    page.TitleLabel = QStringLiteral("PG");
    page.TitleCode = QStringLiteral("0106:0101:0101:0126:0001");
    for (int i = 0; i < lines.size() && i < BookPageRecord::kLines; ++i) {
        page.LineLabel[size_t(i)] = QStringLiteral("L%1").arg(i + 1);
        page.LineText[size_t(i)] = lines[i];
    }
    page.TextBookPageNo = 10 + r.PageNo;
    page.PageStatus = QStringLiteral("ACT");
    for (size_t row = 0; row < 25; ++row) {
        page.FontName[row] = size > 0 ? QStringLiteral("Courier New") : QString(25, QChar(0));
        page.FontSize[row] = row == 0 ? std::numeric_limits<float>::infinity() : size;
        page.BackColor[row] = 0xFFFFFF;
    }
    static_cast<void>(f.write(plat::Unshown::Afresh, r.PageNo, page.encode()));
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);
    InstallData();

    const SampleItem cls = UseSampleClass(6);
    const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 1);
    QDir().mkpath(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\cls\\c01")));
    addPage(0, true, QStringLiteral("Our Village"), {QStringLiteral("The well is near the tree.")}, 22);
    addPage(1, false, QStringLiteral("Our Village, page two"),
            {QStringLiteral("The river runs past the fields."), QStringLiteral("Boats carry rice to the market."),
             QStringLiteral("Children swim near the bank.")},
            0);

    f1205bks* b = plat::Forms::show<f1205bks>(context);
    pick(b->cmbclass, cls.item);
    pick(b->cmbsub, sub.item);
    b->mnuopenb->trigger();
    pick(b->cmbuno, QStringLiteral("1"));
    pick(b->cmbpno, QStringLiteral("1"));
    pick(b->cmbpno, QStringLiteral("2"));
    // KOLVATRA_SHOT names a PNG for the whole screen, taken once the pop-ups are gone.
    if (const QString shot = qEnvironmentVariable("KOLVATRA_SHOT"); !shot.isEmpty())
        QTimer::singleShot(2500, &app, [shot] { QGuiApplication::primaryScreen()->grabWindow(0).save(shot); });
    return RunScreenshot(app, argc, argv, 2);
}
