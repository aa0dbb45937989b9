/*
 * Brings back, adds and removes entries of the class, subject, lesson and menu lists, with one set
 * of routines shared by the four levels. A list is a file of fixed-length records: the first 52
 * belong to the rows, later ones are further sets appended for some row, and record 1 also carries
 * the list size. Removing clears a record's selected mark and keeps the record, so reAdd can offer
 * it again. The refused flag reAdd sets is the one add takes when it chooses between the row's own
 * record and a new set. Records are written before the selection model is told.
 */
#include "listedit.h"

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

using namespace plat;

namespace {
constexpr int kRecLen = 100;
// Records 1 to 52 are the rows' own; appended sets start at 53.
constexpr int kDefaultRows = 52;

// The fields both list layouts share, and the number of sets, whose place differs.
struct Rec {
    // The raw record is edited in place, so fields without a setter here go back to the file
    // unchanged.
    QByteArray b;
    bool classList = false;
    int16_t row() const { return getI16(b, ListRecord::oRow); }
    int16_t parent() const { return getI16(b, ListRecord::oParentRow); }
    int16_t set() const { return getI16(b, ListRecord::oSetNo); }
    int16_t selected() const { return getI16(b, ListRecord::oSelected); }
    int16_t listSize() const { return getI16(b, ListRecord::oListSize); }
    int16_t sets() const { return getI16(b, classList ? ListRecord::oNumSets : SubjectListRecord::oNumSets); }
    QString name() const { return trimField(getText(b, ListRecord::oName, ListRecord::wName)); }
    void setRow(int16_t v) { putI16(b, ListRecord::oRow, v); }
    void setParent(int16_t v) { putI16(b, ListRecord::oParentRow, v); }
    void setSet(int16_t v) { putI16(b, ListRecord::oSetNo, v); }
    void setSelected(int16_t v) { putI16(b, ListRecord::oSelected, v); }
    void setListSize(int16_t v) { putI16(b, ListRecord::oListSize, v); }
    void setSets(int16_t v) { putI16(b, classList ? ListRecord::oNumSets : SubjectListRecord::oNumSets, v); }
};

// A list file open for one operation; it is never created here.
class ListFile {
public:
    ListFile(const QString& path, bool classList) : m_classList(classList) {
        if (!m_f.open(trimBlanks(path), kRecLen, RecordFile::NoCreate)) fail(m_f.error());
    }
    Rec read(int64_t n) {
        // Records count from 1, so a zero or negative number from a damaged field is stopped here.
        if (n < 1) fail(QStringLiteral("No record %1").arg(n));
        Rec r{QByteArray(), m_classList};
        if (!m_f.read(n, r.b)) fail(m_f.error());
        return r;
    }
    void write(int64_t n, const Rec& r) {
        if (n < 1 || !m_f.write(n, r.b)) fail(m_f.error());
    }
    // The last record worth examining: records beyond the file's end read as zeros.
    int64_t lastOf(int64_t count) const { return std::min<int64_t>(count, m_f.recordCount()); }
    int64_t records() const { return m_f.recordCount(); }

private:
    RecordFile m_f;
    bool m_classList;
};

// Row r's records in the order they are offered: its own, then (with two sets or more) the
// appended ones.
template <class F> void forEachSetRecord(ListFile& f, int16_t r, int16_t count, int16_t sets, F fn) {
    Rec own = f.read(r);
    fn(int64_t(r), own);
    // A row with fewer than two sets has nothing appended, which spares the scan. Otherwise the
    // appended records of all rows are passed to fn, and fn must compare parent() itself. With a
    // list size of 60 and 55 records in the file, 53 to 55 are visited.
    if (sets < 2) return;
    for (int64_t n = kDefaultRows + 1; n <= f.lastOf(count); ++n) {
        Rec rec = f.read(n);
        fn(n, rec);
    }
}

// Numbers above 52 may be valid records, but they are appended sets and must not be handled as
// rows.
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
QStringList itemsInUse(int level, const FileInfo& fi) {
    QStringList items;
    ItemsInUse(fi.FullPath, level == kClasses ? ListLayout::List : ListLayout::Subject, ItemBlanks(), items);
    return items;
}

SelectionModel& selection() { return AppContext::current().selection(); }

// The row an entry ends in, when its last two characters are a number.
bool entryRow(const QString& entry, int& row) {
    // An entry ending in "07" or " 7" gives row 7; one ending in blanks or a letter gives false
    // and leaves row untouched.
    const QString tail = trimBlanks(rightStr(entry, 2));
    if (tail.isEmpty()) return false;
    for (QChar c : tail)
        if (!c.isDigit()) return false;
    row = tail.toInt();
    return true;
}

struct Level {
    int level;
    const char* locReAdd;
    const char* locAdd;
    const char* locEntry;
    const char* locRemove;
};
// Kept in the order of the level numbers, because levelOf finds an entry by position.
constexpr Level kLevels[] = {
    {kClasses, "lse:01", "lse:02", "lse:03", "lse:04"},
    {kSubjects, "lse:11", "lse:12", "lse:13", "lse:14"},
    {kLessons, "lse:21", "lse:22", "lse:23", "lse:24"},
    {kMenus, "lse:31", "lse:32", "lse:33", "lse:34"},
};
const Level& levelOf(int level) { return kLevels[level - 1]; }

// Offers each removed set of row r again, one question per set. Gives 0 when at least one was
// brought back and 1 when there was nothing to offer or the user took none. The two results are
// independent: No to set 1 and Yes to set 2 gives 0 with refused at 1.
int16_t reAdd(int level, int16_t r, int16_t& refused, const SelectionRecord& sel) {
    // Cleared before any early return, so the caller does not act on an older refusal.
    refused = 0;
    MessageRecord m;
    return Trapped(m, levelOf(level).locReAdd, trap::silent(), [&]() -> int16_t {
        FileInfo fi;
        if (!BuildLevelList(level, sel, fi) || FileMissing(fi.FullPath)) return 1;
        requireRow(r);
        ListFile f(fi.FullPath, level == kClasses);
        const int16_t count = f.read(1).listSize();
        if (count == 0) return 1;
        const int16_t sets = f.read(r).sets();
        if (sets == 0) return 1;
        int16_t result = 1;
        forEachSetRecord(f, r, count, sets, [&](int64_t n, Rec& rec) {
            // Passes over other rows' appended records and sets that are still in use.
            if (rec.parent() != r || rec.selected() != 0) return;
            QString item = rec.name();
            NumberedItem(item, rec.set());
            if (askYesNo(QStringLiteral("Do You Want To Add Old : ") + item + QStringLiteral("?"))) {
                rec.setSelected(1);
                f.write(n, rec);
                selection().tellEntryAdded(level, sel, trimBlanks(IndexedItem(rec.set(), rec.name(), r)));
                result = 0;
            } else if (rec.set() == 1) {
                // Refusing a later set is not passed on; the flag speaks of set 1 alone.
                refused = 1;
            }
        });
        return result;
    });
}

// Writes the entry; the record as written comes back in out, the list's paths in fi.
int16_t writeEntry(int level, int16_t r, int16_t mode, const SelectionRecord& sel, Rec& out, FileInfo& fi) {
    QString missingText;
    trap::How how = trap::box(QString());
    if (level == kClasses) how = trap::box(QStringLiteral("Can not Update Classes Data"));
    if (level == kMenus) how = trap::box(QStringLiteral("MenuNotResponding"));
    MessageRecord m;
    return Trapped(m, levelOf(level).locEntry, how, [&]() -> int16_t {
        const bool built = BuildLevelList(level, sel, fi);
        if (!built || FileMissing(fi.FullPath)) {
            switch (level) {
            case kClasses:
                say(QStringLiteral("Classes List File Not Found.Make Default File"));
                say(QStringLiteral("Can not Update Classes Data"));
                break;
            case kSubjects: say(shownText(sel.Class) + QStringLiteral(" Subjects  Not Found")); break;
            case kLessons: say(shownText(sel.Subject) + QStringLiteral(" Lessons Not Found")); break;
            default: say(QStringLiteral("MenuNotResponding")); break;
            }
            return 1;
        }
        requireRow(r);
        ListFile f(fi.FullPath, level == kClasses);
        if (mode == 1) {
            // Record 1 is both the first row's own record and the holder of the list size.
            Rec first = f.read(1);
            // The largest of the three is taken so that the new record overwrites nothing: a
            // stored size of 52 in a file of 54 records gives 54, and the new set becomes record
            // 55.
            const int64_t end = std::max<int64_t>({first.listSize(), f.records(), kDefaultRows});
            // The new record's number, end + 1, is stored in 16 bits and may be 32767 at most.
            if (end >= 32767) fail(QStringLiteral("List full"));
            // The next number after the highest set the row ever had, so no two sets share one.
            int highest = f.read(r).sets();
            // Scans to the file's end, whatever the stored size says, and counts removed sets too.
            // A row that counts 2 sets but has an appended set 3 gets k = 4.
            for (int64_t n = kDefaultRows + 1; n <= f.records(); ++n) {
                const Rec rec = f.read(n);
                if (rec.parent() == r) highest = std::max<int>(highest, rec.set());
            }
            const int k = highest + 1;
            // Checked before the first write, so a refusal leaves the list as it was.
            if (RefuseSetAbove99(k)) return 1;
            const int16_t c = int16_t(end + 1);
            first.setListSize(c);
            // The size is raised before the record is appended. If the append fails, the size is
            // ahead of the file, which forEachSetRecord allows for by stopping at the last real
            // record.
            f.write(1, first);
            // Read after record 1 was rewritten: for row 1 it is the same record, and an older
            // copy would put the old list size back.
            Rec own = f.read(r);
            own.setSets(int16_t(k));
            f.write(r, own);
            // From here own becomes the new set: a copy of the row's record, name included, with
            // its own record number, the row as parent, and the new set number.
            own.setRow(c);
            own.setParent(r);
            own.setSet(int16_t(k));
            own.setSelected(1);
            f.write(c, own);
            out = own;
        } else {
            // The row's own record is reused, so the file does not grow. A set count of 0 becomes
            // 1, while a count of 3 stays 3.
            Rec own = f.read(r);
            own.setSelected(1);
            own.setSet(1);
            // A row whose further sets outlived set 1 keeps counting from its highest set.
            own.setSets(std::max<int16_t>(own.sets(), 1));
            f.write(r, own);
            out = own;
        }
        return 0;
    });
}

// Makes the folders for an entry that writeEntry has just written, decoding the record in the
// layout of its level. The class, subject and lesson media folders take the item with its set
// number worked in.
void makeFolders(int level, const Rec& rec, const QString& name, FileInfo& fi, const SelectionRecord& sel, int16_t r) {
    QString item = name;
    NumberedItem(item, rec.set());
    switch (level) {
    case kClasses: {
        const ListRecord lr = ListRecord::decode(rec.b);
        MakeClassFolders(lr);
        MakeClassMediaFolders(lr, item);
        break;
    }
    case kSubjects: {
        const SubjectListRecord sr = SubjectListRecord::decode(rec.b);
        MakeSubjectFolder(sr, trimBlanks(sel.Class));
        MakeSubjectMediaFolders(trimBlanks(sel.Class), item);
        break;
    }
    case kLessons: {
        const SubjectListRecord sr = SubjectListRecord::decode(rec.b);
        MakeLessonFolder(sr, fi, item);
        MakeLessonMediaFolders(trimBlanks(sel.Class), trimBlanks(sel.Subject), item);
        break;
    }
    default:
        // The menu folder takes the plain name, as row and set are passed beside it.
        MakeMenuFolder(r, rec.set(), name, fi);
        break;
    }
}

// Adds an entry for row r: looks for entries already in use, asks about a further set if there is
// a match, writes the record, tells the selection model, then makes the folders. The block also
// gives 0 when the user says No or nothing was written, so a 0 does not prove that an entry was
// added.
int16_t add(int level, int16_t r, const QString& rowName, int16_t refused, const SelectionRecord& sel, int blanks,
            const trap::How& how) {
    MessageRecord m;
    return Trapped(m, levelOf(level).locAdd, how, [&]() -> int16_t {
        // Told before any question is asked, so the lower levels are cleared even if the user then
        // says No.
        if (level == kClasses) selection().tellLowerLevelsCleared();
        const QString name = trimBlanks(rowName);
        FileInfo fi;
        const bool exists = BuildLevelList(level, sel, fi) && !FileMissing(fi.FullPath);
        bool match = false;
        // A missing list counts as having no entries; mode stays 0 and writeEntry then reports the
        // missing file.
        for (const QString& entry : exists ? itemsInUse(level, fi) : QStringList()) {
            int row = 0;
            // After a refusal any numbered entry matches, whatever its row. If row 5's old set was
            // refused and the list's one entry ends in 07, the user is asked about one more set,
            // and set 1 of row 5 stays removed.
            if (entryRow(entry, row) && (row == r || refused == 1)) {
                match = true;
                break;
            }
        }
        int16_t mode = 0;
        if (match) {
            const QString more = level == kClasses ? QStringLiteral(" Already Exist.Do You Want One More Set?")
                                                   : QStringLiteral(" Already Exist.Do You Want One More?");
            if (!askYesNo(name + more)) return 0;
            mode = 1;
        }
        Rec written;
        FileInfo listFi;
        if (writeEntry(level, r, mode, sel, written, listFi) != 0) return 0;
        // The box gains the entry only once its record is written.
        selection().tellEntryAdded(level, sel, trimBlanks(IndexedItem(written.set(), name, r, blanks)));
        // Comes after the record and the box, and nothing here takes the entry back if making a
        // folder fails.
        makeFolders(level, written, name, listFi, sel, r);
        return 0;
    });
}

// Asks about each selected set of row r and clears the mark of those the user agrees to. The
// record, its name and the row's set count stay, which is what reAdd needs to find the set again
// and what keeps its number from being given to another.
void removeSets(int level, int16_t r, const SelectionRecord& sel) {
    MessageRecord m;
    Trapped(m, levelOf(level).locRemove, trap::silent(), [&]() -> int16_t {
        FileInfo fi;
        const bool built = BuildLevelList(level, sel, fi);
        if (!built || FileMissing(fi.FullPath)) {
            switch (level) {
            case kClasses: say(QStringLiteral("Classes List Not Found.Make Default File")); break;
            case kSubjects: {
                // A missing subjects list is noted with its path through AddToFileList, where the
                // other levels show a message.
                FileInfo note;
                note.FullPath = QStringLiteral("Subjects Not Found(") + trimBlanks(fi.FullPath) + QStringLiteral(")");
                AddToFileList(note);
                break;
            }
            case kLessons: say(shownText(sel.Subject) + QStringLiteral(" Lessons Not Found")); break;
            default: say(shownText(sel.Lesson) + QStringLiteral(" Menu Not Found")); break;
            }
            return 0;
        }
        const bool none = itemsInUse(level, fi).isEmpty();
        if (level == kClasses && none) {
            say(QStringLiteral("Empty Class List"));
            return 0;
        }
        // Below the class level an empty list ends the command without a message.
        if (none) return 0;
        requireRow(r);
        ListFile f(fi.FullPath, level == kClasses);
        const int16_t count = f.read(1).listSize();
        const int16_t sets = f.read(r).sets();
        if (count == 0 || sets == 0) return 0;
        forEachSetRecord(f, r, count, sets, [&](int64_t n, Rec& rec) {
            if (rec.parent() != r || rec.selected() != 1) return;
            QString item = rec.name();
            NumberedItem(item, rec.set());
            const QString q = level == kClasses ? QStringLiteral("Do You Want To Remove ") + item
                                                : QStringLiteral("Do You Want To Remove : ") + item + QStringLiteral("?");
            // No keeps this set and goes on to the next one.
            if (!askYesNo(q)) return;
            rec.setSelected(0);
            f.write(n, rec);
            selection().tellEntryRemoved(level, sel, rec.set(), r);
        });
        return 0;
    });
}

// Runs writeEntry and decodes the raw result into the caller's record type. On any result but 0,
// rec keeps what the caller passed in.
template <class Record> int16_t entryAs(int level, Record& rec, FileInfo& fi, int16_t r, int16_t mode,
                                        const SelectionRecord& sel) {
    Rec out;
    out.classList = level == kClasses;
    const int16_t result = writeEntry(level, r, mode, sel, out, fi);
    if (result == 0) rec = Record::decode(out.b);
    return result;
}
} // namespace

