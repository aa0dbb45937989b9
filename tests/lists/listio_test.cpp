#include "writtencount.h"
#include "listformsupport.h"

#include "lists/defaultlists.h"
#include "lists/listedit.h"
#include "lists/listio.h"
#include "platform/recordfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "suite/appcontext.h"
#include "platform/vbtext.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace plat;

class ListIoTest : public ListOpsTest {};

TEST_F(ListIoTest, ClassListFillsCaptionsAndBoxes) {
    makeClassList();
    FakeRows rows;
    EXPECT_EQ(LoadClassList(rows), 0);
    EXPECT_EQ(rows.captions[6], "1st Class");
    EXPECT_EQ(rows.texts[6], "1st Class");
    EXPECT_EQ(rows.captions[1], "1St Play Group");
}

TEST_F(ListIoTest, MissingListsGiveTheirMessagesAndChangeNoBox) {
    FakeRows rows;
    FileInfo fi;
    fi.FullPath = "C:\\quenbar\\dba\\cls\\c01\\01c01\\01c01subs.dat";
    fi.RecordLength = 100;
    struct Case {
        std::function<int16_t()> run;
        QStringList messages;
    } cases[] = {
        {[&] { return LoadClassList(rows); }, {"Classes File Not Found.Make Default File"}},
        {[&] { return ShowClassSubjects(fi, rows); }, {"Class Subjects not found(" + fi.FullPath + ")"}},
        {[&] { return LoadLessonList(fi, rows); }, {}},
        {[&] { return LoadMenuList(fi, rows); }, {"Menu Not Found.Make Default Menu"}},
        {[&] { return LoadExamList(fi, rows); }, {"Exams Data Not Found.Make Default File?"}},
        {[&] { return LoadWeeklyTestList(fi, rows); }, {"List Of Weekly Tests Not Found.Make Default List"}},
        {[&] { return LoadMonthlyTestList(fi, rows); }, {"Monthly Tests Data Not Found.Make Default File?"}},
        {[&] { return SaveClassList(rows); }, {"Classes File Not Found.Please Make Default File?"}},
        {[&] { return SaveSubjectList(fi, rows); }, {"Subjects File Not Found.Please Make Default File?"}},
        {[&] { return SaveLessonList(fi, rows); }, {"Lessons File Not Found.Please Make Default File?"}},
        {[&] { return SaveMenuList(fi, rows); }, {"Menu Not Found.Please Make Default Menu"}},
        {[&] { return SaveExamList(fi, rows); }, {"Exams Data Not Found.Please Make Default File?"}},
        {[&] { return SaveWeeklyTestList(fi, rows); }, {"List Of Weekly Tests Not Found.Please Make Default File?"}},
        {[&] { return SaveMonthlyTestList(fi, rows); }, {"Monthly Tests Data Not Found.Please Make Default File?"}},
    };
    for (const Case& c : cases) {
        dialogs->asked.clear();
        EXPECT_EQ(c.run(), 0);
        EXPECT_EQ(dialogs->messages(), c.messages);
        for (const AskedBox& b : dialogs->asked) EXPECT_EQ(b.buttons, Buttons::OK);
    }
    EXPECT_EQ(rows.captions[1], "box1");
    EXPECT_FALSE(exists(fi.FullPath));
    EXPECT_FALSE(exists(kClassList));
}

TEST_F(ListIoTest, MonthlyTestsFillFortyEightRowsOnly) {
    ASSERT_EQ(MakeDefaultMonthlyTests(), 0);  // no answer queued: nothing made
    dialogs->answer(vbYes);
    ASSERT_EQ(MakeDefaultMonthlyTests(), 0);
    FileInfo fi;
    fi.FullPath = deflist::kMonthlyTests;
    FakeRows rows;
    EXPECT_EQ(LoadMonthlyTestList(fi, rows), 0);
    EXPECT_EQ(fi.RecordLength, 100);
    EXPECT_FALSE(rows.captions[48].startsWith("box"));
    for (int i = 49; i <= 52; ++i) EXPECT_EQ(rows.captions[size_t(i)], QStringLiteral("box%1").arg(i));
}

