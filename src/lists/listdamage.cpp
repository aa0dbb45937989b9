#include "listdamage.h"

#include "lists/listrecords.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"

#include <QFileInfo>

using namespace plat;

QString ListPathRefusal(const QString& path) {
    const HostPath hp = resolve(trimBlanks(path));
    return hp.ok ? QString() : hp.error;
}

QString ListFileDamage(const QString& path, int recordLength, ListShape shape) {
    const QString file = trimBlanks(path);
    if (FileMissing(file)) return {};
    RecordFile f;
    if (!f.open(file, recordLength, RecordFile::NoCreate)) return f.error();
    if (f.size() == 0) return QStringLiteral("Damaged: %1 is empty (0 bytes)").arg(file);
    if (QString cut = f.cutDamage(); !cut.isEmpty()) return cut;
    // Cut at a whole record: the rows past the cut would show empty and be saved blank.
    const int64_t whole = f.wholeRecords();
    if (whole < shape.rows)
        return QStringLiteral("Damaged: %1 ends after record %2 of its %3 rows").arg(file).arg(whole).arg(shape.rows);
    // Stray bytes over a whole file: the records are no list's.
    QByteArray b;
    for (int i = 1; i <= shape.rows && i <= whole; ++i) {
        if (!f.read(i, b)) return f.error();
        if (ListHead::decode(b).Row != i)
            return QStringLiteral("Damaged: %1 does not hold its own row number in record %2").arg(file).arg(i);
    }
    if (shape.sizeCounted && whole >= 1 && f.read(1, b)) {
        QString why;
        if (!checkedCount(file, ListHead::decode(b).ListSize, whole, &why)) return why;
    }
    return {};
}

QString DamagedListCopy(const QString& path) {
    // A list damaged again after a mend keeps the copy of each damage: the first free name.
    const QString first = trimBlanks(path) + QStringLiteral(".damaged");
    const auto taken = [](const QString& name) {
        const HostPath hp = resolve(name);
        return hp.ok && (QFileInfo::exists(hp.path) || QFileInfo(hp.path).isSymLink());
    };
    QString copy = first;
    for (int n = 2; taken(copy) && n < 10000; ++n) copy = first + QString::number(n);
    return copy;
}

QByteArray ReadableListRecords(RecordFile& f, int rows) {
    QByteArray out;
    const int len = f.recordLength();
    for (int i = 1; i <= rows; ++i) {
        QByteArray b;
        if (i > f.wholeRecords() || !f.read(i, b)) b = QByteArray(len, '\0');
        out += b;
    }
    return out;
}

void TellListDamage(const QString& damage, const QString& path) {
    say(QStringLiteral("%1.\r\nThe names that can be read are shown. Save writes the whole list anew and keeps the "
                       "damaged file as %2.")
            .arg(damage, DamagedListCopy(path)));
}

int16_t SaveDamagedList(const QString& path, int recordLength, int rows, const QString& damage,
                        const std::function<QByteArray(int row, const QByteArray& readable)>& record, bool sizeCounted) {
    const QString file = trimBlanks(path);
    const QString copy = DamagedListCopy(file);
    if (!askYesNo(QStringLiteral("%1.\r\nWrite the whole list anew from the names shown? The damaged file is kept as %2.")
                      .arg(damage, copy))) {
        say(damage + QStringLiteral(": nothing was written"));
        return 1;
    }
    QString error;
    QByteArray held;
    QList<QByteArray> records;
    {
        RecordFile f;
        if (!f.open(file, recordLength, RecordFile::NoCreate)) {
            error = f.error();
        } else if (ListFileDamage(file, recordLength, {rows, sizeCounted}) != damage) {
            error = QStringLiteral("%1 was changed by another copy of the suite meanwhile; try again").arg(file);
        } else {
            for (int64_t n = 1; error.isEmpty() && n <= f.recordCount(); ++n) {
                QByteArray b;
                if (!f.readHeld(n, b)) error = f.error();
                held += b;
            }
            held.truncate(f.size());
            const QByteArray readable = ReadableListRecords(f, rows);
            for (int i = 1; i <= rows; ++i) records << record(i, readable.mid(qsizetype(i - 1) * recordLength, recordLength));
            for (int64_t n = rows + 1; n <= f.wholeRecords(); ++n) records << f.read(n);
            // The size record 1 counts must be one the list now holds, or it opens damaged again.
            if (sizeCounted && !records.isEmpty()) {
                ListHead head = ListHead::decode(records.first());
                if (head.ListSize < 0 || head.ListSize > records.size()) {
                    head.ListSize = int16_t(records.size());
                    records.first() = head.encodeOver(records.first());
                }
            }
        }
    }
    // Both writes put a whole file in place at once, under its own lock.
    if (error.isEmpty() && !writeWholeFile(Unshown::NewFile, copy, held, &error))
        error = QStringLiteral("The damaged file could not be kept as %1: %2: nothing was written").arg(copy, error);
    else if (error.isEmpty() && !writeRecordsWhole(Unshown::WholeFile, file, recordLength, records, &error))
        error = QStringLiteral("%1 could not be written: %2: the damaged file is as it was").arg(file, error);
    if (error.isEmpty()) return 0;
    say(error);
    return 1;
}
