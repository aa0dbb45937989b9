/*
 * Converts typed lists of numbers from 1 to 90 into strings with one character for each number,
 * and back, checking texts, counts and messages. ItemListToCodes and CodesToItemList hand their
 * results back through reference arguments, so several tests start these with values that would
 * show if a call left them alone. ReadCellList is stricter: it gives either a tidied list or a
 * reason for refusing. The fixture's dialogs and popup collect what the user would be told.
 */
#include "listsupport.h"
#include "papers/papercodes.h"
#include "platform/vbtext.h"
#include "papers/papergrid.h"

#include <gtest/gtest.h>

class CodesTest : public ListsTest {};

TEST_F(CodesTest, TheAlphabetWritesEachNumberAsOneCharacter) {
    const QString alphabet = ItemAlphabet();
    ASSERT_EQ(alphabet.size(), 90);
    // The rows stand at the ends of the runs: digits 1 to 9, then 0 as ten, capitals from 11 to 11
    // + 25 = 36, small letters from 37 to 62, signs from 63 to 90.
    const struct { int n; char c; } table[] = {{1, '1'}, {9, '9'}, {10, '0'}, {11, 'A'}, {36, 'Z'}, {37, 'a'},
                                               {62, 'z'}, {63, '!'}, {84, ':'}, {85, ','}, {90, '?'}};
    for (const auto& t : table) {
        QString codes;
        ItemCode(t.n, codes);
        EXPECT_EQ(codes, QString(QChar(t.c))) << t.n;
        EXPECT_EQ(alphabet.indexOf(QChar(t.c)) + 1, t.n);
    }
}

TEST_F(CodesTest, ListsBecomeCodesAndCodesListsAgain) {
    const struct { const char* list; const char* codes; int count; } table[] = {
        {"1,3,5", "135", 3}, {"10,11,36,37,62,63,90", "0AZaz!?", 7}, {"85", ",", 1}, {" 7 ", "7", 1}};
    for (const auto& t : table) {
        QString list = QString::fromLatin1(t.list), codes;
        int16_t count = -1;
        EXPECT_EQ(ItemListToCodes(list, count, codes), 0);
        EXPECT_EQ(codes, QString::fromLatin1(t.codes)) << t.list;
        EXPECT_EQ(count, t.count) << t.list;

        QString back;
        int16_t decoded = -1;
        ItemListRecord items;
        EXPECT_EQ(CodesToItemList(codes, decoded, back, items), 0);
        EXPECT_EQ(back, plat::trimBlanks(QString::fromLatin1(t.list))) << t.codes;
        EXPECT_EQ(decoded, t.count);
        EXPECT_EQ(items.ItemCount, t.count);
    }
    QString list;
    int16_t count = 0;
    ItemListRecord items;
    CodesToItemList(QStringLiteral("135"), count, list, items);
    // Numbers are kept from index 1, so the range looks at indexes 1 to 4: the three decoded
    // numbers and a zero after them.
    EXPECT_EQ((std::vector<int16_t>(items.ItemNumbers.begin() + 1, items.ItemNumbers.begin() + 5)),
              (std::vector<int16_t>{1, 3, 5, 0}));
    // Twelve codes give twelve numbers; a character out of the alphabet is counted, not listed.
    CodesToItemList(QStringLiteral("123456789ABC"), count, list, items);
    EXPECT_EQ(count, 12);
    // The twelfth code is C, and A is 11, so C is 13; the string has no 0, the code for ten.
    EXPECT_EQ(items.ItemNumbers[12], 13);
    CodesToItemList(QStringLiteral("1~2"), count, list, items);
    EXPECT_EQ(list, QStringLiteral("1,2"));
    EXPECT_EQ(count, 3);
}

