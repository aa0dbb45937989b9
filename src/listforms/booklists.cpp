/*
 * Fills the class, subject, lesson and menu boxes from list files, keeps a lesson set's title in
 * two small record files, and updates boxes when a selection model signals a change. The four
 * combo fillers share fillBox: a builder finds the list's path, a missing file ends the fill
 * quietly, and otherwise the path is noted and the items are added. For titles, titleFiles finds
 * both paths first. The length file must be read before the title file, because its number sets
 * the record length used to open the other.
 */
#include "booklists.h"

#include "listpaths.h"
#include "lists/itemtext.h"
#include "lists/listrecords.h"
#include "lists/listsets.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace plat;

namespace {
constexpr int kLengthRecord = 12;

QString rtrim(const QString& s) { return rtrimBlanks(s); }

// Adds the items of the sets in use, each default row followed by its further sets.
void fillFrom(const QString& path, bool classList, int blanks, const std::function<void(const QString&)>& add) {
    QStringList items;
    // The whole list is collected before the first add, so a list that reports an error puts no
    // partial entries in the box.
    if (ItemsInUse(path, classList ? ListLayout::List : ListLayout::Subject, blanks, items) != 0)
        fail(QStringLiteral("List not readable"));
    for (const QString& item : items) add(item);
}

void noteOpened(const QString& path) {
    FileInfo note;
    note.FullPath = path;
    AddToFileList(note);
}

// build must set fi.FullPath before the missing-file test can run. A false from build and a
// missing file both return 0, so the caller can't tell them from a filled box by the result.
int16_t fillBox(const char* loc, const trap::How& how, BookBox& box, bool classList,
                const std::function<bool(FileInfo&)>& build) {
    MessageRecord m;
    return Trapped(m, loc, how, [&]() -> int16_t {
        FileInfo fi;
        if (!build(fi) || FileMissing(fi.FullPath)) return 0;
        noteOpened(fi.FullPath);
        fillFrom(fi.FullPath, classList, ItemBlanks(), [&](const QString& item) { box.addItem(item); });
        return 0;
    });
}

// The lesson set folder's title files: Folder is the lesson set folder, FolderCode "\les01".
struct TitleFiles {
    QString length, title;
};
bool titleFiles(const QString& cls, const QString& sub, const QString& les, TitleFiles& out) {
    FileInfo fi;
    if (!BuildMenuList(cls, sub, les, fi)) return false;
    // Both parts are trimmed so that padding can't end up inside the path. The file name follows
    // the code with no separator: "\les01" gives "\les01recl.dat".
    const QString base = trimBlanks(fi.Folder) + trimBlanks(fi.FolderCode);
    out.length = base + QStringLiteral("recl.dat");
    out.title = base + QStringLiteral("hdg.dat");
    return true;
}

void writeTitle(const TitleFiles& tf, const QString& title) {
    const int len = int(title.size());
    // The title file's record length is len + 10 and len is stored in 16 bits, so the longest
    // title is 32757 characters, giving a record of 32767.
    if (len > 32767 - 10) fail(QStringLiteral("Title too long"));
    {
        // The inner block ends this RecordFile's life before the title file is opened.
        RecordFile f;
        if (!f.open(tf.length, kLengthRecord)) fail(f.error());
        QByteArray b(kLengthRecord, '\0');
        putI16(b, 0, 1);
        putI16(b, 2, int16_t(len));
        if (!f.write(1, b)) fail(f.error());
    }
    RecordFile f;
    if (!f.open(tf.title, len + 10)) fail(f.error());
    // For the 17 characters of "Enter Lesson Name" the record is 27 bytes: four of header, text
    // from offset 4 to 20, and six zeros.
    QByteArray b(len + 10, '\0');
    putI16(b, 0, 0);
    putI16(b, 2, int16_t(len));
    putText(b, 4, len, title);
    if (!f.write(1, b)) fail(f.error());
}
} // namespace

int16_t FillClassCombo(BookBox& cmbclass) {
    // Of the four fillers only this one empties the application's file list, and it does so before
    // fillBox notes the class list's path.
    AppContext::current().fileList().clear();
    return fillBox("bkl:01", trap::box(QStringLiteral("ClassListNotFound")), cmbclass, true, [](FileInfo& fi) {
        fi.CatalogIndex = 0;
        PopFileData(fi);
        return true;
    });
}

int16_t FillSubjectCombo(const QString& classItem, BookBox& cmbsub) {
    return fillBox("bkl:02", trap::silent(), cmbsub, false,
                   [&](FileInfo& fi) { return BuildSubjectList(classItem, fi); });
}

int16_t FillLessonCombo(const QString& classItem, const QString& subjectItem, BookBox& cmbuno) {
    return fillBox("bkl:03", trap::box(QStringLiteral("LessonsListNotFound")), cmbuno, false,
                   [&](FileInfo& fi) { return BuildLessonList(classItem, subjectItem, fi); });
}

