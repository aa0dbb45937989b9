/*
 * Breaks a paper's text into lines and pages, reads the user's page list, and prints copies onto a
 * sheet. Pagination wraps the text to the sheet's width and stores each page's start and length in
 * the job; printing later cuts the same wrapped text by those numbers, so it must not change in
 * between. Page 1 is shorter, to leave room for a header of title, pupil table and instructions.
 * Widths are measured in the sheet's font, so the sheet has to be set up before any fit is asked
 * for. Sheets are opened only when a line is really printed.
 */
#include "paperprint.h"

#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QChar>
#include <QStringList>

using namespace plat;

namespace {
// kMaxPad caps the blanks put before a line, not its x position: a left margin of 25 starts at x
// 25 but adds only 20 blanks.
constexpr int kGrid = 80, kLineLimit = 100, kMaxPad = 20;

// s(n): n blanks, n at most 20.
QString pad(int n) { return blanks(qBound(0, n, kMaxPad)); }

// The value of a text's leading digits; none gives 0.
int16_t leadingDigits(const QString& text) {
    int64_t v = 0;
    for (QChar c : text) {
        if (!c.isDigit()) break;
        // Capping at every digit keeps the running value small however long the number is: "99999"
        // gives 32767, and "12a" gives 12.
        v = qMin<int64_t>(v * 10 + c.digitValue(), INT16_MAX);
    }
    return int16_t(v);
}

// The text's lines, each without its CR LF; a last line without a line feed is kept whole.
template <class Each> void eachLine(const QString& text, Each&& each) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n') continue;
        // The 2 is the CR LF pair: "ab\r\n" has its line feed at 3, so 3 + 1 - 0 - 2 = 2
        // characters are kept. A lone line feed would give -1, which qMax turns into an empty
        // line.
        each(text.mid(start, qMax<qsizetype>(0, i + 1 - start - 2)));
        start = i + 1;
    }
    if (start < text.size()) each(text.mid(start));
}
} // namespace

namespace {
qsizetype blanksAtStart(const QString& line) {
    qsizetype n = 0;
    while (n < line.size() && line[n] == u' ') ++n;
    return n;
}

// One line of text as the pieces that fit, each handed to `put` in turn (fits is asked again
// for each piece, so a piece may land where the room is another); continued pieces keep the
// line's indent where it leaves room for the words.
void wrapLine(QString line, const std::function<bool(const QString&)>& fits, const std::function<void(const QString&)>& put) {
    // With room for 10 characters, "  alpha beta gamma" becomes "  alpha", "  beta" and "  gamma":
    // the break after "beta" would need 12, so the first cut stays at 7, and the indent of 2 is
    // put back before each remainder. A line that fits is handed on untouched, trailing blanks
    // included.
    if (fits(line)) {
        put(line);
        return;
    }
    // Blanks past the words are no reason to go on to another line.
    line = rtrimBlanks(line);
    const qsizetype indent = blanksAtStart(line);
    // An indent of 50 or more is dropped on continued pieces, since it would take up half of the
    // longest line.
    const QString lead(indent < kLineLimit / 2 ? indent : 0, u' ');
    while (!fits(line)) {
        const qsizetype words = blanksAtStart(line);
        // The last blank before which the words fit; none: the word is cut after its last
        // letter that fits, one letter at least so the line goes on.
        qsizetype cut = 0;
        // The search starts after the indent, or the leading blanks themselves would be taken as a
        // place to break.
        for (qsizetype at = line.indexOf(u' ', words); at > 0; at = line.indexOf(u' ', at + 1)) {
            if (!fits(line.left(at))) break;
            // cut stays on the first blank of a run while at moves to its last, so the next try is
            // the end of another word.
            cut = at;
            while (at + 1 < line.size() && line[at + 1] == u' ') ++at;
        }
        if (cut == 0) {
            cut = words + 1;
            while (cut < line.size() && fits(line.left(cut + 1))) ++cut;
        }
        put(rtrimBlanks(line.left(cut)));
        qsizetype from = cut;
        while (from < line.size() && line[from] == u' ') ++from;
        line = lead + line.mid(from);
    }
    put(line);
}
} // namespace

