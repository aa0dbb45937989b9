/*
 * Drives the question paper, answer paper and print windows through their own menus and buttons,
 * and checks what reaches the screen, the drives and the printed PDF. The fixture stores a small
 * paper, points the generation helpers at a PaperScreensView and puts a printer that makes PDF
 * files in use. Most printing tests generate first, open the print window from a paper's menu,
 * click its command button, then read the result from the dialog messages, pdfs->files or the
 * drive. Texts have to be set before that click, because a paper with nothing on it closes the
 * print window and prints nothing.
 */
#include "generatedsupport.h"
#include "papers/f0905qpa.h"
#include "papers/f0906apa.h"
#include "papers/frmprint.h"
#include "papers/paperrecords.h"
#include "papers/papertofile.h"
#include "papers/paperscreens.h"
#include "platform/ui/forms.h"
#include "suite/minstall.h"
#include "testprinter.h"
#include "widgettools.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPdfDocument>
#include <QTest>
#include <optional>

using namespace plat;

class PaperFormsTest : public GenerationTest {
protected:
    // Made in SetUp and not in the constructor, since it needs the context that the base fixture
    // has ready only after its own SetUp.
    std::optional<PaperScreensView> screens;
    void SetUp() override {
        GenerationTest::SetUp();
        screens.emplace(*context);
        ASSERT_TRUE(InstallData().ok);
        // The base fixture generates into target. Pointing it at screens makes generate() fill the
        // real windows, so it must be set before a test calls generate(). It is a plain pointer
        // into the optional, so emplacing screens again would mean setting it again.
        target = &*screens;
        pdfs = std::make_shared<PdfPrinter>(m_dir->path());
        printerScope = std::make_unique<PrinterScope>(pdfs);
        write(threeAndSeven);
        grid.setChecked(PaperGrid::chksno(0), true);
        // Questions 3 and 7 go into the first place of the grid. On the paper they are numbered
        // afresh from their order: 3 becomes (1) and 7 becomes (2).
        place(1, QStringLiteral("3,7"));
    }
    void TearDown() override {
        // The PDF printer goes out of use before the base fixture is taken down, the reverse of
        // the order in SetUp.
        printerScope.reset();
        GenerationTest::TearDown();
    }
    // What "&GeneratdAzirad" leaves in the question paper besides the texts.
    void generateForExam() {
        // generate() fills only the texts and the information boxes the tests read; the exam,
        // titles, instructions and exam path are set here by hand. The exam is test type 0, set 1,
        // paper 3, which is why the titles and the path say Week 3.
        generate();
        PaperScreensView& w = *screens;
        w.setPaperSelection(examSelection(class6(), english(), 0, 1, 3));
        w.setQuestionTitle(QStringLiteral("Week 3: Question Paper: English"));
        w.setInstructions(QStringLiteral("Answer all.\r\nWrite neatly."));
        w.setAnswerTitle(QStringLiteral("Week 3: Answer Paper: English"));
        w.setExamPath(QStringLiteral("Week 3"));
    }
    // Finds a control by its object name at any depth. A missing one fails the test through
    // EXPECT, as ASSERT cannot be used in a function that returns a value, so the caller still
    // gets the null pointer.
    template <class T> static T* child(QObject* w, const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The PDF's pages' texts.
    static QStringList pdfPages(const QString& file) {
        // Reads the file back as a PDF reader would, one string per page in page order. A file
        // that does not load fails the EXPECT and yields no pages, which the size checks of the
        // callers then catch as well.
        QPdfDocument doc;
        EXPECT_EQ(doc.load(file), QPdfDocument::Error::None);
        QStringList pages;
        for (int p = 0; p < doc.pageCount(); ++p) pages << doc.getAllText(p).text();
        return pages;
    }
    // Triggers the menu entry by its object name, such as "mnuptp(2)" for an element of a control
    // array. trigger() runs the handler before it returns, so the print window can be looked up at
    // once; the result is null if none was loaded.
    frmprint* openPrint(PaperScreen* paper, const char* menu) {
        child<QAction>(paper, menu)->trigger();
        return Forms::find<frmprint>();
    }

    std::shared_ptr<PdfPrinter> pdfs;
    std::unique_ptr<PrinterScope> printerScope;
};

TEST_F(PaperFormsTest, TheWindowsLoadAsDesignedWithBothPrintMenusShown) {
    auto* q = Forms::get<f0905qpa>(*context);
    auto* a = Forms::get<f0906apa>(*context);
    EXPECT_EQ(q->windowTitle(), "QUESTION PAPER");
    EXPECT_EQ(a->windowTitle(), "ANSWER PAPER");
    // The casts give the list one element type: a braced list of an f0905qpa* and an f0906apa* has
    // no common type to deduce.
    for (PaperScreen* s : {static_cast<PaperScreen*>(q), static_cast<PaperScreen*>(a)}) {
        const char* captions[4] = {"Title", "Pupil Info.", "Instuctions", "Paper"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(s->chkprint[size_t(i)]->isChecked());
            EXPECT_EQ(s->chkprint[size_t(i)]->text(), captions[i]);
        }
        EXPECT_EQ(s->txthdr[4]->text(), "Date:Staring Time:");
        EXPECT_EQ(s->txthdr[14]->text(), "Invigilator Signature:");
        EXPECT_EQ(s->examPath(), "");
    }
    EXPECT_TRUE(a->txt1->isReadOnly());
    EXPECT_FALSE(q->txt1->isReadOnly());
    // mnuprnt is a menu, whose own visibility tells whether it is popped up, so its entry in the
    // menu bar is asked instead. On the answer paper mnuprint is itself an action and is asked
    // directly.
    EXPECT_TRUE(q->mnuprnt->menuAction()->isVisible());
    EXPECT_TRUE(a->mnuprint->isVisible() && a->mnuprint->isEnabled());
    EXPECT_EQ(q->txthdr[16]->maxLength(), 25);
    EXPECT_EQ(a->txthdr[16]->maxLength(), 100);
}

TEST_F(PaperFormsTest, GenerationFillsTheWindowsAndTheirTextsReadBackWithLineBreaks) {
    generateForExam();
    EXPECT_EQ(questionPaper(), lines({SEP, "I. Grammar", SEP, "(1) Name three nouns.", "(2) Name a verb.", "", SEP}));
    EXPECT_EQ(Forms::find<f0906apa>()->txthdr[5]->text(), "1st Class");
    // Only the end of the text is compared, which leaves the date before the time open.
    EXPECT_EQ(Forms::find<f0905qpa>()->txthdr[9]->text().endsWith(" 9:00 AM"), true);
    // 60000 characters are more than a paper holds: the text is cut to kPaperTextLength and not
    // refused.
    screens->setPaperText(PaperTextsView::QuestionPaper, QString(60000, u'q'));
    EXPECT_EQ(questionPaper().size(), kPaperTextLength);
}

TEST_F(PaperFormsTest, TitleStoresOnlyTheTitleAndNothingBeforeAGeneration) {
    auto* q = Forms::show<f0905qpa>(*context);
    q->txthdr1[1]->setPlainText(QStringLiteral("Early title"));
    // The tree is taken after the window is shown and the title typed, so any difference found
    // later comes from the save alone.
    const QStringList before = driveTree();
    dialogs->answer(vbYes);
    q->mnusave[1]->trigger();
    EXPECT_EQ(driveTree(), before);
    // Yes was answered, so the first message is the question and the second the refusal: without a
    // paper selection there is no title file to write to.
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_TRUE(dialogs->messages()[1].startsWith("No exam is on this paper yet"));

    generateForExam();
    ASSERT_TRUE(screens->paperSelection());
    SelectionRecord s = *screens->paperSelection();
    PaperTextRecord stored;
    ASSERT_EQ(LoadHeadingText(s, stored, 0), 0);  // the title file as the menu makes it
    // Kept from before the save. Title must rewrite only Texts[1], so the instructions in Texts[2]
    // have to come back the same, whatever the window shows in its own instructions box.
    const QString instructions = stored.Texts[2];

    // Emptied so that the comparison below sees this save only: with No the question is asked and
    // nothing follows it.
    dialogs->asked.clear();
    dialogs->answer(vbNo);
    q->mnusave[1]->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Save?"});

    dialogs->answer(vbYes);
    q->txthdr1[1]->setPlainText(QStringLiteral("Half-yearly Test   "));
    q->mnusave[1]->trigger();
    EXPECT_EQ(dialogs->messages().last(), "Saved Successfully");
    PaperTextRecord after;
    ASSERT_EQ(LoadHeadingText(s, after, 0), 0);
    // Trailing blanks are stripped before comparing, so neither the three typed here nor padding
    // of the stored field counts.
    EXPECT_EQ(plat::rtrimBlanks(after.Texts[1]), "Half-yearly Test");
    EXPECT_EQ(after.Texts[2], instructions);
}

TEST_F(PaperFormsTest, CloseOnEitherPaperClosesBoth) {
    for (const char* closer : {"f0905qpa", "f0906apa"}) {
        // Each pass shows both papers again, because the pass before it unloaded them.
        screens->showPapers();
        PaperScreen* s = closer == QLatin1String("f0905qpa") ? static_cast<PaperScreen*>(Forms::find<f0905qpa>())
                                                             : static_cast<PaperScreen*>(Forms::find<f0906apa>());
        s->mnuback->trigger();
        EXPECT_FALSE(Forms::isLoaded<f0905qpa>()) << closer;
        EXPECT_FALSE(Forms::isLoaded<f0906apa>()) << closer;
    }
}

TEST_F(PaperFormsTest, ThePrintWindowOpensWithItsDefaults) {
    generateForExam();
    frmprint* f = openPrint(Forms::find<f0905qpa>(), "mnuptp(2)");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "DAzirad");
    EXPECT_EQ(itemsOf(f->cmb[0]), QStringList{"PDF"});
    EXPECT_EQ(f->cmb[1]->count(), 100);
    EXPECT_EQ(f->cmb[1]->currentText(), "1");
    EXPECT_EQ(itemsOf(f->cmb[2]).first(), "25");
    EXPECT_EQ(f->cmb[2]->currentText(), "30");
    const char* margins[4] = {"2", "2", "5", "5"};
    // Boxes 3 to 6 are the margins, so i - 3 picks the expected value: cmb[3] and cmb[4] start at
    // 2, cmb[5] and cmb[6] at 5.
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(f->cmb[size_t(i)]->currentText(), margins[i - 3]);
    EXPECT_EQ(f->cmb[4]->toolTip(), "Bottom  Margin");
    EXPECT_EQ(f->paper(), PrintedPaper::Question);
    EXPECT_TRUE(f->optpage[0]->isChecked());
    EXPECT_FALSE(f->txtpnos->isEnabled());

