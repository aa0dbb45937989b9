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
};

bool sameFile(const QString& a, const QString& b) { return !a.isEmpty() && hostPath(a) == hostPath(b); }

// The bytes a list save compares with the list as shown: the names (and the ticks where the
// save stores them); the rest of each record is the routines' and never written by the save.
QList<std::pair<int, int>> passingFields(int recordLength, bool storeTicks) {
    const int nameEnd = ListHead::oName + ListHead::wName;
    if (!storeTicks) return {{0, ListHead::oName}, {nameEnd, recordLength - nameEnd}};
    const int ticksEnd = ListHead::oSelected + 2;
    return {{0, ListHead::oName}, {nameEnd, ListHead::oSelected - nameEnd}, {ticksEnd, recordLength - ticksEnd}};
}

// The rows as a file's records read them: the trimmed name as caption and edit box text.
void showNames(const QByteArray& records, int recordLength, int rows, ListRowsView& form) {
    for (int i = 1; i <= rows && i <= form.rowCount(); ++i) {
        const QString name = trimField(ListHead::decode(records.mid(qsizetype(i - 1) * recordLength, recordLength)).Name);
        form.setEditText(i, name);
        form.setCaption(i, name);
    }
}

// Opens the member's list when it is there; a missing one gives the member's message and
// false. Neither loading nor saving ever leaves an empty list behind.
bool openExisting(const Member& m, const QString& path, int recordLength, RecordFile& f) {
    const QString file = trimBlanks(path);
    if (const QString refused = ListPathRefusal(file); !refused.isEmpty()) {
        say(refused);
        return false;
    }
    if (FileMissing(file)) {
        if (m.missing) say(*m.missing);
        return false;
    }
    if (!f.open(file, recordLength, RecordFile::NoCreate)) fail(f.error());
    return true;
}

// Loading: every member reads the trimmed name of records 1..rows into caption and edit box.
int16_t load(const Member& m, const QString& path, int recordLength, ListRowsView& form) {
    return Trapped(m.loc, m.onFailure, [&]() -> int16_t {
        RecordFile f;
        if (!openExisting(m, path, recordLength, f)) return 0;
        if (const QString damage = ListFileDamage(path, recordLength); !damage.isEmpty()) {
            const QByteArray readable = ReadableListRecords(f, qMin(m.rows, form.rowCount()));
            showNames(readable, recordLength, m.rows, form);
            form.shownList = {trimBlanks(path), {1, readable, {}}};
            TellListDamage(damage, path);
            return 0;
        }
        QByteArray records;
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            records += b;
        }
        showNames(records, recordLength, m.rows, form);
        form.shownList = {trimBlanks(path), {1, records, {}}};
        return 0;
    });
}

constexpr int16_t kChangedByAnother = 2;

// Saving patches only the fields the form owns; both list layouts agree on them. The names go
// over the list as it was shown, unless `overwrite`; another copy's save since then leaves the
// file as it is and gives kChangedByAnother with the records it holds now in `theirs`.
int16_t saveOnce(const Member& m, const QString& path, ListRowsView& form, bool storeTicks, bool overwrite, QByteArray& theirs) {
    return Trapped(m.loc, m.onFailure, [&]() -> int16_t {
        // Every name is checked before the file is touched, so a refused one leaves it whole.
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i)
            if (RefuseUnstorableText(QStringLiteral("Row %1").arg(i), trimBlanks(form.editText(i)))) return 1;
        RecordFile f;
        if (!openExisting(m, path, kListRecord, f)) return 0;
        // Held while the rows are rewritten: record 1's size, kept as read, is not stale.
        if (!f.lock()) fail(f.error());
        QByteArray records;
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            ListHead head = ListHead::decode(b);
            head.Row = int16_t(i);
            head.ParentRow = int16_t(i);
            head.Name = trimBlanks(form.editText(i));
            if (storeTicks) head.Selected = int16_t(form.checkValue(i) ? 1 : 0);
            records += head.encodeOver(b);
        }
        ShownRecord over{1, {}, passingFields(kListRecord, storeTicks)};
        if (sameFile(form.shownList.path, path)) over.bytes = form.shownList.records.bytes;
        const GuardedWrite w = writeIfAsShown(f, over, records, overwrite);
        if (w.result == GuardedWrite::Result::ChangedByAnother) {
            theirs = w.theirs;
            return kChangedByAnother;
        }
        if (!w.written()) fail(w.message);
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i) {
            form.setCaption(i, trimBlanks(form.editText(i)));
            form.setEditVisible(i, false);
        }
        form.shownList = {trimBlanks(path), {1, records, {}}};
        return 0;
    });
}

// A damaged list is written anew from the names on the form, after a Yes.
int16_t saveDamaged(const Member& m, const QString& path, ListRowsView& form, bool storeTicks, const QString& damage) {
    const int rows = qMin(m.rows, form.rowCount());
    for (int i = 1; i <= rows; ++i)
        if (RefuseUnstorableText(QStringLiteral("Row %1").arg(i), trimBlanks(form.editText(i)))) return 1;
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
    });
    if (saved != 0) return saved;
    for (int i = 1; i <= rows; ++i) {
        form.setCaption(i, trimBlanks(form.editText(i)));
        form.setEditVisible(i, false);
    }
    form.shownList = {trimBlanks(path), {1, written, {}}};
    return 0;
}

