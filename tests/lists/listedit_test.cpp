/*
 * Plays the add, re-add and remove actions of the e-books lists and checks what they leave in four
 * places: the list file, the box of entries on the form, the folders and the messages. An add
 * first offers back sets that were removed earlier, and makes a new set only when none was taken.
 * A removed set keeps its record and folders; its selected flag is cleared and its entry leaves
 * the box. The class tests also cover damaged lists, full disks and other copies of the program,
 * while the lower-level tests walk down through subjects, lessons and menus. Answers are queued in
 * the order the questions will come, so a changed question order breaks the tests.
 */
#include "listformsupport.h"

#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "lists/listpaths.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "othercopy.h"

#include <QFile>
#include <functional>
#include <memory>

using namespace plat;

namespace {
const char* kMedia[] = {"1Audios", "2Docs", "3Pictures", "4Tables", "5Videos", "6Tavrin",
                        "7Grammar", "8QVX", "9Mydata", "10Notes", "11Papers", "12SGuest"};
}

class ClassEditTest : public ListOpsTest {
protected:
    void SetUp() override {
        ListOpsTest::SetUp();
        makeClassList();
        books->cls.addItem(kAddRemove);
    }
    // One Add from the pop-up: the offer first, the adding only when nothing was taken back.
    void addClass(int row = 6) {
        int16_t refused = 0;
        if (ReAddClass(*context, int16_t(row), refused) != 0) AddClass(*context, int16_t(row), "1st Class", refused);
    }
};

TEST_F(ClassEditTest, FirstAddPutsRowInUseWithItsEntryAndFolders) {
    addClass();
    EXPECT_TRUE(dialogs->asked.empty());
    // Offsets in a class record, used throughout this file: 0 the row, 2 the name, 32 the parent
    // row, 34 the set, 48 the selected flag, 50 the drive, 52 the list size, 54 the code and 74
    // the number of sets.
    const QByteArray r = record(kClassList, 100, 6);
    EXPECT_EQ(getI16(r, 0), 6);
    EXPECT_EQ(getI16(r, 32), 6);
    EXPECT_EQ(getI16(r, 34), 1);   // set
    EXPECT_EQ(getI16(r, 48), 1);   // selected
    EXPECT_EQ(getI16(r, 52), 52);  // list size
    EXPECT_EQ(getI16(r, 74), 1);   // number of sets
    // Still 52 records of 100 bytes: the first set uses the row's own record, and later sets are
    // appended.
    EXPECT_EQ(fileBytes(kClassList).size(), 5200);
    // The row number stands at the far end of the entry, after 70 blanks that push it out of the
    // user's sight. The code finds the row of a chosen entry from there.
    const QString entry = QStringLiteral("1. 1st Class") + QString(70, ' ') + QStringLiteral("6");
    EXPECT_EQ(books->cls.list, (QStringList{entry, kAddRemove}));
    for (const char* f : {"C:\\quenbar", "C:\\quenbar\\dba\\cls\\c01", "C:\\quenbar\\dba\\cls\\c01\\qahdgs",
                          "C:\\quenbar\\dba\\cls\\c01\\01c01"})
        EXPECT_TRUE(isDir(f)) << f;
    for (const char* m : kMedia) EXPECT_TRUE(isDir(QStringLiteral("C:\\quenbar\\%1\\1. 1st Class").arg(m))) << m;
}

