#include "f0901hdr.h"

#include "activitycodefile.h"
#include "headingfiles.h"
#include "lists/classtree.h"
#include "menulayout.h"
#include "menuplacing.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/focusback.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QMenuBar>
#include <QScreen>

using namespace plat;

namespace {
constexpr int32_t kHdrCyan = 0x00FFFF00, kDarkRed = 0x00000080, kLightGreen = 0x00C0FFC0, kYellow = 0x0080FFFF;
constexpr int kFirstList = 1, kLastShownList = 7;
const QString kNew = QString::fromLatin1(kNewHeadingItem);
const QString kCodePrompt = QStringLiteral("Enter Heading Code..."), kHeadingPrompt = QStringLiteral("Enter Heading...");

// A sorted list keeps its lines in text order; adding selects nothing.
void addSorted(QComboBox* c, const QString& item) {
    const int chosen = c->currentIndex();
    int at = 0;
    while (at < c->count() && QString::compare(c->itemText(at), item, Qt::CaseInsensitive) <= 0) ++at;
    c->insertItem(at, item);
    c->setCurrentIndex(chosen >= at && chosen >= 0 ? chosen + 1 : chosen);
}

class ViewOf : public HeadingsView {
public:
    explicit ViewOf(f0901hdr& f) : m_f(f) {}
    QString classFolder() const override { return m_f.classFolder(); }
    void addHeading(int list, const QString& item) override { addSorted(m_f.cmb1.at(size_t(list)), item); }
    QString headingCode() const override { return m_f.txtacode->text(); }
    QString headingText() const override { return m_f.txthdg->toPlainText(); }
    QString headingFontName() const override { return m_f.txthdg->font().family(); }
    double headingFontSize() const override { return m_f.txthdg->font().pointSizeF(); }

private:
    f0901hdr& m_f;
};

int valueOf(const QString& s) { return roundToInt32(Val(s)); }

// A caption wider than the place the layout gives it is drawn smaller, so it shows whole.
void fitCaption(QLabel* l) {
    QFont f = l->font();
    const QString text = l->text().remove(u'&');
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(text) > l->width()) f.setPointSizeF(f.pointSizeF() - 0.5);
    l->setFont(f);
}
} // namespace

QString f0901hdr::listName(int list) const { return lbl.at(size_t(list))->text().remove(u':').trimmed(); }

