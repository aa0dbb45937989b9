/*
 * Exercises the exam paper menu from pure arithmetic up to the live form. The layout tests compare
 * computed rectangles in twips, and the placing tests run the list, move and name helpers without
 * a window. The form tests then drive f0904mnu in a fixed order: open it, choose an exam, place
 * questions, and only then move, copy, save, generate or leave, because the later actions need an
 * exam on show. What they check is the grid's texts, the dialogs shown and the bytes of the paper
 * files. Dialog answers are queued before the action that raises the box, so their order must
 * match the order in which the boxes appear.
 */
#include "formats/f0908fmt.h"
#include "formats/mtitles.h"
#include "menusupport.h"
#include "papers/f0901hdr.h"
#include "papers/papercell.h"
#include "papers/papercodes.h"
#include "papers/menulayout.h"
#include "papers/menuplacing.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/look.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using plat::TwipsRect;

// --- layout -------------------------------------------------------------------------------

class MenuLayoutTest : public SuiteTest {};

TEST_F(MenuLayoutTest, TheWorkedExampleScreen) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    ASSERT_EQ(sm.Height, 11508);
    ASSERT_EQ(sm.WidthUnit, 77);
    // The last argument is the height of one list. A row is that height plus one width unit, 345 +
    // 77 = 422, which gives the list tops 77, 499, 921, 1343 and 1765 below.
    const PaperMenuLayout l = LayoutPaperMenu(sm, screen, 345);
    EXPECT_EQ(l.window, TwipsRect(7.5, 6, 15345, 11508));
    EXPECT_EQ(l.vsc, TwipsRect(14947.5, 0, 270, 9212));
    // A list that follows a label starts one width unit after the label's text: 385 + 1215 + 77 =
    // 1677, 3542 + 1095 + 77 = 4714 and 6237 + 885 + 77 = 7199.
    const std::pair<TwipsRect, double> lefts[] = {
        // "Exam Name:", "Exam Date:" and "Duration:" take 1215, 1095 and 885 (more than their units
        // here): the lists after them start later (1677, 4714, 7199), the row ends where designed.
        {l.lbl1[0], 385},  {l.lbl1[2], 385},  {l.cmbclass1, 1540}, {l.cmbeno, 1677}, {l.txthdr0, 3542}, {l.lbl1[3], 3542},
        {l.cmbdte, 4714},  {l.lbl1[4], 6237}, {l.cmbdur, 7199},    {l.lbl1[5], 8778}, {l.cmbmar, 9548},
        {l.lbl[19], 11396}, {l.chksno[0], 11396}, {l.cmbuno, 12373}, {l.chksno[3], 12373}};
    for (const auto& [r, left] : lefts) EXPECT_EQ(r.left, left);
    // Grid rows are 422 apart, with one more width unit after each five rows. Row 5 is at 4048 + 4
    // * 422 = 5736, row 6 at 5736 + 422 + 77 = 6235, and row 25 at 6235 + 19 * 422 + 3 * 77 =
    // 14484, which is below the 11508 high window and is why the grid scrolls.
    const std::pair<TwipsRect, double> tops[] = {
        {l.cmbclass1, 77}, {l.cmbsub1, 499}, {l.cmbetype, 921}, {l.cmbeset, 1343}, {l.cmbeno, 1765}, {l.cmbpno, 921},
        {l.txthdr0, 844},  {l.lbl[0], 2264}, {l.txtord[16], 2820}, {l.txt[1][0], 3472}, {l.txt[17][1], 4048},
        {l.txt[2][5], 5736}, {l.txt[2][6], 6235}, {l.txt[18][25], 14484}};
    for (const auto& [r, top] : tops) EXPECT_EQ(r.top, top);
    EXPECT_EQ(l.txt[5][5].height, 402);
    // Eight units of 115. The box starts under the second list, at 499 + 345 = 844, and ends at
    // 1764, just above the exam row at 1765, so on this screen it needs no shortening.
    EXPECT_EQ(l.txthdr0.height, 920);
    EXPECT_EQ(l.lblhdr1.height, 690);
    // Column lefts in width units, the PO columns in groups 1-4, 5-9, 10-14, 15-16.
    const int wu[] = {5, 16, 26, 36, 46, 57, 67, 77, 87, 97, 108, 118, 128, 138, 148, 159, 169, 179};
    // Columns are ten units apart and eleven where a group begins, as from 46 to 57. Column 1 is
    // the lesson, columns 2 to 17 are PO 1 to 16 and column 18 holds the menu numbers, so a code
    // box txtord[k] stands over grid column k + 1.
    for (int c = 1; c <= 18; ++c) {
        EXPECT_EQ(l.txt[size_t(c)][7].left, wu[c - 1] * 77) << c;
        if (c <= 17) {
            EXPECT_EQ(l.txtord[size_t(c - 1)].left, wu[c - 1] * 77) << c;
        }
    }
    // "QTs" stands after "Small" (12373 + 1065 + 77) rather than at PO 16.
    EXPECT_EQ(l.chksno[4].left, 12373 + 1065 + 77);
    // The long label pushes the list's left edge from 1540 to 1677, but its right edge stays at
    // 3234, so the list becomes narrower instead of pushing the rest of the row along.
    EXPECT_EQ(l.cmbeno.left + l.cmbeno.width, 1540 + 22 * 77);
}