// The number of the piece being fitted decides which page's width applies, and it goes up as each
// piece is handed over. One long line can therefore begin under page 1's width and go on under
// that of later pages.
QString WrapPaperLines(const QString& text, const PaperLineFits& fits, int firstPageLines) {
    QString out;
    int lineNo = 0;  // of the piece being fitted, from 0
    // A line prints at most its first 100 characters: no more are kept on one.
    const auto fitsHere = [&](const QString& piece) { return piece.size() <= kLineLimit && fits(lineNo < firstPageLines, piece); };
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(u'\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        // stop ends up before the CR LF or bare line feed, so the line end is not measured; it is
        // copied over unchanged afterwards.
        qsizetype stop = end < 0 ? text.size() : end;
        if (stop > start && text[stop - 1] == u'\r') --stop;
        QString last;
        bool first = true;
        wrapLine(text.mid(start, stop - start), fitsHere, [&](const QString& piece) {
            // Each piece is held back until the next one arrives. Inner breaks get a CR LF, while
            // the last piece takes the line's own ending, so text without a final line feed does
            // not gain one.
            if (!first) out += last + QStringLiteral("\r\n");
            first = false;
            last = piece;
            ++lineNo;
        });
        out += last;
        out += QStringView(text).mid(stop, next - stop);
        start = next;
    }
    return out;
}

int32_t PaperBodyX(bool firstPage, const MarginsRecord& margins, const PaperPrintSource& source) {
    const int32_t left = margins.LeftMargin;
    if (!firstPage) return left;
    // Has to match where PrintPaperHeader leaves x: the table is printed after the title, so its
    // offset wins when both are chosen. With a left margin of 5 the body starts at 7 with the
    // table, at 25 with the title alone, otherwise at 5.
    return source.chkprint[1] ? left + 2 : source.chkprint[0] ? left + 20 : left;
}

PaperLineFits SheetLineFits(PaperSheet& sheet, const MarginsRecord& margins, const PaperPrintSource& source) {
    const int32_t x1 = PaperBodyX(true, margins, source), x = PaperBodyX(false, margins, source);
    const QString lead = pad(margins.LeftMargin);
    // The sheet is held by reference and must outlive the returned function. Margins and print
    // choices are fixed at this point, so a change to either needs a new fit.
    return [&sheet, x1, x, lead](bool firstPage, const QString& line) {
        // The small allowance keeps rounding in the width sum from rejecting a line that ends
        // exactly at 80.
        return (firstPage ? x1 : x) + sheet.columnsOf(lead + line) <= kGrid + 1e-9;
    };
}

void PrintRun::print(int x, int y, const QString& text) {
    // The sheet is opened by the first line of a page, not by beginPage, so a page that prints
    // nothing uses no paper. The very first page uses the sheet the job starts with.
    if (!m_pageOpen) {
        if (m_printed) sheet.newSheet();
        m_pageOpen = true;
    }
    sheet.printLine(x, y, text);
    m_printed = true;
}

QString PaperHeaderTitleLine(const QString& title) { return pad(18) + trimBlanks(title) + pad(18); }

QString PaperSeparatorLine(int16_t leftMargin, bool dashes) {
    if (!dashes) return QString();
    const QString lead = pad(leftMargin);
    // Blanks and dashes always make 80 characters: a margin of 5 gives 5 blanks and 75 dashes.
    return lead + QString(kGrid - lead.size(), u'-');
}

QString PaperTableRow(int16_t leftMargin, const InfoRowRecord& row) {
    QString line = pad(leftMargin);
    for (int c = 1; c <= 4; ++c) line += QStringLiteral(" | ") + trimBlanks(row.Cells[size_t(c)].left(InfoRowRecord::kCellWidth));
    // Four full cells with their separators take 104 characters before any margin, so a full row
    // is cut at 100.
    return line.left(kLineLimit);
}

int16_t SetupPrinter(PaperSheet& sheet) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Printing error");
    Trapped(m, "905:24", trap::message(), [&]() -> int16_t {
        sheet.setPortrait();
        sheet.setColour();
        sheet.setScale(kGrid, kGrid);
        sheet.setFont(QStringLiteral("Times New Roman"), 12, false);
        return 0;
    });
    // The result is 0 even after a failed step; the trap's message is the only sign of it.
    return 0;
}

