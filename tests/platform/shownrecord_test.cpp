#include "fixture.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "scripteddialogs.h"

using namespace plat;

namespace {
const QString kPath = QStringLiteral("C:\\data\\shown.dat");
constexpr int kLen = 6;
const QByteArray kRunsFile = "count2" "kite.a" "kite.b" "kite.c" "kite.d";

struct GuardCase {
    const char* name;
    QByteArray file;           // the file when shown: records of six bytes
    ShownRecord shown;         // what the user was shown
    QByteArray otherCopy;      // what another copy wrote meanwhile at the shown record (none: empty)
    QByteArray mine;           // what the save writes
    bool overwrite;
    GuardedWrite::Result result;
    QByteArray after;          // the file after the save
};
} // namespace

class ShownRecordTest : public SuiteTest {
protected:
    // Another copy's write at `at` over kRunsFile as shown (none at 0).
    void otherCopyWrites(int64_t at, const QByteArray& other) {
        if (at == 0) return;
        if (other.size() % kLen != 0) {
            writeFile(kPath, kRunsFile.left(qsizetype(at - 1) * kLen) + other);
            return;
        }
        RecordFile f;
        ASSERT_TRUE(f.open(kPath, kLen));
        ASSERT_TRUE(f.lock());
        ASSERT_TRUE(f.writeRun(plat::Unshown::Afresh, at, other));
    }
};

TEST_F(ShownRecordTest, ASaveWritesOnlyOverTheBytesItShowed) {
    const QByteArray file = "count2" "kite.a" "kite.b";
    const QList<std::pair<int, int>> count = {{5, 1}};  // the digit after "count"
    const GuardCase cases[] = {
        {"nobody else saved", file, ShownRecord::asRead(2, "kite.a"), {}, "mine.a", false, GuardedWrite::Result::Written,
         "count2" "mine.a" "kite.b"},
        {"another copy saved it", file, ShownRecord::asRead(2, "kite.a"), "them.a", "mine.a", false,
         GuardedWrite::Result::ChangedByAnother, "count2" "them.a" "kite.b"},
        {"the user chose to write over theirs", file, ShownRecord::asRead(2, "kite.a"), "them.a", "mine.a", true,
         GuardedWrite::Result::Written, "count2" "mine.a" "kite.b"},
        {"only a passing count changed", file, ShownRecord::asRead(1, "count2", count), "count3", "mine.1", false,
         GuardedWrite::Result::Written, "mine.1" "kite.a" "kite.b"},
        {"a count and the text changed", file, ShownRecord::asRead(1, "count2", count), "Count3", "mine.1", false,
         GuardedWrite::Result::ChangedByAnother, "Count3" "kite.a" "kite.b"},
        {"a run whose second record changed", file, ShownRecord::asRead(2, "kite.a" "kite.b"), "kite.a" "them.b",
         "mine.a" "mine.b", false, GuardedWrite::Result::ChangedByAnother, "count2" "kite.a" "them.b"},
        {"a run nobody touched", file, ShownRecord::asRead(2, "kite.a" "kite.b"), {}, "mine.a" "mine.b", false,
         GuardedWrite::Result::Written, "count2" "mine.a" "mine.b"},
        {"a new record is written as it stands", file, ShownRecord::neverShown(4), {}, "new..4", false,
         GuardedWrite::Result::Written, "count2" "kite.a" "kite.b" "new..4"},
        {"a record cut short by another copy", file, ShownRecord::asRead(3, "kite.b"), "ki", "mine.b", false,
         GuardedWrite::Result::Failed, "count2" "kite.a" "ki"},
        // A shown record forgotten (neither read for showing nor said to be new) writes nothing,
        // whatever the choice: it never passes for a record never shown.
        {"a shown record never filled", file, ShownRecord(), {}, "mine.a", false, GuardedWrite::Result::Failed, file},
        {"a shown record never filled, written over", file, ShownRecord(), {}, "mine.a", true, GuardedWrite::Result::Failed, file},
        {"another record's shown record", file, shownOf(ShownRecord::asRead(2, "kite.a"), 3), {}, "mine.b", false,
         GuardedWrite::Result::Failed, file},
    };
    makeDirs("C:\\data");
    // Written in place, or as a whole file put in place at once: the same bytes either way.
    for (const bool whole : {false, true})
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(whole ? "whole" : "in place");
        writeFile(kPath, c.file);
        RecordFile mine;
        ASSERT_TRUE(mine.open(kPath, kLen));
        if (!c.otherCopy.isEmpty()) {
            if (c.otherCopy.size() % kLen != 0) {  // the other copy left the file cut inside the record
                writeFile(kPath, c.file.left(c.shown.recordNo * kLen - kLen) + c.otherCopy);
            } else {
                RecordFile other;
                ASSERT_TRUE(other.open(kPath, kLen));
                ASSERT_TRUE(other.lock());
                ASSERT_TRUE(other.writeRun(plat::Unshown::Afresh, c.shown.recordNo, c.otherCopy));
            }
        }
        const GuardedWrite w = whole ? writeIfAsShownWhole(mine, c.shown, c.mine, overwriteIf(c.overwrite))
                                     : writeIfAsShown(mine, c.shown, c.mine, overwriteIf(c.overwrite));
        mine.close();
        EXPECT_EQ(w.result, c.result) << qPrintable(w.message);
        EXPECT_EQ(fileBytes(kPath), c.after);
        if (c.result == GuardedWrite::Result::ChangedByAnother) {
            EXPECT_EQ(w.theirs, c.otherCopy);
        }
        if (c.result == GuardedWrite::Result::Failed) {
            EXPECT_TRUE(w.message.contains("shown.dat")) << qPrintable(w.message);
        }
    }
    // A whole rewrite the disk can't take leaves the file as it was.
    writeFile(kPath, file);
    RecordFile mine;
    ASSERT_TRUE(mine.open(kPath, kLen));
    setFreeDiskBytes(0);
    const GuardedWrite w = writeIfAsShownWhole(mine, ShownRecord::asRead(2, "kite.a" "kite.b"), "mine.a" "mine.b", Overwrite::OnlyAsShown);
    setFreeDiskBytes(-1);
    mine.close();
    EXPECT_EQ(w.result, GuardedWrite::Result::Failed);
    EXPECT_EQ(fileBytes(kPath), file);
}

