/*
 * Checks how items picked in a book tree become paths, from the class list down through subjects,
 * lessons and menus to a question index, with time tables and test lists branching off. The lower
 * builders read a code from the list named by the FileInfo they get, then overwrite that FileInfo
 * with the next level, so lists are copied from the top down and a test copies any parent it needs
 * again. Typed builders must give the same paths but return an optional. Dialogs are compared
 * along with results, because 0 does not prove that a path was built.
 */
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "listsupport.h"
#include "platform/recordfile.h"

#include <QFile>
#include <cstring>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using namespace plat;

namespace {
const QString kTreeClasses = QString::fromLatin1(deflist::kClasses);
const QString kCls = QStringLiteral("\\quenbar\\dba\\cls");
} // namespace

// A class list, row 6 "1st Class" (code c01), with the lists of the data tree copied on the
// class's drive as the list forms copy them.
class ClassTreeTest : public ListsTest {
protected:
    // The templates have to stand before a test runs, since the Copy functions read them. The
    // weekly tests' maker asks before it writes, so the Yes is set just ahead of it, and its
    // dialogs are then cleared so that a test sees its own alone.
    void SetUp() override {
        ListsTest::SetUp();
        FakeRows form;
        MakeDefaultClasses(form);
        MakeDefaultSubjects();
        MakeDefaultLessons();
        MakeDefaultMenu();
        dialogs->answer(vbYes);
        MakeDefaultWeeklyTests();
        dialogs->asked.clear();
    }
    // Patches the two drive characters at offset 50 of a 100-byte class row; row 6 starts at 500,
    // so bytes 550 and 551 change. The drive has to be exactly two characters, such as D:, or all
    // that follows would shift.
    void setClassDrive(int row, const char* drive) {
        QByteArray b = fileBytes(kTreeClasses);
        b.replace((row - 1) * 100 + 50, 2, drive);
        writeFile(kTreeClasses, b);
        makeDirs(QString::fromLatin1(drive) + u'\\');
    }
    // The lessons list of subject set 1 of English in class set 1, copied from its template.
    FileInfo lessonsList() {
        // One FileInfo serves both levels: it names the subject list, which is copied, and
        // LessonListFile then reads enga from row 1 of that copy and moves the same FileInfo down
        // to 01engales.dat. Copying the subjects after that call would leave it nothing to read.
        FileInfo fi;
        SubjectListFile(cls1, fi);
        makeDirs(fi.Folder);
        CopyDefaultSubjects(fi);
        LessonListFile(eng1, fi);
        makeDirs(fi.Folder);
        CopyDefaultLessons(fi);
        dialogs->asked.clear();
        return fi;
    }
    // The arguments of item are set, name and row. A path is built from the set and the code found
    // at the row: les2 is set 2 of row 1 and leads to \les01\02les01, although its name says
    // Lesson 1.
    const QString cls1 = item(1, QStringLiteral("1st Class"), 6);
    const QString eng1 = item(1, QStringLiteral("English"), 1);
    const QString les2 = item(2, QStringLiteral("Lesson 1"), 1);
    const QString mnu1 = item(1, QStringLiteral("Abstract"), 1);
};

// ---- selection and class record ---------------------------------------------------

TEST_F(ClassTreeTest, BookSelectionNeedsAClass) {
    // Three spaces stand for an unpicked class: a blank counts as no class even when a subject is
    // set. The refusal leaves the record unwritten, so the old Subject survives.
    SelectionModel& chosen = context->selection();
    chosen.setItem(1, QStringLiteral("   "));
    chosen.setItem(2, QStringLiteral("subject"));
    SelectionRecord s;
    s.Subject = QStringLiteral("before");
    EXPECT_EQ(GetBookSelection(s, chosen), 1);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Enter Class")});
    EXPECT_EQ(s.Subject, QStringLiteral("before"));

    chosen.setItem(1, cls1);
    chosen.setItem(3, les2);
    chosen.setItem(4, mnu1);
    EXPECT_EQ(GetBookSelection(s, chosen), 0);
    EXPECT_EQ(s.Class, cls1);
    EXPECT_EQ(s.Subject, QStringLiteral("subject"));
    EXPECT_EQ(s.Lesson, les2);
    EXPECT_EQ(s.Menu, mnu1);
}