    // Text left in the page numbers box is cleared when the second option is chosen, so the user
    // starts from an empty box.
    f->txtpnos->setText(QStringLiteral("kept"));
    f->optpage[1]->click();
    EXPECT_TRUE(f->txtpnos->isEnabled());
    EXPECT_EQ(f->txtpnos->text(), QString());
    // Digits and the comma go in without a word. The x brings exactly one message, yet it stays in
    // the text.
    QTest::keyClicks(f->txtpnos, QStringLiteral("1,x"));
    EXPECT_EQ(f->txtpnos->text(), "1,x");
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Valid Number"});

    f->cmb[1]->setEditText(QStringLiteral("two"));
    f->cmd->click();
    EXPECT_TRUE(Forms::isLoaded<frmprint>());  // copies that are no number: nothing printed
    EXPECT_TRUE(pdfs->files.isEmpty());
}

// A number typed with a grouping comma is no number, as "1,5" is not: never read as the 1 before it.
TEST_F(PaperFormsTest, CopiesOrLinesTypedWithAGroupingCommaPrintNothing) {
    generateForExam();
    screens->setPaperText(PaperTextsView::QuestionPaper, QStringLiteral("Line 1 of the paper\r\n"));
    // Box 1 holds the copies and box 2 the lines; both must refuse the same text.
    for (const int box : {1, 2}) {
        SCOPED_TRACE(box);
        frmprint* f = openPrint(Forms::find<f0905qpa>(), "mnuptp(2)");
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        f->cmb[size_t(box)]->setFocus();
        // Ctrl+A selects the default, so the typed text replaces it. Without this the digits would
        // join the default already in the box.
        QTest::keyClick(f->cmb[size_t(box)], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->cmb[size_t(box)], QStringLiteral("1,000"));
        ASSERT_EQ(f->cmb[size_t(box)]->currentText(), "1,000");
        QTest::mouseClick(f->cmd, Qt::LeftButton, {}, clickedAt(f->cmd));
        EXPECT_TRUE(Forms::isLoaded<frmprint>());
        EXPECT_TRUE(pdfs->files.isEmpty());
        // Messages are searched and not compared whole, as those of the first pass are still in
        // the list during the second.
        EXPECT_FALSE(dialogs->messages().join(u'|').contains("Printed")) << dialogs->messages().join(u'|').toStdString();
        // The refused window stays up, so it is closed by hand and the next box is tried in a
        // window with fresh defaults.
        QTest::mouseClick(f->cmdclose, Qt::LeftButton, {}, clickedAt(f->cmdclose));
    }
}

