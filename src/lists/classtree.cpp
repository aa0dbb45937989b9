#include "classtree.h"

#include "itemtext.h"
#include "listrecords.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"

using namespace plat;

namespace {
// A code read from a list becomes one folder or file name of the tree: it must stay one name.
QString safeCode(const QString& raw) {
    const QString c = trimField(raw);
    if (!isSafeName(c)) fail(QStringLiteral("Unusable code \"%1\"").arg(c));
    return c;
}

// The drive of a class record: "C:" and the like, or empty for the current drive.
QString usableDrive(const QString& drive) {
    if (drive.isEmpty()) return drive;
    if (drive.size() != 2 || drive[1] != u':' || !drive[0].isLetter() || drive[0].unicode() > 127)
        fail(QStringLiteral("Unusable drive \"%1\"").arg(drive));
    return drive;
}

// Lessons and test lists convert the row to an integer first: an item without row digits fails.
void requireRowDigits(const QString& item) {
    bool ok = false;
    trimBlanks(rightStr(item, 2)).toInt(&ok);
    if (!ok) fail(QStringLiteral("No row in \"%1\"").arg(item));
}

SubjectListRecord readSubjectRecord(const QString& path, int16_t row) {
    RecordFile f;
    QByteArray b;
    if (row < 1 || !f.open(path, SubjectListRecord::kLength) || !f.read(row, b)) fail(f.error());
    return SubjectListRecord::decode(b);
}

struct Level {
    const char* suffix;
    bool menuCode = false;      // the menu code at offset 88 instead of the folder code
    bool setItemIndex = true;   // copy the parent row into ItemIndex
    bool direct = false;        // the set folder lies directly in the parent set folder
    bool makeFolder = false;    // make the new set folder
};

// One level down from the list named in fi: read the item's record, and leave the level's
// set folder and file in fi.
void descend(const QString& item, FileInfo& fi, const Level& level) {
    const int16_t row = ItemRow(item);
    const int16_t set = ItemSet(item);
    const SubjectListRecord r = readSubjectRecord(trimBlanks(fi.FullPath), row);
    const QString code = safeCode(level.menuCode ? r.MenuCode : r.FolderCode);
    const QString folderCode = QStringLiteral("\\") + code;
    const QString setName = QStringLiteral("\\") + TwoDigits(set) + code;
    if (!isSafeName(setName.mid(1))) fail();
    const QString folder = trimBlanks(fi.Folder) + (level.direct ? setName : folderCode + setName);
    if (level.setItemIndex) fi.ItemIndex = r.ParentRow;
    fi.FolderCode = folderCode;
    fi.SetName = setName;
    fi.FileName = setName + QString::fromLatin1(level.suffix);
    fi.Folder = folder;
    if (level.makeFolder) MakeFolder(fi.Folder);
    fi.FullPath = fi.Folder + fi.FileName;
    fi.RecordLength = 100;
    fi.FileNumber = NextFreeFile();
}

int16_t classLevel(const QString& classItem, FileInfo& fi, bool timeTable) {
    QString code, drive;
    GetClassRecord(classItem, code, drive);
    code = trimBlanks(code);
    const QString classCode = code.mid(2);
    if (!isSafeName(code) || !isSafeName(classCode)) fail(QStringLiteral("No class code"));
    drive = usableDrive(trimBlanks(drive));
    const QString suffix = timeTable ? QStringLiteral("orj.dat") : QStringLiteral("subs.dat");
    fi.CatalogIndex = timeTable ? 14 : 13;
    PopFileData(fi);
    fi.Folder = drive + trimBlanks(fi.FullPath) + u'\\' + classCode + u'\\' + code;
    fi.FullPath = fi.Folder + u'\\' + code + suffix;
    fi.FolderCode = QStringLiteral("\\") + classCode;
    fi.SetName = QStringLiteral("\\") + code;
    fi.FileName = QStringLiteral("\\") + code + suffix;
    return FileMissing(fi.FullPath) ? 1 : 0;
}
} // namespace

int32_t NextFreeFile() { return 1; }

int16_t GetBookSelection(SelectionRecord& s, const SelectionModel& chosen) {
    MessageRecord m;
    return Trapped(m, "lst:01", trap::silent(), [&]() -> int16_t {
        s.Class = chosen.item(1);
        if (trimBlanks(s.Class).isEmpty()) {
            say(QStringLiteral("Enter Class"));
            return 1;
        }
        s.Subject = chosen.item(2);
        s.Lesson = chosen.item(3);
        s.Menu = chosen.item(4);
        return 0;
    });
}

int16_t GetClassRecord(const QString& classItem, QString& code, QString& drive) {
    MessageRecord m;
    return Trapped(m, "lst:02", trap::silent(), [&]() -> int16_t {
        const int16_t row = ItemRow(classItem);
        const QString path = QString::fromLatin1(kClassListPath);
        if (FileMissing(path)) {
            say(QStringLiteral("Classes File Not Found"));
            return 0;
        }
        RecordFile f;
        QByteArray b;
        if (row < 1 || !f.open(path, ListRecord::kLength) || !f.read(row, b)) fail(f.error());
        f.close();
        const ListRecord r = ListRecord::decode(b);
        drive = trimField(r.Drive);
        QString prefix = leftStr(classItem, 2);
        if (trimBlanks(prefix).endsWith(u'.')) prefix = QStringLiteral("0") + leftStr(classItem, 1);
        code = trimBlanks(trimBlanks(prefix) + trimField(r.Code));
        return 0;
    });
}

