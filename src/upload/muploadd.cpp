#include "muploadd.h"

#include "books/lessonpages.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>

using namespace plat;

namespace {
using R = BookPageRecord;

const QString kCrLf = QStringLiteral("\r\n");
const QString kTenDashes = QString(10, u'-');
const QString kNewPages = QStringLiteral("NewPage(s)");
const QString kNewLesson = QStringLiteral("NewLesson");
constexpr int16_t kMessagesBook = int16_t(SubjectKind::Messages), kTimeTableSubject = int16_t(SubjectKind::TimeTable);

// The strict conversion of a text that must be a whole number.
int32_t strictNumber(const QString& text) {
    if (!isNumeric(text)) fail(QStringLiteral("not a number: %1").arg(text));
    const std::optional<int32_t> n = toInt32(Val(text));
    if (!n) fail();
    return *n;
}

int32_t valueOf(const QString& text) { return roundToInt32(Val(text)); }

QString cut(const QString& s, int width) { return leftStr(s, width); }

bool isSeparator(const QString& line) { return midStr(line, 3, 10) == kTenDashes; }

// The same pieces and checks on a view of the editor's text, which makes no copy of a line.
QStringView midView(QStringView s, int start, int len) {
    if (start < 1 || start > s.size()) return {};
    return s.mid(start - 1, std::min<qsizetype>(len, s.size() - (start - 1)));
}
QStringView rtrimView(QStringView s) {
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return s;
}
QStringView ltrimView(QStringView s) {
    while (!s.isEmpty() && s.front() == u' ') s = s.mid(1);
    return s;
}
QStringView trimView(QStringView s) { return ltrimView(rtrimView(s)); }
// A field's text: the view cut at the field's width.
QString cutView(QStringView s, int width) { return s.first(std::min<qsizetype>(s.size(), width)).toString(); }
bool isSeparatorView(QStringView line) { return midView(line, 3, 10) == QStringView(kTenDashes); }
// fitsAnsi without a copy of a plain line: characters below 128 are their own bytes.
bool storable(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return fitsAnsi(s.toString());
    return true;
}

// One line of the editor from pos: up to its line feed, the CR before it taken off.
struct TextLine {
    QString text;
    int length = 0;  // characters used up, the line end included
    bool ended = false;
};
TextLine lineAt(const QString& t, int pos) {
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

// One line of the editor from pos as a view into the text: up to its line feed, the CR before it taken off.
struct LineView {
    QStringView text;
    int length = 0;  // characters used up, the line end included
};
LineView lineViewAt(const QString& t, int pos) {
    LineView l;
    const int lf = int(t.indexOf(u'\n', pos));
    if (lf < 0) {
        l.text = QStringView(t).mid(pos);
        l.length = int(t.size()) - pos;
        return l;
    }
    l.text = QStringView(t).mid(pos, lf - pos);
    if (l.text.endsWith(u'\r')) l.text.chop(1);
    l.length = lf - pos + 1;
    return l;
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

// Blanks for the widest text field; the blank fields below point into them, so copying a
// blank page (one a page of an upload) touches no counts and allocates nothing.
constexpr std::array<char16_t, R::wLineText> kBlankChars = [] {
    std::array<char16_t, R::wLineText> a{};
    a.fill(u' ');
    return a;
}();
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

// Copies share the one blank record's texts, so an upload of many pages does not make each anew.
const R& blankRecord() {
    static const R blank = makeBlankPage();
    return blank;
}
R blankPage() { return blankRecord(); }

// Whether a field holds more than blanks and zero bytes (trimField would leave something).
bool hasText(const QString& s) {
    for (const QChar c : s)
        if (c != u' ' && c != QChar(0)) return true;
    return false;
}

bool hasClipLines(const R& w) {
    for (int s = 0; s < R::kClips; ++s)
        if (hasText(w.ClipCode[size_t(s)]) || hasText(w.ClipFile[size_t(s)])) return true;
    return false;
}

// A row line's label and text as the page text writes them: label in columns 1 to 4 when
// column 4 is a blank (as every shown row has it), else by the typing rules, without the
// blank those rules put in front of the text. So a shown row comes back as it was. The label
// is a view into the line or into `made`, when the rules add a point to it.
void splitRow(QStringView line, QStringView& label, QStringView& text, QString& made) {
    if (line.size() >= 4 && line.at(3) == u' ') {
        label = rtrimView(line.first(4));
        text = line.mid(4);
        return;
    }
    if (line.size() < 4 || line.startsWith(u' ')) {
        label = {};
        text = ltrimView(line);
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
        made = trimView(line.first(taken)).toString();
        if (made.size() < 4 && !made.endsWith(u'.')) made += u'.';
        label = rtrimView(made);
    } else {
        label = rtrimView(line.first(4));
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
};

// A field of the page that a line would overfill: refused, since cutting it would lose text.
bool overfills(PageCheck* check, const QString& what, QStringView text, int width) {
    if (!check || text.size() <= width) return false;
    check->refusal = LongLineRefusal(check->lineNo, what, text.toString(), width);
    return true;
}

// A failed line's cause, for the refusal that names the line.
int16_t because(PageCheck* check, const QString& why) {
    if (check && check->why.isEmpty()) check->why = why;
    return 1;
}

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
            r.TitleCode = cutView(l.first(8), R::wTitleCode);
            l = l.mid(8);
        } else {
            if (l.size() < 9)
                return because(check, QStringLiteral("a row here is its 8-character line code, \"/\", then the row"));
            r.PageLineCode[size_t(k - 1)] = cutView(l.first(8), R::wPageLineCode);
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
        if (l.size() < 9)
            return because(check, QStringLiteral("a clip line is its 8-character clip code, \"/\", then the file name"));
        const QStringView file = trimView(l.mid(9));
        if (!file.isEmpty() && !isSafeName(file.toString())) return because(check, unsafeNameMessage(file.toString()));
        const QStringView kept = rtrimView(l.mid(9));
        if (overfills(check, QStringLiteral("the clip file name"), kept, R::wClipFile)) return 1;
        r.ClipCode[size_t(slot - 1)] = cutView(l.first(8), R::wClipCode);
        r.ClipFile[size_t(slot - 1)] = cutView(kept, R::wClipFile);
        return 0;
    }
    if (k < 1 || k > R::kLines) return because(check, QStringLiteral("a page holds 24 row lines"));
    QStringView label, text;
    QString made;
    splitRow(l, label, text, made);
    const QStringView kept = rtrimView(text);
    if (overfills(check, QStringLiteral("the row text"), kept, R::wLineText)) return 1;
    r.LineLabel[size_t(k - 1)] = cutView(label, R::wLineLabel);
    r.LineText[size_t(k - 1)] = cutView(kept, R::wLineText);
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

// Whether a line opens the next page: its page code line (in kind 4 after the title code).
bool opensPage(QStringView line, int16_t kind) {
    if (kind != 4) return line.startsWith(u'/');
    const QStringView code = line.mid(std::min<qsizetype>(8, line.size()));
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
        const LineView l = lineViewAt(t, pos);
        pos += l.length;
        if (midView(l.text, 13, 5) == u"CLIPS") rest.marker = true;
        if (isSeparatorView(l.text)) continue;
        if (l.text.startsWith(u'#') || opensPage(l.text, kind)) break;
        ++rest.lines;
        if (!rest.marker) ++rest.beforeMarker;
    }
    return rest;
}

// A page with more lines than its record holds: refused whole, since the lines past the last
// would be lost or read as the next part of the page.
QString tooManyLines(int lineNo, const PageCheck& check, const QString& what, int count, const QString& holds) {
    const QString digits = midStr(check.codeLine, 2, 3);
    const QString page = isNumeric(digits) && !digits.contains(u' ')
                             ? QStringLiteral("page %1").arg(valueOf(digits))
                             : QStringLiteral("the page of line %1").arg(check.codeLineNo);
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
        const LineView l = lineViewAt(t, pos);
        ++lineNo;
        if (midView(l.text, 13, 5) == u"CLIPS") {
            // In notes such a row would end the page there, and the rows after it would be left out.
            if (notes && !isSeparatorView(l.text)) {
                failure = refusedLine(lineNo, l.text.toString(),
                                      QStringLiteral("\"CLIPS\" as characters 13 to 17 of a line marks the start of the "
                                                     "clip lines, and notes have none; move the word in this row"));
                return 1;
            }
            k = 25;
            marked = true;
        }
        if (isSeparatorView(l.text)) {
            pos += l.length;
            continue;
        }
        if (l.text.startsWith(u'#')) {
            pos += l.length;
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
QString pageDigits(int32_t page) { return leftStr(PadThree(page), 3); }

// Reads every page the upload is to write, from the editor's text, before anything is written:
// one page per expected number (all pages of the text when none are expected). A page code
// line that names another page than the one the boxes give it, a chosen page missing from the
// text, or any refused line ends the check with a message naming the line.
// Each page read is handed to `take`, in a work record used again for the next page.
int16_t checkPages(UploadForm& f, const QList<int32_t>& expected, bool allPages, const std::function<void(const R&)>& take,
                   int& endPos, QList<int>* pageLines = nullptr) {
    const QString& t = f.txtmsg;
    int pos = 0, lineNo = 0;
    const int wanted = allPages ? -1 : int(expected.size());
    R w;
    for (int i = 0; wanted < 0 || i < wanted; ++i) {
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
            const QString digits = midStr(check.codeLine, 2, 3);
            if (check.codeLine.isEmpty() || digits != pageDigits(expected.at(i))) {
                say(QStringLiteral("Line %1 names another page than page %2: nothing was written\r\n%3")
                        .arg(check.codeLineNo)
                        .arg(expected.at(i))
                        .arg(trimBlanks(check.codeLine)));
                return 1;
            }
        }
        take(w);
        if (pageLines) *pageLines << (check.codeLineNo > 0 ? check.codeLineNo : lineNo);
    }
    endPos = pos;
    return 0;
}

} // namespace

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
    return QStringLiteral("Line %1: \"%2\" holds characters that can't be stored; use Latin letters, digits and "
                          "keyboard signs. Nothing was written.")
        .arg(lineNo)
        .arg(trimBlanks(text));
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
        out << l.text;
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

// Shows pages one after another until the editor is full, which it says.
bool showFits(int16_t shown, int32_t page) {
    if (shown != 2) return true;
    say(QStringLiteral("The editor holds at most %1 characters: the pages from page %2 on are not shown")
            .arg(UploadForm::kEditorLimit)
            .arg(page));
    return false;
}
} // namespace

int16_t ShowPageText(UploadForm& f, const BookPageRecord& page) {
    MessageRecord m;
    return Trapped(m, "01::37", trap::message(), [&]() -> int16_t {
        const int16_t qb = int16_t(valueOf(f.txtqb));
        const int16_t kind = int16_t(valueOf(f.txtnotesclips));
        const QString filter = FilterCode(qb);
        QStringList lines;
        lines << QString(60, u'-');
        QString code = pageCode(page.PageNo, page.LessonNo, page.TitleLabel) + trimmedRight(page.Title);
        if (kind == 4) code = field(page.TitleCode, 8) + code;
        lines << code << QString(60, u'-');
        if (kind == 1 || kind == 2) {
            for (int i = 1; i <= R::kLines; ++i)
                if (filter.isEmpty() || typeMatches(clean(page.PageLineCode[size_t(i - 1)]), filter))
                    lines << rowLine(page, kind, i);
        } else if (kind == 4) {
            for (int i = 1; i <= R::kLines;) {
                const QString c = clean(page.PageLineCode[size_t(i - 1)]);
                if (filter.isEmpty()) {
                    lines << rowLine(page, kind, i++);
                    continue;
                }
                if (!typeMatches(c, filter)) {
                    ++i;
                    continue;
                }
                // A group: the row and the rows its two counts bring, at least itself.
                const int n = std::max(1, valueOf(midStr(c, 5, 2)) + valueOf(midStr(c, 7, 2)));
                for (int j = i; j < i + n && j <= R::kLines; ++j) lines << rowLine(page, kind, j);
                i += n;
            }
        }
        if (kind == 2 || kind == 4) lines << QStringLiteral("------------CLIPS------------");
        if (kind >= 2 && kind <= 4)
            for (int s = 1; s <= R::kClips; ++s)
                if (filter.isEmpty() || typeMatches(clean(page.ClipCode[size_t(s - 1)]), filter))
                    lines << clipLine(page, s);
        lines << QStringLiteral("#");
        return appendLines(f, lines);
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
        if (OpenSubjectFile(f.dataTables(), book) != 0) {
            m.MessageText = QStringLiteral("Book not Found.");
            fail();
        }
        const QString lessonText = f.cmbuno.text();
        const QString pageText = f.cmbpno.text();
        const int32_t lesson = lessonText == kNewLesson ? book.TotalLessons + 1 : strictNumber(lessonText);
        const int32_t page = pageText == kNewPages ? book.TotalPages + 1 : strictNumber(pageText);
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
        const QString s = rtrimBlanks(line);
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

int16_t CheckUploadText(UploadForm& f) {
    MessageRecord m;
    return Trapped(m, "01:31", trap::message(), [&]() -> int16_t {
        f.cmberrpno.clear();
        const QString t = rtrimBlanks(f.txtmsg);
        if (t.isEmpty()) {
            PopUpMessage(QStringLiteral("Please Enter Data"));
            return 1;
        }
        QString rebuilt;
        int lines = 0, pos = 0, lineNo = 0;
        while (pos < t.size()) {
            const TextLine l = lineAt(t, pos);
            pos += l.length;
            ++lines;
            ++lineNo;
            f.txtlno = QString::number(lines);
            f.txtchrno = QString::number(l.length);
            if (!l.ended) {
                rebuilt = rtrimBlanks(rebuilt) + rtrimBlanks(l.text);
                break;
            }
            if (isSeparator(l.text)) continue;
            if (l.text.startsWith(u'#')) {
                lines = 0;
                continue;
            }
            if (l.text.startsWith(u'/')) {
                QString title = l.text, type;
                if (ParsePageCode(f, title, type) != 0) {
                    f.txtmsg = t;
                    PopUpMessage(QStringLiteral("Line %1: %2").arg(lineNo).arg(trimBlanks(l.text)));
                    return 1;
                }
                rebuilt = rtrimBlanks(rebuilt) + rtrimBlanks(l.text) + kCrLf;
                continue;
            }
            QString label, text = l.text;
            SplitLinePrefix(label, text);
            rebuilt = rtrimBlanks(rebuilt) + fixedWidth(label, 4) + rtrimBlanks(text) + kCrLf;
        }
        f.setEditor(rebuilt);
        return 0;
    });
}

int16_t GetUploadSubject(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::22", trap::message(), [&]() -> int16_t {
        if (trimBlanks(f.cmbclass.text()).isEmpty()) {
            PopUpMessage(QStringLiteral("Enter Class"));
            return 1;
        }
        const QString digits = leftStr(f.cmbsub.text(), 2);
        if (!isNumeric(digits)) {
            PopUpMessage(QStringLiteral("Enter Subject"));
            return 1;
        }
        r.SubjectNo = int16_t(valueOf(digits));
        FileInfo fi;
        fi.ItemIndex = int16_t(f.cmbclass.index + 1);
        GetClassFolder(fi);
        r.ClassFolder = cut(fi.FolderCode, R::wClassFolder);
        f.txtcfolder = fi.FolderCode;
        f.txtsubno = QString::number(r.SubjectNo);
        return 0;
    });
}

void LoadBookLessons(UploadForm& f) {
    MessageRecord m;
    Trapped(m, "01:21", trap::message(), [&]() -> int16_t {
        f.cmbuno.enabled = true;
        f.txtprevuno = QStringLiteral("0");
        f.cmbpno.clear();
        f.cmbuno.clear();
        f.cmbtopage.clear();
        R r;
        GetUploadSubject(f, r);
        if (r.SubjectNo != kMessagesBook && r.SubjectNo != kTimeTableSubject && OpenSubjectFile(f.dataTables(), r) != 0) {
            PopUpMessage(QStringLiteral("Book not Found."));
            return 0;
        }
        if (r.SubjectNo == kMessagesBook) {
            f.cmbuno.enabled = false;
            f.cmbpno.enabled = true;
            f.cmbtopage.enabled = true;
            f.cmbtopage.visible = true;
            for (int i = 1; i <= 50; ++i) {
                f.cmbpno.addItem(QString::number(i));
                f.cmbtopage.addItem(QString::number(i));
            }
            return 0;
        }
        r.Mode = R::kListingLessons;
        if (ListUploadLessons(f, r) == 0) f.cmbpno.clear();
        return 0;
    });
}

int16_t ListUploadLessons(UploadForm& f, const BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::23", trap::message(), [&]() -> int16_t {
        f.cmbuno.addItem(kNewLesson);
        if (r.Mode != R::kListingLessons) return 0;
        if (r.TotalLessons <= 0) {
            say(QStringLiteral("Book has No Lessons..."));
            return 0;
        }
        for (int32_t l = 1; l <= r.TotalLessons && l <= R::kLessons; ++l) f.cmbuno.addItem(QString::number(l));
        return 0;
    });
}

