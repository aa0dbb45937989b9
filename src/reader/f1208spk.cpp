/*
 * Builds the READER window and connects its boxes and menus to a shared reader model, a speech
 * player and a period count-down. Changes in the model arrive by signal and mirror copies them
 * into the boxes; typed text is not written back here but read from the boxes when a menu needs
 * it. Speak and the media menus first turn that text into word lists, then hand these to the
 * speech or to the word media window. InstallReader ties the window to the application's requests,
 * and ApplyReaderFormat carries out the format dialog's choices.
 */
#include "f1208spk.h"
#include "f1209spk.h"

#include "dictionary/mwordmedia.h"
#include "dictionary/wordmediagrid.h"
#include "formats/fformat1.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/keepkeys.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"
#include "suite/readermodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <utility>

using namespace plat;

namespace {
// The low byte is red: 0xFFFF00 is full blue and green without red, and 0x000080 is half red
// alone.
constexpr int32_t kCyan = 0xFFFF00, kMaroon = 0x000080, kWhite = 0xFFFFFF;  // &H00BBGGRR

QPlainTextEdit* textBox(const QString& name, QWidget* body) {
    auto* t = new plat::TextArea(body);
    t->setObjectName(name);
    // Tab moves to the next control instead of typing a tab into the text.
    t->setTabChangesFocus(true);
    setFontName(t, QStringLiteral("Times New Roman"));
    setFontSize(t, 12);
    setBackColor(t, kWhite);
    return t;
}

QAction* item(QMenu* menu, const char* name, const QString& caption, bool tickable = false) {
    QAction* a = menuAction(menu, QLatin1String(name), caption);
    a->setCheckable(tickable);
    return a;
}

// A box keeps at most max characters, whoever writes it.
void limit(QPlainTextEdit* box, int max) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, max] {
        const QString t = box->toPlainText();
        if (t.size() <= max) return;
        // setPlainText would emit textChanged again and re-enter this handler. While blocked,
        // other listeners of the box do not hear of the cut either.
        const QSignalBlocker block(box);
        box->setPlainText(t.left(max));
        // setPlainText puts the cursor at the start, so without this typing at the limit would go
        // on in front of the text.
        box->moveCursor(QTextCursor::End);
    });
}

void setBox(QPlainTextEdit* box, const QString& text) {
    // The box shows a line break as one; the model keeps CR LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(shown);
}

// Any target but 1 means the text box, so callers that accept only 1 and 2 must test that
// themselves.
QWidget* formatTarget(f1208spk& form, int16_t target) { return target == 1 ? form.txttitle : form.txtmat; }
} // namespace

