#pragma once
// The controls the windows build by hand, made one way: each gets its control name as its
// objectName (tests and the format appliers find it by that name) and nothing else a window
// did not ask for, so a window that switches to these looks as before. Looks beyond these
// (fonts, colours) stay with the window, through look.h.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <functional>

namespace plat {
// A text box that is never shown: a value a window's handlers and the routines it calls share
// under the box's given name. maxLength 0 leaves the box's own limit.
QLineEdit* hiddenBox(QWidget* parent, const QString& name, const QString& text = {}, int maxLength = 0);

// A text box that shows: the page rows, dates and counts a window lays out itself.
QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text = {});

enum class ComboKind { List, Editable };
// A drop-down list one types into holds the focus in its edit part: that part reads by the
// list's name (given before or after this call) whenever it shows or takes the focus.
void nameEditPart(QComboBox* combo);
// An empty tip sets none.
QComboBox* makeCombo(QWidget* parent, const QString& name, ComboKind kind = ComboKind::List, const QString& tip = {});

// A menu or tool action with its caption ('&' marks the shortcut letter); the caller adds it
// to its menu.
QAction* makeAction(QObject* parent, const QString& name, const QString& caption);
// The same, added to a menu or straight to the menu bar, which owns it.
QAction* menuAction(QWidget* menuOrBar, const QString& name, const QString& caption);

// A round button that acts at once, as a push button does: a click, Space or Enter never
// leaves it marked, the arrow keys only move the focus, and a screen reader announces it
// as a button, not as a choice that stays on.
QRadioButton* roundButton(QWidget* parent, const QString& name);

// Each drop-down list under `parent`, open, takes its own Esc: the list closes, and the
// window's Esc (Back) is not tried, which the list would otherwise pass on once it has closed.
void listsTakeTheirEsc(QWidget* parent);
// Esc does what the window's Back does (its save question too): `back` also answers Esc, and
// an open drop-down list of `window` takes its own Esc first. Called once the lists are made.
void escGoesBack(QWidget* window, QAction* back);

// How an entry of a drop-down list came to be current: chosen by a click or Enter in the open
// list, or Enter on the closed list; or stepped onto by the arrow keys, the wheel or a typed
// letter, as a keyboard user goes through a list.
enum class ListEntry { Chosen, SteppedOnto };

// A drop-down list whose choice acts (opens a window, starts something, asks or writes) acts only
// when an entry is chosen: `chosen` runs then, and stepping onto an entry only shows it. Every
// such list's handler is connected here, never to the list's signals: scripts/check-combo-choices.py
// finds any other connection to a list and wants its reason.
void onChosen(QComboBox* list, std::function<void()> chosen);
// Left without a choice (the keys gone elsewhere), such a list shows its chosen entry again; an
// action that reads the list while the keys are still in it (a Save by its menu letter) calls
// `showChosen` first. The window's own changes to the list are its choice.
void showChosen(QComboBox* list);
// A list whose entries show what lies under them as they are stepped onto (E-BOOKS' class lists
// its subjects), some of which act (`acts`: "Add/Remove" opens its list editor): `handler` runs
// for each entry, told how it came, and acts for a chosen one only. Enter on the closed list
// chooses an entry that acts.
void onEntry(QComboBox* list, std::function<void(ListEntry)> handler, std::function<bool(const QString&)> acts);

// An entry of the menu bar out of sight takes no Alt letter: the letter it shares with an entry in
// sight ("&Format" beside "&File") opens that entry at once, rather than the bar first waiting on
// an entry no one sees. Captions stay as given.
void hiddenEntriesTakeNoLetter(QWidget* menuBar);

// A caption; with a buddy its '&' letter moves the focus there. An empty tip sets none.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy = nullptr,
                  const QString& tip = {});

// The name a screen reader gives a control that shows no caption of its own: the caption beside
// it ('&', a closing colon and blanks dropped), kept whatever the control shows.
void nameAfter(QWidget* control, const QString& caption);
// A window of its own that asks something and goes (a FORMAT box, a pop-up) is announced to a
// screen reader as a dialog.
void announceAsDialog(QWidget* window);
bool announcedAsDialog(const QWidget* window);
} // namespace plat
