// The READER's word list, play list and missed words, and the symbols file they read.
#include "dictionary/dictsupport.h"
#include "dictionary/lettercount.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdiclookup.h"
#include "dictionary/mdicstore.h"

#include "platform/headerwatch.h"
#include "platform/recordfile.h"
#include "platform/recordheader.h"
#include "reader/readerwords.h"
#include "suite/mediaindex.h"

#include <QFile>
#include <QMap>
#include <functional>

namespace {
// Audio under kFirst wins over kSecond. ReaderAudio puts its files under kFirst, so an expected
// path under kSecond means that the word has a dictionary entry but no file in the first folder.
const QString kFirst = QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\English\\");
const QString kSecond = QStringLiteral("C:\\quenbar\\3Audios\\Dictionary\\English\\");

// The result code is checked here for each caller, so an empty list from this helper means "no
// words", not a failed cut.
QStringList wordsOf(const QString& title, const QString& text) {
    QStringList list;
    EXPECT_EQ(PrepareReaderLines(title, text, list), 0);
    return list;
}

// Builds one record of the symbols file. Record 1 carries the file's count; a later record carries
// its own number there, so count is ignored for n above 1. The symbol is the third character of
// the name and the spoken word starts after the fourth: "023-three" makes "3" speak as "three".
QByteArray symbolRecord(int n, int count, const QString& name) {
    MediaIndexRecord r;
    r.EntryNo = n;
    r.EntryTotal = n == 1 ? count : n;
    r.EntryCode = name.left(4);
    r.EntryName = name;
    return r.encode();
}
} // namespace

TEST(ReaderWordList, CutsTitleAndTextIntoWordsAndLineMarkers) {
    struct Case {
        const char* title;
        const char* text;
        QStringList words;
    };
    // Marker numbers count the markers written, not the lines read: in the third case "One."
    // leaves no marker, so "Two" on the third line is closed by "line-2". The end of the text
    // writes a marker even after a separator ("Hello world." ends in "line-1"), but input without
    // any word gives an empty list.
    const Case cases[] = {
        {"Lesson 1", "Good morning", {"Lesson", "1", "line-1", "Good", "morning", "line-2"}},
        {"Lesson 2", "The sun rises.", {"Lesson", "2", "line-1", "The", "sun", "rises", "line-2"}},
        // A line ending in a separator has no marker of its own.
        {"T", "One.\r\nTwo", {"T", "line-1", "One", "Two", "line-2"}},
        // A title with a line feed runs into the text.
        {"A\r\nB", "C", {"A", "line-1", "BC", "line-2"}},
        // A bare line feed is a line break; after a separator it is no failure.
        {"", "ab\ncd", {"ab", "line-1", "cd", "line-2"}},
        {"", "a.\nb", {"a", "b", "line-1"}},
        {"", "Hello world.", {"Hello", "world", "line-1"}},
        // Digits and tabs belong to words; separator lines add nothing.
        {"", "3d a2b x\ty", {"3d", "a2b", "x\ty", "line-1"}},
        {"Q", "*-*-*-*\r\nWhy?\r\n*-*-*-*", {"Q", "line-1", "Why", "line-2"}},
        {"", "...", {}},
        {"  ", "   ", {}},
        // By code page byte: 247 cuts; accented letters, small and capital, and 215 do not; a
        // character without a byte stays in its word.
        {"", "caf\u00e9x \u00f5\u00d7 a\u00f7b \u0915\u093e", {"caf\u00e9x", "\u00f5\u00d7", "a", "b", "\u0915\u093e", "line-1"}},
        {"P\u00e1gina 3", "La p\u00e1gina est\u00e1 llena; el ni\u00f1o comi\u00f3.\r\n\u00d1AND\u00da y \u00f1and\u00fa",
         {"P\u00e1gina", "3", "line-1", "La", "p\u00e1gina", "est\u00e1", "llena", "el", "ni\u00f1o", "comi\u00f3",
          "\u00d1AND\u00da", "y", "\u00f1and\u00fa", "line-2"}},
        // Every small accented letter, 224 to 255 but the division sign, as the capitals 192 to 222.
        {"", "\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef"
             "\u00f0\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f7\u00f8\u00f9\u00fa\u00fb\u00fc\u00fd\u00fe\u00ff "
             "\u00c0\u00c9\u00d1\u00d6\u00de",
         {"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef"
          "\u00f0\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6",
          "\u00f8\u00f9\u00fa\u00fb\u00fc\u00fd\u00fe\u00ff", "\u00c0\u00c9\u00d1\u00d6\u00de", "line-1"}},
    };
    // The literals are decoded as UTF-8 because they hold characters beyond ASCII; read as
    // Latin-1, one accented letter would become two characters and the cuts would fall elsewhere.
    // Title and text are printed on failure, since the loop itself does not name the case.
    for (const Case& c : cases)
        EXPECT_EQ(wordsOf(QString::fromUtf8(c.title), QString::fromUtf8(c.text)), c.words) << c.title << "|" << c.text;
}