f1208spk::f1208spk(AppContext& ctx) : speech(lists.combalst, this), m_ctx(ctx), m_model(ctx.reader()) {
    setObjectName(QStringLiteral("f1208spk"));
    setWindowTitle(QStringLiteral("READER"));
    // A whole window, kept with the window that opens it: left behind, it stood out of sight
    // under the main window.
    Forms::keepWithOpener(this, Forms::KeptWith::OwnWindow);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(this, kCyan);
    setBackColor(body, kCyan);

    txttitle = textBox(QStringLiteral("txttitle"), body);
    setFontSize(txttitle, 14.25);
    plat::setStyle(txttitle, 1, true);
    setForeColor(txttitle, kMaroon);
    limit(txttitle, kTitleMax);
    txtmat = textBox(QStringLiteral("txtmat"), body);
    txttitle->setAccessibleName(QStringLiteral("Title"));
    txtmat->setAccessibleName(QStringLiteral("Text"));
    txtmat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets eventFilter see the keys meant for this box before the box handles them.
    txtmat->installEventFilter(this);
    limit(txtmat, kTextMax);
    txtans = textBox(QStringLiteral("txtans"), body);
    txtans->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    limit(txtans, kTextMax);
    txtans->hide();
    txtans->setAccessibleName(QStringLiteral("Answer"));
    // A screen reader names each scroll bar by the box it moves.
    for (const auto& [box, name] : {std::pair<QPlainTextEdit*, const char*>{txttitle, "Title"}, {txtmat, "Text"}, {txtans, "Answer"}}) {
        box->verticalScrollBar()->setAccessibleName(QLatin1String(name) + QStringLiteral(" scroll bar"));
        box->horizontalScrollBar()->setAccessibleName(QLatin1String(name) + QStringLiteral(" scroll bar across"));
    }
    txtqa = hiddenBox(body, QStringLiteral("txtqa"));
    cmbmwords = new QComboBox(body);
    cmbmwords->setObjectName(QStringLiteral("cmbmwords"));
    cmbmwords->setToolTip(QStringLiteral("Missed Words"));
    cmbmwords->setAccessibleName(QStringLiteral("Missed Words"));
    cmbmwords->hide();

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File   "));
    file->setObjectName(QStringLiteral("mnufile"));
    mnuback = item(file, "mnuback", QStringLiteral("&Back"));
    connect(mnuback, &QAction::triggered, this, &f1208spk::mnuback_Click);

    QMenu* dic = menuBar()->addMenu(QStringLiteral("&Dictionary"));
    dic->setObjectName(QStringLiteral("mnudic"));
    QMenu* lang = dic->addMenu(QStringLiteral("&Language"));
    lang->setObjectName(QStringLiteral("mnulang"));
    mnueng = item(lang, "mnueng", QStringLiteral("&English"));
    mnuregi = item(lang, "mnuregi", QString::fromLatin1(ReaderModel::kNoRegional), true);
    mnulib = item(lang, "mnulib", QStringLiteral("&Library"));
    QMenu* audios = dic->addMenu(QStringLiteral("&Audios"));
    audios->setObjectName(QStringLiteral("mnuaud"));
    mnuwords = item(audios, "mnuwords", QStringLiteral("&Words"), true);
    mnuspk = item(audios, "mnuspk", QStringLiteral("&Speak"), true);
    mnudocs = item(dic, "mnudocs", QStringLiteral("&Docs"), true);
    mnumean = item(dic, "mnumean", QStringLiteral("&Meanings"), true);
    mnupic = item(dic, "mnupic", QStringLiteral("&Pictures"), true);
    mnuvideo = item(dic, "mnuvideo", QStringLiteral("&Videos"), true);
    // The handlers tick and untick these themselves, as a click on the menu would.
    const auto onClick = [this](QAction* a, void (f1208spk::*handler)()) {
        // Qt has already flipped a checkable action when triggered arrives. Flipping it back lets
        // the handler see the tick as it was before the click and decide for itself; setChecked
        // does not emit triggered, so this does not loop.
        connect(a, &QAction::triggered, this, [this, a, handler] {
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            (this->*handler)();
        });
    };
    onClick(mnuregi, &f1208spk::mnuregi_Click);
    onClick(mnulib, &f1208spk::mnulib_Click);
    onClick(mnuwords, &f1208spk::mnuwords_Click);
    onClick(mnuspk, &f1208spk::mnuspk_Click);
    onClick(mnudocs, &f1208spk::mnudocs_Click);
    onClick(mnumean, &f1208spk::mnumean_Click);
    onClick(mnupic, &f1208spk::mnupic_Click);
    onClick(mnuvideo, &f1208spk::mnuvideo_Click);

    QMenu* speed = menuBar()->addMenu(QStringLiteral("&Speed"));
    speed->setObjectName(QStringLiteral("mnuspeed"));
    // The captions run from "0.1" to "2.0" and serve as the rate itself: mnuspd_Click hands the
    // chosen caption to the speech. Slot 0 of the array gets no action.
    for (int16_t i = 1; i <= 20; ++i) {
        mnuspd[size_t(i)] = speed->addAction(QString::number(i / 10.0, 'f', 1));
        mnuspd[size_t(i)]->setObjectName(controlName("mnuspd", i));
        connect(mnuspd[size_t(i)], &QAction::triggered, this, [this, i] { mnuspd_Click(i); });
    }
    mnuwnf = menuBar()->addAction(QStringLiteral("&UnfoundedWords"));
    mnuwnf->setObjectName(QStringLiteral("mnuwnf"));
    connect(mnuwnf, &QAction::triggered, this, &f1208spk::mnuwnf_Click);

    cd.build(this, body, countdown, QStringLiteral("PERIOD TIME :"), QStringLiteral("Period Time"));
    cd.lblremtime->setWordWrap(true);

    QMenu* format = menuBar()->addMenu(QStringLiteral("Format"));
    format->setObjectName(QStringLiteral("mnuformat"));
    // The menu is kept out of the bar, while its two actions still exist and can be triggered.
    format->menuAction()->setVisible(false);
    mnufont[1] = item(format, "mnufont(1)", QStringLiteral("&Title "));
    mnufont[2] = item(format, "mnufont(2)", QStringLiteral("&Notes"));
    for (int16_t i = 1; i <= 2; ++i) connect(mnufont[size_t(i)], &QAction::triggered, this, [this, i] { mnufont_Click(i); });

    FormatTarget t;
    // The window is looked up at each call instead of being captured, so a call that comes when no
    // READER is open returns 0 and touches nothing.
    t.apply = [](int16_t& target, int16_t& kind, int16_t& choice, FormatRecord& r) -> int16_t {
        f1208spk* form = Forms::find<f1208spk>();
        return form ? ApplyReaderFormat(*form, target, kind, choice, r) : 0;
    };
    t.store = false;
    // The destructor takes this registration back under the same form number.
    ctx.forms().setFormat(kFormNo, t);
    ctx.forms().bindScreen(kFormNo, this);
    // Naming this window as the receiver ends both connections when it is destroyed, although the
    // model lives on.
    connect(&m_model, &ReaderModel::changed, this, &f1208spk::mirror);
    connect(&m_model, &ReaderModel::regionalChanged, this, &f1208spk::mirrorRegional);
    // A reading that cannot be heard says why along the window's foot, until a run is heard.
    auto* lblnotice = new QLabel(body);
    lblnotice->setObjectName(QStringLiteral("lblnotice"));
    lblnotice->setWordWrap(true);
    setBackColor(lblnotice, QColor(Qt::white));
    setForeColor(lblnotice, QColor(0xB0, 0, 0));
    lblnotice->hide();
    connect(&speech, &ReaderSpeech::cannotBeHeard, lblnotice, [this, lblnotice](const QString& why) {
        lblnotice->setText(why);
        lblnotice->setAccessibleName(why);
        lblnotice->setVisible(!why.isEmpty());
        if (why.isEmpty()) return;
        // The height depends on the wrapped text, so it is asked for after setText. The notice is
        // then set against the foot of body and raised over the boxes it covers; an empty text
        // only hides it.
        const int h = lblnotice->heightForWidth(body->width());
        lblnotice->setGeometry(0, body->height() - h, body->width(), h);
        lblnotice->raise();
    });
    // Comes after all the controls are made, because it places them and mirrors the model into
    // them.
    Form_Load();
    escGoesBack(this, mnuback);
}