// Classes are the top level, so the class functions pass an empty selection.
int16_t ReAddClass(int16_t r, int16_t& refused) { return reAdd(kClasses, r, refused, {}); }
int16_t ReAddSubject(int16_t r, int16_t& refused, const SelectionRecord& sel) { return reAdd(kSubjects, r, refused, sel); }
int16_t ReAddLesson(int16_t r, int16_t& refused, const SelectionRecord& sel) { return reAdd(kLessons, r, refused, sel); }
int16_t ReAddMenu(int16_t r, int16_t& refused, const SelectionRecord& sel) { return reAdd(kMenus, r, refused, sel); }

int16_t AddClass(int16_t r, const QString& name, int16_t refused) {
    return add(kClasses, r, name, refused, {}, ItemBlanks(), trap::box(QStringLiteral("Error:add_to_class")));
}
// The name is the row's caption on the form, read at the time of the call.
int16_t AddSubject(int16_t r, int16_t refused, const SelectionRecord& sel, const ListRowsView& form) {
    return add(kSubjects, r, form.caption(r), refused, sel, ItemBlanks(), trap::silent());
}
int16_t AddLesson(int16_t r, int16_t refused, const SelectionRecord& sel, const ListRowsView& form) {
    return add(kLessons, r, form.caption(r), refused, sel, ItemBlanks(), trap::silent());
}
int16_t AddMenu(int16_t r, int16_t refused, const SelectionRecord& sel, const ListRowsView& form) {
    return add(kMenus, r, form.caption(r), refused, sel, ItemBlanks(), trap::box(QStringLiteral("MenuNotResponding")));
}
// Adds at the menu level as AddMenu does, but gives IndexedItem 10 blanks in place of ItemBlanks()
// and has its own error text.
int16_t AddBookMenuItem(int16_t r, int16_t refused, const SelectionRecord& sel, const ListRowsView& form) {
    return add(kMenus, r, form.caption(r), refused, sel, 10, trap::box(QStringLiteral("AbbrNotResponding")));
}

