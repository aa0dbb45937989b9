#pragma once
// VIDEO CLIPS: plays the audio and video files its opener lists, with Play and Stop, a speed,
// five player sizes and the period count-down.
#include "media/countdownbox.h"
#include "media/viewerlayouts.h"
#include "platform/mediaplayer.h"
#include "suite/appcontext.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>

class QVideoWidget;

// Why a sound or video file that is there can't be played, as far as can be known before the
// player tries it: something other than a file stands there, the file is empty, or it holds text
// only (every sound and video file opens with bytes no text has; looked at only `byContent`).
// Empty otherwise, also for a missing file, which the player's caller says in its own words.
QString MediaFileProblem(const QString& windowsPath, bool byContent = true);

class f1207vid : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    // Its number in the context's openers: Back returns to whoever recorded itself as the opener.
    static constexpr int32_t kFormNo = 1207;
    explicit f1207vid(AppContext& ctx);
    ~f1207vid() override;

    QWidget* body;
    // WindowsMediaPlayer1: the player and the widget it draws its pictures into.
    std::unique_ptr<plat::MediaPlayer> player;
    QVideoWidget* WindowsMediaPlayer1;
    // Over the player: why a clip is not seen or heard; hidden while there is nothing to say.
    QLabel* lblnotice;
    QComboBox* cmbavi;
    QTimer Timer1;
    QAction* mnuback;
    QAction* mnulist;
    QAction* mnuplay;
    QAction* mnustop;
    std::array<QAction*, 5> mnudsize{};   // 0 to 4
    std::array<QAction*, 21> mnuspd{};    // 1 to 20, no 4
    PeriodCountdown countdown{true};
    CountdownBox cd;
    // What a hidden box held: the player's default rectangle.
    plat::TwipsRect txtssize;
    bool closeAsked = false;  // txtcnt: another screen asks the viewer to close

    // Hands the file to the player and plays it: 0 done, 1 failed. A missing file is said, and
    // handed over all the same.
    int16_t PlayVideoFile(const QString& path);
    // Played as PlayVideoFile does, without a box: empty when the clip is handed to the player and
    // the player has not refused it, else why not ("File Not Found", MediaFileProblem's words or
    // the player's error); the window then says it where the pictures would be.
    QString LoadVideoFile(const QString& path);
    plat::TwipsRect playerRect() const { return m_player; }

    void cmbavi_Click();
    void mnulist_Click();
    void mnuplay_Click();
    void mnustop_Click();
    void mnuspd_Click(int16_t index);
    void mnudsize_Click(int16_t index);
    void mnuback_Click();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The context it was opened in; it may end before the window does.
    QPointer<AppContext> m_ctx;
    void Form_Load();
    void placePlayer(const plat::TwipsRect& r);
    // Plays and watches the player until it plays, ends or fails.
    void play();
    void watchPlayer();
    void placeNotice();

    QTimer m_watch;
    bool m_noticeStrip = false;
    // The clip last found unplayable, and why: said again each time it is played.
    QString m_failedSource, m_failedWhy;
    // The control that last had the keys in this window.
    QPointer<QWidget> m_keys;

    plat::TwipsRect m_player;
};