namespace {
struct RunsCase {
    const char* name;
    QList<RunToWrite> runs;    // what was shown of each run, and what the save writes there
    int64_t otherAt;           // where another copy wrote meanwhile (0: nowhere)
    QByteArray otherCopy;      // what it wrote there; not whole records: it left the file cut inside one
    bool overwrite;
    GuardedWrite::Result result;
    QList<int> changed;        // the runs the result names as another copy's
    QByteArray after;          // the file after the save
};
} // namespace

// Runs of one file saved as one: every shown run compared under one lock, nothing written unless
// all still hold what was shown, in place or with the file rewritten whole alike.
TEST_F(ShownRecordTest, RunsSavedAsOneAreWrittenOnlyWhileEveryShownRunHoldsWhatWasShown) {
    const QList<std::pair<int, int>> count = {{5, 1}};
    using Result = GuardedWrite::Result;
    const RunsCase cases[] = {
        {"one run of three changed by another copy",
         {{ShownRecord::asRead(2, "kite.a"), "mine.a"}, {ShownRecord::asRead(4, "kite.c"), "mine.c"}, {ShownRecord::asRead(5, "kite.d"), "mine.d"}}, 4, "them.c", false,
         Result::ChangedByAnother, {1}, "count2" "kite.a" "kite.b" "them.c" "kite.d"},
        {"the user chose to write over theirs",
         {{ShownRecord::asRead(2, "kite.a"), "mine.a"}, {ShownRecord::asRead(4, "kite.c"), "mine.c"}, {ShownRecord::asRead(5, "kite.d"), "mine.d"}}, 4, "them.c", true,
         Result::Written, {}, "count2" "mine.a" "kite.b" "mine.c" "mine.d"},
        {"only a passing count changed", {{ShownRecord::asRead(1, "count2", count), "mine.1"}, {ShownRecord::asRead(3, "kite.b"), "mine.b"}}, 1, "count3",
         false, Result::Written, {}, "mine.1" "kite.a" "mine.b" "kite.c" "kite.d"},
        {"a count and the text changed", {{ShownRecord::asRead(1, "count2", count), "mine.1"}, {ShownRecord::asRead(3, "kite.b"), "mine.b"}}, 1, "Count3",
         false, Result::ChangedByAnother, {0}, "Count3" "kite.a" "kite.b" "kite.c" "kite.d"},
        {"a record cut short by another copy", {{ShownRecord::asRead(2, "kite.a"), "mine.a"}, {ShownRecord::asRead(5, "kite.d"), "mine.d"}}, 5, "ki", false,
         Result::Failed, {}, "count2" "kite.a" "kite.b" "kite.c" "ki"},
        {"a run never shown is written as it stands", {{ShownRecord::asRead(2, "kite.a"), "mine.a"}, {ShownRecord::neverShown(7), "new..7"}}, 0, {}, false,
         Result::Written, {}, "count2" "mine.a" "kite.b" "kite.c" "kite.d" + QByteArray(kLen, '\0') + "new..7"},
        {"a run of two and a record away from it, nobody else saved",
         {{ShownRecord::asRead(2, "kite.a" "kite.b"), "mine.a" "mine.b"}, {ShownRecord::asRead(5, "kite.d"), "mine.d"}}, 0, {}, false, Result::Written, {},
         "count2" "mine.a" "mine.b" "kite.c" "mine.d"},
    };
    makeDirs("C:\\data");
    for (const Landing landing : {Landing::InPlace, Landing::Whole})
    for (const RunsCase& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(landing == Landing::Whole ? "whole" : "in place");
        writeFile(kPath, kRunsFile);
        RecordFile mine;
        ASSERT_TRUE(mine.open(kPath, kLen));
        otherCopyWrites(c.otherAt, c.otherCopy);
        const GuardedRuns w = writeRunsIfAsShown(mine, c.runs, overwriteIf(c.overwrite), {.landing = landing});
        mine.close();
        EXPECT_EQ(w.result, c.result) << qPrintable(w.message);
        EXPECT_EQ(w.changed, c.changed);
        EXPECT_EQ(fileBytes(kPath), c.after);
        if (c.result == Result::ChangedByAnother) {
            // What each shown run holds now, for the question and for showing theirs.
            for (qsizetype i = 0; i < c.runs.size(); ++i)
                EXPECT_EQ(w.now.at(i), c.after.mid((c.runs.at(i).shown.recordNo - 1) * kLen, c.runs.at(i).shown.bytes.size()));
        }
        if (c.result == Result::Failed) {
            EXPECT_TRUE(w.message.contains("shown.dat")) << qPrintable(w.message);
        }
    }
}

