#include "muploadd.h"
#include "muploadparts.h"

#include "books/lessonpages.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "platform/vbtextview.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <algorithm>
#include <array>

using namespace plat;

using namespace mupload;

namespace {
const QString kTenDashes = QString(10, u'-');
} // namespace

namespace mupload {
int32_t strictNumber(const QString& text) {
    const std::optional<double> read = numberIn(text);
    if (!read) fail(QStringLiteral("not a number: %1").arg(text));
    const std::optional<int32_t> n = toInt32(*read);
    if (!n) fail();
    return *n;
}

int32_t valueOf(const QString& text) { return roundToInt32(Val(text)); }

QString cut(QStringView s, int width) { return leftStr(s, width).toString(); }

bool isSeparator(QStringView line) { return midStr(line, 3, 10) == QStringView(kTenDashes); }

TextLine lineAt(QStringView t, int pos) {
    TextLine l;
    const int lf = int(t.indexOf(u'\n', pos));
    if (lf < 0) {
        l.text = t.mid(pos);
        l.length = int(t.size()) - pos;
        return l;
    }
    l.text = t.mid(pos, lf - pos);
    if (l.text.endsWith(u'\r')) l.text.chop(1);
    l.length = lf - pos + 1;
    l.ended = true;
    return l;
}
} // namespace mupload

namespace {
// fitsAnsi without a copy of a plain line: characters below 128 are their own bytes.
bool storable(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return fitsAnsi(s.toString());
    return true;
}

// A stored field as text: the zero bytes of a never-written field read as blanks.
QString clean(const QString& s) {
    QString out = s;
    out.replace(QChar(0), u' ');
    return out;
}
QString field(const QString& s, int width) { return fixedWidth(clean(s), width); }
QString trimmedRight(const QString& s) { return rtrimBlanks(clean(s)); }

QString rowLine(const R& page, int16_t kind, int row) {
    const size_t i = size_t(row - 1);
    const QString rest = field(page.LineLabel[i], 4) + trimmedRight(page.LineText[i]);
    return kind == 4 ? field(page.PageLineCode[i], 8) + u'/' + rest : rest;
}
QString clipLine(const R& page, int slot) {
    const size_t i = size_t(slot - 1);
    return field(page.ClipCode[i], 8) + u'/' + trimmedRight(page.ClipFile[i]);
}

// Whether nothing but white space follows pos.
bool blankText(const QString& t, qsizetype pos = 0) {
    for (qsizetype i = pos; i < t.size(); ++i)
        if (!t.at(i).isSpace()) return false;
    return true;
}

int16_t lineMaximum(int16_t kind) {
    if (kind == 2 || kind == 4) return 45;
    if (kind == 3) return 21;
    return 25;
}

bool typeMatches(const QString& code, const QString& filter) {
    const QString type = midStr(code, 3, 2);
    return type == filter || (filter == u"TA" && type == u"TB");
}

QString staticBlanks(int n) { return QString::fromRawData(reinterpret_cast<const QChar*>(kBlankChars.data()), n); }

// A fresh work record: every text field the page text fills is blank.
R makeBlankPage() {
    R w;
    w.Title = staticBlanks(R::wTitle);
    w.TitleLabel = staticBlanks(R::wTitleLabel);
    w.TitleCode = staticBlanks(R::wTitleCode);
    w.PageLineCode.fill(staticBlanks(R::wPageLineCode));
    w.LineLabel.fill(staticBlanks(R::wLineLabel));
    w.LineText.fill(staticBlanks(R::wLineText));
    w.ClipCode.fill(staticBlanks(R::wClipCode));
    w.ClipFile.fill(staticBlanks(R::wClipFile));
    return w;
}
// The work record's text fields blank again for the next page; only those a page filled change.
void blankTexts(R& w) {
    const auto blank = [](QString& field, int width) {
        if (field.constData() != reinterpret_cast<const QChar*>(kBlankChars.data()) || field.size() != width)
            field = staticBlanks(width);
    };
    blank(w.Title, R::wTitle);
    blank(w.TitleLabel, R::wTitleLabel);
    blank(w.TitleCode, R::wTitleCode);
    for (int i = 0; i < R::kLines; ++i) {
        blank(w.PageLineCode[size_t(i)], R::wPageLineCode);
        blank(w.LineLabel[size_t(i)], R::wLineLabel);
        blank(w.LineText[size_t(i)], R::wLineText);
    }
    for (int s = 0; s < R::kClips; ++s) {
        blank(w.ClipCode[size_t(s)], R::wClipCode);
        blank(w.ClipFile[size_t(s)], R::wClipFile);
    }
}

// Whether a field holds more than blanks and zero bytes (trimField would leave something).
bool hasText(const QString& s) {
    for (const QChar c : s)
        if (c != u' ' && c != QChar(0)) return true;
    return false;
}
} // namespace

const R& mupload::blankRecord() {
    static const R blank = makeBlankPage();
    return blank;
}
R mupload::blankPage() { return blankRecord(); }

