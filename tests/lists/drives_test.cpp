/*
 * Drives the class, subject and lesson drive forms against real list files, with a fake form and
 * recorded dialogs in place of a user. A table of open and save functions lets most tests repeat
 * the same steps over the three lists. A test usually makes the default files, opens a form, types
 * drives into its texts, saves, and compares the file's bytes, the form and the messages with what
 * is expected. Open has to come before save on the same form, because a save is judged against the
 * drives that form last showed.
 */
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/listdrives.h"
#include "listsupport.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "othercopy.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace plat;

namespace {
const QString kDriveClasses = QString::fromLatin1(deflist::kClasses);
const QString kDriveSubjects = QString::fromLatin1(deflist::kSubjects);
const QString kDriveLessons = QString::fromLatin1(deflist::kLessons);

// One list's drive form as data, with the message expected from each function when the file is
// missing. The two messages are kept apart because the open and save wordings differ for classes
// and lessons, though not for subjects.
struct Level {
    int16_t (*open)(ListRowsView&);
    int16_t (*save)(ListRowsView&);
    QString file;
    const char* missingOnOpen;
    const char* missingOnSave;
};
// The file names are copied from the QString constants above, so those have to stand first:
// objects in one source file are initialised in the order they are written.
const Level kLevels[] = {
    {OpenClassDrives, SaveClassDrives, kDriveClasses, "Classes File Not Found.Make Default File",
     "Classes File Not Found.Please Make Default File?"},
    {OpenSubjectDrives, SaveSubjectDrives, kDriveSubjects, "Subjects File Not Found.Make Default File",
     "Subjects File Not Found.Make Default File"},
    {OpenLessonDrives, SaveLessonDrives, kDriveLessons, "Lessons File Not Found.Make Default File",
     "Lessons File Not Found.Please Make Default File?"},
};
} // namespace

class DrivesTest : public ListsTest {
protected:
    // The folders stand for drives. A class drive is refused when the drives root has no folder
    // for it, so a test that types a class drive has to use one of these letters or expect a
    // refusal.
    void makeLists() {
        FakeRows form;
        MakeDefaultClasses(form);
        MakeDefaultSubjects();
        MakeDefaultLessons();
        for (const char* d : {"D:\\", "E:\\", "Z:\\"}) makeDirs(QString::fromLatin1(d));
    }
};

TEST_F(DrivesTest, OpeningShowsEachRowsDriveBesideItsName) {
    makeLists();
    QByteArray b = fileBytes(kDriveClasses);
    // Records are 100 bytes and rows count from 1, so row n starts at (n - 1) * 100 and its
    // two-byte drive sits at offset 50: 650 for row 7. Changing the class list alone shows that
    // the drive is read from the file, while the other two lists still give C: there.
    b.replace(6 * 100 + 50, 2, "E:");  // row 7
    writeFile(kDriveClasses, b);
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.missingOnOpen);
        FakeRows form;
        EXPECT_EQ(l.open(form), 0);
        for (int i = 1; i <= 52; ++i) {
            EXPECT_TRUE(form.visible[size_t(i)]);
            EXPECT_EQ(form.captions[size_t(i)], trimField(getText(record(l.file, 100, i), 2, 30)));
        }
        EXPECT_EQ(form.texts[7], l.file == kDriveClasses ? QStringLiteral("E:") : QStringLiteral("C:"));
    }
    FakeRows form;
    OpenClassDrives(form);
    EXPECT_EQ(form.captions[6], QStringLiteral("1st Class"));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(DrivesTest, SavingWritesOnlyTheDriveFieldOfRows1To52) {
    makeLists();
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.missingOnSave);
        QByteArray before = fileBytes(l.file);
        before.append(QByteArray(100, 'z'));  // an appended set keeps its drive
        writeFile(l.file, before);
        FakeRows form;
        l.open(form);
        // The blanks around the drive are dropped but its lower case is kept, so row 7 gets the
        // bytes "d:" at 650. Row 52 is the last one shown; its drive is at 5150, and the appended
        // record begins at 5200.
        form.texts[7] = QStringLiteral(" d: ");
        form.texts[52] = QStringLiteral("Z:");
        EXPECT_EQ(l.save(form), 0);
        QByteArray expected = before;
        expected.replace(6 * 100 + 50, 2, "d:");
        expected.replace(51 * 100 + 50, 2, "Z:");
        EXPECT_EQ(fileBytes(l.file), expected);
        // A save that goes through hides the rows again. A refused one leaves them showing, so the
        // user can correct what was typed.
        for (int i = 1; i <= 52; ++i) EXPECT_FALSE(form.visible[size_t(i)]);
    }
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(DrivesTest, ASaveWithAnythingButADriveIsRefusedWhole) {
    makeLists();
    // A drive is one letter and a colon. These miss it by being empty, too short, too long, a
    // digit, dots, in the wrong order, or a letter outside A to Z (0xE9 is an accented e in
    // Latin-1).
    for (const char* bad : {"", "D", "D:\\", "1:", "..", "DD", ":D", "\xe9:"}) {
        for (const Level& l : kLevels) {
            SCOPED_TRACE((QString::fromLatin1(bad) + u' ' + l.file).toStdString());
            dialogs->asked.clear();
            const QByteArray before = fileBytes(l.file);
            FakeRows form;
            l.open(form);
            // Row 3 is good and comes before the bad row 9. If rows were written as they were
            // checked, E: would already be in the file, so the unchanged bytes show that checking
            // is finished before writing starts.
            form.texts[3] = QStringLiteral("E:");
            form.texts[9] = QString::fromLatin1(bad);
            EXPECT_EQ(l.save(form), 1);
            EXPECT_EQ(fileBytes(l.file), before);
            // This has to stop the test when it fails, since first() on an empty list is not
            // allowed.
            ASSERT_EQ(dialogs->messages().size(), 1);
            EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Row 9: ")));
            EXPECT_TRUE(form.visible[9]);
        }
    }
}