int16_t ChooseUploadLesson(UploadForm& f) {
    MessageRecord m;
    int16_t last = 0;
    const int16_t result = Trapped(m, "01:24", trap::message(), [&]() -> int16_t {
        const QString lesson = f.txtuno;
        if (lesson == kNewLesson) {
            R r;
            GetUploadSubject(f, r);
            if (r.SubjectNo != kTimeTableSubject && OpenSubjectFile(f.dataTables(), r) == 0) {
                f.txtuno = QString::number(r.TotalLessons + 1);
                f.txtpno = QString::number(r.TotalPages + 1);
                say(QStringLiteral("last pno:") + QString::number(r.TotalPages) + QStringLiteral("last uno:") +
                    QString::number(r.TotalLessons));
            }
            f.cmbpno.clear();
            f.cmbpno.addItem(kNewPages);
            f.cmbpno.choose(0);
            int16_t kind = 1;
            last = ShowUploadPages(f, kind);
            return 0;
        }
        if (isNumeric(lesson)) {
            R r;
            GetUploadSubject(f, r);
            if (f.txtprevuno == f.txtuno) return 0;
            const LessonPages found = PagesOfLesson(f.dataTables(), r.SubjectNo, trimBlanks(f.txtcfolder), strictNumber(lesson));
            if (found.result == LessonPagesResult::BookNotFound) {
                last = 1;
                return 1;
            }
            if (found.result == LessonPagesResult::NoSuchLesson) {
                PopUpMessage(QStringLiteral("Lesson Number Not Found"));
                return 0;
            }
            if (!found.pages.isEmpty()) {
                f.cmbpno.clear();
                f.cmbpno.addItem(kNewPages);
                f.cmbpno.addItem(QStringLiteral("Lesson"));
                f.cmbpno.addItem(QStringLiteral("AllPages"));
                f.txtprevuno = f.txtuno;
            }
            for (int32_t i : found.pages) f.cmbpno.addItem(QString::number(i));
            if (found.result == LessonPagesResult::LastReadFailed) last = 1;
            return 0;
        }
        PopUpMessage(QStringLiteral("Lesson No. Not Found"));
        return 0;
    });
    if (last != 0) PopUpMessage(QString());
    return result;
}

