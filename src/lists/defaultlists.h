#pragma once
// The default list files in C:\quenbar\dba\fat\ and their copies into the class data tree:
// the class list (also the live list of classes), the subject, lesson and question-menu
// templates, the weekly-test, monthly-test and examination templates, and the dictionary's
// abbreviations, whose rows 53 to 60 the user names.
#include "listrecords.h"
#include "listviews.h"
#include "platform/savequestion.h"
#include "suite/types.h"

#include <cstdint>

class FileAidTable;

namespace deflist {
inline constexpr const char* kClasses = "C:\\quenbar\\dba\\fat\\classv1.dat";
inline constexpr const char* kSubjects = "C:\\quenbar\\dba\\fat\\subjecv1.dat";
inline constexpr const char* kLessons = "C:\\quenbar\\dba\\fat\\lessonv1.dat";
inline constexpr const char* kMenus = "C:\\quenbar\\dba\\fat\\qsmenuv1.dat";
inline constexpr const char* kWeeklyTests = "C:\\quenbar\\dba\\fat\\wtestsv1.dat";
inline constexpr const char* kMonthlyTests = "C:\\quenbar\\dba\\fat\\mtestsv1.dat";
inline constexpr const char* kExams = "C:\\quenbar\\dba\\fat\\examssv1.dat";
inline constexpr const char* kAbbreviations = "C:\\quenbar\\dba\\fat\\abbreviat.dat";
constexpr int kRecordLength = 100;
constexpr int kRows = 52;
constexpr int kMonthlyRows = 48;
constexpr int kAbbreviationRows = 60;
constexpr int kFirstUserAbbreviation = 53;
}

// Makes classv1.dat when it is missing, then shows rows 1 to 52 in the class list form.
int16_t MakeDefaultClasses(ListRowsView& classesForm);
// Each asks before it makes its missing template; 0 also when nothing was made.
int16_t MakeDefaultExams();
int16_t MakeDefaultWeeklyTests();
int16_t MakeDefaultMonthlyTests();
// The same for the template at `file` (deflist::kExams, kWeeklyTests or kMonthlyTests), made
// unasked and unannounced; a failure is said, with its cause.
int16_t MakeDefaultTestList(const char* file);
// Write their rows whether or not the file exists.
int16_t MakeDefaultAbbreviations();
int16_t MakeDefaultSubjects();
int16_t MakeDefaultLessons();
int16_t MakeDefaultMenu();

// Copy one template row into the caller's record (bytes 0 to 77; the menu reader 0 to 97).
int16_t GetDefaultLesson(int16_t row, SubjectListRecord& r);
int16_t GetDefaultWeeklyTest(int16_t row, SubjectListRecord& r);
// The monthly tests and exams templates are read in records of FILE AID row 5's length.
int16_t GetDefaultMonthlyTest(const FileAidTable& aid, int16_t row, SubjectListRecord& r);
int16_t GetDefaultExam(const FileAidTable& aid, int16_t row, SubjectListRecord& r);
int16_t GetDefaultMenuItem(int16_t row, SubjectListRecord& r);

// Copy a template into the list that fi names (a path builder filled it).
int16_t CopyDefaultSubjects(FileInfo& fi);
int16_t CopyDefaultLessons(FileInfo& fi);
int16_t CopyDefaultWeeklyTests(FileInfo& fi);
int16_t CopyDefaultMonthlyTests(const FileAidTable& aid, FileInfo& fi);
int16_t CopyDefaultExams(const FileAidTable& aid, FileInfo& fi);
int16_t CopyDefaultMenu(FileInfo& fi);

// The abbreviations form: rows 1 to 60 with the meaning as caption and text and the
// abbreviation as tool tip; Save stores the user's names of rows 53 to 60.
int16_t LoadAbbreviationList(FileInfo& fi, ListRowsView& abbreviationsForm);
// Another copy's save since they were shown asks the two-copies question; a failure is Failed.
plat::ShownSave SaveExtraAbbreviations(ListRowsView& abbreviationsForm);