// A count of copies past what a job can print, below one or not whole, is refused and said, never
// cut or rounded to another count; the text typed stays for the user to mend. A count in range prints.
TEST_F(PaperFormsTest, CopiesOutOfRangeAreRefusedNotCut) {
    generateForExam();
    screens->setPaperText(PaperTextsView::QuestionPaper, QStringLiteral("Line 1 of the paper\r\n"));
    // Each value would become a printable or wrong count if converted carelessly: 40000 wraps to
    // -25536 in 16 bits, 32768 is one past the largest 16-bit number, 2.5 rounds to a neighbouring
    // count and 0.6 rounds to 1. The case that prints must stay last, because pdfs->files is not
    // emptied between cases and every refusal expects it empty.
    const struct {
        const char* typed;
        bool prints;
    } cases[] = {{"-5", false}, {"0", false}, {"1,000", false}, {"1e20", false}, {"40000", false}, {"32768", false},
                   {"2.5", false}, {"0.6", false}, {"2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs->asked.clear();
        frmprint* f = openPrint(Forms::find<f0905qpa>(), "mnuptp(2)");
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        f->cmb[1]->setFocus();
        QTest::keyClick(f->cmb[1], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->cmb[1], QLatin1String(c.typed));
        dialogs->asked.clear();  // a key the box takes with a word ("e") is said as it is typed
        QTest::mouseClick(f->cmd, Qt::LeftButton, {}, clickedAt(f->cmd));
        if (c.prints) {
            EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("No.of Copies Printed:2")});
            // A successful print unloads the window itself, so this case skips the close click
            // that the refused ones need.
            EXPECT_FALSE(Forms::isLoaded<frmprint>());
            continue;
        }
        // Refused before anything prints: a count cut to 32767 would print for minutes.
        ASSERT_EQ(dialogs->messages(), QStringList{QStringLiteral("Enter Valid Number")});
        ASSERT_TRUE(Forms::isLoaded<frmprint>());
        EXPECT_EQ(f->cmb[1]->currentText(), QLatin1String(c.typed));
        EXPECT_TRUE(pdfs->files.isEmpty());
        QTest::mouseClick(f->cmdclose, Qt::LeftButton, {}, clickedAt(f->cmdclose));
    }
}

