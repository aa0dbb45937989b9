/*
 * Pins the byte layout of the list, heading, lesson title and time-table records, then the item
 * texts that carry a set, a name and a row. Layout tests either fill fields and compare slices of
 * the encoded bytes with hand-made ones, or decode patterned bytes and expect the same bytes back.
 * The blanking tests lean on that round trip: they start from a patterned record and compare the
 * bytes left alone with a copy taken beforehand. Tests that need the configuration table or the
 * recorded messages run on the ListsTest fixture; the plain ones share no state.
 */
#include "writtencount.h"
#include "lists/bookpath.h"
#include "lists/listrecords.h"
#include "lists/treerecords.h"
#include "listsupport.h"
#include "platform/recordfile.h"
#include "suite/appcontext.h"

#include <gtest/gtest.h>

using namespace plat;

namespace {
// Builds the expected bytes by hand, low byte first, so the layout checks do not depend on the
// encoder they test. 53 gives 0x35 0x00; bits above the sixteenth are dropped.
QByteArray le16(int v) {
    QByteArray b(2, '\0');
    b[0] = char(v & 0xff);
    b[1] = char((v >> 8) & 0xff);
    return b;
}
} // namespace

// ---- layouts -----------------------------------------------------------------

TEST(ListRecordLayout, FieldsLandAtTheirOffsets) {
    // Neighbouring fields get different values, so two swapped fields would fail. The offsets add
    // up without gaps: the name fills 2 to 31, six flags 36 to 47, the code 54 to 73 and the tail
    // 76 to 99, which makes 100 bytes.
    ListRecord r;
    r.Row = 53;
    r.Name = QStringLiteral("1st Class");
    r.ParentRow = 6;
    r.SetNo = 2;
    r.Flags = {1, 2, 3, 4, 5, 6};
    r.Selected = 1;
    r.Drive = QStringLiteral("D:");
    r.ListSize = 55;
    r.Code = QStringLiteral("c01");
    r.NumSets = 3;
    r.Tail = QByteArray(24, '\x7f');
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 100);
    EXPECT_EQ(b.mid(0, 2), le16(53));
    // Text shorter than its field is filled with spaces, not zeros: 9 letters and 21 spaces make
    // 30.
    EXPECT_EQ(b.mid(2, 30), QByteArray("1st Class") + QByteArray(21, ' '));
    EXPECT_EQ(b.mid(32, 2), le16(6));
    EXPECT_EQ(b.mid(34, 2), le16(2));
    // The last flag, i = 5, sits at 36 + 10 = 46 and ends just where Selected begins at 48.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b.mid(36 + 2 * i, 2), le16(i + 1));
    EXPECT_EQ(b.mid(48, 2), le16(1));
    EXPECT_EQ(b.mid(50, 2), QByteArray("D:"));
    EXPECT_EQ(b.mid(52, 2), le16(55));
    EXPECT_EQ(b.mid(54, 20), QByteArray("c01") + QByteArray(17, ' '));
    EXPECT_EQ(b.mid(74, 2), le16(3));
    EXPECT_EQ(b.mid(76, 24), QByteArray(24, '\x7f'));
}

