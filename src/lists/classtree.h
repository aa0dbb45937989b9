#pragma once
// Path builders of the class data tree. Everything a class keeps lies under
// <drive>\quenbar\dba\cls, the drive being that of the class's own record in classv1.dat:
//   <cc>\<nn><cc>\<nn><cc>subs.dat, <nn><cc>orj.dat               class set folder
//   ...\<sub>\<ss><sub>\<ss><sub>les.dat, wte.dat, mte.dat, exm.dat subject set folder
//   ...\<les>\<ll><les>\<ll><les>menu.dat                          lesson set folder
//   ...\<mm><mnu>\<mm><mnu>.dat                                    menu set folder (question index)
// Each builder reads one list record for its level's code and leaves the next level's start
// in the same FileInfo. One that cannot go down a level leaves the FileInfo naming the list
// above; the typed builders below answer nothing instead.
#include "bookpath.h"
#include "listviews.h"
#include "suite/selection.h"
#include "suite/selectionmodel.h"
#include "suite/types.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The class list the data tree is found through.
inline constexpr const char* kClassListPath = "C:\\quenbar\\dba\\fat\\classv1.dat";

// No file is kept open between calls, so the next free file number is always the first.
int32_t NextFreeFile();

// The class, subject, lesson and menu chosen in the e-books boxes; 1 with "Enter Class" when no class is.
int16_t GetBookSelection(SelectionRecord& s, const SelectionModel& chosen);
// code: two-digit set followed by the class's code ("01c01"); drive: the record's drive.
int16_t GetClassRecord(const QString& classItem, QString& code, QString& drive);
int16_t GetClassName(int16_t row, QString& name);

int16_t SubjectListFile(const QString& classItem, FileInfo& fi);
int16_t SubjectListFile(const SelectionRecord& s, FileInfo& fi);
int16_t TimeTableFile(const QString& classItem, FileInfo& fi);
int16_t TimeTableFile(const SelectionRecord& s, FileInfo& fi);
// day: a whole day record; its first field (16-bit day number) picks the record read into it.
int16_t ReadTimeTableRecord(FileInfo& fi, QByteArray& day);

int16_t LessonListFile(const QString& subjectItem, FileInfo& fi);
int16_t MenuListFile(const QString& lessonItem, FileInfo& fi);
int16_t QuestionIndexFile(const QString& menuItem, FileInfo& fi);
// type 0 weekly tests, 1 monthly tests, 2 examinations.
int16_t TestListFile(const QString& subjectItem, FileInfo& fi, int16_t type);
int16_t MonthlyTestListFile(const QString& subjectItem, FileInfo& fi);
int16_t ExamListFile(const QString& subjectItem, FileInfo& fi);
// 1 with no path in fi when no lessons list is reached ("Add/Remove", an item without a row).
int16_t FindLessonsFile(const SelectionRecord& s, const QString& subjectItem, FileInfo& fi);

// The class record as the data tree needs it, read once for an operation.
struct ClassPlace {
    QString Code;   // the set and the class's code ("01c01"); empty when the record gave none
    QString Drive;  // the record's drive, trimmed
};
// GetClassRecord's reading, with its message when the class list is missing.
ClassPlace ReadClassPlace(const BookItem& cls);

// Typed builders: the list one level below the given list, or nothing when the builder could
// not go down (no usable class code or drive, the parent list missing, an item without a row,
// an unusable code). Their messages are those of the builders above; a list given may still
// be missing.
std::optional<FileInfo> SubjectListOf(const ClassPlace& cls);
std::optional<FileInfo> LessonListOf(const BookItem& subject, const FileInfo& subjects);
std::optional<FileInfo> MenuListOf(const BookItem& lesson, const FileInfo& lessons);
std::optional<FileInfo> QuestionIndexOf(const BookItem& menu, const FileInfo& menus);
std::optional<FileInfo> TestListOf(const BookItem& subject, const FileInfo& subjects, int16_t type);
std::optional<FileInfo> MonthlyTestListOf(const BookItem& subject, const FileInfo& subjects);
std::optional<FileInfo> ExamListOf(const BookItem& subject, const FileInfo& subjects);
