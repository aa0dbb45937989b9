#pragma once
// Routines of the password utility: its catalog lookup, its file test and the copy of a new
// password into the access-password field of record 78 of the settings file.
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"

#include <QString>
#include <cstdint>

// The utility's caption, which every one of its message boxes carries.
inline constexpr const char* kPwdProgramTitle = "tornquil";
// An OK box captioned with the utility's title.
int16_t SayPwd(const QString& text);

// Catalog slots 0..20 as FileCatalog has them, without looking at the disk: 0 for every slot
// (a slot without a file gives an empty path and length 0); another index shows
// "POP_FILE_DATA:ERROR", keeps the path and length, and gives 1.
int16_t PasswordCatalog(FileInfo& fi);

// The main program's file test serves the utility as it is.
inline int16_t PwdFileMissing(const QString& path) { return FileMissing(path); }

// Writes `password` (blank-padded to 24) into bytes 172..195 of record 78 of the settings file
// of catalog slot 1; every other byte of the file stays. A missing settings file is not made.
// 0 written, 1 failure, without a message.
uint8_t SyncLoginPassword(const QString& password);
