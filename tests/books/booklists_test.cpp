#include "listformsupport.h"

#include "books/booklists.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "othercopy.h"
#include "platform/recordfile.h"
#include "suite/mcommod1.h"

using namespace plat;

class BookListsTest : public ListOpsTest {};

TEST_F(BookListsTest, ClassBoxShowsSetsInUseRowByRow) {
    makeClassList();
    FakeBox box(false);
    EXPECT_EQ(FillClassCombo(context->fileList(), context->fileAidTable(), box), 0);
    EXPECT_TRUE(box.list.isEmpty());
    EXPECT_EQ(context->fileList().items(), QStringList{kClassList});

    // Row 3 with three sets: set 2 (record 53) removed, set 3 (record 54) in use; row 4 in use.
    patch(kClassList, 3, 48, 1);
    patch(kClassList, 3, 34, 1);
    patch(kClassList, 3, 74, 3);
    patch(kClassList, 4, 48, 1);
    patch(kClassList, 4, 34, 1);
    QByteArray r = record(kClassList, 100, 3);
    putI16(r, 0, 53);
    putI16(r, 34, 2);
    putI16(r, 48, 0);
    {
        RecordFile f;
        ASSERT_TRUE(f.open(kClassList, 100) && f.lock());
        EXPECT_TRUE(f.write(plat::Unshown::Afresh, 53, r));
        putI16(r, 0, 54);
        putI16(r, 34, 3);
        putI16(r, 48, 1);
        EXPECT_TRUE(f.write(plat::Unshown::Afresh, 54, r));
        QByteArray first = f.read(1);
        putI16(first, 52, 54);
        EXPECT_TRUE(f.write(plat::Unshown::Afresh, 1, first));
    }
    context->fileList().add("earlier");
    box.clear();
    FillClassCombo(context->fileList(), context->fileAidTable(), box);
    EXPECT_EQ(box.list, (QStringList{item(1, "3rd Play Group", 3), item(3, "3rd Play Group", 3), item(1, "LKG", 4)}));
    EXPECT_EQ(context->fileList().items(), QStringList{kClassList});  // emptied first

    // A further set whose row's own record is out of use still shows.
    patch(kClassList, 3, 48, 0);
    box.clear();
    FillClassCombo(context->fileList(), context->fileAidTable(), box);
    EXPECT_EQ(box.list, (QStringList{item(3, "3rd Play Group", 3), item(1, "LKG", 4)}));
}

TEST_F(BookListsTest, MissingListsFillNothingAndMakeNothing) {
    classInUse();
    FakeBox box;
    EXPECT_EQ(FillLessonCombo(context->fileList(), context->fileAidTable(), class6(), english(), box), 0);
    EXPECT_EQ(FillMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(), box), 0);
    EXPECT_EQ(FillSubjectCombo(context->fileList(), context->fileAidTable(), item(1, "2nd Class", 7), box), 0);
    EXPECT_TRUE(box.list.isEmpty());
    EXPECT_FALSE(exists(lessonList()));
    EXPECT_FALSE(exists(classSet(1) + "\\enga"));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(BookListsTest, SubjectLessonAndMenuBoxesFillDownTheTree) {
    lessonInUse();
    FakeBox sub, uno, menu;
    FillSubjectCombo(context->fileList(), context->fileAidTable(), class6(), sub);
    FillLessonCombo(context->fileList(), context->fileAidTable(), class6(), english(), uno);
    FillMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), lesson1(), menu);
    EXPECT_EQ(sub.list, QStringList{english()});
    EXPECT_EQ(uno.list, QStringList{lesson1()});
    EXPECT_TRUE(menu.list.isEmpty());
    EXPECT_TRUE(context->fileList().items().contains(menuList()));
    // "Add/Remove" names no lesson: nothing is read from the lessons list in its place.
    FakeBox none;
    FillMenuCombo(context->fileList(), context->fileAidTable(), class6(), english(), kAddRemove, none);
    EXPECT_TRUE(none.list.isEmpty());
}

class RangeBoxes : public LessonRangeBoxes {
public:
    void addFromLesson(const QString& i) override { from << i; }
    void addToLesson(const QString& i) override { to << i; }
    QStringList from, to;
};

