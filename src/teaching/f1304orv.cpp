#include "f1304orv.h"

#include "f1311orj.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "platform/quietboxes.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/forms.h"
#include "platform/ui/keepkeys.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"

#include <algorithm>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QtMath>

using namespace plat;

// --- layout ----------------------------------------------------------------------------

namespace {
// n tenths of v, without the binary fraction of n / 10 (1.4 x 360 is 504).
double tenths(int n, double v) { return n * v / 10; }
} // namespace

TeachLayout LayoutTeachWindow(const ScreenMetrics& sm, const QSizeF& screen, double c) {
    TeachLayout l;
    const double hu = sm.HeightUnit, wu = sm.WidthUnit;
    l.window = {(screen.width() - sm.Width) / 2.0, (screen.height() - sm.Height) / 3.0, sm.Width, sm.Height};
    l.cmbslots = {12 * wu, 2 * wu, 26 * wu, c};
    l.cmbatime = {l.cmbslots.left + l.cmbslots.width + 2 * wu, l.cmbslots.top, l.cmbslots.width, c};
    double y = roundHalfEven(l.cmbslots.top + tenths(13, c));
    plat::TwipsRect* combos[3] = {&l.cmbclass, &l.cmbmode, &l.cmbdno};
    // The captions end where designed and start earlier where their text needs it.
    const double caption = std::max(l.cmbslots.width, TeachLayout::kCaptionWidth);
    for (int i = 0; i < 3; ++i) {
        l.lbl[size_t(i)] = {l.cmbslots.left + l.cmbslots.width - caption, y, caption, c};
        *combos[i] = {l.cmbatime.left, y, l.cmbatime.width, c};
        y = roundHalfEven(y + tenths(13, c));
    }
    const plat::TwipsRect& last = l.lbl[2];
    l.imgpic = {l.cmbslots.left, last.top + tenths(15, last.height) + 4 * hu, 6 * l.cmbslots.width, 38 * hu};
    auto& t = l.txt;
    t[0] = {l.cmbdno.left + l.cmbdno.width + 10 * wu, 2 * wu, 91 * wu, tenths(28, c)};
    t[1] = {t[0].left, 15 * wu, 56 * wu, tenths(14, c)};
    t[2] = {t[1].left + t[1].width + hu, 15 * wu, 34 * wu, tenths(14, c)};
    const double half = l.imgpic.width / 2 - 4 * wu;
    t[3] = {l.cmbslots.left, l.imgpic.top + l.imgpic.height + 3 * hu, half, tenths(15, c)};
    t[4] = {t[3].left + t[3].width + 8 * wu, t[3].top, half, tenths(15, c)};
    t[5] = {t[3].left, t[4].top + t[4].height + hu, half, 2 * t[4].height};
    t[6] = {t[4].left, t[4].top + t[4].height + hu, half, 2 * t[4].height};
    l.notice = {t[5].left, t[5].top + t[5].height + hu, t[6].left + t[6].width - t[5].left, tenths(15, c)};
    return l;
}

// --- the screen -------------------------------------------------------------------------

namespace {
constexpr int32_t kGreen = 0x00C0FFC0, kNavy = 0x00800000, kWhite = 0x00FFFFFF, kRed = 0x000000FF,
                  kDarkGreen = 0x00008000, kCyan = 0x00FFFF00, kBlue = 0x00FF0000;
const char* const kModes[] = {"Auto", "Custom"};
const char* const kHaveAGoodDay = "Have A Good Day";
const char* const kDemandPeriod = "Demand Period";
constexpr int32_t kBooksFormNo = 1205;  // the e-books form

constexpr double kClockPoints = 14.25;

// A clock line in its design face when it fits its box, else in a smaller one, so that it
// is read whole.
void showWhole(QLineEdit* box, const QString& text) {
    QFont f = box->font();
    f.setPointSizeF(kClockPoints);
    const int room = box->width() - 12;
    while (f.pointSizeF() > 7 && QFontMetrics(f).horizontalAdvance(text) > room) f.setPointSizeF(f.pointSizeF() - 0.5);
    box->setFont(f);
    box->setText(text);
    box->setCursorPosition(0);
}

QComboBox* orvCombo(QWidget* parent, const char* name, ComboKind kind, const QString& tip = {}) {
    QComboBox* c = makeCombo(parent, QLatin1String(name), kind, tip);
    c->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    setBackColor(c, kWhite);
    setForeColor(c, kNavy);
    return c;
}

QLineEdit* box(QWidget* parent, int index, const QString& text, int32_t fore, double points, bool italic = false) {
    QLineEdit* t = textBox(parent, controlName("txt", index), text);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(true);
    f.setItalic(italic);
    t->setFont(f);
    setForeColor(t, fore);
    setBackColor(t, kWhite);
    return t;
}

// The screen's own picture until a configured one is loaded: a clock face over the day's band.
QPixmap builtInPicture() {
    QPixmap pm(780, 270);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, QColor(0, 96, 128));
    g.setColorAt(1, QColor(0, 160, 140));
    p.fillRect(pm.rect(), g);
    const QPointF centre(150, 135);
    const double r = 105;
    p.setPen(QPen(Qt::white, 6));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(centre, r, r);
    for (int h = 0; h < 12; ++h) {
        const double a = qDegreesToRadians(h * 30.0);
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * (r - 18), centre + dir * (r - 6));
    }
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -70));
    p.drawLine(centre, centre + QPointF(55, 20));
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Times New Roman"), 54, QFont::Bold);
    title.setItalic(true);
    p.setFont(title);
    p.drawText(QRectF(290, 30, 480, 130), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TAVRIN"));
    p.setFont(QFont(QStringLiteral("Times New Roman"), 18));
    p.drawText(QRectF(294, 160, 480, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("a class's day, period by period"));
    return pm;
}
} // namespace

