#include "listio.h"

#include "lists/classtree.h"
#include "lists/listdamage.h"
#include "lists/listrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>
#include <optional>

using namespace plat;

namespace {
constexpr int kListRecord = ListRecord::kLength;

struct Member {
    const char* loc;
    int rows;
    std::optional<QString> missing;   // no message when empty
    trap::How onFailure;
    QString what = {};  // the list, as the question after another copy's save names it
    // Its names become folders (the media folders of a class, subject or lesson).
    bool namesFolders = false;
    // `sizeCounted`: record 1's list size counts the records (a list sets are added to), said at
    // each call that reads such a list; the test templates hold a size of their own.
    ListShape shape(const ListRowsView& form, bool sizeCounted) const { return {std::min(rows, form.rowCount()), sizeCounted}; }
};

bool sameFile(const QString& a, const QString& b) { return !a.isEmpty() && hostPath(a) == hostPath(b); }

// The bytes a list save compares with the list as shown are the fields the form owns (the
// names, and the ticks where the save stores them); the rest of each record is the routines'
// and never written by the save.
QList<std::pair<int, int>> passingBesides(int recordLength, const QList<std::pair<int, int>>& owned) {
    QList<std::pair<int, int>> passing;
    int from = 0;
    for (const auto& [offset, length] : owned) {
        if (offset > from) passing.append({from, offset - from});
        from = offset + length;
    }
    if (recordLength > from) passing.append({from, recordLength - from});
    return passing;
}

// The fields a list save owns: the name, and the tick where the save stores it.
QList<std::pair<int, int>> ownedFields(bool storeTicks) {
    if (!storeTicks) return {{ListHead::oName, ListHead::wName}};
    return {{ListHead::oName, ListHead::wName}, {ListHead::oSelected, 2}};
}

// The rows as a file's records read them: the trimmed name as caption and edit box text.
void showNames(const QByteArray& records, int recordLength, int rows, ListRowsView& form) {
    for (int i = 1; i <= rows && i <= form.rowCount(); ++i) {
        const QString name = trimField(ListHead::decode(records.mid(qsizetype(i - 1) * recordLength, recordLength)).Name);
        form.setEditText(i, name);
        form.setCaption(i, name);
    }
}

// Whether the member's list is there to open: a path out of its drive is refused as such and a
// missing list gives the member's message. Neither loading nor saving ever leaves an empty list behind.
bool listThere(const Member& m, const QString& file) {
    if (const QString refused = ListPathRefusal(file); !refused.isEmpty()) {
        say(refused);
        return false;
    }
    if (FileMissing(file)) {
        if (m.missing) say(*m.missing);
        return false;
    }
    return true;
}

// Opens the member's list when it is there (listThere).
bool openExisting(const Member& m, const QString& path, int recordLength, RecordFile& f) {
    const QString file = trimBlanks(path);
    if (!listThere(m, file)) return false;
    if (!f.open(file, recordLength, RecordFile::NoCreate)) fail(f.error());
    return true;
}

// Loading: every member reads the trimmed name of records 1..rows into caption and edit box.
int16_t load(const Member& m, const QString& path, int recordLength, ListRowsView& form, bool sizeCounted = false) {
    return Trapped(m.loc, m.onFailure, [&]() -> int16_t {
        RecordFile f;
        if (!openExisting(m, path, recordLength, f)) return 0;
        if (const QString damage = ListFileDamage(path, recordLength, m.shape(form, sizeCounted)); !damage.isEmpty()) {
            const QByteArray readable = ReadableListRecords(f, qMin(m.rows, form.rowCount()));
            // Said once while the form shows these names: opened again, the list's save asks next.
            const bool told = form.shownList.path == trimBlanks(path) && form.shownList.records.bytes == readable;
            // A record that does not hold its own row number holds no name: its bytes are not shown as one.
            QByteArray names = readable;
            for (int i = 1; qsizetype(i) * recordLength <= names.size(); ++i)
                if (ListHead::decode(names.mid(qsizetype(i - 1) * recordLength, recordLength)).Row != i)
                    names.replace(qsizetype(i - 1) * recordLength, recordLength, QByteArray(recordLength, '\0'));
            showNames(names, recordLength, m.rows, form);
            form.shownList = {trimBlanks(path), ShownRecord::asRead(1, readable)};
            if (!told) TellListDamage(damage, path);
            return 0;
        }
        QByteArray records;
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            records += b;
        }
        showNames(records, recordLength, m.rows, form);
        form.shownList = {trimBlanks(path), ShownRecord::asRead(1, records)};
        return 0;
    });
}

