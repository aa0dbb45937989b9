/*
 * Builds the exam paper menu, where a paper is chosen, edited in a grid, saved and turned into
 * question and answer papers. Each choice in the paper chain fills or unlocks the next list;
 * choosing an exam freezes the chain in m_shown and loads that paper into m_grid. The grid holds
 * the texts and the widgets mirror it: typing writes to the grid, and the grid's change notices
 * come back through showBox. Saving and generating work from m_shown, not from the live lists.
 * Unsaved edits are found by comparing the grid with m_savedTexts, through offerSave, before
 * another exam is read or the window closes.
 */
#include "f0904mnu.h"

#include "f0901hdr.h"
#include "f0902sta.h"
#include "formats/f0908fmt.h"
#include "formats/formatwidgets.h"
#include "formats/mtitles.h"
#include "menulayout.h"
#include "m0905qpa.h"
#include "menuplacing.h"
#include "papercell.h"
#include "paperfiles.h"
#include "paperlists.h"
#include "paperstore.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/controls.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/msettings.h"
#include "suite/mtrap.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressDialog>

using namespace plat;

namespace {
// The bytes run blue, green, red from the high end down, so 0x00FF0000 is blue and 0x000000FF is
// red. A colour copied from a web-style RRGGBB value has to have its outer bytes swapped first.
constexpr int32_t kCyan = 0x00FFFF00, kLightYellow = 0x00C0FFFF, kWhite = 0x00FFFFFF, kBlue = 0x00FF0000,
                  kNavy = 0x00800000, kRed = 0x000000FF;
// The last grid column. Its cells are created, named and placed like the others, so grid texts
// written to them have a widget, but Form_Load hides them.
constexpr int kMenuColumn = PaperGrid::kGridColumns;
constexpr int32_t kHomeForm = 10013;
// A paper placing this many questions takes long enough to make that its making shows how far it
// is, with Cancel.
constexpr int kProgressFrom = 100;

// How far Generate is over a paper of many questions; Cancel (or Esc) stops it. Over every
// window while it lasts, so nothing else is started meanwhile.
class GenerateProgress {
public:
    // Below kProgressFrom no box is made and m_box stays null, which step() reads as carry on and
    // stopped() as not cancelled. With 99 questions nothing appears; with 100 the box is shown at
    // once.
    GenerateProgress(QWidget* over, int placed) {
        if (placed < kProgressFrom) return;
        m_box = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0, placed, over);
        m_box->setObjectName(QStringLiteral("prgmake"));
        m_box->setWindowTitle(QStringLiteral("MAKING THE PAPERS"));
        m_box->setWindowModality(Qt::ApplicationModal);
        // With closing and resetting both off, reaching the maximum neither hides the box nor
        // clears its state, so it stays until close() or the destructor removes it.
        m_box->setAutoClose(false);
        m_box->setAutoReset(false);
        m_box->setMinimumDuration(0);
        step(0, placed);
        m_box->show();
        // The making runs on this same thread, so without handing events over here the box would
        // not be painted before the work starts.
        QCoreApplication::processEvents();
    }
    // Returns false once Cancel was pressed, which the maker takes as the order to stop. Events
    // are processed before the question is put, so a click made during the last question counts
    // now and not one question later.
    bool step(int done, int placed) {
        if (!m_box) return true;
        m_box->setLabelText(QStringLiteral("Making the papers: question %1 of %2").arg(done).arg(placed));
        m_box->setValue(done);
        QCoreApplication::processEvents();
        return !m_box->wasCanceled();
    }
    // Has to be asked before close(): with the box gone this answers false, and a cancelled run
    // would look like a finished one.
    bool stopped() const { return m_box && m_box->wasCanceled(); }
    // Gone before anything is said over the menu.
    void close() { m_box.reset(); }

private:
    std::unique_ptr<QProgressDialog> m_box;
};

// The live chain: each call reads the menu's lists as they stand at that moment, so two calls can
// differ if the user chooses in between. Code that must stay with one paper uses FrozenChain
// instead.
class ChainOf : public PaperChainView {
public:
    // Only the reference is kept. The menu makes this object in its initialiser list, before its
    // lists exist, so nothing may be read from the menu here.
    explicit ChainOf(f0904mnu& f) : m_f(f) {}
    QString text(Box b) const override { return box(b)->currentText(); }
    int listIndex(Box b) const override { return box(b)->currentIndex(); }
    // Adding chooses nothing; the lessons, the menus and the hidden subjects keep text order.
    void addItem(Box b, const QString& item) override {
        QComboBox* c = box(b);
        // The choice is noted before inserting because Qt selects the first item put into an empty
        // list. Restoring the noted -1 keeps such a list without a choice.
        const int chosen = c->currentIndex();
        int at = c->count();
        // These three lists are kept in order by plain text comparison, where "10" comes before
        // "9". An item equal to one already there goes in after it, so duplicates are kept in
        // order of arrival.
        if (b == cmbuno || b == cmbmenu || b == cmbsub) {
            at = 0;
            while (at < c->count() && c->itemText(at) <= item) ++at;
        }
        c->insertItem(at, item);
        // An item inserted at or above the chosen one pushes it down by one. With "A" and "C"
        // listed and "C" chosen (index 1), adding "B" gives at = 1, so the index becomes 2 and "C"
        // stays chosen.
        c->setCurrentIndex(chosen >= at && chosen >= 0 ? chosen + 1 : chosen);
    }

private:
    QComboBox* box(Box b) const {
        // Indexed directly by Box, so the order here has to be the order of that enum; a list
        // added to one needs its place in the other, and in FrozenChain's arrays of ten as well.
        QComboBox* boxes[] = {m_f.cmbclass1, m_f.cmbsub1, m_f.cmbetype, m_f.cmbeset, m_f.cmbeno,
                              m_f.cmbclass,  m_f.cmbsub,  m_f.cmbuno,   m_f.cmbmenu, m_f.cmbpno};
        return boxes[b];
    }
    f0904mnu& m_f;
};