// This layout agrees with ListRecord up to byte 54, then parts from it: the code is 10 bytes wide
// instead of 20, so NumSets lies at 64, not 74. Reading a file with the wrong layout would take
// the number of sets from other bytes.
TEST(ListRecordLayout, SubjectFieldsLandAtTheirOffsets) {
    SubjectListRecord r;
    r.Row = 7;
    r.Name = QStringLiteral("Lesson 7");
    r.ParentRow = 7;
    r.SetNo = 1;
    r.Selected = 1;
    r.Drive = QStringLiteral("C:");
    r.ListSize = 52;
    r.Code = QStringLiteral("x");
    r.NumSets = 4;
    r.Flag7 = 1;
    r.FolderCode = QStringLiteral("les07");
    r.SecondCode = QStringLiteral("two");
    r.MenuCode = QStringLiteral("mnu05");
    r.Tail = QByteArray("zz");
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 100);
    EXPECT_EQ(b.mid(0, 2), le16(7));
    EXPECT_EQ(b.mid(2, 30), QByteArray("Lesson 7") + QByteArray(22, ' '));
    EXPECT_EQ(b.mid(32, 2), le16(7));
    EXPECT_EQ(b.mid(34, 2), le16(1));
    EXPECT_EQ(b.mid(48, 2), le16(1));
    EXPECT_EQ(b.mid(50, 2), QByteArray("C:"));
    EXPECT_EQ(b.mid(52, 2), le16(52));
    EXPECT_EQ(b.mid(54, 10), QByteArray("x") + QByteArray(9, ' '));
    EXPECT_EQ(b.mid(64, 2), le16(4));
    EXPECT_EQ(b.mid(66, 2), le16(1));
    EXPECT_EQ(b.mid(68, 10), QByteArray("les07     "));
    EXPECT_EQ(b.mid(78, 10), QByteArray("two       "));
    EXPECT_EQ(b.mid(88, 10), QByteArray("mnu05     "));
    // Three texts of 10 bytes from 68 end at 98, which leaves a tail of two bytes to complete the
    // 100.
    EXPECT_EQ(b.mid(98, 2), QByteArray("zz"));
}

TEST(ListRecordLayout, DecodeReadsTheOffsetsAndEveryByteSurvivesARoundTrip) {
    const QByteArray bytes = patternedBytes(100);
    const ListRecord l = ListRecord::decode(bytes);
    EXPECT_EQ(l.Row, getI16(bytes, 0));
    EXPECT_EQ(l.ParentRow, getI16(bytes, 32));
    // The count is fetched by offset and width rather than from a field, and must match the two
    // bytes at 52. The heading's count below is fetched the same way but is four bytes wide.
    EXPECT_EQ(writtenCount(l, ListHead::oListSize, 2), getI16(bytes, 52));
    EXPECT_EQ(l.NumSets, getI16(bytes, 74));
    // Comparing the whole record also covers what is not checked singly above, such as the flags,
    // the code and the tail.
    EXPECT_EQ(l.encode(), bytes);

    const SubjectListRecord s = SubjectListRecord::decode(bytes);
    EXPECT_EQ(s.NumSets, getI16(bytes, 64));
    EXPECT_EQ(s.Flag7, getI16(bytes, 66));
    EXPECT_EQ(s.FolderCode, getText(bytes, 68, 10));
    EXPECT_EQ(s.MenuCode, getText(bytes, 88, 10));
    EXPECT_EQ(s.encode(), bytes);

    const QByteArray h = patternedBytes(600);
    const HeadingRecord hr = HeadingRecord::decode(h);
    EXPECT_EQ(writtenCount(hr, HeadingRecord::oCount, 4), getI32(h, 0));
    EXPECT_EQ(hr.FontSize, getI16(h, 520));
    EXPECT_EQ(hr.encode(), h);
}

TEST(ListRecordLayout, ANewRecordIsAllZeroAndALongNameIsCutAtThirty) {
    // A text never assigned is written as zero bytes, while an assigned one is filled with spaces.
    // A new record therefore differs from a blanked one, whose name is 30 spaces.
    EXPECT_EQ(ListRecord().encode(), QByteArray(100, '\0'));
    EXPECT_EQ(SubjectListRecord().encode(), QByteArray(100, '\0'));
    EXPECT_EQ(HeadingRecord().encode(), QByteArray(600, '\0'));
    ListRecord r;
    r.Name = QStringLiteral("A name that is far longer than thirty characters");
    EXPECT_EQ(r.encode().mid(2, 30), QByteArray("A name that is far longer than"));
    // ParentRow follows the name directly, so its zeros prove that the cut name did not spill
    // over.
    EXPECT_EQ(r.encode().mid(32, 2), QByteArray(2, '\0'));
}