// Every list save: `build` makes the records from `firstRow` on as the save writes them, from
// the file as it is now under its lock. Row by row (plat::mergeEntries), as every shown block is
// saved: a row only this copy changed since it was shown is written, a row only another copy
// changed keeps (and shows) theirs, and only rows both changed, each its own way, are asked
// about, by their numbers and names ("Row 6 (1st Class) of the list of classes"); Yes keeps
// theirs in those rows and No writes ours, and either writes every other row as above. Failures
// go through the caller's trap. `owned`: the fields the save writes, the name first. A row is
// compared by what it shows, its name as the form shows it (the blanks or zero bytes that pad it
// aside): a row stored by another writer and left untouched keeps its bytes, and is no change.
ShownSave saveRows(const QString& path, int recordLength, int firstRow, ListRowsView& form, const QString& what,
                   const QList<std::pair<int, int>>& owned, const std::function<QByteArray(RecordFile&)>& build,
                   const std::function<void(const QByteArray&)>& showTheirs) {
    const QString file = trimBlanks(path);
    const ShownRecord shown = form.shownList.records;
    const bool compared = sameFile(form.shownList.path, path) && shown.recordNo == firstRow && shown.isShown();
    const QList<std::pair<int, int>> passing = passingBesides(recordLength, owned);
    Entries rows;
    rows.shows = [owned](const BlockEntry& row, const QByteArray& run) {
        const qsizetype at = row.ranges.first().first;
        QByteArray name, rest;
        for (qsizetype i = 0; i < owned.size(); ++i) {
            const QByteArray field = run.mid(at + owned.at(i).first, owned.at(i).second);
            if (i == 0) name = shownText(field);
            else rest += field;
        }
        return rest + name;
    };
    const QString list = what.startsWith(QStringLiteral("The ")) ? QStringLiteral("the ") + what.mid(4) : what;
    rows.block = [list](int) { return list; };
    rows.of = [&](int, const QByteArray& bytes) {
        QList<BlockEntry> out;
        for (qsizetype at = 0; at + recordLength <= bytes.size(); at += recordLength) {
            const int i = firstRow + int(at / recordLength);
            const QString caption = i <= form.rowCount() ? trimBlanks(form.caption(i)) : QString();
            out << BlockEntry{{{at, recordLength}}, QStringLiteral("row"),
                              caption.isEmpty() ? QString::number(i) : QStringLiteral("%1 (%2)").arg(i).arg(caption)};
        }
        return out;
    };
    bool theirsKept = false;  // a row only the other copy changed is on show as theirs
    QByteArray written;
    const auto writeRows = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        theirsKept = false;
        RecordFile f;
        if (!f.open(file, recordLength, RecordFile::NoCreate)) fail(f.error());
        // Held while the rows are compared and rewritten: record 1's size, kept as read, is not
        // stale. Held by another copy, whatever the list's own way with failures, the user is told why.
        if (!f.lock()) {
            say(windowsNames(f.error()));
            return ShownSave::Failed;
        }
        QByteArray records = build(f);
        const int count = int(records.size() / recordLength);
        QByteArray now;
        for (int k = 0; k < count; ++k) {
            QByteArray b;
            if (!f.read(firstRow + k, b)) fail(f.error());
            now += b;
        }
        if (compared) {
            // Rows never shown are written as they stand.
            const ShownRecord was = ShownRecord::asRead(firstRow, shown.bytes.left(now.size()), passing);
            Entries e = rows;
            e.chosen = chosen;
            const MergedEntries merged = mergeEntries(0, was, now, records, recordLength, e);
            theirsKept = merged.theirsTaken;
            if (!merged.both.isEmpty()) {
                found = merged.both;
                return ShownSave::ChangedByAnother;
            }
        }
        // Compared above under this lock: the rows go over the file as read just now.
        const GuardedWrite w = compared ? writeIfAsShown(f, ShownRecord::asRead(firstRow, now), records, Overwrite::OnlyAsShown)
                                        : writeIfAsShown(f, ShownRecord::neverShown(firstRow), records, Overwrite::OnlyAsShown);
        if (!w.written()) fail(w.message);
        written = records;
        form.shownList = {file, ShownRecord::asRead(firstRow, records)};
        return ShownSave::Saved;
    };
    const ShownSave saved = saveEntriesOverAnother(writeRows, [&] { showTheirs(written); });
    if (saved == ShownSave::Saved && theirsKept) showTheirs(written);
    return saved;
}

