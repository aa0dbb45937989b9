#pragma once
// The fixed number-to-code tables: question menus, classes, examinations, monthly and weekly
// tests, subjects, lessons, abbreviations, question headings, and the class folder codes.
#include "types.h"

#include <QString>
#include <cstdint>

int16_t GetMenuName(int16_t n, QString& code, QString& name);
int16_t GetClassCode(int16_t n, QString& code, QString& name);
int16_t GetExamSetCode(int16_t n, QString& code, QString& name);
int16_t GetMonthlyTestCode(int16_t n, QString& code, QString& name);
int16_t GetWeeklyTestCode(int16_t n, QString& code, QString& name);
int16_t GetSubjectCode(int16_t n, QString& code, QString& name);
int16_t GetLessonCode(int16_t n, QString& code, QString& name);
int16_t GetAbbreviation(int16_t n, QString& abbreviation, QString& meaning);
int16_t GetQuestionHeading(int32_t n, QString& heading, QString& instruction);
// Reads fi.ItemIndex (1..24) and sets fi.FolderCode; 1 (after a message) for any other index.
int16_t GetClassFolder(FileInfo& fi);
