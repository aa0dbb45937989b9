/*
 * Turns a title and a text into a word list, then that list into audio files to play.
 * PrepareReaderWords comes first: it empties the lists of one ReaderLists and fills combaudlst
 * through PrepareReaderLines. BuildReaderAudioList then takes each word in turn; one with no audio
 * of its own goes to findLineAudios, which cuts it at its symbols and looks up the pieces. Files
 * found go to combalst, pieces without one through AddMissingWord to the missed lists. Building
 * appends and clears nothing, so a second build without preparing again lists the files twice.
 */
#include "readerwords.h"

#include "dictionary/lettercount.h"
#include "dictionary/mdiclookup.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/vbtext.h"
#include "suite/mediaindex.h"
#include "suite/mtrap.h"

#include <QSet>

using namespace plat;

namespace {
// No word that PrepareReaderLines cuts can pass for a marker: the hyphen is a separator, so such a
// word never holds one.
const QString kMarker = QStringLiteral("line-");

bool isMarker(const QString& entry) { return entry.startsWith(kMarker); }

// Each look-up of a split word's pieces is in English, whatever the whole word was looked up in.
QString english() { return QStringLiteral("0"); }

// What one play list's look-ups share: each letter file checked for changes and each audio
// folder resolved once, the symbols file read once; a letter file whose count is to be set is
// offered once, before its first word is looked up.
struct PlayListLookups {
    PlayListLookups(DictWordIndex& w, LetterCountOffers* o) : words(w), wordsRun(w), offers(o) {}
    DictWordIndex& words;
    DictWordIndex::Run wordsRun;
    DictMediaFiles files;
    SymbolWords symbols;
    LetterCountOffers* offers;
    QSet<QChar> looked;  // the letter files whose count was looked at

    // The key is in lower case, so "Apple" and "ant" share the letter a: the first looks at the
    // count, the second returns at once. The letter is noted before the state is read, so it is
    // not asked about again in this run whatever comes of the offer.
    void offerCount(const QString& word) {
        const QString key = trimBlanks(word).toLower();
        if (!offers || key.isEmpty() || looked.contains(key.at(0))) return;
        looked.insert(key.at(0));
        const DictWordIndex::LetterState state = words.letterState(key);
        if (state.toCount) offers->offer(state.path, &words, key);
    }
};

// Declared ahead because ClassifySymbol and FindLineAudios call these before their bodies appear.
uint8_t classifySymbol(int16_t& flag, QString& character, QString& word, SymbolWords* symbols);
int16_t findLineAudios(ReaderLists& lists, const QString& word, QString& text, DictWordIndex& words,
                       PlayListLookups* run);
} // namespace

bool IsReaderSeparator(QChar c) {
    // Tested by itself because code 10 lies outside the ranges below. The carriage return, 13, is
    // no separator, which is why PrepareReaderLines has to cut it off.
    if (c == u'\n') return true;
    const QString one(c);
    if (!fitsAnsi(one)) return false;
    // Without the unsigned cast a byte above 127 could turn negative where char is signed, and 247
    // would never match.
    const int code = static_cast<unsigned char>(toAnsi(one).at(0));
    return (code >= 32 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 96) ||
           (code >= 123 && code <= 126) || code == 247;
}

// Here start is where the current piece begins and m its length so far. Title "Hi" with text "one
// two" becomes "Hi", "line-1", "one", "two", "line-2": the first marker comes from the line break,
// the second from the check after the loop.
int16_t PrepareReaderLines(const QString& title, const QString& text, QStringList& list) {
    return Trapped("1209:21", trap::message(QStringLiteral("READER Has Not Prepared List Of Words")), [&]() -> int16_t {
        const QString t = rtrimBlanks(title), x = rtrimBlanks(text);
        // A title without a line feed gets a line break after it; otherwise its last word and the
        // text's first would run together.
        const QString s = trimBlanks(t.contains(u'\n') ? t + x : t + QStringLiteral("\r\n") + x);
        const auto lastIsWord = [&list] { return !list.isEmpty() && !isMarker(list.last()); };
        int n = 0;
        qsizetype start = 0, m = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (!IsReaderSeparator(c)) {
                ++m;
                continue;
            }
            QString piece = s.mid(start, m);
            // The carriage return of a line break is no part of the word before it.
            if (c == u'\n' && piece.endsWith(u'\r')) piece.chop(1);
            piece = trimBlanks(piece);
            // An empty piece, as between two separators, adds neither word nor marker. "Go.", a
            // line feed and "Now" give "Go", "Now", "line-1": the full stop has already taken
            // "Go", so nothing is left before the line feed.
            if (!piece.isEmpty()) {
                list << piece;
                if (c == u'\n') list << kMarker + QString::number(++n);
            }
            start = i + 1;
            m = 0;
        }
        // Text that ends without a separator leaves its last piece uncut by the loop.
        if (m != 0) {
            const QString piece = trimBlanks(s.mid(start, m));
            if (!piece.isEmpty()) list << piece;
        }
        // The last line always has its marker, so no reader of the list loses its last word.
        if (lastIsWord()) list << kMarker + QString::number(++n);
        return 0;
    });
}

