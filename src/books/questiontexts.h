#pragma once
// What the e-books form hands on of its questions: the READER's text of the question on show
// with its answer, or of every question of the menu, and the notes file of a question.
#include "suite/selection.h"
#include "suite/types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class FileList;

// "*" 43 "-" "*": the line between the pieces of a READER text.
QString ReaderSeparator();

// The separator, then for both rows its label and its text, each followed by the separator.
// Lines end in CR LF.
QString PageReaderText(const std::array<QString, 2>& labels, const std::array<QString, 2>& texts);

// Every numeric entry of entries[first..last] fetched from the index: "      Q.<n>", an empty
// line, the question and the separator. Entries that are no number or no question are left out.
QString QuestionsReaderText(FileList& opened, const QStringList& entries, int first, int last,
                            const FileInfo& index);

// The notes of a question: the lesson title, the menu title, the question's label and text,
// the answer's label and text.
struct QuestionNotes {
    QString LessonTitle, MenuTitle, QuestionLabel, Question, AnswerLabel, Answer;
    QStringList lines() const;
};
// "C:\quenbar\10Notes\<class>\<subject>\<lesson>\<menu>" from the four item texts without their
// rows; empty, with the reason in why, when an item is no single folder name.
QString NotesFolder(const SelectionRecord& s, QString* why = nullptr);
// Writes <notes folder>\qno_<n>.dat anew (four lines, CR LF), making only the menu's folder.
// 1 with a message naming the folder or file when it cannot be made or written.
int16_t WriteNotesFile(const SelectionRecord& s, int16_t number, const QuestionNotes& notes, QString& path);
