/*
 * Checks the makers of default lists, the functions that copy those templates into a class's data
 * tree, and the loading and saving of the abbreviations file. Expected rows are put together byte
 * by byte by listRow and subjectRow and compared with whole 100-byte records, so a changed offset,
 * filler or padding shows up at once. A maker has to run before its copy or reader can work, and
 * the failure tests leave it out. Files, results, dialogs and captions are checked together,
 * because several calls answer 0 even when they only reported a problem.
 */
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "listsupport.h"
#include "platform/recordfile.h"
#include "suite/mcommod1.h"
#include "suite/appcontext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

using namespace plat;

namespace {
const QString kClasses = QString::fromLatin1(deflist::kClasses);
const QString kSubjects = QString::fromLatin1(deflist::kSubjects);
const QString kLessons = QString::fromLatin1(deflist::kLessons);
const QString kMenus = QString::fromLatin1(deflist::kMenus);
const QString kWeekly = QString::fromLatin1(deflist::kWeeklyTests);
const QString kMonthly = QString::fromLatin1(deflist::kMonthlyTests);
const QString kExams = QString::fromLatin1(deflist::kExams);
const QString kAbbrs = QString::fromLatin1(deflist::kAbbreviations);

// Fields are padded with spaces to a fixed width. Nothing is cut, so t has to fit: a longer one
// would widen the field, and the replace calls below would push the rest of the row along.
QByteArray text(const char* t, int width) {
    QByteArray b(t);
    return b + QByteArray(width - b.size(), ' ');
}

// A default ListRecord row as the makers write it, built byte by byte.
QByteArray listRow(int row, const char* name, const char* code, int listSize) {
    // Starting from zeros gives the fields not set here their expected 0, among them the set at 34
    // and the number of sets at 74. The row number appears twice, at 0 and at 32. Each replacement
    // is as long as what it replaces, so the row stays 100 bytes.
    QByteArray b(100, '\0');
    putI16(b, 0, int16_t(row));
    b.replace(2, 30, text(name, 30));
    putI16(b, 32, int16_t(row));
    b.replace(50, 2, "C:");
    putI16(b, 52, int16_t(listSize));
    b.replace(54, 20, text(code, 20));
    return b;
}

// A default SubjectListRecord row: code into the folder code (subjects, lessons) or menu code.
QByteArray subjectRow(int row, const char* name, const char* code, int set, bool menu) {
    // Two code fields tell the kinds apart: subjects and lessons carry theirs at 68 and leave 88
    // to 97 zero, while menus fill 68 to 77 with spaces and carry theirs at 88. Bytes 78 to 87
    // stay zero in both, so spaces and zeros are not interchangeable as filler.
    QByteArray b(100, '\0');
    putI16(b, 0, int16_t(row));
    b.replace(2, 30, text(name, 30));
    putI16(b, 32, int16_t(row));
    putI16(b, 34, int16_t(set));
    putI16(b, 36, 1);
    putI16(b, 40, 1);
    putI16(b, 44, 1);
    b.replace(50, 2, "C:");
    putI16(b, 52, 52);
    b.replace(54, 10, QByteArray(10, ' '));
    putI16(b, 66, 1);
    b.replace(68, 10, menu ? QByteArray(10, ' ') : text(code, 10));
    if (menu) b.replace(88, 10, text(code, 10));
    return b;
}
} // namespace

class DefaultListsTest : public ListsTest {
protected:
    QByteArray rec(const QString& file, int n) const { return record(file, 100, n); }
    // A class set's list in the data tree, with its folder made.
    FileInfo listIn(const QString& folder, const QString& name) const {
        makeDirs(folder);
        FileInfo fi;
        fi.FullPath = folder + u'\\' + name;
        fi.RecordLength = 100;
        return fi;
    }
};

// ---- the class list ----------------------------------------------------------