// Where 8 HU outgrow two list rows, the exam's name box would run over the "Exam Date:" row and
// itself over the heading: each ends where the next begins.
TEST_F(MenuLayoutTest, OnALargerScreenTheNameBoxAndHeadingEndWhereTheRowsUnderThemBegin) {
    struct Case {
        double width, height;
        double a, nameTop, nameHeight, headingHeight;
    } cases[] = {
        // 1280 x 1024: HU 153, WU 96; rows at 96, 522, 948, 1374, 1800; 8 HU = 1224 > 1800 - 852.
        {19200, 15360, 96, 852, 948, 852 - 96},
        // 1920 x 1080: HU 162, WU 144; rows at 144, 618, 1092, 1566, 2040; 8 HU = 1296 > 2040 - 948.
        {28800, 16200, 144, 948, 1092, 948 - 144},
    };
    // With lists 330 high, the rows step by 330 + 96 = 426 on the first screen and 330 + 144 = 474
    // on the second. The name box starts under the second list, at 522 + 330 = 852 and 618 + 330 =
    // 948.
    for (const Case& c : cases) {
        setScreenTwips(c.width, c.height);
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        ASSERT_EQ(sm.WidthUnit, c.a);
        const PaperMenuLayout l = LayoutPaperMenu(sm, QSizeF(c.width, c.height), 330);
        EXPECT_EQ(l.txthdr0.top, c.nameTop) << c.width;
        EXPECT_EQ(l.txthdr0.height, c.nameHeight) << c.width;
        // Equality, not just absence of overlap: the shortened box must use up the space down to
        // the next row exactly.
        EXPECT_EQ(l.txthdr0.top + l.txthdr0.height, l.cmbeno.top) << c.width;
        EXPECT_EQ(l.lblhdr1.height, c.headingHeight) << c.width;
        EXPECT_EQ(l.lblhdr1.top + l.lblhdr1.height, l.txthdr0.top) << c.width;
    }
}

TEST_F(MenuLayoutTest, ScrollingMovesEveryPlacedControlAlikeAndNoLeft) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    // The fourth argument is the scroll position in twips. It is subtracted from the tops of the
    // placed controls and must leave the left edges alone.
    const PaperMenuLayout a = LayoutPaperMenu(sm, screen, 345, 0), b = LayoutPaperMenu(sm, screen, 345, 8000);
    for (const auto& [x, y] : {std::pair{a.cmbclass1, b.cmbclass1}, {a.txthdr0, b.txthdr0}, {a.lbl[21], b.lbl[21]},
                               {a.txt[9][25], b.txt[9][25]}, {a.txtord[3], b.txtord[3]}, {a.chksno[4], b.chksno[4]}}) {
        EXPECT_EQ(y.top, x.top - 8000);
        EXPECT_EQ(y.left, x.left);
    }
    // The scroll bar is not part of what it scrolls, so its rectangle is the same at both
    // positions.
    EXPECT_EQ(b.vsc, a.vsc);
}

TEST_F(MenuLayoutTest, TheHeadingsFormStandsInRowsOfOneAndAHalfLists) {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    // Here a list is 300 high, so a row is 1.5 * 300 = 450. The bare 345 in the sums below is
    // three height units of 115, not a list height.
    const HeadingsLayout l = LayoutHeadingsForm(sm, screen, 300);
    EXPECT_EQ(l.txthdr, TwipsRect(5555, 154, 4235, 460));  // (15345 - 4235) / 2 = 5555; 4 rows high, for its 15.75 pt bold title
    EXPECT_EQ(l.cmb1[1].top, 1399);                        // 154 + 450 + 345, then one row of 450
    EXPECT_EQ(l.cmb1[7].top, 1399 + 6 * 450);
    EXPECT_EQ(l.cmb1[1].left, 16 * 77 + 345);
    // Works out to 6540: 70 width units of 77 make 5390, and ten height units of 115 make 1150.
    // The second column's list and the heading text box share this left edge.
    const double x1 = 52 * 77 + 7 * 115 + 18 * 77 + 3 * 115;
    EXPECT_EQ(l.cmb1[0].left, x1);
    EXPECT_EQ(l.txthdg, TwipsRect(x1, 1849, 96 * 77, 2400));
    EXPECT_EQ(l.chkok.top, 1849 + 2400 + 230);
    // 4099 is the top of the seventh list, 1399 + 6 * 450. The eighth stands one row lower and a
    // further 230, two height units, which sets it apart from the seven above.
    EXPECT_EQ(l.cmb1[8].top, 4099 + 450 + 230);
}

// --- placing, moving -----------------------------------------------------------------------

TEST(MenuPlacing, ListsGrowByCommaAndAMoveTargetRoundsHalvesToEven) {
    // "AV" marks a free cell and is replaced by the number; blanks around the old text are
    // dropped. A number already in the list is added again, so duplicates are kept. An empty text
    // is not a free cell, which is why it becomes ",7" with a leading comma.
    const std::pair<const char*, const char*> lists[] = {{"AV", "7"}, {" AV ", "7"}, {"5", "5,7"}, {" 3,7 ", "3,7,7"}, {"", ",7"}};
    for (const auto& [before, after] : lists) {
        QString s = QLatin1String(before);
        EXPECT_EQ(AppendToList(7, s), 0);
        EXPECT_EQ(s, QLatin1String(after)) << before;
    }
    // An empty answer means no move and is told apart from text that is no number, since only the
    // latter deserves a message. Halves go to the even neighbour, so 4.5 gives 4 but 5.5 gives 6.
    // 17 passes through here: the range 1 to 16 is the caller's check.
    const std::pair<const char*, std::optional<int32_t>> answers[] = {
        {"", std::nullopt}, {"x", kInvalidPosition}, {"4.5", 4}, {"5.5", 6}, {"2.5", 2}, {"0", 0}, {"17", 17}, {" 3 ", 3}};
    for (const auto& [answer, target] : answers) EXPECT_EQ(MoveTargetOf(QLatin1String(answer)), target) << answer;
}

TEST(MenuPlacing, AMenuNameDropsTwoCharactersEachEndAndItsCodeIsTenLong) {
    EXPECT_EQ(MenuNameOf(QStringLiteral("1. Glossary  1")), QStringLiteral("Glossary"));
    // Exactly two characters go from each end, whatever they are, and then the blanks. A one-digit
    // number loses its point that way, but "12." loses only its digits, so the point stays in the
    // name.
    EXPECT_EQ(MenuNameOf(QStringLiteral("12. Long Answer Questions   7")), QStringLiteral(". Long Answer Questions"));
    PaperGrid grid;
    // Both the column codes and the lesson cells must read "AV" before anything can be placed,
    // because a place is found either by a match or by a free mark.
    for (int k = 1; k <= 16; ++k) grid.setColumnCode(k, QStringLiteral("AV"));
    for (int r = 1; r <= 25; ++r) grid.setText(PaperGrid::cell(1, r), QStringLiteral("AV"));
    const Placement p = PlaceRowAndColumn(grid, QStringLiteral("1. Lesson 1   3"), QStringLiteral("1. Long Answer Questions  1"));
    EXPECT_EQ(p.outcome, Placement::Placed);
    // The code is the first ten characters of the menu's name. Menus that differ only after the
    // tenth character are therefore the same column, as the next placement shows.
    EXPECT_EQ(grid.text(PaperGrid::ord(1)), QStringLiteral("Long Answe"));
    // A menu whose first ten characters match goes into the same column.
    EXPECT_EQ(PlaceRowAndColumn(grid, QStringLiteral("1. Lesson 1   3"), QStringLiteral("1. Long Answer Qs  2")).column, 2);
    // The cell above the lesson column counts the lessons in use. Two placements for the same
    // lesson still count as one.
    EXPECT_EQ(grid.text(PaperGrid::cell(1, 0)), QStringLiteral("1"));
    // The text is made of groups of four characters, the lesson's first and then one for each PO.
    // 01 and 03 agree with the numbers at the two ends of the lesson entry. PO 1's group is still
    // "bbbb", its free mark, since finding the row and column does not fill it.
    EXPECT_EQ(grid.text(PaperGrid::cell(18, 1)).left(8), QStringLiteral("0103bbbb"));
}

