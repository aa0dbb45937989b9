/*
 * Shows 52 language rows, each a check box paired with a name edit, and hands a clicked row to the
 * f0610add pop-up with the number of whoever opened the menu. Form_Load fills the rows from the
 * list file. Opening the list from the File menu then shows the edits and enables Save, which
 * writes the names back and disables itself again. The load and save functions get the form
 * itself, whose row methods at the end of the file give access to captions, marks and edits by
 * number. Closing first asks mayLeave, so typed names are not dropped without a question.
 */
#include "f0609lan.h"

#include "dictionary/extralayouts.h"
#include "dictionary/f0610add.h"
#include "dictionary/fitcaption.h"
#include "dictionary/m0609lan.h"
#include "listforms/listform.h"
#include "lists/listdamage.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace plat;

namespace {
constexpr int32_t kBlue = 0xFF8080;  // #8080FF
QString languagesFile() { return QString::fromLatin1(lang::kFile); }
QString missingMessage() {
    // A folder or a link out of the drive at its place is no missing file: said as what it is.
    if (const QString refused = ListPathRefusal(languagesFile()); !refused.isEmpty()) return refused;
    return QStringLiteral("Regional Languages File ( ") + languagesFile() + QStringLiteral(" ) Not Found");
}
// Only the path is filled in; the other fields keep their defaults. Both loads start from a fresh
// copy.
FileInfo languagesInfo() {
    FileInfo fi;
    fi.FullPath = languagesFile();
    return fi;
}
} // namespace

