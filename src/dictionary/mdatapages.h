#pragma once
// Pages of the DATA viewer: the examples of an abbreviation and the words of a letter, made
// from the letter files a page at a time, kept in page files so that a page made once is shown
// again without reading the letter files; and the word totals of the TOTAL WORDS screen.
#include "dataviewermodel.h"
#include "lettercount.h"
#include "platform/filestamp.h"

#include <QList>

#include <QString>
#include <array>
#include <cstdint>

inline const QString kNoExamples = QStringLiteral("*---------Examples Are Not Available---------*");
inline const QString kNoWords = QStringLiteral("*---------Words Are Not Available---------*");

// One page of examples from (letter, record, row) on; 0 made, 1 failed (the page unchanged).
int16_t ShowExamplesPage(DataViewerModel& v, int16_t letter, int16_t code, int32_t firstRecord, int16_t firstRow);
// One page of the words of a letter from a record on; 0 made, 1 failed ("-----test--------").
int16_t ShowWordsPage(DataViewerModel& v, int16_t letter, int32_t firstRecord);
// What a letter's count box shows for a damaged letter file.
inline const QString kDamagedCount = QStringLiteral("Damaged");
// The line of TOTAL WORDS that counts every letter file outside a to z (é, ñ, 3, -) together.
constexpr int16_t kOtherLetters = 27;
// The letters outside a to z that have a letter file, each once, in code order.
QString OtherLetterFileLetters();
// The counts of letter n (1 to 26, kOtherLetters: the other letters together; 0: all of these,
// and their sum in txtwcnt[0]) into txtwcnt[1..27]. With `offers`, a letter file whose last add
// was cut off or that holds a word past its count is said and its count offered as it is counted.
void CountWordsByLetter(std::array<QString, 28>& txtwcnt, int16_t letter, LetterCountOffers* offers = nullptr);
// The files line n (1 to kOtherLetters) of TOTAL WORDS counts from, as they are now: its letter
// file; for the other letters each of their files and the folder, where a new one appears.
QList<plat::FileStamp> CountedFiles(int16_t letter);

// "c:\quenbar\dba\dic\zzz\tmpabbr<tag>-<n>.txt": page n of the viewer whose model has the tag,
// so that two copies of the suite on one drive never show or delete each other's pages.
QString DataPagePath(const DataViewerModel& v, int16_t n);
// "c:\quenbar\dba\dic\zzz\tmpabbr<tag>.own", locked while the viewer with the tag runs. Before
// a viewer makes its first page, the pages of every tag whose mark no running copy holds (a
// copy that was killed, or a tag with no mark) are removed with their mark.
QString DataPageMarkPath(const QString& tag);
// The page on show into page file n, replacing it; a file that cannot be written is not kept.
int16_t SaveDataPage(const DataViewerModel& v, int16_t n);
// Page file n onto the page; a file that cannot be read leaves the page as it was.
int16_t LoadDataPage(DataViewerModel& v, int16_t n);
int16_t KillDataPage(const DataViewerModel& v, int16_t n);

// Page 1 of the listing the settings describe.
int16_t BuildFirstDataPage(DataViewerModel& v);
// Page 1 of the examples of an abbreviation from a letter on through z, as a meaning row of
// the E-DICTIONARY asks for them.
int16_t ShowExamplesFrom(DataViewerModel& v, const QString& title, int16_t code, int16_t letter);
// The arrows: the next page (stored or new, "Click Up" at the end) and the previous one
// ("Click Down" on page 1).
void NextDataPage(DataViewerModel& v);
void PreviousDataPage(DataViewerModel& v);
// A new page size: the page files go, and the listing starts again at page 1.
void ChangeDataPageSize(DataViewerModel& v, int32_t lines);
// The page files 1 to the pages made.
void KillDataPages(DataViewerModel& v);
