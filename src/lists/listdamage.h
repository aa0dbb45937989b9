#pragma once
// A list file that is there but damaged: empty, cut inside a record, or short of its rows or
// of the size its record 1 holds, or with records that don't hold their own row numbers. Its loading shows the
// names its whole records hold and says what is wrong; its save, after a Yes, writes the whole
// list anew with the damaged file kept beside it.
#include "lists/listrecords.h"
#include "lists/listviews.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "platform/savequestion.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Why the list path can't be used at all (a link that leads out of its drive, a path that leaves
// it, a folder, pipe or device standing at its place), naming the file; empty when it can (a
// file there, or nothing at all). Such a list is refused as such, never taken as missing: the
// words of plat::placeRefusal, which every other file's reader says too.
QString ListPathRefusal(const QString& path);
// A list write's failure with the file it was written into: the system's words alone ("No such
// file or directory") name none. `why` as the writer gave it; host paths become Windows paths.
QString ListWriteError(const QString& file, const QString& why);
// What a list file must hold to be whole: records 1..rows, each holding its own row number, and,
// where record 1's list size counts the file's records (the lists sets are added to), a header
// that kCountedListHeader's reader finds sound: a size of 1 to the records held. Under a sound
// count a part of a record past the counted ones is another copy's add under way, no damage.
struct ListShape {
    int rows = 0;
    bool sizeCounted = false;
    // The header's own damage is said by the reader that lists the names (ItemsInUse); only
    // the rest (empty, cut) is named here.
    bool headerSaidByReader = false;
};
// Record 1 of a list sets are added to holds its own row number (1) and the list's size: the
// records the file holds, the sets after row 52 among them.
inline constexpr plat::HeaderLayout kCountedListHeader{plat::HeaderKind::CountedList, ListRecord::kLength,
                                                       ListHead::oListSize, 2, ListHead::oRow, 2,
                                                       /*countOnlyGrows*/ true};
// The damage of the list file at `path`, naming the file and its cause; empty when it is whole
// or missing. Empty or cut inside a record is damage to every list; the rest as `shape` says.
QString ListFileDamage(const QString& path, int recordLength, ListShape shape = {});
// Where a damaged list is kept once its save writes the list anew: "<file>.damaged", or, when an
// earlier mend kept one there, the first of "<file>.damaged2", "3", ... not taken.
QString DamagedListCopy(const QString& path);
// Records 1..rows of a damaged list as far as they can be read: the whole ones as they are,
// the cut one and those past the end as zeros.
QByteArray ReadableListRecords(plat::RecordFile& f, int rows);
// The loading's word on a damaged list: the damage, what is shown, and the way on.
void TellListDamage(const QString& damage, const QString& path);
// The same where a list is only chosen from (a class, subject, lesson or menu box): what is
// listed, and that the list's own window writes it anew.
void TellListDamageWhereListed(const QString& damage, const QString& path);
// The bytes a list file holds, a record cut short as far as it goes: what a mend's question is
// about, and what the kept copy holds.
QByteArray HeldListBytes(plat::RecordFile& f);
// The mend after its question, under the file's lock from the check to the last write: while the
// file still holds `asked` (its bytes as read for the question; any bytes with `overAnother`), it
// is kept as DamagedListCopy(path), named under the lock (`keptAs`), and then made anew whole
// from `records` (given the file held). Another copy's change since the question:
// ChangedByAnother, nothing written; Failed with `why`. No box is opened here.
plat::ShownSave MendDamagedList(const QString& path, int recordLength, const QByteArray& asked, bool overAnother,
                                const std::function<QList<QByteArray>(plat::RecordFile& held, QString& why)>& records,
                                QString& why, QString* keptAs = nullptr);
// The save of a damaged list: asks (the file not held), and after a Yes keeps the damaged file
// as DamagedListCopy(path) and writes the list anew, its records 1..rows made by `record` from
// the readable bytes of each (zeros where none) and those after them kept as held. A counted
// list's size in record 1 is set to the records written where it counted more or none. 0 written,
// 1 nothing written (said why). `damage`: as ListFileDamage(path, recordLength, {rows, sizeCounted}) said it.
int16_t SaveDamagedList(const QString& path, int recordLength, int rows, const QString& damage,
                        const std::function<QByteArray(int row, const QByteArray& readable)>& record,
                        bool sizeCounted = false);
