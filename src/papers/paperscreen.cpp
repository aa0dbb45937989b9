#include "paperscreen.h"

#include "formats/formatwidgets.h"
#include "formats/mtitles.h"
#include "m0905qpa.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "platform/ui/printer.h"
#include "platform/ui/textarea.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/appcontext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QWheelEvent>

using namespace plat;

namespace {
const QColor kCyan(0, 255, 255), kBlue(0, 0, 255), kWhite(255, 255, 255);
const char* const kScreenLabels[20] = {"Class:",      "Subject:",     "Marks:",      "Duration:",         "Date:Staring Time:",
                                 "",            "",             "",            "",                  "",
                                 "Pupil Name:", "Roll Number:", "Exam Name:",  "Invigilator Name:", "Invigilator Signature:",
                                 "",            "",             "",            "",                  ""};
const char* const kChoices[4] = {"Title", "Pupil Info.", "Instuctions", "Paper"};
} // namespace

PaperScreen::PaperScreen(AppContext& ctx, const QString& name, const QString& caption, int formNo) : m_ctx(ctx), m_formNo(formNo) {
    setObjectName(name);
    setWindowTitle(caption);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);
    setBackColor(body, kCyan);
    body->installEventFilter(this);
}

QLineEdit* PaperScreen::hiddenBox(const QString& name, const QString& text) {
    auto* b = new QLineEdit(text, body);
    b->setObjectName(name);
    b->hide();
    return b;
}

void PaperScreen::build() {
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(QString::fromLatin1(kChoices[i]), body);
        c->setObjectName(controlName("chkprint", i));
        c->setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
        setBackColor(c, kCyan);
        chkprint[size_t(i)] = c;
    }
    for (int i = 0; i < 20; ++i) {
        auto* t = new QLineEdit(QString::fromLatin1(kScreenLabels[i]), body);
        t->setObjectName(controlName("txthdr", i));
        fmtui::setFontName(t, QStringLiteral("Times New Roman"));
        fmtui::setFontSize(t, i == 18 ? 9.75 : 12);
        t->setMaxLength(i == 16 && m_formNo == TitleBoxes::kQuestionPaper ? 25 : 100);
        setBackColor(t, kWhite);
        setForeColor(t, kBlue);
        txthdr[size_t(i)] = t;
    }
    // The pupil boxes are read out by their design captions: a caption box as that caption's
    // heading, the box beside it as the caption itself, whatever either is edited to.
    for (int c = 0; c < 4; c += 2)
        for (int r = 0; r < 5; ++r) {
            const QString caption = QString::fromLatin1(kScreenLabels[5 * c + r]);
            nameAfter(txthdr[size_t(5 * c + r)], caption);
            txthdr[size_t(5 * c + r)]->setAccessibleName(txthdr[size_t(5 * c + r)]->accessibleName() + QStringLiteral(" heading"));
            nameAfter(txthdr[size_t(5 * (c + 1) + r)], caption);
        }
    txt1 = new plat::TextArea(body);
    txt1->setObjectName(QStringLiteral("txt1"));
    txt1->setTabChangesFocus(true);
    fmtui::setFontName(txt1, QStringLiteral("Times New Roman"));
    fmtui::setFontSize(txt1, 9.75);
    setForeColor(txt1, kBlue);
    nameAfter(txt1, QString::fromLatin1(kChoices[3]));
    vsc = new QScrollBar(Qt::Vertical, body);
    vsc->setObjectName(QStringLiteral("vsc"));
    vsc->setRange(0, 32000);
    vsc->setSingleStep(600);
    vsc->setPageStep(2000);
    connect(vsc, &QScrollBar::valueChanged, this, &PaperScreen::vsc_Change);
    // A text typed past the limit is cut as one written by code is.
    connect(txt1, &QPlainTextEdit::textChanged, this, [this] {
        if (txt1->document()->characterCount() - 1 > kPaperTextLength) setPaperText(txt1->toPlainText());
    });
}

void PaperScreen::setPaperText(const QString& text) {
    // The box shows line breaks as they are typed; CR LF is what the routines read back.
    QString shown = text.left(kPaperTextLength);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (txt1->toPlainText() != shown) txt1->setPlainText(shown);
}