TEST_F(ClassEditTest, AddingAgainWithYesAppendsSetTwo) {
    addClass();
    dialogs->answer(vbYes);
    addClass();
    EXPECT_EQ(dialogs->messages(), QStringList{"1st Class Already Exist.Do You Want One More Set?"});
    // Set 2 becomes record 53, which names row 6 as its parent and repeats its name, code and
    // drive. Two other records change with it: record 1 now gives 53 as the list size, and row 6
    // counts 2 sets. The three have to agree, or later adds go wrong.
    const QByteArray r = record(kClassList, 100, 53);
    EXPECT_EQ(getI16(r, 0), 53);
    EXPECT_EQ(getI16(r, 32), 6);
    EXPECT_EQ(getI16(r, 34), 2);
    EXPECT_EQ(getI16(r, 48), 1);
    EXPECT_EQ(trimField(getText(r, 2, 30)), "1st Class");
    EXPECT_EQ(trimField(getText(r, 54, 20)), "c01");
    EXPECT_EQ(getText(r, 50, 2), "C:");
    EXPECT_EQ(getI16(record(kClassList, 100, 1), 52), 53);
    EXPECT_EQ(getI16(record(kClassList, 100, 6), 74), 2);
    EXPECT_TRUE(books->cls.list.contains(item(2, "1st Class", 6)));
    EXPECT_TRUE(isDir("C:\\quenbar\\dba\\cls\\c01\\02c01"));
    EXPECT_TRUE(isDir("C:\\quenbar\\9Mydata\\2. 1st Class"));
}

TEST_F(ClassEditTest, AddingAgainWithNoWritesNothing) {
    addClass();
    const QByteArray before = fileBytes(kClassList);
    dialogs->answer(vbNo);
    addClass();
    EXPECT_EQ(fileBytes(kClassList), before);
    EXPECT_EQ(books->cls.count(), 2);
}

TEST_F(ClassEditTest, RemovedSetKeepsRecordAndFoldersAndIsOfferedBack) {
    addClass();
    dialogs->answer(vbYes);
    addClass();
    dialogs->asked.clear();
    // Sets are asked about one by one in set order, so the first answer is for set 1 and the
    // second for set 2.
    dialogs->answer(vbNo);   // set 1 stays
    dialogs->answer(vbYes);  // set 2 goes
    RemoveClass(*context, 6, "1st Class");
    EXPECT_EQ(dialogs->messages(),
              (QStringList{"Do You Want To Remove 1. 1st Class", "Do You Want To Remove 2. 1st Class"}));
    EXPECT_EQ(getI16(record(kClassList, 100, 53), 48), 0);
    EXPECT_FALSE(books->cls.list.contains(item(2, "1st Class", 6)));
    EXPECT_TRUE(books->cls.list.contains(item(1, "1st Class", 6)));
    EXPECT_TRUE(isDir("C:\\quenbar\\dba\\cls\\c01\\02c01"));

    dialogs->asked.clear();
    dialogs->answer(vbYes);
    int16_t refused = 0;
    EXPECT_EQ(ReAddClass(*context, 6, refused), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{"Do You Want To Add Old : 2. 1st Class?"});
    EXPECT_EQ(getI16(record(kClassList, 100, 53), 48), 1);
    EXPECT_TRUE(books->cls.list.contains(item(2, "1st Class", 6)));
    // The flag in record 53 was set again. An appended record would have made 54 and left the
    // folder 02c01 belonging to two sets.
    EXPECT_EQ(records(kClassList), 53);  // taken back, not appended
}

// The row's sets were all removed and set 1 refused: the row's own record comes back into use,
// and the next set after it is numbered after the highest set the row ever had.
TEST_F(ClassEditTest, NewSetFollowsHighestSetAfterSetOneWasRefused) {
    addClass();
    dialogs->answer(vbYes);
    addClass();
    dialogs->answer(vbYes);
    dialogs->answer(vbYes);
    RemoveClass(*context, 6, "1st Class");
    ASSERT_EQ(books->cls.list, QStringList{kAddRemove});

    dialogs->asked.clear();
    dialogs->answer(vbNo);
    dialogs->answer(vbNo);
    int16_t refused = 0;
    // Both offers were turned down, so the result is 1, and refused holds set 1, the one kept in
    // the row's own record.
    EXPECT_EQ(ReAddClass(*context, 6, refused), 1);
    EXPECT_EQ(refused, 1);
    AddClass(*context, 6, "1st Class", refused);  // nothing in the box ends in a row: the row itself again
    EXPECT_EQ(getI16(record(kClassList, 100, 6), 48), 1);
    // Bringing set 1 back must not lower the count to 1. Set 2 still has its record and folder,
    // and its number would otherwise be given out twice.
    EXPECT_EQ(getI16(record(kClassList, 100, 6), 74), 2);

    // This time the first question offers set 2 and the second asks for one more set. The new one
    // is record 54 with set number 3, one above the highest set the row has had, whether or not
    // that set is in use.
    dialogs->answer(vbNo);   // set 2 not taken back
    dialogs->answer(vbYes);  // one more set
    addClass();
    EXPECT_EQ(getI16(record(kClassList, 100, 54), 34), 3);
    EXPECT_EQ(getI16(record(kClassList, 100, 6), 74), 3);
    EXPECT_TRUE(books->cls.list.contains(item(3, "1st Class", 6)));
    EXPECT_TRUE(isDir("C:\\quenbar\\dba\\cls\\c01\\03c01"));
}

