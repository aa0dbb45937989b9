#include "listedit.h"

#include "lists/listdamage.h"

#include "listpaths.h"
#include "lists/foldertrees.h"
#include "lists/itemtext.h"
#include "lists/listsets.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

using namespace plat;

namespace {
constexpr int kDefaultRows = 52;


// A list file open for one operation, read and written as records of its layout; it is never
// created here.
template <class R> class ListFile {
public:
    explicit ListFile(const QString& path) {
        if (!m_f.open(trimBlanks(path), R::kLength, RecordFile::NoCreate)) fail(m_f.error());
    }
    R read(int64_t n) {
        if (n < 1) fail(QStringLiteral("No record %1").arg(n));
        QByteArray b;
        if (!m_f.read(n, b)) fail(m_f.error());
        return R::decode(b);
    }
    void write(Unshown why, int64_t n, const R& r) {
        if (n < 1 || !m_f.write(why, n, r.encode())) fail(ListWriteError(m_f.name(), m_f.error()));
    }
    // Held until the file closes: another copy adding to the list waits.
    void lock() {
        if (!m_f.lock()) fail(m_f.error());
    }
    RecordFile& file() { return m_f; }
    // The last record worth examining: records beyond the file's end read as zeros.
    int64_t lastOf(int64_t count) const { return std::min<int64_t>(count, m_f.recordCount()); }
    int64_t records() const { return m_f.recordCount(); }

private:
    RecordFile m_f;
};

// Runs f with the record type of a level's list: the class list has its own layout, every
// lower list the subject layout (they differ in where the number of sets lies).
template <class F> int16_t withLayout(int level, F&& f) {
    if (level == kClasses) return f(std::type_identity<ListRecord>{});
    return f(std::type_identity<SubjectListRecord>{});
}

// A record as written by an add, in its level's layout.
using WrittenRecord = std::variant<ListRecord, SubjectListRecord>;
int16_t setOf(const WrittenRecord& w) {
    return std::visit([](const ListHead& h) { return h.SetNo; }, w);
}

QString nameOf(const ListHead& r) { return trimField(r.Name); }

// Row r's records in the order they are offered: its own, then (with two sets or more) the
// appended ones.
template <class R, class F> void forEachSetRecord(ListFile<R>& f, int16_t r, int16_t count, int16_t sets, F fn) {
    R own = f.read(r);
    fn(int64_t(r), own);
    if (sets < 2) return;
    for (int64_t n = kDefaultRows + 1; n <= f.lastOf(count); ++n) {
        R rec = f.read(n);
        fn(n, rec);
    }
}

// Record n changed by `change` as the file holds it now, under the list's lock, which is let go
// again before the next question. The record as written, or nothing when the record is no
// longer the row's (`change` says so) or the lock or write failed, which is said in a box.
template <class R, class F> std::optional<R> updateAfresh(ListFile<R>& f, int64_t n, F change) {
    RecordFile& rf = f.file();
    QByteArray bytes;
    std::optional<R> out;
    if (rf.lock() && rf.read(n, bytes)) {
        R fresh = R::decode(bytes);
        if (!change(fresh)) {
            rf.unlock();
            return std::nullopt;
        }
        if (rf.write(Unshown::Afresh, n, fresh.encode())) out = fresh;
    }
    const QString why = out ? QString() : ListWriteError(rf.name(), rf.error());
    rf.unlock();
    if (!why.isEmpty()) say(QStringLiteral("List Not Saved: %1").arg(why));
    return out;
}

// The list one operation acts on: built once, through one reading of the class record.
struct Target {
    int level;
    const BookPath& path;
    ClassPlace cls;
    std::optional<FileInfo> list;

