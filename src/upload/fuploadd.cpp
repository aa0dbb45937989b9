/*
 * Builds the upload window and keeps its controls in step with an UploadForm, the model that
 * UploadHandlers work on. A menu or list choice goes through run: typed text is taken into the
 * model, the handler works there, and sync shows the model in the controls again. The editor text
 * is copied only when needed: m_typed says the editor holds text the model lacks, m_agreed is the
 * text both last shared, and m_syncing keeps the window's own updates from counting as typing.
 * InstallUpload opens the window when the application asks for it.
 */
#include "fuploadd.h"

#include "books/ebooksmodel.h"
#include "platform/recordfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/seams.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

using namespace plat;

namespace {
// The model ends its lines with CR LF, the editor with a single LF. Text must pass through this
// function or fromEditor whenever it crosses between them, or comparisons and lengths in
// showEditor no longer fit.
QString toEditor(const QString& model) {
    QString t = model;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}
// Expects bare LF line ends, as the editor gives them; text that already had CR LF would come out
// with a doubled CR.
QString fromEditor(const QString& shown) {
    QString t = shown;
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

QComboBox* list(QWidget* parent, const char* name, const QString& tip) {
    QComboBox* c = makeCombo(parent, QLatin1String(name), ComboKind::List, tip);
    c->setFont(QFont(QStringLiteral("Times New Roman"), 10));
    setBackColor(c, QColor(255, 255, 192));
    return c;
}

// Signals are blocked so that showing the model does not look like a choice by the user. The items
// are rebuilt only when they differ, and the index is set afterwards because clearing the box
// loses it.
void showList(QComboBox* box, const UploadList& l) {
    const QSignalBlocker block(box);
    QStringList now;
    for (int i = 0; i < box->count(); ++i) now << box->itemText(i);
    if (now != l.items) {
        box->clear();
        box->addItems(l.items);
    }
    box->setCurrentIndex(l.index);
    box->setEnabled(l.enabled);
    box->setVisible(l.visible);
    box->setToolTip(l.toolTip);
}
} // namespace

// The handlers are built on *m_form, so m_form has to be initialised first. Members are
// initialised in the order the class declares them, not in the order written here.
fuploadd::fuploadd(AppContext& ctx) : m_ctx(ctx), m_form(std::make_unique<UploadForm>()), m_handlers(std::make_unique<UploadHandlers>(*m_form, ctx)) {
    setObjectName(QStringLiteral("fuploadd"));
    setWindowTitle(QStringLiteral("UPLOAD DATA"));
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(body, QColor(0, 255, 255));

    cmbclass = list(body, "cmbclass", QStringLiteral("Class"));
    cmbsub = list(body, "cmbsub", QStringLiteral("Subject"));
    cmbuno = list(body, "cmbuno", QStringLiteral("Lesson No"));
    cmbpno = list(body, "cmbpno", QStringLiteral("FromPageNumber"));
    cmbtopage = list(body, "cmbtopage", QStringLiteral("To Page"));
    cmberrpno = list(body, "cmberrpno", QStringLiteral("Checked Page-Lesson Numbers"));
    txtlno = textBox(body, QStringLiteral("txtlno"), QStringLiteral("0"));
    txtlno->setToolTip(QStringLiteral("LineNumber"));
    txtchrno = textBox(body, QStringLiteral("txtchrno"), QStringLiteral("0"));
    txtchrno->setToolTip(QStringLiteral("Click To Know LetterNumber"));
    // Clicks and Enter in this box reach eventFilter, which has the selected letters counted.
    txtchrno->installEventFilter(this);
    txtmsg = new plat::TextArea(body);
    txtmsg->setObjectName(QStringLiteral("txtmsg"));
    // Tab moves to the next control instead of typing a tab into the upload text.
    txtmsg->setTabChangesFocus(true);
    txtmsg->setToolTip(QStringLiteral("View Maximum 30 Pages at a time"));
    txtmsg->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    txtmsg->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtmsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtmsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setForeColor(txtmsg, QColor(Qt::black));
    setBackColor(txtmsg, QColor(Qt::white));
    // Keys go through eventFilter before the editor acts on them, so a handler can take a key for
    // itself.
    txtmsg->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        QLineEdit* w = textBox(body, controlName("txtwait", i), QStringLiteral("WAIT"));
        w->setAlignment(Qt::AlignCenter);
        w->setReadOnly(true);
        w->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
        setBackColor(w, QColor(255, 0, 0));
        setForeColor(w, QColor(128, 255, 255));
        w->hide();
        txtwait[size_t(i)] = w;
    }
    // What a screen reader says for the controls that have no caption of their own.
    const std::pair<QWidget*, const char*> names[] = {
        {cmbclass, "Class"},          {cmbsub, "Subject"},      {cmbuno, "Lesson No"},
        {cmbpno, "From page"},        {cmbtopage, "To page"},   {cmberrpno, "Checked pages"},
        {txtlno, "Line number"},      {txtchrno, "Letter number"}, {txtmsg, "Upload text"}};
    for (const auto& [w, name] : names) w->setAccessibleName(QLatin1String(name));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Nine seconds between ticks; the timer only starts in Form_Load.
    Timer1->setInterval(9000);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->setObjectName(QStringLiteral("mnumenu"));
    QAction* close = menuAction(menu, QStringLiteral("mnuclose"), QStringLiteral("&Close"));
    items.insert(close->objectName(), close);
    connect(close, &QAction::triggered, this, [this] { Forms::unload(this); });
    // Esc leaves as Close does, asking about text not uploaded.
    escGoesBack(this, close);

