// Key presses in the UPLOAD DATA editor holding 10 MB of page text: a letter, an Enter, and the
// Enter on a page's 27th line that adds the next page's template; beside a letter typed into a
// bare QPlainTextEdit holding the same text. Offscreen, one window.
#include "books/bookpages.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/minstall.h"
#include "suite/msettings.h"
#include "upload/fuploadd.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Times the handling of synthetic key events sent to two editors that belong to one shared
// fixture. Whichever benchmark runs first builds that fixture: it fills a temporary drives root,
// opens the upload window on it and loads the same text into both editors. The text is never
// restored between runs, so typed characters stay and later runs start from a slightly longer
// document. Because the fixture holds widgets, its first use must come after main has made the
// QApplication.
constexpr qsizetype kTextSize = 10 * 1000 * 1000;

QString bigText() {
    QString t;
    t.reserve(kTextSize + 200);
    // The size is tested before a page is added, so the last page is always whole and the text
    // ends a little above kTextSize, with "#" and a newline.
    for (int page = 1; t.size() < kTextSize; ++page) {
        // The three-digit number wraps while the title does not: page 7 gives "/007/01/READ/Page
        // 7", page 1000 gives "/000/01/READ/Page 1000".
        t += QString(60, u'-') + u'\n' + QStringLiteral("/%1/01/READ/Page %2\n").arg(page % 1000, 3, 10, QChar(u'0')).arg(page) +
             QString(60, u'-') + u'\n';
        for (int row = 1; row <= 24; ++row) t += QStringLiteral("%1.  Row %1 of page %2, some words of the lesson\n").arg(row).arg(page);
        t += QStringLiteral("#\n");
    }
    return t;
}

// sendEvent delivers directly and returns once the widget has handled the event, so the timing
// covers the key's handling but not work posted for later.
void press(QWidget* w, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
}

struct Setup {
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/editorbench-XXXXXX")};
    AppContext context;
    fuploadd* window = nullptr;
    QPlainTextEdit bare;
    Setup() {
        plat::setDrivesRoot(dir.path());
        InstallData();
        QDir(dir.path()).mkpath(QStringLiteral("c/quenbar/dba/cls/c01"));
        // Named classes: the page template needs one chosen.
        for (int rec : {97, 98}) {
            FormatRecord r;
            r.RecNo = int16_t(rec);
            ReadFormatRecord(context.fileAidTable(), r);
            QString names;
            // Record 97 takes classes 1 to 13 and record 98 classes 14 to 23. At 15 characters a
            // name that is 195 and 150 characters, both within the 200 of Text.
            for (int n = rec == 97 ? 1 : 14; n <= (rec == 97 ? 13 : 23); ++n)
                names += plat::fixedWidth(QStringLiteral("Class %1").arg(n), 15);
            r.Text = plat::fixedWidth(names, 200);
            WriteFormatRecord(context.fileAidTable(), r);
        }
        // A book of one page, so that the page template can be numbered.
        BookPageRecord p;
        p.PageNo = p.LessonNo = p.SubjectNo = p.TotalLessons = 1;
        p.TotalPages = 1;
        p.LessonPages[0] = p.LessonFirstPage[0] = 1;
        p.ClassFolder = QStringLiteral("c01");
        static_cast<void>(plat::writeRecordsWhole(plat::Unshown::WholeFile, QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat"), BookPageRecord::kLength, {p.encode()}));
        window = new fuploadd(context);
        window->show();
        UploadForm& f = window->model();
        f.cmbclass.choose(5);
        f.cmbsub.choose(0);
        f.cmbuno.choose(1);
        f.cmbpno.choose(0);
        window->sync();
        const QString text = bigText();
        window->txtmsg->setPlainText(text);
        window->txtmsg->moveCursor(QTextCursor::End);
        window->txtmsg->setFocus();
        bare.setLineWrapMode(QPlainTextEdit::NoWrap);
        bare.setPlainText(text);
        bare.moveCursor(QTextCursor::End);
        bare.show();
        // Lets the pending show and layout events run here, so that they don't fall into the first
        // timed key press.
        QApplication::processEvents();
    }
};

// Made once and never destroyed: its window must not outlive the application object.
Setup& setup() {
    static Setup* s = new Setup;
    return *s;
}

void BM_LetterInBareEditor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) press(&s.bare, Qt::Key_A, QStringLiteral("a"));
    state.counters["chars"] = double(s.bare.document()->characterCount());
}
BENCHMARK(BM_LetterInBareEditor)->Unit(benchmark::kMillisecond);

void BM_LetterInUploadEditor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) press(s.window->txtmsg, Qt::Key_A, QStringLiteral("a"));
    state.counters["chars"] = double(s.window->txtmsg->document()->characterCount());
}
BENCHMARK(BM_LetterInUploadEditor)->Unit(benchmark::kMillisecond);

void BM_EnterInUploadEditor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        state.PauseTiming();
        s.window->model().txtlno = QStringLiteral("5");
        state.ResumeTiming();
        press(s.window->txtmsg, Qt::Key_Return, QStringLiteral("\r"));
    }
}
BENCHMARK(BM_EnterInUploadEditor)->Unit(benchmark::kMillisecond);

// The 27th line's Enter takes the whole text in and adds the template.
void BM_TemplateEnterInUploadEditor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        state.PauseTiming();
        s.window->model().txtlno = QStringLiteral("27");
        state.ResumeTiming();
        press(s.window->txtmsg, Qt::Key_Return, QStringLiteral("\r"));
    }
    // Looks only at the text after the last press. The generated text ends in "#" and a newline,
    // so it can't pass this check by itself.
    if (!s.window->txtmsg->toPlainText().endsWith(QString(30, u'-') + u'\n')) state.SkipWithError("no template added");
}
BENCHMARK(BM_TemplateEnterInUploadEditor)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin when constructed; a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
