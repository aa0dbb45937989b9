#pragma once
// The e-books form's four selection boxes filled from the sets in use of each level's list,
// the lesson boxes of the exam preparation, and the lesson title files of a lesson set:
//   <lesson set folder>\<les>recl.dat   record length 12: 1, title length, four zeros
//   <lesson set folder>\<les>hdg.dat    record length title length + 10: 0, count, title
#include "bookbox.h"
#include "platform/filestamp.h"
#include "platform/savequestion.h"
#include "suite/selectionmodel.h"
#include "suite/types.h"

#include <QObject>
#include <array>

#include <QString>
#include <QStringList>
#include <optional>
#include <cstdint>

class FileAidTable;
class FileList;

inline constexpr const char* kNewLessonTitle = "Enter Lesson Name";

// The fillers only add; the caller empties the box first. A missing list adds nothing.
// Each list read is noted in `opened`; filling the class box starts that list anew.
// `listedFrom`, when given, gets the list file as it was when read (missing too), so that the
// box can be listed again once another copy of the suite has changed it; left alone when the
// items lead to no list.
int16_t FillClassCombo(FileList& opened, const FileAidTable& aid, BookBox& cmbclass, plat::FileStamp* listedFrom = nullptr);
int16_t FillSubjectCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, BookBox& cmbsub,
                         plat::FileStamp* listedFrom = nullptr);
int16_t FillLessonCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                        BookBox& cmbuno, plat::FileStamp* listedFrom = nullptr);
int16_t FillMenuCombo(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                      const QString& lessonItem, BookBox& cmbmenu, plat::FileStamp* listedFrom = nullptr);

// The exam preparation's two lesson boxes ("from" and "to" lesson).
class LessonRangeBoxes {
public:
    virtual ~LessonRangeBoxes() = default;
    virtual void addFromLesson(const QString& item) = 0;  // cmbuno
    virtual void addToLesson(const QString& item) = 0;    // cmbuno2
};
// fi: a lessons list found by FindLessonsFile. Items carry 50 blanks.
int16_t ListLessonEntries(FileInfo& fi, LessonRangeBoxes& form);

// title: set only when read. A new lesson set gets its title files with "Enter Lesson Name".
// An item that does not lead to a lesson set (no row, a missing list) reads and writes nothing;
// nor does a title the field cannot keep byte for byte (refused with a message, 1).
int16_t ReadLessonTitle(const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                        QString& title);
// The title the e-books form shows (`shown`: as read or last saved, nothing when none was read)
// is written only while the files still hold it, under the title files' lock; else, unless
// `overAnother`, ChangedByAnother with what they hold in `theirs` and nothing written.
plat::ShownSave SaveLessonTitle(const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                                const QString& title, const std::optional<QString>& shown, bool overAnother,
                                QString* theirs = nullptr);

// The e-books form's five boxes kept in step with the lists: an entry put in use or taken out
// of use by a list routine is added to or removed from its level's box while the boxes show
// the selection the list belongs to; putting a class in use empties the boxes below it.
class SelectionBoxes : public QObject {
    Q_OBJECT
public:
    // boxes: class, subject, lesson, question menu, question number.
    SelectionBoxes(SelectionModel& model, const std::array<BookBox*, 5>& boxes, QObject* parent = nullptr);
    // 1 classes, 2 subjects, 3 lessons, 4 question menus, 5 question numbers.
    BookBox& box(int level) const;

private:
    void entryAdded(int level, const SelectionRecord& listOf, const QString& item);
    void entryRemoved(int level, const SelectionRecord& listOf, int16_t set, int16_t row);
    void clearLower();

    SelectionModel& m_model;
    std::array<BookBox*, 5> m_boxes;
};
