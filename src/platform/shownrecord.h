#pragma once
// A record shown for editing keeps its bytes as they were read, so that its save, under the
// file's lock, writes only over those bytes: another copy of the suite on the same files may
// have saved the same record meanwhile, and its edit is never overwritten unasked.
#include "recordfile.h"
#include "savequestion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

namespace plat {

// Records recordNo, recordNo + 1, ... as they were read for showing (a run: a day of a table, a
// list's records), each of the file's record length. A caller says which it has: records read
// for showing (asRead), or a record the user never saw from the file (neverShown: a new one,
// written as it stands). One made neither way (a shown record forgotten) is never written over
// another copy's save: a guarded write refuses it.
struct ShownRecord {
    int64_t recordNo = 0;
    QByteArray bytes;  // as read for showing; empty: not shown
    // Byte ranges (offset, length) of each record that other saves change in passing without
    // touching what was shown (a word count in a first record): never compared.
    QList<std::pair<int, int>> passing;
    ShownRecord() = default;
    static ShownRecord asRead(int64_t recordNo, QByteArray bytes, QList<std::pair<int, int>> passing = {}) {
        ShownRecord r;
        r.recordNo = recordNo;
        r.bytes = std::move(bytes);
        r.passing = std::move(passing);
        return r;
    }
    static ShownRecord neverShown(int64_t recordNo) {
        ShownRecord r;
        r.recordNo = recordNo;
        r.m_never = true;
        return r;
    }
    bool isShown() const { return !bytes.isEmpty(); }
    bool isNeverShown() const { return bytes.isEmpty() && m_never; }
    // Neither read for showing nor said to be new: nothing a write could be compared with.
    bool isUnset() const { return bytes.isEmpty() && !m_never; }

private:
    bool m_never = false;
};

// `shown` when it is of record n, or n never shown when `shown` says nothing was shown
// (neverShown, of any record); otherwise record n unset, which a guarded write refuses: a shown
// record of another record, or one never filled, is never taken for a record never shown.
inline ShownRecord shownOf(const ShownRecord& shown, int64_t n) {
    if (shown.recordNo == n) return shown;
    if (shown.isNeverShown()) return ShownRecord::neverShown(n);
    ShownRecord unset;
    unset.recordNo = n;
    return unset;
}

// What a guarded write does when another copy changed the records since they were shown:
// stop (ChangedByAnother, nothing written), or write the user's over them (the user said so).
enum class Overwrite { OnlyAsShown, Theirs };
// The choice the two-copies question gave (saveOverAnother's `overAnother`).
constexpr Overwrite overwriteIf(bool overAnother) { return overAnother ? Overwrite::Theirs : Overwrite::OnlyAsShown; }

// Does `now` (the same records as read now) still hold what was shown, passing fields aside?
bool stillAsShown(const ShownRecord& shown, const QByteArray& now, int recordLength);

struct [[nodiscard]] GuardedWrite {
    enum class Result { Written, ChangedByAnother, Failed };
    Result result = Result::Failed;
    QByteArray theirs;  // ChangedByAnother: the records as the file holds them now
    QString message;    // Failed: why, naming the file
    bool written() const { return result == Result::Written; }
};

// Under the file's lock (taken here unless held): reads the shown records again and writes
// `records` from the shown record number on only while they still hold what was shown; with
// Overwrite::Theirs (the user chose to write theirs over) it writes regardless. Records never
// shown (ShownRecord::neverShown) are written as they stand; an unset shown record is refused
// (Failed), never written.
GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, Overwrite overwrite);
// The same, the records put in place by a rewrite of the whole file under the lock
// (RecordFile::replaceWhole), for a run that must land whole: a write cut off midway leaves
// every record as it was.
GuardedWrite writeIfAsShownWhole(RecordFile& f, const ShownRecord& shown, const QByteArray& records, Overwrite overwrite);

// Another file shown and saved with the records (a paper's headings beside its record), held by
// the records' lock: it is compared once the records still hold what was shown, and written
// just before them, so that the records never name what it does not hold.
struct WrittenBeside {
    std::function<bool()> asShown;   // does it still hold what was shown?
    std::function<QString()> write;  // writes it; why not, empty when written
};
// The same with such a file: ChangedByAnother when it no longer holds what was shown (unless
// Overwrite::Theirs); Failed, nothing of the records written, when it can't be written.
GuardedWrite writeIfAsShown(RecordFile& f, const ShownRecord& shown, const QByteArray& records, Overwrite overwrite,
                            const WrittenBeside& beside);

