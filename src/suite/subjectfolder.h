#pragma once
// Subject names as folder names: settings record 96 keeps 13 names of 15 characters.
#include <QString>
#include <cstdint>

class FileAidTable;

// 0 with name set to subject's 15 characters (blanks kept); 1 for a number outside 1 to 13, a
// name that is not a bare folder name, or an unreadable settings file (name unchanged).
int16_t GetSubjectFolder(const FileAidTable& aid, QString& name, int16_t subject);