f1208spk::~f1208spk() {
    // Stops a reading still under way before the window's members are destroyed.
    speech.stop();
    m_ctx.forms().removeFormat(kFormNo);
}

void f1208spk::Form_Load() {
    Trapped("1208:02", trap::silent(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        ReaderDesign d;
        // m_layout is kept because mirror and placeAsOpenerAsks go back to these rectangles
        // whenever the answer or the asked heights change.
        m_layout = LayoutReaderForm(sm, screenTwips(), d);
        placeTwips(this, m_layout.window);
        placeTwips(cd.lblremtime, m_layout.lblremtime);
        placeTwips(txttitle, m_layout.txttitle);
        placeTwips(cd.txtorv, m_layout.txtorv);
        placeTwips(cd.lblmin, m_layout.lblmin);
        placeTwips(cmbmwords, m_layout.cmbmwords);
        placeTwips(txtmat, m_layout.txtmat);
        placeTwips(txtqa, m_layout.txtqa);
        placeTwips(txtans, m_layout.txtans);
        setWindowState(Qt::WindowMaximized);
        speech.stop();
        // Must precede the mirror call below, which shows the model's minutes only while this
        // timer is not running.
        countdown.Timerorv.stop();
        return 0;
    });
    // English at every load: no regional language is chosen yet.
    m_model.setRegional(QString::fromLatin1(ReaderModel::kNoRegional), false);
    // Called directly because whatever the model was given before this window existed sent no
    // signal to it.
    mirror();
}

// The boxes hold a line break as one character; converting it back gives the model's form, in
// which prepared and current texts are compared.
QString f1208spk::boxTitle() const { return ReaderModel::withCrLf(txttitle->toPlainText()); }
QString f1208spk::boxText() const { return ReaderModel::withCrLf(txtmat->toPlainText()); }

