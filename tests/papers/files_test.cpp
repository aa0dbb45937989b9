/*
 * Checks the files behind question papers, byte by byte, on the fixture's drives. Choices in the
 * chain become a SelectionRecord, which leads to one exam's paper, column headings and title files
 * in its test type's folder. Apart from these, a PaperRecord's class, subject and paper numbers
 * lead to a record in one file for the class, through putPaper and ReadPaper. Snapshots of the
 * drive or of a file's bytes, taken before a call, show that a refused call wrote nothing. The
 * fixture's clock, dialogs and popup supply the date and collect the messages.
 */
#include "storedpaper.h"
#include "papers/paperfiles.h"
#include "papers/paperlists.h"
#include "papers/paperstore.h"
#include "papersupport.h"
#include "platform/recordfile.h"
#include "othercopy.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// A new paper's file as bytes, made here from the layout's numbers.
QByteArray newPaperBytes(const QByteArray& date) {
    // Bytes not written below stay zero, and the comparison with the real file covers them too.
    QByteArray e(6400, '\0');
    e.replace(12, 10, date);
    // Codes take two bytes each and are counted from 1: column 1 lies at 26 and column 16 ends at
    // 58, where the cells begin. The two bytes at 24 stay zero.
    for (int k = 1; k <= 16; ++k) e.replace(24 + 2 * k, 2, "AV");
    // 26 times 17 cells of ten characters take 4420 bytes, so they end at 58 + 4420 = 4478, where
    // the next field starts.
    for (int i = 0; i < 26 * 17; ++i) e.replace(58 + 10 * i, 10, "AV        ");
    e.replace(4478, 50, QByteArray(50, ' '));
    // This is 10000 with its low byte first (0x2710). The length must be given, as the text would
    // otherwise end at the first zero byte.
    e.replace(4528, 4, QByteArray("\x10\x27\x00\x00", 4));
    // Each row is 17 groups of four letters, 68 bytes. The 26 rows end at 4570 + 1768 = 6338, and
    // the last 62 bytes of the record stay zero.
    for (int r = 0; r < 26; ++r) e.replace(4570 + 68 * r, 68, "aaaabbbbccccddddeeeeffffgggghhhhiiiijjjjkkkkllllmmmmnnnnooooppppqqqq");
    return e;
}
} // namespace

class PaperFilesTest : public PapersTest {
protected:
    // Reads the chain as it stands, so choose comes first. The check is an EXPECT because an
    // ASSERT can't be used in a function that returns a value.
    SelectionRecord selected() {
        SelectionRecord s;
        PaperRecord r;
        EXPECT_EQ(GetPaperSelection(s, r, chain), 0);
        return s;
    }
    // The paper and its headings file saved as the menu's Save saves them; paper then holds
    // what was written.
    plat::ShownSave save(SelectionRecord& s, PaperRecord& paper) {
        // Starting from an empty record keeps the caller's earlier paper out of the save.
        // GetPaperSelection puts the chosen numbers in, and the headings come from the grid.
        paper = PaperRecord();
        GetPaperSelection(s, paper, chain);
        return UpdatePaperHeadings(context->fileList(), s, paper, grid);
    }
};

TEST_F(PaperFilesTest, ChoosingAPaperMakesItsFileOnceWithTheNewPapersBytes) {
    subjectInUse();
    choose(3);
    SelectionRecord s = selected();
    EXPECT_EQ(s.PaperNo, 3);
    EXPECT_EQ(s.SetNo, 1);
    EXPECT_EQ(s.TestType, 0);

    PaperRecord paper;
    ASSERT_EQ(OpenPaperSettings(context->fileList(), s, paper, grid), 0);
    const QString file = weekly() + QStringLiteral("\\01wte03.dat");
    // The date is the fixture clock's day. It is the part of a new paper that tells later whether
    // the file was read or made again.
    EXPECT_EQ(fileBytes(file), newPaperBytes("03-06-2024"));
    EXPECT_EQ(paper.encode(), fileBytes(file));
    EXPECT_EQ(s.HeadingsPath, weekly() + QStringLiteral("\\01wte03hdg.dat"));
    EXPECT_TRUE(context->fileList().items().contains(file));
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(grid.columnCode(k), QStringLiteral("AV"));
        EXPECT_EQ(grid.heading(k), QStringLiteral("Available"));
    }

    // Chosen again on another day: read back, nothing made or changed.
    const QStringList before = driveTree();
    // With the clock moved on, a paper made anew would carry another date, so finding the old date
    // below proves the file was read.
    clock->t = clock->t.addDays(40);
    PaperRecord again;
    ASSERT_EQ(OpenPaperSettings(context->fileList(), s, again, grid), 0);
    EXPECT_EQ(again.encode(), newPaperBytes("03-06-2024"));
    EXPECT_EQ(driveTree(), before);
}

