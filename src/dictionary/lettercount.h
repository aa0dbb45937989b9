#pragma once
// The count of a letter file whose last add was cut off after raising it, or that holds a word
// past it, offered to be set where the file's words are read for the user.
#include <QSet>
#include <QString>

class DictWordIndex;
namespace plat {
class HeaderRead;
class RecordFile;
} // namespace plat

// The letter files' states a window has offered to count: a No is not asked again until the
// file changes. One for each window that reads letter files for the user (E-DICTIONARY's Search,
// the READER, TOTAL WORDS).
class LetterCountOffers {
public:
    // An add cut off after raising the count, or a word held past the count, is said (the file,
    // and the word past the count with its record) and the count offered, set to the words held
    // on a Yes (plat::offerUnfinishedAddMend), once for each state of the file; a sound,
    // damaged or missing file asks nothing. True when the count was set: `words`, when given,
    // reads the file again at its next use.
    bool offer(const QString& path, DictWordIndex* words = nullptr, const QString& key = {});
    // The same for a file open already, its header read.
    bool offer(plat::RecordFile& f, const plat::HeaderRead& head, DictWordIndex* words = nullptr, const QString& key = {});
    // Every state may be asked about again (a save refused for a word past the count).
    void clear() { m_asked.clear(); }

private:
    QSet<QString> m_asked;
};