TEST_F(PaperFormsTest, PrintingWithTheDefaultsGivesPagesOfNineAndTwentyFiveLinesForEachCopy) {
    generateForExam();
    QString text;
    // Thirty numbered lines show where a page breaks: the heading block leaves room for 9 on the
    // first page, and the other 21 fit on the second, below its 25.
    for (int i = 1; i <= 30; ++i) text += QStringLiteral("Line %1 of the paper\r\n").arg(i);
    screens->setPaperText(PaperTextsView::QuestionPaper, text);
    frmprint* f = openPrint(Forms::find<f0905qpa>(), "mnuptp(2)");
    ::choose(f->cmb[1], QStringLiteral("2"));
    f->cmd->click();
    EXPECT_FALSE(Forms::isLoaded<frmprint>());
    EXPECT_EQ(dialogs->messages(), QStringList{"No.of Copies Printed:2"});
    ASSERT_EQ(pdfs->files.size(), 1);
    const QStringList pages = pdfPages(pdfs->files[0]);
    // Two copies of two pages each, all in one file.
    ASSERT_EQ(pages.size(), 4);
    for (int copy = 0; copy < 2; ++copy) {
        // Copies follow one another whole: copy 0 is pages 0 and 1, copy 1 is pages 2 and 3.
        const QString first = pages[2 * copy], second = pages[2 * copy + 1];
        EXPECT_TRUE(first.contains("Week 3: Question Paper: English"));
        EXPECT_TRUE(first.contains("Write neatly."));
        EXPECT_TRUE(first.contains("Line 9 of the paper"));
        EXPECT_FALSE(first.contains("Line 10 of"));
        EXPECT_TRUE(second.contains("Line 10 of the paper") && second.contains("Line 30 of the paper"));
        // The pupil table belongs to the first page of a copy, so its captions must not come back
        // on the second.
        EXPECT_FALSE(second.contains("Class:"));
    }
}

