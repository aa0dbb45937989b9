/*
 * Checks the exam paper grid against its files: what the boxes show for a chosen paper, what a
 * save writes, and when a save must write nothing. A paper goes from the menu's selection into a
 * record, and ShowPaper puts that record on the grid; StorePaper turns the boxes back into a
 * record, and UpdatePaperHeadings writes it together with the headings file. Results are compared
 * as file bytes or as a record decoded from disk, so a value that is right only in memory fails.
 * The grid and the record are addressed in opposite orders: the grid's cell takes column then row,
 * the record's Cell takes row then column.
 */
#include "suite/mtrap.h"
#include "papers/paperfiles.h"
#include "papers/paperstore.h"
#include "papersupport.h"
#include "platform/recordfile.h"
#include "suite/mcommod1.h"

#include <QDir>
#include <gtest/gtest.h>

class PaperGridTest : public PapersTest {
protected:
    // Paper 3 of the weekly tests chosen as the menu does: selection, clear, open, show.
    SelectionRecord chooseNewPaper() {
        // The subject and the paper must be chosen first, because GetPaperSelection reads them
        // from the chain. The record that OpenPaperSettings fills is what ShowPaper then puts on
        // the cleared grid. The selection is returned because a later save needs it to know which
        // paper it writes.
        subjectInUse();
        choose(3);
        SelectionRecord s;
        PaperRecord work;
        EXPECT_EQ(GetPaperSelection(s, work, chain), 0);
        ClearPaperGrid(grid);
        EXPECT_EQ(OpenPaperSettings(context->fileList(), s, work, grid), 0);
        EXPECT_EQ(ShowPaper(context->fileList(), grid, chain, work), 0);
        return s;
    }
    // The two digits before the extension are the chosen paper's number: choosing 3 gives
    // 01wte03.dat, and its headings go to 01wte03hdg.dat beside it.
    QString paperFile() const { return weekly() + QStringLiteral("\\01wte03.dat"); }
    PaperRecord storedPaper() const { return PaperRecord::decode(fileBytes(paperFile())); }
    // Column 1 is the lesson, columns 2 to 17 are PO columns 1 to 16, and column 18 holds the
    // row's menu numbers. Row 0 is the line of titles and totals, so rows 1 to 25 are the paper's
    // own.
    void type(int column, int row, const QString& text) { grid.setText(PaperGrid::cell(column, row), text); }
};

TEST_F(PaperGridTest, TheGridStartsAsTheFormFirstShowsIt) {
    const PaperGrid fresh;
    const struct { QString control, text, tip; } boxes[] = {
        {PaperGrid::cell(1, 1), "1", "Lesson Number"},
        {PaperGrid::cell(1, 25), "25", "25"},
        {PaperGrid::cell(1, 0), "", "Total Lessons To Be Printed"},
        {PaperGrid::cell(17, 0), "", "Total To Be Printed"},
        {PaperGrid::cell(9, 12), "", ""},
        {PaperGrid::cell(18, 0), "Menu Nos", ""},
        {PaperGrid::ord(0), "25", "Total Lessons"},
        {PaperGrid::ord(16), "AV", "Available"},
        {PaperGrid::lbl(0), "PO", ""},
        {PaperGrid::lbl(7), "7", ""},
        {PaperGrid::examName(), "NAME OF THE EXAM", ""},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(fresh.text(b.control), b.text) << b.control.toStdString();
        EXPECT_EQ(fresh.tipOf(b.control), b.tip) << b.control.toStdString();
    }
    // 18 x 26 grid boxes, 17 codes, 17 labels, date, duration, marks, name and 5 styles.
    EXPECT_EQ(fresh.controls().size(), 18 * 26 + 17 + 17 + 4 + 5);
    // The grid ends at column 18, so a nineteenth is an unknown control. Asking for one throws
    // instead of giving an empty text that could pass for an empty box.
    EXPECT_THROW(fresh.text(QStringLiteral("txt19(1)")), RoutineFailure);
}

