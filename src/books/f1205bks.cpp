/*
 * Runs the E-BOOKS window: a chain of five boxes (class, subject, lesson, menu, number) in which a
 * choice empties the boxes below it and fills the next, down to the question shown in the page
 * rows. Chosen entries go to the selection model, and routines read them there; totals, looks and
 * book choices sit in m_model, whose changed signal repaints the totals. The constructor builds
 * the widgets, connects them, then runs Form_Load, and the later steps count on the earlier ones.
 * Stamps of the lists shown let it relist what changed on disk when the user comes back.
 */
#include "f1205bks.h"

#include "books/booklists.h"
#include "books/bookformats.h"
#include "books/bookformplace.h"
#include "books/bookpages.h"
#include "listforms/f1210mnu.h"
#include "listforms/f1211cls.h"
#include "listforms/f1214sub.h"
#include "listforms/f1215les.h"
#include "listforms/f1216exm.h"
#include "listforms/f1217wte.h"
#include "listforms/f1218mte.h"
#include "lists/classtree.h"
#include "lists/foldertrees.h"
#include "lists/listdamage.h"
#include "lists/itemtext.h"
#include "platform/quietboxes.h"
#include "platform/seams.h"
#include "platform/ui/comingback.h"
#include "platform/ui/controls.h"
#include "platform/ui/focusback.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

#include <QCloseEvent>
#include <QLocale>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>

using namespace plat;

// --- ComboBoxView -----------------------------------------------------------------------

QStringList ComboBoxView::items() const {
    QStringList out;
    for (int i = 0; i < m_box->count(); ++i) out << m_box->itemText(i);
    return out;
}

QString ComboBoxView::text() const { return m_box->currentText(); }

// In a sorted box the entry goes before the first one that compares greater with case ignored, so
// equal entries keep the order they were added in: with 01, 03 and 03 in the box, a new 02 goes to
// index 1 and a new 03 to the end. An unsorted box appends.
void ComboBoxView::addItem(const QString& text) {
    const bool noneChosen = m_box->currentIndex() < 0;
    int at = m_box->count();
    if (m_sorted) {
        for (int i = 0; i < m_box->count(); ++i) {
            if (QString::compare(m_box->itemText(i), text, Qt::CaseInsensitive) > 0) {
                at = i;
                break;
            }
        }
    }
    m_box->insertItem(at, text);
    // Qt makes the first entry put into an empty box the current one, which would look like a
    // choice nobody made. A box that had no entry chosen is set back to none.
    if (noneChosen) m_box->setCurrentIndex(-1);
}

void ComboBoxView::removeItem(int index) {
    if (index < 0 || index >= m_box->count()) return;
    const bool chosen = index == m_box->currentIndex();
    m_box->removeItem(index);
    // The chosen entry gone, the box shows nothing rather than a neighbour.
    if (chosen) m_box->setCurrentIndex(-1);
}

void ComboBoxView::clear() { m_box->clear(); }
void ComboBoxView::setEnabled(bool enabled) { m_box->setEnabled(enabled); }

// --- f1205bks ---------------------------------------------------------------------------

namespace {
QString trimmedText(const QComboBox* c) { return trimBlanks(c->currentText()); }

bool isAddRemove(const QString& text) { return trimBlanks(text) == QLatin1String(kAddRemove); }

// An item text without its row, as the test forms show the class and subject.
QString withoutRow(const QString& item) {
    QString t = item;
    DropLastTwo(t);
    return trimBlanks(t);
}
} // namespace