TEST_F(PaperFilesTest, PathsFollowSetTypeAndPaperNumbers) {
    // A name is the set number in two digits, three letters for the test type and the paper number
    // in two digits. Type 7 has no letters, so three blanks take their place.
    const struct { int set, type, paper; const char* name; } names[] = {
        {1, 0, 3, "01wte03.dat"}, {10, 2, 12, "10exm12.dat"}, {1, 1, 0, "01mte00.dat"}, {9, 7, 51, "09   51.dat"}};
    for (const auto& n : names)
        EXPECT_EQ(PaperFileName(int16_t(n.set), int16_t(n.type), int16_t(n.paper)), QString::fromLatin1(n.name));

    subjectInUse();
    choose(12, 2, 10);
    const std::optional<PaperFiles> files = PaperFilesOf(selected());
    ASSERT_TRUE(files);
    EXPECT_EQ(files->typeFolder, subjectSet() + QStringLiteral("\\exm"));
    EXPECT_TRUE(isDir(files->typeFolder));
    EXPECT_EQ(files->paper, files->typeFolder + QStringLiteral("\\10exm12.dat"));
    // The two names differ by one letter: hdg holds the grid's column headings, qhdg the title and
    // instructions. LoadPaperHeadings reads the first and LoadHeadingText the second.
    EXPECT_EQ(files->headings, files->typeFolder + QStringLiteral("\\10exm12hdg.dat"));
    EXPECT_EQ(files->title, files->typeFolder + QStringLiteral("\\10exm12qhdg.dat"));
}

// Two copies choosing one new paper at once: the second waits while the first makes its file,
// then reads that paper instead of writing a new one over it. A file left empty (a copy killed
// before it wrote) holds no paper and is made as a missing one is.
TEST_F(PaperFilesTest, APaperAnotherCopyIsMakingIsWaitedForAndReadNotMadeAnew) {
    subjectInUse();
    choose(3);
    SelectionRecord s = selected();
    const QString file = weekly() + QStringLiteral("\\01wte03.dat");
    // Their date and their text at 4478, the start of the fifty blanks, differ from what this copy
    // would make, so the bytes tell whose paper was kept.
    QByteArray theirs = newPaperBytes("01-02-2024");
    theirs.replace(4478, 6, "Theirs");

    // An empty file under another copy's lock is the moment between making a file and writing it.
    writeFile(file, QByteArray());
    OtherCopyLock other;
    ASSERT_TRUE(other.lock(host(file)));
    int waits = 0;
    // Called with true when a wait begins. The first call plays the other copy: it writes the
    // paper, then unlocks, in that order, so the waiting copy finds a whole paper. A second wait
    // would raise the count to 2 and fail the check below.
    plat::services().awaitingLock = [&](bool waiting) {
        if (!waiting || waits++) return;
        const AsAnotherCopy as;
        writeFile(file, theirs);
        other.unlock();
    };
    PaperRecord paper;
    ASSERT_EQ(OpenPaperSettings(context->fileList(), s, paper, grid), 0);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(fileBytes(file), theirs);
    EXPECT_EQ(paper.encode(), theirs);
    // This copy didn't make the file, so it isn't in its list of files, unlike the paper made in
    // the first test.
    EXPECT_FALSE(context->fileList().items().contains(file));
    EXPECT_TRUE(dialogs->asked.empty());

    // The hook outlives this test's body and holds references to its locals, so it is taken out
    // before they go.
    plat::services().awaitingLock = nullptr;
    writeFile(file, QByteArray());
    PaperRecord made;
    ASSERT_EQ(OpenPaperSettings(context->fileList(), s, made, grid), 0);
    EXPECT_EQ(fileBytes(file), newPaperBytes("03-06-2024"));
    EXPECT_EQ(made.encode(), fileBytes(file));
}

TEST_F(PaperFilesTest, NoPaperFileIsMadeOutsideASubjectSetFolder) {
    subjectInUse();
    const QStringList before = driveTree();
    // No test type chosen, a type out of the table, and a class whose subject list is gone.
    for (int type : {-1, 3}) {
        // Types 0 to 2 have folders; -1 and 3 lie just outside them at either end.
        choose(3, type);
        SelectionRecord s = selected();
        PaperRecord paper;
        EXPECT_EQ(OpenPaperSettings(context->fileList(), s, paper, grid), 1) << type;
        PaperTextRecord t;
        // Loading a title makes its file when there is none, so it has to refuse such a selection
        // just as the paper does.
        EXPECT_EQ(LoadHeadingText(s, t, 0), 1);
        EXPECT_EQ(driveTree(), before) << type;
    }
    ASSERT_TRUE(QFile::remove(host(subjectList())));
    // Taken after the subject list is removed, as the removal itself changes the tree.
    const QStringList without = driveTree();
    choose(3);
    SelectionRecord s = selected();
    PaperRecord paper;
    EXPECT_EQ(OpenPaperSettings(context->fileList(), s, paper, grid), 1);
    EXPECT_EQ(driveTree(), without);
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("List Of Weekly Tests Not Found")));
}

