/*
 * Runs a study window in which a lesson, a menu and a question number are chosen in turn and the
 * question's texts load into four boxes. Handlers pass control down the levels through choose(),
 * so that one lesson pick can end with a question on screen. m_state.place remembers the current
 * indexes, from which NEXT works out its step, and m_state.answerKey holds the key that TEST
 * compares with the typed answer. The question bank opens from here and hands a picked row back to
 * menuPicked, which restarts the chain with a menu filter.
 */
#include "f1203qab.h"

#include "f1201act.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "m1203qab.h"
#include "platform/saidonce.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/focusback.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/qtdialogs.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QAbstractItemView>
#include <QSignalBlocker>

using namespace plat;

namespace {
const QColor kCyan(0x00, 0xFF, 0xFF), kYellow(255, 255, 0), kDarkRed(0xC0, 0x00, 0x00), kCream(0xFF, 0xFF, 0xC0);
const QString kFont = QStringLiteral("Times New Roman");

QFont timesFont(double points, bool bold = false, bool italic = false) {
    QFont f(kFont);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QPlainTextEdit* textArea(QWidget* parent, const QString& name, const QFont& font, const QColor& back,
                         const QColor& fore, const QString& tip) {
    auto* t = new plat::TextArea(parent);
    t->setObjectName(name);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the box.
    t->setTabChangesFocus(true);
    t->setFont(font);
    t->setToolTip(tip);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackColor(t, back);
    setForeColor(t, fore);
    return t;
}

// The tick shown for a correct typed answer: a green check mark, 76 x 61 pixels.
QPixmap tickPicture() {
    QPixmap p(76, 61);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(6, 33);
    path.lineTo(28, 54);
    path.lineTo(70, 8);
    g.setPen(QPen(QColor(0, 0x80, 0), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(path);
    // The same path is drawn again, narrower and lighter, over the dark stroke. Widths 13 and 7
    // leave a dark rim of 3 pixels on each side; in the other order the wide stroke would cover
    // the light one.
    g.setPen(QPen(QColor(0x20, 0xC0, 0x20), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPath(path);
    return p;
}

// The name shown for a lesson or menu item: without its row number.
QString nameOf(const QString& item) {
    QString t = trimBlanks(item);
    // The text is changed in place, so the second trim takes off blanks that the cut leaves at the
    // new end.
    DropLastTwo(t);
    return trimBlanks(t);
}

} // namespace

// AppContext is a QObject and cannot be copied, so m_ctx refers to the caller's object, which must
// outlive this window. The controls are made and given their fonts first, then connected, and only
// then measured and placed by Form_Load.
f1203qab::f1203qab(AppContext& ctx) : m_ctx(ctx) {
    setObjectName(QStringLiteral("f1203qab"));
    setWindowTitle(QStringLiteral("PREPARATION FOR EXAMINATION"));
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(this, kCyan);
    setBackColor(body, kCyan);

    txtmsg = textArea(body, QStringLiteral("txtmsg"), timesFont(18, true, true), QColor(0xFF, 0xFF, 0x80), kDarkRed,
                      QStringLiteral("Lesson Title"));
    const struct {
        double points;
        QColor fore;
        const char* tip;
    } boxes[4] = {{15.75, QColor(Qt::blue), "Question Title"},
                  {14.25, kDarkRed, "Question "},
                  {12, QColor(Qt::black), "Student Answer "},
                  {12, QColor(0, 0, 0xC0), "Answer"}};
    // Box 0 holds the title, 1 the question, 2 the pupil's answer and 3 the key. ShowQuestionNo
    // fills them by these indexes, and TEST reads box 2.
    for (int i = 0; i < 4; ++i)
        txtmsg1[size_t(i)] = textArea(body, controlName("txtmsg1", i), timesFont(boxes[i].points), QColor(Qt::white),
                                      boxes[i].fore, QString::fromLatin1(boxes[i].tip));
    txtmsg1[3]->hide();
    // The lesson's heading, the question's title and the question are shown, never typed.
    for (QPlainTextEdit* shown : {txtmsg, txtmsg1[0], txtmsg1[1]}) shown->setReadOnly(true);
    txtdsp = textArea(body, QStringLiteral("txtdsp"), timesFont(18, true, true), QColor(0xFF, 0xC0, 0xFF),
                      QColor(Qt::red), QStringLiteral("Message(s) "));
    txtdsp->setReadOnly(true);
    txtdsp->hide();
    cmbans = makeCombo(body, QStringLiteral("cmbans"), ComboKind::List, QStringLiteral("Mistakes"));
    cmbans->setFont(timesFont(12));
    cmbans->hide();

    auto check = [this](const char* name, const char* caption, const char* tip) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), body);
        c->setObjectName(QString::fromLatin1(name));
        c->setFont(timesFont(9.75, true, true));
        c->setToolTip(QString::fromLatin1(tip));
        setBackColor(c, kCyan);
        return c;
    };
    chkrevision = check("chkrevision", "Test Me", "");
    chkrevision->hide();
    chkimp = check("chkimp", "IMP Qs", "Important Questions Only");
    chkmenuq = check("chkmenuq", "Menuwise", "Menuwise");

    Shape1 = new QFrame(body);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid red; border-radius: 12px; }"));
    Shape1->hide();
    // TEST and NEXT are captions that act as buttons.
    txttest = new ClickLabel(QStringLiteral("TEST"), body);
    txttest->setObjectName(QStringLiteral("txttest"));
    txttest->setAlignment(Qt::AlignCenter);
    txttest->setToolTip(QStringLiteral("Click"));
    txttest->setFont(timesFont(14.25, true, true));
    txttest->setCursor(Qt::PointingHandCursor);
    setBackColor(txttest, kCyan);
    setForeColor(txttest, QColor(Qt::red));
    txttest->hide();
    lblnext = new ClickLabel(QStringLiteral("NEXT"), body);
    lblnext->setObjectName(QStringLiteral("lblnext"));
    lblnext->setToolTip(QStringLiteral("Click"));
    for (ClickLabel* l : {txttest, lblnext}) l->setPressable(true);
    lblnext->setFont(timesFont(14.25, true));
    lblnext->setAlignment(Qt::AlignCenter);
    lblnext->setCursor(Qt::PointingHandCursor);
    setForeColor(lblnext, QColor(Qt::blue));

    cmbuno = makeCombo(body, QStringLiteral("cmbuno"), ComboKind::List, QStringLiteral("From Lesson"));
    cmbuno2 = makeCombo(body, QStringLiteral("cmbuno2"), ComboKind::List, QStringLiteral("To Lesson"));
    for (QComboBox* c : {cmbuno, cmbuno2}) {
        c->setFont(timesFont(9.75));
        setBackColor(c, kCream);
    }
    cmbmenu = makeCombo(body, QStringLiteral("cmbmenu"), ComboKind::List, QStringLiteral("Lesson Menu"));
    cmbqno = makeCombo(body, QStringLiteral("cmbqno"), ComboKind::List, QStringLiteral("Question Numbers"));
    cmbqno->hide();
    cmbqbindx = makeCombo(body, QStringLiteral("cmbqbindx"), ComboKind::List, QStringLiteral("Show "));
    cmbqbindx->hide();
    cmbtmenu = makeCombo(body, QStringLiteral("cmbtmenu"));
    cmbtmenu->hide();
    // The lists are narrow; their drop-downs open wide enough for a whole lesson or menu name.
    for (QComboBox* c : {cmbuno, cmbuno2, cmbmenu, cmbqno}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->view()->setMinimumWidth(260);
    }

    picright = new QLabel(body);
    picright->setObjectName(QStringLiteral("picright"));
    picright->setPixmap(tickPicture());
    picright->setAlignment(Qt::AlignCenter);
    picright->hide();

    auto title = [this](const char* name, const char* text, const QColor& fore) {
        QLabel* l = makeLabel(body, QString::fromLatin1(name), QString::fromLatin1(text));
        l->setFont(timesFont(14.25, true, true));
        setForeColor(l, fore);
        return l;
    };
    auto nameBox = [this](const char* name, const char* text) {
        QLineEdit* t = textBox(body, QString::fromLatin1(name), QString::fromLatin1(text));
        // The limit also cuts text set by code: a name of 25 characters keeps its first 20. NEXT's
        // prompt and LoadLessonMenus read the menu name back from its box, so they get the
        // shortened form.
        t->setMaxLength(20);
        t->setFocusPolicy(Qt::NoFocus);
        t->setReadOnly(true);
        t->setFrame(false);
        t->setFont(timesFont(14.25, true, true));
        setBackColor(t, kCyan);
        setForeColor(t, QColor(Qt::blue));
        return t;
    };
    lblles = title("lblles", "Lesson:", QColor(Qt::red));
    txtcuruno = nameBox("txtcuruno", "Lesson Name");
    lblmenu = title("lblmenu", "Menu:", QColor(Qt::red));
    txtcurmenu = nameBox("txtcurmenu", "Menu Name");
    for (int i = 0; i < 5; ++i) {
        txt[size_t(i)] = textBox(body, controlName("txt", i));
        txt[size_t(i)]->setMaxLength(200);
        txt[size_t(i)]->setFont(timesFont(12));
        if (i < 2) txt[size_t(i)]->setToolTip(QStringLiteral("12345 or ABCDE or abcde"));
    }

    // What a screen reader names the lists and boxes that show no caption of their own.
    const std::pair<QWidget*, const char*> spoken[] = {
        {cmbuno, "From Lesson"},          {cmbuno2, "To Lesson"},       {cmbmenu, "Lesson Menu"},
        {cmbqno, "Question Numbers"},     {cmbans, "Mistakes"},         {txtmsg1[1], "Question"},
        {txtmsg1[2], "Student Answer"},   {txtmsg1[3], "Answer"},       {txtdsp, "Messages"},
        {txttest, "TEST"},                {txtmsg1[0], "Question Title"}, {txtmsg, "Lesson Heading"},
        {txtcuruno, "Lesson"},            {txtcurmenu, "Menu"}};
    for (const auto& [w, spokenName] : spoken) w->setAccessibleName(QString::fromLatin1(spokenName));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(9000);

    // Menus: "&Menu" with the font sizes, the bank, Back and Exit; the test-kind items and the
    // second bank menu carry no action.
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->setObjectName(QStringLiteral("mnumenu"));
    QMenu* sizes = menu->addMenu(QStringLiteral("&FontSize"));
    sizes->setObjectName(QStringLiteral("mnufont"));
    const char* sizeCaptions[8] = {"", "&12", "&16", "&18", "&20", "&30", "&40", "&50"};
    // Slot 0 stays unused so that the index matches the control name. The captions double as data,
    // since mnufs_Click reads the point size out of them.
    for (int i = 1; i <= 7; ++i) {
        mnufs[size_t(i)] = makeAction(this, controlName("mnufs", i), QString::fromLatin1(sizeCaptions[i]));
        sizes->addAction(mnufs[size_t(i)]);
        connect(mnufs[size_t(i)], &QAction::triggered, this, [this, i] { mnufs_Click(i); });
    }
    mnuqbank = makeAction(this, QStringLiteral("mnuqbank"), QStringLiteral("&QuestionBank"));
    mnuclose = makeAction(this, QStringLiteral("mnuclose"), QStringLiteral("&Back"));
    mnuexit = makeAction(this, QStringLiteral("mnuexit"), QStringLiteral("&Exit"));
    menu->addActions({mnuqbank, mnuclose, mnuexit});
    const char* kinds[19] = {"",    "&ME", "&SQ", "&LQ", "&BL", "&TF", "&YN", "&MC", "&MA", "&PA",
                             "&AN", "&SY", "&WP", "&DS", "&IS", "&AS", "&AV", "&PV", "&CS"};
    for (int i = 1; i <= 18; ++i) {
        mnutest[size_t(i)] = makeAction(this, controlName("mnutest", i), QString::fromLatin1(kinds[i]));
        menuBar()->addAction(mnutest[size_t(i)]);
    }
    mnuqb1 = makeAction(this, QStringLiteral("mnuqb1"), QStringLiteral("&QuestionBank"));
    QMenu* qb = menuBar()->addMenu(mnuqb1->text());
    mnuqb1->setMenu(qb);
    const char* qbCaptions[4] = {"", "&Lessons", "&Lesson/Book Menu", "&ShowTittles"};
    for (int i = 1; i <= 3; ++i) {
        mnuqb[size_t(i)] = makeAction(this, controlName("mnuqb", i), QString::fromLatin1(qbCaptions[i]));
        qb->addAction(mnuqb[size_t(i)]);
    }

    onChosen(cmbuno, [this] { cmbuno_Click(); });
    // activated comes only from a user's pick, so filling or setting these lists in code starts no
    // handler; choose() calls the handler itself where one is wanted.
    connect(cmbuno2, &QComboBox::activated, this, &f1203qab::cmbuno2_Click);
    connect(cmbmenu, &QComboBox::activated, this, &f1203qab::cmbmenu_Click);
    connect(cmbqno, &QComboBox::activated, this, &f1203qab::cmbqno_Click);
    connect(chkmenuq, &QCheckBox::clicked, this, &f1203qab::chkmenuq_Click);
    connect(mnuqbank, &QAction::triggered, this, &f1203qab::mnuqbank_Click);
    connect(mnuclose, &QAction::triggered, this, &f1203qab::mnuclose_Click);
    connect(mnuexit, &QAction::triggered, this, &f1203qab::mnuexit_Click);
    connect(Timer1, &QTimer::timeout, this, &f1203qab::Timer1_Timer);
    connect(txttest, &ClickLabel::clicked, this, &f1203qab::txttest_Click);
    connect(lblnext, &ClickLabel::clicked, this, &f1203qab::lblnext_Click);
    plat::escGoesBack(this, mnuclose);

    // Needs the finished controls: it measures their size hints, which depend on the fonts set
    // above.
    Form_Load();
    // Typing at once goes into a list, not the read-only heading.
    plat::focusFirstInput(this);
}

f1203qab::~f1203qab() = default;

void f1203qab::Form_Load() {
    Trapped("1310:01", trap::message(), [&]() -> int16_t {
        PreparationSizes z;
        // Gives a control's natural height in twips, so the layout can fit the lists as the
        // current style and font draw them. A hint of 24 pixels at 15 twips each would give 360.
        auto own = [](QWidget* w) { return double(w->sizeHint().height() * kTwipsPerPixel); };
        z.cmbuno = own(cmbuno);
        z.cmbuno2 = own(cmbuno2);
        z.cmbmenu = own(cmbmenu);
        z.cmbqno = own(cmbqno);
        z.cmbqbindx = own(cmbqbindx);
        z.cmbans = own(cmbans);
        // Read before the placement loop below, which overwrites this geometry.
        z.txtdspDesign = twipsOf(txtdsp);
        z.txtFontPoints = txt[0]->font().pointSizeF();
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const PreparationLayout l = LayoutPreparationForm(sm, screenTwips(), z);
        placeTwips(this, l.window);
        const std::pair<QWidget*, plat::TwipsRect> places[] = {
            {txtmsg, l.txtmsg},       {chkrevision, l.chkrevision}, {chkimp, l.chkimp},
            {chkmenuq, l.chkmenuq},   {Shape1, l.Shape1},           {txttest, l.txttest},
            {lblnext, l.lblnext},     {txtmsg1[0], l.txtmsg1[0]},   {txtmsg1[1], l.txtmsg1[1]},
            {txtmsg1[2], l.txtmsg1[2]}, {txtmsg1[3], l.txtmsg1[3]}, {txt[0], l.txt[0]},
            {txt[1], l.txt[1]},       {txt[2], l.txt[2]},           {txt[3], l.txt[3]},
            {txt[4], l.txt[4]},       {cmbuno, l.cmbuno},           {cmbuno2, l.cmbuno2},
            {cmbmenu, l.cmbmenu},     {cmbqno, l.cmbqno},           {cmbqbindx, l.cmbqbindx},
            {picright, l.picright},   {lblles, l.lblles},           {txtcuruno, l.txtcuruno},
            {lblmenu, l.lblmenu},     {txtcurmenu, l.txtcurmenu},   {cmbans, l.cmbans},
            {txtdsp, l.txtdsp}};
        for (const auto& [w, r] : places) placeTwips(w, r);
        // Brings back controls the constructor hid, among them Test Me, TEST and the question
        // numbers. The key box, the mistakes list and the tick are not in the list, so they stay
        // hidden until an answer is judged.
        for (QWidget* w : {static_cast<QWidget*>(chkrevision), static_cast<QWidget*>(cmbmenu),
                           static_cast<QWidget*>(Shape1), static_cast<QWidget*>(txttest),
                           static_cast<QWidget*>(cmbqno), static_cast<QWidget*>(txtmsg1[0]),
                           static_cast<QWidget*>(txtmsg1[1]), static_cast<QWidget*>(txtmsg1[2])})
            w->show();
        for (QLineEdit* t : txt) t->hide();
        // Keeps TEST above its siblings, so that nothing overlapping it takes its clicks.
        txttest->raise();
        setWindowState(windowState() | Qt::WindowMaximized);
        txtdsp->hide();
        for (QPlainTextEdit* t : txtmsg1) t->clear();
        Timer1->start();
        return 0;
    });
}

// --- opening ----------------------------------------------------------------------------

void f1203qab::addFromLesson(const QString& item) { cmbuno->addItem(item); }
void f1203qab::addToLesson(const QString& item) { cmbuno2->addItem(item); }

// Must run before any choice, because the class and subject kept here go into each selection built
// later. ListLessonEntries is handed this window to fill the two lesson lists; if the lessons file
// is not found, both lists stay empty.
void f1203qab::openFor(const QString& classItem, const QString& subjectItem) {
    cmbuno->clear();
    cmbuno2->clear();
    m_state.classItem = classItem;
    m_state.subjectItem = subjectItem;
    SelectionRecord s;
    s.Class = classItem;
    FileInfo lessons;
    if (FindLessonsFile(s, subjectItem, lessons) == 0) ListLessonEntries(lessons, *this);
    // A QComboBox makes its first entry current when it is filled from empty. Setting -1 undoes
    // that, so no lesson counts as chosen, and an untouched to-lesson means no upper limit in
    // cmbuno_Click.
    cmbuno->setCurrentIndex(-1);
    cmbuno2->setCurrentIndex(-1);
}

void InstallPreparation(AppContext& ctx) {
    // ctx is captured by reference and is also the context object, so the connection ends with it
    // and the lambda cannot run on a destroyed ctx.
    QObject::connect(&ctx, &AppContext::revisionRequested, &ctx, [&ctx](const QString& classItem, const QString& subjectItem, plat::Opener opener) {
        Forms::showOver<f1203qab>(opener, ctx)->openFor(classItem, subjectItem);
    });
}

// --- choosing ---------------------------------------------------------------------------

void f1203qab::clearMenus() {
    cmbmenu->clear();
    // The stored index must not point into the emptied list, because NextStep works from it.
    m_state.place.menu = -1;
}

// Makes a choice from code as if the user had made it. Signals are blocked while the index is set,
// and the handler is then called directly, so it runs once even if the list's own connection would
// have called it. An index outside the list, such as 0 in an empty list or -1 from a failed
// findText, changes nothing, and callers rely on that.
void f1203qab::choose(QComboBox* list, int index) {
    if (index < 0 || index >= list->count()) return;
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    if (list == cmbuno) cmbuno_Click();
    else if (list == cmbmenu) cmbmenu_Click();
    else if (list == cmbqno) cmbqno_Click();
}

SelectionRecord f1203qab::lessonSelection(int lesson) const {
    SelectionRecord s;
    s.Class = trimBlanks(m_state.classItem);
    s.Subject = trimBlanks(m_state.subjectItem);
    // An index outside the list gives an empty lesson instead of reading past the entries. The
    // menu is left unset, since these callers work on a whole lesson.
    s.Lesson = lesson >= 0 && lesson < cmbuno->count() ? trimBlanks(cmbuno->itemText(lesson)) : QString();
    return s;
}

BankChoice f1203qab::bankChoice() const {
    BankChoice c;
    c.Class = trimBlanks(m_state.classItem);
    c.Subject = trimBlanks(m_state.subjectItem);
    // The lessons keep the order of cmbuno, so a position in this list is also a position in the
    // combo; cmbuno_Click depends on that when the search gives back a lesson index.
    for (int i = 0; i < cmbuno->count(); ++i) c.Lessons << cmbuno->itemText(i);
    c.Imp = chkimp->isChecked() ? 1 : 0;
    return c;
}

// A list with nothing chosen gives an empty text and the result is still 0, so 0 does not mean
// that a lesson and a menu are set.
int16_t f1203qab::GetQabSelection(SelectionRecord& s) const {
    return Trapped("qab:01", trap::silent(), [&]() -> int16_t {
        s.Class = trimBlanks(m_state.classItem);
        s.Subject = trimBlanks(m_state.subjectItem);
        s.Lesson = trimBlanks(cmbuno->currentText());
        s.Menu = trimBlanks(cmbmenu->currentText());
        return 0;
    });
}

// Empties the four boxes, the pupil's typed answer included, and hides every trace of a verdict.
// The key goes with them, so TEST cannot judge a new answer by the key of the question shown
// before.
void f1203qab::ClearAnswerArea() {
    picright->hide();
    setBackColor(txtmsg1[2], QColor(Qt::white));
    txtdsp->hide();
    txtmsg1[3]->hide();
    cmbans->hide();
    for (QPlainTextEdit* t : txtmsg1) t->clear();
    m_state.answerKey.clear();
}

// Shows the lesson's heading and passes on to a menu. With IMP Qs off, LoadLessonMenus lists this
// lesson's menus; with it on, ListMenusWithQuestions may move on to a later lesson and supplies
// the menus itself. The lists below are emptied first, so an early return leaves no menus or
// questions of the former lesson.
void f1203qab::cmbuno_Click() {
    // A lesson's menus and the first one's questions read an index more than once: each damage,
    // and each count offered, is said once for the choice.
    const SaidOnce choosing;
    Trapped("1310:10", trap::silent(), [&]() -> int16_t {
        cmbqno->clear();
        clearMenus();
        ClearAnswerArea();
        int16_t from = int16_t(cmbuno->currentIndex());
        if (from < 0) return 0;
        const int16_t to = int16_t(cmbuno2->currentIndex());
        // Indexes count from 0, and a to-lesson of -1 sets no limit. From 4 to 2 stops with the
        // message, while from 2 to 2 goes on, so the to-lesson itself is included.
        if (to >= 0 && from > to) {
            say(QStringLiteral("ToLesson Completed"));
            return 0;
        }
        const bool imp = chkimp->isChecked();
        int16_t found = 2;
        if (imp) {
            // The search ends at the to-lesson, as the stepping does.
            const int16_t last = int16_t(to >= 0 ? to : cmbuno->count() - 1);
            int16_t lesson = from;
            QStringList menus;
            found = ListMenusWithQuestions(bankChoice(), last, from, lesson, menus);
            if (found == 0) {
                from = lesson;
                // The list moves to the lesson the search found, with its signals blocked so that
                // the move cannot start this handler again.
                const QSignalBlocker quiet(cmbuno);
                cmbuno->setCurrentIndex(from);
                cmbmenu->addItems(menus);
            }
        }
        QString heading;
        GetLessonHeading(lessonSelection(from), heading);
        txtmsg->setPlainText(trimBlanks(heading));
        txtcuruno->setText(nameOf(cmbuno->itemText(from)));
        // By now the index is that of the found lesson, so the place agrees with the heading, the
        // name and the list. It is stored before the menus are loaded, because that can run on
        // down to a question.
        m_state.place.lesson = from;
        // With IMP Qs on, 0 means the menus are already in the list and the first is chosen, and 2
        // brings the closing message. Another result leaves the heading standing with no menus.
        if (!imp) LoadLessonMenus(from, 0);
        else if (found == 2) say(QStringLiteral("All Lessons Completed.Thank You."));
        else if (found == 0) choose(cmbmenu, 0);
        return 0;
    });
}

// Lists the lesson's menus, narrowed by the row last picked in the bank and the current menu name,
// then chooses one, with the search starting at index menu. A failed lookup returns its status
// with the list already empty. A result of 0 does not promise a chosen menu, because choose()
// ignores an index outside the list.
int16_t f1203qab::LoadLessonMenus(int16_t lesson, int16_t menu) {
    const int16_t filter = int16_t(m_state.menuFilter);
    clearMenus();
    FileInfo menus;
    if (const int16_t r = GetMenuPath(lessonSelection(lesson), menus); r != 0) return r;
    QStringList items;
    if (const int16_t r = ListLessonMenus(menus, filter, txtcurmenu->text(), items); r != 0) return r;
    cmbmenu->addItems(items);
    // Undoes the automatic choice of the first entry, so that lblnext_Click can tell by an index
    // below 0 that no menu was chosen.
    cmbmenu->setCurrentIndex(-1);
    // Not a menu without questions ("Menu Not Found." unasked): with none, the pupil picks one.
    choose(cmbmenu, FirstMenuWithQuestions(lessonSelection(lesson), items, menu));
    return 0;
}

// Lists the chosen menu's questions, all of them or the important ones, and through listQuestions
// shows one. The name box is renewed here because NEXT's prompt and the next LoadLessonMenus read
// the menu name from it.
void f1203qab::cmbmenu_Click() {
    const SaidOnce choosing;
    Trapped("1310:11", trap::silent(), [&]() -> int16_t {
        cmbqno->clear();
        const bool imp = chkimp->isChecked();
        txtcurmenu->setText(nameOf(cmbmenu->currentText()));
        m_state.place.menu = cmbmenu->currentIndex();
        SelectionRecord s;
        if (GetQabSelection(s) != 0) return 0;
        if (imp) LoadMenuImpQuestions(s, 1);
        else LoadMenuQuestions(s);
        m_state.place.question = 0;
        return 0;
    });
}

// Serves both loaders. It gives 1 only when the question index cannot be opened; an empty list or
// a failed load still gives 0, so callers cannot tell from 0 that a question is on screen.
int16_t f1203qab::listQuestions(const SelectionRecord& s, bool impOnly, int16_t imp) {
    FileInfo index;
    if (OpenQuestionIndex(s, index) != 0) {
        say(QStringLiteral("Menu Not Found."));
        return 1;
    }
    if (impOnly && imp != 1) return 0;
    QStringList numbers;
    int16_t first = 0;
    const int16_t r = impOnly ? LoadImpQuestionNos(index, numbers, first, imp) : LoadQuestionNos(index, numbers, first);
    cmbqno->addItems(numbers);
    cmbqno->setCurrentIndex(-1);
    // first is a question number, not a position: with the entries 3, 5 and 8 and a first of 5,
    // findText gives index 1. The entries must therefore be bare numbers; one that is not listed
    // gives -1, which choose() ignores.
    if (r == 0 && first != 0) choose(cmbqno, int(cmbqno->findText(QString::number(first))));
    return 0;
}

int16_t f1203qab::LoadMenuQuestions(const SelectionRecord& s) { return listQuestions(s, false, 0); }
int16_t f1203qab::LoadMenuImpQuestions(const SelectionRecord& s, int16_t imp) { return listQuestions(s, true, imp); }

void f1203qab::cmbqno_Click() {
    Trapped("1310:12", trap::silent(), [&]() -> int16_t {
        // Cleared before the lookup, so a question that cannot be found leaves blank boxes and no
        // key, not the texts of the one before.
        ClearAnswerArea();
        m_state.place.question = cmbqno->currentIndex();
        // The entry's text is the number, because its position may differ: in a list of 3, 5 and 8
        // the second entry stands for question 5.
        ShowQuestionNo(int16_t(roundToInt32(Val(cmbqno->currentText()))));
        return 0;
    });
}

// Finds the question through the index of the current selection and fills the four boxes. Each way
// out returns 0, so the result does not tell whether a question was shown.
int16_t f1203qab::ShowQuestionNo(int16_t number) {
    SelectionRecord s;
    GetQabSelection(s);
    FileInfo index;
    if (OpenQuestionIndex(s, index) != 0) return 0;
    QuestionTextRecord text;
    if (const int16_t found = FindQuestion(index, number, text); found != 0) {
        if (found == 1) say(QStringLiteral("Question Not Found"));  // damage was said by name
        return 0;
    }
    std::array<QString, 4> boxes;
    // The Test Me box is read at this moment. Ticking it afterwards does not reload the question,
    // which is why the NoKey message asks the pupil to choose the question again.
    if (ShowQabQuestion(text, chkrevision->isChecked(), boxes) == 0) {
        for (size_t i = 0; i < 4; ++i) txtmsg1[i]->setPlainText(boxes[i]);
        // As the key box holds it (its line breaks), for TEST.
        m_state.answerKey = txtmsg1[3]->toPlainText();
    }
    m_state.questionNo = number;
    return 0;
}

// --- NEXT and TEST ------------------------------------------------------------------------

void f1203qab::lblnext_Click() {
    Trapped("1310:06", trap::silent(), [&]() -> int16_t {
        // Takes off the colours a verdict left on the answer box: the yellow background, and the
        // red or green text.
        setBackColor(txtmsg1[2], QColor(Qt::white));
        setForeColor(txtmsg1[2], QColor(Qt::black));
        txtdsp->hide();
        txtmsg1[3]->hide();
        // NextStep compares the stored place with the lengths of the three lists and only decides:
        // which level moves, to which index, and what to ask first. Nothing has moved yet, so a No
        // to either prompt leaves lesson, menu and question as they were.
        const RevisionStep step =
            NextStep(m_state.place, {int(cmbqno->count()), int(cmbmenu->count()), int(cmbuno->count())});
        if (step.to == StepTo::Nothing) return 0;
        if (step.askMenuDone &&
            !askYesNo(trimBlanks(txtcurmenu->text()) + QStringLiteral(" Completed.Do You Want To Continue?")))
            return 0;
        if (step.askLessonDone && !askYesNo(QStringLiteral("Lesson Completed.Do You Want To Open Next Lesson?")))
            return 0;
        switch (step.to) {
        case StepTo::End: say(QStringLiteral("All Lessons Completed.Thank You.")); return 0;
        case StepTo::Lesson:
            // Choosing the lesson chose its first menu with questions, if it has one.
            choose(cmbuno, step.index);
            if (cmbmenu->currentIndex() < 0) return 0;
            break;
        case StepTo::Menu: choose(cmbmenu, step.index); break;
        default: break;
        }
        // A new lesson or menu starts at its first question, whichever one its own loading showed;
        // only a step within the menu uses step.index, so an index of 2 selects the third entry.
        const int question = step.to == StepTo::Question ? step.index : 0;
        m_state.place.question = question;
        choose(cmbqno, question);
        // The next question is answered straight away.
        if (txtmsg1[2]->isVisible()) txtmsg1[2]->setFocus(Qt::OtherFocusReason);
        return 0;
    });
}

// Judges the typed answer against the kept key. NoKey and NoAnswer return inside the switch and so
// never reach the line that shows the key box; LearnAgain and Correct fall through to the shared
// ending, which shows the verdict together with the key.
void f1203qab::txttest_Click() {
    Trapped("1310:05", trap::silent(), [&]() -> int16_t {
        // An incomplete selection returns before anything is cleared, so an earlier verdict stays
        // on screen.
        if (CheckQabSelection(cmbuno->currentText(), cmbmenu->currentText(), cmbqno->currentText()) != 0) return 0;
        txtdsp->clear();
        picright->hide();
        QPlainTextEdit* answer = txtmsg1[2];
        // The verdict is read where the keys go: the Messages box that shows it takes them.
        const auto heard = [this] { txtdsp->setFocus(Qt::OtherFocusReason); };
        QStringList mismatches;
        const AnswerVerdict verdict = JudgeTypedAnswer(m_state.answerKey, answer->toPlainText(), mismatches);
        cmbans->clear();
        cmbans->addItems(mismatches);
        switch (verdict) {
        case AnswerVerdict::NoKey:
            // Without a key there is nothing to judge: no verdict, only how to be tested.
            cmbans->hide();
            txtdsp->setPlainText(QStringLiteral("Tick Test Me and choose the question again to be tested"));
            txtdsp->show();
            heard();
            return 0;
        case AnswerVerdict::NoAnswer:
            cmbans->hide();
            txtdsp->setPlainText(QStringLiteral("Your Answer Not found"));
            txtdsp->show();
            answer->setPlainText(QStringLiteral("Write Your Answer Here..."));
            // The yellow lasts until a question is chosen or NEXT is clicked, as both turn the box
            // white again.
            setBackColor(answer, kYellow);
            heard();
            return 0;
        case AnswerVerdict::LearnAgain:
            setForeColor(answer, QColor(Qt::red));
            txtdsp->setPlainText(QStringLiteral("Learn Again"));
            cmbans->show();
            break;
        case AnswerVerdict::Correct:
            picright->show();
            setForeColor(answer, QColor(0, 255, 0));
            txtdsp->setPlainText(QStringLiteral("Correct: Excellent Study"));
            break;
        }
        txtdsp->show();
        txtmsg1[3]->show();
        heard();
        return 0;
    });
}

// --- menus --------------------------------------------------------------------------------

void f1203qab::mnufs_Click(int index) {
    Trapped("1310:02", trap::message(), [&]() -> int16_t {
        // The last two characters of the caption are the size: "&18" gives "18" and so 18 points.
        // A new caption must therefore end in a two-digit size.
        const double size = Val(rightStr(mnufs.at(size_t(index))->text(), 2));
        setFontSize(txtmsg, size);
        for (QPlainTextEdit* t : txtmsg1) setFontSize(t, size);
        return 0;
    });
}

int16_t f1203qab::SetBankLessonLabels(f1201act& bank) {
    return Trapped("qab:07", trap::box(QStringLiteral("LessonsListNotFound")), [&]() -> int16_t {
        // The lesson at list index 0 heads column 1, because label 0 of the bank carries the grand
        // total's caption. Lessons beyond kBankColumns get no header, and a shorter list leaves
        // the remaining headers as they are.
        for (int i = 0; i < qMin(cmbuno->count(), kBankColumns); ++i) {
            const BankLessonLabel label = BankLabelOf(cmbuno->itemText(i));
            bank.setLessonHeader(i + 1, label.caption, label.tip);
        }
        return 0;
    });
}

void f1203qab::mnuqbank_Click() {
    Trapped("1310:07", trap::silent(), [&]() -> int16_t {
        f1201act* bank = Forms::showOver<f1201act>(*this);
        // Opening the bank again can meet the same window; without UniqueConnection each opening
        // would add a connection, and one pick would then run menuPicked several times.
        connect(bank, &f1201act::menuPicked, this, &f1203qab::menuPicked, Qt::UniqueConnection);
        SetBankLessonLabels(*bank);
        // The counts have to be in the grid before SumQuestionBank, which is given nothing but the
        // grid to add up.
        FillQuestionBank(bankChoice(), bank->grid());
        SumQuestionBank(bank->grid());
        return 0;
    });
}

void f1203qab::chkmenuq_Click() {
    if (!chkmenuq->isChecked()) return;
    mnuqbank_Click();
    // The bank can be looked up only after mnuqbank_Click has opened it. That method reports no
    // result, so the pointer is tested before picker mode is switched on.
    if (f1201act* bank = Forms::find<f1201act>()) bank->setPicking(true);
}

// Takes over a row picked in the bank and moves to a lesson. The filter and the menu name must be
// set before choose(), because LoadLessonMenus reads both while the choice runs.
void f1203qab::menuPicked(int row, const QString& lessonTip, const QString& caption) {
    m_state.menuFilter = row;
    txtcuruno->setText(trimBlanks(lessonTip));
    txtcurmenu->setText(trimBlanks(caption));
    if (cmbuno->count() == 0) return;
    const int at = cmbuno->currentIndex();
    // With five lessons, nothing chosen starts at index 0, index 2 moves on to 3, and index 4, the
    // last, asks before going back to 0.
    if (trimBlanks(cmbuno->currentText()).isEmpty()) {
        choose(cmbuno, 0);
    } else if (at >= cmbuno->count() - 1) {
        // The bank has gone: the question stands over this window, not over the one the window
        // system activates next, and the keys come back here.
        const AskingAbout about(this);
        raise();
        activateWindow();
        if (askYesNo(QStringLiteral("Lessons Completed.Do You Want To Start Again?"))) choose(cmbuno, 0);
    } else {
        choose(cmbuno, at + 1);
    }
}

void f1203qab::mnuclose_Click() {
    // The request goes out while the window still exists; after the unload, m_ctx should no longer
    // be reached through it.
    m_ctx.request(AppContext::Application::Books);
    Forms::unload(this);
}

void f1203qab::mnuexit_Click() {
    Forms::unloadAll();
    // The program ends only when no form is left open after the unloading; if one remains, it goes
    // on running.
    if (Forms::openForms().isEmpty()) endProgram(0);
}

void f1203qab::Timer1_Timer() {
    Trapped("1310:04", trap::message(), [&]() -> int16_t {
        // Form_Load starts the timer and each tick looks at this flag, so a requested close takes
        // effect up to nine seconds later.
        if (!m_state.closeRequested) return 0;
        // Stopped before the unload, so that no further tick can ask for a second one.
        Timer1->stop();
        Forms::unload(this);
        return 0;
    });
}
