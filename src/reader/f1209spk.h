#pragma once
// AUDIO FILES OF WORDS: the reader's words in a grid of 25 rows by 20 cells, the media behind
// each word as the cell's tool tip; a click (or Enter) plays the word's audio or opens its viewer.
#include "dictionary/wordmediagrid.h"
#include "platform/mediaplayer.h"
#include "platform/twips.h"
#include "suite/appcontext.h"
#include "suite/types.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSizeF>
#include <QTimer>
#include <array>
#include <memory>

// The window, the scroll bars, the header and the cells' size, from the usable screen (H by W,
// units HU and WU) centred on the full one.
struct WordGridSize {
    plat::TwipsRect window, vsc, hsc;
    double lblhdrWidth = 0, lblhdrHeight = 0;
    double cellWidth = 0, cellHeight = 0;
    double txt0Width = 0, lblWidth = 0, lblHeight = 0;
};
WordGridSize SizeWordGrid(const ScreenMetrics& sm, const QSizeF& screenTwips);

// The bars keep to the right edge of what the window shows (a screen-sized window, maximised
// inside its frame, shows a little less than the screen): the vertical one 1.5 bar widths inside
// it, the horizontal one up to the vertical one.
void FitWordGridBars(const ScreenMetrics& sm, WordGridSize& size, double shownWidth);

// Tops: the header, the column numbers and the 25 rows (row numbers and cells share a row's
// top), all lifted by the vertical scroll value.
struct WordGridRows {
    double lblhdr = 0, lbl = 0;
    std::array<double, 26> row{};  // row(1) to row(25)
};
WordGridRows PlaceWordGridRows(const ScreenMetrics& sm, double hscHeight, double cellHeight, int vscValue);

// Left edges: the row numbers, the 20 columns' cells and numbers, the centred header, all moved
// left by the horizontal scroll value.
struct WordGridCols {
    double txt0 = 0, lblhdr = 0;
    std::array<double, 21> cell{}, lbl{};  // column 1 to 20
};
WordGridCols PlaceWordGridCols(const ScreenMetrics& sm, double lblhdrWidth, int hscValue);

// The width of the grid's view: the whole columns that fit left of the vertical bar (and of
// the window's right edge) when the grid is not scrolled, ending half a column gap after the last
// of them, so the window opens with no column cut or under the bar.
double WordGridViewWidth(const ScreenMetrics& sm, const WordGridSize& size, double shownWidth);

// The scroll bars' maximums: the vertical one ends where the last row's bottom (and a row gap)
// meets the bottom of what shows, the horizontal one where the last column's right edge (and a
// width unit) meets the right edge of the grid's view; 0 when all of it shows.
struct WordGridScroll {
    int vscMax = 0, hscMax = 0;
};
WordGridScroll WordGridScrollRange(const ScreenMetrics& sm, const WordGridSize& size, const QSizeF& shownTwips);

// Opens the media of cell index: a failed look-up says "not found" and plays the missing-media
// sound, an audio file plays, documents, pictures and videos go to their viewers.
int16_t OpenWordMedia(const WordMediaGrid& grid, int index, plat::MediaPlayer& player, AppContext& ctx, plat::Opener opener);

class f1209spk : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    explicit f1209spk(AppContext& ctx);

    QWidget* body;
    // What scrolls, seen through the room between the bars: nothing passes under them.
    QWidget* view;
    std::array<QLineEdit*, WordMediaGrid::kCells + 1> txt{};   // txt(1) to txt(500)
    std::array<QLineEdit*, WordMediaGrid::kRows + 1> txt0{};   // row numbers 1 to 25
    std::array<QLabel*, WordMediaGrid::kColumns + 1> lbl{};    // column numbers 1 to 20
    QLabel* lblhdr;
    QScrollBar* hsc;
    QScrollBar* vsc;
    QTimer Timer1;
    QAction* mnuclose;
    QAction* mnuhelp;
    // WindowsMediaPlayer3: plays the words' audio and the missing-media sound.
    std::unique_ptr<plat::MediaPlayer> player;

    void txt_Click(int index);
    void hsc_Change();
    void vsc_Change();
    void mnuclose_Click();
    void mnuhelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The grid is one stop of Tab; the arrow keys go from cell to cell inside it, as in TAVRIN
    // TIME TABLE's grid. True when the key moved the focus (or stopped at the grid's edge).
    bool arrowKey(QLineEdit* cell, const QKeyEvent* key);
    void makeTabStop(QLineEdit* cell);
    // The cell with the keys wholly inside the view, the bars moved as far as it takes.
    void keepInView(QLineEdit* cell);
    void Form_Load();
    // The view and the bars' ranges for what the window shows now.
    void setScrollRanges();
    void showGrid();
    void placeCells();
    WordMediaGrid& m_grid;
    WordGridSize m_size;
    WordGridRows m_rows;
    WordGridCols m_cols;
    QLineEdit* m_tabStop = nullptr;
    AppContext& m_ctx;
};