// The chain as it stood at one moment; it lists nothing.
class FrozenChain : public PaperChainView {
public:
    // Without a source the texts stay empty and the indexes -1, which is how the menu starts
    // before an exam has been chosen. With one, text and index of each list are copied, so
    // clearing or refilling the lists later does not alter the copy.
    explicit FrozenChain(const PaperChainView* from = nullptr) {
        if (!from) return;
        for (int b = cmbclass1; b <= cmbpno; ++b) {
            m_text[size_t(b)] = from->text(Box(b));
            m_index[size_t(b)] = from->listIndex(Box(b));
        }
    }
    QString text(Box b) const override { return m_text[size_t(b)]; }
    int listIndex(Box b) const override { return m_index[size_t(b)]; }
    void addItem(Box, const QString&) override {}

private:
    std::array<QString, 10> m_text;
    std::array<int, 10> m_index{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// The exam name box is the grid's txthdr(0): the title routines read and write its text there.
class MenuTitleBox : public fmtui::WidgetTitleBox {
public:
    // Text goes through the grid and not straight to the label, so the title counts as part of the
    // paper's texts and reaches the label by the same notice as other boxes.
    MenuTitleBox(AppContext& ctx, QWidget* box, PaperGrid& grid) : WidgetTitleBox(ctx.forms(), TitleBoxes::kExamMenu, box), m_grid(grid) {}
    QString text() const override { return m_grid.text(PaperGrid::examName()); }
    void setText(const QString& s) override { m_grid.setText(PaperGrid::examName(), s); }

private:
    PaperGrid& m_grid;
};

QFont face(const char* family, double points, bool bold = false) {
    QFont f{QLatin1String(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {}) {
    return makeLabel(parent, name, caption, nullptr, tip);
}

// The menu's lists: yellow to choose from, white with navy text to type into.
QComboBox* combo(QWidget* parent, const char* name, bool editable = false) {
    QComboBox* c = makeCombo(parent, QLatin1String(name), editable ? ComboKind::Editable : ComboKind::List);
    c->setFont(face("Times New Roman", 9.75));
    setBackColor(c, editable ? kWhite : kLightYellow);
    if (editable) setForeColor(c, kNavy);
    return c;
}

QAction* item(QObject* parent, const QString& caption, const char* name, bool shown = true, bool enabled = true) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(QLatin1String(name));
    a->setVisible(shown);
    a->setEnabled(enabled);
    return a;
}

// Blanks are trimmed, so an exam entry made of spaces counts as no exam in the checks that ask for
// one.
QString examNameOf(const QComboBox* box) { return trimBlanks(box->currentText()); }
} // namespace

// --- the window -------------------------------------------------------------------------

f0904mnu::f0904mnu(AppContext& ctx) : m_ctx(ctx), m_chain(std::make_unique<ChainOf>(*this)), m_shown(std::make_unique<FrozenChain>()) {
    setObjectName(QStringLiteral("f0904mnu"));
    setWindowTitle(QStringLiteral("EXAM PAPER MENU"));
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(body, kCyan);

    lblhdr[1] = label(body, controlName("lblhdr", 1), QStringLiteral("Examination  Paper Menu"));
    lblhdr[1]->setAlignment(Qt::AlignCenter);
    lblhdr[1]->setFrameShape(QFrame::Box);
    lblhdr[1]->setFont(face("Times New Roman", 15.75));
    setBackColor(lblhdr[1], kWhite);
    setForeColor(lblhdr[1], kBlue);

    const char* heads[8] = {"Class:", "Subject:", "Exam Name:", "Exam Date:", "Duration:", "Marks:", "Exam Type:",
                            "Syllabus No:"};
    for (int i = 0; i < 8; ++i) {
        lbl1[size_t(i)] = label(body, controlName("lbl1", i), QLatin1String(heads[i]));
        lbl1[size_t(i)]->setFont(face("Times New Roman", 11.25));
    }
    lbl1[1]->setToolTip(QStringLiteral("Activity Codes for Auto "));
    lbl[0] = label(body, controlName("lbl", 0), QStringLiteral("PO"), QStringLiteral("Printing Order:To Change Order,Click Number"));
    // A column's number moves the column: a button to keys and screen readers as to the mouse.
    for (int k = 1; k <= 16; ++k) {
        // The lambda below takes k by value, so each heading keeps its own column number after the
        // loop has moved on.
        auto* number = new ClickLabel(QString::number(k), body);
        number->setObjectName(controlName("lbl", k));
        number->setToolTip(QStringLiteral("Available"));
        number->setAccessibleName(QStringLiteral("Move PO column %1").arg(k));
        number->setPressable(true);
        connect(number, &ClickLabel::clicked, this, [this, k] { lbl_Click(k); });
        lbl[size_t(k)] = number;
    }
    for (int k = 0; k <= 16; ++k) {
        lbl[size_t(k)]->setAlignment(Qt::AlignCenter);
        lbl[size_t(k)]->setFrameShape(QFrame::Box);
        lbl[size_t(k)]->setFont(face("MS Sans Serif", k == 1 ? 12 : 9.75, true));
        lbl[size_t(k)]->setAutoFillBackground(true);
    }
    const std::pair<const char*, const char*> chainHeads[5] = {
        {"Class:", ""}, {"Subject:", "Subject / Book"}, {"Lessons:", "Total Units"}, {"Menu:", "Text Book Page Numbers"},
        {"Questions:", "Text Book Page Numbers"}};
    for (int k = 17; k <= 21; ++k) {
        const auto& [caption, tip] = chainHeads[k - 17];
        lbl[size_t(k)] = label(body, controlName("lbl", k), QLatin1String(caption), QLatin1String(tip));
        lbl[size_t(k)]->setFont(face("Times New Roman", 11.25));
    }

    // The exam name over the grid: pressed, it asks for the paper's title.
    auto* title = new ClickLabel(QStringLiteral("NAME OF THE EXAM"), body);
    title->setObjectName(controlName("txthdr", 0));
    title->setToolTip(QStringLiteral("Click Me"));
    title->setAccessibleName(QStringLiteral("Change the exam title"));
    title->setPressable(true);
    connect(title, &ClickLabel::clicked, this, [this] { txthdr_Click(0); });
    txthdr[0] = title;
    txthdr[0]->setAlignment(Qt::AlignCenter);
    txthdr[0]->setWordWrap(true);
    txthdr[0]->setFrameShape(QFrame::Box);
    txthdr[0]->setFont(face("Times New Roman", 15.75));
    txthdr[0]->setAutoFillBackground(true);

    cmbclass1 = combo(body, "cmbclass1");
    cmbsub1 = combo(body, "cmbsub1");
    cmbetype = combo(body, "cmbetype");
    cmbeset = combo(body, "cmbeset");
    cmbeno = combo(body, "cmbeno");
    cmbdte = combo(body, "cmbdte", true);
    cmbdur = combo(body, "cmbdur", true);
    // Form_Load empties this text again. It is set before editTextChanged is connected further
    // down, so it does not travel into the grid from here.
    cmbdur->setEditText(QStringLiteral("cmbdur"));
    cmbmar = combo(body, "cmbmar", true);
    cmbmar->setEditText(QStringLiteral("cmbmar"));
    cmbclass = combo(body, "cmbclass");
    setBackColor(cmbclass, kWhite);
    cmbclass->setToolTip(QStringLiteral("Enter Class"));
    cmbsub = combo(body, "cmbsub");
    cmbuno = combo(body, "cmbuno");
    cmbmenu = combo(body, "cmbmenu");
    cmbpno = combo(body, "cmbpno");
    // What a screen reader says for each list: the caption beside it.
    const std::pair<QComboBox*, const char*> spoken[] = {
        {cmbclass1, "Class"}, {cmbsub1, "Subject"}, {cmbetype, "Exam Type"}, {cmbeset, "Syllabus No"},
        {cmbeno, "Exam Name"}, {cmbdte, "Exam Date"}, {cmbdur, "Duration"}, {cmbmar, "Marks"},
        {cmbuno, "Lessons"}, {cmbmenu, "Menu"}, {cmbpno, "Questions"}};
    for (const auto& [box, name] : spoken) box->setAccessibleName(QLatin1String(name));
    // The book chain's class and subject are read out by their captions after "Book".
    nameAfter(cmbclass, QStringLiteral("Book ") + lbl[17]->text());
    nameAfter(cmbsub, QStringLiteral("Book ") + lbl[18]->text());

    const std::pair<const char*, const char*> styles[5] = {
        {"Roman", "Roman Numbers"}, {"Nos", "Numbers"}, {"Capital ", "Capital Letters"}, {"Small", "Small Letters"},
        {"QTs", "Question Titles"}};
    for (int i = 0; i < 5; ++i) {
        chksno[size_t(i)] = new QCheckBox(QLatin1String(styles[i].first), body);
        chksno[size_t(i)]->setObjectName(controlName("chksno", i));
        chksno[size_t(i)]->setToolTip(QLatin1String(styles[i].second));
        chksno[size_t(i)]->setFont(face("MS Sans Serif", 9.75));
        const QString name = PaperGrid::chksno(i);
        // Grid and check box tell each other of changes. This does not run in circles, because
        // toggled is sent only when the state really changes, and showBox sets the state the grid
        // already has.
        connect(chksno[size_t(i)], &QCheckBox::toggled, this, [this, name](bool on) { m_grid.setChecked(name, on); });
    }
    chklt[0] = new QCheckBox(QStringLiteral("LTs"), body);
    chklt[0]->setObjectName(controlName("chklt", 0));
    chklt[0]->setToolTip(QStringLiteral("Lessonwise Title"));
    chklt[0]->hide();

    const QFont cellFont = face("MS Sans Serif", 8);
    for (int k = 0; k <= 16; ++k) {
        auto* t = new QLineEdit(body);
        t->setObjectName(PaperGrid::ord(k));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(cellFont);
        // A QLineEdit has no clicked signal, so mouse and keys on these read-only boxes are picked
        // up in eventFilter, which recognises each box by its pointer in txtord.
        t->installEventFilter(this);
        txtord[size_t(k)] = t;
        t->setAccessibleName(k == 0 ? QStringLiteral("PO") : QStringLiteral("PO %1").arg(k));
        // A click (or Enter, Space) on a column's box opens its heading's list.
        if (k > 0) t->setCursor(Qt::PointingHandCursor);
    }
    for (int c = 1; c <= kMenuColumn; ++c) {
        for (int r = 0; r <= PaperGrid::kLessonRows; ++r) {
            auto* t = new PaperCell(body);
            const QString name = PaperGrid::cell(c, r);
            // The object name is the key that ties the widget to its grid box: typing writes under
            // it, and the lookup near the end of the constructor finds the widget by it. A cell
            // with a different name would no longer show grid changes.
            t->setObjectName(name);
            t->setAccessibleName(QStringLiteral("Column %1 row %2").arg(c).arg(r));
            t->setFont(cellFont);
            t->setMaxLength(300);
            // textEdited fires for typing only, not for setText, so the texts showBox puts into a
            // cell are not sent back to the grid.
            connect(t, &QLineEdit::textEdited, this, [this, name](const QString& s) { m_grid.setText(name, s); });
            txt[size_t(c)][size_t(r)] = t;
        }
    }
    for (QComboBox* c : {cmbdte, cmbdur, cmbmar}) {
        const QString name = c->objectName();
        // Unlike textEdited, this signal also fires when code changes the text, which is needed so
        // that an entry picked from the list reaches the grid. The comparison in showBox ends the
        // round trip.
        connect(c, &QComboBox::editTextChanged, this, [this, name](const QString& s) { m_grid.setText(name, s); });
    }

    txtmqas = new plat::TextArea(QStringLiteral("0\n"), body);
    txtmqas->setObjectName(QStringLiteral("txtmqas"));
    txtmqas->setTabChangesFocus(true);
    txtmqas->setToolTip(QStringLiteral("Click MissedQs  "));
    txtmqas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtmqas->setAccessibleName(QStringLiteral("Missed Questions"));
    txtmqas->hide();

    vsc = new QScrollBar(Qt::Vertical, body);
    vsc->setObjectName(QStringLiteral("vsc"));
    keepToParentBottom(vsc);
    scrollWithBar(body, vsc, kTwipsPerPixel);
    // The bar's value goes to LayoutPaperMenu as it stands, so changing this range changes how far
    // the layout can be scrolled.
    vsc->setRange(0, 8000);
    vsc->setSingleStep(100);
    vsc->setPageStep(4000);

    // Menus in bar order.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    // Created hidden and disabled, as are the items for the single papers, both papers and help
    // further down. Their handlers are connected all the same, and mnuboth_Click is also called
    // directly by mnupapers_Click.
    mnuopen = item(this, QStringLiteral("&Open"), "mnuopen", false, false);
    mnusave = item(this, QStringLiteral("&Save"), "mnusave");
    mnucnp[1] = item(this, QStringLiteral("&Copy"), "mnucnp(1)");
    mnucnp[2] = item(this, QStringLiteral("&Paste"), "mnucnp(2)");
    mnuback = item(this, QStringLiteral("&Back"), "mnuback");
    mnuexit = item(this, QStringLiteral("&Exit"), "mnuexit");
    file->addActions({mnuopen, mnusave, mnucnp[1], mnucnp[2], mnuback, mnuexit});
    mnuupload = item(this, QStringLiteral("&NewData"), "mnuupload");
    mnupapersq = item(this, QStringLiteral("&PrepardAzirad"), "mnupapersq", false);
    mnupapers = item(this, QStringLiteral("&GeneratdAzirad"), "mnupapers");
    mnuqpapers = item(this, QStringLiteral("&OpenQuestionPaper"), "mnuqpapers", false, false);
    mnuapapers = item(this, QStringLiteral("OpenAnswerPaper"), "mnuapapers", false, false);
    mnuboth = item(this, QStringLiteral("&OpenBothPapers"), "mnuboth", false, false);
    mnumissed = item(this, QStringLiteral("&MissedQs"), "mnumissed");
    mnuhelp = item(this, QStringLiteral("&Help"), "mnuhelp", false, false);
    menuBar()->addActions({mnuupload, mnupapersq, mnupapers, mnuqpapers, mnuapapers, mnuboth, mnumissed, mnuhelp});

    // These only list what is under them, also as the arrow keys pass over their entries.
    const std::pair<QComboBox*, void (f0904mnu::*)()> fills[] = {
        {cmbclass1, &f0904mnu::cmbclass1_Click}, {cmbsub1, &f0904mnu::cmbsub1_Click},
        {cmbeset, &f0904mnu::cmbeset_Click},     {cmbuno, &f0904mnu::cmbuno_Click},   {cmbmenu, &f0904mnu::cmbmenu_Click}};
    // activated comes from the user's choice and not from setCurrentIndex, so filling or resetting
    // a list in code does not start its handler. Code that wants the handler to run goes through
    // choose().
    for (const auto& [box, handler] : fills) connect(box, &QComboBox::activated, this, handler);
    // An exam type lists its exams (saying which lists are missing), an exam is read in (its edits
    // asked about first), and a question number placed in the grid, when chosen.
    onChosen(cmbetype, [this] { cmbetype_Click(); });
    onChosen(cmbeno, [this] { cmbeno_Click(); });
    onChosen(cmbpno, [this] { cmbpno_Click(); });
    connect(mnuopen, &QAction::triggered, this, &f0904mnu::mnuopen_Click);
    connect(mnusave, &QAction::triggered, this, &f0904mnu::mnusave_Click);
    connect(mnucnp[1], &QAction::triggered, this, [this] { mnucnp_Click(1); });
    connect(mnucnp[2], &QAction::triggered, this, [this] { mnucnp_Click(2); });
    connect(mnuback, &QAction::triggered, this, &f0904mnu::mnuback_Click);
    connect(mnuexit, &QAction::triggered, this, &f0904mnu::mnuexit_Click);
    connect(mnuupload, &QAction::triggered, this, &f0904mnu::mnuupload_Click);
    connect(mnupapers, &QAction::triggered, this, &f0904mnu::mnupapers_Click);
    connect(mnuqpapers, &QAction::triggered, this, &f0904mnu::mnuqpapers_Click);
    connect(mnuapapers, &QAction::triggered, this, &f0904mnu::mnuapapers_Click);
    connect(mnuboth, &QAction::triggered, this, &f0904mnu::mnuboth_Click);
    connect(mnumissed, &QAction::triggered, this, &f0904mnu::mnumissed_Click);
    connect(mnuhelp, &QAction::triggered, this, &f0904mnu::mnuhelp_Click);
    connect(vsc, &QScrollBar::valueChanged, this, &f0904mnu::vsc_Change);

    // Has to come after the widgets have been created and named, since they are looked up by
    // object name. A grid box without a widget gets no entry in m_boxes, and showBox passes over
    // it.
    for (const QString& name : m_grid.controls()) {
        if (QWidget* w = body->findChild<QWidget*>(name)) m_boxes.insert(name, w);
        showBox(name);
    }
    // Watching starts once m_boxes is complete and the first texts are on show. From here a grid
    // change reaches its widget through boxChanged.
    m_grid.addObserver(this);
    // Made before Form_Load, which loads the menu's title through the same forms() object.
    m_title = std::make_unique<MenuTitleBox>(m_ctx, txthdr[0], m_grid);
    orderKeyStops();
    Form_Load();
}

// Tab follows the work: the paper chosen, titled and dated, the question picked, the numbering,
// then each PO column's number and heading box, then the grid column by column. The window
// opens on its first step, the class.
void f0904mnu::orderKeyStops() {
    QList<QWidget*> order{cmbclass1, cmbsub1, cmbetype, cmbeset, cmbeno, txthdr[0], cmbdte, cmbdur, cmbmar, cmbuno, cmbmenu, cmbpno};
    for (QCheckBox* c : chksno) order << c;
    order << txtord[0];
    for (int k = 1; k <= PaperGrid::kPoColumns; ++k) order << lbl[size_t(k)] << txtord[size_t(k)];
    for (int c = 1; c <= kMenuColumn; ++c)
        for (QLineEdit* t : txt[size_t(c)]) order << t;
    order << txtmqas;
    // setTabOrder only places the second widget after the first, so the pairs are linked from
    // front to back; taken in another order, a later call would break links already made.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    cmbclass1->setFocus(Qt::OtherFocusReason);
}

// Undoes the addObserver of the constructor, so the grid does not keep a pointer to a window that
// is going away.
f0904mnu::~f0904mnu() { m_grid.removeObserver(this); }

// Gives null for a name without a widget; callers have to test for it, as showBox does.
QWidget* f0904mnu::widgetOf(const QString& control) const { return m_boxes.value(control); }

void f0904mnu::boxChanged(const QString& control) { showBox(control); }

// The grid's box on its control. Tool tips travel for the grid's text boxes and PO numbers;
// the other controls keep their design tips.
void f0904mnu::showBox(const QString& control) {
    QWidget* w = widgetOf(control);
    if (!w) return;
    const QString text = m_grid.text(control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // While the user types, the grid's notice comes back here with the text the box already
        // has. Writing it again would throw the cursor to the start at each key, so equal text is
        // left alone.
        if (e->text() != text) {
            e->setText(text);
            // setText leaves the cursor at the end; moving it to the front shows the beginning of
            // a text longer than its box.
            e->setCursorPosition(0);
        }
        // A PaperCell is a QLineEdit as well, so it is tested for inside this branch. Cells take
        // their tip through setHint, the PO boxes through the ordinary tool tip.
        if (auto* cell = qobject_cast<PaperCell*>(e)) cell->setHint(m_grid.tipOf(control));
        else e->setToolTip(m_grid.tipOf(control));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The comparison stops the loop between this box and the grid: setEditText sends
        // editTextChanged, which writes to the grid, which calls showBox again, and by then the
        // texts agree.
        if (c->currentText() != text) c->setEditText(text);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        b->setChecked(m_grid.checked(control));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l != txthdr[0]) {
            l->setText(text);
            if (l != lbl[0]) l->setToolTip(m_grid.tipOf(control));
        } else {
            l->setText(text);
        }
    }
}

// Chooses as the user would: setCurrentIndex alone does not send activated, so it is sent by hand
// to run the list's handler. cmbetype_Click relies on this to have cmbeset_Click unlock the exam
// list.
void f0904mnu::choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void f0904mnu::layOut() {
    Trapped("904:31", trap::silent(0), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        // The layout works in twips, so the list height, which Qt gives in pixels, is converted
        // first. The scroll value goes in as well: scrolling means computing the whole layout
        // anew, not moving the widgets by a difference.
        const PaperMenuLayout l = LayoutPaperMenu(sm, screenTwips(), cmbclass1->sizeHint().height() * kTwipsPerPixel, vsc->value());
        // layOut runs again at each scroll step. Placing the window only while it is not yet
        // visible keeps scrolling from resetting its size and position.
        if (!isVisible()) placeTwips(this, l.window);
        placeTwips(vsc, l.vsc);
        for (int i = 0; i < 8; ++i) placeTwips(lbl1[size_t(i)], l.lbl1[size_t(i)]);
        for (int k = 0; k <= 21; ++k) placeTwips(lbl[size_t(k)], l.lbl[size_t(k)]);
        for (int k = 0; k <= 16; ++k) placeTwips(txtord[size_t(k)], l.txtord[size_t(k)]);
        for (int i = 0; i < 5; ++i) placeTwips(chksno[size_t(i)], l.chksno[size_t(i)]);
        placeTwips(lblhdr[1], l.lblhdr1);
        placeTwips(txthdr[0], l.txthdr0);
        const std::pair<QComboBox*, plat::TwipsRect> combos[] = {
            {cmbclass1, l.cmbclass1}, {cmbsub1, l.cmbsub1}, {cmbetype, l.cmbetype}, {cmbeset, l.cmbeset},
            {cmbeno, l.cmbeno},       {cmbdte, l.cmbdte},   {cmbdur, l.cmbdur},     {cmbmar, l.cmbmar},
            {cmbclass, l.cmbclass},   {cmbsub, l.cmbsub},   {cmbuno, l.cmbuno},     {cmbmenu, l.cmbmenu},
            {cmbpno, l.cmbpno}};
        for (const auto& [c, r] : combos) placeTwips(c, r);
        for (int c = 1; c <= kMenuColumn; ++c)
            for (int r = 0; r <= PaperGrid::kLessonRows; ++r) placeTwips(txt[size_t(c)][size_t(r)], l.txt[size_t(c)][size_t(r)]);
        for (QWidget* w : {static_cast<QWidget*>(lbl[17]), static_cast<QWidget*>(cmbclass), static_cast<QWidget*>(lbl[18]),
                           static_cast<QWidget*>(cmbsub)})
            w->hide();
        // The bar and the missed-questions box share the body with the grid, so they are raised to
        // stay in front of the cells they overlap.
        vsc->raise();
        txtmqas->raise();
        return 0;
    });
}