f1304orv::f1304orv(AppContext& ctx) : m_ctx(ctx) {
    setObjectName(QStringLiteral("f1304orv"));
    setWindowTitle(QStringLiteral("TAVRIN"));
    setBackColor(this, kGreen);
    body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    setCentralWidget(body);

    const char* captions[] = {"Enter  Tavrin   Class :", "Select Mode of Date   :", "Enter Tavrin Date     :"};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = makeLabel(body, controlName("lbl", i), QLatin1String(captions[i]));
        l->setFont(QFont(QStringLiteral("Times New Roman"), 12));
        setForeColor(l, kNavy);
        lbl[size_t(i)] = l;
    }
    cmbclass = orvCombo(body, "cmbclass", ComboKind::List);
    cmbmode = orvCombo(body, "cmbmode", ComboKind::List);
    cmbdno = orvCombo(body, "cmbdno", ComboKind::List, QStringLiteral("Date:DD-MM"));
    cmbslots = orvCombo(body, "cmbslots", ComboKind::List, QStringLiteral("Time Table"));
    cmbatime = orvCombo(body, "cmbatime", ComboKind::Editable, QString::fromLatin1(kDemandPeriod));
    // What a screen reader says for the lists beside their labels.
    cmbclass->setAccessibleName(QStringLiteral("Tavrin Class"));
    cmbmode->setAccessibleName(QStringLiteral("Mode of Date"));
    cmbdno->setAccessibleName(QStringLiteral("Tavrin Date"));
    cmbslots->setAccessibleName(QStringLiteral("Time Table"));
    cmbatime->setAccessibleName(QString::fromLatin1(kDemandPeriod));

    txt[0] = box(body, 0, QStringLiteral(" TAVRIN"), kRed, 20.25);
    setBackColor(txt[0], kCyan);
    txt[0]->installEventFilter(this);
    txt[1] = box(body, 1, QStringLiteral("Today:"), kRed, kClockPoints);
    txt[2] = box(body, 2, QStringLiteral("00:00"), kRed, kClockPoints);
    txt[3] = box(body, 3, QStringLiteral("TIME OF CURRENT TOPIC "), kRed, 14.25, true);
    txt[4] = box(body, 4, QStringLiteral("TIME OF NEXT TOPIC "), kDarkGreen, 14.25, true);
    txt[5] = box(body, 5, QStringLiteral("00:00AM"), kRed, 36);
    txt[6] = box(body, 6, QStringLiteral("00:00AM"), kDarkGreen, 36);
    for (int i = 1; i < 7; ++i) txt[size_t(i)]->installEventFilter(this);
    const char* names[7] = {"Tavrin", "Today", "Current time", "Time of current topic", "Time of next topic",
                            "Current topic time", "Next topic time"};
    for (int i = 0; i < 7; ++i) txt[size_t(i)]->setAccessibleName(QLatin1String(names[i]));
    txtnotice = textBox(body, QStringLiteral("txtnotice"), QString());
    txtnotice->setReadOnly(true);
    QFont notice(QStringLiteral("Times New Roman"));
    notice.setPointSizeF(kClockPoints);
    notice.setBold(true);
    txtnotice->setFont(notice);
    setForeColor(txtnotice, kRed);
    setBackColor(txtnotice, kWhite);
    txtnotice->setAccessibleName(QStringLiteral("Period notice"));
    txtnotice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtnotice->setToolTip(QStringLiteral("Click to clear once read"));
    txtnotice->installEventFilter(this);
    txtnotice->hide();

    imgpic = new QLabel(body);
    imgpic->setObjectName(QStringLiteral("imgpic"));
    imgpic->setFrameShape(QFrame::Box);
    imgpic->setAlignment(Qt::AlignCenter);
    imgpic->setScaledContents(true);
    imgpic->setPixmap(builtInPicture());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    Timercolor = new QTimer(this);
    Timercolor->setObjectName(QStringLiteral("Timercolor"));
    Timercolor->setInterval(100);

    mnufile = menuBar()->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnuopen = menuAction(mnufile, QStringLiteral("mnuopen"), QStringLiteral("&Open Tavrin File"));
    mnuopenbook = menuAction(mnufile, QStringLiteral("mnuopenbook"), QStringLiteral("O&penBook"));
    mnuback = menuAction(mnufile, QStringLiteral("mnuback"), QStringLiteral("&Back"));
    mnuexit = menuAction(mnufile, QStringLiteral("mnuexit"), QStringLiteral("&Exit"));
    mnuformat = menuBar()->addMenu(QStringLiteral("&Format"));
    mnuformat->setObjectName(QStringLiteral("mnuformat"));
    mnuformat->menuAction()->setVisible(false);
    mnupicture = menuAction(mnuformat, QStringLiteral("mnupicture"), QStringLiteral("&Picture"));
    mnutavrin1 = menuBar()->addMenu(QStringLiteral("&Tavrin"));
    mnutavrin1->setObjectName(QStringLiteral("mnutavrin1"));
    const char* runItems[] = {"&Start", "&Pause", "&Stop"};
    for (int i = 1; i <= 3; ++i) {
        mnutavrin[size_t(i)] = menuAction(mnutavrin1, controlName("mnutavrin", i), QLatin1String(runItems[i - 1]));
        mnutavrin[size_t(i)]->setCheckable(true);
        // The check marks are the handler's to set, not the click's.
        connect(mnutavrin[size_t(i)], &QAction::triggered, this, [this, i](bool checked) {
            mnutavrin[size_t(i)]->setChecked(!checked);
            mnutavrin_Click(i);
        });
    }
    mnutime = menuBar()->addMenu(QStringLiteral("&Demand"));
    mnutime->setObjectName(QStringLiteral("mnutime"));
    mnustime[1] = menuAction(mnutime, controlName("mnustime", 1), QStringLiteral("&Set Period Time"));
    connect(mnustime[1], &QAction::triggered, this, [this] { mnustime_Click(1); });
    mnunoticeb1 = menuBar()->addMenu(QStringLiteral("&NoticeBoard"));
    mnunoticeb1->setObjectName(QStringLiteral("mnunoticeb1"));
    for (int i = 1; i <= 5; ++i) {
        mnunoticeb[size_t(i)] =
            menuAction(mnunoticeb1, controlName("mnunoticeb", i), QLatin1String(NoticeBoardItem(i).caption));
        connect(mnunoticeb[size_t(i)], &QAction::triggered, this, [this, i] { mnunoticeb_Click(i); });
    }
    mnuwebsites = menuAction(menuBar(), QStringLiteral("mnuwebsites"), QStringLiteral("&Websites"));
    mnuwebsites->setVisible(false);
    mnuhelp = menuAction(menuBar(), QStringLiteral("mnuhelp"), QStringLiteral("&Help"));
    mnuhelp->setVisible(false);

    // A class, a mode, a date or a period changes or starts the day, or demands the period, when
    // chosen, not while the arrow keys pass over it.
    onChosen(cmbclass, [this] { cmbclass_Click(); });
    onChosen(cmbmode, [this] { cmbmode_Click(); });
    onChosen(cmbdno, [this] { cmbdno_Click(); });
    onChosen(cmbslots, [this] { cmbslots_Click(); });
    connect(mnuopen, &QAction::triggered, this, &f1304orv::mnuopen_Click);
    connect(mnuopenbook, &QAction::triggered, this, &f1304orv::mnuopenbook_Click);
    connect(mnuback, &QAction::triggered, this, &f1304orv::mnuback_Click);
    connect(mnuexit, &QAction::triggered, this, &f1304orv::mnuexit_Click);
    connect(mnupicture, &QAction::triggered, this, &f1304orv::mnupicture_Click);
    connect(Timer1, &QTimer::timeout, this, &f1304orv::Timer1_Timer);
    connect(Timercolor, &QTimer::timeout, this, &f1304orv::Timercolor_Timer);

    Form_Load();
}

