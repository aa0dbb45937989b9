/*
 * Checks the lists that the four format dialogs offer, and the table that finds a format target by
 * form number. The list tests pass a dialog kind to the functions in fmtlists and compare whole
 * lists, so order and repeated entries matter as much as content. The last test goes through an
 * AppContext instead and takes one entry through joining, lookup, replacement and removal.
 */
#include "formats/formatlists.h"
#include "suite/appcontext.h"

#include <gtest/gtest.h>

using namespace fmtlists;

namespace {
// What a display might list: blanks around a name, a vertical face, an empty name, a name that
// differs only in letter case, and names listed twice.
const QStringList kDisplay{QStringLiteral("Times New Roman"), QStringLiteral(" Arial "), QStringLiteral("@MS Mincho"),
                           QString(), QStringLiteral("arial"), QStringLiteral("Arial"), QStringLiteral("Courier New"),
                           QStringLiteral("Times New Roman"), QStringLiteral("  ")};
}

// The order of \"Arial\" and \"arial\" shows which rule ran. With trimming, \" Arial \" comes in
// first as \"Arial\", \"arial\" goes after it, and the later \"Arial\" is a repeat. For f0602fmt
// the name with the leading blank is dropped, so \"arial\" comes in before \"Arial\". The vertical
// face and the empty name appear only in the f1301fmt list.
TEST(FormatLists, EachDialogBuildsItsFontListByItsOwnRule) {
    struct Case {
        FormatDialogKind dialog;
        QStringList expected;
    } cases[] = {
        // trimmed, once each, alphabetical without regard to case (an equal name goes after)
        {FormatDialogKind::fformat1, {"Arial", "arial", "Courier New", "Times New Roman"}},
        {FormatDialogKind::f0908fmt, {"Arial", "arial", "Courier New", "Times New Roman"}},
        // as given, without names beginning with a blank; a name listed twice shows twice
        {FormatDialogKind::f0602fmt, {"arial", "Arial", "Courier New", "Times New Roman", "Times New Roman"}},
        // everything, in the display's order
        {FormatDialogKind::f1301fmt, kDisplay},
    };
    for (const Case& c : cases) EXPECT_EQ(fontList(c.dialog, kDisplay), c.expected) << int(c.dialog);
}

// Blanks are ignored on both sides: \"  Arial \" finds \"Arial\", and \"Courier New\" finds the
// padded list entry. A beginning such as \"Aria\" is no match, and an empty list gives 0.
TEST(FormatLists, NameInListComparesTrimmedNamesWithLetterCase) {
    const QStringList list{QStringLiteral("Arial"), QStringLiteral(" Courier New ")};
    EXPECT_EQ(NameInList(list, QStringLiteral("  Arial ")), 1);
    EXPECT_EQ(NameInList(list, QStringLiteral("Courier New")), 1);
    EXPECT_EQ(NameInList(list, QStringLiteral("arial")), 0);
    EXPECT_EQ(NameInList(list, QStringLiteral("Aria")), 0);
    EXPECT_EQ(NameInList({}, QStringLiteral("Arial")), 0);
}

