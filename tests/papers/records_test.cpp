/*
 * Checks the stored byte layout of papers, their texts and their headings, by encoding records and
 * comparing bytes, and by decoding bytes and encoding them again. The first two have a fixed
 * length, while headings grow with their texts and can be refused when decoded.
 */
#include "fixture.h"
#include "papers/paperrecords.h"
#include "platform/recordfile.h"

#include <gtest/gtest.h>

TEST(PaperRecordLayout, EveryByteOfAStoredPaperComesBackWhole) {
    const struct { int length; QByteArray (*roundTrip)(const QByteArray&); } records[] = {
        {6400, [](const QByteArray& b) { return PaperRecord::decode(b).encode(); }},
        {4050, [](const QByteArray& b) { return PaperTextRecord::decode(b).encode(); }},
    };
    for (const auto& r : records) {
        // Patterned bytes go through every field, so a gap, an overlap or a text conversion that
        // loses bytes would show. Empty input must still give a full-length record of zeros.
        const QByteArray stored = patternedBytes(r.length);
        EXPECT_EQ(r.roundTrip(stored), stored) << r.length;
        EXPECT_EQ(r.roundTrip(QByteArray()), QByteArray(r.length, '\0')) << r.length;
    }
}

TEST(PaperRecordLayout, FieldsLieAtTheirOffsetsAndCellsColumnByColumn) {
    PaperRecord r;
    r.PaperNo = 302;
    r.SubjectSetNo = 3;
    r.ExamDate = QStringLiteral("03-06-2024");
    r.TypeCode[16] = QStringLiteral("QT");
    r.Cell(0, 1) = QStringLiteral("Glossary");
    r.Cell(25, 17) = QStringLiteral("135");
    r.Cell(1, 2) = QStringLiteral("0AZ");
    r.ExamName = QStringLiteral("Unit Test");
    r.HeadingRecordLength = 10000;
    r.HeadingLength[19] = 14;
    r.MenuNumbers[25] = QStringLiteral("0507");
    r.ReservedText = QByteArray(30, '\x7f');
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 6400);
    // Numbers are stored low byte first: 302 is 0x012E, hence 2E 01. A cell takes 10 bytes and the
    // row runs fastest within 26 rows, so Cell(1, 2) lies 26 + 1 cells after Cell(0, 1). Texts are
    // filled up with blanks.
    const struct { int offset; QByteArray bytes; } fields[] = {
        {0, QByteArray("\x2e\x01", 2)},
        {8, QByteArray("\x03\x00", 2)},
        {12, "03-06-2024"},
        {24 + 16 * 2, "QT"},
        {58, "Glossary  "},
        {58 + (16 * 26 + 25) * 10, "135       "},
        {58 + (26 + 1) * 10, "0AZ       "},
        {4508, "Unit Test           "},
        {4528, QByteArray("\x10\x27\x00\x00", 4)},
        {4532 + 18 * 2, QByteArray("\x0e\x00", 2)},
        {4570 + 25 * 68, QByteArray("0507") + QByteArray(64, ' ')},
        {6370, QByteArray(30, '\x7f')},
    };
    for (const auto& f : fields) EXPECT_EQ(b.mid(f.offset, f.bytes.size()), f.bytes) << f.offset;
    EXPECT_EQ(PaperRecord::cellOffset(25, 17), 58 + 441 * 10);
    // Seventeen letters, four times each, make 68 characters, the width of one stored menu entry.
    EXPECT_EQ(MenuNumbersPlaceholder(), QStringLiteral("aaaabbbbccccddddeeeeffffgggghhhhiiiijjjjkkkkllllmmmmnnnnooooppppqqqq"));
}

TEST(PaperRecordLayout, HeadingsAreLengthAndTextWithTenReservedBytes) {
    PaperHeadingsRecord h;
    h.Headings[1] = QStringLiteral("Answer The Following Questions.");
    h.Headings[17] = QStringLiteral("DummyHeading17");
    const QByteArray b = h.encode();
    // The two texts take 31 and 14 bytes; the other 52 are there whatever the texts. The 1F 00
    // before "An" is the first text's length, 31.
    ASSERT_EQ(b.size(), 52 + 31 + 14);
    EXPECT_EQ(b.left(8), QByteArray("\x01\x00\x00\x00\x1f\x00" "An", 8));
    EXPECT_EQ(b.right(10), QByteArray(10, '\0'));

    // Extra bytes after the record do no harm, so it can be read from a longer block.
    const std::optional<PaperHeadingsRecord> back = PaperHeadingsRecord::decode(plat::fitted(b, 200));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Headings[1], h.Headings[1]);
    EXPECT_EQ(back->Headings[17], h.Headings[17]);
    EXPECT_TRUE(back->Headings[2].isEmpty());
    // Bytes that end inside the data are no record.
    EXPECT_FALSE(PaperHeadingsRecord::decode(b.left(b.size() - 1)));
    QByteArray claims = b;
    // The first length now claims 127 bytes where 91 remain after it, so decoding must refuse it
    // and not read past the end.
    claims[4] = '\x7f';
    EXPECT_FALSE(PaperHeadingsRecord::decode(claims));
}