// Each m_seen field holds the model value last shown, not what the box holds now. If the pupil
// types into the title and the model then changes only a font, the title still equals m_seenTitle
// and the typing stays.
void f1208spk::mirror() {
    // Only what the model changed: a font given later leaves typed text alone.
    if (m_model.title() != m_seenTitle) setBox(txttitle, m_seenTitle = m_model.title());
    if (m_model.text() != m_seenText) setBox(txtmat, m_seenText = m_model.text());
    // The assignment inside the condition runs only when the font differs. It notes the new value
    // even if that is blank, and a blank one leaves the box's present font.
    if (m_model.titleFont() != m_seenTitleFont && !trimBlanks(m_seenTitleFont = m_model.titleFont()).isEmpty())
        setFontName(txttitle, trimBlanks(m_seenTitleFont));
    if (m_model.textFont() != m_seenTextFont && !trimBlanks(m_seenTextFont = m_model.textFont()).isEmpty())
        setFontName(txtmat, trimBlanks(m_seenTextFont));
    const bool answer = m_model.answerShown();
    if (answer) setBox(txtans, m_model.answer());
    txtans->setVisible(answer);
    // Goes before placeAsOpenerAsks, which may replace this rectangle with the heights the opener
    // asked for.
    placeTwips(txtmat, answer ? m_layout.txtmatWithAnswer : m_layout.txtmat);
    placeAsOpenerAsks();
    // New minutes show while no count-down runs, and a count-down switched on then counts them;
    // a running one keeps showing what is left.
    if (m_model.countdownMinutes() != m_seenMinutes) {
        m_seenMinutes = m_model.countdownMinutes();
        if (!countdown.Timerorv.isActive()) countdown.startPeriod(m_seenMinutes, false);
    }
}

