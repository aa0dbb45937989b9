/*
 * Checks how a paper is cut into pages and how those pages reach a printer, with a recording sheet
 * in the printer's place. PaginatePaper stores the page starts and lengths in the job record, and
 * PrintPaper then draws header and body from that record. Where a test goes through print(), lines
 * are measured on the sheet itself, so letter widths, choices and instructions must be set before
 * the pages are counted. Page lists pass through ParsePageList into a second record. The checks
 * read back the recorded lines, their sheets, how the job ended and the messages shown.
 */
#include "papers/paperprint.h"
#include "fixture.h"
#include "platform/vbtext.h"

#include <gtest/gtest.h>

namespace {
struct Line {
    // Equality is memberwise, so an expected line matches only with the same sheet, the same
    // position and the exact blanks in its text.
    int sheet, x, y;
    QString text;
    bool operator==(const Line&) const = default;
};

// Every line with its sheet and grid position, and how the job ended.
class RecordingSheet : public PaperSheet {
public:
    // Setup calls are kept as words in the order they arrive, so one list comparison checks both
    // their values and their order.
    void setPortrait() override { setup << "portrait"; }
    void setColour() override { setup << "colour"; }
    void setScale(int across, int down) override { setup << QStringLiteral("scale %1x%2").arg(across).arg(down); }
    void setFont(const QString& name, double points, bool italic) override {
        setup << QStringLiteral("%1 %2%3").arg(name).arg(points).arg(italic ? " italic" : "");
    }
    // The line is stamped with the sheet being filled, so a newSheet call at the wrong moment
    // shows up as lines on the wrong sheet.
    void printLine(int x, int y, const QString& text) override { lines.push_back({sheet, x, y, text}); }
    // Widths are summed letter by letter, in columns. With the default letter, five blanks and 100
    // letters make 105 * 5/7 = 75 columns, just what lies between x 5 and the sheet's 80.
    double columnsOf(const QString& text) override {
        double w = 0;
        for (QChar c : text) w += letter(c);
        return w;
    }
    void newSheet() override { ++sheet; }
    void endJob() override { ended = "end"; }
    void abortJob() override { ended = "abort"; }

    QStringList setup;
    std::vector<Line> lines;
    // Starts at 1 and grows with newSheet, so a job of six pages that ends at 6 asked for a new
    // sheet five times: between pages, not after the last.
    int sheet = 1;
    // Stays empty until the job is ended or aborted; the later of the two calls would win.
    QString ended;
    // Each letter 5/7 of a column: from the left margin's 5 columns and 5 blanks, 100 letters
    // fill the sheet's 80 columns.
    std::function<double(QChar)> letter = [](QChar) { return 5.0 / 7; };
};

// Pages counted with every line fitting.
const PaperLineFits fitsAll = [](bool, const QString&) { return true; };

// n lines "L1" .. "Ln", each ended by CR LF.
QString paperOf(int n) {
    QString t;
    // The last line is ended too. That must not count as one more, empty line: nine such lines
    // still fill page 1 exactly. "L1" to "L9" take 4 characters with their ends, "L10" takes 5.
    for (int i = 1; i <= n; ++i) t += QStringLiteral("L%1\r\n").arg(i);
    return t;
}

// Page numbers are stored from index 1, so slot 0 is skipped.
std::vector<int> pageNumbers(const PrintJobRecord& r, int count) {
    return std::vector<int>(r.PageNumbers.begin() + 1, r.PageNumbers.begin() + 1 + count);
}
} // namespace

