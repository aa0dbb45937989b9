#include "f1205bks.h"

#include "books/booklists.h"
#include "listforms/f1210mnu.h"
#include "listforms/f1211cls.h"
#include "listforms/f1214sub.h"
#include "listforms/f1215les.h"
#include "listforms/f1216exm.h"
#include "listforms/f1217wte.h"
#include "listforms/f1218mte.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcomdba.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace plat;

// --- ComboBoxView -----------------------------------------------------------------------

QStringList ComboBoxView::items() const {
    QStringList out;
    for (int i = 0; i < m_box->count(); ++i) out << m_box->itemText(i);
    return out;
}

QString ComboBoxView::text() const { return m_box->currentText(); }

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
QComboBox* combo(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QLineEdit* hiddenBox(QWidget* parent, const char* name, const QString& text) {
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(QLatin1String(name));
    t->hide();
    return t;
}

bool isAddRemove(const QString& text) { return trimBlanks(text) == QLatin1String(kAddRemove); }

// An item text without its row, as the test forms show the class and subject.
QString withoutRow(const QString& item) {
    QString t = item;
    DropLastTwo(t);
    return trimBlanks(t);
}
} // namespace

f1205bks::f1205bks() : m_selection(AppContext::current().selection()) {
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
        lbl[i] = new QLabel(QLatin1String(captions[i]), body);
        lbl[i]->setObjectName(controlName("lbl", i));
        lbl[i]->hide();
    }
    cmbclass = combo(body, "cmbclass");
    cmbsub = combo(body, "cmbsub");
    cmbuno = combo(body, "cmbuno");
    cmbmenu = combo(body, "cmbmenu");
    cmbpno = combo(body, "cmbpno");
    cmbllen = combo(body, "cmbllen");
    cmbllen->setEditable(true);
    cmbllen->hide();
    cmbwtest = combo(body, "cmbwtest");
    cmbmtest = combo(body, "cmbmtest");
    cmbexm = combo(body, "cmbexm");
    for (QComboBox* c : {cmbwtest, cmbmtest, cmbexm}) c->hide();
    m_views[0] = std::make_unique<ComboBoxView>(cmbclass, true);
    m_views[1] = std::make_unique<ComboBoxView>(cmbsub, true);
    m_views[2] = std::make_unique<ComboBoxView>(cmbuno, true);
    m_views[3] = std::make_unique<ComboBoxView>(cmbmenu, true);
    m_views[4] = std::make_unique<ComboBoxView>(cmbpno, false);

    for (int i = 0; i < 3; ++i) {
        txtsol[i] = new QLineEdit(body);
        txtsol[i]->setObjectName(controlName("txtsol", i));
        txtsol[i]->setVisible(i == 0);
        connect(txtsol[i], &QLineEdit::textChanged, this, [this, i] { txtsol_Change(i); });
    }
    txtsol[1]->setText(QStringLiteral("  STUDY MATERIAL"));
    txtsavehdg = hiddenBox(body, "txtsavehdg", QStringLiteral("0"));
    txtpno = hiddenBox(body, "txtpno", QStringLiteral("pno"));

    const char* checks[] = {"Tavrin ", "QuestionPaper", " Weekly Tests", " Monthly Tests", "  Examinations", "IMP Q"};
    for (int i = 0; i < 6; ++i) {
        chk1[i] = new QCheckBox(QLatin1String(checks[i]), body);
        chk1[i]->setObjectName(controlName("chk1", i));
    }
    chkasave = new QCheckBox(QStringLiteral("Auto Save"), body);
    chkasave->setObjectName(QStringLiteral("chkasave"));
    chkdel = new QCheckBox(QStringLiteral("Delete"), body);
    chkdel->setObjectName(QStringLiteral("chkdel"));
    // Each selector acts as a push button: it clears itself when clicked.
    optwtest = new QRadioButton(body);
    optmtest = new QRadioButton(body);
    optexam = new QRadioButton(body);
    optwtest->setObjectName(QStringLiteral("optwtest"));
    optmtest->setObjectName(QStringLiteral("optmtest"));
    optexam->setObjectName(QStringLiteral("optexam"));
    for (QRadioButton* o : {optwtest, optmtest, optexam}) o->setAutoExclusive(false);

    mnubooks = menuBar()->addMenu(QStringLiteral("&Books"));
    mnubooks->setObjectName(QStringLiteral("mnubooks"));
    mnusave = mnubooks->addAction(QStringLiteral("&Save"));
    mnusave->setObjectName(QStringLiteral("mnusave"));
    mnudflow = menuBar()->addAction(QStringLiteral("&DataFlow"));
    mnudflow->setObjectName(QStringLiteral("mnudflow"));

    connect(cmbclass, &QComboBox::activated, this, &f1205bks::cmbclass_Click);
    connect(cmbsub, &QComboBox::activated, this, &f1205bks::cmbsub_Click);
    connect(cmbuno, &QComboBox::activated, this, &f1205bks::cmbuno_Click);
    connect(cmbmenu, &QComboBox::activated, this, &f1205bks::cmbmenu_Click);
    connect(mnusave, &QAction::triggered, this, &f1205bks::mnusave_Click);
    connect(mnudflow, &QAction::triggered, this, &f1205bks::mnudflow_Click);
    connect(optwtest, &QRadioButton::clicked, this, &f1205bks::optwtest_Click);
    connect(optmtest, &QRadioButton::clicked, this, &f1205bks::optmtest_Click);
    connect(optexam, &QRadioButton::clicked, this, &f1205bks::optexam_Click);
    FileList& files = AppContext::current().fileList();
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
    connect(&m_selection, &SelectionModel::testSlotsChanged, this, &f1205bks::showTestSlots);
    connect(&m_selection, &SelectionModel::autoSaveRequested, chkasave, [this] { chkasave->setChecked(true); });

    setWindowState(Qt::WindowMaximized);
    Form_Load();
}