// A name the list can't keep, or a name typed that its folders can't be named ("Lección 1: Años",
// whose media folders would never be made), is refused with its row before anything is written.
// A name as the list holds it (a heading row's "Class/ExamName") is the list's own.
bool refuseRowName(const Member& m, int row, const QString& name, const QString& shown) {
    if (RefuseUnstorableText(QStringLiteral("Row %1").arg(row), name)) return true;
    if (!m.namesFolders || name.isEmpty() || name == shown || isFolderName(name)) return false;
    say(QStringLiteral("Row %1, \"%2\": the name becomes the name of its folders, which can't hold \\ / : * or ?. "
                       "Nothing was saved.")
            .arg(row)
            .arg(name));
    return true;
}

// A damaged list is written anew from the names on the form, after a Yes.
int16_t saveDamaged(const Member& m, const QString& path, ListRowsView& form, bool storeTicks, const QString& damage,
                    bool sizeCounted) {
    const int rows = qMin(m.rows, form.rowCount());
    for (int i = 1; i <= rows; ++i)
        if (refuseRowName(m, i, trimBlanks(form.editText(i)), trimBlanks(form.caption(i)))) return 1;
    QByteArray written;
    const int16_t saved = SaveDamagedList(path, kListRecord, rows, damage, [&](int i, const QByteArray& readable) {
        ListHead head = ListHead::decode(readable);
        head.Row = int16_t(i);
        head.ParentRow = int16_t(i);
        head.Name = trimBlanks(form.editText(i));
        if (storeTicks) head.Selected = int16_t(form.checkValue(i) ? 1 : 0);
        const QByteArray record = head.encodeOver(readable);
        written += record;
        return record;
    }, sizeCounted);
    if (saved != 0) return saved;
    for (int i = 1; i <= rows; ++i) {
        form.setCaption(i, trimBlanks(form.editText(i)));
        form.setEditVisible(i, false);
    }
    form.shownList = {trimBlanks(path), ShownRecord::asRead(1, written)};
    return 0;
}

// Saving patches only the fields the form owns; both list layouts agree on them. Theirs kept
// closes the boxes as after a save; Cancel leaves them open with the user's names (1).
int16_t save(const Member& m, const QString& path, ListRowsView& form, bool storeTicks, bool sizeCounted = false) {
    if (const QString damage = ListFileDamage(path, kListRecord, m.shape(form, sizeCounted)); !damage.isEmpty())
        return saveDamaged(m, path, form, storeTicks, damage, sizeCounted);
    return Trapped(m.loc, m.onFailure, [&]() -> int16_t {
        // Every name is checked before the file is touched, so a refused one leaves it whole.
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i)
            if (refuseRowName(m, i, trimBlanks(form.editText(i)), trimBlanks(form.caption(i)))) return 1;
        if (!listThere(m, trimBlanks(path))) return 0;
        const int rows = std::min(m.rows, form.rowCount());
        const auto build = [&](RecordFile& f) {
            QByteArray records;
            for (int i = 1; i <= rows; ++i) {
                QByteArray b;
                if (!f.read(i, b)) fail(f.error());
                ListHead head = ListHead::decode(b);
                head.Row = int16_t(i);
                head.ParentRow = int16_t(i);
                head.Name = trimBlanks(form.editText(i));
                if (storeTicks) head.Selected = int16_t(form.checkValue(i) ? 1 : 0);
                records += head.encodeOver(b);
            }
            return records;
        };
        const auto showTheirs = [&](const QByteArray& theirs) { showNames(theirs, kListRecord, rows, form); };
        const ShownSave saved =
            saveRows(path, kListRecord, 1, form, m.what, ownedFields(storeTicks), build, showTheirs);
        if (saved == ShownSave::Cancelled || saved == ShownSave::Failed) return 1;
        for (int i = 1; i <= rows; ++i) {
            if (saved == ShownSave::Saved) form.setCaption(i, trimBlanks(form.editText(i)));
            form.setEditVisible(i, false);
        }
        return 0;
    });
}

int16_t loadFrom(FileInfo& fi, const Member& m, ListRowsView& form, bool sizeCounted = false) {
    fi.RecordLength = kListRecord;
    fi.FileNumber = NextFreeFile();
    return load(m, fi.FullPath, fi.RecordLength, form, sizeCounted);
}