void PrepareReaderWords(ReaderLists& lists, const QString& title, const QString& text, bool noWordsBox) {
    Trapped("1208:04", trap::silent(), [&]() -> int16_t {
        lists.clear();
        // ReaderLists::clear leaves this flag alone, so it is set afresh here and falls to "N"
        // below. Text of punctuation alone keeps "Y" with an empty word list.
        lists.txtlistready = QStringLiteral("Y");
        if (trimBlanks(rtrimBlanks(title) + rtrimBlanks(text)).isEmpty()) {
            lists.txtlistready = QStringLiteral("N");
            if (noWordsBox) say(QStringLiteral("READER Has No Words"));
            return 0;
        }
        if (PrepareReaderLines(title, text, lists.combaudlst) != 0) lists.txtlistready = QStringLiteral("N");
        return 0;
    });
}

uint8_t ClassifySymbol(int16_t& flag, QString& character, QString& word) {
    return classifySymbol(flag, character, word, nullptr);
}

namespace {
// The class is the position in kClasses: "7" gives 1, "(" gives 22. Slot 0 is empty and the loop
// starts at 1, so 0 can mean no symbol. An empty character becomes a blank, which is in no class;
// flag and word are then left as the caller set them.
uint8_t classifySymbol(int16_t& flag, QString& character, QString& word, SymbolWords* symbols) {
    uint8_t result = 0;
    Trapped("1208:33", trap::message(), [&]() -> int16_t {
        QString c = trimBlanks(character);
        c = (c.isEmpty() ? QStringLiteral(" ") : c.left(1)).toLower();
        character = c;
        static const QString kClasses[] = {
            {},     QStringLiteral("0123456789"), QStringLiteral("."), QStringLiteral(","), QStringLiteral("-"),
            QStringLiteral("_"), QStringLiteral("?"), QStringLiteral("'"), QStringLiteral("/"), QStringLiteral("\\"),
            QStringLiteral("!"), QStringLiteral("#"), QStringLiteral("@"), QStringLiteral("$"), QStringLiteral("|"),
            QStringLiteral(":"), QStringLiteral(";"), QStringLiteral("*"), QStringLiteral("`"), QStringLiteral("~"),
            QStringLiteral("="), QStringLiteral("+"), QStringLiteral("{[(<"), QStringLiteral("}])>")};
        for (uint8_t k = 1; k < std::size(kClasses); ++k)
            if (kClasses[k].contains(c.at(0))) result = k;
        if (result != 0) flag = symbols ? symbols->find(c, word) : FindSymbolWord(c, word);
        return 0;
    });
    return result;
}
} // namespace

int16_t AddMissingWord(ReaderLists& lists, const QString& word, QString& text) {
    return Trapped("1208:31", trap::message(), [&]() -> int16_t {
        text = trimBlanks(text);
        const QString w = trimBlanks(word);
        // The check ignores no difference in case. Both lists grow together below, so an entry of
        // cmbmwords and its word in missedWords keep the same index.
        if (text.isEmpty() || lists.missedWords.contains(w)) return 0;
        lists.missedWords << w;
        lists.cmbmwords << text;
        return 0;
    });
}

int16_t FindLineAudios(ReaderLists& lists, const QString& word, QString& text, DictWordIndex* index) {
    DictWordIndex own;
    return findLineAudios(lists, word, text, index ? *index : own, nullptr);
}