uint8_t ListUploadPageRange(UploadForm& f, const BookPageRecord& r) {
    MessageRecord m;
    return uint8_t(Trapped(m, "01::25", trap::message(), [&]() -> int16_t {
        f.cmbpno.clear();
        f.cmbtopage.clear();
        if (r.TotalPages == 0) return 0;
        f.cmbpno.toolTip = QStringLiteral("FromPage");
        f.cmbtopage.enabled = true;
        for (int32_t i = 1; i <= r.TotalPages; ++i) {
            f.cmbpno.addItem(QString::number(i));
            f.cmbtopage.addItem(QString::number(i));
        }
        return 0;
    }));
}

int16_t ShowUploadPages(UploadForm& f, int16_t& kind) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Enter Valid Number");
    return Trapped(m, "01::26", trap::message(), [&]() -> int16_t {
        f.cmberrpno.clear();
        f.tmr_save = false;
        R r;
        if (GetUploadSubject(f, r) != 0) fail();
        const QString choice = f.cmbpno.text();
        if (choice == kNewPages) {
            f.txtmsg.clear();
            const int16_t subject = r.SubjectNo;
            const QString folder = r.ClassFolder;
            if (OpenSubjectFile(f.dataTables(), r) != 0) return 0;
            r.Mode = 2;
            if (!isNumeric(leftStr(f.txtuno, 2))) f.txtuno = QString::number(r.TotalLessons + 1);
            f.txtpno = QString::number(r.TotalPages + 1);
            r.SubjectNo = subject;
            r.ClassFolder = folder;
            r.PageNo = valueOf(f.txtpno);
            r.LessonNo = valueOf(f.txtuno);
            return ShowNewPageHeader(f, r, kind);
        }
        if (choice == u"Lesson") {
            if (f.cmbpno.count() <= 3) return 0;
            f.txtmsg.clear();
            for (int i = 3; i < f.cmbpno.count(); ++i) {
                R page;
                page.SubjectNo = int16_t(valueOf(f.cmbsub.text()));
                page.PageNo = strictNumber(f.cmbpno.items.at(i));
                page.ClassFolder = trimBlanks(f.txtcfolder);
                if (ReadBookPage(f.dataTables(), page) != 0) continue;
                if (!showFits(ShowPageText(f, page), page.PageNo)) break;
            }
            return 0;
        }
        if (choice == u"AllPages") {
            r.Mode = 4;
            if (OpenSubjectFile(f.dataTables(), r) != 0) {
                m.MessageText = QStringLiteral("Book not Found");
                fail();
            }
            if (ListUploadPageRange(f, r) == 0) f.cmbuno.enabled = false;
            f.txtmsg.clear();
            return 0;
        }
        if (isNumeric(choice)) return ShowUploadPageRange(f, r, kind);
        fail();
    });
}