bool mupload::hasClipLines(const R& w) {
    for (int s = 0; s < R::kClips; ++s)
        if (hasText(w.ClipCode[size_t(s)]) || hasText(w.ClipFile[size_t(s)])) return true;
    return false;
}

namespace {
// A row line's label and text as the page text writes them: label in columns 1 to 4 when
// column 4 is a blank (as every shown row has it), else by the typing rules, without the
// blank those rules put in front of the text. So a shown row comes back as it was. The label
// is a view into the line or into `made`, when the rules add a point to it.
void splitRow(QStringView line, QStringView& label, QStringView& text, QString& made) {
    if (line.size() >= 4 && line.at(3) == u' ') {
        label = rtrimBlanks(line.first(4));
        text = line.mid(4);
        return;
    }
    if (line.size() < 4 || line.startsWith(u' ')) {
        label = {};
        text = ltrimBlanks(line);
        return;
    }
    // The typing rules: a digit, Q or A starts a label up to its first blank at 4, 3 or 2.
    const QChar c = line.at(0);
    int taken = 4;
    if (c.isDigit() || c == u'Q' || c == u'A') {
        for (int p : {4, 3, 2})
            if (line.size() >= p && line.at(p - 1) == u' ') {
                taken = p;
                break;
            }
        made = trimBlanks(line.first(taken)).toString();
        if (made.size() < 4 && !made.endsWith(u'.')) made += u'.';
        label = rtrimBlanks(made);
    } else {
        label = rtrimBlanks(line.first(4));
    }
    text = line.mid(taken);
    if (taken < 4 && text.startsWith(u' ')) text = text.mid(1);
}

struct PageCheck {
    QString why;       // a reason beyond the line, for a refused line
    QString refusal;   // a whole message of its own, for a field the line overfills
    QString codeLine;  // the page code line as read (after a kind-4 code)
    int codeLineNo = 0;
    int lineNo = 0;    // the editor line being filled in
    QList<int> rowLines, clipLines;  // the editor lines of the rows and clips read, in order
};

// A field of the page that a line would overfill: refused, since cutting it would lose text.
bool overfills(PageCheck* check, const QString& what, QStringView text, int width) {
    if (!check || text.size() <= width) return false;
    check->refusal = LongLineRefusal(check->lineNo, what, text.toString(), width);
    return true;
}

// A page code line's page digits: three, or all of a page number past 999 ("/1000/02/READ/").
int pageDigitCount(QStringView line) {
    qsizetype n = 1;
    while (n < line.size() && line.at(n).isDigit()) ++n;
    return n - 1 > 3 && n < line.size() && line.at(n) == u'/' && line.at(0) == u'/' ? int(n - 1) : 3;
}
QString codeDigits(QStringView line) { return line.mid(1, pageDigitCount(line)).toString(); }
// The line with its page digits cut to three, where the fields after them are read.
QString threeDigitCode(QStringView line) {
    const int extra = pageDigitCount(line) - 3;
    return extra > 0 ? line.first(1).toString() + line.mid(1 + extra).toString() : line.toString();
}

// A failed line's cause, for the refusal that names the line.
int16_t because(PageCheck* check, const QString& why) {
    if (check && check->why.isEmpty()) check->why = why;
    return 1;
}

// Whether a code line's ninth character is the "/" (or a blank) that parts its code from the rest.
bool partsCode(QStringView line) { return line.size() > 8 && (line.at(8) == u'/' || line.at(8) == u' '); }

QString codeLineShape(int16_t kind) {
    return kind == 4 ? QStringLiteral("its 8-character title code, then /001/01/READ/ and the title")
                     : QStringLiteral("/001/01/READ/ and the title");
}

int16_t fillLine(UploadForm& f, int16_t kind, R& r, QStringView line, int16_t k, PageCheck* check, int lineNo) {
    QStringView l = line;
    const QString startsPage = QStringLiteral("a page begins with its page code line, ") + codeLineShape(kind);
    if (kind == 4 && k <= 24) {
        if (k == 0) {
            if (l.size() < 8) return because(check, startsPage);
            r.TitleCode = cut(l.first(8), R::wTitleCode);
            l = l.mid(8);
        } else {
            // The ninth character parts the code from the row and is kept nowhere: only "/" may stand there.
            if (l.size() < 9 || !partsCode(l))
                return because(check, QStringLiteral("a row here is its 8-character line code, \"/\", then the row"));
            r.PageLineCode[size_t(k - 1)] = cut(l.first(8), R::wPageLineCode);
            l = l.mid(9);
        }
    }
    if (l.startsWith(u'/')) {
        QString title = l.toString(), type;
        if (check) {
            check->codeLine = title;
            check->codeLineNo = lineNo;
        }
        if (ParsePageCode(f, title, type) != 0)
            return because(check, rtrimBlanks(l.toString()).size() < 13
                                      ? QStringLiteral("a page code line is ") + codeLineShape(kind)
                                      : QStringLiteral("its lesson number, in the two places after the page digits, is no number"));
        if (overfills(check, QStringLiteral("the title"), rtrimBlanks(title), R::wTitle)) return 1;
        r.TitleLabel = cut(type, R::wTitleLabel);
        r.Title = cut(rtrimBlanks(title), R::wTitle);
        return 0;
    }
    if (k == 0) return because(check, startsPage);
    int slot = 0;
    if (k > 24) slot = k - 24;
    else if (kind == 3) slot = k;
    if (slot != 0) {
        if (slot < 1 || slot > R::kClips) return because(check, QStringLiteral("a page holds 20 clip lines"));
        if (l.size() < 9 || !partsCode(l))
            return because(check, QStringLiteral("a clip line is its 8-character clip code, \"/\", then the file name"));
        const QStringView file = trimBlanks(l.mid(9));
        if (!file.isEmpty() && !isSafeName(file.toString())) return because(check, unsafeNameMessage(file.toString()));
        const QStringView kept = rtrimBlanks(l.mid(9));
        if (overfills(check, QStringLiteral("the clip file name"), kept, R::wClipFile)) return 1;
        r.ClipCode[size_t(slot - 1)] = cut(l.first(8), R::wClipCode);
        r.ClipFile[size_t(slot - 1)] = cut(kept, R::wClipFile);
        if (check) check->clipLines << lineNo;
        return 0;
    }
    if (k < 1 || k > R::kLines) return because(check, QStringLiteral("a page holds 24 row lines"));
    QStringView label, text;
    QString made;
    splitRow(l, label, text, made);
    const QStringView kept = rtrimBlanks(text);
    if (overfills(check, QStringLiteral("the row text"), kept, R::wLineText)) return 1;
    r.LineLabel[size_t(k - 1)] = cut(label, R::wLineLabel);
    r.LineText[size_t(k - 1)] = cut(kept, R::wLineText);
    if (check) check->rowLines << lineNo;
    return 0;
}

// A refused page line: the editor's line number, the line (a blank one said in words) and why.
QString refusedLine(int lineNo, const QString& text, const QString& why) {
    const QString shown = trimBlanks(text);
    const QString line = shown.isEmpty() ? QStringLiteral("Line %1 is blank").arg(lineNo)
                                         : QStringLiteral("Line %1, \"%2\"").arg(lineNo).arg(shown);
    const QString cause = why.endsWith(u'.') ? why.chopped(1) : why;
    return line + QStringLiteral(": ") + cause + QStringLiteral(". Nothing was written.");
}

// What a dash line holds besides its dashes, blanks and the clips marker's "CLIPS": text that
// would be read by nothing.
QString textBesideDashes(QStringView line) {
    QString rest = line.toString();
    if (midStr(line, 13, 5) == u"CLIPS") rest.replace(12, 5, QString(5, u' '));
    rest.remove(u'-');
    return rest.trimmed();
}

// Whether a line opens the next page: its page code line (in kind 4 after the title code).
bool opensPage(QStringView line, int16_t kind) {
    if (kind != 4) return line.startsWith(u'/');
    const QString code = threeDigitCode(line.mid(std::min<qsizetype>(8, line.size())));
    return code.size() >= 13 && code.at(0) == u'/' && code.at(4) == u'/' && code.at(7) == u'/' && code.at(12) == u'/';
}

// The lines of a page from pos to its end ("#", the next page's code line, or the text's end
// with nothing but blanks left), separators not counted: all of them, and those before a
// clips marker.
struct PageRest {
    int lines = 0;
    int beforeMarker = 0;
    bool marker = false;
};
PageRest restOfPage(const QString& t, int pos, int16_t kind) {
    PageRest rest;
    while (pos < t.size() && !blankText(t, pos)) {
        const TextLine l = lineAt(t, pos);
        pos += l.length;
        if (midStr(l.text, 13, 5) == u"CLIPS") rest.marker = true;
        if (isSeparator(l.text)) continue;
        if (l.text.startsWith(u'#') || opensPage(l.text, kind)) break;
        ++rest.lines;
        if (!rest.marker) ++rest.beforeMarker;
    }
    return rest;
}

// A page with more lines than its record holds: refused whole, since the lines past the last
// would be lost or read as the next part of the page.
QString tooManyLines(int lineNo, const PageCheck& check, const QString& what, int count, const QString& holds) {
    const QString digits = codeDigits(check.codeLine);
    const std::optional<double> n = digits.contains(u' ') ? std::nullopt : numberIn(digits);
    const QString page = n ? QStringLiteral("page %1").arg(roundToInt32(*n)) : QStringLiteral("the page of line %1").arg(check.codeLineNo);
    return QStringLiteral("Line %1: %2 has %3 %4; a page holds %5. Nothing was written.")
        .arg(lineNo)
        .arg(page)
        .arg(count)
        .arg(what, holds);
}

// Reads one page of t from pos into r; pos moves past the page. A refused line gives its
// message in *failure. lineNo counts the editor's lines from 1.
int16_t readPage(UploadForm& f, const QString& t, int& pos, int& lineNo, R& r, PageCheck& check, QString& failure) {
    const int16_t kind = f.kind();
    const int16_t maximum = lineMaximum(kind);
    const bool rowsAndClips = kind == 2 || kind == 4, notes = !rowsAndClips && kind != 3;
    int16_t k = 0;
    bool marked = false;  // a clips marker was read: the lines now are clip lines
    while (pos < t.size()) {
        const TextLine l = lineAt(t, pos);
        ++lineNo;
        if (midStr(l.text, 13, 5) == u"CLIPS") {
            // In notes such a row would end the page there, and the rows after it would be left out.
            if (notes && !isSeparator(l.text)) {
                failure = refusedLine(lineNo, l.text.toString(),
                                      QStringLiteral("\"CLIPS\" as characters 13 to 17 of a line marks the start of the "
                                                     "clip lines, and notes have none; move the word in this row"));
                return 1;
            }
            // A marker after clip lines (a second one, or one below the clips of a clips page) would
            // start them again, over those read before it.
            if (marked || !check.clipLines.isEmpty()) {
                failure = refusedLine(lineNo, l.text.toString(),
                                      QStringLiteral("a page has one \"CLIPS\" line, before its clip lines, and this one would "
                                                     "put the clip lines after it over those before it; take it out"));
                return 1;
            }
            k = 25;
            marked = true;
        }
        // The end mark and a dash line are marks only: text typed on their line would be read by
        // nothing, so it is refused by its line.
        if (isSeparator(l.text)) {
            if (const QString typed = textBesideDashes(l.text); !typed.isEmpty()) {
                failure = refusedLine(lineNo, l.text.toString(),
                                      QStringLiteral("a line of dashes only parts a page and keeps no text, so \"%1\" "
                                                     "would be written nowhere; put it on a line of its own")
                                          .arg(typed));
                return 1;
            }
            pos += l.length;
            continue;
        }
        if (l.text.startsWith(u'#')) {
            if (const QStringView typed = l.text.mid(1).trimmed(); !typed.isEmpty()) {
                failure = refusedLine(lineNo, l.text.toString(),
                                      QStringLiteral("the end line \"#\" ends the page and keeps no text, so \"%1\" "
                                                     "would be written nowhere; put it on a line of its own inside the page")
                                          .arg(typed.toString()));
                return 1;
            }
            pos += l.length;
            return 0;
        }
        // The next page's code line ends a page without its "#": read as this page's title it
        // would put the rows read so far under another page's title.
        if (k > 0 && !check.codeLine.isEmpty() && opensPage(l.text, kind)) {
            --lineNo;
            return 0;
        }
        if (k == maximum) {
            // A page without its "#" ends before the next page's code line, or at blanks that end
            // the text; notes read no clip lines: they stay for what follows.
            if (blankText(t, pos) || opensPage(l.text, kind) || (notes && marked)) {
                --lineNo;
                return 0;
            }
            const PageRest rest = restOfPage(t, pos, kind);
            failure = notes ? tooManyLines(lineNo, check, QStringLiteral("row lines"), 24 + rest.beforeMarker, QStringLiteral("24"))
                            : tooManyLines(lineNo, check, QStringLiteral("clip lines"), R::kClips + rest.lines, QStringLiteral("20"));
            return 1;
        }
        if (kind == 3 && k == 25 + R::kClips) {
            failure = tooManyLines(lineNo, check, QStringLiteral("clip lines"), R::kClips + restOfPage(t, pos, kind).lines,
                                   QStringLiteral("20"));
            return 1;
        }
        // Past the 24th row, a line before a clips marker is a 25th row, not the first clip; without
        // a marker the rows and clips together are counted.
        if (rowsAndClips && !marked && k == 25) {
            const PageRest rest = restOfPage(t, pos, kind);
            if (rest.marker) {
                failure = tooManyLines(lineNo, check, QStringLiteral("row lines"), 24 + rest.beforeMarker, QStringLiteral("24"));
                return 1;
            }
            if (rest.lines > R::kClips) {
                failure = tooManyLines(lineNo, check, QStringLiteral("row and clip lines and no CLIPS line"), 24 + rest.lines,
                                       QStringLiteral("24 rows and 20 clips"));
                return 1;
            }
        }
        // A one-byte field would keep such text as question marks.
        if (!storable(l.text)) {
            failure = UnstorableLineRefusal(lineNo, l.text.toString());
            return 1;
        }
        check.lineNo = lineNo;
        if (fillLine(f, kind, r, l.text, k, &check, lineNo) != 0) {
            failure = check.refusal.isEmpty() ? refusedLine(lineNo, l.text.toString(), check.why) : check.refusal;
            return 1;
        }
        ++k;
        pos += l.length;
    }
    return 0;
}

// Page digits of a page code line as the boxes would write them.
QString pageDigits(int32_t page) { return page > 999 ? QString::number(page) : leftStr(PadThree(page), 3); }

// Moves pos past blank lines: those between one page's "#" and the next page hold nothing.
void skipBlankLines(const QString& t, int& pos, int& lineNo) {
    while (pos < t.size()) {
        const TextLine l = lineAt(t, pos);
        for (const QChar c : l.text)
            if (!c.isSpace()) return;
        pos += l.length;
        ++lineNo;
    }
}

// Text after the last page the boxes choose: it would be written nowhere, so it is refused by its line.
QString textAfterPages(int lineNo, QStringView line, int16_t kind, int32_t lastPage) {
    return refusedLine(lineNo, line.toString(),
                       opensPage(line, kind)
                           ? QStringLiteral("this page is not among the pages the page boxes choose; choose it there too, "
                                            "or take its lines out")
                           : QStringLiteral("this text stands after the end line \"#\" of page %1 and belongs to no page; "
                                            "put it inside a page or take it out")
                                 .arg(lastPage));
}

// A page shown filtered takes back as many rows and clips as it showed, each into the slot it
// came from: a line more would have no slot of its own, and the hidden ones are not to be
// taken. The refusal of the first such line; empty when every line has its slot.
QString beyondFiltered(const UploadForm& f, int32_t page, const PageCheck& check) {
    const auto shownSlots = f.filteredPages.constFind(UploadForm::shownPageKey(f.txtcfolder, f.subjectNo, page));
    if (shownSlots == f.filteredPages.cend()) return {};
    const auto refuse = [&](const QList<int>& lines, qsizetype shown, const QString& what) -> QString {
        // A line taken out would have the lines after it go into its slot, each under the code
        // of the one before: which one went can't be told.
        if (lines.size() < shown)
            return QStringLiteral("Line %1: page %2 was shown with the %3 filter, %4 %5 line%6 of it, and %7 came back; a line "
                                  "taken out would put the lines after it into the slots before them. Blank the text of a %5 "
                                  "instead of taking its line out, or show the page with no filter. Nothing was written.")
                .arg(check.codeLineNo > 0 ? check.codeLineNo : (lines.isEmpty() ? check.lineNo : lines.last()))
                .arg(page)
                .arg(shownSlots->filter)
                .arg(shown)
                .arg(what, shown == 1 ? QString() : QStringLiteral("s"))
                .arg(lines.size());
        if (lines.size() <= shown) return {};
        return QStringLiteral("Line %1: page %2 was shown with the %3 filter, %4 %5 line%6 of it; a line more has no place "
                              "among them. Add it with no filter (QuestionBank > Pagewise), shown afresh. Nothing was written.")
            .arg(lines.at(shown))
            .arg(page)
            .arg(shownSlots->filter)
            .arg(shown)
            .arg(what, shown == 1 ? QString() : QStringLiteral("s"));
    };
    const int16_t kind = f.kind();
    QString refusal;
    if (kind != 3) refusal = refuse(check.rowLines, shownSlots->rows.size(), QStringLiteral("row"));
    if (refusal.isEmpty() && kind != 1) refusal = refuse(check.clipLines, shownSlots->clips.size(), QStringLiteral("clip"));
    return refusal;
}

} // namespace