TEST_F(PaperFilesTest, PaperNumbersComeFromTheItemsLeadingNumbers) {
    // Each subject has a block of 50 numbers: (subject - 1) * 50 + exam, so subject 3's exam 12 is
    // 100 + 12 = 112. An item with no leading number counts as exam 0, giving 50 for subject 2.
    // Item 51, the check list, goes to 300 + subject instead: 302.
    const struct { const char* subject; const char* exam; int subjectNo, paperNo; } table[] = {
        {"2. Maths", "Unit Test", 2, 50}, {"2. Maths", "51. Check List", 2, 302}, {"3. Science", "12. Test", 3, 112},
        {"1. English", "1. Week", 1, 1}};
    for (const auto& t : table) {
        chain.texts[PaperChainView::cmbsub] = QString::fromLatin1(t.subject);
        chain.texts[PaperChainView::cmbeno] = QString::fromLatin1(t.exam);
        PaperRecord r;
        EXPECT_EQ(PaperNumberFromMenu(r, chain), 0);
        EXPECT_EQ(r.SubjectNo, t.subjectNo) << t.exam;
        EXPECT_EQ(r.PaperNo, t.paperNo) << t.exam;
    }
    const struct { const char* item; int number; } leads[] = {{"5. Nouns", 5}, {"12. Verbs", 12}, {"3", 3}, {"Ab", 0}};
    for (const auto& l : leads) {
        // Starting at -1 shows that an item without a number is set to 0 and not left alone.
        int32_t n = -1;
        LeadingNumber(n, QString::fromLatin1(l.item));
        EXPECT_EQ(n, l.number) << l.item;
    }

    // The item carries two numbers: the one in front is the subject's set number, and the one at
    // the end, after the blanks, is the subject's number. In the second item these are 12 and 9.
    const struct { QString subject; int subjectNo, subjectSetNo; } items[] = {
        {item(3, QStringLiteral("Science"), 4), 4, 3}, {QStringLiteral("12Science") + QString(70, u' ') + QStringLiteral("9"), 9, 12}};
    for (const auto& i : items) {
        choose(2);
        chain.texts[PaperChainView::cmbsub1] = i.subject;
        SelectionRecord s;
        PaperRecord r;
        ASSERT_EQ(GetPaperSelection(s, r, chain), 0);
        EXPECT_EQ(r.ClassNo, 6);
        EXPECT_EQ(r.SetNo, 1);
        EXPECT_EQ(r.SubjectNo, i.subjectNo);
        EXPECT_EQ(r.SubjectSetNo, i.subjectSetNo);
        EXPECT_EQ(s.PaperNo, 2);
    }
}