// The views wrap boxes that must exist, the connections need both the page boxes and the menu
// actions, and the model is handed to the context before Form_Load. The load comes last because it
// works through the connections: the test slots it sets reach the hidden slot boxes through
// testSlotsChanged.
f1205bks::f1205bks(AppContext& ctx) : m_ctx(ctx), m_selection(m_ctx.selection()) {
    // Marked first: anything the load reaches (the list of opened files) finds the form open.
    m_selection.setShown(true);
    setObjectName(QStringLiteral("f1205bks"));
    setWindowTitle(QStringLiteral("E-BOOKS"));
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);

    const char* captions[] = {"Class :",      "TextBookPageNo.:", "Subject:",    "T.B.Pages:",
                              "Lesson:",      "T.Clips:",         "Menu:",       "CreationDate:",
                              "TodayDate :",  "P.T Clips:    ",   "Question:",   "Q List:    "};
    for (int i = 0; i < 12; ++i) {
        lbl[i] = makeLabel(body, controlName("lbl", i), QLatin1String(captions[i]));
        lbl[i]->hide();
    }
    cmbclass = makeCombo(body, QStringLiteral("cmbclass"));
    cmbsub = makeCombo(body, QStringLiteral("cmbsub"));
    cmbuno = makeCombo(body, QStringLiteral("cmbuno"));
    cmbmenu = makeCombo(body, QStringLiteral("cmbmenu"));
    cmbpno = makeCombo(body, QStringLiteral("cmbpno"));
    cmbllen = makeCombo(body, QStringLiteral("cmbllen"), ComboKind::Editable);
    cmbllen->hide();
    cmbwtest = makeCombo(body, QStringLiteral("cmbwtest"));
    cmbmtest = makeCombo(body, QStringLiteral("cmbmtest"));
    cmbexm = makeCombo(body, QStringLiteral("cmbexm"));
    for (QComboBox* c : {cmbwtest, cmbmtest, cmbexm}) c->hide();
    // Their captions are separate labels; a screen reader names them by these.
    cmbclass->setAccessibleName(QStringLiteral("Class"));
    cmbsub->setAccessibleName(QStringLiteral("Subject"));
    cmbuno->setAccessibleName(QStringLiteral("Lesson"));
    cmbmenu->setAccessibleName(QStringLiteral("Menu"));
    cmbpno->setAccessibleName(QStringLiteral("Question No."));
    m_views[0] = std::make_unique<ComboBoxView>(cmbclass, true);
    m_views[1] = std::make_unique<ComboBoxView>(cmbsub, true);
    m_views[2] = std::make_unique<ComboBoxView>(cmbuno, true);
    m_views[3] = std::make_unique<ComboBoxView>(cmbmenu, true);
    // Page and question numbers stay in the order the routines add them. Sorted as text, 10 would
    // come before 2, and entries such as NewPage and AllPages would drop below the numbers.
    m_views[4] = std::make_unique<ComboBoxView>(cmbpno, false);

    for (int i = 0; i < 3; ++i) {
        txtsol[i] = textBox(body, controlName("txtsol", i));
        txtsol[i]->setVisible(i == 0);
        connect(txtsol[i], &QLineEdit::textChanged, this, [this, i] { txtsol_Change(i); });
    }
    txtsol[1]->setText(QStringLiteral("  STUDY MATERIAL"));
    txtsol[0]->setAccessibleName(QStringLiteral("Lesson title"));

    const char* checks[] = {"Tavrin ", "QuestionPaper", " Weekly Tests", " Monthly Tests", "  Examinations", "IMP Q"};
    for (int i = 0; i < 6; ++i) {
        chk1[i] = new QCheckBox(QLatin1String(checks[i]), body);
        chk1[i]->setObjectName(controlName("chk1", i));
    }
    chkasave = new QCheckBox(QStringLiteral("Auto Save"), body);
    chkasave->setObjectName(QStringLiteral("chkasave"));
    lblasave = new QLabel(body);
    lblasave->setObjectName(QStringLiteral("lblasave"));
    lblasave->setWordWrap(true);
    lblasave->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblasave->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblasave->hide();
    chkdel = new QCheckBox(QStringLiteral("Delete"), body);
    chkdel->setObjectName(QStringLiteral("chkdel"));
    // Each selector acts as a push button: it is never left marked.
    optwtest = roundButton(body, QStringLiteral("optwtest"));
    optmtest = roundButton(body, QStringLiteral("optmtest"));
    optexam = roundButton(body, QStringLiteral("optexam"));
    // Each opens the list its test check box beside it names.
    optwtest->setAccessibleName(QStringLiteral("Weekly Tests list"));
    optmtest->setAccessibleName(QStringLiteral("Monthly Tests list"));
    optexam->setAccessibleName(QStringLiteral("Examinations list"));

    buildPage();
    buildMenus();

    // A choice in the chain leaves the question on show: its unsaved edits are asked about first.
    // The boxes below follow an entry stepped onto; what opens a window (a list editor, a book's
    // lesson or page) waits until the entry is chosen.
    const auto never = [](const QString&) { return false; };
    const auto inBook = [this](const QString&) { return m_model.bookMode; };
    const auto bookLesson = [this](const QString& text) { return m_model.bookMode && !isAddRemove(text); };
    const auto addRemoveOrBook = [this](const QString& text) { return isAddRemove(text) || m_model.bookMode; };
    // acts goes to onEntry as the test for entries that wait until they are chosen;
    // onlyShowsStepped names those whose handler is left out when the user merely steps onto them.
    // Class, subject and menu pass never there, so their handlers run for a step as well and learn
    // from how which it was.
    struct Link {
        QComboBox* box;
        std::function<void(ListEntry)> handler;
        std::function<bool(const QString&)> acts, onlyShowsStepped;
    };
    const Link chain[] = {
        {cmbclass, [this](ListEntry how) { cmbclass_Click(how); }, isAddRemove, never},
        {cmbsub, [this](ListEntry how) { cmbsub_Click(how); }, isAddRemove, never},
        // "Add/Remove" opens the lesson list in the book chain too.
        {cmbuno, [this, bookLesson](ListEntry how) { bookLesson(cmbuno->currentText()) ? PromptNewLesson() : cmbuno_Click(how); }, addRemoveOrBook, bookLesson},
        {cmbmenu, [this](ListEntry how) { cmbmenu_Click(how); }, isAddRemove, never},
        {cmbpno, [this](ListEntry) { m_model.bookMode ? ChooseBookPage() : cmbpno_Click(); }, inBook, inBook}};
    for (const Link& link : chain) {
        // link is captured by value because chain ends with the constructor while the connection
        // lives on. When leaveQuestionFor answers false the handler is left out, yet
        // rememberChoices still runs; an entry merely shown returns before both.
        onEntry(link.box, [this, link](ListEntry how) {
            if (how == ListEntry::SteppedOnto && link.onlyShowsStepped(link.box->currentText())) return;
            if (leaveQuestionFor(link.box)) link.handler(how);
            rememberChoices();
        }, link.acts);
    }
    connect(chkasave, &QCheckBox::clicked, this, &f1205bks::chkasave_Click);
    connect(mnuopenb, &QAction::triggered, this, &f1205bks::mnuopenb_Click);
    connect(mnuopenu, &QAction::triggered, this, &f1205bks::mnuopenu_Click);
    connect(mnuopenp, &QAction::triggered, this, &f1205bks::mnuopenp_Click);
    connect(mnucancel, &QAction::triggered, this, &f1205bks::mnucancel_Click);
    connect(mnurcode, &QAction::triggered, this, &f1205bks::mnurcode_Click);
    connect(mnusave, &QAction::triggered, this, &f1205bks::mnusave_Click);
    connect(mnudflow, &QAction::triggered, this, &f1205bks::mnudflow_Click);
    connect(chkdel, &QCheckBox::clicked, this, &f1205bks::chkdel_Click);
    for (int i = 1; i <= 2; ++i)
        connect(mnureader[size_t(i)], &QAction::triggered, this, [this, i] { mnureader_Click(i); });
    const std::pair<QAction*, void (f1205bks::*)()> handlers[] = {
        {mnuaudio, &f1205bks::mnuaudio_Click}, {mnudocs1, &f1205bks::mnudocs1_Click},
        {mnuapic, &f1205bks::mnuapic_Click},   {mnutbl, &f1205bks::mnutbl_Click},
        {mnuvideo, &f1205bks::mnuvideo_Click}, {mnuprint, &f1205bks::mnuprint_Click},
        {mnupst, &f1205bks::mnupst_Click},     {mnutest, &f1205bks::mnutest_Click},
        {mnuback, &f1205bks::mnuback_Click},   {mnuexit, &f1205bks::mnuexit_Click}};
    for (const auto& [action, handler] : handlers) connect(action, &QAction::triggered, this, handler);
    connect(mnuexplore, &QAction::triggered, this, [this] { m_ctx.requestViewer(*this, AppContext::Viewer::Explorer); });
    connect(mnuhlp, &QAction::triggered, this, [this] { m_ctx.requestViewer(*this, AppContext::Viewer::FormatsHelp); });
    connect(mnuupload, &QAction::triggered, this, [this] { m_ctx.request(*this, AppContext::Application::Upload); });
    // Edits of the question, its marks and the lesson title mark it unsaved (txtsave).
    for (size_t i = 0; i <= 3; ++i) connect(txt3[i], &QPlainTextEdit::textChanged, this, &f1205bks::followEdits);
    for (QLineEdit* t : {txt1[0], txttpno, txtsol[0]}) connect(t, &QLineEdit::textChanged, this, &f1205bks::followEdits);
    // Boxes 2 to 4, the test kinds, are left out here: their slots come from the selection model,
    // and testSlotsChanged calls followEdits for them.
    for (size_t i : {0, 1, 5}) connect(chk1[i], &QCheckBox::toggled, this, &f1205bks::followEdits);
    // The note of what Auto Save waits for goes once its box is mended or Auto Save is unticked.
    for (size_t i = 0; i <= 3; ++i) connect(txt3[i], &QPlainTextEdit::textChanged, this, &f1205bks::showAutoSaveWait);
    for (QLineEdit* t : {txt1[0], txttpno}) connect(t, &QLineEdit::textChanged, this, &f1205bks::showAutoSaveWait);
    m_autoSave = std::make_unique<AutoSave>(AutoSaveKind::EBooksQuestion, this, [this] { return autoSaveTry(); },
                                            [this](const QString&) { showAutoSaveWait(); });
    // Unticked, nothing waits.
    connect(chkasave, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) m_autoSave->clearNote();
        showAutoSaveWait();
    });
    for (int i = 1; i <= 3; ++i) connect(mnufs[size_t(i)], &QAction::triggered, this, [this, i] { mnufs_Click(i); });
    for (int i = 1; i <= 5; ++i) connect(mnuf[size_t(i)], &QAction::triggered, this, [this, i] { BookFormatMenu(m_ctx, *this, i); });
    connect(vsc, &QScrollBar::valueChanged, this, &f1205bks::vsc_Change);
    connect(Timer1, &QTimer::timeout, this, &f1205bks::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &f1205bks::Timer2_Timer);
    connect(optwtest, &QRadioButton::clicked, this, &f1205bks::optwtest_Click);
    connect(optmtest, &QRadioButton::clicked, this, &f1205bks::optmtest_Click);
    connect(optexam, &QRadioButton::clicked, this, &f1205bks::optexam_Click);
    FileList& files = m_ctx.fileList();
    connect(&files, &FileList::changed, this, &f1205bks::showFileList);
    // The chosen entries are the selection model's; routines read them there.
    for (int level = 1; level <= 5; ++level) {
        connect(m_views[size_t(level - 1)]->box(), &QComboBox::currentTextChanged, this,
                [this, level](const QString& text) { m_selection.setItem(level, text); });
    }
    // The boxes follow what the list routines put in use or take out of use.
    new SelectionBoxes(m_selection,
                       {m_views[0].get(), m_views[1].get(), m_views[2].get(), m_views[3].get(), m_views[4].get()},
                       this);
    connect(&m_selection, &SelectionModel::testSlotsChanged, this, [this](TestSlots which) {
        showTestSlots(which);
        followEdits();
    });
    connect(&m_selection, &SelectionModel::autoSaveRequested, chkasave, [this] { chkasave->setChecked(true); });
    // Another screen has taken over the page: its rows go.
    connect(&m_ctx, &AppContext::bookRowsClearRequested, this, &f1205bks::clearRows);
    // The page code is wider than its box: the whole code shows as its tool tip.
    connect(txt2[0], &QLineEdit::textChanged, txt2[0], &QLineEdit::setToolTip);
    // Every page row's look as shown, for the upload.
    for (size_t i = 0; i < txt3.size(); ++i) txt3[i]->installEventFilter(this);
    m_ctx.setEBooks(&m_model);
    connect(&m_model, &EBooksModel::changed, this, &f1205bks::showTotals);

    // Another copy of the suite may have changed the lists while the user was away.
    lookAgainWhenBack(this, [this] { listAgainWhatChanged(); });

    setWindowState(Qt::WindowMaximized);
    Form_Load();
}