f0609lan::f0609lan(AppContext& ctx) : m_ctx(ctx) {
    setObjectName(QStringLiteral("f0609lan"));
    setWindowTitle(QStringLiteral("LANGUAGES MENU"));
    Forms::keepWithOpener(this, Forms::KeptWith::OwnWindow);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setBackColor(body, kBlue);
    setCentralWidget(body);

    lblLabels1 = new QLabel(body);
    lblLabels1->setObjectName(controlName("lblLabels", 1));
    lblLabels1->setAlignment(Qt::AlignCenter);
    lblLabels1->setFrameShape(QFrame::Box);
    // Rows count from 1 to match the language numbers, so element 0 of both arrays stays null and
    // loops must not touch it.
    for (int i = 1; i <= 52; ++i) {
        auto* c = new QCheckBox(body);
        c->setObjectName(controlName("chk1", i));
        connect(c, &QCheckBox::clicked, this, [this, i] { chk1_Click(i); });
        chk1[size_t(i)] = c;
        auto* t = new NameEdit(body);
        t->setObjectName(controlName("txtwcnt", i));
        t->setAccessibleName(QStringLiteral("Language %1").arg(i));
        t->hide();
        txtwcnt[size_t(i)] = t;
    }

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    auto item = [file](const char* name, const QString& caption) {
        QAction* a = file->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnulist = item("mnulist", QStringLiteral("&OpenLanguages"));
    mnusavelist = item("mnusavelist", QStringLiteral("&SaveLanguages"));
    mnuclose = item("mnuclose", QStringLiteral("&Back"));
    connect(mnulist, &QAction::triggered, this, &f0609lan::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &f0609lan::mnusavelist_Click);
    connect(mnuclose, &QAction::triggered, this, &f0609lan::mnuclose_Click);
    escGoesBack(this, mnuclose);
    Form_Load();
}

void f0609lan::Form_Load() {
    Trapped("609:10", trap::silent(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const LanguagesLayout L = ArrangeLanguagesForm(sm, screenTwips());
        placeWindowTwips(this, L.form);  // a frame larger than the screen is kept inside it
        placeTwips(lblLabels1, L.title);
        setFontSize(lblLabels1, 12);
        plat::setStyle(lblLabels1, 1, true);
        for (int i = 1; i <= 52; ++i) {
            placeTwips(chk1[size_t(i)], L.chk1[size_t(i)]);
            placeTwips(txtwcnt[size_t(i)], L.txtwcnt[size_t(i)]);
            setFontSize(chk1[size_t(i)], 12);
            setFontSize(txtwcnt[size_t(i)], 12);
            chk1[size_t(i)]->show();
            txtwcnt[size_t(i)]->hide();
        }
        lblLabels1->setText(QStringLiteral("LIST OF REGIONAL LANGUAGES"));
        setForeColor(lblLabels1, 0x0000FF);
        setBackColor(lblLabels1, kBlue);
        for (int i = 1; i <= 52; ++i) {
            setBackColor(chk1[size_t(i)], kBlue);
            txtwcnt[size_t(i)]->setTypedLimit(25);
        }
        // A missing list is dealt with before the load here, whereas mnulist_Click only reports it
        // and stops.
        if (FileMissing(languagesFile())) MakeDefaultLanguages();
        FileInfo fi = languagesInfo();
        // m_toldDamage outlives the call, so a later load from the File menu knows what was
        // already said about the file.
        LoadLanguages(fi, *this, &m_toldDamage);
        fitRows();
        // Nothing can be typed while the edits are hidden, so Save waits for mnulist_Click.
        mnusavelist->setEnabled(false);
        return 0;
    });
}

// Qt toggles the box before it sends clicked, so inverting it once more restores the mark: an
// empty box arrives here checked and is set back to empty. setChecked does not send clicked, so
// this does not call itself. Calling the method without a real click would flip the mark.
void f0609lan::chk1_Click(int i) {
    // The box opens the language's pop-up; its mark is no choice, so the click leaves it as it was.
    chk1[size_t(i)]->setChecked(!chk1[size_t(i)]->isChecked());
    Forms::showOver<f0610add>(*this, m_ctx)->open(i, m_opener, trimBlanks(chk1[size_t(i)]->text()));
}

void f0609lan::mnulist_Click() {
    if (FileMissing(languagesFile())) {
        say(missingMessage());
        return;
    }
    FileInfo fi = languagesInfo();
    LoadLanguages(fi, *this, &m_toldDamage);
    fitRows();
    for (int i = 1; i <= 52; ++i) txtwcnt[size_t(i)]->show();
    mnusavelist->setEnabled(true);
}

// Saved names and a missing file both end with Save disabled; only the early return keeps it
// enabled.
void f0609lan::mnusavelist_Click() {
    if (FileMissing(languagesFile())) {
        say(missingMessage());
    } else {
        FileInfo fi;
        const ShownSave saved = SaveLanguages(fi, *this);
        // Taken back at another copy's question, or not saved (it said why): the names stay
        // typed, to be saved again.
        if (saved == ShownSave::Cancelled || saved == ShownSave::Failed) return;
        fitRows();
    }
    mnusavelist->setEnabled(false);
}

// Starts at the second element because the first is null. The 12 matches the font size Form_Load
// gives the boxes.
void f0609lan::fitRows() { fitCaptions(QList<QCheckBox*>(chk1.begin() + 1, chk1.end()), 12); }

void f0609lan::mnuclose_Click() { Forms::unload(this); }

// Only edits on show count as typed. isVisibleTo looks at the edit's state relative to the form,
// so the answer holds even while the form itself is hidden.
bool f0609lan::mayLeave() {
    const auto typed = [this] {
        for (int i = 1; i <= 52; ++i)
            if (txtwcnt[size_t(i)]->isVisibleTo(this) && txtwcnt[size_t(i)]->typed()) return true;
        return false;
    };
    return LeaveTypedNames(mnusavelist, typed);
}

void f0609lan::closeEvent(QCloseEvent* e) {
    if (!mayLeave()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

// Row numbers outside 1 to 52 are harmless in these accessors: readers give an empty text or 0,
// and setters do nothing.
QString f0609lan::caption(int row) const { return valid(row) ? chk1[size_t(row)]->text() : QString(); }
void f0609lan::setCaption(int row, const QString& text) {
    if (!valid(row)) return;
    chk1[size_t(row)]->setText(text);
    txtwcnt[size_t(row)]->setTyped(false);  // the row shows what the list holds
}
void f0609lan::setToolTip(int row, const QString& text) {
    if (valid(row)) chk1[size_t(row)]->setToolTip(text);
}
int f0609lan::checkValue(int row) const { return valid(row) && chk1[size_t(row)]->isChecked() ? 1 : 0; }
QString f0609lan::editText(int row) const { return valid(row) ? txtwcnt[size_t(row)]->text() : QString(); }
void f0609lan::setEditText(int row, const QString& text) {
    if (valid(row)) txtwcnt[size_t(row)]->setText(text);
}
// Hiding an edit also clears its typed mark, so the row does not count as changed if the edit is
// shown again later.
void f0609lan::setEditVisible(int row, bool visible) {
    if (!valid(row)) return;
    txtwcnt[size_t(row)]->setVisible(visible);
    if (!visible) txtwcnt[size_t(row)]->setTyped(false);
}