TEST_F(ClassTreeTest, ClassRecordGivesSetAndCodeAndDrive) {
    // The expected code is the set in two digits followed by the code stored at the row: set 2 of
    // row 31 gives 02cls31. The item's name is x throughout, so only the row can have picked the
    // record.
    const struct { int set; int row; const char* code; } rows[] = {
        {1, 6, "01c01"}, {5, 6, "05c01"}, {12, 6, "12c01"}, {99, 6, "99c01"}, {1, 23, "01pg1"}, {2, 31, "02cls31"},
    };
    for (const auto& c : rows) {
        QString code, drive;
        EXPECT_EQ(GetClassRecord(item(c.set, QStringLiteral("x"), c.row), code, drive), 0);
        EXPECT_EQ(code, QString::fromLatin1(c.code));
        EXPECT_EQ(drive, QStringLiteral("C:"));
    }
    // Add/Remove carries no set or row. The answer is 1 without a dialog, and both outputs keep
    // what they held, so filled strings are no proof of success.
    QString code = QStringLiteral("keep"), drive = QStringLiteral("keep");
    EXPECT_EQ(GetClassRecord(QStringLiteral("Add/Remove"), code, drive), 1);
    EXPECT_EQ(code, QStringLiteral("keep"));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ClassTreeTest, MissingClassListIsReportedAndStopsEveryClassLevelBuilder) {
    // GetClassRecord and GetClassName answer 0 although the list is gone, leaving their outputs as
    // they were, while the two path builders answer 1. The dialogs are not cleared between the
    // calls, so the one expected list below holds the messages of all four in order.
    QFile::remove(host(kTreeClasses));
    QString code = QStringLiteral("keep"), drive = QStringLiteral("keep"), name = QStringLiteral("keep");
    EXPECT_EQ(GetClassRecord(cls1, code, drive), 0);
    EXPECT_EQ(code, QStringLiteral("keep"));
    EXPECT_EQ(GetClassName(6, name), 0);
    EXPECT_EQ(name, QStringLiteral("keep"));
    FileInfo fi;
    EXPECT_EQ(SubjectListFile(cls1, fi), 1);
    EXPECT_EQ(TimeTableFile(cls1, fi), 1);
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Classes File Not Found"),
                                                QStringLiteral("Row No. 6: Class Not Found "),
                                                QStringLiteral("Classes File Not Found"),
                                                QStringLiteral("TavrinTimeTableNotFound: No class is in use yet (the class list "
                                                               "C:\\quenbar\\dba\\fat\\classv1.dat is missing), so no class has "
                                                               "a time table. Put the class into use in E-BOOKS (Class: Add/Remove) first.")}));
    EXPECT_FALSE(exists(kTreeClasses));
}

TEST_F(ClassTreeTest, ClassNameOfARow) {
    QString name;
    EXPECT_EQ(GetClassName(6, name), 0);
    EXPECT_EQ(name, QStringLiteral("1st Class"));
    name = QStringLiteral("keep");
    // The class list has 52 rows, so 0 and 53 lie just outside it at either end; both are refused
    // and the name stays as it was.
    EXPECT_EQ(GetClassName(0, name), 1);
    EXPECT_EQ(GetClassName(53, name), 1);
    EXPECT_EQ(name, QStringLiteral("keep"));
}

// ---- class level ------------------------------------------------------------------