void f0904mnu::Form_Load() {
    Trapped("904:01", trap::message(), [&]() -> int16_t {
        layOut();
        // The captions start out enabled, so this first call takes the disabling branch of
        // ResetPaperCombos and the question chain starts locked. One call more or less here would
        // turn round what NewData does on its first press.
        ResetPaperCombos(*this);
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        ListClasses(m_ctx.fileList(), m_ctx.fileAidTable(), chain());
        cmbdur->clear();
        cmbdur->addItems({QStringLiteral("0H15M"), QStringLiteral("0H30M"), QStringLiteral("1H30M"), QStringLiteral("2H30M"),
                          QStringLiteral("3H00M")});
        cmbdur->setToolTip(QStringLiteral("0 Hours and 15 Minutes"));
        // Filling an empty list selects its first entry, which editTextChanged carries into the
        // grid as "0H15M". Emptying both the grid box and the edit text leaves the duration blank
        // until one is given; the marks below are treated alike.
        m_grid.setText(QStringLiteral("cmbdur"), QString());
        cmbdur->setEditText(QString());
        cmbmar->clear();
        cmbmar->addItems({QStringLiteral("10 M"), QStringLiteral("25 M"), QStringLiteral("50 M"), QStringLiteral("100M")});
        m_grid.setText(QStringLiteral("cmbmar"), QString());
        cmbmar->setEditText(QString());
        cmbdte->addItem(formatDate(plat::now().date()));
        cmbdte->setEditText(QString());
        LoadMenuTitle(m_ctx.forms(), m_ctx.fileAidTable());
        cmbetype->addItems({QStringLiteral("1. Weekly Tests"), QStringLiteral("2. Monthly Tests"), QStringLiteral("3. Examinations")});
        // Adding the three types to an empty list chooses the first by itself; -1 takes that back,
        // so the user has to pick a type.
        cmbetype->setCurrentIndex(-1);
        mnucnp[2]->setEnabled(false);
        // Only the class can be chosen at first. The class unlocks the subject, the subject the
        // exam type, the type the syllabus number and through it the exam, and an exam that was
        // read unlocks date, duration and marks.
        for (QComboBox* c : {cmbsub1, cmbetype, cmbeset, cmbeno, cmbdte, cmbdur, cmbmar}) c->setEnabled(false);
        m_grid.setChecked(PaperGrid::chksno(1), true);
        for (QLineEdit* t : txt[kMenuColumn]) t->hide();
        return 0;
    });
}