TEST_F(DefaultListsTest, MissingClassListIsMadeWithItsDefaultRowsAndShown) {
    FakeRows form;
    EXPECT_EQ(MakeDefaultClasses(form), 0);
    const QByteArray file = fileBytes(kClasses);
    ASSERT_EQ(file.size(), 5200);
    // The rows picked include the first and the last of the 52, a named class, and rows 31 and 45,
    // placeholders that share one name and differ by the row number in their codes.
    EXPECT_EQ(rec(kClasses, 6), listRow(6, "1st Class", "c01", 52));
    EXPECT_EQ(rec(kClasses, 1), listRow(1, "1St Play Group", "ply1", 52));
    EXPECT_EQ(rec(kClasses, 31), listRow(31, "Class/ExamName", "cls31", 52));
    EXPECT_EQ(rec(kClasses, 45), listRow(45, "Class/ExamName", "cls45", 52));
    EXPECT_EQ(rec(kClasses, 46), listRow(46, "6Tavrin", "orv", 52));
    EXPECT_EQ(rec(kClasses, 52), listRow(52, "12SGuest", "gue", 52));
    // Record 6 at its offsets: set 0, selected 0, number of sets 0, tail zero.
    const QByteArray r6 = rec(kClasses, 6);
    EXPECT_EQ(getI16(r6, 34), 0);
    EXPECT_EQ(getI16(r6, 48), 0);
    EXPECT_EQ(getI16(r6, 74), 0);
    EXPECT_EQ(r6.mid(76), QByteArray(24, '\0'));
    EXPECT_EQ(form.captions[6], QStringLiteral("1st Class"));
    EXPECT_EQ(form.texts[6], QStringLiteral("1st Class"));
    EXPECT_EQ(form.captions[31], QStringLiteral("Class/ExamName"));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(DefaultListsTest, PresentClassListIsOnlyShown) {
    FakeRows first;
    MakeDefaultClasses(first);
    QByteArray bytes = fileBytes(kClasses);
    // Offset 202 is the name in record 3. As Nursery is not the name the maker wrote, the form can
    // only have got it from the file, and the unchanged bytes show that an existing list is left
    // alone.
    bytes.replace(200 + 2, 30, text("Nursery", 30));  // record 3 renamed
    writeFile(kClasses, bytes);
    FakeRows form;
    EXPECT_EQ(MakeDefaultClasses(form), 0);
    EXPECT_EQ(fileBytes(kClasses), bytes);
    EXPECT_EQ(form.captions[3], QStringLiteral("Nursery"));
    EXPECT_EQ(form.texts[3], QStringLiteral("Nursery"));
}

// ---- the test templates ---------------------------------------------------------

TEST_F(DefaultListsTest, TestTemplatesAreMadeOnlyAfterYes) {
    // The probe is the row whose record is compared whole. Exams run in four sets of 13, so row 14
    // is Set 2 Examination 1 with code 2exm1; monthly tests run in four sets of 12, so row 13
    // begins set 2 and row 48 ends set 4. The listSize is stored in each row and need not equal
    // the number of rows: exams and weekly tests have 52 rows but store 104.
    const struct {
        int16_t (*make)();
        QString file;
        const char* question;
        const char* ready;
        int rows, listSize, probe;
        const char* name;
        const char* code;
    } cases[] = {
        {MakeDefaultExams, kExams, "Exams Data Not Found.Do You Want To Make Default File?", "Exams Data Is Ready",
         52, 104, 14, "Set 2 Examination 1", "2exm1"},
        {MakeDefaultWeeklyTests, kWeekly, "List Of Weekly Tests Not Found.Do You Want To Make Default List?",
         "List Of Weekly Tests Is Ready", 52, 104, 52, "Weekly Test 52", "wte52"},
        {MakeDefaultMonthlyTests, kMonthly, "Monthly Tests Data Not Found.Do You Want To Make Default File?",
         "Monthly Tests Data Is Ready", 48, 48, 13, "Set 2 Monthly Test 1", "2mte1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ready);
        dialogs->asked.clear();
        dialogs->answer(vbNo);
        // A No also gives 0, so the result does not tell a caller whether the template was made;
        // the file's absence does.
        EXPECT_EQ(c.make(), 0);
        EXPECT_FALSE(exists(c.file));
        EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(c.question)});

        dialogs->asked.clear();
        dialogs->answer(vbYes);
        EXPECT_EQ(c.make(), 0);
        EXPECT_EQ(fileBytes(c.file).size(), c.rows * 100);
        EXPECT_EQ(rec(c.file, c.probe), listRow(c.probe, c.name, c.code, c.listSize));
        for (int i = 1; i <= c.rows; ++i) EXPECT_EQ(getI16(rec(c.file, i), 52), c.listSize);
        EXPECT_EQ(dialogs->messages(), (QStringList{QString::fromLatin1(c.question), QString::fromLatin1(c.ready)}));
        ASSERT_EQ(dialogs->asked.size(), 2u);
        EXPECT_EQ(dialogs->asked[0].buttons, Buttons::YesNo);
        EXPECT_EQ(dialogs->asked[1].buttons, Buttons::OK);

        // Present: nothing asked, nothing written.
        dialogs->asked.clear();
        const QByteArray before = fileBytes(c.file);
        EXPECT_EQ(c.make(), 0);
        EXPECT_TRUE(dialogs->asked.empty());
        EXPECT_EQ(fileBytes(c.file), before);
    }
    EXPECT_EQ(rec(kExams, 52), listRow(52, "Set 4 Examination 13", "4exm13", 104));
    EXPECT_EQ(rec(kMonthly, 48), listRow(48, "Set 4 Monthly Test 12", "4mte12", 48));
}

