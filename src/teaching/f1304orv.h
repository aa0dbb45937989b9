#pragma once
// TAVRIN: the timed-teaching screen. A class and a day are chosen; every 20 seconds the period
// clock (TeachingRun) is asked what is due and the screen presents that period's item in the
// READER or a viewer; the notice board shows a file or a message at any time.
#include "m1304orv.h"
#include "teachingrun.h"
#include "platform/leaving.h"
#include "platform/quietboxes.h"
#include "platform/twips.h"
#include "suite/appcontext.h"
#include "suite/types.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <array>
#include <optional>

// Where the screen's controls go, in twips; C is the period box's height as its font makes it.
struct TeachLayout {
    static constexpr double kCaptionWidth = 2300;  // "Select Mode of Date   :" whole
    plat::TwipsRect window, cmbslots, cmbatime, cmbclass, cmbmode, cmbdno, imgpic;
    std::array<plat::TwipsRect, 3> lbl;
    std::array<plat::TwipsRect, 7> txt;
    plat::TwipsRect notice;  // under the current and next boxes, the picture's width
};
TeachLayout LayoutTeachWindow(const ScreenMetrics& sm, const QSizeF& screenTwips, double comboHeight);

class f1304orv : public QMainWindow, public plat::AsksBeforeLeaving {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr int kFormNo = 1304;
    static constexpr int kTickMs = TeachingRun::kTickSeconds * 1000;
    explicit f1304orv(AppContext& ctx);
    ~f1304orv() override;

    QWidget* body;
    std::array<QLabel*, 3> lbl{};
    QComboBox* cmbclass;
    QComboBox* cmbmode;
    QComboBox* cmbdno;
    QComboBox* cmbslots;  // the day's start times and "Have A Good Day"
    QComboBox* cmbatime;  // the demand
    std::array<QLineEdit*, 7> txt{};
    // What the class's day could not do (a period not presented, one passed over), kept on the
    // screen until the next period is presented; hidden while there is nothing to say.
    QLineEdit* txtnotice;
    QLabel* imgpic;
    QTimer* Timer1;
    QTimer* Timercolor;

    QMenu* mnufile;
    QAction* mnuopen;
    QAction* mnuopenbook;
    QAction* mnuback;
    QAction* mnuexit;
    QMenu* mnuformat;
    QAction* mnupicture;
    QMenu* mnutavrin1;
    std::array<QAction*, 4> mnutavrin{};  // 1 Start, 2 Pause, 3 Stop
    QMenu* mnutime;
    std::array<QAction*, 2> mnustime{};   // 1 Set Period Time
    QMenu* mnunoticeb1;
    std::array<QAction*, 6> mnunoticeb{};  // 1 Audio .. 5 Video
    QAction* mnuwebsites;
    QAction* mnuhelp;

    void cmbclass_Click();
    void cmbmode_Click();
    void cmbdno_Click();
    void cmbslots_Click();
    void mnutavrin_Click(int index);
    void mnustime_Click(int index);
    void mnunoticeb_Click(int index);
    void txt_Click(int index);
    void mnuopen_Click();
    void mnuopenbook_Click();
    void mnuback_Click();
    void mnuexit_Click();
    void mnupicture_Click();
    void Timer1_Timer();
    void Timercolor_Timer();

    // The day's run: the chosen date, the demand, what was presented and what is running.
    const TeachingRun& run() const { return m_run; }
    // Whether the picture is stretched to its box (a run shows it at its own size).
    bool pictureStretched() const;
    // A day with periods still to come asks before it stops: Yes leaves, No keeps the screen and
    // its day.
    bool mayLeave() override { return dayMayStop(DayStop::Close); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    plat::ToldOnce m_tickTold;  // what the period clock's tick had to say, said once
    void Form_Load();
    void layOut();
    void loadPicture();
    void placePicture(int16_t height, int16_t width);
    void takeMode();
    void takeDate();
    void startRun();
    // What would end the running day; each says so in its own words, through the one rule below.
    enum class DayStop { Close, ClassChange, ModeChange, DateChange };
    // A run started and not ended: ticking, or paused.
    bool dayOn() const;
    // The day still has something for the class: a period to come, or its last one on show.
    bool dayStillToCome() const;
    // Asked while the day is still to come, where the teacher sees it; true when the day may stop.
    // The only place the day's question is asked.
    bool dayMayStop(DayStop why);
    // A class, mode or date chosen while a run is on: the entry in force (daysEntry) changes
    // nothing; another is asked about through dayMayStop, and No shows the entry in force again.
    // True when the choice goes on, the day stopped where it was asked about.
    bool dayGivesWay(QComboBox* box, int daysEntry, DayStop why);
    void stopDay();
    void notPresented(const QString& note, const QString& why);
    void notSeen(const QString& note);
    void showCurrentTime();
    void clearDemand();
    void listPeriods(const DayRecord& d);
    void showBoard();
    void showNotice();
    AppContext& m_ctx;
    QStringList m_notes;  // what the notice line says, one note a period
    TeachingRun m_run;
    // The class's table the run's day was read from, read again at every tick.
    std::optional<FileInfo> m_dayFile;
    int m_blinkPhase = 0;
    plat::ShownRecord m_pictureShown;  // the picture's record as shown or last saved
    // The windows the notice board put up: they go with this screen.
    QList<QPointer<QWidget>> m_notices;
    bool m_restarting = false;  // Stop closes the screen to show it afresh: the day is over already
    // The class chosen, whose day runs: the box may show another only stepped onto.
    QString m_class;
    // The mode and the date entries the run was started with (-1: none yet).
    int m_modeInForce = -1;
    int m_dateInForce = -1;
};

// Shows the teaching screen when the context asks for it.
void InstallTeaching(AppContext& ctx);
