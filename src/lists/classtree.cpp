#include "classtree.h"

#include "itemtext.h"
#include "listrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "treerecords.h"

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
void requireRowDigits(const BookItem& item) {
    if (!item.RowDigits) fail(QStringLiteral("No row in \"%1\"").arg(item.Text));
}

SubjectListRecord readSubjectRecord(const QString& path, int16_t row) {
    RecordFile f;
    QByteArray b;
    if (row < 1 || !f.open(path, SubjectListRecord::kLength) || !f.read(row, b)) fail(f.error());
    return SubjectListRecord::decode(b);
}

struct Level {
    const char* loc;
    const char* suffix;
    bool menuCode = false;      // the menu code at offset 88 instead of the folder code
    bool setItemIndex = true;   // copy the parent row into ItemIndex
    bool direct = false;        // the set folder lies directly in the parent set folder
    bool makeFolder = false;    // make the new set folder
    bool rowDigits = false;     // the item must end in row digits
    const char* missing = nullptr;  // said when the parent list is missing
    int16_t missingResult = 1;      // and the builder's result then
};

// One level down from the list named in fi: read the item's record, and give the level's set
// folder and file.
FileInfo descend(const BookItem& item, FileInfo fi, const Level& level) {
    const SubjectListRecord r = readSubjectRecord(trimBlanks(fi.FullPath), item.Row);
    const QString code = safeCode(level.menuCode ? r.MenuCode : r.FolderCode);
    const QString folderCode = QStringLiteral("\\") + code;
    const QString setName = QStringLiteral("\\") + TwoDigits(item.Set) + code;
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
    return fi;
}

// The class set folder's subject list or time table, starting from fi.
FileInfo classLevel(const ClassPlace& cls, FileInfo fi, bool timeTable) {
    const QString code = trimBlanks(cls.Code);
    const QString classCode = code.mid(2);
    if (!isSafeName(code) || !isSafeName(classCode)) fail(QStringLiteral("No class code"));
    const QString drive = usableDrive(trimBlanks(cls.Drive));
    const QString suffix = timeTable ? QStringLiteral("orj.dat") : QStringLiteral("subs.dat");
    fi.CatalogIndex = timeTable ? 14 : 13;
    PopFileData(fi);
    fi.Folder = drive + trimBlanks(fi.FullPath) + u'\\' + classCode + u'\\' + code;
    fi.FullPath = fi.Folder + u'\\' + code + suffix;
    fi.FolderCode = QStringLiteral("\\") + classCode;
    fi.SetName = QStringLiteral("\\") + code;
    fi.FileName = QStringLiteral("\\") + code + suffix;
    return fi;
}

// A builder's answer: the given builder's result and, when it went down, the level's list.
struct Built {
    int16_t result = 0;
    std::optional<FileInfo> list;
};

// The given builders' contract: fi names the level's list only when the builder got there.
int16_t applied(const Built& b, FileInfo& fi) {
    if (b.list) fi = *b.list;
    return b.result;
}

int16_t classRecord(const BookItem& cls, QString& code, QString& drive) {
    return Trapped("lst:02", trap::silent(), [&]() -> int16_t {
        const QString path = QString::fromLatin1(kClassListPath);
        if (FileMissing(path)) {
            say(QStringLiteral("Classes File Not Found"));
            return 0;
        }
        RecordFile f;
        QByteArray b;
        if (cls.Row < 1 || !f.open(path, ListRecord::kLength) || !f.read(cls.Row, b)) fail(f.error());
        f.close();
        const ListRecord r = ListRecord::decode(b);
        drive = trimField(r.Drive);
        QString prefix = leftStr(cls.Text, 2);
        if (trimBlanks(prefix).endsWith(u'.')) prefix = QStringLiteral("0") + leftStr(cls.Text, 1);
        code = trimBlanks(trimBlanks(prefix) + trimField(r.Code));
        return 0;
    });
}

Built subjectList(const ClassPlace& cls, const FileInfo& from) {
    Built b;
    MessageRecord m;
    b.result = Trapped(m, "lst:04", trap::silent(), [&]() -> int16_t {
        b.list = classLevel(cls, from, false);
        return FileMissing(b.list->FullPath) ? 1 : 0;
    });
    return b;
}

