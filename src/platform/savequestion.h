#pragma once
// The question every way out of a window with unsaved edits asks: Yes saves, No drops the
// edits, Cancel (also Esc or the box's own close) keeps the user where they were.
#include <QString>

namespace plat {
enum class SaveChoice { Save, Discard, Cancel };
SaveChoice askSave(const QString& text);
} // namespace plat
