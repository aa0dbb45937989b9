#include "f1207vid.h"

#include "media/viewerframe.h"
#include "platform/drivepaths.h"
#include "platform/libraryfile.h"
#include "platform/recordfile.h"
#include "platform/seams.h"
#include "platform/ui/controls.h"
#include "platform/ui/focusback.h"
#include "platform/ui/forms.h"
#include "platform/ui/keepkeys.h"
#include "platform/ui/look.h"
#include "platform/ui/twips.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <algorithm>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QVideoWidget>
#include <QWindow>

using namespace plat;

QString MediaFileProblem(const QString& windowsPath, bool byContent) {
    if (const QString unloadable = UnloadableFileCause(windowsPath); !unloadable.isEmpty() || !byContent) return unloadable;
    QFile f(hostPath(windowsPath));
    if (!f.open(QIODevice::ReadOnly)) return {};  // the player says what it finds
    const QByteArray head = f.read(512);
    const bool textOnly = std::all_of(head.begin(), head.end(), [](char c) {
        const auto b = quint8(c);
        return b >= 0x20 || b == '\t' || b == '\n' || b == '\r';
    });
    return textOnly ? QStringLiteral("the file holds text, not sound or pictures") : QString();
}

f1207vid::f1207vid(AppContext& ctx) : m_ctx(&ctx) {
    std::tie(body, mnuback) = SetUpViewer(this, QStringLiteral("f1207vid"), QStringLiteral("VIDEO CLIPS"));
    connect(mnuback, &QAction::triggered, this, &f1207vid::mnuback_Click);
    mnulist = menuBar()->addAction(QStringLiteral("&List"));
    mnulist->setObjectName(QStringLiteral("mnulist"));
    connect(mnulist, &QAction::triggered, this, &f1207vid::mnulist_Click);
    mnuplay = menuBar()->addAction(QStringLiteral("&Play"));
    mnuplay->setObjectName(QStringLiteral("mnuplay"));
    connect(mnuplay, &QAction::triggered, this, &f1207vid::mnuplay_Click);
    mnustop = menuBar()->addAction(QStringLiteral("&Stop"));
    mnustop->setObjectName(QStringLiteral("mnustop"));
    connect(mnustop, &QAction::triggered, this, &f1207vid::mnustop_Click);
    QMenu* sizes = menuBar()->addMenu(QStringLiteral("&ScreenSize"));
    sizes->setObjectName(QStringLiteral("mnussize"));
    const char* sizeNames[] = {"&Default", "&1/4", "&HalfSize", "&FullScreen", "&DoubleSize"};
    for (int16_t i = 0; i <= 4; ++i) {
        mnudsize[size_t(i)] = sizes->addAction(QString::fromLatin1(sizeNames[i]));
        mnudsize[size_t(i)]->setObjectName(controlName("mnudsize", i));
        connect(mnudsize[size_t(i)], &QAction::triggered, this, [this, i] { mnudsize_Click(i); });
    }
    QMenu* speed = menuBar()->addMenu(QStringLiteral("&Speed"));
    speed->setObjectName(QStringLiteral("mnuspeed"));
    for (int16_t n = 1; n <= 20; ++n) {
        if (n == 4) continue;
        mnuspd[size_t(n)] = speed->addAction(QString::number(n / 10.0, 'f', 1));
        mnuspd[size_t(n)]->setObjectName(controlName("mnuspd", n));
        connect(mnuspd[size_t(n)], &QAction::triggered, this, [this, n] { mnuspd_Click(n); });
    }

    cmbavi = AddFileList(body, QStringLiteral("cmbavi"), QStringLiteral("Clips"));
    cmbavi->setToolTip(QStringLiteral("If File not found, It can't Play. "));
    onChosen(cmbavi, [this] { cmbavi_Click(); });
    WindowsMediaPlayer1 = new QVideoWidget(body);
    WindowsMediaPlayer1->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    WindowsMediaPlayer1->setAccessibleName(QStringLiteral("Video"));
    player = makeMediaPlayer();
    player->setVideoOutput(WindowsMediaPlayer1);
    lblnotice = makeLabel(body, QStringLiteral("lblnotice"), QString());
    lblnotice->setAlignment(Qt::AlignCenter);
    lblnotice->setWordWrap(true);
    lblnotice->setAutoFillBackground(true);
    setBackColor(lblnotice, 0x000000);
    setForeColor(lblnotice, 0xFFFFFF);
    lblnotice->hide();
    m_watch.setParent(this);
    m_watch.setInterval(500);
    connect(&m_watch, &QTimer::timeout, this, &f1207vid::watchPlayer);

    Timer1.setInterval(9000);
    connect(&Timer1, &QTimer::timeout, this, &f1207vid::Timer1_Timer);
    Timer1.start();
    cd.build(this, body, countdown, QStringLiteral("P.TIME "), QStringLiteral("Period Time"));
    // The pictures draw in a window of their own inside this one, which a desktop (or the
    // headless screen) may make the focus window as it shows: no control would then have the
    // keys. The control that last had them takes them back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) m_keys = now;
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        QWindow* mine = windowHandle();
        if (!focused || !mine || focused == mine || !mine->isAncestorOf(focused)) return;
        mine->requestActivate();
        if (m_keys && m_keys->isVisible() && m_keys->isEnabled()) m_keys->setFocus(Qt::ActiveWindowFocusReason);
        else focusFirstInput(this);
    });
    Form_Load();
    escGoesBack(this, mnuback);
}