// Several runs of one file's records shown and saved as one (a range of pages, papers at records
// far apart): under one lock every shown run is read again and compared, and nothing is written
// unless each still holds what was shown (or Overwrite::Theirs).
// A block's records compared entry by entry (a name of a list, a row of a page, a slot of names):
// an entry only another copy changed since it was shown is taken into what is written, one only
// ours changed is written, and only entries both changed, each its own way, stop the write
// (ChangedByAnother, naming them) until the user chose for them.
struct BlockEntry {
    QList<std::pair<qsizetype, int>> ranges;  // (offset in the run, length): its bytes
    QString noun;   // "row", "class"; empty: `label` is the whole name ("the rest of the page")
    QString label;  // "6 (1st Class)"
};
// An entry both copies changed, as found: its run and place among the run's entries (the run's
// own entries, then what no entry covers), its name, and the other copy's bytes of it.
// What the user chose for it: theirs kept, or ours written over them.
enum class BothKept { Ask, Theirs, Ours };
struct BothChanged {
    int run = 0;
    int entry = 0;
    QString noun, label, block;  // "row", "4", "page 5"
    QByteArray theirs;
    BothKept kept = BothKept::Ask;
};
// How a stored text shows where the user edits it. AsStored: a form's box shows its characters
// as they are. InPlainText: a plain-text editor (UPLOAD DATA's) shows each line's text, and gives
// a no-break space (A0) back as a blank, as it does the zero bytes and line breaks a listing
// shows as blanks: a text stored with them and left as shown comes back changed, and is no edit.
enum class TextShows { AsStored, InPlainText };
// Bytes a save derives from a part or from the record rather than from what the window shows (a
// learned mark's colours from the mark and the settings, captions laid out by the form, a date
// text from the day's number): never compared, so they never count as a change of their own, and
// written only with the part that covers them (or the rest) when what that part shows changed
// here. `fills`: also where the file holds only zero bytes there (never written: a first save fills them).
struct DerivedBytes {
    int offset = 0, width = 0;  // in each record
    bool fills = false;
};
struct Entries {
    // The entries of run `run` as it was shown (its bytes); what none covers (passing fields
    // aside) is one more entry, named by `rest`.
    std::function<QList<BlockEntry>(int run, const QByteArray& shown)> of;
    std::function<QString(int run)> block;  // "page 5", "the common clips list"
    QString rest;                           // "the rest", said "the rest of page 5"
    // Entries asked about, each with the user's choice. One that changed again since it was
    // asked about, or one never asked about, stops the write once more.
    QList<BothChanged> chosen;
    // Every entry, and the rest, is compared by what it shows: bytes that show the same (a name
    // padded with zero bytes by a writer elsewhere, with blanks by ours) are no change, and an
    // entry ours shows as it was shown keeps the file's bytes, as stored or as another copy saved
    // them. Only an entry ours changed and the other copy changed too, each its own way, is asked about.
    // The text fields (offset, width in each record) a writer elsewhere may pad with zero bytes
    // where the suite pads with blanks: an entry shows them as showsTexts does, every other byte
    // as it is. The rest always shows so.
    QList<std::pair<int, int>> texts;
    // What an entry shows, read from a run's bytes (as shown, as the file holds it now, or as we
    // would write it), where the window shows it otherwise (a mark ticked or not). Empty: as `texts` say.
    std::function<QByteArray(const BlockEntry& entry, const QByteArray& run)> shows;
    // How `texts` show where they are edited (and the rest with them): see TextShows.
    TextShows textsShow = TextShows::AsStored;
    // The bytes of each record a save derives (DerivedBytes): `shows` and the texts see an entry
    // without them.
    QList<DerivedBytes> derived;
};
// What a fixed-width text field shows: its bytes without the blanks and zero bytes that pad its
// end, and those at its start too unless `leading` blanks are part of the text (a code typed so).
// InPlainText: as a plain-text editor gives the text back, every blank-like byte a blank first.
QByteArray shownText(const QByteArray& field, bool leading = false, TextShows how = TextShows::AsStored);
// An Entries::shows for records of `recordLength` bytes whose text fields (offset, width in the
// record) a writer elsewhere may pad with zero bytes where the suite pads with blanks: each text
// field an entry covers is read as shownText(field, true, how), any other byte as it is.
std::function<QByteArray(const BlockEntry&, const QByteArray&)> showsTexts(int recordLength, QList<std::pair<int, int>> texts,
                                                                          TextShows how = TextShows::AsStored);