f1205bks::~f1205bks() {
    if (m_ctx.ebooks() == &m_model) m_ctx.setEBooks(nullptr);
    // The rows outlive this destructor's body, since the widget base class deletes its children
    // later, after m_model is gone. With the filter removed, no late font or palette event is
    // routed through this form.
    for (QPlainTextEdit* row : txt3) row->removeEventFilter(this);
    // Cut before clear(), so that signals the clearing may send do not call slots of a form half
    // taken down.
    disconnect(&m_selection, nullptr, this, nullptr);
    m_selection.setShown(false);
    m_selection.clear();
}

void f1205bks::closeEvent(QCloseEvent* e) {
    // However the window is closed, unsaved edits are asked about; Cancel keeps it open.
    if (!leaveQuestion()) {
        e->ignore();
        return;
    }
    // The destructor repeats these two steps for a form that is deleted without being closed. They
    // stand after the question above because Cancel must leave the selection as it was.
    m_selection.setShown(false);
    m_selection.clear();
    // The list of opened files lives as long as the form that shows it.
    m_ctx.fileList().clear();
    QMainWindow::closeEvent(e);
}

void f1205bks::Form_Load() {
    Trapped("1205:01", trap::message(QStringLiteral("LoadBooks")), [&]() -> int16_t {
        layOut();
        Timer1_Timer();
        // Setting this text runs followEdits, since txttpno is among the boxes it watches.
        // markShown at the end of the load therefore has to come after the steps that write into
        // the boxes.
        txttpno->setText(QStringLiteral("Page No..."));
        listLevel(1, m_ctx.fileList());
        cmbclass->setEnabled(true);
        txttpno->setEnabled(true);
        for (QComboBox* c : {cmbsub, cmbuno, cmbmenu, cmbpno}) c->setEnabled(false);
        tmr_save->stop();
        mnucancel->setEnabled(false);
        loadFormatsAndTabOrder();
        for (TestSlots which : {TestSlots::Weekly, TestSlots::Monthly, TestSlots::Exam})
            m_selection.setTestSlots(which, QList<bool>(SlotCount(which), false));
        m_model.txtpno = QStringLiteral("0");
        showFileList();
        Timer1->start();
        Timer2->start();
        markShown();
        // The event filter reports only later changes of font or palette; a row whose look the
        // load left alone has sent none, so the looks are copied here once.
        for (size_t i = 0; i < txt3.size(); ++i) m_model.setRowLook(i, rowLook(i));
        return 0;
    });
}