// The row is taken from rec.ParentRow, which the caller must fill in first; on success the whole
// of rec is replaced by the written record.
int16_t AddClassEntry(ListRecord& rec, int16_t mode) {
    FileInfo fi;
    return entryAs(kClasses, rec, fi, rec.ParentRow, mode, {});
}
int16_t AddSubjectEntry(SubjectListRecord& rec, int16_t r, int16_t mode, const SelectionRecord& sel) {
    FileInfo fi;
    return entryAs(kSubjects, rec, fi, r, mode, sel);
}
// The list's paths come back in fi, which the class and subject versions keep to themselves.
int16_t AddLessonEntry(SubjectListRecord& rec, FileInfo& fi, int16_t r, int16_t mode, const SelectionRecord& sel) {
    return entryAs(kLessons, rec, fi, r, mode, sel);
}
int16_t AddMenuEntry(SubjectListRecord& rec, FileInfo& fi, int16_t r, int16_t mode, const SelectionRecord& sel) {
    return entryAs(kMenus, rec, fi, r, mode, sel);
}

// The name passed in is not used; the questions show the name stored in each record.
void RemoveClass(int16_t r, const QString&) { removeSets(kClasses, r, {}); }
void RemoveSubject(int16_t r, const SelectionRecord& sel) { removeSets(kSubjects, r, sel); }
void RemoveLesson(int16_t r, const SelectionRecord& sel) { removeSets(kLessons, r, sel); }
void RemoveMenu(int16_t r, const SelectionRecord& sel) { removeSets(kMenus, r, sel); }
