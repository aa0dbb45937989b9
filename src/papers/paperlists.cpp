/*
 * Fills the boxes of the exam paper menu from list files and reads numbers and names back out of
 * the chosen items. The choices form a chain of class, subject, lesson and menu: each filler
 * builds the path of its list from the items chosen above it and hands the rest to one shared
 * routine. Question numbers take a longer way, from the whole selection to the menu list and from
 * there to that menu's question index. Work on files runs inside a trap that settles how a failure
 * is reported, and files used are noted in the caller's running list.
 */
#include "paperlists.h"

#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "lists/listdamage.h"
#include "lists/listpaths.h"
#include "lists/listrecords.h"
#include "lists/listsets.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/questionindex.h"
#include "suite/suiterecords.h"

#include <optional>

using namespace plat;

namespace {
// Under a count of 0 in record 1 the class and subject lists still list their default rows.
constexpr bool kDefaultRowsUnderNoCount = true, kNothingUnderNoCount = false;

// The slot walk: each default row in use, then its further sets in use.
int16_t fill(FileList& opened, const FileAidTable& aid, const std::optional<FileInfo>& list, ListLayout layout,
             bool defaultsUnderNoCount, PaperChainView& menu, PaperChainView::Box box) {
    // A folder, pipe or link out of the drive at the list's place is no missing list: said, naming it.
    if (const QString refused = list ? ListPathRefusal(list->FullPath) : QString(); !refused.isEmpty()) {
        say(QStringLiteral("List not readable: ") + refused);
        return 1;
    }
    // A list that cannot be named from the choices counts the same as one that does not exist: the
    // box gets nothing, the result is 0 and no file is noted.
    if (!list || FileMissing(list->FullPath)) return 0;
    // Noted before it is read, so a list that turns out unreadable is in the running list too.
    AddToFileList(opened, list->FullPath);
    QStringList items;
    InUseRule rule;
    rule.defaultsUnderNoCount = defaultsUnderNoCount;
    // The items are gathered in a local list first, so a read that fails puts no partial rows in
    // the box.
    if (ItemsInUse(list->FullPath, layout, ItemBlanks(aid), items, rule) != 0) fail(QStringLiteral("List not readable"));
    for (const QString& item : items) menu.addItem(box, item);
    return 0;
}

} // namespace

int16_t ListClasses(FileList& opened, const FileAidTable& aid, PaperChainView& menu) {
    return Trapped("908:01", trap::box(QStringLiteral("ClassList1NotFound")), [&]() -> int16_t {
        FileInfo fi;
        // The class list is the top of the chain, so it is found by its catalogue entry instead of
        // a path built from choices. The index must be set before PopFileData, which completes the
        // record from it.
        fi.CatalogIndex = 0;
        PopFileData(fi);
        return fill(opened, aid, fi, ListLayout::List, kDefaultRowsUnderNoCount, menu, PaperChainView::cmbclass1);
    });
}

int16_t ListExamSubjects(FileList& opened, const FileAidTable& aid, const QString& classItem, PaperChainView& menu) {
    return Trapped("908:02", trap::silent(), [&]() -> int16_t {
        return fill(opened, aid, BuildLevelList(kSubjects, BookPath::from(classItem)), ListLayout::Subject,
                    kDefaultRowsUnderNoCount, menu, PaperChainView::cmbsub1);
    });
}

int16_t ListLessons(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                    PaperChainView& menu) {
    return Trapped("908:03", trap::box(QStringLiteral("LessonsListNotFound")), [&]() -> int16_t {
        return fill(opened, aid, BuildLevelList(kLessons, BookPath::from(classItem, subjectItem)), ListLayout::Subject,
                    kNothingUnderNoCount, menu, PaperChainView::cmbuno);
    });
}

int16_t ListMenus(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                  const QString& lessonItem, PaperChainView& menu) {
    return Trapped("908:04", trap::box(QStringLiteral("MenuListNotResponding")), [&]() -> int16_t {
        return fill(opened, aid, BuildLevelList(kMenus, BookPath::from(classItem, subjectItem, lessonItem)),
                    ListLayout::Subject, kNothingUnderNoCount, menu, PaperChainView::cmbmenu);
    });
}

// Only the class is required; subject, lesson and menu are taken even when empty. The record is
// written after the class check, so a result of 1 leaves it as it was.
int16_t GetQuestionSelection(SelectionRecord& s, const PaperChainView& menu) {
    return Trapped("908:05", trap::silent(), [&]() -> int16_t {
        const QString cls = menu.text(PaperChainView::cmbclass1);
        // Blanks are trimmed for the test only; the class is stored exactly as the item reads.
        if (trimBlanks(cls).isEmpty()) {
            say(QStringLiteral("Enter Class"));
            return 1;
        }
        s.Class = cls;
        s.Subject = menu.text(PaperChainView::cmbsub1);
        s.Lesson = menu.text(PaperChainView::cmbuno);
        s.Menu = menu.text(PaperChainView::cmbmenu);
        return 0;
    });
}