TEST_F(PaperGridTest, ANewPaperShowsFreeCellsTheExamsNameAndNoTotals) {
    chooseNewPaper();
    EXPECT_EQ(grid.text(QStringLiteral("cmbdte")), QStringLiteral("03-06-2024"));
    EXPECT_EQ(grid.text(PaperGrid::examName()), QStringLiteral("3. Week 3"));
    EXPECT_EQ(grid.text(QStringLiteral("cmbdur")), QString(15, u' '));
    // Codes keep the blanks that pad them to ten characters, while the cells below show "AV"
    // without any. Code that compares a column's code must trim it first.
    EXPECT_EQ(grid.text(PaperGrid::ord(4)), QStringLiteral("AV        "));
    EXPECT_EQ(grid.columnCode(4), QStringLiteral("AV        "));
    EXPECT_EQ(grid.text(PaperGrid::cell(1, 5)), QStringLiteral("AV"));
    EXPECT_EQ(grid.text(PaperGrid::cell(1, 0)), QString());
    for (int c = 2; c <= 17; ++c) {
        EXPECT_EQ(grid.text(PaperGrid::cell(c, 0)), QString());
        EXPECT_EQ(grid.hint(PaperGrid::cell(c, 0)), QStringLiteral("Total AVs to be printed"));
        EXPECT_EQ(grid.text(PaperGrid::cell(c, 25)), QStringLiteral("AV"));
        EXPECT_EQ(grid.hint(PaperGrid::cell(c, 25)), QStringLiteral("AV"));
    }
    EXPECT_EQ(grid.text(PaperGrid::cell(18, 3)), MenuNumbersPlaceholder());
    // The window heard of each change.
    EXPECT_TRUE(watch.changed.contains(PaperGrid::cell(17, 25)));
    EXPECT_TRUE(watch.changed.contains(PaperGrid::examName()));
}

