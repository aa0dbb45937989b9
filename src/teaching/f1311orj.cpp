#include "f1311orj.h"

#include "listforms/f1214sub.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

using namespace plat;

// --- layout ----------------------------------------------------------------------------

namespace {
constexpr int kLines = 25;
constexpr int kColumns = 9;
// Column widths in width units, and the headings of the two blocks. AC shows a slot's first
// code ("0106:") whole on a 1024 screen; Q.No and Dur hold a few digits and give it the room.
constexpr int kWidthWu[kColumns + 1] = {0, 12, 12, 12, 12, 12, 6, 6, 4, 8};
constexpr int kLeftHeading[kColumns + 1] = {0, 5, 6, 7, 8, 9, 10, 11, 22, 24};
constexpr int kRightHeading[kColumns + 1] = {0, 12, 13, 14, 15, 16, 17, 18, 23, 25};
constexpr int kClassLabelHeight = 345;  // lbl(1)'s design height, which lbl(26) keeps

double rnd(double v) { return roundHalfEven(v); }
} // namespace

QString LongestPageCode() { return QStringLiteral("0000:0000:0000:0000:000"); }

int TimeTableCellLimit(int column) { return column == 1 ? 7 : column == 8 ? 1 : column == 9 ? 24 : 15; }

std::optional<TimeTableCell> TimeTableArrowStep(TimeTableCell from, int key, const CellCaret& caret) {
    TimeTableCell to = from;
    switch (key) {
    case Qt::Key_Up: --to.period; break;
    case Qt::Key_Down: ++to.period; break;
    case Qt::Key_Left:
        if (!caret.wholeSelected && !caret.atStart) return std::nullopt;
        --to.column;
        break;
    case Qt::Key_Right:
        if (!caret.wholeSelected && !caret.atEnd) return std::nullopt;
        ++to.column;
        break;
    default: return std::nullopt;
    }
    if (to.column < 1 || to.column > kColumns || to.period < 1 || to.period > 2 * kLines) return std::nullopt;
    return to;
}

TimeTableLayout LayoutTimeTableForm(const ScreenMetrics& sm, const QSizeF& screen, const TimeTableHeights& h,
                                    int scroll) {
    TimeTableLayout l;
    const double hu = sm.HeightUnit, wu = sm.WidthUnit;
    l.window = {(screen.width() - sm.Width) / 2.0, (screen.height() - sm.Height) / 2.0, sm.Width, sm.Height};
    // In the window's own coordinates, at its right edge.
    l.vsc = {l.window.width - 1.5 * sm.ScrollBarWidth, 0, sm.ScrollBarWidth, l.window.top + sm.ScrollBarHeight};
    l.lbl[0] = {0, 0, 100 * wu, 6 * hu};
    l.txttime = {0, 0, 30 * wu, 3 * hu};  // the date and the time with seconds, read whole
    l.lbl[26] = {0, 0, 13 * hu, kClassLabelHeight};
    // A caption is as high as the box beside it, so that it reads on the box's line and does
    // not reach into the row below.
    for (int i : {1, 3, 19, 20, 21}) l.lbl[size_t(i)] = {0, 0, 13 * hu, h.combo};
    l.lbl[4] = {0, 0, 10 * hu, h.combo};
    l.lbl[2] = {0, 0, 10 * hu, h.status};
    for (plat::TwipsRect* c : {&l.cmbclass1, &l.cmbclass, &l.cmbsub, &l.cmbuno, &l.cmbmenu, &l.cmbpno, &l.cmbdno})
        *c = {0, 0, 17 * hu, h.combo};
    l.cmbauto = {0, 0, 17 * hu, h.status};
    l.txttitle = {0, 0, l.lbl[0].width, 7.5 * hu};
    // The AC cell shows a whole page code: the four name columns give it the room it needs
    // beyond its designed width, as far as both blocks fit beside the scroll bar and no name
    // column gets narrower than its heading's caption. Where two blocks can't (a 1024 screen),
    // the periods stand in one block of 50 lines, the name columns wider.
    double width[kColumns + 1];
    for (int c = 1; c <= kColumns; ++c) width[c] = kWidthWu[c] * wu;
    if (h.code > width[9]) {
        const double gap = double(int16_t(wu));
        const double need = std::ceil(h.code);
        double room = (l.vsc.left - wu - 4 * wu - 3 * gap) / 2 - (kColumns - 1) * gap;
        double others = 0;
        for (int c : {1, 6, 7, 8}) others += width[c];
        const double leastName = qMin(width[2], qMax(4 * wu, std::ceil(h.heading - wu)));
        double names = std::floor((room - others - need) / 4);
        if (names < leastName) {
            l.oneBlock = true;
            room = l.vsc.left - wu - 4 * wu - (kColumns - 1) * gap;
            names = std::floor((room - others - need) / 4);
        }
        names = qMin(qMax(names, leastName), l.oneBlock ? 2 * width[2] : width[2]);
        for (int c = 2; c <= 5; ++c) width[c] = names;
        width[9] = qMax(width[9], qMin(need, std::floor(room - others - 4 * names)));
    }
    for (int c = 1; c <= kColumns; ++c) {
        // A heading may run on into the gap after its column ("Sta" over a narrow one).
        const double heading = width[c] + (c < kColumns ? wu : 0);
        l.lbl[size_t(kLeftHeading[c])] = l.lbl[size_t(kRightHeading[c])] = {0, 0, heading, 3 * hu};
        for (int k = 1; k <= 2 * kLines; ++k) l.txt[size_t(c)][size_t(k)] = {0, 0, width[c], 4 * hu};
    }
    PlaceTimeTableRows(l, sm, scroll);
    PlaceTimeTableColumns(l, sm, screen);
    return l;
}