// One level down under the builder's trap; a missing parent list gives the level's message
// and result.
Built down(const BookItem& item, const FileInfo& parent, const Level& level) {
    Built b;
    MessageRecord m;
    b.result = Trapped(m, level.loc, trap::silent(), [&]() -> int16_t {
        if (level.rowDigits) requireRowDigits(item);
        if (FileMissing(parent.FullPath)) {
            if (level.missing) say(QString::fromLatin1(level.missing));
            return level.missingResult;
        }
        b.list = descend(item, parent, level);
        return 0;
    });
    return b;
}

Built lessonList(const BookItem& subject, const FileInfo& subjects) {
    return down(subject, subjects,
                {.loc = "lst:07", .suffix = "les.dat", .rowDigits = true,
                 .missing = "Subjects File Not Found.Make Default File?", .missingResult = 0});
}

Built menuList(const BookItem& lesson, const FileInfo& lessons) {
    return down(lesson, lessons, {.loc = "lst:08", .suffix = "menu.dat", .makeFolder = true});
}

Built questionIndex(const BookItem& menu, const FileInfo& menus) {
    return down(menu, menus,
                {.loc = "lst:09", .suffix = ".dat", .menuCode = true, .setItemIndex = false, .direct = true});
}

// A test list of the subject set.
Built testList(const char* loc, const BookItem& subject, const FileInfo& subjects, const char* suffix,
               const char* missing, int16_t missingResult) {
    return down(subject, subjects,
                {.loc = loc, .suffix = suffix, .rowDigits = true, .missing = missing, .missingResult = missingResult});
}

struct TestKind {
    const char* suffix;
    const char* missing;
};
constexpr TestKind kTestKinds[] = {{"wte.dat", "List Of Weekly Tests Not Found"},
                                   {"mte.dat", "List Of Monthly Tests Not Found"},
                                   {"exm.dat", "List Of Exams Not Found"}};

// A type out of the table builds nothing.
Built typedTestList(const BookItem& subject, const FileInfo& subjects, int16_t type) {
    if (type < 0 || type > 2) return {1, std::nullopt};
    return testList("lst:10", subject, subjects, kTestKinds[type].suffix, kTestKinds[type].missing, 1);
}

Built monthlyTestList(const BookItem& subject, const FileInfo& subjects) {
    return testList("lst:11", subject, subjects, "mte.dat", "List Of Monthly Tests Not Found.", 0);
}

Built examList(const BookItem& subject, const FileInfo& subjects) {
    return testList("lst:12", subject, subjects, "exm.dat", "List Of Examinations Not Found.", 0);
}
} // namespace

int32_t NextFreeFile() { return 1; }

