#include "fixture.h"
#include "suite/suiterecords.h"

#include <gtest/gtest.h>

TEST(SuiteRecordLayout, AnErrorReportLineIsSerialLabelMessageAndBlankTail) {
    ErrorReportRecord r;
    r.Serial = 258;
    r.Label = QStringLiteral("S.No:2:S.No:1:");
    r.Message = QStringLiteral("pop_new_pno");
    r.Tail = QString();
    const QByteArray expected = QByteArray("\x02\x01\x00\x00", 4) + QByteArray("S.No:2:S.No:1:      ") +
                                QByteArray("pop_new_pno").leftJustified(100, ' ') + QByteArray(26, ' ');
    EXPECT_EQ(r.encode(), expected);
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
    EXPECT_EQ(h.encode(), index.left(82) + QByteArray("\x0d\x00", 2) + index.mid(84));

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
    const struct { int offset; QByteArray bytes; } fields[] = {
        {0, QByteArray("\x07\x00", 2)},          {66, QByteArray("\x04\x03\x02\x01", 4)},
        {82, QByteArray("\x0c\x00", 2)},         {137, QByteArray("\x01", 1)},
        {186, QByteArray("\x01", 1)},            {238, QByteArray("NotStudied     ")},
        {268, QByteArray("\x01\x00", 2)},        {299, QByteArray("1")},
    };
    for (const auto& f : fields) EXPECT_EQ(b.mid(f.offset, f.bytes.size()), f.bytes) << f.offset;
    const QuestionIndexRecord back = QuestionIndexRecord::decode(b);
    EXPECT_EQ(back.QNo, 7);
    EXPECT_EQ(back.Count, 12);
    EXPECT_EQ(back.InUse, 1);
    EXPECT_EQ(back.ImpMark, QStringLiteral("1"));
}
