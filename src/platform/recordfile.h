#pragma once
// Files of fixed-length records addressed by record number from 1, and the fields inside a
// record: little-endian numbers and blank-padded Windows-1252 texts.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryFile>
#include <cstdint>
#include <memory>



namespace plat {

class RecordFile {
public:
    static constexpr int kMaxRecordLength = 32767;
    RecordFile() = default;
    ~RecordFile() { close(); }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens a Windows path (a missing file is created empty; its folder must exist).
    // OwnerOnly: a file this call creates is readable and writable by its owner only.
    // NoCreate: a missing file is an error (readers that must not leave an empty file behind).
    enum Create { Shared, OwnerOnly, NoCreate };
    bool open(const QString& windowsPath, int recordLength, Create create = Shared);
    bool openHost(const QString& hostPath, int recordLength, Create create = Shared);
    void close();
    bool isOpen() const { return m_file.isOpen(); }

    // Record n; bytes beyond the end of the file read as zeros. Fails for n < 1.
    bool read(int64_t n, QByteArray& out);
    QByteArray read(int64_t n);  // empty on failure
    // Writes record n (padded with zeros or cut to the record length); the gap before it fills with zeros.
    bool write(int64_t n, const QByteArray& record);
    // Number of whole or partial records in the file.
    int64_t recordCount() const;
    // Empties the file (a damaged file that starts again).
    bool clear();
    int recordLength() const { return m_len; }
    QString error() const { return m_error; }

private:
    QFile m_file;
    int m_len = 0;
    QString m_error;
};

// A whole file written at once (a default list, a new table, an export): the bytes go to a
// temporary file beside it, which replaces the file only once complete, so a failed or
// interrupted write leaves the old file as it was. OwnerOnly: a file this makes is the owner's only.
bool writeWholeFile(const QString& windowsPath, const QByteArray& bytes, QString* error = nullptr,
                    RecordFile::Create create = RecordFile::Shared);
bool writeWholeHostFile(const QString& hostPath, const QByteArray& bytes, QString* error = nullptr,
                        RecordFile::Create create = RecordFile::Shared);
// The same for a file of records, each cut or zero-padded to the record length.
bool writeRecordsWhole(const QString& windowsPath, int recordLength, const QList<QByteArray>& records,
                       QString* error = nullptr);
// Records 1 to n written over a file that may exist, the same way: what lies after them stays.
bool writeLeadingRecords(const QString& windowsPath, int recordLength, const QList<QByteArray>& records,
                         QString* error = nullptr);

// A whole file that goes with another write (a question's text with its index record): the
// bytes wait in a temporary file beside it and replace the file only on commit(); a pending
// file never committed leaves the old one as it was and nothing beside it.
class PendingFile {
public:
    PendingFile() = default;
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    bool write(const QString& windowsPath, const QByteArray& bytes, QString* error = nullptr);
    bool commit(QString* error = nullptr);

private:
    std::unique_ptr<QTemporaryFile> m_tmp;
    QString m_target;
};

// Test seam: the disk fills after this many more bytes written through the two above
// (a write that would pass it writes what fits, then fails); negative: no limit.
void setFreeDiskBytes(int64_t bytes);

// Field access inside one record; reads past the end give zeros/blanks, writes grow the record.
int16_t getI16(const QByteArray& rec, int offset);
int32_t getI32(const QByteArray& rec, int offset);
float getF32(const QByteArray& rec, int offset);
double getF64(const QByteArray& rec, int offset);
uint8_t getU8(const QByteArray& rec, int offset);
void putI16(QByteArray& rec, int offset, int16_t v);
void putI32(QByteArray& rec, int offset, int32_t v);
void putF32(QByteArray& rec, int offset, float v);
void putF64(QByteArray& rec, int offset, double v);
void putU8(QByteArray& rec, int offset, uint8_t v);
// Raw text of a field (not trimmed).
QString getText(const QByteArray& rec, int offset, int width);
// Blank-padded, cut at the width.
void putText(QByteArray& rec, int offset, int width, const QString& text);
QByteArray blankRecord(int length);  // all zero bytes
// The bytes cut or zero-padded to a length, as a record of that length holds them.
QByteArray fitted(const QByteArray& bytes, int length);
} // namespace plat
