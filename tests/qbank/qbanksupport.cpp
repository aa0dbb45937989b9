/*
 * Builds the stored lessons, menus and questions that the question bank tests start from. SetUp
 * adds the lessons and menus through the program's own list functions, then storeQuestions writes
 * the question files directly in their record format. The paths come from the menu lists, so a
 * lesson's menu list has to exist before questions can be stored under it.
 */
#include "qbanksupport.h"

#include "books/booklists.h"
#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "lists/listpaths.h"
#include "platform/vbtext.h"
#include "qbank/m1203qab.h"

#include <gtest/gtest.h>

void QbankTest::SetUp() {
    ListOpsTest::SetUp();
    lessonInUse();
    FakeRows rows;
    rows.captions[2] = "Lesson 2";
    ASSERT_EQ(AddLesson(*context, 2, 0, path(), rows), 0);
    FileInfo fi;
    SubjectListFile(class6(), fi);
    LessonListFile(english(), fi);
    // The last call leaves fi on Lesson 2's menu list, which is the one the default menu is copied
    // into; the two before it must not come later.
    MenuListFile(lesson2(), fi);
    ASSERT_EQ(CopyDefaultMenu(fi), 0);

    menu1Name = menuName(lesson1(), 1);
    FakeRows menus;
    menus.captions[1] = menu1Name;
    ASSERT_EQ(AddMenu(*context, 1, 0, BookPath::from(class6(), english(), lesson1()), menus), 0);
    menu1 = item(1, menu1Name, 1);
    menu3Name = menuName(lesson2(), 3);
    menus.captions[3] = menu3Name;
    const BookPath second = BookPath::from(class6(), english(), lesson2());
    ASSERT_EQ(AddMenu(*context, 3, 0, second, menus), 0);
    // The Yes has to be queued before row 3 is added a second time; that repeat makes set 2, named
    // by menu3b.
    dialogs->answer(plat::vbYes);
    ASSERT_EQ(AddMenu(*context, 3, 0, second, menus), 0);
    menu3a = item(1, menu3Name, 3);
    menu3b = item(2, menu3Name, 3);

    storeQuestions(lesson1(), menu1, tenQuestions());
    storeQuestions(lesson2(), menu3a, {{1, "Set one first", "One"}, {2, "Set one second", "Two"}});
    storeQuestions(lesson2(), menu3b,
                   {{1, "Set two first", "Uno"}, {2, "Set two second", "Dos", true, true}, {3, "Set two third", "Tres"}});
    ASSERT_EQ(SaveLessonTitle(class6(), english(), lesson1(), "Nouns and verbs", std::nullopt, false), plat::ShownSave::Saved);
    // Drops what the setup itself asked and listed, so a test sees only its own dialogs and files.
    dialogs->asked.clear();
    context->fileList().clear();
}

FileInfo QbankTest::menuListOf(const QString& lessonItem) const {
    // The result is dereferenced unchecked, so the lesson must be one whose list can be built.
    return *BuildLevelList(kMenus, BookPath::from(class6(), english(), lessonItem));
}

QString QbankTest::menuName(const QString& lessonItem, int row) const {
    return plat::trimField(SubjectListRecord::decode(record(menuListOf(lessonItem).FullPath, 100, row)).Name);
}

FileInfo QbankTest::questionIndex(const QString& lessonItem, const QString& menuItem) const {
    return *QuestionIndexOf(BookItem::from(menuItem), menuListOf(lessonItem));
}

void QbankTest::storeQuestions(const QString& lessonItem, const QString& menuItem,
                               const QList<StoredQuestion>& questions, const QString& heading) {
    const FileInfo index = questionIndex(lessonItem, menuItem);
    QByteArray file;
    for (const StoredQuestion& q : questions) {
        QuestionTextRecord t;
        t.QNo = int16_t(q.number);
        t.Heading = heading;
        t.Question = q.question;
        t.Answer = q.answer;
        writeFile(QuestionTextPath(index, int16_t(q.number)), t.encode());
        QuestionIndexRecord r;
        r.QNo = int16_t(q.number);
        r.TotalLen = t.totalLength();
        // Only the first index record carries the number of questions: three questions give counts
        // 3, 0, 0.
        r.Count = int16_t(file.isEmpty() ? questions.size() : 0);
        r.InUse = q.inUse ? 1 : 0;
        r.ImpMark = q.important ? QStringLiteral("1") : QStringLiteral("0");
        file += r.encode();
    }
    writeFile(index.FullPath, file);
}

QList<StoredQuestion> tenQuestions() {
    QList<StoredQuestion> out;
    // Question 4 still gets its text file and index record, with InUse 0.
    for (int n = 1; n <= 10; ++n)
        out << StoredQuestion{n, QStringLiteral("Question %1?").arg(n),
                              QStringLiteral("The answer of question %1").arg(n), n != 4, n == 5};
    return out;
}
