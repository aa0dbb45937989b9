// The exam paper menu as a teacher works it: a subject whose test list was never made, an exam
// copied into another, another exam chosen after questions were placed, and a paper printed
// into a PDF file.
#include "papers/headingfiles.h"
#include "papers/m0905qpa.h"
#include "papers/papercell.h"
#include "papers/papercodes.h"
#include "papers/paperfiles.h"
#include "papers/paperstore.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "suite/appcontext.h"
#include "papers/paperrecords.h"
#include "suite/suiterecords.h"
#include "platform/ui/forms.h"
#include "platform/ui/printer.h"
#include "platform/ui/qtdialogs.h"
#include "screenshotkit.h"
#include "testprinter.h"
#include "waitsoon.h"
#include "userhand.h"
#include "othercopy.h"

#include <QClipboard>
#include <QDirIterator>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QLabel>
#include <list>
#include <algorithm>
#include <functional>
#include <utility>
#include <sys/stat.h>

namespace {
QString shown(const QString& item) { return item.left(item.indexOf(QStringLiteral("  "))); }
// The title of the window a control stands in: a window of its own, or one in the work area.
QString titleOf(QWidget* w) {
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget())) w = w->parentWidget();
    return w ? w->windowTitle() : QString();
}

// The exam papers by keys: what has the focus, and Tab or the arrow keys to a control.
class PaperJourney : public JourneyTest {
protected:
    // Tab (Shift+Tab backwards) until the control of that name has the focus; false when the
    // window never hands it on.
    bool tabTo(const QString& name, bool backwards = false, int tabs = 80) {
        for (int i = 0; i < tabs && focusedName() != name; ++i) press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        return focusedName() == name;
    }
    // The focused drop-down list stepped by the arrow key until it shows the entry.
    bool stepTo(const QString& entry, Qt::Key key = Qt::Key_Down) {
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        for (int i = 0; list && i < 80 && list->currentText() != entry; ++i) press(key);
        return list && list->currentText() == entry;
    }
};

class PaperMenuJourney : public PaperJourney {
protected:
    void SetUp() override {
        PaperJourney::SetUp();
        // A class with a subject in use, as E-BOOKS leaves it before any test list is made.
        const SampleItem cls = UseSampleClass(7);
        sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 2);
        les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, 4);
        menuItem = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), les.below, 1);
        sample = {cls.item, sub.item, les.item, menuItem.item, menuItem.below, les.below, sub.below};
    }
    // The subject's weekly tests made in E-BOOKS, and three questions in the lesson's menu.
    void testsAndQuestions() {
        CountSampleMenus(les.below);
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Nouns"), QStringLiteral("Name three nouns."), QStringLiteral("Cat.")},
                                                    {QStringLiteral("Nouns"), QStringLiteral("Name a place."), QStringLiteral("Rome.")},
                                                    {QStringLiteral("Nouns"), QStringLiteral("Name a thing."), QStringLiteral("Cup.")}});
        StoreSampleWeeklyTests(sub.below);
    }
    // The menu opened from HOME with a weekly test of the sample subject chosen.
    QWidget* openExam(const QString& exam) {
        QWidget* papers = openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
        if (!papers) return nullptr;
        choose(QStringLiteral("Class"), shown(sample.cls));
        choose(QStringLiteral("Subject"), shown(sample.sub));
        choose(QStringLiteral("Exam Type"), QStringLiteral("1. Weekly Tests"));
        choose(QStringLiteral("Exam Name"), exam);
        return papers;
    }
    // Lesson, menu and question number picked, as a question is placed into the grid.
    void placeQuestion(const QString& number) {
        choose(QStringLiteral("Lessons"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        choose(QStringLiteral("Questions"), number);
    }
    // The menu with question 1 of the sample menu placed into Unit Test 1 and saved.
    QWidget* savedUnitTest1() {
        testsAndQuestions();
        QWidget* papers = openExam(QStringLiteral("Unit Test 1"));
        if (!papers) return nullptr;
        menu(QStringLiteral("&NewData"));
        placeQuestion(QStringLiteral("1"));
        menu(QStringLiteral("&File|&Save"));
        return papers;
    }
    // The weekly test's file on the drives root whose name ends so ("wte02.dat"); empty if none.
    QString paperFile(const QString& ending) const {
        QDirIterator it(host(QStringLiteral("C:\\")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(ending, Qt::CaseInsensitive)) return f;
        }
        return {};
    }
    static QByteArray bytesOf(const QString& hostFile) {
        QFile f(hostFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString heading(const QString& hostFile, int k) {
        const std::optional<PaperHeadingsRecord> h = PaperHeadingsRecord::decode(bytesOf(hostFile));
        return h ? h->Headings[size_t(k)] : QStringLiteral("(no headings)");
    }

    // Generate's one message and the MissedQs box name question `number` of the sample menu by
    // its lesson, said once (the sample lesson is named "Lesson 4"), and its menu; a question
    // whose text file `damaged` is damaged, with that file and its damage.
    void expectMissedSaid(QWidget* papers, int number, const QString& damaged = {}) {
        const QString lessonNo = QString::number(sample.les.trimmed().section(u' ', -1).toInt());
        ASSERT_EQ(shown(sample.les).section(QStringLiteral(". "), 1), QStringLiteral("Lesson ") + lessonNo);
        QString where = QStringLiteral("Lesson ") + lessonNo + QStringLiteral(" / Menu: ") +
                        shown(sample.menu).section(QStringLiteral(". "), 1) + QStringLiteral(" / Q.No:%1").arg(number);
        ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'\n').toStdString();
        const QString said = dialogs->messages()[0];
        const QString why = damaged.isEmpty() ? QStringLiteral("could not be found") : QStringLiteral("could not be read");
        EXPECT_TRUE(said.startsWith(QStringLiteral("1 question %1 and is left out of the paper:\n").arg(why))) << said.toStdString();
        where += damaged.isEmpty() ? QStringLiteral("\n") : QStringLiteral(" (Damaged: ") + damaged;
        EXPECT_TRUE(said.contains(QStringLiteral(": ") + where)) << said.toStdString() << " / " << where.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Lesson %1: Lesson %1").arg(lessonNo))) << said.toStdString();
        bringToFront(QStringLiteral("EXAM PAPER MENU"));
        menu(QStringLiteral("&MissedQs"));
        EXPECT_TRUE((readText(papers, QStringLiteral("Missed Questions")) + u'\n').contains(u'\n' + where))
            << readText(papers, QStringLiteral("Missed Questions")).toStdString();
    }

    SampleItem sub, les, menuItem;
    SampleClass sample;
};
} // namespace

TEST_F(PaperMenuJourney, AMissingListOfExamNamesIsSaidWithWhereItIsMade) {
    QWidget* papers = openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
    ASSERT_NE(papers, nullptr);
    choose(QStringLiteral("Class"), shown(sample.cls));
    choose(QStringLiteral("Subject"), shown(sample.sub));
    dialogs->asked.clear();
    choose(QStringLiteral("Exam Type"), QStringLiteral("1. Weekly Tests"));
    const QString subject = shown(sample.sub);
    EXPECT_EQ(dialogs->messages(), QStringList{subject + QStringLiteral(": List Of Weekly Tests Not Found. The exam names come from it; "
                                                                        "it is made in E-BOOKS' test lists (Weekly Tests).")});
    EXPECT_EQ(readText(papers, QStringLiteral("Exam Name")), QString());
}

// Copy on Unit Test 1, Paste into Unit Test 2, Save: Unit Test 2 takes the questions and the
// columns' headings and keeps its own name, in its file and on its papers' titles.
TEST_F(PaperMenuJourney, APastedExamKeepsItsOwnNameAndTakesTheCopiedHeadings) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    const QString first = paperFile(QStringLiteral("wte01.dat")), firstHeadings = paperFile(QStringLiteral("wte01hdg.dat"));
    ASSERT_FALSE(first.isEmpty() || firstHeadings.isEmpty());
    const QByteArray firstBytes = bytesOf(first), firstHeadingBytes = bytesOf(firstHeadings);
    const QString copied = heading(firstHeadings, 1);
    ASSERT_FALSE(copied.trimmed().isEmpty());

    menu(QStringLiteral("&File|&Copy"));
    choose(QStringLiteral("Exam Name"), QStringLiteral("Unit Test 2"));
    EXPECT_EQ(readText(papers, QStringLiteral("txthdr(0)")), QStringLiteral("Unit Test 2"));
    willAnswer(QStringLiteral("Yes"));  // "Do You Want to Paste"
    menu(QStringLiteral("&File|&Paste"));
    EXPECT_EQ(readText(papers, QStringLiteral("txthdr(0)")), QStringLiteral("Unit Test 2"));
    EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1"));
    menu(QStringLiteral("&File|&Save"));

    const QString second = paperFile(QStringLiteral("wte02.dat")), secondHeadings = paperFile(QStringLiteral("wte02hdg.dat"));
    ASSERT_FALSE(second.isEmpty());
    const PaperRecord saved = PaperRecord::decode(bytesOf(second));
    EXPECT_EQ(bytesOf(second).mid(PaperRecord::oExamName, PaperRecord::wExamName), QByteArray("Unit Test 2         "));
    EXPECT_EQ(saved.Cell(1, 2), PaperRecord::decode(firstBytes).Cell(1, 2));
    EXPECT_EQ(heading(secondHeadings, 1), copied);
    // Unit Test 1 was only copied from.
    EXPECT_EQ(bytesOf(first), firstBytes);
    EXPECT_EQ(bytesOf(firstHeadings), firstHeadingBytes);

    // Its papers are titled with its own name.
    menu(QStringLiteral("&GeneratdAzirad"));
    QWidget* question = waitForWindow(QStringLiteral("QUESTION PAPER"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(readText(question, QStringLiteral("Question Paper Title")).startsWith(QStringLiteral("Unit Test 2:")))
        << readText(question, QStringLiteral("Question Paper Title")).toStdString();
}

// After questions were placed into Unit Test 1 and saved, choosing Unit Test 2 leaves nothing
// picked: a pick in Questions places nothing until its lesson and menu are picked again.
TEST_F(PaperMenuJourney, ChoosingAnotherExamStartsItWithNothingPicked) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    const QString first = paperFile(QStringLiteral("wte01.dat"));
    const QByteArray firstBytes = bytesOf(first);

    choose(QStringLiteral("Exam Name"), QStringLiteral("Unit Test 2"));
    const QString second = paperFile(QStringLiteral("wte02.dat"));
    ASSERT_FALSE(second.isEmpty());
    const QByteArray secondBytes = bytesOf(second);
    for (const char* box : {"Lessons", "Menu", "Questions"}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(readText(papers, QLatin1String(box)), QString());
    }
    EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("AV"));

    // Picked again for this exam, a question is placed.
    placeQuestion(QStringLiteral("2"));
    EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("2"));

    // Left without saving: neither exam's file changed.
    willAnswer(QStringLiteral("No"));  // "Do You Want To Save?"
    menu(QStringLiteral("&File|&Back"));
    EXPECT_FALSE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
    EXPECT_EQ(bytesOf(first), firstBytes);
    EXPECT_EQ(bytesOf(second), secondBytes);
}

