#include "booklists.h"

#include "lists/itemtext.h"
#include "lists/listdamage.h"
#include "lists/listpaths.h"
#include "lists/listrecords.h"
#include "lists/listsets.h"
#include "lists/treerecords.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace plat;

namespace {
QString rtrim(const QString& s) { return rtrimBlanks(s); }

// Adds the items of the sets in use, each default row followed by its further sets.
void fillFrom(const QString& path, bool classList, int blanks, const std::function<void(const QString&)>& add) {
    QStringList items;
    // A damaged list is named with its cause; its CLASSES MENU or list form offers the mend. Its
    // records are read up to the size record 1 counts, as every counted list is: a part of a
    // record past them is another copy's add under way. A damaged header is said by the listing,
    // which shows the names the records hold.
    if (const QString damage = ListFileDamage(path, ListRecord::kLength, {0, true, true}); !damage.isEmpty())
        fail(QStringLiteral("List not readable: ") + damage);
    if (ItemsInUse(path, classList ? ListLayout::List : ListLayout::Subject, blanks, items) != 0)
        fail(QStringLiteral("List not readable: %1 can't be read").arg(trimBlanks(path)));
    for (const QString& item : items) add(item);
}

int16_t fillBox(FileList& opened, const FileAidTable& aid, const char* loc, const trap::How& how, BookBox& box, bool classList,
                FileStamp* listedFrom, const std::function<std::optional<FileInfo>()>& build) {
    MessageRecord m;
    const int16_t result = Trapped(m, loc, how, [&]() -> int16_t {
        const std::optional<FileInfo> list = build();
        if (!list) return 0;
        // Taken before the read: a change made while it reads shows as a change.
        if (listedFrom) *listedFrom = FileStamp::of(trimBlanks(list->FullPath));
        if (const QString refused = ListPathRefusal(list->FullPath); !refused.isEmpty())
            fail(QStringLiteral("List not readable: ") + refused);
        if (FileMissing(list->FullPath)) return 0;
        AddToFileList(opened, list->FullPath);
        fillFrom(list->FullPath, classList, ItemBlanks(aid), [&](const QString& item) { box.addItem(item); });
        return 0;
    });
    // A box whose trap is otherwise silent still names a list it can't read: empty, it would
    // look like a list with nothing in use.
    if (result != 0 && how.report == trap::Report::Silent && m.MessageText.startsWith(QStringLiteral("List not readable")))
        say(m.MessageText);
    return result;
}

// The lesson set folder's title files: Folder is the lesson set folder, FolderCode "\les01".
struct TitleFiles {
    QString length, title;
};
bool titleFiles(const BookPath& path, TitleFiles& out) {
    const std::optional<FileInfo> menus = BuildLevelList(kMenus, path);
    if (!menus) return false;
    const QString base = trimBlanks(menus->Folder) + trimBlanks(menus->FolderCode);
    out.length = base + QStringLiteral("recl.dat");
    out.title = base + QStringLiteral("hdg.dat");
    return true;
}

// `held`: the length file opened with its lock, which the title pair is written under.
void writeTitle(Unshown why, const TitleFiles& tf, const QString& title, RecordFile* held = nullptr) {
    const int len = int(title.size());
    if (LessonTitleRecord::recordLength(len) > 32767) fail(QStringLiteral("Title too long"));
    // The title goes first, so a disk too full for it leaves the length naming the old one. The
    // file is its one record: nothing of a longer title before stays past it.
    LessonTitleRecord t;
    t.Count = int16_t(len);
    t.Title = title;
    QString error;
    if (!writeRecordsWhole(why, tf.title, LessonTitleRecord::recordLength(len), {t.encode()}, &error)) fail(error);
    RecordFile own;
    RecordFile& f = held ? *held : own;
    if (!held && (!f.open(tf.length, LessonTitleLengthRecord::kLength) || !f.lock())) fail(f.error());
    LessonTitleLengthRecord r;
    r.TitleRecords = 1;
    r.TitleLength = int16_t(len);
    if (!f.write(why, 1, r.encode())) fail(f.error());
}

// The title the files hold, blanks at its end taken off.
QString storedTitle(const TitleFiles& tf) {
    RecordFile lf;
    QByteArray lb;
    if (!lf.open(tf.length, LessonTitleLengthRecord::kLength, RecordFile::NoCreate) || !lf.read(1, lb)) fail(lf.error());
    const LessonTitleLengthRecord head = LessonTitleLengthRecord::decode(lb);
    if (const QString damage = head.damage(tf.length, lf.size()); !damage.isEmpty()) fail(damage);
    lf.close();
    const int len = head.TitleLength;
    QString text;
    if (!FileMissing(tf.title)) {
        RecordFile tfile;
        QByteArray tb;
        if (!tfile.open(tf.title, LessonTitleRecord::recordLength(len), RecordFile::NoCreate) || !tfile.read(1, tb))
            fail(tfile.error());
        const LessonTitleRecord r = LessonTitleRecord::decode(tb);
        text = r.Title.left(std::clamp<int>(r.Count, 0, len));
    }
    return rtrim(text);
}
} // namespace

