#pragma once
// The time-table selectors and the steps of entering a period: the choice lists of classes,
// subjects, lessons, question menus and questions filled from the class data tree, the names
// of a stored period read back by its list rows, the start-time question and check, and the
// filling of one grid row. The editor and the teaching screen reach them through the small
// views below; nothing here knows a window.
#include "dayrecord.h"
#include "suite/selection.h"
#include "suite/mconfig.h"
#include "suite/types.h"

#include <QString>
#include <functional>
#include <optional>

class FileList;

// The editor's grid as the routines write it.
class TimeTableGrid : public DayGridView {
public:
    virtual void setCell(int column, int period, const QString& text) = 0;
    virtual void setCellTip(int column, int period, const QString& tip) = 0;
    virtual void setInfo(const QString& text) = 0;
    virtual void setDayStatus(const QString& text) = 0;
};

// The five slot selectors and their caption labels, whose enabled state is the selectors'
// on/off state.
class SlotSelectors {
public:
    enum Box { Class, Subject, Lesson, Menu, Question };
    virtual ~SlotSelectors() = default;
    virtual QString text(Box b) const = 0;
    virtual void clear(Box b) = 0;
    virtual void addItem(Box b, const QString& item) = 0;
    virtual void setEnabled(Box b, bool on) = 0;
    virtual bool labelsEnabled() const = 0;
    virtual void setLabelsEnabled(bool on) = 0;
    virtual void setClassBoxRed(bool red) = 0;
};

// A loader only adds; its caller gives it an empty box. The lists it reads are noted in `opened`.
using AddItem = std::function<void(const QString&)>;

// The classes in use of the class list (file catalog entry 0).
int16_t LoadTeachClassCombo(FileList& opened, const FileAidTable& aid, const AddItem& add);
int16_t LoadSlotClassCombo(FileList& opened, const FileAidTable& aid, const AddItem& add);
// The classes in use of the class list the configuration names (rows 0 and 4).
int16_t LoadTableClassCombo(FileList& opened, const FileAidTable& aid, const AddItem& add);
int16_t LoadSubjectCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const AddItem& add);
int16_t LoadLessonCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                        const AddItem& add);
int16_t LoadMenuCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                      const QString& lessonItem, const AddItem& add);
// The question numbers in use of the chosen menu set; s is filled from the selectors first.
int16_t LoadPageCombo(FileList& opened, const FileAidTable& aid, SelectionRecord& s, const SlotSelectors& sel,
                      const AddItem& add);

// The name of a row of a list; a missing list leaves the name as passed.
int16_t ReadListEntry(FileList& opened, const FileInfo& list, int16_t row, QString& name);
int16_t ReadLessonEntry(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                        int16_t row, QString& name);
int16_t ReadMenuEntry(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                      const QString& lessonItem, int16_t row, QString& name);

// The four selector texts; 1 after "Enter Class" when no class is chosen (the class written).
int16_t GetTimeTableSelection(SelectionRecord& s, const SlotSelectors& sel);
// Switches the selectors off, or on (class box red and filled again, free rows reset).
void ResetTimeTable(FileList& opened, const FileAidTable& aid, SlotSelectors& sel, TimeTableGrid& grid);

// Asks whether to change a start time and for the new one; 1, the time unchanged, when the
// answer is No, Cancel or empty.
int16_t AskPeriodTime(QString& time);
// Why a start time as stored cannot be one a period starts at: "hh:nnAM" or "hh:nnPM" with an
// hour 01..12 and minutes 00..59, or "AVAILBL" for a free period; empty when it can. The one rule
// of the editor's entry and of anything else that stores a start time.
QString PeriodTimeProblem(const QString& time);
// Checks a typed start time, putting ":" at position 3 and an "M" at the end. A time that
// cannot be made a valid "hh:nnAM"/"hh:nnPM" (or "AVAILBL") is refused after its message:
// result 1, the time unchanged.
int16_t CheckPeriodTime(QString& time);
// Writes grid row `row` from the selectors: the current time, the four texts, the question,
// "25", "Y" and the code (also its cell's tip).
void FillPeriodRow(int row, const QString& code, const SlotSelectors& sel, TimeTableGrid& grid);

// The editor's own procedures on its grid.
struct SlotNames {
    QString Class, Subject, Lesson, Menu;
};
int16_t GetSlotNames(FileList& opened, const FileAidTable& aid, int k, const DayRecord& d, SlotNames& names);
void ShowDayRecord(FileList& opened, const FileAidTable& aid, const DayRecord& d, TimeTableGrid& grid);
int16_t ClearTimeTableGrid(TimeTableGrid& grid);
// The warning Save gives when an active row starts before a row above it (the day presents
// periods in time order, not row order); empty when the rows are in order.
QString TimeOrderWarning(const DayGridView& grid);