TEST_F(MenuTest, PicpapOpensTheMenuReadyForAClass) {
    f0904mnu* f = open();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("EXAM PAPER MENU"));
    EXPECT_EQ(f->cmbclass1->count(), 1);
    EXPECT_EQ(f->cmbclass1->itemText(0), class6());
    // Each list depends on a choice made before it, so with no class chosen they all have to be
    // off, including those that already hold entries, such as the dates.
    for (QComboBox* c : {f->cmbsub1, f->cmbetype, f->cmbeset, f->cmbeno, f->cmbdte, f->cmbdur, f->cmbmar, f->cmbuno, f->cmbmenu, f->cmbpno})
        EXPECT_FALSE(c->isEnabled()) << qPrintable(c->objectName());
    EXPECT_FALSE(f->lbl[19]->isEnabled());
    EXPECT_TRUE(f->chksno[1]->isChecked());
    EXPECT_FALSE(f->mnucnp[2]->isEnabled());
    EXPECT_EQ(f->cmbdte->itemText(0), QStringLiteral("03-06-2024"));
    // The dates are loaded but none is preselected, so an empty box here does not mean an empty
    // list.
    EXPECT_EQ(f->cmbdte->currentText(), QString());
    EXPECT_EQ(f->cmbdur->count(), 5);
    // Column 18 carries the menu number groups that the code reads and moves along with the cells.
    // It is data kept in the grid, not something to show.
    EXPECT_TRUE(f->txt[18][4]->isHidden());
    EXPECT_TRUE(f->cmbclass->isHidden());
    // Before an exam is read, the lesson column shows plain row numbers. "AV" appears only once a
    // paper is loaded, a difference the damaged file test relies on.
    EXPECT_EQ(f->txt[1][3]->text(), QStringLiteral("3"));
    // The exam name box shows title record 121.
    FormatRecord r;
    r.RecNo = 121;
    // The record number is the key and must be set before the call; 0 reports success.
    ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
    EXPECT_EQ(f->txthdr[0]->text(), plat::rtrimBlanks(r.Text));
}

TEST_F(MenuTest, TheChainOpensAnExamsNewPaper) {
    f0904mnu* f = open();
    chooseExam(f, 3);
    EXPECT_EQ(f->cmbeset->count(), 1);
    EXPECT_EQ(f->cmbeset->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->cmbeno->count(), 52);
    // Choosing an exam that has no paper yet creates its file at once, so the file exists before
    // any save.
    EXPECT_TRUE(exists(paperFile(3)));
    for (int r : {1, 25}) EXPECT_EQ(f->txt[1][size_t(r)]->text(), QStringLiteral("AV"));
    EXPECT_EQ(f->txtord[16]->text().trimmed(), QStringLiteral("AV"));
    EXPECT_EQ(f->lbl[16]->toolTip().trimmed(), QStringLiteral("AV"));
    for (QComboBox* c : {f->cmbdte, f->cmbdur, f->cmbmar}) EXPECT_TRUE(c->isEnabled());
    // Choosing the same type again must refill the list of sets, not add to it.
    f->choose(f->cmbetype, 1);  // again: still one set
    EXPECT_EQ(f->cmbeset->count(), 1);
    // Going back to the head of the chain empties and disables what depended on it, so no exam of
    // the earlier choice can stay selectable.
    pick(f, f->cmbclass1, class6());
    EXPECT_FALSE(f->cmbeno->isEnabled());
    EXPECT_EQ(f->cmbeno->count(), 0);
}

TEST_F(MenuTest, QuestionsArePlacedIntoTheLessonsRowAndTheMenusColumn) {
    questions({5, 9, 11});
    f0904mnu* f = open();
    chooseExam(f, 1);
    // The placing lists stay off until this action, even with an exam chosen. It is a toggle: the
    // second trigger at the end of the test disables and empties them again.
    f->mnuupload->trigger();
    EXPECT_TRUE(f->cmbuno->isEnabled());
    EXPECT_EQ(plat::backColor(f->cmbuno), 0x000000FF);
    place(f, {5, 9});
    // Grid column 2 is PO 1. Row 0 of a PO column counts its questions, here 2, while row 0 of the
    // lesson column counts lessons, here 1.
    EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("5,9"));
    EXPECT_EQ(f->txt[2][0]->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txt[1][1]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txt[1][0]->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtord[1]->text(), QStringLiteral("Abstract"));
    // The code box's tip shows the column's heading and the label's tip its code. With no heading
    // chosen both show the code, so the two agree here and differ in the move test.
    EXPECT_EQ(f->txtord[1]->toolTip(), QStringLiteral("Abstract"));
    EXPECT_EQ(f->lbl[1]->toolTip(), QStringLiteral("Abstract"));
    EXPECT_EQ(f->txt[1][1]->toolTip().trimmed(), QStringLiteral("1. Lesson 1"));
    // Placing has filled the lesson's group and PO 1's group, characters 0 to 7. From character 8
    // on, the text must still be the untouched placeholder.
    const QString groups = f->grid().text(PaperGrid::cell(18, 1));
    EXPECT_EQ(groups, QStringLiteral("0101") + QStringLiteral("0101") + MenuNumbersPlaceholder().mid(8));
    // A second NewData switches the chain off again.
    f->mnuupload->trigger();
    EXPECT_FALSE(f->cmbuno->isEnabled());
    EXPECT_EQ(f->cmbuno->count(), 0);
}