TEST_F(ListIoTest, SavingNamesKeepsEverythingElseOfTheRecords) {
    makeClassList();
    AddClass(*context, 6, "1st Class", 0);
    dialogs->answer(vbYes);
    AddClass(*context, 6, "1st Class", 0);  // a set at record 53; record 1 counts 53
    const QByteArray before = fileBytes(kClassList);
    FakeRows rows;
    LoadClassList(rows);
    rows.texts[6] = "  First Standard Of The School  X";  // 33 characters once trimmed of the lead
    rows.texts[7] = "";
    for (size_t i = 1; i <= 52; ++i) rows.visible[i] = true;
    SaveClassList(rows);
    const QByteArray after = fileBytes(kClassList);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(getI16(after, 52), 53);                          // record 1's live count
    EXPECT_EQ(after.mid(52 * 100), before.mid(52 * 100));      // the appended set untouched
    const QByteArray r6 = after.mid(500, 100);
    EXPECT_EQ(getText(r6, 2, 30), "First Standard Of The School  ");
    EXPECT_EQ(r6.mid(32), before.mid(532, 68));
    EXPECT_EQ(getText(after.mid(600, 100), 2, 30), QString(30, ' '));
    EXPECT_EQ(rows.captions[6], "First Standard Of The School  X");
    EXPECT_EQ(rows.captions[7], "");
    EXPECT_FALSE(rows.visible[6]);
    EXPECT_FALSE(rows.visible[52]);
}

TEST_F(ListIoTest, EverySaverRefusesANameItsFieldCannotKeepBeforeWriting) {
    makeClassList();
    FileInfo fi;
    fi.FullPath = kClassList;  // the same record layout serves for every saver
    const std::function<int16_t(ListRowsView&)> savers[] = {
        [](ListRowsView& r) { return SaveClassList(r); },
        [&](ListRowsView& r) { return SaveSubjectList(fi, r); },
        [&](ListRowsView& r) { return SaveLessonList(fi, r); },
        [&](ListRowsView& r) { return SaveMenuList(fi, r); },
        [&](ListRowsView& r) { return SaveExamList(fi, r); },
        [&](ListRowsView& r) { return SaveWeeklyTestList(fi, r); },
        [&](ListRowsView& r) { return SaveMonthlyTestList(fi, r); },
    };
    const QByteArray before = fileBytes(kClassList);
    for (const auto& save : savers) {
        dialogs->asked.clear();
        FakeRows rows;
        LoadClassList(rows);
        for (size_t i = 1; i <= 52; ++i) rows.visible[i] = true;
        rows.texts[2] = QStringLiteral("Pr\u00e9-Nursery");  // Latin with accents is fine
        rows.texts[9] = QStringLiteral("  తెలుగు ");
        EXPECT_EQ(save(rows), 1);
        EXPECT_EQ(fileBytes(kClassList), before);
        EXPECT_EQ(dialogs->messages(),
                  QStringList{QStringLiteral("Row 9: \"తెలుగు\" holds characters that can't be stored (\"త\", \"ె\", \"ల\" and more): "
                              "a record keeps only the letters of English and the Western European languages, digits and keyboard signs. Nothing was saved.")});
        EXPECT_EQ(rows.captions[2], "2nd Play Group");
        EXPECT_TRUE(rows.visible[2]);
    }
}

TEST_F(ListIoTest, WeeklySaveStoresTheTicksAsSelectedFlags) {
    dialogs->answer(vbYes);
    MakeDefaultWeeklyTests();
    FileInfo fi;
    fi.FullPath = "C:\\t\\01engawte.dat";
    fi.RecordLength = 100;
    makeDirs("C:\\t");
    CopyDefaultWeeklyTests(fi);
    patch(fi.FullPath, 4, 48, 1);
    FakeRows rows;
    LoadWeeklyTestList(fi, rows);
    rows.checks[3] = 1;
    rows.checks[4] = 0;
    EXPECT_EQ(SaveWeeklyTestList(fi, rows), 0);
    EXPECT_EQ(getI16(record(fi.FullPath, 100, 3), 48), 1);
    EXPECT_EQ(getI16(record(fi.FullPath, 100, 4), 48), 0);
    EXPECT_EQ(getI16(record(fi.FullPath, 100, 3), 52), 104);  // list size as it was
    // The examinations keep their flags.
    FakeRows exams;
    exams.checks[3] = 1;
    for (size_t i = 1; i <= 52; ++i) exams.texts[i] = rows.texts[i];
    patch(fi.FullPath, 4, 48, 1);
    SaveExamList(fi, exams);
    EXPECT_EQ(getI16(record(fi.FullPath, 100, 4), 48), 1);
}

