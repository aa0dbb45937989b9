#pragma once
// The list of one level of the class data tree, built from the chosen item texts with the
// path builders. A builder that cannot go down a level (the item names no row, the parent
// list is missing) leaves the FileInfo naming the list above; these say so instead, so that
// no routine reads or writes the parent list in the place of the level's own.
#include "lists/classtree.h"
#include "suite/types.h"

#include <QString>

// List levels as the list forms number them.
enum ListLevel : int { kClasses = 1, kSubjects = 2, kLessons = 3, kMenus = 4 };

// True when fi names the level's list (which may still be missing).
bool BuildSubjectList(const QString& classItem, FileInfo& fi);
bool BuildLessonList(const QString& classItem, const QString& subjectItem, FileInfo& fi);
bool BuildMenuList(const QString& classItem, const QString& subjectItem, const QString& lessonItem, FileInfo& fi);
// type 0 weekly, 1 monthly, 2 examinations, through the given builder's result.
bool IsTestListPath(const FileInfo& fi, int16_t type);
// The list of a level for a selection; the class list for level 1.
bool BuildLevelList(int level, const SelectionRecord& sel, FileInfo& fi);