// A paper printed into a PDF file is proposed under its exam's name in its exam's folder; a
// file already there is replaced only when the user says so, and "No.of Copies Printed" comes
// only once the file is in place.
TEST_F(PaperMenuJourney, APrintedPdfIsNamedAfterItsExamAndReplacesNothingUnasked) {
    PrinterScope printers(std::make_shared<plat::DialogPrinter>());
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    menu(QStringLiteral("&GeneratdAzirad"));
    ASSERT_NE(waitForWindow(QStringLiteral("QUESTION PAPER")), nullptr);
    const QString folder = QStringLiteral("C:\\quenbar\\11Papers\\%1\\%2\\WeeklyTests\\").arg(shown(sample.cls), shown(sample.sub));
    const auto inputs = [this] {
        QList<AskedBox> boxes;
        for (const AskedBox& b : dialogs->asked)
            if (b.kind == AskedBox::Input) boxes << b;
        return boxes;
    };
    // The print window opened on the question paper, the PDF printer chosen and Print pressed.
    const auto print = [&](const QStringList& typed, const QStringList& answers) {
        bringToFront(QStringLiteral("QUESTION PAPER"));
        menu(QStringLiteral("&Print|&PrintPaper"));
        ASSERT_NE(waitForWindow(QStringLiteral("DAzirad")), nullptr);
        choose(QStringLiteral("Select Printer"), QString::fromLatin1(plat::kPdfPrinterName));
        dialogs->asked.clear();
        for (const QString& t : typed) willType(t);
        for (const QString& a : answers) willAnswer(a);
        click(QStringLiteral("&Print"));
    };

    // The name proposed is the exam's, and the file lands in the exam's folder.
    print({QStringLiteral("Unit Test 1")}, {});
    ASSERT_EQ(inputs().size(), 1);
    EXPECT_EQ(inputs()[0].proposed, QStringLiteral("Unit Test 1"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("No.of Copies Printed:1")});
    const QByteArray printed = fileBytes(folder + QStringLiteral("Unit Test 1.pdf"));
    EXPECT_TRUE(printed.startsWith("%PDF"));
    EXPECT_TRUE(printed.contains(pdfTitleEntry(QStringLiteral("Unit Test 1"))));  // the paper's name, not its window's
    EXPECT_TRUE(QDir(host(QStringLiteral("C:\\quenbar\\11Papers"))).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());

    // Printed again under that name: No keeps the file and offers a free name.
    print({QStringLiteral("Unit Test 1"), QStringLiteral("Unit Test 1 (2)")}, {QStringLiteral("No")});
    ASSERT_EQ(inputs().size(), 2);
    EXPECT_EQ(inputs()[1].proposed, QStringLiteral("Unit Test 1 (2)"));
    EXPECT_EQ(dialogs->messages(),
              QStringList({folder + QStringLiteral("Unit Test 1.pdf Already Exists. Do You Want To Replace It?"),
                           QStringLiteral("No.of Copies Printed:1")}));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("Unit Test 1.pdf")), printed);
    EXPECT_TRUE(fileBytes(folder + QStringLiteral("Unit Test 1 (2).pdf")).startsWith("%PDF"));

    // Yes to replacing a name that a folder holds: the file cannot be put in place, and that is
    // said instead of the copies printed.
    makeDirs(folder + QStringLiteral("Kept.pdf"));
    print({QStringLiteral("Kept")}, {QStringLiteral("Yes")});
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_FALSE(dialogs->messages().contains(QStringLiteral("No.of Copies Printed:1"))) << dialogs->messages().join(u'\n').toStdString();
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("The PDF file was not written: a folder stands at ") + folder + QStringLiteral("Kept.pdf")))
        << dialogs->messages().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(host(folder + QStringLiteral("Kept.pdf"))).isDir());
    const QStringList left = QDir(host(folder)).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({QStringLiteral("Unit Test 1 (2).pdf"), QStringLiteral("Unit Test 1.pdf")})) << left.join(u'|').toStdString();

    // A link out of the drive, or a pipe, where the PDF should be: said as a folder there is,
    // naming the file, before anything is printed; the file outside stays as it was.
    const QTemporaryDir outside;
    const QString theirs = writtenOutside(outside, QStringLiteral("theirs.pdf"), "theirs");
    ASSERT_FALSE(theirs.isEmpty());
    ASSERT_TRUE(QFile::link(theirs, host(folder + QStringLiteral("Theirs.pdf"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(host(folder + QStringLiteral("Piped.pdf"))).constData(), 0644), 0);
    const struct {
        const char* name;
        const char* said;
    } refused[] = {{"Theirs", "the path leads outside its drive: "}, {"Piped", "a pipe stands at "}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        print({QLatin1String(r.name)}, {});
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("The PDF file was not written: ") + QLatin1String(r.said) + folder +
                                                   QLatin1String(r.name) + QStringLiteral(".pdf")});
    }
    QFile kept(theirs);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("theirs"));
    // (The link's own path: the drive path of a link out of the drive is refused.)
    QFile::remove(QDir(host(folder)).filePath(QStringLiteral("Theirs.pdf")));
    QFile::remove(host(folder + QStringLiteral("Piped.pdf")));

    // The answer paper is proposed under a name of its own beside it; Cancel prints nothing.
    bringToFront(QStringLiteral("ANSWER PAPER"));
    menu(QStringLiteral("&File|&Print"));
    ASSERT_NE(waitForWindow(QStringLiteral("DAzirad")), nullptr);
    choose(QStringLiteral("Select Printer"), QString::fromLatin1(plat::kPdfPrinterName));
    dialogs->asked.clear();
    willType(std::nullopt);
    click(QStringLiteral("&Print"));
    ASSERT_EQ(inputs().size(), 1);
    EXPECT_EQ(inputs()[0].proposed, QStringLiteral("Unit Test 1 Answers"));
    EXPECT_EQ(QDir(host(folder)).entryList(QDir::Files | QDir::Hidden), left);
}

// A placed question whose text file is gone: Generate makes the paper without it and says so at
// once, naming the lesson, the menu and the number, before anything is printed; MissedQs lists
// it the same way.
TEST_F(PaperMenuJourney, APaperShortOfAQuestionSaysWhichBeforePrinting) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    ASSERT_TRUE(QFile::remove(host(QuestionTextPath(sample.questionIndex, 1))));
    dialogs->asked.clear();
    menu(QStringLiteral("&GeneratdAzirad"));
    ASSERT_NE(waitForWindow(QStringLiteral("QUESTION PAPER")), nullptr);
    expectMissedSaid(papers, 1);
}

// A column moved by keys behind free ones still reaches the paper, and a question text cut
// short is not printed as boxes: it is said as a missing one is, with its lesson named once.
TEST_F(PaperMenuJourney, AMovedColumnReachesThePaperAndACutTextIsSaidNotPrinted) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    placeQuestion(QStringLiteral("2"));
    ASSERT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1,2"));
    ASSERT_TRUE(tabTo(QStringLiteral("Move PO column 1"))) << focusedName().toStdString();
    willType(QStringLiteral("3"));
    press(Qt::Key_Space);
    ASSERT_EQ(readText(papers, QStringLiteral("Column 4 row 1")), QStringLiteral("1,2"));
    ASSERT_EQ(readText(papers, QStringLiteral("PO 1")).trimmed(), QStringLiteral("AV"));
    menu(QStringLiteral("&File|&Save"));
    QFile text(host(QuestionTextPath(sample.questionIndex, 2)));
    ASSERT_TRUE(text.resize(text.size() / 2));

    dialogs->asked.clear();
    menu(QStringLiteral("&GeneratdAzirad"));
    QWidget* question = waitForWindow(QStringLiteral("QUESTION PAPER"));
    ASSERT_NE(question, nullptr);
    const QString paper = readText(question, QStringLiteral("txt1"));
    EXPECT_TRUE(paper.contains(QStringLiteral("(1) Name three nouns."))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QStringLiteral("(2)"))) << paper.toStdString();
    EXPECT_FALSE(paper.contains(QChar(0))) << paper.toStdString();
    // In the section of the column's new place.
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages()[0].contains(QStringLiteral("paper:\n3. "))) << dialogs->messages()[0].toStdString();
    // Named with its file and its damage, as PREPARATION says it.
    expectMissedSaid(papers, 2, QuestionTextPath(sample.questionIndex, 2));
}

// Cells hold more than they show at 1024 x 768: a cut text ends in an ellipsis, and its whole
// text is its tip and what a screen reader hears.
TEST_F(PaperMenuJourney, ACutCellShowsItIsCutAndGivesItsWholeText) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    click(QStringLiteral("Column 2 row 1"));
    auto* cell = qobject_cast<PaperCell*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    press(Qt::Key_End);
    type(QStringLiteral(",6,7,8,9,10"));
    EXPECT_EQ(cell->shownText(), QStringLiteral("1,6,7,8,9,10"));  // whole while being typed in
    press(Qt::Key_Tab);
    ASSERT_TRUE(cell->isCut()) << cell->width();
    EXPECT_TRUE(cell->shownText().endsWith(QChar(0x2026))) << cell->shownText().toStdString();
    EXPECT_EQ(cell->toolTip(), QStringLiteral("1,6,7,8,9,10"));
    EXPECT_EQ(cell->accessibleDescription(), QStringLiteral("1,6,7,8,9,10"));
    EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1,6,7,8,9,10"));
    // A text that fits again shows whole, with the cell's own tip.
    click(QStringLiteral("Column 2 row 1"));
    press(Qt::Key_End);
    for (int i = 0; i < 11; ++i) press(Qt::Key_Backspace);
    press(Qt::Key_Tab);
    EXPECT_FALSE(cell->isCut());
    EXPECT_EQ(cell->shownText(), QStringLiteral("1"));
    EXPECT_TRUE(cell->accessibleDescription().isEmpty());
    EXPECT_NE(cell->toolTip(), QStringLiteral("1,6,7,8,9,10"));
    willAnswer(QStringLiteral("No"));  // "Do You Want To Save?"
    menu(QStringLiteral("&File|&Back"));
}

