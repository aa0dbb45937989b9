/*
 * Reads, extends and rewrites book files made of fixed-length page records, where record 1 is both
 * the first page and the header holding the book's counts. A record's SubjectNo and ClassFolder
 * select the file, and readHeader checks record 1 before its page count is relied on.
 * BookPageRecord converts between bytes and fields, and pages() fails until setPages has stored a
 * checked count. AppendBookPages writes new pages first and record 1 last, under one lock;
 * UpdateClipTotal changes record 1 under a lock as well. The remaining functions fill list boxes,
 * copy row formats and build clip paths.
 */
#include "bookpages.h"

#include "lists/itemtext.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mdatafile.h"
#include "suite/msettings.h"
#include "suite/mtrap.h"

#include <utility>
#include <vector>

using namespace plat;

namespace {
using R = BookPageRecord;

// The subject names sit in one format record as 13 slots of 15 characters, 195 in all;
// BookSubjectOf returns the number of the matching slot.
constexpr int kSubjectNamesRecord = 96;
constexpr int kSubjectNames = 13;
constexpr int kSubjectNameWidth = 15;

// Fills each line with NUL characters to the field's full width, so a new record's texts have
// their stored length from the start.
std::array<QString, R::kLines> texts(int width) {
    std::array<QString, R::kLines> a;
    a.fill(QString(width, QChar(0)));
    return a;
}

// The array helpers lay elements end to end without gaps: with width 10, element 2 starts at
// offset + 20. Each get helper must use the same step as its put helper, or a record would not
// survive a decode and encode.
template <size_t N> void getTexts(const QByteArray& b, int offset, int width, std::array<QString, N>& out) {
    for (size_t i = 0; i < N; ++i) out[i] = getText(b, offset + int(i) * width, width);
}
template <size_t N> void putTexts(QByteArray& b, int offset, int width, const std::array<QString, N>& in) {
    for (size_t i = 0; i < N; ++i) putText(b, offset + int(i) * width, width, in[i]);
}
template <size_t N> void getLongs(const QByteArray& b, int offset, std::array<int32_t, N>& out) {
    for (size_t i = 0; i < N; ++i) out[i] = getI32(b, offset + int(i) * 4);
}
template <size_t N> void putLongs(QByteArray& b, int offset, const std::array<int32_t, N>& in) {
    for (size_t i = 0; i < N; ++i) putI32(b, offset + int(i) * 4, in[i]);
}
template <size_t N> void getInts(const QByteArray& b, int offset, std::array<int16_t, N>& out) {
    for (size_t i = 0; i < N; ++i) out[i] = getI16(b, offset + int(i) * 2);
}
template <size_t N> void putInts(QByteArray& b, int offset, const std::array<int16_t, N>& in) {
    for (size_t i = 0; i < N; ++i) putI16(b, offset + int(i) * 2, in[i]);
}

// The book file of a record's SubjectNo and ClassFolder, with its path and record length.
bool resolveBook(const DataTables& tables, const R& r, FileInfo& fi) {
    // Starts from an empty FileInfo so nothing of an earlier lookup is left in it. The folder is
    // trimmed because the record keeps it at a fixed width.
    fi = FileInfo();
    fi.FileKind = QStringLiteral("p");
    fi.SubjectIndex = r.SubjectNo;
    fi.FolderCode = trimField(r.ClassFolder);
    return ResolveDataFile(tables, fi) == 0;
}

// Opens a book for its 6000-byte records: the shorter records of the question-paper and
// teaching files cannot hold a page.
void openBook(RecordFile& f, const FileInfo& fi) {
    // The length is tested before the file is opened, so a file of another record length is never
    // touched.
    if (fi.RecordLength != R::kLength) fail(QStringLiteral("Not a book: %1").arg(fi.FullPath));
    if (!f.open(fi.FullPath, fi.RecordLength)) fail(f.error());
}

// Decodes one record; record numbers start at 1. The result has no checked page count, so pages()
// fails on it until setPages is called.
R readRecord(RecordFile& f, int64_t n) {
    QByteArray bytes;
    if (!f.read(n, bytes)) fail(f.error());
    return R::decode(bytes);
}

// Writes the whole record and turns a failed write into fail, so callers go on only after success.
// The reason `why` is passed straight to the file.
void writeRecord(Unshown why, RecordFile& f, int64_t n, const R& r) {
    if (!f.write(why, n, r.encode())) fail(f.error());
}

// A subject's name without its number: "01. English" and "1. English" both give "English".
QString bareName(const QString& numbered) {
    const QString t = trimBlanks(numbered);
    const int dot = int(t.indexOf(u'.'));
    // Only a dot among the first three characters ends a number: it is at index 2 in "01. English"
    // and 1 in "1. English". A later dot belongs to the name, which is returned whole.
    if (dot < 0 || dot > 2) return t;
    return trimBlanks(t.mid(dot + 1));
}
} // namespace

