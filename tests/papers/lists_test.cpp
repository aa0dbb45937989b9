/*
 * Checks how the class, subject, lesson and question number boxes are filled from their list
 * files, and how a lesson's name is looked up. The tests prepare files on the test drive, call one
 * listing function and read the result from the shared `chain`, whose texts are the choices made
 * and whose items are the lines listed. Damaged, missing and miscounted files are covered too,
 * with the dialogs they raise and the files they must not create.
 */
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "papers/paperlists.h"
#include "papersupport.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "suite/suiterecords.h"

#include <gtest/gtest.h>

class PaperListsTest : public PapersTest {
protected:
    // Record n of a 100-byte list file with its selected flag, number of sets, parent row and set.
    void setRecord(const QString& path, int n, int selected, int sets, int parent, int set, const QString& name = {}) {
        plat::RecordFile f;
        ASSERT_TRUE(f.open(path, 100) && f.lock());
        // The record is read first so that fields not set here keep their values; an empty name
        // likewise leaves the stored one.
        SubjectListRecord r = SubjectListRecord::decode(f.read(n));
        r.Row = int16_t(n);
        r.Selected = int16_t(selected);
        r.NumSets = int16_t(sets);
        r.ParentRow = int16_t(parent);
        r.SetNo = int16_t(set);
        if (!name.isEmpty()) r.Name = name;
        ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, r.encode()));
    }
    void setListSize(const QString& path, int size) { patch(path, 1, ListHead::oListSize, int16_t(size)); }
    QStringList listed(PaperChainView::Box b) const { return chain.items.value(b); }
};

TEST_F(PaperListsTest, AnAddedSetFollowsItsSlotEvenWhenTheSlotIsNotInUse) {
    subjectInUse();
    // Rows 1 to 6 are each their own parent with set 1. Row 5 alone is not in use, yet it claims
    // two sets.
    for (int n = 1; n <= 6; ++n) setRecord(subjectList(), n, n == 5 ? 0 : 1, n == 5 ? 2 : 1, n, 1);
    setRecord(subjectList(), 53, 1, 2, 5, 2, QStringLiteral("Science B"));
    // The count has to reach 53, or the added set in record 53 would lie beyond the end of the
    // list.
    setListSize(subjectList(), 53);
    ASSERT_EQ(ListExamSubjects(context->fileList(), context->fileAidTable(), class6(), chain), 0);
    const QStringList subjects = listed(PaperChainView::cmbsub1);
    ASSERT_GE(subjects.size(), 6);
    // Slots 1 to 4 take indexes 0 to 3. Slot 5 is left out, so its second set stands at index 4,
    // before slot 6 at index 5, and not at the end where its record lies.
    EXPECT_EQ(subjects[4], item(2, QStringLiteral("Science B"), 5));
    EXPECT_TRUE(subjects[3].endsWith(QStringLiteral(" 4")));
    EXPECT_TRUE(subjects[5].endsWith(QStringLiteral(" 6")));
    EXPECT_TRUE(context->fileList().items().contains(subjectList()));
}

// A list whose record 1 counts no records over the records it holds lost its header: each list
// says so in a box naming its file, and lists the names its records hold (an empty list would
// hide every class, subject and lesson with nothing said).
TEST_F(PaperListsTest, AListCountingNoRecordsIsSaidAndListsWhatItsRecordsHold) {
    lessonInUse();
    const QString classList = QString::fromLatin1(kClassList);
    for (const QString& list : {classList, subjectList(), lessonList(), menuList()}) setListSize(list, 0);
    EXPECT_EQ(ListClasses(context->fileList(), context->fileAidTable(), chain), 0);
    EXPECT_EQ(listed(PaperChainView::cmbclass1), QStringList{class6()});
    EXPECT_EQ(ListExamSubjects(context->fileList(), context->fileAidTable(), class6(), chain), 0);
    EXPECT_EQ(listed(PaperChainView::cmbsub1), QStringList{english()});
    EXPECT_EQ(ListLessons(context->fileList(), context->fileAidTable(), class6(), english(), chain), 0);
    EXPECT_EQ(listed(PaperChainView::cmbuno), QStringList{lesson1()});
    const QStringList boxes = dialogs->messages();
    for (const QString& list : {classList, subjectList(), lessonList()})
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QString& b) {
            // The number of records held stands between the two parts compared and is left open,
            // as the lists may differ in length.
            return b.startsWith(QStringLiteral("Damaged: ") + list + QStringLiteral(" holds")) && b.contains(QStringLiteral("its header says 0"));
        })) << list.toStdString() << ": " << boxes.join(u'|').toStdString();
}

