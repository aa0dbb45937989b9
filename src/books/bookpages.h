#pragma once
// A book: the subject file of one class and one subject, 6000-byte records, one a page; record
// 1 is page 1 and also carries the book's totals. The page record, and the routines that name,
// read, list, count and extend a book. Qt Core only: the form hands in its boxes' texts.
#include "bookbox.h"
#include "platform/recordheader.h"
#include "platform/writtencount.h"
#include "suite/mdatafile.h"
#include "suite/subjectfolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

struct BookPageRecord {
    static constexpr int kLength = 6000;
    static constexpr int kRows = 25;     // row 0 the title, rows 1..24 the lines
    static constexpr int kLines = 24;
    static constexpr int kClips = 20;
    static constexpr int kLessons = 50;
    enum Offset : int {
        oPageNo = 0, oLessonNo = 4, oSubjectNo = 8, oClassIndex = 10, oTotalPages = 16, oTotalLessons = 20,
        oPageClips = 24, oLessonPages = 36, oLessonFirstPage = 236, oTitle = 436, oPageLineCode = 540,
        oLineLabel = 924, oLineText = 1020, oTextBookPageNo = 3420, oClipCode = 3424, oClipFile = 3624,
        oLessonPageNo = 4658, oTotalClips = 4662, oMode = 4666, oNewPageFlag = 4671, oNewLessonFlag = 4672,
        oCreationDate = 4673, oClassFolder = 4701, oLineCount = 4728, oFontName = 4729, oFontSize = 5354,
        oFontBold = 5454, oFontItalic = 5504, oFontUnderline = 5554, oFontStrikethrough = 5604,
        oForeColor = 5654, oBackColor = 5754, oPageStatus = 5854, oTitleLabel = 5857, oTitleCode = 5861,
        oPageDuration = 5877
    };
    enum Width : int {
        wTitle = 80, wPageLineCode = 16, wLineLabel = 4, wLineText = 100, wClipCode = 10, wClipFile = 50,
        wCreationDate = 20, wClassFolder = 3, wFontName = 25, wPageStatus = 3, wTitleLabel = 4, wTitleCode = 16,
        wPageDuration = 20
    };
    // Mode values.
    static constexpr uint8_t kListingLessons = 1, kAddingLesson = 6, kAddingPage = 7;

    int32_t PageNo = 0;
    int32_t LessonNo = 0;
    int16_t SubjectNo = 0;
    int16_t ClassIndex = 0;
    // The book's page count, held in every page: set by writers and written as set; a reader
    // takes the count from pages(), never from a decoded record.
    plat::WrittenCount<int32_t, BookPageRecord> TotalPages;
    int32_t TotalLessons = 0;
    int32_t PageClips = 0;
    // Element L - 1 belongs to lesson L.
    std::array<int32_t, kLessons> LessonPages{};
    std::array<int32_t, kLessons> LessonFirstPage{};
    QString Title = QString(wTitle, QChar(0));
    // Element i - 1 belongs to line i.
    std::array<QString, kLines> PageLineCode;
    std::array<QString, kLines> LineLabel;
    std::array<QString, kLines> LineText;
    int32_t TextBookPageNo = 0;
    // Element k - 1 belongs to clip slot k.
    std::array<QString, kClips> ClipCode;
    std::array<QString, kClips> ClipFile;
    int32_t LessonPageNo = 0;
    int32_t TotalClips = 0;
    uint8_t Mode = 0;
    QString NewPageFlag = QString(1, QChar(0));
    QString NewLessonFlag = QString(1, QChar(0));
    QString CreationDate = QString(wCreationDate, QChar(0));
    QString ClassFolder = QString(wClassFolder, QChar(0));
    uint8_t LineCount = 0;
    // The line formats: element 0 the title row, element i line i.
    std::array<QString, kRows> FontName;
    std::array<float, kRows> FontSize{};
    std::array<int16_t, kRows> FontBold{}, FontItalic{}, FontUnderline{}, FontStrikethrough{};
    std::array<int32_t, kRows> ForeColor{}, BackColor{};
    QString PageStatus = QString(wPageStatus, QChar(0));
    QString TitleLabel = QString(wTitleLabel, QChar(0));
    QString TitleCode = QString(wTitleCode, QChar(0));
    QString PageDuration = QString(wPageDuration, QChar(0));
    // The reserved bytes ride along here, so a page is written back as it was read.
    QByteArray raw = QByteArray(kLength, '\0');

    BookPageRecord();
    static BookPageRecord decode(const QByteArray& bytes);
    QByteArray encode() const;

    // The book's page count as a checked reader (OpenSubjectFile, AppendBookPages' header) or an
    // add (InitBookHeader, AddBookPage) left it. A record only decoded has none: reading it then
    // fails the routine rather than hand out a count no header check has seen.
    int32_t pages() const;
    // The count, and TotalPages with it, so the record writes what it counts.
    void setPages(int32_t n);

private:
    std::optional<int32_t> m_pages;
};

// Record 1 of a book is page 1, holding its own number and the book's page count. A book not
// yet written is an empty file (or none): no pages.
inline constexpr plat::HeaderLayout kBookHeader{plat::HeaderKind::Book, BookPageRecord::kLength,
                                                BookPageRecord::oTotalPages, 4, BookPageRecord::oPageNo, 4,
                                                /*countOnlyGrows*/ false, /*countBeforeRecord*/ true};