TEST_F(BookListsTest, ExamPreparationListsLessonsWithFiftyBlanks) {
    lessonInUse();
    FileInfo fi;
    SelectionRecord s = selection();
    FindLessonsFile(s, english(), fi);
    RangeBoxes boxes;
    EXPECT_EQ(ListLessonEntries(fi, boxes), 0);
    const QString expected = QStringLiteral("1. Lesson 1") + QString(50, ' ') + "1";
    EXPECT_EQ(boxes.from, QStringList{expected});
    EXPECT_EQ(boxes.to, QStringList{expected});

    // A subject box that names no subject row lists no lessons, and never the class's subjects.
    for (const QString& subject : {QString::fromLatin1(kAddRemove), QStringLiteral("English")}) {
        SCOPED_TRACE(subject.toStdString());
        FileInfo none;
        EXPECT_EQ(FindLessonsFile(s, subject, none), 1);
        RangeBoxes nothing;
        EXPECT_EQ(ListLessonEntries(none, nothing), 0);
        EXPECT_TRUE(nothing.from.isEmpty());
        EXPECT_TRUE(nothing.to.isEmpty());
    }

    FileInfo missing;
    missing.FullPath = subjectSet() + "\\02engales.dat";
    RangeBoxes empty;
    EXPECT_EQ(ListLessonEntries(missing, empty), 0);
    EXPECT_TRUE(empty.from.isEmpty());
    EXPECT_FALSE(exists(missing.FullPath));
}

TEST_F(BookListsTest, LessonTitleFilesAreMadeReadAndRewritten) {
    lessonInUse();
    const QString recl = lessonSet() + "\\les01recl.dat";
    const QString hdg = lessonSet() + "\\les01hdg.dat";
    QString title = "unchanged";
    EXPECT_EQ(ReadLessonTitle(class6(), english(), lesson1(), title), 0);
    EXPECT_EQ(title, "Enter Lesson Name");
    QByteArray lengthRecord(12, '\0');
    putI16(lengthRecord, 0, 1);
    putI16(lengthRecord, 2, 17);
    EXPECT_EQ(fileBytes(recl), lengthRecord);
    QByteArray titleRecord(27, '\0');
    putI16(titleRecord, 2, 17);
    titleRecord.replace(4, 17, "Enter Lesson Name");
    EXPECT_EQ(fileBytes(hdg), titleRecord);

    const QString forty = QStringLiteral("A title of exactly forty characters long");
    ASSERT_EQ(forty.size(), 40);
    EXPECT_EQ(SaveLessonTitle(class6(), english(), lesson1(), forty + "   ", std::nullopt, false), ShownSave::Saved);
    EXPECT_EQ(getI16(fileBytes(recl), 2), 40);
    EXPECT_EQ(SaveLessonTitle(class6(), english(), lesson1(), "Twelve chars", std::nullopt, false), ShownSave::Saved);
    EXPECT_EQ(getI16(fileBytes(recl), 2), 12);
    EXPECT_EQ(fileBytes(hdg).mid(4, 12), "Twelve chars");
    EXPECT_EQ(ReadLessonTitle(class6(), english(), lesson1(), title), 0);
    EXPECT_EQ(title, "Twelve chars");

    EXPECT_EQ(SaveLessonTitle(class6(), english(), lesson1(), "", std::nullopt, false), ShownSave::Saved);
    EXPECT_EQ(getI16(fileBytes(recl), 2), 0);
    EXPECT_EQ(ReadLessonTitle(class6(), english(), lesson1(), title), 0);
    EXPECT_EQ(title, "");
}

// A shorter title saved after a longer one: the title file is its one record, of the shorter
// title's length, with nothing of the longer title left past it.
TEST_F(BookListsTest, AShorterTitleLeavesNothingOfTheLongerPastItsRecord) {
    lessonInUse();
    const QString hdg = lessonSet() + "\\les01hdg.dat";
    QString title;
    ASSERT_EQ(ReadLessonTitle(class6(), english(), lesson1(), title), 0);
    const QString forty = QStringLiteral("A title of exactly forty characters long");
    ASSERT_EQ(SaveLessonTitle(class6(), english(), lesson1(), forty, title, false), plat::ShownSave::Saved);
    ASSERT_EQ(fileBytes(hdg).size(), 50);
    ASSERT_EQ(SaveLessonTitle(class6(), english(), lesson1(), "Twelve chars", forty, false), plat::ShownSave::Saved);
    QByteArray record(22, '\0');
    putI16(record, 2, 12);
    record.replace(4, 12, "Twelve chars");
    EXPECT_EQ(fileBytes(hdg), record);
    EXPECT_EQ(ReadLessonTitle(class6(), english(), lesson1(), title), 0);
    EXPECT_EQ(title, "Twelve chars");
}

