/*
 * Builds and runs a scrolling grid of count boxes, 25 columns by 53 rows, with a check box for
 * each row and a header for each column. The constructor makes the controls and then calls
 * Form_Load, which colours, sizes and places them from a computed layout. Counts come in through
 * the QuestionBankGrid adapter; captions come through setRowCaption and setLessonHeader, which
 * also renew the accessible names. Scrolling alters the stored layout and places the controls
 * again. The m_closing flag is shared by the click handlers, so that ticks arriving after a pick
 * or a close do nothing.
 */
#include "f1201act.h"

#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QMenuBar>

using namespace plat;

namespace {
const QColor kLilac(0xC0, 0xC0, 0xFF), kPink(0xFF, 0xC0, 0xFF), kPeach(0xFF, 0xE0, 0xC0);

// Lets counting code reach the boxes by column and row without knowing the window. It keeps a bare
// reference to the form, which owns it through m_grid. Columns start at 1: slot 0 of txt passes
// the at() check but holds null pointers, so it must not be asked for.
class GridOf : public QuestionBankGrid {
public:
    explicit GridOf(f1201act& f) : m_f(f) {}
    QString cell(int column, int row) const override { return m_f.txt.at(size_t(column)).at(size_t(row))->text(); }
    void setCell(int column, int row, const QString& text) override {
        QLineEdit* box = m_f.txt.at(size_t(column)).at(size_t(row));
        box->setText(text);
        // A menu whose question index could not be counted stands out, and says why when pointed at
        // (a screen reader reads it with the cell).
        const bool notCounted = text == QLatin1String(kBankCellNotCounted);
        setForeColor(box, notCounted ? QColor(Qt::red) : QColor(Qt::black));
        box->setToolTip(notCounted ? QStringLiteral("Damaged: its question index could not be counted") : QString());
        // setText leaves the cursor at the end; moving it to the start shows a long text from its
        // first character.
        box->setCursorPosition(0);
    }
    void setRowCaption(int row, const QString& caption) override { m_f.setRowCaption(row, caption); }
    void setGrandTotal(const QString& text) override { m_f.txtgtot->setText(text); }

private:
    f1201act& m_f;
};

QLineEdit* countBox(QWidget* parent, const QString& name) {
    QLineEdit* t = textBox(parent, name);
    t->setMaxLength(15);
    t->setAlignment(Qt::AlignCenter);
    t->setFrame(false);
    return t;
}
} // namespace

// The adapter only stores the reference at this point, so it can be made before the controls; its
// cells may be used once the boxes below exist.
f1201act::f1201act() : m_grid(std::make_unique<GridOf>(*this)) {
    setObjectName(QStringLiteral("f1201act"));
    setWindowTitle(QStringLiteral("QUESTION BANK"));
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    setAttribute(Qt::WA_DeleteOnClose, false);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(this, kLilac);
    setBackColor(body, kLilac);

    for (int i = 0; i <= 52; ++i) {
        chk1[size_t(i)] = new QCheckBox(i == 0 ? QStringLiteral("Menu") : QString(), body);
        chk1[size_t(i)]->setObjectName(controlName("chk1", i));
    }
    setBackColor(chk1[0], kLilac);
    for (int i = 0; i <= 26; ++i) {
        lbl[size_t(i)] = new QLabel(body);
        lbl[size_t(i)]->setObjectName(controlName("lbl", i));
        lbl[size_t(i)]->setAlignment(Qt::AlignCenter);
        setBackColor(lbl[size_t(i)], kPeach);
        setForeColor(lbl[size_t(i)], QColor(Qt::red));
    }
    lbl[0]->setText(QStringLiteral("Grand Total:"));
    lbl[26]->setText(QStringLiteral("Totals:"));
    for (int i : {0, 26}) {
        QFont f = lbl[size_t(i)]->font();
        f.setBold(true);
        f.setPointSizeF(9.75);
        lbl[size_t(i)]->setFont(f);
    }
    // Column 0 stays null so that the index matches the names, txt1 to txt25.
    for (int c = 1; c <= 25; ++c)
        for (int r = 0; r <= 52; ++r)
            txt[size_t(c)][size_t(r)] = countBox(body, controlName(QStringLiteral("txt%1").arg(c).toLatin1(), r));
    txtgtot = countBox(body, QStringLiteral("txtgtot"));
    vsc = new QScrollBar(Qt::Vertical, body);
    vsc->setObjectName(QStringLiteral("vsc"));
    keepToParentBottom(vsc);
    scrollWithBar(body, vsc, kTwipsPerPixel);

    mnufile = makeAction(this, QStringLiteral("mnufile"), QStringLiteral("&File"));
    mnustotals = makeAction(this, QStringLiteral("mnustotals"), QStringLiteral("&SelectedTotals"));
    mnuallw = makeAction(this, QStringLiteral("mnuallw"), QStringLiteral("All Totals"));
    mnuclose = makeAction(this, QStringLiteral("mnuclose"), QStringLiteral("&Close"));
    mnuclr = makeAction(this, QStringLiteral("mnuclr"), QStringLiteral("&ClearSelections"));
    QMenu* file = menuBar()->addMenu(mnufile->text());
    mnufile->setMenu(file);
    file->addActions({mnustotals, mnuallw, mnuclose});
    menuBar()->addAction(mnuclr);

    // toggled also fires when code changes a box, so the loops that call setChecked reach
    // chk1_Click too, but only for boxes whose state really changes.
    for (int i = 0; i <= 52; ++i) connect(chk1[size_t(i)], &QCheckBox::toggled, this, [this, i] { chk1_Click(i); });
    connect(mnuclr, &QAction::triggered, this, &f1201act::mnuclr_Click);
    connect(mnuclose, &QAction::triggered, this, &f1201act::mnuclose_Click);
    connect(mnustotals, &QAction::triggered, this, &f1201act::mnustotals_Click);
    connect(mnuallw, &QAction::triggered, this, &f1201act::mnuallw_Click);
    connect(vsc, &QScrollBar::valueChanged, this, &f1201act::vsc_Change);
    plat::escGoesBack(this, mnuclose);

    // Comes last because it styles and places the controls made above, and because the scroll
    // range depends on the height of the filled menu bar.
    Form_Load();
}