// Works out places from the screen's height and width units and touches no widget, so it can be
// checked with plain numbers. Vertical places inside the form are worked out first and then moved
// up by s.
EBooksLayout LayoutEBooks(const ScreenMetrics& sm, const QSizeF& screen) {
    EBooksLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.window = {(screen.width() - W) / 2, (screen.height() - H) / 2, W, H};
    const double s = 200;  // the scroll bar's starting value
    // The bands run down the form, each worked out from the one before. With HeightUnit 100 they
    // are 250, 590, 940, 1290 and 1640; less the 200 of s, the five rows of labels and boxes start
    // at 50, 390, 740, 1090 and 1440.
    const double a = roundHalfEven(2.5 * hu);
    const double b = roundHalfEven(a + 5 * hu - 1.6 * hu);
    const double c = roundHalfEven(b + 5 * hu - 1.5 * hu);
    const double d = roundHalfEven(c + 3.5 * hu);
    const double e = roundHalfEven(d + 3.5 * hu);
    const double bands[] = {a, b, c, d, e};
    const double comboHeight = 315, optWidth = 300, optHeight = 255, checkHeight = 255;
    for (int i = 0; i < 5; ++i) {
        L.lbl[i] = {6 * wu, bands[i] - s, 14 * wu, 3 * hu};
        L.combo[i] = {25 * wu, bands[i] - s, 24 * wu, comboHeight};
        L.chk1[i] = {roundHalfEven(optWidth + 155 * wu), bands[i] - s, 20 * wu, checkHeight};
    }
    L.txtsol = {53 * wu, c - s - 1.5 * hu, 96 * wu, 12.5 * hu};
    for (int i = 0; i < 3; ++i) L.opt[i] = {153 * wu, bands[i + 2] - s, optWidth, optHeight};
    // With HeightUnit 100 this is 300 + 1640 + 200 = 2140. The Auto Save box then stands at 1940,
    // the Delete box at 1400 + 2140 + 100 - 200 = 3440 and the file list at 2140 + 2000 - 200 =
    // 3940.
    const double firstRow = roundHalfEven(3 * hu + e + 2 * hu);
    L.chkasave = {178 * wu, firstRow - s, 14 * wu, checkHeight};
    L.chkdel = {178 * wu, roundHalfEven(14 * hu + firstRow + hu) - s, 14 * wu, checkHeight};
    L.chk1[5] = {178 * wu, b - s, 14 * wu, checkHeight};
    L.cmbllen = {25 * wu, roundHalfEven(firstRow + 20 * hu) - s, 96 * wu, comboHeight};
    return L;
}

void f1205bks::layOut() {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    m_places = SizeBookForm(sm, screenTwips());
    placeTwips(this, m_places.form);
    // The list of opened files stands at its design place, which the form's layout leaves alone.
    placeTwips(cmbllen, LayoutEBooks(sm, screenTwips()).cmbllen);
    PlaceBookControls(body, m_places);
    placeMediaBox();
    for (int i : {0, 1, 2, 4, 6, 7, 8, 10}) lbl[size_t(i)]->show();
}

void f1205bks::placeRows() {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    PlaceBookRows(m_places, sm, vsc->value());
    PlaceBookControls(body, m_places);
    placeMediaBox();
}

void f1205bks::showFileList() {
    const QStringList items = m_ctx.fileList().items();
    cmbllen->clear();
    cmbllen->addItems(items);
}

void f1205bks::cmbclass_Click(ListEntry how) {
    leaveBookMode();
    // The boxes below are emptied before Add/Remove is tested, so neither that entry nor a new
    // class leaves entries of the former class in reach. The subject box alone is put back in use
    // here; the others wait for the choice above them.
    for (BookBox* b : {&subjectBox(), &lessonBox(), &menuBox(), &numberBox()}) {
        b->clear();
        b->setEnabled(false);
    }
    forgetListed(2);
    if (isAddRemove(cmbclass->currentText())) {
        if (how == ListEntry::Chosen) Forms::showOver<f1211cls>(*this, m_ctx);
        return;
    }
    cmbsub->setEnabled(true);
    listLevel(2, m_ctx.fileList());
    // A class whose folders are gone lists nothing below it: said once it is chosen, with the way on.
    if (const QString missing = ClassFoldersMissing(cmbclass->currentText()); !missing.isEmpty()) sayAbout(cmbclass, missing);
}

void f1205bks::cmbsub_Click(ListEntry how) {
    leaveBookMode();
    for (BookBox* b : {&lessonBox(), &menuBox(), &numberBox()}) {
        b->clear();
        b->setEnabled(false);
    }
    forgetListed(3);
    if (isAddRemove(cmbsub->currentText())) {
        if (how == ListEntry::Chosen) Forms::showOver<f1214sub>(*this, m_ctx);
        return;
    }
    cmbuno->setEnabled(true);
    listLevel(3, m_ctx.fileList());
}