    bool listThere() const { return list && refusal().isEmpty() && !FileMissing(list->FullPath); }
    // A folder, pipe or link out of the drive at the list's place: no missing list, said as itself.
    QString refusal() const { return list ? ListPathRefusal(list->FullPath) : QString(); }
};

Target targetOf(int level, const BookPath& path) {
    Target t{level, path, {}, std::nullopt};
    if (level != kClasses) t.cls = ReadClassPlace(path.Class);
    t.list = BuildLevelList(level, path, t.cls);
    return t;
}

void requireRow(int16_t r) {
    if (r < 1 || r > kDefaultRows) fail(QStringLiteral("No row %1").arg(r));
}

// The messages name the class, subject or lesson by its item without the row.
QString shownText(const QString& item) {
    QString t = trimBlanks(item);
    DropLastTwo(t);
    return t;
}

// The entries in use of a level's list, as its selection box lists them.
QStringList itemsInUse(const FileAidTable& aid, int level, const FileInfo& fi) {
    QStringList items;
    // Damage is said by the editor's own load and save, not again as its names are listed.
    InUseRule rule;
    rule.tellDamage = false;
    ItemsInUse(fi.FullPath, level == kClasses ? ListLayout::List : ListLayout::Subject, ItemBlanks(aid), items, rule);
    return items;
}

// The row an entry ends in, when its last two characters are a number.
bool entryRow(const QString& entry, int& row) {
    const QString tail = trimBlanks(rightStr(entry, 2));
    if (tail.isEmpty()) return false;
    for (QChar c : tail)
        if (!c.isDigit()) return false;
    row = tail.toInt();
    return true;
}

struct EditLevel {
    int level;
    const char* locReAdd;
    const char* locAdd;
    const char* locEntry;
    const char* locRemove;
};
constexpr EditLevel kEditLevels[] = {
    {kClasses, "lse:01", "lse:02", "lse:03", "lse:04"},
    {kSubjects, "lse:11", "lse:12", "lse:13", "lse:14"},
    {kLessons, "lse:21", "lse:22", "lse:23", "lse:24"},
    {kMenus, "lse:31", "lse:32", "lse:33", "lse:34"},
};
const EditLevel& levelOf(int level) { return kEditLevels[level - 1]; }

// A list's size from its checked header; a damaged one is said, naming the file, and nothing
// is added or removed.
std::optional<int16_t> checkedListSize(RecordFile& f) {
    const HeaderRead head = readHeader(f, kCountedListHeader);
    if (!head.ok()) {
        say(head.damage() + QStringLiteral(": nothing was changed. Saving the list writes it anew."));
        return std::nullopt;
    }
    return int16_t(qMin<int64_t>(head.header()->count(), 32767));
}

// A class in use has all its folders, or it is not in use: a set whose folders can't be made
// is taken out of use again (Add Old offers it), and the failure is said with the folder and why.
bool classMadeWhole(ListFile<ListRecord>& f, int64_t n, const ListRecord& rec, const QString& item) {
    QString why;
    if (MakeClassFolders(rec, &why) == 0) return true;
    updateAfresh(f, n, [&rec](ListRecord& fresh) {
        if (fresh.ParentRow != rec.ParentRow || fresh.SetNo != rec.SetNo) return false;
        fresh.Selected = 0;
        return true;
    });
    say(trap::withCause(QStringLiteral("Class Folders Not Made"), why) +
        QStringLiteral(". %1 is not added; add it again once the folder can be made.").arg(item));
    return false;
}

// The folders missing from row r's classes in use (a full disk or an end mid-way left them out),
// made. 0 when all are there; 1 after saying what could not be made; `made` whether any was.
int16_t mendClassFolders(FileList& opened, const FileInfo& list, int16_t r, bool& made) {
    made = false;
    ListFile<ListRecord> f(list.FullPath);
    const std::optional<int16_t> checked = checkedListSize(f.file());
    if (!checked) return 1;
    const int16_t count = *checked;
    const int16_t sets = f.read(r).NumSets;
    if (count == 0 || sets == 0) return 0;
    int16_t result = 0;
    forEachSetRecord(f, r, count, sets, [&](int64_t, ListRecord& rec) {
        if (result != 0 || rec.ParentRow != r || rec.Selected != 1) return;
        QString item = nameOf(rec);
        NumberedItem(item, rec.SetNo);
        QString why;
        bool madeNow = false;
        if (MakeClassFolders(rec, &why, &madeNow) != 0) {
            say(trap::withCause(QStringLiteral("Class Folders Not Made"), why) + QStringLiteral(". %1 lacks them.").arg(item));
            result = 1;
            return;
        }
        if (madeNow) MakeClassMediaFolders(opened, rec, item);
        made = made || madeNow;
    });
    return result;
}

int16_t reAdd(AppContext& ctx, int level, int16_t r, int16_t& refused, const BookPath& path) {
    refused = 0;
    return Trapped(levelOf(level).locReAdd, trap::silent(), [&]() -> int16_t {
        const Target t = targetOf(level, path);
        if (!t.listThere()) return 1;
        requireRow(r);
        return withLayout(level, [&](auto layout) -> int16_t {
            using R = typename decltype(layout)::type;
            ListFile<R> f(t.list->FullPath);
            const std::optional<int16_t> count = checkedListSize(f.file());
            if (!count || *count == 0) return 1;
            const int16_t sets = f.read(r).NumSets;
            if (sets == 0) return 1;
            int16_t result = 1;
            forEachSetRecord(f, r, *count, sets, [&](int64_t n, R& rec) {
                if (rec.ParentRow != r || rec.Selected != 0) return;
                QString item = nameOf(rec);
                NumberedItem(item, rec.SetNo);
                QString question = QStringLiteral("Do You Want To Add Old : ") + item + QStringLiteral("?");
                // A class left out of use for want of its folders (its add could not make them):
                // taking it back is the mend, and is asked as such.
                if constexpr (std::is_same_v<R, ListRecord>) {
                    if (const QString missing = MissingClassFolder(rec); !missing.isEmpty())
                        question = QStringLiteral("%1 is out of use without its folder %2. Do You Want To Make Its Folders "
                                                  "And Add It?")
                                       .arg(item, missing);
                }
                if (askYesNo(question)) {
                    // Asked with the list free; the record is taken afresh under the lock.
                    const std::optional<R> now = updateAfresh(f, n, [r](R& fresh) {
                        if (fresh.ParentRow != r) return false;
                        fresh.Selected = 1;
                        return true;
                    });
                    if (!now) return;
                    if constexpr (std::is_same_v<R, ListRecord>) {
                        if (!classMadeWhole(f, n, *now, item)) return;
                        MakeClassMediaFolders(ctx.fileList(), *now, item);
                    }
                    ctx.selection().tellEntryAdded(level, path.texts(),
                                                   trimBlanks(IndexedItem(now->SetNo, nameOf(*now), r, ItemBlanks(ctx.fileAidTable()))));
                    result = 0;
                } else if (rec.SetNo == 1) {
                    refused = 1;
                }
            });
            return result;
        });
    });
}

// Writes the entry into the target's list; the record as written comes back in out.
int16_t writeEntry(const Target& t, int16_t r, int16_t mode, WrittenRecord& out) {
    const int level = t.level;
    trap::How how = trap::box(QString());
    if (level == kClasses) how = trap::box(QStringLiteral("Can not Update Classes Data"));
    if (level == kMenus) how = trap::box(QStringLiteral("MenuNotResponding"));
    return Trapped(levelOf(level).locEntry, how, [&]() -> int16_t {
        if (const QString refused = t.refusal(); !refused.isEmpty()) {
            say(refused + QStringLiteral(": nothing was added"));
            return 1;
        }
        if (!t.listThere()) {
            switch (level) {
            case kClasses:
                say(QStringLiteral("Classes List File Not Found.Make Default File"));
                say(QStringLiteral("Can not Update Classes Data"));
                break;
            case kSubjects: say(shownText(t.path.Class.Text) + QStringLiteral(" Subjects  Not Found")); break;
            case kLessons: say(shownText(t.path.Subject.Text) + QStringLiteral(" Lessons Not Found")); break;
            default: say(QStringLiteral("MenuNotResponding")); break;
            }
            return 1;
        }
        requireRow(r);
        // What stops the new set is said once the list is let go: no box waits for the user
        // while the list is locked against the other copies.
        QString why;
        int refusedSet = 0;
        bool undone = false;
        const int16_t result = withLayout(level, [&](auto layout) -> int16_t {
            using R = typename decltype(layout)::type;
            ListFile<R> f(t.list->FullPath);
            if (mode == 1) {
                f.lock();
                R first = f.read(1);
                // A size the file cannot hold (a damaged record 1) would put the entry far past its
                // end; a file cut inside a record would have that record filled with zeros, one cut
                // at a whole record its lost rows.
                why = ListFileDamage(t.list->FullPath, R::kLength, {kDefaultRows, true});
                if (!why.isEmpty()) return 1;
                // The size the new entry follows, from the checked header.
                const HeaderRead head = readHeader(f.file(), kCountedListHeader);
                if (!head.ok()) {
                    why = head.damage();
                    return 1;
                }
                const int64_t end = std::max<int64_t>({head.header()->count(), f.records(), kDefaultRows});
                if (end >= 32767) fail(QStringLiteral("List full"));
                // The next number after the highest set the row ever had, so no two sets share one.
                int highest = f.read(r).NumSets;
                for (int64_t n = kDefaultRows + 1; n <= f.records(); ++n) {
                    const R rec = f.read(n);
                    if (rec.ParentRow == r) highest = std::max<int>(highest, rec.SetNo);
                }
                const int k = highest + 1;
                if (k > kMaxSets) {
                    refusedSet = k;
                    return 1;
                }
                const int16_t c = int16_t(end + 1);
                first.ListSize = c;
                R own = f.read(r);
                const QByteArray ownBefore = own.encode();
                if (r == 1) own.ListSize = c;  // record 1 is the row itself: it carries the new size
                own.NumSets = int16_t(k);
                R added = own;
                added.Row = c;
                added.ParentRow = r;
                added.SetNo = int16_t(k);
                added.Selected = 1;
                // The new record first, then its row's count, then the list's size: a write
                // that fails takes back what went before it, so the list is as it was.
                RecordFile& rf = f.file();
                const int64_t length = rf.size();
                const auto undo = [&](bool ownWritten) -> int16_t {
                    why = QStringLiteral("List Not Saved: %1").arg(ListWriteError(rf.name(), rf.error()));
                    rf.restore(Unshown::Undo, length, ownWritten ? r : 0, ownBefore);
                    undone = true;
                    return 1;
                };
                if (!rf.write(Unshown::Append, c, added.encode())) return undo(false);
                if (!rf.write(Unshown::Append, r, own.encode())) return undo(false);
                if (r != 1 && !rf.write(Unshown::Append, 1, first.encode())) return undo(true);
                out = added;
            } else {
                f.lock();
                // A damaged list is mended by its form's Save first, not written into here.
                why = ListFileDamage(t.list->FullPath, R::kLength, {kDefaultRows, true});
                if (!why.isEmpty()) return 1;
                R own = f.read(r);
                own.Selected = 1;
                own.SetNo = 1;
                // A row whose further sets outlived set 1 keeps counting from its highest set.
                own.NumSets = std::max<int16_t>(own.NumSets, 1);
                f.write(Unshown::Afresh, r, own);
                out = own;
            }
            return 0;
        });
        if (refusedSet != 0) RefuseSetAbove99(refusedSet);
        if (!why.isEmpty()) say(why);
        // A write taken back is the entry's failure, reported its way after its cause.
        if (undone) fail();
        return result;
    });
}

// The folders of a new set; fi: the target's list, for the builders that note paths in it.
void makeFolders(FileList& opened, const Target& t, const WrittenRecord& rec, const QString& name, FileInfo& fi, int16_t r) {
    QString item = name;
    NumberedItem(item, setOf(rec));
    switch (t.level) {
    case kClasses:
        // The data-tree folders are made before the class shows as added.
        MakeClassMediaFolders(opened, std::get<ListRecord>(rec), item);
        break;
    case kSubjects:
        MakeSubjectFolder(opened, std::get<SubjectListRecord>(rec), fi);
        MakeSubjectMediaFolders(opened, t.cls, trimBlanks(t.path.Class.Text), item);
        break;
    case kLessons:
        MakeLessonFolder(opened, std::get<SubjectListRecord>(rec), fi, item);
        MakeLessonMediaFolders(opened, t.cls, trimBlanks(t.path.Class.Text), trimBlanks(t.path.Subject.Text),
                               item);
        break;
    default:
        MakeMenuFolder(opened, r, setOf(rec), name, fi);
        break;
    }
}

int16_t add(AppContext& ctx, int level, int16_t r, const QString& rowName, int16_t refused, const BookPath& path, int blanks,
            const trap::How& how) {
    return Trapped(levelOf(level).locAdd, how, [&]() -> int16_t {
        const QString name = trimBlanks(rowName);
        // The name goes into the selection box and the folders' names: a name its list's field
        // cannot keep would no longer match them once the list is read again.
        if (RefuseUnstorableText(QStringLiteral("Row %1").arg(r), name)) return 1;
        if (level == kClasses) ctx.selection().tellLowerLevelsCleared();
        const Target t = targetOf(level, path);
        bool match = false;
        for (const QString& entry : t.listThere() ? itemsInUse(ctx.fileAidTable(), level, *t.list) : QStringList()) {
            int row = 0;
            if (entryRow(entry, row) && (row == r || refused == 1)) {
                match = true;
                break;
            }
        }
        int16_t mode = 0;
        if (match && level == kClasses) {
            // A class in use without all its folders is made whole, and that is the add.
            bool made = false;
            if (mendClassFolders(ctx.fileList(), *t.list, r, made) != 0) return 1;
            if (made) {
                say(QStringLiteral("%1: Its Missing Folders Are Made").arg(name));
                return 0;
            }
        }
        if (match) {
            const QString more = level == kClasses ? QStringLiteral(" Already Exist.Do You Want One More Set?")
                                                   : QStringLiteral(" Already Exist.Do You Want One More?");
            if (!askYesNo(name + more)) return 0;
            mode = 1;
        }
        WrittenRecord written;
        // The entry's own message has told why; the add failed.
        if (writeEntry(t, r, mode, written) != 0) return 1;
        // The entry is named as its list keeps it, whatever the form showed for the row (SUBJECTS
        // MENU may show the default list's names): the box and the folders follow the list.
        const QString stored = std::visit([](const ListHead& h) { return nameOf(h); }, written);
        const QString added = stored.isEmpty() ? name : stored;
        if (level == kClasses) {
            const ListRecord& lr = std::get<ListRecord>(written);
            QString item = added;
            NumberedItem(item, lr.SetNo);
            ListFile<ListRecord> f(t.list->FullPath);
            if (!classMadeWhole(f, mode == 1 ? lr.Row : r, lr, item)) return 1;
        }
        // The box gains the entry only once its record is written.
        ctx.selection().tellEntryAdded(level, path.texts(), trimBlanks(IndexedItem(setOf(written), added, r, blanks)));
        FileInfo listFi = *t.list;
        makeFolders(ctx.fileList(), t, written, added, listFi, r);
        if (added != name)
            say(level == kSubjects ? QStringLiteral("Row %1 is added as %2, its name in the class's list of subjects; %3 is the "
                                                    "default list's name").arg(r).arg(added, name)
                                   : QStringLiteral("Row %1 is added as %2, its name in the list; the form showed %3").arg(r).arg(added, name));
        return 0;
    });
}

void removeSets(AppContext& ctx, int level, int16_t r, const BookPath& path) {
    Trapped(levelOf(level).locRemove, trap::silent(), [&]() -> int16_t {
        const Target t = targetOf(level, path);
        if (const QString refused = t.refusal(); !refused.isEmpty()) {
            say(refused + QStringLiteral(": nothing was removed"));
            return 0;
        }
        if (!t.listThere()) {
            switch (level) {
            case kClasses: say(QStringLiteral("Classes List Not Found.Make Default File")); break;
            case kSubjects: {
                FileInfo note;
                const QString named = t.list ? trimBlanks(t.list->FullPath) : QString();
                note.FullPath = QStringLiteral("Subjects Not Found(") + named + QStringLiteral(")");
                AddToFileList(ctx.fileList(), note);
                break;
            }
            case kLessons: say(shownText(path.Subject.Text) + QStringLiteral(" Lessons Not Found")); break;
            default: say(shownText(path.Lesson.Text) + QStringLiteral(" Menu Not Found")); break;
            }
            return 0;
        }
        const bool none = itemsInUse(ctx.fileAidTable(), level, *t.list).isEmpty();
        if (level == kClasses && none) {
            say(QStringLiteral("Empty Class List"));
            return 0;
        }
        if (none) return 0;
        requireRow(r);
        return withLayout(level, [&](auto layout) -> int16_t {
            using R = typename decltype(layout)::type;
            ListFile<R> f(t.list->FullPath);
            const std::optional<int16_t> count = checkedListSize(f.file());
            if (!count) return 1;
            const int16_t sets = f.read(r).NumSets;
            if (*count == 0 || sets == 0) return 0;
            forEachSetRecord(f, r, *count, sets, [&](int64_t n, R& rec) {
                if (rec.ParentRow != r || rec.Selected != 1) return;
                QString item = nameOf(rec);
                NumberedItem(item, rec.SetNo);
                const QString q = level == kClasses ? QStringLiteral("Do You Want To Remove ") + item
                                                    : QStringLiteral("Do You Want To Remove : ") + item + QStringLiteral("?");
                if (!askYesNo(q)) return;
                const std::optional<R> now = updateAfresh(f, n, [r](R& fresh) {
                    if (fresh.ParentRow != r) return false;
                    fresh.Selected = 0;
                    return true;
                });
                if (!now) return;
                ctx.selection().tellEntryRemoved(level, path.texts(), now->SetNo, r);
            });
            return 0;
        });
    });
}

template <class Record> int16_t entryAs(int level, Record& rec, FileInfo& fi, int16_t r, int16_t mode,
                                        const BookPath& path) {
    const Target t = targetOf(level, path);
    if (t.list) fi = *t.list;
    WrittenRecord out;
    const int16_t result = writeEntry(t, r, mode, out);
    if (result == 0) rec = std::get<Record>(out);
    return result;
}
} // namespace