// Two records take part in a print: job holds the text, the page starts, the copies and the
// all-pages choice, while list brings the page list. Both need the same page count, which is why
// it is copied over after paginating.
class PrintingTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        margins.TopMargin = margins.BottomMargin = 2;
        margins.LeftMargin = margins.RightMargin = 5;
        job.UsableLines = list.UsableLines = 25;  // 30 lines a page, margins 2 and 2
        job.Copies = 1;
        job.AllPages = 1;
        job.Paper = PrintedPaper::Question;
        // The outer blanks are there to be trimmed: the printed title is "Science Test" between 18
        // blanks of its own on either side.
        source.title = QStringLiteral("  Science Test  ");
        source.instructions = QStringLiteral("Answer all.\r\nWrite neatly.");
        // The 20 boxes run down four columns of five. Printed row n, counted from 0, takes boxes
        // n, n + 5, n + 10 and n + 15; row 2 is thus "Marks:", "50", "Exam Name:" and "Unit Test"
        // from boxes 2, 7, 12 and 17.
        const char* boxes[20] = {"Class:", "Subject:", "Marks:", "Duration:", "Date:Staring Time:", "1st Class",
                                 "English", "50", "2 Hours", "03-06-2024 9:00 AM", "Pupil Name:", "Roll Number:",
                                 "Exam Name:", "Invigilator Name:", "Invigilator Signature:", "", "", "Unit Test", "", ""};
        for (int i = 0; i < 20; ++i) source.txthdr[size_t(i)] = QString::fromLatin1(boxes[i]);
    }
    // Paginating has to come first, since printing works from the page table it fills. The line
    // test is built from the current sheet, margins and source at the moment of the call, so a
    // change to any of them needs a new call.
    int16_t print(const QString& text) {
        job.PaperText = text;
        PaginatePaper(job, SheetLineFits(sheet, margins, source));
        list.PageCount = job.PageCount;
        return PrintPaper(list, job, margins, source, sheet);
    }
    std::vector<Line> onSheet(int s) const {
        std::vector<Line> out;
        for (const Line& l : sheet.lines)
            if (l.sheet == s) out.push_back(l);
        return out;
    }

    MarginsRecord margins;
    PrintJobRecord job, list;
    PaperPrintSource source;
    RecordingSheet sheet;
};

TEST_F(PrintingTest, PagesHoldSixteenLinesLessOnPageOne) {
    struct Case {
        int usable, lines;
        std::vector<int> starts;  // first line of each page
    } cases[] = {{25, 9, {1}},       {25, 10, {1, 10}},     {25, 34, {1, 10}},  {25, 35, {1, 10, 35}},
                 {17, 3, {1, 2}}, {1, 3, {1, 2, 3}},     {40, 24, {1}},      {40, 25, {1, 25}}};
    for (const Case& c : cases) {
        PrintJobRecord r;
        r.UsableLines = int16_t(c.usable);
        r.PaperText = paperOf(c.lines);
        EXPECT_EQ(PaginatePaper(r, fitsAll), 0);
        ASSERT_EQ(r.PageCount, int(c.starts.size())) << c.usable << " " << c.lines;
        for (size_t p = 1; p <= c.starts.size(); ++p) {
            // Paginating also fills the page numbers with 1, 2, 3 and so on, which amounts to a
            // list of all pages.
            EXPECT_EQ(r.PageNumbers[p], int(p));
            EXPECT_EQ(r.PageStartLines[p], c.starts[p - 1]);
        }
    }
}

TEST_F(PrintingTest, PageStartsAndLengthsCountCharactersAndAFullPaperPrintsWhole) {
    // The tail has no line end, so it shows that an unfinished last line is counted as well.
    job.PaperText = paperOf(10) + QStringLiteral("tail");
    PaginatePaper(job, fitsAll);
    ASSERT_EQ(job.PageCount, 2);
    // Starts are 1-based character positions: page 1 covers characters 1 to 36, so page 2 starts
    // at 37.
    EXPECT_EQ(job.PageStarts[1], 1);
    EXPECT_EQ(job.PageLengths[1], 9 * 4);                 // "L1\r\n" .. "L9\r\n"
    EXPECT_EQ(job.PageStarts[2], 37);
    EXPECT_EQ(job.PageLengths[2], 5 + 4);                 // "L10\r\n", "tail"

    // 50,000 characters: starts beyond 32,767 are kept.
    PrintJobRecord big;
    big.UsableLines = 17;
    big.PaperText = QString(1248, u'x') + QStringLiteral("\r\n");
    big.PaperText = big.PaperText.repeated(40).left(50000);
    EXPECT_EQ(PaginatePaper(big, fitsAll), 0);
    EXPECT_GT(big.PageStarts[big.PageCount], 32767);
    // The last page's start and length must reach exactly the last character: 43,751 + 6,250 - 1 =
    // 50,000.
    EXPECT_EQ(big.PageStarts[big.PageCount] + big.PageLengths[big.PageCount] - 1, int(big.PaperText.size()));
}