// Expects an empty box, since it adds entries and clears none. It leaves the stamp of the file the
// entries came from in m_listedFrom, where listAgainWhatChanged finds it. opened is the list of
// opened files handed to the fill routines: the running list for a user's choice, a throwaway one
// for a relisting.
void f1205bks::listLevel(int level, FileList& opened) {
    const QString addRemove = QString::fromLatin1(kAddRemove);
    std::optional<FileStamp>& stamp = m_listedFrom[size_t(level - 1)];
    FileStamp listed;
    switch (level) {
    case 1: {
        FileInfo fi;
        fi.CatalogIndex = 0;
        PopFileData(fi);
        listed = FileStamp::of(trimBlanks(fi.FullPath));
        // A missing list fills nothing; a folder or a link out of the drive at its place is said.
        if (!FileMissing(fi.FullPath) || !ListPathRefusal(fi.FullPath).isEmpty())
            FillClassCombo(opened, m_ctx.fileAidTable(), classBox(), &listed);
        classBox().addItem(addRemove);
        break;
    }
    case 2:
        subjectBox().addItem(addRemove);
        FillSubjectCombo(opened, m_ctx.fileAidTable(), cmbclass->currentText(), subjectBox(), &listed);
        break;
    case 3:
        lessonBox().addItem(addRemove);
        FillLessonCombo(opened, m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), lessonBox(), &listed);
        break;
    case 4:
        menuBox().addItem(addRemove);
        FillMenuCombo(opened, m_ctx.fileAidTable(), cmbclass->currentText(), cmbsub->currentText(), cmbuno->currentText(),
                      menuBox(), &listed);
        break;
    case 5: {
        const SelectionRecord sel = m_selection.chosen();
        if (const std::optional<FileInfo> index = QuestionIndexPath(sel)) listed = FileStamp::of(trimBlanks(index->FullPath));
        int16_t first = 0;
        ListQuestionNos(opened, sel, numberBox(), first);
        // The number box is unsorted, so New ends up below the numbers listed before it.
        numberBox().addItem(QStringLiteral("New"));
        break;
    }
    default: return;
    }
    // A choice that leads to no list has nothing to look at again.
    if (listed.hostPath.isEmpty()) stamp.reset();
    else stamp = listed;
}

// forgetListed(3) resets elements 2 to 4, the stamps of lessons, menus and numbers. A level
// without a stamp is passed over by listAgainWhatChanged, so an emptied box is not filled behind
// the user's back.
void f1205bks::forgetListed(int level) {
    for (int i = std::max(level, 1); i <= 5; ++i) m_listedFrom[size_t(i - 1)].reset();
}

// Refills one box from its file and puts back the entry that was chosen, by its text. The answer
// is false only when an entry was chosen and its text is no longer listed; the box then shows
// nothing. listLevel renews the stamp on the way, so the same change is not acted on twice.
bool f1205bks::listAgain(int level, FileList& opened) {
    QComboBox* box = m_views[size_t(level - 1)]->box();
    const QString chosen = box->currentText();
    {
        // Listed again as it stands: no entry is chosen on the way, none leaves the selection.
        const QSignalBlocker quiet(box);
        m_views[size_t(level - 1)]->clear();
        listLevel(level, opened);
        box->setCurrentIndex(box->findText(chosen));
    }
    // The blocker kept currentTextChanged from reaching the selection, so the outcome is passed on
    // by hand, an empty text included.
    m_selection.setItem(level, box->currentText());
    return chosen.isEmpty() || box->currentIndex() >= 0;
}

// Goes through the levels from the top and stops at the first whose chosen entry is gone. If the
// lesson file changed and the chosen lesson is no longer in it, class and subject stay, the lesson
// box shows nothing, and menus and numbers are emptied, put out of use and forgotten.
void f1205bks::listAgainWhatChanged() {
    // Unsaved edits hold the boxes as they are; the next return looks again.
    if (unsavedEdits()) return;
    FileList opened;  // listed again, not opened by the user: the running list stays as it was
    // In a book the lesson and number boxes hold the book's lessons and pages, not lists.
    const int levels = m_model.bookMode ? 2 : 5;
    bool listed = false;
    for (int level = 1; level <= levels; ++level) {
        const std::optional<FileStamp>& stamp = m_listedFrom[size_t(level - 1)];
        // Passed over are levels with no stamp, boxes out of use and files unchanged since the
        // stamp. A level relisted with its entry still there goes on to the next, which is judged
        // by its own file.
        if (!stamp || !m_views[size_t(level - 1)]->box()->isEnabled() || !changedSince(*stamp)) continue;
        listed = true;
        if (listAgain(level, opened)) continue;
        // The entry chosen is gone: the lists below belonged to it.
        for (int below = level + 1; below <= 5; ++below) {
            BookBox& b = *m_views[size_t(below - 1)];
            const QSignalBlocker quiet(m_views[size_t(below - 1)]->box());
            b.clear();
            b.setEnabled(false);
            m_selection.setItem(below, {});
        }
        forgetListed(level + 1);
        break;
    }
    if (listed) rememberChoices();
}