TEST_F(PaperFilesTest, APaperIsWrittenAndReadUnderItsNumberInTheClasssFile) {
    subjectInUse();
    PaperRecord paper;
    NewPaperRecord(paper, grid);
    paper.ClassNo = 6;
    paper.SubjectNo = 1;
    paper.PaperNo = 3;
    paper.Cell(1, 2) = QStringLiteral("135");
    ASSERT_TRUE(putPaper({context->fileAidTable(), context->ebooksTable()}, paper));
    ASSERT_EQ(QuestionPapersFile({context->fileAidTable(), context->ebooksTable()}, 6), qpaFile());
    // Records lie by paper number, counted from 1, so writing paper 3 into a new file makes it
    // three records long, 19200 bytes.
    EXPECT_EQ(fileBytes(qpaFile()).size(), 3 * 6400);
    EXPECT_EQ(record(qpaFile(), 6400, 3), paper.encode());

    PaperRecord read;
    // These three numbers are the key: class picks the file, paper picks the record, and subject
    // is checked against both the number asked for and the paper found there.
    read.ClassNo = 6;
    read.SubjectNo = 1;
    read.PaperNo = 3;
    ASSERT_EQ(ReadPaper({context->fileAidTable(), context->ebooksTable()}, read), 0);
    EXPECT_EQ(read.encode(), paper.encode());
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(PaperFilesTest, APaperNumberThatIsNoPaperOfItsSubjectIsRefused) {
    subjectInUse();
    PaperRecord check;
    check.ClassNo = 6;
    check.SubjectNo = 1;
    check.PaperNo = 301;  // subject 1's check list
    ASSERT_TRUE(putPaper({context->fileAidTable(), context->ebooksTable()}, check));
    const QByteArray before = fileBytes(qpaFile());

    // The numbers follow the blocks of 50, which is why they can collide. Subject 1's 52 equals 50
    // + 2, subject 2's exam 2, and 300 would be the check list of a subject 0. Subject 7's exam 1
    // is 6 * 50 + 1 = 301, a fair number for that subject, so it is refused just because of the
    // paper already stored there.
    const struct { int classNo, subjectNo, paperNo; const char* says; } refused[] = {
        {6, 1, 0, "Paper number 0 is no paper"},
        {6, 1, -49, "Paper number -49 is no paper"},
        {6, 1, 52, "not a paper of subject 1"},   // exam 52 would be subject 2's exam 2
        {6, 0, 300, "not a paper of subject 0"},
        {0, 1, 3, "No class"},
        {6, 7, 301, "holds a paper of subject 1"},  // subject 7's exam 1 lies on subject 1's check list
    };
    for (const auto& r : refused) {
        popup->shown.clear();
        PaperRecord p;
        p.ClassNo = int16_t(r.classNo);
        p.SubjectNo = int16_t(r.subjectNo);
        p.PaperNo = int16_t(r.paperNo);
        EXPECT_EQ(ReadPaper({context->fileAidTable(), context->ebooksTable()}, p), 1) << r.paperNo;
        // A refused read leaves the key as the caller set it, whereas reading a free record clears
        // it.
        EXPECT_EQ(p.SubjectNo, r.subjectNo);
        ASSERT_EQ(popup->shown.size(), 1) << r.paperNo;
        EXPECT_TRUE(popup->shown[0].contains(QString::fromLatin1(r.says))) << popup->shown[0].toStdString();
        EXPECT_EQ(fileBytes(qpaFile()), before);
    }
}

TEST_F(PaperFilesTest, AClassWithoutAPapersFileHoldsFreeRecordsUntilTheFirstWriteMakesIt) {
    subjectInUse();
    PaperRecord p;
    p.ClassNo = 6;
    p.SubjectNo = 1;
    p.PaperNo = 3;
    // Put in to show that reading a free record wipes what the caller's record held.
    p.ExamName = QStringLiteral("gone");
    EXPECT_EQ(ReadPaper({context->fileAidTable(), context->ebooksTable()}, p), 0);
    EXPECT_FALSE(exists(qpaFile()));
    // The zeros cover the class, subject and paper numbers too. A caller that goes on to write
    // must put them in again, as is done next; otherwise the key would be 0, 0, 0.
    EXPECT_EQ(p.encode(), QByteArray(6400, '\0'));
    EXPECT_TRUE(popup->shown.isEmpty());

    // What the upload does with it: the page's numbers in, written; the file is made.
    p.ClassNo = 6;
    p.SubjectNo = 1;
    p.PaperNo = 3;
    p.ExamName = QStringLiteral("Week 3");
    ASSERT_TRUE(putPaper({context->fileAidTable(), context->ebooksTable()}, p));
    EXPECT_EQ(fileBytes(qpaFile()).size(), 3 * 6400);
    EXPECT_EQ(record(qpaFile(), 6400, 3), p.encode());
    // The records skipped on the way to paper 3 are filled with zeros, which is what a free record
    // looks like.
    EXPECT_EQ(record(qpaFile(), 6400, 1), QByteArray(6400, '\0'));
    // A paper past the end of the file is free too.
    PaperRecord later;
    later.ClassNo = 6;
    later.SubjectNo = 1;
    later.PaperNo = 7;
    EXPECT_EQ(ReadPaper({context->fileAidTable(), context->ebooksTable()}, later), 0);
    EXPECT_EQ(later.encode(), QByteArray(6400, '\0'));
    // Reading past the end answers with a free record but doesn't lengthen the file.
    EXPECT_EQ(fileBytes(qpaFile()).size(), 3 * 6400);
}

TEST_F(PaperFilesTest, DamagedPaperFilesAreRefusedByNameAndLeftAsTheyAre) {
    subjectInUse();
    // The class's papers file: not whole papers, whichever paper is asked for.
    for (const int size : {100, 6400 + 100, 3 * 6400 - 1}) {
        SCOPED_TRACE(size);
        // The sizes are less than one record, one record and a bit, and one byte short of three
        // records.
        const QByteArray damaged(size, 'q');
        writeFile(qpaFile(), damaged);
        // In the two longer files paper 1 lies wholly inside, yet it is refused as well: the size
        // of the whole file is checked, not just the record asked for.
        for (const int paperNo : {1, 3}) {
            dialogs->asked.clear();
            PaperRecord p;
            p.ClassNo = 6;
            p.SubjectNo = 1;
            p.PaperNo = int16_t(paperNo);
            EXPECT_EQ(ReadPaper({context->fileAidTable(), context->ebooksTable()}, p), 1);
            // Damage is told in a dialog, while a wrong paper number is told through the popup, so
            // a test has to look in the right one.
            EXPECT_EQ(dialogs->messages(),
                      QStringList(1, QStringLiteral("Damaged: %1 holds %2 bytes, not whole records of 6400; nothing was read or saved.")
                                         .arg(qpaFile())
                                         .arg(size)));
            EXPECT_EQ(fileBytes(qpaFile()), damaged);
        }
    }

    // One exam's paper, headings and title files shorter than their record.
    choose(3);
    SelectionRecord s = selected();
    PaperRecord paper;
    ASSERT_EQ(OpenPaperSettings(context->fileList(), s, paper, grid), 0);
    const QString paperFile = weekly() + QStringLiteral("\\01wte03.dat");
    const QString title = weekly() + QStringLiteral("\\01wte03qhdg.dat");
    const QString headings = weekly() + QStringLiteral("\\01wte03hdg.dat");
    // Gives the paper its real headings length, which the headings row below takes as the size its
    // file should have.
    ASSERT_EQ(save(s, paper), plat::ShownSave::Saved);
    // Each row names a file, the size its record takes and one way to use it. Readers and savers
    // are both here, since a save must refuse a damaged file too. The functions turn their answers
    // into 0 for done and 1 for refused, so one loop can check them.
    const struct {
        QString file;
        int length;
        std::function<int16_t()> use;
    } files[] = {
        {paperFile, 6400, [&] { PaperRecord r; return OpenPaperSettings(context->fileList(), s, r, grid); }},
        {paperFile, 6400, [&] { PaperRecord r; GetPaperSelection(s, r, chain); return int16_t(UpdatePaperHeadings(context->fileList(), s, r, grid) == plat::ShownSave::Saved ? 0 : 1); }},
        {headings, int(paper.HeadingRecordLength), [&] { PaperHeadingsRecord h; return LoadPaperHeadings(paper.HeadingRecordLength, headings, h, grid); }},
        {title, 4050, [&] { PaperTextRecord t; t.Texts[1] = QStringLiteral("T"); plat::ShownRecord none; return int16_t(SaveHeadingText(s, t, 1, &none, false) == plat::ShownSave::Saved ? 0 : 1); }},
        {title, 4050, [&] { PaperTextRecord t; return LoadHeadingText(s, t, 0); }},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file.toStdString());
        // One byte short is the smallest damage a check for a minimum size has to catch.
        const QByteArray damaged(f.length - 1, 'd');
        writeFile(f.file, damaged);
        dialogs->asked.clear();
        EXPECT_EQ(f.use(), 1);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Damaged: %1 holds %2 bytes, its record takes %3; nothing was read or saved.")
                                                       .arg(f.file)
                                                       .arg(f.length - 1)
                                                       .arg(f.length)});
        EXPECT_EQ(fileBytes(f.file), damaged);
    }
}

