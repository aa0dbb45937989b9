#pragma once
// Puts the E-BOOKS layout (bookformlayout.h) on a form's controls, found by object name.
#include "books/bookformlayout.h"

#include <QWidget>

// Places every control of the layout that the form has, hides those the layout hides, and
// sets up the scroll bar vsc (a QScrollBar) with its range and steps. The form's own place
// (places.form) is the caller's, since the form may be the window or a page inside it.
void PlaceBookControls(QWidget* form, const BookFormPlaces& places);

// Puts the controls of SetBookTabOrder in its order, missing controls skipped: each a tab stop but
// the rows' labels and page codes, which take the focus by a click only.
void ApplyBookTabOrder(QWidget* form);