f0901hdr::f0901hdr(const QString& classItem) : m_view(std::make_unique<ViewOf>(*this)) {
    setObjectName(QStringLiteral("f0901hdr"));
    setWindowTitle(QStringLiteral("HEADINGS OF THE QUESTIONS"));
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(body, kHdrCyan);

    txthdr = new QLineEdit(QStringLiteral("HEADINGS"), body);
    txthdr->setObjectName(QStringLiteral("txthdr"));
    txthdr->setAlignment(Qt::AlignCenter);
    txthdr->setReadOnly(true);
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(15.75);
    title.setBold(true);
    txthdr->setFont(title);
    setForeColor(txthdr, kDarkRed);
    setBackColor(txthdr, kLightGreen);

    const std::pair<const char*, const char*> captions[15] = {
        {"Font:", ""},           {"English:", "International Language"}, {"My Titles:", "My Choice"},
        {"Regional:", "Regional Language"}, {"Maths:", ""}, {"Science:", ""}, {"Social:", ""},
        {"Other Subs:", "Other Subjects"}, {"Font Size:", ""}, {"Heading Code:", ""}, {" Question Heading:", ""},
        {"Heading No.:", ""}, {"Weekly Tests:", ""}, {"Monthly Tests:", ""}, {"Examinations:", ""}};
    QFont labelFont(QStringLiteral("Times New Roman"), 12);
    for (int i = 0; i < 15; ++i) {
        lbl[size_t(i)] = new QLabel(QLatin1String(captions[i].first), body);
        lbl[size_t(i)]->setObjectName(controlName("lbl", i));
        lbl[size_t(i)]->setToolTip(QLatin1String(captions[i].second));
        lbl[size_t(i)]->setFont(labelFont);
    }
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPointSizeF(9.75);
    for (int i = 0; i <= 10; ++i) {
        cmb1[size_t(i)] = new QComboBox(body);
        cmb1[size_t(i)]->setObjectName(controlName("cmb1", i));
        cmb1[size_t(i)]->setFont(listFont);
        // The font list shows its font as the arrow keys pass over it; a list of headings reads one
        // in (its edits asked about first) when chosen.
        if (i == 0) connect(cmb1[0], &QComboBox::activated, this, [this] { cmb1_Click(0); });
        else onChosen(cmb1[size_t(i)], [this, i] { cmb1_Click(i); });
    }
    for (int i = 12; i <= 14; ++i) lbl[size_t(i)]->hide();
    for (int i = 8; i <= 10; ++i) cmb1[size_t(i)]->hide();
    cmbfsize = new QComboBox(body);
    cmbfsize->setObjectName(QStringLiteral("cmbfsize"));
    cmbfsize->setFont(listFont);
    connect(cmbfsize, &QComboBox::activated, this, &f0901hdr::cmbfsize_Click);

    QFont boxFont(QStringLiteral("Times New Roman"), 12);
    txtacode = new QLineEdit(body);
    txtacode->setObjectName(QStringLiteral("txtacode"));
    txtacode->setMaxLength(100);
    txtacode->setFont(boxFont);
    txtcmbno = new QLineEdit(QStringLiteral("0"), body);
    txtcmbno->setObjectName(QStringLiteral("txtcmbno"));
    txtcmbno->setReadOnly(true);
    txtcmbno->setFont(boxFont);
    txthdg = new plat::TextArea(body);
    txthdg->setObjectName(QStringLiteral("txthdg"));
    txthdg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next control, as in every other box: a heading holds no tab stops.
    txthdg->setTabChangesFocus(true);
    txthdg->setFont(boxFont);
    setBackColor(txthdg, kYellow);
    connect(txthdg, &QPlainTextEdit::textChanged, this, [this] {
        // The box holds at most 3000 characters, as typed or pasted.
        const QString t = txthdg->toPlainText();
        if (t.size() > 3000) {
            txthdg->setPlainText(t.left(3000));
            txthdg->document()->setModified(true);  // still the user's, not what was read
        }
    });
    // The captions stand beside their boxes, with no buddy to name them.
    txthdr->setAccessibleName(QStringLiteral("Headings"));
    for (int i = 0; i <= 7; ++i) nameAfter(cmb1[size_t(i)], lbl[size_t(i)]->text());
    nameAfter(cmbfsize, lbl[8]->text());
    nameAfter(txtacode, lbl[9]->text());
    nameAfter(txthdg, lbl[10]->text());
    nameAfter(txtcmbno, lbl[11]->text());
    chkok = new QCheckBox(QStringLiteral("&Copy"), body);
    chkok->setObjectName(QStringLiteral("chkok"));
    chkok->setFont(labelFont);
    connect(chkok, &QCheckBox::clicked, this, &f0901hdr::chkok_Click);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    mnuhdr[1] = file->addAction(QStringLiteral("&Save"));
    mnuhdr[2] = file->addAction(QStringLiteral("&Back"));
    // Esc leaves the window as Back does; an open list closes first.
    listsTakeTheirEsc(body);
    mnuhdr[2]->setShortcut(QKeySequence(Qt::Key_Escape));
    mnuhdr[2]->setShortcutContext(Qt::WindowShortcut);
    QMenu* sort = menuBar()->addMenu(QStringLiteral("&Sort"));
    sort->setObjectName(QStringLiteral("mnusorts"));
    mnusort[1] = sort->addAction(QStringLiteral("&Sort By Name"));
    mnusort[2] = sort->addAction(QStringLiteral("&Sort By Number"));
    for (int i : {1, 2}) {
        mnuhdr[size_t(i)]->setObjectName(controlName("mnuhdr", i));
        mnusort[size_t(i)]->setObjectName(controlName("mnusort", i));
        mnusort[size_t(i)]->setCheckable(true);
        connect(mnuhdr[size_t(i)], &QAction::triggered, this, [this, i] { mnuhdr_Click(i); });
        connect(mnusort[size_t(i)], &QAction::triggered, this, [this, i] { mnusort_Click(i); });
    }
    Form_Load(classItem);
    // Typing at once goes into a list, not the read-only headings.
    plat::focusFirstInput(this);
}

f0901hdr::~f0901hdr() = default;