// Two copies of the suite show the same exam's title and instructions: each text's save goes
// only over that text as its copy showed it, keeps the other as the file holds it, and waits
// for no copy that holds the file.
TEST_F(PaperFilesTest, ATextSaveGoesOnlyOverTheTextAsItsCopyShowedIt) {
    using plat::ShownSave;
    subjectInUse();
    choose(3);
    SelectionRecord s = selected();
    const QString title = weekly() + QStringLiteral("\\01wte03qhdg.dat");
    // These are the texts for a title file that doesn't exist yet. The first load makes the file
    // from them; the second finds it there.
    PaperTextRecord made;
    made.Texts[1] = QStringLiteral("3. Week 3");
    made.Texts[2] = QStringLiteral("Instructions:");
    // Each ShownRecord is what one copy last had on its screen. A save compares the file with it,
    // so every copy needs its own.
    plat::ShownRecord ours, theirs;
    PaperTextRecord shown = made;
    ASSERT_EQ(LoadHeadingText(s, shown, 0, &ours), 0);
    ASSERT_EQ(LoadHeadingText(s, shown, 0, &theirs), 0);
    EXPECT_EQ(ours.bytes, fileBytes(title));
    // Reads the file afresh at each call, so it shows what is stored and not what a copy believes.
    const auto texts = [&] {
        const PaperTextRecord r = PaperTextRecord::decode(fileBytes(title));
        return QStringList{plat::trimBlanks(r.Texts[1]), plat::trimBlanks(r.Texts[2])};
    };

    // They change the instructions; our title is another text: saved without a question, their
    // instructions kept.
    PaperTextRecord edit;
    edit.Texts[2] = QStringLiteral("Answer all questions.");
    ASSERT_EQ(SaveHeadingText(s, edit, 2, &theirs, false), ShownSave::Saved);
    edit.Texts[1] = QStringLiteral("Week Three");
    // Our record still holds the old instructions, but just the text being saved, number 1, is
    // compared, so their change doesn't stop us.
    ASSERT_EQ(SaveHeadingText(s, edit, 1, &ours, false), ShownSave::Saved);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Week Three"), QStringLiteral("Answer all questions.")}));

    // They save the title they were shown: nothing is written, and they get the file's record.
    const QByteArray before = fileBytes(title);
    edit.Texts[1] = QStringLiteral("Week 3 (B)");
    QByteArray now;
    dialogs->asked.clear();
    // They were shown "3. Week 3" and the file now says "Week Three". The save gives back the
    // file's bytes and opens no box, leaving the question to the caller.
    EXPECT_EQ(SaveHeadingText(s, edit, 1, &theirs, false, &now), ShownSave::ChangedByAnother);
    EXPECT_EQ(fileBytes(title), before);
    EXPECT_EQ(now, before);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    // Written over when they choose so; then ours is the save that finds a change.
    ASSERT_EQ(SaveHeadingText(s, edit, 1, &theirs, true), ShownSave::Saved);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Week 3 (B)"), QStringLiteral("Answer all questions.")}));
    edit.Texts[1] = QStringLiteral("Week 3 (A)");
    // Our last save was "Week Three", but the file holds "Week 3 (B)". The same save by them
    // succeeds next, because their forced save also brought their shown record up to date.
    EXPECT_EQ(SaveHeadingText(s, edit, 1, &ours, false), ShownSave::ChangedByAnother);
    EXPECT_EQ(SaveHeadingText(s, edit, 1, &theirs, false), ShownSave::Saved);

    // A copy holding the file: nothing written, and the box says why.
    plat::setLockWait(0);
    OtherCopyLock held;
    ASSERT_TRUE(held.lock(host(title)));
    const QByteArray kept = fileBytes(title);
    dialogs->asked.clear();
    edit.Texts[1] = QStringLiteral("Week 3 (C)");
    EXPECT_EQ(SaveHeadingText(s, edit, 1, &theirs, false), ShownSave::Failed);
    EXPECT_EQ(fileBytes(title), kept);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(dialogs->messages()[0], QStringLiteral("Heading Not Saved: %1 is in use by another copy of the suite; try again").arg(title));
}

