/*
 * Shows one of five format lists in a sorted box and lets the user add, rename or remove its
 * entries. Opening a list goes from nmuformat_Click to listFormats, which records the kind open
 * and a stamp of the list file; save and remove then work on that same list through txtpath. The
 * stamp tells this window's own changes from those of another copy, so coming back to the window
 * relists the entries when someone else changed them. A name typed but not saved guards the way:
 * opening a list, choosing an entry and closing first pass through leaveTypedFormat.
 */
#include "f1212hlp.h"

#include "mformatlists.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/comingback.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QCloseEvent>
#include <QMenuBar>

#include <algorithm>

using namespace plat;

namespace {
// The help kept with the window: how a page is reached and what the codes of a page mean.
const char* const kHelpText =
    "OPENING A PAGE\r\n"
    "Choose the class, then the subject, the book and the lesson in the boxes of the E-BOOKS form. "
    "The pages of the lesson fill the page list; pick one to show it, and use the arrows to turn pages.\r\n\r\n"
    "ACTIVITY CODES\r\n"
    "Every line of a page starts with an activity code of two capital letters. XX is the dummy code for "
    "a line that does nothing; PG marks the start of a page. The other codes name what the line shows: "
    "a heading, a picture, a sound, a clip or a question. A code in small letters is not read as a code, "
    "and a line without a code is shown as plain text.\r\n\r\n"
    "MESSAGE FILE\r\n"
    "Subject number 13 holds the messages: 50 pages in five blocks of ten. Pages 1 to 10 are text "
    "messages, 11 to 20 picture messages, 21 to 30 audio messages, 31 to 40 video messages and 41 to 50 "
    "question-paper messages.\r\n\r\n"
    "ENTERING A CODE\r\n"
    "Type the code first, then a space and the line's text. A heading line: HD Chapter 1 The Seasons. "
    "A general line: GN The sun rises in the east. A line with a picture: PC sunrise.jpg. "
    "Keep one code to a line; a long text may go on over several lines of its own without a code.\r\n";

// The empty first entry makes the subscripts match txtlang, which counts from 1: kLanguages[13] is
// the text of txtlang(13).
const char* const kLanguages[] = {"",           "01. English", "02. Subjec1", "03. Subjec2", "04. Subjec3",
                                  "05. Subjec4", "06. Subjec5", "07. English", "08. Subjec1", "09. Subjec2",
                                  "10. Subjec3", "11. Subjec4", "12. Subjec5", "13. Messages"};
} // namespace