// Timed teaching gives its own heights, in the screen's height unit, and may centre the texts.
void f1208spk::placeAsOpenerAsks() {
    const ReaderModel::Layout asked = m_model.layout();
    for (QPlainTextEdit* box : {txttitle, txtmat}) {
        // Set on every call, so the boxes return to left alignment once centring is no longer
        // asked for.
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(asked.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        box->document()->setDefaultTextOption(option);
    }
    // Only the title needs putting back here, as mirror has just placed the text box.
    if (asked.titleUnits <= 0) {
        // The READER's own, also after timed teaching's.
        placeTwips(txttitle, m_layout.txttitle);
        return;
    }
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const double u = sm.HeightUnit;
    TwipsRect title = m_layout.txttitle;
    title.height = asked.titleUnits * u;
    TwipsRect text = m_layout.txtmat;
    // Boxes are stacked one unit apart. With a unit of 60 and 8 title units, the title is 480 high
    // and the text starts 540 below the title's top.
    text.top = title.top + title.height + u;
    text.height = asked.textUnits * u;
    placeTwips(txttitle, title);
    placeTwips(txtmat, text);
    if (asked.answerUnits > 0)
        placeTwips(txtans, TwipsRect(text.left, text.top + text.height + u, text.width, asked.answerUnits * u));
}

// Setting the tick from code does not emit triggered, so mnuregi_Click is not run again by its own
// result.
void f1208spk::mirrorRegional() {
    mnuregi->setText(m_model.regionalCaption());
    mnuregi->setChecked(m_model.regionalTicked());
}

void f1208spk::PrepareReaderWords(bool noWordsBox) {
    // Notes which texts the lists are built from, so that prepareIfChanged can tell whether they
    // still fit the boxes.
    m_preparedTitle = boxTitle();
    m_preparedText = boxText();
    m_prepared = true;
    ::PrepareReaderWords(lists, m_preparedTitle, m_preparedText, noWordsBox);
    showMissedWords();
}

void f1208spk::prepareIfChanged() {
    // m_prepared separates "never prepared" from "prepared with empty boxes". Meanings followed by
    // Pictures over unchanged text uses the same lists; one changed letter rebuilds them.
    if (!m_prepared || boxTitle() != m_preparedTitle || boxText() != m_preparedText) PrepareReaderWords(false);
}

void f1208spk::showMissedWords() {
    // The combo box holds its own copy of the words, so it must be refilled after the list
    // changes.
    cmbmwords->clear();
    cmbmwords->addItems(lists.cmbmwords);
}

int16_t f1208spk::ClearReaderMenus() {
    return Trapped("1208:06", trap::silent(), [&]() -> int16_t {
        // These six ticks act as one group of which a handler sets one afterwards. The regional
        // language's tick is separate and stays.
        for (QAction* a : {mnuwords, mnuspk, mnudocs, mnumean, mnupic, mnuvideo}) a->setChecked(false);
        return 0;
    });
}

int16_t f1208spk::GetReaderLanguage() {
    // The caption and the tick together decide the language, so both must be up to date in the
    // menu before this is called.
    txtlfile = ReaderLanguageOf(mnuregi->text(), mnuregi->isChecked());
    return txtlfile;
}

void f1208spk::mnuspk_Click() {
    // The other ticks are dropped only when Speak was not ticked yet; clicking it again keeps the
    // tick and speaks anew.
    if (!mnuspk->isChecked()) ClearReaderMenus();
    mnuspk->setChecked(true);
    // Each Speak speaks what the boxes hold now, once.
    PrepareReaderWords(false);
    // The audio list is built only from word lists marked ready, and before speech.start, since
    // the speech was constructed on lists.combalst.
    if (trimBlanks(lists.txtlistready) == QLatin1String("Y")) BuildReaderAudioList(lists, 0, words, &countOffers);
    showMissedWords();
    speech.start();
}

void f1208spk::mnuspd_Click(int16_t index) {
    // The test keeps out slot 0, which holds no action, and anything past the end of the array.
    if (index >= 1 && index <= 20) speech.txtrate = mnuspd[size_t(index)]->text();
}

// isHidden tells the box's own setting; isVisible would also be false while the window itself is
// not shown.
void f1208spk::mnuwnf_Click() { cmbmwords->setHidden(!cmbmwords->isHidden()); }

void f1208spk::mnuback_Click() { Forms::unload(this); }

void f1208spk::wordMedia(QAction* item, int16_t kind) {
    // A click on a ticked item only removes the tick and opens nothing.
    if (item->isChecked()) {
        item->setChecked(false);
        return;
    }
    ClearReaderMenus();
    item->setChecked(true);
    const int16_t language = GetReaderLanguage();
    // Media need the word lists but not a fresh build, so unlike Speak this keeps lists that still
    // match the boxes.
    prepareIfChanged();
    if (trimBlanks(lists.txtlistready) != QLatin1String("Y")) {
        say(QStringLiteral("Empty Reader"));
        return;
    }
    WordMediaGrid& grid = wordMediaGrid(m_ctx);
    Forms::showOver<f1209spk>(*this, m_ctx);
    ShowWordMedia(grid, lists.combaudlst, kind, language, &countOffers);
    // The two empty places let kind serve as the index: 4 gives "Pictures". The range test below
    // keeps the null entries and anything past the end from being read.
    static const char* const kHeadings[] = {nullptr, nullptr, "Documents", "Meanings", "Pictures", "Videos"};
    if (kind >= 2 && kind <= 5) {
        grid.lblhdr = QLatin1String(kHeadings[kind]);
        // lblhdr is a plain member, so assigning it tells nobody; this call announces the new
        // heading.
        grid.tellChanged();
    }
}

void f1208spk::mnuregi_Click() {
    // While the caption is still the placeholder there is no language to tick, so the click asks
    // for the window where one is chosen.
    if (trimBlanks(mnuregi->text()) == QLatin1String(ReaderModel::kNoRegional)) {
        mnuregi->setChecked(false);
        m_ctx.requestDictionaryWindow(*this, AppContext::DictionaryWindow::ReaderLanguages);
        return;
    }
    // isChecked is still the state before the click, so its negation is the state wanted. The
    // model takes it, and mirrorRegional brings caption and tick back into the menu.
    m_model.setRegional(mnuregi->text(), !mnuregi->isChecked());
}

void f1208spk::mnulib_Click() {
    m_ctx.requestDictionaryWindow(*this, AppContext::DictionaryWindow::ReaderLanguages);
}

// The menu index is the target that ApplyReaderFormat later receives: 1 for the title, 2 for the
// text.
void f1208spk::mnufont_Click(int16_t index) { OpenFormatDialog(m_ctx, *this, kFormNo, index, std::nullopt); }

void f1208spk::startPeriod(const QString& minutes, bool on) { countdown.startPeriod(minutes, on); }

bool f1208spk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtmat && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter and Backspace carry control characters that fail the isPrint test, so they are
        // recognised by key code first.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) txtmat_KeyPress(13);
        else if (key->key() == Qt::Key_Backspace) txtmat_KeyPress(8);
        else if (!key->text().isEmpty() && key->text().at(0).isPrint()) txtmat_KeyPress(key->text().at(0).unicode());
    }
    // The key is passed on whatever was counted, so the warnings of txtmat_KeyPress do not keep it
    // from the box.
    return QMainWindow::eventFilter(watched, event);
}