void PlaceTimeTableRows(TimeTableLayout& l, const ScreenMetrics& sm, int scroll) {
    const double hu = sm.HeightUnit;
    auto& lbl = l.lbl;
    const double a = hu - scroll;
    for (plat::TwipsRect* r : {&lbl[26], &l.cmbclass1, &lbl[0], &lbl[1], &l.cmbclass}) r->top = a;
    // The next row under the first row's boxes, however tall their font makes them.
    const double b = rnd(qMax(lbl[26].height, l.cmbclass1.height) + lbl[26].top + 0.5 * hu);
    for (plat::TwipsRect* r : {&lbl[4], &l.cmbdno, &lbl[3], &l.cmbsub}) r->top = b;
    l.txttitle.top = lbl[0].top + lbl[0].height + hu;
    const double c = rnd(l.cmbdno.top + l.cmbdno.height + 0.5 * hu);
    for (plat::TwipsRect* r : {&lbl[2], &l.cmbauto, &lbl[19], &l.cmbuno}) r->top = c;
    const double d = rnd(l.cmbuno.top + l.cmbuno.height + 0.5 * hu);
    for (plat::TwipsRect* r : {&lbl[20], &l.cmbmenu}) r->top = d;
    const double e = rnd(l.cmbmenu.top + l.cmbmenu.height + 0.5 * hu);
    for (plat::TwipsRect* r : {&lbl[21], &l.cmbpno}) r->top = e;
    // The clock under the info box, the headings under whatever is lowest above them.
    l.txttime.top = rnd(l.txttitle.top + l.txttitle.height + 0.5 * hu);
    const double yh = rnd(qMax(l.cmbpno.top + l.cmbpno.height, l.txttime.top + l.txttime.height) + 1.5 * hu);
    for (int i = 5; i <= 18; ++i) lbl[size_t(i)].top = yh;
    for (int i = 22; i <= 25; ++i) lbl[size_t(i)].top = yh;
    const double n = rnd(l.txt[1][1].height), g = rnd(hu / 2);
    double y = rnd(lbl[5].top);
    if (l.oneBlock) {
        for (int k = 1; k <= 2 * kLines; ++k) {
            y += n + g;
            for (int c = 1; c <= kColumns; ++c) l.txt[size_t(c)][size_t(k)].top = y;
        }
        return;
    }
    for (int j = 1; j <= kLines; ++j) {
        y += n + g;
        for (int c = 1; c <= kColumns; ++c) l.txt[size_t(c)][size_t(j)].top = l.txt[size_t(c)][size_t(j + kLines)].top = y;
    }
}

void PlaceTimeTableColumns(TimeTableLayout& l, const ScreenMetrics& sm, const QSizeF&) {
    const double wu = sm.WidthUnit;
    auto& lbl = l.lbl;
    // Three blocks side by side: the table's class, date and status at the left; the slot
    // selectors at the right, clear of the scroll bar; the title, the info box and the clock
    // in the room between, never wider than designed.
    for (int i : {26, 4, 2}) lbl[size_t(i)].left = 4 * wu;
    const double leftCombos = rnd(lbl[26].left + lbl[26].width + wu);
    for (plat::TwipsRect* r : {&l.cmbclass1, &l.cmbdno, &l.cmbauto}) r->left = leftCombos;
    const double leftEnd = leftCombos + qMax(l.cmbclass1.width, l.cmbauto.width);
    const double rightCombos = rnd(l.vsc.left - wu - l.cmbclass.width);
    for (plat::TwipsRect* r : {&l.cmbclass, &l.cmbsub, &l.cmbuno, &l.cmbmenu, &l.cmbpno}) r->left = rightCombos;
    const double rightLabels = rnd(rightCombos - wu - lbl[1].width);
    for (int i : {1, 3, 19, 20, 21}) lbl[size_t(i)].left = rightLabels;
    const double roomLeft = leftEnd + 2 * wu, room = qMax(rightLabels - 2 * wu - roomLeft, 0.0);
    lbl[0].width = l.txttitle.width = qMin(lbl[0].width, room);
    lbl[0].left = l.txttitle.left = rnd(roomLeft + (room - lbl[0].width) / 2);
    l.txttime.width = qMin(l.txttime.width, lbl[0].width);
    l.txttime.left = rnd(lbl[0].left + (lbl[0].width - l.txttime.width) / 2);
    const int16_t g = int16_t(sm.WidthUnit);
    auto& t = l.txt;
    for (int k = 1; k <= 2 * kLines; ++k) {
        const size_t p = size_t(k);
        t[1][p].left = k <= kLines || l.oneBlock ? 4 * wu : rnd(t[9][1].left + t[9][1].width + 3 * g);
        for (int c = 2; c <= kColumns; ++c)
            t[size_t(c)][p].left = t[size_t(c - 1)][p].left + rnd(t[size_t(c - 1)][1].width) + g;
    }
    for (int c = 1; c <= kColumns; ++c) {
        lbl[size_t(kLeftHeading[c])].left = t[size_t(c)][1].left;
        lbl[size_t(kRightHeading[c])].left = t[size_t(c)][size_t(kLines + 1)].left;
    }
}

// --- the views the routines see ---------------------------------------------------------