TEST_F(CodesTest, AvailablePassesBothWaysWithNoCount) {
    // AV is no list of numbers: the old codes and the count of 4 must come through untouched,
    // while the list itself is trimmed.
    QString list = QStringLiteral(" AV "), codes = QStringLiteral("old");
    int16_t count = 4;
    EXPECT_EQ(ItemListToCodes(list, count, codes), 0);
    EXPECT_EQ(list, QStringLiteral("AV"));
    EXPECT_EQ(codes, QStringLiteral("old"));
    EXPECT_EQ(count, 4);
    ItemListRecord items;
    items.ItemCount = 4;
    QString shown = QStringLiteral("x");
    EXPECT_EQ(CodesToItemList(QStringLiteral("AV"), count, shown, items), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(count, 4);
    EXPECT_EQ(items.ItemCount, 4);
}

TEST_F(CodesTest, BadListsStopOrSkipWithTheirMessages) {
    // An empty piece gives no code but is counted, so "1,,2" counts 3. A piece that isn't numeric
    // ends the work: "1,2,x,4" stops at two and the 4 is not reached. The blank in "1, 2" counts
    // as such a piece.
    const struct { const char* list; const char* codes; int count; QStringList boxes; int popups; } table[] = {
        {"1,,2", "12", 3, {}, 1},
        {"5,", "5", 2, {}, 1},
        {"1,2,x,4", "12", 2, {"x is Not Numeric"}, 0},
        {"1, 2", "1", 1, {"  is Not Numeric"}, 0},
        {"3,95", "3", 2, {}, 0},
    };
    for (const auto& t : table) {
        dialogs->asked.clear();
        popup->shown.clear();
        QString list = QString::fromLatin1(t.list), codes;
        int16_t count = 0;
        EXPECT_EQ(ItemListToCodes(list, count, codes), 0) << t.list;
        // A number above 90 leaves a blank that the caller trims.
        EXPECT_EQ(plat::trimBlanks(codes), QString::fromLatin1(t.codes)) << t.list;
        EXPECT_EQ(count, t.count) << t.list;
        EXPECT_EQ(dialogs->messages(), t.boxes) << t.list;
        EXPECT_EQ(popup->shown.size(), t.popups) << t.list;
    }
    // A number too big for the record's integers ends the conversion as a failure.
    QString list = QStringLiteral("4,40000,5"), codes;
    int16_t count = 0;
    // 40000 is over the 32767 an int16_t holds. The code written before it stays, so a caller must
    // look at the result and not just at the codes.
    EXPECT_EQ(ItemListToCodes(list, count, codes), 1);
    EXPECT_EQ(codes, QStringLiteral("4"));
}

TEST_F(CodesTest, ACellIsStoredWholeOrRefusedWithItsReason) {
    // One bad piece refuses the whole cell, even where ItemListToCodes would keep the numbers
    // before it. Blanks around a number are accepted here, and ten numbers are the limit.
    const struct { const char* text; const char* list; const char* problem; } table[] = {
        {"1, 2", "1,2", ""},
        {" 3 ,4,5 ", "3,4,5", ""},
        {"", "", ""},
        {"1,2,3,4,5,6,7,8,9,10", "1,2,3,4,5,6,7,8,9,10", ""},
        {"1,2,x,4", "", "\"x\" is not a digit"},
        {"1,,2", "", "empty"},
        {"5,", "", "empty"},
        {"3,95", "", "95 is not a question number from 1 to 90"},
        {"0", "", "0 is not a question number"},
        {"1 2", "", "blank inside"},
        {"1,2,3,4,5,6,7,8,9,10,11", "", "at most 10"},
        {"11,32", "", "11 then 32"},
    };
    for (const auto& t : table) {
        const CellList cell = ReadCellList(QString::fromLatin1(t.text));
        EXPECT_EQ(cell.list, QString::fromLatin1(t.list)) << t.text;
        if (*t.problem) EXPECT_TRUE(cell.problem.contains(QString::fromLatin1(t.problem))) << t.text << " " << cell.problem.toStdString();
        else EXPECT_TRUE(cell.problem.isEmpty()) << t.text;
    }
}

TEST_F(CodesTest, AColumnTotalGrowsAndShowsInRowZero) {
    PaperGrid grid;
    int32_t total = 4;
    EXPECT_EQ(AddColumnTotal(grid, 5, total, 3), 0);
    EXPECT_EQ(total, 7);
    EXPECT_EQ(grid.text(PaperGrid::cell(5, 0)), QStringLiteral("7"));
    // Outside the grid's seventeen columns only the total changes.
    EXPECT_EQ(AddColumnTotal(grid, 18, total, 1), 0);
    EXPECT_EQ(total, 8);
    // The total is 8 by now, but this cell still shows its own text.
    EXPECT_EQ(grid.text(PaperGrid::cell(18, 0)), QStringLiteral("Menu Nos"));
}