TEST_F(PaperFilesTest, TheExamListShowsTheNamesItsTestListHolds) {
    subjectInUse();
    const QString monthly = subjectSet() + QStringLiteral("\\01engamte.dat");
    QByteArray list;
    for (int i = 1; i <= 48; ++i) {
        ListRecord r;
        r.Name = QStringLiteral("Month %1").arg(i);
        // Odd entries are marked selected and even ones not, yet all 48 names are expected, so the
        // mark doesn't filter the list.
        r.Selected = int16_t(i % 2);
        list += r.encode();
    }
    writeFile(monthly, list);
    EXPECT_EQ(LoadExamCombo(context->fileList(), class6(), english(), 1, chain), 0);
    const QStringList names = chain.items.value(PaperChainView::cmbeno);
    ASSERT_EQ(names.size(), 48);
    EXPECT_EQ(names.first(), QStringLiteral("Month 1"));
    EXPECT_EQ(names.last(), QStringLiteral("Month 48"));

    EXPECT_TRUE(dialogs->messages().isEmpty());

    // Without the list the exam names stay empty, and the user is told where the list is made.
    chain.items.clear();
    ASSERT_TRUE(QFile::remove(host(monthly)));
    // The combo was emptied first, so names from the earlier load can't pass for a result here.
    EXPECT_EQ(LoadExamCombo(context->fileList(), class6(), english(), 1, chain), 1);
    EXPECT_TRUE(chain.items.value(PaperChainView::cmbeno).isEmpty());
    EXPECT_EQ(dialogs->messages(), QStringList{MissingTestListMessage(1, english())});
    // A missing test list is reported, not made, unlike a missing paper.
    EXPECT_FALSE(exists(monthly));
}

TEST_F(PaperFilesTest, AMissingTestListIsNamedWithWhereItIsMade) {
    const struct {
        int16_t type;
        const char* message;
    } cases[] = {
        {0, "1. English: List Of Weekly Tests Not Found. The exam names come from it; it is made in E-BOOKS' test lists (Weekly Tests)."},
        {1, "1. English: List Of Monthly Tests Not Found. The exam names come from it; it is made in E-BOOKS' test lists (Monthly Tests)."},
        {2, "1. English: List Of Examinations Not Found. The exam names come from it; it is made in E-BOOKS' test lists (Examinations)."},
    };
    subjectInUse();
    for (const auto& c : cases) {
        EXPECT_EQ(MissingTestListMessage(c.type, english()), QLatin1String(c.message));
        dialogs->asked.clear();
        // subjectInUse leaves the test lists out, so each type fails here. The same wording is
        // checked twice: from the function that builds it and from the box the user sees.
        EXPECT_EQ(LoadExamCombo(context->fileList(), class6(), english(), c.type, chain), 1);
        EXPECT_EQ(dialogs->messages(), QStringList{QLatin1String(c.message)});
    }
}

