#pragma once
// Filling a list form's rows from its list file and writing the edited names back: row i of
// the form is record i of the list. Only rows 1 to 52 (48 monthly tests) are read and
// written; sets appended from record 53 on never show here and a save leaves them alone.
#include "lists/listrecords.h"
#include "lists/listviews.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "suite/types.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

// Loaders: the trimmed name of record i becomes the caption of check box i and the text of
// edit box i. A missing file gives its message and 0, with no box changed.
int16_t LoadClassList(ListRowsView& form);
int16_t ShowClassSubjects(FileInfo& fi, ListRowsView& form);
int16_t LoadLessonList(FileInfo& fi, ListRowsView& form);
int16_t LoadMenuList(FileInfo& fi, ListRowsView& form);
int16_t LoadExamList(FileInfo& fi, ListRowsView& form);
int16_t LoadWeeklyTestList(FileInfo& fi, ListRowsView& form);
int16_t LoadMonthlyTestList(FileInfo& fi, ListRowsView& form);

// Savers: record i gets row i, parent row i and the trimmed text of edit box i as its name;
// every other byte stays. The caption takes the name and the edit box is hidden. The weekly
// tests also store each row's tick as its selected flag. A name the field cannot keep is
// refused with its row named, before anything is written: 1, and no box changes.
int16_t SaveClassList(ListRowsView& form);
int16_t SaveSubjectList(FileInfo& fi, ListRowsView& form);
int16_t SaveLessonList(FileInfo& fi, ListRowsView& form);
int16_t SaveMenuList(FileInfo& fi, ListRowsView& form);
int16_t SaveExamList(FileInfo& fi, ListRowsView& form);
int16_t SaveWeeklyTestList(FileInfo& fi, ListRowsView& form);
int16_t SaveMonthlyTestList(FileInfo& fi, ListRowsView& form);

// The saves of lists kept apart from these (the regional languages, the added abbreviations):
// `build` makes the list's records from `firstRow` on as the save writes them, from the file as
// it is now (held under its lock), and they go over the file only while it still holds the
// names the form showed. Another copy's save of a name since then asks (`what`: "The list of
// regional languages", plat::saveOverAnother): Yes puts theirs on the form through `showTheirs`,
// No writes ours over them, Cancel writes nothing. A form never shown from the file is written
// as it stands. Only the field the form `owned` (offset, length) is compared; the rest of each
// record is the routines' own. Failures go through the caller's trap.
plat::ShownSave SaveOverShownRows(const QString& path, int recordLength, int firstRow, ListRowsView& form, const QString& what,
                                  const std::function<QByteArray(plat::RecordFile&)>& build,
                                  const std::function<void(const QByteArray&)>& showTheirs,
                                  std::pair<int, int> owned = {ListHead::oName, ListHead::wName});
