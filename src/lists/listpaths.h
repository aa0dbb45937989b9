#pragma once
// The list of one level of the class data tree for a chosen path, built with the typed path
// builders: nothing when a builder cannot go down to the level (no class set, a parent list
// missing, an item without a row), so that no routine reads or writes the parent list in the
// place of the level's own.
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "suite/types.h"

#include <optional>

// List levels as the list forms number them.
enum ListLevel : int { kClasses = 1, kSubjects = 2, kLessons = 3, kMenus = 4 };

// The list of a level (the class list for level 1); it may still be missing. The class
// record is read once here, or taken as read already.
std::optional<FileInfo> BuildLevelList(int level, const BookPath& path);
std::optional<FileInfo> BuildLevelList(int level, const BookPath& path, const ClassPlace& cls);