TEST_F(ClassEditTest, ARecordWithAStaleSetCountStillGetsAFreshNumber) {
    addClass();
    dialogs->answer(vbYes);
    addClass();
    // By the count alone the next set would be 2, which record 53 already has. The set numbers in
    // the records are looked at too, so the new set in record 54 gets 3.
    patch(kClassList, 6, 74, 1);  // the row forgot its second set
    dialogs->answer(vbYes);
    addClass();
    EXPECT_EQ(getI16(record(kClassList, 100, 54), 34), 3);
}

TEST_F(ClassEditTest, SetHundredIsRefused) {
    addClass();
    // With 99 sets counted, the next would be number 100, which doesn't fit the two digits of the
    // folder names. The user is still asked first, and the refusal comes after the Yes.
    patch(kClassList, 6, 74, 99);
    const QByteArray before = fileBytes(kClassList);
    dialogs->answer(vbYes);
    addClass();
    EXPECT_EQ(dialogs->messages().last(), "Maximum 99 Sets Only");
    EXPECT_EQ(fileBytes(kClassList), before);
    EXPECT_EQ(books->cls.count(), 2);
}

// What stops one more set (set 100, a list size its file cannot hold) is said with the list let go:
// another copy can use the list while the box waits for the user, and nothing is written.
TEST_F(ClassEditTest, WhatStopsOneMoreSetIsSaidWithTheListLetGo) {
    const struct {
        const char* name;
        std::function<void()> spoil;
        QString said;
    } cases[] = {
        {"set 100", [&] { patch(kClassList, 6, 74, 99); }, "Maximum 99 Sets Only"},
        {"size past its end", [&] { patch(kClassList, 1, 52, 20000); }, QString::fromLatin1(kClassList)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeClassList();
        addClass();
        c.spoil();
        const QByteArray before = fileBytes(kClassList);
        QStringList heldWhileUp;
        // The hook runs while a box is up and tries the lock as another program would. A wait of 0
        // makes the attempt fail at once if the lock is held, and the text of that box is then
        // kept for the failure report. The wait is put back to -1 before the code under test goes
        // on.
        dialogs->whileUp = [&]() -> std::shared_ptr<void> {
            OtherCopyLock probe;
            setLockWait(0);
            if (!probe.lock(host(kClassList))) heldWhileUp << dialogs->asked.back().text;
            setLockWait(-1);
            probe.unlock();
            return nullptr;
        };
        dialogs->asked.clear();
        dialogs->answer(vbYes);
        addClass();
        // The hook refers to variables of this pass of the loop, so it has to go before they do.
        dialogs->whileUp = nullptr;
        EXPECT_TRUE(dialogs->messages().join('|').contains(c.said)) << dialogs->messages().join('|').toStdString();
        // Two boxes: the question about one more set and the reason it was refused.
        EXPECT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join('|').toStdString();
        EXPECT_TRUE(heldWhileUp.isEmpty()) << heldWhileUp.join('|').toStdString();
        EXPECT_EQ(fileBytes(kClassList), before);
    }
}

// A class list write the disk can't take, in every way the list is written (an Add, one more
// set, an old set taken back, a Remove): each box that gives the system's words names the list
// with them, and the list is as it was.
TEST_F(ClassEditTest, AListWriteTheDiskCantTakeNamesTheList) {
    const auto removeAll = [&] {
        dialogs->answer(vbYes);
        RemoveClass(*context, 6, "1st Class");
    };
    // The before step brings the list to its starting state with room on the disk, and act makes
    // the write that has to fail. The file is read between the two, so it is compared with the
    // state just ahead of the failing step.
    const struct {
        const char* name;
        std::function<void()> before, act;
    } cases[] = {
        {"an add", [] {}, [&] { addClass(); }},
        {"one more set", [&] { addClass(); }, [&] { dialogs->answer(vbYes); addClass(); }},
        {"an old set taken back", [&] { addClass(); removeAll(); }, [&] { dialogs->answer(vbYes); addClass(); }},
        {"a remove", [&] { addClass(); }, removeAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeClassList();
        // The new list file has no class in use, but the box still carries entries from the case
        // before. Without this the plain add would meet an old entry for row 6.
        books->cls.list = QStringList{kAddRemove};
        c.before();
        const QByteArray before = fileBytes(kClassList);
        dialogs->asked.clear();
        setFreeDiskBytes(0);
        c.act();
        setFreeDiskBytes(-1);
        // Not every box has the system's words in it, so the ones that do are counted. Without the
        // count the test would pass even if no such box came up.
        int full = 0;
        for (const QString& m : dialogs->messages()) {
            if (!m.contains("No space left on device")) continue;
            ++full;
            EXPECT_TRUE(m.contains(QString::fromLatin1(kClassList) + " could not be written", Qt::CaseInsensitive)) << m.toStdString();
        }
        EXPECT_GE(full, 1) << dialogs->messages().join('|').toStdString();
        EXPECT_EQ(fileBytes(kClassList), before);
    }
}

// A list cut at a whole record (rows past the cut lost) takes no Add, of a row or of one more
// set: the damage is said naming the file, and the list is left for its form's Save to mend.
TEST_F(ClassEditTest, AListCutAtAWholeRecordTakesNoAdd) {
    // The cut leaves 30 records. Row 6 lies before it and row 40 after it, so the damage has to be
    // noticed both when the row can still be read and when it is gone.
    for (const int row : {6, 40}) {
        SCOPED_TRACE(row);
        makeClassList();
        if (row == 6) addClass();  // in use: the Add asks for one more set
        const QByteArray cut = fileBytes(kClassList).left(3000);
        writeFile(kClassList, cut);
        dialogs->asked.clear();
        dialogs->answer(vbYes);
        addClass(row);
        EXPECT_TRUE(dialogs->messages().join('|').contains(
            QStringLiteral("Damaged: %1 holds 30 records, its header says ").arg(kClassList)))
            << dialogs->messages().join('|').toStdString();
        EXPECT_EQ(fileBytes(kClassList), cut);
    }
}

// Every write of an add, one more set, a remove and an add of an old set is made under the
// list's lock; each question waits with the list free, and the answer is written into the
// record as the file holds it then, so what another copy wrote into it meanwhile stays.
TEST_F(ClassEditTest, EveryListWriteIsMadeUnderTheListsLockAndAfterTheQuestion) {
    QStringList heldWhileUp;
    std::function<void()> otherCopy;
    dialogs->whileUp = [&]() -> std::shared_ptr<void> {
        OtherCopyLock probe;
        setLockWait(0);
        if (!probe.lock(host(kClassList))) heldWhileUp << dialogs->asked.back().text;
        setLockWait(-1);
        probe.unlock();
        // Texts with "2. 1st Class" come from the remove and re-add questions for set 2. The
        // question about one more set gives the name without a number, so the other copy stays
        // quiet in the first two steps.
        if (otherCopy && dialogs->asked.back().text.contains("2. 1st Class")) otherCopy();
        return nullptr;
    };
    const auto selected = [this](int n) { return getI16(record(kClassList, 100, n), 48); };
    // The steps build on each other and have to run in this order: record 53 is made by the
    // second, cleared by the third and set again by the fourth.
    const struct {
        const char* step;
        std::function<void()> act;
        int record;
        int16_t selected;
    } steps[] = {
        {"first add", [&] { addClass(); }, 6, 1},
        {"one more set", [&] { dialogs->answer(vbYes); addClass(); }, 53, 1},
        {"remove set 2",
         [&] {
             dialogs->answer(vbNo);
             dialogs->answer(vbYes);
             RemoveClass(*context, 6, "1st Class");
         },
         53, 0},
        {"add old set 2",
         [&] {
             dialogs->answer(vbYes);
             int16_t refused = 0;
             EXPECT_EQ(ReAddClass(*context, 6, refused), 0);
         },
         53, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        heldWhileUp.clear();
        // Another copy writes into set 2's record while its question is up (its folder code).
        int16_t theirs = 0;
        otherCopy = [&] {
            ++theirs;
            QFile other(host(kClassList));
            ASSERT_TRUE(other.open(QIODevice::ReadWrite));
            // Record 53 starts at 5200 and its folder code at offset 54. The file is closed at the
            // end of this function, so the bytes are there before the question is answered.
            other.seek(52 * 100 + 54);
            other.write("99");
        };
        dialogs->asked.clear();
        s.act();
        EXPECT_EQ(selected(s.record), s.selected);
        if (theirs > 0) {
            // Two characters "9" read as one 16-bit number give 0x3939. A record read before the
            // question and written back whole afterwards would put the old code here again.
            EXPECT_EQ(getI16(record(kClassList, 100, 53), 54), 0x3939) << "the other copy's write was undone";
        }
        EXPECT_TRUE(heldWhileUp.isEmpty()) << heldWhileUp.join('|').toStdString();
    }
    dialogs->whileUp = nullptr;
}

TEST_F(ClassEditTest, AddingAClassEmptiesAndDisablesTheLowerBoxesEvenOnNo) {
    addClass();
    books->sub.addItem("x");
    books->pno.addItem("1");
    // The class box is about to change, so what the lower boxes show no longer belongs to a chosen
    // class. They are emptied before the question, which is why a No doesn't bring them back.
    dialogs->answer(vbNo);
    addClass();
    for (FakeBox* b : {&books->sub, &books->uno, &books->menu, &books->pno}) {
        EXPECT_TRUE(b->list.isEmpty());
        EXPECT_FALSE(b->enabled);
    }
}

TEST_F(ClassEditTest, RemoveWithOnlyAddRemoveInTheBoxSaysTheListIsEmpty) {
    RemoveClass(*context, 6, "1st Class");
    EXPECT_EQ(dialogs->messages(), QStringList{"Empty Class List"});
}

TEST_F(ClassEditTest, MissingClassListGivesItsMessagesAndNoEntry) {
    QString p = QString::fromLatin1(kClassList);
    DeleteFile(p);
    addClass();
    EXPECT_EQ(dialogs->messages(),
              (QStringList{"Classes List File Not Found.Make Default File", "Can not Update Classes Data"}));
    EXPECT_EQ(books->cls.list, QStringList{kAddRemove});
    EXPECT_FALSE(exists(kClassList));
    dialogs->asked.clear();
    // The box has no class entry here either, yet the message is about the file and not "Empty
    // Class List": the missing file is noticed first.
    RemoveClass(*context, 6, "1st Class");
    EXPECT_EQ(dialogs->messages(), QStringList{"Classes List Not Found.Make Default File"});
}

TEST_F(ClassEditTest, WithoutTheEbooksFormTheListFileDecides) {
    addClass();
    // With no form there is no box to look in, so the record's selected flag has to tell that set
    // 1 exists. The add asks as usual and appends set 2.
    books.reset();
    dialogs->answer(vbYes);
    addClass();
    EXPECT_EQ(dialogs->messages(), QStringList{"1st Class Already Exist.Do You Want One More Set?"});
    EXPECT_EQ(getI16(record(kClassList, 100, 53), 34), 2);
}

class LowerEditTest : public ListOpsTest {};

TEST_F(LowerEditTest, SubjectAddWritesTheClassSubjectListAndFolders) {
    classInUse();
    books->cls.addItem(class6());
    books->cls.choose(class6());
    books->sub.addItem(kAddRemove);
    FakeRows rows;
    rows.captions[1] = "English";
    int16_t refused = 0;
    // The list is new, so there is no old set to offer: the re-add returns 1 without a question
    // and the add makes set 1. The name for the questions and folders comes from the form's
    // caption for the row.
    EXPECT_EQ(ReAddSubject(*context, 1, refused, path()), 1);
    EXPECT_EQ(AddSubject(*context, 1, refused, path(), rows), 0);
    const QByteArray r = record(subjectList(), 100, 1);
    EXPECT_EQ(getI16(r, 34), 1);
    EXPECT_EQ(getI16(r, 48), 1);
    EXPECT_EQ(getI16(r, 64), 1);
    EXPECT_TRUE(books->sub.list.contains(QStringLiteral("1. English") + QString(70, ' ') + "1"));
    EXPECT_TRUE(isDir(subjectSet()));
    EXPECT_TRUE(isDir("C:\\quenbar\\5Videos\\1. 1st Class\\1. English"));

    dialogs->answer(vbYes);
    EXPECT_EQ(AddSubject(*context, 1, 0, path(), rows), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{"English Already Exist.Do You Want One More?"});
    EXPECT_EQ(getI16(record(subjectList(), 100, 53), 34), 2);
    EXPECT_EQ(getI16(record(subjectList(), 100, 1), 52), 53);
    EXPECT_TRUE(isDir(classSet(1) + "\\enga\\02enga"));
    EXPECT_TRUE(books->sub.list.contains(item(2, "English", 1)));

    dialogs->asked.clear();
    dialogs->answer(vbYes);
    // Yes removes set 1 and No keeps set 2, so a later set can stay in use without the first.
    dialogs->answer(vbNo);
    RemoveSubject(*context, 1, path());
    EXPECT_EQ(dialogs->messages(),
              (QStringList{"Do You Want To Remove : 1. English?", "Do You Want To Remove : 2. English?"}));
    EXPECT_FALSE(books->sub.list.contains(item(1, "English", 1)));
    EXPECT_TRUE(books->sub.list.contains(item(2, "English", 1)));
}

TEST_F(LowerEditTest, ASubjectNameTheListCannotKeepAddsNothing) {
    classInUse();
    books->cls.addItem(class6());
    books->cls.choose(class6());
    books->sub.addItem(kAddRemove);
    const QByteArray subjects = fileBytes(subjectList());
    const QStringList tree = driveTree();
    FakeRows rows;
    // Records can't store these letters. The name has to be checked before the first write, since
    // folders made earlier would be left behind by an add that then fails; the comparison of the
    // whole drive tree watches for that.
    rows.captions[1] = QStringLiteral("हिन्दी");
    dialogs->asked.clear();
    EXPECT_EQ(AddSubject(*context, 1, 0, path(), rows), 1);
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Row 1: \"हिन्दी\" holds characters that can't be stored (\"ह\", \"ि\", \"न\" and more): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")});
    EXPECT_EQ(fileBytes(subjectList()), subjects);
    EXPECT_EQ(books->sub.list, QStringList{kAddRemove});
    EXPECT_EQ(driveTree(), tree);
}

