/*
 * Checks the look-up tables that turn a number into a pair of texts, and the separate table that
 * gives a class its folder code. The case list names its table by a string, tableNamed turns that
 * into a callable with one common signature, and a single loop runs all the cases. The pair tables
 * give 0 even for numbers they have no row for, while GetClassFolder reports such numbers through
 * a pop-up and the error report. CodesTest makes the folder which that report is written to.
 */
#include "fixture.h"
#include "suite/mcodes.h"

#include <functional>

namespace {
using Table = std::function<int16_t(int32_t, QString&, QString&)>;

// The 16-bit tables; every case number fits.
Table table(int16_t (*f)(int16_t, QString&, QString&)) {
    // The wrapper widens the parameter to 32 bits so that all tables share one type. The cast back
    // would change a number above 32767, so a case that large can only go to a table that takes 32
    // bits.
    return [f](int32_t n, QString& a, QString& b) { return f(static_cast<int16_t>(n), a, b); };
}

struct Case {
    // Must match a name in tableNamed exactly.
    const char* table;
    int32_t n;
    // Both texts are compared as they stand, so blanks count: subject 5 expects "Hindi " with its
    // last blank, and heading 34 expects "New  " with two.
    const char* first;
    const char* second;
};

// Every look-up with the two texts it gives; boundaries of each table and the rule rows.
const Case kCases[] = {
    {"menu", 1, "mnu01", "Abstract"},
    {"menu", 7, "mnu07", "Comprehension"},
    {"menu", 9, "mnu09", "CorrectSpelling"},
    {"menu", 10, "mnu10", "DirectSpeech"},
    {"menu", 18, "mnu18", "MultipleCoice"},
    {"menu", 32, "mnu32", "Yes Or No"},
    {"menu", 33, "mnu33", "Word Power"},
    {"menu", 34, "mnu34", "EmptyItem 34"},
    {"menu", 40, "mnu40", "EmptyItem 40"},
    {"menu", 47, "mnu47", "EmptyItem 47"},
    {"menu", 48, "mnu48", "Audios"},
    {"menu", 50, "mnu50", "Pictures"},
    {"menu", 52, "mnu52", "Videos"},
    {"menu", 53, "mnu53", "EmptyItem 53"},
    {"menu", 0, "mnu00", "EmptyItem 0"},

    {"class", 1, "ply1", "1St Play Group"},
    {"class", 3, "ply3", "3rd Play Group"},
    {"class", 4, "lkg", "LKG"},
    {"class", 6, "c01", "1st Class"},
    {"class", 15, "c10", "10th Class"},
    {"class", 17, "c12", "Inter 2nd Year"},
    {"class", 18, "deg1", "Degree 1st Year"},
    {"class", 22, "deg5", "Degree 5th Year"},
    {"class", 23, "pg1", "PG 1st Year"},
    {"class", 25, "pg3", "PG 3rd Year"},
    {"class", 26, "ph1", "PHD 1st Year"},
    {"class", 30, "ph5", "PHD 5th Year"},
    {"class", 31, "cls31", "Class/ExamName"},
    {"class", 45, "cls45", "Class/ExamName"},
    {"class", 46, "orv", "6Tavrin"},
    {"class", 49, "9mdat", "9Mydata"},
    {"class", 50, "notes", "10Notes"},
    {"class", 52, "gue", "12SGuest"},
    {"class", 53, "cls53", "Class/ExamName"},
    {"class", 0, "cls0", "Class/ExamName"},

    {"exam", 1, "1exm1", "Set 1 Examination 1"},
    {"exam", 13, "1exm13", "Set 1 Examination 13"},
    {"exam", 14, "2exm1", "Set 2 Examination 1"},
    {"exam", 33, "3exm7", "Set 3 Examination 7"},
    {"exam", 40, "4exm1", "Set 4 Examination 1"},
    {"exam", 52, "4exm13", "Set 4 Examination 13"},
    {"exam", 53, "", ""},
    {"exam", 0, "", ""},
    {"exam", -13, "", ""},

    {"monthly", 1, "1mte1", "Set 1 Monthly Test 1"},
    {"monthly", 12, "1mte12", "Set 1 Monthly Test 12"},
    {"monthly", 13, "2mte1", "Set 2 Monthly Test 1"},
    {"monthly", 37, "4mte1", "Set 4 Monthly Test 1"},
    {"monthly", 48, "4mte12", "Set 4 Monthly Test 12"},
    {"monthly", 49, "", ""},
    {"monthly", 0, "", ""},

    {"weekly", 1, "wte1", "Weekly Test 1"},
    {"weekly", 52, "wte52", "Weekly Test 52"},
    {"weekly", 104, "wte104", "Weekly Test 104"},
    {"weekly", 0, "wte0", "Weekly Test 0"},

    {"subject", 1, "enga", "English"},
    {"subject", 5, "hina", "Hindi "},
    {"subject", 12, "teld", "Telugu Grammar"},
    {"subject", 18, "bot", "Botony"},
    {"subject", 26, "geo", "Geography"},
    {"subject", 27, "sub", "Suject/Topic"},
    {"subject", 40, "sub", "Suject/Topic"},
    {"subject", 52, "sub", "Suject/Topic"},
    {"subject", 53, "", ""},
    {"subject", 0, "", ""},

    {"lesson", 1, "les01", "Lesson 1"},
    {"lesson", 9, "les09", "Lesson 9"},
    {"lesson", 10, "les10", "Lesson 10"},
    {"lesson", 52, "les52", "Lesson 52"},
    {"lesson", 53, "53", ""},
    {"lesson", 0, "00", ""},

    {"abbreviation", 1, "n", "noun"},
    {"abbreviation", 2, "pron", "pronoun"},
    {"abbreviation", 13, "adv part", "adverbial particle"},
    {"abbreviation", 27, "IDM", "idiom(s)section"},
    {"abbreviation", 55, "m", "meaning"},
    {"abbreviation", 56, "my1", "nil"},
    {"abbreviation", 60, "my5", "nil"},
    {"abbreviation", 61, "", ""},
    {"abbreviation", 0, "", ""},

    {"heading", 1, "Glossary", "Complete The following."},
    {"heading", 11, "Self Assessment", "Complete  The Following."},
    {"heading", 22, "Multiple Choice", "Complete The Following Multiple Coice."},
    {"heading", 24, "Paragraph", "Answer The Following Paragraph Questions"},
    {"heading", 27, "Word Power", "Test Your Word Power"},
    {"heading", 33, "Correct Spelling", "Write Correct Spelling For the Following."},
    {"heading", 34, "New  ", "Write New Question Heading Here...34"},
    {"heading", 47, "New  ", "Write New Question Heading Here...47"},
    {"heading", 48, "Tables", "Complete The Following Table."},
    {"heading", 49, "Audios", "Play The Following Audio."},
    {"heading", 52, "Videos", "Play The Following Video."},
    {"heading", 53, "New  ", "Write New Question Heading Here...53"},
    {"heading", 0, "New  ", "Write New Question Heading Here...0"},
    {"heading", 100000, "New  ", "Write New Question Heading Here...100000"},
};

// The heading table is the fall-through, so a new table needs its own line above the last return,
// or its cases would run against the headings. GetQuestionHeading has a lambda of its own because
// it takes a 32-bit number; the case 100000 would not survive the cast in table().
Table tableNamed(const std::string& name) {
    if (name == "menu") return table(GetMenuName);
    if (name == "class") return table(GetClassCode);
    if (name == "exam") return table(GetExamSetCode);
    if (name == "monthly") return table(GetMonthlyTestCode);
    if (name == "weekly") return table(GetWeeklyTestCode);
    if (name == "subject") return table(GetSubjectCode);
    if (name == "lesson") return table(GetLessonCode);
    if (name == "abbreviation") return table(GetAbbreviation);
    return [](int32_t n, QString& a, QString& b) { return GetQuestionHeading(n, a, b); };
}
} // namespace

class CodesTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        // GetClassFolder's failures are logged to errrepv0.dat in this folder, where a test below
        // reads them back.
        makeDirs("C:\\quenbar\\dba\\fat");
    }
};

TEST_F(CodesTest, EveryTableGivesItsTextsAndClearsStaleOutputs) {
    // The exam cases follow sets of 13: for 33, (33 - 1) / 13 = 2 and the remainder is 6, which
    // gives set 3, examination 7, or "3exm7". The monthly cases use sets of 12, so 37 opens set 4.
    // Numbers past the fourth set, 53 and 49, give two empty texts.
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.n));
        // Both outputs start filled, so a table that returns without writing them fails on the
        // rows that expect "".
        QString first = "stale", second = "stale";
        EXPECT_EQ(tableNamed(c.table)(c.n, first, second), 0);
        EXPECT_EQ(first, QString::fromLatin1(c.first));
        EXPECT_EQ(second, QString::fromLatin1(c.second));
    }
    EXPECT_TRUE(popup->shown.isEmpty());  // numbers outside a table are no failure
}

// The two tables share codes only from "lkg" (4) to "c12" (17). Outside that stretch even equal
// texts mean different rows: "pg1" is folder row 1 but class row 23. One table's code therefore
// can't stand in for the other's.
TEST_F(CodesTest, ClassFolderCodesAgreeWithTheClassTableOnlyFrom4To17) {
    const char* folders[] = {"pg1", "pg2", "pg3", "lkg", "ukg", "c01", "c02", "c03",
                             "c04", "c05", "c06", "c07", "c08", "c09", "c10", "c11",
                             "c12", "d1y", "d2y", "d3y", "d4y", "p1y", "p2y", "dic"};
    for (int16_t i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        FileInfo fi;
        fi.ItemIndex = i;
        fi.FolderCode = "old";
        EXPECT_EQ(GetClassFolder(fi), 0);
        EXPECT_EQ(fi.FolderCode, QString::fromLatin1(folders[i - 1]));
        QString code, name;
        GetClassCode(i, code, name);
        // The comparison works both ways: the codes must be equal from 4 to 17 and must differ in
        // the other rows, so aligning the tables elsewhere also fails here.
        EXPECT_EQ(code == fi.FolderCode, i >= 4 && i <= 17) << code.toStdString();
    }
    EXPECT_TRUE(popup->shown.isEmpty());
}

