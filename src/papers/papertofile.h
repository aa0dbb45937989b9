#pragma once
// A question paper's page template as a text file under C:\quenbar\11Papers: one folder per
// class, subject and kind of test, one file per exam, in records of 100 bytes holding the top
// margin, the begin line, three body lines, the end line and the bottom margin.
#include "paperprint.h"
#include "paperviews.h"
#include "platform/opener.h"
#include "suite/selection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class AppContext;

inline constexpr const char* kPrintedPapersRoot = "C:\\quenbar\\11Papers";
inline constexpr int kPaperTemplateRecord = 100;

// The exam name as one file name: characters no file name may hold become "_"; empty for a
// blank name, "." and "..".
QString SafePaperFileName(const QString& examName);
// The exam's file in its folder (class, subject, kind of test) as a drive path without its
// extension, nothing made; empty when the class or subject name cannot be a folder name or the
// exam name none of a file.
QString PaperFileStem(const SelectionRecord& s, const QString& examName);
// The name a printed PDF of the paper on screen is proposed under, as PaperFileStem gives it:
// the exam's name for the question paper, with " Answers" for the answer paper; empty when no
// exam was generated.
QString PrintedPaperName(const PaperFormsView& forms, const QString& examName, bool answerPaper);
// examName (the exam's name) becomes the full path of its file; the folders are made on the way.
// 1 when the class or subject name cannot be a folder name or the exam name none of a file.
int16_t PaperFilePath(const SelectionRecord& s, QString& examName);
// The template's records for the margins, each as the file holds it (100 bytes).
QList<QByteArray> PaperTemplateRecords(const MarginsRecord& margins);
// Writes the file whole (an older, longer file leaves nothing behind); says so when it cannot.
int16_t WritePaperTemplate(QString& path, const MarginsRecord& margins);
// The question paper's exam (its selection) and name (its examPath()) to its file, then offers to open it
// through the context's documents viewer, over `opener`.
int16_t PrintPaperToFile(AppContext& ctx, plat::Opener opener, MarginsRecord& margins, const QString& examName, const PaperFormsView& forms);