namespace {
constexpr int kCellMargin = 4;  // pixels a line box keeps free on either side of its text

class GridOf : public TimeTableGrid {
public:
    explicit GridOf(f1311orj& f) : m_f(f) {}
    QString cell(int column, int period) const override { return m_f.txt.at(size_t(column)).at(size_t(period))->text(); }
    QString info() const override { return m_f.txttitle->text(); }
    QString dayStatus() const override { return m_f.cmbauto->currentText(); }
    QString dateText() const override { return m_f.cmbdno->currentText(); }
    // A cell shows the start of its text, as the item's set number and name begin there.
    // A text wider than its cell (an AC code always is) is read whole in its tool tip; a text
    // that fits leaves none, so no tip outlives the text it was for.
    void setCell(int column, int period, const QString& text) override {
        QLineEdit* cell = m_f.txt.at(size_t(column)).at(size_t(period));
        cell->setText(text);
        cell->setCursorPosition(0);
        const int room = cell->contentsRect().width() - 2 * kCellMargin;
        cell->setToolTip(cell->fontMetrics().horizontalAdvance(cell->text()) > room ? cell->text() : QString());
    }
    void setCellTip(int column, int period, const QString& tip) override {
        m_f.txt.at(size_t(column)).at(size_t(period))->setToolTip(tip);
    }
    void setInfo(const QString& text) override { m_f.txttitle->setText(text); }
    void setDayStatus(const QString& text) override { m_f.cmbauto->setEditText(text); }

private:
    f1311orj& m_f;
};

class SelectorsOf : public SlotSelectors {
public:
    explicit SelectorsOf(f1311orj& f) : m_f(f) {}
    QString text(Box b) const override { return box(b)->currentText(); }
    void clear(Box b) override { box(b)->clear(); }
    void addItem(Box b, const QString& item) override {
        QComboBox* c = box(b);
        c->addItem(item);
        c->setCurrentIndex(-1);
    }
    void setEnabled(Box b, bool on) override { box(b)->setEnabled(on); }
    bool labelsEnabled() const override { return m_f.lbl[1]->isEnabled(); }
    void setLabelsEnabled(bool on) override {
        for (int i : {1, 3, 19, 20, 21}) m_f.lbl[size_t(i)]->setEnabled(on);
    }
    void setClassBoxRed(bool red) override { setBackColor(m_f.cmbclass, red ? QColor(Qt::red) : QColor(Qt::white)); }

private:
    QComboBox* box(Box b) const {
        QComboBox* boxes[] = {m_f.cmbclass, m_f.cmbsub, m_f.cmbuno, m_f.cmbmenu, m_f.cmbpno};
        return boxes[b];
    }
    f1311orj& m_f;
};

QComboBox* combo(QWidget* parent, const char* name, ComboKind kind = ComboKind::List) {
    QComboBox* c = makeCombo(parent, QLatin1String(name), kind);
    c->setFont(QFont(QStringLiteral("Times New Roman"), 10));
    return c;
}

bool isAddRemove(const QString& text) { return trimBlanks(text) == QLatin1String("Add/Remove"); }
} // namespace

// --- the window -------------------------------------------------------------------------

