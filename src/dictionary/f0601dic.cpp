// E-DICTIONARY form: its controls, menus, layout and loading (search and save in f0601sav.cpp,
// the rows on the screen and their buttons in f0601row.cpp).
#include "f0601dic.h"

#include "dictionary/dicformats.h"
#include "dictionary/f1310dsp.h"
#include "dictionary/m0602com.h"
#include "dictionary/mdatapages.h"
#include "dictionary/mdicfile.h"
#include "dictionary/mdicstore.h"
#include "dictionary/pronpictures.h"
#include "formats/f0602fmt.h"
#include "platform/drivepaths.h"
#include "platform/recorder.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <cmath>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalBlocker>
#include <algorithm>

using namespace plat;
using DictWindow = AppContext::DictionaryWindow;

namespace {
constexpr int32_t kWhite = 0xFFFFFF, kCyan = 0xFFFF00, kRed = 0x0000FF;

// Key releases of the search box reach the form as its KeyUp.
class KeyUpFilter : public QObject {
public:
    KeyUpFilter(QObject* parent, std::function<void(int)> keyUp) : QObject(parent), m_keyUp(std::move(keyUp)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) m_keyUp(static_cast<QKeyEvent*>(e)->key());
        return QObject::eventFilter(o, e);
    }
private:
    std::function<void(int)> m_keyUp;
};

// A row's KeyUp, for a key pressed in that row: a release whose press went elsewhere (Enter or
// Esc that closed a box, a menu's pick, a dialog's button) is not the row's typing.
class RowKeyUpFilter : public QObject {
public:
    RowKeyUpFilter(QObject* parent, std::function<void(int)> keyUp) : QObject(parent), m_keyUp(std::move(keyUp)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            m_pressed = static_cast<QKeyEvent*>(e)->key();
        } else if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == m_pressed) {
                m_pressed = 0;
                m_keyUp(key);
            }
        } else if (e->type() == QEvent::FocusOut) {
            m_pressed = 0;
        }
        return QObject::eventFilter(o, e);
    }
private:
    std::function<void(int)> m_keyUp;
    int m_pressed = 0;
};

// The search box. Leaving it with a typed word that its list holds makes the box activate that
// entry too; only a pick from the opened list is the user's choice (and searches).
class WordBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool picking() const { return m_picking; }
    void hidePopup() override {
        m_picking = true;  // a pick closes the list just before the box activates the entry
        QComboBox::hidePopup();
        QTimer::singleShot(0, this, [this] { m_picking = false; });
    }

private:
    bool m_picking = false;
};

template <class W> void name(W* w, const char* base, int i) { w->setObjectName(controlName(base, i)); }

QFont times(double points, bool bold = false) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The scroll bar stands beside the rows from the top of the form's body to its foot, whatever
// height the window is given.
void fitDictScrollBar(QScrollBar* bar, const QWidget* body) {
    bar->setGeometry(bar->x(), body->y(), bar->width(), body->height());
}
} // namespace

f0601dic::f0601dic(AppContext& ctx) : m_word(openDictionaryWord(ctx)), m_model(*m_word), m_ctx(ctx) {
    setObjectName(QStringLiteral("f0601dic"));
    setWindowTitle(QStringLiteral("E-DICTIONARY"));
    for (int i = 0; i <= 24; ++i) m_slot[size_t(i)] = i;
    build();
    buildMenus();
    Form_Load();
    // The word is what the user types first.
    cmbword->setFocus(Qt::OtherFocusReason);
}

f0601dic::~f0601dic() {
    disconnect(m_focusFollow);  // the body's controls go before this object does
    if (soundRecorder().isRecording()) soundRecorder().stop();
    m_ctx.forms().removeFormat(kFormNo);
    closeDictionaryWord(m_ctx, m_model);
}

