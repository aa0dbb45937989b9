#include "listdamage.h"

#include "lists/listrecords.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"

#include <QFileInfo>

using namespace plat;

QString ListPathRefusal(const QString& path) { return placeRefusal(path); }

QString ListWriteError(const QString& file, const QString& why) {
    const QString said = windowsNames(why);
    const QString name = trimBlanks(file);
    return said.contains(name, Qt::CaseInsensitive) ? said : QStringLiteral("%1 could not be written: %2").arg(name, said);
}

QString ListFileDamage(const QString& path, int recordLength, ListShape shape) {
    const QString file = trimBlanks(path);
    if (FileMissing(file)) return {};
    RecordFile f;
    if (!f.open(file, recordLength, RecordFile::NoCreate)) return f.error();
    // A list that counts its records has its header read first, by the reader every counted
    // file's header goes through: its damage is named as theirs is.
    // Its header sound, a part of a record past the counted ones is another copy's add under way,
    // as every reader of a counted file takes it, never damage.
    bool counted = false;
    if (shape.sizeCounted) {
        const HeaderRead head = readHeader(f, kCountedListHeader);
        if (head.ok()) counted = true;
        else if (!shape.headerSaidByReader) return head.damage();
    }
    if (f.size() == 0) return QStringLiteral("Damaged: %1 is empty (0 bytes)").arg(file);
    if (QString cut = f.cutDamage(); !cut.isEmpty() && !counted) return cut;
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
    return {};
}

QString DamagedListCopy(const QString& path) {
    // A list damaged again after a mend keeps the copy of each damage: the first free name.
    // Named as the file stands on disk, in its case: "CLASSV1.DAT.DAMAGED" beside "CLASSV1.DAT".
    QString file = trimBlanks(path);
    const HostPath own = resolve(file);
    const QString onDisk = own.ok && QFileInfo::exists(own.path) ? QFileInfo(own.path).fileName() : QString();
    if (!onDisk.isEmpty()) file = file.left(file.lastIndexOf(u'\\') + 1) + onDisk;
    const bool upper = onDisk == onDisk.toUpper() && onDisk != onDisk.toLower();
    const QString first = file + (upper ? QStringLiteral(".DAMAGED") : QStringLiteral(".damaged"));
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

void TellListDamageWhereListed(const QString& damage, const QString& path) {
    say(QStringLiteral("%1.\r\nThe names its records hold are listed. Saving the list in CLASSES MENU writes it anew "
                       "and keeps the damaged file as %2.")
            .arg(damage, DamagedListCopy(path)));
}

void TellListDamage(const QString& damage, const QString& path) {
    say(QStringLiteral("%1.\r\nThe names that can be read are shown. Save writes the whole list anew and keeps the "
                       "damaged file as %2.")
            .arg(damage, DamagedListCopy(path)));
}

QByteArray HeldListBytes(RecordFile& f) {
    QByteArray held;
    for (int64_t n = 1; n <= f.recordCount(); ++n) {
        QByteArray b;
        if (!f.readHeld(n, b)) return {};
        held += b;
    }
    held.truncate(f.size());
    return held;
}

ShownSave MendDamagedList(const QString& path, int recordLength, const QByteArray& asked, bool overAnother,
                          const std::function<QList<QByteArray>(RecordFile& held, QString& why)>& records, QString& why,
                          QString* keptAs) {
    const QString file = trimBlanks(path);
    RecordFile f;
    if (!f.open(file, recordLength, RecordFile::NoCreate) || !f.lock()) {
        why = f.error();
        return ShownSave::Failed;
    }
    const QByteArray held = HeldListBytes(f);
    if (held.isEmpty() && f.size() > 0) {
        why = f.error();
        return ShownSave::Failed;
    }
    // Another copy mended (or changed) it while the question was up: its list is not ours to replace unasked.
    if (!overAnother && held != asked) return ShownSave::ChangedByAnother;
    const QList<QByteArray> made = records(f, why);
    if (!why.isEmpty()) return ShownSave::Failed;
    // Named under the lock, so that no other copy's mend keeps its copy under the same name.
    const QString copy = DamagedListCopy(file);
    if (keptAs) *keptAs = copy;
    // Both writes put a whole file in place at once; the list's joins the lock held here.
    if (!writeWholeFile(Unshown::NewFile, copy, held, &why)) {
        why = QStringLiteral("The damaged file could not be kept as %1: %2: nothing was written").arg(copy, why);
        return ShownSave::Failed;
    }
    if (!writeRecordsWhole(Unshown::Compared, file, recordLength, made, &why)) {
        why = QStringLiteral("%1 could not be written: %2: the damaged file is as it was").arg(file, why);
        return ShownSave::Failed;
    }
    return ShownSave::Saved;
}

int16_t SaveDamagedList(const QString& path, int recordLength, int rows, const QString& damage,
                        const std::function<QByteArray(int row, const QByteArray& readable)>& record, bool sizeCounted) {
    const QString file = trimBlanks(path);
    const QString changed = QStringLiteral("%1 was changed by another copy of the suite meanwhile; try again").arg(file);
    // The damage said when the list was loaded, still there: the question is about the file as it is now.
    if (ListFileDamage(file, recordLength, {rows, sizeCounted}) != damage) {
        say(changed);
        return 1;
    }
    QByteArray asked;
    {
        RecordFile f;
        if (f.open(file, recordLength, RecordFile::NoCreate)) asked = HeldListBytes(f);
    }
    if (!askYesNo(QStringLiteral("%1.\r\nWrite the whole list anew from the names shown? The damaged file is kept as %2.")
                      .arg(damage, DamagedListCopy(file)))) {
        say(damage + QStringLiteral(": nothing was written"));
        return 1;
    }
    QString error;
    const ShownSave mended = MendDamagedList(file, recordLength, asked, false, [&](RecordFile& f, QString&) {
        QList<QByteArray> records;
        const QByteArray readable = ReadableListRecords(f, rows);
        for (int i = 1; i <= rows; ++i) records << record(i, readable.mid(qsizetype(i - 1) * recordLength, recordLength));
        for (int64_t n = rows + 1; n <= f.wholeRecords(); ++n) records << f.read(n);
        // The size record 1 counts must be one the list now holds, or it opens damaged again.
        if (sizeCounted && !records.isEmpty()) {
            QByteArray all;
            for (const QByteArray& r : records) all += r;
            if (!checkHeaderBytes(file, all, kCountedListHeader).ok()) {
                ListHead head = ListHead::decode(records.first());
                head.ListSize = int16_t(records.size());
                records.first() = head.encodeOver(records.first());
            }
        }
        return records;
    }, error);
    if (mended == ShownSave::Saved) return 0;
    if (mended == ShownSave::ChangedByAnother) error = changed;
    say(error);
    return 1;
}
