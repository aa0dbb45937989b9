/*
 * Lists abbreviations as tick boxes and writes the clicked one into the open dictionary word, then
 * closes. fillRow chooses the word's row beforehand, and chk1_Click reads that choice. The list
 * comes from a file, which Form_Load and Rename both read; Rename also opens edit boxes on the
 * user's own rows, and Save stores them. The examples mode shows round buttons and an alphabet box
 * instead, and opt1_Click passes the chosen abbreviation and letter to the data viewer. Showing
 * the round buttons hides the edit boxes, and Rename hides the round buttons.
 */
#include "f0607gra.h"

#include "dictionary/dictwordmodel.h"
#include "dictionary/f1310dsp.h"
#include "dictionary/fitcaption.h"
#include "dictionary/mdatapages.h"
#include "lists/defaultlists.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QMenuBar>

using namespace plat;

namespace {
constexpr int32_t kTeal = 0xC0C000;  // #00C0C0
const QString kAll = QStringLiteral("All");

QString abbreviationsFile() { return QString::fromLatin1(deflist::kAbbreviations); }

FileInfo abbreviationsInfo() {
    FileInfo fi;
    fi.FullPath = abbreviationsFile();
    return fi;
}

void tell(const char* code, const char* text) {
    MessageRecord m;
    m.MessageText = QString::fromLatin1(text);
    m.LocationCode = QString::fromLatin1(code);
    ShowMessage(m);
}

} // namespace

