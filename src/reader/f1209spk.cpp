#include "f1209spk.h"

#include "dictionary/mdicstore.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

using namespace plat;

namespace {
constexpr const char* kNotFoundSound = "C:\\quenbar\\3Audios\\notfound.wma";
constexpr const char* kIndex = "cellIndex";
constexpr int kLargeStep = 2000;

double whole(double v) { return std::floor(v); }
} // namespace

// --- layout -------------------------------------------------------------------------------

WordGridSize SizeWordGrid(const ScreenMetrics& sm, const QSizeF& screen) {
    WordGridSize S;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    S.window = centredIn(screen, W, H);
    const double barWidth = sm.ScrollBarWidth;
    S.vsc = {W - 1.5 * barWidth, 0, barWidth, sm.ScrollBarHeight + S.window.top};
    S.hsc = {0, 0, W - 1.5 * barWidth, sm.HScrollBarHeight};
    S.lblhdrWidth = 60 * hu;
    S.lblhdrHeight = 8 * hu;
    S.cellWidth = 17 * wu;
    S.cellHeight = 5 * hu + whole(0.4 * hu);
    // Row numbers fill the room left of the first column; column numbers stand over their cells.
    S.txt0Width = 6 * wu;
    S.lblWidth = 15 * wu;
    S.lblHeight = 3 * hu;
    return S;
}

void FitWordGridBars(const ScreenMetrics& sm, WordGridSize& S, double shownWidth) {
    S.vsc.left = shownWidth - 1.5 * sm.ScrollBarWidth;
    S.hsc.width = S.vsc.left;
}

WordGridRows PlaceWordGridRows(const ScreenMetrics& sm, double hscHeight, double cellHeight, int vscValue) {
    WordGridRows R;
    const double hu = sm.HeightUnit, gap = whole(0.6 * hu);
    const double y0 = hscHeight + gap;
    const double y1 = y0 + 8 * hu + gap;   // the second header line, whose controls are hidden
    const double y2 = y1 + 5 * hu + gap;
    R.lblhdr = y0 - vscValue;
    R.lbl = y2 - vscValue;
    for (int r = 1; r <= WordMediaGrid::kRows; ++r) R.row[size_t(r)] = y2 + r * (cellHeight + gap) - vscValue;
    return R;
}

WordGridCols PlaceWordGridCols(const ScreenMetrics& sm, double lblhdrWidth, int hscValue) {
    WordGridCols C;
    const double wu = sm.WidthUnit, pitch = 16 * wu + whole(1.6 * wu);
    C.txt0 = 5 * wu - hscValue;
    for (int c = 1; c <= WordMediaGrid::kColumns; ++c) {
        C.cell[size_t(c)] = 12 * wu + (c - 1) * pitch - hscValue;
        C.lbl[size_t(c)] = 13 * wu + (c - 1) * pitch - hscValue;
    }
    C.lblhdr = (sm.Width - lblhdrWidth) / 2 - hscValue;
    return C;
}

double WordGridViewWidth(const ScreenMetrics& sm, const WordGridSize& S, double shownWidth) {
    const double limit = std::min(shownWidth, S.vsc.left);
    const WordGridCols C = PlaceWordGridCols(sm, S.lblhdrWidth, 0);
    double width = limit;  // not one column fits: all the room there is
    for (size_t c = 1; c <= WordMediaGrid::kColumns && C.cell[c] + S.cellWidth <= limit; ++c) {
        const double gap = c < WordMediaGrid::kColumns ? C.cell[c + 1] - C.cell[c] - S.cellWidth : 0;
        width = std::min(limit, C.cell[c] + S.cellWidth + gap / 2);
    }
    return width;
}

WordGridScroll WordGridScrollRange(const ScreenMetrics& sm, const WordGridSize& S, const QSizeF& shown) {
    WordGridScroll out;
    const WordGridRows R = PlaceWordGridRows(sm, S.hsc.height, S.cellHeight, 0);
    const double bottom = R.row[WordMediaGrid::kRows] + S.cellHeight + whole(0.6 * sm.HeightUnit);
    out.vscMax = int(std::max(0.0, std::ceil(bottom - shown.height())));
    const WordGridCols C = PlaceWordGridCols(sm, S.lblhdrWidth, 0);
    const double right = C.cell[WordMediaGrid::kColumns] + S.cellWidth + sm.WidthUnit;
    out.hscMax = int(std::max(0.0, std::ceil(right - WordGridViewWidth(sm, S, shown.width()))));
    return out;
}