TEST_F(CodesTest, ClassFolderOutsideItsRowsReportsAndKeepsTheCode) {
    // 0 and 25 are the nearest numbers outside the rows 1 to 24.
    const int16_t bad[] = {0, 25, -1, 32767};
    for (int16_t i : bad) {
        SCOPED_TRACE(i);
        FileInfo fi;
        fi.ItemIndex = i;
        // A valid code goes in beforehand, to show that a failure neither clears it nor puts
        // another in its place.
        fi.FolderCode = "c05";
        EXPECT_EQ(GetClassFolder(fi), 1);
        EXPECT_EQ(fi.FolderCode, "c05");
    }
    // One empty pop-up and one blank line in the error report per failure.
    EXPECT_EQ(popup->shown, QStringList(4, QString()));
    const QByteArray report = fileBytes("C:\\quenbar\\dba\\fat\\errrepv0.dat");
    // Four failures give four records of 150 bytes, the length the catalog holds for index 12. The
    // check stops the test on a wrong size, because the offsets below assume exactly 600 bytes.
    ASSERT_EQ(report.size(), 4 * 150);
    // The last record starts at byte 450, so this looks at bytes 474 to 573, the 100 bytes of
    // message text.
    EXPECT_EQ(report.mid(3 * 150 + 24, 100), QByteArray(100, ' '));
}

// Runs without the fixture, since these numbers all lie inside their tables and need no files or
// pop-ups.
TEST(CodeTables, AbbreviationsAndHeadingsHaveNoStrayBlanks) {
    // Abbreviations come back trimmed; headings keep only the one stated "New  " padding.
    for (int16_t n = 1; n <= 60; ++n) {
        QString a, m;
        GetAbbreviation(n, a, m);
        // An empty text would pass the trimming checks below, so it is ruled out first.
        EXPECT_FALSE(a.isEmpty() || m.isEmpty()) << n;
        EXPECT_EQ(a, a.trimmed()) << n;
        EXPECT_EQ(m, m.trimmed()) << n;
    }
    for (int32_t n = 1; n <= 52; ++n) {
        QString h, i;
        GetQuestionHeading(n, h, i);
        // This heading ends in two blanks and would fail the trimmed check, so it is taken out
        // here, but only for the spare rows 34 to 47. Anywhere else it would mean that a row had
        // lost its own heading.
        if (h == "New  ") {
            EXPECT_TRUE(n >= 34 && n <= 47) << n;
            continue;
        }
        EXPECT_EQ(h, h.trimmed()) << n;
        EXPECT_EQ(i, i.trimmed()) << n;
    }
}
