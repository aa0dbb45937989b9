#pragma once
// The numbered lists of the common clips and the symbols (qvxmedia.dat, symbolsv1.dat and their
// backups): one 100-byte record per entry, record 1 also holding the count.
#include "platform/writtencount.h"
#include "platform/recordheader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct MediaIndexRecord {
    static constexpr int kLength = 100;
    static constexpr int oEntryNo = 0, oActCode = 4, oEntryTotal = 6, oEntryCode = 10, oEntryName = 16, oReserved = 90;
    static constexpr int wActCode = 2, wEntryCode = 6, wEntryName = 74, wReserved = 10;

    int32_t EntryNo = 0;
    QString ActCode = QString(wActCode, QChar(0));
    // Record 1: the count, read only through readHeader; the others: a copy of EntryNo.
    plat::WrittenCount<int32_t, MediaIndexRecord> EntryTotal;
    QString EntryCode = QString(wEntryCode, QChar(0));
    QString EntryName = QString(wEntryName, QChar(0));
    QString Reserved = QString(wReserved, QChar(0));

    static MediaIndexRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// Record 1 of a clips or symbols list holds its own number (1) and the count of entries.
inline constexpr plat::HeaderLayout kMediaIndexHeader{plat::HeaderKind::MediaIndex, MediaIndexRecord::kLength,
                                                      MediaIndexRecord::oEntryTotal, 4, MediaIndexRecord::oEntryNo, 4,
                                                      /*countOnlyGrows*/ true};

inline constexpr const char* kSymbolsFile = "C:\\quenbar\\e-dba\\fat\\symbolsv1.dat";

// Record 1's count of an open clips or symbols file, checked against the whole records it
// holds: nothing (and `why`, naming the file) for a count it cannot hold.
std::optional<int32_t> MediaIndexCount(plat::RecordFile& f, QString* why);

// The entries of a clips or symbols file, records 1 to the count; a missing file is made with
// its first entry. A count the file cannot hold lists the entries it holds and says so in
// `damage`. False, with `error`, when the file cannot be opened or read.
bool ListMediaIndexFile(const QString& windowsPath, const MediaIndexRecord& firstEntry,
                        std::vector<MediaIndexRecord>& entries, QString& damage, QString& error);

// Adds an entry after the count: entryFor makes it for its number. Under the file's lock from
// reading the count to raising it; the entry goes in before record 1 counts it, and a count
// that can't follow takes the entry back. A count the file cannot hold is refused. False, with
// `error` naming the file, leaves the file as it was.
bool AddMediaIndexEntry(const QString& windowsPath, const std::function<MediaIndexRecord(int32_t number)>& entryFor,
                        MediaIndexRecord& added, QString& error);

// The spoken word of a symbol character: 0 and the word when an entry's name has the symbol as
// its third character, 1 when none has or the file is missing. The symbol comes back trimmed.
// The word is the name from its fourth character with a leading "-" and blanks taken off, so
// "01.-dot" gives "dot".
int16_t FindSymbolWord(QString& symbol, QString& word);

// The symbols file read once for a run of look-ups that make one answer together (a play list):
// find answers as FindSymbolWord does. A file that cannot be read whole is left to
// FindSymbolWord itself at each look-up, so each gives and reports what it does.
class SymbolWords {
public:
    int16_t find(QString& symbol, QString& word);

private:
    enum class State { Unread, Missing, Read, Unreadable };
    State m_state = State::Unread;
    struct Entry {
        QChar symbol;  // the name's third character
        QString word;
    };
    std::vector<Entry> m_entries;  // in record order, names shorter than three left out
    void read();
};
