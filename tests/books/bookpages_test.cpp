/*
 * Checks how a book's pages are stored and found again: the 6000-byte page record, adding pages
 * and lessons, the counts kept in record 1, and the codes and paths built from labels and list
 * entries. Record 1 is both the first page and the book's header, so tests that add pages look
 * there for the totals. The fixture installs the data files, adds pages through the upload's
 * routine and reads records straight from disk to compare. Failures show as a result of 1, as
 * texts noted by popup or dialogs, and often as file bytes left unchanged. The LineCodes tests
 * work on plain arrays and use no fixture.
 */
#include "listformsupport.h"
#include "writtencount.h"

#include "books/bookmedia.h"
#include "books/bookpages.h"
#include "books/linecodes.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/minstall.h"
#include "suite/msettings.h"
#include "suite/mtrap.h"
#include "uploadedpage.h"

using namespace plat;

namespace {
// This path belongs to class folder c01 and subject 1, the values book() fills in by default.
// Change one without the other and stored() and addPage() would look at a file the routines under
// test do not use.
const QString kBook = "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat";
}

// Adds a ready-installed book folder to the list fixture, with helpers that build, add and read
// back page records of one book.
class BookPagesTest : public ListOpsTest {
protected:
    void SetUp() override {
        ListOpsTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on
        // half-installed data.
        ASSERT_TRUE(InstallData().ok);
        makeDirs("C:\\quenbar\\dba\\cls\\c01");
    }
    // Only the subject and class folder are set. The page number, lesson number and totals keep
    // their zero defaults, so a test that needs a count must set it or have a routine read it.
    static BookPageRecord book(int16_t subject = 1) {
        BookPageRecord r;
        r.SubjectNo = subject;
        r.ClassFolder = "c01";
        return r;
    }
    // A page added as the upload adds one.
    int16_t addPage(bool newLesson, int32_t lesson = 0, int32_t clips = 0) {
        // The lesson argument matters only when newLesson is false. A new lesson takes its number
        // from the book: the first add with newLesson gives lesson 1, and the next one gives
        // lesson 2.
        BookPageRecord r = book();
        r.LessonNo = lesson;
        r.NewLessonFlag = newLesson ? "Y" : "N";
        // The clock is fixed so that the creation stamp can be compared exactly: it becomes
        // "03-06-2024 09:00:00 ", whose 20 characters fill the field.
        clock->t = QDateTime(QDate(2024, 6, 3), QTime(9, 0));
        const int16_t result = AddBookPageAsUploaded({context->fileAidTable(), context->ebooksTable()}, r);
        // A refused add has made no page to write clips into, so the result is checked first.
        if (result == 0 && clips != 0) {
            // The page's content is written afterwards, its clip count with it.
            RecordFile f;
            EXPECT_TRUE(f.open(kBook, BookPageRecord::kLength) && f.lock());
            // The add leaves the new page's number in r.PageNo, and that number picks the record
            // changed here. The header's TotalClips is not touched, so a test that wants a book
            // total must set it or have it summed.
            BookPageRecord page = BookPageRecord::decode(f.read(r.PageNo));
            page.PageClips = clips;
            EXPECT_TRUE(f.write(plat::Unshown::Afresh, r.PageNo, page.encode()));
        }
        return result;
    }
    // Decodes the record without checking the book's header, so pages() on the result throws.
    // Tests take the page count from it with writtenCount() instead.
    BookPageRecord stored(int n) const { return BookPageRecord::decode(record(kBook, BookPageRecord::kLength, n)); }
};