TEST_F(SuiteTest, PreparingEmptiesTheListsAndSaysWhenThereIsNothingToRead) {
    // The lists start with leftovers of an earlier page, so that the emptiness checked below is
    // the work of the call and not of a new object.
    ReaderLists lists;
    lists.combalst = {"old.wav"};
    lists.cmbmwords = {"old:Word NotFound"};
    lists.missedWords = {"old"};
    PrepareReaderWords(lists, QStringLiteral("Lesson 1"), QStringLiteral("Good"));
    // The title closes with "line-1" and the text with "line-2"; the flag "Y" tells that the list
    // can be used.
    EXPECT_EQ(lists.combaudlst, QStringList({"Lesson", "1", "line-1", "Good", "line-2"}));
    EXPECT_TRUE(lists.combalst.isEmpty() && lists.cmbmwords.isEmpty() && lists.missedWords.isEmpty());
    EXPECT_EQ(lists.txtlistready, "Y");

    // Blanks count as nothing to read: the flag turns to "N", the words of the previous call are
    // dropped and one message is shown. The same empty input with false as the last argument stays
    // silent, so the number of messages remains 1.
    PrepareReaderWords(lists, QStringLiteral("  "), QStringLiteral(" "));
    EXPECT_EQ(lists.txtlistready, "N");
    EXPECT_TRUE(lists.combaudlst.isEmpty());
    EXPECT_EQ(dialogs->messages(), QStringList{"READER Has No Words"});
    PrepareReaderWords(lists, {}, {}, false);
    EXPECT_EQ(dialogs->messages().size(), 1);

    // Separators only pass the emptiness test and leave a usable, empty list.
    PrepareReaderWords(lists, {}, QStringLiteral("..."));
    // "..." is not blank, so it gets "Y" and no message although it yields no word. A caller
    // therefore cannot take "Y" to mean that combaudlst has entries.
    EXPECT_EQ(lists.txtlistready, "Y");
    EXPECT_TRUE(lists.combaudlst.isEmpty());
}

// Digits share class 1, the four opening brackets class 22 and the four closing ones class 23.
// Letters, a space, an empty string and symbols without a class, such as the percent sign, give 0.
TEST(ReaderSymbols, ClassifiesEachSymbolCharacter) {
    const std::pair<const char*, int> cases[] = {
        {"0", 1}, {"7", 1}, {".", 2}, {",", 3}, {"-", 4}, {"_", 5}, {"?", 6}, {"'", 7}, {"/", 8}, {"\\", 9},
        {"!", 10}, {"#", 11}, {"@", 12}, {"$", 13}, {"|", 14}, {":", 15}, {";", 16}, {"*", 17}, {"`", 18},
        {"~", 19}, {"=", 20}, {"+", 21}, {"{", 22}, {"[", 22}, {"(", 22}, {"<", 22}, {"}", 23}, {"]", 23},
        {")", 23}, {">", 23}, {"a", 0}, {"Z", 0}, {" ", 0}, {"", 0}, {"\"", 0}, {"%", 0}};
    // The character string is made anew for each case because the call rewrites it, as the check
    // after the loop shows.
    for (const auto& [ch, cls] : cases) {
        int16_t flag = 1;
        QString c = QString::fromLatin1(ch), word;
        EXPECT_EQ(ClassifySymbol(flag, c, word), cls) << ch;
    }
    // The character is trimmed and put in small letters in the caller's own string: " Q " comes
    // back as "q".
    int16_t flag = 1;
    QString c = QStringLiteral(" Q "), word;
    ClassifySymbol(flag, c, word);
    EXPECT_EQ(c, "q");
}