int16_t ShowUploadPageRange(UploadForm& f, BookPageRecord& r, int16_t) {
    MessageRecord m;
    return Trapped(m, "01::27", trap::message(), [&]() -> int16_t {
        const int32_t from = valueOf(f.cmbpno.text());
        int32_t to = valueOf(f.cmbtopage.text());
        if (to == 0 || to <= from) to = from;
        f.txtmsg.clear();
        for (int32_t page = from; page <= to; ++page) {
            r.SubjectNo = int16_t(valueOf(f.txtsubno));
            r.ClassFolder = trimBlanks(f.txtcfolder);
            r.PageNo = page;
            if (ReadBookPage(f.dataTables(), r) != 0) continue;
            if (!showFits(ShowPageText(f, r), page)) break;
        }
        return 0;
    });
}

uint8_t GetUploadClassFolder(UploadForm& f, int16_t) {
    FileInfo fi;
    fi.ItemIndex = int16_t(f.cmbclass.index + 1);
    GetClassFolder(fi);
    return 0;
}

namespace {
// The book file of a record, open for its 6000-byte pages.
void openBookOf(const DataTables& tables, const R& r, RecordFile& file) {
    FileInfo fi;
    fi.FileKind = QStringLiteral("p");
    fi.SubjectIndex = r.SubjectNo;
    fi.FolderCode = trimField(r.ClassFolder);
    if (ResolveDataFile(tables, fi) != 0) fail();
    if (fi.RecordLength != R::kLength || !file.open(fi.FullPath, fi.RecordLength)) fail();
}

R readPageRecord(RecordFile& file, int32_t n) {
    QByteArray bytes;
    if (n < 1 || !file.read(n, bytes)) fail();
    return R::decode(bytes);
}

void writePageRecord(RecordFile& file, int32_t n, const R& r) {
    if (n < 1 || !file.write(n, r.encode())) fail(file.error());
}

// Writes every checked page through UploadOnePage; the editor keeps what follows them.
int16_t writeChecked(UploadForm& f, BookPageRecord& rec, const QList<int32_t>& pages, bool newPages,
                     const QString& v, int endPos, int16_t kind) {
    const QString rest = f.txtmsg.mid(endPos);
    const int n = int(f.checkedPages.size());
    for (int i = 0; i < n; ++i) {
        rec.ClassFolder = trimBlanks(f.txtcfolder);
        rec.SubjectNo = int16_t(valueOf(f.txtsubno));
        if (newPages) {
            f.txtpno = v;
        } else {
            rec.PageNo = pages.at(i);
            f.txtpno = QString::number(rec.PageNo);
            f.txtuno = QString::number(rec.LessonNo);
        }
        if (UploadOnePage(f, rec, kind) != 0) {
            f.checkedPages.clear();
            return 1;
        }
    }
    f.checkedPages.clear();
    if (!newPages) f.setEditor(rest);
    return 0;
}
} // namespace

