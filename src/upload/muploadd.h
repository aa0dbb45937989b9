#pragma once
// The upload module: book pages as marked-up text in the upload editor and back, the upload
// selection, the writing of pages, clip file names and line numbers. Qt Core only; it works on
// the form's model (UploadForm) and is the only writer of book pages.
#include "books/bookpages.h"
#include "uploadform.h"

#include <QString>
#include <QStringList>
#include <cstdint>

QString PadTwo(int32_t n);
QString PadThree(int32_t n);

// The lines of a text, each ending at its line feed (CR LF or LF, kept off); a last piece
// without a line feed is a line too.
QStringList UploadLines(const QString& text);

// Refusals of an editor line whose text a record can't keep: characters outside the files'
// one-byte set, or more characters than the field (`what`, as "the row text") holds.
QString UnstorableLineRefusal(int lineNo, const QString& text);
QString LongLineRefusal(int lineNo, const QString& what, const QString& text, int width);

// The two-letter type a question-bank item selects ("" for 0, "&Pagewise").
QString FilterCode(int16_t item);

// Showing pages.
int16_t ShowPageText(UploadForm& f, const BookPageRecord& page);
int16_t ShowNewPageHeader(UploadForm& f, const BookPageRecord& page, int16_t kind);
int16_t InsertPageTemplate(UploadForm& f);

// Checking and parsing.
int16_t CheckUploadText(UploadForm& f);
int16_t SplitLinePrefix(QString& label, QString& line);
int16_t ParsePageCode(UploadForm& f, QString& line, QString& pageType);
int16_t FillPageLine(UploadForm& f, BookPageRecord& r, const QString& line, int16_t k);
// One page from the top of the editor into r; the lines read are cut from the editor. On a
// refused line the editor gets its text back and a box names the line.
int16_t ParseNotesClips(UploadForm& f, BookPageRecord& r, int16_t& kind);

// Selection.
// "Enter Class" with where the class list's names come from, for a class chosen without a name.
QString EnterClassMessage(const UploadForm& f);
void LoadBookLessons(UploadForm& f);
int16_t GetUploadSubject(UploadForm& f, BookPageRecord& r);
int16_t ListUploadLessons(UploadForm& f, const BookPageRecord& r);
int16_t ChooseUploadLesson(UploadForm& f);
uint8_t ListUploadPageRange(UploadForm& f, const BookPageRecord& r);
int16_t ShowUploadPages(UploadForm& f, int16_t& kind);
int16_t ShowUploadPageRange(UploadForm& f, BookPageRecord& r, int16_t kind);
uint8_t GetUploadClassFolder(UploadForm& f, int16_t unused = 0);

// Writing pages.
int16_t UploadPages(UploadForm& f, BookPageRecord& r, int16_t& kind);
int16_t WriteBookPage(UploadForm& f, BookPageRecord& r);
int16_t BuildPageRecord(UploadForm& f, BookPageRecord& r, int16_t& kind);

// Clip file names and line numbers.
int16_t ClearUploadMenus(UploadForm& f);
int16_t MakeClipFileNames(UploadForm& f, BookPageRecord& r);
int16_t InsertLineNumbers(UploadForm& f);
int16_t RemoveLineNumbers(UploadForm& f);