// --- opening a cell's media -----------------------------------------------------------------

namespace {
// What stands where the sound should be (which the player is never handed) is said instead.
void playSound(MediaPlayer& player, const QString& path) {
    player.setSource(path);
    if (const QString refused = player.refusal(); !refused.isEmpty()) say(refused);
    else player.play();
}
} // namespace

int16_t OpenWordMedia(const WordMediaGrid& grid, int index, MediaPlayer& player, AppContext& ctx, plat::Opener opener) {
    return Trapped("1209:30", trap::message(), [&]() -> int16_t {
        if (index < 1 || index > WordMediaGrid::kCells) fail();
        const int kind = grid.mediaKind;
        const QString path = trimBlanks(grid.txt[size_t(index)].toolTip);
        // An empty cell has nothing behind it.
        if (path.isEmpty()) return 0;
        // Nothing can be had from a damaged letter file: the damage is said again, with the way on.
        if (grid.txt[size_t(index)].damaged) {
            say(LetterDamageWayOn(path));
            return 0;
        }
        if (path.endsWith(QLatin1String("Not Found"))) {
            say(QStringLiteral("not found"));
            playSound(player, QLatin1String(kNotFoundSound));
            return 0;
        }
        switch (kind) {
        case 1: playSound(player, path); break;
        // Documents and pictures keep their period count-down; only a video stays open without one.
        case 2:
            ctx.requestViewer(opener, rightStr(path, 3).toLower() == QLatin1String("pdf") ? AppContext::Viewer::Pdf
                                                                                          : AppContext::Viewer::Documents,
                              path, {}, true);
            break;
        case 4: ctx.requestViewer(opener, AppContext::Viewer::Pictures, path, {}, true); break;
        case 5: ctx.requestViewer(opener, AppContext::Viewer::Video, path, {}, false); break;
        default: break;  // 3: the meaning is the tool tip itself
        }
        return 0;
    });
}

// --- the window -----------------------------------------------------------------------------