TEST_F(BookPagesTest, ARecordComesBackByteForByteWithItsFieldsInPlace) {
    // Every byte must survive, including those the field table further down does not cover, such
    // as bytes 10 to 15 between SubjectNo and TotalPages. Otherwise saving a page would alter data
    // it had only read.
    const QByteArray bytes = patternedBytes(BookPageRecord::kLength);
    EXPECT_EQ(BookPageRecord::decode(bytes).encode(), bytes);

    BookPageRecord r;
    // An untouched record is all zero bytes, text fields included. Text that has been set is
    // padded with spaces instead, so "Our Village" is followed by 69 spaces in its 80-byte field.
    EXPECT_EQ(r.encode(), QByteArray(6000, '\0'));
    r.PageNo = 7;
    r.LessonNo = 2;
    r.SubjectNo = 1;
    r.TotalPages = 9;
    r.TotalLessons = 3;
    r.PageClips = 4;
    // Index 49 is the last of 50 lessons. Its four bytes start at 36 + 49 * 4 = 232 and end where
    // LessonFirstPage begins, at 236. The other arrays are also probed at a high index or next to
    // their start, which catches a wrong element size.
    r.LessonPages[49] = 11;
    r.LessonFirstPage[1] = 5;
    r.Title = "Our Village";
    r.PageLineCode[23] = "24XX0101";
    r.LineLabel[1] = "Q1";
    r.LineText[0] = "First line";
    r.TextBookPageNo = 12;
    r.ClipCode[19] = "44VI0100";
    r.ClipFile[0] = "a.wav";
    r.LessonPageNo = 2;
    r.TotalClips = 13;
    r.Mode = 7;
    r.CreationDate = "03-06-2024";
    r.ClassFolder = "c01";
    r.FontName[24] = "Arial";
    r.FontSize[1] = 16.0f;
    r.FontBold[0] = -1;
    r.ForeColor[2] = 0xFF;
    r.BackColor[24] = 0xFFFFFF;
    r.TitleLabel = "PG";
    r.TitleCode = "0103";
    const QByteArray b = r.encode();
    // Offsets are written out as numbers, not taken from the record's own constants, so a shifted
    // constant cannot agree with itself. Numbers are little-endian: 16.0f is 0x41800000 and is
    // stored as 00 00 80 41. Literals with zero bytes need their length given, because QByteArray
    // would otherwise stop at the first zero.
    const struct {
        int offset;
        QByteArray bytes;
    } fields[] = {
        {0, QByteArray("\x07\0\0\0", 4)},  {4, QByteArray("\x02\0\0\0", 4)}, {8, QByteArray("\x01\0", 2)},
        {16, QByteArray("\x09\0\0\0", 4)}, {20, QByteArray("\x03\0\0\0", 4)}, {24, QByteArray("\x04\0\0\0", 4)},
        {36 + 49 * 4, QByteArray("\x0b\0\0\0", 4)}, {236 + 4, QByteArray("\x05\0\0\0", 4)},
        {436, "Our Village" + QByteArray(69, ' ')}, {540 + 23 * 16, "24XX0101" + QByteArray(8, ' ')},
        {924 + 4, "Q1  "}, {1020, "First line" + QByteArray(90, ' ')}, {3420, QByteArray("\x0c\0\0\0", 4)},
        {3424 + 19 * 10, "44VI0100  "}, {3624, "a.wav" + QByteArray(45, ' ')}, {4658, QByteArray("\x02\0\0\0", 4)},
        {4662, QByteArray("\x0d\0\0\0", 4)}, {4666, "\x07"}, {4673, "03-06-2024" + QByteArray(10, ' ')},
        {4701, "c01"}, {4729 + 24 * 25, "Arial" + QByteArray(20, ' ')}, {5354 + 4, QByteArray("\0\0\x80\x41", 4)},
        {5454, QByteArray("\xff\xff", 2)}, {5654 + 8, QByteArray("\xff\0\0\0", 4)},
        {5754 + 96, QByteArray("\xff\xff\xff\0", 4)}, {5857, "PG  "}, {5861, "0103" + QByteArray(12, ' ')},
    };
    for (const auto& f : fields) EXPECT_EQ(b.mid(f.offset, f.bytes.size()), f.bytes) << f.offset;
}

// A page's count field is only written and written back: a reader takes the count from pages(),
// which only a checked read of the book's header (or an add) sets.
template <typename R>
concept PageCountReadRaw = requires(const R& r) { static_cast<int64_t>(r.TotalPages); } ||
                           requires(const R& r) { r.TotalPages + 0; } || requires(const R& r) { r.TotalPages == 0; };
// Makes the build fail if TotalPages ever becomes readable by a cast, by arithmetic or by
// comparison with a number.
static_assert(!PageCountReadRaw<BookPageRecord>);
// Also rules out an implicit conversion, which would let the count slip unnoticed into a loop
// limit or a function argument.
static_assert(!std::is_convertible_v<decltype(BookPageRecord::decode(QByteArray()).TotalPages), int64_t>);