int16_t ReAddClass(AppContext& ctx, int16_t r, int16_t& refused) { return reAdd(ctx, kClasses, r, refused, {}); }
int16_t ReAddSubject(AppContext& ctx, int16_t r, int16_t& refused, const BookPath& path) {
    return reAdd(ctx, kSubjects, r, refused, path);
}
int16_t ReAddLesson(AppContext& ctx, int16_t r, int16_t& refused, const BookPath& path) {
    return reAdd(ctx, kLessons, r, refused, path);
}
int16_t ReAddMenu(AppContext& ctx, int16_t r, int16_t& refused, const BookPath& path) {
    return reAdd(ctx, kMenus, r, refused, path);
}

int16_t AddClass(AppContext& ctx, int16_t r, const QString& name, int16_t refused) {
    return add(ctx, kClasses, r, name, refused, {}, ItemBlanks(ctx.fileAidTable()),
               trap::box(QStringLiteral("Error:add_to_class")));
}
int16_t AddSubject(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form) {
    return add(ctx, kSubjects, r, form.caption(r), refused, path, ItemBlanks(ctx.fileAidTable()), trap::silent());
}
int16_t AddLesson(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form) {
    return add(ctx, kLessons, r, form.caption(r), refused, path, ItemBlanks(ctx.fileAidTable()), trap::silent());
}
int16_t AddMenu(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form) {
    return add(ctx, kMenus, r, form.caption(r), refused, path, ItemBlanks(ctx.fileAidTable()),
               trap::box(QStringLiteral("MenuNotResponding")));
}
int16_t AddBookMenuItem(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form) {
    return add(ctx, kMenus, r, form.caption(r), refused, path, 10, trap::box(QStringLiteral("AbbrNotResponding")));
}

