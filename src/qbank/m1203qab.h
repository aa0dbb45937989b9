#pragma once
// The exam preparation's file work: the paths of a lesson's menu list and of a menu's question
// index, the question numbers of a menu, one question's texts, the lesson heading, and the
// words of the key answer with the typed-answer check. Nothing here writes a data file; the
// preparation window (f1203qab) puts what these give into its controls.
#include "suite/selection.h"
#include "suite/suiterecords.h"
#include "suite/types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

inline constexpr const char* kNoLessonHeading = "Lesson Heading Not Found";
inline constexpr const char* kWordsEndMarker = "line-0";
inline constexpr int kQuestionBoxLimit = 63000;

// 0 with fi naming the menu's question index (record length 300) when it exists; 1 otherwise.
int16_t OpenQuestionIndex(const SelectionRecord& s, FileInfo& fi);
// 0 with fi naming the lesson's menu list (record length 100) when it exists; 1 when it is
// missing (nothing made but the lesson set folder) or after "MenuPathNotFound".
int16_t GetMenuPath(const SelectionRecord& s, FileInfo& fi);

// How a question index is read. Where its questions are listed or counted (the question
// numbers, the QUESTION BANK, a lesson's menus with questions), a question past its count, or an
// add cut off after raising it, is offered to be counted (once for the file as it stands under a
// plat::SaidOnce); where one question is looked up, not. A damaged index is said either way.
enum class IndexRead { Listing, LookUp };
// Visits records 1 to the count of record 1 of a question index until visit gives false; for
// routines running under a trap (a file that cannot be read fails, a damaged one after it is said).
void ForEachQuestionRecord(const FileInfo& index, IndexRead how, const std::function<bool(const QuestionIndexRecord&)>& visit);

// Appends the numbers of the questions in use, in record order, as plain decimal texts;
// first = the first of them (0 when none). 1 after "Questions Not Found" when the index lists
// questions of which none is in use; 0 and nothing when its count is 0.
int16_t LoadQuestionNos(const FileInfo& index, QStringList& numbers, int16_t& first);
// The same for the important ones ("IMP Questions Not Found"); nothing unless imp is 1.
int16_t LoadImpQuestionNos(const FileInfo& index, QStringList& numbers, int16_t& first, int16_t imp);

// The text record of the first index record carrying `number` (in use or not); 1 when no record
// carries it or its text file is missing; 2 when its text file is damaged (said in a box).
int16_t FindQuestion(const FileInfo& index, int16_t number, QuestionTextRecord& text);

// The four question boxes for a text record: heading, "Q.n:" question, and "A.n:" answer in
// the answer box, or in the key box when testMe. Logs "QuestionNotPopulating" on every call.
int16_t ShowQabQuestion(const QuestionTextRecord& r, bool testMe, std::array<QString, 4>& boxes);

// The lesson's heading from its title files, read only ("Lesson Heading Not Found" when the
// length file is missing); 1 after "Error:LessonTitle".
int16_t GetLessonHeading(const SelectionRecord& s, QString& heading);

// The menu items of a lesson's menu list: every set in use (filter below 0) or the sets of menu
// row `filter` only, each "<set>. <name>", 50 blanks and the row. A filter that matches none
// says "<currentMenu> Menu Completed". 1 after "MenuListNotResponding".
int16_t ListLessonMenus(const FileInfo& menus, int16_t filter, const QString& currentMenu, QStringList& items);

// "Enter Lesson", "Enter Menu" or "Enter Question Number" for the first blank choice; 0 when all
// three are chosen.
int16_t CheckQabSelection(const QString& lesson, const QString& menu, const QString& questionNo);
// "Lessons Not Found" for an empty lesson list.
int16_t CheckLessons(int lessonCount);

// The words of the key box without its "A.n:" label, then the end marker; nothing at all for
// an empty key.
int16_t MakeWordsList(const QString& key, QStringList& words);
// Compares the typed words with the words list in order; at the first difference adds
// "<key word> <Not Matched To> <typed word>" to mismatches and gives 1. An answer that stops
// before the key ends differs at the next key word, against an empty typed side. 1 also for an
// empty answer or an empty words list; 0 when the answer matched the whole key.
int16_t CheckTypedAnswer(const QString& typed, const QStringList& words, QStringList& mismatches);

// What TEST tells the pupil.
enum class AnswerVerdict {
    Correct,     // "Correct: Excellent Study"
    LearnAgain,  // "Learn Again", with the first mismatch
    NoAnswer,    // the typed answer has no word: "Your Answer Not found"
    NoKey,       // the question was shown without "Test Me": nothing to test against
};
// The key box's words (MakeWordsList) against the typed answer (CheckTypedAnswer); mismatches
// gets the mismatch line of LearnAgain and is empty otherwise.
AnswerVerdict JudgeTypedAnswer(const QString& key, const QString& typed, QStringList& mismatches);
// Words of a text as the check splits it: at blanks and line feeds, a carriage return before a
// line feed dropped, empty pieces skipped.
QStringList AnswerWords(const QString& text);
