/*
 * Pins the byte layout of the 7200-byte word record and the small rules around it: the defaults of
 * a new word, the letter and folder conversions, the naming of letter files and the comparison of
 * headwords. The layout tests build the expected bytes by hand at literal offsets and compare them
 * with what encode() gives, so a field that moves or changes width fails even where reading and
 * writing still agree with each other. The other tests are tables of inputs and results, several
 * of which also check that a refused input leaves its arguments alone.
 */
#include "dictionary/dictrecords.h"
#include "dictionary/mdicfile.h"
#include "dictsupport.h"
#include "platform/textcodec.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {
// Writes raw little-endian values and texts at the offsets the file format gives.
struct Bytes {
    // Starts as zero bytes, so whatever a test does not write is expected to be zero. num copies
    // with memcpy because fields lie at odd offsets, such as the 32-bit count at 6357. text pads
    // with blanks and cuts at the width, so the array keeps its length and later offsets hold.
    QByteArray b = QByteArray(DictWordRecord::kLength, '\0');
    template <class T> void num(int offset, T v) { std::memcpy(b.data() + offset, &v, sizeof v); }
    void text(int offset, int width, const QByteArray& t) { b.replace(offset, width, t.leftJustified(width, ' ', true)); }
};
} // namespace

TEST(DictWordRecordLayout, ReadAndWrittenBackEveryByteStays) {
    // The pattern puts something other than tidy text and numbers into the fields, so a decode
    // that trimmed or normalised a value would show up here as a changed byte.
    const QByteArray bytes = patternedBytes(DictWordRecord::kLength);
    EXPECT_EQ(DictWordRecord::decode(bytes).encode(), bytes);
}

TEST(DictWordRecordLayout, FieldsLandAtTheirOffsets) {
    // Rows and captions are counted from 1, the arrays from 0. Row 24 thus starts at 4 + 200 * 23
    // = 4604 and ends at 4804, where caption 1 begins. The first and last slots are set because an
    // error in a width or a count moves the last one.
    DictWordRecord r;
    r.RecordNo = 70001;
    r.row(1) = QStringLiteral("apple");
    r.row(24) = QStringLiteral("apple.avi");
    r.caption(1) = QStringLiteral("Headword");
    r.caption(24) = QStringLiteral("Video :");
    r.RegionalChecked[0] = 1;
    r.RegionalChecked[20] = 7;
    r.RegionalCaption[0] = QStringLiteral("1.Hindi");
    r.RegionalCaption[20] = QStringLiteral("slot21");
    r.SlotSize[0] = 12.0f;
    r.SlotFlag1[1] = 1;
    r.SlotFlag2[2] = 2;
    r.SlotFlag3[3] = 3;
    r.RegionalVisible[0] = -1;
    r.SlotForeColor[4] = 255;
    r.SlotBackColor[5] = 16777215;
    r.EnglishMinutes = {3.0f, 2.5f, 1.0f, 4.0f};
    r.MediaLanguage[3] = QStringLiteral("English");
    r.ReservedInt = 9;
    r.ReservedText = QStringLiteral("xy");
    r.FirstLetter = QStringLiteral("A");
    r.SaveFlag = QStringLiteral("N");
    r.WordCount = 12345;
    r.SearchFlag = QStringLiteral("S");
    r.KeyLength = 5;
    r.KeyRow = 1;
    r.YesNo = QStringLiteral("Y");
    r.YesNoBackColor = 16777215;
    r.YesNoForeColor = 255;
    r.SearchMode = 2;
    r.RowFlag[3] = 1;
    r.AbbrCode[3] = 17;
    r.RowLabel[3] = QStringLiteral("n");
    r.RegionalMinutes = {10.0f, 0.5f, 3.0f, 3.0f};
    r.ReservedTail = QByteArray(127, '\x5a');

    Bytes e;
    e.num<int32_t>(0, 70001);
    e.text(4, 200, "apple");
    e.text(4 + 200 * 23, 200, "apple.avi");
    e.text(4804, 20, "Headword");
    e.text(4804 + 20 * 23, 20, "Video :");
    // Texts nobody set stay zero bytes.
    e.num<uint8_t>(5284, 1);
    e.num<uint8_t>(5284 + 20, 7);
    e.text(5305, 25, "1.Hindi");
    // Slot 21 starts at 5305 + 25 * 20 = 5805 and ends at 5830, exactly where the sizes begin: the
    // fields follow each other without padding.
    e.text(5305 + 25 * 20, 25, "slot21");
    e.num<float>(5830, 12.0f);
    e.num<int16_t>(5914 + 2, 1);
    e.num<int16_t>(5956 + 4, 2);
    e.num<int16_t>(5998 + 6, 3);
    e.num<int16_t>(6040, -1);
    e.num<int32_t>(6082 + 16, 255);
    e.num<int32_t>(6166 + 20, 16777215);
    e.num<float>(6250, 3.0f);
    e.num<float>(6254, 2.5f);
    e.num<float>(6258, 1.0f);
    e.num<float>(6262, 4.0f);
    e.text(6266 + 60, 20, "English");
    e.num<int16_t>(6346, 9);
    e.text(6348, 2, "xy");
    e.text(6350, 6, "A");
    e.text(6356, 1, "N");
    e.num<int32_t>(6357, 12345);
    e.text(6361, 1, "S");
    e.num<int16_t>(6362, 5);
    e.num<int16_t>(6364, 1);
    e.text(6366, 1, "Y");
    e.num<int32_t>(6367, 16777215);
    e.num<int32_t>(6371, 255);
    e.num<int16_t>(6375, 2);
    e.num<int16_t>(6377 + 6, 1);
    e.num<int16_t>(6417 + 6, 17);
    e.text(6457 + 90, 30, "n");
    e.num<float>(7057, 10.0f);
    e.num<float>(7061, 0.5f);
    e.num<float>(7065, 3.0f);
    e.num<float>(7069, 3.0f);
    e.b.replace(7073, 127, QByteArray(127, '\x5a'));
    EXPECT_EQ(r.encode(), e.b);
}

