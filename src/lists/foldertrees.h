#pragma once
// The folders a new class, subject, lesson or question-menu set lives in: its folders of the
// class data tree under <drive>\quenbar\dba\cls, and its folders in the twelve media folders
// directly under <drive>\quenbar ("\1Audios" ... "\12SGuest"), named by the entries' shown
// texts ("1. 1st Class\1. English\1. Lesson 1").
//
// A shown text is a name a user typed: one that would not stay a single folder name (a
// separator, "..") gets no folder, and its path is noted in the list of opened files as a
// folder that could not be made.
#include "classtree.h"
#include "listrecords.h"
#include "suite/types.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class FileList;

// 1..12: "\1Audios" ... "\12SGuest"; any other number the empty text.
QString MediaFolderName(int16_t n);

// The class's folders of the data tree (the class, "qahdgs" and the set folder) that are not
// there yet. 0 when all are there; 1 with the folder that could not be made and why in `why`.
// madeAny: whether one was missing and made.
int16_t MakeClassFolders(const ListRecord& classRecord, QString* why = nullptr, bool* madeAny = nullptr);
// The first of those folders that is not there (Windows path); empty when all are.
QString MissingClassFolder(const ListRecord& classRecord);
// The class an item names (E-BOOKS' Class box), in use without a folder of its data tree (its add
// cut off, a folder taken away): what the teacher is told, naming the folder and the way on (ADD
// on its row makes the missing folders); empty when its folders are there or it is not in use.
QString ClassFoldersMissing(const QString& classItem);
int16_t MakeClassMediaFolders(FileList& opened, const ListRecord& classRecord, const QString& classText);
int16_t MakeSubjectFolder(FileList& opened, const SubjectListRecord& subjectRecord, const QString& classItem);
// subjects: the class's subject list, whose Folder is the class set folder.
int16_t MakeSubjectFolder(FileList& opened, const SubjectListRecord& subjectRecord, const FileInfo& subjects);
int16_t MakeSubjectMediaFolders(FileList& opened, const QString& classItem, const QString& subjectText);
// With the class record read already: the class item only names the folders.
int16_t MakeSubjectMediaFolders(FileList& opened, const ClassPlace& cls, const QString& classItem, const QString& subjectText);
// fi: the subject's lessons list, whose Folder is the subject set folder.
int16_t MakeLessonFolder(FileList& opened, const SubjectListRecord& lessonRecord, FileInfo& fi, const QString& lessonItem);
int16_t MakeLessonMediaFolders(FileList& opened, const QString& classItem, const QString& subjectItem, const QString& lessonText);
int16_t MakeLessonMediaFolders(FileList& opened, const ClassPlace& cls, const QString& classItem, const QString& subjectItem,
                               const QString& lessonText);
// fi: the lesson's menu list, whose Folder is the lesson set folder. 0 only when the folder was made.
int16_t MakeMenuFolder(FileList& opened, int16_t menuRow, int16_t setNo, const QString& name, FileInfo& fi);
// The media folder of kind 48 (audio) to 52 (video) under <drive>\quenbar, down the given
// folder names; "NotFound" and 1 for another kind or a name that is not one folder name.
int16_t MediaFolderOf(int16_t kind, const QString& drive, const QStringList& names, QString& out);
// The lesson's folder for media kind 48 (audio) to 52 (video); "NotFound" and 1 otherwise.
int16_t MediaKindFolder(int16_t kind, const QString& classItem, const QString& subjectItem,
                        const QString& lessonItem, QString& out);
