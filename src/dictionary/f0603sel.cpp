/*
 * Shows a form with a count box for each letter and keeps a grand total in step with the ticked
 * lines. A tick runs chk1_Click, which has count fill the boxes through CountWordsByLetter, and
 * showTickedTotal then adds up the ticked lines into box 0. "All Totals" and Clear change many
 * ticks from code, so they take m_guard away from Open first and put it back at the end. The file
 * stamps that count keeps let countAgainWhatChanged recount just the ticked lines whose files have
 * changed since. The round buttons open the data viewer on one letter instead.
 */
#include "f0603sel.h"

#include "dictionary/diclayouts.h"
#include "dictionary/f1310dsp.h"
#include "dictionary/mdatapages.h"
#include "platform/seams.h"
#include "platform/ui/comingback.h"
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
// Blue is the high byte and red the low one, so 0x0000FF is red and 0xC0C000 is the teal #00C0C0.
constexpr int32_t kSelTeal = 0xC0C000, kSelWhite = 0xFFFFFF, kSelRed = 0x0000FF;

void setTimes(QWidget* w, double points) {
    setFontName(w, QStringLiteral("Times New Roman"));
    setFontSize(w, points);
}
} // namespace

f0603sel::f0603sel() {
    setObjectName(QStringLiteral("f0603sel"));
    setWindowTitle(QStringLiteral("TOTAL WORDS IN THE DICTIONARY"));
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setBackColor(body, kSelTeal);
    setCentralWidget(body);

    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(body);
        l->setObjectName(controlName("lblLabels", i));
        // The column headings stand over their count boxes; "Grand Total:" ends before its box.
        l->setAlignment(i == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        f.setPointSize(i == 1 ? 14 : 11);
        l->setFont(f);
        lblLabels[size_t(i)] = l;
    }
    lblLabels[0]->setText(QStringLiteral("Grand Total:"));
    // Slot 0 is the total and gets a box alone. Slot kOtherLetters gets a box and a tick but no
    // round button, because opt1 ends at index 26.
    for (int i = 0; i <= kOtherLetters; ++i) {
        auto* t = new QLineEdit(body);
        t->setObjectName(controlName("txtwcnt", i));
        t->setMaxLength(15);
        txtwcnt[size_t(i)] = t;
        if (i == 0) continue;
        // The capital and the small letter together, so i = 2 gives "Bb". opt1_Click later uses
        // this text as the viewer's title.
        const QString caption = i == kOtherLetters ? QStringLiteral("Others") : QString(QChar(u'A' + i - 1)) + QChar(u'a' + i - 1);
        auto* c = new QCheckBox(caption, body);
        c->setObjectName(controlName("chk1", i));
        connect(c, &QCheckBox::clicked, this, [this, i] { chk1_Click(i); });
        chk1[size_t(i)] = c;
        if (i == kOtherLetters) {
            c->setToolTip(QStringLiteral("Words beginning with a letter outside A to Z (\u00e9, \u00f1, 3, -)"));
            t->setAccessibleName(QStringLiteral("Words in other letters"));
            continue;
        }
        auto* o = roundButton(body, controlName("opt1", i));
        connect(o, &QRadioButton::clicked, this, [this, i] { opt1_Click(i); });
        opt1[size_t(i)] = o;
        // Read out by the letter their row counts.
        t->setAccessibleName(QStringLiteral("Words in %1").arg(c->text()));
        o->setAccessibleName(QStringLiteral("Show words in %1").arg(c->text()));
    }
    txtwcnt[0]->setAccessibleName(QStringLiteral("Grand Total"));
    chkall = new QCheckBox(QStringLiteral("All Totals"), body);
    chkall->setObjectName(QStringLiteral("chkall"));
    connect(chkall, &QCheckBox::clicked, this, &f0603sel::chkall_Click);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    mnuback = file->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    mnulow1 = menuBar()->addAction(QStringLiteral("Words"));
    mnulow1->setObjectName(QStringLiteral("mnulow1"));
    mnuclear = menuBar()->addAction(QStringLiteral("&Clear"));
    mnuclear->setObjectName(QStringLiteral("mnuclear"));
    connect(mnuback, &QAction::triggered, this, &f0603sel::mnuback_Click);
    plat::escGoesBack(this, mnuback);
    connect(mnulow1, &QAction::triggered, this, &f0603sel::mnulow1_Click);
    connect(mnuclear, &QAction::triggered, this, &f0603sel::mnuclear_Click);
    // Another copy of the suite may have added or removed words while the user was away.
    lookAgainWhenBack(this, [this] { countAgainWhatChanged(); });
    // Comes last because it places and colours the widgets made above.
    Form_Load();
}