f1212hlp::f1212hlp() {
    setObjectName(QStringLiteral("f1212hlp"));
    // Named by what it is: the title box says "HELP".
    setWindowTitle(QStringLiteral("HELP"));
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    QMenu* open = file->addMenu(QStringLiteral("&Open"));
    open->setObjectName(QStringLiteral("mnuopen"));
    // Counted from 1 like kFormatKinds, so nmuformat[0] stays null. The number is captured by
    // value; by reference, the handlers would read a loop variable that is gone.
    for (int16_t i = 1; i <= 5; ++i) {
        nmuformat[size_t(i)] = open->addAction(QLatin1String(kFormatKinds[size_t(i)].menu));
        nmuformat[size_t(i)]->setObjectName(controlName("nmuformat", i));
        connect(nmuformat[size_t(i)], &QAction::triggered, this, [this, i] { nmuformat_Click(i); });
    }
    mnuallsave = file->addAction(QStringLiteral("&Save"));
    mnuallsave->setObjectName(QStringLiteral("mnuallsave"));
    mnuback = file->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    connect(mnuallsave, &QAction::triggered, this, &f1212hlp::mnuallsave_Click);
    connect(mnuback, &QAction::triggered, this, &f1212hlp::mnuback_Click);
    escGoesBack(this, mnuback);
    for (const char* hidden : {"&Open File", "&Activity Codes", "&Class Code", "&Maths Codes", "&Sound Record File"}) {
        QAction* a = menuBar()->addAction(QLatin1String(hidden));
        a->setVisible(false);
        a->setEnabled(false);
    }

    txthelp = new QLineEdit(QStringLiteral("HELP"), body);
    txthelp->setObjectName(QStringLiteral("txthelp"));
    txthelp->setAlignment(Qt::AlignCenter);
    txthelp->setReadOnly(true);
    txthelp->setFrame(false);
    txthelp->setTextMargins(0, 0, 0, 0);
    txthelp->setContentsMargins(0, 0, 0, 0);
    // A fixed title, no stop for the keys.
    txthelp->setFocusPolicy(Qt::NoFocus);
    plat::setStyle(txthelp, 1, true);
    txthdr = new QLineEdit(body);
    txthdr->setObjectName(QStringLiteral("txthdr"));
    txthdr->setAlignment(Qt::AlignCenter);
    txthdr->setReadOnly(true);
    setFontSize(txthdr, 14);
    plat::setStyle(txthdr, 1, true);
    cmbact = new QComboBox(body);
    cmbact->setObjectName(QStringLiteral("cmbact"));
    cmbact->setToolTip(QStringLiteral("Formats"));
    onChosen(cmbact, [this] { cmbact_Click(); });
    txtfmt = new QLineEdit(body);
    txtfmt->setObjectName(QStringLiteral("txtfmt"));
    txtfmt->setToolTip(QStringLiteral("Enter New Format"));
    // A name typed with no list open would have nowhere to go: the box takes typing once a list
    // is open.
    txtfmt->setReadOnly(true);
    txtfmt->setPlaceholderText(QStringLiteral("Open a format list first (File > Open)"));
    // Named for a screen reader by what each shows; the boxes have tips, no captions.
    txthelp->setAccessibleName(QStringLiteral("Help"));
    txthdr->setAccessibleName(QStringLiteral("Format list"));
    cmbact->setAccessibleName(QStringLiteral("Formats"));
    txtfmt->setAccessibleName(QStringLiteral("New format"));
    lblremove = new ClickLabel(QStringLiteral("Remove"), body);
    lblremove->setObjectName(QStringLiteral("lblremove"));
    lblremove->setAlignment(Qt::AlignCenter);
    lblremove->setFrameShape(QFrame::Panel);
    lblremove->setFrameShadow(QFrame::Raised);
    lblremove->setCursor(Qt::PointingHandCursor);
    lblremove->setPressable(true);
    connect(lblremove, &ClickLabel::clicked, this, &f1212hlp::lblremove_Click);

    // Boxes 1 to 13 take their text from kLanguages, which ends there; 14 to 23 start empty.
    // txtlang[0] stays null, so loops over the array must start at 1.
    for (int i = 1; i <= 23; ++i) {
        txtlang[size_t(i)] =
            plat::hiddenBox(body, controlName("txtlang", i), i <= 13 ? QString::fromLatin1(kLanguages[i]) : QString());
    }
    cmbcom = new QComboBox(body);
    cmbcom->setObjectName(QStringLiteral("cmbcom"));
    cmbcom->setToolTip(QStringLiteral("DataFlow"));
    cmbccode = new QComboBox(body);
    cmbccode->setObjectName(QStringLiteral("cmbccode"));
    cmbccode->setToolTip(QStringLiteral("Class Codes"));
    cmbscrlan = new QComboBox(body);
    cmbscrlan->setObjectName(QStringLiteral("cmbscrlan"));
    cmbscrlan->setToolTip(QStringLiteral("Screen Supported Languages"));
    txtmat = new plat::TextArea(QLatin1String(kHelpText), body);
    txtmat->setObjectName(QStringLiteral("txtmat"));
    txtmat->setTabChangesFocus(true);
    // The text of the item picked is itself used as the font name for txtmat.
    connect(cmbscrlan, &QComboBox::activated, this, [this] { setFontName(txtmat, cmbscrlan->currentText()); });
    for (QWidget* w : std::initializer_list<QWidget*>{cmbcom, cmbccode, cmbscrlan, txtmat}) w->hide();
    // Another copy of the suite may have changed the open list while the user was away.
    lookAgainWhenBack(this, [this] { listAgainIfChanged(); });
    // Must come after the widgets are made: the layout measures and places them through member
    // pointers that have no value before that.
    Form_Load();
    // The keys start on the list of formats; the open list's heading is read after its controls.
    setTabOrder(cmbact, txtfmt);
    setTabOrder(txtfmt, lblremove);
    setTabOrder(lblremove, txthdr);
    cmbact->setFocus();
}

// The window gets its own rectangle first and is maximised after it; the | keeps the other state
// flags that are set. An empty txtpcnt means no entry has been chosen yet.
void f1212hlp::Form_Load() {
    LayoutFormatsHelp();
    setWindowState(windowState() | Qt::WindowMaximized);
    txtpcnt.reset();
}