void f0601dic::build() {
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(this, kCyan);

    txtexe = textBox(body, QStringLiteral("txtexe"), QStringLiteral("Record"));
    txtexe->setReadOnly(true);
    txtexe->setAlignment(Qt::AlignCenter);
    txtexe->setFont(times(12, true));
    olesnd = new QToolButton(body);
    olesnd->setObjectName(QStringLiteral("olesnd"));
    olesnd->setText(QStringLiteral("\u25CF"));
    olesnd->setStyleSheet(QStringLiteral("QToolButton { color: #C00000; font-size: 16pt; }"));
    txtalp = textBox(body, QStringLiteral("txtalp"), QStringLiteral("?"));
    txtalp->setToolTip(QStringLiteral("Title"));
    txtalp->setMaxLength(1);
    txtalp->setAlignment(Qt::AlignCenter);
    txtalp->setFont(times(16, true));
    setForeColor(txtalp, kRed);
    lbl1 = new QLabel(QStringLiteral("Total Words:"), body);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setFont(times(11, true));
    lbl1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txttwords = textBox(body, QStringLiteral("txttwords"));
    txttwords->setReadOnly(true);
    txttwords->setFont(times(12));

    cmbword = new WordBox(body);
    cmbword->setObjectName(QStringLiteral("cmbword"));
    cmbword->setEditable(true);
    nameEditPart(cmbword);
    cmbword->setInsertPolicy(QComboBox::NoInsert);
    cmbword->setFont(times(12));
    cmbword->lineEdit()->setMaxLength(DictWordRecord::wRow);
    // The list is the type-ahead's; an inline completion would change the word being typed.
    cmbword->setCompleter(nullptr);
    lblsearch = new ClickLabel(QStringLiteral("Search"), body);
    lblsearch->setObjectName(QStringLiteral("lblsearch"));
    lblsearch->setAlignment(Qt::AlignCenter);
    lblsearch->setFont(times(12, true));
    lblsearch->setCursor(Qt::PointingHandCursor);
    lblsearch->setAutoFillBackground(true);
    setBackColor(lblsearch, 0x00C0C0);  // olive-yellow button face
    lblsearch->setFrameShape(QFrame::Panel);
    lblsearch->setFrameShadow(QFrame::Raised);
    lblsearch->setAccessibleName(QStringLiteral("Search"));
    txtyes = textBox(body, QStringLiteral("txtyes"));
    txtyes->setToolTip(QStringLiteral("Did You Learn(YES/NO)?"));
    txtyes->setMaxLength(1);
    txtyes->setAlignment(Qt::AlignCenter);
    txtyes->setFont(times(12, true));

    auto check = [this](const char* objectName, const char* caption, const QString& tip = {}) {
        auto* c = new QCheckBox(QLatin1String(caption), body);
        c->setObjectName(QLatin1String(objectName));
        c->setToolTip(tip);
        c->setFont(times(10, true));
        setBackColor(c, kCyan);
        return c;
    };
    chkabbrs = check("chkabbrs", "Abbrs", QStringLiteral("Abbreviations"));
    chkasave = check("chkasave", "Auto Save");
    const QString durationTip = QStringLiteral("Click To Change Duration");
    chkaud = check("chkaud", "Audio", durationTip);
    chkdoc = check("chkdoc", "Doc", durationTip);
    chkpic = check("chkpic", "Picture", durationTip);
    chkvid = check("chkvid", "Video", durationTip);
    lblasave = new QLabel(body);
    lblasave->setObjectName(QStringLiteral("lblasave"));
    lblasave->setFont(times(9, true));
    lblasave->setWordWrap(true);
    lblasave->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblasave->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblasave->hide();

    picrarrow = new ClickLabel(body);
    picrarrow->setObjectName(QStringLiteral("picrarrow"));
    picrarrow->setToolTip(QStringLiteral("Show Parts Of Speech"));
    picdarrow = new ClickLabel(body);
    picdarrow->setObjectName(QStringLiteral("picdarrow"));
    picdarrow->setToolTip(QStringLiteral("ShowMedia"));
    for (ClickLabel* a : {picrarrow, picdarrow}) a->setCursor(Qt::PointingHandCursor);
    // Search and the arrows are the only ways to their actions: keys reach them as buttons.
    for (ClickLabel* a : {lblsearch, picrarrow, picdarrow}) a->setPressable(true);
    // An arrow's frame shows only while it has the focus.
    for (ClickLabel* a : {picrarrow, picdarrow}) {
        a->setFrameShape(QFrame::Box);
        a->setLineWidth(0);
    }

    vsc = new QScrollBar(Qt::Vertical, this);
    vsc->setObjectName(QStringLiteral("vsc"));
    vsc->setRange(1, 30000);
    vsc->setSingleStep(400);
    vsc->setPageStep(2000);
    vsc->setValue(1);
    vsc->setAccessibleName(QStringLiteral("Scroll the rows"));
    body->installEventFilter(this);


    const char* captions[25] = {"", "Headword       ", "Pronunciation   ", "Part of speech/Etc   ", "", "", "", "", "", "", "", "", "", "",
                                "", "", "", "", "", "", "", "Audio :", "Document:", "Picture :", "Video :"};
    for (int i = 1; i <= 24; ++i) {
        txt0[size_t(i)] = textBox(body, controlName("txt0", i));
        txt1[size_t(i)] = textBox(body, controlName("txt1", i));
        txt2[size_t(i)] = textBox(body, controlName("txt2", i), QLatin1String(captions[i]));
        txt3[size_t(i)] = textBox(body, controlName("txt3", i));
        txt1[size_t(i)]->setReadOnly(true);
        txt2[size_t(i)]->setReadOnly(true);
        // A caption only labels its row: Tab passes it by, and it never scrolls off its start.
        txt2[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        txt1[size_t(i)]->setFont(times(11, true));
        txt2[size_t(i)]->setFont(times(12, true));
        txt3[size_t(i)]->setFont(times(12));
        txt3[size_t(i)]->setMaxLength(DictWordRecord::wRow);
        setForeColor(txt2[size_t(i)], 0x800000);  // dark blue captions
        setBackColor(txt2[size_t(i)], 0xF0FFFF);
        setForeColor(txt1[size_t(i)], 0x0000C0);
        opt1[size_t(i)] = roundButton(body, controlName("opt1", i));
        chkline[size_t(i)] = new QCheckBox(body);
        name(chkline[size_t(i)], "chkline", i);
        setBackColor(opt1[size_t(i)], kCyan);
        setBackColor(chkline[size_t(i)], kCyan);
    }
    txt2[3]->setToolTip(QStringLiteral("n / pron / adj / v / adv / prep / conj / interj/abbrs"));
    txt2[21]->setToolTip(QStringLiteral("English / Regional"));
    txt2[22]->setToolTip(QStringLiteral("English / Regional"));
    for (int i = 21; i <= 24; ++i) {
        opt1[size_t(i)]->setToolTip(QString::fromLatin1(MediaRow(i).englishFolder));
        chkline[size_t(i)]->setToolTip(QString::fromLatin1(MediaRow(i).regionalFolder));
    }
    // What a screen reader names the boxes and arrows that show no caption of their own.
    cmbword->setAccessibleName(QStringLiteral("Headword"));
    txtyes->setAccessibleName(QStringLiteral("Learned Y/N"));
    picrarrow->setAccessibleName(QStringLiteral("Show Parts Of Speech"));
    picdarrow->setAccessibleName(QStringLiteral("Show Media"));
    txt3[3]->setAccessibleName(QStringLiteral("Part of speech"));
    for (int i = 4; i <= 20; ++i) txt3[size_t(i)]->setAccessibleName(QStringLiteral("Meaning row %1").arg(i - 3));
    const char* mediaNames[4] = {"Audio file", "Document file", "Picture file", "Video file"};
    for (int i = 21; i <= 24; ++i) txt3[size_t(i)]->setAccessibleName(QLatin1String(mediaNames[i - 21]));
    // A media row's two buttons open its file, in English or in the regional language.
    const char* mediaKinds[4] = {"audio", "document", "picture", "video"};
    nameAfter(txtexe, txtexe->text());
    showRecorder(false);
    txtalp->setAccessibleName(QStringLiteral("Letter"));
    nameAfter(txttwords, lbl1->text());
    for (int i = 1; i <= 24; ++i) {
        const QString caption = QLatin1String(captions[i]).trimmed();
        // Its own name beside the box it captions ("Headword" is the search box's).
        nameAfter(txt2[size_t(i)], caption.isEmpty() ? QStringLiteral("Row %1 caption").arg(i) : caption + QStringLiteral(" caption"));
        if (i >= 21) {
            const QString kind = QLatin1String(mediaKinds[i - 21]);
            opt1[size_t(i)]->setAccessibleName(QStringLiteral("Open %1, row %2").arg(kind).arg(i));
            chkline[size_t(i)]->setAccessibleName(QStringLiteral("Open regional %1, row %2").arg(kind).arg(i));
            continue;
        }
        // A meaning row's two buttons show its examples and remove it; the first three rows' do nothing.
        if (i < 4) {
            opt1[size_t(i)]->setAccessibleName(QStringLiteral("%1 row, English (no action)").arg(caption));
            chkline[size_t(i)]->setAccessibleName(QStringLiteral("%1 row, regional (no action)").arg(caption));
            continue;
        }
        opt1[size_t(i)]->setAccessibleName(QStringLiteral("Show Examples, meaning row %1").arg(i - 3));
        chkline[size_t(i)]->setAccessibleName(QStringLiteral("Remove meaning row %1").arg(i - 3));
    }
    opt1[4]->setAccessibleName(QStringLiteral("Show Examples"));
    chkline[4]->setAccessibleName(QStringLiteral("Remove"));
    for (int k = 1; k <= 30; ++k) {
        p[size_t(k)] = new ClickLabel(body);
        name(p[size_t(k)], "p", k);
        p[size_t(k)]->setScaledContents(true);
        p[size_t(k)]->setFrameShape(QFrame::Box);
        p[size_t(k)]->setAutoFillBackground(true);
        setBackColor(p[size_t(k)], kWhite);
        p[size_t(k)]->setCursor(Qt::PointingHandCursor);
        p[size_t(k)]->setAccessibleName(QStringLiteral("Pronunciation %1: empty").arg(k));
        p[size_t(k)]->setPressable(true);
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20000);
    // Not coarse: a coarse 20-second timer comes due on whole seconds of the system's clock, the
    // same instants as another copy's Auto Save started in the same second, and the two meet.
    Timer1->setTimerType(Qt::PreciseTimer);

    // The box's line edit has the box as its focus proxy: a user's keys reach the box, which hands
    // them to its line edit directly, so only a filter on the box itself sees them.
    cmbword->installEventFilter(new KeyUpFilter(this, [this](int key) { cmbword_KeyUp(key); }));
    connect(cmbword, &QComboBox::editTextChanged, this, [this](const QString& t) { m_model.cmbword = t; });
    connect(cmbword, &QComboBox::activated, this, [this](int index) {
        if (!static_cast<WordBox*>(cmbword)->picking()) return;
        // A pick from the list: the picked word is the word searched for.
        const QString picked = cmbword->itemText(index);
        cmbword->setEditText(picked);
        m_model.cmbword = picked;
        cmbword_Click();
    });
    // Enter in the word box searches, as Search does.
    cmbword->installEventFilter(this);
    connect(lblsearch, &ClickLabel::clicked, this, &f0601dic::lblsearch_Click);
    // Every change of the mark reaches the word, however it was made (the screen's own are blocked).
    connect(txtyes, &QLineEdit::textChanged, this, [this](const QString& t) { m_model.txtyes = t; });
    m_autoSave = std::make_unique<AutoSave>(AutoSaveKind::DictionaryWord, this, [this] { return autoSaveTry(); },
                                            [this](const QString& note) { showAutoSaveWait(note); });
    connect(chkasave, &QCheckBox::toggled, this, [this](bool on) {
        m_model.setAutoSave(on);
        if (!on) m_autoSave->clearNote();
    });
    connect(chkabbrs, &QCheckBox::clicked, this, [this](bool on) {
        m_model.chkabbrs = on;
        chkabbrs_Click();
    });
    const std::pair<QCheckBox*, int> media[] = {{chkaud, 21}, {chkdoc, 22}, {chkpic, 23}, {chkvid, 24}};
    for (auto [c, row] : media) connect(c, &QCheckBox::clicked, this, [this, row = row] { chkmedia_Click(row); });
    connect(picrarrow, &ClickLabel::clicked, this, &f0601dic::picrarrow_Click);
    connect(picdarrow, &ClickLabel::clicked, this, &f0601dic::picdarrow_Click);
    connect(vsc, &QScrollBar::valueChanged, this, &f0601dic::vsc_Change);
    connect(olesnd, &QToolButton::clicked, this, &f0601dic::olesnd_Click);
    connect(Timer1, &QTimer::timeout, this, &f0601dic::Timer1_Timer);
    for (int i = 1; i <= 24; ++i) {
        connect(txt3[size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) { m_model.rows[size_t(i)].txt3 = t; });
        txt3[size_t(i)]->installEventFilter(new RowKeyUpFilter(this, [this, i](int) { txt3_KeyUp(i); }));
        txt3[size_t(i)]->installEventFilter(this);
        connect(chkline[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkline_Click(i); });
        connect(opt1[size_t(i)], &QRadioButton::clicked, this, [this, i] { opt1_Click(i); });
    }
    for (int k = 1; k <= 30; ++k) connect(p[size_t(k)], &ClickLabel::clicked, this, [this, k] { p_Click(k); });
    // Tab takes the pictures in the pronunciation row and the arrows beside the part of speech.
    setTabOrder(txt3[2], p[1]);
    for (int k = 1; k < 30; ++k) setTabOrder(p[size_t(k)], p[size_t(k + 1)]);
    setTabOrder(txt3[3], picrarrow);
    setTabOrder(picrarrow, picdarrow);
    // The control the keys reach is on show: Tab or a shortcut to a row below the window's
    // edge scrolls the rows to it.
    m_focusFollow = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && body->isAncestorOf(now)) bringIntoView(now);
    });
    connect(&m_model, &DictWordModel::changed, this, &f0601dic::showModel);
    connect(&m_model, &DictWordModel::wordListChanged, this, &f0601dic::showWordList);
}