// Texts begin as NULs of their field widths, the same filler SetBookSubject uses for a class
// folder it can't find.
BookPageRecord::BookPageRecord()
    : PageLineCode(texts(wPageLineCode)), LineLabel(texts(wLineLabel)), LineText(texts(wLineText)) {
    ClipCode.fill(QString(wClipCode, QChar(0)));
    ClipFile.fill(QString(wClipFile, QChar(0)));
    FontName.fill(QString(wFontName, QChar(0)));
}

// Keeps the record's bytes in `raw` beside the decoded fields, so that encode can give back bytes
// no field covers. TotalPages here is just what the record says; m_pages is not set from it.
// Offsets, widths and types must match those in encode.
BookPageRecord BookPageRecord::decode(const QByteArray& bytes) {
    R r;
    r.raw = fitted(bytes, kLength);
    const QByteArray& b = r.raw;
    r.PageNo = getI32(b, oPageNo);
    r.LessonNo = getI32(b, oLessonNo);
    r.SubjectNo = getI16(b, oSubjectNo);
    r.ClassIndex = getI16(b, oClassIndex);
    r.TotalPages = getI32(b, oTotalPages);
    r.TotalLessons = getI32(b, oTotalLessons);
    r.PageClips = getI32(b, oPageClips);
    getLongs(b, oLessonPages, r.LessonPages);
    getLongs(b, oLessonFirstPage, r.LessonFirstPage);
    r.Title = getText(b, oTitle, wTitle);
    getTexts(b, oPageLineCode, wPageLineCode, r.PageLineCode);
    getTexts(b, oLineLabel, wLineLabel, r.LineLabel);
    getTexts(b, oLineText, wLineText, r.LineText);
    r.TextBookPageNo = getI32(b, oTextBookPageNo);
    getTexts(b, oClipCode, wClipCode, r.ClipCode);
    getTexts(b, oClipFile, wClipFile, r.ClipFile);
    r.LessonPageNo = getI32(b, oLessonPageNo);
    r.TotalClips = getI32(b, oTotalClips);
    r.Mode = getU8(b, oMode);
    r.NewPageFlag = getText(b, oNewPageFlag, 1);
    r.NewLessonFlag = getText(b, oNewLessonFlag, 1);
    r.CreationDate = getText(b, oCreationDate, wCreationDate);
    r.ClassFolder = getText(b, oClassFolder, wClassFolder);
    r.LineCount = getU8(b, oLineCount);
    getTexts(b, oFontName, wFontName, r.FontName);
    for (int i = 0; i < kRows; ++i) r.FontSize[size_t(i)] = getF32(b, oFontSize + 4 * i);
    getInts(b, oFontBold, r.FontBold);
    getInts(b, oFontItalic, r.FontItalic);
    getInts(b, oFontUnderline, r.FontUnderline);
    getInts(b, oFontStrikethrough, r.FontStrikethrough);
    getLongs(b, oForeColor, r.ForeColor);
    getLongs(b, oBackColor, r.BackColor);
    r.PageStatus = getText(b, oPageStatus, wPageStatus);
    r.TitleLabel = getText(b, oTitleLabel, wTitleLabel);
    r.TitleCode = getText(b, oTitleCode, wTitleCode);
    r.PageDuration = getText(b, oPageDuration, wPageDuration);
    return r;
}