namespace {
// Another copy of the suite on the same drives root: its own context, current while it acts.
class OtherCopy {
public:
    explicit OtherCopy(AppContext& ours) : m_ours(ours) { setInstalledContext(&ours); }
    template <class F> auto operator()(F act) {
        setInstalledContext(&m_ctx);
        auto result = act();
        setInstalledContext(&m_ours);
        return result;
    }
    AppContext& context() { return m_ctx; }
    FakeRows rows;

private:
    AppContext m_ctx;
    AppContext& m_ours;
};
} // namespace

// Two copies show the classes list; the other renames a class and saves first. Ours then saves
// its own renaming: asked, Yes keeps and shows theirs, No writes ours over it, Cancel writes
// nothing and keeps our boxes open. Another copy's change the save never writes (a class
// added as a new set, record 1's count) asks nothing.
TEST_F(ListIoTest, ASaveOverAnotherCopysSavedListAsks) {
    const struct {
        const char* what;
        std::optional<int16_t> answer;  // none: the other copy changed no name
        int16_t result;
        const char* stored;  // row 6's name in the file afterwards
        const char* shown;   // row 6's caption on our form
        bool boxesOpen;
        bool untouched;  // the file as the other copy left it
    } cases[] = {
        {"Yes keeps theirs", vbYes, 0, "Sixth Standard", "Sixth Standard", false, true},
        {"No writes ours", vbNo, 0, "Class Six", "Class Six", false, false},
        {"Cancel writes nothing", vbCancel, 1, "Sixth Standard", "1st Class", true, true},
        {"a new set only", std::nullopt, 0, "Class Six", "Class Six", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(host(kClassList));
        makeClassList();
        dialogs->asked.clear();
        FakeRows ours;
        ASSERT_EQ(LoadClassList(ours), 0);
        OtherCopy other(*context);
        ASSERT_EQ(other([&] { return LoadClassList(other.rows); }), 0);
        if (c.answer) {
            other.rows.texts[6] = QStringLiteral("Sixth Standard");
            ASSERT_EQ(other([&] { return SaveClassList(other.rows); }), 0);
            dialogs->answer(*c.answer);
        } else {
            other([&] { return AddClass(other.context(), 6, "1st Class", 0); });
            dialogs->answer(vbYes);
            other([&] { return AddClass(other.context(), 6, "1st Class", 0); });  // a set at record 53
        }
        const QByteArray theirs = fileBytes(kClassList);
        dialogs->asked.clear();

        for (size_t i = 1; i <= 52; ++i) ours.visible[i] = true;
        ours.texts[6] = QStringLiteral("Class Six");
        EXPECT_EQ(SaveClassList(ours), c.result);
        if (c.answer) {
            ASSERT_EQ(dialogs->messages(), QStringList{changedQuestion(QStringLiteral("Row 6 (1st Class) of the list of classes"))});
            EXPECT_EQ(dialogs->asked[0].buttons, Buttons::YesNoCancel);
        } else {
            EXPECT_EQ(dialogs->messages(), QStringList());
        }
        const QByteArray after = fileBytes(kClassList);
        EXPECT_EQ(getText(after.mid(500, 100), 2, 30).trimmed(), QString::fromLatin1(c.stored));
        if (c.untouched) {
            EXPECT_EQ(after, theirs);
        }
        EXPECT_EQ(after.size(), theirs.size());
        EXPECT_EQ(after.mid(100, 400), theirs.mid(100, 400));  // rows nobody renamed
        EXPECT_EQ(getI16(after, 52), getI16(theirs, 52));      // record 1's count as the other left it
        EXPECT_EQ(ours.captions[6], QString::fromLatin1(c.shown));
        EXPECT_EQ(ours.visible[6], c.boxesOpen);
        if (c.boxesOpen) {
            EXPECT_EQ(ours.texts[6], QStringLiteral("Class Six"));
        }

        // What ours wrote or kept is what it shows now: the next save asks nothing.
        if (!c.boxesOpen) {
            dialogs->asked.clear();
            ours.texts[7] = QStringLiteral("Seventh");
            EXPECT_EQ(SaveClassList(ours), 0);
            EXPECT_EQ(dialogs->messages(), QStringList());
        }
    }
}

// A row whose name a writer elsewhere padded with zero bytes, untouched here: the classes
// (row 7), a subject list (row 7) and the added abbreviations (row 54). Saved with another row
// renamed, its stored bytes stay; and when another copy renamed it meanwhile, theirs is kept
// and shown without a question, since ours is no change of it.
TEST_F(ListIoTest, AnUntouchedRowPaddedWithZerosIsNeverTakenForAChange) {
    makeClassList();
    MakeDefaultAbbreviations();
    const QString subjects = classSet(1) + QStringLiteral("\\01c01subs.dat");
    makeDirs(classSet(1));
    writeFile(subjects, fileBytes(kClassList));
    const QByteArray classes = fileBytes(kClassList), abbreviations = fileBytes(QString::fromLatin1(deflist::kAbbreviations));
    const struct {
        const char* name;
        QString file;
        QByteArray sound;
        int rows, untouched, renamed;
        std::function<int16_t(ListRowsView&)> load, save;  // 0 when done
    } lists[] = {
        {"classes", kClassList, classes, 52, 7, 8, [](ListRowsView& r) { return LoadClassList(r); },
         [](ListRowsView& r) { return SaveClassList(r); }},
        {"subjects", subjects, classes, 52, 7, 8,
         [=](ListRowsView& r) {
             FileInfo fi;
             fi.FullPath = subjects;
             fi.RecordLength = ListRecord::kLength;
             return ShowClassSubjects(fi, r);
         },
         [=](ListRowsView& r) {
             FileInfo fi;
             fi.FullPath = subjects;
             return SaveSubjectList(fi, r);
         }},
        {"abbreviations", QString::fromLatin1(deflist::kAbbreviations), abbreviations, 60, 54, 56,
         [](ListRowsView& r) {
             FileInfo fi;
             fi.FullPath = QString::fromLatin1(deflist::kAbbreviations);
             return LoadAbbreviationList(fi, r);
         },
         [](ListRowsView& r) { return int16_t(SaveExtraAbbreviations(r) == ShownSave::Saved ? 0 : 1); }},
    };
    const QByteArray padded = toAnsi(QStringLiteral("2º Grado Año")).leftJustified(ListHead::wName, '\0');
    for (const auto& l : lists) {
        for (const bool otherCopy : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(l.name), otherCopy ? "another copy renamed it" : "one copy").toStdString());
            QByteArray bytes = l.sound;
            bytes.replace((l.untouched - 1) * 100 + ListHead::oName, ListHead::wName, padded);
            writeFile(l.file, bytes);
            FakeRows ours(l.rows);
            ASSERT_EQ(l.load(ours), 0);
            ASSERT_EQ(ours.captions[size_t(l.untouched)], QStringLiteral("2º Grado Año"));
            QByteArray expected = padded;
            if (otherCopy) {
                OtherCopy other(*context);
                FakeRows theirs(l.rows);
                ASSERT_EQ(other([&] { return l.load(theirs); }), 0);
                theirs.texts[size_t(l.untouched)] = QStringLiteral("2nd Grade B");
                ASSERT_EQ(other([&] { return l.save(theirs); }), 0);
                expected = QByteArray("2nd Grade B").leftJustified(ListHead::wName, ' ');
            }
            dialogs->asked.clear();
            for (int i = 1; i <= l.rows; ++i) ours.visible[size_t(i)] = true;
            ours.texts[size_t(l.renamed)] = QStringLiteral("Renamed");
            EXPECT_EQ(l.save(ours), 0);
            EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
            const QByteArray after = fileBytes(l.file);
            EXPECT_EQ(after.mid((l.untouched - 1) * 100 + ListHead::oName, ListHead::wName), expected);
            EXPECT_EQ(after.mid((l.renamed - 1) * 100 + ListHead::oName, 7), QByteArray("Renamed"));
            EXPECT_EQ(ours.captions[size_t(l.untouched)], otherCopy ? QStringLiteral("2nd Grade B") : QStringLiteral("2º Grado Año"));
        }
    }
}