    auto head = [this](const QString& caption, const char* name) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    addMenuItems(head(QStringLiteral("&CodesNotesClips"), "mnucnc1"), "mnucnc",
                 {"&ShowCodesNotesClips", "&UpdateCodesNotesClips", "&InsertLineNumbers", "&RemovetLineNumbers"}, 1,
                 &UploadHandlers::mnucnc_Click);
    addMenuItems(head(QStringLiteral("&NotesClips"), "mnunc1"), "mnunc", {"&ShowNotesClips", "&UploadNotesClips"}, 1,
                 &UploadHandlers::mnunc_Click);
    addMenuItems(head(QStringLiteral("&Notes"), "mnunotes1"), "mnunotes", {"&ShowNotes", "&UploadNotes", "&CheckNotes"},
                 1, &UploadHandlers::mnunotes_Click);
    addMenuItems(head(QStringLiteral("&Clips"), "mnuclips1"), "mnuclips", {"ShowClips", "&UploadClips", "&MakeClipFiles"},
                 1, &UploadHandlers::mnuclips_Click);
    QMenu* special = head(QStringLiteral("&SpecialData"), "mnuft");
    auto sub = [special](const QString& caption, const QString& name) {
        QMenu* m = special->addMenu(caption);
        m->setObjectName(name);
        return m;
    };
    addMenuItems(sub(QStringLiteral("&Classes"), controlName("mnuft1", 1)), "mnusft1",
                 {"&Open Classes", "&Upload Classes"}, 1, &UploadHandlers::mnusft1_Click);
    addMenuItems(sub(QStringLiteral("&Subjects"), controlName("mnuft1", 2)), "mnusft2",
                 {"&Open Subjects", "&Upload Subjects"}, 1, &UploadHandlers::mnusft2_Click);
    addMenuItems(sub(QStringLiteral("&QVX File"), controlName("mnuft1", 3)), "mnusft3",
                 {"&Open QVX File", "&Upload QVX File", "&CopyFromBackup", "&Update Backup data"}, 1,
                 &UploadHandlers::mnusft3_Click);
    addMenuItems(sub(QStringLiteral("&Symbols"), controlName("mnusft", 4)), "mnusft4",
                 {"&Open Sybols", "&Upload Symbols", "&CopyFromBackup", "&Update Backup data"}, 1,
                 &UploadHandlers::mnusft4_Click);
    addMenuItems(sub(QStringLiteral("&ActivityCodes"), controlName("mnusft", 5)), "mnusft5",
                 {"&Open ActivityCodes", "&Upload ActivityCodes"}, 1, &UploadHandlers::mnusft5_Click);
    QAction* extensions = menuAction(special, controlName("mnusft", 6), QStringLiteral("&File Extensions"));
    extensions->setVisible(false);
    extensions->setEnabled(false);
    addMenuItems(head(QStringLiteral("&TavrinData"), "mnuorv1"), "mnuorv", {"&ShowTavrin", "&UpLoadTavrin"}, 1,
                 &UploadHandlers::mnuorv_Click);
    addMenuItems(head(QStringLiteral("&QPAData"), "mnuqpa1"), "mnuqpa", {"&ShowQPAData", "&UploadQPAData"}, 1,
                 &UploadHandlers::mnuqpa_Click);
    // This group counts from 0 where the others count from 1: Pagewise calls the handler with 0,
    // ME-Meanings with 1 and Videos with 23.
    addMenuItems(head(QStringLiteral("&QuestionBank"), "mnuqb1"), "mnuqb",
                 {"&Pagewise", "&ME-Meanings", "&SQ-SortQuestions", "&LQ-LongAnswerQuestions", "&BL-Blanks",
                  "&TF-True Or False", "&YN-Yes Or No", "&MC-Multiple Choice", "&MA-Matchings", "&PA-Para Graphs",
                  "&AN-Antonyms", "&SY-Synonyms", "&WP-Word Power", "&DS-Direct Speach", "&IS-Indirect Speach",
                  "&AS-Arrange Sentences", "&AV-Active Voice", "&PV-Passive Voice", "&CS-Correct Spelling",
                  "&AU-Audios ", "&DO-Documents", "&PI-Pictures ", "&TA-Tables", "&VI-Videos "},
                 0, &UploadHandlers::mnuqb_Click);
    QMenu* fonts = head(QStringLiteral("&FontSize"), "mnufontsize");
    addMenuItems(fonts, "mnufs", {"&12", "&16", "&18", "&20", "&30", "&40", "&50"}, 1, nullptr);
    fonts->menuAction()->setVisible(false);
    fonts->menuAction()->setEnabled(false);
    // The lookup needs the addMenuItems call above, which enters the action in `items` under this
    // name. A name not found would give a null pointer.
    items.value(QStringLiteral("mnufs(1)"))->setEnabled(false);