// Closing the window ends the playing.
f1207vid::~f1207vid() {
    m_watch.stop();
    player->stop();
}

void f1207vid::placePlayer(const TwipsRect& r) {
    m_player = r;
    placeTwips(WindowsMediaPlayer1, r);
    placeNotice();
}

// In the player's place when nothing plays; beside the clips list over pictures that do come
// (the video draws in a window of its own, which nothing can cover).
void f1207vid::placeNotice() {
    const QRect player = WindowsMediaPlayer1->geometry(), list = cmbavi->geometry();
    if (!m_noticeStrip) {
        lblnotice->setGeometry(player);
        return;
    }
    const int left = list.right() + list.height();
    lblnotice->setGeometry(left, list.top(), std::max(player.right() - left, list.width()), list.height());
}

void f1207vid::play() {
    lblnotice->hide();
    WindowsMediaPlayer1->show();
    player->play();
    watchPlayer();
    if (player->state() == MediaPlayer::State::Busy) m_watch.start();
}

// A clip that cannot be played, or plays without sound, says so where its pictures would be.
// A clip found unplayable stays so said: played again, the player may start afresh and fall
// idle with no error of its own, and a machine without sound would then pass it off as a
// clip playing without sound.
void f1207vid::watchPlayer() {
    const MediaPlayer::State s = player->state();
    const QString source = trimBlanks(player->source());
    const QString clip = QStringLiteral("( ") + source + QStringLiteral(" )");
    if (s == MediaPlayer::State::Error || s == MediaPlayer::State::NoSound) {
        m_failedSource = source;
        // A missing file is said to be missing, not to be no clip.
        m_failedWhy = s == MediaPlayer::State::Error && LibraryFile(source).missing() ? QStringLiteral("File Not Found")
                                                                                       : player->errorText();
    } else if (source != m_failedSource) {
        m_failedSource.clear();
    }
    QString notice;
    if (!m_failedSource.isEmpty()) {
        notice = QStringLiteral("Can Not Play ") + clip + QStringLiteral(": ") + m_failedWhy;
        // A period's clip: the period was not presented after all, and TAVRIN is told so.
        plat::classWindowFailed(this, notice);
    }
    else if (s == MediaPlayer::State::Busy && !player->canSound())
        notice = QStringLiteral("No Sound Output Device: ") + clip + QStringLiteral(" Plays Without Sound");
    if (s != MediaPlayer::State::Busy) m_watch.stop();
    if (notice.isEmpty()) return;
    m_noticeStrip = s == MediaPlayer::State::Busy && m_failedSource.isEmpty();
    WindowsMediaPlayer1->setVisible(m_noticeStrip);
    placeNotice();
    lblnotice->setText(notice);
    // Heard by what it says; a new text is told to a screen reader as the name changing.
    lblnotice->setAccessibleName(notice);
    lblnotice->show();
    lblnotice->raise();
}