TEST_F(PaperFilesTest, ThePaperWindowsAreUnloadedUntilOneWillNotClose) {
    FakePaperForms forms;
    EXPECT_EQ(UnloadPaperForms(forms), 0);
    EXPECT_EQ(forms.unloaded, (QStringList{"f0905qpa", "f0906apa"}));
    FakePaperForms stuck;
    stuck.refuses = QStringLiteral("f0905qpa");
    // The first window refuses, so the second isn't tried: nothing is unloaded, and the caller
    // learns of it from the 1.
    EXPECT_EQ(UnloadPaperForms(stuck), 1);
    EXPECT_TRUE(stuck.unloaded.isEmpty());
}

TEST_F(PaperFilesTest, TheCopyBufferLivesAsLongAsTheContext) {
    EXPECT_EQ(PaperBuffer(*context).PaperNo, 0);
    // Written through one call and read through another, so PaperBuffer has to return a reference
    // to a buffer kept with the context and not a fresh one.
    PaperBuffer(*context).PaperNo = 12;
    EXPECT_EQ(PaperBuffer(*context).PaperNo, 12);
}

TEST_F(PaperFilesTest, HeadingsAreWrittenFromTheColumnTipsAndReadBack) {
    subjectInUse();
    choose(3);
    SelectionRecord s = selected();
    PaperRecord paper;
    ASSERT_EQ(OpenPaperSettings(context->fileList(), s, paper, grid), 0);
    // With the sixteen column headings empty, what is left is the smallest record: the fixed parts
    // and the dummy headings.
    for (int k = 1; k <= 16; ++k) grid.setHeading(k, QString());
    ASSERT_EQ(save(s, paper), plat::ShownSave::Saved);
    EXPECT_EQ(paper.HeadingRecordLength, 116);
    EXPECT_EQ(paper.HeadingLength[1], 0);
    EXPECT_EQ(paper.HeadingLength[17], 14);
    const QByteArray file = fileBytes(s.HeadingsPath);
    ASSERT_EQ(file.size(), 116);
    // After four bytes, the sixteen empty headings take two length bytes each, so heading 17
    // starts at 4 + 32 = 36: its length 14, low byte first, then its text. The literal is split
    // because the D would otherwise be read as part of the hex number before it.
    EXPECT_EQ(file.mid(4 + 16 * 2, 16), QByteArray("\x0e\x00" "DummyHeading17", 16));
    EXPECT_EQ(file.mid(94), QByteArray(22, '\0'));

    grid.setHeading(2, QStringLiteral("  Write The Meanings Of The Following.  "));
    ASSERT_EQ(save(s, paper), plat::ShownSave::Saved);
    // The outer blanks are cut before the length is taken. An empty heading already had its two
    // length bytes, so the record grows by the 36 characters alone, from 116 to 152.
    EXPECT_EQ(paper.HeadingLength[2], 36);
    EXPECT_EQ(paper.HeadingRecordLength, 116 + 36);

    PaperGrid shown;
    PaperHeadingsRecord h;
    ASSERT_EQ(LoadPaperHeadings(paper.HeadingRecordLength, s.HeadingsPath, h, shown), 0);
    EXPECT_EQ(h.Headings[2], QStringLiteral("Write The Meanings Of The Following."));
    EXPECT_EQ(h.Headings[19], QStringLiteral("DummyHeading19"));
    EXPECT_EQ(shown.heading(2), h.Headings[2]);
    // A new grid says "Available" here, so the empty text shows that loading replaces a heading
    // even with nothing.
    EXPECT_EQ(shown.heading(1), QString());

    // A record length shorter than the headings is refused, not cut; a missing file changes nothing.
    PaperGrid other;
    PaperHeadingsRecord untouched;
    // A value that would be overwritten if either call below filled the record.
    untouched.Marker = 9;
    // 100 is less than the 152 bytes the headings take, which is a failure. A missing file is
    // none: it returns 0, so a caller can't tell from the result alone that headings were loaded.
    EXPECT_EQ(LoadPaperHeadings(100, s.HeadingsPath, untouched, other), 1);
    EXPECT_EQ(LoadPaperHeadings(10000, weekly() + QStringLiteral("\\01wte04hdg.dat"), untouched, other), 0);
    EXPECT_EQ(untouched.Marker, 9);
    EXPECT_EQ(other.heading(1), QStringLiteral("Available"));
}

// A paper its lists no longer lead to (the class list gone): its title's save writes nothing and says why.
TEST_F(PaperFilesTest, ATitleSaveOfAPaperItsListsNoLongerLeadToSaysWhy) {
    subjectInUse();
    choose(3);
    SelectionRecord s = selected();
    PaperRecord paper;
    ASSERT_EQ(OpenPaperSettings(context->fileList(), s, paper, grid), 0);
    // Removed after the selection was made: the record still holds good numbers, but the folder
    // can no longer be found from them.
    QFile::remove(host(QStringLiteral("C:\\quenbar\\dba\\fat\\classv1.dat")));
    const QStringList before = driveTree();
    dialogs->asked.clear();
    PaperTextRecord t;
    t.Texts[1] = QStringLiteral("Week 3");
    plat::ShownRecord none;
    EXPECT_EQ(SaveHeadingText(s, t, 1, &none, false), plat::ShownSave::Failed);
    // The lookup speaks first and the save second, so the user gets both the cause and what became
    // of the text.
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Classes File Not Found"), QStringLiteral("Heading Not Saved: ") + kNoPaperFiles}));
    EXPECT_EQ(driveTree(), before);
}

