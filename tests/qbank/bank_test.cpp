// The question bank's counts over two stored lessons, its totals, and the search for a lesson
// with important questions.
#include "qbanksupport.h"

#include "platform/recordfile.h"
#include "qbank/m1203qab.h"
#include "qbank/qbankcounts.h"

#include <QFile>
#include <array>

namespace {
// Stands in for the screen's grid: columns 0 to 25, rows 0 to 52, addressed column first. Row 0
// holds each column's total. Access goes through at(), so an index out of range throws and fails
// the test instead of corrupting memory.
class GridInMemory : public QuestionBankGrid {
public:
    QString cell(int column, int row) const override { return cells.at(size_t(column)).at(size_t(row)); }
    void setCell(int column, int row, const QString& text) override { cells.at(size_t(column)).at(size_t(row)) = text; }
    void setRowCaption(int row, const QString& caption) override { captions.at(size_t(row)) = caption; }
    void setGrandTotal(const QString& text) override { total = text; }
    std::array<std::array<QString, 53>, 26> cells;
    std::array<QString, 53> captions;
    QString total;
};
} // namespace

class BankTest : public QbankTest {
protected:
    // Both lessons are chosen in a fixed order, so lesson 1 fills column 1 and lesson 2 column 2.
    // With imp 1 just the important questions are counted, with 0 those in use.
    BankChoice choice(int16_t imp = 0) const {
        return {class6(), english(), {prepItem(1, "Lesson 1", 1), prepItem(1, "Lesson 2", 2)}, imp};
    }
    GridInMemory grid;
};