TEST_F(PaperFormsTest, TheAnswerPaperPrintsItsOwnTitleAndChoices) {
    generateForExam();
    auto* a = Forms::find<f0906apa>();
    a->chkprint[1]->setChecked(false);  // no table on the answer paper
    frmprint* f = openPrint(a, "mnuprint");
    EXPECT_EQ(f->paper(), PrintedPaper::Answer);
    f->cmd->click();
    // value(0) gives an empty name when nothing was printed, so the test fails on loading and on
    // the page count instead of reading past the list.
    const QStringList pages = pdfPages(pdfs->files.value(0));
    ASSERT_EQ(pages.size(), 2);  // 13 lines: 9 on page 1
    EXPECT_TRUE(pages[0].contains("Week 3: Answer Paper: English"));
    EXPECT_TRUE(pages[0].contains("Answer all."));
    EXPECT_TRUE(pages[0].contains("cat, dog, tree"));
    // The unticked box takes out the pupil table only; title, instructions and answers are still
    // printed.
    EXPECT_FALSE(pages[0].contains("Pupil Name:"));
    EXPECT_TRUE(pages[1].contains("ANSWER") && pages[1].contains("run"));
}

TEST_F(PaperFormsTest, PrintToFileShowsOnlyTheMarginsAndWritesTheTemplate) {
    generateForExam();
    // The root folder for printed papers is made first, as the drives of the test do not start
    // with it.
    makeDirs(QString::fromLatin1(kPrintedPapersRoot));
    frmprint* f = openPrint(Forms::find<f0905qpa>(), "mnuptp1");
    EXPECT_EQ(f->cmd->text(), "PrintToFile");
    EXPECT_TRUE(f->printsToFile());
    // The type is spelled out because labels, combo boxes, options and a text box share only
    // QWidget as a base.
    for (QWidget* w : std::initializer_list<QWidget*>{f->lbl[0], f->lbl[1], f->lbl[2], f->cmb[0], f->cmb[1], f->cmb[2],
                                                      f->optpage[0], f->optpage[1], f->txtpnos})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f->lbl[3]->isVisible() && f->cmb[6]->isVisible());
    dialogs->answer(vbNo);
    f->cmd->click();
    EXPECT_FALSE(Forms::isLoaded<frmprint>());
    // The path is built from the exam: class item, subject item, the folder of the test type, then
    // the exam path "Week 3" as the file name. The size is that of the whole file, and the printer
    // is not touched.
    EXPECT_EQ(fileBytes(QString::fromLatin1(kPrintedPapersRoot) +
                        QStringLiteral("\\1. 1st Class\\1. English\\WeeklyTests\\Week 3.txt"))
                  .size(),
              900);
    EXPECT_TRUE(pdfs->files.isEmpty());
}