TEST_F(BookPagesTest, APageCountNoHeaderCheckSawFailsTheRoutineThatReadsIt) {
    QByteArray bytes = patternedBytes(BookPageRecord::kLength);
    // A plausible count of 3 is used on purpose: pages() refuses it because no header check has
    // confirmed it, not because the number looks wrong.
    putI32(bytes, BookPageRecord::oTotalPages, 3);
    const BookPageRecord read = BookPageRecord::decode(bytes);
    EXPECT_THROW(read.pages(), RoutineFailure);
    EXPECT_EQ(read.encode(), bytes);  // the count goes back as it was read

    // No book file: the list would take the record's count, and it has none.
    BookPageRecord r = book();
    FakeBox numbers(false);
    // The two fixed entries are added before the count is needed, so they remain in the box
    // although the routine fails.
    EXPECT_EQ(ListBookPages({context->fileAidTable(), context->ebooksTable()}, r, numbers), 1);
    EXPECT_EQ(numbers.list, (QStringList{"NewPage", "AllPages"}));
    // The text may arrive through either channel, so both are joined before searching.
    EXPECT_TRUE((dialogs->messages() + popup->shown).join(u'|').contains("its header was checked"))
        << (dialogs->messages() + popup->shown).join(u'|').toStdString();
}

TEST_F(BookPagesTest, SubjectNamesComeFromRecord96) {
    // Subjects 1 to 13 have a name here. For 0 and 14 the result is 1 and the caller's string must
    // stay as it was, hence the starting value "kept".
    const struct {
        int16_t n;
        int result;
        const char* name;
    } cases[] = {{1, 0, "01. English    "}, {13, 0, "13. Messages   "}, {0, 1, "kept"}, {14, 1, "kept"}};
    for (const auto& c : cases) {
        QString name = "kept";
        EXPECT_EQ(GetSubjectFolder(context->fileAidTable(), name, c.n), c.result) << c.n;
        EXPECT_EQ(name, c.name) << c.n;
    }
    // The subject is found by the name in the entry, ignoring case, and not by its place or
    // trailing number: "Mathematics" with number 13 gives 4. The whole name has to match, so
    // "English Prose" gives 0, as do "Add/Remove" and an empty entry.
    const struct {
        QString item;
        int16_t subject;
    } subjects[] = {{item(1, "English", 1), 1}, {item(2, "english", 1), 1}, {item(1, "Mathematics", 13), 4},
                    {item(1, "Messages", 5), 13}, {item(1, "English Prose", 2), 0}, {"Add/Remove", 0}, {"", 0}};
    for (const auto& s : subjects) EXPECT_EQ(BookSubjectOf(context->fileAidTable(), s.item), s.subject) << s.item.toStdString();
    EXPECT_TRUE(popup->shown.isEmpty());

    // A settings file that cannot be read: an empty pop-up, and no name.
    QFile::remove(host("C:\\quenbar\\dba\\fat\\lumq1620.dat"));
    QString name = "kept";
    EXPECT_EQ(GetSubjectFolder(context->fileAidTable(), name, 1), 1);
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(popup->shown.contains(""));
}

TEST_F(BookPagesTest, TheClassFolderIsThatOfTheClassItemsRow) {
    BookPageRecord r;
    // The trailing number of the class entry picks the row: 6 leads to folder c01 and 4 to lkg.
    // The subject comes from the name, so "Science" gives 5 although its entry carries 14.
    EXPECT_EQ(SetBookSubject(context->fileAidTable(), r, item(1, "1st Class", 6), item(1, "English", 1)), 0);
    EXPECT_EQ(r.ClassFolder, "c01");
    EXPECT_EQ(r.SubjectNo, 1);
    EXPECT_EQ(SetBookSubject(context->fileAidTable(), r, item(2, "LKG", 4), item(1, "Science", 14)), 0);
    EXPECT_EQ(r.ClassFolder, "lkg");
    EXPECT_EQ(r.SubjectNo, 5);
    // "Add/Remove" is an entry of the box but no class, so it is refused.
    EXPECT_EQ(SetBookSubject(context->fileAidTable(), r, "Add/Remove", item(1, "English", 1)), 1);
}