// A save that finds another copy's save since the list was shown asks: keep theirs (shown,
// the boxes closed as after a save), write the user's names over it, or Cancel (nothing
// written, the boxes open with the user's names).
int16_t save(const Member& m, const QString& path, ListRowsView& form, bool storeTicks) {
    if (const QString damage = ListFileDamage(path, kListRecord); !damage.isEmpty())
        return saveDamaged(m, path, form, storeTicks, damage);
    QByteArray theirs;
    int16_t saved = saveOnce(m, path, form, storeTicks, false, theirs);
    if (saved != kChangedByAnother) return saved;
    switch (askChanged(m.what)) {
    case ChangedChoice::KeepTheirs:
        showNames(theirs, kListRecord, m.rows, form);
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i) form.setEditVisible(i, false);
        form.shownList = {trimBlanks(path), {1, theirs, {}}};
        return 0;
    case ChangedChoice::WriteMine: saved = saveOnce(m, path, form, storeTicks, true, theirs); break;
    case ChangedChoice::Cancel: return 1;
    }
    return saved;
}

int16_t loadFrom(FileInfo& fi, const Member& m, ListRowsView& form) {
    fi.RecordLength = kListRecord;
    fi.FileNumber = NextFreeFile();
    return load(m, fi.FullPath, fi.RecordLength, form);
}

int16_t saveTo(FileInfo& fi, const Member& m, ListRowsView& form, bool storeTicks = false) {
    fi.RecordLength = kListRecord;
    fi.FileNumber = NextFreeFile();
    return save(m, fi.FullPath, form, storeTicks);
}

const QString kInvalid = QStringLiteral("Invalid Data");
} // namespace

int16_t LoadClassList(ListRowsView& form) {
    FileInfo fi;
    fi.CatalogIndex = 0;
    PopFileData(fi);
    return load({"lfm:01", 52, QStringLiteral("Classes File Not Found.Make Default File"), trap::silent()},
                fi.FullPath, fi.RecordLength, form);
}

int16_t ShowClassSubjects(FileInfo& fi, ListRowsView& form) {
    fi.FileNumber = NextFreeFile();
    const QString missing = QStringLiteral("Class Subjects not found(") + trimBlanks(fi.FullPath) + QStringLiteral(")");
    return load({"lfm:02", 52, missing, trap::box(QStringLiteral("Class Subjects Can Not Displayed"))}, fi.FullPath,
                fi.RecordLength, form);
}

int16_t LoadLessonList(FileInfo& fi, ListRowsView& form) {
    return loadFrom(fi, {"lfm:03", 52, std::nullopt, trap::silent()}, form);
}

int16_t LoadMenuList(FileInfo& fi, ListRowsView& form) {
    return loadFrom(fi, {"lfm:04", 52, QStringLiteral("Menu Not Found.Make Default Menu"), trap::silent()}, form);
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
          QStringLiteral("The list of classes")},
         QString::fromLatin1(kClassListPath), form, false);
}

int16_t SaveSubjectList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:12", 52, QStringLiteral("Subjects File Not Found.Please Make Default File?"), trap::silent(),
                   QStringLiteral("The list of subjects")},
                  form);
}

int16_t SaveLessonList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:13", 52, QStringLiteral("Lessons File Not Found.Please Make Default File?"), trap::silent(),
                   QStringLiteral("The list of lessons")},
                  form);
}

int16_t SaveMenuList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:14", 52, QStringLiteral("Menu Not Found.Please Make Default Menu"), trap::silent(),
                   QStringLiteral("The list of question menus")}, form);
}

int16_t SaveExamList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:15", 52, QStringLiteral("Exams Data Not Found.Please Make Default File?"), trap::box(kInvalid),
                   QStringLiteral("The list of examinations")},
                  form);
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
                  form);
}

int16_t SaveOverShownRows(const QString& path, int recordLength, int firstRow, ListRowsView& form, const QString& what,
                          const std::function<QByteArray(RecordFile&)>& build,
                          const std::function<void(const QByteArray&)>& showTheirs) {
    for (const bool overwrite : {false, true}) {
        QByteArray theirs;
        {
            RecordFile f;
            if (!f.open(trimBlanks(path), recordLength, RecordFile::NoCreate)) fail(f.error());
            if (!f.lock()) fail(f.error());
            const QByteArray records = build(f);
            ShownRecord over{firstRow, {}, passingFields(recordLength, false)};
            if (sameFile(form.shownList.path, path) && form.shownList.records.recordNo == firstRow)
                over.bytes = form.shownList.records.bytes;
            const GuardedWrite w = writeIfAsShown(f, over, records, overwrite);
            if (w.written()) {
                form.shownList = {trimBlanks(path), {firstRow, records, {}}};
                return 0;
            }
            if (w.result != GuardedWrite::Result::ChangedByAnother) fail(w.message);
            theirs = w.theirs;
        }
        // Asked with the file let go, so the other copy never waits on this one's question.
        switch (askChanged(what)) {
        case ChangedChoice::KeepTheirs:
            showTheirs(theirs);
            form.shownList = {trimBlanks(path), {firstRow, theirs, {}}};
            return 0;
        case ChangedChoice::WriteMine: break;
        case ChangedChoice::Cancel: return kSaveCancelled;
        }
    }
    return 0;
}
