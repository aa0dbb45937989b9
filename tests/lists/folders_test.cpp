/*
 * Builds the folder trees that belong to classes, subjects, lessons and menus under the fake
 * drives and checks which folders appear. There are two kinds of tree: the data tree under dba,
 * named by codes and two-digit numbers, and twelve media folders, named by the entry's own text.
 * Higher levels come first, since subject, lesson and menu folders are made inside a parent that
 * has to be there. Folders that could not be made are mostly noted in the context's file list, so
 * the tests check that list along with the disk.
 */
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/foldertrees.h"
#include "listsupport.h"
#include "platform/recordfile.h"
#include "suite/mcommod1.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

using namespace plat;

namespace {
const QString kFolderClasses = QString::fromLatin1(deflist::kClasses);
// Order matters: the folder for number i is at index i - 1, and the number is also part of the
// name.
const char* const kMedia[] = {"1Audios", "2Docs",  "3Pictures", "4Tables", "5Videos",  "6Tavrin",
                              "7Grammar", "8QVX", "9Mydata",   "10Notes", "11Papers", "12SGuest"};

// A class record as the folder code needs it, without reading a list file. Row 6 and code c01 stay
// the same while the set changes, so set 2 leads to c01\02c01.
ListRecord classRecord(int set, const char* drive = "C:") {
    ListRecord r;
    ClearListRecord(r);
    r.Row = 6;
    r.ParentRow = 6;
    r.SetNo = int16_t(set);
    r.Name = QStringLiteral("1st Class");
    r.Code = QStringLiteral("c01");
    r.Drive = QString::fromLatin1(drive);
    return r;
}
} // namespace

class FolderTreeTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        FakeRows form;
        MakeDefaultClasses(form);
        MakeDefaultSubjects();
    }
    // Every folder under a Windows folder, as paths relative to it, sorted.
    QStringList foldersUnder(const QString& w) const {
        QStringList out;
        const QString base = host(w);
        QDirIterator it(base, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) out << QDir(base).relativeFilePath(it.next());
        out.sort();
        return out;
    }
    // These are set when the fixture is constructed, before SetUp has made the lists, so they can
    // hold nothing that depends on the files.
    const QString cls1 = item(1, QStringLiteral("1st Class"), 6);
    const QString eng1 = item(1, QStringLiteral("English"), 1);
};

TEST_F(FolderTreeTest, MediaFolderNames) {
    // The name comes with its leading backslash, ready to be put after a path: 1 gives \1Audios.
    // Numbers outside 1 to 12 give an empty string.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(MediaFolderName(int16_t(i)), u'\\' + QString::fromLatin1(kMedia[i - 1]));
    EXPECT_EQ(MediaFolderName(0), QString());
    EXPECT_EQ(MediaFolderName(13), QString());
}