TEST_F(BankTest, CountsAreSummedOverARowsSetsIntoEmptiedCells) {
    // Leftovers in cells that no chosen lesson fills: the filling must empty them, or the totals
    // would take in 77.
    grid.cells[1][2] = "77";
    grid.cells[7][9] = "stale";
    const struct {
        int16_t imp;
        QString lesson1Row1, lesson2Row3, total;
    } cases[] = {{0, "9", "5", "14"}, {1, "1", "1", "2"}};
    for (const auto& c : cases) {
        // Filling comes before summing, as the totals are worked out from the cell texts. The
        // second pass reuses the grid of the first, so 14 must give way to 2 and not be added to.
        ASSERT_EQ(FillQuestionBank(choice(c.imp), grid), 0);
        ASSERT_EQ(SumQuestionBank(grid), 0);
        EXPECT_EQ(grid.cells[1][1], c.lesson1Row1);
        EXPECT_EQ(grid.cells[2][3], c.lesson2Row3);
        EXPECT_EQ(grid.cells[1][0], c.lesson1Row1);
        // Column 3 has no lesson, yet its total reads "0", while counting cells without a menu
        // stay empty.
        EXPECT_EQ(grid.cells[3][0], "0");
        EXPECT_EQ(grid.total, c.total);
        EXPECT_EQ(grid.cells[1][2], "");
        EXPECT_EQ(grid.cells[7][9], "");
        EXPECT_EQ(grid.cells[2][1], "");
    }
    EXPECT_EQ(grid.captions[1], "1. " + menu1Name);
    EXPECT_EQ(grid.captions[3], "3. " + menu3Name);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(BankTest, TotalsAddTypedNumbersAndIgnoreOtherText) {
    // Blanks around a number are accepted and a word adds nothing, so the column gives 12 + 3 =
    // 15. Row 52 is the last one, which proves the sum runs to the end.
    grid.cells[4][1] = " 12 ";
    grid.cells[4][2] = "twelve";
    grid.cells[4][52] = "3";
    ASSERT_EQ(SumQuestionBank(grid), 0);
    EXPECT_EQ(grid.cells[4][0], "15");
    EXPECT_EQ(grid.total, "15");
    // Clearing leaves the totals empty, not "0", so a cleared grid differs from one summed over no
    // lessons.
    ClearQuestionBank(grid);
    EXPECT_EQ(grid.cells[4][0], "");
    EXPECT_EQ(grid.total, "");
}

TEST_F(BankTest, NoLessonsGiveZeroTotals) {
    ASSERT_EQ(FillQuestionBank({class6(), english(), {}, 0}, grid), 0);
    ASSERT_EQ(SumQuestionBank(grid), 0);
    EXPECT_EQ(grid.cells[25][0], "0");
    EXPECT_EQ(grid.total, "0");
}

TEST_F(BankTest, CountingStopsAtTheIndexCountAndSkipsDeletedQuestions) {
    // Menu 1 of lesson 1 holds ten questions. Number 4 is deleted, which gives the count of 9, and
    // number 5 is the one marked important. A first question of 0 means that none was found.
    const FileInfo index = questionIndex(lesson1(), menu1);
    int16_t count = 0;
    int32_t first = 0;
    const struct {
        int16_t flag, all, imp;
        int32_t firstImp;
    } cases[] = {{1, 9, 1, 5}, {0, 9, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountQuestions(index, count), 0);
        EXPECT_EQ(count, c.all);
        EXPECT_EQ(CountImpQuestions(index, count, c.flag), 0);
        EXPECT_EQ(count, c.imp);
        EXPECT_EQ(FindFirstQuestion(index, first, c.flag), 0);
        EXPECT_EQ(first, c.firstImp);
    }
    // A path that leads to no file gives 1, and the count must not create the file by opening it.
    FileInfo missing = index;
    missing.FullPath += "x";
    EXPECT_EQ(CountQuestions(missing, count), 1);
    EXPECT_FALSE(QFile::exists(host(missing.FullPath)));
    // Column 26 is one past the grid's last and column 0 holds no lesson, so both are refused with
    // 1.
    EXPECT_EQ(SetQuestionCount(4, 26, 1, grid), 1);
    EXPECT_EQ(SetQuestionCount(4, 0, 1, grid), 1);
}

// An index whose count fell below its questions is damage, never a menu of fewer questions:
// each filling of the bank says it, once though several counts may read it, and its cell says
// so, the totals adding up the cells counted.
TEST_F(BankTest, ADamagedIndexIsSaidEachTimeTheBankIsFilledAndItsCellMarked) {
    const FileInfo index = questionIndex(lesson1(), menu1);
    const QString path = index.FullPath.trimmed();
    QByteArray below = fileBytes(path);
    plat::putI16(below, QuestionIndexRecord::oCount, 5);  // ten held
    writeFile(path, below);
    const QString damage = "Damaged: " + path + " holds 10 records, its header says 5, and nothing is ever taken out of it";
    // The two passes with 0 are deliberate: the second proves that an identical filling repeats
    // the message. One message in each pass proves that it isn't repeated within a filling.
    for (const int16_t imp : {0, 0, 1}) {
        SCOPED_TRACE(imp);
        dialogs->asked.clear();
        ASSERT_EQ(FillQuestionBank(choice(imp), grid), 0);
        ASSERT_EQ(SumQuestionBank(grid), 0);
        EXPECT_EQ(dialogs->messages(), QStringList{damage});
        // The filling still gives 0, and the damaged cell gets a text in place of a number.
        // Summing ignores such text, so column 1 totals "0" and the grand total is lesson 2's
        // count alone.
        EXPECT_EQ(grid.cells[1][1], QString::fromLatin1(kBankCellNotCounted));
        EXPECT_EQ(grid.cells[1][0], "0");
        EXPECT_EQ(grid.cells[2][3], imp == 1 ? "1" : "5");
        EXPECT_EQ(grid.total, imp == 1 ? "1" : "5");
        EXPECT_EQ(fileBytes(path), below);
    }
}

TEST_F(BankTest, TheImportantSearchGoesOnToTheFirstLessonThatHasSome) {
    struct Case {
        int16_t from;
        bool lesson1Important;
        int16_t result, lesson;
        // The expected item keeps the number 2, its place in lesson 2's full menu list, although
        // the first set is left out for having no important question.
        QStringList menus;
    } cases[] = {
        {0, true, 0, 0, {IndexedItem(1, menu1Name, 1, 10).trimmed()}},
        {1, true, 0, 1, {IndexedItem(2, menu3Name, 3, 10).trimmed()}},
        {0, false, 0, 1, {IndexedItem(2, menu3Name, 3, 10).trimmed()}},
    };
    for (const Case& c : cases) {
        QList<StoredQuestion> ten = tenQuestions();
        // Taking the mark off question 5 leaves lesson 1 with no important question, so a search
        // from 0 has to move on to lesson 1 by index, the second lesson.
        ten[4].important = c.lesson1Important;
        storeQuestions(lesson1(), menu1, ten);
        int16_t lesson = -1;
        QStringList menus;
        EXPECT_EQ(ListMenusWithQuestions(choice(1), 1, c.from, lesson, menus), c.result);
        EXPECT_EQ(lesson, c.lesson);
        EXPECT_EQ(menus, c.menus);
    }
    int16_t lesson = -1;
    QStringList menus;
    // With the flag 0 no lesson qualifies: the result is 2, apart from the 0 of a find, and the
    // list is left empty.
    EXPECT_EQ(ListMenusWithQuestions(choice(0), 1, 0, lesson, menus), 2);
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(BankTest, ALessonOpensAtItsFirstMenuWithAQuestionInUse) {
    const SelectionRecord lesson = [this] {
        SelectionRecord s;
        s.Class = class6();
        s.Subject = english();
        s.Lesson = prepItem(1, "Lesson 2", 2);
        return s;
    }();
    // Both sets share a name and a row and differ just in their leading number. Positions in this
    // list count from 0, so starting at 2 is already past the end and gives -1.
    const QStringList menus = {prepItem(1, menu3Name, 3), prepItem(2, menu3Name, 3)};
    const QString firstIndex = host(questionIndex(lesson2(), menu3a).FullPath);
    enum class First { Kept, NoneInUse, Empty, Missing };
    const struct {
        First first;
        bool secondKept;
        int from, menu;
    } cases[] = {
        {First::Kept, true, 0, 0},  {First::Kept, true, 1, 1},     {First::Kept, true, 2, -1},
        {First::NoneInUse, true, 0, 1}, {First::Empty, true, 0, 1}, {First::Missing, true, 0, 1},
        {First::Missing, false, 0, -1},
    };
    for (const auto& c : cases) {
        storeQuestions(lesson2(), menu3a, {{1, "Set one first", "One", c.first != First::NoneInUse}});
        if (c.first == First::Empty) storeQuestions(lesson2(), menu3a, {});
        // The index was stored just above, so there is a file to remove. The assertion stops the
        // test if the removal fails, as the case would otherwise run with a usable first menu.
        if (c.first == First::Missing) {
            ASSERT_TRUE(QFile::remove(firstIndex));
        }
        storeQuestions(lesson2(), menu3b, c.secondKept ? QList<StoredQuestion>{{1, "Set two first", "Uno"}}
                                                       : QList<StoredQuestion>{{1, "Set two first", "Uno", false}});
        EXPECT_EQ(FirstMenuWithQuestions(lesson, menus, c.from), c.menu) << int(c.first) << c.secondKept << c.from;
    }
    // Looking is not choosing: nothing is said and no file is made.
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // The last case left this index removed, so its presence here would mean that the search had
    // created it.
    EXPECT_FALSE(QFile::exists(firstIndex));
}

TEST(BankLabels, ALessonColumnShowsItsRowAndItsName) {
    // The item's 7 becomes the short caption, while its 1 and the name make up the tip.
    const BankLessonLabel l = BankLabelOf(IndexedItem(1, "Verbs", 7, 50));
    EXPECT_EQ(l.caption, "7");
    EXPECT_EQ(l.tip, "1. Verbs");
}