PaperPrintSource PaperScreen::printSource() const {
    PaperPrintSource s;
    s.title = titleBox()->toPlainText();
    for (size_t i = 0; i < 4; ++i) s.chkprint[i] = chkprint[i]->isChecked();
    for (size_t i = 0; i < 20; ++i) s.txthdr[i] = txthdr[i]->text();
    return s;
}

void PaperScreen::placeWindow(const TwipsRect& r) {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : static_cast<QWidget*>(this);
    frame->setWindowState(Qt::WindowNoState);
    placeTwips(frame, r);
}

void PaperScreen::layOut(bool window) {
    const PaperLayout l = layoutFor(vsc->value());
    if (window) {
        placeWindow(l.window);
        placeTwips(vsc, l.vsc);
        vsc->setMaximum(l.vscMax);
    }
    placeTwips(titleBox(), l.title);
    for (size_t i = 0; i < 4; ++i) placeTwips(chkprint[i], l.chkprint[i]);
    for (size_t i = 0; i < 20; ++i) placeTwips(txthdr[i], l.txthdr[i]);
    placeTwips(txt1, l.txt1);
    placeOwn(l);
    vsc->raise();
}

void PaperScreen::keepScrollBarInside() {
    const QRect area = body->rect();
    if (area.isEmpty()) return;
    QRect g = vsc->geometry();
    if (g.right() > area.right()) g.moveRight(area.right());
    if (g.bottom() > area.bottom()) g.setBottom(area.bottom());
    if (g == vsc->geometry()) return;
    vsc->setGeometry(g);
    vsc->raise();
}

void PaperScreen::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (!m_loaded || body->width() <= 0) return;
    m_fitWidth = body->width() * kTwipsPerPixel;
    layOut(false);
    // From the layout's place each time, so a small first size does not keep the bar small.
    placeTwips(vsc, layoutFor(vsc->value()).vsc);
    keepScrollBarInside();
}

ScreenMetrics PaperScreen::metrics() const {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    if (m_fitWidth > 0 && m_fitWidth < sm.Width) {
        sm.Width = roundToInt32(m_fitWidth);
        sm.WidthUnit = roundToInt32(sm.Width / 200.0);
    }
    return sm;
}

bool PaperScreen::eventFilter(QObject* watched, QEvent* e) {
    if (watched == body && e->type() == QEvent::Wheel) {
        const int notches = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
        if (notches != 0) {
            vsc->setValue(vsc->value() - notches * 3 * vsc->singleStep());
            e->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void PaperScreen::vsc_Change() {
    Trapped(m_formNo == TitleBoxes::kQuestionPaper ? "905:05" : "906:04", trap::message(), [&]() -> int16_t {
        layOut(false);
        return 0;
    });
}

void PaperScreen::load(const char* locationCode, const FormTable& forms, const FileAidTable& aid) {
    Trapped(locationCode, trap::message(), [&]() -> int16_t {
        layOut(true);
        FormatRecord r;
        int32_t formNo = m_formNo;
        LoadTitle(forms, aid, formNo, r);
        for (QCheckBox* c : chkprint) c->setChecked(true);
        return 0;
    });
    m_loaded = true;
}

void PaperScreen::mnuback_Click() {
    if (!leaveEdits() || !unloadOther() || !Forms::unload(this)) return;
    // Both go, so the one return is to the window that opened them.
    AppContext& ctx = m_ctx;
    const int32_t other = m_formNo == TitleBoxes::kQuestionPaper ? TitleBoxes::kAnswerPaper : TitleBoxes::kQuestionPaper;
    ctx.setOpener(other, 0);
    ctx.requestReturn(m_formNo);
}

void PaperScreen::closeEvent(QCloseEvent* e) {
    if (!mayLeave()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void PaperScreen::printForm() {
    Trapped("905:28", trap::silent(), [&]() -> int16_t {
        std::unique_ptr<QPrinter> p = printer().choose(windowTitle());
        if (!p) return 0;
        printImage(*p, grab().toImage(), 100);
        return 0;
    });
}