TEST(ListRecordLayout, TheHeadIsTheFirstFiftyFourBytesOfBothLayouts) {
    ListHead h;
    h.Row = 53;
    h.Name = QStringLiteral("English");
    h.ParentRow = 1;
    h.SetNo = 2;
    h.Flags = {1, 0, 1, 0, 1, 0};
    h.Selected = 1;
    h.Drive = QStringLiteral("D:");
    h.ListSize = 53;
    // The head is 2 + 30 + 2 + 2 + 12 + 2 + 2 + 2 = 54 bytes, ending with the list size. The
    // layouts differ only after that, so a head can be read or written without knowing which one
    // the file uses.
    QByteArray expected = le16(53) + QByteArray("English") + QByteArray(23, ' ') + le16(1) + le16(2);
    for (int f : {1, 0, 1, 0, 1, 0}) expected += le16(f);
    expected += le16(1) + QByteArray("D:") + le16(53);
    EXPECT_EQ(h.encode(), expected);

    // Written over a record of either layout, the head leaves the bytes after it alone.
    const QByteArray record = patternedBytes(100);
    EXPECT_EQ(h.encodeOver(record), expected + record.mid(54));
    // NumSets lies past byte 54 in both layouts, at 74 or at 64, so rewriting the head must not
    // change it in either.
    EXPECT_EQ(ListRecord::decode(h.encodeOver(record)).NumSets, getI16(record, 74));
    EXPECT_EQ(SubjectListRecord::decode(h.encodeOver(record)).NumSets, getI16(record, 64));
    EXPECT_EQ(ListHead::decode(record).encodeOver(record), record);
    EXPECT_EQ(ListHead::decode(record).encode(), record.left(54));
    // A short record grows to the head's length.
    EXPECT_EQ(ListHead().encodeOver(QByteArray("ab")), QByteArray(54, '\0'));
}

// ---- lesson title files and time-table days ------------------------------------

TEST(TreeRecordLayout, LessonTitleFilesAsANewTitleWritesThem) {
    LessonTitleLengthRecord length;
    length.TitleRecords = 1;
    length.TitleLength = 17;
    // Two counts of two bytes and eight reserved bytes make a record of 12.
    EXPECT_EQ(length.encode(), le16(1) + le16(17) + QByteArray(8, '\0'));

    LessonTitleRecord title;
    title.Count = 17;
    title.Title = QStringLiteral("Enter Lesson Name");
    // A title record is ten bytes longer than its title: four before it for two numbers and six
    // after it. 17 letters give 27.
    EXPECT_EQ(LessonTitleRecord::recordLength(17), 27);
    EXPECT_EQ(title.encode(), le16(0) + le16(17) + QByteArray("Enter Lesson Name") + QByteArray(6, '\0'));

    LessonTitleRecord empty;
    // With no title only the ten fixed bytes remain, the shortest record the round trip below
    // tries.
    EXPECT_EQ(empty.encode(), QByteArray(10, '\0'));
}

TEST(TreeRecordLayout, ATitleRecordTakesItsWidthFromItsLength) {
    // The count may claim more than the record holds: it is read as stored.
    const QByteArray b = le16(0) + le16(40) + QByteArray("Short") + QByteArray(6, '\x7f');
    // The record is 4 + 5 + 6 = 15 bytes, so the title is 15 - 10 = 5 wide whatever the count
    // says. Trusting the count of 40 would read past the end.
    const LessonTitleRecord r = LessonTitleRecord::decode(b);
    EXPECT_EQ(r.Count, 40);
    EXPECT_EQ(r.Title, QStringLiteral("Short"));
    EXPECT_EQ(r.Tail, QByteArray(6, '\x7f'));
    // The lengths stand for titles of 0, 1, 17 and 300 bytes, so the empty title and the
    // one-letter title are both tried.
    for (int length : {10, 11, 27, 310}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(LessonTitleRecord::decode(patternedBytes(length)).encode(), patternedBytes(length));
    }
    EXPECT_EQ(LessonTitleLengthRecord::decode(patternedBytes(12)).encode(), patternedBytes(12));
    // Only four of the twelve bytes are given: a record cut short still yields the fields it
    // holds.
    EXPECT_EQ(LessonTitleLengthRecord::decode(le16(1) + le16(12)).TitleLength, 12);
}

