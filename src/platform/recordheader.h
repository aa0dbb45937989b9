#pragma once
// The one reader of a counted record file's header: record 1's own number and its count,
// checked against what the file holds before anything uses them. A reader of such a file gets
// its count only from a CheckedHeader, so a zeroed, cut or garbage header is damage said as
// such, never an empty file, a file of blank entries or a count to loop over for minutes.
#include "platform/recordfile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace plat {

// Every kind of counted record file the suite reads. A reader names its kind to read a header,
// so this list is every kind there is; the damage table test walks it and fails for a kind it
// has no row for.
enum class HeaderKind {
    LetterFile,     // a dictionary letter file, "<letter>words.dat"
    FormatList,     // a list of accepted media formats, "aformat1.dat" ...
    QuestionIndex,  // a menu set's question index
    Headings,       // a class's list of question headings, "enghdgs1.dat" ...
    MediaIndex,     // the upload's common clips list and symbols list
    Book,           // a class's book of pages, record 1 page 1 holding the page count
    CountedList,    // a list sets are added to: classes, a class's subjects, lessons, menus
    ActivityCodes,  // the activity codes, "actc0001.dat"
    Count_
};
inline constexpr int kHeaderKinds = int(HeaderKind::Count_);
QString headerKindName(HeaderKind kind);

// Where a kind keeps its header in record 1.
struct HeaderLayout {
    HeaderKind kind;
    int recordLength;
    int countOffset;
    int countWidth;            // 2 or 4 bytes, little-endian, signed
    int ownNumberOffset = -1;  // record 1's own number (1), -1 where the format has none
    int ownNumberWidth = 4;
    // Nothing takes a record out of the file, so a count below the records held is a header
    // gone wrong, not a shorter list: believed, the next add would write over a held record.
    // One record past the count is still sound: an add that writes its record before raising
    // the count, under way in another copy or cut off.
    bool countOnlyGrows = false;
    // The kind's add raises the count in record 1 before it writes the new record, so a count
    // one past the records held is that add cut off between the two writes: the records held
    // are used, the header says one add did not finish, and the next add (or a Yes) mends it.
    bool countBeforeRecord = false;
};

class HeaderRead;

// A header that passed every check: record 1 is whole and holds its own number, and the count
// lies in 0..held (whole records), 0 only for a file that holds none; a part of a record may
// follow the counted ones (an add under way), never inside them.
class CheckedHeader {
public:
    int64_t count() const { return m_count; }
    int64_t held() const { return m_held; }  // whole records in the file
    // The header counts one record more than the file holds: an add cut off after raising the
    // count (countBeforeRecord kinds only). count() is then the records held.
    bool unfinishedAdd() const { return m_unfinished; }
    // One whole record past the count (countOnlyGrows kinds): read without the lock, another
    // copy's add under way; read under the lock every add holds, a record whose add was cut off
    // after writing it, or a count set back by hand. count() is then the stated count, and the
    // next add must not go over that record.
    bool uncountedRecord() const { return m_uncounted; }
    // Record 1 as read (zeros for a file that holds none).
    const QByteArray& first() const { return m_first; }

private:
    friend class HeaderRead;
    friend HeaderRead checkHeader(const QString& name, int64_t fileSize, const QByteArray& first,
                                  const HeaderLayout& layout);
    CheckedHeader() = default;
    int64_t m_count = 0, m_held = 0;
    bool m_unfinished = false, m_uncounted = false;
    QByteArray m_first;
};

// What reading a header found: the checked header, or the damage, naming the file and its cause.
class HeaderRead {
public:
    bool ok() const { return m_damage.isEmpty(); }
    // "Damaged: FILE ..." (or, for a file that could not be read, why); empty when sound.
    const QString& damage() const { return m_damage; }
    // Only a sound header gives its count: a caller must look at ok() first.
    const CheckedHeader* header() const { return ok() ? &m_header : nullptr; }
    // "FILE: one add did not finish ..." for a header whose last add was cut off; empty otherwise.
    QString unfinished() const;

private:
    friend HeaderRead checkHeader(const QString& name, int64_t fileSize, const QByteArray& first,
                                  const HeaderLayout& layout);
    friend HeaderRead readHeader(RecordFile& f, const HeaderLayout& layout);
    HeaderRead() = default;  // made only by the reader
    CheckedHeader m_header;
    QString m_damage, m_name;
};

// Reads record 1 of an open file and checks it. A file that cannot be read at all is damage too,
// in the file's own error words. Reads one record whatever the count says.
HeaderRead readHeader(RecordFile& f, const HeaderLayout& layout);
// The check itself, for a reader that read record 1 (as far as the file held it) of a file of
// `fileSize` bytes by its own means.
HeaderRead checkHeader(const QString& name, int64_t fileSize, const QByteArray& first, const HeaderLayout& layout);
// The same over a file's bytes held in memory (the fuzz targets, a file read whole).
HeaderRead checkHeaderBytes(const QString& name, const QByteArray& bytes, const HeaderLayout& layout);

// Where a file with an unfinished add is opened: says so and asks whether to set its count to
// the records held; after a Yes, under the file's lock and while the header still reads so,
// writes only the count in record 1. True when it was written; a failure is said.
// With `uncounted` given (the reader's words for the record past the count, naming the file
// and what the record holds), a header with one uncounted record is offered the same: asked
// only when it still reads so under the lock (no other copy's add is under way), written only
// while it reads as it did. While a plat::SaidOnce is held the offer is made once for the file as
// it stands (a No is not asked again as the same opening lists the file again); while a
// plat::QuietBoxes lives it is only said, as its boxes with OK alone are, and nothing is asked.
bool offerUnfinishedAddMend(RecordFile& f, const HeaderRead& read, const HeaderLayout& layout, const QString& uncounted = {});
// The count as a kind's layout stores it, written into a record (the writers' side).
void putHeaderCount(QByteArray& record, const HeaderLayout& layout, int64_t count);

} // namespace plat
