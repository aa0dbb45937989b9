/*
 * Turns small numbers into codes and display names, either from constant tables or by building the
 * text from the number itself. Apart from GetClassFolder, which works on a FileInfo, the lookups
 * follow one path: both output strings are cleared, then inside Trapped a table row is copied or a
 * text is composed. Nothing is kept between calls, so they may come in any order. Which keys are
 * known, and what an unknown one yields, differs from function to function; outside GetClassFolder
 * an unknown key still ends in return 0, so callers must look at the strings.
 */
#include "mcodes.h"

#include "mtrap.h"
#include "platform/vbtext.h"

#include <array>

using plat::twoDigits;

namespace {
// Both members point at string literals, so a row owns nothing. If a table's declared size exceeds
// its rows, the remaining pointers are null and come out as empty strings; too small a size does
// not compile.
struct CodeRow {
    const char* code;
    const char* name;
};

// Row i of a table holds key i + 1.
template <size_t N>
const CodeRow* rowOf(const std::array<CodeRow, N>& rows, int key) {
    // N is the table's declared size, so the upper limit follows the table. Zero, negative and too
    // large keys give null, which callers use to move on to their fallback. In kClasses, key 6
    // reaches index 5, c01, while key 31 gives null.
    return (key >= 1 && key <= int(N)) ? &rows[size_t(key - 1)] : nullptr;
}

QString num(int n) { return QString::number(n); }

// Position is the key: 1 is Abstract, 33 is Word Power. A name inserted in the middle would move
// each later name to another key, and so to another mnu code.
constexpr std::array<const char*, 33> kMenuNames = {
    "Abstract", "Active Voice", "Aim/Object", "Antonyms", "ArrangeInOrder", "Blanks",
    "Comprehension", "Conclusion", "CorrectSpelling", "DirectSpeech", "Glossary", "Grammar",
    "IndirectSpeech", "Listening", "LongQuestions", "Matchings", "Meanings", "MultipleCoice",
    "Opinion", "OralActivity", "Paragraph", "PassiveVoice", "ProjectWork", "Reading",
    "SelfAssessment", "ShortQuestion", "Speaking", "StudySkills", "Synonyms", "TrueOrFalse",
    "Verification", "Yes Or No", "Word Power"};
// Keys 48..52, in the order of the media kinds.
constexpr std::array<const char*, 5> kMediaMenuNames = {"Audios", "Documents", "Pictures", "Tables", "Videos"};

// The keys run 1..3 for ply, 4..5 for lkg and ukg, 6..17 for c01..c12, 18..22 for deg, 23..25 for
// pg and 26..30 for ph.
constexpr std::array<CodeRow, 30> kClasses = {{
    {"ply1", "1St Play Group"}, {"ply2", "2nd Play Group"}, {"ply3", "3rd Play Group"},
    {"lkg", "LKG"}, {"ukg", "UKG"},
    {"c01", "1st Class"}, {"c02", "2nd Class"}, {"c03", "3rd Class"}, {"c04", "4th Class"},
    {"c05", "5th Class"}, {"c06", "6th Class"}, {"c07", "7th Class"}, {"c08", "8th Class"},
    {"c09", "9th Class"}, {"c10", "10th Class"}, {"c11", "Inter 1st Year"}, {"c12", "Inter 2nd Year"},
    {"deg1", "Degree 1st Year"}, {"deg2", "Degree 2nd Year"}, {"deg3", "Degree 3rd Year"},
    {"deg4", "Degree 4th Year"}, {"deg5", "Degree 5th Year"},
    {"pg1", "PG 1st Year"}, {"pg2", "PG 2nd Year"}, {"pg3", "PG 3rd Year"},
    {"ph1", "PHD 1st Year"}, {"ph2", "PHD 2nd Year"}, {"ph3", "PHD 3rd Year"},
    {"ph4", "PHD 4th Year"}, {"ph5", "PHD 5th Year"}}};
// Keys 46..52: the media-class folders.
constexpr std::array<CodeRow, 7> kMediaClasses = {{
    {"orv", "6Tavrin"}, {"gra", "7Grammar"}, {"qvx", "8QVX"}, {"9mdat", "9Mydata"},
    {"notes", "10Notes"}, {"pap", "11Papers"}, {"gue", "12SGuest"}}};

// Has its own numbering, read through FileInfo's ItemIndex. It matches kClasses only for keys
// 4..17: key 1 is pg1 here but ply1 there, and key 18 is d1y here but deg1 there. The two tables
// can't stand in for each other.
constexpr std::array<const char*, 24> kClassFolders = {
    "pg1", "pg2", "pg3", "lkg", "ukg", "c01", "c02", "c03", "c04", "c05", "c06", "c07",
    "c08", "c09", "c10", "c11", "c12", "d1y", "d2y", "d3y", "d4y", "p1y", "p2y", "dic"};

// GetSubjectCode hands these texts on untrimmed, so the blank after Hindi reaches the caller.
constexpr std::array<CodeRow, 26> kSubjects = {{
    {"enga", "English"}, {"engb", "English Prose"}, {"engc", "English Poetry"},
    {"engd", "English Grammar"}, {"hina", "Hindi "}, {"hinb", "Hindi Prose"},
    {"hinc", "Hindi Poetry"}, {"hind", "Hindi Grammar"}, {"tela", "Telugu"},
    {"telb", "Telugu Prose"}, {"telc", "Telugu Poetry"}, {"teld", "Telugu Grammar"},
    {"mat", "Mathematics"}, {"sci", "Science"}, {"esc", "Environmental Science"},
    {"psc", "Physical Science"}, {"che", "Chemistry"}, {"bot", "Botony"}, {"bio", "Biology"},
    {"zeo", "Zeology"}, {"soc", "Social"}, {"his", "History"}, {"eco", "Economics"},
    {"acc", "Accountancy"}, {"civ", "Civics"}, {"geo", "Geography"}}};

// Case is part of an abbreviation: C and U are stored as capitals, n and v as small letters. The
// last five keys, 56..60, carry the meaning nil.
constexpr std::array<CodeRow, 60> kAbbreviations = {{
    {"n", "noun"}, {"pron", "pronoun"}, {"adj", "adjective"}, {"v", "verb"}, {"adv", "adverb"},
    {"prep", "preposition"}, {"conj", "conjuction"}, {"interj", "interjection"},
    {"ant", "antonyms"}, {"syn", "synonyms"}, {"figs", "Figures of speech"},
    {"abbr", "abbreviations"}, {"adv part", "adverbial particle"}, {"attrib", "attributive"},
    {"aux v", "auxiliary Verb"}, {"comb Form", "combining Form"}, {"C", "countable noun"},
    {"def art", "definite article"}, {"derog", "derogatory"}, {"det", "determiner"},
    {"etc", "et cetera"}, {"ex", "for example"}, {"fem", "feminine"}, {"fig", "figarative"},
    {"fml", "formal"}, {"Gp", "Group noun"}, {"IDM", "idiom(s)section"}, {"indef", "indefinite"},
    {"infml", "informal"}, {"interrog", "interrogative"}, {"masc", "masculine"},
    {"neg", "negative"}, {"pers", "person"}, {"pers pron", "personal pronoun"},
    {"PHR V", "phrasal Verb(s)"}, {"pl", "plural"}, {"possess", "possessive"},
    {"pp", "past participle"}, {"pred", "predicative"}, {"pref", "prefix"},
    {"pres p", "present participle"}, {"pres t", "present tense"}, {"pt", "past tense"},
    {"reflex", "reflexive"}, {"rel", "reletive"}, {"sb", "somebody"}, {"sing", "singular"},
    {"sth", "something"}, {"suff", "suffix"}, {"symb", "symbol"}, {"U", "uncountable noun"},
    {"usu", "usually"}, {"propr", "proprietary"}, {"rhet", "rhetorical"}, {"m", "meaning"},
    {"my1", "nil"}, {"my2", "nil"}, {"my3", "nil"}, {"my4", "nil"}, {"my5", "nil"}}};

// The code member holds the heading and the name member the instruction below it. The order is not
// that of kMenuNames: key 1 is Glossary here and Abstract there, so a menu number does not select
// the heading of the same subject.
constexpr std::array<CodeRow, 33> kHeadings = {{
    {"Glossary", "Complete The following."},
    {"Comprehension", "Answer The Following Questions."},
    {"Vocabulary", "Complete The following."},
    {"Grammar", "Complete The following."},
    {"Writing", "Write The Following."},
    {"Reading", "Read The following."},
    {"Study Skills", "Study The following."},
    {"Listening", "Listen The following."},
    {"Oral Activity", "Complete The Oral Activity."},
    {"Project Work", "Complete The following."},
    {"Self Assessment", "Complete  The Following."},
    {"Aim/Object", "What Is The Aim/Object Of The Following."},
    {"Abstract", "Write The Abstract Of The Following."},
    {"Opinion", "Write Your Opinion On The Following."},
    {"Conclusion", "Write Your Conclusion."},
    {"Meanings", "Write The Meanings Of The Following."},
    {"Questions", "Answer The Following Short Questions."},
    {"Long Questions", "Answer The Following Long Questions."},
    {"Blanks", "Fill In The Following Blanks."},
    {"True Or False", "Write True Or False."},
    {"Yes Or No", "Write Yes Or No."},
    {"Multiple Choice", "Complete The Following Multiple Coice."},
    {"Matching", "Match The Following."},
    {"Paragraph", "Answer The Following Paragraph Questions"},
    {"Antonyms", "Write Antonyms For The Following."},
    {"Synonyms", "Write Synonyms For The Following."},
    {"Word Power", "Test Your Word Power"},
    {"Direct Speech", "Write Direct Speech For The Following."},
    {"Indirect Speech", "Write Indirect Speech For The Following."},
    {"Arrange in Order", "Arrange The Following In Order."},
    {"Active Voice", "Write Active Voice For The Following."},
    {"Passive Voice", "Write Passive Voice Following."},
    {"Correct Spelling", "Write Correct Spelling For the Following."}}};
// Keys 48..52; not the menu table's order for the same keys.
constexpr std::array<CodeRow, 5> kMediaHeadings = {{
    {"Tables", "Complete The Following Table."},
    {"Audios", "Play The Following Audio."},
    {"Documents", "Learn The Following Document."},
    {"Pictures", "Show The Following Picture."},
    {"Videos", "Play The Following Video."}}};

// A null row leaves both strings as they were. Callers clear them beforehand, so a key without a
// row comes out as two empty strings.
void take(const CodeRow* row, QString& first, QString& second) {
    if (!row) return;
    first = QString::fromLatin1(row->code);
    second = QString::fromLatin1(row->name);
}

// Examinations and monthly tests: four sets of perSet numbered items.
void setItem(int n, int perSet, const char* tag, const char* prefix, QString& code, QString& name) {
    // Items are numbered straight through the four sets. With 13 per set, n = 13 is set 1 item 13,
    // and n = 14 gives set 13 / 13 + 1 = 2 and item 14 - 13 = 1, hence code 2exm1 and name Set 2
    // Examination 1. Outside 1..52 the strings stay untouched.
    if (n < 1 || n > 4 * perSet) return;
    const int set = (n - 1) / perSet + 1;
    const int item = n - (set - 1) * perSet;
    code = num(set) + QLatin1String(tag) + num(item);
    name = QStringLiteral("Set %1 %2 ").arg(set).arg(QLatin1String(prefix)) + num(item);
}
} // namespace