std::optional<PageRange> mupload::pageRange(const UploadForm& f) {
    const std::optional<int32_t> from = integerIn(f.cmbpno.text());
    if (!from) return std::nullopt;
    if (trimBlanks(f.cmbtopage.text()).isEmpty()) return PageRange{*from, *from};
    const std::optional<int32_t> to = integerIn(f.cmbtopage.text());
    if (!to) return std::nullopt;
    return PageRange{*from, *to == 0 || *to <= *from ? *from : *to};
}

std::optional<ChosenPages> mupload::chosenPages(const UploadForm& f, const QString& choice) {
    ChosenPages chosen;
    if (choice == kNewPages) {
        chosen.newPages = true;
    } else if (choice == u"Lesson") {
        for (int i = 3; i < f.cmbpno.count(); ++i) {
            const int32_t page = strictNumber(f.cmbpno.items.at(i));
            if (f.lessonShownTo && page > *f.lessonShownTo) break;
            chosen.pages << page;
        }
        if (chosen.pages.isEmpty()) return std::nullopt;
    } else if (isNumeric(choice)) {
        const std::optional<PageRange> range = pageRange(f);
        if (!range) return std::nullopt;
        for (int32_t p = range->from; p <= range->to; ++p) chosen.pages << p;
    } else {
        return std::nullopt;
    }
    return chosen;
}