TEST(TreeRecordLayout, ATimeTableDayLeadsWithItsNumber) {
    // Only the first two bytes are interpreted; what follows is carried unchanged at whatever
    // length it has.
    const QByteArray day = le16(3) + QByteArray("periods");
    const TimeTableDayRecord r = TimeTableDayRecord::decode(day);
    EXPECT_EQ(r.DayNo, 3);
    EXPECT_EQ(r.Rest, QByteArray("periods"));
    EXPECT_EQ(r.encode(), day);
    EXPECT_EQ(TimeTableDayRecord::decode(patternedBytes(2000)).encode(), patternedBytes(2000));
    // An empty record reads as day 0 instead of failing.
    EXPECT_EQ(TimeTableDayRecord::decode(QByteArray()).DayNo, 0);
}

// ---- chosen entries ---------------------------------------------------------------

TEST(BookPathParsing, ItemTextsAreReadOnce) {
    // The set is the number before the first dot and the row is the number at the end, so digits
    // inside a name, as in "1st Class", count for neither. A text without these numbers gives 0
    // for both, and RowDigits tells a clean row from one such as "5x".
    const struct { const char* text; int16_t row, set; bool rowDigits; } rows[] = {
        {"1. 1st Class      6", 6, 1, true},
        {"12. Lesson 40  40", 40, 12, true},
        {"Add/Remove", 0, 0, false},
        {"", 0, 0, false},
        {"2. Hindi 5x", 5, 2, false},  // a row is read from it, but it is no whole number
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.text);
        const BookItem i = BookItem::from(QString::fromLatin1(c.text));
        EXPECT_EQ(i.Text, QString::fromLatin1(c.text));
        EXPECT_EQ(i.Row, c.row);
        EXPECT_EQ(i.Set, c.set);
        EXPECT_EQ(i.RowDigits, c.rowDigits);
    }
    SelectionRecord s;
    s.Class = QStringLiteral("1. 1st Class 6");
    s.Subject = QStringLiteral("3. English 1");
    s.Lesson = QStringLiteral("2. Lesson 1 1");
    s.Menu = QStringLiteral("1. Blanks 5");
    // The four chosen texts are parsed independently; one number is checked in each, alternating
    // between row and set, and the menu's text must be kept as it was.
    const BookPath p = BookPath::from(s);
    EXPECT_EQ(p.Class.Row, 6);
    EXPECT_EQ(p.Subject.Set, 3);
    EXPECT_EQ(p.Lesson.Set, 2);
    EXPECT_EQ(p.Menu.Row, 5);
    EXPECT_EQ(p.Menu.Text, s.Menu);
}

// ---- blanking ----------------------------------------------------------------

TEST(ListRecordBlanking, ClearListRecordKeepsCodeSetsAndTail) {
    // Starting from patterned bytes makes a kept field distinguishable from one that was blanked.
    ListRecord r = ListRecord::decode(patternedBytes(100));
    const QByteArray before = r.encode();
    EXPECT_EQ(ClearListRecord(r), 0);
    const QByteArray b = r.encode();
    EXPECT_EQ(b.mid(0, 2), le16(0));
    EXPECT_EQ(b.mid(2, 30), QByteArray(30, ' '));
    // The 18 zero bytes are the parent row, set number, six flags and Selected, running from 32 up
    // to the drive at 50.
    EXPECT_EQ(b.mid(32, 2 + 2 + 12 + 2), QByteArray(18, '\0'));
    EXPECT_EQ(b.mid(50, 2), QByteArray("C:"));
    EXPECT_EQ(b.mid(52, 2), le16(52));
    EXPECT_EQ(b.mid(54), before.mid(54));  // code, number of sets and tail as they were
}

