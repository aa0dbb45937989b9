#include "fixture.h"

#include <QFileInfo>
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

using namespace plat;

namespace {
const char* kReport = "C:\\quenbar\\dba\\fat\\errrepv0.dat";
}

class MessagesTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs("C:\\quenbar\\dba\\fat");
    }
    int16_t say(const QString& text) {
        MessageRecord m;
        m.MessageText = text;
        return ShowMessage(m);
    }
};

TEST_F(MessagesTest, ErrorReportRecordsAreNumberedAndCarryTheFirstLabel) {
    EXPECT_EQ(say("  first  "), 0);
    QByteArray bytes = fileBytes(kReport);
    ASSERT_EQ(bytes.size(), 150);
    EXPECT_EQ(getI32(bytes, 0), 1);
    EXPECT_EQ(bytes.mid(4, 20), QByteArray("S.No:1:").leftJustified(20, ' '));
    EXPECT_EQ(bytes.mid(24, 100), QByteArray("first").leftJustified(100, ' '));
    EXPECT_EQ(bytes.mid(124, 26), QByteArray(26, ' '));

    say("second");
    say("third");
    bytes = fileBytes(kReport);
    ASSERT_EQ(bytes.size(), 450);
    EXPECT_EQ(getI32(bytes, 0), 3);  // record 1 keeps the running serial
    EXPECT_EQ(bytes.mid(4, 20), QByteArray("S.No:1:").leftJustified(20, ' '));
    EXPECT_EQ(bytes.mid(24, 5), QByteArray("first"));
    EXPECT_EQ(getI32(bytes, 150), 2);
    EXPECT_EQ(bytes.mid(154, 20), QByteArray("S.No:2:S.No:1:").leftJustified(20, ' '));
    EXPECT_EQ(getI32(bytes, 300), 3);
    EXPECT_EQ(bytes.mid(304, 20), QByteArray("S.No:3:S.No:1:").leftJustified(20, ' '));
    EXPECT_EQ(bytes.mid(324, 100), QByteArray("third").leftJustified(100, ' '));
    EXPECT_EQ(popup->shown, (QStringList{"first", "second", "third"}));
}

TEST_F(MessagesTest, LongTextIsCutInTheFileButShownWhole) {
    const QString text = QString(150, 'x');
    say(text);
    EXPECT_EQ(popup->shown.value(0), text);
    EXPECT_EQ(fileBytes(kReport).mid(24, 100), QByteArray(100, 'x'));
    EXPECT_EQ(fileBytes(kReport).mid(124, 26), QByteArray(26, ' '));
}

TEST_F(MessagesTest, EmptyTextShowsAnEmptyPopupAndLogsABlankLine) {
    say("");
    EXPECT_EQ(popup->shown, QStringList{""});
    EXPECT_EQ(fileBytes(kReport).mid(24, 126), QByteArray(126, ' '));
}

// The windows' one-line notes take the same way as a message record: pop-up, then report.
TEST_F(MessagesTest, APoppedUpTextIsShownTrimmedAndReported) {
    PopUpMessage(QStringLiteral("  Unable to Write New Password  "));
    EXPECT_EQ(popup->shown, QStringList{"Unable to Write New Password"});
    EXPECT_EQ(fileBytes(kReport).mid(24, 100), QByteArray("Unable to Write New Password").leftJustified(100, ' '));
}

TEST_F(MessagesTest, SerialsGoOnPastTheFirstLabelWidth) {
    for (int i = 0; i < 12; ++i) say(QString::number(i));
    const QByteArray rec = record(kReport, 150, 12);
    EXPECT_EQ(getI32(rec, 0), 12);
    EXPECT_EQ(rec.mid(4, 20), QByteArray("S.No:12:S.No:1:").leftJustified(20, ' '));
}

// The report that can't be written says so in words, naming its C: path once, and why.
TEST_F(MessagesTest, UnwritableReportSaysWhyAfterThePopup) {
    makeDirs(kReport);  // a folder where the file should be
    MessageRecord m;
    m.MessageText = "hello";
    EXPECT_EQ(ShowMessage(m), 0);
    EXPECT_EQ(popup->shown, QStringList{"hello"});
    processEvents();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("The error report could not be written: A folder stands at %1")
                                                   .arg(QStringLiteral("C:\\quenbar\\dba\\fat\\errrepv0.dat"))});
    EXPECT_EQ(m.Result, vbOK);
    MessageRecord m2;
    EXPECT_EQ(LogMessage(m2), 1);
}

// On a full disk every message's line fails: the report's failure is said once, not once per
// message (a timer's pop-up every tick would stack a box a tick). Once a line is written again,
// a later failure is said again.
TEST_F(MessagesTest, TheReportsFailureIsSaidOnceNotOncePerMessage) {
    struct Restore {
        ~Restore() { setFreeDiskBytes(-1); }
    } restore;
    setFreeDiskBytes(0);
    for (int i = 0; i < 4; ++i) {
        PopUpMessage(QStringLiteral("tick %1").arg(i));
        processEvents();
    }
    MessageRecord logged;
    logged.MessageText = "logged";
    EXPECT_EQ(LogMessage(logged), 1);
    EXPECT_EQ(popup->shown.size(), 4);
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages()[0].endsWith("could not be written: No space left on device")) << dialogs->messages()[0].toStdString();

    setFreeDiskBytes(-1);
    ASSERT_EQ(LogMessage(logged), 0);
    setFreeDiskBytes(0);
    EXPECT_EQ(LogMessage(logged), 1);
    EXPECT_EQ(dialogs->messages().size(), 2);
}