TEST_F(LowerEditTest, MissingSubjectListAddsNoEntry) {
    makeClassList();
    // The class is added without its subject list being made, which is the state this test needs.
    // DropLastTwo takes the blank and the row digit off the entry, as the message does.
    AddClass(*context, 6, "1st Class", 0);
    books->sub.addItem(kAddRemove);
    FakeRows rows;
    rows.captions[1] = "English";
    AddSubject(*context, 1, 0, path(), rows);
    QString cls = class6();
    DropLastTwo(cls);
    EXPECT_EQ(dialogs->messages(), QStringList{cls + " Subjects  Not Found"});
    EXPECT_EQ(books->sub.list, QStringList{kAddRemove});
    EXPECT_FALSE(exists(subjectList()));

    // The remove needs an entry in the box to work on. Unlike the add, it reports the missing list
    // in the file list.
    books->sub.addItem(english());
    RemoveSubject(*context, 1, path());
    EXPECT_TRUE(context->fileList().items().contains("Subjects Not Found(" + subjectList() + ")"));
}

// The subjects form was opened for 1st Class; the e-books form has moved on to another class.
TEST_F(LowerEditTest, SubjectAddActsOnTheFormsClassWhenTheBooksShowAnother) {
    classInUse();
    books->cls.addItem(item(1, "2nd Class", 7));
    books->cls.choose(item(1, "2nd Class", 7));
    books->sub.addItem(kAddRemove);
    books->sub.addItem(item(1, "Hindi", 5));
    FakeRows rows;
    rows.captions[1] = "English";
    EXPECT_EQ(AddSubject(*context, 1, 0, path(), rows), 0);
    EXPECT_EQ(getI16(record(subjectList(), 100, 1), 48), 1);
    // English went into the list of 1st Class, which the path names. The box shows subjects of 2nd
    // Class, so it must not gain an entry that belongs elsewhere.
    EXPECT_EQ(books->sub.list, (QStringList{item(1, "Hindi", 5), kAddRemove}));
    // The list itself tells that English is in use now.
    dialogs->answer(vbNo);
    AddSubject(*context, 1, 0, path(), rows);
    EXPECT_EQ(dialogs->messages(), QStringList{"English Already Exist.Do You Want One More?"});
}