f1311orj::f1311orj(AppContext& ctx)
    : m_ctx(ctx), m_grid(std::make_unique<GridOf>(*this)),
      m_selectors(std::make_unique<SelectorsOf>(*this)) {
    setObjectName(QStringLiteral("f1311orj"));
    setWindowTitle(QStringLiteral("TAVRIN TIME TABLE"));
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);

    const QString captions[27] = {
        "TAVRIN DAILY TIME TABLE", "Class:", "Status:", "Subject:", " Date:", "Time", "Class", "Subject",
        "Lesson", "Menu", "Q.No", "Dur", "Time", "Class", "Subject", "Lesson", "Menu", "Q.No", "Dur",
        "Lessons:", "Menu:", "Questions:", "Sta", "Sta", "AC", "AC", "Class:"};
    for (int i = 0; i < 27; ++i) {
        lbl[size_t(i)] = makeLabel(body, controlName("lbl", i), captions[i]);
    }
    lbl[0]->setAlignment(Qt::AlignCenter);
    QFont title = lbl[0]->font();
    title.setPointSize(18);
    title.setBold(true);
    lbl[0]->setFont(title);
    for (int i : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23, 24, 25}) {
        QFont f = lbl[size_t(i)]->font();
        f.setBold(true);
        lbl[size_t(i)]->setFont(f);
    }

    cmbclass1 = combo(body, "cmbclass1");
    cmbdno = combo(body, "cmbdno", ComboKind::Editable);
    cmbauto = combo(body, "cmbauto", ComboKind::Editable);
    cmbauto->setFont(QFont(QStringLiteral("Times New Roman"), 11));
    cmbclass = combo(body, "cmbclass");
    cmbsub = combo(body, "cmbsub");
    cmbuno = combo(body, "cmbuno");
    cmbmenu = combo(body, "cmbmenu");
    cmbpno = combo(body, "cmbpno");
    txttitle = textBox(body, QStringLiteral("txttitle"), QStringLiteral("Additional Info:"));
    txttime = textBox(body, QStringLiteral("txttime"), QStringLiteral("00:00"));
    txttitle->setAccessibleName(QStringLiteral("Additional Info"));
    // The box takes no more than the day's info field keeps, so nothing typed is cut on Save.
    txttitle->setMaxLength(DayRecord::wDayInfo);
    // The running clock, named apart from the periods' Time cells; it takes no keys, so the Tab
    // round passes it by.
    txttime->setAccessibleName(QStringLiteral("Clock"));
    txttime->setReadOnly(true);
    txttime->setFocusPolicy(Qt::NoFocus);
    txttime->setAlignment(Qt::AlignCenter);
    QFont clockFont = txttime->font();
    clockFont.setPointSizeF(clockFont.pointSizeF() * 0.85);
    txttime->setFont(clockFont);
    // The cells are narrow: a smaller face shows more of a class or subject name.
    QFont cellFont = font();
    cellFont.setPointSizeF(cellFont.pointSizeF() * 0.85);
    for (int c = 1; c <= 9; ++c) {
        for (int k = 1; k <= 50; ++k) {
            QLineEdit* t = textBox(body, controlName(qPrintable(QStringLiteral("txt%1").arg(c)), k));
            t->setFont(cellFont);
            txt[size_t(c)][size_t(k)] = t;
        }
    }
    // The grid is one stop of Tab; the arrow keys go from cell to cell inside it.
    for (int c = 1; c <= 9; ++c) {
        for (int k = 1; k <= 50; ++k) {
            QLineEdit* cell = txt[size_t(c)][size_t(k)];
            m_cellOf.insert(cell, {c, k});
            cell->setFocusPolicy(Qt::ClickFocus);
            cell->installEventFilter(this);
        }
    }
    makeTabStop(txt[1][1]);
    // What a screen reader says for the lists and cells, which have no caption of their own.
    const std::pair<QComboBox*, const char*> lists[] = {
        {cmbclass1, "Table class"},    {cmbdno, "Date"},               {cmbauto, "Status"},
        {cmbclass, "Question class"}, {cmbsub, "Question subject"},   {cmbuno, "Question lesson"},
        {cmbmenu, "Question menu"},   {cmbpno, "Question number"}};
    for (const auto& [c, name] : lists) c->setAccessibleName(QLatin1String(name));
    const char* const columns[] = {"", "Time", "Class", "Subject", "Lesson", "Menu", "Q.No", "Dur", "Sta", "AC"};
    for (int c = 1; c <= 9; ++c)
        for (int k = 1; k <= 50; ++k)
            txt[size_t(c)][size_t(k)]->setAccessibleName(QStringLiteral("Period %1 %2").arg(k).arg(QLatin1String(columns[c])));
    vsc = new QScrollBar(Qt::Vertical, body);
    vsc->setObjectName(QStringLiteral("vsc"));
    keepToParentBottom(vsc);
    scrollWithBar(body, vsc, kTwipsPerPixel);
    vsc->setRange(0, 32000);
    vsc->setSingleStep(100);
    vsc->setPageStep(2000);
    Timernow = new QTimer(this);
    Timernow->setObjectName(QStringLiteral("Timernow"));
    Timernow->setInterval(600);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    mnupno = menuAction(file, QStringLiteral("mnupno"), QStringLiteral("&Open Page"));
    mnusave = menuAction(file, QStringLiteral("mnusave"), QStringLiteral("&Save"));
    mnucnp[1] = menuAction(file, controlName("mnucnp", 1), QStringLiteral("&Copy"));
    mnucnp[2] = menuAction(file, controlName("mnucnp", 2), QStringLiteral("&Paste"));
    mnuback = menuAction(file, QStringLiteral("mnuback"), QStringLiteral("&Back"));
    mnuupload = makeAction(this, QStringLiteral("mnuupload"), QStringLiteral("&NewData"));
    mnutime = makeAction(this, QStringLiteral("mnutime"), QStringLiteral("&Time"));
    mnuhelp = makeAction(this, QStringLiteral("mnuhelp"), QStringLiteral("&Help"));
    for (QAction* a : {mnuupload, mnutime, mnuhelp}) menuBar()->addAction(a);

    // A table class or a date is read into the grid (asked about first) when chosen, not while the
    // arrow keys pass over it.
    onChosen(cmbclass1, [this] { cmbclass1_Click(); });
    onChosen(cmbdno, [this] { cmbdno_Click(); });
    // A typed date is one of the list's 366 or refused at Enter: it never becomes an entry of its
    // own (a day the file does not hold). A click into the box selects its date, so that what is
    // typed replaces it.
    cmbdno->setInsertPolicy(QComboBox::NoInsert);
    connect(cmbdno->lineEdit(), &QLineEdit::returnPressed, this, &f1311orj::dateTyped);
    cmbdno->installEventFilter(this);
    cmbdno->lineEdit()->installEventFilter(this);
    // The period's class goes into the grid, and a question number writes the period, when chosen;
    // a subject lists its lessons as it is stepped onto, its "Add/Remove" opening the list editor
    // only when chosen; a lesson and a menu only list what is under them.
    onChosen(cmbclass, [this] { cmbclass_Click(); });
    onEntry(cmbsub, [this](ListEntry how) { cmbsub_Click(how); }, isAddRemove);
    connect(cmbuno, &QComboBox::activated, this, &f1311orj::cmbuno_Click);
    connect(cmbmenu, &QComboBox::activated, this, &f1311orj::cmbmenu_Click);
    onChosen(cmbpno, [this] { cmbpno_Click(); });
    connect(mnupno, &QAction::triggered, this, &f1311orj::mnupno_Click);
    connect(mnusave, &QAction::triggered, this, &f1311orj::mnusave_Click);
    connect(mnucnp[1], &QAction::triggered, this, [this] { mnucnp_Click(1); });
    connect(mnucnp[2], &QAction::triggered, this, [this] { mnucnp_Click(2); });
    connect(mnuback, &QAction::triggered, this, &f1311orj::mnuback_Click);
    connect(mnuupload, &QAction::triggered, this, &f1311orj::mnuupload_Click);
    connect(mnutime, &QAction::triggered, this, &f1311orj::mnutime_Click);
    connect(mnuhelp, &QAction::triggered, this, &f1311orj::mnuhelp_Click);
    connect(Timernow, &QTimer::timeout, this, &f1311orj::Timernow_Timer);
    connect(vsc, &QScrollBar::valueChanged, this, &f1311orj::vsc_Change);

    Form_Load();
}