// The PO columns' numbers and the exam's title are buttons to keys as to the mouse: Space on
// "Move PO column 1" asks where to and moves the column there, Enter on the title asks for it.
TEST_F(PaperMenuJourney, AColumnIsMovedAndThePaperTitledByKeys) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    ASSERT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1"));
    ASSERT_TRUE(tabTo(QStringLiteral("Move PO column 1"))) << focusedName().toStdString();
    dialogs->asked.clear();
    willType(QStringLiteral("3"));
    press(Qt::Key_Space);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].text, QStringLiteral("Move To PO No(1 to 16)."));
    EXPECT_EQ(readText(papers, QStringLiteral("Column 4 row 1")), QStringLiteral("1"));
    EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("AV"));

    ASSERT_TRUE(tabTo(QStringLiteral("Change the exam title"), true)) << focusedName().toStdString();
    willType(QStringLiteral("Second Term"));
    willAnswer(QStringLiteral("No"));  // "Do You Want to Change Font/Color?"
    press(Qt::Key_Return);
    EXPECT_EQ(readText(papers, QStringLiteral("txthdr(0)")), QStringLiteral("Second Term"));
    EXPECT_EQ(focusedName(), QStringLiteral("Change the exam title"));
    willAnswer(QStringLiteral("No"));  // "Do You Want To Save?"
    menu(QStringLiteral("&File|&Back"));
}

// A title edit that is refused (a full disk, a letter the settings file cannot keep) says so and
// puts back what the menu showed, the exam's own name, which the next Save keeps in the paper.
TEST_F(PaperMenuJourney, ARefusedTitleEditLeavesTheExamsNameShownAndSaved) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    ASSERT_EQ(readText(papers, QStringLiteral("txthdr(0)")), QStringLiteral("Unit Test 1"));
    const QString file = paperFile(QStringLiteral("wte01.dat"));
    ASSERT_FALSE(file.isEmpty());
    struct Restore {
        ~Restore() { plat::setFreeDiskBytes(-1); }
    } restore;
    const struct {
        const char* name;
        QString typed;
        qint64 freeBytes;
    } cases[] = {{"a full disk", QStringLiteral("Final Examination"), 0},
                 {"a letter the file cannot keep", QStringLiteral("Final \u03a9 Examination"), -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::setFreeDiskBytes(c.freeBytes);
        dialogs->asked.clear();
        willType(c.typed);              // "Enter Title"
        willAnswer(QStringLiteral("No"));  // "Do You Want to Change Font/Color?"
        click(QStringLiteral("Change the exam title"));
        plat::setFreeDiskBytes(-1);
        EXPECT_GE(dialogs->messages().size(), 2) << dialogs->messages().join(u'|').toStdString();  // the question and why not
        EXPECT_EQ(readText(papers, QStringLiteral("txthdr(0)")), QStringLiteral("Unit Test 1"));
        menu(QStringLiteral("&File|&Save"));
        EXPECT_EQ(bytesOf(file).mid(PaperRecord::oExamName, PaperRecord::wExamName), QByteArray("Unit Test 1         "));
    }
}

namespace {
// Another copy of the suite on the same drives root (a shared drive): its own context, showing
// and saving an exam paper of the sample subject as the exam paper menu's routines do.
class OtherCopy final : public PaperChainView {
public:
    OtherCopy(AppContext& ours, const QString& cls, const QString& sub, const QString& set, int exam) {
        plat::setInstalledContext(&ours);
        m_texts = {{cmbclass1, cls}, {cmbsub1, sub}, {cmbeset, set}};
        m_index = {{cmbetype, 0}, {cmbeno, exam - 1}};
    }
    QString text(Box b) const override { return m_texts.value(b); }
    int listIndex(Box b) const override { return m_index.value(b, -1); }
    void addItem(Box, const QString&) override {}

    void show() {
        SelectionRecord s;
        PaperRecord r;
        GetPaperSelection(s, r, *this);
        ClearPaperGrid(grid);
        ASSERT_EQ(OpenPaperSettings(m_ctx.fileList(), s, r, grid, &m_shown), 0);
        PaperHeadingsRecord h;
        ASSERT_EQ(LoadPaperHeadings(r.HeadingRecordLength, s.HeadingsPath, h, grid, &m_shown), 0);
        ASSERT_EQ(ShowPaper(m_ctx.fileList(), grid, *this, r), 0);
    }
    plat::ShownSave save(bool overAnother = false) {
        SelectionRecord s;
        PaperRecord r;
        GetPaperSelection(s, r, *this);
        return UpdatePaperHeadings(m_ctx.fileList(), s, r, grid, &m_shown, overAnother);
    }
    // The exam's title and instructions read for showing, as its Generate reads them.
    void showTexts() {
        SelectionRecord s = selection();
        PaperTextRecord t;
        ASSERT_EQ(LoadHeadingText(s, t, 0, &m_titleTexts), 0);
    }
    // The title (part 1) or the instructions (2) saved as the question paper's Save stores them.
    plat::ShownSave saveText(int part, const QString& text, bool overAnother = false) {
        SelectionRecord s = selection();
        PaperTextRecord t;
        t.Texts[size_t(part)] = text;
        return SaveHeadingText(s, t, int16_t(part), &m_titleTexts, overAnother);
    }
    plat::ShownSave saveTitle(const QString& title, bool overAnother = false) { return saveText(1, title, overAnother); }
    QString titleFile() const { return PaperFilesOf(selection()).value_or(PaperFiles{}).title; }
    PaperGrid grid;

private:
    SelectionRecord selection() const {
        SelectionRecord s;
        PaperRecord r;
        GetPaperSelection(s, r, *this);
        return s;
    }
    AppContext m_ctx;
    PaperAsShown m_shown;
    plat::ShownRecord m_titleTexts;
    QMap<Box, QString> m_texts;
    QMap<Box, int> m_index;
};
} // namespace

namespace {
// What the accessibility tree holds as notifications in the active window now, by name.
QStringList notificationsShowing() {
    QStringList said;
    if (QWidget* window = QApplication::activeWindow())
        for (QWidget* w : window->findChildren<QWidget*>())
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                a && w->isVisible() && a->role() == QAccessible::Notification)
                said << a->text(QAccessible::Name);
    return said;
}

// How often a window was painted while a lock was awaited.
struct PaintsSeen : QObject {
    explicit PaintsSeen(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    void waiting(bool on) {
        m_waiting = on;
        if (on) m_w->update();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (m_waiting && e->type() == QEvent::Paint) ++whileWaiting;
        return false;
    }
    int whileWaiting = 0;

private:
    QWidget* m_w;
    bool m_waiting = false;
};
} // namespace

// Back from the exam menu with a cell edited and HEADINGS over it holding a typed heading: the
// heading is asked about first, as any window's close asks the windows over it, then the menu's
// edit; a Cancel to either keeps the menu and its edit.
TEST_F(PaperMenuJourney, BackAsksTheHeadingsOverTheMenuFirstAndThenTheMenu) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    click(QStringLiteral("Column 2 row 1"));
    press(Qt::Key_End);
    type(QStringLiteral(",2"));
    press(Qt::Key_Tab);
    const auto openHeadings = [&] {
        click(QStringLiteral("PO 1"));
        ASSERT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
        ASSERT_TRUE(tabTo(QStringLiteral("Question Heading"))) << focusedName().toStdString();
        type(QStringLiteral("Verbs"));
    };
    // Each question with the window it is about, as its box is titled while it is up.
    QStringList said;
    dialogs->whileUp = [&]() -> std::shared_ptr<void> {
        said << plat::BoxTitle(dialogs->asked.back().title) + QStringLiteral(": ") + dialogs->asked.back().text;
        return nullptr;
    };
    const auto asked = [&] { return std::exchange(said, {}); };
    const QString aboutHeading = QStringLiteral("HEADINGS OF THE QUESTIONS: Do You Want To Save?");
    const QString aboutMenu = QStringLiteral("EXAM PAPER MENU: Do You Want To Save?");
    const struct {
        const char* name;
        QStringList answers;
        QStringList questions;
        bool headingsStay;
    } ways[] = {
        {"Cancel to the heading", {QStringLiteral("Cancel")}, {aboutHeading}, true},
        {"No to the heading, Cancel to the menu", {QStringLiteral("No"), QStringLiteral("Cancel")}, {aboutHeading, aboutMenu}, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        if (!windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS"))) {
            ASSERT_NO_FATAL_FAILURE(openHeadings());
        }
        said.clear();
        for (const QString& a : way.answers) willAnswer(a);
        ASSERT_NO_FATAL_FAILURE(clickMenu(papers, QStringLiteral("&File|&Back")));
        EXPECT_EQ(asked(), way.questions);
        EXPECT_EQ(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")), way.headingsStay);
        EXPECT_TRUE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
        EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1,2"));
    }
    // With nothing over it, the menu's own question alone; No leaves.
    willAnswer(QStringLiteral("No"));
    ASSERT_NO_FATAL_FAILURE(clickMenu(papers, QStringLiteral("&File|&Back")));
    EXPECT_EQ(asked(), QStringList{aboutMenu});
    dialogs->whileUp = nullptr;
    EXPECT_FALSE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
}

// Another copy holds Unit Test 1's paper file while ours saves: ours says why, writes nothing,
// and the edit stays on the grid, still asked about on the way out.
TEST_F(PaperMenuJourney, ASaveWhileAnotherCopyHoldsThePaperSaysWhyAndKeepsTheEdit) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    const QString file = paperFile(QStringLiteral("wte01.dat"));
    const QByteArray before = bytesOf(file);
    click(QStringLiteral("Column 2 row 1"));
    press(Qt::Key_End);
    type(QStringLiteral(",2"));
    press(Qt::Key_Tab);
    plat::setLockWait(50);
    {
        OtherCopyLock held;
        ASSERT_TRUE(held.lock(file));
        dialogs->asked.clear();
        // While it waits the window is painted, and a screen reader hears a notice that it waits.
        PaintsSeen paints(papers);
        QStringList heard;
        {
            const plat::LockWaitWatch watch([&](bool waiting) { paints.waiting(waiting); },
                                            [&] { heard << notificationsShowing(); });
            menu(QStringLiteral("&File|&Save"));
        }
        EXPECT_GT(paints.whileWaiting, 0);
        EXPECT_TRUE(heard.contains(QStringLiteral("Waiting for another copy of the suite to let go of a file (up to ten seconds)")))
            << heard.join(u'|').toStdString();
        EXPECT_TRUE(notificationsShowing().isEmpty());
        EXPECT_TRUE(saidInUseOnly(QStringLiteral("Not Saved: ")));
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1,2"));
    }
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&Back"));
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Do You Want To Save?"), QStringLiteral("Saved Successfully")}));
    EXPECT_EQ(PaperRecord::decode(bytesOf(file)).Cell(1, 2).trimmed(), QStringLiteral("12"));
}

