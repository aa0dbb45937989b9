// The upload module's writing of pages: each checked page into its book file, the new pages of
// a batch in one go, and the book's header counts.
#include "muploadd.h"
#include "muploadparts.h"

#include "books/lessonpages.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/shownrecord.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

using namespace plat;
using namespace mupload;

namespace {
// The book file of a record, open for its 6000-byte pages; false with why when it can't be.
bool openBookOf(const DataTables& tables, const R& r, RecordFile& file, QString* why = nullptr) {
    FileInfo fi;
    fi.FileKind = QStringLiteral("p");
    fi.SubjectIndex = r.SubjectNo;
    fi.FolderCode = trimField(r.ClassFolder);
    QString error;
    if (ResolveDataFile(tables, fi) != 0)
        error = QStringLiteral("no book file for subject %1 of %2").arg(r.SubjectNo).arg(trimField(r.ClassFolder));
    else if (fi.RecordLength != R::kLength) error = QStringLiteral("Not a book: %1").arg(fi.FullPath);
    else if (!file.open(fi.FullPath, fi.RecordLength)) error = file.error();
    if (why) *why = error;
    return error.isEmpty();
}

// Which page of the editor an upload writes over, for shownPages.
QString shownKey(const R& r, int32_t page) { return UploadForm::shownPageKey(trimField(r.ClassFolder), r.SubjectNo, page); }

// A page record as shown: record 1's counts are another copy's to change when it adds a page.
ShownRecord shownPage(int32_t page, const QByteArray& bytes) {
    return ShownRecord::asRead(page, bytes, page == 1 ? BookCountRanges() : QList<std::pair<int, int>>{});
}

} // namespace

