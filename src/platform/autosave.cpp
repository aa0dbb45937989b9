/*
 * Runs one try of an automatic save per tick and hands its note to the form. Each object stays in
 * a shared registry from construction to destruction, which live() copies out. Boxes held back
 * during a try go to m_told together.
 */
#include "autosave.h"

#include "recordfile.h"

#include <algorithm>

namespace plat {
namespace {
std::vector<AutoSave*>& registry() {
    static std::vector<AutoSave*> r;
    return r;
}
} // namespace

AutoSave::AutoSave(AutoSaveKind kind, QObject* window, Try save, Note note)
    : m_kind(kind), m_window(window), m_save(std::move(save)), m_show(std::move(note)) {
    registry().push_back(this);
}

AutoSave::~AutoSave() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<AutoSave*> AutoSave::live() { return registry(); }

AutoSaveTry AutoSave::tick() {
    AutoSaveTry done;
    {
        const LocksTriedOnce once;
        QuietBoxes quiet;
        done = m_save();
        m_told.tell(quiet.said());
    }
    // Saved and Nothing both clear the note; the other results replace it.
    m_note = done.waiting() ? done.note : QString();
    if (m_show) m_show(m_note);
    return done;
}

void AutoSave::clearNote() {
    m_note.clear();
    if (m_show) m_show(m_note);
}
} // namespace plat