void f1208spk::txtmat_KeyPress(int code) {
    MessageRecord m;
    Trapped(m, "1208:05", trap::message(), [&]() -> int16_t {
        // The filter runs before the box takes the key, so this is the text without it. The first
        // key into an empty box therefore only resets the counters.
        const QString t = rtrimBlanks(txtmat->toPlainText());
        if (t.isEmpty()) {
            txtchrno = {0, 0};
            return 0;
        }
        const auto warn = [&m](const char* text) {
            m.MessageText = QLatin1String(text);
            ShowMessage(m);
        };
        // txtchrno holds the Enter presses and the keys since the last one. One key gives at most
        // one warning, the line limit being tested first, and a key that warns is not counted.
        if (txtchrno[0] >= 24) warn("24 Lines Completed");
        else if (ReaderModel::withCrLf(t).size() > 2400) warn("Total Letters > 2400");
        else if (code == 13) txtchrno = {txtchrno[0] + 1, 0};
        else ++txtchrno[1];
        return 0;
    });
}

int16_t ApplyReaderFormat(f1208spk& form, int16_t& target, int16_t& kind, int16_t& choice, FormatRecord& r) {
    Trapped("1208:22", trap::message(), [&]() -> int16_t {
        // Style, size and colour are ignored for other targets, while a font name goes to the text
        // box for any target but 1.
        const bool oneOfTwo = target == 1 || target == 2;
        switch (kind) {
        case 0: setFontName(formatTarget(form, target), trimBlanks(r.FontName)); break;
        case 1:
            if (oneOfTwo) toggleStyleInto(formatTarget(form, target), choice, r.Italic, r.Bold, r.Underline);
            break;
        case 2:
            if (oneOfTwo) setFontSize(formatTarget(form, target), r.FontSize);
            break;
        case 3:
            if (!oneOfTwo) break;
            // Choice 1 colours the letters; every other choice colours the background.
            if (choice == 1) setForeColor(formatTarget(form, target), r.ForeColor);
            else setBackColor(formatTarget(form, target), r.BackColor);
            break;
        default: break;  // border and visibility leave the READER as it is
        }
        return 0;
    });
    // The result of Trapped is dropped, so the dialog gets 0 even after a failure, which has been
    // told by message.
    return 0;
}

void InstallReader(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx,
                     [&ctx](AppContext::Application a, std::optional<plat::Opener> opener) {
                         // The signal serves every application, so others are left alone; the
                         // opener is tested because it is dereferenced below.
                         if (a != AppContext::Application::Reader || !opener) return;
                         // A timer's (a period's) comes up in front of the other windows, TAVRIN
                         // included, but leaves the keyboard with a window the user is typing in.
                         // Every request goes through the keeper of the class's window: a notice
                         // shown in it is known as one, and a notice's READER another opener
                         // takes is a notice no more.
                         QWidget* typing = ctx.requestedByTimer() ? plat::typingWindow() : nullptr;
                         plat::presentOver(*opener, Forms::get<f1208spk>(ctx), typing);
                     });
    ReaderModel& model = ctx.reader();
    // Uses get, as for opening, since there must be a window whose boxes can be read; the
    // count-down below uses find and does nothing without one.
    QObject::connect(&model, &ReaderModel::prepareWordsRequested, &ctx, [&ctx] { Forms::get<f1208spk>(ctx)->PrepareReaderWords(); });
    // The period of the READER its opener has put up; stopping one leaves a closed READER closed.
    QObject::connect(&model, &ReaderModel::countdownRequested, &ctx, [](const QString& minutes, bool on) {
        if (f1208spk* w = Forms::find<f1208spk>()) w->startPeriod(minutes, on);
    });
}