// Names and values are compared by position, so both must stay in the same order. Blue is 16711680
// = 0xFF0000 and Red is 255, the reverse of the usual RRGGBB reading. Magenta and Pink share
// 16711935, so in the fformat1 list a value doesn't always lead back to one name.
TEST(FormatLists, ColourListsHoldTheirEntriesWithRedInTheLowestByte) {
    const auto valuesOf = [](FormatDialogKind d) {
        QList<int32_t> v;
        for (const NamedColour& c : colours(d)) v << c.value;
        return v;
    };
    EXPECT_EQ(colourNames(FormatDialogKind::fformat1),
              QStringList({"Black", "Blue", "Cyan", "Green", "Magenta", "Orange", "Pink", "Red", "White", "Yellow"}));
    EXPECT_EQ(valuesOf(FormatDialogKind::fformat1),
              QList<int32_t>({0, 16711680, 16776960, 65280, 16711935, 33023, 16711935, 255, 16777215, 65535}));
    EXPECT_EQ(colourNames(FormatDialogKind::f0602fmt),
              QStringList({"Black", "Blue", "Cyan", "Green", "LightYellow", "Orange", "Red", "White", "Yellow"}));
    EXPECT_EQ(valuesOf(FormatDialogKind::f0602fmt),
              QList<int32_t>({0, 16711680, 16776960, 65280, 8454143, 33023, 255, 16777215, 65535}));
    EXPECT_EQ(colourNames(FormatDialogKind::f0908fmt), QStringList({"Black", "Blue", "Cyan", "Green", "Red", "White", "Yellow"}));
    EXPECT_EQ(valuesOf(FormatDialogKind::f0908fmt), QList<int32_t>({0, 16711680, 16776960, 65280, 255, 16777215, 65535}));
    // This list isn't alphabetical to its end: H80FF stands last and has the value 33023, which
    // the lists with an Orange entry give to Orange.
    EXPECT_EQ(colourNames(FormatDialogKind::f1301fmt),
              QStringList({"Black", "Blue", "Cyan", "Green", "Red", "White", "Yellow", "H80FF"}));
    EXPECT_EQ(valuesOf(FormatDialogKind::f1301fmt), QList<int32_t>({0, 16711680, 16776960, 65280, 255, 16777215, 65535, 33023}));
    // 255 + 128 * 256 = 33023 = 0x80FF, with blue adding nothing.
    EXPECT_EQ(rgb(255, 128, 0), 0x000080FF);
}

// A style's position depends on the dialog: Bold is at index 1 in three of them but at index 2 for
// f0908fmt, where Regular comes first. Sizes start at 1, so index 17 should be size 18. The border
// entries are matched by their exact spelling.
TEST(FormatLists, StyleSizeBorderAndVisibilityEntries) {
    EXPECT_EQ(styles(FormatDialogKind::fformat1), QStringList({"Italic", "Bold", "UnderLine"}));
    EXPECT_EQ(styles(FormatDialogKind::f0602fmt), styles(FormatDialogKind::fformat1));
    EXPECT_EQ(styles(FormatDialogKind::f1301fmt), styles(FormatDialogKind::fformat1));
    EXPECT_EQ(styles(FormatDialogKind::f0908fmt), QStringList({"Regular", "Italic", "Bold", "BoldItalic", "UnderLine"}));
    const QStringList s = sizes();
    ASSERT_EQ(s.size(), 50);
    EXPECT_EQ(s.first(), "1");
    EXPECT_EQ(s.last(), "50");
    EXPECT_EQ(borders(), QStringList({"NoBoarder", "Boarder"}));
    EXPECT_EQ(visibility(), QStringList({"Yes", "No"}));
}

TEST(FormatAppliersTable, AScreenJoinsUnderItsFormNumberAndLeaves) {
    AppContext context;
    EXPECT_FALSE(context.forms().format(4711));
    int calls = 0;
    FormatTarget t;
    // Counting through a captured reference shows that the target found in the table still carries
    // this callable.
    t.apply = [&](int16_t&, int16_t&, int16_t&, FormatRecord&) -> int16_t { return int16_t(++calls); };
    context.forms().setFormat(4711, t);
    std::optional<FormatTarget> found = context.forms().format(4711);
    ASSERT_TRUE(found);
    // The callable takes its numbers by reference, so they have to be variables; literals would
    // not compile.
    int16_t a = 0, b = 0, c = 0;
    FormatRecord r;
    found->apply(a, b, c, r);
    EXPECT_EQ(calls, 1);
    // A screen that joins again replaces its entry.
    FormatTarget t2;
    t2.store = false;
    context.forms().setFormat(4711, t2);
    EXPECT_FALSE(context.forms().format(4711)->store);
    context.forms().removeFormat(4711);
    EXPECT_FALSE(context.forms().format(4711));
}