TEST_F(PaperFilesTest, TitleAndInstructionsKeepEachOther) {
    subjectInUse();
    choose(3);
    SelectionRecord s = selected();
    PaperTextRecord t;
    t.Texts[1] = QStringLiteral("3. Week 3");
    t.Texts[2] = QStringLiteral("Instructions:");
    plat::ShownRecord shown;
    ASSERT_EQ(LoadHeadingText(s, t, 0, &shown), 0);
    const QString title = weekly() + QStringLiteral("\\01wte03qhdg.dat");
    // Loading the title points HeadingsPath at the title file, while OpenPaperSettings points it
    // at the column headings file. Code that uses the path depends on which of the two ran last.
    EXPECT_EQ(s.HeadingsPath, title);
    const QByteArray made = fileBytes(title);
    ASSERT_EQ(made.size(), 4050);
    EXPECT_EQ(made.left(4), QByteArray(4, '\0'));
    // Each text has a slot of 1000 characters filled up with blanks: text 1 at 4, text 2 at 1004.
    // The rest, from 2004 to 4050, is zero.
    EXPECT_EQ(made.mid(4, 1000), QByteArray("3. Week 3").leftJustified(1000, ' '));
    EXPECT_EQ(made.mid(1004, 1000), QByteArray("Instructions:").leftJustified(1000, ' '));
    EXPECT_EQ(made.mid(2004), QByteArray(2046, '\0'));
    EXPECT_EQ(plat::trimBlanks(t.Texts[1]), QStringLiteral("3. Week 3"));

    PaperTextRecord edit;
    edit.Texts[2] = QStringLiteral("Answer all questions.   ");
    // The title in edit is empty, but just text 2 is saved, so the stored title must survive.
    ASSERT_EQ(SaveHeadingText(s, edit, 2, &shown, false), plat::ShownSave::Saved);
    PaperTextRecord titleOnly;
    // Asking for text 1 alone must also blank this one: neither the x nor the stored instructions
    // may show.
    titleOnly.Texts[2] = QStringLiteral("x");
    ASSERT_EQ(LoadHeadingText(s, titleOnly, 1), 0);
    EXPECT_EQ(plat::trimBlanks(titleOnly.Texts[1]), QStringLiteral("3. Week 3"));
    EXPECT_EQ(plat::trimBlanks(titleOnly.Texts[2]), QString());
    PaperTextRecord both;
    ASSERT_EQ(LoadHeadingText(s, both, 0), 0);
    EXPECT_EQ(plat::trimBlanks(both.Texts[2]), QStringLiteral("Answer all questions."));

    // A text longer than its 1000 characters is refused, not cut.
    const QByteArray kept = fileBytes(title);
    // One character over the slot's 1000, the shortest text that has to be refused.
    edit.Texts[1] = QString(1001, u'x');
    dialogs->asked.clear();
    EXPECT_EQ(SaveHeadingText(s, edit, 1, &shown, false), plat::ShownSave::Failed);
    EXPECT_EQ(fileBytes(title), kept);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Heading Not Saved: The title is 1001 characters long; the "
                                                              "longest that can be saved is 1000 characters")});
    // A character its record can't keep is named, with the text it is in.
    edit.Texts[2] = QStringLiteral("Answer in \u0915 only.");
    dialogs->asked.clear();
    // The title in edit is still 1001 characters long, but the message is about the instructions:
    // a save checks just the text it writes.
    EXPECT_EQ(SaveHeadingText(s, edit, 2, &shown, false), plat::ShownSave::Failed);
    EXPECT_EQ(fileBytes(title), kept);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Heading Not Saved: The instructions: \"Answer in \u0915 only.\"")))
        << dialogs->messages()[0].toStdString();
    EXPECT_TRUE(dialogs->messages()[0].contains(QStringLiteral("(\"\u0915\")"))) << dialogs->messages()[0].toStdString();

    // A disk that can't take it says so.
    edit.Texts[1] = QStringLiteral("Week 4");
    dialogs->asked.clear();
    plat::setFreeDiskBytes(0);
    EXPECT_EQ(SaveHeadingText(s, edit, 1, &shown, false), plat::ShownSave::Failed);
    // Ends the pretended full disk before the checks, so it can't reach any later write.
    plat::setFreeDiskBytes(-1);
    EXPECT_EQ(fileBytes(title), kept);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Heading Not Saved: No space left on device")});
}
