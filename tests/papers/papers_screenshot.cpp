// Shows the paper windows filled with a sample paper inside the main window, for a screenshot on
// a real display (not a test): papers_screenshot DRIVES_DIR question|answer|generated|print|file|pdf [SECONDS] [PDF]
// generated shows them as "&GeneratdAzirad" does, framed across the work area.
// pdf prints the question paper with the print window's defaults into the file PDF.
#include "app/applications.h"
#include "papers/f0905qpa.h"
#include "papers/frmprint.h"
#include "papers/paperscreens.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "platform/ui/printer.h"
#include "screenshotkit.h"
#include "shell/f10010mdi.h"
#include "suite/appcontext.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

namespace {
// The same rule line the generated papers have around a heading, so the sample looks like real
// output.
const QString SEP = QStringLiteral("*-----------------------------------------------------*");

// A printer that writes every job to one fixed file, so that the pdf mode needs neither a real
// printer nor a dialog.
class PdfFile : public plat::Printer {
public:
    explicit PdfFile(QString file) : m_file(std::move(file)) {}
    // Asks the user nothing and opens the one printer there is.
    std::unique_ptr<QPrinter> choose(const QString&, const QString&) override { return open(0, {}); }
    QStringList names() override { return {QStringLiteral("PDF")}; }
    // The printer index and the texts are ignored. Every call makes a new QPrinter on the same
    // file name, so a later job replaces the output of an earlier one.
    std::unique_ptr<QPrinter> open(int, const QString&, const QString& = {}) override {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(m_file);
        return p;
    }

private:
    QString m_file;
};

// Builds the text of either paper from the same four questions. The answer paper repeats each
// question before its reply, as "( 1 )" and then "( 1A )"; the question paper has only the
// numbered lines. Lines end in CR LF, as in the texts of the paper windows.
QString sample(bool answers) {
    const char* questions[] = {"What is a noun? Give two examples.", "Write the plural of \"child\" and \"mouse\".",
                               "Use the verb \"run\" in a sentence of your own.", "What is an adjective?"};
    const char* replies[] = {"A naming word: cat, London.", "children, mice", "The boys run to school.",
                             "A word that describes a noun."};
    QString t = SEP + "\r\nI. Grammar\r\n" + SEP + "\r\n";
    for (int i = 0; i < 4; ++i) {
        if (answers)
            t += QStringLiteral("*----------( %1 ) ----QUESTION------------------*\r\n%2\r\n*----------( %1A ) "
                                "----ANSWER------------------*\r\n%3\r\n")
                     .arg(i + 1).arg(QString::fromLatin1(questions[i]), QString::fromLatin1(replies[i]));
        else t += QStringLiteral("(%1) %2\r\n").arg(i + 1).arg(QString::fromLatin1(questions[i]));
    }
    return t + "\r\n" + SEP + "\r\n";
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    // The drives root is set before the applications are connected, so whatever they read comes
    // from the folder given.
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    AppContext context;
    ConnectApplications(context);
    f10010mdi* main = plat::Forms::get<f10010mdi>();
    FillScreen(main);
    main->showMaximized();

    const QString mode = QString::fromLocal8Bit(argv[2]);
    // Lives in main beside the context until RunScreenshot returns, so the references held by the
    // timer's function stay valid.
    PaperScreensView screens(context);
    // Runs only once the event loop turns, which happens inside RunScreenshot. By then the main
    // window has been shown maximised and the papers open inside its real area.
    QTimer::singleShot(0, &context, [&] {
        PaperScreensView& w = screens;
        // The position in the array is the number of the information box. Only 5 to 9 and 17 are
        // passed on below; the empty entries just keep the positions right.
        const QString values[20] = {"", "", "", "", "", "1st Class", "English", "50", "2 Hours", "03-06-2024 9:00 AM",
                                    "", "", "", "", "", "", "", "Unit Test 3", "", ""};
        for (PaperTextsView::Paper p : {PaperTextsView::QuestionPaper, PaperTextsView::AnswerPaper}) {
            w.setPaperText(p, sample(p == PaperTextsView::AnswerPaper));
            for (int i : {5, 6, 7, 8, 9, 17}) w.setInfo(p, i, values[i]);
        }
        w.setQuestionTitle(QStringLiteral("Unit Test 3: Question Paper: English"));
        w.setInstructions(QStringLiteral("Instructions:\r\nAnswer all questions.\r\nWrite neatly."));
        w.setAnswerTitle(QStringLiteral("Unit Test 3: Answer Paper: English"));
        w.setExamPath(QStringLiteral("Unit Test 3"));
        if (mode == u"answer") w.showAnswerPaperMaximised();
        else if (mode == u"generated") w.showPapers();
        else w.showQuestionPaperMaximised();
        // Looked up only after the papers are shown, as find returns a window that is already
        // loaded.
        auto* q = plat::Forms::find<f0905qpa>();
        if (mode == u"print") q->mnuptp[2]->trigger();
        if (mode == u"file") q->mnuptp1->trigger();
        if (mode == u"pdf") {
            // The PDF printer is installed before the print window opens, so that window works
            // with it from the start. The click then prints with the defaults untouched.
            plat::installPrinter(std::make_shared<PdfFile>(QString::fromLocal8Bit(argv[4])));
            q->mnuptp[2]->trigger();
            plat::Forms::find<frmprint>()->cmd->click();
        }
    });
    return RunScreenshot(app, argc, argv, 3, 5);
}