// Two copies show Unit Test 1; each save goes only over the paper as its copy showed it. The
// later save asks: Cancel writes nothing and keeps the edit, Yes shows theirs, No writes it over.
TEST_F(PaperMenuJourney, TwoCopiesOnOneDriveNeverOverwriteEachOthersPaperUnasked) {
    QWidget* papers = savedUnitTest1();
    ASSERT_NE(papers, nullptr);
    const QString file = paperFile(QStringLiteral("wte01.dat"));
    OtherCopy other(*context, readText(papers, QStringLiteral("Class")), readText(papers, QStringLiteral("Subject")),
                    readText(papers, QStringLiteral("Syllabus No")), 1);
    other.show();
    ASSERT_EQ(other.grid.text(PaperGrid::cell(2, 1)), QStringLiteral("1"));
    const auto edit = [this](const QString& text) {
        click(QStringLiteral("Column 2 row 1"));
        press(Qt::Key_End);
        type(text);
        press(Qt::Key_Tab);
    };

    // The other copy saves first: nothing of ours was saved since, so its save is no question.
    edit(QStringLiteral(",2"));
    other.grid.setText(PaperGrid::cell(2, 1), QStringLiteral("1,3"));
    ASSERT_EQ(other.save(), plat::ShownSave::Saved);
    const QByteArray theirs = bytesOf(file);
    ASSERT_EQ(PaperRecord::decode(theirs).Cell(1, 2).trimmed(), QStringLiteral("13"));

    dialogs->asked.clear();
    willAnswer(QStringLiteral("Cancel"));
    menu(QStringLiteral("&File|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("The exam paper Unit Test 1 was changed"))) << dialogs->messages()[0].toStdString();
    EXPECT_EQ(dialogs->asked.back().buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(bytesOf(file), theirs);
    EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1,2"));

    // Yes: theirs shows, nothing is written, and leaving now asks nothing.
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(bytesOf(file), theirs);
    EXPECT_EQ(readText(papers, QStringLiteral("Column 2 row 1")), QStringLiteral("1,3"));

    // Theirs is the paper on show: a save over a still newer one asks again, and No writes ours.
    edit(QStringLiteral(",5"));
    other.grid.setText(PaperGrid::cell(2, 1), QStringLiteral("1,4"));
    ASSERT_EQ(other.save(true), plat::ShownSave::Saved);
    dialogs->asked.clear();
    willAnswer(QStringLiteral("No"));
    menu(QStringLiteral("&File|&Save"));
    EXPECT_EQ(dialogs->messages(), QStringList({plat::changedQuestion(QStringLiteral("The exam paper Unit Test 1")),
                                                QStringLiteral("Saved Successfully")}));
    EXPECT_EQ(PaperRecord::decode(bytesOf(file)).Cell(1, 2).trimmed(), QStringLiteral("135"));
    // The other copy's next save is the one that asks now.
    EXPECT_EQ(other.save(), plat::ShownSave::ChangedByAnother);
    dialogs->asked.clear();
    menu(QStringLiteral("&File|&Back"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_FALSE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
}

namespace {
// The sample class with its lesson's menus counted, one question and the subject's weekly tests:
// enough for the exam paper menu to make papers and print them.
class PaperKeysJourney : public PaperJourney {
protected:
    void SetUp() override {
        PaperJourney::SetUp();
        sample = MakeSampleClass();
        CountSampleMenus(sample.menuList);
        StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Verbs"), QStringLiteral("What is a verb?"), QStringLiteral("A doing word.")}});
        StoreSampleWeeklyTests(sample.lessonList);
    }
    QWidget* examMenu() {
        QWidget* papers = openFromHome(QStringLiteral("EXAM PAPERS"), QStringLiteral("EXAM PAPER MENU"));
        if (papers) choose(QStringLiteral("Class"), sample.cls);
        return papers;
    }
    // Unit Test 1 with one question saved and generated: the question paper, in front.
    QWidget* questionPaper() {
        if (!examMenu()) return nullptr;
        choose(QStringLiteral("Subject"), sample.sub);
        choose(QStringLiteral("Exam Type"), QStringLiteral("1. Weekly Tests"));
        choose(QStringLiteral("Exam Name"), QStringLiteral("Unit Test 1"));
        menu(QStringLiteral("&NewData"));
        choose(QStringLiteral("Lessons"), sample.les);
        choose(QStringLiteral("Menu"), sample.menu);
        choose(QStringLiteral("Questions"), QStringLiteral("1"));
        menu(QStringLiteral("&File|&Save"));
        menu(QStringLiteral("&GeneratdAzirad"));
        if (!waitForWindow(QStringLiteral("ANSWER PAPER"))) return nullptr;
        return bringToFront(QStringLiteral("QUESTION PAPER"));
    }
    SampleClass sample;
};
} // namespace

// A keyboard user heads a column: the menu opens with its first list, Class, focused; the class
// is stepped to, Tab reaches the PO box, Enter opens HEADINGS, a heading is stepped to with the
// arrow keys and chosen by Enter, and Space on "Copy" puts it over the column. Space on the next box opens HEADINGS
// too.
TEST_F(PaperKeysJourney, AColumnIsHeadedByKeysAlone) {
    menu(QStringLiteral("&Menu|&Start"));
    ASSERT_NE(passSplash(), nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("EXAM PAPERS"))) << focusedName().toStdString();
    press(Qt::Key_Return);
    QWidget* papers = waitForWindow(QStringLiteral("EXAM PAPER MENU"));
    ASSERT_NE(papers, nullptr);
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "the exam menu opened with nothing focused";
    EXPECT_EQ(QApplication::focusWidget()->window(), papers->window());
    ASSERT_EQ(focusedName(), QStringLiteral("Class"));
    ASSERT_TRUE(stepTo(sample.cls));
    ASSERT_TRUE(tabTo(QStringLiteral("PO 1"))) << focusedName().toStdString();
    press(Qt::Key_Return);
    ASSERT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
    // It opens on its first list, not on the read-only headings.
    EXPECT_EQ(focusedName(), QStringLiteral("Font"));
    // The heading's box is heard as a named text box.
    ASSERT_TRUE(tabTo(QStringLiteral("Question Heading"))) << focusedName().toStdString();
    {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->text(QAccessible::Name), QStringLiteral("Question Heading"));
        EXPECT_EQ(heard->role(), QAccessible::EditableText) << int(heard->role());
    }
    ASSERT_TRUE(tabTo(QStringLiteral("English"))) << focusedName().toStdString();
    ASSERT_TRUE(stepTo(QStringLiteral("Glossary    1")));
    press(Qt::Key_Return);  // the heading chosen: stepping onto it only shows the entry
    ASSERT_TRUE(tabTo(QStringLiteral("Copy"))) << focusedName().toStdString();
    press(Qt::Key_Space);
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_EQ(readText(papers, QStringLiteral("PO 1")).trimmed(), QStringLiteral("Glossary"));
    // Back in the menu where the user left it.
    EXPECT_EQ(focusedName(), QStringLiteral("PO 1"));
    ASSERT_TRUE(tabTo(QStringLiteral("PO 2"))) << focusedName().toStdString();
    press(Qt::Key_Space);
    EXPECT_TRUE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
}

// A heading typed before its list is chosen is kept: Yes to saving with no list chosen says
// which list to choose, #New in that list puts its prompt only into the empty code box, and the
// heading is saved as a new one of the list. Typing is never replaced by another heading
// unasked.
TEST_F(PaperKeysJourney, TheHeadingsKeepWhatWasTypedBeforeAListIsChosen) {
    ASSERT_NE(examMenu(), nullptr);
    click(QStringLiteral("PO 1"));
    QWidget* headings = waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS"));
    ASSERT_NE(headings, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Question Heading"))) << focusedName().toStdString();
    type(QStringLiteral("Fill in the blanks."));
    willAnswer(QStringLiteral("Yes"));  // "Do You Want To Save?"
    press(Qt::Key_Escape);
    ASSERT_GE(dialogs->messages().size(), 2);
    EXPECT_EQ(dialogs->messages()[dialogs->messages().size() - 2], QStringLiteral("Do You Want To Save?"));
    EXPECT_TRUE(dialogs->messages().last().startsWith(QStringLiteral("Choose the list to save the heading in: English,")))
        << dialogs->messages().last().toStdString();
    EXPECT_TRUE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));

    // "#New" heads each list, above its headings.
    const QStringList english = entries(QStringLiteral("English"));
    ASSERT_FALSE(english.isEmpty());
    // The Esc that closed the open list left the window alone.
    ASSERT_TRUE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_EQ(english.first(), QStringLiteral("#New"));
    choose(QStringLiteral("English"), QStringLiteral("#New"));
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Fill in the blanks."));
    EXPECT_EQ(readText(headings, QStringLiteral("Heading Code")), QStringLiteral("Enter Heading Code..."));
    EXPECT_EQ(readText(headings, QStringLiteral("Heading No.")), QStringLiteral("#New"));

    // The code typed over the prompt, and the heading saved as the list's next.
    ASSERT_TRUE(tabTo(QStringLiteral("Heading Code"))) << focusedName().toStdString();
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("FillIn"));
    const qsizetype before = english.size();
    menu(QStringLiteral("&File|&Save"));
    const QStringList after = entries(QStringLiteral("English"));
    EXPECT_EQ(after.size(), before + 1);
    const QStringList added = after.filter(QRegularExpression(QStringLiteral("^FillIn +%1$").arg(before)));
    EXPECT_EQ(added.size(), 1) << after.join(u'|').toStdString();
    EXPECT_EQ(readText(headings, QStringLiteral("Heading No.")), QString::number(before));
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Fill in the blanks."));

    // Typed on, then another heading chosen: the typing is asked about before it is replaced.
    ASSERT_TRUE(tabTo(QStringLiteral("Question Heading"))) << focusedName().toStdString();
    press(Qt::Key_End, Qt::ControlModifier);
    type(QStringLiteral(" Use the words given."));
    const QString shownLine = readText(headings, QStringLiteral("English"));
    willAnswer(QStringLiteral("Cancel"));  // "Do You Want To Save?"
    choose(QStringLiteral("English"), QStringLiteral("Glossary    1"));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Do You Want To Save?"));
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Fill in the blanks. Use the words given."));
    EXPECT_EQ(readText(headings, QStringLiteral("English")), shownLine);
    willAnswer(QStringLiteral("Yes"));
    choose(QStringLiteral("English"), QStringLiteral("Glossary    1"));
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Complete The following."));
    EXPECT_EQ(readText(headings, QStringLiteral("English")), QStringLiteral("Glossary    1"));
    // Yes saved the typing into the heading it belongs to.
    choose(QStringLiteral("English"), shownLine);
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Fill in the blanks. Use the words given."));

    // Saved: leaving asks nothing.
    const qsizetype asked = dialogs->messages().size();
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_EQ(dialogs->messages().size(), asked);
}

// "#New" after a heading was shown puts the prompts in place of that heading, so Save without
// typing makes no copy of it: Save says what to type and writes nothing. A save refused while
// another copy holds the headings file is said in a box with its cause, and the edit stays.
TEST_F(PaperKeysJourney, NewShowsThePromptsAndAHeadingNotSavedSaysWhyInABox) {
    ASSERT_NE(examMenu(), nullptr);
    click(QStringLiteral("PO 1"));
    QWidget* headings = waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS"));
    ASSERT_NE(headings, nullptr);
    choose(QStringLiteral("English"), QStringLiteral("Glossary    1"));
    ASSERT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Complete The following."));
    const QStringList listed = entries(QStringLiteral("English"));
    choose(QStringLiteral("English"), QStringLiteral("#New"));
    EXPECT_EQ(readText(headings, QStringLiteral("Heading Code")), QStringLiteral("Enter Heading Code..."));
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Enter Heading..."));
    EXPECT_EQ(readText(headings, QStringLiteral("Heading No.")), QStringLiteral("#New"));
    dialogs->asked.clear();
    menu(QStringLiteral("&File|&Save"));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Enter Heading Code"))) << dialogs->messages()[0].toStdString();
    EXPECT_EQ(entries(QStringLiteral("English")), listed);

    // Another copy holds the headings files while the user saves an edit.
    choose(QStringLiteral("English"), QStringLiteral("Glossary    1"));
    ASSERT_TRUE(tabTo(QStringLiteral("Question Heading"))) << focusedName().toStdString();
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Complete the sentences."));
    std::list<OtherCopyLock> held;
    QDirIterator files(plat::drivesRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (file.contains(QStringLiteral("qahdgs"), Qt::CaseInsensitive)) { ASSERT_TRUE(held.emplace_back().lock(file)); }
    }
    ASSERT_FALSE(held.empty());
    plat::setLockWait(20);
    dialogs->asked.clear();
    popup->shown.clear();
    menu(QStringLiteral("&File|&Save"));
    plat::setLockWait(-1);
    ASSERT_EQ(dialogs->messages().size(), 1) << popup->shown.join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Heading Not Saved: "))) << dialogs->messages()[0].toStdString();
    EXPECT_TRUE(dialogs->messages()[0].endsWith(QStringLiteral("is in use by another copy of the suite; try again")))
        << dialogs->messages()[0].toStdString();
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Complete the sentences."));
    held.clear();
    menu(QStringLiteral("&File|&Save"));
    choose(QStringLiteral("English"), QStringLiteral("#New"));
    choose(QStringLiteral("English"), QStringLiteral("Glossary    1"));
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Complete the sentences."));
}

// The exam menu's title that could not be written (a full disk) is said in a box with its
// cause, and the menu shows the title as it is stored, not the one typed.
TEST_F(PaperKeysJourney, AMenuTitleNotWrittenSaysWhyAndTheMenuShowsTheStoredTitle) {
    QWidget* papers = examMenu();
    ASSERT_NE(papers, nullptr);
    const auto* title = papers->findChild<QLabel*>(QStringLiteral("txthdr(0)"));
    ASSERT_NE(title, nullptr);
    const QString stored = title->text();
    ASSERT_NE(stored, QStringLiteral("Final Examination"));
    struct Restore {
        ~Restore() { plat::setFreeDiskBytes(-1); }
    } restore;
    plat::setFreeDiskBytes(0);
    willType(QStringLiteral("Final Examination"));  // "Enter Title"
    willAnswer(QStringLiteral("No"));               // "Do You Want to Change Font/Color?"
    dialogs->asked.clear();
    popup->shown.clear();
    click(QStringLiteral("Change the exam title"));
    const QStringList said = dialogs->messages().filter(QStringLiteral("Title Not Edited"));
    ASSERT_EQ(said.size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("No space left on device"))) << said[0].toStdString();
    EXPECT_EQ(title->text(), stored);
}