void f1212hlp::LayoutFormatsHelp() {
    Trapped("1212:4", trap::silent(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        // The leading :: picks the free function that works out the rectangles; without it the
        // name would mean this method. Heights from Qt are in pixels and the layout works in
        // twips, hence the factor.
        const FormatsHelpLayout L =
            ::LayoutFormatsHelp(sm, screenTwips(), cmbact->sizeHint().height() * kTwipsPerPixel,
                                txthelp->fontMetrics().height() * kTwipsPerPixel, txthdr->sizeHint().height() * kTwipsPerPixel);
        placeTwips(this, L.window);
        placeTwips(txthelp, L.txthelp);
        placeTwips(txthdr, L.txthdr);
        placeTwips(cmbact, L.cmbact);
        placeTwips(cmbccode, L.cmbccode);
        placeTwips(cmbscrlan, L.cmbscrlan);
        placeTwips(cmbcom, L.cmbcom);
        placeTwips(txtfmt, L.txtfmt);
        placeTwips(lblremove, L.lblremove);
        for (int i = 1; i <= 23; ++i) placeTwips(txtlang[size_t(i)], L.txtlang[size_t(i)]);
        placeTwips(txtmat, L.txtmat);
        return 0;
    });
}

// The list box keeps its items sorted, as it was designed.
void f1212hlp::addSorted(const QString& item) {
    // Walks past the entries that sort before the item or equal it without regard to case, so an
    // equal one goes in after those there. With Audio, Clip, Video in the box, "clip" passes two
    // and is inserted at 2. This relies on the box being sorted already.
    int at = 0;
    while (at < cmbact->count() && QString::compare(cmbact->itemText(at), item, Qt::CaseInsensitive) <= 0) ++at;
    cmbact->insertItem(at, item);
}

// A whole list sorted once, in the order addSorted gives it, rather than inserted one by one.
void f1212hlp::addAllSorted(QStringList items) {
    // The stable sort keeps names that differ only in case in the order they came, as repeated
    // addSorted calls would: b, A, B becomes A, b, B. The list is a copy, so the caller's own
    // order is untouched.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    // Appends without merging, so callers empty the box first.
    cmbact->addItems(items);
}

void f1212hlp::nmuformat_Click(int16_t index) {
    if (index < 1 || index > 5) return;
    // Asked before anything is cleared, because saving reads the entry and the name from the two
    // boxes. On Cancel or a failed save the open list stays as it is.
    if (!leaveTypedFormat()) return;
    cmbact->clear();
    txtfmt->clear();
    txthdr->setText(QLatin1String(kFormatKinds[size_t(index)].header));
    txtfmt->setReadOnly(false);
    txtfmt->setPlaceholderText({});
    listFormats(index);
    // A successful save turns Save off; opening a list turns it on again.
    mnuallsave->setEnabled(true);
}

int16_t f1212hlp::listFormats(int16_t kind) {
    QStringList names;
    const QString file = QLatin1String(kFormatKinds[size_t(kind)].file);
    // Taken before the read; a missing list is made with its first entry, and stamped so made.
    const QString listPath = QLatin1String(kFormatsFolder) + QLatin1Char('\\') + file;
    // A change another copy makes during the read then still differs from this stamp and is
    // noticed later; a stamp taken after the read would hide it.
    FileStamp listed = FileStamp::of(listPath);
    const int16_t read = LoadFormatList(kind, file, txtpath, names);
    // Without this second stamp, the creation of the file by this window's own read would look
    // like a change from outside.
    if (!listed.exists) listed = FileStamp::of(listPath);
    m_openKind = kind;
    m_listedFrom = listed;
    // The kind and the stamp are kept even when the read fails; the box then simply gets no
    // entries.
    if (read == 0) addAllSorted(names);
    return read;
}

void f1212hlp::listAgainIfChanged() {
    // While a typed name is unsaved, the old stamp stays too, so the change is not lost: it is
    // found again on a later return, once the name is saved or dropped.
    if (m_openKind == 0 || typedUnsaved() || !changedSince(m_listedFrom)) return;
    const QString chosen = cmbact->currentText();
    cmbact->clear();
    listFormats(m_openKind);
    // The entry is found again by its text, since its position may have moved: chosen at 1, it may
    // stand at 2 once another copy has added a name before it. If it is gone, findText gives -1
    // and nothing is selected.
    cmbact->setCurrentIndex(cmbact->findText(chosen));
    if (cmbact->currentIndex() >= 0) {
        txtpcnt = cmbact->currentIndex();
        return;
    }
    // The entry chosen is gone: the box beside it showed its name.
    txtpcnt.reset();
    // With no entry chosen before, the text beside the box belonged to none and is left alone.
    if (!chosen.isEmpty()) txtfmt->clear();
}