TEST_F(PrintingTest, PageListsBehaveAsListed) {
    // Parsing is lenient: a backward or open range keeps its first number, a missing first number
    // counts from 0, and an empty or unreadable entry becomes 0. Just the range that overruns the
    // table gives result 1.
    struct Case {
        const char* text;
        std::vector<int> pages;
        int result;
    } cases[] = {{"1,5,6-10,12", {1, 5, 6, 7, 8, 9, 10, 12}, 0}, {"5-3", {5}, 0}, {"3-", {3}, 0},
                 {"-5", {0, 1, 2, 3, 4, 5}, 0},                    {"1,,2", {1, 0, 2}, 0}, {" 2 , 4 ", {2, 4}, 0},
                 {"", {}, 0},                                      {"a,3", {0, 3}, 0},     {"1-150", {}, 1}};
    for (const Case& c : cases) {
        PrintJobRecord r;
        r.PageCount = 100;
        // Filled with 9 so that entries the parser leaves untouched can't pass for the 0 that must
        // follow the last page.
        r.PageNumbers.fill(9);
        EXPECT_EQ(ParsePageList(QString::fromLatin1(c.text), r), c.result) << c.text;
        if (c.result == 0) {
            // One entry more than the expected pages is read, to check that closing 0.
            EXPECT_EQ(pageNumbers(r, int(c.pages.size()) + 1), [&] {
                std::vector<int> v = c.pages;
                v.push_back(0);
                return v;
            }()) << c.text;
        } else {
            EXPECT_EQ(r.PageNumbers[100], 100) << c.text;  // the first 100 stay
        }
    }
}

// With top margin 2 the title stands on row 3. Five table rows between six dashed lines fill rows
// 4 to 14, two instruction lines and the closing dashes rows 15 to 17, and the nine body lines
// rows 18 to 26.
TEST_F(PrintingTest, TheHeaderLinesStandWhereTheyBelong) {
    EXPECT_EQ(print(paperOf(9)), 0);
    EXPECT_EQ(sheet.setup, (QStringList{"portrait", "colour", "scale 80x80", "Times New Roman 12"}));
    const QString dashes = QString(5, u' ') + QString(75, u'-');
    const std::vector<Line> expected = {
        {1, 25, 3, QString(18, u' ') + "Science Test" + QString(18, u' ')},
        {1, 7, 4, dashes},
        {1, 7, 5, "      | Class: | 1st Class | Pupil Name: | "},
        {1, 7, 6, dashes},
        {1, 7, 7, "      | Subject: | English | Roll Number: | "},
        {1, 7, 8, dashes},
        {1, 7, 9, "      | Marks: | 50 | Exam Name: | Unit Test"},
        {1, 7, 10, dashes},
        {1, 7, 11, "      | Duration: | 2 Hours | Invigilator Name: | "},
        {1, 7, 12, dashes},
        {1, 7, 13, "      | Date:Staring Time: | 03-06-2024 9:00 AM | Invigilator Signature: | "},
        {1, 7, 14, dashes},
        {1, 7, 15, "     Answer all."},
        {1, 7, 16, "     Write neatly."},
        {1, 7, 17, dashes},
    };
    const std::vector<Line> page = onSheet(1);
    ASSERT_EQ(page.size(), expected.size() + 9);
    EXPECT_EQ(std::vector<Line>(page.begin(), page.begin() + long(expected.size())), expected);
    EXPECT_EQ(page[expected.size()], (Line{1, 7, 18, "     L1"}));
    EXPECT_EQ(page.back(), (Line{1, 7, 26, "     L9"}));
    EXPECT_EQ(dialogs->messages(), QStringList{"No.of Copies Printed:1"});
    EXPECT_EQ(sheet.ended, "end");
}

