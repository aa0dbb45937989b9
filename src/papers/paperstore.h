#pragma once
// A paper between the grid and its record: clearing and showing the grid, storing it back,
// saving it with its column headings, and the menu-number strings of its rows.
#include "paperfiles.h"
#include "papergrid.h"
#include "paperrecords.h"
#include "paperviews.h"
#include "platform/savequestion.h"
#include "suite/mdatafile.h"
#include "suite/selection.h"

#include <QString>
#include <cstdint>

class FileList;

// Empties the date, the PO codes and their tips, the totals and the cells; numbering style Nos.
uint8_t ClearPaperGrid(PaperGrid& grid);
// The record on the grid; an exam name blank or "AV" shows the chosen exam's name.
int16_t ShowPaper(FileList& opened, PaperGrid& grid, const PaperChainView& menu, const PaperRecord& paper);
// txtord(k) and lbl(k)'s tool tip from the record's PO codes, as stored.
int16_t ShowColumnCodes(PaperGrid& grid, const PaperRecord& paper);
// The grid into the record; the fields it does not name keep their values. A cell that cannot
// be stored whole is refused with a message naming its row and PO column: then nothing of the
// record changes.
int16_t StorePaper(PaperGrid& grid, PaperRecord& paper);
// Copy: the grid into the record as Save stores it, and the PO columns' headings (the tips of
// txtord(1..16)) into headings. 1 when the grid cannot be stored; then nothing changes.
int16_t CopyPaper(PaperGrid& grid, PaperRecord& paper, QStringList& headings);
// Paste into the exam shown: the copied record and headings on the grid, while the exam keeps
// the name it shows, so a save never writes another exam's name into it.
int16_t PastePaper(FileList& opened, PaperGrid& grid, const PaperChainView& menu, const PaperRecord& paper,
                   const QStringList& headings);
// The subject codes of the 16 PO columns from their tool tips; txt18(0) takes them when all match.
int16_t SubjectCodes(PaperGrid& grid, QString& codes);
// Saves the grid into the selection's paper file and its headings file. Failed when the paper
// file does not exist or the store or the headings file fails; the paper file is written only
// after the headings file was, and paper then holds what was written. With `shown` (the paper as
// its window showed it), ChangedByAnother and nothing written when either file no longer holds
// what was shown, unless `overAnother` (the user chose to write theirs over); a save keeps what
// it wrote as shown. Failed: `why` gets the cause not said here (the paper file in use by
// another copy, a write refused), naming the file.
plat::ShownSave UpdatePaperHeadings(FileList& opened, SelectionRecord& s, PaperRecord& paper, PaperGrid& grid,
                                    PaperAsShown* shown = nullptr, bool overAnother = false, QString* why = nullptr);
// Group `column` (2..17) of row `row`'s menu-number string becomes the chosen menu's set and row.
int16_t SetRowMenuNumber(PaperGrid& grid, const PaperChainView& menu, int16_t row, int16_t column);
