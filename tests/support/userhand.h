#pragma once
// A user's hands on the whole suite: a journey test starts it as main() does and then acts only
// as a person at the keyboard and mouse can. There is deliberately no way here to call a
// handler, set a control's value or reach a widget the user cannot focus: keys go to the widget
// that has focus, clicks land at the visible centre of a control found by what the screen shows,
// menus open through their keyboard shortcuts, and message boxes are answered through the dialog
// seam as a user would press their buttons.
#include "fixture.h"

#include <QString>
#include <QStringList>

class QWidget;

// A text in a failed check reads as the text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class JourneyTest : public SuiteTest {
public:
    // How long a step waits for what the window system does (a window shown, mapped, activated):
    // generous, since on a busy machine a window manager does it seconds late. A wait ends as
    // soon as what it waits for has come.
    static constexpr int kWindowSystemMs = 5000;

protected:
    // A drives root made by the first-run step, the applications wired as main() wires them,
    // the main window and the start screen shown.
    void SetUp() override;
    // Each scripted box from here on is a window of its own while it is up, as the program's are:
    // the activation and the focus leave the suite's windows and must come back.
    void boxesTakeTheFocus();

    // Keys into whatever has focus, as typed; Enter, Tab and the like by key.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks the visible control whose caption, text or accessible name is the given text
    // (menu-marking '&' ignored), in the active window or any visible one; fails the test when
    // none or more than one is visible.
    void click(const QString& caption);
    void doubleClick(const QString& caption);
    // Opens the visible drop-down list with this accessible name by a click (on its arrow, in a
    // box one can type into), steps to the entry
    // that shows this text (or starts with it, the rest pushed out of sight by blanks) with the
    // arrow keys and takes it with Enter.
    void choose(const QString& listName, const QString& entry);
    // What a user reads in the visible drop-down list with this accessible name by opening it
    // with a click; it is closed again with Escape.
    QStringList entries(const QString& listName);
    // Opens a menu path such as "&File|&Save" with Alt and the marked letters, pressed where the
    // keys are, as a keyboard user does, in the window the user works in (the work-area window
    // holding the keys); a letter its bar shares is pressed again until the entry meant is
    // highlighted, and Enter takes it. A path that window's bar has no such entry for, or a
    // letter that reaches another window's bar, fails the test.
    void menu(const QString& path);
    // The same path opened by clicks on the bar of this window and on the entries, as a mouse
    // user does, wherever the keys are.
    void clickMenu(QWidget* window, const QString& path);
    // A click on the close button of the title bar of the top-level window showing this titled
    // window: the window system asks it to close, as it does for any frame's close button.
    void closeFromTitleBar(const QString& title);
    // Alt+F4, which the window system turns into the same request to the window in front.
    void pressAltF4();
    // The next message box is answered with this button ("Yes", "No", "Cancel", "OK").
    void willAnswer(const QString& button);
    // The next input box gets this text typed (nullopt: Cancel).
    void willType(const std::optional<QString>& text);
    // Waits until a visible top-level or MDI window has this title, a window of its own on the
    // screen (a window manager maps it a while after it is shown); the window, or a failed test.
    QWidget* waitForWindow(const QString& title, int milliseconds = kWindowSystemMs);
    // What a screen reader says of the focused control: its accessible name, else its caption.
    static QString focusedName();
    // Tab until the control of that name has the focus; false when a whole round of the window
    // never reaches it.
    bool tabTo(const QString& name, int tabs = 80);
    // From the start screen by keys: Menu, Start, Tab to the application's picture on HOME and
    // Enter; the application's window, or none (the failure already reported).
    QWidget* openByKeys(const QString& picture, const QString& title);
    bool windowShowing(const QString& title) const;
    // Brings the top-level window holding this titled window to the front with the keyboard,
    // as a click on its frame does; the window, or a failed test.
    QWidget* bringToFront(const QString& title);
    // After Menu > Start: the loading splash's two seconds pass on the test clock, then the
    // window it leads to (HOME, or PASSWORD when protection is on); the window, or a failed test.
    QWidget* passSplash(const QString& next = QStringLiteral("HOME"));
    // From the start screen as a user goes: Menu, Start, the HOME screen, a click on the
    // application's picture; the application's window, or none (the failure already reported).
    QWidget* openFromHome(const QString& picture, const QString& title);
    // The close button on this titled window's frame: for a window of its own, the close the
    // window system sends; for one in the main window's work area, its frame's close.
    void closeWindow(const QString& title);
    // What a user reads: the text of the visible control with this accessible name or object
    // name in the window (of a drop-down list, the entry it shows).
    QString readText(QWidget* window, const QString& name) const;
    // The window that has the keyboard now.
    QWidget* activeWindow() const;
    // After the user ended the program: started again as main() starts it, on the same drives
    // root, with nothing carried over in memory from the run before.
    void startAgain();
    // This much time passes on the test clock while the user waits; every running timer of the
    // windows that comes due meanwhile fires once, as after a busy spell of the event loop (a
    // timer due twice in that time still fires once). No timer's real period is slept away.
    void letTimePass(int seconds);

private:
    // listsOnly: a drop-down list, where its caption box bears the same name.
    QWidget* findVisible(const QString& caption, bool listsOnly = false) const;
};