f1209spk::f1209spk(AppContext& ctx) : m_grid(wordMediaGrid(ctx)), m_ctx(ctx) {
    setObjectName(QStringLiteral("f1209spk"));
    setWindowTitle(QStringLiteral("AUDIO FILES OF WORDS"));
    Forms::keepWithOpener(this, Forms::KeptWith::OwnWindow);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    view = new QWidget(body);
    view->setObjectName(QStringLiteral("view"));

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    mnuclose = file->addAction(QStringLiteral("&Back"));
    mnuclose->setObjectName(QStringLiteral("mnuclose"));
    connect(mnuclose, &QAction::triggered, this, &f1209spk::mnuclose_Click);
    mnuhelp = menuBar()->addAction(QStringLiteral("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    connect(mnuhelp, &QAction::triggered, this, &f1209spk::mnuhelp_Click);
    plat::escGoesBack(this, mnuclose);

    lblhdr = new QLabel(view);
    lblhdr->setObjectName(QStringLiteral("lblhdr"));
    lblhdr->setAlignment(Qt::AlignCenter);
    lblhdr->setWordWrap(true);
    plat::setFontSize(lblhdr, 12);
    plat::setStyle(lblhdr, 1, true);
    for (int c = 1; c <= WordMediaGrid::kColumns; ++c) {
        lbl[size_t(c)] = new QLabel(QString::number(c), view);
        lbl[size_t(c)]->setObjectName(controlName("lbl", c));
        lbl[size_t(c)]->setAlignment(Qt::AlignCenter);
    }
    for (int r = 1; r <= WordMediaGrid::kRows; ++r) {
        txt0[size_t(r)] = new QLineEdit(QString::number(r), view);
        txt0[size_t(r)]->setObjectName(controlName("txt0", r));
        txt0[size_t(r)]->setAccessibleName(QStringLiteral("Row %1 number").arg(r));
        txt0[size_t(r)]->setAlignment(Qt::AlignCenter);
        // Only numbers: the first word's cell, not row 1's number, takes the focus.
        txt0[size_t(r)]->setFocusPolicy(Qt::NoFocus);
    }
    for (int i = 1; i <= WordMediaGrid::kCells; ++i) {
        auto* t = new QLineEdit(view);
        t->setObjectName(controlName("txt", i));
        // Read out by place, as the row numbers and column numbers show it.
        t->setAccessibleName(QStringLiteral("Row %1 word %2")
                                 .arg((i - 1) / WordMediaGrid::kColumns + 1)
                                 .arg((i - 1) % WordMediaGrid::kColumns + 1));
        t->setMaxLength(30);
        plat::setFontSize(t, 8);
        t->setProperty(kIndex, i);
        t->setFocusPolicy(Qt::ClickFocus);
        t->installEventFilter(this);
        txt[size_t(i)] = t;
    }
    makeTabStop(txt[1]);
    hsc = new QScrollBar(Qt::Horizontal, body);
    hsc->setObjectName(QStringLiteral("hsc"));
    hsc->setRange(0, 0);  // the ends are set once the window has its size
    hsc->setPageStep(kLargeStep);
    hsc->setSingleStep(1000);
    vsc = new QScrollBar(Qt::Vertical, body);
    vsc->setObjectName(QStringLiteral("vsc"));
    keepToParentBottom(vsc);
    scrollWithBar(body, vsc, kTwipsPerPixel);
    scrollWithBar(body, hsc, kTwipsPerPixel);
    vsc->setRange(0, 0);
    vsc->setPageStep(kLargeStep);
    vsc->setSingleStep(100);
    vsc->setValue(0);
    connect(hsc, &QScrollBar::valueChanged, this, &f1209spk::hsc_Change);
    connect(vsc, &QScrollBar::valueChanged, this, &f1209spk::vsc_Change);

    Timer1.setInterval(100);
    player = makeMediaPlayer();
    connect(&m_grid, &WordMediaGrid::changed, this, &f1209spk::showGrid);
    Form_Load();
}

void f1209spk::Form_Load() {
    // A fresh window's hidden boxes and header; the fill that shows it sets them next.
    m_grid.mediaKind = 0;
    m_grid.language = 0;
    m_grid.filled = false;
    m_grid.lblhdr = QStringLiteral("WORDS WITH AUDIOS");
    Trapped("1209:31", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        m_size = SizeWordGrid(sm, screenTwips());
        placeWindowTwips(this, m_size.window);  // a screen-sized window keeps its frame on the screen
        placeTwips(vsc, m_size.vsc);
        placeTwips(hsc, m_size.hsc);
        return 0;
    });
    setScrollRanges();
    hsc->setValue(1);  // where the bar starts
    vsc_Change();
    hsc_Change();
    Timer1.stop();
    player->stop();
    showGrid();
}

void f1209spk::setScrollRanges() {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const QSizeF shown(body->width() * kTwipsPerPixel, body->height() * kTwipsPerPixel);
    FitWordGridBars(sm, m_size, shown.width());
    placeTwips(vsc, m_size.vsc);
    placeTwips(hsc, m_size.hsc);
    const WordGridScroll range = WordGridScrollRange(sm, m_size, shown);
    // The view starts under the horizontal bar; what scrolls keeps its place in the window.
    const double top = m_size.hsc.height;
    placeTwips(view, {0, top, WordGridViewWidth(sm, m_size, shown.width()), std::max(0.0, shown.height() - top)});
    // A value beyond the new end moves back to it, and the cells with it.
    vsc->setMaximum(range.vscMax);
    hsc->setMaximum(range.hscMax);
}

void f1209spk::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    setScrollRanges();
}

void f1209spk::showGrid() {
    // A page with more words than cells must not lose the rest without a word.
    QString header = m_grid.lblhdr;
    if (const int n = m_grid.notListed; n > 0)
        header += QStringLiteral(" (%1 %2 not listed)").arg(n).arg(n == 1 ? QStringLiteral("word") : QStringLiteral("words"));
    lblhdr->setText(header);
    for (int i = 1; i <= WordMediaGrid::kCells; ++i) {
        txt[size_t(i)]->setText(m_grid.txt[size_t(i)].text);
        txt[size_t(i)]->setToolTip(m_grid.txt[size_t(i)].toolTip);
    }
}

void f1209spk::vsc_Change() {
    Trapped("1209:32", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        m_rows = PlaceWordGridRows(sm, m_size.hsc.height, m_size.cellHeight, vsc->value());
        placeCells();
        return 0;
    });
}

void f1209spk::hsc_Change() {
    Trapped("1209:33", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        m_cols = PlaceWordGridCols(sm, m_size.lblhdrWidth, hsc->value());
        placeCells();
        return 0;
    });
}