int16_t GetClassName(int16_t row, QString& name) {
    MessageRecord m;
    return Trapped(m, "lst:03", trap::silent(), [&]() -> int16_t {
        const QString path = QString::fromLatin1(kClassListPath);
        if (FileMissing(path)) {
            say(QStringLiteral("Row No. %1: Class Not Found ").arg(row));
            return 0;
        }
        RecordFile f;
        QByteArray b;
        if (row < 1 || !f.open(path, ListRecord::kLength) || row > f.recordCount() || !f.read(row, b)) fail();
        name = trimField(ListRecord::decode(b).Name);
        return 0;
    });
}

int16_t SubjectListFile(const QString& classItem, FileInfo& fi) {
    MessageRecord m;
    return Trapped(m, "lst:04", trap::silent(), [&] { return classLevel(classItem, fi, false); });
}

int16_t SubjectListFile(const SelectionRecord& s, FileInfo& fi) { return SubjectListFile(s.Class, fi); }

int16_t TimeTableFile(const QString& classItem, FileInfo& fi) {
    MessageRecord m;
    return Trapped(m, "lst:05", trap::box(QStringLiteral("TavrinTimeTableNotFound")), [&]() -> int16_t {
        if (classLevel(classItem, fi, true) == 0) return 0;
        say(QStringLiteral("TavrinTimeTableNotFound( %1 )").arg(trimBlanks(fi.FullPath)));
        return 1;
    });
}

int16_t TimeTableFile(const SelectionRecord& s, FileInfo& fi) { return TimeTableFile(s.Class, fi); }

int16_t ReadTimeTableRecord(FileInfo& fi, QByteArray& day) {
    MessageRecord m;
    return Trapped(m, "lst:06", trap::silent(), [&]() -> int16_t {
        fi.FileNumber = NextFreeFile();
        const QString path = trimBlanks(fi.FullPath);
        if (FileMissing(path)) fail();  // reading never makes a time table
        const int16_t n = getI16(day, 0);
        RecordFile f;
        QByteArray b;
        if (n < 1 || !f.open(path, fi.RecordLength) || !f.read(n, b)) fail(f.error());
        day = b;
        return 0;
    });
}

int16_t LessonListFile(const QString& subjectItem, FileInfo& fi) {
    MessageRecord m;
    return Trapped(m, "lst:07", trap::silent(), [&]() -> int16_t {
        requireRowDigits(subjectItem);
        if (FileMissing(fi.FullPath)) {
            say(QStringLiteral("Subjects File Not Found.Make Default File?"));
            return 0;
        }
        descend(subjectItem, fi, {"les.dat"});
        return 0;
    });
}

int16_t MenuListFile(const QString& lessonItem, FileInfo& fi) {
    MessageRecord m;
    return Trapped(m, "lst:08", trap::silent(), [&]() -> int16_t {
        if (FileMissing(fi.FullPath)) return 1;
        Level level{"menu.dat"};
        level.makeFolder = true;
        descend(lessonItem, fi, level);
        return 0;
    });
}

int16_t QuestionIndexFile(const QString& menuItem, FileInfo& fi) {
    MessageRecord m;
    return Trapped(m, "lst:09", trap::silent(), [&]() -> int16_t {
        fi.RecordLength = 100;
        fi.FileNumber = NextFreeFile();
        if (FileMissing(fi.FullPath)) return 1;
        Level level{".dat"};
        level.menuCode = true;
        level.setItemIndex = false;
        level.direct = true;
        descend(menuItem, fi, level);
        return 0;
    });
}

namespace {
// A test list of the subject set: the class's subject list missing gives its message and
// `missingResult`.
int16_t testList(const char* loc, const QString& subjectItem, FileInfo& fi, const char* suffix,
                 const char* missing, int16_t missingResult) {
    MessageRecord m;
    return Trapped(m, loc, trap::silent(), [&]() -> int16_t {
        requireRowDigits(subjectItem);
        if (FileMissing(fi.FullPath)) {
            say(QString::fromLatin1(missing));
            return missingResult;
        }
        descend(subjectItem, fi, {suffix});
        return 0;
    });
}
} // namespace

int16_t TestListFile(const QString& subjectItem, FileInfo& fi, int16_t type) {
    static const char* const suffix[] = {"wte.dat", "mte.dat", "exm.dat"};
    static const char* const missing[] = {"List Of Weekly Tests Not Found", "List Of Monthly Tests Not Found",
                                          "List Of Exams Not Found"};
    // A type out of the table builds nothing.
    if (type < 0 || type > 2) return 1;
    return testList("lst:10", subjectItem, fi, suffix[type], missing[type], 1);
}

int16_t MonthlyTestListFile(const QString& subjectItem, FileInfo& fi) {
    return testList("lst:11", subjectItem, fi, "mte.dat", "List Of Monthly Tests Not Found.", 0);
}

int16_t ExamListFile(const QString& subjectItem, FileInfo& fi) {
    return testList("lst:12", subjectItem, fi, "exm.dat", "List Of Examinations Not Found.", 0);
}

int16_t FindLessonsFile(const SelectionRecord& s, const QString& subjectItem, FileInfo& fi) {
    MessageRecord m;
    return Trapped(m, "lst:13", trap::box(QStringLiteral("LessonsPathNotFound")), [&]() -> int16_t {
        SubjectListFile(s, fi);
        LessonListFile(subjectItem, fi);
        if (!FileMissing(fi.FullPath)) fi.RecordLength = 100;
        return 0;
    });
}