// ---- subjects, lessons and question menus -----------------------------------------

TEST_F(DefaultListsTest, SubjectLessonAndMenuTemplatesCarryTheirCodesInTheirFields) {
    EXPECT_EQ(MakeDefaultSubjects(), 0);
    EXPECT_EQ(MakeDefaultLessons(), 0);
    EXPECT_EQ(MakeDefaultMenu(), 0);
    for (const QString& f : {kSubjects, kLessons, kMenus}) EXPECT_EQ(fileBytes(f).size(), 5200);
    // Subjects and lessons start with set 1, menus with set 0. Lesson and menu codes take the row
    // number in two digits, as in les07 and mnu05, whereas the placeholder subject in row 40 has
    // the plain code sub.
    EXPECT_EQ(rec(kSubjects, 1), subjectRow(1, "English", "enga", 1, false));
    EXPECT_EQ(rec(kSubjects, 5), subjectRow(5, "Hindi", "hina", 1, false));
    EXPECT_EQ(rec(kSubjects, 40), subjectRow(40, "Suject/Topic", "sub", 1, false));
    EXPECT_EQ(rec(kLessons, 7), subjectRow(7, "Lesson 7", "les07", 1, false));
    EXPECT_EQ(rec(kMenus, 5), subjectRow(5, "ArrangeInOrder", "mnu05", 0, true));
    EXPECT_EQ(rec(kMenus, 52), subjectRow(52, "Videos", "mnu52", 0, true));
    const QByteArray m = rec(kMenus, 40);
    EXPECT_EQ(m.mid(88, 10), QByteArray("mnu40     "));
    EXPECT_EQ(m.mid(68, 10), QByteArray(10, ' '));
    EXPECT_EQ(m.mid(78, 10), QByteArray(10, '\0'));
    EXPECT_EQ(getI16(m, 34), 0);
}

TEST_F(DefaultListsTest, RemakingSubjectsOverwritesRows1To52AndKeepsAppendedSets) {
    MakeDefaultSubjects();
    QByteArray bytes = fileBytes(kSubjects);
    // The name in row 1 is spoiled and a record 53 is added at offset 5200. The maker writes its
    // 52 rows over the file in place: the name comes back and the added record stays. Emptying the
    // file before writing would lose such appended sets.
    bytes.replace(2, 5, "XXXXX");
    bytes.append(QByteArray(100, 'z'));  // an appended set, record 53
    writeFile(kSubjects, bytes);
    MakeDefaultSubjects();
    EXPECT_EQ(rec(kSubjects, 1), subjectRow(1, "English", "enga", 1, false));
    EXPECT_EQ(rec(kSubjects, 53), QByteArray(100, 'z'));
}

// ---- copies into the class data tree -------------------------------------------------