// Blanking differs from ListRecord's: Row and ParentRow become 1 rather than 0, the flags
// alternate 1 and 0, and the code, number of sets, Flag7 and folder code are reset too. Only the
// second code, menu code and tail, from byte 78 on, survive.
TEST(ListRecordBlanking, ClearSubjectListRecordKeepsTheLastThreeFields) {
    SubjectListRecord r = SubjectListRecord::decode(patternedBytes(100));
    const QByteArray before = r.encode();
    EXPECT_EQ(ClearSubjectListRecord(r), 0);
    const QByteArray b = r.encode();
    EXPECT_EQ(b.mid(0, 2), le16(1));
    EXPECT_EQ(b.mid(2, 30), QByteArray(30, ' '));
    EXPECT_EQ(b.mid(32, 2), le16(1));
    EXPECT_EQ(b.mid(34, 2), le16(0));
    EXPECT_EQ(b.mid(36, 12), le16(1) + le16(0) + le16(1) + le16(0) + le16(1) + le16(0));
    EXPECT_EQ(b.mid(48, 2), le16(0));
    EXPECT_EQ(b.mid(50, 2), QByteArray("C:"));
    EXPECT_EQ(b.mid(52, 2), le16(52));
    EXPECT_EQ(b.mid(54, 10), QByteArray(10, ' '));
    EXPECT_EQ(b.mid(64, 2), le16(0));
    EXPECT_EQ(b.mid(66, 2), le16(1));
    EXPECT_EQ(b.mid(68, 10), QByteArray(10, ' '));
    EXPECT_EQ(b.mid(78), before.mid(78));
}

TEST(ListRecordBlanking, ClearHeadingRecordKeepsTheReservedBytes) {
    HeadingRecord r = HeadingRecord::decode(patternedBytes(600));
    const QByteArray before = r.encode();
    EXPECT_EQ(ClearHeadingRecord(r), 0);
    const QByteArray b = r.encode();
    // The first eight bytes become zero and the texts up to 518 become spaces. The font is not
    // emptied but set back to Times New Roman at size 12, and the 48 bytes from 552 are kept.
    EXPECT_EQ(b.mid(0, 8), QByteArray(8, '\0'));
    EXPECT_EQ(b.mid(8, 510), QByteArray(510, ' '));
    EXPECT_EQ(b.mid(518, 2), le16(0));
    EXPECT_EQ(b.mid(520, 2), le16(12));
    EXPECT_EQ(b.mid(522, 30), QByteArray("Times New Roman") + QByteArray(15, ' '));
    EXPECT_EQ(b.mid(552), before.mid(552));
}

// ---- item texts -----------------------------------------------------------------

class ItemTextTest : public ListsTest {};

TEST_F(ItemTextTest, ItemTextsAreBuiltAndReadBack) {
    const struct { int set; const char* name; int row; int blanks; const char* head; const char* tail; int16_t set2; } rows[] = {
        {1, "UKG", 5, 70, "1. UKG", "5", 1},
        {2, "1st Class", 6, 70, "2. 1st Class", "6", 2},
        {12, "Lesson 40", 40, 70, "12. Lesson 40", "40", 12},
        {99, "English", 1, 70, "99. English", "1", 99},
        {1, "  Hindi  ", 5, 50, "1. Hindi", "5", 1},   // trimmed name, exam-preparation blanks
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.name);
        // Rows with 70 blanks take the width from the configuration table, so they also pin the
        // fixture's setting at 70; the row with 50 passes its width directly.
        const QString t = c.blanks == 70 ? IndexedItem(int16_t(c.set), QString::fromLatin1(c.name), int16_t(c.row),
                                                                      ItemBlanks(context->fileAidTable()))
                                          : IndexedItem(int16_t(c.set), QString::fromLatin1(c.name), int16_t(c.row), c.blanks);
        EXPECT_EQ(t, QString::fromLatin1(c.head) + QString(c.blanks, u' ') + QString::fromLatin1(c.tail));
        // The text must give back the numbers it was built from: "12. Lesson 40", 70 blanks and
        // "40" read as row 40 and set 12.
        EXPECT_EQ(ItemRow(t), c.row);
        EXPECT_EQ(ItemSet(t), c.set2);
        EXPECT_EQ(TwoDigits(ItemSet(t)), c.set < 10 ? QStringLiteral("0%1").arg(c.set) : QString::number(c.set));
    }
    EXPECT_EQ(ItemRow(QStringLiteral("Add/Remove")), 0);
    EXPECT_EQ(ItemSet(QStringLiteral("Add/Remove")), 0);
    EXPECT_EQ(TwoDigits(0), QStringLiteral("00"));
}

