#pragma once
// Generation of an exam's question paper and answer paper: the sections of the PO columns,
// each question found through its lesson's menu, numbered per section, and the pupil
// information of both papers. The texts go to the paper windows, the numbers not found to the
// exam paper menu's missed-questions box.
#include "papergrid.h"
#include "paperrecords.h"
#include "paperviews.h"
#include "suite/selection.h"
#include "suite/suiterecords.h"
#include "suite/types.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

// The paper text boxes hold at most this many characters; a longer text is cut.
inline constexpr int kPaperTextLength = 50000;

// What generation writes into the two paper windows.
class FileList;

class PaperTextsView {
public:
    enum Paper { QuestionPaper, AnswerPaper };
    virtual ~PaperTextsView() = default;
    // txt1, with CR LF line breaks; a text beyond kPaperTextLength is cut.
    virtual QString paperText(Paper p) const = 0;
    virtual void setPaperText(Paper p, const QString& text) = 0;
    // The pupil-information box txthdr(i).
    virtual void setInfo(Paper p, int i, const QString& text) = 0;
};

// The line between the sections and around a question's heading.
inline constexpr const char* kPaperSeparator = "*-----------------------------------------------------*";

// style 1 Roman, 2 numbers, 3 capitals, 4 small letters: "IV. ", "4. ", "D. ", "d. ". 1 (and an
// empty label) for n outside 1 to 25 in the lettered and Roman styles.
int16_t NumberLabel(int16_t style, int16_t n, QString& label);
// The style of the first ticked of chksno(0..3); numbers when none is.
int16_t NumberingStyle(const PaperGrid& grid);
// The question index of the selection's class, subject, lesson and menu items; 1 when it is
// missing or cannot be reached.
int16_t QuestionFilePath(const SelectionRecord& s, FileInfo& file);
// The question numbered entry.QNo of the index and its text record; 1 when either is missing
// or damaged (entry.QNo then still holds the number asked for). `damage`, when given, gets the
// damage of the index or of the text file that kept the question out, naming the file; empty
// for one missing. A damaged index is said in a box too (once while a plat::SaidOnce is held).
int16_t ReadQuestion(const FileInfo& file, QuestionIndexRecord& entry, QuestionTextRecord& text, QString* damage = nullptr);
// A placed question that is not on the papers: the section it belongs to, its lesson and menu
// as a teacher knows them, its number, and why it was left out.
struct MissedQuestion {
    // NotFound: its lesson, index, entry or text missing. Damaged: its index or its text file
    // damaged (`damage` says which and how). NoRoom: the papers could not hold it whole within
    // kPaperTextLength.
    enum class Cause { NotFound, NoRoom, Damaged };
    QString section;  // "1. Nouns": the section's label and heading
    QString lesson;   // "Lesson 4: Naming Words"
    QString menu;     // "Menu: Abstract"
    int16_t number = 0;
    Cause cause = Cause::NotFound;
    QString damage = {};  // "Damaged: <file> ...", as E-BOOKS and PREPARATION say it
};
// "Lesson 3" for lesson 3, followed by ": " and its name when the name says more than
// "Lesson 3" does.
QString LessonPlace(const QString& number, const QString& name);
// The MissedQs box: each missed question under its section, with its lesson, menu and number.
QString MissedQuestionsText(const QList<MissedQuestion>& missed);
// What the menu says once the papers are made without them; empty when none is missed. Past
// kMissedInMessage questions it names the first of them and counts the rest (and how many were
// not found and how many had no room), for MissedQs lists them all.
inline constexpr int kMissedInMessage = 10;
QString MissedQuestionsMessage(const QList<MissedQuestion>& missed);
// How many questions the paper's cells place.
int PlacedQuestions(const PaperRecord& paper);
// Told of each placed question as generation comes to it (`done` of `placed`); false stops it.
using GenerationProgress = std::function<bool(int done, int placed)>;
// Both paper texts from the paper and its headings; missed becomes every placed question left
// out. Every PO column and lesson row of the paper is looked at: a free column or a row without
// a lesson between used ones hides nothing behind it. The paper boxes take the texts once they
// are whole: stopped by `progress` (1), they keep what they held.
int16_t GeneratdAzirad(FileList& opened, const PaperRecord& paper, const PaperHeadingsRecord& headings,
                       const PaperGrid& grid, const PaperChainView& menu, PaperTextsView& forms,
                       QList<MissedQuestion>& missed, const GenerationProgress& progress = {});
// What the question paper's title box shows in front of the exam's title: "Question Paper: ".
inline constexpr const char* kQuestionPaperTitle = "Question Paper: ";
// And the answer paper's: "Answer Paper: ".
inline constexpr const char* kAnswerPaperTitle = "Answer Paper: ";
// The exam's own title out of a title as the question paper shows it: the papers' own words in
// front, "<examTitle>:Question Paper: " or a bare "Question Paper: ", taken off as often as they
// stand there, so a saved title never carries them into the next papers. Everything else is
// the teacher's and stays, a colon of its own included.
QString StoredPaperTitle(const QString& shown, const QString& examTitle);
// Class, subject, marks, duration, date and exam name into txthdr(5..9, 17) of both papers.
int16_t ShowPupilInfo(const PaperRecord& paper, const PaperChainView& menu, PaperTextsView& forms);