namespace {
int16_t buildPage(UploadForm& f, BookPageRecord& rec, int16_t& kind, bool newPage);

// A new page's default clip names: the folder and subject part from the boxes, taken once, then
// the page's digits, the slot's kind and its number. Slots 25 to 44, four of each kind.
class ClipNames {
public:
    explicit ClipNames(const UploadForm& f) {
        struct Kind {
            const char *code, *file, *ext;
        };
        static constexpr Kind kinds[] = {{"AU", "au", ".wav"}, {"DO", "do", ".doc"}, {"PI", "pi", ".jpg"},
                                         {"TB", "tb", ".tbl"}, {"VI", "vi", ".avi"}};
        int p = 1;
        for (int i = 25; i <= 44; ++i) {
            const Kind& k = kinds[(i - 25) / 4];
            m_codes[size_t(i - 25)] = cut(QString::number(i) + QString::fromLatin1(k.code) + QStringLiteral("0100"), R::wClipCode);
            m_tails[size_t(i - 25)] = QString::fromLatin1(k.file) + QString::number(p) + QString::fromLatin1(k.ext);
            p = p == 4 ? 1 : p + 1;
        }
        const QString subject = f.cmbsub.text();
        const int length = int(trimBlanks(subject).size()) - 4;
        if (length < 0) return;
        m_lead = trimBlanks(f.txtcfolder) + trimBlanks(leftStr(midStr(subject, 5, length), 3));
        m_made = true;
        // The tails and the page digits hold no separator: the lead decides whether every name
        // would be a safe file name.
        m_safe = isSafeName(m_lead + m_tails[0]);
    }
    // Whether the boxes give names at all (else the slots are left as they are).
    bool made() const { return m_made; }
    bool safe() const { return m_made && m_safe; }
    // The stem of a page's names: the lead and the page's three digits.
    QString stem(int32_t page) const { return trimBlanks(m_lead + leftStr(PadThree(page), 3)); }
    const QString& code(int slot) const { return m_codes[size_t(slot)]; }
    const QString& tail(int slot) const { return m_tails[size_t(slot)]; }

private:
    std::array<QString, R::kClips> m_codes, m_tails;
    QString m_lead;
    bool m_made = false, m_safe = false;
};

// Characters into their one-byte form, as toAnsi: plain ones without a look-up each.
void putChars(QStringView text, char* out) {
    char16_t high = 0;
    for (const QChar c : text) high |= c.unicode();
    if (high >= 0x80) {
        toAnsi(text, out);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = char(text[i].unicode());
}

// A field of the bytes as putText(cut(a + b)) writes it, without making the joined text.
void putJoined(QByteArray& rec, int offset, int width, QStringView a, QStringView b) {
    const qsizetype na = std::min<qsizetype>(a.size(), width), nb = std::min<qsizetype>(b.size(), width - na);
    char* out = rec.data() + offset;
    putChars(a.first(na), out);
    putChars(b.first(nb), out + na);
    std::memset(out + na + nb, ' ', size_t(width - na - nb));
}

// What a page takes from the upload whatever its text: the rows' look from the e-books form,
// its class.
void takeFixed(UploadForm& f, R& rec, const std::optional<PageFormats>& rows) {
    if (rows) StorePageFormats(rec, *rows);
    rec.LineCount = 0;
    rec.ClassFolder = cut(f.txtcfolder, R::wClassFolder);
    rec.ClassIndex = int16_t(std::max(0, f.cmbclass.index));
    rec.TextBookPageNo = 0;
}

// What a page takes from its checked text w, by kind; the rows' look from the e-books form.
void takeText(UploadForm& f, R& rec, R& w, int16_t kind, bool newPage, const std::optional<PageFormats>& rows) {
    if (rows) StorePageFormats(rec, *rows);
    // Only the codes' text carries a title code: the other kinds keep the stored one.
    if (kind == 4 || newPage) rec.TitleCode = w.TitleCode;
    rec.TitleLabel = w.TitleLabel;
    rec.Title = w.Title;
    for (size_t i = 0; i < size_t(R::kLines); ++i) {
        if (kind == 4) rec.PageLineCode[i] = w.PageLineCode[i];
        if (kind != 3) {
            rec.LineLabel[i] = w.LineLabel[i];
            rec.LineText[i] = w.LineText[i];
        }
    }
    rec.LineCount = 0;
    rec.ClassFolder = cut(f.txtcfolder, R::wClassFolder);
    rec.ClassIndex = int16_t(std::max(0, f.cmbclass.index));
    rec.TextBookPageNo = 0;
    // A new page without clip lines gets the default clip names of its number.
    if (newPage && !hasClipLines(w)) {
        MakeClipFileNames(f, w);
        rec.ClipCode = w.ClipCode;
        rec.ClipFile = w.ClipFile;
    } else if (kind != 1) {
        rec.ClipCode = w.ClipCode;
        rec.ClipFile = w.ClipFile;
    }
}

// The page the header's last count made: record 1 as it stands, numbered, without page 1's text.
void numberNewPage(R& page, const R& header, int32_t lesson, int16_t subject, const QString& folder) {
    page = header;
    page.PageNo = header.TotalPages;
    page.LessonNo = lesson;
    if (page.LessonNo < 1 || page.LessonNo > R::kLessons) fail();
    page.LessonPageNo = header.LessonPages[size_t(page.LessonNo - 1)];
    const R& blank = blankRecord();
    page.Title = blank.Title;
    page.TitleLabel = blank.TitleLabel;
    page.TitleCode = blank.TitleCode;
    page.PageLineCode = blank.PageLineCode;
    page.LineLabel = blank.LineLabel;
    page.LineText = blank.LineText;
    page.ClipCode = blank.ClipCode;
    page.ClipFile = blank.ClipFile;
    page.PageClips = 0;
    page.SubjectNo = subject;
    page.ClassFolder = folder;
}

// A checked page of new pages: its text fields already in their places of a record, as the
// page's encode() would put them, and whether it has clip lines of its own.
struct PageText {
    QByteArray fields;
    bool ownClips = false;
};
// putText into a buffer known to be a whole record: a field left as the work record's blanks
// is blanks, and a text of plain characters needs no look-up per character.
void putField(char* out, int width, const QString& text) {
    const qsizetype n = std::min<qsizetype>(text.size(), width);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    if (in != kBlankChars.data()) {
        char16_t high = 0;
        for (qsizetype i = 0; i < n; ++i) high |= in[i];
        if (high < 0x80) {
            for (qsizetype i = 0; i < n; ++i) out[i] = char(in[i]);
        } else {
            toAnsi(QStringView(text).first(n), out);
        }
        out += n;
        width -= int(n);
    }
    std::memset(out, ' ', size_t(width));
}

PageText pageText(const R& w) {
    PageText p;
    p.fields = QByteArray(R::kLength, '\0');
    char* b = p.fields.data();
    putField(b + R::oTitle, R::wTitle, w.Title);
    putField(b + R::oTitleLabel, R::wTitleLabel, w.TitleLabel);
    putField(b + R::oTitleCode, R::wTitleCode, w.TitleCode);
    for (int i = 0; i < R::kLines; ++i) {
        putField(b + R::oPageLineCode + i * R::wPageLineCode, R::wPageLineCode, w.PageLineCode[size_t(i)]);
        putField(b + R::oLineLabel + i * R::wLineLabel, R::wLineLabel, w.LineLabel[size_t(i)]);
        putField(b + R::oLineText + i * R::wLineText, R::wLineText, w.LineText[size_t(i)]);
    }
    for (int s = 0; s < R::kClips; ++s) {
        putField(b + R::oClipCode + s * R::wClipCode, R::wClipCode, w.ClipCode[size_t(s)]);
        putField(b + R::oClipFile + s * R::wClipFile, R::wClipFile, w.ClipFile[size_t(s)]);
    }
    p.ownClips = hasClipLines(w);
    return p;
}

// A new page of the batch as bytes: `blank` (the page numberNewPage and takeFixed make of the
// header, encoded) with the page's counts and what takeText takes from its text.
QByteArray newPageBytes(UploadForm& f, const QByteArray& blank, const BookCounts& counts, const PageText& text,
                        int16_t kind, const ClipNames& names) {
    QByteArray b = blank;
    counts.put(b);
    char* out = b.data();
    const char* in = text.fields.constData();
    const auto take = [&](int from, int to) { std::memcpy(out + from, in + from, size_t(to - from)); };
    // A new page takes its title code from any kind of text.
    take(R::oTitle, int(R::oTitle) + int(R::wTitle));
    take(R::oTitleLabel, int(R::oTitleCode) + int(R::wTitleCode));
    if (kind == 4) take(R::oPageLineCode, R::oLineLabel);
    if (kind != 3) take(R::oLineLabel, R::oTextBookPageNo);
    if (!text.ownClips && names.safe()) {
        const QString stem = names.stem(counts.PageNo);
        for (int s = 0; s < R::kClips; ++s) {
            putJoined(b, R::oClipCode + s * R::wClipCode, R::wClipCode, names.code(s), {});
            putJoined(b, R::oClipFile + s * R::wClipFile, R::wClipFile, stem, names.tail(s));
        }
        return b;
    }
    if (!text.ownClips) {
        // Boxes that make no safe name say so, as for a page uploaded alone, and leave the slots as the text has them.
        R w = R::decode(text.fields);
        MakeClipFileNames(f, w);
        for (int s = 0; s < R::kClips; ++s) {
            putText(b, R::oClipCode + s * R::wClipCode, R::wClipCode, w.ClipCode[size_t(s)]);
            putText(b, R::oClipFile + s * R::wClipFile, R::wClipFile, w.ClipFile[size_t(s)]);
        }
    } else if (kind != 1) {
        take(R::oClipCode, R::oClipFile + R::kClips * R::wClipFile);
    }
    return b;
}

// Advances the book's header by one new page, as UpdateBookHeader does; false after its message.
bool countNewPage(R& h, bool opensLesson, int32_t lesson) {
    const bool empty = h.PageNo <= 0;
    if (!empty && !opensLesson && (lesson < 1 || lesson > h.TotalLessons)) {
        PopUpMessage(QStringLiteral("Lesson Number Not Found"));
        return false;
    }
    if ((empty ? InitBookHeader(h) : AddBookPage(h)) != 0) {
        PopUpMessage(QStringLiteral("Book Updation error"));
        return false;
    }
    // A page added to an earlier lesson counts in that lesson, not in the book's last.
    if (!empty && !opensLesson && lesson != h.TotalLessons) {
        h.LessonPages[size_t(h.TotalLessons - 1)] -= 1;
        h.LessonPages[size_t(lesson - 1)] += 1;
    }
    return true;
}

// The checked new pages in one batch, the book open once; then the lists show them as a
// page-by-page upload leaves them, the last page shown. A page that fails is named by its line.
int16_t appendChecked(UploadForm& f, const QList<PageText>& texts, const QList<int>& pageLines, int16_t kind) {
    const int16_t subject = int16_t(valueOf(f.txtsubno));
    const QString folder = trimBlanks(f.txtcfolder);
    bool opens = leftStr(f.txtuno, 9) == kNewLesson;
    int32_t lesson = opens ? 0 : strictNumber(f.txtuno);
    const QString date = cut(now().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), R::wCreationDate);
    const std::optional<PageFormats> rows = f.pageFormats ? f.pageFormats() : std::nullopt;
    f.txtsubno = QString::number(subject);
    QString openedLesson;
    QStringList numbers;
    const ClipNames names(f);
    // Every page is the header's blank page with its own counts and text: the blank page is
    // encoded once, and again only after a page that became the header.
    QByteArray blank;
    const BookAppend done = AppendBookPages(f.dataTables(), subject, folder, int(texts.size()), [&](R& h, QByteArray& bytes, int i) {
        h.NewPageFlag = QStringLiteral("Y");
        h.NewLessonFlag = opens ? QStringLiteral("Y") : QStringLiteral("N");
        h.Mode = opens ? R::kAddingLesson : R::kAddingPage;
        h.CreationDate = date;
        const bool empty = h.PageNo <= 0;
        if (!countNewPage(h, opens, lesson)) return false;
        const int32_t lessonNo = opens || empty ? h.TotalLessons : lesson;
        if (lessonNo < 1 || lessonNo > R::kLessons) fail();
        if (blank.isEmpty()) {
            R page;
            numberNewPage(page, h, lessonNo, subject, folder);
            takeFixed(f, page, rows);
            blank = page.encode();
        }
        BookCounts counts = BookCounts::of(h);
        counts.PageNo = h.TotalPages;
        counts.LessonNo = lessonNo;
        counts.LessonPageNo = h.LessonPages[size_t(lessonNo - 1)];
        f.txtpno = QString::number(counts.PageNo);
        f.txtuno = QString::number(counts.LessonNo);
        bytes = newPageBytes(f, blank, counts, texts[i], kind, names);
        if (counts.PageNo == 1) blank.clear();
        if (opens) openedLesson = f.txtuno;
        // The pages after the first go into the lesson it went into.
        opens = false;
        lesson = counts.LessonNo;
        numbers << f.txtpno;
        return true;
    });
    numbers = numbers.mid(0, done.written);
    if (done.written > 0) {
        if (!openedLesson.isEmpty()) {
            f.cmbuno.addItem(openedLesson);
            f.cmbpno.clear();
            f.cmbpno.addItem(kNewPages);
            f.cmbpno.addItem(QStringLiteral("Lesson"));
            f.cmbpno.addItem(QStringLiteral("AllPages"));
            f.cmbuno.choose(f.cmbuno.count() - 1);
        }
        QSet<QString> listed(f.cmbpno.items.cbegin(), f.cmbpno.items.cend());
        for (const QString& n : numbers)
            if (!listed.contains(n)) {
                f.cmbpno.addItem(n);
                listed.insert(n);
            }
        f.cmbpno.choose(int(f.cmbpno.items.indexOf(numbers.last())));
    }
    if (done.result == BookAppend::Result::Done) return 0;
    const int line = pageLines.value(done.written);
    QString why = done.result == BookAppend::Result::Failed
                      ? QStringLiteral("Line %1: the page there could not be written (%2)").arg(line).arg(done.error)
                      : QStringLiteral("Line %1: the page there was not written").arg(line);
    why += done.written > 0 ? QStringLiteral("; pages %1 to %2 before it are in the book").arg(numbers.first(), numbers.last())
                            : QStringLiteral("; nothing was written");
    say(why);
    return 1;
}
}

