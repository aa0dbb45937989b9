#pragma once
// What the AUDIO FILES OF WORDS window shows, held without widgets: 25 rows of 20 cells, each
// a word with what the dictionary has for it as the tool tip.
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class AppContext;

struct WordMediaCell {
    QString text;
    QString toolTip;
    bool damaged = false;  // the tool tip is the damage of the word's letter file
};

class WordMediaGrid : public QObject {
    Q_OBJECT
public:
    static constexpr int kColumns = 20, kRows = 25, kCells = kColumns * kRows;

    std::array<WordMediaCell, kCells + 1> txt;   // txt(1) to txt(500); index 0 unused
    QStringList combaudlst;
    int16_t mediaKind = 0;   // txtmediano: the kind of media the cells list
    int16_t language = 0;    // txtlfile: the regional language of the listing
    bool filled = false;     // txtfrow: the cells hold a listing, so a click opens a cell's media
    QString lblhdr = QStringLiteral("WORDS WITH AUDIOS");
    // Words of the list left out because every cell was taken.
    int notListed = 0;

    void tellChanged() { emit changed(); }

signals:
    void changed();
};

// The grid of the context: one for the program's life, shared by the reader that fills it and
// the window that shows it.
WordMediaGrid& wordMediaGrid(AppContext& ctx);