TEST_F(PaperListsTest, MissingListsListNothingWithTheirOwnMessagesOnly) {
    classInUse();
    ASSERT_TRUE(QFile::remove(host(subjectList())));
    const QStringList before = driveTree();
    EXPECT_EQ(ListExamSubjects(context->fileList(), context->fileAidTable(), class6(), chain), 0);
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // Lessons are found through the subject list, so its absence is what gets reported. The
    // question alone must not create a file, which the unchanged drive tree confirms.
    EXPECT_EQ(ListLessons(context->fileList(), context->fileAidTable(), class6(), english(), chain), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Subjects File Not Found.Make Default File?")});
    EXPECT_TRUE(chain.items.isEmpty());
    EXPECT_EQ(driveTree(), before);
}

TEST_F(PaperListsTest, QuestionNumbersInUseAreListedInRecordOrder) {
    lessonInUse();
    const QString menuItem = item(1, QStringLiteral("Glossary"), 1);
    chain.texts[PaperChainView::cmbclass1] = class6();
    chain.texts[PaperChainView::cmbsub1] = english();
    chain.texts[PaperChainView::cmbuno] = lesson1();
    chain.texts[PaperChainView::cmbmenu] = menuItem;
    const std::optional<FileInfo> menus = MenuListOf(BookItem::from(lesson1()), *LessonListOf(BookItem::from(english()), *SubjectListOf(ReadClassPlace(BookItem::from(class6())))));
    ASSERT_TRUE(menus);
    const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(menuItem), *menus);
    ASSERT_TRUE(index);

    SelectionRecord s;
    // A missing index is no error: the result is 0, the chosen menu line is still stored in the
    // record, and no file is made.
    EXPECT_EQ(ListQuestionNumbers(context->fileList(), s, chain), 0);  // no index yet
    EXPECT_EQ(s.Menu, menuItem);
    EXPECT_FALSE(exists(index->FullPath));

    makeDirs(index->Folder);
    QByteArray file;
    // The second question is not in use and drops out. The fourth record holds number 12, which
    // shows that the number comes from the record and not from its position.
    const int inUse[] = {1, 0, 1, 1};
    const int numbers[] = {1, 2, 3, 12};
    for (int i = 0; i < 4; ++i) {
        QuestionIndexRecord q;
        q.QNo = int16_t(numbers[i]);
        q.InUse = int16_t(inUse[i]);
        q.Count = int16_t(i == 0 ? 6 : i + 1);  // record 1 claims more than the index holds
        file += q.encode();
    }
    // A count the index cannot hold, or 0 over its records, is said naming it; nothing listed.
    for (const int16_t count : {6, 0}) {
        SCOPED_TRACE(count);
        plat::putI16(file, 82, count);
        writeFile(index->FullPath, file);
        chain.items.clear();
        dialogs->asked.clear();
        ListQuestionNumbers(context->fileList(), s, chain);
        EXPECT_TRUE(listed(PaperChainView::cmbpno).isEmpty());
        // The expected text comes from the header check itself, so the test follows its wording.
        EXPECT_EQ(dialogs->messages(), QStringList{plat::checkHeaderBytes(index->FullPath.trimmed(), file, kQuestionIndexHeader).damage()});
    }
    // Now the count agrees with the four records, and the same file is listed.
    plat::putI16(file, 82, 4);
    writeFile(index->FullPath, file);
    chain.items.clear();
    EXPECT_EQ(ListQuestionNumbers(context->fileList(), s, chain), 0);
    EXPECT_EQ(listed(PaperChainView::cmbpno), (QStringList{"1", "3", "12"}));

    // A class of blanks counts as none chosen, and the result is 1 instead of 0.
    chain.texts[PaperChainView::cmbclass1] = QStringLiteral("  ");
    EXPECT_EQ(ListQuestionNumbers(context->fileList(), s, chain), 1);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Enter Class"));
}

TEST_F(PaperListsTest, ALessonsNameIsReadByItsNumberWhetherInUseOrNot) {
    subjectInUse();
    QString title = QStringLiteral("kept");
    // Only the subject is in use here, so lesson 3 is found by number alone; its name comes back
    // padded to 30 characters.
    ASSERT_EQ(LessonTitle(context->fileList(), class6(), english(), title, QStringLiteral("3")), 0);
    EXPECT_EQ(title, QStringLiteral("Lesson 3").leftJustified(30, u' '));
    EXPECT_EQ(LessonTitle(context->fileList(), class6(), english(), title, QStringLiteral("0")), 1);
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("ColumnLessonsNotFound: No lesson 0"));

    ASSERT_TRUE(QFile::remove(host(lessonList())));
    // Set again so that an untouched title can be told from one that was read: without the lesson
    // list the call returns 0 and leaves it alone.
    title = QStringLiteral("kept");
    EXPECT_EQ(LessonTitle(context->fileList(), class6(), english(), title, QStringLiteral("3")), 0);
    EXPECT_EQ(title, QStringLiteral("kept"));
    EXPECT_FALSE(exists(lessonList()));
}
