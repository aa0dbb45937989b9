/*
 * Finds the list file for one level by working down from the class: subjects come from the class
 * place, lessons from the subject list, menus from the lesson list. An empty result at one step
 * ends the descent.
 */
#include "listpaths.h"

std::optional<FileInfo> BuildLevelList(int level, const BookPath& path) {
    // Only levels 2 to 4 read the class record; an unknown level gets an empty place and then
    // nullopt.
    const bool belowClasses = level >= kSubjects && level <= kMenus;
    return BuildLevelList(level, path, belowClasses ? ReadClassPlace(path.Class) : ClassPlace{});
}

std::optional<FileInfo> BuildLevelList(int level, const BookPath& path, const ClassPlace& cls) {
    switch (level) {
    case kClasses: {
        FileInfo fi;
        fi.FullPath = QString::fromLatin1(kClassListPath);
        fi.FileName = QStringLiteral("\\classv1.dat");
        fi.RecordLength = 100;
        return fi;
    }
    case kSubjects: return SubjectListOf(cls);
    case kLessons: {
        const std::optional<FileInfo> subjects = SubjectListOf(cls);
        if (!subjects) return std::nullopt;
        return LessonListOf(path.Subject, *subjects);
    }
    case kMenus: {
        const std::optional<FileInfo> lessons = BuildLevelList(kLessons, path, cls);
        if (!lessons) return std::nullopt;
        return MenuListOf(path.Lesson, *lessons);
    }
    default: return std::nullopt;
    }
}
