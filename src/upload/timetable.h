#pragma once
// A class's time table as text in the upload editor: the days of a range, each a header line
// and its 50 slot lines, written back into the class's time-table file (set 01 of the class
// chosen in the upload form). Qt Core only.
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "teaching/dayrecord.h"
#include "uploadform.h"

#include <QString>
#include <cstdint>
#include <functional>

class FileAidTable;

// The time-table file of the chosen class; false (after its message) when there is none.
bool UploadTimeTableFile(const FileAidTable& aid, const UploadForm& f, FileInfo& fi);

// The days from the chosen from-day to the chosen to-day into the emptied editor; the form
// keeps their bytes as shown.
int16_t DownloadTimeTable(const FileAidTable& aid, UploadForm& f, DayRecord& d);
// The editor's days back into the file, the whole text checked first (a refused line is named,
// nothing written); limit is the most slot lines of a day. Saved: the days are written (and a
// range not reached said); TheirsShown: another copy's save of them is on show in place of the
// text; Failed or Cancelled: nothing written, the text stays in the editor.
plat::ShownSave UploadTimeTable(const FileAidTable& aid, UploadForm& f, int16_t& limit);
// One line into d: index 0 the day's header, 1..50 slot index. 1 for an empty line or a value
// that does not fit its field or would not be read back (why says which).
int16_t ParseTimeTableLine(DayRecord& d, const QString& line, int16_t index, QString* why = nullptr);
// Days first, first + 1, ... of the file, each made by `make` (its index in the run) from the
// day as stored, written as one under the file's lock: a write cut off midway leaves every day
// old or every day new. Compared part by part (each period, each day's status, info and date:
// DayPartsAt) with what `shown` holds of them: a part only another copy changed keeps theirs;
// while parts both changed have no choice in `chosen`, nothing is written (ChangedByAnother,
// `found` naming them by day, of `table`). `now`: the days as written or to be written. Failed:
// `why` says why.
plat::ShownSave PutDayRecord(const FileInfo& fi, int first, int count, const std::function<void(DayRecord&, int)>& make,
                             const plat::ShownRecord& shown, const QString& table, const QList<plat::BothChanged>& chosen,
                             QList<plat::BothChanged>& found, QByteArray& now, QString& why);
