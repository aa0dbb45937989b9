#pragma once
// The questions of a lesson's question menu: one index of 300-byte records per menu set
// (record n is question n, record 1 also holds the count of records) and one text file a
// question beside it, "<nn><menu code>_<NNN>.dat". The e-books editor is their only writer.
#include "books/bookbox.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "suite/selection.h"
#include "suite/suiterecords.h"
#include "suite/types.h"

#include <QString>
#include <cstdint>
#include <optional>

class FileAidTable;
class FileList;

// The routines below note the index and text files they open, and those not found, in `opened`.

// The editor the records are copied from and into (the e-books form).
class QuestionEditorView {
public:
    virtual ~QuestionEditorView() = default;
    // Fills every field of r but QNo, CodeText, Count and Reserved, and builds x; 0 done.
    virtual int16_t QuestionFormToRecord(QuestionIndexRecord& r, QuestionTextRecord& x) = 0;
    virtual int16_t QuestionRecordToForm(const QuestionIndexRecord& r, const QuestionTextRecord& x) = 0;
};

inline constexpr int16_t kMaxQuestions = 999;

// A question index found damaged where its questions are listed: when its whole records each still
// hold their own question (only its count lost, or its end cut), asks to count them anew, the
// damaged file kept beside it; otherwise says the damage. True once it was written anew. Offered
// once for the file as it stands while a plat::SaidOnce is held (false, nothing said, after);
// only said, nothing asked, while a plat::QuietBoxes lives.
bool OfferQuestionIndexMend(const QString& path, const QString& damage);

// "007", "042", "123"; above 999 "999 Questions Only" and 1.
int16_t QuestionNoText(int16_t number, QString& text);

// The index of the chosen menu set, or nothing when the class data tree does not lead to one.
// Folder is the menu set folder, SetName "\<nn><menu code>", RecordLength 300.
std::optional<FileInfo> QuestionIndexPath(const SelectionRecord& s);
// The same into fi; 1 when there is none (fi left as it was).
int16_t QuestionListFile(const SelectionRecord& s, FileInfo& fi);

// A question as the editor showed it: its index record and its text file's bytes, so that its
// save writes only over them (another copy of the suite may have saved it meanwhile).
struct ShownQuestion {
    plat::ShownRecord index;
    QByteArray text;
};
// A question's text file that is there but damaged (cut, zeroed, another question's) when its
// question is saved: its bytes are no text to write over unkept.
struct DamagedTextFile {
    bool keep = false;  // kept beside it as DamagedListCopy(file), then written over; else nothing is written
    QString damage;     // out: what is wrong with it, as loading says it
    QString keptAs;     // out: where it was kept, once the question is saved
};
// Writes the question on show in the editor. isNew 1: the number is the next after the
// index's count and is given back; the count is raised only once the question's text file and
// record are written, so a failed save never leaves a number behind. With `shown`, a question
// another copy saved since it was shown is compared part by part: its menu title, question text
// and answer, its status, media file name, text book page, date, marks and test lists. A part
// only the other copy changed keeps theirs (`shown` then holds it and `parts->theirsTaken` says
// so, for the editor to show it), one only the editor changed is written, and one both changed,
// each its own way, is written over only `overAnother` or as `parts->chosen` says (else
// ChangedByAnother, nothing written, the parts in `parts->found`). A question another copy
// deleted meanwhile is changed as a whole: ChangedByAnother with no part found, written over
// only `overAnother`. Shown becomes what was written. Failed: `why` gets the cause not said
// here (the index in use by another copy, a write refused), naming the file; empty when it was
// said. A question's damaged text file is written over only as `damagedText` says (none: never).
plat::ShownSave SaveQuestionRecord(const SelectionRecord& s, FileInfo& fi, int16_t& number, uint8_t isNew,
                                   QuestionEditorView& editor, ShownQuestion* shown = nullptr, bool overAnother = false,
                                   QString* why = nullptr, DamagedTextFile* damagedText = nullptr,
                                   plat::ComparedParts* parts = nullptr);
// Question shown.index.recordNo of the menu as its files hold it now, beside what was shown of
// it, compared by content (record 1's count aside): still as shown, saved by another copy (sound,
// and in use), damaged (`damage` says how), or not known (gone, deleted, in use, unreadable). An
// unchanged question is read without its lock, so that it never meets another copy's save.
struct QuestionOnFile {
    enum class Now { AsShown, SavedByAnother, Damaged, Unknown };
    Now now = Now::Unknown;
    QString damage;
};
QuestionOnFile CompareShownQuestion(const SelectionRecord& s, const ShownQuestion& shown);
// isNew 1: only the number a new question would get, into r.QNo. Else finds question r.QNo
// (deleted ones too) and shows it, keeping its bytes in `shown`; isNew becomes 0. A damaged text
// file is said and nothing shown (1), its bytes kept in `shown` all the same.
int16_t LoadQuestionRecord(FileList& opened, const FileAidTable& aid, const SelectionRecord& s, QuestionIndexRecord& r,
                           uint8_t& isNew, QuestionEditorView& editor, ShownQuestion* shown = nullptr);
// The texts of question n of the index fi (as QuestionListFile filled it); a missing index
// gives 0 and leaves x as it was.
// `damage`, when given, gets the damage of the index or of the text that kept the question out.
int16_t FetchQuestionRecord(FileList& opened, int16_t number, QuestionTextRecord& x, const FileInfo& fi,
                            QString* damage = nullptr);
// Adds the numbers of the questions in use, ascending; first: the first of them, 0 for none.
int16_t ListQuestionNos(FileList& opened, const SelectionRecord& s, BookBox& cmbpno, int16_t& first);
// 2 when marked deleted, 3 when it was deleted already, 0 when nothing changed, 1 on failure.
// The text file stays.
int16_t DeleteMenuQuestion(FileList& opened, const SelectionRecord& s, int16_t number);
// Offers the deleted questions one by one; 2 with the number of the one taken back, 0 for none.
int16_t ReuseDeletedQuestion(FileList& opened, const SelectionRecord& s, int16_t& number);
