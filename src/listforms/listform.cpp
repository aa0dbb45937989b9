#include "listform.h"

#include "f1213add.h"

#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QValidator>
#include <algorithm>

namespace {
void setPointSize(QWidget* w, int size) {
    QFont f = w->font();
    f.setPointSize(size);
    w->setFont(f);
}

// The designed captions: "A" to "Z", then "a" to "z".
QString designedCaption(int row) {
    if (row >= 1 && row <= 26) return QString(QChar(u'A' + row - 1));
    if (row >= 27 && row <= 52) return QString(QChar(u'a' + row - 27));
    return QString();
}
} // namespace

namespace {
// Accepts what fits the typed limit, and any edit that does not make a longer text shorter than it was.
class TypedLimit : public QValidator {
public:
    explicit TypedLimit(NameEdit* e) : QValidator(e), m_edit(e) {}
    State validate(QString& input, int&) const override {
        return input.size() <= m_edit->typedLimit() || input.size() <= m_edit->committedLength() ? Acceptable : Invalid;
    }
private:
    NameEdit* m_edit;
};
} // namespace

NameEdit::NameEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { m_committed = t; });
    connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    setValidator(new TypedLimit(this));
}

void NameEdit::setText(const QString& text) {
    m_committed = text;
    m_typed = false;
    QLineEdit::setText(text);
    // A name longer than the box shows its start, where it is told from the others.
    setCursorPosition(0);
}

ListForm::ListForm(AppContext& ctx, const char* name, ListLayoutKind kind, QColor windowColour)
    : QMainWindow(nullptr), m_ctx(ctx), m_kind(kind), m_colour(windowColour), m_books(&ctx.selection()) {
    setObjectName(QLatin1String(name));
    setWindowTitle(QLatin1String(ListFormCaption(kind)));
    // A whole window, kept with the window that opens it (E-BOOKS, TAVRIN TIME TABLE,
    // E-DICTIONARY): left behind, it stood out of sight under the main window.
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    const ListFormDesign d = DesignOf(kind);
    m_boxes = d.boxes;
    m_rows = kind == ListLayoutKind::MonthlyTest ? 48 : d.boxes;

    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    plat::setBackColor(body, windowColour);
    setCentralWidget(body);

    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(body);
        l->setObjectName(plat::controlName("lblLabels", i));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setVisible(i == 1);
        lblLabels[i] = l;
    }
    if (d.hasPageCombo) {
        cmbpno = new QComboBox(body);
        cmbpno->setObjectName(QStringLiteral("cmbpno"));
        cmbpno->hide();
    }
    chk1.assign(m_boxes + 1, nullptr);
    m_tipGiven.assign(m_boxes + 1, false);
    m_givenTips.assign(m_boxes + 1, QString());
    txtwcnt.assign(m_boxes + 1, nullptr);
    // Each row's check box and then its rename box, so that Tab follows the rows.
    for (int i = 0; i <= m_boxes; ++i) {
        if (i > 0) {
            auto* c = new QCheckBox(designedCaption(i), body);
            c->setObjectName(plat::controlName("chk1", i));
            connect(c, &QCheckBox::clicked, this, [this, i] { chk1_Click(i); });
            chk1[i] = c;
        }
        auto* t = new NameEdit(body);
        t->setObjectName(plat::controlName("txtwcnt", i));
        // Heard by its row, also when emptied.
        if (i > 0) t->setAccessibleName(QStringLiteral("Row %1 name").arg(i));
        t->hide();
        txtwcnt[i] = t;
    }

    mnufile = menuBar()->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    setWindowState(Qt::WindowMaximized);
}

QAction* ListForm::addMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

void ListForm::layOut() {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const ListFormLayout L = LayoutListForm(m_kind, sm, plat::screenTwips());
    m_layout = L;
    plat::placeTwips(this, L.form);
    for (int i = 0; i < 4; ++i) {
        plat::placeTwips(lblLabels[i], L.lblLabels[i]);
        setPointSize(lblLabels[i], L.labelFontSize);
    }
    if (cmbpno) plat::placeTwips(cmbpno, L.cmbpno);
    for (int j = 1; j <= m_boxes; ++j) {
        plat::placeTwips(chk1[j], L.chk1[j]);
        plat::placeTwips(txtwcnt[j], L.txtwcnt[j]);
        txtwcnt[j]->raise();  // over the caption that runs on under it
        setPointSize(chk1[j], L.rowFontSize);
        setPointSize(txtwcnt[j], L.rowFontSize);
        txtwcnt[j]->hide();
        chk1[j]->setVisible(j <= L.rows);
    }
    plat::placeTwips(txtwcnt[0], L.txtwcnt[0]);
    txtwcnt[0]->hide();
    placeExtras(L);
}

