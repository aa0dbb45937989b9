#pragma once
// The settings file lumq1620.dat: 300-byte records, one per screen element's text and look,
// plus the master record 78. FormatRecord is the layout of one record.
#include "types.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

namespace plat {
class RecordFile;
struct ShownRecord;
struct GuardedWrite;
}

class FileAidTable;

struct FormatRecord {
    static constexpr int kLength = 300;
    // Offsets of the fields inside the 300 bytes.
    enum Offset : int {
        oRecNo = 0, oText = 22, oFontName = 222, oFontSize = 252, oBold = 256, oItalic = 258,
        oUnderline = 260, oForeColor = 262, oBackColor = 266, oColorKind = 270, oChangeKind = 273,
        oVisible = 275, oBorder = 279
    };
    static constexpr int kTextWidth = 200;
    static constexpr int kFontNameWidth = 30;

    int16_t RecNo = 0;
    QString Text = QString(kTextWidth, u' ');          // fixed width, blank-padded
    QString FontName = QString(kFontNameWidth, u' ');  // fixed width, blank-padded
    float FontSize = 0;
    int16_t Bold = 0, Italic = 0, Underline = 0;
    int32_t ForeColor = 0, BackColor = 0;  // &H00BBGGRR: red in the lowest byte
    int16_t ColorKind = 0;
    int16_t ChangeKind = 0;
    int16_t Visible = 0;
    int16_t Border = 0;
    // The bytes of the fields without a role, kept so a record is written back as read.
    QByteArray raw = freshBytes();

    // A fresh record: numbers zero, texts (those without a role included) blank.
    static QByteArray freshBytes();

    static FormatRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// The font sizes the format dialogs offer. A stored size beyond them (a damaged file, or one
// another tool wrote) would draw empty boxes; it is shown at the nearest size offered.
inline constexpr int kMinFontSize = 1, kMaxFontSize = 50;
// A stored size within those bounds; a size that is not above zero is handed back as it is.
float ShownFontSize(float stored);
// The sizes the e-book rows and labels take: none (0 or less) is 12, and 20 at most.
float RowFontSize(float size);

// Change kinds of UpdateFormatRecord.
enum FormatChange : int16_t { fcFontName = 0, fcStyle = 1, fcSize = 2, fcColour = 3, fcBorder = 4, fcVisible = 5, fcText = 6 };

// Records whose text is data, not an element's caption: record 1 (the book-path prefix, with the
// password utility's own record in its first 100 bytes), 96 to 98 (class and subject names) and
// 111 (the teaching picture). No element's look lives there, so only a text change stores anything.
bool IsDataTextRecord(int16_t recNo);

// The settings file is FILE AID row 28.
int16_t FormatFilePath(const FileAidTable& aid, FileInfo& fi);
// The read and the write of a record: a failure shows the pop-up; given `why`, nothing is shown
// and the cause, naming the file, is left there for the caller to say.
int16_t ReadFormatRecord(const FileAidTable& aid, FormatRecord& r, QString* why = nullptr);
int16_t ReadFormatRecordFrom(FileInfo& fi, FormatRecord& r);
int16_t WriteFormatRecord(const FileAidTable& aid, FormatRecord& r, QString* why = nullptr);
// Record recNo as a window read it to show it (a FormatRecord's raw bytes, or what it saved):
// what its guarded save compares the stored record with.
plat::ShownRecord ShownFormatRecord(const FileAidTable& aid, int16_t recNo, const QByteArray& bytes);
// r written as WriteFormatRecord writes it, under the settings file's lock (joining a
// SettingsLock held), only while record r.RecNo still holds what `shown` holds: another copy's
// save since is not written over unless `overAnother` (plat::writeIfAsShown). A `shown` of
// another record, or empty, compares nothing. Nothing is said: a failure's cause, naming the
// file, is in the result. `written`: the bytes written.
plat::GuardedWrite WriteShownFormatRecord(const FileAidTable& aid, FormatRecord& r, const plat::ShownRecord& shown,
                                          bool overAnother, QByteArray* written = nullptr);
// Reads record p.RecNo and writes it back with p's one changed attribute (p.ChangeKind), under
// the settings file's lock; the text is written only by a text change (fcText), and p.Text
// comes back as stored. A failure shows the pop-up; given `why`, nothing is shown and the
// failure's cause, naming the file, is left there for the caller to say once the lock is let go.
int16_t UpdateFormatRecord(const FileAidTable& aid, FormatRecord& p, QString* why = nullptr);
int16_t InitFormatRecord(FormatRecord& r);

// The settings file's lock held over a read and the write that follows it, so that no other
// copy writes the record in between; the routines above read and write under it. A missing
// file is neither locked nor made (the routines say it is missing).
class SettingsLock {
public:
    explicit SettingsLock(const FileAidTable& aid);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }  // why the lock was not got, naming the file

private:
    std::unique_ptr<plat::RecordFile> m_file;
    QString m_error;
};
