/*
 * Opens the book by its subject and class folder, checks the lesson against the total the open
 * filled in, then reads every page in turn and collects the numbers of those that carry the
 * lesson.
 */
#include "lessonpages.h"

#include "bookpages.h"
#include "platform/vbtext.h"

LessonPages PagesOfLesson(const DataTables& tables, int16_t subjectNo, const QString& classFolder, int32_t lesson) {
    LessonPages out;
    const QString folder = plat::trimField(classFolder);
    BookPageRecord book;
    book.SubjectNo = subjectNo;
    book.ClassFolder = folder;
    if (OpenSubjectFile(tables, book) != 0) {
        out.result = LessonPagesResult::BookNotFound;
        return out;
    }
    if (lesson > book.TotalLessons) {
        out.result = LessonPagesResult::NoSuchLesson;
        return out;
    }
    int16_t last = 0;
    for (int32_t p = 1, pages = book.pages(); p <= pages; ++p) {
        BookPageRecord page;
        page.SubjectNo = subjectNo;
        page.ClassFolder = folder;
        page.PageNo = p;
        // Each read overwrites last, so a failed read in mid-book only drops that page; just the
        // final page's failure reaches the result.
        last = ReadBookPage(tables, page);
        if (last == 0 && page.LessonNo == lesson) out.pages << p;
    }
    if (last != 0) out.result = LessonPagesResult::LastReadFailed;
    return out;
}
