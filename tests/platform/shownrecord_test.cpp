#include "fixture.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"
#include "scripteddialogs.h"

using namespace plat;

namespace {
const QString kPath = QStringLiteral("C:\\data\\shown.dat");
constexpr int kLen = 6;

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

class ShownRecordTest : public SuiteTest {};

TEST_F(ShownRecordTest, ASaveWritesOnlyOverTheBytesItShowed) {
    const QByteArray file = "count2" "kite.a" "kite.b";
    const QList<std::pair<int, int>> count = {{5, 1}};  // the digit after "count"
    const GuardCase cases[] = {
        {"nobody else saved", file, {2, "kite.a", {}}, {}, "mine.a", false, GuardedWrite::Result::Written,
         "count2" "mine.a" "kite.b"},
        {"another copy saved it", file, {2, "kite.a", {}}, "them.a", "mine.a", false,
         GuardedWrite::Result::ChangedByAnother, "count2" "them.a" "kite.b"},
        {"the user chose to write over theirs", file, {2, "kite.a", {}}, "them.a", "mine.a", true,
         GuardedWrite::Result::Written, "count2" "mine.a" "kite.b"},
        {"only a passing count changed", file, {1, "count2", count}, "count3", "mine.1", false,
         GuardedWrite::Result::Written, "mine.1" "kite.a" "kite.b"},
        {"a count and the text changed", file, {1, "count2", count}, "Count3", "mine.1", false,
         GuardedWrite::Result::ChangedByAnother, "Count3" "kite.a" "kite.b"},
        {"a run whose second record changed", file, {2, "kite.a" "kite.b", {}}, "kite.a" "them.b",
         "mine.a" "mine.b", false, GuardedWrite::Result::ChangedByAnother, "count2" "kite.a" "them.b"},
        {"a run nobody touched", file, {2, "kite.a" "kite.b", {}}, {}, "mine.a" "mine.b", false,
         GuardedWrite::Result::Written, "count2" "mine.a" "mine.b"},
        {"a new record is written as it stands", file, {4, {}, {}}, {}, "new..4", false,
         GuardedWrite::Result::Written, "count2" "kite.a" "kite.b" "new..4"},
        {"a record cut short by another copy", file, {3, "kite.b", {}}, "ki", "mine.b", false,
         GuardedWrite::Result::Failed, "count2" "kite.a" "ki"},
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
                ASSERT_TRUE(other.writeRun(c.shown.recordNo, c.otherCopy));
            }
        }
        const GuardedWrite w = whole ? writeIfAsShownWhole(mine, c.shown, c.mine, c.overwrite)
                                     : writeIfAsShown(mine, c.shown, c.mine, c.overwrite);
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
    const GuardedWrite w = writeIfAsShownWhole(mine, {2, "kite.a" "kite.b", {}}, "mine.a" "mine.b");
    setFreeDiskBytes(-1);
    mine.close();
    EXPECT_EQ(w.result, GuardedWrite::Result::Failed);
    EXPECT_EQ(fileBytes(kPath), file);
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
