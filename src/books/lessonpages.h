#pragma once
// The pages of one lesson of a book, and the book subjects that hold no lessons. Qt Core only:
// the e-books form and the upload both list a lesson's pages through here.
#include <QList>
#include <QString>
#include <cstdint>

struct DataTables;

// Book subjects (settings record 96) that are no book of lessons: the messages, whose pages
// are numbered 1 to 50 without a book file, the time table and the question papers.
enum class SubjectKind : int16_t { Messages = 13, TimeTable = 15, Papers = 16 };
constexpr bool IsSubject(int16_t subjectNo, SubjectKind kind) { return subjectNo == int16_t(kind); }

enum class LessonPagesResult {
    Listed,          // pages holds the lesson's pages, possibly none
    BookNotFound,    // the book could not be opened (its routine said so)
    NoSuchLesson,    // the lesson is beyond the book's lessons
    LastReadFailed,  // pages as listed, but the book's last page could not be read
};

struct LessonPages {
    LessonPagesResult result = LessonPagesResult::Listed;
    QList<int32_t> pages;  // in page order
};

// The pages whose LessonNo is lesson, in the book of subjectNo in the class folder classFolder.
// The book is named by these two alone: what a page of it stores as its own subject or class
// folder (blank, or another class's after a copy) never redirects the reading.
LessonPages PagesOfLesson(const DataTables& tables, int16_t subjectNo, const QString& classFolder, int32_t lesson);