TEST_F(MenuTest, TheTwentySixthLessonAndTheSeventeenthMenuFindNoPlace) {
    questions({5});
    f0904mnu* f = open();
    chooseExam(f, 1);
    PaperGrid& g = f->grid();
    // Fills the 25 rows with lessons 2 to 26. Starting at 2 matters: a row already holding lesson
    // 1 would be matched and no free row would be needed.
    for (int r = 1; r <= 25; ++r) g.setText(PaperGrid::cell(1, r), QString::number(r + 1));
    place(f, {5});
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Row Not Available For 1. Lesson 1"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("Row Not Available For 1. Lesson 1"));
    // One row is freed and all sixteen columns are taken, so this attempt gets past the row search
    // and fails at the column.
    g.setText(PaperGrid::cell(1, 9), QStringLiteral("AV"));
    for (int k = 1; k <= 16; ++k) g.setColumnCode(k, QStringLiteral("Menu %1").arg(k));
    pick(f, f->cmbpno, QStringLiteral("5"));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Column Not Available For Abstract"));
    // The row is claimed before the column is looked for and is not given back when that search
    // fails. A refused question number behaves differently: it leaves the grid unchanged.
    EXPECT_EQ(f->txt[1][9]->text(), QStringLiteral("1"));  // the row stays taken
    for (int c = 2; c <= 17; ++c) EXPECT_EQ(f->txt[size_t(c)][9]->text(), QStringLiteral("AV"));
}

TEST_F(MenuTest, AMoveExchangesCellsHeadersAndGroups) {
    questions({5, 9});
    f0904mnu* f = open();
    chooseExam(f, 1);
    place(f, {5, 9});
    PaperGrid& g = f->grid();
    // Gives the column a heading that differs from its code, so that a move which left the heading
    // behind would be seen.
    g.setHeading(1, QStringLiteral("Complete The following."));
    const QString groups = g.text(PaperGrid::cell(18, 1));

    dialogs->type(QStringLiteral("4"));
    f->lbl_Click(1);
    EXPECT_EQ(dialogs->asked.back().text, QStringLiteral("Move To PO No(1 to 16)."));
    EXPECT_EQ(dialogs->asked.back().proposed, QStringLiteral("9"));
    // The target is a PO number and the grid column is one higher, so PO 4 is column 5. Its count,
    // code, heading and tips must arrive with the questions.
    EXPECT_EQ(f->txt[5][1]->text(), QStringLiteral("5,9"));
    EXPECT_EQ(f->txt[5][0]->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("AV"));
    EXPECT_EQ(f->txtord[4]->text(), QStringLiteral("Abstract"));
    EXPECT_EQ(f->txtord[4]->toolTip(), QStringLiteral("Complete The following."));
    EXPECT_EQ(f->lbl[4]->toolTip(), QStringLiteral("Abstract"));
    EXPECT_EQ(f->txtord[1]->text().trimmed(), QStringLiteral("AV"));
    EXPECT_EQ(f->lbl[1]->toolTip().trimmed(), QStringLiteral("AV"));
    // The label's own number stays. Only what stands under it is exchanged.
    EXPECT_EQ(f->lbl[4]->text(), QStringLiteral("4"));
    const QString moved = g.text(PaperGrid::cell(18, 1));
    // The group of PO k starts at character 4 * k, so PO 1's group at 4 has gone to 16. The
    // lesson's group at 0 belongs to no PO and does not move.
    EXPECT_EQ(moved.mid(16, 4), groups.mid(4, 4));
    EXPECT_EQ(moved.mid(4, 4), QStringLiteral("bbbb"));  // PO 1 free again by its own letter
    EXPECT_EQ(moved.left(4), groups.left(4));

    // Answers that move nothing, one with a message.
    const QStringList before = [&] {
        QStringList t;
        for (int c = 2; c <= 17; ++c) t << f->txt[size_t(c)][1]->text();
        return t;
    }();
    const int boxes = int(dialogs->messages().size());
    // Only "x" is no number and gets the message. 0, 17 and -3 are out of range, 4 is the column's
    // own place, and the empty answer means no move; all of these are passed over silently.
    for (const char* answer : {"x", "0", "17", "-3", "4", ""}) {
        dialogs->type(QLatin1String(answer));
        f->lbl_Click(4);
    }
    // No value at all stands for a cancelled box, as opposed to the empty text typed above.
    dialogs->type(std::nullopt);
    f->lbl_Click(4);
    EXPECT_EQ(dialogs->messages().mid(boxes), QStringList{QStringLiteral("Enter Valid PO Number")});
    for (int c = 2; c <= 17; ++c) EXPECT_EQ(f->txt[size_t(c)][1]->text(), before[c - 2]);
    f->lbl_Click(0);
    f->lbl_Click(17);
    // No queued answer is left over, so each one was taken by a move box; a click that never asked
    // would have shifted the later answers.
    EXPECT_EQ(dialogs->pendingAnswers(), 0);

    dialogs->type(QStringLiteral("5.5"));
    f->lbl_Click(4);
    // 5.5 rounds to PO 6, which is grid column 7.
    EXPECT_EQ(f->txt[7][1]->text(), QStringLiteral("5,9"));
}

TEST_F(MenuTest, AMoveWithoutAnExamAsksForOne) {
    f0904mnu* f = open();
    f->lbl_Click(2);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Enter Exam Name")});
    // The check for an exam comes before the question, so no target is asked for that could not be
    // used.
    EXPECT_TRUE(std::none_of(dialogs->asked.begin(), dialogs->asked.end(), [](const AskedBox& b) { return b.kind == AskedBox::Input; }));
}