// A save the disk can't take says why, leaves the file as it was and keeps the typed names
// open to be saved again: every list, the added abbreviations too.
TEST_F(ListIoTest, ASaveTheDiskCantTakeSaysWhyAndKeepsTheTypedNames) {
    makeClassList();
    MakeDefaultAbbreviations();
    FileInfo fi;
    fi.FullPath = kClassList;  // the same record layout serves for every saver
    const struct {
        const char* name;
        QString file;
        int rows;
        std::function<bool(ListRowsView&)> save;  // true when saved
        const char* said;
    } savers[] = {
        {"classes", kClassList, 52, [](ListRowsView& r) { return SaveClassList(r) == 0; }, "Invalid Data"},
        {"subjects", kClassList, 52, [&](ListRowsView& r) { return SaveSubjectList(fi, r) == 0; }, "List Not Saved"},
        {"lessons", kClassList, 52, [&](ListRowsView& r) { return SaveLessonList(fi, r) == 0; }, "List Not Saved"},
        {"menus", kClassList, 52, [&](ListRowsView& r) { return SaveMenuList(fi, r) == 0; }, "List Not Saved"},
        {"exams", kClassList, 52, [&](ListRowsView& r) { return SaveExamList(fi, r) == 0; }, "Invalid Data"},
        {"weekly tests", kClassList, 52, [&](ListRowsView& r) { return SaveWeeklyTestList(fi, r) == 0; }, "Invalid Data"},
        {"monthly tests", kClassList, 48, [&](ListRowsView& r) { return SaveMonthlyTestList(fi, r) == 0; }, "Invalid Data"},
        {"abbreviations", QString::fromLatin1(deflist::kAbbreviations), 60,
         [](ListRowsView& r) { return SaveExtraAbbreviations(r) == plat::ShownSave::Saved; }, "List Not Saved"},
    };
    for (const auto& s : savers) {
        SCOPED_TRACE(s.name);
        const QByteArray before = fileBytes(s.file);
        FakeRows rows(s.rows);
        for (int i = 1; i <= s.rows; ++i) {
            rows.texts[size_t(i)] = QStringLiteral("%1 %2").arg(QLatin1String(s.name)).arg(i);
            rows.visible[size_t(i)] = true;
        }
        dialogs->asked.clear();
        setFreeDiskBytes(0);
        const bool saved = s.save(rows);
        setFreeDiskBytes(-1);
        EXPECT_FALSE(saved);
        EXPECT_EQ(dialogs->messages(), QStringList{QString::fromLatin1(s.said) + QStringLiteral(": No space left on device")});
        EXPECT_EQ(fileBytes(s.file), before);
        EXPECT_TRUE(rows.visible[size_t(s.rows)]);
        EXPECT_EQ(rows.texts[size_t(s.rows)], QStringLiteral("%1 %2").arg(QLatin1String(s.name)).arg(s.rows));
        // With room again the same names go in.
        dialogs->asked.clear();
        EXPECT_TRUE(s.save(rows));
        EXPECT_NE(fileBytes(s.file), before);
    }
}

