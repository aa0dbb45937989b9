#include "platform/recordfile.h"
#include "teachingsupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plat;

namespace {
const QString kFile = QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07\\01c07orj.dat");

QByteArray le16(int v) { return QByteArray(1, char(v & 0xff)) + QByteArray(1, char((v >> 8) & 0xff)); }
} // namespace

class DayRecordTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07"));
        fi.FullPath = kFile;
        fi.RecordLength = 2000;
    }
    // A saved row as the editor shows it after placing a question: period 5 of the worked example.
    void placeExample() {
        grid.freeRows();
        const QString row[10] = {{}, "10:30AM", "1. Second Class", "1. Mathematics", "1. Fractions", "2. Pictures",
                                 "12", "25", "Y", "0107:0102:0104:0250:12"};
        for (int c = 1; c <= 9; ++c) grid.setCell(c, 5, row[c]);
        grid.status = QStringLiteral("N");
    }
    QByteArray day(int n) const { return record(kFile, 2000, n); }
    FileInfo fi;
    FakeGrid grid;
};

TEST_F(DayRecordTest, ARecordGivesBackEveryByte) {
    const QByteArray bytes = patternedBytes(2000);
    EXPECT_EQ(DayRecord::decode(bytes).encode(), bytes);
}

TEST_F(DayRecordTest, ANewFileHoldsTheClearedDays) {
    ASSERT_EQ(CreateTimeTableFile(fi), 0);
    const QByteArray file = fileBytes(kFile);
    ASSERT_EQ(file.size(), 366 * 2000);
    for (int n = 1; n <= 366; ++n) {
        QByteArray expected(2000, '\0');
        expected.replace(0, 2, le16(n));
        expected[2] = 'N';
        expected.replace(3, 80, QByteArray(80, ' '));
        expected.replace(93, 350, QByteArray("AVAILBL").repeated(50));
        expected.replace(1443, 50, QByteArray(50, 'N'));
        ASSERT_EQ(file.mid((n - 1) * 2000, 2000), expected) << "day " << n;
    }
}

TEST_F(DayRecordTest, TheCalendarIsALeapYearEveryYear) {
    const struct { int day; const char* date; } days[] = {
        {1, "1-January"}, {31, "31-January"}, {32, "1-February"}, {59, "28-February"}, {60, "29-February"},
        {61, "1-March"},  {274, "30-September"}, {366, "31-December"}};
    for (const auto& d : days) {
        QString date;
        EXPECT_EQ(DayToDate(d.day, date), 0);
        EXPECT_EQ(date, QLatin1String(d.date));
    }
    QString kept = QStringLiteral("kept");
    EXPECT_EQ(DayToDate(367, kept), 1);
    EXPECT_EQ(kept, QStringLiteral("kept"));

    const struct { QDate date; int day; } today[] = {
        {QDate(2023, 1, 1), 1}, {QDate(2023, 2, 28), 59}, {QDate(2023, 3, 1), 61}, {QDate(2024, 2, 29), 60},
        {QDate(2024, 3, 1), 61}, {QDate(2023, 12, 31), 366}};
    for (const auto& t : today) {
        clock->t = QDateTime(t.date, QTime(8, 0));
        EXPECT_EQ(TodayDayNo(), t.day) << t.date.toString().toStdString();
    }
}