int16_t GetBookSelection(SelectionRecord& s, const SelectionModel& chosen) {
    return Trapped("lst:01", trap::silent(), [&]() -> int16_t {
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
    return classRecord(BookItem::from(classItem), code, drive);
}

ClassPlace ReadClassPlace(const BookItem& cls) {
    ClassPlace p;
    classRecord(cls, p.Code, p.Drive);
    return p;
}

int16_t GetClassName(int16_t row, QString& name) {
    return Trapped("lst:03", trap::silent(), [&]() -> int16_t {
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
    return applied(subjectList(ReadClassPlace(BookItem::from(classItem)), fi), fi);
}

int16_t SubjectListFile(const SelectionRecord& s, FileInfo& fi) { return SubjectListFile(s.Class, fi); }

int16_t TimeTableFile(const QString& classItem, FileInfo& fi) {
    // With no class in use there is no class list to find the class's code in: said in one box.
    if (FileMissing(QString::fromLatin1(kClassListPath))) {
        say(QStringLiteral("TavrinTimeTableNotFound: No class is in use yet (the class list %1 is missing), so no class "
                           "has a time table. Put the class into use in E-BOOKS (Class: Add/Remove) first.")
                .arg(QLatin1String(kClassListPath)));
        return 1;
    }
    const ClassPlace cls = ReadClassPlace(BookItem::from(classItem));
    return Trapped("lst:05", trap::box(QStringLiteral("TavrinTimeTableNotFound")), [&]() -> int16_t {
        fi = classLevel(cls, fi, true);
        if (!FileMissing(fi.FullPath)) return 0;
        say(QStringLiteral("TavrinTimeTableNotFound( %1 )").arg(trimBlanks(fi.FullPath)));
        return 1;
    });
}

int16_t TimeTableFile(const SelectionRecord& s, FileInfo& fi) { return TimeTableFile(s.Class, fi); }

int16_t ReadTimeTableRecord(FileInfo& fi, QByteArray& day) {
    return Trapped("lst:06", trap::silent(), [&]() -> int16_t {
        fi.FileNumber = NextFreeFile();
        const QString path = trimBlanks(fi.FullPath);
        if (FileMissing(path)) fail();  // reading never makes a time table
        const int16_t n = TimeTableDayRecord::decode(day).DayNo;
        RecordFile f;
        QByteArray b;
        if (n < 1 || !f.open(path, fi.RecordLength) || !f.read(n, b)) fail(f.error());
        day = b;
        return 0;
    });
}

int16_t LessonListFile(const QString& subjectItem, FileInfo& fi) {
    return applied(lessonList(BookItem::from(subjectItem), fi), fi);
}

int16_t MenuListFile(const QString& lessonItem, FileInfo& fi) {
    return applied(menuList(BookItem::from(lessonItem), fi), fi);
}

int16_t QuestionIndexFile(const QString& menuItem, FileInfo& fi) {
    // The record length and file number are named even when no index is reached.
    fi.RecordLength = 100;
    fi.FileNumber = NextFreeFile();
    return applied(questionIndex(BookItem::from(menuItem), fi), fi);
}

int16_t TestListFile(const QString& subjectItem, FileInfo& fi, int16_t type) {
    return applied(typedTestList(BookItem::from(subjectItem), fi, type), fi);
}

int16_t MonthlyTestListFile(const QString& subjectItem, FileInfo& fi) {
    return applied(monthlyTestList(BookItem::from(subjectItem), fi), fi);
}

int16_t ExamListFile(const QString& subjectItem, FileInfo& fi) {
    return applied(examList(BookItem::from(subjectItem), fi), fi);
}

int16_t FindLessonsFile(const SelectionRecord& s, const QString& subjectItem, FileInfo& fi) {
    return Trapped("lst:13", trap::box(QStringLiteral("LessonsPathNotFound")), [&]() -> int16_t {
        SubjectListFile(s, fi);
        // The subject list must not stand in for the lessons of a subject that names no row.
        const std::optional<FileInfo> lessons = LessonListOf(BookItem::from(subjectItem), fi);
        if (!lessons) {
            fi.FullPath.clear();
            return 1;
        }
        fi = *lessons;
        if (!FileMissing(fi.FullPath)) fi.RecordLength = 100;
        return 0;
    });
}

std::optional<FileInfo> SubjectListOf(const ClassPlace& cls) { return subjectList(cls, FileInfo{}).list; }
std::optional<FileInfo> LessonListOf(const BookItem& subject, const FileInfo& subjects) {
    return lessonList(subject, subjects).list;
}
std::optional<FileInfo> MenuListOf(const BookItem& lesson, const FileInfo& lessons) {
    return menuList(lesson, lessons).list;
}
std::optional<FileInfo> QuestionIndexOf(const BookItem& menu, const FileInfo& menus) {
    return questionIndex(menu, menus).list;
}
std::optional<FileInfo> TestListOf(const BookItem& subject, const FileInfo& subjects, int16_t type) {
    return typedTestList(subject, subjects, type).list;
}
std::optional<FileInfo> MonthlyTestListOf(const BookItem& subject, const FileInfo& subjects) {
    return monthlyTestList(subject, subjects).list;
}
std::optional<FileInfo> ExamListOf(const BookItem& subject, const FileInfo& subjects) {
    return examList(subject, subjects).list;
}