TEST_F(PaperGridTest, AnEditedGridIsStoredAndSavedWithItsHeadings) {
    SelectionRecord s = chooseNewPaper();
    type(1, 1, QStringLiteral("3"));
    // Blanks in a typed list are dropped and each number is kept as one character, so "1, 3,5" is
    // stored as "135" and padded to ten. The 90 typed next also takes a single character, "?".
    type(2, 1, QStringLiteral("1, 3,5"));
    type(17, 1, QStringLiteral("90"));
    // An emptied cell is not a free one: it is stored as ten blanks, while an untouched cell is
    // stored as "AV". The two stay apart when the paper is shown again.
    type(3, 2, QString());
    grid.setText(PaperGrid::ord(1), QStringLiteral("Glossary"));
    grid.setText(QStringLiteral("cmbdur"), QStringLiteral(" 1H30M "));
    type(18, 1, QStringLiteral("0103") + MenuNumbersPlaceholder().mid(4));
    chain.texts[PaperChainView::cmbmenu] = item(5, QStringLiteral("Nouns"), 7);
    ASSERT_EQ(SetRowMenuNumber(grid, chain, 1, 2), 0);
    chain.texts[PaperChainView::cmbmenu] = item(12, QStringLiteral("Verbs"), 23);
    ASSERT_EQ(SetRowMenuNumber(grid, chain, 1, 17), 0);
    const QString numbers = grid.text(PaperGrid::cell(18, 1));
    // Each column owns four digits of the row's menu numbers, starting at 4 x (column - 1). Column
    // 2 therefore writes 0507 at offset 4 and column 17 writes 1223 at offset 64, with the 56
    // characters between them left as they were. The 0103 in front belongs to column 1.
    EXPECT_EQ(numbers, QStringLiteral("01030507") + MenuNumbersPlaceholder().mid(8, 56) + QStringLiteral("1223"));
    EXPECT_EQ(grid.tipOf(PaperGrid::cell(18, 1)), numbers);
    for (int k = 1; k <= 16; ++k) grid.setHeading(k, QString());

    PaperRecord work;
    ASSERT_EQ(UpdatePaperHeadings(context->fileList(), s, work, grid), plat::ShownSave::Saved);
    const PaperRecord stored = storedPaper();
    EXPECT_EQ(fileBytes(paperFile()).size(), 6400);
    EXPECT_EQ(stored.encode(), work.encode());
    EXPECT_EQ(stored.Cell(1, 1), QStringLiteral("3         "));
    EXPECT_EQ(stored.Cell(1, 2), QStringLiteral("135       "));
    EXPECT_EQ(stored.Cell(1, 17), QStringLiteral("?         "));
    EXPECT_EQ(stored.Cell(2, 3), QString(10, u' '));
    EXPECT_EQ(stored.Cell(2, 2), QStringLiteral("AV        "));
    // Row 0 of the record holds the column codes, numbered by PO column. PO column 1 has its code
    // in Cell(0, 1) but its questions in column 2 of the rows below.
    EXPECT_EQ(stored.Cell(0, 1), QStringLiteral("Glossary  "));
    EXPECT_EQ(stored.Duration, QStringLiteral("1H30M          "));
    EXPECT_EQ(stored.MenuNumbers[1], numbers);
    EXPECT_EQ(stored.ExamName, QStringLiteral("3. Week 3           "));
    EXPECT_EQ(stored.PaperNo, 0);
    EXPECT_EQ(stored.ClassNo, 0);
    // The paper record carries the length of its headings record, and LoadPaperHeadings is given
    // that length, so the two files have to be written as a pair.
    EXPECT_EQ(stored.HeadingRecordLength, 116);
    EXPECT_EQ(fileBytes(weekly() + QStringLiteral("\\01wte03hdg.dat")).size(), 116);
    EXPECT_EQ(s.HeadingsPath, weekly() + QStringLiteral("\\01wte03hdg.dat"));
    // The save also refreshes the totals in row 0: three questions in column 2, and none in column
    // 3, where the emptied cell and the free ones count for nothing.
    EXPECT_EQ(grid.text(PaperGrid::cell(2, 0)), QStringLiteral("3"));
    EXPECT_EQ(grid.text(PaperGrid::cell(3, 0)), QStringLiteral("0"));

    // Shown again: the lists, the counts and the lesson's tip from the row's set number.
    ClearPaperGrid(grid);
    ASSERT_EQ(ShowPaper(context->fileList(), grid, chain, stored), 0);
    EXPECT_EQ(grid.text(PaperGrid::cell(2, 1)), QStringLiteral("1,3,5"));
    EXPECT_EQ(grid.hint(PaperGrid::cell(2, 1)), QStringLiteral("3"));
    EXPECT_EQ(grid.text(PaperGrid::cell(3, 2)), QString());
    EXPECT_EQ(grid.hint(PaperGrid::cell(3, 2)), QStringLiteral("0"));
    EXPECT_EQ(grid.text(PaperGrid::cell(1, 0)), QStringLiteral("1"));
    EXPECT_EQ(grid.hint(PaperGrid::cell(1, 1)), QStringLiteral("1. Lesson 3"));
    EXPECT_EQ(grid.text(QStringLiteral("cmbdur")), QStringLiteral("1H30M          "));
}