TEST_F(DefaultListsTest, ClassSubjectListIsTheTemplateWithSetZero) {
    MakeDefaultSubjects();
    FileInfo fi = listIn(QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01"), QStringLiteral("01c01subs.dat"));
    EXPECT_EQ(CopyDefaultSubjects(fi), 0);
    EXPECT_EQ(fileBytes(fi.FullPath).size(), 5200);
    for (int i = 1; i <= 52; ++i) {
        // The set at offset 34 is 1 in the template and 0 in the copy, and the other bytes have to
        // match, so the expected row is the template's with that one field changed.
        QByteArray expected = rec(kSubjects, i);
        putI16(expected, 34, 0);
        EXPECT_EQ(rec(fi.FullPath, i), expected) << i;
    }
}

TEST_F(DefaultListsTest, SubjectCopyWithoutTemplateNamesTheTemplateAndWritesNothing) {
    FileInfo fi = listIn(QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01"), QStringLiteral("01c01subs.dat"));
    EXPECT_EQ(CopyDefaultSubjects(fi), 1);
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("Names Of Subjects Not Found ( C:\\quenbar\\dba\\fat\\subjecv1.dat )")});
    // Neither file may appear: an empty template left behind by the attempt to read it could later
    // be taken for a present one.
    EXPECT_FALSE(exists(fi.FullPath));
    EXPECT_FALSE(exists(kSubjects));
}

TEST_F(DefaultListsTest, LessonTestAndMenuListsStartAsExactCopiesOfTheirTemplates) {
    MakeDefaultLessons();
    MakeDefaultMenu();
    for (int16_t (*make)() : {MakeDefaultWeeklyTests, MakeDefaultMonthlyTests, MakeDefaultExams}) {
        dialogs->answer(vbYes);
        make();
    }
    const QString set = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga");
    // Monthly tests and exams also take the file aid table, hence the lambdas that fit them to the
    // one-argument form of the others. The row count is 48 for monthly tests, whose template ends
    // there.
    const struct { std::function<int16_t(FileInfo&)> copy; QString templ; const char* name; int rows; } cases[] = {
        {CopyDefaultLessons, kLessons, "01engales.dat", 52},
        {CopyDefaultWeeklyTests, kWeekly, "01engawte.dat", 52},
        {[&](FileInfo& fi) { return CopyDefaultMonthlyTests(context->fileAidTable(), fi); }, kMonthly, "01engamte.dat", 48},
        {[&](FileInfo& fi) { return CopyDefaultExams(context->fileAidTable(), fi); }, kExams, "01engaexm.dat", 52},
        {CopyDefaultMenu, kMenus, "01les01menu.dat", 52},
    };
    dialogs->asked.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileInfo fi = listIn(set, QString::fromLatin1(c.name));
        EXPECT_EQ(c.copy(fi), 0);
        EXPECT_EQ(fileBytes(fi.FullPath), fileBytes(c.templ).left(c.rows * 100));
    }
    EXPECT_TRUE(dialogs->asked.empty());
    // The weekly tests' copy keeps the template's 104 and its 20-character code at offset 54.
    const QByteArray w = record(set + QStringLiteral("\\01engawte.dat"), 100, 3);
    EXPECT_EQ(getI16(w, 52), 104);
    EXPECT_EQ(w.mid(54, 20), text("wte3", 20));
}