TEST_F(BookPagesTest, ThreePagesInTwoLessonsKeepTheBooksCounts) {
    ASSERT_EQ(addPage(true), 0);
    BookPageRecord first = stored(1);
    EXPECT_EQ(first.PageNo, 1);
    EXPECT_EQ(first.LessonNo, 1);
    // TotalPages cannot be read directly, so the count is taken from the record as it would be
    // written.
    EXPECT_EQ(writtenCount(first, BookPageRecord::oTotalPages, 4), 1);
    EXPECT_EQ(first.TotalLessons, 1);
    EXPECT_EQ(first.LessonPages[0], 1);
    EXPECT_EQ(first.LessonFirstPage[0], 1);
    EXPECT_EQ(first.LessonPageNo, 1);

    // Page 2 joins lesson 1 and page 3 opens lesson 2. The header must then say 3 pages and 2
    // lessons, with 2 pages in the first lesson, 1 in the second, and the second starting at page
    // 3.
    ASSERT_EQ(addPage(false, 1), 0);
    ASSERT_EQ(addPage(true), 0);
    const BookPageRecord head = stored(1);
    EXPECT_EQ(writtenCount(head, BookPageRecord::oTotalPages, 4), 3);
    EXPECT_EQ(head.TotalLessons, 2);
    EXPECT_EQ(head.LessonPages[0], 2);
    EXPECT_EQ(head.LessonPages[1], 1);
    EXPECT_EQ(head.LessonFirstPage[0], 1);
    EXPECT_EQ(head.LessonFirstPage[1], 3);
    const struct {
        int page, lesson, place;
    } pages[] = {{2, 1, 2}, {3, 2, 1}};
    for (const auto& p : pages) {
        const BookPageRecord r = stored(p.page);
        EXPECT_EQ(r.PageNo, p.page);
        EXPECT_EQ(r.LessonNo, p.lesson);
        EXPECT_EQ(r.LessonPageNo, p.place);
        EXPECT_EQ(r.CreationDate, "03-06-2024 09:00:00 ");
    }
    EXPECT_EQ(fileBytes(kBook).size(), 3 * 6000);

    // A page added to lesson 1 is counted in lesson 1, and numbered by its count.
    ASSERT_EQ(addPage(false, 1), 0);
    EXPECT_EQ(stored(1).LessonPages[0], 3);
    EXPECT_EQ(stored(1).LessonPages[1], 1);
    // The new page goes to the end of the file as page 4 although it belongs to lesson 1. A
    // lesson's pages therefore need not be neighbours: first page plus page count does not give
    // its last page.
    EXPECT_EQ(stored(4).LessonNo, 1);
    EXPECT_EQ(stored(4).LessonPageNo, 3);
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(BookPagesTest, Lesson51LeavesRecord1AsItWas) {
    ASSERT_EQ(addPage(true), 0);
    {
        RecordFile f;
        ASSERT_TRUE(f.open(kBook, 6000) && f.lock());
        BookPageRecord r = BookPageRecord::decode(f.read(1));
        // Sets the count to the limit directly instead of adding fifty lessons. The header has 50
        // places for lesson data, so a 51st lesson would have nowhere to go.
        r.TotalLessons = 50;
        EXPECT_TRUE(f.write(plat::Unshown::Afresh, 1, r.encode()));
    }
    const QByteArray before = fileBytes(kBook);
    // The refusal has to come before the first write, since the file is compared byte for byte
    // afterwards.
    EXPECT_EQ(addPage(true), 1);
    EXPECT_EQ(dialogs->messages(), (QStringList{"Lessons > 50,So Book is full",
                                                "Line 1: the page there was not written; nothing was written"}));
    EXPECT_EQ(popup->shown, QStringList{"Book Updation error"});
    EXPECT_EQ(fileBytes(kBook), before);
}

TEST_F(BookPagesTest, OpeningABookSumsItsClips) {
    // No book yet: an empty file, no pages, no lessons.
    BookPageRecord r = book();
    // Opening a book that does not exist yet creates its file and succeeds. The empty file also
    // counts as checked, which is why pages() may be called on r.
    EXPECT_EQ(OpenSubjectFile({context->fileAidTable(), context->ebooksTable()}, r), 0);
    EXPECT_EQ(r.pages(), 0);
    EXPECT_EQ(r.TotalLessons, 0);
    EXPECT_EQ(r.TotalClips, 0);
    EXPECT_TRUE(QFileInfo::exists(host(kBook)));
    EXPECT_EQ(fileBytes(kBook).size(), 0);

    addPage(true, 0, 2);
    r = book();
    EXPECT_EQ(OpenSubjectFile({context->fileAidTable(), context->ebooksTable()}, r), 0);
    EXPECT_EQ(r.TotalClips, 2);  // one page: record 1's own count
    // The three pages hold 2, 3 and 4 clips, and opening the book adds them up to 9. The sum must
    // come from the pages, because addPage() never updates the header's total.
    addPage(false, 1, 3);
    addPage(true, 0, 4);
    r = book();
    EXPECT_EQ(OpenSubjectFile({context->fileAidTable(), context->ebooksTable()}, r), 0);
    EXPECT_EQ(r.TotalClips, 9);
    EXPECT_EQ(r.PageNo, 3);  // the last page read, with the current totals
    EXPECT_EQ(r.pages(), 3);

    r = book();
    // Page 9 is past the end of a three-page book. The read still succeeds but returns a record of
    // zeros, which also clears the class folder and subject the caller had set, so callers must
    // not take a result of 0 as proof that the page exists.
    r.PageNo = 9;
    EXPECT_EQ(ReadBookPage({context->fileAidTable(), context->ebooksTable()}, r), 0);
    EXPECT_EQ(r.encode(), QByteArray(6000, '\0'));
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(BookPagesTest, SubjectsWithoutBookRecordsFail) {
    // Numbers 0 and 16 have no subject data at all. Subjects 14 and 15 do lead to a file name, but
    // those files hold something other than book pages, so they are refused by name before being
    // read as 6000-byte records.
    const struct {
        int16_t subject;
        QStringList messages;
    } cases[] = {
        {0, {"Subject Data Not found", "Unable to Open subject"}},
        {16, {"Subject Data Not found", "Unable to Open subject"}},
        {14, {"Not a book: C:\\quenbar\\dba\\cls\\c01\\c01qpa14.dat"}},
        {15, {"Not a book: C:\\quenbar\\dba\\cls\\c01\\c01orv15.dat"}},
    };
    for (const auto& c : cases) {
        popup->shown.clear();
        BookPageRecord r = book(c.subject);
        EXPECT_EQ(OpenSubjectFile({context->fileAidTable(), context->ebooksTable()}, r), 1) << c.subject;
        EXPECT_EQ(popup->shown, c.messages) << c.subject;
    }
    popup->shown.clear();
    BookPageRecord r = book(0);
    r.PageNo = 1;
    EXPECT_EQ(ReadBookPage({context->fileAidTable(), context->ebooksTable()}, r), 1);
    // The first text is the same as when opening, while the second names the step that failed,
    // here the reading of a page.
    EXPECT_EQ(popup->shown, (QStringList{"Subject Data Not found", "Could no be read."}));
}

TEST_F(BookPagesTest, LessonsAndPagesAreListedAfterWhatTheBoxHolds) {
    FakeBox lessons(false), numbers(false);
    lessons.addItem("Add/Remove");
    BookPageRecord r = book();
    // Mode 1 lists the existing lessons after "NewLesson". A book without lessons still offers
    // "NewLesson" but also gives a message.
    r.Mode = 1;
    EXPECT_EQ(ListBookLessons(r, lessons), 0);
    EXPECT_EQ(lessons.list, (QStringList{"Add/Remove", "NewLesson"}));
    EXPECT_EQ(dialogs->messages(), QStringList{"Book has No Lessons..."});

    r.TotalLessons = 11;
    r.setPages(2);  // as the book opened counted them
    lessons.clear();
    ListBookLessons(r, lessons);
    // One fixed entry and 11 lessons make 12. As "NewLesson" takes index 0, lesson n stands at
    // index n.
    EXPECT_EQ(lessons.list.size(), 12);
    EXPECT_EQ(lessons.list.mid(9), (QStringList{"9", "10", "11"}));
    r.Mode = 7;  // not listing: the new lesson only
    lessons.clear();
    ListBookLessons(r, lessons);
    EXPECT_EQ(lessons.list, QStringList{"NewLesson"});
    // There is no book file here, so the list relies on the count given with setPages(). Without
    // that call it would fail as in the page count test above.
    ListBookPages({context->fileAidTable(), context->ebooksTable()}, r, numbers);
    EXPECT_EQ(numbers.list, (QStringList{"NewPage", "AllPages", "1", "2"}));
}

TEST_F(BookPagesTest, AClipCountChangeMovesTheBooksTotalOnce) {
    addPage(true, 0, 2);
    addPage(false, 1, 3);
    const QString cls = item(1, "1st Class", 6), eng = item(1, "English", 1);

    // Nothing changed: no file is opened.
    QFile::remove(host(kBook));
    // The values are the page's clip count when last saved, its count now, and the book's total.
    // Equal first and second values mean there is nothing to do.
    ClipCounts same{3, 3, 5};
    EXPECT_EQ(UpdateClipTotal({context->fileAidTable(), context->ebooksTable()}, cls, eng, same), 0);
    EXPECT_FALSE(QFileInfo::exists(host(kBook)));
    addPage(true, 0, 2);
    addPage(false, 1, 3);
    {
        RecordFile f;
        ASSERT_TRUE(f.open(kBook, 6000) && f.lock());
        BookPageRecord head = BookPageRecord::decode(f.read(1));
        // The pages hold 2 and 3 clips, but addPage() leaves the header's total alone, so it is
        // set to 5 here to give the update a correct starting point.
        head.TotalClips = 5;
        EXPECT_TRUE(f.write(plat::Unshown::Afresh, 1, head.encode()));
    }

    // The page went from 3 clips to 5, so the book's total moves by 2, from 5 to 7. Previous then
    // becomes 5, and this is what keeps a repeated save from adding the same 2 again.
    ClipCounts counts{3, 5, 5};
    EXPECT_EQ(UpdateClipTotal({context->fileAidTable(), context->ebooksTable()}, cls, eng, counts), 0);
    EXPECT_EQ(stored(1).TotalClips, 7);
    EXPECT_EQ(counts.BookTotal, 7);
    EXPECT_EQ(counts.Previous, 5);
    // The second save finds nothing new to add.
    EXPECT_EQ(UpdateClipTotal({context->fileAidTable(), context->ebooksTable()}, cls, eng, counts), 0);
    EXPECT_EQ(stored(1).TotalClips, 7);

    // An emptied page count is no number: nothing is written.
    const QByteArray before = fileBytes(kBook);
    ClipCounts emptied{5, std::nullopt, 7};
    EXPECT_EQ(UpdateClipTotal({context->fileAidTable(), context->ebooksTable()}, cls, eng, emptied), 1);
    EXPECT_EQ(fileBytes(kBook), before);
}

// The clip total goes into record 1 only of a book whose header is sound: a damaged one is said
// and left as found; a book of no pages gets no record 1 of zeros (it would read as damaged).
TEST_F(BookPagesTest, AClipTotalIsNotWrittenIntoADamagedOrEmptyBook) {
    const QString cls = item(1, "1st Class", 6), eng = item(1, "English", 1);
    const DataTables tables{context->fileAidTable(), context->ebooksTable()};
    writeFile(kBook, QByteArray());
    ClipCounts none{0, 2, 0};
    // An empty book is not an error: the result is 0 and the file stays at zero bytes.
    EXPECT_EQ(UpdateClipTotal(tables, cls, eng, none), 0);
    EXPECT_EQ(fileBytes(kBook), QByteArray());
    addPage(true, 0, 2);
    addPage(false, 1, 3);
    const QByteArray sound = fileBytes(kBook);
    // (3 over 2 pages is a page add cut off after its count: no damage.)
    for (const int32_t total : {0, 4, -1}) {
        SCOPED_TRACE(total);
        QByteArray damaged = sound;
        putI32(damaged, BookPageRecord::oTotalPages, total);
        writeFile(kBook, damaged);
        popup->shown.clear();
        ClipCounts counts{3, 5, 5};
        EXPECT_EQ(UpdateClipTotal(tables, cls, eng, counts), 1);
        EXPECT_EQ(popup->shown, QStringList{QStringLiteral("Damaged: %1 holds 2 records, its header says %2").arg(kBook).arg(total)});
        EXPECT_EQ(fileBytes(kBook), damaged);
        // Previous keeps its old value, so the change of 2 is still pending and can be applied by
        // a later save.
        EXPECT_EQ(counts.Previous, 3);
    }
}

TEST_F(BookPagesTest, ClipPathsByKind) {
    // The two letters after the first two digits choose the root folder: AU, DO, PI, TA or VI.
    // Other letters, or no code, give a path without a root. Blanks around the code and the
    // subject are dropped. A file name that is empty or would lead out of the folder gives an
    // empty path.
    const struct {
        const char* code;
        const char* file;
        const char* path;
    } cases[] = {
        {"25AU0100", "a.wav", "C:\\quenbar\\books\\aud\\c01\\English\\a.wav"},
        {"29DO0100", "b.doc", "C:\\quenbar\\notes\\docs\\c01\\English\\b.doc"},
        {"  33PI0100 ", "c.jpg", "C:\\quenbar\\books\\pic\\c01\\English\\c.jpg"},
        {"37TA0100", "d.xls", "C:\\quenbar\\notes\\tables\\c01\\English\\d.xls"},
        {"41VI0100", "e.avi", "C:\\quenbar\\books\\vid\\c01\\English\\e.avi"},
        {"30TB0100", "f.txt", "c01\\English\\f.txt"},
        {"30XX0100", "g.txt", "c01\\English\\g.txt"},
        {"", "h.txt", "c01\\English\\h.txt"},
        {"25AU0100", "..", ""},
        {"25AU0100", "x\\..\\..\\y.wav", ""},
        {"25AU0100", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ClipPath(c.code, "c01", " English ", c.file), c.path) << c.code << c.file;
}

// The worked example: labels of lines 1 to 9, the rest empty.
TEST(LineCodes, TheWorkedExample) {
    PageLines labels, codes;
    const char* given[] = {"", "MC", "Q1", "a)", "A1", "Q2", "A2", "", " SQ ", "Q3"};
    // Index 0 is not a line of the page. The slot in codes holds the title's code, and
    // ResetPageCodes must leave it alone.
    for (int n = 1; n <= 9; ++n) labels[size_t(n)] = given[n];
    codes[0] = "0103:0201";
    ResetPageCodes(labels, codes);
    const QStringList expected = {"01MC0100", "02MC0201", "03XX0101", "04XX0101", "05MC0102",
                                  "06XX0101", "07XX0101", "08SQ0100", "09SQ1601"};
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(codes[size_t(n)], expected[n - 1]) << n;
    for (int n = 10; n <= 24; ++n) EXPECT_EQ(codes[size_t(n)], TwoDigitText(n) + "XX0101");
    // Labels are trimmed in place, so the caller's array changes too.
    EXPECT_EQ(labels[8], "SQ");
    EXPECT_EQ(codes[0], "0103:0201");

    const BlockColours c = ColourBlocks(labels, codes);
    EXPECT_TRUE(c.complete);
    const std::map<int, int32_t> coloured = {{1, kBlockBlue}, {2, kBlockRed}, {3, kBlockRed}, {5, kBlockRed},
                                             {8, kBlockBlue}};
    for (int n = 1; n <= 24; ++n) {
        const auto it = coloured.find(n);
        const std::optional<int32_t> want = n >= 9 ? std::optional<int32_t>(kBlockRed)
                                            : it == coloured.end() ? std::nullopt
                                                                   : std::optional<int32_t>(it->second);
        EXPECT_EQ(c.colour[size_t(n)], want) << n;
    }
}

TEST(LineCodes, EdgeCases) {
    struct Case {
        const char* name;
        std::map<int, const char*> labels;
        std::map<int, const char*> codes;  // lines whose code is not n XX0101
    };
    const Case cases[] = {
        {"all empty", {}, {}},
        {"heading on 24", {{24, "MC"}}, {{24, "24MC0100"}}},
        {"heading on 20", {{20, "TF"}}, {{20, "20TF0500"}}},
        {"two headings", {{3, "MC"}, {4, "SQ"}, {5, "Q1"}}, {{4, "04SQ0100"}, {5, "05SQ2001"}}},
        {"question first", {{2, "Q1"}, {3, "A1"}}, {{2, "02XX0122"}}},
        {"unanswered then question", {{2, "Q1"}, {3, "Q2"}, {4, "A2"}}, {{2, "02XX0101"}, {3, "03XX0121"}}},
        {"answer after heading", {{2, "Q1"}, {4, "ME"}, {6, "A1"}}, {{2, "02ME0419"}, {4, "04ME2100"}}},
        {"unanswered, heading, end", {{2, "Q1"}, {5, "BL"}}, {{2, "02BL2301"}, {5, "05BL2000"}}},
        {"answers before questions", {{1, "A1"}, {2, "A2"}}, {}},
        {"lower case", {{1, "mc"}, {2, "q1"}}, {}},
        {"Q alone, AN heading", {{1, "AN"}, {2, "Q"}, {3, "AS"}, {4, "Q"}},
         {{1, "01AN0100"}, {2, "02AN0101"}, {3, "03AS0100"}, {4, "04AS2101"}}},
        // An answer block opening after its question's codes were complete adds two digits more.
        {"second answer block", {{1, "Q1"}, {2, "A1"}, {3, "Q2"}, {4, "A2"}, {5, "MC"}, {6, "A3"}},
         {{1, "01XX0101"}, {3, "03XX010119"}, {5, "05MC2000"}}},
    };
    for (const Case& c : cases) {
        PageLines labels, codes;
        for (const auto& [n, l] : c.labels) labels[size_t(n)] = l;
        ResetPageCodes(labels, codes);
        for (int n = 1; n <= 24; ++n) {
            const auto it = c.codes.find(n);
            EXPECT_EQ(codes[size_t(n)], it == c.codes.end() ? TwoDigitText(n) + "XX0101" : QString(it->second))
                << c.name << " line " << n;
        }
    }
    PageLines labels, codes;
    ResetPageCodes(labels, codes);
    const BlockColours none = ColourBlocks(labels, codes);
    for (const auto& col : none.colour) EXPECT_FALSE(col.has_value());

    // A block reaching past line 24 stops the colouring there.
    codes[22] = "22MC0500";
    const BlockColours past = ColourBlocks(labels, codes);
    EXPECT_FALSE(past.complete);
    EXPECT_EQ(past.colour[24], kBlockBlue);
}

TEST(LineCodes, TwoDigitText) {
    const std::pair<int, const char*> cases[] = {{0, "00"}, {9, "09"}, {10, "10"}, {24, "24"}};
    for (const auto& [n, t] : cases) EXPECT_EQ(TwoDigitText(n), t);
}

TEST_F(BookPagesTest, PageCodeOfTheSelection) {
    SelectionModel& sel = context->selection();
    QString code = "kept";
    EXPECT_EQ(MakeBookPageCode(sel, 7, code), 1);  // no class chosen
    EXPECT_EQ(code, "kept");
    EXPECT_EQ(dialogs->messages(), QStringList{"Enter Class"});
    // Each entry becomes four digits, its place and then its trailing number: place 12 with number
    // 7 gives 1207. An empty box gives just 00. The page number is filled up to four digits but
    // never shortened, so 12345 keeps all five.
    const struct {
        QString cls, sub, les, menu;
        int32_t number;
        const char* code;
    } cases[] = {
        {item(1, "3rd Play Group", 3), item(2, "English", 1), item(1, "Lesson 5", 5), item(1, "Menu", 2), 7,
         "0103:0201:0105:0102:0007"},
        {item(12, "1st Class", 7), item(1, "English", 12), "", "", 12, "1207:0112:00:00:0012"},
        {item(1, "1st Class", 6), "", "", "", 123, "0106:00:00:00:0123"},
        {item(1, "1st Class", 6), "", "", "", 12345, "0106:00:00:00:12345"},
    };
    for (const auto& c : cases) {
        sel.setItem(1, c.cls);
        sel.setItem(2, c.sub);
        sel.setItem(3, c.les);
        sel.setItem(4, c.menu);
        EXPECT_EQ(MakeBookPageCode(sel, c.number, code), 0);
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(BookPagesTest, MediaOfTheQuestionMenus) {
    // Kinds 48 to 52 have media and set the flag to 1 even when no placeholder is wanted. In that
    // case the name is left alone. The neighbours 47 and 53 mark both ends of the range.
    const struct {
        int16_t kind;
        uint8_t want;
        uint8_t media;
        const char* name;
    } kinds[] = {{48, 1, 1, "xxxxxxxx.wav"}, {49, 1, 1, "xxxxxxxx.pdf"}, {50, 1, 1, "xxxxxxxx.jpg"},
                 {51, 1, 1, "xxxxxxxx.xls"}, {52, 1, 1, "xxxxxxxx.avi"}, {52, 0, 1, "own.avi"},
                 {47, 1, 0, "own.avi"},      {53, 1, 0, "own.avi"}};
    for (auto k : kinds) {
        QString name = "own.avi";
        // Starts at a value the routine does not produce, so the check proves that the flag was
        // written.
        uint8_t media = 9;
        EXPECT_EQ(ClipPlaceholder(k.kind, k.want, media, name), 0);
        EXPECT_EQ(media, k.media) << k.kind;
        EXPECT_EQ(name, k.name) << k.kind;
    }

    lessonInUse();
    QString cls = class6(), sub = english(), les = item(1, "Lesson 1", 1), folder;
    EXPECT_EQ(MediaFolderPath(context->fileList(), 48, cls, sub, les, folder), 0);
    EXPECT_EQ(folder, "C:\\quenbar\\1Audios\\1. 1st Class\\1. English\\1. Lesson 1\\");
    // The call replaces the three list entries with their shown names, without the padding and
    // trailing number. They must therefore be set afresh before each further call, as below.
    EXPECT_EQ(cls, "1. 1st Class");
    EXPECT_EQ(sub, "1. English");
    EXPECT_EQ(les, "1. Lesson 1");
    cls = class6();
    sub = english();
    les = lesson1();
    EXPECT_EQ(MediaFolderPath(context->fileList(), 53, cls, sub, les, folder), 1);
    EXPECT_EQ(folder, "NotFound");
    // A shown name that would not stay one folder gives no path.
    cls = item(1, "1st/../Class", 6);
    sub = english();
    les = lesson1();
    EXPECT_EQ(MediaFolderPath(context->fileList(), 50, cls, sub, les, folder), 1);
    EXPECT_EQ(folder, "NotFound");
}
