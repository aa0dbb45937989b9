#pragma once
// Special data in the upload editor: class and subject names of the settings file, the common
// clips and symbols files and the activity codes, each as a block of lines between a start
// and an end line. Qt Core only.
#include "uploadform.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class FileAidTable;
namespace plat { class RecordFile; }

// The 23 class names of settings records 97 and 98 and the 13 subject names of record 96, each
// a 15-character slot with its blanks. Empty after a failed read (which has been reported).
QStringList ClassNames(const FileAidTable& aid, bool* ok = nullptr);
QStringList SubjectNames(const FileAidTable& aid, bool* ok = nullptr);

// Target 3: items of the upload screen's subject box; 4: entry lines of the editor.
int16_t ListSubjectNames(UploadForm& f, const FileAidTable& aid, int16_t target);
// Target 3: items of the upload screen's class box; 5: entry lines of the editor.
int16_t ListClassNames(UploadForm& f, const FileAidTable& aid, int16_t target);

// The kinds of special data, as UploadKind numbers.
enum SpecialKind : int16_t { skClasses = 5, skSubjects = 6, skClips = 7, skSymbols = 8, skActivityCodes = 9 };
QString SpecialStartLine(int16_t kind);
QString SpecialCaptionLine(int16_t kind);
QString SpecialEndLine(int16_t kind);

// One checked block: its entry texts (leading blanks and the closing "#" off, trailing blanks
// kept off too) and how many characters of the editor it used.
struct SpecialBlock {
    QStringList entries;
    QList<int> lines;  // the editor line of each entry, from 1
    int length = 0;
};
// Reads the block of the editor's kind whole. A block of another kind, a bad line (one longer
// than its entry, or with characters the files can't keep) or a missing end line is refused
// with a message naming the line; nothing is written then.
int16_t ReadSpecialBlock(const QString& text, int16_t kind, SpecialBlock& block, QString& refusal);

// What an upload of a block gives: written; refused or not written, the text kept in the editor
// to be mended and sent again; a list written in part before a failure, no longer the one shown.
enum SpecialUpload : int16_t { kSpecialWritten = 0, kSpecialRefused = 1, kSpecialPartly = 2 };

// Writes the block of the kind in blockKind (txtnotesclips, 5 to 8) back; a SpecialUpload.
int16_t UploadSpecialData(UploadForm& f, const FileAidTable& aid, int32_t& limit);
// The same for activity codes (kind 9): written, or refused.
int16_t UploadActivityCodes(UploadForm& f, const FileAidTable& aid, int32_t& limit);

// The block of a kind from its file into the emptied editor, between its start, caption and end
// lines, its records kept as shown (shownBlock); 1 when it could not be listed (said).
int16_t ShowSpecialBlock(UploadForm& f, const FileAidTable& aid, int16_t kind);

// The records a block's upload writes from record `first` of the file at `path` on, built by
// `make` from the file as it is now, under its lock (a refusal in `why` writes nothing).
using MakeBlockRecords = std::function<QByteArray(plat::RecordFile& held, QString& why)>;
// Compared entry by entry with what the block showed (shownBlock): an entry (a name's slot, a
// clip, a code) only another copy changed since keeps theirs, and only entries both changed are
// asked about, by number and name, with the file let go (plat::saveEntriesOverAnother): Yes keeps
// theirs in them and shows the file's block in the editor, No writes ours, Cancel writes nothing.
// A failure is said, naming why, and the text stays. A SpecialUpload: written, or refused.
int16_t SaveShownBlock(UploadForm& f, const FileAidTable& aid, const QString& what, const QString& path, int recordLength,
                       int64_t first, const MakeBlockRecords& make);