int16_t mupload::checkPages(UploadForm& f, const QList<int32_t>& expected, bool allPages, const std::function<void(const R&)>& take,
                            int& endPos, QList<int>* pageLines) {
    const QString& t = f.txtmsg;
    int pos = 0, lineNo = 0;
    const int wanted = allPages ? -1 : int(expected.size());
    R w;
    for (int i = 0; wanted < 0 || i < wanted; ++i) {
        skipBlankLines(t, pos, lineNo);
        if (blankText(t, pos)) {
            if (wanted < 0) break;
            say(QStringLiteral("Page %1 is not in the text: nothing was written (the text ends at line %2)")
                    .arg(expected.at(i))
                    .arg(lineNo));
            return 1;
        }
        blankTexts(w);
        PageCheck check;
        QString failure;
        if (readPage(f, t, pos, lineNo, w, check, failure) != 0) {
            say(failure);
            return 1;
        }
        if (!allPages) {
            const QString digits = codeDigits(check.codeLine);
            if (check.codeLine.isEmpty() || digits != pageDigits(expected.at(i))) {
                say(QStringLiteral("Line %1 names another page than page %2: nothing was written\r\n%3")
                        .arg(check.codeLineNo)
                        .arg(expected.at(i))
                        .arg(trimBlanks(check.codeLine)));
                return 1;
            }
            if (const QString beyond = beyondFiltered(f, expected.at(i), check); !beyond.isEmpty()) {
                say(beyond);
                return 1;
            }
        }
        take(w);
        if (pageLines) *pageLines << (check.codeLineNo > 0 ? check.codeLineNo : lineNo);
    }
    if (wanted > 0) {
        skipBlankLines(t, pos, lineNo);
        if (pos < t.size()) {
            say(textAfterPages(lineNo + 1, lineAt(t, pos).text, f.kind(), expected.last()));
            return 1;
        }
    }
    endPos = pos;
    return 0;
}

