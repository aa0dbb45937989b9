#include "fexeltbl.h"

#include "platform/ui/controls.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QFile>
#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

using namespace plat;

namespace {
// A blank sheet still shows a few rows and columns to write in.
constexpr int kMinRows = 20, kMinColumns = 8;

// A column as a spreadsheet heads it: A to Z, then AA, AB, ...
QString columnName(int c) {
    return c < 26 ? QString(QChar(u'A' + c)) : QString(QChar(u'A' + c / 26 - 1)) + QChar(u'A' + c % 26);
}

// A cell a screen reader names by its place in the sheet ("B3"), then what it holds, so an empty
// cell is named too and the name follows what the user types.
class SheetCell : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    QVariant data(int role) const override {
        if (role != Qt::AccessibleTextRole || !tableWidget()) return QTableWidgetItem::data(role);
        const QString place = columnName(column()) + QString::number(row() + 1);
        const QString text = QTableWidgetItem::data(Qt::DisplayRole).toString();
        return text.isEmpty() ? place : place + QStringLiteral(" ") + text;
    }
    QTableWidgetItem* clone() const override { return new SheetCell(*this); }
};
} // namespace

fexeltbl::fexeltbl() {
    setObjectName(QStringLiteral("fexeltbl"));
    plat::Forms::keepWithOpener(this, plat::Forms::KeptWith::OwnWindow);
    setWindowTitle(QStringLiteral("TABLES"));
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    body->setAutoFillBackground(true);
    setBackColor(body, QColor(0, 255, 255));

    mnuback = menuBar()->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    connect(mnuback, &QAction::triggered, this, &fexeltbl::mnuback_Click);
    cd = new CountdownPanel(this, body);

    cmbexel = new QComboBox(body);
    cmbexel->setObjectName(QStringLiteral("cmbexel"));
    cmbexel->setAccessibleName(QStringLiteral("Tables"));
    cmbexel->setEditable(true);
    nameEditPart(cmbexel);
    cmbexel->setInsertPolicy(QComboBox::NoInsert);
    setBackColor(cmbexel, QColor(255, 255, 192));
    cmbexel->lineEdit()->installEventFilter(this);
    onChosen(cmbexel, [this] { cmbexel_Click(); });
    cmbindx = new QComboBox(body);
    cmbindx->setObjectName(QStringLiteral("cmbindx"));
    cmbindx->hide();

    oleexel = new QTableWidget(body);
    oleexel->setObjectName(QStringLiteral("oleexel"));
    oleexel->setAccessibleName(QStringLiteral("Table"));
    oleexel->setItemPrototype(new SheetCell);
    Form_Load();
    // The keys start in the table, not in the period's minutes.
    oleexel->setFocus();
    escGoesBack(this, mnuback);
}

bool fexeltbl::eventFilter(QObject* watched, QEvent* event) {
    // Only a pick from the list opens a table, never Enter in the edit field.
    if (watched == cmbexel->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void fexeltbl::Form_Load() {
    SizeTableForm();
    setWindowState(windowState() | Qt::WindowMaximized);
    showRows({});
    Trapped("1210:2", trap::message(), [&]() -> int16_t {
        // No blank table, or an empty one, is the empty grid it stands for: nothing to say,
        // nothing to make. One that can't be read as a table is said with its cause.
        const TableFile blank = ReadTableFile(QLatin1String(kBlankTable));
        if (blank.result == TableFile::Result::Missing || blank.result == TableFile::Result::Empty) return 0;
        if (blank.result != TableFile::Result::Read) fail(TableFileMessage(blank, QLatin1String(kBlankTable)));
        showRows(blank.rows);
        return 0;
    });
}

void fexeltbl::SizeTableForm() {
    Trapped("1210:1", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const TableFormLayout L =
            LayoutTableForm(sm, screenTwips(), cd->sizes(), cmbexel->sizeHint().height() * kTwipsPerPixel);
        placeTwips(this, L.window);
        placeTwips(cd->lblremtime, L.countdown.lblremtime);
        placeTwips(cd->txtorv, L.countdown.txtorv);
        placeTwips(cd->lblmin, L.countdown.lblmin);
        placeTwips(cmbexel, L.cmbexel);
        placeTwips(oleexel, L.oleexel);
        return 0;
    });
}

void fexeltbl::showRows(const TableRows& rows) {
    qsizetype columns = 0;
    for (const QStringList& r : rows) columns = std::max(columns, r.size());
    oleexel->clear();
    oleexel->setRowCount(int(std::max<qsizetype>(rows.size(), kMinRows)));
    oleexel->setColumnCount(int(std::max<qsizetype>(columns, kMinColumns)));
    QStringList letters;
    for (int c = 0; c < oleexel->columnCount(); ++c) letters << columnName(c);
    oleexel->setHorizontalHeaderLabels(letters);
    // Every cell, the empty ones too, so that each has its name.
    for (int r = 0; r < oleexel->rowCount(); ++r)
        for (int c = 0; c < oleexel->columnCount(); ++c)
            oleexel->setItem(r, c, new SheetCell(r < rows.size() && c < rows[r].size() ? rows[r][c] : QString()));
}

int16_t fexeltbl::OpenTableFile(const QString& path, QString* why) {
    return Trapped("1210:3", trap::silent(), [&]() -> int16_t {
        const TableFile table = ReadTableFile(path);
        if (table.result != TableFile::Result::Read) {
            if (why) *why = TableFileMessage(table, trimBlanks(path));
            fail();
        }
        showRows(table.rows);
        return 0;
    });
}

void fexeltbl::cmbexel_Click() {
    const QString name = trimBlanks(cmbexel->currentText());
    QString why = QStringLiteral("File Not Found ( ") + name + QStringLiteral(" )");
    if (OpenTableFile(name, &why) != 0) say(why);
}

void fexeltbl::mnuback_Click() { Forms::unload(this); }
