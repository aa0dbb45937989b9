#pragma once
// TAVRIN: the timed-teaching screen. A class and a day are chosen; every 20 seconds the period
// clock tests the day's next period and, when it is due, presents its item in the READER or a
// viewer; the notice board shows a file or a message at any time.
#include "m1304orv.h"
#include "platform/twips.h"
#include "suite/appcontext.h"
#include "suite/types.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSizeF>
#include <QTimer>
#include <array>
#include <memory>

// Where the screen's controls go, in twips; C is the period box's height as its font makes it.
struct TeachLayout {
    plat::TwipsRect window, cmbslots, cmbatime, cmbclass, cmbmode, cmbdno, imgpic;
    std::array<plat::TwipsRect, 3> lbl;
    std::array<plat::TwipsRect, 7> txt;
};
TeachLayout LayoutTeachWindow(const ScreenMetrics& sm, const QSizeF& screenTwips, double comboHeight);

class f1304orv : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr int kTickMs = kTickSeconds * 1000;
    f1304orv();
    ~f1304orv() override;

    QWidget* body;
    std::array<QLabel*, 3> lbl{};
    QComboBox* cmbclass;
    QComboBox* cmbmode;
    QComboBox* cmbdno;    // its tool tip holds the chosen day number
    QComboBox* cmbslots;  // the day's start times and "Have A Good Day"
    QComboBox* cmbatime;  // the demand; its tool tip holds the demanded period
    std::array<QLineEdit*, 7> txt{};
    QLabel* imgpic;
    QLineEdit* txtcustom;
    QLineEdit* txtslotno;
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

    const TeachRunState& runState() const { return m_run; }
    const DayRecord& day() const { return m_day; }
    // Whether the picture is stretched to its box (a run shows it at its own size).
    bool pictureStretched() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void layOut();
    void loadPicture();
    void placePicture(int16_t height, int16_t width);
    void startRun();
    int dayNo() const;
    TeachRunState m_run;
    DayRecord m_day;
    std::unique_ptr<ClockBoxes> m_boxes;
};

// Shows the teaching screen when the context asks for it.
void InstallTeaching(AppContext& ctx);