    const std::pair<QComboBox*, UploadList UploadForm::*> lists[] = {
        {cmbclass, &UploadForm::cmbclass}, {cmbsub, &UploadForm::cmbsub},     {cmbuno, &UploadForm::cmbuno},
        {cmbpno, &UploadForm::cmbpno},     {cmbtopage, &UploadForm::cmbtopage}, {cmberrpno, &UploadForm::cmberrpno}};
    // Each box is paired with its own list in the model. A choice first goes into that list
    // through pick, inside run, so the editor's text is taken in before it and all controls are
    // refreshed after it.
    for (const auto& [box, member] : lists) {
        UploadList UploadForm::*m = member;
        QComboBox* list = box;  // a structured binding can't be captured everywhere
        onChosen(list, [this, m, list] { run([&] { ((*m_form).*m).pick(list->currentIndex()); }); });
    }
    // textEdited reports only the user's typing, not setText, so the values that sync writes into
    // these two boxes do not come back to the model as edits.
    connect(txtlno, &QLineEdit::textEdited, this, [this](const QString& t) { m_form->txtlno = t; });
    connect(txtchrno, &QLineEdit::textEdited, this, [this](const QString& t) { m_form->txtchrno = t; });
    // Typing only marks the text as changed; it is taken in when a handler needs it.
    connect(txtmsg, &QPlainTextEdit::textChanged, this, [this] {
        // Text put in by sync already comes from the model, so it is neither new typing nor an
        // unsaved edit.
        if (m_syncing) return;
        m_typed = true;
        m_form->editsUnsaved = true;
    });
    connect(Timer1, &QTimer::timeout, this, &fuploadd::Timer1_Timer);
    connect(m_form.get(), &UploadForm::changed, this, &fuploadd::sync);

    m_form->pageFormats = [this] { return EBooksPageFormats(m_ctx); };
    m_form->takeEdits = [this] { pullEditor(); };
    // These questions are answered from the editor's document itself, so the model need not copy
    // the whole text to learn how it ends.
    m_form->editorEnd.empty = [this] { return txtmsg->document()->isEmpty(); };
    m_form->editorEnd.endsWithLineFeed = [this] {
        // Each line break of the editor ends a block; an ended last line leaves an empty block.
        const QTextDocument* d = txtmsg->document();
        // The document always closes with one separator of its own, so the character before that
        // one decides. "a" counts 2 characters and position 0 holds the letter: false. "a" with a
        // line break counts 3 and position 1 holds a separator: true. An empty document counts 1
        // and stops at the first test.
        return d->characterCount() >= 2 && d->characterAt(d->characterCount() - 2) == QChar::ParagraphSeparator;
    };
    m_form->editorEnd.append = [this](const QString& text) {
        QTextCursor end(txtmsg->document());
        end.movePosition(QTextCursor::End);
        end.insertText(toEditor(text));
        txtmsg->setTextCursor(end);
        // The new text is so far only in the editor; the mark makes the next pullEditor bring it
        // into the model.
        m_typed = true;
    };
    m_form->working = [this](bool on) { showWork(on); };
    // Comes last, since loading runs the handlers and sync, which need the controls, the menu
    // items and the callbacks set up above.
    Form_Load();
}

fuploadd::~fuploadd() = default;