int16_t UploadPages(UploadForm& f, BookPageRecord& rec, int16_t& kind) {
    MessageRecord m;
    return Trapped(m, "01:38", trap::silent(), [&]() -> int16_t {
        f.cmberrpno.enabled = false;
        f.checkedPages.clear();
        kind = f.kind();
        const QString v = f.txtpno;
        QList<int32_t> pages;
        const bool newPages = v == kNewPages;
        if (newPages) {
            f.cmberrpno.enabled = true;
            f.cmberrpno.clear();
        } else if (v == u"Lesson") {
            for (int i = 3; i < f.cmbpno.count(); ++i) pages << strictNumber(f.cmbpno.items.at(i));
            if (pages.isEmpty()) return 1;
        } else if (isNumeric(v)) {
            const int32_t from = valueOf(f.cmbpno.text());
            int32_t to = valueOf(f.cmbtopage.text());
            if (to == 0 || to <= from) to = from;
            for (int32_t p = from; p <= to; ++p) pages << p;
        } else {
            return 1;
        }
        // The whole text first: a refused page leaves the editor as typed and writes nothing.
        // New pages go in one batch, but the messages book is rewritten in place, never added to.
        const bool batch = newPages && int16_t(valueOf(f.txtsubno)) != kMessagesBook;
        const QString typed = f.txtmsg;
        int endPos = 0;
        QList<int> pageLines;
        QList<PageText> texts;
        const auto take = [&](const R& w) {
            if (batch) texts << pageText(w);
            else f.checkedPages << w;
        };
        if (checkPages(f, pages, newPages, take, endPos, &pageLines) != 0) {
            f.checkedPages.clear();
            f.txtmsg = typed;
            return 1;
        }
        if (batch ? texts.isEmpty() : f.checkedPages.isEmpty()) {
            PopUpMessage(QStringLiteral("Please Enter Data"));
            return 1;
        }
        f.checkedKind = kind;
        if (batch) return appendChecked(f, texts, pageLines, kind);
        return writeChecked(f, rec, pages, newPages, v, endPos, kind);
    });
}

