/*
 * Goes down from class to subject, lesson and menu list, each step rewriting the FileInfo of the
 * step above and then checking its name. The first failed step returns false and leaves fi unfit
 * for use. BuildLevelList chooses the depth.
 */
#include "listpaths.h"

#include "platform/vbtext.h"
#include "suite/mcommod1.h"

using namespace plat;

namespace {
// Path and name must agree: a FileName still ending in subs.dat fails the les.dat test.
bool names(const FileInfo& fi, const char* suffix) {
    return fi.FileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive) &&
           trimBlanks(fi.FullPath).endsWith(fi.FileName, Qt::CaseInsensitive);
}
} // namespace

bool BuildSubjectList(const QString& classItem, FileInfo& fi) {
    SubjectListFile(classItem, fi);
    return names(fi, "subs.dat");
}

bool BuildLessonList(const QString& classItem, const QString& subjectItem, FileInfo& fi) {
    if (!BuildSubjectList(classItem, fi)) return false;
    LessonListFile(subjectItem, fi);
    return names(fi, "les.dat");
}

bool BuildMenuList(const QString& classItem, const QString& subjectItem, const QString& lessonItem, FileInfo& fi) {
    if (!BuildLessonList(classItem, subjectItem, fi)) return false;
    // The name test passes for an absent file too, so the lesson list is looked for before going
    // below it.
    if (FileMissing(fi.FullPath)) return false;
    MenuListFile(lessonItem, fi);
    return names(fi, "menu.dat");
}

bool IsTestListPath(const FileInfo& fi, int16_t type) {
    static const char* const suffix[] = {"wte.dat", "mte.dat", "exm.dat"};
    // Keeps the index inside suffix: 1 picks mte.dat, 3 is refused.
    if (type < 0 || type > 2) return false;
    return names(fi, suffix[type]);
}

bool BuildLevelList(int level, const SelectionRecord& sel, FileInfo& fi) {
    switch (level) {
    case kClasses:
        fi.FullPath = QString::fromLatin1(kClassListPath);
        fi.FileName = QStringLiteral("\\classv1.dat");
        fi.RecordLength = 100;
        return true;
    case kSubjects: return BuildSubjectList(sel.Class, fi);
    case kLessons: return BuildLessonList(sel.Class, sel.Subject, fi);
    case kMenus: return BuildMenuList(sel.Class, sel.Subject, sel.Lesson, fi);
    default: return false;
    }
}