TEST_F(MenuTest, CopyAnotherExamPasteAndSaveWriteThatExamOnly) {
    questions({5, 9});
    f0904mnu* f = open();
    chooseExam(f, 1);
    place(f, {5, 9});
    // An unsaved change outside the grid, which shows that a copy takes the marks along with the
    // cells.
    f->cmbmar->setEditText(QStringLiteral("50 M"));
    f->mnucnp[1]->trigger();
    // Copy and paste take turns: a copy disables itself and enables paste, and the paste reverses
    // that.
    EXPECT_FALSE(f->mnucnp[1]->isEnabled());
    EXPECT_TRUE(f->mnucnp[2]->isEnabled());
    // Taken after the edits but before any save, so the comparison at the end would catch the
    // placed questions reaching exam 1's file.
    const QByteArray first = fileBytes(paperFile(1));

    f->choose(f->cmbeno, 1);
    EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("AV"));
    dialogs->answer(plat::vbYes);
    f->mnucnp[2]->trigger();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Do You Want to Paste"));
    EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("5,9"));
    EXPECT_TRUE(f->mnucnp[1]->isEnabled());
    EXPECT_FALSE(f->mnucnp[2]->isEnabled());

    // Choosing another subject or class since cannot send the save elsewhere.
    pick(f, f->cmbclass1, class6());
    f->mnusave->trigger();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Saved Successfully"));
    EXPECT_EQ(fileBytes(paperFile(1)), first);
    const PaperRecord second = paper(2);
    // The record keeps a question as one character, its place in the item alphabet counted from 1,
    // so question 5 is the character at index 4. Row 1, column 2 is the first lesson under PO 1.
    EXPECT_EQ(ItemAlphabet().indexOf(second.Cell(1, 2).at(0)) + 1, 5);
    EXPECT_EQ(plat::trimBlanks(second.Marks), QStringLiteral("50 M"));
    EXPECT_TRUE(exists(weekly() + QStringLiteral("\\01wte02hdg.dat")));
}

TEST_F(MenuTest, SaveBeforeAnyExamWritesAndSaysNothing) {
    f0904mnu* f = open();
    const QStringList before = driveTree();
    f->mnusave->trigger();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // Comparing the whole drive tree also catches a file created under some unexpected name, not
    // just a change to a known one.
    EXPECT_EQ(driveTree(), before);
}

TEST_F(MenuTest, TheExamNameReachesRecord121ByNoAndByTheFormatDialog) {
    f0904mnu* f = open();
    // The trailing blanks are typed on purpose: neither the box nor the stored title may show
    // them.
    dialogs->type(QStringLiteral("TERM TESTS  "));
    // The No answers the question about fonts and colours that follows the title. The title itself
    // is stored all the same.
    dialogs->answer(plat::vbNo);
    f->txthdr_Click(0);
    EXPECT_EQ(dialogs->asked.front().text, QStringLiteral("Enter Title"));
    EXPECT_EQ(dialogs->asked.front().title, QStringLiteral("DAzirad"));
    EXPECT_EQ(f->txthdr[0]->text(), QStringLiteral("TERM TESTS"));
    FormatRecord r;
    r.RecNo = 121;
    ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
    EXPECT_EQ(plat::rtrimBlanks(r.Text), QStringLiteral("TERM TESTS"));

    dialogs->type(QStringLiteral("FINAL"));
    dialogs->answer(plat::vbYes);
    f->txthdr_Click(0);
    auto* dialog = plat::Forms::find<f0908fmt>();
    ASSERT_TRUE(dialog);
    QComboBox* sizes = dialog->findChild<QComboBox*>(QStringLiteral("cmb(2)"));
    ASSERT_TRUE(sizes);
    const int at = sizes->findText(QStringLiteral("20"));
    sizes->setCurrentIndex(at);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // signal is sent by hand.
    emit sizes->activated(at);
    ASSERT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
    EXPECT_EQ(plat::rtrimBlanks(r.Text), QStringLiteral("FINAL"));
    // The size is stored as soon as it is picked, in the same record as the text. Both must
    // survive, so the dialog may not write back an older title.
    EXPECT_EQ(r.FontSize, 20);
    // An empty answer changes nothing.
    dialogs->type(QString());
    f->txthdr_Click(0);
    EXPECT_EQ(f->txthdr[0]->text(), QStringLiteral("FINAL"));
}

// Another copy retitled the exam since this menu showed its title: the new title asks once,
// with the settings file free. Yes shows theirs, No stores ours, Cancel stores nothing and
// leaves ours on show.
TEST_F(MenuTest, AnExamTitleAnotherCopySavedSinceItWasShownIsAskedAboutOnce) {
    const auto storedTitle = [this] {
        FormatRecord r;
        r.RecNo = 121;
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(ReadFormatRecord(context->fileAidTable(), r), 0);
        return plat::rtrimBlanks(r.Text);
    };
    for (int16_t answer : {plat::vbYes, plat::vbNo, plat::vbCancel}) {
        SCOPED_TRACE(answer);
        f0904mnu* f = open();
        FormatRecord theirs;
        theirs.RecNo = 121;
        // The text differs in each round, so a title left over from the round before cannot
        // satisfy the checks.
        const QString their = QStringLiteral("THEIR EXAM %1").arg(answer);
        theirs.Text = their;
        // Saved after the form has opened, so the form still shows the older title. That
        // difference between shown and stored is what must raise the question.
        ASSERT_EQ(SaveMenuTitle(context->fileAidTable(), theirs), plat::ShownSave::Saved);
        dialogs->asked.clear();
        dialogs->type(QStringLiteral("MY EXAM"));
        dialogs->answer(plat::vbNo);  // no font or colour change
        dialogs->answer(answer);
        QTest::mouseClick(f->txthdr[0], Qt::LeftButton);
        EXPECT_EQ(dialogs->messages().count(plat::changedQuestion(QStringLiteral("The heading"))), 1)
            << dialogs->messages().join(u'|').toStdString();
        EXPECT_EQ(storedTitle(), answer == plat::vbNo ? QStringLiteral("MY EXAM") : their);
        // After Cancel the box and the record disagree on purpose: the user's text stays visible
        // and the other copy's title stays stored.
        EXPECT_EQ(f->txthdr[0]->text(), answer == plat::vbYes ? their : QStringLiteral("MY EXAM"));
        // Each round needs a form that has read the title afresh. One kept open would start from
        // the previous round's text.
        plat::Forms::unload(f);
        processEvents();
    }
}