int16_t UploadOnePage(UploadForm& f, BookPageRecord& r, int16_t) {
    MessageRecord m;
    return Trapped(m, "01:28", trap::silent(), [&]() -> int16_t {
        if (f.txtpno.isEmpty()) return 0;
        r.NewLessonFlag = QStringLiteral("N");
        r.NewPageFlag = QStringLiteral("N");
        if (r.SubjectNo != kMessagesBook) {
            if (leftStr(f.txtuno, 9) == kNewLesson) {
                r.NewLessonFlag = QStringLiteral("Y");
                r.NewPageFlag = QStringLiteral("Y");
                r.Mode = R::kAddingLesson;
            } else {
                r.LessonNo = strictNumber(f.txtuno);
                if (leftStr(f.txtpno, 10) == kNewPages) {
                    r.NewPageFlag = QStringLiteral("Y");
                    r.Mode = R::kAddingPage;
                } else {
                    r.PageNo = strictNumber(f.txtpno);
                }
            }
        }
        return WriteBookPage(f, r) == 0 ? 0 : 1;
    });
}

int16_t WriteBookPage(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01:33", trap::silent(), [&]() -> int16_t {
        const QString flag = trimField(r.NewPageFlag);
        if (flag == u"Y") {
            r.CreationDate = cut(now().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), R::wCreationDate);
            if (UpdateBookHeader(f, r) != 0) return 1;
            // The new page takes its own text from the editor once it has its number.
            int16_t kind = f.kind();
            if (buildPage(f, r, kind, true) != 0) return 1;
            RecordFile file;
            openBookOf(f.dataTables(), r, file);
            writePageRecord(file, r.PageNo, r);
            file.close();
            if (trimField(r.NewLessonFlag) == u"Y") {
                f.cmbuno.addItem(QString::number(r.LessonNo));
                f.cmbpno.clear();
                f.cmbpno.addItem(kNewPages);
                f.cmbpno.addItem(QStringLiteral("Lesson"));
                f.cmbpno.addItem(QStringLiteral("AllPages"));
                f.cmbuno.choose(f.cmbuno.count() - 1);
            }
            f.cmbpno.addItem(QString::number(r.PageNo));
            f.cmbpno.choose(f.cmbpno.count() - 1);
            return 0;
        }
        if (flag != u"N") return 0;
        const int32_t n = strictNumber(f.txtpno);
        RecordFile file;
        openBookOf(f.dataTables(), r, file);
        const int16_t subject = r.SubjectNo;
        const QString folder = r.ClassFolder;
        r = readPageRecord(file, n);
        r.SubjectNo = subject;
        r.ClassFolder = folder;
        int16_t kind = f.kind();
        if (buildPage(f, r, kind, false) != 0) return 1;
        writePageRecord(file, n, r);
        return 0;
    });
}