int16_t PaginatePaper(PrintJobRecord& job, const PaperLineFits& fits) {
    return Trapped("905:25", trap::message(), [&]() -> int16_t {
        // Starts from cleared page numbers, then wraps the text in place, so the stored starts and
        // lengths count characters of the wrapped text.
        job.PageNumbers.fill(0);
        if (job.PaperText.isEmpty()) return 0;
        const int32_t lines = job.UsableLines;
        // A line too wide for the sheet goes on over the next lines, which the pages count.
        job.PaperText = WrapPaperLines(job.PaperText, fits, qMax(1, lines - 16));
        job.PageCount = 0;
        // c begins at 8 and page 1 closes at lines - 8, which holds back 16 lines for the header.
        // With 60 usable lines page 1 takes 44 and each later page 60. The wrap above is given the
        // same lines - 16, and the two must stay in step.
        int32_t c = 8, limit = lines - 8, start = 1, firstLine = 1, chars = 0, lineFeeds = 0;
        // Closes the page that ends at the current position; fail stops the count before an entry
        // past 100 is written.
        auto enter = [&] {
            const int n = job.PageCount + 1;
            if (n > PrintJobRecord::kPages) fail(QStringLiteral("More than 100 pages"));
            job.PageNumbers[size_t(n)] = int16_t(n);
            job.PageStarts[size_t(n)] = start;
            job.PageStartLines[size_t(n)] = int16_t(qMin<int32_t>(firstLine, INT16_MAX));
            job.PageLengths[size_t(n)] = chars;
            job.PageCount = int16_t(n);
        };
        const QString& text = job.PaperText;
        for (int32_t pos = 1; pos <= int32_t(text.size()); ++pos) {
            ++chars;
            if (text[pos - 1] != u'\n') continue;
            ++c;
            ++lineFeeds;
            if (c < limit) continue;
            enter();
            start = pos + 1;
            firstLine = lineFeeds + 1;
            chars = 0;
            c = 0;
            // Only page 1 carries the header, so from here on the full number of lines applies.
            if (job.PageCount == 1) limit = lines;
        }
        // Text left after the last full page makes a shorter one; a text that ends exactly with a
        // page adds no empty page.
        if (chars > 0) enter();
        return 0;
    });
}

// "2, 4-6" gives 2, 4, 5, 6. PageCount must already be set in the list, as it says how many old
// entries are cleared. More than 100 entries return 1, with the first 100 left in place.
int16_t ParsePageList(const QString& pageList, PrintJobRecord& list) {
    for (int k = 1; k <= qMin<int>(list.PageCount, PrintJobRecord::kPages); ++k) list.PageNumbers[size_t(k)] = 0;
    int count = 0;
    auto append = [&](int16_t n) {
        if (count == PrintJobRecord::kPages) return false;
        list.PageNumbers[size_t(++count)] = n;
        return true;
    };
    const QString text = trimBlanks(pageList).left(kLineLimit);
    QString collected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != u',' && ch != u'-') {
            collected += ch;
            continue;
        }
        const int16_t first = leadingDigits(trimBlanks(collected));
        collected.clear();
        if (!append(first)) return 1;
        if (ch == u'-') {
            qsizetype end = text.indexOf(u',', i + 1);
            if (end < 0) end = text.size();
            const int16_t last = leadingDigits(trimBlanks(text.mid(i + 1, end - i - 1)));
            // The first page of the range is already stored, so "4-2" gives just 4. n is an int so
            // that the loop can pass a last page of 32767 and end.
            for (int n = first + 1; n <= last; ++n)
                if (!append(int16_t(n))) return 1;
            // Moves onto the comma, which the loop then steps over; collected is empty, so the
            // range adds no further entry.
            i = end;
        }
    }
    if (!collected.isEmpty() && !append(leadingDigits(trimBlanks(collected)))) return 1;
    return 0;
}

int16_t PupilInfoRow(InfoRowRecord& row, const PaperPrintSource& source) {
    return Trapped("905:26", trap::message(), [&]() -> int16_t {
        const int r = row.Row;
        if (r < 2 || r > 6) return 0;
        // The boxes are stored in four columns of five: row 2 takes boxes 0, 5, 10 and 15, row 6
        // takes 4, 9, 14 and 19. Other rows leave the cells untouched.
        const int boxes[5] = {0, r - 2, r + 3, r + 8, r + 13};
        for (int c = 1; c <= 4; ++c) row.Cells[size_t(c)] = fixedWidth(source.txthdr[size_t(boxes[c])], InfoRowRecord::kCellWidth);
        return 0;
    });
}

int16_t AnswerInfoRow(InfoRowRecord& row, const PaperPrintSource& source) {
    return Trapped("905:27", trap::message(), [&]() -> int16_t {
        // Row 1 carries the title in its second cell; the remaining rows are those of
        // PupilInfoRow.
        if (row.Row == 1) {
            row.Cells[1] = blanks(InfoRowRecord::kCellWidth);
            row.Cells[2] = fixedWidth(source.title, InfoRowRecord::kCellWidth);
            row.Cells[3] = row.Cells[4] = blanks(InfoRowRecord::kCellWidth);
            return 0;
        }
        return PupilInfoRow(row, source);
    });
}

