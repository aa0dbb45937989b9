#pragma once
// Printing a question or answer paper: its pages of a fixed number of lines, the user's page
// list, copies, and a header on page 1 (title, pupil-information table, instructions). The
// routines draw on a PaperSheet, an 80 by 80 grid of positions on the printable area; the
// windows hand in the texts of their boxes as a PaperPrintSource.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// The paper a print job prints, under its window's form number.
enum class PrintedPaper : int16_t { Question = 15, Answer = 16 };

struct PrintJobRecord {
    static constexpr int kPages = 100;
    std::array<int16_t, kPages + 1> PageNumbers{};     // entries 1 to 100
    std::array<int16_t, kPages + 1> PageStartLines{};
    // Starts and lengths are 32-bit, so a full 50,000-character paper prints whole.
    std::array<int32_t, kPages + 1> PageStarts{};      // from 1
    std::array<int32_t, kPages + 1> PageLengths{};     // the closing line feed included
    int16_t UsableLines = 0;
    int16_t Copies = 0;
    int16_t PageCount = 0;
    QString PaperText;
    PrintedPaper Paper = PrintedPaper::Answer;
    int16_t AllPages = 0;
};

struct MarginsRecord {
    int16_t Reserved = 0;
    int16_t TopMargin = 0;
    int16_t BottomMargin = 0;
    int16_t LeftMargin = 0;
    int16_t RightMargin = 0;
};

struct InfoRowRecord {
    static constexpr int kCellWidth = 23;
    int32_t Row = 0;
    std::array<QString, 5> Cells;  // entries 1 to 4
};


// What the printed header reads of the paper windows: the title, instructions and print
// choices of the paper printed, the pupil boxes of its own window.
struct PaperPrintSource {
    QString title;                  // txthdr1(1), or the answer paper's txthdr1
    QString instructions;           // txthdr1(2) of the question paper
    std::array<bool, 4> chkprint{true, true, true, true};  // Title, Pupil Info., Instuctions, Paper
    std::array<QString, 20> txthdr;
};

// The printer as the routines draw on it. A failing step throws RoutineFailure.
class PaperSheet {
public:
    virtual ~PaperSheet() = default;
    virtual void setPortrait() = 0;
    virtual void setColour() = 0;
    // 80 units across and down the printable area, origin at its top left corner.
    virtual void setScale(int across, int down) = 0;
    virtual void setFont(const QString& name, double points, bool italic) = 0;
    virtual void printLine(int x, int y, const QString& text) = 0;
    // How wide the text prints in the sheet's font, in the scale's units across.
    virtual double columnsOf(const QString& text) = 0;
    virtual void newSheet() = 0;
    // Sends the job; abort drops it with nothing printed.
    virtual void endJob() = 0;
    virtual void abortJob() = 0;
};

// One job on a sheet: every page begins a new sheet once anything was printed before it.
class PrintRun {
public:
    explicit PrintRun(PaperSheet& sheet) : sheet(sheet) {}
    void beginPage() { m_pageOpen = false; }
    void print(int x, int y, const QString& text);
    bool printedAny() const { return m_printed; }
    PaperSheet& sheet;

private:
    bool m_printed = false, m_pageOpen = false;
};

int16_t SetupPrinter(PaperSheet& sheet);
// Whether a line of the paper, as printed after its margin's blanks, ends inside the sheet: on
// page 1 (whose body may start further right, after the header) or on a later page.
using PaperLineFits = std::function<bool(bool firstPage, const QString& line)>;
// The fit of the paper's lines on a sheet set up for the job (SetupPrinter): from the body's x on
// its page, the line's width in the sheet's font within the 80 columns.
PaperLineFits SheetLineFits(PaperSheet& sheet, const MarginsRecord& margins, const PaperPrintSource& source);
// Where the body's lines start across: on page 1 after the header the choices print, else at
// the left margin.
int32_t PaperBodyX(bool firstPage, const MarginsRecord& margins, const PaperPrintSource& source);
// The paper's lines that do not fit (or hold more than the 100 characters a line prints)
// broken at their last blank that lets them fit (a word wider than a line where the width
// ends), each continued line with its line's indent; the first firstPageLines lines are fitted
// to page 1. Lines that fit and the line ends stay as they are.
QString WrapPaperLines(const QString& text, const PaperLineFits& fits, int firstPageLines);
// Wraps the paper's text to fit (WrapPaperLines) and counts its pages.
int16_t PaginatePaper(PrintJobRecord& job, const PaperLineFits& fits);
int16_t ParsePageList(const QString& pageList, PrintJobRecord& list);
// Prints the copies, ends the job, then says "No.of Copies Printed:" with the copies; when no
// sheet was printed it says so instead and the job never reaches the printer.
int16_t PrintPaper(PrintJobRecord& list, PrintJobRecord& job, MarginsRecord& margins, const PaperPrintSource& source,
                   PaperSheet& sheet);
int16_t PrintPaperPage(int16_t page, const PrintJobRecord& job, const MarginsRecord& margins,
                       const PaperPrintSource& source, PrintRun& run);
// x and y come in at the left and top margins and go out where the body goes on.
int16_t PrintPaperHeader(PrintedPaper paper, int32_t& x, int32_t& y, const MarginsRecord& margins,
                         const PaperPrintSource& source, PrintRun& run);
int16_t PupilInfoRow(InfoRowRecord& row, const PaperPrintSource& source);
int16_t AnswerInfoRow(InfoRowRecord& row, const PaperPrintSource& source);

// The header's lines, for the page routine and for tests that place them.
QString PaperHeaderTitleLine(const QString& title);
QString PaperSeparatorLine(int16_t leftMargin, bool dashes);
QString PaperTableRow(int16_t leftMargin, const InfoRowRecord& row);