int16_t FillMenuCombo(const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                      BookBox& cmbmenu) {
    return fillBox("bkl:04", trap::box(QStringLiteral("MenuListNotResponding")), cmbmenu, false,
                   [&](FileInfo& fi) { return BuildMenuList(classItem, subjectItem, lessonItem, fi); });
}

// One read feeds both boxes, so "from" and "to" offer the same lessons in the same order.
int16_t ListLessonEntries(FileInfo& fi, LessonRangeBoxes& form) {
    MessageRecord m;
    return Trapped(m, "bkl:05", trap::box(QStringLiteral("LessonsListNotFound")), [&]() -> int16_t {
        if (FileMissing(fi.FullPath)) return 0;
        fillFrom(fi.FullPath, false, kExamPrepBlanks, [&](const QString& item) {
            form.addFromLesson(item);
            form.addToLesson(item);
        });
        return 0;
    });
}

// Returns 1 with title untouched when the three items lead to no lesson set. Reading can also
// write: a set without a length file gets both files here.
int16_t ReadLessonTitle(const QString& cls, const QString& sub, const QString& les, QString& title) {
    MessageRecord m;
    return Trapped(m, "bkl:06", trap::box(QStringLiteral("Error:LessonTitle")), [&]() -> int16_t {
        TitleFiles tf;
        if (!titleFiles(cls, sub, les, tf)) return 1;
        // The length file alone decides whether a title exists. If only the title file is missing,
        // the result is an empty title and 0.
        if (FileMissing(tf.length)) {
            writeTitle(tf, QString::fromLatin1(kNewLessonTitle));
            title = QString::fromLatin1(kNewLessonTitle);
            return 0;
        }
        RecordFile lf;
        QByteArray lb;
        if (!lf.open(tf.length, kLengthRecord, RecordFile::NoCreate) || !lf.read(1, lb)) fail(lf.error());
        lf.close();
        const int len = getI16(lb, 2);
        // A negative length would give a record length below the ten bytes that writeTitle adds to
        // every title.
        if (len < 0) fail(QStringLiteral("Bad title length"));
        QString text;
        if (!FileMissing(tf.title)) {
            RecordFile tfile;
            QByteArray tb;
            if (!tfile.open(tf.title, len + 10, RecordFile::NoCreate) || !tfile.read(1, tb)) fail(tfile.error());
            // The title file has its own count, held within the length file's number so that
            // getText stays inside the record: with len 17, a count of 30 becomes 17 and -1
            // becomes 0.
            const int count = std::clamp<int>(getI16(tb, 2), 0, len);
            text = getText(tb, 4, count);
        }
        title = rtrim(text);
        return 0;
    });
}

int16_t WriteLessonTitle(const QString& cls, const QString& sub, const QString& les, const QString& title) {
    MessageRecord m;
    return Trapped(m, "bkl:07", trap::box(QStringLiteral("Error:LessonTitle")), [&]() -> int16_t {
        TitleFiles tf;
        if (!titleFiles(cls, sub, les, tf)) return 1;
        writeTitle(tf, rtrim(title));
        return 0;
    });
}

SelectionBoxes::SelectionBoxes(SelectionModel& model, const std::array<BookBox*, 5>& boxes, QObject* parent)
    : QObject(parent), m_model(model), m_boxes(boxes) {
    connect(&model, &SelectionModel::entryAdded, this, &SelectionBoxes::entryAdded);
    connect(&model, &SelectionModel::entryRemoved, this, &SelectionBoxes::entryRemoved);
    connect(&model, &SelectionModel::lowerLevelsCleared, this, &SelectionBoxes::clearLower);
}

// Levels count from 1 and the array from 0. Out-of-range levels are pulled to the nearest end, so
// 0 gives the first box and 9 the fifth.
BookBox& SelectionBoxes::box(int level) const { return *m_boxes[size_t(std::clamp(level, 1, 5) - 1)]; }

void SelectionBoxes::entryAdded(int level, const SelectionRecord& listOf, const QString& item) {
    // The signal names the list that changed; a box now showing another list must not receive its
    // entry.
    if (m_model.shows(level, listOf)) box(level).addItem(item);
}

void SelectionBoxes::entryRemoved(int level, const SelectionRecord& listOf, int16_t set, int16_t row) {
    if (!m_model.shows(level, listOf)) return;
    BookBox& b = box(level);
    const QStringList entries = b.items();
    for (int i = 0; i < entries.size(); ++i) {
        // Entries are matched by the set and row numbers read from their text, so a differing name
        // doesn't matter. Only the first match goes, and the loop stops there because the indexes
        // in the copied entries no longer fit the box.
        if (ItemSet(entries[i]) == set && ItemRow(entries[i]) == row) {
            b.removeItem(i);
            return;
        }
    }
}

void SelectionBoxes::clearLower() {
    // Level 1 keeps its entries and stays enabled, since the lower choices start from it.
    for (int level = 2; level <= 5; ++level) {
        box(level).clear();
        box(level).setEnabled(false);
    }
}