f1205bks::~f1205bks() {
    disconnect(&m_selection, nullptr, this, nullptr);
    m_selection.setShown(false);
    m_selection.clear();
}

void f1205bks::closeEvent(QCloseEvent* e) {
    m_selection.setShown(false);
    m_selection.clear();
    // The list of opened files lives as long as the form that shows it.
    AppContext::current().fileList().clear();
    QMainWindow::closeEvent(e);
}

void f1205bks::Form_Load() {
    Trapped("1205:01", trap::message(QStringLiteral("LoadBooks")), [&]() -> int16_t {
        layOut();
        FileInfo fi;
        fi.CatalogIndex = 0;
        PopFileData(fi);
        if (!FileMissing(fi.FullPath)) FillClassCombo(classBox());
        classBox().addItem(QString::fromLatin1(kAddRemove));
        cmbclass->setEnabled(true);
        for (QComboBox* c : {cmbsub, cmbuno, cmbmenu, cmbpno}) c->setEnabled(false);
        for (TestSlots which : {TestSlots::Weekly, TestSlots::Monthly, TestSlots::Exam})
            m_selection.setTestSlots(which, QStringList(SlotCount(which), QStringLiteral("0")));
        txtpno->setText(QStringLiteral("0"));
        optwtest->setChecked(false);
        showFileList();
        return 0;
    });
}

EBooksLayout LayoutEBooks(const ScreenMetrics& sm, const QSizeF& screen) {
    EBooksLayout L;
    const double H = sm.Height, W = sm.Width, hu = sm.HeightUnit, wu = sm.WidthUnit;
    L.window = {(screen.width() - W) / 2, (screen.height() - H) / 2, W, H};
    const double s = 200;  // the scroll bar's starting value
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
    const EBooksLayout L = LayoutEBooks(sm, screenTwips());
    placeTwips(this, L.window);
    QLabel* const captions[] = {lbl[0], lbl[2], lbl[4], lbl[6], lbl[10]};
    QComboBox* const combos[] = {cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno};
    for (int i = 0; i < 5; ++i) {
        placeTwips(captions[i], L.lbl[i]);
        captions[i]->show();
        placeTwips(combos[i], L.combo[i]);
    }
    placeTwips(txtsol[0], L.txtsol);
    QRadioButton* const opts[] = {optwtest, optmtest, optexam};
    for (int i = 0; i < 3; ++i) placeTwips(opts[i], L.opt[i]);
    for (int i = 0; i < 6; ++i) placeTwips(chk1[i], L.chk1[i]);
    placeTwips(chkasave, L.chkasave);
    placeTwips(chkdel, L.chkdel);
    placeTwips(cmbllen, L.cmbllen);
}

void f1205bks::showFileList() {
    const QStringList items = AppContext::current().fileList().items();
    cmbllen->clear();
    cmbllen->addItems(items);
}

void f1205bks::cmbclass_Click() {
    for (BookBox* b : {&subjectBox(), &lessonBox(), &menuBox(), &numberBox()}) {
        b->clear();
        b->setEnabled(false);
    }
    if (isAddRemove(cmbclass->currentText())) {
        Forms::show<f1211cls>();
        return;
    }
    cmbsub->setEnabled(true);
    subjectBox().addItem(QString::fromLatin1(kAddRemove));
    FillSubjectCombo(cmbclass->currentText(), subjectBox());
}