void ListForm::prepareRows(QColor checkColour, int fontSize) {
    for (int i = 1; i <= m_rows; ++i) {
        QCheckBox* c = chk1[i];
        plat::setBackColor(c, checkColour);
        txtwcnt[i]->setTypedLimit(25);
        if (fontSize > 0) {
            // No larger than the layout's, which keeps the names whole on a small screen.
            setPointSize(c, std::min(fontSize, m_layout.rowFontSize));
            setPointSize(txtwcnt[i], std::min(fontSize, m_layout.rowFontSize));
        }
    }
}

void ListForm::chk1_Click(int) {}

void ListForm::takeSelection() {
    m_sel = SelectionRecord{};
    if (m_books) GetBookSelection(m_sel, *m_books);
}

void ListForm::openAddRemove(int index, int formNo, bool passName) {
    f1213add* pop = plat::Forms::get<f1213add>(m_ctx);
    pop->setCaller(index, formNo, passName ? caption(index) : QString(), m_sel, this);
    plat::Forms::showOver(*this, pop);
}

void ListForm::setTitle(const QString& text) { lblLabels[1]->setText(text); }

void ListForm::closeForm() { plat::Forms::unload(this); }

bool LeaveTypedNames(QAction* save, const std::function<bool()>& typed) {
    // A list whose save is not on offer has nothing typed to keep.
    if (!save || !save->isEnabled() || !typed()) return true;
    switch (plat::askSave(QStringLiteral("Do You Want To Save?"))) {
    case plat::SaveChoice::Save:
        save->trigger();
        return !typed();  // a refused or failed save keeps the window with the names
    case plat::SaveChoice::Discard: return true;
    case plat::SaveChoice::Cancel: break;
    }
    return false;
}

bool ListForm::hasTypedNames() const {
    for (int i = 1; i <= m_boxes; ++i)
        if (txtwcnt[i]->isVisibleTo(this) && txtwcnt[i]->typed()) return true;
    return false;
}

bool ListForm::boxesOpen() const {
    for (int i = 1; i <= m_boxes; ++i)
        if (txtwcnt[i]->isVisibleTo(this)) return true;
    return false;
}

bool ListForm::mayReplaceTypedNames() { return LeaveTypedNames(saveOnOffer(), [this] { return hasTypedNames(); }); }

void ListForm::closeEvent(QCloseEvent* e) {
    if (!mayLeave()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

QString ListForm::caption(int row) const {
    return row >= 1 && row <= m_boxes ? chk1[row]->text() : QString();
}
void ListForm::setCaption(int row, const QString& text) {
    if (row < 1 || row > m_boxes) return;
    QCheckBox* c = chk1[row];
    c->setText(text);
    txtwcnt[row]->setTyped(false);  // the row shows what the list holds
    // The boxes keep their designed widths; a caption they cut shows whole as the tool tip,
    // unless the list gave the row a tool tip of its own.
    if (!m_tipGiven[size_t(row)]) c->setToolTip(c->sizeHint().width() > c->width() ? text : QString());
}
void ListForm::setToolTip(int row, const QString& text) {
    if (row < 1 || row > m_boxes) return;
    chk1[row]->setToolTip(text);
    m_tipGiven[size_t(row)] = true;
    m_givenTips[size_t(row)] = text;
}
QString ListForm::givenTip(int row) const {
    return row >= 1 && row <= m_boxes ? m_givenTips[size_t(row)] : QString();
}
int ListForm::checkValue(int row) const {
    return row >= 1 && row <= m_boxes && chk1[row]->isChecked() ? 1 : 0;
}
void ListForm::setCheckValue(int row, int value) {
    if (row >= 1 && row <= m_boxes) chk1[row]->setChecked(value != 0);
}
QString ListForm::editText(int row) const {
    return row >= 0 && row <= m_boxes ? txtwcnt[row]->text() : QString();
}
void ListForm::setEditText(int row, const QString& text) {
    if (row >= 0 && row <= m_boxes) txtwcnt[row]->setText(text);
}
void ListForm::setEditVisible(int row, bool visible) {
    if (row < 0 || row > m_boxes) return;
    txtwcnt[row]->setVisible(visible);
    if (!visible) txtwcnt[row]->setTyped(false);
}
void ListForm::showEditBoxes(bool visible) {
    for (int i = 1; i <= m_rows; ++i) setEditVisible(i, visible);
}
