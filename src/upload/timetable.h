#pragma once
// A class's time table as text in the upload editor: the days of a range, each a header line
// and its 50 slot lines, written back into the class's time-table file (set 01 of the class
// chosen in the upload form). Qt Core only.
#include "teaching/dayrecord.h"
#include "uploadform.h"

#include <QString>
#include <cstdint>

class FileAidTable;

// The time-table file of the chosen class; false (after its message) when there is none.
bool UploadTimeTableFile(const FileAidTable& aid, const UploadForm& f, FileInfo& fi);

// The days from the chosen from-day to the chosen to-day into the emptied editor.
int16_t DownloadTimeTable(const FileAidTable& aid, UploadForm& f, DayRecord& d);
// The editor's days back into the file, the whole text checked first; limit is the most slot
// lines of a day.
int16_t UploadTimeTable(const FileAidTable& aid, UploadForm& f, int16_t& limit);
// One line into d: index 0 the day's header, 1..50 slot index. 1 for an empty line or a number
// that does not fit its field (why says which).
int16_t ParseTimeTableLine(DayRecord& d, const QString& line, int16_t index, QString* why = nullptr);
uint8_t PutDayRecord(const FileInfo& fi, const DayRecord& d);
