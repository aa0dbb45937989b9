/*
 * Builds a class tree through the program's own list routines and supplies the byte-level helpers
 * used to check stored days. SetUp works from the top down: each level's list file gets its
 * defaults before a row is put into use, and that row's item text leads to the next level's file.
 * The index path it ends with is where writeQuestionIndex writes. newDay spells out an unused day
 * as raw bytes, without the record encoder.
 */
#include "teachingsupport.h"

#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/suiterecords.h"

#include <gtest/gtest.h>

void TimeTableTest::SetUp() {
    ListOpsTest::SetUp();
    makeClassList();
    MakeDefaultSubjects();
    MakeDefaultLessons();
    MakeDefaultMenu();
    GetClassName(7, className);
    ASSERT_EQ(AddClass(*context, 7, className, 0), 0);
    cls7 = item(1, className, 7);
    FileInfo fi;
    SubjectListFile(cls7, fi);
    ASSERT_EQ(CopyDefaultSubjects(fi), 0);
    FakeRows rows;
    // The names the list routines store for rows 2, 4 and 50.
    auto nameOf = [this](const FileInfo& list, int row) {
        return plat::trimField(SubjectListRecord::decode(record(list.FullPath, 100, row)).Name);
    };
    rows.captions[2] = nameOf(fi, 2);
    ASSERT_EQ(AddSubject(*context, 2, 0, BookPath::from(cls7), rows), 0);
    subjectName = nameOf(fi, 2);
    sub2 = item(1, subjectName, 2);
    LessonListFile(sub2, fi);
    ASSERT_EQ(CopyDefaultLessons(fi), 0);
    rows.captions[4] = nameOf(fi, 4);
    ASSERT_EQ(AddLesson(*context, 4, 0, BookPath::from(cls7, sub2), rows), 0);
    lessonName = nameOf(fi, 4);
    les4 = item(1, lessonName, 4);
    MenuListFile(les4, fi);
    ASSERT_EQ(CopyDefaultMenu(fi), 0);
    rows.captions[50] = nameOf(fi, 50);
    const BookPath lesson = BookPath::from(cls7, sub2, les4);
    ASSERT_EQ(AddMenu(*context, 50, 0, lesson, rows), 0);
    // Row 50 is already in use after the first AddMenu, so a Yes is queued before it is added
    // again; the repeat gives the second set.
    dialogs->answer(plat::vbYes);
    ASSERT_EQ(AddMenu(*context, 50, 0, lesson, rows), 0);
    menuName = nameOf(fi, 50);
    menu2 = item(2, menuName, 50);
    QuestionIndexFile(menu2, fi);
    questionIndex = fi.FullPath;
    QList<std::pair<int, int>> twelve;
    for (int q = 1; q <= 12; ++q) twelve << std::pair{q, 1};
    writeQuestionIndex(twelve);
    dialogs->asked.clear();
    context->fileList().clear();
}

void TimeTableTest::writeQuestionIndex(const QList<std::pair<int, int>>& questions) const {
    QByteArray file;
    for (const auto& [q, inUse] : questions) {
        QuestionIndexRecord r;
        r.QNo = int16_t(q);
        // The buffer is empty just for the first record, so twelve questions give counts 12, 0, 0
        // and so on.
        r.Count = int16_t(file.isEmpty() ? questions.size() : 0);
        r.InUse = int16_t(inUse);
        file += r.encode();
    }
    writeFile(questionIndex, file);
}

FileInfo TimeTableTest::timeTableFile() {
    FileInfo fi;
    const size_t asked = dialogs->asked.size();
    TimeTableFile(cls7, fi);
    // Cuts off whatever the path lookup asked, keeping earlier entries for the test.
    dialogs->asked.resize(asked);
    return fi;
}

QByteArray newDay(int n) {
    QByteArray b(2000, '\0');
    // Low byte first: day 300 is stored as 2C 01.
    b[0] = char(n & 0xff);
    b[1] = char(n >> 8);
    b[2] = 'N';
    b.replace(3, 80, QByteArray(80, ' '));
    b.replace(93, 350, QByteArray("AVAILBL").repeated(50));
    b.replace(1443, 50, QByteArray(50, 'N'));
    return b;
}

QList<int> differences(const QByteArray& a, const QByteArray& b) {
    QList<int> out;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) out << i;
    return out;
}
