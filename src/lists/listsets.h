#pragma once
// The sets in use of a list file, as the selection lists show them. Record 1's list size is
// the live count of records; rows 1 to 52 are the default entries (set 1 of a row is the row's
// own record) and every further set is a record from 53 on whose parent row names its row.
#include <QString>
#include <QStringList>
#include <cstdint>

// The list files' two layouts keep the number of sets at different offsets.
enum class ListLayout { List, Subject };

// Adds the item texts (with `blanks` blanks) of the selected records: each default row in use,
// then, when the row has given out more than one set, its selected further sets in record
// order. A further set shows its row's number and is added even when set 1 is not in use.
// 0 also when the file is missing (nothing added, nothing made); 1 when it cannot be read.
int16_t ItemsInUse(const QString& listPath, ListLayout layout, int blanks, QStringList& items);

// The time-table selectors read their lists with the record length the configuration gives,
// and the class and subject lists list their default rows in use even under a count of 0.
// A damaged header is said in a box naming the file, except where the caller says it its own
// way (the list's own window).
struct InUseRule {
    int recordLength = 100;
    bool defaultsUnderNoCount = false;
    bool tellDamage = true;
};
int16_t ItemsInUse(const QString& listPath, ListLayout layout, int blanks, QStringList& items, const InUseRule& rule);