TEST_F(DefaultListsTest, CopyWithoutItsTemplateFailsAndCreatesNothing) {
    const QString set = QStringLiteral("C:\\quenbar\\dba\\cls\\c01\\01c01\\enga\\01enga");
    const struct { std::function<int16_t(FileInfo&)> copy; QString templ; const char* message; } cases[] = {
        {CopyDefaultLessons, kLessons, "Lessons Not Copied"},
        {CopyDefaultWeeklyTests, kWeekly, "NamesOfWeeklyTestsNotWritten"},
        {[&](FileInfo& fi) { return CopyDefaultMonthlyTests(context->fileAidTable(), fi); }, kMonthly, "NamesOfMonthlyTestsNotWritten"},
        {[&](FileInfo& fi) { return CopyDefaultExams(context->fileAidTable(), fi); }, kExams, "NamesOfExamsNotWritten"},
        {CopyDefaultMenu, kMenus, "MenuNotCopied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs->asked.clear();
        // The cases can share one target name, since none of them may create it.
        FileInfo fi = listIn(set, QStringLiteral("copy.dat"));
        EXPECT_EQ(c.copy(fi), 1);
        EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_FALSE(exists(fi.FullPath));
        EXPECT_FALSE(exists(c.templ));
    }
}

TEST_F(DefaultListsTest, TemplateReadersCopyTheFirstFieldsOnly) {
    MakeDefaultLessons();
    MakeDefaultMenu();
    // Filling the record with q shows which bytes a reader writes. The lesson reader stops after
    // the folder code at 68 to 77, leaving 22 old bytes; the menu reader goes on through the menu
    // code at 88 to 97, leaving two.
    SubjectListRecord r = SubjectListRecord::decode(QByteArray(100, 'q'));
    EXPECT_EQ(GetDefaultLesson(9, r), 0);
    QByteArray expected = rec(kLessons, 9).left(78) + QByteArray(22, 'q');
    EXPECT_EQ(r.encode(), expected);

    r = SubjectListRecord::decode(QByteArray(100, 'q'));
    EXPECT_EQ(GetDefaultMenuItem(9, r), 0);
    EXPECT_EQ(r.encode(), rec(kMenus, 9).left(98) + QByteArray("qq"));

    // A missing template is reported, left missing, and the record keeps what it had.
    r = SubjectListRecord::decode(QByteArray(100, 'q'));
    // The answer is 0 here as well; the missing template shows in the dialog and in a record that
    // has not changed.
    EXPECT_EQ(GetDefaultExam(context->fileAidTable(), 3, r), 0);
    EXPECT_EQ(r.encode(), QByteArray(100, 'q'));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("ExamsNotCopied: Template missing")});
    EXPECT_FALSE(exists(kExams));
}

TEST_F(DefaultListsTest, MonthlyAndExamReadersUseTheRecordLengthOfFileAidRow5) {
    dialogs->answer(vbYes);
    MakeDefaultMonthlyTests();
    // Row 5 of the table holds the record length as text. With 50, record 2 begins at (2 - 1) * 50
    // = 50 instead of 100, and only the first 50 bytes of the result are compared.
    context->fileAidTable().setTxtrecl(5, QStringLiteral("50"));
    SubjectListRecord r;
    GetDefaultMonthlyTest(context->fileAidTable(), 2, r);
    // With 50-byte records, "record 2" is the second half of the template's first record.
    EXPECT_EQ(r.encode().left(50), rec(kMonthly, 1).mid(50, 50));
}

// ---- abbreviations ---------------------------------------------------------------

TEST_F(DefaultListsTest, AbbreviationsFileHoldsSixtyRows) {
    // The old file is longer than sixty rows: its first 6000 bytes are overwritten and the last
    // 1000 must stay x, so the maker writes in place without shortening the file.
    writeFile(kAbbrs, QByteArray(7000, 'x'));  // written whether or not the file exists
    EXPECT_EQ(MakeDefaultAbbreviations(), 0);
    EXPECT_EQ(rec(kAbbrs, 1), listRow(1, "noun", "n", 60));
    EXPECT_EQ(rec(kAbbrs, 13), listRow(13, "adverbial particle", "adv part", 60));
    EXPECT_EQ(rec(kAbbrs, 53), listRow(53, "proprietary", "propr", 60));
    EXPECT_EQ(rec(kAbbrs, 56), listRow(56, "nil", "my1", 60));
    EXPECT_EQ(rec(kAbbrs, 60), listRow(60, "nil", "my5", 60));
    EXPECT_EQ(fileBytes(kAbbrs).mid(6000), QByteArray(1000, 'x'));
}

