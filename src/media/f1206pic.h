#pragma once
// PICTURES: one picture at a time from the list its opener fills, zoomed and stretched in small
// timed steps, moved with two scroll bars, with the period count-down.
#include "media/countdownbox.h"
#include "media/viewerlayouts.h"
#include "suite/appcontext.h"
#include "suite/periodcountdown.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <array>

// Why a picture file that a reader may still draw in part is damaged ("it is cut short"), or
// nothing when it ends as its kind must: a JPEG with its end mark after its last scan, a GIF whose
// blocks run to its trailer, a PNG with its end chunk. Other kinds are left to their readers.
QString PictureFileDamage(QByteArrayView bytes);

class f1206pic : public QMainWindow {
    Q_OBJECT
public:
    static constexpr bool kMdiChild = false;
    static constexpr bool kOverOpener = true;  // shown by Forms::showOver
    // Its number in the context's openers: Back returns to whoever recorded itself as the opener.
    static constexpr int32_t kFormNo = 1206;
    explicit f1206pic(AppContext& ctx);

    QWidget* body;
    QComboBox* cmbpic;
    QLabel* imgpic;
    QComboBox* cmbspeed;
    QScrollBar* vsc;
    QScrollBar* hsc;
    QTimer Timer1;
    QAction* mnuback;
    QAction* mnulop;
    QAction* mnustop;
    QAction* mnuspeed;
    std::array<QAction*, 8> mnuv{};  // 1 to 7
    PeriodCountdown countdown{true};
    CountdownBox cd;
    // What the hidden boxes held: the running view mode (txtindx), the image's size in twips
    // (txth, txtw) and the animation's restart flag (txtsize).
    ZoomBoxes zoomBoxes;

    // Loads a picture file into imgpic: 0 done, 1 failed (the former picture stays; a missing
    // file and one that is no readable picture each say so in a message box).
    int16_t ShowPictureFile(const QString& path);
    // The same load without a box: empty when the picture is shown, else why not in the words
    // ShowPictureFile says ("File Not Found: ( path )", "Picture Can Not Be Read: ( path ) the
    // file is empty"); `cause` gets the cause alone ("the file is empty").
    QString LoadPictureFile(const QString& path, QString* cause = nullptr);
    // A picture its opener asked for could not be loaded: while no picture has been shown, the
    // pane says why instead of its built-in picture (true), else the former picture stays.
    bool showUnreadable(const QString& why);
    // The image at the picture's own size, centred sideways under the list.
    void showOwnSizeCentred();
    // The image's rectangle in twips within the window.
    plat::TwipsRect imageRect() const { return m_image; }
    bool stretching() const { return imgpic->hasScaledContents(); }
    void setStretch(bool on);

    void cmbpic_Click();
    void mnulop_Click();
    void mnuspeed_Click();
    void mnuv_Click(int16_t index);
    void mnustop_Click();
    void mnuback_Click();
    void vsc_Change();
    void hsc_Change();
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The context it was opened in; it may end before the window does.
    QPointer<AppContext> m_ctx;
    void Form_Load();
    void placeImage(const plat::TwipsRect& r);
    void placeBars();
    QSizeF windowTwips() const;

    PictureFormLayout m_layout;
    plat::TwipsRect m_image;
    PictureZoom m_zoom;
    bool m_pictureShown = false;
};