// The exam menu's title typed and Yes to "Do You Want to Change Font/Color?": the title is stored
// before FORMAT opens, so FORMAT left with nothing picked and the menu's Back keep it, and the
// menu opened again shows it.
TEST_F(PaperKeysJourney, ATitleTypedBeforeFormatIsKeptWhenNothingIsPicked) {
    ASSERT_NE(examMenu(), nullptr);
    willType(QStringLiteral("Half Yearly Examination"));  // "Enter Title"
    willAnswer(QStringLiteral("Yes"));                    // "Do You Want to Change Font/Color?"
    click(QStringLiteral("Change the exam title"));
    ASSERT_NE(waitForWindow(QStringLiteral("FORMAT ")), nullptr);
    bringToFront(QStringLiteral("FORMAT "));
    menu(QStringLiteral("&Back"));
    bringToFront(QStringLiteral("EXAM PAPER MENU"));
    dialogs->asked.clear();
    menu(QStringLiteral("&File|&Back"));
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    ASSERT_NE(waitForWindow(QStringLiteral("HOME")), nullptr);
    click(QStringLiteral("EXAM PAPERS"));
    QWidget* again = waitForWindow(QStringLiteral("EXAM PAPER MENU"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(readText(again, QStringLiteral("txthdr(0)")), QStringLiteral("Half Yearly Examination"));
}

TEST_F(PaperKeysJourney, EscLeavesTheHeadingsAsBackDoes) {
    ASSERT_NE(examMenu(), nullptr);
    click(QStringLiteral("PO 1"));
    ASSERT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
    // From the heading being written, as from anywhere in the window.
    for (int i = 0; i < 60 && QApplication::focusWidget()->accessibleName() != QStringLiteral("Question Heading"); ++i) press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Question Heading"));
    type(QStringLiteral("Verbs"));
    boxesTakeTheFocus();
    // A heading typed and not saved is asked about: Cancel keeps it, No drops it and leaves.
    willAnswer(QStringLiteral("Cancel"));
    press(Qt::Key_Escape);
    EXPECT_EQ(dialogs->messages().value(dialogs->messages().size() - 1), QStringLiteral("Do You Want To Save?"));
    EXPECT_TRUE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    // The box has gone and the heading has the focus again: typing and Esc work without a click.
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "nothing has the focus after the box";
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Question Heading"));
    type(QStringLiteral(" and nouns"));
    EXPECT_TRUE(QApplication::focusWidget()->property("plainText").toString().endsWith(QStringLiteral("Verbs and nouns")));
    willAnswer(QStringLiteral("No"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_TRUE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
}

// HEADINGS dragged aside, the menu's own Back clicked on its bar with a heading typed: the heading
// is asked about first; Cancel keeps both windows and the typing with nothing else brought up, and
// No then leaves both.
TEST_F(PaperKeysJourney, TheMenusBackClickedUnderHeadingsAsksAboutTheHeadingFirst) {
    QWidget* papers = examMenu();
    ASSERT_NE(papers, nullptr);
    click(QStringLiteral("PO 1"));
    QWidget* headings = waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS"));
    ASSERT_NE(headings, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Question Heading"))) << focusedName().toStdString();
    type(QStringLiteral("Verbs"));
    // Dragged down by its title bar, out of the way of the menu's bar.
    QWidget* top = headings->window();
    top->showNormal();
    top->setGeometry(top->x(), top->y() + 300, top->width(), qMax(200, top->height() - 300));
    processEvents();
    const auto clickBack = [&] { clickMenu(papers, QStringLiteral("&File|&Back")); };
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Cancel"));
    clickBack();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    EXPECT_TRUE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_TRUE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
    EXPECT_EQ(readText(headings, QStringLiteral("Question Heading")), QStringLiteral("Verbs"));
    const QMdiSubWindow* front = plat::Forms::mdiArea()->activeSubWindow();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->widget(), papers) << "another window was brought up though the menu stayed";

    willAnswer(QStringLiteral("No"));
    clickBack();
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_FALSE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
}

// Back with nothing typed leaves at once: no question.
TEST_F(PaperKeysJourney, BackFromTheHeadingsWithNothingTypedAsksNothing) {
    ASSERT_NE(examMenu(), nullptr);
    click(QStringLiteral("PO 1"));
    ASSERT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
    const qsizetype asked = dialogs->messages().size();
    menu(QStringLiteral("&File|&Back"));
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
    EXPECT_EQ(dialogs->messages().size(), asked);
}

// A heading changed only in its code, its font or its size is asked about as a changed text is:
// Esc asks (Cancel keeps the window and the change), and so does choosing another heading (Yes
// saves the change into the heading it belongs to); saved, Esc leaves with no question. A code
// typed before "#New" is chosen is asked about too.
TEST_F(PaperKeysJourney, AHeadingChangedOnlyInItsCodeFontOrSizeIsAskedAbout) {
    ASSERT_NE(examMenu(), nullptr);
    const auto storedFirst = [this] {
        QDirIterator it(host(QStringLiteral("C:\\")), {QStringLiteral("enghdgs1.dat")}, QDir::Files, QDirIterator::Subdirectories);
        QFile f(it.hasNext() ? it.next() : QString());
        return f.open(QIODevice::ReadOnly) ? HeadingRecord::decode(f.read(HeadingRecord::kLength)) : HeadingRecord{};
    };
    const auto lineOf = [this](int number) {
        return entries(QStringLiteral("English")).filter(QRegularExpression(QStringLiteral("\\s%1$").arg(number))).value(0);
    };
    QString otherFont;
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool(const HeadingRecord&)> saved;
    } cases[] = {
        {"code",
         [&] {
             ASSERT_TRUE(tabTo(QStringLiteral("Heading Code"))) << focusedName().toStdString();
             press(Qt::Key_A, Qt::ControlModifier);
             type(QStringLiteral("Gloss"));
         },
         [](const HeadingRecord& r) { return plat::trimBlanks(r.HeadingCode) == QStringLiteral("Gloss"); }},
        {"size", [&] { choose(QStringLiteral("Font Size"), QStringLiteral("20")); }, [](const HeadingRecord& r) { return r.FontSize == 20; }},
        {"font",
         [&] {
             const QStringList fonts = entries(QStringLiteral("Font")).filter(QRegularExpression(QStringLiteral("^(?!Times New Roman$)")));
             ASSERT_FALSE(fonts.isEmpty());
             otherFont = fonts.last();
             choose(QStringLiteral("Font"), otherFont);
         },
         [&](const HeadingRecord& r) { return plat::trimBlanks(r.FontName) == otherFont; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(QStringLiteral("PO 1"));
        ASSERT_NE(waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS")), nullptr);
        choose(QStringLiteral("English"), lineOf(1));
        ASSERT_EQ(readText(activeWindow(), QStringLiteral("Heading No.")), QStringLiteral("1"));
        c.change();
        dialogs->asked.clear();
        willAnswer(QStringLiteral("Cancel"));
        press(Qt::Key_Escape);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
        ASSERT_TRUE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
        EXPECT_FALSE(c.saved(storedFirst()));

        dialogs->asked.clear();
        willAnswer(QStringLiteral("Yes"));
        choose(QStringLiteral("English"), lineOf(2));
        EXPECT_EQ(dialogs->messages().value(0), QStringLiteral("Do You Want To Save?"));
        EXPECT_TRUE(c.saved(storedFirst()));
        EXPECT_EQ(readText(activeWindow(), QStringLiteral("Heading No.")), QStringLiteral("2"));

        dialogs->asked.clear();
        press(Qt::Key_Escape);
        EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    }

    // A code typed before "#New" is chosen is the user's as well: kept, and asked about.
    click(QStringLiteral("PO 1"));
    QWidget* headings = waitForWindow(QStringLiteral("HEADINGS OF THE QUESTIONS"));
    ASSERT_NE(headings, nullptr);
    ASSERT_TRUE(tabTo(QStringLiteral("Heading Code"))) << focusedName().toStdString();
    type(QStringLiteral("Riddles"));
    choose(QStringLiteral("English"), QStringLiteral("#New"));
    EXPECT_EQ(readText(headings, QStringLiteral("Heading Code")), QStringLiteral("Riddles"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("No"));
    press(Qt::Key_Escape);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Do You Want To Save?")});
    EXPECT_FALSE(windowShowing(QStringLiteral("HEADINGS OF THE QUESTIONS")));
}

// A paper placing ten questions in every cell, 4,000 in all, shows how far Generate is, with
// Cancel. Cancel stops it: no half-made papers stay on show, the exam menu has the keys again and
// says that no papers were made, and the paper file is as it was. Let run, the papers are made, and the thousands of questions missed are counted
// in a box that fits the screen, the first of them named.
TEST_F(PaperKeysJourney, AGenerateOfThousandsOfQuestionsShowsHowFarItIsAndCanBeStopped) {
    ASSERT_NE(questionPaper(), nullptr);
    QDirIterator found(host(QStringLiteral("C:\\")), {QStringLiteral("*wte01.dat")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(found.hasNext());
    const QString path = found.next();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    PaperRecord big = PaperRecord::decode(file.readAll());
    for (int c = 2; c <= PaperGrid::kPoColumns + 1; ++c)
        for (int r = 1; r <= PaperGrid::kLessonRows; ++r) big.Cell(r, c) = ItemAlphabet().left(PaperRecord::wCell);
    ASSERT_EQ(PlacedQuestions(big), 4000);
    const QByteArray before = big.encode();
    ASSERT_TRUE(file.seek(0) && file.write(before) == before.size());
    file.close();
    bringToFront(QStringLiteral("EXAM PAPER MENU"));

    // What the progress window says when it is first seen, and Cancel pressed at its place then.
    const auto progressWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("MAKING THE PAPERS")) return qobject_cast<QProgressDialog*>(w);
        return static_cast<QProgressDialog*>(nullptr);
    };
    QString seen;
    int looks = 0;
    std::function<void()> cancelOnceSeen;
    QObject looking;  // a look still due when the test ends is dropped with it
    cancelOnceSeen = [&] {
        QProgressDialog* p = progressWindow();
        if (!p) {
            if (++looks < 1000) QTimer::singleShot(0, &looking, cancelOnceSeen);
            return;
        }
        seen = p->labelText();
        auto* cancel = p->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center());
    };
    QTimer::singleShot(0, &looking, cancelOnceSeen);
    dialogs->asked.clear();
    menu(QStringLiteral("&GeneratdAzirad"));
    EXPECT_TRUE(seen.startsWith(QStringLiteral("Making the papers: question "))) << seen.toStdString();
    EXPECT_TRUE(seen.endsWith(QStringLiteral(" of 4000"))) << seen.toStdString();
    EXPECT_EQ(progressWindow(), nullptr);
    EXPECT_FALSE(windowShowing(QStringLiteral("QUESTION PAPER")));
    EXPECT_FALSE(windowShowing(QStringLiteral("ANSWER PAPER")));
    // Back at the exam menu, with the keys, told that nothing was made.
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Generate Cancelled: No Papers Were Made")});
    EXPECT_TRUE(windowShowing(QStringLiteral("EXAM PAPER MENU")));
    EXPECT_TRUE(windowShowing(QStringLiteral("HOME")));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(titleOf(QApplication::focusWidget()), QStringLiteral("EXAM PAPER MENU"));
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), before);

    // Let run: made, and the missed ones counted in a box of a few lines.
    dialogs->asked.clear();
    menu(QStringLiteral("&GeneratdAzirad"));
    EXPECT_EQ(progressWindow(), nullptr);
    QWidget* paper = waitForWindow(QStringLiteral("QUESTION PAPER"));
    ASSERT_NE(paper, nullptr);
    EXPECT_TRUE(readText(paper, QStringLiteral("txt1")).contains(QStringLiteral("(1) What is a verb?")));
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    const QStringList said = dialogs->messages()[0].split(u'\n');
    EXPECT_EQ(said.first(), QStringLiteral("3999 questions could not be found and are left out of the paper:"));
    EXPECT_EQ(said.size(), 1 + kMissedInMessage + 2);
    EXPECT_EQ(said.value(said.size() - 2), QStringLiteral("... and 3989 more."));
}

TEST_F(PaperKeysJourney, EscLeavesThePrintWindowAsCancelDoes) {
    ASSERT_NE(questionPaper(), nullptr);
    menu(QStringLiteral("&Print|&PrintPaper"));
    ASSERT_NE(waitForWindow(QStringLiteral("DAzirad")), nullptr);
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("DAzirad")));
    EXPECT_TRUE(windowShowing(QStringLiteral("QUESTION PAPER")));
}

// Opened to print to a file (the printer's boxes hidden), the print window has the keys on its
// first margin box; Tab and Shift+Tab go round its boxes and buttons and never bring another
// window to the front; Esc closes it with the question paper still in front.
TEST_F(PaperKeysJourney, ThePrintWindowKeepsTheKeysWhilePrintingToAFile) {
    ASSERT_NE(questionPaper(), nullptr);
    menu(QStringLiteral("&Print|&PrintToFile"));
    QWidget* print = waitForWindow(QStringLiteral("DAzirad"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(focusedName(), QStringLiteral("Top Margin"));
    const QStringList round{QStringLiteral("Bottom Margin"), QStringLiteral("Left Margin"), QStringLiteral("Right Margin"),
                            QStringLiteral("PrintToFile"), QStringLiteral("Cancel"), QStringLiteral("Top Margin")};
    for (const bool back : {false, true}) {
        QStringList walked;
        for (qsizetype i = 0; i < round.size(); ++i) {
            press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* at = QApplication::focusWidget();
            ASSERT_TRUE(at && print->isAncestorOf(at)) << "the keys left the print window for "
                                                       << (at ? at->window()->windowTitle().toStdString() : "nothing");
            walked << focusedName().remove(u'&');
        }
        QStringList expected = round;
        if (back) {
            std::reverse(expected.begin(), expected.end());
            expected = expected.mid(1) << round.last();
        }
        EXPECT_EQ(walked, expected) << (back ? "Shift+Tab" : "Tab");
    }
    press(Qt::Key_Escape);
    EXPECT_FALSE(windowShowing(QStringLiteral("DAzirad")));
    EXPECT_EQ(activeWindow()->findChild<QMdiArea*>()->activeSubWindow()->windowTitle(), QStringLiteral("QUESTION PAPER"));
}

namespace {
const QString kTitleBox = QStringLiteral("Question Paper Title");

class PaperTitleJourney : public PaperKeysJourney {
protected:
    // The question paper's title replaced by what is typed, as a user selects it all and types.
    void retitle(const QString& title) {
        click(kTitleBox);
        press(Qt::Key_A, Qt::ControlModifier);
        type(title);
    }
    void saveTitle(const QStringList& answers) {
        dialogs->asked.clear();
        for (const QString& a : answers) willAnswer(a);
        menu(QStringLiteral("&File|&Save|&Title"));
    }
    QWidget* generateAgain() {
        bringToFront(QStringLiteral("EXAM PAPER MENU"));
        menu(QStringLiteral("&GeneratdAzirad"));
        if (!waitForWindow(QStringLiteral("ANSWER PAPER"))) return nullptr;
        return bringToFront(QStringLiteral("QUESTION PAPER"));
    }
    // "UNIT TEST 1:Question Paper: ": what the question paper shows in front of the exam's title.
    static QString wordsBefore(const QString& title) {
        const qsizetype at = title.indexOf(QLatin1String(kQuestionPaperTitle));
        return at < 0 ? QString() : title.left(at + qsizetype(qstrlen(kQuestionPaperTitle)));
    }
};
} // namespace

// Two copies on one drive show the same exam's question paper. Ours saves its title after theirs
// did: it asks, and Cancel keeps our title on screen, Yes shows theirs, No writes ours over.
// While the other copy holds the title file, the save says why and writes nothing.
TEST_F(PaperTitleJourney, TwoCopiesNeverOverwriteEachOthersTitleUnasked) {
    ASSERT_NE(questionPaper(), nullptr);
    QWidget* examMenu = bringToFront(QStringLiteral("EXAM PAPER MENU"));
    OtherCopy other(*context, readText(examMenu, QStringLiteral("Class")), readText(examMenu, QStringLiteral("Subject")),
                    readText(examMenu, QStringLiteral("Syllabus No")), 1);
    QWidget* paper = bringToFront(QStringLiteral("QUESTION PAPER"));
    const QString words = wordsBefore(readText(paper, kTitleBox));
    ASSERT_FALSE(words.isEmpty()) << readText(paper, kTitleBox).toStdString();
    const QString file = other.titleFile();
    other.showTexts();
    const auto storedTitle = [&] { return plat::trimBlanks(PaperTextRecord::decode(fileBytes(file)).Texts[1]); };
    const QString question = plat::changedQuestion(QStringLiteral("The title of Unit Test 1"));

    ASSERT_EQ(other.saveTitle(QStringLiteral("Grammar Test")), plat::ShownSave::Saved);
    const QByteArray theirs = fileBytes(file);
    retitle(words + QStringLiteral("Verbs Test"));
    saveTitle({QStringLiteral("Yes"), QStringLiteral("Cancel")});
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Do You Want To Save?"), question}));
    EXPECT_EQ(dialogs->asked.back().buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(fileBytes(file), theirs);
    EXPECT_EQ(readText(paper, kTitleBox), words + QStringLiteral("Verbs Test"));

    // Yes: their title shows behind the papers' words; nothing is written.
    saveTitle({QStringLiteral("Yes"), QStringLiteral("Yes")});
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Do You Want To Save?"), question}));
    EXPECT_EQ(readText(paper, kTitleBox), words + QStringLiteral("Grammar Test"));
    EXPECT_EQ(fileBytes(file), theirs);

    // Theirs is on show: a save over a still newer one asks again, and No writes ours.
    ASSERT_EQ(other.saveTitle(QStringLiteral("Grammar Test 2"), true), plat::ShownSave::Saved);
    retitle(words + QStringLiteral("Verbs Test"));
    saveTitle({QStringLiteral("Yes"), QStringLiteral("No")});
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Do You Want To Save?"), question, QStringLiteral("Saved Successfully")}));
    EXPECT_EQ(storedTitle(), QStringLiteral("Verbs Test"));
    // The other copy's next save is the one that asks now.
    EXPECT_EQ(other.saveTitle(QStringLiteral("Grammar Test 3")), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(storedTitle(), QStringLiteral("Verbs Test"));

    // The other copy holds the file: no "Saved Successfully", the file as it was, the title kept.
    const QByteArray ours = fileBytes(file);
    retitle(words + QStringLiteral("Nouns Test"));
    plat::setLockWait(50);
    {
        OtherCopyLock held;
        ASSERT_TRUE(held.lock(plat::hostPath(file)));
        saveTitle({QStringLiteral("Yes")});
    }
    ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages()[1].startsWith(QStringLiteral("Heading Not Saved: ")));
    EXPECT_TRUE(dialogs->messages()[1].endsWith(QStringLiteral("is in use by another copy of the suite; try again")));
    EXPECT_EQ(fileBytes(file), ours);
    EXPECT_EQ(readText(paper, kTitleBox), words + QStringLiteral("Nouns Test"));
}

// A title saved as the question paper shows it, the papers' words in front of it included, comes
// back at the next Generate with those words once, on both papers.
TEST_F(PaperTitleJourney, ASavedTitleIsPrintedWithThePapersWordsOnce) {
    QWidget* paper = questionPaper();
    ASSERT_NE(paper, nullptr);
    const QString first = readText(paper, kTitleBox);
    const QString words = wordsBefore(first);
    ASSERT_FALSE(words.isEmpty()) << first.toStdString();
    saveTitle({QStringLiteral("Yes")});
    ASSERT_EQ(dialogs->messages().last(), QStringLiteral("Saved Successfully"));
    paper = generateAgain();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(readText(paper, kTitleBox), first);

    retitle(words + QStringLiteral("Verbs and Nouns"));
    saveTitle({QStringLiteral("Yes")});
    ASSERT_EQ(dialogs->messages().last(), QStringLiteral("Saved Successfully"));
    paper = generateAgain();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(readText(paper, kTitleBox), words + QStringLiteral("Verbs and Nouns"));
    QString answerWords = words;
    answerWords.replace(QStringLiteral("Question Paper"), QStringLiteral("Answer Paper"));
    EXPECT_EQ(readText(bringToFront(QStringLiteral("ANSWER PAPER")), QStringLiteral("Answer Paper Title")),
              answerWords + QStringLiteral("Verbs and Nouns"));
}

// The teacher's own title, a colon and "Question Paper:" of its own included, is saved whole and
// comes back behind the papers' words; a title longer than the 1000 characters the file keeps is
// saved cut and says so.
TEST_F(PaperTitleJourney, ATitleKeepsEveryWordTheTeacherTypedAndSaysWhenItIsCut) {
    ASSERT_NE(questionPaper(), nullptr);
    QWidget* exam = bringToFront(QStringLiteral("EXAM PAPER MENU"));
    const QString file = OtherCopy(*context, readText(exam, QStringLiteral("Class")), readText(exam, QStringLiteral("Subject")),
                                   readText(exam, QStringLiteral("Syllabus No")), 1)
                             .titleFile();
    const auto storedTitle = [&] { return plat::trimBlanks(PaperTextRecord::decode(fileBytes(file)).Texts[1]); };
    QWidget* paper = bringToFront(QStringLiteral("QUESTION PAPER"));
    const QString words = wordsBefore(readText(paper, kTitleBox));
    ASSERT_FALSE(words.isEmpty()) << readText(paper, kTitleBox).toStdString();

    const QString typed = QStringLiteral("Unidad 3: Question Paper: Fracciones \u00f1");
    retitle(words + typed);
    saveTitle({QStringLiteral("Yes")});
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Do You Want To Save?"), QStringLiteral("Saved Successfully")}));
    EXPECT_EQ(storedTitle(), typed);
    paper = generateAgain();
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(readText(paper, kTitleBox), words + typed);

    // Pasted, as a long title comes.
    const QString longTitle = QString(990, u'a') + QStringLiteral("0123456789") + QStringLiteral("cut off");
    click(kTitleBox);
    press(Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(words + longTitle);
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(readText(paper, kTitleBox), words + longTitle);
    saveTitle({QStringLiteral("Yes")});
    ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(dialogs->messages()[1], QStringLiteral("Saved Successfully\n\nThe title is longer than the 1000 characters a title "
                                                     "keeps: only its first 1000 were saved."));
    EXPECT_EQ(storedTitle(), longTitle.left(1000));
}

// The instructions are asked about as the title is when another copy saved them first, in their
// own words: "were changed".
TEST_F(PaperTitleJourney, TheInstructionsChangedByAnotherCopyAreAskedAboutInTheirOwnWords) {
    ASSERT_NE(questionPaper(), nullptr);
    QWidget* exam = bringToFront(QStringLiteral("EXAM PAPER MENU"));
    OtherCopy other(*context, readText(exam, QStringLiteral("Class")), readText(exam, QStringLiteral("Subject")),
                    readText(exam, QStringLiteral("Syllabus No")), 1);
    other.showTexts();
    ASSERT_EQ(other.saveText(2, QStringLiteral("Answer any four.")), plat::ShownSave::Saved);
    const QByteArray theirs = fileBytes(other.titleFile());
    QWidget* paper = bringToFront(QStringLiteral("QUESTION PAPER"));
    click(QStringLiteral("Instructions"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Answer all questions."));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    willAnswer(QStringLiteral("Cancel"));
    menu(QStringLiteral("&File|&Save|&Instuctions"));
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Do You Want To Save?"),
                                                plat::changedQuestion(QStringLiteral("The instructions of Unit Test 1"), plat::WhatIs::Many)}));
    EXPECT_TRUE(dialogs->messages().value(1).startsWith(QStringLiteral("The instructions of Unit Test 1 were changed and saved")));
    EXPECT_EQ(fileBytes(other.titleFile()), theirs);
    EXPECT_EQ(readText(paper, QStringLiteral("Instructions")), QStringLiteral("Answer all questions."));
}

namespace {
// The text of a PDF's pages, one entry a page.
QStringList pdfPages(const QString& hostFile) {
    QPdfDocument doc;
    EXPECT_EQ(doc.load(hostFile), QPdfDocument::Error::None) << hostFile.toStdString();
    QStringList pages;
    for (int p = 0; p < doc.pageCount(); ++p) pages << doc.getAllText(p).text();
    return pages;
}
} // namespace

// A question longer than a printed line is printed whole, its words going on over the next
// line; the answer paper prints the title as the question paper saved it by File > Save > Title,
// each of its two lines on a line of its own.
TEST_F(PaperMenuJourney, APrintedPaperKeepsALongQuestionWholeAndTheTitleAsSaved) {
    PrinterScope printers(std::make_shared<plat::DialogPrinter>());
    CountSampleMenus(les.below);
    const QString longQuestion = QStringLiteral("Read the passage about the river that runs through the old town and then "
                                                "write down the names of every bridge, street and square that it passes on its way.");
    ASSERT_GT(longQuestion.size(), 150);
    StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Nouns"), longQuestion, QStringLiteral("Mill Bridge.")}});
    StoreSampleWeeklyTests(sub.below);
    QWidget* papers = openExam(QStringLiteral("Unit Test 1"));
    ASSERT_NE(papers, nullptr);
    menu(QStringLiteral("&NewData"));
    placeQuestion(QStringLiteral("1"));
    menu(QStringLiteral("&File|&Save"));
    menu(QStringLiteral("&GeneratdAzirad"));
    QWidget* question = waitForWindow(QStringLiteral("QUESTION PAPER"));
    ASSERT_NE(question, nullptr);
    bringToFront(QStringLiteral("QUESTION PAPER"));
    const QString before = readText(question, QStringLiteral("Question Paper Title"));
    const QString examTitle = before.section(u':', 0, 0);
    click(QStringLiteral("Question Paper Title"));
    press(Qt::Key_A, Qt::ControlModifier);
    type(examTitle + QStringLiteral(":Question Paper: Half-yearly Test"));
    press(Qt::Key_Return);
    type(QStringLiteral("Grammar and Nouns"));
    dialogs->asked.clear();
    willAnswer(QStringLiteral("Yes"));
    menu(QStringLiteral("&File|&Save|&Title"));
    ASSERT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Do You Want To Save?"), QStringLiteral("Saved Successfully")}));

    const QString folder = QStringLiteral("C:\\quenbar\\11Papers\\%1\\%2\\WeeklyTests\\").arg(shown(sample.cls), shown(sample.sub));
    const auto print = [&](const QString& window, const QString& menuPath, const QString& name) {
        bringToFront(window);
        menu(menuPath);
        ASSERT_NE(waitForWindow(QStringLiteral("DAzirad")), nullptr);
        choose(QStringLiteral("Select Printer"), QString::fromLatin1(plat::kPdfPrinterName));
        willType(name);
        click(QStringLiteral("&Print"));
    };
    print(QStringLiteral("QUESTION PAPER"), QStringLiteral("&Print|&PrintPaper"), QStringLiteral("Questions"));
    const QStringList questions = pdfPages(host(folder + QStringLiteral("Questions.pdf")));
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_TRUE(questions.join(u' ').simplified().contains(longQuestion)) << questions.join(u'|').toStdString();

    print(QStringLiteral("ANSWER PAPER"), QStringLiteral("&File|&Print"), QStringLiteral("Answers"));
    const QStringList answers = pdfPages(host(folder + QStringLiteral("Answers.pdf")));
    ASSERT_FALSE(answers.isEmpty());
    const QRegularExpression title(QStringLiteral("Answer Paper: Half-yearly Test *\\r?\\n *Grammar and Nouns"));
    EXPECT_TRUE(answers[0].contains(title)) << answers[0].toStdString();
    EXPECT_FALSE(answers[0].contains(QStringLiteral("TestGrammar"))) << answers[0].toStdString();
}

// A question of capitals and a word of 100 X, printed into a PDF in the paper's font at its size:
// every word lies inside the sheet, the long word going on over the next line.
TEST_F(PaperMenuJourney, APrintedPaperKeepsEveryWordOfWideLettersOnTheSheet) {
    PrinterScope printers(std::make_shared<plat::DialogPrinter>());
    CountSampleMenus(les.below);
    const QString capitals = QStringLiteral("FILL IN THE BLANKS AND WRITE THE ANSWERS IN COMPLETE SENTENCES, USING THE WORDS OF THE BOX.");
    const QString xs(100, u'X');
    StoreSampleQuestions(sample.questionIndex, {{QStringLiteral("Nouns"), capitals + u' ' + xs, QStringLiteral("Cup.")}});
    StoreSampleWeeklyTests(sub.below);
    ASSERT_NE(openExam(QStringLiteral("Unit Test 1")), nullptr);
    menu(QStringLiteral("&NewData"));
    placeQuestion(QStringLiteral("1"));
    menu(QStringLiteral("&File|&Save"));
    menu(QStringLiteral("&GeneratdAzirad"));
    ASSERT_NE(waitForWindow(QStringLiteral("QUESTION PAPER")), nullptr);
    bringToFront(QStringLiteral("QUESTION PAPER"));
    menu(QStringLiteral("&Print|&PrintPaper"));
    ASSERT_NE(waitForWindow(QStringLiteral("DAzirad")), nullptr);
    choose(QStringLiteral("Select Printer"), QString::fromLatin1(plat::kPdfPrinterName));
    willType(QStringLiteral("Wide"));
    click(QStringLiteral("&Print"));

    const QString file = host(QStringLiteral("C:\\quenbar\\11Papers\\%1\\%2\\WeeklyTests\\Wide.pdf").arg(shown(sample.cls), shown(sample.sub)));
    QPdfDocument doc;
    ASSERT_EQ(doc.load(file), QPdfDocument::Error::None) << file.toStdString();
    QString all;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QPdfSelection text = doc.getAllText(p);
        all += text.text() + u'\n';
        qreal right = 0;
        for (const QPolygonF& letters : text.bounds()) right = qMax(right, letters.boundingRect().right());
        EXPECT_LE(right, doc.pagePointSize(p).width()) << "page " << p + 1 << ": " << text.text().toStdString();
    }
    for (const QString& word : capitals.split(u' ')) EXPECT_TRUE(all.contains(word)) << word.toStdString();
    EXPECT_TRUE(all.simplified().remove(u' ').contains(xs)) << all.toStdString();
}

namespace {
// The work-area window this titled one stands in.
QMdiSubWindow* frameTitled(const QString& title) {
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>())
            if (sub->windowTitle() == title) return sub;
    return nullptr;
}
bool barShowing(const QString& title) {
    QMdiSubWindow* sub = frameTitled(title);
    QMenuBar* bar = sub ? sub->findChild<QMenuBar*>() : nullptr;
    return bar && bar->isVisible();
}
} // namespace

// The exam menu and the question paper side by side, each with a File menu: Alt and a letter in
// either opens that window's own menu, and a letter only the other window's bar has does nothing
// (no menu, no entry run, the keys where they were).
TEST_F(PaperKeysJourney, AltAndALetterReachOnlyTheBarOfTheWindowWorkedIn) {
    ASSERT_NE(questionPaper(), nullptr);
    struct Side {
        const char* window;
        QList<std::pair<Qt::Key, const char*>> opens;  // letter, the menu it opens
        QList<Qt::Key> othersOnly;                     // letters only the other window's bar has
    };
    const QList<Side> sides{{"QUESTION PAPER", {{Qt::Key_F, "&File"}, {Qt::Key_P, "&Print"}}, {Qt::Key_N, Qt::Key_G, Qt::Key_M}},
                            {"EXAM PAPER MENU", {{Qt::Key_F, "&File"}}, {Qt::Key_P}},
                            {"QUESTION PAPER", {{Qt::Key_F, "&File"}}, {Qt::Key_M}}};
    for (const Side& side : sides) {
        const QString title = QLatin1String(side.window);
        SCOPED_TRACE(side.window);
        ASSERT_NE(bringToFront(title), nullptr);
        // The question paper in front leaves the exam menu's bar in sight beside it (the exam menu
        // in front covers the paper whole).
        ASSERT_TRUE(barShowing(title));
        ASSERT_TRUE(barShowing(QStringLiteral("EXAM PAPER MENU")));
        ASSERT_TRUE(frameTitled(QStringLiteral("QUESTION PAPER"))->isVisible());
        for (const auto& [key, menuName] : side.opens) {
            press(key, Qt::AltModifier);
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(open, nullptr) << "Alt+" << char(key) << " opened no menu";
            EXPECT_EQ(titleOf(open->parentWidget()), title) << "Alt+" << char(key);
            EXPECT_EQ(open->menuAction()->text(), QLatin1String(menuName));
            press(Qt::Key_Escape);
            if (QApplication::focusWidget() && qobject_cast<QMenuBar*>(QApplication::focusWidget())) press(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        ASSERT_EQ(titleOf(keys), title);
        dialogs->asked.clear();
        for (Qt::Key key : side.othersOnly) {
            // What each bar has highlighted (an entry that acts stays so for a moment).
            QMap<QString, QAction*> highlighted;
            for (const char* other : {"QUESTION PAPER", "EXAM PAPER MENU", "ANSWER PAPER"})
                if (QMenuBar* bar = frameTitled(QLatin1String(other))->findChild<QMenuBar*>()) highlighted[QLatin1String(other)] = bar->activeAction();
            press(key, Qt::AltModifier);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+" << char(key) << " opened a menu";
            EXPECT_EQ(QApplication::focusWidget(), keys) << "Alt+" << char(key) << " took the keys to "
                                                         << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
            for (const char* other : {"QUESTION PAPER", "EXAM PAPER MENU", "ANSWER PAPER"}) {
                QMdiSubWindow* sub = frameTitled(QLatin1String(other));
                QMenuBar* bar = sub ? sub->findChild<QMenuBar*>() : nullptr;
                EXPECT_TRUE(!bar || !bar->activeAction() || bar->activeAction() == highlighted.value(QLatin1String(other)))
                    << "Alt+" << char(key) << " reached the bar of " << other << ": " << bar->activeAction()->text().toStdString();
            }
        }
        EXPECT_TRUE(dialogs->asked.empty()) << "a letter ran an entry: " << dialogs->asked.front().text.toStdString();
        EXPECT_TRUE(windowShowing(QStringLiteral("QUESTION PAPER")));
        EXPECT_TRUE(windowShowing(QStringLiteral("ANSWER PAPER")));
        EXPECT_EQ(activeWindow()->findChild<QMdiArea*>()->activeSubWindow()->windowTitle(), title);
    }
}