// The added abbreviations (rows 53 to 60), saved by another copy since ours showed them: a row
// only they changed is kept and shown with ours; a row both changed is asked about, by name,
// before ours goes over it; Cancel writes nothing and keeps our boxes as typed.
TEST_F(ListIoTest, AnotherCopysSavedAbbreviationsAreNeverWrittenOverUnasked) {
    MakeDefaultAbbreviations();
    const QString file = QString::fromLatin1(deflist::kAbbreviations);
    FileInfo fi;
    fi.FullPath = file;
    FakeRows ours(60);
    ASSERT_EQ(LoadAbbreviationList(fi, ours), 0);
    OtherCopy other(*context);
    FakeRows theirs(60);
    const auto theySave = [&](int row, const QString& word) {
        return other([&] {
            FileInfo ofi;
            ofi.FullPath = file;
            LoadAbbreviationList(ofi, theirs);
            theirs.texts[size_t(row)] = word;
            return SaveExtraAbbreviations(theirs);
        });
    };
    ASSERT_EQ(theySave(54, QStringLiteral("their word")), plat::ShownSave::Saved);
    dialogs->asked.clear();
    ours.texts[56] = QStringLiteral("my word");
    EXPECT_EQ(SaveExtraAbbreviations(ours), plat::ShownSave::Saved);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(record(file, 100, 54).mid(2, 10), QByteArray("their word"));
    EXPECT_EQ(record(file, 100, 56).mid(2, 7), QByteArray("my word"));
    EXPECT_EQ(ours.texts[54], QStringLiteral("their word"));

    ASSERT_EQ(theySave(56, QStringLiteral("their 56")), plat::ShownSave::Saved);
    const QByteArray saved = fileBytes(file);
    dialogs->asked.clear();
    ours.texts[56] = QStringLiteral("my 56");
    dialogs->answer(vbCancel);
    EXPECT_EQ(SaveExtraAbbreviations(ours), plat::ShownSave::Cancelled);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages().at(0).startsWith(QStringLiteral("Row 56 ("))) << dialogs->messages().at(0).toStdString();
    EXPECT_TRUE(dialogs->messages().at(0).contains(QStringLiteral(") of the list of abbreviations was changed")));
    EXPECT_EQ(fileBytes(file), saved);
    EXPECT_EQ(ours.texts[56], QStringLiteral("my 56"));

    dialogs->asked.clear();
    dialogs->answer(vbYes);
    EXPECT_EQ(SaveExtraAbbreviations(ours), plat::ShownSave::TheirsShown);
    EXPECT_EQ(fileBytes(file), saved);
    EXPECT_EQ(ours.texts[56], QStringLiteral("their 56"));

    // Nobody else's save since: written without a word.
    dialogs->asked.clear();
    ours.texts[56] = QStringLiteral("my word");
    EXPECT_EQ(SaveExtraAbbreviations(ours), plat::ShownSave::Saved);
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(record(file, 100, 56).mid(2, 7), QByteArray("my word"));
}