// Two copies of the suite show paper 3 of one subject. Each save goes over the paper only as
// its copy showed it, its headings file included: the later one is refused with nothing
// written, until written over by choice.
TEST_F(PaperGridTest, TwoCopiesNeverSaveOverEachOthersPaperUnasked) {
    const SelectionRecord chosen = chooseNewPaper();
    const QString headingsFile = weekly() + QStringLiteral("\\01wte03hdg.dat");
    // Each copy has its own open files, grid and memory of what it was shown, so the two share
    // nothing but the files on disk.
    struct Copy {
        FileList opened;
        PaperGrid grid;
        PaperAsShown shown;
    } a, b;
    // The record must be opened before the headings are loaded, since it supplies their length.
    // Both calls note in `shown` the bytes they read, which a later save compares with the disk. A
    // failed ASSERT in here leaves only the lambda, not the test.
    const auto show = [&](Copy& c) {
        SelectionRecord s = chosen;
        PaperRecord r;
        ClearPaperGrid(c.grid);
        ASSERT_EQ(OpenPaperSettings(c.opened, s, r, c.grid, &c.shown), 0);
        PaperHeadingsRecord h;
        ASSERT_EQ(LoadPaperHeadings(r.HeadingRecordLength, s.HeadingsPath, h, c.grid, &c.shown), 0);
        ASSERT_EQ(ShowPaper(c.opened, c.grid, chain, r), 0);
    };
    const auto save = [&](Copy& c, bool overAnother = false) {
        // A save works on a fresh copy of the selection and an empty record, so nothing one save
        // changes in them reaches the next.
        SelectionRecord s = chosen;
        PaperRecord r;
        return UpdatePaperHeadings(c.opened, s, r, c.grid, &c.shown, overAnother);
    };
    show(a);
    show(b);
    EXPECT_EQ(a.shown.record.bytes, fileBytes(paperFile()));
    // No headings file exists yet, and that is remembered as empty bytes. A headings file that
    // appears later therefore counts as a change.
    EXPECT_TRUE(a.shown.headings.isEmpty());

    a.grid.setText(PaperGrid::cell(2, 1), QStringLiteral("1,3"));
    ASSERT_EQ(save(a), plat::ShownSave::Saved);
    const QByteArray savedByA = fileBytes(paperFile()), headingsByA = fileBytes(headingsFile);
    // A successful save moves `shown` on to the bytes just written. Without that, the copy's own
    // next save would be refused as if another had changed the paper.
    EXPECT_EQ(a.shown.record.bytes, savedByA);
    EXPECT_EQ(a.shown.headings, headingsByA);

    b.grid.setText(PaperGrid::cell(3, 1), QStringLiteral("2"));
    // B still remembers the paper as it was before A's save, so its save is refused although the
    // two edited different cells: the comparison is of the whole paper, not of single boxes.
    EXPECT_EQ(save(b), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(fileBytes(paperFile()), savedByA);
    EXPECT_EQ(fileBytes(headingsFile), headingsByA);
    // A's own next save writes as before.
    a.grid.setText(PaperGrid::cell(2, 1), QStringLiteral("1,3,4"));
    ASSERT_EQ(save(a), plat::ShownSave::Saved);
    // Written over by choice: B's paper, and A's next save is the one refused.
    ASSERT_EQ(save(b, true), plat::ShownSave::Saved);
    EXPECT_EQ(storedPaper().Cell(1, 3).trimmed(), QStringLiteral("2"));
    // Writing over replaces the whole paper and merges nothing. A's 1,3,4 in this cell is gone,
    // because B's grid still had it free.
    EXPECT_EQ(storedPaper().Cell(1, 2).trimmed(), QStringLiteral("AV"));
    EXPECT_EQ(b.shown.record.bytes, fileBytes(paperFile()));
    const QByteArray savedByB = fileBytes(paperFile());
    EXPECT_EQ(save(a), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(fileBytes(paperFile()), savedByB);

    // A heading alone changed by one copy is a change too: the record is the same, the headings not.
    b.grid.setHeading(1, QStringLiteral("Verbs"));
    ASSERT_EQ(save(b), plat::ShownSave::Saved);
    const QByteArray headed = fileBytes(paperFile());
    show(a);
    // "Nouns" is as long as "Verbs", so the headings length kept in the paper record does not
    // change either. The paper file stays the same byte for byte, and only the comparison of the
    // headings can refuse A's save.
    b.grid.setHeading(1, QStringLiteral("Nouns"));
    ASSERT_EQ(save(b), plat::ShownSave::Saved);
    ASSERT_EQ(fileBytes(paperFile()), headed);
    a.grid.setText(PaperGrid::cell(4, 1), QStringLiteral("5"));
    EXPECT_EQ(save(a), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(storedPaper().Cell(1, 4).trimmed(), QStringLiteral("AV"));
}

TEST_F(PaperGridTest, ASaveWhoseHeadingsCannotBeWrittenLeavesThePaperAsItWas) {
    SelectionRecord s = chooseNewPaper();
    const QByteArray before = fileBytes(paperFile());
    // A directory standing where the headings file belongs makes that write fail. The paper file
    // must then keep its old bytes, or it would no longer agree with its headings.
    ASSERT_TRUE(QDir().mkpath(host(weekly() + QStringLiteral("\\01wte03hdg.dat"))));
    type(2, 1, QStringLiteral("4"));
    PaperRecord work;
    // A mark to show that a failed save leaves the caller's record alone as well as the files.
    work.ExamName = QStringLiteral("caller's");
    EXPECT_EQ(UpdatePaperHeadings(context->fileList(), s, work, grid), plat::ShownSave::Failed);
    EXPECT_EQ(fileBytes(paperFile()), before);
    EXPECT_EQ(work.ExamName, QStringLiteral("caller's"));
}

TEST_F(PaperGridTest, ASaveBeforeAnyPaperWasChosenWritesNothing) {
    subjectInUse();
    // With 0 there is no paper to save to. The result of GetPaperSelection is not checked, so the
    // save itself has to refuse, and must not create a paper numbered 00.
    choose(0);
    SelectionRecord s;
    PaperRecord work;
    GetPaperSelection(s, work, chain);
    EXPECT_EQ(UpdatePaperHeadings(context->fileList(), s, work, grid), plat::ShownSave::Failed);
    EXPECT_FALSE(exists(weekly() + QStringLiteral("\\01wte00.dat")));
    EXPECT_FALSE(exists(weekly() + QStringLiteral("\\01wte00hdg.dat")));
}

TEST_F(PaperGridTest, ACellThatCannotBeStoredWholeStopsTheStore) {
    SelectionRecord s = chooseNewPaper();
    const QByteArray before = fileBytes(paperFile());
    // `column` counts grid columns, while the messages count PO columns, which are one less: grid
    // column 4 is reported as PO column 3. The fourth list has eleven numbers, one more than a
    // cell keeps.
    const struct { int column, row; const char* text; const char* says; } cells[] = {
        {4, 2, "3,95", "Row 2, PO column 3: 95 is not a question number"},
        {2, 25, "1,2,x", "Row 25, PO column 1: \"x\" is not a digit"},
        {17, 1, "11,32", "Row 1, PO column 16: 11 then 32"},
        {5, 3, "1,2,3,4,5,6,7,8,9,10,11", "Row 3, PO column 4: a cell keeps at most 10 numbers"},
        {6, 4, "1,,2", "Row 4, PO column 5: an entry between commas is empty"},
    };
    for (const auto& c : cells) {
        dialogs->asked.clear();
        type(c.column, c.row, QString::fromLatin1(c.text));
        PaperRecord work = storedPaper();
        const QByteArray kept = work.encode();
        // All or nothing: one bad cell makes StorePaper return 1 with the record unchanged, even
        // for the cells it could have stored.
        EXPECT_EQ(StorePaper(grid, work), 1) << c.text;
        EXPECT_EQ(work.encode(), kept);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].startsWith(QString::fromLatin1(c.says))) << dialogs->messages()[0].toStdString();
        EXPECT_EQ(UpdatePaperHeadings(context->fileList(), s, work, grid), plat::ShownSave::Failed);
        EXPECT_EQ(fileBytes(paperFile()), before);
        EXPECT_FALSE(exists(weekly() + QStringLiteral("\\01wte03hdg.dat")));
        // The refused text stays in its box, so the teacher can correct it instead of typing it
        // again.
        EXPECT_EQ(grid.text(PaperGrid::cell(c.column, c.row)), QString::fromLatin1(c.text));
        // Freed again so that the next case has a single bad cell. Otherwise this one could be
        // reported in its place.
        type(c.column, c.row, QStringLiteral("AV"));
    }
}

TEST_F(PaperGridTest, ShownAndStoredWithoutAnEditThePaperKeepsItsValues) {
    chooseNewPaper();
    PaperRecord paper = storedPaper();
    paper.Duration = QStringLiteral("0H15M");
    paper.Marks = QStringLiteral("100M");
    paper.ExamName = QStringLiteral("AV");
    paper.Cell(0, 3) = QStringLiteral("Grammar");
    // A lesson that is no number is still shown and stored as it stands. Its tip falls back to the
    // row number, 4, as there is no lesson to name.
    paper.Cell(4, 1) = QStringLiteral("x7");
    paper.PaperNo = 9;
    ClearPaperGrid(grid);
    ShowPaper(context->fileList(), grid, chain, paper);
    EXPECT_EQ(grid.text(PaperGrid::cell(1, 4)), QStringLiteral("x7"));
    EXPECT_EQ(grid.hint(PaperGrid::cell(1, 4)), QStringLiteral("4"));
    PaperRecord back = paper;
    ASSERT_EQ(StorePaper(grid, back), 0);
    // An exam name of "AV" means none was given, so ShowPaper puts the chosen exam's name in the
    // box and StorePaper then stores that. It is the one value that changes without an edit, and
    // is put back before the records are compared.
    EXPECT_EQ(back.ExamName, QStringLiteral("3. Week 3           "));
    back.ExamName = paper.ExamName;
    // Encoding and decoding pads the short values set above to their full field widths, as
    // StorePaper's own values are. PaperNo has no box in the grid, so its 9 must come through from
    // the record passed in.
    PaperRecord expected = PaperRecord::decode(paper.encode());
    EXPECT_EQ(back.encode(), expected.encode());
}

TEST_F(PaperGridTest, ClearingEmptiesTheGridButKeepsTheLessonTips) {
    grid.setHint(PaperGrid::cell(1, 3), QStringLiteral("5. Nouns"));
    grid.setText(PaperGrid::cell(9, 9), QStringLiteral("1,2"));
    grid.setHint(PaperGrid::cell(9, 9), QStringLiteral("2"));
    grid.setChecked(PaperGrid::chksno(0), true);
    grid.setChecked(PaperGrid::chksno(4), true);
    grid.setText(QStringLiteral("cmbmar"), QStringLiteral("50"));
    EXPECT_EQ(ClearPaperGrid(grid), 0);
    EXPECT_EQ(grid.hint(PaperGrid::cell(1, 3)), QStringLiteral("5. Nouns"));
    EXPECT_EQ(grid.text(PaperGrid::cell(1, 3)), QString());
    EXPECT_EQ(grid.text(PaperGrid::cell(9, 9)), QString());
    EXPECT_EQ(grid.hint(PaperGrid::cell(9, 9)), QString());
    EXPECT_EQ(grid.text(PaperGrid::ord(1)), QString());
    EXPECT_EQ(grid.hint(PaperGrid::cell(2, 0)), QStringLiteral("Total To Be Printed"));
    EXPECT_EQ(grid.text(PaperGrid::cell(18, 0)), QStringLiteral("Menu Nos"));
    EXPECT_EQ(grid.text(QStringLiteral("cmbmar")), QStringLiteral("50"));
    // Clearing returns the numbering to box 1, the default style. Box 4 keeps its tick because it
    // chooses whether question headings are printed, not how questions are numbered.
    const bool styles[] = {false, true, false, false, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(grid.checked(PaperGrid::chksno(i)), styles[i]) << i;
}

TEST_F(PaperGridTest, SubjectCodesNeedEveryColumnsTipToMatch) {
    const char* tips[] = {"English", "National", "Regional", "Maths", "Science", "Social", "Common", "English"};
    for (int k = 1; k <= 16; ++k) grid.setHeading(k, QString::fromLatin1(tips[(k - 1) % 8]));
    QString codes;
    ASSERT_EQ(SubjectCodes(grid, codes), 0);
    // Two digits for each of the sixteen columns, in column order. The eight tips give 01 to 07
    // and then 01 again for the second "English", and the whole run comes twice.
    EXPECT_EQ(codes, QStringLiteral("01020304050607010102030405060701"));
    EXPECT_EQ(grid.text(PaperGrid::cell(18, 0)), codes);

    PaperGrid other;
    for (int k = 1; k <= 16; ++k) other.setHeading(k, QStringLiteral("English"));
    // Tips are matched by exact case, so one "english" among sixteen is enough to give no codes at
    // all. The call still returns 0, so a caller has to look at the codes themselves, and the menu
    // column keeps its title.
    other.setHeading(9, QStringLiteral("english"));
    QString none;
    ASSERT_EQ(SubjectCodes(other, none), 0);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(other.text(PaperGrid::cell(18, 0)), QStringLiteral("Menu Nos"));
}