TEST_F(PrintingTest, ChoicesLeftOutMoveTheBody) {
    // The choices stand for title, table, instructions and body, in that order. What is left out
    // takes no rows, so the body moves up; it moves sideways too, to x 25 after the title alone
    // and x 5 without title and table.
    struct Case {
        std::array<bool, 4> choices;
        int bodyX, firstBodyY;
        int lines;  // on sheet 1
    } cases[] = {
        {{true, false, false, true}, 25, 5, 2 + 9},   // title, blank closing line
        {{false, false, false, true}, 5, 4, 1 + 9},   // only the blank closing line
        {{false, false, true, true}, 5, 6, 3 + 9},    // two instruction lines at the left margin
        {{true, true, true, false}, 0, 0, 15},        // no body: the header only
    };
    for (const Case& c : cases) {
        // A new sheet also resets the sheet number to 1, which onSheet(1) relies on.
        sheet = RecordingSheet();
        source.chkprint = c.choices;
        print(paperOf(9));
        const std::vector<Line> page = onSheet(1);
        ASSERT_EQ(int(page.size()), c.lines);
        // Without a body the ninth line from the end is a header line, so the position checks
        // don't apply.
        if (!c.choices[3]) continue;
        EXPECT_EQ(page[page.size() - 9].x, c.bodyX);
        EXPECT_EQ(page[page.size() - 9].y, c.firstBodyY);
        EXPECT_EQ(page[page.size() - 10].text.trimmed(), QString());  // the closing separator holds no dashes
    }
}

TEST_F(PrintingTest, CopiesAndPageListsPrintPagesInTheirOrder) {
    source.chkprint = {false, false, false, true};
    job.Copies = 2;
    print(paperOf(9 + 25 + 3));  // three pages
    // Sheets 1 to 3 are the first copy and 4 to 6 the second, so a whole copy is finished before
    // the next begins.
    ASSERT_EQ(sheet.sheet, 6);
    EXPECT_EQ(onSheet(4).size(), 10u);  // page 1 of copy 2: blank closing line and 9 lines
    EXPECT_EQ(onSheet(5).front().text, "     L10");
    EXPECT_EQ(dialogs->messages(), QStringList{"No.of Copies Printed:2"});

    // Listed pages print in the order given, not sorted, and "2,2" prints page 2 twice. Yet
    // "1,2,3,1" stops after three sheets, the paper's page count. An empty first line marks page
    // 1, which opens with the blank closing line.
    struct Case {
        const char* list;
        std::vector<QString> firstLines;  // of each sheet
    } cases[] = {{"3,1", {"     L35", ""}}, {"1,2,3,1", {"", "     L10", "     L35"}}, {"2,2", {"     L10", "     L10"}}};
    for (const Case& c : cases) {
        sheet = RecordingSheet();
        job.Copies = 1;
        // With AllPages at 0 the page list decides what is printed; the page table from the print
        // call above is used again.
        job.AllPages = 0;
        ParsePageList(QString::fromLatin1(c.list), list);
        PrintPaper(list, job, margins, source, sheet);
        ASSERT_EQ(sheet.sheet, int(c.firstLines.size())) << c.list;
        for (size_t s = 0; s < c.firstLines.size(); ++s) EXPECT_EQ(onSheet(int(s) + 1).front().text, c.firstLines[s]) << c.list;
    }
}

TEST_F(PrintingTest, NothingToPrintIsSaidAndTheJobNeverReachesThePrinter) {
    // The 20 lines make two pages, so an empty list, page 7 and page 0 name none of them. The last
    // case names a real page but asks for no copies.
    struct Case {
        const char* list;
        int copies;
    } cases[] = {{"", 1}, {"7", 1}, {"0", 1}, {"1", 0}};
    for (const Case& c : cases) {
        sheet = RecordingSheet();
        // Cleared for each case, so the count of one message below covers this case alone.
        dialogs->asked.clear();
        job.AllPages = 0;
        job.Copies = int16_t(c.copies);
        job.PaperText = paperOf(20);
        PaginatePaper(job, fitsAll);
        list.PageCount = job.PageCount;
        ParsePageList(QString::fromLatin1(c.list), list);
        // Finding nothing to print is not an error: the result is 0 as after a good print, and the
        // aborted job and the message tell the difference.
        EXPECT_EQ(PrintPaper(list, job, margins, source, sheet), 0);
        EXPECT_TRUE(sheet.lines.empty()) << c.list;
        EXPECT_EQ(sheet.ended, "abort") << c.list;
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].startsWith("Nothing was printed")) << c.list;
    }
}