void f1207vid::Form_Load() {
    Trapped("1207:01", trap::message(), [&]() -> int16_t {
        ScreenMetrics sm;
        GetScreenMetrics(sm);
        const VideoFormLayout L = LayoutVideoForm(sm, screenTwips());
        placeTwips(this, L.window);
        cd.place(L.countdown);
        placeTwips(cmbavi, L.cmbavi);
        placePlayer(L.player);
        player->stop();
        txtssize = L.defaultPlayer;
        return 0;
    });
    setWindowState(Qt::WindowMaximized);
}

int16_t f1207vid::PlayVideoFile(const QString& path) {
    const QString p = trimBlanks(path);
    // A missing file is said, and so is what stands where a file should be; neither is played.
    const LibraryFile file(p);
    if (file.missing()) say(QStringLiteral("File Not Found:") + QStringLiteral(" ( ") + p + QStringLiteral(" )"));
    else if (!file.refusal().isEmpty()) say(file.refusal());
    return LoadVideoFile(p).isEmpty() || !file.isFile() ? 0 : 1;
}

QString f1207vid::LoadVideoFile(const QString& path) {
    QString why;
    const int16_t result = Trapped("1207:02", trap::silent(), [&]() -> int16_t {
        const QString p = trimBlanks(path);
        const bool missing = LibraryFile(p).missing();
        // A clip missing before and there now is tried afresh.
        if (!missing && p == m_failedSource && m_failedWhy == QLatin1String("File Not Found")) m_failedSource.clear();
        // What the content says is left to the player here; a period looks at it first.
        if (const QString problem = missing ? QStringLiteral("File Not Found") : MediaFileProblem(p, false); !problem.isEmpty()) {
            // Not played by a player that would show a black pane: said where its pictures would
            // be (the player's gate hands it no file that is not there).
            m_watch.stop();
            player->stop();
            player->setSource(p);
            m_failedSource = p;
            m_failedWhy = problem;
            watchPlayer();
            why = problem;
            return 1;
        }
        player->setSource(p);
        play();
        if (player->state() == MediaPlayer::State::Error) why = player->errorText();
        return why.isEmpty() ? 0 : 1;
    });
    if (result != 0 && why.isEmpty()) why = QStringLiteral("The File Can Not Be Played");
    return why;
}

void f1207vid::cmbavi_Click() {
    cmbavi->hide();
    PlayVideoFile(trimBlanks(cmbavi->currentText()));
}

void f1207vid::mnulist_Click() { cmbavi->setVisible(!cmbavi->isVisible()); }
void f1207vid::mnuplay_Click() { play(); }
void f1207vid::mnustop_Click() {
    m_watch.stop();
    player->stop();
}

void f1207vid::mnuspd_Click(int16_t index) {
    if (index < 1 || index > 20 || !mnuspd[size_t(index)]) return;
    player->setRate(Val(mnuspd[size_t(index)]->text()));
}

void f1207vid::mnudsize_Click(int16_t index) {
    const QSizeF window(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    placePlayer(VideoScreenSize(index, m_player, window, txtssize));
}

void f1207vid::mnuback_Click() {
    if (m_ctx) m_ctx->requestReturn(kFormNo);
    Forms::unload(this);
}

void f1207vid::closeEvent(QCloseEvent* e) {
    // Closed any other way, the window forgets its opener: the next opener records itself anew.
    if (m_ctx) m_ctx->setOpener(kFormNo, 0);
    QMainWindow::closeEvent(e);
}

void f1207vid::Timer1_Timer() {
    Trapped("1207:03", trap::message(), [&]() -> int16_t {
        if (closeAsked) {
            Timer1.stop();
            Forms::unload(this);
        }
        return 0;
    });
}
