#include "mwordmedia.h"

#include "mdicfile.h"
#include "mdiclookup.h"
#include "platform/vbtext.h"
#include "suite/mtrap.h"

#include <QSet>

using namespace plat;

namespace {
using LookUp = int16_t (*)(const QString&, QString&);

LookUp lookUpOf(int16_t kind) {
    switch (kind) {
    case 1: return GetWordAudio;
    case 2: return GetWordDoc;
    case 3: return CheckDictWord;
    case 4: return GetWordPicture;
    case 5: return GetWordVideo;
    default: fail();
    }
}
}

int16_t ClearWordMediaList(WordMediaGrid& grid) {
    const int16_t result = Trapped("1209:28", trap::message(), [&]() -> int16_t {
        grid.combaudlst.clear();
        grid.notListed = 0;
        for (int i = 1; i <= WordMediaGrid::kCells; ++i) grid.txt[i] = {};
        return 0;
    });
    grid.tellChanged();
    return result;
}

uint8_t ShowWordMedia(WordMediaGrid& grid, const QStringList& readerWords, int16_t kind, int16_t language,
                      LetterCountOffers* offers) {
    ClearWordMediaList(grid);
    Trapped("1209:29", trap::message(), [&]() -> int16_t {
        grid.language = language;
        grid.mediaKind = kind;
        grid.filled = false;
        const int n = int(readerWords.size());
        if (n == 1) return 0;
        const LookUp lookUp = lookUpOf(kind);
        QSet<QChar> looked;  // the letter files whose count was looked at
        // A line longer than a row goes on in the next row, and the lines after it move down,
        // so no word takes another's cell.
        int base = 0, column = 1;
        // Every entry but the markers: a list whose last line has no marker keeps its last word.
        for (int pos = 0; pos < n; ++pos) {
            const QString entry = trimBlanks(readerWords.at(pos));
            if (entry.startsWith(QLatin1String("line-"))) {
                base += WordMediaGrid::kColumns;
                column = 1;
                continue;
            }
            const QString word = entry.toLower();
            if (word.isEmpty()) continue;
            if (column > WordMediaGrid::kColumns) {
                base += WordMediaGrid::kColumns;
                column = 1;
            }
            // The grid is full: the word is counted, so that the window can say so.
            if (base + column > WordMediaGrid::kCells) {
                ++grid.notListed;
                continue;
            }
            if (offers && !looked.contains(word.at(0))) {
                looked.insert(word.at(0));
                if (const auto path = DictLetterFile(word)) offers->offer(*path);
            }
            QString answer = QString::number(language);
            const int16_t found = lookUp(word, answer);
            grid.txt[base + column] = {entry, trimBlanks(answer), found == kLetterFileDamaged};
            ++column;
        }
        grid.filled = true;
        return 0;
    });
    grid.tellChanged();
    return 0;
}