int16_t GetMenuName(int16_t n, QString& code, QString& name) {
    code.clear();
    name.clear();
    return Trapped("1310:27", trap::message(), [&]() -> int16_t {
        // Keys 34..47 lie between the two tables and, like keys outside 1..52, get a numbered
        // placeholder: 40 becomes EmptyItem 40.
        if (n >= 1 && n <= int(kMenuNames.size())) name = QString::fromLatin1(kMenuNames[size_t(n - 1)]);
        else if (n >= 48 && n <= 52) name = QString::fromLatin1(kMediaMenuNames[size_t(n - 48)]);
        else name = QStringLiteral("EmptyItem ") + num(n);
        // Set for placeholders too, so a menu code comes back whatever the key.
        code = QStringLiteral("mnu") + twoDigits(n);
        return 0;
    });
}

int16_t GetClassCode(int16_t n, QString& code, QString& name) {
    code.clear();
    name.clear();
    return Trapped("1211:01", trap::message(), [&]() -> int16_t {
        // The second range must stay at the size of kMediaClasses, since the index n - 46 is not
        // checked again: 46 takes row 0 and 52 takes row 6, the last.
        if (const CodeRow* r = rowOf(kClasses, n)) take(r, code, name);
        else if (n >= 46 && n <= 52) take(&kMediaClasses[size_t(n - 46)], code, name);
        else {
            // Reached by 31..45 and by keys outside 1..52. Only the code carries the number: 31
            // gives cls31, while the name is the same for each of them.
            code = QStringLiteral("cls") + num(n);
            name = QStringLiteral("Class/ExamName");
        }
        return 0;
    });
}