// A list file cut inside a record, or empty: its loading names the file and the cause and shows
// the names its whole records hold; its save asks, and after a Yes writes the whole list anew,
// the damaged file kept beside it; after a No nothing is written. The same for every list.
TEST_F(ListIoTest, ADamagedListShowsWhatCanBeReadAndItsSaveWritesItAnewAfterAYes) {
    FileInfo fi;
    fi.FullPath = "C:\\quenbar\\dba\\cls\\c01\\01c01\\01c01subs.dat";
    fi.RecordLength = 100;
    makeClassList();
    const QByteArray whole = fileBytes(kClassList);
    ASSERT_EQ(whole.size(), 5200);
    struct List {
        const char* name;
        QString path;
        std::function<int16_t(FakeRows&)> load, save;
        bool counted = true;  // record 1's size counts the records: its header is read first
    } lists[] = {
        {"classes", kClassList, [](FakeRows& r) { return LoadClassList(r); }, [](FakeRows& r) { return SaveClassList(r); }},
        {"menus", fi.FullPath, [&](FakeRows& r) { return LoadMenuList(fi, r); }, [&](FakeRows& r) { return SaveMenuList(fi, r); }},
        {"lessons", fi.FullPath, [&](FakeRows& r) { return LoadLessonList(fi, r); }, [&](FakeRows& r) { return SaveLessonList(fi, r); }},
        {"weekly tests", fi.FullPath, [&](FakeRows& r) { return LoadWeeklyTestList(fi, r); },
         [&](FakeRows& r) { return SaveWeeklyTestList(fi, r); }, false},
    };
    // Stray bytes over the whole length: names of control characters, no record its own row.
    QByteArray stray(5200, '\0');
    for (int i = 0; i < stray.size(); ++i) stray[i] = char((i * 37 + 11) % 31 + 1);
    const struct Cut {
        const char* name;
        QByteArray bytes;
        QString cause;
        int readable;  // whole records of the list read as its rows; -1: none of them are
        QString countedCause = {};  // a counted list's, where its header says it otherwise
    } cuts[] = {{"cut", whole.left(5150), "ends inside record 52", 51},
                {"empty", {}, "is empty (0 bytes)", 0},
                // Cut at a whole record: the rows past the cut would be saved blank unasked.
                {"cut at a whole record", whole.left(3000), "ends after record 30 of its 52 rows", 30,
                 "holds 30 records, its header says 52"},
                {"cut at another", whole.left(4000), "ends after record 40 of its 52 rows", 40,
                 "holds 40 records, its header says 52"},
                {"stray bytes", stray, "does not hold its own row number in record 1", -1,
                 "does not hold its own number in record 1"}};
    for (const List& l : lists) {
        for (const Cut& c : cuts) {
            SCOPED_TRACE(std::string(l.name) + " " + c.name);
            const QString copy = l.path + ".damaged";
            writeFile(l.path, c.bytes);
            QFile::remove(host(copy));
            FakeRows rows;
            dialogs->asked.clear();
            EXPECT_EQ(l.load(rows), 0);
            ASSERT_EQ(dialogs->messages().size(), 1);
            const QString said = dialogs->messages().at(0);
            const QString cause = l.counted && !c.countedCause.isEmpty() ? c.countedCause : c.cause;
            EXPECT_TRUE(said.startsWith("Damaged: " + l.path + " " + cause)) << said.toStdString();
            EXPECT_TRUE(said.contains(copy)) << said.toStdString();
            if (c.readable >= 0) {
                EXPECT_EQ(rows.captions[6], c.readable > 6 ? "1st Class" : "");
                EXPECT_EQ(rows.captions[52], "");  // never the form's placeholder
                EXPECT_EQ(rows.captions[1], c.readable > 0 ? "1St Play Group" : "");
            }

            // No: nothing written.
            rows.texts[52] = "Lower Sixth";
            dialogs->asked.clear();
            dialogs->answer(vbNo);
            EXPECT_EQ(l.save(rows), 1);
            ASSERT_EQ(dialogs->messages().size(), 2);
            EXPECT_EQ(dialogs->asked[0].buttons, Buttons::YesNo);
            EXPECT_EQ(fileBytes(l.path), c.bytes);
            EXPECT_FALSE(exists(copy));

            // Yes: the damaged bytes kept, the list whole, its names as shown and typed.
            dialogs->answer(vbYes);
            EXPECT_EQ(l.save(rows), 0);
            EXPECT_EQ(fileBytes(copy), c.bytes);
            const QByteArray mended = fileBytes(l.path);
            ASSERT_EQ(mended.size(), 5200);
            EXPECT_EQ(trimField(ListRecord::decode(mended.mid(5100, 100)).Name), "Lower Sixth");
            EXPECT_EQ(ListRecord::decode(mended.mid(5100, 100)).Row, 52);
            EXPECT_EQ(rows.captions[52], "Lower Sixth");
            if (c.readable > 6) {
                EXPECT_EQ(mended.mid(500, 100), whole.mid(500, 100));
            }
            // Whole again: loaded with no word.
            dialogs->asked.clear();
            FakeRows again;
            EXPECT_EQ(l.load(again), 0);
            EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
            EXPECT_EQ(again.captions[52], "Lower Sixth");
        }
    }
}