TEST_F(ClassTreeTest, SubjectListAndTimeTableOfAClassSet) {
    const struct { const char* drive; int set; const char* folder; } cases[] = {
        {"C:", 1, "C:\\quenbar\\dba\\cls\\c01\\01c01"},
        {"C:", 12, "C:\\quenbar\\dba\\cls\\c01\\12c01"},
        {"D:", 5, "D:\\quenbar\\dba\\cls\\c01\\05c01"},
    };
    // Row 6 is pointed at another drive as the cases need. For D: and set 5 the folder is
    // D:\quenbar\dba\cls\c01\05c01 and the list in it is 05c01subs.dat: the code names the upper
    // folder, set and code together name the lower one and begin the file name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        setClassDrive(6, c.drive);
        const QString cls = item(c.set, QStringLiteral("1st Class"), 6);
        const QString folder = QString::fromLatin1(c.folder);
        const QString nn = TwoDigits(c.set) + QStringLiteral("c01");
        FileInfo fi;
        EXPECT_EQ(SubjectListFile(cls, fi), 1);  // not copied yet
        // A result of 1 still comes with a fully named FileInfo, which tells where the list is to
        // be copied. FileName, FolderCode and SetName keep a leading backslash, so Folder followed
        // by FileName gives FullPath with no separator added.
        EXPECT_EQ(fi.Folder, folder);
        EXPECT_EQ(fi.FullPath, folder + u'\\' + nn + QStringLiteral("subs.dat"));
        EXPECT_EQ(fi.FileName, u'\\' + nn + QStringLiteral("subs.dat"));
        EXPECT_EQ(fi.FolderCode, QStringLiteral("\\c01"));
        EXPECT_EQ(fi.SetName, u'\\' + nn);
        EXPECT_EQ(fi.CatalogIndex, 13);
        EXPECT_EQ(fi.RecordLength, 100);
        writeFile(fi.FullPath, QByteArray(100, '\0'));
        EXPECT_EQ(SubjectListFile(cls, fi), 0);

        FileInfo tt;
        EXPECT_EQ(TimeTableFile(cls, tt), 1);
        const QString ttPath = folder + u'\\' + nn + QStringLiteral("orj.dat");
        EXPECT_EQ(dialogs->messages().last(), QStringLiteral("TavrinTimeTableNotFound( ") + ttPath + QStringLiteral(" )"));
        EXPECT_EQ(tt.FullPath, ttPath);
        EXPECT_EQ(tt.RecordLength, 2000);
        EXPECT_EQ(tt.CatalogIndex, 14);
        writeFile(ttPath, QByteArray(4000, '\0'));
        EXPECT_EQ(TimeTableFile(cls, tt), 0);
    }
    // The class list itself stays on C:.
    EXPECT_TRUE(exists(kTreeClasses));
}

TEST_F(ClassTreeTest, TimeTableDayIsReadByItsNumber) {
    FileInfo fi;
    TimeTableFile(cls1, fi);
    // Three days of 2000 bytes each start with their own 16-bit number and carry a marker at byte
    // 10: b, c and d for days 1, 2 and 3. Day 2 lies at offsets 2000 to 3999, the slice compared
    // below.
    QByteArray file(3 * 2000, '\0');
    for (int d = 1; d <= 3; ++d) {
        putI16(file, (d - 1) * 2000, int16_t(d));
        file[(d - 1) * 2000 + 10] = char('a' + d);
    }
    writeFile(fi.FullPath, file);
    QByteArray day(2000, '\0');
    // The buffer is both question and answer: its first two bytes hold the wanted day on entry,
    // and the whole record replaces it on success.
    putI16(day, 0, 2);
    EXPECT_EQ(ReadTimeTableRecord(fi, day), 0);
    EXPECT_EQ(day, file.mid(2000, 2000));
    QByteArray none(2000, '\0');
    EXPECT_EQ(ReadTimeTableRecord(fi, none), 1);  // day 0
    FileInfo missing;
    // The time table of set 2 was never written. The buffer still asks for day 2, so the failure
    // comes from the missing file, and reading must not create it.
    TimeTableFile(item(2, QStringLiteral("1st Class"), 6), missing);
    EXPECT_EQ(ReadTimeTableRecord(missing, day), 1);
    EXPECT_FALSE(exists(missing.FullPath));
}