void f1212hlp::cmbact_Click() {
    if (!leaveTypedFormat()) {
        // The box already shows the new choice when this runs, so refusing it means going back to
        // the last position accepted, or to -1 for none.
        cmbact->setCurrentIndex(txtpcnt.value_or(-1));
        return;
    }
    const QString text = trimBlanks(cmbact->currentText());
    // setText also resets the box's modified mark, so a name put here by choosing an entry does
    // not count as typed.
    txtfmt->setText(text == QLatin1String(kNewEntry) ? QLatin1String(kNewFormatPrompt) : text);
    txtpcnt = cmbact->currentIndex();
}

void f1212hlp::mnuallsave_Click() { saveTyped(); }

// Stores the typed name against the chosen entry. SaveFormatEntry reports through out what became
// of it: a whole renamed list, or one added name. A call that succeeds with neither still returns
// false, and leaveTypedFormat then holds the user here.
bool f1212hlp::saveTyped() {
    const QString entry = trimBlanks(cmbact->currentText());
    const QString format = trimBlanks(txtfmt->text());
    if (entry.isEmpty()) return false;
    FormatSaveOutcome out;
    // Must be asked before the save, which changes the file itself. If another copy had changed it
    // already, the old stamp is kept, so listAgainIfChanged still picks up that change.
    const bool listCurrent = !changedSince(m_listedFrom);
    if (SaveFormatEntry(txtpath, entry, format, out) != 0) return false;
    // This window's own change is shown by the save; coming back lists only another copy's.
    if (listCurrent) m_listedFrom = FileStamp::ofHost(m_listedFrom.hostPath);
    // A new name may sort elsewhere, so the box is refilled rather than one item rewritten.
    if (out.renamedList) {
        cmbact->clear();
        addAllSorted(*out.renamedList);
    }
    if (out.added) {
        addSorted(*out.added);
        cmbact->setCurrentIndex(cmbact->findText(*out.added));
        txtfmt->clear();
    }
    // Save stays on while the name is not stored: the user may mend it and save again.
    const bool saved = out.renamedList || out.added;
    if (saved) {
        mnuallsave->setEnabled(false);
        // The name may still stand in the box after a rename; with the mark off, typedUnsaved no
        // longer asks about it.
        txtfmt->setModified(false);
    }
    return saved;
}

// The prompt text and blanks are not names. With no entry chosen the answer is false as well:
// saveTyped refuses that case, so choosing Save in the question could not succeed.
bool f1212hlp::typedUnsaved() const {
    const QString typed = trimBlanks(txtfmt->text());
    return txtfmt->isModified() && !typed.isEmpty() && typed != QLatin1String(kNewFormatPrompt) &&
           !trimBlanks(cmbact->currentText()).isEmpty();
}

// True lets the caller go on, false makes it stop where it is. With nothing unsaved no question is
// shown.
bool f1212hlp::leaveTypedFormat() {
    if (!typedUnsaved()) return true;
    switch (askSave(QStringLiteral("Do You Want To Save?"))) {
    case SaveChoice::Save: return saveTyped();  // not saved: the window stays with the name
    // Only the mark is dropped, not the text, so another check on the way out does not ask twice.
    case SaveChoice::Discard: txtfmt->setModified(false); return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

void f1212hlp::closeEvent(QCloseEvent* e) {
    // Ignoring the event is what keeps a Qt window open.
    if (!mayLeave()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void f1212hlp::lblremove_Click() {
    const QString entry = trimBlanks(cmbact->currentText());
    // The entry used for adding a new format is no stored format, so it can not be removed.
    if (entry.isEmpty() || entry == QLatin1String(kNewEntry)) return;
    // Compared before the removal writes the file, for the same reason as in saveTyped.
    const bool listCurrent = !changedSince(m_listedFrom);
    if (RemoveFormatEntry(txtpath, entry) == 0) {
        if (listCurrent) m_listedFrom = FileStamp::ofHost(m_listedFrom.hostPath);
        // Reached only when the removal succeeded; otherwise the box, the name and the stamp stay
        // as they were. The name beside the box is cleared because its entry is gone.
        cmbact->removeItem(cmbact->currentIndex());
        txtfmt->clear();
    }
}

void f1212hlp::mnuback_Click() { Forms::unload(this); }
