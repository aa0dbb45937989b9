#pragma once
// The five lists of accepted media formats (audio, documents, pictures, tables, video): one
// 30-byte record file each under c:\quenbar\dba\fat\formats, read and changed only by the
// formats help window.
#include "platform/writtencount.h"
#include "platform/recordheader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

struct FormatListRecord {
    static constexpr int kLength = 30;
    enum Offset : int { oRecNo = 0, oName = 4, oCount = 14, oReserved = 18 };
    static constexpr int kNameWidth = 10, kReservedWidth = 12;

    int32_t RecNo = 0;
    QString Name = QString(kNameWidth, u' ');
    // Record 1: the number of entries; any other record: its own number.
    plat::WrittenCount<int32_t, FormatListRecord> Count;  // record 1: read only through readHeader
    QByteArray Reserved = QByteArray(kReservedWidth, '\0');

    static FormatListRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// Record 1 holds its own number and the count of entries, record 1 the first of them.
inline constexpr plat::HeaderLayout kFormatListHeader{plat::HeaderKind::FormatList, FormatListRecord::kLength,
                                                      FormatListRecord::oCount, 4, FormatListRecord::oRecNo, 4};

struct FormatKind {
    const char* menu;
    const char* header;
    const char* file;
    const char* first;
};
// Index 1 to 5 as the Open menu numbers them; [0] unused.
extern const std::array<FormatKind, 6> kFormatKinds;
inline constexpr const char* kFormatsFolder = "c:\\quenbar\\dba\\fat\\formats";
inline constexpr const char* kNewEntry = "New";
inline constexpr const char* kNewFormatPrompt = "Enter New Format...";

// Makes the folder and, when missing, the file with the kind's first entry; path gets the
// list file's full path and names the trimmed entries followed by "New". 0 done, 1 failed
// (reported through ShowMessage).
int16_t LoadFormatList(int16_t kind, const QString& fileName, QString& path, QStringList& names);

// What a save did to the list box.
struct FormatSaveOutcome {
    std::optional<QStringList> renamedList;  // the list again, without "New"
    std::optional<QString> added;            // the new entry, to add and make current
};
// entry is the list's current text ("New" adds), format the edit box's text, both trimmed by
// the caller. 0 when the call ran to its end (an "Already Existed" included), 1 when the file is
// missing, the name was refused or a failure occurred. A list whose header is damaged is asked
// about: after a Yes it is written anew from the formats that can be read (as the load shows
// them) with the change made, the damaged file kept as its DamagedListCopy; after a No nothing
// is written (1).
int16_t SaveFormatEntry(const QString& path, const QString& entry, const QString& format, FormatSaveOutcome& out);

// 0 when an entry was dropped (later ones move down one record), 1 otherwise; the first entry
// is never dropped. A damaged list is asked about and mended as a save's is.
int16_t RemoveFormatEntry(const QString& path, const QString& entry);