f1304orv::~f1304orv() = default;

bool f1304orv::pictureStretched() const { return imgpic->hasScaledContents(); }

void f1304orv::layOut() {
    ScreenMetrics sm;
    GetScreenMetrics(sm);
    const double c = cmbslots->sizeHint().height() * kTwipsPerPixel;
    const TeachLayout l = LayoutTeachWindow(sm, screenTwips(), c);
    placeTwips(this, l.window);
    const std::pair<QWidget*, plat::TwipsRect> places[] = {
        {cmbslots, l.cmbslots}, {cmbatime, l.cmbatime}, {cmbclass, l.cmbclass}, {cmbmode, l.cmbmode},
        {cmbdno, l.cmbdno},     {imgpic, l.imgpic}};
    for (const auto& [w, r] : places) placeTwips(w, r);
    for (int i = 0; i < 3; ++i) placeTwips(lbl[size_t(i)], l.lbl[size_t(i)]);
    for (int i = 0; i < 7; ++i) placeTwips(txt[size_t(i)], l.txt[size_t(i)]);
    placeTwips(txtnotice, l.notice);
}

void f1304orv::Form_Load() {
    Trapped("1304:03", trap::silent(), [&]() -> int16_t {
        Trapped("1304:22", trap::message(), [&]() -> int16_t {
            layOut();
            return 0;
        });
        setWindowState(windowState() | Qt::WindowMaximized);
        showWhole(txt[1], QStringLiteral("TodayStartingTime: ") + trimBlanks(DateTimeField(now())));
        showCurrentTime();
        LoadTeachClassCombo(m_ctx.fileList(), m_ctx.fileAidTable(), [this](const QString& item) { cmbclass->addItem(item); });
        cmbclass->setCurrentIndex(-1);
        for (const char* m : kModes) cmbmode->addItem(QLatin1String(m));
        cmbmode->setCurrentIndex(-1);
        cmbdno->clear();
        for (int day = 1; day <= DayRecord::kDays; ++day) {
            QString date;
            DayToDate(day, date);
            cmbdno->addItem(trimBlanks(date));
        }
        cmbdno->setCurrentIndex(-1);
        m_run.setDayNo(TodayDayNo());
        Timercolor->stop();
        Timer1->stop();
        cmbdno->setEnabled(false);
        cmbmode->setEnabled(false);
        cmbatime->hide();
        cmbslots->hide();
        mnutime->setEnabled(false);
        loadPicture();
        return 0;
    });
}