// Records made from what the file holds under the lock: a run never shown is made from another
// copy's save, a refusal writes nothing, and a whole rewrite drops what lies past what it keeps.
TEST_F(ShownRecordTest, RunsMadeUnderTheLockFromWhatTheFileHoldsNow) {
    makeDirs("C:\\data");
    const QList<RunToWrite> runs = {{ShownRecord::asRead(2, "kite.a"), {}}, {ShownRecord::neverShown(4), {}}};
    QList<QByteArray> seen;
    const auto upper = [&](const QList<QByteArray>& now, QList<QByteArray>& records) {
        seen = now;
        for (const QByteArray& r : now) records << r.toUpper();
        return QString();
    };
    for (const Landing landing : {Landing::InPlace, Landing::Whole}) {
        SCOPED_TRACE(landing == Landing::Whole ? "whole" : "in place");
        writeFile(kPath, kRunsFile);
        RecordFile mine;
        ASSERT_TRUE(mine.open(kPath, kLen));
        otherCopyWrites(4, "them.c");
        GuardedRuns w = writeRunsIfAsShown(mine, runs, Overwrite::OnlyAsShown, {.landing = landing, .make = upper});
        EXPECT_TRUE(w.written()) << qPrintable(w.message);
        EXPECT_EQ(seen, (QList<QByteArray>{"kite.a", "them.c"}));
        EXPECT_EQ(fileBytes(kPath), "count2" "KITE.A" "kite.b" "THEM.C" "kite.d");

        mine.close();
        writeFile(kPath, kRunsFile);
        ASSERT_TRUE(mine.open(kPath, kLen));
        w = writeRunsIfAsShown(mine, runs, Overwrite::OnlyAsShown, {.landing = landing, .make = [](const QList<QByteArray>&, QList<QByteArray>&) {
                                   return QStringLiteral("record 4 holds another paper");
                               }});
        EXPECT_EQ(w.result, GuardedWrite::Result::Failed);
        EXPECT_EQ(w.message, "record 4 holds another paper");
        EXPECT_EQ(fileBytes(kPath), kRunsFile);
        mine.close();
    }
    // Kept to three records, but never short of the runs.
    writeFile(kPath, kRunsFile);
    RecordFile mine;
    ASSERT_TRUE(mine.open(kPath, kLen));
    const GuardedRuns w = writeRunsIfAsShown(mine, runs, Overwrite::OnlyAsShown,
                                             {.landing = Landing::Whole, .make = upper, .keep = [](const QByteArray&) { return int64_t(3); }});
    mine.close();
    EXPECT_TRUE(w.written()) << qPrintable(w.message);
    EXPECT_EQ(fileBytes(kPath), "count2" "KITE.A" "kite.b" "KITE.C");
}