TEST_F(DefaultListsTest, AbbreviationListIsShownWithCodesAsToolTips) {
    MakeDefaultAbbreviations();
    FakeRows form(60);
    FileInfo fi;
    fi.FullPath = kAbbrs;
    EXPECT_EQ(LoadAbbreviationList(fi, form), 0);
    // The caller gave only a path; the loader fills in the record length itself. Codes lose their
    // padding on the way to the tool tips, so row 1 shows a single n and not twenty characters.
    EXPECT_EQ(fi.RecordLength, 100);
    EXPECT_EQ(form.captions[1], QStringLiteral("noun"));
    EXPECT_EQ(form.texts[1], QStringLiteral("noun"));
    EXPECT_EQ(form.tips[1], QStringLiteral("n"));
    EXPECT_EQ(form.tips[60], QStringLiteral("my5"));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(DefaultListsTest, MissingAbbreviationListLeavesTheFormAlone) {
    FakeRows form(60);
    FileInfo fi;
    fi.FullPath = kAbbrs;
    EXPECT_EQ(LoadAbbreviationList(fi, form), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Abbriviations Not Found.Make Default File")});
    EXPECT_EQ(form.captions[1], QStringLiteral("box1"));
    EXPECT_FALSE(exists(kAbbrs));
}

TEST_F(DefaultListsTest, UsersAbbreviationsAreStoredTrimmedWithTheirTableCodes) {
    MakeDefaultAbbreviations();
    QByteArray bytes = fileBytes(kAbbrs);
    putI16(bytes, 53 * 100 + 48, 1);  // record 54 marked selected: the save makes it a default row again
    writeFile(kAbbrs, bytes);
    FakeRows form(60);
    // Rows 53 to 60 are the user's. An emptied name is stored as blanks and the row stays, with
    // its code. The code belongs to the row and not to the word typed, so row 56 gets my1 whatever
    // its text.
    form.texts[53] = QString();
    form.texts[54] = QStringLiteral("rhetorical");
    form.texts[56] = QStringLiteral("   my word  ");
    EXPECT_EQ(SaveExtraAbbreviations(form), plat::ShownSave::Saved);
    EXPECT_EQ(rec(kAbbrs, 53), listRow(53, "", "propr", 60));
    EXPECT_EQ(rec(kAbbrs, 54), listRow(54, "rhetorical", "rhet", 60));
    EXPECT_EQ(rec(kAbbrs, 56), listRow(56, "my word", "my1", 60));
    EXPECT_EQ(form.captions[53], QString());
    EXPECT_EQ(form.captions[56], QStringLiteral("my word"));
    // Captions change with the rows that are saved. Row 52 is a fixed one, so its caption stays as
    // the form had it, and the first 5200 bytes, rows 1 to 52, are as before.
    EXPECT_EQ(form.captions[52], QStringLiteral("box52"));
    EXPECT_EQ(fileBytes(kAbbrs).left(5200), bytes.left(5200));
}

TEST_F(DefaultListsTest, UsersAbbreviationsNeedTheFile) {
    FakeRows form(60);
    form.texts[53] = QStringLiteral("mine");
    // Saving into a missing file fails and makes none, unlike a damaged file, which is written
    // anew after a Yes.
    EXPECT_EQ(SaveExtraAbbreviations(form), plat::ShownSave::Failed);
    EXPECT_FALSE(exists(kAbbrs));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Abbriviations Not Found.Make Default File")});
}

// ABBREVIATIONS' default file that can't be written (a folder stands at its path) says so with
// its cause; a list file that is a link out of its drive is refused as such, never taken for a
// missing one, and nothing is made.
TEST_F(DefaultListsTest, AnAbbreviationsFileThatCannotBeMadeOrLeadsOutOfItsDriveSaysSo) {
    // A folder at the file's own path makes opening it for writing fail. It is removed again
    // further down so that the link can take its place.
    makeDirs(kAbbrs);
    dialogs->asked.clear();
    EXPECT_NE(MakeDefaultAbbreviations(), 0);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("The default abbreviations file " + kAbbrs + " could not be written: "))
        << dialogs->messages()[0].toStdString();
    QDir().rmdir(host(kAbbrs));

    QTemporaryDir outside;
    // The link's target does not exist, so a plain existence check, which follows links, would
    // report the list as missing. The link itself has to be looked at, and the last check makes
    // sure that nothing was created at its far end.
    ASSERT_TRUE(QFile::link(outside.filePath("abbreviat.dat"), host(kAbbrs)));
    FakeRows form(60);
    FileInfo fi;
    fi.FullPath = kAbbrs;
    dialogs->asked.clear();
    EXPECT_EQ(LoadAbbreviationList(fi, form), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{"The path leads outside its drive: " + kAbbrs});
    EXPECT_EQ(form.captions[1], QStringLiteral("box1"));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("abbreviat.dat")));
}

