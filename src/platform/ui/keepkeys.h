#pragma once
// A window that a timer brings up (a period's READER or viewer) must not take the keyboard from
// the window the user is typing in. Where the window system activates it all the same (one that
// ignores "show without activating", the offscreen one), the keyboard goes back to `typing`:
// only for an activation soon after this call, and not after the user clicked the new window.
#include "platform/opener.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace plat {
void keepKeyboardWith(QWidget* typing);
// The active window while its focused control takes typed text (a box being typed in), else none.
QWidget* typingWindow();
// A window the suite puts up by itself (a period's, a viewer once its file is loaded), standing
// over the window that asked for it (Forms::showOver): shown, raised and activated, since a window
// manager stacks a window shown without activation under the active one; the keyboard then goes
// back to `typing`, if any (see keepKeyboardWith).
void presentOver(Opener opener, QWidget* w, QWidget* typing);
// While one lives (a period being presented), a window presentOver puts up is the class's: it
// stands in front of every window of the suite, boxes included, and comes to the front again when
// a window over it closes, or a window of the teacher's comes over it while a box waits (a click
// on it hands the activation to the box); it never takes the keys, which stay in the window the
// teacher works in. A box or window the teacher opens while it shows stands in front of it while
// that is open. This lasts until the window is hidden (its period is over).
class ForTheClass {
public:
    // failedLater: told why, when the window put up finds later that it cannot show its file
    // after all (a clip that fails once playing; see classWindowFailed). unseen: told when the
    // window goes without ever having stood in front of the class (a notice stood before it all
    // the while).
    explicit ForTheClass(std::function<void(const QString&)> failedLater = {}, std::function<void()> unseen = {});
    ~ForTheClass();
    ForTheClass(const ForTheClass&) = delete;
    ForTheClass& operator=(const ForTheClass&) = delete;
};
// The window put up for the class and still showing, else none.
QWidget* classWindow();
// While the class's window shows, the window that has the keys beside it (the one the teacher
// works in, else the one it was put up over); else none.
QWidget* keysBesideTheClass();
// While one lives (a question whose Yes ends what the class is shown: TAVRIN's day), the class's
// window does not come to the front: the box asked meanwhile stands in front of it, where the
// teacher reads it, and the class's window comes to the front again once it is answered.
class AskedInFrontOfTheClass {
public:
    AskedInFrontOfTheClass();
    ~AskedInFrontOfTheClass();
    AskedInFrontOfTheClass(const AskedInFrontOfTheClass&) = delete;
    AskedInFrontOfTheClass& operator=(const AskedInFrontOfTheClass&) = delete;
};
// While one lives (the teacher putting up a notice), a window presentOver puts
// up is a notice: while it shows, the class's window stays behind it (a period's window put up
// meanwhile too) and comes to the front again once it is hidden; the notice has the keys it is
// given, and the teacher may bring any window over it. The class's window itself, put up as a
// notice (the READER a period shows in), is the class's no more.
class PuttingUpANotice {
public:
    PuttingUpANotice();
    ~PuttingUpANotice();
    PuttingUpANotice(const PuttingUpANotice&) = delete;
    PuttingUpANotice& operator=(const PuttingUpANotice&) = delete;
    // The windows put up meanwhile, in order.
    QList<QPointer<QWidget>> shown() const { return m_shown; }

private:
    friend void noteNotice(QWidget* w);
    PuttingUpANotice* m_outer;
    QList<QPointer<QWidget>> m_shown;
};
// Whether the window is a notice still: put up as one, and neither hidden since nor put up again
// as anything else.
bool isNotice(const QWidget* w);
// Said by a window that cannot show what it was put up for after all: when it is the class's
// window, the one who put it up is told why.
void classWindowFailed(const QWidget* w, const QString& why);
// The window presentOver put up while a box was up, taken (none when there was none): the
// box's end brings it to the front, over the window the box was asked from.
QWidget* takeShownUnderBox();
}