// A result of 0 means that a word was found and 1 that the symbol has none. A missing file is the
// second case and not an error of its own.
TEST_F(SuiteTest, SymbolWordsComeFromTheSymbolsFile) {
    QString symbol = QStringLiteral("."), word;
    EXPECT_EQ(FindSymbolWord(symbol, word), 1);  // no file: the symbol speaks as itself
    EXPECT_TRUE(word.isEmpty());

    makeDirs(QStringLiteral("C:\\quenbar\\e-dba\\fat"));
    // Records 1 and 3 both stand for ".", and the earlier one answers: "dot", not "period". Blanks
    // around the spoken part are dropped, so "04+- plus " gives "plus".
    writeFile(QLatin1String(kSymbolsFile), symbolRecord(1, 4, "01.-dot") + symbolRecord(2, 4, "023-three") +
                                               symbolRecord(3, 4, "03.  period") + symbolRecord(4, 4, "04+- plus "));
    const std::tuple<const char*, int16_t, const char*> cases[] = {
        {".", 0, "dot"}, {" 3 ", 0, "three"}, {"+", 0, "plus"}, {"x", 1, ""}, {"", 1, ""}};
    // The symbol is trimmed in place too, found or not: " 3 " matches record 2 and comes back as
    // "3".
    for (const auto& [in, result, spoken] : cases) {
        QString s = QString::fromLatin1(in), w;
        EXPECT_EQ(FindSymbolWord(s, w), result) << in;
        EXPECT_EQ(w, QLatin1String(spoken)) << in;
        EXPECT_EQ(s, QString::fromLatin1(in).trimmed());
    }
    // Only the count's records are read.
    writeFile(QLatin1String(kSymbolsFile), symbolRecord(1, 1, "01.-dot") + symbolRecord(2, 1, "023-three"));
    // "3" stands in record 2, but record 1 gives a count of 1, so the look-up ends before reaching
    // it.
    symbol = QStringLiteral("3");
    EXPECT_EQ(FindSymbolWord(symbol, word), 1);
}

