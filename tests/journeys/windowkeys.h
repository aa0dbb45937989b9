#pragma once
// What a keyboard user needs of every window of the window table: it opens with the keys inside
// it, Tab and Shift+Tab go round its controls without leaving it, and a control that answers a
// mouse press or release (through a handler or another object's event filter alike) answers
// Enter or Space when it has the keys.
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <string>

class QWidget;

// The keys are inside `window` now, and stay there on Tab and Shift+Tab from where they are, round
// the ends of its Tab order, and from each kind of its key stops.
void expectKeysKeptInside(QWidget* window, const std::string& title);

// How many boxes and notices the user was shown so far: what a click may make appear outside
// the window's own controls.
using ShownCount = std::function<qsizetype()>;
// Every control of the window beyond Qt's own keyed kinds (buttons, lists, bars, spin boxes)
// and the boxes one types into
// is clicked once (of an array, such as a grid's column, the first shown one): where the click changes what the user sees (a box asked, a window opened or
// closed, a text changed), Enter or Space on the control did too, and a key reaches it.
void expectClicksHaveKeys(QWidget* window, const std::string& title, const ShownCount& shown);

// Each menu bar of the window's top-level window, walked by its Alt letters: each letter opens its
// menu with the first enabled entry current, Down goes on to the next enabled one, and Enter runs
// the current one (an entry's own work is held back, so that nothing opens or asks: what is checked
// is that the menu runs the entry it shows current). No two entries in sight on the bars share a
// letter, and every entry of every menu, submenus too, is reached by its letter (pressed again
// where a menu shares it, then Enter). The keys go back where they were.
void expectMenusOpenByTheirLetters(QWidget* window, const std::string& title);

// Each drop-down list of the window in sight (one of an array), opened by a click: Esc closes the
// list alone, and the window stays, as every window's Esc that goes back must let it.
void expectListsCloseByEscAlone(QWidget* window, const std::string& title);

// Each drop-down list of the window in sight, reached by Tab: the arrow keys, the page keys, Home,
// End and a typed letter step over its entries, and no window opens, no box is asked (`shown`) and
// no file under `root` changes; the keys gone on by Tab, a list whose choice acts (plat::onChosen)
// shows the entry it showed before. The lists stepped over, by name.
QStringList expectListsActOnlyWhenChosen(QWidget* window, const std::string& title, const ShownCount& shown, const QString& root);

// Which window each window of its own was opened over: the one the user was last in when it first
// showed (a question box asked just before is no such window: the window it was asked over is).
class OpenedOver {
public:
    OpenedOver();
    ~OpenedOver();
    OpenedOver(const OpenedOver&) = delete;
    OpenedOver& operator=(const OpenedOver&) = delete;
    // Every window of its own shown since this was made, still showing, and not one of
    // `ownWindows` (object names) stands over the window it was opened over: it is transient for
    // it, so that a window manager keeps it above that window.
    void expectEachOverItsOpener(const QStringList& ownWindows, const std::string& route) const;
    // Each window another window was opened over (but the main window, whose close ends the
    // program) closed as its frame's close button asks, one after another: every window of
    // the routes still showing then, and not one of `ownWindows`, stands over a window still
    // showing, in sight, and none is left behind out of sight under the main window.
    void expectNoneLeftBehindItsOpener(const QStringList& ownWindows, const std::string& route) const;
    // The next window shown stands over the main window, whichever window asked for them
    // (TAVRIN's notices: kept over TAVRIN, a notice filling the screen would keep TAVRIN out of
    // reach until it closed).
    void nextOverTheMainWindow();

private:
    class Watch;
    Watch* m_watch;
};
