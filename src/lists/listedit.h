#pragma once
// Taking list entries into use and out of it. An entry (class, subject, lesson or question
// menu) can be in use several times: set 1 is its own row's record, every further set an
// appended record from 53 on. Each operation changes the level's list file and makes the
// folders each new set gets; the list file alone decides what is in use.
//
// The subject, lesson and menu levels act on the list of the path their list form opened
// (path, read once from the form's selection). Every entry put in use or taken out is told to
// the context's selection model, so the e-books form can update its box while it still shows
// that selection.
#include "lists/bookpath.h"
#include "lists/classtree.h"
#include "lists/listrecords.h"
#include "lists/listviews.h"
#include "suite/types.h"

#include <cstdint>

class AppContext;

// The routines that put entries in use or take them out are handed the context: they tell its
// selection model, read the item blanks from its FILE AID table and note lists in its file list.

// Offer the removed sets of row r back; 0 when at least one was taken back. refused becomes
// 1 when the user would not take back set 1.
int16_t ReAddClass(AppContext& ctx, int16_t r, int16_t& refused);
int16_t ReAddSubject(AppContext& ctx, int16_t r, int16_t& refused, const BookPath& path);
int16_t ReAddLesson(AppContext& ctx, int16_t r, int16_t& refused, const BookPath& path);
int16_t ReAddMenu(AppContext& ctx, int16_t r, int16_t& refused, const BookPath& path);

// Put row r in use, or one more set of it when a set is in use already (after asking).
// The name of a subject, lesson or menu row is the caption of its check box on the form. A
// name the list's field cannot keep byte for byte is refused (1) before anything changes.
int16_t AddClass(AppContext& ctx, int16_t r, const QString& name, int16_t refused);
int16_t AddSubject(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form);
int16_t AddLesson(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form);
int16_t AddMenu(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form);
// AddMenu with 10 blanks between name and row in its items.
int16_t AddBookMenuItem(AppContext& ctx, int16_t r, int16_t refused, const BookPath& path, const ListRowsView& form);

// Write the entry: mode 0 puts row r's own record in use, mode 1 appends one more set of it.
// 0 when written; rec then holds the record as written. A new set always gets the next number
// after the highest set of its row, and at most set 99.
int16_t AddClassEntry(ListRecord& rec, int16_t mode);  // r is rec's parent row
int16_t AddSubjectEntry(SubjectListRecord& rec, int16_t r, int16_t mode, const BookPath& path);
// fi: filled with the list's paths (the lessons list, the menu list) for the folders.
int16_t AddLessonEntry(SubjectListRecord& rec, FileInfo& fi, int16_t r, int16_t mode, const BookPath& path);
int16_t AddMenuEntry(SubjectListRecord& rec, FileInfo& fi, int16_t r, int16_t mode, const BookPath& path);

// Take sets of row r out of use, one question each; records and folders stay.
void RemoveClass(AppContext& ctx, int16_t r, const QString& name);
void RemoveSubject(AppContext& ctx, int16_t r, const BookPath& path);
void RemoveLesson(AppContext& ctx, int16_t r, const BookPath& path);
void RemoveMenu(AppContext& ctx, int16_t r, const BookPath& path);