// What an entry-by-entry comparison found.
struct MergedEntries {
    QList<BothChanged> both;   // changed by both, each its own way, and not chosen for
    bool theirsTaken = false;  // an entry only the other copy changed is in `mine` now
};
// Compares `mine` (what we would write) and `now` (the file) with `shown`, entry by entry, and
// puts the other copy's entries into `mine` where only it changed them (or the user kept theirs).
MergedEntries mergeEntries(int run, const ShownRecord& shown, const QByteArray& now, QByteArray& mine, int recordLength,
                           const Entries& entries);
// The question's subject for entries both changed: "Row 4 of page 5", "Each of rows 2 (English),
// 6 (Hindi) of the list of subjects".
QString bothChangedName(const QList<BothChanged>& both);

// The one question around a save compared entry by entry: `writeMine(chosen, found)` saves under
// the file's lock with the choices made so far (Entries::chosen) and lets the lock go; when it
// finds entries both copies changed (ChangedByAnother, `found`), they are asked about by name with
// no lock held. Yes keeps theirs in them, No writes ours, and either saves again with every other
// entry as before; Cancel writes nothing. After Yes a save calls `showTheirs` (TheirsShown).
ShownSave saveEntriesOverAnother(const std::function<ShownSave(const QList<BothChanged>& chosen, QList<BothChanged>& found)>& writeMine,
                                 const std::function<void()>& showTheirs);

// What a record saved part by part (a day's periods, a word's rows, a question's texts) carries
// between the tries of saveEntriesOverAnother: in, the user's choices so far; out, the parts both
// copies changed that no choice covers (ChangedByAnother), and whether a part only the other copy
// changed went into what was written, for the window to show it.
struct ComparedParts {
    QList<BothChanged> chosen;
    QList<BothChanged> found;
    bool theirsTaken = false;
};

struct RunToWrite {
    ShownRecord shown;   // where the run starts and what was shown of it (neverShown: a run never shown)
    QByteArray records;  // what to write, unless made from what the file holds (RunsHow::make)
};
enum class Landing {
    InPlace,  // each run written in place in turn; one that fails leaves the others written
    Whole,    // the file rewritten at once (RecordFile::replaceWhole): every run lands or none does
};
struct RunsHow {
    Landing landing = Landing::InPlace;
    // Makes the records of each run (one entry a run) from the runs as the file holds them now,
    // under the lock (`now`, in the runs' order); an answer that is not empty refuses: nothing is
    // written (Failed, with it as the message). Every run is read for it: a run never shown as far as it is to be written, one
    // record at least, and with a Whole landing as far as the file holds it, zeros after.
    std::function<QString(const QList<QByteArray>& now, QList<QByteArray>& records)> make = {};
    // Whole only: the records the file keeps, given the whole file as read (what a write cut off
    // left past a count goes); never fewer than the runs reach; negative keeps them all.
    std::function<int64_t(const QByteArray& file)> keep = {};
    WrittenBeside beside = {};
    // Compared entry by entry (Entries::of set) instead of whole runs.
    Entries entries = {};
};
struct [[nodiscard]] GuardedRuns {
    GuardedWrite::Result result = GuardedWrite::Result::Failed;
    QList<int> changed;         // ChangedByAnother: the runs (by index) another copy changed since shown
    QList<BothChanged> both;    // ChangedByAnother by entries: those both copies changed
    bool theirsTaken = false;   // by entries: what only the other copy changed is kept in `records`
    QList<QByteArray> now;      // each run as read under the lock (empty: not read)
    QList<QByteArray> records;  // each run's records, as written or to be written
    // Failed in place: the runs whose write failed, with why (the other runs were written).
    QList<std::pair<int, QString>> unwritten;
    QString message;  // Failed: why (make's refusal, or the file's error: the first failed write's)
    bool written() const { return result == GuardedWrite::Result::Written; }
};
// A shown run is read as far as it was shown: a record of it now cut short is another copy's
// damage (Failed, nothing written). A run never shown is written as it stands; an unset one
// refuses the whole write (Failed).
GuardedRuns writeRunsIfAsShown(RecordFile& f, const QList<RunToWrite>& runs, Overwrite overwrite, const RunsHow& how = {});

} // namespace plat