QString PadTwo(int32_t n) {
    const QString t = QString::number(n);
    return t.size() == 1 ? QStringLiteral("0") + t : t;
}

QString PadThree(int32_t n) {
    const QString t = QString::number(n);
    if (t.size() == 1) return QStringLiteral("00") + t;
    if (t.size() == 2) return QStringLiteral("0") + t;
    return t;
}

QString UnstorableLineRefusal(int lineNo, const QString& text) {
    return QStringLiteral("Line %1: \"%2\" %3 Nothing was written.").arg(lineNo).arg(trimBlanks(text), UnstorableWhy(text));
}

QString LongLineRefusal(int lineNo, const QString& what, const QString& text, int width) {
    const QString shown = text.size() > 60 ? text.left(60) + QStringLiteral("...") : text;
    return QStringLiteral("Line %1: %2 holds %3 characters, more than the %4 it keeps: nothing was written\r\n%5")
        .arg(lineNo)
        .arg(what)
        .arg(text.size())
        .arg(width)
        .arg(shown);
}

QStringList UploadLines(const QString& text) {
    QStringList out;
    int pos = 0;
    while (pos < text.size()) {
        const TextLine l = lineAt(text, pos);
        out << l.text.toString();
        pos += l.length;
    }
    return out;
}

QString FilterCode(int16_t item) {
    static const char* const codes[] = {"ME", "SQ", "LQ", "BL", "TF", "YN", "MC", "MA", "PA", "AN", "SY", "WP",
                                        "DS", "IS", "AS", "AV", "PV", "CS", "AU", "DO", "PI", "TA", "VI"};
    if (item < 1 || item > 23) return {};
    return QString::fromLatin1(codes[item - 1]);
}

