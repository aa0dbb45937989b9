/*
 * Checks the byte layouts of the suite's records by encoding and decoding them in memory. Expected
 * bytes are spelled out by hand, so a moved offset or changed width shows up even when encode and
 * decode still agree with each other. Patterned input covers the reverse path: what was read must
 * come back byte for byte, including bytes the test has no field for. The last test covers how
 * question numbers become digits.
 */
#include "writtencount.h"
#include "fixture.h"
#include "suite/suiterecords.h"

#include <gtest/gtest.h>

TEST(SuiteRecordLayout, AnErrorReportLineIsSerialLabelMessageAndBlankTail) {
    ErrorReportRecord r;
    r.Serial = 258;
    r.Label = QStringLiteral("S.No:2:S.No:1:");
    r.Message = QStringLiteral("pop_new_pno");
    r.Tail = QString();
    // Numbers lie low byte first, so 258 (0x0102) begins 02 01. The label's 14 characters get 6
    // blanks to fill 20, and 4 + 20 + 100 + 26 makes the 150 bytes.
    const QByteArray expected = QByteArray("\x02\x01\x00\x00", 4) + QByteArray("S.No:2:S.No:1:      ") +
                                QByteArray("pop_new_pno").leftJustified(100, ' ') + QByteArray(26, ' ');
    EXPECT_EQ(r.encode(), expected);
    // A text set to empty encodes as blanks, like Tail above, but a record nobody has filled stays
    // all zero bytes.
    EXPECT_EQ(ErrorReportRecord().encode(), QByteArray(150, '\0'));

    // Record 1 is read and written back with only its serial changed.
    const QByteArray first = patternedBytes(150);
    ErrorReportRecord head = ErrorReportRecord::decode(first);
    EXPECT_EQ(head.encode(), first);
    head.Serial = 7;
    EXPECT_EQ(head.encode(), QByteArray("\x07\x00\x00\x00", 4) + first.mid(4));
    // A long message is cut at its width.
    r.Message = QString(150, u'x');
    EXPECT_EQ(r.encode().mid(24, 100), QByteArray(100, 'x'));
    EXPECT_EQ(r.encode().size(), 150);
}

TEST(SuiteRecordLayout, AQuestionIndexHeadKeepsEveryByteButTheCount) {
    const QByteArray index = patternedBytes(300);
    QuestionIndexHead h = QuestionIndexHead::decode(index);
    EXPECT_EQ(h.encode(), index);
    h.QuestionCount = 13;
    // The count occupies bytes 82 and 83, so the untouched rest resumes at 84.
    EXPECT_EQ(h.encode(), index.left(82) + QByteArray("\x0d\x00", 2) + index.mid(84));

    // A head cut right after its count still yields it, and no bytes at all yield zero.
    const QByteArray counted = QByteArray(82, ' ') + QByteArray("\xff\x7f", 2);
    EXPECT_EQ(QuestionIndexHead::decode(counted).QuestionCount, 32767);
    EXPECT_EQ(QuestionIndexHead::decode(QByteArray()).QuestionCount, 0);
}

