#include "listsets.h"

#include "itemtext.h"
#include "listdamage.h"
#include "listrecords.h"
#include "platform/recordheader.h"
#include "platform/recordfile.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"

#include <vector>

using namespace plat;

namespace {
struct Entry {
    int16_t parentRow = 0, setNo = 0, selected = 0, numSets = 0;
    QString name;
};

Entry entryOf(const QByteArray& b, ListLayout layout) {
    if (layout == ListLayout::List) {
        const ListRecord r = ListRecord::decode(b);
        return {r.ParentRow, r.SetNo, r.Selected, r.NumSets, trimField(r.Name)};
    }
    const SubjectListRecord r = SubjectListRecord::decode(b);
    return {r.ParentRow, r.SetNo, r.Selected, r.NumSets, trimField(r.Name)};
}
} // namespace

int16_t ItemsInUse(const QString& listPath, ListLayout layout, int blanks, QStringList& items) {
    return ItemsInUse(listPath, layout, blanks, items, InUseRule{});
}

int16_t ItemsInUse(const QString& listPath, ListLayout layout, int blanks, QStringList& items, const InUseRule& rule) {
    const QString path = trimBlanks(listPath);
    if (FileMissing(path)) return 0;
    RecordFile f;
    if (!f.open(path, rule.recordLength)) return 1;
    QByteArray b;
    if (!f.read(1, b) && f.size() >= rule.recordLength) return 1;
    // The size from the checked header only: a damaged one is said, naming the file, and the
    // records the file holds are listed, as the list's own window shows them.
    HeaderLayout header = kCountedListHeader;
    header.recordLength = rule.recordLength;
    HeaderRead head = readHeader(f, header);
    if (!head.ok() && rule.tellDamage) TellListDamageWhereListed(head.damage(), path);
    // A set past the count (its add cut off after its record went in, or a count set back) is
    // not listed: said where the list is chosen from, with the offer to count it.
    if (head.ok() && rule.tellDamage && head.header()->uncountedRecord()) {
        const int64_t past = head.header()->held();
        QByteArray rec;
        const QString name = f.read(past, rec) ? entryOf(rec, layout).name : QString();
        const QString said = QStringLiteral("%1 holds an entry past its count: record %2, \"%3\", is not counted (its header "
                                            "says %4); it is not listed until it is counted")
                                 .arg(path)
                                 .arg(past)
                                 .arg(name)
                                 .arg(head.header()->count());
        if (offerUnfinishedAddMend(f, head, header, said)) head = readHeader(f, header);
    }
    const int listSize = int(qMin<int64_t>(head.ok() ? head.header()->count() : f.wholeRecords(), 32767));
    if (listSize == 0 && !rule.defaultsUnderNoCount) return 0;
    // Records beyond the end of the file are not in use; only those that exist are read.
    const int inFile = static_cast<int>(qMin<int64_t>(f.recordCount(), 32767));
    const int last = qMin(listSize, inFile);
    std::vector<Entry> rec(size_t(qMax(last, 52)) + 1);
    for (int i = 1; i <= qMax(last, qMin(52, inFile)); ++i) {
        if (!f.read(i, b)) return 1;
        rec[size_t(i)] = entryOf(b, layout);
    }
    for (int16_t r = 1; r <= 52; ++r) {
        const Entry& own = rec[size_t(r)];
        if (own.selected == 1) items << IndexedItem(own.setNo, own.name, r, blanks);
        if (own.numSets <= 1) continue;
        for (int j = 53; j <= last; ++j) {
            const Entry& e = rec[size_t(j)];
            if (e.parentRow == r && e.selected == 1) items << IndexedItem(e.setNo, e.name, r, blanks);
        }
    }
    return 0;
}