void f0901hdr::choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void f0901hdr::Form_Load(const QString& classItem) {
    Trapped("1212:01", trap::silent(), [&]() -> int16_t {
        Trapped("1212:21", trap::message(), [&]() -> int16_t {
            ScreenMetrics sm;
            GetScreenMetrics(sm);
            const HeadingsLayout l = LayoutHeadingsForm(sm, screenTwips(), cmb1[0]->sizeHint().height() * kTwipsPerPixel);
            // It stands over the exam menu's grid: the whole work area, where a screen left
            // without a window manager keeps it unmaximised too (its laid-out size is a pixel short).
            setGeometry(screen()->availableGeometry());
            placeTwips(txthdr, l.txthdr);
            for (int i = 0; i < 15; ++i) {
                placeTwips(lbl[size_t(i)], l.lbl[size_t(i)]);
                fitCaption(lbl[size_t(i)]);
            }
            for (int i = 0; i <= 10; ++i) placeTwips(cmb1[size_t(i)], l.cmb1[size_t(i)]);
            placeTwips(cmbfsize, l.cmbfsize);
            placeTwips(txtacode, l.txtacode);
            placeTwips(txtcmbno, l.txtcmbno);
            placeTwips(txthdg, l.txthdg);
            placeTwips(chkok, l.chkok);
            return 0;
        });
        setWindowState(windowState() | Qt::WindowMaximized);
        QStringList codes;
        LoadActivityCodes(codes);
        for (const QString& code : codes) addSorted(cmb1[8], code);
        for (const QString& family : fontFamilies()) {
            const QString name = trimBlanks(family);
            if (!name.isEmpty() && !name.startsWith(u'@')) addSorted(cmb1[0], name);
        }
        for (int size = 8; size <= 50; ++size) cmbfsize->addItem(QString::number(size));
        cmbfsize->setCurrentIndex(-1);
        QString code, drive;
        GetClassRecord(classItem, code, drive);
        m_classFolder = trimBlanks(midStr(code, 3));
        // One list that can't be listed never empties the others: each is listed, a damaged
        // one as far as it can be read, and those that failed are named once at the end.
        QStringList failed;
        for (int list = kFirstList; list <= kLastShownList; ++list) {
            mnusort[1]->setChecked(true);
            mnusort[2]->setChecked(false);
            if (ListHeadings(*m_view, int16_t(list), &m_toldDamage.at(size_t(list))) != 0) failed << listName(list);
        }
        if (!failed.isEmpty()) say(QStringLiteral("Error:Headings: %1 could not be listed").arg(failed.join(QStringLiteral(", "))));
        keepShown();
        return 0;
    });
}

void f0901hdr::selectEntry(QComboBox* box, const std::function<bool(const QString&)>& matches) {
    for (int i = 0; i < box->count(); ++i)
        if (matches(box->itemText(i))) choose(box, i);
}

void f0901hdr::cmb1_Click(int index) {
    if (index == 0) {
        const QString name = cmb1[0]->currentText();
        if (!name.isEmpty()) setFontName(txthdg, name);
        return;
    }
    QComboBox* box = cmb1.at(size_t(index));
    const QString line = box->currentText();
    // A heading typed and not saved is asked about before another replaces it ("#New" keeps it).
    if (!line.startsWith(kNew) && edited()) {
        const bool goOn = offerSave();
        const QSignalBlocker quiet(box);
        // A save may have added its line to this list: the choice stays the chosen line.
        box->setCurrentIndex(goOn ? box->findText(line) : m_listShown.at(size_t(index)));
        if (!goOn) return;
    }
    m_listShown.at(size_t(index)) = box->currentIndex();
    Trapped("1212:02", trap::silent(), [&]() -> int16_t {
        m_headingList = index;
        m_headingNumber = 0;
        m_headingShown = {};
        if (line.startsWith(kNew)) {
            // A heading typed before the list was chosen stays: the prompts go into empty boxes
            // only. A heading shown from a list and not edited gives way to them, so that a new
            // heading is never that one again unasked.
            const bool typed = edited();
            if (!typed || txtacode->text().trimmed().isEmpty()) {
                txtacode->setText(kCodePrompt);
                m_kept.code = txtacode->text();  // a prompt is nothing typed
            }
            if (!typed || txthdg->toPlainText().trimmed().isEmpty()) txthdg->setPlainText(kHeadingPrompt);
            if (!typed) txthdg->document()->setModified(false);
            txtcmbno->setText(kNew);
            if (cmbfsize->count() > 4) choose(cmbfsize, 4);
            if (cmb1[0]->count() > 0) choose(cmb1[0], std::min(12, cmb1[0]->count() - 1));
            return 0;
        }
        // By name the number ends the line; by number it leads it, whole.
        const int32_t number = mnusort[1]->isChecked() ? valueOf(rightStr(line, 4)) : valueOf(line);
        m_headingNumber = number;
        QString path;
        HeadingRecord r;
        if (HeadingsFilePath(*m_view, int16_t(index), path) != 0 || ReadHeading(path, number, r, &m_headingShown) != 0) {
            // The editor still shows the previous heading: nothing may be saved under this number.
            m_headingList = 0;
            m_headingNumber = 0;
            return 0;
        }
        if (r.FontSize != 0) setFontSize(txthdg, r.FontSize);
        const QString font = trimField(r.FontName);
        if (!font.isEmpty()) setFontName(txthdg, font);
        txtacode->setText(r.HeadingCode);
        txthdg->setPlainText(trimField(r.HeadingText));
        txtcmbno->setText(QString::number(number));
        selectEntry(cmbfsize, [&](const QString& s) { return valueOf(s) == r.FontSize; });
        selectEntry(cmb1[0], [&](const QString& s) { return trimBlanks(s) == font; });
        txthdg->document()->setModified(false);
        keepShown();
        return 0;
    });
}