// A write the disk can't take: whole, every record as it was; in place, the run it left named.
TEST_F(ShownRecordTest, AFailedWriteOfRunsLeavesWhatItDidNotWrite) {
    makeDirs("C:\\data");
    const QList<RunToWrite> runs = {{ShownRecord::asRead(2, "kite.a"), "mine.a"}, {ShownRecord::asRead(4, "kite.c"), "mine.c"}};
    writeFile(kPath, kRunsFile);
    RecordFile mine;
    ASSERT_TRUE(mine.open(kPath, kLen));
    setFreeDiskBytes(0);
    GuardedRuns w = writeRunsIfAsShown(mine, runs, Overwrite::OnlyAsShown, {.landing = Landing::Whole});
    setFreeDiskBytes(-1);
    EXPECT_EQ(w.result, GuardedWrite::Result::Failed);
    EXPECT_FALSE(w.message.isEmpty());
    EXPECT_EQ(fileBytes(kPath), kRunsFile);

    setFreeDiskBytes(kLen + 2);  // room for the first run only
    w = writeRunsIfAsShown(mine, runs, Overwrite::OnlyAsShown);
    setFreeDiskBytes(-1);
    mine.close();
    EXPECT_EQ(w.result, GuardedWrite::Result::Failed);
    ASSERT_EQ(w.unwritten.size(), 1);
    EXPECT_EQ(w.unwritten.first().first, 1);
    EXPECT_EQ(w.message, w.unwritten.first().second);
    EXPECT_EQ(fileBytes(kPath), "count2" "mine.a" "kite.b" "kite.c" "kite.d");
}

TEST_F(ShownRecordTest, TheChangedQuestionMapsItsAnswers) {
    const std::pair<int16_t, ChangedChoice> answers[] = {
        {vbYes, ChangedChoice::KeepTheirs}, {vbNo, ChangedChoice::WriteMine}, {vbCancel, ChangedChoice::Cancel}};
    for (const auto& [button, choice] : answers) {
        dialogs->answer(button);
        EXPECT_EQ(askChanged(QStringLiteral("The word kite")), choice);
        ASSERT_FALSE(dialogs->asked.empty());
        EXPECT_EQ(dialogs->asked.back().buttons, Buttons::YesNoCancel);
        EXPECT_TRUE(dialogs->asked.back().text.startsWith("The word kite was changed")) << qPrintable(dialogs->asked.back().text);
    }
}