TEST_F(BookListsTest, NoTitleFilesWithoutALessonSet) {
    lessonInUse();
    QString title = "kept";
    EXPECT_EQ(ReadLessonTitle(class6(), english(), kAddRemove, title), 1);
    EXPECT_EQ(SaveLessonTitle(class6(), english(), kAddRemove, "x", std::nullopt, false), ShownSave::Failed);
    EXPECT_EQ(title, "kept");
    EXPECT_FALSE(exists(subjectSet() + "\\engarecl.dat"));
    EXPECT_TRUE(dialogs->asked.empty());
}

// A damaged class list is no missing one: the box says which file and what is wrong with it.
TEST_F(BookListsTest, ADamagedClassListIsNamedWithItsCause) {
    makeClassList();
    const QByteArray whole = fileBytes(kClassList);
    const struct {
        qsizetype keep;
        QString said;
    } cases[] = {{5150, QStringLiteral("ClassListNotFound: List not readable: Damaged: %1 ends inside record 52")},
                 {0, QStringLiteral("ClassListNotFound: List not readable: Damaged: %1 is empty (0 bytes)")}};
    for (const auto& c : cases) {
        writeFile(kClassList, whole.left(c.keep));
        dialogs->asked.clear();
        FakeBox box(false);
        FillClassCombo(context->fileList(), context->fileAidTable(), box);
        EXPECT_EQ(dialogs->messages(), QStringList{c.said.arg(kClassList)});
        EXPECT_TRUE(box.list.isEmpty());
    }
}

// Another copy adding a further set of 1st Class holds the class list's lock and has written the
// first 40 bytes of its record past the 52 counted: the boxes list what the list held, saying
// nothing; once the add is done, its set is listed too. A class list cut where record 1 counts
// the cut record is damage still.
TEST_F(BookListsTest, AListReadWhileAnotherCopyAddsToItShowsWhatWasThere) {
    classInUse();
    QByteArray set2 = record(kClassList, 100, 6);
    putI16(set2, ListHead::oRow, 53);
    putI16(set2, ListHead::oSetNo, 2);
    // The add's last writes: its row counting two sets, record 1 counting 53 records.
    QByteArray two(2, '\0'), count(2, '\0');
    putI16(two, 0, 2);
    putI16(count, 0, 53);
    AddUnderWay other;
    ASSERT_TRUE(other.start(host(kClassList), set2, 40));
    dialogs->asked.clear();
    FakeBox box(false);
    EXPECT_EQ(FillClassCombo(context->fileList(), context->fileAidTable(), box), 0);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(box.list, QStringList{class6()});
    other.finish({{5 * 100 + ListRecord::oNumSets, two}, {ListHead::oListSize, count}});
    box.clear();
    FillClassCombo(context->fileList(), context->fileAidTable(), box);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(box.list, (QStringList{class6(), item(2, "1st Class", 6)}));

    // Record 1 counting the record cut: damage, named.
    writeFile(kClassList, fileBytes(kClassList).left(52 * 100 + 40));
    box.clear();
    FillClassCombo(context->fileList(), context->fileAidTable(), box);
    EXPECT_EQ(dialogs->messages(),
              QStringList{QStringLiteral("ClassListNotFound: List not readable: Damaged: %1 ends inside record 53").arg(kClassList)});
    EXPECT_TRUE(box.list.isEmpty());
}

// A lesson title's length file zeroed or cut, or a title file shorter than its length says, is
// said in a box naming the file, never shown as an empty title.
TEST_F(BookListsTest, ADamagedLessonTitleIsSaidNeverShownEmpty) {
    lessonInUse();
    const QString recl = lessonSet() + "\\les01recl.dat";
    const QString hdg = lessonSet() + "\\les01hdg.dat";
    QString title;
    ASSERT_EQ(ReadLessonTitle(class6(), english(), lesson1(), title), 0);
    const QByteArray length = fileBytes(recl), text = fileBytes(hdg);
    const struct {
        const char* name;
        QString file;
        QByteArray bytes;
        QString damage;
    } cases[] = {
        {"length zeroed", recl, QByteArray(12, '\0'), recl + " holds no title length in record 1"},
        {"length cut", recl, length.left(7), recl + " ends inside record 1"},
        {"title cut", hdg, text.left(12), hdg + " ends inside record 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(recl, length);
        writeFile(hdg, text);
        writeFile(c.file, c.bytes);
        dialogs->asked.clear();
        title = "kept";
        EXPECT_EQ(ReadLessonTitle(class6(), english(), lesson1(), title), 1);
        EXPECT_EQ(title, "kept");
        EXPECT_EQ(dialogs->messages(), QStringList{"Error:LessonTitle: Damaged: " + c.damage});
        EXPECT_EQ(fileBytes(c.file), c.bytes);
    }
}