void f0904mnu::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The menu is as large as the usable screen: inside the main window its frame fills the area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

bool f0904mnu::eventFilter(QObject* watched, QEvent* e) {
    // A PO box (the first, "PO", too) is a key stop: Enter or Space does what its click does.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Returning true consumes the key, so the line edit does not also handle it. Other keys
        // and other widgets fall through to the base class.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            for (int k = 0; k <= PaperGrid::kPoColumns; ++k)
                if (watched == txtord[size_t(k)]) {
                    txtord_Click(k);
                    return true;
                }
    }
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int k = 0; k <= PaperGrid::kPoColumns; ++k)
            if (watched == txtord[size_t(k)]) {
                txtord_Click(k);
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, e);
}

// --- the paper chain ----------------------------------------------------------------------

void f0904mnu::cmbclass1_Click() {
    // What depends on the class is emptied and locked before the new subjects are listed. The
    // clearing is needed because addItem on the chain only adds; without it the old class's
    // subjects would stay in the list. The grid is not touched, so the paper on show remains until
    // another exam is chosen.
    cmbsub1->clear();
    cmbsub1->setEnabled(false);
    cmbetype->setEnabled(false);
    for (QComboBox* c : {cmbeset, cmbeno}) {
        c->clear();
        c->setEnabled(false);
    }
    for (QComboBox* c : {cmbdte, cmbdur, cmbmar}) c->setEnabled(false);
    cmbsub1->setEnabled(true);
    ListExamSubjects(m_ctx.fileList(), m_ctx.fileAidTable(), cmbclass1->currentText(), chain());
}