QByteArray BookPageRecord::encode() const {
    // Starts from the bytes read and lays the fields over them, so parts of the record without a
    // field are carried through unchanged.
    QByteArray b = fitted(raw, kLength);
    putI32(b, oPageNo, PageNo);
    putI32(b, oLessonNo, LessonNo);
    putI16(b, oSubjectNo, SubjectNo);
    putI16(b, oClassIndex, ClassIndex);
    // Writes the stored count, not m_pages, so a page that was merely read can be encoded without
    // a checked count.
    putI32(b, oTotalPages, TotalPages.m_value);
    putI32(b, oTotalLessons, TotalLessons);
    putI32(b, oPageClips, PageClips);
    putLongs(b, oLessonPages, LessonPages);
    putLongs(b, oLessonFirstPage, LessonFirstPage);
    putText(b, oTitle, wTitle, Title);
    putTexts(b, oPageLineCode, wPageLineCode, PageLineCode);
    putTexts(b, oLineLabel, wLineLabel, LineLabel);
    putTexts(b, oLineText, wLineText, LineText);
    putI32(b, oTextBookPageNo, TextBookPageNo);
    putTexts(b, oClipCode, wClipCode, ClipCode);
    putTexts(b, oClipFile, wClipFile, ClipFile);
    putI32(b, oLessonPageNo, LessonPageNo);
    putI32(b, oTotalClips, TotalClips);
    putU8(b, oMode, Mode);
    putText(b, oNewPageFlag, 1, NewPageFlag);
    putText(b, oNewLessonFlag, 1, NewLessonFlag);
    putText(b, oCreationDate, wCreationDate, CreationDate);
    putText(b, oClassFolder, wClassFolder, ClassFolder);
    putU8(b, oLineCount, LineCount);
    putTexts(b, oFontName, wFontName, FontName);
    for (int i = 0; i < kRows; ++i) putF32(b, oFontSize + 4 * i, FontSize[size_t(i)]);
    putInts(b, oFontBold, FontBold);
    putInts(b, oFontItalic, FontItalic);
    putInts(b, oFontUnderline, FontUnderline);
    putInts(b, oFontStrikethrough, FontStrikethrough);
    putLongs(b, oForeColor, ForeColor);
    putLongs(b, oBackColor, BackColor);
    putText(b, oPageStatus, wPageStatus, PageStatus);
    putText(b, oTitleLabel, wTitleLabel, TitleLabel);
    putText(b, oTitleCode, wTitleCode, TitleCode);
    putText(b, oPageDuration, wPageDuration, PageDuration);
    return b;
}

// Gives the checked count only. A record fresh from decode fails here instead of passing on a page
// count nobody has compared with the file.
int32_t BookPageRecord::pages() const {
    if (!m_pages) fail(QStringLiteral("the book's page count was read before its header was checked"));
    return *m_pages;
}

// Sets both the checked count that pages() returns and the field encode writes, so the two agree
// from here on.
void BookPageRecord::setPages(int32_t n) {
    m_pages = n;
    TotalPages = n;
}

// Finds the subject's number by name, ignoring case and the numbers in front on both sides.
// Returns 1 to 13, or 0 when the item is too short to cut, has no name left, the names record
// can't be read or no slot matches.
int16_t BookSubjectOf(const FileAidTable& aid, const QString& subjectItem) {
    QString item = subjectItem;
    if (DropLastTwo(item) != 0) return 0;
    const QString wanted = bareName(item);
    if (wanted.isEmpty()) return 0;
    FormatRecord rec;
    rec.RecNo = kSubjectNamesRecord;
    if (ReadFormatRecord(aid, rec) != 0) return 0;
    const QString all = fixedWidth(rec.Text, FormatRecord::kTextWidth);
    for (int n = 1; n <= kSubjectNames; ++n) {
        // midStr counts from 1, so slot 2 starts at character 16. The name is then taken from the
        // slot's fifth character on, past a prefix such as "01. ".
        const QString slot = midStr(all, kSubjectNameWidth * (n - 1) + 1, kSubjectNameWidth);
        if (QString::compare(trimBlanks(midStr(trimBlanks(slot), 5)), wanted, Qt::CaseInsensitive) == 0)
            return int16_t(n);
    }
    return 0;
}