TEST_F(DayRecordTest, APeriodSavedStoresItsFieldsAtTheirOffsetsAndNothingElseMoves) {
    ASSERT_EQ(CreateTimeTableFile(fi), 0);
    const QByteArray before = fileBytes(kFile);
    placeExample();
    grid.date = QStringLiteral("3-June");
    DayRecord d;
    d.DayNo = 155;
    ASSERT_EQ(SaveDayRecord(fi, d, grid), plat::ShownSave::Saved);

    const QByteArray after = fileBytes(kFile);
    EXPECT_EQ(after.left(154 * 2000), before.left(154 * 2000));
    EXPECT_EQ(after.mid(155 * 2000), before.mid(155 * 2000));
    const QByteArray rec = day(155);
    QList<int> expected;
    for (int i = 83; i < 93; ++i) expected << i;   // the date text
    for (int i = 121; i < 128; ++i) expected << i; // 10:30AM
    expected << 451 << 551 << 651 << 751 << 851 << 951 << 1051 << 1151 << 1259 << 1447 << 1501;
    EXPECT_EQ(differences(newDay(155), rec), expected);
    EXPECT_EQ(rec.mid(83, 10), QByteArray("3-June    "));
    EXPECT_EQ(rec.mid(121, 7), QByteArray("10:30AM"));
    const struct { int offset; int value; } numbers[] = {{451, 1}, {551, 7},  {651, 1},  {751, 2},  {851, 1},
                                                         {951, 4}, {1051, 2}, {1151, 50}, {1259, 12}, {1501, 25}};
    for (const auto& n : numbers) EXPECT_EQ(getI16(rec, n.offset), n.value) << n.offset;
    EXPECT_EQ(rec[1447], 'Y');
}

TEST_F(DayRecordTest, FreeRowsInfoAndDateAreStoredAsTheirFieldsHold) {
    ASSERT_EQ(CreateTimeTableFile(fi), 0);
    placeExample();
    DayRecord d;
    d.DayNo = 1;
    ASSERT_EQ(SaveDayRecord(fi, d, grid), plat::ShownSave::Saved);
    // Period 5 taken out again: free with "NIL" is a cleared period.
    grid.setCell(1, 5, QStringLiteral("AVAILBL"));
    for (int c = 2; c <= 9; ++c) grid.setCell(c, 5, QStringLiteral("NIL"));
    for (int c = 2; c <= 9; ++c) grid.setCell(c, 6, QString());
    grid.setCell(1, 7, QStringLiteral("11:00AM"));
    for (int c = 2; c <= 9; ++c) grid.setCell(c, 7, QString());
    grid.setCell(8, 7, QStringLiteral("N"));
    grid.infoText = QString(85, u'i');
    grid.date = QStringLiteral("30-September");
    grid.status = QStringLiteral("Yes");
    ASSERT_EQ(SaveDayRecord(fi, d, grid), plat::ShownSave::Saved);
    QByteArray expected = newDay(1);
    expected[2] = 'Y';
    expected.replace(3, 80, QByteArray(80, 'i'));
    expected.replace(83, 10, "30-Septemb");
    // An empty status cell stores a blank in a free row emptied by "&NewData".
    expected.replace(93 + 6 * 7, 7, "11:00AM");
    expected[1443 + 5] = ' ';
    expected[1443 + 6] = 'N';
    EXPECT_EQ(day(1), expected);
}