void f0904mnu::cmbsub1_Click() {
    // Lessons, menus and question numbers belong to the subject, so they are emptied when it
    // changes. The exam type list is fixed and only needs unlocking.
    for (QComboBox* c : {cmbuno, cmbmenu, cmbpno}) {
        c->clear();
        c->setEnabled(false);
    }
    cmbetype->setEnabled(true);
}

void f0904mnu::cmbetype_Click() {
    cmbeset->setEnabled(true);
    cmbeno->clear();
    const QString cls = cmbclass1->currentText();
    // The syllabus number is the class number in front of the dot. With "9.X" the second character
    // is the dot and one character is taken, giving "9"; with "10.X" it is "0", so two are taken,
    // giving "10".
    const QString set = midStr(cls, 2, 1) == u"." ? leftStr(cls, 1) : leftStr(cls, 2);
    cmbeset->clear();
    cmbeset->addItem(set);
    // Runs cmbeset_Click, which enables the exam list that the next call fills. The type is handed
    // on as its zero-based position, so "1. Weekly Tests" goes as 0.
    choose(cmbeset, 0);
    LoadExamCombo(m_ctx.fileList(), trimBlanks(cmbclass1->currentText()), trimBlanks(cmbsub1->currentText()), int16_t(cmbetype->currentIndex()),
                  chain());
}

void f0904mnu::cmbeset_Click() { cmbeno->setEnabled(true); }

void f0904mnu::cmbeno_Click() {
    Trapped("904:02", trap::message(), [&]() -> int16_t {
        // Has to come before m_shown is replaced: saving the edits writes them to the paper
        // m_shown names, and after the replacement that would be the newly chosen exam.
        if (!offerSave()) {
            // The edits stay, and so does the paper they belong to.
            const QSignalBlocker quiet(cmbeno);
            // The signals are blocked so that putting the old exam back is not taken for a new
            // choice.
            cmbeno->setCurrentIndex(m_shown->listIndex(PaperChainView::cmbeno));
            return 0;
        }
        // From here on this copy says which paper the grid belongs to. The user may go on choosing
        // in the lists without changing where a save goes or which paper is generated.
        m_shown = std::make_unique<FrozenChain>(&chain());
        // Without a baseline offerSave asks nothing. If the new paper cannot be read it stays that
        // way, so the user is not asked to save a grid that holds no loaded paper.
        m_savedTexts.reset();
        // Nothing of the last exam's picks carries over: a question is placed only once the
        // user has picked its lesson, menu and number for this exam.
        {
            const QSignalBlocker quiet(cmbuno);
            cmbuno->setCurrentIndex(-1);
        }
        for (QComboBox* c : {cmbmenu, cmbpno}) {
            c->clear();
            c->setEnabled(false);
        }
        if (!showPaper()) return 0;
        for (QComboBox* c : {cmbdte, cmbdur, cmbmar}) c->setEnabled(true);
        return 0;
    });
}