f0607gra::f0607gra(AppContext& ctx)
    : ListForm(ctx, "f0607gra", ListLayoutKind::Abbreviation, QColor(0xC0, 0xFF, 0xFF)) {
    // The user's own rows show "A" until the list is read.
    for (int i = deflist::kFirstUserAbbreviation; i <= m_boxes; ++i) chk1[size_t(i)]->setText(QStringLiteral("A"));
    // One entry more than there are rows: index 0 stays null so that a row number can be used as
    // the index directly.
    opt1.assign(size_t(m_boxes + 1), nullptr);
    for (int i = 1; i <= m_boxes; ++i) {
        auto* o = roundButton(body, controlName("opt1", i));
        o->setToolTip(QStringLiteral("Click Me  "));
        connect(o, &QRadioButton::clicked, this, [this, i] { opt1_Click(i); });
        opt1[size_t(i)] = o;
    }
    cmbfullmenu = new QComboBox(body);
    cmbfullmenu->setObjectName(QStringLiteral("cmbfullmenu"));
    cmbfullmenu->hide();
    cmbpno->setToolTip(QStringLiteral("Alphabet"));
    cmbpno->setAccessibleName(QStringLiteral("Alphabet"));
    // activated is raised by the user's choice only, not by setCurrentIndex, so Form_Load has to
    // set m_startLetter itself.
    connect(cmbpno, &QComboBox::activated, this, [this] { cmbpno_Click(); });

    mnulist = addMenuItem(mnufile, "mnulist", QStringLiteral("&Rename"));
    mnusavelist = addMenuItem(mnufile, "mnusavelist", QStringLiteral("&Save"));
    mnudrv = addMenuItem(mnufile, "mnudrv", QStringLiteral("&OpenDrives"));
    mnusavedrv = addMenuItem(mnufile, "mnusavedrv", QStringLiteral("&SaveDrives"));
    mnustotals = addMenuItem(mnufile, "mnustotals", QStringLiteral("&SelectedTotals"));
    mnuallw = addMenuItem(mnufile, "mnuallw", QStringLiteral("All Totals"));
    mnuclose = addMenuItem(mnufile, "mnuclose", QStringLiteral("&Back"));
    auto top = [this](const char* name, const QString& caption) {
        QAction* a = menuBar()->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuex = top("mnuex", QStringLiteral("&Examples"));
    mnuadd = top("mnuadd", QStringLiteral("&Add"));
    mnuremove = top("mnuremove", QStringLiteral("&Remove"));
    mnuclr = top("mnuclr", QStringLiteral("&ClearSelections"));
    // Abbreviations have no drives, and the class list's are never loaded from here.
    mnudrv->setEnabled(false);
    mnusavedrv->setEnabled(false);

    connect(mnulist, &QAction::triggered, this, &f0607gra::mnulist_Click);
    connect(mnusavelist, &QAction::triggered, this, &f0607gra::mnusavelist_Click);
    connect(mnustotals, &QAction::triggered, this, &f0607gra::mnustotals_Click);
    connect(mnuallw, &QAction::triggered, this, &f0607gra::mnuallw_Click);
    connect(mnuclose, &QAction::triggered, this, &f0607gra::mnuclose_Click);
    connect(mnuex, &QAction::triggered, this, &f0607gra::mnuex_Click);
    connect(mnuclr, &QAction::triggered, this, &f0607gra::mnuclr_Click);
    escGoesBack(this, mnuclose);
    // Has to follow the widgets and menu items above, since it fills cmbpno, hides the round
    // buttons and disables Save.
    Form_Load();
}

void f0607gra::placeExtras(const ListFormLayout& L) {
    // Stops at the shorter of the rows and the layout's entries, so a layout with fewer places is
    // not read past its end.
    for (int i = 1; i <= m_boxes && size_t(i) < L.opt1.size(); ++i) placeTwips(opt1[size_t(i)], L.opt1[size_t(i)]);
}

void f0607gra::Form_Load() {
    Trapped("607:01", trap::message(), [&]() -> int16_t {
        layOut();
        lblLabels[1]->setText(QStringLiteral("SOME IMPORTANT ABBREVIATIONS"));
        lblLabels[2]->setText(QStringLiteral("----------------"));
        lblLabels[3]->setText(QStringLiteral("Total"));
        lblLabels[0]->setText(QStringLiteral("Grand Total:"));
        setForeColor(lblLabels[1], 0x0000FF);
        plat::setStyle(lblLabels[1], 0, true);
        prepareRows(toQColor(kTeal));
        // At opening, a missing file is replaced by the default list without a question;
        // mnulist_Click asks first.
        if (FileMissing(abbreviationsFile())) MakeDefaultAbbreviations();
        FileInfo fi = abbreviationsInfo();
        LoadAbbreviationList(fi, *this);
        // After the load, because the captions to be fitted are the ones just read.
        fitRows();
        mnusavelist->setEnabled(false);
        mnusavedrv->setEnabled(false);
        cmbpno->clear();
        for (int c = 0; c < 26; ++c) cmbpno->addItem(QString(QChar(u'A' + c)));
        cmbpno->addItem(kAll);
        // Index 26 is "All", after A to Z at 0 to 25; m_startLetter is one more than the index,
        // hence 27 below.
        cmbpno->setCurrentIndex(26);
        m_startLetter = 27;
        cmbpno->hide();
        showOptions(false);
        return 0;
    });
}

void f0607gra::showOptions(bool visible) {
    for (int i = 1; i <= m_boxes; ++i) {
        // Read out as the examples of the abbreviation beside it.
        if (visible) opt1[size_t(i)]->setAccessibleName(QStringLiteral("Examples of ") + trimBlanks(chk1[size_t(i)]->text()));
        opt1[size_t(i)]->setVisible(visible);
    }
}

// Leaves out entry 0, as the rows start at 1.
void f0607gra::fitRows() { fitCaptions(QList<QCheckBox*>(chk1.begin() + 1, chk1.end()), m_layout.rowFontSize); }

namespace {
// A meaning row that holds no meaning of the user's yet: blank, "?..." or the prompt itself.
bool awaitsMeaning(const QString& text) {
    const QString t = trimBlanks(text);
    return t.isEmpty() || DictWordModel::unchosen(t) || t == QLatin1String("Write...");
}
} // namespace

// Must come before the click it is meant for. fillRow(4) turns on the part of speech and changes
// the heading; fillRow(2) aims at row 2 and turns it off.
void f0607gra::fillRow(int row) {
    if (row <= 0) return;
    m_row = row;
    m_partOfSpeech = row == 4;
    if (m_partOfSpeech) lblLabels[1]->setText(QStringLiteral("PARTS OF SPEECH"));
}

// Takes the caption as the name, the tip as the label and the row number as txt0. With no word
// open, or a row outside 1 to kRows, it returns with the form still open and nothing written; the
// range test has to precede the use of m.rows.
void f0607gra::chk1_Click(int i) {
    DictWordModel* word = dictionaryWord(m_ctx);
    if (!word) return;
    DictWordModel& m = *word;
    const int c = m_row;
    if (c < 1 || c > DictWordModel::kRows) return;
    const QString name = trimBlanks(chk1[size_t(i)]->text());
    const QString label = trimBlanks(givenTip(i));
    DictRowBoxes& row = m.rows[size_t(c)];
    // The flag and the label go to the chosen row in both cases below. If fillRow was never
    // called, that is row 1, while the name goes to rows 4 and 3.
    row.rowFlag = 1;
    row.txt1 = label;
    if (m_partOfSpeech) {
        // Picking list row 7 puts "7" in row 4's txt0 and the name in its txt2; the name and tip
        // are then copied to row 3's txt3.
        DictRowBoxes& four = m.rows[4];
        four.txt2 = name;
        four.txt2Tip = label;
        four.txt0 = QString::number(i);
        m.rows[3].txt3 = four.txt2;
        m.rows[3].txt3Tip = four.txt2Tip;
        // A meaning typed before its part of speech was picked stays.
        if (awaitsMeaning(four.txt3)) four.txt3 = QStringLiteral("Write...");
    } else {
        row.txt2 = name;
        row.txt2Tip = label;
        // A blank meaning becomes the prompt, while one the user has already written is kept.
        if (awaitsMeaning(row.txt3)) row.txt3 = QStringLiteral("Write...");
        row.txt0 = QString::number(i);
        row.txt2Visible = row.txt3Visible = row.chklineVisible = row.opt1Visible = true;
    }
    m.chkasave = true;
    // Told once, after all the fields are set, so that listeners find the row complete; the form
    // closes only then.
    m.tellChanged();
    closeForm();
}

void f0607gra::opt1_Click(int i) {
    Trapped("607:02", trap::silent(), [&]() -> int16_t {
        f1310dsp* data = Forms::showOver<f1310dsp>(*this);
        DataViewerModel& v = data->model();
        v.txttitle = rtrimBlanks(chk1[size_t(i)]->text());
        v.examples = true;
        v.abbrCode = int16_t(i);
        // Goes by the text shown in the box. With "C" chosen the viewer gets nextLetter 3; with
        // "All" only allLetters is set and nextLetter is left alone.
        if (trimBlanks(cmbpno->currentText()) == kAll) {
            v.allLetters = true;
        } else {
            v.allLetters = false;
            v.nextLetter = m_startLetter;
        }
        BuildFirstDataPage(v);
        return 0;
    });
}

void f0607gra::cmbpno_Click() { m_startLetter = cmbpno->currentIndex() + 1; }

void f0607gra::mnuex_Click() {
    // The first round button stands for the whole set, so each click turns the mode over. If
    // LeaveTypedNames refuses, the return below comes before anything is shown or hidden, and
    // renaming goes on.
    const bool on = opt1[1]->isHidden();
    // The examples take the rename boxes' place: typed words are saved or dropped first.
    if (on && !LeaveTypedNames(mnusavelist, [this] { return hasTypedNames(); })) return;
    cmbpno->setVisible(on);
    showOptions(on);
    if (on) {
        showEditBoxes(false);
        mnusavelist->setEnabled(false);  // nothing open to save until Rename again
    }
}

void f0607gra::mnulist_Click() {
    Trapped("607:03", trap::box(QStringLiteral("Invalid Data")), [&]() -> int16_t {
        showOptions(false);
        // The question is put only when the file is missing. After a No the load below is still
        // tried.
        if (FileMissing(abbreviationsFile()) &&
            askYesNo(QStringLiteral("Abbreviation File Not Found.Do You want Default File?")))
            MakeDefaultAbbreviations();
        FileInfo fi = abbreviationsInfo();
        LoadAbbreviationList(fi, *this);
        fitRows();
        // Edit boxes open from kFirstUserAbbreviation on; the built-in rows before it cannot be
        // renamed here.
        for (int i = deflist::kFirstUserAbbreviation; i <= deflist::kAbbreviationRows; ++i) setEditVisible(i, true);
        mnusavelist->setEnabled(true);
        return 0;
    });
}

void f0607gra::mnusavelist_Click() {
    if (FileMissing(abbreviationsFile())) {
        say(QStringLiteral("Abbreviations Not Found"));
    } else if (const ShownSave saved = SaveExtraAbbreviations(*this);
               saved == ShownSave::Cancelled || saved == ShownSave::Failed) {
        // Taken back at another copy's question, or not saved (it said why): the words stay
        // typed, to be saved again.
        return;
    } else {
        fitRows();
        for (int i = deflist::kFirstUserAbbreviation; i <= deflist::kAbbreviationRows; ++i) setEditVisible(i, false);
    }
    mnusavelist->setEnabled(false);
}

void f0607gra::mnustotals_Click() {
    if (cmbfullmenu->count() == 0) tell("1201:02", "NO PAGES");
}

void f0607gra::mnuallw_Click() {
    if (cmbfullmenu->count() == 0) tell("1310:02", "Total are not loaded");
}

void f0607gra::mnuclr_Click() {
    // Takes off the ticks and then blanks box 0, the grand total; the edit boxes and the examples
    // mode stay as they are.
    for (int i = 1; i <= deflist::kRows; ++i) setCheckValue(i, 0);
    txtwcnt[0]->clear();
}

void f0607gra::mnuclose_Click() { closeForm(); }