f1201act::~f1201act() = default;

QuestionBankGrid& f1201act::grid() const { return *m_grid; }

void f1201act::Form_Load() {
    MessageRecord m;
    Trapped(m, "1201:01", trap::silent(), [&]() -> int16_t {
        for (int i = 1; i <= 52; ++i) {
            setBackColor(chk1[size_t(i)], kPink);
            setFontSize(chk1[size_t(i)], 11);
            chk1[size_t(i)]->setText(QString());
        }
        for (int i = 1; i <= 25; ++i) lbl[size_t(i)]->setText(QString());
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        m_layout = LayoutQuestionBank(sm, screenTwips());
        placeWindowTwips(this, m_layout.window);  // as large as the screen: kept inside it, frame and all
        placeTwips(vsc, m_layout.vsc);
        for (int i = 0; i <= 52; ++i) setFontSize(chk1[size_t(i)], 10);
        for (int i = 1; i <= 26; ++i) setFontSize(lbl[size_t(i)], 10);
        for (int c = 1; c <= 25; ++c) {
            // The constructor made every header peach, so only a pink column repaints its label;
            // its 53 boxes take the band colour in both cases.
            const QColor band = PeachBankColumn(c) ? kPeach : kPink;
            if (!PeachBankColumn(c)) setBackColor(lbl[size_t(c)], band);
            for (int r = 0; r <= 52; ++r) {
                setFontSize(txt[size_t(c)][size_t(r)], 10);
                setBackColor(txt[size_t(c)][size_t(r)], band);
            }
        }
        setBackColor(lbl[26], kPink);
        setBackColor(lbl[0], kPink);
        placeRows();
        updateScrollRange();
        return 0;
    });
    // These loops stand outside the trapped body, so they run whatever status it returned. The
    // headers are still blank here, so the boxes of column 7 are named "Lesson 7" until
    // setLessonHeader gives a caption.
    for (int c = 1; c <= 25; ++c) nameColumn(c);
    for (int r = 1; r <= 52; ++r) nameAfter(chk1[size_t(r)], rowName(r));
    nameAfter(txtgtot, lbl[0]->text());
}

// The caption has to be set first, because nameRow reads it back from the check box. A row above
// 52 makes at() throw.
void f1201act::setRowCaption(int row, const QString& caption) {
    chk1.at(size_t(row))->setText(caption);
    nameRow(row);
}

// The tip is kept in m_lessonTips as well as on the label, since chk1_Click hands the tip of
// column 1 to the menuPicked signal.
void f1201act::setLessonHeader(int column, const QString& caption, const QString& tip) {
    lbl.at(size_t(column))->setText(caption);
    lbl.at(size_t(column))->setToolTip(tip);
    m_lessonTips.at(size_t(column)) = tip;
    nameColumn(column);
}

// A row without a menu shows only its number ("19."); it is read as "Menu 19".
QString f1201act::rowName(int row) const {
    const QString caption = chk1.at(size_t(row))->text().trimmed();
    if (caption.isEmpty() || caption == QString::number(row) + u'.') return QStringLiteral("Menu %1").arg(row);
    return caption;
}