// OpenSubjectFile's answer for a book whose header is damaged: said in a box already, so its
// caller says nothing of a book not found.
inline constexpr int16_t kBookDamaged = 2;

// The book subject of a subject item: the place of its name among record 96's names
// ("01. English" is subject 1 for "1. English ... 01"), 0 when none matches.
int16_t BookSubjectOf(const FileAidTable& aid, const QString& subjectItem);

// SubjectNo from the subject item, ClassFolder from the class item's row; 1 when the row
// names no class (after its message).
int16_t SetBookSubject(const FileAidTable& aid, BookPageRecord& r, const QString& classItem, const QString& subjectItem);
// Record PageNo of the book named by SubjectNo and ClassFolder; a page past the end reads as zeros.
int16_t ReadBookPage(const DataTables& tables, BookPageRecord& r);
// The fields of record 1 that adding a page to the book rewrites (BookCounts) as (offset, length)
// ranges: another copy's added page is no edit of a shown first page.
QList<std::pair<int, int>> BookCountRanges();
// Record 1, then every later page into the same record, with TotalClips summed over the pages
// and its pages() the count record 1 holds, checked against the pages the file holds. A damaged
// header is said in a box: kBookDamaged, and r as it was.
int16_t OpenSubjectFile(const DataTables& tables, BookPageRecord& r);
// "NewLesson", then the lesson numbers when Mode is 1 ("Book has No Lessons..." for none).
int16_t ListBookLessons(const BookPageRecord& r, BookBox& cmbuno);
// "NewPage", "AllPages", then the page numbers: as many as the book's header counts (r's count
// when there is no book file). A damaged header is said, and the pages the file holds listed.
int16_t ListBookPages(const DataTables& tables, const BookPageRecord& r, BookBox& cmbpno);
int16_t InitBookHeader(BookPageRecord& r);
int16_t AddBookPage(BookPageRecord& r);

// The fields of record 1 that adding a page advances: the counts, the add's flags, mode and date.
struct BookCounts {
    int32_t PageNo = 0, LessonNo = 0, TotalPages = 0, TotalLessons = 0, LessonPageNo = 0, TotalClips = 0;
    std::array<int32_t, BookPageRecord::kLessons> LessonPages{}, LessonFirstPage{};
    uint8_t Mode = 0;
    QString NewPageFlag, NewLessonFlag, CreationDate;
    static BookCounts of(const BookPageRecord& r);
    void applyTo(BookPageRecord& r) const;
    // Into a record's bytes, as encode() puts them.
    void put(QByteArray& record) const;
};

// Adds pages to the end of a book with the file open once (an upload of many new pages). For
// page i (from 0), `next` gets the book's header (record 1) as the pages before left it,
// advances its counts (only the fields BookCounts holds) and puts the whole page record into
// `page` (PageNo its record number); false refuses the page, after its own message. Pages go
// in order, consecutive ones in runs of a few records a write; a run the disk refuses goes
// again page by page, so the failure falls on the page that could not be written. Record 1 is
// written once, after them, so it never counts a page that is not on disk: after a refusal or a
// failure at page i it counts the pages before i and nothing of i. An empty book's first page is
// record 1 itself and goes on as the header. A book whose header is damaged gets no page
// (Failed, the damage as the error): its pages stay as they are.
// The whole batch runs under the book's lock, taken here once: other writers must not count
// pages between the read of record 1 and its write.
struct BookAppend {
    enum class Result { Done, Refused, Failed };
    Result result = Result::Done;
    int written = 0;  // pages written and counted in record 1
    QString error;    // why the batch failed, for Failed
};
BookAppend AppendBookPages(const DataTables& tables, int16_t subjectNo, const QString& classFolder, int count,
                           const std::function<bool(BookPageRecord& header, QByteArray& page, int index)>& next);

// One row's look as the line formats keep it.
struct RowFormat {
    QString FontName;
    float FontSize = 0;
    bool Bold = false, Italic = false, Underline = false, Strikethrough = false;
    int32_t ForeColor = 0, BackColor = 0;
};
using PageFormats = std::array<RowFormat, BookPageRecord::kRows>;
int16_t StorePageFormats(BookPageRecord& r, const PageFormats& rows);
PageFormats FormatsOf(const BookPageRecord& r);

// The clip counts a page save compares: the page's count when shown, the count now on the
// form, and the book's total as shown. None: no count (an emptied page, no book opened).
struct ClipCounts {
    std::optional<int32_t> Previous;  // txtprevclips
    std::optional<int32_t> Current;   // txttpclips
    std::optional<int32_t> BookTotal; // txttclips
};
// Moves record 1's TotalClips by Current - Previous; afterwards Previous holds the count stored.
// A book of no pages is left as it is; one whose header is damaged too (said, 1).
int16_t UpdateClipTotal(const DataTables& tables, const QString& classItem, const QString& subjectItem, ClipCounts& counts);

// The root folder of a clip by characters 3 and 4 of its code; empty for a free slot.
QString ClipRoot(const QString& clipCode);
// Root, class folder, "\", subject folder, "\", file; empty when a part is no single name.
QString ClipPath(const QString& clipCode, const QString& classFolder, const QString& subjectFolder,
                 const QString& clipFile);