// In a book the chain sends a lesson choice to PromptNewLesson instead, so from there this runs
// for Add/Remove alone. Menu and number boxes are emptied before that entry is tested, and their
// stamps go with them.
void f1205bks::cmbuno_Click(ListEntry how) {
    for (BookBox* b : {&menuBox(), &numberBox()}) {
        b->clear();
        b->setEnabled(false);
    }
    forgetListed(4);
    if (isAddRemove(cmbuno->currentText())) {
        // The lessons are being listed, not one of them chosen: no title is read or made.
        if (how == ListEntry::Chosen) Forms::showOver<f1215les>(*this, m_ctx);
        return;
    }
    QString title;
    // Forgotten first: if the new lesson's title cannot be read, the former lesson's title must
    // not serve as the stored one. Without a stored title, txtsol_Change counts a change of the
    // box as unsaved.
    m_storedTitle.reset();
    if (ReadLessonTitle(cmbclass->currentText(), cmbsub->currentText(), cmbuno->currentText(), title) == 0) {
        // Set before the box, because setText runs txtsol_Change at once and that compares with
        // m_storedTitle; the other way round, a title just read would be marked as unsaved.
        m_storedTitle = title;
        txtsol[0]->setText(title);
    }
    cmbmenu->setEnabled(true);
    listLevel(4, m_ctx.fileList());
    markShown();
}

void f1205bks::cmbmenu_Click(ListEntry how) {
    leaveBookMode();
    numberBox().clear();
    numberBox().setEnabled(false);
    forgetListed(5);
    SelectionRecord sel;
    GetBookSelection(sel, m_selection);
    if (isAddRemove(sel.Menu)) {
        if (how == ListEntry::Chosen) Forms::showOver<f1210mnu>(*this, m_ctx);
        return;
    }
    Trapped("1205:04", trap::box(QStringLiteral("Error:")), [&]() -> int16_t {
        cmbpno->setEnabled(true);
        // Choosing the first entry shows it, once.
        listQuestionNos(0);
        cmbpno_Click();
        return 0;
    });
}

// Runs for the three title boxes, but box 0 alone counts as the lesson title. Trailing blanks in
// the box are left out of the comparison, so two blanks typed after the stored title need no save,
// and typing the old title back clears the mark again.
void f1205bks::txtsol_Change(int index) {
    // The title read with its lesson is no change to save.
    if (index == 0) m_model.titleSaveNeeded = !m_storedTitle || rtrimBlanks(txtsol[0]->text()) != *m_storedTitle;
}

// setTabOrder puts its second widget after its first: in a book the menu box follows the last page
// row, otherwise the lesson box. It reads bookMode, so the flag is set before the call, as in
// leaveBookMode.
void f1205bks::placeMenuBoxInTabOrder() {
    if (m_model.bookMode) QWidget::setTabOrder(txt3[24], cmbmenu);
    else QWidget::setTabOrder(cmbuno, cmbmenu);
}

void f1205bks::loadFormatsAndTabOrder() {
    JoinBookFormats(this, m_ctx);
    LoadLabelFormats(this, m_ctx.fileAidTable());
    LoadMaterialFormat(this, m_ctx.fileAidTable());
    LoadRowFormats(this, m_ctx.fileAidTable());
    ApplyBookTabOrder(this);
    placeMenuBoxInTabOrder();
}

// The class, subject and menu handlers call this on every run, so outside a book it returns at
// once and touches neither the read-only state nor the looks. In a book it makes the page editable
// again and puts the default looks back.
void f1205bks::leaveBookMode() {
    if (!m_model.bookMode) return;
    m_model.bookMode = false;
    placeMenuBoxInTabOrder();
    setPageReadOnly(false);
    // The last page's looks stay with the book chain.
    for (size_t i = 0; i < m_defaultLooks.size(); ++i) showRowLook(i, m_defaultLooks[i]);
}

// Watches the page rows, so a look changed by whatever route reaches the model, where the upload
// reads it. The event is passed on and not swallowed, since the row itself still has to act on it.
bool f1205bks::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange) {
        for (size_t i = 0; i < txt3.size(); ++i)
            if (watched == txt3[i]) m_model.setRowLook(i, rowLook(i));
    }
    return QMainWindow::eventFilter(watched, e);
}

void f1205bks::setPageReadOnly(bool readOnly) {
    for (size_t i = 0; i <= 24; ++i) {
        txt1[i]->setReadOnly(readOnly);
        txt2[i]->setReadOnly(readOnly);
        txt3[i]->setReadOnly(readOnly);
    }
    txttpno->setReadOnly(readOnly);
}

// Runs on the model's changed signal, so a routine that sets a total has to call tellChanged
// before the box follows. No count shows as blank, a count of 0 as 0.
void f1205bks::showTotals() {
    const auto shown = [](std::optional<int32_t> n) { return n ? QString::number(*n) : QString(); };
    txttpages->setText(shown(m_model.bookPages));
    txttclips->setText(shown(m_model.bookClips));
    txttpclips->setText(shown(m_model.pageClips));
}

void f1205bks::clearRows() {
    // Emptied for the other screen, not edited: nothing is offered for saving.
    const QScopedValueRollback<bool> showing(m_showing, true);
    for (size_t i = 0; i <= 2; ++i) {
        txt1[i]->clear();
        txt2[i]->clear();
        txt3[i]->clear();
    }
    markShown();
}

void f1205bks::mnudflow_Click() { cmbllen->setVisible(cmbllen->isHidden()); }

QComboBox* f1205bks::slotBox(TestSlots which) const {
    switch (which) {
    case TestSlots::Weekly: return cmbwtest;
    case TestSlots::Monthly: return cmbmtest;
    default: return cmbexm;
    }
}

// The selection holds the slots; the hidden combos only show them.
QList<bool> f1205bks::testSlots(TestSlots which) const { return m_selection.testSlots(which); }

void f1205bks::showTestSlots(TestSlots which) {
    QComboBox* c = slotBox(which);
    c->clear();
    c->addItems(SlotBoxItems(m_selection.testSlots(which)));
}