namespace {
int16_t buildPage(UploadForm& f, BookPageRecord& rec, int16_t& kind, bool newPage);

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

// A page shown filtered: the rows and clips read back (w's first slots, in order) put into the
// slots they were shown from; every other slot as the book holds it (`stored`).
void placeFiltered(R& w, const R& stored, const UploadForm::FilteredSlots& shownSlots) {
    const R read = w;
    w.PageLineCode = stored.PageLineCode;
    w.LineLabel = stored.LineLabel;
    w.LineText = stored.LineText;
    w.ClipCode = stored.ClipCode;
    w.ClipFile = stored.ClipFile;
    for (qsizetype j = 0; j < shownSlots.rows.size(); ++j) {
        const size_t to = size_t(shownSlots.rows.at(j) - 1), from = size_t(j);
        w.PageLineCode[to] = read.PageLineCode[from];
        w.LineLabel[to] = read.LineLabel[from];
        w.LineText[to] = read.LineText[from];
    }
    for (qsizetype j = 0; j < shownSlots.clips.size(); ++j) {
        const size_t to = size_t(shownSlots.clips.at(j) - 1), from = size_t(j);
        w.ClipCode[to] = read.ClipCode[from];
        w.ClipFile[to] = read.ClipFile[from];
    }
}

// The page the header's last count made: record 1 as it stands, numbered, without page 1's text.
void numberNewPage(R& page, const R& header, int32_t lesson, int16_t subject, const QString& folder) {
    page = header;
    page.PageNo = header.pages();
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

// Advances the book's header by one new page; false after its message. A full book is only
// noted in `full`: the box says so once the book is let go.
bool countNewPage(R& h, bool opensLesson, int32_t lesson, bool& full) {
    const bool empty = h.PageNo <= 0;
    if (!empty && !opensLesson && (lesson < 1 || lesson > h.TotalLessons)) {
        PopUpMessage(QStringLiteral("Lesson Number Not Found"));
        return false;
    }
    if (!empty && opensLesson && h.TotalLessons >= R::kLessons) {
        full = true;
        PopUpMessage(QStringLiteral("Book Updation error"));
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

// Where the text after a written page starts: past the first "#" line from its code line on,
// else at the next page's code line.
qsizetype unwrittenStart(const QString& t, int writtenLine, int nextLine) {
    qsizetype pos = 0;
    qsizetype next = -1;
    for (int n = 1; pos < t.size(); ++n) {
        qsizetype end = t.indexOf(u'\n', pos);
        end = end < 0 ? t.size() : end + 1;
        if (n == nextLine) next = pos;
        if (n >= writtenLine && n < nextLine && t.mid(pos, end - pos).trimmed() == u"#") return end;
        if (n >= nextLine) break;
        pos = end;
    }
    return next < 0 ? t.size() : next;
}

// The checked new pages in one batch, the book open once; then the lists show them as a
// page-by-page upload leaves them, the last page shown. A page that fails is named by its line.
int16_t appendChecked(UploadForm& f, const QList<PageText>& texts, const QList<int>& pageLines, int16_t kind) {
    const int16_t subject = f.subjectNo;
    const QString folder = trimBlanks(f.txtcfolder);
    bool opens = leftStr(f.txtuno, 9) == kNewLesson;
    int32_t lesson = opens ? 0 : strictNumber(f.txtuno);
    const QString date = cut(now().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")), R::wCreationDate);
    const std::optional<PageFormats> rows = f.pageFormats ? f.pageFormats() : std::nullopt;
    f.subjectNo = subject;
    QString openedLesson;
    QStringList numbers;
    const ClipNames names(f);
    const QString typed = f.txtmsg;
    // Every page is the header's blank page with its own counts and text: the blank page is
    // encoded once, and again only after a page that became the header.
    QByteArray blank;
    bool full = false;
    const BookAppend done = AppendBookPages(f.dataTables(), subject, folder, int(texts.size()), [&](R& h, QByteArray& bytes, int i) {
        h.NewPageFlag = QStringLiteral("Y");
        h.NewLessonFlag = opens ? QStringLiteral("Y") : QStringLiteral("N");
        h.Mode = opens ? R::kAddingLesson : R::kAddingPage;
        h.CreationDate = date;
        const bool empty = h.PageNo <= 0;
        if (!countNewPage(h, opens, lesson, full)) return false;
        const int32_t lessonNo = opens || empty ? h.TotalLessons : lesson;
        if (lessonNo < 1 || lessonNo > R::kLessons) fail();
        if (blank.isEmpty()) {
            R page;
            numberNewPage(page, h, lessonNo, subject, folder);
            takeFixed(f, page, rows);
            blank = page.encode();
        }
        BookCounts counts = BookCounts::of(h);
        counts.PageNo = h.pages();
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
    if (full) say(QStringLiteral("Lessons > 50,So Book is full"));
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
    // The written pages now show from the book; the pages not written stay in the editor, still
    // to be uploaded, from the line after the last written page's end.
    if (done.written > 0) {
        f.setEditor(typed.mid(unwrittenStart(typed, pageLines.value(done.written - 1), line)));
        f.editsUnsaved = true;
    }
    QString why = done.result == BookAppend::Result::Failed
                      ? QStringLiteral("Line %1: the page there could not be written (%2)").arg(line).arg(done.error)
                      : QStringLiteral("Line %1: the page there was not written").arg(line);
    why += done.written > 0 ? QStringLiteral("; pages %1 to %2 before it are in the book").arg(numbers.first(), numbers.last())
                            : QStringLiteral("; nothing was written");
    say(why);
    return 1;
}
}

namespace {
// "Page 2", or "Pages 2 to 4" for a range, for what a save says of the pages it writes.
QString pagesName(const QList<int32_t>& pages) {
    if (pages.size() == 1) return QStringLiteral("Page %1").arg(pages.first());
    return QStringLiteral("Pages %1 to %2").arg(pages.first()).arg(pages.last());
}

// A page's entries: its title row and its 24 rows, each with its code, label, text and format;
// the rest (clips, settings, counts) one more.
Entries pageEntries(const QList<int32_t>& pages) {
    using R = BookPageRecord;
    Entries e;
    e.block = [pages](int run) { return QStringLiteral("page %1").arg(pages.value(run)); };
    e.rest = QStringLiteral("the clips and settings");
    e.of = [](int, const QByteArray& shown) {
        QList<BlockEntry> out;
        for (int row = 0; row < R::kRows; ++row) {
            BlockEntry entry;
            if (row == 0) {
                entry.ranges = {{R::oTitle, R::wTitle}, {R::oTitleLabel, R::wTitleLabel}, {R::oTitleCode, R::wTitleCode}};
                entry.label = QStringLiteral("the title");
            } else {
                entry.ranges = {{R::oPageLineCode + (row - 1) * R::wPageLineCode, R::wPageLineCode},
                                {R::oLineLabel + (row - 1) * R::wLineLabel, R::wLineLabel},
                                {R::oLineText + (row - 1) * R::wLineText, R::wLineText}};
                entry.noun = QStringLiteral("row");
                const QString text = trimBlanks(fromAnsi(shown.mid(R::oLineText + (row - 1) * R::wLineText, R::wLineText)).remove(QChar(0)));
                entry.label = text.isEmpty() ? QString::number(row) : QStringLiteral("%1 (%2)").arg(row).arg(text.left(30));
            }
            entry.ranges << std::pair<qsizetype, int>{R::oFontName + row * R::wFontName, R::wFontName}
                         << std::pair<qsizetype, int>{R::oFontSize + row * 4, 4} << std::pair<qsizetype, int>{R::oFontBold + row * 2, 2}
                         << std::pair<qsizetype, int>{R::oFontItalic + row * 2, 2}
                         << std::pair<qsizetype, int>{R::oFontUnderline + row * 2, 2}
                         << std::pair<qsizetype, int>{R::oFontStrikethrough + row * 2, 2}
                         << std::pair<qsizetype, int>{R::oForeColor + row * 4, 4} << std::pair<qsizetype, int>{R::oBackColor + row * 4, 4};
            out << entry;
        }
        return out;
    };
    // A text padded with zero bytes by a writer elsewhere is the same text padded with blanks.
    QList<std::pair<int, int>> texts{{R::oTitle, R::wTitle}, {R::oTitleLabel, R::wTitleLabel}, {R::oTitleCode, R::wTitleCode}};
    for (int row = 0; row < R::kRows; ++row) {
        texts.append({R::oFontName + row * R::wFontName, R::wFontName});
        if (row == 0) continue;
        texts.append({R::oPageLineCode + (row - 1) * R::wPageLineCode, R::wPageLineCode});
        texts.append({R::oLineLabel + (row - 1) * R::wLineLabel, R::wLineLabel});
        texts.append({R::oLineText + (row - 1) * R::wLineText, R::wLineText});
    }
    // As the editor gives the texts back: a no-break space comes back a blank.
    e.shows = showsTexts(R::kLength, texts, TextShows::InPlainText);
    // The clips' texts, in the rest, show so too.
    e.texts = texts;
    for (int s = 0; s < R::kClips; ++s) e.texts << std::pair{R::oClipCode + s * R::wClipCode, R::wClipCode} << std::pair{R::oClipFile + s * R::wClipFile, R::wClipFile};
    e.textsShow = TextShows::InPlainText;
    return e;
}

// The pages of a range rewritten from their checked texts as one: the book is read and written
// whole under its lock, so a write cut off midway leaves every page old or every page new, and
// the records a book written in part left past its count go. Each page is compared row by row
// with what was shown here (pageEntries): rows only another copy changed keep theirs; while rows
// both changed are unanswered nothing is written and the user is asked about them, with the book
// let go.
int16_t rewritePages(UploadForm& f, const QList<int32_t>& pages, const QList<R>& texts, int16_t kind) {
    R where;
    where.SubjectNo = f.subjectNo;
    where.ClassFolder = trimBlanks(f.txtcfolder);
    const std::optional<PageFormats> rows = f.pageFormats ? f.pageFormats() : std::nullopt;
    QMap<int32_t, ShownRecord> against;
    for (const int32_t n : pages) against.insert(n, f.shownPages.value(shownKey(where, n), ShownRecord::neverShown(n)));
    const auto notSaved = [&](const QString& why) {
        say(QStringLiteral("%1 not saved: %2.\r\nYour text stays in the editor.")
                .arg(pagesName(pages) + (pages.size() == 1 ? QStringLiteral(" was") : QStringLiteral(" were")), why));
        return ShownSave::Failed;
    };
    QMap<int32_t, QByteArray> now, mine;
    const auto writeMine = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        now.clear();
        mine.clear();
        RecordFile file;
        QString why;
        if (!openBookOf(f.dataTables(), where, file, &why)) return notSaved(why);
        // A book whose header is damaged is not written into, as no page is added to it: said, by name.
        if (where.SubjectNo != kMessagesBook)
            if (const HeaderRead head = readHeader(file, kBookHeader); !head.ok()) return notSaved(head.damage());
        QList<RunToWrite> runs;
        for (const int32_t n : pages) runs << RunToWrite{against.value(n), {}};
        RunsHow how;
        how.landing = Landing::Whole;
        how.entries = pageEntries(pages);
        how.entries.chosen = chosen;
        // Each page made from the page as the book holds it now, its checked text put in.
        how.make = [&](const QList<QByteArray>& stored, QList<QByteArray>& records) {
            for (qsizetype i = 0; i < pages.size(); ++i) {
                R page = R::decode(stored.at(i));
                page.SubjectNo = where.SubjectNo;
                page.ClassFolder = where.ClassFolder;
                R w = texts.at(i);
                const auto filtered = f.filteredPages.constFind(shownKey(where, pages.at(i)));
                if (filtered != f.filteredPages.cend()) placeFiltered(w, page, *filtered);
                takeText(f, page, w, kind, false, rows);
                records << page.encode();
            }
            return QString();
        };
        // Records past the header's count are what a write cut off left: not pages of the book.
        // A damaged header counts nothing: every record stays.
        how.keep = [&](const QByteArray& all) -> int64_t {
            if (where.SubjectNo == kMessagesBook) return -1;
            const HeaderRead head = checkHeaderBytes(file.name(), all, kBookHeader);
            return head.ok() && head.header()->count() > 0 ? head.header()->count() : -1;
        };
        const GuardedRuns written = writeRunsIfAsShown(file, runs, Overwrite::OnlyAsShown, how);
        // Said with the book let go.
        file.close();
        for (qsizetype i = 0; i < pages.size(); ++i) {
            now.insert(pages.at(i), written.now.value(i));
            mine.insert(pages.at(i), written.records.value(i));
        }
        if (written.result == GuardedWrite::Result::ChangedByAnother) {
            found = written.both;
            return ShownSave::ChangedByAnother;
        }
        if (!written.written()) return notSaved(written.message);
        for (const int32_t n : pages) {
            f.shownPages.insert(shownKey(where, n), shownPage(n, mine.value(n)));
            // The editor gave its pages to the book: a page typed again later was shown by no filter.
            f.filteredPages.remove(shownKey(where, n));
        }
        f.txtpno = QString::number(pages.last());
        f.txtuno = QString::number(R::decode(mine.value(pages.last())).LessonNo);
        return ShownSave::Saved;
    };
    // The range as the book now holds it (the other copy's rows kept), in place of the edit.
    const auto showTheirs = [&] {
        f.setEditor(QString());
        for (const int32_t n : pages) {
            ShowPageText(f, R::decode(mine.value(n)));
            f.shownPages.insert(shownKey(where, n), shownPage(n, mine.value(n)));
        }
    };
    // Row by row: what another copy changed in rows we left as shown is kept, and only rows both
    // changed are asked about, by page and row.
    return int16_t(saveEntriesOverAnother(writeMine, showTheirs) == ShownSave::Saved ? 0 : 1);
}
} // namespace

void mupload::keepShownPage(UploadForm& f, int16_t subjectNo, const QString& classFolder, int32_t page) {
    R r;
    r.SubjectNo = subjectNo;
    r.ClassFolder = classFolder;
    const QString key = shownKey(r, page);
    f.shownPages.remove(key);
    Trapped("01::27", trap::silent(), [&]() -> int16_t {
        RecordFile file;
        if (!openBookOf(f.dataTables(), r, file)) return 1;
        QByteArray bytes;
        if (page >= 1 && file.read(page, bytes)) f.shownPages.insert(key, shownPage(page, bytes));
        return 0;
    });
}

int16_t UploadPages(UploadForm& f, BookPageRecord& rec, int16_t& kind) {
    MessageRecord m;
    return Trapped(m, "01:38", trap::silent(), [&]() -> int16_t {
        f.cmberrpno.enabled = false;
        f.checkedPages.clear();
        kind = f.kind();
        const QString v = f.txtpno;
        const std::optional<ChosenPages> chosen = chosenPages(f, v);
        if (!chosen) {
            if (isNumeric(v)) PopUpMessage(QStringLiteral("Enter Valid Number"));
            return 1;
        }
        const QList<int32_t>& pages = chosen->pages;
        const bool newPages = chosen->newPages;
        if (newPages) {
            f.cmberrpno.enabled = true;
            f.cmberrpno.clear();
        }
        // The whole text first: a refused page leaves the editor as typed and writes nothing.
        // New pages go in one batch, but the messages book is rewritten in place, never added to.
        const bool batch = newPages && f.subjectNo != kMessagesBook;
        const QString typed = f.txtmsg;
        int endPos = 0;  // past the pages: only blanks follow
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
        const QList<R> checked = std::exchange(f.checkedPages, {});
        if (newPages || checked.size() != pages.size()) return 1;
        rec.ClassFolder = trimBlanks(f.txtcfolder);
        rec.SubjectNo = f.subjectNo;
        if (rewritePages(f, pages, checked, kind) != 0) return 1;
        // Nothing but blanks follows the pages: the editor gave them all to the book.
        f.setEditor(QString());
        return 0;
    });
}

int16_t WriteBookPage(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01:33", trap::silent(), [&]() -> int16_t {
        const QString flag = trimField(r.NewPageFlag);
        if (flag != u"Y" && flag != u"N") return 0;
        const bool newPage = flag == u"Y";
        // The page's own text from the editor: taken, as the page's lines are read from its top.
        R w = blankPage();
        int16_t kind = f.kind();
        if (!f.checkedPages.isEmpty()) {
            w = f.checkedPages.takeFirst();
            kind = f.checkedKind;
        } else if (ParseNotesClips(f, w, kind) != 0) {
            return 1;
        }
        f.subjectNo = r.SubjectNo;
        f.txtcfolder = trimField(r.ClassFolder);
        // A new page goes in as a batch of one, under the book's lock like any other.
        if (newPage) return appendChecked(f, {pageText(w)}, {1}, kind);
        const int32_t n = strictNumber(f.txtpno);
        if (n < 1) fail();
        return rewritePages(f, {n}, {w}, kind);
    });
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