// The record is 100 bytes without padding: number at 0, code at 4, total at 6, entry code at 10,
// name at 16 and ten spare bytes at 90. Numbers are stored low byte first and the name is filled
// up with blanks. Moving a field would misread files already written.
TEST(ReaderSymbols, MediaIndexRecordKeepsItsFieldsAtTheirOffsets) {
    MediaIndexRecord r;
    r.EntryNo = 0x01020304;
    r.ActCode = QStringLiteral("AB");
    r.EntryTotal = 7;
    r.EntryCode = QStringLiteral("01AB01");
    r.EntryName = QStringLiteral("01AB New File");
    const QByteArray b = r.encode();
    ASSERT_EQ(b.size(), 100);
    EXPECT_EQ(b.mid(0, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(b.mid(4, 2), "AB");
    // The length is given because the value contains zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(b.mid(6, 4), QByteArray("\x07\0\0\0", 4));
    EXPECT_EQ(b.mid(10, 6), "01AB01");
    EXPECT_EQ(b.mid(16, 74), QByteArray("01AB New File").leftJustified(74, ' '));
    EXPECT_EQ(b.mid(90, 10), QByteArray(10, '\0'));  // never written
    // Whatever the record holds, decoding and encoding must give back the same 100 bytes, the ten
    // spare ones included, so that rewriting a record loses nothing.
    const QByteArray bytes = patternedBytes(100);
    EXPECT_EQ(MediaIndexRecord::decode(bytes).encode(), bytes);
}

TEST(ReaderLanguage, TheRegionalItemsCaptionGivesTheNumber) {
    // The number is the run of digits at the start of the caption, so "12 Tamil" gives 12 and not
    // 1. An item that is not ticked gives 0, as does a caption that starts with no digit.
    const std::tuple<const char*, bool, int> cases[] = {{"3. Hindi", true, 3}, {"12 Tamil", true, 12},
                                                        {"3. Hindi", false, 0}, {"&Regional?", true, 0},
                                                        {"7", true, 7}, {"", true, 0}};
    for (const auto& [caption, ticked, n] : cases) EXPECT_EQ(ReaderLanguageOf(QLatin1String(caption), ticked), n) << caption;
}

// A small dictionary in which some words have audio in the first folder and others have an entry
// but no file there. Each test adds or changes what it needs on top of this and then compares the
// play list and the missed words.
class ReaderAudio : public DictTest {
protected:
    void SetUp() override {
        DictTest::SetUp();
        writeWords(u's', {storedWord(QStringLiteral("sun"), {QStringLiteral("sun.wav")})});
        writeWords(u'r', {storedWord(QStringLiteral("rises"), {QStringLiteral("rises.wav")})});
        writeWords(u'g', {storedWord(QStringLiteral("good"), {QStringLiteral("good.wav")})});
        // Both words go in one call because writeWords replaces the letter's whole file; a second
        // call for the same letter would leave out the first word.
        writeWords(u't', {storedWord(QStringLiteral("three"), {QStringLiteral("three.wav")}),
                          storedWord(QStringLiteral("two"), {QStringLiteral("two.wav")})});
        writeWords(u'd', {storedWord(QStringLiteral("d"), {QStringLiteral("d.wav")})});
        writeWords(u'a', {storedWord(QStringLiteral("a"), {QStringLiteral("a.wav")})});
        writeWords(u'b', {storedWord(QStringLiteral("b"), {QStringLiteral("b.wav")})});
        // "good", "d" and "b" are left out on purpose: their play list entries must then point to
        // the second folder.
        for (const char* f : {"swords\\sun.wav", "rwords\\rises.wav", "twords\\three.wav", "twords\\two.wav",
                              "awords\\a.wav"})
            writeFile(kFirst + QLatin1String(f), "RIFF");
        makeDirs(QStringLiteral("C:\\quenbar\\e-dba\\fat"));
    }
    // Without this call there is no symbols file, and a digit has no spoken word. With it "2"
    // speaks as "two" and "3" as "three", both of which have audio in the first folder.
    void symbols() {
        writeFile(QLatin1String(kSymbolsFile), symbolRecord(1, 3, "01.-dot") + symbolRecord(2, 3, "023-three") +
                                                   symbolRecord(3, 3, "032-two"));
    }
    // Puts the words straight into combaudlst, without the cutting step, and builds with an index
    // made for this call alone. That makes its result the measure for lists built with a kept
    // index.
    ReaderLists build(const QStringList& words) {
        ReaderLists lists;
        lists.combaudlst = words;
        EXPECT_EQ(BuildReaderAudioList(lists, 0), 0);
        return lists;
    }
};

TEST_F(ReaderAudio, WordsWithAudioPlayInOrderAndMarkersAddNothing) {
    // "Sun" finds the entry "sun", as look-up ignores case. The markers are neither played nor
    // listed as missed.
    const ReaderLists l = build({"Sun", "line-1", "rises", "line-2"});
    EXPECT_EQ(l.combalst, QStringList({kFirst + "swords\\sun.wav", kFirst + "rwords\\rises.wav"}));
    EXPECT_TRUE(l.cmbmwords.isEmpty());
    // A last word without a marker after it still plays.
    EXPECT_EQ(build({"sun"}).combalst, QStringList{kFirst + "swords\\sun.wav"});
}

TEST_F(ReaderAudio, AWordMissingFromTheFirstFolderPlaysFromTheSecondAndAnUnknownOneIsListedOnce) {
    // Here "zqx" comes three times, on two lines and in two spellings, yet is listed once, in
    // small letters.
    const ReaderLists l = build({"good", "zqx", "line-1", "zqx", "Zqx", "line-2"});
    EXPECT_EQ(l.combalst, QStringList{kSecond + "gwords\\good.wav"});
    EXPECT_EQ(l.cmbmwords, QStringList{"zqx:Word NotFound"});
}

TEST_F(ReaderAudio, WordsWithDigitsAreSplitAtThemWithAndWithoutSymbolWords) {
    // No symbols file: a digit is looked up as itself and has no letter file.
    ReaderLists l = build({"3d", "a2b", "line-1"});
    // "3d" becomes "3" and "d", and "a2b" becomes "a", "2" and "b". The letters play, while the
    // digits end up among the missed words in the order met.
    EXPECT_EQ(l.combalst, QStringList({kSecond + "dwords\\d.wav", kFirst + "awords\\a.wav", kSecond + "bwords\\b.wav"}));
    EXPECT_EQ(l.missedWords, QStringList({"3", "2"}));

    symbols();
    // The digits now speak through their symbol words, in place within the word: "a2b" plays a,
    // two, b. The lone "2" plays "two" again, since the play list keeps repeats while the missed
    // list does not.
    l = build({"3d", "a2b", "2", "line-1"});
    EXPECT_EQ(l.combalst, QStringList({kFirst + "twords\\three.wav", kSecond + "dwords\\d.wav", kFirst + "awords\\a.wav",
                                       kFirst + "twords\\two.wav", kSecond + "bwords\\b.wav", kFirst + "twords\\two.wav"}));
    EXPECT_TRUE(l.cmbmwords.isEmpty());
}

TEST_F(ReaderAudio, ASpanishPagesAccentedWordsAreLookedUpWhole) {
    // The folder and the letter file follow the word's first letter as it is, so "ñandú" belongs
    // to "ñ" and not to "n".
    writeWords(u'n', {storedWord(QStringLiteral("ni\u00f1o"), {QStringLiteral("ni\u00f1o.wav")})});
    writeWords(u'\u00f1', {storedWord(QStringLiteral("\u00f1and\u00fa"), {QStringLiteral("\u00f1and\u00fa.wav")})});
    writeFile(kFirst + QStringLiteral("nwords\\ni\u00f1o.wav"), "RIFF");
    writeFile(kFirst + QStringLiteral("\u00f1words\\\u00f1and\u00fa.wav"), "RIFF");
    ReaderLists l;
    // This goes through the cutting step as well, because an accented letter taken for a separator
    // there would break the word before any look-up.
    PrepareReaderWords(l, QStringLiteral("P\u00e1gina"), QStringLiteral("El ni\u00f1o y el \u00d1and\u00fa"));
    EXPECT_EQ(BuildReaderAudioList(l, 0), 0);
    EXPECT_EQ(l.combalst, QStringList({kFirst + QStringLiteral("nwords\\ni\u00f1o.wav"),
                                       kFirst + QStringLiteral("\u00f1words\\\u00f1and\u00fa.wav")}));
    // "El" and "el" are one missed word, and "Página" is listed in small letters.
    EXPECT_EQ(l.missedWords, QStringList({QStringLiteral("p\u00e1gina"), QStringLiteral("el"), QStringLiteral("y")}));
}

TEST_F(ReaderAudio, EachPlayListReadsTheDictionaryAsItIsThen) {
    // The first list finds "sun" and misses "moon". The files are then changed under the same
    // names, and the second list must show both changes, with nothing left over from the first.
    ReaderLists l = build({"sun", "moon", "line-1"});
    EXPECT_EQ(l.missedWords, QStringList{"moon"});
    writeWords(u'm', {storedWord(QStringLiteral("moon"), {QStringLiteral("moon.wav")})});
    writeFile(kFirst + QStringLiteral("mwords\\moon.wav"), "RIFF");
    writeWords(u's', {storedWord(QStringLiteral("sun"), {QStringLiteral("sun2.wav")})});
    writeFile(kFirst + QStringLiteral("swords\\sun2.wav"), "RIFF");
    l = build({"sun", "moon", "line-1"});
    EXPECT_EQ(l.combalst, QStringList({kFirst + "swords\\sun2.wav", kFirst + "mwords\\moon.wav"}));
    EXPECT_TRUE(l.missedWords.isEmpty());
}

// The READER keeps its index from one play list to the next; what changed on disk in between
// (audio files, letter files, the symbols file) shows in the next list exactly as in a list
// made afresh.
TEST_F(ReaderAudio, AKeptIndexGivesThePlayListAFreshOneGivesAfterEachChange) {
    symbols();
    const QString sun = kFirst + QStringLiteral("swords\\sun.wav");
    const QString a = kFirst + QStringLiteral("awords\\a.wav");
    const QStringList words = {"sun", "rises", "a", "2", "line-1", "b", "line-2"};
    // The changes add up: each step works on the disk as the steps before it left it, and its
    // expected lists count on that. Steps cannot be reordered or dropped without rewriting those
    // that follow.
    struct Step {
        const char* name;
        std::function<void()> change;
        QStringList played;
        QStringList missed;
    };
    // ASSERT_TRUE leaves this lambda and not the test, so after a failed removal the step still
    // goes on to its comparisons.
    const auto remove = [this](const QString& path) { ASSERT_TRUE(QFile::remove(host(path))); };
    const Step steps[] = {
        {"as set up", [] {},
         {sun, kFirst + "rwords\\rises.wav", a, kFirst + "twords\\two.wav", kSecond + "bwords\\b.wav"}, {}},
        {"an audio file removed", [&] { remove(sun); },
         {kSecond + "swords\\sun.wav", kFirst + "rwords\\rises.wav", a, kFirst + "twords\\two.wav", kSecond + "bwords\\b.wav"}, {}},
        {"put back", [&] { writeFile(sun, "RIFF"); },
         {sun, kFirst + "rwords\\rises.wav", a, kFirst + "twords\\two.wav", kSecond + "bwords\\b.wav"}, {}},
        {"an audio file added", [&] { writeFile(kFirst + "bwords\\b.wav", "RIFF"); },
         {sun, kFirst + "rwords\\rises.wav", a, kFirst + "twords\\two.wav", kFirst + "bwords\\b.wav"}, {}},
        {"renamed to another case", [&] {
             // The expected path keeps the spelling of the dictionary entry, "rises.wav", although
             // the file on disk is now "RISES.WAV": files are matched without regard to case.
             ASSERT_TRUE(QFile::rename(host(kFirst + "rwords\\rises.wav"), host(kFirst + "rwords") + "/RISES.WAV"));
         },
         {sun, kFirst + "rwords\\rises.wav", a, kFirst + "twords\\two.wav", kFirst + "bwords\\b.wav"}, {}},
        {"a folder in a file's place", [&] {
             // A folder named "a.wav" is no audio file, so the word falls back to the second
             // folder just as if nothing were there.
             remove(a);
             makeDirs(a);
         },
         {sun, kFirst + "rwords\\rises.wav", kSecond + "awords\\a.wav", kFirst + "twords\\two.wav", kFirst + "bwords\\b.wav"}, {}},
        {"a word's audio renamed in its letter file",
         [&] { writeWords(u's', {storedWord(QStringLiteral("sun"), {QStringLiteral("sol.wav")})}); },
         {kSecond + "swords\\sol.wav", kFirst + "rwords\\rises.wav", kSecond + "awords\\a.wav", kFirst + "twords\\two.wav",
          kFirst + "bwords\\b.wav"}, {}},
        {"a word removed from its letter file", [&] { writeWords(u'r', {storedWord(QStringLiteral("rose"))}); },
         {kSecond + "swords\\sol.wav", kSecond + "awords\\a.wav", kFirst + "twords\\two.wav", kFirst + "bwords\\b.wav"},
         {"rises"}},
        {"the symbols file changed", [&] {
             // The symbol "2" now stands for "three", so the unchanged word "2" plays three.wav.
             writeFile(QLatin1String(kSymbolsFile), symbolRecord(1, 2, "01.-dot") + symbolRecord(2, 2, "022-three"));
         },
         {kSecond + "swords\\sol.wav", kSecond + "awords\\a.wav", kFirst + "twords\\three.wav", kFirst + "bwords\\b.wav"},
         {"rises"}},
        {"a letter file for the digit", [&] {
             // The digit's own dictionary entry goes before its symbol word: "2" plays 2.wav
             // although the symbols file still says "three". Removing that file in the next step
             // therefore changes nothing.
             writeFile(letterFile(u'2'), letterFileBytes({storedWord(QStringLiteral("2"), {QStringLiteral("2.wav")})}));
             writeFile(kFirst + "2words\\2.wav", "RIFF");
         },
         {kSecond + "swords\\sol.wav", kSecond + "awords\\a.wav", kFirst + "2words\\2.wav", kFirst + "bwords\\b.wav"},
         {"rises"}},
        {"the symbols file removed", [&] { remove(QLatin1String(kSymbolsFile)); },
         {kSecond + "swords\\sol.wav", kSecond + "awords\\a.wav", kFirst + "2words\\2.wav", kFirst + "bwords\\b.wav"},
         {"rises"}},
    };
    // Declared outside the loop so that what it learned in one step is still there when the next
    // change is made; inside the loop nothing stale could show.
    DictWordIndex kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        ReaderLists lists;
        lists.combaudlst = words;
        EXPECT_EQ(BuildReaderAudioList(lists, 0, kept), 0);
        EXPECT_EQ(lists.combalst, s.played);
        EXPECT_EQ(lists.missedWords, s.missed);
        // Checked against a new index as well as the written-out lists, which also covers
        // cmbmwords, for which the steps give no expected value.
        const ReaderLists fresh = build(words);
        EXPECT_EQ(lists.combalst, fresh.combalst);
        EXPECT_EQ(lists.cmbmwords, fresh.cmbmwords);
    }
}

// The symbols file read once for a play list answers as each look-up of its own, and a file
// whose count it cannot hold (damaged, said where the list is opened) names no symbol.
TEST_F(ReaderAudio, SymbolWordsReadOnceAnswerAsTheFile) {
    const QStringList symbolsIn = {".", " 3 ", "+", "x", "", "2"};
    // In turn: a sound file, one whose count stops before its second record, one whose count goes
    // far beyond its two records, one cut in the middle of a record, and an empty one.
    const QByteArray records[] = {
        symbolRecord(1, 4, "01.-dot") + symbolRecord(2, 4, "023-three") + symbolRecord(3, 4, "03.  period") +
            symbolRecord(4, 4, "04+- plus "),
        symbolRecord(1, 1, "01.-dot") + symbolRecord(2, 1, "023-three"),
        symbolRecord(1, 0x7fffffff, "01.-dot") + symbolRecord(2, 2, "023-three"),
        symbolRecord(1, 3, "01.-dot") + symbolRecord(2, 3, "023-three").left(50),  // cut: damaged
        QByteArray(),
    };
    for (const QByteArray& bytes : records) {
        writeFile(QLatin1String(kSymbolsFile), bytes);
        // Made after the file is written and anew for each file, because it reads the file once
        // and would go on answering from the earlier one.
        SymbolWords once;
        for (const QString& in : symbolsIn) {
            // Each look-up gets its own copy, as both trim the symbol in place; the copies are
            // compared afterwards too.
            QString s1 = in, s2 = in, w1, w2;
            EXPECT_EQ(once.find(s1, w1), FindSymbolWord(s2, w2)) << in.toStdString();
            EXPECT_EQ(w1, w2) << in.toStdString();
            EXPECT_EQ(s1, s2);
        }
    }
    // The loop proves that the two ways agree, not that they are right. These checks fix the
    // answer itself for a good file and for one with an impossible count.
    QString symbol = QStringLiteral("3"), word;
    writeFile(QLatin1String(kSymbolsFile), records[0]);
    EXPECT_EQ(FindSymbolWord(symbol, word), 0);
    EXPECT_EQ(word, "three");
    writeFile(QLatin1String(kSymbolsFile), records[2]);
    // Emptied first, as it still holds "three" from the look-up before.
    word.clear();
    EXPECT_EQ(FindSymbolWord(symbol, word), 1);
    EXPECT_EQ(word, "");
}

// The marks written around a word that no symbol stands for ("¿", "¡", "«") are no part of it:
// the word is found bare, and a word not found is listed bare, as a headword could hold it.
TEST_F(ReaderAudio, MarksAroundAWordAreNoPartOfIt) {
    writeWords(u'd', {storedWord(QStringLiteral("d\u00f3nde"), {QStringLiteral("d\u00f3nde.wav")})});
    writeFile(kFirst + QStringLiteral("dwords\\d\u00f3nde.wav"), "RIFF");
    ReaderLists l;
    // Three cases in one text: a marked word with audio, a marked word without an entry, and marks
    // with no word between them. The last must leave no trace in either list.
    PrepareReaderWords(l, QString(), QStringLiteral("\u00bfD\u00f3nde \u00a1hola\u00bb \u00ab\u00bb"));
    EXPECT_EQ(BuildReaderAudioList(l, 0), 0);
    EXPECT_EQ(l.combalst, QStringList{kFirst + QStringLiteral("dwords\\d\u00f3nde.wav")});
    EXPECT_EQ(l.missedWords, QStringList{QStringLiteral("hola")});
}

namespace {
// Counts the headers the header reader checks, by file, while it lives.
struct HeaderReads {
    HeaderReads() {
        // The callback holds a pointer to this object, so the object must not be copied or moved
        // while it watches. A name seen for the first time starts from 0.
        plat::setHeaderReadWatch([this](const QString& name) { ++of[name]; });
    }
    // The watch has to come off here, or the next header read would count into an object that is
    // gone.
    ~HeaderReads() { plat::setHeaderReadWatch(nullptr); }
    QMap<QString, int> of;
};
} // namespace

// A play list reads each letter file's header once, however many of its words it looks up
// (found, missed, or in a damaged file), and the READER's kept index reads it again only when it
// changed. A word of a damaged letter file is missed with the damage as its reason, said once in
// a box with the way on.
TEST_F(ReaderAudio, APlayListReadsEachLetterFilesHeaderOnceAndSaysADamagedOneOnce) {
    // The header's count is set to 0 while two words follow it, which makes the file damaged. A
    // count of at least 1 that is merely too low is handled differently, as the last test shows.
    QByteArray m = letterFileBytes({storedWord(QStringLiteral("moon"), {QStringLiteral("moon.wav")}), storedWord(QStringLiteral("milk"))});
    plat::putI32(m, DictWordRecord::oWordCount, 0);
    writeFile(letterFile(u'm'), m);
    const QString damage = plat::checkHeaderBytes(letterFile(u'm'), m, kLetterFileHeader).damage();
    // Stops the test if the file does not count as damaged, since the expectations below would
    // then mean nothing.
    ASSERT_TRUE(damage.startsWith(QStringLiteral("Damaged: ")));
    const QStringList words = {"sun", "moon", "milk", "sun", "line-1", "mud", "zqx", "zebra", "rises", "line-2"};
    // "zqx" and "zebra" have no letter file, so no header is expected for them.
    const QMap<QString, int> once = {{letterFile(u's'), 1}, {letterFile(u'm'), 1}, {letterFile(u'r'), 1}};
    // The order of the lists matters: the second relies on what the first left in the kept index,
    // and the third shows that an index of its own starts from nothing, so it reads and reports
    // again.
    struct List {
        const char* name;
        bool ownIndex;     // made with an index of its own, as without the READER's
        bool readAgain;    // each letter file's header read (once)
        bool boxed;        // the damage said in a box
    };
    const List lists[] = {
        {"the first list", false, true, true},
        {"the next list, nothing changed", false, false, false},
        {"a list with an index of its own", true, true, false},
    };
    DictWordIndex kept;
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        dialogs->asked.clear();
        ReaderLists l;
        l.combaudlst = words;
        // Placed just before the build and ended with each round, so that the counts belong to one
        // play list alone.
        HeaderReads reads;
        EXPECT_EQ(list.ownIndex ? BuildReaderAudioList(l, 0) : BuildReaderAudioList(l, 0, kept), 0);
        EXPECT_EQ(reads.of, list.readAgain ? once : (QMap<QString, int>()));
        EXPECT_EQ(l.combalst, QStringList({kFirst + "swords\\sun.wav", kFirst + "swords\\sun.wav", kFirst + "rwords\\rises.wav"}));
        EXPECT_EQ(l.missedWords, QStringList({"moon", "milk", "mud", "zqx", "zebra"}));
        // Entries stand at the same places as in missedWords. A word of the damaged file is shown
        // by the damage text instead of its name, so the three "m" words give the same text three
        // times, while the box appears at most once.
        EXPECT_EQ(l.cmbmwords, QStringList({damage, damage, damage, "zqx:Word NotFound", "zebra:Word NotFound"}));
        EXPECT_EQ(dialogs->messages(), list.boxed ? QStringList{LetterDamageWayOn(damage)} : QStringList());
    }
    // Building lists has not touched the damaged file.
    EXPECT_EQ(fileBytes(letterFile(u'm')), m);
}