TEST(DictWordRecordLayout, NewWordDefaultsChangeOnlyTheirFields) {
    const QByteArray before = patternedBytes(DictWordRecord::kLength);
    DictWordRecord r = DictWordRecord::decode(before);
    EXPECT_EQ(InitDictWordRecord(r, QStringLiteral("  Apple ")), 0);

    // The expected record starts from the same patterned bytes, so every field not listed below,
    // such as the play minutes at 6250, must come through untouched.
    Bytes e{before};
    e.num<int32_t>(6357, 0);
    e.num<int16_t>(6346, 0);
    e.text(6356, 1, " ");
    e.text(6348, 2, "  ");
    e.text(6350, 6, "");
    e.num<int32_t>(0, 0);
    e.num<int16_t>(6364, 1);
    for (int k = 0; k < 4; ++k) e.text(6266 + 20 * k, 20, "English");
    // Twenty slots are reset although the regional arrays hold 21, so the last slot keeps its
    // pattern. Row 1 is blanked too: the word passed in serves the media names, and the headword
    // is left for the caller to fill.
    for (int i = 0; i < 20; ++i) {
        e.text(4 + 200 * i, 200, "");
        e.text(5305 + 25 * i, 25, "Times New Roman");
        e.num<float>(5830 + 4 * i, 12.0f);
        e.num<int16_t>(5914 + 2 * i, 0);
        e.num<int16_t>(5956 + 2 * i, 0);
        e.num<int16_t>(5998 + 2 * i, 0);
        e.num<int16_t>(6040 + 2 * i, 0);
        e.num<uint8_t>(5284 + i, 0);
        e.num<int32_t>(6082 + 4 * i, 0);
        e.num<int32_t>(6166 + 4 * i, 16777215);
        e.num<int16_t>(6377 + 2 * i, 0);
        e.num<int16_t>(6417 + 2 * i, 0);
        e.text(6457 + 30 * i, 30, "");
    }
    // These go over rows 2 to 4, which the loop has just blanked, so they must come after it. 4864
    // is 4804 + 20 * 3, the caption of row 4.
    e.text(204, 200, QByteArray("p58").repeated(30));
    e.text(404, 200, "?...");
    e.text(604, 200, "?...");
    e.text(4864, 20, "?...");
    e.text(6366, 1, "N");
    e.num<int32_t>(6367, 16777215);
    e.num<int32_t>(6371, 255);
    for (int k = 0; k < 4; ++k) e.text(4804 + 20 * (20 + k), 20, "");
    // The name is trimmed but keeps its capital: "  Apple " gives Apple.wav.
    e.text(4004, 200, "Apple.wav");
    e.text(4204, 200, "Apple.pdf");
    e.text(4404, 200, "Apple.jpg");
    e.text(4604, 200, "Apple.avi");
    EXPECT_EQ(r.encode(), e.b);
}