// A line wider than the sheet (here 100 letters from the left margin) goes on over the next
// lines, broken at a blank (a word longer than a line where the line ends), with its indent;
// every word is printed, and the pages count the lines as printed.
TEST_F(PrintingTest, LongLinesWrapAtWordsAndThePagesFollow) {
    source.chkprint = {false, false, false, true};
    // The break falls at the last blank at or before index 100, because a blank at index 100
    // itself still leaves 100 letters before it. That blank is dropped, and the rest starts the
    // next line.
    const QString sentence = QStringLiteral("(1) Read the passage about the river that runs through the old town and then answer "
                                            "each of the questions that follow it in full sentences, giving a reason for every answer.");
    ASSERT_EQ(sentence.size(), 173);
    const struct Case {
        const char* name;
        QString paper;
        QStringList printed;  // the body's lines after the margin's five blanks
    } cases[] = {
        {"a question of 173 characters", sentence + QStringLiteral("\r\nend"),
         {sentence.left(sentence.lastIndexOf(u' ', 100)), sentence.mid(sentence.lastIndexOf(u' ', 100) + 1), "end"}},
        {"a word longer than a line", QString(120, u'a') + QStringLiteral("\r\nend"), {QString(100, u'a'), QString(20, u'a'), "end"}},
        {"an indented line", QStringLiteral("   ") + QString(60, u'b') + u' ' + QString(60, u'c'),
         {QStringLiteral("   ") + QString(60, u'b'), QStringLiteral("   ") + QString(60, u'c')}},
        {"exactly 100 characters, the last line kept whole", QString(100, u'd') + QStringLiteral("\r\nend"), {QString(100, u'd'), "end"}},
        {"blanks past the limit after a shorter line", QString(95, u'e') + QString(10, u' ') + QStringLiteral("\r\nend"),
         {QString(95, u'e'), "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sheet number is not reset here; it stays 1 because these papers fit on page 1.
        sheet.lines.clear();
        print(c.paper);
        QStringList printed;
        for (const Line& l : onSheet(1)) printed << l.text.mid(5);
        ASSERT_FALSE(printed.isEmpty());
        printed.removeFirst();  // the closing separator of the header
        EXPECT_EQ(printed, c.printed);
        for (const QString& line : printed) EXPECT_LE(line.size(), 100);
    }

    // Five questions of two printed lines each: page 1's nine lines end inside the fifth.
    sheet.lines.clear();
    // Ten printed lines against nine on page 1, so the second half of the fifth question goes
    // over.
    print(QString(sentence + QStringLiteral("\r\n")).repeated(5));
    ASSERT_EQ(job.PageCount, 2);
    // Start lines count printed lines: by lines of the paper this would be 5.
    EXPECT_EQ(job.PageStartLines[2], 10);
    const std::vector<Line> second = onSheet(2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, QString(5, u' ') + sentence.mid(sentence.lastIndexOf(u' ', 100) + 1));
}

// Lines are fitted to the sheet's width in its letters, not counted in letters: wide letters
// wrap sooner, page 1's body after the title alone has less room than later pages', and the
// instructions wrap as the body does; a line still holds at most the 100 letters it prints.
TEST_F(PrintingTest, LinesWrapWhereTheSheetEndsInItsLetters) {
    // From x 5 after five blanks of half a column, 72.5 columns are left: 72 capitals.
    const auto capitalsWide = [](QChar c) { return c.isUpper() ? 1.0 : 0.5; };
    const auto pitch = [](QChar) { return 5.0 / 7; };
    // A word of nine capitals and its blank take 9.5 columns. Seven words need 7 * 9 + 6 * 0.5 =
    // 66 of the 72.5 columns, eight would need 75.5.
    const QString words = QStringLiteral("ABCDEFGHI ").repeated(10).trimmed();
    const QString x = QStringLiteral("X");
    // From x 25 there are 55 columns, or 77 letters of 5/7, and five of them are the margin's
    // blanks: 72 remain. The other 78 of the 150 letters land on page 2, where they fit one line
    // from the left margin. Small letters at half a column would fit 145 to a line, so there the
    // limit of 100 decides.
    const struct Case {
        const char* name;
        std::function<double(QChar)> letter;
        std::array<bool, 4> choices;
        QString instructions, paper;
        QStringList printed;  // "sheet:text", trimmed
    } cases[] = {
        {"a word of 100 capitals", capitalsWide, {false, false, false, true}, "", x.repeated(100),
         {"1:", "1:" + x.repeated(72), "1:" + x.repeated(28)}},
        {"words of capitals: 7 of 10 fit", capitalsWide, {false, false, false, true}, "", words,
         {"1:", "1:" + words.left(7 * 10 - 1), "1:" + words.mid(7 * 10)}},
        {"small letters: 100 a line at most", capitalsWide, {false, false, false, true}, "", QString(140, u'a'),
         {"1:", "1:" + QString(100, u'a'), "1:" + QString(40, u'a')}},
        {"page 1 after the title alone starts at column 25", pitch, {true, false, false, true}, "",
         QStringLiteral("L\r\n").repeated(8) + QString(150, u'a'),
         QStringList{"1:Science Test", "1:"} + QStringList(8, "1:L") + QStringList{"1:" + QString(72, u'a'), "2:" + QString(78, u'a')}},
        {"instructions", capitalsWide, {false, false, true, true}, x.repeated(100), "end",
         {"1:" + x.repeated(72), "1:" + x.repeated(28), "1:", "1:end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet = RecordingSheet();
        // Has to be set before print(), which measures the lines with it.
        sheet.letter = c.letter;
        source.chkprint = c.choices;
        source.instructions = c.instructions;
        print(c.paper);
        QStringList printed;
        for (const Line& l : sheet.lines) printed << QString::number(l.sheet) + u':' + l.text.trimmed();
        EXPECT_EQ(printed, c.printed);
    }
}

// A title of two lines prints each on a line of its own, not run together.
TEST_F(PrintingTest, ATitleOfTwoLinesPrintsTwoLines) {
    source.chkprint = {true, false, false, false};
    source.title = QStringLiteral("Unit Test 2:Answer Paper: English\nGrammar and Poems");
    print(paperOf(1));
    std::vector<Line> page = onSheet(1);
    // Two title lines and the blank closing line; the body is switched off, so the paper's one
    // line is not printed.
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0], (Line{1, 25, 3, QString(18, u' ') + "Unit Test 2:Answer Paper: English" + QString(18, u' ')}));
    EXPECT_EQ(page[1], (Line{1, 25, 4, QString(18, u' ') + "Grammar and Poems" + QString(18, u' ')}));
}

TEST_F(PrintingTest, AnAnswerPapersRowsComeFromItsOwnBoxes) {
    InfoRowRecord row;
    row.Row = 1;
    AnswerInfoRow(row, source);
    // Cells are filled with blanks to 23 characters: here 2 + 12 + 9, with the title's own leading
    // blanks kept, unlike in the printed header.
    EXPECT_EQ(row.Cells[2], QStringLiteral("  Science Test         "));
    EXPECT_EQ(row.Cells[1], QString(23, u' '));
    // A fresh record, so nothing AnswerInfoRow wrote can be taken for the work of PupilInfoRow.
    row = InfoRowRecord();
    row.Row = 1;
    PupilInfoRow(row, source);
    EXPECT_EQ(row.Cells[2], QString());  // any other row is left as it was
    row.Row = 4;
    PupilInfoRow(row, source);
    EXPECT_EQ(row.Cells[4], QStringLiteral("Unit Test") + QString(14, u' '));
}

TEST_F(PrintingTest, APrinterThatFailsIsReportedAsAPrintingError) {
    class Refusing : public RecordingSheet {
        // Throws on the first line of a page, so no page gets anything onto the sheet.
        void printLine(int, int, const QString&) override { throw std::runtime_error("refused"); }
    } refusing;
    job.PaperText = paperOf(3);
    PaginatePaper(job, fitsAll);
    // A failing page stops itself only; the job goes on and prints nothing, which it says.
    EXPECT_EQ(PrintPaper(list, job, margins, source, refusing), 0);
    // Only the last message is looked at, so messages raised before it don't matter here.
    EXPECT_TRUE(dialogs->messages().last().startsWith("Nothing was printed"));
}
