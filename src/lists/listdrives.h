#pragma once
// The drives of rows 1 to 52 of the class, subject and lesson lists, shown in and saved from
// the edit boxes of their list forms. Only a class's drive is used for paths: its data tree
// lies under <drive>\quenbar\dba\cls.
#include "listviews.h"

#include <QString>
#include <cstdint>

int16_t OpenClassDrives(ListRowsView& classesForm);
int16_t OpenSubjectDrives(ListRowsView& subjectsForm);
int16_t OpenLessonDrives(ListRowsView& lessonsForm);
// A save is refused whole, with nothing written, when any row's box holds anything but a
// letter followed by ":", or (classes) a drive with no folder under the drives root.
int16_t SaveClassDrives(ListRowsView& classesForm);
int16_t SaveSubjectDrives(ListRowsView& subjectsForm);
int16_t SaveLessonDrives(ListRowsView& lessonsForm);

// "D:" and "d:" pass; anything else ("", "D", "D:\", "1:") does not.
bool IsDriveText(const QString& text);