// Reads the paper named by m_shown into a cleared grid and returns false if its settings cannot be
// opened. m_asShown is filled with the records as read; saveShown passes it on with the edits.
bool f0904mnu::showPaper() {
    SelectionRecord s;
    PaperRecord paper;
    GetPaperSelection(s, paper, *m_shown);
    ClearPaperGrid(m_grid);
    m_asShown = {};
    // A paper that cannot be read (a damaged file says so) is not shown as an empty one.
    if (OpenPaperSettings(m_ctx.fileList(), s, paper, m_grid, &m_asShown) != 0) return false;
    PaperHeadingsRecord h;
    LoadPaperHeadings(paper.HeadingRecordLength, s.HeadingsPath, h, m_grid, &m_asShown);
    ShowPaper(m_ctx.fileList(), m_grid, *m_shown, paper);
    // Taken last, after the settings, the headings and ShowPaper have written to the grid. Taken
    // earlier, texts filled in by the loading itself would count as the user's edits.
    m_savedTexts = m_grid.savedTexts();
    return true;
}

// --- the question chain -------------------------------------------------------------------

int16_t ResetPaperCombos(f0904mnu& f) {
    for (QComboBox* c : {f.cmbuno, f.cmbmenu, f.cmbpno}) c->clear();
    // Works as a switch and not as a plain reset: the state of the lessons caption decides, so
    // each call turns the question chain from locked to open or back. When it opens, only the
    // lesson list is enabled, in red; menus and numbers follow as their handlers run.
    if (f.lbl[19]->isEnabled()) {
        setBackColor(f.cmbuno, kWhite);
        for (QWidget* w : std::initializer_list<QWidget*>{f.lbl[19], f.lbl[20], f.lbl[21], f.cmbuno, f.cmbmenu, f.cmbpno})
            w->setEnabled(false);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{f.lbl[19], f.lbl[20], f.lbl[21], f.cmbuno}) w->setEnabled(true);
        setBackColor(f.cmbuno, kRed);
    }
    return 0;
}

void f0904mnu::cmbuno_Click() {
    Trapped("904:09", trap::silent(), [&]() -> int16_t {
        for (QComboBox* c : {cmbmenu, cmbpno}) {
            c->clear();
            c->setEnabled(false);
        }
        // The menu list opens for the chosen lesson, while the numbers stay locked until
        // cmbmenu_Click, since they depend on the menu.
        cmbmenu->setEnabled(true);
        ListMenus(m_ctx.fileList(), m_ctx.fileAidTable(), cmbclass1->currentText(), cmbsub1->currentText(), cmbuno->currentText(), chain());
        return 0;
    });
}

void f0904mnu::cmbmenu_Click() {
    Trapped("904:10", trap::message(), [&]() -> int16_t {
        cmbpno->clear();
        cmbpno->setEnabled(true);
        SelectionRecord s;
        ListQuestionNumbers(m_ctx.fileList(), s, chain());
        return 0;
    });
}

void f0904mnu::cmbpno_Click() {
    MessageRecord m;
    Trapped(m, "904:11", trap::message(), [&]() -> int16_t {
        // Val takes the number at the front of the entry, halves round to the even neighbour (2.5
        // becomes 2), and a value that does not fit 16 bits becomes 0.
        const int16_t q = toInt16(roundHalfEven(Val(cmbpno->currentText()))).value_or(0);
        const Placement p = PlaceRowAndColumn(m_grid, cmbuno->currentText(), cmbmenu->currentText(), q);
        // A refused placing is only said. The other failures below are said and also shown through
        // the message record. In both cases the grid is left without the question.
        if (p.outcome == Placement::Refused) {
            say(p.message);
            return 0;
        }
        if (p.outcome != Placement::Placed) {
            say(p.message);
            m.MessageText = p.message;
            ShowMessage(m);
            return 0;
        }
        // Row and column come from PlaceRowAndColumn, so the question is written only after that
        // call has reported Placed. The row's menu number is then set for the same cell position.
        AddQuestionToCell(m_grid, q, p.row, p.column);
        SetRowMenuNumber(m_grid, chain(), p.row, p.column);
        return 0;
    });
}

// --- columns, title, headings -------------------------------------------------------------

void f0904mnu::lbl_Click(int n) {
    Trapped("904:12", trap::silent(), [&]() -> int16_t {
        if (n < 1 || n > PaperGrid::kPoColumns) return 0;
        if (examNameOf(cmbeno).isEmpty()) {
            say(QStringLiteral("Enter Exam Name"));
            return 0;
        }
        const std::optional<QString> answer =
            dialogs().inputBox(QStringLiteral("Move To PO No(1 to 16)."), QStringLiteral("Printing Order Numbers"), QStringLiteral("9"));
        // Cancel arrives as an empty answer. No target ends quietly, while kInvalidPosition is
        // tested ahead of the range check because that check also returns without a word, and the
        // user would not learn why nothing moved.
        const std::optional<int32_t> m = MoveTargetOf(answer.value_or(QString()));
        if (!m) return 0;
        if (*m == kInvalidPosition) {
            say(QStringLiteral("Enter Valid PO Number"));
            return 0;
        }
        // Moving a column onto itself changes nothing, and numbers outside the PO columns are
        // dropped. Pressing number 3 and answering 9 goes on to exchange columns 3 and 9.
        if (*m == n || *m < 1 || *m > PaperGrid::kPoColumns) return 0;
        ExchangePoColumns(m_grid, int16_t(n), int16_t(*m));
        return 0;
    });
}

void f0904mnu::txthdr_Click(int) {
    Trapped("904:03", trap::silent(), [&]() -> int16_t {
        // Kept so that the old title can be put back if the save fails; by then the grid already
        // has the new one.
        const QString before = m_grid.text(PaperGrid::examName());
        const std::optional<QString> answer =
            dialogs().inputBox(QStringLiteral("Enter Title"), QStringLiteral("DAzirad"), rtrimBlanks(before));
        // Cancel and an empty answer both leave the title as it was, so a title cannot be blanked
        // this way.
        if (!answer || answer->isEmpty()) return 0;
        m_grid.setText(PaperGrid::examName(), rtrimBlanks(*answer));
        const bool changeLook = askYesNo(QStringLiteral("Do You Want to Change Font/Color?"));
        // The text is stored before FORMAT opens: closing FORMAT with nothing picked keeps it too.
        FormatRecord r;
        r.RecNo = TitleRecordOf(TitleBoxes::kExamMenu);
        // The text is cut or filled to the record's fixed width, so a title longer than kTextWidth
        // is stored shortened while the grid keeps it in full.
        r.Text = fixedWidth(rtrimBlanks(m_grid.text(PaperGrid::examName())), FormatRecord::kTextWidth);
        TitleBox* box = m_ctx.forms().title(TitleBoxes::kExamMenu);
        // Cancel leaves the typed heading on show, unsaved; a failed save has said why, and the
        // menu shows again what it showed before, which is also the paper's exam name.
        const plat::ShownSave saved = plat::saveOverAnother(
            QStringLiteral("The heading"),
            [&](bool overAnother) { return SaveMenuTitle(m_ctx.fileAidTable(), r, box ? &box->shown : nullptr, overAnother); },
            [&] { ShowStoredTitle(m_ctx.forms(), m_ctx.fileAidTable(), TitleBoxes::kExamMenu); });
        if (saved == plat::ShownSave::Failed) m_grid.setText(PaperGrid::examName(), before);
        // The answer about the look was taken before saving but is acted on only after a
        // successful save, because the dialog works on the title as stored.
        if (changeLook && saved == plat::ShownSave::Saved) OpenTitleFormatDialog(m_ctx, *this, TitleBoxes::kExamMenu);
        return 0;
    });
}

