#pragma once
// The e-books form's four selection boxes filled from the sets in use of each level's list,
// the lesson boxes of the exam preparation, and the lesson title files of a lesson set:
//   <lesson set folder>\<les>recl.dat   record length 12: 1, title length, four zeros
//   <lesson set folder>\<les>hdg.dat    record length title length + 10: 0, count, title
#include "ebooksview.h"
#include "suite/types.h"

#include <QString>
#include <QStringList>
#include <cstdint>

inline constexpr const char* kNewLessonTitle = "Enter Lesson Name";

// The fillers only add; the caller empties the box first. A missing list adds nothing.
int16_t FillClassCombo(BookBox& cmbclass);
int16_t FillSubjectCombo(const QString& classItem, BookBox& cmbsub);
int16_t FillLessonCombo(const QString& classItem, const QString& subjectItem, BookBox& cmbuno);
int16_t FillMenuCombo(const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                      BookBox& cmbmenu);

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
// An item that does not lead to a lesson set (no row, a missing list) reads and writes nothing.
int16_t ReadLessonTitle(const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                        QString& title);
int16_t WriteLessonTitle(const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                         const QString& title);