// A class list that is a link out of its drive is refused as such by CLASSES MENU and E-BOOKS,
// not taken for a missing one ("Make Default File" with no file made).
TEST_F(ListIoTest, AListThatLeadsOutOfItsDriveIsRefusedAsSuch) {
    makeDirs("C:\\quenbar\\dba\\fat");
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.filePath("classv1.dat"), host(kClassList)));
    const QString refused = QStringLiteral("The path leads outside its drive: ") + kClassList;
    FakeRows rows;
    EXPECT_EQ(LoadClassList(rows), 0);
    EXPECT_EQ(SaveClassList(rows), 0);
    EXPECT_EQ(dialogs->messages(), (QStringList{refused, refused}));
    EXPECT_EQ(rows.captions[1], "box1");
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("classv1.dat")));
}

// A list damaged again after a mend keeps the copy of each damage: the second mend names and
// writes a copy of its own and leaves the first as it was.
TEST_F(ListIoTest, EachMendOfADamagedListKeepsItsOwnCopy) {
    makeClassList();
    const QByteArray whole = fileBytes(kClassList);
    const QString first = QString::fromLatin1(kClassList) + ".damaged";
    const QString second = QString::fromLatin1(kClassList) + ".damaged2";
    const struct {
        const char* name;
        qsizetype keep;
        QString copy;
    } damages[] = {{"cut", 5150, first}, {"empty", 0, second}};
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        writeFile(kClassList, whole.left(d.keep));
        FakeRows rows;
        dialogs->asked.clear();
        EXPECT_EQ(LoadClassList(rows), 0);
        ASSERT_EQ(dialogs->messages().size(), 1);
        EXPECT_TRUE(dialogs->messages()[0].endsWith("keeps the damaged file as " + d.copy + "."))
            << dialogs->messages()[0].toStdString();
        dialogs->answer(vbYes);
        EXPECT_EQ(SaveClassList(rows), 0);
        EXPECT_TRUE(dialogs->asked.back().text.contains(d.copy)) << dialogs->asked.back().text.toStdString();
        EXPECT_EQ(fileBytes(kClassList).size(), 5200);
    }
    EXPECT_EQ(fileBytes(first), whole.left(5150));
    EXPECT_TRUE(exists(second));
    EXPECT_EQ(fileBytes(second), QByteArray());
}