// For weekly tests the five chain boxes must be filled; monthly tests and examinations need the
// class alone. The first empty box is reported and the rest are not tested. tickBox is the index
// in chk1 of the check box for this kind of test.
void f1205bks::openTests(TestSlots which, int tickBox) {
    struct Need {
        QComboBox* box;
        const char* message;
    };
    std::vector<Need> needs{{cmbclass, "Enter Class"}};
    if (which == TestSlots::Weekly)
        needs.insert(needs.end(), {{cmbsub, "Enter Subject"}, {cmbuno, "Enter Lesson"}, {cmbmenu, "Enter Menu"},
                                   {cmbpno, "Enter Question Number"}});
    for (const Need& n : needs) {
        if (trimBlanks(n.box->currentText()).isEmpty()) {
            sayAbout(n.box, QLatin1String(n.message));
            return;
        }
    }
    const QList<bool> values = testSlots(which);
    if (values.isEmpty()) return;
    // Ticked before the number is tested, so slots already set show on the page even if no list
    // opens. With no slot set the box is left as it is, not unticked.
    if (values.contains(true)) chk1[tickBox]->setChecked(true);
    // txtpno is 0 after the load, and text without a number also has the value 0, so no test list
    // opens until a numbered question is chosen.
    if (Val(m_model.txtpno) == 0) return;
    ListForm* form = nullptr;
    switch (which) {
    case TestSlots::Weekly: {
        f1217wte* w = Forms::showOver<f1217wte>(*this, m_ctx);
        w->txtclass->setText(withoutRow(cmbclass->currentText()));
        w->txtsub->setText(withoutRow(cmbsub->currentText()));
        form = w;
        break;
    }
    case TestSlots::Monthly: form = Forms::showOver<f1218mte>(*this, m_ctx); break;
    case TestSlots::Exam: form = Forms::showOver<f1216exm>(*this, m_ctx); break;
    }
    // Rows of the form count from 1 and values from 0: row 1 takes values[0]. Both limits are
    // tested, so a list shorter than the form's rows leaves the remaining rows as the form set
    // them.
    for (int i = 1; i <= SlotCount(which) && i <= values.size(); ++i)
        form->setCheckValue(i, values[i - 1] ? 1 : 0);
}

void f1205bks::optwtest_Click() {
    openTests(TestSlots::Weekly, 2);
}

void f1205bks::optmtest_Click() {
    openTests(TestSlots::Monthly, 3);
}

void f1205bks::optexam_Click() {
    openTests(TestSlots::Exam, 4);
}

// Connects the context's requests to the form without making one. ctx is sender and context object
// at once, so the connections end with it and the captured reference cannot outlive it. A return
// for a form number other than 1205 is ignored here.
void InstallEBooks(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx, [&ctx](AppContext::Application a) {
        if (a == AppContext::Application::Books) Forms::show<f1205bks>(ctx);
    });
    // A window the form opened goes back to it.
    QObject::connect(&ctx, &AppContext::returnRequested, &ctx, [&ctx](int32_t formNo) {
        if (formNo == kBookFormNo) Forms::show<f1205bks>(ctx);
    });
}

// --- the page boxes and the menus ------------------------------------------------------

void f1205bks::buildPage() {
    for (int i = 0; i <= 24; ++i) {
        txt1[size_t(i)] = textBox(body, controlName("txt1", i));
        txt2[size_t(i)] = textBox(body, controlName("txt2", i));
        auto* text = new plat::TextArea(body);
        text->setObjectName(controlName("txt3", i));
        text->setTabChangesFocus(true);
        txt3[size_t(i)] = text;
    }
    // Twenty hidden sets of three boxes, as many as kClips. The third box carries a txt3 object
    // name but is kept in m_clipNo, so loops over txt3 touch the text rows and no clip box.
    for (int i = 25; i <= 44; ++i) {
        txt0[size_t(i)] = textBox(body, controlName("txt0", i));
        txt1[size_t(i)] = textBox(body, controlName("txt1", i));
        m_clipNo[size_t(i)] = textBox(body, controlName("txt3", i));
        for (QLineEdit* t : {txt0[size_t(i)], txt1[size_t(i)], m_clipNo[size_t(i)]}) t->hide();
    }
    txt3[1]->setAccessibleName(QStringLiteral("Question text"));
    txt3[2]->setAccessibleName(QStringLiteral("Answer text"));
    txt3[0]->setAccessibleName(QStringLiteral("Menu title"));
    txt1[0]->setAccessibleName(QStringLiteral("Question status"));
    txt1[1]->setAccessibleName(QStringLiteral("Question label"));
    txt1[2]->setAccessibleName(QStringLiteral("Answer label"));
    txt2[0]->setAccessibleName(QStringLiteral("Page code"));
    txttpno = textBox(body, QStringLiteral("txttpno"));
    // The totals' boxes show the model's totals; the layout keeps them hidden.
    txttpages = hiddenBox(body, QStringLiteral("txttpages"));
    txttclips = hiddenBox(body, QStringLiteral("txttclips"));
    txttpclips = hiddenBox(body, QStringLiteral("txttpclips"));
    txtdte = textBox(body, QStringLiteral("txtdte"));
    txttoday = textBox(body, QStringLiteral("txttoday"));
    cmblist = makeCombo(body, QStringLiteral("cmblist"));
    cmblist->hide();
    nameAfter(txttpno, lbl[1]->text());
    nameAfter(txtdte, lbl[7]->text());
    nameAfter(txttoday, lbl[8]->text());
    QFrame** shapes[] = {&shp1, &shp2, &shp3};
    for (int i = 0; i < 3; ++i) {
        *shapes[i] = new QFrame(body);
        (*shapes[i])->setObjectName(QStringLiteral("shp%1").arg(i + 1));
        (*shapes[i])->setFrameShape(QFrame::Box);
        (*shapes[i])->hide();
    }
    vsc = new QScrollBar(Qt::Vertical, body);
    vsc->setObjectName(QStringLiteral("vsc"));
    // Minimum and maximum are equal, so the bar cannot move until its range is widened. 200 is
    // also the s of LayoutEBooks. vsc_Change is connected later, so setting the value here places
    // nothing.
    vsc->setRange(200, 200);
    vsc->setValue(200);
    vsc->setSingleStep(100);
    vsc->setPageStep(4000);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(20000);
    // Not coarse: a coarse 20-second timer comes due on whole seconds of the system's clock, the
    // same instants as another copy's Auto Save started in the same second, and the two meet.
    Timer2->setTimerType(Qt::PreciseTimer);
    tmr_save = new QTimer(this);
    tmr_save->setObjectName(QStringLiteral("tmr_save"));
    tmr_save->setInterval(5000);
    // A second view of the lesson box, unsorted: a book's lesson numbers keep the order they are
    // added in, where m_views[2] would sort 10 before 2.
    m_bookLessons = std::make_unique<ComboBoxView>(cmbuno, false);
}