TEST_F(DrivesTest, AClassDriveWithoutAFolderIsRefusedWholeAndOtherListsKeepAnyLetter) {
    makeLists();
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.file.toStdString());
        dialogs->asked.clear();
        const QByteArray before = fileBytes(l.file);
        const QStringList tree = driveTree();
        FakeRows form;
        l.open(form);
        form.texts[3] = QStringLiteral("E:");
        form.texts[9] = QStringLiteral("q:");  // no folder q under the drives root
        const bool isClasses = l.file == kDriveClasses;
        EXPECT_EQ(l.save(form), isClasses ? 1 : 0);
        if (isClasses) {
            EXPECT_EQ(fileBytes(l.file), before);
            // The refusal must not create the missing folder q on its way out either.
            EXPECT_EQ(driveTree(), tree);
            EXPECT_EQ(dialogs->messages(), QStringList{"Row 9: there is no drive Q: (no folder \"q\" under the drives root). "
                                                       "Nothing was saved."});
            EXPECT_TRUE(form.visible[9]);
        } else {
            EXPECT_EQ(getText(record(l.file, 100, 9), 50, 2), QStringLiteral("q:"));
            EXPECT_TRUE(dialogs->asked.empty());
        }
    }
}

TEST_F(DrivesTest, MissingListFilesAreReportedAndNothingIsWritten) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.missingOnOpen);
        dialogs->asked.clear();
        FakeRows form;
        form.texts[1] = QStringLiteral("C:");
        // Both calls return 0 with the file missing, the same as on success, so a caller can't
        // tell the cases apart by the result; the message does that.
        EXPECT_EQ(l.open(form), 0);
        EXPECT_EQ(l.save(form), 0);
        EXPECT_EQ(dialogs->messages(), (QStringList{QString::fromLatin1(l.missingOnOpen), QString::fromLatin1(l.missingOnSave)}));
        EXPECT_EQ(form.captions[1], QStringLiteral("box1"));
        EXPECT_FALSE(exists(l.file));
    }
}