int16_t AddClassEntry(ListRecord& rec, int16_t mode) {
    FileInfo fi;
    return entryAs(kClasses, rec, fi, rec.ParentRow, mode, {});
}
int16_t AddSubjectEntry(SubjectListRecord& rec, int16_t r, int16_t mode, const BookPath& path) {
    FileInfo fi;
    return entryAs(kSubjects, rec, fi, r, mode, path);
}
int16_t AddLessonEntry(SubjectListRecord& rec, FileInfo& fi, int16_t r, int16_t mode, const BookPath& path) {
    return entryAs(kLessons, rec, fi, r, mode, path);
}
int16_t AddMenuEntry(SubjectListRecord& rec, FileInfo& fi, int16_t r, int16_t mode, const BookPath& path) {
    return entryAs(kMenus, rec, fi, r, mode, path);
}

void RemoveClass(AppContext& ctx, int16_t r, const QString&) { removeSets(ctx, kClasses, r, {}); }
void RemoveSubject(AppContext& ctx, int16_t r, const BookPath& path) { removeSets(ctx, kSubjects, r, path); }
void RemoveLesson(AppContext& ctx, int16_t r, const BookPath& path) { removeSets(ctx, kLessons, r, path); }
void RemoveMenu(AppContext& ctx, int16_t r, const BookPath& path) { removeSets(ctx, kMenus, r, path); }
