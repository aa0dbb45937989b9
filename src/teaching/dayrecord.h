#pragma once
// One day of a class time table: 50 periods, each naming a question of a menu set by the set
// numbers and list rows of its class, subject, lesson and menu. A class set keeps 366 days in
// <nn><cc>orj.dat, record n (2000 bytes) holding day n of a fixed leap-year calendar. Only the
// first 1706 bytes carry the day; the rest of the record is kept as it was read.
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/selection.h"
#include "suite/types.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

class FileList;

struct TimeTableSlot {
    QString StartTime = QString(7, QChar(0));  // "hh:nnAM" / "hh:nnPM", or "AVAILBL" when free
    int16_t ClassSet = 0, ClassRow = 0;
    int16_t SubjectSet = 0, SubjectRow = 0;
    int16_t LessonSet = 0, LessonRow = 0;
    int16_t MenuSet = 0, MenuRow = 0;  // a menu row of 48..52 is a media menu
    int32_t QuestionNo = 0;
    QString SlotStatus = QString(1, QChar(0));  // "Y" active
    int16_t Minutes = 0;

    bool operator==(const TimeTableSlot&) const = default;
};

struct DayRecord {
    static constexpr int kLength = 2000;   // record length of the file
    static constexpr int kUsed = 1706;     // bytes that carry the day
    static constexpr int kPeriods = 50;
    static constexpr int kDays = 366;
    static constexpr int oDayNo = 0, oDayStatus = 2, oDayInfo = 3, oDateText = 83, oStartTime = 93, oClassSet = 443,
                         oClassRow = 543, oSubjectSet = 643, oSubjectRow = 743, oLessonSet = 843, oLessonRow = 943,
                         oMenuSet = 1043, oMenuRow = 1143, oQuestionNo = 1243, oSlotStatus = 1443, oMinutes = 1493,
                         oSpareWords = 1593, oSpareText = 1599;
    static constexpr int wDayInfo = 80, wDateText = 10, wStartTime = 7, wSpareWords = 6, wSpareText = 107;

    int16_t DayNo = 0;
    QString DayStatus = QString(1, QChar(0));
    QString DayInfo = QString(wDayInfo, QChar(0));
    QString DateText = QString(wDateText, QChar(0));
    std::array<TimeTableSlot, kPeriods> Slots{};
    QByteArray SpareWords = QByteArray(wSpareWords, '\0');
    QString SpareText = QString(wSpareText, QChar(0));
    QByteArray Tail = QByteArray(kLength - kUsed, '\0');  // bytes 1706..1999, never read

    // Period k, 1..50.
    TimeTableSlot& slot(int k) { return Slots.at(size_t(k - 1)); }
    const TimeTableSlot& slot(int k) const { return Slots.at(size_t(k - 1)); }

    static DayRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// The leap-year calendar every year is numbered on.
int DayOfLeapYear(const QDate& date);
// Today's day number by the clock seam (28 February 59, 1 March 61, whatever the year).
int TodayDayNo();

// The cleared day: status "N", info blank, every period "AVAILBL" with "N" and zero numbers.
// DayNo, DateText and the spare bytes stay.
int16_t ClearDayRecord(DayRecord& d);
// Writes the 366 cleared days into the file fi names (record length 2000).
int16_t CreateTimeTableFile(const FileInfo& fi);
// "29-February" for day 60; 1 after its report for a day outside 1..366, the text unchanged.
int16_t DayToDate(int day, QString& date);

// The editor's grid as the day routines read it: nine cells of each of the 50 periods
// (column 1 Time .. 9 AC), the info box, the Status box and the date box.
class DayGridView {
public:
    virtual ~DayGridView() = default;
    virtual QString cell(int column, int period) const = 0;
    virtual QString info() const = 0;
    virtual QString dayStatus() const = 0;
    virtual QString dateText() const = 0;
};

// Why a period's status cannot be stored: only "Y" (the period runs), "N" (it does not) or, in a
// free row (no start time, or "AVAILBL"), a blank are read; any other would be kept and the period
// never run. Empty when it can. TAVRIN TIME TABLE and UPLOAD DATA's time table both ask it.
QString SlotStatusProblem(const QString& status, const QString& startTime);
// Why a grid cannot be stored: the first period whose Dur or Q.No does not fit its field, or
// whose status is none of the above, as the message that names it; empty when every cell fits.
QString GridProblem(const DayGridView& grid);
// Copies the grid, status, info and date into d; 1 after "1211:27" when a cell does not fit,
// the cells before it copied.
int16_t GridToDayRecord(DayRecord& d, const DayGridView& grid);
// The parts of a day two copies may change apart, for a save compared part by part: each
// period (its time, rows, question, status and minutes), the day's status, its additional info
// and its date; what none covers (the day number, the spare bytes) is one more. `block` names the
// day in the question ("the time table of 17-December"); a period is named by its number and the
// start time it was shown with: "Period 2 (09:40AM) of the time table of 17-December". Each is
// compared as the grid shows it: its texts without the blanks or zero bytes that pad them. The
// date text, which a save derives from the day's number, is never compared (Entries::derived).
plat::Entries DayParts(const QString& block);
// The same parts of the day whose record starts at `at` of a run of days, each named "… of
// `ofDay`" where given ("Period 2 (09:40AM) of 1-Jan(1)").
QList<plat::BlockEntry> DayPartsAt(const QByteArray& day, qsizetype at, const QString& ofDay = {});
// Reads day d.DayNo from the file under its lock, puts the grid over it and writes it back. A
// grid that does not fit is refused with its message before anything is read or written
// (Failed). With `shown`, the day is compared part by part (DayParts) with what another copy
// saved since it was shown: a part only the other copy changed keeps theirs (d and shown then
// hold it, and `parts->theirsTaken` says so), one only the grid changed is written, and a part
// both changed, each its own way, is written over only `overAnother` or as `parts->chosen` says
// (else ChangedByAnother, nothing written, the parts in `parts->found`); shown becomes what was
// written. Failed: `why` gets the cause not said here (the file in use, a write refused).
plat::ShownSave SaveDayRecord(const FileInfo& fi, DayRecord& d, const DayGridView& grid, plat::ShownRecord* shown = nullptr,
                              bool overAnother = false, QString* why = nullptr, plat::ComparedParts* parts = nullptr);
// The stored day d.DayNo of the file fi names, read into d (and its bytes into `shown`); 1 when
// it cannot be read, d unchanged.
int16_t ReadDayPage(FileList& opened, const FileInfo& fi, DayRecord& d, plat::ShownRecord* shown = nullptr);
// The same read, not noted in the running file list (a run reads its day again at every tick).
int16_t ReadStoredDay(const FileInfo& fi, DayRecord& d, plat::ShownRecord* shown = nullptr);

// The code of a period's item: set and row of class, subject, lesson and menu, two digits
// each, in four groups joined by ":", then the question number ("0107:0102:0104:0250:12").
int16_t MakePageCode(const SelectionRecord& s, int32_t questionNo, QString& code);
// The same code of stored period k (1..50); 1 with code unchanged for another k.
int16_t PackTimeTableEntry(int k, const DayRecord& d, QString& code);