// Every guarded save asks one question the one way: the first try's outcome, then by the
// answer theirs shown, ours written over theirs, or nothing; never asked unless another copy saved.
TEST_F(ShownRecordTest, TheTwoCopiesQuestionSavesShowsOrCancelsByTheAnswer) {
    const struct {
        const char* name;
        ShownSave first;        // the first try's outcome
        int16_t answer;         // 0: no question expected
        ShownSave result;
        QList<bool> tries;      // overAnother of each writeMine
        int theirsShown;
    } cases[] = {
        {"saved at once", ShownSave::Saved, 0, ShownSave::Saved, {false}, 0},
        {"failed at once", ShownSave::Failed, 0, ShownSave::Failed, {false}, 0},
        {"Yes keeps theirs", ShownSave::ChangedByAnother, vbYes, ShownSave::TheirsShown, {false}, 1},
        {"No writes mine over", ShownSave::ChangedByAnother, vbNo, ShownSave::Saved, {false, true}, 0},
        {"Cancel writes nothing", ShownSave::ChangedByAnother, vbCancel, ShownSave::Cancelled, {false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->asked.clear();
        if (c.answer) dialogs->answer(c.answer);
        QList<bool> tries;
        int shown = 0;
        const ShownSave result = saveOverAnother(
            QStringLiteral("The word kite"),
            [&](bool overAnother) {
                tries << overAnother;
                return overAnother ? ShownSave::Saved : c.first;
            },
            [&] { ++shown; });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(shown, c.theirsShown);
        EXPECT_EQ(dialogs->messages(), c.answer ? QStringList{changedQuestion(QStringLiteral("The word kite"))} : QStringList{});
    }
}

// A block compared entry by entry: what only one copy changed is written (theirs taken into ours),
// and only an entry both changed, each its own way, stops the write, named; a choice made for it
// holds only while it holds what was asked about. Entries of two bytes in records of six: record
// 1 "aabbcc", record 2 "ddeeff"; bytes 4..5 of each record pass (never compared), the rest of a
// record (bytes 2..3) is one more entry.
TEST_F(ShownRecordTest, EntriesAreComparedEachOnItsOwn) {
    Entries e;
    e.of = [](int, const QByteArray& shown) {
        QList<BlockEntry> out;
        for (qsizetype at = 0; at < shown.size(); at += kLen)
            out << BlockEntry{{{at, 2}}, QStringLiteral("entry"), QString::number(at / kLen + 1)};
        return out;
    };
    e.block = [](int) { return QStringLiteral("the list"); };
    e.rest = QStringLiteral("the counts");
    const ShownRecord shown = ShownRecord::asRead(1, "aabbcc" "ddeeff", {{4, 2}});
    const struct {
        const char* name;
        QByteArray now, mine;
        QList<BothChanged> chosen;
        QByteArray merged;
        QStringList both;  // entries stopping the write, by label
        bool theirsTaken;
    } cases[] = {
        {"nobody changed", "aabbcc" "ddeeff", "aabbcc" "ddeeff", {}, "aabbcc" "ddeeff", {}, false},
        {"they entry 1, we entry 2", "AAbbcc" "ddeeff", "aabbcc" "DDeeff", {}, "AAbbcc" "DDeeff", {}, true},
        {"both entry 1 alike", "AAbbcc" "ddeeff", "AAbbcc" "ddeeff", {}, "AAbbcc" "ddeeff", {}, false},
        {"both entry 1, each its way", "AAbbcc" "ddeeff", "XXbbcc" "ddeeff", {}, "XXbbcc" "ddeeff", {"1"}, false},
        {"passing bytes never compared", "aabbCC" "ddeeFF", "aabbcc" "DDeeff", {}, "aabbcc" "DDeeff", {}, false},
        {"the rest both changed", "aaBBcc" "ddeeff", "aaZZcc" "ddeeff", {}, "aaZZcc" "ddeeff", {"the counts"}, false},
        {"both entries both changed", "AAbbcc" "DDeeff", "XXbbcc" "YYeeff", {}, "XXbbcc" "YYeeff", {"1", "2"}, false},
        {"theirs chosen", "AAbbcc" "ddeeff", "XXbbcc" "ddeeff", {{0, 0, "entry", "1", "the list", "AA", BothKept::Theirs}},
         "AAbbcc" "ddeeff", {}, true},
        {"ours chosen", "AAbbcc" "ddeeff", "XXbbcc" "ddeeff", {{0, 0, "entry", "1", "the list", "AA", BothKept::Ours}},
         "XXbbcc" "ddeeff", {}, false},
        {"changed again since asked", "QQbbcc" "ddeeff", "XXbbcc" "ddeeff", {{0, 0, "entry", "1", "the list", "AA", BothKept::Ours}},
         "XXbbcc" "ddeeff", {"1"}, false},
        {"written past what was shown", "AAbbcc" "ddeeff", "aabbcc" "ddeeff" "gghhii", {}, "AAbbcc" "ddeeff" "gghhii", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entries with = e;
        with.chosen = c.chosen;
        QByteArray mine = c.mine;
        const MergedEntries m = mergeEntries(0, shown, c.now, mine, kLen, with);
        EXPECT_EQ(mine, c.merged);
        QStringList labels;
        for (const BothChanged& b : m.both) labels << b.label;
        EXPECT_EQ(labels, c.both);
        EXPECT_EQ(m.theirsTaken, c.theirsTaken);
    }
}

namespace {
// Ours merged over what the file holds now: the bytes to write, the entries both copies changed
// (by label) and whether another copy's change was taken.
struct MergeCase {
    const char* name;
    QByteArray now, mine, merged;
    QStringList both;
    bool theirsTaken;
};
template <size_t N> void expectMerges(const ShownRecord& shown, const Entries& e, const MergeCase (&cases)[N]) {
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray mine = c.mine;
        const MergedEntries m = mergeEntries(0, shown, c.now, mine, kLen, e);
        EXPECT_EQ(mine, c.merged);
        QStringList labels;
        for (const BothChanged& b : m.both) labels << b.label;
        EXPECT_EQ(labels, c.both);
        EXPECT_EQ(m.theirsTaken, c.theirsTaken);
    }
}
} // namespace

// The same block, its entries two-byte texts compared by what they show (showsTexts): a text
// padded with a zero byte ("a\0") shows as the same text padded with a blank ("a "). An entry
// ours shows as shown keeps the file's bytes, whichever padding either writer used; only a change
// of what an entry shows is a change.
TEST_F(ShownRecordTest, EntriesComparedByWhatTheyShowKeepTheStoredBytesOfAnUntouchedOne) {
    Entries e;
    e.of = [](int, const QByteArray& shown) {
        QList<BlockEntry> out;
        for (qsizetype at = 0; at < shown.size(); at += kLen)
            out << BlockEntry{{{at, 2}}, QStringLiteral("entry"), QString::number(at / kLen + 1)};
        return out;
    };
    e.shows = showsTexts(kLen, {{0, 2}});
    const QByteArray stored("a\0bbcc" "ddeeff", 12);
    const ShownRecord shown = ShownRecord::asRead(1, stored, {{4, 2}});
    const MergeCase cases[] = {
        {"one copy, ours padded otherwise", stored, QByteArray("a bbcc" "DDeeff"), QByteArray("a\0bbcc" "DDeeff", 12), {}, false},
        {"they changed what entry 1 shows", QByteArray("AAbbcc" "ddeeff"), QByteArray("a bbcc" "DDeeff"), QByteArray("AAbbcc" "DDeeff"),
         {}, true},
        {"they only padded entry 1 otherwise", QByteArray("a bbcc" "ddeeff"), QByteArray("XXbbcc" "ddeeff"),
         QByteArray("XXbbcc" "ddeeff"), {}, false},
        {"both changed entry 1", QByteArray("AAbbcc" "ddeeff"), QByteArray("XXbbcc" "ddeeff"), QByteArray("XXbbcc" "ddeeff"), {"1"},
         false},
        {"the rest still byte for byte", QByteArray("a\0BBcc" "ddeeff", 12), QByteArray("a ZZcc" "ddeeff"),
         QByteArray("a\0ZZcc" "ddeeff", 12), {"the rest"}, false},
    };
    expectMerges(shown, e, cases);
    EXPECT_EQ(shownText(QByteArray("  ab \0 ", 7)), QByteArray("ab"));
    EXPECT_EQ(shownText(QByteArray("  ab \0 ", 7), true), QByteArray("  ab"));
}

// Bytes a save derives (a mark's colours, a date text) are never compared: an entry whose shown
// bytes are as shown keeps the file's derived bytes, whatever ours derived, and one changed here
// writes its own; a derived field the file never held (zero bytes) is filled by any save.
TEST_F(ShownRecordTest, DerivedBytesAreNeverAChangeOfTheirOwn) {
    Entries e;
    // Bytes 0-1 a mark, 2-3 its colours (derived), 4-5 a date no entry covers (derived, filled).
    e.of = [](int, const QByteArray&) { return QList<BlockEntry>{{{{0, 4}}, QStringLiteral("entry"), QStringLiteral("1")}}; };
    e.texts = {{0, 2}};
    e.derived = {{2, 2}, {4, 2, true}};
    const ShownRecord shown = ShownRecord::asRead(1, QByteArray("N\0cc\0\0", 6));
    const MergeCase cases[] = {
        {"one copy, its settings colour the mark otherwise", shown.bytes, "N XXdd", QByteArray("N\0ccdd", 6), {}, false},
        {"they saved the mark, ours only coloured it", QByteArray("Y TT\0\0", 6), "N XXdd", "Y TTdd", {}, true},
        {"ours typed the mark, they only coloured it", "N TTee", "Y XXdd", "Y XXee", {}, false},
        {"both typed a mark, each its own", QByteArray("Y TT\0\0", 6), "M XXdd", "M XXdd", {"1"}, false},
    };
    expectMerges(shown, e, cases);
}

TEST_F(ShownRecordTest, EntriesBothChangedAreNamedInTheQuestion) {
    const auto both = [](const char* noun, const char* label, const char* block) {
        return BothChanged{0, 0, QString::fromLatin1(noun), QString::fromLatin1(label), QString::fromLatin1(block), {}, BothKept::Ask};
    };
    const struct {
        QList<BothChanged> both;
        const char* name;
    } cases[] = {
        {{both("row", "6 (1st Class)", "the list of classes")}, "Row 6 (1st Class) of the list of classes"},
        {{both("row", "2 (English)", "the list"), both("row", "6 (Hindi)", "the list")}, "Each of rows 2 (English), 6 (Hindi) of the list"},
        {{both("entry", "2", "the clips"), both("entry", "3", "the clips")}, "Each of entries 2, 3 of the clips"},
        {{both("row", "1", "page 5"), both("", "the clips and settings", "page 5"), both("row", "4", "page 6")},
         "Each of row 1, the clips and settings of page 5, row 4 of page 6"},
        {{both("", "the title", "page 5")}, "The title of page 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(bothChangedName(c.both), QString::fromLatin1(c.name));
}

// The one question around a save by entries: asked once, naming the entries; Yes saves with theirs
// kept in them and shows it, No saves ours, Cancel saves nothing; found again after an answer
// (another copy saved once more), asked again about those only.
TEST_F(ShownRecordTest, TheEntriesQuestionSavesByTheAnswer) {
    const struct {
        int16_t answer;
        ShownSave result;
        BothKept kept;
        int writes;
    } cases[] = {{vbYes, ShownSave::TheirsShown, BothKept::Theirs, 2}, {vbNo, ShownSave::Saved, BothKept::Ours, 2},
                 {vbCancel, ShownSave::Cancelled, BothKept::Ask, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        dialogs->asked.clear();
        dialogs->answer(c.answer);
        int writes = 0, shows = 0;
        BothKept kept = BothKept::Ask;
        const ShownSave saved = saveEntriesOverAnother(
            [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
                ++writes;
                if (chosen.isEmpty()) {
                    found = {BothChanged{0, 1, QStringLiteral("entry"), QStringLiteral("2"), QStringLiteral("the list"), "x", BothKept::Ask}};
                    return ShownSave::ChangedByAnother;
                }
                kept = chosen.first().kept;
                return ShownSave::Saved;
            },
            [&] { ++shows; });
        EXPECT_EQ(saved, c.result);
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(shows, c.answer == vbYes ? 1 : 0);
        EXPECT_EQ(dialogs->messages(), QStringList{changedQuestion(QStringLiteral("Entry 2 of the list"))});
    }
}