f1311orj::~f1311orj() = default;

TimeTableGrid& f1311orj::grid() const { return *m_grid; }
SlotSelectors& f1311orj::selectors() const { return *m_selectors; }

void f1311orj::layOut() {
    TimeTableHeights h;
    h.combo = cmbclass1->sizeHint().height() * kTwipsPerPixel;
    h.status = cmbauto->sizeHint().height() * kTwipsPerPixel;
    {
        // What a line box keeps of its width for frame and margins, then the code's own width.
        QLineEdit* ac = txt[9][1];
        QStyleOptionFrame opt;
        opt.initFrom(ac);
        opt.rect = QRect(0, 0, 200, 40);
        opt.lineWidth = ac->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, ac);
        const QRect room = ac->style()->subElementRect(QStyle::SE_LineEditContents, &opt, ac).marginsRemoved(ac->textMargins());
        const int chrome = opt.rect.width() - room.width() + 2 * 2;  // and the box's own margin each side
        h.code = (ac->fontMetrics().horizontalAdvance(LongestPageCode()) + chrome + 1) * kTwipsPerPixel;
        int caption = 0;
        for (int i : {6, 7, 8, 9}) caption = qMax(caption, lbl[size_t(i)]->fontMetrics().horizontalAdvance(lbl[size_t(i)]->text()));
        h.heading = (caption + 1) * kTwipsPerPixel;
    }
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const TimeTableLayout l = LayoutTimeTableForm(sm, screenTwips(), h, vsc->value());
    if (!isVisible()) placeWindowTwips(this, l.window);
    placeTwips(vsc, l.vsc);
    for (int i = 0; i < 27; ++i) placeTwips(lbl[size_t(i)], l.lbl[size_t(i)]);
    placeTwips(txttitle, l.txttitle);
    placeTwips(txttime, l.txttime);
    const std::pair<QComboBox*, plat::TwipsRect> combos[] = {
        {cmbclass1, l.cmbclass1}, {cmbdno, l.cmbdno}, {cmbauto, l.cmbauto}, {cmbclass, l.cmbclass},
        {cmbsub, l.cmbsub},       {cmbuno, l.cmbuno}, {cmbmenu, l.cmbmenu}, {cmbpno, l.cmbpno}};
    for (const auto& [c, r] : combos) placeTwips(c, r);
    for (int c = 1; c <= 9; ++c) {
        for (int k = 1; k <= 50; ++k) {
            placeTwips(txt[size_t(c)][size_t(k)], l.txt[size_t(c)][size_t(k)]);
            txt[size_t(c)][size_t(k)]->setMaxLength(TimeTableCellLimit(c));
        }
    }
    for (int k = 1; k <= 50; ++k) txt[1][size_t(k)]->setReadOnly(true);
    for (int c = 1; c <= kColumns; ++c) lbl[size_t(kRightHeading[c])]->setHidden(l.oneBlock);
    vsc->raise();
}

void f1311orj::Form_Load() {
    Trapped("1311:03", trap::message(), [&]() -> int16_t {
        layOut();
        lbl[24]->show();
        lbl[25]->show();
        for (int k = 1; k <= 50; ++k) txt[9][size_t(k)]->show();
        LoadSlotClassCombo(m_ctx.fileList(), m_ctx.fileAidTable(), [this](const QString& item) { selectors().addItem(SlotSelectors::Class, item); });
        LoadTableClassCombo(m_ctx.fileList(), m_ctx.fileAidTable(), [this](const QString& item) {
            cmbclass1->addItem(item);
            cmbclass1->setCurrentIndex(-1);
        });
        cmbauto->addItems({QStringLiteral("Y"), QStringLiteral("N")});
        cmbauto->setEditText(QString());
        setDayNo(1);
        const int today = TodayDayNo();
        for (int day = 1; day <= DayRecord::kDays; ++day) {
            QString date;
            DayToDate(day, date);
            cmbdno->addItem(trimBlanks(date));
            if (day == today) setDayNo(day);
        }
        cmbdno->setEditText(QString());
        mnucnp[2]->setEnabled(false);
        ResetTimeTable(m_ctx.fileList(), m_ctx.fileAidTable(), selectors(), grid());
        cmbdno->setEnabled(false);
        cmbauto->setEnabled(false);
        // The clock shows the time from the start, not after its first period.
        Timernow_Timer();
        Timernow->start();
        return 0;
    });
}

// The day the editor works on; the date box's tool tip shows its number.
void f1311orj::setDayNo(int day) {
    m_dayNo = day;
    cmbdno->setToolTip(QString::number(day));
}

// The chosen class's day is shown, or the boxes name the day on show again: a class whose table is
// not there and not made, or can't be read, never stands over another class's day.
void f1311orj::cmbclass1_Click() {
    if (!offerSave()) return;
    if (!showChosenClass()) {
        nameDayOnShow();
        return;
    }
    cmbdno->setEnabled(true);
    cmbauto->setEnabled(true);
}