int16_t FillClassCombo(FileList& opened, const FileAidTable& aid, BookBox& cmbclass, FileStamp* listedFrom) {
    opened.clear();
    return fillBox(opened, aid, "bkl:01", trap::box(QStringLiteral("ClassListNotFound")), cmbclass, true, listedFrom, [] {
        FileInfo fi;
        fi.CatalogIndex = 0;
        PopFileData(fi);
        return std::optional<FileInfo>(fi);
    });
}

int16_t FillSubjectCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, BookBox& cmbsub,
                         FileStamp* listedFrom) {
    return fillBox(opened, aid, "bkl:02", trap::silent(), cmbsub, false, listedFrom,
                   [&] { return BuildLevelList(kSubjects, BookPath::from(classItem)); });
}

int16_t FillLessonCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                        BookBox& cmbuno, FileStamp* listedFrom) {
    return fillBox(opened, aid, "bkl:03", trap::box(QStringLiteral("LessonsListNotFound")), cmbuno, false, listedFrom,
                   [&] { return BuildLevelList(kLessons, BookPath::from(classItem, subjectItem)); });
}

int16_t FillMenuCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                      const QString& lessonItem, BookBox& cmbmenu, FileStamp* listedFrom) {
    return fillBox(opened, aid, "bkl:04", trap::box(QStringLiteral("MenuListNotResponding")), cmbmenu, false, listedFrom,
                   [&] { return BuildLevelList(kMenus, BookPath::from(classItem, subjectItem, lessonItem)); });
}

int16_t ListLessonEntries(FileInfo& fi, LessonRangeBoxes& form) {
    return Trapped("bkl:05", trap::box(QStringLiteral("LessonsListNotFound")), [&]() -> int16_t {
        if (trimBlanks(fi.FullPath).isEmpty() || FileMissing(fi.FullPath)) return 0;
        fillFrom(fi.FullPath, false, kExamPrepBlanks, [&](const QString& item) {
            form.addFromLesson(item);
            form.addToLesson(item);
        });
        return 0;
    });
}

int16_t ReadLessonTitle(const QString& cls, const QString& sub, const QString& les, QString& title) {
    return Trapped("bkl:06", trap::box(QStringLiteral("Error:LessonTitle")), [&]() -> int16_t {
        TitleFiles tf;
        if (!titleFiles(BookPath::from(cls, sub, les), tf)) return 1;
        if (FileMissing(tf.length)) {
            writeTitle(Unshown::NewFile, tf, QString::fromLatin1(kNewLessonTitle));
            title = QString::fromLatin1(kNewLessonTitle);
            return 0;
        }
        title = storedTitle(tf);
        return 0;
    });
}

ShownSave SaveLessonTitle(const QString& cls, const QString& sub, const QString& les, const QString& title,
                          const std::optional<QString>& shown, bool overAnother, QString* theirs) {
    ShownSave out = ShownSave::Failed;
    Trapped("bkl:08", trap::box(QStringLiteral("Error:LessonTitle")), [&]() -> int16_t {
        if (RefuseUnstorableText(QStringLiteral("The lesson title"), rtrim(title))) return 1;
        TitleFiles tf;
        if (!titleFiles(BookPath::from(cls, sub, les), tf)) return 1;
        const bool stored = !FileMissing(tf.length);
        // The length file's lock holds the pair: read, compared and written under it.
        RecordFile f;
        if (!f.open(tf.length, LessonTitleLengthRecord::kLength) || !f.lock()) fail(f.error());
        if (stored && shown && !overAnother) {
            const QString now = storedTitle(tf);
            if (now != *shown) {
                if (theirs) *theirs = now;
                out = ShownSave::ChangedByAnother;
                return 1;
            }
        }
        writeTitle(Unshown::Compared, tf, rtrim(title), &f);
        out = ShownSave::Saved;
        return 0;
    });
    return out;
}

SelectionBoxes::SelectionBoxes(SelectionModel& model, const std::array<BookBox*, 5>& boxes, QObject* parent)
    : QObject(parent), m_model(model), m_boxes(boxes) {
    connect(&model, &SelectionModel::entryAdded, this, &SelectionBoxes::entryAdded);
    connect(&model, &SelectionModel::entryRemoved, this, &SelectionBoxes::entryRemoved);
    connect(&model, &SelectionModel::lowerLevelsCleared, this, &SelectionBoxes::clearLower);
}

BookBox& SelectionBoxes::box(int level) const { return *m_boxes[size_t(std::clamp(level, 1, 5) - 1)]; }

void SelectionBoxes::entryAdded(int level, const SelectionRecord& listOf, const QString& item) {
    if (m_model.shows(level, listOf)) box(level).addItem(item);
}

void SelectionBoxes::entryRemoved(int level, const SelectionRecord& listOf, int16_t set, int16_t row) {
    if (!m_model.shows(level, listOf)) return;
    BookBox& b = box(level);
    const QStringList entries = b.items();
    for (int i = 0; i < entries.size(); ++i) {
        if (ItemSet(entries[i]) == set && ItemRow(entries[i]) == row) {
            b.removeItem(i);
            return;
        }
    }
}

void SelectionBoxes::clearLower() {
    for (int level = 2; level <= 5; ++level) {
        box(level).clear();
        box(level).setEnabled(false);
    }
}
