#include "listdrives.h"

#include "defaultlists.h"
#include "listrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QFileInfo>

using namespace plat;

namespace {

struct DriveList {
    const char* file;
    const char* missingOnOpen;
    const char* missingOnSave;
    bool invalidDataBox;  // the lesson operations fail silently
    bool driveMustExist;  // a class's data tree is made on its drive
};

const DriveList kClassDrives{deflist::kClasses, "Classes File Not Found.Make Default File",
                         "Classes File Not Found.Please Make Default File?", true, true};
const DriveList kSubjectDrives{deflist::kSubjects, "Subjects File Not Found.Make Default File",
                          "Subjects File Not Found.Make Default File", true, false};
const DriveList kLessonDrives{deflist::kLessons, "Lessons File Not Found.Make Default File",
                         "Lessons File Not Found.Please Make Default File?", false, false};

trap::How failure(const DriveList& l) {
    return l.invalidDataBox ? trap::box(QStringLiteral("Invalid Data")) : trap::silent();
}

// A drive is there when its folder under the drives root is.
bool driveThere(const QString& drive) {
    const HostPath root = resolve(drive + QStringLiteral("\\"));
    return root.ok && QFileInfo(root.path).isDir();
}

int rows(const ListRowsView& form) { return qMin(deflist::kRows, form.rowCount()); }

int16_t openDrives(const char* loc, const DriveList& l, ListRowsView& form) {
    return Trapped(loc, failure(l), [&]() -> int16_t {
        const QString file = QString::fromLatin1(l.file);
        if (FileMissing(file)) {
            say(QString::fromLatin1(l.missingOnOpen));
            return 0;
        }
        RecordFile f;
        // Held while the rows are rewritten: record 1's size, kept as read, is not stale.
        if (!f.open(file, ListRecord::kLength) || !f.lock()) fail(f.error());
        for (int i = 1; i <= rows(form); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            const ListHead head = ListHead::decode(b);
            form.setEditText(i, trimField(head.Drive));
            form.setCaption(i, trimField(head.Name));
            form.setEditVisible(i, true);
        }
        return 0;
    });
}

int16_t saveDrives(const char* loc, const DriveList& l, ListRowsView& form) {
    return Trapped(loc, failure(l), [&]() -> int16_t {
        const QString file = QString::fromLatin1(l.file);
        if (FileMissing(file)) {
            say(QString::fromLatin1(l.missingOnSave));
            return 0;
        }
        // Every row is checked before anything is written, so a bad drive leaves the file whole.
        for (int i = 1; i <= rows(form); ++i) {
            const QString drive = trimBlanks(form.editText(i));
            if (!IsDriveText(drive)) {
                say(QStringLiteral("Row %1: \"%2\" is not a drive. A drive is a letter followed by \":\", "
                                   "for example C:. Nothing was saved.")
                        .arg(i)
                        .arg(drive));
                return 1;
            }
            if (l.driveMustExist && !driveThere(drive)) {
                say(QStringLiteral("Row %1: there is no drive %2 (no folder \"%3\" under the drives root). "
                                   "Nothing was saved.")
                        .arg(i)
                        .arg(drive.toUpper())
                        .arg(drive.left(1).toLower()));
                return 1;
            }
        }
        RecordFile f;
        if (!f.open(file, ListRecord::kLength)) fail(f.error());
        for (int i = 1; i <= rows(form); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            ListHead head = ListHead::decode(b);
            head.Drive = trimBlanks(form.editText(i));
            if (!f.write(i, head.encodeOver(b))) fail(f.error());
            form.setEditVisible(i, false);
        }
        return 0;
    });
}
} // namespace

bool IsDriveText(const QString& t) {
    return t.size() == 2 && t[1] == u':' && t[0].unicode() < 128 && t[0].isLetter();
}

int16_t OpenClassDrives(ListRowsView& form) { return openDrives("lst:50", kClassDrives, form); }
int16_t OpenSubjectDrives(ListRowsView& form) { return openDrives("lst:51", kSubjectDrives, form); }
int16_t OpenLessonDrives(ListRowsView& form) { return openDrives("lst:52", kLessonDrives, form); }
int16_t SaveClassDrives(ListRowsView& form) { return saveDrives("lst:53", kClassDrives, form); }
int16_t SaveSubjectDrives(ListRowsView& form) { return saveDrives("lst:54", kSubjectDrives, form); }
int16_t SaveLessonDrives(ListRowsView& form) { return saveDrives("lst:55", kLessonDrives, form); }
