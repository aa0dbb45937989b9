#pragma once
// The media of the question menus of a lesson (rows 48 to 52: audio, document, picture, table,
// video): the placeholder file of a new question, the class media folder of a kind with the
// subject and lesson names it is named by, and the page code of the chosen selection.
#include "suite/selectionmodel.h"

#include <QString>
#include <cstdint>

class FileList;

// isMedia 1 for kinds 48..52, else 0; with wantName 1 the placeholder name of the kind.
int16_t ClipPlaceholder(int16_t& kind, uint8_t wantName, uint8_t& isMedia, QString& name);
// <drive>\quenbar\<kind folder>\<class>\<subject>\<lesson>\ ; the three items come back as their
// folder names. "NotFound" and 1 for another kind or a name that is no single folder name; 1
// and, in `damage`, the damage of a lessons list whose header is damaged (said in a box).
// The lists read are noted in `opened`.
int16_t MediaFolderPath(FileList& opened, int16_t kind, QString& classItem, QString& subjectItem, QString& lessonItem,
                        QString& folder, QString* damage = nullptr);
// The name of the subject or lesson an item stands for, from records 1..52 of its list; the
// name is left as it was when none is found.
int16_t GetSubjectName(FileList& opened, const QString& classItem, const QString& subjectItem, QString& name);
int16_t GetLessonName(FileList& opened, const QString& classItem, const QString& subjectItem, const QString& lessonItem,
                      QString& name, QString* damage = nullptr);

// "0103:0201:0105:0102:0007": set and row of class, subject, lesson and menu, then the number
// in four digits at least. 1 when no class is chosen ("Enter Class") or on an error.
int16_t MakeBookPageCode(const SelectionModel& chosen, int32_t number, QString& code);