TEST_F(DayRecordTest, AGridThatDoesNotFitIsRefusedNamingThePeriodAndNothingIsWritten) {
    ASSERT_EQ(CreateTimeTableFile(fi), 0);
    const QByteArray before = fileBytes(kFile);
    const struct { int column; const char* text; const char* message; } cases[] = {
        {7, "40000", "Period 5: Dur Is Too Large"},
        {7, "-32769", "Period 5: Dur Is Too Large"},
        {6, "4294967296", "Period 5: Q.No Is Too Large"},
        {7, "1e20", "Period 5: Dur Is Too Large"},
        {7, "-1e20", "Period 5: Dur Is Too Large"},
        {7, "1,000", "Period 5: Dur Is Not A Number: 1,000"},
        {7, "25min", "Period 5: Dur Is Not A Number: 25min"},
        {6, "1,200", "Period 5: Q.No Is Not A Number: 1,200"},
        {6, "1e20", "Period 5: Q.No Is Too Large"},
        {8, "", "Period 5: status is blank for its start time 10:30AM: Y (the period runs) or N (it does not)"},
    };
    for (const auto& c : cases) {
        placeExample();
        grid.setCell(c.column, 5, QLatin1String(c.text));
        dialogs->asked.clear();
        DayRecord d;
        d.DayNo = 9;
        EXPECT_EQ(SaveDayRecord(fi, d, grid), plat::ShownSave::Failed);
        EXPECT_EQ(dialogs->messages(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(fileBytes(kFile), before);
    }
    // The largest values that fit are stored.
    placeExample();
    grid.setCell(7, 5, QStringLiteral("32767"));
    grid.setCell(6, 5, QStringLiteral("2147483647"));
    DayRecord d;
    d.DayNo = 9;
    EXPECT_EQ(SaveDayRecord(fi, d, grid), plat::ShownSave::Saved);
    EXPECT_EQ(getI16(day(9), 1501), 32767);
    EXPECT_EQ(getI32(day(9), 1259), 2147483647);
}

TEST_F(DayRecordTest, ADayIsReadBackWhole) {
    ASSERT_EQ(CreateTimeTableFile(fi), 0);
    placeExample();
    DayRecord saved;
    saved.DayNo = 40;
    ASSERT_EQ(SaveDayRecord(fi, saved, grid), plat::ShownSave::Saved);
    DayRecord d;
    d.DayNo = 40;
    ASSERT_EQ(ReadDayPage(context->fileList(), fi, d), 0);
    EXPECT_EQ(d.encode(), day(40));
    EXPECT_EQ(context->fileList().items(), QStringList{kFile});

    DayRecord none;
    none.DayNo = 367;
    EXPECT_EQ(ReadDayPage(context->fileList(), fi, none), 1);
    FileInfo missing = fi;
    missing.FullPath = QStringLiteral("C:\\quenbar\\dba\\cls\\c07\\01c07\\none.dat");
    none.DayNo = 3;
    EXPECT_EQ(ReadDayPage(context->fileList(), missing, none), 1);
    EXPECT_EQ(none.encode(), DayRecord{.DayNo = 3}.encode());
    EXPECT_FALSE(exists(missing.FullPath));
}

TEST_F(DayRecordTest, TheCodeOfAPeriodFromTheSelectorsAndFromTheStoredDay) {
    SelectionRecord s;
    s.Class = item(1, QStringLiteral("Second Class"), 7);
    s.Subject = item(1, QStringLiteral("Mathematics"), 2);
    s.Lesson = item(12, QStringLiteral("Fractions"), 4);
    s.Menu = item(2, QStringLiteral("Pictures"), 50);
    QString code;
    EXPECT_EQ(MakePageCode(s, 12, code), 0);
    EXPECT_EQ(code, QStringLiteral("0107:0102:1204:0250:12"));

    DayRecord d;
    ClearDayRecord(d);
    const struct { int k; TimeTableSlot slot; const char* code; } stored[] = {
        {1, {}, "0000:0000:0000:0000:0"},
        {5, {.ClassSet = 1, .ClassRow = 7, .SubjectSet = 1, .SubjectRow = 2, .LessonSet = 1, .LessonRow = 4,
             .MenuSet = 2, .MenuRow = 50, .QuestionNo = 12},
         "0107:0102:0104:0250:12"},
        // A question beyond 16 bits keeps its code, so the period's rows survive a later save.
        {50, {.ClassSet = 12, .ClassRow = 52, .SubjectSet = 3, .SubjectRow = 9, .LessonSet = 1, .LessonRow = 10,
              .MenuSet = 1, .MenuRow = 1, .QuestionNo = 40000},
         "1252:0309:0110:0101:40000"},
    };
    for (const auto& c : stored) {
        d.slot(c.k) = c.slot;
        EXPECT_EQ(PackTimeTableEntry(c.k, d, code), 0);
        EXPECT_EQ(code, QLatin1String(c.code));
    }
    code = QStringLiteral("kept");
    EXPECT_EQ(PackTimeTableEntry(0, d, code), 1);
    EXPECT_EQ(PackTimeTableEntry(51, d, code), 1);
    EXPECT_EQ(code, QStringLiteral("kept"));
}

// Two copies of the suite show day 1 of one time table and save it period by period: a period
// (or the day's status, info or date) only the other copy changed keeps theirs and comes back in
// the day saved, one only this copy changed is written, and only one both changed stops the save,
// by its name, until the user has chosen for it.
TEST_F(DayRecordTest, TwoCopiesSaveADayPartByPart) {
    ASSERT_EQ(CreateTimeTableFile(fi), 0);
    // Periods 1 and 2 placed for 25 minutes each, as both copies then show them.
    FakeGrid shownGrid;
    shownGrid.freeRows();
    shownGrid.status = QStringLiteral("N");
    const auto place = [](FakeGrid& g, int k, const QString& time) {
        const QString row[10] = {{}, time, "1. Second Class", "1. Mathematics", "1. Fractions", "2. Pictures",
                                 "12", "25", "Y", "0107:0102:0104:0250:12"};
        for (int c = 1; c <= 9; ++c) g.setCell(c, k, row[c]);
    };
    place(shownGrid, 1, QStringLiteral("08:00AM"));
    place(shownGrid, 2, QStringLiteral("08:40AM"));
    struct Copy {
        FakeGrid grid;
        DayRecord d;
        ShownRecord shown;
        ComparedParts parts;
    };
    const auto show = [&](Copy& c) {
        c.grid = shownGrid;
        c.d = DayRecord{};
        c.d.DayNo = 1;
        c.parts = {};
        ASSERT_EQ(ReadDayPage(context->fileList(), fi, c.d, &c.shown), 0);
    };
    const auto save = [&](Copy& c) { return SaveDayRecord(fi, c.d, c.grid, &c.shown, false, nullptr, &c.parts); };
    const auto minutes = [&](int k) { return DayRecord::decode(day(1)).slot(k).Minutes; };
    const QByteArray asCreated = day(1);
    const auto showBoth = [&](Copy& a, Copy& b) {
        RecordFile f;
        ASSERT_TRUE(f.open(kFile, 2000) && f.lock() && f.write(Unshown::Afresh, 1, asCreated));
        f.close();
        DayRecord d;
        d.DayNo = 1;
        ASSERT_EQ(SaveDayRecord(fi, d, shownGrid), plat::ShownSave::Saved);
        show(a);
        show(b);
    };

    // Each changes a part of its own: B's save asks nothing, writes its part and keeps A's.
    const struct {
        const char* name;
        std::function<void(FakeGrid&)> theirs, ours;
        std::function<void()> check;
    } apart[] = {
        {"another period",
         [](FakeGrid& g) { g.setCell(7, 1, QStringLiteral("30")); },
         [](FakeGrid& g) { g.setCell(7, 2, QStringLiteral("40")); },
         [&] {
             EXPECT_EQ(minutes(1), 30);
             EXPECT_EQ(minutes(2), 40);
         }},
        {"the day's info and its status",
         [](FakeGrid& g) { g.infoText = QStringLiteral("sports day"); },
         [](FakeGrid& g) { g.status = QStringLiteral("Y"); },
         [&] {
             EXPECT_EQ(day(1).mid(DayRecord::oDayInfo, 10), "sports day");
             EXPECT_EQ(day(1).at(DayRecord::oDayStatus), 'Y');
         }},
    };
    for (const auto& c : apart) {
        SCOPED_TRACE(c.name);
        Copy a, b;
        showBoth(a, b);
        c.theirs(a.grid);
        ASSERT_EQ(save(a), plat::ShownSave::Saved);
        c.ours(b.grid);
        dialogs->asked.clear();
        EXPECT_EQ(save(b), plat::ShownSave::Saved);
        EXPECT_TRUE(dialogs->asked.empty());
        c.check();
        // B's day is now the day as written, A's part in it.
        EXPECT_TRUE(b.parts.theirsTaken);
        EXPECT_EQ(b.d.encode(), day(1));
        EXPECT_EQ(b.shown.bytes, day(1));
    }

    // Both change period 1: nothing is written until B chooses, and the question names it.
    Copy a, b;
    showBoth(a, b);
    a.grid.setCell(7, 1, QStringLiteral("30"));
    ASSERT_EQ(save(a), plat::ShownSave::Saved);
    const QByteArray savedByA = day(1);
    b.grid.setCell(7, 1, QStringLiteral("45"));
    b.grid.setCell(7, 2, QStringLiteral("40"));
    EXPECT_EQ(save(b), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(day(1), savedByA);
    ASSERT_EQ(b.parts.found.size(), 1);
    EXPECT_EQ(bothChangedName(b.parts.found), QStringLiteral("Period 1 (08:00AM) of the time table of 1-January"));
    // Theirs kept in period 1: B's period 2 is written all the same.
    b.parts.chosen = b.parts.found;
    b.parts.chosen[0].kept = BothKept::Theirs;
    EXPECT_EQ(save(b), plat::ShownSave::Saved);
    EXPECT_EQ(minutes(1), 30);
    EXPECT_EQ(minutes(2), 40);
    // Ours chosen, in a fresh round: period 1 takes B's 45, and A's next save is the one asked.
    showBoth(a, b);
    a.grid.setCell(7, 1, QStringLiteral("30"));
    ASSERT_EQ(save(a), plat::ShownSave::Saved);
    b.grid.setCell(7, 1, QStringLiteral("45"));
    ASSERT_EQ(save(b), plat::ShownSave::ChangedByAnother);
    b.parts.chosen = b.parts.found;
    b.parts.chosen[0].kept = BothKept::Ours;
    EXPECT_EQ(save(b), plat::ShownSave::Saved);
    EXPECT_EQ(minutes(1), 45);
    a.grid.setCell(7, 1, QStringLiteral("50"));
    EXPECT_EQ(save(a), plat::ShownSave::ChangedByAnother);
    EXPECT_EQ(minutes(1), 45);
    // Written over whole only when the user said so.
    ASSERT_EQ(SaveDayRecord(fi, a.d, a.grid, &a.shown, true), plat::ShownSave::Saved);
    EXPECT_EQ(minutes(1), 50);
    EXPECT_EQ(a.shown.bytes, day(1));
    // A day nobody else touched is written as before, and day 1 is left as it stands.
    const QByteArray dayOne = day(1);
    Copy two;
    two.grid = shownGrid;
    two.d.DayNo = 2;
    ASSERT_EQ(ReadDayPage(context->fileList(), fi, two.d, &two.shown), 0);
    two.grid.setCell(7, 1, QStringLiteral("35"));
    dialogs->asked.clear();
    EXPECT_EQ(SaveDayRecord(fi, two.d, two.grid, &two.shown, false, nullptr, &two.parts), plat::ShownSave::Saved);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(DayRecord::decode(day(2)).slot(1).Minutes, 35);
    EXPECT_EQ(day(1), dayOne);
}

// Each part of day 1 as a writer elsewhere may have stored it (padded with zero bytes, with a
// no-break space, plainly), shown in the editor's grid, then left as shown, changed by this copy,
// by the other copy (which writes its part as such a writer does) or by both, while this copy
// changes period 50 besides: a part left as shown keeps the file's bytes, one only a copy changed
// takes that copy's, and only one both changed is asked about, by its name.
TEST_F(DayRecordTest, AnUntouchedPartOfADayIsNeverTakenForAnEdit) {
    using D = DayRecord;
    ASSERT_EQ(CreateTimeTableFile(fi), 0);
    const QByteArray asCreated = day(1);
    const auto put = [&](int at, const QByteArray& bytes) {
        QByteArray r = day(1);
        r.replace(at, bytes.size(), bytes);
        RecordFile f;
        ASSERT_TRUE(f.open(kFile, 2000) && f.lock() && f.write(Unshown::Afresh, 1, r));
    };
    const auto zeros = [](const QByteArray& text, int width) { return text + QByteArray(width - text.size(), '\0'); };
    const auto blanks = [](const QByteArray& text, int width) { return text + QByteArray(width - text.size(), ' '); };
    using Patch = QList<std::pair<int, QByteArray>>;
    const struct {
        const char* name;  // as the question names it
        int at, width;
        QList<QByteArray> stored;
        std::function<void(FakeGrid&)> ours;  // none: the editor can't change it
        QByteArray oursBytes;
        Patch theirs;  // the part (at `at`) and what the other copy changed with it
        QByteArray filled = {};  // what a save fills in where it was stored as zero bytes (else kept)
    } parts[] = {
        {"The day's status", D::oDayStatus, 1, {QByteArray(1, '\0'), " ", "N"},
         [](FakeGrid& g) { g.status = QStringLiteral("Y"); }, "Y", {{D::oDayStatus, "H"}}},
        {"The additional info", D::oDayInfo, D::wDayInfo,
         {zeros("sports day", D::wDayInfo), blanks("sports\xA0" "day", D::wDayInfo), blanks("sports day", D::wDayInfo)},
         [](FakeGrid& g) { g.infoText = QStringLiteral("exam day"); }, blanks("exam day", D::wDayInfo),
         {{D::oDayInfo, zeros("holiday", D::wDayInfo)}}},
        // The date text follows the day's number: a first save fills it; written otherwise, it stays.
        {"The date", D::oDateText, D::wDateText,
         {zeros("1-January", D::wDateText), blanks("1-January", D::wDateText), QByteArray(D::wDateText, '\0'), blanks("1-Jan", D::wDateText)},
         {}, {}, {{D::oDateText, zeros("01-01", D::wDateText)}}, blanks("1-January", D::wDateText)},
        // A free period shows AVAILBL alone; its status cell, NIL in the grid, is written anew only
        // with the period.
        {"Period 3", D::oSlotStatus + 2, 1, {QByteArray(1, '\0'), " "},
         [](FakeGrid& g) { g.setCell(1, 3, QStringLiteral("09:30AM")); }, "N",
         {{D::oSlotStatus + 2, "Y"}, {D::oStartTime + 2 * D::wStartTime, "10:00AM"}}},
        {"Period 2", D::oSlotStatus + 1, 1, {"N"},
         [](FakeGrid& g) { g.setCell(1, 2, QStringLiteral("09:00AM")); }, "N",
         {{D::oSlotStatus + 1, "Y"}, {D::oStartTime + D::wStartTime, "10:00AM"}}},
    };
    enum Who { Nobody, Ours, Theirs, Both };
    static constexpr const char* kWho[] = {"nobody", "ours", "theirs", "both"};
    for (const auto& p : parts) {
        for (const QByteArray& stored : p.stored) {
            for (const Who who : {Nobody, Ours, Theirs, Both}) {
                if (!p.ours && (who == Ours || who == Both)) continue;
                SCOPED_TRACE(testing::Message() << p.name << " stored as " << stored.toHex().constData() << " changed by " << kWho[who]);
                put(0, asCreated);
                put(p.at, stored);
                DayRecord d;
                d.DayNo = 1;
                ShownRecord shown;
                ASSERT_EQ(ReadDayPage(context->fileList(), fi, d, &shown), 0);
                FakeGrid g;
                ShowDayRecord(context->fileList(), context->fileAidTable(), d, g);
                g.date = QStringLiteral("1-January");  // the editor's day box
                if (who == Theirs || who == Both)
                    for (const auto& [at, bytes] : p.theirs) put(at, bytes);
                if (who == Ours || who == Both) p.ours(g);
                g.setCell(1, 50, QStringLiteral("04:00PM"));
                const QByteArray before = day(1);
                ComparedParts compared;
                dialogs->asked.clear();
                const ShownSave saved = SaveDayRecord(fi, d, g, &shown, false, nullptr, &compared);
                EXPECT_TRUE(dialogs->asked.empty());
                if (who == Both) {
                    EXPECT_EQ(saved, ShownSave::ChangedByAnother);
                    EXPECT_EQ(bothChangedName(compared.found), QString::fromLatin1(p.name) + QStringLiteral(" of the time table of 1-January"));
                    EXPECT_EQ(day(1), before);
                    continue;
                }
                EXPECT_EQ(saved, ShownSave::Saved) << bothChangedName(compared.found).toStdString();
                const bool unassigned = !p.filled.isEmpty() && stored.count('\0') == stored.size();
                EXPECT_EQ(day(1).mid(p.at, p.width), who == Nobody ? (unassigned ? p.filled : stored)
                                                     : who == Theirs ? p.theirs.first().second
                                                                     : p.oursBytes);
                EXPECT_EQ(day(1).mid(D::oStartTime + 49 * D::wStartTime, D::wStartTime), "04:00PM");
            }
        }
    }
}