TEST_F(LowerEditTest, LessonAddWritesTheLessonsListAndFolders) {
    subjectInUse();
    books->cls.addItem(class6());
    books->cls.choose(class6());
    books->sub.addItem(english());
    books->sub.choose(english());
    books->uno.addItem(kAddRemove);
    FakeRows rows;
    rows.captions[2] = "Lesson 2";
    int16_t refused = 0;
    EXPECT_EQ(ReAddLesson(*context, 2, refused, path()), 1);
    EXPECT_EQ(AddLesson(*context, 2, refused, path(), rows), 0);
    EXPECT_EQ(getI16(record(lessonList(), 100, 2), 48), 1);
    // Row and set are easily mixed up here: Lesson 2 is the name and 2 its row, giving les02,
    // while the leading 1 in the entry and in the media folder is the set.
    EXPECT_TRUE(books->uno.list.contains(item(1, "Lesson 2", 2)));
    EXPECT_TRUE(isDir(subjectSet() + "\\les02"));
    EXPECT_TRUE(isDir("C:\\quenbar\\1Audios\\1. 1st Class\\1. English\\1. Lesson 2"));
}

TEST_F(LowerEditTest, MissingLessonsListIsNamedBySubject) {
    classInUse();
    FakeRows rows;
    rows.captions[1] = "English";
    // This makes the subject's folders but no lessons list, so the two calls below find the
    // subject and miss its list.
    AddSubject(*context, 1, 0, path(), rows);
    books->uno.addItem(kAddRemove);
    books->uno.addItem(lesson1());
    QString sub = english();
    DropLastTwo(sub);
    AddLesson(*context, 1, 0, path(), rows);
    RemoveLesson(*context, 1, path());
    EXPECT_EQ(dialogs->messages(), (QStringList{sub + " Lessons Not Found", sub + " Lessons Not Found"}));
    EXPECT_FALSE(exists(lessonList()));
}