TEST_F(MenuTest, GenerationHandsTheShownPaperWithFreshHeadingsToThePaperWindows) {
    auto held = std::make_shared<FakePaperWindows>();
    FakePaperWindows& windows = *held;
    SetPaperWindows(*context, held);
    f0904mnu* f = open();
    f->mnupapers->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Enter Exam Name")});
    EXPECT_EQ(windows.shows, 0);

    chooseExam(f, 1);
    f->grid().setText(PaperGrid::examName(), QStringLiteral("TERM TESTS"));
    f->grid().setHeading(1, QStringLiteral("Heading one"));
    f->mnusave->trigger();
    f->mnupapers->trigger();
    ASSERT_TRUE(windows.selection);
    const SelectionRecord& s = *windows.selection;
    EXPECT_EQ(QStringList({s.Class, s.Subject}), QStringList({class6().trimmed(), english().trimmed()}));
    EXPECT_EQ(QList<int>({s.TestType, s.SetNo, s.PaperNo}), QList<int>({0, 1, 1}));
    const QString exam = f->cmbeno->currentText().trimmed();
    // The exam name comes from the grid as it is shown, so the edit made above reaches both
    // captions.
    EXPECT_EQ(windows.question, QStringLiteral("TERM TESTS:Question Paper: ") + exam);
    EXPECT_EQ(windows.answer, QStringLiteral("TERM TESTS:Answer Paper: ") + exam);
    EXPECT_EQ(windows.instructions, QStringLiteral("Instructions:"));
    EXPECT_EQ(windows.path, exam);
    EXPECT_EQ(windows.headings.Headings[1], QStringLiteral("Heading one"));
    EXPECT_EQ(windows.shows, 1);
    EXPECT_TRUE(f->txtmqas->toPlainText().trimmed().endsWith(QStringLiteral("Lesson 1 / Menu: Abstract / Q.No:7")))
        << f->txtmqas->toPlainText().toStdString();
    // Said at once, before anything is printed.
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("1 question could not be found and is left out of the paper:\n"
                                                         "1. Nouns: Lesson 1 / Menu: Abstract / Q.No:7\n"
                                                         "The papers are numbered without them; MissedQs lists them."));

    // Exam 2 was never saved: it gets no headings of exam 1.
    f->choose(f->cmbeno, 1);
    f->mnupapers->trigger();
    EXPECT_EQ(windows.generations, 2);
    // Headings are read again for the exam on show. Keeping those of the last generation would
    // print exam 1's heading on exam 2's paper.
    EXPECT_EQ(windows.headings.Headings[1], QString());
    // A caption built by adding to the previous one would contain the words twice by the second
    // generation.
    EXPECT_EQ(windows.question.count(QStringLiteral("Question Paper: ")), 1);

    // The first trigger shows the list and the second hides it. Hiding must not clear it, since it
    // is the only place that still names the question after the message is closed.
    f->mnumissed->trigger();
    EXPECT_TRUE(f->txtmqas->isVisible());
    f->mnumissed->trigger();
    EXPECT_FALSE(f->txtmqas->isVisible());
    EXPECT_TRUE(f->txtmqas->toPlainText().trimmed().endsWith(QStringLiteral("Q.No:7")));
}

TEST_F(MenuTest, BackClosesTheMenuAndExitEndsTheProgram) {
    f0904mnu* f = open();
    f->mnuback->trigger();
    // The close is completed by running the event loop; only then can the form be counted as gone.
    processEvents();
    EXPECT_FALSE(plat::Forms::isLoaded<f0904mnu>());
    open()->mnuexit->trigger();
    processEvents();
    EXPECT_TRUE(plat::Forms::openForms().isEmpty());
    EXPECT_EQ(endedWith, 0);
}

// --- what a user meets: headings, refused numbers, moves, unsaved edits, damaged papers ------

namespace {
void clickCentre(QWidget* w) {
    // A failing ASSERT leaves only this helper, not the test that called it, so callers check the
    // effect of the click themselves.
    ASSERT_TRUE(w && w->isVisible()) << (w ? qPrintable(w->objectName()) : "no widget");
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}
} // namespace

// Adds real mouse and keyboard input to the menu fixture. Focus and event order then count as they
// do for a user, which setting an index in code would skip.
class MenuUseTest : public MenuTest {
protected:
    // A number chosen as a user does: the question box focused, its leading digits typed (which
    // only find the entry), and Enter.
    void typeQuestion(f0904mnu* f, int n) {
        f->activateWindow();
        // Key presses reach the box only in an active window, and activation takes effect some
        // time after it is asked for.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->cmbpno->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), f->cmbpno);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(n));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The headings form opened from code box n, a default heading chosen, and "&Copy".
    void pickHeading(f0904mnu* f, int n, const QString& line) {
        clickCentre(f->txtord[size_t(n)]);
        auto* h = plat::Forms::find<f0901hdr>();
        ASSERT_TRUE(h);
        // The line must match a list entry exactly, including the blanks before its number.
        const int i = h->cmb1[1]->findText(line);
        ASSERT_GE(i, 0);
        h->choose(h->cmb1[1], i);
        clickCentre(h->chkok);
        processEvents();
        // The copy button also closes the form, so the menu is in front again when this returns.
        ASSERT_FALSE(plat::Forms::isLoaded<f0901hdr>());
    }
};

TEST_F(MenuUseTest, APickedHeadingKeepsItsMenusQuestionsInOneColumn) {
    questions({3, 5, 9});
    f0904mnu* f = open();
    chooseExam(f, 3);
    place(f, {5});
    ASSERT_EQ(f->txt[2][1]->text(), QStringLiteral("5"));
    pickHeading(f, 1, QStringLiteral("Glossary    1"));
    EXPECT_EQ(f->txtord[1]->text(), QStringLiteral("Glossary  "));
    EXPECT_EQ(f->txtord[1]->toolTip(), QStringLiteral("Complete The following."));

    typeQuestion(f, 9);
    // The column's code is now the heading's, "Glossary  ", yet the question comes from the menu
    // "Abstract". Matching by code alone would find no column and open a second one for the same
    // menu.
    EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("5,9"));
    EXPECT_EQ(f->txt[3][1]->text(), QStringLiteral("AV"));
    EXPECT_EQ(f->txtord[2]->text().trimmed(), QStringLiteral("AV"));