void f1209spk::placeCells() {
    const WordGridSize& S = m_size;
    // Laid out in the window's body; the view holds them from its own top.
    const auto place = [top = view->y()](QWidget* w, const TwipsRect& r) { w->setGeometry(toPixels(r).translated(0, -top)); };
    place(lblhdr, {m_cols.lblhdr, m_rows.lblhdr, S.lblhdrWidth, S.lblhdrHeight});
    for (size_t c = 1; c <= WordMediaGrid::kColumns; ++c) place(lbl[c], {m_cols.lbl[c], m_rows.lbl, S.lblWidth, S.lblHeight});
    for (size_t r = 1; r <= WordMediaGrid::kRows; ++r) {
        place(txt0[r], {m_cols.txt0, m_rows.row[r], S.txt0Width, S.cellHeight});
        for (size_t c = 1; c <= WordMediaGrid::kColumns; ++c)
            place(txt[WordMediaGrid::kColumns * (r - 1) + c], {m_cols.cell[c], m_rows.row[r], S.cellWidth, S.cellHeight});
    }
}

bool f1209spk::eventFilter(QObject* watched, QEvent* event) {
    const QVariant index = watched->property(kIndex);
    if (!index.isValid()) return QMainWindow::eventFilter(watched, event);
    auto* cell = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) txt_Click(index.toInt());
        break;
    case QEvent::FocusIn:
        makeTabStop(cell);
        keepInView(cell);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (arrowKey(cell, key)) return true;
        // Enter on a cell does what a click does.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            txt_Click(index.toInt());
            return true;
        }
        break;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void f1209spk::makeTabStop(QLineEdit* cell) {
    if (cell == m_tabStop) return;
    if (m_tabStop) m_tabStop->setFocusPolicy(Qt::ClickFocus);
    m_tabStop = cell;
    cell->setFocusPolicy(Qt::StrongFocus);
}

bool f1209spk::arrowKey(QLineEdit* cell, const QKeyEvent* key) {
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int index = cell->property(kIndex).toInt();
    const int row = (index - 1) / WordMediaGrid::kColumns + 1, column = (index - 1) % WordMediaGrid::kColumns + 1;
    // Left and Right move the caret in the word first, and leave it at its edge or with the word
    // selected whole.
    const QString text = cell->text();
    const bool whole = !text.isEmpty() && cell->selectedText() == text;
    const bool caretOnly = !cell->hasSelectedText();
    int to = index;
    switch (key->key()) {
    case Qt::Key_Up: to = row > 1 ? index - WordMediaGrid::kColumns : index; break;
    case Qt::Key_Down: to = row < WordMediaGrid::kRows ? index + WordMediaGrid::kColumns : index; break;
    case Qt::Key_Left:
        if (!whole && !(caretOnly && cell->cursorPosition() == 0)) return false;
        if (column == 1) return false;
        to = index - 1;
        break;
    case Qt::Key_Right:
        if (!whole && !(caretOnly && cell->cursorPosition() == text.size())) return false;
        if (column == WordMediaGrid::kColumns) return false;
        to = index + 1;
        break;
    default: return false;
    }
    // Up and Down at the grid's ends stay on the cell.
    if (to == index) return true;
    QLineEdit* next = txt[size_t(to)];
    next->setFocus(Qt::TabFocusReason);  // its word selected whole, as Tab leaves it
    next->selectAll();
    return true;
}

void f1209spk::keepInView(QLineEdit* cell) {
    // The view clips the cells at its own edges, short of the bars' where a column would be cut.
    const QRect c = cell->geometry(), v = view->rect();
    const auto shiftOf = [](int lo, int hi, int size) {
        if (lo < 0) return lo;
        if (hi > size) return std::min(lo, hi - size);
        return 0;
    };
    const int across = shiftOf(c.left(), c.right() + 1, v.width()), down = shiftOf(c.top(), c.bottom() + 1, v.height());
    if (across != 0) hsc->setValue(hsc->value() + int(std::lround(across * kTwipsPerPixel)));
    if (down != 0) vsc->setValue(vsc->value() + int(std::lround(down * kTwipsPerPixel)));
}

void f1209spk::txt_Click(int index) {
    if (!m_grid.filled) return;
    Timer1.stop();
    OpenWordMedia(m_grid, index, *player, m_ctx, *this);
}

void f1209spk::mnuclose_Click() { Forms::unload(this); }

void f1209spk::mnuhelp_Click() { m_ctx.requestViewer(*this, AppContext::Viewer::FormatsHelp); }