uint8_t UpdateBookHeader(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return uint8_t(Trapped(m, "01:34", trap::message(), [&]() -> int16_t {
        f.txtsubno = QString::number(r.SubjectNo);
        const QString newPage = r.NewPageFlag, newLesson = r.NewLessonFlag, date = r.CreationDate;
        const int32_t lesson = r.LessonNo;
        const uint8_t mode = r.Mode;
        const int16_t subject = r.SubjectNo;
        const QString folder = r.ClassFolder;
        const bool opensLesson = trimField(newLesson) == u"Y";
        RecordFile file;
        openBookOf(f.dataTables(), r, file);
        r = readPageRecord(file, 1);
        r.NewPageFlag = newPage;
        r.NewLessonFlag = newLesson;
        r.Mode = mode;
        r.CreationDate = date;
        const bool empty = r.PageNo <= 0;
        if (!empty && !opensLesson && (lesson < 1 || lesson > r.TotalLessons)) {
            file.close();
            PopUpMessage(QStringLiteral("Lesson Number Not Found"));
            return 1;
        }
        const int16_t counted = empty ? InitBookHeader(r) : AddBookPage(r);
        if (counted != 0) {
            file.close();
            PopUpMessage(QStringLiteral("Book Updation error"));
            return 1;
        }
        // A page added to an earlier lesson counts in that lesson, not in the book's last.
        if (!empty && !opensLesson && lesson != r.TotalLessons) {
            r.LessonPages[size_t(r.TotalLessons - 1)] -= 1;
            r.LessonPages[size_t(lesson - 1)] += 1;
        }
        writePageRecord(file, 1, r);
        r.PageNo = r.TotalPages;
        r.LessonNo = opensLesson || empty ? r.TotalLessons : lesson;
        if (r.LessonNo < 1 || r.LessonNo > R::kLessons) fail();
        f.txtpno = QString::number(r.PageNo);
        f.txtuno = QString::number(r.LessonNo);
        r.LessonPageNo = r.LessonPages[size_t(r.LessonNo - 1)];
        // The new page starts empty, not as a copy of page 1's text.
        const R blank = blankPage();
        r.Title = blank.Title;
        r.TitleLabel = blank.TitleLabel;
        r.TitleCode = blank.TitleCode;
        r.PageLineCode = blank.PageLineCode;
        r.LineLabel = blank.LineLabel;
        r.LineText = blank.LineText;
        r.ClipCode = blank.ClipCode;
        r.ClipFile = blank.ClipFile;
        r.PageClips = 0;
        r.SubjectNo = subject;
        r.ClassFolder = folder;
        writePageRecord(file, r.PageNo, r);
        return 0;
    }));
}

namespace {
int16_t buildPage(UploadForm& f, BookPageRecord& rec, int16_t& kind, bool newPage) {
    MessageRecord m;
    return Trapped(m, "01:35", trap::silent(), [&]() -> int16_t {
        R w = blankPage();
        if (!f.checkedPages.isEmpty()) {
            w = f.checkedPages.takeFirst();
            kind = f.checkedKind;
        } else if (ParseNotesClips(f, w, kind) != 0) {
            return 1;
        }
        takeText(f, rec, w, kind, newPage, f.pageFormats ? f.pageFormats() : std::nullopt);
        return 0;
    });
}
} // namespace

int16_t BuildPageRecord(UploadForm& f, BookPageRecord& rec, int16_t& kind) {
    return buildPage(f, rec, kind, trimField(rec.NewPageFlag) == u"Y");
}

int16_t ClearUploadMenus(UploadForm& f) {
    const std::pair<const char*, int> menus[] = {{"mnucnc", 4}, {"mnunc", 2}, {"mnunotes", 3}, {"mnuclips", 3}};
    for (const auto& [name, items] : menus)
        for (int i = 1; i <= items; ++i) f.mark(controlName(name, i), false);
    return 0;
}

int16_t MakeClipFileNames(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::39", trap::message(), [&]() -> int16_t {
        const ClipNames names(f);
        if (!names.made()) fail();
        const QString stem = names.stem(valueOf(f.txtpno));
        for (int s = 0; s < R::kClips; ++s) {
            const QString file = trimBlanks(stem + names.tail(s));
            // The name becomes a path later: a subject or folder with a separator makes none.
            if (!isSafeName(file)) fail();
            r.ClipFile[size_t(s)] = cut(file, R::wClipFile);
            r.ClipCode[size_t(s)] = names.code(s);
        }
        return 0;
    });
}

namespace {
// Walks the editor's lines (each with its line end) and rebuilds the text: number(line,
// counter) gives a line's new text and says whether it counts.
template <class Rule> int16_t renumber(UploadForm& f, Rule rule) {
    MessageRecord m;
    return Trapped(m, "01:31", trap::message(), [&]() -> int16_t {
        f.cmberrpno.clear();
        const QString t = rtrimBlanks(f.txtmsg);
        if (t.isEmpty()) {
            PopUpMessage(QStringLiteral("Please Enter Data"));
            return 1;
        }
        QString out;
        int counter = 0, pos = 0;
        while (pos < t.size()) {
            const int lf = int(t.indexOf(u'\n', pos));
            const QString piece = lf < 0 ? t.mid(pos) : t.mid(pos, lf - pos + 1);
            pos += int(piece.size());
            f.txtchrno = QString::number(piece.size());
            f.txtlno = QString::number(counter);
            out = rtrimBlanks(out);
            if (lf < 0) {
                out += piece;
                break;
            }
            out += rule(piece, counter);
        }
        f.setEditor(out);
        return 0;
    });
}

QString counterText(int counter) { return counter <= 9 ? QStringLiteral("0") + QString::number(counter) : QString::number(counter); }
} // namespace

int16_t InsertLineNumbers(UploadForm& f) {
    return renumber(f, [](const QString& line, int& counter) -> QString {
        if (line.startsWith(u'#') || counter == 45) {
            counter = 0;
            return {};
        }
        if (isSeparator(line)) return line;
        return counterText(counter++) + line;
    });
}

int16_t RemoveLineNumbers(UploadForm& f) {
    return renumber(f, [](const QString& line, int& counter) -> QString {
        if (line.startsWith(u'#') || counter == 45) {
            counter = 0;
            return line;
        }
        if (isSeparator(line)) return line;
        ++counter;
        return line.mid(2);
    });
}
