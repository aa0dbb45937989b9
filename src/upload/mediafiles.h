#pragma once
// The common clips file qvxmedia.dat and the symbols file symbolsv1.dat, each with a backup
// beside it: listing into the upload editor, adding and rewriting entries, backup and restore.
// Qt Core only.
#include "suite/mediaindex.h"
#include "uploadform.h"

#include <QString>
#include <QStringList>
#include <cstdint>

inline constexpr const char* kClipsFile = "C:\\quenbar\\e-dba\\fat\\qvxmedia.dat";
inline constexpr const char* kClipsBackup = "C:\\quenbar\\e-dba\\fat\\qvxmedia_bkp.dat";
inline constexpr const char* kSymbolsBackup = "C:\\quenbar\\e-dba\\fat\\symbolsv1_bkp.dat";
// Entry numbers have two digits.
inline constexpr int kMaxMediaEntries = 99;

int16_t ListMediaIndex(UploadForm& f);
int16_t ListSymbols(UploadForm& f);
int16_t AddMediaEntry(MediaIndexRecord& r);
int16_t AddSymbol(MediaIndexRecord& r);
// The pair is chosen by blockKind (txtnotesclips): 7 the common clips, any other the symbols.
int16_t RestoreMediaFile(UploadForm& f);
int16_t BackupMediaFile(UploadForm& f);

struct SpecialBlock;
class FileAidTable;
// Writes a checked block of kind 7 or 8: entries up to the count listed (toPage, txttopage) rewrite
// theirs, as one and only while the list still holds them as shown (else asked, SaveShownBlock),
// later ones are added, placeholders ("XX" at 3-4) passed over. More than 99 entries are refused
// before anything is written, naming the editor line of the 100th. A SpecialUpload.
int16_t WriteMediaBlock(UploadForm& f, const FileAidTable& aid, int16_t kind, const SpecialBlock& block);