// Fills the two fields resolveBook selects a file by. The result tells only of the class folder; a
// subject not found shows as SubjectNo 0.
int16_t SetBookSubject(const FileAidTable& aid, BookPageRecord& r, const QString& classItem, const QString& subjectItem) {
    r.SubjectNo = BookSubjectOf(aid, subjectItem);
    FileInfo fi;
    fi.ItemIndex = ItemRow(classItem);
    if (GetClassFolder(fi) != 0) {
        r.ClassFolder = QString(R::wClassFolder, QChar(0));
        return 1;
    }
    r.ClassFolder = fi.FolderCode;
    return 0;
}

// `r` is both the request and the answer: its SubjectNo, ClassFolder and PageNo choose the record,
// which then replaces it whole. On failure `r` stays as it was.
int16_t ReadBookPage(const DataTables& tables, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "1205:41", trap::message(), [&]() -> int16_t {
        FileInfo fi;
        if (!resolveBook(tables, r, fi)) {
            m.MessageText = QStringLiteral("Could no be read.");
            fail();
        }
        RecordFile f;
        openBook(f, fi);
        r = readRecord(f, r.PageNo);
        return 0;
    });
}

// Loads the book's last page into `r`, with the clip total added up over its pages and the checked
// page count. `r` is assigned only near the end, so a damaged or unreadable book leaves it as it
// was.
int16_t OpenSubjectFile(const DataTables& tables, BookPageRecord& r) {
    MessageRecord m;
    QString damage;
    const int16_t result = Trapped(m, "1205:42", trap::message(), [&]() -> int16_t {
        FileInfo fi;
        if (!resolveBook(tables, r, fi)) {
            m.MessageText = QStringLiteral("Unable to Open subject");
            fail();
        }
        RecordFile f;
        openBook(f, fi);
        // A zeroed or cut record 1, or a count the file can't hold, is no empty book nor one of
        // blank pages.
        const HeaderRead head = readHeader(f, kBookHeader);
        if (!head.ok()) {
            damage = head.damage();
            return kBookDamaged;
        }
        // An add cut off after raising the count: its pages held are the book; said, and its
        // count set right after a Yes (or by the next page added).
        if (offerUnfinishedAddMend(f, head, kBookHeader)) {
            // The header is read again after the mend, since the file may have changed, and the
            // book is not opened if it still fails its check.
            const HeaderRead mended = readHeader(f, kBookHeader);
            if (!mended.ok()) fail(mended.damage());
        }
        const int64_t pages = head.header()->count();
        R page = R::decode(head.header()->first());
        // Page 1 is already decoded, so the loop starts at 2. Pages with 2, 0 and 3 clips give 5.
        // The 64-bit sum can't overflow on the way; a total too large for the 32-bit field fails
        // below.
        int64_t sum = page.PageClips;
        for (int64_t p = 2; p <= pages; ++p) {
            page = readRecord(f, p);
            sum += page.PageClips;
        }
        const std::optional<int32_t> total = toInt32(double(sum));
        if (!total) fail();
        // The lesson counts and other fields are those of the last page; the clip total and page
        // count are replaced after this.
        r = page;
        r.TotalClips = *total;
        // The count checked, whatever the last page kept of the moment it was written.
        r.setPages(int32_t(pages));
        return 0;
    });
    // Said after the trapped block has ended, when the file object is gone, so the book is not
    // held open while the box waits.
    if (!damage.isEmpty()) say(damage);
    return result;
}

// "NewLesson" is offered in every mode; the numbers follow only in the listing mode. They stop at
// kLessons, the size of the per-lesson arrays, even if the record claims more.
int16_t ListBookLessons(const BookPageRecord& r, BookBox& cmbuno) {
    return Trapped("1205:43", trap::message(), [&]() -> int16_t {
        cmbuno.addItem(QStringLiteral("NewLesson"));
        if (r.Mode != R::kListingLessons) return 0;
        if (r.TotalLessons <= 0) {
            say(QStringLiteral("Book has No Lessons..."));
            return 0;
        }
        for (int32_t l = 1; l <= r.TotalLessons && l <= R::kLessons; ++l) cmbuno.addItem(QString::number(l));
        return 0;
    });
}