bool f1311orj::showChosenClass() {
    int day = m_dayNo;
    FileInfo fi;
    TimeTableFile(cmbclass1->currentText(), fi);
    if (trimBlanks(fi.FullPath).isEmpty()) return false;  // no class record to name a file by
    const QString where = QStringLiteral("( ") + trimBlanks(fi.FullPath) + QStringLiteral(" )");
    if (FileMissing(fi.FullPath)) {
        if (!askYesNo(QStringLiteral("Tavrin Table Not Found.Do You Make New Table?") + where)) return false;
        // Another copy may have made the table, and saved days into it, while the question was up:
        // its table is shown, never made anew over it.
        if (FileMissing(fi.FullPath)) {
            if (CreateTimeTableFile(fi) != 0) return false;
            say(QStringLiteral("New Table Is Ready"));
        }
    }
    if (day < 1 || day > DayRecord::kDays) day = 1;
    return showDay(fi, day);
}

// A switch refused or failed: the Table class and Date boxes name the class and day the grid
// shows again (none before a day is shown), and Save writes that day.
void f1311orj::nameDayOnShow() {
    cmbclass1->setCurrentIndex(m_shownClass);
    if (m_shownDay < 1) return;
    cmbdno->setCurrentIndex(m_shownDay - 1);
    setDayNo(m_shownDay);
}

int f1311orj::typedDay() const { return cmbdno->findText(trimBlanks(cmbdno->currentText()), Qt::MatchFixedString) + 1; }

QString f1311orj::notADate() const {
    return u'"' + trimBlanks(cmbdno->currentText()) + QStringLiteral("\" Is Not A Date: Type A Date Of The List, As 3-June");
}

// Enter in the Date box after a date of the list has been taken by the box itself (cmbdno_Click).
void f1311orj::dateTyped() {
    if (typedDay() >= 1) return;
    say(notADate());
    cmbdno->setCurrentIndex(m_dayNo - 1);
    cmbdno->lineEdit()->selectAll();
}

void f1311orj::cmbdno_Click() {
    if (!offerSave()) return;
    FileInfo fi;
    if (TimeTableFile(cmbclass1->currentText(), fi) != 0 || FileMissing(fi.FullPath) || !showDay(fi, cmbdno->currentIndex() + 1))
        nameDayOnShow();
}

// The stored day into the grid, the boxes naming it; a day that cannot be read leaves the grid,
// the boxes and the day Save writes as they were.
bool f1311orj::showDay(const FileInfo& fi, int day) {
    DayRecord d;
    d.DayNo = int16_t(day);
    if (ReadDayPage(m_ctx.fileList(), fi, d, &m_dayAsShown) != 0) return false;
    showDayRecord(d);
    setDayNo(day);
    cmbdno->setCurrentIndex(day - 1);
    markShown();
    return true;
}

void f1311orj::showDayRecord(const DayRecord& d) {
    const plat::SaidOnce naming(m_namingSaid);
    ShowDayRecord(m_ctx.fileList(), m_ctx.fileAidTable(), d, grid());
}

QStringList f1311orj::gridTexts() const {
    // Blanks at a text's end are its field's padding once stored, so they change nothing: the
    // slot class's text written over the same class's Class cell is no edit.
    const auto stored = [](QString t) {
        while (t.endsWith(u' ')) t.chop(1);
        return t;
    };
    QStringList texts{stored(txttitle->text()), stored(cmbauto->currentText())};
    for (int c = 1; c <= 9; ++c)
        for (int k = 1; k <= 50; ++k) texts << stored(txt[size_t(c)][size_t(k)]->text());
    return texts;
}

void f1311orj::markShown() {
    m_shownClass = cmbclass1->currentIndex();
    m_shownDay = m_dayNo;
    m_shownTexts = gridTexts();
}

bool f1311orj::hasUnsavedDay() const { return m_shownTexts && *m_shownTexts != gridTexts(); }

// Before the grid is left (closed, or another class, day or page read into it): Yes saves the
// day shown, No lets the edits go with it, Cancel stays. The boxes show the day asked about while
// the question is open, and what was chosen again afterwards; a switch then refused keeps the
// edits on show, still unsaved. False to stay.
bool f1311orj::offerSave() {
    if (!hasUnsavedDay()) return true;
    const int chosenClass = cmbclass1->currentIndex(), chosenDay = cmbdno->currentIndex();
    const int chosenDayNo = m_dayNo;
    nameDayOnShow();
    QString cls = cmbclass1->currentText();
    DropLastTwo(cls);
    // Named as written: the date and the class whose table it goes to.
    const QString question = QStringLiteral("Do You Want To Save %1 Of %2?").arg(trimBlanks(cmbdno->currentText()), trimBlanks(cls));
    switch (askSave(question)) {
    case SaveChoice::Cancel: return false;
    case SaveChoice::Save:
        if (saveDay() != 0) return false;  // its message said why; the edits stay
        break;
    case SaveChoice::Discard: break;
    }
    cmbclass1->setCurrentIndex(chosenClass);
    cmbdno->setCurrentIndex(chosenDay);
    setDayNo(chosenDayNo);
    return true;
}

void f1311orj::closeEvent(QCloseEvent* e) {
    if (!m_closed && !offerSave()) {
        e->ignore();
        return;
    }
    m_closed = true;
    Timernow->stop();
    e->accept();
}

