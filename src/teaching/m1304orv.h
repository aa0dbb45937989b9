#pragma once
// The period clock of the teaching screen and the presenting of a period's item: which period
// of the loaded day is due, reading a class's day, finding a period's question in its menu's
// index and handing it to the READER or its media file to a viewer, and the notice board.
// The screen's controls are reached through ClockBoxes; nothing here knows a window.
#include "dayrecord.h"
#include "suite/selection.h"
#include "suite/suiterecords.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

// The run state of one teaching screen.
struct TeachRunState {
    int16_t PeriodDue = 0;      // the period under test fell due; the tick hands it on
    int16_t PeriodNo = 0;       // the period under test, 1..50; 51: the day is over
    int16_t DayLoaded = 0;      // a tick has loaded (or tried to load) the day
    int16_t PeriodRunning = 0;  // from the tick a period fell due until its minutes run out
    int32_t SecondsLeft = 0;    // of the running period
    int16_t BlinkPhase = 0;     // of the title, 0 or 1
};

// What the clock reads and writes of the screen: the current-time line and the demand box.
class ClockBoxes {
public:
    virtual ~ClockBoxes() = default;
    virtual void setCurrentTime(const QString& line) = 0;
    virtual QString demandText() const = 0;
    // Empties and hides the demand box once its demand was tested.
    virtual void clearDemand() = 0;
};

inline constexpr int kDayOver = DayRecord::kPeriods + 1;  // the period after the last
inline constexpr int kTickSeconds = 20;

// "dd-mm-yyyy hh:nn:ss AM" in 25 characters, on the 12-hour dial whatever the system's format.
QString DateTimeField(const QDateTime& t);
// "CurrentTime: 09:05:20 AM   ": the field's last 14 characters.
QString CurrentTimeLine(const QDateTime& t);
// Minutes after midnight of a start time "hh:nnAM/PM" (12:30AM is 30, 01:00PM 780); nothing
// for "AVAILBL" or a text that is no time.
std::optional<int> StartMinute(const QString& startTime);
// A period counts when its status is "Y" and it has a start time.
bool SlotIsActive(const TimeTableSlot& s);
// The period after `lastPresented` that is to be tested: inactive periods are passed over, and
// so is a due period whose next active period is due too. kDayOver when none is left.
int NextPeriodToTest(int lastPresented, const DayRecord& d, const QTime& now);
// The active period after k (kDayOver when none).
int NextActivePeriod(int k, const DayRecord& d);

// Writes the current-time line and sets st.PeriodDue when period k is due: by the demand's
// time when the demand box holds one (the box is then emptied), else once the clock has
// reached the start time. An inactive period is never due. 0; "Error:Time" for k out of 1..50.
int16_t IsSlotTimeNow(int16_t k, TeachRunState& st, const DayRecord& d, ClockBoxes& boxes);
// Reads day d.DayNo of the class's time table into d; 1 after "Tavrin Table Not Found." when
// the table is missing, 1 without a word when the day cannot be read.
int16_t OpenClassTimeTable(const QString& classItem, DayRecord& d);

// The selection a period names: the class item and "set.  dummysub  row" texts for the others.
SelectionRecord SlotSelection(const QString& classItem, const TimeTableSlot& s);

// Looks q.QNo up in the selection's question index, reads its text and presents it (kind is the
// menu row, 48..52 a media menu). 0 when presented; 1 after its message when the index, the
// number or its text file is missing, or on a read error.
int16_t FindSlotQuestion(const SelectionRecord& s, QuestionIndexRecord& q, int16_t kind, int16_t minutes);
// The question in the READER with its answer and count-down, or the media file to its viewer.
int16_t ShowSlotItem(SelectionRecord s, const QuestionIndexRecord& q, const QuestionTextRecord& t, int16_t kind,
                     int16_t minutes);
// A notice-board file (kinds 48..52) to its viewer, or a message (any other kind) to the READER
// under "NOTICE BOARD", without count-down.
int16_t ShowNoticeItem(const QString& text, int16_t kind, int16_t minutes);

// The notice board's items 1..5 (Audio, Doc, Message, Picture, Video).
struct NoticeItem {
    const char* caption;
    int16_t kind;
    const char* folder;    // empty for the message
    const char* proposed;
};
const NoticeItem& NoticeBoardItem(int index);
// Asks for the item's file (or message) and shows it for two minutes.
int16_t NoticeBoardClick(int index);

// Record 111 of the settings file: the screen's picture and its size in twips. The size is in
// the record's third and fourth spare numbers.
struct TeachPicture {
    static constexpr int16_t kRecord = 111;
    static constexpr int oHeight = 283, oWidth = 285;
    QString name;
    int16_t height = 0, width = 0;
};
// 1 when the record cannot be read (after the settings file's own report).
int16_t ReadTeachPicture(TeachPicture& p);
// Replaces record 111 with the name and size, every other field fresh.
int16_t WriteTeachPicture(const TeachPicture& p);
// The file a stored picture name stands for: the name in the pictures folder (FOLDERS row 9)
// when it is a bare name of a file there, else the configured logo (FILE AID row 26).
QString TeachPicturePath(const TeachPicture& p);