void f0603sel::Form_Load() {
    Trapped("603:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const TotalWordsLayout L = LayoutTotalWordsForm(sm, screenTwips());
        placeWindowTwips(this, L.window);
        placeTwips(chkall, L.chkall);
        for (int i = 0; i < 4; ++i) placeTwips(lblLabels[size_t(i)], L.lblLabels[size_t(i)]);
        for (int i = 0; i <= kOtherLetters; ++i) {
            placeTwips(txtwcnt[size_t(i)], L.txtwcnt[size_t(i)]);
            if (i == 0) continue;
            placeTwips(chk1[size_t(i)], L.chk1[size_t(i)]);
            setFontSize(txtwcnt[size_t(i)], 12);
            // opt1 has no entry for "Others"; going on would read past the end of the array.
            if (i == kOtherLetters) continue;
            placeTwips(opt1[size_t(i)], L.opt1[size_t(i)]);
            setBackColor(opt1[size_t(i)], kSelTeal);
        }
        setFontSize(chkall, 12);
        setFontSize(txtwcnt[0], 12);
        lblLabels[1]->setText(QStringLiteral("LETTER WISE TOTAL WORDS"));
        lblLabels[2]->setText(QStringLiteral("Total Words"));
        lblLabels[3]->setText(QStringLiteral("Total Words"));
        for (int i = 1; i <= kOtherLetters; ++i) {
            setBackColor(chk1[size_t(i)], kSelWhite);
            setTimes(chk1[size_t(i)], 12);
            plat::setStyle(chk1[size_t(i)], 1, false);
        }
        setForeColor(chkall, kSelRed);
        setBackColor(chkall, kSelTeal);
        return 0;
    });
}

void f0603sel::count(int16_t letter, bool asked) {
    // Stamped before the count: a change made while it counts shows as a change.
    for (int i = letter == 0 ? 1 : letter; i <= (letter == 0 ? kOtherLetters : letter); ++i)
        m_countedFrom[size_t(i)] = CountedFiles(int16_t(i));
    std::array<QString, 28> counts;
    for (int i = 0; i <= kOtherLetters; ++i) counts[size_t(i)] = txtwcnt[size_t(i)]->text();
    // A null pointer in place of m_countOffers marks a count the user did not ask for.
    CountWordsByLetter(counts, letter, asked ? &m_countOffers : nullptr);
    // Every box is written back, whichever texts the call changed. setText also resets a box's
    // modified flag, which countAgainWhatChanged tests.
    for (int i = 0; i <= kOtherLetters; ++i) txtwcnt[size_t(i)]->setText(counts[size_t(i)]);
}

void f0603sel::chk1_Click(int n) {
    // A failure is said in the box, with its cause.
    Trapped("603:02", trap::box(QStringLiteral("error...")), [&]() -> int16_t {
        if (m_guard != ClickGuard::Open) return 0;
        // Cleared before the tick is looked at, so an unticked line ends up blank and a ticked one
        // does not keep its old number if the count fails.
        txtwcnt[size_t(n)]->clear();
        if (chk1[size_t(n)]->isChecked()) count(int16_t(n));
        showTickedTotal();
        m_guard = ClickGuard::Open;
        return 0;
    });
}