int16_t ListBookPages(const DataTables& tables, const BookPageRecord& r, BookBox& cmbpno) {
    return Trapped("1205:44", trap::message(), [&]() -> int16_t {
        cmbpno.addItem(QStringLiteral("NewPage"));
        cmbpno.addItem(QStringLiteral("AllPages"));
        // A damaged header lists the pages the book holds, once said.
        int64_t pages = 0;
        FileInfo fi;
        RecordFile f;
        // NoCreate keeps the listing of a missing book from making an empty file. resolveBook has
        // to come first, as it fills the path that is opened.
        if (resolveBook(tables, r, fi) && f.open(fi.FullPath, R::kLength, RecordFile::NoCreate)) {
            const HeaderRead head = readHeader(f, kBookHeader);
            pages = head.ok() ? head.header()->count() : f.wholeRecords();
            if (!head.ok()) say(head.damage());
        } else {
            // With no file to read, the record's own count is used. That count must have been set,
            // or pages() fails and the box keeps just its two fixed entries.
            pages = r.pages();
        }
        for (int64_t p = 1; p <= pages; ++p) cmbpno.addItem(QString::number(p));
        return 0;
    });
}

// Sets the counts of a book that holds one page in one lesson. Only the first lesson's array
// entries are set; the other entries and the remaining fields stay as they are in `r`.
int16_t InitBookHeader(BookPageRecord& r) {
    r.PageNo = 1;
    r.LessonNo = 1;
    r.setPages(1);
    r.TotalLessons = 1;
    r.LessonPages[0] = 1;
    r.LessonFirstPage[0] = 1;
    r.LessonPageNo = 0;
    r.TotalClips = 0;
    return 0;
}

// Counts one more page in memory and writes nothing. With 10 pages and 2 lessons, a "Y" flag gives
// page 11 and lesson 3, with LessonPages[2] = 1 and LessonFirstPage[2] = 11; without it
// LessonPages[1] grows by one. `r` needs a checked page count first.
int16_t AddBookPage(BookPageRecord& r) {
    return Trapped("1205:45", trap::message(), [&]() -> int16_t {
        r.setPages(r.pages() + 1);
        if (trimField(r.NewLessonFlag) == u"Y") {
            r.TotalLessons += 1;
            // The limit is tested before the arrays are indexed. The page and lesson counts in `r`
            // have been raised by then, so after a 1 they no longer describe the stored book.
            if (r.TotalLessons > R::kLessons) {
                say(QStringLiteral("Lessons > 50,So Book is full"));
                return 1;
            }
            r.LessonPages[size_t(r.TotalLessons - 1)] = 1;
            r.LessonFirstPage[size_t(r.TotalLessons - 1)] = r.pages();
            return 0;
        }
        // With no lesson yet, the index below would be -1 turned into a huge unsigned number.
        if (r.TotalLessons < 1 || r.TotalLessons > R::kLessons) fail();
        r.LessonPages[size_t(r.TotalLessons - 1)] += 1;
        return 0;
    });
}

namespace {
// Records past the count of a book's header are what a write cut off midway left: no page of
// the book, and in the way of the pages added next. The locked file is cut to its count.
bool dropUncounted(RecordFile& f, const CheckedHeader& header, QString* why) {
    // The length the header accounts for: 3 pages of 6000 bytes make 18000, so a file of 20000 is
    // cut by 2000. A file no longer than that is left alone.
    const int64_t counted = header.count() * R::kLength;
    if (f.size() <= counted || f.restore(Unshown::Undo, counted)) return true;
    if (why) *why = f.error();
    return false;
}
} // namespace

// Takes a snapshot of the fields of record 1 that change as pages are added. It needs a checked
// page count, because pages() fails without one.
BookCounts BookCounts::of(const R& r) {
    BookCounts c;
    c.PageNo = r.PageNo;
    c.LessonNo = r.LessonNo;
    c.TotalPages = r.pages();
    c.TotalLessons = r.TotalLessons;
    c.LessonPageNo = r.LessonPageNo;
    c.TotalClips = r.TotalClips;
    c.LessonPages = r.LessonPages;
    c.LessonFirstPage = r.LessonFirstPage;
    c.Mode = r.Mode;
    c.NewPageFlag = r.NewPageFlag;
    c.NewLessonFlag = r.NewLessonFlag;
    c.CreationDate = r.CreationDate;
    return c;
}