bool f0601dic::eventFilter(QObject* o, QEvent* e) {
    if (o == body && e->type() == QEvent::Resize) fitDictScrollBar(vsc, body);
    // A row left by Tab or a click shows its text from the start again, not the end Tab's
    // selection scrolled it to; left for a menu, a pop-up or another window, it stays as it was.
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (auto* row = qobject_cast<QLineEdit*>(o); row && std::find(txt3.begin(), txt3.end(), row) != txt3.end() &&
            (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason || why == Qt::ShortcutFocusReason))
            row->setCursorPosition(0);
    }
    if (o == cmbword && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // With its list open the keys are the list's, and Enter there picks a word.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier) &&
            !cmbword->view()->isVisible()) {
            lblsearch_Click();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void f0601dic::buildMenus() {
    auto action = [](QMenu* m, const QString& caption, const QString& objectName) {
        QAction* a = m->addAction(caption);
        a->setObjectName(objectName);
        return a;
    };
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->setObjectName(QStringLiteral("mnumenu"));
    mnusave = action(menu, QStringLiteral("&Save"), QStringLiteral("mnusave"));
    mnuclose = action(menu, QStringLiteral("&Back"), QStringLiteral("mnuclose"));
    mnuexit = action(menu, QStringLiteral("&Exit"), QStringLiteral("mnuexit"));
    connect(mnusave, &QAction::triggered, this, &f0601dic::mnusave_Click);
    connect(mnuclose, &QAction::triggered, this, &f0601dic::mnuclose_Click);
    connect(mnuexit, &QAction::triggered, this, &f0601dic::mnuexit_Click);

    QMenu* language = menuBar()->addMenu(QStringLiteral("&Language"));
    language->setObjectName(QStringLiteral("mnulang"));
    for (int k = 0; k <= 21; ++k) {
        const QString caption = k == 0 ? QStringLiteral("&English") : k == 21 ? QStringLiteral("Add/&Library") : QStringLiteral("&Regional%1").arg(k);
        mnuregi[size_t(k)] = action(language, caption, controlName("mnuregi", k));
        if (k >= 1 && k <= 20) mnuregi[size_t(k)]->setCheckable(true);
        connect(mnuregi[size_t(k)], &QAction::triggered, this, [this, k] { mnuregi_Click(k); });
    }
    QMenu* alphabet = menuBar()->addMenu(QStringLiteral("&Alphabet"));
    alphabet->setObjectName(QStringLiteral("mnualpha"));
    mnuwords[1] = action(alphabet, QStringLiteral("&Count Words"), controlName("mnuwords", 1));
    mnuwords[2] = action(alphabet, QStringLiteral("&Abbrs"), controlName("mnuwords", 2));
    QMenu* format = menuBar()->addMenu(QStringLiteral("&Format"));
    format->setObjectName(QStringLiteral("mnuformat"));
    mnufmt[1] = action(format, QStringLiteral("&Form"), controlName("mnufmt", 1));
    mnufmt[2] = action(format, QStringLiteral("&Title"), controlName("mnufmt", 2));
    mnufmt[3] = action(format, QStringLiteral("&Rows"), controlName("mnufmt", 3));
    QMenu* print = menuBar()->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuprint"));
    mnuprint1[1] = action(print, QStringLiteral("&Form"), controlName("mnuprint1", 1));
    mnuprint1[2] = action(print, QStringLiteral("&To Document"), controlName("mnuprint1", 2));
    for (int k = 1; k <= 2; ++k) connect(mnuwords[size_t(k)], &QAction::triggered, this, [this, k] { mnuwords_Click(k); });
    for (int k = 1; k <= 3; ++k) connect(mnufmt[size_t(k)], &QAction::triggered, this, [this, k] { mnufmt_Click(k); });
    for (int k = 1; k <= 2; ++k) connect(mnuprint1[size_t(k)], &QAction::triggered, this, [this, k] { mnuprint1_Click(k); });
    mnugwords = menuBar()->addAction(QStringLiteral("&GWords"));
    mnugwords->setObjectName(QStringLiteral("mnugwords"));
    connect(mnugwords, &QAction::triggered, this, [this] { m_ctx.requestDictionaryWindow(*this, DictWindow::Grammar); });
    mnuexplorer = menuBar()->addAction(QStringLiteral("&Explorer"));
    mnuexplorer->setObjectName(QStringLiteral("mnuexplorer"));
    connect(mnuexplorer, &QAction::triggered, this, &f0601dic::mnuexplorer_Click);
}

double f0601dic::searchHeight() const { return cmbword->sizeHint().height() * double(kTwipsPerPixel); }

void f0601dic::layOut() {
    GetScreenMetrics(m_metrics);
    // The row boxes take the height of the search box as designed, before it grows to 14 points.
    QFont f = cmbword->font();
    f.setPointSizeF(14);
    cmbword->setFont(f);
    m_layout = LayoutDictForm(m_metrics, screenTwips(), searchHeight());
    placeWindowTwips(this, m_layout.window);
    placeTwips(vsc, {m_layout.vsc.left - m_layout.window.left, 0, m_layout.vsc.width, m_layout.vsc.height});
    fitDictScrollBar(vsc, body);
    for (ClickLabel* a : {picrarrow, picdarrow})
        a->setPixmap(ArrowPicture(a == picrarrow ? ArrowDirection::Right : ArrowDirection::Down,
                                  toPixels({0, 0, DictFormLayout::kArrowWidth, DictFormLayout::kArrowHeight}).size()));
    placeRows();
}

void f0601dic::placeRows() {
    ScrollDictRows(m_layout, m_metrics, searchHeight(), vsc->value());
    const DictFormLayout& L = m_layout;
    placeTwips(txtexe, L.txtexe);
    placeTwips(olesnd, L.olesnd);
    placeTwips(txtalp, L.txtalp);
    placeTwips(lbl1, L.lbl1);
    placeTwips(txttwords, L.txttwords);
    placeTwips(cmbword, L.cmbword);
    placeTwips(lblsearch, L.lblsearch);
    placeTwips(txtyes, L.txtyes);
    placeTwips(picrarrow, L.picrarrow);
    placeTwips(picdarrow, L.picdarrow);
    placeTwips(chkabbrs, L.chkabbrs);
    placeTwips(chkasave, L.chkasave);
    placeTwips(chkaud, L.chkaud);
    placeTwips(chkdoc, L.chkdoc);
    placeTwips(chkpic, L.chkpic);
    placeTwips(chkvid, L.chkvid);
    placeTwips(lblasave, L.lblasave);
    for (int i = 1; i <= 24; ++i) {
        const DictRowRects& own = L.rows[size_t(i)];
        const int slot = m_slot[size_t(i)];
        TwipsRect t2 = own.txt2, t3 = own.txt3, o = own.opt1, c = own.chkline;
        if (slot != i) {  // in another row's place: at the top of that row's label box
            const double top = L.rows[size_t(slot)].txt1.top;
            t2.top = t3.top = o.top = top;
            c.top = top - m_checkRaise[size_t(i)];
        }
        placeTwips(txt0[size_t(i)], own.txt0);
        placeTwips(txt1[size_t(i)], own.txt1);
        placeTwips(txt2[size_t(i)], t2);
        placeTwips(txt3[size_t(i)], t3);
        placeTwips(opt1[size_t(i)], o);
        placeTwips(chkline[size_t(i)], c);
    }
    for (int k = 1; k <= 30; ++k) placeTwips(p[size_t(k)], L.p[size_t(k)]);
}

void f0601dic::Form_Load() {
    Trapped("601:01", trap::message(), [&]() -> int16_t {
        layOut();
        for (int i = 1; i <= 24; ++i) {
            DictRowBoxes& b = m_model.rows[size_t(i)];
            b.txt1Visible = false;
            b.txt0 = QStringLiteral("0");
            b.rowFlag = 0;
            b.opt1Visible = false;
            b.chklineVisible = i == 4;
        }
        m_model.rows[4].txt0 = QStringLiteral("1");
        m_model.rows[4].opt1Visible = true;
        for (int i = 5; i <= 20; ++i) m_model.rows[size_t(i)].txt2Visible = m_model.rows[size_t(i)].txt3Visible = false;
        m_model.rows[1].txt3Visible = false;  // the search box stands in its place
        m_model.rows[2].txt3Visible = false;  // the pictures show it
        for (int i = 21; i <= 24; ++i) m_model.rows[size_t(i)].txt2Visible = m_model.rows[size_t(i)].txt3Visible = false;
        for (int i = 1; i <= 24; ++i) m_model.rows[size_t(i)].txt2 = txt2[size_t(i)]->text();
        opt1[4]->setToolTip(QStringLiteral("Show Examples"));
        chkline[4]->setToolTip(QStringLiteral("Remove"));
        m_model.chkasave = false;
        for (int k = 1; k <= 20; ++k) m_model.mnuregi[size_t(k)] = {QStringLiteral("&Regional%1").arg(k), false, false};
        for (int k = 1; k <= 30; ++k) {
            m_model.txtpicno[size_t(k)] = QStringLiteral("0");
            m_model.p[size_t(k)] = PronunciationPicture(QStringLiteral("p58"));
        }
        m_model.txtalp = QStringLiteral("?");
        m_model.markColours = LearnedMarkColours();
        showModel();
        // The saved looks of the form and its letter box; no start screen applies them here.
        LoadDictFormats(*this, m_ctx.fileAidTable());
        JoinDictFormats(m_ctx.forms(), *this);
        m_model.markKept();
        Timer1->start();
        return 0;
    });
}

// --- menus --------------------------------------------------------------------------------

void f0601dic::mnuwords_Click(int index) {
    chkasave->setChecked(false);
    m_ctx.requestDictionaryWindow(*this, index == 1 ? DictWindow::TotalWords : DictWindow::Abbreviations);
}

void f0601dic::mnufmt_Click(int index) {
    Trapped("601:04", trap::silent(), [&]() -> int16_t {
        if (index < 1 || index > 3) return 0;
        if (index == 3) {
            const std::optional<QString> answer =
                dialogs().inputBox(QStringLiteral("Enter Line Number(3 to 24)"), QStringLiteral("Dictionary"), QString());
            const std::optional<double> given = answer ? numberIn(*answer) : std::nullopt;
            if (!given) return 0;
            const double n = *given;
            // Only the rows the prompt names can take a row format.
            if (n != std::floor(n) || n < 3 || n > 24) {
                say(QStringLiteral("Line Number must be from 3 to 24"));
                return 0;
            }
            m_formatRow = int(n);
        }
        f0602fmt* f = Forms::get<f0602fmt>(m_ctx);
        f->txt[3]->setText(QString::number(kFormNo));
        f->txt[4]->setText(QStringLiteral("999"));
        f->txt[5]->setText(QString::number(80 + index));
        Forms::showOver(*this, f);
        f->showStoredLook(int16_t(80 + index));
        return 0;
    });
}

void f0601dic::mnuprint1_Click(int index) {
    if (index == 1) PrintDictPage();
    if (index == 2) WordPageToDocument(m_model, cmbword->currentText(), m_ctx.fileAidTable());
}

void f0601dic::mnuexplorer_Click() { m_ctx.requestViewer(*this, AppContext::Viewer::Explorer); }

void f0601dic::mnuclose_Click() {
    if (wordMayGo()) Forms::unload(this);
}

void f0601dic::mnuexit_Click() {
    if (!wordMayGo()) return;
    Trapped("601:09", trap::message(), [&]() -> int16_t {
        Forms::unloadAll();
        return 0;
    });
    if (Forms::openForms().isEmpty()) endProgram(0);
}

// --- wiring -------------------------------------------------------------------------------

void InstallDictionary(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx, [&ctx](AppContext::Application a) {
        if (a == AppContext::Application::Dictionary) Forms::show<f0601dic>(ctx);
    });
}
