/*
 * Plays the e-books form in memory and fills the data folder level by level for the list tests. A
 * FakeBox reports its chosen text to the selection model, and FakeBooks records what the model
 * signals back. The set-up routines build on each other: lessonInUse() runs subjectInUse(), which
 * runs classInUse(), so a test calls just the deepest one it needs.
 */
#include "listformsupport.h"

#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "platform/recordfile.h"

// A sorted box inserts before the first entry that is greater, ignoring case: "banana" goes to
// index 1 of "Apple", "Cherry". An equal text goes after those already there.
void FakeBox::addItem(const QString& t) {
    int at = int(list.size());
    if (sorted) {
        for (int i = 0; i < list.size(); ++i)
            if (QString::compare(list[i], t, Qt::CaseInsensitive) > 0) {
                at = i;
                break;
            }
    }
    list.insert(at, t);
    // Keeps the same entry chosen when the new one lands at or before it. With nothing chosen, -1
    // stays -1.
    if (current >= at) ++current;
}

// Removing the chosen entry leaves none chosen; removing an earlier one moves the index down with
// its entry. The model is told in either case, and gets an empty text when nothing is chosen.
void FakeBox::removeItem(int index) {
    if (index < 0 || index >= list.size()) return;
    list.removeAt(index);
    if (current == index) current = -1;
    else if (current > index) --current;
    chosen();
}

// The numbers are the levels under which the boxes report to the model. `m_boxes` holds pointers
// to the boxes, so it must stay declared after them: it is then built later and destroyed earlier.
FakeBooks::FakeBooks(SelectionModel& model)
    : cls(model, 1), sub(model, 2), uno(model, 3), menu(model, 4), pno(model, 5, false), m_model(model),
      m_boxes(model, {&cls, &sub, &uno, &menu, &pno}) {
    model.setShown(true);
    QObject::connect(&model, &SelectionModel::testSlotsChanged, &m_listening,
                     [this](TestSlots w) { slotLists[int(w)] = m_model.testSlots(w); });
    QObject::connect(&model, &SelectionModel::autoSaveRequested, &m_listening, [this] { autoSave = true; });
}

// Runs while the boxes and `m_listening` still exist, so whatever the model signals here finds
// them alive. The model itself must outlive this object, which is why ListOpsTest drops the books
// before the context.
FakeBooks::~FakeBooks() {
    m_model.setShown(false);
    m_model.clear();
}

void ListOpsTest::makeClassList() {
    FakeRows rows;
    MakeDefaultClasses(rows);
}

// The default lists come first, since the copy at the end draws on them. Row, set and name must
// agree with class6(), from which the later paths are built.
void ListOpsTest::classInUse() {
    makeClassList();
    MakeDefaultSubjects();
    MakeDefaultLessons();
    MakeDefaultMenu();
    ASSERT_EQ(AddClass(*context, 6, "1st Class", 0), 0);
    FileInfo fi;
    ASSERT_EQ(SubjectListFile(class6(), fi), 1);
    ASSERT_EQ(CopyDefaultSubjects(fi), 0);
}

void ListOpsTest::subjectInUse() {
    classInUse();
    FakeRows rows;
    // The caption gives the new item its name and must match english(), or the paths built from it
    // would lead elsewhere.
    rows.captions[1] = "English";
    ASSERT_EQ(AddSubject(*context, 1, 0, path(), rows), 0);
    FileInfo fi;
    SubjectListFile(class6(), fi);
    LessonListFile(english(), fi);
    ASSERT_EQ(CopyDefaultLessons(fi), 0);
}

void ListOpsTest::lessonInUse() {
    subjectInUse();
    FakeRows rows;
    rows.captions[1] = "Lesson 1";
    ASSERT_EQ(AddLesson(*context, 1, 0, path(), rows), 0);
    FileInfo fi;
    SubjectListFile(class6(), fi);
    LessonListFile(english(), fi);
    MenuListFile(lesson1(), fi);
    ASSERT_EQ(CopyDefaultMenu(fi), 0);
}

// Changes one 16-bit field of a 100-byte record and keeps the rest as read. The lock spans the
// read and the write, and the lock watch reports a write without it as a failure.
void ListOpsTest::patch(const QString& path, int n, int offset, int16_t value) const {
    plat::RecordFile f;
    ASSERT_TRUE(f.open(path, 100) && f.lock());
    QByteArray b = f.read(n);
    plat::putI16(b, offset, value);
    ASSERT_TRUE(f.write(plat::Unshown::Afresh, n, b));
}