int16_t GetExamSetCode(int16_t n, QString& code, QString& name) {
    code.clear();
    name.clear();
    return Trapped("1211:01", trap::message(), [&]() -> int16_t {
        // Four sets of 13 make 1..52 the valid keys.
        setItem(n, 13, "exm", "Examination", code, name);
        return 0;
    });
}

int16_t GetMonthlyTestCode(int16_t n, QString& code, QString& name) {
    code.clear();
    name.clear();
    return Trapped("1211:01", trap::message(), [&]() -> int16_t {
        // Four sets of 12 end at 48, which gives 4mte12; keys 49..52 leave both strings empty,
        // unlike in GetExamSetCode.
        setItem(n, 12, "mte", "Monthly Test", code, name);
        return 0;
    });
}

int16_t GetWeeklyTestCode(int16_t n, QString& code, QString& name) {
    code.clear();
    name.clear();
    return Trapped("1211:01", trap::message(), [&]() -> int16_t {
        // There is no range check and no padding: 7 gives wte7, and zero or a negative number is
        // formatted just the same.
        code = QStringLiteral("wte") + num(n);
        name = QStringLiteral("Weekly Test ") + num(n);
        return 0;
    });
}

int16_t GetSubjectCode(int16_t n, QString& code, QString& name) {
    code.clear();
    name.clear();
    return Trapped("1211:01", trap::message(), [&]() -> int16_t {
        if (const CodeRow* r = rowOf(kSubjects, n)) take(r, code, name);
        else if (n >= 27 && n <= 52) {
            // Keys 27..52 share this one code without a number, so it can't be turned back into a
            // key. Outside 1..52 both strings stay empty.
            code = QStringLiteral("sub");
            name = QStringLiteral("Suject/Topic");
        }
        return 0;
    });
}