// Makes one action per caption, numbered from `first`, and records it in `items` by object name so
// that sync can set its check mark. The number is also what the handler receives, so moving or
// inserting a caption changes what the later ones call. Without a handler a click only refreshes
// the window.
void fuploadd::addMenuItems(QMenu* menu, const char* name, const QStringList& captions, int first,
                            void (UploadHandlers::*handler)(int)) {
    for (int i = 0; i < captions.size(); ++i) {
        const int index = first + i;
        QAction* a = menuAction(menu, controlName(name, index), captions.at(i));
        a->setCheckable(true);
        items.insert(a->objectName(), a);
        // Triggering a checkable action flips its mark by itself. Both ways through this lambda
        // end in sync, which puts back the mark the model gives.
        connect(a, &QAction::triggered, this, [this, handler, index] {
            if (handler) run([&] { ((*m_handlers).*handler)(index); });
            else sync();
        });
    }
}

// The order matters: the handler must see what was typed, and sync must come after it to show what
// it changed. Without the first step a handler that replaces the text would work from an old copy.
template <class F> void fuploadd::run(F&& f) {
    pullEditor();
    // A file this handler writes may be held by another copy: the window shows that it waits.
    const LockWaitWatch watch([this](bool waiting) { showLockWait(waiting); });
    std::forward<F>(f)();
    sync();
}