// Puts a snapshot back and leaves the page's own fields, such as title, lines and fonts, alone.
// Going through setPages makes the count usable again through pages().
void BookCounts::applyTo(R& r) const {
    r.PageNo = PageNo;
    r.LessonNo = LessonNo;
    r.setPages(TotalPages);
    r.TotalLessons = TotalLessons;
    r.LessonPageNo = LessonPageNo;
    r.TotalClips = TotalClips;
    r.LessonPages = LessonPages;
    r.LessonFirstPage = LessonFirstPage;
    r.Mode = Mode;
    r.NewPageFlag = NewPageFlag;
    r.NewLessonFlag = NewLessonFlag;
    r.CreationDate = CreationDate;
}

// Writes the counts straight into a record's bytes and leaves the bytes around them alone. The
// fields here, in `of`, in applyTo and in BookCountRanges must stay the same set.
void BookCounts::put(QByteArray& b) const {
    putI32(b, R::oPageNo, PageNo);
    putI32(b, R::oLessonNo, LessonNo);
    putI32(b, R::oTotalPages, TotalPages);
    putI32(b, R::oTotalLessons, TotalLessons);
    putLongs(b, R::oLessonPages, LessonPages);
    putLongs(b, R::oLessonFirstPage, LessonFirstPage);
    putI32(b, R::oLessonPageNo, LessonPageNo);
    putI32(b, R::oTotalClips, TotalClips);
    putU8(b, R::oMode, Mode);
    putText(b, R::oNewPageFlag, 1, NewPageFlag);
    putText(b, R::oNewLessonFlag, 1, NewLessonFlag);
    putText(b, R::oCreationDate, R::wCreationDate, CreationDate);
}

// Offset and length in bytes of what `put` writes: four bytes for each long, so each lesson array
// takes 4 times kLessons.
QList<std::pair<int, int>> BookCountRanges() {
    return {{R::oPageNo, 4},
            {R::oLessonNo, 4},
            {R::oTotalPages, 4},
            {R::oTotalLessons, 4},
            {R::oLessonPages, 4 * R::kLessons},
            {R::oLessonFirstPage, 4 * R::kLessons},
            {R::oLessonPageNo, 4},
            {R::oTotalClips, 4},
            {R::oMode, 1},
            {R::oNewPageFlag, 1},
            {R::oNewLessonFlag, 1},
            {R::oCreationDate, R::wCreationDate}};
}