int16_t saveTo(FileInfo& fi, const Member& m, ListRowsView& form, bool storeTicks, bool sizeCounted = false) {
    fi.RecordLength = kListRecord;
    fi.FileNumber = NextFreeFile();
    return save(m, fi.FullPath, form, storeTicks, sizeCounted);
}

const QString kInvalid = QStringLiteral("Invalid Data");
// A save that fails once under way says so with its cause (a full disk, a damaged record).
const QString kNotSaved = QStringLiteral("List Not Saved");
} // namespace

int16_t LoadClassList(ListRowsView& form) {
    FileInfo fi;
    fi.CatalogIndex = 0;
    PopFileData(fi);
    return load({"lfm:01", 52, QStringLiteral("Classes File Not Found.Make Default File"), trap::silent()},
                fi.FullPath, fi.RecordLength, form, true);
}

int16_t ShowClassSubjects(FileInfo& fi, ListRowsView& form) {
    fi.FileNumber = NextFreeFile();
    const QString missing = QStringLiteral("Class Subjects not found(") + trimBlanks(fi.FullPath) + QStringLiteral(")");
    return load({"lfm:02", 52, missing, trap::box(QStringLiteral("Class Subjects Can Not Displayed"))}, fi.FullPath,
                fi.RecordLength, form, true);
}

int16_t LoadLessonList(FileInfo& fi, ListRowsView& form) {
    return loadFrom(fi, {"lfm:03", 52, std::nullopt, trap::silent()}, form, true);
}

int16_t LoadMenuList(FileInfo& fi, ListRowsView& form) {
    return loadFrom(fi, {"lfm:04", 52, QStringLiteral("Menu Not Found.Make Default Menu"), trap::silent()}, form, true);
}

int16_t LoadExamList(FileInfo& fi, ListRowsView& form) {
    return loadFrom(fi, {"lfm:05", 52, QStringLiteral("Exams Data Not Found.Make Default File?"), trap::silent()}, form);
}

int16_t LoadWeeklyTestList(FileInfo& fi, ListRowsView& form) {
    return loadFrom(fi, {"lfm:06", 52, QStringLiteral("List Of Weekly Tests Not Found.Make Default List"), trap::silent()},
                    form);
}

int16_t LoadMonthlyTestList(FileInfo& fi, ListRowsView& form) {
    return loadFrom(fi, {"lfm:07", 48, QStringLiteral("Monthly Tests Data Not Found.Make Default File?"), trap::silent()},
                    form);
}

int16_t SaveClassList(ListRowsView& form) {
    return save({"lfm:11", 52, QStringLiteral("Classes File Not Found.Please Make Default File?"), trap::box(kInvalid),
          QStringLiteral("The list of classes"), true},
         QString::fromLatin1(kClassListPath), form, false, true);
}

int16_t SaveSubjectList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:12", 52, QStringLiteral("Subjects File Not Found.Please Make Default File?"), trap::box(kNotSaved),
                   QStringLiteral("The list of subjects"), true},
                  form, false, true);
}

int16_t SaveLessonList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:13", 52, QStringLiteral("Lessons File Not Found.Please Make Default File?"), trap::box(kNotSaved),
                   QStringLiteral("The list of lessons"), true},
                  form, false, true);
}

int16_t SaveMenuList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:14", 52, QStringLiteral("Menu Not Found.Please Make Default Menu"), trap::box(kNotSaved),
                   QStringLiteral("The list of question menus")}, form, false, true);
}

int16_t SaveExamList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:15", 52, QStringLiteral("Exams Data Not Found.Please Make Default File?"), trap::box(kInvalid),
                   QStringLiteral("The list of examinations")},
                  form, false);
}

int16_t SaveWeeklyTestList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi,
                  {"lfm:16", 52, QStringLiteral("List Of Weekly Tests Not Found.Please Make Default File?"),
                   trap::box(kInvalid), QStringLiteral("The list of weekly tests")},
                  form, true);
}

int16_t SaveMonthlyTestList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi,
                  {"lfm:17", 48, QStringLiteral("Monthly Tests Data Not Found.Please Make Default File?"),
                   trap::box(kInvalid), QStringLiteral("The list of monthly tests")},
                  form, false);
}

ShownSave SaveOverShownRows(const QString& path, int recordLength, int firstRow, ListRowsView& form, const QString& what,
                            const std::function<QByteArray(RecordFile&)>& build,
                            const std::function<void(const QByteArray&)>& showTheirs, std::pair<int, int> owned) {
    return saveRows(path, recordLength, firstRow, form, what, {owned}, build, showTheirs);
}