TEST(LetterConversions, AlphabetNoAndName) {
    struct Case { QString letter; int16_t start; int16_t number; QString after; };
    // A single letter in blanks gives its number and is lowered with the blanks kept. For anything
    // else the number stays at the 9 it started with, which tells "left alone" from "set to 0".
    const Case cases[] = {
        {QStringLiteral(" B "), 0, 2, QStringLiteral(" b ")},
        {QStringLiteral("z"), 0, 26, QStringLiteral("z")},
        {QStringLiteral("ab"), 9, 9, QStringLiteral("ab")},
        {QString(), 9, 9, QString()},
        {QStringLiteral("3"), 9, 9, QStringLiteral("3")},
    };
    for (const Case& c : cases) {
        int16_t n = c.start;
        QString letter = c.letter;
        EXPECT_EQ(AlphabetNo(n, letter), 0);
        EXPECT_EQ(n, c.number) << c.letter.toStdString();
        EXPECT_EQ(letter, c.after);
    }
    struct NameCase { int16_t number; QString in, out; };
    // Numbers 1 to 26 replace the text whatever it held; outside that range, as with 0 and 27, the
    // text is kept and merely lowered.
    const NameCase names[] = {{1, QStringLiteral("X"), QStringLiteral("a")}, {26, QString(), QStringLiteral("z")},
                              {27, QStringLiteral("QR"), QStringLiteral("qr")}, {0, QStringLiteral("M"), QStringLiteral("m")}};
    for (const NameCase& c : names) {
        QString t = c.in;
        EXPECT_EQ(AlphabetName(c.number, t), 0);
        EXPECT_EQ(t, c.out) << c.number;
    }
}

TEST(LetterConversions, LetterWordsFolder) {
    FileInfo fi;
    fi.SecondPath = QStringLiteral(" C:\\quenbar\\1Audios\\Dictionary\\Regional1 ");
    fi.DictFileIndex = 5;
    EXPECT_EQ(LetterWordsFolder(fi), 0);
    EXPECT_EQ(fi.Folder, QStringLiteral("\\ewords"));
    EXPECT_EQ(fi.SecondPath, QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\Regional1\\ewords"));
    // The values just outside 1 to 26 are refused with 1; index 5 above gave the letter e.
    for (int16_t n : {0, 27}) {
        fi.DictFileIndex = n;
        EXPECT_EQ(LetterWordsFolder(fi), 1) << n;
    }
}

TEST(LetterFiles, NamedByAnyFirstCharacterAFileNameCanHoldInTheCodePage) {
    struct Case { QString key; QString file; };
    const QString folder = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic\\");
    const Case cases[] = {
        {QStringLiteral("apple"), folder + QStringLiteral("awords.dat")},
        {QStringLiteral("3d"), folder + QStringLiteral("3words.dat")},
        {QStringLiteral("-ish"), folder + QStringLiteral("-words.dat")},
        {QStringLiteral("\u00e9clair"), folder + QStringLiteral("\u00e9words.dat")},
        {QStringLiteral("\u00f1and\u00fa"), folder + QStringLiteral("\u00f1words.dat")},
        {QStringLiteral("\u00dfe"), folder + QStringLiteral("\u00dfwords.dat")},
        {QStringLiteral(".hidden"), QString()},  // a hidden file on the host
        {QStringLiteral("\\x"), QString()},
        {QStringLiteral("/x"), QString()},
        {QStringLiteral("*a"), QString()},
        {QStringLiteral("?a"), QString()},
        {QStringLiteral(":a"), QString()},
        {QStringLiteral("\"a"), QString()},
        {QStringLiteral("<a"), QString()},
        {QStringLiteral("|a"), QString()},
        {QStringLiteral(" a"), QString()},
        {QStringLiteral("\ta"), QString()},
        {QStringLiteral("\u007fa"), QString()},
        {QStringLiteral("\u0938\u0947\u092c"), QString()},  // beyond the code page
        {QString(), QString()},
    };
    // A refusal comes back as an empty optional, which value_or turns into the empty string of the
    // table. The first character alone decides: a leading blank is refused, so a key has to be
    // trimmed before it gets here.
    for (const Case& c : cases) EXPECT_EQ(DictLetterFile(c.key).value_or(QString()), c.file) << c.key.toStdString();
}

TEST(LetterFiles, HeadwordMatchIsExactWithTrailingBlanksOnly) {
    struct Case { QByteArray row; QByteArray key; bool same; };
    // The last row is given its length, 7, because a plain literal would end at the first zero
    // byte. Zero bytes are not blanks, so that row does not match.
    const Case cases[] = {
        {"apple   ", "apple", true},      {"apple", "apple", true},   {"apples  ", "apple", false},
        {" apple  ", "apple", false},     {"Apple   ", "apple", false}, {"app     ", "apple", false},
        {QByteArray("apple\0\0", 7), "apple", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sameHeadword(c.row, c.key), c.same) << c.row.toStdString();
}