void f1311orj::cmbclass_Click() {
    for (QComboBox* c : {cmbsub, cmbuno, cmbmenu, cmbpno}) {
        c->clear();
        c->setEnabled(false);
    }
    if (trimBlanks(cmbclass->currentText()) != trimBlanks(cmbclass1->currentText())) {
        say(QStringLiteral("Classes Are Different"));
        // Refused: no class chosen for a slot, so the box names none over the table class's day.
        cmbclass->setCurrentIndex(-1);
        return;
    }
    const int n = m_classRow;
    if (n >= 1 && n <= 50) {
        QString cls = cmbclass->currentText();
        DropLastTwo(cls);
        grid().setCell(2, n, cls);
    }
    cmbsub->setEnabled(true);
    LoadSubjectCombo(m_ctx.fileList(), m_ctx.fileAidTable(), cmbclass->currentText(), [this](const QString& item) {
        selectors().addItem(SlotSelectors::Subject, item);
    });
}

void f1311orj::cmbsub_Click(ListEntry how) {
    for (QComboBox* c : {cmbuno, cmbmenu, cmbpno}) {
        c->clear();
        c->setEnabled(false);
    }
    if (isAddRemove(cmbsub->currentText())) {
        if (how == ListEntry::Chosen) Forms::showOver<f1214sub>(*this, m_ctx);
        return;
    }
    cmbuno->setEnabled(true);
    LoadLessonCombo(m_ctx.fileList(), m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(),
                    [this](const QString& item) { selectors().addItem(SlotSelectors::Lesson, item); });
}

void f1311orj::cmbuno_Click() {
    for (QComboBox* c : {cmbmenu, cmbpno}) {
        c->clear();
        c->setEnabled(false);
    }
    if (isAddRemove(cmbuno->currentText())) return;
    cmbmenu->setEnabled(true);
    LoadMenuCombo(m_ctx.fileList(), m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), cmbuno->currentText(),
                  [this](const QString& item) { selectors().addItem(SlotSelectors::Menu, item); });
}

void f1311orj::cmbmenu_Click() {
    cmbpno->clear();
    cmbpno->setEnabled(false);
    // The page on the e-books form is no longer the one chosen here.
    m_ctx.requestBookRowsCleared();
    SelectionRecord s;
    GetTimeTableSelection(s, selectors());
    cmbpno->setEnabled(true);
    LoadPageCombo(m_ctx.fileList(), m_ctx.fileAidTable(), s, selectors(),
                  [this](const QString& item) { selectors().addItem(SlotSelectors::Question, item); });
}

void f1311orj::cmbpno_Click() {
    Trapped("1311:07", trap::box(QStringLiteral("QuestionNumberNotResponding")), [&]() -> int16_t {
        int free = 0;
        for (int k = 1; k <= 50 && !free; ++k)
            if (trimBlanks(txt[1][size_t(k)]->text()) == QLatin1String("AVAILBL")) free = k;
        if (!free) {
            say(QStringLiteral("AVAILBL Time Not Found"));
            return 0;
        }
        const std::optional<int32_t> q = toInt32(Val(cmbpno->currentText()));
        if (!q) fail();
        SelectionRecord s;
        if (GetTimeTableSelection(s, selectors()) != 0) return 1;
        QString code;
        if (MakePageCode(s, *q, code) != 0) fail();
        FillPeriodRow(free, code, selectors(), grid());
        return 0;
    });
}

void f1311orj::txt1_Click(int k) {
    QLineEdit* cell = txt[1].at(size_t(k));
    QString time = cell->text();
    if (trimBlanks(time).isEmpty()) {
        cell->setText(QStringLiteral("AVAILBL"));
    } else if (AskPeriodTime(time) == 0 && CheckPeriodTime(time) == 0) {
        cell->setText(trimBlanks(time));
    }
    cell->setFocus();
}

void f1311orj::makeTabStop(QLineEdit* cell) {
    if (cell == m_tabStop) return;
    if (m_tabStop) m_tabStop->setFocusPolicy(Qt::ClickFocus);
    m_tabStop = cell;
    cell->setFocusPolicy(Qt::StrongFocus);
}

bool f1311orj::arrowKey(QLineEdit* cell, const QKeyEvent* key) {
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const QString text = cell->text();
    CellCaret caret;
    caret.wholeSelected = !text.isEmpty() && cell->selectedText() == text;
    const bool noSelection = !cell->hasSelectedText();
    caret.atStart = noSelection && cell->cursorPosition() == 0;
    caret.atEnd = noSelection && cell->cursorPosition() == text.size();
    const std::optional<TimeTableCell> to = TimeTableArrowStep(m_cellOf.value(cell), key->key(), caret);
    if (!to) {
        // Up and Down at the grid's ends stay on the cell.
        return key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    }
    QLineEdit* next = txt[size_t(to->column)][size_t(to->period)];
    next->setFocus(Qt::TabFocusReason);  // its text selected whole, as Tab leaves it
    next->selectAll();
    return true;
}

