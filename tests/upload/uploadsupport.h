#pragma once
// A class data tree with one book for the upload tests: class 6 (folder c01), subject
// "01. English", its book file made from page records the test gives.
#include "fixture.h"
#include "uploadedpage.h"

#include "books/bookpages.h"
#include "upload/uploadform.h"
#include "upload/uploadhandlers.h"

#include <QList>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join("|").toStdString(); }
#include <memory>

class UploadTest : public SuiteTest {
public:
    // A page of lesson `lesson` with text in every field the page text carries.
    static BookPageRecord fullPage(int32_t page, int32_t lesson);

protected:
    static constexpr const char* kBook = "C:\\quenbar\\dba\\cls\\c01\\c01eng01.dat";
    static constexpr int kClassRow = 5;  // c01

    void SetUp() override;

    // Writes the book: the pages in order as records 1..n, record 1 with the lesson tables.
    void writeBook(QList<BookPageRecord> pages);
    BookPageRecord stored(int n) const;

    // A clips or symbols list of three entries ("01.-entry 01" ...), record 1 counting them, as
    // the upload writes them: a clip's code ends in "01", a symbol's does not.
    static QByteArray threeMediaEntries(bool clips);
    // Editor line `line` (from 0, as UploadLines counts) of a form's text replaced by `text`.
    static void editLine(UploadForm& f, int line, const QString& text);

    // The form as a user finds it after choosing class, subject and lesson.
    void chooseLesson(const QString& lesson);
    void choosePage(const QString& page);
    int itemOf(const UploadList& l, const QString& text) const;

    std::unique_ptr<UploadForm> form;
    std::unique_ptr<UploadHandlers> handlers;
};