// ---- lower levels -----------------------------------------------------------------

TEST_F(ClassTreeTest, WholeChainDownToTheQuestionIndex) {
    for (const char* drive : {"C:", "D:"}) {
        SCOPED_TRACE(drive);
        setClassDrive(6, drive);
        const QString root = QString::fromLatin1(drive) + kCls;
        FileInfo fi;
        SubjectListFile(cls1, fi);
        makeDirs(fi.Folder);
        ASSERT_EQ(CopyDefaultSubjects(fi), 0);
        ASSERT_EQ(SubjectListFile(cls1, fi), 0);

        EXPECT_EQ(LessonListFile(eng1, fi), 0);
        const QString subjectSet = root + QStringLiteral("\\c01\\01c01\\enga\\01enga");
        EXPECT_EQ(fi.Folder, subjectSet);
        EXPECT_EQ(fi.FullPath, subjectSet + QStringLiteral("\\01engales.dat"));
        EXPECT_EQ(fi.FileName, QStringLiteral("\\01engales.dat"));
        EXPECT_EQ(fi.FolderCode, QStringLiteral("\\enga"));
        EXPECT_EQ(fi.SetName, QStringLiteral("\\01enga"));
        EXPECT_EQ(fi.ItemIndex, 1);
        EXPECT_EQ(fi.RecordLength, 100);
        makeDirs(fi.Folder);
        ASSERT_EQ(CopyDefaultLessons(fi), 0);

        // The result is 0 and the path is named even though les01 is missing and 02les01 could not
        // be made under it: the builder makes one folder, not a chain of them.
        EXPECT_EQ(MenuListFile(les2, fi), 0);
        const QString lessonSet = subjectSet + QStringLiteral("\\les01\\02les01");
        EXPECT_EQ(fi.Folder, lessonSet);
        EXPECT_EQ(fi.FullPath, lessonSet + QStringLiteral("\\02les01menu.dat"));
        EXPECT_EQ(fi.FolderCode, QStringLiteral("\\les01"));
        EXPECT_EQ(fi.SetName, QStringLiteral("\\02les01"));
        EXPECT_FALSE(isDir(lessonSet));  // its lesson folder is not there, so it cannot be made
        makeDirs(subjectSet + QStringLiteral("\\les01"));
        // By now fi names the menu list and can't be the parent of another MenuListFile call, so a
        // second FileInfo walks down from the class. This time les01 exists and the builder can
        // add 02les01, where the menu list is then copied.
        FileInfo redo;
        SubjectListFile(cls1, redo);
        LessonListFile(eng1, redo);
        EXPECT_EQ(MenuListFile(les2, redo), 0);
        EXPECT_TRUE(isDir(lessonSet));
        ASSERT_EQ(CopyDefaultMenu(redo), 0);

        EXPECT_EQ(QuestionIndexFile(mnu1, redo), 0);
        EXPECT_EQ(redo.Folder, lessonSet + QStringLiteral("\\01mnu01"));
        EXPECT_EQ(redo.FullPath, lessonSet + QStringLiteral("\\01mnu01\\01mnu01.dat"));
        EXPECT_EQ(redo.FileName, QStringLiteral("\\01mnu01.dat"));
        EXPECT_EQ(redo.FolderCode, QStringLiteral("\\mnu01"));
        EXPECT_EQ(redo.SetName, QStringLiteral("\\01mnu01"));
        EXPECT_EQ(redo.RecordLength, 100);
        EXPECT_FALSE(exists(redo.Folder));  // only the menu-list builder makes a folder
        EXPECT_TRUE(dialogs->asked.empty());
    }
}