TEST(SuiteRecordLayout, AQuestionIndexRecordKeepsEveryByteAndPlacesItsFields) {
    const QByteArray stored = patternedBytes(300);
    EXPECT_EQ(QuestionIndexRecord::decode(stored).encode(), stored);

    QuestionIndexRecord r;
    r.QNo = 7;
    r.TotalLen = 0x01020304;
    r.Count = 12;
    r.InUse = 1;
    r.ExamSlots[51] = 1;
    r.WeeklySlots[0] = 1;
    r.Status = QStringLiteral("NotStudied");
    r.ImpMark = QStringLiteral("1");
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 300);
    // Offsets count from the record's start. TotalLen shows the byte order, 0x01020304 being
    // stored as 04 03 02 01, and Status shows blank padding after its 10 letters.
    const struct { int offset; QByteArray bytes; } fields[] = {
        {0, QByteArray("\x07\x00", 2)},          {66, QByteArray("\x04\x03\x02\x01", 4)},
        {82, QByteArray("\x0c\x00", 2)},         {137, QByteArray("\x01", 1)},
        {186, QByteArray("\x01", 1)},            {238, QByteArray("NotStudied     ")},
        {268, QByteArray("\x01\x00", 2)},        {299, QByteArray("1")},
    };
    for (const auto& f : fields) EXPECT_EQ(b.mid(f.offset, f.bytes.size()), f.bytes) << f.offset;
    const QuestionIndexRecord back = QuestionIndexRecord::decode(b);
    EXPECT_EQ(back.QNo, 7);
    EXPECT_EQ(writtenCount(back, QuestionIndexRecord::oCount, 2), 12);
    EXPECT_EQ(back.InUse, 1);
    EXPECT_EQ(back.ImpMark, QStringLiteral("1"));
}

TEST(SuiteRecordLayout, AQuestionTextRecordIsItsTextsBetweenLengthsThenEndMarkAndFiller) {
    QuestionTextRecord r;
    r.QNo = 7;
    r.Heading = QStringLiteral("1. Short");
    r.Question = QStringLiteral("Why?\r\nSay");
    r.Answer = QString();
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), r.totalLength());
    // The fixed 19 bytes are five 2-byte numbers (marker, question number, three text lengths),
    // the 5 dashes and 4 zero bytes. With texts of 8, 9 and 0 that makes 36.
    EXPECT_EQ(r.totalLength(), 8 + 9 + 0 + 19);
    EXPECT_EQ(b.left(6), QByteArray("\x01\x00\x07\x00\x08\x00", 6));
    EXPECT_EQ(b.mid(6, 8), QByteArray("1. Short"));
    EXPECT_EQ(b.mid(14, 2), QByteArray("\x09\x00", 2));
    EXPECT_EQ(b.mid(25, 2), QByteArray("\x00\x00", 2));
    EXPECT_EQ(b.mid(27, 5), QByteArray("-----"));
    EXPECT_EQ(b.right(4), QByteArray(4, '\0'));

    const QuestionTextRecord back = QuestionTextRecord::decode(b);
    EXPECT_EQ(back.TextMarker, 1);
    EXPECT_EQ(back.QNo, 7);
    EXPECT_EQ(back.Heading, r.Heading);
    EXPECT_EQ(back.Question, r.Question);
    EXPECT_EQ(back.Answer, QString());
}

TEST(SuiteRecordLayout, AShortQuestionTextRecordDecodesWhatIsThere) {
    QuestionTextRecord r;
    r.QNo = 3;
    r.Heading = QStringLiteral("Head");
    r.Question = QStringLiteral("Question text");
    const QByteArray whole = r.encode();
    // The heading lies at 6 to 9, the question's length at 10 and its text from 12. The cuts
    // therefore fall inside the marker, the number, the heading's length, the heading, the
    // question's length and the question.
    for (int cut : {0, 1, 3, 5, 8, 11, 20}) {
        const QuestionTextRecord part = QuestionTextRecord::decode(whole.left(cut));
        EXPECT_LE(part.Heading.size(), 4) << cut;
        EXPECT_LE(part.Question.size(), 13) << cut;
    }
    EXPECT_EQ(QuestionTextRecord::decode(whole.left(10)).Heading, QStringLiteral("Head"));
}

TEST(SuiteRecordLayout, QuestionNumbersTakeThreeDigitsFromOneToNinetyNine) {
    const std::pair<int, const char*> cases[] = {{1, "001"}, {9, "009"}, {10, "010"}, {99, "099"},
                                                 {100, "100"}, {999, "999"}, {0, "0"}, {-3, "-3"}};
    // Only 1 to 99 are padded; zero and negative numbers keep their plain form.
    for (const auto& [n, text] : cases) EXPECT_EQ(QuestionNoDigits(n), QString::fromLatin1(text)) << n;
}
