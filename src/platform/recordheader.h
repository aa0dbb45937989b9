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
};

class HeaderRead;

// A header that passed every check: record 1 is whole and holds its own number, and the count
// lies in 0..held (whole records), 0 only for a file that holds none; a part of a record may
// follow the counted ones (an add under way), never inside them.
class CheckedHeader {
public:
    int64_t count() const { return m_count; }
    int64_t held() const { return m_held; }  // whole records in the file
    // Record 1 as read (zeros for a file that holds none).
    const QByteArray& first() const { return m_first; }

private:
    friend class HeaderRead;
    friend HeaderRead checkHeader(const QString& name, int64_t fileSize, const QByteArray& first,
                                  const HeaderLayout& layout);
    CheckedHeader() = default;
    int64_t m_count = 0, m_held = 0;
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

private:
    friend HeaderRead checkHeader(const QString& name, int64_t fileSize, const QByteArray& first,
                                  const HeaderLayout& layout);
    friend HeaderRead readHeader(RecordFile& f, const HeaderLayout& layout);
    HeaderRead() = default;  // made only by the reader
    CheckedHeader m_header;
    QString m_damage;
};

// Reads record 1 of an open file and checks it. A file that cannot be read at all is damage too,
// in the file's own error words. Reads one record whatever the count says.
HeaderRead readHeader(RecordFile& f, const HeaderLayout& layout);
// The check itself, for a reader that read record 1 (as far as the file held it) of a file of
// `fileSize` bytes by its own means.
HeaderRead checkHeader(const QString& name, int64_t fileSize, const QByteArray& first, const HeaderLayout& layout);
// The same over a file's bytes held in memory (the fuzz targets, a file read whole).
HeaderRead checkHeaderBytes(const QString& name, const QByteArray& bytes, const HeaderLayout& layout);

} // namespace plat