namespace {
// Example: "a7b" looks up "a", then the spoken word of "7", then "b". Of the symbol classes only
// digits are left in words cut by PrepareReaderLines, since the other symbols are separators
// there.
int16_t findLineAudios(ReaderLists& lists, const QString& word, QString& text, DictWordIndex& words,
                       PlayListLookups* run) {
    return Trapped("1208:30", trap::message(), [&]() -> int16_t {
        const QString s = trimBlanks(word);
        const auto lookUp = [&](const QString& item, bool wholeFile) {
            if (item.isEmpty()) return;
            // text carries the language into a look-up and the file or failure text out, so it
            // must be set again before each one.
            text = english();
            if (run) run->offerCount(item);
            const int16_t r = wholeFile ? GetWordAudio(item, text, words, run ? &run->files : nullptr)
                                        : GetWordSound(item, text, words);
            if (r == 0) lists.combalst << trimBlanks(text);
            else AddMissingWord(lists, item, text);
        };
        qsizetype start = 0, m = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            ++m;
            // Starts as not found; only an answer of 0 lets the spoken word be used below.
            int16_t flag = 1;
            QString c = s.mid(i, 1), symbolWord;
            if (classifySymbol(flag, c, symbolWord, run ? &run->symbols : nullptr) == 0) continue;
            // A symbol without a spoken word (or with an empty one) is looked up as itself.
            const QString spoken = trimBlanks(symbolWord);
            const QString item = flag == 0 && !spoken.isEmpty() ? spoken : c;
            // m already counts the symbol itself, so the piece before it has m - 1 characters and
            // there is none when m is 1.
            if (m > 1) lookUp(s.mid(start, m - 1), true);
            lookUp(item, true);
            start = i + 1;
            m = 0;
        }
        // A word with no symbol in it arrives here whole, with start still 0, and gets one more
        // look-up, this time through GetWordSound in English.
        if (m != 0) lookUp(s.mid(start, m), false);
        return 0;
    });
}
} // namespace

uint8_t BuildReaderAudioList(ReaderLists& lists, int16_t language) {
    DictWordIndex words;
    return BuildReaderAudioList(lists, language, words);
}

namespace {
// A word without the marks written around it that are no symbol the reader speaks ("¿dónde",
// "¡hola", "«así»"): no headword holds them, so the word is looked up, and listed missed, bare.
QString withoutOuterMarks(QString w) {
    // ASCII marks stay, since classifySymbol may have a spoken word for them. A word made only of
    // other marks comes back empty, and the caller skips it.
    const auto mark = [](QChar c) { return c.unicode() > 0x7F && (c.isPunct() || c.isSymbol()); };
    while (!w.isEmpty() && mark(w.front())) w.remove(0, 1);
    while (!w.isEmpty() && mark(w.back())) w.chop(1);
    return w;
}
} // namespace

// The answer is 0 however the look-ups went; what was missed shows only in the lists.
uint8_t BuildReaderAudioList(ReaderLists& lists, int16_t language, DictWordIndex& words, LetterCountOffers* offers) {
    Trapped("1208:29", trap::message(), [&]() -> int16_t {
        PlayListLookups run(words, offers);
        // Walks a copy, so a change to the word list during a look-up or an offer cannot upset the
        // loop.
        for (const QString& entry : QStringList(lists.combaudlst)) {
            const QString e = trimBlanks(entry);
            if (isMarker(e) || e.isEmpty()) continue;
            const QString w = withoutOuterMarks(e.toLower());
            if (w.isEmpty()) continue;
            // Holds the language number going in and the file or failure text coming out.
            QString t = QString::number(language);
            run.offerCount(w);
            if (GetWordAudio(w, t, words, &run.files) == 0) lists.combalst << trimBlanks(t);
            else findLineAudios(lists, w, t, words, &run);
        }
        return 0;
    });
    return 0;
}

// "3. x" gives "3." and, with the full stop dropped, 3; "12. x" gives 12. No more than two
// characters are looked at, and a caption where numberIn finds no number gives 0.
int16_t ReaderLanguageOf(const QString& caption, bool ticked) {
    if (!ticked) return 0;
    // Padded below to two characters, so that reading the second is valid for a shorter caption.
    QString c = caption.left(2);
    while (c.size() < 2) c += u' ';
    if (c.at(1) == u'.') c = c.left(1);
    const std::optional<double> n = numberIn(c);
    return n ? int16_t(*n) : int16_t(0);
}