void f1205bks::cmbsub_Click() {
    for (BookBox* b : {&lessonBox(), &menuBox(), &numberBox()}) {
        b->clear();
        b->setEnabled(false);
    }
    if (isAddRemove(cmbsub->currentText())) {
        Forms::show<f1214sub>();
        return;
    }
    cmbuno->setEnabled(true);
    lessonBox().addItem(QString::fromLatin1(kAddRemove));
    FillLessonCombo(cmbclass->currentText(), cmbsub->currentText(), lessonBox());
}

void f1205bks::cmbuno_Click() {
    for (BookBox* b : {&menuBox(), &numberBox()}) {
        b->clear();
        b->setEnabled(false);
    }
    if (isAddRemove(cmbuno->currentText())) {
        // The lessons are being listed, not one of them chosen: no title is read or made.
        Forms::show<f1215les>();
        return;
    }
    QString title;
    if (ReadLessonTitle(cmbclass->currentText(), cmbsub->currentText(), cmbuno->currentText(), title) == 0)
        txtsol[0]->setText(title);
    cmbmenu->setEnabled(true);
    menuBox().addItem(QString::fromLatin1(kAddRemove));
    FillMenuCombo(cmbclass->currentText(), cmbsub->currentText(), cmbuno->currentText(), menuBox());
}

void f1205bks::cmbmenu_Click() {
    numberBox().clear();
    numberBox().setEnabled(false);
    SelectionRecord sel;
    GetBookSelection(sel, m_selection);
    if (isAddRemove(sel.Menu)) Forms::show<f1210mnu>();
    // A chosen menu lists its questions, which come with the question editor.
}

void f1205bks::txtsol_Change(int index) {
    if (index == 0) txtsavehdg->setText(QStringLiteral("1"));
}

void f1205bks::mnusave_Click() {
    SelectionRecord sel;
    if (GetBookSelection(sel, m_selection) != 0) return;
    if (trimBlanks(txtsavehdg->text()) == QLatin1String("1")) {
        // The mark stays while the title could not be written, so a later save tries again.
        if (WriteLessonTitle(sel.Class, sel.Subject, sel.Lesson, txtsol[0]->text()) == 0)
            txtsavehdg->setText(QStringLiteral("0"));
    }
}

void f1205bks::mnudflow_Click() { cmbllen->setVisible(cmbllen->isHidden()); }

QComboBox* f1205bks::slotBox(TestSlots which) const {
    switch (which) {
    case TestSlots::Weekly: return cmbwtest;
    case TestSlots::Monthly: return cmbmtest;
    default: return cmbexm;
    }
}

QStringList f1205bks::testSlots(TestSlots which) const {
    QStringList out;
    QComboBox* c = slotBox(which);
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

void f1205bks::showTestSlots(TestSlots which) {
    QComboBox* c = slotBox(which);
    c->clear();
    c->addItems(m_selection.testSlots(which));
}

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
            say(QLatin1String(n.message));
            return;
        }
    }
    const QStringList values = testSlots(which);
    if (values.isEmpty()) return;
    if (values.contains(QStringLiteral("1"))) chk1[tickBox]->setChecked(true);
    if (Val(txtpno->text()) == 0) return;
    ListForm* form = nullptr;
    switch (which) {
    case TestSlots::Weekly: {
        f1217wte* w = Forms::show<f1217wte>();
        w->txtclass->setText(withoutRow(cmbclass->currentText()));
        w->txtsub->setText(withoutRow(cmbsub->currentText()));
        form = w;
        break;
    }
    case TestSlots::Monthly: form = Forms::show<f1218mte>(); break;
    case TestSlots::Exam: form = Forms::show<f1216exm>(); break;
    }
    for (int i = 1; i <= SlotCount(which) && i <= values.size(); ++i)
        form->setCheckValue(i, values[i - 1] == QLatin1String("1") ? 1 : 0);
}

void f1205bks::optwtest_Click() {
    optwtest->setChecked(false);
    openTests(TestSlots::Weekly, 2);
}

void f1205bks::optmtest_Click() {
    optmtest->setChecked(false);
    openTests(TestSlots::Monthly, 3);
}

void f1205bks::optexam_Click() {
    optexam->setChecked(false);
    openTests(TestSlots::Exam, 4);
}

void InstallEBooks(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx, [](AppContext::Application a) {
        if (a == AppContext::Application::Books) Forms::show<f1205bks>();
    });
    QObject::connect(&ctx.fileList(), &FileList::reached, &ctx, [&ctx] {
        if (!ctx.selection().isShown()) Forms::get<f1205bks>();
    });
}