// Makes the actions and keeps their pointers; the constructor connects them afterwards, so this
// has to run first. The members of mnuf, mnureader and mnufs are used from element 1 and the
// caption arrays from 0, hence the i - 1 in the loops.
void f1205bks::buildMenus() {
    QMenuBar* bar = menuBar();
    mnubooks = bar->addMenu(QStringLiteral("&Books"));
    mnubooks->setObjectName(QStringLiteral("mnubooks"));
    mnuopenb = menuAction(mnubooks, QStringLiteral("mnuopenb"), QStringLiteral("&Open Book"));
    mnuopenu = menuAction(mnubooks, QStringLiteral("mnuopenu"), QStringLiteral("&Open Lesson"));
    mnuopenp = menuAction(mnubooks, QStringLiteral("mnuopenp"), QStringLiteral("&Open Page"));
    mnusave = menuAction(mnubooks, QStringLiteral("mnusave"), QStringLiteral("&Save"));
    mnudelete = menuAction(mnubooks, QStringLiteral("mnudelete"), QStringLiteral("&Delete"));
    mnurcode = menuAction(mnubooks, QStringLiteral("mnurcode"), QStringLiteral("&ResetCodes"));
    mnucancel = menuAction(mnubooks, QStringLiteral("mnucancel"), QStringLiteral("&Cancel"));
    mnuback = menuAction(mnubooks, QStringLiteral("mnuback"), QStringLiteral("&Back"));
    mnuexit = menuAction(mnubooks, QStringLiteral("mnuexit"), QStringLiteral("&Exit"));

    mnuformat = bar->addMenu(QStringLiteral("&Format"));
    mnuformat->setObjectName(QStringLiteral("mnuformat"));
    const char* formats[] = {"&Form", "&Lesson Title", "&Menu Title", "&Question", "&Answer"};
    for (int i = 1; i <= 5; ++i)
        mnuf[size_t(i)] = menuAction(mnuformat, controlName("mnuf", i), QLatin1String(formats[i - 1]));

    mnureaders = bar->addMenu(QStringLiteral("&Reader"));
    mnureaders->setObjectName(QStringLiteral("mnureaders"));
    mnureader[1] = menuAction(mnureaders, controlName("mnureader", 1), QStringLiteral("&Questions Only"));
    mnureader[2] = menuAction(mnureaders, controlName("mnureader", 2), QStringLiteral("&Question And Answer"));

    mnuclips = bar->addMenu(QStringLiteral("&Clips"));
    mnuclips->setObjectName(QStringLiteral("mnuclips"));
    mnuaclips = menuAction(mnuclips, QStringLiteral("mnuaclips"), QStringLiteral("&AddClips"));
    mnushowclips = menuAction(mnuclips, QStringLiteral("mnushowclips"), QStringLiteral("&ShowClips"));
    mnuaudio = menuAction(mnuclips, QStringLiteral("mnuaudio"), QStringLiteral("&Audios"));
    mnudocs1 = menuAction(mnuclips, QStringLiteral("mnudocs1"), QStringLiteral("&Documents"));
    mnuapic = menuAction(mnuclips, QStringLiteral("mnuapic"), QStringLiteral("&Pictures"));
    mnutbl = menuAction(mnuclips, QStringLiteral("mnutbl"), QStringLiteral("&Tables"));
    mnuvideo = menuAction(mnuclips, QStringLiteral("mnuvideo"), QStringLiteral("&Videos"));

    mnuview = bar->addMenu(QStringLiteral("&View"));
    mnuview->setObjectName(QStringLiteral("mnuview"));
    const char* sizes[] = {"&12", "&16", "&22"};
    for (int i = 1; i <= 3; ++i)
        mnufs[size_t(i)] = menuAction(mnuview, controlName("mnufs", i), QLatin1String(sizes[i - 1]));

    auto top = [bar](const char* caption, const char* name) {
        return menuAction(bar, QLatin1String(name), QLatin1String(caption));
    };
    mnuprint = top("&Print", "mnuprint");
    mnupst = top("&PageSpeakingTime", "mnupst");
    mnuexplore = top("&Explorer", "mnuexplore");
    mnuwebsite = top("&Websites", "mnuwebsite");
    mnuuwebsite = top("&UploadWebsite", "mnuuwebsite");
    mnuupload = top("&Upload Data", "mnuupload");
    mnuhlp = top("&Help", "mnuhlp");
    mnudflow = top("&DataFlow", "mnudflow");
    mnucopy1 = top("&Copy", "mnucopy1");
    mnutest = top("&Revision", "mnutest");
}

// Auto Save goes off before the next question is shown, so it has to be ticked again for that one.
// setChecked sends toggled but not clicked: the waiting note is cleared through toggled, and
// chkasave_Click does not run.
void f1205bks::cmbpno_Click() {
    chkasave->setChecked(false);
    ShowQuestion(trimmedText(cmbpno));
}

void f1205bks::Timer1_Timer() {
    Trapped("1205:05", trap::message(), [&]() -> int16_t {
        // The C locale keeps the text the same whatever the system's language. With AP the hours
        // run to 12, so 15:04:05 shows as 03:04:05 PM.
        txttoday->setText(QLocale::c().toString(plat::now(), QStringLiteral("dd-MM-yyyy hh:mm:ss AP")));
        // A narrow box shows the date, not only the time.
        txttoday->setCursorPosition(0);
        return 0;
    });
}

void f1205bks::vsc_Change() {
    Trapped("1205:06", trap::message(), [&]() -> int16_t {
        placeRows();
        return 0;
    });
}
