#pragma once
// The exam paper menu's choice lists filled from the list files and a menu's question index,
// and the small readers beside them. A filler only adds; the caller empties the list first.
// A list file that does not exist fills nothing and is no failure.
#include "paperviews.h"
#include "suite/selection.h"

#include <QString>
#include <cstdint>

class FileAidTable;
class FileList;

// The fillers take the FILE AID table for the blanks of the items they list, and note each list
// they open in the running file list `opened`.
// cmbclass1 from the class list; a class list counting no records still lists its default rows.
int16_t ListClasses(FileList& opened, const FileAidTable& aid, PaperChainView& menu);
// cmbsub1 from the class's subject list; one counting no records still lists its default rows.
int16_t ListExamSubjects(FileList& opened, const FileAidTable& aid, const QString& classItem, PaperChainView& menu);
// cmbuno from the subject set's lessons list; one counting no records lists nothing.
int16_t ListLessons(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                    PaperChainView& menu);
// cmbmenu from the lesson set's menu list; one counting no records lists nothing.
int16_t ListMenus(FileList& opened, const FileAidTable& aid, const QString& classItem, const QString& subjectItem,
                  const QString& lessonItem, PaperChainView& menu);
// Class, subject, lesson and menu items of the paper chain's class and subject and the question
// chain's lesson and menu; 1 with "Enter Class" when no class is chosen.
int16_t GetQuestionSelection(SelectionRecord& s, const PaperChainView& menu);
// cmbpno: the numbers of the chosen menu's questions in use, in record order.
int16_t ListQuestionNumbers(FileList& opened, SelectionRecord& s, PaperChainView& menu);
// The set number an item begins with ("5. ..." 5, "12. ..." 12, a letter 0).
int16_t LeadingNumber(int32_t& number, const QString& item);
// title: the 30-character name of record `lessonNumber` of the lessons list, as stored;
// unchanged when the list does not exist.
int16_t LessonTitle(FileList& opened, const QString& classItem, const QString& subjectItem, QString& title,
                    const QString& lessonNumber);
// title: the name of record `menuNumber` of the lesson's menu list, as stored; unchanged when
// the list does not exist or cannot be read (nothing is said).
int16_t MenuTitle(FileList& opened, const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                  QString& title, const QString& menuNumber);
