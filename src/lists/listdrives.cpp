/*
 * Shows the drive field of each list record in a form's edit boxes and writes edited drives back,
 * with one open routine and one save routine serving the class, subject and lesson lists. What
 * differs between the lists, such as file, messages and checks, comes from a constant table entry
 * passed in. Opening fills the rows and leaves the records as read in the form's shownList. Saving
 * depends on that snapshot: it checks every box first, then rebuilds the records from the file as
 * it stands and compares drives against what was shown.
 */
#include "listdrives.h"

#include "defaultlists.h"
#include "listio.h"
#include "listrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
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
    const char* what;     // the list, as the question after another copy's save names it
};

const DriveList kClassDrives{deflist::kClasses, "Classes File Not Found.Make Default File",
                         "Classes File Not Found.Please Make Default File?", true, true, "The drives of the classes"};
const DriveList kSubjectDrives{deflist::kSubjects, "Subjects File Not Found.Make Default File",
                          "Subjects File Not Found.Make Default File", true, false, "The drives of the subjects"};
const DriveList kLessonDrives{deflist::kLessons, "Lessons File Not Found.Make Default File",
                         "Lessons File Not Found.Please Make Default File?", false, false, "The drives of the lessons"};

// Chooses what Trapped does when the body calls fail: classes and subjects get a box, lessons get
// no message.
trap::How failure(const DriveList& l) {
    return l.invalidDataBox ? trap::box(QStringLiteral("Invalid Data")) : trap::silent();
}

// A drive is there when its folder under the drives root is.
bool driveThere(const QString& drive) {
    const HostPath root = resolve(drive + QStringLiteral("\\"));
    return root.ok && QFileInfo(root.path).isDir();
}

// The smaller of the list's fixed rows and the form's own: a form with 40 rows reads, checks and
// saves records 1 to 40 and leaves the later ones alone.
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
        QByteArray records;
        for (int i = 1; i <= rows(form); ++i) {
            QByteArray b;
            if (!f.read(i, b)) fail(f.error());
            records += b;
            const ListHead head = ListHead::decode(b);
            form.setEditText(i, trimField(head.Drive));
            form.setCaption(i, trimField(head.Name));
            form.setEditVisible(i, true);
        }
        // What a save of the drives compares: each row's drive as shown.
        form.shownList = {file, ShownRecord::asRead(1, records)};
        return 0;
    });
}

// Returns 1 when a row is refused or the write is cancelled or fails, and the boxes then stay
// visible with the user's text for another try.
int16_t saveDrives(const char* loc, const DriveList& l, ListRowsView& form) {
    return Trapped(loc, failure(l), [&]() -> int16_t {
        const QString file = QString::fromLatin1(l.file);
        if (FileMissing(file)) {
            say(QString::fromLatin1(l.missingOnSave));
            return 0;
        }
        // Every row is checked before anything is written, so a bad drive leaves the file whole.
        for (int i = 1; i <= rows(form); ++i) {
            // Blanks around the drive are forgiven, so " D: " passes as D:. The build step trims
            // the same way, which keeps the written text equal to the checked one.
            const QString drive = trimBlanks(form.editText(i));
            if (!IsDriveText(drive)) {
                say(QStringLiteral("Row %1: \"%2\" is not a drive. A drive is a letter followed by \":\", "
                                   "for example C:. Nothing was saved.")
                        .arg(i)
                        .arg(drive));
                return 1;
            }
            // Comes after the IsDriveText check, so the path is built from a letter and a colon
            // and nothing else.
            if (l.driveMustExist && !driveThere(drive)) {
                say(QStringLiteral("Row %1: there is no drive %2 (no folder \"%3\" under the drives root). "
                                   "Nothing was saved.")
                        .arg(i)
                        .arg(drive.toUpper())
                        .arg(drive.left(1).toLower()));
                return 1;
            }
        }
        // Under the file's lock and over the drives as shown, as every list save.
        const auto build = [&](RecordFile& f) {
            // Each record is read again here and only its Drive replaced, so names and set counts
            // changed since the form was opened survive the save.
            QByteArray records;
            for (int i = 1; i <= rows(form); ++i) {
                QByteArray b;
                if (!f.read(i, b)) fail(f.error());
                ListHead head = ListHead::decode(b);
                head.Drive = trimBlanks(form.editText(i));
                records += head.encodeOver(b);
            }
            return records;
        };
        // Puts the other copy's drives into the boxes. The records lie end to end from row 1, so
        // row 3 starts at 2 * kLength.
        const auto showTheirs = [&](const QByteArray& theirs) {
            for (int i = 1; i <= rows(form); ++i)
                form.setEditText(i, trimField(ListHead::decode(theirs.mid(qsizetype(i - 1) * ListRecord::kLength,
                                                                          ListRecord::kLength)).Drive));
        };
        // The last argument limits the comparison to the drive's bytes: a changed name or set
        // count in the same record is no conflict.
        const ShownSave saved = SaveOverShownRows(file, ListRecord::kLength, 1, form, QString::fromLatin1(l.what), build,
                                                  showTheirs, {ListHead::oDrive, ListHead::wDrive});
        if (saved == ShownSave::Cancelled || saved == ShownSave::Failed) return 1;
        for (int i = 1; i <= rows(form); ++i) form.setEditVisible(i, false);
        return 0;
    });
}
} // namespace

bool IsDriveText(const QString& t) {
    // The size test must stay first, as it guards both index reads. The limit of 128 is needed
    // because isLetter also accepts letters such as é.
    return t.size() == 2 && t[1] == u':' && t[0].unicode() < 128 && t[0].isLetter();
}

// Each entry point passes its own location code to Trapped, so a failure can be told apart by list
// and operation.
int16_t OpenClassDrives(ListRowsView& form) { return openDrives("lst:50", kClassDrives, form); }
int16_t OpenSubjectDrives(ListRowsView& form) { return openDrives("lst:51", kSubjectDrives, form); }
int16_t OpenLessonDrives(ListRowsView& form) { return openDrives("lst:52", kLessonDrives, form); }
int16_t SaveClassDrives(ListRowsView& form) { return saveDrives("lst:53", kClassDrives, form); }
int16_t SaveSubjectDrives(ListRowsView& form) { return saveDrives("lst:54", kSubjectDrives, form); }
int16_t SaveLessonDrives(ListRowsView& form) { return saveDrives("lst:55", kLessonDrives, form); }