// Adds up the box texts afresh each time rather than adjusting the old total, so ticking and
// unticking cannot make it drift. With 120 and 30 in the two ticked lines it shows 150; with no
// line ticked it stays blank instead of showing 0.
void f0603sel::showTickedTotal() {
    int32_t sum = 0;
    bool ticked = false;
    for (int i = 1; i <= kOtherLetters; ++i) {
        if (!chk1[size_t(i)]->isChecked()) continue;
        ticked = true;
        // Added as double, so the sum itself cannot overflow an int32 before roundToInt32 converts
        // it.
        sum = roundToInt32(double(sum) + Val(txtwcnt[size_t(i)]->text()));
    }
    txtwcnt[0]->clear();
    if (ticked) txtwcnt[0]->setText(QString::number(sum));
}

void f0603sel::countAgainWhatChanged() {
    // A single box edited by hand, the total included, stops the whole recount, as count rewrites
    // all the boxes and the typing would be lost.
    for (const QLineEdit* t : txtwcnt)
        if (t->isModified()) return;
    bool counted = false;
    for (int i = 1; i <= kOtherLetters; ++i) {
        if (!chk1[size_t(i)]->isChecked() || !anyChangedSince(m_countedFrom[size_t(i)])) continue;
        count(int16_t(i), false);  // no box when the user comes back
        counted = true;
    }
    if (counted) showTickedTotal();
}

void f0603sel::chkall_Click() {
    Trapped("603:03", trap::silent(), [&]() -> int16_t {
        if (m_guard == ClickGuard::AllRaised) {
            m_guard = ClickGuard::Open;
            return 0;
        }
        // Held while the ticks are set below, so chk1_Click would return at once instead of
        // counting letter by letter.
        m_guard = ClickGuard::Held;
        const bool on = chkall->isChecked();
        for (int i = 1; i <= kOtherLetters; ++i) {
            txtwcnt[size_t(i)]->clear();
            chk1[size_t(i)]->setChecked(on);
        }
        // One count for all letters. showTickedTotal is not called on this path, so box 0 is left
        // to count.
        if (on) count(0);
        else txtwcnt[0]->clear();
        m_guard = ClickGuard::Open;
        return 0;
    });
}

void f0603sel::mnuclear_Click() {
    m_guard = ClickGuard::Held;
    for (int i = 1; i <= kOtherLetters; ++i) {
        txtwcnt[size_t(i)]->clear();
        chk1[size_t(i)]->setChecked(false);
    }
    txtwcnt[0]->clear();
    // Set just before chkall is unticked, so that chkall_Click would only reopen the guard and
    // return. The last line opens it whether or not that handler ran.
    m_guard = ClickGuard::AllRaised;
    chkall->setChecked(false);
    m_guard = ClickGuard::Open;
}

void f0603sel::mnulow1_Click() {
    // The first button stands for all 26, which are shown and hidden together. isHidden tells the
    // button's own state, even while the form itself is not on screen.
    const bool show = opt1[1]->isHidden();
    for (int i = 1; i <= 26; ++i) opt1[size_t(i)]->setVisible(show);
}

void f0603sel::opt1_Click(int n) {
    Trapped("603:04", trap::silent(), [&]() -> int16_t {
        // The viewer comes first because its model takes the request; the fields must be set
        // before BuildFirstDataPage reads them. Button 3 gives the title "Cc" and nextLetter 3.
        f1310dsp* data = Forms::showOver<f1310dsp>(*this);
        DataViewerModel& v = data->model();
        v.txttitle = rtrimBlanks(chk1[size_t(n)]->text());
        v.examples = false;
        v.nextLetter = n;
        v.allLetters = false;
        BuildFirstDataPage(v);
        return 0;
    });
}

void f0603sel::mnuback_Click() { Forms::unload(this); }
