#pragma once
// The activity codes file actc0001.dat (catalog entry 15): two-letter codes with their
// meanings, record n code n, record 1 also the count; and the built-in table that stands in
// for a missing file. The headings form lists them and the upload writes them. Qt Core only.
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/writtencount.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

struct ActivityCodeRecord {
    static constexpr int kLength = 100;
    static constexpr int oRecNo = 0, oCount = 4, oCode = 8, oCodeText = 10, oSpare = 90;
    static constexpr int wCode = 2, wCodeText = 80, wSpare = 10;
    int32_t RecNo = 0;
    plat::WrittenCount<int32_t, ActivityCodeRecord> Count;  // record 1: read only through readHeader
    QString Code = QString(wCode, QChar(0));
    QString CodeText = QString(wCodeText, QChar(0));
    QByteArray Spare = QByteArray(wSpare, '\0');

    static ActivityCodeRecord decode(const QByteArray& bytes);
    QByteArray encode() const;
};

// The 47 built-in codes, each a 30-character text ("AD:Add" padded).
const QStringList& ActivityCodeTable();

// The file's path as the catalog gives it, trimmed.
QString ActivityCodesPath();
// Record n (1 to 32767) of the open file; RoutineFailure when it cannot be read.
ActivityCodeRecord ReadActivityCodeAt(plat::RecordFile& file, int32_t n);
// Record 1 holds its own number (1) and the count of codes. An upload of fewer codes lowers it.
inline constexpr plat::HeaderLayout kActivityCodesHeader{plat::HeaderKind::ActivityCodes, ActivityCodeRecord::kLength,
                                                         ActivityCodeRecord::oCount, 4, ActivityCodeRecord::oRecNo, 4};
// The codes' count from the checked header; a damaged one is said in a box naming the file, the
// records held are counted and `damaged` set: only records holding their own number are codes.
int32_t CheckedActivityCodeCount(plat::RecordFile& file, bool& damaged);

int16_t CheckActivityFile();
// The codes for the headings form's list: the file's, or the built-in table's when it is missing.
int16_t LoadActivityCodes(QStringList& items);
int16_t ReadActivityCode(ActivityCodeRecord& r);