    // Saved and chosen again, the column's code is the heading's: the lesson's questions of
    // the menu still go where they stand.
    f->mnusave->trigger();
    ASSERT_EQ(dialogs->messages().last(), QStringLiteral("Saved Successfully"));
    // Leaving for exam 1 and coming back makes the form read the paper from its file, so the link
    // between menu and column must come from what was saved, not from memory.
    f->choose(f->cmbeno, 0);
    f->choose(f->cmbeno, 2);
    ASSERT_EQ(f->lbl[1]->toolTip(), QStringLiteral("Glossary  "));
    place(f, {3});
    // A cell keeps the order of placing; it is not sorted.
    EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("5,9,3"));
    EXPECT_EQ(f->txt[3][1]->text(), QStringLiteral("AV"));
    // Row 0 of the record holds the codes by PO number, so PO 1 is at column 1 here, while its
    // questions stand at column 2 of the lesson rows.
    EXPECT_EQ(paper(3).Cell(0, 1), QStringLiteral("Glossary  "));
}

// The arrows, the page keys and a typed digit passing over the question numbers, or the exams,
// place nothing, read no other exam in and ask nothing; Enter places the number shown.
TEST_F(MenuUseTest, TheQuestionsAndExamsActOnlyWhenChosen) {
    questions({5, 9, 12});
    f0904mnu* f = open();
    chooseExam(f, 1);
    // An empty list opens the choices down to the question numbers without placing one.
    place(f, {});
    f->grid().setHeading(1, QStringLiteral("Edited"));  // an edit another exam would ask about
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const QStringList before = f->grid().savedTexts();
    const qsizetype asked = dialogs->asked.size();
    const int exam = f->cmbeno->currentIndex();
    for (QComboBox* box : {f->cmbpno, f->cmbeno}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        // The digit 9 is among the keys because typing selects the matching entry in a list, and
        // that must count as looking, not as choosing.
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_9, Qt::Key_Down})
            QTest::keyClick(QApplication::focusWidget(), k);
        EXPECT_EQ(f->grid().savedTexts(), before);
        EXPECT_EQ(dialogs->asked.size(), asked);
    }
    EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("AV"));
    // The keys gone from the exams, the box shows the exam on show again.
    f->cmbpno->setFocus(Qt::TabFocusReason);
    // Passing over exams moves the box's index while another paper stays loaded. On losing focus
    // it must return, or the box would name an exam that is not in the grid.
    EXPECT_EQ(f->cmbeno->currentIndex(), exam);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Read from the box before Enter, so the test does not depend on which number the two keys
    // land on.
    const QString number = f->cmbpno->currentText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f->txt[2][1]->text(), number);
}

TEST_F(MenuUseTest, ANumberACellCannotKeepIsRefusedWhenPlacedAsSaveRefusesIt) {
    questions({5, 91});
    f0904mnu* f = open();
    chooseExam(f, 1);
    place(f, {});
    const QStringList before = f->grid().savedTexts();
    typeQuestion(f, 91);
    EXPECT_EQ(dialogs->messages().last(),
              QStringLiteral("Row 1, PO column 1: 91 is not a question number from 1 to 90. Nothing was placed."));
    // The number is checked before a row or column is claimed, so a refusal needs nothing undone.
    EXPECT_EQ(f->grid().savedTexts(), before);  // no row, no column, no cell taken
    EXPECT_EQ(f->lbl[1]->toolTip().trimmed(), QStringLiteral("AV"));

    // Ten fives fill the cell; the eleventh is refused the same way (the same entry again is a
    // pick from the list: typing it again would move nothing).
    for (int i = 0; i < 10; ++i) pick(f, f->cmbpno, QStringLiteral("5"));
    ASSERT_EQ(f->txt[2][1]->text(), QStringLiteral("5,5,5,5,5,5,5,5,5,5"));
    pick(f, f->cmbpno, QStringLiteral("5"));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Row 1, PO column 1: a cell keeps at most 10 numbers. Nothing was placed."));
    EXPECT_EQ(f->txt[2][0]->text(), QStringLiteral("10"));

    // Save gives the same words for the same cell typed in.
    clickCentre(f->txt[2][1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(",5"));
    const QByteArray file = fileBytes(paperFile(1));
    // Said with the paper file free: a box under its lock would keep it from every copy.
    bool boxUnderTheLock = false;
    // Runs while a message box is up. With a wait of 0 the probe gives its answer at once, and a
    // failed lock means that the save still holds the file. The flag is only ever raised, so a
    // later box cannot hide an earlier failure.
    dialogs->whileUp = [&] {
        plat::setLockWait(0);
        plat::FileLock probe;
        boxUnderTheLock = boxUnderTheLock || !probe.lock(plat::hostPath(paperFile(1)));
        plat::setLockWait(-1);
        return std::shared_ptr<void>();
    };
    f->mnusave->trigger();
    // The hook refers to local variables of this test and must not outlive them.
    dialogs->whileUp = nullptr;
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Row 1, PO column 1: a cell keeps at most 10 numbers. Nothing was saved."));
    EXPECT_FALSE(boxUnderTheLock);
    EXPECT_EQ(fileBytes(paperFile(1)), file);
}

TEST_F(MenuUseTest, AMoveKeepsEachFreeGroupsOwnLetter) {
    questions({5});
    f0904mnu* f = open();
    chooseExam(f, 1);
    place(f, {5});
    const QString before = f->grid().text(PaperGrid::cell(18, 1));
    ASSERT_EQ(before.mid(4, 4), QStringLiteral("0101"));
    dialogs->type(QStringLiteral("4"));
    clickCentre(f->lbl[1]);
    const QString after = f->grid().text(PaperGrid::cell(18, 1));
    EXPECT_EQ(after.mid(4, 4), QStringLiteral("bbbb"));  // PO 1 is free again, by its own letter
    EXPECT_EQ(after.mid(16, 4), QStringLiteral("0101"));
    // Everything outside the two exchanged groups must be unchanged: the lesson's group, those of
    // PO 2 and 3, and those from PO 5 on.
    EXPECT_EQ(after.left(4) + after.mid(8, 8) + after.mid(20), before.left(4) + before.mid(8, 8) + before.mid(20));
    // And back: PO 4's group is free by its letter once more.
    dialogs->type(QStringLiteral("1"));
    clickCentre(f->lbl[4]);
    // Moving back restores the exact text. That holds only if a freed group gets the letter of its
    // own place and not the one it was exchanged with.
    EXPECT_EQ(f->grid().text(PaperGrid::cell(18, 1)), before);
    f->mnusave->trigger();
    // The record's field is 68 characters wide: 17 groups of four, one for the lesson and sixteen
    // for the POs.
    EXPECT_EQ(paper(1).MenuNumbers[1], before.leftJustified(68));
}

TEST_F(MenuUseTest, LeavingWithUnsavedEditsAsksToSave) {
    questions({5});
    enum Leave { Back, Exit, OtherExam };
    const struct {
        Leave leave;
        int16_t answer;
        bool saved;
    } cases[] = {{Back, plat::vbYes, true},      {Back, plat::vbNo, false},      {Back, plat::vbCancel, false},
                 {Exit, plat::vbYes, true},      {Exit, plat::vbNo, false},      {Exit, plat::vbCancel, false},
                 {OtherExam, plat::vbYes, true}, {OtherExam, plat::vbNo, false}, {OtherExam, plat::vbCancel, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.leave) << " answer " << c.answer);
        // A value unlike a normal end, which reports 0, so the check after Cancel can tell that
        // the program was not ended at all.
        endedWith = -1000;
        f0904mnu* f = open();
        ASSERT_TRUE(f);
        chooseExam(f, 1);
        // Read after the exam is chosen, since choosing it creates the file, and before the
        // placing, so it is the state that No and Cancel must leave behind.
        const QByteArray stored = fileBytes(paperFile(1));
        place(f, {5});
        const QStringList placed = f->grid().savedTexts();
        dialogs->asked.clear();
        dialogs->answer(c.answer);
        if (c.leave == Back) f->mnuback->trigger();
        else if (c.leave == Exit) f->mnuexit->trigger();
        else f->choose(f->cmbeno, 1);
        processEvents();
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().first(), QStringLiteral("Do You Want To Save?"));
        EXPECT_EQ(dialogs->messages().contains(QStringLiteral("Saved Successfully")), c.saved);
        if (c.saved) {
            EXPECT_EQ(paper(1).Cell(1, 2).trimmed(), ItemAlphabet().mid(4, 1));
        } else {
            EXPECT_EQ(fileBytes(paperFile(1)), stored);
        }
        const bool kept = c.answer == plat::vbCancel;
        // Back and Exit close the form unless the answer is Cancel. Changing the exam keeps it
        // open with each of the three answers.
        EXPECT_EQ(plat::Forms::isLoaded<f0904mnu>(), c.leave == OtherExam || kept);
        if (kept) {
            // Cancel: exam 1 still shown with the placed question, still unsaved.
            EXPECT_EQ(f->cmbeno->currentIndex(), 0);
            EXPECT_EQ(f->grid().savedTexts(), placed);
            EXPECT_EQ(endedWith, -1000);
        } else if (c.leave == OtherExam) {
            EXPECT_EQ(f->txt[2][1]->text(), QStringLiteral("AV"));  // exam 2 shown
        }
        plat::Forms::unloadAll();
        processEvents();
        // Next round starts from a new exam 1.
        QFile::remove(host(paperFile(1)));
        QFile::remove(host(weekly() + QStringLiteral("\\01wte01hdg.dat")));
    }
}