TEST_F(ClassTreeTest, TestListsOfASubjectSet) {
    FileInfo subjects;
    SubjectListFile(cls1, subjects);
    const struct { int16_t type; const char* name; } rows[] = {{0, "wte"}, {1, "mte"}, {2, "exm"}};
    // Called for the subject list it copies, as the builders below read enga from row 1 of it. No
    // folder is made for set 3, yet the answers are 0: naming a test list needs neither its folder
    // nor its file.
    lessonsList();
    const QString set = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\03enga");
    const QString eng3 = item(3, QStringLiteral("English"), 1);
    for (const auto& c : rows) {
        FileInfo fi = subjects;
        EXPECT_EQ(TestListFile(eng3, fi, c.type), 0);
        EXPECT_EQ(fi.FullPath, set + QStringLiteral("\\03enga") + QString::fromLatin1(c.name) + QStringLiteral(".dat"));
        EXPECT_EQ(fi.Folder, set);
        EXPECT_EQ(fi.ItemIndex, 1);
    }
    FileInfo fi = subjects;
    EXPECT_EQ(MonthlyTestListFile(eng3, fi), 0);
    EXPECT_EQ(fi.FullPath, set + QStringLiteral("\\03engamte.dat"));
    fi = subjects;
    EXPECT_EQ(ExamListFile(eng3, fi), 0);
    EXPECT_EQ(fi.FullPath, set + QStringLiteral("\\03engaexm.dat"));
    // No test type: nothing is built.
    fi = subjects;
    EXPECT_EQ(TestListFile(eng3, fi, -1), 1);
    EXPECT_EQ(fi.FullPath, subjects.FullPath);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ClassTreeTest, MissingParentListsGiveEachBuilderItsOwnAnswer) {
    FileInfo subjects;
    EXPECT_EQ(SubjectListFile(cls1, subjects), 1);  // never copied
    // With the subject list absent, a 0 from LessonListFile, MonthlyTestListFile or ExamListFile
    // means only that a message was shown, while TestListFile answers 1 for the same kinds of
    // list. The texts differ down to the full stop, so they are compared exactly. A null message
    // stands for a builder that stays silent.
    const struct { std::function<int16_t(FileInfo&)> build; int16_t result; const char* message; } rows[] = {
        {[&](FileInfo& f) { return LessonListFile(eng1, f); }, 0, "Subjects File Not Found.Make Default File?"},
        {[&](FileInfo& f) { return TestListFile(eng1, f, 0); }, 1, "List Of Weekly Tests Not Found"},
        {[&](FileInfo& f) { return TestListFile(eng1, f, 1); }, 1, "List Of Monthly Tests Not Found"},
        {[&](FileInfo& f) { return TestListFile(eng1, f, 2); }, 1, "List Of Exams Not Found"},
        {[&](FileInfo& f) { return MonthlyTestListFile(eng1, f); }, 0, "List Of Monthly Tests Not Found."},
        {[&](FileInfo& f) { return ExamListFile(eng1, f); }, 0, "List Of Examinations Not Found."},
        {[&](FileInfo& f) { return MenuListFile(les2, f); }, 1, nullptr},
        {[&](FileInfo& f) { return QuestionIndexFile(mnu1, f); }, 1, nullptr},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.message ? c.message : "silent");
        dialogs->asked.clear();
        FileInfo fi = subjects;
        EXPECT_EQ(c.build(fi), c.result);
        EXPECT_EQ(fi.FullPath, subjects.FullPath);
        EXPECT_EQ(fi.Folder, subjects.Folder);
        EXPECT_EQ(dialogs->messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
}

TEST_F(ClassTreeTest, ItemsWithoutARowFail) {
    FileInfo lessons = lessonsList();
    FileInfo subjects;
    SubjectListFile(cls1, subjects);
    const QString addRemove = QStringLiteral("Add/Remove");
    FileInfo fi = subjects;
    EXPECT_EQ(LessonListFile(addRemove, fi), 1);
    EXPECT_EQ(fi.FullPath, subjects.FullPath);
    fi = subjects;
    EXPECT_EQ(TestListFile(addRemove, fi, 0), 1);
    fi = lessons;
    EXPECT_EQ(MenuListFile(addRemove, fi), 1);
    EXPECT_EQ(fi.FullPath, lessons.FullPath);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ClassTreeTest, ACodeThatIsNotOneFolderNameBuildsNoPath) {
    FileInfo subjects;
    SubjectListFile(cls1, subjects);
    makeDirs(subjects.Folder);
    CopyDefaultSubjects(subjects);
    // A code is used as a folder name, so one that means the parent folder, holds a separator or
    // colon, or is empty would not name one folder below the class set. Each is written over the
    // ten-byte code at offset 68 of the first row, padded to ten so that the record keeps its
    // length.
    for (const char* code : {"..", "a\\b", "a/b", "", "x:"}) {
        SCOPED_TRACE(code);
        QByteArray b = fileBytes(subjects.FullPath);
        b.replace(68, 10, QByteArray(code) + QByteArray(10 - int(strlen(code)), ' '));
        writeFile(subjects.FullPath, b);
        FileInfo fi = subjects;
        EXPECT_EQ(LessonListFile(eng1, fi), 1);
        EXPECT_EQ(fi.FullPath, subjects.FullPath);
    }
    // A class code likewise.
    QByteArray c = fileBytes(kTreeClasses);
    // Row 6 starts at 500 and its code at 554; four characters and sixteen spaces fill the twenty
    // bytes of the field.
    c.replace(5 * 100 + 54, 20, QByteArray("..\\x") + QByteArray(16, ' '));
    writeFile(kTreeClasses, c);
    FileInfo fi;
    EXPECT_EQ(SubjectListFile(cls1, fi), 1);
}

TEST_F(ClassTreeTest, FindLessonsFileNamesTheLessonsListOfTheChosenSubject) {
    lessonsList();
    SelectionRecord s;
    // Only the class is taken from the selection here; the subject is passed apart from it and
    // s.Subject stays empty. The call goes through the class list and the copied subject list to
    // reach the lessons.
    s.Class = cls1;
    FileInfo fi;
    EXPECT_EQ(FindLessonsFile(s, eng1, fi), 0);
    EXPECT_EQ(fi.FullPath, QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga\\01engales.dat"));
    EXPECT_EQ(fi.RecordLength, 100);
    EXPECT_TRUE(exists(fi.FullPath));
}

// ---- typed builders -----------------------------------------------------------------

namespace {
// ASSERT_TRUE returns from this function before an empty optional would be read. CatalogIndex is
// not among the fields compared.
void expectSamePlace(const std::optional<FileInfo>& typed, const FileInfo& given) {
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->FullPath, given.FullPath);
    EXPECT_EQ(typed->Folder, given.Folder);
    EXPECT_EQ(typed->FileName, given.FileName);
    EXPECT_EQ(typed->FolderCode, given.FolderCode);
    EXPECT_EQ(typed->SetName, given.SetName);
    EXPECT_EQ(typed->ItemIndex, given.ItemIndex);
    EXPECT_EQ(typed->RecordLength, given.RecordLength);
}
} // namespace

TEST_F(ClassTreeTest, TypedBuildersNameWhatTheGivenBuildersName) {
    const FileInfo lessons = lessonsList();
    const ClassPlace cls = ReadClassPlace(BookItem::from(cls1));
    EXPECT_EQ(cls.Code, QStringLiteral("01c01"));
    EXPECT_EQ(cls.Drive, QStringLiteral("C:"));
    FileInfo given;
    SubjectListFile(cls1, given);
    const std::optional<FileInfo> subjects = SubjectListOf(cls);
    expectSamePlace(subjects, given);
    expectSamePlace(LessonListOf(BookItem::from(eng1), *subjects), lessons);

    const QString eng3 = item(3, QStringLiteral("English"), 1);
    const BookItem eng = BookItem::from(eng3), les = BookItem::from(les2);
    const struct {
        std::function<std::optional<FileInfo>(const FileInfo&)> typed;
        std::function<int16_t(FileInfo&)> given;
        const FileInfo& parent;
    } rows[] = {
        {[&](const FileInfo& p) { return TestListOf(eng, p, 0); }, [&](FileInfo& f) { return TestListFile(eng3, f, 0); }, given},
        {[&](const FileInfo& p) { return MonthlyTestListOf(eng, p); }, [&](FileInfo& f) { return MonthlyTestListFile(eng3, f); }, given},
        {[&](const FileInfo& p) { return ExamListOf(eng, p); }, [&](FileInfo& f) { return ExamListFile(eng3, f); }, given},
        {[&](const FileInfo& p) { return MenuListOf(les, p); }, [&](FileInfo& f) { return MenuListFile(les2, f); }, lessons},
    };
    for (const auto& c : rows) {
        // The builder under c.given writes into its argument, so it works on a copy, while the
        // typed builder reads the parent itself.
        FileInfo f = c.parent;
        EXPECT_EQ(c.given(f), 0);
        expectSamePlace(c.typed(c.parent), f);
    }
    EXPECT_TRUE(dialogs->asked.empty());
}

// A builder that cannot go down a level answers nothing, where the given builder leaves the
// list above named: no caller can then read or write that list in the level's place.
TEST_F(ClassTreeTest, ATypedBuilderThatCannotGoDownSaysSo) {
    const FileInfo lessons = lessonsList();
    const std::optional<FileInfo> subjects = SubjectListOf(ReadClassPlace(BookItem::from(cls1)));
    ASSERT_TRUE(subjects);
    // SubjectListOf names a path whether or not the file is there, whereas SubjectListFile gives 1
    // until the list is copied. The result is a valid parent name with nothing behind it, which
    // the last three rows below need.
    const std::optional<FileInfo> uncopied = SubjectListOf(ReadClassPlace(BookItem::from(item(2, QStringLiteral("1st Class"), 6))));
    ASSERT_TRUE(uncopied);  // named, but never copied
    const QByteArray subjectBytes = fileBytes(subjects->FullPath), lessonBytes = fileBytes(lessons.FullPath);
    const BookItem addRemove = BookItem::from(QStringLiteral("Add/Remove"));
    const BookItem eng = BookItem::from(eng1), les = BookItem::from(les2);
    const struct { const char* what; std::function<std::optional<FileInfo>()> build; const char* message; } rows[] = {
        {"no class code", [] { return SubjectListOf(ClassPlace{}); }, nullptr},
        {"an unusable drive", [] { return SubjectListOf(ClassPlace{QStringLiteral("01c01"), QStringLiteral("1:")}); }, nullptr},
        {"a subject without a row", [&] { return LessonListOf(addRemove, *subjects); }, nullptr},
        {"a test list without a row", [&] { return TestListOf(addRemove, *subjects, 0); }, nullptr},
        {"no test type", [&] { return TestListOf(eng, *subjects, 3); }, nullptr},
        {"a lesson without a row", [&] { return MenuListOf(addRemove, lessons); }, nullptr},
        {"a menu without a row", [&] { return QuestionIndexOf(addRemove, lessons); }, nullptr},
        {"lessons of a missing list", [&] { return LessonListOf(eng, *uncopied); }, "Subjects File Not Found.Make Default File?"},
        {"exams of a missing list", [&] { return ExamListOf(eng, *uncopied); }, "List Of Examinations Not Found."},
        {"menus of a missing list", [&] { return MenuListOf(les, *uncopied); }, nullptr},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.what);
        dialogs->asked.clear();
        EXPECT_FALSE(c.build());
        EXPECT_EQ(dialogs->messages(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
    // The bytes of both parent lists are compared with those taken at the start, as an empty
    // answer must also mean that nothing was written on the way.
    EXPECT_EQ(fileBytes(subjects->FullPath), subjectBytes);
    EXPECT_EQ(fileBytes(lessons.FullPath), lessonBytes);
    EXPECT_FALSE(exists(uncopied->FullPath));
}