void f1304orv::placePicture(int16_t height, int16_t width) {
    plat::TwipsRect r = twipsOf(imgpic);
    r.height = height;
    r.width = width;
    r.left = (twipsOf(this).width - width) / 2.0;
    placeTwips(imgpic, r);
}

void f1304orv::loadPicture() {
    TeachPicture p;
    if (ReadTeachPicture(m_ctx.fileAidTable(), p, &m_pictureShown) != 0) return;
    const LibraryFile file(TeachPicturePath(p, m_ctx.foldersTable(), m_ctx.fileAidTable()));
    // What stands where the picture should be is said, and the built-in picture stays.
    if (!file.refusal().isEmpty()) say(file.refusal());
    const QPixmap pm(file.libraryPath());
    if (pm.isNull()) return;
    if (p.height > 0 && p.width > 0) placePicture(p.height, p.width);
    imgpic->setPixmap(pm);
}

void f1304orv::showCurrentTime() { showWhole(txt[2], CurrentTimeLine(now())); }

void f1304orv::showNotice() {
    txtnotice->setVisible(!m_notes.isEmpty());
    showWhole(txtnotice, m_notes.join(QStringLiteral("  |  ")));
}

// The demand list: the day's 50 start times and the end of the day.
void f1304orv::listPeriods(const DayRecord& d) {
    cmbslots->clear();
    for (int k = 1; k <= DayRecord::kPeriods; ++k) cmbslots->addItem(trimBlanks(d.slot(k).StartTime));
    cmbslots->addItem(QLatin1String(kHaveAGoodDay));
    cmbslots->setCurrentIndex(-1);
}

// The current period's start time and the next one's, as the run stands.
void f1304orv::showBoard() {
    const TeachingRun::Board b = m_run.board();
    const DayRecord& d = m_run.day();
    txt[5]->setText(b.current ? trimBlanks(d.slot(b.current).StartTime) : QString());
    txt[6]->setText(b.demanded                          ? QLatin1String(kDemandPeriod)
                    : b.next >= TeachingRun::kDayOver ? QLatin1String(kHaveAGoodDay)
                                                        : trimBlanks(d.slot(b.next).StartTime));
}

