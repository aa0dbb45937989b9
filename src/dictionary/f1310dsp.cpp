/*
 * Displays a listing page by page from a DataViewerModel, which holds the title, the current
 * page's text and the page size. The arrows and the PageSize menu act on the model, and its
 * changed signal brings the new text to the widgets through showModel. FontSize affects only the
 * page's font and leaves the model alone. A shared count-down and a timer that polls the model's
 * close request can both unload the window. The stored pages are removed when the viewer goes.
 */
#include "f1310dsp.h"

#include "dictionary/mdatapages.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QScrollBar>
#include <QShortcut>
#include <QMenuBar>
#include <QSignalBlocker>

using namespace plat;

namespace {
// Blue sits in the high byte and red in the low one, so 0xFFFF00 is cyan and 0xC00000 a dark blue.
constexpr int32_t kDspCyan = 0xFFFF00, kDspWhite = 0xFFFFFF, kDarkBlue = 0xC00000;

QFont pageFont(double points) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

// A lines item's caption as the page size.
int32_t linesOf(const QString& item) { return toInt32(Val(item)).value_or(0); }
} // namespace

f1310dsp::f1310dsp() {
    setObjectName(QStringLiteral("f1310dsp"));
    setWindowTitle(QStringLiteral("DATA"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    Forms::keepWithOpener(this, Forms::KeptWith::OwnWindow);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(this, kDspCyan);

    txttitle = new QLineEdit(body);
    txttitle->setObjectName(QStringLiteral("txttitle"));
    txttitle->setAlignment(Qt::AlignCenter);
    txttitle->setReadOnly(true);
    txtmsg = new plat::TextArea(body);
    txtmsg->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the page"));
    txtmsg->horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the page sideways"));
    txtmsg->setObjectName(QStringLiteral("txtmsg"));
    txtmsg->setReadOnly(true);
    // Without wrapping, each line of the listing stays one line on screen, and long ones are
    // reached by scrolling sideways.
    txtmsg->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtmsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtmsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QWidget* w : {static_cast<QWidget*>(txttitle), static_cast<QWidget*>(txtmsg)}) {
        setForeColor(w, kDarkBlue);
        setBackColor(w, kDspWhite);
    }
    picuarrow = new ClickLabel(body);
    picuarrow->setObjectName(QStringLiteral("picuarrow"));
    picuarrow->setToolTip(QStringLiteral("Previous"));
    picdarrow = new ClickLabel(body);
    picdarrow->setObjectName(QStringLiteral("picdarrow"));
    picdarrow->setToolTip(QStringLiteral("Next"));
    for (ClickLabel* a : {picuarrow, picdarrow}) a->setCursor(Qt::PointingHandCursor);
    // The title, the listing and the arrows show no caption of their own.
    txttitle->setAccessibleName(QStringLiteral("Title"));
    txtmsg->setAccessibleName(QStringLiteral("Data"));
    picuarrow->setAccessibleName(QStringLiteral("Previous page"));
    picdarrow->setAccessibleName(QStringLiteral("Next page"));
    // The arrows are the only way to the other pages: keys reach them as buttons, their frame
    // showing only while one has the focus.
    for (ClickLabel* a : {picuarrow, picdarrow}) {
        a->setPressable(true);
        a->setFrameShape(QFrame::Box);
        a->setLineWidth(0);
    }
    txtorv = plat::hiddenBox(body, QStringLiteral("txtorv"));

    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->setObjectName(QStringLiteral("mnumenu"));
    mnuback = menu->addAction(QStringLiteral("&Back"));
    mnuback->setObjectName(QStringLiteral("mnuback"));
    QMenu* fonts = menuBar()->addMenu(QStringLiteral("&FontSize"));
    fonts->setObjectName(QStringLiteral("mnufont"));
    // mnufs_Click takes the size from the last two characters of the caption, so each one must end
    // in a two-digit number.
    const char* sizes[] = {"&12", "&16", "&18", "&20", "&30", "&40", "&50"};
    for (int k = 1; k <= 7; ++k) {
        mnufs[size_t(k)] = fonts->addAction(QLatin1String(sizes[k - 1]));
        mnufs[size_t(k)]->setObjectName(controlName("mnufs", k));
        connect(mnufs[size_t(k)], &QAction::triggered, this, [this, k] { mnufs_Click(k); });
    }
    QMenu* pages = menuBar()->addMenu(QStringLiteral("&PageSize"));
    pages->setObjectName(QStringLiteral("mnupage"));
    // linesOf parses the whole caption as a number, so these carry no & mark, unlike the font
    // sizes.
    const char* lines[] = {"5", "10", "15", "20", "50", "100", "150", "200"};
    for (int k = 1; k <= 8; ++k) {
        mnulines[size_t(k)] = pages->addAction(QLatin1String(lines[k - 1]));
        mnulines[size_t(k)]->setObjectName(controlName("mnulines", k));
        mnulines[size_t(k)]->setCheckable(true);
        connect(mnulines[size_t(k)], &QAction::triggered, this, [this, k] { mnulines_Click(k); });
    }
    QMenu* countdown = menuBar()->addMenu(QStringLiteral("&CountDown"));
    countdown->setObjectName(QStringLiteral("mnucountdown"));
    mnucdown[1] = countdown->addAction(QStringLiteral("&On"));
    mnucdown[2] = countdown->addAction(QStringLiteral("&Off"));
    for (int k = 1; k <= 2; ++k) {
        mnucdown[size_t(k)]->setObjectName(controlName("mnucdown", k));
        connect(mnucdown[size_t(k)], &QAction::triggered, this, [this, k] { mnucdown_Click(k); });
    }

    Timer1 = new QTimer(this);
    // The close request is polled, so up to nine seconds may pass before the window reacts to it.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(9000);
    // The period count-down the viewers share; its minutes come from the opener.
    m_countdown = new PeriodCountdown(false, this);
    // This points at a timer inside m_countdown, not at one of the form's own; it must not be
    // deleted separately.
    Timerorv = &m_countdown->Timerorv;
    Timerorv->setObjectName(QStringLiteral("Timerorv"));
    connect(mnuback, &QAction::triggered, this, &f1310dsp::mnuback_Click);
    // Esc is Back.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &f1310dsp::mnuback_Click);
    connect(picdarrow, &ClickLabel::clicked, this, &f1310dsp::picdarrow_Click);
    connect(picuarrow, &ClickLabel::clicked, this, &f1310dsp::picuarrow_Click);
    connect(Timer1, &QTimer::timeout, this, &f1310dsp::Timer1_Timer);
    connect(m_countdown, &PeriodCountdown::changed, this, &f1310dsp::showCountdown);
    connect(m_countdown, &PeriodCountdown::unloadRequested, this, [this] { Forms::unload(this); });
    connect(&m_model, &DataViewerModel::changed, this, &f1310dsp::showModel);
    // Comes last because it places the widgets, checks a menu item and starts the timers made
    // above.
    Form_Load();
}

// However the viewer goes (Back, its title bar, a close request, the suite's end), its pages go too.
f1310dsp::~f1310dsp() { KillDataPages(m_model); }

void f1310dsp::Form_Load() {
    Trapped("1310:01", trap::message(), [&]() -> int16_t {
        // The arrangement has a trap of its own whose result is not looked at, so a failure there
        // is handled apart from the fonts, page size and timers set below.
        Trapped("1310:21", trap::message(), [&]() -> int16_t {
            ScreenMetrics sm;
            GetScreenMetrics(sm);
            const DataFormLayout L = LayoutDataForm(sm, screenTwips());
            placeTwips(this, L.window);
            placeTwips(txttitle, L.txttitle);
            placeTwips(txtmsg, L.txtmsg);
            placeTwips(picuarrow, L.picuarrow);
            placeTwips(picdarrow, L.picdarrow);
            const QSize arrow = toPixels({0, 0, DataFormLayout::kArrowWidth, DataFormLayout::kArrowHeight}).size();
            picuarrow->setPixmap(ArrowPicture(ArrowDirection::Up, arrow));
            picdarrow->setPixmap(ArrowPicture(ArrowDirection::Down, arrow));
            return 0;
        });
        txttitle->setFont(pageFont(36));
        txtmsg->setFont(pageFont(12));
        setWindowState(Qt::WindowMaximized);
        for (int k = 1; k <= 8; ++k) mnulines[size_t(k)]->setChecked(false);
        // The first item gives the starting page size, 5 lines. It is written straight into the
        // model here; later choices go through ChangeDataPageSize.
        m_model.maxLines = linesOf(mnulines[1]->text());
        mnulines[1]->setChecked(true);
        m_countdown->startPeriod(m_countdown->txtorv(), false);
        showCountdown();
        Timer1->start();
        showModel();
        return 0;
    });
}

void f1310dsp::showModel() {
    if (txttitle->text() != m_model.txttitle) txttitle->setText(m_model.txttitle);
    if (txtmsg->toPlainText() != m_model.txtmsg) {
        QString shown = m_model.txtmsg;
        // The editor gets single line feeds. The replacement is made on a copy, so the model's
        // text keeps its own line ends.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        txtmsg->setPlainText(shown);
    }
}

// The arrows change only the model; the widgets follow through the changed signal connected in the
// constructor.
void f1310dsp::picdarrow_Click() { NextDataPage(m_model); }
void f1310dsp::picuarrow_Click() { PreviousDataPage(m_model); }

// The destructor calls KillDataPages on the same model again, so that function has to bear being
// run twice.
void f1310dsp::mnuback_Click() {
    KillDataPages(m_model);
    Forms::unload(this);
}

void f1310dsp::mnufs_Click(int index) {
    Trapped("1310:02", trap::message(), [&]() -> int16_t {
        // The caption "&16" gives "16" and so 16 points. A caption without a usable number gives 0
        // and ends in fail, since a font needs a size above zero.
        const double size = Val(rightStr(mnufs[size_t(index)]->text(), 2));
        if (size <= 0) fail();
        // Working on a copy of the current font keeps the family, bold and italic, and changes the
        // size alone. The title stays at its 36 points.
        QFont f = txtmsg->font();
        f.setPointSizeF(size);
        txtmsg->setFont(f);
        return 0;
    });
}

// The items form no exclusive group, so the marks are kept to one by hand. Choosing the item
// already checked makes Qt uncheck it first, and setting it again here restores it. setChecked
// does not send triggered, so the handler does not run again. Item 4, "20", asks for pages of 20
// lines.
void f1310dsp::mnulines_Click(int index) {
    for (int k = 1; k <= 8; ++k) mnulines[size_t(k)]->setChecked(false);
    mnulines[size_t(index)]->setChecked(true);
    ChangeDataPageSize(m_model, linesOf(mnulines[size_t(index)]->text()));
}

void f1310dsp::mnucdown_Click(int index) { m_countdown->mnucdown_Click(int16_t(index)); }

// Replaces the period Form_Load began with the count-down's own text, so an opener calls this
// after constructing the form.
void f1310dsp::startPeriod(const QString& minutes) { m_countdown->startPeriod(minutes, false); }

void f1310dsp::showCountdown() {
    m_model.txtorv = m_countdown->txtorv();
    txtorv->setText(m_model.txtorv);
    // With no colour given, the box keeps the one it had. fromRgb reads red from the higher byte,
    // the reverse of the constants at the top.
    if (const auto back = m_countdown->txtorvBack()) setBackColor(txtorv, QColor::fromRgb(*back));
}

void f1310dsp::Timer1_Timer() {
    Trapped("1310:03", trap::message(), [&]() -> int16_t {
        if (!m_model.closeAsked) return 0;
        // Stopped before the unload so that no further tick asks for it again while the form is
        // going.
        Timer1->stop();
        Forms::unload(this);
        return 0;
    });
}