TEST_F(FolderTreeTest, ANewClassSetGetsItsDataTreeAndTwelveMediaFolders) {
    EXPECT_EQ(MakeClassFolders(classRecord(1)), 0);
    EXPECT_EQ(MakeClassMediaFolders(context->fileList(), classRecord(1), QStringLiteral("1. 1st Class")), 0);
    // Together with two folders for each of the twelve media names this makes 30. The whole tree
    // is compared, so an extra folder fails the test as surely as a missing one.
    QStringList expected{QStringLiteral("dba"), QStringLiteral("dba/cls"), QStringLiteral("dba/cls/c01"),
                         QStringLiteral("dba/cls/c01/01c01"), QStringLiteral("dba/cls/c01/qahdgs"),
                         QStringLiteral("dba/fat")};
    for (const char* m : kMedia) {
        expected << QString::fromLatin1(m);
        expected << QString::fromLatin1(m) + QStringLiteral("/1. 1st Class");
    }
    expected.sort();
    EXPECT_EQ(foldersUnder(QStringLiteral("C:\\quenbar")), expected);
    EXPECT_EQ(context->fileList().count(), 0);

    // A second set: its set folders only; the class folders that exist are passed over silently.
    EXPECT_EQ(MakeClassFolders(classRecord(2)), 0);
    EXPECT_EQ(MakeClassMediaFolders(context->fileList(), classRecord(2), QStringLiteral("2. 1st Class")), 0);
    EXPECT_TRUE(isDir(QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\02c01")));
    for (const char* m : kMedia)
        EXPECT_TRUE(isDir(QStringLiteral("C:\\quenbar\\%1\\2. 1st Class").arg(QString::fromLatin1(m))));
    EXPECT_EQ(context->fileList().count(), 0);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(FolderTreeTest, AClassOnAnotherDriveGrowsItsTreesThere) {
    // The drive's folder is put there first; the class code then makes everything from quenbar
    // downwards on E: and no class tree on C:.
    makeDirs(QStringLiteral("E:\\"));
    EXPECT_EQ(MakeClassFolders(classRecord(12, "E:")), 0);
    EXPECT_EQ(MakeClassMediaFolders(context->fileList(), classRecord(12, "E:"), QStringLiteral("12. 1st Class")), 0);
    EXPECT_TRUE(isDir(QStringLiteral("E:\\quenbar\\dba\\cls\\c01\\12c01")));
    EXPECT_TRUE(isDir(QStringLiteral("E:\\quenbar\\12SGuest\\12. 1st Class")));
    EXPECT_FALSE(exists(QStringLiteral("C:\\quenbar\\dba\\cls")));
}

TEST_F(FolderTreeTest, ANameThatIsNotOneFolderNameGetsNoMediaFolder) {
    MakeClassFolders(classRecord(1));
    const QString bad = QStringLiteral("1. Class/ExamName");
    // The slash would split the name into two nested folders. The media folder itself is still
    // made, the class folder in it is not, and each of the twelve is noted by its full path. The
    // result stays 0, so the notes are the sign that something was left out.
    EXPECT_EQ(MakeClassMediaFolders(context->fileList(), classRecord(1), bad), 0);
    for (const char* m : kMedia) {
        SCOPED_TRACE(m);
        const QString media = QStringLiteral("C:\\quenbar\\") + QString::fromLatin1(m);
        EXPECT_TRUE(isDir(media));
        EXPECT_TRUE(foldersUnder(media).isEmpty());
    }
    ASSERT_EQ(context->fileList().count(), 12);
    EXPECT_EQ(context->fileList().items().first(), QStringLiteral("C:\\quenbar\\1Audios\\1. Class/ExamName"));

    // Backslashes, a parent step and a colon are turned down as well. The list is cleared for each
    // name so that the 12 belongs to that name, and the checks after the loop look for folders
    // that landed higher up.
    for (const char* name : {"1. ..\\..\\x", "1. a\\b", "..", "1. a:b"}) {
        SCOPED_TRACE(name);
        context->fileList().clear();
        MakeClassMediaFolders(context->fileList(), classRecord(1), QString::fromLatin1(name));
        EXPECT_EQ(context->fileList().count(), 12);
    }
    EXPECT_EQ(foldersUnder(QStringLiteral("C:\\quenbar\\1Audios")), QStringList{});
    EXPECT_FALSE(exists(QStringLiteral("C:\\x")));
    EXPECT_FALSE(exists(QStringLiteral("C:\\quenbar\\x")));
}

TEST_F(FolderTreeTest, SubjectSetFolders) {
    MakeClassFolders(classRecord(1));
    SubjectListRecord r;
    ClearSubjectListRecord(r);
    r.FolderCode = QStringLiteral("enga");
    const QString classSet = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01");
    for (int set : {3, 12}) {
        r.SetNo = int16_t(set);
        EXPECT_EQ(MakeSubjectFolder(context->fileList(), r, cls1), 0);
        EXPECT_TRUE(isDir(classSet + QStringLiteral("\\enga\\") + TwoDigits(set) + QStringLiteral("enga")));
    }
    EXPECT_EQ(context->fileList().count(), 0);
    // The set folder exists already: noted.
    EXPECT_EQ(MakeSubjectFolder(context->fileList(), r, cls1), 0);
    EXPECT_EQ(context->fileList().items(),
              QStringList{QStringLiteral("Not made Folder(") + classSet + QStringLiteral("\\enga\\12enga")});
}

TEST_F(FolderTreeTest, SubjectAndLessonMediaFolders) {
    MakeClassFolders(classRecord(1));
    MakeClassMediaFolders(context->fileList(), classRecord(1), QStringLiteral("1. 1st Class"));
    EXPECT_EQ(MakeSubjectMediaFolders(context->fileList(), cls1, QStringLiteral("1. English")), 0);
    EXPECT_EQ(MakeLessonMediaFolders(context->fileList(), cls1, eng1, QStringLiteral("2. Lesson 1")), 0);
    for (const char* m : kMedia)
        EXPECT_TRUE(isDir(QStringLiteral("C:\\quenbar\\%1\\1. 1st Class\\1. English\\2. Lesson 1").arg(QString::fromLatin1(m))));
    EXPECT_EQ(context->fileList().count(), 0);

    // A default name with a separator, and a lesson whose subject media folder is missing.
    EXPECT_EQ(MakeSubjectMediaFolders(context->fileList(), cls1, QStringLiteral("1. Suject/Topic")), 0);
    EXPECT_EQ(context->fileList().count(), 12);
    EXPECT_FALSE(exists(QStringLiteral("C:\\quenbar\\1Audios\\1. 1st Class\\1. Suject")));
    context->fileList().clear();
    EXPECT_EQ(MakeLessonMediaFolders(context->fileList(), cls1, item(1, QStringLiteral("Hindi"), 5), QStringLiteral("1. Lesson 1")), 0);
    EXPECT_EQ(context->fileList().count(), 12);
    EXPECT_EQ(context->fileList().items().first(), QStringLiteral("C:\\quenbar\\1Audios\\1. 1st Class\\1. Hindi\\1. Lesson 1"));
}

TEST_F(FolderTreeTest, LessonAndMenuFolders) {
    FileInfo fi;
    fi.Folder = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga");
    makeDirs(fi.Folder);
    SubjectListRecord r;
    ClearSubjectListRecord(r);
    r.ParentRow = 7;
    // The folder is named after the parent row, 7 giving les07. A second call notes the bare path
    // and returns 0, whereas a menu folder that already exists returns 1.
    EXPECT_EQ(MakeLessonFolder(context->fileList(), r, fi, QString()), 0);
    EXPECT_TRUE(isDir(fi.Folder + QStringLiteral("\\les07")));
    EXPECT_EQ(MakeLessonFolder(context->fileList(), r, fi, QString()), 0);
    EXPECT_EQ(context->fileList().items(), QStringList{fi.Folder + QStringLiteral("\\les07")});
    context->fileList().clear();

    FileInfo menu;
    menu.Folder = fi.Folder + QStringLiteral("\\les07\\01les07");
    makeDirs(menu.Folder);
    // Set first, then row: set 10 of row 5 becomes 10mnu05. The name passed in is no part of it,
    // and the path made is handed back in SecondPath while Folder stays the parent for the next
    // call.
    EXPECT_EQ(MakeMenuFolder(context->fileList(), 5, 10, QStringLiteral("ArrangeInOrder"), menu), 0);
    EXPECT_TRUE(isDir(menu.Folder + QStringLiteral("\\10mnu05")));
    EXPECT_EQ(MakeMenuFolder(context->fileList(), 5, 9, QString(), menu), 0);
    EXPECT_TRUE(isDir(menu.Folder + QStringLiteral("\\09mnu05")));
    EXPECT_EQ(menu.SecondPath, menu.Folder + QStringLiteral("\\09mnu05"));
    EXPECT_EQ(context->fileList().count(), 0);

    EXPECT_EQ(MakeMenuFolder(context->fileList(), 5, 9, QString(), menu), 1);  // exists
    EXPECT_EQ(context->fileList().items(), QStringList{menu.Folder + QStringLiteral("\\09mnu05")});

    // The set has two digits in the folder name, so 99 is the highest. This refusal is shown in a
    // dialog and not in the file list.
    EXPECT_EQ(MakeMenuFolder(context->fileList(), 5, 100, QString(), menu), 1);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Maximum 99 Sets Only")});
    EXPECT_FALSE(exists(menu.Folder + QStringLiteral("\\100mnu05")));
}

TEST_F(FolderTreeTest, DataTreeFoldersNeedTheirParentFolder) {
    FileInfo fi;  // no Folder: nothing may land at the drive's root
    SubjectListRecord r;
    ClearSubjectListRecord(r);
    r.ParentRow = 7;
    EXPECT_EQ(MakeLessonFolder(context->fileList(), r, fi, QString()), 1);
    EXPECT_EQ(MakeMenuFolder(context->fileList(), 5, 1, QString(), fi), 1);
    EXPECT_FALSE(exists(QStringLiteral("C:\\les07")));
    EXPECT_FALSE(exists(QStringLiteral("C:\\01mnu05")));
}

TEST_F(FolderTreeTest, MediaFolderOfALessonForOneKind) {
    const QString les = item(1, QStringLiteral("Lesson 1"), 1);
    // Kinds 48 to 52 map to media folders 1 to 5, that is kind - 47. Kind 53 is past the end and
    // gives NotFound with result 1.
    const struct { int16_t kind; const char* folder; } rows[] = {
        {48, "1Audios"}, {49, "2Docs"}, {50, "3Pictures"}, {51, "4Tables"}, {52, "5Videos"}};
    for (const auto& c : rows) {
        QString out;
        EXPECT_EQ(MediaKindFolder(c.kind, cls1, eng1, les, out), 0);
        EXPECT_EQ(out, QStringLiteral("C:\\quenbar\\%1\\1. 1st Class\\1. English\\1. Lesson 1").arg(QString::fromLatin1(c.folder)));
    }
    QString out;
    EXPECT_EQ(MediaKindFolder(53, cls1, eng1, les, out), 1);
    EXPECT_EQ(out, QStringLiteral("NotFound"));
    out.clear();
    EXPECT_EQ(MediaKindFolder(50, cls1, item(1, QStringLiteral("Suject/Topic"), 40), les, out), 1);
    EXPECT_EQ(out, QStringLiteral("NotFound"));

    QByteArray b = fileBytes(kFolderClasses);
    // Row 6's drive, at 5 * 100 + 50. The class item carries its row but no drive, so the new path
    // can start with D: only if the list file is read again.
    b.replace(5 * 100 + 50, 2, "D:");
    writeFile(kFolderClasses, b);
    EXPECT_EQ(MediaKindFolder(52, item(2, QStringLiteral("1st Class"), 6), eng1, les, out), 0);
    EXPECT_EQ(out, QStringLiteral("D:\\quenbar\\5Videos\\2. 1st Class\\1. English\\1. Lesson 1"));
}
