/*
 * Puts the questions about unsaved work through the shared dialogs and turns the button pressed
 * into a choice for the caller. Two kinds of scope object change the leave and save questions
 * through function-level statics: a held AskedAlready answers them without a box, and a held
 * NoWaitsForAll turns a No to saving into a report. The question about another copy's change heeds
 * neither, and the saving routine asks it only after a first write meets such a change.
 */
#include "savequestion.h"

#include "leaving.h"
#include "seams.h"

#include <utility>

namespace plat {
namespace {
std::function<QString()>& workFront() {
    static std::function<QString()> f;
    return f;
}
// The title of the window whose work is asked about, that window now in front.
QString workWindowTitle() { return workFront() ? workFront()() : QString(); }
int& askedAlready() {
    static int held = 0;
    return held;
}
// A running total that is not reset when a hold ends, so a caller wanting the number for one
// stretch has to compare two readings.
int& unasked() {
    static int n = 0;
    return n;
}
// While one is held, the question goes unasked.
bool passedUnasked() {
    if (askedAlready() == 0) return false;
    ++unasked();
    return true;
}
NoWaitsForAll*& noWaiting() {
    static NoWaitsForAll* held = nullptr;
    return held;
}
} // namespace

AskedAlready::AskedAlready() { ++askedAlready(); }
AskedAlready::~AskedAlready() { --askedAlready(); }
int AskedAlready::answeredUnasked() { return unasked(); }

// Holds nest as a chain: each remembers the one before it and puts it back when it ends, so they
// must end in reverse order.
NoWaitsForAll::NoWaitsForAll() : m_outer(noWaiting()) { noWaiting() = this; }
NoWaitsForAll::~NoWaitsForAll() { noWaiting() = m_outer; }

void setWorkWindowFront(std::function<QString()> bringToFront) { workFront() = std::move(bringToFront); }

SaveChoice askSave(const QString& text) {
    if (passedUnasked()) return SaveChoice::Discard;
    switch (dialogs().messageBox(text, Buttons::YesNoCancel, workWindowTitle())) {
    case vbYes: return SaveChoice::Save;
    case vbNo:
        // Under a hold, No is passed to the innermost holder and comes back as Cancel, so the
        // caller does not discard the work on the spot.
        if (!noWaiting()) return SaveChoice::Discard;
        noWaiting()->choseNo();
        return SaveChoice::Cancel;
    default: return SaveChoice::Cancel;
    }
}

bool askLeave(const QString& text) {
    if (passedUnasked()) return true;
    return dialogs().messageBox(text, Buttons::YesNoDefaultNo, workWindowTitle()) == vbYes;
}

QString changedQuestion(const QString& what, WhatIs are) {
    return what + (are == WhatIs::Many ? QStringLiteral(" were") : QStringLiteral(" was")) +
           QStringLiteral(" changed and saved on another computer (or in another window of this program) "
                                 "since you opened it.\n\n"
                                 "Yes: keep the other change and show it (yours is not saved)\n"
                                 "No: save yours over the other change\n"
                                 "Cancel: save nothing and go back to your changes");
}

ChangedChoice askChanged(const QString& what, WhatIs are) {
    switch (dialogs().messageBox(changedQuestion(what, are), Buttons::YesNoCancel, workWindowTitle())) {
    case vbYes: return ChangedChoice::KeepTheirs;
    case vbNo: return ChangedChoice::WriteMine;
    default: return ChangedChoice::Cancel;
    }
}

ShownSave saveOverAnother(const QString& what, const std::function<ShownSave(bool)>& writeMine,
                          const std::function<void()>& showTheirs, WhatIs are) {
    return saveOverAnother([&what] { return what; }, writeMine, showTheirs, are);
}

ShownSave saveOverAnother(const std::function<QString()>& what, const std::function<ShownSave(bool)>& writeMine,
                          const std::function<void()>& showTheirs, WhatIs are) {
    const ShownSave first = writeMine(false);
    if (first != ShownSave::ChangedByAnother) return first;
    switch (askChanged(what(), are)) {
    case ChangedChoice::KeepTheirs: showTheirs(); return ShownSave::TheirsShown;
    // The second result is returned as it is: a further ChangedByAnother is not asked about again.
    case ChangedChoice::WriteMine: return writeMine(true);
    case ChangedChoice::Cancel: break;
    }
    return ShownSave::Cancelled;
}
} // namespace plat