// A report line that can't be written is said with the report's lock let go: a line logged
// while that box is up (a period's tick) goes in at once, never waiting on this copy's own lock
// to blame "another copy of the suite".
TEST_F(MessagesTest, TheReportsFailureIsSaidWithItsLockLetGo) {
    MessageRecord first;
    first.MessageText = "first";
    ASSERT_EQ(LogMessage(first), 0);
    setLockWait(50);
    dialogs->whileUp = [&]() -> std::shared_ptr<void> {
        if (dialogs->asked.size() == 1) {
            setFreeDiskBytes(-1);
            MessageRecord tick;
            tick.MessageText = "tick";
            EXPECT_EQ(LogMessage(tick), 0);
        }
        return nullptr;
    };
    setFreeDiskBytes(0);
    MessageRecord m;
    m.MessageText = "hello";
    EXPECT_EQ(LogMessage(m), 1);
    dialogs->whileUp = nullptr;
    setFreeDiskBytes(-1);
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messages()[0].endsWith("could not be written: No space left on device"))
        << dialogs->messages()[0].toStdString();
    EXPECT_EQ(getI32(record(kReport, 150, 1), 0), 2);
    EXPECT_EQ(record(kReport, 150, 2).mid(24, 4), "tick");
}

// A save that fails on a full disk says so in its own box first; the error report, which the
// same disk could not take either, says so after it.
TEST_F(MessagesTest, OnAFullDiskTheSavesOwnBoxComesBeforeTheReports) {
    const auto save = [] {
        Trapped("test:01", trap::message(QStringLiteral("Page Not Saved")), []() -> int16_t {
            fail(QStringLiteral("No space left on device"));
        });
        plat::say(QStringLiteral("Pages 1 to 3 were not saved: No space left on device"));
    };
    setFreeDiskBytes(10);
    save();
    setFreeDiskBytes(-1);
    processEvents();
    EXPECT_EQ(popup->shown, QStringList{"Page Not Saved: No space left on device"});
    const QStringList told = dialogs->messages();
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    EXPECT_EQ(told[0], QStringLiteral("Pages 1 to 3 were not saved: No space left on device"));
    EXPECT_TRUE(told[1].startsWith(QStringLiteral("The error report "))) << told[1].toStdString();
    EXPECT_TRUE(told[1].endsWith(QStringLiteral("could not be written: No space left on device"))) << told[1].toStdString();
    EXPECT_FALSE(QFileInfo::exists(host(kReport)));
}

class FailingPopup : public MessagePopup {
public:
    void show(const QString&) override { throw std::runtime_error("no window"); }
};

TEST_F(MessagesTest, FailingPopupShowsTheRoutineErrorAndLogsNothing) {
    services().popup = std::make_shared<FailingPopup>();
    EXPECT_EQ(say("lost"), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{"Message Box Routine: Error"});
    EXPECT_TRUE(fileBytes(kReport).isEmpty());
}

TEST_F(MessagesTest, ScreenMetricsFromTheWorkedScreens) {
    const struct { double w, h; ScreenMetrics want; } cases[] = {
        {15360, 11520, {11508, 15345, 115, 77, 9206, 270, 345, 12276, 1}},
        {12000, 9000, {8991, 11988, 90, 60, 7193, 210, 270, 9590, 1}},
    };
    for (const auto& c : cases) {
        setScreenTwips(c.w, c.h);
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        EXPECT_EQ(sm.Height, c.want.Height);
        EXPECT_EQ(sm.Width, c.want.Width);
        EXPECT_EQ(sm.HeightUnit, c.want.HeightUnit);
        EXPECT_EQ(sm.WidthUnit, c.want.WidthUnit);
        EXPECT_EQ(sm.ScrollBarHeight, c.want.ScrollBarHeight);
        EXPECT_EQ(sm.ScrollBarWidth, c.want.ScrollBarWidth);
        EXPECT_EQ(sm.HScrollBarHeight, c.want.HScrollBarHeight);
        EXPECT_EQ(sm.HScrollBarWidth, c.want.HScrollBarWidth);
        EXPECT_EQ(sm.ScaleMode, 1);
    }
}