int16_t ListQuestionNumbers(FileList& opened, SelectionRecord& s, PaperChainView& menu) {
    // The selection reports a missing class itself, so its 1 is passed on without another message.
    if (GetQuestionSelection(s, menu) != 0) return 1;
    return Trapped("sqd:01", trap::message(QStringLiteral("ListNotResponding")), [&]() -> int16_t {
        const std::optional<FileInfo> menus = BuildLevelList(kMenus, BookPath::from(s.Class, s.Subject, s.Lesson));
        // Without the menu list the index cannot be located, which is a result of 1. A missing
        // index further down is different: the menu simply has no questions to list, and the
        // result is 0.
        if (!menus || FileMissing(menus->FullPath)) return 1;
        const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(s.Menu), *menus);
        if (!index) return 1;
        // Unlike the lists above, the index is noted even when the file turns out not to exist.
        AddToFileList(opened, index->FullPath);
        if (FileMissing(index->FullPath)) return 0;
        RecordFile f;
        QByteArray b;
        if (!f.open(index->FullPath, QuestionIndexRecord::kLength, RecordFile::NoCreate)) fail(f.error());
        // The count from the checked header: a damaged index is said, naming the file, as E-BOOKS
        // says it; a question past its count is offered to be counted, as E-BOOKS offers it.
        const HeaderRead head = OfferQuestionCount(f, readHeader(f, kQuestionIndexHeader));
        if (!head.ok()) {
            say(head.damage());
            return 1;
        }
        // header() is read only after ok() has passed. The count sets how far the records are
        // read, not how many numbers are listed: with a count of 5 and record 3 out of use, four
        // numbers appear, each taken from the record's QNo and not from its position.
        const int64_t n = head.header()->count();
        for (int64_t i = 1; i <= n; ++i) {
            if (!f.read(i, b)) fail(f.error());
            const QuestionIndexRecord q = QuestionIndexRecord::decode(b);
            if (q.InUse == 1) menu.addItem(PaperChainView::cmbpno, QString::number(q.QNo));
        }
        return 0;
    });
}

int16_t LeadingNumber(int32_t& number, const QString& item) {
    return Trapped("907:21", trap::message(), [&]() -> int16_t {
        // At most two characters are read, and a point in second place cuts that to one: "5. Sets"
        // is read as "5", "12. Sets" as "12".
        const QString lead = midStr(item, 2, 1) == u"." ? leftStr(item, 1) : leftStr(item, 2);
        number = roundToInt32(Val(lead));
        return 0;
    });
}

namespace {
// The name of record n of a lessons or menus list; nothing when the list does not exist.
void readListName(FileList& opened, const std::optional<FileInfo>& list, const QString& number, QString& title,
                  const QString& what) {
    // Returning here leaves title as the caller passed it; it is assigned only after a successful
    // read, so a failure does not change it either.
    if (!list || FileMissing(list->FullPath)) return;
    AddToFileList(opened, list->FullPath);
    const double n = Val(number);
    // The range is tested while n is still a double, so the cast to a record number further down
    // cannot overflow. The cast drops a fraction: "2.7" reads record 2, while "0.5" fails here.
    if (n < 1 || n > RecordFile::kMaxRecordLength) fail(QStringLiteral("No %1 %2").arg(what, number));
    RecordFile f;
    QByteArray b;
    if (!f.open(list->FullPath, SubjectListRecord::kLength, RecordFile::NoCreate) || !f.read(int64_t(n), b)) fail(f.error());
    title = SubjectListRecord::decode(b).Name;
}
} // namespace

int16_t LessonTitle(FileList& opened, const QString& classItem, const QString& subjectItem, QString& title,
                    const QString& lessonNumber) {
    return Trapped("908:06", trap::box(QStringLiteral("ColumnLessonsNotFound")), [&]() -> int16_t {
        // Class and subject pick the list, and the lesson number picks the record in it.
        readListName(opened, BuildLevelList(kLessons, BookPath::from(classItem, subjectItem)), lessonNumber, title, QStringLiteral("lesson"));
        return 0;
    });
}

int16_t MenuTitle(FileList& opened, const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                  QString& title, const QString& menuNumber) {
    return Trapped("908:07", trap::silent(), [&]() -> int16_t {
        // One level deeper than LessonTitle: the lesson item helps to name the list, and the menu
        // number is the record.
        readListName(opened, BuildLevelList(kMenus, BookPath::from(classItem, subjectItem, lessonItem)), menuNumber, title, QStringLiteral("menu"));
        return 0;
    });
}