// Adds up to `count` pages. `next` fills a page's bytes and brings the header's counts up to date
// for it; false from it stops the adding but keeps the pages before. Pages are gathered into runs,
// and record 1 is written last, so a run cut off midway leaves records the header does not count,
// which the next call drops.
BookAppend AppendBookPages(const DataTables& tables, int16_t subjectNo, const QString& classFolder, int count,
                           const std::function<bool(BookPageRecord& header, QByteArray& page, int index)>& next) {
    // Pages a write takes at most: a few system calls for the batch instead of three a page.
    constexpr int kRun = 16;
    BookAppend out;
    R book;
    book.SubjectNo = subjectNo;
    book.ClassFolder = classFolder;
    FileInfo fi;
    if (!resolveBook(tables, book, fi)) {
        out.result = BookAppend::Result::Failed;
        out.error = QStringLiteral("no book file for subject %1 of %2").arg(subjectNo).arg(classFolder);
        return out;
    }
    RecordFile f;
    R header;
    BookCounts done;       // record 1's counts as the pages on disk leave them
    bool counted = false;  // record 1 in memory differs from the file
    QByteArray run;        // pages waiting, from record `first` on
    int64_t first = 0;
    int64_t length = -1;   // the file's length before the first page, to take the pages back
    std::vector<BookCounts> after;  // record 1's counts after each waiting page
    // Writes the waiting pages and moves `done` up to the counts after the last one stored.
    const auto flush = [&] {
        if (after.empty()) return;
        // The waiting lists are emptied before the write. If it throws, the flush in the catch
        // block finds nothing waiting and does not write the same pages twice.
        const QByteArray bytes = std::exchange(run, QByteArray());
        const std::vector<BookCounts> counts = std::exchange(after, {});
        if (f.writeRun(Unshown::Append, first, bytes)) {
            done = counts.back();
            out.written += int(counts.size());
            counted = true;
            return;
        }
        // The run left the file as it was: page by page, so the failure names its page.
        for (size_t j = 0; j < counts.size(); ++j) {
            if (!f.write(Unshown::Append, first + int64_t(j), bytes.mid(qsizetype(j) * R::kLength, R::kLength))) fail(f.error());
            done = counts[j];
            ++out.written;
            counted = true;
        }
    };
    try {
        // The order matters: the lock comes before the header is read, the header is checked
        // before the file is cut to its count, and the length to go back to is taken after the
        // cut.
        openBook(f, fi);
        // Held from reading the page count to writing it: another copy adding pages waits.
        if (!f.lock()) fail(f.error());
        // A damaged header would send the pages far past the end, or the first over page 1.
        const HeaderRead head = readHeader(f, kBookHeader);
        if (!head.ok()) fail(head.damage());
        header = R::decode(head.header()->first());
        header.setPages(int32_t(head.header()->count()));  // checked: one past after an add cut off
        if (QString why; !dropUncounted(f, *head.header(), &why)) fail(why);
        length = f.size();
        done = BookCounts::of(header);
        run.reserve(kRun * R::kLength);
        for (int i = 0; i < count; ++i) {
            QByteArray page;
            if (!next(header, page, i)) {
                out.result = BookAppend::Result::Refused;
                break;
            }
            // Brings each page to the record length, because a failed run is sliced into pages
            // again at multiples of it.
            page = fitted(page, R::kLength);
            const int32_t n = getI32(page, R::oPageNo);
            if (n < 1) fail(QStringLiteral("page %1 has no record number").arg(i + 1));
            // A run must be consecutive records: with 5 and 6 waiting, 7 joins them, and any other
            // number sends them out and starts a new run.
            if (!after.empty() && n != first + int64_t(after.size())) flush();
            if (after.empty()) first = n;
            // An empty book's first page becomes its header, counting the page `next` counted.
            if (n == 1) {
                // The count is kept aside because decode leaves the new header without a checked
                // one.
                const int32_t pages = header.pages();
                header = R::decode(page);
                header.setPages(pages);
            }
            run += page;
            after.push_back(BookCounts::of(header));
            // Page 1 goes out at once and alone; other pages wait until 16 are gathered, 96000
            // bytes at 6000 each.
            if (n == 1 || int(after.size()) == kRun) flush();
        }
        // Also reached after a refusal, so the pages accepted before it are still stored.
        flush();
    } catch (const std::exception& e) {
        out.result = BookAppend::Result::Failed;
        out.error = QString::fromStdString(e.what());
        // A fail() without a text leaves the message empty; the file's own error then stands in.
        if (out.error.isEmpty()) out.error = f.error();
        // The pages before the failure go in, as they would have one at a time.
        try {
            flush();
        } catch (const std::exception& e2) {
            out.error = QString::fromStdString(e2.what());
            if (out.error.isEmpty()) out.error = f.error();
        }
    }
    // `next` may have raised the counts for a page that was refused or never stored. Going back to
    // `done` makes record 1 count just the pages on disk.
    done.applyTo(header);
    // Without a stored page `counted` is false and record 1 is left alone. After a failure
    // partway, this still records the pages that went in.
    if (counted && f.isOpen() && !f.write(Unshown::Append, 1, header.encode())) {
        // Record 1 as it was counts none of them: the pages go again, the book as it was.
        out.result = BookAppend::Result::Failed;
        out.error = QStringLiteral("record 1 could not be written: %1").arg(f.error());
        out.written = 0;
        // Cuts the file back to its length before the first new page, so the pages and the old
        // record 1 agree again.
        if (length >= 0) f.restore(Unshown::Undo, length);
    }
    return out;
}

// Copies row formats into the record's parallel arrays, entry i of each describing row i. Font
// names are cut to the field's width; nothing is written to disk.
int16_t StorePageFormats(BookPageRecord& r, const PageFormats& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowFormat& f = rows[i];
        r.FontName[i] = leftStr(f.FontName, R::wFontName);
        r.FontSize[i] = f.FontSize;
        r.FontBold[i] = flag(f.Bold);
        r.FontItalic[i] = flag(f.Italic);
        r.FontUnderline[i] = flag(f.Underline);
        r.FontStrikethrough[i] = flag(f.Strikethrough);
        r.ForeColor[i] = f.ForeColor;
        r.BackColor[i] = f.BackColor;
    }
    return 0;
}

