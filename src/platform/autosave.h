#pragma once
// The one automatic save: every window with an Auto Save runs its timer's tick through an
// AutoSave, so that no tick waits on the window's thread and none piles up boxes. A tick tries
// each lock once (LocksTriedOnce: another copy's lock is "in use" at once, the next tick tries
// again), keeps every box with OK alone and says it once in the pop-up (QuietBoxes, ToldOnce),
// and puts why it saved nothing on the form, where it stays until a tick saves.
#include "quietboxes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace plat {
// Every automatic save of the suite, by the window that has it. A new one takes a kind here,
// and the tests' table of automatic saves runs every kind listed in kAutoSaveKinds.
enum class AutoSaveKind { EBooksQuestion, DictionaryWord };
inline constexpr AutoSaveKind kAutoSaveKinds[] = {AutoSaveKind::EBooksQuestion, AutoSaveKind::DictionaryWord};

// What one try of an automatic save came to; `note` says why nothing was saved, for the form.
struct [[nodiscard]] AutoSaveTry {
    enum class Result { Saved, Nothing, InUse, ChangedByAnother, TextRefused, Failed };
    Result result = Result::Nothing;
    QString note;
    static AutoSaveTry saved() { return {Result::Saved, {}}; }
    static AutoSaveTry nothing() { return {Result::Nothing, {}}; }
    static AutoSaveTry waits(Result why, const QString& note) { return {why, note}; }
    bool waiting() const { return result != Result::Saved && result != Result::Nothing; }
};

class AutoSave {
public:
    // `save` makes one try (never asks: another copy's save waits for the user's own Save);
    // `note` shows the note on the form (empty: none).
    using Try = std::function<AutoSaveTry()>;
    using Note = std::function<void(const QString& note)>;
    AutoSave(AutoSaveKind kind, QObject* window, Try save, Note note);
    ~AutoSave();
    AutoSave(const AutoSave&) = delete;
    AutoSave& operator=(const AutoSave&) = delete;

    // The timer's tick.
    AutoSaveTry tick();
    // The note as the form shows it now; empty while nothing waits.
    QString note() const { return m_note; }
    // The form's own Save worked, or Auto Save was unticked: nothing waits.
    void clearNote();

    AutoSaveKind kind() const { return m_kind; }
    QObject* window() const { return m_window; }
    // The automatic saves of the windows open now, in the order they were made.
    static std::vector<AutoSave*> live();

private:
    AutoSaveKind m_kind;
    QObject* m_window;
    Try m_save;
    Note m_show;
    QString m_note;
    ToldOnce m_told;
};
} // namespace plat
