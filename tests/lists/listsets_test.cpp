#include "lists/defaultlists.h"
#include "lists/listrecords.h"
#include "lists/listsets.h"
#include "listsupport.h"

#include <gtest/gtest.h>

namespace {
const QString kList = QStringLiteral("C:\\quenbar\\dba\\fat\\sets.dat");

struct Row { int rec, parent, set, selected, sets; const char* name; };

// A list file of `records` records: every record a default row named "Row r", then the given rows.
template <class R>
QByteArray listFile(int records, int listSize, std::initializer_list<Row> rows) {
    QByteArray file;
    for (int i = 1; i <= records; ++i) {
        R r;
        r.Row = r.ParentRow = int16_t(i);
        r.Name = QStringLiteral("Row %1").arg(i);
        r.ListSize = int16_t(i == 1 ? listSize : 52);
        file += r.encode();
    }
    for (const Row& x : rows) {
        R r = R::decode(file.mid((x.rec - 1) * 100, 100));
        r.Row = int16_t(x.rec);
        r.ParentRow = int16_t(x.parent);
        r.SetNo = int16_t(x.set);
        r.Selected = int16_t(x.selected);
        r.NumSets = int16_t(x.sets);
        if (x.name) r.Name = QString::fromLatin1(x.name);
        file.replace((x.rec - 1) * 100, 100, r.encode());
    }
    return file;
}
} // namespace

class ListSetsTest : public ListsTest {};

TEST_F(ListSetsTest, EachRowIsFollowedByItsFurtherSetsInUse) {
    // Row 3 has three sets: set 2 (record 53) removed, set 3 (record 60) in use. Row 4's own
    // record is out of use, its set 2 (record 54) is in use.
    const std::initializer_list<Row> rows = {
        {2, 2, 1, 1, 1, "UKG"}, {3, 3, 1, 1, 3, "1st Class"}, {4, 4, 1, 0, 2, "2nd Class"},
        {53, 3, 2, 0, 3, "1st Class"}, {54, 4, 2, 1, 2, "2nd Class"}, {60, 3, 3, 1, 3, "1st Class"}};
    const QStringList expected{IndexedItem(1, QStringLiteral("UKG"), 2, 5), IndexedItem(1, QStringLiteral("1st Class"), 3, 5),
                               IndexedItem(3, QStringLiteral("1st Class"), 3, 5), IndexedItem(2, QStringLiteral("2nd Class"), 4, 5)};
    writeFile(kList, listFile<ListRecord>(60, 60, rows));
    QStringList items;
    EXPECT_EQ(ItemsInUse(kList, ListLayout::List, 5, items), 0);
    EXPECT_EQ(items, expected);

    writeFile(kList, listFile<SubjectListRecord>(60, 60, rows));
    items.clear();
    EXPECT_EQ(ItemsInUse(kList, ListLayout::Subject, 5, items), 0);
    EXPECT_EQ(items, expected);
}

TEST_F(ListSetsTest, TheLiveCountBoundsTheFurtherSets) {
    // Record 1 says 104 while the file holds 52 records: damage, said naming the file; nothing
    // beyond the end is in use.
    writeFile(kList, listFile<ListRecord>(52, 104, {{7, 7, 1, 1, 2, nullptr}}));
    QStringList items;
    EXPECT_EQ(ItemsInUse(kList, ListLayout::List, 70, items), 0);
    EXPECT_EQ(items, QStringList{IndexedItem(1, QStringLiteral("Row 7"), 7, 70)});
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Damaged: ") + kList));
    dialogs->asked.clear();

    // A count of 53 hides record 54: said, naming it, with the offer to count it (answered No).
    writeFile(kList, listFile<ListRecord>(54, 53, {{7, 7, 1, 1, 3, nullptr}, {53, 7, 2, 1, 3, "Row 7"}, {54, 7, 3, 1, 3, "Row 7"}}));
    items.clear();
    ItemsInUse(kList, ListLayout::List, 1, items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("1. Row 7 7"), QStringLiteral("2. Row 7 7")}));
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith(
        QStringLiteral("%1 holds an entry past its count: record 54, \"Row 7\", is not counted (its header says 53)").arg(kList)))
        << dialogs->messages().first().toStdString();
    dialogs->asked.clear();

    // A count of 0 over records held is a header lost, not an empty list: said, naming the file,
    // and the names the records hold are listed (an empty list would hide every class).
    writeFile(kList, listFile<ListRecord>(52, 0, {{7, 7, 1, 1, 1, nullptr}}));
    items.clear();
    ItemsInUse(kList, ListLayout::List, 1, items);
    EXPECT_EQ(items, QStringList{QStringLiteral("1. Row 7 7")});
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Damaged: %1 holds 52 records, its header says 0").arg(kList)))
        << dialogs->messages().first().toStdString();
}

TEST_F(ListSetsTest, AMissingListShowsNothingAndIsNotMade) {
    QStringList items;
    EXPECT_EQ(ItemsInUse(kList, ListLayout::List, 70, items), 0);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_FALSE(exists(kList));
}

TEST_F(ListSetsTest, ANewClassListHasNothingInUse) {
    FakeRows form;
    MakeDefaultClasses(form);
    QStringList items;
    EXPECT_EQ(ItemsInUse(QString::fromLatin1(deflist::kClasses), ListLayout::List, 70, items), 0);
    EXPECT_TRUE(items.isEmpty());
}

TEST_F(ListSetsTest, UnderTheTimeTableRuleACountOfNoRowsStillListsTheDefaultRowsInUse) {
    // A file of no records: nothing counted, and the time table's rule still lists no rows.
    writeFile(kList, QByteArray());
    QStringList items;
    EXPECT_EQ(ItemsInUse(kList, ListLayout::Subject, 1, items, InUseRule{100, true}), 0);
    EXPECT_TRUE(items.isEmpty());
    // Row 7 in use with a further set (record 53); record 1 says the list is empty: a header
    // lost, said either way, and the records held listed.
    writeFile(kList, listFile<SubjectListRecord>(53, 0, {{7, 7, 1, 1, 2, nullptr}, {53, 7, 2, 1, 2, "Row 7"}}));
    for (const bool defaults : {true, false}) {
        items.clear();
        dialogs->asked.clear();
        EXPECT_EQ(ItemsInUse(kList, ListLayout::Subject, 1, items, InUseRule{100, defaults}), 0);
        EXPECT_EQ(items, (QStringList{QStringLiteral("1. Row 7 7"), QStringLiteral("2. Row 7 7")}));
        EXPECT_EQ(dialogs->messages().size(), 1);
    }
    items.clear();
    // The rule's record length is the one the file is read with: 0 cannot be read.
    EXPECT_EQ(ItemsInUse(kList, ListLayout::Subject, 1, items, InUseRule{0, true}), 1);
}