// The trap reports a failure its routine's way, with the failure's own cause, and gives the
// routine's failure result; a body that ends normally gives its own result and reports nothing.
TEST_F(MessagesTest, TrapReportsEachWayAndReturnsTheFailureResult) {
    const auto failing = []() -> int16_t { fail(QStringLiteral("broken")); };
    EXPECT_EQ(Trapped("t:01", trap::message(QStringLiteral("Could not load"), 7), failing), 7);
    EXPECT_EQ(popup->shown, QStringList{"Could not load: broken"});
    EXPECT_EQ(Trapped("t:02", trap::box(QStringLiteral("Box text"), 0), failing), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{"Box text: broken"});
    EXPECT_EQ(Trapped("t:03", trap::silent(3), failing), 3);
    EXPECT_EQ(Trapped("t:04", trap::message(), [] { return int16_t(5); }), 5);
    EXPECT_EQ(popup->shown.size(), 1);
    EXPECT_EQ(dialogs->messages().size(), 1);

    // A routine that keeps its record finds the location code in it, and the cause to tell.
    MessageRecord m;
    m.MessageText = "Not Saved";
    Trapped(m, "t:05", trap::silent(), failing);
    EXPECT_EQ(m.LocationCode, "t:05");
    EXPECT_EQ(m.MessageText, "Not Saved: broken");
}

// The cause as the user can read it: a host path named by its C: path, said once, and no
// empty message when the routine had no text of its own.
TEST_F(MessagesTest, TheCauseNamesTheWindowsPathAndIsSaidOnce) {
    const QString host = plat::drivesRoot() + QStringLiteral("/c/quenbar/dba/fat/x.dat");
    struct Case { QString text, cause, shown; };
    const Case cases[] = {
        {"Can Not Copy", "No space left on device", "Can Not Copy: No space left on device"},
        {"Page Not Saved: No space left on device", "No space left on device", "Page Not Saved: No space left on device"},
        {"error:", "broken", "error: broken"},
        {"", host + ": Permission denied", "C:\\quenbar\\dba\\fat\\x.dat: Permission denied"},
        {"Not Saved", "", "Not Saved"},
        {"Not Saved", QStringLiteral("A folder stands at %1").arg(host), "Not Saved: A folder stands at C:\\quenbar\\dba\\fat\\x.dat"},
    };
    for (const Case& c : cases) {
        popup->shown.clear();
        Trapped("t:06", trap::message(c.text), [&]() -> int16_t { fail(c.cause); });
        EXPECT_EQ(popup->shown, QStringList{c.shown}) << c.shown.toStdString();
    }
    // A pop-up of a routine's own text names the file the same way.
    popup->shown.clear();
    PopUpMessage(host + " File Not Found");
    EXPECT_EQ(popup->shown, QStringList{"C:\\quenbar\\dba\\fat\\x.dat File Not Found"});
}

// A serial that names no record of the file (another tool's, or a damaged file) starts the report
// again instead of writing far past its end, failing every time, or overflowing.
TEST_F(MessagesTest, AReportWithADamagedSerialStartsAgain) {
    const struct { int32_t serial; int records; } cases[] = {
        {0x01000000, 3}, {-5, 3}, {INT32_MAX, 3}, {INT32_MIN, 1}, {4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        QByteArray damaged(c.records * 150, 'x');
        putI32(damaged, 0, c.serial);
        writeFile(kReport, damaged);
        popup->shown.clear();
        say("after the damage");
        const QByteArray bytes = fileBytes(kReport);
        ASSERT_EQ(bytes.size(), 150);
        EXPECT_EQ(getI32(bytes, 0), 1);
        EXPECT_EQ(bytes.mid(4, 20), QByteArray("S.No:1:").leftJustified(20, ' '));
        EXPECT_EQ(bytes.mid(24, 16), QByteArray("after the damage"));
        EXPECT_EQ(popup->shown, QStringList{"after the damage"});
        say("next");
        EXPECT_EQ(getI32(record(kReport, 150, 2), 0), 2);
    }
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(MessagesTest, ASerialTheFileHoldsGoesOn) {
    QByteArray report(3 * 150, '\0');
    putI32(report, 0, 3);
    writeFile(kReport, report);
    say("fourth");
    EXPECT_EQ(fileBytes(kReport).size(), 4 * 150);
    EXPECT_EQ(getI32(fileBytes(kReport), 0), 4);
    EXPECT_EQ(getI32(record(kReport, 150, 4), 0), 4);
}

// A refusal names the characters a record can't keep, each once and the first three at most;
// an accented letter a record keeps is never among them.
TEST(UnstorableText, NamesTheCharactersARecordCantKeep) {
    const QString keeps = QStringLiteral(
        "a record keeps only the letters of English and the Western European languages, digits and keyboard signs.");
    struct Case { QString text; QString named; };
    const Case cases[] = {
        {QStringLiteral("caf\u00e9 \u0151r"), QStringLiteral("(\"\u0151\")")},
        {QStringLiteral("\u0151\u0151\u00fc\u0171"), QStringLiteral("(\"\u0151\", \"\u0171\")")},
        {QStringLiteral("\u0100\u0101\u0102\u0103"), QStringLiteral("(\"\u0100\", \"\u0101\", \"\u0102\" and more)")},
        {QStringLiteral("a \U0001F600 b"), QStringLiteral("(\"\U0001F600\")")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnstorableWhy(c.text), QStringLiteral("holds characters that can't be stored ") + c.named + QStringLiteral(": ") + keeps)
            << c.text.toStdString();
    }
    EXPECT_EQ(UnstorableTextMessage(QStringLiteral("Headword"), QStringLiteral("caf\u00e9")), QString());
}
