#pragma once
// A paper's files. Per exam, in the type folder ("wte", "mte" or "exm") of the subject set
// folder: <set:2><type><paper:2>.dat (one PaperRecord), the same with "hdg" (the column
// headings) and with "qhdg" (title and instructions) before ".dat". Per class, the
// question-papers file: the class's subject data file 14, one PaperRecord per paper number.
#include "papergrid.h"
#include "paperrecords.h"
#include "paperviews.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/mdatafile.h"
#include "suite/selection.h"

#include <QString>
#include <cstdint>
#include <optional>

class FileList;

// "wte", "mte", "exm" for test types 0 to 2; three blanks for any other.
QString TestTypeFolder(int16_t testType);
// "01wte03.dat": the set and paper numbers below 10 with a leading "0".
QString PaperFileName(int16_t setNo, int16_t testType, int16_t paperNo);

struct PaperFiles {
    QString typeFolder;
    QString paper;     // ...\01wte03.dat
    QString headings;  // ...\01wte03hdg.dat
    QString title;     // ...\01wte03qhdg.dat
};
// The files of the selection's paper, the type folder made when missing. Nothing (and nothing
// made) unless the subject set folder is found through the subject's record and the test type
// is 0 to 2.
std::optional<PaperFiles> PaperFilesOf(const SelectionRecord& s);
// Why a save finds no files for the selection's paper.
inline const QString kNoPaperFiles = QStringLiteral("the class, subject and test lists lead to no paper file");

// An exam paper as its window showed it: record 1 of its file and its headings file whole. A
// save compares them under the paper file's lock, so that another copy of the suite's save of
// the same paper since is never written over unasked.
struct PaperAsShown {
    QString file;             // the paper file they were read from
    plat::ShownRecord record;
    QByteArray headings;      // empty: the paper had no headings file
    bool isShown() const { return record.isShown(); }
};

// The values of a new paper; tool tips of lbl(1..16) "AV" and txtord(1..16) "Available".
int16_t NewPaperRecord(PaperRecord& r, PaperGrid& grid);
// Finds or creates the paper file of the selection and reads its record; sets s.HeadingsPath.
// `shown` (for a paper shown for editing) keeps the record's bytes as read.
int16_t OpenPaperSettings(FileList& opened, SelectionRecord& s, PaperRecord& r, PaperGrid& grid, PaperAsShown* shown = nullptr);
// The headings file whole as it stands now; empty when there is none.
QByteArray PaperHeadingsBytes(const QString& headingsPath);
// The paper chain into the selection, and the class, set and subject numbers of the record.
int16_t GetPaperSelection(SelectionRecord& s, PaperRecord& r, const PaperChainView& menu);
// SubjectNo and PaperNo from the question chain's subject and the exam chosen.
uint8_t PaperNumberFromMenu(PaperRecord& r, const PaperChainView& menu);

// A file that cannot hold what is read from it is damaged: ShortRecord1 a one-record file
// shorter than its record, WholeRecords a file of records whose length is no whole number of
// them. Says so, naming the file, and gives true; a missing file is not damaged.
enum class DamageRule { ShortRecord1, WholeRecords };
bool RefuseDamagedRecordFile(const QString& path, int recordLength, DamageRule rule);

// The class's question-papers file (record length 6400) of class row classNo.
std::optional<QString> QuestionPapersFile(const DataTables& tables, int16_t classNo);
// The record under PaperNo of the class ClassNo. A number that is no paper of the record's
// subject, or whose place holds another subject's paper, is refused with a message. A class
// without the file reads as free records; the first paper written makes it. A damaged file
// is refused. `shown` (a paper put on show for editing) gets the record's bytes as read, a
// free record's zeros included.
uint8_t ReadPaper(const DataTables& tables, PaperRecord& r, plat::ShownRecord* shown = nullptr);

// cmbeno: the names of the records the subject set's test list of that type holds (at most 52).
// A missing list is said (MissingTestListMessage), as the exam names stay empty without it.
int16_t LoadExamCombo(FileList& opened, const QString& classItem, const QString& subjectItem, int16_t testType,
                      PaperChainView& menu);
// What the exam paper menu says when the subject set has no test list of the type (0 weekly,
// 1 monthly, 2 examinations): that the list is missing and that E-BOOKS' test lists make it.
QString MissingTestListMessage(int16_t testType, const QString& subjectItem);
// Unloads the question-paper and answer-paper windows; stops at the first failure.
int16_t UnloadPaperForms(PaperFormsView& forms);

// The run-long record of Copy and Paste and of the upload's listing, held in the context's slot.
PaperRecord& PaperBuffer(AppContext& ctx);

// The headings file's record of the paper, nothing written: headings 1 to 16 from the tool tips
// of txtord(1..16), 17 to 19 "DummyHeading17" to "DummyHeading19", with r's HeadingLength and
// HeadingRecordLength to match. Empty, and `why`, when the headings can't be stored.
QByteArray PaperHeadingsFor(PaperRecord& r, const PaperGrid& grid, QString* why);
// The headings file written anew as that record; why not, empty when written.
QString WriteHeadingsFile(plat::Unshown why, const QString& headingsPath, int32_t recordLength, const QByteArray& bytes);
// Reads the headings file, when it exists, and puts headings 1 to 16 into txtord's tool tips.
// A file whose headings do not fit the record length is refused. `shown` keeps the file's bytes
// as read.
int16_t LoadPaperHeadings(int32_t recordLength, const QString& headingsPath, PaperHeadingsRecord& h, PaperGrid& grid,
                          PaperAsShown* shown = nullptr);
// mode 0 title and instructions, 1 the title, 2 the instructions. A missing title file is made
// from the caller's texts. Both set s.HeadingsPath to the title file. `shown` (the texts put
// on show for editing) keeps record 1's bytes as read or made.
int16_t LoadHeadingText(SelectionRecord& s, PaperTextRecord& t, int16_t mode, plat::ShownRecord* shown = nullptr);
// part 1 the title, 2 the instructions; any other part writes the record back unchanged. Under
// the title file's lock, the other text kept as the file holds it. With `shown`
// (record 1 as LoadHeadingText showed it) the part is written only while the file still holds
// it as shown, unless `overAnother`; otherwise ChangedByAnother, nothing written, and `theirs`
// gets record 1 as it stands. A save keeps what it wrote of the part as shown. A failure says
// why in a "Heading Not Saved" box.
plat::ShownSave SaveHeadingText(SelectionRecord& s, const PaperTextRecord& t, int16_t part, plat::ShownRecord* shown,
                                bool overAnother, QByteArray* theirs = nullptr);
// Record 1's bytes of text `part` (1 or 2) of a title file, as a record holds them.
QByteArray HeadingTextBytes(const QByteArray& record, int16_t part);