void f0904mnu::txtord_Click(int n) {
    if (trimBlanks(cmbclass1->currentText()).isEmpty()) {
        say(QStringLiteral("Enter Class"));
        return;
    }
    // Asked before get(), which creates the window if there is none. The signal is connected only
    // for a new window; connecting at each click would have one copied heading set several times
    // over.
    const bool made = !Forms::isLoaded<f0901hdr>();
    f0901hdr* h = Forms::get<f0901hdr>(cmbclass1->currentText());
    if (made) {
        connect(h, &f0901hdr::headingCopied, this,
                [this](int column, const QString& code, const QString& heading) { SetColumnHeading(m_grid, column, code, heading); });
    }
    // Set at each click, since an already open headings window may still stand on the column
    // clicked before.
    h->setColumn(n);
    Forms::showOver(*this, h);
}

// --- copy and paste, save, new data -------------------------------------------------------

void f0904mnu::mnucnp_Click(int index) {
    Trapped("904:001", trap::silent(), [&]() -> int16_t {
        // Copy and Paste take turns: after a copy only Paste is enabled, after a paste only Copy.
        // A copy or paste that reports failure returns before the switch, so the same item can be
        // tried again.
        if (index == 1) {
            if (CopyPaper(m_grid, PaperBuffer(m_ctx), m_copiedHeadings) != 0) return 0;
            mnucnp[1]->setEnabled(false);
            mnucnp[2]->setEnabled(true);
        } else if (index == 2) {
            // Copy being enabled means that no copied paper is waiting, so there is nothing to
            // paste.
            if (mnucnp[1]->isEnabled()) return 0;
            if (!askYesNo(QStringLiteral("Do You Want to Paste"))) return 0;
            if (PastePaper(m_ctx.fileList(), m_grid, chain(), PaperBuffer(m_ctx), m_copiedHeadings) != 0) return 0;
            mnucnp[2]->setEnabled(false);
            mnucnp[1]->setEnabled(true);
        }
        return 0;
    });
}

void f0904mnu::mnusave_Click() { saveShown(); }

// Returns true when the grid matches a stored paper again, either because the edits were written
// or because the stored version was read back in their place. False tells callers such as
// offerSave to stay where they are.
bool f0904mnu::saveShown() {
    bool saved = false;
    Trapped("904:07", trap::silent(), [&]() -> int16_t {
        PaperRecord paper;
        // The selection is made from m_shown, so the edits go to the paper they were made on even
        // if the lists have moved on since.
        GetPaperSelection(m_saveSelection, paper, *m_shown);
        QString why;
        const auto writeMine = [&](bool overAnother) {
            return UpdatePaperHeadings(m_ctx.fileList(), m_saveSelection, paper, m_grid, &m_asShown, overAnother, &why);
        };
        // Theirs on show; the user's edits go, as chosen.
        const ShownSave done = saveOverAnother(QStringLiteral("The exam paper ") + trimBlanks(m_shown->text(PaperChainView::cmbeno)),
                                               writeMine, [&] { saved = showPaper(); });
        // The user chose the stored version over the edits. saved already has the result of
        // showPaper, so a paper that could not be read back still reports false.
        if (done == ShownSave::TheirsShown) return 0;
        if (done != ShownSave::Saved) {
            // The grid stays as edited, and unsaved.
            if (!why.isEmpty()) say(QStringLiteral("Not Saved: ") + why);
            return 0;
        }
        saved = true;
        // The texts just written become the new baseline, so offerSave does not ask about them
        // again. Where there was no baseline none is started here.
        if (m_savedTexts) m_savedTexts = m_grid.savedTexts();
        say(QStringLiteral("Saved Successfully"));
        return 0;
    });
    return saved;
}