// A damaged abbreviations file, cut or empty: its loading names the file and the cause and shows
// what its whole records hold; its save asks, writes nothing after a No, and after a Yes keeps
// the damaged file beside it and writes all sixty rows anew, the fixed ones as read or made by
// default, the user's as typed.
TEST_F(DefaultListsTest, ADamagedAbbreviationsFileIsShownAndWrittenAnewAfterAYes) {
    MakeDefaultAbbreviations();
    const QByteArray whole = fileBytes(kAbbrs);
    ASSERT_EQ(whole.size(), 6000);
    const QString copy = kAbbrs + ".damaged";
    // 5950 bytes are 59 whole records and 50 bytes of the sixtieth, so noun in row 1 is still
    // shown and row 60 is blank. The empty file has no whole record, so row 1 is blank too.
    const struct {
        const char* name;
        qsizetype keep;
        QString cause;
        QString first;
    } cuts[] = {{"cut", 5950, "ends inside record 60", "noun"}, {"empty", 0, "is empty (0 bytes)", ""}};
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.name);
        writeFile(kAbbrs, whole.left(c.keep));
        // The pass before left its damaged copy here, and the check after the No expects none.
        QFile::remove(host(copy));
        FakeRows form(60);
        FileInfo fi;
        fi.FullPath = kAbbrs;
        dialogs->asked.clear();
        EXPECT_EQ(LoadAbbreviationList(fi, form), 0);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].startsWith("Damaged: " + kAbbrs + " " + c.cause)) << dialogs->messages()[0].toStdString();
        EXPECT_TRUE(dialogs->messages()[0].contains(copy));
        EXPECT_EQ(form.captions[1], c.first);
        EXPECT_EQ(form.captions[60], QString());  // never the form's placeholder

        form.texts[56] = QStringLiteral("my word");
        dialogs->asked.clear();
        dialogs->answer(vbNo);
        EXPECT_EQ(SaveExtraAbbreviations(form), plat::ShownSave::Failed);
        EXPECT_EQ(dialogs->asked.at(0).buttons, plat::Buttons::YesNo);
        EXPECT_EQ(fileBytes(kAbbrs), whole.left(c.keep));
        EXPECT_FALSE(exists(copy));

        dialogs->answer(vbYes);
        EXPECT_EQ(SaveExtraAbbreviations(form), plat::ShownSave::Saved);
        EXPECT_EQ(fileBytes(copy), whole.left(c.keep));
        EXPECT_EQ(fileBytes(kAbbrs).size(), 6000);
        // In the cut file rows 1 to 52 were still whole and could be kept. The empty file had
        // nothing to read, so there the same bytes must come from the defaults.
        EXPECT_EQ(fileBytes(kAbbrs).left(5200), whole.left(5200));
        EXPECT_EQ(rec(kAbbrs, 56), listRow(56, "my word", "my1", 60));
        EXPECT_EQ(form.captions[56], QStringLiteral("my word"));

        // Whole again: loaded with no word.
        dialogs->asked.clear();
        FakeRows again(60);
        EXPECT_EQ(LoadAbbreviationList(fi, again), 0);
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
        EXPECT_EQ(again.captions[56], QStringLiteral("my word"));
    }
}

// A default subject, lesson or menu list that can't be written (a full disk) says so with the
// cause and leaves no file behind; the form that wanted it would only say its list is not found.
TEST_F(DefaultListsTest, ADefaultListNotWrittenSaysWhy) {
    const struct {
        const char* kind;
        int16_t (*make)();
        QString file;
    } lists[] = {{"subjects", MakeDefaultSubjects, kSubjects},
                 {"lessons", MakeDefaultLessons, kLessons},
                 {"menu", MakeDefaultMenu, kMenus}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.kind);
        dialogs->asked.clear();
        // With 0 free bytes the write fails as on a full disk, and -1 takes the limit off again.
        // The reset follows the call at once, before the dialogs and files are checked. The result
        // is tested with EXPECT and not ASSERT, so the reset is reached even when that check
        // fails.
        plat::setFreeDiskBytes(0);
        EXPECT_EQ(l.make(), 1);
        plat::setFreeDiskBytes(-1);
        EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("The default %1 list %2 could not be written: No space left on device")
                                                       .arg(QLatin1String(l.kind), l.file)});
        // A partly written list could be found as present next time, so the failed attempt must
        // leave no file.
        EXPECT_FALSE(exists(l.file));
    }
}