int16_t GetLessonCode(int16_t n, QString& code, QString& name) {
    code.clear();
    name.clear();
    return Trapped("1211:01", trap::message(), [&]() -> int16_t {
        // The range decides both the name and the prefix. Key 12 gives Lesson 12 and les12;
        // outside 1..52 the name stays empty and the code is the bare result of twoDigits.
        const bool inTable = n >= 1 && n <= 52;
        if (inTable) name = QStringLiteral("Lesson ") + num(n);
        code = (inTable ? QStringLiteral("les") : QString()) + twoDigits(n);
        return 0;
    });
}

int16_t GetAbbreviation(int16_t n, QString& abbreviation, QString& meaning) {
    abbreviation.clear();
    meaning.clear();
    return Trapped("607:01", trap::message(), [&]() -> int16_t {
        // rowOf may return null here, and take then leaves the cleared strings alone, so a key
        // outside 1..60 gives two empty strings.
        take(rowOf(kAbbreviations, n), abbreviation, meaning);
        abbreviation = plat::trimBlanks(abbreviation);
        meaning = plat::trimBlanks(meaning);
        return 0;
    });
}

int16_t GetQuestionHeading(int32_t n, QString& heading, QString& instruction) {
    heading.clear();
    instruction.clear();
    return Trapped("1310:27", trap::message(), [&]() -> int16_t {
        if (const CodeRow* r = rowOf(kHeadings, n)) take(r, heading, instruction);
        else if (n >= 48 && n <= 52) take(&kMediaHeadings[size_t(n - 48)], heading, instruction);
        else {
            // Keys 34..47 and those outside 1..52 get this prompt. The number is added to the
            // instruction, not to the heading.
            heading = QStringLiteral("New  ");
            instruction = QStringLiteral("Write New Question Heading Here...") + num(n);
        }
        return 0;
    });
}

int16_t GetClassFolder(FileInfo& fi) {
    return Trapped("1212:23", trap::message(), [&]() -> int16_t {
        const int index = fi.ItemIndex;
        // Must come before the table is indexed, as the subscript itself is unchecked. A refused
        // index also leaves FolderCode with its former value.
        if (index < 1 || index > int(kClassFolders.size())) fail();
        fi.FolderCode = QString::fromLatin1(kClassFolders[size_t(index - 1)]);
        return 0;
    });
}