namespace {
// Appends lines to the editor: its text less trailing blanks, then each line with CR LF.
// 2 when the lines would pass the editor's limit: nothing is appended then.
int16_t appendLines(UploadForm& f, const QStringList& lines) {
    QString t = rtrimBlanks(f.txtmsg);
    for (const QString& l : lines) t += l + kCrLf;
    if (t.size() > UploadForm::kEditorLimit) return 2;
    f.txtmsg = t;
    return 0;
}

QString pageCode(int32_t page, int32_t lesson, const QString& type) {
    return u'/' + pageDigits(page) + u'/' + leftStr(PadTwo(lesson), 2) + u'/' + field(type, 4) + u'/';
}
} // namespace

bool mupload::showFits(int16_t shown, int32_t page, const QString& then) {
    if (shown != 2) return true;
    say(QStringLiteral("The editor holds at most %1 characters: the pages from page %2 on are not shown%3")
            .arg(UploadForm::kEditorLimit)
            .arg(page)
            .arg(then.isEmpty() ? QString() : QStringLiteral("; ") + then));
    return false;
}

int16_t ShowPageText(UploadForm& f, const BookPageRecord& page) {
    MessageRecord m;
    return Trapped(m, "01::37", trap::message(), [&]() -> int16_t {
        const int16_t qb = f.questionBank;
        const int16_t kind = f.blockKind;
        const QString filter = FilterCode(qb);
        QStringList lines;
        lines << QString(60, u'-');
        QString code = pageCode(page.PageNo, page.LessonNo, page.TitleLabel) + trimmedRight(page.Title);
        if (kind == 4) code = field(page.TitleCode, 8) + code;
        lines << code << QString(60, u'-');
        // The slots shown, for the upload to put each row read back into its own.
        UploadForm::FilteredSlots shownSlots;
        shownSlots.filter = filter;
        const auto row = [&](int i) {
            lines << rowLine(page, kind, i);
            shownSlots.rows << i;
        };
        if (kind == 1 || kind == 2) {
            for (int i = 1; i <= R::kLines; ++i)
                if (filter.isEmpty() || typeMatches(clean(page.PageLineCode[size_t(i - 1)]), filter)) row(i);
        } else if (kind == 4) {
            for (int i = 1; i <= R::kLines;) {
                const QString c = clean(page.PageLineCode[size_t(i - 1)]);
                if (filter.isEmpty()) {
                    row(i++);
                    continue;
                }
                if (!typeMatches(c, filter)) {
                    ++i;
                    continue;
                }
                // A group: the row and the rows its two counts bring, at least itself.
                const int n = std::max(1, valueOf(midStr(c, 5, 2)) + valueOf(midStr(c, 7, 2)));
                for (int j = i; j < i + n && j <= R::kLines; ++j) row(j);
                i += n;
            }
        }
        if (kind == 2 || kind == 4) lines << QStringLiteral("------------CLIPS------------");
        if (kind >= 2 && kind <= 4)
            for (int s = 1; s <= R::kClips; ++s)
                if (filter.isEmpty() || typeMatches(clean(page.ClipCode[size_t(s - 1)]), filter)) {
                    lines << clipLine(page, s);
                    shownSlots.clips << s;
                }
        lines << QStringLiteral("#");
        const int16_t shown = appendLines(f, lines);
        const QString key = UploadForm::shownPageKey(f.txtcfolder, f.subjectNo, page.PageNo);
        if (shown == 0 && !filter.isEmpty()) f.filteredPages.insert(key, shownSlots);
        else f.filteredPages.remove(key);
        return shown;
    });
}

