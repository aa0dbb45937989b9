#pragma once
// The READER's lists, held without widgets: the word list cut from its title and text, the play
// list of audio files found for those words and the words for which none was found.
#include <QString>
#include <QStringList>
#include <cstdint>

class DictWordIndex;
class LetterCountOffers;

struct ReaderLists {
    QStringList combaudlst;  // words and "line-" markers in reading order
    QStringList combalst;    // audio files to play, in speaking order
    QStringList cmbmwords;   // one failure text per word without audio
    QStringList missedWords; // the words behind cmbmwords, one each
    QString txtlistready = QStringLiteral("Y");

    void clear() {
        cmbmwords.clear();
        missedWords.clear();
        combaudlst.clear();
        combalst.clear();
    }
};

// A line feed, or a character whose Windows-1252 code is 32-47, 58-64, 91-96, 123-126 or 247 (the
// division sign). Accented letters, small (224-255) as capital (192-222), belong to words, and so
// does a character that code page has no byte for.
bool IsReaderSeparator(QChar c);

// Appends the words of title and text to list, a "line-n" marker after each line that ends in a
// word and after the last word. A line feed ends a line whether or not a carriage return comes
// before it. 0 done, 1 failed ("READER Has Not Prepared List Of Words").
int16_t PrepareReaderLines(const QString& title, const QString& text, QStringList& list);

// Empties the lists and cuts title and text into the word list; txtlistready says whether it may
// be used. noWordsBox: "READER Has No Words" when there is nothing to read (the openers' way);
// a command that prepares again before it uses the list passes false.
void PrepareReaderWords(ReaderLists& lists, const QString& title, const QString& text, bool noWordsBox = true);

// The symbol class 1-23 of a character (0: none); for a symbol, flag becomes FindSymbolWord's
// answer and word the symbol's spoken word when it has one. character comes back trimmed and
// in lower case.
uint8_t ClassifySymbol(int16_t& flag, QString& character, QString& word);

// Lists the failure text of a word once: a word already listed is not listed again.
int16_t AddMissingWord(ReaderLists& lists, const QString& word, QString& text);

// A word that has no audio of its own, cut at its symbols: each piece and symbol from the first
// audio folder, the piece after the last symbol from the second. text: the whole word's failure
// text in, the last look-up's answer out.
int16_t FindLineAudios(ReaderLists& lists, const QString& word, QString& text, DictWordIndex* words = nullptr);

// Appends the audio files of every word of the word list (markers skipped) to the play list and
// the words without audio to the missed words, finding them through words (the owner's index,
// kept from one list to the next); without one, each letter file is read once for the list.
// Each letter file is checked for changes and each audio folder resolved once a list, and the
// symbols file read once. A word of a damaged letter file is missed with the damage as its
// text (said once in a box). With `offers` (the owner's), a letter file whose last add was cut
// off or that holds a word past its count is said and its count offered before its first word
// is looked up.
uint8_t BuildReaderAudioList(ReaderLists& lists, int16_t language);
uint8_t BuildReaderAudioList(ReaderLists& lists, int16_t language, DictWordIndex& words, LetterCountOffers* offers = nullptr);

// The regional language the "&Regional?" item stands for: the number its caption begins with
// (a full stop after one digit dropped) when it is ticked, else 0.
int16_t ReaderLanguageOf(const QString& caption, bool ticked);