TEST_F(DrivesTest, AClassDriveMovesItsDataTreeAndNoOtherListDoes) {
    makeLists();
    // Set 3 of the class in row 6. The path takes its drive from row 6's record and its folders
    // from the code and the set: c01 and 03 give 03c01.
    const QString cls = item(3, QStringLiteral("1st Class"), 6);
    FakeRows form;
    OpenSubjectDrives(form);
    form.texts[1] = QStringLiteral("F:");
    SaveSubjectDrives(form);
    FileInfo fi;
    SubjectListFile(cls, fi);
    EXPECT_EQ(fi.FullPath, QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\03c01\\03c01subs.dat"));

    OpenClassDrives(form);
    form.texts[6] = QStringLiteral("D:");
    SaveClassDrives(form);
    SubjectListFile(cls, fi);
    EXPECT_EQ(fi.FullPath, QStringLiteral("D:\\quenbar\\dba\\cls\\c01\\03c01\\03c01subs.dat"));
    EXPECT_EQ(getText(record(kDriveClasses, 100, 6), 50, 2), QStringLiteral("D:"));
    EXPECT_EQ(getText(record(kDriveSubjects, 100, 1), 50, 2), QStringLiteral("F:"));
}

// Two copies show the drives; each save goes only over the drives its copy showed. Another
// copy's renaming of a row is no change of its drive; another's drive asks: Cancel writes nothing
// and keeps ours typed, Yes shows theirs, No writes ours. A file held by another copy says so.
TEST_F(DrivesTest, TwoCopiesNeverSaveOverEachOthersDrivesUnasked) {
    makeLists();
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.missingOnSave);
        FakeRows ours, theirs;
        ASSERT_EQ(l.open(ours), 0);
        ASSERT_EQ(l.open(theirs), 0);
        QByteArray renamed = fileBytes(l.file);
        renamed.replace(2 * 100 + 2, 5, "Other");  // row 3's name, by another list save
        writeFile(l.file, renamed);
        // Both forms showed C: in row 7. The file still has C: there, so this save has nothing to
        // ask about, although row 3's name changed after the form was opened.
        ours.texts[7] = QStringLiteral("D:");
        dialogs->asked.clear();
        ASSERT_EQ(l.save(ours), 0);
        EXPECT_TRUE(dialogs->asked.empty());
        EXPECT_EQ(record(l.file, 100, 7).mid(50, 2), QByteArray("D:"));
        EXPECT_EQ(record(l.file, 100, 3).mid(2, 5), QByteArray("Other"));

        const QByteArray oursSaved = fileBytes(l.file);
        // This form still remembers C:, but the file now has D:. That difference, not the typed
        // E:, is what raises the question.
        theirs.texts[7] = QStringLiteral("E:");
        dialogs->answer(vbCancel);
        EXPECT_EQ(l.save(theirs), 1);
        EXPECT_EQ(dialogs->messages().size(), 1);
        // The question names the row both copies changed.
        EXPECT_TRUE(dialogs->messages().value(0).startsWith(QStringLiteral("Row 7 ("))) << dialogs->messages().value(0).toStdString();
        EXPECT_TRUE(dialogs->messages().value(0).contains(QStringLiteral(") of the drives of the"))) << dialogs->messages().value(0).toStdString();
        EXPECT_EQ(fileBytes(l.file), oursSaved);
        EXPECT_EQ(theirs.texts[7], QStringLiteral("E:"));
        EXPECT_TRUE(theirs.visible[7]);
        dialogs->answer(vbYes);
        EXPECT_EQ(l.save(theirs), 0);
        EXPECT_EQ(fileBytes(l.file), oursSaved);
        EXPECT_EQ(theirs.texts[7], QStringLiteral("D:"));
        // Yes made D: the drive this form has shown, so a new E: is compared with D:, which the
        // file still holds.
        theirs.texts[7] = QStringLiteral("E:");
        dialogs->asked.clear();
        EXPECT_EQ(l.save(theirs), 0);  // theirs kept is what it showed: no question
        EXPECT_TRUE(dialogs->asked.empty());
        EXPECT_EQ(record(l.file, 100, 7).mid(50, 2), QByteArray("E:"));

        // Held by another copy: said, nothing written, the drive still typed.
        setLockWait(30);
        OtherCopyLock held;
        ASSERT_TRUE(held.lock(host(l.file)));
        const QByteArray before = fileBytes(l.file);
        theirs.texts[7] = QStringLiteral("Z:");
        // The save just before hid the rows, so row 7 is shown again by hand to see whether the
        // failed save leaves it alone.
        theirs.visible[7] = true;
        dialogs->asked.clear();
        l.save(theirs);
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_TRUE(dialogs->messages().last().contains(QStringLiteral("in use by another copy of the suite; try again")))
            << dialogs->messages().last().toStdString();
        EXPECT_EQ(fileBytes(l.file), before);
        EXPECT_EQ(theirs.texts[7], QStringLiteral("Z:"));
        EXPECT_TRUE(theirs.visible[7]);
        held.unlock();
        writeFile(l.file, renamed);
    }
}
