#pragma once
// An activity codes file as an installation brings it, for a test's set-up (no screen of the
// suite makes one): the built-in codes when it is missing, record r put at its number and record
// 1 counting up to it.
#include "papers/activitycodefile.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"

#include <QFile>

inline bool putActivityCode(const ActivityCodeRecord& r) {
    using A = ActivityCodeRecord;
    const QString path = ActivityCodesPath();
    if (FileMissing(path) != 0) {
        QList<QByteArray> records;
        const QStringList& table = ActivityCodeTable();
        for (int n = 1; n <= table.size(); ++n) {
            A code;
            code.RecNo = n;
            code.Count = n == 1 ? int32_t(table.size()) : 0;
            code.Code = table.at(n - 1).left(2);
            code.CodeText = plat::trimBlanks(table.at(n - 1));
            records << code.encode();
        }
        if (!plat::writeRecordsWhole(plat::Unshown::NewFile, path, A::kLength, records)) return false;
    }
    plat::RecordFile file;
    if (r.RecNo < 1 || !file.open(path, A::kLength) || !file.lock() || !file.write(plat::Unshown::NewFile, r.RecNo, r.encode()))
        return false;
    A first = ReadActivityCodeAt(file, 1);
    first.Count = r.RecNo;
    return file.write(plat::Unshown::NewFile, 1, first.encode());
}

// The codes file made anew (`hostFile`, its place on the test's disk) with three codes, "R1
// Reading 1" to "R3 Reading 3".
inline bool putThreeReadingCodes(const QString& hostFile) {
    QFile::remove(hostFile);
    for (int16_t k = 1; k <= 3; ++k) {
        ActivityCodeRecord r;
        r.RecNo = k;
        r.CodeText = QStringLiteral("R%1 Reading %1").arg(k);
        r.Code = r.CodeText.left(2);
        if (!putActivityCode(r)) return false;
    }
    return true;
}