// A school's list named in capitals keeps its damaged copy in capitals beside it.
TEST_F(ListIoTest, TheKeptCopyOfAListNamedInCapitalsIsNamedInCapitals) {
    makeClassList();
    const QByteArray whole = fileBytes(kClassList);
    const QString lower = host(kClassList);
    const QString upper = QFileInfo(lower).absolutePath() + QStringLiteral("/CLASSV1.DAT");
    ASSERT_TRUE(QFile::rename(lower, upper));
    QFile cut(upper);
    ASSERT_TRUE(cut.resize(5150));
    const QString copy = QStringLiteral("C:\\quenbar\\dba\\fat\\CLASSV1.DAT.DAMAGED");
    FakeRows rows;
    dialogs->asked.clear();
    EXPECT_EQ(LoadClassList(rows), 0);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].endsWith("keeps the damaged file as " + copy + ".")) << dialogs->messages()[0].toStdString();
    dialogs->answer(vbYes);
    EXPECT_EQ(SaveClassList(rows), 0);
    EXPECT_EQ(fileBytes(copy), whole.left(5150));
    EXPECT_TRUE(QFileInfo::exists(QFileInfo(lower).absolutePath() + QStringLiteral("/CLASSV1.DAT.DAMAGED")));
    EXPECT_EQ(QFileInfo(upper).size(), 5200);  // written anew in its own name
    EXPECT_FALSE(QFileInfo::exists(lower));
}

// A list sets are added to counts its records in record 1: one that holds fewer (the sets past
// the cut lost) is damage too, and its mend counts what it holds. The test lists' templates
// count a size of their own and are not held to it.
TEST_F(ListIoTest, AListShorterThanTheSizeItsRecordOneCountsIsDamage) {
    makeClassList();
    QByteArray grown = fileBytes(kClassList);
    for (int n = 53; n <= 60; ++n) {
        ListRecord r = ListRecord::decode(grown.mid(0, 100));
        r.Row = int16_t(n);
        r.SetNo = int16_t(n - 51);
        grown += r.encode();
    }
    ListRecord first = ListRecord::decode(grown.left(100));
    first.ListSize = 60;
    grown.replace(0, 100, first.encode());
    writeFile(kClassList, grown);
    FakeRows rows;
    EXPECT_EQ(LoadClassList(rows), 0);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();

    const QByteArray cut = grown.left(5500);  // sets 56 to 60 lost
    writeFile(kClassList, cut);
    dialogs->asked.clear();
    FakeRows opened;  // the list form opened anew
    EXPECT_EQ(LoadClassList(opened), 0);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Damaged: %1 holds 55 records, its header says 60")
                                                      .arg(kClassList)))
        << dialogs->messages()[0].toStdString();
    dialogs->answer(vbYes);
    EXPECT_EQ(SaveClassList(opened), 0);
    EXPECT_EQ(fileBytes(QString::fromLatin1(kClassList) + ".damaged"), cut);
    const QByteArray mended = fileBytes(kClassList);
    ASSERT_EQ(mended.size(), 5500);
    EXPECT_EQ(writtenCount(ListRecord::decode(mended.left(100)), ListHead::oListSize, 2), 55);
    EXPECT_EQ(mended.mid(5200), cut.mid(5200));
    dialogs->asked.clear();
    EXPECT_EQ(LoadClassList(rows), 0);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();

    // The examinations template counts 104 in its 52 records, as made.
    FileInfo fi;
    fi.FullPath = "C:\\quenbar\\dba\\fat\\examssv1.dat";
    fi.RecordLength = 100;
    QByteArray exams = fileBytes(kClassList).left(5200);
    ListRecord head = ListRecord::decode(exams.left(100));
    head.ListSize = 104;
    exams.replace(0, 100, head.encode());
    writeFile(fi.FullPath, exams);
    dialogs->asked.clear();
    EXPECT_EQ(LoadExamList(fi, rows), 0);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
}