bool f1311orj::eventFilter(QObject* watched, QEvent* e) {
    // Tab selects the date itself; a click does too, unless it dragged over a part or opened the list.
    if ((watched == cmbdno || watched == cmbdno->lineEdit()) && e->type() == QEvent::MouseButtonRelease &&
        !cmbdno->lineEdit()->hasSelectedText() && !cmbdno->view()->isVisible())
        cmbdno->lineEdit()->selectAll();
    if (e->type() == QEvent::FocusIn && m_cellOf.contains(watched)) makeTabStop(static_cast<QLineEdit*>(watched));
    const auto* key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e) : nullptr;
    if (key && m_cellOf.contains(watched) && arrowKey(static_cast<QLineEdit*>(watched), key)) return true;
    // A click, or Enter or Space on a Time cell that has the keys, asks for the period's time.
    const bool pressed = key && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                         (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
    if (e->type() == QEvent::MouseButtonRelease || pressed) {
        for (int k = 1; k <= 50; ++k) {
            if (watched == txt[1][size_t(k)]) {
                txt1_Click(k);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void f1311orj::mnupno_Click() {
    // The class and day the boxes have chosen, not those the keys only passed over.
    showChosen(cmbclass1);
    showChosen(cmbdno);
    if (!offerSave()) return;
    const int16_t opened = Trapped("1311:04", trap::message(), [&]() -> int16_t {
        FileInfo fi;
        if (TimeTableFile(cmbclass1->currentText(), fi) != 0) return 1;
        return showDay(fi, cmbdno->currentIndex() + 1) ? 0 : 1;
    });
    if (opened != 0) nameDayOnShow();
}

void f1311orj::mnusave_Click() { saveDay(); }

int16_t f1311orj::saveDay() {
    return Trapped("1311:05", trap::message(), [&]() -> int16_t {
        MessagePopup* popup = services().popup.get();
        auto notice = [popup](const char* text) {
            if (popup) popup->show(QLatin1String(text));
        };
        // The day goes to the class and date chosen, not to those the keys only passed over.
        showChosen(cmbclass1);
        showChosen(cmbdno);
        if (trimBlanks(cmbclass1->currentText()).isEmpty()) {
            notice("Enter Class");
            return 1;
        }
        if (trimBlanks(cmbdno->currentText()).isEmpty()) {
            notice("Enter Date");
            return 1;
        }
        // The day written is the day on show: a date typed and not taken by Enter names another.
        if (const int typed = typedDay(); typed != m_dayNo) {
            QString shown;
            DayToDate(m_dayNo, shown);
            say(QStringLiteral("Not Saved: ") +
                (typed < 1 ? notADate()
                           : QStringLiteral("The Day On Show Is ") + shown + QStringLiteral(", Not ") + trimBlanks(cmbdno->currentText()) +
                                 QStringLiteral(": Press Enter In The Date Box To Open It")));
            return 1;
        }
        FileInfo fi;
        if (TimeTableFile(cmbclass1->currentText(), fi) != 0) return 1;
        DayRecord d;
        d.DayNo = int16_t(m_dayNo);
        // The bytes shown are those of the class's day last shown, and of no other.
        if (cmbclass1->currentIndex() != m_shownClass) m_dayAsShown = {};
        QString why;
        // Period by period: what another copy changed in periods left as shown is kept, and only a
        // period (or the day's status, info or date) both changed is asked about, by its name.
        ComparedParts parts;
        const auto writeMine = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
            parts.chosen = chosen;
            const ShownSave s = SaveDayRecord(fi, d, grid(), &m_dayAsShown, false, &why, &parts);
            found = parts.found;
            return s;
        };
        const ShownSave saved = saveEntriesOverAnother(writeMine, [&] { showDay(fi, m_dayNo); });
        if (saved == ShownSave::TheirsShown) return 0;
        // The day as written, the other copy's periods in it.
        if (saved == ShownSave::Saved && parts.theirsTaken) showDayRecord(d);
        if (saved != ShownSave::Saved) {
            // The day stays on show as edited, and unsaved.
            if (!why.isEmpty()) say(QStringLiteral("Not Saved: ") + why);
            return 1;
        }
        // Stored as entered; the teacher learns that the day will not run in row order.
        if (const QString warning = TimeOrderWarning(grid()); !warning.isEmpty()) say(warning);
        markShown();
        notice("saved");
        return 0;
    });
}

void f1311orj::mnucnp_Click(int index) {
    Trapped("1311:04", trap::message(), [&]() -> int16_t {
        if (index == 1) {
            for (int c = 1; c <= 9; ++c)
                for (int k = 1; k <= 50; ++k) DayCopyBuffer[size_t((c - 1) * 50 + (k - 1))] = txt[size_t(c)][size_t(k)]->text();
            mnucnp[2]->setEnabled(true);
        } else if (index == 2) {
            ClearTimeTableGrid(grid());
            for (int c = 1; c <= 9; ++c)
                for (int k = 1; k <= 50; ++k) grid().setCell(c, k, DayCopyBuffer[size_t((c - 1) * 50 + (k - 1))]);
            mnucnp[2]->setEnabled(false);
        }
        return 0;
    });
}

void f1311orj::mnuback_Click() {
    // Its close stops the clock, or keeps the editor open for an unsaved day.
    if (!Forms::unload(this)) return;
    m_ctx.request(AppContext::Application::Teaching);
}

void f1311orj::mnuupload_Click() {
    say(QStringLiteral("If Time AVAILBL Then Select Class,Subject,Lesson,Menu,Question "));
    ResetTimeTable(m_ctx.fileList(), m_ctx.fileAidTable(), selectors(), grid());
}

void f1311orj::mnutime_Click() { txttime->setHidden(!txttime->isHidden()); }

void f1311orj::mnuhelp_Click() { m_ctx.requestViewer(*this, AppContext::Viewer::FormatsHelp); }

void f1311orj::Timernow_Timer() {
    const QDateTime t = now();
    txttime->setText(formatDate(t.date()) + u' ' + QLocale::c().toString(t.time(), QStringLiteral("hh:mm:ss AP")));
    txttime->setCursorPosition(0);
}

void f1311orj::vsc_Change() {
    Trapped("1311:06", trap::message(), [&]() -> int16_t {
        layOut();
        return 0;
    });
}

void InstallTimeTables(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx, [&ctx](AppContext::Application a) {
        if (a == AppContext::Application::TimeTable) Forms::show<f1311orj>(ctx);
    });
}
