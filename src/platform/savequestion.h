#pragma once
// The question every way out of a window with unsaved edits asks: Yes saves, No drops the
// edits, Cancel (also Esc or the box's own close) keeps the user where they were.
#include <QString>

#include <functional>

namespace plat {
enum class SaveChoice { Save, Discard, Cancel };
SaveChoice askSave(const QString& text);
// A way out that ends what a window runs rather than drops what was typed (TAVRIN's day): Yes
// leaves, No (also Esc, and Enter: leaving is never the default) stays. Asked as askSave is, in
// front of the window it is about; while the window was asked already (AskedAlready) it is not
// asked again and leaves.
bool askLeave(const QString& text);

// A question about a window's work is asked in front of that window: the window layer gives
// how (bring the window whose work it is to the front and return its title; empty when there is
// no such window, and the box takes the title of the window the user is in).
void setWorkWindowFront(std::function<QString()> bringToFront);

// The question a save asks when another copy of the suite saved the same thing since it was
// shown (`what`: "The word kite"): Yes keeps theirs and shows it, No writes the user's over it,
// Cancel (Esc) writes nothing and keeps the user's edit on screen. With `are` Many `what` is
// plural ("The instructions of …"), and the question says "were".
enum class ChangedChoice { KeepTheirs, WriteMine, Cancel };
enum class WhatIs { One, Many };
[[nodiscard]] ChangedChoice askChanged(const QString& what, WhatIs are = WhatIs::One);
QString changedQuestion(const QString& what, WhatIs are = WhatIs::One);

// What became of the save of a record shown for editing, for every guarded save.
enum class [[nodiscard]] ShownSave {
    Saved,             // written
    ChangedByAnother,  // another copy saved it since it was shown: nothing written
    Failed,            // nothing written, for a reason of its own (refused, file in use, write failed)
    TheirsShown,       // the user kept the other copy's save, now on show in place of the edit
    Cancelled,         // the user chose to write nothing: the edit stays on screen
};

// The one two-copies question around a guarded save. `writeMine(overAnother)` saves under the
// file's lock and lets it go before it returns; when another copy saved the record since it was
// shown, `what` is asked about with no lock held (askChanged): Yes calls `showTheirs`, No calls
// `writeMine(true)`, which locks and reads the file afresh and writes the user's over it, Cancel
// writes nothing. Any other outcome of the first save is given back as it is.
ShownSave saveOverAnother(const QString& what, const std::function<ShownSave(bool overAnother)>& writeMine,
                          const std::function<void()>& showTheirs, WhatIs are = WhatIs::One);
// The same, where what to ask about is known only once the first save has found it (the pages
// of a range that another copy changed).
ShownSave saveOverAnother(const std::function<QString()>& what, const std::function<ShownSave(bool overAnother)>& writeMine,
                          const std::function<void()>& showTheirs, WhatIs are = WhatIs::One);
} // namespace plat
