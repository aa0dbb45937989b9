#pragma once
// The exam papers of the chosen class and subject as text in the upload editor: one page per
// exam of the subject's 51, its edit lines marked "/U/" written back into the class's
// question-papers file. Qt Core only.
#include "papers/paperrecords.h"
#include "uploadform.h"

#include <QList>
#include <QString>
#include <cstdint>

inline constexpr int kExamPages = 51;
inline constexpr int kPaperEditLines = 28;

// The 51 exam pages, in page order, added to cmbpno and cmbtopage; the lists are not emptied.
int16_t FillTestNumbers(UploadForm& f);
// "12. Weekly Test-12" ... "51. Check List"; an empty name outside 1 to 51.
int16_t GetTestName(int16_t page, QString& name);
// SubjectNo from the subject list's item, PaperNo from it and the exam page in txtpno; nothing else.
uint8_t PaperNumberFromUpload(const UploadForm& f, PaperRecord& paper);
// "Enter Data" when the class, the subject or the exam page is missing, and a subject whose name
// gives no number, are refused with result 1: they name no paper. So is the messages subject.
uint8_t CheckUploadInput(const UploadForm& f);

// Appends the paper's page body and the page end line to text (CR LF after every line). A number
// cell out of the 0 to 255 range is written as it stands, so the page is always closed.
int16_t PaperToMarkup(QString& text, const PaperRecord& paper);
// The exam pages from the chosen from-page to toPage (txttopage) into the emptied editor, each read into
// the paper copy buffer (the exam paper menu's). Stops at a whole page, saying so, before the
// editor's limit.
int16_t DownloadPapers(UploadForm& f, PaperRecord& buffer);

// One edit line (1 the date, 2 the type codes, 3 to 28 grid rows 0 to 25) into the paper. 1 when
// it is empty, holds more than 17 fields, a field longer than its place, or text outside its
// fields other than its "/E/" and closing "#" (why says which).
int16_t ParsePaperLine(PaperRecord& paper, const QString& line, int16_t editLine, QString* why = nullptr);

// The pages of a paper text, read whole before anything is written.
struct PaperTextPage {
    struct Update {
        int16_t editLine = 0;
        QString line;  // "/U/" made "/E/"
        int lineNo = 0;  // the editor's line, from 1
    };
    QList<Update> updates;
};
struct PaperText {
    QList<PaperTextPage> pages;
    qsizetype used = 0;  // characters of the text the pages took
};
// Up to `pages` pages from the top of the text, each due only while the text goes on with a
// start line. 1 with a refusal naming the line for a bad edit line, a 29th edit line or a page
// with no end line.
int16_t ReadPaperText(const QString& text, int pages, PaperText& out, QString& refusal);

// The editor's pages into the papers of exam pages from..to, all checked (text, records and
// their owners) before the first is written. 0 after writing, 1 when nothing was written.
int16_t UploadPaperPages(UploadForm& f, int16_t from, int16_t to);