// Esc in an open list closes the list only; the next Esc is Cancel.
TEST_F(PaperFormsTest, EscInAnOpenListLeavesThePrintWindowUp) {
    generateForExam();
    frmprint* f = openPrint(Forms::find<f0905qpa>(), "mnuptp(2)");
    f->activateWindow();
    f->cmb[1]->setFocus();
    // Activating a window takes effect only once events are handled, so the test waits until some
    // widget has the focus; before that the key would be sent to a null pointer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(f->cmb[1]->view()->isVisible()) << "no list opened";
    // Esc goes to whichever widget has the focus at that moment, as a real key would, and not to
    // the combo box by name. That is what shows whether the list or the window takes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Forms::isLoaded<frmprint>());
    EXPECT_FALSE(f->cmb[1]->view()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Forms::isLoaded<frmprint>());
    EXPECT_TRUE(pdfs->files.isEmpty());
}

TEST_F(PaperFormsTest, AnEmptyPaperClosesThePrintWindowWithoutAWord) {
    // Nothing is generated here, so the window is loaded with no text on it; the grid stored by
    // SetUp does not matter.
    Forms::show<f0905qpa>(*context);
    frmprint* f = openPrint(Forms::find<f0905qpa>(), "mnuptp(2)");
    f->cmd->click();
    EXPECT_FALSE(Forms::isLoaded<frmprint>());
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(pdfs->files.isEmpty());
}

TEST_F(PaperFormsTest, TheMenuReachesTheWindowsThroughTheContext) {
    // The context has no paper windows until InstallPaperWindows runs; callers get null before
    // that and must check for it.
    EXPECT_EQ(PaperWindows(*context), nullptr);
    InstallPaperWindows(*context);
    PaperWindowsView* w = PaperWindows(*context);
    ASSERT_NE(w, nullptr);
    w->showPapers();
    EXPECT_TRUE(Forms::find<f0905qpa>()->isVisible() && Forms::find<f0906apa>()->isVisible());
    // The paper keeps the exam it shows, not the lesson or headings file of the generation.
    SelectionRecord exam = examSelection(class6(), english(), 1, 2, 3);
    exam.Lesson = QStringLiteral("Lesson 1");
    exam.HeadingsPath = QStringLiteral("C:\\x.dat");
    w->setPaperSelection(exam);
    ASSERT_TRUE(w->paperSelection());
    EXPECT_EQ(w->paperSelection()->Class, class6());
    EXPECT_EQ(QList<int>({w->paperSelection()->TestType, w->paperSelection()->SetNo, w->paperSelection()->PaperNo}), QList<int>({1, 2, 3}));
    // Only what identifies the exam survives the round trip: class, test type, set and paper
    // number are read back as given, the two texts set above come back empty.
    EXPECT_TRUE(w->paperSelection()->Lesson.isEmpty() && w->paperSelection()->HeadingsPath.isEmpty());
    w->setQuestionTitle(QStringLiteral("Question Paper: Week 3"));
    w->setAnswerTitle(QStringLiteral("Answer Paper: Week 3"));
    EXPECT_EQ(w->answerTitle(), "Answer Paper: Week 3");
    // This test calls the view's generate directly and skips the fixture's helper, so it first
    // stores the paper itself.
    ASSERT_EQ(StorePaper(grid, paper), 0);
    QList<MissedQuestion> missed;
    EXPECT_EQ(w->generate(context->fileList(), paper, headings, grid, chain, missed, {}), 0);
    // One answer heading for each of the two placed questions, 3 and 7; none is reported missed.
    EXPECT_EQ(answerPaper().count(QStringLiteral("----ANSWER")), 2);
    EXPECT_TRUE(missed.isEmpty());
    UnloadPaperForms(*w);
    EXPECT_FALSE(Forms::isLoaded<f0905qpa>() || Forms::isLoaded<f0906apa>());
}