// y is raised before each line, so it leaves as the last line used and the body goes on below it.
// A one-line title, the table's 11 lines, one line of instructions and the closing line make 14,
// within the 16 that PaginatePaper holds back.
int16_t PrintPaperHeader(PrintedPaper paper, int32_t& x, int32_t& y, const MarginsRecord& margins,
                         const PaperPrintSource& source, PrintRun& run) {
    return Trapped("905:25", trap::message(), [&]() -> int16_t {
        const int16_t left = margins.LeftMargin;
        if (source.chkprint[0]) {
            x = left + 20;
            // A title of two lines prints as two: a sheet's line takes no line break.
            QStringList lines;
            for (const QString& line : QString(source.title).remove(u'\r').split(u'\n'))
                if (!trimBlanks(line).isEmpty()) lines << line;
            // A blank title still prints one empty line, so the rest of the header keeps its
            // place.
            if (lines.isEmpty()) lines << QString();
            const auto fits = [&](const QString& piece) { return x + run.sheet.columnsOf(pad(18) + piece) <= kGrid + 1e-9; };
            for (const QString& line : lines)
                wrapLine(trimBlanks(line), fits, [&](const QString& piece) { run.print(x, ++y, PaperHeaderTitleLine(piece)); });
        }
        const bool table = source.chkprint[1];
        if (table) {
            x = left + 2;
            run.print(x, ++y, PaperSeparatorLine(left, true));
            for (int r = 2; r <= 6; ++r) {
                InfoRowRecord row;
                row.Row = r;
                if (paper == PrintedPaper::Question) PupilInfoRow(row, source);
                else AnswerInfoRow(row, source);
                run.print(x, ++y, PaperTableRow(left, row));
                run.print(x, ++y, PaperSeparatorLine(left, true));
            }
        }
        if (source.chkprint[2])
            eachLine(rtrimBlanks(source.instructions).isEmpty() ? QStringLiteral("\r\n") : rtrimBlanks(source.instructions),
                     [&](const QString& line) {
                         const auto fits = [&](const QString& piece) {
                             return x + run.sheet.columnsOf(pad(left) + piece) <= kGrid + 1e-9;
                         };
                         wrapLine(line, fits, [&](const QString& piece) { run.print(x, ++y, pad(left) + piece); });
                     });
        // Printed whatever the choices are: dashes under a table, otherwise an empty line that
        // still moves y on.
        run.print(x, ++y, PaperSeparatorLine(left, table));
        return 0;
    });
}

int16_t PrintPaperPage(int16_t page, const PrintJobRecord& job, const MarginsRecord& margins,
                       const PaperPrintSource& source, PrintRun& run) {
    return Trapped("905:25", trap::silent(), [&]() -> int16_t {
        // A number from the user's list that is no page of the paper prints nothing and is no
        // failure.
        if (page < 1 || page > job.PageCount) return 0;
        run.beginPage();
        int32_t x = margins.LeftMargin, y = margins.TopMargin;
        // PaginatePaper stores each page's own number here, so this holds for page 1. The user's
        // list belongs in a separate record, because ParsePageList overwrites the same field.
        if (job.PageNumbers[size_t(page)] == 1) PrintPaperHeader(job.Paper, x, y, margins, source, run);
        if (!source.chkprint[3]) return 0;
        // Page starts count from 1 and mid counts from 0, hence the - 1.
        const QString text = job.PaperText.mid(job.PageStarts[size_t(page)] - 1, job.PageLengths[size_t(page)]);
        eachLine(text, [&](const QString& line) { run.print(x, ++y, pad(margins.LeftMargin) + line.left(kLineLimit)); });
        return 0;
    });
}

int16_t PrintPaper(PrintJobRecord& list, PrintJobRecord& job, MarginsRecord& margins, const PaperPrintSource& source,
                   PaperSheet& sheet) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Printing error");
    return Trapped(m, "905:24", trap::message(), [&]() -> int16_t {
        SetupPrinter(sheet);
        PrintRun run(sheet);
        if (!rtrimBlanks(job.PaperText).isEmpty()) {
            // Each copy runs through all its pages before the next begins, so copies come out in
            // reading order.
            for (int copy = 1; copy <= job.Copies; ++copy) {
                for (int k = 1; k <= job.PageCount; ++k) {
                    // The user's entries are taken in the order typed, up to as many as the paper
                    // has pages; 0 marks an unused one.
                    const int16_t page = job.AllPages == 1 ? int16_t(k) : list.PageNumbers[size_t(k)];
                    if (page == 0) continue;
                    PrintPaperPage(page, job, margins, source, run);
                }
            }
        }
        // What was printed decides, not what was asked for: a list naming only pages the paper
        // lacks ends here too, and the job is dropped.
        if (!run.printedAny()) {
            sheet.abortJob();
            say(QStringLiteral("Nothing was printed: the paper is empty, no copies were asked for, or no page of "
                               "the list is a page of the paper."));
            return 0;
        }
        // Said once the job is done: a PDF file is in place by then.
        sheet.endJob();
        say(QStringLiteral("No.of Copies Printed:") + QString::number(job.Copies));
        return 0;
    });
}