TEST_F(MenuUseTest, NothingChangedMeansNoQuestion) {
    f0904mnu* f = open();
    // Without an exam there is nothing to save, so this first Back has to be as silent as the one
    // after two untouched exams.
    f->mnuback->trigger();  // before any exam
    f = open();
    chooseExam(f, 1);
    f->choose(f->cmbeno, 1);
    f->mnuback->trigger();
    processEvents();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_FALSE(plat::Forms::isLoaded<f0904mnu>());
}

TEST_F(MenuUseTest, AShortPaperFileIsRefusedNamingItAndNeverRewritten) {
    makeDirs(weekly());
    const QByteArray damaged(100, 'x');
    writeFile(paperFile(2), damaged);
    f0904mnu* f = open();
    chooseExam(f, 2);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().first(), QStringLiteral("Damaged: %1 holds 100 bytes, its record takes 6400; nothing was read or saved.")
                                               .arg(paperFile(2)));
    // The lesson column still shows its row number. "AV" would mean that a blank paper had been
    // put up, which a later save could write over the damaged file.
    EXPECT_NE(f->txt[1][1]->text(), QStringLiteral("AV"));  // no empty paper shown in its place
    f->mnusave->trigger();
    EXPECT_FALSE(dialogs->messages().contains(QStringLiteral("Saved Successfully")));
    EXPECT_EQ(fileBytes(paperFile(2)), damaged);
    // The headings are held back too: a save refused for the paper may not leave half of the pair
    // behind.
    EXPECT_FALSE(exists(weekly() + QStringLiteral("\\01wte02hdg.dat")));
}

// A grid cell narrower than its text ends it in an ellipsis and hands the whole text to its tip
// and its accessible description; a text that fits shows whole under the cell's own tip.
TEST(PaperCellTest, ACutTextIsMarkedAndGivenWhole) {
    QWidget holder;
    PaperCell cell(&holder);
    // Measured with the cell's own font, so what fits does not depend on the machine: "6,7,8" is
    // shorter than the measured text and fits, while "6,7,8,9,10" is not and is cut.
    cell.setFixedWidth(cell.fontMetrics().horizontalAdvance(QStringLiteral("6,7,8,9")) + 12);
    cell.setHint(QStringLiteral("4"));
    holder.show();
    // Cut and whole texts alternate in one cell, so a tip or description left from a cut text
    // would show up in the case after it, where the cell's own tip "4" must be back.
    const struct { const char* text; bool cut; } cases[] = {{"6,7,8", false}, {"6,7,8,9,10", true}, {"", false},
                                                            {"1,2,3,4,5,6,7,8,9,10", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        cell.setText(text);
        EXPECT_EQ(cell.isCut(), c.cut);
        EXPECT_EQ(cell.toolTip(), c.cut ? text : QStringLiteral("4"));
        EXPECT_EQ(cell.accessibleDescription(), c.cut ? text : QString());
        if (c.cut) EXPECT_TRUE(cell.shownText().endsWith(QChar(0x2026))) << cell.shownText().toStdString();
        else EXPECT_EQ(cell.shownText(), text);
    }
}