int16_t ShowNewPageHeader(UploadForm& f, const BookPageRecord& page, int16_t kind) {
    MessageRecord m;
    return Trapped(m, "01::32", trap::message(), [&]() -> int16_t {
        QStringList lines;
        lines << QString(60, u'-')
              << pageCode(valueOf(f.txtpno), valueOf(f.txtuno), page.TitleLabel) + trimmedRight(page.Title)
              << QString(60, u'-');
        if (kind == 1 || kind == 2)
            for (int i = 1; i <= R::kLines; ++i) lines << rowLine(page, 1, i);
        // Clip lines in the shape of a shown page, so that the new page's upload reads them.
        if (kind == 2 || kind == 3)
            for (int s = 1; s <= R::kClips; ++s) lines << clipLine(page, s);
        return appendLines(f, lines) == 0 ? 0 : 1;
    });
}

int16_t InsertPageTemplate(UploadForm& f) {
    // A window's editor is asked about its end and typed on there: a large text is not copied
    // for every new page.
    const UploadForm::EditorEnd& editor = f.editorEnd;
    const bool inWindow = editor.empty && editor.endsWithLineFeed && editor.append;
    if (inWindow ? editor.empty() : f.txtmsg.isEmpty()) return 0;
    MessageRecord m;
    m.MessageText = QStringLiteral("Unable to Bring NewLesson/Page Number");
    return Trapped(m, "01:37", trap::message(), [&]() -> int16_t {
        R book;
        GetUploadSubject(f, book);
        if (const int16_t opened = OpenSubjectFile(f.dataTables(), book); opened != 0) {
            if (opened == kBookDamaged) return 1;  // said so
            m.MessageText = QStringLiteral("Book not Found.");
            fail();
        }
        const QString lessonText = f.cmbuno.text();
        const QString pageText = f.cmbpno.text();
        const int32_t lesson = lessonText == kNewLesson ? book.TotalLessons + 1 : strictNumber(lessonText);
        const int32_t page = pageText == kNewPages ? book.pages() + 1 : strictNumber(pageText);
        // The page end stands on a line of its own, not glued to the last row's text.
        const bool ended = inWindow ? editor.endsWithLineFeed() : f.txtmsg.endsWith(u'\n');
        const QString added = (ended ? QStringLiteral("#") : kCrLf + u'#') + kCrLf + QString(30, u'-') + kCrLf + u'/' +
                              pageDigits(page) + u'/' + leftStr(PadTwo(lesson), 2) +
                              QStringLiteral("/READ/NewPage Tittle ") + kCrLf + QString(30, u'-') + kCrLf;
        if (inWindow) editor.append(added);
        else f.setEditor(f.txtmsg + added);
        return 0;
    });
}

int16_t SplitLinePrefix(QString& label, QString& line) {
    MessageRecord m;
    return Trapped(m, "01::29", trap::message(), [&]() -> int16_t {
        const QString s = rtrimBlanks(line);
        const QChar c = s.isEmpty() ? QChar(u' ') : s.at(0);
        if (c == u' ') {
            label = blanks(4);
            int b = 0;
            while (b < s.size() && s.at(b) == u' ') ++b;
            if (b >= 2 && b <= 5) {
                line = s.mid(b - 1);
                return 0;
            }
            if (s.size() < 4) fail();
            line = s.mid(4);
            return 0;
        }
        int taken = 4;
        QString lab;
        if (c.isDigit() || c == u'Q' || c == u'A') {
            bool found = false;
            for (int p : {4, 3, 2})
                if (s.size() >= p && s.at(p - 1) == u' ') {
                    taken = p;
                    found = true;
                    break;
                }
            if (!found && s.size() < 4) {
                label = line;
                line.clear();
                fail();
            }
            lab = trimBlanks(s.left(taken));
            if (lab.size() < 4 && !lab.endsWith(u'.')) lab += u'.';
            lab = fixedWidth(lab, 4);
        } else {
            if (s.size() < 4) {
                label = line;
                line.clear();
                fail();
            }
            lab = s.left(4);
        }
        QString text = s.mid(taken);
        if (!text.startsWith(u' ')) text = u' ' + text;
        label = lab;
        line = text;
        return 0;
    });
}