// A letter file holding a word past its count: the READER's play list says so and offers the
// count before it looks up the file's first word, once for the file as it stands. No leaves the
// word unfound; Yes counts it, and it plays.
TEST_F(ReaderAudio, AWordPastItsLetterFilesCountIsOfferedBeforeThePlayListLooksItUp) {
    // Two words are written and the count is lowered to 1, so "duck" is in the file but not
    // counted. Its audio is in the first folder, so the count alone keeps it from playing.
    QByteArray d = letterFileBytes({storedWord(QStringLiteral("d"), {QStringLiteral("d.wav")}),
                                    storedWord(QStringLiteral("duck"), {QStringLiteral("duck.wav")})});
    plat::putI32(d, DictWordRecord::oWordCount, 1);
    writeFile(letterFile(u'd'), d);
    writeFile(kFirst + QStringLiteral("dwords\\duck.wav"), "RIFF");
    const QString asked = letterFile(u'd') + QStringLiteral(" holds a word past its count: record 2, \"duck\", is not counted (its "
                                                             "header says 1); no new word is saved over it, nor until it is "
                                                             "counted.\r\nSet its count to 2 now?");
    const QStringList words = {"sun", "duck", "line-1", "duck", "d", "line-2"};
    DictWordIndex kept;
    // Remembers which files have been asked about. It is shared by both rounds, which is why the
    // second asks nothing.
    LetterCountOffers offers;
    for (const char* list : {"No", "again"}) {
        SCOPED_TRACE(list);
        dialogs->asked.clear();
        // An answer is supplied for the first round alone; the second must not need one.
        if (list[0] == 'N') dialogs->answer(plat::vbNo);
        ReaderLists lists;
        lists.combaudlst = words;
        EXPECT_EQ(BuildReaderAudioList(lists, 0, kept, &offers), 0);
        EXPECT_EQ(dialogs->messages(), list[0] == 'N' ? QStringList{asked} : QStringList());
        // After No, "d" still plays, since it lies within the count; "duck" is missed although its
        // record and its audio both exist.
        EXPECT_EQ(lists.combalst, QStringList({kFirst + "swords\\sun.wav", kSecond + "dwords\\d.wav"}));
        EXPECT_EQ(lists.cmbmwords, QStringList{"duck:Word NotFound"});
        EXPECT_EQ(fileBytes(letterFile(u'd')), d);
    }
    // A new set of offers asks again about the same unchanged file. The index is still the kept
    // one, so it must notice the count that Yes writes and find "duck" in this very list.
    LetterCountOffers fresh;
    dialogs->asked.clear();
    dialogs->answer(plat::vbYes);
    ReaderLists lists;
    lists.combaudlst = words;
    EXPECT_EQ(BuildReaderAudioList(lists, 0, kept, &fresh), 0);
    EXPECT_EQ(dialogs->messages(), QStringList{asked});
    EXPECT_EQ(lists.combalst, QStringList({kFirst + "swords\\sun.wav", kFirst + "dwords\\duck.wav", kFirst + "dwords\\duck.wav",
                                           kSecond + "dwords\\d.wav"}));
    EXPECT_TRUE(lists.cmbmwords.isEmpty());
    // The file may differ from the earlier bytes in the count alone, now 2.
    plat::putI32(d, DictWordRecord::oWordCount, 2);
    EXPECT_EQ(fileBytes(letterFile(u'd')), d);
}
