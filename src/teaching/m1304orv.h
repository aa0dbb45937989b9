#pragma once
// The teaching screen's routines: start times, reading a class's day, finding a period's
// question in its menu's index and handing it to the READER or its media file to a viewer, and
// the notice board. Which period is due is TeachingRun's; nothing here knows a window.
#include "dayrecord.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/appcontext.h"
#include "suite/selection.h"
#include "suite/suiterecords.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class FileList;

// "dd-mm-yyyy hh:nn:ss AM" in 25 characters, on the 12-hour dial whatever the system's format.
QString DateTimeField(const QDateTime& t);
// "CurrentTime: 09:05:20 AM   ": the field's last 14 characters.
QString CurrentTimeLine(const QDateTime& t);
// Minutes after midnight of a start time "hh:nnAM/PM" (12:30AM is 30, 01:00PM 780); nothing
// for "AVAILBL" or a text that is no time.
std::optional<int> StartMinute(const QString& startTime);
// A period counts when its status is "Y" and it has a start time.
bool SlotIsActive(const TimeTableSlot& s);
// Reads day d.DayNo of the class's time table into d; 1 after "Tavrin Table Not Found." when
// the table is missing, 1 after "Tavrin Table Cannot Be Read( <path> ): <cause>" when the day
// cannot be read. `why`: what was said, for the screen's list.
int16_t OpenClassTimeTable(FileList& opened, const QString& classItem, DayRecord& d, QString* why = nullptr);

// The selection a period names: the class item and "set.  dummysub  row" texts for the others.
SelectionRecord SlotSelection(const QString& classItem, const TimeTableSlot& s);

// "period 2 at 01:00PM, class 1. Seven, lesson 1. Verbs": which period of a class's day a
// message is about. The lesson is named from its list when it can be read, else by set and row.
QString PeriodNote(int k, const DayRecord& d, const QString& classItem);
// Period k names a subject, lesson or menu by a set and row no list has (a set below 1, a row
// outside 1..52: a record written by hand, or damaged): "the time table <path>, period k names
// no lesson (set 0, row 0)", naming the first such; empty when all three are rows of a list.
// No file is looked for from such a period.
QString PeriodNamesNothing(int k, const TimeTableSlot& s, const QString& tablePath);

// Looks q.QNo up in the selection's question index, reads its text and presents it (kind is the
// menu row, 48..52 a media menu). 0 when presented; 1 after its message when the index, the
// number, its text file or its media file is missing or can't be read, or the index is damaged:
// every failing step says why, naming the file. A missing index is named with the file looked
// for and `about` (see PeriodNote). `why`: the reason the item was not presented, naming the file
// also where the box's text is fixed ("Question No.:7 Not Found").
int16_t FindSlotQuestion(AppContext& ctx, plat::Opener opener, const SelectionRecord& s, QuestionIndexRecord& q, int16_t kind,
                         double minutes, const std::function<QString()>& about = {}, QString* why = nullptr);
// The question in the READER with its answer and count-down, or the media file to its viewer;
// 1 after its message when the index names no media file, the media folder or file is missing,
// the file can't be opened, or its viewer could not load it (the viewer's cause said), the viewer
// then showing nothing. A viewer stands over `opener` (TAVRIN), wherever the user is typing.
// `why` as for FindSlotQuestion.
int16_t ShowSlotItem(AppContext& ctx, plat::Opener opener, SelectionRecord s, const QuestionIndexRecord& q, const QuestionTextRecord& t,
                     int16_t kind, double minutes, QString* why = nullptr);
// The count-down box's text for a period of `minutes`: a whole number as it is ("25"), a part of
// a minute (a period taken up late) to the thousandth, cut and not rounded up ("0.666" for 40
// seconds), so that the count-down's 20-second steps end on the step the period ends.
QString CountdownMinutes(double minutes);
// A notice-board file (kinds 48..52) to its viewer, or a message (any other kind) to the READER
// under "NOTICE BOARD", without count-down.
int16_t ShowNoticeItem(AppContext& ctx, plat::Opener opener, const QString& text, int16_t kind, int16_t minutes);

// The notice board's items 1..5 (Audio, Doc, Message, Picture, Video).
struct NoticeItem {
    const char* caption;
    int16_t kind;
    const char* folder;    // empty for the message
    const char* proposed;
};
const NoticeItem& NoticeBoardItem(int index);
// Asks for the item's file (or message) and shows it for two minutes.
int16_t NoticeBoardClick(AppContext& ctx, plat::Opener opener, int index);

// Record 111 of the settings file: the screen's picture and its size in twips. The size is in
// the record's third and fourth spare numbers.
struct TeachPicture {
    static constexpr int16_t kRecord = 111;
    static constexpr int oHeight = 283, oWidth = 285;
    QString name;
    int16_t height = 0, width = 0;
};
// 1 when the record cannot be read (after the settings file's own report). `shown`: the record
// as read, for the screen that shows it.
int16_t ReadTeachPicture(const FileAidTable& aid, TeachPicture& p, plat::ShownRecord* shown = nullptr);
// Replaces record 111 with the name and size, every other field fresh, only while the record
// still holds what `shown` holds (another copy's picture since is not written over unless
// `overAnother`); `shown` then holds what was written. A failure shows the pop-up.
plat::ShownSave WriteTeachPicture(const FileAidTable& aid, const TeachPicture& p, plat::ShownRecord* shown = nullptr,
                                  bool overAnother = false);
// The file a stored picture name stands for: the name in the pictures folder (FOLDERS row 9)
// when it is a bare name of a file there, else the configured logo (FILE AID row 26).
QString TeachPicturePath(const TeachPicture& p, const FoldersTable& folders, const FileAidTable& fileAid);