bool f0904mnu::offerSave() {
    // True means the caller may go on. That holds when there is no baseline or nothing differs
    // from it; text typed and then put back to what it was does not raise the question.
    if (!m_savedTexts || *m_savedTexts == m_grid.savedTexts()) return true;
    switch (askSave(QStringLiteral("Do You Want To Save?"))) {
    case SaveChoice::Save: return saveShown();
    case SaveChoice::Discard:
        // Dropped: not asked about again on the way out.
        m_savedTexts = m_grid.savedTexts();
        return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

void f0904mnu::closeEvent(QCloseEvent* e) {
    // Closed from outside (the main window, the work area): unsaved edits are asked about too.
    if (!offerSave()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void f0904mnu::mnuupload_Click() {
    ResetPaperCombos(*this);
    // ResetPaperCombos has just switched the chain, so the lessons are listed only on a press that
    // opened it. The next press empties and locks the lists again.
    if (cmbuno->isEnabled()) ListLessons(m_ctx.fileList(), m_ctx.fileAidTable(), cmbclass1->currentText(), cmbsub1->currentText(), chain());
}

// --- the papers -----------------------------------------------------------------------------

void f0904mnu::mnupapers_Click() {
    Trapped("904:06", trap::silent(), [&]() -> int16_t {
        PaperWindowsView* w = PaperWindows(m_ctx);
        // Earlier papers are taken down before the checks, so when the menu then refuses, no
        // papers of another exam stay on show beside the message.
        if (w) UnloadPaperForms(*w);
        if (examNameOf(cmbeno).isEmpty() || !cmbeno->isEnabled()) {
            say(QStringLiteral("Enter Exam Name"));
            return 0;
        }
        if (!w) {
            say(QStringLiteral("The question and answer papers cannot be shown."));
            return 0;
        }
        // The paper windows are opened first and filled afterwards; their titles, instructions and
        // pages are set by the steps below.
        mnuboth_Click();
        // The paper the grid shows, whatever was chosen in the chain since.
        const PaperChainView& shown = *m_shown;
        SelectionRecord s;
        PaperRecord paper;
        GetPaperSelection(s, paper, shown);
        w->setPaperSelection(s);
        PaperTextRecord t;
        // The exam name and the standard instructions are put in before LoadHeadingText gets the
        // record, so a text it leaves alone still has something to print.
        t.Texts[1] = trimBlanks(shown.text(PaperChainView::cmbeno));
        t.Texts[2] = QStringLiteral("Instructions:");
        plat::ShownRecord storedTexts;
        LoadHeadingText(s, t, 0, &storedTexts);
        // The grid shows the exam's record: its title heads the papers.
        const QString menuTitle = trimBlanks(m_grid.text(PaperGrid::examName()));
        // A title saved with the papers' own words in front prints them once.
        const QString title = StoredPaperTitle(rtrimBlanks(t.Texts[1]), menuTitle);
        w->setQuestionTitle(QLatin1String(kQuestionPaperTitle) + title);
        w->setInstructions(rtrimBlanks(t.Texts[2]));
        w->setAnswerTitle(QLatin1String(kAnswerPaperTitle) + title);
        // Called without m_asShown, unlike in showPaper, so the records that a later save passes
        // on remain those from when the paper was shown.
        if (OpenPaperSettings(m_ctx.fileList(), s, paper, m_grid) != 0) return 0;
        // Every generation starts from empty headings, so a paper without a headings file never
        // prints another's.
        PaperHeadingsRecord headings;
        LoadPaperHeadings(paper.HeadingRecordLength, s.HeadingsPath, headings, m_grid);
        QList<MissedQuestion> missed;
        GenerateProgress progress(this, PlacedQuestions(paper));
        // The callback hands each step to the progress box and its answer back to the maker; false
        // asks it to stop. After that only stopped() tells a cancelled run from a complete one,
        // which is why it is tested next.
        w->generate(m_ctx.fileList(), paper, headings, m_grid, shown, missed,
                    [&progress](int done, int placed) { return progress.step(done, placed); });
        if (progress.stopped()) {
            // Nothing half made stays on show: the papers are made whole or not at all. The
            // menu, not whatever window the desktop gives the keys to, has them again, and says why
            // there are no papers.
            UnloadPaperForms(*w);
            progress.close();
            Forms::showForm(this);
            say(QStringLiteral("Generate Cancelled: No Papers Were Made"));
            return 0;
        }
        // The list is filled even while the box is hidden; MissedQs shows it later without
        // generating again.
        txtmqas->setPlainText(MissedQuestionsText(missed));
        w->setExamPath(trimBlanks(shown.text(PaperChainView::cmbeno)));
        // The menu's title goes in front only after the papers are made, giving the menu title, a
        // colon and the title set above. A cancelled run has returned by then and does not get
        // here.
        w->setQuestionTitle(menuTitle + QStringLiteral(":") + trimBlanks(w->questionTitle()));
        w->setAnswerTitle(menuTitle + QStringLiteral(":") + trimBlanks(w->answerTitle()));
        w->setStoredTexts(menuTitle, storedTexts);
        // Said before anything is printed: a paper short of a question is no paper to hand out.
        if (!missed.isEmpty()) say(MissedQuestionsMessage(missed));
        return 0;
    });
}

void f0904mnu::mnuboth_Click() {
    Trapped("904:06", trap::silent(), [&]() -> int16_t {
        // Not a fifth of the screen at a grid cell: a paper is to be read whole before it is
        // printed.
        AppContext& ctx = m_ctx;
        if (PaperWindowsView* w = PaperWindows(ctx)) {
            // The menu is entered as the opener of both paper windows before they are shown.
            ctx.setOpener(TitleBoxes::kQuestionPaper, TitleBoxes::kExamMenu);
            ctx.setOpener(TitleBoxes::kAnswerPaper, TitleBoxes::kExamMenu);
            w->showPapers();
        }
        return 0;
    });
}

void f0904mnu::mnumissed_Click() {
    // One menu item both shows and hides the list, going by whether it is visible now.
    if (txtmqas->isVisible()) {
        txtmqas->hide();
        return;
    }
    const plat::TwipsRect form = twipsOf(body), at = twipsOf(lbl[2]);
    // Below the printing-order numbers, which stay readable above it.
    placeTwips(txtmqas, {at.left, at.top + at.height + kTwipsPerPixel, form.width / 1.5, form.height / 2});
    txtmqas->show();
    txtmqas->raise();
}

// --- scrolling, leaving, the hidden items ---------------------------------------------------

void f0904mnu::vsc_Change() {
    MessageRecord m;
    Trapped(m, "904:25", trap::message(), [&]() -> int16_t {
        try {
            layOut();
        } catch (const std::exception&) {
            // The scroll error is said here and then thrown on, so that Trapped still deals with
            // it under its own number.
            say(QStringLiteral("Error:scroll"));
            throw;
        }
        return 0;
    });
}

void f0904mnu::mnuback_Click() {
    // HEADINGS over the menu asks first, as any window's close asks the windows over it: its
    // Cancel (or a save it refuses) keeps the menu and brings nothing else up. The menu's own
    // question comes then, and its Cancel keeps the menu.
    if (!Forms::closeKeptOver(this)) return;
    {
        // Asked over the menu, brought to the front, whatever window the keys went to as the
        // windows over it closed.
        const plat::AskingAbout about(this);
        if (!offerSave()) return;
    }
    Forms::unload<f0902sta>();
    // Closing runs closeEvent, which calls offerSave again. After Save or Discard the grid equals
    // the baseline, so there is no second question. If the window refuses to close, the return to
    // the opener is not requested.
    if (!Forms::unload(this)) return;
    m_ctx.requestReturn(TitleBoxes::kExamMenu);
}

void f0904mnu::mnuexit_Click() {
    // Asked before other windows are unloaded, so Cancel leaves them as they are.
    if (!offerSave()) return;
    Forms::unloadAll();
    // A window that refused to close is still among the open forms, and then the program goes on
    // running.
    if (Forms::openForms().isEmpty()) endProgram(0);
}

void f0904mnu::mnuopen_Click() {
    Trapped("904:05", trap::message(), [&]() -> int16_t {
        PaperRecord paper;
        // The class the question-papers file is read from is the paper chain's.
        paper.ClassNo = toInt16(Val(rightStr(trimBlanks(cmbclass1->currentText()), 2))).value_or(0);
        // Both calls report failure with a nonzero value, and the second runs only if the first
        // succeeded. The grid is cleared afterwards, so a paper that is not found leaves the grid
        // as it was.
        if (PaperNumberFromMenu(paper, chain()) != 0 || ReadPaper({m_ctx.fileAidTable(), m_ctx.ebooksTable()}, paper) != 0) return 0;
        ClearPaperGrid(m_grid);
        ShowPaper(m_ctx.fileList(), m_grid, chain(), paper);
        return 0;
    });
}

void f0904mnu::mnuqpapers_Click() {
    // Without paper windows PaperWindows gives null and the item does nothing, the same as for the
    // answer paper below.
    if (PaperWindowsView* w = PaperWindows(m_ctx)) w->showQuestionPaperMaximised();
}

void f0904mnu::mnuapapers_Click() {
    Trapped("904:04", trap::message(), [&]() -> int16_t {
        if (PaperWindowsView* w = PaperWindows(m_ctx)) w->showAnswerPaperMaximised();
        return 0;
    });
}

void f0904mnu::mnuhelp_Click() { m_ctx.requestViewer(*this, AppContext::Viewer::FormatsHelp); }

void InstallPapers(AppContext& ctx) {
    // Wires the menu to the application's signals. ctx is also the receiver of both connections,
    // so they end when it is destroyed and the lambda's reference to it cannot be used later.
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx, [&ctx](AppContext::Application a) {
        if (a != AppContext::Application::Papers) return;
        // The home screen's picture is what asks for the papers; Back returns there.
        ctx.setOpener(TitleBoxes::kExamMenu, kHomeForm);
        // The opener is set before the menu is shown, so it is already known when the user presses
        // Back.
        Forms::show<f0904mnu>(ctx);
    });
    QObject::connect(&ctx, &AppContext::returnRequested, &ctx, [](int32_t formNo) {
        if (formNo != TitleBoxes::kExamMenu) return;
        // Going back brings forward a menu that is still open and does not make a new one; with
        // none open, nothing happens.
        if (f0904mnu* f = Forms::find<f0904mnu>()) Forms::showForm(f);
    });
}