void fuploadd::showLockWait(bool waiting) {
    const QString why = QStringLiteral("Waiting for another copy of the suite to let go of the file");
    for (QLineEdit* w : txtwait) {
        // The end of a lock wait does not hide the boxes while the model itself still wants them
        // shown.
        w->setVisible(waiting || m_form->waitShown);
        w->setToolTip(waiting ? why : QString());
        w->setAccessibleDescription(waiting ? why : QString());
        // The wait holds the event loop: painted now, or not at all.
        w->repaint();
    }
    // Override cursors are stacked, so each call with true needs exactly one later call with
    // false.
    if (waiting) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

// Calls must come in pairs, on and then off, because the override cursor set by the first is taken
// back by the second. The boxes stay up after the work if the model's waitShown is set.
void fuploadd::showWork(bool on) {
    if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (QLineEdit* w : txtwait) {
        w->setVisible(on || m_form->waitShown);
        // The work holds the event loop: painted now, or not at all.
        w->repaint();
    }
    if (!on) QGuiApplication::restoreOverrideCursor();
}

void fuploadd::pullEditor() {
    if (!m_typed) return;
    m_form->txtmsg = fromEditor(txtmsg->toPlainText());
    // m_agreed shares its data with the model's text, which lets showEditor see by pointer and
    // size alone that nothing has changed.
    m_agreed = m_form->txtmsg;
    m_typed = false;
}

void fuploadd::showEditor() {
    const QString& now = m_form->txtmsg;
    // Untouched since the editor last agreed with it: the same shared text, or equal text.
    if (now.constData() == m_agreed.constData() && now.size() == m_agreed.size()) return;
    if (now == m_agreed) {
        // Equal text in another buffer: taking it over makes the next call end at the quick test
        // above.
        m_agreed = now;
        return;
    }
    // The tail fits only an editor that still holds m_agreed, which typing not yet taken in would
    // break. If m_agreed is "1#" with its CR LF, 4 characters, and the model adds "2#" with
    // another, only the text from position 4 is inserted. This also keeps the undo history, which
    // setPlainText clears.
    if (!m_agreed.isEmpty() && now.startsWith(m_agreed) && !m_typed) {
        // Text added at the end (a new page's template) is typed on: only the new part goes in.
        QTextCursor end(txtmsg->document());
        end.movePosition(QTextCursor::End);
        end.insertText(toEditor(now.mid(m_agreed.size())));
        txtmsg->setTextCursor(end);
    } else {
        // Other text is read from its top.
        txtmsg->setPlainText(toEditor(now));
        txtmsg->moveCursor(QTextCursor::Start);
    }
    m_agreed = now;
    m_typed = false;
}

// The controls are placed first, then the handlers fill the model, and the closing sync brings
// that first state to the screen.
void fuploadd::Form_Load() {
    layOut();
    setWindowState(windowState() | Qt::WindowMaximized);
    m_handlers->Form_Load();
    Timer1->start();
    sync();
}

void fuploadd::Timer1_Timer() {
    if (!m_handlers->Timer1_Timer()) return;
    // Stopped before unloading, so that a further tick cannot ask for the window to be unloaded a
    // second time.
    Timer1->stop();
    Forms::unload(this);
}

void fuploadd::layOut() {
    UploadHeights h;
    // The layout works in twips, so the pixel height the box asks for is converted before it is
    // passed on.
    h.combo = cmbclass->sizeHint().height() * kTwipsPerPixel;
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const UploadLayout l = LayoutUploadForm(sm, screenTwips(), h);
    placeTwips(this, l.window);
    // The order must match that of l.lists, which is walked by the same index and may hold no more
    // than these six.
    QComboBox* boxes[] = {cmbclass, cmbsub, cmbuno, cmbpno, cmbtopage, cmberrpno};
    for (size_t i = 0; i < l.lists.size(); ++i) placeTwips(boxes[i], l.lists[i]);
    placeTwips(txtlno, l.txtlno);
    placeTwips(txtchrno, l.txtchrno);
    placeTwips(txtmsg, l.txtmsg);
    for (size_t i = 0; i < 2; ++i) placeTwips(txtwait[i], l.txtwait[i]);
}

// Copies one way, from the model to the controls. Typing not yet pulled survives it as long as the
// model's text is unchanged, because showEditor then returns before touching the editor.
void fuploadd::sync() {
    m_syncing = true;
    const UploadForm& f = *m_form;
    showList(cmbclass, f.cmbclass);
    showList(cmbsub, f.cmbsub);
    showList(cmbuno, f.cmbuno);
    showList(cmbpno, f.cmbpno);
    showList(cmbtopage, f.cmbtopage);
    showList(cmberrpno, f.cmberrpno);
    txtlno->setText(f.txtlno);
    txtchrno->setText(f.txtchrno);
    for (QLineEdit* w : txtwait) w->setVisible(f.waitShown);
    showEditor();
    for (auto it = items.cbegin(); it != items.cend(); ++it) it.value()->setChecked(f.marked(it.key()));
    m_syncing = false;
}

// Goes through run so that the handler judges the text as it stands in the editor, including the
// latest typing.
bool fuploadd::mayLeave() {
    bool go = true;
    run([&] { go = m_handlers->leave(); });
    return go;
}

void fuploadd::closeEvent(QCloseEvent* e) {
    // Close, the title bar and the main window's closing alike: typed text is asked about.
    if (!mayLeave()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

bool fuploadd::eventFilter(QObject* watched, QEvent* event) {
    // A click, or Enter when it has the keys, counts the letters chosen in the upload text.
    const auto* enter = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool entered = enter && (enter->key() == Qt::Key_Return || enter->key() == Qt::Key_Enter);
    if (watched == txtchrno && (event->type() == QEvent::MouseButtonPress || entered)) {
        pullEditor();
        // selectedText marks line breaks with U+2029, which becomes LF here and then CR LF, as in
        // the model. A selection of "ab", a break and "c" is therefore handed on as five
        // characters.
        m_handlers->txtchrno_Click(fromEditor(txtmsg->textCursor().selectedText().replace(QChar(0x2029), u'\n')));
        sync();
        // Enter is used up here, while a mouse press goes on to the box so that it still takes
        // focus and places its caret.
        return entered;
    }
    if (watched == txtmsg && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Handlers get a character code: 13 for either Enter key, 8 for Backspace, otherwise the
        // first character of the key's text, such as 65 for "A". Arrow keys and control characters
        // stay at -1 and go straight to the editor.
        int ascii = -1;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ascii = 13;
        else if (key->key() == Qt::Key_Backspace) ascii = 8;
        else if (!key->text().isEmpty() && key->text().at(0).isPrint()) ascii = key->text().at(0).unicode();
        if (ascii < 0) return false;
        // The text itself is not taken in here: the key handler asks for it when it needs it.
        const bool used = m_handlers->txtmsg_KeyPress(ascii);
        sync();
        // True keeps the key from the editor; false lets the editor type it. The handler runs
        // before the key takes effect, so the text it asks for does not contain that key yet.
        return used;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Gives no value when the context has no e-books model, so a caller must allow for page formats
// being absent.
std::optional<PageFormats> EBooksPageFormats(AppContext& ctx) {
    const EBooksModel* books = ctx.ebooks();
    if (!books) return std::nullopt;
    return books->pageLooks();
}

// Call once per context: a second call would add a second connection, and each request would then
// be answered twice. The connection ends with ctx, so the reference it holds does not outlast it.
// A request without an opener opens nothing.
void InstallUpload(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx, [&ctx](AppContext::Application a, std::optional<plat::Opener> opener) {
        if (a == AppContext::Application::Upload && opener) Forms::showOver<fuploadd>(*opener, ctx);
    });
}