TEST_F(ItemTextTest, BlanksComeFromConfigurationRow34) {
    FileAidTable& aid = context->fileAidTable();
    // The table is read again at each ItemBlanks call, so a changed setting takes effect at once.
    // With 3 the row stands three spaces after the name; with no text there are no blanks and name
    // and row touch.
    aid.setTxtrecl(34, QStringLiteral("3"));
    EXPECT_EQ(IndexedItem(1, QStringLiteral("UKG"), 5, ItemBlanks(aid)), QStringLiteral("1. UKG   5"));
    aid.setTxtrecl(34, QString());
    EXPECT_EQ(IndexedItem(1, QStringLiteral("UKG"), 15, ItemBlanks(aid)), QStringLiteral("1. UKG15"));
}

TEST(ItemTextHelpers, NumberedItemAndDropLastTwo) {
    // The text is changed in place: outer spaces are trimmed first, then the set number and a dot
    // are put in front.
    QString t = QStringLiteral("  1st Class ");
    EXPECT_EQ(NumberedItem(t, 2), 0);
    EXPECT_EQ(t, QStringLiteral("2. 1st Class"));

    // Outer spaces are trimmed before the last two characters go, so "  ab  " ends empty, but not
    // afterwards: "1. UKG  5" keeps one space at its end. A text shorter than two characters is
    // left as it is and 1 is returned.
    const struct { const char* in; int16_t result; const char* out; } rows[] = {
        {"ab", 0, ""}, {"a", 1, "a"}, {"1. UKG  5", 0, "1. UKG "}, {"2. Lesson 40", 0, "2. Lesson "}, {"  ab  ", 0, ""},
    };
    for (const auto& c : rows) {
        QString s = QString::fromLatin1(c.in);
        EXPECT_EQ(DropLastTwo(s), c.result) << c.in;
        EXPECT_EQ(s, QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(ItemTextHelpers, AppendTwoDigitsMakesFourDigitPieces) {
    // The number is filled to two digits but not cut, so 123 stays whole. A head such as "5."
    // loses its dot and gains a leading zero: "5." and 3 give "0503".
    const struct { const char* in; int16_t n; const char* out; const char* head; } rows[] = {
        {"5.", 3, "0503", "05"}, {"", 7, "07", ""}, {"12", 45, "1245", "12"}, {"5.", 123, "05123", "05"}, {" 7", 0, "700", " 7"},
    };
    for (const auto& c : rows) {
        QString s = QString::fromLatin1(c.in);
        EXPECT_EQ(AppendTwoDigits(s, c.n), 0);
        EXPECT_EQ(s, QString::fromLatin1(c.out)) << c.in;
        // The second form writes to a separate text, yet may still change its head: "5." becomes
        // "05", while " 7" keeps its space there although the joined text drops it.
        QString head = QString::fromLatin1(c.in), out;
        EXPECT_EQ(AppendTwoDigitsTo(head, c.n, out), 0);
        EXPECT_EQ(out, QString::fromLatin1(c.out)) << c.in;
        EXPECT_EQ(head, QString::fromLatin1(c.head)) << c.in;
    }
}

TEST(ItemTextHelpers, FormatPeriodsJoinsPairs) {
    QString out;
    // Eight periods form four pairs, filled to two digits and parted by colons; the ninth is added
    // as it is, so 9 stays "9" and 250 keeps its three digits.
    EXPECT_EQ(FormatPeriods({1, 2, 3, 4, 5, 6, 7, 8, 9}, out), 0);
    EXPECT_EQ(out, QStringLiteral("0102:0304:0506:0708:9"));
    FormatPeriods({10, 11, 12, 13, 14, 15, 16, 17, 250}, out);
    EXPECT_EQ(out, QStringLiteral("1011:1213:1415:1617:250"));
}

TEST_F(ItemTextTest, ASetAbove99IsRefused) {
    // True means refused, and the message is shown by the call itself. 99 is the last set accepted
    // and passes silently.
    EXPECT_FALSE(RefuseSetAbove99(99));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(RefuseSetAbove99(100));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Maximum 99 Sets Only")});
}