// A column is read by the lesson number on its header, or its place before the headers are written.
QString f1201act::lessonName(int column) const {
    const QString caption = lbl.at(size_t(column))->text().trimmed();
    return QStringLiteral("Lesson %1").arg(caption.isEmpty() ? QString::number(column) : caption);
}

// A count box is read as its column and row, "Lesson 2, 3. Nouns"; box 0 as "Lesson 2, Totals".
QString f1201act::cellName(int column, int row) const {
    return lessonName(column) + QStringLiteral(", ") + (row == 0 ? lbl[26]->text() : rowName(row));
}

void f1201act::nameRow(int row) {
    nameAfter(chk1.at(size_t(row)), rowName(row));
    for (int c = 1; c <= 25; ++c) nameAfter(txt[size_t(c)][size_t(row)], cellName(c, row));
}

void f1201act::nameColumn(int column) {
    for (int r = 0; r <= 52; ++r) nameAfter(txt[size_t(column)][size_t(r)], cellName(column, r));
}

// Moves the controls to where m_layout now has them, so m_layout must be up to date. The scroll
// bar keeps its place, but is raised because the boxes share its parent and could cover it.
void f1201act::placeRows() {
    for (int i = 0; i <= 52; ++i) placeTwips(chk1[size_t(i)], m_layout.chk1[size_t(i)]);
    for (int i = 0; i <= 26; ++i) placeTwips(lbl[size_t(i)], m_layout.lbl[size_t(i)]);
    for (int c = 1; c <= 25; ++c)
        for (int r = 0; r <= 52; ++r) placeTwips(txt[size_t(c)][size_t(r)], m_layout.txt[size_t(c)][size_t(r)]);
    placeTwips(txtgtot, m_layout.txtgtot);
    vsc->raise();
}

void f1201act::updateScrollRange() {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    // Pixels become twips, the unit the scroll maximum is worked out in: 600 pixels less a 20
    // pixel menu bar, at 15 twips each, would give 8700. The size hint is usable even before the
    // window has been laid out, which Form_Load needs.
    const double view = double(height() - menuBar()->sizeHint().height()) * kTwipsPerPixel;
    vsc->setRange(0, QuestionBankScrollMaximum(sm, view));
    // A click on the arrows moves one row, on the track a screenful less a row.
    vsc->setSingleStep(5 * sm.HeightUnit);
    // With a HeightUnit of 100 a row is 500, so a view of 8700 pages by 8200. In a view lower than
    // two rows the qMax keeps the step at one row, never zero or negative.
    vsc->setPageStep(qMax(5 * sm.HeightUnit, int(view) - 5 * sm.HeightUnit));
}

void f1201act::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // A taller view can lower the maximum below the bar's value; Qt then clamps the value and
    // emits valueChanged, so vsc_Change moves the rows.
    updateScrollRange();
}

void f1201act::vsc_Change() {
    MessageRecord m;
    Trapped(m, "1201:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        ScrollQuestionBank(m_layout, sm, vsc->value());
        placeRows();
        return 0;
    });
}

// Box 0 passes its state to the 52 rows, and each changed row comes back into this method. In
// picker mode the first of them picks its row and closes the bank, and m_closing then ends the
// loop.
void f1201act::chk1_Click(int index) {
    if (m_closing) return;
    if (index == 0) {
        const bool on = chk1[0]->isChecked();
        for (int i = 1; i <= 52 && !m_closing; ++i) chk1[size_t(i)]->setChecked(on);
        return;
    }
    if (!m_picking) return;
    // Both texts are read before the unload, and m_closing is set before it too, so toggles during
    // or after the closing are ignored.
    const QString tip = trimBlanks(m_lessonTips[1]), caption = trimBlanks(chk1[size_t(index)]->text());
    m_closing = true;
    Forms::unload(this);
    emit menuPicked(index, tip, caption);
}

void f1201act::mnuclr_Click() {
    // Unticking box 0 already clears the rows through chk1_Click; the loop covers rows ticked
    // while box 0 was clear. In picker mode a cleared row counts as a pick and closes the bank,
    // hence the test before the grid is emptied.
    for (QCheckBox* c : chk1) c->setChecked(false);
    if (m_closing) return;
    ClearQuestionBank(grid());
}

void f1201act::mnuclose_Click() {
    m_closing = true;
    Forms::unload(this);
}

// The per-row list these totals add up is not kept by this window; they stop as the bank
// always has, "All Totals" after ticking its rows.
void f1201act::mnustotals_Click() {}

void f1201act::mnuallw_Click() {
    for (int i = 1; i <= 18 && !m_closing; ++i) chk1[size_t(i)]->setChecked(true);
    // In picker mode the first row that changed has already closed the bank, so no message
    // follows.
    if (m_closing) return;
    MessageRecord m;
    m.MessageText = QStringLiteral("Total are not loaded");
    ShowMessage(m);
}