// The demand was used, or names no period: the box is emptied and hidden.
void f1304orv::clearDemand() {
    cmbatime->clear();
    cmbatime->setEditText(QString());
    cmbatime->hide();
}

void f1304orv::cmbclass_Click() {
    // Another class ends the running day: asked first while the day is still to come.
    if (!dayGivesWay(cmbclass, cmbclass->findText(m_class), DayStop::ClassChange)) return;
    m_class = cmbclass->currentText();
    // Another class's day: the next tick loads it from its first period.
    m_run.restart();
    cmbmode->setEnabled(true);
    Timercolor->stop();
    mnutime->setEnabled(false);
}

void f1304orv::cmbmode_Click() {
    if (dayGivesWay(cmbmode, m_modeInForce, DayStop::ModeChange)) takeMode();
}

void f1304orv::takeMode() {
    Trapped("1304:01", trap::message(), [&]() -> int16_t {
        const QString mode = trimBlanks(cmbmode->currentText().left(4));
        if (mode.isEmpty()) {
            say(QStringLiteral("Select Mode Of Date"));
            return 0;
        }
        m_modeInForce = cmbmode->currentIndex();
        cmbdno->setEnabled(true);
        m_run.setDayNo(TodayDayNo());
        if (mode == u"Auto") {
            m_run.setMode(TeachingRun::Mode::Auto);
            cmbdno->setCurrentIndex(TodayDayNo() - 1);
            takeDate();
        } else {
            m_run.setMode(TeachingRun::Mode::Custom);
        }
        return 0;
    });
}

void f1304orv::cmbdno_Click() {
    if (dayGivesWay(cmbdno, m_dateInForce, DayStop::DateChange)) takeDate();
}

void f1304orv::takeDate() {
    Trapped("1304:02", trap::silent(), [&]() -> int16_t {
        if (trimBlanks(cmbmode->currentText().left(4)) != u"Auto") {
            const int chosen = cmbdno->currentIndex() + 1;
            if (chosen < 1) return 0;
            m_run.setDayNo(chosen);
            if (chosen != TodayDayNo() &&
                !askYesNo(QStringLiteral("Today is not ") + trimBlanks(cmbdno->currentText()) + QStringLiteral(".") +
                          QStringLiteral(" Do you want to Continue?")))
                return 0;
        }
        m_dateInForce = cmbdno->currentIndex();
        startRun();
        return 0;
    });
}

// A run starts afresh: the day chosen now is loaded by the next tick, from its first period.
void f1304orv::startRun() {
    m_run.restart();
    m_notes.clear();
    showNotice();
    imgpic->setScaledContents(false);
    Timercolor->start();
    Timer1->start();
    cmbdno->setEnabled(false);
    cmbmode->setEnabled(false);
}

void f1304orv::cmbslots_Click() {
    const QString chosen = trimBlanks(cmbslots->currentText());
    if (chosen.isEmpty()) {
        say(QStringLiteral("Enter Period"));
        return;
    }
    cmbatime->setEnabled(true);
    cmbslots->hide();
    cmbatime->clear();
    cmbatime->addItem(chosen);
    cmbatime->setCurrentIndex(0);
    m_run.demand(cmbslots->currentIndex() + 1);
}

void f1304orv::mnutavrin_Click(int index) {
    Trapped("1304:04", trap::silent(), [&]() -> int16_t {
        QAction* a = mnutavrin.at(size_t(index));
        if (trimBlanks(m_class).isEmpty()) {
            say(QStringLiteral("Enter Tavrin Class"));
            return 0;
        }
        switch (index) {
        case 1:
            if (a->isChecked() && !askYesNo(QStringLiteral("Do You Want To Restart?"))) return 0;
            a->setChecked(true);
            // Its own question asked: today's day starts afresh, not as a choice in the mode box.
            if (m_run.mode() == TeachingRun::Mode::Auto) {
                cmbmode->setCurrentIndex(0);
                takeMode();
            }
            break;
        case 2:
            if (a->isChecked()) {
                a->setChecked(false);
                Timer1->start();
                Timercolor->start();
                cmbclass->setEnabled(true);
            } else {
                a->setChecked(true);
                Timer1->stop();
                Timercolor->stop();
                cmbclass->setEnabled(false);
            }
            break;
        case 3: {
            a->setChecked(false);
            if (!Timer1->isActive()) {
                say(QStringLiteral("Start Tavrin"));
                return 0;
            }
            Timer1->stop();
            // Closed and shown again: the screen loads afresh, its picture stretched; the notices
            // up are the new screen's.
            m_restarting = true;
            if (!Forms::unload(this)) {  // deleted later: m_ctx still holds
                m_restarting = false;
                return 0;
            }
            f1304orv* again = Forms::show<f1304orv>(m_ctx);
            again->imgpic->setScaledContents(true);
            again->m_notices = m_notices;
            break;
        }
        default: break;
        }
        return 0;
    });
}