TEST_F(LowerEditTest, MenuAddMakesTheMenuSetFolder) {
    lessonInUse();
    books->cls.addItem(class6());
    books->cls.choose(class6());
    books->sub.addItem(english());
    books->sub.choose(english());
    books->uno.addItem(lesson1());
    books->uno.choose(lesson1());
    books->menu.addItem(kAddRemove);
    FakeRows rows;
    // The caption has to match the name stored for row 5, or the add would report the difference,
    // as the end of this test shows.
    rows.captions[5] = "ArrangeInOrder";  // the lesson's menu list as its form shows it
    int16_t refused = 0;
    EXPECT_EQ(ReAddMenu(*context, 5, refused, path()), 1);
    EXPECT_EQ(AddMenu(*context, 5, refused, path(), rows), 0);
    EXPECT_EQ(getI16(record(menuList(), 100, 5), 48), 1);
    EXPECT_TRUE(books->menu.list.contains(item(1, "ArrangeInOrder", 5)));
    EXPECT_TRUE(isDir(lessonSet() + "\\01mnu05"));
    dialogs->answer(vbYes);
    AddMenu(*context, 5, 0, path(), rows);
    EXPECT_TRUE(isDir(lessonSet() + "\\02mnu05"));
    EXPECT_EQ(getI16(record(menuList(), 100, 53), 34), 2);

    FakeRows other;
    other.captions[6] = "Blanks";
    AddBookMenuItem(*context, 6, 0, path(), other);
    EXPECT_TRUE(books->menu.list.contains(IndexedItem(1, "Blanks", 6, 10)));
    // Earlier questions are still among the messages, so they are filtered for the one that must
    // not be there.
    EXPECT_EQ(dialogs->messages().filter(QStringLiteral("is added as")), QStringList());

    // A caption that is not the list's name for the row: the entry takes the list's name, and
    // says so.
    FakeRows renamed;
    renamed.captions[7] = "Synonyms";
    dialogs->asked.clear();
    AddMenu(*context, 7, 0, path(), renamed);
    // The stored name is read from the file, so the test holds whatever the default menu list
    // calls row 7.
    const QString stored = QString::fromLatin1(record(menuList(), 100, 7).mid(2, 30)).trimmed();
    EXPECT_TRUE(books->menu.list.contains(item(1, stored, 7)));
    EXPECT_FALSE(books->menu.list.contains(item(1, "Synonyms", 7)));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Row 7 is added as %1, its name in the list; the form showed Synonyms").arg(stored)});
}