void f0901hdr::cmbfsize_Click() {
    const double size = Val(cmbfsize->currentText());
    if (size > 0) setFontSize(txthdg, size);
}

void f0901hdr::mnuhdr_Click(int index) {
    if (index == 2) {
        Forms::unload(this);
        return;
    }
    Trapped("1212:03", trap::silent(), [&]() -> int16_t {
        const int list = m_headingList;
        if (list == 0) {
            say(QStringLiteral("Enter Heading"));
            return 0;
        }
        const bool isNew = txtcmbno->text() == kNew;
        // A prompt is no heading: nothing is saved until the user types in its place.
        if (isNew && (txtacode->text().trimmed() == kCodePrompt || txthdg->toPlainText().trimmed() == kHeadingPrompt)) {
            const bool code = txtacode->text().trimmed() == kCodePrompt;
            say(code ? QStringLiteral("Enter Heading Code: type the new heading's code in place of \"%1\". Nothing was saved.").arg(kCodePrompt)
                     : QStringLiteral("Enter Heading: type the new heading in place of \"%1\". Nothing was saved.").arg(kHeadingPrompt));
            return 0;
        }
        int32_t number = isNew ? 0 : m_headingNumber;
        HeadingRecord work;
        // Field by field: a field only another copy changed is kept; only one both changed is asked about.
        HeadingFields fields;
        const auto writeMine = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
            fields.chosen = chosen;
            const ShownSave saved = SaveHeading(*m_view, int16_t(list), number, work, isNew ? nullptr : &m_headingShown, false, &fields);
            found = fields.found;
            return saved;
        };
        // Theirs kept: the list's line shows the heading again as the file holds it now.
        const auto showTheirs = [&] {
            txthdg->document()->setModified(false);
            keepShown();
            cmb1_Click(list);
        };
        if (saveEntriesOverAnother(writeMine, showTheirs) != ShownSave::Saved) return 0;
        if (fields.theirsTaken) {
            showTheirs();
            return 0;
        }
        txthdg->document()->setModified(false);
        keepShown();
        if (!isNew) return 0;
        const QString code = work.HeadingCode;
        const QString line = mnusort[1]->isChecked() ? fixedWidth(code, 10) + QString(15, u' ') + QString::number(number)
                                                     : QString::number(number) + QStringLiteral(". ") + code;
        QComboBox* box = cmb1.at(size_t(list));
        const QString item = trimBlanks(line);
        addSorted(box, item);
        txtcmbno->setText(QString::number(number));
        choose(box, box->findText(item));
        return 0;
    });
}

f0901hdr::Look f0901hdr::look() const {
    return {txtacode->text(), txthdg->font().family(), txthdg->font().pointSizeF()};
}

void f0901hdr::keepShown() { m_kept = look(); }

bool f0901hdr::edited() const {
    if (txthdg->document()->isModified()) return true;
    const Look now = look();
    if (now.code != m_kept.code) return true;
    // A font or size alone is a change only to a heading the lists hold.
    return m_headingNumber != 0 && now != m_kept;
}

bool f0901hdr::offerSave() {
    if (!edited()) return true;
    switch (askSave(QStringLiteral("Do You Want To Save?"))) {
    case SaveChoice::Save:
        if (m_headingList == 0) {
            say(QStringLiteral("Choose the list to save the heading in: English, My Titles, Regional, Maths, Science, "
                               "Social or Other Subs, then #New in it for a new heading."));
            return false;
        }
        mnuhdr_Click(1);
        return !edited();  // a refused save keeps the window
    case SaveChoice::Discard:
        txthdg->document()->setModified(false);
        keepShown();
        return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

void f0901hdr::closeEvent(QCloseEvent* e) {
    // Back, Esc, the title bar and the main window closing all come here.
    if (!mayLeave()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void f0901hdr::mnusort_Click(int index) {
    Trapped("1212:04", trap::silent(), [&]() -> int16_t {
        mnusort[1]->setChecked(index == 1);
        mnusort[2]->setChecked(index == 2);
        QStringList failed;
        for (int list = kFirstList; list <= kLastShownList; ++list) {
            cmb1[size_t(list)]->clear();
            if (ListHeadingsSorted(*m_view, int16_t(list), int16_t(index), &m_toldDamage.at(size_t(list))) != 0)
                failed << listName(list);
        }
        if (!failed.isEmpty())
            say(QStringLiteral("Error:Unable To Sort: %1 could not be listed").arg(failed.join(QStringLiteral(", "))));
        return 0;
    });
}

void f0901hdr::chkok_Click() {
    const int n = m_column;
    if (n != 0) {
        emit headingCopied(n, txtacode->text(), txthdg->toPlainText());
        txthdg->document()->setModified(false);  // taken into the exam's column
        keepShown();
    } else {
        say(QStringLiteral("Select Question Heading"));
    }
    Forms::unload(this);
}