int16_t ParsePageCode(UploadForm& f, QString& line, QString& pageType) {
    MessageRecord m;
    return Trapped(m, "01::30", trap::message(), [&]() -> int16_t {
        const QString s = threeDigitCode(rtrimBlanks(line));
        if (s.size() < 13) fail();
        QString code = s.left(13);
        const QString title = trimBlanks(s.mid(13));
        const QString pageBox = fixedWidth(leftStr(f.cmbpno.text(), 3), 3);
        const bool newLesson = f.cmbuno.text().startsWith(QStringLiteral("New"));
        QString lesson = midStr(s, 6, 2);
        if (newLesson) {
            code = QStringLiteral("/000/00/READ/");
        } else {
            if (!isNumeric(lesson + u' ')) {
                m.MessageText = QStringLiteral("Invalid Lesson Number");
                fail();
            }
            if (pageBox.startsWith(QStringLiteral("New"))) code = QStringLiteral("/000/") + lesson + QStringLiteral("/READ/");
        }
        f.cmberrpno.addItem(pageBox + u'-' + (newLesson ? QStringLiteral("New") : lesson + u' '));
        pageType = midStr(code, 9, 4);
        line = title;
        return 0;
    });
}

int16_t FillPageLine(UploadForm& f, BookPageRecord& r, const QString& line, int16_t k) {
    MessageRecord m;
    return Trapped(m, "01::30", trap::silent(), [&]() -> int16_t { return fillLine(f, f.kind(), r, line, k, nullptr, 0); });
}

int16_t ParseNotesClips(UploadForm& f, BookPageRecord& r, int16_t& kind) {
    MessageRecord m;
    return Trapped(m, "01:36", trap::silent(), [&]() -> int16_t {
        const QString t = f.txtmsg;
        kind = f.kind();
        if (blankText(t)) return 1;
        int pos = 0, lineNo = 0;
        PageCheck check;
        QString failure;
        if (readPage(f, t, pos, lineNo, r, check, failure) != 0) {
            say(failure);
            f.txtmsg = t;
            return 1;
        }
        f.txtmsg = t.mid(pos);
        return 0;
    });
}

int16_t mupload::RewriteUploadText(UploadForm& f, const std::function<int16_t(const QString&)>& edit) {
    MessageRecord m;
    return Trapped(m, "01:31", trap::message(), [&]() -> int16_t {
        f.cmberrpno.clear();
        const QString t = rtrimBlanks(f.txtmsg);
        if (t.isEmpty()) {
            PopUpMessage(QStringLiteral("Please Enter Data"));
            return 1;
        }
        return edit(t);
    });
}

int16_t CheckUploadText(UploadForm& f) {
    return RewriteUploadText(f, [&](const QString& t) -> int16_t {
        // The upload's own reading of the pages the page box chooses (every page of the text when
        // it chooses none), so that a text passed here is not refused there; its messages name the
        // editor's lines.
        const std::optional<ChosenPages> chosen = chosenPages(f, f.cmbpno.text());
        int endPos = 0;
        if (checkPages(f, chosen ? chosen->pages : QList<int32_t>{}, !chosen || chosen->newPages, [](const R&) {}, endPos) != 0)
            return 1;
        // The pages are listed again as the text is rebuilt.
        f.cmberrpno.clear();
        QString rebuilt;
        int lines = 0, pos = 0, lineNo = 0;
        // Before the first page and after a "#": blank lines there belong to no page, and the
        // rebuilt text, which has no "#", would make them rows of the page before.
        bool outside = true;
        while (pos < t.size()) {
            const TextLine l = lineAt(t, pos);
            const QString line = l.text.toString();
            pos += l.length;
            ++lines;
            ++lineNo;
            f.txtlno = QString::number(lines);
            f.txtchrno = QString::number(l.length);
            if (!l.ended) {
                rebuilt = rtrimBlanks(rebuilt) + rtrimBlanks(line);
                break;
            }
            if (isSeparator(line)) continue;
            if (line.startsWith(u'#')) {
                // The end line stays: without it the next page's code line would end no page.
                lines = 0;
                outside = true;
                rebuilt = rtrimBlanks(rebuilt) + u'#' + kCrLf;
                continue;
            }
            if (outside && line.trimmed().isEmpty()) continue;
            outside = false;
            if (line.startsWith(u'/')) {
                QString title = line, type;
                if (ParsePageCode(f, title, type) != 0) {
                    f.txtmsg = t;
                    PopUpMessage(QStringLiteral("Line %1: %2").arg(lineNo).arg(trimBlanks(line)));
                    return 1;
                }
                rebuilt = rtrimBlanks(rebuilt) + rtrimBlanks(line) + kCrLf;
                continue;
            }
            // A row as the upload reads it, so the rebuilt text uploads to the same page.
            QStringView label, text;
            QString made;
            splitRow(l.text, label, text, made);
            rebuilt = rtrimBlanks(rebuilt) + fixedWidth(label.toString(), 4) + rtrimBlanks(text).toString() + kCrLf;
        }
        f.setEditor(rebuilt);
        return 0;
    });
}