// The way back from StorePageFormats: any nonzero number counts as set, and names lose their
// padding.
PageFormats FormatsOf(const BookPageRecord& r) {
    PageFormats out;
    for (size_t i = 0; i < out.size(); ++i) {
        RowFormat& f = out[i];
        f.FontName = trimField(r.FontName[i]);
        f.FontSize = r.FontSize[i];
        f.Bold = r.FontBold[i] != 0;
        f.Italic = r.FontItalic[i] != 0;
        f.Underline = r.FontUnderline[i] != 0;
        f.Strikethrough = r.FontStrikethrough[i] != 0;
        f.ForeColor = r.ForeColor[i];
        f.BackColor = r.BackColor[i];
    }
    return out;
}

// Applies the change in one page's clip count to the book's total in record 1. With a total of 10,
// a previous count of 2 and a current one of 5, the total becomes 13. Equal counts return before
// the book is opened.
int16_t UpdateClipTotal(const DataTables& tables, const QString& classItem, const QString& subjectItem, ClipCounts& counts) {
    if (counts.Previous == counts.Current) return 0;
    MessageRecord m;
    return Trapped(m, "1205:47", trap::message(), [&]() -> int16_t {
        // An emptied count is no number: nothing is stored rather than a guess.
        if (!counts.Previous || !counts.Current) fail();
        R r;
        FileInfo fi;
        // `r` serves only to find the book: SetBookSubject fills the fields resolveBook reads, so
        // the order of the two calls matters.
        if (SetBookSubject(tables.aid, r, classItem, subjectItem) != 0 || !resolveBook(tables, r, fi)) {
            m.MessageText = QStringLiteral("Could not be Opened the book");
            fail();
        }
        RecordFile f;
        openBook(f, fi);
        // The total is read and written back under one lock: another copy's change is not undone.
        if (!f.lock()) fail(f.error());
        // A damaged header is not written into: its counts stay as found.
        const HeaderRead checked = readHeader(f, kBookHeader);
        if (!checked.ok()) fail(checked.damage());
        // A book of no pages has no record 1 to keep a total in: one written alone would be a
        // page 1 of zeros, a damaged book.
        if (checked.header()->count() == 0) return 0;
        R head = R::decode(checked.header()->first());
        head.setPages(int32_t(checked.header()->count()));
        const std::optional<int32_t> total =
            toInt32(double(head.TotalClips) - *counts.Previous + *counts.Current);
        if (!total) fail();
        head.TotalClips = *total;
        writeRecord(Unshown::Afresh, f, 1, head);
        counts.BookTotal = head.TotalClips;
        // Previous catches up only after the write succeeded. A repeated call then adds nothing,
        // and after a failure the same change can be tried again.
        counts.Previous = counts.Current;
        return 0;
    });
}

// The kind is the third and fourth characters of the trimmed code, in capitals: "01AU" leads to
// the audio folder. Any other pair gives an empty text.
QString ClipRoot(const QString& clipCode) {
    const QString kind = midStr(trimBlanks(clipCode), 3, 2);
    if (kind == u"AU") return QStringLiteral("C:\\quenbar\\books\\aud\\");
    if (kind == u"DO") return QStringLiteral("C:\\quenbar\\notes\\docs\\");
    if (kind == u"PI") return QStringLiteral("C:\\quenbar\\books\\pic\\");
    if (kind == u"TA") return QStringLiteral("C:\\quenbar\\notes\\tables\\");
    if (kind == u"VI") return QStringLiteral("C:\\quenbar\\books\\vid\\");
    return {};
}

QString ClipPath(const QString& clipCode, const QString& classFolder, const QString& subjectFolder,
                 const QString& clipFile) {
    const QString parts[] = {trimField(classFolder), trimBlanks(subjectFolder), trimField(clipFile)};
    for (const QString& p : parts)
        if (!isSafeName(p)) return {};
    return ClipRoot(clipCode) + parts[0] + u'\\' + parts[1] + u'\\' + parts[2];
}
