#pragma once
// A book's new page as UPLOAD DATA adds it, for tests that need a book made as the program makes one.
#include "books/bookpages.h"

#include <cstdint>

// A new page put into a book by UPLOAD DATA's writer, as a page typed under NewPage(s) and
// uploaded: r gives SubjectNo, ClassFolder, NewLessonFlag "Y" to open a lesson (else LessonNo),
// and the page's title and rows; on return r is the page as written. 0, or 1 after the
// writer's message.
int16_t AddBookPageAsUploaded(const DataTables& tables, BookPageRecord& r);
