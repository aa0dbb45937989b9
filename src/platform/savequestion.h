#pragma once
// The question every way out of a window with unsaved edits asks: Yes saves, No drops the
// edits, Cancel (also Esc or the box's own close) keeps the user where they were.
#include <QString>

namespace plat {
enum class SaveChoice { Save, Discard, Cancel };
SaveChoice askSave(const QString& text);

// The question a save asks when another copy of the suite saved the same thing since it was
// shown (`what`: "The word kite"): Yes keeps theirs and shows it, No writes the user's over it,
// Cancel (Esc) writes nothing and keeps the user's edit on screen.
enum class ChangedChoice { KeepTheirs, WriteMine, Cancel };
ChangedChoice askChanged(const QString& what);
QString changedQuestion(const QString& what);
} // namespace plat