void f1304orv::mnustime_Click(int) {
    const bool show = cmbslots->isHidden();
    cmbslots->setVisible(show);
    cmbatime->setVisible(show);
}

void f1304orv::mnunoticeb_Click(int index) {
    // A notice is the teacher's to show and to leave: its window stands over the main window, not
    // over this screen, so that the screen still comes to the front over it while it is up. The
    // class sees it before a period's window, and it goes with this screen.
    QMdiArea* area = Forms::mdiArea();
    QWidget* over = area && area->window()->isVisible() ? area->window() : this;
    const plat::PuttingUpANotice notice;
    NoticeBoardClick(m_ctx, *over, index);
    for (const QPointer<QWidget>& w : notice.shown())
        if (w && !m_notices.contains(w)) m_notices << w;
}

void f1304orv::txt_Click(int index) {
    if (index != 0) return;
    if (Timercolor->isActive()) Timercolor->stop();
    else Timercolor->start();
}

bool f1304orv::eventFilter(QObject* watched, QEvent* e) {
    // The teacher has read the day's notices: a click clears them.
    if (watched == txtnotice && e->type() == QEvent::MouseButtonRelease) {
        m_notes.clear();
        showNotice();
        return false;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 7; ++i) {
            if (watched == txt[size_t(i)]) {
                txt_Click(i);
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void f1304orv::Timer1_Timer() {
    // No tick comes while this one's box waits for an answer.
    const bool wasOn = Timer1->isActive();
    Timer1->stop();
    // What the tick would say in a box is said once in the pop-up: the user may be typing in
    // another window.
    plat::QuietBoxes quiet;
    Trapped("1304:07", trap::silent(), [&]() -> int16_t {
        if (trimBlanks(cmbdno->currentText()).isEmpty()) {
            say(QStringLiteral("Enter Date"));
            return 0;
        }
        if (!m_run.loaded()) {
            cmbslots->clear();
            m_dayFile.reset();
            DayRecord d;
            d.DayNo = int16_t(m_run.dayNo());
            QString why;
            if (OpenClassTimeTable(m_ctx.fileList(), m_class, d, &why) == 0) {
                listPeriods(d);
                mnutime->setEnabled(true);
                FileInfo fi;
                if (TimeTableFile(m_class, fi) == 0) m_dayFile = fi;
            } else {
                d = DayRecord{};
                // None of the day's periods can be presented: the screen says why, as for one.
                QString cls = m_class;
                DropLastTwo(cls);
                notPresented(QStringLiteral("the periods of %1, class %2").arg(trimBlanks(cmbdno->currentText()), trimBlanks(cls)),
                             why.isEmpty() ? QStringLiteral("the class's time table can't be read") : why);
            }
            m_run.load(d);
        } else if (m_dayFile) {
            // The day as its table stores it now: a day saved while the run goes on is followed.
            DayRecord d;
            d.DayNo = m_run.day().DayNo;
            if (ReadStoredDay(*m_dayFile, d) == 0 && m_run.follow(d)) {
                listPeriods(d);
                showBoard();
            }
        }
        using Step = TeachingRun::Step;
        const TeachingRun::Tick t = m_run.tick(now().time(), cmbatime->currentText());
        // Every tick, the day's last period run out included: the clock stays live.
        showCurrentTime();
        if (t.clearDemand) clearDemand();
        const DayRecord& d = m_run.day();
        const QString cls = m_class;
        // What the day could not do stays listed for the teacher, who is at work in another
        // window, until the teacher clears it: the next period does not take its place.
        for (int k : t.passedOver) m_notes << QStringLiteral("Passed over: ") + PeriodNote(k, d, cls) + QStringLiteral(" (its time was over before its turn)");
        showNotice();
        // The board as the day stands after every tick, not only one that presents: a run started
        // afresh shows its next period at once, the earlier ones passed over.
        showBoard();
        if (t.step == Step::DayOver) {
            // Also a day with nothing to present says so. The run goes on ticking: a period
            // saved for later today is presented at its time, and Stop still ends the run.
            txt[6]->setText(QLatin1String(kHaveAGoodDay));
            return 0;
        }
        if (t.step != Step::Present) return 0;
        const TimeTableSlot& s = d.slot(t.period);
        QuestionIndexRecord q;
        q.QNo = int16_t(s.QuestionNo);
        const qsizetype saidBefore = quiet.said().size();
        const QString note = PeriodNote(t.period, d, cls);
        // A clip that fails only once playing was not presented either; a period that ran out
        // behind a notice was never seen.
        const QPointer<f1304orv> screen(this);
        const plat::ForTheClass forTheClass(
            [screen, note](const QString& why) {
                if (screen) screen->notPresented(note, why);
            },
            [screen, note] {
                if (screen) screen->notSeen(note);
            });
        QString why;
        // A period naming no row of a list is the time table's fault, not a file's that was looked for.
        FileInfo table;
        if (m_dayFile) table = *m_dayFile;
        else TimeTableFile(cls, table);
        if (const QString none = PeriodNamesNothing(t.period, s, table.FullPath); !none.isEmpty()) {
            notPresented(note, none);
            return 0;
        }
        if (FindSlotQuestion(m_ctx, *this, SlotSelection(cls, s), q, s.MenuRow, t.seconds / 60.0, [&] { return note; }, &why) != 0) {
            // The class sees nothing: the screen says why, naming the file, until the teacher has read it.
            if (why.isEmpty())
                why = quiet.said().value(saidBefore, QStringLiteral("Question No.:%1 Cannot Be Shown").arg(s.QuestionNo));
            notPresented(note, why);
        }
        return 0;
    });
    m_tickTold.tell(quiet.said());
    if (wasOn) Timer1->start();
}

// The class saw nothing of a period: listed on the screen, and the error report says what
// failed and why, once a period.
void f1304orv::notPresented(const QString& note, const QString& why) {
    const QString line = QStringLiteral("Not presented: ") + (why.contains(note) ? why : note + QStringLiteral(": ") + why);
    m_notes << line;
    showNotice();
    // A report line holds 100 characters: a reason that would be cut off (the path it names)
    // gets a line of its own, and one longer than a line goes on over the next, its cause kept.
    // A line is cut between two letters: the report trims a line's blanks, and would lose one.
    constexpr qsizetype kReportLine = 100;
    QStringList parts{line};
    if (line.size() > kReportLine && !why.contains(note)) parts = {QStringLiteral("Not presented: ") + note, why};
    QStringList lines;
    for (QString rest : parts) {
        while (rest.size() > kReportLine) {
            qsizetype cut = kReportLine;
            while (cut > kReportLine / 2 && (rest[cut - 1].isSpace() || rest[cut].isSpace())) --cut;
            lines << rest.left(cut);
            rest.remove(0, cut);
        }
        lines << rest;
    }
    for (const QString& text : lines) {
        MessageRecord m;
        m.LocationCode = QStringLiteral("123123");
        m.MessageText = text;
        LogMessage(m);
    }
}

// The class saw nothing of a period presented: a notice stood in front of it all its time.
void f1304orv::notSeen(const QString& note) {
    m_notes << QStringLiteral("Not seen: ") + note + QStringLiteral(": a notice stood in front");
    showNotice();
}

void f1304orv::Timercolor_Timer() {
    if (m_blinkPhase <= 0) {
        setBackColor(txt[0], kBlue);
        setForeColor(txt[0], kWhite);
        ++m_blinkPhase;
    } else {
        setBackColor(txt[0], kWhite);
        setForeColor(txt[0], kBlue);
        m_blinkPhase = 0;
    }
}

void f1304orv::mnuopen_Click() { Forms::show<f1311orj>(m_ctx); }

bool f1304orv::dayOn() const { return Timer1->isActive() || mnutavrin[2]->isChecked(); }

// A day started afresh and not read yet has its periods to come; the day's last period on show
// is still the day's: leaving would cut it off unasked.
bool f1304orv::dayStillToCome() const { return dayOn() && (m_run.periodsToCome() || plat::classWindow()); }

// Closing the screen, another class, mode or date ends the class's day: periods still to come
// would never run, so the teacher is asked first.
bool f1304orv::dayMayStop(DayStop why) {
    if (!dayStillToCome()) return true;
    const char* question = "The Day's Periods Stop When TAVRIN Closes. Close TAVRIN?";
    switch (why) {
    case DayStop::Close: break;
    case DayStop::ClassChange: question = "The Day's Periods Stop When The Class Changes. Change The Class?"; break;
    case DayStop::ModeChange: question = "The Day's Periods Stop When The Mode Changes. Change The Mode?"; break;
    case DayStop::DateChange: question = "The Day's Periods Stop When The Date Changes. Change The Date?"; break;
    }
    // Read before it is answered: not under the period's window, which comes back after a No.
    const plat::AskedInFrontOfTheClass seen;
    return askLeave(QLatin1String(question));
}

bool f1304orv::dayGivesWay(QComboBox* box, int daysEntry, DayStop why) {
    if (!dayOn()) return true;
    // The run's own entry again: the day goes on as it was.
    if (box->currentIndex() == daysEntry) return false;
    const bool stops = dayStillToCome();
    if (!dayMayStop(why)) {
        box->setCurrentIndex(daysEntry);
        return false;
    }
    if (stops) stopDay();
    return true;
}

// The day stops: the period's window on show goes with it, not left to run on its own.
void f1304orv::stopDay() {
    Timer1->stop();
    if (QWidget* period = plat::classWindow()) Forms::unload(period);
}

// Every way out comes here (Back, OpenBook, Exit, the title bar, Alt+F4, the main window's
// close), so the day is asked about in one place.
void f1304orv::closeEvent(QCloseEvent* e) {
    if (!m_restarting) {
        if (!mayLeave()) {
            e->ignore();
            return;
        }
        // The notices go too; one that keeps itself open (its typed text kept) keeps the screen
        // and its day.
        for (const QPointer<QWidget>& w : std::as_const(m_notices)) {
            if (w && plat::isNotice(w) && !Forms::unload(w)) {
                e->ignore();
                return;
            }
        }
        stopDay();
    }
    Timer1->stop();
    Timercolor->stop();
    QMainWindow::closeEvent(e);
}

void f1304orv::mnuopenbook_Click() {
    if (!Forms::unload(this)) return;  // deleted later: m_ctx still holds
    // The e-books form's Back asks for its opener, which brings this screen back.
    m_ctx.setOpener(kBooksFormNo, kFormNo);
    m_ctx.request(AppContext::Application::Books);
}

void f1304orv::mnuback_Click() { Forms::unload(this); }

void f1304orv::mnuexit_Click() {
    Trapped("com1:20", trap::message(0), [&]() -> int16_t {
        Forms::unloadAll();
        return 0;
    });
    if (Forms::openForms().isEmpty()) endProgram(0);
}

void f1304orv::mnupicture_Click() {
    Trapped("1304:08", trap::silent(), [&]() -> int16_t {
        const std::optional<QString> typed =
            dialogs().inputBox(QStringLiteral("Enter Picture"), QStringLiteral("Tavrin"), QStringLiteral("xxxxxxxx.bmp"));
        const QString answer = typed ? trimBlanks(*typed) : QString();
        if (answer.isEmpty()) return 0;
        const QString path = trimBlanks(m_ctx.foldersTable().txt(9)) + answer;
        // Only a picture of the pictures folder: a name that reaches elsewhere is not found, and
        // what stands where the picture should be is said as such.
        const LibraryFile file(path);
        if (isSafeName(answer) && !file.refusal().isEmpty()) {
            say(file.refusal());
            return 0;
        }
        if (!isSafeName(answer) || !file.isFile()) {
            say(QStringLiteral("Picture (") + path + QStringLiteral(") Not Found"));
            return 0;
        }
        const plat::TwipsRect now = twipsOf(imgpic);
        int16_t height = int16_t(now.height), width = int16_t(now.width);
        if (AskPictureSize(height, width) != 0) return 1;
        placePicture(height, width);
        imgpic->setPixmap(QPixmap(file.libraryPath()));
        TeachPicture p{answer, height, width};
        // Cancel leaves the new picture on show, unsaved; Yes shows the other copy's.
        const ShownSave saved = saveOverAnother(
            QStringLiteral("The picture"),
            [&](bool overAnother) { return WriteTeachPicture(m_ctx.fileAidTable(), p, &m_pictureShown, overAnother); },
            [&] { loadPicture(); });
        if (saved != ShownSave::Saved) return saved == ShownSave::Failed ? 1 : 0;
        if (MessagePopup* popup = services().popup.get()) popup->show(QStringLiteral("saved"));
        return 0;
    });
}

void InstallTeaching(AppContext& ctx) {
    QObject::connect(&ctx, &AppContext::applicationRequested, &ctx, [&ctx](AppContext::Application a) {
        if (a == AppContext::Application::Teaching) Forms::show<f1304orv>(ctx);
    });
    // A window this screen opened goes back.
    QObject::connect(&ctx, &AppContext::returnRequested, &ctx, [&ctx](int32_t formNo) {
        if (formNo == f1304orv::kFormNo) Forms::show<f1304orv>(ctx);
    });
}