TEST_F(LowerEditTest, MissingMenuListMessages) {
    subjectInUse();
    FakeRows rows;
    rows.captions[1] = "Lesson 1";
    AddLesson(*context, 1, 0, path(), rows);
    books->menu.addItem(kAddRemove);
    books->menu.addItem(item(1, "Blanks", 5));
    AddMenu(*context, 5, 0, path(), rows);
    QString les = lesson1();
    DropLastTwo(les);
    RemoveMenu(*context, 5, path());
    // The two actions word the same missing file differently: the add gives a fixed text and the
    // remove names the lesson.
    EXPECT_EQ(dialogs->messages(), (QStringList{"MenuNotResponding", les + " Menu Not Found"}));
}

// The lessons form was opened without a subject set: no list stands in for the lessons list.
TEST_F(LowerEditTest, WithoutASubjectRowNothingTouchesTheSubjectList) {
    subjectInUse();
    const QByteArray subjects = fileBytes(subjectList());
    BookPath p = path();
    // The add/remove line ends in no row number, so no subject can be found from it and no path to
    // a lessons list can be built. Falling back to the list one level up would write lesson data
    // into the subjects.
    p.Subject = BookItem::from(kAddRemove);
    EXPECT_FALSE(BuildLevelList(kLessons, p));
    FakeRows rows;
    rows.captions[1] = "Lesson 1";
    dialogs->asked.clear();
    int16_t refused = 0;
    EXPECT_EQ(ReAddLesson(*context, 1, refused, p), 1);
    AddLesson(*context, 1, 0, p, rows);
    RemoveLesson(*context, 1, p);
    // Three calls but two messages: the re-add says nothing and leaves the report to the add that
    // follows it. The line's text is cut by two characters like that of a real entry, hence
    // "Add/Remo".
    EXPECT_EQ(dialogs->messages(), (QStringList{"Add/Remo Lessons Not Found", "Add/Remo Lessons Not Found"}));
    EXPECT_EQ(fileBytes(subjectList()), subjects);
}

// One add reads the class record once: with the class list gone, its message comes once.
TEST_F(LowerEditTest, OneAddReadsTheClassRecordOnce) {
    classInUse();
    QFile::remove(host(kClassList));
    FakeRows rows;
    rows.captions[1] = "English";
    dialogs->asked.clear();
    AddSubject(*context, 1, 0, path(), rows);
    QString cls = class6();
    DropLastTwo(cls);
    // The subject list is looked for on the drive given in the class record. With that record
    // unreadable the list can't be located, so its own message follows the first.
    EXPECT_EQ(dialogs->messages(), (QStringList{"Classes File Not Found", cls + " Subjects  Not Found"}));
}
