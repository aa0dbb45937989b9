#pragma once
// Using a window's selection boxes as a user does.
#include <QComboBox>
#include <QPoint>
#include <QTimer>
#include <QStringList>

class QWidget;
// Where a user clicks a control: on the box and caption of a check box or option button (the
// rest of its width takes no click), at the centre of anything else.
QPoint clickedAt(const QWidget* w);

// Picks the entry with the given text: the box's index moves and activated() fires, as on a click.
void choose(QComboBox* box, const QString& entry);
// The entries' texts, in order.
QStringList itemsOf(const QComboBox* box);

class TestClock;
// A timer whose time has come fires as the event loop fires it: its timeout and all that is
// connected to it run once. A stopped timer does not fire. For a screen test that sets the
// test clock itself and lets one timer come, rather than calling the handler.
void fireTimer(QTimer* timer);
// Time passes: the test clock moves on and every running timer of the windows that comes due
// meanwhile fires once.
void letTimePass(TestClock& clock, int seconds);

// A window a test opens another over, as the window the user works in (Forms::showOver); made
// at the first call, kept hidden.
QWidget& openerWindow();
