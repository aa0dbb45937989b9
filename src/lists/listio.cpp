#include "listio.h"

#include "lists/classtree.h"
#include "lists/listrecords.h"
#include "platform/recordfile.h"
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
};

// Opens the member's list when it is there; a missing one gives the member's message and
// false. Neither loading nor saving ever leaves an empty list behind.
bool openExisting(const Member& m, const QString& path, int recordLength, RecordFile& f) {
    const QString file = trimBlanks(path);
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
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            const QString name = trimField(ListHead::decode(b).Name);
            form.setEditText(i, name);
            form.setCaption(i, name);
        }
        return 0;
    });
}

// Saving patches only the fields the form owns; both list layouts agree on them.
int16_t save(const Member& m, const QString& path, ListRowsView& form, bool storeTicks) {
    return Trapped(m.loc, m.onFailure, [&]() -> int16_t {
        // Every name is checked before the file is touched, so a refused one leaves it whole.
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i)
            if (RefuseUnstorableText(QStringLiteral("Row %1").arg(i), trimBlanks(form.editText(i)))) return 1;
        RecordFile f;
        if (!openExisting(m, path, kListRecord, f)) return 0;
        // Held while the rows are rewritten: record 1's size, kept as read, is not stale.
        if (!f.lock()) fail(f.error());
        for (int i = 1; i <= m.rows && i <= form.rowCount(); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            const QString name = trimBlanks(form.editText(i));
            ListHead head = ListHead::decode(b);
            head.Row = int16_t(i);
            head.ParentRow = int16_t(i);
            head.Name = name;
            if (storeTicks) head.Selected = int16_t(form.checkValue(i) ? 1 : 0);
            if (!f.write(i, head.encodeOver(b))) fail(f.error());
            form.setCaption(i, name);
            form.setEditVisible(i, false);
        }
        return 0;
    });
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
    return save({"lfm:11", 52, QStringLiteral("Classes File Not Found.Please Make Default File?"), trap::box(kInvalid)},
         QString::fromLatin1(kClassListPath), form, false);
}

int16_t SaveSubjectList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:12", 52, QStringLiteral("Subjects File Not Found.Please Make Default File?"), trap::silent()},
                  form);
}

int16_t SaveLessonList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:13", 52, QStringLiteral("Lessons File Not Found.Please Make Default File?"), trap::silent()},
                  form);
}

int16_t SaveMenuList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:14", 52, QStringLiteral("Menu Not Found.Please Make Default Menu"), trap::silent()}, form);
}

int16_t SaveExamList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi, {"lfm:15", 52, QStringLiteral("Exams Data Not Found.Please Make Default File?"), trap::box(kInvalid)},
                  form);
}

int16_t SaveWeeklyTestList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi,
                  {"lfm:16", 52, QStringLiteral("List Of Weekly Tests Not Found.Please Make Default File?"),
                   trap::box(kInvalid)},
                  form, true);
}

int16_t SaveMonthlyTestList(FileInfo& fi, ListRowsView& form) {
    return saveTo(fi,
                  {"lfm:17", 48, QStringLiteral("Monthly Tests Data Not Found.Please Make Default File?"),
                   trap::box(kInvalid)},
                  form);
}
